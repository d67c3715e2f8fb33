/*
 * Tests how the loading layer turns a path into a change of the machine. FileKindOf picks a kind
 * from the extension; LoadProgram, LoadMicroCode, LoadFile and SwitchMode must read all they need
 * before writing. A fixture makes a temporary working directory holding both standard micro code
 * sets, which a mode change finds by bare name. Parameterised cases check the state after each
 * program kind from each mode, and that each failing load leaves a BusyState untouched. Further
 * tests cover ReadProgram, either file of a pair, and one undoable Session entry per load.
 */
#include "files/loading.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "files/file_error.h"
#include "files_test_support.h"
#include "machine/loaded_content.h"
#include "machine/machine_state.h"
#include "machine/session.h"

namespace tobrin {
namespace {

using testing::BusyState;
using testing::FileErrorOf;
using testing::TempDir;
using testing::WriteBytes;

// ---- what a path names

struct KindCase {
  const char* path;
  FileKind kind;
};
void PrintTo(const KindCase& c, std::ostream* out) { *out << c.path; }

class FileKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(FileKinds, FromTheExtension) {
  EXPECT_EQ(FileKindOf(GetParam().path), GetParam().kind);
}

// Program extensions match case-sensitively and only as the last extension, so old.mma.ram is RAM
// and PROG.RAM unknown. Micro code matches .mpc or .nam in any case. A dot in a directory name,
// before / or \, counts for nothing.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileKinds,
    ::testing::Values(
        // Programs: the extension exactly as written.
        KindCase{"prog.ram", FileKind::kRam},
        KindCase{"/home/pupil/prog.mit", FileKind::kMinzelInstructions},
        KindCase{"C:\\progs\\add.mma", FileKind::kMinzelProgram},
        KindCase{"old.mma.ram", FileKind::kRam},
        KindCase{"PROG.RAM", FileKind::kUnknown},
        KindCase{"prog.Mit", FileKind::kUnknown},
        KindCase{"prog.ram.bak", FileKind::kUnknown},
        KindCase{"prog", FileKind::kUnknown},
        KindCase{"prog.", FileKind::kUnknown},
        KindCase{"progs.ram/prog", FileKind::kUnknown},
        KindCase{"progs.ram\\prog", FileKind::kUnknown},
        // Micro code in any letter case, by either file of its pair; no program.
        KindCase{"sets/mult.mpc", FileKind::kMicroCode},
        KindCase{"sets/mult.nam", FileKind::kMicroCode},
        KindCase{"C:\\SETS\\MULT.MPC", FileKind::kMicroCode},
        KindCase{"mult.Nam", FileKind::kMicroCode},
        KindCase{".mpc", FileKind::kMicroCode},
        KindCase{"mult.mpc.ram", FileKind::kRam},
        KindCase{"mult.mpc.bak", FileKind::kUnknown},
        KindCase{"sets.mpc/mult", FileKind::kUnknown},
        KindCase{"multmpc", FileKind::kUnknown}));

// Only the three program kinds are programs. Of these only RAM leaves Minzel mode off, and the
// other kinds never ask for it.
TEST(FileKinds, ModeOfEachProgramKind) {
  for (FileKind program :
       {FileKind::kRam, FileKind::kMinzelInstructions, FileKind::kMinzelProgram}) {
    EXPECT_TRUE(IsProgram(program));
  }
  EXPECT_FALSE(MinzelModeFor(FileKind::kRam));
  EXPECT_TRUE(MinzelModeFor(FileKind::kMinzelInstructions));
  EXPECT_TRUE(MinzelModeFor(FileKind::kMinzelProgram));
  for (FileKind other : {FileKind::kMicroCode, FileKind::kUnknown}) {
    EXPECT_FALSE(IsProgram(other));
    EXPECT_FALSE(MinzelModeFor(other));
  }
}

// ---- loading

// A working directory of its own holding both standard sets, told apart by their first
// cell and first name, as the program finds them by bare name at start and on a mode
// change. The old working directory comes back afterwards.
class Loading : public ::testing::Test {
 protected:
  // Makes the temporary directory current and writes both standard pairs, with distinct first
  // cells and names (1/fetch, 3/mfetch) so a test can tell which set was loaded.
  void SetUp() override {
    std::filesystem::current_path(dir_.path());
    WriteBytes(dir_.File("standard.mpc"), "1\r\n2\r\n");
    WriteBytes(dir_.File("standard.nam"), "fetch\r\nLOAD\r\n");
    WriteBytes(dir_.File("standard_minzel.mpc"), "3\r\n4\r\n");
    WriteBytes(dir_.File("standard_minzel.nam"), "mfetch\r\nINC\r\n");
  }
  // Restores the old directory before dir_'s destructor removes the temporary one.
  void TearDown() override { std::filesystem::current_path(old_cwd_); }

  // A RAM file whose first cells are given, the rest 0.
  std::string RamFile(const std::string& name, const std::vector<int>& first) {
    // Writes kRamSize CRLF lines, first[a] and then zeros; {5020, 4321, 7000} fills cells 0 to 2.
    std::string text;
    for (int a = 0; a < kRamSize; ++a) {
      text += std::to_string(a < static_cast<int>(first.size()) ? first[a] : 0) + "\r\n";
    }
    WriteBytes(dir_.File(name), text);
    return dir_.File(name);
  }
  std::string File(const std::string& name, const std::string& bytes) {
    WriteBytes(dir_.File(name), bytes);
    return dir_.File(name);
  }

  // Mirrors the standard files. Set(1, "fetch") gives mpm 1, 2 with names fetch, LOAD; Set(3,
  // "mfetch") gives 3, 4 with mfetch, INC. Entries past the second keep their defaults.
  static MicroCodeSet Set(int first_code, const char* first_name) {
    MicroCodeSet set;
    set.mpm[0] = first_code;
    set.mpm[1] = first_code + 1;
    set.names[0] = first_name;
    set.names[1] = first_code == 1 ? "LOAD" : "INC";
    return set;
  }
  const MicroCodeSet tobrin_set_ = Set(1, "fetch");
  const MicroCodeSet minzel_set_ = Set(3, "mfetch");

  // Captured at construction, before SetUp changes directory, so TearDown knows where to return.
  const std::filesystem::path old_cwd_ = std::filesystem::current_path();
  TempDir dir_;
};

struct ProgramCase {
  const char* name;
  const char* file;
  bool start_minzel;
  bool minzel_after;
  bool standard_set_after;  // the standard set of the new mode came with it
};
void PrintTo(const ProgramCase& c, std::ostream* out) { *out << c.name; }

class LoadingPrograms : public Loading, public ::testing::WithParamInterface<ProgramCase> {};

// A .mma program is text written over the current RAM, and its comment line keeps cell 1. Any
// other program replaces the whole RAM. 5020 becomes (5, 20) and 4321 becomes (4, 321). The
// expected state gets the new mode's standard set only when the mode changes, and the last check
// confirms the micro code is BusyState's in the other cases.
TEST_P(LoadingPrograms, TakeTheRamAndTheModeOfTheirKind) {
  const ProgramCase& c = GetParam();
  const std::string path = std::string(c.file).ends_with(".mma")
                               ? File(c.file, "5020\r\n; a comment keeps its cell\r\n7000\r\n")
                               : RamFile(c.file, {5020, 4321, 7000});
  MachineState state = BusyState();
  state.minzel_mode = c.start_minzel;
  MachineState expected = state;
  expected.minzel_mode = c.minzel_after;
  if (c.standard_set_after) TakeMicroCodeSet(expected, c.minzel_after ? minzel_set_ : tobrin_set_);
  RamImage ram = RamOf(state);
  if (std::string(c.file).ends_with(".mma")) {
    ram.SetCell(0, {5, 20});
    ram.SetCell(2, {7, 0});  // cell 1 and those after 2 stay as they were
  } else {
    ram = RamImage{};
    ram.SetCell(0, {5, 20});
    ram.SetCell(1, {4, 321});
    ram.SetCell(2, {7, 0});
  }
  TakeRam(expected, ram);

  // True means the path named a program and it was loaded.
  EXPECT_TRUE(LoadProgram(state, path, ""));
  EXPECT_TRUE(state == expected);
  EXPECT_EQ(state.minzel_mode, c.minzel_after);
  EXPECT_EQ(MicroCodeSetOf(state) == MicroCodeSetOf(BusyState()), !c.standard_set_after);
}

// Each program kind from each mode: the set is reloaded exactly when the kind's mode differs from
// the starting one.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LoadingPrograms,
    ::testing::Values(
        ProgramCase{"ram_in_tobrin_mode_keeps_the_micro_code", "prog.ram", false, false, false},
        ProgramCase{"ram_in_minzel_mode_switches", "prog.ram", true, false, true},
        ProgramCase{"mit_in_tobrin_mode_switches", "prog.mit", false, true, true},
        ProgramCase{"mit_in_minzel_mode_keeps_the_micro_code", "prog.mit", true, true, false},
        ProgramCase{"mma_in_tobrin_mode_switches", "prog.mma", false, true, true},
        ProgramCase{"mma_in_minzel_mode_keeps_the_micro_code", "prog.mma", true, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Every way a load can fail, each with everything it needs read before anything
// changes: the machine stays exactly as it was.
struct FailureCase {
  const char* name;
  bool start_minzel;
  std::function<void(const TempDir&)> prepare;
  std::function<void(MachineState&, const TempDir&)> load;
  const char* message_part;  // the file and what was wrong with it
};
void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class LoadingFails : public Loading, public ::testing::WithParamInterface<FailureCase> {};

// Prepares the files and sets the starting mode. Then it requires a FileError whose text contains
// message_part, and a state equal to the snapshot taken before.
TEST_P(LoadingFails, ChangesNothing) {
  const FailureCase& c = GetParam();
  c.prepare(dir_);
  MachineState state = BusyState();
  state.minzel_mode = c.start_minzel;
  const MachineState before = state;

  const std::string message = FileErrorOf([&] { c.load(state, dir_); });
  EXPECT_NE(message.find(c.message_part), std::string::npos) << message;
  EXPECT_TRUE(state == before);
}

// kRamSize lines of 1 as both prog.ram and prog.mit, so the program reads and only a standard set
// can fail.
void WriteGoodRam(const TempDir& dir) {
  std::string text;
  for (int a = 0; a < kRamSize; ++a) text += "1\r\n";
  WriteBytes(dir.File("prog.ram"), text);
  WriteBytes(dir.File("prog.mit"), text);
}

// Standard sets appear under their bare names because they are opened from the working directory.
// file_opened_by_name_broken opens mult.nam but fails in mult.mpc, which is read with it.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadingFails,
    ::testing::Values(
        FailureCase{"program_line_not_a_number", false,
                    [](const TempDir& d) { WriteBytes(d.File("prog.ram"), "12\r\nx\r\n"); },
                    [](MachineState& s, const TempDir& d) { LoadProgram(s, d.File("prog.ram"), ""); },
                    "prog.ram, line 2: \"x\""},
        FailureCase{"program_missing", true, [](const TempDir&) {},
                    [](MachineState& s, const TempDir& d) { LoadProgram(s, d.File("gone.ram"), ""); },
                    "gone.ram\": No such file"},
        // The program reads well, but the standard set of its mode does not: the mode
        // must not change without its micro code.
        FailureCase{"standard_set_of_the_new_mode_missing", false,
                    [](const TempDir& d) {
                      // Tobrin mode to start, so prog.mit needs the Minzel standard set, whose
                      // names file is now gone.
                      WriteGoodRam(d);
                      std::filesystem::remove(d.File("standard_minzel.nam"));
                    },
                    [](MachineState& s, const TempDir& d) { LoadProgram(s, d.File("prog.mit"), ""); },
                    "Cannot open \"standard_minzel.nam\""},
        FailureCase{"standard_set_of_the_new_mode_broken", true,
                    [](const TempDir& d) {
                      // Minzel mode to start, so prog.ram needs the standard set, whose second
                      // line is now a word.
                      WriteGoodRam(d);
                      WriteBytes(d.File("standard.mpc"), "1\r\nfetch\r\n");
                    },
                    [](MachineState& s, const TempDir& d) { LoadProgram(s, d.File("prog.ram"), ""); },
                    "standard.mpc, line 2: \"fetch\""},
        FailureCase{"mode_switch_without_its_standard_set", false,
                    [](const TempDir& d) { std::filesystem::remove(d.File("standard_minzel.mpc")); },
                    [](MachineState& s, const TempDir&) { SwitchMode(s, true, ""); },
                    "Cannot open \"standard_minzel.mpc\""},
        FailureCase{"micro_code_names_missing", false,
                    [](const TempDir& d) { WriteBytes(d.File("mult.mpc"), "5\r\n"); },
                    [](MachineState& s, const TempDir& d) { LoadMicroCode(s, d.File("mult.mpc")); },
                    "mult.nam\": No such file"},
        FailureCase{"file_opened_by_name_broken", false,
                    [](const TempDir& d) {
                      WriteBytes(d.File("mult.mpc"), "5\r\nabc\r\n");
                      WriteBytes(d.File("mult.nam"), "A\r\n");
                    },
                    [](MachineState& s, const TempDir& d) { LoadFile(s, d.File("mult.nam"), ""); },
                    "mult.mpc, line 2: \"abc\""}),
    [](const auto& info) { return std::string(info.param.name); });

// The grader reads what pupils hand in by the same rule: a Minzel machine program over
// the RAM it is given, every other file as a RAM file of 1000 lines.
TEST_F(Loading, ReadProgramTellsMinzelMachineProgramsFromRamFiles) {
  // Cells 1 and 5 are set beforehand to show which cells each reading keeps.
  RamImage before;
  before.SetCell(1, {9, 999});
  before.SetCell(5, {8, 888});
  const std::string minzel = File("prog.mma", "5020\r\n; keeps its cell\r\n7000\r\n");
  RamImage expected = before;
  expected.SetCell(0, {5, 20});
  expected.SetCell(2, {7, 0});
  // The Minzel machine program overlays before: cells 0 and 2 change, while 1 and 5 keep their
  // values.
  EXPECT_TRUE(ReadProgram(before, minzel) == expected);

  const std::string other = RamFile("prog.txt", {5020, 0, 7000});
  expected = RamImage{};
  expected.SetCell(0, {5, 20});
  expected.SetCell(2, {7, 0});
  // A .txt is read as a RAM file and replaces all of before, cell 5 included.
  EXPECT_TRUE(ReadProgram(before, other) == expected);

  // The same short text under another name is a RAM file that ends too early.
  const std::string short_ram = File("short.ram", "5020\r\n; keeps its cell\r\n7000\r\n");
  EXPECT_NE(FileErrorOf([&] { ReadProgram(before, short_ram); }).find("short.ram, line 2"),
            std::string::npos);
}

// None of these files exist, so a false return shows the kind was refused before any open.
// mult.mpc is micro code, not a program.
TEST_F(Loading, APathOfNoProgramLoadsNothing) {
  MachineState state = BusyState();
  const MachineState before = state;
  for (const char* name : {"prog.txt", "PROG.RAM", "mult.mpc"}) {
    EXPECT_FALSE(LoadProgram(state, dir_.File(name), "")) << name;
  }
  EXPECT_EQ(LoadFile(state, dir_.File("prog.txt"), ""), std::nullopt);
  EXPECT_TRUE(state == before);
}

TEST_F(Loading, MicroCodeByEitherFileOfItsPair) {
  File("mult.mpc", "9\r\n8\r\n");
  File("mult.nam", "fetch\r\nMULT\r\n");
  MicroCodeSet mult;
  mult.mpm[0] = 9;
  mult.mpm[1] = 8;
  mult.names[0] = "fetch";
  mult.names[1] = "MULT";

  // Whichever file is opened, the same pair is resolved and both its codes and names load.
  for (const char* opened : {"mult.mpc", "mult.nam"}) {
    MachineState state = BusyState();
    MachineState expected = state;
    TakeMicroCodeSet(expected, mult);
    const MicroCodePair pair = LoadMicroCode(state, dir_.File(opened));
    EXPECT_EQ(pair.mpc_path, dir_.File("mult.mpc")) << opened;
    EXPECT_EQ(pair.nam_path, dir_.File("mult.nam")) << opened;
    EXPECT_TRUE(state == expected) << opened;
  }
}

// LoadFile returns the path to remember: the .mpc even when the .nam was opened, or else the
// program itself. Loading prog.mit in Tobrin mode then replaces mult with the Minzel standard set,
// and 1234 lands as (1, 234).
TEST_F(Loading, FileOpenedByNameIsRememberedByItsProgramOrItsPair) {
  File("mult.mpc", "9\r\n");
  File("mult.nam", "fetch\r\n");
  const std::string program = RamFile("prog.mit", {1234});
  MachineState state = BusyState();
  state.minzel_mode = false;

  EXPECT_EQ(LoadFile(state, dir_.File("mult.nam"), ""), dir_.File("mult.mpc"));
  EXPECT_EQ(state.mpm[0], 9);
  EXPECT_EQ(LoadFile(state, program, ""), program);
  EXPECT_TRUE(state.minzel_mode);
  EXPECT_EQ(state.Ram(0), (CellValue{1, 234}));
  EXPECT_TRUE(MicroCodeSetOf(state) == minzel_set_);
}

// Runs both directions. After each switch, the reached mode's standard .mpc is deleted, so a
// second switch to the same mode must read nothing and return false. SetUp() rewrites the files
// for the next pass.
TEST_F(Loading, SwitchModeEmptiesTheRamAndLoadsTheStandardSetOfTheNewMode) {
  for (const bool to_minzel : {true, false}) {
    MachineState state = BusyState();
    state.minzel_mode = !to_minzel;
    MachineState expected = state;
    ClearRam(expected);
    expected.minzel_mode = to_minzel;
    TakeMicroCodeSet(expected, to_minzel ? minzel_set_ : tobrin_set_);

    EXPECT_TRUE(SwitchMode(state, to_minzel, "")) << to_minzel;
    EXPECT_TRUE(state == expected) << to_minzel;

    // The mode it is in already: nothing changes, nothing is read.
    std::filesystem::remove(dir_.File(to_minzel ? "standard_minzel.mpc" : "standard.mpc"));
    EXPECT_FALSE(SwitchMode(state, to_minzel, "")) << to_minzel;
    EXPECT_TRUE(state == expected) << to_minzel;
    SetUp();
  }
}

// As the front ends load: one Change around the loading function.
TEST_F(Loading, ThroughASessionALoadIsOneEntryAndAFailedOneNone) {
  // A throwing Change adds no history entry and keeps the state. A successful load is one entry,
  // mode change and set included, and one Undo returns to start.
  const std::string program = RamFile("prog.mit", {1234});
  File("broken.mit", "12\r\nx\r\n");
  MachineState start = BusyState();
  start.minzel_mode = false;
  Session session(start);

  EXPECT_THROW(session.Change(EntryKind::kLoad,
                              [&](MachineState& s) { LoadProgram(s, dir_.File("broken.mit"), ""); }),
               FileError);
  EXPECT_EQ(session.history().EndPosition(), 0);
  EXPECT_TRUE(session.state() == start);

  EXPECT_TRUE(session.Change(EntryKind::kLoad,
                             [&](MachineState& s) { LoadProgram(s, program, ""); }));
  EXPECT_EQ(session.history().EndPosition(), 1);
  EXPECT_TRUE(session.state().minzel_mode);
  EXPECT_TRUE(MicroCodeSetOf(session.state()) == minzel_set_);
  ASSERT_TRUE(session.Undo());
  EXPECT_TRUE(session.state() == start);
}

}  // namespace
}  // namespace tobrin
