// Languages: View -> Language puts every text of the window into another language at
// once, and back; the choice is remembered; every caption still fits its control.

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>

#include "translations/translator.h"
#include "ui/options_dialog.h"
#include "ui/ram_line_dialog.h"
#include "ui/value_label.h"
#include "ui/view_settings.h"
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

}  // namespace

class LanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    QStandardPaths::setTestModeEnabled(true);
    QFile::remove(ViewSettingsPath());
    UseLanguage("en");
  }
  void cleanup() { UseLanguage("en"); }
  void switchesAtOnceAndBack();
  void theToolkitsOwnTextsFollow();
  void isRememberedBetweenRuns();
  void everyCaptionFitsInEveryLanguage();
  void theDrawingsWordsFitTheirPlaces();
  void theCoversNameKeepsClearOfItsEdges();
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
  QCOMPARE(LoadViewSettings().language, std::string());
  {
    auto window = ReadyWindow();
    QVERIFY(window);
    Choose(*window, "es");
  }
  QCOMPARE(LoadViewSettings().language, std::string("es"));
  // The next start takes it (the program's main reads it before the window is made).
  UseLanguage("en");
  UseLanguage(LoadViewSettings().language);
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

QTEST_MAIN(LanguageTest)
#include "language_test.moc"
