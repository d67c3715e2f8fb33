// File > Open Recent: the files last opened or saved, newest first, opened the way the
// command line opens them; a file that is gone is reported as Open reports it and
// leaves the list; Clear Recent empties it; the list outlives the window.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>

#include "files/program_files.h"
#include "machine/loaded_content.h"
#include "ui/settings/settings.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {

const QString kData = TOBRIN_SOURCE_DIR "/data/";

QMenu* RecentMenu(Tfrm_gmain& window) { return Child<QMenu>(window, "menu_recent"); }

// The paths the menu offers, top to bottom.
QStringList Listed(Tfrm_gmain& window) {
  QStringList paths;
  for (QAction* action : RecentMenu(window)->actions())
    if (action->objectName().startsWith("act_recent_")) paths << action->data().toString();
  return paths;
}

QAction* Entry(Tfrm_gmain& window, const QString& path) {
  for (QAction* action : RecentMenu(window)->actions())
    if (action->data().toString() == path) return action;
  return nullptr;
}

}  // namespace

class RecentFilesTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir dir_;
  QString Copy(const QString& from, const QString& name) {
    const QString to = dir_.filePath(name);
    QFile::remove(to);
    return QFile::copy(kData + from, to) ? to : QString();
  }

 private slots:
  // The list is kept in the toolkit's test folder, never the user's, and starts empty.
  void init() {
    StartWithUsualSettings();
    QVERIFY(dir_.isValid());
  }
  void cleanupTestCase() { LeaveNoSettings(); }

  void listsOpenedAndSavedFilesNewestFirst() {
    const QString program = Copy("examples/add.ram", "add.ram");
    const QString micro_code = Copy("standard.mpc", "set.mpc");
    QVERIFY(!program.isEmpty() && !micro_code.isEmpty() && Copy("standard.nam", "set.nam") != "");
    auto window = QuietWindow();
    QVERIFY(Listed(*window).isEmpty());
    QVERIFY(!Child<QAction>(*window, "act_clear_recent")->isEnabled());
    // Below Open RAM in the File menu.
    const QList<QAction*> file_menu = Child<QMenu>(*window, "menu_file")->actions();
    QCOMPARE(file_menu.indexOf(RecentMenu(*window)->menuAction()),
             file_menu.indexOf(Child<QAction>(*window, "act_open_ram")) + 1);

    // One through the Open dialog, one as the command line opens it.
    ChooseFile(program, window.get());
    QTest::mouseClick(Button(*window, "bb_LoadRAM"), Qt::LeftButton);
    QVERIFY(RamOf(window->machine()) == ReadRAMFile(program.toStdString()));
    window->OpenFile(micro_code.toStdString());
    QCOMPARE(Listed(*window), (QStringList{micro_code, program}));
    QCOMPARE(Entry(*window, micro_code)->text(), QString("&1 set.mpc"));
    QCOMPARE(Entry(*window, program)->toolTip(), program);

    // Saving puts the saved file on top; opening one again moves it up, not twice.
    const QString saved = dir_.filePath("saved.ram");
    QFile::remove(saved);
    ChooseFile(saved, window.get());
    QTest::mouseClick(Button(*window, "pb_saveram"), Qt::LeftButton);
    QVERIFY(QFile::exists(saved));
    QCOMPARE(Listed(*window), (QStringList{saved, micro_code, program}));

    // Choosing an entry opens it: the machine changes to the file's program.
    QTest::mouseClick(Button(*window, "pb_New"), Qt::LeftButton);
    QVERIFY(!(RamOf(window->machine()) == ReadRAMFile(program.toStdString())));
    Entry(*window, program)->trigger();
    QVERIFY(RamOf(window->machine()) == ReadRAMFile(program.toStdString()));
    QCOMPARE(Listed(*window), (QStringList{program, saved, micro_code}));

    // The list outlives the window.
    window.reset();
    window = QuietWindow();
    QCOMPARE(Listed(*window), (QStringList{program, saved, micro_code}));
  }

  void aFileThatIsGoneIsReportedAndDropped() {
    const QString program = Copy("examples/add.ram", "gone.ram");
    const QString kept = Copy("examples/multiply.ram", "kept.ram");
    auto window = QuietWindow();
    window->OpenFile(program.toStdString());
    window->OpenFile(kept.toStdString());
    QCOMPARE(Listed(*window), (QStringList{kept, program}));
    QVERIFY(QFile::remove(program));

    // The message Open gives for the same missing file.
    auto open_says = CloseNextMessageBox();
    window->OpenFile(program.toStdString());
    QTRY_VERIFY(!open_says->isEmpty());
    const MachineState before = window->machine();

    auto recent_says = CloseNextMessageBox();
    Entry(*window, program)->trigger();
    QTRY_VERIFY(!recent_says->isEmpty());
    QCOMPARE(*recent_says, *open_says);
    QVERIFY2(recent_says->contains("gone.ram"), qPrintable(*recent_says));
    QVERIFY(window->machine() == before);
    QCOMPARE(Listed(*window), QStringList{kept});
    window.reset();
    QCOMPARE(Settings().RecentFiles(), QStringList{kept});
  }

  void clearEmptiesTheListForGood() {
    auto window = QuietWindow();
    window->OpenFile((kData + "examples/add.ram").toStdString());
    QCOMPARE(Listed(*window).size(), 1);
    auto* clear = Child<QAction>(*window, "act_clear_recent");
    QVERIFY(clear->isEnabled());
    clear->trigger();
    QVERIFY(Listed(*window).isEmpty());
    QVERIFY(!Child<QAction>(*window, "act_clear_recent")->isEnabled());
    window.reset();
    window = QuietWindow();
    QVERIFY(Listed(*window).isEmpty());
  }

  // The menu follows the settings, whoever changed them: an entry appears and goes
  // without a command of the window's.
  void theMenuFollowsTheSettings() {
    auto window = QuietWindow();
    const QString program = dir_.filePath("followed.ram");
    window->settings().PushRecentFile(program);
    QCOMPARE(Listed(*window), QStringList{program});
    QCOMPARE(Entry(*window, program)->text(), QString("&1 followed.ram"));
    QVERIFY(Child<QAction>(*window, "act_clear_recent")->isEnabled());
    window->settings().ClearRecentFiles();
    QVERIFY(Listed(*window).isEmpty());
    QVERIFY(!Child<QAction>(*window, "act_clear_recent")->isEnabled());
  }

  // At most eight: the oldest goes.
  void keepsTheLastEight() {
    auto window = QuietWindow();
    QStringList opened;
    for (int i = 0; i < Settings::kMostRecentFiles + 2; ++i) {
      opened.prepend(Copy("examples/add.ram", QString("p%1.ram").arg(i)));
      window->OpenFile(opened.first().toStdString());
    }
    QCOMPARE(Listed(*window), opened.mid(0, Settings::kMostRecentFiles));
  }
};

QTEST_MAIN(RecentFilesTest)
#include "recent_files_test.moc"
