#include "Logic/StarArray/StarArrayLogic.h"

#include "Logic/Cloak/LegendMsgs.h"
#include "Logic/StarArray/StarArrayDataMgr.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
const int kLegendTabStarArray = 0;
}

CStarArrayLogic::CStarArrayLogic() {
    if (!CStarArrayDataMgr::GetInstance()) m_pData.reset(new CStarArrayDataMgr());
}

CStarArrayLogic::~CStarArrayLogic() {}

void CStarArrayLogic::OnStoneUse(int itemId, unsigned long long instanceId) {
    // The two star array items only open the hub.
    if (itemId == 18262 || itemId == 18263) {
        MsgCCOpenLegendUI(kLegendTabStarArray).send();
        return;
    }
    CStarArrayDataMgr* data = CStarArrayDataMgr::GetInstance();
    const SStarArrayStone* row = data ? data->GetStoneInfo(itemId) : nullptr;
    if (!row) {
        ReportNoFileInfo("GetStoneInfo == NULL:%d", itemId);
        return;
    }
    for (const auto& grid : m_mapStone) {
        if (grid.first == row->d_pos && grid.second >= itemId && row->d_combine_num != 0) {
            CDataBuff stone;
            stone.PushInt(itemId);
            SendMsg(MsgId::kStarStoneCombineOpen, stone.GetData(), static_cast<unsigned int>(stone.GetLength()));
            return;
        }
    }
    CDataBuff request;
    request.PushInt(MsgId::kStarStoneSet);
    request.PushUInt64(instanceId);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
    MsgCCOpenLegendUI(kLegendTabStarArray).send();
}

bool CStarArrayLogic::IsStarArrayExpired() const {
    if (m_llExpireTime == 0) return false;
    return os::WallMillis() / 1000 >= m_llExpireTime;
}

bool CStarArrayLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

void CStarArrayLogic::Update(float dt) {
    (void)dt;
    PanelJournal("CStarArrayLogic::Update");
}

}  // namespace Dax
