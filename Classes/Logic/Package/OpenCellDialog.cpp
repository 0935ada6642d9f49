/*
 * Computes and shows the offer to open closed cells for gold, and counts down to the next free
 * cell. SOpenCellState ties the free functions together: SetEndCell sums the offer and writes its
 * texts and colour, SetTime and OnUpdate keep the countdown, and ConfirmOk decides whether a
 * request may go out. The labels must be put first, since the dynamic texts are then written over
 * their raw formats. A text missing from the table leaves the widget with what it already shows.
 */
#include "Logic/Package/OpenCellDialog.h"

#include <algorithm>
#include <climits>

#include "Config/LanguageWordsMgr.h"
#include "Config/OpenCellData.h"
#include "Config/UITextFormat.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/IntRange.h"

namespace Dax {

const char* const SOpenCellDialogTexts::kLayout = "ui/open_grid.ui";
const char* const SOpenCellDialogTexts::kTimeText = "static_txt_tsxx02";
const char* const SOpenCellDialogTexts::kCellText = "static_txt_tsxx06";
const char* const SOpenCellDialogTexts::kGoldText = "static_txt_tsxx07";
const char* const SOpenCellDialogTexts::kCancelButton = "currency_btn212";
const char* const SOpenCellDialogTexts::kOkButton = "currency_btn211";

namespace {

struct SLabel {
    const char* name;
    int textId;
};

const SLabel kLabels[] = {
    {"static_txt_biaoti", 100710018},
    {SOpenCellDialogTexts::kCancelButton, 100710009},
    {SOpenCellDialogTexts::kOkButton, 100710010},
    {"static_txt_tsxx01", 100710017},
    {SOpenCellDialogTexts::kTimeText, SOpenCellDialogTexts::kCountdownText},
    {"static_txt_tsxx03", 100710015},
    {"static_txt_tsxx04", 100710014},
    {"static_txt_tsxx05", 100710013},
    {SOpenCellDialogTexts::kCellText, SOpenCellDialogTexts::kCellsText},
    {SOpenCellDialogTexts::kGoldText, SOpenCellDialogTexts::kCostText},
};

} // namespace

SOpenCellOffer OpenCellOffer(int kind, int openCount, int cell) {
    SOpenCellOffer offer;
    // Subtracted in 64 bits, so extreme cell numbers cannot overflow before the result is held to
    // 0..7.
    const long long wanted = static_cast<long long>(cell) - openCount;
    // With 20 cells open, tapping 25 offers 5 cells and ends at 25; tapping 40 wants 20, is held
    // to 7 and ends at 27; tapping 18 offers none and ends at 20.
    offer.nCells = static_cast<int>(std::max<long long>(0, std::min<long long>(SOpenCellDialogTexts::kMaxCells, wanted)));
    offer.nEndCell = openCount + offer.nCells;
    long long cost = 0, amount1 = 0, amount2 = 0;
    COpenCellData* table = COpenCellData::GetInstance();
    // Starts at the first closed cell. Without a table the loop does not run, and the offer keeps
    // its cells at a cost of 0, which ConfirmOk refuses.
    for (int c = openCount + 1; table && c <= offer.nEndCell; ++c) {
        const SOpenCellInfo* info = table->GetOpenCellInfo(kind, c);
        if (!info) continue;
        cost += info->nGold;
        amount1 += info->nAmount1;
        amount2 += info->nAmount2;
    }
    // The sums are kept in 64 bits and held to an int only at the end, so large records cannot
    // wrap to a negative cost.
    offer.nCost = ClampToInt(cost);
    offer.nAmount1 = ClampToInt(amount1);
    offer.nAmount2 = ClampToInt(amount2);
    return offer;
}

std::string OpenCellWord(int textId) {
    std::string text = UIText(textId);
    if (text.empty()) ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", textId);
    return text;
}

void PutOpenCellLabels(CWidgetForm* form) {
    if (!form) return;
    for (const SLabel& label : kLabels) {
        // A name whose widget is absent or not a CStaticText is skipped without a log entry.
        CStaticText* widget = dynamic_cast<CStaticText*>(form->GetChild(label.name));
        if (!widget) continue;
        const std::string text = OpenCellWord(label.textId);
        if (!text.empty()) widget->SetText(text);
    }
}

double OpenCellClampTime(double seconds) {
    // The comparison is false for a value that is not a number, which is how that case also
    // becomes 0.
    return seconds > 0.0 ? seconds : 0.0;
}

std::string OpenCellCountdown(int currentCell, double seconds) {
    const std::string format = OpenCellWord(SOpenCellDialogTexts::kCountdownText);
    if (format.empty()) return std::string();
    const int whole = TruncToInt(OpenCellClampTime(seconds));
    // 7384.9 seconds is cut to 7384, which gives 2 hours, 3 minutes and 4 seconds. Hours are not
    // wrapped into days.
    const int hours = whole / 3600, minutes = whole % 3600 / 60, rest = whole % 60;
    return CutUTF8(FormatUIText(format, {currentCell, hours, minutes, rest}), SOpenCellDialogTexts::kTextBytes);
}

std::string OpenCellCellsText(const SOpenCellOffer& offer) {
    const std::string format = OpenCellWord(SOpenCellDialogTexts::kCellsText);
    if (format.empty()) return std::string();
    return FormatUIText(format, {offer.nCells, offer.nAmount1, offer.nAmount2});
}

std::string OpenCellCostText(int cost) {
    const std::string format = OpenCellWord(SOpenCellDialogTexts::kCostText);
    if (format.empty()) return std::string();
    return FormatUIText(format, {cost, cost});
}

void ColourOpenCellCost(CStaticText* text, int gold, int cost) {
    if (!text) return;
    // Gold equal to the cost is green, matching the test in ConfirmOk that lets such a purchase
    // through.
    if (gold < cost)
        text->SetColor(255, 0, 0);
    else
        text->SetColor(0, 255, 0);
}

int OpenCellPlayerGold() {
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetGold() : 0;
}

// A cost of 500 with 320 gold gives 180. The result is negative when the gold exceeds the cost;
// ConfirmOk calls this just when it falls short.
int OpenCellShortfall(int cost, int gold) { return ClampToInt(static_cast<long long>(cost) - gold); }

void ReportOpenCell(int textId) {
    CReportMessageEvent event;
    event.nType = 1;
    event.strText = UIText(textId);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

void PostOpenCell(unsigned int id) { SendMsg(id, nullptr, 0); }

void PostOpenCell(unsigned int id, int value) {
    CDataBuff payload;
    payload.PushInt(value);
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// Set nCurCell before calling this, because the countdown text contains it. The time is stored
// even when there is no label to show it.
void SOpenCellState::SetTime(double seconds)
{
    dTime = OpenCellClampTime(seconds);
    if (!pTimeText)
        return;
    const std::string text = OpenCellCountdown(nCurCell, dTime);
    if (!text.empty())
        pTimeText->SetText(text);
}

void SOpenCellState::SetEndCell(int kind, int openCount, int cell)
{
    const SOpenCellOffer offer = OpenCellOffer(kind, openCount, cell);
    // The end cell is taken from the offer, not from the tap, so it may lie before the tapped cell
    // when the limit of seven applies.
    nEndCell = offer.nEndCell;
    nCost = offer.nCost;
    if (pCellText) {
        const std::string text = OpenCellCellsText(offer);
        if (!text.empty())
            pCellText->SetText(text);
    }
    if (pGoldText) {
        const std::string text = OpenCellCostText(nCost);
        if (!text.empty())
            pGoldText->SetText(text);
    }
    // The cost may have changed, so the colour is worked out again. Call UpdateGoldColor alone
    // when just the player's gold changes.
    UpdateGoldColor();
}

void SOpenCellState::UpdateGoldColor()
{
    ColourOpenCellCost(pGoldText, OpenCellPlayerGold(), nCost);
}

void SOpenCellState::OnUpdate(float dt)
{
    // Written as a negation so that a time that is not a number also stops here, along with the
    // initial -1 and a finished countdown.
    if (!(dTime > 0.0))
        return;
    const int before = TruncToInt(dTime);
    dTime -= dt;
    // Going from 5.05 to 4.95 changes the whole second from 5 to 4 and rewrites the text; 5.2 to
    // 5.1 does not. Passing from 0.05 to -0.05 changes nothing on the label, which already shows
    // 0, and the next call stops at the test above.
    if (TruncToInt(dTime) != before)
        SetTime(dTime);
}

bool SOpenCellState::ConfirmOk(int openCount) const
{
    // Pass the count as it is now, not as it was when the offer was made: cells can open by
    // themselves in between. An offer up to 25 is void once 25 are open.
    if (openCount >= nEndCell) {
        ReportOpenCell(SOpenCellDialogTexts::kOpenedMeanwhileText);
        return false;
    }
    // A cost of 0 is refused without a notice; it arises when no cells are offered or their
    // records add up to nothing.
    if (nCost == 0)
        return false;
    const int gold = OpenCellPlayerGold();
    if (gold < nCost) {
        ReportOpenCell(SOpenCellDialogTexts::kGoldShortText);
        // The tip carries the missing amount, not the full cost.
        PostOpenCell(MsgId::kGoldShortTip, OpenCellShortfall(nCost, gold));
        return false;
    }
    return true;
}

} // namespace Dax
