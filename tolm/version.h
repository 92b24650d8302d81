// Version and build date of this build.
#pragma once

#include <string>

namespace tolm {

// The short version description.
std::string VersionText();
// The date and time of the build as "YYYY-MM-DD;hh:mm:ss".
std::string BuildDateText();
// "Tolmaris Version - <version> build date: <date>\n".
std::string VersionLine();
// "<version> build date: <date>", as the report shows it.
std::string ReportVersionText();

}  // namespace tolm
