#include "ui/dialogs/error_report.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QMessageBox>
#include <exception>

#include "files/file_error.h"
#include "files/printable_text.h"
#include "translations/translator.h"

namespace tobrin {

void ReportError(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, kProgramTitle, message,
                  QMessageBox::Ok | QMessageBox::Abort, parent);
  box.setObjectName("error_report");
  // Messages quote what a file held; it is shown as text, never as markup.
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Ok)->setText(QCoreApplication::translate("ErrorReport", "Continue"));
  box.button(QMessageBox::Abort)->setText(QCoreApplication::translate("ErrorReport", "End Program"));
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  if (box.exec() == QMessageBox::Abort) {
    // The program ends as when its window is closed, so that work no file holds is asked
    // about first: a mistyped file name must not cost a pupil the work. Closing waits for
    // the event loop, which may not be running yet (start-up), and for this report and
    // the command that showed it to end.
    QMetaObject::invokeMethod(qApp, [] { QApplication::closeAllWindows(); }, Qt::QueuedConnection);
  }
}

QString UnknownErrorText() {
  return QCoreApplication::translate("ErrorReport", "An unknown error occurred.");
}

QString ErrorText(const std::exception& error) {
  // A reader's error is told in the language in use; its parts are printable already.
  if (const auto* file_error = dynamic_cast<const FileError*>(&error))
    return QString::fromStdString(PrintableText(TranslatedText(file_error->message())));
  return QString::fromStdString(PrintableText(error.what()));
}

void Guarded(QWidget* parent, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ReportError(parent, ErrorText(error));
  } catch (...) {
    ReportError(parent, UnknownErrorText());
  }
}

TobrinApplication::TobrinApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TobrinApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ReportError(activeWindow(), ErrorText(error));
  } catch (...) {
    ReportError(activeWindow(), UnknownErrorText());
  }
  return false;
}

}  // namespace tobrin
