// Work on a thread of its own with a progress window: the window shows only for work
// that takes longer than a moment, the count reaches it while the work runs, a stop is
// heard, and how the work ended is told once, after its thread is done, also when it
// threw; a task dropped while running stops its work and waits for it.

#include <QApplication>
#include <QEvent>
#include <QTest>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include "ui/dialogs/progress_task.h"

using namespace tobrin;

namespace {

// Counts how often a widget was shown.
class ShowCounter : public QObject {
 public:
  int shown = 0;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show) ++shown;
    return QObject::eventFilter(watched, event);
  }
};

// Work that counts up until it is asked to stop.
void CountUntilStopped(ProgressTask::Control& task) {
  while (!task.stop.load()) {
    task.done.fetch_add(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

}  // namespace

Q_DECLARE_METATYPE(std::function<void(ProgressTask::Control&)>)

class ProgressTaskTest : public QObject {
  Q_OBJECT

 private slots:
  void howItEndedIsToldOnceAfterTheWork_data() {
    using Work = std::function<void(ProgressTask::Control&)>;
    QTest::addColumn<Work>("work");
    QTest::addColumn<bool>("stopLater");
    QTest::addColumn<QString>("ending");  // "done", "stopped" or "error: WHAT"
    QTest::newRow("returns") << Work([](ProgressTask::Control& task) { task.done = 7; }) << false
                             << "done";
    QTest::newRow("throws") << Work([](ProgressTask::Control&) {
      throw std::runtime_error("disk full");
    }) << false << "error: disk full";
    QTest::newRow("stopped while running") << Work(CountUntilStopped) << true << "stopped";
  }

  void howItEndedIsToldOnceAfterTheWork() {
    QFETCH(std::function<void(ProgressTask::Control&)>, work);
    QFETCH(bool, stopLater);
    QFETCH(QString, ending);
    auto returned = std::make_shared<std::atomic<bool>>(false);
    QStringList told;
    bool returned_when_told = false;
    ProgressTask task(
        [work, returned](ProgressTask::Control& control) {
          struct Mark {
            std::shared_ptr<std::atomic<bool>> flag;
            ~Mark() { *flag = true; }
          } mark{returned};
          work(control);
        },
        nullptr, nullptr,
        [&](const ProgressTask::Ending& end) {
          returned_when_told = returned->load();
          if (end.error) {
            try {
              std::rethrow_exception(end.error);
            } catch (const std::exception& e) {
              told << QString("error: ") + e.what();
            }
          } else {
            told << (end.stopped ? "stopped" : "done");
          }
        });
    if (stopLater) {
      QTest::qWait(2 * ProgressTask::kPollMs);
      QVERIFY(told.isEmpty());
      task.RequestStop();
    }
    QTRY_VERIFY_WITH_TIMEOUT(!told.isEmpty(), 5000);
    QTest::qWait(3 * ProgressTask::kPollMs);
    QCOMPARE(told, QStringList{ending});
    QVERIFY(returned_when_told);
  }

  // Quick work never flashes its window up; longer work shows it after the delay, with
  // the count growing; a stop before the delay keeps it hidden.
  void theWindowShowsOnlyForLongerWork_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("shown");
    QTest::newRow("quick") << "quick" << 0;
    QTest::newRow("long") << "long" << 1;
    QTest::newRow("stopped at once") << "stopped" << 0;
  }

  void theWindowShowsOnlyForLongerWork() {
    QFETCH(QString, kind);
    QFETCH(int, shown);
    QWidget window;
    ShowCounter counter;
    window.installEventFilter(&counter);
    std::int64_t last_count = 0;
    bool ended = false;
    ProgressTask task(
        kind == "quick" ? ProgressTask::Work([](ProgressTask::Control& t) { t.done = 1; })
                        : ProgressTask::Work(CountUntilStopped),
        &window, [&last_count](std::int64_t done) { last_count = done; },
        [&ended](const ProgressTask::Ending&) { ended = true; });
    if (kind == "stopped") task.RequestStop();
    QCOMPARE(counter.shown, 0);
    QTest::qWait(ProgressTask::kShowAfterMs + 4 * ProgressTask::kPollMs);
    QCOMPARE(counter.shown, shown);
    if (kind == "long") {
      QVERIFY(window.isVisible());
      QVERIFY2(last_count > 0, qPrintable(QString::number(last_count)));
      const std::int64_t before = last_count;
      QTRY_VERIFY(last_count > before);
      task.RequestStop();
    }
    QTRY_VERIFY(ended);
  }

  // Dropping a task under way (its window closed with the main window) stops the work
  // and waits for it; nothing is told afterwards.
  void aTaskDroppedWhileRunningStopsAndWaits() {
    auto returned = std::make_shared<std::atomic<bool>>(false);
    bool told = false;
    {
      ProgressTask task(
          [returned](ProgressTask::Control& control) {
            CountUntilStopped(control);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            *returned = true;
          },
          nullptr, nullptr, [&told](const ProgressTask::Ending&) { told = true; });
      QTest::qWait(ProgressTask::kPollMs);
    }
    QVERIFY(returned->load());
    QTest::qWait(2 * ProgressTask::kPollMs);
    QVERIFY(!told);
  }
};

QTEST_MAIN(ProgressTaskTest)
#include "progress_task_test.moc"
