#include "Logic/Mount/HorseLogic.h"

#include "Activity/HorseUpActivity.h"
#include "Activity/MapSearch.h"
#include "Activity/StateActivity.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Engine/Node.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "ShowObject/COtherShow.h"
#include "Utility/PanelJournal.h"
#include "Utility/Utility.h"

namespace Dax {

CHorseLogic::CHorseLogic() {}

CHorseLogic::~CHorseLogic() {}

CHorseLogic* CHorseLogic::Create() {
    PanelJournal("CHorseLogic::Create");
    return CSingleton<CHorseLogic>::Create();
}

int CHorseLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    if (id == MsgId::kRideState) _OnRideStateMsg(payload, length);
    PanelJournal("CHorseLogic::MessageProc");
    return 1;
}

void CHorseLogic::_OnRideStateMsg(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const unsigned long long playerId = in.ReadINT_64();
    const short horseId = in.ReadINT16();
    const unsigned char ride = in.ReadUINT8();
    if (in.Failed()) {
        Sarnik::CLog::Log("HorseLogic.log", "126103 of %u bytes dropped", length);
        return;
    }
    _ResRidingState(playerId, horseId, ride);
    CRole* hero = CRole::GetInstance();
    if (!hero || hero->GetEntityID() != playerId) return;
    // The HUD's mount button shows mount or dismount after it.
    CUpOrDownEvent event;
    event.cState = ride;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

void CHorseLogic::Update(float dt) {
    (void)dt;
    PanelJournal("CHorseLogic::Update");
}

void CHorseLogic::OnAdvanceResult(int bless) {
    if (CRole* hero = CRole::GetInstance()) hero->SetHorseAdvancedBless(bless);
}

int CHorseLogic::GetBless() const {
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetHorseAdvancedBless() : 0;
}

void CHorseLogic::SetBoxNum(unsigned char box) {
    if (CRole* hero = CRole::GetInstance()) hero->SetRoleHorseBoxNum(box);
}

void CHorseLogic::SetCoolDowns(int first, int second) {
    if (CRole* hero = CRole::GetInstance()) hero->SetRoleHorseCdInfo(first, second);
}

void CHorseLogic::OnRideState(int state, short horseId) {
    CRole* hero = CRole::GetInstance();
    if (!hero || state < 0 || state > 1) return;
    _ResRidingState(hero->GetEntityID(), horseId, static_cast<unsigned char>(state));
}

void CHorseLogic::_ResRidingState(unsigned long long playerId, short horseId, unsigned char ride) {
    if (ride > 1) return;
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(playerId) : nullptr;
    CRole* hero = CRole::GetInstance();
    if (!entity && hero && hero->GetEntityID() == playerId) entity = hero;
    CPlayer* player = entity && entity->Isa(ECT_PLAYER) ? dynamic_cast<CPlayer*>(entity) : nullptr;
    if (!player) return;
    CActivity* head = player->GetCurActivity();
    CMapSearch* travel = head && head->GetActivityType() == EActivity_MapSearch ? dynamic_cast<CMapSearch*>(head) : nullptr;
    COtherShow* mark = travel ? travel->GetAniOtherShow() : nullptr;
    engine::Node* markNode = mark ? mark->GetNode() : nullptr;
    if (ride == 1) {
        CActivityManage& queue = player->GetActivityMgr();
        queue.InsertFrontAct(new CStateActivity(player, player->GetState(), player->GetActionID()));
        queue.InsertFrontAct(new CHorseUpActivity(player, horseId));
        if (markNode) markNode->setPosition(engine::Vec2(0.f, PixelToPhysical(40.f)));
    } else {
        player->HorseDown();
        if (markNode) markNode->setPosition(engine::Vec2(0.f, 0.f));
    }
}

}  // namespace Dax
