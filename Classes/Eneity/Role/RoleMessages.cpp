// The hero's message table: death and revival, attribute lists, experience and
// true qi, the dragon-source art, the martial realm, the server's fight power,
// meditation broadcasts, jump corrections and NPC talk; the rest is routed to the
// hero's other handlers or handed on to the player.

#include "Eneity/Role/Role.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

#include "Activity/RequestSitdown.h"
#include "Activity/RoleSitdownActivity.h"
#include "Activity/SitdownActivity.h"
#include "Activity/StateActivity.h"
#include "Activity/Task/RoleTask.h"
#include "Engine/AudioEngine.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/PlayerDieUI.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

const char* const kLogFile = "Role.log";

// Returns void, so a handler that is void itself can log and leave in one statement, as in return
// Drop(...).
void Drop(const char* what, unsigned int id) { CLoging::Inst().Log(kLogFile, "%s %u", what, id); }

// A difference as _ChangeAttr takes it: the low 32 bits carry the signed amount.
unsigned long long Amount(long long difference) { return static_cast<unsigned long long>(difference); }

// Both ends belong to the range. It guards the cast to EPlayerAttributes in _OnAttrList, where an
// id outside it is skipped and the rest of the list still counts.
bool IsPlayerAttribute(int id) { return id >= EPA_LEVEL && id <= EPA_PKMODE; }

void PostKind(unsigned int id, unsigned char kind) { SendMsg(id, &kind, 1); }

void PostInt(unsigned int id, int value) {
    CDataBuff buff;
    buff.PushInt(value);
    SendMsg(id, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

// Without a dispatcher the event is dropped silently. The realm events go out this way, while the
// death and dragon-source events go through the hero's own DispatchEvent.
void Publish(Event& event) {
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

// The move message holds all of its fields (the id, column and row _OnMoveTo reads).
bool WholeMoveTo(const void* payload, unsigned int length) {
    // Parses the payload a second time with its own reader, because _OnMoveTo does not tell the
    // route whether it took the move. A whole message needs 8 + 2 + 2 = 12 bytes.
    CDataParse in(payload, length);
    in.ReadINT_64();
    in.ReadINT16();
    in.ReadINT16();
    return !in.Failed();
}

// The flag and its server time belong together and are reset as a pair. Revival calls this, and so
// does a whole dragon-source answer, whether that answer tells of success or failure.
void ClearHeartActing() {
    if (CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance()) {
        world->SetIsHeartActing(false);
        world->SetActServerTime(0);
    }
}

// Without a settings object the answer is "not off". The caller must therefore still test the
// settings before it asks them for a sound path.
bool SoundOff() {
    CSystemSetting* setting = CSystemSetting::GetInstance();
    return setting && setting->getClientValue(CLIENT_SOUND_OFF);
}

// The realm record that leads 158101-158103.
bool ReadRealm(CDataParse& parse, SRealmInfo& realm) {
    // The reads follow the wire order and leave the reader at the part that differs by message id,
    // so the caller can go on reading from there.
    realm.nRealmLevel = parse.ReadINT();
    realm.nRealmSkillLevel = parse.ReadINT();
    realm.nBless = parse.ReadINT();
    return !parse.Failed();
}

}  // namespace

// The table is built once, on the first call, and serves whichever hero is passed in: the lambdas
// capture nothing and get the hero as r. An entry names one id, or a first and a last id that
// share a handler. A routed message ends with the hero unless its handler sets m_bRoutePassOn;
// MessageProc then gives the same payload to CPlayer after the handler has returned.
const CMsgRoutes<CRole>& CRole::HeroRoutes() {
    typedef const void* P;
    typedef unsigned int N;
    static const CMsgRoutes<CRole> routes = {
        {MsgId::kHeroTransferMap, [](CRole& r, P p, N n) {
             CDataParse parse(p, n);
             const unsigned int map = static_cast<unsigned int>(parse.ReadINT());
             if (parse.Failed()) return Drop("short transfer", MsgId::kHeroTransferMap);
             r._onTransfer(static_cast<int>(map));
         }},
        {MsgId::kPlayerBlockStart, MsgId::kPlayerBlockStop, [](CRole& r, N id, P p, N n) {
             // Blocks of other entities are the player class's business, so they are passed on
             // untouched. The hero's own block ends here.
             if (!r._IsOwnId(p, n)) {
                 r.m_bRoutePassOn = true;
                 return;
             }
             CDataParse parse(p, n);
             // The id was tested above; it is read past so that _StartBlock and _StopBlock begin
             // at the fields behind it.
             parse.ReadINT_64();
             if (id == MsgId::kPlayerBlockStart)
                 r._StartBlock(parse);
             else
                 r._StopBlock(parse);
         }},
        {MsgId::kHeroStopMoveAnswer, &CRole::OnRoleStopMove},
        {MsgId::kHeroTransferStart, [](CRole& r, P p, N n) {
             CDataParse parse(p, n);
             // Apart from this leading byte, which is read past, the message is handled like
             // kHeroTransferMap: both end in _onTransfer, which takes the locks that _endTrandsfer
             // releases.
             parse.ReadUINT8();
             const unsigned int map = static_cast<unsigned int>(parse.ReadINT());
             if (parse.Failed()) return Drop("short transfer start", MsgId::kHeroTransferStart);
             r._onTransfer(static_cast<int>(map));
         }},
        {MsgId::kHeroTransferEnd, &CRole::_endTrandsfer},
        {MsgId::kHeroTransferFailed, &CRole::OnTransferFailed},
        {MsgId::kHeroMoveTo, [](CRole& r, P p, N n) {
             r._OnMoveTo(p, n);
             // A dropped move left the hero where it stood: a fly request waits on.
             if (!WholeMoveTo(p, n)) return;
             if (CRoleTask* task = CRoleTask::GetInstance()) task->isResetAutoFight();
         }},
        {MsgId::kPlayerJumpRevise, &CRole::_OnJumpRevise},
        {MsgId::kHeroFightResult, &CRole::OnFightResult},
        {MsgId::kPlayerRevive, [](CRole& r, P p, N n) {
             // Set before the id test, so every revival reaches the player class. For the hero
             // itself _OnHeroRevive has then already run.
             r.m_bRoutePassOn = true;
             if (r._IsOwnId(p, n)) r._OnHeroRevive();
         }},
        {MsgId::kHeroExperience, [](CRole& r, P p, N n) {
             CDataParse parse(p, n);
             const unsigned long long experience = static_cast<unsigned long long>(parse.ReadINT_64());
             if (parse.Failed()) return Drop("short experience", MsgId::kHeroExperience);
             // The message carries the total, while _ChangeAttr takes a step. A loss wraps around
             // in the unsigned subtraction and still comes out right: from 1000 to 900 gives 2^64
             // - 100, whose low 32 bits read as -100.
             r._ChangeAttr(EPA_EXP, experience - r.GetExperience());
         }},
        {MsgId::kHeroData, [](CRole& r, P p, N n) { r.Init(static_cast<const char*>(p), static_cast<int>(n)); }},
        {MsgId::kPlayerHPMax, MsgId::kPlayerMoveSpeed, &CRole::_OnMaxAttrWords},
        {MsgId::kHeroTrueQi, [](CRole& r, P p, N n) {
             CDataParse parse(p, n);
             const int zhenqi = parse.ReadINT();
             if (parse.Failed()) return Drop("short true qi", MsgId::kHeroTrueQi);
             // Widened before the subtraction, since the difference of two ints may not fit an
             // int.
             r._ChangeAttr(EPA_ZHENQI, Amount(static_cast<long long>(zhenqi) - r.GetZhenQi()));
         }},
        {MsgId::kPlayerDeath, [](CRole& r, P p, N n) {
             r.m_bRoutePassOn = true;
             if (!r._IsOwnId(p, n)) return;
             CDataParse parse(p, n);
             // Skips the hero's own id, so the reader that _OnHeroDeath hands to the death dialog
             // stands at the first field behind it.
             parse.ReadINT_64();
             r._OnHeroDeath(parse);
         }},
        {MsgId::kHeroAttrList, &CRole::_OnAttrList},
        {MsgId::kHeroFightState, &CRole::_OnChangeFightState},
        {MsgId::kHeroFightFlag, MsgId::kHeroQuiet2, [](CRole&) {}},
        {MsgId::kHeroVipTransfers, [](CRole& r, P p, N n) {
             r.m_bRoutePassOn = true;
             CDataParse parse(p, n);
             const int left = parse.ReadINT();
             // Not used, but it has to be there: a message cut before it leaves the old count in
             // place.
             parse.ReadINT();
             if (parse.Failed()) return Drop("short VIP transfers", MsgId::kHeroVipTransfers);
             // A count of -1 is kept as it comes. IsOverVipTrasferTimes reads it as not used up
             // when the VIP type modulo 100 is 3, for example 103; for other types it counts as
             // used up.
             r.m_nVipTransferTimes = left;
         }},
        {MsgId::kHeroSkills, &CRole::_OnIniteSkillInfo},
        {MsgId::kHeroSkillAdd, &CRole::_OnAddSkill},
        {MsgId::kHeroSkillLevelUp, &CRole::_OnLevUpSkillRet},
        {MsgId::kHeroSkillChange, [](CRole& r, P p, N n) {
             r.m_bRoutePassOn = true;
             CDataParse parse(p, n);
             // This reader is the handler's own. The player class is given the raw payload
             // afterwards and parses it from the start.
             r.SkillChangeInfo(parse);
         }},
        {MsgId::kHeroShortCuts, &CRole::_OnIniteShortCutInfo},
        {MsgId::kHeroShortCutAdd, &CRole::_OnAddShortCut},
        {MsgId::kHeroShortCutDel, &CRole::_OnDelShortCut},
        {MsgId::kHeroBuffs, [](CRole& r, P p, N n) {
             r.m_bRoutePassOn = true;
             CDataParse parse(p, n);
             r._OnIniteBuffInfo(parse);
         }},
        {MsgId::kLongYuanData, &CRole::_OnLongYuanData},
        {MsgId::kLongYuanLight, &CRole::_OnLongYuanLight},
        {MsgId::kPlayerTeam, [](CRole& r, P p, N n) {
             CDataParse parse(p, n);
             const unsigned long long team = parse.ReadINT_64();
             const unsigned long long entity = parse.ReadINT_64();
             if (parse.Failed()) return Drop("short team change", MsgId::kPlayerTeam);
             r.ChangeTeamExterior(team, entity);
         }},
        {MsgId::kPlayerGuild, [](CRole& r, P p, N n) {
             // Called directly because passing on would run it after this body. The auto machine
             // has to be taken down and shown again after the guild change, not before it. With
             // the pass-on flag left false, the player class does not handle the message twice.
             r.CPlayer::MessageProc(MsgId::kPlayerGuild, p, n);
             if (r.m_pAutoMachine) {
                 r.CancelAutoMachine();
                 r.ShowAutoMachine();
             }
         }},
        {MsgId::kServerFightPower, [](CRole& r, P p, N n) {
             CDataParse parse(p, n);
             const int value = parse.ReadINT();
             if (parse.Failed()) return Drop("short fight power", MsgId::kServerFightPower);
             // The timer restarts with each whole message, together with the value it belongs to;
             // a short one touches neither.
             r.m_fFightPowerTimer = kFightPowerDelay;
             r.m_nFightPower = value;
         }},
        {MsgId::kPlayerDazuo, &CRole::_OnDazuoBoardCast},
        {MsgId::kNpcTalk, [](CRole& r, P p, N n) {
             r.m_bRoutePassOn = true;
             CDataParse parse(p, n);
             parse.ReadINT_64();
             parse.ReadINT_64();
             const int value = parse.ReadINT();
             if (parse.Failed()) return Drop("short NPC talk", MsgId::kNpcTalk);
             PostInt(MsgId::kNpcTalkValue, value);
         }},
        {MsgId::kNpcTalkOver, [](CRole& r) {
             r.m_bRoutePassOn = true;
             // Gathering is cancelled before the end of the talk is posted; the player class gets
             // the message after both.
             r.GetActivityMgr().CancelActivityByType(EActivity_Collect);
             SendMsg(MsgId::kNpcTalkEnd, nullptr, 0);
         }},
        {MsgId::kRealmFirst, MsgId::kRealmLast, &CRole::_OnHeroRealm},
    };
    return routes;
}

// An id the table does not know goes straight to the player class. A routed one counts as handled,
// so the result is true even when its handler dropped it as too short, unless the handler asked
// for passing on; then the player's answer is the result.
bool CRole::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    // Cleared before dispatch, or a request left from an earlier message would pass this one on
    // too.
    m_bRoutePassOn = false;
    if (!HeroRoutes().Dispatch(*this, id, payload, length)) return CPlayer::MessageProc(id, payload, length);
    // Copied and cleared before the player class runs, so the member is already false during that
    // call and the decision rests on the copy.
    const bool passOn = m_bRoutePassOn;
    m_bRoutePassOn = false;
    return passOn ? CPlayer::MessageProc(id, payload, length) : true;
}

// Expects the reader behind the entity id. The move and jump locks taken here stay until
// _OnHeroRevive or _endTrandsfer counts them down to zero.
void CRole::_OnHeroDeath(CDataParse& parse) {
    SetActionID(static_cast<EActionID>(16), false);
    SetState(EStateType_Dead);
    // The dialog must be asked for before auto-fight is switched off further down; afterwards
    // IsOpenAutoFight could no longer tell it whether the hero died while fighting automatically.
    if (CPlayerDieUI* dialog = CPlayerDieUI::GetInstance()) dialog->show(parse, IsOpenAutoFight());
    // Takes the foot ring off the old target as well, if that entity is still registered.
    SetTargetID(0);
    CancelAllActivity();
    AddReferMove();
    AddReferJump();
    CRoleDeadEvt dead;
    DispatchEvent(dead);
    if (IsOpenAutoFight()) EnableAutoFight(false, 0);
    if (!SoundOff()) {
        CSystemSetting* setting = CSystemSetting::GetInstance();
        // Sex 1 takes audio entry 4, any other value entry 5. Without settings or a path the death
        // is silent.
        const char* sound = setting ? setting->GetAudioPath(GetSex() == 1 ? 4 : 5) : nullptr;
        if (sound) engine::AudioEngine::getInstance()->playEffect(sound);
    }
    _CancelHpAbsenceEffect();
}

void CRole::_OnHeroRevive() {
    // Ends the right to hit back: _WantToFight lets the hero attack someone who is no foe only
    // while this id names that entity, and 0 matches nobody.
    m_llStrikeBackID = 0;
    while (GetReferMove() > 0) LessenReferMove();
    while (GetReferJump() > 0) LessenReferJump();
    if (CPlayerDieUI* dialog = CPlayerDieUI::GetInstance()) dialog->back_city();
    SetActionID(EActionID_Stand, false);
    SetState(EStateType_Revived);
    ClearHeartActing();
    // Comes last, when the locks are gone and the state is no longer Dead, since _WantToFight
    // refuses a dead hero. The wish is used up here, so a later revival does not restart
    // auto-fight unless it is set again.
    if (m_bAutoFightAfterRelive) {
        EnableAutoFight(true, 0);
        m_bAutoFightAfterRelive = false;
    }
}

// The entries carry new values, not steps. With a current value of 500, an entry of 450 becomes a
// difference of -50 for _ChangeAttr.
void CRole::_OnAttrList(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    parse.ReadINT();
    parse.ReadINT();
    // The head takes 4 + 4 + 2 = 10 bytes, so a list of 3 entries is 34 bytes long. Bytes left
    // over behind the entries are tolerated.
    const int count = parse.ReadINT16();
    // Each entry is 8 bytes: a count the payload can't hold is a lie.
    if (parse.Failed() || count < 0 || static_cast<unsigned long long>(count) * 8 > length - parse.GetLength()) {
        Drop("bad attribute list", MsgId::kHeroAttrList);
        return;
    }
    // The entries are gathered first and applied in a second pass, so a list that fails while
    // being read changes no attribute at all.
    std::vector<std::pair<int, int>> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const int attr = parse.ReadINT();
        const int value = parse.ReadINT();
        entries.emplace_back(attr, value);
    }
    if (parse.Failed()) {
        Drop("short attribute list", MsgId::kHeroAttrList);
        return;
    }
    for (const std::pair<int, int>& entry : entries) {
        if (!IsPlayerAttribute(entry.first)) continue;
        const EPlayerAttributes attr = static_cast<EPlayerAttributes>(entry.first);
        // Read anew for every entry, because an earlier entry of the same list may have changed
        // it.
        const long long current = static_cast<long long>(GetAttribute(attr));
        const long long difference = static_cast<long long>(entry.second) - current;
        // Shown before _ChangeAttr runs, while the old value is still the current one. An
        // unchanged value shows nothing, yet _ChangeAttr is still called for it.
        if (difference != 0) CreateAttrChangeShow(attr, AttrStep(entry.second, current));
        // The PK mode takes the mode itself, not a step.
        _ChangeAttr(attr, Amount(attr == EPA_PKMODE ? static_cast<long long>(entry.second) : difference));
    }
}

// Shows the change but does not store it: the new value is left to the player class, which gets
// the message afterwards. That order matters, because the getters here must still return the old
// value to compare with.
void CRole::_OnMaxAttrWords(unsigned int id, const void* payload, unsigned int length) {
    m_bRoutePassOn = true;
    CDataParse parse(payload, length);
    const unsigned long long entity = parse.ReadINT_64();
    const int value = parse.ReadINT();
    int maximum = value;
    // Move speed is the preset, so it stands for each id of the routed range that the switch does
    // not name.
    EPlayerAttributes attr = EPA_MOVESPEED;
    int current = GetMoveSpeed();
    switch (id) {
    case MsgId::kPlayerHPMax: attr = EPA_MAXHP; current = GetMaxpHP(); break;
    case MsgId::kPlayerMPMax: attr = EPA_MAXMP; current = GetMaxMP(); break;
    case MsgId::kPlayerSPMax: attr = EPA_MAXSP; current = GetMaxSP(); break;
    default: break;
    }
    // The three maximum messages carry two numbers and the second is the maximum; move speed has
    // just one. An HP message with 300 and 800 is thus compared as 800 with the present maximum.
    if (attr != EPA_MOVESPEED) maximum = parse.ReadINT();
    // A short one goes on untouched: the player's handler reports it.
    if (parse.Failed() || entity != GetEntityID()) return;
    if (maximum != current) CreateAttrChangeShow(attr, AttrStep(maximum, current));
}

void CRole::_OnLongYuanData(const void* payload, unsigned int length) {
    m_bRoutePassOn = true;
    CDataParse parse(payload, length);
    parse.ReadINT();
    parse.ReadINT16();
    const unsigned char level = parse.ReadUINT8();
    const unsigned char count = parse.ReadUINT8();
    // Filled as a local and copied to the member after the length test, so a short message leaves
    // level, count and strength as they were.
    SLongYuanStrengthInfo strength;
    strength.nLevel = parse.ReadINT16();
    strength.nValue1 = parse.ReadINT();
    strength.nValue2 = parse.ReadINT();
    if (parse.Failed()) return Drop("short dragon-source data", MsgId::kLongYuanData);
    m_cLongYuanLevel = level;
    m_cLongYuanNum = count;
    m_longYuanStrength = strength;
    CUpdateLongYuanPanel event;
    event.nKind = 0;
    event.nLevel = level;
    event.nCount = count;
    DispatchEvent(event);
}

void CRole::_OnLongYuanLight(const void* payload, unsigned int length) {
    m_bRoutePassOn = true;
    CDataParse parse(payload, length);
    parse.ReadINT();
    parse.ReadINT16();
    const unsigned char level = parse.ReadUINT8();
    const unsigned char count = parse.ReadUINT8();
    const unsigned char failed = parse.ReadUINT8();
    if (parse.Failed()) return Drop("short dragon-source answer", MsgId::kLongYuanLight);
    m_cLongYuanLevel = level;
    m_cLongYuanNum = count;
    // Done for a refusal too, since either answer ends the wait. It comes before the event, so
    // listeners already find the flag down.
    ClearHeartActing();
    CUpdateLongYuanPanel event;
    // Kind 0 is kept for plain data from _OnLongYuanData; an answer is 1 when its last byte is 0
    // and 2 otherwise.
    event.nKind = failed == 0 ? 1 : 2;
    event.nLevel = level;
    event.nCount = count;
    DispatchEvent(event);
}

void CRole::_OnHeroRealm(unsigned int id, const void* payload, unsigned int length) {
    m_bRoutePassOn = true;
    CDataParse parse(payload, length);
    SRealmInfo realm;
    // The result can be ignored, because the test after the last read covers these fields as well.
    ReadRealm(parse, realm);
    int result = 0;
    int flag = 0;
    int added = 0;
    std::string notice;
    // The middle id of the three, 158102. It has two numbers more than the last one, and the first
    // has nothing behind the realm record.
    if (id == MsgId::kRealmFirst + 1) {
        result = parse.ReadINT();
        flag = parse.ReadINT();
        added = parse.ReadINT();
        notice = parse.ReadString();
    } else if (id == MsgId::kRealmLast) {
        result = parse.ReadINT();
        notice = parse.ReadString();
    }
    if (parse.Failed()) return Drop("short realm message", id);
    // Stored before any event goes out, so listeners that ask the hero see the new record.
    m_realm = realm;
    if (id == MsgId::kRealmFirst) {
        // For the plain record the skill is set before the event. The two result messages below
        // publish first and set the skill after the notice, so their listeners run before the
        // skill is updated.
        SetRealmSkill(m_realm.nRealmLevel);
        SetRealmSkillLevel(m_realm.nRealmSkillLevel);
        CSCReturnRealmEvt event;
        event.nRealmLevel = m_realm.nRealmLevel;
        event.nRealmSkillLevel = m_realm.nRealmSkillLevel;
        event.nBless = m_realm.nBless;
        Publish(event);
        return;
    }
    if (id == MsgId::kRealmLast) {
        CStrongRealmEvt event;
        event.nResult = result;
        Publish(event);
    } else {
        CBreakRealmEvt event;
        event.nResult = result;
        event.nNoticeFlag = flag;
        event.nAddValue = added;
        Publish(event);
    }
    SendNoticeMsg(2, notice.c_str());
    SetRealmSkill(m_realm.nRealmLevel);
    SetRealmSkillLevel(m_realm.nRealmSkillLevel);
}

void CRole::_OnJumpRevise(CDataParse& record) {
    record.ReadINT_64();
    const int x = record.ReadINT16();
    const int y = record.ReadINT16();
    if (record.Failed()) return Drop("short jump correction", MsgId::kPlayerJumpRevise);
    SetPixel(static_cast<float>(x), static_cast<float>(y));
    const int tile = GameMap::GetTilePixel();
    // A negative pixel is put in column or row 0; cast directly, a tile of -1 would become 65535.
    // If a tile were 32 pixels wide, x = 100 would give column 3.
    SetTile(static_cast<unsigned short>(x > 0 ? x / tile : 0), static_cast<unsigned short>(y > 0 ? y / tile : 0),
            false);
}

// What the hero is doing decides. One already sitting gets the new parameters, one waiting for its
// request begins to sit, an idle one sits down, and one busy with something else stays at it and
// posts the type instead.
void CRole::_OnDazuoBoardCast(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    SSitdownParams params;
    if (!params.Init(parse)) return Drop("short sit-down record", MsgId::kPlayerDazuo);
    CActivity* current = GetCurActivity();
    // -1 stands for no activity and matches none of the types tested below.
    const int type = current ? current->GetActivityType() : -1;
    if (type == EActivity_RoleSitdown) {
        if (CRoleSitdownActivity* sitting = dynamic_cast<CRoleSitdownActivity*>(current)) sitting->Reset(params);
        return;
    }
    if (type == EActivity_RequestSitdown) {
        // The request has been answered and ends here, but there is no return: the code below puts
        // the sitting in its place.
        if (CRequestSitdown* request = dynamic_cast<CRequestSitdown*>(current)) request->OverActivity();
    } else if (current && type != EActivity_Wait_Type) {
        PostKind(MsgId::kSitTypeChanged, params.nType);
        return;
    }
    // Type 0 starts no sitting. A hero already sitting does not get this far; its activity
    // received the 0 through Reset.
    if (params.nType == 0) {
        PostKind(MsgId::kSitTypeChanged, params.nType);
        return;
    }
    // Both are made before either is queued, so that sitting never starts without the stand that
    // follows it. If one allocation fails, the other is deleted, and deleting the null one does
    // nothing.
    CRoleSitdownActivity* sitting = new (std::nothrow) CRoleSitdownActivity(params);
    CStateActivity* stand = new (std::nothrow) CStateActivity(this, EStateType_Stand, EActionID_Stand);
    if (!sitting || !stand) {
        ReportNoFileInfo("分配内存失败");
        delete sitting;
        delete stand;
        return;
    }
    // The order counts: the stand is appended behind the sitting, so the hero has a state to go to
    // when the sitting ends.
    DoActivity(sitting);
    AppendActivity(stand);
}

}  // namespace Dax
