#include "tools/tamrix-drive/json_text.h"

#include <cstdio>

namespace tamrix::drive {
namespace {

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool IsHighSurrogate(char32_t c) {
  return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(char32_t c) {
  return c >= 0xDC00 && c <= 0xDFFF;
}

// Reads one UTF-8 encoded character at `pos`, refusing overlong forms, surrogates and values
// beyond U+10FFFF.
std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t& pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  int length = 0;
  char32_t c = 0;
  if (lead < 0x80) {
    ++pos;
    return lead;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2;
    c = lead & 0x1F;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3;
    c = lead & 0x0F;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4;
    c = lead & 0x07;
  } else {
    return std::nullopt;
  }
  if (pos + length > s.size()) return std::nullopt;
  for (int i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(s[pos + i]);
    if ((next & 0xC0) != 0x80) return std::nullopt;
    c = (c << 6) | (next & 0x3F);
  }
  constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (c < kSmallest[length] || c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c)) {
    return std::nullopt;
  }
  pos += length;
  return c;
}

// Reads the four hex digits of a \u escape at `pos`.
std::optional<char32_t> ReadHex4(std::string_view s, std::size_t& pos) {
  if (pos + 4 > s.size()) return std::nullopt;
  char32_t value = 0;
  for (int i = 0; i < 4; ++i) {
    const char h = s[pos + i];
    int digit;
    if (h >= '0' && h <= '9') {
      digit = h - '0';
    } else if (h >= 'a' && h <= 'f') {
      digit = h - 'a' + 10;
    } else if (h >= 'A' && h <= 'F') {
      digit = h - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * 16 + digit;
  }
  pos += 4;
  return value;
}

}  // namespace

std::string JsonQuote(std::string_view text) {
  std::string out = "\"";
  for (const char ch : text) {
    const auto byte = static_cast<unsigned char>(ch);
    switch (ch) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (byte < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
          out += escaped;
        } else {
          out += ch;
        }
    }
  }
  out += '"';
  return out;
}

std::optional<std::string> ParseJsonString(std::string_view literal) {
  if (literal.size() < 2 || literal.front() != '"') return std::nullopt;
  std::string out;
  std::size_t pos = 1;
  while (pos < literal.size()) {
    const char ch = literal[pos];
    if (ch == '"') return pos + 1 == literal.size() ? std::optional(out) : std::nullopt;
    if (static_cast<unsigned char>(ch) < 0x20) return std::nullopt;
    if (ch != '\\') {
      const auto c = DecodeUtf8(literal, pos);
      if (!c) return std::nullopt;
      AppendUtf8(out, *c);
      continue;
    }
    if (++pos == literal.size()) return std::nullopt;
    const char escape = literal[pos++];
    switch (escape) {
      case '"':
        out += '"';
        break;
      case '\\':
        out += '\\';
        break;
      case '/':
        out += '/';
        break;
      case 'b':
        out += '\b';
        break;
      case 'f':
        out += '\f';
        break;
      case 'n':
        out += '\n';
        break;
      case 'r':
        out += '\r';
        break;
      case 't':
        out += '\t';
        break;
      case 'u': {
        auto c = ReadHex4(literal, pos);
        if (!c || IsLowSurrogate(*c)) return std::nullopt;
        if (IsHighSurrogate(*c)) {
          if (literal.substr(pos, 2) != "\\u") return std::nullopt;
          pos += 2;
          const auto low = ReadHex4(literal, pos);
          if (!low || !IsLowSurrogate(*low)) return std::nullopt;
          c = 0x10000 + ((*c - 0xD800) << 10) + (*low - 0xDC00);
        }
        AppendUtf8(out, *c);
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return std::nullopt;
}

std::string JsonStringArray(const std::vector<std::string>& items) {
  std::string out = "[";
  for (const std::string& item : items) {
    if (out.size() > 1) out += ',';
    out += JsonQuote(item);
  }
  return out + "]";
}

JsonObject& JsonObject::String(std::string_view key, std::string_view value) {
  return Raw(key, JsonQuote(value));
}

JsonObject& JsonObject::Bool(std::string_view key, bool value) {
  return Raw(key, value ? "true" : "false");
}

JsonObject& JsonObject::Int(std::string_view key, int value) {
  return Raw(key, std::to_string(value));
}

JsonObject& JsonObject::Raw(std::string_view key, std::string_view json) {
  if (!members_.empty()) members_ += ',';
  members_ += JsonQuote(key);
  members_ += ':';
  members_ += json;
  return *this;
}

std::string JsonObject::Text() const {
  return "{" + members_ + "}";
}

}  // namespace tamrix::drive
