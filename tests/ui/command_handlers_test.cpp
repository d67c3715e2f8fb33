// The commands as the window runs them, without a window: each handler drives a Session,
// and a recording asker answers its questions and keeps what it was told.

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <string>

#include "files/program_files.h"
#include "files/standard_sets.h"
#include "machine/editing.h"
#include "machine/loaded_content.h"
#include "machine/recording.h"
#include "machine/session.h"
#include "recording_asker.h"
#include "ui/commands/edit_commands.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/time_commands.h"

Q_DECLARE_METATYPE(tobrin::FileChoice)

namespace tobrin {

using testing::RecordingAsker;

namespace {

const std::string kDataDir = TOBRIN_SOURCE_DIR "/data";
const QString kHalted = QStringLiteral("Tobrin has reached the end of the program.");

MachineState StartState() {
  MachineState state;
  PrepareStartState(state);
  LoadStandardSet(state, kDataDir);
  return state;
}

std::string Native(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

class CommandHandlersTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Session> session_;
  std::unique_ptr<RecordingAsker> asker_;
  std::unique_ptr<FileCommands> file_;
  std::unique_ptr<EditCommands> edit_;
  std::unique_ptr<TimeCommands> time_;
  std::vector<std::string> remembered_;
  int shown_ = 0;
  QTemporaryDir dir_;

  QString Path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }
  std::int64_t Position() const { return session_->history().Position(); }

 private slots:
  void init() {
    session_ = std::make_unique<Session>(StartState());
    asker_ = std::make_unique<RecordingAsker>();
    remembered_.clear();
    shown_ = 0;
    file_ = std::make_unique<FileCommands>(*session_, *asker_, kDataDir,
                                           [this](const std::string& path) { remembered_.push_back(path); });
    edit_ = std::make_unique<EditCommands>(*session_, *asker_, [this] { ++shown_; });
    time_ = std::make_unique<TimeCommands>(*session_, *asker_);
  }

  // ---- time -------------------------------------------------------------------

  // A step that halts tells so after the step, and whoever was running stops; a run tick
  // tells it the same way.
  void haltIsToldAfterTheStep_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("macro step") << "macro";
    QTest::newRow("run tick") << "tick";
  }
  void haltIsToldAfterTheStep() {
    QFETCH(QString, how);
    session_->Change(EntryKind::kEdit, [](MachineState& state) { state.SetRam(0, {10, 0}); });  // HALT
    int pc_when_told = -1;
    asker_->on_question = [&] { pc_when_told = session_->state().pc; };
    if (how == "macro") {
      QVERIFY(time_->MacroStep().halted);
    } else {
      time_->Run();
      QVERIFY(time_->Tick().step->halted);
    }
    QCOMPARE(asker_->told, (std::vector<Told>{{Telling::kNotice, kHalted, {}}}));
    QCOMPARE(pc_when_told, session_->state().pc);
    QVERIFY(!session_->Running());
  }

  void resetStopsRunningAndIsOneEntry() {
    session_->Change(EntryKind::kEdit, [](MachineState& state) {
      state.acc_lo = 7;
      state.pc = 12;
    });
    time_->Run();
    const std::int64_t before = Position();
    time_->Reset();
    QVERIFY(!session_->Running());
    QCOMPARE(session_->state().acc_lo, 0);
    QCOMPARE(session_->state().pc, 0);
    QCOMPARE(Position(), before + 1);
    QVERIFY(asker_->told.empty());
  }

  // ---- editing ----------------------------------------------------------------

  // The row is marked and shown before the line editor is asked with the cell as it is;
  // the write is then an entry of its own, and a cancel writes nothing.
  void editCellAsksBeforeItWrites_data() {
    QTest::addColumn<bool>("write");
    QTest::newRow("written") << true;
    QTest::newRow("cancelled") << false;
  }
  void editCellAsksBeforeItWrites() {
    QFETCH(bool, write);
    session_->Change(EntryKind::kEdit, [](MachineState& state) { state.SetRam(5, {3, 21}); });
    asker_->cells.push_back(write ? std::optional<Tfrm_ramline::CellTexts>({"2", "30"}) : std::nullopt);
    const std::int64_t position = Position();
    MachineState asked_on;
    int shown_when_asked = -1;
    asker_->on_question = [&] {
      asked_on = session_->state();
      shown_when_asked = shown_;
    };
    edit_->EditCell(5);
    QCOMPARE(asker_->cell_questions,
             (std::vector<RecordingAsker::CellQuestion>{{5, CellValue{3, 21}}}));
    QCOMPARE(asked_on.instruction_mark, 5);
    QCOMPARE(asked_on.Ram(5), (CellValue{3, 21}));
    QCOMPARE(shown_when_asked, 1);
    QCOMPARE(Position(), position + (write ? 2 : 1));
    QCOMPARE(session_->state().Ram(5), (write ? CellValue{2, 30} : CellValue{3, 21}));
    QCOMPARE(session_->state().instruction_mark, 5);
  }

  // Inserting or deleting moves the cells, shows them, then reminds the user of the
  // address references; the heading (no address) does nothing and tells nothing.
  void insertAndDeleteRemindAfterTheMove_data() {
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("address");
    QTest::addColumn<int>("cell_4_after");
    QTest::newRow("insert") << true << 3 << 4;
    QTest::newRow("delete") << false << 3 << 6;
    QTest::newRow("insert on the heading") << true << -1 << 5;
    QTest::newRow("delete on the heading") << false << -1 << 5;
  }
  void insertAndDeleteRemindAfterTheMove() {
    QFETCH(bool, insert);
    QFETCH(int, address);
    QFETCH(int, cell_4_after);
    session_->Change(EntryKind::kEdit, [](MachineState& state) {
      for (int cell = 0; cell < 10; ++cell) state.SetRam(cell, {0, cell + 1});
    });
    int lo_when_told = -1;
    asker_->on_question = [&] { lo_when_told = session_->state().Ram(4).lo; };
    insert ? edit_->InsertCell(address) : edit_->DeleteCell(address);
    QCOMPARE(session_->state().Ram(4).lo, cell_4_after);
    if (address < 0) {
      QVERIFY(asker_->told.empty());
      return;
    }
    QCOMPARE(asker_->told.size(), std::size_t{1});
    QCOMPARE(asker_->told.front().kind, Telling::kReminder);
    QCOMPARE(asker_->told.front().text,
             QString("Please check manually whether all address references are still correct"));
    QCOMPARE(lo_when_told, cell_4_after);
    QCOMPARE(shown_, 1);
  }

  // Recording starts in the slot under the name as stored, and ends again; either way
  // running stops first, and each is one entry.
  void recordingStartsAndEndsAsOneEntryEach() {
    time_->Run();
    const std::int64_t position = Position();
    QCOMPARE(edit_->ToggleRecording(70, "add2"), std::optional<std::string>("ADD2"));
    QVERIFY(!session_->Running());
    QVERIFY(session_->state().recording);
    QCOMPARE(session_->state().rec_addr, 70);
    QCOMPARE(session_->state().op_names[7], std::string("ADD2"));
    QCOMPARE(Position(), position + 1);

    time_->Run();
    QCOMPARE(edit_->ToggleRecording(30, "other"), std::optional<std::string>());
    QVERIFY(!session_->Running());
    QVERIFY(!session_->state().recording);
    QCOMPARE(session_->state().op_names[7], std::string("ADD2"));
    QCOMPARE(Position(), position + 2);
    QVERIFY(asker_->told.empty());
  }

  // ---- files ------------------------------------------------------------------

  // A program is chosen first and read whole; a file that fails, a cancel or a file of
  // no known kind leave the session without a new entry.
  void openProgramTakesTheFileAsOneEntry_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("minzel_after");
    QTest::addColumn<bool>("micro_code");
    QTest::newRow("ram") << "examples/multiply.ram" << false << false;
    QTest::newRow("minzel program switches the mode") << "examples/minzel_add.mma" << true << true;
    QTest::newRow("minzel text switches the mode") << "examples/minzel_countdown.mit" << true << true;
  }
  void openProgramTakesTheFileAsOneEntry() {
    QFETCH(QString, file);
    QFETCH(bool, minzel_after);
    QFETCH(bool, micro_code);
    const std::string path = kDataDir + "/" + file.toStdString();
    asker_->files.push_back(path);
    time_->Run();
    const std::int64_t before = Position();
    const Loaded loaded = file_->OpenProgram();
    QVERIFY(loaded.taken);
    QCOMPARE(loaded.micro_code, micro_code);
    QVERIFY(!session_->Running());
    QCOMPARE(Position(), before + 1);
    QCOMPARE(session_->state().minzel_mode, minzel_after);
    QCOMPARE(asker_->file_questions,
             (std::vector<RecordingAsker::FileQuestion>{{FileChoice::kOpenProgram, false}}));
    QCOMPARE(remembered_, std::vector<std::string>{path});
    QVERIFY(session_->state().Ram(0) != CellValue{});
  }

  void openThatFailsChangesNothing_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<bool>("cancel");
    QTest::newRow("cancelled") << "" << true;
    QTest::newRow("unreadable") << "not a program\n" << false;
  }
  void openThatFailsChangesNothing() {
    QFETCH(QString, content);
    QFETCH(bool, cancel);
    QFile bad(Path("bad.ram"));
    QVERIFY(bad.open(QIODevice::WriteOnly));
    bad.write(content.toUtf8());
    bad.close();
    asker_->files.push_back(cancel ? std::nullopt : std::optional<std::string>(Native(bad.fileName())));
    const MachineState before = session_->state();
    const std::int64_t position = Position();
    bool threw = false;
    try {
      file_->OpenProgram();
    } catch (const std::exception&) {
      threw = true;
    }
    QCOMPARE(threw, !cancel);
    QVERIFY(session_->state() == before);
    QCOMPARE(Position(), position);
    QVERIFY(remembered_.empty());
  }

  // A file named on the command line or in the recent files: micro code by its
  // extension, programs by theirs, anything else refused with its name.
  void openFileRefusesWhatItCannotOpen() {
    const std::int64_t position = Position();
    QVERIFY(!file_->OpenFile("/tmp/notes.txt").taken);
    QCOMPARE(asker_->told.size(), std::size_t{1});
    QCOMPARE(asker_->told.front().kind, Telling::kRefusal);
    QCOMPARE(asker_->told.front().text,
             QString("Tobrin opens programs (.ram, .mit, .mma) and micro code (.mpc): "
                     "\"/tmp/notes.txt\" is neither."));
    QCOMPARE(Position(), position);
  }

  // Programs by their kind, switching the mode as Open does, each taken whole as one
  // entry that Step Back undoes.
  void openFileTakesProgramsByTheirKind_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("minzel");
    QTest::newRow("Tobrin program") << "examples/multiply.ram" << false;
    QTest::newRow("Minzel program") << "examples/minzel_add.mma" << true;
    QTest::newRow("Minzel instructions") << "examples/minzel_countdown.mit" << true;
  }
  void openFileTakesProgramsByTheirKind() {
    QFETCH(QString, file);
    QFETCH(bool, minzel);
    const std::string path = kDataDir + "/" + file.toStdString();
    const MachineState before = session_->state();
    const std::int64_t position = Position();
    const Loaded loaded = file_->OpenFile(path);
    QVERIFY(loaded.taken);
    QCOMPARE(loaded.micro_code, minzel);
    QCOMPARE(session_->state().minzel_mode, minzel);
    if (file.endsWith(".mma")) {
      QVERIFY(RamOf(session_->state()) == ReadMinzelProgram(RamOf(MachineState{}), path));
    } else {
      QVERIFY(RamOf(session_->state()) == ReadRAMFile(path));
    }
    QCOMPARE(Position(), position + 1);
    QCOMPARE(remembered_, std::vector<std::string>{path});
    QVERIFY(session_->Undo());
    QVERIFY(session_->state() == before);
  }

  // A file that cannot be read fails with its name, which the window tells as an error
  // (every command runs guarded), and changes nothing.
  void openFileThatCannotBeReadChangesNothing_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("broken program") << "broken.ram" << QByteArray("12\nabc\n");
    QTest::newRow("missing file") << "missing.ram" << QByteArray();
  }
  void openFileThatCannotBeReadChangesNothing() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    if (!content.isEmpty()) {
      QFile file(Path(qPrintable(name)));
      QVERIFY(file.open(QIODevice::WriteOnly));
      file.write(content);
    }
    const MachineState before = session_->state();
    const std::int64_t position = Position();
    Guarded(*asker_, [&] { file_->OpenFile(Native(Path(qPrintable(name)))); });
    QCOMPARE(asker_->told.size(), std::size_t{1});
    QCOMPARE(asker_->told.front().kind, Telling::kError);
    QVERIFY2(asker_->told.front().text.contains(name), qPrintable(asker_->told.front().text));
    QVERIFY(session_->state() == before);
    QCOMPARE(Position(), position);
    QVERIFY(remembered_.empty());
  }

  void openFileTakesMicroCodeByEitherName_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("mpc") << QString("standard_minzel.mpc");
    QTest::newRow("nam") << QString("standard_minzel.nam");
  }
  void openFileTakesMicroCodeByEitherName() {
    QFETCH(QString, name);
    const std::int64_t position = Position();
    const Loaded loaded = file_->OpenFile(kDataDir + "/" + name.toStdString());
    QVERIFY(loaded.taken);
    QVERIFY(loaded.micro_code);
    // The micro code alone: the mode stays.
    QVERIFY(!session_->state().minzel_mode);
    QCOMPARE(Position(), position + 1);
    MachineState minzel;
    PrepareStartState(minzel);
    SetMinzelMode(minzel, true);
    LoadStandardSet(minzel, kDataDir);
    QVERIFY(MicroCodeSetOf(session_->state()) == MicroCodeSetOf(minzel));
    QCOMPARE(remembered_, std::vector<std::string>{kDataDir + "/standard_minzel.mpc"});
  }

  // The window starts with the RAM empty, nothing marked or recorded, Tobrin mode and its
  // standard set, whatever the machine held, as one entry that Step Back undoes.
  void startStateIsTheStandardSetAsOneEntry_data() {
    QTest::addColumn<bool>("minzel_before");
    QTest::newRow("from Tobrin mode") << false;
    QTest::newRow("from Minzel mode") << true;
  }
  void startStateIsTheStandardSetAsOneEntry() {
    QFETCH(bool, minzel_before);
    session_->Change(EntryKind::kEdit, [minzel_before](MachineState& state) {
      SetMinzelMode(state, minzel_before);
      state.SetRam(3, {1, 20});
      state.mpm[5] += 1;
      state.instruction_mark = 3;
      StartRecording(state, 70, "REC");
    });
    const MachineState before = session_->state();
    const std::int64_t position = Position();
    file_->LoadStartState();
    const MachineState& state = session_->state();
    const MachineState usual = StartState();
    QVERIFY(RamOf(state) == RamOf(usual));
    QVERIFY(state.mpm == usual.mpm);
    QVERIFY(state.op_names == usual.op_names);
    QVERIFY(!state.minzel_mode);
    QVERIFY(!state.recording);
    QCOMPARE(state.instruction_mark, usual.instruction_mark);
    QCOMPARE(Position(), position + 1);
    QVERIFY(session_->Undo());
    QVERIFY(session_->state() == before);
    QVERIFY(asker_->told.empty());
  }

  // On a machine never used, that is all of the start state.
  void startStateOfANewMachineIsTheRunnersStart() {
    session_ = std::make_unique<Session>(MachineState{});
    file_ = std::make_unique<FileCommands>(*session_, *asker_, kDataDir,
                                           [this](const std::string& path) { remembered_.push_back(path); });
    file_->LoadStartState();
    QVERIFY(session_->state() == StartState());
  }

  // The standard sets are refused by name, in any folder and letter case; another name
  // is written.
  void saveMicroCodeProtectsTheStandardSets_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("refused");
    QTest::newRow("standard") << "standard.mpc" << true;
    QTest::newRow("Standard_Minzel") << "Standard_Minzel.mpc" << true;
    QTest::newRow("mine") << "mine.mpc" << false;
  }
  void saveMicroCodeProtectsTheStandardSets() {
    QFETCH(QString, name);
    QFETCH(bool, refused);
    asker_->files.push_back(Native(Path(qPrintable(name))));
    QVERIFY(file_->SaveMicroCode());
    QCOMPARE(QFile::exists(Path(qPrintable(name))), !refused);
    if (refused) {
      QCOMPARE(asker_->told, (std::vector<Told>{{Telling::kRefusal,
                                                 "Standard micro codes are protected.", "Message"}}));
    } else {
      QVERIFY(asker_->told.empty());
    }
  }

  // Exporting a Minzel program is refused before any file is asked for.
  void minzelExportRefusedOutsideMinzelMode() {
    file_->SaveMinzelProgram();
    QVERIFY(asker_->file_questions.empty());
    QCOMPARE(asker_->told,
             (std::vector<Told>{{Telling::kRefusal,
                                 "Only Programs in Minzel Mode can be exported to Minzel files", {}}}));
  }

  void saveProgramAsksForTheModesKind_data() {
    QTest::addColumn<bool>("minzel");
    QTest::addColumn<FileChoice>("choice");
    QTest::newRow("Tobrin") << false << FileChoice::kSaveProgram;
    QTest::newRow("Minzel") << true << FileChoice::kSaveMinzelText;
  }
  void saveProgramAsksForTheModesKind() {
    QFETCH(bool, minzel);
    QFETCH(FileChoice, choice);
    session_->Change(EntryKind::kEdit, [minzel](MachineState& state) {
      SetMinzelMode(state, minzel);
      state.SetRam(0, {1, 20});
    });
    const std::string path = Native(Path("saved"));
    asker_->files.push_back(path);
    file_->SaveProgram();
    QCOMPARE(asker_->file_questions, (std::vector<RecordingAsker::FileQuestion>{{choice, minzel}}));
    QCOMPARE(ReadRAMFile(path).hi[0], 1);
    QCOMPARE(remembered_, std::vector<std::string>{path});
  }

  // The options dialog: another mode empties the RAM and loads that mode's standard set,
  // as one entry; the same mode or a cancel change nothing.
  void chooseModeSwitchesAsOneEntry_data() {
    QTest::addColumn<std::optional<bool>>("answer");
    QTest::addColumn<bool>("switched");
    QTest::newRow("Minzel") << std::optional<bool>(true) << true;
    QTest::newRow("same mode") << std::optional<bool>(false) << false;
    QTest::newRow("cancelled") << std::optional<bool>() << false;
  }
  void chooseModeSwitchesAsOneEntry() {
    QFETCH(std::optional<bool>, answer);
    QFETCH(bool, switched);
    session_->Change(EntryKind::kEdit, [](MachineState& state) { state.SetRam(7, {1, 20}); });
    asker_->modes.push_back(answer);
    const MachineState before = session_->state();
    const std::int64_t position = Position();
    const Loaded loaded = file_->ChooseMode();
    QCOMPARE(asker_->mode_questions, std::vector<bool>{false});
    QCOMPARE(loaded.taken, switched);
    QCOMPARE(Position(), position + (switched ? 1 : 0));
    if (!switched) {
      QVERIFY(session_->state() == before);
      return;
    }
    QVERIFY(session_->state().minzel_mode);
    QCOMPARE(session_->state().Ram(7), CellValue{});
    QVERIFY(session_->state().mpm != before.mpm);
  }
};

}  // namespace tobrin

QTEST_MAIN(tobrin::CommandHandlersTest)
#include "command_handlers_test.moc"
