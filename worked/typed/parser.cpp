/*
 * Reads typed text into equations and inequalities by recursive descent. ParseInput decodes the
 * UTF-8 into code points, and Parser goes from Read through Chain, Sum, Product, Signed and Power
 * to Primary, which returns to Sum inside brackets. The methods share pos_, the place reached, and
 * depth_, the nesting, and spans in the tree count code points from 0. A fault is thrown as
 * ParseFault from wherever it is found and caught in ParseInput. After the reading, the depth of
 * the trees is checked and the letters are collected, sorted and merged.
 */
#include "worked/typed/parser.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>
#include <utility>

#include "worked/typed/evaluate.h"
#include "worked/typed/typed_words.h"

namespace tamrix::typed {
namespace {

using Op = Expr::Op;

// A fault found while reading, thrown to the top of the descent.
struct ParseFault {
  Fault fault;
};

[[noreturn]] void Throw(std::size_t position, std::size_t length, std::string message) {
  throw ParseFault{Fault{position, length, std::move(message)}};
}

std::string Ordinal(std::size_t position) {
  return std::to_string(position + 1);
}

bool IsBlank(char32_t c) {
  return c == U' ' || c == U'\t' || c == U'\n' || c == U'\r' || c == U'\u3000' || c == U'\u00A0';
}
int DigitOf(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'\uFF10' && c <= U'\uFF19') return static_cast<int>(c - U'\uFF10');
  return -1;
}
// TypedDecimals tests for the same three characters, so a point added here has to be added there
// for the steps to write decimals.
bool IsPoint(char32_t c) {
  return c == U'.' || c == U'\u3002' || c == U'\uFF0E';
}
bool IsPlus(char32_t c) {
  return c == U'+' || c == U'\uFF0B';
}
bool IsMinus(char32_t c) {
  return c == U'-' || c == U'\u2212' || c == U'\uFF0D';
}
bool IsTimes(char32_t c) {
  return c == U'\u00D7' || c == U'\u00B7' || c == U'\u22C5' || c == U'*' || c == U'\uFF0A';
}
bool IsDivide(char32_t c) {
  return c == U'/' || c == U'\u00F7' || c == U'\uFF0F';
}
bool IsCaret(char32_t c) {
  return c == U'^' || c == U'\uFF3E';
}
// A Latin letter in ASCII, its full-width form ("ｘ") read as ASCII; 0 for any other character.
char32_t AsciiLetter(char32_t c) {
  if (c >= U'\uFF21' && c <= U'\uFF3A') return U'A' + (c - U'\uFF21');
  if (c >= U'\uFF41' && c <= U'\uFF5A') return U'a' + (c - U'\uFF41');
  return c < 128 && std::isalpha(static_cast<int>(c)) != 0 ? c : 0;
}
bool IsLetter(char32_t c) {
  return AsciiLetter(c) != 0;
}
bool IsSeparator(char32_t c) {
  return c == U',' || c == U'\uFF0C' || c == U';' || c == U'\uFF1B' || c == U'\u3001' ||
         c == U'\n' || c == U'\r';
}
// The relation a sign begins, with "=" after "<" or ">" making "≤" or "≥"; nothing for another
// character.
std::optional<Relation> RelationOf(char32_t c) {
  switch (c) {
    case U'=':
    case U'\uFF1D':
      return Relation::Equal;
    case U'<':
    case U'\uFF1C':
      return Relation::Less;
    case U'>':
    case U'\uFF1E':
      return Relation::Greater;
    case U'\u2264':
    case U'\u2266':
    case U'\u2A7D':
      return Relation::LessEqual;
    case U'\u2265':
    case U'\u2267':
    case U'\u2A7E':
      return Relation::GreaterEqual;
    default:
      return std::nullopt;
  }
}
bool IsRelation(char32_t c) {
  return RelationOf(c).has_value();
}
// Equal counts as not ascending, so a caller has to deal with it before comparing directions.
bool Ascending(Relation r) {
  return r == Relation::Less || r == Relation::LessEqual;
}
// Root signs and bars are recognised so that Stray can call them unsupported instead of
// unreadable.
bool IsUnsupportedSign(char32_t c) {
  return c == U'\u221A' || c == U'\u221B' || c == U'\u221C' || c == U'|' || c == U'\uFF5C';
}
int SuperscriptDigit(char32_t c) {
  // The digits 1, 2 and 3 have code points away from the rest, hence their own cases; 4 to 9
  // follow from U+2070 by their distance.
  switch (c) {
    case U'\u2070':
      return 0;
    case U'\u00B9':
      return 1;
    case U'\u00B2':
      return 2;
    case U'\u00B3':
      return 3;
    default:
      return c >= U'\u2074' && c <= U'\u2079' ? static_cast<int>(c - U'\u2070') : -1;
  }
}

// The brackets, each opener beside its closer.
constexpr std::array<std::pair<char32_t, char32_t>, 7> kBrackets = {{{U'(', U')'},
                                                                     {U'\uFF08', U'\uFF09'},
                                                                     {U'[', U']'},
                                                                     {U'\u3010', U'\u3011'},
                                                                     {U'\uFF3B', U'\uFF3D'},
                                                                     {U'{', U'}'},
                                                                     {U'\uFF5B', U'\uFF5D'}}};
// Round, square and curly: the kind a closer must match.
int BracketKind(std::size_t index) {
  // The bounds follow the order of kBrackets: indexes 0 and 1 are round, 2 to 4 square, 5 and 6
  // curly, so a pair added to the table can shift them. As kinds are compared, "(" may be closed
  // by the full-width ")".
  return index < 2 ? 0 : index < 5 ? 1 : 2;
}
std::optional<std::size_t> OpenerIndex(char32_t c) {
  for (std::size_t i = 0; i < kBrackets.size(); ++i) {
    if (kBrackets[i].first == c) return i;
  }
  return std::nullopt;
}
std::optional<std::size_t> CloserIndex(char32_t c) {
  for (std::size_t i = 0; i < kBrackets.size(); ++i) {
    if (kBrackets[i].second == c) return i;
  }
  return std::nullopt;
}

// The names of functions, whose equations are not solved here.
constexpr std::array<std::u32string_view, 15> kFunctions = {
    U"arcsin", U"arccos", U"arctan", U"sqrt", U"sin", U"cos", U"tan", U"cot",
    U"sec",    U"csc",    U"log",    U"lg",   U"ln",  U"abs", U"exp"};

// args must not be empty. The span runs from the first operand to the last, and callers widen it
// afterwards to take in a sign or an exponent.
Expr Node(Op op, std::vector<Expr> args) {
  Expr e;
  e.op = op;
  e.begin = args.front().begin;
  e.end = args.back().end;
  e.args = std::move(args);
  return e;
}
// The operands moved in, never copied: a chain of quotients copied at every link would take time
// growing with the square of its length.
Expr Node(Op op, Expr operand) {
  std::vector<Expr> args;
  args.push_back(std::move(operand));
  return Node(op, std::move(args));
}
Expr Node(Op op, Expr first, Expr second) {
  std::vector<Expr> args;
  args.reserve(2);
  args.push_back(std::move(first));
  args.push_back(std::move(second));
  return Node(op, std::move(args));
}

// Holds the text and the reading state for one call of Read. The looser levels of the grammar call
// the tighter ones, and Power skips the blanks after an operand, so the levels above can test the
// character at pos_ directly.
class Parser {
 public:
  explicit Parser(std::u32string text) : text_(std::move(text)) {}

  // The relations typed, each chain "a < b ≤ c" as its links, empty parts between separators
  // passed over.
  std::vector<Equation> Read() {
    std::vector<Equation> parts;
    for (;;) {
      Skip();
      if (AtEnd()) break;
      if (IsSeparator(Peek())) {
        ++pos_;
        continue;
      }
      TooMany(parts.size());
      Chain(parts);
      if (!AtEnd() && !IsSeparator(Peek())) Stray();
    }
    // Reached when the text holds nothing but blanks and separators; the fault covers the whole
    // text.
    if (parts.empty()) Throw(0, text_.size(), std::string(words::kEmpty));
    return parts;
  }

 private:
  // sum (relation sum)*: one Equation a relation, the sides between two relations read once and
  // copied into both.
  void Chain(std::vector<Equation>& parts) {
    std::vector<Expr> sides;
    sides.push_back(Sum());
    std::vector<Equation> links;
    while (!AtEnd() && IsRelation(Peek())) {
      Equation link;
      link.relation = *RelationOf(Peek());
      link.relation_at = pos_;
      ++pos_;
      // "<=" and ">=" become one relation only when the "=" follows at once. In "< =" the blank is
      // skipped later, and the "=" is then met where an operand should begin.
      if (link.relation != Relation::Equal && !AtEnd() && RelationOf(Peek()) == Relation::Equal) {
        link.relation = Ascending(link.relation) ? Relation::LessEqual : Relation::GreaterEqual;
        ++pos_;
      }
      link.relation_length = pos_ - link.relation_at;
      if (!links.empty()) TooMany(parts.size() + links.size());
      // Comparing with the first link is enough, as the links between have already passed the same
      // test.
      if (!links.empty()) CheckLink(links.front(), link);
      Skip();
      if (AtEnd() || IsSeparator(Peek())) NothingAfter(link.relation_at);
      sides.push_back(Sum());
      links.push_back(std::move(link));
    }
    if (links.empty()) {
      Equation equation;
      equation.left = std::move(sides.front());
      equation.had_equals = false;
      equation.right.begin = equation.right.end = equation.left.end;
      links.push_back(std::move(equation));
    } else {
      for (std::size_t i = 0; i < links.size(); ++i) {
        // In a < b ≤ c the middle side serves twice: it is copied as the right of the first link
        // and then moved out as the left of the second. Moving it the first time would leave the
        // second link with a moved-from side.
        links[i].left = i + 1 < links.size() ? sides[i] : std::move(sides[i]);
        links[i].right = i + 2 < sides.size() ? sides[i + 1] : std::move(sides[i + 1]);
      }
    }
    for (Equation& link : links) parts.push_back(std::move(link));
  }

  // Where a relation beyond the most read at once begins: a fault from there to the end.
  void TooMany(std::size_t read) const {
    if (read >= kMaxParts) {
      Throw(pos_, text_.size() - pos_,
            words::Fill(words::kTooManyParts, {std::to_string(kMaxParts)}));
    }
  }

  // A second relation in a chain: inequalities of one direction only; "=" once.
  void CheckLink(const Equation& first, const Equation& next) const {
    const std::size_t at = next.relation_at;
    // Tested first because two equal signs would satisfy the next condition as well and get its
    // message.
    if (first.relation == Relation::Equal && next.relation == Relation::Equal) {
      Throw(at, next.relation_length, std::string(words::kTwoEquals));
    }
    if (first.relation == Relation::Equal || next.relation == Relation::Equal) {
      Throw(at, next.relation_length, words::Fill(words::kEqualInChain, {Ordinal(at), Glyph(at)}));
    }
    if (Ascending(first.relation) != Ascending(next.relation)) {
      Throw(at, next.relation_length, words::Fill(words::kChainDirections, {Ordinal(at)}));
    }
  }

  bool AtEnd() const { return pos_ >= text_.size(); }
  char32_t Peek() const { return text_[pos_]; }
  // Blanks; a new line is one too inside brackets, and between parts a separator.
  void Skip() {
    while (!AtEnd() && IsBlank(Peek()) && (depth_ > 0 || (Peek() != U'\n' && Peek() != U'\r'))) {
      ++pos_;
    }
  }
  std::string Glyph(std::size_t at) const { return Utf8(text_[at]); }
  // Whether an operand can begin here: not at the end, before a relation, a separator or a closing
  // bracket.
  bool OperandFollows() const {
    // An operator still passes here: in "x + × 2" the plus is accepted, and Primary reports the
    // "×" as having nothing before it.
    return !AtEnd() && !IsRelation(Peek()) && !CloserIndex(Peek()) && !IsSeparator(Peek());
  }
  [[noreturn]] void NothingAfter(std::size_t at) const {
    Throw(at, 1, words::Fill(words::kNothingAfter, {Ordinal(at), Glyph(at)}));
  }

  // What stands where an operand or an operator should: the fault it makes.
  [[noreturn]] void Stray() const {
    const char32_t c = Peek();
    const std::string at = Ordinal(pos_);
    if (const auto closer = CloserIndex(c)) {
      Throw(pos_, 1,
            words::Fill(words::kUnmatched, {at, Glyph(pos_), Utf8(kBrackets[*closer].first)}));
    }
    if (IsRelation(c) || IsTimes(c) || IsDivide(c) || IsCaret(c) || SuperscriptDigit(c) >= 0) {
      Throw(pos_, 1, words::Fill(words::kNothingBefore, {at, Glyph(pos_)}));
    }
    if (IsSeparator(c)) Throw(pos_, 1, words::Fill(words::kNothingBefore, {at, Glyph(pos_)}));
    if (IsUnsupportedSign(c)) Throw(pos_, 1, std::string(words::kUnsupported));
    // A number here comes right after a finished operand, as in "x2" or "(x)3", since Primary
    // would have read it at the start of one.
    if (DigitOf(c) >= 0 || IsPoint(c)) {
      Throw(pos_, 1, words::Fill(words::kMissingOperator, {at, Glyph(pos_)}));
    }
    Throw(pos_, 1, words::Fill(words::kUnreadable, {at, Glyph(pos_)}));
  }

  Expr Sum() {
    std::vector<Expr> terms;
    terms.push_back(Product());
    std::vector<bool> subtracted{false};
    while (!AtEnd() && (IsPlus(Peek()) || IsMinus(Peek()))) {
      const std::size_t at = pos_;
      subtracted.push_back(IsMinus(Peek()));
      ++pos_;
      Skip();
      if (!OperandFollows()) NothingAfter(at);
      terms.push_back(Product());
      if (subtracted.back()) {
        // The term after a minus is stored negated, its span starting at the sign, so a − b + c
        // becomes one flat sum of a, −b and c.
        Expr negated = Node(Op::Negate, std::move(terms.back()));
        negated.begin = at;
        terms.back() = std::move(negated);
      }
    }
    if (terms.size() == 1) return std::move(terms.front());
    // A lone difference is unwrapped again from its negation into a Subtract of the two operands.
    if (terms.size() == 2 && subtracted[1]) {
      Expr second = std::move(terms[1].args.front());
      return Node(Op::Subtract, std::move(terms[0]), std::move(second));
    }
    return Node(Op::Add, std::move(terms));
  }

  Expr Product() {
    std::vector<Expr> factors;
    factors.push_back(Signed());
    for (;;) {
      if (AtEnd()) break;
      const char32_t c = Peek();
      if (IsTimes(c) || IsDivide(c)) {
        const std::size_t at = pos_;
        ++pos_;
        Skip();
        if (!OperandFollows()) NothingAfter(at);
        Expr operand = Signed();
        if (IsTimes(c)) {
          factors.push_back(std::move(operand));
        } else {
          // All the factors read so far become the dividend, so 2x/3 is (2x)/3 and a/b/c is
          // (a/b)/c. A factor that follows multiplies the quotient: 1/2x is read as (1/2)x.
          Expr dividend = factors.size() == 1 ? std::move(factors.front())
                                              : Node(Op::Multiply, std::move(factors));
          factors.clear();
          factors.push_back(Node(Op::Divide, std::move(dividend), std::move(operand)));
        }
      } else if (IsLetter(c) || OpenerIndex(c)) {
        // A letter or an opening bracket multiplies without a sign, as in 2x or 3(x + 1). A digit
        // does not, and ends the product.
        factors.push_back(Signed());
      } else {
        break;
      }
    }
    return factors.size() == 1 ? std::move(factors.front())
                               : Node(Op::Multiply, std::move(factors));
  }

  Expr Signed() {
    const std::size_t first = pos_;
    bool negative = false;
    while (!AtEnd() && (IsPlus(Peek()) || IsMinus(Peek()))) {
      const std::size_t at = pos_;
      negative = negative != IsMinus(Peek());
      ++pos_;
      Skip();
      if (!OperandFollows()) NothingAfter(at);
    }
    // The power is read before the sign is applied: −x² is −(x²). In −2x the sign belongs to the
    // 2, the first factor.
    Expr operand = Power();
    if (!negative) return operand;
    Expr negated = Node(Op::Negate, std::move(operand));
    negated.begin = first;
    return negated;
  }

  Expr Power() {
    Expr base = Primary();
    for (;;) {
      Skip();
      if (AtEnd()) break;
      unsigned exponent = 0;
      std::size_t end = 0;
      if (IsCaret(Peek())) {
        exponent = Exponent(end);
      } else if (SuperscriptDigit(Peek()) >= 0 || Peek() == U'\u207B') {
        // A superscript minus also leads here, so that it is reported as a bad exponent rather
        // than as an unreadable character.
        exponent = Superscripts();
        end = pos_;
      } else {
        break;
      }
      Expr power = Node(Op::Power, std::move(base));
      power.exponent = exponent;
      power.end = end;
      base = std::move(power);
    }
    return base;
  }

  unsigned Superscripts() {
    const std::size_t at = pos_;
    unsigned long value = 0;
    for (; !AtEnd() && (SuperscriptDigit(Peek()) >= 0 || Peek() == U'\u207B'); ++pos_) {
      const int digit = SuperscriptDigit(Peek());
      if (digit < 0) Throw(pos_, 1, words::Fill(words::kBadExponent, {Ordinal(pos_)}));
      // The cap keeps a long run of digits from overflowing while the loop still reads to its end.
      // It has to stay above kMaxExponent for the test below to refuse such a run.
      value = std::min<unsigned long>(value * 10 + static_cast<unsigned long>(digit), 1000);
    }
    if (value > kMaxExponent) Throw(at, pos_ - at, words::Fill(words::kBadExponent, {Ordinal(at)}));
    return static_cast<unsigned>(value);
  }

  // The exponent after "^", and where it ends.
  unsigned Exponent(std::size_t& end) {
    const std::size_t caret = pos_;
    ++pos_;
    Skip();
    if (!OperandFollows()) NothingAfter(caret);
    const std::size_t at = pos_;
    // x^2^2^2 recurses through Signed without a bracket, so exponents count toward the nesting
    // limit as well. Reading one this way groups from the right: x^2^3 has the exponent 2^3 = 8.
    Nest(at);
    const Expr exponent = Signed();
    --depth_;
    end = exponent.end;
    const std::size_t length = exponent.end - exponent.begin;
    if (HasUnknown(exponent)) {
      Throw(at, length, words::Fill(words::kUnknownInExponent, {Ordinal(at)}));
    }
    const mpq_class value = Constant(exponent);
    // The exponent is judged by its value, so (4/2) counts as 2, while (1/2) and (−1) are refused.
    if (value.get_den() != 1 || value < 0 || value > kMaxExponent) {
      Throw(at, length, words::Fill(words::kBadExponent, {Ordinal(at)}));
    }
    return static_cast<unsigned>(value.get_num().get_ui());
  }

  void Nest(std::size_t at) {
    if (++depth_ > kMaxNesting) Throw(at, 1, words::Fill(words::kTooDeep, {Ordinal(at)}));
  }

  Expr Primary() {
    if (AtEnd()) Stray();
    const char32_t c = Peek();
    if (DigitOf(c) >= 0 || IsPoint(c)) return Number();
    if (IsLetter(c)) return Letter();
    if (const auto opener = OpenerIndex(c)) return Bracketed(*opener);
    Stray();
  }

  Expr Number() {
    Expr e;
    e.begin = pos_;
    std::string digits;
    for (; !AtEnd() && DigitOf(Peek()) >= 0; ++pos_)
      digits += static_cast<char>('0' + DigitOf(Peek()));
    std::size_t places = 0;
    if (!AtEnd() && IsPoint(Peek())) {
      const std::size_t point = pos_++;
      for (; !AtEnd() && DigitOf(Peek()) >= 0; ++pos_, ++places) {
        digits += static_cast<char>('0' + DigitOf(Peek()));
      }
      // "5." is refused but ".5" is read, as digits are required only after the point.
      if (places == 0) Throw(point, 1, words::Fill(words::kPointWithoutDigits, {Ordinal(point)}));
    }
    e.end = pos_;
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, places);
    // "0.25" gives the digits 025 and two places, so 25/100, reduced to 1/4. The base 10 is stated
    // because GMP would otherwise take a leading 0 as octal.
    e.value = mpq_class(mpz_class(digits, 10), power);
    // GMP's rational arithmetic and comparisons expect lowest terms, which building from two
    // integers does not ensure.
    e.value.canonicalize();
    return e;
  }

  Expr Letter() {
    // Tested at each letter, in either case and in full width too, so "2Sin" is refused at the S
    // instead of being read as a product of S, i and n.
    for (const std::u32string_view name : kFunctions) {
      if (text_.size() - pos_ >= name.size()) {
        std::u32string lower = text_.substr(pos_, name.size());
        for (char32_t& ch : lower) {
          if (IsLetter(ch))
            ch = static_cast<char32_t>(std::tolower(static_cast<int>(AsciiLetter(ch))));
        }
        if (lower == name) Throw(pos_, name.size(), std::string(words::kUnsupported));
      }
    }
    Expr e;
    e.op = Op::Unknown;
    // Case is kept, so x and X are two unknowns.
    e.letter = static_cast<char>(AsciiLetter(Peek()));
    e.begin = pos_++;
    e.end = pos_;
    return e;
  }

  Expr Bracketed(std::size_t opener) {
    const std::size_t at = pos_;
    Nest(at);
    ++pos_;
    Skip();
    // Points at the opener, not at where the reading stopped, and names the closer it lacks.
    const auto unclosed = [&] {
      Throw(
          at, 1,
          words::Fill(words::kUnmatched, {Ordinal(at), Glyph(at), Utf8(kBrackets[opener].second)}));
    };
    if (AtEnd()) unclosed();
    if (const auto closer = CloserIndex(Peek());
        closer && BracketKind(*closer) == BracketKind(opener)) {
      Throw(at, pos_ + 1 - at, words::Fill(words::kEmptyBrackets, {Ordinal(at)}));
    }
    Expr inner = Sum();
    if (AtEnd() || !CloserIndex(Peek())) unclosed();
    if (BracketKind(*CloserIndex(Peek())) != BracketKind(opener)) Stray();
    --depth_;
    // The inner node is reused with its span widened to the brackets; no node of its own stands
    // for them.
    inner.bracketed = true;
    inner.begin = at;
    inner.end = ++pos_;
    return inner;
  }

  // The value of an exponent, a tree without the unknown.
  static mpq_class Constant(const Expr& e) {
    // Exceptions of the evaluation are rethrown as parse faults, the kind ParseInput catches, so a
    // zero divisor as in x^(1/0) becomes an ordinary fault.
    try {
      return RationalValue(e);
    } catch (const ZeroDivisor& zero) {
      Throw(zero.divisor->begin, zero.divisor->end - zero.divisor->begin,
            std::string(words::kZeroDenominator));
    } catch (const TooLarge& large) {
      Throw(large.at->begin, large.at->end - large.at->begin,
            words::Fill(words::kNumberTooLarge, {Ordinal(large.at->begin)}));
    }
  }

  std::u32string text_;
  std::size_t pos_ = 0;
  // Brackets open plus exponents being read; above 0, Skip takes a new line for a blank.
  std::size_t depth_ = 0;
};

// The deepest node, found without recursion: a chain of quotients may be thousands of nodes deep.
void CheckDepth(const Expr& root) {
  // Product builds a/b/c/… in a loop that adds a tree level for each quotient without raising
  // depth_, so kMaxNesting does not bound the depth of the tree. The limit here bounds later walks
  // that recurse over args, such as TypedDecimals.
  std::vector<std::pair<const Expr*, std::size_t>> pending{{&root, 1}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    if (depth > kMaxTreeDepth) {
      Throw(node->begin, node->end - node->begin,
            words::Fill(words::kTooDeep, {Ordinal(node->begin)}));
    }
    for (const Expr& arg : node->args) pending.emplace_back(&arg, depth + 1);
  }
}

// The letters of a tree, each once, in the order they first appear.
void CollectLetters(const Expr& root, std::vector<Letter>& letters) {
  // The stack takes the last operand first, so a letter may be met before its earlier occurrence;
  // first is therefore lowered to the smallest position, and the order is left to SortByFirst.
  std::vector<const Expr*> pending{&root};
  while (!pending.empty()) {
    const Expr* node = pending.back();
    pending.pop_back();
    if (node->op == Op::Unknown) {
      const auto same = std::find_if(letters.begin(), letters.end(),
                                     [&](const Letter& l) { return l.letter == node->letter; });
      if (same == letters.end()) {
        letters.push_back({node->letter, node->begin});
      } else {
        same->first = std::min(same->first, node->begin);
      }
    }
    for (const Expr& arg : node->args) pending.push_back(&arg);
  }
}

void SortByFirst(std::vector<Letter>& letters) {
  std::sort(letters.begin(), letters.end(),
            [](const Letter& a, const Letter& b) { return a.first < b.first; });
}

// The textbook's order of unknowns: x, y, z, w (in either case) before any other letter, the
// others alphabetically.
int Rank(char letter) {
  constexpr std::string_view kFirst = "xyzw";
  // x, y, z and w get 0 to 3, and the others start with a at 4 and b at 5. X ranks the same as x.
  const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  const std::size_t at = kFirst.find(lower);
  return at != std::string_view::npos ? static_cast<int>(at) : 4 + (lower - 'a');
}

}  // namespace

std::u32string CodePoints(std::string_view text) {
  std::u32string points;
  points.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The leading bits tell the length: 110 two bytes, 1110 three, 11110 four; a stray
    // continuation byte gives 0. For E2 89 A4 the length is 3, the first byte leaves 2 after
    // masking, and the other two bring it to U+2264, "≤".
    const std::size_t length = byte < 0x80         ? 1
                               : (byte >> 5) == 6  ? 2
                               : (byte >> 4) == 14 ? 3
                               : (byte >> 3) == 30 ? 4
                                                   : 0;
    char32_t c = length == 1 ? byte : length == 0 ? 0 : byte & (0x7F >> length);
    bool valid = length != 0 && i + length <= text.size();
    for (std::size_t k = 1; valid && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      valid = (next >> 6) == 2;
      c = (c << 6) | (next & 0x3F);
    }
    // A broken sequence, a surrogate or a value past U+10FFFF puts one U+FFFD for the byte at i,
    // and the reading resumes at the next byte, so a valid character right after a bad byte is not
    // lost.
    if (!valid || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
      points.push_back(U'\uFFFD');
      ++i;
    } else {
      points.push_back(c);
      i += length;
    }
  }
  return points;
}

std::string Utf8(char32_t c) {
  std::string out;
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
  return out;
}

std::variant<TypedInput, Fault> ParseInput(std::string_view text) {
  std::u32string points = CodePoints(text);
  if (points.size() > kMaxTextLength) {
    return Fault{kMaxTextLength, points.size() - kMaxTextLength, std::string(words::kTooLong)};
  }
  TypedInput input;
  try {
    input.parts = Parser(points).Read();
    for (const Equation& part : input.parts) {
      CheckDepth(part.left);
      CheckDepth(part.right);
    }
  } catch (const ParseFault& fault) {
    return fault.fault;
  }
  for (Equation& part : input.parts) {
    CollectLetters(part.left, part.unknowns);
    CollectLetters(part.right, part.unknowns);
    SortByFirst(part.unknowns);
    // The first letter typed, which need not be the first in the textbook's order; without letters
    // the string is left as it was.
    if (!part.unknowns.empty()) part.unknown = std::string(1, part.unknowns.front().letter);
    for (const Letter& letter : part.unknowns) {
      const auto same = std::find_if(input.unknowns.begin(), input.unknowns.end(),
                                     [&](const Letter& l) { return l.letter == letter.letter; });
      if (same == input.unknowns.end()) input.unknowns.push_back(letter);
    }
    // Spans count from the start of the whole input, so a part needs all of the text and not just
    // its own stretch.
    part.text = points;
  }
  // The stable sort leaves letters of equal rank, such as x and X, in the order they were merged.
  std::stable_sort(
      input.unknowns.begin(), input.unknowns.end(),
      [](const Letter& a, const Letter& b) { return Rank(a.letter) < Rank(b.letter); });
  return input;
}

std::variant<Equation, Fault> Parse(std::string_view text) {
  auto parsed = ParseInput(text);
  if (Fault* fault = std::get_if<Fault>(&parsed)) return *fault;
  auto& input = std::get<TypedInput>(parsed);
  // A chain such as 1 < x < 3 is refused here too, since its two links are two parts.
  if (input.parts.size() > 1) {
    const Equation& second = input.parts[1];
    const std::size_t at = second.left.begin;
    return Fault{at, second.right.end - at, std::string(words::kOneEquation)};
  }
  return std::move(input.parts.front());
}

}  // namespace tamrix::typed
