#pragma once
// The ranking window under test: made and fed directly or through the hub, with layouts
// that can lack widgets, and what the tests read back from its forms.

#include "RankingKit.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "Logic/RankingList/RankingList.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "anim/FigureWriter.h"
#include "ui/ImageFixture.h"
#include "ui/NpcDialogLayouts.h"
#include "ui/RankingLayouts.h"

namespace rankingtest {

using Dax::CRankingList;

const char* const kWindow = "top";
const char* const kReport = "排行榜有错，请查看RankingList.log";

inline std::string T(int id) { return "t" + std::to_string(id); }

template <class T>
T* Child(Dax::CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

inline std::string TextOf(Dax::CWidgetForm* form, const std::string& name)
{
    Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
    return t ? t->GetText() : std::string("<none>");
}

// The pictures of a digit row as drawn: "-" for a hidden image, else its digit frame.
inline std::string Digits(Dax::CWidgetForm* form, const std::vector<std::string>& names)
{
    std::string out;
    for (const std::string& n : names) {
        Dax::CStaticImage* image = Child<Dax::CStaticImage>(form, n);
        if (!image) return "<missing " + n + ">";
        out += image->isVisible() ? image->GetStrImage() : std::string("-");
        out += " ";
    }
    return out;
}

inline std::vector<std::string> WorshipDigitNames()
{
    std::vector<std::string> out;
    for (int d = 7; d >= 1; --d) out.push_back("currency_no_2_0" + std::to_string(d));
    return out;
}

class RankingWindow : public RankingTest {
protected:
    void ExtraAssets() override
    {
        ASSERT_TRUE(uiw::SaveRankingAssets(m_assets));
        // The player menu a row opens.
        ASSERT_TRUE(uiw::WriteInteractMenuLayout(Asset("ui/960X640/" + std::string(uiw::kInteractMenuLayout).substr(3))));
        for (const auto& omit : m_omit) ASSERT_TRUE(uiw::SaveRankingLayout(m_assets, omit.first, omit.second));
        if (m_worshipHintLevel > 0) {
            fixtures::TableWriter globals(fixtures::layouts::GlobalData());
            globals.AddRow({1001, m_worshipHintLevel, ""});
            ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
        }
        if (m_worshipHintLevel != 0) {
            ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", {"animation/effect/ui/lk/"}));
        }
        for (const std::string& file : m_pictures)
            ASSERT_TRUE(uiw::SaveBytes(Asset(file), uiw::CczWrap(uiw::PvrV2Header(16, 16, 0x12))));
    }
    void EnterWithTexts()
    {
        Words({103310002, 103310003, 103310004, 103310005, 103310006, 103310007, 103310008, 103310009, 103310010,
               103310011, 103310012, 103310013, 103320015, 103320016, 103320012, 103320013, 103320014, 103320001,
               103310015, 103310016, 103310017, 103310018, 103310019, 103310020, 103310021, 103310022, 103310023});
        ASSERT_NO_FATAL_FAILURE(Enter());
    }
    void Open()
    {
        m_list.reset(new CRankingList());
        m_list->InitUI();
    }
    // Open, with the window built: a layout withheld fails the test here.
    void OpenBuilt()
    {
        Open();
        ASSERT_NE(Form(), nullptr);
    }
    void Deliver(unsigned int id, const std::string& payload)
    {
        EXPECT_EQ(m_list->MessageProc(id, payload.data(), static_cast<unsigned int>(payload.size())), 1);
    }
    Dax::CWidgetForm* Form() const { return m_list ? m_list->GetWindow() : nullptr; }
    Dax::CRadioGroup* Tabs() const { return Child<Dax::CRadioGroup>(Form(), "radio_group"); }
    Dax::CRadioGroup* Choice() const { return Child<Dax::CRadioGroup>(Form(), "radio_group2"); }
    // A tab by its box's place in the group (the layout's order: u1 ... u6).
    void ChooseTab(int box)
    {
        if (!Tabs()) {
            ADD_FAILURE() << "no tab group";
            return;
        }
        Tabs()->SetSelectedButton(box);
    }
    static int BoxOfType(int type)
    {
        // u1 level, u2 pet, u3 mount, u4 fight power, u5 multi-kill, u6 skill
        switch (type) {
        case 1: return 0;
        case 6: return 1;
        case 2: return 2;
        case 7: return 3;
        case 5: return 4;
        case 3: return 5;
        default: return -1;
        }
    }
    static loopback::RankingSnapshot Full(uint64_t id, const std::string& name)
    {
        loopback::RankingSnapshot s = Player(id, name);
        s.attributes = {{7, 70}, {8, 80}, {9, 90}, {11, 110}, {12, 120}, {13, 130}, {14, 140}, {16, 160}, {17, 170}};
        return s;
    }
    void TearDown() override
    {
        m_list.reset();
        RankingTest::TearDown();
    }

    std::map<std::string, std::set<std::string>> m_omit;
    // Picture files written with the assets (the figure's and the mounts').
    std::set<std::string> m_pictures;
    // Not 0: the hint's animation; above 0 also global constant 1001, the hero level from
    // which the worship button is hinted.
    int m_worshipHintLevel = 0;
    std::unique_ptr<CRankingList> m_list;
};

}  // namespace rankingtest
