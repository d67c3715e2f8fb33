#include "ui/main_window.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QResizeEvent>
#include <utility>

#include "files/micro_code_files.h"
#include "files/standard_sets.h"
#include "machine/micro_ops.h"
#include "machine/sequencer.h"
#include "ui/error_report.h"
#include "ui/fonts.h"
#include "ui/layout_table.h"
#include "ui/options_dialog.h"
#include "ui/ram_line_dialog.h"
#include "ui/svg_picture.h"
#include "ui/text_formats.h"

// The artwork lives in a static library, so its resources are registered by hand.
static void InitArtResources() { Q_INIT_RESOURCE(art); }

namespace tobrin {
namespace {

// Children of a group box are placed relative to its client area, below the caption.
constexpr QPoint kGroupClientOrigin(2, 18);
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);

void Place(QWidget* widget, const char* name, int x, int y, int w, int h) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(x, y, w, h);
}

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
  if (row == current) return asm_column ? QColor(208, 208, 0) : kYellow;
  if (asm_column) return kSilver;
  return std::nullopt;
}

std::optional<QColor> DataRamPaintRule(int row, int column, int current) {
  if (column == 3 || column == 4) return kSilver;
  if (row == current) return QColor(166, 202, 240);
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

}  // namespace

Tfrm_gmain::Tfrm_gmain(std::string executable_dir, bool run_form_create)
    : executable_dir_(std::move(executable_dir)) {
  InitArtResources();
  setObjectName("frm_gmain");
  setWindowTitle(kProgramTitle);
  setWindowIcon(QIcon(":/art/app_icon.svg"));
  setFont(DesignFont("Lucida Console", 27));
  resize(1010, 730);
  move(214, 130);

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
  frm_ramline = new Tfrm_ramline(state, this);
  frm_options = new Tfrm_options(this);
}

void Tfrm_gmain::BuildControls() {
  auto* im_stop = new SvgPicture(this, ":/art/datapath.svg");
  Place(im_stop, "im_stop", -16, 80, 1024, 632);

  for (const ControlSpec& design : RegisterLabels()) {
    auto* label = new QLabel(QString::fromLatin1(design.caption), this);
    label->setObjectName(QString::fromLatin1(design.name));
    label->setFont(DesignFont(design.font, design.font_px));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, design.color);
    label->setPalette(palette);
    label->move(design.x, design.y);
    label->adjustSize();
    label->setVisible(design.visible);
  }
  lb_AB = findChild<QLabel*>("lb_AB");
  lb_RAM_AD = findChild<QLabel*>("lb_RAM_AD");
  lb_DB = findChild<QLabel*>("lb_DB");
  lb_ACC_AC = findChild<QLabel*>("lb_ACC_AC");
  lb_RAM_D = findChild<QLabel*>("lb_RAM_D");
  lb_INS_OP = findChild<QLabel*>("lb_INS_OP");
  lb_INS_AD = findChild<QLabel*>("lb_INS_AD");
  lb_PC_CT = findChild<QLabel*>("lb_PC_CT");
  lb_MPC_OP = findChild<QLabel*>("lb_MPC_OP");
  lb_MPC_MC = findChild<QLabel*>("lb_MPC_MC");
  lb_MPC_Name = findChild<QLabel*>("lb_MPC_Name");
  lb_Minzel_Mode = findChild<QLabel*>("lb_Minzel_Mode");
  lb_Minzel_Mode->installEventFilter(this);

  for (const ControlSpec& design : DiagramShapes()) {
    const auto form = design.kind == ControlSpec::kRoundShape ? ShapeWidget::Form::kRoundRect
                                                            : ShapeWidget::Form::kRectangle;
    auto* shape = new ShapeWidget(this, design.color, form == ShapeWidget::Form::kRoundRect, form);
    Place(shape, design.name, design.x, design.y, design.w, design.h);
    shape->setVisible(design.visible);
    shapes_.insert(shape->objectName(), shape);
  }
  sh_iszero = shapes_.value("sh_iszero");

  ed_AB = new QLineEdit("0", this);
  Place(ed_AB, "ed_AB", 20, 117, 72, 27);
  ed_DB = new QLineEdit("0", this);
  Place(ed_DB, "ed_DB", 20, 666, 72, 27);
  for (QLineEdit* edit : {ed_AB, ed_DB}) {
    edit->setFont(DesignFont("Lucida Console", 19));
    edit->setTextMargins(0, 0, 0, 0);
  }
  auto* pb_US_TAB = new QPushButton(this);
  Place(pb_US_TAB, "pb_US_TAB", 92, 103, 16, 65);
  pb_US_TAB->setToolTip("Set Address Bus");
  auto* pb_US_TDB = new QPushButton(this);
  Place(pb_US_TDB, "pb_US_TDB", 92, 656, 16, 56);
  pb_US_TDB->setToolTip("Set Data Bus");

  for (const ControlSpec& design : MicroOpButtons()) {
    const MicroOpInfo& op = kMicroOps[design.tag];
    auto* button = new QPushButton(QString::fromLatin1(op.mnemonic.data(), op.mnemonic.size()), this);
    Place(button, design.name, design.x, design.y, design.w, design.h);
    button->setFont(DesignFont(design.font, design.font_px));
    button->setToolTip(QString::fromLatin1(op.hint.data(), op.hint.size()));
    button->setProperty("Tag", design.tag);
    button->setFocusPolicy(Qt::TabFocus);
  }
  pb_ACC_RST = findChild<QWidget*>("pb_ACC_RST");
  pb_ACC_PLS = findChild<QWidget*>("pb_ACC_PLS");
  pb_ACC_MIN = findChild<QWidget*>("pb_ACC_MIN");

  BuildGrids();
  BuildPanels();

  // The diagram's own drawing lies lowest; then the controls in their design order.
  im_stop->lower();
  for (const char* name : StackingOrder()) {
    if (auto* widget = findChild<QWidget*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly))
      widget->raise();
  }
}

void Tfrm_gmain::BuildGrids() {
  const MachineState& s = state;
  auto* ram_model = new TextGridModel(
      kRamSize, {"Adr", "Hi", "Lo", "Asm", "Op"},
      [&s](int row, int column) { return RamCellText(s, row, column); }, this);
  sg_RAM = new StringGrid(this, ram_model, true, RamPaintRule);
  Place(sg_RAM, "sg_RAM", 73, 216, 234, 203);
  sg_RAM->setFont(DesignFont("Lucida Console", 15));
  sg_RAM->horizontalHeader()->setFont(DesignFont("Lucida Console", 15));
  sg_RAM->SetRowHeight(18);
  sg_RAM->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  sg_RAM->on_wheel = [this](QWheelEvent* event) { return sg_RAMMouseWheel(event); };

  // The data view has one spare row past address 999, as its grid has 1001 rows.
  auto* data_model = new TextGridModel(
      kRamSize + 1, {"", "", "", "", ""},
      [&s](int row, int column) { return RamCellText(s, row, column); }, this);
  sg_DRAM = new StringGrid(this, data_model, false, DataRamPaintRule);
  Place(sg_DRAM, "sg_DRAM", 73, 432, 231, 104);
  sg_DRAM->setFont(DesignFont("Lucida Console", 11));
  sg_DRAM->SetRowHeight(14);
  sg_DRAM->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  sg_DRAM->setFocusPolicy(Qt::NoFocus);
  sg_DRAM->setAttribute(Qt::WA_TransparentForMouseEvents);

  auto* mpm_model = new TextGridModel(
      kMpmSize, {"", ""}, [&s](int row, int column) { return MpmCellText(s, row, column); }, this);
  sg_MPM = new StringGrid(this, mpm_model, true, MpmPaintRule);
  Place(sg_MPM, "sg_MPM", 427, 448, 158, 152);
  sg_MPM->setFont(DesignFont("Lucida Console", 13));
  sg_MPM->horizontalHeader()->setFont(DesignFont("Lucida Console", 12));
  sg_MPM->SetRowHeight(16);
  sg_MPM->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

  for (StringGrid* grid : {sg_RAM, sg_DRAM, sg_MPM}) {
    const int width = grid == sg_MPM ? 70 : 42;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
      grid->setColumnWidth(column, width);
  }
}

void Tfrm_gmain::BuildPanels() {
  Panel1 = new QFrame(this);
  static_cast<QFrame*>(Panel1)->setFrameShape(QFrame::StyledPanel);
  Panel1->setAutoFillBackground(true);
  Place(Panel1, "Panel1", 0, 0, width(), 80);
  Panel1->setFocusPolicy(Qt::StrongFocus);

  const QFont group_font = DesignFont("Lucida Console", 13);
  gb_macrocode = new QGroupBox("Macro Code", Panel1);
  Place(gb_macrocode, "gb_macrocode", 8, 8, 432, 65);
  gb_macrocode->setFont(group_font);

  BitBtn2 = new QToolButton(Panel1);
  Place(BitBtn2, "BitBtn2", 448, 16, 80, 52);
  BitBtn2->setToolTip("Show Control Unit");
  BitBtn2->setIcon(QIcon(":/art/control_unit.svg"));
  BitBtn2->setIconSize(QSize(72, 44));
  CheckBox1 = new QCheckBox(Panel1);
  Place(CheckBox1, "CheckBox1", 496, 32, 20, 17);
  CheckBox1->setEnabled(false);

  gb_microcode = new QGroupBox("Micro Code", Panel1);
  Place(gb_microcode, "gb_microcode", 544, 8, 408, 65);
  gb_microcode->setFont(group_font);
  gb_microcode->hide();

  auto* bb_Options = new QToolButton(Panel1);
  Place(bb_Options, "bb_Options", 960, 16, 48, 51);
  bb_Options->setToolTip("Options (Tobrin/Minzel Mode)");
  bb_Options->setIcon(QIcon(":/art/options.svg"));
  bb_Options->setIconSize(QSize(36, 36));

  auto build_group = [this](std::span<const ControlSpec> designs) {
    for (const ControlSpec& design : designs) {
      QWidget* parent = findChild<QGroupBox*>(QString::fromLatin1(design.parent));
      const QPoint at = kGroupClientOrigin + QPoint(design.x, design.y);
      QWidget* widget = nullptr;
      if (design.kind == ControlSpec::kBitButton) {
        auto* button = new QToolButton(parent);
        button->setIcon(QIcon(QString::fromLatin1(design.glyph)));
        button->setIconSize(QSize(32, 32));
        button->setToolTip(QString::fromLatin1(design.hint));
        widget = button;
      } else if (design.kind == ControlSpec::kShape) {
        widget = new ShapeWidget(parent, design.color, QString(design.name) == "sh_makro");
      } else {
        auto* label = new QLabel(QString::fromLatin1(design.caption), parent);
        label->setFont(DesignFont(design.font, design.font_px));
        widget = label;
      }
      Place(widget, design.name, at.x(), at.y(), design.w, design.h);
      widget->setVisible(design.visible);
    }
  };
  build_group(MacroCodeButtons());

  sb_speed = new QScrollBar(Qt::Horizontal, gb_macrocode);
  Place(sb_speed, "sb_speed", kGroupClientOrigin.x() + 262, kGroupClientOrigin.y() + 0, 80, 40);
  sb_speed->setRange(1, 5);
  sb_speed->setValue(1);
  sb_speed->setSingleStep(1);
  sb_speed->setPageStep(1);

  build_group(MicroCodeControls());
  sh_makro = gb_microcode->findChild<ShapeWidget*>("sh_makro");

  se_address = new QSpinBox(gb_microcode);
  Place(se_address, "se_address", kGroupClientOrigin.x() + 270, kGroupClientOrigin.y() + 6, 58, 21);
  se_address->setRange(10, 190);
  se_address->setSingleStep(10);
  se_address->setValue(70);
  se_address->setFont(DesignFont("Lucida Console", 13));
  se_address->setToolTip("Address in Micro Program Memomry for the new Macro");

  ed_Name = new QLineEdit("NN", gb_microcode);
  Place(ed_Name, "ed_Name", kGroupClientOrigin.x() + 334, kGroupClientOrigin.y() + 6, 56, 24);
  ed_Name->setFont(DesignFont("Lucida Console", 16));
  ed_Name->setToolTip("Name for the new Macro");
  // Recording controls lie above the shapes and the label of the group.
  for (const char* name : {"bb_LOAD_MPM", "bb_SAVE_MPM", "pb_microstep", "bb_Makro"})
    gb_microcode->findChild<QWidget*>(name)->raise();
  se_address->raise();
  ed_Name->raise();

  pb_saveram_mzl = gb_macrocode->findChild<QWidget*>("pb_saveram_mzl");

  pn_hide_ctrl = new QLabel("Control Unit", this);
  Place(pn_hide_ctrl, "pn_hide_ctrl", 341, 161, 373, 496);
  pn_hide_ctrl->setAlignment(Qt::AlignCenter);
  pn_hide_ctrl->setFont(DesignFont("Arial", 48, true));
  pn_hide_ctrl->setAutoFillBackground(true);
  pn_hide_ctrl->setFrameShape(QFrame::Panel);
  pn_hide_ctrl->setFrameShadow(QFrame::Raised);
  {
    QPalette palette = pn_hide_ctrl->palette();
    palette.setColor(QPalette::Window, kSilver);
    palette.setColor(QPalette::WindowText, kGrey);
    pn_hide_ctrl->setPalette(palette);
  }
  sh_stopp_panel = new ShapeWidget(pn_hide_ctrl, kRed, false);
  Place(sh_stopp_panel, "sh_stopp_panel", 278, 450, 88, 41);
  sh_stopp_panel->hide();
  shapes_.insert("sh_stopp_panel", sh_stopp_panel);

  auto* splash = new QFrame(this);
  splash->setFrameShape(QFrame::Panel);
  splash->setFrameShadow(QFrame::Raised);
  splash->setAutoFillBackground(true);
  pn_splash = splash;
  Place(pn_splash, "pn_splash", 304, 128, 440, 537);
  Image2 = new SvgPicture(pn_splash, ":/art/splash.svg");
  Place(Image2, "Image2", 10, 10, 416, 512);
  pn_splash->installEventFilter(this);
  Image2->installEventFilter(this);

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
  for (const ControlSpec& design : MicroOpButtons()) {
    auto* button = findChild<QPushButton*>(QString::fromLatin1(design.name));
    const int tag = button->property("Tag").toInt();
    On(button, &QPushButton::clicked, [this, tag] { UserClick(tag); });
  }
}

void Tfrm_gmain::WireCommands() {
  auto button = [this](const char* name) { return findChild<QAbstractButton*>(name); };
  On(button("pb_microstep"), &QAbstractButton::clicked, [this] { pb_microstepClick(); });
  On(button("pb_macro_step"), &QAbstractButton::clicked, [this] { pb_macro_stepClick(); });
  On(button("pb_macro_run"), &QAbstractButton::clicked, [this] { pb_macro_runClick(); });
  On(button("pb_macro_pause"), &QAbstractButton::clicked, [this] { pb_macro_pauseClick(); });
  On(button("pb_macro_reset"), &QAbstractButton::clicked, [this] { pb_macro_resetClick(); });
  On(sb_speed, &QScrollBar::valueChanged, [this] { sb_speedChange(); });
  On(tm_run, &QTimer::timeout, [this] { tm_runTimer(); });
  On(tm_blink, &QTimer::timeout, [this] { tm_blinkTimer(); });
  On(tm_makro, &QTimer::timeout, [this] { tm_makroTimer(); });
  On(tm_splash, &QTimer::timeout, [this] { tm_splashTimer(); });
  On(BitBtn2, &QToolButton::clicked, [this] { BitBtn2Click(); });
  On(CheckBox1, &QCheckBox::toggled, [this] { CheckBox1Change(); });
}

void Tfrm_gmain::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (Panel1) Panel1->setGeometry(0, 0, width(), 80);
}

bool Tfrm_gmain::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    if (watched == pn_splash) {
      Guarded(this, [this] { pn_splashClick(); });
      return true;
    }
    if (watched == Image2) {
      Guarded(this, [this] { Image2Click(); });
      return true;
    }
    if (watched == lb_Minzel_Mode) {
      lb_Minzel_ModeClick();
      return true;
    }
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

void Tfrm_gmain::tm_blinkTimer() {
  blink_done = true;
  tm_blink->stop();
  if (blink_loop_) blink_loop_->quit();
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
  visualize();
}

void Tfrm_gmain::UserClick(int tag) {
  if (!blink_done) return;
  BlinkShape(ShapeFor(tag, ControlUnitHidden()));
  // Applied after the blink: a recording started or stopped meanwhile counts already.
  const ClickOutcome outcome = ExecuteManual(state, tag);
  if (outcome.halted) StopRunTimer();
  ShowNotices(NoticesFor(outcome));
  visualize();
}

void Tfrm_gmain::pb_microstepClick() {
  StopRunTimer();  // also when the step itself has to wait
  if (!blink_done) return;
  BlinkShape(ShapeForMicroStep(state, ControlUnitHidden()));
  EndStep(MicroStep(state));
}

void Tfrm_gmain::pb_macro_stepClick() {
  if (!blink_done) return;
  EndStep(MacroStep(state));
}

void Tfrm_gmain::tm_runTimer() { pb_macro_stepClick(); }
void Tfrm_gmain::pb_macro_runClick() { StartRunTimer(); }
void Tfrm_gmain::pb_macro_pauseClick() { StopRunTimer(); }

void Tfrm_gmain::pb_macro_resetClick() {
  StopRunTimer();
  ResetRegisters(state);
  visualize();
}

void Tfrm_gmain::sb_speedChange() { SetRunInterval(RunInterval(sb_speed->value())); }

// ---- splash, cover and the recording indicator ---------------------------------

void Tfrm_gmain::tm_splashTimer() {
  tm_splash->stop();
  pn_splash->hide();
}
void Tfrm_gmain::pn_splashClick() { pn_splash->hide(); }
void Tfrm_gmain::Image2Click() { pn_splash->hide(); }

void Tfrm_gmain::BitBtn2Click() {
  CheckBox1->setChecked(!CheckBox1->isChecked());
  pn_hide_ctrl->setVisible(!CheckBox1->isChecked());
  gb_microcode->setVisible(CheckBox1->isChecked());
}

void Tfrm_gmain::CheckBox1Change() { pn_hide_ctrl->setVisible(!CheckBox1->isChecked()); }

void Tfrm_gmain::tm_makroTimer() {
  sh_makro->setBrushColor(makro_blink ? kRed : kYellow);
  makro_blink = !makro_blink;
}

bool Tfrm_gmain::sg_RAMMouseWheel(QWheelEvent*) {
  const int row = sg_RAM->currentRow();
  sg_RAM->SelectRow(990);
  sg_RAM->viewport()->repaint();
  sg_RAM->SelectRow(row);
  return false;  // the grid's own wheel action follows
}

}  // namespace tobrin
