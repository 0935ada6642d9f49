/*
 * Turns a fight-power event into a staged animation. _OpenUI pads both numbers to one length,
 * builds a reel per digit and points m_rollingReel at the last one; Update then ticks that single
 * reel, and _OnRollDone either moves the index left or calls _ShowChange. From then on
 * m_showingChange makes Update lift the change sprites and count the time until _CloseUI. A
 * further change during the animation closes the old window and starts afresh.
 */
#include "Logic/GameUI/CFightPower.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Eneity/Role/Role.h"
#include "Engine/Sprite.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/CRollImage.h"
#include "Utility/IntRange.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CFightPower::kLayout = "ui/main_fightpower.ui";
const char* const CFightPower::kIcon = "currency_icon_fightpower1";

namespace {

const int kTextSize = 128;
const float kReelSpeed = 600.0f;
const float kFloatSpeed = 10.0f;   // points per second upward
const float kFloatSeconds = 1.0f;
const char* const kRiseSign = "currency_num3_add.png";
const char* const kFallSign = "currency_num3_reduce.png";

std::string ReelFrame(int digit)
{
    return "currency_no_1_" + std::to_string(digit) + ".png";
}

std::string ChangeFrame(char digit)
{
    return std::string("currency_bloodnum_") + digit + ".png";
}

} // namespace

CFightPower::CFightPower()
    : m_pForm(nullptr),
      m_rollingReel(0),
      m_change(0),
      m_showingChange(false),
      m_changeX(0.0f),
      m_fFloatTime(0.0f),
      m_window(m_pForm)
{
}

CFightPower::~CFightPower()
{
    _CloseUI();
}

void CFightPower::Init()
{
    m_listeners.Listen(CRole::GetInstance(), this, &CFightPower::_OnRoleFightPowerChgEvt);
}

// Takes no part in message handling: whatever the id and payload, the answer is 1.
int CFightPower::MessageProc(unsigned int, const void*, unsigned int)
{
    return 1;
}

void CFightPower::_OnRoleFightPowerChgEvt(CRoleFightPowerChgEvt& event)
{
    _OpenUI(event.oldFightPower, event.newFightPower);
}

void CFightPower::_OpenUI(int oldValue, int newValue)
{
    if (oldValue == newValue)
        return;
    // An old value below 1 is rolled from 0, so -5 to 300 shows 000 to 300 and a change of 300. If
    // both are below 1 the call is just logged.
    if (oldValue < 1) {
        oldValue = 0;
        if (newValue < 1) {
            ReportNoFileInfo("从[%i]改变到[%i]", oldValue, newValue);
            return;
        }
    }
    // Closing comes after the checks above, so an ignored change leaves a running animation alone.
    _CloseUI();

    char oldText[kTextSize];
    char newText[kTextSize];
    std::snprintf(oldText, sizeof oldText, "%i", oldValue);
    std::snprintf(newText, sizeof newText, "%i", newValue);
    // Both texts need one length so that index i is the same decimal place in each: 95 to 120
    // rolls as 095 to 120, and 1000 to 999 as 1000 to 0999.
    const size_t oldLength = std::strlen(oldText);
    const size_t newLength = std::strlen(newText);
    if (oldLength < newLength)
        FillChrAtLeftSide(static_cast<unsigned short>(newLength - oldLength), '0', oldText, kTextSize);
    else if (newLength < oldLength)
        FillChrAtLeftSide(static_cast<unsigned short>(oldLength - newLength), '0', newText, kTextSize);

    if (!m_window.Load(kLayout)) {
        ReportNoFileInfo("创建Form失败, 不能显示战斗力改变表现");
        return;
    }
    CWidget* icon = m_window.Find<CWidget>(kIcon);
    if (!icon) {
        ReportNoFileInfo("获得战斗力图片失败， 不能显示战斗力改变表现");
        m_window.Close();
        return;
    }
    float x = icon->getPositionX() + icon->getContentSize().width - PixelToPhysical(18);
    const float y = icon->getPositionY() + PixelToPhysical(4);

    const bool rise = newValue > oldValue;
    const size_t digits = std::strlen(newText);
    CWidgetForm* form = m_window.GetWindow();
    for (size_t i = 0; i < digits; ++i) {
        SRollImageParam param;
        for (int d = 0; d < 10; ++d)
            param.pictures.push_back(ReelFrame(d));
        param.start = static_cast<int16_t>(oldText[i] - '0');
        param.target = static_cast<int16_t>(newText[i] - '0');
        // The direction follows the whole number, not the single digit: in 19 to 20 the units reel
        // goes from 9 to 0 at the rising speed.
        param.speed = rise ? kReelSpeed : -kReelSpeed;
        param.tag = static_cast<int32_t>(i);
        CRollImage* reel = CRollImage::Node(param);
        if (!reel) {
            ReportNoFileInfo("创建滚动图片失败");
            // The reels added so far go with the window, so the list is emptied first and keeps no
            // dangling pointers.
            m_reels.clear();
            m_window.Close();
            return;
        }
        reel->SetRollDoneCallbackObj(this, &CFightPower::_OnRollDone);
        reel->setPosition(x, y);
        x += reel->getContentSize().width;
        m_reels.push_back(reel);
        form->addChild(reel);
    }
    if (!m_window.Place()) {
        ReportNoFileInfo("创建Form失败, 不能显示战斗力改变表现");
        m_reels.clear();
        return;
    }
    // x now stands just past the last reel; one more reel width gives the right edge from which
    // _ShowChange measures.
    m_changeX = x + m_reels.front()->getContentSize().width;
    m_rollingReel = static_cast<int>(m_reels.size()) - 1;
    // A fall from above 0 to far below it passes the int range: the amount stops at its end.
    m_change = ClampToInt(static_cast<long long>(newValue) - oldValue);
    m_showingChange = false;
    m_fFloatTime = 0.0f;
}

void CFightPower::Update(float dt)
{
    if (!m_pForm)
        return;
    if (!m_showingChange) {
        // The bounds test covers an index that has gone below 0, since _OnRollDone lowers it
        // without a check.
        if (m_rollingReel >= 0 && m_rollingReel < static_cast<int>(m_reels.size()))
            m_reels[m_rollingReel]->Update(dt);
        m_fFloatTime = 0.0f;
        return;
    }
    // Scaling by dt makes the rise independent of the frame rate: about 10 points over the one
    // second.
    for (engine::Sprite* sprite : m_changeSprites)
        sprite->setPositionY(sprite->getPositionY() + kFloatSpeed * dt);
    m_fFloatTime += dt;
    if (m_fFloatTime >= kFloatSeconds)
        _CloseUI();
}

void CFightPower::_OnRollDone(CRollImage* reel)
{
    if (!reel)
        return;
    // A non-zero flag passes the turn to the reel on the left; zero ends the rolling.
    if (reel->GetFlag() != 0) {
        --m_rollingReel;
        return;
    }
    _ShowChange();
}

void CFightPower::_ShowChange()
{
    // Set before anything can fail, so that Update still times out and closes the window when a
    // sprite is missing.
    m_showingChange = true;
    CWidgetForm* form = m_window.GetWindow();
    if (!form || m_reels.empty())
        return;
    char text[kTextSize];
    // The magnitude of INT_MIN does not fit an int; it is written from its wider form.
    std::snprintf(text, sizeof text, "%lli", std::llabs(static_cast<long long>(m_change)));
    const size_t n = std::strlen(text);

    const char* signFrame = m_change >= 0 ? kRiseSign : kFallSign;
    engine::Sprite* sign = engine::Sprite::createWithSpriteFrameName(signFrame);
    if (!sign) {
        ReportNoFileInfo("根据[%s]创建精灵失败", signFrame);
        return;
    }
    const CRollImage* first = m_reels.front();
    // The row is placed from its right edge, taking each sprite to be as wide as the sign: 250 has
    // n = 3, so it starts four sign widths and a small margin left of m_changeX.
    float x = m_changeX - sign->getContentSize().width * static_cast<float>(n + 1) - PixelToPhysical(10);
    const float y = first->getPositionY() + first->getContentSize().height + PixelToPhysical(6);

    engine::Sprite* sprite = sign;
    for (size_t i = 0; i <= n; ++i) {
        // Index 0 is the sign made above; from 1 on, text[i - 1] is the digit, so 250 gives sign,
        // 2, 5, 0.
        if (i > 0) {
            const std::string frame = ChangeFrame(text[i - 1]);
            sprite = engine::Sprite::createWithSpriteFrameName(frame);
            if (!sprite) {
                ReportNoFileInfo("根据[%s]创建精灵失败", frame.c_str());
                return;
            }
        }
        // With the anchor at the lower left corner x is the sprite's left edge, so adding its
        // width gives the next place.
        sprite->setAnchorPoint(engine::Vec2(0, 0));
        sprite->setPosition(x, y);
        x += sprite->getContentSize().width;
        form->addChild(sprite);
        m_changeSprites.push_back(sprite);
    }
}

void CFightPower::_CloseUI()
{
    // The reels and sprites are children of the window and go with it.
    m_reels.clear();
    m_changeSprites.clear();
    m_window.Close();
    m_showingChange = false;
}

} // namespace Dax
