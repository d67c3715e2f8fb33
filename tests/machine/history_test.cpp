#include "machine/history.h"

#include <gtest/gtest.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <utility>

#include "machine/breakpoints.h"
#include "machine/change_texts.h"
#include "machine/diff_wording.h"
#include "machine/editing.h"
#include "machine/loaded_content.h"
#include "machine/recording.h"
#include "machine/sequencer.h"
#include "machine_test_support.h"

namespace tobrin {

// A line of a diff in a failure's output: its text and arguments.
void PrintTo(const Message& message, std::ostream* out) {
  *out << "message \"" << message.text->English() << "\" (";
  for (const MessageArg& arg : message.args) {
    if (&arg != &message.args.front()) *out << ", ";
    if (arg.Text() != nullptr) {
      *out << '"' << *arg.Text() << '"';
    } else {
      PrintTo(*arg.Nested(), out);
    }
  }
  *out << ")";
}

namespace {

using test::Differences;
using test::kNoDifferences;

// The lines DescribeDiffMessages gives, by id and arguments.
Message Changed(const MessageText& text, MessageArg from, MessageArg to) {
  return Message{&text, {std::move(from), std::move(to)}};
}
Message NoAddress() { return MakeMessage<kNoAddress>(); }
Message RamCell(const char* address, const char* from, const char* to) {
  return MakeMessage<kChangedRamCell>(address, from, to);
}
Message MicroCodeCell(const char* address, const char* from, const char* to) {
  return MakeMessage<kChangedMicroCodeCell>(address, from, to);
}
using Lines = std::vector<Message>;

MachineState RandomState(std::mt19937& rng) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  MachineState s;
  s.ab = pick(0, 999);
  s.db_hi = pick(0, 19);
  s.db_lo = pick(0, 999);
  s.ins_op = pick(0, 19);
  s.ins_ad = pick(0, 999);
  s.pc = pick(0, 999);
  s.acc_hi = pick(0, 19);
  s.acc_lo = pick(0, 999);
  for (int a = 0; a < kRamSize; ++a) {
    // Mostly small programs of the small set, some zero cells for insert and delete.
    s.ram_hi[a] = pick(0, 4) == 0 ? 0 : pick(0, 19);
    s.ram_lo[a] = pick(0, 999);
  }
  test::PlaceSmallInstructionSet(s);
  // Now and then a block of random codes, a code outside 0..19 among them, so that
  // steps also run past the end, never return or jump about.
  if (pick(0, 2) == 0) {
    for (int a = pick(1, 19) * kStepsPerOp, n = 0; n < kStepsPerOp; ++n) s.mpm[a + n] = pick(0, 20);
    s.mpm[pick(10, 199)] = 25;
  }
  for (int k = 0; k < kOpCount; ++k) s.op_names[k] = pick(0, 1) ? "N" + std::to_string(k) : "";
  s.instruction_mark = pick(-1, 999);
  s.data_mark = pick(0, 999);
  // Counts past 32 bits now and then, so that a reset's undo must restore both halves.
  s.micro_steps = pick(0, 1) ? pick(0, 1000) : (std::int64_t{pick(1, 9)} << 32) + pick(0, 1000);
  s.instructions = pick(0, 1) ? pick(0, 100) : (std::int64_t{pick(1, 9)} << 32) + pick(0, 100);
  s.rec_addr = pick(10, 190);
  s.last_macro = pick(0, 19) * 10;
  s.minzel_mode = pick(0, 1) == 1;
  return s;
}

// One random action through the doorway; every change goes into history when one is
// given (h), through the calls without history otherwise.
void RandomAction(std::mt19937& rng, MachineState& s, History* h) {
  auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
  const int kind = pick(0, 19);
  if (kind < 5) {
    h ? MacroStep(s, *h) : MacroStep(s);
  } else if (kind < 9) {
    h ? MicroStep(s, *h) : MicroStep(s);
  } else if (kind < 11) {
    const int code = pick(0, 21);
    h ? ExecuteManual(s, code, *h) : ExecuteManual(s, code);
  } else {
    const int address = pick(0, 999);
    const std::string typed = std::to_string(pick(-5, 25000));
    const std::array<EntryKind, 9> kinds = {EntryKind::kEdit, EntryKind::kEdit, EntryKind::kEdit,
                                            EntryKind::kEdit, EntryKind::kEdit, EntryKind::kEdit,
                                            EntryKind::kReset, EntryKind::kMode,
                                            EntryKind::kRecording};
    const int edit = pick(0, 9);
    const auto change = [&](MachineState& m) {
      switch (edit) {
        case 0: SetAddressBus(m, typed); break;
        case 1: SetDataBus(m, typed); break;
        case 2: WriteRamCell(m, address, std::to_string(pick(0, 25)), typed); break;
        case 3: InsertCell(m, address); break;
        case 4: DeleteCell(m, address); break;
        case 5: if (pick(0, 3) == 0) ClearRam(m); else MarkInstruction(m, pick(-1, 999)); break;
        case 6: ResetRegisters(m); break;
        case 7: SetMinzelMode(m, !m.minzel_mode); break;
        case 8:
          if (m.recording) StopRecording(m);
          else StartRecording(m, pick(1, 19) * 10, "rec" + std::to_string(address));
          break;
        default: {
          auto names = m.op_names;
          names[pick(0, 19)] = "load" + std::to_string(address);
          TakeOpNames(m, names);
          break;
        }
      }
    };
    if (h) {
      Recorded(s, *h, kinds[std::min(edit, 8)], change);
    } else {
      change(s);
    }
  }
}

TEST(History, JumpsAndRedoGiveExactlyTheStatesTheMachineWentThrough) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    MachineState machine = RandomState(rng);
    History history(machine);
    // The state at every action boundary, by position; positions inside a macro step
    // are checked by micro steps from the boundary before it.
    std::map<std::int64_t, MachineState> seen = {{0, machine}};

    for (int round = 0; round < 3; ++round) {
      for (int action = 0; action < 25; ++action) {
        const std::int64_t before = history.Position();
        MachineState plain = machine;
        std::mt19937 plain_rng = rng;
        RandomAction(rng, machine, &history);
        // The same action without history: recording must not change what it does.
        RandomAction(plain_rng, plain, nullptr);
        ASSERT_EQ(Differences(machine, plain), kNoDifferences);
        // A change that changed nothing is no entry and keeps what can be redone.
        if (history.Position() == before) {
          ASSERT_EQ(Differences(machine, seen.at(before)), kNoDifferences);
          continue;
        }
        // A new action after going back drops what came after.
        for (auto it = seen.upper_bound(before); it != seen.end();) it = seen.erase(it);
        seen[history.Position()] = machine;
        ASSERT_EQ(history.Position(), history.EndPosition());
      }
      const MachineState at_end = machine;
      const std::int64_t end = history.EndPosition();

      // Back to a random earlier entry, boundary or not.
      const std::int64_t target =
          std::uniform_int_distribution<std::int64_t>(history.FirstPosition(), end)(rng);
      ASSERT_TRUE(history.JumpTo(machine, target));
      ASSERT_EQ(history.Position(), target);
      auto boundary = std::prev(seen.upper_bound(target));
      MachineState expected = boundary->second;
      for (std::int64_t p = boundary->first; p < target; ++p) MicroStep(expected);
      ASSERT_EQ(Differences(machine, expected), kNoDifferences) << "at " << target;
      ASSERT_EQ(Differences(history.StateAt(target), expected), kNoDifferences);

      // One back, one forward.
      if (history.Undo(machine)) {
        ASSERT_EQ(Differences(machine, history.StateAt(target - 1)), kNoDifferences);
        ASSERT_TRUE(history.Redo(machine));
        ASSERT_EQ(Differences(machine, expected), kNoDifferences);
      }
      // Redo to the end.
      while (history.Redo(machine)) {
      }
      ASSERT_EQ(history.Position(), end);
      ASSERT_EQ(Differences(machine, at_end), kNoDifferences);

      // Go back again and carry on from there: the next action drops the rest.
      ASSERT_TRUE(history.JumpTo(machine, target));
      seen[target] = machine;
    }
  }
}

TEST(History, TheOldestEntriesGoBeyondTheBoundAndTheRestStillReplays) {
  MachineState machine;
  test::PlaceSmallInstructionSet(machine);
  // LOAD 20, ADD 21, STORE 20, jump back with "ins->pc" as instruction 5.
  test::PlaceMicroCode(machine, 5, {PC_FIN, MPC_RST});
  machine.SetRam(0, {test::kLoad, 20});
  machine.SetRam(1, {test::kAdd, 21});
  machine.SetRam(2, {test::kStore, 20});
  machine.SetRam(3, {5, 1});
  machine.SetRam(21, {0, 1});
  const MachineState start = machine;
  const std::size_t bound = 5 * kHistoryChunkBytes + 6 * sizeof(MachineState);
  History history(machine, bound);
  constexpr int kSteps = 60000;
  for (int step = 0; step < kSteps; ++step) MacroStep(machine, history);
  EXPECT_TRUE(history.DroppedAny());
  EXPECT_GT(history.FirstPosition(), 0);
  EXPECT_LE(history.MemoryBytes(), bound);
  EXPECT_TRUE(history.TakeDroppedNotice());
  EXPECT_FALSE(history.TakeDroppedNotice());  // said once

  // A fresh replay without history, counting micro-operations, keeps the states at the
  // macro step boundaries still held (every 97th of them) and the one before the first.
  struct Counter : MicroOpObserver {
    std::int64_t ops = 0;
    void AfterMicroOp(const MachineState&, int, int, int) override { ++ops; }
  } counter;
  MachineState fresh = start;
  std::map<std::int64_t, MachineState> seen;
  MachineState before_first = start;
  std::int64_t before_first_position = 0;
  for (int step = 0; step < kSteps; ++step) {
    if (counter.ops <= history.FirstPosition()) {
      before_first = fresh;
      before_first_position = counter.ops;
    } else if (step % 97 == 0 || step == kSteps - 1) {
      seen[counter.ops] = fresh;
    }
    MacroStep(fresh, counter, nullptr);
  }
  seen[counter.ops] = fresh;
  ASSERT_EQ(counter.ops, history.EndPosition());

  // Nothing before the first entry held can be reached: a jump there is refused and
  // leaves the machine where it was; the first entry held is as far back as it goes.
  const MachineState at_end = machine;
  EXPECT_FALSE(history.JumpTo(machine, 0));
  EXPECT_FALSE(history.JumpTo(machine, history.FirstPosition() - 1));
  EXPECT_EQ(history.Position(), history.EndPosition());
  EXPECT_EQ(Differences(machine, at_end), kNoDifferences);
  ASSERT_TRUE(history.JumpTo(machine, history.FirstPosition()));
  EXPECT_EQ(history.Position(), history.FirstPosition());
  MachineState expected = before_first;
  for (std::int64_t p = before_first_position; p < history.FirstPosition(); ++p) MicroStep(expected);
  EXPECT_EQ(Differences(machine, expected), kNoDifferences);
  EXPECT_FALSE(history.Undo(machine));
  for (const auto& [position, state] : seen) {
    ASSERT_TRUE(history.JumpTo(machine, position));
    ASSERT_EQ(Differences(machine, state), kNoDifferences) << "at " << position;
  }
}

#if defined(__GLIBC__)  // the heap's own figures, as this C library gives them
// The bytes the history counts are what it reserves (capacities, not sizes), so that
// the heap it takes never exceeds its own count, and that count stays within the bound.
// Nor does the heap the process takes from the system grow beyond the bound: chunks
// dropped at the bound leave holes that the next chunks fit into. Runs long past the
// bound, with edits (diffs), names and going back (a closed chunk reopened) mixed in.
TEST(History, TheHeapItTakesIsWhatItCountsAndStaysWithinTheBound) {
  MachineState machine;
  test::PlaceSmallInstructionSet(machine);
  test::PlaceMicroCode(machine, 5, {PC_FIN, MPC_RST});
  machine.SetRam(0, {test::kLoad, 20});
  machine.SetRam(1, {test::kAdd, 21});
  machine.SetRam(2, {test::kStore, 20});
  machine.SetRam(3, {5, 1});
  machine.SetRam(21, {0, 1});
  constexpr std::size_t kBound = 8u << 20;
  constexpr std::size_t kSlack = 256u << 10;  // malloc's own words beside each block
  const struct mallinfo2 before = mallinfo2();
  {
    History history(machine, kBound);
    std::size_t most_counted = 0;
    long long most_in_use = 0;
    long long most_taken = 0;
    for (int round = 0; round < 1200; ++round) {
      for (int step = 0; step < 40000; ++step) MacroStep(machine, history);
      Recorded(machine, history, EntryKind::kEdit,
               [round](MachineState& s) { WriteRamCell(s, 100 + round % 50, "0", "7"); });
      Recorded(machine, history, EntryKind::kLoad, [round](MachineState& s) {
        s.op_names[12] = "a name longer than a short string " + std::to_string(round);
      });
      if (round % 7 == 0) {
        ASSERT_TRUE(history.JumpTo(machine, history.EndPosition() - 70000));
        ExecuteManual(machine, ACC_INC, history);
      }
      const struct mallinfo2 now = mallinfo2();
      most_counted = std::max(most_counted, history.MemoryBytes());
      const auto in_use = static_cast<long long>(now.uordblks) - static_cast<long long>(before.uordblks);
      const auto taken = static_cast<long long>(now.arena + now.hblkhd) -
                         static_cast<long long>(before.arena + before.hblkhd);
      most_in_use = std::max(most_in_use, in_use);
      most_taken = std::max(most_taken, taken);
      ASSERT_LE(in_use, static_cast<long long>(history.MemoryBytes() + kSlack)) << "round " << round;
    }
    EXPECT_TRUE(history.DroppedAny());
    EXPECT_GT(history.FirstPosition(), 4 * (history.EndPosition() - history.FirstPosition()));
    EXPECT_LE(most_counted, kBound);
    EXPECT_LE(most_in_use, static_cast<long long>(kBound + kSlack));
    EXPECT_LE(most_taken, static_cast<long long>(kBound + kSlack));
  }
}
#endif

TEST(History, EntriesTellWhatEachChangeDid) {
  MachineState machine;
  test::PlaceSmallInstructionSet(machine);
  machine.acc_lo = 41;
  machine.SetRam(5, {test::kStore, 32});
  machine.pc = 5;
  History history(machine);
  ExecuteManual(machine, ACC_INC, history);  // 1
  Recorded(machine, history, EntryKind::kEdit,
           [](MachineState& s) { WriteRamCell(s, 7, "0", "42"); });  // 2
  MacroStep(machine, history);  // 3.. the STORE at 005: fetch, then its four cells
  const std::vector<EntryInfo> entries = history.Entries(1, 100);
  ASSERT_EQ(entries.size(), 2u + 5u + 4u);

  struct Case {
    std::size_t index;
    EntryKind kind;
    int code;
    bool begins;
    Lines changes;
  };
  const Case cases[] = {
      {0, EntryKind::kClicked, ACC_INC, false, {Changed(kChangedAccumulator, "00 041", "00 042")}},
      {1, EntryKind::kEdit, -1, false, {RamCell("007", "00 000", "00 042")}},
      {2, EntryKind::kMicroOp, PC_TAB, true,
       {Changed(kChangedAddressBus, "000", "005"), Changed(kChangedMicroProgramCounter, "000", "001"),
        Changed(kChangedInstructionMark, NoAddress(), "005")}},
      {6, EntryKind::kMicroOp, MPC_FIN, false, {Changed(kChangedMicroProgramCounter, "004", "030")}},
      {9, EntryKind::kMicroOp, RAM_FDB, false,
       {Changed(kChangedMicroProgramCounter, "032", "033"), RamCell("032", "00 000", "00 042"),
        Changed(kChangedDataMark, "000", "032")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("entry " + std::to_string(c.index + 1));
    const EntryInfo& e = entries[c.index];
    EXPECT_EQ(e.number, static_cast<std::int64_t>(c.index) + 1);
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.code, c.code);
    EXPECT_EQ(e.begins_instruction, c.begins);
    EXPECT_EQ(DescribeDiffMessages(e.diff), c.changes);
  }
  // Every entry of the step belongs to the instruction at 005.
  for (std::size_t i = 2; i < entries.size(); ++i) EXPECT_EQ(entries[i].instruction_address, 5);
  // The last one ended the macro step: the mark moved on to the next instruction.
  EXPECT_EQ(DescribeDiffMessages(entries.back().diff),
            (Lines{Changed(kChangedMicroProgramCounter, "033", "000"),
                   Changed(kChangedInstructionMark, "005", "006")}));
}

// A micro program cell is told by its operations, as the micro program's grid shows
// them; a code no operation has keeps its digits.
TEST(History, DescribesMicroProgramCellsByTheirOperations) {
  struct Case {
    int before, after;
    Message told;
  };
  const Case cases[] = {
      {0, MPC_FIN, MicroCodeCell("110", "---", "ins->mc")},
      {ACC_INC, RAM_FDB, MicroCodeCell("110", "acc++", "db->ram")},
      {STOPP, 0, MicroCodeCell("110", "stopp", "---")},
      {ACC_INC, 42, MicroCodeCell("110", "acc++", "42")},
  };
  for (const Case& c : cases) {
    MachineState before;
    before.mpm[110] = c.before;
    MachineState after = before;
    after.mpm[110] = c.after;
    EXPECT_EQ(DescribeDiffMessages(DiffStates(before, after)), Lines{c.told});
  }
}

TEST(History, MacroStepBackGoesToTheStartOfTheInstruction) {
  MachineState machine;
  test::PlaceSmallInstructionSet(machine);
  machine.SetRam(0, {test::kLoad, 20});
  machine.SetRam(1, {test::kAdd, 20});
  History history(machine);
  MacroStep(machine, history);  // 9 entries: fetch 5, LOAD 4
  MicroStep(machine, history);
  MicroStep(machine, history);  // two cells into the fetch of ADD
  EXPECT_EQ(history.PreviousInstructionStart(), 9);   // from inside: its start
  ASSERT_TRUE(history.JumpTo(machine, 9));
  EXPECT_EQ(history.PreviousInstructionStart(), 0);   // from a start: the one before
  ASSERT_TRUE(history.JumpTo(machine, 0));
  EXPECT_EQ(history.PreviousInstructionStart(), 0);   // nothing before the first
}

TEST(History, ANewActionAfterGoingBackDropsTheEntriesAfterIt) {
  MachineState machine;
  test::PlaceSmallInstructionSet(machine);
  History history(machine);
  for (int i = 0; i < 3; ++i) MacroStep(machine, history);
  // Going back and forth replaces nothing.
  ASSERT_TRUE(history.JumpTo(machine, 2));
  history.Redo(machine);
  history.Undo(machine);
  EXPECT_EQ(history.Rewrites(), 0u);
  ASSERT_TRUE(history.JumpTo(machine, 4));
  const MachineState at4 = machine;
  ExecuteManual(machine, ACC_INC, history);
  EXPECT_EQ(history.EndPosition(), 5);
  EXPECT_EQ(history.Rewrites(), 1u);
  EXPECT_FALSE(history.Redo(machine));
  ASSERT_TRUE(history.JumpTo(machine, 4));
  EXPECT_EQ(Differences(machine, at4), kNoDifferences);
  // A change that changes nothing is no entry, and replaces nothing.
  Recorded(machine, history, EntryKind::kEdit, [](MachineState& s) { SetMinzelMode(s, false); });
  EXPECT_EQ(history.EndPosition(), 5);
  EXPECT_EQ(history.Rewrites(), 1u);
  // Replaced by as many entries as there were: the count still tells.
  ExecuteManual(machine, ACC_DEC, history);
  EXPECT_EQ(history.EndPosition(), 5);
  EXPECT_EQ(history.Rewrites(), 2u);
  EXPECT_EQ(History(history).Rewrites(), 2u);
}

TEST(History, ACopyRecordsOnItsOwn) {
  MachineState machine;
  test::PlaceSmallInstructionSet(machine);
  History history(machine);
  MacroStep(machine, history);
  MachineState other_machine = machine;
  History copy = history;
  ExecuteManual(other_machine, ACC_INC, copy);
  ExecuteManual(machine, ACC_DEC, history);
  EXPECT_EQ(copy.Entries(copy.EndPosition(), 1).at(0).code, ACC_INC);
  EXPECT_EQ(history.Entries(history.EndPosition(), 1).at(0).code, ACC_DEC);
  History moved = std::move(copy);
  MacroStep(other_machine, moved);
  EXPECT_EQ(Differences(moved.StateAt(moved.EndPosition()), other_machine), kNoDifferences);
}

// A copy shares the closed chunks, and is read on another thread (as the timeline's
// save does) while the original goes back into a shared chunk, records anew there and
// runs on until the bound drops every chunk the copy shares: the copy reads as it was.
TEST(History, ACopyIsReadOnAnotherThreadWhileTheOriginalGoesOn) {
  MachineState machine;
  test::PlaceSmallInstructionSet(machine);
  test::PlaceMicroCode(machine, 5, {PC_FIN, MPC_RST});
  machine.SetRam(0, {test::kLoad, 20});
  machine.SetRam(1, {test::kAdd, 21});
  machine.SetRam(2, {test::kStore, 20});
  machine.SetRam(3, {5, 1});
  machine.SetRam(21, {0, 1});
  History history(machine, 12 * (kHistoryChunkBytes + sizeof(MachineState)));
  while (history.EndPosition() < 6 * kHistoryChunkEntries) MacroStep(machine, history);
  const History copy = history;
  const MachineState copy_end = copy.StateAt(copy.EndPosition());
  const std::int64_t copy_first = copy.FirstPosition();

  std::int64_t visited = 0;
  std::int64_t last_number = 0;
  MachineState last_state;
  std::thread reader([&] {
    for (int pass = 0; pass < 3; ++pass) {
      visited = 0;
      copy.VisitEntries(0, copy.EndPosition(), [&](const EntryInfo& info, const MachineState& after) {
        ++visited;
        last_number = info.number;
        last_state = after;
        return true;
      });
    }
  });
  ASSERT_TRUE(history.JumpTo(machine, history.FirstPosition() + 1000));
  ExecuteManual(machine, ACC_INC, history);
  const std::int64_t rewritten = history.EndPosition();
  EXPECT_EQ(history.Entries(rewritten, 1).at(0).kind, EntryKind::kClicked);
  while (history.FirstPosition() <= copy.EndPosition()) MacroStep(machine, history);
  reader.join();

  EXPECT_EQ(visited, copy.EndPosition() - copy_first);
  EXPECT_EQ(last_number, copy.EndPosition());
  EXPECT_EQ(Differences(last_state, copy_end), kNoDifferences);
  EXPECT_EQ(copy.FirstPosition(), copy_first);
  EXPECT_EQ(Differences(copy.StateAt(copy.EndPosition()), copy_end), kNoDifferences);
  EXPECT_EQ(copy.Entries(rewritten, 1).at(0).kind, EntryKind::kMicroOp);  // not the click
}

// Every cell of RAM 000..019 holds instruction 6, whose micro code never returns: each
// macro step runs the fetch and then "acc++" and a jump back to its own block until the
// step gives up after kMaxMicroOpsPerMacroStep micro-operations.
MachineState NeverReturningProgram() {
  MachineState machine;
  test::PlaceSmallInstructionSet(machine);
  test::PlaceMicroCode(machine, 6, {ACC_INC, MPC_FIN});
  for (int a = 0; a < 20; ++a) machine.SetRam(a, {6, 0});
  return machine;
}

// The states after chosen micro-operations of `steps` never-returning macro steps, taken
// from a run without history: inside a step from an observer, at a step's end after it.
std::map<std::int64_t, MachineState> StatesOfLongSteps(int steps,
                                                       const std::vector<std::int64_t>& wanted) {
  struct Keeper : MicroOpObserver {
    const std::vector<std::int64_t>* wanted = nullptr;
    std::map<std::int64_t, MachineState> states;
    std::int64_t ops = 0;
    void AfterMicroOp(const MachineState& s, int, int, int) override {
      ++ops;
      if (std::find(wanted->begin(), wanted->end(), ops) != wanted->end()) states[ops] = s;
    }
  } keeper;
  keeper.wanted = &wanted;
  MachineState machine = NeverReturningProgram();
  keeper.states[0] = machine;
  for (int step = 0; step < steps; ++step) {
    EXPECT_EQ(MacroStep(machine, keeper, nullptr).end, StepEnd::kNeverReturned);
    keeper.states[keeper.ops] = machine;  // after the counter went back to 000
  }
  return keeper.states;
}

TEST(History, JumpsIntoLongMacroStepsAndAcrossAChunkThatBeginsInsideOne) {
  constexpr int kSteps = 8;
  static_assert(kSteps * kMaxMicroOpsPerMacroStep > kHistoryChunkEntries &&
                    kHistoryChunkEntries % kMaxMicroOpsPerMacroStep != 0,
                "a chunk boundary falls inside a step");
  const std::int64_t boundary = kHistoryChunkEntries;
  const std::vector<std::int64_t> wanted = {1,     2,     5,     6,     7,     63,    64,
                                            65,    4999,  9999,  10001, 10006, 12345, 19999,
                                            boundary - 1,   boundary + 1,   boundary + 2,
                                            boundary + 100, 79999};
  const std::map<std::int64_t, MachineState> expected = StatesOfLongSteps(kSteps, wanted);

  // Recorded by the macro step alone, and with an observer beside it (one entry at a time).
  for (const bool observed : {false, true}) {
    SCOPED_TRACE(observed ? "observed" : "plain");
    MachineState machine = NeverReturningProgram();
    History history(machine);
    struct Nothing : MicroOpObserver {
      void AfterMicroOp(const MachineState&, int, int, int) override {}
    } nothing;
    for (int step = 0; step < kSteps; ++step) {
      const StepOutcome outcome =
          observed ? MacroStep(machine, nothing, &history) : MacroStep(machine, history);
      EXPECT_EQ(outcome.end, StepEnd::kNeverReturned);
    }
    ASSERT_EQ(history.EndPosition(), kSteps * kMaxMicroOpsPerMacroStep);
    for (const auto& [p, state] : expected) {
      SCOPED_TRACE("position " + std::to_string(p));
      ASSERT_TRUE(history.JumpTo(machine, p));
      EXPECT_EQ(Differences(machine, state), kNoDifferences);
      EXPECT_EQ(Differences(history.StateAt(p), state), kNoDifferences);
    }
    // Undo and redo over a step's end, where the counter went back to 000.
    ASSERT_TRUE(history.JumpTo(machine, 10001));
    ASSERT_TRUE(history.Undo(machine));
    EXPECT_EQ(Differences(machine, expected.at(10000)), kNoDifferences);
    ASSERT_TRUE(history.Undo(machine));
    EXPECT_EQ(Differences(machine, expected.at(9999)), kNoDifferences);
    ASSERT_TRUE(history.Redo(machine));
    ASSERT_TRUE(history.Redo(machine));
    EXPECT_EQ(Differences(machine, expected.at(10001)), kNoDifferences);
    // Macro Step Back from inside the step after the chunk boundary goes to its start.
    ASSERT_TRUE(history.JumpTo(machine, boundary + 2));
    EXPECT_EQ(history.PreviousInstructionStart(), 60000);
  }
}

TEST(History, ANeverReturningStepTakesAFewBytesAndTellsEveryMicroOperation) {
  MachineState machine = NeverReturningProgram();
  History history(machine);
  for (int step = 0; step < 5; ++step) MacroStep(machine, history);
  // 50000 micro-operations: the checkpoint, the open chunk and a few bytes of runs.
  EXPECT_LT(history.MemoryBytes(), sizeof(MachineState) + kHistoryChunkBytes + 4096);

  const std::vector<EntryInfo> entries = history.Entries(1, kMaxMicroOpsPerMacroStep);
  ASSERT_EQ(entries.size(), static_cast<std::size_t>(kMaxMicroOpsPerMacroStep));
  const int fetch[] = {PC_TAB, RAM_TDB, INS_FDB, PC_INC, MPC_FIN};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const EntryInfo& e = entries[i];
    const int code = i < 5 ? fetch[i] : (i % 2 == 1 ? ACC_INC : MPC_FIN);
    const int mpc = i < 5 ? static_cast<int>(i) : (i % 2 == 1 ? 60 : 61);
    if (e.number != static_cast<std::int64_t>(i) + 1 || e.kind != EntryKind::kMicroOp ||
        e.code != code || e.mpc_address != mpc || e.instruction_address != 0 ||
        e.begins_instruction != (i == 0)) {
      ADD_FAILURE() << "entry " << i + 1 << ": code " << e.code << " at mpc " << e.mpc_address;
      break;
    }
  }
  // The last one gave up: the counter went back to 000 after it.
  EXPECT_EQ(DescribeDiffMessages(entries.back().diff),
            (Lines{Changed(kChangedMicroProgramCounter, "060", "000"),
                   Changed(kChangedAccumulator, "04 997", "04 998")}));
  // The next step begins an instruction at 001.
  const std::vector<EntryInfo> next = history.Entries(10001, 1);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_TRUE(next[0].begins_instruction);
  EXPECT_EQ(next[0].instruction_address, 1);
}

TEST(History, ANewActionInsideALongStepKeepsItsFirstPart) {
  const std::int64_t boundary = kHistoryChunkEntries;
  const std::vector<std::int64_t> wanted = {12345, boundary - 6};
  const std::map<std::int64_t, MachineState> expected = StatesOfLongSteps(7, wanted);
  // Inside a step of the open chunk, and inside one of a closed chunk that opens again.
  for (const std::int64_t p : wanted) {
    SCOPED_TRACE("position " + std::to_string(p));
    MachineState machine = NeverReturningProgram();
    History history(machine);
    for (int step = 0; step < 7; ++step) MacroStep(machine, history);
    ASSERT_TRUE(history.JumpTo(machine, p));
    ExecuteManual(machine, ACC_DEC, history);
    const MachineState clicked = machine;
    EXPECT_EQ(history.EndPosition(), p + 1);
    EXPECT_EQ(history.Rewrites(), 1u);
    EXPECT_EQ(Differences(history.StateAt(p), expected.at(p)), kNoDifferences);
    EXPECT_EQ(Differences(history.StateAt(p + 1), clicked), kNoDifferences);
    EXPECT_EQ(history.Entries(p + 1, 1).at(0).kind, EntryKind::kClicked);
    // The step goes on from where it was, recorded after the click.
    MacroStep(machine, history);
    EXPECT_EQ(Differences(history.StateAt(history.EndPosition()), machine), kNoDifferences);
    ASSERT_TRUE(history.Undo(machine));
    ASSERT_TRUE(history.JumpTo(machine, p + 1));
    EXPECT_EQ(Differences(machine, clicked), kNoDifferences);
  }
}

// However a history was passed on (copied, assigned, moved) and wherever it stood (in
// its open chunk, or back inside a closed one that recording opens again), what was
// passed on and what stayed each record on their own: both replay exactly the states
// their machines went through.
TEST(History, CopiesAndMovesRecordIndependently) {
  enum class Passed { kCopied, kCopyAssigned, kMoved, kMoveAssigned };
  struct Case {
    const char* name;
    Passed how;
    bool back_in_a_closed_chunk;
  };
  const Case cases[] = {
      {"copied", Passed::kCopied, false},
      {"copy assigned", Passed::kCopyAssigned, false},
      {"moved", Passed::kMoved, false},
      {"move assigned", Passed::kMoveAssigned, false},
      {"copied back in a closed chunk", Passed::kCopied, true},
      {"copy assigned back in a closed chunk", Passed::kCopyAssigned, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MachineState machine = NeverReturningProgram();
    History original(machine);
    std::map<std::int64_t, MachineState> seen = {{0, machine}};
    for (int step = 0; step < 8; ++step) {
      MacroStep(machine, original);
      seen[original.Position()] = machine;
    }
    ASSERT_GT(original.EndPosition(), kHistoryChunkEntries);  // a chunk has closed
    if (c.back_in_a_closed_chunk) {
      ASSERT_TRUE(original.JumpTo(machine, 30000));
      ASSERT_EQ(Differences(machine, seen.at(30000)), kNoDifferences);
    }
    const std::int64_t at = original.Position();

    History other(NeverReturningProgram());
    switch (c.how) {
      case Passed::kCopied: other = History(original); break;
      case Passed::kCopyAssigned: other = original; break;
      case Passed::kMoved: {
        History moved(std::move(original));
        other = std::move(moved);
        original = History(other);
        break;
      }
      case Passed::kMoveAssigned: {
        History source = original;
        other = std::move(source);
        break;
      }
    }
    ASSERT_EQ(other.Position(), at);

    // Each goes its own way from the same state: a click, a step and an edit apiece.
    MachineState other_machine = machine;
    ExecuteManual(machine, ACC_INC, original);
    ExecuteManual(other_machine, ACC_DEC, other);
    MacroStep(machine, original);
    MacroStep(other_machine, other);
    Recorded(machine, original, EntryKind::kEdit,
             [](MachineState& s) { WriteRamCell(s, 40, "0", "1"); });
    Recorded(other_machine, other, EntryKind::kEdit,
             [](MachineState& s) { WriteRamCell(s, 41, "0", "2"); });

    for (History* h : {&original, &other}) {
      SCOPED_TRACE(h == &original ? "the original" : "the other");
      const MachineState& end = h == &original ? machine : other_machine;
      EXPECT_EQ(h->EndPosition(), at + 1 + kMaxMicroOpsPerMacroStep + 1);
      EXPECT_EQ(Differences(h->StateAt(h->EndPosition()), end), kNoDifferences);
      EXPECT_EQ(h->Entries(at + 1, 1).at(0).code, h == &original ? ACC_INC : ACC_DEC);
      for (const auto& [p, state] : seen) {
        if (p > at) break;
        MachineState jumped;
        ASSERT_TRUE(h->JumpTo(jumped, p));
        ASSERT_EQ(Differences(jumped, state), kNoDifferences) << "at " << p;
      }
    }
  }
}

// A step shown to an observer is stored as the same runs as one that nobody watched:
// the same bytes, the same chunks, the same entries.
TEST(History, AnObservedStepIsStoredAsOneThatNobodyWatched) {
  struct Case {
    const char* name;
    MachineState (*machine)();
    int steps;
  };
  const Case cases[] = {
      {"short steps", [] {
         MachineState m;
         test::PlaceSmallInstructionSet(m);
         test::PlaceMicroCode(m, 5, {PC_FIN, MPC_RST});
         m.SetRam(0, {test::kLoad, 20});
         m.SetRam(1, {test::kAdd, 21});
         m.SetRam(2, {test::kStore, 20});
         m.SetRam(3, {5, 1});
         m.SetRam(21, {0, 1});
         return m;
       }, 3000},
      {"steps that never return, across a chunk", NeverReturningProgram, 8},
  };
  struct Nothing : MicroOpObserver {
    void AfterMicroOp(const MachineState&, int, int, int) override {}
  } nothing;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MachineState plain_machine = c.machine();
    MachineState observed_machine = plain_machine;
    History plain(plain_machine);
    History observed(observed_machine);
    for (int step = 0; step < c.steps; ++step) {
      MacroStep(plain_machine, plain);
      MacroStep(observed_machine, nothing, &observed);
    }
    ASSERT_EQ(observed.EndPosition(), plain.EndPosition());
    EXPECT_EQ(observed.MemoryBytes(), plain.MemoryBytes());
    const std::int64_t end = plain.EndPosition();
    for (const std::int64_t first : {std::int64_t{1}, end / 2, end - 20}) {
      const std::vector<EntryInfo> a = plain.Entries(first, 20);
      const std::vector<EntryInfo> b = observed.Entries(first, 20);
      ASSERT_EQ(a.size(), b.size());
      for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(b[i].code, a[i].code) << "entry " << a[i].number;
        EXPECT_EQ(b[i].diff.fields, a[i].diff.fields) << "entry " << a[i].number;
      }
    }
  }
}

TEST(Breakpoints, ARunStopsBeforeAMarkedInstructionNeverBeforeItsFirstStep) {
  MachineState machine;
  test::PlaceSmallInstructionSet(machine);
  machine.SetRam(0, {test::kLoad, 20});
  machine.SetRam(1, {test::kAdd, 20});
  machine.SetRam(2, {test::kHalt, 0});
  Breakpoints marks;
  marks.Toggle(2);
  marks.Toggle(1000);  // not an address: ignored
  EXPECT_TRUE(marks.IsMarked(2));
  EXPECT_FALSE(marks.IsMarked(1000));
  RunHooks hooks;
  hooks.breakpoints = &marks;
  const RunRecord first = RunToHalt(machine, 100, hooks);
  EXPECT_TRUE(first.at_breakpoint);
  EXPECT_EQ(first.end, RunEnd::kStepLimit);
  EXPECT_EQ(first.steps, 2);
  EXPECT_EQ(machine.pc, 2);
  EXPECT_EQ(machine.MpcAddress(), 0);
  // Running on from the mark executes it.
  const RunRecord second = RunToHalt(machine, 100, hooks);
  EXPECT_EQ(second.end, RunEnd::kHalted);
  // Inside an instruction the next step only finishes it: no stop.
  machine.pc = 2;
  MicroStep(machine);
  EXPECT_FALSE(marks.StopsBefore(machine));
  marks.Toggle(2);
  EXPECT_TRUE(marks.Empty());
}

}  // namespace
}  // namespace tobrin
