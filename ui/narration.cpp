/*
 * Turns micro-operation codes and differences between two machine states into short readable
 * sentences; arrows in the operation texts become the word "to".
 */
#include "ui/narration.h"

#include <QStringList>
#include <string>
#include <vector>

#include "machine/micro_ops.h"
#include "ui/layout_table.h"

namespace tobrin {
namespace {

// Enough to hear what a step did; a load names a few cells and counts the rest.
constexpr int kChangesTold = 4;

QString ArrowsInWords(std::string_view text) {
  // Also collapses runs of whitespace, so "ACC->RAM" reads "ACC to RAM".
  return ToQString(text).replace(QLatin1String("->"), QLatin1String(" to ")).simplified();
}

}  // namespace

QString MicroOpWords(int code) {
  // A code outside the table still gets words, such as "micro-operation 42", rather than an error.
  if (!IsMicroOp(code)) return QStringLiteral("micro-operation %1").arg(code);
  const MicroOpInfo& op = kMicroOps[code];
  // The hint is preferred; the mnemonic is used only when the hint is empty.
  return ArrowsInWords(op.hint.empty() ? op.mnemonic : op.hint);
}

QString Narration(const QString& what, const StateDiff& diff) {
  const std::vector<std::string> changes = DescribeDiff(diff);
  if (changes.empty()) return what + QStringLiteral(": nothing changed");
  QStringList told;
  for (std::size_t i = 0; i < changes.size() && i < kChangesTold; ++i)
    told << QString::fromStdString(changes[i]);
  // With seven changes, four are named and "and 3 more" is appended.
  if (changes.size() > kChangesTold)
    told << QStringLiteral("and %1 more").arg(changes.size() - kChangesTold);
  return what + QStringLiteral(": ") + told.join(QStringLiteral("; "));
}

}  // namespace tobrin
