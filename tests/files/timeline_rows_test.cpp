#include "files/timeline_rows.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "machine/history.h"
#include "machine/machine_state.h"
#include "machine/micro_ops.h"
#include "machine/sequencer.h"
#include "machine/trace_csv.h"

namespace tobrin {
namespace {

// The operation column's words for every kind of entry, as English (the words a CSV
// file gets, and the source the window and the page translate).
TEST(TimelineOperation, NamesEachKindOfEntry) {
  const struct {
    EntryKind kind;
    int code;
    const char* words;
  } cases[] = {
      {EntryKind::kMicroOp, ACC_INC, "acc++"},
      {EntryKind::kMicroOp, 77, "code 77"},
      {EntryKind::kClicked, ACC_INC, "clicked acc++"},
      {EntryKind::kClicked, -3, "clicked code -3"},
      {EntryKind::kStepFailed, -1, "step failed"},
      {EntryKind::kEdit, -1, "edit"},
      {EntryKind::kLoad, -1, "load"},
      {EntryKind::kReset, -1, "reset"},
      {EntryKind::kMode, -1, "mode"},
      {EntryKind::kRecording, ACC_INC, "recorded acc++"},
      {EntryKind::kRecording, -1, "recording"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EnglishText(TimelineOperation(c.kind, c.code)), c.words) << c.words;
  }
  // The words are the timeline's own texts, translated in its context, not a copy.
  EXPECT_EQ(TimelineOperation(EntryKind::kEdit, -1).text, &kTimelineEdit);
  EXPECT_EQ(TimelineOperation(EntryKind::kClicked, 99).args.at(0).Nested()->text, &kTimelineCode);
}

// A machine whose micro program increments the accumulator twice and returns: each
// micro step is a row of the sequencer, named by the instruction the RAM holds.
MachineState CountingMachine() {
  MachineState state;
  state.mpm[0] = ACC_INC;
  state.mpm[1] = ACC_INC;
  state.op_names[3] = "ADD";
  state.ram_hi[0] = 3;
  state.ram_lo[0] = 20;
  return state;
}

TEST(TimelineRows, WordsOfSequencerClickAndChange) {
  MachineState state = CountingMachine();
  History history(state);
  MicroStep(state, history);
  MicroStep(state, history);
  ExecuteManual(state, ACC_INC, history);
  MachineState edited = state;
  edited.ram_lo[32] = 42;
  history.RecordChange(state, edited, EntryKind::kEdit);

  const std::vector<TimelineRow> rows = TimelineRows(history, 1, 10);
  ASSERT_EQ(rows.size(), 4u);
  const struct {
    std::int64_t number;
    const char* instruction;
    const char* operation;
    const char* change;
  } expected[] = {
      {1, "000 ADD", "000  acc++", "mpc 000 → 001; acc 00 000 → 00 001"},
      {2, "000 ADD", "001  acc++", "mpc 001 → 002; acc 00 001 → 00 002"},
      {3, "", "clicked acc++", "acc 00 002 → 00 003"},
      {4, "", "edit", "RAM 032: 00 000 → 00 042"},
  };
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const TimelineRow& row = rows[i];
    EXPECT_EQ(row.number, expected[i].number);
    EXPECT_EQ(row.instruction, expected[i].instruction) << i;
    EXPECT_EQ(TimelineOperationText(row, EnglishText(row.operation)), expected[i].operation) << i;
    std::vector<std::string> lines;
    for (const Message& change : row.changes) lines.push_back(EnglishText(change));
    EXPECT_EQ(TimelineChangeText(lines), expected[i].change) << i;
  }
  // A window into the middle starts from the state before it: the name is still read.
  const std::vector<TimelineRow> later = TimelineRows(history, 2, 1);
  ASSERT_EQ(later.size(), 1u);
  EXPECT_EQ(later[0].instruction, "000 ADD");
  EXPECT_TRUE(TimelineRows(history, 5, 3).empty());
}

TEST(TimelineRows, ChangeTextIsMadePrintable) {
  EXPECT_EQ(TimelineChangeText({"name 03: \"A\tB\" → \"\""}), "name 03: \"A\\tB\" → \"\"");
  EXPECT_EQ(TimelineChangeText({}), "");
}

TEST(WriteTimelineCsv, OneRowPerEntryAndStopsWhenAsked) {
  MachineState state = CountingMachine();
  History history(state);
  MicroStep(state, history);
  MachineState edited = state;
  edited.ram_lo[5] = 7;
  history.RecordChange(state, edited, EntryKind::kEdit);

  std::ostringstream out;
  EXPECT_TRUE(WriteTimelineCsv(history, out));
  const std::string csv = out.str();
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < csv.size();) {
    const std::size_t end = csv.find("\r\n", start);
    ASSERT_NE(end, std::string::npos) << "every line ends in CR LF";
    lines.push_back(csv.substr(start, end - start));
    start = end + 2;
  }
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], TraceCsvHeader());
  EXPECT_NE(lines[1].find("acc++"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find(",edit,"), std::string::npos) << lines[2];
  // The download's text is the file, byte for byte.
  EXPECT_EQ(TimelineCsvText(history), csv);

  // Asked often enough, a stop ends the walk early.
  for (int i = 0; i < 5000; ++i) ExecuteManual(state, ACC_INC, history);
  std::ostringstream stopped;
  std::int64_t asked_at = 0;
  EXPECT_FALSE(WriteTimelineCsv(history, stopped, [&](std::int64_t written) {
    asked_at = written;
    return false;
  }));
  EXPECT_EQ(asked_at, 4096);
  const std::string written = stopped.str();
  std::size_t line_ends = 0;
  for (std::size_t at = written.find("\r\n"); at != std::string::npos; at = written.find("\r\n", at + 2)) {
    ++line_ends;
  }
  EXPECT_EQ(line_ends, 1u + 4096u) << "the header and the rows up to the stop";
  // Past the first few thousand entries the text goes on to the end, as the file does.
  std::ostringstream whole;
  EXPECT_TRUE(WriteTimelineCsv(history, whole));
  EXPECT_EQ(TimelineCsvText(history), whole.str());
}

}  // namespace
}  // namespace tobrin
