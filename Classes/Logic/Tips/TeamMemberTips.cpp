/*
 * Lists team members with name, level and line in a window placed by the touched point. ShowTips
 * writes the two headings, fits the position to the screen, places the window and only then looks
 * up and fills the row labels, one member at a time. The words come from the language table, so
 * nothing is opened without it.
 */
#include "Logic/Tips/TeamMemberTips.h"

#include "Config/LanguageWordsMgr.h"
#include "Engine/Director.h"
#include "Logic/Tips/TipsChild.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {
const char* const kLayout = "ui/party_tips.ui";
const int kTipsZ = 100;
const int kLevelHeading = 101710048;
const int kNameHeading = 101710049;
const int kLineTextBase = 101520037;  // line n is kLineTextBase + n
const float kBelowTouch = 210.f;

std::string RowName(const char* stem, int row) { return stem + std::to_string(row); }
}  // namespace

CTeamMemberTips::CTeamMemberTips() = default;
CTeamMemberTips::~CTeamMemberTips() { CloseTips(); }

std::string CTeamMemberTips::_GetStringByLine(unsigned char line) {
    if (line < 1 || line > 9 || !CLanguageWords::GetInstance())
        return std::string();
    return UIText(kLineTextBase + line);
}

bool CTeamMemberTips::ShowTips(const std::vector<SAppointTeamMember>& members, const engine::Vec2& point) {
    // An open tip keeps its members and its place; new arguments are ignored until it is closed.
    if (IsOpen())
        return true;
    if (!CLanguageWords::GetInstance() || !m_window.Load(kLayout))
        return false;
    CStaticText* level = nullptr;
    CStaticText* name = nullptr;
    CNeededChildren need(m_window);
    need("static_txt_dj", level);
    need("static_txt_dymc", name);
    if (!need.AllFound()) {
        m_window.Close();
        return false;
    }
    level->SetText(UIText(kLevelHeading));
    name->SetText(UIText(kNameHeading));

    CWidgetForm* window = m_window.GetWindow();
    const engine::Size size = window->getContentSize();
    const engine::Size screen = engine::Director::getInstance()->getWinSize();
    float x = point.x, y = point.y;
    // With a screen 640 high and a window 300 high, a y of 500 is pulled back to 340. The
    // kBelowTouch offset is taken off only afterwards.
    if (y + size.height > screen.height)
        y = screen.height - size.height;
    if (x + size.width > screen.width)
        x = screen.width - size.width;
    if (x < 0)
        x += 2 * size.width;
    window->setPosition(x, y - PixelToPhysical(kBelowTouch));
    if (!m_window.Place(kTipsZ))
        return false;

    if (members.empty())
        return false;
    // Members beyond kRows are not listed. The index starts at 0 but the labels at 1, so the first
    // member goes to static_txt_dymc_01 and static_txt_dj_01.
    for (size_t n = 0; n < members.size() && n < kRows; ++n) {
        const int row = static_cast<int>(n) + 1;
        CStaticText* nameRow = NeedLateChild<CStaticText>(m_window, RowName("static_txt_dymc_0", row));
        if (!nameRow)
            return false;
        // Names are the players' own: shown as written.
        nameRow->SetText(members[n].strName);
        CStaticText* levelRow = NeedLateChild<CStaticText>(m_window, RowName("static_txt_dj_0", row));
        if (!levelRow)
            return false;
        // Level and line share one label; a line outside 1 to 9 adds an empty string, leaving the
        // level alone.
        levelRow->SetText(std::to_string(members[n].nLevel) + _GetStringByLine(members[n].cLine));
    }
    return true;
}

void CTeamMemberTips::CloseTips() { m_window.Close(); }

bool CTeamMemberTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
