#include "ui/shell/instruction_set_window.h"

#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QScrollBar>
#include <algorithm>
#include <QTableWidget>
#include <QVBoxLayout>

#include "machine/number_text.h"
#include "ui/panes/instruction_text.h"

namespace tobrin {
namespace {

QTableWidgetItem* Cell(const QString& text, const QString& tooltip = {}) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  // A code and a name span their group's rows; they stand at its top, beside its count.
  item->setTextAlignment(Qt::AlignLeft | Qt::AlignTop);
  if (!tooltip.isEmpty()) item->setToolTip(tooltip);
  return item;
}

}  // namespace

InstructionSetWindow::InstructionSetWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("instruction_set_window"));
  tw_instructions_ = new QTableWidget(0, kColumnCount, this);
  tw_instructions_->setObjectName(QStringLiteral("tw_instructions"));
  tw_instructions_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  tw_instructions_->setSelectionBehavior(QAbstractItemView::SelectRows);
  tw_instructions_->setSelectionMode(QAbstractItemView::SingleSelection);
  tw_instructions_->setWordWrap(false);
  tw_instructions_->verticalHeader()->hide();
  tw_instructions_->horizontalHeader()->setStretchLastSection(true);
  tw_instructions_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tw_instructions_);
  RetranslateUi();
}

void InstructionSetWindow::ShowMachine(const MachineState& state) {
  InstructionSet set = DescribeInstructionSet(state);
  if (made_ && set == set_) return;
  set_ = std::move(set);
  MakeRows();
}

void InstructionSetWindow::BringUp(const MachineState& state) {
  ShowMachine(state);
  if (!isVisible() && !sized_) {
    // As tall as the rows, up to a screenful of the standard set; the place is
    // OwnWindows', beside the main window.
    sized_ = true;
    const QMargins margins = layout()->contentsMargins();
    const int height = 2 * tw_instructions_->frameWidth() + margins.top() + margins.bottom() +
                       tw_instructions_->horizontalHeader()->sizeHint().height() +
                       tw_instructions_->verticalHeader()->length();
    resize(NeededWidth(),
           std::min(height, 36 * tw_instructions_->verticalHeader()->defaultSectionSize()));
  }
  show();
  raise();
  activateWindow();
}

// The widest text of a column, measured cell by cell whatever they span.
int InstructionSetWindow::ContentWidth(int column) const {
  int width = 0;
  for (int row = 0; row < tw_instructions_->rowCount(); ++row) {
    if (tw_instructions_->item(row, column) == nullptr) continue;
    const QModelIndex index = tw_instructions_->model()->index(row, column);
    width = std::max(width, tw_instructions_->sizeHintForIndex(index).width());
  }
  return width + tw_instructions_->fontMetrics().averageCharWidth();
}

// Every column whole, beside a vertical scroll bar.
int InstructionSetWindow::NeededWidth() const {
  const QMargins margins = layout()->contentsMargins();
  int width = 2 * tw_instructions_->frameWidth() + margins.left() + margins.right() +
              tw_instructions_->verticalScrollBar()->sizeHint().width();
  // The last column stretches to the window, so its width says nothing of its texts.
  for (int column = 0; column < kHintColumn; ++column)
    width += tw_instructions_->columnWidth(column);
  return width + ContentWidth(kHintColumn);
}

// The columns fit their texts, the code and the name as well although they span their
// groups (the toolkit measures no cell that spans rows); a window already shown grows to
// keep every column whole, as longer words of another language or a larger font need.
void InstructionSetWindow::FitColumns() {
  tw_instructions_->resizeColumnsToContents();
  tw_instructions_->resizeRowsToContents();
  for (const int column : {kCodeColumn, kNameColumn}) {
    tw_instructions_->setColumnWidth(
        column, std::max(tw_instructions_->columnWidth(column), ContentWidth(column)));
  }
  if (isVisible() && width() < NeededWidth()) resize(NeededWidth(), height());
}

void InstructionSetWindow::RetranslateUi() {
  setWindowTitle(tr("Instruction Set"));
  tw_instructions_->setHorizontalHeaderLabels(
      {tr("Code"), tr("Name"), tr("Address"), tr("Micro-operation"), tr("Hint")});
  tw_instructions_->setAccessibleName(tr("Instruction set"));
  tw_instructions_->setAccessibleDescription(
      tr("Each instruction with its code, its name and how many micro-operations it takes "
         "with the fetch, then its micro-operations in the order they run"));
}

// An instruction is one group of rows: a row with its code, name and count, then a row
// for each micro-operation. The code and name span the group.
void InstructionSetWindow::AddGroup(const QString& code, const QString& name, const QString& count,
                                    const std::vector<InstructionStep>& steps,
                                    const QString& summary) {
  const int first = tw_instructions_->rowCount();
  tw_instructions_->setRowCount(first + 1 + static_cast<int>(steps.size()));
  tw_instructions_->setItem(first, kCodeColumn, Cell(code, summary));
  tw_instructions_->setItem(first, kNameColumn, Cell(name, summary));
  tw_instructions_->setItem(first, kAddressColumn, Cell(count, summary));
  tw_instructions_->setSpan(first, kAddressColumn, 1, kColumnCount - kAddressColumn);
  int row = first + 1;
  for (const InstructionStep& step : steps) {
    tw_instructions_->setItem(row, kAddressColumn,
                              Cell(QString::fromStdString(ZeroPadded(step.address, 3))));
    tw_instructions_->setItem(row, kMnemonicColumn, Cell(MnemonicWords(step)));
    tw_instructions_->setItem(row, kHintColumn, Cell(HintWords(step)));
    ++row;
  }
  if (row - first > 1) {
    tw_instructions_->setSpan(first, kCodeColumn, row - first, 1);
    tw_instructions_->setSpan(first, kNameColumn, row - first, 1);
  }
}

void InstructionSetWindow::MakeRows() {
  made_ = true;
  tw_instructions_->clearSpans();
  tw_instructions_->setRowCount(0);
  AddGroup(QString(), tr("Fetch"), FetchWords(set_), set_.fetch, {});
  for (const InstructionInfo& instruction : set_.instructions) {
    AddGroup(QString::fromStdString(ZeroPadded(instruction.code, 2)),
             QString::fromStdString(instruction.name), CountWords(set_, instruction),
             instruction.steps, InstructionSummary(set_, instruction));
  }
  FitColumns();
  // Nothing is chosen until the user moves through the rows.
  tw_instructions_->setCurrentItem(nullptr);
}

void InstructionSetWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    RetranslateUi();
    if (made_) MakeRows();
  }
  if (event->type() == QEvent::FontChange && made_) FitColumns();
  QWidget::changeEvent(event);
}

}  // namespace tobrin
