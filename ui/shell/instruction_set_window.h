#pragma once

#include <QCoreApplication>
#include <QWidget>

#include "machine/instruction_set.h"
#include "machine/machine_state.h"

class QTableWidget;

namespace tobrin {

// Help → Instruction Set: a window of its own beside the main window, listing the
// instruction set of the micro code the machine holds (machine/instruction_set.h): the
// fetch, then each named instruction with its code, name and count, and its
// micro-operations with their addresses and hints, one a row. It never changes the
// machine; its owner shows it the machine after every change, and it makes its rows
// anew only when the micro code or the names changed.
class InstructionSetWindow : public QWidget {
  Q_DECLARE_TR_FUNCTIONS(InstructionSetWindow)

 public:
  enum Column { kCodeColumn, kNameColumn, kAddressColumn, kMnemonicColumn, kHintColumn, kColumnCount };

  explicit InstructionSetWindow(QWidget* parent = nullptr);

  void ShowMachine(const MachineState& state);
  // Shows the window in front with the machine's set.
  void BringUp(const MachineState& state);
  const InstructionSet& Shown() const { return set_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void RetranslateUi();
  void MakeRows();
  void FitColumns();
  int NeededWidth() const;
  int ContentWidth(int column) const;
  void AddGroup(const QString& code, const QString& name, const QString& count,
                const std::vector<InstructionStep>& steps, const QString& summary);

  QTableWidget* tw_instructions_ = nullptr;
  InstructionSet set_;
  bool made_ = false;
  bool sized_ = false;
};

}  // namespace tobrin
