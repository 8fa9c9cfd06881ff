#pragma once
// The JSON that the driver reads and writes: string literals in, objects with keys in a fixed
// order out. QJsonObject sorts its keys and Qt's parser accepts escapes that JSON has not ("\x"),
// so both directions are written here.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamrix::drive {

// `text` (UTF-8) as a JSON string literal: quotes, backslashes and control characters escaped,
// everything else kept as it is, so Chinese text stays readable.
std::string JsonQuote(std::string_view text);

// The text (UTF-8) of `literal`, which must be exactly one JSON string literal: no characters
// before or after it, valid UTF-8, no raw control characters, only JSON's escapes, and \u escapes
// that pair their surrogates. Nothing when it is not.
std::optional<std::string> ParseJsonString(std::string_view literal);

// A JSON array of strings.
std::string JsonStringArray(const std::vector<std::string>& items);

// One JSON object, built member by member in the order the protocol shows.
class JsonObject {
 public:
  JsonObject& String(std::string_view key, std::string_view value);
  JsonObject& Bool(std::string_view key, bool value);
  JsonObject& Int(std::string_view key, int value);
  // A member whose value is given as JSON text (an object, an array, null).
  JsonObject& Raw(std::string_view key, std::string_view json);
  std::string Text() const;

 private:
  std::string members_;
};

}  // namespace tamrix::drive
