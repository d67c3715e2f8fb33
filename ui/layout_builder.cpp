/*
 * Turns a table of layout rows into the window's widgets in one pass and returns them keyed by
 * object name. For each row BuildLayout finds the parent, lets Make create the widget its kind
 * calls for, and sets the font and palette colours. It then places the widget with Place, lets
 * Finish set up a grid, and adds the tool tip, accessible texts, tag, input mode and visibility. A
 * parent must come before its children in the table; ChainTabOrder later links widgets of the
 * returned hash into a Tab chain.
 */
#include "ui/layout_builder.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolButton>

#include "ui/fonts.h"
#include "ui/shape_widget.h"
#include "ui/svg_picture.h"
#include "ui/value_label.h"

namespace tobrin {
namespace {

using K = LayoutRow::Kind;

// Children of a group box are placed relative to its client area, below the caption.
constexpr QPoint kGroupClientOrigin(2, 18);

QFont FontOf(const LayoutFont& font) {
  return DesignFont(ToQString(font.family), font.px, font.bold);
}

// The range is set before the value, so the value is not clamped to the slider's previous range.
// The page step equals the single step, so a click on the trough moves the bar as far as an arrow
// key does.
void SetRange(QAbstractSlider* slider, const LayoutRow::Range& range) {
  slider->setRange(range.min, range.max);
  slider->setValue(range.value);
  slider->setSingleStep(range.step);
  slider->setPageStep(range.step);
}

// A raised panel in the manner of the design's panels.
template <typename Frame>
Frame* RaisedPanel(Frame* frame) {
  frame->setFrameShape(QFrame::Panel);
  frame->setFrameShadow(QFrame::Raised);
  frame->setAutoFillBackground(true);
  return frame;
}

// One factory per kind: the widget with what its kind alone decides.
QWidget* Make(const LayoutRow& design, QWidget* parent, const GridMaker& make_grid) {
  const QString caption = ToQString(design.caption);
  switch (design.kind) {
    case K::kPicture:
      return new SvgPicture(parent, ToQString(design.glyph));
    case K::kLabel:
      if (design.shows_value) return new ValueLabel(caption, parent);
      return new QLabel(caption, parent);
    case K::kShape:
    case K::kRoundShape:
      return new ShapeWidget(parent, design.colour, design.outline,
                             design.kind == K::kRoundShape ? ShapeWidget::Form::kRoundRect
                                                           : ShapeWidget::Form::kRectangle);
    case K::kPushButton:
      return new QPushButton(caption, parent);
    case K::kOpButton: {
      auto* button = new QPushButton(caption, parent);
      button->setFocusPolicy(Qt::TabFocus);
      return button;
    }
    case K::kBitButton: {
      auto* button = new QToolButton(parent);
      button->setIcon(SvgGlyph(ToQString(design.glyph)));
      button->setIconSize(design.icon);
      return button;
    }
    case K::kCheckBox:
      return new QCheckBox(caption, parent);
    case K::kEdit:
      return new QLineEdit(caption, parent);
    case K::kSpinEdit: {
      // The range again comes before the value: a QSpinBox starts at 0 to 99, so a value of 500
      // set first would be clamped to 99.
      auto* spin = new QSpinBox(parent);
      spin->setRange(design.range.min, design.range.max);
      spin->setSingleStep(design.range.step);
      spin->setValue(design.range.value);
      return spin;
    }
    case K::kScrollBar: {
      auto* bar = new QScrollBar(Qt::Horizontal, parent);
      SetRange(bar, design.range);
      // The keyboard reaches it with Tab (the arrow keys move it); a click leaves the focus.
      bar->setFocusPolicy(Qt::TabFocus);
      return bar;
    }
    case K::kGrid:
      return make_grid(design, parent);
    case K::kGroupBox:
      return new QGroupBox(caption, parent);
    case K::kTopPanel: {
      auto* panel = new QFrame(parent);
      panel->setFrameShape(QFrame::StyledPanel);
      panel->setAutoFillBackground(true);
      // It holds the focus at start without showing it; Tab passes it by.
      panel->setFocusPolicy(Qt::ClickFocus);
      return panel;
    }
    case K::kPanel:
      return RaisedPanel(new QFrame(parent));
    case K::kCaptionPanel: {
      // RaisedPanel returns its argument with its own type, so the QLabel is still a QLabel for
      // setAlignment.
      auto* panel = RaisedPanel(new QLabel(caption, parent));
      panel->setAlignment(Qt::AlignCenter);
      return panel;
    }
  }
  return nullptr;
}

// Settings that need the font and the size in place first.
void Finish(const LayoutRow& design, QWidget* widget) {
  if (design.kind != K::kGrid) return;
  auto* grid = static_cast<StringGrid*>(widget);
  // A heading size of 0 or less leaves the header with the grid's own font; otherwise the header
  // takes the row's font family at that size.
  if (design.grid.heading_px > 0)
    grid->horizontalHeader()->setFont(
        DesignFont(ToQString(design.font.family), design.grid.heading_px));
  grid->SetRowHeight(design.grid.row_height);
  grid->setVerticalScrollBarPolicy(design.grid.scroll_bar ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
  // Every column of the grid's model gets the same width, so make_grid must already have given the
  // model its columns.
  for (int column = 0; column < grid->model()->columnCount(); ++column)
    grid->setColumnWidth(column, design.grid.column_width);
  if (!design.grid.spoken_columns.empty())
    grid->SetSpokenHeadings(ToQString(design.grid.spoken_columns).split(QLatin1Char('|')));
}

// Inside a group box the scaled rectangle is moved by kGroupClientOrigin, so a rectangle at (5, 0)
// lands at (7, 18). Rows sized to their text keep only that position, and adjustSize takes their
// size from the text and font, which is why BuildLayout sets the font before calling Place.
void Place(const LayoutRow& design, QWidget* widget, double zoom) {
  QRect at = Scaled(design, zoom);
  if (qobject_cast<QGroupBox*>(widget->parentWidget())) at.translate(kGroupClientOrigin);
  if (design.SizedToText()) {
    widget->move(at.topLeft());
    widget->adjustSize();
  } else {
    widget->setGeometry(at);
  }
}

}  // namespace

QHash<QString, QWidget*> BuildLayout(QWidget* window, std::span<const LayoutRow> design,
                                     double zoom, const GridMaker& make_grid) {
  QHash<QString, QWidget*> built;
  for (const LayoutRow& row : design) {
    // An empty parent name means the window. Any other name must belong to an earlier row, because
    // built.value gives nullptr for a name not yet inserted.
    QWidget* parent = row.parent.empty() ? window : built.value(ToQString(row.parent));
    Q_ASSERT(parent);
    QWidget* widget = Make(row, parent, make_grid);
    // The object name is also the key in built. A later row with the same name replaces the
    // earlier entry, and rows after it get the later widget as their parent.
    widget->setObjectName(ToQString(row.name));
    if (!row.font.family.empty()) widget->setFont(FontOf(row.font));
    // Shapes take their colours in the constructor, so only other kinds get them through the
    // palette: the background as Window and the colour as WindowText.
    const bool shape = row.kind == K::kShape || row.kind == K::kRoundShape;
    if (!shape && (row.colour.isValid() || row.background.isValid())) {
      QPalette palette = widget->palette();
      if (row.background.isValid()) palette.setColor(QPalette::Window, row.background);
      if (row.colour.isValid()) palette.setColor(QPalette::WindowText, row.colour);
      widget->setPalette(palette);
    }
    Place(row, widget, zoom);
    Finish(row, widget);
    if (!row.hint.empty()) widget->setToolTip(ToQString(row.hint));
    if (!row.accessible_name.empty()) widget->setAccessibleName(AccessibleName(row));
    if (const QString description = AccessibleDescription(row); !description.isEmpty())
      widget->setAccessibleDescription(description);
    if (row.tag >= 0) widget->setProperty("Tag", row.tag);
    if (row.input == LayoutRow::Input::kDisabled) {
      widget->setEnabled(false);
    } else if (row.input == LayoutRow::Input::kIgnored) {
      widget->setFocusPolicy(Qt::NoFocus);
      widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    if (!row.visible) widget->hide();
    built.insert(widget->objectName(), widget);
  }
  return built;
}

// Each name is linked after the one before it, so n names set n - 1 links and a single name sets
// none. A name that is not in built fails the assertion.
void ChainTabOrder(const QHash<QString, QWidget*>& built, std::span<const std::string_view> order) {
  QWidget* previous = nullptr;
  for (std::string_view name : order) {
    QWidget* control = built.value(ToQString(name));
    Q_ASSERT(control);
    if (previous) QWidget::setTabOrder(previous, control);
    previous = control;
  }
}

}  // namespace tobrin
