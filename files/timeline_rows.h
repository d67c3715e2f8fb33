#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "machine/history.h"
#include "machine/message.h"

// The timeline's rows as the window and the web page show them, and the timeline as a
// CSV file: the words only, in UTF-8; how a row is drawn and marked is the front end's.

namespace tobrin {

// The context the timeline's words are translated in (the window's model of the rows,
// where they have always been translated).
inline constexpr char kTimelineContext[] = "TimelineModel";

// What an entry was, where it was no micro-operation of the sequencer.
inline constexpr MessageText kTimelineCode{TOBRIN_TEXT("TimelineModel", "code %1")};
inline constexpr MessageText kTimelineClicked{TOBRIN_TEXT("TimelineModel", "clicked %1")};
inline constexpr MessageText kTimelineStepFailed{TOBRIN_TEXT("TimelineModel", "step failed")};
inline constexpr MessageText kTimelineEdit{TOBRIN_TEXT("TimelineModel", "edit")};
inline constexpr MessageText kTimelineLoad{TOBRIN_TEXT("TimelineModel", "load")};
inline constexpr MessageText kTimelineReset{TOBRIN_TEXT("TimelineModel", "reset")};
inline constexpr MessageText kTimelineMode{TOBRIN_TEXT("TimelineModel", "mode")};
inline constexpr MessageText kTimelineRecorded{TOBRIN_TEXT("TimelineModel", "recorded %1")};
inline constexpr MessageText kTimelineRecording{TOBRIN_TEXT("TimelineModel", "recording")};
inline constexpr MessageText kTimelineChange{TOBRIN_TEXT("TimelineModel", "change")};

// What an entry did, as its operation column names it without the micro program's
// address: the mnemonic of a sequencer's micro-operation, "clicked acc++", "edit", ...
// Its texts are in kTimelineContext, nested ones too.
Message TimelineOperation(EntryKind kind, int code);

// One row of the timeline.
struct TimelineRow {
  std::int64_t number = 0;
  // The instruction a micro-operation of the sequencer belonged to, "012 LOAD"; empty
  // for anything else.
  std::string instruction;
  // Where the sequencer read a micro-operation, written before the operation ("003");
  // empty for anything else.
  std::string mpc;
  Message operation;
  // What it changed, one message each (context "Message"), joined for a row by
  // TimelineChangeText.
  std::vector<Message> changes;
};

// The rows of the entries first..first+count-1 the history still holds. The
// instructions' names are read from the RAM as it was before each entry.
std::vector<TimelineRow> TimelineRows(const History& history, std::int64_t first,
                                      std::int64_t count);

// The operation column: "003  ld_ins" for a micro-operation of the sequencer, else the
// operation alone; `operation` is the operation's text in the language shown.
std::string TimelineOperationText(const TimelineRow& row, const std::string& operation);
// The change column: the lines in the language shown, joined by "; " and made printable.
std::string TimelineChangeText(const std::vector<std::string>& lines);

// Writes every entry held as CSV in the worksheet trace's columns: the header, then one
// row per entry with the machine after it, as it is made. Operations other than
// micro-operations are named in English, as a file that programs read is written.
// progress(count) is asked every few thousand entries; the walk stops when it returns
// false, and so does this (true: every entry written).
bool WriteTimelineCsv(const History& history, std::ostream& out,
                      const std::function<bool(std::int64_t written)>& progress = {});
// The same file as text, for a download (no stream: see TraceCsvWriter).
std::string TimelineCsvText(const History& history);

}  // namespace tobrin
