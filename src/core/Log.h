#pragma once

#include <atomic>
#include <functional>
#include <optional>
#include <string_view>

#include <penvale/LogLevels.h>
#include <penvale/RawValue.h>

namespace penvale {

/// The category of a message.
enum class OSLog { common, security, storage, unmanaged, network, keychain, users };

template <>
inline constexpr auto rawValues<OSLog> =
    std::to_array<std::string_view>({"Common", "Security", "Storage", "Unmanaged", "Network", "Keychain", "Users"});

enum class LogType { default_, info, error };

struct LogMessage {
    /// None for a line of `systemLog`.
    std::optional<OSLog> category;
    LogType type;
    std::string_view text;
};

struct Logger {
    using Sink = std::function<void(const LogMessage&)>;

    Logger() = delete;

    static std::atomic<LogLevels> level;

    /// Whether `level` holds all of `levels`. Worth asking before a message that is costly to put together.
    static bool isEnabled(LogLevels levels = LogLevels::debug) { return level.load().contains(levels); }

    /// Replaces where messages go, which is syslog and, for those that the host switched on, standard error.
    /// Returns the previous sink.
    static Sink setSink(Sink sink);
};

// No message may hold a password, an activation code, a QR text, a MAC or its input, an "Authorization" header or key
// material, at any level.

/// Written when the level holds `debug`.
void log(OSLog category, std::string_view text);
void logError(OSLog category, std::string_view text);

/// Written when the level holds both `debug` and `keys`.
void logKeyInfo(OSLog category, std::string_view text);

/// The result codes of the bridge classes, written whatever the level.
void systemLog(std::string_view text);

}  // namespace penvale
