/*
 * Reads instruction rows and the bottleneck line out of a throughput report's text. A row is found
 * by the uop count at its start, then split on its bars, and its port cells with a positive
 * pressure are collected.
 */
#include "report_rows.h"

#include <regex>
#include <sstream>
#include <vector>

namespace tolm_test {

ReportRow RowOf(const std::string& report, const std::string& text) {
  static const std::regex head(R"(^\|\s+(\d+)(\S*)\s*\|)");
  std::istringstream lines(report);
  std::string line;
  while (std::getline(lines, line)) {
    std::smatch m;
    if (!std::regex_search(line, m, head)) continue;
    // cells: "" (before the first bar), the uops, ports 0 to 7, the instruction text
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream parts(line);
    while (std::getline(parts, cell, '|')) cells.push_back(cell);
    if (!text.empty() && (cells.size() != 11 || cells[10].find(text) == std::string::npos)) continue;
    ReportRow row;
    row.found = true;
    row.uops = std::stoi(m[1]);
    row.marks = m[2];
    // Port p is cell p + 2. A blank or non-numeric cell fails the read and leaves its port out, so
    // pressures 1, blank, 0.5 give "02".
    for (size_t port = 0; port < 8 && port + 2 < cells.size(); ++port) {
      std::istringstream values(cells[port + 2]);
      double pressure = 0;
      if (values >> pressure && pressure > 0) row.ports += static_cast<char>('0' + port);
    }
    return row;
  }
  return {};
}

std::string BottleneckOf(const std::string& report) {
  const std::string key = "Throughput Bottleneck: ";
  const size_t at = report.find(key);
  if (at == std::string::npos) return "(none)";
  const size_t from = at + key.size();
  // With no newline after the label, npos minus from exceeds what is left, and substr then takes
  // the text to the end.
  return report.substr(from, report.find('\n', from) - from);
}

}  // namespace tolm_test
