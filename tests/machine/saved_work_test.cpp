#include "machine/saved_work.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "machine/session.h"
#include "machine_test_support.h"

namespace tobrin {
namespace {

// 000 LOAD 020, 001 ADD 020, 002 STORE 021, 003 HALT, RAM[20] = 00 005: running it
// writes RAM[21].
MachineState StoringProgram() {
  MachineState s;
  test::PlaceSmallInstructionSet(s);
  s.SetRam(0, {test::kLoad, 20});
  s.SetRam(1, {test::kAdd, 20});
  s.SetRam(2, {test::kStore, 21});
  s.SetRam(3, {test::kHalt, 0});
  s.SetRam(20, {0, 5});
  return s;
}

void EditCell(Session& session, int address, CellValue value) {
  session.Change(EntryKind::kEdit, [&](MachineState& s) { s.SetRam(address, value); });
}

void RunToHalt(Session& session) {
  session.Run();
  for (int i = 0; i < 100 && session.Running(); ++i) session.Tick();
  ASSERT_FALSE(session.Running());
  ASSERT_EQ(session.state().Ram(21), (CellValue{0, 10})) << "the run wrote no RAM";
}

struct Case {
  const char* name;
  std::function<void(Session&)> act;
  bool program_unsaved;
  bool micro_code_unsaved;
};

// The session starts as a program just loaded: both parts as a file holds them.
class SavedWorkTest : public ::testing::TestWithParam<Case> {};

TEST_P(SavedWorkTest, TellsWhatNoFileHolds) {
  Session session(StoringProgram());
  GetParam().act(session);
  EXPECT_EQ(session.Unsaved(WorkPart::kProgram), GetParam().program_unsaved);
  EXPECT_EQ(session.Unsaved(WorkPart::kMicroCode), GetParam().micro_code_unsaved);
  EXPECT_EQ(session.AnyUnsaved(), GetParam().program_unsaved || GetParam().micro_code_unsaved);
}

const Case kCases[] = {
    {"Untouched", [](Session&) {}, false, false},
    {"CellEdited", [](Session& s) { EditCell(s, 7, {3, 21}); }, true, false},
    {"EditUndone", [](Session& s) { EditCell(s, 7, {3, 21}); s.Undo(); }, false, false},
    {"EditUndoneAndRedone",
     [](Session& s) { EditCell(s, 7, {3, 21}); s.Undo(); s.Redo(); }, true, false},
    {"SameValueWritten", [](Session& s) { EditCell(s, 20, {0, 5}); }, false, false},
    // The program's own writes are no change of the pupil's, nor is stepping back.
    {"RunToHalt", [](Session& s) { RunToHalt(s); }, false, false},
    {"RunThenStepBack", [](Session& s) { RunToHalt(s); s.Undo(); s.MacroUndo(); }, false, false},
    {"StepsAndClicks",
     [](Session& s) { s.MicroStep(); s.MacroStep(); s.Click(RAM_FDB); }, false, false},
    // An edit stays unsaved when a run writes RAM after it, even once it is undone.
    {"EditThenRun", [](Session& s) { EditCell(s, 30, {1, 1}); RunToHalt(s); }, true, false},
    {"EditSaved",
     [](Session& s) { EditCell(s, 7, {3, 21}); s.MarkSaved(WorkPart::kProgram); }, false, false},
    {"EditSavedThenEditedAgain",
     [](Session& s) {
       EditCell(s, 7, {3, 21});
       s.MarkSaved(WorkPart::kProgram);
       EditCell(s, 8, {1, 1});
     },
     true, false},
    {"OtherPartSaved",
     [](Session& s) { EditCell(s, 7, {3, 21}); s.MarkSaved(WorkPart::kMicroCode); }, true, false},
    {"RamEmptied",
     [](Session& s) { s.Change(EntryKind::kEdit, [](MachineState& m) { ClearRam(m); }); }, false,
     false},
    {"MicroCodeRecorded",
     [](Session& s) { s.Change(EntryKind::kRecording, [](MachineState& m) { m.mpm[150] = PC_INC; }); },
     false, true},
    {"NameEdited",
     [](Session& s) { s.Change(EntryKind::kEdit, [](MachineState& m) { m.op_names[5] = "SUB"; }); },
     false, true},
    {"MicroCodeSaved",
     [](Session& s) {
       s.Change(EntryKind::kRecording, [](MachineState& m) { m.mpm[150] = PC_INC; });
       s.MarkSaved(WorkPart::kMicroCode);
     },
     false, false},
    // A load is a file's content; the caller marks it saved, and until then what it
    // replaced is not the pupil's change either.
    {"Loaded",
     [](Session& s) { s.Change(EntryKind::kLoad, [](MachineState& m) { m.SetRam(9, {2, 2}); }); },
     false, false},
    {"ModeSwitchedWithNewMicroCode",
     [](Session& s) {
       s.Change(EntryKind::kMode, [](MachineState& m) {
         m.minzel_mode = true;
         m.mpm[150] = PC_INC;
       });
     },
     false, true},
};

INSTANTIATE_TEST_SUITE_P(Changes, SavedWorkTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A restored machine is in no file: whatever differs from the machine as the program
// starts counts as unsaved, and the restored state, breakpoints and a new history are
// the session's.
TEST(SavedWorkRestore, RestoredWorkDiffersFromStartIsUnsaved) {
  MachineState start;
  test::PlaceSmallInstructionSet(start);
  Session session(start);
  EditCell(session, 3, {1, 1});

  Snapshot kept{StoringProgram(), {}};
  kept.state.acc_lo = 44;
  kept.breakpoints.Set(2, true);
  session.Run();
  session.Restore(kept, start);

  EXPECT_EQ(test::Differences(session.state(), kept.state), test::kNoDifferences);
  EXPECT_TRUE(session.breakpoints().IsMarked(2));
  EXPECT_FALSE(session.Running());
  EXPECT_EQ(session.history().Position(), session.history().EndPosition());
  EXPECT_FALSE(session.Undo());
  EXPECT_TRUE(session.Unsaved(WorkPart::kProgram));
  EXPECT_FALSE(session.Unsaved(WorkPart::kMicroCode));

  kept.state.op_names[3] = "OWN";
  session.Restore(kept, start);
  EXPECT_TRUE(session.Unsaved(WorkPart::kMicroCode));
}

}  // namespace
}  // namespace tobrin
