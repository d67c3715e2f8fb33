#include "ui/main_window.h"

#include <QApplication>
#include <QMessageBox>
#include <QMouseEvent>
#include <QResizeEvent>
#include <utility>

#include "files/micro_code_files.h"
#include "files/standard_sets.h"
#include "machine/micro_ops.h"
#include "machine/sequencer.h"
#include "ui/colours.h"
#include "ui/error_report.h"
#include "ui/fonts.h"
#include "ui/layout_builder.h"
#include "ui/layout_table.h"
#include "ui/options_dialog.h"
#include "ui/ram_line_dialog.h"
#include "ui/svg_picture.h"
#include "ui/text_formats.h"

// The artwork lives in a static library, so its resources are registered by hand.
static void InitArtResources() { Q_INIT_RESOURCE(art); }

namespace tobrin {
namespace {

QString NameText(const MachineState& s, int op) {
  return op >= 0 && op < kOpCount ? QString::fromStdString(s.op_names[op]) : QString();
}

// The five texts of a RAM row, shared by the program view and the data view.
QString RamCellText(const MachineState& s, int address, int column) {
  if (!IsRamAddress(address)) return {};
  const int hi = s.ram_hi[address];
  const int lo = s.ram_lo[address];
  switch (column) {
    case 0: return Digits(address, 3) + QLatin1Char(':');
    case 1: return Digits(hi, 2);
    case 2: return Digits(lo, 3);
    case 3: return NameText(s, hi);
    case 4: return NameText(s, hi).isEmpty() ? QString() : Digits(lo, 3);
    default: return {};
  }
}

QString MpmCellText(const MachineState& s, int address, int column) {
  if (column == 0) {
    if (address == 0) return QStringLiteral("000:fetch");
    QString text = Digits(address, 3);
    if (address % kStepsPerOp == 0) text += QLatin1Char(':') + NameText(s, address / kStepsPerOp);
    return text;
  }
  return QString::fromLatin1(OpMnemonic(s.mpm[address]).data(),
                             static_cast<int>(OpMnemonic(s.mpm[address]).size()));
}

std::optional<QColor> RamPaintRule(int row, int column, int current) {
  if (row < 1) return std::nullopt;
  const bool asm_column = column == 3 || column == 4;
  if (row == current) return asm_column ? kDarkYellow : kYellow;
  if (asm_column) return kSilver;
  return std::nullopt;
}

std::optional<QColor> DataRamPaintRule(int row, int column, int current) {
  if (column == 3 || column == 4) return kSilver;
  if (row == current) return kLightBlue;
  return std::nullopt;
}

std::optional<QColor> MpmPaintRule(int row, int, int current) {
  if (row == current) return kYellow;
  return std::nullopt;
}

// The program view and the micro program view have a heading row 0, so address a is
// row a + 1 there (no mark at all is the heading row); the data view has none.
int RowWithHeading(int address) { return address + 1; }
int DataViewRow(int address) { return address; }

// What each grid shows and how it paints; the layout table gives the rest.
StringGrid* MakeGrid(std::string_view name, const MachineState& s, QWidget* parent) {
  auto ram_text = [&s](int row, int column) { return RamCellText(s, row, column); };
  if (name == "sg_RAM") {
    return new StringGrid(
        parent, new TextGridModel(kRamSize, {"Adr", "Hi", "Lo", "Asm", "Op"}, ram_text, parent),
        true, RamPaintRule);
  }
  if (name == "sg_DRAM") {
    // One spare row past address 999, as the grid has 1001 rows.
    return new StringGrid(parent,
                          new TextGridModel(kRamSize + 1, {"", "", "", "", ""}, ram_text, parent),
                          false, DataRamPaintRule);
  }
  Q_ASSERT(name == "sg_MPM");
  return new StringGrid(
      parent,
      new TextGridModel(
          kMpmSize, {"", ""}, [&s](int row, int column) { return MpmCellText(s, row, column); },
          parent),
      true, MpmPaintRule);
}

}  // namespace

Tfrm_gmain::Tfrm_gmain(std::string executable_dir, bool run_form_create)
    : executable_dir_(std::move(executable_dir)) {
  InitArtResources();
  setObjectName("frm_gmain");
  setWindowTitle(kProgramTitle);
  setWindowIcon(SvgGlyph(":/art/app_icon.svg"));
  setFont(DesignFont(ToQString(kMainWindow.font.family), kMainWindow.font.px));
  resize(kMainWindow.w, kMainWindow.h);
  move(kMainWindow.x, kMainWindow.y);

  BuildControls();
  BuildTimers();
  WireMicroOpButtons();
  WireCommands();
  WireFileCommands();
  WireEditing();
  Panel1->setFocus();

  if (run_form_create) FormCreate();
  CreateDialogs();
}

Tfrm_gmain::~Tfrm_gmain() = default;

void Tfrm_gmain::CreateDialogs() {
  frm_ramline = MadeOnFirstUse<Tfrm_ramline>([this] { return new Tfrm_ramline(state, this); });
  frm_options = MadeOnFirstUse<Tfrm_options>([this] { return new Tfrm_options(this); });
}

void Tfrm_gmain::BuildControls() {
  const QHash<QString, QWidget*> built = BuildLayout(
      this, MainWindowDesign(), 1.0, [this](const LayoutRow& design, QWidget* parent) {
        return MakeGrid(design.name, state, parent);
      });
  auto bind = [&built](auto*& member, const char* name) {
    member = dynamic_cast<std::remove_reference_t<decltype(member)>>(built.value(name));
    Q_ASSERT(member);
  };
  bind(Panel1, "Panel1");
  bind(gb_macrocode, "gb_macrocode");
  bind(gb_microcode, "gb_microcode");
  bind(BitBtn2, "BitBtn2");
  bind(CheckBox1, "CheckBox1");
  bind(sb_speed, "sb_speed");
  bind(se_address, "se_address");
  bind(ed_Name, "ed_Name");
  bind(ed_AB, "ed_AB");
  bind(ed_DB, "ed_DB");
  bind(sh_makro, "sh_makro");
  bind(sh_iszero, "sh_iszero");
  bind(sh_stopp_panel, "sh_stopp_panel");
  bind(pn_hide_ctrl, "pn_hide_ctrl");
  bind(pn_splash, "pn_splash");
  bind(Image2, "Image2");
  bind(lb_AB, "lb_AB");
  bind(lb_RAM_AD, "lb_RAM_AD");
  bind(lb_DB, "lb_DB");
  bind(lb_ACC_AC, "lb_ACC_AC");
  bind(lb_RAM_D, "lb_RAM_D");
  bind(lb_INS_OP, "lb_INS_OP");
  bind(lb_INS_AD, "lb_INS_AD");
  bind(lb_PC_CT, "lb_PC_CT");
  bind(lb_MPC_OP, "lb_MPC_OP");
  bind(lb_MPC_MC, "lb_MPC_MC");
  bind(lb_MPC_Name, "lb_MPC_Name");
  bind(lb_Minzel_Mode, "lb_Minzel_Mode");
  bind(pb_saveram_mzl, "pb_saveram_mzl");
  bind(pb_ACC_RST, "pb_ACC_RST");
  bind(pb_ACC_PLS, "pb_ACC_PLS");
  bind(pb_ACC_MIN, "pb_ACC_MIN");
  bind(sg_RAM, "sg_RAM");
  bind(sg_DRAM, "sg_DRAM");
  bind(sg_MPM, "sg_MPM");
  for (QWidget* widget : built) {
    if (auto* shape = dynamic_cast<ShapeWidget*>(widget))
      shapes_.insert(shape->objectName(), shape);
  }

  // What is special: clicks on the splash and the mode label, the RAM grid's wheel,
  // and the RAM grid's popup menu.
  for (QWidget* clickable : {pn_splash, Image2, static_cast<QWidget*>(lb_Minzel_Mode)})
    clickable->installEventFilter(this);
  sg_RAM->on_wheel = [this](QWheelEvent* event) { return RepaintProgramGridBeforeWheel(event); };
  pmInsertDelete = new QMenu(this);
  pmInsertDelete->setObjectName("pmInsertDelete");
  pmInsertDelete->addAction("Insert Cell before")->setObjectName("mi_insert");
  pmInsertDelete->addAction("Delete Current Cell")->setObjectName("mi_delete");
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
  tm_makro = make_timer("tm_makro", 500);
  tm_splash = make_timer("tm_splash", 7000);
  tm_makro->start();
}

void Tfrm_gmain::WireMicroOpButtons() {
  for (const LayoutRow& design : MainWindowDesign()) {
    if (design.kind != LayoutRow::Kind::kOpButton) continue;
    auto* button = findChild<QPushButton*>(ToQString(design.name));
    QObject::connect(button, &QPushButton::clicked, this,
                     [this, tag = design.tag] { Command([this, tag] { UserClick(tag); }); });
  }
}

void Tfrm_gmain::WireCommands() {
  auto button = [this](const char* name) { return findChild<QAbstractButton*>(name); };
  OnCommand(button("pb_microstep"), &QAbstractButton::clicked, [this] { StepMicroOp(); });
  OnCommand(button("pb_macro_step"), &QAbstractButton::clicked, [this] { StepInstruction(); });
  On(button("pb_macro_run"), &QAbstractButton::clicked, [this] { StartRunning(); });
  On(button("pb_macro_pause"), &QAbstractButton::clicked, [this] { PauseRunning(); });
  OnCommand(button("pb_macro_reset"), &QAbstractButton::clicked, [this] { ResetMachine(); });
  On(sb_speed, &QScrollBar::valueChanged, [this] { ChangeSpeed(); });
  OnCommand(tm_run, &QTimer::timeout, [this] { RunTick(); });
  On(tm_blink, &QTimer::timeout, [this] { EndBlink(); });
  On(tm_makro, &QTimer::timeout, [this] { FlashRecordingMark(); });
  On(tm_splash, &QTimer::timeout, [this] { SplashTimeUp(); });
  On(BitBtn2, &QToolButton::clicked, [this] { ToggleControlUnit(); });
  On(CheckBox1, &QCheckBox::toggled, [this] { CoverControlUnitUnlessChecked(); });
}

void Tfrm_gmain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (Panel1) Panel1->setGeometry(0, 0, width(), 80);
}

bool Tfrm_gmain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == pn_splash) {
      Guarded(this, [this] { HideSplash(); });
      return true;
    }
    if (watched == Image2) {
      Guarded(this, [this] { HideSplash(); });
      return true;
    }
    if (watched == lb_Minzel_Mode) return true;  // the mode label takes no clicks
  }
  return QWidget::eventFilter(watched, event);
}

// ---- start-up -------------------------------------------------------------------

void Tfrm_gmain::FormCreate() {
  try {
    ed_AB->setText("0");
    ed_DB->setText("0");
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

void Tfrm_gmain::SetProposedRecordAddress() { se_address->setValue(ProposedRecordAddress(state)); }

void Tfrm_gmain::ChangeMode() {
  LoadStandardSetOfMode();
  ShowMPM();
}

// ---- showing the machine --------------------------------------------------------

void Tfrm_gmain::SetLabel(QLabel* label, const QString& text) {
  if (label->text() == text) return;
  label->setText(text);
  label->adjustSize();
}

void Tfrm_gmain::visualize() {
  SetLabel(lb_AB, Digits(state.ab, 3));
  SetLabel(lb_RAM_AD, lb_AB->text());
  SetLabel(lb_DB, WordLabel(state.db_hi, state.db_lo));
  SetLabel(lb_ACC_AC, WordLabel(state.acc_hi, state.acc_lo));
  SetLabel(lb_RAM_D, IsRamAddress(state.ab)
                         ? WordLabel(state.ram_hi[state.ab], state.ram_lo[state.ab])
                         : QString());
  SetLabel(lb_INS_OP, Digits(state.ins_op, 2));
  SetLabel(lb_INS_AD, Digits(state.ins_ad, 3));
  SetLabel(lb_PC_CT, Digits(state.pc, 3));
  SetLabel(lb_MPC_OP, Digits(state.mpc_op, 2));
  SetLabel(lb_MPC_MC, Digits(state.mpc_mc, 1));
  const int mpc = state.MpcAddress();
  const std::string_view mnemonic = IsMpmAddress(mpc) ? OpMnemonic(state.mpm[mpc]) : "";
  SetLabel(lb_MPC_Name, QString::fromLatin1(mnemonic.data(), static_cast<int>(mnemonic.size())));
  const bool zero = state.acc_hi == 0 && state.acc_lo == 0;
  sh_iszero->setBrushColor(zero ? kYellow : kGrey);
  ShowRAM();
  ShowMPM();
  ApplyModeVisibility();
}

void Tfrm_gmain::ApplyModeVisibility() {
  const bool minzel = state.minzel_mode;
  lb_Minzel_Mode->setVisible(minzel);
  pb_saveram_mzl->setVisible(minzel);
  pb_ACC_RST->setVisible(!minzel);
  pb_ACC_PLS->setVisible(!minzel);
  pb_ACC_MIN->setVisible(!minzel);
  // Recording may also end inside the machine (the memory is full).
  if (!state.recording) sh_makro->setVisible(false);
}

void Tfrm_gmain::ShowRAM() {
  sg_RAM->RefreshAll();
  sg_RAM->SelectRow(RowWithHeading(state.instruction_mark));
  sg_DRAM->RefreshAll();
  sg_DRAM->SelectRow(DataViewRow(state.data_mark));
  sg_DRAM->viewport()->repaint();
}

void Tfrm_gmain::ShowMPM() {
  sg_MPM->RefreshAll();
  if (state.recording) {
    sg_MPM->SelectRow(RowWithHeading(state.rec_addr) + 1);
    sg_MPM->SelectRow(RowWithHeading(state.rec_addr));
  } else {
    sg_MPM->SelectRow(RowWithHeading(state.MpcAddress()));
  }
}

void Tfrm_gmain::BlinkShape(std::string_view shape) {
  if (shape.empty()) return;
  ShapeWidget* widget =
      shapes_.value(QString::fromLatin1(shape.data(), static_cast<int>(shape.size())));
  blink_done = false;
  tm_blink->start();
  if (widget) widget->show();
  QEventLoop loop;
  blink_loop_ = &loop;
  if (!blink_done) loop.exec();
  blink_loop_ = nullptr;
  if (widget) widget->hide();
}

void Tfrm_gmain::EndBlink() {
  blink_done = true;
  tm_blink->stop();
  if (blink_loop_) blink_loop_->quit();
}

void Tfrm_gmain::MaybeCommand(const std::function<bool()>& change) {
  bool show = false;
  // An error ends the command before it changed anything: nothing to show then.
  Guarded(this, [&] { show = change(); });
  if (show) visualize();
}

void Tfrm_gmain::Change(const std::function<void(MachineState&)>& change) {
  Command([this, &change] { change(state); });
}

bool Tfrm_gmain::ControlUnitHidden() const { return !pn_hide_ctrl->isHidden(); }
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

// ---- stepping and running -------------------------------------------------------
// A step or click that comes while a shape blinks is dropped: the blink keeps the
// window's events going, and no second step may start inside the first.

void Tfrm_gmain::EndStep(StepOutcome outcome) {
  if (outcome.StopsRunning()) StopRunTimer();
  ShowNotices(NoticesFor(outcome));
}

void Tfrm_gmain::UserClick(int tag) {
  if (!blink_done) return;
  BlinkShape(ShapeFor(tag, ControlUnitHidden()));
  // Applied after the blink: a recording started or stopped meanwhile counts already.
  const ClickOutcome outcome = ExecuteManual(state, tag);
  if (outcome.halted) StopRunTimer();
  ShowNotices(NoticesFor(outcome));
}

void Tfrm_gmain::StepMicroOp() {
  StopRunTimer();  // also when the step itself has to wait
  if (!blink_done) return;
  BlinkShape(ShapeForMicroStep(state, ControlUnitHidden()));
  EndStep(MicroStep(state));
}

void Tfrm_gmain::StepInstruction() {
  if (!blink_done) return;
  EndStep(MacroStep(state));
}

void Tfrm_gmain::RunTick() { StepInstruction(); }
void Tfrm_gmain::StartRunning() { StartRunTimer(); }
void Tfrm_gmain::PauseRunning() { StopRunTimer(); }

void Tfrm_gmain::ResetMachine() {
  StopRunTimer();
  ResetRegisters(state);
}

void Tfrm_gmain::ChangeSpeed() { SetRunInterval(RunInterval(sb_speed->value())); }

// ---- splash, cover and the recording indicator ---------------------------------

void Tfrm_gmain::SplashTimeUp() {
  tm_splash->stop();
  pn_splash->hide();
}
void Tfrm_gmain::HideSplash() { pn_splash->hide(); }

void Tfrm_gmain::ToggleControlUnit() {
  CheckBox1->setChecked(!CheckBox1->isChecked());
  pn_hide_ctrl->setVisible(!CheckBox1->isChecked());
  gb_microcode->setVisible(CheckBox1->isChecked());
}

void Tfrm_gmain::CoverControlUnitUnlessChecked() { pn_hide_ctrl->setVisible(!CheckBox1->isChecked()); }

void Tfrm_gmain::FlashRecordingMark() {
  sh_makro->setBrushColor(makro_blink ? kRed : kYellow);
  makro_blink = !makro_blink;
}

bool Tfrm_gmain::RepaintProgramGridBeforeWheel(QWheelEvent*) {
  const int row = sg_RAM->currentRow();
  sg_RAM->SelectRow(990);
  sg_RAM->viewport()->repaint();
  sg_RAM->SelectRow(row);
  return false;  // the grid's own wheel action follows
}

}  // namespace tobrin
