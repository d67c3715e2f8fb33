// The window around its panes: every control of the layout lies in one drawn area right
// below the menu bar, of the layout's window size, and that area shows what the window
// shows there.

#include <QImage>
#include <QMenuBar>
#include <QTest>

#include "ui/drawing/layout_table.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

class ShellTest : public QObject {
  Q_OBJECT

 private slots:
  void drawnAreaHoldsEveryControlOfTheLayout();
  void drawnAreaShowsWhatTheWindowShows();
  void toolbarFollowsTheWindowsWidth();
};

void ShellTest::drawnAreaHoldsEveryControlOfTheLayout() {
  auto window = MakeWindow(false);
  auto* area = Child<QWidget>(*window, "drawn_area");
  auto* menu_bar = Child<QMenuBar>(*window, "menu_bar");
  const int menu_height = menu_bar->height();
  QVERIFY(menu_height > 0);
  QCOMPARE(area->parentWidget(), window.get());
  QCOMPARE(menu_bar->geometry(), QRect(0, 0, kMainWindow.w, menu_height));
  QCOMPARE(area->geometry(), QRect(0, menu_height, kMainWindow.w, kMainWindow.h));
  QCOMPARE(window->size(), QSize(kMainWindow.w, kMainWindow.h + menu_height));
  for (const LayoutRow& row : MainWindowDesign()) {
    QWidget* control = Child<QWidget>(*window, ToQString(row.name).toLatin1().constData());
    QVERIFY2(area->isAncestorOf(control), row.name.data());
    if (row.parent.empty()) QCOMPARE(control->parentWidget(), area);
  }
  // Nothing else of the window's own lies beside the area and the menu bar.
  for (QWidget* child : window->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    QVERIFY2(child == area || child == menu_bar || child->isWindow() || child->isHidden(),
             qPrintable(child->objectName()));
  }
}

// The picture of the drawn area is the picture of the window below the menu bar, pixel
// for pixel.
void ShellTest::drawnAreaShowsWhatTheWindowShows() {
  auto window = ReadyWindow();
  QVERIFY(window);
  QTest::mouseClick(Child<QToolButton>(*window, "BitBtn2"), Qt::LeftButton);
  auto* drawn_area = Child<QWidget>(*window, "drawn_area");
  const QImage whole =
      window->grab(drawn_area->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
  const QImage area = drawn_area->grab().toImage().convertToFormat(QImage::Format_RGB32);
  QCOMPARE(area.size(), whole.size());
  QVERIFY(area == whole);
}

void ShellTest::toolbarFollowsTheWindowsWidth() {
  auto window = MakeWindow();
  auto* toolbar = Child<QWidget>(*window, "Panel1");
  auto* area = Child<QWidget>(*window, "drawn_area");
  const int menu_height = Child<QMenuBar>(*window, "menu_bar")->height();
  for (const QSize size : {QSize(1200, 800), QSize(700, 500),
                          QSize(kMainWindow.w, kMainWindow.h + menu_height)}) {
    window->resize(size);
    QTRY_COMPARE(window->size(), size);
    QCOMPARE(area->geometry(), QRect(0, menu_height, size.width(), size.height() - menu_height));
    QCOMPARE(toolbar->geometry(), QRect(0, 0, size.width(), 80));
    // The diagram's controls keep their places.
    QCOMPARE(Child<QWidget>(*window, "pb_ACC_INC")->geometry(), QRect(840, 192, 87, 32));
  }
}

QTEST_MAIN(ShellTest)
#include "shell_test.moc"
