/*
 * Builds the ranking side panel from the reply CChallengeLogic holds. Init opens the layout, _Fill
 * writes the texts, and _Fill's result decides whether the close button is wired afterwards. A
 * click on that button posts the panel's id; the window itself goes in DestroyUI, which the
 * destructor also runs.
 */
#include "Logic/Challenge/ChallengeMyRankUI.h"
#include "Logic/Challenge/ChallengeSidePanel.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/Challenge/ChallengeLogic.h"
#include "Logic/Challenge/ChallengeLogicDef.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

const char* const CChallengeMyRankUI::kLayout = "ui/QX_paiming.ui";

// The rows of the top ten; the hero's own row below them.
static const int kHeroRow = 11;

CChallengeMyRankUI::CChallengeMyRankUI() {}

CChallengeMyRankUI::~CChallengeMyRankUI() { DestroyUI(); }

void CChallengeMyRankUI::Init()
{
    if (!OpenArenaSidePanel(m_window, kLayout, ""))
        return;
    // A missing text of the hero's row ends the build before the close button.
    if (!_Fill()) return;
    if (CButton* close = m_window.Find<CButton>("Button2")) {
        // SendArenaSidePanelClose reads this tag back as the id of the panel to close.
        close->setTag(kPanelId);
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CChallengeMyRankUI::OnCloseBtnClick));
    }
}

bool CChallengeMyRankUI::_Fill()
{
    CChallengeLogic* arena = CChallengeLogic::GetInstance();
    // Without the arena logic no row is written, yet true lets Init go on to the close button.
    if (!arena) return true;
    const SResSweepTopListToClient& reply = arena->GetRandList();
    // A cell's widget is named by its row and column run together: row 1, column 2 is "12" and row
    // 11, column 3 is "113".
    auto text = [this](int row, int column) {
        const std::string name = std::to_string(row) + std::to_string(column);
        CStaticText* widget = m_window.Find<CStaticText>(name.c_str());
        if (!widget) ReportNoFileInfo("控件获取失败:%s", name.c_str());
        return widget;
    };
    // Held from the lowest rank up: the best rank is the last.
    int row = 1;
    for (auto it = reply.vTopTenInfoBean.rbegin(); it != reply.vTopTenInfoBean.rend(); ++it, ++row) {
        // A lookup runs only after the one before it succeeded, so a row is written whole or not
        // at all, and one missing cell is reported instead of three.
        CStaticText* place = text(row, 1);
        CStaticText* name = place ? text(row, 2) : nullptr;
        CStaticText* power = name ? text(row, 3) : nullptr;
        if (!power) break;
        place->SetText(std::to_string(it->nTopidx));
        name->SetText(it->strPlayername);
        power->SetText(std::to_string(it->nFightPower));
    }
    // Rank 10 or better needs no extra row; rank 11 is the first to get one.
    if (reply.stSweepInfo.nTopidx <= 10) return true;
    CStaticText* place = text(kHeroRow, 1);
    CStaticText* name = place ? text(kHeroRow, 2) : nullptr;
    CStaticText* power = name ? text(kHeroRow, 3) : nullptr;
    if (!power) return false;
    CRole* hero = CRole::GetInstance();
    place->SetText(UIText(111100035));
    name->SetText(hero ? hero->GetName() : std::string());
    power->SetText(std::to_string(hero ? hero->GetFightPower() : 0));
    return true;
}

void CChallengeMyRankUI::DestroyUI() { m_window.Close(); }

void CChallengeMyRankUI::OnCloseBtnClick(CWidget* widget) { SendArenaSidePanelClose(widget); }

} // namespace Dax
