/*
 * Turns a StateDiff into window messages in a fixed order. Each field is looked up with diff.Find,
 * and a field the diff lacks gives no line. Values stored as two fields (a high and a low part, or
 * an operation and a step) are joined back into one text before wording.
 */
#include "machine/diff_wording.h"

#include <string>
#include <string_view>

#include "machine/micro_ops.h"
#include "machine/number_text.h"

namespace tobrin {
namespace {

// A micro program cell as the grid shows it, by its mnemonic ("---" for an empty cell);
// a code no micro-operation has keeps its digits.
std::string MicroOpWord(int code) {
  // Blanks around the mnemonic are trimmed; if nothing is left, the code is printed with two
  // digits, e.g. 7 gives "07".
  std::string_view word = OpMnemonic(code);
  while (!word.empty() && word.front() == ' ') word.remove_prefix(1);
  while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
  return word.empty() ? ZeroPadded(code, 2) : std::string(word);
}

MessageArg Address(std::int32_t a) {
  // An address that holds kNoMark is worded as the no-address message instead of digits.
  if (a == kNoMark) return MakeMessage<MessageId::kNoAddress>();
  return ZeroPadded(a, 3);
}

}  // namespace

std::vector<Message> DescribeDiffMessages(const StateDiff& diff) {
  std::vector<Message> lines;
  // A word is stored as a high and a low field; both must be in the diff, or no line is written.
  const auto word = [&](MessageId id, std::int32_t hi_field, std::int32_t lo_field) {
    const FieldChange* hi = diff.Find(hi_field);
    const FieldChange* lo = diff.Find(lo_field);
    if (hi == nullptr || lo == nullptr) return;
    lines.push_back(Message{id, {WordText(hi->old_value, lo->old_value),
                                 WordText(hi->new_value, lo->new_value)}});
  };
  const auto address = [&](MessageId id, std::int32_t field) {
    if (const FieldChange* f = diff.Find(field)) {
      lines.push_back(Message{id, {Address(f->old_value), Address(f->new_value)}});
    }
  };
  address(MessageId::kChangedAddressBus, kFieldAb);
  word(MessageId::kChangedDataBus, kFieldDbHi, kFieldDbLo);
  word(MessageId::kChangedInstructionRegister, kFieldInsOp, kFieldInsAd);
  address(MessageId::kChangedProgramCounter, kFieldPc);
  // The micro counter is stored as an operation and a step, worded as one address op * kStepsPerOp
  // + mc; e.g. op 1, step 3 gives kStepsPerOp + 3.
  if (const FieldChange* op = diff.Find(kFieldMpcOp)) {
    const FieldChange* mc = diff.Find(kFieldMpcMc);
    lines.push_back(MakeMessage<MessageId::kChangedMicroProgramCounter>(
        ZeroPadded(op->old_value * kStepsPerOp + mc->old_value, 3),
        ZeroPadded(op->new_value * kStepsPerOp + mc->new_value, 3)));
  }
  word(MessageId::kChangedAccumulator, kFieldAccHi, kFieldAccLo);
  for (const FieldChange& f : diff.fields) {
    // RAM high parts occupy the field range from kFieldRamHiBase up to kFieldRamLoBase. The offset
    // is the address, and the low half sits at the same offset from kFieldRamLoBase.
    if (f.field >= kFieldRamHiBase && f.field < kFieldRamLoBase) {
      const FieldChange* lo = diff.Find(f.field - kFieldRamHiBase + kFieldRamLoBase);
      lines.push_back(MakeMessage<MessageId::kChangedRamCell>(
          ZeroPadded(f.field - kFieldRamHiBase, 3), WordText(f.old_value, lo->old_value),
          WordText(f.new_value, lo->new_value)));
    }
  }
  for (const FieldChange& f : diff.fields) {
    // Micro program cells are the fields from kFieldMpmBase up, and the offset is the cell's
    // address.
    if (f.field >= kFieldMpmBase) {
      lines.push_back(MakeMessage<MessageId::kChangedMicroCodeCell>(
          ZeroPadded(f.field - kFieldMpmBase, 3), MicroOpWord(f.old_value),
          MicroOpWord(f.new_value)));
    }
  }
  for (const NameChange& n : diff.names) {
    lines.push_back(MakeMessage<MessageId::kChangedInstructionName>(ZeroPadded(n.op, 2),
                                                                    n.old_name, n.new_name));
  }
  address(MessageId::kChangedInstructionMark, kFieldInstructionMark);
  address(MessageId::kChangedDataMark, kFieldDataMark);
  // The flag has only two values, so the new value alone picks the message.
  if (const FieldChange* f = diff.Find(kFieldRecording)) {
    lines.push_back(
        Message{f->new_value ? MessageId::kRecordingTurnedOn : MessageId::kRecordingTurnedOff, {}});
  }
  address(MessageId::kChangedRecordAddress, kFieldRecAddr);
  address(MessageId::kChangedLastMacro, kFieldLastMacro);
  if (const FieldChange* f = diff.Find(kFieldMinzelMode)) {
    lines.push_back(
        Message{f->new_value ? MessageId::kModeToMinzel : MessageId::kModeToTobrin, {}});
  }
  return lines;
}

}  // namespace tobrin
