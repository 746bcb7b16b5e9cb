// Plain log lines at info, warning or error level. Lines go to standard error and to every
// sink that is registered (tests read the log through a sink).
#pragma once

#include <functional>
#include <string>

namespace eng {

enum class LogLevel { Info, Warning, Error };

namespace Log {
void info(const std::string& line);
void warning(const std::string& line);
void error(const std::string& line);
void write(LogLevel level, const std::string& line);

using Sink = std::function<void(LogLevel, const std::string&)>;
int addSink(Sink sink);
void removeSink(int id);
// Turns the standard-error output on or off (the driver keeps its stdout clean either way).
void setStderr(bool on);
}  // namespace Log

}  // namespace eng
