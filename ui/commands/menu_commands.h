#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <span>
#include <string_view>

class QAction;
class QMenuBar;
class QWidget;

namespace tobrin {

// One command of the menu bar. A command that a drawn control also offers names that
// control: the menu entry then clicks it, so both take the same path, and the control's
// tooltip shows the shortcut. The others are connected by their name.
struct MenuCommand {
  std::string_view menu;     // the menu it belongs to, as the menu bar shows it
  std::string_view name;     // object name of the action
  std::string_view text;     // the entry, with its accelerator
  std::string_view keys{};   // the shortcut, in QKeySequence's portable form; empty: none
  std::string_view button{};  // object name of the drawn control doing the same, if any
  bool separator_before = false;
  bool checkable = false;  // an option that is on or off; off at start
  std::string_view also_keys{};  // a second shortcut for keyboards that lack the first's key
};

// Every command of the menu bar, menu by menu in their order.
std::span<const MenuCommand> MenuCommands();

// Builds the menu bar from the table. Actions of drawn controls click them; the
// others are left to the caller to connect (find them by name). A drawn control's
// tooltip gets the shortcut appended: "Open RAM (Ctrl+O)". View ends with the
// Language menu, one checkable entry "act_language_<code>" per language.
QMenuBar* BuildMenuBar(QWidget* parent, QWidget* drawn_area);
// Gives the menus their texts in the language in use, and appends the shortcuts to the
// drawn controls' tooltips; the tooltips must have just been set from the layout.
void ApplyMenuTexts(QMenuBar* bar, QWidget* drawn_area);

// One menu's commands that have shortcuts, in the language in use: the menu's title
// and, per command, its keys ("Ctrl+O", "Ctrl++ (also Ctrl+=)") and what it does
// ("Open RAM…"), without accelerators.
struct KeyboardReferenceSection {
  QString menu;
  QList<QPair<QString, QString>> keys_and_commands;
};

// Every command with a shortcut, menu by menu in the menu bar's order.
QList<KeyboardReferenceSection> KeyboardReference();

// The text a tooltip or the keyboard reference shows for a shortcut, e.g. "Ctrl+O".
QString ShortcutText(std::string_view keys);

}  // namespace tobrin
