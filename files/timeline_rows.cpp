/*
 * Turns the history's entries into timeline rows for display and into CSV text. TimelineRows asks
 * the history for a range of entries, rebuilds the machine state before the first one, and then
 * describes each entry's diff before applying it, so every row's instruction name comes from the
 * RAM as it stood just before that entry. The CSV path walks every held entry together with the
 * state after it, sends micro-operations and clicks to AfterMicroOp and everything else to
 * AfterChange under its English operation name, and checks progress every kCsvProgressEvery
 * entries. TimelineOperation gives the operation words to both paths.
 */
#include "files/timeline_rows.h"

#include <ostream>

#include "files/printable_text.h"
#include "machine/diff_wording.h"
#include "machine/micro_ops.h"
#include "machine/number_text.h"
#include "machine/trace_csv.h"

namespace tobrin {
namespace {

// Entries written between two looks at the progress.
constexpr std::int64_t kCsvProgressEvery = 4096;

// Only these kinds run inside an instruction, so only their rows fill the instruction column.
bool BySequencer(EntryKind kind) {
  return kind == EntryKind::kMicroOp || kind == EntryKind::kStepFailed;
}

// Used as a nested argument of "clicked %1" or "recorded %1"; a code that is no micro-operation
// becomes the translated "code N".
MessageArg Mnemonic(int code) {
  if (IsMicroOp(code)) return MessageArg(std::string(OpMnemonic(code)));
  return MessageArg(MakeMessage<kTimelineCode>(std::to_string(code)));
}

// Falls back to the number padded to two digits when the op is out of range or has no name, e.g.
// op 7 with an empty name gives "07".
std::string InstructionName(const MachineState& state, int op) {
  if (op >= 0 && op < kOpCount && !state.op_names[static_cast<std::size_t>(op)].empty()) {
    return PrintableText(state.op_names[static_cast<std::size_t>(op)]);
  }
  return ZeroPadded(op, 2);
}

}  // namespace

Message TimelineOperation(EntryKind kind, int code) {
  switch (kind) {
    case EntryKind::kMicroOp:
      // A mnemonic is passed as outside text, so it is not translated.
      if (IsMicroOp(code)) return OutsideText(std::string(OpMnemonic(code)));
      return MakeMessage<kTimelineCode>(std::to_string(code));
    case EntryKind::kClicked:
      return Message{&kTimelineClicked, {Mnemonic(code)}};
    case EntryKind::kStepFailed:
      return MakeMessage<kTimelineStepFailed>();
    case EntryKind::kEdit:
      return MakeMessage<kTimelineEdit>();
    case EntryKind::kLoad:
      return MakeMessage<kTimelineLoad>();
    case EntryKind::kReset:
      return MakeMessage<kTimelineReset>();
    case EntryKind::kMode:
      return MakeMessage<kTimelineMode>();
    case EntryKind::kRecording:
      // A negative code marks a recording that names no micro-operation.
      return code >= 0 ? Message{&kTimelineRecorded, {Mnemonic(code)}}
                       : MakeMessage<kTimelineRecording>();
  }
  // Reached only for a kind value that none of the cases lists.
  return MakeMessage<kTimelineChange>();
}

std::vector<TimelineRow> TimelineRows(const History& history, std::int64_t first,
                                      std::int64_t count) {
  std::vector<TimelineRow> rows;
  const std::vector<EntryInfo> infos = history.Entries(first, count);
  // An empty range returns before StateAt is asked for any state.
  if (infos.empty()) return rows;
  // The instruction names come from the RAM: the state before the first row, carried
  // along.
  MachineState state = history.StateAt(infos.front().number - 1);
  // Kept across rows, so every micro-operation of one instruction shows the op read when it began;
  // op < 0 forces a read when the first row falls mid-instruction.
  int op = -1;
  rows.reserve(infos.size());
  for (const EntryInfo& info : infos) {
    TimelineRow row;
    row.number = info.number;
    if (BySequencer(info.kind)) {
      if (info.begins_instruction || op < 0) {
        // Read from the state before this entry, since the diff is applied only at the end of the
        // loop.
        op = state.ram_hi[static_cast<std::size_t>(info.instruction_address)];
      }
      row.instruction = ZeroPadded(info.instruction_address, 3) + " " + InstructionName(state, op);
    }
    if (info.kind == EntryKind::kMicroOp) row.mpc = ZeroPadded(info.mpc_address, 3);
    row.operation = TimelineOperation(info.kind, info.code);
    // The diff is described before ApplyNew moves the state on to the state before the next entry.
    row.changes = DescribeDiffMessages(info.diff);
    ApplyNew(state, info.diff);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string TimelineOperationText(const TimelineRow& row, const std::string& operation) {
  return row.mpc.empty() ? operation : row.mpc + "  " + operation;
}

std::string TimelineChangeText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    // The separator goes only between lines; no lines give an empty text.
    if (!text.empty()) text += "; ";
    text += line;
  }
  return PrintableText(text);
}

namespace {

// Every entry held as CSV rows through `writer`; `keep_going(count)` is asked every few
// thousand entries and ends the walk when false.
bool VisitTimelineCsv(const History& history, TraceCsvWriter& writer,
                      const std::function<bool(std::int64_t written)>& keep_going) {
  // The first held entry is the one after FirstPosition.
  const std::int64_t first = history.FirstPosition() + 1;
  std::int64_t count = 0;
  return history.VisitEntries(first, history.EndPosition(), [&](const EntryInfo& info,
                                                                 const MachineState& after) {
    switch (info.kind) {
      case EntryKind::kMicroOp:
        writer.AfterMicroOp(after, info.code, info.instruction_address, info.mpc_address);
        break;
      case EntryKind::kClicked:
        // A click has no micro program address, so -1 is passed.
        writer.AfterMicroOp(after, info.code, info.instruction_address, -1);
        break;
      default:
        writer.AfterChange(after, EnglishText(TimelineOperation(info.kind, info.code)),
                           info.instruction_address,
                           info.kind == EntryKind::kStepFailed ? info.mpc_address : -1);
    }
    // keep_going is asked only at multiples of 4096 (4096, 8192, ...), so a history of fewer
    // entries never asks.
    if (++count % kCsvProgressEvery != 0) return true;
    return keep_going(count);
  });
}

}  // namespace

bool WriteTimelineCsv(const History& history, std::ostream& out,
                      const std::function<bool(std::int64_t written)>& progress) {
  TraceCsvWriter writer(out, history.FirstPosition() + 1);
  // A write that failed (a full disk) ends the walk; the file's owner tells why.
  return VisitTimelineCsv(history, writer, [&](std::int64_t count) {
    // The stream is checked only at these points, so writing goes on after a failed write until
    // the next check.
    return (!progress || progress(count)) && out.good();
  });
}

std::string TimelineCsvText(const History& history) {
  std::string text;
  TraceCsvWriter writer([&text](std::string_view line) { text += line; },
                        history.FirstPosition() + 1);
  // The result is not needed: this predicate never stops the walk.
  VisitTimelineCsv(history, writer, [](std::int64_t) { return true; });
  return text;
}

}  // namespace tobrin
