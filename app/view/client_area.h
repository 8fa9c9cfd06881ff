#pragma once
// The client area of frmMain between the menu bar and the status bar. Its own surface carries what
// stands beneath the child controls: the lines printed by PrintLine and the braces' segments.

#include <QLine>
#include <QObject>
#include <QWidget>

#include "app/model/frm_main.h"

namespace tamrix::view {

// A line segment of the design. It is drawn on the client area's surface rather than being a widget
// of its own, but is an object so that it can be found by its design name.
class DesignLine : public QObject {
  Q_OBJECT
  Q_PROPERTY(QLine line READ Line CONSTANT)

 public:
  DesignLine(QLine line, QObject* parent) : QObject(parent), line_(line) {}
  QLine Line() const { return line_; }

 private:
  QLine line_;
};

class ClientArea : public QWidget {
  Q_OBJECT

 public:
  explicit ClientArea(const FrmMain& model, QWidget* parent);

  // Where PrintLine puts line `index`: x = 0, one line of the window's font below the one before.
  int PrintedLineTop(std::size_t index) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const FrmMain& model_;
  std::vector<const DesignLine*> lines_;
};

}  // namespace tamrix::view
