#pragma once

#include <stdexcept>

namespace penvale {

/// A failure of the provider's random generator.
class CSPException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class CSPRNG {
public:
    CSPRNG() = delete;

    /// Has the provider re-seed its random generator, later and on the main queue. Any thread may call it. A failure
    /// only shows in the system log.
    static void initRNG();
};

}  // namespace penvale
