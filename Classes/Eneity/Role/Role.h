#pragma once
// The local hero: the one player on the map that the user controls. On top of
// the player it keeps the hero's own data (map and line, target, fight-power
// cache, shortcut bar, dragon-source art, realm, marriage, VIP, meditation
// income, operation locks) and a concurrent action list that runs beside its
// action queue. One per game world, reached through GetInstance; the game world
// builds it before its enter data (103107), which fills and registers it.
// Main thread only.
//
// Source files by job: Role.cpp (construction, accessors, enter data, fight
// power), RoleMessages.cpp and RoleUpdate.cpp (message table, frame update,
// level change), RoleMove.cpp (walking, jumps, camera), RoleMap.cpp (map entry,
// transfer), RoleRecords.cpp (team exterior, mount and marriage records),
// RoleAuto.cpp (auto-play switches, meditation and idle), RoleReadiness.cpp
// (readiness checks and reminders).

#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "Activity/ActivityManage.h"
#include "Activity/JumpActivity.h"
#include "Eneity/CPlayer.h"
#include "Eneity/PathSeek.h"
#include "SDK/Map/GameGeometry.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Singleton.h"

class CPresageClick;
class CProphetNotifyCheck;
class Event;

namespace engine {
class SpriteBatch;
}  // namespace engine

namespace Dax {

class CDataParse;
class CRolePetInstAttrib;
struct SBuffInfo;

// Strength of the dragon-source art: level, then two values, as 115101 sends them.
struct SLongYuanStrengthInfo {
    short nLevel = 0;
    int nValue1 = 0;
    int nValue2 = 0;
};

// The martial realm: level (0 none), realm skill level, break-through bless.
struct SRealmInfo {
    int nRealmLevel = 0;
    int nRealmSkillLevel = 0;
    int nBless = 0;
};

// The marriage record; the marriage feature fills it.
struct SMarryInfo {
    unsigned long long llId = 0;
    std::string strName;
    unsigned long long llSecondId = 0;
    int nValue1 = -1;
    int nValue2 = -1;
};

// TilePixelPosition (Activity/JumpActivity.h) and GamePoint (SDK/Map/GameGeometry.h)
// are the shared ones, so that the hero and the jump and camera code can meet.

// One entry of the skill shortcut bar, in wire order.
struct SShortCutInfo {
    unsigned long long llShortCutId = 0;
    int nKind = 0;  // 2 = skill; kind 1 is not kept
    unsigned long long llObjectInstId = 0;
    int nObjectId = 0;
    int nSlot = 0;  // 0-10
};

// Operations the hero may be forbidden; bit values, combinable.
enum EOperateSign {
    EOperateSign_Dazuo = 1,
    EOperateSign_NeiLiDun = 2,
    EOperateSign_Jump = 4,
};

// Meditation income kinds.
enum EDazuoIncomeType {
    EDazuoIncome_ZhenQi = 0,
    EDazuoIncome_Exp = 1,
};

// What a jump that interrupted a cross-map search needs to resume it; owned and
// freed by the wait action that carries it (GoOnMapSearch only reads it).
struct SMapSearchContinuation {
    int nTarMapId = 0;
    int nTarX = 0;
    int nTarY = 0;
    int nType = 0;
};

// A feature singleton that the hero creates with its enter data and deletes
// with itself, living above the entities.
struct SOwnedFeatureLinks {
    std::function<bool()> exists;
    // Creates the singleton and runs its start-up.
    std::function<void()> create;
    std::function<void()> destroy;
};

// What the hero needs of the features above the entities; the world fills it
// in at start. An empty hook: the feature is not there.
struct SRoleLinks {
    SOwnedFeatureLinks hiddenWeapons;  // CHiddenWeaponsLogic
    SOwnedFeatureLinks arrow;          // CRoleArrowLogic
    SOwnedFeatureLinks amulets;        // CProtectLectionLogic
    // CShop::Init of the shop singleton, when it exists.
    std::function<void()> shopInit;
    // The star-array logic exists and the hero's star array has not run out.
    std::function<bool()> starArrayActive;
    // Type of the zone manager's current zone object; 0 without one.
    std::function<int()> zoneType;
    // The guild banner-planting war is on (CGuildManager::IsChaQi).
    std::function<bool()> flagWar;
};

class CRole : public CPlayer, public CSingleton<CRole> {
public:
    typedef std::vector<SShortCutInfo*> ShortCutList;

    // Points of each dragon-source level 0-9; a higher level has no completed points beyond 9.
    static const int kLongYuanLevels = 10;
    static const int kLongYuanPoints[kLongYuanLevels];
    // Cells at which the bag no longer asks when the next one opens.
    static const int kMaxBagCells = 140;
    // Delay of the fight-power announcement after the server's value.
    static constexpr float kFightPowerDelay = 0.4f;
    static constexpr float kFightPowerIdle = -10.0f;

    CRole();
    ~CRole() override;

    // ---- template root and class chain ----
    bool InitTemplate(CDataParse& in) override;
    bool InitInstance(void* data) override;
    void Copy(ITemplet* templet) override;
    EClassType ClassType() override { return ECT_ROLE; }
    bool Isa(EClassType type) override { return type == ECT_ROLE || CPlayer::Isa(type); }
    bool MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    void Update(float dt) override;
    void ActivityDoOver() override;
    void SetDirection(PathSeek::EDirection direction) override;
    void OnTouched() override;
    void ChangeShowByTile(unsigned short oldX, unsigned short oldY) override;
    void EnterMap() override;
    void LeaveMap() override;
    void SetBuffFlag(int flag) override;
    bool AddBuff(SBuffInfo& buff) override;
    bool DelBuff(unsigned long long instanceId) override;
    void _AddLevel(int n) override;
    void _AddHP(int d) override;
    void _AddMaxHP(int d) override;
    void StopMove(PathSeek::Position tile) override;
    void SetPixel(float x, float y) override;
    void OnFightResult(CDataParse& parse) override;
    void HorseUp(short horseId) override;
    void HorseDown() override;
    // New at this level, in this order.
    virtual void StartMove(std::list<PathSeek::PathwayNode> way, bool addStand);
    virtual void StartMove(PathSeek::Position tile, bool addStand);
    using CMover::StartMove;

    // ---- singleton ----
    static CRole* GetInstance() { return CSingleton<CRole>::GetInstance(); }
    // The hero once it has an id; null before its enter data.
    static CRole* GetReadyInstance();

    // ---- enter data 103107 ----
    // True when the record was applied or skipped (a sex-change card in use).
    bool Init(const char* payload, int length);

    // ---- plain accessors ----
    unsigned short GetMapID() const { return m_nMapID; }
    void SetMapID(int id) { m_nMapID = static_cast<unsigned short>(id); }
    int GetLineNum() const { return m_nLineNum; }
    unsigned char GetLongYuanLevel() const { return m_cLongYuanLevel; }
    unsigned char GetLongYuanNum() const { return m_cLongYuanNum; }
    const SLongYuanStrengthInfo& GetLongYuanStrengthInfo() const { return m_longYuanStrength; }
    unsigned long long GetTargetID() const { return m_llTargetID; }
    char GetFightState() const { return m_cFightState; }
    ShortCutList& GetShortCutList() { return m_vecShortCut; }
    CConcurActivityMgr& GetConcurActivityMgr() { return m_concurActivity; }
    unsigned long long GetStrikeBackID() const { return m_llStrikeBackID; }
    void SetStrikeBackID(unsigned long long id) { m_llStrikeBackID = id; }
    bool IsAttackWarningShown() const { return m_bAttackWarningShown; }
    void SetIsReturnCity(bool on) { m_bReturnCity = on; }
    bool GetIsReturnCity() const { return m_bReturnCity; }
    SRealmInfo GetRealmInfo() const { return m_realm; }
    SMarryInfo GetMarryInfo() const { return m_marry; }
    int GetSkillNotifyKind() const { return m_nSkillNotifyKind; }
    void SetSkillNotifyKind(int kind) { m_nSkillNotifyKind = kind; }
    void EnableAutoFightAfterRelive(bool on) { m_bAutoFightAfterRelive = on; }
    bool IsAutoFightAfterRelive() const { return m_bAutoFightAfterRelive; }
    char GetLeftWorshipNum() const { return m_cLeftWorshipNum; }
    void SetLeftWorshipNum(char n) { m_cLeftWorshipNum = n; }
    int GetVipType() const { return m_nVipType; }
    int GetVipTransferTimes() const { return m_nVipTransferTimes; }
    bool GetExhibit() const { return m_bExhibit; }
    void SetExhibit(bool on) { m_bExhibit = on; }
    void SetDuration(float d) { m_fDuration = d; }
    float GetDuration() const { return m_fDuration; }
    void SetDazuoexp(int v) { m_nDazuoExp = v; }
    int GetDazuoexp() const { return m_nDazuoExp; }
    void SetDazuozq(int v) { m_nDazuoZq = v; }
    int GetDazuozq() const { return m_nDazuoZq; }
    float GetFightPowerTimer() const { return m_fFightPowerTimer; }
    int GetLastFightPower() const { return m_nLastFightPower; }
    unsigned long long GetBlockMask() const { return m_llBlockMask; }

    // ---- fight power ----
    // The cached value; computed from attributes and skills while the cache is 0.
    int GetFightPower();
    int GetLYXinFaFightPower();

    // ---- messages and frame update ----
    void _ShowRoleLevelUpEffect(std::string key);
    void _OnJumpRevise(CDataParse& record);
    void _OnDazuoBoardCast(const void* payload, unsigned int length);
    // The hero's message table: what ends here, what goes on to the player.
    static const CMsgRoutes<CRole>& HeroRoutes();

    // ---- skills, shortcuts and buffs ----
    void _OnIniteSkillInfo(CDataParse& record);
    void _OnAddSkill(CDataParse& record);
    void _OnLevUpSkillRet(CDataParse& record);
    void SkillChangeInfo(CDataParse& record);
    void _OnIniteShortCutInfo(CDataParse& record);
    void _OnAddShortCut(CDataParse& record);
    void _OnDelShortCut(CDataParse& record);
    // Takes ownership; null is ignored.
    void _AddShortCut(SShortCutInfo* info);
    SShortCutInfo* GetShortCutInfo(int slot);
    void _OnIniteBuffInfo(CDataParse& record);

    // ---- targeting, relation and fighting ----
    // Codes of GetRelation: an NPC, friend, foe, none (no entity, the hero, drops, other kinds).
    enum { kRelationNpc = 0, kRelationFriend = 1, kRelationFoe = 2, kRelationNone = 3 };
    bool SetTargetID(unsigned long long id);
    int GetRelation(unsigned long long id);
    bool _WantToFight();
    bool StartFight();
    bool StartFightEx();
    bool StartFight(unsigned long long id);
    bool StartMove(unsigned int mapId, PathSeek::Position tile, bool addStand);
    void StartMoveToOther(PathSeek::Position tile, unsigned long long id);

    // ---- movement and jumps ----
    bool _WantToMove();
    void _SendStopMessage(PathSeek::Position tile);
    void _FangXiangDaoZhi(PathSeek::Position target, PathSeek::Position& out);
    void StartJump(PathSeek::Position target, bool walkWhenTired);
    void _ReviseJumpTargetPos(PathSeek::Position* target);
    bool _WantToJump(PathSeek::Position target, bool walkWhenTired);
    void OnSecondJump(PathSeek::Position target);
    void GoOnTrackTask(void* data);
    void GoOnMapSearch(void* data);
    void OnRoleStopMove(const void* payload, unsigned int length);
    void _OnMoveTo(const void* payload, unsigned int length);
    bool MoveToAroundOfTarget(int tileX, int tileY);

    // ---- map entry and transfer ----
    void _onTransfer(int mapId);
    void _endTrandsfer(CDataParse& record);
    // Holds the hero's tile to the grid of its map once that map is the one loaded.
    void KeepTileOnMap();
    void OnTransferFailed();
    bool IsOverVipTrasferTimes();
    bool IsInZone();
    bool IsInClassicBattle();
    bool IsInRaceIsland();

    // ---- auto-play switches, meditation and idle ----
    void EnableAutoFight(bool on, int monsterTemplateId);
    void StartAutoFight(void* data);
    void EnableAutoRevert(bool on);
    void EnableAutoSell(bool on);
    bool IsOpenAutoFight();
    // 0 may start, 1 in water, 2 dead or busy.
    int FindAutoFightEnable();
    bool IsIdle();
    bool IsFighting();
    void ShowAutoMachine();
    void CancelAutoMachine();
    void ChangeAutoMachine(bool mounted);
    void RequestDazuo(void* unused);
    // The sign, the plus and the digits of the amount left to right on the text sheet; null
    // for an unknown kind or without the sheet. Autoreleased: the caller places it.
    engine::SpriteBatch* CreateDazuoWordShow(EDazuoIncomeType kind, int amount);
    // Height of the marker above the feet in design pixels, by mount and guild.
    float AutoMachineHeight() const;

    // ---- attack permission, warnings and operation locks ----
    void Enable(int sign, bool on);
    bool CanDo(EOperateSign sign);
    int IsCanAttack(unsigned long long id);
    int GetCanAttackDistance();
    void _OnChangeFightState(CDataParse& record);
    void BeAttackWarning();
    void ShowHpAbsenceEffect();
    bool _IsHpAbsence();
    void _ShowHpAbsenceEffect();
    void _CancelHpAbsenceEffect();
    bool IsVip();
    void _StartBlock(CDataParse& record);
    void _StopBlock(CDataParse& record);

    // ---- readiness checks and reminders ----
    bool GetCanStrength();
    bool GetCanGemUp();
    bool GetHeartCanAct();
    bool IsRealmFullAttr();
    bool GetRealmCanBreak();
    bool GetCanHorseStageUp();
    std::string GetNextHorseName();
    bool GetCanSkillLevelUp();
    std::string GetSkillCanLevUpName();
    bool HasEquipUp();
    int ComputeBeAppointPet();
    int ComputeBeFitPet();
    void CheckNotify(Event& event);
    void CheckIsVip(Event& event);
    void OnEquipNotifyCheck(Event& event);
    void ClickNotify(Event& event);
    void _NoticeSkillLevelUpResult(int skillId, int level, bool success);
    CRolePetInstAttrib* GetPetInstData(unsigned long templateId);
    CRolePetInstAttrib* GetPetInstData(unsigned long long instanceId, unsigned long* templateId);
    std::map<unsigned long, CRolePetInstAttrib*>* GetInstDataContainer();
    unsigned long GetInScenePetTPID();

    // ---- team exterior, mount record and marriage record ----
    void ChangeTeamExterior(unsigned long long teamId, unsigned long long entityId);
    void SetRoleHorseBoxNum(unsigned char box);
    void SetRoleHorseCdInfo(int cd1, int cd2);
    void SetHorseAdvancedBless(int bless);
    int GetHorseAdvancedBless();
    void SetMarryInfo(const SMarryInfo& info);

    static void SetRoleLinks(const SRoleLinks& links) { RoleLinks() = links; }
    // What the fighters read of the hero: its id (0 before the enter data) and target.
    static IHeroLink* HeroLink();
    static SRoleLinks& RoleLinks();

    // The dragon-source key of a level and a point: "level_point".
    static std::string LongYuanKey(int level, int point);

protected:
    // Enter data pieces (Role.cpp).
    void _CreateOwnedSingletons();
    void _CreationReport();
    // The record after the hero id; false when it ends early (what was read stays).
    bool _ReadEnterData(CDataParse& in, unsigned int length);
    // Registers, dresses and announces the hero.
    void _AfterEnterData();
    int _LongYuanRecordPower(const std::string& key);

    // Message pieces (RoleMessages.cpp); parse stands after the hero's id.
    void _OnHeroDeath(CDataParse& parse);
    void _OnHeroRevive();
    void _OnAttrList(const void* payload, unsigned int length);
    void _OnMaxAttrWords(unsigned int id, const void* payload, unsigned int length);
    void _OnLongYuanData(const void* payload, unsigned int length);
    void _OnLongYuanLight(const void* payload, unsigned int length);
    void _OnHeroRealm(unsigned int id, const void* payload, unsigned int length);
    // The reminder list's check and tap (RoleReadiness.cpp).
    void _OnReminderCheck(CProphetNotifyCheck& event);
    void _OnReminderTap(CPresageClick& event);
    // Frame update pieces (RoleUpdate.cpp).
    void _UpdateFightPower(float dt);
    void _UpdateCircleSpreads();

    // Fields in the order of the model.
    unsigned short m_nMapID = 0;
    int m_nLineNum = 0;
    unsigned char m_cLongYuanLevel = 0;
    unsigned char m_cLongYuanNum = 0;
    SLongYuanStrengthInfo m_longYuanStrength;
    unsigned long long m_llTargetID = 0;
    char m_cFightState = 1;
    bool m_bAttackWarningShown = false;
    ShortCutList m_vecShortCut;
    CConcurActivityMgr m_concurActivity;
    float m_fFightPowerTimer = kFightPowerIdle;
    int m_nLastFightPower = 0;
    int m_nFightPower = 0;
    unsigned long long m_llBlockMask = 0;
    COtherShow* m_pHpWarning = nullptr;
    unsigned long long m_llStrikeBackID = 0;
    ShowHandle<COtherShow> m_pAutoMachine;
    bool m_bReturnCity = false;
    SRealmInfo m_realm;
    SMarryInfo m_marry;
    int m_nSkillNotifyKind = 1;
    bool m_bAutoFightAfterRelive = false;
    char m_cLeftWorshipNum = 0;
    int m_nVipType = 0;
    int m_nVipTransferTimes = 0;
    bool m_bExhibit = false;
    float m_fDuration = 0.0f;
    int m_nDazuoExp = 0;
    int m_nDazuoZq = 0;

    // Set by a row of the hero's message table that hands its message on to the player.
    bool m_bRoutePassOn = false;
    // The enter data being read, for the equipment entries' own readers.
    const char* m_pEnterData = nullptr;
    // The reminder listeners; they leave with the hero.
    CListenerSet m_heroListeners;
};

}  // namespace Dax
