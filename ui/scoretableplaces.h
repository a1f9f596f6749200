#pragma once
// The score table's layout in twips: the row captions, the cells of each
// category and the table's edges by player count. Positions inside a frame
// are relative to the frame.

#include <QtGlobal>
#include <array>

#include "game/scoring.h"
#include "ui/programstate.h"

namespace quintok::tableplaces {

// ---------------------------------------------------------------------------
// Layout tables, in twips.

inline constexpr int ColumnStep = 600;      // distance between two players' columns
inline constexpr int HeaderLeft = 1200;     // lblPlayerUpper(0), lblPlayerLower(0)
inline constexpr int HeaderWidth = 492;
inline constexpr int CellLeft = 1320;       // first column of cells
inline constexpr int CellSide = 252;
inline constexpr int RollerStep = 960;      // distance between two roll buttons
inline constexpr int OuterHeight = 6525;    // the window's outer height
inline constexpr int FrameAllowance = 120;  // outer width minus client width
inline constexpr int MenuAllowance = 690;   // outer height minus client height

struct RowCaption {
    const char* Name;
    const char* Caption;
    int Top;
    int Width;
    int Height;
    bool Italic;
};

inline constexpr RowCaption UpperCaptions[] = {
    {"lblUpperSection", QT_TRANSLATE_NOOP("quintok::FrmMain", "UPPER Section"), 120, 852, 492, true},
    {"Label1", QT_TRANSLATE_NOOP("quintok::FrmMain", "ONES"), 720, 972, 252, false},
    {"Label3", QT_TRANSLATE_NOOP("quintok::FrmMain", "TWOS"), 1200, 972, 252, false},
    {"Label5", QT_TRANSLATE_NOOP("quintok::FrmMain", "THREES"), 1680, 972, 252, false},
    {"Label7", QT_TRANSLATE_NOOP("quintok::FrmMain", "FOURS"), 2160, 972, 252, false},
    {"Label9", QT_TRANSLATE_NOOP("quintok::FrmMain", "FIVES"), 2640, 972, 252, false},
    {"Label11", QT_TRANSLATE_NOOP("quintok::FrmMain", "SIXES"), 3120, 972, 252, false},
};

inline constexpr RowCaption TotalCaptions[] = {
    {"Label44", QT_TRANSLATE_NOOP("quintok::FrmMain", "TURNS LEFT"), 120, 972, 372, false},
    {"Label50", QT_TRANSLATE_NOOP("quintok::FrmMain", "UPPER SUBTOTAL"), 600, 972, 372, false},
    {"Label53", QT_TRANSLATE_NOOP("quintok::FrmMain", "LOWER SUBTOTAL"), 1080, 972, 372, false},
    {"Label47", QT_TRANSLATE_NOOP("quintok::FrmMain", "TOTAL SCORE"), 1560, 972, 372, false},
};

inline constexpr RowCaption LowerCaptions[] = {
    {"lblLowerSection", QT_TRANSLATE_NOOP("quintok::FrmMain", "LOWER Section"), 120, 972, 492, true},
    {"Label13", QT_TRANSLATE_NOOP("quintok::FrmMain", "SMALL STRAIGHT"), 720, 972, 372, false},
    {"Label15", QT_TRANSLATE_NOOP("quintok::FrmMain", "LARGE STRAIGHT"), 1320, 972, 372, false},
    {"Label17", QT_TRANSLATE_NOOP("quintok::FrmMain", "FULL HOUSE"), 1920, 972, 372, false},
    {"Label19", QT_TRANSLATE_NOOP("quintok::FrmMain", "3 OF A KIND"), 2520, 972, 252, false},
    {"Label21", QT_TRANSLATE_NOOP("quintok::FrmMain", "4 OF A KIND"), 3000, 972, 252, false},
    {"Label23", QT_TRANSLATE_NOOP("quintok::FrmMain", "QUINTOK!"), 3480, 972, 252, false},
    {"Label25", QT_TRANSLATE_NOOP("quintok::FrmMain", "CHANCE"), 3960, 972, 252, false},
};

// The cell label of each category: its name, its row in its frame and the
// caption label that names the row.
struct CellRow {
    const char* Name;
    int Top;
    bool Upper;  // in fraUpper, otherwise in fraLower
    const char* Caption;
};

inline constexpr std::array<CellRow, CategoryCount> CellRows = {{
    {"lblOnes", 720, true, "Label1"},
    {"lblTwos", 1200, true, "Label3"},
    {"lblThrees", 1680, true, "Label5"},
    {"lblFours", 2160, true, "Label7"},
    {"lblFives", 2640, true, "Label9"},
    {"lblSixes", 3120, true, "Label11"},
    {"lblSmallStraight", 720, false, "Label13"},
    {"lblLargeStraight", 1320, false, "Label15"},
    {"lblFullHouse", 1920, false, "Label17"},
    {"lblThreeOfAKind", 2520, false, "Label19"},
    {"lblFourOfAKind", 3000, false, "Label21"},
    {"lblQuintok", 3480, false, "Label23"},
    {"lblChance", 3960, false, "Label25"},
}};

// Right edges of the upper and lower tables and the width of the button row,
// by player count 1..4.
struct TableEdges {
    int Upper;
    int Lower;
    int Buttons;
};
inline constexpr std::array<TableEdges, MaxPlayers> EdgesByPlayers = {{
    {1932, 5532, 960},
    {2532, 6132, 1920},
    {3132, 6732, 2880},
    {3732, 7332, 3732},
}};

}  // namespace quintok::tableplaces
