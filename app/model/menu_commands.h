#pragma once
// The commands of the Control and Help menus.

namespace tamrix {

class FrmMain;

// Sets the Click handler of every menu item to its command below.
void ConnectMenuHandlers(FrmMain& form);

// Reset: empties every coefficient field, writes "0" into every result field and clears its
// description, and forgets the worked steps of every panel; nothing else.
void mnuFileNew_Click(FrmMain& form);
// Exit: unloads the main window, which ends the program.
void mnuFileExit_Click(FrmMain& form);
// About: shows frmAbout modally and returns when it has been closed.
void mnuHelpAbout_Click(FrmMain& form);

}  // namespace tamrix
