/*
 * Builds the version strings from TOLM_VERSION, or "0.0.0" when the build defines none, and from
 * the compiler's __DATE__ and __TIME__ recast as year-month-day; the two longer lines join both.
 */
#include "tolm/version.h"

#include <cstdio>
#include <cstring>

#ifndef TOLM_VERSION
#define TOLM_VERSION "0.0.0"
#endif

namespace tolm {

std::string VersionText() { return TOLM_VERSION; }

std::string BuildDateText() {
  // __DATE__ is "Mmm dd yyyy" (day padded with a blank), __TIME__ is "hh:mm:ss".
  static const char months[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
  const char* date = __DATE__;
  // Each month takes three letters, so the match's offset divided by 3 is the zero-based month:
  // "Mar" at offset 6 gives 2, then month 3.
  int month = static_cast<int>((std::strstr(months, std::string(date, 3).c_str()) - months) / 3) + 1;
  int day = std::atoi(date + 4);
  int year = std::atoi(date + 7);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d;%s", year, month, day, __TIME__);
  return text;
}

std::string VersionLine() { return "Tolmaris Version - " + VersionText() + " build date: " + BuildDateText() + "\n"; }

std::string ReportVersionText() { return VersionText() + " build date: " + BuildDateText(); }

}  // namespace tolm
