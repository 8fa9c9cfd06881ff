#include <variant>

#include "numtext/message.h"
#include "solvers/linear.h"
#include "solvers/math/exact_forms.h"
#include "worked/steps/renderings.h"
#include "worked/steps/step_text.h"
#include "worked/steps/step_words.h"
#include "worked/steps/steps.h"

namespace tamrix {

using namespace steps;

namespace {

// 系数化为1 with a root that has an exact form: −b/a, its value and, for a fraction whose decimal
// ends, that decimal too, as the answers give it.
std::string Divided(const std::string& quotient, const mpq_class& x) {
  Chain divided{std::string(words::kCoefficientToOne)};
  divided.Then(quotient, true);
  divided.Then(Value(x));
  if (x.get_den() != 1) {
    const Num decimal = Typed(x);
    if (decimal.exact && decimal.text.find("×") == std::string::npos) divided.Then(decimal);
  }
  return divided.Text();
}

// 验算 with the root put in exactly: its value, or the quotient −b/a where the value has no short
// exact form.
void Check(const mpq_class& a, const mpq_class& b, const mpq_class& x, const Num& put, Page& page) {
  page.Headed(words::kCheck, words::LinearCheckWith(put.text));
  page.Line(LeftSide({Named(a, "a", Put(put)), Named(b, "b", "")}, true,
                     {Named(a * x, "−b"), Named(b, "b")}, Value(a * x + b)));
}

}  // namespace

WorkedSteps LinearSteps(const std::vector<std::string>& texts) {
  const auto read = ReadExact(texts);
  if (!read) return Page({std::string(msg::kOutOfRange)}).Rendered();
  const mpq_class& a = (*read)[0];
  const mpq_class& b = (*read)[1];
  const Term b_term = Named(b, "b", "");
  Page page(
      {(a == 0 ? WithZeroLead("0X", Sum({b_term})) : Sum({Named(a, "a", "X"), b_term})) + " = 0"});
  const bool short_terms = ShortCoefficients({&a, &b});
  if (std::string note = ApproximationsNote({{"a", &a}, {"b", &b}}, !short_terms); !note.empty()) {
    page.Line(std::move(note));
  }
  if (a == 0) {
    page.Headed(words::kSolution,
                words::Refused(words::kLinearZeroCoefficient, msg::kLinearZeroCoefficient));
    return page.Rendered();
  }
  const Num minus_b = Named(-b, "−b");
  page.Headed(words::kSolution, words::MovedLinear(Sum({Named(a, "a", "X")}), minus_b.text));
  // −b/a over the coefficients as written, never reduced.
  const std::string quotient = minus_b.text + "/" + Put(Named(a, "a"));
  const auto solved =
      LinearComputation::Solve({Coefficient{a.get_d(), a}, Coefficient{b.get_d(), b}});
  if (const auto* refusal = std::get_if<Refusal>(&solved)) {
    page.Line(Chain(std::string(words::kCoefficientToOne)).Then(quotient, true).Text());
    page.Line(words::Refused(words::kRootBeyondRange, refusal->message.text));
    return page.Rendered();
  }
  if (!short_terms) {
    const Num root = Approximately(Quotient(-b.get_num() * a.get_den(), a.get_num() * b.get_den()));
    page.Line(Chain(std::string(words::kCoefficientToOne)).Then(quotient, true).Then(root).Text());
    page.Conclusion("∴ " + Chain("X").Then(root).Text());
    return page.Rendered();
  }
  const mpq_class x = *SolveLinear(a, b).IfRational();
  const Num root = Value(x);
  if (a != 1) page.Line(Divided(quotient, x));
  const Num put = root.exact ? root : Num{quotient, true};
  page.Conclusion("∴ " + Chain("X").Then(root).Text());
  Check(a, b, x, put, page);
  return page.Rendered();
}

}  // namespace tamrix
