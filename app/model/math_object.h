#pragma once
// A part of a formula that the window draws itself rather than sets as text: a stacked fraction,
// a root or brackets around what holds one, and a formula that holds any of them.
//
// The rich text of the worked steps holds each as an image whose name says what it is; the
// window's text browser draws the image (app/view/math_objects.h). The name carries the rich text
// of the parts and the object's plain text, what the lines say where it stands.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tamrix {

// How the rich text keeps a formula on one line: a word joiner between any two of its characters,
// a no-break space for each of its blanks.
inline constexpr std::string_view kFormulaJoiner = "\u2060";
inline constexpr std::string_view kFormulaBlank = "\u00A0";

struct MathObject {
  enum class Kind {
    Fraction,  // parts: the numerator, the denominator
    Root,      // parts: the radicand
    CubeRoot,  // parts: the radicand
    Brackets,  // round brackets as tall as what they hold; parts: what they hold
    // A formula that holds any of the others, drawn as one piece so that no line breaks inside
    // it. parts: its rich text.
    Formula,
  };
  Kind kind = Kind::Fraction;
  std::vector<std::string> parts;
  // As the plain line writes it: "(−b ± √Δ)/(2a)", "√(−p/3)".
  std::string text;

  // The image's name: "tamrix-math:", the kind's word, then the plain text and each part, each
  // percent-encoded and after a "/".
  std::string Name() const;
  // The object that Name() made `name`; nothing for any other name.
  static std::optional<MathObject> FromName(std::string_view name);

  bool operator==(const MathObject&) const = default;
};

}  // namespace tamrix
