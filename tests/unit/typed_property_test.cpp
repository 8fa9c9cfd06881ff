// Random equations typed in random notations: each is read back to the value of the equation the
// generator built, its expansion is that value at every point tried, and every rational or surd
// root on its page is one of the equation as typed, found by substituting it exactly in the
// generator's own arithmetic; an extraneous root makes a denominator zero, an identity holds and
// a contradiction fails at every point tried.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tests/support/random.h"
#include "tests/support/surd.h"
#include "worked/typed/evaluate.h"
#include "worked/typed/parser.h"
#include "worked/typed/typed_solver.h"

namespace tamrix::typed {
namespace {

using testing::Random;

// The generator's own tree, with its own arithmetic.
struct Node {
  enum class Kind { Number, Unknown, Sum, Difference, Product, Quotient, Power };
  Kind kind = Kind::Number;
  mpq_class value = 0;
  std::string digits = "";  // a number as typed, in ASCII
  // Two for the binary kinds, one (the base) for Power and none for Number and Unknown. ValueOf
  // and Bare index kids by that count without checking it.
  std::vector<Node> kids = {};
  unsigned exponent = 0;
};

using testing::Surd;

bool IsZero(const mpq_class& v) {
  return v == 0;
}
bool IsZero(const Surd& v) {
  return v.p == 0 && v.q == 0;
}
// The second argument only chooses the overload, so ValueOf can write Constant(c, x) without
// knowing which arithmetic it is running in.
mpq_class Constant(const mpq_class& c, const mpq_class&) {
  return c;
}
Surd Constant(const mpq_class& c, const Surd& x) {
  // The constant takes over the radicand of x, so that both operands of a later sum or product
  // carry the same d.
  return {c, 0, x.d};
}

// The value at x, in the rationals or in a quadratic field; nothing where a divisor is zero.
template <class V>
std::optional<V> ValueOf(const Node& n, const V& x) {
  if (n.kind == Node::Kind::Number) return Constant(n.value, x);
  if (n.kind == Node::Kind::Unknown) return x;
  std::vector<V> v;
  for (const Node& kid : n.kids) {
    const auto value = ValueOf(kid, x);
    // One zero divisor deep in the tree leaves the whole tree without a value, even under a zero
    // factor: 0·(1/(x − 1)) has none at x = 1.
    if (!value) return std::nullopt;
    v.push_back(*value);
  }
  switch (n.kind) {
    case Node::Kind::Sum:
      return v[0] + v[1];
    case Node::Kind::Difference:
      return v[0] - v[1];
    case Node::Kind::Product:
      return v[0] * v[1];
    case Node::Kind::Quotient:
      // Tested before dividing, because GMP cannot divide a rational by zero.
      if (IsZero(v[1])) return std::nullopt;
      return v[0] / v[1];
    default: {
      V power = Constant(1, x);
      for (unsigned k = 0; k < n.exponent; ++k) power = power * v[0];
      return power;
    }
  }
}

// The tree and its notation are drawn from one seeded stream, so each draw shifts the ones after
// it: adding or removing a call changes every later equation of the run.
class Generator {
 public:
  explicit Generator(std::uint64_t seed) : random_(seed) {}

  Node Make(int depth) {
    // Depth 0 forces a leaf and ends the recursion. Above that, three draws in ten stop early,
    // which mixes short and deep trees.
    if (depth == 0 || random_.Below(10) < 3) return Leaf();
    switch (random_.Below(5)) {
      case 0:
        return Binary(Node::Kind::Sum, depth);
      case 1:
        return Binary(Node::Kind::Difference, depth);
      case 2:
        return Binary(Node::Kind::Product, depth);
      case 3:
        return Quotient(depth);
      default: {
        // The base comes from Make(1) whatever the depth, so a power can hold another power. That
        // happens with a chance of 7/10 · 1/5 · 1/2 = 7% at each level, and so the nesting dies
        // out.
        Node power{Node::Kind::Power, 0, "", {random_.Coin() ? Unknown() : Make(1)}};
        // Gives 2 or 3, the two exponents for which Bare has a superscript.
        power.exponent = 2 + static_cast<unsigned>(random_.Below(2));
        return power;
      }
    }
  }

  // The tree as a student might type it: brackets where the grammar needs them, of any kind;
  // signs, digits and products in any of their notations; blanks here and there.
  std::string Text(const Node& n, bool needs_brackets) {
    std::string text = Bare(n);
    if (!needs_brackets) return text;
    // The marks are stored as pairs, so one draw fixes both ends and an opening mark is closed by
    // its own kind.
    static constexpr std::array<std::pair<const char*, const char*>, 5> kBrackets = {
        {{"(", ")"}, {"（", "）"}, {"[", "]"}, {"【", "】"}, {"{", "}"}}};
    const auto& [open, close] = kBrackets[random_.Below(kBrackets.size())];
    return open + text + close;
  }

  std::uint64_t Below(std::uint64_t n) { return random_.Below(n); }

 private:
  Node Leaf() {
    if (random_.Coin()) return Unknown();
    Node number{Node::Kind::Number};
    if (random_.Below(4) == 0) {
      const auto tenths = random_.Below(100);
      number.value = mpq_class(static_cast<long>(tenths), 10);
      // GMP compares and computes correctly only on reduced fractions: 25 tenths become 5/2 here,
      // while the digits typed below stay "2.5".
      number.value.canonicalize();
      number.digits = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
    } else {
      const auto whole = random_.Below(10);
      number.value = static_cast<long>(whole);
      number.digits = std::to_string(whole);
    }
    return number;
  }
  static Node Unknown() { return Node{Node::Kind::Unknown}; }

  Node Binary(Node::Kind kind, int depth) {
    return Node{kind, 0, "", {Make(depth - 1), Make(depth - 1)}};
  }

  // Divided by a whole number or by x ± k.
  Node Quotient(int depth) {
    Node divisor;
    if (random_.Coin()) {
      // Starts from 1, so the divisor is not the number 0, which the solver reports as a fault
      // instead of solving.
      divisor = Node{Node::Kind::Number, static_cast<long>(1 + random_.Below(9))};
      divisor.digits = divisor.value.get_str();
    } else {
      // The divisor x ± k is zero at a single point, which is what lets a generated equation have
      // extraneous roots.
      Node k{Node::Kind::Number, static_cast<long>(1 + random_.Below(4))};
      k.digits = k.value.get_str();
      divisor =
          Node{random_.Coin() ? Node::Kind::Sum : Node::Kind::Difference, 0, "", {Unknown(), k}};
    }
    return Node{Node::Kind::Quotient, 0, "", {Make(depth - 1), divisor}};
  }

  std::string Blank() { return random_.Below(3) == 0 ? "" : random_.Below(8) == 0 ? "　" : " "; }
  std::string Digits(const std::string& ascii) {
    // One number in six is typed full-width. The UTF-8 form of such a digit is EF BC followed by
    // 90 to 99, so '7' becomes EF BC 97.
    if (random_.Below(6) != 0) return ascii;
    std::string wide;
    for (char c : ascii)
      wide += c == '.' ? std::string("．")
                       : "\xEF\xBC" + std::string(1, static_cast<char>(0x90 + (c - '0')));
    return wide;
  }
  std::string Pick(std::initializer_list<const char*> choices) {
    return *(choices.begin() + random_.Below(choices.size()));
  }

  static bool IsSum(const Node& n) {
    return n.kind == Node::Kind::Sum || n.kind == Node::Kind::Difference;
  }
  static bool IsOperand(const Node& n) {
    return n.kind == Node::Kind::Number || n.kind == Node::Kind::Unknown;
  }

  std::string Bare(const Node& n) {
    switch (n.kind) {
      case Node::Kind::Number:
        return Digits(n.digits);
      case Node::Kind::Unknown:
        return "x";
      case Node::Kind::Sum:
        // Sums read from left to right, so the left operand needs no brackets. The right one does
        // when it is itself a sum: a − (b + c) would otherwise lose the sign change on c.
        return Text(n.kids[0], false) + Blank() + Pick({"+", "＋"}) + Blank() +
               Text(n.kids[1], IsSum(n.kids[1]));
      case Node::Kind::Difference:
        return Text(n.kids[0], false) + Blank() + Pick({"-", "−", "－"}) + Blank() +
               Text(n.kids[1], IsSum(n.kids[1]));
      case Node::Kind::Product:
        return Product(n);
      case Node::Kind::Quotient:
        // A product, a sum or another quotient above the line is bracketed. Below it only a single
        // number or letter goes bare, so that 1/(x + 2) does not turn into 1/x + 2.
        return Text(n.kids[0], !IsOperand(n.kids[0]) && n.kids[0].kind != Node::Kind::Power) +
               Pick({"/", "÷", "／"}) + Text(n.kids[1], !IsOperand(n.kids[1]));
      case Node::Kind::Power:
        // The exponent binds to the nearest operand only, so a base such as 2x must be typed
        // (2x)², not 2x².
        return Text(n.kids[0], !IsOperand(n.kids[0])) +
               (random_.Coin() ? "^" + std::to_string(n.exponent)
                               : std::string(n.exponent == 2 ? "²" : "³"));
    }
    return {};
  }

  std::string Product(const Node& n) {
    const Node& a = n.kids[0];
    const Node& b = n.kids[1];
    // A quotient on the left is bracketed because a factor typed straight after it could join the
    // divisor: (x/2)x against x/2x.
    const std::string left = Text(a, IsSum(a) || a.kind == Node::Kind::Quotient);
    const std::string right = Text(b, !IsOperand(b) && b.kind != Node::Kind::Power);
    // The sign may be left out only if the right factor does not begin with a digit: 2 times 3
    // would read as 23, and "x 2" is a fault. The EF BC prefix stands for full-width digits, but
    // "（" shares it and so gets a written sign too.
    const bool implied_fits =
        !(right[0] >= '0' && right[0] <= '9') && !right.starts_with("\xEF\xBC") && right[0] != '.';
    if (implied_fits && random_.Coin()) return left + right;
    return left + Blank() + Pick({"×", "·", "*", "＊"}) + Blank() + right;
  }

  Random random_;
};

constexpr int kCases = 3000;

TEST(TypedProperty, RootsSubstituteIntoTheEquationAsTyped) {
  Generator generator(20270104);
  // The points have a stream of their own, so changing how many are tried leaves the equations as
  // they were.
  Random points(7);
  // Counts the roots really substituted, so the test cannot pass by skipping them: with 3000 cases
  // more than 1500 are required.
  int substituted = 0;
  for (int i = 0; i < kCases; ++i) {
    const Node left = generator.Make(3);
    const Node right = generator.Make(2);
    // One text in eight has no "=" and is to be read as "left = 0"; the right tree is drawn all
    // the same, but not used.
    const bool equals = generator.Below(8) != 0;
    const std::string text =
        generator.Text(left, false) + (equals ? " = " + generator.Text(right, false) : "");
    SCOPED_TRACE(text);
    const Node zero{Node::Kind::Number, 0};
    const Node& typed_right = equals ? right : zero;

    const auto parsed = Parse(text);
    const auto* equation = std::get_if<Equation>(&parsed);
    ASSERT_NE(equation, nullptr) << std::get<Fault>(parsed).message;
    const TypedAnswer answer = SolveTyped(text);
    ASSERT_NE(answer.kind, "error") << *answer.message;

    for (int k = 0; k < 4; ++k) {
      mpq_class t(static_cast<long>(points.Below(41)) - 20, static_cast<long>(1 + points.Below(7)));
      t.canonicalize();
      const auto l = ValueOf(left, t);
      const auto r = ValueOf(typed_right, t);
      // A point where either side has a zero divisor is passed over, since there is nothing to
      // compare there.
      if (!l || !r) continue;
      // Checks the parser alone, before the expansion further down brings in the solver.
      ASSERT_EQ(RationalValue(equation->left, t), *l);
      mpq_class numerator;
      mpq_class denominator;
      // Horner's scheme from the highest coefficient down: {3, −1} gives −1, then −1·t + 3. The
      // test j-- > 0 lets the unsigned index stop after 0 without wrapping.
      for (std::size_t j = answer.numerator.size(); j-- > 0;)
        numerator = numerator * t + answer.numerator[j];
      for (std::size_t j = answer.denominator.size(); j-- > 0;)
        denominator = denominator * t + answer.denominator[j];
      ASSERT_EQ(numerator / denominator, *l - *r);
      if (answer.kind == "identity") {
        EXPECT_EQ(*l, *r);
      } else if (answer.kind == "contradiction") {
        EXPECT_NE(*l, *r);
      }
    }
    for (const std::string& line : answer.lines)
      EXPECT_EQ(line.find("左边 ≠ 右边"), std::string::npos);
    for (const TypedAnswer::Root& root : answer.roots) {
      // Roots without a form p + q√d are left out, as the arithmetic of this test cannot hold
      // them.
      if (!root.found.quadratic_surd) continue;
      const Surd at{root.found.rational, root.found.coefficient, root.found.radicand};
      const auto l = ValueOf(left, at);
      const auto r = ValueOf(typed_right, at);
      // A root must first lie where both sides are defined; only then does comparing them mean
      // anything.
      ASSERT_TRUE(l && r) << root.label;
      EXPECT_TRUE(*l == *r) << root.label;
      ++substituted;
    }
    for (const FoundRoot& extraneous : answer.extraneous) {
      if (!extraneous.quadratic_surd) continue;
      const Surd at{extraneous.rational, extraneous.coefficient, extraneous.radicand};
      // It is enough that one side is undefined, since the zero divisor may stand on either side
      // of the equation.
      EXPECT_FALSE(ValueOf(left, at) && ValueOf(typed_right, at));
    }
  }
  // Most random equations have roots with exact forms: the checks above ran on them.
  EXPECT_GT(substituted, kCases / 2);
}

}  // namespace
}  // namespace tamrix::typed
