#ifndef VALTO_UTILITY_CGLOBALINSTANCEMSG_H
#define VALTO_UTILITY_CGLOBALINSTANCEMSG_H

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "SDK/core/Singleton.h"

class CEventDispatcher;

namespace engine {
class Node;
}

namespace Dax {

// The official posts of a country; post codes 101 and 102 are filed under kOfficial.
enum SKingPost {
    kKing = 1,
    kMinister1 = 2,
    kMinister2 = 3,
    kMinister3 = 4,
    kMinister4 = 5,
    kOfficial = 6,
};

struct SKingMemberInfo {
    unsigned char cPost = 0;
    unsigned long long llMemberId = 0;
    std::string strName;
    unsigned char cSex = 0;
    void Clear();
};

struct SCountryInfo {
    int nCountryId = 0;
    std::string strWarBeginTime;
    unsigned long long llKingGuildId = 0;
    std::string strKingGuildName;
    std::map<unsigned char, std::unique_ptr<SKingMemberInfo> > mapOfficials;
    void Clear();
};

// The hero's challenge record (144101); only the remaining count and the last text
// (the contest-island time) are read by features.
struct SChallengeInfo {
    int nFirst = 0;
    std::string strTexts1[4];
    int nRemainCount = 0;
    std::string strTexts2[3];
};

struct SRewardInfo {
    std::string strPicture;
    std::string strDescription;
    bool bNew = true;
    unsigned char cColor[3] = {255, 0, 0};
};

// Name and id of an entity; an empty name and id -1 when none.
struct SEnemyName {
    std::string strName;
    int nId = -1;
};

struct SNoticeLevelStruct {
    unsigned char cKind = 2;  // 1 the item prompt, 2 the equipment prompt
    std::string strText;
    std::vector<int> vecLevels;
};

struct SNoticeMapStruct {
    unsigned char cKind = 2;
    std::string strText;
    std::vector<int> vecMaps;
};

// The strengthening state of one piece of equipment; every field -1 means none cached.
struct EquipStrengInfo {
    unsigned long long equipId = static_cast<unsigned long long>(-1);
    int strengBless = -1;
    // At 1 or more, with a bless value of 1 or more, leaving the page warns.
    int blessTipFlag = -1;
    int stageUpBless = -1;
};

// A 2-D point of the store (map pixels).
struct SWorldPoint {
    float x = 0.0f;
    float y = 0.0f;
};

// What the store reaches above the core services; the kernel installs them. Unset,
// the hero's country is 0, there is no hero or bus to tell, and no scene effect is made.
struct SGlobalInstanceLinks {
    int (*pHeroCountry)() = nullptr;
    // The hero's own dispatcher, null while there is no hero.
    CEventDispatcher* (*pHero)() = nullptr;
    CEventDispatcher* (*pBus)() = nullptr;
    // The task book creates its open-server activity buttons.
    void (*pOpenServerActivity)() = nullptr;
    // A scene effect of the named animation shown at map pixel (x, y) from the bottom,
    // added to the map layer; null when it cannot be made.
    engine::Node* (*pMakeSceneEffect)(const std::string& name, short x, short y) = nullptr;
};

// World state the servers push and several features read: countries with their war
// times, ruling guilds and officials, the country war and the jade seal, the hero's
// challenge record, the activity room's sign-ups, the scene effects of three scene
// objects, the item prompt tables from the global constants and a cache of equipment
// strengthening; and flags that the panels of different features hand to each other.
// Made and deleted with the game world. Main thread only.
class CGlobalInstanceMsg : public CSingleton<CGlobalInstanceMsg>
{
public:
    CGlobalInstanceMsg();
    virtual ~CGlobalInstanceMsg();
    CGlobalInstanceMsg(const CGlobalInstanceMsg&) = delete;
    CGlobalInstanceMsg& operator=(const CGlobalInstanceMsg&) = delete;

    static void SetLinks(const SGlobalInstanceLinks& links);

    // 144101, 146101-146103, 146105, 146107, 152104, 169119, and the scene objects'
    // 101131 and 101132. A message cut short is logged and dropped whole; false for it
    // and for ids not taken here.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    virtual bool getActStarArray() const { return m_bActStarArray; }
    virtual void setActStarArray(bool on) { m_bActStarArray = on; }
    virtual bool getActCloak() const { return m_bActCloak; }
    virtual void setActCloak(bool on) { m_bActCloak = on; }
    virtual bool getActHideWeapon() const { return m_bActHideWeapon; }
    virtual void setActHideWeapon(bool on) { m_bActHideWeapon = on; }

    // Countries: id 0 is the hero's own (except for GetCountryInfo).
    SCountryInfo* GetCountryInfo(int country);
    std::string GetKingGuildName(int country);
    unsigned long long GetKingGuildID(int country);
    const std::string& GetWarBeginTime(int country);
    // One record kept here, overwritten by the next call: the official of the post, or
    // cleared when the country has none.
    SKingMemberInfo* GetKingMemberInfo(SKingPost post, int country);
    unsigned char GetCountryBattleState() const { return m_cCountryBattleState; }
    // For features that learn these outside the country messages (and for tests).
    void SetCountryBattleState(unsigned char state) { m_cCountryBattleState = state; }
    void SetKingGuildID(int country, unsigned long long guildId);
    unsigned char GetYuXiTaken() const { return m_cYuXiTaken; }
    SWorldPoint GetYuXiPoint() const { return m_YuXiPoint; }
    int GetCountryDebuff() const { return m_nCountryDebuff; }
    void SetCountryDebuff(int value) { m_nCountryDebuff = value; }
    const std::string& GetDefaultWarTime() const { return m_strDefaultWarTime; }

    SChallengeInfo* GetChanllengeInfo() { return &m_ChallengeInfo; }
    std::string GetRaceIslandTime() const { return m_ChallengeInfo.strTexts2[2]; }
    int GetSignNum() const { return m_nSignNum; }
    std::vector<SRewardInfo*>* GetEpalaceReward() { return &m_vecRewards; }
    // Newest first; the store owns the record.
    void AddReward(SRewardInfo* reward);
    // Frees the oldest record.
    void DeleteReward();

    // A heart-method activation sent and not answered yet, and when it started (wall
    // clock, whole seconds; 0 none). The skill book forgets one older than 3 seconds.
    void SetIsHeartActing(bool on) { m_bHeartActing = on; }
    bool GetIsHeartActing() const { return m_bHeartActing; }
    void SetActServerTime(unsigned long long time) { m_llActServerTime = time; }
    unsigned long long GetActServerTime() const { return m_llActServerTime; }
    bool GetRaceIslandUnderWay() const { return m_bRaceIslandUnderWay; }
    void SetRaceIslandUnderWay(bool on) { m_bRaceIslandUnderWay = on; }
    bool GetIsClickShopBtn() const { return m_bClickShopBtn; }
    void SetIsClickShopBtn(bool on) { m_bClickShopBtn = on; }
    bool GetIsShowMoneyUnenough() const { return m_bShowMoneyUnenough; }
    void SetIsShowMoneyUnenough(bool on) { m_bShowMoneyUnenough = on; }
    bool GetDJCIsOpen() const { return m_bDJCFormOpen; }
    void SetDJCFormIsOpen(bool on) { m_bDJCFormOpen = on; }
    const std::string& GetUserPhoneNum() const { return m_strUserPhone; }
    void SetUserPhoneNum(const std::string& phone) { m_strUserPhone = phone; }
    SEnemyName GetAttackerName() const { return m_LastAttacker; }
    void SetAttackerName(const SEnemyName& attacker) { m_LastAttacker = attacker; }
    int GetOpenServerDay() const { return m_nOpenServerDay; }
    // Stores the day; the task book then creates its open-server activity buttons.
    void SetOpenServerDay(int day);

    // Scene objects of kinds 25027, 25208 and 25107 carry an effect; one per object.
    void AddSceneEffect(unsigned long long id, short x, short y, const int& kind);
    void DelSceneEffect(unsigned long long id);
    engine::Node* GetSceneEffect(unsigned long long id) const;

    // Item prompt tables (from the global constants) and the strengthening cache.
    bool InitAllData();
    bool InitLocalNotice();
    bool DestroyAllData();
    bool NoticeAdd(int item, std::string& text);
    int NoticeLevel(int level, int item, std::string& text);
    int NoticeMap(int map, int item, std::string& text);
    bool NoticeRareItem(int item, int level);
    int NoticeGoldItem(int item);
    int NoticeImportantItem(int item);
    void AddEquipStrengInfo(unsigned long long id, EquipStrengInfo& info);
    EquipStrengInfo GetStrengthInfo(unsigned long long id);
    void ClearEuqipStrengInfo();
    bool DoesShowBlessTips();

private:
    bool _ReadChallenge(const void* payload, unsigned int length);
    bool _ReadCountries(const void* payload, unsigned int length);
    bool _ReadActivities(const void* payload, unsigned int length);
    bool _ReadSceneObject(const void* payload, unsigned int length);
    bool _ReadSceneRemovals(const void* payload, unsigned int length);
    void _RaiseBattleState();
    void _RaiseYuXi();
    int _Country(int country) const;

    bool m_bActStarArray = false;
    bool m_bActCloak = false;
    bool m_bActHideWeapon = false;
    unsigned char m_cCountryBattleState = 0;
    unsigned char m_cYuXiTaken = 0;
    SChallengeInfo m_ChallengeInfo;
    std::vector<SRewardInfo*> m_vecRewards;
    SWorldPoint m_YuXiPoint;
    int m_nSignNum = 0;
    bool m_bShowMoneyUnenough = true;
    SEnemyName m_LastAttacker;
    bool m_bHeartActing = false;
    unsigned long long m_llActServerTime = 0;
    bool m_bRaceIslandUnderWay = false;
    bool m_bClickShopBtn = false;
    int m_nOpenServerDay = -1;
    int m_nCountryDebuff = 0;
    std::string m_strUserPhone;
    bool m_bDJCFormOpen = false;
    std::string m_strDefaultWarTime;
    std::map<int, std::string> m_mapItemPictures;
    std::map<int, std::unique_ptr<SNoticeLevelStruct> > m_mapLevelNotices;
    std::map<int, std::unique_ptr<SNoticeMapStruct> > m_mapMapNotices;
    std::map<int, int> m_mapRareItems;
    std::map<int, int> m_mapGoldItems;
    std::map<int, int> m_mapImportantItems;
    std::map<int, std::unique_ptr<SCountryInfo> > m_mapCountries;
    std::map<unsigned long long, engine::RefPtr<engine::Node> > m_mapSceneEffects;
    // The effects that stood on a layer when made: one without a parent since was taken
    // off with the map layer (a map change), so the object's next record makes it anew.
    std::set<unsigned long long> m_setPlacedEffects;
    SKingMemberInfo m_KingMember;
    std::map<unsigned long long, EquipStrengInfo> m_mapStrengInfo;
};

} // namespace Dax

#endif
