#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Locked.h"
#include "core/Log.h"

namespace penvale::test {

/// Sets the log level and collects what is logged, on any thread, for as long as it lives.
class LogCapture {
public:
    struct Line {
        std::optional<OSLog> category;
        LogType type;
        std::string text;

        bool operator==(const Line&) const = default;
    };

    explicit LogCapture(LogLevels level = LogLevels::debug);
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    ~LogCapture();

    std::vector<Line> lines() const { return lines_->load(); }
    std::vector<std::string> texts() const;

private:
    std::shared_ptr<Locked<std::vector<Line>>> lines_ = std::make_shared<Locked<std::vector<Line>>>();
    LogLevels previousLevel_;
    Logger::Sink previousSink_;
};

}  // namespace penvale::test
