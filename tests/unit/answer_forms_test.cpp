// The answers that the solve handlers write as their result fields' descriptions, over random
// small integer and decimal coefficients: every exact form is read back here, independently of
// the program, checked to be in simplest form, and evaluated with MPFR to the root it stands for,
// and the decimal beside it is that root at 15 significant digits.

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "recording_presenter.h"
#include "tests/support/mp_reference.h"
#include "tests/support/random.h"

namespace tamrix::testing {
namespace {

constexpr std::string_view kSquareRoot = "√";
constexpr std::string_view kCubeRoot = "∛";

struct Complex {
  Big re;
  Big im;
};

// Whether |x - y| is below 2^-400 of their size (or of 1, near zero).
bool Near(const Big& x, const Big& y) {
  Big scale = Abs(x) + Abs(y) + Big(1.0);
  mpfr_mul_2si(scale.get(), scale.get(), -400, MPFR_RNDN);
  return mpfr_lessequal_p(Abs(x - y).get(), scale.get()) != 0;
}

bool Near(const Complex& x, const Complex& y) {
  return Near(x.re, y.re) && Near(x.im, y.im);
}

// Whether n > 1 has no square (power = 2) or cube (power = 3) factor; trial division, fine for the
// small radicands of small coefficients.
bool PowerFree(const mpz_class& n, unsigned power) {
  if (n <= 1) return false;
  if (!n.fits_ulong_p()) {
    ADD_FAILURE() << "radicand " << n.get_str() << " too large for this test";
    return false;
  }
  const unsigned long value = n.get_ui();
  for (unsigned long p = 2; p * p <= value; ++p) {
    unsigned long pk = 1;
    for (unsigned i = 0; i < power; ++i) pk *= p;
    if (pk > value) break;
    if (value % pk == 0) return false;
  }
  return true;
}

// Reads one exact form, as a student would, into its value and the integers it is made of:
//   form   := sum | "(" sum ")/" int | term "/" int
//   sum    := ["-"] term { (" + " | " - ") term }
//   term   := int [atom] | atom
//   atom   := "√" int [" i"] | "i" | "∛" int | "∛(" int (" + " | " - ") [int] "√" int ")"
// Faults of form or of simplest form are collected; a form with faults has no value.
class FormReader {
 public:
  explicit FormReader(std::string_view text) : text_(text) {}

  std::optional<Complex> Read() {
    if (text_ == "0") {
      exact_ = {0, 0};
      return Complex{};
    }
    Complex value;
    std::vector<mpz_class> coefficients;
    bool parenthesised = Take("(");
    int terms = ReadSum(value, coefficients);
    if (parenthesised && !Take(")")) Fault("unclosed parenthesis");
    mpz_class denominator = 1;
    if (Take("/")) {
      denominator = ReadInt();
      if (denominator <= 1) Fault("denominator not above 1");
      if (!parenthesised && terms > 1) Fault("sum over a denominator without parentheses");
    } else if (parenthesised) {
      Fault("parentheses without a denominator");
    }
    if (parenthesised && terms < 2) Fault("parentheses around one term");
    if (pos_ != text_.size()) Fault("text after the form");
    mpz_class common = denominator;
    for (const mpz_class& c : coefficients)
      mpz_gcd(common.get_mpz_t(), common.get_mpz_t(), c.get_mpz_t());
    if (denominator > 1 && common != 1) Fault("common factor with the denominator");
    if (!faults_.empty()) return std::nullopt;
    if (exact_) {
      exact_->first /= denominator;
      exact_->second /= denominator;
    }
    const Big over = BigOf(mpq_class(denominator));
    return Complex{value.re / over, value.im / over};
  }

  // After Read: the real and imaginary parts exactly, for a form without radicals.
  const std::optional<std::pair<mpq_class, mpq_class>>& Exact() const { return exact_; }

  const std::vector<std::string>& Faults() const { return faults_; }

 private:
  int ReadSum(Complex& value, std::vector<mpz_class>& coefficients) {
    int sign = Take("-") ? -1 : 1;
    int terms = 0;
    while (true) {
      ReadTerm(sign, value, coefficients);
      ++terms;
      if (Take(" + ")) {
        sign = 1;
      } else if (Take(" - ")) {
        sign = -1;
      } else {
        return terms;
      }
    }
  }

  void ReadTerm(int sign, Complex& value, std::vector<mpz_class>& coefficients) {
    mpz_class k = 1;
    const bool has_int =
        pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]));
    if (has_int) k = ReadInt();
    Big magnitude = BigOf(mpq_class(k));
    bool imaginary = false;
    bool atom = true;
    bool radical = true;
    if (Take(kSquareRoot)) {
      const mpz_class r = ReadInt();
      if (!PowerFree(r, 2)) Fault("square root of " + r.get_str() + " not square-free");
      magnitude = magnitude * Sqrt(BigOf(mpq_class(r)));
      imaginary = Take(" i");
    } else if (Take("i")) {
      imaginary = true;
      radical = false;
    } else if (Take(kCubeRoot)) {
      if (Take("(")) {
        magnitude = magnitude * Cbrt(ReadNestedRadicand());
        if (!Take(")")) Fault("unclosed cube root");
      } else {
        const mpz_class r = ReadInt();
        if (!PowerFree(r, 3)) Fault("cube root of " + r.get_str() + " not cube-free");
        magnitude = magnitude * Cbrt(BigOf(mpq_class(r)));
      }
    } else {
      atom = false;
      radical = false;
      if (!has_int) Fault("empty term");
    }
    if (atom && has_int && k == 1) Fault("coefficient 1 written");
    if (k == 0) Fault("zero term");
    coefficients.push_back(k);
    if (radical) exact_.reset();
    if (exact_) (imaginary ? exact_->second : exact_->first) += sign * k;
    if (sign < 0) magnitude = Big(0.0) - magnitude;
    if (imaginary) {
      value.im = value.im + magnitude;
    } else {
      value.re = value.re + magnitude;
    }
  }

  // A + B√R or A - B√R inside a cube root, with no cube common to A and B.
  Big ReadNestedRadicand() {
    const bool negative = Take("-");
    mpz_class a = ReadInt();
    if (negative) a = -a;
    int sign = 1;
    if (Take(" - ")) {
      sign = -1;
    } else if (!Take(" + ")) {
      Fault("nested radicand without a surd");
    }
    mpz_class b = 1;
    if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
      b = ReadInt();
      if (b == 1) Fault("coefficient 1 written");
    }
    if (!Take(kSquareRoot)) Fault("nested radicand without a square root");
    const mpz_class r = ReadInt();
    if (!PowerFree(r, 2)) Fault("square root of " + r.get_str() + " not square-free");
    mpz_class content;
    mpz_gcd(content.get_mpz_t(), a.get_mpz_t(), b.get_mpz_t());
    if (content > 1 && !PowerFree(content, 3)) Fault("cube in the nested radicand");
    return BigOf(mpq_class(a)) +
           Big(static_cast<double>(sign)) * BigOf(mpq_class(b)) * Sqrt(BigOf(mpq_class(r)));
  }

  mpz_class ReadInt() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    if (pos_ == start) {
      Fault("number expected at " + std::to_string(start));
      return 1;
    }
    if (text_[start] == '0' && pos_ - start > 1) Fault("leading zero");
    return mpz_class(std::string(text_.substr(start, pos_ - start)), 10);
  }

  bool Take(std::string_view piece) {
    if (text_.substr(pos_, piece.size()) != piece) return false;
    pos_ += piece.size();
    return true;
  }

  void Fault(std::string what) { faults_.push_back(std::move(what)); }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::vector<std::string> faults_;
  std::optional<std::pair<mpq_class, mpq_class>> exact_ = std::pair<mpq_class, mpq_class>{0, 0};
};

// A decimal as the answer writes it: "-0.5", "4", "-0.5 + 0.866025403784439 i".
struct ReadDecimal {
  mpq_class re;
  mpq_class im;
};

mpq_class DecimalValue(std::string_view text) {
  const bool negative = !text.empty() && text[0] == '-';
  if (negative) text.remove_prefix(1);
  const std::size_t point = text.find('.');
  std::string digits(text.substr(0, point));
  std::size_t places = 0;
  if (point != std::string_view::npos) {
    digits += text.substr(point + 1);
    places = text.size() - point - 1;
  }
  mpz_class power;
  mpz_ui_pow_ui(power.get_mpz_t(), 10, places);
  mpq_class value(mpz_class(digits, 10), power);
  value.canonicalize();
  return negative ? mpq_class(-value) : value;
}

ReadDecimal ParseDecimal(std::string_view text) {
  if (text.size() < 2 || text.substr(text.size() - 2) != " i") return {DecimalValue(text), 0};
  text.remove_suffix(2);
  const std::size_t plus = text.find(" + ");
  const std::size_t minus = text.find(" - ");
  const std::size_t at = plus != std::string_view::npos ? plus : minus;
  const mpq_class im = DecimalValue(text.substr(at + 3));
  return {DecimalValue(text.substr(0, at)), plus != std::string_view::npos ? im : mpq_class(-im)};
}

// Whether `decimal` is `value` rounded to 15 significant digits: within half a unit of its
// fifteenth digit (the rounding itself is tested with the exact reals).
bool RoundsTo(const Big& value, const mpq_class& decimal) {
  if (mpfr_zero_p(value.get())) return decimal == 0;
  const long leading = mpfr_get_exp(value.get());  // |value| < 2^leading
  Big bound(1.0);
  mpfr_mul_2si(bound.get(), bound.get(), leading, MPFR_RNDN);
  mpfr_mul_d(bound.get(), bound.get(), 5.01e-15, MPFR_RNDN);
  return mpfr_lessequal_p(Abs(value - BigOf(decimal)).get(), bound.get()) != 0;
}

struct Line {
  std::string name;
  std::optional<std::string> form;
  std::optional<std::string> decimal;
  bool decimal_exact = false;
};

// "X1 = (3 + √5)/2 ≈ 2.61803398874989" and the other shapes of a line.
Line ParseLine(const std::string& text) {
  Line line;
  std::size_t at = text.find(' ');
  line.name = text.substr(0, at);
  std::vector<std::pair<bool, std::string>> parts;  // (after " = ", text)
  while (at != std::string::npos) {
    const bool equals = text.compare(at, 3, " = ") == 0;
    const std::size_t start = at + (equals ? 3 : std::string_view(" ≈ ").size());
    std::size_t next = text.find(" = ", start);
    const std::size_t approx = text.find(" ≈ ", start);
    if (approx < next) next = approx;
    parts.emplace_back(equals, text.substr(start, next == std::string::npos ? next : next - start));
    at = next;
  }
  if (parts.size() == 2) {
    line.form = parts[0].second;
    line.decimal = parts[1].second;
    line.decimal_exact = parts[1].first;
  } else if (parts.size() == 1 && parts[0].first) {
    line.form = parts[0].second;
  } else if (parts.size() == 1) {
    line.decimal = parts[0].second;
  }
  return line;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end == std::string::npos ? end : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Checks one line against the root it must describe; `rational` is the root when the test knows
// it to be rational (a form must then be given, and be that rational).
void CheckLine(const Line& line, const std::string& name, const Complex& root,
               const std::optional<mpq_class>& rational, bool form_expected) {
  SCOPED_TRACE(line.name + " " + line.form.value_or("") + " / " + line.decimal.value_or(""));
  EXPECT_EQ(line.name, name);
  if (form_expected || rational) {
    EXPECT_TRUE(line.form.has_value());
  }
  std::optional<std::pair<mpq_class, mpq_class>> exact;
  if (rational) exact = {*rational, 0};
  if (line.form) {
    FormReader reader(*line.form);
    const auto value = reader.Read();
    ASSERT_TRUE(value.has_value()) << ::testing::PrintToString(reader.Faults());
    EXPECT_TRUE(Near(*value, root));
    if (rational) {
      EXPECT_EQ(reader.Exact(), exact);
    }
    exact = reader.Exact();
  }
  // A whole value (or whole complex value) stands without a decimal; every other one has it.
  const bool whole =
      line.form && exact && exact->first.get_den() == 1 && exact->second.get_den() == 1;
  EXPECT_EQ(line.decimal.has_value(), !whole);
  if (!line.decimal) return;
  const ReadDecimal decimal = ParseDecimal(*line.decimal);
  EXPECT_TRUE(RoundsTo(root.re, decimal.re));
  EXPECT_TRUE(RoundsTo(root.im, decimal.im));
  EXPECT_EQ(line.decimal_exact, exact && decimal.re == exact->first && decimal.im == exact->second);
}

// The test's own random coefficients: a whole number from -20 to 20, or a decimal with one or two
// places from -20 to 20.
class Coefficients {
 public:
  explicit Coefficients(std::uint64_t seed) : random_(seed) {}

  // The text typed and its exact value.
  std::pair<std::string, mpq_class> Next(bool nonzero) {
    while (true) {
      const std::uint64_t bits = random_.Bits();
      const unsigned places = static_cast<unsigned>(bits % 3);  // 0, 1 or 2
      const long span = 20 * (places == 0 ? 1 : places == 1 ? 10 : 100);
      const long units =
          static_cast<long>((bits >> 8) % static_cast<std::uint64_t>(2 * span + 1)) - span;
      if (nonzero && units == 0) continue;
      std::string digits = std::to_string(std::labs(units));
      if (places > 0) {
        digits.insert(0, places + 1 > digits.size() ? places + 1 - digits.size() : 0, '0');
        digits.insert(digits.size() - places, ".");
      }
      mpz_class power;
      mpz_ui_pow_ui(power.get_mpz_t(), 10, places);
      mpq_class value(units, power);
      value.canonicalize();
      return {(units < 0 ? "-" : "") + digits, value};
    }
  }

 private:
  Random random_;
};

constexpr int kCases = 1500;

TEST(AnswerForms, LinearEquations) {
  Coefficients random(11);
  for (int i = 0; i < kCases; ++i) {
    const auto [a_text, a] = random.Next(true);
    const auto [b_text, b] = random.Next(false);
    SCOPED_TRACE(a_text + " X + " + b_text);
    FormFixture f;
    f.Type(Field::Text1, a_text);
    f.Type(Field::Text2, b_text);
    f.Press(Button::Command1);
    const auto lines = SplitLines(f.form.Description(Field::Text3));
    ASSERT_EQ(lines.size(), 1u);
    const mpq_class x = -b / a;
    CheckLine(ParseLine(lines[0]), "X", {BigOf(x), 0.0}, x, true);
  }
}

std::optional<mpq_class> RationalSquareRoot(const mpq_class& value) {
  if (sgn(value) < 0 || mpz_perfect_square_p(value.get_num_mpz_t()) == 0 ||
      mpz_perfect_square_p(value.get_den_mpz_t()) == 0) {
    return std::nullopt;
  }
  mpz_class num, den;
  mpz_sqrt(num.get_mpz_t(), value.get_num_mpz_t());
  mpz_sqrt(den.get_mpz_t(), value.get_den_mpz_t());
  return mpq_class(num, den);
}

TEST(AnswerForms, QuadraticEquations) {
  Coefficients random(12);
  for (int i = 0; i < kCases; ++i) {
    const auto [a_text, a] = random.Next(true);
    const auto [b_text, b] = random.Next(false);
    const auto [c_text, c] = random.Next(false);
    SCOPED_TRACE(a_text + " X² + " + b_text + " X + " + c_text);
    FormFixture f;
    f.Type(Field::Text4, a_text);
    f.Type(Field::Text5, b_text);
    f.Type(Field::Text6, c_text);
    f.Press(Button::Command2);
    const auto lines = SplitLines(f.form.Description(Field::Text7));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(f.form.Description(Field::Text8), f.form.Description(Field::Text7));
    const mpq_class d = b * b - 4 * a * c;
    const Big re = BigOf(-b / (2 * a));
    const Big root_d = Sqrt(BigOf(abs(d)));
    const Big over = BigOf(2 * a);
    const auto exact_root_d = RationalSquareRoot(abs(d));
    for (int k = 0; k < 2; ++k) {
      const std::string name = k == 0 ? "X1" : "X2";
      const int s = k == 0 ? 1 : -1;
      if (sgn(d) >= 0) {
        // X1 belongs to +√d.
        const Complex root{(BigOf(-b) + Big(static_cast<double>(s)) * root_d) / over, 0.0};
        std::optional<mpq_class> rational;
        if (exact_root_d) rational = (-b + s * *exact_root_d) / (2 * a);
        CheckLine(ParseLine(lines[k]), name, root, rational, true);
      } else {
        const Complex root{re, Big(static_cast<double>(s)) * Abs(root_d / over)};
        CheckLine(ParseLine(lines[k]), name, root, std::nullopt, true);
      }
    }
  }
}

// The rational roots of X³ + pX + q = 0, by the rational root theorem on L·X³ + pL·X + qL.
std::vector<mpq_class> RationalCubicRoots(const mpq_class& p, const mpq_class& q) {
  mpz_class l;
  mpz_lcm(l.get_mpz_t(), p.get_den_mpz_t(), q.get_den_mpz_t());
  const mpz_class c = abs(mpz_class(q.get_num() * (l / q.get_den())));
  const auto divisors = [](const mpz_class& n) {
    std::vector<mpz_class> found;
    for (mpz_class k = 1; k * k <= n; ++k) {
      if (n % k != 0) continue;
      found.push_back(k);
      if (k * k != n) found.push_back(n / k);
    }
    return found;
  };
  std::vector<mpq_class> roots;
  std::vector<mpq_class> candidates = {0};
  for (const mpz_class& n : divisors(c)) {
    for (const mpz_class& m : divisors(l)) {
      candidates.emplace_back(n, m);
      candidates.emplace_back(-n, m);
    }
  }
  for (mpq_class& x : candidates) {
    x.canonicalize();
    if (x * x * x + p * x + q == 0 && std::find(roots.begin(), roots.end(), x) == roots.end()) {
      roots.push_back(x);
    }
  }
  return roots;
}

TEST(AnswerForms, IncompleteCubics) {
  Coefficients random(13);
  for (int i = 0; i < kCases; ++i) {
    const auto [p_text, p] = random.Next(false);
    const auto [q_text, q] = random.Next(false);
    SCOPED_TRACE("X³ + " + p_text + " X + " + q_text);
    FormFixture f;
    f.Type(Field::Text10, p_text);
    f.Type(Field::Text11, q_text);
    f.Press(Button::Command3);
    const auto lines = SplitLines(f.form.Description(Field::Text12));
    ASSERT_EQ(lines.size(), 3u);
    const mpq_class d = q * q / 4 + p * p * p / 27;
    const std::vector<mpq_class> rational_roots = RationalCubicRoots(p, q);
    // The roots in the order of the answer, and which of them are rational.
    std::vector<Complex> roots;
    if (d == 0) {
      const mpq_class simple = p == 0 ? mpq_class(0) : mpq_class(3 * q / p);
      const mpq_class twice = -simple / 2;
      for (const mpq_class& x : {simple, twice, twice}) roots.push_back({BigOf(x), 0.0});
    } else if (sgn(d) > 0) {
      // Cardano's formula, then Newton's steps, which undo any cancellation in it.
      const Big half_q = BigOf(-q / 2);
      const Big root_d = Sqrt(BigOf(d));
      Big x = Cbrt(half_q + root_d) + Cbrt(half_q - root_d);
      const Big big_p = BigOf(p);
      const Big big_q = BigOf(q);
      for (int step = 0; step < 12; ++step) {
        x = x - (x * x * x + big_p * x + big_q) / (Big(3.0) * x * x + big_p);
      }
      const Big im = Sqrt(Big(0.75) * x * x + BigOf(p));
      roots = {{x, 0.0}, {Big(-0.5) * x, im}, {Big(-0.5) * x, Big(0.0) - im}};
    } else {
      // 2√(−p/3)·cos((θ − 2πk)/3) with cos θ = (3q/(2p))·√(−3/p), largest first.
      Big theta = BigOf(3 * q / (2 * p)) * Sqrt(BigOf(-3 / p));
      mpfr_acos(theta.get(), theta.get(), MPFR_RNDN);
      Big pi;
      mpfr_const_pi(pi.get(), MPFR_RNDN);
      const Big scale = Big(2.0) * Sqrt(BigOf(-p / 3));
      for (int k = 0; k < 3; ++k) {
        Big angle = (theta - Big(2.0 * k) * pi) / Big(3.0);
        mpfr_cos(angle.get(), angle.get(), MPFR_RNDN);
        roots.push_back({scale * angle, 0.0});
      }
    }
    for (std::size_t k = 0; k < 3; ++k) {
      std::optional<mpq_class> rational;
      if (mpfr_zero_p(roots[k].im.get())) {
        for (const mpq_class& r : rational_roots) {
          if (Near(roots[k].re, BigOf(r))) rational = r;
        }
      }
      const Line line = ParseLine(lines[k]);
      CheckLine(line, "X" + std::to_string(k + 1), roots[k], rational, !rational_roots.empty());
      // Without a rational root only Cardano's real root has a closed form.
      if (rational_roots.empty() && (k > 0 || sgn(d) < 0)) {
        EXPECT_FALSE(line.form.has_value());
      }
    }
  }
}

TEST(AnswerForms, LinearSystems) {
  Coefficients random(14);
  int solved = 0;
  for (int i = 0; i < kCases; ++i) {
    const bool three = i % 2 == 1;
    // Rows (a, b, c, d) of aX + bY + cZ + d = 0; c only for three unknowns.
    std::array<std::array<mpq_class, 4>, 3> rows;
    FormFixture f;
    const std::array<std::array<Field, 4>, 3> fields = {
        {{Field::Text13, Field::Text14, Field::Text15, Field::Text9},
         {Field::Text16, Field::Text17, Field::Text18, Field::Text25},
         {Field::Text19, Field::Text20, Field::Text21, Field::Text26}}};
    std::string typed;
    for (int r = 0; r < (three ? 3 : 2); ++r) {
      for (int col = 0; col < 4; ++col) {
        if (col == 2 && !three) continue;
        const auto [text, value] = random.Next(col == 0 && r == 0);
        rows[r][col] = value;
        f.Type(fields[r][col], text);
        typed += text + (col == 3 ? "; " : " ");
      }
    }
    SCOPED_TRACE(typed);
    f.Press(Button::Command4);
    const std::string answer = f.form.Description(Field::Text22);
    // Gaussian elimination on the unknowns' columns, exactly.
    const int n = three ? 3 : 2;
    std::vector<std::vector<mpq_class>> m(n, std::vector<mpq_class>(n + 1));
    for (int r = 0; r < n; ++r) {
      for (int col = 0; col < n; ++col) m[r][col] = rows[r][col];
      m[r][n] = -rows[r][3];
    }
    bool singular = false;
    for (int col = 0; col < n; ++col) {
      int pivot = col;
      while (pivot < n && m[pivot][col] == 0) ++pivot;
      if (pivot == n) {
        singular = true;
        break;
      }
      std::swap(m[col], m[pivot]);
      for (int r = 0; r < n; ++r) {
        if (r == col || m[r][col] == 0) continue;
        const mpq_class factor = m[r][col] / m[col][col];
        for (int k = col; k <= n; ++k) m[r][k] -= factor * m[col][k];
      }
    }
    if (singular || answer.empty()) continue;
    ++solved;
    const auto lines = SplitLines(answer);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
      const mpq_class x = m[k][n] / m[k][k];
      CheckLine(ParseLine(lines[k]), std::string(1, "XYZ"[k]), {BigOf(x), 0.0}, x, true);
    }
    for (Field field : {Field::Text23, Field::Text24}) EXPECT_EQ(f.form.Description(field), answer);
  }
  EXPECT_GT(solved, kCases / 2);
}

}  // namespace
}  // namespace tamrix::testing
