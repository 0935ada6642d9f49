#pragma once
// The cloak page, its panels, the bless warning, the bow panel and the hidden weapon's
// skill-book panel and HUD icon on top of the legend kit: their layouts and sheets in the
// assets (a test may cut widgets or leave a sheet out), the texts they fill as
// "t<id>" formats that show their values, and a way to put the cloak state in.

#include <set>

#include "LegendKit.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "loopback/LegendMessages.h"
#include "ui/ImageFixture.h"
#include "ui/LegendLayouts.h"

namespace legendtest {

class CloakBowTest : public LegendTest {
protected:
    void WriteMoreAssets() override
    {
        for (const std::string& layout : AllLayouts()) {
            auto cut = m_cuts.find(layout);
            ASSERT_TRUE(uiw::WriteCloakBowLayout(m_assets, layout, cut == m_cuts.end() ? uiw::LayoutCuts() : cut->second))
                << layout;
        }
        ASSERT_TRUE(uiw::WriteCloakBowBarFrame(m_assets));
        if (!m_noCloakSheet) {
            ASSERT_TRUE(uiw::WriteCloakSheet(m_assets));
        }
        if (!m_noArrowSheets) {
            ASSERT_TRUE(uiw::WriteArrowSheets(m_assets));
        }
        ASSERT_TRUE(uiw::WriteHiddenSkillSheets(m_assets));
    }

    static std::vector<std::string> AllLayouts()
    {
        return {uiw::kCloakPageLayout,    uiw::kCloakLeftLayout,    uiw::kCloakMidLayout,    uiw::kCloakRightLayout,
                uiw::kCloakNoneLayout,    uiw::kCloakWeaponLayout,  uiw::kCloakWarningLayout, uiw::kCloakGridTipLayout,
                uiw::kCloakGridRowLayout, uiw::kCloakGridBarLayout, uiw::kCloakBreakLayout,  uiw::kCloakBlessLayout,
                uiw::kArrowMainLayout,    uiw::kArrowContentLayout, uiw::kHiddenSkillLearnLayout,
                uiw::kHiddenSkillGridLayout, uiw::kHiddenIcoLayout};
    }

    void CloakState(int cloakId, int seconds, int bless, int blessSeconds,
                    const std::vector<loopback::LegendStone>& stones = {})
    {
        loopback::CloakState s;
        s.player = static_cast<int64_t>(hudtest::kHeroId);
        s.cloakId = cloakId;
        s.seconds = seconds;
        s.bless = bless;
        s.blessSeconds = blessSeconds;
        s.stones = stones;
        Feed(Cloak(), 170101, loopback::CloakInfoPayload(s));
    }

    template <class T>
    static T* Child(Dax::CWidgetForm* form, const std::string& name)
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    static std::string TextOf(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
        return t ? t->GetText() : std::string("<none>");
    }

    // True when the last frame drew the frame (or texture) named detail inside root.
    static bool Drew(const engine::Node* root, const std::string& detail)
    {
        for (const engine::DrawOp& op : DrawnIn(root))
            if (op.detail == detail)
                return true;
        return false;
    }

    std::map<std::string, uiw::LayoutCuts> m_cuts;
    bool m_noCloakSheet = false;
    bool m_noArrowSheets = false;
};

} // namespace legendtest
