// The prison in the running client: the notice window it opens the frame after arrival
// and closes on leaving, the server's time (103134) counted down once per second of
// frame time with the fraction past the second dropped, the time and value texts set
// only while time is left, cut messages dropped whole, and a window lacking a text held
// but never shown.

#include <climits>
#include <string>

#include "PrisonKit.h"

namespace prisontest {
namespace {

size_t NoticesStanding()
{
    size_t n = 0;
    if (Dax::CWidgetMgr* mgr = Dax::CWidgetMgr::GetInstance())
        for (engine::Node* child : mgr->getChildren()) {
            Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(child);
            n += form && form->GetName() == kNotice ? 1 : 0;
        }
    return n;
}

class PrisonZone : public PrisonTest {
protected:
    // The window made again, its texts as it opened.
    Dax::CWidgetForm* Reopen()
    {
        EXPECT_NO_FATAL_FAILURE(Client(MsgId::kPrisonWindowClose));
        EXPECT_EQ(Window(kNotice), nullptr);
        EXPECT_NO_FATAL_FAILURE(Client(MsgId::kPrisonWindowOpen));
        return Window(kNotice);
    }
};

TEST_F(PrisonZone, TheNoticeOpensOnArrivalAndCountsTheServersTimeDown)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    TakeHandled();
    const size_t opened = HandledCount(MsgId::kPrisonWindowOpen);
    ASSERT_NO_FATAL_FAILURE(TransferTo(kPrisonMap));
    ASSERT_TRUE(StillUntilHandled(MsgId::kPrisonWindowOpen, opened + 1)) << "the prison posts 10044";
    // The prison keeps the common HUD as it is.
    for (unsigned int hidden : {371u, 426u, 10128u})
        EXPECT_EQ(HandledCount(hidden), 0u) << hidden;
    Frames(1, 0.f);
    Dax::CWidgetForm* form = Window(kNotice);
    ASSERT_NE(form, nullptr);
    ASSERT_NE(Prison(), nullptr);
    EXPECT_EQ(Prison()->GetForm(), form);
    EXPECT_TRUE(form->isVisible());
    EXPECT_TRUE(Drawn(form, "static_txt_01", "t104310003"));
    EXPECT_TRUE(Drawn(form, "static_txt_02", "t104310002"));
    EXPECT_TRUE(Drawn(form, "static_txt_03", "t104310001"));

    ASSERT_NO_FATAL_FAILURE(Info(7, 3661));
    // The second that ran before the message ends within five quarters; the count goes
    // down first, then shows.
    const int first = TicksUntil(3660);
    ASSERT_GE(first, 0);
    EXPECT_LE(first, 5);
    Frames(1, 0.f);
    EXPECT_TRUE(Drawn(form, "static_txt_02", "剩余01:01:00"));
    EXPECT_TRUE(Drawn(form, "static_txt_03", "t1075200027"));
    // The next second starts from nothing: four quarters are not past it, the fifth is.
    EXPECT_EQ(TicksUntil(3659), 5);
    Frames(1, 0.f);
    EXPECT_TRUE(Drawn(form, "static_txt_02", "剩余01:00:59"));

    // A second 10044 while the window stands changes nothing.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kPrisonWindowOpen));
    EXPECT_EQ(Window(kNotice), form);
    EXPECT_EQ(NoticesStanding(), 1u);
    EXPECT_EQ(Text(form, "static_txt_02"), "剩余01:00:59");

    // Leaving takes the window with the zone.
    ASSERT_NO_FATAL_FAILURE(TransferTo(hudtest::kMapId));
    EXPECT_EQ(Prison(), nullptr);
    EXPECT_EQ(Window(kNotice), nullptr);
}

TEST_F(PrisonZone, TheTextsAfterTheFirstSecond)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const struct {
        int remaining;
        const char* time;  // null: the texts stay as the window opened
    } cases[] = {
        {3661, "剩余01:01:00"},
        {90001, "剩余25:00:00"},  // whole days in the hours
        // Past what 32 bits of milliseconds hold: the helpers' longest time, not a wrapped one.
        {4294969, "剩余1193:02:47"},
        {INT_MAX, "剩余1193:02:47"},
        {1, nullptr},  // the first second takes it to 0
        {0, nullptr},
        {-3, nullptr},
    };
    for (const auto& c : cases) {
        Dax::CWidgetForm* form = Reopen();
        ASSERT_NE(form, nullptr);
        ASSERT_NO_FATAL_FAILURE(Info(11, c.remaining));
        EXPECT_GE(TicksUntil(c.remaining - 1), 0) << c.remaining;
        Frames(1, 0.f);
        if (c.time) {
            EXPECT_TRUE(Drawn(form, "static_txt_02", c.time)) << c.remaining;
            EXPECT_TRUE(Drawn(form, "static_txt_03", "t10752000211")) << c.remaining;
        } else {
            EXPECT_TRUE(Drawn(form, "static_txt_02", "t104310002")) << c.remaining;
            EXPECT_TRUE(Drawn(form, "static_txt_03", "t104310001")) << c.remaining;
        }
    }

    // The unseen count stops at the int's end instead of wrapping round to a long time.
    Dax::CWidgetForm* form = Reopen();
    ASSERT_NE(form, nullptr);
    ASSERT_NO_FATAL_FAILURE(Info(11, INT_MIN));
    for (int i = 0; i < 12; ++i)
        Pass(kQuarter);
    EXPECT_EQ(Prison()->GetRemainingSeconds(), INT_MIN);
    EXPECT_EQ(Text(form, "static_txt_02"), "t104310002");
}

TEST_F(PrisonZone, TheLastSecondStaysShownWhileTheCountGoesOnBelowZero)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CWidgetForm* form = Window(kNotice);
    ASSERT_NE(form, nullptr);
    ASSERT_NO_FATAL_FAILURE(Info(5, 3));
    const struct {
        int remaining;
        const char* time;
    } steps[] = {{2, "剩余00:00:02"}, {1, "剩余00:00:01"}, {0, "剩余00:00:01"}, {-1, "剩余00:00:01"}};
    for (const auto& s : steps) {
        EXPECT_GE(TicksUntil(s.remaining), 0) << s.remaining;
        EXPECT_EQ(Text(form, "static_txt_02"), s.time) << s.remaining;
        EXPECT_EQ(Text(form, "static_txt_03"), "t1075200025") << s.remaining;
    }
}

TEST_F(PrisonZone, ACutMessageIsDroppedWholeAndTheCountGoesOn)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CWidgetForm* form = Window(kNotice);
    ASSERT_NE(form, nullptr);
    ASSERT_NO_FATAL_FAILURE(Info(7, 100));
    ASSERT_GE(TicksUntil(99), 0);
    Frames(1, 0.f);
    ASSERT_EQ(Text(form, "static_txt_03"), "t1075200027");
    const fixtures::Bytes whole = fixtures::PrisonInfoMessage(9, 5000);
    for (size_t cut : {0u, 3u, 4u, 7u}) {
        const int before = Prison()->GetRemainingSeconds();
        ASSERT_NO_FATAL_FAILURE(Info(fixtures::ZoneTypeCut(whole, cut)));
        EXPECT_EQ(Prison()->GetShownValue(), 7) << cut;
        EXPECT_EQ(Prison()->GetRemainingSeconds(), before) << cut;
    }
    ASSERT_GE(TicksUntil(98), 0);
    EXPECT_EQ(Text(form, "static_txt_02"), "剩余00:01:38");
    EXPECT_EQ(Text(form, "static_txt_03"), "t1075200027");

    // Bytes past the two fields are not read.
    fixtures::Bytes longer = whole;
    longer.insert(longer.end(), {1, 2, 3, 4});
    ASSERT_NO_FATAL_FAILURE(Info(longer));
    EXPECT_EQ(Prison()->GetShownValue(), 9);
    ASSERT_GE(TicksUntil(4999), 0);
    Frames(1, 0.f);
    EXPECT_TRUE(Drawn(form, "static_txt_02", "剩余01:23:19"));
    EXPECT_TRUE(Drawn(form, "static_txt_03", "t1075200029"));
}

// A window without one of its three texts.
class PrisonCut : public PrisonTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PrisonCut, IsHeldButNeverShownAndTheCountSetsNothing)
{
    m_omit = {GetParam()};
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(Window(kNotice), nullptr);
    Dax::CWidgetForm* held = Prison()->GetForm();
    ASSERT_NE(held, nullptr) << "the loaded window stays held";
    ASSERT_NO_FATAL_FAILURE(Info(3, 100));
    ASSERT_GE(TicksUntil(98), 0) << "the count runs without the window";
    for (const char* name : {"static_txt_01", "static_txt_02", "static_txt_03"}) {
        if (std::string(name) == GetParam())
            continue;
        EXPECT_EQ(Text(held, name), std::string("layout ") + name);
    }
    // Held, so another 10044 is turned away.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kPrisonWindowOpen));
    EXPECT_EQ(Prison()->GetForm(), held);
    EXPECT_EQ(Window(kNotice), nullptr);
    ASSERT_NO_FATAL_FAILURE(TransferTo(hudtest::kMapId));
    EXPECT_EQ(Prison(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachText, PrisonCut, ::testing::Values("static_txt_01", "static_txt_02", "static_txt_03"));

} // namespace
} // namespace prisontest
