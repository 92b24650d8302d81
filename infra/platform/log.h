// Logger: one line on standard error behind the local date and time, and the fatal error that
// library code reports upward.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tolm::platform {

// "YYYY/MM/DD hh:mm:ss " in local time.
std::string DateTimePrefix();

// Writes the prefix, the message and, unless the message brings its own, a newline.
void LogLine(std::string_view message);

// A condition that ends the run, with the text of its message. Library code throws it; the program
// entry catches it once (CatchFatal), so a test sees the error in its own process.
class FatalError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Throws FatalError with the message.
[[noreturn]] void Fatal(std::string_view message);

// Runs `body` and answers its status. A FatalError it throws is printed with LogLine, as the message
// it carries, and answers 1.
int CatchFatal(const std::function<int()>& body);

// The line LogLine would print for the FatalError that `run` throws; nothing when `run` returns.
std::optional<std::string> FatalLineOf(const std::function<void()>& run);

}  // namespace tolm::platform
