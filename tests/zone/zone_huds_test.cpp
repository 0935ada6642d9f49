// The sword-formation and eight-trigram HUDs in the running client: the hero carried
// onto the zone maps by the loopback game server (101117/101120), the zone texts
// (103130) the server sends there, what the HUDs draw, frame by frame, and what goes
// when the hero leaves.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Eneity/Monster.h"
#include "Logic/zone/SwordPositionalUI.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/MonsterRecords.h"
#include "ZoneWindowKit.h"
#include "DeepJson.h"

namespace {

using namespace zonewin;

const char* const kSword = "form_sxjz";
const char* const kBaGua = "form_xtbg";

// Adds the monster table and the senders the HUD tests share. ZoneText and AddMonster return once
// the client has taken what was sent, so a check can follow at once. Both assert inside, and a
// fatal failure there only returns from the helper; ASSERT_NO_FATAL_FAILURE around the call is
// what ends the test.
class ZoneHuds : public ZoneWindowTest {
protected:
    // 13501 is the template whose hit points the sword HUD shows, 13502 a second one it has to
    // pass over.
    void WriteAssets() override
    {
        ZoneWindowTest::WriteAssets();
        fixtures::TableWriter monsters(fixtures::MonsterTableColumns());
        for (int id : {13501, 13502}) {
            fixtures::MonsterPanelSpec spec;
            spec.id = id;
            spec.name = "tpl" + std::to_string(id);
            monsters.AddRow(fixtures::MonsterPanelRow(spec));
        }
        ASSERT_TRUE(monsters.WriteFile(Asset("res/d_monster.res")));
    }

    void ZoneText(int kind, int sub, const std::string& json)
    {
        // Counted before sending, so that texts handled earlier in the test cannot satisfy the
        // wait.
        const size_t seen = HandledCount(MsgId::kZoneText);
        ServerSends(MsgId::kZoneText, Str(fixtures::ZoneTextMessage(kind, sub, json)));
        ASSERT_TRUE(UntilHandled(MsgId::kZoneText, seen + 1));
        Frames(2);
    }
    // The HUD shows kill as a percentage of max, and loop as it stands. The other two members are
    // the same in every text built here.
    static std::string Progress(int kill, int max, int loop)
    {
        return "{\"kill\":" + std::to_string(kill) + ",\"loop\":" + std::to_string(loop) + ",\"max\":" +
               std::to_string(max) + ",\"nextloop\":1,\"zonemodelid\":3003}";
    }
    // The time is the seconds already used of an hour, not those left, and each layer is worth ten
    // percent: Layers(3, 600) reads 30% with 3000 seconds to go. The eight-trigram HUD ignores a
    // model other than 3002.
    static std::string Layers(int layers, int time, int model = 3002)
    {
        return "{\"zonemodelid\":" + std::to_string(model) + ",\"layers\":" + std::to_string(layers) +
               ",\"time\":" + std::to_string(time) + ",\"bossdie\":0}";
    }

    void AddMonster(unsigned long long id, int templateId, int hp)
    {
        fixtures::MonsterAppearRecord r;
        r.id = id;
        r.templateId = templateId;
        r.name = "m";
        r.mapId = kSwordMap;
        r.hp = hp;
        r.maxHp = 1000;
        const fixtures::Bytes b = r.Encode();
        ServerSends(101102, Str(b));
        ASSERT_TRUE(FramesUntil([&] { return Registry() && Registry()->GetEntity(id); })) << "monster " << id;
    }
};

TEST_F(ZoneHuds, TheSwordFormationHudShowsTheProgressOfTheRun)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(TransferTo(kSwordMap));
    Dax::CWidgetForm* form = Window(kSword);
    ASSERT_NE(form, nullptr) << "the zone object asks for its HUD";
    EXPECT_EQ(Text(form, "static_txt_ms"), "t104810001");
    EXPECT_EQ(Text(form, "static_txt_fbjd"), "t104610001");
    EXPECT_EQ(Text(form, "static_txt_jjsmsy"), "t104810003");
    EXPECT_EQ(Text(form, "static_txt_sybc"), "t104610002");
    ASSERT_NE(Child<Dax::CStaticText>(form, "static_txt_ms"), nullptr);
    EXPECT_GT(Child<Dax::CStaticText>(form, "static_txt_ms")->GetReturnWidth(), 0.f);

    // The percentage is kill * 100 / max with the fraction dropped toward zero: 3700 / 120 gives
    // 30, and -214748364800 / 3 gives -71582788266. The product needs more than 32 bits. A max of
    // 0 yields 0% instead of a division.
    const struct {
        int kill, max, loop;
        const char* shown;
    } cases[] = {{37, 120, 2, "30%"},
                 {120, 120, 3, "100%"},
                 {150, 120, 4, "125%"},
                 // The server's counts are not bounded: a percentage beyond the int range
                 // is still shown whole.
                 {2147483647, 1, 6, "214748364700%"},
                 {-2147483647 - 1, 3, 7, "-71582788266%"},
                 {5, 0, 5, "0%"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        ASSERT_NO_FATAL_FAILURE(ZoneText(4010, 1, Progress(c.kill, c.max, c.loop)));
        EXPECT_TRUE(Drawn(form, "static_txt_fbjdbfb", c.shown));
        EXPECT_TRUE(Drawn(form, "static_txt_sybcsz", std::to_string(c.loop)));
    }
    // Texts of other zones or reports leave the figures; a text that is no JSON still
    // reports, with zeros.
    ASSERT_NO_FATAL_FAILURE(ZoneText(4010, 2, Progress(1, 2, 9)));
    ASSERT_NO_FATAL_FAILURE(ZoneText(4011, 1, Progress(1, 2, 9)));
    // The last case left 0% and 5. Had either text been taken, the figures would read 50% and 9.
    EXPECT_EQ(Text(form, "static_txt_fbjdbfb"), "0%");
    EXPECT_EQ(Text(form, "static_txt_sybcsz"), "5");
    // Figures other than zero go in first, so the zeros afterwards can only come from the text
    // that fails to parse.
    ASSERT_NO_FATAL_FAILURE(ZoneText(4010, 1, Progress(37, 120, 2)));
    ASSERT_NO_FATAL_FAILURE(ZoneText(4010, 1, "not json"));
    EXPECT_EQ(Text(form, "static_txt_fbjdbfb"), "0%");
    EXPECT_EQ(Text(form, "static_txt_sybcsz"), "0");
    // So does a text nested deeper than the reader's limit, or figures of another kind.
    for (const std::string& text : {DeepJsonArrays(), DeepJsonMember("kill"),
                                    std::string("{\"kill\":\"37\",\"max\":[120],\"loop\":3000000000}")}) {
        // The same reset comes before each bad text. In the third, a string, an array and a number
        // above the int range each count as 0, and the 0 for max gives 0%.
        ASSERT_NO_FATAL_FAILURE(ZoneText(4010, 1, Progress(37, 120, 2)));
        ASSERT_NO_FATAL_FAILURE(ZoneText(4010, 1, text));
        EXPECT_EQ(Text(form, "static_txt_fbjdbfb"), "0%");
        EXPECT_EQ(Text(form, "static_txt_sybcsz"), "0");
    }
}

TEST_F(ZoneHuds, TheSwordFormationHudFollowsTheFirstMonsterOfItsTemplate)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(TransferTo(kSwordMap));
    Dax::CWidgetForm* form = Window(kSword);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, "static_txt_jjsmsysz"), "layout static_txt_jjsmsysz") << "no monster yet";
    // A monster of the other template comes first, so a HUD that took any monster would show 11.
    ASSERT_NO_FATAL_FAILURE(AddMonster(7001, 13502, 11));
    Frames(1);
    EXPECT_EQ(Text(form, "static_txt_jjsmsysz"), "layout static_txt_jjsmsysz") << "another template";
    ASSERT_NO_FATAL_FAILURE(AddMonster(7002, 13501, 640));
    Frames(1);
    Dax::CMonster* first = dynamic_cast<Dax::CMonster*>(Registry()->GetEntity(
        Registry()->GetEntityOnlyID(Dax::ECT_MONSTER, Dax::CSwordPositionalUI::kMonsterTemplate)));
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(Drawn(form, "static_txt_jjsmsysz", "640"));
    ASSERT_NO_FATAL_FAILURE(AddMonster(7003, 13501, 320));
    Frames(1);
    // Looked up again, because the second monster of the template may now be the one found first.
    // The expected value is therefore read from the monster, not written as 640 or 320.
    first = dynamic_cast<Dax::CMonster*>(Registry()->GetEntity(
        Registry()->GetEntityOnlyID(Dax::ECT_MONSTER, Dax::CSwordPositionalUI::kMonsterTemplate)));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Text(form, "static_txt_jjsmsysz"), std::to_string(first->GetHP())) << "the first the registry finds";
    // Its hit points change on the server's word.
    const fixtures::Bytes hp = fixtures::MonsterValueMsg(first->GetEntityID(), 99);
    ServerSends(MsgId::kMonsterHP, Str(hp));
    ASSERT_TRUE(FramesUntil([&] { return Text(form, "static_txt_jjsmsysz") == "99"; }));
}

TEST_F(ZoneHuds, LeavingTheSwordFormationClosesTheCardsBeforeTheHud)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(TransferTo(kSwordMap));
    ASSERT_NE(Window(kSword), nullptr);
    // Empties the list of handled messages, so that only those of the departure are compared, in
    // order.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TransferTo(hudtest::kMapId));
    EXPECT_EQ(TakeHandledOf({MsgId::kZoneRewardCardsClose, MsgId::kSwordHudClose}),
              (std::vector<unsigned int>{MsgId::kZoneRewardCardsClose, MsgId::kSwordHudClose}));
    EXPECT_EQ(Window(kSword), nullptr);
    EXPECT_EQ(Hub().FindPanel("m_pSwordPositionalUI"), nullptr);
}

TEST_F(ZoneHuds, TheZonesRewardsStopAutoFightOnlyWhenItRuns)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    for (int map : {kSwordMap, kBaGuaMap}) {
        SCOPED_TRACE(map);
        ASSERT_NO_FATAL_FAILURE(TransferTo(map));
        // The round with auto-fight off catches a handler that toggles: it would switch the fight
        // on there.
        for (bool on : {true, false}) {
            Hero()->EnableAutoFight(on, 0);
            ASSERT_EQ(Hero()->IsOpenAutoFight(), on);
            const size_t seen = HandledCount(MsgId::kZoneRewardItems);
            ServerSends(MsgId::kZoneRewardItems, Str(fixtures::ZoneRewardItemsMessage({}, 1, 3003)));
            ASSERT_TRUE(UntilHandled(MsgId::kZoneRewardItems, seen + 1));
            Frames(1);
            EXPECT_FALSE(Hero()->IsOpenAutoFight());
        }
    }
}

class SwordHudBroken : public ZoneHuds {
protected:
    void WriteAssets() override
    {
        // This has to be set before the base call, which writes the layouts without the widgets
        // named here.
        m_omit[uiw::kSwordHudLayout] = {"static_txt_fbjdbfb", "static_txt_jjsmsysz"};
        ZoneHuds::WriteAssets();
    }
};

TEST_F(SwordHudBroken, AMissingFigureIsSkippedAndTheOthersShow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(TransferTo(kSwordMap));
    Dax::CWidgetForm* form = Window(kSword);
    ASSERT_NE(form, nullptr);
    // The monster and the text bring values for both missing widgets, 640 and 30%; the loop number
    // must still arrive.
    ASSERT_NO_FATAL_FAILURE(AddMonster(7002, 13501, 640));
    ASSERT_NO_FATAL_FAILURE(ZoneText(4010, 1, Progress(37, 120, 2)));
    EXPECT_EQ(Text(form, "static_txt_sybcsz"), "2");
}

// ---- the eight-trigram HUD ----

TEST_F(ZoneHuds, TheEightTrigramHudShowsLayersAndCountsTheHourDown)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TransferTo(kBaGuaMap));
    EXPECT_EQ(HandledCount(MsgId::kStoryZoneClose), 2u) << "the zone's own close, then the common hide's";
    EXPECT_EQ(Window(kBaGua), nullptr) << "the HUD waits for the first text";

    ASSERT_NO_FATAL_FAILURE(ZoneText(4008, 0, Layers(3, 600)));
    Dax::CWidgetForm* form = Window(kBaGua);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, "static_txt1"), "t104710001");
    EXPECT_EQ(Text(form, "static_txt3"), "t104710002");
    EXPECT_EQ(Text(form, "static_txt5"), "t104710003");
    EXPECT_TRUE(Drawn(form, "static_txt2", "30%"));
    // 3600 - 600 leaves 3000 seconds, 50:00, and the first second is already gone when the text is
    // drawn.
    EXPECT_TRUE(Drawn(form, "static_txt4", "剩余49分59秒"));
    Pass(1.f);
    EXPECT_EQ(Text(form, "static_txt4"), "剩余49分58秒");

    // Other zone models and texts that are no JSON change nothing.
    ASSERT_NO_FATAL_FAILURE(ZoneText(4008, 0, Layers(5, 100, 3003)));
    ASSERT_NO_FATAL_FAILURE(ZoneText(4008, 0, "{broken"));
    ASSERT_NO_FATAL_FAILURE(ZoneText(4008, 0, DeepJsonArrays()));
    ASSERT_NO_FATAL_FAILURE(ZoneText(4008, 0, DeepJsonMember("zonemodelid")));
    ASSERT_NO_FATAL_FAILURE(ZoneText(4008, 0, "{\"zonemodelid\":[3002],\"layers\":5}"));
    // Two of these texts carry five layers, which would read 50% had they been taken.
    EXPECT_EQ(Text(form, "static_txt2"), "30%");

    // Eight layers: later texts no longer move the progress or the clock.
    ASSERT_NO_FATAL_FAILURE(ZoneText(4008, 1, Layers(8, 1200)));
    EXPECT_EQ(Text(form, "static_txt2"), "80%");
    Pass(1.f);
    // 3600 - 1200 leaves 40:00, which reads 39 minutes once a second has passed. Only the part up
    // to the minutes is compared, cut at the byte length of the expected prefix, so the exact
    // number of seconds spent does not matter.
    const std::string clock = Text(form, "static_txt4");
    EXPECT_EQ(clock.substr(0, std::string("剩余39分").size()), "剩余39分");
    ASSERT_NO_FATAL_FAILURE(ZoneText(4008, 0, Layers(2, 60)));
    EXPECT_EQ(Text(form, "static_txt2"), "80%");
    EXPECT_EQ(Text(form, "static_txt4").substr(0, std::string("剩余39分").size()), "剩余39分");

    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TransferTo(hudtest::kMapId));
    EXPECT_EQ(HandledCount(MsgId::kBaGuaHudClose), 1u);
    EXPECT_EQ(Window(kBaGua), nullptr);
}

TEST_F(ZoneHuds, AnotherKindMakesTheHudWithItsFullHour)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(TransferTo(kBaGuaMap));
    // A text of kind 4010 is enough to open the HUD, but its figures are not read: the layers keep
    // the layout's text instead of 30%, and the clock starts from 3600 seconds instead of 3000.
    ASSERT_NO_FATAL_FAILURE(ZoneText(4010, 1, Layers(3, 600)));
    Dax::CWidgetForm* form = Window(kBaGua);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, "static_txt2"), "layout static_txt2");
    EXPECT_EQ(Text(form, "static_txt4"), "剩余59分59秒");
}

TEST_F(ZoneHuds, ACutScriptStringChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(TransferTo(kBaGuaMap));
    ASSERT_NO_FATAL_FAILURE(ZoneText(4008, 0, Layers(3, 600)));
    Dax::CWidgetForm* form = Window(kBaGua);
    ASSERT_NE(form, nullptr);
    const std::string whole = Str(fixtures::ZoneTextMessage(4008, 0, Layers(6, 60)));
    // Every proper prefix of the message but the empty one is posted straight to the HUD's
    // message. A reader that kept half-read figures would disturb the 30%.
    for (size_t cut = 1; cut < whole.size(); ++cut)
        Post(MsgId::kBaGuaHudText, whole.substr(0, cut));
    Frames(2);
    EXPECT_EQ(Text(form, "static_txt2"), "30%");
    // The complete message goes the same way and is taken, so the unchanged 30% above means the
    // cut ones were refused, not lost.
    Post(MsgId::kBaGuaHudText, whole);
    Frames(2);
    EXPECT_EQ(Text(form, "static_txt2"), "60%");
}

TEST_F(ZoneHuds, TheEightTrigramHudTakesFiguresBeyondTheIntRange)
{
    // The server's layers and time are not bounded: ten times the layers and the hour
    // minus a time used far below 0 lie outside an int, and are still shown whole.
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(TransferTo(kBaGuaMap));
    // The int minimum as time used makes the time left 3600 + 2147483648. Floats of this size lie
    // 256 apart, so 3600 shrinks to 3584, and the time of a few frames is lost in rounding: the
    // clock stands at 2147487232 seconds, 35791453 minutes and 52 seconds.
    ASSERT_NO_FATAL_FAILURE(ZoneText(4008, 0, Layers(2147483647, -2147483647 - 1)));
    Dax::CWidgetForm* form = Window(kBaGua);
    ASSERT_NE(form, nullptr);
    Frames(2);
    EXPECT_EQ(Text(form, "static_txt2"), "21474836470%");
    // 3600 + 2^31 seconds as the float clock holds it: 2147487232.
    EXPECT_EQ(Text(form, "static_txt4"), "剩余35791453分52秒");
}

// Unlike the sword HUD, which skips a missing figure, the eight-trigram HUD does not stay open at
// all without this text.
class BaGuaHudBroken : public ZoneHuds {
protected:
    void WriteAssets() override
    {
        m_omit[uiw::kBaGuaHudLayout] = {"static_txt5"};
        ZoneHuds::WriteAssets();
    }
};

TEST_F(BaGuaHudBroken, ALayoutWithoutItsThirdTextDropsTheHudEachTime)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(TransferTo(kBaGuaMap));
    // The second round shows that a failed opening does not block the next: another text tries
    // again and ends in one close of its own.
    for (int i = 0; i < 2; ++i) {
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(ZoneText(4008, 0, Layers(3, 600)));
        EXPECT_EQ(Window(kBaGua), nullptr);
        EXPECT_EQ(HandledCount(MsgId::kBaGuaHudClose), 1u);
        EXPECT_EQ(Hub().FindPanel("m_pXianTianBaGuaUI"), nullptr);
    }
}

} // namespace

namespace {

// The time text is the table's: only a text with the two integer conversions is filled;
// any other is shown as written, never read as a format.
class BaGuaTimeText : public ZoneHuds, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {
protected:
    void SetUp() override
    {
        ZoneHuds::SetUp();
        Word(104720100, GetParam().first);
    }
};

TEST_P(BaGuaTimeText, OnlyTwoIntegerConversionsAreFilled)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(TransferTo(kBaGuaMap));
    ASSERT_NO_FATAL_FAILURE(ZoneText(4008, 0, Layers(3, 600)));
    Dax::CWidgetForm* form = Window(kBaGua);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, "static_txt4"), GetParam().second);
}

// Each pair is the table's text and what the HUD shows with 49 minutes 59 seconds left. Given
// integers, %s would read one as a pointer, %n would write through one, and a single %d lacks the
// seconds, so these three stay unfilled. The last has no conversion to fill, and its doubled
// percent sign comes out single.
INSTANTIATE_TEST_SUITE_P(Texts, BaGuaTimeText,
                         ::testing::Values(std::make_pair("%02d:%02d", "49:59"),
                                           std::make_pair("剩%s分%d秒", "剩%s分%d秒"),
                                           std::make_pair("%d分%d秒%n", "%d分%d秒%n"),
                                           std::make_pair("%d分", "%d分"),
                                           std::make_pair("100%%完成", "100%完成")));

} // namespace
