#include "ui/dialogs/options_dialog.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>

#include "ui/drawing/caption_room.h"

namespace tobrin {
namespace {

constexpr int kButtonWidth = 75;

}  // namespace

Tfrm_options::Tfrm_options(QWidget* parent) : QDialog(parent) {
  setObjectName("frm_options");
  // A title without buttons: the dialog ends only through OK or Cancel.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(610, 237);
  move(333, 279);  // also keeps the dialog from being centred over the main window

  rg_inst_set = new QGroupBox(this);
  rg_inst_set->setObjectName("rg_inst_set");
  rg_inst_set->setGeometry(32, 24, 456, 81);
  auto* column = new QVBoxLayout(rg_inst_set);
  items_ = new QButtonGroup(this);
  for (int index = 0; index < 2; ++index) {
    auto* item = new QRadioButton(rg_inst_set);
    item->setObjectName(QString("rg_inst_set_%1").arg(index));
    items_->addButton(item, index);
    column->addWidget(item);
  }

  lb_attention1 = new QLabel(this);
  lb_attention1->setObjectName("lb_attention1");
  lb_attention1->move(48, 120);
  lb_attention2 = new QLabel(this);
  lb_attention2->setObjectName("lb_attention2");
  lb_attention2->move(48, 144);

  BitBtn2 = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setGeometry(48, 184, kButtonWidth, 30);
  BitBtn2->setDefault(true);
  connect(BitBtn2, &QPushButton::clicked, this, &QDialog::accept);

  // Escape reaches QDialog::reject on its own, as this button would.
  BitBtn1 = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setGeometry(189, 184, kButtonWidth, 30);
  connect(BitBtn1, &QPushButton::clicked, this, &QDialog::reject);
  RetranslateUi();
}

void Tfrm_options::RetranslateUi() {
  setWindowTitle(tr("Tobrin Options"));
  rg_inst_set->setTitle(tr("Instruction Sets Used"));
  items_->button(0)->setText(tr("Tobrin Mode"));
  items_->button(1)->setText(tr("Minzel Mode (Minimal Instruction Set + Other Restrictions)"));
  // The two lines are one sentence, broken where the dialog breaks it.
  lb_attention1->setText(tr("Attention: Changeing the option"));
  lb_attention1->adjustSize();
  lb_attention2->setText(tr("removes RAM content."));
  lb_attention2->adjustSize();
  BitBtn2->setText(tr("&Ok"));
  BitBtn1->setText(tr("Cancel"));
  for (QPushButton* button : {BitBtn2, BitBtn1})
    button->resize(ButtonWidthForCaption(*button, kButtonWidth), button->height());
}

void Tfrm_options::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void Tfrm_options::Prepare(bool minzel_mode) {
  items_->button(minzel_mode ? 1 : 0)->setChecked(true);
  chosen_.reset();
}

std::optional<bool> Tfrm_options::Ask(bool minzel_mode) {
  Prepare(minzel_mode);
  exec();
  return chosen_;
}

void Tfrm_options::Open(bool minzel_mode) {
  Prepare(minzel_mode);
  open();
}

void Tfrm_options::accept() {
  chosen_ = items_->checkedId() == 1;
  QDialog::accept();
}

void Tfrm_options::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The radio group has the focus through its selected item, so the arrow keys move
  // the selection at once.
  QAbstractButton* item = items_->checkedButton();
  (item ? item : items_->button(0))->setFocus();
  BitBtn2->setDefault(true);
}

}  // namespace tobrin
