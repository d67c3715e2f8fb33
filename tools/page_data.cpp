// Writes what the web page draws the window from, as JSON, taken from the desktop window
// itself so that the two cannot tell different stories:
//   tobrin-page-data layout OUT.json
//     every row of the layout table, the window, the Tab order, the colours, the timers'
//     intervals, the run speeds, the micro-operations and their shapes, and what the
//     built window gives each control: accessible name and description, tooltip (with
//     its shortcut), the grids' headings and the control-unit cover's place.
//   tobrin-page-data shell OUT.json
//     what the page shows around the drawn window: the menus with their commands (entry,
//     keys, the control each mirrors, checkable or not), the languages, the sources of
//     the controls' accessible texts (so the page can translate them as the window does)
//     and the high-contrast look's colours, pairs and drawing replacements.
//   tobrin-page-data view OUT.json PROGRAM.ram STEPS
//     the machine and the grids as the window shows them after the program was opened
//     and STEPS macro steps were made one by one, as the window's picture is taken: the
//     machine as the page's view takes it, and after the opening and after each step
//     the marks and each grid's current row, top row and the texts of its rows in view.
// The window is made offscreen, in English, with the toolkit's settings kept away.
#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTimer>
#include <iostream>
#include <string>
#include <string_view>

#include "files/program_files.h"
#include "machine/loaded_content.h"
#include "machine/micro_ops.h"
#include "machine/sequencer.h"
#include "translations/translator.h"
#include "ui/dialogs/error_report.h"
#include "ui/commands/command_table.h"
#include "ui/drawing/colours.h"
#include "ui/drawing/theme.h"
#include "ui/drawing/fonts.h"
#include "ui/drawing/layout_table.h"
#include "ui/drawing/string_grid.h"
#include "ui/settings/settings.h"
#include "ui/shell/main_window.h"

namespace tobrin {
namespace {

using K = LayoutRow::Kind;

QString Text(std::string_view text) { return ToQString(text); }

QJsonValue Colour(const QColor& colour) {
  return colour.isValid() ? QJsonValue(colour.name(QColor::HexRgb)) : QJsonValue();
}

QJsonValue Font(const LayoutFont& font) {
  if (font.family.empty()) return QJsonValue();
  return QJsonObject{{"family", Text(font.family)}, {"px", font.px}, {"bold", font.bold}};
}

QString KindName(K kind) {
  switch (kind) {
    case K::kPicture: return "picture";
    case K::kLabel: return "label";
    case K::kShape: return "shape";
    case K::kRoundShape: return "roundShape";
    case K::kPushButton: return "pushButton";
    case K::kOpButton: return "opButton";
    case K::kBitButton: return "bitButton";
    case K::kCheckBox: return "checkBox";
    case K::kEdit: return "edit";
    case K::kSpinEdit: return "spinEdit";
    case K::kScrollBar: return "scrollBar";
    case K::kGrid: return "grid";
    case K::kGroupBox: return "groupBox";
    case K::kTopPanel: return "topPanel";
    case K::kPanel: return "panel";
    case K::kCaptionPanel: return "captionPanel";
  }
  return {};
}

QString InputName(LayoutRow::Input input) {
  switch (input) {
    case LayoutRow::Input::kNormal: return "normal";
    case LayoutRow::Input::kDisabled: return "disabled";
    case LayoutRow::Input::kIgnored: return "ignored";
  }
  return {};
}

// A drawing's resource path (":/art/x.svg") as the file's name in the art folder.
QJsonValue ArtFile(std::string_view glyph) {
  if (glyph.empty()) return QJsonValue();
  return Text(glyph).section(QLatin1Char('/'), -1);
}

QJsonObject Row(const LayoutRow& row, QWidget* built) {
  QJsonObject out{
      {"name", Text(row.name)},
      {"kind", KindName(row.kind)},
      {"parent", row.parent.empty() ? QJsonValue() : QJsonValue(Text(row.parent))},
      {"x", row.x}, {"y", row.y}, {"w", row.w}, {"h", row.h},
      {"sizedToText", row.SizedToText()},
      {"caption", Text(row.caption)},
      {"hint", Text(row.hint)},
      {"tag", row.tag},
      {"font", Font(row.font)},
      {"colour", Colour(row.colour)},
      {"background", Colour(row.background)},
      {"outline", row.outline},
      {"visible", row.visible},
      {"input", InputName(row.input)},
      {"art", ArtFile(row.glyph)},
      {"showsValue", row.shows_value},
      // What the desktop window gives the control, read back from it.
      {"accessibleName", built->accessibleName()},
      {"accessibleDescription", built->accessibleDescription()},
      {"toolTip", built->toolTip()},
  };
  if (row.icon.isValid()) out["icon"] = QJsonArray{row.icon.width(), row.icon.height()};
  if (row.kind == K::kSpinEdit || row.kind == K::kScrollBar) {
    out["range"] = QJsonObject{{"min", row.range.min}, {"max", row.range.max},
                               {"step", row.range.step}, {"value", row.range.value}};
  }
  if (row.kind == K::kGrid) {
    const auto* grid = static_cast<StringGrid*>(built);
    QJsonArray headings;
    for (int column = 0; column < grid->model()->columnCount(); ++column)
      headings.append(grid->model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString());
    QJsonArray spoken;
    for (const QString& heading : Text(row.grid.spoken_columns).split('|', Qt::SkipEmptyParts))
      spoken.append(heading);
    out["grid"] = QJsonObject{{"columnWidth", row.grid.column_width},
                              {"rowHeight", row.grid.row_height},
                              {"headingPx", row.grid.heading_px},
                              {"scrollBar", row.grid.scroll_bar},
                              {"headingRow", grid->firstDataRow() > 0},
                              {"rows", grid->rowCount() - grid->firstDataRow()},
                              {"headings", headings},
                              {"spokenColumns", spoken}};
  }
  return out;
}

int Interval(const QWidget& window, const char* timer) {
  const auto* found = window.findChild<QTimer*>(timer);
  if (!found) throw std::runtime_error(std::string("no timer ") + timer);
  return found->interval();
}

QJsonObject Layout(Tfrm_gmain& window) {
  const auto* drawn = window.findChild<QWidget*>("drawn_area");
  QJsonArray rows;
  for (const LayoutRow& row : MainWindowDesign()) {
    auto* built = drawn->findChild<QWidget*>(Text(row.name));
    if (!built) throw std::runtime_error("no control " + std::string(row.name));
    rows.append(Row(row, built));
  }
  QJsonArray tab_order;
  for (std::string_view name : MainWindowTabOrder()) tab_order.append(Text(name));
  QJsonArray speeds;
  for (int position = 1; position <= 5; ++position) speeds.append(RunInterval(position));
  QJsonArray micro_ops;
  for (int code = 0; code < kMicroOpCount; ++code) {
    micro_ops.append(QJsonObject{{"mnemonic", Text(kMicroOps[code].mnemonic)},
                                 {"button", Text(kMicroOps[code].button)},
                                 {"shape", Text(ShapeFor(code, false))},
                                 {"shapeCovered", Text(ShapeFor(code, true))}});
  }
  return QJsonObject{
      {"window", QJsonObject{{"x", kMainWindow.x}, {"y", kMainWindow.y}, {"w", kMainWindow.w},
                             {"h", kMainWindow.h}, {"font", Font(kMainWindow.font)}}},
      {"groupClientOrigin", QJsonArray{kGroupClientOrigin.x(), kGroupClientOrigin.y()}},
      {"rows", rows},
      {"tabOrder", tab_order},
      {"colours", QJsonObject{{"black", Colour(kBlack)}, {"red", Colour(kRed)},
                              {"blue", Colour(kBlue)}, {"yellow", Colour(kYellow)},
                              {"grey", Colour(kGrey)}, {"silver", Colour(kSilver)},
                              {"busGreen", Colour(kBusGreen)}, {"darkYellow", Colour(kDarkYellow)},
                              {"lightBlue", Colour(kLightBlue)}}},
      {"timers", QJsonObject{{"blink", Interval(window, "tm_blink")},
                             {"splash", Interval(window, "tm_splash")},
                             {"recordingMark", Interval(window, "tm_makro")},
                             {"run", Interval(window, "tm_run")}}},
      {"runIntervals", speeds},
      {"microOps", micro_ops},
  };
}

// The command table's texts are UTF-8 (the ellipsis).
QString Utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

QString KeysText(std::string_view keys) { return keys.empty() ? QString() : ShortcutText(keys); }

QJsonArray Menus() {
  QJsonArray menus;
  QJsonObject menu;
  QJsonArray items;
  std::string_view title;
  auto close = [&] {
    if (items.isEmpty()) return;
    menu["items"] = items;
    menus.append(menu);
    items = QJsonArray();
  };
  for (const CommandRow& command : CommandRows()) {
    if (items.isEmpty() || command.menu != title) {
      close();
      title = command.menu;
      menu = QJsonObject{{"title", Utf8(command.menu)},
                         {"name", "menu_" + Text(command.menu).remove('&').remove(' ').toLower()}};
    }
    items.append(QJsonObject{{"name", Text(command.name)},
                             {"text", Utf8(command.text)},
                             {"keys", Text(command.keys)},
                             {"keysText", KeysText(command.keys)},
                             {"alsoKeys", Text(command.also_keys)},
                             {"alsoKeysText", KeysText(command.also_keys)},
                             {"button", Text(command.button)},
                             {"separatorBefore", command.separator_before},
                             {"checkable", command.checkable}});
  }
  close();
  return menus;
}

// The English sources of what the window gives a control to be read out: the page
// translates them as the window does.
QJsonObject SpokenSources() {
  QJsonObject out;
  for (const LayoutRow& row : MainWindowDesign()) {
    QJsonObject texts;
    if (!row.accessible_name.empty()) texts["accessibleName"] = Utf8(row.accessible_name);
    if (!row.accessible_description.empty()) texts["accessibleDescription"] = Utf8(row.accessible_description);
    if (!row.grid.spoken_columns.empty()) texts["spokenColumns"] = Utf8(row.grid.spoken_columns);
    if (!texts.isEmpty()) out[Text(row.name)] = texts;
  }
  return out;
}

QJsonObject HighContrast() {
  QJsonArray pairs;
  for (const ContrastPair& pair : HighContrastPairs())
    pairs.append(QJsonObject{{"use", Text(pair.use)}, {"text", Colour(pair.text)}, {"ground", Colour(pair.ground)}});
  QJsonArray replacements;
  for (const auto& [design, contrast] : HighContrastSvgReplacements()) replacements.append(QJsonArray{design, contrast});
  // What a design colour turns into, as text and as a drawn shape's fill.
  QJsonObject text;
  QJsonObject fill;
  for (const QColor& design : {kBlack, kRed, kBlue, kYellow, kGrey, kSilver, kBusGreen, kDarkYellow, kLightBlue}) {
    text[design.name()] = Colour(HighContrastText(design));
    fill[design.name()] = Colour(HighContrastFill(design));
  }
  QJsonObject rows;
  for (const auto& [name, role] : {std::pair{"plain", RowRole::kPlain}, std::pair{"shaded", RowRole::kShaded},
                                   std::pair{"current", RowRole::kCurrent}, std::pair{"selected", RowRole::kSelected}}) {
    const CellLook look = HighContrastCellLook(role);
    rows[name] = QJsonObject{{"text", Colour(look.text)}, {"ground", Colour(look.ground)}, {"bold", look.bold},
                             {"underline", look.underline}, {"frame", look.frame == Qt::SolidLine ? "solid"
                                                                      : look.frame == Qt::DashLine ? "dashed" : "none"},
                             {"marker", look.marker}};
  }
  return QJsonObject{
      {"ground", Colour(kContrastGround)}, {"text", Colour(kContrastText)}, {"shade", Colour(kContrastShade)},
      {"disabledText", Colour(kContrastDisabledText)}, {"lines", Colour(kContrastLines)},
      {"current", Colour(kContrastCurrent)}, {"selected", Colour(kContrastSelected)},
      {"markText", Colour(kContrastMarkText)}, {"iconFace", Colour(kContrastIconFace)},
      {"red", Colour(kContrastRed)}, {"cyan", Colour(kContrastCyan)},
      {"textFor", text}, {"fillFor", fill}, {"rows", rows}, {"pairs", pairs},
      {"svgTexture", HighContrastSvgTexture()}, {"svgReplacements", replacements},
  };
}

QJsonObject Shell() {
  QJsonArray languages;
  for (const Language& language : kLanguages)
    languages.append(QJsonObject{{"code", Text(language.code)}, {"name", Utf8(language.name)}});
  return QJsonObject{{"menus", Menus()}, {"languages", languages}, {"spoken", SpokenSources()},
                     {"highContrast", HighContrast()}};
}

QJsonArray Ints(const auto& values) {
  QJsonArray out;
  for (int value : values) out.append(value);
  return out;
}

// The machine as the page's view of it names its parts.
QJsonObject MachineView(const MachineState& s, bool running) {
  QJsonArray names;
  for (const std::string& name : s.op_names) names.append(QString::fromStdString(name));
  return QJsonObject{
      {"ab", s.ab}, {"dbHi", s.db_hi}, {"dbLo", s.db_lo}, {"insOp", s.ins_op},
      {"insAd", s.ins_ad}, {"pc", s.pc}, {"mpcOp", s.mpc_op}, {"mpcMc", s.mpc_mc},
      {"accHi", s.acc_hi}, {"accLo", s.acc_lo}, {"ramHi", Ints(s.ram_hi)},
      {"ramLo", Ints(s.ram_lo)}, {"mpm", Ints(s.mpm)}, {"opNames", names},
      {"instructionMark", s.instruction_mark}, {"dataMark", s.data_mark},
      {"recording", s.recording}, {"recAddr", s.rec_addr}, {"lastMacro", s.last_macro},
      {"minzelMode", s.minzel_mode}, {"running", running},
  };
}

// Each grid as it shows now: which row is current, which lies on top, and the texts of
// the rows from the top down as far as the grid shows any part of them.
QJsonObject Grids(const QWidget& drawn) {
  QJsonObject out;
  for (const char* name : {"sg_RAM", "sg_DRAM", "sg_MPM"}) {
    const auto* grid = drawn.findChild<StringGrid*>(name);
    QJsonArray rows;
    const int top = grid->TopVisibleRow();
    const int shown = grid->viewport()->height() / grid->rowHeight(0) + 1;
    for (int row = top; row < std::min(top + shown, grid->rowCount()); ++row) {
      QJsonArray cells;
      for (int column = 0; column < grid->model()->columnCount(); ++column)
        cells.append(grid->CellText(row, column));
      rows.append(QJsonObject{{"row", row}, {"cells", cells}});
    }
    out[name] = QJsonObject{{"current", grid->currentRow()}, {"top", top}, {"rows", rows}};
  }
  return out;
}

QJsonObject Shown(Tfrm_gmain& window) {
  const auto& drawn = *window.findChild<QWidget*>("drawn_area");
  const MachineState& s = window.machine();
  return QJsonObject{{"instructionMark", s.instruction_mark}, {"dataMark", s.data_mark},
                     {"mpcOp", s.mpc_op}, {"mpcMc", s.mpc_mc}, {"recording", s.recording},
                     {"recAddr", s.rec_addr}, {"grids", Grids(drawn)}};
}

QJsonObject View(Tfrm_gmain& window, const std::string& program, int steps) {
  window.HideSplash();
  window.findChild<QAction*>("act_show_control_unit")->trigger();
  const RamImage image = ReadRAMFile(program);
  window.Change([&image](MachineState& state) { TakeRam(state, image); });
  QJsonArray shown{Shown(window)};
  auto* step = window.findChild<QAbstractButton*>("pb_macro_step");
  for (int i = 0; i < steps; ++i) {
    step->click();
    shown.append(Shown(window));
  }
  const auto& drawn = *window.findChild<QWidget*>("drawn_area");
  return QJsonObject{
      {"view", MachineView(window.machine(), window.session().Running())},
      {"controls", QJsonObject{
          {"recordAddress", drawn.findChild<QSpinBox*>("se_address")->value()},
          {"macroName", drawn.findChild<QLineEdit*>("ed_Name")->text()},
          {"addressBusField", drawn.findChild<QLineEdit*>("ed_AB")->text()},
          {"dataBusField", drawn.findChild<QLineEdit*>("ed_DB")->text()},
          {"controlUnitShown", drawn.findChild<QCheckBox*>("CheckBox1")->isChecked()}}},
      {"afterEachStep", shown},
  };
}

}  // namespace
}  // namespace tobrin

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QStandardPaths::setTestModeEnabled(true);  // no user's view.ini is read or written
  tobrin::TobrinApplication app(argc, argv);
  tobrin::KeepToolkitSettingsAway();
  const std::string_view mode = argc > 2 ? argv[1] : "";
  if (!((mode == "layout" || mode == "shell") && argc == 3) && !(mode == "view" && argc == 5)) {
    std::cerr << "usage: tobrin-page-data layout OUT.json\n"
                 "       tobrin-page-data shell OUT.json\n"
                 "       tobrin-page-data view OUT.json PROGRAM.ram STEPS\n";
    return 2;
  }
  try {
    tobrin::UseLanguage("en");
    tobrin::InstallFontSubstitutes();
    tobrin::Settings settings;
    tobrin::Tfrm_gmain window(TOBRIN_DATA_SOURCE_DIR, settings);
    // Shown, as a person sees it: a grid scrolls by the rows its shown height holds.
    window.show();
    const QJsonObject data = mode == "layout"  ? tobrin::Layout(window)
                             : mode == "shell" ? tobrin::Shell()
                                               : tobrin::View(window, argv[3], std::atoi(argv[4]));
    QFile out(QString::fromLocal8Bit(argv[2]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      std::cerr << "cannot write " << argv[2] << "\n";
      return 1;
    }
    out.write(QJsonDocument(data).toJson(QJsonDocument::Indented));
    return out.flush() ? 0 : 1;
  } catch (const std::exception& error) {
    std::cerr << "tobrin-page-data: " << error.what() << "\n";
    return 1;
  }
}
