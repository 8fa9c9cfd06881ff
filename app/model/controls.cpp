#include "app/model/controls.h"

namespace tamrix {
namespace {

constexpr std::array<std::string_view, kFieldCount> kFieldNames = {
    "Text1",  "Text2",  "Text3",  "Text4",  "Text5",  "Text6",  "Text7",  "Text8",  "Text9",
    "Text10", "Text11", "Text12", "Text13", "Text14", "Text15", "Text16", "Text17", "Text18",
    "Text19", "Text20", "Text21", "Text22", "Text23", "Text24", "Text25", "Text26"};

constexpr std::array<std::string_view, kButtonCount> kButtonNames = {
    "Command1", "Command2", "Command3", "Command4", "Command5", "Command6", "Command7", "Command8"};

}  // namespace

std::string_view Name(Field field) {
  return kFieldNames[Index(field)];
}

std::string_view Name(Button button) {
  return kButtonNames[Index(button)];
}

std::string_view Name(MenuItem item) {
  switch (item) {
    case MenuItem::mnuFileExit:
      return "mnuFileExit";
    case MenuItem::mnuHelpAbout:
      return "mnuHelpAbout";
    case MenuItem::mnuFileNew:
      break;
  }
  return "mnuFileNew";
}

}  // namespace tamrix
