// The main window as it opens: the layout table and the window built from it, a few
// controls checked against the design itself (the places of those the screenshot check
// does not show), the stacking of the controls, the state after start-up, the two modes'
// controls, and the start when a standard file is missing.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "files/standard_sets.h"
#include "machine/editing.h"
#include "machine/micro_ops.h"
#include "ui/drawing/layout_table.h"
#include "ui/commands/command_table.h"
#include "ui/dialogs/options_dialog.h"
#include "ui/dialogs/ram_line_dialog.h"
#include "ui/drawing/shape_widget.h"
#include "ui/drawing/svg_picture.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {

// Size -1 x -1: the control sizes itself to its text.
constexpr int kSelfSized = -1;

QString TextOf(QWidget* widget) {
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return group->title();
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(widget)) return edit->text();
  return {};
}

// Labels: the text colour; shapes: the fill.
QColor ColourOf(QWidget* widget) {
  if (auto* shape = dynamic_cast<ShapeWidget*>(widget)) return shape->brushColor();
  return widget->palette().color(QPalette::WindowText);
}

// Children of a group box are placed relative to its client area. Where that area
// begins is the toolkit's business, so it is taken from the group's first button; the
// others must then lie where the design puts them relative to it.
QPoint ClientOrigin(QWidget* group) {
  const char* first = group->objectName() == "gb_macrocode" ? "pb_New" : "bb_LOAD_MPM";
  const QPoint design = group->objectName() == "gb_macrocode" ? QPoint(5, 0) : QPoint(6, 0);
  return group->findChild<QWidget*>(first)->pos() - design;
}

using Kind = LayoutRow::Kind;

const LayoutRow* DesignOf(const QString& name) {
  for (const LayoutRow& row : MainWindowDesign())
    if (ToQString(row.name) == name) return &row;
  return nullptr;
}

// Controls without a parent in the table lie in the window's drawn area.
QString ParentName(const LayoutRow& row) {
  return row.parent.empty() ? QString("drawn_area") : ToQString(row.parent);
}

// Whether a widget is of the kind its row names, in the ways that kind shows.
bool IsOfKind(QWidget* widget, Kind kind) {
  auto* frame = qobject_cast<QFrame*>(widget);
  auto* label = qobject_cast<QLabel*>(widget);
  auto* shape = dynamic_cast<ShapeWidget*>(widget);
  const bool raised = frame && frame->frameShape() == QFrame::Panel &&
                      frame->frameShadow() == QFrame::Raised;
  switch (kind) {
    case Kind::kPicture: return dynamic_cast<SvgPicture*>(widget) != nullptr;
    case Kind::kLabel: return label && !raised;
    case Kind::kShape: return shape && shape->form() == ShapeWidget::Form::kRectangle;
    case Kind::kRoundShape: return shape && shape->form() == ShapeWidget::Form::kRoundRect;
    case Kind::kPushButton: return qobject_cast<QPushButton*>(widget) != nullptr;
    case Kind::kOpButton:  // a click never takes the focus (Tab does, unless it lies covered)
      return qobject_cast<QPushButton*>(widget) && !(widget->focusPolicy() & Qt::ClickFocus);
    case Kind::kBitButton: return qobject_cast<QToolButton*>(widget) != nullptr;
    case Kind::kCheckBox: return qobject_cast<QCheckBox*>(widget) != nullptr;
    case Kind::kEdit: return qobject_cast<QLineEdit*>(widget) != nullptr;
    case Kind::kSpinEdit: return qobject_cast<QSpinBox*>(widget) != nullptr;
    case Kind::kScrollBar: {
      auto* bar = qobject_cast<QScrollBar*>(widget);
      return bar && bar->orientation() == Qt::Horizontal;
    }
    case Kind::kGrid: return dynamic_cast<StringGrid*>(widget) != nullptr;
    case Kind::kGroupBox: return qobject_cast<QGroupBox*>(widget) != nullptr;
    case Kind::kTopPanel:
      return frame && !label && widget->focusPolicy() == Qt::ClickFocus;
    case Kind::kPanel: return raised && !label;
    case Kind::kCaptionPanel: return raised && label && label->alignment() == Qt::AlignCenter;
  }
  return false;
}

// The kinds that a name's prefix allows; names without one are the design's own
// default names ("Panel1", "BitBtn2"), whose stem says the kind.
struct NamePrefix {
  const char* prefix;
  QList<Kind> kinds;
};
const NamePrefix kNamePrefixes[] = {
    {"lb_", {Kind::kLabel}},
    {"sh_", {Kind::kShape, Kind::kRoundShape}},
    {"pb_", {Kind::kPushButton, Kind::kOpButton, Kind::kBitButton}},
    {"bb_", {Kind::kBitButton}},
    {"ed_", {Kind::kEdit}},
    {"se_", {Kind::kSpinEdit}},
    {"sb_", {Kind::kScrollBar}},
    {"sg_", {Kind::kGrid}},
    {"gb_", {Kind::kGroupBox}},
    {"pn_", {Kind::kPanel, Kind::kCaptionPanel}},
    {"im_", {Kind::kPicture}},
    {"Panel", {Kind::kTopPanel, Kind::kPanel}},
    {"BitBtn", {Kind::kBitButton}},
    {"CheckBox", {Kind::kCheckBox}},
    {"Shape", {Kind::kShape}},
    {"Image", {Kind::kPicture}},
};

// A control's tooltip: its hint, and the shortcut of the menu command that does the same.
QString ToolTipOf(const QString& name, const QString& hint) {
  QString tip = hint;
  for (const CommandRow& command : CommandRows()) {
    if (ToQString(command.button) == name && !command.keys.empty())
      tip += " (" + ShortcutText(command.keys) + ")";
  }
  return tip;
}
QString ToolTipOf(const LayoutRow& row) {
  return ToolTipOf(ToQString(row.name), ToQString(row.hint));
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanupTestCase();

  void layoutTableIsConsistent();
  void builtControlFollowsItsRow_data();
  void builtControlFollowsItsRow();
  void zoomScalesEveryPlace();
  void designedControls_data();
  void designedControls();
  void controlsOutOfThePicture_data();
  void controlsOutOfThePicture();
  void groupClientAreaLiesBelowTheCaption_data();
  void groupClientAreaLiesBelowTheCaption();
  void inputControlSettings();
  void childrenStackInTableOrder();
  void stackingOrderFollowsTheDesignList();
  void stackingAtPoints();

  void windowAfterStart();
  void registerLabelsAfterStart_data();
  void registerLabelsAfterStart();
  void gridsAfterStart();
  void timersAfterStart();
  void modeControls();
  void missingStandardFileIsReportedAndTheWindowStillOpens();

 private:
  // One window as designed, without FormCreate: the design captions are still there.
  std::unique_ptr<Tfrm_gmain> designed_;
};

void MainWindowTest::initTestCase() { designed_ = MakeWindow(false); }
void MainWindowTest::cleanupTestCase() { designed_.reset(); }

// What the builder relies on and what the design's naming promises.
void MainWindowTest::layoutTableIsConsistent() {
  QSet<QString> earlier;
  QList<int> op_buttons(kMicroOpCount, 0);
  for (const LayoutRow& row : MainWindowDesign()) {
    const QString name = ToQString(row.name);
    QVERIFY2(!name.isEmpty(), "a row without a name");
    QVERIFY2(!earlier.contains(name), qPrintable(name + " is listed twice"));
    QVERIFY2(row.parent.empty() || earlier.contains(ToQString(row.parent)),
             qPrintable(name + ": its parent must come earlier"));
    earlier.insert(name);

    const NamePrefix* prefix = nullptr;
    for (const NamePrefix& candidate : kNamePrefixes)
      if (name.startsWith(candidate.prefix)) prefix = &candidate;
    QVERIFY2(prefix, qPrintable(name + ": no known prefix"));
    QVERIFY2(prefix->kinds.contains(row.kind),
             qPrintable(name + ": its kind does not fit its name"));

    QVERIFY2(row.w >= 0 && row.h >= 0, qPrintable(name));
    QVERIFY2(!row.SizedToText() || row.kind == Kind::kLabel,
             qPrintable(name + ": only labels size themselves"));
    const bool drawn = row.kind == Kind::kPicture || row.kind == Kind::kBitButton;
    QVERIFY2(drawn == !row.glyph.empty(), qPrintable(name + ": glyph"));
    if (drawn) {
      QVERIFY2(QFile::exists(ToQString(row.glyph)), qPrintable(name + ": no such drawing"));
    }
    if (row.kind == Kind::kBitButton) QVERIFY2(!row.icon.isEmpty(), qPrintable(name));
    if (row.kind == Kind::kSpinEdit || row.kind == Kind::kScrollBar) {
      QVERIFY2(row.range.min <= row.range.value && row.range.value <= row.range.max &&
                   row.range.step > 0,
               qPrintable(name + ": range"));
    }
    if (row.kind == Kind::kGrid) {
      QVERIFY2(row.grid.column_width > 0 && row.grid.row_height > 0, qPrintable(name));
    }

    QCOMPARE(row.tag >= 0, row.kind == Kind::kOpButton);
    if (row.kind == Kind::kOpButton) {
      QVERIFY2(IsMicroOp(row.tag), qPrintable(name));
      ++op_buttons[row.tag];
      QCOMPARE(row.name, kMicroOps[row.tag].button);
      QCOMPARE(row.caption, kMicroOps[row.tag].mnemonic);
      QCOMPARE(row.hint, kMicroOps[row.tag].hint);
    }
  }
  // Every operation that has a button has exactly one; the others have none.
  for (int code = 0; code < kMicroOpCount; ++code) {
    QVERIFY2(op_buttons[code] == (kMicroOps[code].button.empty() ? 0 : 1),
             qPrintable(QString("micro-operation %1").arg(code)));
  }
}

void MainWindowTest::builtControlFollowsItsRow_data() {
  QTest::addColumn<int>("unused");
  for (const LayoutRow& row : MainWindowDesign())
    QTest::newRow(ToQString(row.name).toLatin1().constData()) << 0;
}

// Each control of the window as its row in the layout table describes it.
void MainWindowTest::builtControlFollowsItsRow() {
  const QString name = QTest::currentDataTag();
  const LayoutRow& row = *DesignOf(name);
  auto* widget = designed_->findChild<QWidget*>(name);
  QVERIFY2(widget, qPrintable(name));
  QVERIFY(IsOfKind(widget, row.kind));
  QVERIFY(widget->parentWidget());
  QCOMPARE(widget->parentWidget()->objectName(), ParentName(row));

  QRect actual = widget->geometry();
  if (qobject_cast<QGroupBox*>(widget->parentWidget()))
    actual.translate(-ClientOrigin(widget->parentWidget()));
  const QRect designed = Scaled(row, 1.0);
  if (row.SizedToText()) {
    QCOMPARE(actual.topLeft(), designed.topLeft());
    QCOMPARE(widget->size(), widget->sizeHint());
  } else {
    QCOMPARE(actual, designed);
  }

  QCOMPARE(TextOf(widget), ToQString(row.caption));
  QCOMPARE(widget->toolTip(), ToolTipOf(row));
  if (row.tag >= 0) {
    QCOMPARE(widget->property("Tag").toInt(), row.tag);
  } else {
    QVERIFY(!widget->property("Tag").isValid());
  }
  if (!row.font.family.empty()) {
    QCOMPARE(widget->font().family(), ToQString(row.font.family));
    QCOMPARE(widget->font().pixelSize(), row.font.px);
    QCOMPARE(widget->font().bold(), row.font.bold);
  }
  if (row.colour.isValid()) QCOMPARE(ColourOf(widget), row.colour);
  if (row.background.isValid()) {
    QVERIFY(widget->autoFillBackground());
    QCOMPARE(widget->palette().color(QPalette::Window), row.background);
  }
  if (auto* shape = dynamic_cast<ShapeWidget*>(widget)) QCOMPARE(shape->outline(), row.outline);
  QCOMPARE(!widget->isHidden(), row.visible);
  QCOMPARE(widget->isEnabled(), row.input != LayoutRow::Input::kDisabled);
  const bool ignored = row.input == LayoutRow::Input::kIgnored;
  QCOMPARE(widget->testAttribute(Qt::WA_TransparentForMouseEvents),
           ignored || row.kind == Kind::kShape || row.kind == Kind::kRoundShape);
  if (ignored) QCOMPARE(widget->focusPolicy(), Qt::NoFocus);

  if (auto* button = qobject_cast<QToolButton*>(widget)) {
    QVERIFY(!button->icon().isNull());
    QCOMPARE(button->iconSize(), row.icon);
  }
  if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
    QCOMPARE(slider->minimum(), row.range.min);
    QCOMPARE(slider->maximum(), row.range.max);
    QCOMPARE(slider->singleStep(), row.range.step);
    QCOMPARE(slider->value(), row.range.value);
  }
  if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
    QCOMPARE(spin->minimum(), row.range.min);
    QCOMPARE(spin->maximum(), row.range.max);
    QCOMPARE(spin->singleStep(), row.range.step);
    QCOMPARE(spin->value(), row.range.value);
  }
  if (auto* grid = dynamic_cast<StringGrid*>(widget)) {
    for (int column = 0; column < grid->model()->columnCount(); ++column)
      QCOMPARE(grid->columnWidth(column), row.grid.column_width);
    QCOMPARE(grid->verticalHeader()->defaultSectionSize(), row.grid.row_height);
    QCOMPARE(grid->verticalScrollBarPolicy(),
             row.grid.scroll_bar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    if (row.grid.heading_px > 0)
      QCOMPARE(grid->horizontalHeader()->font().pixelSize(), row.grid.heading_px);
  }
}

// Every place of the design is the zoom factor times the design's pixels, the same for
// all four numbers, so that a later zoom changes one factor.
void MainWindowTest::zoomScalesEveryPlace() {
  for (const LayoutRow& row : MainWindowDesign()) {
    const QRect unzoomed = Scaled(row, 1.0);
    QCOMPARE(unzoomed, QRect(row.x, row.y, row.w, row.h));
    QCOMPARE(Scaled(row, 2.0), QRect(2 * row.x, 2 * row.y, 2 * row.w, 2 * row.h));
    const QRect half = Scaled(row, 1.5);
    QVERIFY2(qAbs(half.x() - 1.5 * row.x) <= 0.5 && qAbs(half.width() - 1.5 * row.w) <= 0.5,
             qPrintable(ToQString(row.name)));
  }
}

// A few controls typed from the design itself, so that a wrong row in the layout
// table is caught here and not only copied into the window. Where the controls lie, how
// they are written and coloured is the screenshot check's (docs/main_window.png, ctest
// ui.screenshot); this is what the picture cannot show: names, parents, hints, tags and
// whether a control shows at start.
void MainWindowTest::designedControls_data() {
  QTest::addColumn<QString>("parent");
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("hint");
  QTest::addColumn<int>("tag");  // -1: none
  QTest::addColumn<bool>("shown");

  auto row = [](const char* name, const char* parent, const QString& text, const QString& hint,
                int tag = -1, bool shown = true) {
    QTest::newRow(name) << QString(parent) << text << hint << tag << shown;
  };

  // One or two of each kind, under each parent.
  row("gb_macrocode", "Panel1", "Macro Code", "");
  row("bb_Options", "Panel1", "", "Options (Tobrin/Minzel Mode)");
  row("pb_saveram_mzl", "gb_macrocode", "", "Export RAM as Minzel File", -1, false);
  row("pb_macro_reset", "gb_macrocode", "", "Reset");
  row("sb_speed", "gb_macrocode", "", "");
  row("sh_makro", "gb_microcode", "", "", -1, false);
  row("lb_Address", "gb_microcode", "uAd/Op", "");
  row("se_address", "gb_microcode", "", "Address in Micro Program Memomry for the new Macro");
  row("im_stop", "drawn_area", "", "");
  row("lb_INS_AD", "drawn_area", "COM_AD", "");
  row("lb_Minzel_Mode", "drawn_area", "Minzel Mode", "", -1, false);
  row("pb_RAM_FDB", "drawn_area", "db->ram", "Data Bus -> RAM", 1);
  row("pb_PC_INC", "drawn_area", "pc++", "Increment Program Counter", 9);
  row("pb_stopp", "drawn_area", "stopp", "", 19);
  row("ed_DB", "drawn_area", "0", "");
  row("pb_US_TAB", "drawn_area", "", "Set Address Bus");
  row("sg_MPM", "drawn_area", "", "");
  row("sh_INS_FDB", "drawn_area", "", "", -1, false);
  row("sh_ACC_RST", "drawn_area", "", "", -1, false);
  row("pn_hide_ctrl", "drawn_area", "Control Unit", "");
  row("sh_stopp_panel", "pn_hide_ctrl", "", "", -1, false);
  row("Image2", "pn_splash", "", "");
}

void MainWindowTest::designedControls() {
  QFETCH(QString, parent);
  QFETCH(QString, text);
  QFETCH(QString, hint);
  QFETCH(int, tag);
  QFETCH(bool, shown);

  auto* widget = designed_->findChild<QWidget*>(QTest::currentDataTag());
  QVERIFY2(widget, QTest::currentDataTag());
  QVERIFY(widget->parentWidget());
  QCOMPARE(widget->parentWidget()->objectName(), parent);
  QCOMPARE(TextOf(widget), text);
  QCOMPARE(widget->toolTip(), ToolTipOf(widget->objectName(), hint));
  if (tag >= 0) {
    QCOMPARE(widget->property("Tag").toInt(), tag);
  } else {
    QVERIFY(!widget->property("Tag").isValid());
  }
  QCOMPARE(!widget->isHidden(), shown);
}

// The controls the screenshot does not show — hidden in the Tobrin mode, shapes that
// show only while they blink, the control unit's cover and the splash, which the picture
// has put away — in their places, fonts and colours typed from the design.
void MainWindowTest::controlsOutOfThePicture_data() {
  QTest::addColumn<QRect>("geometry");
  QTest::addColumn<QString>("font");   // "family px", or empty: not part of the design
  QTest::addColumn<QColor>("colour");  // invalid: not part of the design

  const QColor none;
  const QColor black(0, 0, 0), red(255, 0, 0), green(0, 153, 0), grey(128, 128, 128);
  QTest::newRow("pb_saveram_mzl") << QRect(126, 0, 40, 40) << QString() << none;
  QTest::newRow("sh_makro") << QRect(182, 2, 218, 35) << QString() << grey;
  QTest::newRow("lb_Minzel_Mode") << QRect(808, 112, kSelfSized, kSelfSized)
                                  << QString("Lucida Console 21") << black;
  QTest::newRow("sh_INS_FDB") << QRect(360, 288, 27, 359) << QString() << green;
  QTest::newRow("sh_ACC_RST") << QRect(832, 128, 104, 55) << QString() << red;
  QTest::newRow("pn_hide_ctrl") << QRect(341, 161, 373, 496) << QString("Arial 48") << grey;
  QTest::newRow("sh_stopp_panel") << QRect(278, 450, 88, 41) << QString() << red;
  QTest::newRow("Image2") << QRect(10, 10, 416, 512) << QString() << none;
}

void MainWindowTest::controlsOutOfThePicture() {
  QFETCH(QRect, geometry);
  QFETCH(QString, font);
  QFETCH(QColor, colour);

  auto* widget = designed_->findChild<QWidget*>(QTest::currentDataTag());
  QVERIFY2(widget, QTest::currentDataTag());
  QRect actual = widget->geometry();
  if (qobject_cast<QGroupBox*>(widget->parentWidget()))
    actual.translate(-ClientOrigin(widget->parentWidget()));
  if (geometry.width() == kSelfSized) {
    QCOMPARE(actual.topLeft(), geometry.topLeft());
    QCOMPARE(widget->size(), widget->sizeHint());
  } else {
    QCOMPARE(actual, geometry);
  }
  if (!font.isEmpty()) {
    const int split = font.lastIndexOf(' ');
    QCOMPARE(widget->font().family(), font.left(split));
    QCOMPARE(widget->font().pixelSize(), font.mid(split + 1).toInt());
  }
  if (colour.isValid()) QCOMPARE(ColourOf(widget), colour);
}

void MainWindowTest::groupClientAreaLiesBelowTheCaption_data() {
  QTest::addColumn<QString>("group");
  QTest::newRow("Macro Code") << "gb_macrocode";
  QTest::newRow("Micro Code") << "gb_microcode";
}

// The derived client origin must be a real client area: inside the frame, under the
// caption, the same for every child (the places of the group's children are checked
// against it).
void MainWindowTest::groupClientAreaLiesBelowTheCaption() {
  QFETCH(QString, group);
  auto* box = designed_->findChild<QGroupBox*>(group);
  const QPoint origin = ClientOrigin(box);
  QVERIFY2(origin.x() >= 0 && origin.x() <= 8, qPrintable(QString::number(origin.x())));
  QVERIFY2(origin.y() >= QFontMetrics(box->font()).height() - 2 && origin.y() <= 30,
           qPrintable(QString::number(origin.y())));
}

void MainWindowTest::inputControlSettings() {
  QCOMPARE(Child<QScrollBar>(*designed_, "sb_speed")->orientation(), Qt::Horizontal);
  QCOMPARE(Child<QScrollBar>(*designed_, "sb_speed")->minimum(), 1);
  QCOMPARE(Child<QScrollBar>(*designed_, "sb_speed")->maximum(), 5);
  QCOMPARE(Child<QScrollBar>(*designed_, "sb_speed")->value(), 1);
  QCOMPARE(Child<QSpinBox>(*designed_, "se_address")->minimum(), 10);
  QCOMPARE(Child<QSpinBox>(*designed_, "se_address")->maximum(), 190);
  QCOMPARE(Child<QSpinBox>(*designed_, "se_address")->singleStep(), 10);
  QCOMPARE(Child<QSpinBox>(*designed_, "se_address")->value(), 70);
  QVERIFY(!Child<QCheckBox>(*designed_, "CheckBox1")->isEnabled());
  QVERIFY(!Child<QCheckBox>(*designed_, "CheckBox1")->isChecked());
  QVERIFY(Child<QCheckBox>(*designed_, "CheckBox1")->text().isEmpty());
  QVERIFY(Child<StringGrid>(*designed_, "sg_RAM")->verticalScrollBar()->isVisible());
  QVERIFY(Child<StringGrid>(*designed_, "sg_MPM")->verticalScrollBar()->isVisible());
  QVERIFY(!Child<StringGrid>(*designed_, "sg_DRAM")->verticalScrollBar()->isVisible());
  QVERIFY(!Child<StringGrid>(*designed_, "sg_RAM")->horizontalScrollBar()->isVisible());
  QCOMPARE(Child<StringGrid>(*designed_, "sg_DRAM")->focusPolicy(), Qt::NoFocus);

  // The two items as designed, then, apart, the breakpoint of the row.
  const QStringList items = {"mi_insert", "mi_delete", "", "mi_breakpoint"};
  const QStringList captions = {"Insert Cell before", "Delete Current Cell", "",
                                "Toggle Breakpoint (F9)"};
  const QList<QAction*> actions = Child<QMenu>(*designed_, "pmInsertDelete")->actions();
  QCOMPARE(actions.size(), items.size());
  for (int i = 0; i < items.size(); ++i) {
    QCOMPARE(actions[i]->isSeparator(), items[i].isEmpty());
    QCOMPARE(actions[i]->objectName(), items[i]);
    QCOMPARE(actions[i]->text(), captions[i]);
  }
}

// The builder keeps the table's order: among the children of one parent, a later row
// lies above an earlier one.
void MainWindowTest::childrenStackInTableOrder() {
  QHash<QString, QStringList> by_parent;
  for (const LayoutRow& row : MainWindowDesign())
    by_parent[ParentName(row)].append(ToQString(row.name));
  QVERIFY(by_parent.size() > 1);
  for (auto it = by_parent.cbegin(); it != by_parent.cend(); ++it) {
    QWidget* parent = designed_->findChild<QWidget*>(it.key());
    QVERIFY2(parent, qPrintable(it.key()));
    QStringList stacked;
    for (QObject* child : parent->children())
      if (it.value().contains(child->objectName())) stacked.append(child->objectName());
    QCOMPARE(stacked, it.value());
  }
}

// A later control in the design list lies above an earlier one; the picture, the
// labels and the shapes lie beneath all of them, the picture lowest.
void MainWindowTest::stackingOrderFollowsTheDesignList() {
  const QStringList order = {
      "pb_US_TAB",  "pb_US_TDB",  "pb_RAM_FDB", "pb_RAM_TDB", "pb_INS_FDB",   "pb_PC_TAB",
      "pb_INS_TAB", "pb_MPC_FIN", "pb_MPC_RST", "pb_PC_INC",  "pb_PC_INZ",    "pb_ACC_RST",
      "pb_ACC_PLS", "pb_ACC_MIN", "pb_ACC_TDB", "ed_AB",      "ed_DB",        "pb_PC_FIN",
      "sg_RAM",     "sg_MPM",     "Panel1",     "pb_ACC_INC", "pb_ACC_DEC",   "sg_DRAM",
      "pb_ACC_FDB", "pn_hide_ctrl", "pb_stopp", "pn_splash"};
  const QObjectList& children = Child<QWidget>(*designed_, "drawn_area")->children();
  auto level = [&](const QString& name) {
    for (int i = 0; i < children.size(); ++i)
      if (children[i]->objectName() == name) return i;
    return -1;
  };
  for (int i = 1; i < order.size(); ++i) {
    QVERIFY2(level(order[i - 1]) >= 0 && level(order[i - 1]) < level(order[i]),
             qPrintable(order[i - 1] + " should lie beneath " + order[i]));
  }

  const int lowest_control = level(order.first());
  QCOMPARE(level("im_stop"), 0);
  for (QObject* child : children) {
    const QString name = child->objectName();
    if (name.startsWith("lb_") || name.startsWith("sh_")) {
      QVERIFY2(level(name) > 0 && level(name) < lowest_control,
               qPrintable(name + " should lie between the picture and the controls"));
    }
  }
  // The check box over the button that it marks.
  const QObjectList& top = Child<QWidget>(*designed_, "Panel1")->children();
  QVERIFY(top.indexOf(Child<QToolButton>(*designed_, "BitBtn2")) < top.indexOf(Child<QCheckBox>(*designed_, "CheckBox1")));
}

// What a click at a point reaches, as the user would meet it.
void MainWindowTest::stackingAtPoints() {
  auto window = MakeWindow();
  auto centre = [&](const char* name) {
    QWidget* widget = window->findChild<QWidget*>(name);
    return widget->mapTo(window.get(), widget->rect().center());
  };
  auto hit = [&](const char* name) -> QWidget* { return window->childAt(centre(name)); };
  auto within = [](QWidget* widget, QWidget* ancestor) {
    return widget && (widget == ancestor || ancestor->isAncestorOf(widget));
  };

  // The splash covers the middle of the window, the control unit and "stopp" included.
  for (const char* beneath : {"pb_PC_INC", "pb_stopp", "sg_MPM", "pb_INS_FDB"})
    QVERIFY2(within(hit(beneath), Child<QWidget>(*window, "pn_splash")), beneath);
  QVERIFY(within(hit("CheckBox1"), Child<QCheckBox>(*window, "CheckBox1")));

  Child<QWidget>(*window, "pn_splash")->hide();
  for (const char* covered : {"pb_PC_INC", "pb_PC_INZ", "pb_MPC_RST", "pb_INS_TAB", "sg_MPM"})
    QVERIFY2(within(hit(covered), Child<QLabel>(*window, "pn_hide_ctrl")), covered);
  QCOMPARE(hit("pb_stopp"), window->findChild<QWidget*>("pb_stopp"));
  QCOMPARE(hit("pb_ACC_PLS"), window->findChild<QWidget*>("pb_ACC_PLS"));
  // The data-access grid takes no mouse input: a click there reaches the diagram.
  QVERIFY(!within(hit("sg_DRAM"), Child<StringGrid>(*window, "sg_DRAM")));

  QTest::mouseClick(Child<QToolButton>(*window, "BitBtn2"), Qt::LeftButton);
  QCOMPARE(hit("pb_PC_INC"), window->findChild<QWidget*>("pb_PC_INC"));
  QVERIFY(within(hit("sg_MPM"), Child<StringGrid>(*window, "sg_MPM")));
}

void MainWindowTest::windowAfterStart() {
  auto window = MakeWindow();
  QCOMPARE(window->windowTitle(), QString("Tobrin 1.00"));
  // The drawn window keeps its size below the menu bar.
  QCOMPARE(Child<QWidget>(*window, "drawn_area")->size(), QSize(1010, 730));
  QCOMPARE(window->size(), QSize(1010, 730 + Child<QWidget>(*window, "menu_bar")->height()));
  QCOMPARE(Child<QWidget>(*window, "Panel1")->geometry(), QRect(0, 0, 1010, 80));
  QVERIFY(!window->Blinking());
  QVERIFY(!window->machine().recording);
  QVERIFY(!window->machine().minzel_mode);
  QVERIFY(window->ControlUnitHidden());
  QVERIFY(!Child<QLabel>(*window, "pn_hide_ctrl")->isHidden());
  QVERIFY(Child<QGroupBox>(*window, "gb_microcode")->isHidden());
  QVERIFY(!Child<QCheckBox>(*window, "CheckBox1")->isChecked());
  QVERIFY(!Child<QCheckBox>(*window, "CheckBox1")->isEnabled());
  QVERIFY(!Child<QWidget>(*window, "pn_splash")->isHidden());
  // The two dialogs are made when first used, hidden, as the window's own, and then
  // reused for every showing.
  QVERIFY(!window->frm_ramline.made());
  QVERIFY(!window->frm_options.made());
  Tfrm_ramline* ramline = window->frm_ramline;
  Tfrm_options* options = window->frm_options;
  QVERIFY(ramline && options);
  QVERIFY(window->frm_ramline.made() && window->frm_options.made());
  QCOMPARE(window->frm_ramline.get(), ramline);
  QCOMPARE(window->frm_options.get(), options);
  QCOMPARE(ramline->parentWidget(), window.get());
  QCOMPARE(options->parentWidget(), window.get());
  QVERIFY(ramline->isHidden());
  QVERIFY(options->isHidden());
  // The standard set proposes the slot after its last instruction for recording.
  QCOMPARE(Child<QSpinBox>(*window, "se_address")->value(), ProposedRecordAddress(window->machine()));
}

void MainWindowTest::registerLabelsAfterStart_data() {
  QTest::addColumn<QString>("text");
  QTest::newRow("lb_AB") << "000";
  QTest::newRow("lb_RAM_AD") << "000";
  QTest::newRow("lb_DB") << "00 000";
  QTest::newRow("lb_ACC_AC") << "00 000";
  QTest::newRow("lb_RAM_D") << "00 000";
  QTest::newRow("lb_INS_OP") << "00";
  QTest::newRow("lb_INS_AD") << "000";
  QTest::newRow("lb_PC_CT") << "000";
  QTest::newRow("lb_MPC_OP") << "00";
  QTest::newRow("lb_MPC_MC") << "0";
  QTest::newRow("lb_MPC_Name") << "pc->ab";  // the first cell of the standard fetch routine
}

void MainWindowTest::registerLabelsAfterStart() {
  QFETCH(QString, text);
  auto window = MakeWindow();
  QLabel* label = Label(*window, QTest::currentDataTag());
  QCOMPARE(label->text(), text);
  QCOMPARE(label->size(), label->sizeHint());  // sized to the new text
}

void MainWindowTest::gridsAfterStart() {
  auto window = MakeWindow();
  StringGrid* ram = Child<StringGrid>(*window, "sg_RAM");
  QCOMPARE(ram->rowCount(), 1001);
  const QStringList heading = {"Adr", "Hi", "Lo", "Asm", "Op"};
  for (int column = 0; column < 5; ++column) QCOMPARE(ram->CellText(0, column), heading[column]);
  QCOMPARE(ram->CellText(1, 0), QString("000:"));
  QCOMPARE(ram->CellText(1, 1), QString("00"));
  QCOMPARE(ram->CellText(1, 2), QString("000"));
  QCOMPARE(ram->CellText(1, 3), QString());  // operation 00 has no name in the standard set
  QCOMPARE(ram->CellText(1000, 0), QString("999:"));
  QCOMPARE(ram->currentRow(), 1);
  QCOMPARE(ram->horizontalHeader()->isHidden(), false);

  StringGrid* data = Child<StringGrid>(*window, "sg_DRAM");
  QCOMPARE(data->rowCount(), 1001);
  QCOMPARE(data->CellText(0, 0), QString("000:"));
  QCOMPARE(data->CellText(999, 0), QString("999:"));
  QCOMPARE(data->CellText(1000, 0), QString());  // the spare row stays empty
  QCOMPARE(data->currentRow(), 0);
  QVERIFY(data->horizontalHeader()->isHidden());

  StringGrid* mpm = Child<StringGrid>(*window, "sg_MPM");
  QCOMPARE(mpm->rowCount(), 201);
  QCOMPARE(mpm->CellText(0, 0), QString());
  QCOMPARE(mpm->CellText(0, 1), QString());
  QCOMPARE(mpm->CellText(1, 0), QString("000:fetch"));
  QCOMPARE(mpm->CellText(1, 1), QString("pc->ab"));
  QCOMPARE(mpm->CellText(2, 0), QString("001"));
  QCOMPARE(mpm->CellText(11, 0), QString("010:LOAD"));
  QCOMPARE(mpm->CellText(191, 0), QString("190:"));  // operation 19 has no name
  QCOMPARE(mpm->CellText(200, 0), QString("199"));
  QCOMPARE(mpm->currentRow(), 1);

  for (StringGrid* grid : {ram, data}) {
    for (int column = 0; column < 5; ++column) QCOMPARE(grid->columnWidth(column), 42);
  }
  for (int column = 0; column < 2; ++column) QCOMPARE(mpm->columnWidth(column), 70);
}

// The program's own intervals; the tests that wait for a timer shorten it on their own
// window only.
void MainWindowTest::timersAfterStart() {
  auto window = MakeWindow();
  QCOMPARE(Child<QTimer>(*window, "tm_blink")->interval(), 1000);
  QVERIFY(!Child<QTimer>(*window, "tm_blink")->isActive());
  QCOMPARE(Child<QTimer>(*window, "tm_run")->interval(), 1000);
  QVERIFY(!Child<QTimer>(*window, "tm_run")->isActive());
  QCOMPARE(Child<QTimer>(*window, "tm_makro")->interval(), 500);
  QVERIFY(Child<QTimer>(*window, "tm_makro")->isActive());
  QCOMPARE(Child<QTimer>(*window, "tm_splash")->interval(), 7000);
  QVERIFY(Child<QTimer>(*window, "tm_splash")->isActive());
}

void MainWindowTest::modeControls() {
  auto window = MakeWindow();
  auto shown = [&](const char* name) { return !window->findChild<QWidget*>(name)->isHidden(); };
  const char* minzel_only[] = {"lb_Minzel_Mode", "pb_saveram_mzl"};
  const char* tobrin_only[] = {"pb_ACC_RST", "pb_ACC_PLS", "pb_ACC_MIN"};

  for (bool minzel : {false, true, false}) {
    window->Change([minzel](MachineState& s) { SetMinzelMode(s, minzel); });
    for (const char* name : minzel_only) QVERIFY2(shown(name) == minzel, name);
    for (const char* name : tobrin_only) QVERIFY2(shown(name) == !minzel, name);
  }
}

// FormCreate stops at the missing file: the window shows what its first refresh wrote,
// and the splash stays, as its timer was never started.
void MainWindowTest::missingStandardFileIsReportedAndTheWindowStillOpens() {
  QTemporaryDir nowhere_dir;   // stands for the executable's directory
  QTemporaryDir working_dir;   // the current directory
  QVERIFY(nowhere_dir.isValid() && working_dir.isValid());
  const std::string nowhere = nowhere_dir.path().toStdString();
  const QString previous = QDir::currentPath();
  QVERIFY(QDir::setCurrent(working_dir.path()));
  if (FindDataFile("standard.mpc", nowhere) != "standard.mpc") {
    QDir::setCurrent(previous);
    QSKIP("an installed standard set is found; the missing-file start cannot be shown here");
  }

  InstallFontSubstitutes();
  auto report = std::make_shared<QString>();
  auto seen = AnswerNextModal([report](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    if (box) *report = box->text();
    modal->close();
  });
  Settings settings;
  auto window = std::make_unique<Tfrm_gmain>(nowhere, settings);
  QDir::setCurrent(previous);
  window->show();

  QVERIFY(*seen);
  QVERIFY2(report->contains("standard.mpc"), qPrintable(*report));
  QVERIFY(window->isVisible());
  QCOMPARE(window->windowTitle(), QString("Tobrin 1.00"));
  QVERIFY(!window->Blinking());
  QVERIFY(!window->machine().minzel_mode);
  QVERIFY(!Child<QWidget>(*window, "pn_splash")->isHidden());
  QVERIFY(!Child<QTimer>(*window, "tm_splash")->isActive());
  QCOMPARE(Label(*window, "lb_AB")->text(), QString("000"));
  QCOMPARE(Label(*window, "lb_MPC_Name")->text(), QString("  ---  "));
  QCOMPARE(Child<StringGrid>(*window, "sg_MPM")->CellText(1, 0), QString("000:fetch"));
  QVERIFY(window->frm_ramline);
  QVERIFY(window->frm_options);

  // Without its timer the splash stays until it is clicked.
  QTest::qWait(50);
  QVERIFY(!Child<QWidget>(*window, "pn_splash")->isHidden());
  QTest::mouseClick(Child<QWidget>(*window, "Image2"), Qt::LeftButton);
  QVERIFY(Child<QWidget>(*window, "pn_splash")->isHidden());
}

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
