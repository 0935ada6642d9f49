// The three timed features run out on the client: a countdown stops at 0 and the feature
// is then expired, like one the server sent as 0; a value the server sent stays as sent.

#include "LegendKit.h"

namespace legendtest {
namespace {

// Checks that the countdowns of the star array, the hidden weapon and the cloak stop at exactly 0
// and that a feature then counts as expired. Each case feeds a state as the server would, advances
// the logic with Update and reads the time left. The first test runs one script over the three
// features through small function wrappers; the second covers the bless times, which are kept
// apart from the lifetimes.
class ExpiryTest : public LegendTest {};

TEST_F(ExpiryTest, ACountdownThatRunsOutIsExpired)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // One feature behind four functions, so the loop below needs no knowledge of which logic it
    // drives. left and expired read the live state on each call.
    struct SFeature {
        const char* what;
        std::function<void(int seconds)> state;
        std::function<double()> left;
        std::function<bool()> expired;
        std::function<void(float)> tick;
    };
    const std::vector<SFeature> features = {
        {"star array",
         [](int s) {
             loopback::StarArrayState st;
             st.arrayId = 11;
             st.seconds = s;
             Feed(Star(), 173101, loopback::StarArrayInfoPayload(st));
         },
         [] { return Star()->GetStarArrayInfo().stInfo.dRemainTime; }, [] { return Star()->IsStarArrayExpired(); },
         [](float dt) { Star()->Update(dt); }},
        {"hidden weapon (timed layer 1)",
         [](int s) {
             loopback::HiddenWeaponState st;
             // Layer 1 is needed here, because the other layer tested below does not expire.
             st.layer = 1;
             st.seconds = s;
             Feed(Hidden(), 162101, loopback::HiddenWeaponInfoPayload(st));
         },
         [] { return Hidden()->GetHiddenWeaponInfo().remainTime; }, [] { return Hidden()->IsHideWeaponExpired(); },
         [](float dt) { Hidden()->Update(dt); }},
        {"cloak",
         [](int s) {
             loopback::CloakState st;
             st.cloakId = 20;
             st.seconds = s;
             Feed(Cloak(), 170101, loopback::CloakInfoPayload(st));
         },
         [] { return Cloak()->GetCloakInfo()->stInfo.dLifeTime; }, [] { return Cloak()->IsCloakExpired(); },
         [](float dt) { Cloak()->Update(dt); }},
    };
    for (const SFeature& f : features) {
        f.state(1);
        EXPECT_FALSE(f.expired()) << f.what;
        // Four ticks of 0.3 s make 1.2 s against the 1 s fed, so the last one overshoots. Without
        // the stop at 0 about -0.2 would remain and the exact comparison would fail.
        for (int i = 0; i < 4; ++i)
            f.tick(0.3f);
        EXPECT_EQ(f.left(), 0.0) << f.what << ": stops at 0";
        EXPECT_TRUE(f.expired()) << f.what;
        f.state(0);
        EXPECT_TRUE(f.expired()) << f.what << ": a server 0";
        f.tick(0.3f);
        EXPECT_EQ(f.left(), 0.0) << f.what << ": a stopped countdown stays";
        // Expired means exactly 0, not 0 or less: a negative value from the server is neither
        // counted down nor pulled up to 0, and the feature stays unexpired.
        f.state(-3);
        f.tick(0.3f);
        EXPECT_EQ(f.left(), -3.0) << f.what << ": a value the server sent stays as sent";
        EXPECT_FALSE(f.expired()) << f.what;
    }
    // Only layer 1 of the hidden weapon is timed.
    loopback::HiddenWeaponState layer2;
    layer2.layer = 2;
    Feed(Hidden(), 162101, loopback::HiddenWeaponInfoPayload(layer2));
    EXPECT_FALSE(Hidden()->IsHideWeaponExpired());
}

TEST_F(ExpiryTest, TheBlessCountdownsStopAtZeroToo)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    loopback::StarArrayState star;
    star.arrayId = 11;
    star.bless = 3;
    // One second again, so the four ticks below pass the end by 0.2 s in both features.
    star.blessSeconds = 1;
    Feed(Star(), 173101, loopback::StarArrayInfoPayload(star));
    loopback::CloakState cloak;
    cloak.cloakId = 20;
    cloak.bless = 3;
    cloak.blessSeconds = 1;
    Feed(Cloak(), 170101, loopback::CloakInfoPayload(cloak));
    for (int i = 0; i < 4; ++i) {
        Star()->Update(0.3f);
        Cloak()->Update(0.3f);
    }
    // The comparison with 0 is exact, which holds because the countdown is set to 0 and not left
    // at a small remainder.
    EXPECT_EQ(Star()->GetStarArrayInfo().stInfo.fBlessTime, 0.f);
    EXPECT_EQ(Cloak()->GetCloakInfo()->stInfo.fBlessTime, 0.f);
}

} // namespace
} // namespace legendtest
