#pragma once

class QWidget;

namespace tamrix::view {

// Loads a fresh frmAbout, shows it modally over its owner and returns once it has been closed.
void ShowAboutWindow(QWidget* owner);

}  // namespace tamrix::view
