// Work no file holds is asked about before it is lost: quitting (Ctrl+Q, the window's
// close, the error report's End Program), opening a program or micro code, and the mode
// switch that replaces the micro code. Save, Discard and Cancel each do what they say.

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "files/loading.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {

// The command a row issues: Run performs it, and WentOn tells from the window's state whether it
// went through.
enum class Trigger { kCtrlQ, kClose, kOpenProgram, kOpenMicroCode, kModeSwitch };
// The work the pupil leaves unsaved before the command.
enum class Unsaved { kNothing, kProgram, kMicroCode, kBoth, kRunOnly };

const QString kData = QStringLiteral(TOBRIN_SOURCE_DIR "/data/");

// Encodes the path into the bytes the file system takes, as the std::string that OpenFile and the
// asker's file queue use.
std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

QAction* Action(Tfrm_gmain& window, const char* name) { return Child<QAction>(window, name); }

}  // namespace

// Registered so that addColumn and QFETCH can carry these types through the data rows.
Q_DECLARE_METATYPE(Trigger)
Q_DECLARE_METATYPE(Unsaved)
Q_DECLARE_METATYPE(std::optional<Answer>)

class UnsavedChangesTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  // Rebuilt by init for every data row, and by questionNamesThePart for each part; cleanup
  // destroys it before the temporary folder.
  std::unique_ptr<Tfrm_gmain> window_;
  // The micro program memory as init finds it; WentOn compares against it to tell whether other
  // micro code was loaded.
  std::array<std::int32_t, kMpmSize> standard_mpm_{};

  // kBoth applies both changes below. kRunOnly changes nothing by hand, so whatever differs comes
  // from running the example.
  void LeaveUnsaved(Unsaved what) {
    // Cell 5 holding {1, 5} is the pupil's program change; WentOn and endProgramAsksFirst look for
    // this exact value.
    if (what == Unsaved::kProgram || what == Unsaved::kBoth)
      window_->Change([](MachineState& s) { s.SetRam(5, {1, 5}); });
    if (what == Unsaved::kMicroCode || what == Unsaved::kBoth)
      window_->Change([](MachineState& s) { s.op_names[7] = "MINE"; });
    if (what == Unsaved::kRunOnly) {
      // An example opened and stepped to its store (not to its halt, which tells a
      // notice): the program's own writes are no work of the pupil's.
      window_->OpenFile(Native(kData + "examples/add.ram"));
      // Cell 22 is watched only to learn that the stepping has reached the program's own write.
      const CellValue before = window_->machine().Ram(22);
      for (int i = 0; i < 3; ++i) Action(*window_, "act_macro_step")->trigger();
      // The steps finish only while events are processed, so the test waits up to 5000 ms for the
      // cell to change.
      QVERIFY(QTest::qWaitFor([&] { return window_->machine().Ram(22) != before; }, 5000));
    }
  }

  // Whether the command went on: the window closed, the file taken, the mode switched.
  bool WentOn(Trigger trigger) {
    switch (trigger) {
      case Trigger::kCtrlQ:
      case Trigger::kClose:
        // For both ways of quitting, the command went through when the window is no longer
        // visible.
        return !window_->isVisible();
      case Trigger::kOpenProgram:
        // Both tests are needed: the new program fills cell 0, and only a completed open replaces
        // the pupil's {1, 5} in cell 5.
        return window_->machine().Ram(0) != CellValue{} && window_->machine().Ram(5) != CellValue{1, 5};
      case Trigger::kOpenMicroCode:
        // Loading the exercise's solution changes the micro program memory away from the snapshot
        // that init took.
        return window_->machine().mpm != standard_mpm_;
      case Trigger::kModeSwitch:
        // Run answers the options dialog's mode question with true, so the mode is on only if the
        // switch went through.
        return window_->machine().minzel_mode;
    }
    // Every enumerator returns inside the switch; this line only satisfies compilers that flag a
    // missing return.
    return false;
  }

  // Answers are queued before the command runs, because the command asks its questions
  // synchronously.
  void Run(Trigger trigger, RecordingAsker& asker) {
    switch (trigger) {
      case Trigger::kCtrlQ:
        QTest::keyClick(window_.get(), Qt::Key_Q, Qt::ControlModifier);
        break;
      case Trigger::kClose:
        window_->close();
        break;
      case Trigger::kOpenProgram:
        // push_front: the open dialog is asked before the question and its save dialogs, whose
        // answers eachAnswer has already queued.
        asker.files.push_front(Native(kData + "examples/add.ram"));
        Action(*window_, "act_open_ram")->trigger();
        break;
      case Trigger::kOpenMicroCode:
        asker.files.push_front(Native(kData + "exercises/add_to_memory/solution.mpc"));
        Action(*window_, "act_open_micro_code")->trigger();
        break;
      case Trigger::kModeSwitch:
        // The answer true turns the mode on in the options dialog.
        asker.modes.push_back(true);
        Action(*window_, "act_options")->trigger();
        break;
    }
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    window_ = QuietWindow();
    // The micro code commands are reachable once the control unit is shown.
    Child<QToolButton>(*window_, "BitBtn2")->click();
    // Keys such as Ctrl+Q reach the window only once it is active.
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    // Taken after the control unit is shown and before any change, so it is the untouched micro
    // code.
    standard_mpm_ = window_->machine().mpm;
  }
  // The window goes first, so nothing it owns still refers to files in the folder when the folder
  // is removed.
  void cleanup() {
    window_.reset();
    dir_.reset();
  }

  void eachAnswer_data() {
    QTest::addColumn<Trigger>("trigger");
    QTest::addColumn<Unsaved>("unsaved");
    // None: no question may come.
    QTest::addColumn<std::optional<Answer>>("answer");
    // What the save dialogs are answered with, in order; "" cancels one.
    QTest::addColumn<QStringList>("saveAs");
    // What WentOn must return after the command.
    QTest::addColumn<bool>("wentOn");
    // File names in dir_ that must exist afterwards; each other name among the three checked must
    // not.
    QTest::addColumn<QStringList>("written");
    using A = std::optional<Answer>;
    // No answer is queued, and eachAnswer then requires that no question was asked.
    const A none;
    const A save = Answer::kSave, discard = Answer::kDiscard, cancel = Answer::kCancel;
    // A micro code save under work.mpc also writes work.nam beside it.
    const QStringList ram{"work.ram"}, mpc{"work.mpc", "work.nam"};
    // clang-format off
    QTest::newRow("quit key, untouched") << Trigger::kCtrlQ << Unsaved::kNothing << none << QStringList{} << true << QStringList{};
    // Stepping an opened example is not unsaved work, so Ctrl+Q quits without asking.
    QTest::newRow("quit key, example run") << Trigger::kCtrlQ << Unsaved::kRunOnly << none << QStringList{} << true << QStringList{};
    QTest::newRow("quit key, save") << Trigger::kCtrlQ << Unsaved::kProgram << save << QStringList{"work.ram"} << true << ram;
    // "" cancels the save dialog, which stops the quit and writes nothing.
    QTest::newRow("quit key, save cancelled") << Trigger::kCtrlQ << Unsaved::kProgram << save << QStringList{""} << false << QStringList{};
    QTest::newRow("quit key, discard") << Trigger::kCtrlQ << Unsaved::kProgram << discard << QStringList{} << true << QStringList{};
    QTest::newRow("quit key, cancel") << Trigger::kCtrlQ << Unsaved::kProgram << cancel << QStringList{} << false << QStringList{};
    // One question covers both parts; the program's save dialog comes first, then the micro
    // code's.
    QTest::newRow("quit key, both saved") << Trigger::kCtrlQ << Unsaved::kBoth << save << QStringList{"work.ram", "work.mpc"} << true << ram + mpc;
    // The program is already written when the second dialog is cancelled, so only work.ram exists
    // and the window stays.
    QTest::newRow("quit key, second save cancelled") << Trigger::kCtrlQ << Unsaved::kBoth << save << QStringList{"work.ram", ""} << false << ram;
    QTest::newRow("close, untouched") << Trigger::kClose << Unsaved::kNothing << none << QStringList{} << true << QStringList{};
    QTest::newRow("close, save") << Trigger::kClose << Unsaved::kMicroCode << save << QStringList{"work.mpc"} << true << mpc;
    QTest::newRow("close, discard") << Trigger::kClose << Unsaved::kBoth << discard << QStringList{} << true << QStringList{};
    QTest::newRow("close, cancel") << Trigger::kClose << Unsaved::kMicroCode << cancel << QStringList{} << false << QStringList{};
    QTest::newRow("open program, save") << Trigger::kOpenProgram << Unsaved::kProgram << save << QStringList{"work.ram"} << true << ram;
    QTest::newRow("open program, save cancelled") << Trigger::kOpenProgram << Unsaved::kProgram << save << QStringList{""} << false << QStringList{};
    QTest::newRow("open program, discard") << Trigger::kOpenProgram << Unsaved::kProgram << discard << QStringList{} << true << QStringList{};
    QTest::newRow("open program, cancel") << Trigger::kOpenProgram << Unsaved::kProgram << cancel << QStringList{} << false << QStringList{};
    // A program of the same mode leaves the micro code as it is.
    QTest::newRow("open program, micro code kept") << Trigger::kOpenProgram << Unsaved::kMicroCode << none << QStringList{} << true << QStringList{};
    QTest::newRow("open micro code, save") << Trigger::kOpenMicroCode << Unsaved::kMicroCode << save << QStringList{"work.mpc"} << true << mpc;
    QTest::newRow("open micro code, discard") << Trigger::kOpenMicroCode << Unsaved::kMicroCode << discard << QStringList{} << true << QStringList{};
    QTest::newRow("open micro code, cancel") << Trigger::kOpenMicroCode << Unsaved::kMicroCode << cancel << QStringList{} << false << QStringList{};
    // Opening micro code does not ask about an unsaved program.
    QTest::newRow("open micro code, program kept") << Trigger::kOpenMicroCode << Unsaved::kProgram << none << QStringList{} << true << QStringList{};
    QTest::newRow("mode switch, discard") << Trigger::kModeSwitch << Unsaved::kMicroCode << discard << QStringList{} << true << QStringList{};
    QTest::newRow("mode switch, cancel") << Trigger::kModeSwitch << Unsaved::kMicroCode << cancel << QStringList{} << false << QStringList{};
    // clang-format on
  }
  void eachAnswer() {
    QFETCH(Trigger, trigger);
    QFETCH(Unsaved, unsaved);
    QFETCH(std::optional<Answer>, answer);
    QFETCH(QStringList, saveAs);
    QFETCH(bool, wentOn);
    QFETCH(QStringList, written);
    LeaveUnsaved(unsaved);

    // AskThrough routes the window's questions and file dialogs to asker, which answers from its
    // queues and records what it was asked.
    RecordingAsker asker;
    AskThrough(*window_, asker);
    if (answer) asker.answers.push_back(*answer);
    for (const QString& name : saveAs) {
      if (name.isEmpty())
        asker.files.push_back(std::nullopt);
      else
        asker.files.push_back(Native(dir_->filePath(name)));
    }
    Run(trigger, asker);

    // Exactly one question when an answer was planned, otherwise none.
    QCOMPARE(asker.questions.size(), answer ? std::size_t{1} : std::size_t{0});
    if (answer) QCOMPARE(asker.questions[0].question, Question::kUnsavedChanges);
    // Anything asked without a queued answer is recorded as unplanned; the first such message
    // becomes the failure text.
    QVERIFY2(asker.unplanned.empty(), asker.unplanned.empty() ? "" : asker.unplanned.front().c_str());
    // Every queued file was taken, so exactly the planned dialogs opened.
    QVERIFY(asker.files.empty());
    // No notice was told along the way.
    QVERIFY(asker.told.empty());
    QCOMPARE(WentOn(trigger), wentOn);
    for (const QString& name : {"work.ram", "work.mpc", "work.nam"})
      QCOMPARE(QFile::exists(dir_->filePath(name)), written.contains(name));
    // What was saved is no longer unsaved.
    if (!written.isEmpty() && !wentOn) QVERIFY(!window_->session().Unsaved(WorkPart::kProgram));
  }

  // The question names what is unsaved, in words of its own for each part.
  void questionNamesThePart() {
    QStringList texts;
    for (Unsaved what : {Unsaved::kProgram, Unsaved::kMicroCode, Unsaved::kBoth}) {
      // A fresh window for each part, so the earlier part's change does not carry over.
      window_ = QuietWindow();
      LeaveUnsaved(what);
      RecordingAsker asker;
      AskThrough(*window_, asker);
      asker.answers = {Answer::kCancel};
      // Cancel refuses the close, so close() returns false and the question's text can be read.
      QVERIFY(!window_->close());
      QCOMPARE(asker.questions.size(), std::size_t{1});
      texts << asker.questions[0].text;
    }
    // The texts follow the loop's order: program only, micro code only, both.
    QVERIFY2(texts[0].contains("program") && !texts[0].contains("micro code"), qPrintable(texts[0]));
    QVERIFY2(texts[1].contains("micro code") && !texts[1].contains("program"), qPrintable(texts[1]));
    QVERIFY2(texts[2].contains("program") && texts[2].contains("micro code"), qPrintable(texts[2]));
  }

  // A mistyped file name reports an error; its End Program asks about the unsaved work
  // instead of ending at once, and Cancel keeps the program running. Real dialogs: the
  // report, then the question.
  void endProgramAsksFirst_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("closed");
    QTest::newRow("cancel") << "cancel" << false;
    QTest::newRow("discard") << "discard" << true;
  }
  void endProgramAsksFirst() {
    QFETCH(QString, button);
    QFETCH(bool, closed);
    LeaveUnsaved(Unsaved::kProgram);
    // Shared, so the inner handler can write the question's text into a string the test still
    // holds.
    auto question = std::make_shared<QString>();
    auto report = AnswerNext<QMessageBox>([question, button](QMessageBox* box) {
      QCOMPARE(box->objectName(), QString("error_report"));
      // Armed before Abort is clicked, because clicking Abort brings up the question.
      AnswerNext<QMessageBox>([question, button](QMessageBox* asked) {
        *question = asked->objectName() + ": " + asked->text();
        Child<QPushButton>(*asked, qPrintable(button))->click();
      });
      box->button(QMessageBox::Abort)->click();
    });
    // No file named ad.ram is created in dir_, so the open fails and shows the error report.
    window_->OpenFile(Native(dir_->filePath("ad.ram")));
    QVERIFY(*report);
    QVERIFY2(QTest::qWaitFor([&] { return !question->isEmpty(); }, 5000), "no question came");
    QVERIFY2(question->startsWith("unsaved_changes: "), qPrintable(*question));
    // Gives a close that the answer started time to take effect before visibility is checked.
    QTest::qWait(50);
    QCOMPARE(!window_->isVisible(), closed);
    // With either answer, the failed open loaded nothing, so the pupil's cell 5 still holds {1,
    // 5}.
    QCOMPARE(window_->machine().Ram(5), (CellValue{1, 5}));
  }
};

QTEST_MAIN(UnsavedChangesTest)
#include "unsaved_changes_test.moc"
