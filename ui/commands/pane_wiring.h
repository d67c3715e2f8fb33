#pragma once

#include <functional>

class QTimer;

namespace tobrin {

class CommandRunner;
class DataPathPane;
class RamViewPane;
class Tfrm_gmain;
class ToolbarPane;
struct CommandTargets;

// The panes of the drawn area and what their events reach in the window.
struct WiredPanes {
  ToolbarPane& toolbar;
  DataPathPane& data_path;
  RamViewPane& ram_view;
  QTimer& run_timer;
  CommandRunner& runner;
  // The RAM cell the program view's popup menu acts on.
  int& selected_cell;
  // The window's targets are made anew with each asker, so they are looked up per event.
  std::function<CommandTargets&()> targets;
};

// The commands of the drawn controls that carry what the user pointed at; the others
// come from the command table (BuildMenuBar). Each runs through the window's CommandRunner.
void ConnectPaneEvents(Tfrm_gmain& window, const WiredPanes& panes);

}  // namespace tobrin
