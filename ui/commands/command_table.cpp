/*
 * The command table drives the whole menu bar: each row names its menu, action, text, shortcuts
 * and the drawn control that does the same, and carries a runner that calls into CommandTargets
 * and says whether the window shows the session anew. BuildMenuBar makes one menu per run of
 * adjacent rows with the same menu title and wires each entry either to perform or to a click on
 * its control. It leaves all texts empty, and ApplyMenuTexts fills them by finding menus and
 * actions by object name, so it must follow BuildMenuBar and can run again when the language
 * changes. The same rows give the keyboard reference, the narration words and the history entry
 * kinds, and the Open Recent menu is rebuilt from the settings whenever their list changes.
 */
#include "ui/commands/command_table.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QFileInfo>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <string>

#include "translations/translator.h"
#include "ui/drawing/layout_table.h"
#include "ui/panes/micro_program_pane.h"
#include "ui/panes/narration.h"
#include "ui/panes/ram_view_pane.h"
#include "ui/panes/toolbar_pane.h"
#include "ui/settings/settings.h"
#include "ui/shell/blink.h"
#include "ui/shell/main_window.h"

namespace tobrin {
namespace {

// clang-format off
// A row runs its command and says whether the window shows the session anew: SHOWN
// always, QUIET never (what it changed is shown by the command itself, or nothing is),
// ASKED as the command returns (false: cancelled, or nothing to show).
#define SHOWN(body) [](CommandTargets& on, [[maybe_unused]] bool checked) { body; return true; }
#define QUIET(body) [](CommandTargets& on, [[maybe_unused]] bool checked) { body; return false; }
#define ASKED(body) [](CommandTargets& on, [[maybe_unused]] bool checked) { return body; }
using Runner = bool (*)(CommandTargets&, bool);
// Each row lists only its leading fields, up to also_keys, so this sets records and run
// afterwards. The runner macros expand to lambdas without captures, which convert to plain
// function pointers and so keep the whole array constexpr.
constexpr CommandRow Row(CommandRow row, Records records, Runner run) {
  row.records = records;
  row.run = run;
  return row;
}
// Menus appear in the order of their first row, and a menu's rows must stay together: a row of an
// earlier menu placed later would start a second menu with the same object name. The lambdas in
// BuildMenuBar hold references to these rows, which works because the array lives for the whole
// program.
constexpr std::array kCommands = {
    Row({QT_TRANSLATE_NOOP("Menu", "&File"), "act_new_ram", QT_TRANSLATE_NOOP("Menu", "&New RAM"), "Ctrl+N", "pb_New"},
        Records::kEdit, SHOWN(on.edit.ClearProgram())),
    Row({QT_TRANSLATE_NOOP("Menu", "&File"), "act_open_ram", QT_TRANSLATE_NOOP("Menu", "&Open RAM…"), "Ctrl+O", "bb_LoadRAM"},
        Records::kLoad, SHOWN(Took(on, on.file.OpenProgram()))),
    Row({QT_TRANSLATE_NOOP("Menu", "&File"), "act_save_ram", QT_TRANSLATE_NOOP("Menu", "&Save RAM as Tobrin File…"), "Ctrl+S", "pb_saveram"},
        Records::kNothing, QUIET(on.file.SaveProgram())),
    Row({QT_TRANSLATE_NOOP("Menu", "&File"), "act_export_minzel", QT_TRANSLATE_NOOP("Menu", "&Export RAM as Minzel File…"), "Ctrl+E", "pb_saveram_mzl"},
        Records::kNothing, QUIET(on.file.SaveMinzelProgram())),
    Row({QT_TRANSLATE_NOOP("Menu", "&File"), "act_check_program", QT_TRANSLATE_NOOP("Menu", "&Check Program…"), "Ctrl+K", {}, true},
        Records::kNothing, QUIET(on.help.CheckProgram())),
    Row({QT_TRANSLATE_NOOP("Menu", "&File"), "act_options", QT_TRANSLATE_NOOP("Menu", "O&ptions (Tobrin/Minzel Mode)…"), {}, "bb_Options", true},
        Records::kMode, ASKED(Took(on, on.file.ChooseMode()))),
    Row({QT_TRANSLATE_NOOP("Menu", "&File"), "act_quit", QT_TRANSLATE_NOOP("Menu", "&Quit"), "Ctrl+Q", {}, true},
        Records::kNothing, QUIET(on.shell.close())),

    Row({QT_TRANSLATE_NOOP("Menu", "&Run"), "act_macro_step", QT_TRANSLATE_NOOP("Menu", "One &Macro Step"), "F8", "pb_macro_step"},
        Records::kSteps, SHOWN(on.steps.MacroStep())),
    Row({QT_TRANSLATE_NOOP("Menu", "&Run"), "act_run", QT_TRANSLATE_NOOP("Menu", "&Run Macro Code"), "F5", "pb_macro_run"},
        Records::kNothing, QUIET(on.time.Run())),
    Row({QT_TRANSLATE_NOOP("Menu", "&Run"), "act_pause", QT_TRANSLATE_NOOP("Menu", "&Pause Running"), "F6", "pb_macro_pause"},
        Records::kNothing, QUIET(on.time.Pause())),
    Row({QT_TRANSLATE_NOOP("Menu", "&Run"), "act_reset", QT_TRANSLATE_NOOP("Menu", "R&eset"), "Ctrl+R", "pb_macro_reset"},
        Records::kReset, SHOWN(on.time.Reset())),
    Row({QT_TRANSLATE_NOOP("Menu", "&Run"), "act_step_back", QT_TRANSLATE_NOOP("Menu", "Step &Back"), "Ctrl+Z", {}, true},
        Records::kJump, ASKED(on.time.StepBack())),
    Row({QT_TRANSLATE_NOOP("Menu", "&Run"), "act_macro_step_back", QT_TRANSLATE_NOOP("Menu", "Macro Step Bac&k"), "Shift+F8"},
        Records::kJump, ASKED(on.time.MacroStepBack())),
    Row({QT_TRANSLATE_NOOP("Menu", "&Run"), "act_redo", QT_TRANSLATE_NOOP("Menu", "Re&do"), "Ctrl+Y"},
        Records::kJump, ASKED(on.time.Redo())),
    Row({QT_TRANSLATE_NOOP("Menu", "&Run"), "act_toggle_breakpoint", QT_TRANSLATE_NOOP("Menu", "&Toggle Breakpoint"), "F9", {}, true},
        Records::kNothing, QUIET(on.edit.ToggleBreakpoint(on.ram_view.CurrentAddress(), on.ram_view))),

    Row({QT_TRANSLATE_NOOP("Menu", "&Micro Code"), "act_open_micro_code", QT_TRANSLATE_NOOP("Menu", "&Open Micro Program Memory…"), "Ctrl+Shift+O", "bb_LOAD_MPM"},
        Records::kLoad, ASKED(Took(on, on.file.OpenMicroCode()))),
    Row({QT_TRANSLATE_NOOP("Menu", "&Micro Code"), "act_save_micro_code", QT_TRANSLATE_NOOP("Menu", "&Save Micro Program…"), "Ctrl+Shift+S", "bb_SAVE_MPM"},
        Records::kNothing, ASKED(on.file.SaveMicroCode())),
    Row({QT_TRANSLATE_NOOP("Menu", "&Micro Code"), "act_micro_step", QT_TRANSLATE_NOOP("Menu", "One &Micro Step"), "F7", "pb_microstep", true},
        Records::kSteps, ASKED(on.steps.MicroStep())),
    Row({QT_TRANSLATE_NOOP("Menu", "&Micro Code"), "act_record", QT_TRANSLATE_NOOP("Menu", "&Record Macro"), "Ctrl+M", "bb_Makro"},
        Records::kRecording, SHOWN(on.edit.ToggleRecording(on.micro_program))),

    Row({QT_TRANSLATE_NOOP("Menu", "&View"), "act_show_control_unit", QT_TRANSLATE_NOOP("Menu", "Show &Control Unit"), "Ctrl+U", "BitBtn2", false, true},
        Records::kNothing, QUIET(on.toolbar.ToggleControlUnitMark())),
    Row({QT_TRANSLATE_NOOP("Menu", "&View"), "act_timeline", QT_TRANSLATE_NOOP("Menu", "&Timeline…"), "Ctrl+T"},
        Records::kNothing, QUIET(on.shell.ShowTimeline())),
    Row({QT_TRANSLATE_NOOP("Menu", "&View"), "act_narration", QT_TRANSLATE_NOOP("Menu", "&Narration Line"), "Ctrl+Shift+N", {}, true, true},
        Records::kNothing, QUIET(on.view.ShowNarrationLine(checked))),
    Row({QT_TRANSLATE_NOOP("Menu", "&View"), "act_counts", QT_TRANSLATE_NOOP("Menu", "Co&unts Line"), "Ctrl+Shift+K", {}, true, true},
        Records::kNothing, QUIET(on.view.ShowCountsLine(checked))),
    // Many keyboards type plus with Shift only, so "=" on the same key zooms in as well.
    Row({.menu = QT_TRANSLATE_NOOP("Menu", "&View"), .name = "act_zoom_in", .text = QT_TRANSLATE_NOOP("Menu", "Zoom &In"), .keys = "Ctrl++",
               .separator_before = true, .also_keys = "Ctrl+="},
        Records::kNothing, QUIET(on.view.ZoomIn())),
    Row({QT_TRANSLATE_NOOP("Menu", "&View"), "act_zoom_out", QT_TRANSLATE_NOOP("Menu", "Zoom &Out"), "Ctrl+-"},
        Records::kNothing, QUIET(on.view.ZoomOut())),
    Row({QT_TRANSLATE_NOOP("Menu", "&View"), "act_actual_size", QT_TRANSLATE_NOOP("Menu", "&Actual Size"), "Ctrl+0"},
        Records::kNothing, QUIET(on.view.ActualSize())),
    Row({QT_TRANSLATE_NOOP("Menu", "&View"), "act_presentation", QT_TRANSLATE_NOOP("Menu", "&Presentation"), "F11"},
        Records::kNothing, QUIET(on.view.Present())),
    Row({QT_TRANSLATE_NOOP("Menu", "&View"), "act_high_contrast", QT_TRANSLATE_NOOP("Menu", "&High Contrast"), "Ctrl+Shift+H", {}, false, true},
        Records::kNothing, QUIET(on.view.ShowHighContrast(checked))),

    Row({QT_TRANSLATE_NOOP("Menu", "&Help"), "act_keyboard_reference", QT_TRANSLATE_NOOP("Menu", "&Keyboard Reference"), "F1"},
        Records::kNothing, QUIET(on.help.ShowKeyboardReference())),
    Row({QT_TRANSLATE_NOOP("Menu", "&Help"), "act_instruction_set", QT_TRANSLATE_NOOP("Menu", "&Instruction Set"), "Ctrl+I"},
        Records::kNothing, QUIET(on.shell.ShowInstructionSet())),
    Row({QT_TRANSLATE_NOOP("Menu", "&Help"), "act_about", QT_TRANSLATE_NOOP("Menu", "&About Tobrin"), {}, {}, true},
        Records::kNothing, QUIET(on.help.ShowAbout())),
};
#undef SHOWN
#undef QUIET
#undef ASKED
// clang-format on

QString MenuObjectName(std::string_view menu) {
  // Strips accelerators and spaces and lowers the case, so "&File" gives "menu_file" and "&Micro
  // Code" gives "menu_microcode"; the lookups for "menu_view" and "menu_run" depend on this.
  return "menu_" + ToQString(menu).remove('&').remove(' ').toLower();
}

// Runs both when the Recent menu is rebuilt and when the language changes, so the Clear entry is
// looked up by name rather than held.
void ApplyRecentFilesTexts(QMenu* recent) {
  recent->setTitle(QCoreApplication::translate("Tfrm_gmain", "Open &Recent"));
  if (auto* clear_entry = recent->findChild<QAction*>("act_clear_recent"))
    clear_entry->setText(QCoreApplication::translate("Tfrm_gmain", "&Clear Recent"));
}

// The language menu ends the View menu. Each language is named in its own words, so
// those names are never translated.
void AddLanguageMenu(QMenu* view, const std::function<void(const std::string&)>& choose) {
  // The submenu gets its title later, in ApplyMenuTexts, like every other menu.
  view->addSeparator();
  QMenu* languages = view->addMenu(QString());
  languages->setObjectName(QStringLiteral("menu_language"));
  // An action group is exclusive by default, so checking one language unchecks the one checked
  // before.
  auto* group = new QActionGroup(languages);
  for (const Language& language : kLanguages) {
    QAction* action = languages->addAction(
        QString::fromUtf8(language.name.data(), static_cast<qsizetype>(language.name.size())));
    action->setObjectName("act_language_" + ToQString(language.code));
    action->setCheckable(true);
    group->addAction(action);
    // choose is captured by value because the reference passed in does not outlive this call, and
    // the lambda keeps its own std::string of the code.
    QObject::connect(action, &QAction::triggered, languages,
                     [choose, code = std::string(language.code)] { choose(code); });
  }
}

}  // namespace

std::span<const CommandRow> CommandRows() { return kCommands; }

// SHOWN rows call this only for the side effect and show the session anyway. ASKED rows return its
// answer, so a load that took no file shows nothing and records nothing.
bool Took(CommandTargets& on, const Loaded& loaded) {
  if (loaded.micro_code) on.micro_program.ProposeRecordAddress(on.shell.machine());
  return loaded.taken;
}

QString WhatCommandDid(Records records, const History& history, std::int64_t position_before) {
  // The number of entries the command pushed onto the history. For example, a position of 10
  // before and 14 after gives 4.
  const std::int64_t added = history.Position() - position_before;
  auto words = [](const char* text) { return QCoreApplication::translate("Tfrm_gmain", text); };
  switch (records) {
    case Records::kNothing: return {};
    case Records::kSteps: {
      // A click or micro step is one entry; a macro step is several.
      if (added <= 0) return {};
      // With more than one entry, as in the 14 − 10 = 4 example, the command was a macro step.
      // With exactly one, the words name the micro-operation of the entry read at the new
      // position, or stay empty if the history returns none.
      if (added > 1) return words(QT_TRANSLATE_NOOP("Tfrm_gmain", "One macro step"));
      const std::vector<EntryInfo> last = history.Entries(history.Position(), 1);
      return last.empty() ? QString() : MicroOpWords(last.front().code);
    }
    case Records::kJump:
      // Reports the position reached, whichever way the jump went.
      return words(QT_TRANSLATE_NOOP("Tfrm_gmain", "Back in time at entry %1")).arg(history.Position());
    case Records::kLoad: return words(QT_TRANSLATE_NOOP("Tfrm_gmain", "Loaded"));
    case Records::kReset: return words(QT_TRANSLATE_NOOP("Tfrm_gmain", "Reset"));
    case Records::kMode: return words(QT_TRANSLATE_NOOP("Tfrm_gmain", "Mode changed"));
    case Records::kRecording: return words(QT_TRANSLATE_NOOP("Tfrm_gmain", "Recording"));
    case Records::kEdit: return words(QT_TRANSLATE_NOOP("Tfrm_gmain", "Edit"));
  }
  // Reached only for a value outside the enumerators, which then tells nothing.
  return {};
}

// Only the records that leave exactly one entry of a kind map to an EntryKind. kNothing, kSteps
// and kJump give nullopt.
std::optional<EntryKind> EntryKindOf(Records records) {
  switch (records) {
    case Records::kEdit: return EntryKind::kEdit;
    case Records::kLoad: return EntryKind::kLoad;
    case Records::kReset: return EntryKind::kReset;
    case Records::kMode: return EntryKind::kMode;
    case Records::kRecording: return EntryKind::kRecording;
    default: return std::nullopt;
  }
}

QString ShortcutText(std::string_view keys) {
  // Parses the portable form and prints it in the platform's own wording, so a tooltip matches
  // what the menu shows.
  return QKeySequence(ToQString(keys)).toString(QKeySequence::NativeText);
}

QString MenuText(std::string_view text) {
  // Looks up the translation at call time under the "Menu" context, the one the table's
  // QT_TRANSLATE_NOOP marks use. The copy into std::string gives translate the terminated C string
  // it needs.
  return QCoreApplication::translate("Menu", std::string(text).c_str());
}

QList<KeyboardReferenceSection> KeyboardReference() {
  QList<KeyboardReferenceSection> sections;
  std::string_view menu;
  for (const CommandRow& command : kCommands) {
    // Rows without a shortcut are left out, and a menu with none of them gets no section at all.
    if (command.keys.empty()) continue;
    // A new section starts whenever the menu changes among the rows kept, so sections follow the
    // table's order.
    if (sections.isEmpty() || command.menu != menu) {
      sections.append({MenuText(command.menu).remove('&'), {}});
      menu = command.menu;
    }
    QString keys = ShortcutText(command.keys);
    if (!command.also_keys.empty())
      keys += QCoreApplication::translate("Menu", " (also %1)").arg(ShortcutText(command.also_keys));
    sections.last().keys_and_commands.append({keys, MenuText(command.text).remove('&')});
  }
  return sections;
}

QMenuBar* BuildMenuBar(QWidget* parent, QWidget* drawn_area,
                       const std::function<void(const CommandRow&, bool checked)>& perform,
                       const std::function<void(const std::string&)>& choose_language) {
  auto* bar = new QMenuBar(parent);
  bar->setObjectName("menu_bar");
  // Keeps the bar inside the window rather than handing it to a desktop-wide menu bar.
  bar->setNativeMenuBar(false);
  // The desktop's font, not the drawn window's large one.
  bar->setFont(QApplication::font());
  QMenu* menu = nullptr;
  std::string_view menu_title;
  for (const CommandRow& command : kCommands) {
    if (!menu || command.menu != menu_title) {
      // Titles are empty here and set by ApplyMenuTexts, which finds the menu by the object name
      // given next.
      menu = bar->addMenu(QString());
      menu->setObjectName(MenuObjectName(command.menu));
      menu->setToolTipsVisible(true);
      menu->setFont(QApplication::font());
      menu_title = command.menu;
    }
    // The check on isEmpty keeps a separator from ever opening a menu.
    if (command.separator_before && !menu->isEmpty()) menu->addSeparator();
    QAction* action = menu->addAction(QString());
    action->setObjectName(ToQString(command.name));
    action->setCheckable(command.checkable);
    if (!command.keys.empty()) {
      QList<QKeySequence> shortcuts{QKeySequence(ToQString(command.keys))};
      if (!command.also_keys.empty()) shortcuts << QKeySequence(ToQString(command.also_keys));
      // Both keys are registered on the one action, so either triggers the same row.
      action->setShortcuts(shortcuts);
      // The shortcut works wherever the focus is in the window, menus closed.
      action->setShortcutContext(Qt::WindowShortcut);
    }
    // With no drawn control, the entry runs the row itself, passing its own checked state.
    if (command.button.empty()) {
      QObject::connect(action, &QAction::triggered, bar,
                       [&command, perform](bool checked) { perform(command, checked); });
      continue;
    }
    auto* button = drawn_area->findChild<QAbstractButton*>(ToQString(command.button));
    // Every button the table names must exist in the drawn area; the assertion checks this only in
    // debug builds.
    Q_ASSERT(button);
    // The control's click is what runs the row, so a checkable control such as the control-unit
    // button hands its own checked state to perform.
    QObject::connect(button, &QAbstractButton::clicked, bar,
                     [&command, perform](bool checked) { perform(command, checked); });
    // A control that is hidden (the micro code group while the control unit is covered,
    // the Minzel export in Tobrin mode) offers nothing, and neither does its entry.
    QObject::connect(action, &QAction::triggered, button, [button, drawn_area] {
      // A shortcut fires even while the menu is closed, so the visibility and enabled test is
      // repeated here before clicking.
      if (button->isVisibleTo(drawn_area) && button->isEnabled()) button->click();
    });
    QObject::connect(menu, &QMenu::aboutToShow, action, [action, button, drawn_area] {
      // The entry's enabled state is refreshed only when its menu opens; a shortcut relies on the
      // test above instead.
      action->setEnabled(button->isVisibleTo(drawn_area) && button->isEnabled());
    });
  }
  // This needs the View menu named "menu_view", which MenuObjectName derives from "&View".
  AddLanguageMenu(bar->findChild<QMenu*>(QStringLiteral("menu_view")), choose_language);
  ApplyMenuTexts(bar, drawn_area);
  return bar;
}

void ShowMenuMarks(QMenuBar* bar, const MenuMarks& marks) {
  auto check = [bar](const QString& name, bool on) {
    // A name with no action, such as a language code without an entry, is skipped.
    if (auto* action = bar->findChild<QAction*>(name)) action->setChecked(on);
  };
  check("act_show_control_unit", marks.control_unit);
  check("act_narration", marks.narration);
  check("act_counts", marks.counts);
  check("act_high_contrast", marks.high_contrast);
  // Checking the language in use is enough, because its group unchecks the rest.
  check("act_language_" + QString::fromStdString(CurrentLanguage()), true);
}

void ApplyMenuTexts(QMenuBar* bar, QWidget* drawn_area) {
  for (const CommandRow& command : kCommands) {
    // Neither the menu nor the action is checked for null, so this only works on a bar built by
    // BuildMenuBar from the same table.
    auto* menu = bar->findChild<QMenu*>(MenuObjectName(command.menu));
    menu->setTitle(MenuText(command.menu));
    auto* action = menu->findChild<QAction*>(ToQString(command.name));
    action->setText(MenuText(command.text));
    // Strips the accelerator and the ellipsis, so "&Open RAM…" with Ctrl+O becomes the tooltip
    // "Open RAM (Ctrl+O)".
    QString tip = MenuText(command.text).remove('&').remove(QChar(0x2026));
    if (!command.keys.empty()) tip += " (" + ShortcutText(command.keys) + ")";
    action->setToolTip(tip);
    if (command.button.empty() || command.keys.empty()) continue;
    auto* button = drawn_area->findChild<QAbstractButton*>(ToQString(command.button));
    // This appends to the control's current tooltip, so a second call without reset tooltips would
    // add the shortcut twice.
    button->setToolTip(button->toolTip() + " (" + ShortcutText(command.keys) + ")");
  }
  if (auto* languages = bar->findChild<QMenu*>(QStringLiteral("menu_language")))
    languages->setTitle(QCoreApplication::translate("Menu", "&Language"));
  if (auto* recent = bar->findChild<QMenu*>(QStringLiteral("menu_recent"))) ApplyRecentFilesTexts(recent);
}

namespace {

void ShowRecentFiles(QMenuBar* bar, const QStringList& files,
                     const std::function<void(const QString&)>& open,
                     const std::function<void()>& clear) {
  auto* recent = bar->findChild<QMenu*>("menu_recent");
  // Made on first use and kept afterwards; later calls only refill it.
  if (!recent) {
    auto* file_menu = bar->findChild<QMenu*>("menu_file");
    auto* open_ram = bar->findChild<QAction*>("act_open_ram");
    Q_ASSERT(file_menu && open_ram);
    recent = new QMenu(file_menu);
    recent->setObjectName("menu_recent");
    recent->setToolTipsVisible(true);
    recent->setFont(file_menu->font());
    const QList<QAction*> entries = file_menu->actions();
    const qsizetype after = entries.indexOf(open_ram);
    // Inserts before the entry that follows Open RAM. When Open RAM is last, value() gives nullptr
    // and insertMenu appends instead.
    file_menu->insertMenu(entries.value(after + 1), recent)->setObjectName("act_open_recent");
  }
  // Drops the previous entries before refilling from the list.
  recent->clear();
  for (qsizetype i = 0; i < files.size(); ++i) {
    const QString path = files[i];
    QAction* entry = recent->addAction(
        QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName().replace('&', "&&")));
    entry->setObjectName(QStringLiteral("act_recent_%1").arg(i + 1));
    entry->setToolTip(path);
    // The full path is kept both in the entry's data and in the lambda, so the entry does not
    // depend on its shown text.
    entry->setData(path);
    QObject::connect(entry, &QAction::triggered, recent, [open, path] { open(path); });
  }
  recent->addSeparator();
  QAction* clear_entry = recent->addAction(QString());
  clear_entry->setObjectName("act_clear_recent");
  // With an empty list the menu holds only the separator and a disabled Clear entry.
  clear_entry->setEnabled(!files.isEmpty());
  QObject::connect(clear_entry, &QAction::triggered, recent, [clear] { clear(); });
  // The Clear entry is new on each rebuild, so its text is set again here.
  ApplyRecentFilesTexts(recent);
}

}  // namespace

void FollowRecentFiles(QMenuBar* bar, const Settings& settings,
                       const std::function<void(const QString&)>& open,
                       const std::function<void()>& clear) {
  ShowRecentFiles(bar, settings.RecentFiles(), open, clear);
  // The connection uses the bar as its context, so it ends with the bar. It rebuilds only for
  // changes to the recent-files item.
  QObject::connect(&settings, &Settings::Changed, bar, [bar, &settings, open, clear](Settings::Item item) {
    if (item == Settings::Item::kRecentFiles) ShowRecentFiles(bar, settings.RecentFiles(), open, clear);
  });
}

QList<QAction*> CommandsSharedWithTimeline(QMenuBar* bar) {
  // Holds every action of the Run menu, taken as it stands when called, plus the micro step from
  // the Micro Code menu.
  QList<QAction*> commands = bar->findChild<QMenu*>("menu_run")->actions();
  commands.push_back(bar->findChild<QAction*>("act_micro_step"));
  return commands;
}

}  // namespace tobrin
