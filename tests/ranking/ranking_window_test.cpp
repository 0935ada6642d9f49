// The ranking window: its build, the tabs and the list choice, the rows of the shown
// list, the figure of the selected player, worship, and the detail panes of the level,
// skill, multi-kill and fight-power rankings.

#include "RankingWindowKit.h"

#include "Config/CEquipment.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/MainLogicUI/InterfaceFunEx.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/EquipTips.h"
#include "Logic/Tips/TipsMgr.h"

using namespace rankingtest;
using Dax::CRankingList;

// Runs end to end through messages: the posted open message has to bring a request to the server,
// the reply travels back over the connection, and the tap on the close button has to end in a
// handled close message. The other tests hand replies to the window with Deliver instead.
TEST_F(RankingWindow, TheHubOpensTheWindowOnTheLevelRankingAndTheCloseButtonClosesIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    Post(MsgId::kRankingWindowOpen);
    Frames(2);
    const std::vector<loopback::ReceivedFrame> asked = AtServer(MsgId::kRankingRequest, 1);
    ASSERT_EQ(asked.size(), 1u);
    // The payload is a single byte of value 1, the ranking type, not the character for the digit.
    // The replies below carry the same type as their second argument.
    EXPECT_EQ(asked[0].payload, std::string(1, '\1'));
    Dax::CWidgetForm* window = Window(kWindow);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(TextOf(window, "static_txt_1"), T(103310002));
    EXPECT_EQ(TextOf(window, "currency_btn_banner2_d1"), T(103320015));
    EXPECT_EQ(TextOf(window, "currency_btn_banner2_d2"), T(103320016));
    EXPECT_EQ(TextOf(window, "currency_btn_banner4_u5"), T(103310009));

    loopback::RankingSnapshot hero = Full(hudtest::kHeroId, "[S1]我");
    ServerSends(MsgId::kRankingReply, Reply(2, 1, {{Full(71, "[S9]张三"), hero}}));
    ASSERT_TRUE(UntilHandled(MsgId::kRankingReply));
    Frames(1);
    Dax::CWidgetForm* rows = Child<Dax::CWidgetForm>(window, "form_110");
    ASSERT_NE(rows, nullptr);
    std::vector<std::string> names;
    // Children that are not widget forms are skipped, so the list holds row names in child order.
    // That order has to match the order of the records in the reply.
    for (engine::Node* n : rows->getChildren())
        if (auto* row = dynamic_cast<Dax::CWidgetForm*>(n)) names.push_back(TextOf(row, "static_txt_mc"));
    // The zone prefix is gone from the name: [S9]张三 is shown as 张三 in this text.
    EXPECT_EQ(names, (std::vector<std::string>{"张三", "我"}));
    // The reply's first argument is the number of worships used, not the number left: 10 - 2 = 8.
    EXPECT_EQ(TextOf(window, "static_txt_left_num"), "8/10");
    EXPECT_EQ(TextOf(window, "static_txt_djsz"), "30");

    Tap(Child<Dax::CButton>(window, "btn_close"));
    // The tap takes effect through a message, so the window is looked for after that message has
    // been handled and one more frame has run.
    ASSERT_TRUE(UntilHandled(MsgId::kRankingWindowClose));
    Frames(1);
    EXPECT_EQ(Window(kWindow), nullptr);
}

TEST_F(RankingWindow, AMissingWidgetLeavesTheWindowUnshownWithOneReport)
{
    // The build stops at the first of them.
    m_omit["top.ui"] = {"form_main_2", "currency_no_2_04", "currency_btn_banner2_d2", "currency_btn_banner4_u3"};
    // Fixture fields such as m_omit, m_pictures and m_worshipHintLevel are filled in ahead of this
    // call in the tests that use them. Keep that order when adding a case.
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    Open();
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(Window(kWindow), nullptr);
    // Four widgets are missing, yet one report is expected, because the build goes no further than
    // the first missing one.
    EXPECT_EQ(Lines("Report.zip", kReport), 1);
    // Replies reach a window without widgets and change only the records and the hero's
    // remaining worships, with no further report.
    Deliver(MsgId::kRankingReply, Reply(3, 1, {{Player(5)}, {Player(5)}}));
    // Player 5 was sent in both lists. The top list holds its record although there is no form to
    // show it in.
    EXPECT_EQ(m_list->GetDataMgr().GetTop5().size(), 1u);
    // Three worships used of ten leave 7. The worship reply below reports four used, which leaves
    // 6.
    EXPECT_EQ(LeftWorships(), 7);
    // The arguments are the used count, the player's id and that player's new worship total, so
    // the record of player 5 has to end up at 77.
    Deliver(MsgId::kWorshipReply, loopback::EncodeWorshipReply(4, 5, 77));
    EXPECT_EQ(m_list->GetDataMgr().GetNear5().at(0)->nAllworshipnum, 77);
    EXPECT_EQ(LeftWorships(), 6);
    EXPECT_EQ(Lines("Report.zip", kReport), 1);
}

// The sheet is expected in both caches while the window object lives and gone once it is deleted,
// whether the build finished or stopped at one of five steps. An early return from the build must
// therefore leave the object able to release what it has already loaded.
TEST_F(RankingWindow, DeletingTheWindowReleasesItsSheetAlsoWhenItsBuildStoppedPastTheLayout)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    // Each case a layout the build reads and then stops on, at a different step; the last
    // one builds whole.
    const std::set<std::string> cases[] = {
        {"form_main_2"}, {"currency_no_2_04"}, {"static_txt_2"}, {"currency_btn_banner2_d2"},
        {"currency_btn_banner4_u3"}, {}};
    for (const std::set<std::string>& omit : cases) {
        SCOPED_TRACE(omit.empty() ? std::string("whole") : *omit.begin());
        // The layout is written anew before each Open, so the window built in this round reads
        // exactly the omission of this case.
        ASSERT_TRUE(uiw::SaveRankingLayout(m_assets, "top.ui", omit));
        Open();
        EXPECT_EQ(Form() != nullptr, omit.empty());
        // The frame and the texture have to be present before the deletion. Without these two
        // checks the ones after the reset would also pass for a sheet that was never loaded.
        ASSERT_NE(frames->spriteFrameByName("top_frame_load.png"), nullptr);
        ASSERT_NE(textures->textureForKey(CRankingList::kTexture), nullptr);
        m_list.reset();
        EXPECT_EQ(frames->spriteFrameByName("top_frame_load.png"), nullptr);
        EXPECT_EQ(textures->textureForKey(CRankingList::kTexture), nullptr);
    }
}

// Follows the ready flag through a request: a tab of a new type lowers it and sends the type,
// further tab clicks are ignored while it is down, and the reply raises it again.
TEST_F(RankingWindow, TabsAskOnceForANewTypeAndWaitForTheReply)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    ASSERT_NE(Form(), nullptr);
    Deliver(MsgId::kRankingReply, Reply(0, 1, {{Full(5, "[S1]甲")}}));
    ASSERT_NE(m_list->GetSelectedData(), nullptr);

    // The level tab is the type shown: the click clears the selection and sends nothing.
    ChooseTab(BoxOfType(1));
    EXPECT_EQ(m_list->GetSelectedData(), nullptr);
    EXPECT_TRUE(AtServer(MsgId::kRankingRequest).empty());

    // The type changes at the click, ahead of the reply, while the ready flag drops. Code reading
    // the type in between sees the new one although its records have not arrived yet.
    ChooseTab(BoxOfType(5));
    EXPECT_FALSE(m_list->IsReplyReady());
    EXPECT_EQ(m_list->GetRankingType(), 5);
    ChooseTab(BoxOfType(7));  // ignored while the reply is pending
    EXPECT_EQ(m_list->GetRankingType(), 5);
    // One request in total shows that the click on type 7 was dropped and not queued: neither that
    // type nor a second request reached the server.
    std::vector<loopback::ReceivedFrame> asked = AtServer(MsgId::kRankingRequest, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].payload, std::string(1, '\5'));

    Deliver(MsgId::kRankingReply, Reply(0, 5, {{Full(6, "[S1]乙")}}));
    EXPECT_TRUE(m_list->IsReplyReady());
    ChooseTab(BoxOfType(7));
    // The requests of the whole test are counted, so the new one stands at index 1, behind the one
    // for type 5.
    asked = AtServer(MsgId::kRankingRequest, 2);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].payload, std::string(1, '\7'));
}

TEST_F(RankingWindow, TheListChoiceSwitchesToTheListAroundTheHeroOnlyWhenItHoldsPlayers)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    Dax::CStaticImage* hint = Child<Dax::CStaticImage>(Form(), "top_frame_weidakai1");
    Dax::CStaticImage* hint2 = Child<Dax::CStaticImage>(Form(), "currency_frame_91");
    ASSERT_TRUE(hint && hint2);
    // The lists of a reply come in a fixed order, the top list first and the list around the hero
    // second. Here the second one is empty.
    Deliver(MsgId::kRankingReply, Reply(0, 1, {{Full(5, "[S1]甲"), Full(6, "[S1]乙")}, {}}));
    Dax::RankingDataBase* first = m_list->GetSelectedData();
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(hint->isVisible());

    // An empty list around the hero keeps the selection and the hints, and shows no rows.
    Choice()->SetSelectedButton(1);
    EXPECT_EQ(m_list->GetListChoice(), 1);
    EXPECT_EQ(m_list->GetSelectedData(), first);
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(m_list->GetRows().empty());

    // This reply replaces the records, so the pointer kept in first is not read from here on.
    Deliver(MsgId::kRankingReply, Reply(0, 1, {{Full(5, "[S1]甲")}, {Full(8, "[S2]丙"), Full(9, "[S2]丁")}}));
    EXPECT_EQ(m_list->GetListChoice(), 0) << "a reply returns to the top list";
    Choice()->SetSelectedButton(1);
    ASSERT_NE(m_list->GetSelectedData(), nullptr);
    // Changing to a list that holds players selects its first record, 8 in the list around the
    // hero and, on the way back, 5 in the top list.
    EXPECT_EQ(m_list->GetSelectedData()->llPlayerid, 8u);
    EXPECT_TRUE(hint->isVisible() && hint2->isVisible());
    EXPECT_EQ(m_list->GetRows().size(), 2u);
    Choice()->SetSelectedButton(0);
    EXPECT_EQ(m_list->GetSelectedData()->llPlayerid, 5u);
    EXPECT_FALSE(hint->isVisible() || hint2->isVisible());
}

TEST_F(RankingWindow, RowsShowZoneNameRankedValueAndPlace)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    struct Case {
        std::string full, zone, name;
    };
    // The zone is the text up to the closing bracket with the bracket put back, so a name without
    // one turns wholly into zone, NoZone], and leaves the name empty. A name also ends at a space:
    // abc def is shown as abc.
    const Case cases[] = {
        {"[S12]Hero", "[S12]", "Hero"},
        {"[S1]一二三四五六", "[S1]", "一二三四五"},  // five three-byte characters fit, a sixth not
        {"[S1]abc def", "[S1]", "abc"},
        {"NoZone", "NoZone]", ""},
    };
    std::vector<loopback::RankingSnapshot> top;
    for (size_t i = 0; i < 4; ++i) {
        loopback::RankingSnapshot s = Full(100 + i, cases[i].full);
        // A place of one digit and one of four, to see both a centred number and one that fills
        // the four pictures of a row.
        s.topIdx = static_cast<int32_t>(i == 0 ? 7 : 1234);
        s.sex = static_cast<uint8_t>(i == 0 ? 1 : 3);
        top.push_back(s);
    }
    Deliver(MsgId::kRankingReply, Reply(0, 1, {top}));
    ASSERT_EQ(m_list->GetRows().size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(cases[i].full);
        Dax::CWidgetForm* row = m_list->GetRows().at(static_cast<int>(i));
        EXPECT_EQ(TextOf(row, "static_txt_qu"), cases[i].zone);
        EXPECT_EQ(TextOf(row, "static_txt_mc"), cases[i].name);
        EXPECT_EQ(TextOf(row, "static_txt_dj"), T(103320012) + "30");
        // Rows stand side by side from the left, row i starting at i times the row width: the
        // first at 0, the fourth at three widths.
        EXPECT_FLOAT_EQ(row->getPosition().x, static_cast<float>(i) * row->getContentSize().width);
    }
    Dax::CWidgetForm* first = m_list->GetRows().at(0);
    // The pictures are listed from the units end. The digit 7 leaves three of four pictures spare;
    // half of them rounded up, 2, stay hidden on the units side and 1 on the other.
    EXPECT_EQ(Digits(first, {"currency_num3_04", "currency_num3_03", "currency_num3_02", "currency_num3_01"}),
              "- - currency_no_2_7.png - ");
    Dax::CWidgetForm* second = m_list->GetRows().at(1);
    EXPECT_EQ(Digits(second, {"currency_num3_04", "currency_num3_03", "currency_num3_02", "currency_num3_01"}),
              "currency_no_2_4.png currency_no_2_3.png currency_no_2_2.png currency_no_2_1.png ");
    // A reply selects its first record, so the marker has to exist already and stand at the first
    // row without a tap.
    ASSERT_NE(m_list->GetSelectionMarker(), nullptr);
    EXPECT_FLOAT_EQ(m_list->GetSelectionMarker()->getPosition().x, 0.f);
}

TEST_F(RankingWindow, DigitPicturesStandInTheMiddleAndANumberTheyCannotShowLeavesThemAsTheyWere)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    // The worship digits, element 0 the rightmost picture.
    Dax::CStaticImage* images[7] = {};
    const std::vector<std::string> names = WorshipDigitNames();
    for (int i = 0; i < 7; ++i) {
        images[i] = Child<Dax::CStaticImage>(Form(), names[static_cast<size_t>(i)]);
        ASSERT_NE(images[i], nullptr);
    }
    // The state written before each call: seven eights, which no case below draws itself. A
    // picture still showing 8 was therefore left alone by the call.
    const std::string eights = "currency_no_2_8.png currency_no_2_8.png currency_no_2_8.png currency_no_2_8.png "
                               "currency_no_2_8.png currency_no_2_8.png currency_no_2_8.png ";
    // The field count is the number of pictures handed to the call, style picks the family of
    // picture names, and shown is the expected return value.
    struct Case {
        int count, number;
        unsigned char style;
        bool shown;
        std::string drawn;  // elements 0 to 6
    };
    // Spare pictures are split so that the units side gets half of them, rounded up. For 1234 in
    // seven pictures 3 are spare: 2 hidden, then 4 3 2 1, then 1 hidden. For 56 there are 5 spare:
    // 3 before and 2 after. Zero counts as one digit. Style 0 gives the names currency_no_2_,
    // style 1 currency_no_1_, and style 9 the bare digit.
    const Case cases[] = {
        {7, 0, 0, true, "- - - currency_no_2_0.png - - - "},
        {7, 1234, 0, true, "- - currency_no_2_4.png currency_no_2_3.png currency_no_2_2.png currency_no_2_1.png - "},
        {7, 56, 1, true, "- - - currency_no_1_6.png currency_no_1_5.png - - "},
        {7, 56, 9, true, "- - - 6.png 5.png - - "},
        {7, 1234567, 0, true,
         "currency_no_2_7.png currency_no_2_6.png currency_no_2_5.png currency_no_2_4.png currency_no_2_3.png "
         "currency_no_2_2.png currency_no_2_1.png "},
        // Four images: the other three keep their eights.
        {4, 56, 0, true,
         "- currency_no_2_6.png currency_no_2_5.png - currency_no_2_8.png currency_no_2_8.png currency_no_2_8.png "},
        {7, 12345678, 0, false, eights},
        {7, 2147483647, 0, false, eights},
        {7, -1, 0, false, eights},
        {0, 5, 0, false, eights},
        {-3, 5, 0, false, eights},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.count) + " images, " + std::to_string(c.number));
        // Resets the pictures before the case. Otherwise a refused call could not be told from one
        // that repeats what the case before had drawn.
        ASSERT_TRUE(Dax::ShowPicNum(images, 7, 8888888, 0));
        const int before = Lines("Report.zip", kReport);
        EXPECT_EQ(Dax::ShowPicNum(images, c.count, c.number, c.style), c.shown);
        EXPECT_EQ(Digits(Form(), names), c.drawn);
        // A refused number costs exactly one report, and a drawn one adds none. The count is
        // compared with the one before the call because reports pile up over the cases.
        EXPECT_EQ(Lines("Report.zip", kReport), before + (c.shown ? 0 : 1));
    }
    // Digits by place, up to the highest place an int has and past it.
    const struct {
        int number, place, digit;
    } places[] = {{1234, 0, 4}, {1234, 3, 1}, {1234, 4, 0}, {2147483647, 9, 2}, {2147483647, 10, 0}, {5, 255, 0}};
    // Places count from 0 at the units: 1234 has 4 at place 0, 1 at place 3, and 0 past its end.
    // Place 10 matters because ten to the tenth does not fit an int of 32 bits, and 255 is the
    // highest place an unsigned char can pass.
    for (const auto& p : places)
        EXPECT_EQ(Dax::GetNumByDig(p.number, static_cast<unsigned char>(p.place)), p.digit)
            << p.number << " place " << p.place;
    EXPECT_EQ(Dax::Power(10, 0), 1);
    // An exponent of 0 or below gives 1 instead of a fraction. The last check, 10 to the ninth, is
    // the highest power of ten that fits an int of 32 bits.
    EXPECT_EQ(Dax::Power(7, -2), 1);
    EXPECT_EQ(Dax::Power(-3, 3), -27);
    EXPECT_EQ(Dax::Power(10, 9), 1000000000);
    // No row, or a row with a hole, is refused as a whole.
    ASSERT_TRUE(Dax::ShowPicNum(images, 7, 8888888, 0));
    const int before = Lines("Report.zip", kReport);
    EXPECT_FALSE(Dax::ShowPicNum(nullptr, 7, 5, 0));
    // The hole is at element 3, the very place a single digit takes among seven pictures. The
    // other six still have to show their eights, so the row must be checked before the first
    // picture is changed.
    Dax::CStaticImage* holed[7] = {images[0], images[1], images[2], nullptr, images[4], images[5], images[6]};
    EXPECT_FALSE(Dax::ShowPicNum(holed, 7, 5, 0));
    EXPECT_EQ(Digits(Form(), names), eights);
    EXPECT_EQ(Lines("Report.zip", kReport), before + 2);
}

// The same text of a row shows another value for each ranking type: a prefix with a number for
// types 1, 3 and 5, a name looked up by grade or model for 2 and 6, and the bare fight power for
// 7. A lookup that finds nothing leaves the text empty.
TEST_F(RankingWindow, TheRankedValueFollowsTheRankingType)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    struct Case {
        int type;
        std::string shown;
        int grade, pet;
    };
    // Grade 257 cut to a byte would be 1 and show 良驹. The full number has to be compared with the
    // table for the text to stay empty.
    const Case cases[] = {
        {1, T(103320012) + "30", 1, kPetModel}, {2, "良驹", 1, kPetModel}, {2, "宝驹", 2, kPetModel},
        // A grade past a byte is no grade of the table, not the one it wraps to.
        {2, "", 257, kPetModel},  {3, T(103320013) + "12", 1, kPetModel}, {5, T(103320014) + "9", 1, kPetModel},
        {6, "青鸾", 1, kPetModel}, {6, "", 1, kPetModel + 1},              {7, "5000", 1, kPetModel},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " " + c.shown);
        // The click is accepted because the reply of the round before has made the tabs ready
        // again. Where two cases in a row share a type, it just clears the selection, and the
        // reply below selects anew.
        ChooseTab(BoxOfType(c.type));
        loopback::RankingSnapshot s = Full(5, "[S1]甲");
        s.mountGrade = c.grade;
        s.petModel = c.pet;
        Deliver(MsgId::kRankingReply, Reply(0, static_cast<uint8_t>(c.type), {{s}}));
        ASSERT_EQ(m_list->GetRows().size(), 1u);
        EXPECT_EQ(TextOf(m_list->GetRows().at(0), "static_txt_dj"), c.shown);
    }
}

TEST_F(RankingWindow, TheHerosOwnRowIsMarkedAndOpensNoMenu)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    Deliver(MsgId::kRankingReply, Reply(0, 1, {{Full(hudtest::kHeroId, "[S1]我"), Full(7, "[S1]他")}, {Full(8, "[S1]近")}}));
    // Going over to the list around the hero and back turns the hint on first, so the check below
    // shows that the way back hides it.
    Choice()->SetSelectedButton(1);
    Choice()->SetSelectedButton(0);
    Dax::CStaticImage* hint = Child<Dax::CStaticImage>(Form(), "top_frame_weidakai1");
    EXPECT_FALSE(hint->isVisible());
    EXPECT_TRUE(Child<Dax::CStaticImage>(m_list->GetRows().at(0), "top_frame_self1")->isVisible());
    EXPECT_FALSE(Child<Dax::CStaticImage>(m_list->GetRows().at(1), "top_frame_self1")->isVisible());
    // The selected own row: no menu, the selection stays.
    m_list->_OnItemInfoClick(m_list->GetRows().at(0));
    ASSERT_NE(Dax::CInterfaceFunEx::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CInterfaceFunEx::GetInstance()->GetState(), Dax::CInterfaceFunEx::kIdle);
    EXPECT_EQ(m_list->GetSelectedIndex(), 0);
    EXPECT_EQ(m_list->GetSelectedData()->llPlayerid, hudtest::kHeroId);
    // Another row becomes the selected one; the marker moves to it.
    m_list->_OnItemInfoClick(m_list->GetRows().at(1));
    // A click on a row that is not selected moves the selection and nothing more. The menu is the
    // answer to a click on the row already selected, unless that row is the hero's own.
    EXPECT_EQ(m_list->GetSelectedIndex(), 1);
    EXPECT_EQ(m_list->GetSelectedData()->llPlayerid, 7u);
    ASSERT_NE(m_list->GetSelectionMarker(), nullptr);
    EXPECT_GT(m_list->GetSelectionMarker()->getPosition().x, 0.f);
    // A widget that is no row is refused with the report.
    const int before = Lines("Report.zip", kReport);
    m_list->_OnItemInfoClick(Form());
    EXPECT_EQ(Lines("Report.zip", kReport), before + 1);
}

// The figure is put together from four icons, one for each sex's weapon, one for the body and one
// for the mount. Each round sends a new record into the same window, so whatever the round before
// had drawn has to be replaced or emptied.
TEST_F(RankingWindow, TheFigureDressesTheSelectedPlayerAndGoesWithTheSelection)
{
    // This picture is left out of m_pictures on purpose, so that creating the female weapon fails
    // and its report can be counted.
    const std::string femaleWeapon = "player/player_print_weaponfamale/player_print_weaponfamale1.pvr.ccz";
    m_pictures = {"player/player_print_player/player_print_player1.pvr.ccz",
                  "player/player_print_player/player_print_player2.pvr.ccz",
                  "player/player_print_weaponmale/player_print_weaponmale1.pvr.ccz"};
    for (int m = 0; m <= 24; ++m) m_pictures.insert("mounts/" + std::to_string(m) + ".pvr.ccz");
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    Dax::CIcon* maleWeapon = Child<Dax::CIcon>(Form(), "icon_wq");
    Dax::CIcon* femaleWeaponIcon = Child<Dax::CIcon>(Form(), "icon_nvwuqi");
    Dax::CIcon* body = Child<Dax::CIcon>(Form(), "icon_player");
    Dax::CIcon* mount = Child<Dax::CIcon>(Form(), "icon_horse");
    Dax::CStaticText* level = Child<Dax::CStaticText>(Form(), "static_txt_djsz");
    ASSERT_TRUE(maleWeapon && femaleWeaponIcon && body && mount && level);
    // The picture file an icon shows, "" when it shows none.
    auto drawn = [](Dax::CIcon* icon) -> std::string {
        engine::Sprite* fore = icon->GetForeImage();
        // A sprite that no longer hangs on its icon is not drawn, so it counts as none even if the
        // icon still hands it out.
        if (!fore || fore->getParent() != icon || !fore->getTexture()) return "";
        const std::string key = fore->getTexture()->getKey();
        // The leading slash matters: the player pictures' paths hold player/player_print_ twice,
        // and without it the search from the end would stop inside a folder name. One character is
        // then skipped to drop the slash, so a key ending in /mounts/2.pvr.ccz becomes
        // mounts/2.pvr.ccz.
        for (const char* root : {"/player/player_print_", "/mounts/"}) {
            const std::string::size_type at = key.rfind(root);
            if (at != std::string::npos) return key.substr(at + 1);
        }
        return key;
    };
    struct Case {
        uint8_t sex;
        std::vector<int> worn;
        int grade, bone;
        std::string male, female, body, mount;
        bool weaponReport;
    };
    // A worn armour turns body picture 1 into 2, and the sword appears in the icon of the player's
    // sex. The mount is the grade less one, grade 3 giving 2, but a bone level of 50 gives 23 and
    // one of 100 gives 24; at 49 the grade decides again. Grades without a picture fall back to 0,
    // which includes INT32_MIN, where taking one away would overflow.
    const Case cases[] = {
        {1, {kSword, kArmour}, 3, 0, "player/player_print_weaponmale/player_print_weaponmale1.pvr.ccz", "",
         "player/player_print_player/player_print_player2.pvr.ccz", "mounts/2.pvr.ccz", false},
        // The female weapon's picture is missing: reported, the icon left empty.
        {2, {kSword}, 9, 50, "", "", "player/player_print_player/player_print_player2.pvr.ccz", "mounts/23.pvr.ccz",
         true},
        {1, {}, 1, 100, "", "", "player/player_print_player/player_print_player1.pvr.ccz", "mounts/24.pvr.ccz",
         false},
        // Grade 30 has no picture of its own, nor has the lowest grade a reply can carry.
        {3, {kArmour}, 30, 49, "", "", "player/player_print_player/player_print_player2.pvr.ccz", "mounts/0.pvr.ccz",
         false},
        {1, {}, INT32_MIN, -1, "", "", "player/player_print_player/player_print_player1.pvr.ccz", "mounts/0.pvr.ccz",
         false},
    };
    int level0 = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mount);
        loopback::RankingSnapshot s = Full(71, "[S1]甲");
        s.sex = c.sex;
        // The level differs in each round, 41 to 45, so a text left over from the round before
        // cannot pass.
        s.level = ++level0;
        s.mountGrade = c.grade;
        s.boneLevel = static_cast<int16_t>(c.bone);
        for (size_t i = 0; i < c.worn.size(); ++i) s.worn.push_back(Piece(900 + i, c.worn[i]));
        const std::string report = "根据文件[" + femaleWeapon + "]创建武器精灵失败";
        const int before = Lines("Report.zip", report);
        Deliver(MsgId::kRankingReply, Reply(0, 1, {{s}}));
        EXPECT_EQ(drawn(maleWeapon), c.male);
        EXPECT_EQ(drawn(femaleWeaponIcon), c.female);
        EXPECT_EQ(drawn(body), c.body);
        EXPECT_EQ(drawn(mount), c.mount);
        EXPECT_EQ(Lines("Report.zip", report), before + (c.weaponReport ? 1 : 0));
        EXPECT_TRUE(level->isVisible());
        EXPECT_EQ(level->GetText(), std::to_string(level0));
    }
    // Without a selection the figure and the level go.
    Deliver(MsgId::kRankingReply, Reply(0, 1, {{}}));
    for (Dax::CIcon* icon : {maleWeapon, femaleWeaponIcon, body, mount}) EXPECT_EQ(drawn(icon), "");
    EXPECT_FALSE(level->isVisible());
}

// The first tap on an unselected row selects it and a second one on the same row opens the menu
// for its player. The selection is set by taps and by replies alike, so a row that a reply has
// selected needs a single click for the menu.
TEST_F(RankingWindow, ATapSelectsARowASecondOpensThePlayersMenuAndAReplySelectsTheFirstRowAgain)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    Dax::CInterfaceFunEx* menu = Dax::CInterfaceFunEx::GetInstance();
    ASSERT_NE(menu, nullptr);
    Deliver(MsgId::kRankingReply, Reply(0, 1, {{Full(71, "[S1]甲"), Full(72, "[S1]乙"), Full(73, "[S1]丙")}}));
    ASSERT_EQ(m_list->GetRows().size(), 3u);
    Tap(m_list->GetRows().at(2));
    Frames(1);
    EXPECT_EQ(m_list->GetSelectedIndex(), 2);
    ASSERT_NE(m_list->GetSelectedData(), nullptr);
    EXPECT_EQ(m_list->GetSelectedData()->llPlayerid, 73u);
    ASSERT_NE(m_list->GetSelectionMarker(), nullptr);
    // The marker stands at the left edge of the selected row. Two rows of 100 layout pixels lie
    // before index 2, which gives 200, converted to the units of the scene.
    EXPECT_FLOAT_EQ(m_list->GetSelectionMarker()->getPosition().x, ::PixelToPhysical(200.f));
    EXPECT_EQ(menu->GetState(), Dax::CInterfaceFunEx::kIdle);

    Tap(m_list->GetRows().at(2));
    Frames(1);
    EXPECT_EQ(menu->GetState(), Dax::CInterfaceFunEx::kShown);
    EXPECT_EQ(menu->GetPlayerId(), 73u);
    EXPECT_EQ(menu->GetEntryName(), Dax::CInterfaceFunEx::kEntryFriends);
    EXPECT_EQ(m_list->GetSelectedIndex(), 2);
    // The menu is put away here so that its shown state further down can come from the later click
    // alone.
    menu->HideForm(Dax::CInterfaceFunEx::kEntryFriends);

    // A new reply selects its first record, and the marker and the menu go with it.
    Deliver(MsgId::kRankingReply, Reply(0, 1, {{Full(81, "[S1]丁"), Full(82, "[S1]戊"), Full(83, "[S1]己")}}));
    ASSERT_NE(m_list->GetSelectedData(), nullptr);
    EXPECT_EQ(m_list->GetSelectedData()->llPlayerid, 81u);
    EXPECT_EQ(m_list->GetSelectedIndex(), 0);
    ASSERT_NE(m_list->GetSelectionMarker(), nullptr);
    EXPECT_FLOAT_EQ(m_list->GetSelectionMarker()->getPosition().x, 0.f);
    // One click is enough, since the reply has already selected the first row. The menu must name
    // 81 from the new records, not 73 from the ones they replaced.
    m_list->_OnItemInfoClick(m_list->GetRows().at(0));
    EXPECT_EQ(menu->GetState(), Dax::CInterfaceFunEx::kShown);
    EXPECT_EQ(menu->GetPlayerId(), 81u);
}

TEST_F(RankingWindow, WorshipShowsTheTotalAndTheRemainingWorshipsAndUpdatesBothLists)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    // An empty top list: total 0, the button disabled.
    Deliver(MsgId::kRankingReply, Reply(3, 1, {{}}));
    Dax::CButton* worship = Child<Dax::CButton>(Form(), "currency_btn_banner3_d1");
    ASSERT_NE(worship, nullptr);
    EXPECT_FALSE(worship->GetIsEnable());
    EXPECT_EQ(Digits(Form(), WorshipDigitNames()), "- - - currency_no_2_0.png - - - ");
    for (int i = 0; i < 3; ++i) EXPECT_EQ(m_list->GetMidForm(i)->getChildren().size(), 0u);

    loopback::RankingSnapshot a = Full(41, "[S1]甲");
    a.allWorship = 1234;
    // The same player goes into both lists. Each list keeps its own record of the player, so the
    // worship reply has two places to update.
    Deliver(MsgId::kRankingReply, Reply(3, 1, {{a}, {a}}));
    EXPECT_TRUE(worship->GetIsEnable());
    EXPECT_EQ(TextOf(Form(), "static_txt_left_num"), "7/10");
    EXPECT_EQ(Digits(Form(), WorshipDigitNames()),
              "- - currency_no_2_4.png currency_no_2_3.png currency_no_2_2.png currency_no_2_1.png - ");

    m_list->_OnWorshipBtnClick(worship);
    const std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kWorshipRequest, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The request carries nothing but the 64-bit id of the selected player. The server answers
    // with the used count and the new total, and the window's numbers follow from that answer, not
    // from the click.
    const fixtures::Bytes id = fixtures::ByteWriter().U64(41).bytes();
    EXPECT_EQ(sent[0].payload, std::string(id.begin(), id.end()));

    // A used count of 0 changes nothing, not even the remaining worships.
    Deliver(MsgId::kWorshipReply, loopback::EncodeWorshipReply(0, 41, 99));
    EXPECT_EQ(m_list->GetDataMgr().GetTop5()[0]->nAllworshipnum, 1234);
    EXPECT_EQ(LeftWorships(), 7);
    // A cut reply changes nothing either.
    const std::string cut = loopback::EncodeWorshipReply(10, 41, 99);
    for (const std::string& part : loopback::NoticeCuts(cut)) Deliver(MsgId::kWorshipReply, part);
    EXPECT_EQ(LeftWorships(), 7);

    Deliver(MsgId::kWorshipReply, loopback::EncodeWorshipReply(10, 41, 1235));
    // Both copies of player 41 take the new total and the worshipped mark, otherwise the other
    // list would show the old ones after a change of the list choice.
    for (auto* list : {&m_list->GetDataMgr().GetTop5(), &m_list->GetDataMgr().GetNear5()}) {
        EXPECT_EQ((*list)[0]->nAllworshipnum, 1235);
        EXPECT_TRUE((*list)[0]->cWorship);
    }
    EXPECT_EQ(TextOf(Form(), "static_txt_left_num"), "0/10");
    EXPECT_FALSE(worship->GetIsEnable()) << "no worship left, though a player is selected";
}

// The hint depends on the hero's level and on whether the selected player is already worshipped,
// the enabled state on a selection and on worships being left. The two are checked separately
// because they can differ.
TEST_F(RankingWindow, TheWorshipButtonIsHintedFromTheConstantsLevelUntilThePlayerIsWorshipped)
{
    m_worshipHintLevel = 20;
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    Dax::CButton* worship = Child<Dax::CButton>(Form(), "currency_btn_banner3_d1");
    ASSERT_NE(worship, nullptr);
    ASSERT_EQ(Hero()->GetLevel(), 1);
    struct Case {
        int heroLevel;
        uint8_t used, worshipped;
        bool enabled, hinted;
    };
    // The order of the cases counts: they share one window and one hero, whose level can rise but
    // not fall here, and the last case expects the hint that the fourth one put there.
    const Case cases[] = {
        {1, 2, 0, true, false},    // below the constant's level
        {20, 2, 0, true, true},    // from it on
        {20, 2, 1, true, false},   // the player already worshipped: the hint goes
        {30, 2, 0, true, true},
        {30, 10, 0, false, true},  // none left: disabled, the hint left as it was
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.heroLevel) + " " + std::to_string(c.worshipped));
        // The method adds levels instead of setting one, so the difference is passed: 19 to get
        // from 1 to 20, then 10 to reach 30. When the level is already right the call is left out.
        if (Hero()->GetLevel() < c.heroLevel) Hero()->_AddLevel(c.heroLevel - Hero()->GetLevel());
        loopback::RankingSnapshot s = Full(41, "[S1]甲");
        s.worshipped = c.worshipped;
        Deliver(MsgId::kRankingReply, Reply(c.used, 1, {{s}}));
        EXPECT_EQ(worship->GetIsEnable(), c.enabled);
        EXPECT_EQ(worship->GetHintEffect() != nullptr, c.hinted);
    }
    // A worship reply marks the selected player worshipped and takes the hint away.
    Deliver(MsgId::kRankingReply, Reply(2, 1, {{Full(41, "[S1]甲")}}));
    ASSERT_NE(worship->GetHintEffect(), nullptr);
    Deliver(MsgId::kWorshipReply, loopback::EncodeWorshipReply(3, 41, 7));
    EXPECT_EQ(worship->GetHintEffect(), nullptr);
    // Three of ten worships are used, so the button stays enabled although this player has been
    // worshipped. Taking the hint away does not disable it.
    EXPECT_TRUE(worship->GetIsEnable());
    EXPECT_EQ(TextOf(Form(), "static_txt_left_num"), "7/10");
}

TEST_F(RankingWindow, WithoutTheHintLevelConstantTheWorshipButtonIsNeverHinted)
{
    m_worshipHintLevel = -1;  // the animation, no constant
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    Dax::CButton* worship = Child<Dax::CButton>(Form(), "currency_btn_banner3_d1");
    ASSERT_NE(worship, nullptr);
    // Lifts the hero far above the level of 20 that the test before uses, so a missing hint cannot
    // be put down to a low level.
    Hero()->_AddLevel(59);
    Deliver(MsgId::kRankingReply, Reply(2, 1, {{Full(41, "[S1]甲")}}));
    EXPECT_TRUE(worship->GetIsEnable());
    EXPECT_EQ(worship->GetHintEffect(), nullptr);
    // The same button takes the hint when asked, so the animation is there.
    worship->AddHintEffect(static_cast<Dax::E_HINT_EFFECT_TYPE>(0), true);
    EXPECT_NE(worship->GetHintEffect(), nullptr);
}

// A reply is taken as a whole or not at all: a cut one must not replace the first few records, yet
// it must end the wait, or the tabs would ignore clicks from then on.
TEST_F(RankingWindow, ACutReplyKeepsTheShownRecordsAndReadiesTheTabsAgain)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    Deliver(MsgId::kRankingReply, Reply(0, 1, {{Full(5, "[S1]甲"), Full(6, "[S1]乙")}}));
    // Kept for its address. Finding the same pointer after each cut reply shows that the records
    // were left in place and not rebuilt with equal contents.
    const Dax::RankingDataBase* first = m_list->GetDataMgr().GetTop5().at(0);
    // The tab click clears the selection and waits for the reply.
    ChooseTab(BoxOfType(3));
    ASSERT_FALSE(m_list->IsReplyReady());
    EXPECT_EQ(m_list->GetSelectedData(), nullptr);
    const std::string whole = Reply(0, 3, {{Full(7, "[S1]丙"), Full(8, "[S1]丁")}});
    for (const std::string& cut : loopback::NoticeCuts(whole)) {
        Deliver(MsgId::kRankingReply, cut);
        EXPECT_TRUE(m_list->IsReplyReady());
        ASSERT_EQ(m_list->GetDataMgr().GetTop5().size(), 2u);
        ASSERT_EQ(m_list->GetDataMgr().GetTop5().at(0), first);
        ASSERT_EQ(m_list->GetRows().size(), 2u);
        // The rows go on showing the level ranking's first player, even though the window's type
        // has already changed to 3 with the tab click.
        EXPECT_EQ(TextOf(m_list->GetRows().at(0), "static_txt_mc"), "甲");
    }
    // The same bytes uncut are accepted and select their first record, 7, so the refusals above
    // came from the cutting and not from the contents.
    Deliver(MsgId::kRankingReply, whole);
    ASSERT_NE(m_list->GetSelectedData(), nullptr);
    EXPECT_EQ(m_list->GetSelectedData()->llPlayerid, 7u);
}

TEST_F(RankingWindow, TheMiddleFormsShowThePanesOfTheRankingType)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    // Looks at the first child of each middle form and gives a dash for a form without children or
    // with a first child that is no widget form.
    auto paneNames = [this]() {
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i) {
            const auto& kids = m_list->GetMidForm(i)->getChildren();
            auto* pane = kids.empty() ? nullptr : dynamic_cast<Dax::CWidgetForm*>(kids.front());
            out.push_back(pane ? pane->GetName() : std::string("-"));
        }
        return out;
    };
    struct Case {
        int type;
        std::vector<std::string> panes;
    };
    // The first two panes are the same for these three types; the third form is the one that
    // follows the ranking.
    const Case cases[] = {
        {3, {"top_bangqi", "top_jueseshuxing", "top_wugong"}},
        {5, {"top_bangqi", "top_jueseshuxing", "top_lianzhan"}},
        {7, {"top_bangqi", "top_jueseshuxing", "top_zhandouli"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        ChooseTab(BoxOfType(c.type));
        Deliver(MsgId::kRankingReply, Reply(0, static_cast<uint8_t>(c.type), {{Full(5, "[S1]甲")}}));
        EXPECT_EQ(paneNames(), c.panes);
    }
    // An empty top list leaves nothing selected: the shown panes go and none is built.
    Deliver(MsgId::kRankingReply, Reply(0, 7, {{}}));
    ASSERT_EQ(m_list->GetSelectedData(), nullptr);
    EXPECT_EQ(paneNames(), (std::vector<std::string>{"-", "-", "-"}));
    // An unknown type empties the three forms.
    Deliver(MsgId::kRankingReply, Reply(0, 4, {{Full(5, "[S1]甲")}}));
    EXPECT_EQ(paneNames(), (std::vector<std::string>{"-", "-", "-"}));
}

TEST_F(RankingWindow, TheBannerAndAttributePanesShowGuildAttributesAndFightPower)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    loopback::RankingSnapshot guildless = Full(5, "[S1]甲");
    guildless.fightPower = 4321;
    Deliver(MsgId::kRankingReply, Reply(0, 1, {{guildless}}));
    // The pane is looked up again at each call because a reply can take it away, as the one
    // without move speed does below. A pointer kept from an earlier reply, such as att, must not
    // be read after the next one.
    auto pane = [this](int i) {
        const auto& kids = m_list->GetMidForm(i)->getChildren();
        return kids.empty() ? nullptr : dynamic_cast<Dax::CWidgetForm*>(kids.front());
    };
    ASSERT_NE(pane(0), nullptr);
    // A record without a guild name shows a fixed text in its place, so the line is not left
    // empty.
    EXPECT_EQ(TextOf(pane(0), "static_txt_mc"), T(103320001));
    Dax::CWidgetForm* att = pane(1);
    ASSERT_NE(att, nullptr);
    EXPECT_EQ(TextOf(att, "static_txt_me"), "[S1]甲");
    EXPECT_EQ(TextOf(att, "static_txt_shengming"), T(103310015));
    const std::pair<const char*, const char*> values[] = {
        {"static_txt_smsz", "80"},  {"static_txt_nlsz", "90"},  {"static_txt_tlsz", "70"},
        {"static_txt_gjsz", "110"}, {"static_txt_fysz", "120"}, {"static_txt_bjsz", "140"},
        {"static_txt_sbsz", "130"}, {"static_txt_gssz", "160"}, {"static_txt_yssz", "170"}};
    for (const auto& v : values) EXPECT_EQ(TextOf(att, v.first), v.second) << v.first;
    std::vector<std::string> digitNames;
    // The names run from 07, the units end, down to 01. The fight power 4321 therefore reads 1 2 3
    // 4, with two of the three spare pictures hidden before it and one after.
    for (int d = 7; d >= 1; --d) digitNames.push_back("currency_num_levelup_0" + std::to_string(d));
    EXPECT_EQ(Digits(att, digitNames),
              "- - currency_no_2_1.png currency_no_2_2.png currency_no_2_3.png currency_no_2_4.png - ");

    // A guild name shows; a record without move speed hides the attribute pane.
    loopback::RankingSnapshot noSpeed = Full(6, "[S1]乙");
    noSpeed.guildName = "天下会";
    // The move speed is the last attribute of the record, so dropping the last one is enough. A
    // missing attribute takes away the whole attribute pane, while the guild pane next to it still
    // stands.
    noSpeed.attributes.pop_back();
    Deliver(MsgId::kRankingReply, Reply(0, 1, {{noSpeed}}));
    EXPECT_EQ(TextOf(pane(0), "static_txt_mc"), "天下会");
    EXPECT_EQ(pane(1), nullptr);

    // Eight digits do not fit seven: the digits keep their layout state, the pane stands.
    loopback::RankingSnapshot strong = Full(7, "[S1]丙");
    strong.fightPower = 12345678;
    Deliver(MsgId::kRankingReply, Reply(0, 1, {{strong}}));
    ASSERT_NE(pane(1), nullptr);
    EXPECT_EQ(TextOf(pane(1), "static_txt_me"), "[S1]丙");
    // A visible picture without an image adds an empty name and a blank, a hidden one a dash.
    // Seven blanks mean that the refused number did not touch the pictures, not even to hide them.
    EXPECT_EQ(Digits(pane(1), digitNames), std::string(7, ' '));
}

// The three panes share the third middle form, so each part chooses its tab and delivers a reply
// of that type before it looks the pane up. One record serves them all, with further fields filled
// in as the test goes on.
TEST_F(RankingWindow, TheSkillMultiKillAndFightPowerPanesFillTheirRows)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    auto right = [this]() {
        const auto& kids = m_list->GetMidForm(2)->getChildren();
        return kids.empty() ? nullptr : dynamic_cast<Dax::CWidgetForm*>(kids.front());
    };
    loopback::RankingSnapshot s = Full(5, "[S1]甲");
    s.fp3[0] = 12345678;  // eight digits: refused, the row keeps its layout state
    s.fp3[1] = 7;
    s.fp3[2] = 1234567;
    ChooseTab(BoxOfType(7));
    Deliver(MsgId::kRankingReply, Reply(0, 7, {{s}}));
    ASSERT_NE(right(), nullptr);
    // The three rows of digits differ in the ending of their names, nothing, 1 or 11, and belong
    // to the three values of fp3 in that order. Each list starts at the units end.
    auto row = [](const std::string& suffix) {
        std::vector<std::string> names;
        for (int d = 7; d >= 1; --d) names.push_back("currency_no_1_0" + std::to_string(d) + suffix);
        return names;
    };
    EXPECT_EQ(Digits(right(), row("")), std::string(7, ' ')) << "the layout state: shown, no picture";
    // The middle of seven for a single digit: three hidden pictures on either side. That the first
    // row was refused does not keep this one from being filled.
    EXPECT_EQ(Digits(right(), row("1")), "- - - currency_no_1_7.png - - - ");
    EXPECT_EQ(Digits(right(), row("11")),
              "currency_no_1_7.png currency_no_1_6.png currency_no_1_5.png currency_no_1_4.png currency_no_1_3.png "
              "currency_no_1_2.png currency_no_1_1.png ");

    s.skill[1] = 1000;  // four digits do not fit three
    s.skill[2] = 45;
    s.skill[3] = 6;
    s.skill[4] = 999;
    ChooseTab(BoxOfType(3));
    Deliver(MsgId::kRankingReply, Reply(0, 3, {{s}}));
    ASSERT_NE(right(), nullptr);
    EXPECT_EQ(Digits(right(), {"currency_bloodnum_03", "currency_bloodnum_02", "currency_bloodnum_01"}),
              std::string(3, ' '));
    // With three pictures, 45 leaves one spare, which goes to the units side by the rounding up:
    // hidden, 5, 4. The 6 below leaves two spare, one on each side, and 999 leaves none.
    EXPECT_EQ(Digits(right(), {"currency_bloodnum_06", "currency_bloodnum_05", "currency_bloodnum_04"}),
              "- currency_no_2_5.png currency_no_2_4.png ");
    EXPECT_EQ(Digits(right(), {"currency_bloodnum_03_3", "currency_bloodnum_02_2", "currency_bloodnum_01_1"}),
              "- currency_no_2_6.png - ");
    EXPECT_EQ(Digits(right(), {"currency_bloodnum_06_6", "currency_bloodnum_05_5", "currency_bloodnum_04_4"}),
              "currency_no_2_9.png currency_no_2_9.png currency_no_2_9.png ");

    // Seconds since 1970, falling on noon UTC of the expected day, so the local date comes out the
    // same in time zones less than twelve hours away.
    s.maxKillTime = 1398945600;
    s.killPlace[0] = 424242;  // a map the table does not hold
    s.killPlace[1] = 0;       // no such monster
    s.killPlace[2] = 120;
    s.killPlace[3] = 45;
    ChooseTab(BoxOfType(5));
    Deliver(MsgId::kRankingReply, Reply(0, 5, {{s}}));
    ASSERT_NE(right(), nullptr);
    EXPECT_EQ(TextOf(right(), "static_txt_dzsj"), "2014年5月1日");
    EXPECT_EQ(TextOf(right(), "static_txt_dcdd1"), "");
    // The coordinates come from elements 2 and 3 and are shown even though the map in element 0 is
    // unknown and its own text stays empty.
    EXPECT_EQ(TextOf(right(), "static_txt_dzdd2"), "(120,45)");
    // The text the layout itself carries. Without a monster the widget is left as it was loaded,
    // unlike the map's text, which is emptied.
    EXPECT_EQ(TextOf(right(), "static_txt_jsgw"), "layout static_txt_jsgw");
}

// A monster id without a template, 0 included, leaves the name as the layout has it and makes one
// report, but the pane still has to be built.
TEST_F(RankingWindow, TheMultiKillPaneNamesItsMonsterAndReportsOneWithoutATemplate)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    ChooseTab(BoxOfType(5));
    const struct {
        int monster;
        std::string shown;
        int reports;
    } cases[] = {
        {kKillMonster, "山贼头目", 0},
        {7777, "layout static_txt_jsgw", 1},
        {0, "layout static_txt_jsgw", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.monster);
        loopback::RankingSnapshot s = Full(5, "[S1]甲");
        s.killPlace[1] = c.monster;
        // Counted anew in each round, because the reports of earlier rounds stay in the file and
        // this case may add its own number alone.
        const int before = Lines("Report.zip", kReport);
        // The tab was chosen once before the loop. Later replies of the same type are taken
        // without a new request, and each of them builds the pane for its own record.
        Deliver(MsgId::kRankingReply, Reply(0, 5, {{s}}));
        const auto& kids = m_list->GetMidForm(2)->getChildren();
        Dax::CWidgetForm* pane = kids.empty() ? nullptr : dynamic_cast<Dax::CWidgetForm*>(kids.front());
        ASSERT_NE(pane, nullptr) << "the pane stands without its monster";
        EXPECT_EQ(TextOf(pane, "static_txt_jsgw"), c.shown);
        EXPECT_EQ(Lines("Report.zip", kReport) - before, c.reports);
    }
}

TEST_F(RankingWindow, TheEquipmentPaneShowsWornPiecesInTheSlotsOfTheirKindAndTheirTips)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
    ASSERT_NO_FATAL_FAILURE(OpenBuilt());
    loopback::RankingSnapshot s = Full(5, "[S1]甲");
    // A piece of kind 20 has no slot among the worn ones.
    s.worn = {Piece(1, kArmour), Piece(2, kSaddle), Piece(3, kSword, 4)};
    Deliver(MsgId::kRankingReply, Reply(0, 1, {{s}}));
    const auto& kids = m_list->GetMidForm(2)->getChildren();
    Dax::CWidgetForm* pane = kids.empty() ? nullptr : dynamic_cast<Dax::CWidgetForm*>(kids.front());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->GetName(), "top_zhuangbei");
    const std::map<int, Dax::CWidget*>& icons = m_list->GetEquipIcons();
    ASSERT_EQ(icons.size(), 2u);
    // Refers into the selected record, just as icons refers into the window. Both hold because no
    // further reply is delivered in this test.
    const std::vector<Dax::CEquipment*>& worn = m_list->GetSelectedData()->vEquipInf;
    // Keyed by the piece's index in the worn list: the piece without a slot keeps its place.
    ASSERT_EQ(icons.count(0) + icons.count(2), 2u);
    auto* armour = dynamic_cast<Dax::CItemIconBox*>(icons.at(0));
    auto* sword = dynamic_cast<Dax::CItemIconBox*>(icons.at(2));
    ASSERT_TRUE(armour && sword);
    EXPECT_EQ(armour->GetBindingItem(), worn[0]);
    EXPECT_EQ(sword->GetBindingItem(), worn[2]);
    // Each icon stands in the middle of its kind's slot.
    for (const auto& c : {std::make_pair(sword, "top_grid_011"), std::make_pair(armour, "top_grid_021")}) {
        Dax::CStaticImage* slot = Child<Dax::CStaticImage>(pane, c.second);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(c.first->getParent(), pane);
        const engine::Size& size = slot->getContentSize();
        // An icon is placed by its centre and a slot by its corner, so half the slot's size is
        // added on both axes. The tolerance of 1 leaves room for rounding.
        EXPECT_NEAR(c.first->getPosition().x, slot->getPosition().x + size.width / 2, 1.f) << c.second;
        EXPECT_NEAR(c.first->getPosition().y, slot->getPosition().y + size.height / 2, 1.f) << c.second;
    }
    // Each icon shows the tip of its own piece, from the ranking (2), also past a piece
    // without a slot.
    Dax::CEquipTips& tips = Dax::CTipsMgr::GetInstance()->GetEquipTips();
    m_list->_OnEquipIconClick(armour);
    EXPECT_EQ(tips.GetTemplateId(), kArmour);
    EXPECT_EQ(tips.GetFrom(), 2);
    // The sword is the second icon but the third worn piece. Were the icons numbered without gaps,
    // this click would open the saddle's tip.
    m_list->_OnEquipIconClick(sword);
    EXPECT_EQ(tips.GetTemplateId(), kSword);
}
