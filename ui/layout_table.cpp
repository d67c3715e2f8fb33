/*
 * Defines the design's fixed controls as constant tables of ControlSpec rows, grouped by role:
 * register labels, diagram shapes, micro-operation buttons, and the contents of the macro-code and
 * micro-code groups. Beside them is a plain list of control names. Every table is a std::array
 * whose length is deduced from its rows, so a row can be added or removed without changing a size.
 * Each accessor hands its table out as a span over storage with static duration, which stays valid
 * for the whole run.
 */
#include "ui/layout_table.h"

#include <array>

namespace tobrin {
namespace {

using K = ControlSpec::Kind;
// The design's colours as RGB triples. They are defined above the tables in the same translation
// unit, so each one is set before any row copies it.
const QColor kBlack(0, 0, 0);
const QColor kGreen(0, 153, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGrey(128, 128, 128);
const QColor kSilver(192, 192, 192);

// Each row starts with the control's name, kind and parent. The four numbers that follow read as
// left, top, width and height, so these labels give only a position. The caption is the eighth
// value, and the font family, size and text colour follow the number field. Every label uses size
// 27 except lb_MPC_Name (19) and lb_Minzel_Mode (21); only lb_INS_OP and lb_INS_AD are drawn in
// red and blue.
const std::array kRegisterLabels = {
    ControlSpec{"lb_RAM_AD", K::kLabel, "", 152, 188, 0, 0, "RAM_AD", "", 0, "Lucida Console", 27, kBlack, true, ""},
    ControlSpec{"lb_RAM_D", K::kLabel, "", 136, 546, 0, 0, "RAM_D", "", 0, "Lucida Console", 27, kBlack, true, ""},
    ControlSpec{"lb_AB", K::kLabel, "", 400, 120, 0, 0, "AB", "", 0, "Lucida Console", 27, kBlack, true, ""},
    ControlSpec{"lb_DB", K::kLabel, "", 416, 668, 0, 0, "DB", "", 0, "Lucida Console", 27, kBlack, true, ""},
    ControlSpec{"lb_INS_OP", K::kLabel, "", 432, 288, 0, 0, "COM_OP", "", 0, "Lucida Console", 27, kRed, true, ""},
    ControlSpec{"lb_INS_AD", K::kLabel, "", 472, 288, 0, 0, "COM_AD", "", 0, "Lucida Console", 27, kBlue, true, ""},
    ControlSpec{"lb_PC_CT", K::kLabel, "", 632, 288, 0, 0, "PC_CT", "", 0, "Lucida Console", 27, kBlack, true, ""},
    ControlSpec{"lb_MPC_OP", K::kLabel, "", 432, 416, 0, 0, "MPC_OP", "", 0, "Lucida Console", 27, kBlack, true, ""},
    ControlSpec{"lb_MPC_MC", K::kLabel, "", 504, 416, 0, 0, "MPC_MC", "", 0, "Lucida Console", 27, kBlack, true, ""},
    ControlSpec{"lb_MPC_Name", K::kLabel, "", 456, 616, 0, 0, "MPC_Name", "", 0, "Lucida Console", 19, kBlack, true, ""},
    ControlSpec{"lb_ACC_AC", K::kLabel, "", 832, 365, 0, 0, "ALU_AC", "", 0, "Lucida Console", 27, kBlack, true, ""},
    ControlSpec{"lb_Minzel_Mode", K::kLabel, "", 808, 112, 0, 0, "Minzel Mode", "", 0, "Lucida Console", 21, kBlack, false, ""},
};

// Several shapes frame a button of kMicroOpButtons. sh_MPC_RST spans x 616 to 704 and y 528 to
// 569, and pb_MPC_RST (621, 536, 75 by 25) ends at 696 and 561, inside it. sh_PC_INZ, sh_PC_INC,
// sh_stopp, sh_ACC_RST, sh_ACC_INC and sh_ACC_DEC frame their buttons the same way. sh_iszero is
// the only round shape.
const std::array kDiagramShapes = {
    ControlSpec{"sh_INS_FDB", K::kShape, "", 360, 288, 27, 359, "", "", 0, "", 0, kGreen, false, ""},
    ControlSpec{"sh_RAM_FDB", K::kShape, "", 143, 592, 27, 64, "", "", 0, "", 0, kGreen, false, ""},
    ControlSpec{"sh_RAM_TDB", K::kShape, "", 210, 576, 27, 64, "", "", 0, "", 0, kGreen, false, ""},
    ControlSpec{"sh_ACC_PM", K::kShape, "", 768, 408, 27, 249, "", "", 0, "", 0, kGreen, false, ""},
    ControlSpec{"sh_ACC_TDB", K::kShape, "", 874, 448, 27, 187, "", "", 0, "", 0, kGreen, false, ""},
    ControlSpec{"sh_INS_TAB", K::kShape, "", 486, 174, 27, 107, "", "", 0, "", 0, kBlue, false, ""},
    ControlSpec{"sh_PC_TAB", K::kShape, "", 644, 174, 27, 107, "", "", 0, "", 0, kBlue, false, ""},
    ControlSpec{"sh_PC_FCO", K::kShape, "", 531, 291, 80, 18, "", "", 0, "", 0, kBlue, false, ""},
    ControlSpec{"sh_MPC_FCO", K::kShape, "", 442, 320, 20, 78, "", "", 0, "", 0, kRed, false, ""},
    ControlSpec{"sh_PC_INZ", K::kShape, "", 616, 342, 88, 41, "", "", 0, "", 0, kRed, false, ""},
    ControlSpec{"sh_PC_INC", K::kShape, "", 616, 378, 88, 41, "", "", 0, "", 0, kRed, false, ""},
    ControlSpec{"sh_MPC_RST", K::kShape, "", 616, 528, 88, 41, "", "", 0, "", 0, kRed, false, ""},
    ControlSpec{"sh_stopp", K::kShape, "", 616, 608, 88, 41, "", "", 0, "", 0, kRed, false, ""},
    ControlSpec{"sh_ACC_RST", K::kShape, "", 832, 128, 104, 55, "", "", 0, "", 0, kRed, false, ""},
    ControlSpec{"sh_ACC_INC", K::kShape, "", 832, 182, 104, 51, "", "", 0, "", 0, kRed, false, ""},
    ControlSpec{"sh_ACC_DEC", K::kShape, "", 832, 232, 104, 51, "", "", 0, "", 0, kRed, false, ""},
    ControlSpec{"sh_iszero", K::kRoundShape, "", 768, 348, 30, 25, "", "", 0, "", 0, kGrey, true, ""},
};

// Captions and hints of these buttons come from the micro-operation table.
const std::array kMicroOpButtons = {
    ControlSpec{"pb_RAM_FDB", K::kPushButton, "", 115, 608, 72, 25, "", "", 1, "Sans", 13, kBlack, true, ""},
    ControlSpec{"pb_RAM_TDB", K::kPushButton, "", 191, 608, 72, 25, "", "", 2, "Sans", 13, kBlack, true, ""},
    ControlSpec{"pb_INS_FDB", K::kPushButton, "", 341, 432, 75, 25, "", "", 3, "Lucida Console", 13, kBlack, true, ""},
    ControlSpec{"pb_INS_TAB", K::kPushButton, "", 464, 200, 75, 25, "", "", 4, "Lucida Console", 13, kBlack, true, ""},
    ControlSpec{"pb_MPC_FIN", K::kPushButton, "", 416, 360, 75, 25, "", "", 5, "Lucida Console", 13, kBlack, true, ""},
    ControlSpec{"pb_MPC_RST", K::kPushButton, "", 621, 536, 75, 25, "", "", 7, "Lucida Console", 13, kBlack, true, ""},
    ControlSpec{"pb_PC_TAB", K::kPushButton, "", 616, 200, 75, 25, "", "", 8, "Lucida Console", 13, kBlack, true, ""},
    ControlSpec{"pb_PC_INC", K::kPushButton, "", 621, 383, 75, 26, "", "", 9, "Lucida Console", 13, kBlack, true, ""},
    ControlSpec{"pb_PC_INZ", K::kPushButton, "", 621, 350, 75, 25, "", "", 10, "Lucida Console", 13, kBlack, true, ""},
    ControlSpec{"pb_PC_FIN", K::kPushButton, "", 531, 264, 75, 25, "", "", 11, "Lucida Console", 13, kBlack, true, ""},
    ControlSpec{"pb_ACC_RST", K::kPushButton, "", 840, 135, 87, 43, "", "", 12, "Lucida Console", 13, kBlack, true, ""},
    ControlSpec{"pb_ACC_PLS", K::kPushButton, "", 744, 472, 75, 25, "", "", 13, "Lucida Console", 13, kBlack, true, ""},
    ControlSpec{"pb_ACC_MIN", K::kPushButton, "", 744, 507, 75, 25, "", "", 14, "Lucida Console", 13, kBlack, true, ""},
    ControlSpec{"pb_ACC_TDB", K::kPushButton, "", 848, 546, 75, 25, "", "", 15, "Lucida Console", 13, kBlack, true, ""},
    ControlSpec{"pb_ACC_INC", K::kPushButton, "", 840, 192, 87, 32, "", "", 16, "Lucida Console", 13, kBlack, true, ""},
    ControlSpec{"pb_ACC_DEC", K::kPushButton, "", 840, 240, 87, 32, "", "", 17, "Lucida Console", 13, kBlack, true, ""},
    ControlSpec{"pb_ACC_FDB", K::kPushButton, "", 744, 546, 75, 25, "", "", 18, "Lucida Console", 13, kBlack, true, ""},
    ControlSpec{"pb_stopp", K::kPushButton, "", 621, 616, 75, 24, "", "", 19, "Lucida Console", 13, kBlack, true, ""},
};

// Every button here sits at top 0 in gb_macrocode and is 40 by 40, with an empty caption; the
// ninth value is its hint and the last its drawing's resource path. Neighbours 40 apart touch:
// bb_LoadRAM at 46 ends at 86, where pb_saveram starts. In the micro-code group, bb_Makro at 142
// ends at 182, where sh_makro begins, and lb_Address at 198 lies on sh_makro. Shape1's top of -8
// starts it above the buttons' top of 0.
const std::array kMacroCodeButtons = {
    ControlSpec{"pb_New", K::kBitButton, "gb_macrocode", 5, 0, 40, 40, "", "New RAM", 0, "", 0, kBlack, true, ":/art/new_ram.svg"},
    ControlSpec{"bb_LoadRAM", K::kBitButton, "gb_macrocode", 46, 0, 40, 40, "", "Open RAM", 0, "", 0, kBlack, true, ":/art/open.svg"},
    ControlSpec{"pb_saveram", K::kBitButton, "gb_macrocode", 86, 0, 40, 40, "", "Save RAM as Tobrin File", 0, "", 0, kBlack, true, ":/art/save_ram.svg"},
    ControlSpec{"pb_saveram_mzl", K::kBitButton, "gb_macrocode", 126, 0, 40, 40, "", "Export RAM as Minzel File", 0, "", 0, kBlack, false, ":/art/save_minzel.svg"},
    ControlSpec{"pb_macro_step", K::kBitButton, "gb_macrocode", 182, 0, 40, 40, "", "One Macro Step", 0, "", 0, kBlack, true, ":/art/macro_step.svg"},
    ControlSpec{"pb_macro_run", K::kBitButton, "gb_macrocode", 222, 0, 40, 40, "", "Run Macro Code", 0, "", 0, kBlack, true, ":/art/macro_run.svg"},
    ControlSpec{"pb_macro_pause", K::kBitButton, "gb_macrocode", 342, 0, 40, 40, "", "Pause Running", 0, "", 0, kBlack, true, ":/art/macro_pause.svg"},
    ControlSpec{"pb_macro_reset", K::kBitButton, "gb_macrocode", 382, 0, 40, 40, "", "Reset", 0, "", 0, kBlack, true, ":/art/macro_reset.svg"},
};

// Shapes and the label first: they lie beneath the buttons of the group.
const std::array kMicroCodeControls = {
    ControlSpec{"Shape1", K::kShape, "gb_microcode", 134, -8, 272, 56, "", "", 0, "", 0, kSilver, true, ""},
    ControlSpec{"sh_makro", K::kShape, "gb_microcode", 182, 2, 218, 35, "", "", 0, "", 0, kGrey, false, ""},
    ControlSpec{"lb_Address", K::kLabel, "gb_microcode", 198, 8, 61, 17, "uAd/Op", "", 0, "Lucida Console", 16, kBlack, true, ""},
    ControlSpec{"bb_LOAD_MPM", K::kBitButton, "gb_microcode", 6, 0, 40, 40, "", "Open Micro Program Memory", 0, "", 0, kBlack, true, ":/art/open_mpm.svg"},
    ControlSpec{"bb_SAVE_MPM", K::kBitButton, "gb_microcode", 46, 0, 40, 40, "", "Save Micro Program", 0, "", 0, kBlack, true, ":/art/save_mpm.svg"},
    ControlSpec{"pb_microstep", K::kBitButton, "gb_microcode", 86, 0, 40, 40, "", "One Micro Step", 0, "", 0, kBlack, true, ":/art/micro_step.svg"},
    ControlSpec{"bb_Makro", K::kBitButton, "gb_microcode", 142, 0, 40, 40, "", "Record Macro", 0, "", 0, kBlack, true, ":/art/record.svg"},
};

// Names only, as string literals. Some are rows of the tables above, such as pb_RAM_FDB and
// pb_stopp; others, such as ed_AB, sg_RAM, Panel1 and pn_splash, are rows of no table here.
const std::array kStackingOrder = {
    "pb_US_TAB",  "pb_US_TDB",  "pb_RAM_FDB", "pb_RAM_TDB", "pb_INS_FDB",  "pb_PC_TAB",
    "pb_INS_TAB", "pb_MPC_FIN", "pb_MPC_RST", "pb_PC_INC",  "pb_PC_INZ",   "pb_ACC_RST",
    "pb_ACC_PLS", "pb_ACC_MIN", "pb_ACC_TDB", "ed_AB",      "ed_DB",       "pb_PC_FIN",
    "sg_RAM",     "sg_MPM",     "Panel1",     "pb_ACC_INC", "pb_ACC_DEC",  "sg_DRAM",
    "pb_ACC_FDB", "pn_hide_ctrl", "pb_stopp", "pn_splash",
};

}  // namespace

// Each span covers its whole array without a copy: 12, 17, 18, 8 and 7 rows in the order of these
// accessors, and 28 names for StackingOrder.
std::span<const ControlSpec> RegisterLabels() { return kRegisterLabels; }
std::span<const ControlSpec> DiagramShapes() { return kDiagramShapes; }
std::span<const ControlSpec> MicroOpButtons() { return kMicroOpButtons; }
std::span<const ControlSpec> MacroCodeButtons() { return kMacroCodeButtons; }
std::span<const ControlSpec> MicroCodeControls() { return kMicroCodeControls; }
std::span<const char* const> StackingOrder() { return kStackingOrder; }

}  // namespace tobrin
