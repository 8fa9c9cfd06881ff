#pragma once

class QWidget;

namespace tamrix::view {

// About: loads a fresh frmAbout, shows it application-modal and centred over its owner (the main
// window) and returns once it has been closed, by 确定, Enter, Esc or its close button. The window
// is discarded on closing, so every opening runs its load step again.
void ShowAboutWindow(QWidget* owner);

}  // namespace tamrix::view
