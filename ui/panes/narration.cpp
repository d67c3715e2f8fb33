/*
 * Puts commands into words for the narration label. MicroOpWords names a micro-operation by its
 * hint or mnemonic. Narration puts the command's name before the translated changes of a state
 * diff and keeps only the first four changes. The other functions build the hidden label, set its
 * screen-reader text and show or hide it. The window is resized by the label's height, so the rest
 * of the window keeps its size.
 */
#include "ui/panes/narration.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStringList>
#include <string>
#include <vector>

#include "machine/diff_wording.h"
#include "machine/micro_ops.h"
#include "translations/translator.h"
#include "ui/drawing/layout_table.h"
#include "ui/drawing/value_label.h"

namespace tobrin {
namespace {

// Enough to hear what a step did; a load names a few cells and counts the rest.
constexpr int kChangesTold = 4;

}  // namespace

QString MicroOpWords(int code) {
  // A code outside the table is named by number, for example "micro-operation 57".
  if (!IsMicroOp(code)) return QCoreApplication::translate("Narration", "micro-operation %1").arg(code);
  const MicroOpInfo& op = kMicroOps[code];
  // The hint is preferred over the mnemonic whenever the operation has one.
  return Spoken(op.hint.empty() ? ToQString(op.mnemonic) : MicroOpHint(code));
}

QString Narration(const QString& what, const StateDiff& diff) {
  std::vector<std::string> changes;
  for (const Message& change : DescribeDiffMessages(diff)) changes.push_back(TranslatedText(change));
  // An empty diff still produces a line, so the user learns that the command ran.
  if (changes.empty()) return QCoreApplication::translate("Narration", "%1: nothing changed").arg(what);
  QStringList told;
  for (std::size_t i = 0; i < changes.size() && i < kChangesTold; ++i)
    told << QString::fromStdString(changes[i]);
  // Example: seven changes give the first four, then "and 3 more".
  if (changes.size() > kChangesTold)
    told << QCoreApplication::translate("Narration", "and %1 more").arg(changes.size() - kChangesTold);
  return QCoreApplication::translate("Narration", "%1: %2").arg(what, told.join(QStringLiteral("; ")));
}

ValueLabel* MakeNarrationLine(QWidget* parent) {
  auto* line = new ValueLabel(QString(), parent);
  line->setObjectName("lb_narration");
  line->setFont(QApplication::font());
  line->setFrameShape(QFrame::StyledPanel);
  line->setIndent(4);
  line->setTextFormat(Qt::PlainText);
  line->hide();
  RetranslateNarrationLine(*line);
  return line;
}

void RetranslateNarrationLine(ValueLabel& line) {
  line.setAccessibleName(QCoreApplication::translate("Tfrm_gmain", "Narration"));
  line.setAccessibleDescription(
      QCoreApplication::translate("Tfrm_gmain", "What the last command did, in words"));
}

void ShowNarrationLine(QWidget& window, ValueLabel& line, bool shown) {
  // Nothing happens when the line is already in the requested state, so the window cannot grow or
  // shrink twice.
  if (shown == !line.isHidden()) return;
  // Both growing and shrinking use the same sizeHint height, so hiding the line undoes the growth
  // from showing it.
  const int height_change = line.sizeHint().height();
  line.setVisible(shown);
  window.resize(window.width(), window.height() + (shown ? height_change : -height_change));
}

}  // namespace tobrin
