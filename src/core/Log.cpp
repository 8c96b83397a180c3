/*
 * Passes messages to one replaceable sink, which at first writes to syslog. The category functions
 * test the level before they build a message, while `systemLog` skips that test and sends no
 * category. The sink itself applies no level: it takes the missing category as the sign to leave
 * out the prefix and standard error.
 */
#include "core/Log.h"

#include <cstdio>
#include <string>

#include <syslog.h>

#include "core/Immortal.h"
#include "core/Locked.h"

namespace penvale {
namespace {

constexpr std::string_view subsystemIdentifier = "com.penvale.sdk";

int syslogPriority(LogType type) {
    if (type == LogType::error) return LOG_ERR;
    return type == LogType::info ? LOG_INFO : LOG_NOTICE;
}

void writeToSystem(const LogMessage& message) {
    std::string line;
    if (message.category)
        line.append(subsystemIdentifier).append(" [").append(rawValue(*message.category)).append("] ");
    line += message.text;

    // No openlog: the program's identity in syslog is the host's to choose.
    syslog(syslogPriority(message.type), "%s", line.c_str());
    if (message.category) std::fprintf(stderr, "%s\n", line.c_str());
}

Locked<Logger::Sink>& currentSink() {
    static Immortal<Locked<Logger::Sink>> sink(writeToSystem);
    return *sink;
}

void write(const LogMessage& message) {
    // `load` copies the sink, so it runs outside the lock and may itself log or call `setSink`.
    currentSink().load()(message);
}

}  // namespace

constinit std::atomic<LogLevels> Logger::level;

Logger::Sink Logger::setSink(Sink sink) {
    return currentSink().exchange(std::move(sink));
}

void log(OSLog category, std::string_view text) {
    if (Logger::isEnabled()) write({category, LogType::default_, text});
}

void logError(OSLog category, std::string_view text) {
    if (Logger::isEnabled()) write({category, LogType::error, text});
}

void logKeyInfo(OSLog category, std::string_view text) {
    if (Logger::isEnabled(LogLevels::debug | LogLevels::keys)) write({category, LogType::info, text});
}

void systemLog(std::string_view text) {
    write({std::nullopt, LogType::default_, text});
}

}  // namespace penvale
