// The timeline window: one row per history entry, read on demand; choosing a row asks
// the owner for a jump; refreshes append, drop and replace rows as the history did;
// saving writes the worksheet trace's CSV, off the window's thread, to the file the
// asker chose.

#include "ui/timeline/timeline_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QDir>
#include <QProgressDialog>
#include <QTest>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/runner.h"
#include "app/runner_options.h"
#include "app/runner_run.h"
#include "machine/diff_wording.h"
#include "machine/editing.h"
#include "machine/history.h"
#include "machine/loaded_content.h"
#include "machine/machine_test_support.h"
#include "machine/number_text.h"
#include "machine/sequencer.h"
#include "machine/trace_csv.h"
#include "translations/translator.h"
#include "recording_asker.h"
#include "ui/dialogs/asker.h"
#include "ui_test_support.h"

using namespace tobrin;

namespace {

QString Text(const QAbstractItemModel& model, int row, int column) {
  return model.data(model.index(row, column), Qt::DisplayRole).toString();
}

bool Bold(const QAbstractItemModel& model, int row) {
  const QVariant font = model.data(model.index(row, 0), Qt::FontRole);
  return font.isValid() && font.value<QFont>().bold();
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A machine with a short program: load 041, add 1, store the sum in 032, halt.
MachineState ProgramMachine() {
  MachineState machine;
  test::PlaceSmallInstructionSet(machine);
  machine.SetRam(0, {test::kLoad, 20});
  machine.SetRam(1, {test::kAdd, 21});
  machine.SetRam(2, {test::kStore, 32});
  machine.SetRam(3, {test::kHalt, 0});
  machine.SetRam(20, {0, 41});
  machine.SetRam(21, {0, 1});
  return machine;
}

std::string DataDir() { return std::string(TOBRIN_SOURCE_DIR) + "/data"; }

// The standard set and a counting loop that never halts (as the machine benchmark's):
// 000 LOAD 020, 001 INC, 002 STO 020, 003 JMP 000, set on the example add.ram.
const std::vector<std::string> kLoopArgs = {"--set", "0=1020", "--set", "1=7000", "--set",
                                            "2=2020", "--set", "3=5000"};

// The machine the runner runs for these words, and the runner's options.
MachineState RunnerMachine(const std::vector<std::string>& words) {
  std::vector<std::string> args = words;
  args.push_back(DataDir() + "/examples/add.ram");
  RunnerCommandLine line;
  ParseRunnerArgs(args, line);
  MachineState machine;
  LoadMachine(machine, line.run, DataDir());
  return machine;
}

// Leftovers of a save beside a file: its temporaries.
QStringList Temporaries(const QString& dir) {
  return QDir(dir).entryList({QStringLiteral(".*tobrin-tmp*")}, QDir::Files | QDir::Hidden);
}

}  // namespace

class TimelineWindowTest : public QObject {
  Q_OBJECT

 private:
  MachineState machine_;
  std::unique_ptr<History> history_;
  testing::RecordingAsker asker_;
  // The window's own asker with the real dialogs, for the tests of the dialog itself.
  std::unique_ptr<QWidget> dialog_owner_;
  std::unique_ptr<DialogAsker> dialog_asker_;
  std::unique_ptr<TimelineWindow> window_;
  std::vector<std::size_t> asked_;
  QTemporaryDir dir_;

  const QAbstractItemModel& Model() const { return window_->Model(); }
  QTableView* View() const { return testing::Child<QTableView>(*window_, "tv_timeline"); }
  QString Path(const QString& name) const { return dir_.filePath(name); }

  // The owner's side of a jump: put the machine there, refresh.
  void Jump(std::size_t entry) {
    QVERIFY(history_->JumpTo(machine_, static_cast<std::int64_t>(entry)));
    RefreshNow();
  }

  void MakeWindow(std::size_t bound = kDefaultHistoryBound) {
    history_ = std::make_unique<History>(machine_, bound);
    window_ = std::make_unique<TimelineWindow>(
        *history_, asker_, [this](std::size_t entry) { asked_.push_back(entry); });
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
  }

  // Refreshes, waiting out the interval a refresh right after another one waits.
  void RefreshNow() {
    QTest::qWait(TimelineWindow::kRefreshMs + 5);
    window_->Refresh();
  }

  void ClickRow(int row) {
    View()->scrollTo(Model().index(row, 0));
    const QRect rect = View()->visualRect(Model().index(row, TimelineModel::kOperationColumn));
    QTest::mouseClick(View()->viewport(), Qt::LeftButton, {}, rect.center());
  }

  // Waits until a save under way has ended (its error, if any, reported).
  void WaitForSave() { QTRY_VERIFY_WITH_TIMEOUT(!window_->Saving(), 120000); }

  // Presses "Save as CSV…" with path as the file the asker answers; the button is
  // expected to ask for one save file, the timeline's.
  void SaveAs(const QString& path) {
    asker_.files.push_back(path.toStdString());
    QTest::mouseClick(testing::Child<QPushButton>(*window_, "pb_save_timeline_csv"),
                      Qt::LeftButton);
    QCOMPARE(asker_.file_questions,
             (std::vector<testing::RecordingAsker::FileQuestion>{{FileChoice::kSaveTimeline, false}}));
    QVERIFY(asker_.unplanned.empty());
  }

 private slots:
  void initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(dir_.isValid());
  }

  void init() {
    machine_ = ProgramMachine();
    asked_.clear();
    asker_ = testing::RecordingAsker();
  }

  void cleanup() {
    window_.reset();
    history_.reset();
    dialog_asker_.reset();
    dialog_owner_.reset();
  }

  // Every entry is a row with its number, instruction, micro-operation and change;
  // the entry the machine stands after is bold and marked.
  void rowsShowTheEntries() {
    MakeWindow();
    MacroStep(machine_, *history_);  // fetch and load: 9 micro-operations
    Recorded(machine_, *history_, EntryKind::kEdit,
             [](MachineState& s) { WriteRamCell(s, 32, "0", "42"); });
    ExecuteManual(machine_, ACC_INC, *history_);
    RefreshNow();

    const std::int64_t held = history_->EndPosition() - history_->FirstPosition();
    QCOMPARE(held, 11);
    QCOMPARE(Model().rowCount(), 11);
    const std::vector<EntryInfo> entries = history_->Entries(1, 11);
    for (int row = 0; row < 11; ++row) {
      const EntryInfo& entry = entries[static_cast<std::size_t>(row)];
      QVERIFY(Text(Model(), row, 0).endsWith(QString::number(entry.number)));
      QString change;
      for (const Message& line : DescribeDiffMessages(entry.diff)) {
        change += (change.isEmpty() ? "" : "; ") + QString::fromStdString(TranslatedText(line));
      }
      QCOMPARE(Text(Model(), row, TimelineModel::kChangeColumn), change);
      // Only the last one, where the machine stands, is marked.
      QCOMPARE(Bold(Model(), row), row == 10);
      QCOMPARE(Text(Model(), row, 0).contains(QChar(0x25B6)), row == 10);
    }
    const struct {
      int row;
      const char* instruction;
      const char* operation;
      const char* change;
    } expected[] = {
        {0, "000 01", "000  pc->ab", "mpc 000 → 001"},
        {2, "000 01", "002  db->ins", "ins 00 000 → 01 020; mpc 002 → 003"},
        {3, "000 01", "003  pc++", "pc 000 → 001; mpc 003 → 004"},
        {7, "000 01", "012  db->acc", "mpc 012 → 013; acc 00 000 → 00 041"},
        {8, "000 01", "013  mc:=0", "mpc 013 → 000"},
        {9, "", "edit", "RAM 032: 00 000 → 00 042"},
        {10, "", "clicked acc++", "acc 00 041 → 00 042"},
    };
    for (const auto& e : expected) {
      QCOMPARE(Text(Model(), e.row, TimelineModel::kInstructionColumn), QString(e.instruction));
      QCOMPARE(Text(Model(), e.row, TimelineModel::kOperationColumn), QString(e.operation));
      const QString change = Text(Model(), e.row, TimelineModel::kChangeColumn);
      QVERIFY2(change.startsWith(QString::fromUtf8(e.change)), qPrintable(change));
    }
    // A name the micro code set carries is shown for its instruction; another history
    // replaces the rows.
    machine_ = ProgramMachine();
    auto names = machine_.op_names;
    names[test::kLoad] = "LOAD";
    TakeOpNames(machine_, names);
    auto other = std::make_unique<History>(machine_);
    MacroStep(machine_, *other);
    window_->SetHistory(*other);
    history_ = std::move(other);
    RefreshNow();
    QCOMPARE(Model().rowCount(), 9);
    QCOMPARE(Text(Model(), 0, TimelineModel::kInstructionColumn), QString("000 LOAD"));
  }

  // The window is one of its own, never drawn inside the one that owns it.
  void isAWindowOfItsOwn() {
    QWidget owner;
    History history(machine_);
    TimelineWindow window(history, asker_, {}, &owner);
    QVERIFY(window.isWindow());
    QCOMPARE(window.objectName(), QString("timeline_window"));
    QVERIFY(window.findChild<QPushButton*>("pb_save_timeline_csv") != nullptr);
  }

  // A click or a key on a row asks for its entry; following the machine asks nothing.
  void choosingARowAsksForThatEntry() {
    MakeWindow();
    for (int i = 0; i < 3; ++i) MacroStep(machine_, *history_);
    RefreshNow();
    QCOMPARE(View()->currentIndex().row(), 26);
    QVERIFY(asked_.empty());  // the window's own selection of the current entry

    ClickRow(4);
    QCOMPARE(asked_, std::vector<std::size_t>{5});
    Jump(asked_.back());
    QCOMPARE(history_->Position(), 5);
    QVERIFY(Bold(Model(), 4));
    QCOMPARE(View()->currentIndex().row(), 4);

    QTest::keyClick(View(), Qt::Key_Up);
    QCOMPARE(asked_, (std::vector<std::size_t>{5, 4}));
    Jump(asked_.back());
    RefreshNow();
    QVERIFY(Bold(Model(), 3));
    QVERIFY(!Bold(Model(), 4));
    QCOMPARE(asked_.size(), std::size_t{2});  // the refresh only followed
  }

  // More steps append rows without resetting the ones shown; a run that refreshes
  // after every step updates the view far fewer times and ends showing every entry.
  void refreshAppendsRows() {
    MakeWindow();
    MacroStep(machine_, *history_);
    RefreshNow();
    QCOMPARE(Model().rowCount(), 9);
    QSignalSpy inserted(&window_->Model(), &QAbstractItemModel::rowsInserted);
    QSignalSpy reset(&window_->Model(), &QAbstractItemModel::modelReset);

    MacroStep(machine_, *history_);
    RefreshNow();
    QCOMPARE(Model().rowCount(), 18);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(inserted.at(0).at(1).toInt(), 9);
    QCOMPARE(inserted.at(0).at(2).toInt(), 17);
    QCOMPARE(Text(Model(), 17, TimelineModel::kOperationColumn), QString("023  mc:=0"));
    QVERIFY(Bold(Model(), 17));

    // An endless run of fetches of empty cells, refreshed after every step.
    Recorded(machine_, *history_, EntryKind::kEdit,
             [](MachineState& s) { WriteRamCell(s, 2, "0", "0"); });
    constexpr int kSteps = 2000;
    for (int i = 0; i < kSteps; ++i) {
      MacroStep(machine_, *history_);
      window_->Refresh();
    }
    QTRY_COMPARE(Model().rowCount(), static_cast<int>(history_->EndPosition()));
    QVERIFY2(inserted.count() < kSteps / 2, qPrintable(QString::number(inserted.count())));
    QCOMPARE(reset.count(), 0);
    QCOMPARE(View()->currentIndex().row(), Model().rowCount() - 1);
  }

  // After going back, a new action replaces the entries after it: their rows go, also
  // when as many new entries took their place.
  void newActionAfterUndoDropsTheRowsAfter() {
    MakeWindow();
    for (int i = 0; i < 3; ++i) MacroStep(machine_, *history_);
    RefreshNow();
    QCOMPARE(Model().rowCount(), 27);
    QCOMPARE(Text(Model(), 26, TimelineModel::kOperationColumn), QString("033  mc:=0"));

    history_->Undo(machine_);
    RefreshNow();
    QCOMPARE(Model().rowCount(), 27);  // still there to redo
    QVERIFY(Bold(Model(), 25));
    ExecuteManual(machine_, ACC_INC, *history_);
    RefreshNow();
    QCOMPARE(Model().rowCount(), 27);
    QCOMPARE(Text(Model(), 26, TimelineModel::kOperationColumn), QString("clicked acc++"));

    Jump(10);
    MicroStep(machine_, *history_);
    RefreshNow();
    QCOMPARE(Model().rowCount(), 11);
    QCOMPARE(Text(Model(), 10, TimelineModel::kOperationColumn), QString("001  ram->db"));
    QVERIFY(Bold(Model(), 10));

    // Far from the end, among rows already read, replaced by as many entries or more.
    Recorded(machine_, *history_, EntryKind::kEdit,
             [](MachineState& s) { WriteRamCell(s, 3, "0", "0"); });  // runs for ever
    while (history_->EndPosition() < 600) MacroStep(machine_, *history_);
    RefreshNow();
    const std::int64_t end = history_->EndPosition();
    QVERIFY(!Text(Model(), 399, TimelineModel::kOperationColumn).startsWith("clicked"));
    Jump(399);
    ExecuteManual(machine_, ACC_INC, *history_);
    while (history_->EndPosition() < end) MacroStep(machine_, *history_);
    RefreshNow();
    QCOMPARE(Model().rowCount(), static_cast<int>(history_->EndPosition()));
    QCOMPARE(Text(Model(), 399, TimelineModel::kOperationColumn), QString("clicked acc++"));
  }

  // The memory bound drops the oldest entries: their rows go from the top, the rest
  // stay in line with the entries, and the window says where the timeline begins.
  void droppedEntriesLeaveTheTop() {
    machine_.SetRam(3, {0, 0});  // fetches of empty cells, for ever
    MakeWindow(300 * 1024);
    auto* dropped = testing::Child<QLabel>(*window_, "lb_timeline_dropped");
    QSignalSpy reset(&window_->Model(), &QAbstractItemModel::modelReset);
    QSignalSpy removed(&window_->Model(), &QAbstractItemModel::rowsRemoved);
    // Refreshed every 50000 micro-operations, less than a chunk: rows shown are dropped
    // a chunk at a time from the top.
    while (!history_->DroppedAny()) {
      QVERIFY(!dropped->isVisible());
      for (int i = 0; i < 10000; ++i) MacroStep(machine_, *history_);
      RefreshNow();
    }
    QVERIFY(removed.count() >= 1);

    const std::int64_t first = history_->FirstPosition() + 1;
    QCOMPARE(Model().rowCount(), static_cast<int>(history_->EndPosition() - first + 1));
    QVERIFY(Text(Model(), 0, 0).endsWith(QString::number(first)));
    const EntryInfo last = history_->Entries(history_->EndPosition(), 1).at(0);
    QCOMPARE(Text(Model(), Model().rowCount() - 1, TimelineModel::kOperationColumn),
             QString::fromStdString(ZeroPadded(last.mpc_address, 3) + "  " +
                                    std::string(OpMnemonic(last.code))));
    QCOMPARE(reset.count(), 0);
    QVERIFY(dropped->isVisible());
    QVERIFY(dropped->text().contains(QString::number(first)));
  }

  // The saved timeline of a run is the runner's worksheet trace of the same steps, byte
  // for byte (macro steps counted the one way, across chunks); an edit gets a row of
  // its own.
  void csvSaveIsTheRunnersTrace_data() {
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<int>("steps");
    QTest::newRow("add.ram halts") << QStringList() << 100;
    QStringList loop;
    for (const std::string& word : kLoopArgs) loop << QString::fromStdString(word);
    QTest::newRow("a loop over several chunks") << loop << 30000;
  }
  void csvSaveIsTheRunnersTrace() {
    QFETCH(QStringList, words);
    QFETCH(int, steps);
    std::vector<std::string> args;
    for (const QString& word : words) args.push_back(word.toStdString());
    const QString runner_csv = Path("runner.csv");
    std::vector<std::string> run_args = {"--max-steps", std::to_string(steps), "--trace-csv",
                                         runner_csv.toStdString()};
    run_args.insert(run_args.end(), args.begin(), args.end());
    run_args.push_back(DataDir() + "/examples/add.ram");
    std::ostringstream out, err;
    QFile::remove(runner_csv);
    RunTobrin(run_args, out, err, DataDir());  // halted, or the step limit came first
    QVERIFY2(QFile::exists(runner_csv), err.str().c_str());

    machine_ = RunnerMachine(args);
    MakeWindow();
    RunHooks hooks;
    hooks.history = history_.get();
    RunToHalt(machine_, steps, hooks);
    QVERIFY(history_->EndPosition() > 0);
    if (steps > 1000) QVERIFY(history_->EndPosition() > 2 * kHistoryChunkEntries);
    RefreshNow();

    SaveAs(Path("run.csv"));
    WaitForSave();
    QVERIFY(asker_.told.empty());
    QVERIFY(Contents(Path("run.csv")) == Contents(runner_csv));
    QVERIFY(Temporaries(dir_.path()).isEmpty());

    Recorded(machine_, *history_, EntryKind::kEdit,
             [](MachineState& s) { WriteRamCell(s, 32, "0", "7"); });
    QVERIFY(window_->StartCsvSave(Path("run.csv").toStdString()));
    WaitForSave();
    const QList<QByteArray> lines = Contents(Path("run.csv")).split('\n');
    QCOMPARE(lines.size(), static_cast<int>(history_->EndPosition()) + 2);  // header, rows, ""
    QCOMPARE(lines.front(), QByteArray::fromStdString(TraceCsvHeader() + "\r"));
    QCOMPARE(lines.back(), QByteArray());
    const QByteArray before_edit = lines.at(lines.size() - 3);
    const QByteArray step = before_edit.split(',').at(1);
    const QByteArray instruction = before_edit.split(',').at(2);
    QCOMPARE(lines.at(lines.size() - 2),
             QByteArray::fromStdString(TraceCsvRow(history_->EndPosition(), step.toLongLong(),
                                                   instruction.toInt(), -1, "edit", machine_) +
                                       "\r"));
  }

  // A long save runs beside the window: a key pressed meanwhile is handled at once, and
  // the machine may go on, go back and record anew, while the file gets the entries as
  // they were when the save began. Cancelled, it leaves the old file as it was and no
  // temporary behind.
  void longSaveLeavesTheWindowFreeAndCancelKeepsTheOldFile() {
    machine_ = RunnerMachine(kLoopArgs);
    MakeWindow();
    while (history_->EndPosition() < 1'500'000) MacroStep(machine_, *history_);
    RefreshNow();
    const History as_saved = *history_;
    const QString target = Path("long.csv");

    QVERIFY(window_->StartCsvSave(target.toStdString()));
    QVERIFY(!window_->StartCsvSave(target.toStdString()));  // one at a time
    QVERIFY(!testing::Child<QPushButton>(*window_, "pb_save_timeline_csv")->isEnabled());
    asked_.clear();
    View()->setFocus();
    QTest::keyClick(View(), Qt::Key_Up);
    QCOMPARE(asked_.size(), std::size_t{1});
    QCOMPARE(asked_.front(), static_cast<std::size_t>(history_->EndPosition() - 1));
    QVERIFY(window_->Saving());
    // The owner's side meanwhile: back into an early chunk, a new action, a run on.
    QVERIFY(history_->JumpTo(machine_, 1000));
    ExecuteManual(machine_, ACC_INC, *history_);
    for (int i = 0; i < 20000; ++i) MacroStep(machine_, *history_);
    RefreshNow();
    QVERIFY(window_->Saving());
    WaitForSave();
    QVERIFY(testing::Child<QPushButton>(*window_, "pb_save_timeline_csv")->isEnabled());
    QVERIFY(TimelineWindow::WriteCsv(as_saved, Path("expected.csv").toStdString()));
    QVERIFY(Contents(target) == Contents(Path("expected.csv")));
    QFile::remove(Path("expected.csv"));

    // As long a history again (going back dropped most of it).
    while (history_->EndPosition() < 1'500'000) MacroStep(machine_, *history_);
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly | QIODevice::Truncate));
    old.write("keep\r\n");
    old.close();
    QVERIFY(window_->StartCsvSave(target.toStdString()));
    QProgressDialog* progress = nullptr;
    QTRY_VERIFY((progress = window_->findChild<QProgressDialog*>("pd_save_timeline_csv")) &&
                progress->isVisible());
    QVERIFY(window_->Saving());
    QTRY_VERIFY(progress->value() > 0);  // it tells how far it got
    QTest::mouseClick(progress->findChild<QPushButton*>(), Qt::LeftButton);
    WaitForSave();
    QCOMPARE(Contents(target), QByteArray("keep\r\n"));
    QVERIFY2(Temporaries(dir_.path()).isEmpty(), qPrintable(Temporaries(dir_.path()).join(' ')));
    QFile::remove(target);
  }

  // The dialog the program's asker shows for a save: "sd_savetimeline", CSV files only,
  // ".csv" added to a bare name. It is made anew for each save, so it opens where the
  // program's file dialogs were last rather than where the last save went.
  void csvIsChosenInASaveDialogMadeForEachSave() {
    dialog_owner_ = std::make_unique<QWidget>();
    dialog_asker_ = std::make_unique<DialogAsker>(dialog_owner_.get(), DataDir(), nullptr,
                                                  nullptr, nullptr);
    history_ = std::make_unique<History>(machine_);
    MacroStep(machine_, *history_);
    window_ = std::make_unique<TimelineWindow>(*history_, *dialog_asker_, [](std::size_t) {});
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    auto* save = testing::Child<QPushButton>(*window_, "pb_save_timeline_csv");
    QTemporaryDir first, second;

    // "run" typed in first, and the dialog's own Save pressed.
    auto seen = std::make_shared<QStringList>();
    testing::AnswerNext<QFileDialog>(
        [seen, folder = first.path()](QFileDialog* dialog) {
          *seen << dialog->objectName() << dialog->nameFilters().join('|')
                << dialog->defaultSuffix()
                << QString::number(static_cast<int>(dialog->acceptMode()));
          dialog->setDirectory(folder);
          dialog->findChild<QLineEdit*>("fileNameEdit")->setText("run");
          auto* box = dialog->findChild<QDialogButtonBox*>();
          for (QAbstractButton* button : box->buttons())
            if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) button->click();
          if (dialog->isVisible()) dialog->reject();
        },
        window_.get());
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(*seen, (QStringList{"sd_savetimeline", "CSV file (*.csv)", "csv",
                                 QString::number(static_cast<int>(QFileDialog::AcceptSave))}));
    WaitForSave();
    QVERIFY(QFile::exists(first.filePath("run.csv")));
    QVERIFY(dialog_owner_->findChildren<QFileDialog*>().isEmpty());  // not kept

    // Another dialog of the program goes to second and is cancelled there.
    testing::AnswerNext<QFileDialog>(
        [folder = second.path()](QFileDialog* dialog) {
          dialog->setDirectory(folder);
          dialog->reject();
        },
        window_.get());
    QVERIFY(!dialog_asker_->ChooseFile(FileChoice::kSaveProgram, false));

    auto opened_in = std::make_shared<QString>();
    testing::AnswerNext<QFileDialog>(
        [opened_in](QFileDialog* dialog) {
          *opened_in = dialog->directory().absolutePath();
          dialog->reject();
        },
        window_.get());
    QTest::mouseClick(save, Qt::LeftButton);
    QCOMPARE(*opened_in, QDir(second.path()).absolutePath());
    QVERIFY(!window_->Saving());
    QCOMPARE(QDir(second.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
  }

  // A file that cannot be written is told as an error naming it, and nothing else
  // changes; a save the user cancelled writes nothing and tells nothing.
  void failedSaveIsReported() {
    MakeWindow();
    MacroStep(machine_, *history_);
    RefreshNow();
    QFile plain(Path("plainfile"));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.write("keep\r\n");
    plain.close();
    const QString target = Path("plainfile/x.csv");

    SaveAs(target);
    WaitForSave();
    QCOMPARE(asker_.told.size(), std::size_t{1});
    QCOMPARE(asker_.told[0].kind, Telling::kError);
    QVERIFY(asker_.told[0].caption.isEmpty());  // the program's own title
    QVERIFY2(asker_.told[0].text.contains(target), qPrintable(asker_.told[0].text));
    QCOMPARE(Contents(Path("plainfile")), QByteArray("keep\r\n"));
    QCOMPARE(Model().rowCount(), 9);
    QCOMPARE(history_->EndPosition(), 9);

    asker_.told.clear();
    asker_.file_questions.clear();
    asker_.files.push_back(std::nullopt);
    QTest::mouseClick(testing::Child<QPushButton>(*window_, "pb_save_timeline_csv"),
                      Qt::LeftButton);
    QCOMPARE(asker_.file_questions.size(), std::size_t{1});
    QVERIFY(!window_->Saving());
    QVERIFY(asker_.told.empty());
    QVERIFY(testing::Child<QPushButton>(*window_, "pb_save_timeline_csv")->isEnabled());
    QVERIFY(Temporaries(dir_.path()).isEmpty());
  }
};

QTEST_MAIN(TimelineWindowTest)

#include "timeline_window_test.moc"
