/*
 * Runs the drill ground on the client: it turns server messages into stored state, scene pictures
 * and events for the windows. MsgProc hands a message to one of two readers, which parse its JSON
 * text, replace the time, state, result or ranking, and call _Raise with a kind number. Listeners
 * then read the new values back from this object, so a value must be stored before its event is
 * raised. Pictures live in the scene manager under string keys, while the members here record
 * which are up. Update counts their timers down and takes the expired ones away.
 */
#include "Logic/zone/JiaoChangeZone.h"

#include <json/json.h>

#include <sstream>

#include "Config/JiaoChangeDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/TableColumns.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Director.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/core/JsonText.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWindowHolder.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "CJiaoChangeZone.log";
// The sheet's frames and the texture behind them sit in two caches, so both are released by their
// own names.
const char* const kSheet = "ui/jiaochang.plist";
const char* const kTexture = "ui/jiaochang.pvr";
const char* const kStartPicture = "jc_start.png";
const char* const kCountdownKey = "other_name";
const float kEffectSeconds = 2.f;

// Sub-kinds of the script messages: action, time and result come with kZoneText, the ranking with
// kDrillGroundRanking.
enum { kAction = 1, kTime = 4, kResult = 5, kRanking = 2 };

// Digit keys run from left to right, so the last one belongs to the units. Their order must match
// the slots and the x positions given to _AddDigits.
const char* const kComboKeys[3] = {"lianji0", "lianji1", "lianji2"};
const char* const kTimeAddKeys[2] = {"timeadd0", "timeadd1"};
const char* const kTimeDelKeys[2] = {"timedel0", "timedel1"};

// Null for a text that is not a JSON object: such a message changes nothing.
bool ParseJson(const std::string& text, Json::Value& root)
{
    return ParseJsonText(text, root);
}

// A missing key or one of another kind reads 0; JsonCpp's as… would throw on it.
int IntOf(const Json::Value& root, const char* key)
{
    int value = 0;
    if (root.isMember(key) && JsonNumberToInt(root[key], value))
        return value;
    return 0;
}

// A missing key or a value that is not a string gives an empty text, so asString is not called on
// another kind.
std::string TextOf(const Json::Value& root, const char* key)
{
    if (root.isMember(key) && root[key].isString())
        return root[key].asString();
    return std::string();
}

// The data id comes from the caller because the two users differ: an action reads it from the
// message, while a result keeps the one already held. Keys absent from the JSON become 0, not
// their earlier values.
SCurrentInfo ReadState(const Json::Value& root, int dataId)
{
    SCurrentInfo info;
    info.nActionType = IntOf(root, "actiontype");
    info.nCurCombo = IntOf(root, "curcombom");
    info.nCurScore = IntOf(root, "curjifen");
    info.nDataId = dataId;
    info.nMaxCombo = IntOf(root, "maxcombom");
    info.nMaxScore = IntOf(root, "maxjifen");
    return info;
}

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

void RemoveKey(const char* key)
{
    if (CSceneMgr* scenes = CSceneMgr::GetInstance())
        scenes->RemoveOtherShow(key);
}

engine::Vec2 Design(float x, float y) { return engine::Vec2(PixelToPhysical(x), PixelToPhysical(y)); }

std::string DigitFrame(int digit) { return "currency_no_1_" + std::to_string(digit) + ".png"; }

// Falls back to 1 when there are no settings, so positions multiplied by it stay as designed.
float UiScale()
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    return settings ? settings->GetScale() : 1.f;
}

} // namespace

// Loads the picture sheet up front, because the pictures below are created by frame name and need
// the frames in the cache.
CJiaoChangeZone::CJiaoChangeZone() : CZoneBase(kType)
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
}

// Takes the pictures out of the scene before their frames and texture are released. The data table
// made in OnEnterMap is deleted here, not in OnLeaveMap; deleting a null pointer does nothing if
// it was never made.
CJiaoChangeZone::~CJiaoChangeZone()
{
    m_rankList.clear();
    _TakeAll();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    if (engine::TextureCache* textures = engine::TextureCache::getInstance())
        textures->removeTextureForKey(kTexture);
    delete CSingleton<CJiaoChangeDataMgr>::GetInstance();
}

// Opens the ranking and result windows by message and stops what the hero was doing, both
// activities and automatic fighting. The data table is created only if none exists, so entering
// again does not make a second one. Its pointer is not kept: the other methods reach it through
// CSingleton.
void CJiaoChangeZone::OnEnterMap()
{
    CZoneBase::OnEnterMap();
    Post(MsgId::kDrillRankHudOpen);
    Post(MsgId::kDrillResultOpen);
    Post(MsgId::kNearListAway);
    if (CRole* hero = CRole::GetInstance()) {
        if (hero->GetCurActivity())
            hero->CancelAllActivity();
        if (hero->IsOpenAutoFight())
            hero->EnableAutoFight(false, 0);
    }
    // The table lives only while the hero is on the drill ground.
    if (!CSingleton<CJiaoChangeDataMgr>::GetInstance())
        new CJiaoChangeDataMgr();
}

// Undoes the window messages of OnEnterMap and clears the scene. Pictures go first, then the
// frames and the texture they are drawn from.
void CJiaoChangeZone::OnLeaveMap()
{
    CZoneBase::OnLeaveMap();
    Post(MsgId::kDrillRankHudClose);
    Post(MsgId::kDrillResultClose);
    Post(MsgId::kNearListBack);
    _TakeAll();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    if (engine::TextureCache* textures = engine::TextureCache::getInstance())
        textures->removeTextureForKey(kTexture);
}

// Returns 0 only for an empty message; with a payload it returns 1, even for an id that neither
// reader takes or a text that turns out to be unusable.
int CJiaoChangeZone::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    if (length == 0 || !payload)
        return 0;
    CDataParse in(payload, length);
    if (id == MsgId::kZoneText)
        _DealSCScriptString(in);
    else if (id == MsgId::kDrillGroundRanking)
        _DealWCScriptString(in);
    return 1;
}

void CJiaoChangeZone::_DealSCScriptString(CDataParse& in)
{
    const int kind = in.ReadINT();
    const int subKind = in.ReadINT();
    const std::string text = in.ReadString();
    // The three reads are checked together, before their values are used, so a message that is too
    // short changes nothing.
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "短消息 %u 丢弃", static_cast<unsigned int>(MsgId::kZoneText));
        return;
    }
    // kZoneText can carry other kinds of text; those are passed over without a log line.
    if (kind != kTextKind)
        return;
    if (subKind == kTime)
        _OnTime(text);
    else if (subKind == kResult)
        _OnResult(text);
    else if (subKind == kAction)
        _OnAction(text);
}

void CJiaoChangeZone::_OnTime(const std::string& text)
{
    Json::Value root;
    if (!ParseJson(text, root) || !root.isObject())
        return;
    // "time" is read and not used: the countdown is the zone record's.
    ZoneDataMgr* zones = ZoneDataMgr::GetInstance();
    if (!zones)
        return;
    // The message serves as a trigger: the duration is looked up by the zone id, and without a
    // record the time held so far stays.
    const SActivityResData* zone = zones->GetZoneData(GetZoneID());
    if (!zone) {
        Sarnik::CLog::Log(kLog, "CJiaoChangeZone::_DealSCScriptString get zone data failed!!!");
        return;
    }
    m_fChallengeTime = static_cast<float>(zone->nCountDown);
    _Raise(1);
}

void CJiaoChangeZone::_OnResult(const std::string& text)
{
    Json::Value root;
    if (!ParseJson(text, root) || !root.isObject())
        return;
    // The result is kept apart from m_current, so a later action cannot alter the score the result
    // window reads.
    m_result = ReadState(root, m_result.nDataId);
    _Raise(4);
    const float s = UiScale();
    m_pTimeUp = _AddImageShow(m_pTimeUp, engine::Vec2(PixelToPhysical(420.f) * s, PixelToPhysical(320.f) * s),
                              "jc_timeup.png", "timeend");
    // Starts the timer that makes Update remove the picture after about two seconds.
    m_fTimeUpTime = kEffectSeconds;
}

// Replaces the current state, then picks the picture for the action type. The combo picture and
// its number have no timer and stay until type -1 arrives; types 2 to 5 run for kEffectSeconds,
// and a repeat puts up a new picture and restarts the timer. An unknown type shows nothing but
// still updates the score.
void CJiaoChangeZone::_OnAction(const std::string& text)
{
    Json::Value root;
    if (!ParseJson(text, root) || !root.isObject())
        return;
    m_current = ReadState(root, IntOf(root, "dataid"));
    switch (m_current.nActionType) {
    case -1:
        _DelLianJiShow();
        break;
    case 1:
        m_pLianJi = _AddImageShow(m_pLianJi, Design(0, 320), "jc_lianji.png", "lianji");
        // The count follows the new picture, and _AddDigits clears the old digits itself: going
        // from 10 to 9 leaves no stray 1.
        _AddLianJiCountShow(m_current.nCurCombo);
        break;
    case 2:
        m_pDouble = _AddImageShow(m_pDouble, Design(0, 280), "jc_cheng.png", "jifendouble");
        m_fDoubleTime = kEffectSeconds;
        break;
    case 3:
        m_pHalf = _AddImageShow(m_pHalf, Design(0, 280), "jc_chu.png", "jifenhalf");
        m_fHalfTime = kEffectSeconds;
        break;
    case 4:
        m_pTimeDel = _AddImageShow(m_pTimeDel, Design(0, 240), "jc_jiakuai.png", "timedel");
        _AddTimeDelCountShow(m_current.nDataId);
        m_fTimeDelTime = kEffectSeconds;
        break;
    case 5:
        m_pTimeAdd = _AddImageShow(m_pTimeAdd, Design(0, 240), "jc_yanchang.png", "timeadd");
        _AddTimeAddCountShow(m_current.nDataId);
        m_fTimeAddTime = kEffectSeconds;
        break;
    default:
        break;
    }
    // Raised for any action type, since the state read above may hold a new score or combo even
    // when no picture belongs to it.
    _Raise(3);
}

void CJiaoChangeZone::_DealWCScriptString(CDataParse& in)
{
    // Reads past the first number, which is not used here; without this the next read would take
    // it for the sub-kind.
    in.ReadINT();
    const int subKind = in.ReadINT();
    const std::string text = in.ReadString();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "短消息 %u 丢弃", static_cast<unsigned int>(MsgId::kDrillGroundRanking));
        return;
    }
    if (subKind != kRanking)
        return;
    Json::Value root;
    if (!ParseJson(text, root) || !root.isArray())
        return;
    // Rows are gathered in a local list first, so a bad element halfway through cannot leave the
    // held ranking half replaced.
    std::vector<SJCRankList> rows;
    for (Json::ArrayIndex i = 0; i < root.size(); ++i) {
        const Json::Value& element = root[i];
        if (!element.isObject())
            return;  // not a list of rows: the one held stays
        SJCRankList row;
        row.nScore = IntOf(element, "jifen");
        row.strName = TextOf(element, "name");
        row.nZoneId = IntOf(element, "zoneid");
        rows.push_back(row);
    }
    // Each ranking is the whole list, though the rows could be read as ones to add:
    // appending would keep the first ranking on show and grow the list every message.
    m_rankList.swap(rows);
    _Raise(2);
}

// Drives the opening sequence and the effect timers, once per call. While the start countdown is
// above 0 its whole seconds are drawn, so 3.7 shows 3 and the last second shows 0. Then the start
// picture stands until its own time is used up, and after that the countdown key is cleared and
// m_bStarted set.
void CJiaoChangeZone::Update(float dt)
{
    m_fStartCountdown -= dt;
    if (m_fStartCountdown > 0.f) {
        _AddImageShow(DigitFrame(static_cast<int>(m_fStartCountdown)).c_str());
    } else if (!m_bStarted && m_fStartPictureTime > 0.f) {
        _AddImageShow(kStartPicture);
        m_fStartPictureTime -= dt;
    } else if (m_fStartPictureTime <= 0.f) {
        _Take(m_pCountdown, kCountdownKey);
        m_bStarted = true;
    }

    // The timer may pass below zero and then rests, so it does not run on for ever. This test and
    // the next two need a value under 0: in steps of 0.5 the two seconds last five calls, while
    // the two effects further down, tested with <= 0, end on the fourth.
    if (m_fDoubleTime >= 0.f)
        m_fDoubleTime -= dt;
    if (m_fDoubleTime < 0.f)
        _Take(m_pDouble, "jifendouble");

    if (m_fHalfTime >= 0.f)
        m_fHalfTime -= dt;
    if (m_fHalfTime < 0.f)
        _Take(m_pHalf, "jifenhalf");

    if (m_fTimeAddTime >= 0.f)
        m_fTimeAddTime -= dt;
    if (m_fTimeAddTime < 0.f) {
        _Take(m_pTimeAdd, "timeadd");
        for (int i = 0; i < 2; ++i)
            _Take(m_pTimeAddDigits[i], kTimeAddKeys[i]);
    }

    if (m_fTimeDelTime > 0.f)
        m_fTimeDelTime -= dt;
    if (m_fTimeDelTime <= 0.f) {
        _Take(m_pTimeDel, "timedel");
        for (int i = 0; i < 2; ++i)
            _Take(m_pTimeDelDigits[i], kTimeDelKeys[i]);
    }

    if (m_fTimeUpTime > 0.f)
        m_fTimeUpTime -= dt;
    if (m_fTimeUpTime <= 0.f)
        _Take(m_pTimeUp, "timeend");
}

// Puts a picture into the scene under key, after removing the one the caller says is there.
// Callers store the returned pointer in the member belonging to that key. On failure it is null,
// so the member does not go on claiming a picture that has just been removed.
COtherShow* CJiaoChangeZone::_AddImageShow(COtherShow* old, const engine::Vec2& position, const std::string& picture,
                                           const std::string& key)
{
    CSceneMgr* scenes = CSceneMgr::GetInstance();
    if (old && scenes)
        scenes->RemoveOtherShow(key);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(picture);
    if (!sprite || !scenes)
        return nullptr;
    COtherShow* show = COtherShow::create(sprite);
    if (!show)
        return nullptr;
    sprite->setPosition(position);
    // Anchoring at the lower left corner makes the given position that corner, not the picture's
    // centre.
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
    sprite->setVisible(true);
    scenes->AddOtherShow(key, show, true, true);
    return show;
}

// Draws the opening sequence's picture, a digit or the start sign, under one shared key. The
// previous one is taken away first, so at most one is up; Update calls this again on every step of
// the sequence.
void CJiaoChangeZone::_AddImageShow(const char* picture)
{
    _Take(m_pCountdown, kCountdownKey);
    CSceneMgr* scenes = CSceneMgr::GetInstance();
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(picture);
    if (!sprite || !scenes)
        return;
    // Digits are enlarged by half; the start sign keeps its own size.
    if (std::string(picture) != kStartPicture)
        sprite->setScale(1.5f);
    COtherShow* show = COtherShow::create(sprite);
    if (!show)
        return;
    // The scale is a divisor below, so a value of 0 or less is replaced by 1.
    const float s = UiScale() > 0.f ? UiScale() : 1.f;
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    const engine::Size content = sprite->getContentSize();
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
    sprite->setPosition(engine::Vec2((frame.width / s * 0.5f - content.width) * s,
                                     (frame.height / s - content.height) * 0.5f * s));
    sprite->setVisible(true);
    scenes->AddOtherShow(kCountdownKey, show, true, true);
    m_pCountdown = show;
}

// Writes a number from the units leftwards, one picture per slot. With three slots 57 puts 7 in
// slot 2 and 5 in slot 1 and leaves slot 0 empty, so there are no leading zeros. Digits beyond the
// slots are dropped: 1234 shows 234. The slots, keys and xs arrays must hold at least count
// entries.
void CJiaoChangeZone::_AddDigits(int value, COtherShow** slots, int count, const char* const* keys, const float* xs,
                                 float y)
{
    // Clears every slot first, because a shorter number does not reach the left ones. That is also
    // why the calls below can pass null as the old picture.
    for (int i = 0; i < count; ++i)
        _Take(slots[i], keys[i]);
    // Negative counts show nothing, like 0: no digit frame is below zero.
    for (int slot = count - 1; slot >= 0 && value > 0; --slot, value /= 10)
        slots[slot] = _AddImageShow(nullptr, Design(xs[slot], y), DigitFrame(value % 10), keys[slot]);
}

void CJiaoChangeZone::_AddLianJiCountShow(int count)
{
    static const float xs[3] = {10.f, 30.f, 50.f};
    _AddDigits(count, m_pComboDigits, 3, kComboKeys, xs, 320.f);
}

void CJiaoChangeZone::_AddTimeAddCountShow(int dataId)
{
    static const float xs[2] = {140.f, 160.f};
    // Emptied before the lookup: if the table or the record is missing, _AddDigits is not called
    // and an earlier number would remain.
    for (int i = 0; i < 2; ++i)
        _Take(m_pTimeAddDigits[i], kTimeAddKeys[i]);
    CJiaoChangeDataMgr* table = CSingleton<CJiaoChangeDataMgr>::GetInstance();
    const SJiaoChangeData* record = table ? table->GetInfoByID(dataId) : nullptr;
    if (record)
        _AddDigits(record->nExtendNum, m_pTimeAddDigits, 2, kTimeAddKeys, xs, 240.f);
}

void CJiaoChangeZone::_AddTimeDelCountShow(int dataId)
{
    static const float xs[2] = {140.f, 160.f};
    // Cleared ahead of the lookup for the same reason as in _AddTimeAddCountShow; the two differ
    // in the record field and the keys.
    for (int i = 0; i < 2; ++i)
        _Take(m_pTimeDelDigits[i], kTimeDelKeys[i]);
    CJiaoChangeDataMgr* table = CSingleton<CJiaoChangeDataMgr>::GetInstance();
    const SJiaoChangeData* record = table ? table->GetInfoByID(dataId) : nullptr;
    if (record)
        _AddDigits(record->nShortenNum, m_pTimeDelDigits, 2, kTimeDelKeys, xs, 240.f);
}

void CJiaoChangeZone::_DelLianJiShow()
{
    _Take(m_pLianJi, "lianji");
    for (int i = 0; i < 3; ++i)
        _Take(m_pComboDigits[i], kComboKeys[i]);
}

// Removes the picture by key and sets the caller's member to null through the reference. A null
// member means nothing is up, so Update can call this on every step without going to the scene
// manager again.
void CJiaoChangeZone::_Take(COtherShow*& show, const char* key)
{
    if (!show)
        return;
    RemoveKey(key);
    show = nullptr;
}

// Must cover each picture member, since leaving the map and destruction both rely on it. A second
// call finds the members null and does nothing.
void CJiaoChangeZone::_TakeAll()
{
    _Take(m_pCountdown, kCountdownKey);
    _DelLianJiShow();
    _Take(m_pDouble, "jifendouble");
    _Take(m_pHalf, "jifenhalf");
    _Take(m_pTimeAdd, "timeadd");
    _Take(m_pTimeDel, "timedel");
    for (int i = 0; i < 2; ++i) {
        _Take(m_pTimeAddDigits[i], kTimeAddKeys[i]);
        _Take(m_pTimeDelDigits[i], kTimeDelKeys[i]);
    }
    _Take(m_pTimeUp, "timeend");
}

// Kinds raised in this file are 1 for the time, 2 for the ranking, 3 for the current state and 4
// for the result. The event holds no data, and without a dispatcher it is dropped while the stored
// state remains.
void CJiaoChangeZone::_Raise(int kind)
{
    CJCDataUpdate event;
    event.nType = kind;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

// Gives null when there is no zone manager, no current zone or a zone of another type, so callers
// must test the result before use.
CJiaoChangeZone* CurrentDrillZone()
{
    CZoneManager* zones = CZoneManager::GetInstance();
    return zones ? dynamic_cast<CJiaoChangeZone*>(zones->GetCurZoneObj()) : nullptr;
}

// Stops at the first widget that is missing; texts set before it stay set, and the callers here
// close the window on false. count must be the true length of texts.
bool SetDrillTexts(const CWindowHolder& window, const SDrillText* texts, size_t count, const char* log)
{
    CWidgetForm* root = window.GetWindow();
    if (!root)
        return false;
    for (size_t i = 0; i < count; ++i) {
        CStaticText* text = window.Find<CStaticText>(texts[i].name);
        if (!text) {
            Sarnik::CLog::Log(log, "Get %s child %s failed!!!", root->GetName().c_str(), texts[i].name);
            return false;
        }
        text->SetText(UIText(texts[i].text));
    }
    return true;
}

} // namespace Dax
