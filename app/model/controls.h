#pragma once
// The controls of frmMain that handlers act on, by their design names.

#include <string_view>

#include "numtext/enum_names.h"

namespace tamrix {

// The text boxes Text1 to Text26; the value is the number in the name.
enum class Field : int {
  Text1 = 1,
  Text2,
  Text3,
  Text4,
  Text5,
  Text6,
  Text7,
  Text8,
  Text9,
  Text10,
  Text11,
  Text12,
  Text13,
  Text14,
  Text15,
  Text16,
  Text17,
  Text18,
  Text19,
  Text20,
  Text21,
  Text22,
  Text23,
  Text24,
  Text25,
  Text26,
};
inline constexpr int kFieldCount = 26;

// The buttons Command1 to Command8; the value is the number in the name.
enum class Button : int {
  Command1 = 1,
  Command2,
  Command3,
  Command4,
  Command5,
  Command6,
  Command7,
  Command8,
};
inline constexpr int kButtonCount = 8;

enum class MenuItem : int { mnuFileNew, mnuFileExit, mnuHelpAbout };
inline constexpr int kMenuItemCount = 3;

// The position of a control in an array of all fields or all buttons, from 0.
constexpr int Index(Field field) {
  return static_cast<int>(field) - 1;
}
constexpr int Index(Button button) {
  return static_cast<int>(button) - 1;
}
constexpr int Index(MenuItem item) {
  return static_cast<int>(item);
}

// The design names, which the view gives its widgets and the driver's scripts use.
inline constexpr EnumNames<Field, kFieldCount> kFieldNames = {{
    {Field::Text1, "Text1"},   {Field::Text2, "Text2"},   {Field::Text3, "Text3"},
    {Field::Text4, "Text4"},   {Field::Text5, "Text5"},   {Field::Text6, "Text6"},
    {Field::Text7, "Text7"},   {Field::Text8, "Text8"},   {Field::Text9, "Text9"},
    {Field::Text10, "Text10"}, {Field::Text11, "Text11"}, {Field::Text12, "Text12"},
    {Field::Text13, "Text13"}, {Field::Text14, "Text14"}, {Field::Text15, "Text15"},
    {Field::Text16, "Text16"}, {Field::Text17, "Text17"}, {Field::Text18, "Text18"},
    {Field::Text19, "Text19"}, {Field::Text20, "Text20"}, {Field::Text21, "Text21"},
    {Field::Text22, "Text22"}, {Field::Text23, "Text23"}, {Field::Text24, "Text24"},
    {Field::Text25, "Text25"}, {Field::Text26, "Text26"},
}};
inline constexpr EnumNames<Button, kButtonCount> kButtonNames = {{
    {Button::Command1, "Command1"},
    {Button::Command2, "Command2"},
    {Button::Command3, "Command3"},
    {Button::Command4, "Command4"},
    {Button::Command5, "Command5"},
    {Button::Command6, "Command6"},
    {Button::Command7, "Command7"},
    {Button::Command8, "Command8"},
}};
inline constexpr EnumNames<MenuItem, kMenuItemCount> kMenuItemNames = {{
    {MenuItem::mnuFileNew, "mnuFileNew"},
    {MenuItem::mnuFileExit, "mnuFileExit"},
    {MenuItem::mnuHelpAbout, "mnuHelpAbout"},
}};

constexpr std::string_view Name(Field field) {
  return NameIn(kFieldNames, field);
}
constexpr std::string_view Name(Button button) {
  return NameIn(kButtonNames, button);
}
constexpr std::string_view Name(MenuItem item) {
  return NameIn(kMenuItemNames, item);
}

}  // namespace tamrix
