/*
 * Switches a window and its widgets between the design look and a high-contrast look, and supplies
 * the colours that look uses. ThemeSwitch::Take records each widget's palette, whether it set one,
 * and its auto-fill flag before giving it a high-contrast palette; turning the look off restores
 * those records in reverse order and clears them. A window in the look carries a property that
 * InHighContrast reads, so painting code chooses its look from a widget's window. HighContrastSvg
 * recolours drawings by removing texture lines and replacing exact attribute texts, and
 * HighContrastPairs lists the text and ground colours the look puts together, each named by its
 * use, for ContrastRatio to measure.
 */
#include "ui/drawing/theme.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QRegularExpression>
#include <QWidget>
#include <array>
#include <cmath>
#include <utility>

#include "ui/drawing/colours.h"

namespace tobrin {
namespace {

// Set only on a window in the look; InHighContrast reads it from any widget's window.
constexpr const char* kProperty = "tobrin_high_contrast";
// A widget in the look already: what it had is kept once.
constexpr const char* kTaken = "tobrin_high_contrast_taken";

// Turns an 8-bit sRGB channel into linear light: 255 gives 1.0, and 10 gives 10/255 = 0.0392,
// under 0.04045, so 0.0392/12.92, about 0.0030.
double Linear(int channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// The sRGB relative luminance, weighted for the eye: white gives 1.0, black 0.0, pure green about
// 0.72.
double RelativeLuminance(const QColor& colour) {
  const QColor rgb = colour.toRgb();
  return 0.2126 * Linear(rgb.red()) + 0.7152 * Linear(rgb.green()) +
         0.0722 * Linear(rgb.blue());
}

}  // namespace

// An arrow gets a light outline, so that its dark fill, which carries white names,
// stands out from the black ground.
std::vector<std::pair<QString, QString>> HighContrastSvgReplacements() {
  auto fill = [](const char* design) { return QStringLiteral("fill=\"%1\"").arg(design); };
  // A bus or transfer fill becomes the contrast colour given, with a 2-pixel white stroke around
  // it.
  auto arrow = [](const QColor& ground) {
    return QStringLiteral("fill=\"%1\" stroke=\"#ffffff\" stroke-width=\"2\"").arg(ground.name());
  };
  const QString black = fill("#000000");
  const QString white = fill("#ffffff");
  // HighContrastSvg replaces these texts as they stand, so a colour written any other way in a
  // drawing, say in capitals or as a style, is left unchanged.
  return {
      // The metal ground, its sheen and the splash's ground.
      {fill("url(#metal)"), black},
      {fill("url(#sheen)"), fill("none")},
      {fill("url(#bg)"), black},
      // The buses and the transfers of the control unit.
      {fill("#5d9fdc"), arrow(kContrastAddressBus)},
      {fill("#3f7fcf"), arrow(kContrastAddressBus)},
      {fill("#244f86"), arrow(kContrastAddressBus)},
      {fill("#4fae57"), arrow(kContrastDataBus)},
      {fill("#f0922b"), arrow(kContrastControl)},
      // Boxes and panels turn black, their outlines and texts white.
      {fill("#e8ebee"), black},
      {fill("#a7afb8"), black},
      {fill("#3a4049"), black},
      {fill("#3a4350"), black},
      {fill("#5a6470"), black},
      {fill("#f4f5f7"), black},
      {fill("#7f878f"), black},  // the headings' shadows
      {fill("#f6f7f8"), white},
      {fill("#2c323b"), white},
      {fill("#5f6873"), white},
      {QStringLiteral("stroke=\"#5f6873\""), QStringLiteral("stroke=\"#ffffff\"")},
      {QStringLiteral("stroke=\"#23272d\""), QStringLiteral("stroke=\"#ffffff\"")},
      {QStringLiteral("stroke=\"#aab3bd\""), QStringLiteral("stroke=\"#ffffff\"")},
      {QStringLiteral("stroke=\"#c3cad2\""), QStringLiteral("stroke=\"#ffffff\"")},
  };
}

// The WCAG contrast ratio, from 1 for equal colours to 21 for white on black; the order of the
// arguments does not matter.
double ContrastRatio(const QColor& a, const QColor& b) {
  const double la = RelativeLuminance(a);
  const double lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The three groups get the same grounds and lines; only the disabled group has a different text
// colour.
QPalette HighContrastPalette() {
  QPalette palette;
  for (const QPalette::ColorGroup group :
       {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    const bool disabled = group == QPalette::Disabled;
    const QColor text = disabled ? kContrastDisabledText : kContrastText;
    palette.setColor(group, QPalette::Window, kContrastGround);
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::Base, kContrastGround);
    palette.setColor(group, QPalette::AlternateBase, kContrastShade);
    palette.setColor(group, QPalette::Text, text);
    palette.setColor(group, QPalette::PlaceholderText, kContrastDisabledText);
    palette.setColor(group, QPalette::Button, kContrastShade);
    palette.setColor(group, QPalette::ButtonText, text);
    palette.setColor(group, QPalette::BrightText, kContrastCurrent);
    palette.setColor(group, QPalette::Highlight, kContrastCurrent);
    palette.setColor(group, QPalette::HighlightedText, kContrastMarkText);
    palette.setColor(group, QPalette::ToolTipBase, kContrastGround);
    palette.setColor(group, QPalette::ToolTipText, kContrastText);
    palette.setColor(group, QPalette::Link, kContrastCyan);
    palette.setColor(group, QPalette::LinkVisited, kContrastCyan);
    // Bevels and frames: light lines on the dark ground.
    palette.setColor(group, QPalette::Light, kContrastText);
    palette.setColor(group, QPalette::Midlight, kContrastLines);
    palette.setColor(group, QPalette::Mid, kContrastLines);
    palette.setColor(group, QPalette::Dark, kContrastLines);
    palette.setColor(group, QPalette::Shadow, kContrastText);
  }
  return palette;
}

// A design text colour that means something keeps a colour of its own: red maps to kContrastRed,
// blue to kContrastCyan, and every other colour to the plain text colour.
QColor HighContrastText(const QColor& design) {
  if (design == kRed) return kContrastRed;
  if (design == kBlue) return kContrastCyan;
  return kContrastText;
}

// Unlike HighContrastText, a colour not listed here is returned unchanged.
QColor HighContrastFill(const QColor& design) {
  if (design == kBusGreen) return QColor(0, 255, 0);
  if (design == kBlue) return kContrastCyan;
  if (design == kRed) return kContrastRed;
  if (design == kYellow) return kContrastCurrent;
  if (design == kGrey) return QColor(96, 96, 96);
  if (design == kSilver) return kContrastGround;
  return design;
}

// The current row and the selected cell differ without colour: the current row is bold, framed in
// a solid line and marked with U+25B6; the selected one is underlined and framed dashed. The last
// return is reached only for a value outside the four roles.
CellLook HighContrastCellLook(RowRole role) {
  switch (role) {
    case RowRole::kPlain: return {.text = kContrastText, .ground = kContrastGround};
    case RowRole::kShaded: return {.text = kContrastText, .ground = kContrastShade};
    case RowRole::kCurrent:
      return {.text = kContrastMarkText, .ground = kContrastCurrent, .bold = true,
              .frame = Qt::SolidLine, .marker = QString(QChar(0x25B6))};
    case RowRole::kSelected:
      return {.text = kContrastMarkText, .ground = kContrastSelected, .underline = true,
              .frame = Qt::DashLine};
  }
  return {.text = kContrastText, .ground = kContrastGround};
}

std::span<const ContrastPair> HighContrastPairs() {
  // Built once, on first call, from the same functions the look paints with, so the list follows
  // any change made to them.
  static const std::vector<ContrastPair> pairs = [] {
    const QPalette palette = HighContrastPalette();
    std::vector<ContrastPair> all;
    auto role_pair = [&](std::string_view use, QPalette::ColorGroup group, QPalette::ColorRole text,
                         QPalette::ColorRole ground) {
      all.push_back({use, palette.color(group, text), palette.color(group, ground)});
    };
    for (const auto& [group, name] :
         std::array{std::pair{QPalette::Active, "active"}, std::pair{QPalette::Inactive, "inactive"},
                    std::pair{QPalette::Disabled, "disabled"}}) {
      Q_UNUSED(name);
      role_pair("window text", group, QPalette::WindowText, QPalette::Window);
      role_pair("text on base", group, QPalette::Text, QPalette::Base);
      role_pair("text on alternate base", group, QPalette::Text, QPalette::AlternateBase);
      role_pair("button text", group, QPalette::ButtonText, QPalette::Button);
      role_pair("text on a button-coloured ground", group, QPalette::WindowText,
                QPalette::Button);
      role_pair("highlighted text", group, QPalette::HighlightedText, QPalette::Highlight);
      role_pair("tooltip", group, QPalette::ToolTipText, QPalette::ToolTipBase);
      role_pair("placeholder", group, QPalette::PlaceholderText, QPalette::Base);
      role_pair("link", group, QPalette::Link, QPalette::Base);
    }
    for (const RowRole role : {RowRole::kPlain, RowRole::kShaded, RowRole::kCurrent,
                               RowRole::kSelected}) {
      const CellLook look = HighContrastCellLook(role);
      all.push_back({"grid cell", look.text, look.ground});
    }
    all.push_back({"icon button", kContrastMarkText, kContrastIconFace});
    // Each design label colour is checked as HighContrastText maps it, on the plain ground.
    for (const QColor& design : {kBlack, kRed, kBlue, kGrey})
      all.push_back({"label text", HighContrastText(design), kContrastGround});
    all.push_back({"bus name on the address bus", kContrastText, kContrastAddressBus});
    all.push_back({"bus name on the data bus", kContrastText, kContrastDataBus});
    all.push_back({"value on a control transfer", kContrastText, kContrastControl});
    return all;
  }();
  return pairs;
}

// Matches a self-closed <line> element that has a stroke-opacity attribute.
QString HighContrastSvgTexture() { return QStringLiteral("<line [^>]*stroke-opacity=[^>]*/>"); }

QByteArray HighContrastSvg(const QByteArray& svg) {
  QString text = QString::fromUtf8(svg);
  // The brushed-metal strokes are texture only.
  static const QRegularExpression texture(HighContrastSvgTexture());
  text.remove(texture);
  // The replacements run after the texture lines are gone, each one over the whole text.
  for (const auto& [design, contrast] : HighContrastSvgReplacements()) text.replace(design, contrast);
  return text.toUtf8();
}

bool InHighContrast(const QWidget* widget) {
  // A null widget, or one whose window was never taken while the look was on, reads as not in high
  // contrast.
  return widget && widget->window()->property(kProperty).toBool();
}

void ThemeSwitch::Take(QWidget* widget) {
  // The mark keeps a second Adopt over the same tree from recording the high-contrast palette as
  // the one to restore.
  if (widget->property(kTaken).toBool()) return;
  widget->setProperty(kTaken, true);
  // Recorded before anything changes, so the design's palette and auto-fill flag can be put back.
  Kept kept{widget, widget->testAttribute(Qt::WA_SetPalette), widget->palette(),
            widget->autoFillBackground()};
  QPalette palette = HighContrastPalette();
  // A text colour of the design's own keeps its meaning in a colour that reads on black.
  if (kept.own_palette) {
    const QColor text = HighContrastText(kept.palette.color(QPalette::Active, QPalette::WindowText));
    palette.setColor(QPalette::Active, QPalette::WindowText, text);
    palette.setColor(QPalette::Inactive, QPalette::WindowText, text);
  }
  // The toolbar's drawings are made for a light face: icon buttons keep one.
  if (qobject_cast<QToolButton*>(widget)) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
      palette.setColor(group, QPalette::Button, kContrastIconFace);
      palette.setColor(group, QPalette::ButtonText, kContrastMarkText);
    }
  }
  // The desktop style draws the outline of a radio button's circle and of a check box's
  // square in a darker shade of the Window colour, which on black is no outline at all.
  if (qobject_cast<QRadioButton*>(widget) || qobject_cast<QCheckBox*>(widget)) {
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
      palette.setColor(group, QPalette::Window, kContrastText);
  }
  kept_.push_back(std::move(kept));
  // Only a window carries the property, since InHighContrast reads it from the window.
  if (widget->isWindow()) widget->setProperty(kProperty, true);
  widget->setPalette(palette);
  // A label over the drawing gets a ground of its own, whatever the drawing has there.
  if (qobject_cast<QLabel*>(widget)) widget->setAutoFillBackground(true);
  widget->update();
}

void ThemeSwitch::SetHighContrast(QWidget* window, bool on) {
  // Asking for the state already in force does nothing; when turning off, the window passed is not
  // used.
  if (on == on_) return;
  on_ = on;
  if (on) {
    Adopt(window);
    return;
  }
  // Restores in the reverse of the order in which the widgets were taken.
  for (auto it = kept_.rbegin(); it != kept_.rend(); ++it) {
    QWidget* widget = it->widget;
    // A record whose widget reads as null is skipped.
    if (!widget) continue;
    // Clearing the mark lets a later switch take the widget again.
    widget->setProperty(kTaken, QVariant());
    if (widget->isWindow()) widget->setProperty(kProperty, QVariant());
    // A widget that had no palette of its own gets an empty palette, which sets no role of its
    // own.
    widget->setPalette(it->own_palette ? it->palette : QPalette());
    widget->setAutoFillBackground(it->auto_fill);
    widget->update();
  }
  kept_.clear();
}

void ThemeSwitch::Adopt(QWidget* widget) {
  // Does nothing while the look is off, so newly made widgets may be passed in at any time.
  if (!on_ || !widget) return;
  // Records whose widgets read as null are dropped first, so the list does not grow with destroyed
  // widgets.
  std::erase_if(kept_, [](const Kept& kept) { return kept.widget.isNull(); });
  Take(widget);
  // findChildren searches the whole tree below the widget; any widget already taken is skipped by
  // its mark.
  for (QWidget* child : widget->findChildren<QWidget*>()) Take(child);
}

}  // namespace tobrin
