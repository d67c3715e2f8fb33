#include "ui/drawing/layout_builder.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <cmath>
#include <map>

#include "ui/drawing/fonts.h"
#include "ui/drawing/shape_widget.h"
#include "ui/drawing/svg_picture.h"
#include "ui/drawing/value_label.h"
#include "ui/shell/zoom.h"

namespace tobrin {
namespace {

using K = LayoutRow::Kind;

QFont FontOf(const LayoutFont& font, double zoom) {
  return DesignFont(ToQString(font.family), ZoomedLength(font.px, zoom), font.bold);
}

void SetRange(QAbstractSlider* slider, const LayoutRow::Range& range) {
  slider->setRange(range.min, range.max);
  slider->setValue(range.value);
  slider->setSingleStep(range.step);
  slider->setPageStep(range.step);
}

// The desktop style with its own parts grown by the zoom: scroll bars' width and arrows,
// check marks. The rest of a control's look already follows its size and font.
class ZoomedStyle : public QProxyStyle {
 public:
  ZoomedStyle(QStyle* base, double zoom) : QProxyStyle(base), zoom_(zoom) {}

  int pixelMetric(PixelMetric metric, const QStyleOption* option,
                  const QWidget* widget) const override {
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    if (drawing_design_) return base;
    switch (metric) {
      case PM_ScrollBarExtent:
      case PM_ScrollBarSliderMin:
      case PM_IndicatorWidth:
      case PM_IndicatorHeight:
      case PM_ExclusiveIndicatorWidth:
      case PM_ExclusiveIndicatorHeight:
        return ZoomedLength(base, zoom_);
      default:
        return base;
    }
  }

  // The desktop style draws a scroll bar's arrows at one size whatever the bar's: the bar
  // is drawn at the design's size and grown as a whole, arrows included.
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget) const override {
    const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
    if (control != CC_ScrollBar || !bar || bar->rect.isEmpty()) {
      QProxyStyle::drawComplexControl(control, option, painter, widget);
      return;
    }
    QStyleOptionSlider design = *bar;
    design.rect = QRect(QPoint(0, 0), QSize(std::max(1, int(std::lround(bar->rect.width() / zoom_))),
                                            std::max(1, int(std::lround(bar->rect.height() / zoom_)))));
    painter->save();
    painter->translate(bar->rect.topLeft());
    painter->scale(double(bar->rect.width()) / design.rect.width(),
                   double(bar->rect.height()) / design.rect.height());
    drawing_design_ = true;
    QProxyStyle::drawComplexControl(control, &design, painter, widget);
    drawing_design_ = false;
    painter->restore();
  }

 private:
  double zoom_;
  mutable bool drawing_design_ = false;
};

}  // namespace

QStyle* ZoomedStyleAt(double zoom) {
  if (zoom == 1.0) return nullptr;
  static std::map<long, QPointer<QStyle>> made;
  QPointer<QStyle>& style = made[std::lround(zoom * 1000)];
  if (!style) {
    QStyle* base = QStyleFactory::create(QApplication::style()->name());
    style = new ZoomedStyle(base, zoom);
    style->setParent(QApplication::instance());
  }
  return style;
}

namespace {

// The parts of a control that its style draws at a fixed size: a grid's scroll bar,
// a check box's mark, a scroll bar's arrows.
void StyleAtZoom(const LayoutRow& design, QWidget* widget, double zoom) {
  const bool styled = design.kind == K::kGrid || design.kind == K::kCheckBox ||
                      design.kind == K::kScrollBar;
  if (!styled) return;
  QStyle* style = ZoomedStyleAt(zoom);
  if (widget->testAttribute(Qt::WA_SetStyle) == (style != nullptr) &&
      (!style || widget->style() == style))
    return;
  if (design.kind == K::kGrid)
    static_cast<StringGrid*>(widget)->verticalScrollBar()->setStyle(style);
  widget->setStyle(style);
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
  const QString caption = LayoutText(design.caption);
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
      return button;
    }
    case K::kCheckBox:
      return new QCheckBox(caption, parent);
    case K::kEdit:
      return new QLineEdit(caption, parent);
    case K::kSpinEdit: {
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
      auto* panel = RaisedPanel(new QLabel(caption, parent));
      panel->setAlignment(Qt::AlignCenter);
      return panel;
    }
  }
  return nullptr;
}

// A grid's settings that the zoom leaves alone.
void Finish(const LayoutRow& design, QWidget* widget) {
  if (design.kind != K::kGrid) return;
  auto* grid = static_cast<StringGrid*>(widget);
  grid->setVerticalScrollBarPolicy(design.grid.scroll_bar ? Qt::ScrollBarAlwaysOn
                                                          : Qt::ScrollBarAlwaysOff);
}

// The texts a person reads, in the language in use. Captions are given when the widget
// is made; a value label's caption is only its first value, and an edit's its first text.
void ApplyTexts(const LayoutRow& design, QWidget* widget, bool caption) {
  if (caption && !design.caption.empty()) {
    const QString text = LayoutText(design.caption);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
      button->setText(text);
    } else if (auto* group = qobject_cast<QGroupBox*>(widget)) {
      group->setTitle(text);
    } else if (auto* label = qobject_cast<QLabel*>(widget); label && !design.shows_value) {
      label->setText(text);
      if (design.SizedToText()) label->adjustSize();
    }
  }
  if (!design.hint.empty()) widget->setToolTip(LayoutText(design.hint));
  if (!design.accessible_name.empty()) widget->setAccessibleName(AccessibleName(design));
  if (const QString description = AccessibleDescription(design); !description.isEmpty())
    widget->setAccessibleDescription(description);
  if (!design.grid.spoken_columns.empty()) {
    static_cast<StringGrid*>(widget)->SetSpokenHeadings(
        LayoutText(design.grid.spoken_columns).split(QLatin1Char('|')));
  }
}

// A grid's heading font, rows and columns; they need the grid's font and size in place.
void SizeGrid(const LayoutRow& design, StringGrid* grid, double zoom) {
  if (design.grid.heading_px > 0)
    grid->horizontalHeader()->setFont(
        DesignFont(ToQString(design.font.family), ZoomedLength(design.grid.heading_px, zoom)));
  grid->SetRowHeight(ZoomedLength(design.grid.row_height, zoom));
  for (int column = 0; column < grid->model()->columnCount(); ++column)
    grid->setColumnWidth(column, ZoomedLength(design.grid.column_width, zoom));
}

void Place(const LayoutRow& design, QWidget* widget, double zoom) {
  QRect at = Scaled(design, zoom);
  if (qobject_cast<QGroupBox*>(widget->parentWidget()))
    at.translate(ZoomedLength(kGroupClientOrigin.x(), zoom),
                 ZoomedLength(kGroupClientOrigin.y(), zoom));
  if (design.SizedToText()) {
    widget->move(at.topLeft());
    widget->adjustSize();
  } else {
    widget->setGeometry(at);
  }
}

// Everything of a control that follows the zoom: its font, its place and size, a
// glyph's size, a shape's lines, a grid's rows and columns.
void Fit(const LayoutRow& design, QWidget* widget, double zoom) {
  if (!design.font.family.empty()) widget->setFont(FontOf(design.font, zoom));
  if (design.kind == K::kBitButton) {
    static_cast<QToolButton*>(widget)->setIconSize(
        QSize(ZoomedLength(design.icon.width(), zoom), ZoomedLength(design.icon.height(), zoom)));
  }
  if (design.kind == K::kShape || design.kind == K::kRoundShape)
    static_cast<ShapeWidget*>(widget)->SetScale(zoom);
  StyleAtZoom(design, widget, zoom);
  Place(design, widget, zoom);
  if (design.kind == K::kGrid) SizeGrid(design, static_cast<StringGrid*>(widget), zoom);
}

}  // namespace

QHash<QString, QWidget*> BuildLayout(QWidget* window, std::span<const LayoutRow> design,
                                     double zoom, const GridMaker& make_grid) {
  QHash<QString, QWidget*> built;
  for (const LayoutRow& row : design) {
    QWidget* parent = row.parent.empty() ? window : built.value(ToQString(row.parent));
    Q_ASSERT(parent);
    QWidget* widget = Make(row, parent, make_grid);
    widget->setObjectName(ToQString(row.name));
    const bool shape = row.kind == K::kShape || row.kind == K::kRoundShape;
    if (!shape && (row.colour.isValid() || row.background.isValid())) {
      QPalette palette = widget->palette();
      if (row.background.isValid()) palette.setColor(QPalette::Window, row.background);
      if (row.colour.isValid()) palette.setColor(QPalette::WindowText, row.colour);
      widget->setPalette(palette);
    }
    Finish(row, widget);
    Fit(row, widget, zoom);
    ApplyTexts(row, widget, /*caption=*/false);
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

void PlaceLayout(const QHash<QString, QWidget*>& built, std::span<const LayoutRow> design,
                 double zoom) {
  for (const LayoutRow& row : design)
    if (QWidget* widget = built.value(ToQString(row.name))) Fit(row, widget, zoom);
}

void ApplyLayoutTexts(const QHash<QString, QWidget*>& built, std::span<const LayoutRow> design) {
  for (const LayoutRow& row : design) {
    if (QWidget* widget = built.value(ToQString(row.name))) ApplyTexts(row, widget, /*caption=*/true);
  }
}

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
