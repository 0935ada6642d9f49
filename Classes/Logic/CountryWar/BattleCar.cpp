/*
 * Turns a button press, a touch on the overview map and elapsed time into one shot of a siege car.
 * The shot moves through flags: the shoot button sets m_bAiming, the map touch swaps it for
 * m_bCharging, and update() swaps that for m_bChargeEnded and sends the shot on its following
 * call. MessageProc picks the car by NPC template, and the table record found for it supplies the
 * texts, the price check and the charge length. Listeners are registered last in Init, once the
 * window is placed, and they move the seal icon or ask for the panel to be closed.
 */
#include "Logic/CountryWar/BattleCar.h"

#include <cstdlib>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CTouchImage.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CBattleCar::kLayout = "ui/country_zhengba_gongchengche.ui";
const char* const CBattleCar::kSheet = "ui/wangchengzhengba.plist";
const char* const CBattleCar::kTexture = "ui/wangchengzhengba.pvr";
const char* const CBattleCar::kOverview = "DaxMap/breviarymap/20017.jpg.bt";

float CBattleCar::s_fChargeTimer = 0.f;

namespace {

const char* const kLog = "BattleCar.log";
const float kOverviewHeight = 400.f;  // design pixels
const float kOverviewTile = 2.5f;     // overview pixels a tile
const float kSealIdleX = 532.f;
const float kSealIdleY = 368.f;

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

// Empty text gives 0, which is how a car outside the table ends up with a charge time of 0.
int Decimal(const std::string& text) { return std::atoi(text.c_str()); }

} // namespace

CBattleCar::CBattleCar() { InitCarData(); }

CBattleCar::~CBattleCar()
{
    // Listeners go first, so an event raised while the window closes cannot reach handlers that
    // use its widgets.
    m_listeners.Clear();
    m_window.Close();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
}

// The figures stay text because the panel prints them as they are; Decimal() parses the charge
// time and the cost where a number is needed. Car 12360, for example, shows 7000, 12, 1 and
// 1000000 and is of type 3.
void CBattleCar::InitCarData()
{
    const struct {
        int key;
        const char* strength;
        const char* radius;
        const char* charge;
        const char* cost;
        unsigned char type;
    } cars[] = {{12350, "3000", "10", "4", "120000", 1},  {12370, "3000", "10", "4", "120000", 1},
                {12360, "7000", "12", "1", "1000000", 3}, {12320, "2000", "16", "6", "120000", 2},
                {12340, "2000", "16", "6", "120000", 2},  {12330, "5000", "18", "3", "1000000", 4}};
    for (const auto& c : cars) {
        CarData data;
        data.strength = c.strength;
        data.radius = c.radius;
        data.chargeTime = c.charge;
        data.cost = c.cost;
        data.type = c.type;
        m_cars[c.key] = data;
    }
}

bool CBattleCar::Init()
{
    // The crosshair and the seal icon are created by frame name further down, so the sheet has to
    // be loaded before them.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_window.Load(kLayout)) {
        return false;
    }
    m_window.Bind("btn_close", m_pClose);
    m_window.Bind("currency_btn211", m_pShoot);
    m_window.Bind("currency_frame_load1", m_pCharge);
    m_window.Bind("imagebig", m_pMap);
    m_window.Bind("static_txt4", m_pStrength);
    m_window.Bind("static_txt7", m_pRadius);
    m_window.Bind("static_txt9", m_pChargeText);
    m_window.Bind("static_txt11", m_pCost);
    m_window.Bind("check_dangqian", m_pCurrent);
    const struct {
        const char* name;
        int text;
    } labels[] = {{"static_txt13", 106210026}, {"static_txt12", 106210027}, {"static_txt10", 106210029},
                  {"static_txt8", 106210030},  {"static_txt6", 106210031},  {"static_txt5", 106210032},
                  {"static_txt3", 106210033},  {"static_txt", 106210035}};
    bool labelsFound = true;
    // Find stands left of the &&, so each label is looked up even after one was missing.
    for (const auto& l : labels)
        labelsFound = m_window.Find<CStaticText>(l.name) != nullptr && labelsFound;
    // Past this check the bound widgets and the labels are used without null tests, so one missing
    // control gives up the whole panel.
    if (!m_window.AllBound() || !labelsFound) {
        Sarnik::CLog::Log(kLog, "m_pBattleCarUI控件缺失...");
        m_window.Close();
        return false;
    }
    m_pClose->SetEventListener(this, static_cast<WidgetCallBackOf>(&CBattleCar::OnBtnCloseClicked));
    m_pShoot->SetEventListener(this, static_cast<WidgetCallBackOf>(&CBattleCar::OnBtnShootClicked));
    for (const auto& l : labels)
        m_window.Find<CStaticText>(l.name)->SetText(UIText(l.text));
    m_pShoot->SetText(UIText(106210028));

    m_pMap->SetImage(std::string(kOverview));
    m_pMap->SetTouchEventListener(this, static_cast<ObjectPointHandler>(&CBattleCar::OnMapTouched));
    m_pCrosshair = engine::Sprite::createWithSpriteFrameName("wangcheng_zhunxing.png");
    if (m_pCrosshair) {
        m_pMap->addChild(m_pCrosshair, 100);
        m_pCrosshair->setPosition(0.f, 0.f);
        // With the anchor in the middle, setPosition puts the centre of the crosshair on the
        // touched point.
        m_pCrosshair->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        // This lasts until the first update(), which hides the crosshair while no charge is
        // running.
        m_pCrosshair->setVisible(true);
    }
    m_pSealIcon = engine::Sprite::createWithSpriteFrameName("currency_yuxi.png");
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    if (m_pSealIcon) {
        m_pMap->addChild(m_pSealIcon, 100);
        m_pSealIcon->setVisible(true);
        if (world) {
            // The last known seal point goes through the same handler as live events, so both
            // share one conversion. Casting through int lets a negative value wrap, and the
            // handler's int16_t cast brings it back: -5 becomes 65531, then -5 again.
            CCYuXiPoint at;
            at.x = static_cast<uint16_t>(static_cast<int>(world->GetYuXiPoint().x));
            at.y = static_cast<uint16_t>(static_cast<int>(world->GetYuXiPoint().y));
            YuXiPointChange(at);
        }
        // Visibility is settled here once; YuXiPointChange only moves the icon.
        if (!world || world->GetCountryBattleState() == 0)
            m_pSealIcon->setVisible(false);
    }
    m_pCurrent->SetText(UIText(106220001));
    m_pCurrent->SetColor(89, 222, 179);
    if (!m_window.Place())
        return false;
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CBattleCar::EntityDisappearOf);
    // Seal events come from two dispatchers, the public one and the hero, and YuXiPointChange
    // tells them apart by their type.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), CCYuXiPoint::EventName, this, &CBattleCar::YuXiPointChange);
    m_listeners.Listen(CRole::GetInstance(), CCountryYuXi::EventName, this, &CBattleCar::YuXiPointChange);
    return true;
}

int CBattleCar::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    CDataParse in(payload, length);
    const int key = in.ReadINT();
    // The value is not kept, but reading it before Failed() makes a payload that holds only the
    // key count as short. A short message leaves the current car as it was.
    in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "短消息 448 (%u 字节) 丢弃", length);
        return 1;
    }
    m_nCarKey = key;
    UpdateUIInfo();
    return 1;
}

void CBattleCar::UpdateUIInfo()
{
    // An unknown car adds no record: empty texts, no charge, and an empty bar.
    static const CarData kNone;
    auto it = m_cars.find(m_nCarKey);
    if (it == m_cars.end())
        Sarnik::CLog::Log(kLog, "战车[%d]不在表中", m_nCarKey);
    const CarData& car = it == m_cars.end() ? kNone : it->second;
    if (m_pStrength)
        m_pStrength->SetText(car.strength);
    if (m_pRadius)
        m_pRadius->SetText(car.radius);
    if (m_pChargeText)
        m_pChargeText->SetText(car.chargeTime);
    if (m_pCost)
        m_pCost->SetText(car.cost);
    m_nChargeTime = Decimal(car.chargeTime);
    m_cCarType = car.type;
}

// Firing takes two calls. The call that reaches the limit only sets m_bChargeEnded and returns
// with the timer kept; the next one sends the shot and clears the timer. With a 4 second charge
// and frames of 0.5, the eighth charging frame reaches 4.0 and the ninth fires.
void CBattleCar::update(float dt)
{
    if (m_bCharging) {
        s_fChargeTimer += dt;
        if (s_fChargeTimer >= static_cast<float>(m_nChargeTime)) {
            m_bCharging = false;
            m_bChargeEnded = true;
            if (m_pShoot) {
                m_pShoot->SetIsEnable(true);
                m_pShoot->SetIsTouched(false);
            }
        }
        // One second of a 4 second charge shows 25 percent; a charge time of 0 shows 0 instead of
        // dividing by it.
        if (m_pCharge)
            m_pCharge->SetPercentage(m_nChargeTime > 0 ? s_fChargeTimer * 100.f / static_cast<float>(m_nChargeTime)
                                                       : 0.f);
        // Leaving here keeps the elapsed time, which the idle part below would set back to 0.
        return;
    }
    if (m_pCharge && m_pCrosshair) {
        m_pCharge->SetPercentage(0.f);
        m_pCrosshair->setVisible(false);
    }
    // The frame right after a charge ended fires.
    if (m_bChargeEnded && s_fChargeTimer >= static_cast<float>(m_nChargeTime)) {
        // The same 'shot' bytes serve two receivers: the server gets them behind the message id,
        // while the local message carries its id as a separate argument. The target loses its
        // fraction here, so tile 100.8 is sent as 100.
        CDataBuff shot;
        shot.PushInt(m_nCarKey);
        shot.PushChar(static_cast<char>(m_cCarType));
        shot.PushInt(static_cast<int>(m_fTargetX));
        shot.PushInt(static_cast<int>(m_fTargetY));
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kSiegeCarFire));
        request.PushData(shot.GetData(), shot.GetLength());
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
        ::SendMsg(MsgId::kSiegeCarShot, shot.GetData(), static_cast<unsigned int>(shot.GetLength()));
    }
    m_bChargeEnded = false;
    s_fChargeTimer = 0.f;
}

void CBattleCar::OnBtnCloseClicked(CWidget*) { Post(MsgId::kSiegeCarClose); }

// Only starts aiming: nothing is sent and no money is taken here. The war state is checked before
// the money, so after the war the panel closes whatever the hero owns.
void CBattleCar::OnBtnShootClicked(CWidget*)
{
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    if (!world || world->GetCountryBattleState() == 0) {
        SendNoticeMsg(1, UIText(106220002).c_str());
        Post(MsgId::kSiegeCarClose);
        return;
    }
    auto it = m_cars.find(m_nCarKey);
    const int cost = it == m_cars.end() ? 0 : Decimal(it->second.cost);
    CBackPackage* bag = CBackPackage::GetInstance();
    // A missing bag counts as no money, which is below every cost in the table. Car 12350 costs
    // 120000, so 119999 is refused and 120000 is enough.
    if ((bag ? bag->GetMoney() : 0) < cost) {
        SendNoticeMsg(1, UIText(106220003).c_str());
        return;
    }
    if (m_bCharging)
        return;
    m_bAiming = true;
    if (m_pShoot) {
        // The button stays disabled through aiming and charging; update() enables it again when
        // the charge ends.
        m_pShoot->SetIsEnable(false);
        m_pShoot->SetIsTouched(true);
    }
}

void CBattleCar::OnMapTouched(const engine::Vec2& point)
{
    // The first touch clears m_bAiming, so further touches during the charge cannot move the
    // target.
    if (!m_bAiming)
        return;
    // Touches count y from the bottom and tiles from the top, hence the flip against the map
    // height. A touch at overview pixel (500, 150) gives tile (200, 100): 500 / 2.5 and (400 -
    // 150) / 2.5.
    m_fTargetX = PhysicalToPixel(point.x) / kOverviewTile;
    m_fTargetY = (kOverviewHeight - PhysicalToPixel(point.y)) / kOverviewTile;
    if (m_pCrosshair) {
        m_pCrosshair->setPosition(point.x, point.y);
        m_pCrosshair->setVisible(true);
    }
    m_bCharging = true;
    m_bAiming = false;
}

void CBattleCar::EntityDisappearOf(CNpcLeaveMap& event)
{
    // The comparison is by template, so other NPCs leaving the map do not close the panel.
    if (event.nTempleteId == m_nCarKey)
        Post(MsgId::kSiegeCarClose);
}

void CBattleCar::EntityDisappear(Event& event)
{
    if (CNpcLeaveMap* gone = dynamic_cast<CNpcLeaveMap*>(&event))
        EntityDisappearOf(*gone);
}

// A CCountryYuXi event sends the icon to its fixed idle spot whatever the event carries; a
// CCYuXiPoint event places it by world pixels.
void CBattleCar::YuXiPointChange(Event& event)
{
    if (!m_pSealIcon || !m_pMap)
        return;
    if (dynamic_cast<CCountryYuXi*>(&event)) {
        m_pSealIcon->setPosition(kSealIdleX, kSealIdleY);
        return;
    }
    CCYuXiPoint* point = dynamic_cast<CCYuXiPoint*>(&event);
    if (!point)
        return;
    const float h = m_pMap->getContentSize().height;
    const float x = static_cast<float>(static_cast<int16_t>(point->x));
    const float y = static_cast<float>(static_cast<int16_t>(point->y));
    // Ten world pixels make one overview pixel, and y is flipped because world y runs downwards.
    // World x 5000 lands at overview pixel 500, the same place a touch reads as tile 200.
    m_pSealIcon->setPosition(PixelToPhysical(x) / 10.f, h - PixelToPhysical(y) / 10.f);
}

} // namespace Dax
