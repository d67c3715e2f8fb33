// Checking the work in the window against an exercise: the exercise chosen through the
// asker (in the window, a file dialog of its own), the visible cases run on copies, the
// result shown, the window untouched.

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPointer>
#include <QShortcut>
#include <QAction>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "files/micro_code_files.h"
#include "files/standard_sets.h"
#include "machine/micro_ops.h"
#include "files/program_files.h"
#include "machine/loaded_content.h"
#include "ui/commands/check_program.h"
#include "translations/translator.h"
#include "recording_asker.h"
#include "ui/dialogs/asker.h"
#include "ui/dialogs/error_report.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {

const QString kExercises = QStringLiteral(TOBRIN_SOURCE_DIR "/data/exercises/");

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

// The rows of the result: each case with its result, and below it its checked values
// as "name|result|expected|got".
struct Shown {
  QStringList cases;                  // "name|result"
  QHash<QString, QStringList> checks;  // by case name
};

Shown ShownIn(const QTreeWidget* tree) {
  Shown shown;
  for (int i = 0; i < tree->topLevelItemCount(); ++i) {
    const QTreeWidgetItem* item = tree->topLevelItem(i);
    shown.cases << item->text(0) + "|" + item->text(1);
    for (int k = 0; k < item->childCount(); ++k) {
      const QTreeWidgetItem* check = item->child(k);
      shown.checks[item->text(0)]
          << QStringList{check->text(0), check->text(1), check->text(2), check->text(3)}.join('|');
    }
  }
  return shown;
}

}  // namespace

class CheckProgramTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Tfrm_gmain> window_;
  std::unique_ptr<QTemporaryDir> dir_;
  RecordingAsker asker_;

  // The exercise the asker answers with for the next check.
  void Choose(const QString& path) { asker_.files.push_back(Native(path)); }

  void LoadProgram(const QString& path) {
    window_->Change([&](MachineState& machine) {
      TakeRam(machine, path.endsWith(".mma") ? ReadMinzelProgram(RamOf(machine), Native(path))
                                             : ReadRAMFile(Native(path)));
    });
  }

  void LoadMicroCode(const QString& mpc) {
    QString nam = mpc;
    nam.replace(".mpc", ".nam");
    window_->Change(
        [&](MachineState& machine) { TakeMicroCodeSet(machine, ReadMicroCodeSet(Native(mpc), Native(nam))); });
  }

  // Leaves the window in the middle of things, so that a check that ran on the
  // window's own machine would show in the comparison afterwards.
  void StirRegisters() {
    window_->Change([&](MachineState& machine) {
      machine.acc_hi = 4;
      machine.acc_lo = 321;
      machine.pc = 12;
      machine.ins_op = 3;
      machine.ins_ad = 30;
      machine.mpc_op = 3;
      machine.mpc_mc = 4;
      machine.ab = 31;
      machine.instruction_mark = 12;
      machine.data_mark = 31;
    });
    window_->visualize();
  }

  // Starts a check and waits for its result; nothing when none came. Asks the recording
  // asker unless told to ask the window's own.
  CheckResultDialog* Check(Asker* asker = nullptr) {
    QPointer<QDialog> progress = CheckProgram(window_.get(), window_->machine(),
                                              window_->executable_dir(), asker ? *asker : asker_);
    if (!progress) return nullptr;
    QElapsedTimer waited;
    waited.start();
    while (progress && waited.elapsed() < 20'000) QTest::qWait(10);
    return window_->findChild<CheckResultDialog*>("check_result");
  }

  // A RAM that jumps between cells 0 and 1 for ever, and an exercise whose cases let it.
  QString EndlessExercise() {
    QFile file(dir_->filePath("endless.toml"));
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(R"(title = "Endless"
task = "Never halts."
mode = "tobrin"
kind = "program"
max_steps = 2000000000

[[case]]
name = "quick"
max_steps = 10
expect = { 0 = 5001 }

[[case]]
name = "long"
expect = { 0 = 5001 }

[[case]]
name = "longer"
expect = { 0 = 5001 }
)");
    window_->Change([&](MachineState& machine) {
      machine.SetRam(0, CellValue::FromValue(5001));
      machine.SetRam(1, CellValue::FromValue(5000));
    });
    window_->visualize();
    return file.fileName();
  }

  // Starts the endless check and waits until its progress window shows the quick case done.
  QPointer<CheckProgress> StartEndlessCheck() {
    Choose(EndlessExercise());
    QPointer<CheckProgress> progress = dynamic_cast<CheckProgress*>(
        CheckProgram(window_.get(), window_->machine(), window_->executable_dir(), asker_));
    if (!progress) return progress;
    QElapsedTimer waited;
    waited.start();
    while (progress && !(progress->isVisible() && progress->bar->value() == 1) &&
           waited.elapsed() < 10'000) {
      QTest::qWait(10);
    }
    return progress;
  }

 private slots:
  void init() {
    window_ = MakeWindow();
    Child<QTimer>(*window_, "tm_splash")->stop();
    Child<QWidget>(*window_, "pn_splash")->hide();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    asker_ = RecordingAsker();
  }

  void cleanup() {
    window_.reset();
    dir_.reset();
  }

  void showsEachVisibleCaseAndLeavesTheWindowAlone_data() {
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("submission");   // a program, or a .mpc beside its .nam
    QTest::addColumn<QStringList>("cases");    // "name|result", every visible case in order
    QTest::addColumn<QString>("failedCase");   // "" when all passed
    QTest::addColumn<QStringList>("checks");   // the failed case's rows
    QTest::addColumn<QString>("summary");

    const QStringList multiply = {"six times seven",     "one times one",
                                  "zero times five",     "five times zero",
                                  "twelve times twelve", "large times small",
                                  "small times large",   "an old product is not added to"};
    auto passed = [](const QStringList& names) {
      QStringList rows;
      for (const QString& name : names) rows << name + "|passed";
      return rows;
    };
    QStringList wrong = passed(multiply);
    wrong[3] = "five times zero|failed: a checked value differs";

    QTest::newRow("program, the solution")
        << "multiply.toml" << "multiply/solution.ram" << passed(multiply) << ""
        << QStringList{} << "8 of 8 cases passed, 10 of 10 points.\n2 hidden cases not shown.";
    QTest::newRow("program, a wrong one")
        << "multiply.toml" << "multiply/wrong.ram" << wrong << "five times zero"
        << QStringList{"cell 030|ok|5 (00 005)|5 (00 005)", "cell 031|ok|0 (00 000)|0 (00 000)",
                       "cell 032|wrong|0 (00 000)|5 (00 005)"}
        << "7 of 8 cases passed, 9 of 10 points.\n2 hidden cases not shown.";
    QTest::newRow("micro code, the solution")
        << "add_to_memory.toml" << "add_to_memory/solution.mpc"
        << passed({"two and three", "to an empty cell", "the sum of three"}) << ""
        << QStringList{} << "3 of 3 cases passed, 4 of 4 points.\n1 hidden case not shown.";
    QTest::newRow("micro code, a wrong one")
        << "add_to_memory.toml" << "add_to_memory/wrong.mpc"
        << QStringList{"two and three|failed: a checked value differs",
                       "to an empty cell|failed: a checked value differs",
                       "the sum of three|failed: a checked value differs"}
        << "two and three"
        << QStringList{"cell 020|ok|2 (00 002)|2 (00 002)", "cell 021|wrong|5 (00 005)|3 (00 003)",
                       "acc|ok|5 (00 005)|5 (00 005)", "pc|ok|003|003",
                       // The exercise's limit for the recorded ADDM, which this one meets.
                       "micro-operations of a recorded instruction|ok|at most 11|9"}
        << "0 of 3 cases passed, 0 of 4 points.\n1 hidden case not shown.";
  }

  void showsEachVisibleCaseAndLeavesTheWindowAlone() {
    QFETCH(QString, exercise);
    QFETCH(QString, submission);
    QFETCH(QStringList, cases);
    QFETCH(QString, failedCase);
    QFETCH(QStringList, checks);
    QFETCH(QString, summary);

    if (submission.endsWith(".mpc")) {
      LoadMicroCode(kExercises + submission);
    } else {
      LoadProgram(kExercises + submission);
    }
    StirRegisters();
    const MachineState before = window_->machine();
    const QString acc_shown = Label(*window_, "lb_ACC_AC")->text();

    Choose(kExercises + exercise);
    CheckResultDialog* result = Check();
    QVERIFY(result);
    QCOMPARE(asker_.file_questions,
             (std::vector<RecordingAsker::FileQuestion>{{FileChoice::kOpenExercise, false}}));
    QVERIFY(asker_.told.empty());

    QCOMPARE(result->objectName(), QString("check_result"));
    QCOMPARE(result->windowTitle(), QString(kProgramTitle));
    QVERIFY(result->isVisible());
    QCOMPARE(window_->findChild<QDialog*>("check_result"), result);
    QVERIFY(!result->title->text().isEmpty());
    QVERIFY2(result->task->toPlainText().contains('\n'), "the task keeps its lines");
    QVERIFY2(result->summary->text().endsWith(summary), qPrintable(result->summary->text()));

    const Shown shown = ShownIn(result->cases);
    QCOMPARE(shown.cases, cases);
    if (!failedCase.isEmpty()) QCOMPARE(shown.checks.value(failedCase), checks);

    QVERIFY(window_->machine() == before);
    QCOMPARE(Label(*window_, "lb_ACC_AC")->text(), acc_shown);
    result->close();
  }

  // Right values that took more than a cost limit fail that check, told apart from a
  // wrong value; the check's row gives the limit and what the run took.
  void aCostLimitIsACheckWithWhatTheRunTook() {
    QFile file(dir_->filePath("quick_addm.toml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QString(R"(title = "Quick ADDM"
task = "ADDM in ten."
mode = "tobrin"
kind = "micro_code"
program = "%1add_to_memory/programs/add_once.ram"
at_most_micro_steps_per_instruction = 10

[[case]]
name = "two and three"
set = { 20 = 2, 21 = 3 }
expect = { 21 = 5 }
at_most_instructions = 3
)")
                   .arg(kExercises)
                   .toUtf8());
    file.close();
    LoadMicroCode(kExercises + "add_to_memory/solution.mpc");
    Choose(file.fileName());
    CheckResultDialog* result = Check();
    QVERIFY(result);
    const Shown shown = ShownIn(result->cases);
    QCOMPARE(shown.cases, QStringList{"two and three|failed: took more than its limit"});
    QCOMPARE(shown.checks.value("two and three"),
             (QStringList{"cell 021|ok|5 (00 005)|5 (00 005)", "instructions|ok|at most 3|3",
                          "micro-operations of a recorded instruction|wrong|at most 10|11"}));
    result->close();
  }

  // The pupil's program runs on the exercise's mode and micro code, as the teacher's
  // grading runs it, whatever the window holds; the result says where the window differs.
  void aProgramRunsAsGradingRunsIt_data() {
    QTest::addColumn<QString>("exercise");
    QTest::addColumn<QString>("program");
    QTest::addColumn<bool>("windowMinzel");
    QTest::addColumn<bool>("haltingMicroCode");  // every instruction of the window halts
    QTest::addColumn<QStringList>("notes");      // what the summary points out
    const QString micro_note =
        "The program ran on the exercise's micro code, as it does when the class is graded; the "
        "micro code in the window differs from it.";
    const QString mode_note = "The exercise runs in Minzel mode; the window is in Tobrin mode.";
    QTest::newRow("Minzel exercise, Tobrin window")
        << "minzel_double.toml" << "minzel_double/solution.mma" << false << false
        << QStringList{mode_note, micro_note};
    QTest::newRow("Minzel exercise, Minzel window") << "minzel_double.toml"
                                                    << "minzel_double/solution.mma" << true
                                                    << false << QStringList{};
    QTest::newRow("other micro code in the window")
        << "multiply.toml" << "multiply/solution.ram" << false << true << QStringList{micro_note};
    QTest::newRow("the exercise's micro code")
        << "multiply.toml" << "multiply/solution.ram" << false << false << QStringList{};
  }

  void aProgramRunsAsGradingRunsIt() {
    QFETCH(QString, exercise);
    QFETCH(QString, program);
    QFETCH(bool, windowMinzel);
    QFETCH(bool, haltingMicroCode);
    QFETCH(QStringList, notes);

    window_->Change([&](MachineState& machine) {
      PrepareStartState(machine, windowMinzel);
      LoadStandardSet(machine, window_->executable_dir());
    });
    LoadProgram(kExercises + program);
    if (haltingMicroCode) {
      window_->Change([](MachineState& machine) {
        for (int address = kStepsPerOp; address < kMpmSize; ++address) machine.mpm[address] = STOPP;
      });
    }
    window_->visualize();
    const MachineState before = window_->machine();

    Choose(kExercises + exercise);
    CheckResultDialog* result = Check();
    QVERIFY(result);
    const QString summary = result->summary->text();
    for (const QString& note : notes) QVERIFY2(summary.contains(note), qPrintable(summary));
    if (notes.isEmpty()) {
      QVERIFY2(!summary.contains("differs") && !summary.contains("the window is in"),
               qPrintable(summary));
    }
    const Shown shown = ShownIn(result->cases);
    QVERIFY(!shown.cases.isEmpty());
    QVERIFY2(shown.cases.filter("|failed").isEmpty(), qPrintable(shown.cases.join('\n')));
    QVERIFY(window_->machine() == before);
    result->close();
  }

  // The note says in the language in use that the check ran as the grading does.
  void theNoteIsInTheLanguageInUse_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("note");
    QTest::newRow("de") << "de"
                        << "Das Programm lief auf dem Mikrocode der Aufgabe, wie bei der "
                           "Bewertung der Klasse; der Mikrocode im Fenster weicht davon ab.";
    QTest::newRow("fr") << "fr"
                        << "Le programme s'est exécuté sur le microcode de l'exercice, comme lors "
                           "de la notation de la classe ; le microcode de la fenêtre en diffère.";
    QTest::newRow("es") << "es"
                        << "El programa se ejecutó con el microcódigo del ejercicio, como al "
                           "calificar la clase; el microcódigo de la ventana es distinto.";
  }

  void theNoteIsInTheLanguageInUse() {
    QFETCH(QString, language);
    QFETCH(QString, note);
    UseLanguage(language.toStdString());
    LoadProgram(kExercises + "minzel_double/solution.mma");
    Choose(kExercises + "minzel_double.toml");
    CheckResultDialog* result = Check();
    UseLanguage("en");
    QVERIFY(result);
    QVERIFY2(result->summary->text().contains(note), qPrintable(result->summary->text()));
    result->close();
  }

  // A long check runs beside the window: a key still does its command, the progress
  // shows the cases done, and Cancel ends the check at once without a result.
  void aLongCheckLeavesTheWindowUsableAndCanBeCancelled() {
    window_->show();
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QPointer<CheckProgress> progress = StartEndlessCheck();
    QVERIFY(progress);
    QVERIFY(progress->isVisible());
    QCOMPARE(progress->bar->value(), 1);
    QCOMPARE(progress->bar->maximum(), 3);
    QCOMPARE(progress->text->text(), QString("Checking the program: 1 of 3 cases done."));
    QCOMPARE(progress->cancel->text(), QString("Cancel"));

    // The progress window came to the front; the pupil goes back to the main window.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
    QTRY_COMPARE(QGuiApplication::focusWindow(), window_->windowHandle());
    QCOMPARE(window_->machine().pc, 0);
    QElapsedTimer answered;
    answered.start();
    QTest::keyClick(window_.get(), Qt::Key_F8);  // one macro step: JMP 001
    QTRY_COMPARE_WITH_TIMEOUT(window_->machine().pc, 1, 2000);
    QVERIFY2(answered.elapsed() < 1000, qPrintable(QString::number(answered.elapsed())));
    QVERIFY(progress);  // still checking

    QElapsedTimer cancelled;
    cancelled.start();
    QTest::mouseClick(progress->cancel, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(progress.isNull(), 2000);
    QVERIFY2(cancelled.elapsed() < 1000, qPrintable(QString::number(cancelled.elapsed())));
    QTest::qWait(100);
    QVERIFY(window_->findChild<QDialog*>("check_result") == nullptr);
  }

  // Closing the progress window stops the check as Cancel does; closing the main window
  // in the middle of a check stops it too, at once and without touching what is gone.
  void closingStopsTheCheck() {
    QPointer<CheckProgress> progress = StartEndlessCheck();
    QVERIFY(progress);
    QElapsedTimer closed;
    closed.start();
    progress->close();
    QTRY_VERIFY_WITH_TIMEOUT(progress.isNull(), 2000);
    QVERIFY2(closed.elapsed() < 1000, qPrintable(QString::number(closed.elapsed())));
    QVERIFY(window_->findChild<QDialog*>("check_result") == nullptr);

    progress = StartEndlessCheck();
    QVERIFY(progress);
    closed.restart();
    window_.reset();
    QVERIFY(progress.isNull());
    QVERIFY2(closed.elapsed() < 1000, qPrintable(QString::number(closed.elapsed())));
  }

  // What the file says is shown as text; a case that never halts gives its reason and
  // the values it would have checked; a machine of the other mode is pointed out.
  void showsFileTextsSafelyAndWhyACaseFailed() {
    QFile file(dir_->filePath("odd.toml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"(title = "Bell\u0007 and <b>bold</b>"
task = "first line\nsecond line"
mode = "minzel"
kind = "program"

[[case]]
name = "too short"
max_steps = 1
expect = { 1 = 2, acc = 3, pc = 4 }

[[case]]
name = "secret"
expect = { 1 = 2 }
hidden = true
)");
    file.close();
    LoadProgram(kExercises + "minzel_double/solution.mma");
    window_->Change([](MachineState& s) { s.minzel_mode = false; });
    const MachineState before = window_->machine();

    Choose(file.fileName());
    CheckResultDialog* result = Check();
    QVERIFY(result);
    QCOMPARE(result->title->text(), QString("Bell\\x07 and <b>bold</b>"));
    QCOMPARE(result->title->textFormat(), Qt::PlainText);
    QCOMPARE(result->task->toPlainText(), QString("first line\nsecond line"));
    const QString summary = result->summary->text();
    QVERIFY2(summary.contains("The exercise runs in Minzel mode; the window is in Tobrin mode."),
             qPrintable(summary));
    QVERIFY2(summary.contains("0 of 1 cases passed, 0 of 1 points.\n1 hidden case not shown."),
             qPrintable(summary));
    const Shown shown = ShownIn(result->cases);
    QCOMPARE(shown.cases,
             QStringList{"too short|failed: step limit, did not halt within 1 macro steps"});
    QCOMPARE(shown.checks.value("too short"),
             (QStringList{"cell 001|not halted|2 (00 002)|-", "acc|not halted|3 (00 003)|-",
                          "pc|not halted|004|-"}));
    QVERIFY(window_->machine() == before);
  }

  // A mistake in the exercise file is named with its file and line, and nothing else
  // happens; a cancelled choice does nothing at all.
  void aBadExerciseOrNoneChangesNothing() {
    QFile file(dir_->filePath("bad.toml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("title = \"t\"\ntask = \"\"\nmode = \"tobrin\"\nkind = \"program\"\n\n"
               "[[case]]\nexpcet = { 1 = 2 }\n");
    file.close();
    LoadProgram(kExercises + "multiply/solution.ram");
    StirRegisters();
    const MachineState before = window_->machine();

    Choose(file.fileName());
    QCOMPARE(Check(), nullptr);
    QCOMPARE(asker_.told.size(), std::size_t{1});
    QCOMPARE(asker_.told[0].kind, Telling::kCheckError);
    QVERIFY(asker_.told[0].caption.isEmpty());  // the program's own title
    QVERIFY2(asker_.told[0].text.contains("bad.toml, line 7: unknown key \"expcet\""),
             qPrintable(asker_.told[0].text));
    QVERIFY(window_->findChild<QDialog*>("check_result") == nullptr);
    QVERIFY(window_->machine() == before);

    asker_.told.clear();
    asker_.files.push_back(std::nullopt);
    QCOMPARE(Check(), nullptr);
    QCOMPARE(asker_.file_questions.size(), std::size_t{2});
    QVERIFY(asker_.told.empty());
    QVERIFY(asker_.unplanned.empty());
    QVERIFY(window_->findChild<QDialog*>("check_result") == nullptr);
    QVERIFY(window_->machine() == before);
  }

  // The window's asker shows a dialog of the exercise's own ("od_exercise", exercise
  // files only), which starts in the shipped exercises and, kept under the window,
  // opens the next check where the last one chose.
  void theExerciseDialogStartsInTheExercisesAndRemembersWhereItWas() {
    LoadProgram(kExercises + "multiply/solution.ram");
    QVERIFY(QFile::copy(kExercises + "multiply.toml", dir_->filePath("mine.toml")));
    // The dialog as it came: its name, filters, suffix and folder; then the file typed.
    auto answer = [this](const QString& path) {
      auto seen = std::make_shared<QStringList>();
      AnswerNext<QFileDialog>(
          [seen, path](QFileDialog* dialog) {
            *seen << dialog->objectName() << dialog->nameFilters().join('|')
                  << dialog->defaultSuffix() << dialog->directory().absolutePath();
            if (path.isEmpty()) {
              dialog->reject();
              return;
            }
            dialog->selectFile(path);
            dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(path).fileName());
            auto* box = dialog->findChild<QDialogButtonBox*>();
            for (QAbstractButton* button : box->buttons())
              if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) button->click();
            if (dialog->isVisible()) dialog->reject();
          },
          window_.get());
      return seen;
    };

    const auto first = answer(dir_->filePath("mine.toml"));
    CheckResultDialog* result = Check(&window_->asker());
    QVERIFY(result);
    QCOMPARE(*first, (QStringList{"od_exercise", "Exercises (*.toml)", "toml",
                                  QDir(kExercises).absolutePath()}));
    result->close();

    const auto second = answer("");
    QCOMPARE(Check(&window_->asker()), nullptr);
    QCOMPARE(second->value(3), QDir(dir_->path()).absolutePath());
    QCOMPARE(window_->findChildren<QFileDialog*>("od_exercise").size(), 1);
  }
};

QTEST_MAIN(CheckProgramTest)
#include "check_program_test.moc"
