// The table of the main window's texts: for each text its name, the member
// of WindowTexts that holds it, and where the window shows it. The window
// builds its labels and status panels from this table and copies every cycle's
// texts through it; selvar-report prints the texts in its order under its
// names; tests walk it where they look at every line. A new line is a new
// member of WindowTexts, a new row here and the display routine that writes it.
#pragma once

#include <QString>
#include <array>

#include "app/display/window_texts.h"

namespace display {

// The kind of widget that shows a text.
enum class LineWidget {
    Caption,      // the window's title
    Label,        // a label at (Left, Top), as wide as its text
    StatusPanel,  // a panel of the status bar at Left within the bar, Width wide
};

struct WindowLine {
    const char* Name;  // the control's object name and the report's key
    QString WindowTexts::*Text;
    LineWidget Widget;
    int Left = 0;   // pixels in the window (label) or in the status bar (panel)
    int Top = 0;    // pixels in the window; labels only
    int Width = 0;  // pixels; status panels only
};

// Top to bottom and left to right as the window shows them.
// clang-format off
inline constexpr auto kWindowLines = std::to_array<WindowLine>({
    {"Caption",      &WindowTexts::Caption,      LineWidget::Caption},
    {"lblDate",      &WindowTexts::lblDate,      LineWidget::Label,       8,   2},
    {"lblLocalTime", &WindowTexts::lblLocalTime, LineWidget::Label,       160, 2},
    {"lblRA",        &WindowTexts::lblRA,        LineWidget::Label,       8,   52},
    {"lblDec",       &WindowTexts::lblDec,       LineWidget::Label,       160, 52},
    {"lblMoonPhase", &WindowTexts::lblMoonPhase, LineWidget::Label,       91,  76},
    {"lblNewMoon",   &WindowTexts::lblNewMoon,   LineWidget::Label,       91,  104},
    {"lblFirstQtr",  &WindowTexts::lblFirstQtr,  LineWidget::Label,       91,  124},
    {"lblFullMoon",  &WindowTexts::lblFullMoon,  LineWidget::Label,       91,  144},
    {"lblLastQtr",   &WindowTexts::lblLastQtr,   LineWidget::Label,       91,  164},
    {"lblMoonRise",  &WindowTexts::lblMoonRise,  LineWidget::Label,       8,   192},
    {"lblMoonSet",   &WindowTexts::lblMoonSet,   LineWidget::Label,       8,   211},
    {"lblMTerm",     &WindowTexts::lblMTerm,     LineWidget::Label,       8,   240},
    {"lblETerm",     &WindowTexts::lblETerm,     LineWidget::Label,       8,   262},
    {"StatusBar0",   &WindowTexts::StatusBar0,   LineWidget::StatusPanel, 0,   0,   130},
    {"StatusBar1",   &WindowTexts::StatusBar1,   LineWidget::StatusPanel, 130, 0,   102},
    {"StatusBar2",   &WindowTexts::StatusBar2,   LineWidget::StatusPanel, 232, 0,   116},
});
// clang-format on

// Every text of WindowTexts has its row: a member without one would be
// computed and never shown.
static_assert(sizeof(WindowTexts) == kWindowLines.size() * sizeof(QString));

}  // namespace display
