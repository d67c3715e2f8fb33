// Checking the work in the window against an exercise: the exercise chosen in the real
// file dialog, the visible cases run on copies, the result shown, the window untouched.

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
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
#include "ui/check_program.h"
#include "ui/error_report.h"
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

  // Chooses a file in the next file dialog as the user would (an empty path cancels),
  // and tells the folder the dialog showed when it came.
  std::shared_ptr<QString> Choose(const QString& path) {
    auto folder = std::make_shared<QString>();
    AnswerNext<QFileDialog>(
        [folder, path](QFileDialog* dialog) {
          *folder = dialog->directory().absolutePath();
          if (path.isEmpty()) {
            dialog->reject();
            return;
          }
          dialog->selectFile(path);
          if (auto* name_field = dialog->findChild<QLineEdit*>("fileNameEdit")) {
            name_field->setText(QFileInfo(path).fileName());
          }
          auto* box = dialog->findChild<QDialogButtonBox*>();
          for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>{}) {
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) button->click();
          }
          if (dialog->isVisible()) dialog->reject();
        },
        window_.get());
    return folder;
  }

  // The caption, name and text of the next message box, closed with OK.
  std::shared_ptr<QStringList> CloseMessage() {
    auto seen = std::make_shared<QStringList>();
    AnswerNext<QMessageBox>(
        [seen](QMessageBox* box) {
          *seen << box->objectName() << box->windowTitle() << box->text();
          box->accept();
        },
        window_.get());
    return seen;
  }

  void LoadProgram(const QString& path) {
    MachineState& machine = window_->MachineForTests();
    TakeRam(machine, path.endsWith(".mma") ? ReadMinzelProgram(RamOf(machine), Native(path))
                                           : ReadRAMFile(Native(path)));
  }

  void LoadMicroCode(const QString& mpc) {
    QString nam = mpc;
    nam.replace(".mpc", ".nam");
    TakeMicroCodeSet(window_->MachineForTests(), ReadMicroCodeSet(Native(mpc), Native(nam)));
  }

  // Leaves the window in the middle of things, so that a check that ran on the
  // window's own machine would show in the comparison afterwards.
  void StirRegisters() {
    MachineState& machine = window_->MachineForTests();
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
    window_->visualize();
  }

  CheckResultDialog* Check() {
    QDialog* dialog = CheckProgram(window_.get(), window_->machine(), window_->executable_dir());
    return dynamic_cast<CheckResultDialog*>(dialog);
  }

 private slots:
  void init() {
    window_ = MakeWindow();
    Child<QTimer>(*window_, "tm_splash")->stop();
    Child<QWidget>(*window_, "pn_splash")->hide();
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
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
                       "acc|ok|5 (00 005)|5 (00 005)", "pc|ok|003|003"}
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

    const auto folder = Choose(kExercises + exercise);
    CheckResultDialog* result = Check();
    QVERIFY(result);
    QCOMPARE(*folder, QDir(kExercises).absolutePath());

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

  // The pupil's program runs on the micro code the window holds, as it ran there; the
  // result says when that is not the exercise's set.
  void aProgramRunsOnTheWindowsMicroCode() {
    LoadProgram(kExercises + "multiply/solution.ram");
    MachineState& machine = window_->MachineForTests();
    // Every instruction now halts as soon as it is fetched.
    for (int address = kStepsPerOp; address < kMpmSize; ++address) machine.mpm[address] = STOPP;
    const MachineState before = window_->machine();

    Choose(kExercises + "multiply.toml");
    CheckResultDialog* result = Check();
    QVERIFY(result);
    QVERIFY2(result->summary->text().contains("differs from the exercise's"),
             qPrintable(result->summary->text()));
    const Shown shown = ShownIn(result->cases);
    QVERIFY2(shown.cases.filter("|failed").size() > 0, qPrintable(shown.cases.join('\n')));
    QVERIFY(window_->machine() == before);
    result->close();

    // With the exercise's own set the same program passes, and nothing is pointed out.
    LoadStandardSet(window_->MachineForTests(), window_->executable_dir());
    Choose(kExercises + "multiply.toml");
    result = Check();
    QVERIFY(result);
    QVERIFY(!result->summary->text().contains("differs"));
    QVERIFY(ShownIn(result->cases).cases.filter("|failed").isEmpty());
    result->close();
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
    window_->MachineForTests().minzel_mode = false;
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
    const auto message = CloseMessage();
    QCOMPARE(Check(), nullptr);
    QCOMPARE(message->size(), 3);
    QCOMPARE(message->at(0), QString("check_error"));
    QCOMPARE(message->at(1), QString(kProgramTitle));
    QVERIFY2(message->at(2).contains("bad.toml, line 7: unknown key \"expcet\""),
             qPrintable(message->at(2)));
    QVERIFY(window_->findChild<QDialog*>("check_result") == nullptr);
    QVERIFY(window_->machine() == before);

    const auto folder = Choose("");
    QCOMPARE(Check(), nullptr);
    QVERIFY(!folder->isEmpty());
    QVERIFY(window_->findChild<QDialog*>("check_result") == nullptr);
    QVERIFY(window_->machine() == before);
  }
};

QTEST_MAIN(CheckProgramTest)
#include "check_program_test.moc"
