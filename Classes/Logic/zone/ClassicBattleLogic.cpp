#include "Logic/zone/ClassicBattleLogic.h"

#include "SDK/core/CDataBuff.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

CClassicBattleLogic::CClassicBattleLogic() {}

CClassicBattleLogic::~CClassicBattleLogic() {}

void CClassicBattleLogic::GetBattleInfo(bool flag)
{
    PanelJournal("CClassicBattleLogic::GetBattleInfo");
    // The answer opens the window only when the asker wanted it open.
    m_bOpenOnInfo = flag;
    CDataBuff request;
    request.PushInt(static_cast<int>(kInfoRequest));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

int CClassicBattleLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CClassicBattleLogic::MessageProc");
    return 1;
}

void CClassicBattleLogic::Update(float dt)
{
    (void)dt;
    PanelJournal("CClassicBattleLogic::Update");
}

} // namespace Dax
