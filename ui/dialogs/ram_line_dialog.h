#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <optional>
#include <string>

#include "machine/machine_state.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace tobrin {

// The dialog that edits one RAM cell: Ask shows a cell and returns what was typed. The
// dialog itself neither reads nor writes RAM; it only lists the instruction names.
// Its controls are reached by their object names (lb_Address, ed_hi, ed_lo, cb_makro,
// bb_Delete, bb_Write, BitBtn1, sb_no_0..sb_no_9, sb_Backsp), as a user reaches them.
class Tfrm_ramline : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(Tfrm_ramline)

 public:
  Tfrm_ramline(const MachineState& state, QWidget* parent);

  // The two texts typed for a cell, as the machine's WriteRamCell takes them.
  struct CellTexts {
    std::string hi;
    std::string lo;
    friend bool operator==(const CellTexts&, const CellTexts&) = default;
  };
  // Shows the cell at address modally; the texts when the user wrote (Write, Enter in an
  // edit, or "00 000"), none when the user cancelled (Cancel, Escape, the window system).
  std::optional<CellTexts> Ask(int address, CellValue cell);

  // Ask in two halves, for a caller that does not wait: Open shows the cell window-modal
  // and returns at once; Answer tells, once the dialog has closed, what Ask would have
  // returned.
  void Open(int address, CellValue cell);
  std::optional<CellTexts> Answer() const;

 protected:
  void showEvent(QShowEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  enum class Decision { kWrite, kCancel };

  // Handlers, named after their control and event.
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

  void FillList();
  // Puts the cell into the fields and forgets how the last showing ended.
  void Prepare(int address, CellValue cell);
  // Every text in the language in use.
  void RetranslateUi();
  QLineEdit* FocusedEdit() const;

  const MachineState& state_;
  // How the showing ends; set by the closing, read by Ask.
  Decision decision_ = Decision::kCancel;
  // The high part of the cell shown: the list shows its entry.
  int cell_hi_ = 0;

  QLabel* lb_Address = nullptr;
  QLineEdit* ed_hi = nullptr;
  QLineEdit* ed_lo = nullptr;
  QComboBox* cb_makro = nullptr;
  QPushButton* bb_Delete = nullptr;
  QPushButton* bb_Write = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
};

}  // namespace tobrin
