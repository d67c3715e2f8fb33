/*
 * Holds the main window's design as two constexpr arrays: one row per control, giving its name,
 * kind, parent, rectangle at zoom 1.0, font, colours and texts, and a list of control names in Tab
 * order. Small constexpr helpers fill in what a group of rows shares, such as an operation
 * button's name, caption and hint from the operation table, so each row states only what is its
 * own. Texts are stored as untranslated keys in the "Layout" context. They are translated only
 * when read through LayoutText, Spoken and the accessible-text functions, so one table serves
 * whichever language is loaded.
 */
#include "ui/drawing/layout_table.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <array>
#include <string>
#include <cmath>

#include "machine/micro_ops.h"
#include "ui/drawing/colours.h"

namespace tobrin {
namespace {

using K = LayoutRow::Kind;

// Each font pairs a family with a pixel height at zoom 1.0. The builder scales the height by the
// zoom through ZoomedLength and passes it to DesignFont, which also hints Lucida Console as fixed
// pitch.
constexpr LayoutFont kLucida11{"Lucida Console", 11};
constexpr LayoutFont kLucida13{"Lucida Console", 13};
constexpr LayoutFont kLucida15{"Lucida Console", 15};
constexpr LayoutFont kLucida16{"Lucida Console", 16};
constexpr LayoutFont kLucida19{"Lucida Console", 19};
constexpr LayoutFont kLucida21{"Lucida Console", 21};
constexpr LayoutFont kLucida27{"Lucida Console", 27};
// "Sans" names no concrete family; InstallFontSubstitutes maps it to DejaVu Sans, Liberation Sans
// or Sans Serif.
constexpr LayoutFont kSans13{"Sans", 13};
// The only bold font here, used by the caption of the control unit cover.
constexpr LayoutFont kArial48Bold{"Arial", 48, true};

// Helpers for rows that share their kind and more; each fills in what the group has in
// common and leaves the rest to the row.

// A micro-operation button takes its name, caption and hint from the operation table.
constexpr LayoutRow OpButton(MicroOp code, LayoutRow design) {
  // Each field set here overwrites whatever the row gave, so the row passes only its rectangle
  // and, where it differs, a font or an accessible name. The name taken from the operation table
  // is the key under which BuildLayout returns the button and ChainTabOrder looks it up.
  design.name = kMicroOps[code].button;
  design.kind = K::kOpButton;
  // The builder stores a tag that is not negative as the widget's "Tag" property, so an operation
  // button carries its operation's code.
  design.tag = code;
  design.caption = kMicroOps[code].mnemonic;
  design.hint = kMicroOps[code].hint;
  // The hint says what the operation does; a button without one names itself.
  if (design.accessible_name.empty()) design.accessible_name = kMicroOps[code].hint;
  // A font the row gives wins: RAM_FDB and RAM_TDB keep kSans13, and every other operation button
  // gets Lucida 13.
  if (design.font.family.empty()) design.font = kLucida13;
  return design;
}

// A register label, sized to its text.
constexpr LayoutRow Label(LayoutRow design) {
  design.kind = K::kLabel;
  // A font in the row wins, as lb_MPC_Name's 19 px and lb_Minzel_Mode's 21 px do; every other
  // label made here uses 27 px.
  if (design.font.family.empty()) design.font = kLucida27;
  return design;
}

// A register or bus label: its text is the value, its accessible name says whose.
constexpr LayoutRow Value(LayoutRow design) {
  // Built on Label, so a value row gets the same kind and default font. shows_value then decides
  // three things in this code: the builder makes a ValueLabel instead of a QLabel, ApplyTexts
  // leaves its text alone when captions are given again, and NeedsAccessibleName asks for a name
  // only for such labels.
  design = Label(design);
  design.shows_value = true;
  return design;
}

// An arrow or frame that shows while a transfer is animated.
constexpr LayoutRow Blink(LayoutRow design) {
  // A transfer's arrow or frame starts hidden, because the builder hides any row whose visible is
  // false. Being a shape, it gets its colour through the ShapeWidget the builder constructs with
  // it, not through the palette, which the builder skips for shapes.
  design.kind = K::kShape;
  design.visible = false;
  return design;
}

// A 40 x 40 button of the toolbar's group boxes.
constexpr LayoutRow GroupButton(LayoutRow design) {
  design.kind = K::kBitButton;
  // Every group button has the same size and icon, so its row gives only x. In gb_macrocode the
  // buttons step by about 40 pixels: pb_New at 5, bb_LoadRAM at 46, pb_saveram at 86.
  design.w = design.h = 40;
  design.icon = {32, 32};
  // Every group button row in the table gives a hint, so each button that names no accessible name
  // gets its hint as one.
  if (design.accessible_name.empty()) design.accessible_name = design.hint;
  return design;
}

// clang-format off
constexpr std::array kDesign = {
    // Drawn on the window's own surface: the picture lowest, the labels and shapes on it.
    LayoutRow{.name = "im_stop", .kind = K::kPicture, .x = -16, .y = 80, .w = 1024, .h = 632,
                .glyph = ":/art/datapath.svg"},
    Value({.name = "lb_RAM_AD", .x = 152, .y = 188, .caption = "RAM_AD", .colour = kBlack,
           .accessible_name = QT_TRANSLATE_NOOP("Layout", "RAM Address"),
           .accessible_description = QT_TRANSLATE_NOOP("Layout", "The RAM address the address bus selects")}),
    Value({.name = "lb_RAM_D", .x = 136, .y = 546, .caption = "RAM_D", .colour = kBlack,
           .accessible_name = QT_TRANSLATE_NOOP("Layout", "RAM Data"),
           .accessible_description = QT_TRANSLATE_NOOP("Layout", "The RAM cell the address bus selects")}),
    Value({.name = "lb_AB", .x = 400, .y = 120, .caption = "AB", .colour = kBlack,
           .accessible_name = QT_TRANSLATE_NOOP("Layout", "Address Bus"),
           .accessible_description = QT_TRANSLATE_NOOP("Layout", "The value on the address bus")}),
    Value({.name = "lb_DB", .x = 416, .y = 668, .caption = "DB", .colour = kBlack,
           .accessible_name = QT_TRANSLATE_NOOP("Layout", "Data Bus"),
           .accessible_description = QT_TRANSLATE_NOOP("Layout", "The value on the data bus")}),
    Value({.name = "lb_INS_OP", .x = 432, .y = 288, .caption = "COM_OP", .colour = kRed,
           .accessible_name = QT_TRANSLATE_NOOP("Layout", "Instruction Register Operation"),
           .accessible_description = QT_TRANSLATE_NOOP("Layout", "The operation code in the instruction register")}),
    Value({.name = "lb_INS_AD", .x = 472, .y = 288, .caption = "COM_AD", .colour = kBlue,
           .accessible_name = QT_TRANSLATE_NOOP("Layout", "Instruction Register Address"),
           .accessible_description = QT_TRANSLATE_NOOP("Layout", "The address part of the instruction register")}),
    Value({.name = "lb_PC_CT", .x = 632, .y = 288, .caption = "PC_CT", .colour = kBlack,
           .accessible_name = QT_TRANSLATE_NOOP("Layout", "Program Counter"),
           .accessible_description = QT_TRANSLATE_NOOP("Layout", "The address of the next instruction")}),
    Value({.name = "lb_MPC_OP", .x = 432, .y = 416, .caption = "MPC_OP", .colour = kBlack,
           .accessible_name = QT_TRANSLATE_NOOP("Layout", "Micro Program Counter Operation"),
           .accessible_description = QT_TRANSLATE_NOOP("Layout", "The operation whose micro program runs")}),
    Value({.name = "lb_MPC_MC", .x = 504, .y = 416, .caption = "MPC_MC", .colour = kBlack,
           .accessible_name = QT_TRANSLATE_NOOP("Layout", "Micro Program Counter Step"),
           .accessible_description = QT_TRANSLATE_NOOP("Layout", "The step within the operation's micro program")}),
    Value({.name = "lb_MPC_Name", .x = 456, .y = 616, .caption = "MPC_Name", .font = kLucida19,
           .colour = kBlack,
           .accessible_name = QT_TRANSLATE_NOOP("Layout", "Current Micro-Operation"),
           .accessible_description = QT_TRANSLATE_NOOP("Layout", "The micro-operation at the micro program counter")}),
    Value({.name = "lb_ACC_AC", .x = 832, .y = 365, .caption = "ALU_AC", .colour = kBlack,
           .accessible_name = QT_TRANSLATE_NOOP("Layout", "Accumulator"),
           .accessible_description = QT_TRANSLATE_NOOP("Layout", "The value in the accumulator of the ALU")}),
    Label({.name = "lb_Minzel_Mode", .x = 808, .y = 112, .caption = QT_TRANSLATE_NOOP("Layout", "Minzel Mode"),
           .font = kLucida21, .colour = kBlack, .visible = false}),
    Blink({.name = "sh_INS_FDB", .x = 360, .y = 288, .w = 27, .h = 359, .colour = kBusGreen}),
    Blink({.name = "sh_RAM_FDB", .x = 143, .y = 592, .w = 27, .h = 64, .colour = kBusGreen}),
    Blink({.name = "sh_RAM_TDB", .x = 210, .y = 576, .w = 27, .h = 64, .colour = kBusGreen}),
    Blink({.name = "sh_ACC_PM", .x = 768, .y = 408, .w = 27, .h = 249, .colour = kBusGreen}),
    Blink({.name = "sh_ACC_TDB", .x = 874, .y = 448, .w = 27, .h = 187, .colour = kBusGreen}),
    Blink({.name = "sh_INS_TAB", .x = 486, .y = 174, .w = 27, .h = 107, .colour = kBlue}),
    Blink({.name = "sh_PC_TAB", .x = 644, .y = 174, .w = 27, .h = 107, .colour = kBlue}),
    Blink({.name = "sh_PC_FCO", .x = 531, .y = 291, .w = 80, .h = 18, .colour = kBlue}),
    Blink({.name = "sh_MPC_FCO", .x = 442, .y = 320, .w = 20, .h = 78, .colour = kRed}),
    Blink({.name = "sh_PC_INZ", .x = 616, .y = 342, .w = 88, .h = 41, .colour = kRed}),
    Blink({.name = "sh_PC_INC", .x = 616, .y = 378, .w = 88, .h = 41, .colour = kRed}),
    Blink({.name = "sh_MPC_RST", .x = 616, .y = 528, .w = 88, .h = 41, .colour = kRed}),
    Blink({.name = "sh_stopp", .x = 616, .y = 608, .w = 88, .h = 41, .colour = kRed}),
    Blink({.name = "sh_ACC_RST", .x = 832, .y = 128, .w = 104, .h = 55, .colour = kRed}),
    Blink({.name = "sh_ACC_INC", .x = 832, .y = 182, .w = 104, .h = 51, .colour = kRed}),
    Blink({.name = "sh_ACC_DEC", .x = 832, .y = 232, .w = 104, .h = 51, .colour = kRed}),
    // The zero indicator; every refresh sets its colour.
    LayoutRow{.name = "sh_iszero", .kind = K::kRoundShape, .x = 768, .y = 348, .w = 30, .h = 25,
                .colour = kGrey, .outline = true},

    // The window's controls, from the lowest up.
    LayoutRow{.name = "pb_US_TAB", .kind = K::kPushButton, .x = 92, .y = 103, .w = 16, .h = 65,
                .hint = QT_TRANSLATE_NOOP("Layout", "Set Address Bus"), .accessible_name = QT_TRANSLATE_NOOP("Layout", "Set Address Bus"),
                .accessible_description = QT_TRANSLATE_NOOP("Layout", "Puts the value typed beside it on the address bus")},
    LayoutRow{.name = "pb_US_TDB", .kind = K::kPushButton, .x = 92, .y = 656, .w = 16, .h = 56,
                .hint = QT_TRANSLATE_NOOP("Layout", "Set Data Bus"), .accessible_name = QT_TRANSLATE_NOOP("Layout", "Set Data Bus"),
                .accessible_description = QT_TRANSLATE_NOOP("Layout", "Puts the value typed beside it on the data bus")},
    OpButton(RAM_FDB, {.x = 115, .y = 608, .w = 72, .h = 25, .font = kSans13}),
    OpButton(RAM_TDB, {.x = 191, .y = 608, .w = 72, .h = 25, .font = kSans13}),
    OpButton(INS_FDB, {.x = 341, .y = 432, .w = 75, .h = 25}),
    OpButton(PC_TAB,  {.x = 616, .y = 200, .w = 75, .h = 25}),
    OpButton(INS_TAB, {.x = 464, .y = 200, .w = 75, .h = 25}),
    OpButton(MPC_FIN, {.x = 416, .y = 360, .w = 75, .h = 25}),
    OpButton(MPC_RST, {.x = 621, .y = 536, .w = 75, .h = 25}),
    OpButton(PC_INC,  {.x = 621, .y = 383, .w = 75, .h = 26}),
    OpButton(PC_INZ,  {.x = 621, .y = 350, .w = 75, .h = 25}),
    OpButton(ACC_RST, {.x = 840, .y = 135, .w = 87, .h = 43}),
    OpButton(ACC_PLS, {.x = 744, .y = 472, .w = 75, .h = 25}),
    OpButton(ACC_MIN, {.x = 744, .y = 507, .w = 75, .h = 25}),
    OpButton(ACC_TDB, {.x = 848, .y = 546, .w = 75, .h = 25}),
    LayoutRow{.name = "ed_AB", .kind = K::kEdit, .x = 20, .y = 117, .w = 72, .h = 27,
                .caption = "0", .font = kLucida19, .accessible_name = QT_TRANSLATE_NOOP("Layout", "Set Address Bus value"),
                .accessible_description = QT_TRANSLATE_NOOP("Layout", "The value Set Address Bus puts on the address bus")},
    LayoutRow{.name = "ed_DB", .kind = K::kEdit, .x = 20, .y = 666, .w = 72, .h = 27,
                .caption = "0", .font = kLucida19, .accessible_name = QT_TRANSLATE_NOOP("Layout", "Set Data Bus value"),
                .accessible_description = QT_TRANSLATE_NOOP("Layout", "The value Set Data Bus puts on the data bus")},
    OpButton(PC_FIN,  {.x = 531, .y = 264, .w = 75, .h = 25}),
    LayoutRow{.name = "sg_RAM", .kind = K::kGrid, .x = 73, .y = 216, .w = 234, .h = 203,
                .font = kLucida15,
                .grid = {.column_width = 42, .row_height = 18, .heading_px = 15,
                         .scroll_bar = true,
                         .spoken_columns = QT_TRANSLATE_NOOP("Layout", "Address|High|Low|Assembler|Operand")},
                .accessible_name = QT_TRANSLATE_NOOP("Layout", "Program (RAM)"),
                .accessible_description = QT_TRANSLATE_NOOP("Layout", "The RAM as a program, one row per address")},
    LayoutRow{.name = "sg_MPM", .kind = K::kGrid, .x = 427, .y = 448, .w = 158, .h = 152,
                .font = kLucida13,
                .grid = {.column_width = 70, .row_height = 16, .heading_px = 12,
                         .scroll_bar = true, .spoken_columns = QT_TRANSLATE_NOOP("Layout", "Address|Micro-Operation")},
                .accessible_name = QT_TRANSLATE_NOOP("Layout", "Micro Program Memory"),
                .accessible_description = QT_TRANSLATE_NOOP("Layout", "The micro program, one micro-operation per row")},
    // Its width follows the window's.
    LayoutRow{.name = "Panel1", .kind = K::kTopPanel, .w = kMainWindow.w, .h = 80,
                .accessible_name = QT_TRANSLATE_NOOP("Layout", "Toolbar"),
                .accessible_description = QT_TRANSLATE_NOOP("Layout", "The RAM, run and micro code buttons")},
    OpButton(ACC_INC, {.x = 840, .y = 192, .w = 87, .h = 32}),
    OpButton(ACC_DEC, {.x = 840, .y = 240, .w = 87, .h = 32}),
    LayoutRow{.name = "sg_DRAM", .kind = K::kGrid, .x = 73, .y = 432, .w = 231, .h = 104,
                .font = kLucida11, .input = LayoutRow::Input::kIgnored,
                .grid = {.column_width = 42, .row_height = 14,
                         .spoken_columns = QT_TRANSLATE_NOOP("Layout", "Address|High|Low|Assembler|Operand")},
                .accessible_name = QT_TRANSLATE_NOOP("Layout", "Data (RAM)"),
                .accessible_description = QT_TRANSLATE_NOOP("Layout", "The RAM as data, one row per address")},
    OpButton(ACC_FDB, {.x = 744, .y = 546, .w = 75, .h = 25}),
    // The control-unit cover; "stopp" lies above it and stays usable.
    LayoutRow{.name = "pn_hide_ctrl", .kind = K::kCaptionPanel, .x = 341, .y = 161, .w = 373,
                .h = 496, .caption = QT_TRANSLATE_NOOP("Layout", "Control Unit"), .font = kArial48Bold, .colour = kGrey,
                .background = kSilver},
    OpButton(STOPP,   {.x = 621, .y = 616, .w = 75, .h = 24, .accessible_name = QT_TRANSLATE_NOOP("Layout", "Stop")}),
    LayoutRow{.name = "pn_splash", .kind = K::kPanel, .x = 304, .y = 128, .w = 440, .h = 537},

    // The toolbar.
    LayoutRow{.name = "gb_macrocode", .kind = K::kGroupBox, .parent = "Panel1", .x = 8, .y = 8,
                .w = 432, .h = 65, .caption = QT_TRANSLATE_NOOP("Layout", "Macro Code"), .font = kLucida13},
    LayoutRow{.name = "BitBtn2", .kind = K::kBitButton, .parent = "Panel1", .x = 448, .y = 16,
                .w = 80, .h = 52, .hint = QT_TRANSLATE_NOOP("Layout", "Show Control Unit"), .glyph = ":/art/control_unit.svg",
                .icon = {72, 44}, .accessible_name = QT_TRANSLATE_NOOP("Layout", "Show Control Unit"),
                .accessible_description = QT_TRANSLATE_NOOP("Layout", "Shows or covers the control unit")},
    LayoutRow{.name = "CheckBox1", .kind = K::kCheckBox, .parent = "Panel1", .x = 496, .y = 32,
                .w = 20, .h = 17, .input = LayoutRow::Input::kDisabled,
                .accessible_name = QT_TRANSLATE_NOOP("Layout", "Control Unit shown"),
                .accessible_description = QT_TRANSLATE_NOOP("Layout", "Checked while the control unit is shown")},
    LayoutRow{.name = "gb_microcode", .kind = K::kGroupBox, .parent = "Panel1", .x = 544, .y = 8,
                .w = 408, .h = 65, .caption = QT_TRANSLATE_NOOP("Layout", "Micro Code"), .font = kLucida13, .visible = false},
    LayoutRow{.name = "bb_Options", .kind = K::kBitButton, .parent = "Panel1", .x = 960, .y = 16,
                .w = 48, .h = 51, .hint = QT_TRANSLATE_NOOP("Layout", "Options (Tobrin/Minzel Mode)"),
                .glyph = ":/art/options.svg", .icon = {36, 36}, .accessible_name = QT_TRANSLATE_NOOP("Layout", "Options"),
                .accessible_description = QT_TRANSLATE_NOOP("Layout", "Chooses between Tobrin and Minzel mode")},

    GroupButton({.name = "pb_New", .parent = "gb_macrocode", .x = 5, .hint = QT_TRANSLATE_NOOP("Layout", "New RAM"),
                 .glyph = ":/art/new_ram.svg",
                 .accessible_description = QT_TRANSLATE_NOOP("Layout", "Empties the RAM")}),
    GroupButton({.name = "bb_LoadRAM", .parent = "gb_macrocode", .x = 46, .hint = QT_TRANSLATE_NOOP("Layout", "Open RAM"),
                 .glyph = ":/art/open.svg",
                 .accessible_description = QT_TRANSLATE_NOOP("Layout", "Reads a program into the RAM from a file")}),
    GroupButton({.name = "pb_saveram", .parent = "gb_macrocode", .x = 86,
                 .hint = QT_TRANSLATE_NOOP("Layout", "Save RAM as Tobrin File"), .glyph = ":/art/save_ram.svg",
                 .accessible_description = QT_TRANSLATE_NOOP("Layout", "Writes the RAM to a Tobrin file")}),
    GroupButton({.name = "pb_saveram_mzl", .parent = "gb_macrocode", .x = 126,
                 .hint = QT_TRANSLATE_NOOP("Layout", "Export RAM as Minzel File"), .visible = false,
                 .glyph = ":/art/save_minzel.svg",
                 .accessible_description = QT_TRANSLATE_NOOP("Layout", "Writes the RAM to a Minzel file")}),
    GroupButton({.name = "pb_macro_step", .parent = "gb_macrocode", .x = 182,
                 .hint = QT_TRANSLATE_NOOP("Layout", "One Macro Step"), .glyph = ":/art/macro_step.svg",
                 .accessible_description = QT_TRANSLATE_NOOP("Layout", "Runs the next instruction")}),
    GroupButton({.name = "pb_macro_run", .parent = "gb_macrocode", .x = 222,
                 .hint = QT_TRANSLATE_NOOP("Layout", "Run Macro Code"), .glyph = ":/art/macro_run.svg",
                 .accessible_description = QT_TRANSLATE_NOOP("Layout", "Runs the program until it stops or is paused")}),
    LayoutRow{.name = "sb_speed", .kind = K::kScrollBar, .parent = "gb_macrocode", .x = 262,
                .w = 80, .h = 40, .range = {.min = 1, .max = 5, .step = 1, .value = 1},
                .accessible_name = QT_TRANSLATE_NOOP("Layout", "Run Speed"),
                .accessible_description = QT_TRANSLATE_NOOP("Layout", "How fast Run Macro Code steps")},
    GroupButton({.name = "pb_macro_pause", .parent = "gb_macrocode", .x = 342,
                 .hint = QT_TRANSLATE_NOOP("Layout", "Pause Running"), .glyph = ":/art/macro_pause.svg",
                 .accessible_description = QT_TRANSLATE_NOOP("Layout", "Pauses a running program")}),
    GroupButton({.name = "pb_macro_reset", .parent = "gb_macrocode", .x = 382, .hint = QT_TRANSLATE_NOOP("Layout", "Reset"),
                 .glyph = ":/art/macro_reset.svg",
                 .accessible_description = QT_TRANSLATE_NOOP("Layout", "Stops a run and resets the registers")}),

    // The recording controls lie on a silver background, above the shapes and the label.
    LayoutRow{.name = "Shape1", .kind = K::kShape, .parent = "gb_microcode", .x = 134, .y = -8,
                .w = 272, .h = 56, .colour = kSilver},
    LayoutRow{.name = "sh_makro", .kind = K::kShape, .parent = "gb_microcode", .x = 182, .y = 2,
                .w = 218, .h = 35, .colour = kGrey, .outline = true, .visible = false},
    LayoutRow{.name = "lb_Address", .kind = K::kLabel, .parent = "gb_microcode", .x = 198, .y = 8,
                .w = 61, .h = 17, .caption = "uAd/Op", .font = kLucida16, .colour = kBlack},
    GroupButton({.name = "bb_LOAD_MPM", .parent = "gb_microcode", .x = 6,
                 .hint = QT_TRANSLATE_NOOP("Layout", "Open Micro Program Memory"), .glyph = ":/art/open_mpm.svg",
                 .accessible_description = QT_TRANSLATE_NOOP("Layout", "Reads a micro program from a file")}),
    GroupButton({.name = "bb_SAVE_MPM", .parent = "gb_microcode", .x = 46,
                 .hint = QT_TRANSLATE_NOOP("Layout", "Save Micro Program"), .glyph = ":/art/save_mpm.svg",
                 .accessible_description = QT_TRANSLATE_NOOP("Layout", "Writes the micro program to a file")}),
    GroupButton({.name = "pb_microstep", .parent = "gb_microcode", .x = 86,
                 .hint = QT_TRANSLATE_NOOP("Layout", "One Micro Step"), .glyph = ":/art/micro_step.svg",
                 .accessible_description = QT_TRANSLATE_NOOP("Layout", "Runs the next micro-operation")}),
    GroupButton({.name = "bb_Makro", .parent = "gb_microcode", .x = 142, .hint = QT_TRANSLATE_NOOP("Layout", "Record Macro"),
                 .glyph = ":/art/record.svg",
                 .accessible_description = QT_TRANSLATE_NOOP("Layout", "Records clicked micro-operations as a new macro")}),
    LayoutRow{.name = "se_address", .kind = K::kSpinEdit, .parent = "gb_microcode", .x = 270,
                .y = 6, .w = 58, .h = 21,
                .hint = QT_TRANSLATE_NOOP("Layout", "Address in Micro Program Memomry for the new Macro"), .font = kLucida13,
                .range = {.min = 10, .max = 190, .step = 10, .value = 70},
                .accessible_name = QT_TRANSLATE_NOOP("Layout", "Address of the new Macro"),
                .accessible_description = QT_TRANSLATE_NOOP("Layout", "Where in the micro program memory the recorded macro goes")},
    LayoutRow{.name = "ed_Name", .kind = K::kEdit, .parent = "gb_microcode", .x = 334, .y = 6,
                .w = 56, .h = 24, .caption = "NN", .hint = QT_TRANSLATE_NOOP("Layout", "Name for the new Macro"),
                .font = kLucida16, .accessible_name = QT_TRANSLATE_NOOP("Layout", "Name of the new Macro"),
                .accessible_description = QT_TRANSLATE_NOOP("Layout", "The name the recorded macro is given")},

    // Frames "stopp" while the cover hides sh_stopp.
    Blink({.name = "sh_stopp_panel", .parent = "pn_hide_ctrl", .x = 278, .y = 450, .w = 88,
           .h = 41, .colour = kRed}),
    LayoutRow{.name = "Image2", .kind = K::kPicture, .parent = "pn_splash", .x = 10, .y = 10,
                .w = 416, .h = 512, .glyph = ":/art/splash.svg"},
};
// clang-format on

// clang-format off
constexpr std::array<std::string_view, 41> kTabOrder = {
    // The toolbar, left to right; the micro code group shows with the control unit.
    "pb_New", "bb_LoadRAM", "pb_saveram", "pb_saveram_mzl", "pb_macro_step", "pb_macro_run",
    "sb_speed", "pb_macro_pause", "pb_macro_reset", "BitBtn2",
    "bb_LOAD_MPM", "bb_SAVE_MPM", "pb_microstep", "bb_Makro", "se_address", "ed_Name",
    "bb_Options",
    // The data path from the address bus down to the data bus.
    "ed_AB", "pb_US_TAB",
    "pb_INS_TAB", "pb_PC_TAB", "pb_PC_FIN", "pb_MPC_FIN", "pb_PC_INZ", "pb_PC_INC",
    "pb_INS_FDB", "pb_MPC_RST", "pb_stopp",
    "pb_ACC_RST", "pb_ACC_INC", "pb_ACC_DEC", "pb_ACC_PLS", "pb_ACC_MIN", "pb_ACC_FDB",
    "pb_ACC_TDB",
    "pb_RAM_FDB", "pb_RAM_TDB",
    "ed_DB", "pb_US_TDB",
    // The grids: the program, then the micro program.
    "sg_RAM", "sg_MPM",
};
// clang-format on

}  // namespace

// The order of this span is the build order. BuildLayout finds each row's parent among the widgets
// already made, so Panel1 must precede its group boxes, and they must precede their buttons. Among
// siblings, a later row stacks above an earlier one, which puts the datapath picture under
// everything drawn on the window's surface. bake_art reads the same rows to size the drawings it
// renders.
std::span<const LayoutRow> MainWindowDesign() { return kDesign; }

QString LayoutText(std::string_view text) {
  // An empty view gives an empty string, so a row without a hint or caption never reaches the
  // translator. The copy into a std::string hands translate the zero-terminated key it needs,
  // which a string_view need not end in. When no translation is loaded, or none exists for that
  // key, the key itself comes back, so plain captions such as "RAM_AD" show as written.
  if (text.empty()) return {};
  return QCoreApplication::translate("Layout", std::string(text).c_str());
}

// Codes that IsMicroOp rejects give an empty string and never index kMicroOps.
QString MicroOpHint(int code) { return IsMicroOp(code) ? LayoutText(kMicroOps[code].hint) : QString(); }

// Forty-one names; ChainTabOrder asserts that each one was built. sg_DRAM is not listed: its row
// ignores input, so the builder gives it no focus, and labels, shapes and pictures are left out
// too.
std::span<const std::string_view> MainWindowTabOrder() { return kTabOrder; }

// Each of x, y, w and h is multiplied and rounded on its own with lround, which rounds halves away
// from zero. At zoom 1.5, sg_RAM's x = 73 and w = 234 become 110 and 351 (109.5 rounds up), and
// im_stop's x = -16 becomes -24. Because edges are not rounded themselves, two controls that touch
// in the design can end one pixel apart or overlap by one. bake_art calls this at 1.0, where the
// rectangle is the design's own.
QRect Scaled(const LayoutRow& design, double zoom) {
  auto scaled = [zoom](int value) { return static_cast<int>(std::lround(value * zoom)); };
  return QRect(scaled(design.x), scaled(design.y), scaled(design.w), scaled(design.h));
}

// True for the input kinds and for the top panel, and for labels only when they show a value.
// Pictures, shapes, group boxes, and the raised and caption panels fall to the default and need
// none.
bool LayoutRow::NeedsAccessibleName() const {
  switch (kind) {
    case K::kPushButton:
    case K::kOpButton:
    case K::kBitButton:
    case K::kCheckBox:
    case K::kEdit:
    case K::kSpinEdit:
    case K::kScrollBar:
    case K::kGrid:
    case K::kTopPanel:  // it takes the focus at start
      return true;
    case K::kLabel:
      return shows_value;
    default:
      return false;
  }
}

// Turns each "->" into the word "to" in the language in use, with a space on each side.
// simplified() then trims the ends and folds every run of whitespace into one space, so "A->B" and
// "A -> B" both become "A to B". Text without an arrow still has its whitespace folded, and empty
// text stays empty.
QString Spoken(const QString& text) {
  const QString to =
      QLatin1Char(' ') + QCoreApplication::translate("Layout", "to") + QLatin1Char(' ');
  return QString(text).replace(QLatin1String("->"), to).simplified();
}

// Translates first and speaks the arrows second, so arrows that a translation brings are read out
// too. An empty accessible_name gives an empty string.
QString AccessibleName(const LayoutRow& design) { return Spoken(LayoutText(design.accessible_name)); }

QString AccessibleDescription(const LayoutRow& design) {
  // A row's own description wins. The builder sets a description only when this returns a
  // non-empty one, so kinds other than operation buttons that have none get none.
  if (!design.accessible_description.empty()) return Spoken(LayoutText(design.accessible_description));
  // Operation buttons without a description get a generated one. The sentence is translated while
  // %1 is still in it, so one key serves all buttons. The caption, the operation's mnemonic, is
  // not translated; it only passes through Spoken, so an arrow in it is read as "to".
  if (design.kind == K::kOpButton) {
    return QCoreApplication::translate("Layout", "Runs the micro-operation %1 once")
        .arg(Spoken(ToQString(design.caption)));
  }
  return {};
}

}  // namespace tobrin
