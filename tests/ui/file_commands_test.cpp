// The open, save and export commands of the window, driven through their buttons and
// the real file dialogs.

#include <sys/resource.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "files/standard_sets.h"
#include "files/file_texts.h"
#include "files/micro_code_files.h"
#include "files/program_files.h"
#include "machine/editing.h"
#include "machine/loaded_content.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {

// What a file dialog looked like when it was answered.
struct DialogSeen {
  // Set only when a dialog was answered, so a command that opened no dialog leaves it false.
  bool seen = false;
  // The dialog's objectName, which tells which of the window's dialogs was opened.
  QString name;
  // The filter selected when the dialog opened, read before the answer changes it.
  QString filter;
  QString suffix;
  QStringList filters;
};

// A RAM file of 1000 lines: the given lines first, zeros after them.
QStringList RamLines(const QStringList& first) {
  // Lines are padded with "000" up to kRamSize, so a file of 1000 lines results; longer input is
  // kept whole.
  QStringList lines = first;
  while (lines.size() < kRamSize) lines << "000";
  return lines;
}

void WriteLines(const QString& path, const QStringList& lines) {
  // Each line is written as Latin-1 followed by CRLF, the last one included; a failed open is
  // recorded by QVERIFY2, which leaves only this helper, not the test.
  QFile file(path);
  QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
  for (const QString& line : lines) file.write(line.toLatin1() + "\r\n");
}

QByteArray Contents(const QString& path) {
  QFile file(path);
  // An unreadable file gives <missing>, so comparisons fail with a readable value instead of an
  // empty one.
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList LinesOf(const QString& path) {
  // Splitting on CRLF leaves an empty last piece after the final line break, which is removed;
  // "old\r\n" gives just "old".
  QStringList lines = QString::fromLatin1(Contents(path)).split("\r\n");
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

std::string Native(const QString& path) {
  // encodeName converts to the local 8-bit file name encoding, for readers that take a std::string
  // path.
  return QFile::encodeName(path).toStdString();
}

// The standard set of a mode as the files hold it, to compare with what was loaded.
MachineState StandardSet(bool minzel) {
  // The set is read from the source tree's data directory, from the .mpc and .nam files of one
  // base name.
  MachineState set;
  const QString data = QStringLiteral(TOBRIN_SOURCE_DIR "/data/");
  const QString base = minzel ? "standard_minzel" : "standard";
  TakeMicroCodeSet(set, ReadMicroCodeSet(Native(data + base + ".mpc"), Native(data + base + ".nam")));
  return set;
}

bool HasSet(const MachineState& state, const MachineState& set) {
  // Only the micro program and the names are compared, not RAM, mode or anything else.
  return state.mpm == set.mpm && state.op_names == set.op_names;
}

// Raises a file size limit for the duration of one command, so that writing fails
// with "File too large" even for root, without touching the disk's real limits.
class FileSizeLimit {
 public:
  // The soft limit is set to the given number of bytes, and SIGXFSZ is ignored so that a write
  // past it fails with EFBIG instead of ending the process; the hard limit is left as it was.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = old_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  // The old limit and the old handler are put back when the object leaves its scope.
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, old_handler_);
  }

 private:
  rlimit old_{};
  void (*old_handler_)(int) = nullptr;
};

}  // namespace

// Each command is started with its button while the answers to its file dialog and message box are
// planned beforehand; results are read from the machine, the window's labels and the files in a
// fresh temporary directory.
class FileCommandsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<Tfrm_gmain> window_;
  // The directory is deleted with its files in cleanup, so each test sees an empty one.
  std::unique_ptr<QTemporaryDir> dir_;

  QString Path(const QString& name) const { return dir_->filePath(name); }

  // Answers the next modal widget of kind T; widgets of other kinds are left to the
  // other answers, so a file dialog and the message box after it can both be planned
  // before the click.
  template <typename T>
  std::shared_ptr<bool> Answer(std::function<void(T*)> answer) {
    // The window is passed along with the answer.
    return testing::AnswerNext<T>(std::move(answer), window_.get());
  }

  // Chooses a file in the next file dialog; an empty path cancels it.
  std::shared_ptr<DialogSeen> Choose(const QString& path, int filter_index = -1) {
    // An empty path rejects the dialog after its looks are recorded; otherwise a filter index of
    // -1 keeps the preselected filter.
    auto seen = std::make_shared<DialogSeen>();
    Answer<QFileDialog>([seen, path, filter_index](QFileDialog* dialog) {
      seen->seen = true;
      seen->name = dialog->objectName();
      seen->filter = dialog->selectedNameFilter();
      seen->suffix = dialog->defaultSuffix();
      seen->filters = dialog->nameFilters();
      if (path.isEmpty()) {
        dialog->reject();
        return;
      }
      if (filter_index >= 0) dialog->selectNameFilter(dialog->nameFilters().at(filter_index));
      // selectFile goes to the directory, but leaves the name field alone once it has
      // the focus; the name is typed there as the user would.
      dialog->selectFile(path);
      // If the dialog has no such field, only selectFile sets the name.
      auto* name_field = dialog->findChild<QLineEdit*>("fileNameEdit");
      if (name_field) name_field->setText(QFileInfo(path).fileName());
      // The dialog's own Open or Save button, as the user would press it.
      auto* box = dialog->findChild<QDialogButtonBox*>();
      QPushButton* confirm = nullptr;
      for (QAbstractButton* button : box ? box->buttons() : QList<QAbstractButton*>{})
        if (box->buttonRole(button) == QDialogButtonBox::AcceptRole)
          confirm = qobject_cast<QPushButton*>(button);
      if (confirm) confirm->click();
      // A dialog that refused the name (a missing file, say) is still open.
      if (dialog->isVisible()) dialog->reject();
    });
    return seen;
  }

  // Closes the next message box with OK and gives its caption and text.
  std::shared_ptr<QStringList> CloseMessage() {
    // The list holds the box's objectName, title and text in that order; if no box appears it
    // stays empty, and value() then gives empty strings.
    auto seen = std::make_shared<QStringList>();
    Answer<QMessageBox>([seen](QMessageBox* box) {
      *seen << box->objectName() << box->windowTitle() << box->text();
      box->accept();
    });
    return seen;
  }

  void Click(const char* name) {
    // Failing to find the button ends this helper before click() is reached; click() sends no
    // mouse event.
    QAbstractButton* button = Button(*window_, name);
    QVERIFY2(button, name);
    button->click();
  }

  void EnterMinzelMode() {
    // Mode and standard set change together in one change, and the history then restarts from
    // there, as in WriteCells.
    window_->Change([this](MachineState& s) {
      SetMinzelMode(s, true);
      LoadStandardSet(s, window_->executable_dir());
    });
    window_->RestartHistory();
  }

  // Writes cells as the RAM line editor does, as one change of the window.
  void WriteCells(const std::vector<std::pair<int, CellValue>>& cells) {
    // Each cell goes through WriteRamCell as text, as the line editor sends it.
    window_->Change([&](MachineState& s) {
      for (const auto& [address, v] : cells)
        WriteRamCell(s, address, std::to_string(v.hi), std::to_string(v.lo));
    });
    // The machine as these tests set it up stands for one opened: opening another asks
    // nothing (unsaved_changes_test asks).
    window_->RestartHistory();
  }
  // Loads micro code and names changed in the given cells and entries.
  void LoadMicroCode(const std::vector<std::pair<int, int>>& cells,
                     const std::vector<std::pair<int, std::string>>& names = {}) {
    // The set starts from the current one, so only the listed cells and names change.
    window_->Change([&](MachineState& s) {
      MicroCodeSet set = MicroCodeSetOf(s);
      for (const auto& [address, code] : cells) set.mpm[address] = code;
      for (const auto& [op, name] : names) set.names[op] = name;
      TakeMicroCodeSet(s, set);
    });
    window_->RestartHistory();
  }

  // Puts a value into the accumulator and leaves its label showing the old one, so that
  // the label shows afterwards whether a command refreshed the window.
  void ChangeBehindTheWindow() {
    // The label's text is read before the change and put back after it, so only a later refresh
    // can make it show 07 077.
    const QString shown = Label(*window_, "lb_ACC_AC")->text();
    window_->Change([](MachineState& s) {
      s.acc_hi = 7;
      s.acc_lo = 77;
    });
    Label(*window_, "lb_ACC_AC")->setText(shown);
  }
  // 07 077 is how the label writes hi 7 and lo 77.
  bool Refreshed() { return Label(*window_, "lb_ACC_AC")->text() == "07 077"; }

 private slots:
  void init() {
    // Answers are set up per test, not here.
    window_ = testing::QuietWindow();
    // The micro code buttons are reachable once the control unit is shown.
    Child<QToolButton>(*window_, "BitBtn2")->click();
    // The directory is made after the window, and cleanup removes them in the same order.
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
  }

  void cleanup() {
    window_.reset();
    dir_.reset();
  }

  // ---- open -------------------------------------------------------------------

  void openSetsModeFromExtension_data() {
    // Per row: the mode at the start, the file and its lines, the mode and set expected afterwards
    // and cells 0 and 1. A lowercase .ram means Tobrin mode and .mit or .mma Minzel mode; when the
    // mode changes the new mode's standard set is loaded, otherwise the set stays. A capital
    // extension reads nothing and leaves the mode. In an .mma file a comment line takes up an
    // address but leaves its cell as it was.
    QTest::addColumn<bool>("startMinzel");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("expectMinzel");
    QTest::addColumn<bool>("expectStandardSet");  // false: the loaded set stays
    QTest::addColumn<int>("expectCell0");         // hi * 1000 + lo
    QTest::addColumn<int>("expectCell1");

    const QStringList ram = RamLines({"1005", "19999"});
    // Only two lines, so an .mma open covers cells 0 and 1 and nothing beyond.
    const QStringList mma = {"30012", "   12"};
    // Cells 0 and 1 hold 42 and 43 before the open.
    QTest::newRow(".ram in Tobrin mode keeps the set")
        << false << "prog.ram" << ram << false << false << 1005 << 19999;
    QTest::newRow(".mit in Tobrin mode loads the Minzel set")
        << false << "prog.mit" << ram << true << true << 1005 << 19999;
    QTest::newRow(".mma in Tobrin mode loads the Minzel set")
        << false << "prog.mma" << mma << true << true << 3012 << 12;
    QTest::newRow(".ram in Minzel mode loads the Tobrin set")
        << true << "prog.ram" << ram << false << true << 1005 << 19999;
    QTest::newRow(".mma in Minzel mode keeps the set")
        << true << "prog.mma" << mma << true << false << 3012 << 12;
    QTest::newRow("comment lines take an address")
        << true << "prog.mma" << QStringList{"; sum", "20005"} << true << false << 42 << 2005;
    QTest::newRow("capitals read nothing (Tobrin)")
        << false << "PROG.RAM" << ram << false << false << 42 << 43;
    QTest::newRow("capitals read nothing (Minzel)")
        << true << "prog.MIT" << ram << true << false << 42 << 43;
  }

  void openSetsModeFromExtension() {
    QFETCH(bool, startMinzel);
    QFETCH(QString, fileName);
    QFETCH(QStringList, lines);
    QFETCH(bool, expectMinzel);
    QFETCH(bool, expectStandardSet);
    QFETCH(int, expectCell0);
    QFETCH(int, expectCell1);

    if (startMinzel) EnterMinzelMode();
    // Cell 500 is checked for .mma files only: the short file leaves it, while a .ram file of 1000
    // lines rewrites it.
    WriteCells({{0, CellValue::FromValue(42)},
                {1, CellValue::FromValue(43)},
                {500, CellValue::FromValue(4321)}});  // past the end of the .mma files
    // A renamed entry 19 shows whether the set was kept or reloaded.
    LoadMicroCode({}, {{19, "MARK"}});               // tells a kept set from a reloaded one
    // The state is held as a reference and read only after the command.
    const MachineState& state = window_->machine();
    ChangeBehindTheWindow();
    WriteLines(Path(fileName), lines);

    // The answer is planned before the click, since the dialog is modal and the click returns only
    // after it closes.
    auto dialog = Choose(Path(fileName));
    Click("bb_LoadRAM");

    QVERIFY(dialog->seen);
    QCOMPARE(dialog->name, QString("od_openram"));
    QCOMPARE(dialog->filters,
             QStringList({"Tobrin RAM file (*.ram)", "Minzel Machine Program (*.mma)",
                          "Minzel Instructions in Tobrin Format (*.mit)"}));
    // The preselected filter follows the mode: the .ram filter in Tobrin mode, the .mma one in
    // Minzel mode.
    QCOMPARE(dialog->filter, dialog->filters.at(startMinzel ? 1 : 0));
    QCOMPARE(dialog->suffix, QString());

    QCOMPARE(state.minzel_mode, expectMinzel);
    QCOMPARE(state.Ram(0).Value(), expectCell0);
    QCOMPARE(state.Ram(1).Value(), expectCell1);
    if (fileName.endsWith(".mma")) QCOMPARE(state.Ram(500).Value(), 4321);
    if (expectStandardSet) {
      QVERIFY(HasSet(state, StandardSet(expectMinzel)));
    } else {
      QCOMPARE(state.op_names[19], std::string("MARK"));
    }
    QVERIFY(Refreshed());
    // isVisibleTo tests visibility within the window, so it does not depend on whether the window
    // itself is on screen.
    QCOMPARE(Child<QLabel>(*window_, "lb_Minzel_Mode")->isVisibleTo(window_.get()), expectMinzel);
    QCOMPARE(Child<QWidget>(*window_, "pb_ACC_PLS")->isVisibleTo(window_.get()), !expectMinzel);
  }

  // A cancelled open leaves RAM as it was but still refreshes the window.
  void openCancelledStillRefreshes() {
    WriteCells({{0, CellValue::FromValue(42)}});
    ChangeBehindTheWindow();
    auto dialog = Choose(QString());
    Click("bb_LoadRAM");
    QVERIFY(dialog->seen);
    QCOMPARE(window_->machine().Ram(0).Value(), 42);
    QVERIFY(Refreshed());
  }

  // The whole file is read before anything changes: a failed read leaves the mode,
  // every cell and the set as they were, and refreshes nothing.
  void openReadErrorReachesReport() {
    // Cells 0 to 9 hold 900 to 909, values the short file would overwrite if it were taken in
    // part.
    std::vector<std::pair<int, CellValue>> cells;
    for (int a = 0; a < 10; ++a) cells.emplace_back(a, CellValue::FromValue(900 + a));
    WriteCells(cells);
    const MachineState& state = window_->machine();
    ChangeBehindTheWindow();
    WriteLines(Path("short.mit"), {"1001", "1002", "1003", "1004", "1005"});

    auto dialog = Choose(Path("short.mit"));
    auto report = CloseMessage();
    Click("bb_LoadRAM");

    QVERIFY(dialog->seen);
    // value(0) is the box's objectName.
    QCOMPARE(report->value(0), QString("error_report"));
    QVERIFY2(report->value(2).contains(Path("short.mit")), qPrintable(report->value(2)));
    QVERIFY2(report->value(2).contains("line 6"), qPrintable(report->value(2)));
    QVERIFY(!state.minzel_mode);
    QVERIFY(HasSet(state, StandardSet(false)));
    for (int a = 0; a < 10; ++a) QCOMPARE(state.Ram(a).Value(), 900 + a);
    QVERIFY(!Refreshed());
  }

  // ---- save and export ----------------------------------------------------------

  void saveProposesExtensionByMode_data() {
    // Each mode gets its own save dialog with a single filter, and the expected file name carries
    // that filter's extension.
    QTest::addColumn<bool>("minzel");
    QTest::addColumn<QString>("dialogName");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("expectedFile");
    QTest::newRow("Tobrin mode") << false << "sd_saveram"
                                 << "RAM file (*.ram)"
                                 << "prog.ram";
    QTest::newRow("Minzel mode") << true << "sd_saveramminzel"
                                 << "Minzel Instructions in Tobrin Format (*.mit)"
                                 << "prog.mit";
  }

  void saveProposesExtensionByMode() {
    QFETCH(bool, minzel);
    QFETCH(QString, dialogName);
    QFETCH(QString, filter);
    QFETCH(QString, expectedFile);

    if (minzel) EnterMinzelMode();
    WriteCells({{0, CellValue{1, 5}}, {999, CellValue{19, 999}}});
    ChangeBehindTheWindow();

    // With no extension typed, the dialog's default suffix is appended, so the file is written
    // under the expected name and nothing named prog exists.
    auto dialog = Choose(Path("prog"));  // no extension typed
    Click("pb_saveram");

    QVERIFY(dialog->seen);
    QCOMPARE(dialog->name, dialogName);
    QCOMPARE(dialog->filters, QStringList{filter});
    // section('.', 1) of prog.ram is ram.
    QCOMPARE(dialog->suffix, expectedFile.section('.', 1));
    const QStringList lines = LinesOf(Path(expectedFile));
    QCOMPARE(lines.size(), kRamSize);
    // Cell 0, hi 1 and lo 5, is written 1005; an empty cell is 000, and cell 999, hi 19 and lo
    // 999, is 19999.
    QCOMPARE(lines.first(), QString("1005"));
    QCOMPARE(lines.at(1), QString("000"));
    QCOMPARE(lines.last(), QString("19999"));
    QVERIFY(!QFile::exists(Path("prog")));
    QVERIFY(!Refreshed());  // saving does not refresh the window
  }

  void exportRefused_data() {
    // Tobrin mode is refused whatever the program. In Minzel mode a used cell at 64 or above gives
    // the length message, even with too large values in it, and the values in the other rows give
    // the numbers message.
    QTest::addColumn<bool>("minzel");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("text");

    const QString mode = tobrin::testing::ShownText(kMinzelModeOnly);
    const QString length = tobrin::testing::ShownText(kMinzelTooLong);
    const QString numbers = tobrin::testing::ShownText(kMinzelTooLarge);
    QTest::newRow("Tobrin mode, valid program") << false << 3 << 1005 << mode;
    QTest::newRow("cell 64 used") << true << 64 << 1 << length;
    QTest::newRow("cell 64 used, large numbers too") << true << 64 << 19999 << length;
    QTest::newRow("operation 6") << true << 0 << 6000 << numbers;
    QTest::newRow("number 256") << true << 10 << 256 << numbers;
    QTest::newRow("address 64") << true << 63 << 1064 << numbers;
  }

  void exportRefused() {
    QFETCH(bool, minzel);
    QFETCH(int, address);
    QFETCH(int, value);
    QFETCH(QString, text);

    if (minzel) EnterMinzelMode();
    WriteCells({{address, CellValue::FromValue(value)}});
    // A run is started first, so the refused export can be shown to stop the run timer too.
    Click("pb_macro_run");

    auto dialog = Choose(Path("prog.mma"));
    auto message = CloseMessage();
    // The export button is shown in Minzel mode only; the command is still reached.
    Click("pb_saveram_mzl");

    QCOMPARE(message->value(0), QString("message"));
    QCOMPARE(message->value(1), QString("Tobrin 1.00"));
    QCOMPARE(message->value(2), text);
    // A refusal comes before any file dialog, and no file is written.
    QVERIFY(!dialog->seen);
    QVERIFY(!Child<QTimer>(*window_, "tm_run")->isActive());
    QVERIFY(QDir(dir_->path()).isEmpty());
  }

  void exportAcceptedAtLimits_data() {
    // The flat list holds address and value pairs.
    QTest::addColumn<QList<int>>("cells");  // pairs of address and value
    QTest::addColumn<int>("filterIndex");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("expectedLines");

    // The .mma lines are five characters wide and right aligned; the highest cell in use decides
    // the number of lines, and an empty RAM still gives one line of 0.
    QStringList cell63(64, "    0");
    cell63[63] = "    1";
    QTest::newRow("highest cell 63 gives 64 lines")
        << QList<int>{63, 1} << 0 << "prog.mma" << cell63;
    QTest::newRow("largest values") << QList<int>{0, 5063, 1, 255, 2, 1063} << 0 << "prog.mma"
                                    << QStringList{"50063", "  255", "10063"};
    QTest::newRow("empty RAM gives one line")
        << QList<int>{} << 0 << "prog.mma" << QStringList{"    0"};
    QTest::newRow("the .mit filter still writes the Minzel format")
        << QList<int>{0, 3012, 1, 12} << 1 << "prog.mit" << QStringList{"30012", "   12"};
  }

  void exportAcceptedAtLimits() {
    QFETCH(QList<int>, cells);
    QFETCH(int, filterIndex);
    QFETCH(QString, fileName);
    QFETCH(QStringList, expectedLines);

    EnterMinzelMode();
    std::vector<std::pair<int, CellValue>> written;
    // i + 1 < size takes whole pairs only, so an odd last number would be dropped.
    for (int i = 0; i + 1 < cells.size(); i += 2)
      written.emplace_back(cells[i], CellValue::FromValue(cells[i + 1]));
    WriteCells(written);

    auto dialog = Choose(Path(fileName), filterIndex);
    Click("pb_saveram_mzl");

    QVERIFY(dialog->seen);
    QCOMPARE(dialog->name, QString("sd_saveramminzelmzl"));
    QCOMPARE(dialog->filters, QStringList({"Minzel Machine Program (*.mma)",
                                           "Minzel Instructions in Tobrin Format (*.mit)"}));
    // The .mma filter is preselected and mma is the default suffix whichever filter is chosen.
    QCOMPARE(dialog->filter, dialog->filters.first());
    QCOMPARE(dialog->suffix, QString("mma"));
    QCOMPARE(LinesOf(Path(fileName)), expectedLines);
  }

  void exportWithoutExtensionGetsMma() {
    EnterMinzelMode();
    WriteCells({{0, CellValue{5, 0}}});
    // A name typed without an extension gets .mma.
    auto dialog = Choose(Path("prog"));
    Click("pb_saveram_mzl");
    QVERIFY(dialog->seen);
    QCOMPARE(LinesOf(Path("prog.mma")), QStringList{"50000"});
  }

  // ---- micro code -----------------------------------------------------------------

  void microCodeSaveAndOpenRestoreThePair() {
    // One name has blanks around it and one is empty, to see that both survive the save and the
    // reopen.
    LoadMicroCode({{120, 3}, {121, 7}}, {{12, " MINE "}, {19, ""}});
    const MachineState& state = window_->machine();
    // A copy, not a reference, so it keeps the set from before the changes below.
    const MachineState saved = state;

    // Typed without an extension, the name gets .mpc, and the names go to a .nam file beside it.
    auto dialog = Choose(Path("mine"));
    Click("bb_SAVE_MPM");
    QVERIFY(dialog->seen);
    QCOMPARE(dialog->name, QString("sd_savempm"));
    QCOMPARE(dialog->filters, QStringList{"Micro Code Files (*.mpc)"});
    QCOMPARE(dialog->suffix, QString("mpc"));
    QVERIFY(QFile::exists(Path("mine.mpc")));
    QVERIFY(QFile::exists(Path("mine.nam")));

    // Another set with every name X replaces the saved one, the address is moved and a run is
    // started, so that the open has to undo each of them.
    window_->Change([](MachineState& s) {
      MicroCodeSet other;
      other.names.fill("X");
      TakeMicroCodeSet(s, other);
    });
    window_->RestartHistory();
    Child<QSpinBox>(*window_, "se_address")->setValue(10);
    Click("pb_macro_run");
    ChangeBehindTheWindow();

    dialog = Choose(Path("mine.mpc"));
    Click("bb_LOAD_MPM");
    QVERIFY(dialog->seen);
    QCOMPARE(dialog->name, QString("od_openmpm"));
    QCOMPARE(dialog->filters, QStringList{"Micro Programm Code (*.mpc)"});
    QCOMPARE(dialog->suffix, QString("mpc"));
    QVERIFY(HasSet(state, saved));
    QCOMPARE(Child<QSpinBox>(*window_, "se_address")->value(), 130);  // after the last slot in use, 120
    QVERIFY(!Child<QTimer>(*window_, "tm_run")->isActive());
    QVERIFY(Refreshed());
    // Row 121 of the grid shows entry 120, and the name keeps its blanks.
    QCOMPARE(Child<StringGrid>(*window_, "sg_MPM")->CellText(121, 0), QString("120: MINE "));
  }

  // The name file belongs to the micro code file chosen; when it is missing neither
  // the micro code nor the names change and the window is not refreshed.
  void microCodeOpenWithoutNamesReports() {
    // A micro code file with no .nam beside it.
    QStringList codes(200, "0");
    codes[0] = "3";
    codes[150] = "7";
    WriteLines(Path("half.mpc"), codes);
    const MachineState before = window_->machine();
    const int address_before = Child<QSpinBox>(*window_, "se_address")->value();
    ChangeBehindTheWindow();

    auto dialog = Choose(Path("half.mpc"));
    auto report = CloseMessage();
    Click("bb_LOAD_MPM");

    QVERIFY(dialog->seen);
    QCOMPARE(report->value(0), QString("error_report"));
    QVERIFY2(report->value(2).contains(Path("half.nam")), qPrintable(report->value(2)));
    QVERIFY(HasSet(window_->machine(), before));
    QCOMPARE(Child<QSpinBox>(*window_, "se_address")->value(), address_before);
    QVERIFY(!Refreshed());
  }

  void protectedNamesRefused_data() {
    // A base name of standard or standard_minzel is refused in any case mix, in any directory and
    // with or without a typed extension; standard2 is allowed.
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<bool>("refused");
    QTest::newRow("standard") << "standard.mpc" << true;
    QTest::newRow("Standard") << "Standard.mpc" << true;
    QTest::newRow("STANDARD_minzel") << "STANDARD_minzel.mpc" << true;
    QTest::newRow("in another directory") << "sub/standard_Minzel.mpc" << true;
    QTest::newRow("typed without extension") << "STANDARD" << true;
    QTest::newRow("standard2 is allowed") << "standard2.mpc" << false;
  }

  void protectedNamesRefused() {
    QFETCH(QString, fileName);
    QFETCH(bool, refused);

    // The sub directory is made for the row that saves into it.
    QVERIFY(QDir(dir_->path()).mkdir("sub"));
    const QString mpc = fileName.endsWith(".mpc") ? fileName : fileName + ".mpc";
    // The .nam name is the .mpc name with its last four characters, .mpc, replaced.
    const QString nam = mpc.chopped(4) + ".nam";
    // Both files exist beforehand, so a refusal is shown by their unchanged contents.
    WriteLines(Path(mpc), {"old"});
    WriteLines(Path(nam), {"old"});
    LoadMicroCode({{10, 4}});
    Click("pb_macro_run");
    ChangeBehindTheWindow();

    auto dialog = Choose(Path(fileName));
    auto message = CloseMessage();
    Click("bb_SAVE_MPM");

    QVERIFY(dialog->seen);
    QVERIFY(!Child<QTimer>(*window_, "tm_run")->isActive());
    QVERIFY(Refreshed());  // after the refusal as well as after saving
    if (refused) {
      QCOMPARE(*message,
               QStringList({"message", "Message", "Standard micro codes are protected."}));
      QCOMPARE(Contents(Path(mpc)), QByteArray("old\r\n"));
      QCOMPARE(Contents(Path(nam)), QByteArray("old\r\n"));
    } else {
      QVERIFY(message->isEmpty());
      QCOMPARE(LinesOf(Path(mpc)).value(10), QString("4"));
      QCOMPARE(LinesOf(Path(nam)).value(1), QString("LOAD"));
    }
  }

  // ---- failures and the run timer -------------------------------------------------

  void failedSaveReports_data() {
    // Every saving command is covered: the RAM save in both modes, the export and the micro code
    // save.
    QTest::addColumn<bool>("minzel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("fileName");
    QTest::newRow("save RAM") << false << "pb_saveram"
                              << "x.ram";
    QTest::newRow("save Minzel instructions") << true << "pb_saveram"
                                              << "x.mit";
    QTest::newRow("export") << true << "pb_saveram_mzl"
                            << "x.mma";
    QTest::newRow("save micro code") << false << "bb_SAVE_MPM"
                                     << "x.mpc";
  }

  // A path through a regular file cannot be created, even by root.
  void failedSaveReports() {
    // A regular file used as a directory in the path makes opening fail with ENOTDIR, whose text
    // is "Not a directory".
    QFETCH(bool, minzel);
    QFETCH(QString, button);
    QFETCH(QString, fileName);

    if (minzel) EnterMinzelMode();
    WriteLines(Path("plainfile"), {"keep"});
    const QString target = Path("plainfile/" + fileName);

    auto dialog = Choose(target);
    auto report = CloseMessage();
    Click(button.toLatin1());

    QVERIFY(dialog->seen);
    QCOMPARE(report->value(0), QString("error_report"));
    QVERIFY2(report->value(2).contains(target), qPrintable(report->value(2)));
    QVERIFY2(report->value(2).contains("Not a directory"), qPrintable(report->value(2)));
    // The file used as a directory keeps its contents.
    QCOMPARE(Contents(Path("plainfile")), QByteArray("keep\r\n"));
  }

  // A write that fails halfway leaves the old files as they were, and nothing beside
  // them.
  void failedSaveKeepsOldFiles_data() {
    // A micro code save writes two files, so both are listed and both are checked.
    QTest::addColumn<bool>("minzel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("files");  // the first one is chosen in the dialog
    QTest::newRow("save RAM") << false << "pb_saveram" << QStringList{"old.ram"};
    QTest::newRow("export") << true << "pb_saveram_mzl" << QStringList{"old.mma"};
    QTest::newRow("save micro code") << false << "bb_SAVE_MPM" << QStringList{"old.mpc", "old.nam"};
  }

  void failedSaveKeepsOldFiles() {
    QFETCH(bool, minzel);
    QFETCH(QString, button);
    QFETCH(QStringList, files);

    if (minzel) EnterMinzelMode();
    std::vector<std::pair<int, CellValue>> cells;
    // Sixty cells of hi 1 make every file these commands write longer than the 64-byte limit
    // below.
    for (int a = 0; a < 60; ++a) cells.emplace_back(a, CellValue{1, a});
    WriteCells(cells);
    for (const QString& file : files) WriteLines(Path(file), {"old"});

    auto dialog = Choose(Path(files.first()));
    auto report = CloseMessage();
    {
      // The limit covers the click only; it is lifted again before any file is read for checking.
      const FileSizeLimit limit(64);  // every new file here is longer
      Click(button.toLatin1());
    }

    QVERIFY(dialog->seen);
    QCOMPARE(report->value(0), QString("error_report"));
    QVERIFY2(report->value(2).contains(Path(files.first())), qPrintable(report->value(2)));
    QVERIFY2(report->value(2).contains("File too large"), qPrintable(report->value(2)));
    for (const QString& file : files) QCOMPARE(Contents(Path(file)), QByteArray("old\r\n"));
    // entryList with QDir::Hidden also lists hidden files, so no temporary file may be left beside
    // the old ones; the list comes back sorted by name.
    QCOMPARE(QDir(dir_->path()).entryList(QDir::Files | QDir::Hidden), files);
  }

  void runTimerStoppedEvenWhenCancelled_data() {
    // Each row is a command with a file dialog and the name that dialog must have.
    QTest::addColumn<bool>("minzel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("dialogName");
    QTest::newRow("open RAM") << false << "bb_LoadRAM"
                              << "od_openram";
    QTest::newRow("save RAM") << false << "pb_saveram"
                              << "sd_saveram";
    QTest::newRow("save Minzel instructions") << true << "pb_saveram"
                                              << "sd_saveramminzel";
    QTest::newRow("export") << true << "pb_saveram_mzl"
                            << "sd_saveramminzelmzl";
    QTest::newRow("open micro code") << false << "bb_LOAD_MPM"
                                     << "od_openmpm";
    QTest::newRow("save micro code") << false << "bb_SAVE_MPM"
                                     << "sd_savempm";
  }

  // A run is started and each command's dialog is cancelled: the timer must be stopped, and RAM,
  // set, mode and directory left as they were.
  void runTimerStoppedEvenWhenCancelled() {
    QFETCH(bool, minzel);
    QFETCH(QString, button);
    QFETCH(QString, dialogName);

    if (minzel) EnterMinzelMode();
    const MachineState before = window_->machine();
    Click("pb_macro_run");

    auto dialog = Choose(QString());
    Click(button.toLatin1());

    QVERIFY(dialog->seen);
    QCOMPARE(dialog->name, dialogName);
    QVERIFY(!Child<QTimer>(*window_, "tm_run")->isActive());
    QVERIFY(window_->machine().ram_hi == before.ram_hi && window_->machine().ram_lo == before.ram_lo);
    QVERIFY(HasSet(window_->machine(), before));
    QCOMPARE(window_->machine().minzel_mode, minzel);
    QVERIFY(QDir(dir_->path()).isEmpty());
  }
};

// The .moc include is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
