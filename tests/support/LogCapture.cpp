/*
 * Swaps the process-wide log level and sink for its own while it lives, and puts both back at the
 * end.
 */
#include "support/LogCapture.h"

namespace penvale::test {

LogCapture::LogCapture(LogLevels level)
    : previousLevel_(Logger::level.exchange(level)),
      previousSink_(Logger::setSink([lines = lines_](const LogMessage& message) {
          // The sink holds its own share of the list, so the list stays valid for as long as the
          // sink does.
          lines->with([&](auto& all) { all.push_back({message.category, message.type, std::string(message.text)}); });
      })) {}

LogCapture::~LogCapture() {
    Logger::setSink(std::move(previousSink_));
    Logger::level = previousLevel_;
}

std::vector<std::string> LogCapture::texts() const {
    std::vector<std::string> texts;
    for (const Line& line : lines()) texts.push_back(line.text);
    return texts;
}

}  // namespace penvale::test
