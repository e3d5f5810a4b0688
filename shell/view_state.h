#pragma once
// The view and interaction state of the main window: page, zoom, scrolling, selection, modes.
//
// InteractionDefaults and ModeFlags hold their start-up values as default member
// initialisers; initvars and initBoolvars (shell/init.h) reset them by assigning a fresh
// group. The rest of ViewState is set where the main window is created and used.
#include <array>
#include <cstdint>

#include "platform/geometry.h"
#include "platform/system_services.h"
#include "shell/edit_state.h"
#include "timescale/date_types.h"

namespace korvane {

// Reset by initvars whenever the chart's settings go back to their start-up values.
struct InteractionDefaults {
    bool bHideBorder = false;
    bool bInsertKeyOn = false;
    std::int16_t bHideTaskLinks = 0;  // saved with the template
    bool bCutLine = false;            // the cut buffer holds lines
    std::int16_t RedrawType = 0;
    std::int16_t ActiveWindow = -1;
    std::int16_t nFocus = -1;
    std::int16_t Previous = -1;
    std::int16_t Select_Flag = -1;  // -1 nothing, 1 lines, 2 symbols, 3 legend, ...
    std::int16_t Select_KvnNo = -1;
    std::int16_t Select_LineNo = -1;
    std::int16_t savelin = -1;
    std::int16_t savekvn = -1;
    std::int16_t LegEnts = -1;       // index of the last legend entry in use
    std::int16_t Select_LegNo = -1;  // the selected legend entry
    std::int16_t CHG_FLAG = 0;  // the entry dialog edits an existing entry (1) or a new one (0)
    std::int16_t Select_Diff = 9999;
    std::int16_t CUR_PAGE = 1;
    friend bool operator==(const InteractionDefaults&, const InteractionDefaults&) = default;
};

// The gesture modes of the main window (initBoolvars).
struct ModeFlags {
    bool bAddSym = false;
    bool bConnect = false;
    bool bDatePos = false;
    bool bDescSel = false;
    bool bMoving = false;
    bool bPasteLine = false;
    bool bPmaker = false;
    bool bUserAbort = false;
    friend bool operator==(const ModeFlags&, const ModeFlags&) = default;
};

// The toolbox's tools, as the toolbox sets them.
struct ToolState {
    std::int16_t Selected_Tool_Mode = 0;  // 0 add and connect, 1 select and move, 2 type text
    std::int16_t SelectedSymbol = 0;      // symbol tool 0-15
    std::int16_t SelectedConn = 0;        // connector tool 0-9, -1 none
    std::int16_t SelectedVConn = 0;       // task-link tool 0-3
    bool bToolSymClicked = false;         // the last toolbox click was on a symbol tool
    bool bToolConnClicked = false;        // ... on a connector tool
    bool bVertConnecting = false;         // a task link is being drawn
    friend bool operator==(const ToolState&, const ToolState&) = default;
};

inline constexpr int kMaxSelectedLines = 40;
inline constexpr int kMaxSelectedSymbols = 50;

// The multiple selections beyond Select_Flag, Select_LineNo and Select_KvnNo: lines and
// symbols (SelectedSymbolsLine[i], SelectedSymbols[i]), in the order of selection; and how
// the selection is shown.
struct SelectionState {
    std::array<std::int16_t, kMaxSelectedLines> SelectedLines{};
    std::array<std::int16_t, kMaxSelectedSymbols> SelectedSymbolsLine{};
    std::array<std::int16_t, kMaxSelectedSymbols> SelectedSymbols{};
    bool bDescHilited = false;  // a description is shown highlighted
    bool bSymHilited = false;   // a symbol's highlight box is drawn
    platform::Rect Sym_Sel;     // device rectangle of the symbol box last drawn
    friend bool operator==(const SelectionState&, const SelectionState&) = default;
};

// The rubber band of a free-form text box: as last drawn (left = kNoOutline: none), as to be
// drawn, and as at the press. Window positions.
inline constexpr int kNoOutline = -9999;
struct RubberBand {
    platform::Rect old{kNoOutline, 0, 0, 0};
    platform::Rect now;
    platform::Rect first;
    friend bool operator==(const RubberBand&, const RubberBand&) = default;
};

// The state of a mouse gesture on the chart. Positions are window coordinates.
struct GestureState {
    std::int16_t mousex = 0;  // last position handled
    std::int16_t mousey = 0;
    std::int16_t startx = 0;  // the last left-button press
    std::int16_t starty = 0;
    std::int16_t difx = 0;  // position minus the press (a text box: the press inside it)
    std::int16_t dify = 0;
    std::int16_t New_Mousex = 0;   // x clamped into the schedule's width
    std::int16_t GlobMousex = 0;   // the same, for the date under the pointer
    std::int16_t Old_Mousex = -1;  // the guide line drawn; -1 none
    std::int16_t Old_Mousey = -1;
    std::int16_t MouseMoveCount = 0;  // moves since the press, while the button is down
    bool bNonClientMove = false;      // last seen outside the client area
    bool bPoint = false;              // text boxes take clicks first (select mode)
    bool bAddText = false;            // a click opens a text for typing (text mode)
    std::int16_t DragMode = 0;        // text box: 0 move, 1-4 resize by a corner
    RubberBand band;
    platform::Rect boxAtPress;   // the pressed text box in chart coordinates
    bool bhDCExist = false;      // a text box's rubber band is held
    std::int16_t tmpdif = 100;   // the schedule's width while a symbol is moved
    std::int16_t ToolMode = 0;   // the toolbox's pending tool action
    std::int16_t curcolumn = 1;  // the column a text-mode click opens
    bool bFirstInserted = false;
    bool bShiftDown = false;  // Shift was held at the press under way, or at the last key
    WorkDate rDate;           // the date and hour under the guide line: what a drop uses
    friend bool operator==(const GestureState&, const GestureState&) = default;
};

// The in-place edit box: which cell or text box it is open over (with Previous and
// ActiveWindow), and the measures it was placed with.
struct TextEditState {
    std::int16_t Previous_Column = 1;  // the open cell's column: 1 description, 2 and 3 optional
    std::int16_t curtextht = 0;        // height of "XXXX" in the open cell's font
    bool bTextActive = false;          // the edit box is shown over the chart
    bool bSetDescrip = false;          // the open cell opens again after the next repaint
    bool bNewTextBox = false;          // the open text box was made by the last click
    std::int16_t vertsize = 0;         // height of one line of a new text box
    friend bool operator==(const TextEditState&, const TextEditState&) = default;
};

inline constexpr int kToolboxWidth = 80;
inline constexpr int kToolboxHeight = 264;

struct ViewState : InteractionDefaults, ModeFlags {
    ToolState tools;
    SelectionState sel;
    GestureState gesture;
    EditState edit;
    TextEditState text;

    std::int16_t Mag_Factor = 100;  // 0 fit in window, else percent
    std::int16_t nHscrollPos = 0;
    std::int16_t nVscrollPos = 0;
    std::int16_t xChar = 8;  // system font cell
    std::int16_t yChar = 16;
    std::int16_t bNewSession = 1;  // until the first menu command

    // The toolbox's top-left corner in client coordinates of the main window.
    int ToolX = 0;
    int ToolY = 5;
    bool bToolboxShown = true;

    int xClient = 0;  // client size
    int yClient = 0;
    platform::Rect WinRect;  // client rectangle when the window was created
    platform::CursorShape CurCursor = platform::CursorShape::Arrow;

    std::int16_t HilitedWindow = -1;
    // The index of the last entry of each selection list (sel), -1 = empty.
    std::int16_t NumSelectedLines = -1;
    std::int16_t NumSelectedSymbols = -1;

    // What the next grid, connector or text-style dialog edits: the chart's default
    // (bSettingDefault, bSettingDefaultStyle) or the selection; DefaultTextType names the
    // default text kind (0 chart, 1 descriptions, 2 legend, 3 symbol text, 4 symbol marks,
    // 5 free-form text).
    std::int16_t bSettingDefault = 0;
    std::int16_t bSettingDefaultStyle = 0;
    std::int16_t DefaultTextType = 0;
    bool bLeftButtonDown = false;
    bool bMovingExist = false;
    bool bChildWindow = false;    // a drag or child operation holds the window
    bool bShiftBackward = false;  // the last direction chosen for shifting all dates
    friend bool operator==(const ViewState&, const ViewState&) = default;
};

}  // namespace korvane
