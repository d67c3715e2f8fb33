// What a screen reader is told about the main window: every control a user works with
// and every value label has a name and a description in the layout table, no two alike
// unless they do the same; the window gives them to its controls; a value label reads
// out its current text and tells of a new one; the grids read out their cells under
// spoken column headings.

#include <QAccessible>
#include <QHash>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>

#include "machine/micro_ops.h"
#include "ui/drawing/layout_table.h"
#include "ui/drawing/string_grid.h"
#include "ui_test_support.h"

using namespace tobrin;
using namespace tobrin::testing;

namespace {

QString SpokenText(QWidget* widget) {
  QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
  if (iface == nullptr || iface->textInterface() == nullptr) return QStringLiteral("<no text>");
  return iface->textInterface()->text(0, iface->textInterface()->characterCount());
}

}  // namespace

class LayoutAccessibilityTest : public QObject {
  Q_OBJECT

 private slots:
  void EveryControlAndValueHasANameOfItsOwn() {
    QHash<QString, QString> owner_of_name;
    int named = 0;
    for (const LayoutRow& row : MainWindowDesign()) {
      const QString name = ToQString(row.name);
      if (!row.NeedsAccessibleName()) {
        QVERIFY2(row.accessible_name.empty(), qPrintable(name + " is named but never read"));
        continue;
      }
      ++named;
      const QString spoken = AccessibleName(row);
      QVERIFY2(!spoken.isEmpty(), qPrintable(name + " has no accessible name"));
      QVERIFY2(!AccessibleDescription(row).isEmpty(),
               qPrintable(name + " has no accessible description"));
      QVERIFY2(!spoken.contains(QLatin1String("->")), qPrintable(name + ": " + spoken));
      QVERIFY2(!owner_of_name.contains(spoken),
               qPrintable(name + " and " + owner_of_name.value(spoken) + " are both \"" +
                          spoken + "\""));
      owner_of_name.insert(spoken, name);
    }
    QVERIFY(named > 0);
  }

  void ValueLabelsAreTheRegistersAndBuses() {
    QStringList values;
    for (const LayoutRow& row : MainWindowDesign())
      if (row.shows_value) values << ToQString(row.name);
    values.sort();
    QCOMPARE(values, QStringList({"lb_AB", "lb_ACC_AC", "lb_DB", "lb_INS_AD", "lb_INS_OP",
                                  "lb_MPC_MC", "lb_MPC_Name", "lb_MPC_OP", "lb_PC_CT",
                                  "lb_RAM_AD", "lb_RAM_D"}));
  }

  // A micro-operation button says what the operation does, in the words of its hint.
  void OperationButtonsAreNamedByTheirHint() {
    for (const LayoutRow& row : MainWindowDesign()) {
      if (row.kind != LayoutRow::Kind::kOpButton || row.hint.empty()) continue;
      QCOMPARE(AccessibleName(row),
               ToQString(kMicroOps[row.tag].hint).replace("->", " to ").simplified());
    }
    const auto ram_to_bus = std::find_if(
        MainWindowDesign().begin(), MainWindowDesign().end(),
        [](const LayoutRow& row) { return row.name == "pb_RAM_TDB"; });
    QCOMPARE(AccessibleName(*ram_to_bus), QString("RAM to Data Bus"));
  }

  void TheWindowGivesEachControlItsName() {
    auto window = MakeWindow();
    for (const LayoutRow& row : MainWindowDesign()) {
      if (!row.NeedsAccessibleName()) continue;
      auto* widget = Child<QWidget>(*window, row.name.data());
      QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
      QVERIFY(iface != nullptr);
      QCOMPARE(iface->text(QAccessible::Name), AccessibleName(row));
      QCOMPARE(iface->text(QAccessible::Description), AccessibleDescription(row));
    }
  }

  // That it tells of a new value reaches assistive technology only through a real
  // accessibility bus; the test labelled "atspi" listens for it there.
  void AValueLabelReadsOutItsCurrentValueUnderItsName() {
    auto window = ReadyWindow();
    QVERIFY(window);
    auto* accumulator = Child<QLabel>(*window, "lb_ACC_AC");
    QVERIFY(!accumulator->text().isEmpty());
    QCOMPARE(SpokenText(accumulator), accumulator->text());
    const QString before = accumulator->text();
    Child<QPushButton>(*window, "pb_ACC_INC")->click();
    QTRY_VERIFY(accumulator->text() != before);
    QCOMPARE(SpokenText(accumulator), accumulator->text());
    QCOMPARE(QAccessible::queryAccessibleInterface(accumulator)->text(QAccessible::Name),
             QString("Accumulator"));
    // Every value label reads out its text, not only the accumulator.
    for (const LayoutRow& row : MainWindowDesign()) {
      if (!row.shows_value) continue;
      auto* label = Child<QLabel>(*window, row.name.data());
      QCOMPARE(SpokenText(label), label->text());
    }
  }

  // The cells read as drawn; the headings read as the spoken ones, also where the drawn
  // heading is empty or hidden.
  void GridsReadOutCellsUnderSpokenHeadings() {
    auto window = MakeWindow();
    struct Case {
      const char* grid;
      int column;
      QString heading;
    };
    for (const Case& c : {Case{"sg_RAM", 0, "Address"}, Case{"sg_RAM", 3, "Assembler"},
                          Case{"sg_DRAM", 4, "Operand"}, Case{"sg_MPM", 1, "Micro-Operation"}}) {
      auto* grid = Child<StringGrid>(*window, c.grid);
      QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
      QVERIFY(table && table->tableInterface());
      QAccessibleInterface* cell = table->tableInterface()->cellAt(0, c.column);
      QVERIFY(cell);
      QCOMPARE(cell->text(QAccessible::Name), grid->CellText(grid->firstDataRow(), c.column));
      const QList<QAccessibleInterface*> headers =
          cell->tableCellInterface()->columnHeaderCells();
      QCOMPARE(headers.size(), 1);
      const QString heading = headers.first()->text(QAccessible::Name);
      // The toolkit hands out header cells that it does not keep: the asker deletes them.
      for (QAccessibleInterface* header : headers) {
        if (QAccessible::uniqueId(header) == 0)
          QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(header));
      }
      QCOMPARE(heading, c.heading);
    }
  }

  // The names and descriptions are ours, spelled right: a misspelling of the design's
  // own texts (the spin box's hint, the options dialog's warning) is not carried into
  // what a screen reader says, except where it reads out such a text as it stands.
  void NamesAndDescriptionsCarryNoMisspelling() {
    auto window = MakeWindow();
    Child<QWidget>(*window, "pn_splash")->hide();
    QStringList heard;
    QStringList names;
    std::function<void(QAccessibleInterface*, int)> walk = [&](QAccessibleInterface* at, int depth) {
      if (at == nullptr || depth > 40) return;
      names << at->text(QAccessible::Name);
      for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
        const QString text = at->text(kind);
        for (const char* wrong : {"Memomry", "Programm ", "Changeing", " ist "})
          if (text.contains(QLatin1String(wrong))) heard << text;
      }
      for (int i = 0; i < at->childCount(); ++i) walk(at->child(i), depth + 1);
    };
    walk(QAccessible::queryAccessibleInterface(window.get()), 0);
    QVERIFY2(heard.isEmpty(), qPrintable(heard.join('\n')));
    // The walk reached the controls, the recording slot among them.
    QVERIFY(names.contains(QStringLiteral("Address of the new Macro")));
  }
};

QTEST_MAIN(LayoutAccessibilityTest)
#include "layout_accessibility_test.moc"
