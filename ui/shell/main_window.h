#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "machine/session.h"
#include "ui/drawing/theme.h"
#include "ui/shell/made_on_first_use.h"
#include "ui/shell/window_zoom.h"

class QMenu;
class QMenuBar;
class QTimer;

namespace tobrin {

class Asker;
class BlinkedSteps;
class CommandRunner;
class DataPathPane;
class InstructionSetWindow;
class MicroProgramPane;
class OwnWindows;
class RecoveryKeeper;
class RamViewPane;
class Settings;
class Tfrm_options;
class Tfrm_ramline;
class TimelineWindow;
class ToolbarPane;
class ValueLabel;
struct CommandRow;
struct CommandTargets;
enum class Records : std::uint8_t;

// The one window of the program: a shell around a Session. It lays out the drawn area
// ("drawn_area") with its four panes, the menu bar built from the command table and the
// narration line, and keeps the timers and the zoom. The commands themselves live in
// ui/commands/ and drive the session; after each the window shows the session once.
class Tfrm_gmain : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(Tfrm_gmain)

 public:
  // executable_dir is where the standard sets are looked for after the current
  // directory; settings are what the user chose, read by the caller, which keeps them
  // beyond the window. With run_form_create false the caller runs FormCreate itself (tests).
  Tfrm_gmain(std::string executable_dir, Settings& settings, bool run_form_create = true);
  ~Tfrm_gmain() override;

  const Session& session() const { return session_; }
  const MachineState& machine() const { return session_.state(); }
  const History& history() const { return session_.history(); }
  const Breakpoints& breakpoints() const { return session_.breakpoints(); }
  // One edit of the machine (tests set up a machine so), then the window shows it.
  void Change(const std::function<void(MachineState&)>& change);
  void RestartHistory(std::size_t bound_bytes = kDefaultHistoryBound);
  // Every question and message of the window goes through this asker; tests answer
  // through one of their own.
  void UseAsker(std::unique_ptr<Asker> asker);
  Asker& asker() { return *asker_; }
  // What the user chose for the window, kept between runs.
  Settings& settings() { return *settings_; }
  int SelectedCell() const { return selected_cell_; }

  // Every pane shows the session.
  void visualize();
  void FormCreate();

  // Whether a click on a micro-operation or a micro step is blinking its shape, for one
  // interval of tm_blink, before it applies (BlinkedSteps, ui/shell/blink.h).
  bool Blinking() const;
  bool ControlUnitHidden() const;
  void HideSplash();
  // A program or micro code set named on the command line, opened as Open would.
  void OpenFile(const std::string& path);
  TimelineWindow* ShowTimeline();
  // Help → Instruction Set, which follows the machine's micro code from then on.
  InstructionSetWindow* ShowInstructionSet();
  // Keeps a copy of the work in folder that survives a crash (ui/shell/recovery.h), and
  // first offers the copy an earlier run left there. Without it nothing is kept (tests).
  void KeepRecoveryCopies(const QString& folder);
  RecoveryKeeper* recovery() { return recovery_.get(); }

  // The narration line under the drawn area tells in words what each command did.
  void ShowNarrationLine(bool shown);
  bool NarrationLineShown() const;
  // The counts line below it: instructions and micro-operations since Reset.
  void ShowCountsLine(bool shown);
  bool CountsLineShown() const;
  // The drawn window's zoom factor (1.0: the design's size, up to 3.0); SetZoom places
  // every control anew at that factor and sizes the window around it, storing nothing.
  double Zoom() const { return zoom_; }
  void SetZoom(double zoom);
  // The largest zoom at which the window fits its screen's free area, window centred.
  void Present();
  // The high-contrast look of the whole window and of its dialogs (ui/drawing/theme.h).
  void ShowHighContrast(bool on);
  bool HighContrastShown() const { return theme_.HighContrast(); }
  // The menu's marks follow what the window shows.
  void ShowChecks();

  MadeOnFirstUse<Tfrm_ramline> frm_ramline;
  MadeOnFirstUse<Tfrm_options> frm_options;
  const std::string& executable_dir() const { return executable_dir_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void BuildPanes();
  void BuildTimers();
  ZoomedWindow ZoomedParts();
  void CancelBlink();

  Session session_;
  Settings* settings_ = nullptr;
  std::unique_ptr<Asker> asker_;
  std::unique_ptr<CommandTargets> targets_;
  int selected_cell_ = 0;
  double zoom_ = 1.0;
  ThemeSwitch theme_;
  OwnWindows* own_windows_ = nullptr;
  TimelineWindow* timeline_ = nullptr;
  InstructionSetWindow* instruction_set_ = nullptr;
  QMenuBar* menu_bar_ = nullptr;
  ValueLabel* lb_narration = nullptr;
  ValueLabel* lb_counts = nullptr;
  QWidget* drawn_area_ = nullptr;
  QHash<QString, QWidget*> controls_;
  std::unique_ptr<ToolbarPane> toolbar_;
  std::unique_ptr<DataPathPane> data_path_;
  std::unique_ptr<RamViewPane> ram_view_;
  std::unique_ptr<MicroProgramPane> micro_program_;
  // After the panes and the narration line they reach; every command runs through
  // the runner.
  std::unique_ptr<CommandRunner> runner_;
  std::unique_ptr<BlinkedSteps> steps_;
  std::unique_ptr<RecoveryKeeper> recovery_;
  QWidget* pn_splash = nullptr;
  QTimer* tm_run = nullptr;
  QTimer* tm_splash = nullptr;
  std::string executable_dir_;
};

}  // namespace tobrin
