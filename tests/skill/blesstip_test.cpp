// The realm bless tip the hub makes on 214: the hero's bless value against the limit of
// the break row of its realm level, the fixed texts (table text or default), the two
// buttons by source, one tip at a time, and set-ups that fail leaving nothing behind.
#include "SkillBookTipsKit.h"

#include "Engine/SpriteFrameCache.h"
#include "Logic/Skill/RealmBlessTip.h"
#include "SDK/gui/CProgressUI.h"
#include "fixtures/TableLayouts.h"
#include "ui/RealmTipLayouts.h"

namespace skillbooktest {
namespace {

// The tests post the first two to the hub and watch for the last three. 208 and 213 show whether a
// button closed more than the tip itself.
const unsigned int kOpenTip = 214, kCloseTip = 215, kCloseBook = 208, kCloseZhenQi = 213;

class BlessTip : public SkillBookTipsTest {
protected:
    // The base assets come first, then the whole tip layout, then the cuts. A cut rewrites the
    // layout file, so in another order the whole layout would overwrite it.
    void WriteAssets() override
    {
        SkillBookTipsTest::WriteAssets();
        ASSERT_TRUE(uiw::WriteRealmTipAssets(m_assets));
        // Realm 1 holds up to 200 bless, realm 2 has no limit, realm 4 no row.
        const auto columns = fixtures::RealmBreakTableColumns();
        // Column 1 holds the realm level the row is for and column 14 its bless limit. Columns not
        // named here are left to LayoutRow().
        fixtures::TableWriter table(columns);
        table.AddRow(fixtures::LayoutRow(columns, {{1, 1}, {14, 200}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, 2}, {14, 0}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, 3}, {14, 80}}));
        ASSERT_TRUE(table.WriteFile(Asset("res/d_realm_break.res")));
        for (const auto& cut : tipCuts)
            ASSERT_TRUE(uiw::SaveRealmTipLayout(m_assets, uiw::kRealmBlessTipLayout, cut));
    }

    // The hero must exist before the realm can be set. The sprite sheet is loaded here too, so
    // that the frames the tip's layout names can be found in the cache.
    void EnterWithRealm(int level, int bless)
    {
        ASSERT_NO_FATAL_FAILURE(Enter());
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(uiw::kRealmTipSheet));
        ASSERT_NO_FATAL_FAILURE(SetRealm(level, bless));
    }

    // The hero's realm as 158101 brings it.
    void SetRealm(int level, int bless)
    {
        Dax::CDataBuff realm;
        realm.PushInt(level);
        realm.PushInt(1);
        realm.PushInt(bless);
        // Realms are set more than once in a test, and an earlier 158101 left in the list would
        // end the wait too soon.
        TakeHandled();
        ServerSends(158101, realm);
        ASSERT_TRUE(UntilHandled(158101));
        // Reading the values back stops the test here if the message was misread, instead of
        // letting a wrong realm show up later as a fault of the tip.
        ASSERT_EQ(Hero()->GetRealmInfo().nRealmLevel, level);
        ASSERT_EQ(Hero()->GetRealmInfo().nBless, bless);
        TakeHandled();
    }

    // The panel is looked up by member name and cast unchecked. It is null while no tip is open,
    // which is how the tests recognise a refused one.
    Dax::CRealmBlessTip* Tip()
    {
        return static_cast<Dax::CRealmBlessTip*>(const_cast<void*>(Hub().FindPanel("m_pRealmBlessTip")));
    }

    // The source is the whole payload, one int. It decides what the later button closes.
    void Open(int source)
    {
        Dax::CDataBuff payload;
        payload.PushInt(source);
        Post(kOpenTip, payload);
        Frames(2);
    }

    // Reading also empties the list, so a call whose result is dropped serves to discard older
    // messages.
    std::vector<unsigned int> Closes() { return TakeHandledOf({kCloseTip, kCloseBook, kCloseZhenQi}); }

    // Each entry lists the widgets to leave out of the tip's layout. It has to be filled before
    // the assets are written; left empty, it keeps the layout whole.
    std::vector<std::vector<std::string>> tipCuts;
};

TEST_F(BlessTip, ShowsTheBlessValueAgainstTheLimitOfTheRealmRow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithRealm(1, 0));
    struct Case {
        int level, bless;
        float percent;
    };
    // Realm 2's row has no limit: its bar stays empty instead of dividing by zero.
    for (const Case& c : {Case{1, 0, 0.f}, Case{1, 50, 25.f}, Case{3, 80, 100.f}, Case{2, 30, 0.f}}) {
        SCOPED_TRACE(std::to_string(c.level) + " bless " + std::to_string(c.bless));
        // The realm is set while no tip is open, so each tip is built from the new values.
        ASSERT_NO_FATAL_FAILURE(SetRealm(c.level, c.bless));
        Open(0);
        Dax::CRealmBlessTip* tip = Tip();
        ASSERT_NE(tip, nullptr);
        EXPECT_EQ(tip->GetSource(), 0);
        ASSERT_TRUE(Registered(tip->GetWindow()));
        EXPECT_EQ(TextOf(tip->GetWindow(), "static_txt9"), std::to_string(c.bless));
        ASSERT_NE(tip->GetBlessBar(), nullptr);
        EXPECT_FLOAT_EQ(tip->GetBlessBar()->GetPercentage(), c.percent);
        // An open tip is kept by the next open message, so it has to go before the next case can
        // show its own values.
        Post(kCloseTip);
        Frames(2);
        EXPECT_EQ(Tip(), nullptr);
        EXPECT_FALSE(Registered(Window("form_wushustate_jinjie_tips")));
    }
}

TEST_F(BlessTip, FixedTextsComeFromTheTableOrTheirDefaults)
{
    // Only these two ids get a text in the table. They show up in static_txt_wzxx and on the later
    // button, and the other widgets have to fall back on their defaults.
    Word(101120073, "表中的话");
    Word(101120081, "以后");
    ASSERT_NO_FATAL_FAILURE(EnterWithRealm(1, 10));
    Open(0);
    ASSERT_NE(Tip(), nullptr);
    Dax::CWidgetForm* form = Tip()->GetWindow();
    struct Case {
        const char* widget;
        std::string text;
    };
    const Case cases[] = {
        {"static_txt_wzxx", "表中的话"},
        {"static_txt_1", "什么是祝福值？"},
        {"static_txt_3", "祝福值留存时限?"},
        {"static_txt_4", "祝福值将在每晚24:00整清零，建\r\n议您一次性完成进阶；以免因为错\r\n过进阶时间，造成祝福值损失。"},
        {"static_txt_5", "祝福值确保成功机制"},
        {"mounts_btn_jxjj_u1", "继续\r\n突破"},
        {"mounts_btn_shzs_u1", "以后"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextOf(form, c.widget), c.text) << c.widget;
    // The two long texts are checked by a fragment that spans a line break, which also confirms
    // the \r\n inside them.
    EXPECT_NE(TextOf(form, "static_txt_2").find("祝福值\r\n越高"), std::string::npos);
    EXPECT_NE(TextOf(form, "static_txt_6").find("必定\r\n进阶成功。"), std::string::npos);
}

TEST_F(BlessTip, TheButtonsCloseWhatTheSourceAsks)
{
    struct Case {
        int source;
        const char* button;
        std::vector<unsigned int> posted;
        bool staysOpen;
    };
    // Only source 1 makes the later button close the book and the 213 panel as well, after the
    // tip. With source 2 that button does nothing, while the continue button closes just the tip
    // for all three sources.
    const Case cases[] = {
        {1, "mounts_btn_shzs_u1", {kCloseTip, kCloseBook, kCloseZhenQi}, false},
        {1, "mounts_btn_jxjj_u1", {kCloseTip}, false},
        {0, "mounts_btn_shzs_u1", {kCloseTip}, false},
        {0, "mounts_btn_jxjj_u1", {kCloseTip}, false},
        {2, "mounts_btn_shzs_u1", {}, true},
        {2, "mounts_btn_jxjj_u1", {kCloseTip}, false},
    };
    ASSERT_NO_FATAL_FAILURE(EnterWithRealm(1, 40));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.source) + " " + c.button);
        Open(c.source);
        ASSERT_NE(Tip(), nullptr);
        // This discards what was handled before the tap, such as the close that ended the previous
        // case.
        Closes();
        Tap(In<Dax::CButton>(Tip()->GetWindow(), c.button));
        Frames(3);
        EXPECT_EQ(Closes(), c.posted);
        EXPECT_EQ(Tip() != nullptr, c.staysOpen);
        // For source 2 the tip may still be open here. Left open, it would keep its old source
        // through the next Open(). In the other cases the message finds no tip and must change
        // nothing.
        Post(kCloseTip);
        Frames(2);
        ASSERT_EQ(Tip(), nullptr);
    }
}

TEST_F(BlessTip, ASecondOpenKeepsTheTipAndItsSource)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithRealm(1, 40));
    Open(1);
    Dax::CRealmBlessTip* first = Tip();
    ASSERT_NE(first, nullptr);
    Dax::CWidgetForm* window = first->GetWindow();
    const size_t windows = Windows()->getChildren().size();
    // The second open asks for another source, so the source still being 1 shows that the message
    // was ignored and not merely answered with the same window.
    Open(0);
    EXPECT_EQ(Tip(), first);
    EXPECT_EQ(Tip()->GetSource(), 1);
    EXPECT_EQ(Tip()->GetWindow(), window);
    EXPECT_EQ(Windows()->getChildren().size(), windows);
}

TEST_F(BlessTip, NoRowForTheRealmLevelOpensNothing)
{
    // The table has rows for levels 1 to 3 only, so level 4 finds no limit to show.
    ASSERT_NO_FATAL_FAILURE(EnterWithRealm(4, 40));
    const size_t windows = Windows()->getChildren().size();
    Open(0);
    EXPECT_EQ(Tip(), nullptr);
    EXPECT_EQ(Windows()->getChildren().size(), windows);
}

TEST_F(BlessTip, AShortPayloadOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithRealm(1, 40));
    // The count is taken before the attempts, so a window that was attached and then forgotten by
    // the hub would still be noticed.
    const size_t windows = Windows()->getChildren().size();
    // The source needs four bytes, so no bytes and three bytes are both too short. The explicit
    // length keeps the zero bytes, which would otherwise end the string at once.
    for (const std::string& payload : {std::string(), std::string("\0\0\0", 3)}) {
        SCOPED_TRACE(payload.size());
        Post(kOpenTip, payload);
        Frames(2);
        EXPECT_EQ(Tip(), nullptr);
        EXPECT_EQ(Windows()->getChildren().size(), windows);
    }
    // The hub builds a tip again on a whole payload.
    Open(0);
    EXPECT_NE(Tip(), nullptr);
}

// The parameter is the name of one widget to leave out, so each missing widget becomes a test of
// its own with freshly written assets.
class BlessTipLayout : public BlessTip, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // The cut is set before the base SetUp() runs, so that it is known by the time the layout
        // is written.
        tipCuts = {{GetParam()}};
        BlessTip::SetUp();
    }
};

TEST_P(BlessTipLayout, AMissingWidgetOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithRealm(1, 40));
    const size_t windows = Windows()->getChildren().size();
    Open(0);
    EXPECT_EQ(Tip(), nullptr);
    EXPECT_EQ(Windows()->getChildren().size(), windows);
}

// The list mixes the bar's parts, the value text, both buttons and some of the fixed texts: the
// lack of any one of them must refuse the whole tip.
INSTANTIATE_TEST_SUITE_P(Widgets, BlessTipLayout,
                         ::testing::Values("currency_frame_load1", "static_txt9", "currency_frame_loadground1",
                                           "mounts_btn_jxjj_u1", "mounts_btn_shzs_u1", "static_txt_wzxx",
                                           "static_txt_4", "static_txt_6"));

}  // namespace
}  // namespace skillbooktest
