// Saving the timeline of 10^6 entries as CSV: how long the file takes, how long the
// window's thread is held meanwhile, and how far the process's peak resident memory
// grows. Runs offscreen unless a platform is chosen.
//
//   tobrin_timeline_save_bench [entries in thousands]

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "bench_summary.h"
#include "looping_machine.h"
#include "files/micro_code_files.h"
#include "machine/history.h"
#include "machine/sequencer.h"
#include "ui/dialogs/asker.h"
#include "ui/timeline/timeline_window.h"

namespace tobrin {
namespace {

using bench::LoopingMachine;

// A field of /proc/self/status in kB ("VmHWM", "VmRSS").
long StatusKb(const std::string& field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with(field + ":")) return std::atol(line.c_str() + field.size() + 1);
  }
  return -1;
}

// The peak resident memory starts again from what is resident now (Linux 4.0 on).
void ResetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

double Mb(long kb) { return static_cast<double>(kb) / 1024.0; }

struct Figures {
  double seconds = 0;
  double held_ms = 0;  // the longest the window's thread did not come round
  double growth_mb = 0;
};

// The file written on the window's thread, as a caller that blocks would.
Figures SaveHere(const History& history, const std::string& path) {
  Figures figures;
  ResetPeak();
  const long rss = StatusKb("VmRSS");
  QElapsedTimer timer;
  timer.start();
  TimelineWindow::WriteCsv(history, path);
  figures.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  figures.held_ms = figures.seconds * 1e3;
  figures.growth_mb = Mb(StatusKb("VmHWM") - rss);
  return figures;
}

// Through the window: Save as CSV with its progress dialog, while a timer on the
// window's thread measures how long it waits between its ticks.
Figures SaveThroughWindow(const History& history, const std::string& path) {
  Figures figures;
  DialogAsker asker(nullptr, ".", nullptr, nullptr, nullptr);  // an error shows as in the window
  TimelineWindow window(history, asker, {});
  window.show();
  QApplication::processEvents();
  ResetPeak();
  const long rss = StatusKb("VmRSS");
  QElapsedTimer timer;
  timer.start();
  QElapsedTimer since_tick;
  since_tick.start();
  qint64 longest = 0;
  QTimer tick;
  tick.setInterval(1);
  QObject::connect(&tick, &QTimer::timeout, [&] {
    longest = std::max(longest, since_tick.nsecsElapsed());
    since_tick.restart();
  });
  tick.start();
  const QElapsedTimer held = [] { QElapsedTimer t; t.start(); return t; }();
  window.StartCsvSave(path);
  longest = std::max(longest, held.nsecsElapsed());  // the start itself
  since_tick.restart();
  QEventLoop loop;
  QTimer done;
  done.setInterval(10);
  QObject::connect(&done, &QTimer::timeout, [&] {
    if (!window.Saving()) loop.quit();
  });
  done.start();
  loop.exec();
  figures.seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
  figures.held_ms = static_cast<double>(longest) / 1e6;
  figures.growth_mb = Mb(StatusKb("VmHWM") - rss);
  return figures;
}

}  // namespace
}  // namespace tobrin

int main(int argc, char** argv) {
  using namespace tobrin;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  const long long entries = (argc > 1 ? std::atoll(argv[1]) : 1000) * 1000LL;

  MachineState state = LoopingMachine();
  History history(state);
  while (history.EndPosition() < entries) MacroStep(state, history);
  const std::string path = (std::filesystem::temp_directory_path() /
                            ("tobrin_bench_timeline_" + std::to_string(::getpid()) + ".csv"))
                               .string();

  // A copy of the history, as the save takes one: its cost.
  QElapsedTimer copy_timer;
  copy_timer.start();
  const History copy = history;
  const double copy_ms = static_cast<double>(copy_timer.nsecsElapsed()) / 1e6;

  const Figures here = SaveHere(history, path);
  const Figures window = SaveThroughWindow(history, path);
  const double megabytes = static_cast<double>(std::filesystem::file_size(path)) / (1 << 20);
  std::filesystem::remove(path);

  std::printf("%lld entries held, a file of %.1f MB\n", static_cast<long long>(history.EndPosition()),
              megabytes);
  using bench::PrintFigure;
  using bench::PrintInfo;
  PrintInfo("timeline CSV, written directly", here.seconds, "s");
  PrintInfo("timeline CSV, its peak memory growth", here.growth_mb, "MB");
  PrintInfo("timeline CSV, copy of the history", copy_ms, "ms");
  PrintInfo("timeline CSV save, 10^6 entries", window.seconds, "s");
  PrintFigure("timeline CSV save, window held", window.held_ms, "ms",
              "<= 50 ms: not on the window's thread", window.held_ms <= 50);
  PrintFigure("timeline CSV save, memory growth", window.growth_mb, "MB", "<= 16 MB",
              window.growth_mb <= 16);
  return 0;
}
