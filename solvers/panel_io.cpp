#include "solvers/panel_io.h"

namespace tamrix {

bool AllFinite(std::initializer_list<double> values) {
  for (double value : values) {
    if (!std::isfinite(value)) return false;
  }
  return true;
}

bool AllFiniteOrReport(FrmMain& form, std::initializer_list<double> values) {
  if (AllFinite(values)) return true;
  form.ShowMessage(MessageKind::Error, msg::kOutOfRange);
  return false;
}

}  // namespace tamrix
