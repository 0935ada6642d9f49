#ifndef VALTO_WORLD_CMAINLOGIC_H
#define VALTO_WORLD_CMAINLOGIC_H

#include <atomic>
#include <cstdint>
#include <functional>
#include <list>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Config/UserDefaultManager.h"
#include "Engine/Object.h"
#include "Engine/RefPtr.h"
#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/Animation/AnimationCreator.h"
#include "SDK/Animation/AnimationManager.h"
#include "SDK/font/CFontManager.h"
#include "SDK/net/CCommunicationC.h"
#include "SDK/net/CDorvanAnalyticPacket.h"
#include "SDK/net/CDorvanAnalyticPacket_IDCode.h"
#include "SDK/net/CSendDataUsingSocket.h"
#include "Utility/CProducerAndConsumer.h"
#include "World/ResourceSteps.h"

class CupdateProcess;
class Event;
class CConectLoginServer;
class CConectGameServer;
class CCLoginSuccessed;
class CLoginFailed;
class CCGameSuccessed;
template <class Owner>
class CMsgRoutes;

namespace engine {
class HttpRequest;
class HttpResponse;
class Sprite;
}

namespace Dax {

class CWorld;
class CSceneMgr;

enum EGameStatuType {
    EGS_NONE = 0,
    EGS_LOGO = 1,
    EGS_UPDATE = 2,
    EGS_UPDATE_REPAIR = 3,
    EGS_LOGIN = 4,
    EGS_GAME = 5,
};

typedef int EStatisticsMainType;
typedef int EStatisticsSubType;
typedef int PPS_TOTAL_MARK;

struct s_LoginServerList {
    std::string strAddress;
    int nPort = 0;
};

struct StatisticsData {
    EStatisticsMainType mainType = 0;
    EStatisticsSubType subType = 0;
    std::string value;
    int tries = 0;
};

} // namespace Dax

// Ties the client together: owns the connection, both codecs, the main queue
// and the current world; drains the queue every frame under a processor-time
// budget, runs the game status machine and the login road, fetches the server
// list and sends the statistics records.
class CMainLogic : public CObjectBase,
                   public engine::Object,
                   public engine::TargetedTouchDelegate,
                   public Dax::CSingleton<CMainLogic>,
                   private Dax::IResourceHost
{
public:
    // Its control ids are rows of Routes(); the ids are in Message/MsgIds.h.
    // Connection kinds.
    enum { kConnNone = 0, kConnLogin = 1, kConnGame = 2 };
    // Processor-time budgets of the draining, in clock ticks (1000 per ms).
    static const int64_t kSlowHandlerTicks = 20000;
    static const int64_t kFrameBudgetTicks = 40000;
    static const int kLoginReportBuffer = 1024;

    CMainLogic();
    ~CMainLogic() override;

    static CupdateProcess* m_pupdateProcess;

    bool Init();
    void Start();
    void ScheduleUpdate(float dt);
    void Update(float dt);
    void NetMsgHandle();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    // The control ids handled here; every other id goes to the current world.
    static const CMsgRoutes<CMainLogic>& Routes();
    // Sees every message the main loop takes off its queue, before it is handled
    // (tests and the host's trace; null removes it). Main thread.
    typedef std::function<void(unsigned int id, const void* payload, unsigned int length)> HandledObserver;
    static void SetHandledObserver(HandledObserver observer);

    // Any thread.
    void SendMsg(unsigned int id, const void* payload, unsigned int length);
    void SendHighPRIMsg(unsigned int id, const void* payload, unsigned int length);
    int SendMsgToServer(const char* data, unsigned int length);

    // Connection callbacks (network threads).
    void ConnectCallBack(CCommunicationC* connection, int result);
    void DistCallBack(CCommunicationC* connection, int reason);
    void RecvCallBack(CCommunicationC* connection, char* data, unsigned length);
    // Whether a received id may enter the main queue for this connection kind.
    static bool IsAcceptedServerId(int connectionKind, unsigned int id);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    double GetElapseFromStart() const { return m_dElapseFromStart; }
    unsigned long long GetServSeconds() const;
    std::string GetHostAdd() const { return m_strGameServAddr; }

    // Game status machine and the login road.
    void _SetGameStatu(Dax::EGameStatuType status);
    Dax::EGameStatuType GetGameStatu() const { return m_eGameStatu; }
    void DisplayLogo();
    void ShowEnd();
    void GoToStartGame();
    // The login road's events, heard on the login world.
    void EventCallBack(CConectLoginServer& event);
    void EventCallBack(CConectGameServer& event);
    void EventCallBack(CCLoginSuccessed& event);
    void EventCallBack(CLoginFailed& event);
    void EventCallBack(CCGameSuccessed& event);
    void BreakFileToExit(bool damagedFiles);

    // Server list and resource versions.
    void ReadLoadServerlist();
    void ReLoadServerList();
    void ReadServerListBack(engine::Object* sender, engine::HttpResponse* response);
    void DealServerListMess(const void* payload, unsigned int length);
    void SetLoginServerlist(std::string& text);
    int GetLoginProxySize() const { return static_cast<int>(m_loginServers.size()); }
    const std::vector<Dax::s_LoginServerList>& GetLoginServerList() const { return m_loginServers; }
    const std::string& GetGameServerListText() const { return m_strGameServerList; }
    std::string GetMainResVer();
    std::string GetSubResVer();

    // Managers, pause and shutdown.
    bool InitRes();
    bool UnInitRes();
    bool UnInit();
    bool IsResInited() const { return m_bResInited; }
    void saveData();
    void OnPause();
    void OnResume();
    void ReleaseCallBack();

    // Statistics.
    void AddStatisticsData(Dax::EStatisticsMainType mainType, Dax::EStatisticsSubType subType, std::string value);
    void DeleteStatisticsData(Dax::EStatisticsMainType mainType, Dax::EStatisticsSubType subType);
    void SendStatisticsInfo(Dax::EStatisticsMainType mainType, Dax::EStatisticsSubType subType, std::string value);
    void ReadStatisticsInfo(int result, char* data, int length, char* tag);
    size_t GetStatisticsCount();
    void SetStatisticsIdentity(const std::string& imei, const std::string& platform, const std::string& version);
    const std::string& GetRunMark() const { return m_strMark; }
    int SaveDataToLoginServ(const void* data, unsigned int length);
    void PPSTotalMark(Dax::PPS_TOTAL_MARK mark);
    // Deployment setting: the partner platforms whose SDK takes the role and entry marks.
    static void SetPPSPlatforms(const std::set<int>& platformIds);

    Dax::CWorld* GetWorld() const { return m_pWorld; }
    CCommunicationC& GetCommunication() { return m_communication; }
    CSendDataUsingSocket& GetLoginSender() { return m_loginSender; }
    const std::string& GetAppVersion() const { return m_strAppVersion; }
    const std::string& GetResPath() const { return m_strResPath; }
    int GetConnectKind() const { return m_nConnectKind.load(); }

private:
    void _DestroyWorld(Dax::EGameStatuType oldStatus);
    void _RegisterFont(bool resume);
    void _ConnectTo(const std::string& address, int port, unsigned int refusedMsg);
    void _StatisticsStep();
    // Messages 2 and 8: effects and music stop and the sound engine ends.
    void StopAllSound();
    void _HandleHeartbeat(const void* payload, unsigned int length);
    void _ReadAppVersion();
    // The main logic's own rows of the manager tables.
    void RunHostStep(Dax::EHostStep step) override;

    static std::set<int> s_ppsPlatforms;

    // Declaration order is destruction order in reverse: the connection goes last.
    CCommunicationC m_communication;
    std::string m_strGameServAddr;
    int m_nGameServPort;
    std::string m_strLoginServAddr;
    int m_nLoginServPort;
    CDorvanAnalyticPacket_IDCode m_gameCodec;
    CDorvanAnalyticPacket m_loginCodec;
    CProducerAndConsumer m_queue;
    Dax::CWorld* m_pWorld;
    Dax::EGameStatuType m_eGameStatu;
    long long m_llServSeconds;
    float m_fSinceHeartbeat;
    double m_dElapseFromStart;
    CUserDefaultManager m_userDefault;
    CSendDataUsingSocket m_loginSender;
    CAniFormatMananger m_aniFormat;
    Dax::CAnimationManager m_animationManager;
    CFontManager m_fontManager;
    Dax::CSceneMgr* m_pSceneMgr;
    engine::RefPtr<engine::Sprite> m_pLogo;
    bool m_bUpdateSuccess;
    std::string m_strResPath;
    bool m_bReadFromApp;
    std::string m_strAppVersion;
    std::vector<Dax::s_LoginServerList> m_loginServers;
    // Forgets the pending server-list request and unhooks its reply from this object.
    void _DropServerListRequest();
    engine::HttpRequest* m_pServerListRequest; // pending server-list request, until its reply
    std::string m_serverurl;
    bool m_bResInited;
    std::string m_strOs;
    std::string m_strImei;
    std::string m_strVersion;
    std::string m_strPlatform;
    std::string m_strMark;
    std::mutex m_statisticsLock;
    std::list<Dax::StatisticsData*> m_statistics;
    bool m_bMaySend;
    int m_nStatisticsOff;
    std::string m_strGameServerList;
    std::atomic<int> m_nConnectKind;
    bool m_bInitDone;
    bool m_bUnInitDone;
    // Its registrations on the worlds; a deleted world is skipped.
    CListenerSet m_worldListeners;
};

// 0 without a main logic.
double GetElapseFromStart();
unsigned long long GetServSeconds();

#endif
