// A file named on the command line: programs switch the mode by their kind as Open
// does, a micro code set is taken with its names, and a file that cannot be used
// changes nothing and says why.

#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "files/micro_code_files.h"
#include "files/program_files.h"
#include "machine/loaded_content.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {
// Source directory and data folder joined by literal concatenation; the trailing slash lets the
// row names be appended directly.
const std::string kData = TOBRIN_SOURCE_DIR "/data/";
}  // namespace

class OpenFileTest : public QObject {
  Q_OBJECT

 private slots:
  void opensProgramsAndMicroCode_data();
  void opensProgramsAndMicroCode();
  void aFileThatCannotBeUsedChangesNothing_data();
  void aFileThatCannotBeUsedChangesNothing();
};

void OpenFileTest::opensProgramsAndMicroCode_data() {
  QTest::addColumn<QString>("file");
  // Mode expected after opening: the two Minzel kinds turn it on, while a program of the other
  // kind and a micro code set leave it off.
  QTest::addColumn<bool>("minzel");
  QTest::newRow("Tobrin program") << "examples/multiply.ram" << false;
  QTest::newRow("Minzel program") << "examples/minzel_add.mma" << true;
  QTest::newRow("Minzel instructions") << "examples/minzel_countdown.mit" << true;
  QTest::newRow("micro code set") << "standard_minzel.mpc" << false;
}

void OpenFileTest::opensProgramsAndMicroCode() {
  QFETCH(QString, file);
  QFETCH(bool, minzel);
  auto window = QuietWindow();
  const std::string path = kData + file.toStdString();
  window->OpenFile(path);

  const MachineState& machine = window->machine();
  QCOMPARE(machine.minzel_mode, minzel);
  // The reference result comes from the same reader the extension selects; .ram and .mit files
  // both fall through to ReadRAMFile.
  if (file.endsWith(".mpc")) {
    const MicroCodePair pair = MicroCodePairPaths(path);
    QVERIFY(MicroCodeSetOf(machine) == ReadMicroCodeSet(pair.mpc_path, pair.nam_path));
  } else if (file.endsWith(".mma")) {
    // A fresh machine's RAM is the base that the Minzel reader fills, matching a window that had
    // nothing loaded.
    MachineState fresh;
    QVERIFY(RamOf(machine) == ReadMinzelProgram(RamOf(fresh), path));
  } else {
    QVERIFY(RamOf(machine) == ReadRAMFile(path));
  }
  // One entry: Step Back puts everything back as it was before the file.
  QCOMPARE(window->history().EndPosition(), window->history().FirstPosition() + 1);
}

void OpenFileTest::aFileThatCannotBeUsedChangesNothing_data() {
  QTest::addColumn<QString>("name");
  QTest::addColumn<QByteArray>("content");
  QTest::addColumn<QString>("box");
  QTest::addColumn<QString>("says");
  QTest::newRow("unknown kind") << "notes.txt" << QByteArray("hello\n") << "message"
                                << "is neither";
  QTest::newRow("broken program") << "broken.ram" << QByteArray("12\nabc\n") << "error_report"
                                  << "broken.ram";
  QTest::newRow("missing file") << "missing.ram" << QByteArray() << "error_report"
                                << "missing.ram";
}

void OpenFileTest::aFileThatCannotBeUsedChangesNothing() {
  QFETCH(QString, name);
  QFETCH(QByteArray, content);
  QFETCH(QString, box);
  QFETCH(QString, says);
  QTemporaryDir dir;
  const QString path = dir.filePath(name);
  // An empty content writes no file, so the "missing file" row opens a path that does not exist
  // inside the temporary folder.
  if (!content.isEmpty()) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
  }
  auto window = QuietWindow();
  const MachineState before = window->machine();
  // Shared so that the answering callback and the test read the same string.
  auto seen = std::make_shared<QString>();
  AnswerNext<QMessageBox>(
      [seen](QMessageBox* message) {
        *seen = message->objectName() + "|" + message->text();
        message->close();
      },
      window.get());
  // encodeName gives the local file-name encoding expected for the std::string path.
  window->OpenFile(QFile::encodeName(path).toStdString());
  // QTRY_VERIFY keeps the event loop running until the box has been seen and closed.
  QTRY_VERIFY(!seen->isEmpty());
  QVERIFY2(seen->startsWith(box + "|"), qPrintable(*seen));
  QVERIFY2(seen->contains(says), qPrintable(*seen));
  QVERIFY(window->machine() == before);
  // A rejected file adds no history entry, so there is nothing to step back over.
  QCOMPARE(window->history().EndPosition(), window->history().FirstPosition());
}

QTEST_MAIN(OpenFileTest)
#include "open_file_test.moc"
