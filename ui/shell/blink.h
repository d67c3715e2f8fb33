#pragma once

#include <functional>
#include <optional>
#include <string_view>

class QTimer;
class QWidget;

namespace tobrin {

class DataPathPane;

// A click on a micro-operation or a micro step shows its shape for one interval of
// tm_blink; when the timer fires, the shape goes and the operation applies. A step or
// click that comes meanwhile is dropped by the caller (Pending); other commands run at
// once, and the operation then applies to the machine as they left it.
class Blink {
 public:
  struct Operation {
    bool micro_step = false;
    int tag = -1;  // of a click
  };

  // The timer "tm_blink" is owner's child; apply runs when it fires.
  Blink(QWidget* owner, DataPathPane& data_path, std::function<void(Operation)> apply);

  bool Pending() const { return pending_.has_value(); }
  void Start(std::string_view shape, Operation operation);
  // Ends the blink without applying it (the user went back in time, the window closes).
  void Cancel();

 private:
  void End();

  DataPathPane& data_path_;
  std::function<void(Operation)> apply_;
  std::optional<Operation> pending_;
  QTimer* tm_blink = nullptr;
};

}  // namespace tobrin
