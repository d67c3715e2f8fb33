#include "ui/error_report.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <cstdlib>
#include <exception>

namespace tobrin {

void ReportError(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, kProgramTitle, message,
                  QMessageBox::Ok | QMessageBox::Abort, parent);
  box.setObjectName("error_report");
  // Messages quote what a file held; it is shown as text, never as markup.
  box.setTextFormat(Qt::PlainText);
  box.button(QMessageBox::Ok)->setText("Continue");
  box.button(QMessageBox::Abort)->setText("End Program");
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Ok);
  if (box.exec() == QMessageBox::Abort) {
    // Nothing is saved on exit; the event loop may not be running yet (start-up).
    std::exit(EXIT_FAILURE);
  }
}

void Guarded(QWidget* parent, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ReportError(parent, QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ReportError(parent, QStringLiteral("An unknown error occurred."));
  }
}

TobrinApplication::TobrinApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TobrinApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& error) {
    ReportError(activeWindow(), QString::fromLocal8Bit(error.what()));
  } catch (...) {
    ReportError(activeWindow(), QStringLiteral("An unknown error occurred."));
  }
  return false;
}

}  // namespace tobrin
