/*
 * Shows a new level as large digits on a window that rises into view, then announces when its time
 * is up. CreateUI loads the sprite sheet, the window and the three digit images, and leaves the
 * window out of sight below; RunAction, called after it, starts the rise. The clock runs from
 * CreateUI, and Update advances it and posts the closing message. CloseUI, the destructor and a
 * rebuild share _Clear, which gives back the sheet, the digits and the window.
 */
#include "Logic/MainLogicUI/LevelUpTipsUI.h"

#include <string>

#include "Engine/Action.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CLevelUpTipsUI::kLayout = "ui/main_upgrade.ui";
const char* const CLevelUpTipsUI::kSheet = "ui/mainUI_shengji.plist";
const char* const CLevelUpTipsUI::kTexture = "ui/mainUI_shengji.pvr";
const char* const CLevelUpTipsUI::kDigitNames[kDigitSlots] = {"currency_num_levelup_11", "currency_num_levelup_01",
                                                              "currency_num_levelup_02"};

namespace {
const char* const kTag = "CLevelUpTipsUI";
const unsigned int kBannerDone = 282;
const int kBannerZ = 20;
}  // namespace

CLevelUpTipsUI::CLevelUpTipsUI() {}

CLevelUpTipsUI::~CLevelUpTipsUI() { _Clear(); }

bool CLevelUpTipsUI::CreateUI(int level) {
    m_nLevel = level;
    return _Init(level);
}

bool CLevelUpTipsUI::_Init(int level) {
    if (m_window.GetWindow()) _Clear();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // Set before the window loads, so that _Clear also unloads the sheet after a build that failed
    // further down.
    m_bSheet = true;
    if (!m_window.Load(kLayout)) {
        engine::Log::print(kTag, "CLevelUpTipsUI::_Init node the level up form failed");
        return false;
    }
    for (int slot = 0; slot < kDigitSlots; ++slot) {
        CStaticImage* digit = m_window.Find<CStaticImage>(kDigitNames[slot]);
        if (!digit) {
            engine::Log::print(kTag, "CLevelUpTipsUI::_Init get the child of m_pLevelNumImage[%d] failed!!!", slot);
            for (auto& d : m_pDigits) d.reset();
            m_window.Close();
            return false;
        }
        m_pDigits[slot].reset(digit);
    }
    _SetLevelImage(level);
    CWidgetForm* form = m_window.GetWindow();
    // Starts one full window height below zero; x stays as the layout has it, and RunAction
    // changes only y.
    form->setPosition(engine::Vec2(form->getPosition().x, -form->getContentSize().height));
    m_fAge = 0.0f;
    if (!m_window.Place(kBannerZ)) {
        for (auto& d : m_pDigits) d.reset();
        return false;
    }
    return true;
}

// Fills the slots from the units leftwards: 27 puts 7 in slot 2 and 2 in slot 1, and hides slot 0.
// Level 0 never enters the loop, so all three slots are hidden.
void CLevelUpTipsUI::_SetLevelImage(int level) {
    int slot = kDigitSlots - 1;
    int shown = 0;
    // Three slots: the digits beyond the third of a level above 999 are not shown.
    while (level != 0 && slot >= 0) {
        // The remainder of a negative number is zero or negative, so the sign is dropped digit by
        // digit; negating the level itself would overflow for the lowest int.
        const int digit = level % 10 < 0 ? -(level % 10) : level % 10;
        if (CStaticImage* image = m_pDigits[slot].get()) {
            image->SetImage("currency_num_levelup_" + std::to_string(digit) + ".png");
            image->setVisible(true);
            image->SetImageVisible(true);
        }
        --slot;
        ++shown;
        level /= 10;
    }
    for (int k = slot; k >= 0; --k)
        if (m_pDigits[k]) m_pDigits[k]->setVisible(false);
    // One digit stands where the tens of a two-digit level stand.
    if (shown == 1 && m_pDigits[kDigitSlots - 1]) {
        CStaticImage* units = m_pDigits[kDigitSlots - 1].get();
        // The shift is relative to the present position, so it must run once per loaded window;
        // _Init loads a fresh one each time.
        units->setPositionX(units->getPosition().x - units->getContentSize().width);
    }
}

void CLevelUpTipsUI::RunAction() {
    CWidgetForm* form = m_window.GetWindow();
    if (!form) {
        engine::Log::print(kTag, "CLevelUpTipsUI::RunAction the level up form is null!!!");
        return;
    }
    form->setVisible(true);
    CMainBtnsLogic* row = CMainBtnsLogic::GetInstance();
    m_fTargetY = PixelToPhysical(row && row->GetOneForm() ? kRowTop : kPlainTop);
    form->runAction(engine::MoveTo::create(kRiseSeconds, engine::Vec2(form->getPosition().x, m_fTargetY)));
}

void CLevelUpTipsUI::Update(float dt) {
    // The closing message goes out on the call after the limit is passed: with steps of 0.5 s the
    // 13th call brings the age to 6.5 and the 14th posts.
    if (m_fAge >= 0.0f && m_fAge <= kShowSeconds) {
        m_fAge += dt;
        return;
    }
    m_fAge = kIdleAge;
    SendMsg(kBannerDone, nullptr, 0);
}

void CLevelUpTipsUI::CloseUI() { _Clear(); }

void CLevelUpTipsUI::_Clear() {
    // The flag keeps the sheet from being removed twice, since CloseUI and the destructor can both
    // come through here.
    if (m_bSheet) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
        m_bSheet = false;
    }
    for (auto& d : m_pDigits) d.reset();
    m_window.Close();
    m_fAge = kIdleAge;
}

}  // namespace Dax
