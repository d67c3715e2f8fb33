// Commands that open windows of their own and leave the machine alone: checking the
// program against an exercise, the keyboard reference and the About box.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/commands/check_program.h"
#include "ui/dialogs/error_report.h"
#include "ui/shell/main_window.h"
#include "ui/commands/command_table.h"
#include "ui/commands/help_commands.h"
#include "ui/dialogs/asker.h"

namespace tobrin {

namespace {

// The keyboard reference as a table, keys in one column and commands in the other, each
// menu's title on a row of its own above its commands.
void FillKeyboardReference(QTableWidget* table) {
  table->clearSpans();
  table->clearContents();
  table->setHorizontalHeaderLabels({Tfrm_gmain::tr("Keys"), Tfrm_gmain::tr("Command")});
  const QList<KeyboardReferenceSection> sections = KeyboardReference();
  int rows = 0;
  for (const KeyboardReferenceSection& section : sections) rows += 1 + section.keys_and_commands.size();
  table->setRowCount(rows);
  int row = 0;
  for (const KeyboardReferenceSection& section : sections) {
    auto* title = new QTableWidgetItem(section.menu);
    QFont bold = table->font();
    bold.setBold(true);
    title->setFont(bold);
    title->setFlags(Qt::ItemIsEnabled);
    table->setItem(row, 0, title);
    table->setSpan(row, 0, 1, 2);
    ++row;
    for (const auto& [keys, command] : section.keys_and_commands) {
      auto* key_item = new QTableWidgetItem(keys);
      auto* command_item = new QTableWidgetItem(command);
      key_item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      command_item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      table->setItem(row, 0, key_item);
      table->setItem(row, 1, command_item);
      ++row;
    }
  }
  table->resizeColumnsToContents();
  table->resizeRowsToContents();
  // Nothing is marked: the table is read, not worked in.
  table->setCurrentCell(-1, -1);
}

// As large as its content, as far as the screen has room; the table scrolls beyond.
void FitToContent(QDialog* dialog, QTableWidget* table) {
  table->updateGeometry();
  dialog->layout()->activate();
  const QSize content = dialog->layout()->sizeHint();
  QSize wanted = content;
  if (QScreen* screen = dialog->screen()) {
    // A dialog not shown yet has no frame: the window's tells how large one is.
    QWidget* framed = dialog->isVisible() ? dialog : dialog->parentWidget()->window();
    const QSize room =
        screen->availableGeometry().size() - (framed->frameGeometry().size() - framed->geometry().size());
    // Too low for the screen, the table scrolls, and its scroll bar takes room beside
    // the commands.
    if (content.height() > room.height())
      wanted.rwidth() += table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    wanted = wanted.boundedTo(room);
  }
  dialog->resize(wanted);
}

}  // namespace

// The check runs on copies: the session's machine is only read.
void HelpCommands::CheckProgram() {
  tobrin::CheckProgram(parent_, session_.state(), executable_dir_, asker_);
}

void HelpCommands::ShowKeyboardReference() {
  auto* dialog = parent_->findChild<QDialog*>("keyboard_reference", Qt::FindDirectChildrenOnly);
  if (!dialog) {
    dialog = new QDialog(parent_);
    dialog->setObjectName("keyboard_reference");
    auto* table = new QTableWidget(0, 2, dialog);
    table->setObjectName("keyboard_reference_table");
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->setTextElideMode(Qt::ElideNone);
    table->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(table);
    layout->addWidget(buttons);
  }
  // In the language in use, which may have changed since the last showing.
  dialog->setWindowTitle(Tfrm_gmain::tr("%1 - Keyboard").arg(kProgramTitle));
  auto* table = dialog->findChild<QTableWidget*>("keyboard_reference_table");
  FillKeyboardReference(table);
  FitToContent(dialog, table);
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

void HelpCommands::ShowAbout() {
  asker_.Tell(Telling::kAbout,
              Tfrm_gmain::tr("%1\n\nA simulator of a small decimal von Neumann computer for teaching: "
                             "its whole data path in one window, step by step or running.\n\n"
                             "Built with Qt %2, used under the GNU Lesser General Public License "
                             "version 3.")
                  .arg(kProgramTitle, QString::fromLatin1(qVersion())));
}

}  // namespace tobrin
