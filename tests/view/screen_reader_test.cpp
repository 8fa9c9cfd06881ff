// The main window as a screen reader and other assistive technology meet it, through Qt's
// accessibility interfaces on the offscreen platform: text put into a field by any means is what
// the solve reads, a solve's result is told at the button that was pressed, and a check leaves the
// focus in its own panel.

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <algorithm>
#include <vector>

#include "app/module1.h"
#include "app/view/main_window.h"
#include "view_fixture.h"

namespace tamrix::view {
namespace {

// The events Qt raises for assistive technology, as the platform bridge would pass them on.
struct SeenEvent {
  QObject* object;
  QAccessible::Event type;
  QString description;
};
std::vector<SeenEvent>* seen_events = nullptr;

void RecordEvent(QAccessibleEvent* event) {
  if (seen_events == nullptr) return;
  QString description;
  if (event->type() == QAccessible::DescriptionChanged) {
    description = event->accessibleInterface()->text(QAccessible::Description);
  }
  seen_events->push_back({event->object(), event->type(), description});
}

QString Description(QWidget* widget) {
  return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}

// How a text gets into a field.
enum class Way {
  InterfaceInsert,   // assistive technology inserts it into the empty field
  InterfaceReplace,  // ... replaces what was there (as AT-SPI's "set contents" does)
  InterfaceDelete,   // ... deletes what follows it
  SetText,
  Paste,
  Undo,         // typed, deleted and brought back by undo
  InputMethod,  // committed by an input method
};

void Enter(QLineEdit* edit, const QString& text, Way way) {
  QAccessibleEditableTextInterface* editable =
      QAccessible::queryAccessibleInterface(edit)->editableTextInterface();
  switch (way) {
    case Way::InterfaceInsert:
      editable->insertText(0, text);
      break;
    case Way::InterfaceReplace:
      edit->setText(QStringLiteral("99"));
      editable->replaceText(0, 2, text);
      break;
    case Way::InterfaceDelete:
      edit->setText(text + QStringLiteral("7"));
      editable->deleteText(int(text.size()), int(text.size()) + 1);
      break;
    case Way::SetText:
      edit->setText(text);
      break;
    case Way::Paste:
      QApplication::clipboard()->setText(text);
      edit->setFocus();
      edit->paste();
      break;
    case Way::Undo:
      edit->setFocus();
      QTest::keyClicks(edit, text);
      edit->selectAll();
      QTest::keyClick(edit, Qt::Key_Delete);
      edit->undo();
      break;
    case Way::InputMethod: {
      edit->setFocus();
      QInputMethodEvent commit;
      commit.setCommitString(text);
      QApplication::sendEvent(edit, &commit);
      break;
    }
  }
}

// Fields given texts, in order.
using Entries = QList<QPair<QString, QString>>;

}  // namespace

class ScreenReaderTest : public QObject, private ViewFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void init();
  void cleanup();

  void everyWayOfChangingAFieldIsSolved_data();
  void everyWayOfChangingAFieldIsSolved();
  void modelWritesKeepTheirPlace();
  void solveResultIsToldAtTheFocusedButton_data();
  void solveResultIsToldAtTheFocusedButton();
  void spokenResultFollowsTheResultFields();
  void focusStaysInItsPanelAfterACheck_data();
  void focusStaysInItsPanelAfterACheck();
  void tabIntoAFieldTellsItsSelectionOnlyWithTheFocus();

 private:
  void Fill(const Entries& entries) {
    for (const auto& [field, text] : entries) Find<QLineEdit>(field)->setText(text);
  }
  QList<SeenEvent> DescriptionEventsOf(const QString& button) const {
    QList<SeenEvent> found;
    for (const SeenEvent& event : events_) {
      if (event.object == Find(button) && event.type == QAccessible::DescriptionChanged) {
        found << event;
      }
    }
    return found;
  }

  std::vector<SeenEvent> events_;
  // Every message box, closed with OK: its text and which control of the main window has the
  // focus meanwhile.
  QStringList messages_;
  QStringList focus_during_messages_;
  QTimer modal_closer_;
};

void ScreenReaderTest::initTestCase() {
  // As when a screen reader is running: Qt raises accessibility events only while the platform's
  // accessibility is active, and the update handler then sees them in place of the platform.
  QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
  QVERIFY2(platform != nullptr, "the platform has no accessibility");
  platform->setActive(true);
  QAccessible::installUpdateHandler(RecordEvent);
  seen_events = &events_;
  connect(&modal_closer_, &QTimer::timeout, this, [this] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    messages_ << box->text();
    QWidget* focus = window_->focusWidget();
    focus_during_messages_ << (focus != nullptr ? focus->objectName() : QString());
    box->button(QMessageBox::Ok)->click();
  });
  modal_closer_.start(10);
}

void ScreenReaderTest::init() {
  QVERIFY(Start());
  events_.clear();
  messages_.clear();
  focus_during_messages_.clear();
}

void ScreenReaderTest::cleanup() {
  End();
}

void ScreenReaderTest::everyWayOfChangingAFieldIsSolved_data() {
  QTest::addColumn<Way>("way");
  QTest::newRow("inserted by assistive technology") << Way::InterfaceInsert;
  QTest::newRow("replaced by assistive technology") << Way::InterfaceReplace;
  QTest::newRow("partly deleted by assistive technology") << Way::InterfaceDelete;
  QTest::newRow("set by the program") << Way::SetText;
  QTest::newRow("pasted") << Way::Paste;
  QTest::newRow("brought back by undo") << Way::Undo;
  QTest::newRow("committed by an input method") << Way::InputMethod;
}

void ScreenReaderTest::everyWayOfChangingAFieldIsSolved() {
  QFETCH(Way, way);
  Enter(Find<QLineEdit>("Text1"), QStringLiteral("2"), way);
  Enter(Find<QLineEdit>("Text2"), QStringLiteral("-4"), way);
  QCOMPARE(Shows("Text1"), QStringLiteral("2"));
  QCOMPARE(Shows("Text2"), QStringLiteral("-4"));
  QCOMPARE(window_->Model().Text(Field::Text1), "2");
  QCOMPARE(window_->Model().Text(Field::Text2), "-4");
  Press("Command1");
  QCOMPARE(messages_, QStringList());
  QCOMPARE(Shows("Text3"), QStringLiteral("2."));
}

void ScreenReaderTest::modelWritesKeepTheirPlace() {
  // The model's own writes show in the field without coming back as edits, and typing in the
  // middle of a text keeps the cursor where it is.
  auto* field = Find<QLineEdit>("Text13");
  window_->Model().SetText(Field::Text13, "?");
  QCOMPARE(field->text(), QStringLiteral("?"));
  QCOMPARE(field->cursorPosition(), 0);
  field->setFocus();
  QTest::keyClick(field, Qt::Key_End);
  QTest::keyClicks(field, QStringLiteral("12"));
  QTest::keyClick(field, Qt::Key_Left);
  QTest::keyClicks(field, QStringLiteral("5"));
  QCOMPARE(field->text(), QStringLiteral("?152"));
  QCOMPARE(field->cursorPosition(), 3);
  QCOMPARE(window_->Model().Text(Field::Text13), "?152");
}

void ScreenReaderTest::solveResultIsToldAtTheFocusedButton_data() {
  QTest::addColumn<Entries>("entries");
  QTest::addColumn<QString>("solve");
  QTest::addColumn<QString>("spoken");
  QTest::addColumn<QStringList>("messages");
  QTest::newRow("linear") << Entries{{"Text1", "2"}, {"Text2", "-4"}} << "Command1"
                          << "X = 2." << QStringList();
  QTest::newRow("quadratic, real roots")
      << Entries{{"Text4", "1"}, {"Text5", "-3"}, {"Text6", "2"}} << "Command2"
      << "X1 = 2.，X2 = 1." << QStringList();
  QTest::newRow("quadratic, complex roots after the warning")
      << Entries{{"Text4", "1"}, {"Text5", "2"}, {"Text6", "5"}} << "Command2"
      << "X1 = -1 + 2 i，X2 = -1 - 2 i" << QStringList{"请注意：方程有两个共轭虚数根。"};
  QTest::newRow("cubic") << Entries{{"Text10", "3"}, {"Text11", "-4"}} << "Command3"
                         << "X = 1." << QStringList();
  QTest::newRow("system in two unknowns: no Z")
      << Entries{{"Text13", "1"}, {"Text14", "1"},  {"Text9", "-3"},
                 {"Text16", "1"}, {"Text17", "-1"}, {"Text25", "-1"}}
      << "Command4"
      << "X = 2.，Y = 1." << QStringList();
  QTest::newRow("system in three unknowns")
      << Entries{{"Text13", "1"}, {"Text14", "1"},  {"Text15", "1"},  {"Text9", "-6"},
                 {"Text16", "1"}, {"Text17", "-1"}, {"Text18", "1"},  {"Text25", "-2"},
                 {"Text19", "2"}, {"Text20", "1"},  {"Text21", "-1"}, {"Text26", "-1"}}
      << "Command4"
      << "X = 1.，Y = 2.，Z = 3." << QStringList();
}

void ScreenReaderTest::solveResultIsToldAtTheFocusedButton() {
  QFETCH(Entries, entries);
  QFETCH(QString, solve);
  QFETCH(QString, spoken);
  QFETCH(QStringList, messages);
  Fill(entries);
  PressWithSpace(solve);
  QCOMPARE(messages_, messages);
  QTRY_COMPARE(QApplication::focusWidget(), Find(solve));
  QCOMPARE(Description(Find(solve)), spoken);
  const QList<SeenEvent> told = DescriptionEventsOf(solve);
  QCOMPARE(told.size(), 1);
  QCOMPARE(told.front().description, spoken);
}

void ScreenReaderTest::spokenResultFollowsTheResultFields() {
  Fill({{"Text1", "2"}, {"Text2", "-4"}});
  PressWithSpace("Command1");
  QCOMPARE(Description(Find("Command1")), QStringLiteral("X = 2."));
  // The same result again is told again.
  PressWithSpace("Command1");
  QCOMPARE(DescriptionEventsOf("Command1").size(), 2);
  QCOMPARE(DescriptionEventsOf("Command1").back().description, QStringLiteral("X = 2."));
  // An edit makes the result stale; a refusal is told by its message box, and at the button the
  // result that the field keeps, as stale.
  const QString stale = QStringLiteral("（系数已修改，请重新求解）X = 2.");
  Find<QLineEdit>("Text1")->clear();
  QCOMPARE(Description(Find("Command1")), stale);
  PressWithSpace("Command1");
  QCOMPARE(messages_, QStringList{"一次项系数不能为0！"});
  QCOMPARE(Shows("Text3"), QStringLiteral("2."));
  // Changed by the edit, told again by the refusal.
  QCOMPARE(DescriptionEventsOf("Command1").size(), 4);
  QCOMPARE(DescriptionEventsOf("Command1").back().description, stale);
  // The coefficient typed back, a check and another panel's solve change nothing here.
  Fill({{"Text1", "2"}, {"Text4", "1"}, {"Text5", "-3"}, {"Text6", "2"}});
  PressWithSpace("Command2");
  QCOMPARE(Description(Find("Command1")), stale);
  // The next solve is the fields' again.
  PressWithSpace("Command1");
  QCOMPARE(Description(Find("Command1")), QStringLiteral("X = 2."));
  // Reset writes "0" into the result fields, which no solve found.
  window_->findChild<QAction*>("mnuFileNew")->trigger();
  QCOMPARE(Shows("Text3"), QStringLiteral("0"));
  QCOMPARE(Description(Find("Command1")), QString());
  QCOMPARE(Description(Find("Command2")), QString());
  QCOMPARE(DescriptionEventsOf("Command1").back().description, QString());
}

void ScreenReaderTest::focusStaysInItsPanelAfterACheck_data() {
  QTest::addColumn<Entries>("entries");
  QTest::addColumn<QString>("solve");
  QTest::addColumn<QString>("check");
  QTest::addColumn<QString>("message");
  QTest::newRow("linear") << Entries{{"Text1", "2"}, {"Text2", "-4"}} << "Command1"
                          << "Command6"
                          << "计算正确";
  QTest::newRow("quadratic") << Entries{{"Text4", "1"}, {"Text5", "-3"}, {"Text6", "2"}}
                             << "Command2"
                             << "Command7"
                             << "计算正确";
  QTest::newRow("cubic") << Entries{{"Text10", "3"}, {"Text11", "-4"}} << "Command3"
                         << "Command8"
                         << "计算正确";
  QTest::newRow("system") << Entries{{"Text13", "1"}, {"Text14", "1"},  {"Text9", "-3"},
                                     {"Text16", "1"}, {"Text17", "-1"}, {"Text25", "-1"}}
                          << "Command4"
                          << "Command5"
                          << "方程组解正确！";
}

void ScreenReaderTest::focusStaysInItsPanelAfterACheck() {
  QFETCH(Entries, entries);
  QFETCH(QString, solve);
  QFETCH(QString, check);
  QFETCH(QString, message);
  Fill(entries);
  PressWithSpace(solve);
  QVERIFY(Find(check)->isEnabled());
  PressWithSpace(check);
  QCOMPARE(messages_, QStringList{message});
  QVERIFY(!Find(check)->isEnabled());
  QCOMPARE(focus_during_messages_, QStringList{solve});
  QTRY_COMPARE(QApplication::focusWidget(), Find(solve));
}

void ScreenReaderTest::tabIntoAFieldTellsItsSelectionOnlyWithTheFocus() {
  // Tab selects a field's text; a screen reader hears the selection with the focus, not before
  // it as well. A selection made in the focused field is told as it is made; the deselection of
  // the field that Tab leaves is not.
  Find<QLineEdit>("Text2")->setText("-4");
  Find("Text1")->setFocus();
  events_.clear();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  QCOMPARE(QApplication::focusWidget(), Find("Text2"));
  QVERIFY(Find<QLineEdit>("Text2")->hasSelectedText());
  const auto told = [this](QAccessible::Event type) {
    return std::count_if(events_.begin(), events_.end(), [&](const SeenEvent& e) {
      return e.object == Find("Text2") && e.type == type;
    });
  };
  QCOMPARE(told(QAccessible::Focus), 1);
  QCOMPARE(told(QAccessible::TextSelectionChanged), 0);
  QTest::keyClick(Find("Text2"), Qt::Key_Home, Qt::ShiftModifier);
  QCOMPARE(told(QAccessible::TextSelectionChanged), 1);
  // Tab on: the field left loses its selection without a word.
  QTest::keyClick(Find("Text2"), Qt::Key_Tab);
  QVERIFY(!Find<QLineEdit>("Text2")->hasSelectedText());
  QCOMPARE(told(QAccessible::TextSelectionChanged), 1);
}

}  // namespace tamrix::view

QTEST_MAIN(tamrix::view::ScreenReaderTest)
#include "screen_reader_test.moc"
