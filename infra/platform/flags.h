// Command-line option parser with the rules and texts users of the tool already know:
// one or two dashes, "=value" or the next argument, switches never take a separate value,
// parsing stops at the first argument that is not an option, "--" is dropped and ends the options.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace tolm::platform {

class FlagSet {
 public:
  enum class Outcome { Parsed, Refused, HelpRequested };

  // `programPath` is shown in the "Usage of <path>:" line.
  explicit FlagSet(std::string programPath);

  // The returned pointers stay valid for the life of the set.
  std::string* String(const std::string& name, const std::string& value, const std::string& usage);
  bool* Bool(const std::string& name, bool value, const std::string& usage);
  int64_t* Int64(const std::string& name, int64_t value, const std::string& usage);

  // Complaints and the usage text go here; standard error unless set.
  void SetOutput(std::ostream& out) { out_ = &out; }

  // On refusal or a help request the complaint (none for help), the "Usage of" line and the
  // option listing have been written to the output when this returns.
  Outcome Parse(const std::vector<std::string>& arguments);

  // The arguments left after the options.
  const std::vector<std::string>& Args() const { return rest_; }

  // The option listing, one entry per option in name order.
  std::string Defaults() const;

 private:
  enum class Kind { String, Bool, Int64 };
  struct Flag {
    Kind kind;
    std::string usage;
    std::string defaultText;
    std::string stringValue;
    bool boolValue = false;
    int64_t intValue = 0;
  };

  Flag& define(const std::string& name, Kind kind, const std::string& usage);
  // Empty on success, else the reason the value is refused.
  static std::string set(Flag& flag, const std::string& value);
  Outcome fail(const std::string& complaint);
  void usage();

  std::string programPath_;
  std::map<std::string, Flag> flags_;  // ordered by name, as the listing wants
  std::vector<std::string> rest_;
  std::ostream* out_;
};

// The text form of a value in double quotes with escapes, as the complaints print it.
std::string Quote(const std::string& text);

// Reads a truth value the way the option parser does ("1", "t", "T", "TRUE", "true", "True" and
// the matching false forms); false when the text is none of them.
bool ParseBool(const std::string& text, bool& value);

// Reads a signed 64-bit integer with an optional sign and a 0x, 0o, 0b or 0 base prefix, digits
// optionally separated by single underscores. Empty on success, else "parse error" or
// "value out of range".
std::string ParseInt64(const std::string& text, int64_t& value);

}  // namespace tolm::platform
