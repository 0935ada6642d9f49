// What the showcase puts on the screen: rising captions, the letterbox curtain,
// the two figures of the hero presentation and three guidance effects.

#include "Logic/Login/CExhibit.h"

#include "Config/EffectInfoMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/ActionsExtra.h"
#include "Engine/BlendFunc.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Label.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "SDK/core/Assert.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/OneAnimationShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

const char* const kCurtainPicture = "Startshow/black.jpg.bt";
const char* const kManPicture = "Startshow/enter_print_man_u.png.bt";
const char* const kWomanPicture = "Startshow/enter_print_woman_u.png.bt";
const char* const kBackdropPicture = "Startshow/enter_backdrop_chuangjian.jpg.bt";
const char* const kAssertSource = "Logic/Login/Exhibit";
const char* const kPointerEffect = "ui/zhishi";
const char* const kShieldEffect = "ui/nlzd";
const char* const kShieldFolder = "animation/effect/ui/nlzd/";
const char* const kShieldImage = "mainUI_neili_frame";
const char* const kSkillEffect = "ui/qhjn";
const char* const kSkillFolder = "animation/effect/ui/qhjn/";
const char* const kSkillImage = "currency_grid";
const engine::BlendFunc kAddBlend{0x307, 1};
const int kButtonShowZ = 100;

engine::Scene* RunningScene()
{
    return engine::Director::getInstance()->getRunningScene();
}

// Returns null when the file cannot be resolved, so callers test one pointer for both a missing
// file and a failed load.
engine::Sprite* Picture(const char* file)
{
    const std::string full = engine::Files::getInstance()->fullPathForFilename(file);
    return full.empty() ? nullptr : engine::Sprite::create(full);
}

// Takes the pointer by reference and clears it, so a member never keeps a sprite that has left the
// scene and a second call does nothing.
void Remove(engine::Sprite*& sprite)
{
    if (!sprite)
        return;
    sprite->removeFromParentAndCleanup(true);
    sprite = nullptr;
}

// Without the effect table the caller gets a default-constructed record and still goes on to build
// its effect.
SEffectInfo EffectOf(const char* key)
{
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, info);
    return info;
}

CSceneMgr* Scenes()
{
    return CSingleton<CSceneMgr>::GetInstance();
}

} // namespace

// ---- captions ----

void CExhibit::ShowStory(const std::string& text)
{
    engine::Scene* scene = RunningScene();
    if (!scene || text.empty())
        return;
    const engine::Size& size = scene->getContentSize();
    engine::Label* label = engine::Label::create(text, GetFontFormat(), PixelToPhysical(36.f));
    if (!label)
        return;
    label->setColor(engine::Color3B(255, 255, 0));
    label->setOpacity(0);
    // The fades and the delay add up to the four seconds of the rise, so both halves of the Spawn
    // end together.
    engine::FiniteTimeAction* fade =
        engine::Sequence::create(engine::FadeIn::create(1.f), engine::Delay::create(2.f), engine::FadeOut::create(1.f));
    // The caption climbs from 100 to 244, which is 144 in four seconds or 36 a second. That equals
    // the font size, so captions started a second apart stay about one line apart.
    engine::FiniteTimeAction* rise = engine::MoveTo::create(4.f, engine::Vec2(size.width / 2, PixelToPhysical(244.f)));
    engine::Action* action = engine::Spawn::create(fade, rise);
    if (!action)
        return;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    label->setPosition(size.width / 2, PixelToPhysical(100.f));
    label->runAction(action);
    // The list holds its own reference, because RemoveStory still asks the action whether it is
    // done after it has stopped running. Each retain here is paired with the release there.
    action->retain();
    m_vecStoryAction.push_back(action);
    scene->addChild(label);
}

// Removes finished captions, or every caption when all is true. Emptying the list, by either way,
// also removes the hero figures and moves the showcase to the skill phase.
void CExhibit::RemoveStory(bool all)
{
    for (std::vector<engine::Action*>::iterator it = m_vecStoryAction.begin(); it != m_vecStoryAction.end();) {
        engine::Action* action = *it;
        if (all || action->isDone()) {
            // The label is reached through the action, so it must be fetched before the release
            // below, which may free the action.
            if (engine::Node* label = action->getOriginalTarget())
                label->removeFromParentAndCleanup(true);
            action->release();
            it = m_vecStoryAction.erase(it);
        } else {
            ++it;
        }
        // Tested inside the loop on purpose: a list that was empty from the start never gets here,
        // so the intro does not end before its first caption has been shown.
        if (m_vecStoryAction.empty()) {
            RemoveHero();
            m_eExhibitState = EXHIBIT_SKILL;
        }
    }
}

// ---- curtain ----

void CExhibit::ShowCurtain()
{
    engine::Scene* scene = RunningScene();
    if (!scene)
        return;
    const engine::Size& size = scene->getContentSize();
    // RemoveCurtain(false) only slides the bars out, so a later call finds them here and reuses
    // them; they are created just once until RemoveCurtain(true) deletes them.
    if (!m_pTopCurtain) {
        m_pTopCurtain = Picture(kCurtainPicture);
        if (!m_pTopCurtain) {
            AssertError(kAssertSource, "ShowCurtain", 1952);
            return;
        }
        // Only the width is stretched: a picture 480 wide on a 960 screen gets scale 2. The
        // content size stays unscaled, and the other curtain methods rely on that when they
        // compute scales from it again.
        m_pTopCurtain->setScaleX(size.width / m_pTopCurtain->getContentSize().width);
        m_pTopCurtain->setAnchorPoint(engine::Vec2(0.f, 0.f));
        // Anchored at its lower left corner, the top bar starts just above the screen, and the
        // bottom bar starts one bar height below it. The slide then brings each one in by its own
        // height.
        m_pTopCurtain->setPosition(0.f, size.height);
        scene->addChild(m_pTopCurtain);
    }
    if (!m_pBottomCurtain) {
        m_pBottomCurtain = Picture(kCurtainPicture);
        if (!m_pBottomCurtain) {
            AssertError(kAssertSource, "ShowCurtain", 1969);
            return;
        }
        m_pBottomCurtain->setScaleX(size.width / m_pBottomCurtain->getContentSize().width);
        m_pBottomCurtain->setAnchorPoint(engine::Vec2(0.f, 0.f));
        m_pBottomCurtain->setPosition(0.f, -m_pBottomCurtain->getContentSize().height);
        scene->addChild(m_pBottomCurtain);
    }
    m_pTopCurtain->runAction(
        engine::MoveTo::create(0.5f, engine::Vec2(0.f, size.height - m_pTopCurtain->getContentSize().height)));
    m_pBottomCurtain->runAction(engine::MoveTo::create(0.5f, engine::Vec2(0.f, 0.f)));
}

// With now set, the sprites and the closing label are deleted at once. Otherwise the bars slide
// back to their starting places outside the screen and stay in the scene, ready for ShowCurtain or
// StoryOver.
void CExhibit::RemoveCurtain(bool now)
{
    if (now) {
        Remove(m_pTopCurtain);
        Remove(m_pBottomCurtain);
        if (m_pEndLabel) {
            m_pEndLabel->removeFromParentAndCleanup(true);
            m_pEndLabel = nullptr;
        }
        return;
    }
    engine::Scene* scene = RunningScene();
    if (!scene)
        return;
    const engine::Size& size = scene->getContentSize();
    if (m_pTopCurtain)
        m_pTopCurtain->runAction(engine::MoveTo::create(0.5f, engine::Vec2(0.f, size.height)));
    if (m_pBottomCurtain)
        m_pBottomCurtain->runAction(
            engine::MoveTo::create(0.5f, engine::Vec2(0.f, -m_pBottomCurtain->getContentSize().height)));
}

// Shuts the curtain by growing both bars until they meet at mid-screen. It counts on the bars
// being where RemoveCurtain(false) parks them, and does nothing for a bar that does not exist.
void CExhibit::StoryOver()
{
    engine::Scene* scene = RunningScene();
    if (!scene)
        return;
    const engine::Size& size = scene->getContentSize();
    if (m_pTopCurtain) {
        const engine::Size& bar = m_pTopCurtain->getContentSize();
        // On a screen 640 high with a bar of 80 the scale is 640 / 80 / 2 = 4, so the bar becomes
        // 320 high and, moved to y 320, fills the upper half.
        m_pTopCurtain->runAction(
            engine::Spawn::create(engine::ScaleTo::create(1.f, size.width / bar.width, (size.height / bar.height) / 2),
                                  engine::MoveTo::create(1.f, engine::Vec2(0.f, size.height / 2))));
    }
    if (m_pBottomCurtain) {
        const engine::Size& bar = m_pBottomCurtain->getContentSize();
        // This bar is not moved, so it still starts one bar height below the screen, and the added
        // 2 makes up for that. With the same numbers the scale is (8 + 2) / 2 = 5: 400 high from
        // -80, it ends at 320, where the top bar begins.
        m_pBottomCurtain->runAction(
            engine::ScaleTo::create(1.f, size.width / bar.width, (size.height / bar.height + 2) / 2));
    }
}

// Opens the shut curtain only as far as the letterbox, over two seconds, so the closing dialogue
// plays between two bars. RemoveStoryOver opens it completely.
void CExhibit::RemoveStoryOver2()
{
    engine::Scene* scene = RunningScene();
    if (!scene)
        return;
    const engine::Size& size = scene->getContentSize();
    if (m_pTopCurtain) {
        const engine::Size& bar = m_pTopCurtain->getContentSize();
        m_pTopCurtain->runAction(engine::Spawn::create(engine::ScaleTo::create(2.f, size.width / bar.width, 1.f),
                                                       engine::MoveTo::create(2.f, engine::Vec2(0.f, size.height - bar.height))));
    }
    // Scale 2 leaves one bar height visible, since the lower half of the doubled bar lies below
    // the screen: from -80 to 80 for a bar of 80.
    if (m_pBottomCurtain)
        m_pBottomCurtain->runAction(
            engine::ScaleTo::create(2.f, size.width / m_pBottomCurtain->getContentSize().width, 2.f));
}

void CExhibit::RemoveStoryOver()
{
    engine::Scene* scene = RunningScene();
    if (!scene)
        return;
    const engine::Size& size = scene->getContentSize();
    if (m_pTopCurtain)
        m_pTopCurtain->runAction(
            engine::Spawn::create(engine::ScaleTo::create(2.f, size.width / m_pTopCurtain->getContentSize().width, 1.f),
                                  engine::MoveTo::create(2.f, engine::Vec2(0.f, size.height))));
    // At scale 1 the bar lies wholly below the screen again, as after RemoveCurtain(false), so no
    // move is needed.
    if (m_pBottomCurtain)
        m_pBottomCurtain->runAction(
            engine::ScaleTo::create(2.f, size.width / m_pBottomCurtain->getContentSize().width, 1.f));
}

// ---- hero presentation ----

void CExhibit::ShowHero()
{
    engine::Scene* scene = RunningScene();
    if (!scene)
        return;
    const engine::Size& size = scene->getContentSize();
    engine::Sprite* man = Picture(kManPicture);
    engine::Sprite* woman = Picture(kWomanPicture);
    engine::Sprite* backdrop = Picture(kBackdropPicture);
    // The sprites are autoreleased: those not added to the scene go with the frame.
    if (!man || !woman || !backdrop)
        return;
    // The reference is to the backdrop's own size, so both scales are taken before setContentSize
    // changes it.
    const engine::Size& back = backdrop->getContentSize();
    backdrop->setScaleX(size.width / back.width);
    backdrop->setScaleY(size.height / back.height);
    backdrop->setContentSize(size);
    backdrop->setAnchorPoint(engine::Vec2(0.f, 0.f));
    backdrop->setPosition(0.f, 0.f);
    const float womanWidth = woman->getContentSize().width;
    engine::Action* manMove = engine::MoveTo::create(5.f, engine::Vec2(size.width / 2, size.height / 2));
    // The figures meet in the middle. On a 960 screen a woman 300 wide goes from -300 to 180,
    // which puts her right edge at 480, where the man's left edge arrives.
    engine::Action* womanMove = engine::MoveTo::create(5.f, engine::Vec2(size.width / 2 - womanWidth, size.height / 2));
    if (!manMove || !womanMove)
        return;
    man->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    man->setPosition(size.width, size.height / 2);
    woman->setAnchorPoint(engine::Vec2(0.f, 0.5f));
    woman->setPosition(-womanWidth, size.height / 2);
    woman->runAction(womanMove);
    man->runAction(manMove);
    // The backdrop is added first so that it lies behind both figures.
    scene->addChild(backdrop);
    scene->addChild(woman);
    scene->addChild(man);
    // The members are set only once all three sprites are in the scene, so RemoveHero never meets
    // a half-built presentation.
    m_pManSprite = man;
    m_pWomanSprite = woman;
    m_pBackdrop = backdrop;
}

void CExhibit::RemoveHero()
{
    Remove(m_pManSprite);
    Remove(m_pWomanSprite);
    Remove(m_pBackdrop);
}

// ---- guidance effects ----

void CExhibit::CreateShow()
{
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    // The show is registered under a fixed key, so the old one is taken out before another is
    // made. This also lets DoExhibitJump call again and again to refresh the position.
    RemoveShow();
    const SEffectInfo info = EffectOf(kPointerEffect);
    m_pPointerShow = CAniOtherShow::create(kPointerKey);
    if (!m_pPointerShow)
        return;
    if (info.Blend == 1)
        m_pPointerShow->SetBlendFunc(kAddBlend);
    GameMap* map = GameMap::GetInstance();
    const float mapHeight = map ? static_cast<float>(map->GetYPixelNum()) : 0.f;
    if (engine::Node* node = m_pPointerShow->GetNode()) {
        // The hero's y is taken from the map height because the node's y runs the other way. On a
        // map 4000 high with the hero at 1000, the node lands at 4000 - 1000 - 200 = 2800, before
        // conversion.
        node->setPosition(PixelToPhysical(hero->GetPixelX() - 155.f),
                          PixelToPhysical(mapHeight - hero->GetPixelY() - 200.f));
        node->setScale(info.Scale);
    }
    m_pPointerShow->OnPlayAnimation(info.ActionID, 0, info.Loop, 0, 0.1f);
    if (CSceneMgr* scenes = Scenes()) {
        // From here on the show is reached through this key, which RemoveShow uses to take it out.
        scenes->AddOtherShow(kPointerKey, m_pPointerShow, info.Under != 0, false);
    } else {
        delete m_pPointerShow.get();
        m_pPointerShow = nullptr;
    }
}

void CExhibit::RemoveShow()
{
    if (!m_pPointerShow)
        return;
    if (CSceneMgr* scenes = Scenes())
        scenes->RemoveOtherShow(kPointerKey);
    m_pPointerShow = nullptr;
}

// Builds an effect as a child of the named form, placed relative to one of the form's pictures.
// Returns null when the animation, the form or the picture is missing; the callers store that
// null, and removal then does nothing.
COneAnimationShow* CExhibit::_CreateButtonShow(const char* key, const char* folder, const char* formName,
                                               const char* imageName, float dx, float dy)
{
    const SEffectInfo info = EffectOf(key);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(folder);
    if (!show)
        return nullptr;
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    CWidgetForm* form = widgets ? widgets->getWidgetForm(formName) : nullptr;
    // The cast also yields null when the child of that name is no CStaticImage, so that case ends
    // in the same return.
    CStaticImage* image = form ? dynamic_cast<CStaticImage*>(form->GetChild(imageName)) : nullptr;
    if (!image)
        return nullptr;  // autoreleased: never added, it goes with the frame
    show->SetAnimation(info.ActionID, 0, info.Loop, 0, 0.1f);
    show->setScale(info.Scale);
    show->setVisible(true);
    show->setPosition(image->getPositionX() + PixelToPhysical(dx), image->getPositionY() + PixelToPhysical(dy));
    // As a child of the form the effect moves and disappears with it; the high z value puts it
    // above siblings with a lower one.
    form->addChild(show, kButtonShowZ);
    return show;
}

// The form is looked up again by name, so it must be the name used at creation. If the form is
// gone, the pointer is only cleared and not followed.
void CExhibit::_RemoveButtonShow(COneAnimationShow*& show, const char* formName)
{
    if (!show)
        return;
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (CWidgetForm* form = widgets ? widgets->getWidgetForm(formName) : nullptr)
        form->removeChild(show, true);
    show = nullptr;
}

// Clears the previous effect first, so repeated calls leave one on the form. DoExhibitBoss calls
// this at its last step, and DoExhibitNLD removes the effect once the shield is raised.
void CExhibit::CreateNLDShow()
{
    RemoveNLDShow();
    m_pShieldShow = _CreateButtonShow(kShieldEffect, kShieldFolder, kShieldForm, kShieldImage, 23.f, 140.f);
}

void CExhibit::RemoveNLDShow()
{
    _RemoveButtonShow(m_pShieldShow, kShieldForm);
}

// Called after the exhibit interface is created, and removed at step 21 of the boss phase. As with
// the shield effect, the old one goes first.
void CExhibit::CreateSkillShow()
{
    RemoveSkillShow();
    m_pSkillShow = _CreateButtonShow(kSkillEffect, kSkillFolder, kSkillGridForm, kSkillImage, 30.f, 140.f);
}

void CExhibit::RemoveSkillShow()
{
    _RemoveButtonShow(m_pSkillShow, kSkillGridForm);
}

} // namespace Dax
