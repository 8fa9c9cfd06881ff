// Exact forms: fractions, surds, cube roots and Cardano's radicals in simplest form, the length
// limit, the square-free and cube-free parts of radicands, and the answer line around a form.

#include "solvers/math/exact_forms.h"

#include <gtest/gtest.h>

#include "solvers/cubic.h"
#include "solvers/math/answer_lines.h"

namespace tamrix::testing {
namespace {

std::string Text(const std::optional<ExactForm>& form) {
  if (!form) return "(none)";
  return (form->text.empty() ? "(too long)" : form->text) + (form->whole ? " (whole)" : "");
}

// u + s·√w (imaginary: u + s·√w i).
std::optional<ExactForm> SurdForm(const mpq_class& u, const mpq_class& w, int s, bool imaginary) {
  return SurdForms(u, w, imaginary)[s > 0 ? 0 : 1];
}

mpq_class Q(const char* text) {
  mpq_class value(text);
  value.canonicalize();
  return value;
}

struct FormCase {
  const char* name;
  std::optional<ExactForm> form;
  std::string expected;
};

void PrintTo(const FormCase& c, std::ostream* os) {
  *os << c.name;
}

class ExactFormText : public ::testing::TestWithParam<FormCase> {};

TEST_P(ExactFormText, IsTheSimplestForm) {
  EXPECT_EQ(Text(GetParam().form), GetParam().expected);
}

const mpz_class kPrime1("1000000007");
const mpz_class kPrime2("1000000009");
const mpz_class kWordPrime1("1000003");
const mpz_class kWordPrime2("1000033");

INSTANTIATE_TEST_SUITE_P(
    Cases, ExactFormText,
    ::testing::Values(
        FormCase{"Whole", RationalForm(Q("-6/3")), "-2 (whole)"},
        FormCase{"Fraction", RationalForm(Q("-8/6")), "-4/3"},
        FormCase{"Zero", RationalForm(Q("0")), "0 (whole)"},
        FormCase{"SixtyDigits", RationalForm(Q(std::string(60, '7').c_str())),
                 std::string(60, '7') + " (whole)"},
        // A longer form is left out, and the value stays known to be that rational.
        FormCase{"SixtyOneDigitsLeftOut", RationalForm(Q(std::string(61, '7').c_str())),
                 "(too long) (whole)"},
        FormCase{"LongSquareRootStaysRational",
                 SurdForm(Q("0"), Q(("1" + std::string(300, '0')).c_str()), -1, false),
                 "(too long) (whole)"},
        // Surds u ± √w: the common denominator outside, no common factor left.
        FormCase{"SurdOverDenominator", SurdForm(Q("3/2"), Q("5/4"), 1, false), "(3 + √5)/2"},
        FormCase{"SurdMinus", SurdForm(Q("3/2"), Q("5/4"), -1, false), "(3 - √5)/2"},
        FormCase{"PureSurd", SurdForm(Q("0"), Q("2"), -1, false), "-√2"},
        FormCase{"SquareFactorTakenOut", SurdForm(Q("1"), Q("12"), 1, false), "1 + 2√3"},
        FormCase{"DenominatorRationalised", SurdForm(Q("0"), Q("1/2"), 1, false), "√2/2"},
        FormCase{"ContentShared", SurdForm(Q("1/3"), Q("8/9"), -1, false), "(1 - 2√2)/3"},
        FormCase{"NegativeRationalPart", SurdForm(Q("-2"), Q("3"), -1, false), "-2 - √3"},
        FormCase{"SquareIsRational", SurdForm(Q("1/2"), Q("9/4"), -1, false), "-1 (whole)"},
        FormCase{"WholeComplex", SurdForm(Q("-1"), Q("4"), 1, true), "-1 + 2i (whole)"},
        FormCase{"UnitImaginary", SurdForm(Q("0"), Q("1"), -1, true), "-i (whole)"},
        FormCase{"HalfComplex", SurdForm(Q("-1/2"), Q("1/4"), 1, true), "(-1 + i)/2"},
        FormCase{"ComplexSurd", SurdForm(Q("-1/2"), Q("3/4"), -1, true), "(-1 - √3 i)/2"},
        FormCase{"PureImaginarySurd", SurdForm(Q("0"), Q("3/4"), 1, true), "√3 i/2"},
        // Large prime factors: a cofactor of one word that trial division leaves is factored; a
        // longer one of two large primes is left undecided, and the form out.
        FormCase{"LargeSquareFactor",
                 SurdForm(Q("0"), mpq_class(kWordPrime1* kWordPrime1* kWordPrime2), 1, false),
                 "1000003√1000033"},
        FormCase{"UndecidedCofactor",
                 SurdForm(Q("0"), mpq_class(kPrime1* kPrime1* kPrime2), 1, false), "(none)"},
        FormCase{"RadicandTooLong",
                 SurdForm(Q("0"), mpq_class(mpz_class(std::string(70, '3'))), 1, false), "(none)"},
        // Real cube roots, the roots of X³ − v = 0.
        FormCase{"CubeRoot", CardanoForm(Q("0"), Q("-2")), "∛2"},
        FormCase{"NegativeCubeRoot", CardanoForm(Q("0"), Q("16")), "-2∛2"},
        FormCase{"CubeRootOfAHalf", CardanoForm(Q("0"), Q("-1/2")), "∛4/2"},
        FormCase{"CubeRootOfThreeQuarters", CardanoForm(Q("0"), Q("-3/4")), "∛6/2"},
        FormCase{"RationalCubeRoot", CardanoForm(Q("0"), Q("8/27")), "-2/3"},
        // Cardano's radicals for equations without a rational root.
        FormCase{"PureCube", CardanoForm(Q("0"), Q("-2")), "∛2"},
        FormCase{"RationalDiscriminantRoot", CardanoForm(Q("-6"), Q("-6")), "∛4 + ∛2"},
        FormCase{"NestedRadicals", CardanoForm(Q("3"), Q("-2")), "∛(1 + √2) + ∛(1 - √2)"},
        FormCase{"NestedOverDenominator", CardanoForm(Q("1"), Q("1")),
                 "(∛(-108 + 12√93) + ∛(-108 - 12√93))/6"},
        FormCase{"CubeFactorOfTheContent", CardanoForm(Q("12"), Q("-16")),
                 "2∛(1 + √2) + 2∛(1 - √2)"},
        FormCase{"DecimalCoefficients", CardanoForm(Q("1/10"), Q("-3/10")),
                 "(∛(4050 + 30√18255) + ∛(4050 - 30√18255))/30"},
        FormCase{"NestedTooLong", CardanoForm(Q("1234/10000"), Q("-45678/100000")), "(none)"}));

struct CubicCase {
  const char* name;
  const char* p;
  const char* q;
  std::array<std::string, 3> roots;
};

void PrintTo(const CubicCase& c, std::ostream* os) {
  *os << c.name;
}

class CubicForms : public ::testing::TestWithParam<CubicCase> {};

TEST_P(CubicForms, ListEveryRootInOrder) {
  const mpq_class p = Q(GetParam().p), q = Q(GetParam().q);
  const CubicRoots roots = SolveIncompleteCubic(p, q);
  const auto listed = ListedRoots(p, q, roots);
  ASSERT_EQ(listed.size(), 3u);
  EXPECT_EQ((std::array{Text(listed[0].form), Text(listed[1].form), Text(listed[2].form)}),
            GetParam().roots);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CubicForms,
    ::testing::Values(
        CubicCase{"RationalRootLargest", "-15", "-4", {"4 (whole)", "-2 + √3", "-2 - √3"}},
        CubicCase{
            "RationalRootInTheMiddle", "-4", "3", {"(-1 + √13)/2", "1 (whole)", "(-1 - √13)/2"}},
        CubicCase{"RationalRootSmallest", "-15", "4", {"2 + √3", "2 - √3", "-4 (whole)"}},
        CubicCase{"ThreeWholeRoots", "-7", "6", {"2 (whole)", "1 (whole)", "-3 (whole)"}},
        CubicCase{
            "ThreeWholeRootsBelowZero", "-7", "-6", {"3 (whole)", "-1 (whole)", "-2 (whole)"}},
        CubicCase{"DoubleRootListedTwice", "-3", "2", {"-2 (whole)", "1 (whole)", "1 (whole)"}},
        CubicCase{"DoubleRootOfFractions", "-3/4", "-1/4", {"1 (whole)", "-1/2", "-1/2"}},
        CubicCase{"TripleZero", "0", "0", {"0 (whole)", "0 (whole)", "0 (whole)"}},
        CubicCase{
            "RationalRootAndComplexPair", "1", "2", {"-1 (whole)", "(1 + √7 i)/2", "(1 - √7 i)/2"}},
        CubicCase{
            "FractionRootAndComplexPair", "1", "-5/8", {"1/2", "(-1 + √19 i)/4", "(-1 - √19 i)/4"}},
        CubicCase{"CardanoOnly", "0", "-2", {"∛2", "(none)", "(none)"}},
        CubicCase{"ThreeIrrationalRoots", "-3", "1", {"(none)", "(none)", "(none)"}}));

TEST(SplitPower, SeparatesPowersFromTheFreePart) {
  const auto split = [](const mpz_class& n, unsigned e) {
    const auto parts = SplitPower(n, e);
    return parts ? parts->k.get_str() + "^" + std::to_string(e) + "*" + parts->r.get_str() : "-";
  };
  EXPECT_EQ(split(72, 2), "6^2*2");
  EXPECT_EQ(split(72, 3), "2^3*9");
  EXPECT_EQ(split(1, 2), "1^2*1");
  EXPECT_EQ(split(kPrime1 * kPrime1, 2), "1000000007^2*1");
  EXPECT_EQ(split(kPrime1 * kPrime2, 2), "1^2*1000000016000000063");
  EXPECT_EQ(split(kWordPrime1 * kWordPrime1 * kWordPrime2, 3), "1^3*1000039000207000297");
  EXPECT_EQ(split(kWordPrime1 * kWordPrime1 * kWordPrime1 * 4, 3), "1000003^3*4");
  // 43 digits with two large prime factors: not factored, no form.
  const mpz_class p21("100000000000000000039");
  const mpz_class p22("1000000000000000000117");
  EXPECT_EQ(split(p21 * p22 * 7 * 7, 2), "-");
}

TEST(AnswerLine, PutsTheDecimalBesideTheForm) {
  EXPECT_EQ(AnswerLine("X", RationalForm(2), {"2", true}), "X = 2");
  EXPECT_EQ(AnswerLine("X", RationalForm(Q("-4/3")), {"-1.33333333333333", false}),
            "X = -4/3 ≈ -1.33333333333333");
  EXPECT_EQ(AnswerLine("X", RationalForm(Q("1/4")), {"0.25", true}), "X = 1/4 = 0.25");
  EXPECT_EQ(AnswerLine("X1", std::nullopt, {"1.53208888623796", false}), "X1 ≈ 1.53208888623796");
  EXPECT_EQ(AnswerLine("X", std::nullopt, {"1" + std::string(70, '0'), true}),
            "X = 1" + std::string(70, '0'));
}

TEST(CharacterCount, CountsCodePoints) {
  EXPECT_EQ(CharacterCount("(3 + √5)/2"), 10u);
  EXPECT_EQ(CharacterCount("∛2"), 2u);
}

}  // namespace
}  // namespace tamrix::testing
