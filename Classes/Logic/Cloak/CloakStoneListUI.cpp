/*
 * Supplies the shared stone list with the cloak's select and close message ids, its log name and
 * the bag's mergeable cloak stones.
 */
#include "Logic/Cloak/CloakStoneListUI.h"

#include "Logic/Package/BackPackage.h"
#include "Message/MsgIds.h"

namespace Dax {

CCloakStoneListUI::CCloakStoneListUI() : CLegendStoneListBase(MsgId::kCloakStoneSelect, MsgId::kCloakStoneListClose) {}

CCloakStoneListUI::~CCloakStoneListUI() {}

CCloakStoneListUI* CCloakStoneListUI::CreateUI() { return Made(new CCloakStoneListUI()); }

const char* CCloakStoneListUI::LogFile() const { return "CCloakStoneListUI.log"; }

void CCloakStoneListUI::StoneIds(std::list<int>& out) const
{
    // Without a bag, out stays as the caller passed it.
    if (CBackPackage* bag = CBackPackage::GetInstance())
        bag->GetCloakCanMergeStoneList(out);
}

} // namespace Dax
