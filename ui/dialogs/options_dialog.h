#pragma once

#include <QCoreApplication>
#include <QDialog>
#include <optional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;

namespace tobrin {

// The options dialog: the choice between Tobrin mode and Minzel mode. Ask shows it with
// the mode in use selected and returns what the user chose; the dialog keeps nothing
// between showings. Its controls are reached by their object names (rg_inst_set with
// rg_inst_set_0 and rg_inst_set_1, lb_attention1, lb_attention2, BitBtn2 for OK, BitBtn1
// for Cancel), as a user reaches them.
class Tfrm_options : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(Tfrm_options)

 public:
  explicit Tfrm_options(QWidget* parent);

  // Shows the dialog modally with the item of the mode in use selected; the mode chosen
  // with OK or Enter (true: Minzel mode), none when the user cancelled (Cancel, Escape).
  std::optional<bool> Ask(bool minzel_mode);

  // Ask in two halves, for a caller that does not wait: Open shows the dialog window-modal
  // and returns at once; Answer tells, once it has closed, what Ask would have returned.
  void Open(bool minzel_mode);
  std::optional<bool> Answer() const { return chosen_; }

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Every text in the language in use.
  void RetranslateUi();
  // Selects the item of the mode and forgets the last answer.
  void Prepare(bool minzel_mode);

  QButtonGroup* items_ = nullptr;
  std::optional<bool> chosen_;  // set by OK
  QGroupBox* rg_inst_set = nullptr;
  QLabel* lb_attention1 = nullptr;
  QLabel* lb_attention2 = nullptr;
  QPushButton* BitBtn2 = nullptr;  // OK
  QPushButton* BitBtn1 = nullptr;  // Cancel
};

}  // namespace tobrin
