// The labels and marks over a player's head: name, guild, revive guard,
// race-island warrior, the king's seal and the monster-target mark; the buffs
// that switch them, the rename from the server and the head portrait's path.
// Heights come from the standing figure and are halved in water.

#include <string>

#include "Activity/Activity.h"
#include "Activity/MapSearch.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/CPlayer.h"
#include "Eneity/Deffender.h"
#include "Eneity/Role/Role.h"
#include "Engine/Label.h"
#include "Engine/Node.h"
#include "Engine/Sprite.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

const char* const kNameKey = "player_name";
const char* const kFactionKey = "faction_name";
const char* const kReviveGuardKey = "Fuhuobaohu_name";
const char* const kRaceIslandKey = "race_island_show";
const char* const kRaceIslandFrame = "biwudao_zhanling.png";
// This string is both the attach key and the folder the animation is loaded from, while
// kKingEffect is the key into the effect table. The monster target's pair works the same way.
const char* const kKingKey = "animation/effect/other/yuxi/";
const char* const kKingEffect = "other/yuxi";
const char* const kTargetKey = "animation/effect/other/guaiwumubiao/";
const char* const kTargetEffect = "other/guaiwumubiao";
// Must equal the key CreateRealmEffect attaches under in CPlayerEffects.cpp, or _CancelNameShow
// would leave the realm effect standing.
const char* const kRealmKey = "realm_effect";
const char* const kHeadPrefix = "head/player/playerhead_";

// The text labels are drawn over the revive guard at 777, and both over the animated marks at 0.
const int kLabelZ = 888;
const int kReviveGuardZ = 777;
const int kMarkZ = 0;
const float kLabelFont = 22.f;
const int kReviveGuardWord = 100220008;
const int kKingPrefixWord = 102520126;
// The buffs that carry marks.
const int kKingBuff = 22211;
const int kRaceIslandBuff = 9146;
// The country-battle map, where names take the sides' colours.
const unsigned short kCountryBattleMap = 20017;
const float kMarkFrameSeconds = 0.1f;

const engine::Color3B kNameColour(240, 230, 140);
const engine::Color3B kKingGuildColour(0, 112, 192);
const engine::Color3B kOtherGuildColour(192, 0, 0);
const engine::Color3B kNoGuildColour(255, 153, 0);
const engine::Color3B kKingColour(160, 32, 240);
const engine::Color3B kFactionColour(0, 255, 0);
const engine::Color3B kReviveGuardColour(255, 255, 255);

float P(float pixels) { return PixelToPhysical(pixels); }

// Without a map the tile counts as dry.
bool TileWater(unsigned short x, unsigned short y) {
    GameMap* map = GameMap::GetInstance();
    return map && map->bIsWater(x, y);
}

// A centred text label wrapped as an attached show, or null.
COtherShow* TextShow(const std::string& text, const engine::Color3B& colour) {
    engine::Label* label = engine::Label::create(text, GetFontFormat(), P(kLabelFont));
    if (!label) return nullptr;
    // Anchored at the bottom centre, so a label's position is its lower edge and the text grows
    // upwards. The heights used in this file rely on that.
    label->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    label->setColor(colour);
    return COtherShow::create(label);
}

// Two ids count as the king's buff: the fixed one and the country debuff the server state
// currently names.
bool IsKingBuff(int templateId) {
    if (templateId == kKingBuff) return true;
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    // An unknown country debuff (0) names no buff.
    return world && world->GetCountryDebuff() != 0 && templateId == world->GetCountryDebuff();
}

}  // namespace

// Asks for the standing action whatever the player is doing, so the labels do not jump with each
// animation.
float CPlayer::_HeadHeight() { return GetShowSize(EActionID_Stand, 0).height; }

// Callers subtract this from the head height. Without a body it is 0.
float CPlayer::_RiderLift() const { return m_pBodyShow ? P(m_pBodyShow->GetYPiexDiff()) : 0.f; }

// Room for the guild label under the name. The value is cut to a whole number, so 13.3 becomes 13;
// without a guild it is 0.
float CPlayer::_GuildLift() const { return m_llBanghuiID != 0 ? static_cast<float>(static_cast<int>(P(20))) : 0.f; }

// ---- name ----

void CPlayer::_ShowName() {
    // The handle has to be cleared along with the label, because a new one is built below only
    // while m_pNameShow is null.
    if (m_pShowObject && HasOtherShow(kNameKey)) {
        RemoveOtherShow(kNameKey);
        m_pNameShow = nullptr;
    }
    engine::Color3B colour = kNameColour;
    std::string text = GetName();
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    CRole* hero = CRole::GetInstance();
    // The side colours need both the running battle and the hero standing on that map; otherwise
    // the usual colour stays.
    if (world && hero && world->GetCountryBattleState() == 1 && hero->GetMapID() == kCountryBattleMap) {
        if (m_llBanghuiID != 0 && m_llBanghuiID == world->GetKingGuildID(0))
            colour = kKingGuildColour;
        else if (m_llBanghuiID != 0)
            colour = kOtherGuildColour;
        else
            colour = kNoGuildColour;
    }
    // Comes after the guild colours so that the king's colour wins on the battle map too.
    if (m_bKing) {
        text = UIText(kKingPrefixWord) + GetName();
        colour = kKingColour;
    }
    // A label kept without a figure would have no owner; it comes with the next call.
    if (!text.empty() && !m_pNameShow && m_pShowObject) {
        COtherShow* show = TextShow(text, colour);
        if (!show) return;
        show->GetNode()->setPosition(0.f, _HeadHeight() + _GuildLift());
        m_pNameShow = show;
        AddOtherShow(kNameKey, show, kLabelZ, true);
    }
    // The realm effect is placed from the name's position, so it is rebuilt once the new label
    // stands. This also creates one that was asked for before there was a name.
    if (m_nRealmLevel > 0) CreateRealmEffect(m_nRealmLevel);
    UpdateBangGuanXI();
}

// The realm effect goes with the name it is placed by; _ShowName brings both back from the stored
// level.
void CPlayer::_CancelNameShow() {
    RemoveOtherShow(kNameKey);
    m_pNameShow = nullptr;
    RemoveOtherShow(kRealmKey);
    m_pRealmEffect = nullptr;
}

// Switches visibility only. The handles stay valid, so the labels can still be moved while hidden.
void CPlayer::HideName(bool hide) {
    if (m_pNameShow && m_pNameShow->GetNode()) m_pNameShow->GetNode()->setVisible(!hide);
    if (m_pGuildRelationMark) m_pGuildRelationMark->setVisible(!hide);
}

// ---- re-placement: y only, from the head height (halved in water) and the rider's lift ----

void CPlayer::_ChangeNameShow(bool inWater) {
    if (!m_pNameShow || !m_pNameShow->GetNode() || !m_pBodyShow) return;
    const float h = _HeadHeight();
    engine::Node* name = m_pNameShow->GetNode();
    // With a head height of 120, a rider lift of 10 and a guild lift of 20, the name stands at 130
    // on land and at 60 - 10 + 20 = 70 in water. Only the height is halved, not the lifts.
    name->setPositionY((inWater ? h / 2 : h) - _RiderLift() + _GuildLift());
    // The same distances as when the effects were created: the realm 13 above the name, the bow
    // level with it.
    if (m_pRealmEffect && m_pRealmEffect->GetNode()) m_pRealmEffect->GetNode()->setPositionY(name->getPositionY() + P(13));
    if (m_pArrowShow && m_pArrowShow->GetNode()) m_pArrowShow->GetNode()->setPositionY(name->getPositionY());
}

void CPlayer::_ChangeFactionShow(bool inWater) {
    if (!m_pFactionShow || !m_pFactionShow->GetNode() || !m_pBodyShow) return;
    const float h = _HeadHeight();
    m_pFactionShow->GetNode()->setPositionY((inWater ? h / 2 : h) - _RiderLift());
}

void CPlayer::_ChangeFuHuoBaoHuShow(bool inWater) {
    if (!m_pFuHuoBaoHuShow || !m_pFuHuoBaoHuShow->GetNode() || !m_pBodyShow) return;
    const float h = _HeadHeight();
    // The labels stack in steps of 20. With a guild the order upwards is guild, name, guard, so
    // the guard needs 40; without one the name takes the lowest place and 20 is enough.
    const float over = m_llBanghuiID != 0 ? P(40) : P(20);
    m_pFuHuoBaoHuShow->GetNode()->setPositionY((inWater ? h / 2 : h) - _RiderLift() + over);
}

void CPlayer::_ChangeDaxWangShow(bool inWater) {
    if (!m_pKingShow || !m_pKingShow->GetNode() || !m_pBodyShow) return;
    const float h = _HeadHeight();
    // The condition covers the whole expression, so the 64 is added on land only: a head height of
    // 120 without lift gives 184 on land and 60 in water.
    m_pKingShow->GetNode()->setPositionY(inWater ? h / 2 - _RiderLift() : h - _RiderLift() + P(64));
}

void CPlayer::ChangeRaceIslandWarrior(bool inWater) {
    if (!m_pRaceIslandShow || !m_pRaceIslandShow->GetNode() || !m_pBodyShow) return;
    const float h = _HeadHeight();
    m_pRaceIslandShow->GetNode()->setPositionY((inWater ? h / 2 : h) - _RiderLift() + P(64));
}

// ---- guild label ----

void CPlayer::HideFactionName(bool hide) {
    if (hide)
        _CancelFactionShow();
    else
        _ShowFaction();
}

void CPlayer::_ShowFaction() {
    if (m_llBanghuiID == 0 || !m_pShowObject) return;
    const SPlayerLinks& links = Links();
    // The guild's name comes through a callback that may not be set. An empty name returns before
    // the old label is removed, so what is shown stays as it is.
    const std::string name = links.guildName ? links.guildName(m_llBanghuiID) : std::string();
    if (name.empty()) return;
    if (m_pFactionShow) {
        RemoveOtherShow(kFactionKey);
        m_pFactionShow = nullptr;
    }
    COtherShow* show = TextShow(name, kFactionColour);
    if (!show) return;
    const float h = _HeadHeight();
    // The guild label takes the place right over the head, and the others move up below: the name
    // to 20 above it, the realm effect 13 above the name, the guard to 40.
    show->GetNode()->setPositionY(h);
    m_pFactionShow = show;
    AddOtherShow(kFactionKey, show, kLabelZ, true);
    if (m_pNameShow) {
        if (!m_pNameShow->GetNode()) return;
        m_pNameShow->GetNode()->setPositionY(h + P(20));
        if (m_pRealmEffect) {
            if (!m_pRealmEffect->GetNode()) return;
            m_pRealmEffect->GetNode()->setPositionY(m_pNameShow->GetNode()->getPositionY() + P(13));
        }
    }
    if (m_pFuHuoBaoHuShow && m_pFuHuoBaoHuShow->GetNode()) m_pFuHuoBaoHuShow->GetNode()->setPositionY(h + P(40));
}

void CPlayer::_CancelFactionShow() {
    if (HasOtherShow(kFactionKey)) {
        RemoveOtherShow(kFactionKey);
        m_pFactionShow = nullptr;
    }
    // The lift in _ChangeNameShow depends on m_llBanghuiID, so the name drops into the freed place
    // only if the guild id is already 0. While it is merely hidden, the gap remains.
    _ChangeNameShow(false);
}

// ---- revive guard ----

void CPlayer::_CreateFuHuoBaoHuShow() {
    // A guard already shown is kept rather than stacked. The label also needs the name, since its
    // height is measured from there.
    if (!IsInMap() || m_pFuHuoBaoHuShow) return;
    if (!m_pNameShow || !m_pNameShow->GetNode() || !m_pShowObject) return;
    COtherShow* show = TextShow(UIText(kReviveGuardWord), kReviveGuardColour);
    if (!show) return;
    show->GetNode()->setPosition(0.f, m_pNameShow->GetNode()->getPositionY() + P(20));
    m_pFuHuoBaoHuShow = show;
    AddOtherShow(kReviveGuardKey, show, kReviveGuardZ, true);
}

void CPlayer::_RemoveFuHuoBaoHuShow() {
    if (!m_pShowObject || !HasOtherShow(kReviveGuardKey)) return;
    RemoveOtherShow(kReviveGuardKey);
    m_pFuHuoBaoHuShow = nullptr;
}

// ---- race-island warrior ----

void CPlayer::ShowRaceIslandWarrior() {
    if (m_pRaceIslandShow || !m_pShowObject) return;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(kRaceIslandFrame);
    COtherShow* show = sprite ? COtherShow::create(sprite) : nullptr;
    if (!show) return;
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    // The sprite is placed directly; it is the node the show was created around. The 20 leaves
    // room for the name and the 64 lifts it to the height of the other marks.
    sprite->setPosition(0.f, _HeadHeight() + static_cast<float>(static_cast<int>(P(20) + P(64))));
    m_pRaceIslandShow = show;
    AddOtherShow(kRaceIslandKey, show, kLabelZ, true);
}

void CPlayer::CancelRaceIslandWarrior() {
    if (!m_pRaceIslandShow) return;
    RemoveOtherShow(kRaceIslandKey);
    m_pRaceIslandShow = nullptr;
}

// ---- king's seal and monster target ----

COtherShow* CPlayer::_CreateHeadMark(const char* key, const char* effectKey) {
    // One mark per key: a second call replaces the first instead of stacking.
    RemoveOtherShow(key);
    SEffectInfo info;
    // The lookup result is not tested, so a mark without an entry still appears, with the values
    // info was constructed with.
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(effectKey, info);
    CAniOtherShow* show = m_pShowObject ? CAniOtherShow::create(key) : nullptr;
    if (!show) return nullptr;
    engine::Node* node = show->GetNode();
    if (!node) {
        delete show;
        return nullptr;
    }
    // In water the mark is placed 80 below the figure's origin and the head height is not used.
    if (TileWater(GetTileX(), GetTileY()))
        node->setPosition(0.f, P(-80));
    else
        node->setPosition(0.f, _HeadHeight() - _RiderLift() + P(64));
    node->setScale(info.Scale);
    show->OnPlayAnimation(info.ActionID, 0, -1, 0, kMarkFrameSeconds);
    AddOtherShow(key, show, kMarkZ, true);
    return show;
}

// The result must be stored even when it is null: _CreateHeadMark has removed the old mark by
// then, and the former handle would refer to a show that is gone.
void CPlayer::DaxWangShow() { m_pKingShow = _CreateHeadMark(kKingKey, kKingEffect); }

void CPlayer::DaxWangRemoveShow() {
    RemoveOtherShow(kKingKey);
    m_pKingShow = nullptr;
}

void CPlayer::SetMonsterTarget(bool on) {
    if (!on) {
        RemoveOtherShow(kTargetKey);
        m_pMonsterTargetShow = nullptr;
        return;
    }
    m_pMonsterTargetShow = _CreateHeadMark(kTargetKey, kTargetEffect);
}

void CPlayer::_AutoSearchShow(bool inWater) {
    CActivity* current = GetCurActivity();
    // The type test is what makes the cast below valid, so it has to come first.
    if (!current || current->GetActivityType() != EActivity_MapSearch) return;
    COtherShow* marker = static_cast<CMapSearch*>(current)->GetAniOtherShow();
    if (!marker || !marker->GetNode()) return;
    if (inWater)
        marker->GetNode()->setPosition(0.f, P(-80));
    else
        marker->GetNode()->setPosition(0.f, m_nHorseID != 0 ? P(40) : 0.f);
}

// ---- buffs that carry marks ----

bool CPlayer::AddBuff(SBuffInfo& buff) {
    // The base class records the buff first; the marks follow from the template id. Adding the
    // same buff again is harmless to the marks, since each is either replaced or left alone when
    // present.
    CDeffender::AddBuff(buff);
    const int templateId = buff.nBuffId;
    if (templateId == kReviveGuardBuff) {
        SetFuHuoBaoHuFlag(true);
        _CreateFuHuoBaoHuShow();
    }
    if (IsKingBuff(templateId)) {
        // The flag has to change before the name is rebuilt, because _ShowName takes the king's
        // prefix and colour from m_bKing.
        SetKingFlag(true);
        _CancelNameShow();
        _ShowName();
        DaxWangShow();
    }
    if (templateId == kRaceIslandBuff) ShowRaceIslandWarrior();
    return true;
}

bool CPlayer::DelBuff(unsigned long long instanceId) {
    SBuffInfo* held = GetBuff(instanceId);
    if (!held) return false;
    // Copied out because the held record should not be read once the base class has removed the
    // buff, which happens last. An unknown instance id has already returned false with nothing
    // changed.
    const int templateId = held->nBuffId;
    if (templateId == kReviveGuardBuff) {
        SetFuHuoBaoHuFlag(false);
        _RemoveFuHuoBaoHuShow();
    }
    if (IsKingBuff(templateId)) {
        // The reverse of AddBuff, in the same order: with the flag cleared first, the rebuilt
        // label shows the plain name.
        SetKingFlag(false);
        _CancelNameShow();
        _ShowName();
        DaxWangRemoveShow();
    }
    if (templateId == kRaceIslandBuff) CancelRaceIslandWarrior();
    CDeffender::DelBuff(instanceId);
    return true;
}

// ---- rename and portrait ----

void CPlayer::ResChangePlayerNameToClient(CDataParse& record) {
    const unsigned long long id = record.ReadINT_64();
    const std::string name = record.ReadString();
    const unsigned char result = record.ReadUINT8();
    // Tested before the values are used, since a short record would leave them without meaning.
    if (record.Failed()) {
        CLoging::Inst().Log("Player.log", "%s %u", "short rename", static_cast<unsigned int>(MsgId::kPlayerRename));
        return;
    }
    // The record is acted on only if it names this player and reports success with 1.
    if (id != GetEntityID() || result != 1) return;
    // The name must be set first: _ShowName builds its text from GetName, and it replaces the old
    // label itself.
    _SetName(name);
    _ShowName();
    CDataBuff owner;
    // The receiver gets the owner's id first and then the new name, so both pushes must keep this
    // order.
    owner.PushUInt64(id);
    owner.PushString(name);
    SendMsg(MsgId::kPetOwnerRename, owner.GetData(), static_cast<unsigned int>(owner.GetLength()));
    SendMsg(MsgId::kRenameWindowClose, nullptr, 0);
}

std::string CPlayer::GetHeadImage() {
    std::string name = kHeadPrefix;
    // The portrait comes from the server: add in 64 bits so the largest does not wrap.
    const long long portrait = GetPortraitID();
    // Each sex has its own range of pictures: portrait 1 gives "head/player/playerhead_520.png.bt"
    // for sex 1 and "head/player/playerhead_210.png.bt" for sex 2.
    if (m_cSex == 1)
        name += std::to_string(portrait + 519);
    else if (m_cSex == 2)
        name += std::to_string(portrait + 209);
    return name + ".png.bt";
}

}  // namespace Dax
