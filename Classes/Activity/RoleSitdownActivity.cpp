/*
 * Adds to the base meditation the messages and show changes that concern the hero. Each override
 * does its own part first and then hands over to CPlayerSitdownActivity. The end relies on that
 * order, because it still reads the sit type that the meditation ran with. A missing hero ends the
 * start at once, before a message is sent.
 */
#include "Activity/RoleSitdownActivity.h"

#include "Config/EffectInfoMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/Role/RoleLinks.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kFootRing = "jiaodiguangjuan";
const char* const kFootRingEffect = "other/83";

}  // namespace

CRoleSitdownActivity::CRoleSitdownActivity(const SSitdownParams& params)
    : CPlayerSitdownActivity(CRole::GetInstance(), params) {}

bool CRoleSitdownActivity::InitActivity() {
    if (!m_pPlayer) return CActivity::ActivityOver();
    // A repeated start is logged and skips the messages and the ring removal, but still goes on to
    // the base start.
    if (m_bInited) {
        ReportNoFileInfo("重复初始化活动");
    } else {
        if (m_nSitType == 3) m_pPlayer->RemoveOtherShow(kFootRing);
        if (m_nSitType == 2) {
            SendMsg(MsgId::kDazuoPartnerClose, nullptr, 0);
            m_pPlayer->RemoveOtherShow(kFootRing);
        }
        SendMsg(MsgId::kDazuoPanelOpen, nullptr, 0);
    }
    return CPlayerSitdownActivity::InitActivity();
}

bool CRoleSitdownActivity::ActivityOver() {
    // An action that was not initialised has opened no panel, so it closes none.
    if (!m_bInited || !m_pPlayer) return false;
    if (m_nSitType == 2 || m_nSitType == 3) {
        // The star-array effect when it is valid, else the ring, but only from its own record.
        CRole* hero = CRole::GetInstance();
        SRoleLinks& links = CRole::RoleLinks();
        const bool starArray = hero && hero->GetStarArrayID() > 0 && links.starArrayActive && links.starArrayActive();
        SEffectInfo ring;
        CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance();
        const bool ringRecord = effects && effects->GetEffectInfoByKey(kFootRingEffect, ring);
        if (hero && (starArray || ringRecord)) AttachHeroFootRing(*hero);
    }
    SendMsg(MsgId::kDazuoPanelClose, nullptr, 0);
    return CPlayerSitdownActivity::ActivityOver();
}

bool CRoleSitdownActivity::CancelActivity() {
    // Only an action that is already running asks the server to stop; one still waiting in the
    // queue is cancelled locally.
    if (GetActivityStatus() == EActivity_Doing) {
        CDataBuff request;
        request.PushInt(MsgId::kRequestSitdown);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
    }
    return CPlayerSitdownActivity::CancelActivity();
}

}  // namespace Dax
