#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "machine/history.h"
#include "ui/commands/edit_commands.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/help_commands.h"
#include "ui/commands/time_commands.h"
#include "ui/commands/view_commands.h"

class QAction;
class QMenuBar;
class QWidget;

namespace tobrin {

class BlinkedSteps;
class Settings;
class MicroProgramPane;
class RamViewPane;
class Tfrm_gmain;
class ToolbarPane;

// The handlers the commands run on, one object per feature; the steps with their blink;
// the panes whose fields a command reads or whose marks it shows; and the window for
// what only it does (closing, its own windows).
struct CommandTargets {
  Tfrm_gmain& shell;
  FileCommands file;
  EditCommands edit;
  TimeCommands time;
  ViewCommands view;
  HelpCommands help;
  BlinkedSteps& steps;
  ToolbarPane& toolbar;
  RamViewPane& ram_view;
  MicroProgramPane& micro_program;
};

// Whether a load took its file. Other micro code gets the recording slot proposed anew.
bool Took(CommandTargets& on, const Loaded& loaded);

// What a command leaves in the session's history: nothing, the micro-operations its
// steps ran, a jump along the history, or one entry of a kind.
enum class Records : std::uint8_t { kNothing, kSteps, kJump, kEdit, kLoad, kReset, kMode, kRecording };
std::optional<EntryKind> EntryKindOf(Records records);

// One command of the program. A command that a drawn control also offers names that
// control: the control runs the command, the menu entry clicks the control (so both take
// the same path), and the control's tooltip shows the shortcut.
struct CommandRow {
  std::string_view menu;      // the menu it belongs to, as the menu bar shows it
  std::string_view name;      // object name of the action
  std::string_view text;      // the entry, with its accelerator
  std::string_view keys{};    // the shortcut, in QKeySequence's portable form; empty: none
  std::string_view button{};  // object name of the drawn control doing the same, if any
  bool separator_before = false;
  bool checkable = false;         // an option that is on or off; off at start
  std::string_view also_keys{};  // a second shortcut for keyboards that lack the first's key
  Records records = Records::kNothing;
  // Runs the command; true when the window is to show the session anew.
  bool (*run)(CommandTargets& on, bool checked) = nullptr;
};

// The words for what a command did, for the narration line; empty when it did nothing
// to tell.
QString WhatCommandDid(Records records, const History& history, std::int64_t position_before);

// Every command, menu by menu in their order.
std::span<const CommandRow> CommandRows();

// Builds the menu bar from the table: each entry runs its row through perform, or clicks
// its drawn control, which perform runs the row for; a control's tooltip gets the
// shortcut appended: "Open RAM (Ctrl+O)". View ends with the Language menu, one
// checkable entry "act_language_<code>" per language, which runs choose_language.
QMenuBar* BuildMenuBar(QWidget* parent, QWidget* drawn_area,
                       const std::function<void(const CommandRow&, bool checked)>& perform,
                       const std::function<void(const std::string&)>& choose_language);
// Gives the menus their texts in the language in use, and appends the shortcuts to the
// drawn controls' tooltips; the tooltips must have just been set from the layout.
void ApplyMenuTexts(QMenuBar* bar, QWidget* drawn_area);
// The menu's marks: the control unit while it is shown, the narration line, the look,
// and the language in use.
struct MenuMarks {
  bool control_unit = false;
  bool narration = false;
  bool counts = false;
  bool high_contrast = false;
};
void ShowMenuMarks(QMenuBar* bar, const MenuMarks& marks);

// File > Open Recent, below Open RAM: one entry per file of the settings' list ("&1
// add.ram", the whole path in its tooltip), then Clear Recent. The menu follows the list
// from then on, whoever changes it.
void FollowRecentFiles(QMenuBar* bar, const Settings& settings,
                       const std::function<void(const QString&)>& open,
                       const std::function<void()>& clear);

// The commands that reach the machine from the timeline as well: the Run menu's and the
// micro step.
QList<QAction*> CommandsSharedWithTimeline(QMenuBar* bar);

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
