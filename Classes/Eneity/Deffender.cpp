/*
 * Keeps the fight attributes of an attackable entity inside their ranges and holds its list of
 * buffs. Server messages enter through MessageProc, which hands buff messages to handlers that
 * change the list, raise an event on the entity's own dispatcher and, on adding or removing,
 * update the debuff icon row. Update then runs the remaining times down once per wall-clock second
 * and asks the server for selected buff values. Icons, their row and the last words action are
 * held by retain, so each one needs its matching release here.
 */
#include "Eneity/Deffender.h"

#include <algorithm>

#include "Activity/FightActivity.h"
#include "Config/BuffDataMgr.h"
#include "Config/EffectInfoMgr.h"
#include "Engine/Action.h"
#include "Engine/ActionsExtra.h"
#include "Engine/Label.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Message/CPublicDispatcher.h"
#include "OS/Clock.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "ShowObject/ShowObject.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/CLoadResource.h"

namespace Dax {

// These are template ids, compared with nBuffId and not with instance ids. _AskBuffValues searches
// the array from begin to end, so a new id needs the size raised here and in the header.
const int CDeffender::kRefreshedBuffs[8] = {1027, 1028, 1029, 22100, 22101, 22102, 24014, 24015};

namespace {

// Adding and removing the row both go through this key, so the two calls must keep using the same
// one.
const char* const kDebuffKey = "DebuffShow";
const char* const kSkillWordsKey = "SkillWords";

// Whole seconds, rounded down: 1999 ms gives 1. Update relies on this to do its countdown work
// only when the second changes.
time_t WallSecond() { return static_cast<time_t>(os::WallMillis() / 1000); }

// Clamp of a current value: never below 0, never above a known (non-zero) maximum.
int ClampToMax(long long v, int maximum) {
    // With a maximum of 100, 120 becomes 100 and -5 becomes 0. With a maximum of 0, meaning not
    // known yet, 120 stays 120 and only the int range limits it. The sum arrives as long long, so
    // adding two large ints cannot overflow before the clamp.
    if (v < 0) return 0;
    if (maximum != 0 && v > maximum) return maximum;
    return static_cast<int>(std::min<long long>(v, 0x7fffffff));
}

// For values without a maximum of their own: cut to 0 below and to the largest int above.
int NonNegative(long long v) { return v < 0 ? 0 : static_cast<int>(std::min<long long>(v, 0x7fffffff)); }

void Log(const char* what, unsigned int id) { CLoging::Inst().Log("Entity.log", "%s %u", what, id); }

}  // namespace

// Takes the current second, so that a buff added before the first Update is not charged for all
// the time since second 0.
CDeffender::CDeffender() : m_tLastSecond(WallSecond()) {}

// The row goes first because its release still uses the inherited m_pShowObject, which exists
// until the base parts are destroyed after this body.
CDeffender::~CDeffender() {
    _ReleaseDebuffRow();
    if (m_pLastSkillWordsAction) m_pLastSkillWordsAction->release();
    m_pLastSkillWordsAction = nullptr;
    m_listBuff.clear();
}

// --- attributes ---

void CDeffender::_AddHP(int d) { m_nHP = ClampToMax(static_cast<long long>(m_nHP) + d, m_nMaxHP); }
void CDeffender::_AddMP(int d) { m_nMP = ClampToMax(static_cast<long long>(m_nMP) + d, m_nMaxMP); }
void CDeffender::_AddSP(int d) { m_nSP = ClampToMax(static_cast<long long>(m_nSP) + d, m_nMaxSP); }
// The current value is not touched when its maximum moves; it is measured against the new maximum
// at its next add or set.
void CDeffender::_AddMaxHP(int d) { m_nMaxHP = NonNegative(static_cast<long long>(m_nMaxHP) + d); }
void CDeffender::_AddMaxMP(int d) { m_nMaxMP = NonNegative(static_cast<long long>(m_nMaxMP) + d); }
void CDeffender::_AddMaxSP(int d) { m_nMaxSP = NonNegative(static_cast<long long>(m_nMaxSP) + d); }
void CDeffender::_AddDefence(int d) { m_nDefence = NonNegative(static_cast<long long>(m_nDefence) + d); }
void CDeffender::_AddDodge(int d) { m_nDodge = NonNegative(static_cast<long long>(m_nDodge) + d); }

// Zero and negative steps are ignored, so a level cannot be lowered this way. Level 250 plus 10 is
// 260, stored as 4.
void CDeffender::_AddLevel(int d) {
    // Wraps like the byte it is instead of overflowing on a server's huge step.
    if (d > 0) m_nLevel = static_cast<unsigned char>(static_cast<unsigned int>(m_nLevel) + static_cast<unsigned int>(d));
}

void CDeffender::_SetHp(int v) { m_nHP = ClampToMax(v, m_nMaxHP); }
void CDeffender::_SetMp(int v) { m_nMP = ClampToMax(v, m_nMaxMP); }

// Unlike HP and MP, stamina stays 0 until a maximum is known.
void CDeffender::_SetSp(int v) { m_nSP = v < 0 ? 0 : std::min(v, m_nMaxSP); }

void CDeffender::_SetMaxHp(int v) { m_nMaxHP = std::max(v, 0); }
void CDeffender::_SetMaxMp(int v) { m_nMaxMP = std::max(v, 0); }
void CDeffender::_SetMaxSp(int v) { m_nMaxSP = std::max(v, 0); }
void CDeffender::_SetDefence(int v) { m_nDefence = std::max(v, 0); }
void CDeffender::_SetDodge(int v) { m_nDodge = std::max(v, 0); }

// A negative id leaves the present portrait in place; 0 is accepted.
void CDeffender::_SetPortraitID(int id) {
    if (id >= 0) m_nPortraitID = id;
}

// --- buffs ---

SBuffInfo* CDeffender::GetBuff(unsigned long long instanceId) {
    // The pointer leads into the list itself. It stays good while other buffs come and go, but not
    // after this buff is deleted or replaced by a change message.
    for (SBuffInfo& b : m_listBuff)
        if (b.llInstanceId == instanceId) return &b;
    return nullptr;
}

// Several instances may share a template id; the one nearest the front of the list is returned.
SBuffInfo* CDeffender::GetBuff(int templateId) {
    for (SBuffInfo& b : m_listBuff)
        if (b.nBuffId == templateId) return &b;
    return nullptr;
}

bool CDeffender::IsHaveBuff(int templateId) { return GetBuff(templateId) != nullptr; }

bool CDeffender::AddBuff(SBuffInfo& buff) {
    // The cast picks the overload that searches by instance id; a plain int would search by
    // template id instead.
    if (GetBuff(static_cast<unsigned long long>(buff.llInstanceId))) return false;
    // Without this, a buff arriving after 60 idle seconds would lose 60 seconds at the next
    // Update.
    if (m_bClockIdle) {
        // The frames before skipped the clock: the countdown starts at this second.
        m_tLastSecond = WallSecond();
        m_bClockIdle = false;
    }
    // The list gets its copy before the event goes out, so a listener that looks the id up already
    // finds the buff.
    m_listBuff.push_back(buff);
    CAddBuff event(buff.llInstanceId);
    DispatchEvent(event);
    _AddDebuffIcon(buff);
    return true;
}

bool CDeffender::DelBuff(unsigned long long instanceId) {
    auto it = std::find_if(m_listBuff.begin(), m_listBuff.end(),
                           [instanceId](const SBuffInfo& b) { return b.llInstanceId == instanceId; });
    if (it == m_listBuff.end()) return false;
    // Erased before the event is raised: a listener asking GetBuff for this id gets null. The id
    // was passed by value and so outlives the erased record.
    m_listBuff.erase(it);
    CDelBuff event(instanceId);
    DispatchEvent(event);
    _DelDebuffIcon(instanceId);
    return true;
}

bool CDeffender::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    // This reader serves the cases below only. The base class gets the raw payload and reads it
    // from the start again.
    CDataParse parse(payload, length);
    switch (id) {
    case 103124: {
        unsigned long long entity = parse.ReadINT_64();
        int portrait = parse.ReadINT();
        if (parse.Failed()) {
            Log("short message", id);
            return false;
        }
        // A portrait meant for this entity ends here; one for another entity goes on to the base
        // class.
        if (entity == m_nEntityID) {
            _SetPortraitID(portrait);
            return true;
        }
        break;
    }
    // The buff handlers do not compare an entity id with their own, so a message must already have
    // been routed to the right entity when it gets here. After them the message still goes to
    // CEntity.
    case 113102: _OnAddBuffMsg(parse); break;
    case 113103: _OnDelBuffMsg(parse); break;
    case 113104: _OnBuffValueMsg(parse); break;
    case 113105: _OnChangeBuffMsg(parse); break;
    default: break;
    }
    return CEntity::MessageProc(id, payload, length);
}

void CDeffender::_OnAddBuffMsg(CDataParse& parse) {
    // The two leading ids are read only to move the reader on to the flag.
    parse.ReadINT_64();
    parse.ReadINT_64();
    int flag = parse.ReadINT();
    SBuffInfo buff;
    // A record cut short is refused whole; nothing about it is applied.
    if (parse.Failed() || !ReadBuffInfoFromDataParser(parse, buff)) {
        Log("short message", 113102);
        return;
    }
    // The flag is taken even when AddBuff then refuses the record as a duplicate.
    SetBuffFlag(flag);
    AddBuff(buff);
    SBuffData* data = CBuffDataMgr::GetInstance() ? CBuffDataMgr::GetInstance()->GetBuffData(buff.nBuffId) : nullptr;
    if (!data) return;
    // No effect name skips just the animation and goes on to the words, while a name without
    // effect info ends the handler before them.
    if (!data->effect.empty()) {
        SEffectInfo info;
        CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance();
        if (!effects || !effects->GetEffectInfoByKey(data->effect, info)) return;
        std::string path = "animation/effect/" + data->effect + "/";
        CLoadResource* loader = CLoadResource::GetInstance();
        // When the effect's own folder is absent, both path and info switch to the stock effect,
        // since the info must describe the animation that is really played.
        if (!loader || !loader->HasResourceForKey(path)) {
            path = "animation/effect/uer/10/";
            effects->GetEffectInfoByKey("uer/10", info);
        }
        CFightActivity::PlayEffect(path, m_nEntityID, info);
    }
    // Both an empty mark and "0" mean no words. The mark only decides whether words appear; the
    // text shown is the buff's name.
    if (!data->floatMark.empty() && data->floatMark != "0") CreateSkillWordsShow(data->name);
}

void CDeffender::_OnDelBuffMsg(CDataParse& parse) {
    parse.ReadINT_64();
    int flag = parse.ReadINT();
    unsigned long long instance = parse.ReadINT_64();
    if (parse.Failed()) {
        Log("short message", 113103);
        return;
    }
    SetBuffFlag(flag);
    DelBuff(instance);
}

void CDeffender::_OnBuffValueMsg(CDataParse& parse) {
    unsigned long long instance = parse.ReadINT_64();
    int value = parse.ReadINT();
    int seconds = parse.ReadINT();
    if (parse.Failed()) {
        Log("short message", 113104);
        return;
    }
    // A value for a buff no longer held is dropped without an event.
    SBuffInfo* buff = GetBuff(instance);
    if (!buff) return;
    buff->nValue3 = value;
    // Replaces the locally counted time with the server's seconds; Update counts down from there.
    buff->dTime = static_cast<double>(seconds);
    CChangeBuff event(instance);
    DispatchEvent(event);
}

void CDeffender::_OnChangeBuffMsg(CDataParse& parse) {
    parse.ReadINT_64();
    parse.ReadINT_64();
    int flag = parse.ReadINT();
    unsigned long long instance = parse.ReadINT_64();
    if (parse.Failed()) {
        Log("short message", 113105);
        return;
    }
    auto it = std::find_if(m_listBuff.begin(), m_listBuff.end(),
                           [instance](const SBuffInfo& b) { return b.llInstanceId == instance; });
    // For an unknown instance only the flag is taken, and the rest of the record is left unread.
    if (it == m_listBuff.end()) {
        SetBuffFlag(flag);
        return;
    }
    SBuffInfo buff;
    // The id was already consumed from the message, so it is set by hand and the tail reader fills
    // in the rest.
    buff.llInstanceId = instance;
    // The record is read before the flag is taken: a cut one is dropped whole.
    if (!ReadBuffInfoTailFromDataParser(parse, buff)) {
        Log("short message", 113105);
        return;
    }
    // The iterator found above is used after this virtual call, so an override of SetBuffFlag must
    // not remove this buff from the list.
    SetBuffFlag(flag);
    m_listBuff.erase(it);
    // The changed buff moves to the end of the list as a new node, so pointers got earlier from
    // GetBuff for it are no longer valid.
    m_listBuff.push_back(buff);
    CChangeBuff event(instance);
    DispatchEvent(event);
}

void CDeffender::Update(float dt) {
    CEntity::Update(dt);
    // Speech countdown (milliseconds).
    if (m_nSpeakTime > 0) {
        m_bSpeaking = true;
        // The fraction is cut off: a frame of 0.0167 s takes 16 ms.
        m_nSpeakTime -= static_cast<int>(dt * 1000.f);
    }
    // m_bSpeaking is set only by a running countdown, so a speech started with duration 0 does not
    // get here and stays up until StopSpeak is called.
    if (m_nSpeakTime <= 0 && m_bSpeaking) {
        m_bSpeaking = false;
        StopSpeak();
    }
    // Remaining times count down by wall-clock seconds. Without buffs there is nothing
    // to count, and reading the clock for every entity every frame costs more than the
    // walk itself: the clock is left alone until a buff comes (AddBuff takes the second).
    if (m_listBuff.empty()) {
        m_bClockIdle = true;
    } else if (m_bClockIdle) {
        // Buffs put into the list past AddBuff: count from now on.
        m_tLastSecond = WallSecond();
        m_bClockIdle = false;
    } else {
        const time_t now = WallSecond();
        // Many frames fall within one second; they stop here without walking the list.
        if (now != m_tLastSecond) {
            const double passed = static_cast<double>(now - m_tLastSecond);
            m_tLastSecond = now;
            for (SBuffInfo& b : m_listBuff) {
                if (b.dTime <= 0) continue;
                // From second 100 to 103 a buff with 2.5 s left goes to 0, not below. A buff at 0
                // stays in the list until DelBuff takes it out.
                b.dTime = std::max(0.0, b.dTime - passed);
            }
        }
    }
    // The timer runs with or without buffs, so the first request for a new buff can come at any
    // point within the 3 seconds.
    m_fBuffValueTimer -= dt;
    if (m_fBuffValueTimer < 0) {
        m_fBuffValueTimer = kValueRefreshSeconds;
        if (!m_listBuff.empty()) _AskBuffValues();
    }
}

void CDeffender::_AskBuffValues() {
    for (const SBuffInfo& b : m_listBuff) {
        if (std::find(std::begin(kRefreshedBuffs), std::end(kRefreshedBuffs), b.nBuffId) == std::end(kRefreshedBuffs))
            continue;
        // One message per buff, built afresh each time, because the request carries a single
        // instance id.
        CDataBuff request;
        request.PushInt(113202);
        request.PushUInt64(b.llInstanceId);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    }
}

void CDeffender::OnTouched() {
    // A dead entity does not react to touches. The click goes to the public bus, not to this
    // entity's own dispatcher.
    if (m_eState == EStateType_Dead) return;
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus) return;
    CEntityClicked event;
    event.llEntityId = m_nEntityID;
    bus->DispatchEvent(event);
}

// --- debuff icons ---

void CDeffender::_AddDebuffIcon(const SBuffInfo& buff) {
    SBuffData* data = CBuffDataMgr::GetInstance() ? CBuffDataMgr::GetInstance()->GetBuffData(buff.nBuffId) : nullptr;
    // Only kinds 2 and 3 get an icon; an icon name that is empty or "0" means none.
    if (!data || (data->kind != 2 && data->kind != 3)) return;
    if (data->entityIcon.empty() || data->entityIcon == "0") return;
    // The row is built with the first icon and then reused until the last icon goes.
    if (!m_pDebuffRow) {
        if (!m_pShowObject) return;
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage("icon/debuff.pvr");
        engine::SpriteBatch* row = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
        if (!row) return;
        CBatchOtherShow* show = CBatchOtherShow::create(row);
        if (!show) return;
        m_pShowObject->AddOtherShow(kDebuffKey, show, 5, true);
        m_pDebuffRow = row;
        // Our own hold, given back in _ReleaseDebuffRow, keeps the row usable apart from the show
        // that displays it.
        m_pDebuffRow->retain();
        float y = PixelToPhysical(50.f);
        if (CDressUpAnimationShow* dress = dynamic_cast<CDressUpAnimationShow*>(m_pShowObject))
            y -= PixelToPhysical(dress->GetYPiexDiff());
        m_pDebuffRow->setPositionY(y);
    }
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName("debuff_20_" + data->entityIcon + ".png");
    if (!icon) return;
    m_pDebuffRow->addChild(icon);
    // The batch takes only sprites of its own texture, so the parent tells whether the icon was
    // accepted. A refused one must not enter the map.
    if (icon->getParent() != m_pDebuffRow) return;  // a frame of another texture
    // An icon already kept for this id is taken down and its hold released first; overwriting the
    // map entry alone would leave it on the row.
    auto old = m_mapDebuffIcon.find(buff.llInstanceId);
    if (old != m_mapDebuffIcon.end()) {
        old->second->removeFromParent();
        old->second->release();
    }
    icon->retain();
    m_mapDebuffIcon[buff.llInstanceId] = icon;
    _LayoutDebuffIcons();
}

void CDeffender::_DelDebuffIcon(unsigned long long instanceId) {
    auto it = m_mapDebuffIcon.find(instanceId);
    if (it == m_mapDebuffIcon.end()) return;
    it->second->removeFromParent();
    it->second->release();
    m_mapDebuffIcon.erase(it);
    // The row goes with its last icon, so GetDebuffRow returns null until the next debuff builds a
    // new one.
    if (m_mapDebuffIcon.empty()) {
        _ReleaseDebuffRow();
        return;
    }
    _LayoutDebuffIcons();
}

// Every change lays the whole row out again in instance-id order, each icon by
// its own width, so that arrival order and icon size leave no gaps or overlaps.
void CDeffender::_LayoutDebuffIcons() {
    if (!m_pDebuffRow) return;
    // Widths 20, 30 and 20 put the icons at 10, 35 and 60, the middles of their slots. The total
    // of 70 then moves the row to -35, centring it on the figure.
    int x = 0;
    for (auto& entry : m_mapDebuffIcon) {
        const int w = static_cast<int>(entry.second->getContentSize().width);
        entry.second->setPositionX(static_cast<float>(x + w / 2));
        x += w;
    }
    m_pDebuffRow->setPositionX(static_cast<float>(-x / 2));
}

void CDeffender::_ReleaseDebuffRow() {
    // Icons leave the row while it is still held; only then is the row released and its show
    // removed. Calling this with nothing shown does nothing.
    for (auto& entry : m_mapDebuffIcon) {
        entry.second->removeFromParent();
        entry.second->release();
    }
    m_mapDebuffIcon.clear();
    if (m_pDebuffRow) {
        m_pDebuffRow->release();
        m_pDebuffRow = nullptr;
        if (m_pShowObject) m_pShowObject->RemoveOtherShow(kDebuffKey);
    }
}

// --- skill words ---

void CDeffender::CreateSkillWordsShow(const std::string& text) {
    if (text.empty()) return;
    // Pops up and back in 0.4 s, stands for 0.6 s and fades in 0.7 s: 1.7 s in all.
    engine::Action* action = engine::Sequence::create(engine::ScaleTo::create(0.2f, 1.2f), engine::ScaleTo::create(0.2f, 1.0f),
                                                      engine::Delay::create(0.6f), engine::FadeOut::create(0.7f));
    engine::Label* label = action ? engine::Label::create(text, GetFontFormat(), 22.f) : nullptr;
    if (!label) return;
    label->setColor(engine::Color3B(0, 255, 0));
    label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    label->setPosition(0.f, PixelToPhysical(75.f));
    COtherShow* show = COtherShow::create(label);
    if (!show) return;
    show->RunAction(action);
    // The older show is touched only while its display object still holds it.
    bool lastAttached = false;
    // m_pLastSkillWordsShow is a plain pointer without a hold, so it is looked up in the display
    // object's list before it is used.
    if (m_pLastSkillWordsShow && m_pShowObject) {
        const std::list<COtherShow*>& shows = m_pShowObject->GetOtherShows();
        lastAttached = std::find(shows.begin(), shows.end(), m_pLastSkillWordsShow) != shows.end();
    }
    if (m_pLastSkillWordsAction && !m_pLastSkillWordsAction->isDone() && lastAttached)
        m_pLastSkillWordsShow->RunAction(engine::Sequence::create(
            engine::MoveTo::create(1.0f, engine::Vec2(0.f, PixelToPhysical(120.f))), engine::FadeOut::create(0.5f)));
    if (m_pLastSkillWordsAction) m_pLastSkillWordsAction->release();
    m_pLastSkillWordsAction = action;
    // Held so that the next call can still ask isDone after the show that ran the action has gone.
    m_pLastSkillWordsAction->retain();
    if (m_pShowObject) {
        m_pShowObject->AddOtherShow(kSkillWordsKey, show, 99, false);
        m_pLastSkillWordsShow = show;
    } else {
        // With no display object to take the show, it is deleted here and the remembered pointer
        // cleared.
        delete show;
        m_pLastSkillWordsShow = nullptr;
    }
}

void CDeffender::_RaiseAttrChanged(int kind, int value, int maximum)
{
    // Raised on this entity's own dispatcher only; listeners on the public bus do not hear it.
    CDeffenderAttrChanged changed;
    changed.sender = this;
    changed.llEntityId = GetEntityID();
    changed.nKind = kind;
    changed.nValue = value;
    changed.nMax = maximum;
    DispatchEvent(changed);
}

}  // namespace Dax
