// The star-map tip the tip manager shows from 115104 (two bytes: star map, state): the
// totals of the star map's records (15, 20 or 25 stars), its first two skills, the name
// of its last star, the state's presentation, its place inside the skill book window,
// and what stays when the request, the window or the table falls short.
#include "SkillBookTipsKit.h"

#include "Logic/Tips/StarMapTipsUI.h"
#include "Utility/Utility.h"
#include "fixtures/TableLayouts.h"
#include "ui/FlatLayout.h"
#include "ui/RealmTipLayouts.h"

namespace skillbooktest {
namespace {

const char* const kHostLayout = "ui/tips_skillbook_host.ui";

// One star: column c of 24-30 holds star * (c - 23) * scale; the skill entry (21) and
// its shown name (22) only when a skill is given.
fixtures::Row Star(int map, int star, const std::string& name, const std::string& skill = "", int scale = 1)
{
    const auto columns = fixtures::LongyuanTableColumns();
    std::vector<std::pair<int, fixtures::Cell>> cells = {
        {1, name}, {4, std::to_string(map) + "_" + std::to_string(star)}, {21, skill.empty() ? "" : "entry"}, {22, skill}};
    for (int c = 24; c <= 30; ++c)
        cells.push_back({c, star * (c - 23) * scale});
    return fixtures::LayoutRow(columns, cells);
}

class StarMapTip : public SkillBookTipsTest {
protected:
    void SetUp() override
    {
        SkillBookTipsTest::SetUp();
        for (int id : {101120035, 101120011, 101120012, 101120013, 101120014, 101120015, 101120016})
            Word(id, T(id));
        for (int id = 101110034; id <= 101110042; ++id)
            Word(id, T(id));
    }

    void WriteAssets() override
    {
        SkillBookTipsTest::WriteAssets();
        ASSERT_TRUE(uiw::WriteRealmTipAssets(m_assets));
        ASSERT_TRUE(uiw::flat::WriteFlat(m_assets + "/ui/960X640/tips_skillbook_host.ui",
                                         uiw::flat::Rect(Dax::CStarMapTipsUI::kHostName, 0, 0, 960, 640), {}, {}));
        fixtures::TableWriter table(fixtures::LongyuanTableColumns());
        // Map 1: 15 stars, none teaching a skill; a 16th record the tip must not read.
        for (int s = 1; s <= 16; ++s)
            table.AddRow(Star(1, s, "一" + std::to_string(s), "", s == 16 ? 1000 : 1));
        // Map 5: 20 stars, but only the first three exist.
        table.AddRow(Star(5, 1, "五一"));
        table.AddRow(Star(5, 2, "五二", "五技"));
        table.AddRow(Star(5, 3, "五三"));
        // Map 9: 25 stars, three teaching a skill, and a 26th record.
        for (int s = 1; s <= 26; ++s) {
            const bool teaches = s == 3 || s == 7 || s == 12;
            table.AddRow(Star(9, s, s == 25 ? "天枢" : "九", teaches ? "技" + std::to_string(s) : "", s == 26 ? 1000 : 1));
        }
        table.AddRow(Star(10, 1, "十"));
        ASSERT_TRUE(table.WriteFile(Asset("res/d_longyuan.res")));
        for (const auto& cut : tipCuts)
            ASSERT_TRUE(uiw::SaveRealmTipLayout(m_assets, uiw::kStarMapTipLayout, cut));
    }

    Dax::CStarMapTipsUI& Tip() { return Tips().GetStarMapTips(); }

    bool Show(int map, int state)
    {
        const char bytes[2] = {static_cast<char>(map), static_cast<char>(state)};
        return Tips().ShowStarMapTips(bytes, 2);
    }

    // The skill book window stands open.
    void OpenBook()
    {
        engine::RefPtr<Dax::CWidgetForm> host = Dax::CWidgetForm::Node(kHostLayout);
        ASSERT_TRUE(host);
        Windows()->addChild(host);
        ASSERT_EQ(Windows()->getWidgetForm(Dax::CStarMapTipsUI::kHostName), host.get());
        m_book = host.get();
    }

    std::string Text(const char* name) { return TextOf(Tip().GetWindow(), name); }
    std::vector<std::string> Totals()
    {
        std::vector<std::string> out;
        for (int n = 1; n <= 7; ++n)
            out.push_back(Text(("static_txt_sz0" + std::to_string(n)).c_str()));
        return out;
    }
    static std::vector<std::string> Scaled(long long sum)
    {
        // Labels 1-7 sum the columns 30, 29, 28, 27, 25, 26, 24.
        std::vector<std::string> out;
        for (int c : {30, 29, 28, 27, 25, 26, 24})
            out.push_back(std::to_string(sum * (c - 23)));
        return out;
    }

    Dax::CWidgetForm* m_book = nullptr;
    std::vector<std::vector<std::string>> tipCuts;
};

TEST_F(StarMapTip, SumsTheStarsOfTheMapAndNamesItByItsLastStar)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenBook());
    struct Case {
        int map;
        long long sum;  // 1 + 2 + ... + stars
        std::string name, skill1, skill2;
    };
    const Case cases[] = {
        {9, 325, "天枢", "技3", "技7"},
        {1, 120, "一15", "layout static_txt_jn01", "layout static_txt_jn02"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        EXPECT_TRUE(Show(c.map, 1));
        ASSERT_TRUE(Tip().IsShown());
        EXPECT_EQ(Totals(), Scaled(c.sum));
        EXPECT_EQ(Text("static_txt_xtmc"), c.name + T(101120035));
        EXPECT_EQ(Text("static_txt_jn01"), c.skill1);
        EXPECT_EQ(Text("static_txt_jn02"), c.skill2);
        for (int n = 1; n <= 7; ++n)
            EXPECT_EQ(Text(("static_txt_sx0" + std::to_string(n)).c_str()), T(101110042 - n)) << n;
        Tips().CloseAllTips();
        EXPECT_EQ(Tip().GetWindow(), nullptr);
    }
}

TEST_F(StarMapTip, TheStateChoosesThePresentation)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenBook());
    struct Case {
        int state;
        int first;  // the texts of ts01, ts02 and the state line follow
        const char* colour;
    };
    for (const Case& c : {Case{1, 101120011, "56,94,15"}, Case{0, 101120014, "255,0,0"}, Case{7, 101120014, "255,0,0"},
                          Case{255, 101120014, "255,0,0"}}) {
        SCOPED_TRACE(c.state);
        ASSERT_TRUE(Show(9, c.state));
        EXPECT_EQ(Text("static_txt_ts01"), T(c.first));
        EXPECT_EQ(Text("static_txt_ts02"), T(c.first + 1));
        EXPECT_EQ(Text("static_txt_jhzt"), T(c.first + 2));
        EXPECT_EQ(Colour(Tip().GetWindow(), "static_txt_jhzt"), c.colour);
        // The two notes wrap at their own width.
        for (const char* note : {"static_txt_ts01", "static_txt_ts02"}) {
            Dax::CStaticText* text = In<Dax::CStaticText>(Tip().GetWindow(), note);
            ASSERT_NE(text, nullptr);
            EXPECT_FLOAT_EQ(text->GetReturnWidth(), text->getContentSize().width) << note;
        }
    }
}

TEST_F(StarMapTip, TextsTheTableLacksAreSetEmpty)
{
    // An id the text table lacks reads as an empty text: neither the layout's words nor
    // the fixed notes stay under the state's, and nothing is reported.
    for (int id : {101120011, 101120012, 101120013})
        m_words.erase(id);
    for (int id = 101110035; id <= 101110041; ++id)
        m_words.erase(id);
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenBook());
    ASSERT_TRUE(Show(9, 1));
    for (const char* name : {"static_txt_ts01", "static_txt_ts02", "static_txt_jhzt"})
        EXPECT_EQ(Text(name), "") << name;
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(Text(("static_txt_sx0" + std::to_string(n)).c_str()), "") << n;
    EXPECT_EQ(Text("static_txt_xtmc"), "天枢" + T(101120035));
    EXPECT_EQ(LogText("Report.zip").find("返回空字符串"), std::string::npos);
}

TEST_F(StarMapTip, StandsInsideTheSkillBookWindow)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenBook());
    const size_t windows = Windows()->getChildren().size();
    ASSERT_TRUE(Show(3, 1));
    Dax::CWidgetForm* tip = Tip().GetWindow();
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), m_book);
    EXPECT_EQ(tip->getZOrder(), 1);
    EXPECT_EQ(tip->getPosition().x, PixelToPhysical(450));
    EXPECT_EQ(tip->getPosition().y, PixelToPhysical(220));
    EXPECT_EQ(Windows()->getChildren().size(), windows);

    // A touch inside keeps it; one outside closes it.
    const engine::Vec2 inside = Middle(tip);
    EXPECT_TRUE(Tip().IsContainsPoint(inside));
    TouchAt(inside);
    Frames(1);
    EXPECT_TRUE(Tip().IsShown());
    TouchAt(engine::Vec2(5.f, 5.f));
    Frames(1);
    EXPECT_EQ(Tip().GetWindow(), nullptr);
    EXPECT_FALSE(Tip().IsContainsPoint(inside));
    EXPECT_EQ(m_book->getChildren().size(), 0u);
}

TEST_F(StarMapTip, TheCloseButtonClosesEveryTip)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenBook());
    const std::string passive = KeyPayload("25027_1");
    ASSERT_TRUE(Tips().ShowPassSkillTips(passive.data(), static_cast<unsigned int>(passive.size())));
    ASSERT_TRUE(Show(9, 1));
    Tap(In<Dax::CButton>(Tip().GetWindow(), "currency_btn_close_u1"));
    Frames(2);
    EXPECT_EQ(Tip().GetWindow(), nullptr);
    EXPECT_FALSE(Tips().GetPassSkillTips().IsOpen());
}

TEST_F(StarMapTip, WithoutTheSkillBookNothingIsShown)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const size_t windows = Windows()->getChildren().size();
    EXPECT_FALSE(Show(9, 1));
    EXPECT_FALSE(Tip().IsShown());
    EXPECT_EQ(Windows()->getChildren().size(), windows);
    // The held window answers no touch: a touch there still closes the tips.
    ASSERT_NE(Tip().GetWindow(), nullptr);
    EXPECT_FALSE(Tip().IsContainsPoint(Middle(Tip().GetWindow())));
    Tips().CloseAllTips();
    EXPECT_EQ(Tip().GetWindow(), nullptr);
}

TEST_F(StarMapTip, TheTipGoesWithTheSkillBookWindow)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenBook());
    ASSERT_TRUE(Show(9, 1));
    Dax::CWidgetForm* tip = Tip().GetWindow();
    const engine::Vec2 inside = Middle(tip);
    // The registry held the only reference of the book window.
    Windows()->removeChild(m_book, true);
    m_book = nullptr;
    EXPECT_FALSE(Tip().IsShown());
    EXPECT_FALSE(Tip().IsContainsPoint(inside));
    Tips().CloseAllTips();
    EXPECT_EQ(Tip().GetWindow(), nullptr);
    // A later book takes a new tip.
    ASSERT_NO_FATAL_FAILURE(OpenBook());
    EXPECT_TRUE(Show(1, 0));
    EXPECT_EQ(Tip().GetWindow()->getParent(), m_book);
}

TEST_F(StarMapTip, ARequestOutOfRangeOrCutShortLeavesTheShownTip)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenBook());
    ASSERT_TRUE(Show(9, 1));
    Dax::CWidgetForm* shown = Tip().GetWindow();
    const std::vector<std::string> totals = Totals();
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"map 0", std::string("\x00\x01", 2)}, {"map 10", std::string("\x0a\x01", 2)},
        {"map 255", std::string("\xff\x01", 2)}, {"one byte", std::string("\x01", 1)}, {"empty", std::string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FALSE(Tips().ShowStarMapTips(c.bytes.empty() ? nullptr : c.bytes.data(),
                                            static_cast<unsigned int>(c.bytes.size())));
        EXPECT_EQ(Tip().GetWindow(), shown);
        EXPECT_TRUE(Tip().IsShown());
        EXPECT_EQ(Totals(), totals);
    }
}

TEST_F(StarMapTip, AMissingRecordKeepsTheLinesOfTheEarlierStars)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenBook());
    // Map 5 has 20 stars; the table holds three.
    ASSERT_TRUE(Show(5, 1));
    EXPECT_EQ(Text("static_txt_jn01"), "五技");
    EXPECT_EQ(Text("static_txt_xtmc"), "五三" + T(101120035));
    EXPECT_EQ(Text("static_txt_sz01"), "layout static_txt_sz01");
    EXPECT_EQ(Text("static_txt_sx01"), "layout static_txt_sx01");
    EXPECT_EQ(Text("static_txt_jhzt"), "layout static_txt_jhzt");
}

class StarMapTipLayout : public StarMapTip, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        tipCuts = {{GetParam()}};
        StarMapTip::SetUp();
    }
};

// A widget the fill needs is missing: the window shows as the layout has it.
TEST_P(StarMapTipLayout, AMissingWidgetShowsTheLayoutAsItIs)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenBook());
    Show(9, 1);
    ASSERT_TRUE(Tip().IsShown());
    for (const char* name : {"static_txt_sz01", "static_txt_sx01", "static_txt_jn01", "static_txt_xtmc"}) {
        if (std::string(name) != GetParam()) {
            EXPECT_EQ(Text(name), std::string("layout ") + name);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Widgets, StarMapTipLayout,
                         ::testing::Values("static_txt_ts01", "static_txt_jhzt", "static_txt_sz07", "static_txt_jn02",
                                           "currency_btn_close_u1"));

}  // namespace
}  // namespace skillbooktest
