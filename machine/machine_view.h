#pragma once

#include <string>
#include <string_view>

namespace tobrin {

// The only way the machine reaches a window. The main window draws; the headless
// runner and the tests have their own implementations.
class MachineView {
 public:
  virtual ~MachineView() = default;

  virtual void visualize() = 0;
  virtual void ShowRAM() = 0;
  // Shows the named data-path shape and returns only when the blink is over.
  virtual void BlinkShape(std::string_view shape) = 0;
  virtual bool ControlUnitHidden() const = 0;
  virtual void StartRunTimer() = 0;
  virtual void StopRunTimer() = 0;
  virtual void SetRunInterval(int milliseconds) = 0;
  // Modal: returns when the user has closed the message.
  virtual void ShowNotice(const std::string& text) = 0;
};

}  // namespace tobrin
