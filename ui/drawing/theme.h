#pragma once

#include <QByteArray>
#include <QColor>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <span>
#include <utility>
#include <string_view>
#include <vector>

class QWidget;

namespace tobrin {

// The window's high-contrast look, offered beside the design's own (ui/drawing/colours.h): light
// text on black, the current row yellow, the selected row white, and marks that do not
// need colour to be seen. Every colour of the look is named here; the design's look is
// left exactly as it is, and switching back restores it.
inline constexpr QColor kContrastGround(0, 0, 0);
inline constexpr QColor kContrastText(255, 255, 255);
// Fixed columns, shaded columns, headings and buttons: a little lighter than the ground.
inline constexpr QColor kContrastShade(48, 48, 48);
inline constexpr QColor kContrastDisabledText(192, 192, 192);
inline constexpr QColor kContrastLines(160, 160, 160);
inline constexpr QColor kContrastCurrent(255, 255, 0);
inline constexpr QColor kContrastSelected(255, 255, 255);
inline constexpr QColor kContrastMarkText(0, 0, 0);
// The face of buttons that show a drawing: the drawings are made for a light one.
inline constexpr QColor kContrastIconFace(224, 224, 224);
// Texts the design draws in red or blue keep a hue that reads on black.
inline constexpr QColor kContrastRed(255, 112, 112);
inline constexpr QColor kContrastCyan(0, 255, 255);
// The grounds of the data path's arrows where their names are written on them.
inline constexpr QColor kContrastAddressBus(0, 0, 176);
inline constexpr QColor kContrastDataBus(0, 96, 0);
inline constexpr QColor kContrastControl(128, 64, 0);

// One pair of text and ground colours the high-contrast look draws.
struct ContrastPair {
  std::string_view use;
  QColor text;
  QColor ground;
};
// Every pair the look uses, in the palette, the grids and the art.
std::span<const ContrastPair> HighContrastPairs();

// The contrast ratio of two colours as accessibility guidelines define it, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// The palette of the look: every widget of the window gets it.
QPalette HighContrastPalette();
// The colour a design text colour is drawn in (black text turns light, red and blue
// lighter), and the fill of a drawn shape.
QColor HighContrastText(const QColor& design);
QColor HighContrastFill(const QColor& design);

// How a grid cell is drawn in the look. The current row (the machine's place) and the
// selected row (the data cell last accessed) differ in more than colour: the current
// row has a marker before its first cell and bold text in a solid frame, the selected
// row underlined text in a dashed frame.
enum class RowRole { kPlain, kShaded, kCurrent, kSelected };
struct CellLook {
  QColor text;
  QColor ground;
  bool bold = false;
  bool underline = false;
  Qt::PenStyle frame = Qt::NoPen;
  QString marker{};  // drawn before the text of the row's first cell
};
CellLook HighContrastCellLook(RowRole role);

// The data path's drawings for the look: the same drawing with its colours replaced.
QByteArray HighContrastSvg(const QByteArray& svg);
// What that takes out (the brushed-metal texture, a regular expression) and the
// drawings' own attributes with what the look writes in their place, in that order.
QString HighContrastSvgTexture();
std::vector<std::pair<QString, QString>> HighContrastSvgReplacements();

// Whether a widget's window shows the high-contrast look.
bool InHighContrast(const QWidget* widget);

// Puts a window and everything in it into the high-contrast look, and back. What each
// widget had is kept, so that switching back restores the design's look exactly.
class ThemeSwitch {
 public:
  void SetHighContrast(QWidget* window, bool on);
  bool HighContrast() const { return on_; }
  // A window made later (a dialog made on first use) takes the look that is on.
  void Adopt(QWidget* widget);

 private:
  struct Kept {
    QPointer<QWidget> widget;
    bool own_palette = false;
    QPalette palette;
    bool auto_fill = false;
  };
  void Take(QWidget* widget);
  bool on_ = false;
  std::vector<Kept> kept_;
};

}  // namespace tobrin
