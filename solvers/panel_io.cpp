#include "solvers/panel_io.h"

namespace tamrix {

bool AllFiniteOrReport(FrmMain& form, std::initializer_list<double> values) {
  for (double value : values) {
    if (!std::isfinite(value)) {
      form.ShowMessage(MessageKind::Error, msg::kOutOfRange);
      return false;
    }
  }
  return true;
}

}  // namespace tamrix
