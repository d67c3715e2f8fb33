#pragma once

#include <QCheckBox>
#include <QEventLoop>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <functional>
#include <type_traits>
#include <string>
#include <string_view>
#include <vector>

#include "machine/machine_state.h"
#include "machine/sequencer.h"
#include "ui/error_report.h"
#include "ui/made_on_first_use.h"
#include "ui/shape_widget.h"
#include "ui/string_grid.h"

class QFileDialog;

namespace tobrin {

class Tfrm_ramline;
class Tfrm_options;

// The one window of the program: the data-path diagram with its registers, buttons,
// grids and the toolbar. It owns the machine, draws it on request and turns events
// into calls of machine/; what a step or click returns decides its timer and messages.
class Tfrm_gmain : public QWidget {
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
  // True exactly while a data-path shape blinks: steps and clicks wait for it.
  bool Blinking() const { return !blink_done; }

  void visualize();
  void ShowRAM();
  void ShowMPM();
  bool ControlUnitHidden() const;
  void StartRunTimer();
  void StopRunTimer();
  void SetRunInterval(int milliseconds);
  // Modal: returns when the user has closed the message.
  void ShowNotice(const std::string& text);
  void ChangeMode();
  void FormCreate();

  // The commands, as the controls and timers reach them.
  void UserClick(int tag);
  void StepMicroOp();
  void StepInstruction();
  void StartRunning();
  void PauseRunning();
  void ResetMachine();
  void ChangeSpeed();
  void RunTick();
  void EndBlink();
  void FlashRecordingMark();
  void SplashTimeUp();
  void HideSplash();
  void ToggleControlUnit();
  void CoverControlUnitUnlessChecked();
  void SetAddressBusFromField();
  void SetDataBusFromField();
  void ClearProgram();
  void PressOnProgramGrid(Qt::MouseButton button, const QPoint& point);
  bool RepaintProgramGridBeforeWheel(QWheelEvent* event);
  void InsertCellAtSelection();
  void DeleteCellAtSelection();
  void ToggleRecording();
  void OpenProgram();
  void SaveProgram();
  void SaveMinzelProgram();
  // These three return false when the user cancelled and nothing changed.
  bool OpenMicroCode();
  bool SaveMicroCode();
  bool ChooseMode();

  MadeOnFirstUse<Tfrm_ramline> frm_ramline;
  MadeOnFirstUse<Tfrm_options> frm_options;

  const std::string& executable_dir() const { return executable_dir_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Runs a command guarded against errors and shows the machine once afterwards,
  // unless the command failed or reports that it left everything as it was (false).
  void Command(const std::function<void()>& change) {
    MaybeCommand([&change] {
      change();
      return true;
    });
  }
  void MaybeCommand(const std::function<bool()>& change);
  // Shows the named shape and returns only when the blink is over (nothing for "").
  void BlinkShape(std::string_view shape);

  MachineState state;
  int selected_cell = 0;
  bool makro_blink = false;
  bool blink_done = true;

  // Controls that the handlers and the refresh use by name.
  QWidget* Panel1 = nullptr;
  QGroupBox* gb_macrocode = nullptr;
  QGroupBox* gb_microcode = nullptr;
  QToolButton* BitBtn2 = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QScrollBar* sb_speed = nullptr;
  QSpinBox* se_address = nullptr;
  QLineEdit* ed_Name = nullptr;
  QLineEdit* ed_AB = nullptr;
  QLineEdit* ed_DB = nullptr;
  ShapeWidget* sh_makro = nullptr;
  ShapeWidget* sh_iszero = nullptr;
  ShapeWidget* sh_stopp_panel = nullptr;
  QLabel* pn_hide_ctrl = nullptr;
  QWidget* pn_splash = nullptr;
  QWidget* Image2 = nullptr;
  QLabel *lb_AB = nullptr, *lb_RAM_AD = nullptr, *lb_DB = nullptr, *lb_ACC_AC = nullptr,
         *lb_RAM_D = nullptr, *lb_INS_OP = nullptr, *lb_INS_AD = nullptr, *lb_PC_CT = nullptr,
         *lb_MPC_OP = nullptr, *lb_MPC_MC = nullptr, *lb_MPC_Name = nullptr,
         *lb_Minzel_Mode = nullptr;
  QWidget *pb_saveram_mzl = nullptr, *pb_ACC_RST = nullptr, *pb_ACC_PLS = nullptr,
          *pb_ACC_MIN = nullptr;
  StringGrid* sg_RAM = nullptr;
  StringGrid* sg_DRAM = nullptr;
  StringGrid* sg_MPM = nullptr;
  QMenu* pmInsertDelete = nullptr;
  QTimer* tm_blink = nullptr;
  QTimer* tm_run = nullptr;
  QTimer* tm_makro = nullptr;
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
  // Wiring of the file and mode commands, and of the editing commands.
  void WireFileCommands();
  void WireEditing();
  // Reads a micro code file, proposes the next recording slot, then reads the names.
  void LoadMicroCodePair(const std::string& mpc_path, const std::string& nam_path);
  // The standard set of the current mode, as the runner loads it, then the proposal.
  void LoadStandardSetOfMode();
  // What a step or click ended with: running stops if it must, the messages are shown,
  // then the window shows the machine.
  void EndStep(StepOutcome outcome);
  void ShowNotices(const std::vector<std::string_view>& notices);
  void BuildControls();
  void BuildTimers();
  void WireMicroOpButtons();
  void WireCommands();
  void SetLabel(QLabel* label, const QString& text);
  void ApplyModeVisibility();
  void SetProposedRecordAddress();
  // Connects a handler so that an exception escaping it reaches the error report.
  template <typename Sender, typename Signal, typename Handler>
  void On(const Sender* sender, Signal signal, Handler handler) {
    QObject::connect(sender, signal, this, [this, handler]() { Guarded(this, handler); });
  }
  // Connects a command: guarded, and the machine is shown once afterwards.
  template <typename Sender, typename Signal, typename Handler>
  void OnCommand(const Sender* sender, Signal signal, Handler handler) {
    QObject::connect(sender, signal, this, [this, handler]() {
      if constexpr (std::is_same_v<decltype(handler()), bool>) {
        MaybeCommand(handler);
      } else {
        Command(handler);
      }
    });
  }

  std::string executable_dir_;
  QHash<QString, ShapeWidget*> shapes_;
  QPointer<QEventLoop> blink_loop_;
};

}  // namespace tobrin
