// The death and revive dialog on the world's roads: the death message 103115, the
// dialog's texts and killer record, its 30-second countdown on the engine's scheduler
// and the test's clock, the revive buttons with their requests byte for byte, the
// automatic revive, the hidden dialog, a map that forbids the rose, the skill-revive
// overlay and the revive in the city that opens the become-stronger panel.
#include "DieKit.h"

#include "Engine/Director.h"
#include "Engine/Scheduler.h"
#include "Eneity/Role/Role.h"

namespace dietest {
namespace {

using hudtest::Handled;

// The timer is registered for the CPlayerDieUI instance, not for the dialog's form, so this can
// still be asked once the dialog is closed. Key and target must both match the registration.
bool Scheduled()
{
    return engine::Director::getInstance()->getScheduler()->isScheduled("CPlayerDieUI::ScheduleUpdate",
                                                                        CPlayerDieUI::GetInstance());
}

TEST_F(DieTest, TheDialogNamesTheKillerAndTheTimeAndRecordsTheAttacker)
{
    Roses(3);
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The cases share one world and their order matters: the third expects the record that the
    // second wrote. A template of 0 or below means a player, named by the packet. A listed monster
    // takes its name from its template, so the packet's "ignored" does not show.
    struct Case {
        const char* what;
        int killerTemplate;
        const char* packetName;
        std::string line;
        std::string recorded;  // the attacker record after the death
        int kind;
    } cases[] = {
        {"a player", 0, "恶人", "你被玩家恶人击败", "恶人", 1},
        {"a listed monster", kWolf, "ignored", std::string("你被") + kWolfName + "击杀", kWolfName, 0},
        // An unlisted monster keeps the last record and is named by the packet.
        {"an unlisted monster", 9999, "野怪", "你被野怪击杀", kWolfName, 0},
        {"a negative template is a player", -3, "刺客", "你被玩家刺客击败", "刺客", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Death death;
        death.killerTemplate = c.killerTemplate;
        death.killerName = c.packetName;
        ASSERT_NO_FATAL_FAILURE(Dies(death));
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_EQ(Window("revive"), Dialog()) << "registered with the windows";
        EXPECT_TRUE(D().IsShown());
        EXPECT_EQ(TextOf("title_txt"), "你已死亡");
        EXPECT_EQ(TextOf("choose_txt"), "请选择复活方式");
        EXPECT_EQ(TextOf("buy_btn"), "购买玫瑰");
        EXPECT_EQ(TextOf("rose_btn"), "玫瑰复活");
        EXPECT_EQ(TextOf("rose2_btn"), "玫瑰复活(和平)");
        EXPECT_EQ(TextOf("town_btn"), "回城复活");
        EXPECT_EQ(TextOf("beaten_txt"), c.line);
        EXPECT_EQ(TextOf("beatntime_txt"), std::string("死亡时间：") + kDeathTimeShown);
        EXPECT_EQ(RoseCount(), "3");
        const Dax::SEnemyName attacker = Dax::CGlobalInstanceMsg::GetInstance()->GetAttackerName();
        EXPECT_EQ(attacker.strName, c.recorded);
        // 1 is a player and 0 a monster, the same kinds that 489 hands to the become-stronger
        // panel.
        EXPECT_EQ(attacker.nId, c.kind);
        // Brings the hero back to life, which must remove the dialog, its window entry and its
        // timer, so that the next case's death starts from nothing.
        ASSERT_NO_FATAL_FAILURE(Revives());
        EXPECT_EQ(Dialog(), nullptr);
        EXPECT_EQ(Window("revive"), nullptr);
        EXPECT_FALSE(Scheduled());
        EXPECT_EQ(D().GetReviveState(), CPlayerDieUI::kNothingChosen);
    }
}

TEST_F(DieTest, AKillerLineIsFilledOnceAndCutAtAWholeCharacter)
{
    // Only the first %s is the killer's place. The second %s, the %d and the %n have to stay as
    // they are written.
    Word(106620007, "%s%s%d%n被击败");
    ASSERT_NO_FATAL_FAILURE(Enter());
    Death death;
    // 600 three-byte characters: the line holds 349 of them, within 1047 bytes.
    std::string name;
    // 1800 bytes of name, well past what the line can hold.
    for (int i = 0; i < 600; ++i)
        name += "狼";
    death.killerName = name;
    ASSERT_NO_FATAL_FAILURE(Dies(death));
    const std::string line = TextOf("beaten_txt");
    // 349 times 3 is 1047, so the cut falls between two characters.
    EXPECT_EQ(line.size(), 1047u);
    EXPECT_EQ(line, name.substr(0, 1047)) << "the name fills the first %s; the rest is cut off";
    ASSERT_NO_FATAL_FAILURE(Revives());
    // A name made of conversions. The line becomes this name followed by the text from its second
    // %s on, so the filled line must not be run through a format again.
    death.killerName = "%n%s";
    ASSERT_NO_FATAL_FAILURE(Dies(death));
    EXPECT_EQ(TextOf("beaten_txt"), "%n%s%s%d%n被击败") << "a name is taken as it is";
}

TEST_F(DieTest, TheDigitsCountDownAndAtZeroTheHeroReturnsToTheCity)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Dies(Death()));
    EXPECT_EQ(D().GetDigitImages(), "currency_no_1_3.png currency_no_1_0.png");
    EXPECT_TRUE(Scheduled());
    std::vector<std::string> seen, expected;
    // The 29 steps leave 29 to 1 seconds. Both digits are always drawn: 9 s left gives the
    // pictures of 0 and 9.
    for (int second = 1; second < 30; ++second) {
        Pass(1.f);
        seen.push_back(D().GetDigitImages());
        const int left = 30 - second;
        expected.push_back("currency_no_1_" + std::to_string(left / 10) + ".png currency_no_1_" +
                           std::to_string(left % 10) + ".png");
    }
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(Payloads(103201).empty()) << "one second still to go";
    // Empties the record, so that the 201 looked for below comes from the end of the countdown.
    TakeHandled();
    // The thirtieth second: it asks for the return to the city and closes the dialog in one step.
    Pass(1.f);
    EXPECT_EQ(Dialog(), nullptr) << "closed at 0";
    EXPECT_FALSE(Scheduled());
    EXPECT_EQ(D().GetDeadline(), 0);
    EXPECT_TRUE(Hero()->GetIsReturnCity());
    EXPECT_EQ(Payloads(103201, 1), (std::vector<std::string>{""})) << "the id alone";
    // 201 goes through the queue, so it takes another frame until it is handled.
    Frames(1);
    EXPECT_EQ(TakeHandledOf({201}), (std::vector<unsigned int>{201}));
    EXPECT_EQ(m_boxes.closed, (std::vector<int>{1})) << "a box the dialog opened goes with it";
}

TEST_F(DieTest, AHiddenDialogStillReturnsToTheCityAfterThirtySeconds)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Death death;
    // The dialog is still made, only not visible, and its countdown runs as usual. Without that, a
    // hero with a hidden dialog would get no return to the city.
    death.hide = 1;
    ASSERT_NO_FATAL_FAILURE(Dies(death));
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_FALSE(Dialog()->isVisible());
    // 29 s without a request, then one more second that brings exactly one.
    for (int second = 0; second < 29; ++second)
        Pass(1.f);
    EXPECT_TRUE(Payloads(103201).empty());
    Pass(1.f);
    EXPECT_EQ(Payloads(103201, 1).size(), 1u);
    EXPECT_EQ(Dialog(), nullptr);
}

// The revive on the spot: the level rule, the two buttons' PK modes, the refusal's box.
class DieReviveTest : public DieTest {};

// One press of a rose button. The mode is the one sent in 103204; it is not looked at where the
// revive is refused.
struct RoseCase {
    const char* what;
    int level, roses;
    const char* button;
    bool allowed;
    int mode;
};

// GoogleTest finds this by the argument's namespace and prints the case's name in place of the
// struct's raw bytes.
void PrintTo(const RoseCase& c, std::ostream* os)
{
    *os << c.what;
}

class DieRoseButtonTest : public DieTest, public ::testing::WithParamInterface<RoseCase> {};

TEST_P(DieRoseButtonTest, TheRoseButtonsAskTheReviveWithTheirModes)
{
    const RoseCase& c = GetParam();
    // Level and roses are set before Enter(), so the hero comes into the world with them.
    m_level = c.level;
    if (c.roses > 0)
        Roses(c.roses);
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Set beforehand so that both outcomes can be told apart: an allowed revive has to clear it, a
    // refused one has to leave it.
    Hero()->SetIsReturnCity(true);
    ASSERT_NO_FATAL_FAILURE(Dies(Death()));
    ASSERT_NO_FATAL_FAILURE(TapButton(c.button));
    Frames(1);
    if (c.allowed) {
        // The rose's id and a byte of 1. The automatic revive sends the same message with a byte
        // of 0.
        const std::string revive = BE32(kRose) + std::string(1, '\1');
        EXPECT_EQ(Payloads(103202, 1), (std::vector<std::string>{revive}));
        EXPECT_EQ(Payloads(103204, 1), (std::vector<std::string>{BE32(c.mode) + BE32(1)}));
        EXPECT_EQ(D().GetReviveState(), CPlayerDieUI::kReviveAsked);
        EXPECT_FALSE(Hero()->GetIsReturnCity());
        EXPECT_TRUE(m_boxes.opened.empty());
    } else {
        EXPECT_TRUE(Payloads(103202).empty());
        EXPECT_TRUE(Payloads(103204).empty());
        // A refusal opens one box, with the id 1, and sends neither request.
        EXPECT_EQ(m_boxes.opened, (std::vector<std::pair<std::string, int>>{{"玫瑰不足", 1}}));
        EXPECT_TRUE(Hero()->GetIsReturnCity());
    }
    EXPECT_TRUE(D().IsShown()) << "open until the hero lives again";
    ASSERT_NO_FATAL_FAILURE(Revives());
    EXPECT_EQ(Dialog(), nullptr);
    // Expected for the allowed cases as well, where no box was opened: the closing of box 1 is
    // asked for in both outcomes.
    EXPECT_EQ(m_boxes.closed, (std::vector<int>{1}));
}

// Below level 15 the revive needs no rose: level 14 passes without one, level 15 is refused
// without one and passes with one. The first button sends mode 3, the second mode 0.
INSTANTIATE_TEST_SUITE_P(
    Levels, DieRoseButtonTest,
    ::testing::Values(RoseCase{"level 14 without a rose", 14, 0, "rose_btn", true, 3},
                      RoseCase{"level 15 without a rose", 15, 0, "rose_btn", false, 0},
                      RoseCase{"level 15 with a rose", 15, 1, "rose_btn", true, 3},
                      RoseCase{"the second button at level 14", 14, 0, "rose2_btn", true, 0},
                      RoseCase{"the second button refused at level 40", 40, 0, "rose2_btn", false, 0}));

TEST_F(DieReviveTest, TheSecondButtonResumesAutoFightAfterTheRevive)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Switched on before the death, because the dialog notes the state at that moment and the
    // death then switches it off.
    Hero()->EnableAutoFight(true, 0);
    ASSERT_TRUE(Hero()->IsOpenAutoFight());
    ASSERT_NO_FATAL_FAILURE(Dies(Death()));
    EXPECT_TRUE(D().GetAutoFightAtDeath());
    EXPECT_FALSE(Hero()->IsOpenAutoFight()) << "the death switches it off";
    // The button hands the noted state on to the hero, to be taken up after the revive, and clears
    // the note so that it cannot count for a later death.
    ASSERT_NO_FATAL_FAILURE(TapButton("rose2_btn"));
    EXPECT_TRUE(Hero()->IsAutoFightAfterRelive());
    EXPECT_FALSE(D().GetAutoFightAtDeath()) << "used once";
}

TEST_F(DieReviveTest, TheBuyButtonOpensTheQuickBuyForOneRose)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Dies(Death()));
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapButton("buy_btn"));
    Frames(1);
    // Without this flag the test would pass if 171 never came, since the payload is only compared
    // inside the loop.
    bool found = false;
    for (const Handled& h : TakeHandled())
        if (h.id == 171) {
            found = true;
            EXPECT_EQ(h.payload, BE32(kRose) + BE32(1));
        }
    EXPECT_TRUE(found);
    // Buying is no choice of a revive, so the dialog has to stay.
    EXPECT_TRUE(D().IsShown());
}

TEST_F(DieReviveTest, TheTownButtonAsksTheCityAndClosesTheDialogThroughTheHub)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Dies(Death()));
    // Drops earlier messages, so that the 201 awaited below is the one that follows the tap.
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapButton("town_btn"));
    // The tap itself only asks and sets the state. The dialog goes when the hub handles 201, which
    // is why the test waits for it before it looks.
    EXPECT_EQ(D().GetReviveState(), CPlayerDieUI::kCityAsked);
    EXPECT_TRUE(Hero()->GetIsReturnCity());
    EXPECT_EQ(Payloads(103201, 1), (std::vector<std::string>{""}));
    ASSERT_TRUE(UntilHandled(201));
    EXPECT_EQ(Dialog(), nullptr) << "the hub's 201 closed it";
    // The countdown still runs out, and then nothing more is asked.
    for (int second = 0; second < 31; ++second)
        Pass(1.f);
    // Still the one request from the tap. The end of the countdown must not ask a second time when
    // the city was already chosen.
    EXPECT_EQ(Payloads(103201).size(), 1u);
    EXPECT_FALSE(Scheduled());
    // The end of the countdown resets the choice, although the dialog itself has long been closed.
    EXPECT_EQ(D().GetReviveState(), CPlayerDieUI::kNothingChosen);
}

class DieAutoReviveTest : public DieTest, public ::testing::WithParamInterface<int> {};

TEST_P(DieAutoReviveTest, TheAutoReviveFlagRevivesAtOnceOnlyWithARose)
{
    const int roses = GetParam();
    // Without a rose the flag has no effect: the dialog opens and counts down as after an ordinary
    // death.
    const bool dialog = roses == 0;
    if (roses > 0)
        Roses(roses);
    ASSERT_NO_FATAL_FAILURE(Enter());
    Death death;
    death.autoRevive = true;
    ASSERT_NO_FATAL_FAILURE(Dies(death));
    EXPECT_EQ(D().IsShown(), dialog);
    EXPECT_EQ(Scheduled(), dialog) << "no countdown without the dialog";
    if (dialog) {
        EXPECT_TRUE(Payloads(103202).empty());
    } else {
        // The last byte is 0 here, where a tapped rose button sends 1.
        EXPECT_EQ(Payloads(103202, 1), (std::vector<std::string>{BE32(kRose) + std::string(1, '\0')}));
        EXPECT_EQ(D().GetReviveState(), CPlayerDieUI::kReviveAsked);
        EXPECT_TRUE(Payloads(103204).empty()) << "no mode change for the automatic revive";
    }
}

INSTANTIATE_TEST_SUITE_P(Roses, DieAutoReviveTest, ::testing::Values(2, 0));

TEST_F(DieReviveTest, ACutDeathMessageOpensTheDialogWithEmptyLinesAndNoKiller)
{
    // With a rose and the flag set, a whole message would revive the hero at once. Only the cut
    // can be what prevents it.
    Roses(1);
    ASSERT_NO_FATAL_FAILURE(Enter());
    // An older record, put there to show that a message cut before the end of the name does not
    // overwrite it.
    Dax::SEnemyName before;
    before.strName = "旧仇";
    before.nId = 1;
    Dax::CGlobalInstanceMsg::GetInstance()->SetAttackerName(before);
    Death death;
    death.autoRevive = true;  // would revive at once if it were whole
    // The number to keep is how many bytes of the message are sent: 8 are the hero's id alone, and
    // ThroughName() - 1 stops one byte before the name is complete.
    struct Cut {
        const char* what;
        size_t keep;
        bool recorded;
    } cuts[] = {
        {"after the hero's id", 8, false},
        {"after the killer template", Death::ThroughTemplate(), false},
        {"inside the name", death.ThroughName() - 1, false},
    };
    for (const Cut& c : cuts) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Dies(death, c.keep));
        ASSERT_NE(Dialog(), nullptr);
        EXPECT_TRUE(D().IsShown());
        EXPECT_EQ(TextOf("beaten_txt"), "");
        EXPECT_EQ(TextOf("beatntime_txt"), "");
        // The countdown starts at 30 even without readable details, so the hero still gets a way
        // back.
        EXPECT_EQ(D().GetDigitImages(), "currency_no_1_3.png currency_no_1_0.png");
        EXPECT_TRUE(Scheduled());
        EXPECT_TRUE(Payloads(103202).empty()) << "no automatic revive";
        EXPECT_EQ(Dax::CGlobalInstanceMsg::GetInstance()->GetAttackerName().strName, "旧仇");
        ASSERT_NO_FATAL_FAILURE(Revives());
    }
    // Whole up to the name, cut in the tail: the killer is known, the lines stay empty.
    death.autoRevive = false;
    // Three bytes into the part behind the name. The record needs the message only up to the name,
    // while the dialog's lines need all of it.
    ASSERT_NO_FATAL_FAILURE(Dies(death, death.ThroughName() + 3));
    EXPECT_TRUE(D().IsShown());
    EXPECT_EQ(TextOf("beaten_txt"), "");
    EXPECT_EQ(Dax::CGlobalInstanceMsg::GetInstance()->GetAttackerName().strName, "恶人");
}

// A map whose rose-resurrection value is 1 forbids the rose revive.
class DieNoRoseMapTest : public DieTest {
protected:
    std::vector<mapw::MapEntry> Maps() const override
    {
        // The base's maps with only the first one changed, so everything else is as in the other
        // tests.
        std::vector<mapw::MapEntry> maps = DieTest::Maps();
        maps[0].roseResurrection = 1;
        return maps;
    }
};

TEST_F(DieNoRoseMapTest, BothRoseButtonsSaySoAndDoNothing)
{
    // Plenty of roses, so that a lack of them cannot be the reason for the refusal.
    Roses(5);
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Dies(Death()));
    EXPECT_EQ(TextOf("rose_btn"), "本地图不可原地复活");
    EXPECT_EQ(TextOf("rose2_btn"), "本地图不可原地复活");
    // Both buttons can still be tapped; the taps must send nothing and leave the choice open.
    for (const char* button : {"rose_btn", "rose2_btn"})
        ASSERT_NO_FATAL_FAILURE(TapButton(button));
    Frames(1);
    EXPECT_TRUE(Payloads(103202).empty());
    EXPECT_TRUE(Payloads(103204).empty());
    EXPECT_EQ(D().GetReviveState(), CPlayerDieUI::kNothingChosen);
}

class DieSkillReviveTest : public DieTest {
protected:
    // The server announces the revive effect for the hero (115106 kind 2, value 3).
    void SkillRevive()
    {
        // Counted before sending, so that the wait ends with this message and not with an earlier
        // 115106.
        const size_t before = HandledCount(115106);
        const fixtures::Bytes b = fixtures::ByteWriter().U8(2).U64(hudtest::kHeroId).I32(3).bytes();
        ServerSends(115106, std::string(b.begin(), b.end()));
        ASSERT_TRUE(UntilHandled(115106, before + 1));
    }
    static std::string Digit()
    {
        CStaticImageShow* digit = D().GetCountdownDigit();
        engine::Sprite* sprite = digit ? digit->GetSprite() : nullptr;
        return sprite ? std::to_string(D().GetShownDigit()) : "<none>";
    }
};

TEST_F(DieSkillReviveTest, TheOverlayCountsFiveToOneAndStaysUntilTheHeroLives)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Dies(Death()));
    ASSERT_NO_FATAL_FAILURE(SkillRevive());
    EXPECT_EQ(Dialog(), nullptr) << "the overlay replaces the dialog";
    ASSERT_NE(D().GetOverlay(), nullptr);
    EXPECT_EQ(D().GetOverlay()->getParent(), Windows());
    EXPECT_EQ(D().GetOverlay()->getZOrder(), 2000);
    EXPECT_EQ(D().GetReviveState(), CPlayerDieUI::kSkillCountdown);
    // The first entry is taken before any time passes. 5 shows at once and after one second, then
    // 4, 3, 2 and 1 after two to five seconds. The last two entries show that the digit stays at 1
    // and does not reach 0.
    std::vector<std::string> seen{Digit()};
    for (int second = 0; second < 7; ++second) {
        Pass(1.f);
        seen.push_back(Digit());
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "5", "4", "3", "2", "1", "1", "1"}));
    // Only the countdown is over: the state is reset and the timer gone, while the overlay waits
    // for the hero's revive.
    EXPECT_EQ(D().GetReviveState(), CPlayerDieUI::kNothingChosen);
    EXPECT_FALSE(Scheduled());
    ASSERT_NE(D().GetOverlay(), nullptr) << "it stays after its countdown";
    EXPECT_TRUE(Payloads(103201).empty()) << "no return to the city";
    ASSERT_NO_FATAL_FAILURE(Revives());
    EXPECT_EQ(D().GetOverlay(), nullptr);
    EXPECT_EQ(Window("hintmap_huadong"), nullptr);
}

TEST_F(DieSkillReviveTest, ADeathDuringTheOverlayOnlyMovesItsEndOneSecond)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Here the overlay comes while no dialog is open, the reverse order of the test above.
    ASSERT_NO_FATAL_FAILURE(SkillRevive());
    // 0 would mean that no countdown is running, so it is checked to be above 0 before the death
    // is compared with it.
    const int deadline = D().GetDeadline();
    ASSERT_GT(deadline, 0);
    // This death must not open the dialog over the overlay or start 30 new seconds; it moves the
    // end by one second and keeps the state.
    ASSERT_NO_FATAL_FAILURE(Dies(Death()));
    EXPECT_EQ(D().GetDeadline(), deadline + 1);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(D().GetReviveState(), CPlayerDieUI::kSkillCountdown);
    // The hub's 201 takes the overlay away.
    Post(201);
    Frames(1);
    EXPECT_EQ(D().GetOverlay(), nullptr);
}

// The revive in the city opens the become-stronger panel with the killer the dialog
// recorded, once the hero arrives in map 20002 with function 911 open.
class DieCityTest : public DieTest {
protected:
    // Adds the city to the base's maps, because the move below needs a map 20002 to lead to.
    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = DieTest::Maps();
        mapw::MapEntry city;
        city.id = 20002;
        city.name = "城";
        city.grid = mapw::MapGrid(40, 30);
        maps.push_back(city);
        return maps;
    }
};

TEST_F(DieCityTest, ArrivingInTheCityAfterTheTownButtonPostsTheKiller)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    G().SetFunOpen(911, true);
    Death death;
    // A listed monster, so the recorded name and kind are known: kWolfName and 0.
    death.killerTemplate = kWolf;
    ASSERT_NO_FATAL_FAILURE(Dies(death));
    ASSERT_NO_FATAL_FAILURE(TapButton("town_btn"));
    ASSERT_EQ(Payloads(103201, 1).size(), 1u);
    // The server moves the hero to the city and revives it there.
    ServerSends(101117, std::string("\x01", 1) + BE32(20002));
    ASSERT_TRUE(UntilHandled(101117));
    // Sent only once 101117 has been handled: the hero has to be on the way to the city before the
    // message that ends the move arrives.
    const fixtures::Bytes end = fixtures::ByteWriter().I32(1).I16(100).I16(100).bytes();
    ServerSends(101120, std::string(end.begin(), end.end()));
    ASSERT_TRUE(UntilHandled(489));
    std::string payload;
    // Goes through the whole record and keeps the payload of the last 489.
    for (const Handled& h : m_handled)
        if (h.id == 489)
            payload = h.payload;
    Dax::CDataParse read(payload.data(), static_cast<unsigned int>(payload.size()));
    EXPECT_EQ(read.ReadString(), kWolfName);
    EXPECT_EQ(read.ReadINT(), 0) << "a monster";
    // A short payload would fail the reader, so this shows that both name and kind were there.
    EXPECT_FALSE(read.Failed());
    // The town button set this flag. The arrival uses it up, so it does not stay set for a later
    // move.
    EXPECT_FALSE(Hero()->GetIsReturnCity());
}

} // namespace
} // namespace dietest
