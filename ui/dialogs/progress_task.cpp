/*
 * Runs the work on a thread of its own and watches it from the window's thread through a timer.
 * Poll passes on the count each tick and, once finished_ is set, joins the thread and reports the
 * ending. The destructor asks for a stop and joins, so a task deleted early never leaves its
 * thread running.
 */
#include "ui/dialogs/progress_task.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <utility>

namespace tobrin {

ProgressTask::ProgressTask(Work work, QWidget* window, std::function<void(std::int64_t)> progress,
                           std::function<void(const Ending&)> ended, QObject* parent)
    : QObject(parent), progress_(std::move(progress)), ended_(std::move(ended)) {
  poll_ = new QTimer(this);
  poll_->setInterval(kPollMs);
  connect(poll_, &QTimer::timeout, this, [this] { Poll(); });
  thread_ = std::thread([this, work = std::move(work)] {
    try {
      work(control_);
    } catch (...) {
      // Nothing may escape the thread: an uncaught exception there would terminate the program.
      error_ = std::current_exception();
    }
    // Release pairs with the acquire in Poll and in the delayed show.
    finished_.store(true, std::memory_order_release);
  });
  poll_->start();
  if (window == nullptr) return;
  QTimer::singleShot(kShowAfterMs, this, [this, window = QPointer<QWidget>(window)] {
    if (window && !finished_.load(std::memory_order_acquire) && !StopRequested()) window->show();
  });
}

ProgressTask::~ProgressTask() {
  RequestStop();
  if (thread_.joinable()) thread_.join();
}

void ProgressTask::Poll() {
  if (progress_) progress_(control_.done.load(std::memory_order_relaxed));
  if (!finished_.load(std::memory_order_acquire)) return;
  poll_->stop();
  thread_.join();
  // Last: the owner may let the task go from here.
  if (ended_) ended_(Ending{StopRequested(), error_});
}

}  // namespace tobrin
