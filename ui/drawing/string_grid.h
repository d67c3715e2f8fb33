#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStyledItemDelegate>
#include <QTableView>
#include <functional>
#include <optional>

#include "ui/drawing/theme.h"

namespace tobrin {

// A read-only table model whose texts come from a function, read on demand; a
// refresh only says that everything changed.
class TextGridModel : public QAbstractTableModel {
 public:
  using TextFn = std::function<QString(int data_row, int column)>;

  TextGridModel(int rows, QStringList header, TextFn text, QObject* parent);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void RefreshAll();  // every text may have changed
  QString Text(int data_row, int column) const { return text_(data_row, column); }
  // Column headings a screen reader reads in place of the drawn ones.
  void SetSpokenHeader(QStringList header) { spoken_header_ = std::move(header); }
  // A cell's tooltip, read when the pointer rests on it; empty: none.
  void SetToolTip(TextFn tip) { tip_ = std::move(tip); }

 private:
  int rows_;
  QStringList header_;
  QStringList spoken_header_;
  TextFn text_;
  TextFn tip_;
};

// A grid in the manner of a string grid: rows are numbered with the heading row as 0
// (when there is one), one current row that the owner selects by number, and cell
// painting decided by a rule that returns the fill colour of highlighted cells.
class StringGrid : public QTableView {
 public:
  // Fill colour for a cell, or none for the ordinary painting.
  using PaintRule = std::function<std::optional<QColor>(int row, int column, int current_row)>;

  StringGrid(QWidget* parent, TextGridModel* model, bool has_heading_row, PaintRule rule);

  int currentRow() const { return current_row_; }
  int firstDataRow() const { return heading_rows_; }
  int lastRow() const { return heading_rows_ + model_->rowCount() - 1; }
  int rowCount() const { return lastRow() + 1; }
  // Makes the nearest valid row current and scrolls as little as needed to show it.
  void SelectRow(int row);
  // The grid row under a point in widget coordinates: 0 for the heading, the last row
  // for points past the end.
  int RowAtPoint(const QPoint& point) const;
  QString CellText(int row, int column) const;
  void RefreshAll() { model_->RefreshAll(); }
  bool IsRowVisible(int row) const;
  int TopVisibleRow() const;
  void SetRowHeight(int height);
  // What a screen reader reads as the column headings; the drawn headings stay as they are.
  void SetSpokenHeadings(QStringList headings) { model_->SetSpokenHeader(std::move(headings)); }
  PaintRule rule() const { return rule_; }
  // What the highlighted row stands for, which the high-contrast look marks without
  // colour: the machine's current row (the default) or the selected data cell.
  void SetHighlightRole(RowRole role) { highlight_role_ = role; }
  RowRole highlightRole() const { return highlight_role_; }

  std::function<bool(QWheelEvent*)> on_wheel;   // true: handled
  std::function<void(QMouseEvent*)> on_press;   // mouse press anywhere on the grid

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  TextGridModel* model_;
  int heading_rows_;
  int current_row_;
  PaintRule rule_;
  RowRole highlight_role_ = RowRole::kCurrent;
};

// Paints one cell: a highlighted cell is filled and its text drawn at the cell's
// origin; the others get the ordinary look (fixed column shaded, others white).
// Where a cell of the high-contrast look draws its marker (the current row's first cell)
// and its text, and in which fonts: text that would not fit beside the marker in bold is
// drawn smaller rather than cut off.
struct HighContrastCellText {
  QFont marker_font;
  QRect marker_box;
  QFont font;
  QRect text_box;
};
HighContrastCellText LayOutHighContrastCell(const QRect& cell, QFont font, const CellLook& look,
                                            bool first_column, const QString& text);

class GridDelegate : public QStyledItemDelegate {
 public:
  explicit GridDelegate(StringGrid* grid);
  void paint(QPainter* painter, const QStyleOptionViewItem& option,
             const QModelIndex& index) const override;

 private:
  void PaintHighContrast(QPainter* painter, const QStyleOptionViewItem& option, int row,
                         int column, const QString& text, bool shaded) const;
  StringGrid* grid_;
};

}  // namespace tobrin
