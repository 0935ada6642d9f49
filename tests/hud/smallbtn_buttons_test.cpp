// The small HUD buttons in the game world: the chat ring and its taps, the slides with
// the HUD collapse and their zone guard, switching a button on while the HUD is
// collapsed, the guild count's form, the to-do entries the recharge and country
// buttons keep and the country war's reminder text held to its bound.
#include "HudMapKit.h"

#include "Config/UITextFormat.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "GuildFeed.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/MainLogicUI/ChatBtnLogic.h"
#include "Logic/MainLogicUI/CountryBtn.h"
#include "Logic/MainLogicUI/FirstRechargeBtn.h"
#include "Logic/MainLogicUI/FlowersBtn.h"
#include "Logic/MainLogicUI/GaiMingBtn.h"
#include "Logic/MainLogicUI/GuildButton.h"
#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "Logic/MainLogicUI/MultiRechargeBtn.h"
#include "Logic/MainLogicUI/ToBeVipBtn.h"
#include "Logic/zone/ZoneManager.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/Utility.h"

namespace hudtest {
namespace {

using namespace Dax;

// Keeps the id of every operator event it is given, whoever raised it; a test has to filter out
// the ids it does not mean.
struct OperatorRecorder : public CObjectBase {
    void On(COperatorEvent& e) { seen.push_back(e.nOperateId); }
    std::vector<int> seen;
    CListenerSet listeners;
};

// The (sub-type, text) of a 411 or 412, or the sub-type of a 413.
struct Reminder {
    // The message id is kept with the content because adding (411), changing (412) and removing
    // (413) an entry can carry the same sub-type.
    unsigned int id;
    int sub;
    std::string text;
    // EXPECT_EQ on vectors of reminders needs this comparison, and the printer below shows the
    // entries in a failure. Both stay in the type's own namespace, where argument-dependent lookup
    // finds them.
    bool operator==(const Reminder& o) const { return id == o.id && sub == o.sub && text == o.text; }
};
std::ostream& operator<<(std::ostream& os, const Reminder& r)
{
    return os << r.id << "{" << r.sub << ", \"" << r.text << "\"}";
}

class SmallButtons : public HudMapTest {
protected:
    // The reminder messages of these buttons' sub-types (the hero keeps others).
    std::vector<Reminder> TakeReminders()
    {
        // Taking the handled messages uses them up, so a call returns what came since the last
        // take, and a test that also wants other messages must fetch them first.
        std::vector<Reminder> out;
        for (const Handled& h : TakeHandled()) {
            // Filtered by id before parsing, because the payload of another message need not start
            // with a sub-type.
            if (h.id != 411 && h.id != 412 && h.id != 413)
                continue;
            CDataParse in(h.payload.data(), static_cast<unsigned int>(h.payload.size()));
            Reminder r{h.id, in.ReadINT(), std::string()};
            // A 413 carries no text, so its text stays empty and compares equal to "".
            if (h.id != 413)
                r.text = in.ReadString();
            // 23 belongs to the cumulative recharge button, 24 to the first recharge button and 28
            // to the country war.
            if (r.sub == 23 || r.sub == 24 || r.sub == 28)
                out.push_back(r);
        }
        return out;
    }

    // The war start time of every country the hero may belong to.
    static void WarBegins(const std::string& when)
    {
        // A count, then per country its id, the start time and three fields left at zero or empty.
        // The pushed 5 must match the loop's bound, or the reader would run short or leave records
        // unread.
        CDataBuff b;
        b.PushShort(5);
        for (int id = 0; id < 5; ++id) {
            b.PushInt(id);
            b.PushString(when);
            b.PushUInt64(0);
            b.PushString("");
            b.PushShort(0);
        }
        // Handed straight to the handler, so the time is in place when this returns and needs no
        // frames.
        ASSERT_TRUE(CGlobalInstanceMsg::GetInstance()->MessageProc(146105, b.GetData(),
                                                                    static_cast<unsigned int>(b.GetLength())));
    }

    // The reminder list's periodic check as it reaches the country button in its turn.
    void ReminderCheck()
    {
        // Calls the one button directly, so no other listener of the check adds reminders. What
        // the button posts still needs frames before TakeReminders can see it.
        CCountryBtn* country = Piece<CCountryBtn>("m_pCountryBtn");
        ASSERT_NE(country, nullptr);
        CProphetNotifyCheck check;
        country->ProphetNotifyCheck(check);
    }
    // The to-do templates read again with this format for the country war (28); the
    // entries go with the old table.
    void CountryFormat(const std::string& format)
    {
        // Starts from the game's own rows and changes the one for 28, so the formats of the other
        // buttons stay as they were.
        std::vector<fixtures::PresageRow> rows = fixtures::GamePresageRows();
        for (fixtures::PresageRow& r : rows)
            if (r.subType == 28) r.showInfo = format;
        ASSERT_TRUE(fixtures::WritePresageTable(m_assets, rows));
        ASSERT_NE(CPresageLogic::GetInstance(), nullptr);
        // Init reads the file just written, so the write has to come first. As the entries are
        // gone afterwards, the next reminder check adds with a 411 where it would otherwise change
        // with a 412.
        CPresageLogic::GetInstance()->Init();
    }

    // The click handler toggles, so it is called just when the state differs; asking twice for the
    // same state does nothing. Callers wrap this in ASSERT_NO_FATAL_FAILURE because a failed
    // ASSERT leaves the helper and not the test.
    static void Collapsed(bool on)
    {
        CHideBtnLogic* collapse = CHideBtnLogic::GetInstance();
        ASSERT_NE(collapse, nullptr);
        if (collapse->GetCurHideFlag() != on)
            collapse->_HideBtnClicked(nullptr);
        ASSERT_EQ(collapse->GetCurHideFlag(), on);
    }

    static engine::Vec2 Pos(const engine::Node* n) { return n->getPosition(); }
};

TEST_F(SmallButtons, TheChatRingStartsOnceOnlyWhileChatIsClosedAndATapTellsWhetherItWasOn)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    CChatBtnLogic* chat = Piece<CChatBtnLogic>("m_pChatBtnLogic");
    ASSERT_NE(chat, nullptr);
    ASSERT_NE(chat->GetButton(), nullptr);
    ASSERT_NE(CChatDateMgr::GetInstance(), nullptr);
    EXPECT_EQ(chat->GetRing(), nullptr);

    // A 150 while the chat window is open starts no ring.
    CChatDateMgr::GetInstance()->SetChatFormOpen(true);
    // UntilHandled makes sure the message has been processed, so the missing ring means it was
    // turned away and not that it is still waiting.
    Post(150, Bool(true));
    ASSERT_TRUE(UntilHandled(150));
    EXPECT_EQ(chat->GetRing(), nullptr);
    CChatDateMgr::GetInstance()->SetChatFormOpen(false);

    Post(150, Bool(true));
    Frames(2);
    COneAnimationShow* ring = chat->GetRing();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->getParent(), chat->GetButton());
    Post(150, Bool(false));
    Frames(2);
    // The second message carries false where the first carried true, yet the ring object stays the
    // same.
    EXPECT_EQ(chat->GetRing(), ring) << "a second 150 leaves the ring that plays";

    // Listens from here on, after the ring messages, so that the recorded ids belong to the two
    // taps.
    OperatorRecorder ops;
    ops.listeners.Listen(CPublicDispatcher::GetInstance(), &ops, &OperatorRecorder::On);
    TakeHandled();
    ASSERT_TRUE(Tap(chat->GetButton()));
    ASSERT_TRUE(UntilHandled(146));
    // The payload tells whether a ring was on at the moment of the tap. The first tap finds one,
    // sends true and removes it; the second finds none and sends false.
    EXPECT_EQ(PayloadsOf(146), std::vector<std::string>{Bool(true)});
    EXPECT_EQ(chat->GetRing(), nullptr);
    ASSERT_TRUE(Tap(chat->GetButton()));
    ASSERT_TRUE(UntilHandled(146));
    EXPECT_EQ(PayloadsOf(146), std::vector<std::string>{Bool(false)});
    // The chat window the taps open and close raises its own 1021.
    std::vector<int> button;
    // Leaves the button's own ids, one 21 for a tap.
    for (int op : ops.seen)
        if (op != 1021)
            button.push_back(op);
    EXPECT_EQ(button, (std::vector<int>{21, 21}));
    // Unsubscribes while ops is still whole, before it goes out of scope.
    ops.listeners.Clear();
}

TEST_F(SmallButtons, APlainMessagesRingGoesWhenItHasPlayedOutAndAShort150IsDropped)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    CChatBtnLogic* chat = Piece<CChatBtnLogic>("m_pChatBtnLogic");
    ASSERT_NE(chat, nullptr);
    // Called directly because the return value matters: 1 for a message the button takes, even
    // with an empty payload, and 0 for one it does not handle.
    EXPECT_EQ(chat->MessageProc(150, nullptr, 0), 1);
    EXPECT_EQ(chat->GetRing(), nullptr) << "no bool, no ring";
    EXPECT_EQ(chat->MessageProc(293, nullptr, 0), 0) << "the chat button does not follow the collapse";
    EXPECT_EQ(chat->MessageProc(294, nullptr, 0), 0);

    Post(150, Bool(false));
    Frames(2);
    ASSERT_NE(chat->GetRing(), nullptr);
    // The 400 frames are an upper limit, so a ring that does not end fails the test instead of
    // hanging it.
    ASSERT_TRUE(FramesUntil([&] { return chat->GetRing() == nullptr; }, 400, kFrameTime)) << "five rounds, then gone";
    // An endless ring stays.
    Post(150, Bool(true));
    Frames(2);
    ASSERT_NE(chat->GetRing(), nullptr);
    Run(3.f, 0.1f);
    EXPECT_NE(chat->GetRing(), nullptr);
}

TEST_F(SmallButtons, TheCollapseSlidesEachButtonUpByItsOffsetAndHidesItOnceTheSlideEnds)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // What a collapse should do to one button's form. The rows are walked by index together with
    // base, so their order must not change between the loops.
    struct Row {
        const char* member;
        // Four offsets pass through PixelToPhysical and two are plain 200, so the two kinds differ
        // wherever that conversion changes the number.
        float offset;  // as the form moves
        bool hidesAtEnd;  // the button's update hides it
    };
    const Row rows[] = {
        {"m_pCountryBtn", PixelToPhysical(150.f), true},
        {"m_pFirstRechargeBtn", PixelToPhysical(350.f), false},
        {"m_pFlowersBtn", PixelToPhysical(310.f), false},
        {"m_pMultiRechargeBtn", 200.f, false},  // as it stands
        {"m_pToBeVipBtn", 200.f, false},
        {"m_pUserCenter", PixelToPhysical(240.f), true},
    };
    // Null for a piece (or form) the hub did not make, so the callers' checks fail.
    auto formOf = [](auto* piece) -> CWidgetForm* { return piece ? piece->GetForm() : nullptr; };
    // Piece needs the member's type at compile time, so each name has its own branch. The name
    // left over, m_pUserCenter, is reached through its window instead. The form is looked up
    // afresh for each check and not held across frames.
    auto form = [&](const char* member) -> CWidgetForm* {
        if (std::string(member) == "m_pCountryBtn") return formOf(Piece<CCountryBtn>(member));
        if (std::string(member) == "m_pFirstRechargeBtn") return formOf(Piece<CFirstRechargeBtn>(member));
        if (std::string(member) == "m_pFlowersBtn") return formOf(Piece<CFlowersBtn>(member));
        if (std::string(member) == "m_pMultiRechargeBtn") return formOf(Piece<CMultiRechargeBtn>(member));
        if (std::string(member) == "m_pToBeVipBtn") return formOf(Piece<CToBeVipBtn>(member));
        return Window("main_wenjuandiaocha");
    };
    // The resting places, read before the 293 moves anything; both the raised place and the return
    // are measured from them.
    std::vector<engine::Vec2> base;
    for (const Row& r : rows) {
        ASSERT_NE(form(r.member), nullptr) << r.member;
        base.push_back(Pos(form(r.member)));
    }
    Post(293);
    ASSERT_TRUE(UntilHandled(293));
    // One short frame of 0.02 catches the slide under way, before its end can hide the two buttons
    // that hide.
    Frames(1, 0.02f);
    for (size_t i = 0; i < std::size(rows); ++i) {
        CWidgetForm* f = form(rows[i].member);
        ASSERT_NE(f, nullptr) << rows[i].member;
        EXPECT_TRUE(f->isVisible()) << rows[i].member << ": shown while it slides";
    }
    // Long enough for the slide to finish, so the exact end position can be compared.
    Run(0.2f);
    for (size_t i = 0; i < std::size(rows); ++i) {
        SCOPED_TRACE(rows[i].member);
        CWidgetForm* f = form(rows[i].member);
        ASSERT_NE(f, nullptr);
        EXPECT_FLOAT_EQ(Pos(f).x, base[i].x);
        // For m_pMultiRechargeBtn this is its resting y plus 200, with x untouched.
        EXPECT_FLOAT_EQ(Pos(f).y, base[i].y + rows[i].offset);
        // m_pCountryBtn and the user centre are gone from sight now; the other four stay visible
        // at their raised place.
        EXPECT_EQ(f->isVisible(), !rows[i].hidesAtEnd);
    }
    Post(294);
    ASSERT_TRUE(UntilHandled(294));
    Frames(1, 0.02f);
    // Matters most for the two hidden forms, which have to be visible from the start of the way
    // back and not from its end.
    for (size_t i = 0; i < std::size(rows); ++i) {
        CWidgetForm* f = form(rows[i].member);
        ASSERT_NE(f, nullptr) << rows[i].member;
        EXPECT_TRUE(f->isVisible()) << rows[i].member << ": shown as the expansion starts";
    }
    Run(0.2f);
    for (size_t i = 0; i < std::size(rows); ++i) {
        CWidgetForm* f = form(rows[i].member);
        ASSERT_NE(f, nullptr) << rows[i].member;
        // Back to the exact starting height, so a collapse and an expansion leave no drift.
        EXPECT_FLOAT_EQ(Pos(f).y, base[i].y) << rows[i].member;
    }
}

// A map and zone to stand in, and what a collapse is then expected to do.
struct GuardCase {
    const char* what;
    int map;
    int zone;  // 0: none
    // Expected of the country button, and of the flower button too where flowersStay holds.
    bool slides;
    bool flowersStay;  // the country-war zone takes the flower button away on arrival
};

class GuardedButtons : public SmallButtons, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardedButtons, InAZoneTheCountryAndFlowerButtonsStayUnlessOnTheCountryWarMap)
{
    const GuardCase& c = GetParam();
    // Set before EnterWorld, which brings the hero to this map.
    m_mapId = c.map;
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The zone is put in place by hand after the arrival and before the 293, since the guard is
    // consulted when the collapse comes.
    if (c.zone)
        CZoneManager::GetInstance()->SetCurZoneObj(new CZoneBase(c.zone));
    CCountryBtn* country = Piece<CCountryBtn>("m_pCountryBtn");
    CFlowersBtn* flowers = Piece<CFlowersBtn>("m_pFlowersBtn");
    CFirstRechargeBtn* first = Piece<CFirstRechargeBtn>("m_pFirstRechargeBtn");
    ASSERT_TRUE(country && country->GetForm());
    ASSERT_TRUE(flowers && flowers->GetForm());
    ASSERT_TRUE(first && first->GetForm());
    // Read after the zone is set, so a move on arrival does not count as part of the slide.
    const float countryY = country->GetForm()->getPositionY();
    const float flowersY = flowers->GetForm()->getPositionY();
    const float firstY = first->GetForm()->getPositionY();
    Post(293);
    ASSERT_TRUE(UntilHandled(293));
    Run(0.2f);
    EXPECT_EQ(country->GetSlide().IsCollapsed(), c.slides);
    EXPECT_FLOAT_EQ(country->GetForm()->getPositionY(), countryY + (c.slides ? PixelToPhysical(150.f) : 0.f));
    // When the zone has taken the flower button away, its height says nothing, so its visibility
    // is checked instead.
    if (c.flowersStay)
        EXPECT_FLOAT_EQ(flowers->GetForm()->getPositionY(), flowersY + (c.slides ? PixelToPhysical(310.f) : 0.f));
    else
        EXPECT_FALSE(flowers->GetForm()->isVisible());
    // A country button that slid is hidden at the end; one held back by the guard stays visible
    // where it was.
    EXPECT_EQ(country->GetForm()->isVisible(), !c.slides);
    // The unguarded buttons slide everywhere.
    EXPECT_FLOAT_EQ(first->GetForm()->getPositionY(), firstY + PixelToPhysical(350.f));
    // The zone manager is a singleton, so the zone is taken out again and does not reach the next
    // case.
    CZoneManager::GetInstance()->SetCurZoneObj(nullptr);
}

// With the same zone 5, kMapId holds the buttons and 20017 lets the country button slide. 42123
// holds them with no zone set at all, so the map alone can decide too.
INSTANTIATE_TEST_SUITE_P(Maps, GuardedButtons,
                         ::testing::Values(GuardCase{"plain", kMapId, 0, true, true},
                                           GuardCase{"zone", kMapId, 5, false, true},
                                           GuardCase{"countryWar", 20017, 5, true, false},
                                           GuardCase{"raceIsland", 42123, 0, false, true}),
                         [](const ::testing::TestParamInfo<GuardCase>& info) { return std::string(info.param.what); });

TEST_F(SmallButtons, SwitchedOnWhileTheHudIsCollapsedTheCountryButtonShowsAtItsRaisedPlace)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    CCountryBtn* country = Piece<CCountryBtn>("m_pCountryBtn");
    CFlowersBtn* flowers = Piece<CFlowersBtn>("m_pFlowersBtn");
    ASSERT_TRUE(country && country->GetForm());
    ASSERT_TRUE(flowers && flowers->GetForm());
    // The slide's base is the resting place, which stays the reference while the form itself is
    // moved or hidden.
    const engine::Vec2 base = country->GetSlide().Base();
    const engine::Vec2 flowersBase = flowers->GetSlide().Base();
    // 272 and 274 switch the country and flower buttons off, 271 and 273 switch them on again.
    // Waiting for the last one posted covers the one before it.
    Post(272);
    Post(274);
    ASSERT_TRUE(UntilHandled(274));
    EXPECT_FALSE(country->GetForm()->isVisible());
    EXPECT_TRUE(country->GetSlide().IsCollapsed()) << "hidden counts as collapsed";
    // The form has moved to its raised place although the HUD was not collapsed.
    EXPECT_FLOAT_EQ(country->GetForm()->getPositionY(), base.y + PixelToPhysical(150.f));

    // The collapse comes while both buttons are off, so neither has a slide running when it is
    // switched on.
    ASSERT_NO_FATAL_FAILURE(Collapsed(true));
    TakeHandled();
    Post(271);
    Post(273);
    ASSERT_TRUE(UntilHandled(273));
    // Longer than a slide takes, so a country button that wrongly treated this as a finished
    // collapse would be hidden by now.
    Run(0.3f);
    EXPECT_TRUE(country->GetForm()->isVisible()) << "no slide is held, so update leaves it";
    EXPECT_FLOAT_EQ(country->GetForm()->getPositionY(), base.y + PixelToPhysical(150.f));
    EXPECT_FLOAT_EQ(flowers->GetForm()->getPositionY(), flowersBase.y + PixelToPhysical(310.f));
    EXPECT_TRUE(flowers->GetForm()->isVisible());

    // The counterpart: with the HUD expanded, off and on again brings the button to its base
    // height and not to the raised one.
    ASSERT_NO_FATAL_FAILURE(Collapsed(false));
    TakeHandled();
    Post(272);
    Post(271);
    ASSERT_TRUE(UntilHandled(271));
    EXPECT_TRUE(country->GetForm()->isVisible());
    EXPECT_FLOAT_EQ(country->GetForm()->getPositionY(), base.y);
}

TEST_F(SmallButtons, TheGuildFormComesAndGoesWithTheCountAndFreesItsSheet)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    CGuildButton* guild = Piece<CGuildButton>("m_pGuildButton");
    ASSERT_NE(guild, nullptr);
    CGuildManager* guilds = CGuildManager::GetInstance();
    ASSERT_NE(guilds, nullptr);
    Frames(2);
    EXPECT_EQ(guild->GetForm(), nullptr) << "nothing waits";

    // The count depends on the office. The leader's row gives 2 + 1 = 3 and the member's gives 1,
    // both ignoring the 9 invitations; without a guild the 4 invitations count and the rest does
    // not.
    const struct {
        unsigned long long guildId;
        int power, applications, diplomacy, invitations;
        int count;
    } counts[] = {
        {7, 1, 2, 1, 9, 3},  // the leader: applications and diplomacy
        {7, 2, 2, 0, 9, 2},  // the deputy
        {7, 0, 2, 1, 9, 1},  // a member: diplomacy only
        {0, 0, 2, 1, 4, 4},  // no guild: invitations
    };
    // What waits, as the server tells it: the applications arrive while the hero leads the
    // guild, then the hero's record gives him his office (1 leader, 2 deputy, 0 member).
    const unsigned long long hero = Hero()->GetEntityID();
    // Sets the whole situation anew: old applications, invitations and diplomacy requests are
    // cleared first, so a call does not depend on the one before.
    auto state = [&](unsigned long long guildId, int power, int applications, int diplomacy, int invitations) {
        guildfeed::HeroGuild(*guilds, guildfeed::Guild(7, "g", {}, {}, hero));
        while (!guilds->GetApplies().empty()) guilds->DelApplyByUserID(guilds->GetApplies().begin()->first);
        while (!guilds->GetInvites().empty()) guilds->DelInviteByUserID(guilds->GetInvites().begin()->first);
        guildfeed::Applications(*guilds, applications);
        guildfeed::Invitations(*guilds, invitations);
        loopback::GuildRecord own = guildfeed::Guild(guildId, "g");
        // The office follows from whose id the guild record names: the hero as leader gives 1, as
        // deputy 2, and zero in both places 0.
        own.leaderId = power == 1 ? hero : 0;
        own.viceId = power == 2 ? hero : 0;
        if (guildId == 0)
            guildfeed::HeroLeavesGuild(*guilds);
        else
            guildfeed::HeroGuild(*guilds, own);
        // The diplomacy request waits in the guild window's development tab.
        for (uint64_t other = 8501; other < 8505; ++other) guildfeed::DiplomacyEnd(*guilds, other);
        // Requests use ids from 8501 up, and the loop before this ends 8501 to 8504. A row with
        // more than four would leave requests behind for the next call.
        for (int i = 0; i < diplomacy; ++i) guildfeed::DiplomacyRequest(*guilds, 8501 + static_cast<uint64_t>(i));
        // Checks what the manager now holds, so a mistake in the feeding shows here and is not
        // taken for one in the button.
        ASSERT_EQ(guilds->waijiaoNum(), diplomacy);
        ASSERT_EQ(guilds->GetCurrentPower(), power);
        ASSERT_EQ(guilds->ApplyNum(), applications);
        ASSERT_EQ(guilds->InviteNum(), invitations);
    };
    for (const auto& c : counts) {
        state(c.guildId, c.power, c.applications, c.diplomacy, c.invitations);
        EXPECT_EQ(CGuildButton::PendingCount(), c.count);
    }

    // 2 applications and 1 diplomacy request, hence the "3" in the text below.
    state(7, 1, 2, 1, 0);
    Frames(2);
    ASSERT_NE(guild->GetForm(), nullptr);
    ASSERT_NE(guild->GetCountText(), nullptr);
    EXPECT_EQ(guild->GetCountText()->GetText(), "3");
    EXPECT_EQ(guild->GetCountText()->GetAlign(), 40u);
    EXPECT_NE(engine::SpriteFrameCache::getInstance()->spriteFrameByName("mainUI_btn_xiaoxi_d.png"), nullptr);

    // The test loads this sheet itself and confirms that frame and texture are there, so their
    // absence later shows that taking the form down freed them.
    ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/faction2.plist"));
    ASSERT_NE(engine::SpriteFrameCache::getInstance()->spriteFrameByName("faction2_mark.png"), nullptr);
    ASSERT_NE(engine::TextureCache::getInstance()->textureForKey("ui/faction2.pvr"), nullptr);
    // Nothing waits any more, so the next update takes the form away.
    state(7, 1, 0, 0, 0);
    Frames(2);
    EXPECT_EQ(guild->GetForm(), nullptr);
    EXPECT_EQ(Window("faction_xiaoxi"), nullptr);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("faction2_mark.png"), nullptr);
    EXPECT_EQ(engine::TextureCache::getInstance()->textureForKey("ui/faction2.pvr"), nullptr);

    // Builds the form a second time, to show that count and alignment are set on a rebuild as
    // well.
    state(7, 1, 0, 1, 0);
    Frames(2);
    ASSERT_NE(guild->GetForm(), nullptr);
    ASSERT_NE(guild->GetCountText(), nullptr);
    EXPECT_EQ(guild->GetCountText()->GetText(), "1");
    EXPECT_EQ(guild->GetCountText()->GetAlign(), 40u);

    // A leader's tap opens the applications, a member's the invitations.
    TakeHandled();
    // A single tap is told from a double one once the double's time has passed.
    ASSERT_TRUE(Tap(guild->GetIcon()));
    // The wait comes before the office changes, because the tap is acted on only after the
    // double-tap time and must still find a leader.
    Run(0.6f, 0.05f);
    // The one diplomacy request counts for a member as well, so the count stays 1 and the form
    // stands for the second tap.
    state(7, 0, 0, 1, 0);
    ASSERT_TRUE(Tap(guild->GetIcon()));
    Run(0.6f, 0.05f);
    EXPECT_EQ(TakeHandledOf({10021, 10023}), (std::vector<unsigned int>{10021, 10023}));

    // Built while the HUD is collapsed, the form hides at once.
    state(7, 1, 0, 0, 0);
    Frames(2);
    // The form is gone at this point, so the collapse cannot hide it; the later build has to look
    // at the collapse state itself.
    Post(293);
    ASSERT_TRUE(UntilHandled(293));
    state(7, 1, 0, 2, 0);
    Frames(2);
    ASSERT_NE(guild->GetForm(), nullptr);
    EXPECT_FALSE(guild->GetForm()->isVisible());
}

TEST_F(SmallButtons, TheRechargeButtonsKeepTheirReminderEntriesInStepWithTheirVisibility)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    CPresageLogic* presage = CPresageLogic::GetInstance();
    ASSERT_NE(presage, nullptr);
    // Built at the hub's start: both entries were added.
    EXPECT_TRUE(presage->HasItem(24));
    EXPECT_TRUE(presage->HasItem(23));
    CFirstRechargeBtn* first = Piece<CFirstRechargeBtn>("m_pFirstRechargeBtn");
    CMultiRechargeBtn* multi = Piece<CMultiRechargeBtn>("m_pMultiRechargeBtn");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(multi, nullptr);
    // Clears the reminders of the start, so the first step sees only its own.
    TakeHandled();

    // 265 and 266 hide and show the first recharge button, 10128 and 10129 the cumulative one.
    // Hiding removes the entry, showing adds it, and showing again posts nothing. The order of the
    // rows matters, as each starts from the state the last one left.
    const struct {
        unsigned int post;
        std::vector<Reminder> reminders;
    } steps[] = {
        {265, {{413, 24, ""}}},
        {266, {{411, 24, "todo24"}}},  // the table's format
        {266, {}},  // the entry is there: nothing
        {10128, {{413, 23, ""}}},
        {10129, {{411, 23, "todo23"}}},
        {10129, {}},
        {270, {}},  // the become-VIP button keeps no entry
        {269, {}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.post);
        Post(s.post);
        ASSERT_TRUE(UntilHandled(s.post));
        // The reminder is itself a message the button posts while handling the step, so it needs
        // further frames to arrive.
        Frames(2);
        EXPECT_EQ(TakeReminders(), s.reminders);
    }
    ASSERT_NE(first->GetForm(), nullptr);
    EXPECT_TRUE(first->GetForm()->isVisible());

    // The first-recharge button's removal takes its entry, the cumulative one's too.
    Post(264);
    Post(10127);
    ASSERT_TRUE(UntilHandled(10127));
    Frames(2);
    // In the order of the two posts, 264 before 10127.
    EXPECT_EQ(TakeReminders(), (std::vector<Reminder>{{413, 24, ""}, {413, 23, ""}}));
    EXPECT_EQ(Window("main_firstrecharge"), nullptr);
    EXPECT_EQ(Window("main_rechargegift"), nullptr);
}

TEST_F(SmallButtons, TheFirstRechargeButtonTakesItsEntryEvenWithoutAFormAndOnlyOnce)
{
    // Leaves the button's widget out of the layout, which has to be set before EnterWorld builds
    // the HUD. Without it the form is not built, but the piece is.
    m_layoutOptions.without = {"mainUI_btn_firstrecharge_u1"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    CFirstRechargeBtn* first = Piece<CFirstRechargeBtn>("m_pFirstRechargeBtn");
    ASSERT_NE(first, nullptr) << "kept as an empty shell";
    EXPECT_EQ(first->GetForm(), nullptr);
    ASSERT_NE(CPresageLogic::GetInstance(), nullptr);
    EXPECT_FALSE(CPresageLogic::GetInstance()->HasItem(24)) << "a button that did not build adds no entry";
    TakeHandled();
    Post(264);
    ASSERT_TRUE(UntilHandled(264));
    Frames(2);
    // The 413 goes out although no entry was added: removal does not check for a form or an entry
    // first.
    EXPECT_EQ(TakeReminders(), (std::vector<Reminder>{{413, 24, ""}}));
}

TEST_F(SmallButtons, TheCountryWarsStartTimeFillsOnlyTheReminderFormatsOneWordWithinItsBound)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Mixes other conversions in with the %s. The time replaces the %s, %d and %n stay as plain
    // text, and %% becomes a single %, as the expected texts show.
    ASSERT_NO_FATAL_FAILURE(CountryFormat("国战%s开始 %d%n%%"));
    TakeHandled();
    // No war time: the entry goes.
    ASSERT_NO_FATAL_FAILURE(ReminderCheck());
    Frames(2);
    EXPECT_EQ(TakeReminders(), (std::vector<Reminder>{{413, 28, ""}}));

    // The table's format: added first, its text changed once it is listed.
    ASSERT_NO_FATAL_FAILURE(WarBegins("20:00"));
    ASSERT_NO_FATAL_FAILURE(ReminderCheck());
    Frames(2);
    EXPECT_EQ(TakeReminders(), (std::vector<Reminder>{{411, 28, "国战20:00开始 %d%n%"}}));
    // The same check with the same time, but the entry is listed by now, so it goes out as a
    // change (412).
    ASSERT_NO_FATAL_FAILURE(ReminderCheck());
    Frames(2);
    EXPECT_EQ(TakeReminders(), (std::vector<Reminder>{{412, 28, "国战20:00开始 %d%n%"}}));

    // A long time from the server: the text stays within 255 bytes, cut at a character.
    const std::string when = std::string(1, 'x') + [] {
        std::string s;
        for (int i = 0; i < 100; ++i) s += "时";  // 3 bytes each
        return s;
    }();
    ASSERT_EQ(when.size(), 301u);
    // The format is read again before the new time is set, so the check below works on an empty
    // list and a plain format.
    ASSERT_NO_FATAL_FAILURE(CountryFormat("国战%s开始"));
    ASSERT_NO_FATAL_FAILURE(WarBegins(when));
    ASSERT_NO_FATAL_FAILURE(ReminderCheck());
    Frames(2);
    const std::vector<Reminder> got = TakeReminders();
    // Fatal, since the lines below index the first entry.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].id, 411u) << "the table read again has no entries";
    EXPECT_LE(got[0].text.size(), 255u);
    EXPECT_EQ(got[0].text, CutUTF8("国战" + when + "开始", 255));
    EXPECT_EQ(got[0].text.size(), 253u) << "6 + 1 + 82 whole characters";
}

TEST_F(SmallButtons, TapsPostTheirPanelsAndRemoveTheRings)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    CFirstRechargeBtn* first = Piece<CFirstRechargeBtn>("m_pFirstRechargeBtn");
    CToBeVipBtn* vip = Piece<CToBeVipBtn>("m_pToBeVipBtn");
    CFlowersBtn* flowers = Piece<CFlowersBtn>("m_pFlowersBtn");
    CMultiRechargeBtn* multi = Piece<CMultiRechargeBtn>("m_pMultiRechargeBtn");
    CCountryBtn* country = Piece<CCountryBtn>("m_pCountryBtn");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(vip, nullptr);
    ASSERT_NE(flowers, nullptr);
    ASSERT_NE(multi, nullptr);
    ASSERT_NE(country, nullptr);
    // The rings must be there before the taps, or their absence at the end would prove nothing.
    ASSERT_NE(first->GetRing(), nullptr);
    ASSERT_NE(vip->GetRing(), nullptr);
    ASSERT_NE(flowers->GetRing(), nullptr);
    ASSERT_NE(multi->GetRing(), nullptr);
    EXPECT_EQ(first->GetRing()->getParent(), first->GetForm());
    EXPECT_FLOAT_EQ(flowers->GetRing()->getScale(), 1.f);
    TakeHandled();
    // Pairs a button with the one message its tap should post.
    const struct {
        CWidget* button;
        unsigned int posted;
    } taps[] = {{first->GetButton(), 262}, {vip->GetButton(), 485}, {flowers->GetButton(), 39},
                {multi->GetButton(), 10125}, {country->GetButton(), 303}};
    for (const auto& t : taps) {
        SCOPED_TRACE(t.posted);
        ASSERT_TRUE(Tap(t.button));
        Frames(2);
        // Filters for all five ids and not just the expected one, so a tap that also opened
        // another panel would fail.
        EXPECT_EQ(TakeHandledOf({262, 485, 39, 10125, 303}), std::vector<unsigned int>{t.posted});
    }
    EXPECT_EQ(first->GetRing(), nullptr);
    EXPECT_EQ(vip->GetRing(), nullptr);
    EXPECT_EQ(flowers->GetRing(), nullptr);
    EXPECT_EQ(multi->GetRing(), nullptr);

    // The to-do entry of the country war opens the country panel as well.
    CPresageClick click;
    // Sent as the to-do list's click event and not as a tap. 28 is the country war's entry; 24,
    // sent next, belongs to the first recharge button and must add no second 303.
    click.nId = 28;
    CPublicDispatcher::GetInstance()->DispatchEvent(click);
    click.nId = 24;
    CPublicDispatcher::GetInstance()->DispatchEvent(click);
    Frames(2);
    EXPECT_EQ(TakeHandledOf({303}), std::vector<unsigned int>{303});
}

TEST_F(SmallButtons, TheRenameCardButtonAsksTheServerAndHidesBehindItsPanel)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The 279 brings up the rename button, so the piece is fetched only after it has been handled.
    Post(279);
    ASSERT_TRUE(UntilHandled(279));
    CGaiMingBtn* rename = Piece<CGaiMingBtn>("m_pGaiMingBtn");
    ASSERT_NE(rename, nullptr);
    ASSERT_NE(rename->GetForm(), nullptr);
    ASSERT_TRUE(Tap(rename->GetButton()));
    // The tap goes to the server as one 103219 with an empty payload.
    EXPECT_EQ(AtServer(103219, 1).size(), 1u);
    EXPECT_EQ(AtServer(103219)[0].payload, "");
    // Called directly, so hiding and showing are checked without opening a panel; the form is kept
    // and just changes its visibility.
    rename->SetFormShow(false);
    EXPECT_FALSE(rename->GetForm()->isVisible());
    rename->SetFormShow(true);
    EXPECT_TRUE(rename->GetForm()->isVisible());
}

} // namespace
} // namespace hudtest
