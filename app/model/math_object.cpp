#include "app/model/math_object.h"

#include <array>
#include <cctype>
#include <utility>

namespace tamrix {
namespace {

constexpr std::string_view kScheme = "tamrix-math:";
constexpr std::array<std::pair<MathObject::Kind, std::string_view>, 5> kKinds = {{
    {MathObject::Kind::Fraction, "fraction"},
    {MathObject::Kind::Root, "root"},
    {MathObject::Kind::CubeRoot, "cuberoot"},
    {MathObject::Kind::Brackets, "brackets"},
    {MathObject::Kind::Formula, "formula"},
}};
// How many parts each kind has, in the order of kKinds.
constexpr std::array<std::size_t, 5> kPartCounts = {2, 1, 1, 1, 1};
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

// What the name writes as "%XX": the escape itself, the separator of its fields and what the
// rich text would read in an attribute. Nothing else, so that a part's name in a part's name
// grows by only two bytes an escape.
constexpr std::string_view kEscaped = "%/\"'&<>";

std::string Encoded(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (kEscaped.find(c) == std::string_view::npos && byte >= 0x20) {
      out += c;
    } else {
      out += '%';
      out += kHexDigits[byte >> 4];
      out += kHexDigits[byte & 0xF];
    }
  }
  return out;
}

std::optional<int> HexValue(char c) {
  const std::size_t at =
      kHexDigits.find(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
  if (at == std::string_view::npos) return std::nullopt;
  return static_cast<int>(at);
}

std::optional<std::string> Decoded(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') {
      out += text[i];
      continue;
    }
    if (i + 2 >= text.size()) return std::nullopt;
    const std::optional<int> high = HexValue(text[i + 1]);
    const std::optional<int> low = HexValue(text[i + 2]);
    if (!high || !low) return std::nullopt;
    out += static_cast<char>(*high * 16 + *low);
    i += 2;
  }
  return out;
}

}  // namespace

std::string MathObject::Name() const {
  std::string name(kScheme);
  for (const auto& [kind_of, word] : kKinds) {
    if (kind_of == kind) name += word;
  }
  name += '/' + Encoded(text);
  for (const std::string& part : parts) name += '/' + Encoded(part);
  return name;
}

std::optional<MathObject> MathObject::FromName(std::string_view name) {
  if (!name.starts_with(kScheme)) return std::nullopt;
  name.remove_prefix(kScheme.size());
  std::vector<std::string_view> fields;
  for (std::size_t slash = name.find('/'); slash != std::string_view::npos;
       slash = name.find('/')) {
    fields.push_back(name.substr(0, slash));
    name.remove_prefix(slash + 1);
  }
  fields.push_back(name);
  for (std::size_t k = 0; k < kKinds.size(); ++k) {
    if (fields[0] != kKinds[k].second || fields.size() != kPartCounts[k] + 2) continue;
    MathObject object{kKinds[k].first, {}, {}};
    for (std::size_t f = 1; f < fields.size(); ++f) {
      std::optional<std::string> field = Decoded(fields[f]);
      if (!field) return std::nullopt;
      if (f == 1) {
        object.text = std::move(*field);
      } else {
        object.parts.push_back(std::move(*field));
      }
    }
    return object;
  }
  return std::nullopt;
}

}  // namespace tamrix
