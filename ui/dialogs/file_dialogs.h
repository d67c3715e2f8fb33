#pragma once

#include <QFileDialog>
#include <QStringList>

namespace tobrin {

// A file dialog of the program: the toolkit's own (the same on every desktop and
// drivable by the tests), typing files by their names only, keeping nothing between
// runs, and leaving no completion list behind when it closes.
QFileDialog* MakeFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode,
                            const QStringList& filters, const QString& default_suffix);

}  // namespace tobrin
