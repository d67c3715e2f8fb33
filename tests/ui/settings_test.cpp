// The settings object: what it writes it reads back under the keys earlier versions
// wrote, a damaged file gives way to the usual settings, each change is said once, and
// the recent files keep their order and limit. Only a regular file of a sane size is read
// or written: a pipe, a device, a folder or a huge file at its place is told once when
// the window starts, which then starts at once with the usual settings and leaves it as
// it is.

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "ui/settings/settings.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {

// Settings a file would hold when read: a zoom and the narration line, both not the
// defaults.
const QByteArray kStoredSettings = "[view]\nnarration_line=true\nzoom=2\n";

// What lies at a path, as lstat tells it, with the size of a regular file.
QString KindOf(const QString& path) {
  struct stat info;
  if (::lstat(QFile::encodeName(path).constData(), &info) != 0) return "nothing";
  if (S_ISLNK(info.st_mode)) return "link";
  if (S_ISFIFO(info.st_mode)) return "pipe";
  if (S_ISDIR(info.st_mode)) return "folder";
  if (S_ISREG(info.st_mode)) return QString("file of %1 bytes").arg(info.st_size);
  return "other";
}

void RemoveWhateverIsAt(const QString& path) {
  if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink()) QDir(path).removeRecursively();
  ::unlink(QFile::encodeName(path).constData());
}

}  // namespace

Q_DECLARE_METATYPE(std::function<void(const QString&)>)
Q_DECLARE_METATYPE(std::function<void(Settings&)>)

class SettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // A home of the test's own: a pipe left at the shared test place would stop every
  // other test's window.
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(Settings::Path().startsWith(home_.path()));
    QVERIFY(QDir().mkpath(QFileInfo(Settings::Path()).path()));
  }
  void init() { RemoveWhateverIsAt(Settings::Path()); }
  void cleanup() { RemoveWhateverIsAt(Settings::Path()); }

  void anOddFileIsToldOnceAndLeftAsItIs_data();
  void anOddFileIsToldOnceAndLeftAsItIs();
  void aRegularFileOrALinkToOneIsReadAndWritten();
  void whatIsSetIsReadBackUnderTheKnownKeys();
  void aDamagedFileGivesTheUsualSettingsAndIsMended_data();
  void aDamagedFileGivesTheUsualSettingsAndIsMended();
  void eachChangeIsSaidOnceAndStoredAtOnce_data();
  void eachChangeIsSaidOnceAndStoredAtOnce();
  void recentFilesAreNewestFirstOnceEachAndAtMostEight();
  void theWindowUsesTheSettingsItIsGiven();

 private:
  QTemporaryDir home_;
};

void SettingsTest::anOddFileIsToldOnceAndLeftAsItIs_data() {
  QTest::addColumn<std::function<void(const QString&)>>("make");
  QTest::addColumn<QString>("says");
  const QString not_regular = "is not a regular file";
  QTest::newRow("pipe") << std::function<void(const QString&)>([](const QString& path) {
    QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
  }) << not_regular;
  QTest::newRow("folder") << std::function<void(const QString&)>([](const QString& path) {
    QVERIFY(QDir().mkpath(path));
  }) << not_regular;
  QTest::newRow("link to /dev/zero") << std::function<void(const QString&)>([](const QString& path) {
    QVERIFY(QFile::link("/dev/zero", path));
  }) << not_regular;
  // Settings the file would set, padded past the size that is read.
  QTest::newRow("oversized") << std::function<void(const QString&)>([](const QString& path) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(kStoredSettings);
    const QByteArray comment = "; " + QByteArray(1000, 'x') + "\n";
    while (file.size() <= Settings::kMaxBytes) file.write(comment);
  }) << "is larger than 1048576 bytes";
}

void SettingsTest::anOddFileIsToldOnceAndLeftAsItIs() {
  QFETCH(std::function<void(const QString&)>, make);
  QFETCH(QString, says);
  const QString path = Settings::Path();
  make(path);
  const QString before = KindOf(path);

  RecordingAsker asker;  // outlives the window that tells through it
  QElapsedTimer clock;
  clock.start();
  auto window = MakeWindow();
  // The notice comes once the window is up, so an asker given now hears it.
  AskThrough(*window, asker);
  QTRY_VERIFY_WITH_TIMEOUT(!asker.told.empty(), 5000);
  QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
  QCOMPARE(asker.told.size(), std::size_t{1});
  const Told& told = asker.told.front();
  QCOMPARE(told.kind, Telling::kError);
  QVERIFY2(told.text.contains(QDir::toNativeSeparators(path)), qPrintable(told.text));
  QVERIFY2(told.text.contains(says), qPrintable(told.text));

  // The usual settings, and changing one keeps the file as it was, without a word.
  QCOMPARE(window->Zoom(), 1.0);
  QVERIFY(!window->NarrationLineShown());
  auto* narration = Child<QMenuBar>(*window, "menu_bar")->findChild<QAction*>("act_narration");
  QVERIFY(narration);
  clock.restart();
  narration->trigger();
  QVERIFY(window->NarrationLineShown());
  Child<QAction>(*window, "act_zoom_in")->trigger();
  QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
  QTest::qWait(50);
  QCOMPARE(asker.told.size(), std::size_t{1});
  QCOMPARE(KindOf(path), before);
  QCOMPARE(Settings().NarrationShown(), false);
  QCOMPARE(Settings().Zoom(), 1.0);
}

// The check lets through what is meant: a file of ours, also behind a link, which a
// save writes through.
void SettingsTest::aRegularFileOrALinkToOneIsReadAndWritten() {
  const QString path = Settings::Path();
  const QString real = home_.filePath("real.ini");
  QFile file(real);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(kStoredSettings);
  file.close();
  QVERIFY(QFile::link(real, path));
  QCOMPARE(Settings::Notice(), QString());
  Settings read;
  QVERIFY(read.NarrationShown());
  QCOMPARE(read.Zoom(), 2.0);

  read.SetNarrationShown(false);
  QCOMPARE(Settings().NarrationShown(), false);
  QCOMPARE(Settings().Zoom(), 2.0);
  QCOMPARE(KindOf(path), QString("link"));
}

// A user's file from before keeps working: the same file and the same keys.
void SettingsTest::whatIsSetIsReadBackUnderTheKnownKeys() {
  const QString first = home_.filePath("first.ram");
  const QString second = home_.filePath("second.mpc");
  {
    Settings settings;
    settings.SetNarrationShown(true);
    settings.SetLanguage("fr");
    settings.SetZoom(2.25);
    settings.SetHighContrast(true);
    settings.PushRecentFile(first);
    settings.PushRecentFile(second);
  }
  const Settings read;
  QCOMPARE(read.NarrationShown(), true);
  QCOMPARE(read.Language(), std::string("fr"));
  QCOMPARE(read.Zoom(), 2.25);
  QCOMPARE(read.HighContrast(), true);
  QCOMPARE(read.RecentFiles(), (QStringList{second, first}));

  const QSettings file(Settings::Path(), QSettings::IniFormat);
  QCOMPARE(file.value("view/narration_line").toBool(), true);
  QCOMPARE(file.value("view/language").toString(), QString("fr"));
  QCOMPARE(file.value("view/zoom").toDouble(), 2.25);
  QCOMPARE(file.value("view/high_contrast").toBool(), true);
  QCOMPARE(file.value("recent/files").toStringList(), (QStringList{second, first}));
}

void SettingsTest::aDamagedFileGivesTheUsualSettingsAndIsMended_data() {
  QTest::addColumn<QByteArray>("content");
  QTest::newRow("binary junk") << QByteArray("\x00\xff\xfe[\x01=\x02\n\x7f\x80", 10);
  QTest::newRow("cut off in a section") << QByteArray("[vie");
  QTest::newRow("values of the wrong kind")
      << QByteArray("[view]\nzoom=@Invalid()\nhigh_contrast=\n[recent]\nfiles=@Variant(\\0junk)\n");
  QTest::newRow("keys without values") << QByteArray("[view]\nzoom\nnarration_line\n[recent]\nfiles\n");
  QTest::newRow("empty") << QByteArray();
}

// What cannot be read is left at the usual setting, and the next change writes a file
// that reads back as set.
void SettingsTest::aDamagedFileGivesTheUsualSettingsAndIsMended() {
  QFETCH(QByteArray, content);
  {
    QFile file(Settings::Path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  Settings settings;
  QCOMPARE(settings.NarrationShown(), false);
  QCOMPARE(settings.Zoom(), 1.0);
  QCOMPARE(settings.HighContrast(), false);
  QCOMPARE(settings.RecentFiles(), QStringList());

  settings.SetZoom(1.5);
  settings.PushRecentFile(home_.filePath("a.ram"));
  const Settings read;
  QCOMPARE(read.Zoom(), 1.5);
  QCOMPARE(read.RecentFiles(), QStringList{home_.filePath("a.ram")});
}

void SettingsTest::eachChangeIsSaidOnceAndStoredAtOnce_data() {
  using Change = std::function<void(Settings&)>;
  QTest::addColumn<Change>("change");
  QTest::addColumn<Settings::Item>("item");
  QTest::addColumn<Change>("check");
  QTest::newRow("narration") << Change([](Settings& s) { s.SetNarrationShown(true); })
                             << Settings::Item::kNarration
                             << Change([](Settings& s) { QVERIFY(s.NarrationShown()); });
  QTest::newRow("language") << Change([](Settings& s) { s.SetLanguage("es"); })
                            << Settings::Item::kLanguage
                            << Change([](Settings& s) { QCOMPARE(s.Language(), std::string("es")); });
  QTest::newRow("zoom") << Change([](Settings& s) { s.SetZoom(1.25); }) << Settings::Item::kZoom
                        << Change([](Settings& s) { QCOMPARE(s.Zoom(), 1.25); });
  QTest::newRow("zoom beyond the largest") << Change([](Settings& s) { s.SetZoom(9.0); })
                                           << Settings::Item::kZoom
                                           << Change([](Settings& s) { QCOMPARE(s.Zoom(), 3.0); });
  QTest::newRow("high contrast") << Change([](Settings& s) { s.SetHighContrast(true); })
                                 << Settings::Item::kHighContrast
                                 << Change([](Settings& s) { QVERIFY(s.HighContrast()); });
  QTest::newRow("recent file") << Change([](Settings& s) { s.PushRecentFile("/tmp/x.ram"); })
                               << Settings::Item::kRecentFiles
                               << Change([](Settings& s) {
                                    QCOMPARE(s.RecentFiles(), QStringList{"/tmp/x.ram"});
                                  });
}

// Who shows a setting follows the signal: one per change, after the file holds it; the
// same value again is no change, and neither is a zoom below the smallest.
void SettingsTest::eachChangeIsSaidOnceAndStoredAtOnce() {
  using Change = std::function<void(Settings&)>;
  QFETCH(Change, change);
  QFETCH(Settings::Item, item);
  QFETCH(Change, check);
  Settings settings;
  QList<Settings::Item> said;
  bool stored_when_said = false;
  connect(&settings, &Settings::Changed, this, [&](Settings::Item what) {
    said << what;
    Settings read;
    check(read);
    stored_when_said = !QTest::currentTestFailed();
  });
  change(settings);
  QCOMPARE(said, QList<Settings::Item>{item});
  QVERIFY(stored_when_said);
  check(settings);
  change(settings);
  QCOMPARE(said, QList<Settings::Item>{item});

  // Settings that are already so change nothing and write nothing.
  QVERIFY(QFile::remove(Settings::Path()));
  Settings fresh;
  fresh.SetZoom(0.5);
  fresh.SetNarrationShown(false);
  fresh.SetHighContrast(false);
  fresh.SetLanguage("");
  fresh.ClearRecentFiles();
  fresh.RemoveRecentFile("/tmp/x.ram");
  QCOMPARE(said, QList<Settings::Item>{item});
  QVERIFY(!QFile::exists(Settings::Path()));
}

// File > Open Recent offers what these keep: newest first, a file once, at most eight,
// paths made absolute; the list outlives the object.
void SettingsTest::recentFilesAreNewestFirstOnceEachAndAtMostEight() {
  QStringList pushed;
  {
    Settings settings;
    for (int i = 0; i < Settings::kMostRecentFiles + 2; ++i) {
      pushed.prepend(home_.filePath(QString("p%1.ram").arg(i)));
      settings.PushRecentFile(pushed.first());
    }
    QCOMPARE(settings.RecentFiles(), pushed.mid(0, Settings::kMostRecentFiles));

    // One further down comes to the top and is not listed twice.
    const QString again = pushed.at(5);
    settings.PushRecentFile(again);
    QStringList expected = pushed.mid(0, Settings::kMostRecentFiles);
    expected.removeAll(again);
    expected.prepend(again);
    QCOMPARE(settings.RecentFiles(), expected);

    // A relative path is kept as the absolute one it meant.
    QVERIFY(QDir::setCurrent(home_.path()));
    settings.PushRecentFile("p3.ram");
    expected.removeAll(home_.filePath("p3.ram"));
    expected.prepend(home_.filePath("p3.ram"));
    QCOMPARE(settings.RecentFiles(), expected);

    settings.RemoveRecentFile(expected.at(1));
    expected.removeAt(1);
    QCOMPARE(settings.RecentFiles(), expected);
    QCOMPARE(Settings().RecentFiles(), expected);

    settings.ClearRecentFiles();
    QCOMPARE(Settings().RecentFiles(), QStringList());
  }
  // A longer list written by hand is read up to the limit.
  {
    QSettings file(Settings::Path(), QSettings::IniFormat);
    file.setValue("recent/files", pushed);
  }
  QCOMPARE(Settings().RecentFiles(), pushed.mid(0, Settings::kMostRecentFiles));
}

// main() reads the settings once, for the language, and hands them to the window: the
// window shows what that object holds, though the file says otherwise by then, and its
// commands change that object, which outlives it.
void SettingsTest::theWindowUsesTheSettingsItIsGiven() {
  QFile file(Settings::Path());
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(kStoredSettings);
  file.close();
  Settings given;
  QVERIFY(QFile::remove(Settings::Path()));  // read again, it would give the usual settings
  InstallFontSubstitutes();
  {
    Tfrm_gmain window(TOBRIN_SOURCE_DIR "/data", given);
    QVERIFY(&window.settings() == &given);
    QVERIFY(window.NarrationLineShown());
    QCOMPARE(window.Zoom(), 2.0);
    Child<QAction>(window, "act_narration")->trigger();
    QVERIFY(!window.NarrationLineShown());
  }
  QVERIFY(!given.NarrationShown());
  QCOMPARE(given.Zoom(), 2.0);
}

QTEST_MAIN(SettingsTest)
#include "settings_test.moc"
