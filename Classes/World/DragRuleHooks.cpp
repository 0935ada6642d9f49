#include "World/DragRuleHooks.h"

#include "Logic/CharacterPanel/EquipDragRules.h"
#include "Logic/Package/PackDragRules.h"
#include "Logic/Stock/StoreDragRules.h"
#include "Logic/Trade/TradeSystem.h"
#include "SDK/gui/CDragEvent.h"

namespace Dax {

namespace {

void IntoTrade(unsigned long long instanceId, int slot, int cell)
{
    if (CTradeSystem* trade = CTradeSystem::GetInstance())
        trade->AddTradeItem(instanceId, slot, cell);
}

}  // namespace

void InstallDragRules()
{
    // The skill window and the shortcut bar start no drags that a drop acts on: their
    // kinds have no rule set.
    CDragEvent::SetRuleSet("packUI", &PackToOther);
    CDragEvent::SetRuleSet("StoreUI", &StoreToOther);
    CDragEvent::SetRuleSet("equipUI", &EquipToOther);
    SetPackTradeSink(&IntoTrade);
}

}  // namespace Dax
