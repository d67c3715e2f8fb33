#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

#include "machine/message.h"
#include "ui/drawing/fonts.h"
#include "ui/settings/settings.h"
#include "ui/shell/main_window.h"
#include "recording_asker.h"
#include "ui/drawing/shape_widget.h"
#include "ui/drawing/string_grid.h"

namespace tobrin::testing {

// Whatever the program or the toolkit would keep goes to a test place, never the
// user's, as main() keeps it there for the program.
inline void UseTestSettingsPlace() {
  QStandardPaths::setTestModeEnabled(true);
  KeepToolkitSettingsAway();
}

// For a test's init(): each test starts from the usual settings (a failed run may have
// left a file behind).
inline void StartWithUsualSettings() {
  UseTestSettingsPlace();
  QFile::remove(Settings::Path());
}
// For a test's cleanup(): nothing a test stored is carried into the next.
inline void LeaveNoSettings() { QFile::remove(Settings::Path()); }

// A text of the core as the window shows it in English, the language of these tests.
inline QString ShownText(const MessageText& text) { return QString::fromUtf8(text.English()); }

// The standard sets are found beside the "executable", here the project's data folder,
// so the tests run from any directory. The settings, read as main() reads them, go with
// the window.
inline std::unique_ptr<Tfrm_gmain> MakeWindow(bool run_form_create = true) {
  UseTestSettingsPlace();
  InstallFontSubstitutes();
  auto* settings = new Settings;
  auto window = std::make_unique<Tfrm_gmain>(std::string(TOBRIN_SOURCE_DIR) + "/data",
                                             *settings, run_form_create);
  settings->setParent(window.get());
  window->show();
  return window;
}

// Makes the window ask and tell through asker, which the test keeps: no dialog opens.
inline void AskThrough(Tfrm_gmain& window, RecordingAsker& asker) {
  window.UseAsker(std::make_unique<LentAsker>(asker));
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

// A window ready for clicking: splash gone, short blinks, shown on screen; none
// when the window system never showed it.
inline std::unique_ptr<Tfrm_gmain> ReadyWindow(int blink_ms = 20) {
  auto window = MakeWindow();
  ShortenTimers(*window, blink_ms);
  Child<QWidget>(*window, "pn_splash")->hide();
  if (!QTest::qWaitForWindowExposed(window.get())) return nullptr;
  return window;
}

// A click on a micro-operation or a micro step shows its shape first and applies
// when the blink ends; this waits for that (and for any message the operation
// shows, which the test must answer). False when the blink did not end in time.
[[nodiscard]] inline bool FinishBlink(Tfrm_gmain& window, int timeout_ms = 10000) {
  return QTest::qWaitFor([&window] { return !window.Blinking(); }, timeout_ms);
}

// A window for commands: splash gone and its timer stopped, and a run that is started
// does not tick during a test.
inline std::unique_ptr<Tfrm_gmain> QuietWindow() {
  auto window = MakeWindow();
  Child<QTimer>(*window, "tm_splash")->stop();
  Child<QWidget>(*window, "pn_splash")->hide();
  Child<QTimer>(*window, "tm_run")->setInterval(60'000);
  return window;
}

// The one answerer of modal widgets, since exec() blocks the test: a timer looks for the
// visible modal widget every poll_ms and hands one of kind T to answer, which must close
// it; modal widgets of other kinds are left to other answers, so a file dialog and the
// message box after it can both be planned before the click. Once: it ends after the
// first; every: it goes on while the timer lives. The timer belongs to owner (a test's
// window, so that an answer never planned for the next test dies with this one's
// window), or to the application when there is none.
enum class Answers { kOnce, kEvery };
template <typename T>
QTimer* AnswerModals(std::function<void(T*)> answer, QObject* owner, int poll_ms,
                     Answers answers) {
  auto* timer = new QTimer(owner ? owner : QApplication::instance());
  QObject::connect(timer, &QTimer::timeout, [timer, answer, answers] {
    auto* modal = qobject_cast<T*>(QApplication::activeModalWidget());
    if (!modal || !modal->isVisible()) return;
    if (answers == Answers::kOnce) {
      timer->stop();
      timer->deleteLater();
    }
    answer(modal);
  });
  timer->start(poll_ms);
  return timer;
}

// Answers the next modal widget of kind T. The flag tells afterwards whether one was seen.
template <typename T>
std::shared_ptr<bool> AnswerNext(std::function<void(T*)> answer, QObject* owner = nullptr,
                                 int poll_ms = 10) {
  auto seen = std::make_shared<bool>(false);
  AnswerModals<T>(
      [seen, answer](T* modal) {
        *seen = true;
        answer(modal);
      },
      owner, poll_ms, Answers::kOnce);
  return seen;
}

// Chooses a file in the next file dialog as the user would: the name typed and the
// dialog's own Open or Save button pressed; an empty path cancels. The flag tells
// whether a file dialog came.
inline std::shared_ptr<bool> ChooseFile(const QString& path, QObject* owner) {
  return AnswerNext<QFileDialog>(
      [path](QFileDialog* dialog) {
        if (path.isEmpty()) {
          dialog->reject();
          return;
        }
        dialog->selectFile(path);
        if (auto* name_field = dialog->findChild<QLineEdit*>("fileNameEdit"))
          name_field->setText(QFileInfo(path).fileName());
        auto* box = dialog->findChild<QDialogButtonBox*>();
        for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>{})
          if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) button->click();
        if (dialog->isVisible()) dialog->reject();  // a name the dialog refused
      },
      owner);
}

// Any modal widget: a dialog or a message box.
inline std::shared_ptr<bool> AnswerNextModal(std::function<void(QWidget*)> answer,
                                            int poll_ms = 10) {
  return AnswerNext<QWidget>(std::move(answer), nullptr, poll_ms);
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

// Answers every modal widget that comes up while it lives: a message box with OK,
// keeping its text, anything else closed and noted as "unexpected modal NAME". A test
// sees each message exactly once, and one that was not planned cannot block it; with
// nothing expected, texts stays empty.
class AnswerEveryModal {
 public:
  explicit AnswerEveryModal(int poll_ms = 5) {
    AnswerModals<QWidget>(
        [this](QWidget* modal) {
          if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            texts << box->text();
            box->accept();
          } else {
            texts << "unexpected modal " + modal->objectName();
            modal->close();
          }
        },
        &owner_, poll_ms, Answers::kEvery);
  }
  AnswerEveryModal(const AnswerEveryModal&) = delete;
  AnswerEveryModal& operator=(const AnswerEveryModal&) = delete;

  QStringList texts;

 private:
  QObject owner_;  // of the timer, which goes with this
};

inline QLabel* Label(Tfrm_gmain& w, const char* name) { return w.findChild<QLabel*>(name); }
inline QAbstractButton* Button(Tfrm_gmain& w, const char* name) {
  return w.findChild<QAbstractButton*>(name);
}

}  // namespace tobrin::testing
