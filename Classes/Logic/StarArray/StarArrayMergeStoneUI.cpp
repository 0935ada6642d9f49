/*
 * Supplies what is particular to star stones to a shared combine-panel base: the message ids and
 * report texts in one constant record, and overrides for the stones one combine takes, the request
 * it sends and the picker it opens. The other methods forward to the base, which keeps the shown
 * stone and the picker.
 */
#include "Logic/StarArray/StarArrayMergeStoneUI.h"

#include "Logic/StarArray/StarArrayDataMgr.h"
#include "Logic/StarArray/StarArrayMsgs.h"
#include "Logic/StarArray/StarArrayStoneListUI.h"
#include "Message/MsgIds.h"

namespace Dax {

// The entries are positional, so their order has to match SKind's fields, and each format
// placeholder has to match the argument the base passes.
const CLegendStoneMergeBase::SKind CStarArrayMergeStoneUI::kKind = {
    "CStarArrayMergeStoneUI.log",
    MsgId::kStarStoneListClose,
    MsgId::kStarStoneListOpen,
    MsgId::kStarStoneSelect,
    MsgId::kStarStoneCombineClose,
    "80 dropped: %u bytes",
    "84 dropped: %u bytes",
    "CStarArrayMergeStoneUI::CreateUI Node the ui file of %s failed!!!",
    "CStarArrayMergeStoneUI::CreateUI Node get the child of m_pMergeForm failed!!!",
    "CStarArrayMergeStoneUI::UpdateStoneTxt get the item data of %d failed~~~",
    "CStarArrayMergeStoneUI::UpdateStoneTxt get the stone data of %d failed~~~",
    "CStarArrayMergeStoneUI::UpdateStoneTxt get the child of merge form failed~~~",
    false,
    false,
};

CStarArrayMergeStoneUI::CStarArrayMergeStoneUI() : CLegendStoneMergeBase(kKind) {}

CStarArrayMergeStoneUI::~CStarArrayMergeStoneUI() {}

void CStarArrayMergeStoneUI::SetIconData(int stoneId, CItemIconBox*& box, EIconPos pos)
{
    ShowStone(stoneId, box, static_cast<int>(pos));
}

void CStarArrayMergeStoneUI::OnStoneIconClicked(CWidget* widget) { ShowHighStoneTip(widget); }

CStarArrayStoneListUI* CStarArrayMergeStoneUI::GetStoneList() const
{
    // The unchecked downcast holds because MakeStoneList below makes no other picker type.
    return static_cast<CStarArrayStoneListUI*>(StoneList());
}

bool CStarArrayMergeStoneUI::MergeCount(int stoneId, int& need) const
{
    CStarArrayDataMgr* data = CStarArrayDataMgr::GetInstance();
    const SStarArrayStone* row = data ? data->GetStoneInfo(stoneId) : nullptr;
    // On false, need keeps the caller's value, so it may be read only after true.
    if (!row)
        return false;
    need = row->d_combine_num;
    return true;
}

void CStarArrayMergeStoneUI::SendMerge(int stoneId) const { ReqStarArrayStoneCombine(stoneId, 1).send(); }

CLegendStoneListBase* CStarArrayMergeStoneUI::MakeStoneList() const { return CStarArrayStoneListUI::CreateUI(); }

} // namespace Dax
