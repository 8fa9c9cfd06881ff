#include "app/model/frm_main.h"

#include <utility>

#include "app/model/menu_commands.h"
#include "numtext/number_text.h"

namespace tamrix {
namespace {}  // namespace

FrmMain::FrmMain(FrmMainPresenter& presenter) : presenter_(presenter) {
  for (Field field : kResultFields) texts_[Index(field)] = FormatInteger(0);
  enabled_.fill(true);
  for (Button button : kCheckButtons) enabled_[Index(button)] = false;
}

const std::string& FrmMain::Text(Field field) const {
  return texts_[Index(field)];
}

void FrmMain::SetText(Field field, std::string text) {
  std::string& current = texts_[Index(field)];
  if (current == text) return;
  current = std::move(text);
  presenter_.TextChanged(field);
}

const std::string& FrmMain::Description(Field field) const {
  return descriptions_[Index(field)];
}

void FrmMain::SetDescription(Field field, std::string description) {
  std::string& current = descriptions_[Index(field)];
  if (current == description) return;
  current = std::move(description);
  presenter_.DescriptionChanged(field);
}

bool FrmMain::Enabled(Button button) const {
  return enabled_[Index(button)];
}

void FrmMain::SetEnabled(Button button, bool enabled) {
  bool& current = enabled_[Index(button)];
  if (current == enabled) return;
  current = enabled;
  presenter_.EnabledChanged(button);
}

void FrmMain::ShowMessage(MessageKind kind, std::string_view text) {
  presenter_.ShowMessage(kind, kAppTitle, text);
}

void FrmMain::PrintLine(std::string text) {
  printed_.push_back(std::move(text));
  presenter_.LinePrinted(printed_.size() - 1);
}

void FrmMain::SetClickHandler(Button button, ClickHandler handler) {
  handlers_[Index(button)] = handler;
}

void FrmMain::Click(Button button) {
  ClickHandler handler = handlers_[Index(button)];
  if (loaded_ && Enabled(button) && handler != nullptr) handler(*this);
}

void FrmMain::Click(MenuItem item) {
  if (!loaded_) return;
  switch (item) {
    case MenuItem::mnuFileNew:
      mnuFileNew_Click(*this);
      break;
    case MenuItem::mnuFileExit:
      mnuFileExit_Click(*this);
      break;
    case MenuItem::mnuHelpAbout:
      mnuHelpAbout_Click(*this);
      break;
  }
}

void FrmMain::ShowAbout() {
  presenter_.ShowAbout();
}

void FrmMain::Unload() {
  if (!loaded_) return;
  loaded_ = false;
  presenter_.Unload();
}

}  // namespace tamrix
