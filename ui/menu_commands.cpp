/*
 * Builds the program's menu bar and keyboard reference from one table of menu commands, so menu
 * entries, shortcuts and tooltips stay in step. Each entry can name a button of the drawn area;
 * choosing the entry clicks that button, so the menu adds no behaviour of its own. BuildMenuBar
 * needs the drawn area's controls built first, because it looks buttons up by object name.
 * KeyboardReferenceText and BuildMenuBar both walk the table in order and start a new group
 * whenever the menu title changes.
 */
#include "ui/menu_commands.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <array>

#include "ui/layout_table.h"

namespace tobrin {
namespace {

// clang-format off
constexpr std::array kCommands = {
    MenuCommand{"&File", "act_new_ram", "&New RAM", "Ctrl+N", "pb_New"},
    MenuCommand{"&File", "act_open_ram", "&Open RAM...", "Ctrl+O", "bb_LoadRAM"},
    MenuCommand{"&File", "act_save_ram", "&Save RAM as Tobrin File...", "Ctrl+S", "pb_saveram"},
    MenuCommand{"&File", "act_export_minzel", "&Export RAM as Minzel File...", "Ctrl+E",
                "pb_saveram_mzl"},
    MenuCommand{"&File", "act_check_program", "&Check Program...", "Ctrl+K", {}, true},
    MenuCommand{"&File", "act_options", "O&ptions (Tobrin/Minzel Mode)...", {}, "bb_Options",
                true},
    MenuCommand{"&File", "act_quit", "&Quit", "Ctrl+Q", {}, true},

    MenuCommand{"&Run", "act_macro_step", "One &Macro Step", "F8", "pb_macro_step"},
    MenuCommand{"&Run", "act_run", "&Run Macro Code", "F5", "pb_macro_run"},
    MenuCommand{"&Run", "act_pause", "&Pause Running", "F6", "pb_macro_pause"},
    MenuCommand{"&Run", "act_reset", "R&eset", "Ctrl+R", "pb_macro_reset"},
    MenuCommand{"&Run", "act_step_back", "Step &Back", "Ctrl+Z", {}, true},
    MenuCommand{"&Run", "act_macro_step_back", "Macro Step Bac&k", "Shift+F8"},
    MenuCommand{"&Run", "act_redo", "Re&do", "Ctrl+Y"},
    MenuCommand{"&Run", "act_toggle_breakpoint", "Toggle &Breakpoint", "F9", {}, true},

    MenuCommand{"&Micro Code", "act_open_micro_code", "&Open Micro Program Memory...",
                "Ctrl+Shift+O", "bb_LOAD_MPM"},
    MenuCommand{"&Micro Code", "act_save_micro_code", "&Save Micro Program...", "Ctrl+Shift+S",
                "bb_SAVE_MPM"},
    MenuCommand{"&Micro Code", "act_micro_step", "One Micro &Step", "F7", "pb_microstep", true},
    MenuCommand{"&Micro Code", "act_record", "&Record Macro", "Ctrl+M", "bb_Makro"},

    MenuCommand{"&View", "act_show_control_unit", "Show &Control Unit", "Ctrl+U", "BitBtn2"},
    MenuCommand{"&View", "act_timeline", "&Timeline...", "Ctrl+T"},
    MenuCommand{"&View", "act_narration", "&Narration Line", "Ctrl+Shift+N", {}, true, true},
    // Many keyboards type plus with Shift only, so "=" on the same key zooms in as well.
    MenuCommand{.menu = "&View", .name = "act_zoom_in", .text = "Zoom &In", .keys = "Ctrl++",
                .separator_before = true, .also_keys = "Ctrl+="},
    MenuCommand{"&View", "act_zoom_out", "Zoom &Out", "Ctrl+-"},
    MenuCommand{"&View", "act_actual_size", "&Actual Size", "Ctrl+0"},
    MenuCommand{"&View", "act_presentation", "&Presentation", "F11"},
    MenuCommand{"&View", "act_high_contrast", "&High Contrast", "Ctrl+Shift+H", {}, false, true},

    MenuCommand{"&Help", "act_keyboard_reference", "&Keyboard Reference", "F1"},
    MenuCommand{"&Help", "act_about", "&About Tobrin", {}, {}, true},
};
// clang-format on

}  // namespace

// Exposes the table itself, in menu order, so other code can walk the same entries the menu bar
// was built from.
std::span<const MenuCommand> MenuCommands() { return kCommands; }

// Converts a portable key string such as "Ctrl+O" into the platform's own spelling of it, so the
// text matches what the menus display.
QString ShortcutText(std::string_view keys) {
  return QKeySequence(ToQString(keys)).toString(QKeySequence::NativeText);
}

// Lists only commands that have a shortcut, grouped under their menu's title with the ampersand
// removed, one blank line between groups; "&Run" with F8 gives a heading "Run" and a line "  F8"
// padded to 14 columns, then "One Macro Step".
QString KeyboardReferenceText() {
  QString text;
  std::string_view menu;
  for (const MenuCommand& command : kCommands) {
    if (command.keys.empty()) continue;
    // A menu whose commands all lack keys gets no heading at all, because headings are only
    // written here, after the keyless entries are skipped.
    if (command.menu != menu) {
      if (!menu.empty()) text += '\n';
      text += QString(ToQString(command.menu)).remove('&') + '\n';
      menu = command.menu;
    }
    text += "  " + ShortcutText(command.keys).leftJustified(14) +
            QString(ToQString(command.text)).remove('&');
    if (!command.also_keys.empty()) text += " (also " + ShortcutText(command.also_keys) + ")";
    text += '\n';
  }
  return text;
}

QMenuBar* BuildMenuBar(QWidget* parent, QWidget* drawn_area) {
  auto* bar = new QMenuBar(parent);
  bar->setObjectName("menu_bar");
  bar->setNativeMenuBar(false);
  // The desktop's font, not the drawn window's large one.
  bar->setFont(QApplication::font());
  // A new menu starts whenever the title differs from the previous entry's, so each menu's
  // commands must stay together in the table or a second menu of the same title appears.
  QMenu* menu = nullptr;
  for (const MenuCommand& command : kCommands) {
    if (!menu || menu->title() != ToQString(command.menu)) {
      menu = bar->addMenu(ToQString(command.menu));
      // "&Micro Code" becomes "menu_microcode": ampersand and spaces removed, lower case.
      menu->setObjectName("menu_" + ToQString(command.menu).remove('&').remove(' ').toLower());
      menu->setToolTipsVisible(true);
      menu->setFont(QApplication::font());
    }
    // No separator is added at the top of a menu, even when the entry asks for one.
    if (command.separator_before && !menu->isEmpty()) menu->addSeparator();
    QAction* action = menu->addAction(ToQString(command.text));
    action->setObjectName(ToQString(command.name));
    action->setCheckable(command.checkable);
    if (!command.keys.empty()) {
      QList<QKeySequence> shortcuts{QKeySequence(ToQString(command.keys))};
      if (!command.also_keys.empty()) shortcuts << QKeySequence(ToQString(command.also_keys));
      action->setShortcuts(shortcuts);
      // The shortcut works wherever the focus is in the window, menus closed.
      action->setShortcutContext(Qt::WindowShortcut);
    }
    // "&Open RAM..." gives the tooltip "Open RAM (Ctrl+O)", with the shortcut in native text.
    QString tip = QString(ToQString(command.text)).remove('&').remove("...");
    if (!command.keys.empty()) tip += " (" + ShortcutText(command.keys) + ")";
    action->setToolTip(tip);
    if (command.button.empty()) continue;

    // The button is looked up by its object name among the drawn area's children.
    auto* button = drawn_area->findChild<QAbstractButton*>(ToQString(command.button));
    Q_ASSERT(button);
    if (!command.keys.empty())
      button->setToolTip(button->toolTip() + " (" + ShortcutText(command.keys) + ")");
    // A control that is hidden (the micro code group while the control unit is covered,
    // the Minzel export in Tobrin mode) offers nothing, and neither does its entry.
    QObject::connect(action, &QAction::triggered, button, [button, drawn_area] {
      // The check is repeated here, because the action's enabled state is only refreshed when its
      // menu opens, and a shortcut can fire while that state is out of date.
      if (button->isVisibleTo(drawn_area) && button->isEnabled()) button->click();
    });
    // Each time the menu opens, every entry mirrors whether its button can be used at that moment.
    QObject::connect(menu, &QMenu::aboutToShow, action, [action, button, drawn_area] {
      action->setEnabled(button->isVisibleTo(drawn_area) && button->isEnabled());
    });
  }
  return bar;
}

}  // namespace tobrin
