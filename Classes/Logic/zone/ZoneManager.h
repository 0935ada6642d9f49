#ifndef VALTO_LOGIC_ZONE_ZONEMANAGER_H
#define VALTO_LOGIC_ZONE_ZONEMANAGER_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Activity/Task/ItemInfo.h"
#include "Logic/zone/ZoneBase.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CDataParse;

// The trace of IsOpeningToday into "IsOpeningToday.zip"; off at start, switched by a
// chat debug command.
extern bool g_openOpenWeekLoging;

// What the server keeps of one zone (128106).
struct RaidZoneInfo {
    int nZoneId = 0;
    int nClearCount = 0;  // above 0 once cleared
    int nKept3 = 0;
    // The 8-bit fields are signed bytes on the wire.
    signed char cUsed = 0;  // entries used today
    signed char cKept5 = 0;
    signed char cStars = 0;
    int nBestTime = 0;  // seconds
    std::string strKept8;
    signed char cKept9 = 0;
    int nKept10 = 0;
};

// One team zone's record (128116).
struct ZoneTeamInfo {
    int nZoneId = 0;
    unsigned char cKept2 = 0;
    int nUsed = 0;
    unsigned char cKept4 = 0;
};

// One monster goal of a story zone (128102, 128111): the killed count is not on the
// wire, 128109 sets it.
struct ZoneMonstrInfo {
    int nMonsterId = 0;
    int nKilled = 0;
    int nRequired = 0;
};

// One zone's count of rewards waiting to be claimed (128108).
struct ZoneRewardNumInfo {
    int nZoneId = 0;
    int nCount = 0;
    bool operator==(int zoneId) const { return nZoneId == zoneId; }
};

// Reward items (128103, 128104) are ItemInfo records with their GoodsAttribute pairs.

// The flood zone's application (128120): member names and one figure each.
struct ZoneApplyDataInfo {
    int nValue = 0;
    std::vector<std::string> vecNames;
    std::vector<int> vecValues;
};

// Zone manager; exists throughout the game world and survives map changes. Every zone
// message comes here first; what it does not keep goes on to the zone object.
class CZoneManager : public CObjectBase, public CSingleton<CZoneManager>
{
public:
    typedef int SAODANGTYPE;
    typedef ZoneRewardNumInfo SRewardCount;

    CZoneManager();
    ~CZoneManager() override;

    // "Now" in server seconds; the world fills it (GetServSeconds). Unset: 0.
    typedef unsigned long long (*ServerClock)();
    static void SetServerClock(ServerClock clock);

    void Update(float dt);
    // Drops the zone records, the application and the zone object (leaving it when it
    // was entered); flags, rewards and timers stay.
    void Clear();

    // 1 when the manager or the zone object kept the message.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    const RaidZoneInfo* GetZoneBaseInfo(int zoneId) const;
    const ZoneTeamInfo* GetTeamZoneInfo(int zoneId) const;

    // The zone object of the current map, or null.
    CZoneBase* GetCurZoneObj() const { return m_pCurZone; }
    // Takes ownership; the earlier object is deleted (null: no zone).
    void SetCurZoneObj(CZoneBase* zone);
    static CZoneBase* CreateZoneObj(int mapId);
    static int MapIdToZoneID(int mapId);

    // Readers of the wire records: a new record, or null when it was cut short or
    // garbled (the caller then drops the whole message).
    static RaidZoneInfo* Get_RaidZoneInfo_net(CDataParse& in);
    static ZoneTeamInfo* Get_ZoneTeamInfo_net(CDataParse& in);
    static ItemInfo* Get_ItemInfo_net(CDataParse& in);
    static GoodsAttribute GetGoodsAttribute_net(CDataParse& in);
    static ZoneApplyDataInfo* Get_ZoneApplyDataInfo_net(CDataParse& in);
    static ZoneMonstrInfo* Get_ZoneMonstrInfo_net(CDataParse& in);
    static ZoneRewardNumInfo* Get_ZoneRewardNumInfo_net(CDataParse& in);

    int GetStarNum(int mapId) const;
    int GetResidualFightTimes(int zoneId) const;
    bool IsFrontOver(int zoneId) const;
    int GetOpeningTime(int zoneId, std::vector<int>& weekdays, unsigned char& startHour, unsigned char& startMinute,
                       unsigned char& endHour, unsigned char last) const;
    bool IsOpeningToday(int zone) const;
    int GetEndingUTC(int zoneId) const;
    bool IsZoneActivityOpen(int zoneId) const { return GetEndingUTC(zoneId) != 0; }
    int GetWillEndCycleZoneID(int kind) const;

    int GetChallengeTime() const { return m_nChallengeRemain; }
    int GetChallengeID() const { return m_nChallengeZone; }
    int GetRewardCount() const { return m_nRewardCount; }
    void SetRewardCount(int count) { m_nRewardCount = count; }
    SAODANGTYPE GetZoneSaodangType() const { return m_nSaodangType; }
    void SetZoneSaodangType(SAODANGTYPE type) { m_nSaodangType = type; }
    int GetQiYaoTotalTime() const { return m_nQiYaoTotal; }
    int GetQiYaoAutoId() const { return m_nQiYaoZone; }
    SAODANGTYPE GetQiYaoOneKeyType() const { return m_nQiYaoOneKey; }
    void SetQiYaoOneKeyType(SAODANGTYPE type) { m_nQiYaoOneKey = type; }
    const ZoneApplyDataInfo* GetFloodZoneAdapterInfo() const { return m_pApply.get(); }
    void SetRegisterFloodZoneID(unsigned char state);
    unsigned char GetFloodZoneState() const { return m_cFloodState; }
    int GetFloodZoneSeconds() const { return m_nFloodSeconds; }
    long long GetFloodZoneExp() const;
    int GetFloodZoneResult() const;
    int GetGroupmark() const;

    bool GetFirstReward(int zoneId) const;
    void SetFirstReward(int zoneId, bool flag) { m_mapFirstReward[zoneId] = flag; }
    int GetRewardShowZoneID() const { return m_nRewardShowZoneID; }
    const std::vector<SRewardCount>& GetPendingRewards() const { return m_vecPending; }
    void RequestRewardListOnce();
    void BullOpenNotice();
    bool SevenMonsterName(std::string& out) const;

    void OnEvtChangeMap(CCMapChanged& event);
    void OnEvtLoginBeginLoadingGameWorld(CLoginBeginLoadingGameWorld& event);
    void OnEvtRoleEnterMap(CRoleEnterMap& event);
    void OnEvtProphetNotifyClick(CPresageClick& event);
    void OnEvtProphetNotifyCheck(CProphetNotifyCheck& event);
    void OnEvtZoneFinish(CZoneFinish& event);

private:
    CZoneManager(const CZoneManager&) = delete;
    CZoneManager& operator=(const CZoneManager&) = delete;

    void Init();
    bool _ToZone(unsigned int id, const void* payload, unsigned int length);
    void _LeaveAndDelete();
    void _Enter(int mapId);
    void _OnServUpdateZoneData(CDataParse& in);
    void _OnServUpdateTeamZoneData(CDataParse& in);
    void _OnZoneText(CDataParse& in, const void* payload, unsigned int length);
    void _OnServNotifyRewardItemInfo(CDataParse& in, const void* payload, unsigned int length);
    void _OnChosenReward(CDataParse& in);
    void _OnAutoBegin(CDataParse& in);
    void _OnServNotifyReward(CDataParse& in);
    void _OnSaodangBegin(CDataParse& in);
    void _OnSaodangEnd(CDataParse& in);
    void ZoneTeamNoticeToClient(CDataParse& in);
    void ZoneTeamNoticeSelectToClient(CDataParse& in);
    void OnOpenBullToClient(CDataParse& in);
    void _OnFloodApply(CDataParse& in);
    void _OnRewardShowUIEnd(CDataParse& in, const void* payload, unsigned int length);
    void _Tick();
    void _NoticeOpening(int zone, bool fromMessage);
    void _ReminderCheck();
    int _ZoneTypeCode() const;

    std::map<int, std::unique_ptr<RaidZoneInfo>> m_mapZones;
    std::map<int, std::unique_ptr<ZoneTeamInfo>> m_mapTeamZones;
    std::map<int, bool> m_mapFirstReward;
    bool m_bFirstRewardBuilt = false;

    CZoneBase* m_pCurZone = nullptr;
    bool m_bEntered = false;

    int m_nChallengeZone = 0;
    int m_nChallengeRemain = 0;
    int m_nChallengeElapsed = 0;
    int m_nChallengeTotal = 0;

    unsigned char m_cFloodState = 0;
    int m_nFloodSeconds = 0;
    std::unique_ptr<ZoneApplyDataInfo> m_pApply;

    float m_fSecond = 0.0f;
    float m_fNotice = 117.0f;
    int m_nLastNoticedZone = 0;

    std::vector<SRewardCount> m_vecPending;
    int m_nRewardShowZoneID = 0;
    int m_nRewardCount = 0;

    SAODANGTYPE m_nSaodangType = 0;
    int m_nSaodangTotal = 0;
    bool m_bSaodang = false;
    int m_nSaodangElapsed = 0;

    int m_nQiYaoTotal = 0;
    int m_nQiYaoElapsed = 0;
    int m_nQiYaoZone = 0;
    SAODANGTYPE m_nQiYaoOneKey = 0;

    CListenerSet m_listeners;
};

} // namespace Dax

#endif
