/*
 * Builds the window's menu bar, its texts and the keyboard reference from one table, kCommands,
 * whose entries stand in menu order. BuildMenuBar creates each menu and action with empty text and
 * ties commands that have a button to that button in the drawn area. ApplyMenuTexts then sets
 * every title, text and tip from the table, so it can run again after the language changes.
 * KeyboardReference reads the same table, so the reference lists exactly the keys the actions
 * carry.
 */
#include "ui/commands/menu_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <array>
#include <string>

#include "translations/translator.h"
#include "ui/drawing/layout_table.h"

namespace tobrin {
namespace {

// clang-format off
constexpr std::array kCommands = {
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&File"), "act_new_ram", QT_TRANSLATE_NOOP("Menu", "&New RAM"), "Ctrl+N", "pb_New"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&File"), "act_open_ram", QT_TRANSLATE_NOOP("Menu", "&Open RAM…"), "Ctrl+O", "bb_LoadRAM"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&File"), "act_save_ram", QT_TRANSLATE_NOOP("Menu", "&Save RAM as Tobrin File…"), "Ctrl+S", "pb_saveram"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&File"), "act_export_minzel", QT_TRANSLATE_NOOP("Menu", "&Export RAM as Minzel File…"), "Ctrl+E",
                "pb_saveram_mzl"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&File"), "act_check_program", QT_TRANSLATE_NOOP("Menu", "&Check Program…"), "Ctrl+K", {}, true},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&File"), "act_options", QT_TRANSLATE_NOOP("Menu", "O&ptions (Tobrin/Minzel Mode)…"), {}, "bb_Options",
                true},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&File"), "act_quit", QT_TRANSLATE_NOOP("Menu", "&Quit"), "Ctrl+Q", {}, true},

    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&Run"), "act_macro_step", QT_TRANSLATE_NOOP("Menu", "One &Macro Step"), "F8", "pb_macro_step"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&Run"), "act_run", QT_TRANSLATE_NOOP("Menu", "&Run Macro Code"), "F5", "pb_macro_run"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&Run"), "act_pause", QT_TRANSLATE_NOOP("Menu", "&Pause Running"), "F6", "pb_macro_pause"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&Run"), "act_reset", QT_TRANSLATE_NOOP("Menu", "R&eset"), "Ctrl+R", "pb_macro_reset"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&Run"), "act_step_back", QT_TRANSLATE_NOOP("Menu", "Step &Back"), "Ctrl+Z", {}, true},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&Run"), "act_macro_step_back", QT_TRANSLATE_NOOP("Menu", "Macro Step Bac&k"), "Shift+F8"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&Run"), "act_redo", QT_TRANSLATE_NOOP("Menu", "Re&do"), "Ctrl+Y"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&Run"), "act_toggle_breakpoint", QT_TRANSLATE_NOOP("Menu", "&Toggle Breakpoint"), "F9", {}, true},

    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&Micro Code"), "act_open_micro_code", QT_TRANSLATE_NOOP("Menu", "&Open Micro Program Memory…"),
                "Ctrl+Shift+O", "bb_LOAD_MPM"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&Micro Code"), "act_save_micro_code", QT_TRANSLATE_NOOP("Menu", "&Save Micro Program…"), "Ctrl+Shift+S",
                "bb_SAVE_MPM"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&Micro Code"), "act_micro_step", QT_TRANSLATE_NOOP("Menu", "One &Micro Step"), "F7", "pb_microstep", true},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&Micro Code"), "act_record", QT_TRANSLATE_NOOP("Menu", "&Record Macro"), "Ctrl+M", "bb_Makro"},

    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&View"), "act_show_control_unit", QT_TRANSLATE_NOOP("Menu", "Show &Control Unit"), "Ctrl+U", "BitBtn2",
                false, true},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&View"), "act_timeline", QT_TRANSLATE_NOOP("Menu", "&Timeline…"), "Ctrl+T"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&View"), "act_narration", QT_TRANSLATE_NOOP("Menu", "&Narration Line"), "Ctrl+Shift+N", {}, true, true},
    // Many keyboards type plus with Shift only, so "=" on the same key zooms in as well.
    MenuCommand{.menu = QT_TRANSLATE_NOOP("Menu", "&View"), .name = "act_zoom_in", .text = QT_TRANSLATE_NOOP("Menu", "Zoom &In"), .keys = "Ctrl++",
                .separator_before = true, .also_keys = "Ctrl+="},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&View"), "act_zoom_out", QT_TRANSLATE_NOOP("Menu", "Zoom &Out"), "Ctrl+-"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&View"), "act_actual_size", QT_TRANSLATE_NOOP("Menu", "&Actual Size"), "Ctrl+0"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&View"), "act_presentation", QT_TRANSLATE_NOOP("Menu", "&Presentation"), "F11"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&View"), "act_high_contrast", QT_TRANSLATE_NOOP("Menu", "&High Contrast"), "Ctrl+Shift+H", {}, false, true},

    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&Help"), "act_keyboard_reference", QT_TRANSLATE_NOOP("Menu", "&Keyboard Reference"), "F1"},
    MenuCommand{QT_TRANSLATE_NOOP("Menu", "&Help"), "act_about", QT_TRANSLATE_NOOP("Menu", "&About Tobrin"), {}, {}, true},
};
// clang-format on

QString MenuObjectName(std::string_view menu) {
  // Strips the ampersand and spaces and lowers the case, so "&Micro Code" becomes
  // "menu_microcode"; BuildMenuBar and ApplyMenuTexts both find menus by this name, and the
  // language menu is looked up as "menu_view".
  return "menu_" + ToQString(menu).remove('&').remove(' ').toLower();
}

// The language menu ends the View menu. Each language is named in its own words, so
// those names are never translated.
void AddLanguageMenu(QMenu* view) {
  // The separator sets the language entries apart from the View commands above them.
  view->addSeparator();
  // The title stays empty here and is set in ApplyMenuTexts, so it follows the language in use.
  QMenu* languages = view->addMenu(QString());
  languages->setObjectName(QStringLiteral("menu_language"));
  // A QActionGroup is exclusive by default, so at most one language is checked at a time; none is
  // checked here.
  auto* group = new QActionGroup(languages);
  for (const Language& language : kLanguages) {
    QAction* action = languages->addAction(
        QString::fromUtf8(language.name.data(), static_cast<qsizetype>(language.name.size())));
    // Object names are built from each language's code, so the entries can be found by name.
    action->setObjectName("act_language_" + ToQString(language.code));
    action->setCheckable(true);
    group->addAction(action);
  }
}

}  // namespace

// A view of the static table, valid for the whole run of the program.
std::span<const MenuCommand> MenuCommands() { return kCommands; }

QString ShortcutText(std::string_view keys) {
  // NativeText writes the keys as the platform shows them, so the reference matches what the menus
  // display.
  return QKeySequence(ToQString(keys)).toString(QKeySequence::NativeText);
}

QString MenuText(std::string_view text) {
  // The copy into std::string gives translate the terminated text it needs, since a string_view
  // need not end in a null.
  return QCoreApplication::translate("Menu", std::string(text).c_str());
}

// Entries without keys are skipped, so a menu whose commands all lack keys gets no section.
QList<KeyboardReferenceSection> KeyboardReference() {
  QList<KeyboardReferenceSection> sections;
  std::string_view menu;
  for (const MenuCommand& command : kCommands) {
    if (command.keys.empty()) continue;
    // A new section opens whenever the menu differs from the previous keyed entry's; the isEmpty
    // test starts the first one.
    if (sections.isEmpty() || command.menu != menu) {
      sections.append({MenuText(command.menu).remove('&'), {}});
      menu = command.menu;
    }
    QString keys = ShortcutText(command.keys);
    // Zoom In, for one, reads as its native Ctrl++ followed by " (also …)" around its native
    // Ctrl+=.
    if (!command.also_keys.empty())
      keys += QCoreApplication::translate("Menu", " (also %1)").arg(ShortcutText(command.also_keys));
    sections.last().keys_and_commands.append({keys, MenuText(command.text).remove('&')});
  }
  return sections;
}

QMenuBar* BuildMenuBar(QWidget* parent, QWidget* drawn_area) {
  auto* bar = new QMenuBar(parent);
  bar->setObjectName("menu_bar");
  // The bar stays inside the window rather than moving to a platform menu bar.
  bar->setNativeMenuBar(false);
  // The desktop's font, not the drawn window's large one.
  bar->setFont(QApplication::font());
  QMenu* menu = nullptr;
  std::string_view menu_title;
  for (const MenuCommand& command : kCommands) {
    // A new menu is added each time the title changes from the previous entry, which is why the
    // entries of one menu stand together in the table.
    if (!menu || command.menu != menu_title) {
      menu = bar->addMenu(QString());
      menu->setObjectName(MenuObjectName(command.menu));
      menu->setToolTipsVisible(true);
      menu->setFont(QApplication::font());
      menu_title = command.menu;
    }
    // The isEmpty test keeps a separator from ever opening a menu.
    if (command.separator_before && !menu->isEmpty()) menu->addSeparator();
    QAction* action = menu->addAction(QString());
    action->setObjectName(ToQString(command.name));
    action->setCheckable(command.checkable);
    if (!command.keys.empty()) {
      // Both key sequences trigger the same action; only the first is shown in the menu and tips.
      QList<QKeySequence> shortcuts{QKeySequence(ToQString(command.keys))};
      if (!command.also_keys.empty()) shortcuts << QKeySequence(ToQString(command.also_keys));
      action->setShortcuts(shortcuts);
      // The shortcut works wherever the focus is in the window, menus closed.
      action->setShortcutContext(Qt::WindowShortcut);
    }
    // Entries without a button get no connection here.
    if (command.button.empty()) continue;

    auto* button = drawn_area->findChild<QAbstractButton*>(ToQString(command.button));
    // Every button the table names has to exist in the drawn area before the bar is built.
    Q_ASSERT(button);
    // A control that is hidden (the micro code group while the control unit is covered,
    // the Minzel export in Tobrin mode) offers nothing, and neither does its entry.
    QObject::connect(action, &QAction::triggered, button, [button, drawn_area] {
      // The check is repeated at trigger time because a shortcut can fire without the menu ever
      // being opened.
      if (button->isVisibleTo(drawn_area) && button->isEnabled()) button->click();
    });
    // The enabled state is refreshed only as the menu opens, so the entry reflects the button at
    // that moment.
    QObject::connect(menu, &QMenu::aboutToShow, action, [action, button, drawn_area] {
      action->setEnabled(button->isVisibleTo(drawn_area) && button->isEnabled());
    });
  }
  // Added after the loop so the language menu ends the View menu.
  AddLanguageMenu(bar->findChild<QMenu*>(QStringLiteral("menu_view")));
  // Every action was created with empty text, so the texts are applied once here before the bar is
  // returned.
  ApplyMenuTexts(bar, drawn_area);
  return bar;
}

void ApplyMenuTexts(QMenuBar* bar, QWidget* drawn_area) {
  for (const MenuCommand& command : kCommands) {
    auto* menu = bar->findChild<QMenu*>(MenuObjectName(command.menu));
    menu->setTitle(MenuText(command.menu));
    auto* action = menu->findChild<QAction*>(ToQString(command.name));
    action->setText(MenuText(command.text));
    // The tip drops the mnemonic ampersand and the ellipsis character, then adds the shortcut:
    // "&Open RAM…" with Ctrl+O becomes "Open RAM (Ctrl+O)".
    QString tip = MenuText(command.text).remove('&').remove(QChar(0x2026));
    if (!command.keys.empty()) tip += " (" + ShortcutText(command.keys) + ")";
    action->setToolTip(tip);
    // Only entries with both a button and keys go on to the button's tip.
    if (command.button.empty() || command.keys.empty()) continue;
    auto* button = drawn_area->findChild<QAbstractButton*>(ToQString(command.button));
    // The shortcut in parentheses is appended to the tip the button already has.
    button->setToolTip(button->toolTip() + " (" + ShortcutText(command.keys) + ")");
  }
  // The language menu is found by name and its title is set only when it exists.
  if (auto* languages = bar->findChild<QMenu*>(QStringLiteral("menu_language")))
    languages->setTitle(QCoreApplication::translate("Menu", "&Language"));
}

}  // namespace tobrin
