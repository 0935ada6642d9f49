#include "Logic/Cloak/CLoakLogic.h"

#include "Logic/Cloak/LegendMsgs.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
const int kLegendTabCloak = 1;
}

CCLoakLogic::CCLoakLogic() {
    STableFile file("d_cloak_stone.res");
    LoadTableRows<SCloakStone>(
        file,
        [](CDataParse& in, SCloakStone& row) {
            row.nID = in.ReadINT();
            row.nGrid = in.ReadINT();
            row.nLevel = in.ReadINT();
            row.nCol4 = in.ReadINT();
            row.nMergeCount = in.ReadINT();
            row.nCol6 = in.ReadINT();
            for (int& attr : row.nAttr) attr = in.ReadINT();
        },
        [this](std::unique_ptr<SCloakStone> row) {
            const int id = row->nID;
            InsertFirst(m_listCloakStone, id, std::move(row));
        });
}

const SCloakStone* CCLoakLogic::GetCloakStoneData(int itemId) const { return FindRecord(m_listCloakStone, itemId); }

void CCLoakLogic::OnStoneUse(int itemId, unsigned long long instanceId) {
    // The two cloak items only open the hub.
    if (itemId == 18190 || itemId == 18191) {
        MsgCCOpenLegendUI(kLegendTabCloak).send();
        return;
    }
    const SCloakStone* row = GetCloakStoneData(itemId);
    if (!row) {
        Sarnik::CLog::Log("CCLoakLogic.log", "CCLoakLogic::OnStoneUse get the cloak stone info failed!!!itemID = %d",
                          itemId);
        return;
    }
    for (const auto& grid : m_mapStone) {
        if (grid.first == row->nGrid && grid.second >= row->nID && row->nMergeCount != 0) {
            CDataBuff stone;
            stone.PushInt(row->nID);
            SendMsg(MsgId::kCloakStoneCombineOpen, stone.GetData(), static_cast<unsigned int>(stone.GetLength()));
            return;
        }
    }
    CDataBuff request;
    request.PushInt(MsgId::kCloakStoneSet);
    request.PushUInt64(instanceId);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
    MsgCCOpenLegendUI(kLegendTabCloak).send();
}

CCLoakLogic::~CCLoakLogic() {}

bool CCLoakLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

void CCLoakLogic::Update(float dt) {
    (void)dt;
    PanelJournal("CCLoakLogic::Update");
}

}  // namespace Dax
