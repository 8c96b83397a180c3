#pragma once

#include <penvale/OptionSet.h>

namespace penvale {

/// What the SDK writes to its log. The empty set, which it starts with, switches the log off.
class LogLevels : public OptionSet<LogLevels> {
public:
    using OptionSet::OptionSet;

    /// Every diagnostic message.
    static const LogLevels debug;
    /// Together with `debug`, the public key of the device. By itself, nothing.
    static const LogLevels keys;
};

inline constexpr LogLevels LogLevels::debug{1};
inline constexpr LogLevels LogLevels::keys{2};

}  // namespace penvale
