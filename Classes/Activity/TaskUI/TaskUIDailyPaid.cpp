// The daily page's paid actions: finish one, finish all, lower or raise the difficulty.
// Each asks the task request dialog (reputation first, then gold) or opens the
// not-enough-gold tip; the confirmed answer reaches OnTaskMess.
#include "Activity/TaskUI/TaskUI.h"

namespace Dax {

namespace {

struct SPaid {
    int kind;
    int reputation;
    int gold;
    int title;
    int goldLine;
};

const SPaid kFinishOne = {CTaskUI::kAskDailyFinish, 100, 10, 101410069, 101410070};
const SPaid kFinishAll = {CTaskUI::kAskDailyFinishAll, 1000, 100, 101410071, 101410072};
const SPaid kEasier = {CTaskUI::kAskDailyEasier, 50, 5, 101410073, 101410074};
const SPaid kHarder = {CTaskUI::kAskDailyHarder, 50, 5, 101410075, 101410076};

} // namespace

void CTaskUI::OnPaymentFinish(CWidget*)
{
    _AskToPay(kFinishOne.kind, kFinishOne.reputation, kFinishOne.gold, kFinishOne.title, kFinishOne.goldLine);
}

void CTaskUI::OnPaymentAllFinish(CWidget*)
{
    _Report(kReportFinishAll, 0);
    _AskToPay(kFinishAll.kind, kFinishAll.reputation, kFinishAll.gold, kFinishAll.title, kFinishAll.goldLine);
}

void CTaskUI::OnDecreaseHard(CWidget*)
{
    _AskToPay(kEasier.kind, kEasier.reputation, kEasier.gold, kEasier.title, kEasier.goldLine);
}

void CTaskUI::OnAddHard(CWidget*)
{
    _AskToPay(kHarder.kind, kHarder.reputation, kHarder.gold, kHarder.title, kHarder.goldLine);
}

} // namespace Dax
