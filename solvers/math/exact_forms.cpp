#include "solvers/math/exact_forms.h"

#include <vector>

namespace tamrix {
namespace {

// Whether a number's digits fit in a form at all; longer ones are never written out.
bool Fits(const mpz_class& n) {
  return mpz_sizeinbase(n.get_mpz_t(), 10) <= kMaxExactFormLength;
}

std::string Digits(const mpz_class& n) {
  return n.get_str();
}

// The coefficient of a radical: nothing for 1, "-" for -1, the digits otherwise.
std::string RadicalCoefficient(const mpz_class& k) {
  if (k == 1) return "";
  if (k == -1) return "-";
  return Digits(k);
}

// The form, without its text when that is too long; nothing at all for a value that is then known
// no better than its decimal.
std::optional<ExactForm> Short(std::string text, bool whole,
                               std::optional<std::pair<mpq_class, mpq_class>> rational) {
  if (CharacterCount(text) > kMaxExactFormLength) text.clear();
  if (text.empty() && !rational) return std::nullopt;
  return ExactForm{std::move(text), whole, std::move(rational)};
}

// A sum of terms over a common positive denominator: "a + b", "(a - b)/S", "a/S" for one term.
// Each term is given by its sign and its text without sign.
struct Term {
  int sign;
  std::string text;
};

std::string OverDenominator(const std::vector<Term>& terms, const mpz_class& denominator) {
  std::string sum;
  for (const Term& term : terms) {
    if (sum.empty()) {
      sum = (term.sign < 0 ? "-" : "") + term.text;
    } else {
      sum += (term.sign < 0 ? " - " : " + ") + term.text;
    }
  }
  if (denominator == 1) return sum;
  if (terms.size() > 1) sum = "(" + sum + ")";
  return sum + "/" + Digits(denominator);
}

// For a cube-free r = a·b² (a, b square-free and coprime): the least t with r·t a cube, a²·b, and
// c = a·b with c³ = r·t.
struct CubeComplement {
  mpz_class t;
  mpz_class c;
};

std::optional<CubeComplement> CompleteCube(const mpz_class& r) {
  const auto split = SplitPowerUpTo(r, 2, 3 * (kMaxExactFormLength + 1), Words::Factor);
  if (!split) return std::nullopt;
  const PowerSplit& parts = split->parts;
  return CubeComplement{parts.r * parts.r * parts.k, parts.r * parts.k};
}

// √w = (k / s)·√(r·open) with r square-free, k and s coprime and positive; open is a factor of
// the numerator that Words::Leave left unsplit (1 otherwise). Nothing if no split.
struct Radical {
  mpz_class k;
  mpz_class s;
  mpz_class r;
  mpz_class open = 1;
};

std::optional<Radical> SquareRootParts(const mpq_class& w, Words words) {
  const auto top = SplitPowerUpTo(w.get_num(), 2, 2 * (kMaxExactFormLength + 1), words);
  const auto bottom = SplitPower(w.get_den(), 2);
  if (!top || !bottom) return std::nullopt;
  // √(n/d) = √(n·d)/d, and n, d are coprime: the square-free part is r_n·r_d.
  return Radical{top->parts.k, bottom->k * bottom->r, top->parts.r * bottom->r, top->open};
}

// The radical as if what was left unsplit were square-free. Its form is longer than the true one
// by at most as many characters as the left-over factor has digits for each time √R is written.
Radical AsIfSquareFree(Radical radical) {
  radical.r *= radical.open;
  radical.open = 1;
  return radical;
}

// The number of decimal digits of n > 0, or one more: GMP's size in base 10, a bound.
std::size_t DigitCountBound(const mpz_class& n) {
  return mpz_sizeinbase(n.get_mpz_t(), 10);
}

// ∛|v| = (k / s)·∛r with r cube-free, k and s coprime and positive.
std::optional<Radical> CubeRootParts(const mpq_class& v) {
  const mpz_class n = abs(v.get_num());
  const auto top = SplitPower(n, 3);
  const auto bottom = SplitPower(v.get_den(), 3);
  if (!top || !bottom) return std::nullopt;
  // d = k³·r with r cube-free; c³ = r·t for the least t, so ∛(n/d) = ∛(n·t)/(k·c).
  const auto complement = CompleteCube(bottom->r);
  if (!complement) return std::nullopt;
  return Radical{top->k, bottom->k * complement->c, top->r * complement->t};
}

// -1 for a negative number, +1 otherwise (also for 0).
int PlusOrMinus(const mpz_class& n) {
  return sgn(n) < 0 ? -1 : 1;
}

// A cube root term K∛R over nothing, as text without sign; "K" alone when R is 1.
std::string CubeRootText(const mpz_class& k, const mpz_class& r) {
  if (r == 1) return Digits(k);
  return RadicalCoefficient(k) + "∛" + Digits(r);
}

// The texts of u + √w and u − √w, √w = (k/s)·√r, over the common denominator S, u = P/S and
// √w = Q√R/S, so that P, Q and S have no common factor; nothing when a number is too long to fit.
std::optional<std::array<std::string, 2>> SurdTexts(const mpq_class& u, const Radical& radical,
                                                    bool imaginary) {
  const mpz_class denominator = Lcm(u.get_den(), radical.s);
  const mpz_class p = u.get_num() * (denominator / u.get_den());
  const mpz_class q = radical.k * (denominator / radical.s);
  if (!Fits(p) || !Fits(q) || !Fits(denominator) || !Fits(radical.r)) return std::nullopt;
  std::string root = RadicalCoefficient(q);
  if (radical.r != 1) root += "√" + Digits(radical.r);
  if (imaginary) root += radical.r != 1 ? " i" : "i";
  std::array<std::string, 2> texts;
  for (int i = 0; i < 2; ++i) {
    std::vector<Term> terms;
    if (p != 0) terms.push_back({PlusOrMinus(p), Digits(abs(p))});
    terms.push_back({i == 0 ? 1 : -1, root});
    texts[i] = OverDenominator(terms, denominator);
  }
  return texts;
}

// Cardano's root when √D is rational: the sum of the real cube roots of −q/2 ± √D.
std::optional<ExactForm> RationalCardano(const mpq_class& half_q, const mpq_class& sqrt_d) {
  std::vector<Radical> parts;
  std::vector<int> signs;
  for (const mpq_class& radicand : {mpq_class(half_q + sqrt_d), mpq_class(half_q - sqrt_d)}) {
    if (radicand == 0) continue;
    const auto radical = CubeRootParts(radicand);
    if (!radical) return std::nullopt;
    parts.push_back(*radical);
    signs.push_back(sgn(radicand) < 0 ? -1 : 1);
  }
  mpz_class denominator = 1;
  for (const Radical& part : parts) denominator = Lcm(denominator, part.s);
  std::vector<Term> terms;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    terms.push_back({signs[i], CubeRootText(parts[i].k * (denominator / parts[i].s), parts[i].r)});
  }
  return Short(OverDenominator(terms, denominator), false, std::nullopt);
}

// Whatever the factor left over in √D holds, Cardano's form writes "∛(A ± B√R)" twice, joined by
// " + ", with A = U·t/k³ and B²·R = D·T²·t²/k⁶ for a cube k³ dividing U: whether that much could
// be short, so that factoring the rest is worth it.
bool CouldBeShort(const mpz_class& u, const mpq_class& d, const mpz_class& t_den,
                  const CubeComplement& complement) {
  const auto u_cubes = SplitPower(abs(u), 3);
  if (!u_cubes) return false;
  const mpz_class most_cube = u_cubes->k * u_cubes->k * u_cubes->k;
  const mpz_class a_least = abs(u) * complement.t / most_cube;
  const mpq_class root_norm = d * t_den * t_den * complement.t * complement.t;
  const mpz_class b2r_least = root_norm.get_num() / (most_cube * most_cube);
  // B and R together have at least half as many digits as B²·R.
  const std::size_t least =
      2 * (DigitCountBound(a_least) - 1) + 2 * ((DigitCountBound(b2r_least) - 1) / 2) + 17;
  return least <= kMaxExactFormLength;
}

// Cardano's root when √D is irrational: −q/2 ± √D = (U ± V√R)/T with T the common denominator;
// then ∛((U ± V√R)/T) = ∛((U ± V√R)·t)/(k·c) with T = k³·r, r·t = c³, and a cube factor of the
// content taken out.
std::optional<ExactForm> SurdCardano(const mpq_class& half_q, const mpq_class& d, Radical root_d) {
  const mpz_class t_den = Lcm(half_q.get_den(), root_d.s);
  const mpz_class u = half_q.get_num() * (t_den / half_q.get_den());
  const auto t_split = SplitPower(t_den, 3);
  if (!t_split) return std::nullopt;
  const auto complement = CompleteCube(t_split->r);
  if (!complement) return std::nullopt;
  if (root_d.open != 1) {
    if (!CouldBeShort(u, d, t_den, *complement)) return std::nullopt;
    const auto factored = SquareRootParts(d, Words::Factor);
    if (!factored || factored->r == 1) return std::nullopt;
    root_d = *factored;
  }
  const mpz_class v = root_d.k * (t_den / root_d.s);
  const auto content = SplitPower(abs(Gcd(u, v)), 3);
  if (!content) return std::nullopt;
  const mpz_class cube = content->k * content->k * content->k;
  const mpz_class a = u * complement->t / cube;
  const mpz_class b = v * complement->t / cube;
  mpz_class k = content->k;
  mpz_class denominator = t_split->k * complement->c;
  const mpz_class common = Gcd(k, denominator);
  k /= common;
  denominator /= common;
  if (!Fits(a) || !Fits(b) || !Fits(k) || !Fits(denominator)) return std::nullopt;

  const std::string radical_tail = RadicalCoefficient(b) + "√" + Digits(root_d.r) + ")";
  const std::string prefix = RadicalCoefficient(k) + "∛(" + Digits(a);
  const std::vector<Term> terms = {{1, prefix + " + " + radical_tail},
                                   {1, prefix + " - " + radical_tail}};
  return Short(OverDenominator(terms, denominator), false, std::nullopt);
}

}  // namespace

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

std::optional<PowerSplit> SplitPower(const mpz_class& n, unsigned e) {
  // k and r each appear in the form, and n = k^e·r has at most e times as many digits as the two
  // together: a longer n cannot have a form within the limit.
  const auto split = SplitPowerUpTo(n, e, e * (kMaxExactFormLength + 1), Words::Factor);
  if (!split) return std::nullopt;
  return split->parts;
}

std::optional<ExactForm> RationalForm(const mpq_class& value) {
  const bool whole = value.get_den() == 1;
  std::string text;
  if (Fits(value.get_num()) && Fits(value.get_den())) {
    text =
        whole ? Digits(value.get_num()) : Digits(value.get_num()) + "/" + Digits(value.get_den());
  }
  return Short(std::move(text), whole, std::pair{value, mpq_class(0)});
}

std::array<std::optional<ExactForm>, 2> SurdForms(const mpq_class& u, const mpq_class& w,
                                                  bool imaginary) {
  if (w == 0) return {RationalForm(u), RationalForm(u)};
  // A square is seen at once, however long; other radicands are split into square and square-free.
  std::optional<Radical> radical;
  if (mpz_perfect_square_p(w.get_num_mpz_t()) != 0 &&
      mpz_perfect_square_p(w.get_den_mpz_t()) != 0) {
    radical = Radical{sqrt(w.get_num()), sqrt(w.get_den()), 1, 1};
  } else {
    radical = SquareRootParts(w, Words::Leave);
    // Factoring what was left is worth it only if the form could then be short.
    if (radical && radical->open != 1) {
      const auto longest = SurdTexts(u, AsIfSquareFree(*radical), imaginary);
      if (!longest ||
          CharacterCount((*longest)[0]) > kMaxExactFormLength + DigitCountBound(radical->open)) {
        return {};
      }
      radical = SquareRootParts(w, Words::Factor);
    }
  }
  if (!radical) return {};
  const mpq_class root_w(radical->k, radical->s);
  if (radical->r == 1 && !imaginary) return {RationalForm(u + root_w), RationalForm(u - root_w)};
  const bool whole = radical->r == 1 && Lcm(u.get_den(), radical->s) == 1;
  const auto texts = SurdTexts(u, *radical, imaginary);
  std::array<std::optional<ExactForm>, 2> forms;
  for (int i = 0; i < 2; ++i) {
    std::optional<std::pair<mpq_class, mpq_class>> rational;
    if (radical->r == 1) rational = {u, i == 0 ? root_w : mpq_class(-root_w)};
    forms[i] = Short(texts ? (*texts)[i] : "", whole, std::move(rational));
  }
  return forms;
}

std::optional<ExactForm> CardanoForm(const mpq_class& p, const mpq_class& q) {
  const mpq_class half_q = -q / 2;
  const mpq_class d = CardanoDiscriminant(p, q);
  const auto root_d = SquareRootParts(d, Words::Leave);
  if (!root_d) return std::nullopt;
  if (root_d->r == 1 && root_d->open == 1) {
    return RationalCardano(half_q, mpq_class(root_d->k, root_d->s));
  }
  return SurdCardano(half_q, d, *root_d);
}

mpq_class CardanoDiscriminant(const mpq_class& p, const mpq_class& q) {
  return q * q / 4 + p * p * p / 27;
}

bool ShortCoefficients(std::initializer_list<const mpq_class*> coefficients) {
  for (const mpq_class* c : coefficients) {
    if (!ShortTerms(c->get_num(), c->get_den())) return false;
  }
  return true;
}

bool ShortTerms(const mpz_class& numerator, const mpz_class& denominator) {
  return mpz_sizeinbase(numerator.get_mpz_t(), 10) <= kFormCoefficientDigits &&
         mpz_sizeinbase(denominator.get_mpz_t(), 10) <= kFormCoefficientDigits;
}

}  // namespace tamrix
