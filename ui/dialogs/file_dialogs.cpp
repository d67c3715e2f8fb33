#include "ui/dialogs/file_dialogs.h"

#include <QAbstractFileIconProvider>
#include <QHash>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QFileInfo>
#include <QStyle>

namespace tobrin {
namespace {

// The toolkit's icon provider asks the MIME database about every listed file, and for
// a file whose name says nothing the database reads its first bytes. A file under
// /proc can block that read for ever (and a pipe or a device is no better), which
// froze the window when a pupil typed such a folder. Here the name decides alone.
class NameOnlyIconProvider : public QAbstractFileIconProvider {
 public:
  QIcon icon(IconType type) const override {
    QStyle* style = QApplication::style();
    switch (type) {
      case Folder:
        return style->standardIcon(QStyle::SP_DirIcon);
      case Drive:
        return style->standardIcon(QStyle::SP_DriveHDIcon);
      case Computer:
        return style->standardIcon(QStyle::SP_ComputerIcon);
      case Network:
        return style->standardIcon(QStyle::SP_DriveNetIcon);
      case Trashcan:
        return style->standardIcon(QStyle::SP_TrashIcon);
      case Desktop:
        return style->standardIcon(QStyle::SP_DesktopIcon);
      case File:
        break;
    }
    return style->standardIcon(QStyle::SP_FileIcon);
  }

  QIcon icon(const QFileInfo& info) const override {
    if (info.isRoot()) return icon(Drive);
    return icon(info.isDir() ? Folder : File);
  }

  QString type(const QFileInfo& info) const override {
    if (info.isRoot()) return QCoreApplication::translate("FileDialogs", "Drive");
    if (info.isDir()) return QCoreApplication::translate("FileDialogs", "Folder");
    const QString suffix = info.suffix();
    // Tobrin's own kinds by the names the desktop gives them (packaging/tobrin-mime.xml).
    static const std::pair<const char*, const char*> kKinds[] = {
        {"mpc", QT_TRANSLATE_NOOP("FileDialogs", "Tobrin micro code")},
        {"nam", QT_TRANSLATE_NOOP("FileDialogs", "Tobrin instruction names")},
        {"ram", QT_TRANSLATE_NOOP("FileDialogs", "Tobrin RAM file")},
        {"mit", QT_TRANSLATE_NOOP("FileDialogs", "Minzel instructions in Tobrin format")},
        {"mma", QT_TRANSLATE_NOOP("FileDialogs", "Minzel machine program")},
    };
    for (const auto& [kind_suffix, name] : kKinds) {
      if (suffix.toLower() == QLatin1String(kind_suffix))
        return QCoreApplication::translate("FileDialogs", name);
    }
    return suffix.isEmpty() ? QCoreApplication::translate("FileDialogs", "File")
                            : QCoreApplication::translate("FileDialogs", "%1 File").arg(suffix);
  }
};

NameOnlyIconProvider& IconProvider() {
  static NameOnlyIconProvider provider;
  return provider;
}

// The completion list of the name field is a window of its own; when Enter accepts
// the dialog it stayed on screen over the main window and ate the next click.
void HideCompletionLists(QFileDialog* dialog) {
  for (QCompleter* completer : dialog->findChildren<QCompleter*>()) {
    if (completer->popup()) completer->popup()->hide();
  }
}

}  // namespace

QFileDialog* MakeFileDialog(QWidget* parent, const char* name, QFileDialog::AcceptMode mode,
                            const QStringList& filters, const QString& default_suffix) {
  auto* dialog = new QFileDialog(parent);
  dialog->setObjectName(QString::fromLatin1(name));
  dialog->setOption(QFileDialog::DontUseNativeDialog);
  dialog->setOption(QFileDialog::DontUseCustomDirectoryIcons);
  dialog->setIconProvider(&IconProvider());
  dialog->setAcceptMode(mode);
  if (mode == QFileDialog::AcceptOpen) {
    dialog->setFileMode(QFileDialog::ExistingFile);
  } else {
    dialog->setFileMode(QFileDialog::AnyFile);
    // Saving replaces a chosen file without a question: no save command of the program asks.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
  }
  dialog->setNameFilters(filters);
  dialog->setDefaultSuffix(default_suffix);
  QObject::connect(dialog, &QDialog::finished, dialog, [dialog] { HideCompletionLists(dialog); });
  return dialog;
}

}  // namespace tobrin
