#pragma once
// What the bag's and the warehouse's cell-opening dialogs share: the offer for a tapped
// cell, the texts they put into "ui/open_grid.ui" and their two colours of the cost.

#include <string>

namespace Dax {

class CStaticText;
class CWidgetForm;

// Opening the cells after the open ones up to a tapped cell at once, at most seven.
struct SOpenCellOffer {
    int nCells = 0;     // 0..7
    int nEndCell = 0;   // open count + cells
    int nCost = 0;      // gold, summed over the cells' table records
    int nAmount1 = 0;   // the records' two further numbers, summed
    int nAmount2 = 0;
};

struct SOpenCellDialogTexts {
    static const char* const kLayout;  // "ui/open_grid.ui"
    static const char* const kTimeText, *const kCellText, *const kGoldText;
    static const char* const kCancelButton, *const kOkButton;
    enum {
        kCountdownText = 100710016,  // (cell, hours, minutes, seconds)
        kCellsText = 100710012,      // (cells, first sum, second sum)
        kCostText = 100710011,       // (cost, cost)
        kOpenedMeanwhileText = 100720006,
        kGoldShortText = 100720007,
        kMaxCells = 7,
        kZOrder = 100,
        kTextBytes = 511,            // the countdown's 512-byte buffer, its end byte kept
    };
};

// Sums the records of cells open count + 1 .. the end cell of a table kind (1 bag, 2
// warehouse); a cell without a record adds nothing.
SOpenCellOffer OpenCellOffer(int kind, int openCount, int cell);

// The static labels and captions, and the three dynamic texts' unformatted texts. An id
// without a text is logged and its widget keeps its layout text.
void PutOpenCellLabels(CWidgetForm* form);
// The text of an id, or empty (logged) when the table has none.
std::string OpenCellWord(int textId);

// The remaining time: negative or not a number is 0. Its whole seconds are taken with
// TruncToInt, so a time past the int's end shows as the longest one.
double OpenCellClampTime(double seconds);
// The countdown with whole hours, minutes and seconds of the time; empty without a text.
std::string OpenCellCountdown(int currentCell, double seconds);
std::string OpenCellCellsText(const SOpenCellOffer& offer);
std::string OpenCellCostText(int cost);
// Red when the gold does not cover the cost, else green.
void ColourOpenCellCost(CStaticText* text, int gold, int cost);

// The player's gold, 0 without a bag.
int OpenCellPlayerGold();
// What the gold lacks of the cost, held to an int.
int OpenCellShortfall(int cost, int gold);
// Raises "Report_Message" (kind 1) with a UI text on the public bus.
void ReportOpenCell(int textId);
// What both dialogs keep of their offer and countdown, and the steps they take alike.
struct SOpenCellState {
    CStaticText* pTimeText = nullptr;
    CStaticText* pCellText = nullptr;
    CStaticText* pGoldText = nullptr;
    double dTime = -1.0;  // seconds until the current cell opens by itself
    int nCurCell = 0;     // the next cell to open by time
    int nEndCell = 0;     // the last cell OK would open
    int nCost = 0;

    void SetTime(double seconds);
    // The offer of a table kind up to a tapped cell, with its texts and the cost's colour.
    void SetEndCell(int kind, int openCount, int cell);
    void UpdateGoldColor();
    // Counts the time down; the text changes with each whole second.
    void OnUpdate(float dt);
    // OK: true when the request for the end cell is to be sent; otherwise the notice of
    // cells opened meanwhile, or of too little gold with its shortfall tip.
    bool ConfirmOk(int openCount) const;
};

// Posts a client message with no payload, or with one 32-bit value.
void PostOpenCell(unsigned int id);
void PostOpenCell(unsigned int id, int value);

} // namespace Dax
