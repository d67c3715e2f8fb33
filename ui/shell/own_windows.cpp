#include "ui/shell/own_windows.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <array>
#include <utility>

#include "ui/drawing/layout_builder.h"
#include "ui/drawing/shape_widget.h"
#include "ui/drawing/theme.h"
#include "ui/shell/zoom.h"

namespace tobrin {
namespace {

// The design of a widget, kept on it when it is first zoomed.
constexpr char kZoomed[] = "tobrin_zoomed";
constexpr char kDesignFont[] = "tobrin_design_font";
constexpr char kOwnFont[] = "tobrin_design_own_font";
constexpr char kDesignRect[] = "tobrin_design_rect";
constexpr char kSizedToText[] = "tobrin_design_sized_to_text";
constexpr char kDesignIcon[] = "tobrin_design_icon";
constexpr char kStyled[] = "tobrin_zoom_styled";
// The window's own: its size, and whether it has one fixed size.
constexpr char kDesignSize[] = "tobrin_design_size";
constexpr char kFixed[] = "tobrin_design_fixed";
// Placing.
constexpr char kBeside[] = "tobrin_place_beside";
constexpr char kPlaced[] = "tobrin_placed";

// The space between a window and what it stands beside.
constexpr int kGap = 8;

bool InLayout(const QLayout* layout, const QWidget* widget) {
  if (!layout) return false;
  for (int i = 0; i < layout->count(); ++i) {
    QLayoutItem* item = layout->itemAt(i);
    if (item->widget() == widget) return true;
    if (item->layout() && InLayout(item->layout(), widget)) return true;
  }
  return false;
}

// A control the program placed itself, at design coordinates: a child of the window or
// of a plain panel without a layout. The parts of composite controls (a scroll area's
// viewport and bars, a spin box's edit) are placed by their owners.
bool PlacedByDesign(const QWidget* widget, const QWidget* window) {
  const QWidget* parent = widget->parentWidget();
  if (!parent || widget->isWindow() || InLayout(parent->layout(), widget)) return false;
  if (parent == window) return parent->layout() == nullptr;
  static constexpr std::array kPlainPanels = {"QWidget", "QFrame", "QGroupBox", "QLabel"};
  const char* kind = parent->metaObject()->className();
  const bool plain = std::any_of(kPlainPanels.begin(), kPlainPanels.end(),
                                 [kind](const char* panel) { return qstrcmp(kind, panel) == 0; });
  return plain && PlacedByDesign(parent, window);
}

// The parts the style draws at a fixed size, grown by the zoom's style.
bool StyleGrows(const QWidget* widget) {
  return qobject_cast<const QScrollBar*>(widget) || qobject_cast<const QCheckBox*>(widget) ||
         qobject_cast<const QRadioButton*>(widget) ||
         qobject_cast<const QAbstractItemView*>(widget);
}

QSize ZoomedSize(QSize size, double zoom) {
  auto scaled = [zoom](int length) {
    return length >= QWIDGETSIZE_MAX ? QWIDGETSIZE_MAX : ZoomedLength(length, zoom);
  };
  return {scaled(size.width()), scaled(size.height())};
}

QRect ZoomedRect(const QRect& rect, double zoom) {
  return {ZoomedLength(rect.x(), zoom), ZoomedLength(rect.y(), zoom),
          ZoomedLength(rect.width(), zoom), ZoomedLength(rect.height(), zoom)};
}

void KeepDesign(QWidget* widget, QWidget* window) {
  if (widget->property(kZoomed).toBool()) return;
  widget->setProperty(kZoomed, true);
  if (widget == window || widget->testAttribute(Qt::WA_SetFont)) {
    widget->setProperty(kDesignFont, widget->font());
    widget->setProperty(kOwnFont, widget->testAttribute(Qt::WA_SetFont));
  }
  if (widget == window) {
    widget->setProperty(kDesignSize, widget->size());
    widget->setProperty(kFixed, widget->minimumSize() == widget->maximumSize());
    return;
  }
  if (PlacedByDesign(widget, window)) {
    widget->setProperty(kDesignRect, widget->geometry());
    // A label sized to its text keeps being sized to it, in whatever language.
    auto* label = qobject_cast<QLabel*>(widget);
    widget->setProperty(kSizedToText, label && !label->wordWrap() && label->size() == label->sizeHint());
  }
  if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->icon().isNull())
    widget->setProperty(kDesignIcon, button->iconSize());
  if (StyleGrows(widget) && !widget->testAttribute(Qt::WA_SetStyle)) widget->setProperty(kStyled, true);
}

void ApplyZoom(QWidget* widget, double zoom) {
  const bool own_font = widget->property(kDesignFont).isValid();
  if (own_font) {
    const QFont design = widget->property(kDesignFont).value<QFont>();
    // A font the window only inherited is inherited again at the design's size.
    if (zoom == 1.0 && !widget->property(kOwnFont).toBool()) {
      widget->setFont(QFont());
    } else {
      widget->setFont(ZoomedFont(design, zoom));
    }
  }
  if (widget->property(kStyled).toBool()) widget->setStyle(ZoomedStyleAt(zoom));
  if (auto* shape = dynamic_cast<ShapeWidget*>(widget)) shape->SetScale(zoom);
  if (const QVariant icon = widget->property(kDesignIcon); icon.isValid())
    static_cast<QAbstractButton*>(widget)->setIconSize(ZoomedSize(icon.toSize(), zoom));
  if (const QVariant rect = widget->property(kDesignRect); rect.isValid()) {
    const QRect at = ZoomedRect(rect.toRect(), zoom);
    if (widget->property(kSizedToText).toBool()) {
      widget->move(at.topLeft());
      widget->adjustSize();
    } else {
      widget->setGeometry(at);
    }
  }
}

}  // namespace

QRect PlaceWindow(const QRect& free, const QRect& beside, QSize size, QSize minimum) {
  size = size.boundedTo(free.size());
  const auto clamped = [&free, &size](int x, int y) {
    x = std::clamp(x, free.left(), free.right() + 1 - size.width());
    y = std::clamp(y, free.top(), free.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
  };
  // Each side in turn: along it the window may slide to stay on the screen; across it
  // the window must not reach over what it stands beside.
  const std::array sides = {
      QRect(QPoint(beside.right() + 1 + kGap, beside.top()), size),
      QRect(QPoint(beside.left() - kGap - size.width(), beside.top()), size),
      QRect(QPoint(beside.left(), beside.bottom() + 1 + kGap), size),
      QRect(QPoint(beside.left(), beside.top() - kGap - size.height()), size),
  };
  for (std::size_t side = 0; side < sides.size(); ++side) {
    QRect at = sides[side];
    if (side < 2) {
      at.moveTop(std::clamp(at.top(), free.top(), free.bottom() + 1 - size.height()));
    } else {
      at.moveLeft(std::clamp(at.left(), free.left(), free.right() + 1 - size.width()));
    }
    if (free.contains(at) && !at.intersects(beside)) return at;
  }
  // A window that may be narrower or lower stands beside it in the room there is.
  const QSize smallest = minimum.isValid() ? minimum.boundedTo(size) : size;
  const std::array rooms = {
      free.right() - beside.right() - kGap,
      beside.left() - kGap - free.left(),
      free.bottom() - beside.bottom() - kGap,
      beside.top() - kGap - free.top(),
  };
  for (std::size_t side = 0; side < sides.size(); ++side) {
    const int room = rooms[side];
    const bool across_x = side < 2;
    if (room < (across_x ? smallest.width() : smallest.height())) continue;
    QSize fitted = size;
    if (across_x) {
      fitted.setWidth(std::min(size.width(), room));
    } else {
      fitted.setHeight(std::min(size.height(), room));
    }
    QRect at(sides[side].topLeft(), fitted);
    if (side == 1) at.moveRight(beside.left() - kGap - 1);
    if (side == 3) at.moveBottom(beside.top() - kGap - 1);
    if (across_x) {
      at.moveTop(std::clamp(at.top(), free.top(), free.bottom() + 1 - fitted.height()));
    } else {
      at.moveLeft(std::clamp(at.left(), free.left(), free.right() + 1 - fitted.width()));
    }
    if (free.contains(at) && !at.intersects(beside)) return at;
  }
  // No room beside it: over it, as little as the screen allows, on the side that
  // covers least of it.
  QRect least;
  qint64 least_covered = -1;
  for (const QRect& side : sides) {
    const QRect at = clamped(side.x(), side.y());
    const QRect covered = at.intersected(beside);
    const qint64 area = covered.isEmpty() ? 0 : qint64(covered.width()) * covered.height();
    if (least_covered < 0 || area < least_covered) {
      least = at;
      least_covered = area;
    }
  }
  return least;
}

void ZoomWindow(QWidget* window, double zoom) {
  zoom = ClampZoom(zoom);
  if (!window || (zoom == 1.0 && !window->property(kZoomed).toBool())) return;
  QList<QWidget*> widgets{window};
  for (QWidget* child : window->findChildren<QWidget*>()) {
    // A window of its own (a dialog of this one) is zoomed when it shows.
    if (child->window() == window) widgets.push_back(child);
  }
  for (QWidget* widget : widgets) KeepDesign(widget, window);
  // Parents first, the window first of all: a label sized to its text is sized in the
  // font it inherits at the new factor.
  for (QWidget* widget : widgets) ApplyZoom(widget, zoom);
  // The window's least size follows its layout's at the new fonts at once.
  if (window->layout()) window->layout()->activate();
  const QSize design = window->property(kDesignSize).toSize();
  if (window->property(kFixed).toBool()) {
    window->setFixedSize(ZoomedSize(design, zoom));
  } else {
    window->resize(ZoomedSize(design, zoom).expandedTo(window->minimumSizeHint()));
  }
}

void KeepBeside(QWidget* window, const QRect& global) { window->setProperty(kBeside, global); }

OwnWindows::OwnWindows(QWidget* main, ThemeSwitch& theme, std::function<double()> zoom)
    : QObject(main), main_(main), theme_(theme), zoom_(std::move(zoom)) {
  qApp->installEventFilter(this);
}

OwnWindows::~OwnWindows() { qApp->removeEventFilter(this); }

bool OwnWindows::IsOurs(const QWidget* widget) const {
  if (!widget || !main_ || !widget->isWindow() || widget == main_) return false;
  switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
      break;
    default:
      return false;  // menus, tooltips, lists that pop up, splash screens
  }
  // A message box or dialog without an owner is ours; another main window is not.
  if (widget->parentWidget() == nullptr) return qobject_cast<const QDialog*>(widget) != nullptr;
  for (const QWidget* owner = widget->parentWidget(); owner; owner = owner->parentWidget())
    if (owner == main_) return true;
  return false;
}

void OwnWindows::Adopt(QWidget* window) {
  theme_.Adopt(window);
  ZoomWindow(window, zoom_());
}

void OwnWindows::Place(QWidget* window, bool always) {
  QScreen* screen = main_->screen();
  if (!screen) return;
  const QRect free = screen->availableGeometry();
  const QVariant beside_rows = window->property(kBeside);
  const QRect beside = beside_rows.isValid() ? beside_rows.toRect() : main_->frameGeometry();
  // A window not yet framed by the window system is taken to get the main window's frame.
  QSize frame = window->frameGeometry().size() - window->size();
  if (frame.isEmpty()) frame = main_->frameGeometry().size() - main_->size();
  const QRect now(window->frameGeometry().topLeft(), window->size() + frame);
  always = always || beside_rows.isValid();
  if (!always && window->property(kPlaced).toBool() && free.contains(now) && !now.intersects(beside))
    return;
  // A window whose size is its own choice may give up a quarter of it to stand beside.
  QSize minimum = now.size();
  if (window->minimumSize() != window->maximumSize())
    minimum = (now.size() * 3 / 4).expandedTo(window->minimumSizeHint() + frame);
  const QRect to = PlaceWindow(free, beside, now.size(), minimum);
  if (to.size() != now.size()) window->resize(to.size() - frame);
  window->move(to.topLeft());
  window->setProperty(kPlaced, true);
  window->setProperty(kBeside, QVariant());
}

void OwnWindows::Follow() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible() || !IsOurs(window)) continue;
    Adopt(window);
    Place(window, false);
  }
}

bool OwnWindows::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::Show || event->spontaneous() || !watched->isWidgetType())
    return false;
  auto* window = static_cast<QWidget*>(watched);
  if (window == showing_ || !IsOurs(window)) return false;
  Adopt(window);
  // The window's own handling of its showing comes first (a dialog centres itself over
  // its owner, a message box takes the size of its text); where it goes is decided here,
  // before the window system shows it.
  QWidget* outer = std::exchange(showing_, window);
  QCoreApplication::sendEvent(window, event);
  showing_ = outer;
  Place(window, false);
  return true;
}

}  // namespace tobrin
