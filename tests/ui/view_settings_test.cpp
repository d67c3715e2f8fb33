// The view settings file: only a regular file of a sane size is read or written. A
// pipe, a device, a folder or a huge file at its place is told once when the window
// starts, which then starts at once with the usual settings and leaves it as it is.

#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "ui/settings/view_settings.h"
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

class ViewSettingsTest : public QObject {
  Q_OBJECT

 private slots:
  // A home of the test's own: a pipe left at the shared test place would stop every
  // other test's window.
  void initTestCase() {
    QVERIFY(home_.isValid());
    qputenv("HOME", home_.path().toUtf8());
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(ViewSettingsPath().startsWith(home_.path()));
    QVERIFY(QDir().mkpath(QFileInfo(ViewSettingsPath()).path()));
  }
  void init() { RemoveWhateverIsAt(ViewSettingsPath()); }
  void cleanup() { RemoveWhateverIsAt(ViewSettingsPath()); }

  void anOddFileIsToldOnceAndLeftAsItIs_data();
  void anOddFileIsToldOnceAndLeftAsItIs();
  void aRegularFileOrALinkToOneIsReadAndWritten();

 private:
  QTemporaryDir home_;
};

void ViewSettingsTest::anOddFileIsToldOnceAndLeftAsItIs_data() {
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
    while (file.size() <= kMaxViewSettingsBytes) file.write(comment);
  }) << "is larger than 1048576 bytes";
}

void ViewSettingsTest::anOddFileIsToldOnceAndLeftAsItIs() {
  QFETCH(std::function<void(const QString&)>, make);
  QFETCH(QString, says);
  const QString path = ViewSettingsPath();
  make(path);
  const QString before = KindOf(path);

  AnswerEveryModal answers;
  QElapsedTimer clock;
  clock.start();
  auto window = MakeWindow();
  QTRY_VERIFY_WITH_TIMEOUT(!answers.texts.isEmpty(), 5000);
  QVERIFY2(clock.elapsed() < 5000, qPrintable(QString::number(clock.elapsed())));
  QCOMPARE(answers.texts.size(), 1);
  QVERIFY2(answers.texts.front().contains(QDir::toNativeSeparators(path)), qPrintable(answers.texts.front()));
  QVERIFY2(answers.texts.front().contains(says), qPrintable(answers.texts.front()));

  // The usual settings, and changing one keeps the file as it was, without a word.
  QCOMPARE(window->Zoom(), 1.0);
  QVERIFY(!window->NarrationLineShown());
  auto* narration = Child<QMenuBar>(*window, "menu_bar")->findChild<QAction*>("act_narration");
  QVERIFY(narration);
  clock.restart();
  narration->trigger();
  QVERIFY(window->NarrationLineShown());
  window->ZoomIn();
  QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
  QTest::qWait(50);
  QCOMPARE(answers.texts.size(), 1);
  QCOMPARE(KindOf(path), before);
  QCOMPARE(LoadViewSettings().narration_line, false);
  QCOMPARE(LoadViewSettings().zoom, 1.0);
}

// The check lets through what is meant: a file of ours, also behind a link, which a
// save writes through.
void ViewSettingsTest::aRegularFileOrALinkToOneIsReadAndWritten() {
  const QString path = ViewSettingsPath();
  const QString real = home_.filePath("real.ini");
  QFile file(real);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(kStoredSettings);
  file.close();
  QVERIFY(QFile::link(real, path));
  QCOMPARE(ViewSettingsNotice(), QString());
  const ViewSettings read = LoadViewSettings();
  QVERIFY(read.narration_line);
  QCOMPARE(read.zoom, 2.0);

  ViewSettings changed = read;
  changed.narration_line = false;
  SaveViewSettings(changed);
  QCOMPARE(LoadViewSettings().narration_line, false);
  QCOMPARE(LoadViewSettings().zoom, 2.0);
  QCOMPARE(KindOf(path), QString("link"));
}

QTEST_MAIN(ViewSettingsTest)
#include "view_settings_test.moc"
