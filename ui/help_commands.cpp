// Commands that open windows of their own and leave the machine alone: checking the
// program against an exercise, the keyboard reference and the About box.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/check_program.h"
#include "ui/error_report.h"
#include "ui/main_window.h"
#include "ui/menu_commands.h"

namespace tobrin {

// The check runs on copies: the window's machine is only read.
void Tfrm_gmain::CheckProgramAgainstExercise() { CheckProgram(this, state, executable_dir_); }

void Tfrm_gmain::ShowKeyboardReference() {
  auto* dialog = findChild<QDialog*>("keyboard_reference", Qt::FindDirectChildrenOnly);
  if (!dialog) {
    dialog = new QDialog(this);
    dialog->setObjectName("keyboard_reference");
    auto* text = new QPlainTextEdit(dialog);
    text->setObjectName("keyboard_reference_text");
    text->setReadOnly(true);
    text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    text->setMinimumSize(540, 600);  // every menu at once, Help included
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, dialog);
    connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
    auto* layout = new QVBoxLayout(dialog);
    layout->addWidget(text);
    layout->addWidget(buttons);
    theme_.Adopt(dialog);
  }
  // In the language in use, which may have changed since the last showing.
  dialog->setWindowTitle(tr("%1 - Keyboard").arg(kProgramTitle));
  dialog->findChild<QPlainTextEdit*>("keyboard_reference_text")->setPlainText(KeyboardReferenceText());
  dialog->show();
  dialog->raise();
  dialog->activateWindow();
}

void Tfrm_gmain::ShowAbout() {
  QMessageBox box(QMessageBox::NoIcon, kProgramTitle,
                  tr("%1\n\nA simulator of a small decimal von Neumann computer for teaching: "
                     "its whole data path in one window, step by step or running.\n\n"
                     "Built with Qt %2, used under the GNU Lesser General Public License "
                     "version 3.")
                      .arg(kProgramTitle, QString::fromLatin1(qVersion())),
                  QMessageBox::Ok, this);
  box.setObjectName("about");
  box.setTextFormat(Qt::PlainText);
  QPushButton* about_qt = box.addButton(tr("About Qt"), QMessageBox::HelpRole);
  about_qt->setObjectName("about_qt");
  theme_.Adopt(&box);
  box.exec();
  if (box.clickedButton() == about_qt) QApplication::aboutQt();
}

}  // namespace tobrin
