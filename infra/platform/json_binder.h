// Binds the keys of a JSON object to fields: a key selects the field of the same name, or failing
// that the first field whose name differs only in letter case; unknown keys are ignored; a value
// of the wrong kind fails the whole read with a reason that names the field; integer fields take
// whole numbers only; null leaves a scalar field alone and empties a list field.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tolm::platform {

// Keeps the keys in document order, so that of two keys naming one field the later one wins.
using Json = nlohmann::ordered_json;

// Parses a JSON text into `out`. Returns an empty text on success, else the parser's reason.
std::string ParseJson(std::string_view text, Json& out);

class JsonBinder {
 public:
  // Reads one value into its field; returns an empty text or the reason.
  using Reader = std::function<std::string(const Json& value, const std::string& field)>;

  JsonBinder& Bind(std::string name, int64_t& field);
  JsonBinder& Bind(std::string name, double& field);
  JsonBinder& Bind(std::string name, bool& field);
  JsonBinder& Bind(std::string name, std::string& field);
  JsonBinder& Bind(std::string name, std::vector<int64_t>& field);
  JsonBinder& Bind(std::string name, std::vector<std::vector<int64_t>>& field);
  JsonBinder& Bind(std::string name, std::vector<std::string>& field);
  // A field read by the caller's own reader (it also receives null values).
  JsonBinder& BindWith(std::string name, Reader reader);

  // Reads the object's keys in document order. A null document reads nothing.
  std::string Read(const Json& document) const;
  // ParseJson and Read in one step.
  std::string ReadText(std::string_view text) const;

 private:
  struct Field {
    std::string name;
    Reader reader;
  };
  const Field* find(const std::string& key) const;
  std::vector<Field> fields_;
};

// The reason used when a value does not fit its field.
std::string WrongKind(const Json& value, const std::string& field, const std::string& wanted);

}  // namespace tolm::platform
