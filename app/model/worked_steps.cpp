#include "app/model/worked_steps.h"

#include <utility>

#include "app/model/frm_main.h"

namespace tamrix {

const StepsSource& SourceOf(StepsPanel panel) {
  static const std::array<StepsSource, kStepsPanelCount> sources = {{
      {StepsPanel::Linear, Button::Command1, {Field::Text1, Field::Text2}},
      {StepsPanel::Quadratic, Button::Command2, {Field::Text4, Field::Text5, Field::Text6}},
      {StepsPanel::Cubic, Button::Command3, {Field::Text10, Field::Text11}},
      {StepsPanel::System,
       Button::Command4,
       {Field::Text13, Field::Text14, Field::Text15, Field::Text9, Field::Text16, Field::Text17,
        Field::Text18, Field::Text25, Field::Text19, Field::Text20, Field::Text21, Field::Text26}},
  }};
  return sources[Index(panel)];
}

void StepsBook::SetBuilder(StepsPanel panel, StepsBuilder builder) {
  builders_[Index(panel)] = std::move(builder);
  pages_[Index(panel)].built.reset();
}

bool StepsBook::RecordPress(const FrmMain& form, Button button) {
  for (StepsPanel panel : kStepsPanels) {
    const StepsSource& source = SourceOf(panel);
    if (source.solve != button) continue;
    std::vector<std::string> texts;
    for (Field field : source.coefficients) texts.push_back(form.Text(field));
    pages_[Index(panel)] = {std::move(texts), std::nullopt};
    last_ = panel;
    return true;
  }
  return false;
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
