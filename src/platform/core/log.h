#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace rc {

enum class LogLevel { Info, Warning, Error };

// The host log. Lines go to stderr and are kept so the driver can dump them ("log").
class Log {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void write(LogLevel level, std::string_view text);
    // Lines written since the last call.
    std::vector<Line> take();
    void setEcho(bool echo) { echo_ = echo; }
    static const char* levelName(LogLevel l);

  private:
    std::vector<Line> lines_;
    bool echo_ = true;
};

}  // namespace rc
