// Tobrin's file kinds as the desktop names them: the package file in packaging/ taken in
// by update-mime-database beside the system's types, then read through QMimeDatabase,
// which is what the file dialogs ask.

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

class MimeTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir data_home_;

  QString Write(const QString& name, const QByteArray& content) {
    const QString path = QDir(data_home_.path()).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(content);
    return path;
  }

 private slots:
  // Before any QMimeDatabase exists: it reads the folders once. The system's package
  // files and ours go into one folder, as installing ours beside them does, and the
  // database is built there as the desktop's update-mime-database builds it.
  void initTestCase() {
    const QString updater = QStandardPaths::findExecutable("update-mime-database");
    if (updater.isEmpty()) QSKIP("update-mime-database is missing (shared-mime-info)");
    const QDir system_packages("/usr/share/mime/packages");
    if (!system_packages.exists("freedesktop.org.xml"))
      QSKIP("the system's MIME types are not installed (shared-mime-info)");
    QVERIFY(data_home_.isValid());
    const QString packages = data_home_.filePath("share/mime/packages");
    QVERIFY(QDir().mkpath(packages));
    QVERIFY(QDir().mkpath(data_home_.filePath("home")));
    for (const QString& name : system_packages.entryList({"*.xml"}, QDir::Files))
      QVERIFY(QFile::copy(system_packages.filePath(name), packages + "/" + name));
    QVERIFY(QFile::copy(TOBRIN_SOURCE_DIR "/packaging/tobrin-mime.xml", packages + "/tobrin.xml"));
    qputenv("XDG_DATA_HOME", data_home_.filePath("home").toLocal8Bit());
    qputenv("XDG_DATA_DIRS", data_home_.filePath("share").toLocal8Bit());
    QProcess update;
    update.start(updater, {data_home_.filePath("share/mime")});
    QVERIFY(update.waitForFinished(60'000));
    const QByteArray warnings = update.readAllStandardError();
    QVERIFY2(update.exitStatus() == QProcess::NormalExit && update.exitCode() == 0,
             warnings.constData());
    // A malformed entry is only warned of; the updater still succeeds.
    QVERIFY2(!warnings.contains("tobrin.xml"), warnings.constData());
  }

  void namesTobrinFilesByTheirType_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("comment");
    const QByteArray digits = "8\r\n2\r\n3\r\n9\r\n";
    QTest::newRow("micro code") << "set.mpc" << digits << "application/x-tobrin-micro-code"
                                << "Tobrin micro code";
    QTest::newRow("micro code in capitals")
        << "SET.MPC" << digits << "application/x-tobrin-micro-code" << "Tobrin micro code";
    QTest::newRow("instruction names") << "set.nam" << QByteArray("LOAD\r\nSTO\r\n")
                                       << "application/x-tobrin-instruction-names"
                                       << "Tobrin instruction names";
    QTest::newRow("Minzel instructions")
        << "count.mit" << QByteArray("4006\r\n3003\r\n") << "application/x-tobrin-minzel-instructions"
        << "Minzel instructions in Tobrin format";
    QTest::newRow("Minzel program")
        << "add.mma" << QByteArray("40007  00: TST 7\r\n") << "application/x-tobrin-minzel-program"
        << "Minzel machine program";
    // Real Musepack audio keeps its type: its content says so.
    QTest::newRow("Musepack audio named .mpc")
        << "song.mpc" << QByteArray("MPCK\x00\x00\x00\x00", 8) << "audio/x-musepack" << QString();
    // RAM files are left to the RealMedia playlist that owns the name.
    QTest::newRow("a .ram file is not claimed")
        << "add.ram" << QByteArray("1020\r\n3021\r\n") << "application/ram" << QString();
  }
  void namesTobrinFilesByTheirType() {
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(QString, type);
    QFETCH(QString, comment);
    const QString path = Write(name, content);
    QVERIFY(!path.isEmpty());
    const QMimeType found = QMimeDatabase().mimeTypeForFile(path);
    QCOMPARE(found.name(), type);
    if (!comment.isEmpty()) QCOMPARE(found.comment(), comment);
    // Our kinds are text: an editor offered for text files opens them too.
    if (type.startsWith("application/x-tobrin")) QVERIFY(found.inherits("text/plain"));
  }

  // The files Tobrin ships are named by their type.
  void theShippedFilesHaveTheirTypes() {
    const QMimeDatabase database;
    QCOMPARE(database.mimeTypeForFile(TOBRIN_SOURCE_DIR "/data/standard.mpc").name(),
             QString("application/x-tobrin-micro-code"));
    QCOMPARE(database.mimeTypeForFile(TOBRIN_SOURCE_DIR "/data/examples/minzel_add.mma").name(),
             QString("application/x-tobrin-minzel-program"));
    QCOMPARE(
        database.mimeTypeForFile(TOBRIN_SOURCE_DIR "/data/examples/minzel_countdown.mit").name(),
        QString("application/x-tobrin-minzel-instructions"));
  }
};

QTEST_GUILESS_MAIN(MimeTest)
#include "mime_test.moc"
