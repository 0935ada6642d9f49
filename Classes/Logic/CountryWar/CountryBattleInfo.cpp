/*
 * Holds the war's current figures and mirrors them into two windows, a text panel and an arrow
 * form. Init seeds the figures from the current zone, events from the hero and the public
 * dispatcher then replace them, and OnUpdate advances both clocks between events. Handlers store
 * new values before they test for the window, so the figures stay current without it. The panel
 * opens hidden and appears with the first battle info or reward event, while the arrow's
 * visibility follows the seal's distance from the hero.
 */
#include "Logic/CountryWar/CountryBattleInfo.h"

#include <climits>
#include <cmath>
#include <cstdlib>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Director.h"
#include "Logic/CountryWar/CountryBattleZone.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"
#include "World/GameMap.h"

namespace Dax {

const char* const CCountryBattleInfo::kArrowLayout = "ui/countrt_yuxi_jiantou.ui";
const char* const CCountryBattleInfo::kInfoLayout = "ui/country_zhengba_xingxi.ui";

namespace {

const char* const kLog = "CCountryBattleInfo.log";
// One text stands both for a missing holder and for the holding time of a seal nobody holds.
const int kNobody = 100820008;
// The tile the seal is put back on when it is released or a war starts; the header's initial
// values are the same.
const short kHomeX = 214;
const short kHomeY = 13;

std::string Time(int seconds) { return ConvertToDataString(SecondsToMilliseconds(seconds)); }

} // namespace

CCountryBattleInfo::CCountryBattleInfo() {}

CCountryBattleInfo::~CCountryBattleInfo() { _CloseInfoFrom(); }

// The arrow form is prepared before the zone is looked up, so it exists even when the zone is
// missing or of another type. In those cases the text panel is not opened.
void CCountryBattleInfo::Init()
{
    _InitMainButton();
    CZoneManager* zones = CZoneManager::GetInstance();
    CZoneBase* base = zones ? zones->GetCurZoneObj() : nullptr;
    if (!base) {
        Sarnik::CLog::Log(kLog, "CCountryBattleInfo:: GetCurZoneObj is NULL!");
        return;
    }
    CCountryBattleZone* zone = base->Type() == CCountryBattleZone::kType ? dynamic_cast<CCountryBattleZone*>(base) : nullptr;
    if (!zone) {
        Sarnik::CLog::Log(kLog, "CCountryBattleInfo:: pZone is erro type!");
        return;
    }
    m_nHoldTime = zone->GetHolderTime();
    // A positive time only raises the flag; 0 leaves m_bHeld as it was.
    if (m_nHoldTime > 0)
        m_bHeld = true;
    m_nTimeLeft = zone->GetEndTime() < 0 ? 0 : zone->GetEndTime();
    m_strHolder = zone->GetHolderName();
    m_nZhenQi = zone->GetZhenQi();
    m_nExperience = zone->GetExperience();
    m_sSealX = zone->GetPosX();
    m_sSealY = zone->GetPosY();
    // The zone's values must be copied before this call, because opening the panel writes them
    // into the texts. It returns false for a panel that is already open, so a second Init does not
    // hide one that is showing.
    if (_OpenInfoFrom())
        m_info.GetWindow()->setVisible(false);
}

void CCountryBattleInfo::_InitMainButton()
{
    if (m_arrowForm.GetWindow())
        return;
    if (!m_arrowForm.Load(kArrowLayout)) {
        Sarnik::CLog::Log(kLog, "CCountryBattleInfo::_InitMainButton is null!");
        return;
    }
    m_arrowForm.Bind("form1", m_pArrow);
    if (!m_arrowForm.AllBound()) {
        m_arrowForm.Close();
        return;
    }
    CWidgetForm* form = m_arrowForm.GetWindow();
    // Rotation turns about the anchor, so a centred anchor keeps the arrow in the middle of its
    // form at each angle.
    m_pArrow->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pArrow->setPosition(form->getContentSize().width / 2, form->getContentSize().height / 2);
    // Hidden until _YuXiPointChange finds the seal off screen.
    form->setVisible(false);
    m_arrowForm.Place();
}

bool CCountryBattleInfo::_OpenInfoFrom()
{
    if (m_info.GetWindow())
        return false;
    if (!m_info.Load(kInfoLayout)) {
        Sarnik::CLog::Log(kLog, "CCountryBattleInfo::_InitInfoFrom is null!");
        return false;
    }
    m_info.Bind("static_txt2", m_pHolder);
    m_info.Bind("static_txt4", m_pPosition);
    m_info.Bind("static_txt6", m_pHolding);
    m_info.Bind("static_txt8", m_pTimeLeft);
    m_info.Bind("static_txt9", m_pSide);
    m_info.Bind("static_txt11", m_pExp);
    m_info.Bind("static_txt12", m_pZhenQi);
    const struct {
        const char* name;
        int text;
    } labels[] = {{"static_txt14", 106210046}, {"static_txt13", 106210047}, {"static_txt10", 106210048},
                  {"static_txt7", 106210049},  {"static_txt5", 106210050},  {"static_txt3", 106210051},
                  {"static_txt", 106210052}};
    bool found = true;
    for (const auto& l : labels)
        found = m_info.Find<CStaticText>(l.name) != nullptr && found;
    // This check comes before the listeners are registered, since the handlers use the bound texts
    // without null tests once the window exists.
    if (!m_info.AllBound() || !found) {
        Sarnik::CLog::Log(kLog, "CCountryBattleInfo::Init _InitInfoFrom get child failed!");
        m_info.Close();
        return false;
    }
    for (const auto& l : labels)
        m_info.Find<CStaticText>(l.name)->SetText(UIText(l.text));
    // Without a hero only the seal's position events are heard, as they come from the public
    // dispatcher.
    if (CRole* hero = CRole::GetInstance()) {
        m_listeners.Listen(hero, this, &CCountryBattleInfo::_BattleInfoListener);
        m_listeners.Listen(hero, this, &CCountryBattleInfo::_CountryRewardListener);
        m_listeners.Listen(hero, this, &CCountryBattleInfo::_CountryYuXiListener);
        m_listeners.Listen(hero, this, &CCountryBattleInfo::_CountryBatStateListener);
    }
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CCountryBattleInfo::_YuXiPointChange);
    _ReSetInfo();
    return m_info.Place();
}

void CCountryBattleInfo::Clear() { _CloseInfoFrom(); }

// Both Clear() and the destructor end here, so it can run twice in a row and each step has to bear
// being repeated. The listeners go before the windows their handlers write to.
void CCountryBattleInfo::_CloseInfoFrom()
{
    m_listeners.Clear();
    m_info.Close();
    m_arrowForm.Close();
}

void CCountryBattleInfo::_SetPosition()
{
    if (m_pPosition)
        m_pPosition->SetText(UIText(106220004) + "(" + std::to_string(m_sSealX) + ", " + std::to_string(m_sSealY) + ")");
}

// Rewrites the texts from the stored figures, except the side text, which depends on where the
// hero stands and is refreshed by OnUpdate.
void CCountryBattleInfo::_ReSetInfo()
{
    if (!m_info.GetWindow())
        return;
    m_pHolder->SetText(m_strHolder.empty() ? UIText(kNobody) : m_strHolder);
    _SetPosition();
    m_pHolding->SetText(m_nHoldTime != 0 ? Time(m_nHoldTime) : UIText(kNobody));
    m_pTimeLeft->SetText(Time(m_nTimeLeft));
    m_pExp->SetText(std::to_string(m_nExperience));
    m_pZhenQi->SetText(std::to_string(m_nZhenQi));
}

void CCountryBattleInfo::_ShowInfo()
{
    if (m_info.GetWindow() && !m_info.GetWindow()->isVisible())
        m_info.GetWindow()->setVisible(true);
}

void CCountryBattleInfo::_SetSide()
{
    CRole* hero = CRole::GetInstance();
    if (!hero || !m_pSide)
        return;
    const long long tx = hero->GetTileX();
    const long long ty = hero->GetTileY();
    // Which side of the line from tile (1, 30) to (235, 160) the hero stands on.
    const long long cross = 234 * (ty - 30) + 130 * (1 - tx);
    // From tile (1, 100) the product is 234 * 70 = 16380, giving the first text; from (235, 30) it
    // is -30420, giving the second. A hero exactly on the line has 0 and also gets the second.
    m_pSide->SetText(UIText(cross > 0 ? 106220005 : 106220006));
}

void CCountryBattleInfo::OnUpdate(float dt)
{
    m_fSecond += dt;
    // At most one tick is counted per call, and the time beyond the second is dropped: frames of
    // 0.3 tick at 1.2, and a single frame of 5 seconds is one tick.
    if (m_fSecond <= 1.0f)
        return;
    m_fSecond = 0.f;
    if (m_nTimeLeft > 0)
        --m_nTimeLeft;
    // The hold time runs only while the seal is held in a running war; in any other state each
    // tick puts it back to 0.
    if (m_bHeld && m_bWarRunning) {
        // The server's figure may already stand at the int's end.
        if (m_nHoldTime < INT_MAX)
            ++m_nHoldTime;
    } else
        m_nHoldTime = 0;
    if (!m_info.GetWindow())
        return;
    // _BattleInfoListener stores the event's time without a lower bound, so the figure can be
    // negative; it is then neither counted down nor redrawn here.
    if (m_nTimeLeft >= 0)
        m_pTimeLeft->SetText(Time(m_nTimeLeft));
    m_pHolding->SetText(m_nHoldTime > 0 ? Time(m_nHoldTime) : UIText(kNobody));
    _SetSide();
}

void CCountryBattleInfo::_BattleInfoListener(CCountryBatInfo& event)
{
    m_strHolder = event.strHolderName;
    // A name marks the seal as held, but an empty name does not release it. Release comes from
    // _CountryYuXiListener or from the start of a war.
    if (!m_strHolder.empty())
        m_bHeld = true;
    // A coordinate of 0 keeps the last known one, for each axis on its own.
    if (event.sSealX != 0)
        m_sSealX = event.sSealX;
    if (event.sSealY != 0)
        m_sSealY = event.sSealY;
    m_nHoldTime = event.nHoldTime;
    m_nTimeLeft = event.nEndTime;
    if (!m_info.GetWindow())
        return;
    _ShowInfo();
    m_pHolder->SetText(m_strHolder.empty() ? UIText(kNobody) : m_strHolder);
    _SetPosition();
    // Both conditions are needed: a time sent for a seal that is not held shows the nobody text.
    m_pHolding->SetText(m_nHoldTime > 0 && m_bHeld ? Time(m_nHoldTime) : UIText(kNobody));
    m_pTimeLeft->SetText(Time(m_nTimeLeft));
}

void CCountryBattleInfo::_CountryRewardListener(CCountryRewrad& event)
{
    // The event's figures replace the stored ones; they are not added up.
    m_nExperience = event.nExperience;
    m_nZhenQi = event.nZhenQi;
    if (!m_info.GetWindow())
        return;
    _ShowInfo();
    m_pExp->SetText(std::to_string(m_nExperience));
    m_pZhenQi->SetText(std::to_string(m_nZhenQi));
}

void CCountryBattleInfo::_CountryYuXiListener(CCountryYuXi& event)
{
    // A taken event without a known holder is ignored, since there is no name to show. The battle
    // info event that brings the name sets m_bHeld itself.
    if (event.cTaken == 1 && m_strHolder.empty())
        return;
    m_bHeld = event.cTaken != 0;
    if (event.cTaken == 0) {
        m_strHolder.clear();
        m_nHoldTime = 0;
        m_sSealX = kHomeX;
        m_sSealY = kHomeY;
        // The arrow stays hidden until the next position event that puts the seal off screen.
        if (m_arrowForm.GetWindow())
            m_arrowForm.GetWindow()->setVisible(false);
    }
    _ReSetInfo();
}

void CCountryBattleInfo::_CountryBatStateListener(CCountryBatState& event)
{
    m_bWarRunning = event.cState != 0;
    // Exactly 1 starts a war: the seal becomes free and goes home, while the time left and the
    // rewards are kept. Any other value takes the closing branch, which zeroes the figures and
    // opens the ranking.
    if (event.cState == 1) {
        m_bHeld = false;
        m_nHoldTime = 0;
        m_strHolder.clear();
        m_sSealX = kHomeX;
        m_sSealY = kHomeY;
    } else {
        m_nHoldTime = 0;
        m_nExperience = 0;
        m_nZhenQi = 0;
        m_nTimeLeft = 0;
        m_sSealX = 0;
        m_sSealY = 0;
        if (m_arrowForm.GetWindow())
            m_arrowForm.GetWindow()->setVisible(false);
        ::SendMsg(MsgId::kCountryRankOpen, nullptr, 0);
    }
    _ReSetInfo();
}

void CCountryBattleInfo::_YuXiPointChange(CCYuXiPoint& event)
{
    // The cast to short gives coordinates above 32767 back their negative sign before the
    // division.
    const short px = static_cast<short>(event.x);
    const short py = static_cast<short>(event.y);
    // A tile is 25 world pixels, so pixel (5350, 325) is tile (214, 13).
    m_sSealX = static_cast<short>(px / 25);
    m_sSealY = static_cast<short>(py / 25);
    if (m_info.GetWindow())
        _SetPosition();
    CWidgetForm* form = m_arrowForm.GetWindow();
    CRole* hero = CRole::GetInstance();
    GameMap* map = GameMap::GetInstance();
    // The position text is already updated at this point; only the arrow depends on the hero being
    // on the war map.
    if (!form || !m_pArrow || !hero || !map || hero->GetMapID() != CCountryBattleZone::kMapId)
        return;
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    const float W2 = frame.width / 2;
    const float H2 = frame.height / 2;
    const float M = static_cast<float>(map->GetYTiledNum() * 25);
    const float hx = hero->GetPixelX();
    // World y runs downwards and screen y upwards, so both points are flipped by the map height. A
    // positive dy then means the seal is above the hero.
    const float hy = M - hero->GetPixelY();
    const float sx = static_cast<float>(px);
    const float sy = M - static_cast<float>(py);
    const float dx = sx - hx;
    const float dy = sy - hy;
    // The line's slope; a level seal (dy 0) only reaches the side rows, which divide by it
    // again, so an infinite k there gives the arrow at mid-height rather than NaN.
    const float k = hy - sy != 0.f ? (hx - sx) / (hy - sy) : (hx - sx >= 0.f ? INFINITY : -INFINITY);
    const float w = form->getContentSize().width;
    const float h = form->getContentSize().height;
    const float adx = std::abs(dx);
    const float ady = std::abs(dy);
    // The hero is taken to stand at the screen's centre, so the seal is in view when it is less
    // than half a frame away on both axes. In a 1000 by 600 frame, an offset of (400, 100) hides
    // the arrow.
    if (adx < W2 && ady < H2) {
        form->setVisible(false);
        return;
    }
    // Centring a form on its point subtracts half its size, which can go below 0 when the form is
    // large against the frame's margin.
    auto atLeast0 = [](float v) { return v > 0.f ? v : 0.f; };
    float p = 0.f, q = 0.f;
    float rotation = m_pArrow->getRotation();
    if (adx >= W2 && ady < H2 && dx < 0) {
        p = static_cast<float>(0.3 * W2);
        // The arrow sits where the line from the centre to the seal crosses a frame drawn at 0.3
        // and 1.7 of the half size. The step to the left is negative, hence the minus sign.
        q = atLeast0(static_cast<float>(H2 - (W2 - 0.3 * W2) / k - h / 2));
        rotation = 270;
    } else if (adx >= W2 && ady < H2) {
        p = static_cast<float>(1.7 * W2 - w);
        // In a 1000 by 600 frame with the seal at (1000, 200) from the hero, k is 5 and the line
        // rises 350 / 5 = 70 by the right edge, so q is 370 - h / 2.
        q = atLeast0(static_cast<float>(H2 + 0.7 * W2 / k - h / 2));
        rotation = 90;
    } else if (adx >= W2 && dy >= 0 && dx >= 0) {
        // Here the seal is out of range on both axes, so the arrow takes a fixed corner and k is
        // not used. The form's size is taken off because its position is its lower left corner.
        p = static_cast<float>(1.7 * W2 - w);
        q = static_cast<float>(1.7 * H2 - h);
        rotation = 45;
    } else if (adx >= W2 && dy > 0 && dx < 0) {
        p = static_cast<float>(0.3 * W2);
        q = static_cast<float>(1.7 * H2 - h);
        rotation = 315;
    } else if (adx >= W2 && dy < 0 && dx > 0) {
        p = static_cast<float>(1.7 * W2 - w);
        q = static_cast<float>(0.3 * H2);
        rotation = 135;
    } else if (adx >= W2 && dy < 0 && dx < 0) {
        p = static_cast<float>(0.3 * W2);
        q = static_cast<float>(0.3 * H2);
        rotation = 225;
    } else if (adx < W2 && ady > H2 && dy < 0) {
        // k is width over height, so the top and bottom rows multiply by it where the side rows
        // divide. An offset of (100, -400) gives k = -0.25 and p = 500 + 52.5 - w / 2 in a 1000 by
        // 600 frame.
        p = atLeast0(static_cast<float>(W2 - (H2 - 0.3 * H2) * k - w / 2));
        q = static_cast<float>(0.3 * H2);
        rotation = 180;
    } else if (adx < W2 && ady > H2) {
        p = atLeast0(static_cast<float>(W2 + 0.7 * H2 * k - w / 2));
        q = static_cast<float>(1.7 * H2 - h);
        rotation = 0;
    }
    form->setVisible(true);
    m_pArrow->setRotation(rotation);
    CWidgetMgr* windows = CWidgetMgr::GetInstance();
    // p and q are in frame pixels and the form's position is in scaled window units: 850 at scale
    // 2 becomes 425. A missing manager or a scale of 0 counts as 1.
    const float s = windows && windows->getScale() != 0.f ? windows->getScale() : 1.f;
    form->setPosition(p / s, q / s);
}

} // namespace Dax
