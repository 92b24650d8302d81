#include "infra/platform/log.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace platform {

std::string DateTimePrefix() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S ", &local);
  return text;
}

void LogLine(std::string_view message) {
  std::string line = DateTimePrefix();
  line.append(message);
  if (line.back() != '\n') line.push_back('\n');
  // Standard output may hold buffered report text; keep the two streams in the order written.
  std::fflush(stdout);
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fflush(stderr);
}

void Fatal(std::string_view message) {
  LogLine(message);
  std::exit(1);
}

}  // namespace platform
