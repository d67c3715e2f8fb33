// Cost of the window's refresh: `visualize` on a full RAM, and `visualize` followed by
// a complete repaint of the shown window. Runs offscreen unless a platform is chosen.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWindow>
#include <memory>
#include <string>

#include "bench_summary.h"
#include "files/micro_code_files.h"
#include "ui/dialogs/error_report.h"
#include "ui/drawing/fonts.h"
#include "ui/settings/settings.h"
#include "ui/shell/main_window.h"

namespace tobrin {
namespace {

Tfrm_gmain* window = nullptr;

// Every RAM cell non-zero, so the RAM grids show 1000 words, most with an instruction
// name and address in "Asm" and "Op".
void FillRam(MachineState& state) {
  for (int a = 0; a < kRamSize; ++a) state.SetRam(a, {1 + a % kMaxHi, (a * 37 + 1) % 1000});
}

// What a macro step changes before it refreshes: registers, the marks and the
// micro program counter move, so labels change text and the grids select other rows.
void StepLikeChange(MachineState& state, int i) {
  state.pc = i % kRamSize;
  state.instruction_mark = state.pc;
  state.ab = (i * 7) % kRamSize;
  state.data_mark = state.ab;
  state.acc_hi = i % 20;
  state.acc_lo = i % 1000;
  state.db_lo = (i * 3) % 1000;
  state.ins_op = i % 11;
  state.ins_ad = state.ab;
  state.mpc_op = i % 11;
  state.mpc_mc = i % 4;
}

void BM_Visualize(benchmark::State& bench) {
  int i = 0;
  for (auto _ : bench) {
    // The change goes through the session as every command's does, and shows itself.
    ++i;
    window->Change([i](tobrin::MachineState& state) { StepLikeChange(state, i); });
  }
  // Paints the views asked for meanwhile, so that the next benchmark starts clean.
  QApplication::processEvents();
}
BENCHMARK(BM_Visualize)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_VisualizeAndRepaint(benchmark::State& bench) {
  int i = 0;
  for (auto _ : bench) {
    ++i;
    window->Change([i](tobrin::MachineState& state) { StepLikeChange(state, i); });
    window->repaint();
  }
  QApplication::processEvents();
}
BENCHMARK(BM_VisualizeAndRepaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// The refresh without its painting: with updates off nothing is painted, so the
// difference to BM_Visualize is the painting that its immediate repaint of sg_DRAM
// brings about (the toolkit then paints every control changed so far, not only that
// grid).
void BM_VisualizeWithoutPainting(benchmark::State& bench) {
  window->setUpdatesEnabled(false);
  int i = 0;
  for (auto _ : bench) {
    ++i;
    window->Change([i](tobrin::MachineState& state) { StepLikeChange(state, i); });
  }
  window->setUpdatesEnabled(true);
  QApplication::processEvents();
}
BENCHMARK(BM_VisualizeWithoutPainting)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The repaint alone, for comparison: what a refresh adds to the painting.
void BM_Repaint(benchmark::State& bench) {
  for (auto _ : bench) window->repaint();
  QApplication::processEvents();
}
BENCHMARK(BM_Repaint)->Unit(benchmark::kMillisecond)->UseRealTime();

// A zoom change to 200 % as the user makes it for the first time: every control placed
// anew, the window resized, and the whole window painted, which renders the drawings at
// their new size. Each run takes a fresh window at 100 %, made while the clock is paused.
void BM_ZoomTo200Repainted(benchmark::State& bench) {
  window->hide();
  for (auto _ : bench) {
    bench.PauseTiming();
    auto fresh = std::make_unique<Tfrm_gmain>(TOBRIN_BENCH_DATA_DIR, window->settings());
    fresh->SetZoom(1.0);
    fresh->findChild<QWidget*>("pn_splash")->hide();
    fresh->show();
    while (!fresh->windowHandle() || !fresh->windowHandle()->isExposed())
      QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    fresh->repaint();
    QApplication::processEvents();
    bench.ResumeTiming();
    fresh->SetZoom(2.0);
    fresh->repaint();
    bench.PauseTiming();
    fresh.reset();
    QApplication::processEvents();
    bench.ResumeTiming();
  }
  window->show();
  QApplication::processEvents();
}
BENCHMARK(BM_ZoomTo200Repainted)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The same back and forth in one window: 100 % to 200 % and back, the drawings already
// rendered once at both sizes.
void BM_ZoomTo200AgainRepainted(benchmark::State& bench) {
  for (auto _ : bench) {
    window->SetZoom(2.0);
    window->repaint();
    bench.PauseTiming();
    window->SetZoom(1.0);
    window->repaint();
    bench.ResumeTiming();
  }
  QApplication::processEvents();
}
BENCHMARK(BM_ZoomTo200AgainRepainted)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tobrin

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  tobrin::TobrinApplication app(argc, argv);
  QApplication::setApplicationDisplayName(tobrin::kProgramTitle);
  tobrin::InstallFontSubstitutes();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;

  tobrin::Settings settings;
  auto window = std::make_unique<tobrin::Tfrm_gmain>(TOBRIN_BENCH_DATA_DIR, settings);
  tobrin::window = window.get();
  // The figures are for the design's size, whatever zoom the user's settings keep.
  window->SetZoom(1.0);
  window->Change([](tobrin::MachineState& state) { tobrin::FillRam(state); });
  // The steady state of a running program: the splash has gone.
  window->findChild<QWidget*>("pn_splash")->hide();
  window->show();
  while (!window->windowHandle() || !window->windowHandle()->isExposed())
    QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  QApplication::processEvents();

  const bool names_loaded = window->machine().op_names[1] == "LOAD";
  tobrin::bench::SummaryReporter reporter;
  if (names_loaded) benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();

  using tobrin::bench::PrintFigure;
  using tobrin::bench::PrintMissing;
  using Reporter = tobrin::bench::SummaryReporter;
  if (!names_loaded) std::printf("the standard set was not loaded from %s\n", TOBRIN_BENCH_DATA_DIR);
  if (const auto* run = reporter.Find("BM_Visualize")) {
    const double ms = Reporter::Milliseconds(*run);
    PrintFigure("visualize, full RAM", ms, "ms", "well under 1 ms", ms < 0.5);
  } else {
    PrintMissing("visualize, full RAM");
  }
  if (const auto* run = reporter.Find("BM_VisualizeWithoutPainting")) {
    tobrin::bench::PrintInfo("visualize without painting", Reporter::Milliseconds(*run), "ms");
  }
  if (const auto* run = reporter.Find("BM_VisualizeAndRepaint")) {
    const double ms = Reporter::Milliseconds(*run);
    PrintFigure("visualize + window repaint", ms, "ms", "< 16 ms", ms < 16);
  } else {
    PrintMissing("visualize + window repaint");
  }
  if (const auto* run = reporter.Find("BM_ZoomTo200Repainted")) {
    const double ms = Reporter::Milliseconds(*run);
    PrintFigure("zoom change to 200 % repainted", ms, "ms", "<= 100 ms", ms <= 100);
  } else {
    PrintMissing("zoom change to 200 % repainted");
  }
  if (const auto* run = reporter.Find("BM_ZoomTo200AgainRepainted")) {
    tobrin::bench::PrintInfo("zoom to 200 % again, repainted", Reporter::Milliseconds(*run), "ms");
  }
  return names_loaded ? 0 : 1;
}
