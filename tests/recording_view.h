#pragma once

#include <string>
#include <vector>

#include "machine/machine_view.h"

namespace tobrin {

// A MachineView for tests: it remembers every call, so a test can say what the
// machine asked of the window and in which order.
class RecordingView : public MachineView {
 public:
  void visualize() override { calls.push_back("visualize"); }
  void ShowRAM() override { calls.push_back("ShowRAM"); }
  void BlinkShape(std::string_view shape) override {
    calls.push_back("BlinkShape " + std::string(shape));
    blinked.emplace_back(shape);
  }
  bool ControlUnitHidden() const override { return control_unit_hidden; }
  void StartRunTimer() override {
    calls.push_back("StartRunTimer");
    running = true;
  }
  void StopRunTimer() override {
    calls.push_back("StopRunTimer");
    running = false;
  }
  void SetRunInterval(int milliseconds) override {
    calls.push_back("SetRunInterval " + std::to_string(milliseconds));
    interval = milliseconds;
  }
  void ShowNotice(const std::string& text) override {
    calls.push_back("ShowNotice");
    notices.push_back(text);
  }

  std::vector<std::string> calls;
  std::vector<std::string> blinked;
  std::vector<std::string> notices;
  bool control_unit_hidden = false;
  bool running = false;
  int interval = 1000;
};

}  // namespace tobrin
