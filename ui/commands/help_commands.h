#pragma once

#include <string>

#include "machine/session.h"

class QWidget;

namespace tobrin {

class Asker;

// The commands that open windows of their own and leave the machine alone: checking the
// program against an exercise, the keyboard reference and the About box.
class HelpCommands {
 public:
  HelpCommands(QWidget* parent, const Session& session, Asker& asker, std::string executable_dir)
      : parent_(parent), session_(session), asker_(asker), executable_dir_(std::move(executable_dir)) {}

  void CheckProgram();
  void ShowKeyboardReference();
  void ShowAbout();

 private:
  QWidget* parent_;
  const Session& session_;
  Asker& asker_;
  std::string executable_dir_;
};

}  // namespace tobrin
