#pragma once

#include <QString>
#include <QWidget>
#include <string_view>

#include "machine/history.h"

namespace tobrin {

class ValueLabel;

// A micro-operation in words, as its button is named: "Data Bus to ALU"; its mnemonic
// when it has no hint.
QString MicroOpWords(int code);

// What a command did, in words, for the narration line: "Data Bus to ALU: acc 00 000 →
// 00 042". A long list of changes is cut after a few ("and 997 more").
QString Narration(const QString& what, const StateDiff& diff);

// The line that shows those words under the drawn area ("lb_narration"): plain text in
// the desktop's font, hidden until the user asks for it.
ValueLabel* MakeNarrationLine(QWidget* parent);
// Its name and description for screen readers, in the language in use.
void RetranslateNarrationLine(ValueLabel& line);
// Shows or hides the line in the window it lies at the foot of: the window grows by the
// line or shrinks again, so that what lies above keeps its size.
void ShowNarrationLine(QWidget& window, ValueLabel& line, bool shown);

}  // namespace tobrin
