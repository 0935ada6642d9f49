// The couple-skill panel in the running client: opening asks for both data sets, the star
// map shown is the one of the spouse's next star with the totals of the stars lit so far,
// the martial skills fill their list once, and closing forgets everything.

#include "MarriageKit.h"

#include "Message/MsgIds.h"
#include "SDK/gui/CIcon.h"
#include "ui/SkillXinFaLayouts.h"

namespace marriagetest {
namespace {

// Drives the panel of the running client with client messages and server frames, then reads the
// outcome from the controller and its widgets. The fixture supplies the star layouts, sheets and
// table; a test enters the world, opens the panel with a tab byte, and feeds it star replies
// (163116) and skill replies (163117). The order matters, because a star reply that comes before
// the panel is open leaves the controller's star map at 0. The parameterized cases check the step
// from the last lit star to the next one, and the closing test checks that this state is reset.
class MarriageCoupleSkill : public MarriageTest {
protected:
    void SetUp() override
    {
        MarriageTest::SetUp();
        // The expectations read these texts as "t" followed by the id, so 101110024 has to come
        // out as "t101110024" on the attack label.
        Words({109420019, 109420020, 101110031, 101110025, 101110024, 101110023, 101110022, 101110021, 101110020,
               101110019, 101110018});
    }
    void WriteAssets() override
    {
        MarriageTest::WriteAssets();
        for (int map : {1, 2, 9}) {
            // Maps count from 1 and the name array from 0, so map 9 takes entry 8. The same shift
            // applies to the star counts below.
            ASSERT_TRUE(uiw::WriteStarMapLayout(Asset("ui/960X640/" + uiw::StarMapNames()[map - 1] + ".ui"), map));
            ASSERT_TRUE(uiw::WriteStarMapSheet(m_assets, map));
        }
        ASSERT_TRUE(uiw::WriteXinFaSheet(m_assets, "ui/skill.plist", uiw::XinFaCommonFrames()));
        // Maps 1, 2 and 9 only: every star adds 1 attack and 2 life.
        const std::vector<fixtures::Column> columns = fixtures::LongyuanTableColumns();
        fixtures::TableWriter stars(columns);
        for (int map : {1, 2, 9})
            for (int star = 1; star <= uiw::StarMapStars()[map - 1]; ++star)
                stars.AddRow(fixtures::LayoutRow(
                    columns, {{4, std::to_string(map) + "_" + std::to_string(star)},
                              {6, uiw::StarMapNames()[map - 1]}, {18, 0}, {21, std::string()}, {24, 1}, {25, 0},
                              {26, 0}, {27, 0}, {28, 2}, {29, 0}, {30, 0}}));
        ASSERT_TRUE(stars.WriteFile(Asset("res/d_longyuan.res")));
    }
    // The tab travels as the only byte of message 354. A failed ASSERT leaves just this helper, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as well.
    void Open(unsigned char tab)
    {
        ASSERT_NO_FATAL_FAILURE(Client(354, std::string(1, static_cast<char>(tab))));
        ASSERT_NE(Logic()->GetSheLYForm(), nullptr);
    }
    // Reads the leading int of each request 163217 the server has received. The list is
    // cumulative: after a second Open it still holds the first two requests, so a size of 2 means
    // that nothing was added.
    std::vector<int> Kinds(size_t wait)
    {
        std::vector<int> out;
        for (const loopback::ReceivedFrame& f : AtServer(163217, wait)) {
            Dax::CDataParse in(f.payload.data(), static_cast<unsigned int>(f.payload.size()), true);
            out.push_back(in.ReadINT());
        }
        return out;
    }
    Dax::CWidgetForm* Totals() { return dynamic_cast<Dax::CWidgetForm*>(Child(Logic()->GetSheLYForm(), "xinfa_form")); }
};

TEST_F(MarriageCoupleSkill, OpeningAsksForTheStarMapThenTheSkillsWhateverTheTab)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Client(354));  // no tab byte: dropped
    EXPECT_EQ(Logic()->GetSheLYForm(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Open(2));
    EXPECT_EQ(Window("mate_skill"), Logic()->GetSheLYForm());
    // The panel was opened on tab 2, yet kind 1 is still asked for before kind 2.
    EXPECT_EQ(Kinds(2), (std::vector<int>{1, 2}));
    ASSERT_NO_FATAL_FAILURE(Open(1));
    EXPECT_EQ(Kinds(2).size(), 2u) << "an open panel asks nothing more";
    Frames(1);
    EXPECT_TRUE(Drawn(Logic()->GetSheLYForm(), "static_txt", "t101110031"));
}

// One reply and what must follow from it: map and star are the last lit star the server reports,
// nextMap and nextStar what the controller holds afterwards.
struct StarCase {
    const char* name;
    unsigned char map, star;
    const char* layout;     // the star map shown
    unsigned char nextMap, nextStar;
    const char* attack;     // the attack total, one per lit star of maps 1, 2 and 9
};

class MarriageStarMaps : public MarriageCoupleSkill, public ::testing::WithParamInterface<StarCase> {};

TEST_P(MarriageStarMaps, TheNextStarIsMarkedAndTheLitOnesSummed)
{
    const StarCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(1));
    ASSERT_NO_FATAL_FAILURE(Server(163116, fixtures::MateStarMap(c.map, c.star, 3, 4, 5)));
    Dax::CWidgetForm* map = Logic()->GetStarMapForm();
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->GetName(), c.layout);
    // The controller keeps the star after the reported one. Reply 1/15 ends map 1 and gives 2/1,
    // reply 9/24 gives 9/25, and 9/25 stays as it is because no star follows it.
    EXPECT_EQ(Logic()->GetStarMap(), c.nextMap);
    EXPECT_EQ(Logic()->GetStar(), c.nextStar);
    // Finished maps count in full and the current one up to the reported star. For 9/24 that is 15
    // + 15 + 24 = 54, as maps 3 to 8 have no rows in the table and add nothing.
    EXPECT_EQ(TextOf(Totals(), "attnum_txt"), c.attack);
    EXPECT_EQ(TextOf(Totals(), "defnum_txt"), "+0");
    EXPECT_EQ(TextOf(Totals(), "att_txt"), "t101110024");
    Dax::CIcon* next = dynamic_cast<Dax::CIcon*>(map->GetChild("icon" + std::to_string(c.nextStar)));
    ASSERT_NE(next, nullptr);
    EXPECT_TRUE(next->isVisible());
    EXPECT_NE(next->GetForeImage(), nullptr) << "lit or marked";
    // A later reply only stores what it says.
    ASSERT_NO_FATAL_FAILURE(Server(163116, fixtures::MateStarMap(2, 2)));
    // The form is the same object, still showing the first reply's map, and 2/2 is stored as sent
    // instead of being advanced to 2/3.
    EXPECT_EQ(Logic()->GetStarMapForm(), map);
    EXPECT_EQ(Logic()->GetStarMap(), 2);
    EXPECT_EQ(Logic()->GetStar(), 2);
}

// The cases cover the edges of the step: nothing lit, the change from one map to the next, the
// last star still open, and no star left.
INSTANTIATE_TEST_SUITE_P(
    Stars, MarriageStarMaps,
    ::testing::Values(StarCase{"NothingLit", 0, 0, "qiuniu", 1, 1, "+0"},
                      StarCase{"FirstMapDone", 1, 15, "yazi", 2, 1, "+15"},
                      StarCase{"OneShort", 9, 24, "chiwen", 9, 25, "+54"},
                      StarCase{"AllLit", 9, 25, "chiwen", 9, 25, "+55"}),
    [](const ::testing::TestParamInfo<StarCase>& info) { return std::string(info.param.name); });

TEST_F(MarriageCoupleSkill, TheLastStarLeavesNoMarkerAndTheCentreLit)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open(1));
    ASSERT_NO_FATAL_FAILURE(Server(163116, fixtures::MateStarMap(9, 24)));
    Dax::CWidgetForm* map = Logic()->GetStarMapForm();
    ASSERT_NE(map, nullptr);
    // With 24 stars reported, star 25 is the next one, and its icon must carry a fore image just
    // like the 24 lit ones.
    for (int star = 1; star <= 25; ++star) {
        Dax::CIcon* icon = dynamic_cast<Dax::CIcon*>(map->GetChild("icon" + std::to_string(star)));
        ASSERT_NE(icon, nullptr);
        EXPECT_NE(icon->GetForeImage(), nullptr) << "star " << star;
    }
    Dax::CIcon* centre = dynamic_cast<Dax::CIcon*>(map->GetChild("icon"));
    ASSERT_NE(centre, nullptr);
    // The centre icon's key is the number of the map shown.
    EXPECT_EQ(centre->getKey(), 9);
    EXPECT_NE(centre->GetForeImage(), nullptr);
}

TEST_F(MarriageCoupleSkill, RepliesWithoutThePanelAreIgnoredAndClosingForgetsAll)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163116, fixtures::MateStarMap(3, 3)));
    // Without a panel the reply 3/3 is not stored, and the value is still the 0 the controller had
    // before any reply.
    EXPECT_EQ(Logic()->GetStarMap(), 0);
    ASSERT_NO_FATAL_FAILURE(Open(2));
    ASSERT_NO_FATAL_FAILURE(Server(163117, fixtures::MateSkills({})));
    Dax::CWidgetForm* list = Logic()->GetWuGongForm();
    ASSERT_NE(list, nullptr) << "an empty list is a list";
    EXPECT_TRUE(list->getChildren().empty());
    EXPECT_EQ(list->getContentSize().height, 0.f);
    fixtures::MateSkill skill;
    skill.skill = 20101;
    skill.pairs = {{1, 2}};
    // The first reply built the list form although it was empty. This one adds a stored skill,
    // taking the count from 0 to 1, but must leave the form pointer alone.
    ASSERT_NO_FATAL_FAILURE(Server(163117, fixtures::MateSkills({skill})));
    EXPECT_EQ(Logic()->GetWuGongForm(), list) << "built once";
    EXPECT_EQ(Logic()->GetWuGongSkills().size(), 1u) << "kept until closing";
    ASSERT_NO_FATAL_FAILURE(Server(163117, fixtures::MateSkills({skill}, 5)));  // cut: dropped
    EXPECT_EQ(Logic()->GetWuGongSkills().size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Server(163116, fixtures::MateStarMap(1, 15)));
    ASSERT_NE(Logic()->GetStarMapForm(), nullptr);

    Tap(Child(Logic()->GetSheLYForm(), "currency_btn_close_u1"));
    // The windows are looked up only after a few frames, so that a close that does not finish
    // within the tap has run its course.
    Frames(3);
    EXPECT_EQ(Logic()->GetSheLYForm(), nullptr);
    EXPECT_EQ(Window("mate_skill"), nullptr);
    EXPECT_EQ(Logic()->GetStarMapForm(), nullptr);
    EXPECT_EQ(Logic()->GetWuGongForm(), nullptr);
    EXPECT_TRUE(Logic()->GetWuGongSkills().empty());
    // Closing leaves 255 here, not the 0 seen before the first opening, so code that tests for "no
    // star map" has to know both values.
    EXPECT_EQ(Logic()->GetStarMap(), 255);
    EXPECT_EQ(Logic()->GetStar(), 255);

    // Reopened, everything comes from fresh replies.
    ASSERT_NO_FATAL_FAILURE(Open(1));
    ASSERT_NO_FATAL_FAILURE(Server(163116, fixtures::MateStarMap(0, 0)));
    ASSERT_NE(Logic()->GetStarMapForm(), nullptr);
    EXPECT_EQ(Logic()->GetStarMapForm()->GetName(), "qiuniu");
    // The controller is destroyed while its panel is open, and the window has to go with it.
    Hub().DestroyMarryLogic();
    EXPECT_EQ(Window("mate_skill"), nullptr);
}

}  // namespace
}  // namespace marriagetest
