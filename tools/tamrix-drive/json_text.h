#pragma once
// The JSON that the driver reads and writes, through nlohmann-json: string literals in, one object
// a line out, its members in the order the protocol shows them.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tamrix::drive {

// Keeps an object's members in the order they were added.
using Json = nlohmann::ordered_json;

// `value` as one line of compact JSON: quotes, backslashes and control characters escaped,
// everything else kept as UTF-8, so Chinese text stays readable. Bytes that are not UTF-8 are
// written as U+FFFD, so the line is always JSON.
std::string JsonLine(const Json& value);

// The text (UTF-8) of `literal`, which must be exactly one JSON string literal: no characters
// before or after it, valid UTF-8, no raw control characters, only JSON's escapes, and \u escapes
// that pair their surrogates. Nothing when it is not.
std::optional<std::string> ParseJsonString(std::string_view literal);

}  // namespace tamrix::drive
