#pragma once
// Reading typed equations and inequalities into their trees: a hand-written recursive descent over
// the code points of the text, which marks where a fault lies.
//
// input    := chain (separator chain)*   separators "，" "," "；" ";" "、" and a new line
// chain    := sum (relation sum)*        "a < b ≤ c" is a < b and b ≤ c; text without a relation
//                                        is read as text = 0
// relation := "=" | "<" | ">" | "≤" | "≥" | "<=" | ">="   and their full-width forms, "≦" "≧"
// sum      := product (("+" | "−") product)*
// product  := signed (("×" | "/") signed | implied)*   implied: before a letter or a bracket
// signed   := ("+" | "−")* power
// power    := primary ("^" exponent | superscript digits)*
// exponent := signed, a whole number from 0 to 100 without the unknown
// primary  := number | letter | "(" sum ")"          brackets () （） [] 【】 ［］ {} ｛｝
//
// Digits are ASCII or full-width, the decimal point ".", "。" or "．"; minus "-", "−" or "－";
// times "×", "·", "⋅", "*" or "＊"; division "/", "÷" or "／"; blanks anywhere.

#include <string_view>
#include <variant>
#include <vector>

#include "worked/typed/expression.h"

namespace tamrix::typed {

// The longest text read, in code points, and the most brackets and exponents inside one another.
inline constexpr std::size_t kMaxTextLength = 10000;
inline constexpr std::size_t kMaxNesting = 100;
// The deepest tree, in nodes from its root: chains of quotients and powers nest too.
inline constexpr std::size_t kMaxTreeDepth = 1000;
// The highest exponent typed, and the highest degree after expanding.
inline constexpr unsigned kMaxExponent = 100;
inline constexpr long kMaxDegree = 100;

// The code points of UTF-8 text; a byte that begins no character is U+FFFD.
std::u32string CodePoints(std::string_view text);
// One code point in UTF-8.
std::string Utf8(char32_t c);

// The longest list of chains read at once.
inline constexpr std::size_t kMaxParts = 20;

// What was typed: one relation or more, each with every node counted in the whole text.
struct TypedInput {
  std::vector<Equation> parts;
  // Every unknown of every part, each once: x, y, z, w (in either case) first, in that order, then
  // the other letters alphabetically.
  std::vector<Letter> unknowns;
};
std::variant<TypedInput, Fault> ParseInput(std::string_view text);

// The one relation typed; a fault where more than one was.
std::variant<Equation, Fault> Parse(std::string_view text);

}  // namespace tamrix::typed
