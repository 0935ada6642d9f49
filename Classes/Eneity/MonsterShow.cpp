// The monster's look: its animation by action and facing, the foot circle of
// its type, the zone name label, the speech bubble shown by one monster at a
// time, and the demonstration fights of the login's showcase scene.

#include <algorithm>
#include <cstdlib>

#include "Activity/FightActivity.h"
#include "Config/EffectInfoMgr.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Engine/AudioEngine.h"
#include "Engine/Label.h"
#include "Engine/NinePatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/core/CLoging.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/Utility.h"
#include "World/CLoadResource.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

// The zone name label is made only when the hero is on this map and inside a zone;
// CreateShowObject tests both.
const int kZoneNameMap = 42101;
const char* const kSpeakPicture = "chat_frame_bubble.png";
const char* const kFallbackLook = "animation/playerwalk/0/";

typedef PathSeek::CPathSeeker<GameMap, PathSeek::CNoneSync> Seeker;

// Actions listed here own five animation numbers in a row, the action itself and the four after
// it, one for each drawn view; ChooseAnimation adds the view's offset. Action 57, for instance,
// covers 57 to 61.
bool IsDirectional(int action) {
    switch (action) {
    case 0: case 5: case 10: case 22: case 27: case 32: case 57: case 77: return true;
    default: return false;
    }
}

// This is not the same set as IsDirectional: 16 plays once but has no views, while 57 and 77 have
// views but loop.
bool PlaysOnce(int action) {
    switch (action) {
    case 0: case 5: case 10: case 16: case 22: case 27: case 32: return true;
    default: return false;
    }
}

// Takes the action before the facing offset is added. Passing the final number, say 58 instead of
// 57, would miss its case and give 0.12 instead of 0.6 seconds.
float FrameInterval(int action) {
    switch (action) {
    case 0: case 77: return 0.15f;
    case 15: case 16: case 17: return 0.25f;
    case 57: case 62: case 67: case 72: return 0.6f;
    default: return 0.12f;
    }
}

// A missing loader counts as an unknown folder, so callers then take their fallback picture.
bool LoaderKnows(std::string folder) {
    CLoadResource* loader = CLoadResource::GetInstance();
    return loader && loader->HasResourceForKey(folder);
}

}  // namespace

std::string CMonster::GetMonsterActionPath(const std::string& action) { return "animation/monster/" + action + "/"; }

// Turns an action and a facing into the arguments of SetAnimation. Five drawn views serve eight
// facings: 0 and 1 share a view, so do 2 and 3, and 5 and 7, with one of each pair mirrored.
// Action 5 with facing 2 gives number 8, mirrored, one loop, 0.12 seconds a frame.
void CMonster::ChooseAnimation(int action, PathSeek::EDirection facing, int& number, bool& mirrored, int& loops,
                               float& interval) {
    number = action;
    mirrored = false;
    if (IsDirectional(action)) {
        // Offsets by facing 0..7; the left-facing ones are drawn mirrored.
        static const int kOffset[8] = {1, 1, 3, 3, 0, 2, 4, 2};
        const int f = static_cast<int>(facing);
        // A facing outside 0..7 keeps the bare action number, unmirrored, and never indexes the
        // table.
        if (f >= 0 && f < 8) {
            number += kOffset[f];
            mirrored = f == 0 || f == 2 || f == 7;
        }
    }
    loops = PlaysOnce(action) ? 1 : -1;
    interval = FrameInterval(action);
}

// Builds the show once; a second call returns at once and keeps the existing one. The label
// becomes a child of the show and gets no position here, because ChangeShow places it when it
// knows the show's height.
void CMonster::CreateShowObject() {
    if (m_pShowObject) return;
    std::string folder = GetMonsterActionPath(m_strAction);
    if (!LoaderKnows(folder)) folder = kFallbackLook;
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(folder);
    if (!show) return;
    m_pShowObject = show;
    // A label pointer left from an earlier show must not outlive it, since ChangeShow moves
    // whatever label this field names.
    m_pZoneName = nullptr;
    CRole* hero = CRole::GetInstance();
    if (!GetName().empty() && hero && hero->GetMapID() == kZoneNameMap && hero->IsInZone()) {
        engine::Label* label = engine::Label::create(GetName(), GetFontFormat(), PixelToPhysical(22));
        if (label) {
            label->setColor(engine::Color3B(255, 255, 0));
            label->setAnchorPoint(engine::Vec2(0.5f, 0.f));
            show->addChild(label);
            m_pZoneName = label;
        }
    }
}

void CMonster::DestroyShowObject() {}

// Must run after CreateShowObject to have any effect: without a show the cast yields null and both
// steps are skipped. The frame is passed through, so an animation can begin part of the way in.
void CMonster::ChangeShow(int frame) {
    int number = 0, loops = -1;
    bool mirrored = false;
    float interval = 0.12f;
    ChooseAnimation(static_cast<int>(GetActionID()), GetDirection(), number, mirrored, loops, interval);
    if (COneAnimationShow* show = dynamic_cast<COneAnimationShow*>(m_pShowObject))
        show->SetAnimation(number, frame, loops, mirrored ? 1 : 0, interval);
    if (m_pZoneName && m_pShowObject)
        m_pZoneName->setPosition(engine::Vec2(0.f, m_pShowObject->GetObjectSize().height + PixelToPhysical(10)));
}

std::string CMonster::GetHeadImage() {
    return "head/monster/monsterhead_" + std::to_string(GetPortraitID()) + ".png.bt";
}

// Only types 2 and 3 have a circle; any other type returns before anything is created.
void CMonster::_ShowBasicFootCircle() {
    if (!m_pShowObject) return;
    const char* folder = nullptr;
    if (m_nMonsterType == 2)
        folder = "animation/effect/other/11/";
    else if (m_nMonsterType == 3)
        folder = "animation/effect/other/10/";
    if (!folder) return;
    CAniOtherShow* circle = CAniOtherShow::create(std::string(folder));
    if (!circle) return;
    circle->OnPlayAnimation(EActionID_Stand, 0, -1, 0, 0.1f);
    // AddOtherShow receives the circle only when the body is a CAnimationShow. Otherwise nobody
    // else holds the new object, so it is deleted here.
    if (dynamic_cast<CAnimationShow*>(m_pShowObject))
        AddOtherShow(kBasicFootShowKey, circle, -888, true);
    else
        delete circle;
}

// ---- speech ----

bool CMonster::_OtherMonsterIsSpeaking() {
    // Scans the whole entity registry, this monster included. The check of the monster itself
    // after the loop covers one that is not registered, or a registry that does not exist.
    CEntityManager* registry = CEntityManager::GetInstance();
    if (!registry) return HasOtherShow(kSpeakShowKey);
    for (auto& entry : registry->GetEntityChache()) {
        CEntity* entity = entry.second;
        if (entity && entity->ClassType() == ECT_MONSTER && entity->HasOtherShow(kSpeakShowKey)) return true;
    }
    return HasOtherShow(kSpeakShowKey);
}

// While a bubble is up, a new line is dropped, not queued, and the timer of this monster is left
// as it was.
void CMonster::_MonsterSpeak(const std::string& text) {
    if (_OtherMonsterIsSpeaking()) return;
    m_fSpeakTimer = 0.f;
    _AddSpeakShow(text, kSpeakPicture);
}

// Builds the bubble from two separate shows, background and text, both added under kSpeakShowKey,
// the key _OtherMonsterIsSpeaking looks for. Either may be missing: without the picture the text
// still appears alone.
void CMonster::_AddSpeakShow(const std::string& text, const std::string& picture) {
    // Cleared first, so that the early return below, or a part that could not be made, leaves no
    // pointer to an older bubble.
    m_pSpeakBack = nullptr;
    m_pSpeakText = nullptr;
    engine::NinePatch* back = nullptr;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(picture)) {
        // The stretchable area is given relative to the frame's origin, so the offsets hold
        // wherever the frame lies.
        const engine::Rect& r = frame->getRect();
        const engine::Rect insets(r.origin.x + PixelToPhysical(10), r.origin.y + PixelToPhysical(20),
                                  PixelToPhysical(290), PixelToPhysical(45));
        back = engine::NinePatch::createWithSpriteFrame(frame, insets);
    }
    const float fontSize = PixelToPhysical(14);
    const engine::Size line = engine::Label::measure(text, fontSize);
    const float wrap = std::min(line.width, 280.f);
    engine::Label* label = engine::Label::create(text, GetFontFormat(), fontSize, engine::Size(wrap, 0.f),
                                                 engine::TextHAlignment::Center, engine::TextVAlignment::Top);
    if (label && back) {
        const engine::Size size = label->getContentSize();
        back->setContentSize(engine::Size(size.width + PixelToPhysical(20),
                                          PixelToPhysical(30) + std::max(size.height, line.height)));
    }
    COtherShow* backShow = back ? COtherShow::create(back) : nullptr;
    COtherShow* textShow = label ? COtherShow::create(label) : nullptr;
    // With no body to attach to, the two wrappers still belong to this method and are deleted.
    if (!m_pShowObject) {
        delete backShow;
        delete textShow;
        return;
    }
    if (backShow) {
        back->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        back->setPosition(engine::Vec2(0.f, GetShowSize(EActionID_Stand, 0).height));
        AddOtherShow(kSpeakShowKey, backShow, 888, true);
        m_pSpeakBack = back;
    }
    if (textShow) {
        label->setAnchorPoint(engine::Vec2(0.5f, 0.f));
        label->setPosition(engine::Vec2(0.f, m_pShowObject->GetObjectSize().height + 20.f));
        AddOtherShow(kSpeakShowKey, textShow, 888, true);
        m_pSpeakText = label;
    }
}

// ---- demonstration fights ----

void CMonster::StartFightEx(unsigned long long target) {
    (void)target;
    // Walks the monster to a random tile near the hero; the target argument plays no part.
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    PathSeek::Position goal(hero->GetTileX(), hero->GetTileY());
    const int rx = _CalcRandomNum(0, 3);
    const int ry = _CalcRandomNum(0, 3);
    const int dx = std::abs(static_cast<int>(GetTileX()) - goal.x);
    const int dy = std::abs(static_cast<int>(GetTileY()) - goal.y);
    // When the x distance is the larger one, the x shift is subtracted, otherwise added; the y
    // shift takes either sign at random. From (10,10) with the hero at (20,12), rx 2 and ry 1, the
    // goal is (18,11) or (18,13).
    goal.x += dx > dy ? -rx : rx;
    goal.y += _CalcRandomNum(0, 100) > 50 ? -ry : ry;
    PathSeek::PathwayList way;
    PathSeek::PathwayList path;
    Seeker& seeker = Seeker::Inst();
    seeker.ReSetMapData();
    seeker.SeekPath(PathSeek::Position(GetTileX(), GetTileY()), goal, &way, &path, 0, true, nullptr);
    // A way begins with the tile the walk starts from, so a lone point gets the monster's own tile
    // put before it.
    if (way.size() == 1) {
        way.insert(way.begin(), PathSeek::PathwayNode(GetTileX(), GetTileY(), PathSeek::EDirection_None));
    }
    StartMove(way);
}

// Folder and info key are replaced together when the folder is unknown, so the picture and its
// settings stay a pair.
void CMonster::_PlayHitKey(const std::string& key) {
    std::string folder = "animation/effect/" + key + "/";
    SEffectInfo info;
    std::string infoKey = key;
    if (!LoaderKnows(folder)) {
        folder = "animation/effect/hit/10/";
        infoKey = "hit/10";
    }
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(infoKey, info);
    CFightActivity::PlayEffect(folder, GetEntityID(), info);
}

// Plays the skill's sound and hit effects on this monster, or a stock effect when the skill has no
// row; the damage number appears in both cases.
void CMonster::BeAttackEx(int skill, int damage) {
    CSkillDataMgr* skills = CSkillDataMgr::GetInstance();
    const SkillData_add* row = skills ? skills->GetSkillData(skill) : nullptr;
    if (row) {
        CSystemSetting* setting = CSystemSetting::GetInstance();
        const std::string& sound = row->strKept66;
        if (!sound.empty() && setting && !setting->getClientValue(CLIENT_SOUND_OFF))
            engine::AudioEngine::getInstance()->playEffect(setting->getSkillSound(sound));
        // A comma separates two effects played together: "a,b" plays a and b. Only the first comma
        // splits.
        const std::string& hit = row->strHitEffect;
        const size_t comma = hit.find(',');
        if (comma != std::string::npos) {
            _PlayHitKey(hit.substr(0, comma));
            _PlayHitKey(hit.substr(comma + 1));
        } else if (!hit.empty()) {
            _PlayHitKey(hit);
        }
    } else {
        std::string folder = "animation/effect/hit/9/";
        SEffectInfo info;
        if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(folder, info);
        CFightActivity::PlayEffect(folder, GetEntityID(), info);
    }
    CreateBeHitWordsShow(EFRT_CRIT, damage);
}

}  // namespace Dax
