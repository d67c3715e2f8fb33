#pragma once

#include <QApplication>
#include <exception>
#include <functional>

#include "tobrin_version.h"

class QWidget;

namespace tobrin {

// The caption of the main window and of the program's message boxes.
inline constexpr char kProgramTitle[] = "Tobrin " TOBRIN_VERSION;

// The application's one error report: a message box with the error's description,
// after which the program goes on ("Continue"), or its windows are closed as Quit closes
// them ("End Program"), asking about unsaved work first.
void ReportError(QWidget* parent, const QString& message);

// Runs a handler; an exception that escapes it ends the handler and is reported.
void Guarded(QWidget* parent, const std::function<void()>& handler);

// What an error says, in the language in use, its control characters and broken bytes
// made visible: the text may quote a file name or content from outside.
QString ErrorText(const std::exception& error);
QString UnknownErrorText();

// Catches whatever a handler connected without Guarded lets escape, so that no
// exception crosses the event loop unreported.
class TobrinApplication : public QApplication {
 public:
  TobrinApplication(int& argc, char** argv);
  bool notify(QObject* receiver, QEvent* event) override;
};

}  // namespace tobrin
