#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <span>
#include <string_view>

namespace tobrin {

struct LayoutFont {
  std::string_view family{};  // empty: the parent's font
  int px = 0;                 // character height in pixels
  bool bold = false;
};

// The main window itself: where it opens, its client size and its default font.
struct LayoutWindow {
  int x = 0, y = 0, w = 0, h = 0;
  LayoutFont font{};
};
inline constexpr LayoutWindow kMainWindow{
    .x = 214, .y = 130, .w = 1010, .h = 730, .font = {"Lucida Console", 27}};

// Children of a group box are placed relative to its client area, which begins here,
// below the caption.
inline constexpr QPoint kGroupClientOrigin(2, 18);

// One control of the main window as designed. Positions are relative to the parent's
// client area (a group box's client area begins below its caption).
struct LayoutRow {
  enum class Kind {
    kPicture,     // a drawing stretched to the control; glyph names the drawing
    kLabel,       // sized to its text unless w and h are given
    kShape,       // a filled rectangle that never takes the mouse
    kRoundShape,  // the same with rounded corners
    kPushButton,
    kOpButton,   // a push button that runs the micro-operation `tag`
    kBitButton,  // a button that shows a glyph
    kCheckBox,
    kEdit,  // caption: the text at start
    kSpinEdit,
    kScrollBar,     // horizontal
    kGrid,          // what it shows is wired by the window
    kGroupBox,      // caption: the title
    kTopPanel,      // the toolbar across the top; it holds the focus at start, Tab passes it
    kPanel,         // a raised panel
    kCaptionPanel,  // a raised panel with its caption centred
  };
  // How a control takes input besides what its kind implies.
  enum class Input {
    kNormal,
    kDisabled,  // shown as disabled; the program still changes it
    kIgnored,   // looks enabled, but mouse and keyboard pass it by
  };
  struct Range {
    int min = 0, max = 0, step = 1, value = 0;
  };
  struct Grid {
    int column_width = 0;
    int row_height = 0;
    int heading_px = 0;       // font of the heading row; 0: no font of its own
    bool scroll_bar = false;  // vertical, always shown; there is never a horizontal one
    // The column headings as a screen reader reads them, separated by '|'; they are
    // never drawn. Empty: the drawn headings.
    std::string_view spoken_columns{};
  };

  std::string_view name{};
  Kind kind{};
  std::string_view parent{};  // empty: the window
  int x = 0, y = 0, w = 0, h = 0;
  std::string_view caption{};
  std::string_view hint{};
  int tag = -1;  // the micro-operation code of an operation button
  LayoutFont font{};
  QColor colour{};       // text of labels and panels, fill of shapes; invalid: inherited
  QColor background{};   // of a caption panel
  bool outline = false;  // a shape's thin black border
  bool visible = true;
  Input input = Input::kNormal;
  std::string_view glyph{};  // resource of a picture's drawing or a bit button's glyph
  QSize icon{};              // size of a bit button's glyph
  Range range{};             // spin edits and scroll bars
  Grid grid{};
  // What a screen reader says the control is, and a sentence on what it does or shows.
  // Every control a user works with or reads a value from has a name of its own.
  std::string_view accessible_name{};
  std::string_view accessible_description{};
  bool shows_value = false;  // a label whose text is a register's or bus's value

  bool SizedToText() const { return w == 0 && h == 0; }
  // A control a user works with, or a label that shows a value.
  bool NeedsAccessibleName() const;
};

// Every control of the main window, parents before their children. Among the children
// of one parent, a later row lies above an earlier one.
std::span<const LayoutRow> MainWindowDesign();

// The order in which Tab moves the focus through the controls a user works with:
// across the toolbar from left to right, then the data path from the address bus down
// to the data bus, then the grids. Labels, shapes and panels are never in it. A control
// that is hidden, disabled or under the control-unit cover is passed over.
std::span<const std::string_view> MainWindowTabOrder();

// Where a control lies in its parent's client area at a zoom factor; 1.0 is the
// design's own pixels. A control sized to its text has an empty size here.
QRect Scaled(const LayoutRow& design, double zoom);

// The name and description a screen reader is given for a control; an arrow in them
// ("Data Bus -> RAM") is read as the word "to".
QString AccessibleName(const LayoutRow& design);
// A text as it is read aloud: "Data Bus -> RAM" is "Data Bus to RAM".
QString Spoken(const QString& text);
QString AccessibleDescription(const LayoutRow& design);

// A caption, hint or accessible text of the table in the language in use. The table
// marks its texts for the translators; a micro-operation's hint is marked in the
// operation table under the same context.
QString LayoutText(std::string_view text);
QString MicroOpHint(int code);

inline QString ToQString(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace tobrin
