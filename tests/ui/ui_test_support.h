#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

#include "ui/fonts.h"
#include "ui/main_window.h"

namespace tobrin::testing {

// The standard sets are found beside the "executable", here the project's data folder,
// so the tests run from any directory.
inline std::unique_ptr<Tfrm_gmain> MakeWindow(bool run_form_create = true) {
  // Whatever the toolkit would keep goes to a test place, never the user's.
  QStandardPaths::setTestModeEnabled(true);
  InstallFontSubstitutes();
  auto window = std::make_unique<Tfrm_gmain>(std::string(TOBRIN_SOURCE_DIR) + "/data",
                                             run_form_create);
  window->show();
  return window;
}

// A control or timer of the window by its object name, as the layout names it.
template <typename T>
T* Child(const QObject& window, const char* name) {
  T* child = window.findChild<T*>(QString::fromLatin1(name));
  if (child == nullptr) qFatal("the window has no control named %s", name);
  return child;
}

// The window's timers run at their real intervals; tests that wait for them use
// short ones on their own instance.
inline void ShortenTimers(Tfrm_gmain& window, int blink_ms = 20) {
  Child<QTimer>(window, "tm_blink")->setInterval(blink_ms);
}

// Answers the next modal dialog or message box from a timer, since exec() blocks the
// test. The callback gets the modal widget; it must close it. Returns a flag that tells
// afterwards whether a modal widget was seen.
inline std::shared_ptr<bool> AnswerNextModal(std::function<void(QWidget*)> answer,
                                            int poll_ms = 10) {
  auto seen = std::make_shared<bool>(false);
  auto* timer = new QTimer;
  QObject::connect(timer, &QTimer::timeout, [timer, seen, answer] {
    if (QWidget* modal = QApplication::activeModalWidget()) {
      timer->stop();
      timer->deleteLater();
      *seen = true;
      answer(modal);
    }
  });
  timer->start(poll_ms);
  return seen;
}

// Text of the next message box, closed with OK; empty when none came.
inline std::shared_ptr<QString> CloseNextMessageBox() {
  auto text = std::make_shared<QString>();
  AnswerNextModal([text](QWidget* modal) {
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
      *text = box->text();
      box->accept();
    } else {
      modal->close();
    }
  });
  return text;
}

inline QLabel* Label(Tfrm_gmain& w, const char* name) { return w.findChild<QLabel*>(name); }
inline QAbstractButton* Button(Tfrm_gmain& w, const char* name) {
  return w.findChild<QAbstractButton*>(name);
}

}  // namespace tobrin::testing
