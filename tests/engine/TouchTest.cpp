#include <string>
#include <vector>

#include "EngineFixture.h"
#include "Engine/TouchDispatcher.h"

using namespace engine;

namespace {

// Keeps a borrowed pointer to the log, which must outlive it. The claim flag is its fixed answer
// to every began call, so a test decides ownership at construction.
class Recording : public TargetedTouchDelegate {
public:
    Recording(std::string name, std::vector<std::string>* log, bool claim) : m_name(std::move(name)), m_log(log), m_claim(claim) {}
    bool ccTouchBegan(Touch* t, Event*) override {
        m_log->push_back(m_name + ":began");
        last = t->getLocation();
        // Runs after the call is logged but before the claim is returned, so a hook can change the
        // delegate list while the dispatcher is still handing out this touch.
        if (onBegan) onBegan();
        return m_claim;
    }
    void ccTouchMoved(Touch* t, Event*) override {
        m_log->push_back(m_name + ":moved");
        // Only a move fills previous and start; began and ended refresh last alone, and a cancel
        // leaves all three points as they were.
        last = t->getLocation();
        previous = t->getPreviousLocation();
        start = t->getStartLocation();
    }
    void ccTouchEnded(Touch* t, Event*) override {
        m_log->push_back(m_name + ":ended");
        last = t->getLocation();
    }
    void ccTouchCancelled(Touch*, Event*) override { m_log->push_back(m_name + ":cancelled"); }
    std::function<void()> onBegan;
    Vec2 last, previous, start;

private:
    std::string m_name;
    std::vector<std::string>* m_log;
    bool m_claim;
};

}  // namespace

class TouchTest : public EngineTest {
protected:
    TouchDispatcher* dispatcher() { return director()->getTouchDispatcher(); }
    std::vector<std::string> log;
};

TEST_F(TouchTest, PriorityOrderSwallowingAndOwnership) {
    struct Case {
        const char* name;
        bool claimA, swallowA, claimB;
        std::vector<std::string> expected;
    };
    // A has priority 1, B priority 2 (asked after A); C priority 2, registered after B, never claims.
    const Case cases[] = {
        {"swallowingOwnerHidesTheTouch", true, true, true, {"a:began", "a:moved", "a:ended"}},
        {"nonSwallowingOwnerShares", true, false, true,
         {"a:began", "b:began", "c:began", "a:moved", "b:moved", "a:ended", "b:ended"}},
        {"declinedTouchGoesOn", false, true, true, {"a:began", "b:began", "c:began", "b:moved", "b:ended"}},
        {"nobodyClaims", false, false, false, {"a:began", "b:began", "c:began"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log.clear();
        dispatcher()->removeAllDelegates();
        Recording a("a", &log, c.claimA), b("b", &log, c.claimB), cc("c", &log, false);
        // A is registered last although it must be asked first, so the expected order can come
        // only from the priorities. B and C tie at 2 and keep their registration order.
        dispatcher()->addTargetedDelegate(&b, 2, false);
        dispatcher()->addTargetedDelegate(&cc, 2, false);
        // Swallowing counts only together with a claim: in declinedTouchGoesOn A swallows but
        // returns false, so B and C are still asked and A gets no move or end.
        dispatcher()->addTargetedDelegate(&a, 1, c.swallowA);
        dispatcher()->touchesBegan(0, 10.f, 10.f);
        dispatcher()->touchesMoved(0, 12.f, 10.f);
        dispatcher()->touchesEnded(0, 12.f, 10.f);
        // After the end, nobody owns it any more.
        dispatcher()->touchesMoved(0, 20.f, 20.f);
        EXPECT_EQ(log, c.expected);
        dispatcher()->removeAllDelegates();
    }
}

TEST_F(TouchTest, DelegatesRemovedOrAddedDuringDispatch) {
    Recording a("a", &log, false), b("b", &log, true), late("late", &log, true);
    a.onBegan = [&] {
        // B is still waiting for this same touch when it is removed, so it must not be asked. The
        // newcomer has the lowest priority number, yet it first hears of the next touch, which it
        // claims and swallows before A is reached.
        dispatcher()->removeDelegate(&b);
        dispatcher()->addTargetedDelegate(&late, 0, true);
    };
    dispatcher()->addTargetedDelegate(&a, 1, false);
    dispatcher()->addTargetedDelegate(&b, 2, true);
    dispatcher()->touchesBegan(0, 1.f, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:began"}));
    log.clear();
    a.onBegan = nullptr;
    dispatcher()->touchesBegan(1, 1.f, 1.f);
    EXPECT_EQ(log, (std::vector<std::string>{"late:began"}));
    dispatcher()->removeAllDelegates();
}

TEST_F(TouchTest, OwnerRemovedMidTouchGetsNoMoreCalls) {
    Recording a("a", &log, true);
    dispatcher()->addTargetedDelegate(&a, 0, true);
    dispatcher()->touchesBegan(3, 1.f, 1.f);
    // Removal while touch 3 is down is silent: the log gains no cancelled entry either.
    dispatcher()->removeDelegate(&a);
    dispatcher()->touchesMoved(3, 2.f, 2.f);
    dispatcher()->touchesEnded(3, 2.f, 2.f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:began"}));
}

TEST_F(TouchTest, SeveralTouchesAreTrackedById) {
    Recording a("a", &log, true);
    dispatcher()->addTargetedDelegate(&a, 0, false);
    dispatcher()->touchesBegan(1, 1.f, 1.f);
    dispatcher()->touchesBegan(2, 5.f, 5.f);
    dispatcher()->touchesEnded(1, 1.f, 1.f);
    // Touch 1 has ended but touch 2 is still owned, so this move is the only one to reach the log.
    dispatcher()->touchesMoved(2, 6.f, 6.f);
    dispatcher()->touchesMoved(1, 6.f, 6.f);  // already ended: ignored
    // A second begin for an id still down cancels the first.
    dispatcher()->touchesBegan(2, 7.f, 7.f);
    EXPECT_EQ(log, (std::vector<std::string>{"a:began", "a:began", "a:ended", "a:moved", "a:cancelled", "a:began"}));
    dispatcher()->removeAllDelegates();
}

TEST_F(TouchTest, ViewPixelsBecomeDesignCoordinatesWithYUp) {
    struct Case {
        const char* name;
        Size frame, design;
        Vec2 view, expected;
    };
    const Case cases[] = {
        {"sameSize", {960, 640}, {960, 640}, {0, 0}, {0, 640}},
        {"sameSizeBottomRight", {960, 640}, {960, 640}, {960, 640}, {960, 0}},
        {"halfScale", {480, 320}, {960, 640}, {240, 80}, {480, 480}},
        // 854x480 frame showing 960x640: scale 0.75, letter-boxed 67 px on the left and right.
        {"letterBoxed", {854, 480}, {960, 640}, {67, 0}, {0, 640}},
        {"letterBoxedCentre", {854, 480}, {960, 640}, {427, 240}, {480, 320}},
    };
    Recording a("a", &log, true);
    dispatcher()->addTargetedDelegate(&a, 0, true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        director()->setFrameSize(c.frame.width, c.frame.height);
        director()->setDesignResolutionSize(c.design.width, c.design.height);
        // For halfScale the scale is 480/960 = 0.5, so view (240, 80) gives x = 240/0.5 = 480 and
        // y = 640 - 80/0.5 = 480. In letterBoxed the bars are (854 - 960*0.75)/2 = 67 wide, so
        // view x 67 lands on design x 0.
        dispatcher()->touchesBegan(0, c.view.x, c.view.y);
        EXPECT_NEAR(a.last.x, c.expected.x, 1e-3);
        EXPECT_NEAR(a.last.y, c.expected.y, 1e-3);
        Vec2 back = director()->convertToUI(a.last);
        EXPECT_NEAR(back.x, c.view.x, 1e-3);
        EXPECT_NEAR(back.y, c.view.y, 1e-3);
        // The delegate stays registered over all cases and id 0 is reused, so the touch must end
        // here or the next begin would cancel it first.
        dispatcher()->touchesEnded(0, c.view.x, c.view.y);
    }
    dispatcher()->removeAllDelegates();
}

TEST_F(TouchTest, MovedTouchKnowsItsStartAndPreviousPoints) {
    Recording a("a", &log, true);
    dispatcher()->addTargetedDelegate(&a, 0, true);
    dispatcher()->touchesBegan(0, 100.f, 600.f);
    dispatcher()->touchesMoved(0, 110.f, 590.f);
    dispatcher()->touchesMoved(0, 130.f, 570.f);
    // The y values are flipped against a height of 640: 640 - 600 = 40 here, then 50 and 70. The
    // previous point is that of the move before, not the start.
    EXPECT_EQ(a.start, Vec2(100.f, 40.f));
    EXPECT_EQ(a.previous, Vec2(110.f, 50.f));
    EXPECT_EQ(a.last, Vec2(130.f, 70.f));
    dispatcher()->touchesEnded(0, 130.f, 570.f);
    dispatcher()->removeAllDelegates();
}

TEST_F(TouchTest, DelegateDestroyedWhileRegisteredIsDropped) {
    {
        // Leaves its scope without removeDelegate, so its registration must end with the object;
        // otherwise the next touch would call through a dangling pointer.
        Recording gone("gone", &log, true);
        dispatcher()->addTargetedDelegate(&gone, 0, true);
    }
    dispatcher()->touchesBegan(0, 1.f, 1.f);
    EXPECT_TRUE(log.empty());
}
