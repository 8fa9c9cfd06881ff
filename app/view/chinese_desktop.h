#pragma once
// What makes the toolkit itself speak the program's language: Qt's own texts (the message box's
// button, the text fields' context menus) in Simplified Chinese whatever the user's locale, and
// the window's 宋体 as the application's font, so that menus, message boxes and tooltips are set
// in the same face as the windows.

class QApplication;
class QLocale;

namespace tamrix::view {

// Simplified Chinese as written in mainland China: the language of every text the program and the
// toolkit show, and the source of the status bar's short date form.
QLocale ProgramLocale();

// Loads Qt's Simplified Chinese translation into `app` and sets the application font. Called once,
// right after the application has been made and before any window.
void PrepareChineseDesktop(QApplication& app);

}  // namespace tamrix::view
