/*
 * Runs a change of map as a small state machine driven by a frame timer. A CCMapChanged with phase
 * 1 starts the leaving step; when that ends, _FinishLeaving opens the loading screen and sends the
 * request for the new map. The finished load and the server's arrival may then come in either
 * order, and while the screen is open Timer closes it only after both. The handlers record what
 * has happened in m_nState, m_nProgress and two flags, and leave the closing work to Timer. Beside
 * this flow, ChangMap keeps effects on the transfer points of the hero's map.
 */
#include "Logic/MapLogic/TransferLogic.h"

#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Engine/BlendFunc.h"
#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Engine/Scheduler.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/OneAnimationShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

const char* const CTransferLogic::kLayout = "ui/maploading.ui";
const char* const CTransferLogic::kBarName = "login_progress_u1";
const char* const CTransferLogic::kTextName = "static_txt";
const char* const CTransferLogic::kPictureName = "login_frame_loading1";
const char* const CTransferLogic::kLeaveEffect = "changemapleave";
const char* const CTransferLogic::kEnterEffect = "changemapenter";

namespace {

const char* const kSheet = "ui/login.plist";
const char* const kSheetTexture = "ui/login.pvr";
const char* const kSafeNoticeKey = "SafeMapNotice";
const char* const kPointKey = "other/0";
const char* const kPointFolder = "animation/effect/other/0/";
const char* const kLeaveKey = "other/19";
const char* const kLeaveFolder = "animation/effect/other/19/";
const char* const kEnterKey = "other/20";
const char* const kEnterFolder = "animation/effect/other/20/";
const float kFrameDelay = 0.1f;
// GL_ONE_MINUS_DST_COLOR, GL_ONE.
const engine::BlendFunc kBlend{775, 1};

int WallSeconds()
{
    return static_cast<int>(os::WallMillis() / 1000);
}

// Gives 0 without a hero. That equals the initial m_llMarkedMapId, so a ChangMap made that early
// returns at once.
int HeroMapId()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetMapID() : 0;
}

// The flag is 1 when the hero starts to leave and 2 once the loading screen has closed.
void RaiseShowUI(int flag)
{
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus)
        return;
    CChangMapShowUIEvent event;
    event.nFlag = flag;
    bus->DispatchEvent(event);
}

} // namespace

CTransferLogic::CTransferLogic()
    : m_llMarkedMapId(0), m_pBar(nullptr), m_pText(nullptr), m_nDeadline(0), m_bScheduled(false),
      m_bEffectsShown(false), m_nState(kIdle), m_nProgress(0), m_fElapsed(0.f), m_bArrived(false), m_bLoaded(false)
{
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    m_listeners.Listen(bus, this, &CTransferLogic::MapChangeEvent);
    m_listeners.Listen(bus, this, &CTransferLogic::MapLoadOver);
}

CTransferLogic::~CTransferLogic()
{
    // The ground effects carry a reference taken in ChangMap, and the scheduler holds this
    // object's address. Both must be given back before the object goes.
    clearPoint();
    CloseTimer();
    m_loading.Close();
    m_pBar = nullptr;
    m_pText = nullptr;
    m_listeners.Clear();
}

void CTransferLogic::Init()
{
    ChangMap(HeroMapId());
}

// Phase 1 is the start of a leave; any other phase is handled as the arrival.
void CTransferLogic::MapChangeEvent(CCMapChanged& event)
{
    if (event.nPhase == 1) {
        RaiseShowUI(1);
        _PlayHeroEffect(kLeaveKey, kLeaveFolder, kLeaveEffect);
        // Progress has to restart here, because MapLoadOver adds to it even when no change is
        // under way.
        m_nProgress = 0;
        m_nState = kLeaving;
        m_fElapsed = 0.f;
        m_bArrived = false;
        m_bLoaded = false;
        OpenTimer(kLeavingSeconds);
        return;
    }
    m_bArrived = true;
    // An arrival while still leaving ends that step now, so the new map is asked for.
    if (m_nState == kLeaving)
        _FinishLeaving();
    // A non-null m_pBar doubles as the sign that the loading screen is open. While the map is
    // still loading the state is left alone, and Timer moves on by itself once m_bLoaded is set
    // too.
    if (m_pBar) {
        // The screen closes once the new map is in as well.
        if (m_bLoaded || (m_nState != kLoading && m_nState != kLoaded))
            m_nState = kArrived;
        // The zero delay only makes sure the timer is running: the deadline is compared with the
        // clock in kLeaving alone.
        OpenTimer(0);
        _ShowProgress();
    } else {
        // With no screen open there is nothing to wait for. The next tick plays the arriving
        // effect, and the marks are placed here.
        m_nState = kArrived;
        OpenTimer(0);
        ChangMap(HeroMapId());
    }
    CDataBuff report;
    report.PushInt(static_cast<int>(MsgId::kHubGuildRequest));
    SendMsgToServer(report.GetData(), static_cast<unsigned int>(report.GetLength()), 0);
}

void CTransferLogic::MapLoadOver(CCLoadMapComplete&)
{
    // The three additions make 60. With the 30 from _FinishLeaving the bar reaches at least 90,
    // past the 79 that Timer waits for in kLoading. A leave that ended at 12 gives 42, then 102,
    // which Timer cuts to 100.
    m_nProgress += 20;
    ChangMap(HeroMapId());
    m_nProgress += 10;
    engine::Size visible(0.f, 0.f);
    if (engine::Director* director = engine::Director::peekInstance())
        visible = director->getVisibleSize();
    CDataBuff report;
    report.PushInt(static_cast<int>(MsgId::kMapLoadedReport));
    report.PushInt(static_cast<int>(visible.width));
    report.PushInt(static_cast<int>(visible.height));
    SendMsgToServer(report.GetData(), static_cast<unsigned int>(report.GetLength()), 0);
    m_nProgress += 30;
    // A load that ends in any other state is not the one this change asked for, so it must not
    // count towards _ReadyToClose.
    if (m_nState == kLoading || m_nState == kLoaded)
        m_bLoaded = true;
}

void CTransferLogic::Update(float dt)
{
    Timer(dt);
}

// Moves the deadline on every call but registers with the scheduler once. Without a director
// m_bScheduled stays false, so a later call tries again.
void CTransferLogic::OpenTimer(int seconds)
{
    m_nDeadline = WallSeconds() + seconds;
    if (m_bScheduled)
        return;
    if (engine::Director* director = engine::Director::peekInstance()) {
        director->getScheduler()->scheduleSelector(&CTransferLogic::Update, this, 0.f, false);
        m_bScheduled = true;
    }
}

void CTransferLogic::CloseTimer()
{
    if (!m_bScheduled)
        return;
    if (engine::Director* director = engine::Director::peekInstance())
        director->getScheduler()->unscheduleSelector(&CTransferLogic::Update, this);
    m_bScheduled = false;
}

void CTransferLogic::Timer(float dt)
{
    // The deadline is 0 until the first OpenTimer, so an Update before that does nothing.
    if (m_nDeadline <= 0)
        return;
    switch (m_nState) {
    case kLeaving:
        // Leaving ends at whichever limit is passed first. The wall clock counts whole seconds and
        // must exceed the deadline: opened at 100.9 the deadline is 101, and the step ends when
        // the clock reads 102.
        if (WallSeconds() <= m_nDeadline && m_fElapsed <= kLeavingTime) {
            m_fElapsed += dt;
            // The step grows with the elapsed time and the fraction is dropped. At progress 4 with
            // 0.5 elapsed, 4 + 2.5 gives 6. Above 9 the bar holds until the step ends.
            if (m_nProgress <= 9)
                m_nProgress = static_cast<int>(m_nProgress + m_fElapsed * 5);
        } else {
            _FinishLeaving();
        }
        break;
    case kLoading:
        // Below 80 the bar waits for MapLoadOver. Above it, whole points appear only once
        // m_fElapsed reaches 1: 95 + 0.5 is cut back to 95, while 95 + 1.0 gives 96.
        if (m_nProgress > 79 && m_nProgress <= 100) {
            m_fElapsed += dt;
            m_nProgress = static_cast<int>(m_nProgress + m_fElapsed);
        }
        if (m_nProgress > 99) {
            m_nProgress = 100;
            m_fElapsed = 0.f;
            // A full bar is not enough to close. If the arrival is still due, kLoaded waits for it
            // with the bar at 100.
            m_nState = _ReadyToClose() ? kArrived : kLoaded;
        }
        _ShowProgress();
        break;
    case kLoaded:
        if (_ReadyToClose())
            m_nState = kArrived;
        break;
    case kArrived:
        // The screen goes first so that the effect is not hidden beneath it. m_nState stays
        // kArrived afterwards, so without CloseTimer this case would run again on each tick.
        CloseLoading();
        _PlayHeroEffect(kEnterKey, kEnterFolder, kEnterEffect);
        CloseTimer();
        if (GameMap* map = GameMap::GetInstance())
            map->ShowSafeMapNotice();
        break;
    default:
        break;
    }
}

// Reached from Timer when the leaving time is up, or from MapChangeEvent when the arrival comes
// early. The screen opens before the map is requested, so that it covers the load. OpenLoading
// sets a new bar to 0, hence _ShowProgress after it. m_fElapsed is cleared because kLoading uses
// it again for its own pace.
void CTransferLogic::_FinishLeaving()
{
    m_nProgress += 10;
    OpenLoading();
    m_nProgress += 10;
    SendMsg(MsgId::kChangeMap, nullptr, 0);
    m_nProgress += 10;
    m_nState = kLoading;
    _ShowProgress();
    m_fElapsed = 0.f;
}

void CTransferLogic::_ShowProgress()
{
    // Both widgets are null while no screen is open, so this may be called in any state.
    if (m_pBar)
        m_pBar->SetPercentage(static_cast<float>(m_nProgress));
    if (m_pText) {
        CLanguageWords* words = CLanguageWords::GetInstance();
        const std::string format = words ? words->GetLanguageData(kProgressWord) : std::string();
        m_pText->SetText(FormatUIText(format, {m_nProgress}));
    }
}

void CTransferLogic::_PlayHeroEffect(const char* key, const char* folder, const char* name)
{
    CRole* hero = CRole::GetInstance();
    CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance();
    if (!hero || !hero->GetShowObject())
        return;
    SEffectInfo info;
    if (effects)
        effects->GetEffectInfoByKey(key, info);
    CAniOtherShow* show = CAniOtherShow::create(folder);
    if (!show)
        return;
    if (info.Blend == 1)
        show->SetBlendFunc(kBlend);
    if (engine::Node* node = show->GetNode())
        node->setScale(info.Scale);
    // The 1 plays the animation a single time, where the ground effects in ChangMap pass -1 to
    // loop.
    show->OnPlayAnimation(info.ActionID, 0, 1, 0, kFrameDelay);
    hero->AddOtherShow(name, show, 0, true);
}

// Replaces the marks of the old map with those of mapId. A repeat for the same map is skipped only
// while no effects are shown; otherwise they are cleared and built again. If the map or the effect
// table is missing, the old marks and the marked id stay as they were.
void CTransferLogic::ChangMap(int mapId)
{
    if (mapId == m_llMarkedMapId && !m_bEffectsShown)
        return;
    GameMap* map = GameMap::GetInstance();
    CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance();
    if (!map || !effects)
        return;
    if (m_bEffectsShown)
        clearPoint();
    m_points.clear();
    CTransferPathSearch* search = CTransferPathSearch::GetInstance();
    CSceneMgr* scenes = CSceneMgr::GetInstance();
    if (search && scenes) {
        m_points = search->GetMapTransferInfo(mapId);
        SEffectInfo info;
        effects->GetEffectInfoByKey(kPointKey, info);
        const int tile = GameMap::GetTilePixel();
        const int rows = map->GetYTiledNum();
        for (const NodeInfo& point : m_points) {
            COneAnimationShow* effect = COneAnimationShow::CreateWithFile(kPointFolder);
            if (!effect)
                continue;
            // Table tiles may lie far off the map: 64 bits keep the product defined.
            const long long tile64 = tile;
            // Half a tile moves the mark to the tile's centre, and table rows count from the top
            // while the scene's y grows upward. With 32-pixel tiles and 100 rows, point (10, 20)
            // gives x = 10 * 32 + 16 = 336 and y = 79 * 32 + 16 = 2544.
            const float x = static_cast<float>(point.nX * tile64 + tile / 2);
            const float y = static_cast<float>((rows - static_cast<long long>(point.nY) - 1) * tile64 + tile / 2);
            effect->setPosition(PixelToPhysical(x), PixelToPhysical(y));
            if (info.Blend == 1)
                effect->setBlendFunc(kBlend);
            effect->setScale(info.Scale);
            effect->SetAnimation(info.ActionID, 0, -1, 0, kFrameDelay);
            // This reference belongs to m_effects and keeps the pointer valid even if the scene
            // drops the effect first. clearPoint releases it.
            effect->retain();
            scenes->AddChild(effect, ELayer_Map, 0);
            m_effects.push_back(effect);
            m_bEffectsShown = true;
        }
    }
    m_points.clear();
    m_llMarkedMapId = mapId;
}

void CTransferLogic::clearPoint()
{
    CSceneMgr* scenes = CSceneMgr::GetInstance();
    for (COneAnimationShow* effect : m_effects) {
        if (scenes)
            scenes->RemoveChild(effect, ELayer_Map);
        else
            effect->removeFromParentAndCleanup(true);
        effect->release();
    }
    m_effects.clear();
    m_bEffectsShown = false;
}

void CTransferLogic::OpenLoading()
{
    // An open screen is only shown again; its bar and text keep their values.
    if (CWidgetForm* form = m_loading.GetWindow()) {
        form->setVisible(true);
        return;
    }
    if (CSceneMgr* scenes = CSceneMgr::GetInstance())
        scenes->RemoveOtherShow(kSafeNoticeKey);
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_loading.Load(kLayout))
        return;
    m_loading.Bind(kBarName, m_pBar);
    m_loading.Bind(kTextName, m_pText);
    CWidgetForm* form = m_loading.GetWindow();
    // Hidden while it is laid out, so that no half-placed frame is seen.
    form->setVisible(false);
    if (!m_loading.Place(kFormZ))
        return;
    m_pBar->SetProcessType(0);
    CLanguageWords* words = CLanguageWords::GetInstance();
    m_pText->SetText(words ? words->GetLanguageData(kLoadingWord) : std::string());

    if (CStaticImage* picture = m_loading.Find<CStaticImage>(kPictureName)) {
        CSystemSetting* settings = CSystemSetting::GetInstance();
        const engine::Size design =
            settings ? settings->getResolutionSize() : engine::Director::getInstance()->getWinSize();
        // The scale is a divisor below, so a missing or non-positive one becomes 1.
        const float uiScale = settings && settings->GetScale() > 0.f ? settings->GetScale() : 1.f;
        // The picture is fitted to a 960-pixel width. A design width of 1920 at UI scale 1 gives
        // 2; at UI scale 2 it gives 1, with the form centred at x = 480.
        const float s = design.width / 960.f / uiScale;
        form->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        form->setPosition(PixelToPhysical(design.width / 2 / uiScale), PixelToPhysical(design.height / 2 / uiScale));
        const engine::Size& content = form->getContentSize();
        const engine::Vec2 centre(content.width / 2, content.height / 2);
        picture->setScale(s);
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        picture->setPosition(centre);
        const float side = PixelToPhysical(960.f);
        if (engine::ColorLayer* black = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255), side, side)) {
            // A layer ignores its anchor: place its corner so that its centre is the form's.
            black->setPosition(centre.x - side / 2, centre.y - side / 2);
            form->addChild(black, -1);
        }
    }
    m_pBar->SetPercentage(0.f);
    form->setVisible(true);
}

// The sheet and its texture are dropped even if no screen was open, but the events go out only
// when one was really closed.
void CTransferLogic::CloseLoading()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    if (!m_loading.GetWindow())
        return;
    m_loading.Close();
    // The widgets belong to the closed window. They are nulled before the events go out, so a
    // listener that calls back finds no stale pointers.
    m_pBar = nullptr;
    m_pText = nullptr;
    RaiseShowUI(2);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        CCTransferOverEvent over;
        bus->DispatchEvent(over);
    }
}

} // namespace Dax
