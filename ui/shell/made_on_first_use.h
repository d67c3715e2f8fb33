#pragma once

#include <functional>
#include <utility>

namespace tobrin {

// A window part that is made when it is first used rather than with the window: the
// dialogs are shown in few runs, and making them would only delay the start. It reads
// like the pointer it replaces; the part it makes is owned by its Qt parent.
template <typename Part>
class MadeOnFirstUse {
 public:
  MadeOnFirstUse() = default;
  explicit MadeOnFirstUse(std::function<Part*()> make) : make_(std::move(make)) {}

  Part* get() {
    if (part_ == nullptr) part_ = make_();
    return part_;
  }
  Part* operator->() { return get(); }
  operator Part*() { return get(); }

  bool made() const { return part_ != nullptr; }

 private:
  std::function<Part*()> make_;
  Part* part_ = nullptr;
};

}  // namespace tobrin
