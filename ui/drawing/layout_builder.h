#pragma once

#include <QHash>
#include <QString>
#include <QWidget>
#include <functional>
#include <span>

class QStyle;

#include "ui/drawing/layout_table.h"
#include "ui/drawing/string_grid.h"

namespace tobrin {

// What a grid shows is the window's business: given a grid's row, it makes the grid
// with its model and painting rule; the builder does the rest of the row.
using GridMaker = std::function<StringGrid*(const LayoutRow& design, QWidget* parent)>;

// Builds every control of a layout table under `window`, in table order, so that the
// children of each parent stack as the table lists them. Geometry is scaled by `zoom`.
// Returns the controls by name.
QHash<QString, QWidget*> BuildLayout(QWidget* window, std::span<const LayoutRow> design,
                                     double zoom, const GridMaker& make_grid);

// Gives the built controls their captions, hints and accessible texts again, in the
// language in use.
void ApplyLayoutTexts(const QHash<QString, QWidget*>& built, std::span<const LayoutRow> design);
// Places the controls BuildLayout built at another zoom: geometry, fonts, glyphs, shapes
// and grids' rows and columns follow the factor; the controls themselves, their state,
// focus and connections stay. Placing at the zoom they were built at changes nothing.
void PlaceLayout(const QHash<QString, QWidget*>& built, std::span<const LayoutRow> design,
                 double zoom);
// The desktop style with the parts it draws at a fixed size grown by a factor: scroll
// bars (their width and arrows), check and radio marks. None at 1.0, where every control
// keeps the application's style. One per factor, kept while the program runs.
QStyle* ZoomedStyleAt(double zoom);
// Makes Tab move through the built controls in the order given (see
// MainWindowTabOrder); the last leads back to the first.
void ChainTabOrder(const QHash<QString, QWidget*>& built, std::span<const std::string_view> order);

}  // namespace tobrin
