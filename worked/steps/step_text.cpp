/*
 * Turns exact rationals and reals into the text of the worked steps, and assembles those texts
 * into sums, substituted left sides and chains of equalities. A number travels as a Num, its text
 * paired with whether that text is the whole value. Typed, Value and Written choose among decimal,
 * fraction and scientific notation, while Approximately handles reals. Sum, Joined and LeftSide
 * build expressions from the results, and Chain uses the flags to pick "=" or "≈". The functions
 * share no mutable state, but they depend on the same minus sign and on spaces around binary
 * signs.
 */
#include "worked/steps/step_text.h"

#include <array>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "numtext/enclosure.h"
#include "numtext/number_text.h"
#include "numtext/scripts.h"
#include "worked/steps/step_words.h"

namespace tamrix::steps {
namespace {

constexpr std::size_t kLongestNumber = 40;
constexpr std::string_view kMinus = "−";

// Whether |value| lies in [1E-4, 1E15), where numbers are written out in full.
bool Ordinary(const mpq_class& value) {
  // Zero falls outside this range, so callers deal with it before asking or exclude it in their
  // condition.
  const mpq_class magnitude = abs(value);
  return magnitude >= mpq_class(1, 10000) && magnitude < mpq_class(1000000000000000);
}

// m×10ⁿ with 15 significant digits, exact when they are the whole value.
Num Scientific(const ExactReal& value, const mpq_class* exact) {
  const Decimal rounded = value.RoundSignificant(kShownDigits);
  std::string digits = rounded.digits.get_str();
  // Taken before the trailing zeros are stripped, as it depends on the full digit count. Digits
  // 150 with exponent 4 give 4 + 3 − 1 = 6, and the text becomes 1.5×10⁶.
  long exponent = rounded.exponent + static_cast<long>(digits.size()) - 1;
  while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
  std::string mantissa = digits.substr(0, 1);
  if (digits.size() > 1) mantissa += "." + digits.substr(1);
  std::string text = (rounded.negative ? std::string(kMinus) : "") + mantissa;
  if (exponent != 0) text += "×10" + Superscript(exponent);
  // Exact when ±digits·10^e equals the value, compared across: ±digits·10^e·den = num.
  bool is_exact = false;
  // Without a rational to compare against, the result stays marked as inexact.
  if (exact != nullptr) {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(rounded.exponent)));
    mpz_class left = rounded.negative ? mpz_class(-rounded.digits) : rounded.digits;
    mpz_class right = exact->get_num();
    // The power of ten goes to whichever side keeps both integers. For 1/20000, digits 5 with
    // exponent −5 compare 5·20000 with 1·10⁵, which are equal.
    if (rounded.exponent >= 0) {
      left *= power;
    } else {
      right *= power;
    }
    is_exact = left * exact->get_den() == right;
  }
  return {std::move(text), is_exact};
}

// The exact decimal of a rational whose denominator divides a power of ten.
std::optional<std::string> TerminatingDecimal(const mpq_class& value) {
  mpz_class den = value.get_den();
  // Dividing out every 2 and 5 leaves 1 exactly when the decimal ends. The larger of the two
  // counts is the number of places needed.
  unsigned long twos = mpz_remove(den.get_mpz_t(), den.get_mpz_t(), mpz_class(2).get_mpz_t());
  unsigned long fives = mpz_remove(den.get_mpz_t(), den.get_mpz_t(), mpz_class(5).get_mpz_t());
  if (den != 1) return std::nullopt;
  const unsigned long places = std::max(twos, fives);
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, places);
  // The scale is a multiple of the denominator, so this division has no remainder. For −3/8 there
  // are three places: 3·(1000/8) = 375, which becomes −0.375.
  const mpz_class scaled = abs(value.get_num()) * (scale / value.get_den());
  std::string digits = scaled.get_str();
  if (places > 0) {
    // Pads so that at least one digit stands before the point: with three places, 5 becomes 0005
    // and then 0.005.
    if (digits.size() <= places) digits.insert(0, places - digits.size() + 1, '0');
    digits.insert(digits.size() - places, ".");
  }
  return (sgn(value) < 0 ? std::string(kMinus) : "") + digits;
}

// Whether a text holds " + " or " − " outside brackets.
bool SumOutsideBrackets(std::string_view text) {
  int depth = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '(') ++depth;
    if (text[i] == ')') --depth;
    // The spaces tell a sum from a leading sign, so "−5" alone does not count.
    if (depth == 0 && (text.substr(i).starts_with(" + ") || text.substr(i).starts_with(" − "))) {
      return true;
    }
  }
  return false;
}

// Whether a text is a plain unsigned number or name, which goes into a formula without brackets.
bool Plain(std::string_view text) {
  // Only the typographic minus is looked for, so text with ASCII hyphens must go through
  // WithMinusSigns first.
  for (std::string_view mark : {"−", "/", " ", "i", "×", "+"}) {
    if (text.find(mark) != std::string_view::npos) return false;
  }
  return true;
}

// Whether a rational's terms are short enough for its text to be written out in full.
bool FewDigits(const mpq_class& value) {
  // In base 10 mpz_sizeinbase can report one digit too many for each term, hence the slack of 2.
  // This is a cheap filter before any long text is built; callers measure the real text
  // afterwards.
  return mpz_sizeinbase(value.get_num_mpz_t(), 10) + mpz_sizeinbase(value.get_den_mpz_t(), 10) <=
         kLongestNumber + 2;
}

// The text of a rational in lowest terms, "−5/2", when it takes at most 40 characters.
std::optional<std::string> Fraction(const mpq_class& value) {
  if (!FewDigits(value)) return std::nullopt;
  std::string text = mpz_class(abs(value.get_num())).get_str();
  if (value.get_den() != 1) text += "/" + value.get_den().get_str();
  // The limit covers the slash but not the sign, which is added afterwards.
  if (text.size() > kLongestNumber) return std::nullopt;
  return (sgn(value) < 0 ? std::string(kMinus) : "") + text;
}

}  // namespace

// Replaces ASCII hyphens with the minus sign that Plain, Joined and WithZeroLead search for.
// Unconverted text would miss its brackets or be joined as a positive member.
std::string WithMinusSigns(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '-') {
      out += kMinus;
    } else {
      out += c;
    }
  }
  return out;
}

// Prefers a decimal: 5/2 gives "2.5". A value such as 1/3 has no finite decimal and comes back
// rounded and marked inexact, which Written relies on to try a fraction next.
Num Typed(const mpq_class& value) {
  if (value == 0) return {"0", true};
  const auto decimal = FewDigits(value) ? TerminatingDecimal(value) : std::nullopt;
  // Size is in bytes, so a leading minus sign counts as more than one here.
  const bool fits = decimal && decimal->size() <= kLongestNumber;
  if (fits && Ordinary(value)) return {*decimal, true};
  Num scientific = Scientific(ExactReal(value), &value);
  // Beyond the ordinary magnitudes a decimal is written out rather than rounded.
  if (!scientific.exact && fits) return {*decimal, true};
  return scientific;
}

// When the coefficient has no exact short text, its name takes its place with coefficient 1. Name
// "a" and unknown "x" give the unknown "ax", and Sum then leaves out the 1.
Term Named(const mpq_class& coefficient, std::string_view name, std::string unknown) {
  if (Written(coefficient).exact) return {coefficient, std::move(unknown)};
  return {1, std::string(name) + unknown};
}

// A name stands for the whole value, so it is marked exact and a chain containing it keeps its
// "=".
Num Named(const mpq_class& value, std::string_view name) {
  const Num written = Written(value);
  return written.exact ? written : Num{std::string(name), true};
}

// Lists approximate values only for the names whose coefficients Written cannot give exactly. The
// result is empty when there are none and the check was not left out; a left-out check still
// yields its note without values.
std::string ApproximationsNote(
    const std::vector<std::pair<std::string_view, const mpq_class*>>& named, bool check_left_out) {
  std::string values;
  for (const auto& [name, value] : named) {
    if (Written(*value).exact) continue;
    if (!values.empty()) values += words::kComma;
    values += Chain(std::string(name))
                  .Then(Approximately(Quotient(value->get_num(), value->get_den())))
                  .Text();
  }
  if (values.empty() && !check_left_out) return {};
  const std::string_view note = check_left_out ? words::kCheckLeftOut : words::kLongCoefficients;
  return values.empty() ? std::string(note) : std::string(note) + "：" + values;
}

// The counterpart of Typed that prefers a fraction: 5/2 stays "5/2". Outside the ordinary range,
// 1/20000 becomes 5×10⁻⁵, while 1/30000 stays a fraction because its scientific form would be
// rounded.
Num Value(const mpq_class& value) {
  if (value == 0) return {"0", true};
  const auto fraction = Fraction(value);
  if (fraction && Ordinary(value)) return {*fraction, true};
  Num scientific = Scientific(ExactReal(value), &value);
  // Beyond the ordinary magnitudes a fraction is written out rather than rounded.
  if (!scientific.exact && fraction) return {*fraction, true};
  return scientific;
}

bool AllExact(std::initializer_list<Num> numbers) {
  for (const Num& number : numbers) {
    if (!number.exact) return false;
  }
  return true;
}

// Tries the decimal, then the fraction, so 5/2 reads "2.5" and 1/3 reads "1/3". The rounded text
// comes back only when both fail, so an inexact result means that no short exact text was found.
Num Written(const mpq_class& value) {
  Num typed = Typed(value);
  if (typed.exact) return typed;
  Num fraction = Value(value);
  return fraction.exact ? fraction : typed;
}

Num Approximately(const ExactReal& value) {
  if (const mpq_class* rational = value.IfRational()) return Value(*rational);
  const Decimal rounded = value.RoundSignificant(kShownDigits);
  // The size is judged after rounding, so a value just under 10¹⁵ that rounds up to it is set in
  // scientific notation.
  const mpq_class magnitude = [&] {
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(std::labs(rounded.exponent)));
    return rounded.exponent >= 0 ? mpq_class(rounded.digits * power)
                                 : mpq_class(rounded.digits, power);
  }();
  // Zero is kept out of this branch because it also fails the Ordinary test.
  if (magnitude != 0 && !Ordinary(magnitude)) return Scientific(value, nullptr);
  std::string text = FixedText(rounded);
  if (text.back() == '.') text.pop_back();
  return {WithMinusSigns(text), false};
}

// A missing or empty closed form falls back to the numeric text.
Num FormOr(const std::optional<ExactForm>& form, const ExactReal& value) {
  if (form && !form->text.empty()) return {WithMinusSigns(form->text), true};
  return Approximately(value);
}

std::string Put(const Num& number) {
  return Plain(number.text) ? number.text : "(" + number.text + ")";
}

// Stricter than Put, since an exponent binds only to what it directly follows: "√2" goes in bare
// there but becomes "(√2)²" here, while "2.5" needs no brackets.
std::string Powered(const Num& number, std::string_view exponent) {
  const bool digits = number.text.find_first_not_of("0123456789.") == std::string::npos;
  return (digits ? number.text : "(" + number.text + ")") + std::string(exponent);
}

Chain& Chain::Then(const Num& member) {
  // A member reading the same as the one before is dropped, which lets callers add steps without
  // checking for repeats.
  if (member.text == last_) return *this;
  last_ = member.text;
  // Exactness never returns once lost: after the first "≈" every later member is also joined by
  // "≈".
  exact_ = exact_ && member.exact;
  text_ += (exact_ ? " = " : " ≈ ") + member.text;
  return *this;
}

// Zero terms vanish and a sum with nothing left is "0". Coefficients 1, −2.5 and 3 with unknowns
// "x²", "x" and none give "x² − 2.5x + 3". With times set, values replace the unknowns and need a
// visible sign, as in "3×2".
std::string Sum(const std::vector<Term>& terms, bool times) {
  std::string text;
  for (const Term& term : terms) {
    if (term.coefficient == 0) continue;
    const bool negative = sgn(term.coefficient) < 0;
    const Num magnitude = Written(abs(term.coefficient));
    std::string written = magnitude.text;
    std::string unknown = term.unknown;
    // A constant 1 has no unknown and must keep its digit.
    if (!unknown.empty() && written == "1") {
      written.clear();
      // A value put in alone needs its brackets only for a sign or a sum inside: "X + 5/3".
      if (times && unknown.front() == '(' && unknown.back() == ')' &&
          unknown.find(' ') == std::string::npos && !unknown.starts_with("(−")) {
        unknown = unknown.substr(1, unknown.size() - 2);
      }
    } else if (times && !term.unknown.empty() &&
               !std::isupper(static_cast<unsigned char>(term.unknown[0]))) {
      written += "×";
    }
    if (text.empty()) {
      text = negative ? std::string(kMinus) : "";
    } else {
      // The sign goes into the joint because the coefficient was written from its absolute value.
      text += negative ? " − " : " + ";
    }
    text += written + unknown;
  }
  return text.empty() ? "0" : text;
}

// Puts a vanished leading term before the rest: "0x²" and "−3x + 1" give "0x² − 3x + 1". Only the
// first sign is respaced, and a rest of "0" adds nothing.
std::string WithZeroLead(std::string_view zero_lead, const std::string& rest) {
  const std::string lead(zero_lead);
  if (rest == "0") return lead;
  if (rest.starts_with(kMinus)) return lead + " − " + rest.substr(kMinus.size());
  return lead + " + " + rest;
}

bool Exact(const std::vector<Term>& terms) {
  for (const Term& term : terms) {
    if (!Written(term.coefficient).exact) return false;
  }
  return true;
}

// Members keep their order, and the result is exact only if each of them is. The first keeps its
// own sign; later ones turn theirs into the joint, so "4", "−6" and "2" give "4 − 6 + 2".
Num Joined(const std::vector<Num>& members) {
  std::string text;
  bool exact = true;
  for (const Num& member : members) {
    exact = exact && member.exact;
    if (text.empty()) {
      text = SumOutsideBrackets(member.text) ? "(" + member.text + ")" : member.text;
      continue;
    }
    const std::string_view body = member.text;
    if (body.starts_with(kMinus)) {
      std::string rest(body.substr(kMinus.size()));
      // −a + b is subtracted as −(a − b): the signs inside flip.
      if (!Plain(rest)) {
        std::string flipped;
        for (std::size_t i = 0; i < rest.size();) {
          if (rest.compare(i, 3, " + ") == 0) {
            flipped += " − ";
            i += 3;
          } else if (rest.compare(i, 2 + kMinus.size(), " − ") == 0) {
            flipped += " + ";
            i += 2 + kMinus.size();
          } else {
            flipped += rest[i++];
          }
        }
        rest = SumOutsideBrackets(flipped) ? "(" + flipped + ")" : flipped;
      }
      text += " − " + rest;
    } else {
      text += " + " + (SumOutsideBrackets(member.text) ? "(" + member.text + ")" : member.text);
    }
  }
  return {text, exact};
}

// Shows the substitution, then the term values, then the total. For x² − 3x + 2 at 2 the middle
// reads "2² − 3×2 + 2 = 4 − 6 + 2 = 0".
std::string LeftSide(const std::vector<Term>& put_in, bool put_exact,
                     const std::vector<Num>& term_values, const Num& value) {
  Chain left{std::string(words::kLeftSide)};
  left.Then(Sum(put_in, true), put_exact && Exact(put_in));
  std::vector<Num> nonzero;
  for (const Num& term : term_values) {
    if (term.text != "0") nonzero.push_back(term);
  }
  // A single remaining term would only repeat the total, so the joined step needs at least two.
  if (nonzero.size() > 1) left.Then(Joined(nonzero));
  left.Then(value);
  return left.Text() + " = " + std::string(words::kRightSide);
}

// Represents the fraction as the root of a linear polynomial, 4x − 3 for 3/4. The denominator must
// not be zero.
ExactReal Quotient(const mpz_class& numerator, const mpz_class& denominator) {
  struct Terms {
    mpz_class numerator, denominator;
  };
  // The callback holds its own shared copy of the integers, so it stays valid after the caller's
  // arguments are gone.
  const auto terms = std::make_shared<const Terms>(Terms{numerator, denominator});
  return ExactReal::Root({mpq_class(-numerator), mpq_class(denominator)}, sgn(denominator),
                         [terms](arb_t ball, slong precision) {
                           ToBall(ball, terms->numerator, terms->denominator, precision);
                           return true;  // the only root of a linear polynomial
                         });
}

// All or nothing: one unreadable text discards the whole list. Otherwise values keep the order of
// the texts, and an empty list gives an empty result, not a failure.
std::optional<std::vector<mpq_class>> ReadExact(const std::vector<std::string>& texts) {
  std::vector<mpq_class> values;
  for (const std::string& text : texts) {
    const std::optional<tamrix::Coefficient> read = ReadCoefficient(text);
    if (!read) return std::nullopt;
    values.push_back(read->exact);
  }
  return values;
}

// Requires n from 1 to 20; the index is not checked.
std::string Circled(int n) {
  static constexpr std::array<std::string_view, 20> kCircled = {"①", "②", "③", "④", "⑤", "⑥", "⑦",
                                                                "⑧", "⑨", "⑩", "⑪", "⑫", "⑬", "⑭",
                                                                "⑮", "⑯", "⑰", "⑱", "⑲", "⑳"};
  return std::string(kCircled[static_cast<std::size_t>(n - 1)]);
}

std::string Superscript(long n) {
  return SuperscriptNumber(n);
}

std::string Subscripted(std::string_view name, std::size_t n) {
  return std::string(name) + SubscriptNumber(n);
}

// Returns the angle as a fraction of π, found from the square of its cosine so that the lookup
// stays rational. A negative cosine takes the supplement: square 1/4 gives 1/3, or 2/3 when
// negative. Other squares, 1 included, give nothing.
std::optional<mpq_class> KnownAngle(const mpq_class& cos_squared, bool negative) {
  const std::array<std::pair<mpq_class, mpq_class>, 4> known = {
      {{mpq_class(0), mpq_class(1, 2)},
       {mpq_class(1, 4), mpq_class(1, 3)},
       {mpq_class(1, 2), mpq_class(1, 4)},
       {mpq_class(3, 4), mpq_class(1, 6)}}};
  for (const auto& [square, angle] : known) {
    if (cos_squared == square) return negative ? mpq_class(1 - angle) : angle;
  }
  return std::nullopt;
}

std::string AngleText(const mpq_class& theta_over_pi, int k) {
  // Dropping the sign leaves the cosine of the angle unchanged. With 2/3 and k = 1, (2/3 − 2)/3 =
  // −4/9, written "4π/9".
  const mpq_class angle = abs((theta_over_pi - 2 * k) / 3);
  if (angle == 0) return "0";
  std::string text = angle.get_num() == 1 ? "π" : angle.get_num().get_str() + "π";
  if (angle.get_den() != 1) text += "/" + angle.get_den().get_str();
  return text;
}

}  // namespace tamrix::steps
