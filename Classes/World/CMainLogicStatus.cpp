#include "World/CMainLogic.h"

// The game status machine, the logo and the login road.

#include "Config/LanguageWordsMgr.h"
#include "Engine/Action.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Logic/Login/CLogin.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "OS/Random.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/Utility.h"
#include "VerUpdate/CVerUpdate.h"
#include "VerUpdate/updateGlobal.h"
#include "World/CGameWorld.h"
#include "World/CLoginWorld.h"
#include "World/CMainLogicShared.h"

using namespace Dax;
using namespace mainlogic;

namespace {

const char* const kDamagedFilesText =
    "文件损坏,请删除sdcard卡上的valto目录,重新在平台下载安装包安装修复,如是最新包安装的应用请执行应用修复";

} // namespace

void CMainLogic::_DestroyWorld(EGameStatuType oldStatus)
{
    CWorld* world = m_pWorld;
    if (!world)
        return;
    world->Destroy();
    if (oldStatus == EGS_UPDATE || oldStatus == EGS_UPDATE_REPAIR) {
        updateGlobal* bridge = updateGlobal::getInstance();
        bridge->set_resource_subfolder(m_strResPath);
        bridge->set_is_read_from_app(m_bReadFromApp);
        m_strResPath.clear();
    }
    m_pWorld = nullptr;
    delete world;
}

void CMainLogic::_SetGameStatu(EGameStatuType status)
{
    EGameStatuType old = m_eGameStatu;
    m_eGameStatu = status;
    if (old == status)
        return;
    engine::Log::print(kLogTag, "game status %d -> %d", static_cast<int>(old), static_cast<int>(status));
    if (m_pWorld)
        _DestroyWorld(old);
    if (CPresageLogic::GetInstance())
        CPresageLogic::GetInstance()->ClearUserData();
    switch (status) {
    case EGS_LOGO:
        DisplayLogo();
        break;
    case EGS_UPDATE:
    case EGS_UPDATE_REPAIR:
        m_pWorld = CVerUpdate::Create(status == EGS_UPDATE_REPAIR);
        break;
    case EGS_LOGIN: {
        InitRes();
        if (m_strAppVersion.empty())
            _ReadAppVersion();
        CLoginWorld* world = CLoginWorld::Create(m_strAppVersion);
        m_pWorld = world;
        if (!world)
            break;
        if (m_strGameServerList.empty()) {
            ReadLoadServerlist();
        } else {
            CServerListOverEvent ready;
            ready.bSuccess = true;
            if (CPublicDispatcher::GetInstance())
                CPublicDispatcher::GetInstance()->DispatchEvent(ready);
        }
        m_worldListeners.Listen<CConectLoginServer>(world, this, &CMainLogic::EventCallBack);
        m_worldListeners.Listen<CCLoginSuccessed>(world, this, &CMainLogic::EventCallBack);
        m_worldListeners.Listen<CConectGameServer>(world, this, &CMainLogic::EventCallBack);
        m_worldListeners.Listen<CCGameSuccessed>(world, this, &CMainLogic::EventCallBack);
        m_worldListeners.Listen<CLoginFailed>(world, this, &CMainLogic::EventCallBack);
        break;
    }
    case EGS_GAME:
        m_pWorld = CGameWorld::Create();
        AddStatisticsData(10, 101, GetSystemTimeStringEX());
        break;
    default:
        break;
    }
}

void CMainLogic::_ReadAppVersion()
{
    m_strAppVersion = ReadXmlChild("appVersion.xml", "app_local_version");
}

void CMainLogic::DisplayLogo()
{
    engine::Files* files = engine::Files::getInstance();
    if (!files->isFileExist(files->fullPathForFilename("Pro_logo.png"))) {
        GoToStartGame();
        return;
    }
    updateGlobal::getInstance()->showLogo();
    engine::RemoveAndRelease(m_pLogo);
    CSystemSetting* settings = CSystemSetting::GetInstance();
    engine::Size size = settings ? settings->getResolutionSize() : engine::Director::getInstance()->getWinSize();
    engine::Sprite* logo = engine::Sprite::create("Pro_logo.png");
    if (!logo) {
        GoToStartGame();
        return;
    }
    m_pLogo = logo;
    logo->setPosition(PixelToPhysical(size.width / 2), PixelToPhysical(size.height / 2));
    logo->setScale(size.width / 960.0f);
    logo->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    logo->setOpacity(0);
    if (m_pSceneMgr)
        m_pSceneMgr->AddChild(logo, ELayer_UI, 0);
    logo->runAction(engine::Sequence::create({engine::FadeIn::create(2.0f), engine::CallFunc::create([]() {
                                                  CMainLogic* logic = CMainLogic::GetInstance();
                                                  if (logic)
                                                      logic->ShowEnd();
                                              })}));
}

void CMainLogic::ShowEnd()
{
    GoToStartGame();
}

void CMainLogic::GoToStartGame()
{
    if (m_pLogo) {
        // The fade may still be finishing on this node in the current pass.
        engine::Sprite* logo = m_pLogo.detach();
        logo->removeFromParentAndCleanup(true);
        logo->autorelease();
    }
    _SetGameStatu(EGS_UPDATE);
}

void CMainLogic::_ConnectTo(const std::string& address, int port, unsigned int refusedMsg)
{
    std::string host = address;
    int result;
    if (checkIsIP(host))
        result = m_communication.Connect(host.c_str(), static_cast<unsigned>(port));
    else
        result = m_communication.ConnectByDomainName(host.c_str(), std::to_string(port).c_str());
    if (result > 0)
        SendMsg(refusedMsg, nullptr, 0);
}

void CMainLogic::EventCallBack(CConectLoginServer&)
{
    if (m_nConnectKind.load() > kConnNone)
        m_communication.Close();
    m_communication.SetAnalyticPacketEx(&m_loginCodec);
    if (m_loginServers.empty()) {
        BreakFileToExit(false);
        return;
    }
    // The event's own address is not used: a random entry of the list is.
    os::srand48(static_cast<long>(os::WallMillis() / 1000));
    const s_LoginServerList entry = m_loginServers[static_cast<size_t>(os::lrand48()) % m_loginServers.size()];
    m_nConnectKind.store(kConnLogin);
    _ConnectTo(entry.strAddress, entry.nPort, MsgId::kLoginConnectFailed);
    m_strLoginServAddr = entry.strAddress;
    m_nLoginServPort = entry.nPort;
}

void CMainLogic::EventCallBack(CConectGameServer& event)
{
    if (m_nConnectKind.load() > kConnNone)
        m_communication.Close();
    m_communication.SetAnalyticPacketEx(&m_gameCodec);
    m_nConnectKind.store(kConnGame);
    m_strGameServAddr = event.strAddress;
    m_nGameServPort = event.nPort;
    _ConnectTo(event.strAddress, event.nPort, MsgId::kGameConnectFailed);
}

void CMainLogic::EventCallBack(CCLoginSuccessed&)
{
    m_communication.Close();
    SendMsg(MsgId::kEndFrame, nullptr, 0);
}

void CMainLogic::EventCallBack(CLoginFailed&)
{
    m_communication.Close();
    SendMsg(MsgId::kEndFrame, nullptr, 0);
}

void CMainLogic::EventCallBack(CCGameSuccessed& event)
{
    int mapId = event.nMapId;
    SendMsg(MsgId::kEnterGame, nullptr, 0);
    SendMsg(MsgId::kEndFrame, nullptr, 0);
    SendMsg(MsgId::kFirstMap, &mapId, sizeof(mapId));
}

void CMainLogic::BreakFileToExit(bool damagedFiles)
{
    CMessageBoxYesNoEvent question;
    question.nMsgId = MsgId::kExitConfirmed;
    CLanguageWords* words = CLanguageWords::GetInstance();
    if (damagedFiles)
        question.strText = words ? words->GetLanguageData(106620067, kDamagedFilesText) : kDamagedFilesText;
    else
        question.strText = words ? words->GetLanguageData(106620002) : std::string();
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (bus)
        bus->DispatchEvent(question);
}
