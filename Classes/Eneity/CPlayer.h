#pragma once
// The avatar of one player character on the current map: every other player the
// server announces, and the hero, which derives from it. On top of the fighter it
// keeps the player's own attributes, the ids of everything that changes its look,
// team and guild, the worn equipment and the pieces of display attached to its
// figure; it follows the server's player messages by applying differences, so
// that each attribute's clamp and change events apply. Main thread only.
//
// Source files by job: CPlayer.cpp (model, messages, appear record),
// CPlayerEquip.cpp (equipment, fight power), CPlayerShow.cpp (display, dress-up
// layers), CPlayerActions.cpp (jumps, meditation, shield, frame update),
// CPlayerLabels.cpp (head labels and marks, mark buffs, rename), CPlayerEffects.cpp
// (realm, star array, beasts, amulets, bow, hidden-weapon strikes), CPlayerRide.cpp
// (riding, cloak, hidden weapon, wedding dress, mount and gem records),
// CPlayerTeamMarks.cpp (team mark, guild relation icon, guild id).

#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <string>
#include <vector>

#include "Eneity/Attacher.h"
#include "Eneity/EPlayerAttributes.h"
#include "Eneity/GemInfo.h"
#include "Eneity/PlayHorseInfo.h"
#include "Engine/Types.h"
#include "Message/MsgRoute.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "ShowObject/COtherShow.h"

class CLWAnimationShow;
class CDressUpDataChange;
class CWearOrTakeOffEvt;
class Event;

namespace engine {
class Sprite;
}  // namespace engine

namespace Dax {

class CDataParse;
class CEquipment;
struct SEffectInfo;

// Sit-down meditation state of a player: the sit type of its meditation, 0 when
// it does not meditate. Any 32-bit value may arrive.
enum EDazuoStateType : int32_t {
    EDazuoState_None = 0,
    EDazuoState_Alone = 1,
    EDazuoState_Pair = 2,
    EDazuoState_Beauty = 3,
};

// What a player needs of the features above the entities (team, guild); the
// world fills it in at start. Each hook may be empty: no team, no guild.
struct SPlayerLinks {
    // The hero's team member ids; false while the hero has no team list.
    std::function<bool(std::vector<unsigned long long>& memberIds)> heroTeamMembers;
    // Relation of a guild to the hero's (0 own, 1 allied, 2 enemy, 4 none).
    std::function<int(unsigned long long guildId)> guildRelation;
    // The server's sex change ends the use of a sex-change card.
    std::function<void()> endSexChangeCard;
    // The guild feature exists (no relation icons without it).
    std::function<bool()> guildsPresent;
    // A team leaves the list of teams on the current map.
    std::function<void(unsigned long long teamId)> dropMapTeam;
    // The marriage feature lists the player as wearing the wedding dress.
    std::function<bool(unsigned long long playerId)> beWeddingDress;
    // The display name of a guild; empty when unknown (no guild label then).
    std::function<std::string(unsigned long long guildId)> guildName;
};

class CPlayer : public CAttacher {
public:
    struct SBeastSimpleInfo {
        int nType = 0;   // 1-4
        int nLevel = 0;  // 0: not shown
    };
    typedef std::list<SBeastSimpleInfo> BeastList;
    typedef std::map<int, GemInfo*> GemMap;

    static const int kEquipSlots = 11;
    static const int kOrbitPoints = 120;
    static const int kBeastTypes = 4;
    // Idle values of the head countdown.
    static constexpr float kCountdownEnd = 3.3f;
    static constexpr float kCountdownIdle = 4.0f;
    // The appear record's status that raises the inner-force shield.
    static const int kShieldStatus = 4096;
    // The buff that carries revive protection.
    static const int kReviveGuardBuff = 1032;

    CPlayer();
    ~CPlayer() override;

    // ---- template root and class chain ----
    bool InitTemplate(CDataParse& in) override;
    bool InitInstance(void* data) override;
    void Copy(ITemplet* templet) override;
    EClassType ClassType() override { return ECT_PLAYER; }
    bool Isa(EClassType type) override { return type == ECT_PLAYER || CAttacher::Isa(type); }
    bool MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    void Update(float dt) override;
    void HideName(bool hide) override;
    void SetMonsterTarget(bool on) override;
    void PlayAnQiShow(int skillId, int value) override;
    void ResistAnQiShow(int skillId) override;
    void ResumeShow(EReplaceType type) override;
    void CreateShowObject() override;
    void ChangeShowByTile(unsigned short oldX, unsigned short oldY) override;
    void ChangeShow(int start) override;
    void ChangeState(EStateType newState) override;
    void EnterMap() override;
    void LeaveMap() override;
    std::string GetHeadImage() override;
    bool AddBuff(SBuffInfo& buff) override;
    bool DelBuff(unsigned long long instanceId) override;
    void SetOffsetY(float dy) override;
    void CreateCanYin() override;
    // New at this level.
    virtual void HideFactionName(bool hide);
    virtual void HorseUp(short horseId);
    virtual void HorseDown();
    virtual void CreateRealmEffect(int level);
    virtual void CreateStarArrayEffect();
    virtual void DestroyStarArrayEffect();

    // ---- appear record 101101 ----
    // Fills a freshly built player from the record after its id, registers it
    // (which puts it on the map) and dresses it. True when done; a record cut
    // short keeps what was read.
    bool Init(unsigned long long id, CDataParse& record);

    // ---- attributes ----
    char GetSex() const { return m_cSex; }
    // 1 or 2; anything else keeps the sex.
    void _SetSex(char sex);
    unsigned char GetPKState() const { return m_cPKState; }
    // 0-3; larger values are ignored.
    void _SetPKState(unsigned char mode);
    int GetZhenQi() const { return m_nZhenQi; }
    void _AddZhenQi(int d);
    unsigned long long GetExperience() const { return m_llExperience; }
    void _AddExperience(unsigned long long d);
    unsigned short GetReputation() const { return m_nReputation; }
    // A sum below 0 gives 0.
    void _AddReputation(int d);
    unsigned char GetLuck() const { return m_cLuck; }
    // A sum below 0 gives 0.
    void _AddLuck(short d);
    // Applies amount with the attribute's own add operation (its low 32 bits as a
    // signed int for all but experience; the PK mode takes it as the new mode),
    // then raises "RoleAttrChanged"; other attributes do nothing.
    void _ChangeAttr(EPlayerAttributes attr, unsigned long long amount);
    // The value of attributes 1-18, signed values sign-extended; 0 otherwise.
    unsigned long long GetAttribute(EPlayerAttributes attr);
    // "DeffenderAttrChanged" on the player: kind 1 HP, 2 MP, 3 SP, 4 level.
    void _SendLocalMsg(int kind, int value, int maximum);

    // ---- look ids and plain fields ----
    int GetWeaponID() const { return m_nWeaponID; }
    void SetWeaponID(int id) { m_nWeaponID = id; }
    int GetArmorID() const { return m_nArmorID; }
    void SetArmorID(int id) { m_nArmorID = id; }
    int GetRealmSkill() const { return m_nRealmLevel; }
    void SetRealmSkill(int level) { m_nRealmLevel = level; }
    void SetRealmSkillLevel(int level) { m_nRealmSkillLevel = level; }
    int GetStarArrayID() const { return m_nStarArrayID; }
    void SetStarArrayID(int id) { m_nStarArrayID = id; }
    int GetCloakModelID() const { return m_nCloakModelID; }
    void SetCloakModelID(int id) { m_nCloakModelID = id; }
    COtherShow* GetFuHuoBaoHuShow() const { return m_pFuHuoBaoHuShow; }
    bool GetFuHuoBaoHuFlag() const { return m_bFuHuoBaoHu; }
    void SetFuHuoBaoHuFlag(bool on) { m_bFuHuoBaoHu = on; }
    short GetHorseID() const { return m_nHorseID; }
    void _SetHorseID(short id) { m_nHorseID = id; }
    EDazuoStateType GetDazuoState() const { return m_eDazuoState; }
    // A new state is stored and raises "DazuoStateChange"; the same state nothing.
    void SetDaZuoState(EDazuoStateType state);
    unsigned long long GetTroopID() const { return m_llTroopID; }
    void _SetTroopID(unsigned long long id) { m_llTroopID = id; }
    unsigned long long GetBanghuiID() const { return m_llBanghuiID; }
    void _SetBanghuiID(unsigned long long guildId);
    short GetHorseWeapon() const { return m_nHorseWeapon; }
    void SetHorseWeapon(short id) { m_nHorseWeapon = id; }
    short GetHiddenWeapon() const { return m_nHiddenWeapon; }
    void SetHiddenWeapon(short id) { m_nHiddenWeapon = id; }
    void SetWebVip(int value) { m_nWebVip = value; }
    void SetWebVip2(int value) { m_nWebVip2 = value; }
    bool GetKingFlag() const { return m_bKing; }
    void SetKingFlag(bool king) { m_bKing = king; }
    void _ClearSameTeamNull() { m_pTeamMark = nullptr; }
    bool _GetOldIsWater() const { return m_bOldIsWater; }
    int GetCountryID() const { return m_nCountryID; }
    void SetCountryID(int id) { m_nCountryID = id; }
    int GetArrowID() const { return m_nArrowID; }
    void SetArrowID(int id) { m_nArrowID = id; }
    int GetAmuletID() const { return m_nAmuletID; }
    void SetAmuletID(int id) { m_nAmuletID = id; }
    int GetFQAmuletID() const { return m_nFQAmuletID; }
    void SetFQAmuletID(int id) { m_nFQAmuletID = id; }
    short GetHorseLookValue() const { return m_nHorseLook; }
    void _AddStall() {}
    void _SetHorseInfo() {}
    CLWAnimationShow* GetBodyShow() const { return m_pBodyShow; }
    float GetCountdownEnd() const { return m_fCountdownEnd; }
    float GetCountdownClock() const { return m_fCountdownClock; }

    // ---- spirit beasts ----
    // "type_level"; empty or one-part texts add nothing, duplicates are kept.
    void AddBeastInfo(const std::string& text);
    // int32 type, int32 level: the first entry of that type takes the level; then
    // that type's effect is made again (types 1-4).
    void ModifyBeastInfo(CDataParse& record);
    const BeastList& GetBeastList() const { return m_listBeast; }

    // ---- worn equipment and fight power ----
    // Reads one equipment record and wears it; callerFlag travels into the events.
    bool _AddEquipment(CDataParse& record, unsigned char callerFlag);
    void _RemoveEquipment(unsigned long long instanceId, int unused, unsigned char callerFlag);
    // The worn piece (slots 1-10) with that instance id, or null.
    CEquipment* GetEquipByID(unsigned long long instanceId);
    // Slots 1-10, and 20-23 with a mount record; null otherwise.
    CEquipment* GetEquipByPositon(int slot);
    int GetFightPowerFactor(EPlayerAttributes attr);
    int GetAttrFightPower();
    int GetSkillFightPower();
    int GetFightPower();
    int GetEquipFightPower();
    int GetHorseFightPower();

    // ---- display and dress-up layers ----
    void _ChangeArmor(int armourId);
    void _ChangeWeapon(int weaponId, int strengtheningLevel);
    void ChangeHorseWeapon();
    void CallbackHorseWeaponOn(Event& event);
    // The bus listens through these typed forms: a member pointer taken through
    // CObjectBase, the player's second base, would be called on the wrong address.
    void _OnWearOrTakeOff(CWearOrTakeOffEvt& event);
    void _OnDressUpDataChange(CDressUpDataChange& event);
    void ExhibitShow(std::string& folder);

    // ---- actions ----
    void _OnJump(CDataParse& record);
    void _OnJumpRevise(CDataParse& record);
    void _OnDazuoBoardCast(const void* payload, unsigned int length);
    void _StartBlock(CDataParse& record);
    void _StopBlock(CDataParse& record);
    void RefreshRealmEffect(int level);
    // The 8 x 8 grid of success effects, 55 pixels apart, centred on the player.
    void _ShowLYuanSuccessGrid();
    void _PlayLYuanSuccessEffect(std::string& folder, unsigned long long entityId, SEffectInfo& effect,
                                 engine::Point p);
    // Starts the head countdown: 3, 2, 1 over the head.
    void _StartCountdown();

    // ---- head labels and marks ----
    void _ShowName();
    void _CancelNameShow();
    void _ChangeNameShow(bool inWater);
    void _ChangeFactionShow(bool inWater);
    void _ChangeFuHuoBaoHuShow(bool inWater);
    void _ChangeDaxWangShow(bool inWater);
    void ChangeRaceIslandWarrior(bool inWater);
    void _ShowFaction();
    void _CancelFactionShow();
    void _CreateFuHuoBaoHuShow();
    void _RemoveFuHuoBaoHuShow();
    void ShowRaceIslandWarrior();
    void CancelRaceIslandWarrior();
    void DaxWangShow();
    void DaxWangRemoveShow();
    void _AutoSearchShow(bool inWater);
    void ResChangePlayerNameToClient(CDataParse& record);

    // ---- attached effects ----
    CAniOtherShow* CreateBeastEffect(int type, ShowHandle<CAniOtherShow>& slot);
    void CreateAllBeastEffect();
    // The first list entry of that type, or null.
    SBeastSimpleInfo* GetBeastByType(int type);
    void UpdateBeastShow(int type, float dt);
    void UpdateAllBeastShow(float dt);
    void CreateArrowShow(int level);
    void RemoveArrowShow();
    void ChangeArrowShow(int id);
    void CreateAmuletShow(int id);
    void RemoveAmuletShow();
    void ChangeAmuletShow();
    void CreateFQAmuletShow(int id);
    void RemoveFQAmuletShow();
    void ChangeFQAmuletShow();

    // ---- riding and extra dress-up layers ----
    void _ChangeRide(short horseId);
    void ChangeShowHorse(short horseId);
    // Takes ownership; the earlier record is deleted.
    void SetHorseInfo(SPlayHorseInfo* info);
    SPlayHorseInfo* GetHorseInfo() const { return m_pHorseInfo; }
    void CreateCloakAnimation(int cloakId);
    void CreateAnQiShow();
    void ChangeAnQiShow();
    void ShowWeddingDress();
    void RemoveWeddingDress();
    void OnWeddingDressChange(Event& event);
    void ResetYOffset();
    // Keyed by equipment position x 16 + hole; a record of that key is overwritten.
    void AddGemInfo(GemInfo info);
    GemMap* GetGemInfo() { return m_pGemMap; }

    // ---- team mark and guild relations ----
    void ChangeTeamExterior(unsigned long long teamId, unsigned long long playerId);
    void UpdateBangGuanXI();
    void _UpdateOtherBangGuanXI();

    // ---- message table ----
    static const CMsgRoutes<CPlayer>& Routes();
    // The hero as a player, or null while there is none.
    static CPlayer* Hero();
    static void SetLinks(const SPlayerLinks& links) { Links() = links; }
    static SPlayerLinks& Links();

protected:
    // Take off the item of one worn slot (kind 1-10) or mount slot (0-3): the steps of
    // _RemoveEquipment for a slot already found.
    void _TakeOffWorn(int kind, unsigned char callerFlag);
    void _TakeOffMount(int slot, unsigned char callerFlag);
    // What a row of the message table did with its message.
    enum ERouteResult {
        ERoute_Handled,   // MessageProc answers true
        ERoute_PassOn,    // the fighter gets the message as well
        ERoute_Refused,   // MessageProc answers false, nothing passes on
    };

    // Handlers of the message table (CPlayer.cpp).
    void _OnGuildRelationsChanged();
    void _OnBeastList(const void* payload, unsigned int length);
    void _OnBeastChange(const void* payload, unsigned int length);
    void _OnJumpMsg(const void* payload, unsigned int length);
    void _OnBlockMsg(unsigned int id, const void* payload, unsigned int length);
    void _OnWeaponMsg(const void* payload, unsigned int length);
    void _OnArmorMsg(const void* payload, unsigned int length);
    void _OnDirectionMsg(const void* payload, unsigned int length);
    void _OnJumpReviseMsg(const void* payload, unsigned int length);
    void _OnSexChangeMsg(const void* payload, unsigned int length);
    void _OnAttrMsg(unsigned int id, const void* payload, unsigned int length);
    void _OnReviveMsg(const void* payload, unsigned int length);
    void _OnDeathMsg(const void* payload, unsigned int length);
    void _OnRenameMsg(const void* payload, unsigned int length);
    void _OnEquipAddMsg(const void* payload, unsigned int length);
    void _OnEquipRemoveMsg(const void* payload, unsigned int length);
    void _OnEffectMsg(const void* payload, unsigned int length);
    void _OnTeamMsg(const void* payload, unsigned int length);
    void _OnGuildIdMsg(const void* payload, unsigned int length);
    void _OnDazuoMsg(const void* payload, unsigned int length);
    void _OnArrowMsg(const void* payload, unsigned int length);
    void _OnRealmMsg();
    void _OnHiddenWeaponMsg(const void* payload, unsigned int length);
    void _OnAmuletMsg(const void* payload, unsigned int length);
    void _OnCloakMsg(const void* payload, unsigned int length);
    void _OnStarArrayMsg(const void* payload, unsigned int length);
    // True when the payload starts with this player's id.
    bool _IsOwnId(const void* payload, unsigned int length) const;

    // The meditation an appear record names: a sit-down of this player with its
    // partner, then standing.
    void _QueueAppearMeditation(int kind, unsigned long long partner);

    // Takes the guild-relation icon off the figure and lets it go.
    void _RemoveGuildRelationMark();

    // Frame update pieces (CPlayerActions.cpp).
    bool _UpdateCountdown(float dt);
    void _ApplyDisplaySwitches();

    // Label placement terms (CPlayerLabels.cpp): the standing figure's height, the
    // rider's lift in screen points, and the name's lift for a guild member.
    float _HeadHeight();
    float _RiderLift() const;
    float _GuildLift() const;
    // The king's seal or the monster-target mark under its key; null when not made.
    COtherShow* _CreateHeadMark(const char* key, const char* effectKey);

    // Effect pieces (CPlayerEffects.cpp).
    // Places show at the name label plus (dx, dy) and attaches it; without the name
    // label or the figure the show is deleted and false returned.
    bool _AttachNameRelative(const char* key, COtherShow* show, float dx, float dy, int z);
    CAniOtherShow* _CreateAmuletEffect(const char* attachKey, int id, float dx);
    // Moves both amulets one step along their circles (every frame).
    void _UpdateAmuletCircle();
    void _PlayAnQiEffect(const char* attachKey, const std::string& key);
    // The figure that owned the attached shows is going: no pointer may outlive it.
    void _ForgetAttachedShows();

    // Fields in the order of the model. The attached shows belong to the figure, which
    // deletes them when they are done or removed by key; the player holds handles.
    SPlayHorseInfo* m_pHorseInfo = nullptr;
    GemMap* m_pGemMap = nullptr;
    ShowHandle<CAniOtherShow> m_pAmuletShow;
    ShowHandle<CAniOtherShow> m_pFQAmuletShow;
    float m_fAmuletStretch = 1.0f;
    ShowHandle<COtherShow> m_pNameShow;
    float m_fBeastStretch = 1.0f;
    char m_cSex = 0;
    unsigned char m_cPKState = 1;
    int m_nZhenQi = 0;
    unsigned long long m_llExperience = 0;
    unsigned short m_nReputation = 0;
    unsigned char m_cLuck = 0;
    std::vector<CEquipment*> m_vecEquip;
    int m_nWeaponID = 0;
    int m_nArmorID = 0;
    int m_nRealmLevel = 0;
    int m_nRealmSkillLevel = 0;
    int m_nStarArrayID = 0;
    int m_nCloakModelID = 0;
    ShowHandle<COtherShow> m_pFuHuoBaoHuShow;
    bool m_bFuHuoBaoHu = false;
    short m_nHorseID = 0;
    CLWAnimationShow* m_pBodyShow = nullptr;
    bool m_bWeddingDress = false;
    EDazuoStateType m_eDazuoState = EDazuoState_None;
    ShowHandle<COtherShow> m_pFactionShow;
    ShowHandle<COtherShow> m_pRaceIslandShow;
    ShowHandle<COtherShow> m_pKingShow;
    ShowHandle<COtherShow> m_pMonsterTargetShow;
    ShowHandle<COtherShow> m_pRealmEffect;
    ShowHandle<CAniOtherShow> m_pArrowShow;
    unsigned long long m_llTroopID = 0;
    unsigned long long m_llBanghuiID = 0;
    float m_fCountdownEnd = kCountdownEnd;
    float m_fCountdownClock = kCountdownIdle;
    short m_nHorseWeapon = 0;
    short m_nHiddenWeapon = 0;
    int m_nWebVip = 0;
    int m_nWebVip2 = 0;
    bool m_bKing = false;
    ShowHandle<COtherShow> m_pTeamMark;
    // Held (retained) by the player while it exists, so that a figure released
    // with the icon on it leaves no dangling pointer.
    engine::Sprite* m_pGuildRelationMark = nullptr;
    bool m_bOldIsWater = false;
    int m_nCountryID = 0;
    int m_nArrowID = 0;
    int m_nAmuletID = 0;
    int m_nFQAmuletID = 0;
    engine::Point m_amuletOrbit[kOrbitPoints];
    engine::Point m_fqAmuletOrbit[kOrbitPoints];
    int m_nAmuletOrbitIndex = 0;
    int m_nFQAmuletOrbitIndex = 0;
    short m_nHorseLook = 0;
    BeastList m_listBeast;
    ShowHandle<CAniOtherShow> m_pBeastShow[kBeastTypes];
    int m_nBeastOrbitIndex = 0;
    engine::Point m_beastOrbit[kOrbitPoints];

    // Set by the row that handled the current message.
    ERouteResult m_eRoute = ERoute_Handled;
    // The public-bus listeners; they leave with the player.
    CListenerSet m_busListeners;
};

}  // namespace Dax
