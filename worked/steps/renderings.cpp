#include "worked/steps/renderings.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "app/model/math_object.h"
#include "numtext/scripts.h"
#include "worked/steps/step_words.h"

namespace tamrix::steps {
namespace {

// The bytes of the UTF-8 character that begins with `lead`.
std::size_t Utf8Length(char lead) {
  const auto byte = static_cast<unsigned char>(lead);
  return byte < 0x80 ? 1 : byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
}

// One code point of a line, as its UTF-8 bytes.
std::vector<std::string> CodePoints(const std::string& line) {
  std::vector<std::string> points;
  for (std::size_t i = 0; i < line.size();) {
    const std::size_t length = Utf8Length(line[i]);
    points.push_back(line.substr(i, length));
    i += length;
  }
  return points;
}

// The place of a character among the superscript or subscript digits (numtext/scripts.h), or 10
// when it is none of them.
std::size_t ScriptIndex(const std::array<std::string_view, 10>& digits, const std::string& c) {
  return static_cast<std::size_t>(std::find(digits.begin(), digits.end(), c) - digits.begin());
}

bool IsSuperscript(const std::string& c) {
  return c == kSuperscriptMinus || ScriptIndex(kSuperscriptDigits, c) < kSuperscriptDigits.size();
}
bool IsSubscript(const std::string& c) {
  return ScriptIndex(kSubscriptDigits, c) < kSubscriptDigits.size();
}

// The ASCII digit or minus sign that a superscript or subscript character stands for.
char ScriptCharacter(const std::string& c) {
  if (c == kSuperscriptMinus) return '-';
  const std::size_t super = ScriptIndex(kSuperscriptDigits, c);
  if (super < kSuperscriptDigits.size()) return static_cast<char>('0' + super);
  return static_cast<char>('0' + ScriptIndex(kSubscriptDigits, c));
}

// The digits and the full stop of a decimal.
bool IsDecimalPart(char c) {
  return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.';
}

// Digits, Latin letters, the full stop of a decimal, Greek letters, primes, superscripts and
// subscripts: what a run of a formula is made of.
bool IsRunPart(const std::string& c) {
  if (c.size() == 1) return std::isalnum(static_cast<unsigned char>(c[0])) != 0 || c == ".";
  return c == "Δ" || c == "θ" || c == "α" || c == "π" || c == "ω" || c == "′" || IsSuperscript(c) ||
         IsSubscript(c);
}

// The functions that a run may name, the longest first: the run spelling one takes the bracket
// after it as its argument.
constexpr std::array<std::string_view, 2> kFunctions = {"arccos", "cos"};

// Chinese text and full-width punctuation, which LaTeX sets as text.
bool IsText(const std::string& c) {
  if (c.size() < 3) return false;
  const auto b0 = static_cast<unsigned char>(c[0]);
  const auto b1 = static_cast<unsigned char>(c[1]);
  // U+3000 and above (CJK, full-width forms, circled numbers U+2460 ...).
  return b0 >= 0xE3 || (b0 == 0xE2 && b1 >= 0x91 && b1 <= 0x93);
}

struct Node {
  // Powered: a group and the run of superscripts after it, "(−3)²", or a function's name and its
  // argument, "cos(θ/3)", or the factors of a numerator written side by side, "∛2(−1 + √3 i)":
  // parts said and written one after the other. Scientific: a number m×10ⁿ, its mantissa, "×" and
  // its power of ten, likewise.
  enum Kind { Text, Run, Group, Powered, Scientific, Root, CubeRoot, Fraction } kind = Text;
  std::string text;                          // Text and Run
  std::vector<std::unique_ptr<Node>> parts;  // Group: its contents; Root: one; Fraction: two
};
using Nodes = std::vector<std::unique_ptr<Node>>;

class Parser {
 public:
  explicit Parser(const std::string& line) : points_(CodePoints(line)) {}

  Nodes Sequence(bool in_group) {
    Nodes nodes;
    while (at_ < points_.size()) {
      if (points_[at_] == ")") {
        if (in_group) return nodes;
        nodes.push_back(TextNode(points_[at_++]));
        continue;
      }
      std::unique_ptr<Node> operand = Operand();
      if (!operand) {
        nodes.push_back(TextNode(points_[at_++]));
        continue;
      }
      operand = WithPowerOfTen(std::move(operand));
      for (bool first = true; at_ + 1 < points_.size() && points_[at_] == "/"; first = false) {
        const std::size_t slash = at_++;
        std::unique_ptr<Node> below = Denominator();
        if (!below) {
          at_ = slash;
          break;
        }
        if (first) operand = WithFactorsBefore(nodes, std::move(operand));
        auto fraction = std::make_unique<Node>();
        fraction->kind = Node::Fraction;
        fraction->parts.push_back(std::move(operand));
        fraction->parts.push_back(std::move(below));
        operand = std::move(fraction);
      }
      nodes.push_back(std::move(operand));
    }
    return nodes;
  }

 private:
  static std::unique_ptr<Node> TextNode(std::string text) {
    auto node = std::make_unique<Node>();
    node->text = std::move(text);
    return node;
  }

  // A group, a root or a run; nothing (and nothing taken) at anything else.
  std::unique_ptr<Node> Operand() {
    if (at_ >= points_.size()) return nullptr;
    const std::string& c = points_[at_];
    if (c == "(") {
      const std::size_t open = at_++;
      auto group = std::make_unique<Node>();
      group->kind = Node::Group;
      group->parts = Sequence(true);
      if (at_ >= points_.size()) {
        // An unclosed bracket is text.
        at_ = open;
        return nullptr;
      }
      ++at_;
      return WithScripts(std::move(group));
    }
    if (c == "√" || c == "∛") {
      const std::size_t sign = at_++;
      std::unique_ptr<Node> radicand = Operand();
      if (!radicand) {
        at_ = sign;
        return nullptr;
      }
      auto root = std::make_unique<Node>();
      root->kind = c == "√" ? Node::Root : Node::CubeRoot;
      root->parts.push_back(std::move(radicand));
      return root;
    }
    if (!IsRunPart(c) || IsSuperscript(c) || IsSubscript(c)) return nullptr;
    auto run = std::make_unique<Node>();
    run->kind = Node::Run;
    while (at_ < points_.size() && IsRunPart(points_[at_])) run->text += points_[at_++];
    const bool function =
        std::any_of(kFunctions.begin(), kFunctions.end(),
                    [&run](std::string_view name) { return run->text.ends_with(name); });
    if (!function || at_ >= points_.size() || points_[at_] != "(") return run;
    // A function's argument in brackets belongs to it: "arccos(−1/4)/3" is a third of arccos.
    std::unique_ptr<Node> argument = Operand();
    if (!argument) return run;
    auto applied = std::make_unique<Node>();
    applied->kind = Node::Powered;
    applied->parts.push_back(std::move(run));
    applied->parts.push_back(std::move(argument));
    return applied;
  }

  // The numerator of a fraction with the operands written side by side before it, its factors:
  // "∛2(−1 + √3 i)/2" is ∛2(−1 + √3 i) over 2, "4√3 i/8" 4√3 i over 8, the imaginary unit "i"
  // after its blank too. They are taken from the end of `before`.
  static std::unique_ptr<Node> WithFactorsBefore(Nodes& before, std::unique_ptr<Node> numerator) {
    const auto is_factor = [](const Node& node) {
      return node.kind != Node::Text && node.kind != Node::Fraction;
    };
    Nodes factors;
    bool blank = numerator->kind == Node::Run && numerator->text == "i";
    factors.push_back(std::move(numerator));
    while (!before.empty()) {
      const Node& last = *before.back();
      const bool blank_before_factor = blank && last.kind == Node::Text && last.text == " " &&
                                       before.size() > 1 && is_factor(*before[before.size() - 2]);
      if (!is_factor(last) && !blank_before_factor) break;
      blank = false;
      factors.push_back(std::move(before.back()));
      before.pop_back();
    }
    if (factors.size() == 1) return std::move(factors.front());
    auto product = std::make_unique<Node>();
    product->kind = Node::Powered;
    std::reverse(factors.begin(), factors.end());
    product->parts = std::move(factors);
    return product;
  }

  // The operand after "/", but of a run that goes on from a number to letters only the number:
  // "3/35x" is (3/35)x, as a coefficient is written before its unknown; "1/10⁻⁶" keeps its power.
  std::unique_ptr<Node> Denominator() {
    const auto in_number = [this](std::size_t i) {
      return (points_[i].size() == 1 && IsDecimalPart(points_[i][0])) || IsSuperscript(points_[i]);
    };
    if (at_ >= points_.size() || points_[at_].size() != 1 ||
        std::isdigit(static_cast<unsigned char>(points_[at_][0])) == 0) {
      return Operand();
    }
    auto number = std::make_unique<Node>();
    number->kind = Node::Run;
    while (at_ < points_.size() && in_number(at_)) number->text += points_[at_++];
    return number;
  }

  // A number m×10ⁿ is one operand: "−5×10⁻³⁰⁷/(−2.5×10⁻³⁰⁰)" is a fraction of the two numbers,
  // not 5 times a fraction of 10⁻³⁰⁷.
  std::unique_ptr<Node> WithPowerOfTen(std::unique_ptr<Node> mantissa) {
    const bool number =
        mantissa->kind == Node::Run && std::all_of(mantissa->text.begin(), mantissa->text.end(),
                                                   [](char c) { return IsDecimalPart(c); });
    if (!number || at_ + 3 >= points_.size() || points_[at_] != "×" || points_[at_ + 1] != "1" ||
        points_[at_ + 2] != "0" || !IsSuperscript(points_[at_ + 3])) {
      return mantissa;
    }
    std::size_t end = at_ + 3;
    while (end < points_.size() && IsSuperscript(points_[end])) ++end;
    // "3×10²X" is a product with X.
    if (end < points_.size() && IsRunPart(points_[end])) return mantissa;
    auto power = std::make_unique<Node>();
    power->kind = Node::Run;
    for (std::size_t i = at_ + 1; i < end; ++i) power->text += points_[i];
    auto scientific = std::make_unique<Node>();
    scientific->kind = Node::Scientific;
    scientific->parts.push_back(std::move(mantissa));
    scientific->parts.push_back(TextNode(points_[at_]));
    scientific->parts.push_back(std::move(power));
    at_ = end;
    return scientific;
  }

  // Superscripts after a bracket belong to it: "(−3)²".
  std::unique_ptr<Node> WithScripts(std::unique_ptr<Node> group) {
    if (at_ >= points_.size() || !IsSuperscript(points_[at_])) return group;
    auto holder = std::make_unique<Node>();
    holder->kind = Node::Powered;
    auto run = std::make_unique<Node>();
    run->kind = Node::Run;
    while (at_ < points_.size() && IsSuperscript(points_[at_])) run->text += points_[at_++];
    Nodes both;
    both.push_back(std::move(group));
    both.push_back(std::move(run));
    holder->parts = std::move(both);
    return holder;
  }

  std::vector<std::string> points_;
  std::size_t at_ = 0;
};

// ---- Rich text ----

std::string Escaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The plain text of a node, as the line writes it.
std::string Plain(const Node& node);
std::string Plain(const Nodes& nodes) {
  std::string out;
  for (const auto& node : nodes) out += Plain(*node);
  return out;
}
std::string Plain(const Node& node) {
  switch (node.kind) {
    case Node::Text:
    case Node::Run:
      return node.text;
    case Node::Group:
      return "(" + Plain(node.parts) + ")";
    case Node::Powered:
    case Node::Scientific:
      return Plain(node.parts);
    case Node::Root:
      return "√" + Plain(*node.parts[0]);
    case Node::CubeRoot:
      return "∛" + Plain(*node.parts[0]);
    case Node::Fraction:
      return Plain(*node.parts[0]) + "/" + Plain(*node.parts[1]);
  }
  return {};
}

bool HoldsFraction(const Node& node) {
  return node.kind == Node::Fraction ||
         std::any_of(node.parts.begin(), node.parts.end(),
                     [](const auto& part) { return HoldsFraction(*part); });
}

// A part that the window draws (app/model/math_object.h), an image in the rich text.
std::string Drawn(MathObject::Kind kind, std::vector<std::string> parts, std::string text) {
  const MathObject object{kind, std::move(parts), std::move(text)};
  return "<img src=\"" + object.Name() + "\" style=\"vertical-align: middle\">";
}

// How many drawn parts may stand one inside another: fractions are stacked, numerator over
// denominator, where `drawn` is above 0, and brackets and roots around one are drawn where it is
// above 1. Inside a stacked fraction it is 0: fractions there are written on one line, with their
// brackets, so that every line of the page is as tall as one stacked fraction. It bounds the
// depth of the drawings too, however deep the brackets of a typed equation.
constexpr int kDrawnDepth = 3;

std::string Html(const Nodes& nodes, int drawn);

std::string HtmlNode(const Node& node, int drawn);

// What stands inside a root or over a fraction's bar: a group needs no brackets there.
std::string HtmlInside(const Node& node, int drawn) {
  return node.kind == Node::Group ? Html(node.parts, drawn) : HtmlNode(node, drawn);
}

std::string HtmlNode(const Node& node, int drawn) {
  switch (node.kind) {
    case Node::Text:
    case Node::Run:
      return Escaped(node.text);
    case Node::Group:
      // Brackets as tall as the stacked fraction inside them.
      if (drawn > 1 && HoldsFraction(node)) {
        return Drawn(MathObject::Kind::Brackets, {Html(node.parts, drawn - 1)}, Plain(node));
      }
      return "(" + Html(node.parts, drawn) + ")";
    case Node::Powered:
    case Node::Scientific:
      return Html(node.parts, drawn);
    case Node::Root:
    case Node::CubeRoot: {
      const Node& radicand = *node.parts[0];
      const bool square = node.kind == Node::Root;
      // A stacked fraction is taller than the overline of text: the window draws the root.
      if (drawn > 1 && HoldsFraction(radicand)) {
        return Drawn(square ? MathObject::Kind::Root : MathObject::Kind::CubeRoot,
                     {HtmlInside(radicand, drawn - 1)}, Plain(node));
      }
      return std::string(square ? "√" : "∛") + "<span style=\"text-decoration: overline\">" +
             HtmlInside(radicand, drawn) + "</span>";
    }
    case Node::Fraction:
      if (drawn > 0) {
        return Drawn(MathObject::Kind::Fraction,
                     {HtmlInside(*node.parts[0], 0), HtmlInside(*node.parts[1], 0)}, Plain(node));
      }
      return HtmlNode(*node.parts[0], 0) + "/" + HtmlNode(*node.parts[1], 0);
  }
  return {};
}

std::string Html(const Nodes& nodes, int drawn) {
  std::string out;
  for (const auto& node : nodes) out += HtmlNode(*node, drawn);
  return out;
}

// The length of the character or image at html[at]: a tag, an entity or a code point.
std::size_t UnitLength(const std::string& html, std::size_t at) {
  const char c = html[at];
  if (c == '<') return html.find('>', at) + 1 - at;
  if (c == '&') return html.find(';', at) + 1 - at;
  return Utf8Length(c);
}

// The rich text of a formula set so that it never breaks: its blanks no-break spaces and a word
// joiner between any two of its characters or images. Where it is wider than the page, Qt breaks
// it anyway, anywhere, rather than letting it run off.
std::string Unbroken(const std::string& html) {
  std::string out;
  bool shown = false;
  for (std::size_t at = 0; at < html.size();) {
    const std::size_t length = UnitLength(html, at);
    const std::string unit = html.substr(at, length);
    at += length;
    const bool tag = unit[0] == '<' && !unit.starts_with("<img");
    if (!tag) {
      if (shown) out += kFormulaJoiner;
      shown = true;
    }
    out += unit == " " ? std::string(kFormulaBlank) : unit;
  }
  return out;
}

// A formula longer than this, in code points, is wider than any page in the window's font: it is
// left to break where Qt finds room, at its blanks and after its drawn parts.
constexpr std::size_t kLongestUnbroken = 160;

// The rich text of a line: it breaks only between the formulas, at the text and punctuation
// between them ("，", "；", "：", words) and after an "=" or "≈" that stands outside any bracket.
// Qt may break a line after any image, so a formula that holds one is drawn whole, as one.
std::string HtmlLine(const Nodes& nodes) {
  std::string out;
  std::string formula;
  std::string plain;
  std::string blanks;
  const auto end_formula = [&] {
    if (CodePoints(plain).size() > kLongestUnbroken) {
      out += formula;
    } else if (formula.find("<img") != std::string::npos) {
      out += Drawn(MathObject::Kind::Formula, {formula}, plain);
    } else {
      out += Unbroken(formula);
    }
    out += blanks;
    formula.clear();
    plain.clear();
    blanks.clear();
  };
  for (const auto& node : nodes) {
    if (node->kind == Node::Text && IsText(node->text)) {
      end_formula();
      out += Escaped(node->text);
    } else if (node->kind == Node::Text && node->text == " ") {
      (formula.empty() ? out : blanks) += " ";
    } else {
      formula += blanks + HtmlNode(*node, kDrawnDepth);
      plain += blanks + Plain(*node);
      blanks.clear();
      if (node->kind == Node::Text && (node->text == "=" || node->text == "≈")) end_formula();
    }
  }
  end_formula();
  return out;
}

// ---- LaTeX ----

std::string LatexRun(const std::string& run) {
  static const std::vector<std::pair<std::string_view, std::string_view>> kWords = {
      {"arccos", "\\arccos "}, {"cos", "\\cos "}, {"Δ", "\\Delta "}, {"θ", "\\theta "},
      {"α", "\\alpha "},       {"π", "\\pi "},    {"ω", "\\omega "}, {"′", "'"}};
  std::string out;
  const std::vector<std::string> points = CodePoints(run);
  for (std::size_t i = 0; i < points.size();) {
    bool word = false;
    for (const auto& [from, to] : kWords) {
      std::string joined;
      std::size_t j = i;
      while (j < points.size() && joined.size() < from.size()) joined += points[j++];
      if (joined == from) {
        out += to;
        i = j;
        word = true;
        break;
      }
    }
    if (word) continue;
    if (IsSuperscript(points[i]) || IsSubscript(points[i])) {
      const bool super = IsSuperscript(points[i]);
      std::string script;
      while (i < points.size() && (super ? IsSuperscript(points[i]) : IsSubscript(points[i]))) {
        script += ScriptCharacter(points[i++]);
      }
      out += (super ? "^{" : "_{") + script + "}";
      continue;
    }
    out += points[i++];
  }
  return out;
}

std::string LatexText(const std::string& c) {
  static const std::vector<std::pair<std::string_view, std::string_view>> kSigns = {
      {"×", "\\times "},  {"±", "\\pm "},        {"∓", "\\mp "},         {"−", "-"},
      {"≈", "\\approx "}, {"≠", "\\neq "},       {"≤", "\\leq "},        {"≥", "\\geq "},
      {"·", "\\cdot "},   {"∴", "\\therefore "}, {"{", "\\{"},           {"}", "\\}"},
      {"∞", "\\infty "},  {"∪", "\\cup "},       {"∅", "\\varnothing "}, {"ℝ", "\\mathbf{R}"},
      {"|", "\\mid "}};
  for (const auto& [from, to] : kSigns) {
    if (c == from) return std::string(to);
  }
  return c;
}

std::string Latex(const Nodes& nodes);

std::string LatexInside(const Node& node);

std::string LatexNode(const Node& node) {
  switch (node.kind) {
    case Node::Text:
      return LatexText(node.text);
    case Node::Run:
      return LatexRun(node.text);
    case Node::Group:
      return "\\left(" + Latex(node.parts) + "\\right)";
    case Node::Powered:
    case Node::Scientific:
      return Latex(node.parts);
    case Node::Root:
      return "\\sqrt{" + LatexInside(*node.parts[0]) + "}";
    case Node::CubeRoot:
      return "\\sqrt[3]{" + LatexInside(*node.parts[0]) + "}";
    case Node::Fraction:
      return "\\frac{" + LatexInside(*node.parts[0]) + "}{" + LatexInside(*node.parts[1]) + "}";
  }
  return {};
}

std::string LatexInside(const Node& node) {
  if (node.kind == Node::Group) return Latex(node.parts);
  return LatexNode(node);
}

std::string Latex(const Nodes& nodes) {
  std::string out;
  for (const auto& node : nodes) out += LatexNode(*node);
  return out;
}

// ---- Spoken ----
// Each spoken word stands between blanks; Tidy() leaves one blank between words and none inside
// brackets or beside full-width punctuation.

// What a screen reader says for a letter or a sign of the table: its word between blanks, or the
// sign itself.
template <std::size_t N>
std::string Said(const std::array<std::pair<std::string_view, std::string_view>, N>& table,
                 const std::string& c) {
  for (const auto& [sign, word] : table) {
    if (c == sign) return " " + std::string(word) + " ";
  }
  return c;
}

// The power written by the superscripts from points[i] on, which it moves past: "的平方", "的立方",
// "的 负6 次方".
std::string SpokenPower(const std::vector<std::string>& points, std::size_t& i) {
  std::string power;
  for (; i < points.size() && IsSuperscript(points[i]); ++i) {
    const char digit = ScriptCharacter(points[i]);
    power += digit == '-' ? std::string(words::kNegativeExponent) : std::string(1, digit);
  }
  if (power == "2") return " " + std::string(words::kSquared) + " ";
  if (power == "3") return " " + std::string(words::kCubed) + " ";
  return " " + words::ToThePower(power) + " ";
}

// A number times the imaginary unit, "2i", "1.5i", or "i" alone.
bool IsImaginary(const std::string& run) {
  if (!run.ends_with('i')) return false;
  return std::all_of(run.begin(), run.end() - 1, [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0 || c == '.';
  });
}

// The length in code points of the function's name that the run spells from points[i] on, or 0.
std::size_t FunctionName(const std::vector<std::string>& points, std::size_t i) {
  for (std::string_view name : kFunctions) {
    std::string spelled;
    for (std::size_t j = i; j < points.size() && spelled.size() < name.size(); ++j) {
      spelled += points[j];
    }
    if (spelled == name) return name.size();
  }
  return 0;
}

// A function's name said as a word, and its power after its argument: "cos³α" is "cos 阿尔法
// 的立方".
std::string SpokenFunction(const std::vector<std::string>& points, std::size_t& i,
                           std::size_t length) {
  std::string name;
  for (const std::size_t end = i + length; i < end; ++i) name += points[i];
  if (i >= points.size() || !IsSuperscript(points[i])) return " " + name + " ";
  const std::string power = SpokenPower(points, i);
  std::string argument;
  if (i < points.size() && !IsSubscript(points[i])) argument = points[i++];
  return " " + name + " " + Said(words::kSpokenLetters, argument) + power;
}

std::string SpokenRun(const std::string& run) {
  if (IsImaginary(run)) {
    return run.substr(0, run.size() - 1) + " " + std::string(words::kImaginaryUnit) + " ";
  }
  std::string out;
  const std::vector<std::string> points = CodePoints(run);
  for (std::size_t i = 0; i < points.size();) {
    if (const std::size_t length = FunctionName(points, i); length > 0) {
      out += SpokenFunction(points, i, length);
    } else if (IsSuperscript(points[i])) {
      out += SpokenPower(points, i);
    } else if (IsSubscript(points[i])) {
      // A subscript is said after its letter: "X₁₂" is "X 12".
      out += " ";
      while (i < points.size() && IsSubscript(points[i])) out += ScriptCharacter(points[i++]);
      out += " ";
    } else {
      out += Said(words::kSpokenLetters, points[i++]);
    }
  }
  return out;
}

// The number of a circled "①" … "⑳", or 0 for any other character.
int CircledNumber(const std::string& c) {
  if (c.size() != 3 || c.compare(0, 2, "\xE2\x91") != 0) return 0;
  const int last = static_cast<unsigned char>(c[2]);
  return last >= 0xA0 && last <= 0xB3 ? last - 0xA0 + 1 : 0;
}

std::string Spoken(const Nodes& nodes);
std::string SpokenNode(const Node& node, bool after_operand);

// A group whose brackets a fraction needs not say: one operand, its sign before it or not, such as
// "(2a)" or "(−3)", but no product m×10ⁿ; "a 分之 b" bounds it.
bool Single(const Node& group) {
  std::vector<const Node*> parts;
  for (const auto& part : group.parts) {
    if (part->kind != Node::Text || part->text != " ") parts.push_back(part.get());
  }
  if (!parts.empty() && parts[0]->kind == Node::Text && parts[0]->text == "−") {
    parts.erase(parts.begin());
  }
  return parts.size() == 1 && parts[0]->kind != Node::Text && parts[0]->kind != Node::Group &&
         parts[0]->kind != Node::Scientific && parts[0]->kind != Node::Fraction;
}

// The numerator or denominator of a fraction: in brackets when it is a fraction or a group of more
// than one operand.
std::string SpokenPart(const Node& part) {
  if (part.kind == Node::Group && Single(part)) return Spoken(part.parts);
  if (part.kind == Node::Fraction) {
    return std::string(words::kOpenBracket) + SpokenNode(part, false) +
           std::string(words::kCloseBracket);
  }
  return SpokenNode(part, false);
}

std::string SpokenText(const std::string& c, bool after_operand) {
  if (c == "−") return " " + std::string(after_operand ? words::kMinus : words::kNegative) + " ";
  if (c == "+" && !after_operand) return " " + std::string(words::kPositive) + " ";
  if (const int number = CircledNumber(c); number > 0) {
    return " " + std::string(words::kEquationBefore) + std::to_string(number) +
           std::string(words::kEquationAfter) + " ";
  }
  return Said(words::kSpokenSigns, c);
}

std::string SpokenNode(const Node& node, bool after_operand) {
  switch (node.kind) {
    case Node::Text:
      return SpokenText(node.text, after_operand);
    case Node::Run:
      return SpokenRun(node.text);
    case Node::Group:
      return " " + std::string(words::kOpenBracket) + Spoken(node.parts) +
             std::string(words::kCloseBracket) + " ";
    case Node::Powered:
    case Node::Scientific:
      return Spoken(node.parts);
    case Node::Root:
      return " " + std::string(words::kSquareRoot) + " " + SpokenNode(*node.parts[0], false);
    case Node::CubeRoot:
      return " " + std::string(words::kCubeRoot) + " " + SpokenNode(*node.parts[0], false);
    case Node::Fraction:
      return " " + words::Over(SpokenPart(*node.parts[0]), SpokenPart(*node.parts[1])) + " ";
  }
  return {};
}

std::string Spoken(const Nodes& nodes) {
  std::string out;
  bool after_operand = false;
  for (const auto& node : nodes) {
    out += SpokenNode(*node, after_operand);
    // A circled number names an equation, which "−" takes away from: "① − ②".
    if (node->kind != Node::Text || CircledNumber(node->text) > 0) {
      after_operand = true;
    } else if (node->text != " ") {
      after_operand = false;
    }
  }
  return out;
}

// The punctuation that no blank stands before, and that none stands after.
bool NoBlankBefore(const std::string& c) {
  return c == "，" || c == "、" || c == "；" || c == "。" || c == "！" || c == "," || c == "）";
}
bool NoBlankAfter(const std::string& c) {
  return c == "，" || c == "、" || c == "；" || c == "。" || c == "！" || c == "（";
}

// One blank between words, none at the ends, inside the brackets or beside full-width punctuation.
std::string Tidy(const std::string& spoken) {
  std::string out;
  std::string last;
  bool blank = false;
  for (const std::string& c : CodePoints(spoken)) {
    if (c == " ") {
      blank = true;
      continue;
    }
    if (blank && !last.empty() && !NoBlankAfter(last) && !NoBlankBefore(c)) out += ' ';
    blank = false;
    out += c;
    last = c;
  }
  return out;
}

std::vector<std::string> Split(const std::string& line, std::string_view mark) {
  std::vector<std::string> pieces;
  std::size_t from = 0;
  for (std::size_t at = line.find(mark); at != std::string::npos; at = line.find(mark, from)) {
    pieces.push_back(line.substr(from, at - from));
    from = at + mark.size();
  }
  pieces.push_back(line.substr(from));
  return pieces;
}

// The rows of a brace are formulas already in math mode: their own $ signs go.
// A line's LaTeX as one formula: its formulas as they are, the text between them (a circled
// number "①") as \text.
std::string AsOneFormula(const std::string& latex) {
  std::string out;
  std::string text;
  bool math = false;
  const auto flush = [&] {
    if (text.find_first_not_of(' ') != std::string::npos) out += "\\text{" + text + "}";
    text.clear();
  };
  for (char c : latex) {
    if (c == '$') {
      if (!math) flush();
      math = !math;
    } else {
      (math ? out : text) += c;
    }
  }
  flush();
  return out;
}

// A plain line as a step: its heading word ("解：", "验算：", "另解（因式分解法）："), and whether
// it is the conclusion.
Step StepOf(const std::string& line, Step::Kind kind) {
  for (std::string_view heading : words::kHeadings) {
    if (line.starts_with(heading)) return {kind, heading, {line.substr(heading.size())}};
  }
  if (kind == Step::Kind::Line && line.starts_with("∴")) kind = Step::Kind::Conclusion;
  return {kind, {}, {line}};
}

// A step's rich text but for the bold of a problem: its heading and a conclusion in bold.
std::string HtmlBody(const Step& step, const std::string& line) {
  std::string body = HtmlLine(Parser(line.substr(step.heading.size())).Sequence(false));
  if (step.kind == Step::Kind::Conclusion) body = "<b>" + body + "</b>";
  if (!step.heading.empty()) body = "<b>" + Escaped(std::string(step.heading)) + "</b>" + body;
  return body;
}

// The renderings of the steps, and their plain lines.
WorkedSteps RenderedSteps(const std::vector<Step>& steps) {
  WorkedSteps page;
  page.html = "<html><body>";
  // No room between the paragraphs: the window sets every line, and every row of a wrapped one, a
  // fixed pitch apart.
  constexpr std::string_view kParagraph = "<p style=\"margin-top: 0; margin-bottom: 0\">";
  for (const Step& step : steps) {
    std::string line = step.Text();
    // The problem first, in bold. The rich text holds no table (a brace): the page is a block a
    // line, which the screen reader's caret moves by. LaTeX sets a system's equations in cases.
    const std::string body = HtmlBody(step, line);
    const bool problem = step.kind == Step::Kind::Problem;
    page.html += std::string(kParagraph) + (problem ? "<b>" + body + "</b>" : body) + "</p>";
    if (problem && step.parts.size() > 1) {
      std::string cases;
      for (std::size_t r = 0; r < step.parts.size(); ++r) {
        cases += (r > 0 ? " \\\\ " : "") + AsOneFormula(LatexOf(step.parts[r]));
      }
      page.latex +=
          LatexOf(std::string(step.heading)) + "$\\begin{cases}" + cases + "\\end{cases}$\\par\n";
    } else {
      page.latex += LatexOf(line) + "\\par\n";
    }
    page.spoken.push_back(SpokenOf(line));
    page.lines.push_back(std::move(line));
  }
  page.html += "</body></html>";
  return page;
}

}  // namespace

std::string Step::Text() const {
  std::string text(heading);
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (i > 0) text += words::kComma;
    text += parts[i];
  }
  return text;
}

std::string HtmlOf(const std::string& line) {
  return HtmlBody(StepOf(line, Step::Kind::Line), line);
}

std::string LatexOf(const std::string& line) {
  // Formulas in math mode, Chinese text and full-width punctuation outside it.
  const Nodes nodes = Parser(line).Sequence(false);
  std::string out;
  std::string math;
  const auto flush = [&] {
    std::size_t first = math.find_first_not_of(' ');
    if (first != std::string::npos) {
      const std::size_t last = math.find_last_not_of(' ');
      out += "$" + math.substr(first, last - first + 1) + "$";
    }
    math.clear();
  };
  for (const auto& node : nodes) {
    if (node->kind == Node::Text && IsText(node->text)) {
      flush();
      out += node->text;
    } else {
      math += LatexNode(*node);
    }
  }
  flush();
  return out;
}

std::string SpokenOf(const std::string& line) {
  return Tidy(Spoken(Parser(line).Sequence(false)));
}

WorkedSteps Page::Rendered() const {
  return RenderedSteps(steps_);
}

WorkedSteps Rendered(std::vector<std::string> lines, bool system) {
  std::vector<Step> steps;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    steps.push_back(StepOf(lines[i], i == 0 ? Step::Kind::Problem : Step::Kind::Line));
  }
  // A system's equations, one part each, after what names them ("解方程组：").
  if (system && !steps.empty() && steps[0].heading.empty()) {
    const std::string_view first = lines[0];
    const std::size_t named = first.find(words::kColon);
    const std::size_t from = named == std::string_view::npos ? 0 : named + words::kColon.size();
    steps[0].heading = first.substr(0, from);
    steps[0].parts = Split(std::string(first.substr(from)), words::kComma);
  }
  return RenderedSteps(steps);
}

}  // namespace tamrix::steps
