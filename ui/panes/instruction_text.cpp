/*
 * Turns instruction-set descriptions into translated display text. HintWords and MnemonicWords
 * word a single micro-operation step. FetchWords and CountWords describe the fetch phase and an
 * instruction's length. InstructionSummary joins these into multi-line text. InstructionSummaryFor
 * starts from a machine state: it builds the instruction-set description and looks up one code in
 * it.
 */
#include "ui/panes/instruction_text.h"

#include <QCoreApplication>
#include <string>

#include "machine/number_text.h"
#include "translations/translator.h"

namespace tobrin {

QString HintWords(const InstructionStep& step) {
  if (step.hint.empty()) return {};
  // The hint string itself is the translation key, looked up in the "Layout" context.
  return QCoreApplication::translate("Layout", std::string(step.hint).c_str());
}

QString MnemonicWords(const InstructionStep& step) {
  // A step without a mnemonic shows its raw code number, for example "57".
  return step.mnemonic.empty() ? QString::number(step.code)
                               : QString::fromUtf8(step.mnemonic.data(),
                                                   static_cast<qsizetype>(step.mnemonic.size()));
}

QString FetchWords(const InstructionSet& set) {
  const QString count = QString::number(set.fetch.size());
  switch (set.fetch_end) {
    case FetchEnd::kEntersInstruction:
      return QCoreApplication::translate("InstructionSetWindow",
                                         "%1 micro-operations, up to \"ins->mc\"")
          .arg(count);
    case FetchEnd::kReturnsFirst:
      return QCoreApplication::translate(
                 "InstructionSetWindow",
                 "%1 micro-operations, returning to 000 with \"mc:=0\" before any \"ins->mc\"")
          .arg(count);
    // kRunsPastEnd breaks to the return after the switch, which also serves any value the switch
    // does not list.
    case FetchEnd::kRunsPastEnd:
      break;
  }
  return QCoreApplication::translate("InstructionSetWindow",
                                     "%1 micro-operations, running past address 199")
      .arg(count);
}

QString CountWords(const InstructionSet& set, const InstructionInfo& instruction) {
  return QString::fromStdString(TranslatedText(CountSentence(set, instruction)));
}

QString InstructionSummary(const InstructionSet& set, const InstructionInfo& instruction) {
  // Example: code 5 named "ADD" begins "05 ADD: " followed by the count sentence.
  QString text = QStringLiteral("%1 %2: %3")
                     .arg(QString::fromStdString(ZeroPadded(instruction.code, 2)),
                          QString::fromStdString(instruction.name),
                          CountWords(set, instruction));
  for (const InstructionStep& step : instruction.steps) {
    // Each step line reads like "012  mnemonic  hint", with two spaces between parts; the hint
    // part is left off when it is empty.
    QString line = QString::fromStdString(ZeroPadded(step.address, 3)) + QStringLiteral("  ") +
                   MnemonicWords(step);
    if (const QString hint = HintWords(step); !hint.isEmpty()) line += QStringLiteral("  ") + hint;
    text += QLatin1Char('\n') + line;
  }
  return text;
}

QString InstructionSummaryFor(const MachineState& state, int code) {
  // Codes out of range or without a name are rejected before the whole instruction set is
  // described, which happens on every call that gets past this check.
  if (code < 0 || code >= kOpCount || state.op_names[code].empty()) return {};
  const InstructionSet set = DescribeInstructionSet(state);
  const InstructionInfo* instruction = FindInstruction(set, code);
  return instruction != nullptr ? InstructionSummary(set, *instruction) : QString();
}

}  // namespace tobrin
