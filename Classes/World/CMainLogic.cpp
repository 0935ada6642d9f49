#include "World/CMainLogic.h"

#include <cstdlib>
#include <cstring>
#include <new>

#include <tinyxml2.h>

#include "Config/BuffDataMgr.h"
#include "Config/ChatTuiGao.h"
#include "Config/CommonAttributeDataMgr.h"
#include "Config/CommonLevelUpDataMgr.h"
#include "Config/ConfigOnOff.h"
#include "Config/EffectInfoMgr.h"
#include "Config/EquipAppendDataMgr.h"
#include "Config/GemDataMgr.h"
#include "Config/HorseData.h"
#include "Config/LYXinFaDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/MonsterDropprobMgr.h"
#include "Config/OpenCellData.h"
#include "Config/SkillDataMgr.h"
#include "Config/SpriteTreePacket.h"
#include "Config/StrengDataMgr.h"
#include "Config/TaskExplorEpalaceMgr.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/HttpClient.h"
#include "Engine/HttpRequest.h"
#include "Engine/HttpResponse.h"
#include "Engine/Log.h"
#include "Engine/Scheduler.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Login/CDisplacement.h"
#include "Logic/Login/CLogin.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "OS/Clock.h"
#include "OS/Random.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CClickEvent.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/net/CHttpCommunication.h"
#include "SDK/xml/CXmlParser.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/ShowObject.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/CAdPromotion.h"
#include "Utility/CGlobalData.h"
#include "Utility/CLoginData.h"
#include "Utility/CMemoryMonitor.h"
#include "Utility/CMessageBox.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/CVerUpdate.h"
#include "VerUpdate/CupdateProcess.h"
#include "VerUpdate/updateGlobal.h"
#include "World/CGameWorld.h"
#include "World/CLoadResData.h"
#include "World/CLoadResource.h"
#include "World/CLoginWorld.h"
#include "World/CWorld.h"
#include "World/LayerHooks.h"
#include "World/ResourceSteps.h"

namespace Dax {

namespace {

const char* const kLoginConfig = "Config/database/loginConfig.xml";
const char* const kLogTag = "MainLogic";
const char* const kLoginMarker = "Login\r\n";
const char* const kVersionMarker = "\r\nVersion[";
const char* const kVersionEnd = "]\r\n";
const char* const kStatisticsPath = "/Game-Statistics/statistics/add-statisticsinfo.do";
const int kDefaultStatisticsPort = 8080;
const int kStatisticsHostConst = 505;
const int kStatisticsPortConst = 506;
const char* const kDamagedFilesText =
    "文件损坏,请删除sdcard卡上的valto目录,重新在平台下载安装包安装修复,如是最新包安装的应用请执行应用修复";

uint32_t ReadBE32(const void* data)
{
    const unsigned char* p = static_cast<const unsigned char*>(data);
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | uint32_t(p[3]);
}

template <class T>
void DeleteInstance()
{
    delete T::GetInstance();
}

// Text of root/child of a small XML file, empty when either is missing.
std::string ReadXmlChild(const char* file, const char* child)
{
    engine::Files* files = engine::Files::getInstance();
    std::string text = files->getStringFromFile(files->fullPathForFilename(file));
    if (text.empty())
        return std::string();
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS)
        return std::string();
    tinyxml2::XMLElement* root = doc.RootElement();
    tinyxml2::XMLElement* node = root ? root->FirstChildElement(child) : nullptr;
    const char* value = node ? node->GetText() : nullptr;
    return value ? std::string(value) : std::string();
}

std::string StatisticsValue(const std::string& value)
{
    std::string blanks = value;
    for (char& c : blanks) {
        if (c == ' ')
            c = '_';
    }
    return UrlEscape(blanks);
}

} // namespace

CMainLogic* CMainLogic::s_pSharedInstance = nullptr;
CupdateProcess* CMainLogic::m_pupdateProcess = nullptr;
std::set<int> CMainLogic::s_ppsPlatforms;

CMainLogic::CMainLogic()
    : m_nGameServPort(0), m_nLoginServPort(0), m_pWorld(nullptr), m_eGameStatu(EGS_NONE), m_llServSeconds(0),
      m_fSinceHeartbeat(0.0f), m_dElapseFromStart(0.0), m_pSceneMgr(nullptr), m_pLogo(nullptr),
      m_bUpdateSuccess(false), m_bReadFromApp(true), m_pServerListRequest(nullptr), m_bResInited(false),
      m_strOs("2"), m_bMaySend(true), m_nStatisticsOff(0), m_nConnectKind(kConnNone), m_bInitDone(false),
      m_bUnInitDone(false)
{
    DAX_SINGLETON_STORE(s_pSharedInstance);
    InstallLayerHooks();
    if (!CLoginData::GetInstance())
        new CLoginData();
    m_strMark = std::to_string(os::lrand48()) + std::to_string(static_cast<long long>(os::WallMillis() / 1000)) +
                std::to_string(os::lrand48());
    m_nStatisticsOff = m_userDefault.getIntegerForKey("StatisticsFalg", 0);
    SetMainMessageQueue(&m_queue);
    SetSendToServerHook([this](const char* data, unsigned int length) { return SendMsgToServer(data, length); });
    Init();
}

CMainLogic::~CMainLogic()
{
    delete m_pupdateProcess;
    m_pupdateProcess = nullptr;
    m_strGameServerList.clear();
    m_loginServers.clear();
    UnInit();
    // Requests still queued for the statistics worker must not reach a freed target.
    CHttpCommunication::Exit();
    std::vector<CHttpCommunication::SRequestNode> kept;
    CHttpCommunication::SRequestNode node;
    while (CHttpCommunication::m_requestQueue.TryPop(node)) {
        if (node.target != static_cast<CObjectBase*>(this))
            kept.push_back(node);
    }
    for (auto& other : kept)
        CHttpCommunication::m_requestQueue.Push(other);
    {
        std::lock_guard<std::mutex> hold(m_statisticsLock);
        for (StatisticsData* record : m_statistics)
            delete record;
        m_statistics.clear();
    }
    SetSendToServerHook(nullptr);
    SetMainMessageQueue(nullptr);
    m_communication.Destroy();
    if (s_pSharedInstance == this)
        s_pSharedInstance = nullptr;
    delete CLoginData::GetInstance();
}

bool CMainLogic::Init()
{
    if (m_bInitDone)
        return false;
    m_bInitDone = true;
    engine::Director* director = engine::Director::getInstance();
    director->SetCallBackRelease([this]() { ReleaseCallBack(); });
    director->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    director->getScheduler()->schedule([this](float dt) { ScheduleUpdate(dt); }, static_cast<CObjectBase*>(this),
                                       "CMainLogic::ScheduleUpdate", 0.0f, false);

    if (!Sarnik::CLog::GetInstance())
        new Sarnik::CLog();
    if (!CMemoryMonitor::GetInstance())
        new CMemoryMonitor();
    if (!CWidgetMgr::GetInstance())
        new CWidgetMgr();
    if (!CDrag::s_pInstance)
        new CDrag();
    if (!ClickDragMgr::s_pInstance)
        new ClickDragMgr();
    bool ok = true;
    if (!CGlobalData::GetInstance()) {
        CGlobalData* global = new (std::nothrow) CGlobalData();
        if (global)
            global->Init();
        else
            ok = false;
    }
    CSystemSetting* settings = CSystemSetting::GetInstance();
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (settings && widgets)
        widgets->setScale(settings->GetScale());

    m_communication.SetConnectHandle(this, static_cast<CCommunicationC::ConnectHandle>(&CMainLogic::ConnectCallBack));
    m_communication.SetRecvHandle(this, static_cast<CCommunicationC::RecvHandle>(&CMainLogic::RecvCallBack));
    m_communication.SeDistConnectHandle(this,
                                        static_cast<CCommunicationC::DisconnectHandle>(&CMainLogic::DistCallBack));

    engine::Files* files = engine::Files::getInstance();
    std::string config = files->fullPathForFilename(kLoginConfig);
    if (files->isFileExist(config)) {
        CXmlParser parser;
        if (parser.LoadXmlResource(config)) {
            std::string format;
            if (parser.GetString(format, "font", "format") && !format.empty())
                SetFontFormat(format);
            int size = 0;
            parser.GetInt(size, "font", "size");
            SetFontSize(size);
            int space = 0;
            if (parser.GetInt(space, "font", "space"))
                m_fontManager.SetFontSpace(space);
        }
    }
    _RegisterFont(false);

    m_pSceneMgr = new CSceneMgr();
    if (m_pSceneMgr->Init() && widgets)
        m_pSceneMgr->AddChild(widgets, ELayer_UI, 0);

    if (!CPublicDispatcher::GetInstance()) {
        CPublicDispatcher* bus = new CPublicDispatcher();
        bus->InitEventListener();
    }
    if (!CPresageLogic::GetInstance()) {
        CPresageLogic* presage = new CPresageLogic();
        presage->Init();
    }
    new CLoadResource();
    if (!CLanguageWords::GetInstance())
        new CLanguageWords();
    if (!CExchangeFileMgr::GetInstance()) {
        CExchangeFileMgr* exchange = new CExchangeFileMgr();
        exchange->Init();
    }
    if (!CConfigOnOff::Getinstance()) {
        CConfigOnOff* onOff = new CConfigOnOff();
        onOff->Init();
    }
    if (!CAdPromotion::PeekInstance())
        new CAdPromotion();
    return ok;
}

void CMainLogic::_RegisterFont(bool resume)
{
    (void)resume;
    engine::Size win = engine::Director::getInstance()->getWinSize();
    int w = static_cast<int>(win.width);
    int h = static_cast<int>(win.height);
    int n = 22;
    if (w == 960 && h == 540)
        n = 18;
    else if ((w == 960 || w == 1024) && h == 576)
        n = 17;
    float size = PixelToPhysical(static_cast<float>(n - GetFontSize()));
    m_fontManager.RegisterFont(0, GetFontFormat(), engine::Size(256.0f, 256.0f), size, true);
}

void CMainLogic::Start()
{
    _SetGameStatu(EGS_LOGO);
}

void CMainLogic::ScheduleUpdate(float dt)
{
    CMainLogic* logic = GetInstance();
    if (logic)
        logic->Update(dt);
}

void CMainLogic::Update(float dt)
{
    m_fSinceHeartbeat += dt;
    m_dElapseFromStart += dt;
    if (m_eGameStatu == EGS_LOGO)
        return;
    NetMsgHandle();
    if (m_pWorld)
        m_pWorld->Update(dt);
    if (m_pSceneMgr)
        m_pSceneMgr->OnUpdate(dt);
    _StatisticsStep();
}

void CMainLogic::NetMsgHandle()
{
    int64_t total = 0;
    for (;;) {
        void* data = nullptr;
        unsigned int size = 0;
        if (!m_queue.Consumer(data, size)) {
            // Finished textures go to the engine only in frames that empty the queue.
            CLoadResource::GetInstance()->LoadResource();
            return;
        }
        if (size < 4) {
            m_queue.GarbageHandle(data, size);
            continue;
        }
        unsigned int id = ReadBE32(data);
        if (id == kMsgEndFrame) {
            m_queue.GarbageHandle(data, size);
            return;
        }
        int64_t start = os::ThreadCpuTicks();
        if (size > 4)
            MessageProc(id, static_cast<char*>(data) + 4, size - 4);
        else
            MessageProc(id, nullptr, 0);
        int64_t spent = os::ThreadCpuTicks() - start;
        if (spent > kSlowHandlerTicks)
            CLoging::Inst().Log("MainLogic.zip", "Message deal with long time[%lld] MsgID::%d",
                                static_cast<long long>(spent), static_cast<int>(id));
        m_queue.GarbageHandle(data, size);
        total += spent;
        if (total > kFrameBudgetTicks)
            return;
    }
}

void CMainLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case kMsgExit:
        StopAllSound();
        updateGlobal::getInstance()->exitGameByAndroid();
        break;
    case kMsgEnterGame:
        _SetGameStatu(EGS_GAME);
        return;
    case kMsgLeaveGame:
        _SetGameStatu(EGS_LOGIN);
        return;
    case kMsgRepairUpdate:
        StopAllSound();
        m_communication.Close();
        m_nConnectKind.store(kConnNone);
        // The world still uses the managers that UnInitRes deletes.
        if (m_pWorld)
            _DestroyWorld(m_eGameStatu);
        CAnimationShow::RemoveBatch();
        UnInitRes();
        _SetGameStatu(EGS_UPDATE_REPAIR);
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency1.plist");
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency2.plist");
        return;
    case kMsgUpdateDone: {
        CDataParse in(payload, payload ? length : 0);
        m_bUpdateSuccess = in.ReadBOOL();
        m_strResPath = in.ReadString();
        m_bReadFromApp = in.ReadBOOL();
        m_strAppVersion = in.ReadString();
        _SetGameStatu(EGS_LOGIN);
        return;
    }
    case kMsgYesNoClose:
        if (CMessageBoxYesNo::Getinstance())
            CMessageBoxYesNo::Getinstance()->MessageProc(id, payload, length);
        return;
    case kMsgServerList:
        DealServerListMess(payload, length);
        return;
    case kMsgExitConfirmed:
        // The exit question may still be showing.
        if (CMessageBoxYesNo::Getinstance())
            CMessageBoxYesNo::Getinstance()->MessageProc(kMsgYesNoClose, payload, length);
        [[fallthrough]];
    case kMsgLeaveUpdate:
        if (m_pWorld)
            m_pWorld->saveData();
        engine::Director::getInstance()->end();
        return;
    case kMsgMapLoaded:
        m_communication.SetActiveTime(30u);
        return;
    case kMsgResume:
        OnResume();
        return;
    case kHeartbeatReply:
        _HandleHeartbeat(payload, length);
        return;
    default:
        break;
    }
    if (m_pWorld)
        m_pWorld->MessageProc(id, payload, length);
}

void CMainLogic::StopAllSound()
{
    engine::AudioEngine* audio = engine::AudioEngine::getInstance();
    audio->stopAllEffects();
    audio->stopBackgroundMusic();
    audio->end();
}

void CMainLogic::_HandleHeartbeat(const void* payload, unsigned int length)
{
    if (!payload || length < 12) {
        ReportNoFileInfo("%s", "收到服务器心跳检测时，数据异常");
        return;
    }
    CDataParse in(payload, length);
    int serverTime = in.ReadINT();
    in.ReadINT();
    int flag = in.ReadINT();
    m_llServSeconds = static_cast<long long>(serverTime);
    m_fSinceHeartbeat = 0.0f;
    if (flag == 1) {
        CDataBuff answer;
        answer.PushInt(kHeartbeatAnswer);
        SendMsgToServer(answer.GetData(), static_cast<unsigned>(answer.GetLength()));
    }
}

void CMainLogic::SendMsg(unsigned int id, const void* payload, unsigned int length)
{
    m_queue.ProduceMessage(id, payload, payload ? length : 0, false);
}

void CMainLogic::SendHighPRIMsg(unsigned int id, const void* payload, unsigned int length)
{
    m_queue.ProduceMessage(id, payload, payload ? length : 0, true);
}

int CMainLogic::SendMsgToServer(const char* data, unsigned int length)
{
    return m_communication.Send(data, length);
}

void CMainLogic::ConnectCallBack(CCommunicationC* connection, int result)
{
    (void)connection;
    bool login = m_nConnectKind.load() == kConnLogin;
    if (result == 0) {
        SendMsg(login ? kMsgLoginConnected : kMsgGameConnected, nullptr, 0);
        m_communication.SetActiveTime(10u);
    } else {
        SendMsg(login ? kMsgLoginConnectFailed : kMsgGameConnectFailed, nullptr, 0);
    }
}

void CMainLogic::DistCallBack(CCommunicationC* connection, int reason)
{
    (void)connection;
    (void)reason;
    SendMsg(m_nConnectKind.load() == kConnLogin ? kMsgLoginDisconnected : kMsgGameDisconnected, nullptr, 0);
}

bool CMainLogic::IsAcceptedServerId(int connectionKind, unsigned int id)
{
    if (id >= kFirstServerId)
        return true;
    return connectionKind == kConnLogin && (id == 10004 || id == 10006);
}

void CMainLogic::RecvCallBack(CCommunicationC* connection, char* data, unsigned length)
{
    (void)connection;
    if (!data || length < 4)
        return;
    unsigned int id = ReadBE32(data);
    int kind = m_nConnectKind.load();
    // Client-internal ids share the queue: a server must not be able to post them.
    if (!IsAcceptedServerId(kind, id)) {
        CLoging::Inst().Log("MainLogic.zip", "dropped message %u from server (connection kind %d)", id, kind);
        return;
    }
    m_queue.Producer(data, length, false);
}

bool CMainLogic::ccTouchBegan(engine::Touch* touch, engine::Event* event)
{
    return m_pWorld ? m_pWorld->ccTouchBegan(touch, event) : false;
}

void CMainLogic::ccTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (m_pWorld)
        m_pWorld->ccTouchMoved(touch, event);
}

void CMainLogic::ccTouchEnded(engine::Touch* touch, engine::Event* event)
{
    if (m_pWorld)
        m_pWorld->ccTouchEnded(touch, event);
}

void CMainLogic::ccTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    if (m_pWorld)
        m_pWorld->ccTouchCancelled(touch, event);
}

unsigned long long CMainLogic::GetServSeconds() const
{
    if (m_llServSeconds == 0)
        return static_cast<unsigned long long>(os::WallMillis() / 1000);
    return static_cast<unsigned long long>(m_llServSeconds) + static_cast<unsigned long long>(m_fSinceHeartbeat);
}

// ---- game status machine and the login road ----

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
        world->AddEventListener(CConectLoginServer::EventName, this, &CMainLogic::EventCallBack);
        world->AddEventListener(CCLoginSuccessed::EventName, this, &CMainLogic::EventCallBack);
        world->AddEventListener(CConectGameServer::EventName, this, &CMainLogic::EventCallBack);
        world->AddEventListener(CCGameSuccessed::EventName, this, &CMainLogic::EventCallBack);
        world->AddEventListener(CLoginFailed::EventName, this, &CMainLogic::EventCallBack);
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
    if (m_pLogo) {
        m_pLogo->removeFromParentAndCleanup(true);
        m_pLogo->release();
        m_pLogo = nullptr;
    }
    CSystemSetting* settings = CSystemSetting::GetInstance();
    engine::Size size = settings ? settings->getResolutionSize() : engine::Director::getInstance()->getWinSize();
    engine::Sprite* logo = engine::Sprite::create("Pro_logo.png");
    if (!logo) {
        GoToStartGame();
        return;
    }
    logo->retain();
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
        engine::Sprite* logo = m_pLogo;
        m_pLogo = nullptr;
        logo->removeFromParentAndCleanup(true);
        // The fade may still be finishing on this node in the current pass.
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

void CMainLogic::EventCallBack(Event& event)
{
    if (event.name == CConectLoginServer::EventName) {
        if (m_nConnectKind.load() > kConnNone)
            m_communication.Close();
        m_communication.SetAnalyticPacketEx(&m_loginCodec);
        if (m_loginServers.empty()) {
            BreakFileToExit(false);
            return;
        }
        os::srand48(static_cast<long>(os::WallMillis() / 1000));
        const s_LoginServerList entry = m_loginServers[static_cast<size_t>(os::lrand48()) % m_loginServers.size()];
        m_nConnectKind.store(kConnLogin);
        _ConnectTo(entry.strAddress, entry.nPort, kMsgLoginConnectFailed);
        m_strLoginServAddr = entry.strAddress;
        m_nLoginServPort = entry.nPort;
    } else if (event.name == CConectGameServer::EventName) {
        CConectGameServer* game = dynamic_cast<CConectGameServer*>(&event);
        if (!game)
            return;
        if (m_nConnectKind.load() > kConnNone)
            m_communication.Close();
        m_communication.SetAnalyticPacketEx(&m_gameCodec);
        m_nConnectKind.store(kConnGame);
        m_strGameServAddr = game->strAddress;
        m_nGameServPort = game->nPort;
        _ConnectTo(game->strAddress, game->nPort, kMsgGameConnectFailed);
    } else if (event.name == CCLoginSuccessed::EventName || event.name == CLoginFailed::EventName) {
        m_communication.Close();
        SendMsg(kMsgEndFrame, nullptr, 0);
    } else if (event.name == CCGameSuccessed::EventName) {
        CCGameSuccessed* entered = dynamic_cast<CCGameSuccessed*>(&event);
        int mapId = entered ? entered->nMapId : 0;
        SendMsg(kMsgEnterGame, nullptr, 0);
        SendMsg(kMsgEndFrame, nullptr, 0);
        SendMsg(kMsgFirstMap, &mapId, sizeof(mapId));
    }
}

void CMainLogic::BreakFileToExit(bool damagedFiles)
{
    CMessageBoxYesNoEvent question;
    question.nMsgId = kMsgExitConfirmed;
    CLanguageWords* words = CLanguageWords::GetInstance();
    if (damagedFiles)
        question.strText = words ? words->GetLanguageData(106620067, kDamagedFilesText) : kDamagedFilesText;
    else
        question.strText = words ? words->GetLanguageData(106620002) : std::string();
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (bus)
        bus->DispatchEvent(question);
}

// ---- login server list and resource versions ----

void CMainLogic::ReadLoadServerlist()
{
    m_serverurl.clear();
    engine::Files* files = engine::Files::getInstance();
    std::string full = files->fullPathForFilename(kLoginConfig);
    if (!files->isFileExist(full)) {
        engine::Log::print(kLogTag, "%s", "找不到配置服务器列表地址文件");
        BreakFileToExit(true);
        return;
    }
    CXmlParser parser;
    if (!parser.LoadXmlResource(full)) {
        engine::Log::print(kLogTag, "没有配置服务器列表文件%s", kLoginConfig);
        BreakFileToExit(true);
    } else {
        std::vector<std::string> sections;
        if (!parser.GetApps(sections))
            engine::Log::print(kLogTag, "%s", "没有配置服务器列表地址文件");
        if (sections.empty()) {
            engine::Log::print(kLogTag, "%s", "没有配置服务器列表地址");
            BreakFileToExit(true);
        } else if (!parser.GetString(m_serverurl, "serverconfig", "serverlist")) {
            engine::Log::print(kLogTag, "%s", "没有配置服务器列表地址");
        }
    }
    ReLoadServerList();
}

void CMainLogic::ReLoadServerList()
{
    if (m_serverurl.empty()) {
        engine::Log::print(kLogTag, "%s", "m_serverurl内容为空， 检查来源在那里处理");
        BreakFileToExit(true);
        return;
    }
    m_pServerListRequest = new (std::nothrow) engine::HttpRequest();
    if (!m_pServerListRequest) {
        CServerListOverEvent failed;
        failed.bSuccess = false;
        if (CPublicDispatcher::GetInstance())
            CPublicDispatcher::GetInstance()->DispatchEvent(failed);
        return;
    }
    m_pServerListRequest->setRequestType(engine::HttpRequest::Type::GET);
    m_pServerListRequest->setUrl(m_serverurl);
    m_pServerListRequest->setTag(m_serverurl);
    m_pServerListRequest->setResponseCallback(this, &CMainLogic::ReadServerListBack);
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTimeoutForConnect(10);
    client->send(m_pServerListRequest);
    m_pServerListRequest->release();
    m_pServerListRequest = nullptr;
}

void CMainLogic::ReadServerListBack(engine::Object* sender, engine::HttpResponse* response)
{
    (void)sender;
    bool success = response && response->isSucceed();
    std::string document;
    if (!response) {
        logUtil("创建读取对象HTTP失败\n");
    } else if (!success) {
        std::string tag = response->getHttpRequest() ? response->getHttpRequest()->getTag() : std::string();
        logUtil("读取%s, 的数据失败, 错误码为 %d,错误原因：%s\n", tag.c_str(),
                static_cast<int>(response->getResponseCode()), response->getErrorBuffer().c_str());
    } else {
        document = response->getResponseText();
    }
    CDataBuff message;
    message.PushBool(success);
    message.PushString(document);
    ::SendMsg(kMsgServerList, message.GetData(), static_cast<unsigned>(message.GetLength()));
}

void CMainLogic::DealServerListMess(const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0);
    bool success = in.ReadBOOL();
    if (success) {
        std::string doc = in.ReadString();
        size_t marker = doc.find(kLoginMarker);
        if (marker == std::string::npos) {
            // Without the marker there is no login-server list: a failed fetch, retried
            // on the next entry into the login world.
            ReportNoFileInfo("%s", "服务器列表数据异常");
            success = false;
        } else {
            size_t begin = (!doc.empty() && doc[0] >= '1' && doc[0] <= '9') ? 0 : 3;
            std::string loginList = begin < marker ? doc.substr(begin, marker - begin) : std::string();
            size_t gameBegin = marker + std::strlen(kLoginMarker);
            size_t version = doc.find(kVersionMarker, gameBegin);
            std::string gameText =
                doc.substr(gameBegin, version == std::string::npos ? std::string::npos : version - gameBegin);
            if (version != std::string::npos) {
                size_t nameBegin = version + std::strlen(kVersionMarker);
                size_t nameEnd = doc.find(kVersionEnd, nameBegin);
                if (nameEnd != std::string::npos && doc.compare(nameBegin, nameEnd - nameBegin, m_strAppVersion) == 0) {
                    size_t sectionBegin = nameEnd + std::strlen(kVersionEnd);
                    size_t second = doc.find(kLoginMarker, sectionBegin);
                    if (second == std::string::npos) {
                        ReportNoFileInfo("%s", "服务器列表数据异常");
                    } else {
                        loginList = doc.substr(sectionBegin, second - sectionBegin);
                        gameText = doc.substr(second + std::strlen(kLoginMarker));
                    }
                }
            }
            SetLoginServerlist(loginList);
            m_strGameServerList = gameText;
        }
    }
    CServerListOverEvent over;
    over.bSuccess = success;
    if (CPublicDispatcher::GetInstance())
        CPublicDispatcher::GetInstance()->DispatchEvent(over);
}

void CMainLogic::SetLoginServerlist(std::string& text)
{
    for (const std::string& entry : StrSplit(text, ",")) {
        std::vector<std::string> fields = StrSplit(entry, "|");
        if (fields.size() < 2)
            continue;
        s_LoginServerList server;
        server.strAddress = fields[1];
        server.nPort = std::atoi(fields[0].c_str());
        m_loginServers.push_back(server);
    }
}

std::string CMainLogic::GetMainResVer()
{
    if (m_pupdateProcess)
        return m_pupdateProcess->getCurrentBaseResVersion();
    return ReadXmlChild("localVersion.xml", "local_base_res_version");
}

std::string CMainLogic::GetSubResVer()
{
    if (m_pupdateProcess)
        return m_pupdateProcess->getCurrentBaseResVersion();
    return ReadXmlChild("localVersion.xml", "local_patch_res_version");
}

// ---- managers, pause and shutdown ----

bool CMainLogic::_RunSteps(const std::vector<SStep>& steps)
{
    for (const SStep& step : steps) {
        if (!step.run(*this)) {
            Sarnik::CLog::Log("MainLogic.log", "step %s failed", step.name);
            return false;
        }
    }
    return true;
}

bool CMainLogic::InitRes()
{
    if (m_bResInited)
        return true;
    static const std::vector<SStep> kSteps = {
        {"CGlobalData::Init",
         [](CMainLogic&) {
             if (CGlobalData::GetInstance())
                 CGlobalData::GetInstance()->Init();
             return true;
         }},
        {"CPresageLogic::Init",
         [](CMainLogic&) {
             if (CPresageLogic::GetInstance())
                 CPresageLogic::GetInstance()->Init();
             return true;
         }},
        {"managers", [](CMainLogic&) { return ResourceSteps::Run(ResourceSteps::CreateTables()); }},
        {"CLoadResource::Init",
         [](CMainLogic&) {
             if (CLoadResource* loader = CLoadResource::GetInstance())
                 loader->Init();
             return true;
         }},
        {"late managers", [](CMainLogic&) { return ResourceSteps::Run(ResourceSteps::CreateLate()); }},
        {"CWidgetMgr::LoadConfig",
         [](CMainLogic&) {
             if (CWidgetMgr::GetInstance())
                 CWidgetMgr::GetInstance()->LoadConfig();
             return true;
         }},
    };
    if (!_RunSteps(kSteps))
        return false;
    m_bResInited = true;
    return true;
}

bool CMainLogic::UnInitRes()
{
    static const std::vector<SStep> kDeletes = {
        {"tables", [](CMainLogic&) { return ResourceSteps::Run(ResourceSteps::DeleteTables()); }},
        {"currency textures",
         [](CMainLogic&) {
             engine::TextureCache::getInstance()->removeTextureForKey("ui/currency1.pvr");
             engine::TextureCache::getInstance()->removeTextureForKey("ui/currency2.pvr");
             return true;
         }},
        {"resources flag",
         [](CMainLogic& logic) {
             logic.m_bResInited = false;
             return true;
         }},
        {"late managers", [](CMainLogic&) { return ResourceSteps::Run(ResourceSteps::DeleteLate()); }},
    };
    _RunSteps(kDeletes);
    return true;
}

bool CMainLogic::UnInit()
{
    if (m_bUnInitDone)
        return false;
    m_bUnInitDone = true;
    static const std::vector<SStep> kSteps = {
        // Threads that call back into the main logic stop before anything they touch goes.
        {"statistics worker",
         [](CMainLogic&) {
             CHttpCommunication::Exit();
             return true;
         }},
        // Joins the send and parse threads and waits out the network thread's handlers.
        {"connection",
         [](CMainLogic& logic) {
             logic.m_communication.Destroy();
             logic.m_nConnectKind.store(kConnNone);
             return true;
         }},
        {"world",
         [](CMainLogic& logic) {
             logic._DestroyWorld(logic.m_eGameStatu);
             return true;
         }},
        {"CTempletMgr", [](CMainLogic&) { return DeleteInstance<CTempletMgr>(), true; }},
        {"CConfigOnOff",
         [](CMainLogic&) {
             CConfigOnOff* onOff = CConfigOnOff::Getinstance();
             if (onOff)
                 onOff->release();
             return true;
         }},
        {"CAdPromotion",
         [](CMainLogic&) {
             if (CAdPromotion::PeekInstance())
                 CAdPromotion::PeekInstance()->release();
             return true;
         }},
        {"CDisplacement",
         [](CMainLogic&) {
             delete CDisplacement::Getinstance();
             return true;
         }},
        {"CGlobalData", [](CMainLogic&) { return DeleteInstance<CGlobalData>(), true; }},
        {"CSceneMgr",
         [](CMainLogic& logic) {
             delete logic.m_pSceneMgr;
             logic.m_pSceneMgr = nullptr;
             return true;
         }},
        {"tables", [](CMainLogic&) { return ResourceSteps::Run(ResourceSteps::DeleteTablesAtExit()); }},
        // Joins the loader thread before the texture sets it fills go.
        {"CLoadResData", [](CMainLogic&) { return DeleteInstance<CLoadResData>(), true; }},
        {"CMessageBoxYesNo",
         [](CMainLogic&) {
             delete CMessageBoxYesNo::Getinstance();
             return true;
         }},
        {"CPublicDispatcher",
         [](CMainLogic&) {
             delete CPublicDispatcher::GetInstance();
             return true;
         }},
        {"CPresageLogic",
         [](CMainLogic&) {
             CPresageLogic* presage = CPresageLogic::GetInstance();
             if (presage) {
                 presage->Destroy();
                 delete presage;
             }
             return true;
         }},
        {"Sarnik::CLog",
         [](CMainLogic&) {
             delete Sarnik::CLog::GetInstance();
             return true;
         }},
        {"remaining managers", [](CMainLogic&) { return ResourceSteps::Run(ResourceSteps::DeleteRestAtExit()); }},
        {"fonts",
         [](CMainLogic& logic) {
             logic.m_fontManager.Uninitialize();
             return true;
         }},
        {"CWidgetMgr",
         [](CMainLogic&) {
             CWidgetMgr* widgets = CWidgetMgr::GetInstance();
             if (widgets) {
                 widgets->removeAllChildrenWithCleanup(true);
                 widgets->removeFromParentAndCleanup(true);
                 widgets->release();
             }
             return true;
         }},
        {"CAniAutoReleaseMgr", [](CMainLogic&) { return DeleteInstance<CAniAutoReleaseMgr>(), true; }},
        {"CLoadResource", [](CMainLogic&) { return DeleteInstance<CLoadResource>(), true; }},
        {"server-list request",
         [](CMainLogic& logic) {
             if (logic.m_pServerListRequest) {
                 logic.m_pServerListRequest->release();
                 logic.m_pServerListRequest = nullptr;
             }
             return true;
         }},
        {"sound engine",
         [](CMainLogic&) {
             engine::AudioEngine::getInstance()->end();
             return true;
         }},
        {"drag",
         [](CMainLogic&) {
             if (ClickDragMgr::s_pInstance)
                 ClickDragMgr::s_pInstance->release();
             if (CDrag::s_pInstance)
                 CDrag::s_pInstance->release();
             return true;
         }},
        {"logo",
         [](CMainLogic& logic) {
             if (logic.m_pLogo) {
                 logic.m_pLogo->removeFromParentAndCleanup(true);
                 logic.m_pLogo->release();
                 logic.m_pLogo = nullptr;
             }
             return true;
         }},
        {"touch delegate",
         [](CMainLogic& logic) {
             if (engine::Director::peekInstance())
                 engine::Director::peekInstance()->getTouchDispatcher()->removeDelegate(&logic);
             return true;
         }},
        {"network event loop",
         [](CMainLogic&) {
             CCommunicationC::EndCommnication();
             return true;
         }},
        {"frame update",
         [](CMainLogic& logic) {
             engine::Director* director = engine::Director::peekInstance();
             if (director) {
                 director->getScheduler()->unscheduleAllForTarget(static_cast<CObjectBase*>(&logic));
                 director->SetCallBackRelease(nullptr);
             }
             return true;
         }},
        {"HTTP client",
         [](CMainLogic&) {
             engine::HttpClient::destroyInstance();
             return true;
         }},
    };
    _RunSteps(kSteps);
    return true;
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
    ::SendMsg(kMsgResume, nullptr, 0);
}

void CMainLogic::OnResume()
{
    _RegisterFont(true);
    if (CWidgetMgr::GetInstance())
        CWidgetMgr::GetInstance()->RefreshFont();
    if (m_eGameStatu == EGS_LOGIN)
        ::SendMsg(CLogin::kMsgCancelLogin, nullptr, 0);
}

// ---- statistics ----

void CMainLogic::SetStatisticsIdentity(const std::string& imei, const std::string& platform,
                                       const std::string& version)
{
    m_strImei = imei;
    m_strPlatform = platform;
    m_strVersion = version;
}

void CMainLogic::AddStatisticsData(EStatisticsMainType mainType, EStatisticsSubType subType, std::string value)
{
    if (m_nStatisticsOff != 0)
        return;
    StatisticsData* record = new (std::nothrow) StatisticsData();
    if (!record)
        return;
    record->mainType = mainType;
    record->subType = subType;
    record->value = value;
    std::lock_guard<std::mutex> hold(m_statisticsLock);
    m_statistics.push_back(record);
}

void CMainLogic::DeleteStatisticsData(EStatisticsMainType mainType, EStatisticsSubType subType)
{
    std::lock_guard<std::mutex> hold(m_statisticsLock);
    for (auto it = m_statistics.begin(); it != m_statistics.end(); ++it) {
        if ((*it)->mainType == mainType && (*it)->subType == subType) {
            delete *it;
            m_statistics.erase(it);
            return;
        }
    }
}

size_t CMainLogic::GetStatisticsCount()
{
    std::lock_guard<std::mutex> hold(m_statisticsLock);
    return m_statistics.size();
}

void CMainLogic::_StatisticsStep()
{
    EStatisticsMainType mainType = 0;
    EStatisticsSubType subType = 0;
    std::string value;
    {
        std::lock_guard<std::mutex> hold(m_statisticsLock);
        if (!m_bMaySend || m_statistics.empty())
            return;
        m_bMaySend = false;
        StatisticsData* record = m_statistics.front();
        if (record->tries >= 2) {
            delete record;
            m_statistics.pop_front();
            m_bMaySend = true;
            return;
        }
        ++record->tries;
        mainType = record->mainType;
        subType = record->subType;
        value = record->value;
    }
    // Sent outside the lock: the request may complete on the worker at once.
    SendStatisticsInfo(mainType, subType, value);
}

void CMainLogic::SendStatisticsInfo(EStatisticsMainType mainType, EStatisticsSubType subType, std::string value)
{
    std::string host;
    int port = kDefaultStatisticsPort;
    CGlobalData* global = CGlobalData::GetInstance();
    GlobalData* hostRow = global ? global->GetGlobalData(kStatisticsHostConst) : nullptr;
    if (hostRow)
        host = hostRow->text;
    GlobalData* portRow = global ? global->GetGlobalData(kStatisticsPortConst) : nullptr;
    if (portRow)
        port = portRow->value;
    for (size_t at; (at = host.find("http://")) != std::string::npos;)
        host.erase(at, 7);
    // The host is a deployment setting; without one nothing is sent.
    if (subType / 10 != mainType || host.empty()) {
        std::lock_guard<std::mutex> hold(m_statisticsLock);
        m_bMaySend = true;
        return;
    }
    std::string path = std::string(kStatisticsPath) + "?gid=1&os=" + StatisticsValue(m_strOs) +
                       "&imei=" + StatisticsValue(m_strImei) + "&version=" + StatisticsValue(m_strVersion) +
                       "&platform=" + StatisticsValue(m_strPlatform) + "&mainType=" + std::to_string(mainType) +
                       "&subType=" + std::to_string(subType) + "&value=" + StatisticsValue(value) +
                       "&mark=" + StatisticsValue(m_strMark);
    std::string tag = "StatisticsInfo" + std::to_string(static_cast<long long>(os::ThreadCpuTicks()));
    CHttpCommunication::RequestAsyn(path.c_str(), host.c_str(), tag.c_str(), this,
                                    static_cast<CHttpCommunication::HttpCallback>(&CMainLogic::ReadStatisticsInfo),
                                    port);
}

void CMainLogic::ReadStatisticsInfo(int result, char* data, int length, char* tag)
{
    (void)tag;
    if (result == 0 && data && length > 0) {
        std::string body(data, static_cast<size_t>(length));
        size_t eq = body.find('=');
        std::string rest = eq == std::string::npos ? body : body.substr(eq + 1);
        int mainType = std::atoi(rest.c_str());
        eq = rest.find('=');
        rest = eq == std::string::npos ? rest : rest.substr(eq + 1);
        int subType = std::atoi(rest.c_str());
        DeleteStatisticsData(mainType, subType);
        engine::Log::print(kLogTag, "::::::::::::::::::::::::::>>>统计返回结果  ＝  %d  %s %d %d", 0, rest.c_str(),
                           mainType, subType);
    }
    std::lock_guard<std::mutex> hold(m_statisticsLock);
    m_bMaySend = true;
}

int CMainLogic::SaveDataToLoginServ(const void* data, unsigned int length)
{
    CDorvanAnalyticPacket codec;
    int need = codec.GetAdditionalDataLen(EPT_DATA) + static_cast<int>(length);
    if (need > kLoginReportBuffer || !data) {
        ReportNoFileInfo("发送数据超过缓存大小:[%d] 缓存[%d]", need, kLoginReportBuffer);
        return 1;
    }
    char buffer[kLoginReportBuffer];
    char* out = buffer;
    int capacity = kLoginReportBuffer;
    int result = codec.Combination(EPT_DATA, static_cast<const char*>(data), static_cast<int>(length), out, capacity);
    if (result != 0) {
        ReportNoFileInfo("组装发送数据包失败. Combination返回值[%d]", result);
        return 2;
    }
    return m_loginSender.SendData(buffer, static_cast<unsigned>(need), m_strLoginServAddr, m_nLoginServPort) == 0
               ? 0
               : 3;
}

void CMainLogic::SetPPSPlatforms(const std::set<int>& platformIds)
{
    s_ppsPlatforms = platformIds;
}

void CMainLogic::PPSTotalMark(PPS_TOTAL_MARK mark)
{
    CLoginData* login = CLoginData::GetInstance();
    if (!login || s_ppsPlatforms.count(login->m_nPlatformId) == 0)
        return;
    engine::Log::print(kLogTag, " welcome to  record! platformid= %d", login->m_nPlatformId);
    if (mark == 1)
        updateGlobal::getInstance()->createRole(login->m_nZoneId);
    else if (mark == 2)
        updateGlobal::getInstance()->enterGame(login->m_nZoneId);
}

} // namespace Dax

double GetElapseFromStart()
{
    Dax::CMainLogic* logic = Dax::CMainLogic::GetInstance();
    return logic ? logic->GetElapseFromStart() : 0.0;
}

unsigned long long GetServSeconds()
{
    Dax::CMainLogic* logic = Dax::CMainLogic::GetInstance();
    return logic ? logic->GetServSeconds() : 0ull;
}
