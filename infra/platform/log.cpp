#include "infra/platform/log.h"

#include <cstdio>
#include <ctime>

namespace tolm::platform {

namespace {

// The prefix into `text`; answers its length.
size_t datePrefix(char (&text)[32]) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S ", &local);
}

}  // namespace

std::string DateTimePrefix() {
  char text[32];
  return std::string(text, datePrefix(text));
}

// Allocates nothing: it also reports that memory ran out.
void LogLine(std::string_view message) {
  char prefix[32];
  const size_t prefixLength = datePrefix(prefix);
  // Standard output may hold buffered report text; keep the two streams in the order written.
  std::fflush(stdout);
  std::fwrite(prefix, 1, prefixLength, stderr);
  std::fwrite(message.data(), 1, message.size(), stderr);
  if (message.empty() || message.back() != '\n') std::fputc('\n', stderr);
  std::fflush(stderr);
}

void Fatal(std::string_view message) { throw FatalError(std::string(message)); }

int CatchFatal(const std::function<int()>& body) {
  try {
    return body();
  } catch (const FatalError& error) {
    LogLine(error.what());
    return 1;
  }
}

std::optional<std::string> FatalLineOf(const std::function<void()>& run) {
  try {
    run();
  } catch (const FatalError& error) {
    std::string line = DateTimePrefix() + error.what();
    if (line.back() != '\n') line.push_back('\n');
    return line;
  }
  return std::nullopt;
}

}  // namespace tolm::platform
