#include "tools/tamrix-drive/json_text.h"

namespace tamrix::drive {

std::string JsonLine(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> ParseJsonString(std::string_view literal) {
  // The parser skips blanks around a value; a literal has none.
  if (literal.size() < 2 || literal.front() != '"' || literal.back() != '"') return std::nullopt;
  const Json value = Json::parse(literal, nullptr, false);
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

}  // namespace tamrix::drive
