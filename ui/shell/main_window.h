#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "machine/breakpoints.h"
#include "machine/history.h"
#include "machine/machine_state.h"
#include "machine/message.h"
#include "machine/sequencer.h"
#include "ui/shell/made_on_first_use.h"
#include "ui/drawing/theme.h"

class QFileDialog;
class QMenu;
class QMenuBar;

namespace tobrin {

class Tfrm_ramline;
class Tfrm_options;
class Settings;
class ToolbarPane;
class DataPathPane;
class RamViewPane;
class MicroProgramPane;
class OwnWindows;
class TimelineWindow;
class ValueLabel;

// The one window of the program. It owns the machine and four panes that show it: the
// toolbar, the data path, the RAM views and the micro program view, all drawn inside
// one area ("drawn_area") as the layout table places them, below the menu bar. Every
// command goes one way: it changes the machine through machine/, the change becomes an
// entry of the history, then every pane shows the result once.
class Tfrm_gmain : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(Tfrm_gmain)

 public:
  // executable_dir is where the standard sets are looked for after the current
  // directory. With run_form_create false the caller runs FormCreate itself (tests).
  explicit Tfrm_gmain(std::string executable_dir, bool run_form_create = true);
  ~Tfrm_gmain() override;

  // What the window shows; it changes only through the commands below.
  const MachineState& machine() const { return state; }
  // Tests set up a machine in place; everything else goes through a command.
  MachineState& MachineForTests() { return state; }
  // Runs one change of the machine (a machine/ function), then shows the result once.
  void Change(const std::function<void(MachineState&)>& change);
  int SelectedCell() const { return selected_cell; }
  // Every change since the start state, for going back in time.
  const History& history() const { return *history_; }
  const Breakpoints& breakpoints() const { return breakpoints_; }
  // Starts the history anew at the machine as it is, keeping at most bound_bytes.
  void RestartHistory(std::size_t bound_bytes = kDefaultHistoryBound);
  // True exactly while a data-path shape blinks before its operation applies.
  bool Blinking() const { return pending_.has_value(); }

  // Every pane shows the machine.
  void visualize();
  void ShowRAM();
  void ShowMPM();
  bool ControlUnitHidden() const;
  void StartRunTimer();
  void StopRunTimer();
  void SetRunInterval(int milliseconds);
  // Modal: returns when the user has closed the message.
  void ShowNotice(const QString& text);
  void ChangeMode();
  void FormCreate();

  // The commands, as the controls and timers reach them. A click on a micro-operation
  // and a micro step blink their shape first and apply when tm_blink fires; they return
  // whether they changed anything at once (no shape to blink).
  bool ClickMicroOperation(int tag);
  bool StepMicroOp();
  void StepInstruction();
  void StartRunning();
  void PauseRunning();
  void ResetMachine();
  void ChangeSpeed();
  void RunTick();
  void EndBlinkAndApply();
  void SplashTimeUp();
  void HideSplash();
  void ToggleControlUnit();
  void CoverControlUnitUnlessChecked();
  void ShowControlUnitChecked();
  void SetAddressBusFromField();
  void SetDataBusFromField();
  void ClearProgram();
  void PressOnProgramGrid(Qt::MouseButton button, const QPoint& point);
  // Marks the row of the address and edits its cell in the line editor (a left press
  // on the row, or Enter on the program view).
  void EditCell(int address);
  void InsertCellAtSelection();
  void DeleteCellAtSelection();
  void ToggleRecording();
  void OpenProgram();
  // Opens a program or micro code set named on the command line or in File > Open Recent.
  void OpenFile(const std::string& path);
  // File > Open Recent: the files last opened or saved, newest first. A file that is
  // gone is dropped from the list and reported as Open reports it.
  void OpenRecentFile(const QString& path);
  void ClearRecentFiles();
  void SaveProgram();
  void SaveMinzelProgram();
  // These three return false when the user cancelled and nothing changed.
  bool OpenMicroCode();
  bool SaveMicroCode();
  bool ChooseMode();

  // Going back in time; each returns false when there was nowhere to go. A jump puts
  // the whole machine in the state after the given entry (0: the start).
  bool StepBack();
  bool MacroStepBack();
  bool RedoStep();
  bool JumpToEntry(std::int64_t entry);
  // Breakpoints on the program view's current row, or on the row the popup menu is for.
  void ToggleBreakpointAtCurrentRow();
  void ToggleBreakpointAtSelection();
  // Windows of their own: the timeline, the result of checking the program, the
  // keyboard reference and the About box.
  TimelineWindow* ShowTimeline();
  void CheckProgramAgainstExercise();
  void ShowKeyboardReference();
  void ShowAbout();
  // The narration line under the drawn area tells in words what each command did.
  void ShowNarrationLine(bool shown);
  bool NarrationLineShown() const;
  // View -> Language: every text of the program in that language at once, remembered
  // for the next start ("en", "de", "fr", "es").
  void ChooseLanguage(const std::string& code);
  // The drawn window's zoom factor (1.0: the design's size, up to 3.0). SetZoom places
  // every control of the drawn area anew at that factor, keeping the controls, and sizes
  // the window around it; it stores nothing.
  double Zoom() const { return zoom_; }
  void SetZoom(double zoom);
  // The View menu's zoom commands; the zoom they choose is remembered for the next run.
  void ZoomIn();
  void ZoomOut();
  void ActualSize();
  // Presentation: the largest zoom at which the window fits its screen's free area, and
  // the window centred there.
  void Present();
  // The high-contrast look of the whole window and of its dialogs (ui/drawing/theme.h).
  void ShowHighContrast(bool on);
  bool HighContrastShown() const { return theme_.HighContrast(); }

  MadeOnFirstUse<Tfrm_ramline> frm_ramline;
  MadeOnFirstUse<Tfrm_options> frm_options;

  const std::string& executable_dir() const { return executable_dir_; }
  // What the user chose for the window, kept between runs.
  Settings& settings() { return *settings_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Runs a command guarded against errors and shows the machine once afterwards,
  // unless the command failed or reports that it left everything as it was (false).
  // What it changed becomes one history entry of the given kind; steps and clicks
  // (kSelfRecorded) record each micro-operation themselves.
  static constexpr std::optional<EntryKind> kSelfRecorded = std::nullopt;
  void Command(const std::function<void()>& change, std::optional<EntryKind> kind = EntryKind::kEdit) {
    MaybeCommand(
        [&change] {
          change();
          return true;
        },
        kind);
  }
  void MaybeCommand(const std::function<bool()>& change,
                    std::optional<EntryKind> kind = EntryKind::kEdit);
  // Going back in time: the run stops, nothing is recorded, the machine is shown.
  void JumpCommand(const std::function<bool()>& jump);
  // The same as handlers for the panes' controls; Guard only reports errors.
  std::function<void()> AsCommand(std::function<void()> change,
                                  std::optional<EntryKind> kind = EntryKind::kEdit);
  std::function<void()> AsMaybeCommand(std::function<bool()> change,
                                       std::optional<EntryKind> kind = EntryKind::kEdit);
  std::function<void()> Guard(std::function<void()> handler);

  // What a blink applies when tm_blink fires: a click on a micro-operation, or a
  // micro step, on the machine as it is then.
  struct BlinkedOperation {
    enum class Kind { kClick, kMicroStep };
    Kind kind;
    int tag = -1;  // of a click
  };
  void StartBlink(std::string_view shape, BlinkedOperation operation);
  // Ends a blink without applying it: the window closes.
  void CancelBlink();
  void ApplyClick(int tag);
  void ApplyMicroStep();

  // The commands that are running: a command may open a dialog, and a run tick may
  // come while it is open. What an enclosing command changed up to then becomes its
  // entry first, so that entries follow the order in which the changes were made.
  struct OpenCommand {
    std::optional<EntryKind> kind;
    MachineState before;
  };
  void RecordOpenCommands();
  // After each command: the timeline follows, and the memory bound is told once.
  void AfterCommand();

  MachineState state;
  int selected_cell = 0;
  std::optional<BlinkedOperation> pending_;
  std::unique_ptr<History> history_;
  std::vector<std::unique_ptr<OpenCommand>> open_commands_;
  Breakpoints breakpoints_;
  // The first tick after Run executes the instruction it stands on, marked or not.
  bool run_leaves_breakpoint_ = false;

  QMenuBar* menu_bar_ = nullptr;
  ValueLabel* lb_narration = nullptr;
  void Narrate(const QString& what, const MachineState& before);
  // The words for what a command of this kind did; empty when it did nothing to tell.
  QString WhatCommandDid(std::optional<EntryKind> kind, std::int64_t entries_added) const;
  QWidget* drawn_area_ = nullptr;
  // The language menu's mark on the language in use.
  void ShowLanguageChosen();
  // The window's texts that are not the layout's or the menus'.
  void RetranslateOwnTexts();
  // The controls of the layout by name, for placing them anew at another zoom.
  QHash<QString, QWidget*> controls_;
  double zoom_ = 1.0;
  void StoreZoom() const;
  ThemeSwitch theme_;
  // Every other window of ours takes the look and the zoom, and a place on the screen.
  OwnWindows* own_windows_ = nullptr;
  TimelineWindow* timeline_ = nullptr;
  std::unique_ptr<ToolbarPane> toolbar_;
  std::unique_ptr<DataPathPane> data_path_;
  std::unique_ptr<RamViewPane> ram_view_;
  std::unique_ptr<MicroProgramPane> micro_program_;
  QWidget* pn_splash = nullptr;
  QTimer* tm_blink = nullptr;
  QTimer* tm_run = nullptr;
  QTimer* tm_splash = nullptr;

  // The file dialogs, one of each kind, made on first use.
  enum class FileDialogKind {
    kOpenMicroCode,
    kSaveMicroCode,
    kOpenProgram,
    kSaveProgram,
    kSaveMinzelText,
    kSaveMinzelProgram,
  };
  QFileDialog* FileDialog(FileDialogKind kind);
  std::array<QFileDialog*, 6> file_dialogs_{};

  void CreateDialogs();
  void BuildPanes();
  void BuildTimers();
  void ConnectPanes();
  void ConnectMenuCommands();
  // Puts a file opened or saved at the top of the recent files, and the menu shows them.
  void RememberFile(const std::string& path);
  void ShowRecentFiles(const QStringList& files);
  QMenu* recent_menu_ = nullptr;
  Settings* settings_ = nullptr;
  // Reads a micro code file, proposes the next recording slot, then reads the names.
  void LoadMicroCodePair(const std::string& mpc_path, const std::string& nam_path);
  // The standard set of the current mode, as the runner loads it, then the proposal.
  void LoadStandardSetOfMode();
  // Reads a program file of a known kind and takes it, switching the mode by its kind.
  void OpenProgramFile(const std::string& path, bool was_minzel);
  // What a step or click ended with: running stops if it must, the messages are shown,
  // then the window shows the machine.
  void EndStep(StepOutcome outcome);
  void ShowNotices(const std::vector<Message>& notices);
  void SetProposedRecordAddress();

  std::string executable_dir_;
};

}  // namespace tobrin
