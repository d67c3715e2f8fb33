// The file dialogs: nothing kept between runs (only Open Recent's list of files), files
// typed by name only, no completion list left behind.

#include <QAbstractFileIconProvider>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDirIterator>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <memory>

#include "files/program_files.h"
#include "ui/dialogs/file_dialogs.h"
#include "ui/settings/settings.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {

// The fresh home of this test run; made before the application reads any path.
QTemporaryDir* g_home = nullptr;

QStringList EntriesBelow(const QString& dir) {
  QStringList entries;
  QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) entries << it.next();
  return entries;
}

void WriteFile(const QString& path, const QByteArray& content) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(content);
}

// Chooses path in the next file dialog with its own accept button, as a user would.
void ChooseInNextDialog(const QString& path) {
  AnswerNextModal([path](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    if (!dialog) {
      modal->close();
      return;
    }
    dialog->selectFile(path);
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QFileInfo(path).fileName());
    auto* box = dialog->findChild<QDialogButtonBox*>();
    for (QAbstractButton* button : box->buttons()) {
      if (box->buttonRole(button) == QDialogButtonBox::AcceptRole) button->click();
    }
    if (dialog->isVisible()) dialog->reject();
  });
}

}  // namespace

class FileDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void openAndSaveLeaveHomeAsItWas() {
    QTemporaryDir work;
    const QString program = work.filePath("prog.ram");
    QStringList lines;
    for (int a = 0; a < 1000; ++a) lines << (a == 0 ? "1020" : "000");
    WriteFile(program, lines.join("\r\n").toLatin1() + "\r\n");
    const QStringList before = EntriesBelow(g_home->path());

    {
      auto window = MakeWindow();
      Child<QTimer>(*window, "tm_splash")->stop();
      Child<QWidget>(*window, "pn_splash")->hide();
      ChooseInNextDialog(program);
      Button(*window, "bb_LoadRAM")->click();
      QCOMPARE(window->machine().Ram(0), (CellValue{1, 20}));
      ChooseInNextDialog(work.filePath("copy.ram"));
      Button(*window, "pb_saveram")->click();
      QVERIFY(QFileInfo::exists(work.filePath("copy.ram")));
    }  // the dialogs save their state when they are destroyed

    // Only the view settings are new, and they hold the files opened and saved for File >
    // Open Recent: nothing of the dialogs.
    QStringList after = EntriesBelow(g_home->path());
    const QString settings = Settings::Path();
    after.removeIf([&settings](const QString& entry) {
      return entry == settings || settings.startsWith(entry + "/");
    });
    QCOMPARE(after, before);
    QCOMPARE(Settings().RecentFiles(), (QStringList{work.filePath("copy.ram"), program}));
  }

  void filesAreTypedByTheirNamesOnly() {
    QTemporaryDir dir;
    // Content that a look inside would call a PDF document.
    WriteFile(dir.filePath("looks_like_pdf"), "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n");
    std::unique_ptr<QFileDialog> dialog(MakeFileDialog(nullptr, "od_test", QFileDialog::AcceptOpen,
                                                       {"All (*)"}, ""));
    const QFileInfo info(dir.filePath("looks_like_pdf"));
    QCOMPARE(dialog->iconProvider()->type(info), QString("File"));

    auto* model = dialog->findChild<QFileSystemModel*>();
    QVERIFY(model);
    dialog->setDirectory(dir.path());
    const QModelIndex index = model->index(info.filePath());
    QTRY_COMPARE(model->data(index.siblingAtColumn(2)).toString(), QString("File"));

    // Tobrin's own kinds are named as the desktop names them, by the name alone: a
    // micro code set is never "Musepack audio" here, whatever it holds.
    WriteFile(dir.filePath("set.mpc"), "MPCK");
    QCOMPARE(dialog->iconProvider()->type(QFileInfo(dir.filePath("set.mpc"))),
             QString("Tobrin micro code"));
    QCOMPARE(dialog->iconProvider()->type(QFileInfo("COUNT.MIT")),
             QString("Minzel instructions in Tobrin format"));
    QCOMPARE(dialog->iconProvider()->type(QFileInfo("notes.txt")), QString("txt File"));
  }

  void completionListClosesWithItsDialog() {
    QTemporaryDir dir;
    WriteFile(dir.filePath("multiply.ram"), "000\r\n");
    WriteFile(dir.filePath("multiplex.ram"), "000\r\n");
    std::unique_ptr<QFileDialog> dialog(MakeFileDialog(nullptr, "sd_test", QFileDialog::AcceptSave,
                                                       {"RAM file (*.ram)"}, "ram"));
    dialog->setDirectory(dir.path());
    dialog->open();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    auto* name_field = dialog->findChild<QLineEdit*>("fileNameEdit");
    QVERIFY(name_field);
    QCompleter* completer = name_field->completer();
    QVERIFY(completer);
    // The directory is listed in the background; type once it is there.
    auto* model = dialog->findChild<QFileSystemModel*>();
    QTRY_VERIFY(model->index(dir.filePath("multiply.ram")).isValid());
    name_field->setFocus();
    QTest::keyClicks(name_field, "mult");
    QTRY_VERIFY(completer->popup()->isVisible());

    QTest::keyClicks(name_field, "iply.ram");
    QTest::keyClick(name_field, Qt::Key_Return);
    QTRY_VERIFY(!dialog->isVisible());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QVERIFY(!completer->popup()->isVisible());
  }
};

int main(int argc, char** argv) {
  // A run must not write the user's configuration: the whole test runs in a home of
  // its own, and checks that it stays as it was.
  QTemporaryDir home(QDir::tempPath() + "/tobrin-home-XXXXXX");
  QTemporaryDir cache;
  g_home = &home;
  setenv("HOME", home.path().toLocal8Bit().constData(), 1);
  unsetenv("XDG_CONFIG_HOME");
  unsetenv("XDG_DATA_HOME");
  // The font library keeps a cache of its own; it is not the program's.
  setenv("XDG_CACHE_HOME", cache.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  FileDialogsTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "file_dialogs_test.moc"
