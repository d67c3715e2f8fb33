#pragma once

#include <string>
#include <string_view>

#include "machine/machine_view.h"

namespace tobrin {

// A window that draws nothing and allocates nothing: it counts refreshes and messages
// and keeps the run timer as a flag. Long headless runs (benchmarks, soak runs) use it.
class CountingView : public MachineView {
 public:
  void visualize() override { ++refreshes; }
  void ShowRAM() override {}
  void BlinkShape(std::string_view) override {}
  bool ControlUnitHidden() const override { return true; }
  void StartRunTimer() override { running = true; }
  void StopRunTimer() override { running = false; }
  void SetRunInterval(int) override {}
  void ShowNotice(const std::string&) override { ++notices; }

  long refreshes = 0;
  long notices = 0;
  bool running = false;
};

}  // namespace tobrin
