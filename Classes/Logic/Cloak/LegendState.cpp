#include "Logic/Cloak/LegendState.h"

#include <climits>

#include "Config/CommonLevelUpDataMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Logic/Cloak/LegendMsgs.h"
#include "Logic/Cloak/LegendReminders.h"
#include "Logic/Package/BackPackage.h"
#include "Message/MsgIds.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
const double kOverBound = static_cast<double>(1e-5f);
// Stands in for a missing material from record 40 on.
const int kSubstituteItem = 20516;
const int kSubstituteAbove = 39;
}  // namespace

void HandLegendLookOn(unsigned int id, const void* payload, unsigned int length) {
    CDataParse in(payload, length, true);
    const unsigned long long playerId = in.ReadINT_64();
    in.ReadINT();
    if (in.Failed()) return;
    CEntityManager* entities = CEntityManager::GetInstance();
    CPlayer* player = entities ? dynamic_cast<CPlayer*>(entities->GetEntity(playerId)) : nullptr;
    if (player) player->MessageProc(id, payload, length);
}

void OpenLegendOnPurchase(bool (CGlobalInstanceMsg::*isSet)() const, void (CGlobalInstanceMsg::*clear)(bool),
                          int tab) {
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    if (!world || !(world->*isSet)()) return;
    ::SendMsg(MsgId::kVipShopClose, nullptr, 0);
    MsgCCOpenLegendUI(tab).send();
    (world->*clear)(false);
}

bool LegendTimeOver(double left) { return left >= -kOverBound && left <= kOverBound; }

bool LegendStepItemsHeld(SLevelUpData& step, int record, CBackPackage& bag, int& item, int& need) {
    // A text that is not JSON lists nothing: the server decides.
    for (const SNeedEntry& n : CCommonLevelUpDataMgr::NeedListOf(step).entries) {
        // An element that is no pair of integers is skipped, as the to-do check skips it.
        if (!n.bNumbers) continue;
        item = n.nItemId;
        need = n.nNeedNum;
        // Two counts of the int's range can pass it together.
        long long have = bag.GetItemNumNotExpired(item);
        if (record > kSubstituteAbove) have += bag.GetItemNumNotExpired(kSubstituteItem);
        if (have < need) return false;
    }
    return true;
}

void PostLegendStageUpReminder(int sub, const std::string& name, std::size_t bytes) {
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (!presage) return;
    PostLegendReminder(sub, FormatUIText(presage->GetShowFormat(sub), std::vector<std::string>{name}, bytes));
}

void PostLegendBlessReminder(int sub, int bless, float seconds) {
    CPresageLogic* presage = CPresageLogic::GetInstance();
    // The countdown is the server's 32-bit value as a float: the largest ones round past the
    // 32-bit range and are held to it before they become whole seconds.
    const int t = seconds >= 2147483647.f ? INT_MAX : static_cast<int>(seconds);
    if (!presage || bless < 1 || t < 1) {
        PostLegendReminderGone(sub);
        return;
    }
    const std::string text = FormatUIText(presage->GetShowFormat(sub), {t / 3600, (t % 3600) / 60, t % 60});
    PostLegendReminder(sub, CutUTF8(text, kLegendReminderBytes));
}

bool LegendReminderClicked(Event& event, int stageUp, int bless) {
    if (event.name != CPresageClick::EventName) return false;
    CPresageClick* click = dynamic_cast<CPresageClick*>(&event);
    return click && (click->nId == stageUp || click->nId == bless);
}

}  // namespace Dax
