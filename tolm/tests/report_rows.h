// Reading the instruction rows and the bottleneck of a throughput report in tests.
#pragma once

#include <string>

namespace tolm_test {

// What one instruction's row of the report says.
struct ReportRow {
  bool found = false;
  int uops = -1;
  std::string marks;  // the characters after the uop count (^ micro-fused, # stack sync, X unsupported ...)
  std::string ports;  // the ports 0 to 7 with pressure, in order, e.g. "2347"
  bool unsupported() const { return marks.find('X') != std::string::npos; }
};

// The first instruction row of `report` whose instruction text holds `text`; with no text, the
// first instruction row.
ReportRow RowOf(const std::string& report, const std::string& text = "");

// The text after "Throughput Bottleneck: " on the report's throughput line; "(none)" without one.
std::string BottleneckOf(const std::string& report);

}  // namespace tolm_test
