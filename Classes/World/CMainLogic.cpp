/*
 * Runs the client's frame loop and owns its start-up and shutdown. Messages wait in m_queue;
 * NetMsgHandle drains them under a processor-time budget into MessageProc, which tries the control
 * table of Routes first and gives the rest to the current world. Update then steps the world, the
 * scene and the statistics and refreshes the platform snapshot. The constructor publishes the
 * queue and the send hook before Init builds the managers, and the destructor withdraws both while
 * the members still exist. Touches go to the current world, and the server clock is the last
 * heartbeat time plus the frame time gathered since.
 */
#include "World/CMainLogic.h"
// Frame loop, message draining and routing, heartbeat, touches.

#include <utility>

#include "Config/ConfigOnOff.h"
#include "Config/LanguageWordsMgr.h"
#include "Logic/scriptsManager/LuaXML.h"
#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "Message/MsgRoute.h"
#include "OS/Clock.h"
#include "OS/Random.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CClickEvent.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CDragEvent.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/net/CHttpCommunication.h"
#include "SDK/xml/CXmlParser.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/SceneMgr.h"
#include "ShowObject/ShowObject.h"
#include "Utility/CAdPromotion.h"
#include "Utility/CGlobalData.h"
#include "Utility/CLoginData.h"
#include "Utility/CMemoryMonitor.h"
#include "Utility/CMessageBox.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/updateGlobal.h"
#include "World/CLoadResource.h"
#include "VerUpdate/CupdateProcess.h"
#include "World/CMainLogicShared.h"
#include "World/CPlatformSnapshot.h"
#include "World/CWorld.h"
#include "World/LayerHooks.h"

using namespace Dax;
using namespace mainlogic;

CupdateProcess* CMainLogic::m_pupdateProcess = nullptr;
std::set<int> CMainLogic::s_ppsPlatforms;

CMainLogic::CMainLogic()
    : m_nGameServPort(0), m_nLoginServPort(0), m_pWorld(nullptr), m_eGameStatu(EGS_NONE), m_llServSeconds(0),
      m_fSinceHeartbeat(0.0f), m_dElapseFromStart(0.0), m_pSceneMgr(nullptr),
      m_bUpdateSuccess(false), m_bReadFromApp(true), m_pServerListRequest(nullptr), m_bResInited(false),
      m_strOs("2"), m_bMaySend(true), m_nStatisticsOff(0), m_nConnectKind(kConnNone), m_bInitDone(false),
      m_bUnInitDone(false)
{
    InstallLayerHooks();
    if (!CLoginData::GetInstance())
        new CLoginData();
    // The run mark joins a random number, the wall time in whole seconds and a second random
    // number as plain digits: 12, 5000 and 34 give "12500034".
    m_strMark = std::to_string(os::lrand48()) + std::to_string(static_cast<long long>(os::WallMillis() / 1000)) +
                std::to_string(os::lrand48());
    m_nStatisticsOff = m_userDefault.getIntegerForKey("StatisticsFalg", 0);
    // The queue and the send hook are in place before Init, so whatever Init creates can already
    // post and send. The hook captures this object, which is why the destructor has to clear it.
    SetMainMessageQueue(&m_queue);
    SetSendToServerHook([this](const char* data, unsigned int length) { return SendMsgToServer(data, length); });
    Init();
}

CMainLogic::~CMainLogic()
{
    // The worker and its pool end before the object they work on goes.
    if (m_pupdateProcess) {
        m_pupdateProcess->requestStop();
        m_pupdateProcess->joinWorker();
    }
    delete m_pupdateProcess;
    // The pointer is static and outlives this object, so it must not keep the old address.
    m_pupdateProcess = nullptr;
    // The script module's entity pairs outlive every interpreter state.
    luaclose_LuaXML_lib(nullptr);
    m_strGameServerList.clear();
    m_loginServers.clear();
    UnInit();
    // Requests still queued for the statistics worker must not reach a freed target.
    CHttpCommunication::Exit();
    std::vector<CHttpCommunication::SRequestNode> kept;
    CHttpCommunication::SRequestNode node;
    // Empties the shared queue, drops the requests aimed at this object and pushes the others back
    // in the order they were popped. The cast matters: with several base classes, the address of
    // this object depends on the base it is seen as.
    while (CHttpCommunication::m_requestQueue.TryPop(node)) {
        if (node.target != static_cast<CObjectBase*>(this))
            kept.push_back(node);
    }
    for (auto& other : kept)
        CHttpCommunication::m_requestQueue.Push(other);
    {
        std::lock_guard<std::mutex> hold(m_statisticsLock);
        // The list holds raw pointers that it owns; clear alone would leave the records allocated.
        for (StatisticsData* record : m_statistics)
            delete record;
        m_statistics.clear();
    }
    // The hook's captured pointer and the address of the queue member would dangle after
    // destruction, so both are withdrawn first.
    SetSendToServerHook(nullptr);
    SetMainMessageQueue(nullptr);
    m_communication.Destroy();
    Unregister();
    CLoginData::DestroyInstance();
    // Also after an earlier release: whatever played since then stops with the object.
    engine::AudioEngine::getInstance()->end();
    // Refreshed at the very end, so that the copy is taken after the login data has been
    // destroyed.
    CPlatformSnapshot::Refresh();
}

// Does its work once: a second call returns false and changes nothing. The flag is set before the
// work, so a run that stopped at a failed Create is not repeated either.
bool CMainLogic::Init()
{
    if (m_bInitDone)
        return false;
    m_bInitDone = true;
    engine::Director* director = engine::Director::getInstance();
    director->SetCallBackRelease([this]() { ReleaseCallBack(); });
    director->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
    // The entry is keyed by the CObjectBase address and the name. Unscheduling needs the same
    // cast, since another base of this object can have another address.
    director->getScheduler()->schedule([this](float dt) { ScheduleUpdate(dt); }, static_cast<CObjectBase*>(this),
                                       "CMainLogic::ScheduleUpdate", 0.0f, false);

    // The objects made here are reached later through GetInstance, so the results of new are not
    // kept.
    if (!Sarnik::CLog::GetInstance())
        new Sarnik::CLog();
    if (!CMemoryMonitor::GetInstance())
        new CMemoryMonitor();
    if (!CWidgetMgr::GetInstance())
        new CWidgetMgr();
    if (!CDrag::GetInstance())
        new CDrag();
    if (!CDragEvent::GetInstance())
        new CDragEvent();
    if (!ClickDragMgr::GetInstance())
        new ClickDragMgr();
    if (!CGlobalData::GetInstance()) {
        CGlobalData* global = CGlobalData::Create();
        if (!global)
            return false;
        global->Init();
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
            // The size starts at 0 and is passed on whether or not the entry was found, while
            // format and space are set only when they were read.
            int size = 0;
            parser.GetInt(size, "font", "size");
            SetFontSize(size);
            int space = 0;
            if (parser.GetInt(space, "font", "space"))
                m_fontManager.SetFontSpace(space);
        }
    }
    // Has to follow the config block, because the registration reads the format and size set
    // there.
    _RegisterFont(false);

    m_pSceneMgr = new CSceneMgr();
    // The widget manager joins the UI layer only if the scene manager initialised.
    if (m_pSceneMgr->Init() && widgets)
        m_pSceneMgr->AddChild(widgets, ELayer_UI, 0);

    if (!CPublicDispatcher::GetInstance()) {
        CPublicDispatcher* bus = new CPublicDispatcher();
        bus->InitEventListener();
    }
    if (!CPresageLogic::GetInstance()) {
        CPresageLogic* presage = CPresageLogic::Create();
        if (!presage)
            return false;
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
    if (!CAdPromotion::GetInstance())
        new CAdPromotion();
    return true;
}

// Picks a base size from the window, truncated to whole pixels: 18 at 960x540, 17 at 960x576 or
// 1024x576, otherwise 22. The configured size is subtracted from it, so a larger setting gives a
// smaller font: at 960x540 a setting of 2 gives 18 - 2 = 16 pixels, which is then converted to
// physical units.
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
    // Asks for the registered instance instead of using this, so nothing is updated once none is
    // registered.
    CMainLogic* logic = GetInstance();
    if (logic)
        logic->Update(dt);
}

// While the logo shows, the clocks and the snapshot still advance, but no message is drained; the
// queue keeps them until the status changes.
void CMainLogic::Update(float dt)
{
    m_fSinceHeartbeat += dt;
    m_dElapseFromStart += dt;
    if (m_eGameStatu != EGS_LOGO) {
        NetMsgHandle();
        // Read after the draining, since a message handled there can destroy or replace the world.
        if (m_pWorld)
            m_pWorld->Update(dt);
        if (m_pSceneMgr)
            m_pSceneMgr->OnUpdate(dt);
        _StatisticsStep();
    }
    // The SDK natives read the login and the hero only through this copy.
    CPlatformSnapshot::Refresh();
}

namespace {
CMainLogic::HandledObserver& HandledSlot()
{
    // Built on first use, so an observer can be set before a main logic exists.
    static CMainLogic::HandledObserver observer;
    return observer;
}
} // namespace

void CMainLogic::SetHandledObserver(HandledObserver observer)
{
    HandledSlot() = std::move(observer);
}

// Takes messages until the queue is empty, an end-of-frame message turns up or the budget is
// spent; the rest waits for the next frame. A message is a 4-byte big-endian id followed by its
// payload. On each path the buffer goes back through GarbageHandle, after the handler has
// returned, so a handler that needs the payload later has to copy it.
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
        // Too short to hold an id: given back unread and not counted against the budget.
        if (size < 4) {
            m_queue.GarbageHandle(data, size);
            continue;
        }
        unsigned int id = ReadBE32(data);
        // The marker ends the draining even with budget left, and neither the observer nor a
        // handler sees it.
        if (id == MsgId::kEndFrame) {
            m_queue.GarbageHandle(data, size);
            return;
        }
        if (HandledSlot())
            HandledSlot()(id, size > 4 ? static_cast<char*>(data) + 4 : nullptr, size - 4);
        // This is processor time of the thread, so time spent blocked or waiting does not count.
        // The observer runs before the start is taken and is not charged either.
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
        // The budget is checked after a handler has run, so the last one may overshoot it. Three
        // handlers of 15000 ticks reach 15000, 30000 and 45000, and the loop stops after the
        // third; a total of exactly 40000 still goes on.
        total += spent;
        if (total > kFrameBudgetTicks)
            return;
    }
}

// The table is built on the first call and shared afterwards, so its rows get the main logic as an
// argument instead of capturing it. An id with a row does not reach the world unless the row
// passes it on, as the exit row does.
const CMsgRoutes<CMainLogic>& CMainLogic::Routes()
{
    static const CMsgRoutes<CMainLogic> routes = {
        {MsgId::kExit,
         [](CMainLogic& logic, unsigned int id, const void* payload, unsigned int length) {
             logic.StopAllSound();
             updateGlobal::getInstance()->exitGameByAndroid();
             // The world hears the exit too.
             if (logic.m_pWorld)
                 logic.m_pWorld->MessageProc(id, payload, length);
         }},
        {MsgId::kEnterGame, [](CMainLogic& logic) { logic._SetGameStatu(EGS_GAME); }},
        {MsgId::kLeaveGame, [](CMainLogic& logic) { logic._SetGameStatu(EGS_LOGIN); }},
        {MsgId::kRepairUpdate,
         [](CMainLogic& logic) {
             // The order counts: sound and connection stop first, then the world goes, then the
             // managers it uses, and the status changes after all of them.
             logic.StopAllSound();
             logic.m_communication.Close();
             logic.m_nConnectKind.store(kConnNone);
             // The world still uses the managers that UnInitRes deletes.
             if (logic.m_pWorld)
                 logic._DestroyWorld(logic.m_eGameStatu);
             CAnimationShow::RemoveBatch();
             logic.UnInitRes();
             logic._SetGameStatu(EGS_UPDATE_REPAIR);
             // Loaded after the teardown and the status change, so neither can discard these
             // frames.
             engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency1.plist");
             engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency2.plist");
         }},
        {MsgId::kUpdateDone,
         [](CMainLogic& logic, const void* payload, unsigned int length) {
             // A null payload is parsed as length 0. The four fields are read into locals in the
             // order they were written and checked once with Failed, so a message cut short
             // changes neither the members nor the status.
             CDataParse in(payload, payload ? length : 0);
             const bool success = in.ReadBOOL();
             std::string resPath = in.ReadString();
             const bool readFromApp = in.ReadBOOL();
             std::string appVersion = in.ReadString();
             if (in.Failed()) {
                 ReportNoFileInfo("update outcome cut short (%u bytes) dropped", length);
                 return;
             }
             logic.m_bUpdateSuccess = success;
             logic.m_strResPath = resPath;
             logic.m_bReadFromApp = readFromApp;
             logic.m_strAppVersion = appVersion;
             logic._SetGameStatu(EGS_LOGIN);
         }},
        {MsgId::kYesNoClose,
         [](CMainLogic&, unsigned int id, const void* payload, unsigned int length) {
             if (CMessageBoxYesNo::Getinstance())
                 CMessageBoxYesNo::Getinstance()->MessageProc(id, payload, length);
         }},
        {MsgId::kServerList, &CMainLogic::DealServerListMess},
        {MsgId::kExitConfirmed,
         [](CMainLogic& logic, const void* payload, unsigned int length) {
             // The exit question may still be showing.
             if (CMessageBoxYesNo::Getinstance())
                 CMessageBoxYesNo::Getinstance()->MessageProc(MsgId::kYesNoClose, payload, length);
             // The world saves before the director is told to end.
             if (logic.m_pWorld)
                 logic.m_pWorld->saveData();
             engine::Director::getInstance()->end();
         }},
        {MsgId::kLeaveUpdate,
         [](CMainLogic& logic) {
             if (logic.m_pWorld)
                 logic.m_pWorld->saveData();
             engine::Director::getInstance()->end();
         }},
        {MsgId::kMapLoaded, [](CMainLogic& logic) { logic.m_communication.SetActiveTime(30u); }},
        {MsgId::kResume, &CMainLogic::OnResume},
        {MsgId::kHeartbeatReply, &CMainLogic::_HandleHeartbeat},
    };
    return routes;
}

// The world is looked up after the table has been tried; without a world, an id that has no row is
// dropped.
void CMainLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (Routes().Dispatch(*this, id, payload, length))
        return;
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

// The reply is three 4-byte integers, hence the minimum of 12 bytes: the server time in seconds, a
// value not used here and a flag. A shorter one is reported and dropped, and the clock runs on
// from the previous reply.
void CMainLogic::_HandleHeartbeat(const void* payload, unsigned int length)
{
    if (!payload || length < 12) {
        ReportNoFileInfo("%s", "收到服务器心跳检测时，数据异常");
        return;
    }
    CDataParse in(payload, length);
    int serverTime = in.ReadINT();
    // Read just to step over the second field; without it the flag would take that field's value.
    in.ReadINT();
    int flag = in.ReadINT();
    m_llServSeconds = static_cast<long long>(serverTime);
    // Restarts the count that GetServSeconds adds to the server time; otherwise the seconds before
    // this reply would be added twice.
    m_fSinceHeartbeat = 0.0f;
    // A flag of 1 asks for an answer, which consists of the id alone.
    if (flag == 1) {
        CDataBuff answer;
        answer.PushInt(MsgId::kHeartbeatAnswer);
        SendMsgToServer(answer.GetData(), static_cast<unsigned>(answer.GetLength()));
    }
}

bool CMainLogic::ccTouchBegan(engine::Touch* touch, engine::Event* event)
{
    // Without a world the touch is not claimed.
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

// Before the first heartbeat this is the device clock; afterwards it is the last server time plus
// the whole seconds of frame time since, so 1000 and 2.7 give 1002. A stored 0 means no reply yet.
// The result can jump, even backwards, when a reply arrives, so differences between two calls are
// not a reliable duration.
unsigned long long CMainLogic::GetServSeconds() const
{
    if (m_llServSeconds == 0)
        return static_cast<unsigned long long>(os::WallMillis() / 1000);
    return static_cast<unsigned long long>(m_llServSeconds) + static_cast<unsigned long long>(m_fSinceHeartbeat);
}

double GetElapseFromStart()
{
    CMainLogic* logic = CMainLogic::GetInstance();
    return logic ? logic->GetElapseFromStart() : 0.0;
}

// Without a main logic this gives 0, not the device time that the member falls back to.
unsigned long long GetServSeconds()
{
    CMainLogic* logic = CMainLogic::GetInstance();
    return logic ? logic->GetServSeconds() : 0ull;
}
