// Start-up time to the first shown window, and peak resident memory, of the Tobrin
// window against an empty window of the same size.
//
// Without arguments it measures: it starts itself again and again as a child, once as
// "--child tobrin" (the start of app/main.cpp: the application and the main window with
// FormCreate, shown; its dialogs are made when first used) and once as "--child empty"
// (an application and a plain QWidget of 1010 x 730, shown). A child writes the moment
// its window has been exposed and painted to a pipe and ends at once; the parent takes
// the time from its spawn to that moment and the peak resident set from wait4. All
// children are this one program, so all load the same libraries: the difference is the
// window. A third child, "--child text", shows the empty window with one label, for
// comparison.
//
// Usage: tobrin_startup_bench [--runs N]   (default 20 runs of each, interleaved)

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QIcon>
#include <QLabel>
#include <QStandardPaths>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "bench_summary.h"
#include "ui/dialogs/error_report.h"
#include "ui/drawing/fonts.h"
#include "ui/settings/settings.h"
#include "ui/shell/main_window.h"
#include "ui/drawing/svg_picture.h"

extern char** environ;

namespace {

constexpr int kReportFd = 3;  // the pipe to the parent, in the child

long long NowNs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// Reports once the first window has been exposed: the expose event paints it, so the
// moment after its handling is the first frame. Ends the process without tearing
// anything down, since only the start counts.
class FirstFrame : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!armed_ || event->type() != QEvent::Expose) return false;
    auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr) return false;
    armed_ = false;
    QTimer::singleShot(0, [] {
      const long long now = NowNs();
      if (::write(kReportFd, &now, sizeof now) != sizeof now) std::_Exit(3);
      std::_Exit(0);
    });
    return false;
  }

 private:
  bool armed_ = true;
};

int RunChild(const std::string& kind, int argc, char** argv) {
  FirstFrame first_frame;
  if (kind == "tobrin") {
    // As app/main.cpp starts the program, with the standard set from the data folder.
    tobrin::TobrinApplication app(argc, argv);
    app.installEventFilter(&first_frame);
    QApplication::setApplicationName("Tobrin");
    // The figures do not depend on how the user set up the view.
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setApplicationDisplayName(tobrin::kProgramTitle);
    QApplication::setWindowIcon(tobrin::SvgGlyph(":/art/app_icon.svg"));
    tobrin::InstallFontSubstitutes();
    tobrin::Settings settings;
    tobrin::Tfrm_gmain frm_gmain(TOBRIN_BENCH_DATA_DIR, settings);
    frm_gmain.show();
    return app.exec();
  }
  QApplication app(argc, argv);
  app.installEventFilter(&first_frame);
  QWidget empty;
  empty.resize(1010, 730);
  // The same window with one line of text: it pays for the font system's start as
  // every window with text does, which the empty window never needs.
  if (kind == "text") {
    auto* text = new QLabel(tobrin::kProgramTitle, &empty);
    text->setFont(tobrin::DesignFont("Lucida Console", 27));
    text->move(400, 120);
  }
  empty.show();
  return app.exec();
}

struct Sample {
  double ms = 0;
  long max_rss_kb = 0;
};

bool SpawnChild(const char* self, const char* kind, Sample& sample) {
  // Both ends close on exec; dup2 gives the child its own copy of the writing end as
  // fd 3, which stays open. The writing end must not itself be fd 3, or dup2 would
  // leave its close-on-exec flag alone.
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return false;
  if (fds[1] == kReportFd) {
    const int moved = ::fcntl(fds[1], F_DUPFD_CLOEXEC, kReportFd + 1);
    ::close(fds[1]);
    fds[1] = moved;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], kReportFd);
  char* args[] = {const_cast<char*>(self), const_cast<char*>("--child"),
                  const_cast<char*>(kind), nullptr};
  const long long start = NowNs();
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, self, &actions, nullptr, args, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(fds[1]);
  if (spawned != 0) {
    ::close(fds[0]);
    return false;
  }
  long long shown = 0;
  const ssize_t got = ::read(fds[0], &shown, sizeof shown);
  ::close(fds[0]);
  int status = 0;
  rusage usage{};
  while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
  }
  if (got != sizeof shown || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;
  sample.ms = static_cast<double>(shown - start) / 1e6;
  sample.max_rss_kb = usage.ru_maxrss;
  return true;
}

template <typename T>
T Median(std::vector<T> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

int Measure(const char* self, int runs) {
  constexpr int kKinds = 3;
  std::vector<double> ms[kKinds];
  std::vector<long> rss[kKinds];
  const char* kinds[kKinds] = {"empty", "tobrin", "text"};
  // A first start of each warms the file cache, as every later start of a program does.
  for (const char* kind : kinds) {
    Sample warm;
    if (!SpawnChild(self, kind, warm)) {
      std::fprintf(stderr, "the %s window did not start\n", kind);
      return 1;
    }
  }
  for (int run = 0; run < runs; ++run) {
    for (int k = 0; k < kKinds; ++k) {
      Sample sample;
      if (!SpawnChild(self, kinds[k], sample)) {
        std::fprintf(stderr, "the %s window did not start\n", kinds[k]);
        return 1;
      }
      ms[k].push_back(sample.ms);
      rss[k].push_back(sample.max_rss_kb);
    }
  }
  std::printf("%d starts of each, platform %s\n", runs, qgetenv("QT_QPA_PLATFORM").constData());
  std::printf("%-14s %12s %12s %12s\n", "window", "median ms", "min ms", "peak RSS MB");
  const char* shown[kKinds] = {"empty", "tobrin", "one label"};
  for (int k = 0; k < kKinds; ++k) {
    std::printf("%-14s %12.1f %12.1f %12.1f\n", shown[k], Median(ms[k]),
                *std::min_element(ms[k].begin(), ms[k].end()), Median(rss[k]) / 1024.0);
  }
  const double time_ratio = Median(ms[1]) / Median(ms[0]);
  const double memory_ratio = static_cast<double>(Median(rss[1])) / static_cast<double>(Median(rss[0]));
  tobrin::bench::PrintFigure("start-up, tobrin / empty window", time_ratio, "x", "<= 1.5x",
                             time_ratio <= 1.5);
  tobrin::bench::PrintFigure("peak memory, tobrin / empty window", memory_ratio, "x", "<= 2x",
                             memory_ratio <= 2.0);
  tobrin::bench::PrintInfo("start-up, tobrin / one-label window", Median(ms[1]) / Median(ms[2]),
                           "x");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  if (argc >= 3 && std::strcmp(argv[1], "--child") == 0) return RunChild(argv[2], argc, argv);

  int runs = 20;
  if (argc >= 3 && std::strcmp(argv[1], "--runs") == 0) runs = std::max(1, std::atoi(argv[2]));
  // The children are this program, found whatever the current directory.
  char self[4096];
  const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (length <= 0) return 1;
  self[length] = '\0';
  return Measure(self, runs);
}
