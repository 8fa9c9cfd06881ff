#include "app/model/menu_commands.h"

#include "app/model/frm_main.h"
#include "numtext/number_text.h"

namespace tamrix {

void ConnectMenuHandlers(FrmMain& form) {
  form.SetClickHandler(MenuItem::mnuFileNew, mnuFileNew_Click);
  form.SetClickHandler(MenuItem::mnuFileExit, mnuFileExit_Click);
  form.SetClickHandler(MenuItem::mnuHelpAbout, mnuHelpAbout_Click);
}

void mnuFileNew_Click(FrmMain& form) {
  for (Field field : kCoefficientFields) form.SetText(field, "");
  for (Field field : kResultFields) {
    form.SetText(field, FormatInteger(0));
    form.SetDescription(field, "");
  }
  form.Steps().Clear();
}

void mnuFileExit_Click(FrmMain& form) {
  form.Unload();
}

void mnuHelpAbout_Click(FrmMain& form) {
  form.ShowAbout();
}

}  // namespace tamrix
