/*
 * Checks how typed and plain listeners register with an event dispatcher, in what order they are
 * called, and how a CListenerSet takes its owner's registrations away. Test panels write each call
 * into a shared Log, so most tests compare that log with the exact expected sequence. Listeners
 * added with the free Listen function or AddEventListener are removed by hand, while those added
 * through a panel's set go when the set is cleared or destroyed. The later tests vary which side
 * dies first: the owner, the dispatcher, or an owner in the middle of a dispatch.
 */
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"

namespace {

typedef std::vector<std::string> Log;

// Hears the connect and map-click events through its listener set, as panels do.
struct Panel : public CObjectBase
{
    Panel(Log* log, std::string id) : log(log), id(std::move(id)) {}

    // The log entry is written before the action runs, because id and log are gone once the action
    // has deleted the panel.
    virtual void OnConnect(CConectGameServer& event)
    {
        log->push_back(id + ":" + event.strAddress + ":" + std::to_string(event.nPort));
        // A copy: the action may delete this panel.
        std::function<void()> act = action;
        // Most tests set no action, and calling an empty std::function would throw.
        if (act)
            act();
    }
    void OnClick(CCMapClicked& event) { log->push_back(id + ":click " + std::to_string(event.nTileX)); }
    void OnAny(Event& event) { log->push_back(id + ":any " + event.name); }

    Log* log;
    std::string id;
    std::function<void()> action;
    // Declared last, so it is destroyed first and drops the registrations while the panel's other
    // members still exist.
    CListenerSet listeners;
};

// Overrides only OnConnect and logs ":late", which tells its handler apart from the one in the
// base class.
struct LatePanel : public Panel
{
    using Panel::Panel;
    void OnConnect(CConectGameServer& event) override { log->push_back(id + ":late " + event.strAddress); }
};

struct Plain : public CObjectBase
{
    explicit Plain(Log* log) : log(log) {}
    void On(Event& event) { log->push_back("plain:" + event.name); }
    Log* log;
};

// The defaults produce the "gs:7000" ending seen in the expected logs. The event lives on this
// stack frame, so handlers may use it only during the dispatch.
int RaiseConnect(CEventDispatcher& d, const std::string& address = "gs", int port = 7000)
{
    CConectGameServer e;
    e.strAddress = address;
    e.nPort = port;
    return d.DispatchEvent(e);
}

TEST(Listen, TypedHandlerGetsItsEventUnderTheClassName)
{
    CEventDispatcher d;
    Log log;
    Panel p(&log, "p");
    // A result of 0 means registered; the refusals tested further down give 1.
    ASSERT_EQ(0, Listen(&d, &p, &Panel::OnConnect));
    EXPECT_TRUE(d.HasEventListener(CConectGameServer::EventName));
    EXPECT_EQ(1, RaiseConnect(d, "10.0.0.2", 7001));
    EXPECT_EQ((Log{"p:10.0.0.2:7001"}), log);
    d.RemoveEventListener(&p);
}

// Registered in the order a, b, c and called as c, plain, a. Both kinds of listener therefore sit
// in one list per event name, and using the set instead of the free function does not change the
// order.
TEST(Listen, TypedAndPlainShareOneOrderNewestFirst)
{
    CEventDispatcher d;
    Log log;
    Panel a(&log, "a");
    Plain b(&log);
    Panel c(&log, "c");
    Listen(&d, &a, &Panel::OnConnect);
    d.AddEventListener(CConectGameServer::EventName, &b, &Plain::On);
    c.listeners.Listen(&d, &c, &Panel::OnConnect);
    RaiseConnect(d);
    EXPECT_EQ((Log{"c:gs:7000", "plain:ConectgameServer", "a:gs:7000"}), log);
    // Only a and b need this; c registered through its own set, which removes it on destruction.
    d.RemoveEventListener(&a);
    d.RemoveEventListener(&b);
}

TEST(Listen, VirtualHandlerResolvesThroughTheObjectsClass)
{
    CEventDispatcher d;
    Log log;
    LatePanel p(&log, "p");
    // The handler is given as &Panel::OnConnect, yet a call through a pointer to a virtual member
    // picks the override of the real object, so ":late" is logged.
    p.listeners.Listen(&d, &p, &Panel::OnConnect);
    RaiseConnect(d);
    EXPECT_EQ((Log{"p:late gs"}), log);
}

// A plain Event that only carries the name must not reach a typed handler as if
// it were the class; the other listeners of the name still hear it.
TEST(Listen, EventOfAnotherClassUnderTheNameIsDropped)
{
    CEventDispatcher d;
    Log log;
    Panel typed(&log, "typed");
    Plain plain(&log);
    d.AddEventListener(CConectGameServer::EventName, &plain, &Plain::On);
    // Registered after the plain listener, so it comes first in the newest-first order. The plain
    // entry in the log shows that dropping the event here does not stop the walk.
    typed.listeners.Listen(&d, &typed, &Panel::OnConnect);
    Event bare(CConectGameServer::EventName, nullptr);
    EXPECT_EQ(1, d.DispatchEvent(bare));
    EXPECT_EQ((Log{"plain:ConectgameServer"}), log);
    d.RemoveEventListener(&plain);
}

// A null dispatcher, a null handler and a null object are each answered with 1. The casts give the
// null pointers a type from which the template arguments can be deduced.
TEST(Listen, RefusalsRegisterNothing)
{
    CEventDispatcher d;
    Log log;
    Panel p(&log, "p");
    EXPECT_EQ(1, Listen(static_cast<CEventDispatcher*>(nullptr), &p, &Panel::OnConnect));
    EXPECT_EQ(1, p.listeners.Listen(static_cast<CEventDispatcher*>(nullptr), &p, &Panel::OnConnect));
    EXPECT_EQ(1, p.listeners.Listen(&d, &p, static_cast<void (Panel::*)(CConectGameServer&)>(nullptr)));
    EXPECT_EQ(1, Listen(&d, static_cast<Panel*>(nullptr), &Panel::OnConnect));
    // Two of the refused calls did name this dispatcher, so it must still have no listener for the
    // event.
    EXPECT_FALSE(d.HasEventListener(CConectGameServer::EventName));
}

// ---- the listener set ----

// Under ASan a registration left behind by a destroyed owner is a
// heap-use-after-free at the dispatch.
TEST(ListenerSet, DestroyedOwnerIsGoneFromEveryDispatcherItUsed)
{
    CEventDispatcher world;
    CEventDispatcher bus;
    Log log;
    Panel stays(&log, "stays");
    stays.listeners.Listen(&world, &stays, &Panel::OnConnect);
    {
        // This panel holds three registrations on two dispatchers, one of them made by event name
        // with a handler for the base Event. All must go when the block ends, while "stays" on the
        // same world is left alone.
        std::unique_ptr<Panel> gone(new Panel(&log, "gone"));
        gone->listeners.Listen(&world, gone.get(), &Panel::OnConnect);
        gone->listeners.Listen(&bus, gone.get(), &Panel::OnClick);
        gone->listeners.Listen(&bus, CCLoadMapResError::EventName, gone.get(), &Panel::OnAny);
    }
    RaiseConnect(world);
    CCMapClicked click;
    bus.DispatchEvent(click);
    CCLoadMapResError missing;
    bus.DispatchEvent(missing);
    EXPECT_EQ((Log{"stays:gs:7000"}), log);
    EXPECT_FALSE(bus.HasEventListener(CCMapClicked::EventName));
    EXPECT_FALSE(bus.HasEventListener(CCLoadMapResError::EventName));
}

// The owner outlives the world it listened on (the main logic and the login
// world): the set must not touch the dead dispatcher.
TEST(ListenerSet, DispatcherThatDiedFirstIsSkipped)
{
    Log log;
    Panel owner(&log, "owner");
    CEventDispatcher bus;
    owner.listeners.Listen(&bus, &owner, &Panel::OnClick);
    for (int round = 0; round < 3; ++round) {
        // Each round's world is destroyed at the end of the loop body while the owner's set lives
        // on. The next Listen, and the Clear after the loop, must work with dead dispatchers among
        // those the set has used.
        std::unique_ptr<CEventDispatcher> world(new CEventDispatcher());
        owner.listeners.Listen(world.get(), &owner, &Panel::OnConnect);
        RaiseConnect(*world, "round" + std::to_string(round));
    }
    EXPECT_EQ((Log{"owner:round0:7000", "owner:round1:7000", "owner:round2:7000"}), log);
    owner.listeners.Clear();
    // Clear has to skip the three dead worlds and still remove the registration on the bus, which
    // is alive.
    EXPECT_FALSE(bus.HasEventListener(CCMapClicked::EventName));
}

TEST(ListenerSet, ClearRemovesOnlyTheOwnersAndAllowsListeningAgain)
{
    CEventDispatcher d;
    Log log;
    Panel a(&log, "a");
    Panel b(&log, "b");
    a.listeners.Listen(&d, &a, &Panel::OnConnect);
    b.listeners.Listen(&d, &b, &Panel::OnConnect);
    a.listeners.Clear();
    RaiseConnect(d);
    EXPECT_EQ((Log{"b:gs:7000"}), log);
    // Listening again counts as a new registration, so a now comes before b although it was first
    // originally.
    a.listeners.Listen(&d, &a, &Panel::OnConnect);
    log.clear();
    RaiseConnect(d);
    EXPECT_EQ((Log{"a:gs:7000", "b:gs:7000"}), log);
}

// An owner may die while the dispatcher is walking the list: by its own
// handler, or by an earlier listener of the same event.
TEST(ListenerSet, OwnerDestroyedDuringADispatch)
{
    // Panels are registered as p0, p1, p2 and called as p2, p1, p0. When p2 deletes p1, p1 has not
    // been reached yet and must be left out. When p0 deletes p2, p2 has already logged, so all
    // three entries appear. A panel that deletes itself has also logged first, and the walk must
    // still go on to p0.
    struct Case
    {
        const char* what;
        int victim; // index of the panel that is deleted
        int killer; // index of the panel whose handler deletes it
        Log expected;
    } cases[] = {
        {"itself", 1, 1, {"p2:gs:7000", "p1:gs:7000", "p0:gs:7000"}},
        {"a later one, by an earlier one", 1, 2, {"p2:gs:7000", "p0:gs:7000"}},
        {"an earlier one, by a later one", 2, 0, {"p2:gs:7000", "p1:gs:7000", "p0:gs:7000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CEventDispatcher d;
        Log log;
        // Declared after the dispatcher and the log, so the panels are destroyed before both.
        std::vector<std::unique_ptr<Panel> > panels;
        for (int i = 0; i < 3; ++i) {
            panels.emplace_back(new Panel(&log, "p" + std::to_string(i)));
            panels.back()->listeners.Listen(&d, panels.back().get(), &Panel::OnConnect);
        }
        std::unique_ptr<Panel>& victim = panels[c.victim];
        // The reference to the vector element stays valid because no panel is added after this
        // point.
        panels[c.killer]->action = [&victim] { victim.reset(); };
        RaiseConnect(d);
        EXPECT_EQ(c.expected, log);
        log.clear();
        // The actions are cleared so that the second dispatch only shows who is still registered.
        // The victim's slot is null by now and has to be skipped.
        for (std::unique_ptr<Panel>& p : panels) {
            if (p)
                p->action = nullptr;
        }
        RaiseConnect(d);
        EXPECT_EQ(2u, log.size()) << "the dead panel is no longer called";
    }
}

TEST(ListenerSet, OwnerDestroyedAfterRemoveAllOnTheDispatcher)
{
    CEventDispatcher d;
    Log log;
    std::unique_ptr<Panel> p(new Panel(&log, "p"));
    p->listeners.Listen(&d, p.get(), &Panel::OnConnect);
    // The dispatcher forgets the listener without going through the panel's set. Destroying the
    // panel afterwards must cope with a registration that is no longer there.
    d.RemoveAllEventListener();
    p.reset();
    EXPECT_EQ(0, RaiseConnect(d));
    EXPECT_TRUE(log.empty());
}

} // namespace
