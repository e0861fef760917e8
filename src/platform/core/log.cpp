/*
 * Buffers log lines until take() hands them over and, while echo is on, also prints them through
 * one spdlog logger shared by all Log instances.
 */
#include "platform/core/log.h"

#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace rc {

const char* Log::levelName(LogLevel l) {
    switch (l) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "info";
}

void Log::write(LogLevel level, std::string_view text) {
    lines_.push_back({level, std::string(text)});
    if (lines_.size() > 10000) lines_.erase(lines_.begin(), lines_.begin() + 5000);  // nobody is reading
    if (!echo_) return;
    // stderr, so dumps on stdout stay clean.
    static auto logger = spdlog::stderr_logger_st("ragclash");
    switch (level) {
        case LogLevel::Info:
            logger->info("{}", text);
            break;
        case LogLevel::Warning:
            logger->warn("{}", text);
            break;
        case LogLevel::Error:
            logger->error("{}", text);
            break;
    }
}

std::vector<Log::Line> Log::take() {
    std::vector<Line> out;
    // The swap leaves lines_ empty, so no line is handed out twice.
    out.swap(lines_);
    return out;
}

}  // namespace rc
