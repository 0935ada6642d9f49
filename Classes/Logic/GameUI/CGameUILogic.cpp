#include "Logic/GameUI/CGameUILogic.h"

#include "Eneity/Role/Role.h"
#include "Logic/AutoMachine/CAutoSellBag.h"
#include "Logic/Setting/CSettingUI.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "Utility/CGlobalData.h"
#include "Utility/CMemoryMonitor.h"
#include "Utility/CMessageBox.h"
#include "Utility/SendMsg.h"

namespace Dax {

CGameUILogic::CGameUILogic() {}

CGameUILogic::~CGameUILogic()
{
    _DestroyPlugSetUI();
    _DestroyAutoSellSetUI();
    _DestroySettingUI();
    _DestroyTransfer();
    _DestroyMessageBox();
    delete m_pAutoSellBag;
    m_pAutoSellBag = nullptr;
}

bool CGameUILogic::Init()
{
    _CreatTransferLogic();
    _CreateMessageBox();
    m_pAutoSellBag = new CAutoSellBag();
    m_bInited = true;
    return true;
}

void CGameUILogic::update(float dt)
{
    if (CMemoryMonitor* monitor = CMemoryMonitor::GetInstance())
        monitor->Update(dt);
}

int CGameUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)payload;
    (void)length;
    switch (id) {
    case MsgId::kSettingToggle:
        if (m_pSettingUI)
            _DestroySettingUI();
        else
            _CreateSettingUI();
        break;
    case MsgId::kSettingClose:
        _DestroySettingUI();
        break;
    case MsgId::kDownloadReward: {
        CSystemSetting* settings = CSystemSetting::GetInstance();
        if (settings && settings->GetHideUpdate())
            break;
        CDataBuff request;
        request.PushInt(MsgId::kDownloadRewardRequest);
        SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
        break;
    }
    case MsgId::kMemoryShort:
        _CallBackMemLack();
        break;
    case MsgId::kPlugSetOpen: _CreatePlugSetUI(); break;
    case MsgId::kPlugSetClose: _DestroyPlugSetUI(); break;
    case MsgId::kAutoSellSetOpen: _CreateAutoSellSetUI(); break;
    case MsgId::kAutoSellSetClose: _DestroyAutoSellSetUI(); break;
    case MsgId::kPlugSetSellSummary: _PlugSetMessage(id, payload, length); break;
    case MsgId::kPlugSetSellCancelled: _PlugSetMessage(id, payload, length); break;
    case MsgId::kAutoSellBagOpen: _OpenAutoSellBag(); break;
    case MsgId::kAutoSellBagClose: _CloseAutoSellBag(); break;
    default:
        break;
    }
    return 1;
}

void CGameUILogic::_CallBackMemLack()
{
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    int threshold = kMemLackLevel;
    if (CGlobalData* globals = CGlobalData::GetInstance()) {
        if (GlobalData* row = globals->GetGlobalData(kMemLackLevelRow))
            threshold = row->value;
    }
    if (m_bMemLackNoticed || hero->GetLevel() >= threshold)
        return;
    m_bMemLackNoticed = true;
    SendMsg(MsgId::kMemNoticeOpen, nullptr, 0);
}

} // namespace Dax
