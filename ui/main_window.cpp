#include "ui/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMessageBox>
#include <QResizeEvent>
#include <utility>

#include "files/micro_code_files.h"
#include "files/standard_sets.h"
#include "machine/sequencer.h"
#include "ui/data_path_pane.h"
#include "ui/error_report.h"
#include "ui/fonts.h"
#include "ui/layout_builder.h"
#include "ui/layout_table.h"
#include "ui/micro_program_pane.h"
#include "ui/options_dialog.h"
#include "ui/pane_support.h"
#include "ui/ram_line_dialog.h"
#include "ui/ram_view_pane.h"
#include "ui/svg_picture.h"
#include "ui/toolbar_pane.h"

// The artwork lives in a static library, so its resources are registered by hand.
static void InitArtResources() { Q_INIT_RESOURCE(art); }

namespace tobrin {

Tfrm_gmain::Tfrm_gmain(std::string executable_dir, bool run_form_create)
    : executable_dir_(std::move(executable_dir)) {
  InitArtResources();
  setObjectName("frm_gmain");
  setWindowTitle(kProgramTitle);
  setWindowIcon(SvgGlyph(":/art/app_icon.svg"));
  setFont(DesignFont(ToQString(kMainWindow.font.family), kMainWindow.font.px));
  resize(kMainWindow.w, kMainWindow.h);
  move(kMainWindow.x, kMainWindow.y);

  BuildPanes();
  BuildTimers();
  ConnectPanes();
  toolbar_->TakeFocus();

  if (run_form_create) FormCreate();
  CreateDialogs();
}

Tfrm_gmain::~Tfrm_gmain() {
  // Nothing may reach the panes once they are gone: the blink ends unapplied, and the
  // controls go before the panes that point at them.
  CancelBlink();
  delete drawn_area_;
}

void Tfrm_gmain::CreateDialogs() {
  frm_ramline = MadeOnFirstUse<Tfrm_ramline>([this] { return new Tfrm_ramline(state, this); });
  frm_options = MadeOnFirstUse<Tfrm_options>([this] { return new Tfrm_options(this); });
}

// Every control of the layout lies in the drawn area, at the place the table gives it
// there; the area lies at the window's top left and has the layout's window size.
void Tfrm_gmain::BuildPanes() {
  drawn_area_ = new QWidget(this);
  drawn_area_->setObjectName("drawn_area");
  drawn_area_->setGeometry(0, 0, kMainWindow.w, kMainWindow.h);
  drawn_area_->setAutoFillBackground(true);  // opaque: it draws its whole rectangle itself
  const BuiltControls built = BuildLayout(
      drawn_area_, MainWindowDesign(), 1.0, [this](const LayoutRow& design, QWidget* parent) {
        if (RamViewPane::MakesGrid(design)) return RamViewPane::MakeGrid(design, parent, state);
        return MicroProgramPane::MakeGrid(design, parent, state);
      });
  toolbar_ = std::make_unique<ToolbarPane>(built);
  data_path_ = std::make_unique<DataPathPane>(built);
  ram_view_ = std::make_unique<RamViewPane>(built, this);
  micro_program_ = std::make_unique<MicroProgramPane>(built, this);

  // The splash over the middle goes at the first click on it.
  pn_splash = Bound<QWidget>(built, "pn_splash");
  for (QWidget* clickable : {pn_splash, Bound<QWidget>(built, "Image2")})
    new MousePressHook(clickable, [this] { Guarded(this, [this] { HideSplash(); }); });
}

void Tfrm_gmain::BuildTimers() {
  auto make_timer = [this](const char* name, int interval) {
    auto* timer = new QTimer(this);
    timer->setObjectName(name);
    timer->setInterval(interval);
    return timer;
  };
  tm_blink = make_timer("tm_blink", 1000);
  tm_run = make_timer("tm_run", 1000);
  tm_splash = make_timer("tm_splash", 7000);
  connect(tm_run, &QTimer::timeout, this, AsCommand([this] { RunTick(); }));
  connect(tm_blink, &QTimer::timeout, this, Guard([this] { EndBlinkAndApply(); }));
  connect(tm_splash, &QTimer::timeout, this, Guard([this] { SplashTimeUp(); }));
}

void Tfrm_gmain::ConnectPanes() {
  // A read or write error ends the command and reaches the error report. Saving
  // changes nothing the window shows; the others are shown once when they took effect.
  toolbar_->Connect(
      this, {
                .new_program = AsCommand([this] { ClearProgram(); }),
                .open_program = AsCommand([this] { OpenProgram(); }),
                .save_program = Guard([this] { SaveProgram(); }),
                .save_minzel_program = Guard([this] { SaveMinzelProgram(); }),
                .macro_step = AsCommand([this] { StepInstruction(); }),
                .run = Guard([this] { StartRunning(); }),
                .pause = Guard([this] { PauseRunning(); }),
                .reset = AsCommand([this] { ResetMachine(); }),
                .speed_changed = Guard([this] { ChangeSpeed(); }),
                .open_micro_code = AsMaybeCommand([this] { return OpenMicroCode(); }),
                .save_micro_code = AsMaybeCommand([this] { return SaveMicroCode(); }),
                .micro_step = AsMaybeCommand([this] { return StepMicroOp(); }),
                .toggle_recording = AsCommand([this] { ToggleRecording(); }),
                .toggle_control_unit = Guard([this] { ToggleControlUnit(); }),
                .control_unit_mark_changed = Guard([this] { CoverControlUnitUnlessChecked(); }),
                .choose_mode = AsMaybeCommand([this] { return ChooseMode(); }),
            });
  data_path_->Connect(
      this, {
                .click_micro_op =
                    [this](int tag) { MaybeCommand([this, tag] { return ClickMicroOperation(tag); }); },
                .set_address_bus = AsCommand([this] { SetAddressBusFromField(); }),
                .set_data_bus = AsCommand([this] { SetDataBusFromField(); }),
            });
  ram_view_->Connect(
      this, {
                .press =
                    [this](Qt::MouseButton button, const QPoint& point) {
                      Command([this, button, point] { PressOnProgramGrid(button, point); });
                    },
                .insert_cell = AsCommand([this] { InsertCellAtSelection(); }),
                .delete_cell = AsCommand([this] { DeleteCellAtSelection(); }),
            });
}

void Tfrm_gmain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // With nothing above or below it yet, the drawn area fills the window, and the
  // toolbar spans its width.
  if (!drawn_area_) return;
  drawn_area_->resize(size());
  toolbar_->StretchTo(drawn_area_->width());
}

void Tfrm_gmain::closeEvent(QCloseEvent* event) {
  // An operation still blinking is dropped: nothing applies, and no message of it
  // comes, after the window is closed.
  CancelBlink();
  QWidget::closeEvent(event);
}

// ---- start-up -------------------------------------------------------------------

void Tfrm_gmain::FormCreate() {
  try {
    data_path_->ClearBusFields();
    visualize();
    PrepareStartState(state);
    selected_cell = 0;
    LoadStandardSetOfMode();
    visualize();
    pn_splash->show();
    tm_splash->start();
  } catch (const std::exception& error) {
    // The window still opens, with what the first refresh showed; the splash stays
    // until it is clicked, since its timer was never started.
    ReportError(this, QString::fromLocal8Bit(error.what()));
  }
}

void Tfrm_gmain::LoadMicroCodePair(const std::string& mpc_path, const std::string& nam_path) {
  TakeMicroCodeSet(state, ReadMicroCodeSet(mpc_path, nam_path));
  SetProposedRecordAddress();
}

void Tfrm_gmain::LoadStandardSetOfMode() {
  LoadStandardSet(state, executable_dir_);
  SetProposedRecordAddress();
}

void Tfrm_gmain::SetProposedRecordAddress() {
  micro_program_->ProposeRecordAddress(ProposedRecordAddress(state));
}

void Tfrm_gmain::ChangeMode() {
  LoadStandardSetOfMode();
  ShowMPM();
}

// ---- the command path -----------------------------------------------------------

void Tfrm_gmain::visualize() {
  data_path_->Refresh(state);
  ram_view_->Refresh(state);
  micro_program_->Refresh(state);
  toolbar_->Refresh(state);
}

void Tfrm_gmain::ShowRAM() { ram_view_->Refresh(state); }
void Tfrm_gmain::ShowMPM() { micro_program_->Refresh(state); }

void Tfrm_gmain::MaybeCommand(const std::function<bool()>& change) {
  bool show = false;
  // An error ends the command before it changed anything: nothing to show then.
  Guarded(this, [&] { show = change(); });
  if (show) visualize();
}

std::function<void()> Tfrm_gmain::AsCommand(std::function<void()> change) {
  return [this, change = std::move(change)] { Command(change); };
}

std::function<void()> Tfrm_gmain::AsMaybeCommand(std::function<bool()> change) {
  return [this, change = std::move(change)] { MaybeCommand(change); };
}

std::function<void()> Tfrm_gmain::Guard(std::function<void()> handler) {
  return [this, handler = std::move(handler)] { Guarded(this, handler); };
}

void Tfrm_gmain::Change(const std::function<void(MachineState&)>& change) {
  Command([this, &change] { change(state); });
}

bool Tfrm_gmain::ControlUnitHidden() const { return data_path_->Covered(); }
void Tfrm_gmain::StartRunTimer() {
  if (!tm_run->isActive()) tm_run->start();
}
void Tfrm_gmain::StopRunTimer() { tm_run->stop(); }
void Tfrm_gmain::SetRunInterval(int milliseconds) { tm_run->setInterval(milliseconds); }

void Tfrm_gmain::ShowNotice(const std::string& text) {
  QMessageBox box(QMessageBox::NoIcon, kProgramTitle, QString::fromStdString(text),
                  QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  box.setObjectName("notice");
  box.exec();
}

void Tfrm_gmain::ShowNotices(const std::vector<std::string_view>& notices) {
  for (std::string_view notice : notices) ShowNotice(std::string(notice));
}

// ---- the blink ------------------------------------------------------------------
// A click on a micro-operation or a micro step shows its shape for one interval of
// tm_blink; when the timer fires, the shape goes and the operation applies as one
// command. A step or click that comes meanwhile is dropped; other commands run at once,
// and the operation then applies to the machine as they left it.

void Tfrm_gmain::StartBlink(std::string_view shape, BlinkedOperation operation) {
  pending_ = operation;
  data_path_->ShowBlinkShape(shape);
  tm_blink->start();
}

void Tfrm_gmain::EndBlinkAndApply() {
  tm_blink->stop();
  data_path_->HideBlinkShape();
  const std::optional<BlinkedOperation> operation = std::exchange(pending_, std::nullopt);
  if (!operation) return;
  Command([this, &operation] {
    if (operation->kind == BlinkedOperation::Kind::kMicroStep) {
      ApplyMicroStep();
    } else {
      ApplyClick(operation->tag);
    }
  });
}

void Tfrm_gmain::CancelBlink() {
  if (tm_blink) tm_blink->stop();
  if (data_path_) data_path_->HideBlinkShape();
  pending_.reset();
}

// ---- stepping and running -------------------------------------------------------

void Tfrm_gmain::EndStep(StepOutcome outcome) {
  if (outcome.StopsRunning()) StopRunTimer();
  ShowNotices(NoticesFor(outcome));
}

bool Tfrm_gmain::ClickMicroOperation(int tag) {
  if (Blinking()) return false;
  const std::string_view shape = ShapeFor(tag, ControlUnitHidden());
  if (!shape.empty()) {
    StartBlink(shape, {BlinkedOperation::Kind::kClick, tag});
    return false;
  }
  ApplyClick(tag);
  return true;
}

// A recording started or stopped during the blink counts already.
void Tfrm_gmain::ApplyClick(int tag) {
  const ClickOutcome outcome = ExecuteManual(state, tag);
  if (outcome.halted) StopRunTimer();
  ShowNotices(NoticesFor(outcome));
}

bool Tfrm_gmain::StepMicroOp() {
  StopRunTimer();  // also when the step itself is dropped
  if (Blinking()) return false;
  const std::string_view shape = ShapeForMicroStep(state, ControlUnitHidden());
  if (!shape.empty()) {
    StartBlink(shape, {BlinkedOperation::Kind::kMicroStep});
    return false;
  }
  ApplyMicroStep();
  return true;
}

void Tfrm_gmain::ApplyMicroStep() { EndStep(MicroStep(state)); }

void Tfrm_gmain::StepInstruction() {
  if (Blinking()) return;
  EndStep(MacroStep(state));
}

void Tfrm_gmain::RunTick() { StepInstruction(); }
void Tfrm_gmain::StartRunning() { StartRunTimer(); }
void Tfrm_gmain::PauseRunning() { StopRunTimer(); }

void Tfrm_gmain::ResetMachine() {
  StopRunTimer();
  ResetRegisters(state);
}

void Tfrm_gmain::ChangeSpeed() { SetRunInterval(RunInterval(toolbar_->Speed())); }

// ---- splash and cover -----------------------------------------------------------

void Tfrm_gmain::SplashTimeUp() {
  tm_splash->stop();
  pn_splash->hide();
}
void Tfrm_gmain::HideSplash() { pn_splash->hide(); }

// The mark's own handler covers the control unit or uncovers it.
void Tfrm_gmain::ToggleControlUnit() { toolbar_->ToggleControlUnitMark(); }

void Tfrm_gmain::CoverControlUnitUnlessChecked() {
  data_path_->SetCovered(!toolbar_->ControlUnitMarked());
}

}  // namespace tobrin
