// The copy of the work that survives a crash: written after a change, offered at the
// next start, set aside when it cannot be read, never shared between two instances, and
// removed at a clean end.

#include <signal.h>
#include <sys/types.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <optional>
#include <vector>

#include "files/loading.h"
#include "machine/snapshot.h"
#include "ui/shell/recovery.h"
#include "ui/shell/recovery_copy.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

Q_DECLARE_METATYPE(QByteArray)

namespace {

const QString kExample = QStringLiteral(TOBRIN_SOURCE_DIR "/data/examples/add.ram");

QStringList Copies(const QString& folder, const QString& pattern = "session-*.tobrin") {
  return QDir(folder).entryList({pattern}, QDir::Files);
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
  file.write(bytes);
}

QByteArray AsBytes(const std::vector<std::uint8_t>& bytes) {
  return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

// A machine no start makes: a program, registers, a name of its own, a breakpoint.
Snapshot KeptWork() {
  auto window = MakeWindow();
  window->OpenFile(QFile::encodeName(kExample).toStdString());
  Snapshot kept{window->machine(), window->breakpoints()};
  kept.state.acc_lo = 321;
  kept.state.pc = 2;
  kept.state.op_names[7] = "MINE";
  kept.breakpoints.Set(3, true);
  return kept;
}

}  // namespace

class RecoveryTest : public QObject {
  Q_OBJECT

  std::unique_ptr<QTemporaryDir> dir_;
  QString folder_;

  // A copy as an instance that was killed leaves it: no lock held.
  QString LeaveCopy(const QByteArray& bytes, const QString& name = "session-1-1.tobrin") {
    const QString path = folder_ + "/" + name;
    QDir().mkpath(folder_);
    WriteBytes(path, bytes);
    return path;
  }

  // A window started as the program starts, with asker answering its questions.
  std::unique_ptr<Tfrm_gmain> Start(RecordingAsker& asker) {
    auto window = QuietWindow();
    AskThrough(*window, asker);
    window->KeepRecoveryCopies(folder_);
    return window;
  }

 private slots:
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    folder_ = dir_->path() + "/state/tobrin";
  }
  void cleanup() { dir_.reset(); }

  // The real program, killed with SIGKILL after it opened a program, leaves a copy that
  // the next start restores exactly.
  void survivesSigkill() {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("XDG_STATE_HOME", dir_->path() + "/state");
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("HOME", dir_->path());
    program.setProcessEnvironment(environment);
    program.start(QStringLiteral(TOBRIN_PROGRAM), {kExample});
    QVERIFY2(program.waitForStarted(5000), qPrintable(program.errorString()));
    QVERIFY2(QTest::qWaitFor([&] { return !Copies(folder_).isEmpty(); }, 8000),
             "no recovery copy within 8 s of opening a program");
    QCOMPARE(::kill(static_cast<pid_t>(program.processId()), SIGKILL), 0);
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::CrashExit);
    QCOMPARE(Copies(folder_).size(), 1);

    auto expected = MakeWindow();
    expected->OpenFile(QFile::encodeName(kExample).toStdString());

    RecordingAsker asker;
    asker.answers = {Answer::kRestore};
    auto window = Start(asker);
    QCOMPARE(asker.questions.size(), std::size_t{1});
    QCOMPARE(asker.questions[0].question, Question::kRecovery);
    QVERIFY(asker.told.empty());
    QVERIFY(window->machine() == expected->machine());
    // The left copy is gone; the restored work is this instance's copy now.
    const QStringList copies = Copies(folder_);
    QCOMPARE(copies, QStringList{QFileInfo(window->recovery()->CopyPath()).fileName()});
    // What no file holds is asked about before the window closes.
    asker.answers = {Answer::kCancel};
    QVERIFY(!window->close());
  }

  // Each answer: Restore takes the copy (a new history), Discard drops it, and a question
  // left unanswered keeps it for the next start; the question names the copy's time.
  void answers_data() {
    QTest::addColumn<std::optional<Answer>>("answer");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("copyLeft");
    QTest::newRow("restore") << std::optional<Answer>(Answer::kRestore) << true << false;
    QTest::newRow("discard") << std::optional<Answer>(Answer::kDiscard) << false << false;
    QTest::newRow("unanswered") << std::optional<Answer>() << false << true;
  }
  void answers() {
    QFETCH(std::optional<Answer>, answer);
    QFETCH(bool, restored);
    QFETCH(bool, copyLeft);
    const Snapshot kept = KeptWork();
    const QString left = LeaveCopy(AsBytes(SnapshotBytes(kept.state, kept.breakpoints)));
    const QDateTime written(QDate(2026, 3, 14), QTime(9, 26, 53));
    {
      QFile file(left);
      QVERIFY(file.open(QIODevice::ReadWrite));
      QVERIFY(file.setFileTime(written, QFileDevice::FileModificationTime));
    }

    RecordingAsker asker;
    if (answer) asker.answers = {*answer};
    auto window = Start(asker);
    QCOMPARE(asker.questions.size(), std::size_t{1});
    QVERIFY2(asker.questions[0].text.contains(QLocale().toString(written, QLocale::ShortFormat)),
             qPrintable(asker.questions[0].text));
    QCOMPARE(window->machine() == kept.state, restored);
    QCOMPARE(window->breakpoints().IsMarked(3), restored);
    QCOMPARE(QFile::exists(left), copyLeft);
    QVERIFY(!window->session().Running());
    QCOMPARE(window->history().Position(), window->history().FirstPosition());
    // Restored work is in no file: the program and the changed name are asked about.
    QCOMPARE(window->session().Unsaved(WorkPart::kProgram), restored);
    QCOMPARE(window->session().Unsaved(WorkPart::kMicroCode), restored);
    QCOMPARE(Child<QLabel>(*window, "lb_ACC_AC")->text() == "00 321", restored);
    window.reset();
    // The lock of a copy left unanswered is free again: the next start offers it once more.
    RecordingAsker next;
    next.answers = {Answer::kDiscard};
    Start(next);
    QCOMPARE(next.questions.size(), copyLeft ? std::size_t{1} : std::size_t{0});
  }

  // A copy that cannot be read is told of by name and set aside; the program starts
  // with the machine it always starts with, and a good copy beside it is still offered.
  void damagedCopySetAside_data() {
    QTest::addColumn<QByteArray>("bytes");
    const Snapshot kept = KeptWork();
    const QByteArray good = AsBytes(SnapshotBytes(kept.state, kept.breakpoints));
    QByteArray out_of_range = good;
    out_of_range[6 + 5 * 4] = 100;  // pc: 100 of 0..999 is fine, so the high byte
    out_of_range[6 + 5 * 4 + 1] = 100;
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not a copy") << QByteArray("RAM 000 001 002\n");
    QTest::newRow("cut short") << good.left(good.size() / 2);
    QTest::newRow("longer") << good + "x";
    QTest::newRow("out of range") << out_of_range;
    QTest::newRow("too large") << QByteArray(RecoveryCopy::kMaxBytes + 1, 'T');
  }
  void damagedCopySetAside() {
    QFETCH(QByteArray, bytes);
    const QString damaged = LeaveCopy(bytes, "session-2-2.tobrin");
    // Older than the damaged one, so it comes second.
    const Snapshot kept = KeptWork();
    const QString good = LeaveCopy(AsBytes(SnapshotBytes(kept.state, kept.breakpoints)), "session-3-3.tobrin");
    {
      QFile file(good);
      QVERIFY(file.open(QIODevice::ReadWrite));
      QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60), QFileDevice::FileModificationTime));
    }

    RecordingAsker asker;
    auto fresh = MakeWindow();
    auto window = Start(asker);
    QCOMPARE(asker.told.size(), std::size_t{1});
    QCOMPARE(asker.told[0].kind, Telling::kRefusal);
    QVERIFY2(asker.told[0].text.contains(damaged), qPrintable(asker.told[0].text));
    QVERIFY(!QFile::exists(damaged));
    const QStringList aside = Copies(folder_, "session-2-2.tobrin.damaged-*");
    QCOMPARE(aside.size(), 1);
    QVERIFY2(asker.told[0].text.contains(aside[0]), qPrintable(asker.told[0].text));
    QFile moved(folder_ + "/" + aside[0]);
    QVERIFY(moved.open(QIODevice::ReadOnly));
    QCOMPARE(moved.readAll(), bytes);
    QVERIFY(window->machine() == fresh->machine());
    // The good copy was offered after it, and kept since nobody answered.
    QCOMPARE(asker.questions.size(), std::size_t{1});
    QVERIFY(QFile::exists(good));
  }

  // The copy follows the machine within two seconds of a change and is removed at a clean
  // end; a second instance neither offers nor touches it.
  void writtenAfterChangeAndRemovedAtClose() {
    RecordingAsker asker;
    auto window = Start(asker);
    const QString own = window->recovery()->CopyPath();
    QVERIFY(!QFile::exists(own));  // nothing changed yet
    window->OpenFile(QFile::encodeName(kExample).toStdString());
    QElapsedTimer clock;
    clock.start();
    QVERIFY(QTest::qWaitFor([&] { return QFile::exists(own); }, 5000));
    QVERIFY2(clock.elapsed() <= 2000, qPrintable(QString::number(clock.elapsed())));

    auto read_copy = [&]() -> std::optional<Snapshot> {
      QFile file(own);
      if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
      const QByteArray bytes = file.readAll();
      auto read = ReadSnapshot(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                         static_cast<std::size_t>(bytes.size())));
      if (auto* snapshot = std::get_if<Snapshot>(&read)) return *snapshot;
      return std::nullopt;
    };
    QVERIFY(read_copy() && read_copy()->state == window->machine());

    // Another instance running at the same time leaves this one's copy alone.
    RecordingAsker other_asker;
    {
      auto other = Start(other_asker);
      QVERIFY(other_asker.questions.empty());
      const QString others = other->recovery()->CopyPath();
      QVERIFY(others != own);
      other->Change([](MachineState& s) { s.acc_lo = 5; });
      other->recovery()->WriteNow();
      QVERIFY(QFile::exists(others));
      QVERIFY(other->close());
      QVERIFY(!QFile::exists(others));
    }
    QVERIFY(QFile::exists(own));

    // Not while a command is in progress (here one that waits, as a run tick showing its
    // message does): the copy is written after it.
    window->Change([&](MachineState& s) {
      s.acc_lo = 777;
      QTest::qWait(2500);
      QVERIFY(read_copy() && read_copy()->state.acc_lo != 777);
    });
    QVERIFY(QTest::qWaitFor([&] { return read_copy() && read_copy()->state.acc_lo == 777; }, 2000));

    QVERIFY(window->close());
    QVERIFY(Copies(folder_).isEmpty());
    QVERIFY(Copies(folder_, "*.lock").isEmpty());
  }
};

QTEST_MAIN(RecoveryTest)
#include "recovery_test.moc"
