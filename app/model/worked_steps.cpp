#include "app/model/worked_steps.h"

#include <utility>

#include "app/model/frm_main.h"

namespace tamrix {

void StepsBook::SetBuilder(StepsPanel panel, StepsBuilder builder) {
  builders_[Index(panel)] = std::move(builder);
  pages_[Index(panel)].built.reset();
}

std::optional<StepsBook::PressRecord> StepsBook::Capture(const FrmMain& form, Button button) {
  for (const PanelControls& controls : kPanels) {
    if (controls.solve != button) continue;
    std::vector<std::string> texts;
    texts.reserve(controls.coefficients.size());
    for (Field field : controls.coefficients) texts.push_back(form.Text(field));
    return PressRecord{controls.id, std::move(texts)};
  }
  return std::nullopt;
}

void StepsBook::Record(PressRecord pressed) {
  pages_[Index(pressed.panel)] = {std::move(pressed.texts), std::nullopt};
  last_ = pressed.panel;
}

bool StepsBook::RecordPress(const FrmMain& form, Button button) {
  std::optional<PressRecord> pressed = Capture(form, button);
  if (!pressed) return false;
  Record(std::move(*pressed));
  return true;
}

void StepsBook::Recorded() const {
  if (listener_) listener_();
}

void StepsBook::Clear() {
  pages_ = {};
  last_.reset();
  if (listener_) listener_();
}

const WorkedSteps& StepsBook::Steps(StepsPanel panel) {
  Page& page = pages_[Index(panel)];
  if (!page.texts || !builders_[Index(panel)]) return empty_;
  if (!page.built) page.built = builders_[Index(panel)](*page.texts);
  return *page.built;
}

}  // namespace tamrix
