#pragma once
// Desktop colour schemes the view tests set as the application's palette or a widget's: a light
// one, a dark one with the greys of GTK's Adwaita dark, and a high-contrast one.

#include <QColor>
#include <QPalette>

namespace tamrix::view {

inline QPalette Scheme(QColor window, QColor text, QColor base, QColor button, QColor highlight,
                       QColor highlighted_text, QColor disabled_text) {
  QPalette scheme(button, window);
  scheme.setColor(QPalette::Window, window);
  scheme.setColor(QPalette::WindowText, text);
  scheme.setColor(QPalette::Base, base);
  scheme.setColor(QPalette::AlternateBase, base);
  scheme.setColor(QPalette::Text, text);
  scheme.setColor(QPalette::Button, button);
  scheme.setColor(QPalette::ButtonText, text);
  scheme.setColor(QPalette::Highlight, highlight);
  scheme.setColor(QPalette::HighlightedText, highlighted_text);
  scheme.setColor(QPalette::ToolTipBase, base);
  scheme.setColor(QPalette::ToolTipText, text);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    scheme.setColor(QPalette::Disabled, role, disabled_text);
  }
  return scheme;
}

// A light scheme: black text on white, a blue highlight.
inline QPalette LightScheme() {
  return Scheme(QColor(239, 239, 239), QColor(0, 0, 0), QColor(255, 255, 255),
                QColor(239, 239, 239), QColor(48, 140, 198), QColor(255, 255, 255),
                QColor(120, 120, 120));
}

// A dark desktop scheme, with the greys of GTK's Adwaita dark.
inline QPalette DarkScheme() {
  return Scheme(QColor(53, 53, 53), QColor(238, 238, 236), QColor(45, 45, 45), QColor(60, 60, 60),
                QColor(53, 132, 228), QColor(255, 255, 255), QColor(145, 145, 145));
}

// A high-contrast scheme: white text on black, a cyan highlight.
inline QPalette HighContrastScheme() {
  return Scheme(QColor(0, 0, 0), QColor(255, 255, 255), QColor(0, 0, 0), QColor(0, 0, 0),
                QColor(26, 235, 255), QColor(0, 0, 0), QColor(63, 242, 63));
}

}  // namespace tamrix::view
