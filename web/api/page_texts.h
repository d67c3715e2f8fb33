#pragma once

// The page's own sentences, which the desktop never says: what the page tells about the
// work it keeps in the browser, about share links and about dropped files. They are here
// so that the translators' files carry them; the page asks for them by their context and
// source.

#include "machine/message.h"

namespace tobrin::web {

inline constexpr MessageText kPageTexts[] = {
    TOBRIN_TEXT("Page", "File name:"),
    TOBRIN_TEXT("Page", "Save"),
    TOBRIN_TEXT("Page", "Cancel"),
    TOBRIN_TEXT("Page",
                "Drop programs (.ram, .mit, .mma) or micro code (.mpc with its .nam) to open them"),
    TOBRIN_TEXT("Page", "%1 is too large to open."),
    TOBRIN_TEXT("Page", "Copy Link"),
    TOBRIN_TEXT("Page", "Copy this link to share the program:"),
    TOBRIN_TEXT("Page",
                "This browser does not let the page keep your work: it is lost when the page "
                "is closed. Save it as a file to keep it."),
    TOBRIN_TEXT("Page",
                "The browser has no room left for this page: your work is no longer kept as "
                "it changes. Save it as a file to keep it."),
    TOBRIN_TEXT("Page",
                "Your work could not be kept in this browser (%1). Save it as a file to keep it."),
    TOBRIN_TEXT("Page",
                "The work kept in this browser could not be read, so the page starts empty."),
    TOBRIN_TEXT("Page",
                "This link was made by a later version of Tobrin and cannot be opened here. "
                "Your own work is as it was."),
    TOBRIN_TEXT("Page",
                "This link is not complete or was changed, so nothing was loaded from it. "
                "Your own work is as it was."),
};

}  // namespace tobrin::web
