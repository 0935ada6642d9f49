// The fruit tree in the running client against the loopback server: the requests it sends
// at its start, on opening and on its 180-second refresh, the to-do reminder of sub type
// 18, the to-do click, the request of one own fruit and the remaining-time text.

#include "GodTreeKit.h"

#include "Utility/SkillBuffInfo.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"

namespace godtreetest {
namespace {

std::string Be(std::initializer_list<int> values)
{
    Dax::CDataBuff b;
    for (int v : values)
        b.PushInt(v);
    return hudtest::Bytes(b);
}

// The sub type goes in before the text, the order in which a 411 or 412 carries them. Eight bytes
// stand before the characters, so a payload cut at 8 leaves the text alone.
std::string PresageText(int sub, const std::string& text)
{
    Dax::CDataBuff b;
    b.PushInt(sub);
    b.PushString(text);
    return hudtest::Bytes(b);
}

class GodTreeLogic : public GodTreeTest {
protected:
    // Adds the buff and takes none away, so buffs pile up over the cases of one test. A hero given
    // 1402 and then 1403 counts as VIP type 3.
    void SetVip(int buffId)
    {
        Dax::SBuffInfo buff;
        buff.nBuffId = buffId;
        Hero()->AddBuff(buff);
    }
    // The reminder messages (411-413) the last check posted, in order.
    std::vector<Handled> Check()
    {
        TakeHandled();
        CProphetNotifyCheck check;
        Tree()->ProphetNotifyCheck(check);
        Frames(2);
        std::vector<Handled> out;
        for (const Handled& h : TakeHandled())
            if (h.id >= 411 && h.id <= 413)
                out.push_back(h);
        return out;
    }
};

TEST_F(GodTreeLogic, TheTreeAsksForTheOwnTreeAtItsStartAndOnEveryOpening)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The hub made the tree while it built the HUD, before the hero entered.
    EXPECT_TRUE(FramesUntil([&] { return ServerCount(133201) >= 1; }));
    ASSERT_NO_FATAL_FAILURE(Open());
    // AtServer counts from the hero's entry, so the request of the tree's creation, awaited above,
    // is not in it: this one comes from the opening.
    EXPECT_EQ(AtServer(133201, 1).size(), 1u);
    EXPECT_NE(Window("tree"), nullptr);
    EXPECT_EQ(Tree()->GetTab()->GetSelectedButton(), "mytree");
    // A second 497 closes the window.
    Post(497);
    Frames(3);
    EXPECT_FALSE(Tree()->IsOpened());
    EXPECT_EQ(Window("tree"), nullptr);
    EXPECT_EQ(AtServer(133201).size(), 1u) << "the failed opening asks nothing";
}

// Two waits are told apart: 19.5 + 0.5 = 20 s after the first opening, and 179 + 1 = 180 s after
// an opening that follows a close. The count of 133201 goes 1 (opening), 2 (refresh), 3 (second
// opening), 4 (refresh).
TEST_F(GodTreeLogic, TheRefreshComesTwentySecondsAfterTheFirstOpeningAndAFullPeriodAfterAClose)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Closed, the tree never refreshes.
    Pass(200.f);
    EXPECT_TRUE(AtServer(133201).empty());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(AtServer(133201, 1).size(), 1u);
    Pass(19.5f);
    EXPECT_EQ(AtServer(133201).size(), 1u);
    Pass(0.5f);
    EXPECT_EQ(AtServer(133201, 2).size(), 2u) << "20 s after the first opening";

    Post(498);
    Frames(2);
    EXPECT_FALSE(Tree()->IsOpened());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(AtServer(133201, 3).size(), 3u);
    Pass(179.f);
    EXPECT_EQ(AtServer(133201).size(), 3u) << "after a close the whole period";
    Pass(1.f);
    EXPECT_EQ(AtServer(133201, 4).size(), 4u);
}

// In these cases the refresh asks for 133201, and the tab and the guild decide whether 133204 or
// 133206 goes with it. The faction tab without a guild (id 0) asks for nothing more.
TEST_F(GodTreeLogic, TheRefreshAsksForWhatTheSelectedTabShows)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const struct {
        const char* tab;
        unsigned long long guild;
        uint32_t asked;  // besides 133201; 0 none
    } cases[] = {
        {"mytree", 55, 0},
        {"factiontree", 55, 133204},
        {"factiontree", 0, 0},
        {"message", 0, 133206},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.tab) + " in guild " + std::to_string(c.guild));
        Hero()->_SetBanghuiID(c.guild);
        ASSERT_NO_FATAL_FAILURE(Open());
        Dax::CTab* tab = Tree()->GetTab();
        Dax::CCheckbox* box = dynamic_cast<Dax::CCheckbox*>(Tree()->GetMainForm()->GetChild(c.tab));
        ASSERT_NE(box, nullptr);
        tab->SetSelCheckBox(box);
        Tree()->TabClickEvent(box);
        Frames(1);
        // Counted after the tab change, so that whatever the opening or the change itself asked
        // for is not taken for the refresh.
        const size_t before204 = AtServer(133204).size(), before206 = AtServer(133206).size();
        const size_t before201 = AtServer(133201).size();
        // The next refresh, one period on (one frame passes it once).
        Pass(180.f);
        // In the first case the refresh is due 20 s after the opening, in the later ones after 180
        // s; the single frame of 180 s reaches both and gives one request.
        EXPECT_EQ(AtServer(133201, before201 + 1).size(), before201 + 1);
        EXPECT_EQ(AtServer(133204).size(), before204 + (c.asked == 133204 ? 1 : 0));
        EXPECT_EQ(AtServer(133206).size(), before206 + (c.asked == 133206 ? 1 : 0));
        Post(498);
        Frames(2);
    }
}

// 411 puts the entry into the to-do list, 412 changes it and 413 takes it out. The speed-ups left
// are the day's limit less those used: 6 - 3 = 3, for VIP type 2 8 - 6 = 2, for type 3 9 - 6 = 3.
// With no ripe fruit, a running cool-down or no speed-up left ends the reminder. The VIP cases
// stand last because their buffs stay on the hero.
TEST_F(GodTreeLogic, TheReminderOfSubType18)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    struct Case {
        const char* what;
        bool open;               // function 109 unlocked
        std::vector<int> ripe;   // ripe own slots
        int speedUps, coolDown;
        int vipBuff;             // 0: none
        bool listed;             // the to-do list holds entry 18 already
        unsigned int want;       // 0: nothing posted
        std::string text;
    };
    const Case cases[] = {
        {"locked", false, {2}, 0, 0, 0, false, 0, ""},
        {"a ripe fruit", true, {2}, 0, 0, 0, false, 411, "神树果实已成熟"},
        {"a ripe gold fruit counts too", true, {7}, 0, 0, 0, false, 411, "神树果实已成熟"},
        {"three of six left", true, {}, 3, 0, 0, false, 411, "今日还可加速3次"},
        {"three left, listed: changed", true, {}, 3, 0, 0, true, 412, "今日还可加速3次"},
        {"six of six used", true, {}, 6, 0, 0, true, 413, ""},
        {"a cool-down running", true, {}, 1, 30, 0, true, 413, ""},
        {"VIP type 2: eight a day", true, {}, 6, 0, 1402, false, 411, "今日还可加速2次"},
        {"VIP type 3: nine a day", true, {}, 6, 0, 1403, false, 411, "今日还可加速3次"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CGodTree::kFunction, c.open);
        if (c.vipBuff)
            SetVip(c.vipBuff);
        ASSERT_NO_FATAL_FAILURE(SendOwn(Own(c.ripe, {}, c.speedUps, c.coolDown)));
        Dax::CPresageLogic* presage = Dax::CPresageLogic::GetInstance();
        ASSERT_NE(presage, nullptr);
        // The list lives on from case to case, so the entry is put in or taken out by hand. An
        // entry added here gets a text that no case expects, which makes the 412 a real change.
        if (c.listed && !presage->HasItem(18))
            presage->AddItem(18, "old");
        if (!c.listed)
            presage->ReMoveItem(18);
        const std::vector<Handled> posted = Check();
        if (!c.want) {
            EXPECT_TRUE(posted.empty());
            continue;
        }
        ASSERT_EQ(posted.size(), 1u);
        EXPECT_EQ(posted[0].id, c.want);
        EXPECT_EQ(posted[0].payload, c.want == 413 ? Be({18}) : PresageText(18, c.text));
    }
}

TEST_F(GodTreeLogic, AFormatOfOnePartLeavesTheReminderAlone)
{
    // Without an underscore the format has one part, where the reminder needs two. The ripe fruit
    // and the unlocked function would otherwise bring a 411.
    m_remindFormat = "只有一段%d";
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CGodTree::kFunction, true);
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({1}, {})));
    TakeHandled();
    CProphetNotifyCheck check;
    Tree()->ProphetNotifyCheck(check);
    Frames(2);
    for (const Handled& h : TakeHandled())
        EXPECT_TRUE(h.id < 411 || h.id > 413) << h.id;
}

TEST_F(GodTreeLogic, AFormatOfThreePartsLeavesTheReminderAlone)
{
    m_remindFormat = "一_二_%d";
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CGodTree::kFunction, true);
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({1}, {})));
    TakeHandled();
    CProphetNotifyCheck check;
    Tree()->ProphetNotifyCheck(check);
    Frames(2);
    for (const Handled& h : TakeHandled())
        EXPECT_TRUE(h.id < 411 || h.id > 413) << h.id;
}

TEST_F(GodTreeLogic, ATextFromTheTableIsNeverAFormatAndIsCutAtAWholeCharacter)
{
    // A "%s" stays as written; the text is held to 255 bytes, cut between characters.
    std::string longTail;
    for (int i = 0; i < 120; ++i)
        longTail += "果";
    // Each 果 is 3 bytes in UTF-8, so the tail alone is 360 bytes and has to be cut. Used as a
    // printf format, the "%s" would read an argument that was not meant for it.
    m_remindFormat = "熟_%s剩%d" + longTail;
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CGameGuide::GetInstance()->SetFunOpen(Dax::CGodTree::kFunction, true);
    ASSERT_NO_FATAL_FAILURE(SendOwn(Own({}, {}, 2)));
    TakeHandled();
    CProphetNotifyCheck check;
    Tree()->ProphetNotifyCheck(check);
    Frames(2);
    std::string text;
    for (const Handled& h : TakeHandled())
        if (h.id == 411)
            text = h.payload.substr(8);
    ASSERT_FALSE(text.empty());
    // Two of six speed-ups are used, so "%s剩4" is 2 + 3 + 1 = 6 bytes. Up to 255 there is room for
    // 249 more, 83 characters of 3 bytes, so what follows the first 6 must divide by 3.
    EXPECT_EQ(text.compare(0, 6, "%s剩4"), 0) << text;
    EXPECT_LE(text.size(), 255u);
    EXPECT_EQ((text.size() - 6) % 3, 0u) << "whole characters only";
}

TEST_F(GodTreeLogic, ATodoClickOfSubType18OpensTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // 17 goes first, while the window is still closed: after 18 it would be open and could no
    // longer show that 17 leaves it alone.
    for (int sub : {17, 18}) {
        SCOPED_TRACE(sub);
        TakeHandled();
        CPresageClick click;
        click.nId = sub;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(click);
        Frames(3);
        EXPECT_EQ(TakeHandledOf({497}).size(), sub == 18 ? 1u : 0u);
        EXPECT_EQ(Tree()->IsOpened(), sub == 18);
    }
}

TEST_F(GodTreeLogic, OneOwnFruitRequestCarriesItsOpAndId)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Kind 1 is sent as op 3 and kind 2 as op 1; the other kinds tried here, and the id 0, send
    // nothing. The first id has eight different bytes, so a wrong byte order or a cut to 32 bits
    // would show.
    const struct {
        int kind;
        long long id;
        int op;  // 0: nothing sent
    } cases[] = {{1, 0x0102030405060708LL, 3}, {2, 77, 1}, {3, 77, 0}, {0, 77, 0}, {1, 0, 0}, {2, 0, 0}};
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + "/" + std::to_string(c.id));
        Tree()->SendToServer(c.kind, c.id);
        if (!c.op) {
            EXPECT_EQ(AtServer(133202).size(), sent);
            continue;
        }
        const std::vector<loopback::ReceivedFrame> got = AtServer(133202, ++sent);
        ASSERT_EQ(got.size(), sent);
        Dax::CDataBuff want;
        want.PushChar(static_cast<char>(c.op));
        want.PushUInt64(static_cast<unsigned long long>(c.id));
        EXPECT_EQ(got.back().payload, hudtest::Bytes(want));
    }
}

TEST_F(GodTreeLogic, TheRemainingTimeText)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Each number is followed by its label. Days are left out when there are none, while hours,
    // minutes and seconds are written even at 0. Modes 0 and 1 put a text in front, 2 to 4 one
    // behind, 5 none. So 720 s in mode 1 is the front text, then 0, 12 and 0 with their labels, as
    // 720 / 60 = 12.
    const struct {
        int seconds, mode;
        const char* want;
    } cases[] = {
        {86400 + 3600 + 60 + 1, 2, "1t1061200051t1039200271t1039200251t103920026t103220018"},
        {59, 0, "t1032200160t1039200270t10392002559t103920026"},
        {720, 1, "t1032200170t10392002712t1039200250t103920026"},
        {3600, 3, "1t1039200270t1039200250t103920026t103220019"},
        {61, 4, "0t1039200271t1039200251t103920026t103220020"},
        {2 * 86400, 5, "2t1061200050t1039200270t1039200250t103920026"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.seconds) + " mode " + std::to_string(c.mode));
        EXPECT_EQ(Dax::CGodTree::GetTimeString(c.seconds, c.mode), c.want);
    }
}

TEST_F(GodTreeLogic, AWindowShortOfAWidgetStaysClosedWithOneLine)
{
    m_cuts.without = {"message_form"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The hub's creation asks once; that request may still be on its way when the hero
    // has entered, so it is awaited over the whole connection first.
    ASSERT_TRUE(FramesUntil([&] { return m_game.framesWithId(133201).size() == 1; }));
    Post(497);
    Frames(3);
    EXPECT_FALSE(Tree()->IsOpened());
    EXPECT_EQ(Window("tree"), nullptr);
    // The opening that fails posts a 498 itself, so the 497 is followed by a close that nobody
    // tapped.
    EXPECT_EQ(TakeHandledOf({497, 498}), (std::vector<unsigned int>{497, 498}));
    AtServer(133201);  // a short settle of the connection
    EXPECT_EQ(m_game.framesWithId(133201).size(), 1u) << "a failed opening asks for nothing";
}

}  // namespace
}  // namespace godtreetest
