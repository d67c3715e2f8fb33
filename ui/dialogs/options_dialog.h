#pragma once

#include <QCoreApplication>
#include <QDialog>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QShowEvent;

namespace tobrin {

// The options dialog: the choice between Tobrin mode and Minzel mode. The caller sets
// the choice before each showing and reads it after OK; the dialog keeps nothing else.
class Tfrm_options : public QDialog {
  Q_DECLARE_TR_FUNCTIONS(Tfrm_options)

 public:
  explicit Tfrm_options(QWidget* parent);

  // The selected item of rg_inst_set: 0 Tobrin mode, 1 Minzel mode.
  int ItemIndex() const;
  void SetItemIndex(int index);

  QGroupBox* rg_inst_set = nullptr;
  QLabel* lb_attention1 = nullptr;
  QLabel* lb_attention2 = nullptr;
  QPushButton* BitBtn2 = nullptr;  // OK
  QPushButton* BitBtn1 = nullptr;  // Cancel

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // Every text in the language in use.
  void RetranslateUi();
  QButtonGroup* items_ = nullptr;
};

}  // namespace tobrin
