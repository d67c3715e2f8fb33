#pragma once

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <functional>

class QWidget;

namespace tobrin {

class ThemeSwitch;

// Where a window of ours goes: its frame of `size` fully inside `free` (a screen's free
// area), beside `beside` — to its right, else its left, below or above it, in that order
// — where there is room, else over as little of it as the screen allows. A window
// larger than `free` is shrunk to it. A window that may be as small as `minimum` stands
// beside rather than over it when the room there is at least that large.
// Returns the frame's rectangle.
QRect PlaceWindow(const QRect& free, const QRect& beside, QSize size, QSize minimum = {});

// Shows a window of ours at a zoom factor: the fonts, the controls' places and sizes
// where no layout manages them, the window's size, icons, and what the style draws at a
// fixed size (scroll bars, their arrows, check and radio marks) follow the factor. The
// design's values are taken at the first zoom other than 1.0; at 1.0 they come back
// exactly, and a window never zoomed is left untouched.
void ZoomWindow(QWidget* window, double zoom);

// The next showing of a window of ours goes beside this rectangle (global coordinates)
// rather than beside the main window: the line editor beside the row it edits.
void KeepBeside(QWidget* window, const QRect& global);

// Every window of ours, wherever it is made: as it shows, and whenever the zoom changes,
// it takes the main window's look (ThemeSwitch) and zoom and is placed on the main
// window's screen (PlaceWindow). A window the user moved stays where it is as long as it
// lies fully on that screen and off the main window. Menus, tooltips and lists that pop
// up are no windows of ours in this sense: they follow their owners.
class OwnWindows : public QObject {
 public:
  OwnWindows(QWidget* main, ThemeSwitch& theme, std::function<double()> zoom);
  ~OwnWindows() override;

  // After a zoom or Presentation: every window of ours that is shown follows.
  void Follow();
  // Whether a top-level widget is one of ours (a window or dialog of the program).
  bool IsOurs(const QWidget* widget) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Adopt(QWidget* window);
  void Place(QWidget* window, bool always);

  QPointer<QWidget> main_;
  ThemeSwitch& theme_;
  std::function<double()> zoom_;
  QWidget* showing_ = nullptr;  // the window whose own show handling runs first
};

}  // namespace tobrin
