/*
 * Opens the conversation with an NPC in a single running frame. The start checks the distance and
 * ends the action if the hero is too far away. The running frame then settles the entity id, sends
 * the talk request and chooses one reaction: a task window if a task is given, otherwise one that
 * depends on the NPC's function and template.
 */
#include "Activity/OpenNpcTaskBox.h"

#include <cmath>

#include "Activity/ErrandMessages.h"
#include "Activity/RoleCollect.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Npc.h"
#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const int kTooFarText = 107320108;
const int kNoSiegeCarText = 107320107;
const int kSiegeCarFunction = 6;
const unsigned long long kNoEntity = ~0ull;

// Null when the id is unknown or belongs to something other than an NPC.
CNpc* FindNpc(unsigned long long id) {
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* entity = registry ? registry->GetEntity(id) : nullptr;
    return entity && entity->Isa(ECT_NPC) ? dynamic_cast<CNpc*>(entity) : nullptr;
}

}  // namespace

bool OpenNpcTaskBox::IsGatheringPoint(int templateId) {
    return templateId == 12300 || (templateId >= 40000 && templateId <= 40005);
}

bool OpenNpcTaskBox::IsSilent(int templateId) {
    return templateId == 12290 || (templateId >= 50001 && templateId <= 50003);
}

bool OpenNpcTaskBox::InitActivity() {
    if (GetActivityStatus() != EActivity_Wait) return false;
    CActivity::InitActivity();
    // The distance is judged on the entity whose id is the template id, as the
    // server numbers its fixed NPCs; an NPC not found so is not judged.
    CNpc* npc = FindNpc(static_cast<unsigned long long>(static_cast<long long>(m_nTemplateId)));
    CRole* hero = CRole::GetInstance();
    // Returning true without a check lets the talk go ahead.
    if (!npc || !hero || npc->GetType() == 1) return true;
    const float dx = npc->GetPixelX() - hero->GetPixelX();
    const float dy = npc->GetPixelY() - hero->GetPixelY();
    if (std::sqrt(dx * dx + dy * dy) > kTalkDistance) {
        errand::Report(kTooFarText);
        // Ending here keeps the action from reaching the frame that sends the request.
        SetActivityStatus(EActivity_Over);
    }
    return true;
}

bool OpenNpcTaskBox::DoActivity(float dt) {
    (void)dt;
    CEntityManager* registry = CEntityManager::GetInstance();
    unsigned long long id = registry ? registry->GetEntityOnlyID(ECT_NPC, m_nTemplateId) : kNoEntity;
    // An id given by the caller wins over the one looked up by template; 0 means none was given.
    if (m_llNpcId != 0) id = m_llNpcId;
    if (id != kNoEntity) errand::SendIdRequest(MsgId::kNpcTalkRequest, id);
    // A task comes first and needs only the template id, so its window is posted even when no NPC
    // was found.
    if (m_nTaskId != 0) {
        errand::PostNpcWindow(MsgId::kNpcTaskWindow, m_nTemplateId, m_nTaskId);
    } else if (CNpc* npc = id != kNoEntity ? FindNpc(id) : nullptr) {
        // Checked before the template ranges, so an NPC with this function never gathers or opens
        // the ordinary window.
        if (npc->GetFuncId() == kSiegeCarFunction) {
            CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
            // The window opens only while the battle state is not 0; otherwise the player gets a
            // notice.
            if (world && world->GetCountryBattleState() != 0) {
                errand::PostNpcWindow(MsgId::kSiegeCarWindow, m_nTemplateId, 0);
            } else {
                CLanguageWords* words = CLanguageWords::GetInstance();
                const std::string text = words ? words->GetLanguageData(kNoSiegeCarText) : std::string();
                SendNoticeMsg(1, text.c_str());
            }
        } else if (IsGatheringPoint(m_nTemplateId)) {
            // This cancels the hero's queue, this action with it.
            if (CRole* hero = CRole::GetInstance())
                hero->DoActivity(new CRoleCollect(npc->GetCollectTime(), m_nTemplateId, id));
        } else if (!IsSilent(m_nTemplateId)) {
            // Silent templates get no window, though the talk request above has already gone out.
            errand::PostNpcWindow(MsgId::kNpcFuncWindow, m_nTemplateId, 0);
        }
    }
    ActivityOver();
    return true;
}

}  // namespace Dax
