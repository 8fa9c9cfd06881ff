#pragma once
// A presenter for the model tests: records every message box and answers it at once, and keeps
// one log of what the user would see happen, in order.

#include <ostream>
#include <string>
#include <vector>

#include "app/model/frm_main.h"
#include "app/model/menu_commands.h"
#include "solvers/press/panel_handlers.h"

namespace tamrix::testing {

struct Message {
  MessageKind kind;
  std::string title;
  std::string text;
  bool operator==(const Message&) const = default;
};

// How a failing expectation shows a message: its kind and text.
inline void PrintTo(const Message& m, std::ostream* os) {
  *os << static_cast<int>(m.kind) << " \"" << m.title << "\" \"" << m.text << "\"";
}

class RecordingPresenter : public FrmMainPresenter {
 public:
  void TextChanged(Field field) override { log.push_back("text " + std::string(Name(field))); }
  void ShowMessage(MessageKind kind, std::string_view title, std::string_view text) override {
    messages.push_back({kind, std::string(title), std::string(text)});
    log.push_back("message " + std::string(text));
  }
  void ShowAbout() override { log.push_back("about"); }
  void Unload() override { log.push_back("unload"); }

  std::vector<Message> messages;
  std::vector<std::string> log;
};

// The main window with every panel wired, as the program starts it.
struct FormFixture {
  FormFixture() {
    form.SetPresenter(&presenter);
    ConnectPanelHandlers(form);
    ConnectMenuHandlers(form);
  }

  // Presses the button and returns the messages it showed.
  std::vector<Message> Press(Button button) {
    presenter.messages.clear();
    form.Click(button);
    return presenter.messages;
  }
  void Type(Field field, std::string text) { form.SetText(field, std::move(text)); }

  RecordingPresenter presenter;
  FrmMain form;
};

inline Message Plain(std::string_view text) {
  return {MessageKind::Plain, "Tamrix 2.0", std::string(text)};
}
inline Message Warning(std::string_view text) {
  return {MessageKind::Warning, "Tamrix 2.0", std::string(text)};
}
inline Message Error(std::string_view text) {
  return {MessageKind::Error, "Tamrix 2.0", std::string(text)};
}

}  // namespace tamrix::testing
