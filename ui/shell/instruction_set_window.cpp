#include "ui/shell/instruction_set_window.h"

#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

#include "machine/number_text.h"
#include "ui/panes/instruction_text.h"

namespace tobrin {
namespace {

QTableWidgetItem* Cell(const QString& text, const QString& tooltip = {}) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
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
  show();
  raise();
  activateWindow();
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
  AddGroup(QStringLiteral("--"), tr("Fetch"), FetchWords(set_), set_.fetch, {});
  for (const InstructionInfo& instruction : set_.instructions) {
    AddGroup(QString::fromStdString(ZeroPadded(instruction.code, 2)),
             QString::fromStdString(instruction.name), CountWords(set_, instruction),
             instruction.steps, InstructionSummary(set_, instruction));
  }
  tw_instructions_->resizeColumnsToContents();
  tw_instructions_->resizeRowsToContents();
}

void InstructionSetWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    RetranslateUi();
    if (made_) MakeRows();
  }
  if (event->type() == QEvent::FontChange && made_) {
    tw_instructions_->resizeColumnsToContents();
    tw_instructions_->resizeRowsToContents();
  }
  QWidget::changeEvent(event);
}

}  // namespace tobrin
