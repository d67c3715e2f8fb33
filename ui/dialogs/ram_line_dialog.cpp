#include "ui/dialogs/ram_line_dialog.h"

#include <QComboBox>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <utility>

#include "ui/drawing/caption_room.h"
#include "ui/drawing/colours.h"
#include "ui/drawing/fonts.h"
#include "ui/drawing/shape_widget.h"
#include "ui/drawing/svg_picture.h"
#include "ui/drawing/text_formats.h"

// The dialog may be built without the main window (tests), so it registers the
// artwork of the static library itself; registering twice is harmless.
static void InitArtResources() {
  Q_INIT_RESOURCE(art);
}

namespace tobrin {
namespace {

// The design's width of the buttons in the right-hand column.
constexpr int kButtonWidth = 75;

struct KeypadKey {
  int digit;
  int x, y;
};

// The calculator layout: 7 8 9 / 4 5 6 / 1 2 3 / 0, each key 40 x 40.
constexpr KeypadKey kKeypad[] = {
    {7, 136, 136}, {8, 176, 136}, {9, 216, 136}, {4, 136, 176}, {5, 176, 176},
    {6, 216, 176}, {1, 136, 216}, {2, 176, 216}, {3, 216, 216}, {0, 136, 256},
};

bool IsEnterKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The two large edits: entering one selects nothing, Enter and a double click go to
// the dialog's handlers.
class CellEdit : public QLineEdit {
 public:
  explicit CellEdit(QWidget* parent) : QLineEdit(parent) {}

  std::function<bool(int key)> on_key;
  std::function<void()> on_double_click;

 protected:
  void focusInEvent(QFocusEvent* event) override {
    QLineEdit::focusInEvent(event);
    end(false);
  }
  void keyPressEvent(QKeyEvent* event) override {
    if (on_key && on_key(event->key())) {
      event->accept();
      return;
    }
    QLineEdit::keyPressEvent(event);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    QLineEdit::mouseDoubleClickEvent(event);
    if (on_double_click) on_double_click();
  }
};

void Place(QWidget* widget, const char* name, int x, int y, int w, int h) {
  widget->setObjectName(QString::fromLatin1(name));
  widget->setGeometry(x, y, w, h);
}

QFrame* MakeBevel(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* bevel = new QFrame(parent);
  bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
  bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
  Place(bevel, name, x, y, w, h);
  return bevel;
}

// A caption gets its text, and its size, in the language in use (RetranslateUi).
QLabel* MakeCaption(QWidget* parent, const char* name, int x, int y) {
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setFont(DesignFont("Arial", 13));
  label->move(x, y);
  return label;
}

CellEdit* MakeCellEdit(QWidget* parent, const char* name, int x, int y, int w, int h) {
  auto* edit = new CellEdit(parent);
  Place(edit, name, x, y, w, h);
  edit->setFont(DesignFont("Arial", 27));
  QPalette palette = edit->palette();
  palette.setColor(QPalette::Base, kYellow);
  palette.setColor(QPalette::Text, Qt::black);
  edit->setPalette(palette);
  return edit;
}

QPushButton* MakeButton(QWidget* parent, const char* name, int x, int y) {
  auto* button = new QPushButton(parent);
  Place(button, name, x, y, kButtonWidth, 40);
  // No button is the dialog's default; keyPressEvent gives Enter to a focused button only.
  button->setAutoDefault(false);
  return button;
}

QToolButton* MakeKey(QWidget* parent, const QString& name, const QString& caption, int x, int y,
                     int w) {
  auto* key = new QToolButton(parent);
  key->setObjectName(name);
  key->setGeometry(x, y, w, 40);
  key->setText(caption);
  // The keypad types into the focused edit, so it must never take the focus itself.
  key->setFocusPolicy(Qt::NoFocus);
  return key;
}

}  // namespace

Tfrm_ramline::Tfrm_ramline(const MachineState& state, QWidget* parent)
    : QDialog(parent), state_(state) {
  InitArtResources();
  setObjectName("frm_ramline");
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFixedSize(412, 319);
  move(369, 319);

  QFrame* Bevel3 = MakeBevel(this, "Bevel3", 121, 128, 263, 176);
  auto* Shape1 = new ShapeWidget(this, kYellow, false);
  Place(Shape1, "Shape1", 17, 48, 367, 40);

  lb_Address = new QLabel(this);
  Place(lb_Address, "lb_Address", 24, 48, 31, 33);
  lb_Address->setFont(DesignFont("Arial", 27));

  auto* hi = MakeCellEdit(this, "ed_hi", 136, 48, 64, 40);
  auto* lo = MakeCellEdit(this, "ed_lo", 248, 48, 80, 40);
  hi->on_key = [this](int key) { return ed_loKeyPress(key); };
  lo->on_key = [this](int key) { return ed_loKeyPress(key); };
  lo->on_double_click = [this] { ed_loDblClick(); };
  ed_hi = hi;
  ed_lo = lo;

  cb_makro = new QComboBox(this);
  Place(cb_makro, "cb_makro", 136, 88, 104, 24);
  cb_makro->setEditable(true);
  cb_makro->setFont(DesignFont("Lucida Console", 16));
  // Typing neither completes a name nor adds an entry: typed text selects nothing.
  cb_makro->setCompleter(nullptr);
  cb_makro->setInsertPolicy(QComboBox::NoInsert);
  // Only the user's own changes reach the handler; filling the list and showing the
  // entry of the cell's high part leave ed_hi as Ask set it.
  connect(cb_makro, &QComboBox::activated, this, [this](int index) { cb_makroChange(index); });
  connect(cb_makro->lineEdit(), &QLineEdit::textEdited, this, [this] { cb_makroChange(-1); });

  bb_Delete = MakeButton(this, "bb_Delete", 280, 136);
  bb_Delete->setText("00 000");
  bb_Delete->setFont(DesignFont("Arial", 16));
  bb_Write = MakeButton(this, "bb_Write", 280, 192);
  bb_Write->setIcon(SvgGlyph(":/art/write_ram.svg"));
  bb_Write->setIconSize(QSize(28, 28));
  BitBtn1 = MakeButton(this, "BitBtn1", 280, 256);
  BitBtn1->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  connect(bb_Delete, &QPushButton::clicked, this, [this] { pb_DeleteClick(); });
  connect(bb_Write, &QPushButton::clicked, this, [this] { pb_writeClick(); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });

  Label1 = MakeCaption(this, "Label1", 17, 8);
  Label2 = MakeCaption(this, "Label2", 136, 32);
  Label3 = MakeCaption(this, "Label3", 248, 32);
  Label4 = MakeCaption(this, "Label4", 121, 8);
  RetranslateUi();
  QFrame* Bevel1 = MakeBevel(this, "Bevel1", 121, 32, 263, 88);
  QFrame* Bevel2 = MakeBevel(this, "Bevel2", 16, 32, 96, 90);

  for (const KeypadKey& k : kKeypad) {
    const QString digit = QString::number(k.digit);
    QToolButton* key = MakeKey(this, "sb_no_" + digit, digit, k.x, k.y, 40);
    key->setProperty("Tag", k.digit);
    connect(key, &QToolButton::clicked, this,
            [this, key] { sb_no_1Click(key->property("Tag").toInt()); });
  }
  QToolButton* sb_Backsp = MakeKey(this, "sb_Backsp", "<<", 176, 256, 80);
  connect(sb_Backsp, &QToolButton::clicked, this, [this] { sb_BackspClick(); });

  // The band and the frames are drawn beneath every other control.
  Bevel2->lower();
  Bevel1->lower();
  Shape1->lower();
  Bevel3->lower();

  setTabOrder(ed_hi, ed_lo);
  setTabOrder(ed_lo, cb_makro);
  setTabOrder(cb_makro, bb_Delete);
  setTabOrder(bb_Delete, bb_Write);
  setTabOrder(bb_Write, BitBtn1);

  // The caret always goes back to the end of a field and nothing stays selected: the
  // keypad appends and Backspace chops at the end. Queued, so that the field first
  // finishes the press or key that moved it.
  for (QLineEdit* edit : {ed_hi, ed_lo}) {
    auto caret_to_end = [edit] {
      QMetaObject::invokeMethod(
          edit, [edit] { edit->setCursorPosition(static_cast<int>(edit->text().size())); },
          Qt::QueuedConnection);
    };
    connect(edit, &QLineEdit::cursorPositionChanged, this, caret_to_end);
    connect(edit, &QLineEdit::selectionChanged, this, caret_to_end);
  }

  FillList();
}

void Tfrm_ramline::Prepare(int address, CellValue cell) {
  lb_Address->setText(Digits(address, 3) + QLatin1Char(':'));
  ed_hi->setText(Digits(cell.hi, 2));
  ed_lo->setText(Digits(cell.lo, 3));
  cell_hi_ = cell.hi;
  // Only a closing by Write or "00 000" makes this showing a write.
  decision_ = Decision::kCancel;
}

std::optional<Tfrm_ramline::CellTexts> Tfrm_ramline::Ask(int address, CellValue cell) {
  Prepare(address, cell);
  exec();
  return Answer();
}

void Tfrm_ramline::Open(int address, CellValue cell) {
  Prepare(address, cell);
  open();
}

std::optional<Tfrm_ramline::CellTexts> Tfrm_ramline::Answer() const {
  if (isVisible() || decision_ != Decision::kWrite) return std::nullopt;
  return CellTexts{ed_hi->text().toStdString(), ed_lo->text().toStdString()};
}

void Tfrm_ramline::FormShow() {
  FillList();
  cb_makro->setCurrentIndex(cell_hi_ >= 0 && cell_hi_ < cb_makro->count() ? cell_hi_ : -1);
  lb_Address->adjustSize();
  // Every showing starts in the high part, where an edit usually begins.
  ed_hi->setFocus(Qt::OtherFocusReason);
}

void Tfrm_ramline::FillList() {
  cb_makro->clear();
  const int entry_height = 16;
  for (int i = 0; i < kOpCount; ++i) {
    const QString entry =
        Digits(i, 2) + QLatin1Char(':') + QString::fromStdString(state_.op_names[i]);
    cb_makro->addItem(entry);
    const int width = cb_makro->fontMetrics().horizontalAdvance(entry) + 8;
    cb_makro->setItemData(i, QSize(width, entry_height), Qt::SizeHintRole);
  }
}

void Tfrm_ramline::cb_makroChange(int index) {
  ed_hi->setText(Digits(index, 2));
}

bool Tfrm_ramline::ed_loKeyPress(int key) {
  if (!IsEnterKey(key)) return false;
  pb_writeClick();
  return true;
}

void Tfrm_ramline::ed_loDblClick() {
  ed_lo->clear();
}

void Tfrm_ramline::pb_DeleteClick() {
  ed_hi->setText("00");
  ed_lo->setText("000");
  decision_ = Decision::kWrite;
  accept();
}

void Tfrm_ramline::pb_writeClick() {
  decision_ = Decision::kWrite;
  accept();
}

void Tfrm_ramline::BitBtn1Click() {
  reject();
}

void Tfrm_ramline::reject() {
  decision_ = Decision::kCancel;
  QDialog::reject();
}

QLineEdit* Tfrm_ramline::FocusedEdit() const {
  // The dialog's own focus child: the keypad never takes it, so it is the control
  // the user last entered.
  QWidget* focused = focusWidget();
  if (focused == ed_lo) return ed_lo;
  if (focused == ed_hi) return ed_hi;
  return nullptr;
}

void Tfrm_ramline::sb_no_1Click(int digit) {
  if (QLineEdit* edit = FocusedEdit()) edit->setText(edit->text() + QString::number(digit));
}

void Tfrm_ramline::sb_BackspClick() {
  if (QLineEdit* edit = FocusedEdit()) {
    QString text = edit->text();
    text.chop(1);
    edit->setText(text);
  }
}

void Tfrm_ramline::RetranslateUi() {
  setWindowTitle(tr("Edit RAM Line"));
  bb_Delete->setToolTip(tr("Set Memory Cell to Zero"));
  bb_Write->setToolTip(tr("Write To RAM"));
  BitBtn1->setText(tr("Cancel"));
  // The buttons stand in one column of one width: the design's, or what the longest
  // caption needs in the language in use.
  int column = 0;
  for (QPushButton* button : {bb_Delete, bb_Write, BitBtn1})
    column = std::max(column, ButtonWidthForCaption(*button, kButtonWidth));
  for (QPushButton* button : {bb_Delete, bb_Write, BitBtn1}) button->resize(column, button->height());
  const std::pair<QLabel*, QString> captions[] = {
      {Label1, tr("Address")}, {Label2, tr("Hi")}, {Label3, tr("Lo")}, {Label4, tr("Data")}};
  for (const auto& [label, text] : captions) {
    label->setText(text);
    label->adjustSize();
  }
}

void Tfrm_ramline::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) RetranslateUi();
  QDialog::changeEvent(event);
}

void Tfrm_ramline::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void Tfrm_ramline::keyPressEvent(QKeyEvent* event) {
  if (IsEnterKey(event->key())) {
    // Enter presses a focused button, as on the desktop; in the list it does nothing.
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) button->click();
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

}  // namespace tobrin
