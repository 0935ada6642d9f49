#include "World/CMainLogic.h"

// Managers, pause, resume and shutdown.

#include "Engine/Director.h"
#include "Engine/HttpRequest.h"
#include "Engine/Sprite.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/net/CHttpCommunication.h"
#include "ShowObject/Notice/GameNotice.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/SendMsg.h"
#include "World/CWorld.h"

using namespace Dax;

bool CMainLogic::InitRes()
{
    if (m_bResInited)
        return true;
    if (!ResourceSteps::Run(ResourceSteps::InitRes(), *this))
        return false;
    m_bResInited = true;
    return true;
}

bool CMainLogic::UnInitRes()
{
    ResourceSteps::Run(ResourceSteps::UnInitRes(), *this);
    return true;
}

bool CMainLogic::UnInit()
{
    if (m_bUnInitDone)
        return false;
    m_bUnInitDone = true;
    ResourceSteps::Run(ResourceSteps::UnInit(), *this);
    return true;
}

void CMainLogic::RunHostStep(EHostStep step)
{
    switch (step) {
    case EHostStep::kNone:
        break;
    case EHostStep::kClearResFlag:
        m_bResInited = false;
        break;
    case EHostStep::kStatisticsWorker:
        CHttpCommunication::Exit();
        break;
    case EHostStep::kConnection:
        // Joins the send and parse threads and waits out the network thread's handlers.
        m_communication.Destroy();
        m_nConnectKind.store(kConnNone);
        break;
    case EHostStep::kWorld:
        _DestroyWorld(m_eGameStatu);
        break;
    case EHostStep::kSceneMgr:
        CSceneMgr::DestroyInstance();
        m_pSceneMgr = nullptr;
        break;
    case EHostStep::kFonts:
        m_fontManager.Uninitialize();
        break;
    case EHostStep::kServerListRequest:
        _DropServerListRequest();
        break;
    case EHostStep::kLogo:
        engine::RemoveAndRelease(m_pLogo);
        break;
    case EHostStep::kTouchDelegate:
        if (engine::Director::peekInstance())
            engine::Director::peekInstance()->getTouchDispatcher()->removeDelegate(this);
        break;
    case EHostStep::kFrameUpdate:
        if (engine::Director* director = engine::Director::peekInstance()) {
            director->getScheduler()->unscheduleAllForTarget(static_cast<CObjectBase*>(this));
            director->SetCallBackRelease(nullptr);
        }
        break;
    }
}

void CMainLogic::ReleaseCallBack()
{
    UnInit();
}

void CMainLogic::saveData()
{
    if (m_pWorld)
        m_pWorld->saveData();
}

void CMainLogic::OnPause()
{
    m_fontManager.Uninitialize();
    ::SendMsg(MsgId::kResume, nullptr, 0);
}

void CMainLogic::OnResume()
{
    _RegisterFont(true);
    if (CWidgetMgr::GetInstance())
        CWidgetMgr::GetInstance()->RefreshFont();
    if (CGameNotice::GetInstance())
        CGameNotice::GetInstance()->OnResume();
    if (m_eGameStatu == EGS_LOGIN)
        ::SendMsg(MsgId::kCancelLogin, nullptr, 0);
}
