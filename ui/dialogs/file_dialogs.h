#pragma once

#include <QFileDialog>
#include <QStringList>

namespace tobrin {

// A file dialog of the program: the toolkit's own (the same on every desktop and
// drivable by the tests), typing files by their names only, keeping nothing between
// runs, and leaving no completion list behind when it closes.
QFileDialog* MakeFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode,
                            const QStringList& filters, const QString& default_suffix);

// The toolkit's file dialogs remember their last folder, history and side bar in the
// user's configuration and read them back at the next start. This program keeps no
// settings: their store is sent to a place that cannot exist, so nothing is read or
// written. Called before the first dialog is made; safe to call again.
void KeepToolkitSettingsAway();

}  // namespace tobrin
