/*
 * Fits the shared stone merge panel to cloak stones: a constant record gives the base its message
 * ids and log texts, and the overrides supply the merge cost, the server request and the stone
 * list.
 */
#include "Logic/Cloak/CloakStoneMergeUI.h"

#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/Cloak/CloakStoneListUI.h"
#include "Logic/Cloak/LegendMsgs.h"
#include "Message/MsgIds.h"

namespace Dax {

// Filled by position, so the entries must keep the order of SKind's fields.
const CLegendStoneMergeBase::SKind CCloakStoneMergeUI::kKind = {
    "CCloakStoneMergeUI.log",
    MsgId::kCloakStoneListClose,
    MsgId::kCloakStoneListOpen,
    MsgId::kCloakStoneSelect,
    MsgId::kCloakStoneCombineClose,
    "101 dropped: %u bytes",
    "105 dropped: %u bytes",
    "CCloakStoneMergeUI::CreateUI Node the ui file of %s failed!!!",
    "CCloakStoneMergeUI::CreateUI get the child of the merge form failed!!!",
    "CCloakStoneMergeUI::UpdateStoneTxt no templates for %d",
    "CCloakStoneMergeUI::UpdateStoneTxt no templates for %d",
    nullptr,
    true,
    true,
};

CCloakStoneMergeUI::CCloakStoneMergeUI() : CLegendStoneMergeBase(kKind) {}

CCloakStoneMergeUI::~CCloakStoneMergeUI() {}

void CCloakStoneMergeUI::SetStoneData(int stoneId, CItemIconBox*& box, ECloakIconPos pos)
{
    ShowStone(stoneId, box, static_cast<int>(pos));
}

void CCloakStoneMergeUI::OnHighStoneIconClicked(CWidget* widget) { ShowHighStoneTip(widget); }

// The cast is unchecked and relies on MakeStoneList, which makes nothing but a CCloakStoneListUI.
CCloakStoneListUI* CCloakStoneMergeUI::GetStoneList() const { return static_cast<CCloakStoneListUI*>(StoneList()); }

// On false (no logic instance, or no row for the id) need keeps its old value.
bool CCloakStoneMergeUI::MergeCount(int stoneId, int& need) const
{
    CCLoakLogic* logic = CCLoakLogic::GetInstance();
    const SCloakStone* row = logic ? logic->GetCloakStoneData(stoneId) : nullptr;
    if (!row)
        return false;
    need = row->nMergeCount;
    return true;
}

void CCloakStoneMergeUI::SendMerge(int stoneId) const { MsgCSStoneCombine(stoneId, 1).SendMsg(); }

CLegendStoneListBase* CCloakStoneMergeUI::MakeStoneList() const { return CCloakStoneListUI::CreateUI(); }

} // namespace Dax
