#include "ui/shell/main_window.h"

#include <QMenuBar>
#include <QResizeEvent>
#include <QTimer>
#include <utility>

#include "ui/commands/command_runner.h"
#include "ui/commands/command_table.h"
#include "ui/commands/pane_wiring.h"
#include "ui/dialogs/asker.h"
#include "ui/dialogs/error_report.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/dialogs/ram_line_dialog.h"
#include "ui/drawing/fonts.h"
#include "ui/drawing/layout_builder.h"
#include "ui/drawing/layout_table.h"
#include "ui/drawing/svg_picture.h"
#include "ui/drawing/value_label.h"
#include "ui/panes/data_path_pane.h"
#include "ui/panes/micro_program_pane.h"
#include "ui/panes/counts_line.h"
#include "ui/panes/narration.h"
#include "ui/panes/pane_support.h"
#include "ui/panes/ram_view_pane.h"
#include "ui/panes/toolbar_pane.h"
#include "ui/settings/settings.h"
#include "ui/shell/blink.h"
#include "ui/shell/focus_mark.h"
#include "ui/shell/instruction_set_window.h"
#include "ui/shell/own_windows.h"
#include "ui/shell/recovery.h"
#include "ui/shell/window_zoom.h"
#include "ui/shell/zoom.h"
#include "ui/timeline/timeline_window.h"

// The artwork lives in a static library, so its resources are registered by hand.
static void InitArtResources() { Q_INIT_RESOURCE(art); }

namespace tobrin {

Tfrm_gmain::Tfrm_gmain(std::string executable_dir, Settings& settings, bool run_form_create)
    : settings_(&settings), executable_dir_(std::move(executable_dir)) {
  InitArtResources();
  setObjectName("frm_gmain");
  setWindowTitle(kProgramTitle);
  setWindowIcon(SvgGlyph(":/art/app_icon.svg"));
  setFont(DesignFont(ToQString(kMainWindow.font.family), kMainWindow.font.px));
  move(kMainWindow.x, kMainWindow.y);
  // Every other window of ours takes the look and the zoom, and a place on the screen.
  own_windows_ = new OwnWindows(this, theme_, [this] { return zoom_; });
  frm_ramline = MadeOnFirstUse<Tfrm_ramline>([this] { return new Tfrm_ramline(session_.state(), this); });
  frm_options = MadeOnFirstUse<Tfrm_options>([this] { return new Tfrm_options(this); });
  BuildPanes();
  BuildTimers();
  UseAsker(std::make_unique<DialogAsker>(
      this, executable_dir_, [this] { return &*frm_ramline; }, [this] { return &*frm_options; },
      [this] { return ram_view_->ProgramViewOnScreen(); }));
  ConnectPaneEvents(*this, {.toolbar = *toolbar_,
                            .data_path = *data_path_,
                            .ram_view = *ram_view_,
                            .run_timer = *tm_run,
                            .runner = *runner_,
                            .selected_cell = selected_cell_,
                            .targets = [this]() -> CommandTargets& { return *targets_; }});
  toolbar_->TakeFocus();
  // The menu bar lies above the drawn area, which keeps the layout's size.
  resize(kMainWindow.w, kMainWindow.h + menu_bar_->sizeHint().height());
  FollowRecentFiles(
      menu_bar_, *settings_,
      [this](const QString& path) { Guarded(*asker_, [&] { targets_->view.OpenRecentFile(path); }); },
      [this] { targets_->view.ClearRecentFiles(); });
  targets_->view.ShowRemembered();
  if (run_form_create) FormCreate();
  // A settings file that is not used is told once, when the window is up.
  if (const QString notice = Settings::Notice(); !notice.isEmpty())
    QTimer::singleShot(0, this, [this, notice] { asker_->Tell(Telling::kError, notice); });
}

Tfrm_gmain::~Tfrm_gmain() {
  // Nothing may reach the panes once they are gone: the blink ends unapplied, and the
  // controls go before the panes that point at them.
  CancelBlink();
  delete timeline_;
  delete instruction_set_;
  delete drawn_area_;
}

void Tfrm_gmain::UseAsker(std::unique_ptr<Asker> asker) {
  asker_ = std::move(asker);
  targets_ = std::make_unique<CommandTargets>(CommandTargets{
      .shell = *this,
      .file = FileCommands(session_, *asker_, executable_dir_,
                           [this](const std::string& path) { targets_->view.RememberFile(path); }),
      .edit = EditCommands(session_, *asker_, [this] { visualize(); }),
      .time = TimeCommands(session_, *asker_),
      .view = ViewCommands(*this, *settings_),
      .help = HelpCommands(this, session_, *asker_, executable_dir_),
      .steps = *steps_,
      .toolbar = *toolbar_,
      .ram_view = *ram_view_,
      .micro_program = *micro_program_,
  });
}

// Every control of the layout lies in the drawn area, at the place the table gives it.
void Tfrm_gmain::BuildPanes() {
  drawn_area_ = new QWidget(this);
  drawn_area_->setObjectName("drawn_area");
  drawn_area_->setGeometry(0, 0, kMainWindow.w, kMainWindow.h);
  drawn_area_->setAutoFillBackground(true);  // opaque: it draws its whole rectangle itself
  controls_ = BuildLayout(
      drawn_area_, MainWindowDesign(), zoom_, [this](const LayoutRow& design, QWidget* parent) {
        if (RamViewPane::MakesGrid(design))
          return RamViewPane::MakeGrid(design, parent, session_.state(), session_.breakpoints());
        return MicroProgramPane::MakeGrid(design, parent, session_.state());
      });
  ChainTabOrder(controls_, MainWindowTabOrder());
  new FocusMark(drawn_area_);
  menu_bar_ = BuildMenuBar(
      this, drawn_area_,
      [this](const CommandRow& row, bool checked) { runner_->Perform(row, checked); },
      [this](const std::string& code) { targets_->view.ChooseLanguage(code); });
  lb_narration = MakeNarrationLine(this);
  lb_counts = MakeCountsLine(this);
  toolbar_ = std::make_unique<ToolbarPane>(controls_);
  data_path_ = std::make_unique<DataPathPane>(controls_);
  ram_view_ = std::make_unique<RamViewPane>(controls_, this);
  micro_program_ = std::make_unique<MicroProgramPane>(controls_, this);
  // The splash over the middle goes at the first click on it.
  pn_splash = Bound<QWidget>(controls_, "pn_splash");
  for (QWidget* clickable : {pn_splash, Bound<QWidget>(controls_, "Image2")})
    new MousePressHook(clickable, [this] { HideSplash(); });
}

void Tfrm_gmain::BuildTimers() {
  auto make_timer = [this](const char* name, int interval) {
    auto* timer = new QTimer(this);
    timer->setObjectName(name);
    timer->setInterval(interval);
    return timer;
  };
  tm_run = make_timer("tm_run", 1000);
  tm_splash = make_timer("tm_splash", 7000);
  runner_ = std::make_unique<CommandRunner>(CommandRunner::Parts{
      .window = *this,
      .run_timer = *tm_run,
      .narration = *lb_narration,
      .targets = [this]() -> CommandTargets& { return *targets_; },
      .timeline = [this] { return timeline_; },
      .cancel_blink = [this] { CancelBlink(); },
      .after_command = [this] {
        if (recovery_) recovery_->Changed();
      }});
  steps_ = std::make_unique<BlinkedSteps>(BlinkedSteps::Parts{
      .owner = this,
      .session = session_,
      .data_path = *data_path_,
      .runner = *runner_,
      .time = [this]() -> TimeCommands& { return targets_->time; }});
  connect(tm_run, &QTimer::timeout, this, [this] {
    runner_->Perform([this] { return steps_->RunTick(), true; }, Records::kSteps);
  });
  connect(tm_splash, &QTimer::timeout, this, [this] {
    tm_splash->stop();
    HideSplash();
  });
}

void Tfrm_gmain::FormCreate() {
  try {
    data_path_->ClearBusFields();
    visualize();
    targets_->file.LoadStartState();
    selected_cell_ = 0;
    micro_program_->ProposeRecordAddress(machine());
    visualize();
    RestartHistory();
    pn_splash->show();
    tm_splash->start();
  } catch (const std::exception& error) {
    // The window still opens, with what the first refresh showed; the splash stays
    // until it is clicked, since its timer was never started.
    asker_->Tell(Telling::kError, QString::fromLocal8Bit(error.what()));
  }
}

void Tfrm_gmain::Change(const std::function<void(MachineState&)>& change) {
  runner_->Perform([this, &change] { return session_.Change(EntryKind::kEdit, change), true; },
                   Records::kEdit);
}

void Tfrm_gmain::RestartHistory(std::size_t bound_bytes) {
  session_.RestartHistory(bound_bytes);
  if (timeline_) timeline_->SetHistory(session_.history());
}

void Tfrm_gmain::visualize() {
  data_path_->Refresh(machine());
  ram_view_->Refresh(machine());
  micro_program_->Refresh(machine());
  toolbar_->Refresh(machine());
  if (instruction_set_) instruction_set_->ShowMachine(machine());
  // Hidden, the line still follows, so that it shows the counts the moment it is shown.
  lb_counts->SetValue(CountsText(machine()));
}

void Tfrm_gmain::OpenFile(const std::string& path) {
  runner_->Perform([this, &path] { return Took(*targets_, targets_->file.OpenFile(path)); },
                   Records::kLoad);
}

// ---- steps and clicks (ui/shell/blink.h) -------------------------------------------

void Tfrm_gmain::CancelBlink() {
  if (steps_) steps_->Cancel();
}

bool Tfrm_gmain::Blinking() const { return steps_ && steps_->Pending(); }
bool Tfrm_gmain::ControlUnitHidden() const { return data_path_->Covered(); }
void Tfrm_gmain::HideSplash() { pn_splash->hide(); }

void Tfrm_gmain::KeepRecoveryCopies(const QString& folder) {
  recovery_ = std::make_unique<RecoveryKeeper>(
      folder, RecoveryKeeper::Parts{
                  .owner = this,
                  .session = session_,
                  .asker = [this]() -> Asker& { return *asker_; },
                  .file = [this]() -> FileCommands& { return targets_->file; },
                  .command_in_progress = [this] { return runner_->Busy(); },
                  .restored =
                      [this] {
                        CancelBlink();
                        tm_run->stop();
                        micro_program_->ProposeRecordAddress(machine());
                        if (timeline_) timeline_->SetHistory(session_.history());
                        visualize();
                        ShowChecks();
                      }});
  recovery_->OfferLeftCopy();
}

// ---- windows of their own -------------------------------------------------------

TimelineWindow* Tfrm_gmain::ShowTimeline() {
  if (!timeline_) {
    timeline_ = new TimelineWindow(
        session_.history(), *asker_,
        [this](std::size_t entry) {
          runner_->Perform(
              [this, entry] { return targets_->time.JumpTo(static_cast<std::int64_t>(entry)); },
              Records::kJump);
        },
        this);
    // The run and history commands reach the machine from the timeline as well, whichever
    // of the two windows has the focus.
    timeline_->ShareCommands(CommandsSharedWithTimeline(menu_bar_));
  }
  // Where it opens, its look and its zoom are those of every window of ours (OwnWindows).
  timeline_->BringUp();
  return timeline_;
}

InstructionSetWindow* Tfrm_gmain::ShowInstructionSet() {
  if (!instruction_set_) instruction_set_ = new InstructionSetWindow(this);
  instruction_set_->BringUp(machine());
  return instruction_set_;
}

// ---- texts, size and look -------------------------------------------------------
// Choosing a language installs its translation; the toolkit then sends every window a
// language-change event, and each puts its texts into the new language.

void Tfrm_gmain::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange && drawn_area_ != nullptr) {
    // The layout's tooltips first: the menu appends the shortcuts to them.
    ApplyLayoutTexts(controls_, MainWindowDesign());
    ApplyMenuTexts(menu_bar_, drawn_area_);
    RetranslateNarrationLine(*lb_narration);
    RetranslateCountsLine(*lb_counts);
    if (ram_view_) ram_view_->RetranslateMenu();
    ShowChecks();
    visualize();
  }
  QWidget::changeEvent(event);
}

void Tfrm_gmain::ShowChecks() {
  if (!menu_bar_) return;
  ShowMenuMarks(menu_bar_, {.control_unit = data_path_ && !ControlUnitHidden(),
                            .narration = NarrationLineShown(),
                            .counts = CountsLineShown(),
                            .high_contrast = HighContrastShown()});
}

void Tfrm_gmain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // The menu bar spans the window's top; the drawn area fills the rest, and the
  // toolbar spans its width.
  if (!drawn_area_ || !menu_bar_) return;
  const int menu_height = menu_bar_->sizeHint().height();
  const int narration_height = NarrationHeight(*lb_narration);
  const int counts_height = NarrationHeight(*lb_counts);
  menu_bar_->setGeometry(0, 0, width(), menu_height);
  drawn_area_->setGeometry(0, menu_height, width(),
                           height() - menu_height - narration_height - counts_height);
  lb_narration->setGeometry(0, height() - narration_height - counts_height, width(),
                            narration_height);
  lb_counts->setGeometry(0, height() - counts_height, width(), counts_height);
  toolbar_->StretchTo(drawn_area_->width());
}

void Tfrm_gmain::closeEvent(QCloseEvent* event) {
  // Work no file holds is saved, or given up, by the pupil's own choice first.
  bool may_close = false;
  Guarded(*asker_, [&] { may_close = targets_->file.MayReplace(true, true); });
  if (!may_close) {
    event->ignore();
    return;
  }
  // A clean end: the recovery copy goes.
  recovery_.reset();
  // An operation still blinking is dropped: nothing applies, and no message of it
  // comes, after the window is closed.
  CancelBlink();
  if (timeline_) timeline_->close();
  if (instruction_set_) instruction_set_->close();
  QWidget::closeEvent(event);
}

bool Tfrm_gmain::NarrationLineShown() const { return lb_narration && !lb_narration->isHidden(); }

void Tfrm_gmain::ShowNarrationLine(bool shown) {
  tobrin::ShowNarrationLine(*this, *lb_narration, shown);
  ShowChecks();
}

bool Tfrm_gmain::CountsLineShown() const { return lb_counts && !lb_counts->isHidden(); }

void Tfrm_gmain::ShowCountsLine(bool shown) {
  tobrin::ShowNarrationLine(*this, *lb_counts, shown);
  ShowChecks();
}

void Tfrm_gmain::ShowHighContrast(bool on) {
  theme_.SetHighContrast(this, on);
  ShowChecks();
}

void Tfrm_gmain::SetZoom(double zoom) {
  zoom = ClampZoom(zoom);
  if (zoom == zoom_) return;
  zoom_ = zoom;
  ApplyZoom(ZoomedParts(), zoom);
  own_windows_->Follow();
}

void Tfrm_gmain::Present() {
  // The menu bar and the narration line grow with the zoom: a factor that fits with
  // their height at a larger zoom fits with their height at its own.
  SetZoom(ScreenFittingZoom(ZoomedParts()));
  if (const double smaller = ScreenFittingZoom(ZoomedParts()); smaller < zoom_) SetZoom(smaller);
  CentreOnScreen(*this);
  own_windows_->Follow();
}

ZoomedWindow Tfrm_gmain::ZoomedParts() {
  return {.window = *this,
          .drawn_area = *drawn_area_,
          .controls = controls_,
          .menu_bar = *menu_bar_,
          .narration = *lb_narration,
          .counts = *lb_counts};
}

}  // namespace tobrin
