#include "ui/shell/main_window.h"

#include <QApplication>
#include <QAction>
#include <QCloseEvent>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QResizeEvent>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "files/micro_code_files.h"
#include "files/standard_sets.h"
#include "machine/sequencer.h"
#include "ui/panes/data_path_pane.h"
#include "ui/dialogs/error_report.h"
#include "ui/shell/focus_mark.h"
#include "ui/drawing/fonts.h"
#include "ui/drawing/layout_builder.h"
#include "ui/drawing/layout_table.h"
#include "ui/commands/menu_commands.h"
#include "ui/panes/micro_program_pane.h"
#include "ui/panes/narration.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/shell/own_windows.h"
#include "ui/panes/pane_support.h"
#include "ui/dialogs/ram_line_dialog.h"
#include "ui/panes/ram_view_pane.h"
#include "ui/drawing/svg_picture.h"
#include "ui/drawing/text_formats.h"
#include "ui/timeline/timeline_window.h"
#include "ui/panes/toolbar_pane.h"
#include "translations/translator.h"
#include "ui/drawing/value_label.h"
#include "ui/settings/settings.h"
#include "ui/shell/zoom.h"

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
  move(kMainWindow.x, kMainWindow.y);
  own_windows_ = new OwnWindows(this, theme_, [this] { return zoom_; });

  history_ = std::make_unique<History>(state);
  BuildPanes();
  BuildTimers();
  ConnectPanes();
  ConnectMenuCommands();
  toolbar_->TakeFocus();
  // The menu bar lies above the drawn area, which keeps the layout's size.
  resize(kMainWindow.w, kMainWindow.h + menu_bar_->sizeHint().height());
  settings_ = new Settings(this);
  ShowNarrationLine(settings_->NarrationShown());
  ShowRecentFiles(settings_->RecentFiles());
  connect(settings_, &Settings::Changed, this, [this](Settings::Item item) {
    if (item == Settings::Item::kRecentFiles) ShowRecentFiles(settings_->RecentFiles());
  });
  // At the design's size nothing is placed twice.
  if (settings_->Zoom() != zoom_) SetZoom(settings_->Zoom());
  ShowHighContrast(settings_->HighContrast());

  if (run_form_create) FormCreate();
  CreateDialogs();
  // A settings file that is not used is told once, when the window is up; the later
  // reads and writes of the settings pass it over without a word.
  const QString notice = Settings::Notice();
  if (!notice.isEmpty()) QTimer::singleShot(0, this, [this, notice] { ReportError(this, notice); });
}

Tfrm_gmain::~Tfrm_gmain() {
  // Nothing may reach the panes once they are gone: the blink ends unapplied, and the
  // controls go before the panes that point at them.
  CancelBlink();
  delete timeline_;
  delete drawn_area_;
}

void Tfrm_gmain::CreateDialogs() {
  // A dialog made while the high-contrast look is on takes it.
  frm_ramline = MadeOnFirstUse<Tfrm_ramline>([this] {
    auto* dialog = new Tfrm_ramline(state, this);
    theme_.Adopt(dialog);
    return dialog;
  });
  frm_options = MadeOnFirstUse<Tfrm_options>([this] {
    auto* dialog = new Tfrm_options(this);
    theme_.Adopt(dialog);
    return dialog;
  });
}

// Every control of the layout lies in the drawn area, at the place the table gives it
// there; the area lies at the window's top left and has the layout's window size.
void Tfrm_gmain::BuildPanes() {
  drawn_area_ = new QWidget(this);
  drawn_area_->setObjectName("drawn_area");
  drawn_area_->setGeometry(0, 0, kMainWindow.w, kMainWindow.h);
  drawn_area_->setAutoFillBackground(true);  // opaque: it draws its whole rectangle itself
  controls_ = BuildLayout(
      drawn_area_, MainWindowDesign(), zoom_, [this](const LayoutRow& design, QWidget* parent) {
        if (RamViewPane::MakesGrid(design))
          return RamViewPane::MakeGrid(design, parent, state, breakpoints_);
        return MicroProgramPane::MakeGrid(design, parent, state);
      });
  const BuiltControls& built = controls_;
  ChainTabOrder(built, MainWindowTabOrder());
  new FocusMark(drawn_area_);
  menu_bar_ = BuildMenuBar(this, drawn_area_);
  lb_narration = new ValueLabel(QString(), this);
  lb_narration->setObjectName("lb_narration");
  lb_narration->setFont(QApplication::font());
  lb_narration->setFrameShape(QFrame::StyledPanel);
  lb_narration->setIndent(4);
  lb_narration->setTextFormat(Qt::PlainText);
  lb_narration->hide();
  RetranslateOwnTexts();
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
  connect(tm_run, &QTimer::timeout, this, AsCommand([this] { RunTick(); }, kSelfRecorded));
  connect(tm_blink, &QTimer::timeout, this, Guard([this] { EndBlinkAndApply(); }));
  connect(tm_splash, &QTimer::timeout, this, Guard([this] { SplashTimeUp(); }));
}

void Tfrm_gmain::ConnectPanes() {
  // A read or write error ends the command and reaches the error report. Saving
  // changes nothing the window shows; the others are shown once when they took effect.
  toolbar_->Connect(
      this, {
                .new_program = AsCommand([this] { ClearProgram(); }),
                .open_program = AsCommand([this] { OpenProgram(); }, EntryKind::kLoad),
                .save_program = Guard([this] { SaveProgram(); }),
                .save_minzel_program = Guard([this] { SaveMinzelProgram(); }),
                .macro_step = AsCommand([this] { StepInstruction(); }, kSelfRecorded),
                .run = Guard([this] { StartRunning(); }),
                .pause = Guard([this] { PauseRunning(); }),
                .reset = AsCommand([this] { ResetMachine(); }, EntryKind::kReset),
                .speed_changed = Guard([this] { ChangeSpeed(); }),
                .open_micro_code =
                    AsMaybeCommand([this] { return OpenMicroCode(); }, EntryKind::kLoad),
                .save_micro_code = AsMaybeCommand([this] { return SaveMicroCode(); }),
                .micro_step = AsMaybeCommand([this] { return StepMicroOp(); }, kSelfRecorded),
                .toggle_recording = AsCommand([this] { ToggleRecording(); }, EntryKind::kRecording),
                .toggle_control_unit = Guard([this] { ToggleControlUnit(); }),
                .control_unit_mark_changed = Guard([this] { CoverControlUnitUnlessChecked(); }),
                .choose_mode = AsMaybeCommand([this] { return ChooseMode(); }, EntryKind::kMode),
            });
  data_path_->Connect(
      this, {
                .click_micro_op =
                    [this](int tag) {
                      MaybeCommand([this, tag] { return ClickMicroOperation(tag); },
                                   kSelfRecorded);
                    },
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
                .toggle_breakpoint = Guard([this] { ToggleBreakpointAtSelection(); }),
                .edit_cell = [this](int address) { Command([this, address] { EditCell(address); }); },
            });
}

// The menu entries of drawn controls click them (ui/commands/menu_commands.cpp); these are the
// commands that have no control in the drawn area.
void Tfrm_gmain::ConnectMenuCommands() {
  auto on = [this](const char* name, std::function<void()> handler) {
    auto* action = menu_bar_->findChild<QAction*>(name);
    Q_ASSERT(action);
    connect(action, &QAction::triggered, this, std::move(handler));
  };
  on("act_check_program", Guard([this] { CheckProgramAgainstExercise(); }));
  // The entry clicks the drawn button first; its tick then shows what the click did.
  on("act_show_control_unit", [this] { ShowControlUnitChecked(); });
  on("act_quit", [this] { close(); });
  on("act_step_back", [this] { JumpCommand([this] { return StepBack(); }); });
  on("act_macro_step_back", [this] { JumpCommand([this] { return MacroStepBack(); }); });
  on("act_redo", [this] { JumpCommand([this] { return RedoStep(); }); });
  on("act_toggle_breakpoint", Guard([this] { ToggleBreakpointAtCurrentRow(); }));
  on("act_timeline", Guard([this] { ShowTimeline(); }));
  on("act_keyboard_reference", Guard([this] { ShowKeyboardReference(); }));
  on("act_about", Guard([this] { ShowAbout(); }));
  for (const Language& language : kLanguages) {
    const std::string code(language.code);
    on(("act_language_" + code).c_str(), [this, code] { ChooseLanguage(code); });
  }
  ShowLanguageChosen();
  on("act_zoom_in", Guard([this] { ZoomIn(); }));
  on("act_zoom_out", Guard([this] { ZoomOut(); }));
  on("act_actual_size", Guard([this] { ActualSize(); }));
  on("act_presentation", Guard([this] { Present(); }));
  auto* narration = menu_bar_->findChild<QAction*>("act_narration");
  connect(narration, &QAction::toggled, this, [this](bool on) {
    if (on == NarrationLineShown()) return;
    ShowNarrationLine(on);
    settings_->SetNarrationShown(on);
  });
  auto* contrast = menu_bar_->findChild<QAction*>("act_high_contrast");
  connect(contrast, &QAction::toggled, this, [this](bool on) {
    if (on == HighContrastShown()) return;
    ShowHighContrast(on);
    settings_->SetHighContrast(on);
  });
}

// ---- languages ------------------------------------------------------------------
// Choosing a language installs its translation; the toolkit then sends every window a
// language-change event, and each puts its texts into the new language.

void Tfrm_gmain::ChooseLanguage(const std::string& code) {
  UseLanguage(code);
  ShowLanguageChosen();
  settings_->SetLanguage(CurrentLanguage());
}

void Tfrm_gmain::ShowLanguageChosen() {
  const QString name = QStringLiteral("act_language_") + QString::fromStdString(CurrentLanguage());
  if (auto* action = menu_bar_->findChild<QAction*>(name)) action->setChecked(true);
}

void Tfrm_gmain::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && drawn_area_ != nullptr) {
    // The layout's tooltips first: the menu appends the shortcuts to them.
    ApplyLayoutTexts(controls_, MainWindowDesign());
    ApplyMenuTexts(menu_bar_, drawn_area_);
    RetranslateOwnTexts();
    if (ram_view_) ram_view_->RetranslateMenu();
    ShowRecentFiles(settings_->RecentFiles());
    ShowLanguageChosen();
    visualize();
  }
  QWidget::changeEvent(event);
}

void Tfrm_gmain::RetranslateOwnTexts() {
  lb_narration->setAccessibleName(tr("Narration"));
  lb_narration->setAccessibleDescription(tr("What the last command did, in words"));
}

void Tfrm_gmain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The menu bar spans the window's top; the drawn area fills the rest, and the
  // toolbar spans its width.
  if (!drawn_area_ || !menu_bar_) return;
  const int menu_height = menu_bar_->sizeHint().height();
  const int narration_height = NarrationLineShown() ? lb_narration->sizeHint().height() : 0;
  menu_bar_->setGeometry(0, 0, width(), menu_height);
  drawn_area_->setGeometry(0, menu_height, width(), height() - menu_height - narration_height);
  lb_narration->setGeometry(0, height() - narration_height, width(), narration_height);
  toolbar_->StretchTo(drawn_area_->width());
}

void Tfrm_gmain::closeEvent(QCloseEvent* event) {
  // An operation still blinking is dropped: nothing applies, and no message of it
  // comes, after the window is closed.
  CancelBlink();
  if (timeline_) timeline_->close();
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
    RestartHistory();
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

void Tfrm_gmain::MaybeCommand(const std::function<bool()>& change,
                              std::optional<EntryKind> kind) {
  RecordOpenCommands();
  open_commands_.push_back(std::make_unique<OpenCommand>(OpenCommand{kind, state}));
  // Measured by position: a new action after going back first drops what followed.
  const std::int64_t position_before = history_->Position();
  std::optional<MachineState> start;
  if (NarrationLineShown()) start = state;
  bool show = false;
  // An error ends the command before it changed anything: nothing to show then.
  Guarded(this, [&] { show = change(); });
  // Whatever it changed is recorded, also when it failed halfway; the commands around
  // it go on from here.
  if (const OpenCommand& done = *open_commands_.back(); done.kind)
    history_->RecordChange(done.before, state, *done.kind);
  open_commands_.pop_back();
  for (const std::unique_ptr<OpenCommand>& outer : open_commands_) outer->before = state;
  if (show) visualize();
  if (show && start) {
    const QString what = WhatCommandDid(kind, history_->Position() - position_before);
    if (!what.isEmpty()) Narrate(what, *start);
  }
  AfterCommand();
}

void Tfrm_gmain::RecordOpenCommands() {
  for (const std::unique_ptr<OpenCommand>& command : open_commands_) {
    if (!command->kind) continue;
    history_->RecordChange(command->before, state, *command->kind);
    command->before = state;
  }
}

void Tfrm_gmain::JumpCommand(const std::function<bool()>& jump) {
  StopRunTimer();
  // A shape still blinking belongs to the machine the user is leaving: its operation
  // is dropped, or it would apply to the state jumped to and cut off what follows.
  CancelBlink();
  const MachineState before = state;
  bool show = false;
  Guarded(this, [&] { show = jump(); });
  if (show) visualize();
  if (show && NarrationLineShown())
    Narrate(tr("Back in time at entry %1").arg(history_->Position()), before);
  AfterCommand();
}

void Tfrm_gmain::AfterCommand() {
  if (timeline_) timeline_->Refresh();
  if (history_->TakeDroppedNotice()) {
    ShowNotice(tr("The timeline keeps at most %1 MB, so its oldest steps were dropped. "
                  "Everything after them is still there.")
                   .arg(history_->BoundBytes() >> 20));
  }
}

QString Tfrm_gmain::WhatCommandDid(std::optional<EntryKind> kind,
                                   std::int64_t entries_added) const {
  if (!kind) {
    // A click or micro step is one entry; a macro step is several.
    if (entries_added <= 0) return {};
    if (entries_added > 1) return tr("One macro step");
    const std::vector<EntryInfo> last = history_->Entries(history_->Position(), 1);
    return last.empty() ? QString() : MicroOpWords(last.front().code);
  }
  switch (*kind) {
    case EntryKind::kLoad: return tr("Loaded");
    case EntryKind::kReset: return tr("Reset");
    case EntryKind::kMode: return tr("Mode changed");
    case EntryKind::kRecording: return tr("Recording");
    default: return tr("Edit");
  }
}

void Tfrm_gmain::Narrate(const QString& what, const MachineState& before) {
  lb_narration->SetValue(Narration(what, DiffStates(before, state)));
}

bool Tfrm_gmain::NarrationLineShown() const { return lb_narration && !lb_narration->isHidden(); }

void Tfrm_gmain::ShowNarrationLine(bool shown) {
  if (shown == NarrationLineShown()) return;
  const int height_change = lb_narration->sizeHint().height();
  lb_narration->setVisible(shown);
  // The drawn area keeps its size: the window grows by the line, or shrinks again.
  resize(width(), height() + (shown ? height_change : -height_change));
  if (auto* action = menu_bar_->findChild<QAction*>("act_narration")) action->setChecked(shown);
}

// ---- zoom -----------------------------------------------------------------------

void Tfrm_gmain::SetZoom(double zoom) {
  zoom = ClampZoom(zoom);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  // Controls without a font of their own take the window's, grown with the rest.
  drawn_area_->setFont(DesignFont(ToQString(kMainWindow.font.family),
                                  ZoomedLength(kMainWindow.font.px, zoom)));
  PlaceLayout(controls_, MainWindowDesign(), zoom);
  // The menus and the narration line are read as the drawn area is: in the desktop's
  // font grown by the factor.
  const QFont desktop = ZoomedFont(QApplication::font(), zoom);
  menu_bar_->setFont(desktop);
  for (QMenu* menu : findChildren<QMenu*>()) menu->setFont(desktop);
  lb_narration->setFont(desktop);
  const int narration_height = NarrationLineShown() ? lb_narration->sizeHint().height() : 0;
  resize(ZoomedLength(kMainWindow.w, zoom),
         ZoomedLength(kMainWindow.h, zoom) + menu_bar_->sizeHint().height() + narration_height);
  own_windows_->Follow();
}

void Tfrm_gmain::StoreZoom() const {
  settings_->SetZoom(zoom_);
}

void Tfrm_gmain::ZoomIn() {
  SetZoom(ZoomInStep(zoom_));
  StoreZoom();
}

void Tfrm_gmain::ZoomOut() {
  SetZoom(ZoomOutStep(zoom_));
  StoreZoom();
}

void Tfrm_gmain::ActualSize() {
  SetZoom(kMinZoom);
  StoreZoom();
}

void Tfrm_gmain::Present() {
  const QRect free = screen()->availableGeometry();
  // The window's frame, as far as the window system has told it, must fit as well.
  const QRect inner = geometry();
  const QRect outer = frameGeometry();
  const QSize frame(outer.width() - inner.width(), outer.height() - inner.height());
  // The menu bar and the narration line grow with the zoom: a factor that fits with
  // their height at a larger zoom fits with their height at its own.
  const auto fitting = [&] {
    const int lines = menu_bar_->sizeHint().height() +
                      (NarrationLineShown() ? lb_narration->sizeHint().height() : 0);
    return FittingZoom(QSize(kMainWindow.w, kMainWindow.h), lines, free.size() - frame);
  };
  SetZoom(fitting());
  if (const double smaller = fitting(); smaller < zoom_) SetZoom(smaller);
  StoreZoom();
  const QSize whole = size() + frame;
  move(free.x() + std::max(0, (free.width() - whole.width()) / 2),
       free.y() + std::max(0, (free.height() - whole.height()) / 2));
  own_windows_->Follow();
}

void Tfrm_gmain::ShowHighContrast(bool on) {
  theme_.SetHighContrast(this, on);
  if (auto* action = menu_bar_->findChild<QAction*>("act_high_contrast")) action->setChecked(on);
}

void Tfrm_gmain::RestartHistory(std::size_t bound_bytes) {
  history_ = std::make_unique<History>(state, bound_bytes);
  if (timeline_) timeline_->SetHistory(*history_);
}

std::function<void()> Tfrm_gmain::AsCommand(std::function<void()> change,
                                            std::optional<EntryKind> kind) {
  return [this, change = std::move(change), kind] { Command(change, kind); };
}

std::function<void()> Tfrm_gmain::AsMaybeCommand(std::function<bool()> change,
                                                 std::optional<EntryKind> kind) {
  return [this, change = std::move(change), kind] { MaybeCommand(change, kind); };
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

void Tfrm_gmain::ShowNotice(const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, kProgramTitle, text,
                  QMessageBox::Ok, this);
  box.setTextFormat(Qt::PlainText);
  box.setObjectName("notice");
  theme_.Adopt(&box);
  box.exec();
}

void Tfrm_gmain::ShowNotices(const std::vector<Message>& notices) {
  for (const Message& notice : notices) ShowNotice(QString::fromStdString(TranslatedText(notice)));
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
  Command(
      [this, &operation] {
        if (operation->kind == BlinkedOperation::Kind::kMicroStep) {
          ApplyMicroStep();
        } else {
          ApplyClick(operation->tag);
        }
      },
      kSelfRecorded);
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
  const ClickOutcome outcome = ExecuteManual(state, tag, *history_);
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

void Tfrm_gmain::ApplyMicroStep() { EndStep(MicroStep(state, *history_)); }

void Tfrm_gmain::StepInstruction() {
  if (Blinking()) return;
  EndStep(MacroStep(state, *history_));
}

// Running stops before the instruction at a marked address begins; Run then goes on
// from there.
void Tfrm_gmain::RunTick() {
  if (Blinking()) return;
  if (!run_leaves_breakpoint_ && breakpoints_.StopsBefore(state)) {
    StopRunTimer();
    // Nothing changed, so the command itself tells nothing: the stop is told here.
    if (NarrationLineShown())
      lb_narration->SetValue(tr("Stopped at breakpoint %1").arg(Digits(state.pc, 3)));
    return;
  }
  run_leaves_breakpoint_ = false;
  StepInstruction();
}

void Tfrm_gmain::StartRunning() {
  if (!tm_run->isActive()) run_leaves_breakpoint_ = true;
  StartRunTimer();
}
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
  ShowControlUnitChecked();
}

// The menu's entry is ticked while the control unit is shown, however it was shown.
void Tfrm_gmain::ShowControlUnitChecked() {
  if (auto* action = menu_bar_ ? menu_bar_->findChild<QAction*>("act_show_control_unit") : nullptr)
    action->setChecked(!ControlUnitHidden());
}

}  // namespace tobrin
