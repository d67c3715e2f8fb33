// The web page's module: WebSession as one JavaScript class, Core, whose calls take and
// give plain objects, strings, numbers and typed arrays (copies), so that nothing the
// page holds points into the module's memory. web/api/session_wrapper.js wraps it for the
// page; web/api/tobrin-core.d.ts says what each call takes and gives.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <limits>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>


#include "files/timeline_rows.h"
#include "machine/diff_wording.h"
#include "machine/grid_texts.h"
#include "machine/instruction_set.h"
#include "machine/micro_ops.h"
#include "machine/number_text.h"
#include "translations/translator.h"
#include "web/api/page_texts.h"
#include "web/api/web_session.h"

namespace tobrin::web {
namespace {

using emscripten::val;

// Where the module keeps the standard sets (embedded when it is linked) and where it
// puts the files the page hands over while it reads them.
constexpr const char* kDataDir = "/tobrin";
// Uploaded files are written under this directory while they are read, apart from the standard
// sets under kDataDir.
constexpr const char* kUploadDir = "/upload";

template <class T>
val TypedCopy(const T* data, std::size_t count) {
  // typed_memory_view looks straight into the module's memory; slice() copies it into an array the
  // page owns, which stays valid when that memory grows or is reused.
  return val(emscripten::typed_memory_view(count, data)).call<val>("slice");
}

std::string BytesOf(const val& bytes) {
  // A JavaScript typed array or array of byte values is expected; its length sizes the buffer.
  const auto size = bytes["length"].as<std::size_t>();
  // The string is sized first, so the view made over its buffer covers every byte to be copied.
  std::string out(size, '\0');
  // Nothing allocates between the view and the copy, so the view stays valid.
  val(emscripten::typed_memory_view(size, reinterpret_cast<unsigned char*>(out.data())))
      .call<void>("set", bytes);
  return out;
}

val BytesVal(const std::string& bytes) {
  // The bytes are copied out of the string, so the page's array stays valid after it goes.
  return TypedCopy(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

std::vector<NamedBytes> FilesOf(const val& files) {
  std::vector<NamedBytes> out;
  // Each element must carry a name string and a bytes array; an empty list gives no files.
  const auto count = files["length"].as<unsigned>();
  for (unsigned i = 0; i < count; ++i) {
    const val file = files[i];
    out.push_back({file["name"].as<std::string>(), BytesOf(file["bytes"])});
  }
  return out;
}

const char* KindName(Telling kind) {
  switch (kind) {
    case Telling::kNotice:
      return "notice";
    case Telling::kReminder:
      return "reminder";
    case Telling::kRefusal:
      // A refusal is reported to the page under the kind "message".
      return "message";
    case Telling::kCheckError:
      return "check_error";
    case Telling::kError:
      return "error_report";
  }
  // Reached only for a value outside the enumeration; the same fallback pattern is used in EndName
  // and EntryKindName.
  return "notice";
}

// A message as the page shows it: its text's source and context (the key of its
// translations), its arguments as text (a nested message in the language in use, and
// also whole in `nested`), and the whole sentence in the language in use.
val MessageVal(const Told& told) {
  // The id is the English source and the context is the lookup key the page uses for its
  // translations; text is the sentence already translated.
  val out = val::object();
  out.set("kind", std::string(KindName(told.kind)));
  out.set("id", std::string(told.message.text->English()));
  out.set("context", std::string(told.context));
  val args = val::array();
  val nested = val::array();
  for (const MessageArg& arg : told.message.args) {
    // Each argument is either plain text or a nested message.
    if (arg.Text() != nullptr) {
      args.call<void>("push", *arg.Text());
      // A null keeps nested aligned with args index by index, so nested[i] belongs to args[i].
      nested.call<void>("push", val::null());
    } else {
      // A nested message takes the outer message's kind and is looked up in context "Message".
      const Told inner{told.kind, "Message", *arg.Nested()};
      args.call<void>("push", ToldText(inner));
      // The nested message goes to args as its translated sentence and, in full, to nested; deeper
      // nesting recurses.
      nested.call<void>("push", MessageVal(inner));
    }
  }
  out.set("args", args);
  out.set("nested", nested);
  out.set("text", ToldText(told));
  return out;
}

val MessagesVal(const std::vector<Told>& told) {
  val out = val::array();
  // Messages are kept in the order they were told.
  for (const Told& one : told) out.call<void>("push", MessageVal(one));
  return out;
}

const char* EndName(StepEnd end) {
  switch (end) {
    case StepEnd::kCompleted:
      return "completed";
    case StepEnd::kRanPastEnd:
      return "ran-past-end";
    case StepEnd::kNeverReturned:
      return "never-returned";
  }
  // A value outside the enumeration falls back to "completed".
  return "completed";
}

const char* EntryKindName(EntryKind kind) {
  switch (kind) {
    case EntryKind::kMicroOp:
      return "micro-op";
    case EntryKind::kClicked:
      return "clicked";
    case EntryKind::kStepFailed:
      return "step-failed";
    case EntryKind::kEdit:
      return "edit";
    case EntryKind::kLoad:
      return "load";
    case EntryKind::kReset:
      return "reset";
    case EntryKind::kMode:
      return "mode";
    case EntryKind::kRecording:
      return "recording";
  }
  // A value outside the enumeration falls back to "edit".
  return "edit";
}

// Positions and byte counts are numbers of JavaScript: exact up to 2^53.
double Number(std::int64_t value) {
  // Values above 2^53 are rounded to the nearest double the page can hold.
  return static_cast<double>(value);
}

// The scalars of a MachineView in the order Core::StateWords writes them; flags are
// true or false.
struct StateScalar {
  // The name under which the page reads this scalar.
  const char* name;
  // True for scalars the page should read as booleans rather than numbers.
  bool flag;
};
// StateWords must write its scalars in exactly this order; its static_assert checks only their
// count, so a reordering on either side goes unnoticed at compile time.
constexpr StateScalar kStateScalars[] = {{"ab", false},
                                         {"dbHi", false},
                                         {"dbLo", false},
                                         {"insOp", false},
                                         {"insAd", false},
                                         {"pc", false},
                                         {"mpcOp", false},
                                         {"mpcMc", false},
                                         {"accHi", false},
                                         {"accLo", false},
                                         {"instructionMark", false},
                                         {"dataMark", false},
                                         {"recording", true},
                                         {"recAddr", false},
                                         {"lastMacro", false},
                                         {"minzelMode", true},
                                         {"running", true},
                                         {"proposedRecordAddress", false},
                                         {"instructions", false},
                                         {"microSteps", false}};

// A count as a word of the state block; a page runs far too slowly to count past it.
std::int32_t CountWord(std::int64_t count) {
  // Counts past the int32 range are held at its maximum: 3,000,000,000 micro steps read as
  // 2147483647.
  return static_cast<std::int32_t>(
      std::min<std::int64_t>(count, std::numeric_limits<std::int32_t>::max()));
}

// Micro-operations of the instruction set table: the hint is its text's source, which the
// page translates in context "Layout" as it does the buttons'.
val StepsVal(const std::vector<InstructionStep>& steps) {
  // One object per micro-operation, in the order of the steps given.
  val out = val::array();
  for (const InstructionStep& step : steps) {
    val one = val::object();
    one.set("address", step.address);
    one.set("code", step.code);
    one.set("mnemonic", std::string(step.mnemonic));
    one.set("hint", std::string(step.hint));
    out.call<void>("push", one);
  }
  return out;
}

class Core {
 public:
  // The session reads the standard sets from kDataDir and puts uploaded files under kUploadDir.
  Core() : web_(kDataDir, kUploadDir) {}

  // Every part is a copy: RAM and micro program memory as typed arrays, the operation names as a
  // fresh array.
  val State() const {
    const MachineState& s = web_.state();
    val v = val::object();
    v.set("ab", s.ab);
    v.set("dbHi", s.db_hi);
    v.set("dbLo", s.db_lo);
    v.set("insOp", s.ins_op);
    v.set("insAd", s.ins_ad);
    v.set("pc", s.pc);
    v.set("mpcOp", s.mpc_op);
    v.set("mpcMc", s.mpc_mc);
    v.set("accHi", s.acc_hi);
    v.set("accLo", s.acc_lo);
    v.set("ramHi", TypedCopy(s.ram_hi.data(), s.ram_hi.size()));
    v.set("ramLo", TypedCopy(s.ram_lo.data(), s.ram_lo.size()));
    v.set("mpm", TypedCopy(s.mpm.data(), s.mpm.size()));
    val names = val::array();
    for (const std::string& name : s.op_names) names.call<void>("push", name);
    v.set("opNames", names);
    v.set("instructionMark", s.instruction_mark);
    v.set("dataMark", s.data_mark);
    v.set("recording", s.recording);
    v.set("recAddr", s.rec_addr);
    v.set("lastMacro", s.last_macro);
    v.set("minzelMode", s.minzel_mode);
    // Running comes from the session, not from the machine state.
    v.set("running", web_.session().Running());
    v.set("proposedRecordAddress", ProposedRecordAddress(s));
    v.set("instructions", Number(s.instructions));
    v.set("microSteps", Number(s.micro_steps));
    return v;
  }

  // The same state for the wrapper's state(), which is called on every tick: the
  // numbers as one block of the module's memory (the scalars named by StateScalars, in
  // that order, then RAM's high and low parts and the micro program memory), valid until
  // the next call into the module, and the names only when they changed since the last
  // call (else null).
  val StateWords() {
    const MachineState& s = web_.state();
    // Flags become 0 or 1 here, and the two counts are clamped by CountWord to fit a word.
    const std::int32_t scalars[] = {s.ab,
                                    s.db_hi,
                                    s.db_lo,
                                    s.ins_op,
                                    s.ins_ad,
                                    s.pc,
                                    s.mpc_op,
                                    s.mpc_mc,
                                    s.acc_hi,
                                    s.acc_lo,
                                    s.instruction_mark,
                                    s.data_mark,
                                    s.recording,
                                    s.rec_addr,
                                    s.last_macro,
                                    s.minzel_mode,
                                    web_.session().Running(),
                                    ProposedRecordAddress(s),
                                    CountWord(s.instructions),
                                    CountWord(s.micro_steps)};
    static_assert(std::size(scalars) == std::size(kStateScalars));
    // words_ has room for exactly the scalars, RAM's two parts of kRamSize words each and kMpmSize
    // micro program words, written one after another.
    std::int32_t* out = words_.data();
    out = std::copy(std::begin(scalars), std::end(scalars), out);
    out = std::copy(s.ram_hi.begin(), s.ram_hi.end(), out);
    out = std::copy(s.ram_lo.begin(), s.ram_lo.end(), out);
    std::copy(s.mpm.begin(), s.mpm.end(), out);
    // No slice is made, unlike TypedCopy: the page reads the Core's own buffer with no allocation
    // per tick, and the next call overwrites it.
    return val(emscripten::typed_memory_view(words_.size(), words_.data()));
  }

  val NamesIfChanged() {
    const MachineState& s = web_.state();
    // names_sent_ makes the first call send the names whatever they are; afterwards only a change
    // sends them again.
    if (names_sent_ && sent_names_ == s.op_names) return val::null();
    // The names just sent are kept for the next comparison.
    sent_names_ = s.op_names;
    names_sent_ = true;
    val names = val::array();
    for (const std::string& name : s.op_names) names.call<void>("push", name);
    return names;
  }

  // The instruction set of the micro code the machine holds (machine/instruction_set.h),
  // with the names of the runner's JSON in the page's spelling and each count's sentence
  // as a message.
  val InstructionSetView() const {
    // The description is built again from the current state on each call.
    const InstructionSet set = DescribeInstructionSet(web_.state());
    val fetch = val::object();
    fetch.set("end", std::string(EndName(set.fetch_end)));
    fetch.set("microOperations", StepsVal(set.fetch));
    val instructions = val::array();
    for (const InstructionInfo& info : set.instructions) {
      val one = val::object();
      one.set("code", info.code);
      one.set("name", info.name);
      one.set("end", std::string(EndName(info.end)));
      one.set("microOperationsWithFetch", info.micro_ops_with_fetch);
      one.set("microOperations", StepsVal(info.steps));
      // The count sentence goes out as a notice, like any other message.
      one.set("count", MessageVal(Told{Telling::kNotice, "Message", CountSentence(set, info)}));
      instructions.call<void>("push", one);
    }
    val out = val::object();
    out.set("fetch", fetch);
    out.set("instructions", instructions);
    return out;
  }

  // The rows of the grids as the window writes them: five texts a RAM row (a dot after
  // the address of a breakpoint's row when marked, as the program view shows it), two a
  // micro program row.
  val RamRows(int first, int count, bool marked) const {
    val rows = val::array();
    // The range is clamped to 0..kRamSize-1, and the end is summed in long long so first + count
    // cannot overflow an int. Example: first -3 and count 5 give rows 0 and 1; a count of zero or
    // less gives none.
    for (int a = std::max(first, 0); a < kRamSize && a < static_cast<long long>(first) + count;
         ++a) {
      val row = val::array();
      for (int column = 0; column < 5; ++column) {
        row.call<void>(
            "push",
            RamCellText(web_.state(), marked ? &web_.session().breakpoints() : nullptr, a, column));
      }
      rows.call<void>("push", row);
    }
    return rows;
  }

  // Clamped like RamRows, over kMpmSize rows of two texts each.
  val MpmRows(int first, int count) const {
    val rows = val::array();
    for (int a = std::max(first, 0); a < kMpmSize && a < static_cast<long long>(first) + count;
         ++a) {
      val row = val::array();
      for (int column = 0; column < 2; ++column)
        row.call<void>("push", MpmCellText(web_.state(), a, column));
      rows.call<void>("push", row);
    }
    return rows;
  }

  // The shape that blinks before the next micro step.
  std::string ShapeForNextMicroStep(bool control_unit_hidden) const {
    // The state is only read here; nothing steps.
    return std::string(ShapeForMicroStep(web_.state(), control_unit_hidden));
  }

  // ---- files ----
  val Open(const val& files) { return LoadVal(web_.Open(FilesOf(files))); }
  // Like the other file commands, a load reports its messages followed by any dropped-entries
  // notice.
  val ChooseMode(bool minzel_mode) { return LoadVal(web_.ChooseMode(minzel_mode)); }
  val SaveProgram() { return SaveVal(web_.SaveProgram()); }
  val SaveMinzelProgram() { return SaveVal(web_.SaveMinzelProgram()); }
  val SaveMicroCode(const std::string& name) { return SaveVal(web_.SaveMicroCode(name)); }
  val OpenStandardMicroCode() { return LoadVal(web_.OpenStandardMicroCode()); }
  bool MicroCodeIsStandard() const { return web_.MicroCodeIsStandard(); }

  // ---- the kept session ----
  val Snapshot() const { return BytesVal(web_.Snapshot()); }
  // Only messages come back; the restored state is read through State or StateWords.
  val Restore(const val& bytes) { return MessagesVal(web_.Restore(BytesOf(bytes))); }
  val WorkFiles() {
    const SaveReport report = web_.WorkFiles();
    val out = val::object();
    out.set("messages", MessagesVal(report.told));
    // The three files arrive in the order program, micro code, names; when there are not exactly
    // three, only the messages are returned.
    if (report.files.size() == 3) {
      out.set("program", BytesVal(report.files[0].bytes));
      out.set("mpc", BytesVal(report.files[1].bytes));
      out.set("nam", BytesVal(report.files[2].bytes));
    }
    return out;
  }

  // ---- time ----
  val MicroStep() { return StepVal(web_.MicroStep()); }
  // Each step reports how it ended, whether it stopped at a breakpoint or a halt, and whether the
  // machine still runs.
  val MacroStep() { return StepVal(web_.MacroStep()); }
  val Click(int code) { return StepVal(web_.Click(code)); }
  val Tick() { return StepVal(web_.Tick()); }
  void Run() { web_.Run(); }
  void Pause() { web_.Pause(); }
  // Done runs the command and returns only the dropped-entries notice, since Reset tells nothing
  // of its own.
  val Reset() {
    return Done([&] { web_.Reset(); });
  }
  // Each returns whether the session could carry out the move.
  bool Undo() { return web_.session().Undo(); }
  bool MacroUndo() { return web_.session().MacroUndo(); }
  bool Redo() { return web_.session().Redo(); }
  bool JumpTo(double position) {
    // NaN and infinities are refused; other values are truncated toward zero, so 12.9 jumps to 12.
    if (!std::isfinite(position)) return false;
    return web_.session().JumpTo(static_cast<std::int64_t>(position));
  }

  // ---- edits ----
  val SetAddressBus(const std::string& typed) {
    // The typed text is handed to the session as it is; parsing and any complaint happen there.
    return Done([&] { web_.SetAddressBus(typed); });
  }
  val SetDataBus(const std::string& typed) {
    return Done([&] { web_.SetDataBus(typed); });
  }
  val ClearProgram() {
    return Done([&] { web_.ClearProgram(); });
  }
  val MarkInstruction(int address) {
    return Done([&] { web_.MarkInstruction(address); });
  }
  val EditCell(int address, const val& typed) {
    std::optional<std::pair<std::string, std::string>> texts;
    // null or undefined gives an empty optional; anything else must have string fields hi and lo.
    if (!typed.isNull() && !typed.isUndefined()) {
      texts.emplace(typed["hi"].as<std::string>(), typed["lo"].as<std::string>());
    }
    return Done([&] { web_.EditCell(address, texts); });
  }
  // The session's messages come first, then the dropped-entries notice.
  val InsertCell(int address) { return WithDropped(web_.InsertCell(address)); }
  val DeleteCell(int address) { return WithDropped(web_.DeleteCell(address)); }
  val ToggleRecording(int address, const std::string& name) {
    const std::optional<std::string> stored = web_.ToggleRecording(address, name);
    val out = val::object();
    // The name comes back as null when the session stored none.
    out.set("name", stored ? val(*stored) : val::null());
    // The command has no messages of its own, so only a dropped-entries notice can appear.
    out.set("messages", WithDropped({}));
    return out;
  }

  // ---- breakpoints ----
  void ToggleBreakpoint(int address) { web_.session().ToggleBreakpoint(address); }
  // Neither breakpoint call reports anything; the page reads them back through Breakpoints.
  void SetBreakpoint(int address, bool on) { web_.session().SetBreakpoint(address, on); }
  val Breakpoints() const {
    val out = val::array();
    // Every address is checked, so the list comes out in ascending order.
    for (int a = 0; a < kRamSize; ++a) {
      if (web_.session().breakpoints().IsMarked(a)) out.call<void>("push", a);
    }
    return out;
  }

  // ---- history ----
  val HistoryView() const {
    // Positions and byte sizes go through Number, so the page receives them as doubles.
    const History& h = web_.session().history();
    val v = val::object();
    v.set("first", Number(h.FirstPosition()));
    v.set("end", Number(h.EndPosition()));
    v.set("position", Number(h.Position()));
    v.set("previousInstructionStart", Number(h.PreviousInstructionStart()));
    // The sizes are cast to int64 first so that Number accepts them.
    v.set("memoryBytes", Number(static_cast<std::int64_t>(h.MemoryBytes())));
    v.set("boundBytes", Number(static_cast<std::int64_t>(h.BoundBytes())));
    v.set("rewrites", Number(static_cast<std::int64_t>(h.Rewrites())));
    return v;
  }

  val Entries(double first, double count) const {
    val out = val::array();
    // A non-finite first or count, or a count of zero or less, gives an empty list; finite
    // fractional values are truncated.
    if (!std::isfinite(first) || !std::isfinite(count) || count <= 0) return out;
    for (const EntryInfo& e : web_.session().history().Entries(static_cast<std::int64_t>(first),
                                                               static_cast<std::int64_t>(count))) {
      val v = val::object();
      v.set("number", Number(e.number));
      v.set("kind", std::string(EntryKindName(e.kind)));
      v.set("code", e.code);
      // The mnemonic is looked up from the entry's code here, so the page need not call mnemonic()
      // for each entry.
      v.set("mnemonic", std::string(OpMnemonic(e.code)));
      v.set("instructionAddress", e.instruction_address);
      v.set("beginsInstruction", e.begins_instruction);
      v.set("mpcAddress", e.mpc_address);
      std::vector<Told> changes;
      // Each change in the entry's diff becomes a notice in context "Message".
      for (Message& change : DescribeDiffMessages(e.diff)) {
        changes.push_back({Telling::kNotice, "Message", std::move(change)});
      }
      v.set("changes", MessagesVal(changes));
      out.call<void>("push", v);
    }
    return out;
  }

  // The timeline's rows as the window writes them, in the language in use.
  val TimelineRowsVal(double first, double count) const {
    val out = val::array();
    // Bad ranges are handled as in Entries.
    if (!std::isfinite(first) || !std::isfinite(count) || count <= 0) return out;
    for (const TimelineRow& row : TimelineRows(web_.session().history(), static_cast<std::int64_t>(first),
                                               static_cast<std::int64_t>(count))) {
      val v = val::object();
      v.set("number", Number(row.number));
      v.set("instruction", row.instruction);
      // Operation texts are translated in kTimelineContext, the same lookup the desktop timeline
      // uses, so both write the same rows.
      const std::string operation = FilledText(row.operation, [](const MessageText& text) {
        return Tr(kTimelineContext, text.English());
      });
      v.set("operation", TimelineOperationText(row, operation));
      std::vector<std::string> lines;
      for (const Message& change : row.changes) lines.push_back(TranslatedText(change));
      v.set("change", TimelineChangeText(lines));
      out.call<void>("push", v);
    }
    return out;
  }

  // Every entry held as the window's CSV file of the timeline.
  val TimelineCsv() const {
    // The whole file is built in memory and handed over as bytes, with neither progress nor
    // cancelling.
    return BytesVal(TimelineCsvText(web_.session().history()));
  }

  // ---- grading ----
  val Grade(const std::string& text, const std::string& name, const val& files,
            const std::string& which) {
    const GradeReport report = web_.Grade(text, name, FilesOf(files),
                                          which == "all" ? WhichCases::kAll : WhichCases::kVisible);
    val out = val::object();
    out.set("messages", MessagesVal(report.told));
    // Without a result only the messages are useful, and graded is false.
    if (!report.result) {
      out.set("graded", false);
      return out;
    }
    const SubmissionResult& result = *report.result;
    out.set("graded", true);
    out.set("title", report.title);
    out.set("task", report.task);
    out.set("maxPoints", report.max_points);
    out.set("points", result.points);
    out.set("passed", result.passed());
    out.set("error",
            result.error ? MessageVal({Telling::kNotice, "Message", *result.error}) : val::null());
    out.set("modeDiffers", report.differs.mode);
    out.set("microCodeExercise", report.micro_code_exercise);
    out.set("exerciseMinzelMode", report.exercise_minzel_mode);
    // The number of cases flagged hidden in the report.
    out.set("hiddenCases", static_cast<int>(std::count(report.case_hidden.begin(),
                                                         report.case_hidden.end(), true)));
    out.set("microCodeDiffers", report.differs.micro_code);
    val cases = val::array();
    for (const CaseResult& c : result.cases) {
      val v = val::object();
      // The case's other details are looked up in the report by case_index; at() throws when an
      // index is out of range.
      v.set("index", static_cast<unsigned>(c.case_index));
      v.set("name", report.case_names.at(c.case_index));
      v.set("hidden", static_cast<bool>(report.case_hidden.at(c.case_index)));
      v.set("outcome", std::string(CaseOutcomeName(c.outcome)));
      v.set("mark", std::string(WordsFor(c.outcome).mark));
      v.set("steps", c.steps);
      v.set("microSteps", Number(c.micro_steps));
      v.set("instructions", Number(c.instructions));
      v.set("points", c.points);
      v.set("error", c.error ? MessageVal({Telling::kNotice, "Message", *c.error}) : val::null());
      // Checks are the comparisons the run made, each with the value expected and the value found.
      val checks = val::array();
      for (const CheckedValue& check : c.checks) {
        val k = val::object();
        k.set("where", std::string(WhereName(check.where)));
        k.set("address", check.address);
        k.set("expected", Number(check.expected));
        k.set("got", Number(check.got));
        k.set("met", check.met());
        checks.call<void>("push", k);
      }
      v.set("checks", checks);
      v.set("maxPoints", report.case_points.at(c.case_index));
      // The expected values come from the report, not from the run, so they are listed even for a
      // case that produced no checks.
      val expected = val::array();
      for (const CheckedValue& check : report.case_expected.at(c.case_index)) {
        val k = val::object();
        k.set("where", std::string(WhereName(check.where)));
        k.set("address", check.address);
        k.set("expected", Number(check.expected));
        expected.call<void>("push", k);
      }
      v.set("expected", expected);
      cases.call<void>("push", v);
    }
    out.set("cases", cases);
    return out;
  }

 private:
  // Every command ends as the window's do: the notice of a history that dropped its
  // oldest entries is told once, after the command's own messages.
  val WithDropped(std::vector<Told> told) {
    // The notice is taken from the session, so it is reported once, after the command's own
    // messages.
    for (Told& dropped : web_.TakeDroppedNotice()) told.push_back(std::move(dropped));
    return MessagesVal(told);
  }

  template <class Command>
  val Done(Command&& command) {
    // For commands that tell nothing themselves: only a dropped-entries notice can come back.
    command();
    return WithDropped({});
  }

  val LoadVal(LoadReport report) {
    val out = val::object();
    out.set("loaded", report.loaded);
    out.set("modeChanged", report.mode_changed);
    // The report's own messages come first, then any dropped-entries notice.
    out.set("messages", WithDropped(std::move(report.told)));
    return out;
  }

  // Saves return only their own messages; no dropped-entries notice is taken here.
  val SaveVal(const SaveReport& report) {
    val out = val::object();
    val files = val::array();
    for (const NamedBytes& file : report.files) {
      val f = val::object();
      f.set("name", file.name);
      f.set("bytes", BytesVal(file.bytes));
      files.call<void>("push", f);
    }
    out.set("files", files);
    out.set("messages", MessagesVal(report.told));
    return out;
  }

  val StepVal(StepReport report) {
    val out = val::object();
    out.set("stepped", report.stepped);
    out.set("atBreakpoint", report.at_breakpoint);
    out.set("halted", report.halted);
    out.set("end", std::string(EndName(report.end)));
    out.set("recordingEnded", report.recording_ended);
    // Running is read after the step, so a step that halted or met a breakpoint reports the
    // machine as it ended.
    out.set("running", web_.session().Running());
    out.set("messages", WithDropped(std::move(report.told)));
    return out;
  }

  WebSession web_;
  // Sized to hold exactly what StateWords writes: the scalars, RAM's two parts and the micro
  // program memory.
  std::array<std::int32_t, std::size(kStateScalars) + 2 * kRamSize + kMpmSize> words_{};
  // The operation names last sent by NamesIfChanged.
  std::array<std::string, kOpCount> sent_names_{};
  // False until NamesIfChanged first sends, so the first call always returns the names.
  bool names_sent_ = false;
};

val StateScalars() {
  // One [name, flag] pair per scalar, in block order, so the page can decode the StateWords block
  // without a copy of this table.
  val out = val::array();
  for (const StateScalar& scalar : kStateScalars) {
    val one = val::array();
    one.call<void>("push", std::string(scalar.name));
    one.call<void>("push", scalar.flag);
    out.call<void>("push", one);
  }
  return out;
}

// ---- what the grids and the data path show ----

std::string ZeroPaddedText(int value, int digits) {
  // These free functions give the page the desktop's own text formats for the grids and the data
  // path.
  return ZeroPadded(value, digits);
}
std::string WordLabelText(int hi, int lo) {
  return WordText(hi, lo);
}
std::string WordEntry(int hi, int lo) {
  return WordEntryText(hi, lo);
}
std::string Mnemonic(int code) {
  return std::string(OpMnemonic(code));
}
std::string MicroOpButton(int code) {
  // IsMicroOp guards the index into kMicroOps; any other code gives an empty string.
  return IsMicroOp(code) ? std::string(kMicroOps[code].button) : "";
}
std::string MicroOpHintSource(int code) {
  return IsMicroOp(code) ? std::string(kMicroOps[code].hint) : "";
}
std::string Shape(int code, bool control_unit_hidden) {
  return std::string(ShapeFor(code, control_unit_hidden));
}

void SetLanguage(const std::string& code) {
  // Texts made afterwards, such as message sentences and timeline rows, come out in this language.
  UseLanguage(code);
}
std::string Language() {
  return CurrentLanguage();
}
std::string Translate(const std::string& context, const std::string& source) {
  // The c_str() pointers live only for this call, which is all Tr is given them for.
  return Tr(context.c_str(), source.c_str());
}

}  // namespace
}  // namespace tobrin::web

EMSCRIPTEN_BINDINGS(tobrin_core) {
  using namespace emscripten;
  using tobrin::web::Core;
  // The JavaScript names are the camel-case forms of the methods; instructionSet, history and
  // timelineRows differ from their C++ names.
  class_<Core>("Core")
      .constructor<>()
      .function("state", &Core::State)
      .function("stateWords", &Core::StateWords)
      .function("namesIfChanged", &Core::NamesIfChanged)
      .function("ramRows", &Core::RamRows)
      .function("mpmRows", &Core::MpmRows)
      .function("instructionSet", &Core::InstructionSetView)
      .function("open", &Core::Open)
      .function("chooseMode", &Core::ChooseMode)
      .function("saveProgram", &Core::SaveProgram)
      .function("saveMinzelProgram", &Core::SaveMinzelProgram)
      .function("saveMicroCode", &Core::SaveMicroCode)
      .function("openStandardMicroCode", &Core::OpenStandardMicroCode)
      .function("microCodeIsStandard", &Core::MicroCodeIsStandard)
      .function("snapshot", &Core::Snapshot)
      .function("restore", &Core::Restore)
      .function("workFiles", &Core::WorkFiles)
      .function("microStep", &Core::MicroStep)
      .function("macroStep", &Core::MacroStep)
      .function("click", &Core::Click)
      .function("tick", &Core::Tick)
      .function("run", &Core::Run)
      .function("pause", &Core::Pause)
      .function("reset", &Core::Reset)
      .function("undo", &Core::Undo)
      .function("macroUndo", &Core::MacroUndo)
      .function("redo", &Core::Redo)
      .function("jumpTo", &Core::JumpTo)
      .function("setAddressBus", &Core::SetAddressBus)
      .function("setDataBus", &Core::SetDataBus)
      .function("clearProgram", &Core::ClearProgram)
      .function("markInstruction", &Core::MarkInstruction)
      .function("editCell", &Core::EditCell)
      .function("insertCell", &Core::InsertCell)
      .function("deleteCell", &Core::DeleteCell)
      .function("toggleRecording", &Core::ToggleRecording)
      .function("toggleBreakpoint", &Core::ToggleBreakpoint)
      .function("setBreakpoint", &Core::SetBreakpoint)
      .function("breakpoints", &Core::Breakpoints)
      .function("history", &Core::HistoryView)
      .function("entries", &Core::Entries)
      .function("timelineRows", &Core::TimelineRowsVal)
      .function("timelineCsv", &Core::TimelineCsv)
      .function("grade", &Core::Grade)
      .function("shapeForMicroStep", &Core::ShapeForNextMicroStep);
  function("stateScalars", &tobrin::web::StateScalars);
  function("zeroPadded", &tobrin::web::ZeroPaddedText);
  function("wordText", &tobrin::web::WordLabelText);
  function("wordEntryText", &tobrin::web::WordEntry);
  function("mnemonic", &tobrin::web::Mnemonic);
  function("microOpButton", &tobrin::web::MicroOpButton);
  function("microOpHint", &tobrin::web::MicroOpHintSource);
  function("shapeFor", &tobrin::web::Shape);
  // runInterval is bound straight from the shared code, with no wrapper of this file.
  function("runInterval", &tobrin::RunInterval);
  function("setLanguage", &tobrin::web::SetLanguage);
  function("language", &tobrin::web::Language);
  function("translate", &tobrin::web::Translate);
}
