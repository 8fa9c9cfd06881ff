#pragma once
// A press of a button run apart from the window it was made on.
//
// Preparing copies what a handler can read of frmMain (every field's text and description, every
// button's enabled flag) together with the button's Click handler. Running calls the handler on
// that copy and records, in order, everything it does: the texts and descriptions it writes, the
// buttons it enables or disables, its messages and printed lines, how a solve ended. Applying does
// the same on the window, step by step, each message box waiting for the user as it does in a
// direct Click; a solve's coefficient texts as they were at the press go to the window's worked
// steps. A description left to be made when asked for (a solve's answer) stays so, in the copy and
// on the window alike: the press makes none.
//
// Preparing and applying belong to the window's thread; running may happen on any thread, since
// it touches nothing but the copy, and can be cancelled with the token it is given.

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "app/model/frm_main.h"
#include "threads/interruption.h"

namespace tamrix {

class PressJob {
 public:
  // The press of `button` as Click would run it, or nothing when Click would do nothing (the
  // window unloaded, the button disabled or without a handler).
  static std::unique_ptr<PressJob> Prepare(const FrmMain& form, Button button);
  ~PressJob();
  PressJob(const PressJob&) = delete;
  PressJob& operator=(const PressJob&) = delete;

  Button button() const { return button_; }

  // Runs the handler on the copy, once. A cancelled run records nothing, and applying it does
  // nothing.
  void Run(const CancelToken& token);

  // Does on `form` what the run recorded, in order; stops if the window is unloaded meanwhile.
  void Apply(FrmMain& form) const;

 private:
  struct WriteText {
    Field field;
    std::string text;
  };
  struct WriteDescription {
    Field field;
    std::string description;
  };
  struct DescribeWhenAsked {
    Field field;
    std::shared_ptr<PendingDescription> pending;
  };
  struct Enable {
    Button button;
    bool enabled;
  };
  struct Message {
    MessageKind kind;
    std::string text;
  };
  struct Print {
    std::string text;
  };
  // How a solve ended: its roots written, or refused.
  struct SolveEnd {
    const PanelControls* panel;
    bool written;
    bool by_fast_path;
  };
  using Effect = std::variant<WriteText, WriteDescription, DescribeWhenAsked, Enable, Message,
                              Print, SolveEnd>;
  class Recorder;

  explicit PressJob(Button button);

  Button button_;
  // A solve's coefficient texts as pressed, for the window's worked steps; none once cancelled.
  std::optional<StepsBook::PressRecord> pressed_;
  FrmMain copy_;
  std::vector<Effect> effects_;
};

}  // namespace tamrix
