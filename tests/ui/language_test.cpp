// Languages: View -> Language puts every text of the window into another language at
// once, and back; the choice is remembered; every caption still fits its control.

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QMap>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include "machine/micro_ops.h"
#include "translations/translator.h"
#include "ui/dialogs/error_report.h"
#include "ui/commands/command_table.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/dialogs/ram_line_dialog.h"
#include "ui/drawing/value_label.h"
#include "ui/settings/settings.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {

// The toolkit tells the windows of a new language through posted events.
void Choose(Tfrm_gmain& window, const char* code) {
  auto* action = Child<QMenuBar>(window, "menu_bar")
                     ->findChild<QAction*>(QStringLiteral("act_language_") + code);
  QVERIFY(action);
  action->trigger();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
  QCoreApplication::processEvents();
}

// The texts a person reads on a sample of the window's controls, menus and dialogs.
QStringList SampleTexts(Tfrm_gmain& window) {
  auto* bar = Child<QMenuBar>(window, "menu_bar");
  auto action = [bar](const char* name) { return bar->findChild<QAction*>(name); };
  return {
      Child<QGroupBox>(window, "gb_macrocode")->title(),
      Child<QWidget>(window, "pb_New")->toolTip(),
      Child<QWidget>(window, "pb_ACC_INC")->toolTip(),
      Child<QWidget>(window, "lb_ACC_AC")->accessibleName(),
      Child<QWidget>(window, "lb_narration")->accessibleDescription(),
      bar->findChild<QMenu*>("menu_file")->title(),
      action("act_open_ram")->text(),
      action("act_open_ram")->toolTip(),
      action("act_timeline")->text(),
      window.frm_options->windowTitle(),
      Child<QRadioButton>(*window.frm_options, "rg_inst_set_0")->text(),
      Child<QPushButton>(*window.frm_ramline, "BitBtn1")->text(),
      Child<QLabel>(*window.frm_ramline, "Label1")->text(),
  };
}

// How wide a control's text is against the room the control gives it; a caption that
// does not fit would be clipped.
struct Room {
  int needed = 0;
  int available = 0;
};

Room RoomFor(QWidget* widget) {
  const QFontMetrics metrics(widget->font());
  auto width_of = [&metrics](QString text) { return metrics.horizontalAdvance(text.remove('&')); };
  if (auto* group = qobject_cast<QGroupBox*>(widget)) {
    return {width_of(group->title()) + 8, group->width()};
  }
  if (qobject_cast<QCheckBox*>(widget) || qobject_cast<QRadioButton*>(widget)) {
    auto* button = static_cast<QAbstractButton*>(widget);
    return {width_of(button->text()) + 20, button->width()};
  }
  if (auto* button = qobject_cast<QPushButton*>(widget)) {
    const int icon = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    // The button's frame takes two pixels on each side.
    return {width_of(button->text()) + icon + 4, button->width()};
  }
  if (auto* label = qobject_cast<QLabel*>(widget); label && !label->wordWrap()) {
    int widest = 0;
    for (const QString& line : label->text().split('\n')) widest = std::max(widest, width_of(line));
    return {widest, label->contentsRect().width()};
  }
  return {};
}


// ---- every text a person reads, for comparing the languages --------------------------

// Texts that are the same in every language: the machine's notation, names and keys.
bool IsNotation(QString text) {
  text = text.remove('&').remove(QChar(0x2026)).trimmed();
  static const QStringList kWords = {
      // The buses and the registers as the drawing names them, the RAM grid's columns.
      "RAM", "AB", "DB", "Hi", "Lo", "Adr", "Asm", "Op", "acc", "pc", "ins", "mpc",
      // Names of the program and its modes, and the toolkit's OK.
      "Tobrin", "Minzel", "OK", "Ok"};
  if (kWords.contains(text) || text == QLatin1String(kProgramTitle)) return true;
  // The micro-operations' mnemonics and the instructions' names (capitals).
  for (const MicroOpInfo& op : kMicroOps)
    if (QString::fromLatin1(op.mnemonic.data(), op.mnemonic.size()).trimmed() == text) return true;
  static const QRegularExpression kNames(QStringLiteral("^[A-Z]{2,5}$"));
  if (kNames.match(text).hasMatch()) return true;
  // A key: "F8", "Ctrl+Shift+O".
  static const QRegularExpression kKey(QStringLiteral("^((Ctrl|Shift|Alt)\\+)*(F\\d{1,2}|.)$"));
  if (kKey.match(text).hasMatch()) return true;
  // Numbers, addresses and signs only.
  static const QRegularExpression kLetter(QStringLiteral("\\p{L}"));
  return !kLetter.match(text).hasMatch();
}

// Words a language writes as English does, and means the same by.
bool SameInLanguage(const QString& code, const QString& text) {
  static const QMap<QString, QStringList> kSame = {{"fr", {"Instruction"}}};
  return kSame.value(code).contains(text);
}

using Texts = QMap<QString, QString>;

void AddText(Texts& texts, const QString& where, const QString& text) {
  if (!text.isEmpty()) texts.insert(where, text);
}

void CollectMenu(QMenu* menu, const QString& where, Texts& texts) {
  AddText(texts, where + " title", menu->title());
  const QList<QAction*> actions = menu->actions();
  for (qsizetype i = 0; i < actions.size(); ++i) {
    QAction* action = actions[i];
    // Languages are named in their own words, recent files by their names.
    if (action->isSeparator() || action->objectName().startsWith("act_language_") ||
        action->objectName().startsWith("act_recent_"))
      continue;
    const QString at = where + "/" + (action->objectName().isEmpty() ? QString::number(i) : action->objectName());
    AddText(texts, at + " text", action->text());
    if (action->toolTip() != QString(action->text()).remove('&')) AddText(texts, at + " tip", action->toolTip());
  }
}

// Each widget is named by its object name, or its kind and place among its siblings.
QString PathOf(QWidget* widget, QWidget* root) {
  QStringList parts;
  for (QWidget* w = widget; w && w != root; w = w->parentWidget()) {
    QString part = w->objectName();
    if (part.isEmpty() && w->parentWidget()) {
      part = QString::fromLatin1(w->metaObject()->className()) + "#" +
             QString::number(w->parentWidget()->children().indexOf(w));
    }
    parts.prepend(part);
  }
  return parts.join('/');
}

// The words of a window or dialog: its title, the captions of its buttons, labels and
// boxes, the headings of its tables, and the cells of tables that hold words. Widgets
// named in `data` show what a file or the machine holds and are passed over.
void CollectWindow(QWidget* root, const QString& where, Texts& texts, const QStringList& data = {}) {
  AddText(texts, where + " title", root->windowTitle());
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* widget : widgets) {
    if (data.contains(widget->objectName())) continue;
    const QString at = where + ":" + PathOf(widget, root);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) AddText(texts, at, button->text());
    if (auto* label = qobject_cast<QLabel*>(widget)) {
      // A text of several lines is compared line by line, so that each note is seen.
      const QStringList lines = label->text().split('\n');
      for (qsizetype i = 0; i < lines.size(); ++i) AddText(texts, at + "#" + QString::number(i), lines[i]);
    }
    if (auto* box = qobject_cast<QGroupBox*>(widget)) AddText(texts, at, box->title());
    if (auto* view = qobject_cast<QAbstractItemView*>(widget);
        view && view->model() && !qobject_cast<QHeaderView*>(view)) {
      const QAbstractItemModel* model = view->model();
      for (int c = 0; c < model->columnCount(); ++c)
        AddText(texts, at + " heading " + QString::number(c), model->headerData(c, Qt::Horizontal).toString());
    }
    if (auto* table = qobject_cast<QTableWidget*>(widget)) {
      for (int r = 0; r < table->rowCount(); ++r)
        for (int c = 0; c < table->columnCount(); ++c)
          if (QTableWidgetItem* item = table->item(r, c))
            AddText(texts, at + QString(" %1,%2").arg(r).arg(c), item->text());
    }
    if (auto* tree = qobject_cast<QTreeWidget*>(widget)) {
      // The first column of the top rows names the exercise's cases, as its file does.
      for (int r = 0; r < tree->topLevelItemCount(); ++r) {
        QTreeWidgetItem* item = tree->topLevelItem(r);
        for (int c = 1; c < tree->columnCount(); ++c)
          AddText(texts, at + QString(" %1,%2").arg(r).arg(c), item->text(c));
        for (int k = 0; k < item->childCount(); ++k)
          for (int c = 0; c < tree->columnCount(); ++c)
            AddText(texts, at + QString(" %1.%2,%3").arg(r).arg(k).arg(c), item->child(k)->text(c));
      }
    }
  }
}

// Everything the window offers in words but its drawing: the menus with the RAM's popup
// menu, the line editor, the options dialog, the keyboard reference, the About box, the
// timeline, and Check Program's file filter, result and refusal.
Texts EveryText(Tfrm_gmain& window, const QString& broken_exercise) {
  Texts texts;
  auto* bar = Child<QMenuBar>(window, "menu_bar");
  for (QMenu* menu : window.findChildren<QMenu*>()) CollectMenu(menu, menu->objectName(), texts);
  Q_UNUSED(bar);
  CollectWindow(window.frm_ramline, "line editor", texts);
  CollectWindow(window.frm_options, "options", texts);

  Child<QAction>(window, "act_keyboard_reference")->trigger();
  auto* reference = Child<QDialog>(window, "keyboard_reference");
  CollectWindow(reference, "keyboard reference", texts);
  reference->close();

  // The boxes are read as they are shown, buttons and caption included, since what is
  // compared is what a user of each language sees; a recording asker would give only the
  // text handed to them.
  auto about = AnswerNext<QMessageBox>([&texts](QMessageBox* box) {
    CollectWindow(box, "about", texts);
    box->accept();
  });
  Child<QAction>(window, "act_about")->trigger();
  if (!*about) texts.insert("missing about", "no About box came");

  Child<QAction>(window, "act_timeline")->trigger();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (top->objectName() != "timeline_window") continue;
    CollectWindow(top, "timeline", texts);
    top->close();
  }

  // Check Program with other micro code in the window than the exercise's, so that the
  // result says so.
  window.Change([](MachineState& s) { s.mpm[199] = s.mpm[199] == 16 ? 17 : 16; });
  auto filters = std::make_shared<QStringList>();
  auto chosen = AnswerNext<QFileDialog>([filters](QFileDialog* dialog) {
    *filters = dialog->nameFilters();
    const QString exercise = QStringLiteral(TOBRIN_SOURCE_DIR "/data/exercises/multiply.toml");
    dialog->selectFile(exercise);
    // The dialog takes the name typed last, whatever was selected.
    if (auto* name_field = dialog->findChild<QLineEdit*>("fileNameEdit")) name_field->setText(exercise);
    static_cast<QDialog*>(dialog)->accept();
    if (dialog->isVisible()) dialog->reject();
  });
  Child<QAction>(window, "act_check_program")->trigger();
  for (qsizetype i = 0; i < filters->size(); ++i) AddText(texts, "exercise filter " + QString::number(i), filters->at(i));
  // The check runs on a thread of its own; its result comes a little later.
  QElapsedTimer waited;
  waited.start();
  while (!window.findChild<QDialog*>("check_result") && waited.elapsed() < 20'000) QTest::qWait(10);
  if (auto* result = window.findChild<QDialog*>("check_result")) {
    CollectWindow(result, "check result", texts, {"check_title", "check_task"});
    result->close();
    delete result;
  } else {
    texts.insert("missing check result", "no result came");
  }
  // Read from the real box as the About box is, in the language shown.
  auto refusal = AnswerNext<QMessageBox>([&texts](QMessageBox* box) {
    // The reason names the file and its line; the sentence around it is ours.
    AddText(texts, "check refusal", box->text().section('\n', 0, 0));
    box->accept();
  });
  ChooseFile(broken_exercise, &window);
  Child<QAction>(window, "act_check_program")->trigger();
  if (!*refusal) texts.insert("missing check refusal", "no refusal came");
  return texts;
}

// The accelerator of an entry ("&Open" gives 'o'); none for a text without one.
QChar AccessKey(const QString& text) {
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != '&') continue;
    if (text[i + 1] == '&') {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    StartWithUsualSettings();
    UseLanguage("en");
  }
  void cleanup() { UseLanguage("en"); }
  void switchesAtOnceAndBack();
  void theToolkitsOwnTextsFollow();
  void isRememberedBetweenRuns();
  void everyCaptionFitsInEveryLanguage();
  void theDrawingsWordsFitTheirPlaces();
  void theCoversNameKeepsClearOfItsEdges();
  void noTextStaysEnglish();
  void noTwoEntriesOfAMenuShareAnAccessKey();
  void keyboardReferenceKeepsKeysApartAndShowsEverything();
};

void LanguageTest::switchesAtOnceAndBack() {
  auto window = ReadyWindow();
  QVERIFY(window);
  const QStringList english = SampleTexts(*window);
  QCOMPARE(english.at(0), QString("Macro Code"));
  QCOMPARE(english.at(1), QString("New RAM (Ctrl+N)"));

  for (const Language& language : kLanguages) {
    if (language.code == "en") continue;
    Choose(*window, std::string(language.code).c_str());
    QCOMPARE(CurrentLanguage(), std::string(language.code));
    const QStringList translated = SampleTexts(*window);
    for (qsizetype i = 0; i < english.size(); ++i) {
      QVERIFY2(translated.at(i) != english.at(i) && !translated.at(i).isEmpty(),
               qPrintable(QString("%1: \"%2\"").arg(QString::fromLatin1(language.code.data(), 2),
                                                   english.at(i))));
    }
    // Each tooltip keeps its shortcut once, however often the language changes.
    QVERIFY2(translated.at(1).count('(') == 1, qPrintable(translated.at(1)));
    // Only the chosen language is ticked.
    auto* bar = Child<QMenuBar>(*window, "menu_bar");
    for (const Language& other : kLanguages) {
      auto* entry = bar->findChild<QAction*>("act_language_" + QString::fromLatin1(other.code.data(), 2));
      QCOMPARE(entry->isChecked(), other.code == language.code);
    }
  }
  Choose(*window, "en");
  QCOMPARE(SampleTexts(*window), english);
}

void LanguageTest::theToolkitsOwnTextsFollow() {
  const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
  UseLanguage("de");
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Abbrechen"));
  UseLanguage("fr");
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Annuler"));
  UseLanguage("en");
  QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
}

void LanguageTest::isRememberedBetweenRuns() {
  QCOMPARE(Settings().Language(), std::string());
  {
    auto window = ReadyWindow();
    QVERIFY(window);
    Choose(*window, "es");
  }
  QCOMPARE(Settings().Language(), std::string("es"));
  // The next start takes it (the program's main reads it before the window is made).
  UseLanguage("en");
  UseLanguage(Settings().Language());
  auto window = ReadyWindow();
  QVERIFY(window);
  auto* spanish = Child<QMenuBar>(*window, "menu_bar")->findChild<QAction*>("act_language_es");
  QVERIFY(spanish->isChecked());
  QVERIFY(Child<QGroupBox>(*window, "gb_macrocode")->title() != QString("Macro Code"));
}

// A translation that is too long for its control is shortened by the translator, never
// clipped: every button, box and label of the window and its dialogs, in every language.
void LanguageTest::everyCaptionFitsInEveryLanguage() {
  for (const Language& language : kLanguages) {
    UseLanguage(language.code);
    auto window = ReadyWindow();
    QVERIFY(window);
    // Shown once, so that their layouts have placed every control.
    for (QDialog* dialog : {static_cast<QDialog*>(window->frm_options), static_cast<QDialog*>(window->frm_ramline)}) {
      dialog->show();
      QVERIFY(QTest::qWaitForWindowExposed(dialog));
      dialog->hide();
    }
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets += window->frm_options->findChildren<QWidget*>();
    widgets += window->frm_ramline->findChildren<QWidget*>();
    int checked = 0;
    for (QWidget* widget : widgets) {
      // The menu bar and the narration line take the room they need.
      if (widget->objectName() == "lb_narration" || qobject_cast<QMenuBar*>(widget->parentWidget()))
        continue;
      const Room room = RoomFor(widget);
      if (room.needed == 0) continue;
      ++checked;
      QVERIFY2(room.needed <= room.available,
               qPrintable(QString("%1: %2 needs %3 px, has %4")
                              .arg(QString::fromLatin1(language.code.data(), 2), widget->objectName())
                              .arg(room.needed)
                              .arg(room.available)));
    }
    QVERIFY(checked > 20);
  }
}

// The words drawn in the data path: each has the room the drawing leaves it, between
// the column lines, the boxes and the values the window puts on the picture. A word
// may take a second line where the drawing has the height for one; none is shortened
// to an abbreviation a pupil would have to guess.
void LanguageTest::theDrawingsWordsFitTheirPlaces() {
  struct Place {
    const char* word;
    int px;
    bool bold;
    int room;  // in the design's pixels
    int lines = 1;
  };
  const Place places[] = {
      {"MEMORY", 15, true, 300},
      {"CONTROL UNIT", 15, true, 360},
      {"ARITHMETIC LOGIC UNIT", 15, true, 260},  // between the column line and the edge
      // Up to the address bus's value; the bus arrow is high enough for two lines.
      {"Address Bus", 18, true, 165, 2},
      {"Data Bus", 18, true, 380},
      // The instruction register's caption; its first line ends clear of the program
      // counter's caption on the same line.
      {"Instruction", 13, false, 80},
      {"Register", 13, false, 130},
      // Under the program counter, from there to the edge of the control unit's cover
      // (a wider translation moves over within it, away from the box's middle).
      {"Prg. Counter", 13, false, 152},
      {"Micro", 15, true, 100},
      {"Code", 15, true, 100},
      {"Accumulator", 15, true, 240},
  };
  for (const Language& language : kLanguages) {
    UseLanguage(language.code);
    const QString code = QString::fromLatin1(language.code.data(), 2);
    for (const Place& place : places) {
      QFont font(QStringLiteral("DejaVu Sans"));
      font.setPixelSize(place.px);
      font.setBold(place.bold);
      const QString text = QCoreApplication::translate("Art", place.word);
      const QStringList lines = text.split('\n');
      QVERIFY2(lines.size() <= place.lines,
               qPrintable(QString("%1: \"%2\" takes %3 lines, has %4").arg(code, text).arg(lines.size()).arg(place.lines)));
      for (const QString& line : lines) {
        const int width = QFontMetrics(font).horizontalAdvance(line);
        QVERIFY2(width <= place.room, qPrintable(QString("%1: \"%2\" is %3 px wide, has %4")
                                                     .arg(code, line)
                                                     .arg(width)
                                                     .arg(place.room)));
      }
      // The English design writes "Prg. Counter"; the translations spell their words out.
      if (language.code != "en") {
        static const QRegularExpression abbreviation(QStringLiteral("\\w\\.(\\s|$)"));
        QVERIFY2(!abbreviation.match(text).hasMatch(), qPrintable(QString("%1: \"%2\"").arg(code, text)));
      }
    }
  }
}

// The control unit's cover names it in large letters; the name keeps clear of the
// cover's edges (half a letter's height at least), on a second line where it must, and
// is never abbreviated.
void LanguageTest::theCoversNameKeepsClearOfItsEdges() {
  for (const Language& language : kLanguages) {
    UseLanguage(language.code);
    auto window = ReadyWindow();
    QVERIFY(window);
    auto* cover = Child<QLabel>(*window, "pn_hide_ctrl");
    const QFontMetrics metrics(cover->font());
    const QString code = QString::fromLatin1(language.code.data(), 2);
    const QStringList lines = cover->text().split('\n');
    for (const QString& line : lines) {
      const int clear = (cover->contentsRect().width() - metrics.horizontalAdvance(line)) / 2;
      QVERIFY2(clear >= metrics.height() / 2,
               qPrintable(QString("%1: \"%2\" keeps %3 px from the edges").arg(code, line).arg(clear)));
      QVERIFY2(!line.contains('.'), qPrintable(QString("%1: \"%2\"").arg(code, line)));
    }
    QVERIFY(metrics.lineSpacing() * lines.size() < cover->contentsRect().height() / 2);
  }
}

// Every menu entry, popup, dialog and window of ours reads in the language chosen: a
// text still equal to its English source is a text that was never translated, unless
// it is notation that every language writes the same.
void LanguageTest::noTextStaysEnglish() {
  QTemporaryDir folder;
  QVERIFY(folder.isValid());
  const QString broken = folder.filePath("broken.toml");
  QFile file(broken);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("title = \"unfinished\"\n[[case]\n");
  file.close();

  auto window = ReadyWindow();
  QVERIFY(window);
  const Texts english = EveryText(*window, broken);
  // The walk reached what it should: menus, popup, dialogs, timeline and the note.
  for (const QString& text : {QString("Insert Cell before"), QString("Step &Back"), QString("Keys"),
                              QString("Micro-operation"), QString("removes RAM content."),
                              QString("Exercises (*.toml)")})
    QVERIFY2(english.values().contains(text), qPrintable(text));
  QVERIFY(std::any_of(english.begin(), english.end(),
                      [](const QString& t) { return t.startsWith("The program ran on the exercise's micro code"); }));
  for (const char* missing : {"missing check result", "missing about", "missing check refusal"})
    QVERIFY2(!english.contains(missing), qPrintable(english.value(missing)));

  for (const Language& language : kLanguages) {
    if (language.code == "en") continue;
    Choose(*window, std::string(language.code).c_str());
    const Texts translated = EveryText(*window, broken);
    QStringList untranslated;
    for (auto at = english.begin(); at != english.end(); ++at) {
      if (IsNotation(at.value()) || SameInLanguage(QString::fromLatin1(language.code.data(), 2), at.value()))
        continue;
      if (!translated.contains(at.key())) {
        untranslated << at.key() + " is missing";
      } else if (translated.value(at.key()) == at.value()) {
        untranslated << at.key() + ": \"" + at.value() + "\"";
      }
    }
    QVERIFY2(untranslated.isEmpty(), qPrintable(QString::fromLatin1(language.code.data(), 2) + ":\n" +
                                                untranslated.join('\n')));
  }
}

// Alt and a letter opens a menu and picks its entry: each letter may pick one entry of a
// menu only, in every language.
void LanguageTest::noTwoEntriesOfAMenuShareAnAccessKey() {
  auto window = ReadyWindow();
  QVERIFY(window);
  for (const Language& language : kLanguages) {
    Choose(*window, std::string(language.code).c_str());
    auto* bar = Child<QMenuBar>(*window, "menu_bar");
    QList<QPair<QString, QList<QAction*>>> menus = {{"menu bar", bar->actions()}};
    for (QMenu* menu : window->findChildren<QMenu*>()) menus.append({menu->objectName(), menu->actions()});
    QVERIFY(menus.size() >= 7);
    for (const auto& [menu, actions] : menus) {
      QMap<QChar, QString> taken;
      for (QAction* action : actions) {
        const QChar key = AccessKey(action->text());
        if (key.isNull()) continue;
        QVERIFY2(!taken.contains(key),
                 qPrintable(QString("%1, %2: \"%3\" and \"%4\" share %5")
                                .arg(QString::fromLatin1(language.code.data(), 2), menu, taken.value(key),
                                     action->text(), key)));
        taken.insert(key, action->text());
      }
    }
  }
}

// The keyboard reference is a table, keys in one column and their commands in the
// other, each fully shown, and the dialog holds it on the screen: all of it visible, or
// reachable by scrolling.
void LanguageTest::keyboardReferenceKeepsKeysApartAndShowsEverything() {
  for (const Language& language : kLanguages) {
    UseLanguage(language.code);
    const QString code = QString::fromLatin1(language.code.data(), 2);
    auto window = ReadyWindow();
    QVERIFY(window);
    Child<QAction>(*window, "act_keyboard_reference")->trigger();
    auto* dialog = Child<QDialog>(*window, "keyboard_reference");
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    auto* table = Child<QTableWidget>(*dialog, "keyboard_reference_table");

    // Row by row as KeyboardReference lists them: a menu's title over its keys.
    int row = 0;
    for (const KeyboardReferenceSection& section : KeyboardReference()) {
      QCOMPARE(table->item(row, 0)->text(), section.menu);
      QCOMPARE(table->columnSpan(row, 0), 2);
      ++row;
      for (const auto& [keys, command] : section.keys_and_commands) {
        QCOMPARE(table->item(row, 0)->text(), keys);
        QCOMPARE(table->item(row, 1)->text(), command);
        ++row;
      }
    }
    QCOMPARE(table->rowCount(), row);
    QVERIFY(row > 20);

    // Each column is as wide as its longest text, so no key runs into its command and
    // nothing is cut.
    const QFontMetrics metrics(table->font());
    // A cell keeps a margin on either side of its text.
    const int margins = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
    for (int r = 0; r < table->rowCount(); ++r) {
      if (table->columnSpan(r, 0) > 1) continue;
      for (int c = 0; c < 2; ++c) {
        const QString text = table->item(r, c)->text();
        QVERIFY2(metrics.horizontalAdvance(text) + margins <= table->columnWidth(c),
                 qPrintable(QString("%1: \"%2\" is wider than its column").arg(code, text)));
      }
    }
    // The dialog lies on the screen, the columns fit across, and every row can be
    // brought into view.
    const QRect screen = dialog->screen()->availableGeometry();
    QVERIFY2(screen.contains(dialog->frameGeometry()),
             qPrintable(QString("%1: %2,%3 %4x%5 on a screen of %6x%7")
                            .arg(code)
                            .arg(dialog->frameGeometry().x())
                            .arg(dialog->frameGeometry().y())
                            .arg(dialog->frameGeometry().width())
                            .arg(dialog->frameGeometry().height())
                            .arg(screen.width())
                            .arg(screen.height())));
    QVERIFY(table->columnWidth(0) + table->columnWidth(1) <= table->viewport()->width());
    for (int r = 0; r < table->rowCount(); ++r) {
      table->scrollToItem(table->item(r, 0));
      const QRect cell = table->visualRect(table->model()->index(r, 0));
      QVERIFY2(table->viewport()->rect().contains(cell),
               qPrintable(QString("%1: row %2 cannot be seen").arg(code).arg(r)));
    }
    // The whole table shows at once where the screen has the room (the small screen's
    // run scrolls).
    const int rows_height = table->verticalHeader()->length();
    if (table->verticalScrollBar()->maximum() > 0)
      QVERIFY2(dialog->frameGeometry().height() >= screen.height() - 60,
               qPrintable(QString("%1: scrolls though the screen has room").arg(code)));
    else
      QVERIFY(rows_height <= table->viewport()->height());
  }
}

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
