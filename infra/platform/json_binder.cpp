/*
 * Binds JSON object members to caller variables. Each Bind overload stores a reader lambda holding
 * a reference to its variable, so the variables must outlive every later Read. Read looks each
 * member's key up, exact name first and then ignoring ASCII case, runs that field's reader and
 * stops at the first refusal, leaving earlier members already written; keys with no field are
 * skipped. A null value leaves a scalar as it was and empties a list.
 */
#include "infra/platform/json_binder.h"

#include <limits>

namespace tolm::platform {

namespace {

std::string kindName(const Json& value) {
  // Numbers carry their text, so a complaint reads like: cannot read number 1.5 into field n.
  if (value.is_number()) return "number " + value.dump();
  if (value.is_string()) return "string";
  if (value.is_boolean()) return "bool";
  if (value.is_array()) return "array";
  if (value.is_object()) return "object";
  return "null";
}

bool sameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

std::string readInt(const Json& value, const std::string& field, int64_t& out) {
  // Unsigned values are handled apart so that ones above INT64_MAX are refused instead of
  // converted; any other value, a fractional number included, gets WrongKind.
  if (value.is_number_integer() && !value.is_number_unsigned()) {
    out = value.get<int64_t>();
    return {};
  }
  if (value.is_number_unsigned() && value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
    out = static_cast<int64_t>(value.get<uint64_t>());
    return {};
  }
  return WrongKind(value, field, "a whole number (signed 64-bit)");
}

std::string readIntList(const Json& value, const std::string& field, std::vector<int64_t>& out) {
  if (!value.is_array()) return WrongKind(value, field, "a list of whole numbers");
  std::vector<int64_t> list;
  for (const Json& element : value) {
    int64_t number = 0;
    // A null element reads as 0.
    if (element.is_null()) {
      list.push_back(number);
      continue;
    }
    if (std::string reason = readInt(element, field, number); !reason.empty()) return reason;
    list.push_back(number);
  }
  // The list is built apart and moved in only when every element was read, so a refusal leaves the
  // field unchanged.
  out = std::move(list);
  return {};
}

}  // namespace

std::string WrongKind(const Json& value, const std::string& field, const std::string& wanted) {
  return "json: cannot read " + kindName(value) + " into field " + field + " (wants " + wanted + ")";
}

std::string ParseJson(std::string_view text, Json& out) {
  try {
    out = Json::parse(text.begin(), text.end());
  } catch (const Json::exception& error) {
    // The parse error's text is returned as the reason.
    return error.what();
  }
  return {};
}

JsonBinder& JsonBinder::BindWith(std::string name, Reader reader) {
  fields_.push_back({std::move(name), std::move(reader)});
  return *this;
}

JsonBinder& JsonBinder::Bind(std::string name, int64_t& field) {
  // The lambda captures the variable by reference; a null value leaves it as it was.
  return BindWith(std::move(name), [&field](const Json& value, const std::string& name) -> std::string {
    if (value.is_null()) return {};
    return readInt(value, name, field);
  });
}

JsonBinder& JsonBinder::Bind(std::string name, double& field) {
  return BindWith(std::move(name), [&field](const Json& value, const std::string& name) -> std::string {
    if (value.is_null()) return {};
    // Any number is taken, whole ones included.
    if (!value.is_number()) return WrongKind(value, name, "a number");
    field = value.get<double>();
    return {};
  });
}

JsonBinder& JsonBinder::Bind(std::string name, bool& field) {
  return BindWith(std::move(name), [&field](const Json& value, const std::string& name) -> std::string {
    if (value.is_null()) return {};
    if (!value.is_boolean()) return WrongKind(value, name, "true or false");
    field = value.get<bool>();
    return {};
  });
}

JsonBinder& JsonBinder::Bind(std::string name, std::string& field) {
  return BindWith(std::move(name), [&field](const Json& value, const std::string& name) -> std::string {
    if (value.is_null()) return {};
    if (!value.is_string()) return WrongKind(value, name, "a text");
    field = value.get<std::string>();
    return {};
  });
}

JsonBinder& JsonBinder::Bind(std::string name, std::vector<int64_t>& field) {
  return BindWith(std::move(name), [&field](const Json& value, const std::string& name) -> std::string {
    if (value.is_null()) {
      field.clear();
      return {};
    }
    return readIntList(value, name, field);
  });
}

JsonBinder& JsonBinder::Bind(std::string name, std::vector<std::vector<int64_t>>& field) {
  return BindWith(std::move(name), [&field](const Json& value, const std::string& name) -> std::string {
    if (value.is_null()) {
      field.clear();
      return {};
    }
    if (!value.is_array()) return WrongKind(value, name, "a list of lists of whole numbers");
    std::vector<std::vector<int64_t>> table;
    for (const Json& row : value) {
      table.emplace_back();
      // A null row becomes an empty row.
      if (row.is_null()) continue;
      if (std::string reason = readIntList(row, name, table.back()); !reason.empty()) return reason;
    }
    field = std::move(table);
    return {};
  });
}

JsonBinder& JsonBinder::Bind(std::string name, std::vector<std::string>& field) {
  return BindWith(std::move(name), [&field](const Json& value, const std::string& name) -> std::string {
    if (value.is_null()) {
      field.clear();
      return {};
    }
    if (!value.is_array()) return WrongKind(value, name, "a list of texts");
    std::vector<std::string> list;
    for (const Json& element : value) {
      if (element.is_null()) {
        // A null element becomes an empty text.
        list.emplace_back();
        continue;
      }
      if (!element.is_string()) return WrongKind(element, name, "a list of texts");
      list.push_back(element.get<std::string>());
    }
    field = std::move(list);
    return {};
  });
}

const JsonBinder::Field* JsonBinder::find(const std::string& key) const {
  // Exact names are tried over all fields before the case-folded pass, so an exact match wins even
  // over a field bound earlier; among equal names the first bound wins.
  for (const Field& field : fields_) {
    if (field.name == key) return &field;
  }
  for (const Field& field : fields_) {
    if (sameIgnoringCase(field.name, key)) return &field;
  }
  return nullptr;
}

std::string JsonBinder::Read(const Json& document) const {
  // A null document is nothing to read and succeeds.
  if (document.is_null()) return {};
  if (!document.is_object()) return "json: cannot read " + kindName(document) + " into an object of settings";
  for (const auto& [key, value] : document.items()) {
    const Field* field = find(key);
    if (field == nullptr) continue;
    // The reason names the field as bound, not the key's spelling in the text.
    if (std::string reason = field->reader(value, field->name); !reason.empty()) return reason;
  }
  return {};
}

std::string JsonBinder::ReadText(std::string_view text) const {
  Json document;
  // Syntax errors are reported before any field is touched.
  if (std::string reason = ParseJson(text, document); !reason.empty()) return reason;
  return Read(document);
}

}  // namespace tolm::platform
