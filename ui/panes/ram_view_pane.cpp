/*
 * Runs the two RAM grids and their pop-up menu. The program view sg_RAM has a heading row,
 * breakpoint marks and instruction tooltips; the data view sg_DRAM has no heading row. Both grids
 * read their cell text through RamCellText from a MachineState held by reference. Refresh reloads
 * both grids and moves their highlights to the instruction and data marks. Connect sends mouse
 * presses, Enter and the insert, delete and breakpoint menu items to the caller's handlers. Rows
 * are turned into addresses with the program view's one-row heading offset.
 */
#include "ui/panes/ram_view_pane.h"

#include <QAction>
#include <QCoreApplication>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <QRect>
#include <QWheelEvent>

#include "machine/grid_texts.h"
#include "ui/drawing/colours.h"
#include "ui/drawing/text_formats.h"
#include "ui/panes/instruction_text.h"

namespace tobrin {
namespace {

// This is the column whose tooltip gives the instruction's summary.
constexpr int kAsmColumn = 3;

// The grids take the core's texts, which the web page shows as well.
QString RamText(const MachineState& s, const Breakpoints* marked, int address, int column) {
  return QString::fromStdString(RamCellText(s, marked, address, column));
}

std::optional<QColor> RamPaintRule(int row, int column, int current) {
  // Heading row 0 keeps its default colour.
  if (row < 1) return std::nullopt;
  // Columns 3 and 4, "Asm" and "Op", are shaded dark yellow on the current row and silver on every
  // other row.
  const bool asm_column = column == 3 || column == 4;
  if (row == current) return asm_column ? kDarkYellow : kYellow;
  if (asm_column) return kSilver;
  return std::nullopt;
}

std::optional<QColor> DataRamPaintRule(int row, int column, int current) {
  // In the data view these columns stay silver even on the current row; the other cells of the
  // current row are light blue.
  if (column == 3 || column == 4) return kSilver;
  if (row == current) return kLightBlue;
  return std::nullopt;
}

// The program view has a heading row 0, so address a is row a + 1 there (no mark at
// all is the heading row); the data view has none.
int ProgramViewRow(int address) { return address + 1; }
int ProgramViewAddress(int row) { return row - 1; }
int DataViewRow(int address) { return address; }

}  // namespace

bool RamViewPane::MakesGrid(const LayoutRow& design) {
  return design.name == "sg_RAM" || design.name == "sg_DRAM";
}

StringGrid* RamViewPane::MakeGrid(const LayoutRow& design, QWidget* parent,
                                  const MachineState& shown, const Breakpoints& marked) {
  auto ram_text = [&shown](int row, int column) {
    // The data view's text is built without the breakpoint set.
    return RamText(shown, nullptr, row, column);
  };
  if (design.name == "sg_RAM") {
    auto program_text = [&shown, &marked](int row, int column) {
      return RamText(shown, &marked, row, column);
    };
    auto* model = new TextGridModel(kRamSize, {"Adr", "Hi", "Lo", "Asm", "Op"}, program_text, parent);
    // The instruction's name tells what it does: its entry of the instruction set.
    model->SetToolTip([&shown](int address, int column) {
      // Only the Asm column of a RAM address gets a tooltip. It summarises the instruction named
      // by that cell's high part and is empty when that code names no instruction.
      return column == kAsmColumn && IsRamAddress(address)
                 ? InstructionSummaryFor(shown, shown.ram_hi[address])
                 : QString();
    });
    return new StringGrid(parent, model, true, RamPaintRule);
  }
  Q_ASSERT(design.name == "sg_DRAM");
  // One spare row past address 999, as the grid has 1001 rows.
  auto* data_view =
      new StringGrid(parent, new TextGridModel(kRamSize + 1, {"", "", "", "", ""}, ram_text, parent),
                     false, DataRamPaintRule);
  // Its highlighted row is the cell the last data access selected.
  data_view->SetHighlightRole(RowRole::kSelected);
  return data_view;
}

RamViewPane::RamViewPane(const BuiltControls& built, QWidget* menu_owner)
    : sg_RAM(Bound<StringGrid>(built, "sg_RAM")), sg_DRAM(Bound<StringGrid>(built, "sg_DRAM")) {
  // Every wheel event on the program view passes through RepaintBeforeWheel first.
  sg_RAM->on_wheel = [this](QWheelEvent* event) { return RepaintBeforeWheel(event); };
  // The menu is a child of menu_owner, not of the pane, so Qt deletes it along with that widget.
  pmInsertDelete = new QMenu(menu_owner);
  pmInsertDelete->setObjectName("pmInsertDelete");
  // The actions start with empty text and are later found by object name; RetranslateMenu fills in
  // their words.
  pmInsertDelete->addAction(QString())->setObjectName("mi_insert");
  pmInsertDelete->addAction(QString())->setObjectName("mi_delete");
  pmInsertDelete->addSeparator();
  pmInsertDelete->addAction(QString())->setObjectName("mi_breakpoint");
  RetranslateMenu();
}

void RamViewPane::RetranslateMenu() {
  // findChild looks up the actions by the object names set in the constructor.
  auto item = [this](const char* name) { return pmInsertDelete->findChild<QAction*>(name); };
  item("mi_insert")->setText(QCoreApplication::translate("RamViewPane", "Insert Cell before"));
  item("mi_delete")->setText(QCoreApplication::translate("RamViewPane", "Delete Current Cell"));
  item("mi_breakpoint")->setText(QCoreApplication::translate("RamViewPane", "Toggle Breakpoint (F9)"));
}

void RamViewPane::Connect(QObject* context, const Handlers& handlers) {
  sg_RAM->on_press = [grid = sg_RAM, handler = handlers.press](QMouseEvent* event) {
    // The press may come from the grid's viewport or from its heading; the grid's
    // own coordinates are the same for both.
    handler(event->button(), grid->mapFromGlobal(event->globalPosition().toPoint()));
  };
  QObject::connect(pmInsertDelete->findChild<QAction*>("mi_insert"), &QAction::triggered, context,
                   [handler = handlers.insert_cell] { handler(); });
  QObject::connect(pmInsertDelete->findChild<QAction*>("mi_delete"), &QAction::triggered, context,
                   [handler = handlers.delete_cell] { handler(); });
  new KeyPressHook(sg_RAM, [this, handler = handlers.edit_cell](int key) {
    if (!IsEnterKey(key)) return false;
    // Enter with no RAM row current, such as on the heading row, is still consumed but calls no
    // handler.
    if (CurrentAddress() >= 0) handler(CurrentAddress());
    return true;
  });
  QObject::connect(pmInsertDelete->findChild<QAction*>("mi_breakpoint"), &QAction::triggered,
                   context, [handler = handlers.toggle_breakpoint] { handler(); });
}

void RamViewPane::Refresh(const MachineState& state) {
  sg_RAM->RefreshAll();
  // Example: instruction mark 42 selects program row 43, while data mark 42 selects data row 42.
  sg_RAM->SelectRow(ProgramViewRow(state.instruction_mark));
  sg_DRAM->RefreshAll();
  sg_DRAM->SelectRow(DataViewRow(state.data_mark));
  // repaint draws the data view at once instead of waiting for a later paint event.
  sg_DRAM->viewport()->repaint();
}

void RamViewPane::ShowBreakpoints() { sg_RAM->RefreshAll(); }

int RamViewPane::AddressAt(const QPoint& point) const {
  // The heading row 0 gives address -1.
  return ProgramViewAddress(sg_RAM->RowAtPoint(point));
}

int RamViewPane::CurrentAddress() const {
  const int address = ProgramViewAddress(sg_RAM->currentRow());
  // Both the heading row and any row past the last RAM address give -1.
  return IsRamAddress(address) ? address : -1;
}

QRect RamViewPane::ProgramViewOnScreen() const {
  // The rectangle is in screen coordinates: the grid's top-left corner mapped to global, with the
  // grid's size.
  return QRect(sg_RAM->mapToGlobal(QPoint(0, 0)), sg_RAM->size());
}

void RamViewPane::PopUpMenu() { pmInsertDelete->popup(QCursor::pos()); }

bool RamViewPane::RepaintBeforeWheel(QWheelEvent*) {
  const int row = sg_RAM->currentRow();
  // The current row is saved first and selected again after the repaint, so the selection ends
  // where it was.
  sg_RAM->SelectRow(990);
  sg_RAM->viewport()->repaint();
  sg_RAM->SelectRow(row);
  return false;  // the grid's own wheel action follows
}

}  // namespace tobrin
