#include "ui/error_report.h"

#include <QMessageBox>
#include <exception>

namespace tobrin {

void ReportError(QWidget* parent, const QString& message) {
  QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), message,
                  QMessageBox::Ok, parent);
  box.setObjectName("error_report");
  box.exec();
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
