// Logger: one line on standard error behind the local date and time.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// "YYYY/MM/DD hh:mm:ss " in local time.
std::string DateTimePrefix();

// Writes the prefix, the message and, unless the message brings its own, a newline.
void LogLine(std::string_view message);

// LogLine, then ends the process with status 1.
[[noreturn]] void Fatal(std::string_view message);

}  // namespace platform
