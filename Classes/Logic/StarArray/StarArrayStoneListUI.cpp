/*
 * Fits the shared stone picker to star stones: the constructor passes the select and close message
 * ids, and the bag names the stones that can be combined.
 */
#include "Logic/StarArray/StarArrayStoneListUI.h"

#include "Logic/Package/BackPackage.h"
#include "Message/MsgIds.h"

namespace Dax {

CStarArrayStoneListUI::CStarArrayStoneListUI() : CLegendStoneListBase(MsgId::kStarStoneSelect, MsgId::kStarStoneListClose) {}

CStarArrayStoneListUI::~CStarArrayStoneListUI() {}

CStarArrayStoneListUI* CStarArrayStoneListUI::CreateUI() { return Made(new CStarArrayStoneListUI()); }

const char* CStarArrayStoneListUI::LogFile() const { return "CStarArrayStoneListUI.log"; }

void CStarArrayStoneListUI::StoneIds(std::list<int>& out) const
{
    // Without a bag the list is left untouched.
    if (CBackPackage* bag = CBackPackage::GetInstance())
        bag->GetCanMergeStoneList(out);
}

} // namespace Dax
