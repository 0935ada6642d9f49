/*
 * Polls the guild logic on each update and lets the count decide whether the button exists: the
 * form is built when something is waiting and destroyed when nothing is. The collapse messages go
 * to the slide even while there is no form, so a button born during a collapse knows to start
 * hidden.
 */
#include "Logic/MainLogicUI/GuildButton.h"

#include <string>

#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/MainLogicUI/HudButtonKit.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/PanelJournal.h"

namespace Dax {

const char* const CGuildButton::kLayout = "ui/faction_xiaoxi.ui";
const char* const CGuildButton::kIcon = "icon";
const char* const CGuildButton::kCountText = "static_txt";
const char* const CGuildButton::kSheet = "ui/faction.plist";
const char* const CGuildButton::kIconImage = "mainUI_btn_xiaoxi_d.png";
const char* const CGuildButton::kFreedSheet = "ui/faction2.plist";
const char* const CGuildButton::kFreedImage = "ui/faction2.pvr";

CGuildButton::CGuildButton() : m_window(m_pForm), m_slide(kSlide, true, HudSlideGuard::None) {
    PanelJournal("CGuildButton::CGuildButton");
}

CGuildButton::~CGuildButton() {
    PanelJournal("CGuildButton::~CGuildButton");
    m_slide.Detach();
    m_window.Close();
}

bool CGuildButton::Init() {
    PanelJournal("CGuildButton::Init");
    return true;
}

int CGuildButton::PendingCount() {
    CGuildManager* guild = CGuildManager::GetInstance();
    if (!guild) return 0;
    // Without a guild only invitations count. In a guild, powers 1 and 2 add the applications to
    // waijiaoNum: 3 applications and a waijiaoNum of 1 give 4 for power 2, but 1 for power 3.
    if (guild->GetCurrentGuildID() == 0) return guild->InviteNum();
    const int power = guild->GetCurrentPower();
    const int applications = power == 1 || power == 2 ? guild->ApplyNum() : 0;
    return applications + guild->waijiaoNum();
}

bool CGuildButton::_InitGuildBtnUI() {
    if (m_pForm) return true;
    // The sheet must be in the frame cache before the icon asks for its picture by frame name
    // below.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_window.Load(kLayout)) return false;
    m_window.Bind(kIcon, m_pIcon);
    m_window.Bind(kCountText, m_pText);
    if (!m_pIcon || !m_pText) {
        m_window.Close();
        return false;
    }
    m_pIcon->SetForeImage(kIconImage);
    m_pIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CGuildButton::_GuildBtnClicked));
    if (!m_window.Place()) return false;
    m_slide.Attach(m_pForm);
    return true;
}

void CGuildButton::_ClearForm() {
    // The slide lets go of the form before the window closes, so it keeps no pointer to a form
    // that is gone.
    m_slide.Detach();
    m_window.Close();
    m_pIcon = nullptr;
    m_pText = nullptr;
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kFreedSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kFreedImage);
}

int CGuildButton::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    PanelJournal("CGuildButton::MessageProc");
    if (id == hudbtn::kCollapse) {
        m_slide.Collapse();
        return 1;
    }
    if (id == hudbtn::kExpand) {
        m_slide.Expand();
        return 1;
    }
    return 0;
}

void CGuildButton::update(float dt) {
    (void)dt;
    PanelJournal("CGuildButton::update");
    // Without the guild logic the button stays as it is; PendingCount would answer 0 and have it
    // removed.
    if (!CGuildManager::GetInstance()) return;
    const int count = PendingCount();
    if (count > 0) {
        const bool made = m_pForm == nullptr;
        // Only a newly built form is hidden here; one that was already there has been moved by the
        // slide.
        if (made && _InitGuildBtnUI() && m_slide.IsCollapsed()) m_pForm->setVisible(false);
    } else if (m_pForm) {
        _ClearForm();
    }
    // Reached with no form when the count is 0 or the build failed; a failed build is tried again
    // on the next update.
    if (!m_pForm) return;
    m_pText->SetText(std::to_string(count));
    m_pText->SetAlign(kRightAligned);
    m_slide.Update();
}

void CGuildButton::_GuildBtnClicked(CWidget*) {
    CGuildManager* guild = CGuildManager::GetInstance();
    if (!guild) return;
    // The window follows the hero's power: above 0 the applications, otherwise the invitations.
    hudbtn::Post(guild->GetCurrentPower() > 0 ? MsgId::kGuildApplyOpen : MsgId::kGuildInviteOpen);
}

}  // namespace Dax
