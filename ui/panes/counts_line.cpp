/*
 * Builds the counts line: its text from a machine state and the hidden label that shows it.
 * CountsText writes the instruction and micro-step counts with the locale of the current language,
 * and adds the average micro-steps per instruction once an instruction has been counted.
 * MakeCountsLine creates the plain-text label and calls RetranslateCountsLine, which sets the
 * label's screen-reader name and description and can be called again to refresh them.
 */
#include "ui/panes/counts_line.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLocale>

#include "translations/translator.h"
#include "ui/drawing/value_label.h"

namespace tobrin {

QString CountsText(const MachineState& state) {
  QLocale locale(QString::fromStdString(CurrentLanguage()));
  // Group separators are dropped, so 1234 reads "1234" rather than "1,234" in an English locale.
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  const QString instructions = locale.toString(static_cast<qlonglong>(state.instructions));
  const QString micro_steps = locale.toString(static_cast<qlonglong>(state.micro_steps));
  // With no instruction counted, the share would divide by zero, so the shorter text without it is
  // returned.
  if (state.instructions == 0) {
    return QCoreApplication::translate("Tfrm_gmain", "Instructions %1 · micro-operations %2")
        .arg(instructions, micro_steps);
  }
  // Example: 203 micro-steps over 25 instructions give 8.12, which the one-decimal format shows as
  // "8.1".
  const double share = static_cast<double>(state.micro_steps) / static_cast<double>(state.instructions);
  return QCoreApplication::translate("Tfrm_gmain",
                                     "Instructions %1 · micro-operations %2 · %3 per instruction")
      .arg(instructions, micro_steps, locale.toString(share, 'f', 1));
}

ValueLabel* MakeCountsLine(QWidget* parent) {
  auto* line = new ValueLabel(QString(), parent);
  line->setObjectName("lb_counts");
  line->setFont(QApplication::font());
  line->setFrameShape(QFrame::StyledPanel);
  line->setIndent(4);
  line->setTextFormat(Qt::PlainText);
  // The line starts hidden; its caller decides when it is shown.
  line->hide();
  RetranslateCountsLine(*line);
  return line;
}

void RetranslateCountsLine(ValueLabel& line) {
  line.setAccessibleName(QCoreApplication::translate("Tfrm_gmain", "Counts"));
  line.setAccessibleDescription(QCoreApplication::translate(
      "Tfrm_gmain", "Instructions and micro-operations since Reset"));
}

}  // namespace tobrin
