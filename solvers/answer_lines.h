#pragma once
// The panels' whole answers as their result fields describe them: one line per unknown or root,
// the exact value in simplest form and its decimal, "X = -4/3 ≈ -1.33333333333333".

#include <gmpxx.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "app/model/frm_main.h"
#include "numtext/exact_real.h"
#include "solvers/exact_forms.h"

namespace tamrix {

// A decimal beside an exact form: its text and whether it is the value exactly.
struct DecimalText {
  std::string text;
  bool exact = false;
};

// A real value rounded once to 15 significant digits in the pattern of FormatFixed, without the
// full stop after a whole number: "-0.5", "1.4142135623731", "4". It is exact when the value is
// a rational (known to the caller, or to the value itself) that the decimal equals.
DecimalText DecimalOf(const ExactReal& value, const mpq_class* rational = nullptr);
// re + s·im·i with im > 0, s = +1 or -1: "-0.5 + 0.866025403784439 i".
DecimalText ComplexDecimalOf(const DecimalText& re, const DecimalText& im, int s);

// One line of an answer: "X = -4/3 ≈ -1.33333333333333", "X = 1/4 = 0.25", "X = 2",
// "X2 ≈ -0.629960524947437 + 1.09112363597172 i". Without a form the decimal stands alone, after
// " = " when it is the value exactly.
std::string AnswerLine(std::string_view name, const std::optional<ExactForm>& form,
                       const DecimalText& decimal);

// The line of a value, with its exact form when it is rational: "X = 3/4 = 0.75".
std::string ValueLine(std::string_view name, const ExactReal& value);

// Writes the answer as the description of each of the panel's result fields.
void WriteAnswer(FrmMain& form, std::initializer_list<Field> fields, const std::string& answer);

}  // namespace tamrix
