#pragma once

#include <QString>
#include <QWidget>

#include "machine/machine_state.h"

namespace tobrin {

class ValueLabel;

// The counts since Reset in words, with the numbers written as the language in use
// writes them: "Instructions 25 · micro-operations 203 · 8.1 per instruction"; without
// the share while no instruction is complete.
QString CountsText(const MachineState& state);

// The line that shows them under the drawn area ("lb_counts"), below the narration line:
// plain text in the desktop's font, hidden until the user asks for it.
ValueLabel* MakeCountsLine(QWidget* parent);
// Its name and description for screen readers, in the language in use.
void RetranslateCountsLine(ValueLabel& line);

}  // namespace tobrin
