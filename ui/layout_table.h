#pragma once

#include <QColor>
#include <QString>
#include <span>

namespace tobrin {

// One control of the main window as designed: where it sits, what it says, how it
// looks. Positions are relative to the parent's client area.
struct ControlSpec {
  enum Kind { kLabel, kPushButton, kBitButton, kShape, kRoundShape };
  const char* name;
  Kind kind;
  const char* parent;  // "" for the window itself
  int x, y, w, h;
  const char* caption;
  const char* hint;
  int tag;
  const char* font;  // "" for the window's default font
  int font_px;
  QColor color;      // text colour of a label, fill of a shape
  bool visible;
  const char* glyph;  // resource of a bitmap button's picture
};

// Drawn on the window surface, beneath every button, edit, grid and panel.
std::span<const ControlSpec> RegisterLabels();
std::span<const ControlSpec> DiagramShapes();
// Buttons and the other controls, in stacking order from the lowest up.
std::span<const ControlSpec> MicroOpButtons();
std::span<const ControlSpec> MacroCodeButtons();
std::span<const ControlSpec> MicroCodeControls();

// Stacking order of the window's controls, lowest first.
std::span<const char* const> StackingOrder();

}  // namespace tobrin
