#include "Logic/Stock/StoreUI.h"

#include "SDK/core/CDataBuff.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
const int kStoreMoveRequest = 112201;
const int kStoreGoldOpenRequest = 112203;

void _Send(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}
} // namespace

CStoreUI::CStoreUI()
{
    PanelJournal("CStoreUI::CStoreUI");
}

CStoreUI::~CStoreUI() {}

void CStoreUI::CreateUI(const void*, unsigned int)
{
    PanelJournal("CStoreUI::CreateUI");
}

void CStoreUI::CloseUI()
{
    PanelJournal("CStoreUI::CloseUI");
}

int CStoreUI::MessageProc(unsigned int, const void*, unsigned int)
{
    PanelJournal("CStoreUI::MessageProc");
    return 1;
}

void CStoreUI::Update(float)
{
    PanelJournal("CStoreUI::Update");
}

CItem* CStoreUI::GetItemInfo(int) const
{
    return nullptr;
}

void CStoreUI::ReqMoveItemTo(unsigned long long instanceId, int cellIndex, int count)
{
    CDataBuff request;
    request.PushInt(kStoreMoveRequest);
    request.PushUInt64(instanceId);
    request.PushInt(cellIndex + 1);
    request.PushInt(count);
    request.PushInt(m_nNpcId);
    _Send(request);
}

void CStoreUI::ReqCostYuanBaoOpenGrid(int cellNumber)
{
    CDataBuff request;
    request.PushInt(kStoreGoldOpenRequest);
    request.PushInt(cellNumber);
    request.PushInt(m_nNpcId);
    _Send(request);
}

} // namespace Dax
