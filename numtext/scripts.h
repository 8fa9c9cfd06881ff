#pragma once
// Superscript and subscript digits as the texts write them: the powers of ten of m×10ⁿ, the
// exponents of the worked steps, the roots' names X₁, x₁₂. Each is one character of two or three
// bytes in UTF-8.

#include <array>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tamrix {

inline constexpr std::array<std::string_view, 10> kSuperscriptDigits = {"⁰", "¹", "²", "³", "⁴",
                                                                        "⁵", "⁶", "⁷", "⁸", "⁹"};
inline constexpr std::string_view kSuperscriptMinus = "⁻";
inline constexpr std::array<std::string_view, 10> kSubscriptDigits = {"₀", "₁", "₂", "₃", "₄",
                                                                      "₅", "₆", "₇", "₈", "₉"};

// n in superscript digits, with "⁻" before a negative one: "⁻⁵", "²⁰".
inline std::string SuperscriptNumber(long n) {
  std::string text(n < 0 ? kSuperscriptMinus : std::string_view());
  for (const char c : std::to_string(std::labs(n))) {
    text += kSuperscriptDigits[static_cast<std::size_t>(c - '0')];
  }
  return text;
}

// n in subscript digits: "₁", "₁₂".
inline std::string SubscriptNumber(std::size_t n) {
  std::string text;
  for (const char c : std::to_string(n))
    text += kSubscriptDigits[static_cast<std::size_t>(c - '0')];
  return text;
}

}  // namespace tamrix
