#include "solvers/cubic.h"

#include <cmath>
#include <memory>

#include "numtext/enclosure.h"
#include "numtext/tolerance.h"
#include "solvers/math/answer_lines.h"
#include "solvers/math/filter.h"
#include "solvers/math/number_theory.h"

namespace tamrix {

namespace {

struct Equation {
  mpq_class p, q;
};

// Cardano's discriminant D = q²/4 + p³/27 as a ball, from balls of p and q.
void EncloseDiscriminant(const Equation& e, arb_t d, arb_t p, arb_t q, slong precision) {
  ToBall(p, e.p, precision);
  ToBall(q, e.q, precision);
  Balls<1> cube;
  arb_pow_ui(cube[0], p, 3, precision);
  arb_div_ui(cube[0], cube[0], 27, precision);
  arb_sqr(d, q, precision);
  arb_mul_2exp_si(d, d, -2);
  arb_add(d, d, cube[0], precision);
}

// D > 0. Cardano's formula in a form without cancellation: of the radicands −q/2 ± √D the one
// whose terms have the same sign gives u, the real cube root, and v = −p/(3u) follows from
// u·v = −p/3. The real root is u + v, for p > 0 (where u and v have opposite signs) written as
// −q / (u² + v² + p/3), a sum of positive terms; the pair is −(u + v)/2 ± (√3/2)|u − v|·i.
enum class Part { Real, Re, Im };

bool EncloseCardano(const Equation& e, Part part, arb_t out, slong precision) {
  Balls<5> b;
  arb_ptr u = b[0], v = b[1], w = b[2], p = b[3], t = b[4];
  // |w| = |q|/2 + √D for the radicand w with the sign of −q (or w = √D for q = 0).
  EncloseDiscriminant(e, w, p, t, precision);
  arb_sqrtpos(w, w, precision);  // D > 0
  arb_mul_2exp_si(t, t, -1);
  arb_abs(t, t);
  arb_add(w, w, t, precision);
  arb_root_ui(u, w, 3, precision);
  if (e.q > 0) arb_neg(u, u);
  arb_div(v, p, u, precision);
  arb_div_ui(v, v, 3, precision);
  arb_neg(v, v);
  switch (part) {
    case Part::Real:
    case Part::Re:
      if (e.p > 0) {
        arb_sqr(w, u, precision);
        arb_sqr(t, v, precision);
        arb_add(w, w, t, precision);
        arb_div_ui(t, p, 3, precision);
        arb_add(w, w, t, precision);
        ToBall(t, e.q, precision);
        arb_div(out, t, w, precision);
        arb_neg(out, out);
      } else {
        arb_add(out, u, v, precision);
      }
      if (part == Part::Re) {
        arb_mul_2exp_si(out, out, -1);
        arb_neg(out, out);
      }
      return arb_is_finite(out);  // the only real root of its polynomial
    case Part::Im:
      break;
  }
  arb_sub(out, u, v, precision);
  arb_abs(out, out);
  arb_sqrt_ui(t, 3, precision);
  arb_mul(out, out, t, precision);
  arb_mul_2exp_si(out, out, -1);
  return arb_is_finite(out) && arb_is_positive(out);  // −im, the other real root, is negative
}

// D < 0, so p < 0: the roots 2√(−p/3)·cos((θ − 2πk)/3) with cos θ = −sign(q)·√(−27q²/(4p³)),
// largest for k = 0, then k = 1, then k = 2. Balls that are pairwise disjoint hold one root each.
bool EncloseTrigonometric(const Equation& e, int k, arb_t out, slong precision) {
  Balls<8> b;
  arb_ptr theta = b[0], scale = b[1], pi = b[2], p = b[6], q = b[7];
  arb_ptr roots[3] = {b[3], b[4], b[5]};
  ToBall(p, e.p, precision);
  ToBall(q, e.q, precision);
  arb_sqr(theta, q, precision);
  arb_pow_ui(scale, p, 3, precision);
  arb_div(theta, theta, scale, precision);
  arb_mul_si(theta, theta, -27, precision);
  arb_mul_2exp_si(theta, theta, -2);     // cos² θ = −27q²/(4p³)
  arb_sqrtpos(theta, theta, precision);  // which is not negative
  if (e.q > 0) arb_neg(theta, theta);
  arb_acos(theta, theta, precision);
  arb_div_si(scale, p, -3, precision);
  arb_sqrt(scale, scale, precision);
  arb_mul_2exp_si(scale, scale, 1);
  arb_const_pi(pi, precision);
  for (int i = 0; i < 3; ++i) {
    arb_mul_ui(roots[i], pi, 2 * static_cast<unsigned>(i), precision);
    arb_sub(roots[i], theta, roots[i], precision);
    arb_div_ui(roots[i], roots[i], 3, precision);
    arb_cos(roots[i], roots[i], precision);
    arb_mul(roots[i], roots[i], scale, precision);
    if (!arb_is_finite(roots[i])) return false;
  }
  arb_set(out, roots[k]);
  return !arb_overlaps(roots[0], roots[1]) && !arb_overlaps(roots[1], roots[2]) &&
         !arb_overlaps(roots[0], roots[2]);
}

}  // namespace

CubicRoots SolveIncompleteCubic(const mpq_class& p, const mpq_class& q) {
  CubicRoots roots;
  // With p = P/A and q = Q/B in lowest terms, 108·A³·B²·D = 27·Q²·A³ + 4·P³·B²: integers only, no
  // greatest common divisors of long numbers.
  const mpz_class &P = p.get_num(), &A = p.get_den(), &Q = q.get_num(), &B = q.get_den();
  const mpz_class a3 = A * A * A, b2 = B * B;
  const mpz_class scaled_d = 27 * Q * Q * a3 + 4 * P * P * P * b2;
  roots.discriminant_sign = sgn(scaled_d);
  if (roots.discriminant_sign == 0) {
    // X³ + pX + q = (X − 3q/p)(X + 3q/(2p))², or X³ when p = q = 0.
    const mpq_class simple = p == 0 ? mpq_class(0) : mpq_class(3 * q / p);
    const mpq_class twice = -simple / 2;
    roots.shown = ExactReal(simple);
    if (simple > twice) {
      roots.real = {ExactReal(simple), ExactReal(twice), ExactReal(twice)};
    } else {
      roots.real = {ExactReal(twice), ExactReal(twice), ExactReal(simple)};
    }
    return roots;
  }
  const auto e = std::make_shared<const Equation>(Equation{p, q});
  const Polynomial f = {q, p, 0, 1};
  if (roots.discriminant_sign > 0) {
    // f rises through its only real root.
    roots.shown = ExactReal::Root(
        f, 1, [e](arb_t x, slong prec) { return EncloseCardano(*e, Part::Real, x, prec); });
    roots.real = {roots.shown};
    // re = −x/2 is the real root of −f(−2t)/8 = t³ + (p/4)t − q/8. im² = 3x²/4 + p, and
    // eliminating x gives 64t⁶ − 96p·t⁴ + 36p²·t² − (4p³ + 27q²), whose only positive root is im;
    // here multiplied by A³·B² to integers.
    const Polynomial re = {-q / 8, p / 4, 0, 1};
    const Polynomial im = {mpq_class(-scaled_d),
                           0,
                           mpq_class(36 * P * P * A * b2),
                           0,
                           mpq_class(-96 * P * A * A * b2),
                           0,
                           mpq_class(64 * a3 * b2)};
    roots.complex = ComplexRoots{
        ExactReal::Root(re, 1,
                        [e](arb_t x, slong prec) { return EncloseCardano(*e, Part::Re, x, prec); }),
        ExactReal::Root(
            im, 1, [e](arb_t x, slong prec) { return EncloseCardano(*e, Part::Im, x, prec); })};
    return roots;
  }
  // Three simple roots: f rises through the largest and the smallest and falls through the middle.
  for (int k = 0; k < 3; ++k) {
    roots.real.push_back(ExactReal::Root(f, k == 1 ? -1 : 1, [e, k](arb_t x, slong prec) {
      return EncloseTrigonometric(*e, k, x, prec);
    }));
  }
  roots.shown = roots.real[0];
  return roots;
}

std::variant<Refusal, CubicSolution> CubicComputation::Solve(const Coefficients<2>& coefficients) {
  const auto& [p, q] = coefficients;
  CubicRoots roots = SolveIncompleteCubic(p.exact, q.exact);
  if (!NearestDoubles(std::array{roots.shown})) return kOutOfRange;
  return CubicSolution{std::move(roots)};
}

std::vector<std::string> CubicComputation::Texts(const CubicSolution& solution, Places places) {
  return {FormatFixed(solution.roots.shown, places)};
}

namespace {

// Whether r > u + s·√w, for w > 0 and r not equal to the right side.
bool Exceeds(const mpq_class& r, const mpq_class& u, int s, const mpq_class& w) {
  const mpq_class t = r - u;
  return s > 0 ? sgn(t) > 0 && t * t > w : sgn(t) >= 0 || t * t < w;
}

// The forms of the listed roots, in their order.
void AddForms(const mpq_class& p, const mpq_class& q, const CubicRoots& roots,
              std::vector<ListedRoot>& listed) {
  if (!ShortCoefficients({&p, &q})) {
    // Only the root 0 of X·(X² + p) is sure to be short: the one real root, or the middle of three
    // (±√−p beside it).
    if (q != 0 || p == 0) return;
    listed[sgn(p) > 0 ? 0 : 1].form = RationalForm(0);
    return;
  }
  if (roots.discriminant_sign == 0) {
    for (ListedRoot& root : listed) root.form = RationalForm(*root.real->IfRational());
    return;
  }
  const auto r = RationalCubicRoot(p, q);
  if (!r) {
    if (roots.discriminant_sign > 0) listed[0].form = CardanoForm(p, q);
    return;
  }
  // X³ + pX + q = (X − r)(X² + rX + p + r²), whose roots are u ± √w with u = −r/2.
  const mpq_class u = -*r / 2;
  const mpq_class w = abs(-3 * *r * *r - 4 * p) / 4;
  if (roots.discriminant_sign > 0) {
    const auto pair = SurdForms(u, w, true);
    listed[0].form = RationalForm(*r);
    listed[1].form = pair[0];
    listed[2].form = pair[1];
    return;
  }
  // Three real roots, listed from the largest down: r takes its place among u ± √w.
  auto [upper, lower] = SurdForms(u, w, false);
  std::array<std::optional<ExactForm>, 3> by_size = {RationalForm(*r), upper, lower};
  if (!Exceeds(*r, u, 1, w)) {
    by_size = Exceeds(*r, u, -1, w) ? std::array{upper, RationalForm(*r), lower}
                                    : std::array{upper, lower, RationalForm(*r)};
  }
  for (std::size_t i = 0; i < listed.size(); ++i) listed[i].form = std::move(by_size[i]);
}

}  // namespace

std::vector<ListedRoot> ListedRoots(const mpq_class& p, const mpq_class& q,
                                    const CubicRoots& roots) {
  std::vector<ListedRoot> listed = {{&roots.shown, 0, std::nullopt}};
  // The real roots come largest first; the one shown leaves them once (for D = 0 it is the simple
  // root, wherever it stands among them).
  bool shown_left = false;
  const mpq_class* shown = roots.shown.IfRational();
  for (const ExactReal& root : roots.real) {
    const mpq_class* value = root.IfRational();
    const bool is_shown = roots.discriminant_sign != 0
                              ? &root == &roots.real.front()
                              : value != nullptr && shown != nullptr && *value == *shown;
    if (is_shown && !shown_left) {
      shown_left = true;
      continue;
    }
    listed.push_back({&root, 0, std::nullopt});
  }
  if (roots.complex) {
    listed.push_back({nullptr, 1, std::nullopt});
    listed.push_back({nullptr, -1, std::nullopt});
  }
  AddForms(p, q, roots, listed);
  return listed;
}

// Every root, exactly where it has a short closed form, and as decimals.
std::string CubicComputation::Answer(const Coefficients<2>& coefficients,
                                     const CubicSolution& solution) {
  const CubicRoots& roots = solution.roots;
  std::string answer;
  const auto listed = ListedRoots(coefficients[0].exact, coefficients[1].exact, roots);
  for (std::size_t i = 0; i < listed.size(); ++i) {
    if (i > 0) answer += "\n";
    const std::string name = "X" + std::to_string(i + 1);
    const ListedRoot& root = listed[i];
    answer += root.real != nullptr
                  ? RealLine(name, root.form, *root.real)
                  : ComplexLine(name, root.form, roots.complex->re, roots.complex->im, root.s);
  }
  return answer;
}

bool CubicComputation::Verify(const Coefficients<2>& coefficients, const CubicSolution& solution) {
  const auto& [p, q] = coefficients;
  return RootPassesCheck(solution.roots.shown, {q.exact, p.exact, 0, 1});
}

std::optional<FastSolution> CubicComputation::FastSolve(const Shorts<2>& coefficients,
                                                        Places places) {
  const auto x = FilterCubic(coefficients[0], coefficients[1], places);
  if (!x) return std::nullopt;
  return FastSolution{{FixedText(*x)}, std::nullopt};
}

}  // namespace tamrix
