/*
 * Shows rows of text in a read-only table whose cells, tool tips and spoken headings come from
 * callbacks held by TextGridModel. StringGrid numbers its rows with the heading, when shown, as
 * row 0, so a grid row is the model row plus heading_rows_. It keeps its own current row, moved by
 * keys and the wheel, instead of a selection. Mouse presses, even on the heading, go to on_press
 * when it is set. GridDelegate paints each cell from the fill that the grid's rule returns, or in
 * high contrast from a role-based look that LayOutHighContrastCell fits to the cell.
 */
#include "ui/drawing/string_grid.h"

#include <QHeaderView>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>

namespace tobrin {

TextGridModel::TextGridModel(int rows, QStringList header, TextFn text, QObject* parent)
    : QAbstractTableModel(parent), rows_(rows), header_(std::move(header)), text_(std::move(text)) {}

int TextGridModel::rowCount(const QModelIndex& parent) const {
  // A flat table: only the root has rows, and a child index has none.
  return parent.isValid() ? 0 : rows_;
}

int TextGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(header_.size());
}

QVariant TextGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid()) return {};
  // Tips come only from tip_ when it is set; an empty tip gives an invalid variant, so no tip
  // shows.
  if (role == Qt::ToolTipRole && tip_) {
    const QString tip = tip_(index.row(), index.column());
    return tip.isEmpty() ? QVariant() : QVariant(tip);
  }
  if (role != Qt::DisplayRole) return {};
  return text_(index.row(), index.column());
}

QVariant TextGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || section < 0) return {};
  // Sections past the end of spoken_header_ fall through and get no accessible text.
  if (role == Qt::AccessibleTextRole && section < spoken_header_.size())
    return spoken_header_[section];
  if (role != Qt::DisplayRole) return {};
  return section < header_.size() ? header_[section] : QString();
}

void TextGridModel::RefreshAll() {
  // With no rows, index(0, 0) would be invalid, so nothing is signalled; otherwise one signal
  // covers every cell, for its display text only.
  if (rows_ == 0) return;
  emit dataChanged(index(0, 0), index(rows_ - 1, columnCount() - 1), {Qt::DisplayRole});
}

// With a heading row the current row starts at 1, the first data row, because the heading takes
// row 0.
StringGrid::StringGrid(QWidget* parent, TextGridModel* model, bool has_heading_row, PaintRule rule)
    : QTableView(parent),
      model_(model),
      heading_rows_(has_heading_row ? 1 : 0),
      current_row_(has_heading_row ? 1 : 0),
      rule_(std::move(rule)) {
  // Headers are hidden before the model comes: a visible row header would measure
  // every row it is given.
  verticalHeader()->hide();
  horizontalHeader()->setVisible(has_heading_row);
  setModel(model);
  setItemDelegate(new GridDelegate(this));
  setSelectionMode(QAbstractItemView::NoSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  setWordWrap(false);
  setCornerButtonEnabled(false);
  setTabKeyNavigation(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  horizontalHeader()->setSectionsClickable(false);
  // A press on the heading reaches its viewport, not the heading itself.
  horizontalHeader()->viewport()->installEventFilter(this);
  // A wheel turned over the scroll bar acts as over the rows.
  verticalScrollBar()->installEventFilter(this);
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  setGridStyle(Qt::SolidLine);
}

void StringGrid::SetRowHeight(int height) {
  verticalHeader()->setMinimumSectionSize(height);
  verticalHeader()->setDefaultSectionSize(height);
  // The heading is one pixel taller than a data row.
  horizontalHeader()->setFixedHeight(height + 1);
}

void StringGrid::SelectRow(int row) {
  // The clamp keeps the current row within firstDataRow() to lastRow(), so a target past either
  // end stops there. Subtracting heading_rows_ gives the model row to scroll to. The whole
  // viewport repaints because the delegate draws the highlight from currentRow(), not from a
  // selection.
  current_row_ = std::clamp(row, firstDataRow(), lastRow());
  scrollTo(model_->index(current_row_ - heading_rows_, 0), QAbstractItemView::EnsureVisible);
  viewport()->update();
}

bool StringGrid::IsRowVisible(int row) const {
  const int data_row = row - heading_rows_;
  const int top = rowViewportPosition(data_row);
  // A row is visible only in full: one partly scrolled above the top, or cut off by the bottom
  // edge, is not.
  return top >= 0 && top + rowHeight(data_row) <= viewport()->height();
}

int StringGrid::TopVisibleRow() const { return rowAt(0) + heading_rows_; }

int StringGrid::RowAtPoint(const QPoint& point) const {
  const QPoint in_viewport = viewport()->mapFrom(this, point);
  // A point above the viewport lies on the heading, which is grid row 0.
  if (heading_rows_ > 0 && in_viewport.y() < 0) return 0;
  // Points below the viewport are taken at its last pixel row; if no data row lies there, rowAt
  // gives -1 and the last row is used.
  const int y = std::clamp(in_viewport.y(), 0, viewport()->height() - 1);
  int data_row = rowAt(y);
  if (data_row < 0) data_row = model_->rowCount() - 1;  // below the last row
  return data_row + heading_rows_;
}

QString StringGrid::CellText(int row, int column) const {
  if (row < heading_rows_) return model_->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
  return model_->Text(row - heading_rows_, column);
}

void StringGrid::keyPressEvent(QKeyEvent* event) {
  // A page is one row fewer than fit in the viewport, and at least one: a 200-px viewport with
  // 20-px rows gives 9.
  const int page = std::max(1, viewport()->height() / std::max(1, rowHeight(0)) - 1);
  switch (event->key()) {
    case Qt::Key_Up: SelectRow(current_row_ - 1); break;
    case Qt::Key_Down: SelectRow(current_row_ + 1); break;
    case Qt::Key_PageUp: SelectRow(current_row_ - page); break;
    case Qt::Key_PageDown: SelectRow(current_row_ + page); break;
    case Qt::Key_Home: SelectRow(firstDataRow()); break;
    case Qt::Key_End: SelectRow(lastRow()); break;
    // Every other key goes to QTableView, which decides itself whether to accept it.
    default: QTableView::keyPressEvent(event); return;
  }
  event->accept();
}

void StringGrid::wheelEvent(QWheelEvent* event) {
  // on_wheel consumes the event by returning true; then the current row stays put.
  if (on_wheel && on_wheel(event)) return;
  // The grid's own wheel action moves the current row, not just the view.
  const int delta = event->angleDelta().y();
  // One row per event, whatever the delta's size; a zero vertical delta moves nothing but is still
  // accepted.
  if (delta < 0) SelectRow(current_row_ + 1);
  if (delta > 0) SelectRow(current_row_ - 1);
  event->accept();
}

void StringGrid::mousePressEvent(QMouseEvent* event) {
  // With on_press set, presses never reach QTableView, so its own click handling is bypassed.
  if (on_press) {
    on_press(event);
    event->accept();
    return;
  }
  QTableView::mousePressEvent(event);
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == verticalScrollBar() && event->type() == QEvent::Wheel) {
    // Routed through wheelEvent so that the scroll bar moves the current row; returning true stops
    // the bar's own scrolling.
    wheelEvent(static_cast<QWheelEvent*>(event));
    return true;
  }
  if (watched == horizontalHeader()->viewport() && event->type() == QEvent::MouseButtonPress &&
      on_press) {
    auto* press = static_cast<QMouseEvent*>(event);
    // Remapped into the grid's own coordinates, so a heading press lies above the viewport, where
    // RowAtPoint gives row 0.
    QMouseEvent mapped(press->type(), mapFromGlobal(press->globalPosition()),
                       press->globalPosition(), press->button(), press->buttons(),
                       press->modifiers());
    on_press(&mapped);
    return true;
  }
  return QTableView::eventFilter(watched, event);
}

HighContrastCellText LayOutHighContrastCell(const QRect& cell, QFont font, const CellLook& look,
                                            bool first_column, const QString& text) {
  font.setBold(look.bold);
  font.setUnderline(look.underline);
  HighContrastCellText layout;
  layout.font = font;
  // The text keeps a 3-px left and 1-px right margin, as plain cells do in the normal look.
  layout.text_box = cell.adjusted(3, 0, -1, 0);
  if (first_column && !look.marker.isEmpty()) {
    // A small marker in the cell's left margin pushes the text along as little as it can.
    layout.marker_font = font;
    // The marker font is three fifths of the cell height and at least 6 px: a 20-px cell gives 12
    // px.
    layout.marker_font.setPixelSize(std::max(6, cell.height() * 3 / 5));
    layout.marker_box = cell.adjusted(1, 0, 0, 0);
    // The text starts right after the marker's advance, which replaces the usual 3-px margin.
    layout.text_box.setLeft(layout.marker_box.left() +
                            QFontMetrics(layout.marker_font).horizontalAdvance(look.marker));
  }
  // The bold text of a marked row is wider than the design's: rather than lose its end
  // to the cell's edge, it is drawn smaller until it fits.
  constexpr int kSmallest = 6;
  // One pixel at a time, stopping at 6 px even if the text still overflows; the painter's clip
  // then cuts the rest.
  while (QFontMetrics(layout.font).horizontalAdvance(text) > layout.text_box.width()) {
    const int pixels = QFontInfo(layout.font).pixelSize();
    if (pixels <= kSmallest) break;
    layout.font.setPixelSize(pixels - 1);
  }
  return layout;
}

GridDelegate::GridDelegate(StringGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

void GridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
  // Turned into grid numbering, so that the rule and currentRow() compare rows in the same terms.
  const int row = index.row() + grid_->firstDataRow();
  const int column = index.column();
  const QString text = index.data(Qt::DisplayRole).toString();
  const std::optional<QColor> fill = grid_->rule()(row, column, grid_->currentRow());
  if (InHighContrast(grid_)) {
    // Column 0 always counts as shaded in high contrast, as it takes the button colour in the
    // normal look.
    PaintHighContrast(painter, option, row, column, text, fill.has_value() || column == 0);
    return;
  }

  painter->save();
  painter->setClipRect(option.rect);
  // The address column is a fixed column: it is written in the heading's font.
  painter->setFont(column == 0 && grid_->horizontalHeader()->isVisibleTo(grid_)
                       ? grid_->horizontalHeader()->font()
                       : grid_->font());
  if (fill) {
    painter->fillRect(option.rect, *fill);
    painter->setPen(Qt::black);
    // Filled cells set their text at the top and plain cells centre it vertically.
    painter->drawText(option.rect.adjusted(3, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, text);
  } else {
    const QColor background =
        column == 0 ? grid_->palette().color(QPalette::Button) : QColor(Qt::white);
    painter->fillRect(option.rect, background);
    painter->setPen(Qt::black);
    painter->drawText(option.rect.adjusted(3, 0, -1, 0), Qt::AlignLeft | Qt::AlignVCenter, text);
  }
  painter->restore();
}

// The high-contrast look: the highlighted row by its role, marked by more than colour;
// shaded and fixed columns a little lighter than the ground.
void GridDelegate::PaintHighContrast(QPainter* painter, const QStyleOptionViewItem& option,
                                     int row, int column, const QString& text,
                                     bool shaded) const {
  // The current row takes the grid's highlight role and every other row is shaded or plain.
  const RowRole role = row == grid_->currentRow() ? grid_->highlightRole()
                       : shaded                   ? RowRole::kShaded
                                                  : RowRole::kPlain;
  const CellLook look = HighContrastCellLook(role);
  painter->save();
  painter->setClipRect(option.rect);
  const QFont cell_font = column == 0 && grid_->horizontalHeader()->isVisibleTo(grid_)
                              ? grid_->horizontalHeader()->font()
                              : grid_->font();
  const HighContrastCellText layout =
      LayOutHighContrastCell(option.rect, cell_font, look, column == 0, text);
  painter->fillRect(option.rect, look.ground);
  painter->setPen(look.text);
  if (!layout.marker_box.isEmpty()) {
    painter->setFont(layout.marker_font);
    painter->drawText(layout.marker_box, Qt::AlignLeft | Qt::AlignVCenter, look.marker);
  }
  painter->setFont(layout.font);
  painter->drawText(layout.text_box, Qt::AlignLeft | Qt::AlignVCenter, text);
  if (look.frame != Qt::NoPen) {
    // One frame around the whole row at its very edge, clear of the text: top and bottom
    // in every cell, the sides at the ends.
    const int width = option.rect.height() >= 18 ? 2 : 1;
    painter->setPen(QPen(look.text, width, look.frame, Qt::FlatCap));
    const qreal half = width / 2.0;
    const QRectF box = QRectF(option.rect).adjusted(half, half, -half, -half);
    // The lines run to right() + 1, the cell's true edge, so that the lines of neighbouring cells
    // join without a gap.
    painter->drawLine(QPointF(option.rect.left(), box.top()), QPointF(option.rect.right() + 1, box.top()));
    painter->drawLine(QPointF(option.rect.left(), box.bottom()),
                      QPointF(option.rect.right() + 1, box.bottom()));
    // Sides only at the row's ends, so that the frame reads as one box around the whole row.
    if (column == 0) painter->drawLine(box.topLeft(), box.bottomLeft());
    if (column == grid_->model()->columnCount() - 1) painter->drawLine(box.topRight(), box.bottomRight());
  }
  painter->restore();
}

}  // namespace tobrin
