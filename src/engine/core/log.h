#pragma once

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace zv {

enum class LogType { Message, Warning, Error, Assert, Exception };

struct LogEntry {
    LogType type = LogType::Message;
    std::string text;
    /// The object and component whose callback was running, if any.
    std::string where;

    bool isError() const { return type >= LogType::Error; }
};

/// Hears every log entry for as long as it lives. What a sink logs itself is not fed back to the sinks.
class LogSink {
public:
    explicit LogSink(std::function<void(const LogEntry&)> onEntry);
    ~LogSink();
    LogSink(const LogSink&) = delete;
    LogSink& operator=(const LogSink&) = delete;

    void operator()(const LogEntry& entry) const { onEntry_(entry); }

private:
    std::function<void(const LogEntry&)> onEntry_;
};

namespace Log {

void Write(LogType type, std::string text);
/// One line of text, as it is printed.
std::string Describe(const LogEntry& entry);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Message, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace zv
