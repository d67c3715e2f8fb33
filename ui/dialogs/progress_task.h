#pragma once

#include <QObject>
#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <thread>

class QTimer;
class QWidget;

namespace tobrin {

// Work that runs on a thread of its own while the window stays usable: checking a
// program against an exercise, saving a long timeline. The work never touches a widget;
// it counts what it has done and looks now and then whether it should stop. The window's
// side shows the count, shows a progress window only when the work takes longer than a
// moment (so a short one flashes nothing up), and hears how it ended, on its own thread,
// after the work's thread has been joined: whatever the work left behind is then safe to
// read without a lock.
class ProgressTask : public QObject {
 public:
  // What the work shares with the window's thread.
  struct Control {
    std::atomic<std::int64_t> done{0};  // counted by the work, read for the progress
    std::atomic<bool> stop{false};      // set by the window, looked at by the work
  };
  using Work = std::function<void(Control&)>;

  struct Ending {
    bool stopped = false;      // a stop was asked for before the work returned
    std::exception_ptr error;  // what the work threw, if it did
  };

  // How often the count is shown, and how long a task runs before its window shows.
  static constexpr int kPollMs = 50;
  static constexpr int kShowAfterMs = 300;

  // Starts work at once. While it runs, progress(done) is called every kPollMs; window
  // (may be null) is shown once the task has run kShowAfterMs and was not stopped. When
  // the work has returned, ended is called once; it may delete the task (deleteLater).
  ProgressTask(Work work, QWidget* window, std::function<void(std::int64_t)> progress,
               std::function<void(const Ending&)> ended, QObject* parent = nullptr);
  // A task still under way is stopped and waited for; ended is not called then.
  ~ProgressTask() override;
  ProgressTask(const ProgressTask&) = delete;
  ProgressTask& operator=(const ProgressTask&) = delete;

  // Asks the work to stop; ended follows once it has returned.
  void RequestStop() { control_.stop.store(true); }
  bool StopRequested() const { return control_.stop.load(); }

 private:
  void Poll();

  std::function<void(std::int64_t)> progress_;
  std::function<void(const Ending&)> ended_;
  QTimer* poll_ = nullptr;
  Control control_;
  std::atomic<bool> finished_{false};
  std::exception_ptr error_;  // written by the work before finished_, read after the join
  std::thread thread_;        // last: started once everything it reaches is in place
};

}  // namespace tobrin
