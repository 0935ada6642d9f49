/*
 * Shows the hero's experience as a bar, a count and a percentage, and moves the whole bar up or
 * down on two HUD messages. Init loads the window, subscribes to the hero's attribute changes and
 * draws once; after that each change of the experience attribute draws again through _ShowExp.
 * ExpPercent and PercentText are plain calculations without state. The rest and raised positions
 * are taken once at set-up, and every move goes to one of them.
 */
#include "Logic/MainLogicUI/ExperienceArticleUILogic.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "Config/CharacterMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/Log.h"
#include "Message/MsgIds.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CExperienceArticleUILogic::kLayout = "ui/main_exp.ui";

namespace {

const char* const kEngineTag = "CExperienceArticleUILogic";
enum { kAttrExperience = 2 };

}  // namespace

CExperienceArticleUILogic::CExperienceArticleUILogic() {}

CExperienceArticleUILogic::~CExperienceArticleUILogic() {
    m_listeners.Clear();
    m_window.Close();
}

bool CExperienceArticleUILogic::Init() {
    _InitExperienceArticleUI();
    return true;
}

void CExperienceArticleUILogic::_InitExperienceArticleUI() {
    // A window that already stands ends the set-up here, so a second Init neither loads nor
    // subscribes twice.
    if (m_window.GetWindow() || !m_window.Load(kLayout)) return;
    m_window.Bind("mainUI_jindutiao_exp1", m_pBar);
    m_window.Bind("expnum_txt", m_pNum);
    m_window.Bind("expper_txt", m_pPer);
    m_window.Bind("mainUI_jingyan_frame1", m_pFrame);
    for (int i = 0; i < 9; ++i) m_window.Bind(("mainUI_jingyan_bar" + std::to_string(i + 1)).c_str(), m_pSegment[i]);
    m_window.Bind("main_l_u1", m_pLeft);
    m_window.Bind("main_r_u1", m_pRight);
    // One absent or wrongly typed widget gives up the whole window. The lines below can therefore
    // use the arrows and texts without checking them.
    if (!m_window.GetMissing().empty() || !m_window.GetMistyped().empty()) {
        engine::Log::print(kEngineTag, "经验条界面CExperienceArticleUILogic有指针为NULL");
        m_window.Close();
        return;
    }
    if (!m_window.Place()) return;
    if (CRole* hero = CRole::GetInstance()) m_listeners.Listen(hero, this, &CExperienceArticleUILogic::EventCallBack);
    const auto arrow = static_cast<void (CObjectBase::*)(CWidget*)>(&CExperienceArticleUILogic::ChangeShortCurBar);
    m_pLeft->SetEventListener(this, arrow);
    m_pRight->SetEventListener(this, arrow);
    m_pPer->SetColor(0, 255, 0);
    _ShowExp();
    // Taken after Place, so this is the position on the screen. The raised one is derived from it,
    // not from wherever a move has left the bar.
    m_rest = m_window.GetWindow()->getPosition();
    m_raised = engine::Vec2(m_rest.x, m_rest.y + PixelToPhysical(static_cast<float>(kRise)));
}

float CExperienceArticleUILogic::ExpPercent(unsigned long long cur, unsigned long long needed) {
    // The level table should never need 0; a bar must not show NaN when it does.
    if (needed == 0) return 0.f;
    // Divided as doubles because a float holds whole numbers exactly only up to 16777216. 1234 of
    // 10000 gives 12.34; holding more than is needed gives over 100, as nothing caps it here.
    return static_cast<float>(static_cast<double>(cur) / static_cast<double>(needed) * 100.0);
}

// Splits the value into a whole part and cut hundredths: 3.0625 gives 3 and 6, shown as "(3.06%)".
// NaN fails the comparison with 0 and so shows as 0 too.
std::string CExperienceArticleUILogic::PercentText(float percent) {
    // The bar never gives NaN or a negative share; a caller's stray value shows as 0.
    float value = percent >= 0.f ? percent : 0.f;
    // Infinity minus its own floor would be NaN, which must not be converted to int. The largest
    // float has 39 digits, so the text still fits the 64 bytes.
    if (value > FLT_MAX) value = FLT_MAX;
    // A 64-bit hold over a small need passes every integer type: keep the whole part a float.
    const float whole = std::floor(value);
    const int hundredths = static_cast<int>((value - whole) * 100.f);
    char text[64];
    // Hundredths below 10 need the extra 0 in front, or 3.06 would read as 3.6.
    std::snprintf(text, sizeof text, hundredths > 9 ? "(%.0f.%d%%)" : "(%.0f.0%d%%)", static_cast<double>(whole),
                  hundredths);
    return text;
}

void CExperienceArticleUILogic::_ShowExp() {
    CRole* hero = CRole::GetInstance();
    if (!hero || !m_pBar || !m_pNum || !m_pPer) return;
    // The amount needed comes from the row of the hero's present level. A level without a row
    // blanks both texts and empties the bar, so no old numbers stay.
    CCharacter* row = CCharacterMgr::GetInstance()->GetCharacter(hero->GetLevel());
    if (!row) {
        m_pNum->SetText("");
        m_pPer->SetText("");
        m_pBar->SetPercentage(0.f);
        return;
    }
    // The table's 64 bits are the unsigned need.
    const unsigned long long needed = static_cast<unsigned long long>(row->GetUpgradeExp());
    const unsigned long long current = hero->GetExperience();
    const float percent = ExpPercent(current, needed);
    m_pBar->SetPercentage(percent);
    m_pNum->SetText(std::to_string(current) + "/" + std::to_string(needed));
    m_pPer->SetText(PercentText(percent));
}

bool CExperienceArticleUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    CWidgetForm* form = m_window.GetWindow();
    if (!form || (id != MsgId::kHudRaise && id != MsgId::kHudLower)) return false;
    // From wherever the bar is: a lowering during the rise turns it back at once.
    form->stopAllActions();
    // The move takes 0.2 seconds whatever the distance, so a turn back halfway runs slower than a
    // full one.
    form->runAction(engine::MoveTo::create(0.2f, id == MsgId::kHudRaise ? m_raised : m_rest));
    return true;
}

void CExperienceArticleUILogic::update(float dt) {
    (void)dt;
    // Shown again on every tick, so hiding the form from elsewhere lasts only until the next one.
    if (CWidgetForm* form = m_window.GetWindow()) form->setVisible(true);
}

void CExperienceArticleUILogic::EventCallBack(CRoleAttrChanged& event) {
    if (!m_pBar || !m_pNum || !m_pPer) {
        engine::Log::print(kEngineTag, "experience bar widget missing in attribute callback");
        return;
    }
    if (event.nAttr == kAttrExperience) _ShowExp();
}

// Both arrows come here and the message has no payload, so its receiver cannot tell which was
// tapped.
void CExperienceArticleUILogic::ChangeShortCurBar(CWidget* widget) {
    (void)widget;
    SendMsg(MsgId::kShortcutBarSwitch, nullptr, 0);
}

}  // namespace Dax
