#pragma once

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <optional>
#include <string>

#include "machine/machine_state.h"

namespace tobrin {

// The dialog that edits one RAM cell: Ask shows a cell and returns what was typed.
// decision (1 write, 2 cancel) is how the last closing ended. The dialog itself neither
// reads nor writes RAM; it only lists the instruction names.
class Tfrm_ramline : public QDialog {
 public:
  Tfrm_ramline(const MachineState& state, QWidget* parent);

  // The two texts typed for a cell, as the machine's WriteRamCell takes them.
  struct CellTexts {
    std::string hi;
    std::string lo;
  };
  // Shows the cell at address modally; the texts when the user wrote, none when the
  // user cancelled.
  std::optional<CellTexts> Ask(int address, CellValue cell);

  int decision = 2;
  int cell_hi = 0;

  QLabel* lb_Address = nullptr;
  QLineEdit* ed_hi = nullptr;
  QLineEdit* ed_lo = nullptr;
  QComboBox* cb_makro = nullptr;
  QPushButton* bb_Delete = nullptr;
  QPushButton* bb_Write = nullptr;
  QPushButton* BitBtn1 = nullptr;

  // Handlers, named after their control and event.
  void FormCreate();
  void FormShow();
  // index is the entry the user chose, -1 when typing left no entry selected.
  void cb_makroChange(int index);
  // True when the key was Enter and acted as Write.
  bool ed_loKeyPress(int key);
  void ed_loDblClick();
  void pb_DeleteClick();
  void pb_writeClick();
  void BitBtn1Click();
  void sb_no_1Click(int digit);
  void sb_BackspClick();

  // Every closing that is not Write or "00 000" (Cancel, Escape, the window system)
  // counts as cancel.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void FillList();
  QLineEdit* FocusedEdit() const;

  const MachineState& state_;
};

}  // namespace tobrin
