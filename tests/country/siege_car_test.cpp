// The siege-car panel through the hub against the loopback server: the car's figures drawn
// from its table, an unknown car shown empty with an empty bar, the seal on the overview
// map, the shot refused outside the war or without the money, and a charged shot fired the
// frame after the bar is full with the same four values to the server and to the zone.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "CountryKit.h"
#include "Engine/Sprite.h"
#include "Logic/CountryWar/BattleCar.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CTouchImage.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/Utility.h"

namespace {

using namespace countrytest;
using fixtures::ByteWriter;
using fixtures::Bytes;

// Drives the siege-car panel from three sides: client messages open and close it, server messages
// set the war state, the money and the seal's place, and taps and touches play the shot. The
// fixture's lookups go back to the hub on each call, so a panel closed between two steps shows up
// as null and not as a stale pointer. A shot runs in a fixed order: enter the world, set state and
// money, open the car, tap the shoot button, touch the map, then let frame time fill the bar. Each
// stage is checked before the next one is started, because a later step has no meaning if the
// earlier one was refused.
class SiegeCar : public CountryTest {
protected:
    void SetUp() override
    {
        CountryTest::SetUp();
        Words({106210026, 106210027, 106210028, 106210029, 106210030, 106210031, 106210032, 106210033, 106210035,
               106220001, 106220002, 106220003});
    }
    void HeroRecord(fixtures::HeroEnterRecord& record) override { (void)record; }

    // FindPanel hands back an untyped pointer, so this cast is unchecked: the name and the class
    // must be kept matching by hand. Null means the panel is closed, which several cases test for.
    Dax::CBattleCar* Car() { return static_cast<Dax::CBattleCar*>(const_cast<void*>(Hub().FindPanel("m_pBattleCar"))); }
    // An ASSERT in a helper returns from the helper alone, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well. The frame after the message lets the panel
    // be built before it is looked up.
    void Open(int key)
    {
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kSiegeCarWindow, ByteWriter().I32(key).I32(0).bytes()));
        Frames(1);
        ASSERT_NE(Car(), nullptr);
        // What the cases below reach into: missing when the window's layout or pictures are.
        ASSERT_NE(Form(), nullptr);
        ASSERT_NE(Bar(), nullptr);
        ASSERT_NE(ShootButton(), nullptr);
        ASSERT_NE(Car()->GetSealIcon(), nullptr);
    }
    // The cases use 1 for a war in which the car may fire and 0 for no war.
    void WarState(int state)
    {
        ASSERT_NO_FATAL_FAILURE(Server(146107, ByteWriter().U8(static_cast<uint8_t>(state)).bytes()));
    }
    void Money(int money) { ASSERT_NO_FATAL_FAILURE(Server(MsgId::kBagMoney, ByteWriter().I32(money).bytes())); }
    // Null while the panel is closed, and the two lookups below pass that null on instead of
    // reaching through it. They also give null when the named child is of another class.
    Dax::CWidgetForm* Form() { return Car() ? Car()->GetWindow() : nullptr; }
    Dax::CProgressUI* Bar() { return Form() ? dynamic_cast<Dax::CProgressUI*>(Form()->GetChild("currency_frame_load1")) : nullptr; }
    Dax::CButton* ShootButton() { return Form() ? dynamic_cast<Dax::CButton*>(Form()->GetChild("currency_btn211")) : nullptr; }
    // Takes a point in the map widget's own coordinates and turns it into a world point, so cases
    // don't depend on where the window sits. The frame it runs counts toward the charge.
    void TouchMap(float x, float y)
    {
        ASSERT_NE(Form(), nullptr);
        Dax::CTouchImage* map = dynamic_cast<Dax::CTouchImage*>(Form()->GetChild("imagebig"));
        ASSERT_NE(map, nullptr);
        TouchAt(map->convertToWorldSpace(engine::Vec2(x, y)));
        Frames(1);
    }
    // HandledOf hands over what was gathered since it was last read, so a second call counts newer
    // notices and not the same ones again.
    size_t Notices(const std::string& text)
    {
        size_t n = 0;
        for (const std::string& p : HandledOf(MsgId::kNoticeClient))
            n += p.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(SiegeCar, EachCarShowsItsFiguresAndAnUnknownOneShowsNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Keys may share one set of figures but differ in what the panel must show: 12350 and 12370
    // are both type 1, while 12330 is type 4. The unknown key comes last, after six filled panels,
    // so figures left over from an earlier car would be seen.
    const struct {
        int key;
        std::vector<std::string> shown;  // strength, radius, charge, cost
        int charge, type;
    } cases[] = {
        {12350, {"3000", "10", "4", "120000"}, 4, 1}, {12370, {"3000", "10", "4", "120000"}, 4, 1},
        {12360, {"7000", "12", "1", "1000000"}, 1, 3}, {12320, {"2000", "16", "6", "120000"}, 6, 2},
        {12340, {"2000", "16", "6", "120000"}, 6, 2}, {12330, {"5000", "18", "3", "1000000"}, 3, 4},
        {99999, {"", "", "", ""}, 0, 0},
    };
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Open(c.key));
        std::vector<std::string> shown;
        for (const char* name : {"static_txt4", "static_txt7", "static_txt9", "static_txt11"})
            shown.push_back(Text(Form(), name));
        EXPECT_EQ(shown, c.shown) << c.key;
        EXPECT_EQ(Car()->GetChargeTime(), c.charge) << c.key;
        EXPECT_EQ(Car()->GetCarType(), c.type) << c.key;
        // Six is the number of known keys in the cases; a lookup that inserted 99999 would make it
        // seven.
        EXPECT_EQ(Car()->GetCars().size(), 6u) << "looking up adds no record";
        EXPECT_EQ(Text(Form(), "static_txt13"), "t106210026");
        EXPECT_EQ(Text(Form(), "check_dangqian"), "t106220001");
        EXPECT_EQ(ShootButton()->GetText(), "t106210028");
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kSiegeCarClose));
        Frames(1);
        EXPECT_EQ(Car(), nullptr);
    }
}

// The charge time here is 0, and elapsed time over total would be 0 / 0, which is NaN. No money is
// sent first, so this car's shot must also pass the money check without any.
TEST_F(SiegeCar, AnUnknownCarChargesWithAnEmptyBarAndNoNaN)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(WarState(1));
    ASSERT_NO_FATAL_FAILURE(Open(99999));
    Tap(ShootButton());
    Frames(1);
    ASSERT_TRUE(Car()->IsAiming());
    TouchMap(100, 100);  // its frame charges the 0 s at once and sets the bar
    EXPECT_FALSE(Car()->IsCharging());
    const float shown = Bar()->GetPercentage();
    EXPECT_FALSE(std::isnan(shown));
    EXPECT_FLOAT_EQ(shown, 0.f);
}

TEST_F(SiegeCar, OutsideTheWarTheShotIsRefusedAndThePanelCloses)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Far above the car's cost of 1000000, so the war state is left as the one reason to refuse.
    ASSERT_NO_FATAL_FAILURE(Money(5000000));
    ASSERT_NO_FATAL_FAILURE(WarState(0));
    ASSERT_NO_FATAL_FAILURE(Open(12330));
    EXPECT_FALSE(Car()->GetSealIcon()->isVisible()) << "no war: no seal on the map";
    // Read and thrown away, so the count at the end covers the tap alone.
    HandledOf(MsgId::kNoticeClient);
    Tap(ShootButton());
    ASSERT_TRUE(UntilHandled(MsgId::kSiegeCarClose));
    Frames(1);
    EXPECT_EQ(Car(), nullptr);
    EXPECT_EQ(Notices("t106220002"), 1u);
}

TEST_F(SiegeCar, WithoutTheMoneyNothingIsAimedOrSent)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(WarState(1));
    // One short of the 1000000 that car 12330 costs; the charged-shot case uses the exact sum, and
    // the two together pin the limit.
    ASSERT_NO_FATAL_FAILURE(Money(999999));
    ASSERT_NO_FATAL_FAILURE(Open(12330));
    EXPECT_TRUE(Car()->GetSealIcon()->isVisible());
    Requests(MsgId::kSiegeCarFire);
    Tap(ShootButton());
    Frames(1);
    EXPECT_FALSE(Car()->IsAiming());
    EXPECT_TRUE(ShootButton()->GetIsEnable());
    EXPECT_EQ(Notices("t106220003"), 1u);
    TouchMap(250, 150);
    EXPECT_FALSE(Car()->IsCharging()) << "a touch before the shoot button does nothing";
    // Longer than this car's 3 s charge, so a shot started by mistake would have fired before the
    // requests are read.
    Pass(5.f);
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_TRUE(Requests(MsgId::kSiegeCarFire).empty());
    EXPECT_NE(Car(), nullptr);
}

TEST_F(SiegeCar, AChargedShotFiresTheFrameAfterTheBarIsFull)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(WarState(1));
    ASSERT_NO_FATAL_FAILURE(Money(1000000));
    ASSERT_NO_FATAL_FAILURE(Open(12330));
    Requests(MsgId::kSiegeCarFire);
    Tap(ShootButton());
    Frames(1);
    ASSERT_TRUE(Car()->IsAiming());
    EXPECT_FALSE(ShootButton()->GetIsEnable());
    TouchMap(250, 150);
    ASSERT_TRUE(Car()->IsCharging());
    // At ten map pixels a unit and 25 pixels a tile, touch x 250 gives 2500 / 25 = 100. The
    // touch's y counts from the bottom and the target's from the top, so 150 is turned over before
    // it is scaled.
    EXPECT_FLOAT_EQ(Car()->GetTargetX(), 100.f);
    EXPECT_FLOAT_EQ(Car()->GetTargetY(), 100.f);
    EXPECT_TRUE(Car()->GetCrosshair()->isVisible());
    Tap(ShootButton());  // while charging: nothing
    Frames(1);
    // The map touch ended the aiming, and the tap must not begin it again in the middle of a
    // charge.
    EXPECT_FALSE(Car()->IsAiming());

    // Another NPC leaving keeps the panel; charge 3 s in frames the test times.
    CNpcLeaveMap other;
    // A different car's key, so the panel has to compare the id and not close on any leaving NPC.
    other.nTempleteId = 12320;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(other);
    Pass(1.5f);
    // 1.5 s of 3 s is half. The tolerance of 2 percent is 0.06 s, room for frame steps that don't
    // land exactly on the time.
    EXPECT_NEAR(Bar()->GetPercentage(), 50.f, 2.f);
    Pass(1.5f);
    EXPECT_FALSE(Car()->IsCharging());
    EXPECT_TRUE(ShootButton()->GetIsEnable());
    EXPECT_GE(Dax::CBattleCar::GetChargeTimer(), 3.f) << "the full bar's frame keeps the timer for the next";
    Frames(1);
    EXPECT_FLOAT_EQ(Dax::CBattleCar::GetChargeTimer(), 0.f) << "the next frame fired and cleared it";
    ASSERT_TRUE(WaitAtServer(MsgId::kSiegeCarFire, 1));
    // Key, type, target x and target y; the type 4 comes from the car's record. One string serves
    // both comparisons, so server and zone are held to identical bytes.
    const std::string shot = Str(fixtures::CountryShotPayload(12330, 4, 100, 100));
    EXPECT_EQ(Requests(MsgId::kSiegeCarFire), std::vector<std::string>{shot});
    ASSERT_TRUE(UntilHandled(MsgId::kSiegeCarShot));
    EXPECT_EQ(HandledOf(MsgId::kSiegeCarShot), std::vector<std::string>{shot}) << "the zone gets the same four";
    // The zone closes the panel as the shot starts.
    ASSERT_TRUE(FramesUntil([&] { return Car() == nullptr; }));
}

TEST_F(SiegeCar, ItsOwnCarLeavingClosesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(12350));
    CNpcLeaveMap gone;
    // The same id as the opened key, which is what makes this event close the panel.
    gone.nTempleteId = 12350;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(gone);
    ASSERT_TRUE(UntilHandled(MsgId::kSiegeCarClose));
    Frames(1);
    EXPECT_EQ(Car(), nullptr);
}

TEST_F(SiegeCar, TheSealIconFollowsTheSealOnTheOverviewMap)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(WarState(1));
    ASSERT_NO_FATAL_FAILURE(Open(12350));
    // Kept for the whole test, which is sound because nothing here closes the panel that the icon
    // belongs to.
    engine::Sprite* icon = Car()->GetSealIcon();
    ASSERT_TRUE(icon->isVisible());
    Dax::CTouchImage* map = dynamic_cast<Dax::CTouchImage*>(Form()->GetChild("imagebig"));
    ASSERT_NE(map, nullptr);
    const float h = map->getContentSize().height;
    // One overview unit is ten map pixels; map y counts from the top, the overview's from the bottom.
    auto at = [&](float px, float py) { return engine::Vec2(PixelToPhysical(px) / 10.f, h - PixelToPhysical(py) / 10.f); };
    const Dax::CGlobalInstanceMsg* world = Dax::CGlobalInstanceMsg::GetInstance();
    // The inner cast drops any fraction, so the start point is compared in whole pixels, like the
    // 16-bit positions the server sends.
    const engine::Vec2 start = at(static_cast<float>(static_cast<int>(world->GetYuXiPoint().x)),
                                  static_cast<float>(static_cast<int>(world->GetYuXiPoint().y)));
    EXPECT_NEAR(icon->getPositionX(), start.x, 0.01f);
    EXPECT_NEAR(icon->getPositionY(), start.y, 0.01f);

    ASSERT_NO_FATAL_FAILURE(Server(MsgId::kJadeSealPosition, ByteWriter().I16(1500).I16(2750).bytes()));
    EXPECT_NEAR(icon->getPositionX(), at(1500, 2750).x, 0.01f);
    EXPECT_NEAR(icon->getPositionY(), at(1500, 2750).y, 0.01f);

    // Taken up or gone home: the icon goes to the fixed point either way.
    for (unsigned int id : {146102u, 146103u}) {
        // Moves the icon off the fixed point on each pass; otherwise the second id would pass on
        // the place the first one left.
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kJadeSealPosition, ByteWriter().I16(1500).I16(2750).bytes()));
        ASSERT_NO_FATAL_FAILURE(Server(id, fixtures::Bytes()));
        EXPECT_FLOAT_EQ(icon->getPositionX(), 532.f) << id;
        EXPECT_FLOAT_EQ(icon->getPositionY(), 368.f) << id;
    }
}

} // namespace

namespace {

using namespace countrytest;

using fixtures::ByteWriter;

// Adds nothing to the fixture; it gives the malformed-message case a suite name of its own.
class SiegeCarInput : public SiegeCar {};

TEST_F(SiegeCarInput, AShort448IsDroppedAndTheCarStays)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(12360));
    // The order matters: both short payloads must leave 12360 in place before the last one
    // replaces it. A full message is two 32-bit values, 8 bytes, so 4 and 0 are too short and 9 is
    // accepted.
    const struct {
        fixtures::Bytes payload;
        int key;
    } cases[] = {
        {ByteWriter().I32(12330).bytes(), 12360},               // the second value missing
        {fixtures::Bytes(), 12360},                             // nothing
        {ByteWriter().I32(12330).I32(0).U8(9).bytes(), 12330},  // bytes past the end are left
    };
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kSiegeCarWindow, c.payload));
        Frames(1);
        ASSERT_NE(Car(), nullptr);
        EXPECT_EQ(Car()->GetCarKey(), c.key) << c.payload.size();
        // The drawn strength is checked beside the key, so a key changed without a redraw, or the
        // reverse, fails.
        EXPECT_EQ(Text(Form(), "static_txt4"), c.key == 12360 ? "7000" : "5000") << c.payload.size();
    }
}

} // namespace
