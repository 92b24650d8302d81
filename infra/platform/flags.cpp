/*
 * Implements the option parser and the value readers it uses. Flags live in a name-ordered
 * std::map, whose nodes do not move, so the pointers handed out by String, Bool and Int64 keep
 * pointing at their values. Parse splits off an =value and passes the text to set, which calls
 * ParseBool or ParseInt64; a refusal goes through fail, which prints the complaint and then the
 * listing from Defaults.
 */
#include "infra/platform/flags.h"

#include <iostream>
#include <limits>
#include <string_view>

namespace tolm::platform {

namespace {

const char kParseError[] = "parse error";
const char kRangeError[] = "value out of range";

// Setting bit 5 maps A to Z onto a to z and leaves digits as they are; no other byte lands on a
// letter, so comparing with letters stays exact.
char lower(char c) { return static_cast<char>(c | 0x20); }

// Underscores must separate digits (a base prefix counts as a digit).
bool underscoresWellPlaced(std::string_view s) {
  // saw holds the class of the last character: ^ at the start, 0 for a digit or base prefix, _ for
  // an underscore, ! for anything else. So 1_000 and 0x_ff pass, while 1__0, _1 and 1_ fail.
  char saw = '^';
  size_t i = 0;
  if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
  bool hex = false;
  if (s.size() >= 2 && s[0] == '0' && (lower(s[1]) == 'b' || lower(s[1]) == 'o' || lower(s[1]) == 'x')) {
    i = 2;
    saw = '0';
    hex = lower(s[1]) == 'x';
  }
  for (; i < s.size(); ++i) {
    char c = s[i];
    if ((c >= '0' && c <= '9') || (hex && lower(c) >= 'a' && lower(c) <= 'f')) {
      saw = '0';
      continue;
    }
    if (c == '_') {
      if (saw != '0') return false;
      saw = '_';
      continue;
    }
    if (saw == '_') return false;
    saw = '!';
  }
  return saw != '_';
}

std::string outOfRange(bool negative, int64_t& value) {
  // A value past the range is saturated to the limit on its sign's side, alongside the error.
  value = negative ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
  return kRangeError;
}

}  // namespace

std::string ParseInt64(const std::string& text, int64_t& value) {
  std::string_view s = text;
  if (s.empty()) return kParseError;
  bool negative = false;
  if (s[0] == '+' || s[0] == '-') {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return kParseError;
  const std::string_view digits = s;
  unsigned base = 10;
  // A prefix letter needs at least one character after it; otherwise a leading 0 alone means
  // octal, so 017 is 15, 0 is 0 (nothing left to read), and 0x fails because x is not an octal
  // digit.
  if (s[0] == '0') {
    if (s.size() >= 3 && lower(s[1]) == 'b') base = 2, s.remove_prefix(2);
    else if (s.size() >= 3 && lower(s[1]) == 'o') base = 8, s.remove_prefix(2);
    else if (s.size() >= 3 && lower(s[1]) == 'x') base = 16, s.remove_prefix(2);
    else base = 8, s.remove_prefix(1);
  }
  // A negative number may reach one past INT64_MAX, so -9223372036854775808 is accepted.
  const uint64_t maxMagnitude = static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
  uint64_t magnitude = 0;
  bool underscores = false;
  for (char c : s) {
    unsigned digit;
    if (c == '_') {
      underscores = true;
      continue;
    }
    if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
    else if (lower(c) >= 'a' && lower(c) <= 'z') digit = static_cast<unsigned>(lower(c) - 'a' + 10);
    else return kParseError;
    if (digit >= base) return kParseError;
    // magnitude * base + digit fits in 64 unsigned bits exactly when magnitude is at most
    // (UINT64_MAX - digit) / base, so the test runs before the multiply.
    if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / base) return outOfRange(negative, value);
    magnitude = magnitude * base + digit;
  }
  if (underscores && !underscoresWellPlaced(digits)) return kParseError;
  if (magnitude > maxMagnitude) return outOfRange(negative, value);
  // 0 - magnitude wraps in unsigned arithmetic and the conversion to int64_t is modular, which
  // turns 2^63 into INT64_MIN.
  value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return {};
}

bool ParseBool(const std::string& text, bool& value) {
  for (const char* t : {"1", "t", "T", "TRUE", "true", "True"}) {
    if (text == t) return value = true, true;
  }
  for (const char* f : {"0", "f", "F", "FALSE", "false", "False"}) {
    if (text == f) return value = false, true;
  }
  return false;
}

std::string Quote(const std::string& text) {
  static const char hex[] = "0123456789abcdef";
  std::string out = "\"";
  for (size_t i = 0; i < text.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    switch (c) {
      case '\a': out += "\\a"; continue;
      case '\b': out += "\\b"; continue;
      case '\f': out += "\\f"; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '\t': out += "\\t"; continue;
      case '\v': out += "\\v"; continue;
      case '\\': out += "\\\\"; continue;
      case '"': out += "\\\""; continue;
      default: break;
    }
    if (c < 0x20 || c == 0x7f) {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
      continue;
    }
    if (c < 0x80) {
      out += static_cast<char>(c);
      continue;
    }
    // Keep a well-formed UTF-8 sequence as it is; escape every byte of a broken one.
    size_t length = c >= 0xf0 && c < 0xf5 ? 4 : c >= 0xe0 ? 3 : c >= 0xc2 && c < 0xe0 ? 2 : 0;
    // F0 to F4 give 4 bytes, any other byte from E0 up gives 3, C2 to DF give 2, and 80 to C1 give
    // 0 and are escaped; the sequence is kept when it fits in the text and every following byte
    // has the top bits 10, so C3 A9 stays while a lone C3 at the end becomes \xc3.
    bool wellFormed = length > 0 && i + length <= text.size();
    for (size_t k = 1; wellFormed && k < length; ++k) {
      wellFormed = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
    }
    if (wellFormed) {
      out.append(text, i, length);
      i += length - 1;
    } else {
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  out += '"';
  return out;
}

FlagSet::FlagSet(std::string programPath) : programPath_(std::move(programPath)), out_(&std::cerr) {}

// operator[] creates the entry or reuses one of the same name, so defining a name twice keeps one
// entry with the later kind and usage.
FlagSet::Flag& FlagSet::define(const std::string& name, Kind kind, const std::string& usage) {
  Flag& flag = flags_[name];
  flag.kind = kind;
  flag.usage = usage;
  return flag;
}

std::string* FlagSet::String(const std::string& name, const std::string& value, const std::string& usage) {
  Flag& flag = define(name, Kind::String, usage);
  flag.stringValue = value;
  flag.defaultText = value;
  return &flag.stringValue;
}

bool* FlagSet::Bool(const std::string& name, bool value, const std::string& usage) {
  Flag& flag = define(name, Kind::Bool, usage);
  flag.boolValue = value;
  flag.defaultText = value ? "true" : "false";
  return &flag.boolValue;
}

int64_t* FlagSet::Int64(const std::string& name, int64_t value, const std::string& usage) {
  Flag& flag = define(name, Kind::Int64, usage);
  flag.intValue = value;
  flag.defaultText = std::to_string(value);
  return &flag.intValue;
}

std::string FlagSet::set(Flag& flag, const std::string& value) {
  switch (flag.kind) {
    case Kind::String:
      flag.stringValue = value;
      return {};
    case Kind::Bool:
      return ParseBool(value, flag.boolValue) ? std::string() : std::string(kParseError);
    case Kind::Int64: {
      int64_t parsed = 0;
      // The integer is read into a temporary, so a refused value, even one saturated on overflow,
      // leaves the flag's value as it was.
      std::string reason = ParseInt64(value, parsed);
      if (reason.empty()) flag.intValue = parsed;
      return reason;
    }
  }
  return {};
}

std::string FlagSet::Defaults() const {
  std::string listing;
  for (const auto& [name, flag] : flags_) {
    std::string entry = "  -" + name;
    if (flag.kind == Kind::String) entry += " string";
    if (flag.kind == Kind::Int64) entry += " int";
    // A short entry ("  -v") keeps its help on the same line.
    entry += entry.size() <= 4 ? "\t" : "\n    \t";
    for (char c : flag.usage) {
      entry += c;
      if (c == '\n') entry += "    \t";
    }
    // The test is on the default's text, so a string default of "0" or "false" is left out of the
    // listing as well.
    bool zero = flag.defaultText.empty() || flag.defaultText == "0" || flag.defaultText == "false";
    if (!zero) {
      entry += " (default ";
      entry += flag.kind == Kind::String ? Quote(flag.defaultText) : flag.defaultText;
      entry += ")";
    }
    listing += entry + "\n";
  }
  return listing;
}

void FlagSet::usage() {
  *out_ << "Usage of " << programPath_ << ":\n" << Defaults();
  out_->flush();
}

FlagSet::Outcome FlagSet::fail(const std::string& complaint) {
  *out_ << complaint << "\n";
  usage();
  return Outcome::Refused;
}

FlagSet::Outcome FlagSet::Parse(const std::vector<std::string>& arguments) {
  size_t next = 0;
  while (next < arguments.size()) {
    const std::string& argument = arguments[next];
    // Options end at the first argument that does not start with - or is a lone -; that argument
    // and all after it go to rest_.
    if (argument.size() < 2 || argument[0] != '-') break;
    size_t dashes = 1;
    if (argument[1] == '-') {
      dashes = 2;
      // A bare -- is consumed and ends the options.
      if (argument.size() == 2) {
        ++next;
        break;
      }
    }
    std::string name = argument.substr(dashes);
    if (name.empty() || name[0] == '-' || name[0] == '=') return fail("bad flag syntax: " + argument);
    ++next;
    bool hasValue = false;
    std::string value;
    if (size_t eq = name.find('=', 1); eq != std::string::npos) {
      value = name.substr(eq + 1);
      hasValue = true;
      name.resize(eq);
    }
    auto found = flags_.find(name);
    if (found == flags_.end()) {
      // help and h act only when no flag of that name is defined.
      if (name == "help" || name == "h") {
        usage();
        return Outcome::HelpRequested;
      }
      return fail("flag provided but not defined: -" + name);
    }
    Flag& flag = found->second;
    if (flag.kind == Kind::Bool) {
      // -v alone means true; in -v false the false stops option parsing and lands in rest_.
      if (!hasValue) value = "true";
      if (std::string reason = set(flag, value); !reason.empty()) {
        return fail("invalid boolean value " + Quote(value) + " for -" + name + ": " + reason);
      }
      continue;
    }
    // Other flags take the next argument whatever it looks like, so -o -x sets o to -x.
    if (!hasValue && next < arguments.size()) {
      value = arguments[next++];
      hasValue = true;
    }
    if (!hasValue) return fail("flag needs an argument: -" + name);
    if (std::string reason = set(flag, value); !reason.empty()) {
      return fail("invalid value " + Quote(value) + " for flag -" + name + ": " + reason);
    }
  }
  rest_.assign(arguments.begin() + static_cast<std::ptrdiff_t>(next), arguments.end());
  return Outcome::Parsed;
}

}  // namespace tolm::platform
