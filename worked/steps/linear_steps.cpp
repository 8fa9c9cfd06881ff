#include "numtext/message.h"
#include "solvers/linear.h"
#include "solvers/math/exact_forms.h"
#include "worked/steps/renderings.h"
#include "worked/steps/step_text.h"
#include "worked/steps/step_words.h"
#include "worked/steps/steps.h"

namespace tamrix {

using namespace steps;

WorkedSteps LinearSteps(const std::vector<std::string>& texts) {
  const auto read = ReadExact(texts);
  if (!read) return Page({std::string(msg::kOutOfRange)}).Rendered();
  const mpq_class& a = (*read)[0];
  const mpq_class& b = (*read)[1];
  Page page({(a == 0 ? WithZeroLead("0X", Sum({{b, ""}})) : Sum({{a, "X"}, {b, ""}})) + " = 0"});
  if (a == 0) {
    page.Headed(words::kSolution, words::kLinearZeroCoefficient);
    page.Line(msg::kLinearZeroCoefficient);
    return page.Rendered();
  }
  const Num minus_b = Typed(-b);
  page.Headed(words::kSolution, words::MovedLinear(Sum({{a, "X"}}), minus_b.text));
  if (!ShortCoefficients({&a, &b})) {
    // −b/a over the typed denominators, never reduced.
    const Num root = Approximately(Quotient(-b.get_num() * a.get_den(), a.get_num() * b.get_den()));
    page.Line(words::kCheckLeftOut);
    page.Line(Chain(std::string(words::kCoefficientToOne))
                  .Then(minus_b.text + "/" + Put(Typed(a)), false)
                  .Then(root)
                  .Text());
    page.Conclusion("∴ " + Chain("X").Then(root).Text());
    return page.Rendered();
  }
  const mpq_class x = *SolveLinear(a, b).IfRational();
  const Num root = Value(x);
  if (a != 1) {
    Chain divided{std::string(words::kCoefficientToOne)};
    divided.Then(minus_b.text + "/" + Put(Typed(a)), minus_b.exact && Typed(a).exact);
    divided.Then(root);
    // A fraction whose decimal ends is given as that decimal too, as the answers give it.
    if (x.get_den() != 1) {
      const Num decimal = Typed(x);
      if (decimal.exact && decimal.text.find("×") == std::string::npos) divided.Then(decimal);
    }
    page.Line(divided.Text());
  }
  page.Conclusion("∴ " + Chain("X").Then(root).Text());
  page.Headed(words::kCheck, words::LinearCheckWith(root.text));
  const Num put = Value(x);
  page.Line(LeftSide({{a, Put(put)}, {b, ""}}, put.exact, {Written(a * x), Written(b)},
                     Value(a * x + b)));
  return page.Rendered();
}

}  // namespace tamrix
