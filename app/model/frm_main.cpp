#include "app/model/frm_main.h"

#include <algorithm>
#include <utility>

#include "app/model/panel_table.h"
#include "numtext/number_text.h"

namespace tamrix {
FrmMain::FrmMain() {
  for (Field field : kResultFields) texts_[Index(field)] = FormatInteger(0);
  enabled_.fill(true);
  for (Button button : kCheckButtons) enabled_[Index(button)] = false;
}

const std::string& FrmMain::Text(Field field) const {
  return texts_[Index(field)];
}

namespace {

// What a coefficient field says of the characters its reading leaves out, or nothing.
std::string UnreadNote(std::string_view text) {
  const std::string_view unread = UnreadPart(text);
  if (unread.empty()) return {};
  // The first characters only, cut at a character's boundary.
  std::size_t cut = 0;
  std::size_t characters = 0;
  while (cut < unread.size() && characters < msg::kUnreadQuoted) {
    ++cut;
    while (cut < unread.size() && (static_cast<unsigned char>(unread[cut]) & 0xC0) == 0x80) ++cut;
    ++characters;
  }
  std::string note(msg::kUnreadBefore);
  note += unread.substr(0, cut);
  if (cut < unread.size()) note += "…";
  note += msg::kUnreadAfter;
  return note;
}

}  // namespace

void FrmMain::SetText(Field field, std::string text) {
  std::string& current = texts_[Index(field)];
  if (current == text) return;
  current = std::move(text);
  if (const PanelControls* panel = PanelReading(field)) {
    if (solved_[PanelIndex(*panel)]) SetStale(*panel, true);
    SetDescription(field, UnreadNote(current));
  } else if (const PanelControls* showing = PanelShowing(field)) {
    // Until the solve writing it says so, a result is no root of the fields.
    solved_[PanelIndex(*showing)] = false;
    SetStale(*showing, false);
  }
  if (presenter_ != nullptr) presenter_->TextChanged(field);
}

bool FrmMain::Stale(Field result) const {
  return stale_[Index(result)];
}

void FrmMain::SolveWritten(const PanelControls& panel, bool by_fast_path) {
  solved_[PanelIndex(panel)] = true;
  fast_solved_[PanelIndex(panel)] = by_fast_path;
  SetStale(panel, false);
  if (presenter_ != nullptr) presenter_->SolveReported(panel, true);
}

bool FrmMain::ShowsFastSolve(const PanelControls& panel) const {
  const std::size_t i = PanelIndex(panel);
  return solved_[i] && fast_solved_[i] &&
         std::none_of(panel.results.begin(), panel.results.end(),
                      [this](const ResultSlot& slot) { return Stale(slot.field); });
}

void FrmMain::TakeSolvesFrom(const FrmMain& other) {
  solved_ = other.solved_;
  fast_solved_ = other.fast_solved_;
  stale_ = other.stale_;
}

void FrmMain::SolveRefused(const PanelControls& panel) {
  fast_solved_[PanelIndex(panel)] = false;
  if (solved_[PanelIndex(panel)]) SetStale(panel, true);
  if (presenter_ != nullptr) presenter_->SolveReported(panel, false);
}

void FrmMain::SetStale(const PanelControls& panel, bool stale) {
  for (const ResultSlot& slot : panel.results) {
    bool& current = stale_[Index(slot.field)];
    if (current == stale) continue;
    current = stale;
    if (presenter_ != nullptr) presenter_->StaleChanged(slot.field);
  }
}

const std::string& FrmMain::Description(Field field) const {
  std::shared_ptr<PendingDescription>& pending = pending_[Index(field)];
  if (pending) {
    descriptions_[Index(field)] = pending->Get();
    pending.reset();
  }
  return descriptions_[Index(field)];
}

void FrmMain::SetDescription(Field field, std::string description) {
  const bool was_pending = pending_[Index(field)] != nullptr;
  pending_[Index(field)].reset();
  std::string& current = descriptions_[Index(field)];
  if (current == description && !was_pending) return;
  current = std::move(description);
  if (presenter_ != nullptr) presenter_->DescriptionChanged(field);
}

void FrmMain::SetDescriptionWhenAsked(std::span<const Field> fields,
                                      std::function<std::string()> make) {
  SetDescriptionWhenAsked(fields, std::make_shared<PendingDescription>(std::move(make)));
}

void FrmMain::SetDescriptionWhenAsked(std::span<const Field> fields,
                                      std::shared_ptr<PendingDescription> pending) {
  for (Field field : fields) pending_[Index(field)] = pending;
  if (presenter_ == nullptr) return;
  for (Field field : fields) presenter_->DescriptionChanged(field);
}

bool FrmMain::Enabled(Button button) const {
  return enabled_[Index(button)];
}

void FrmMain::SetEnabled(Button button, bool enabled) {
  bool& current = enabled_[Index(button)];
  if (current == enabled) return;
  current = enabled;
  if (presenter_ != nullptr) presenter_->EnabledChanged(button);
}

void FrmMain::ShowMessage(MessageKind kind, std::string_view text) {
  if (presenter_ != nullptr) presenter_->ShowMessage(kind, kAppTitle, text);
}

void FrmMain::PrintLine(std::string text) {
  printed_.push_back(std::move(text));
  if (presenter_ != nullptr) presenter_->LinePrinted(printed_.size() - 1);
}

void FrmMain::SetClickHandler(Button button, ClickHandler handler) {
  handlers_[Index(button)] = handler;
}

void FrmMain::SetClickHandler(MenuItem item, ClickHandler handler) {
  menu_handlers_[Index(item)] = handler;
}

void FrmMain::Click(Button button) {
  ClickHandler handler = handlers_[Index(button)];
  if (!loaded_ || !Enabled(button) || handler == nullptr) return;
  // A solve is recorded with its coefficients as pressed; its steps are told of once it has ended.
  const bool solve = steps_.RecordPress(*this, button);
  handler(*this);
  if (solve) steps_.Recorded();
}

void FrmMain::Click(MenuItem item) {
  ClickHandler handler = menu_handlers_[Index(item)];
  if (loaded_ && handler != nullptr) handler(*this);
}

void FrmMain::ShowAbout() {
  if (presenter_ != nullptr) presenter_->ShowAbout();
}

void FrmMain::Unload() {
  if (!loaded_) return;
  loaded_ = false;
  if (presenter_ != nullptr) presenter_->Unload();
}

}  // namespace tamrix
