/*
 * Checks CEventDispatcher, which calls listeners registered under an event name, and the set of
 * event classes that carry those names. Listeners write their calls to a log, so tests compare
 * whole call sequences. They can also run an action during a call, which is how removal, addition,
 * clearing and nested dispatch are tried in the middle of a walk. A table then ties event classes
 * to their exact names, because the name alone decides who receives an event.
 */
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"

namespace {

// A listener that records its calls and may act on the dispatcher while called.
struct Listener : public CObjectBase
{
    // The log is borrowed, not owned, so it must outlive the calls made to this listener.
    Listener(std::vector<std::string>* log, std::string id) : log(log), id(std::move(id)) {}

    // The entry is written before the action runs. In nested dispatches the outer listener
    // therefore appears ahead of the inner ones, and a listener that removes itself is still
    // recorded.
    void On(Event& event)
    {
        log->push_back(id + ":" + event.name);
        if (action)
            action(event);
    }
    // A second callback on the same object, needed to show that removal goes by object and not by
    // callback.
    void Other(Event&) { log->push_back(id + ":other"); }

    std::vector<std::string>* log;
    std::string id;
    std::function<void(Event&)> action;
};

class DispatcherTest : public ::testing::Test
{
protected:
    // The fixture owns the listener and hands out a plain pointer. Because each one is held by a
    // unique_ptr, growth of the vector does not change the addresses that the dispatcher has
    // stored.
    Listener* Make(const std::string& id)
    {
        listeners.emplace_back(new Listener(&log, id));
        return listeners.back().get();
    }
    // Creates the listeners and registers them on name in the given order.
    std::vector<Listener*> Listen(const std::string& name, std::initializer_list<const char*> ids)
    {
        // Calls come in reverse order of registration, so ids a, b, c are called as c, b, a.
        std::vector<Listener*> made;
        for (const char* id : ids)
        {
            made.push_back(Make(id));
            dispatcher.AddEventListener(name, made.back(), &Listener::On);
        }
        return made;
    }
    // Passes on the dispatcher's result: 1 when a list exists for the name, even an empty one, and
    // 0 when there is none. It does not tell how many listeners were called.
    int Raise(const std::string& name)
    {
        Event e(name, nullptr);
        return dispatcher.DispatchEvent(e);
    }

    // Members are destroyed in reverse order, so the listeners go before the log they point to.
    CEventDispatcher dispatcher;
    std::vector<std::string> log;
    std::vector<std::unique_ptr<Listener> > listeners;
};

typedef std::vector<std::string> Log;

TEST_F(DispatcherTest, NewestRegistrationIsCalledFirst)
{
    Listener* a = Make("a");
    Listener* b = Make("b");
    Listener* c = Make("c");
    // AddEventListener() returns 0 on success, while DispatchEvent() returns 0 when it finds no
    // list.
    ASSERT_EQ(0, dispatcher.AddEventListener("x", a, &Listener::On));
    ASSERT_EQ(0, dispatcher.AddEventListener("x", b, &Listener::On));
    ASSERT_EQ(0, dispatcher.AddEventListener("x", c, &Listener::On));
    EXPECT_EQ(1, Raise("x"));
    EXPECT_EQ((Log{"c:x", "b:x", "a:x"}), log);
}

TEST_F(DispatcherTest, DoubleRegistrationIsCalledTwiceAndRemovedTogether)
{
    Listener* a = Make("a");
    Listener* b = Make("b");
    dispatcher.AddEventListener("x", a, &Listener::On);
    dispatcher.AddEventListener("x", b, &Listener::On);
    // The same object and callback make a second entry instead of being refused. It is the newest,
    // so it is called first, and the older one is still called last.
    dispatcher.AddEventListener("x", a, &Listener::On);
    Raise("x");
    EXPECT_EQ((Log{"a:x", "b:x", "a:x"}), log);

    log.clear();
    // One removal takes out both entries of a.
    dispatcher.RemoveEventListener("x", a);
    Raise("x");
    EXPECT_EQ((Log{"b:x"}), log);
}

TEST_F(DispatcherTest, RemoveByNameRemovesEveryCallbackOfTheObjectOnlyThere)
{
    Listener* a = Make("a");
    dispatcher.AddEventListener("x", a, &Listener::On);
    dispatcher.AddEventListener("x", a, &Listener::Other);
    dispatcher.AddEventListener("y", a, &Listener::On);
    // Both callbacks of a under "x" go, although no callback is named; its entry under "y" is not
    // touched.
    dispatcher.RemoveEventListener("x", a);
    EXPECT_FALSE(dispatcher.HasEventListener("x"));
    EXPECT_TRUE(dispatcher.HasEventListener("y"));
    Raise("x");
    Raise("y");
    EXPECT_EQ((Log{"a:y"}), log);
}

TEST_F(DispatcherTest, RemoveByObjectClearsEveryName)
{
    Listener* a = Make("a");
    Listener* b = Make("b");
    dispatcher.AddEventListener("x", a, &Listener::On);
    dispatcher.AddEventListener("y", a, &Listener::On);
    dispatcher.AddEventListener("y", b, &Listener::On);
    // Without a name the object is taken out of all lists, while the entry of b under "y" stays.
    dispatcher.RemoveEventListener(a);
    EXPECT_FALSE(dispatcher.HasEventListener("x"));
    EXPECT_EQ(1, Raise("x")); // the list stays, empty
    Raise("y");
    EXPECT_EQ((Log{"b:y"}), log);
    // Removing what was never registered is harmless.
    dispatcher.RemoveEventListener("never", a);
    dispatcher.RemoveEventListener(Make("c"));
}

TEST_F(DispatcherTest, UnknownAndEmptiedNames)
{
    // The result goes through three states in this test: 0 for a name that was not used, 1 for a
    // list that was emptied by removal, and 0 again once RemoveAllEventListener() has dropped the
    // lists themselves. HasEventListener() is false in all three, so it is the call to use when
    // asking whether somebody listens.
    EXPECT_EQ(0, Raise("nobody"));
    EXPECT_FALSE(dispatcher.HasEventListener("nobody"));

    Listener* a = Make("a");
    dispatcher.AddEventListener("x", a, &Listener::On);
    EXPECT_TRUE(dispatcher.HasEventListener("x"));
    dispatcher.RemoveEventListener("x", a);
    EXPECT_FALSE(dispatcher.HasEventListener("x"));
    EXPECT_EQ(1, Raise("x"));
    EXPECT_TRUE(log.empty());

    dispatcher.RemoveAllEventListener();
    EXPECT_EQ(0, Raise("x"));
}

TEST_F(DispatcherTest, NullObjectOrCallbackIsRefused)
{
    Listener* a = Make("a");
    // The casts give the null arguments a definite type. A refused registration returns 1.
    EXPECT_EQ(1, dispatcher.AddEventListener("x", static_cast<CObjectBase*>(nullptr),
                                             static_cast<EventCallBack>(&Listener::On)));
    EXPECT_EQ(1, dispatcher.AddEventListener("x", a, static_cast<EventCallBack>(nullptr)));
    EXPECT_FALSE(dispatcher.HasEventListener("x"));
    // A refused registration does not leave an empty list behind either, since that would give 1
    // here.
    EXPECT_EQ(0, Raise("x"));
}

TEST_F(DispatcherTest, SelfRemovalDoesNotStopTheWalk)
{
    std::vector<Listener*> made = Listen("x", {"a", "b", "c"});
    Listener* b = made[1];
    // The entry of b is removed while its own callback is still running. The walk must go on to a,
    // and b is missing from the next dispatch.
    b->action = [&](Event&) { dispatcher.RemoveEventListener("x", b); };
    Raise("x");
    EXPECT_EQ((Log{"c:x", "b:x", "a:x"}), log);
    log.clear();
    Raise("x");
    EXPECT_EQ((Log{"c:x", "a:x"}), log);
}

// The walk may not touch an entry that a listener removed: the removed one is
// not called and nothing freed is read (ASan).
TEST_F(DispatcherTest, EntriesRemovedBeforeTheirTurnAreSkipped)
{
    // The ways in which a running listener can remove the entry that comes next, including
    // removing itself as well, which leaves the walk with neither the current nor the following
    // entry.
    struct Case
    {
        const char* what;
        std::function<void(CEventDispatcher&, Listener*, Listener*)> remove;
    };
    const Case cases[] = {
        {"by name", [](CEventDispatcher& d, Listener*, Listener* next) { d.RemoveEventListener("x", next); }},
        {"by object", [](CEventDispatcher& d, Listener*, Listener* next) { d.RemoveEventListener(next); }},
        {"self and next",
         [](CEventDispatcher& d, Listener* self, Listener* next) {
             d.RemoveEventListener(self);
             d.RemoveEventListener("x", next);
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        // Each case has its own dispatcher, log and listeners, so the fixture's members play no
        // part here.
        CEventDispatcher d;
        Log calls;
        Listener first(&calls, "first"), next(&calls, "next"), last(&calls, "last");
        // Registered from last to first, because the newest entry is called first: the walk is
        // first, next, last.
        d.AddEventListener("x", &last, &Listener::On);
        d.AddEventListener("x", &next, &Listener::On);
        d.AddEventListener("x", &first, &Listener::On);
        first.action = [&](Event&) { c.remove(d, &first, &next); };
        Event e("x", nullptr);
        EXPECT_EQ(1, d.DispatchEvent(e));
        // The entry after the removed one must still be called, so skipping must not end the walk.
        EXPECT_EQ((Log{"first:x", "last:x"}), calls);
    }
}

TEST_F(DispatcherTest, ListenerAddedDuringDispatchWaitsForTheNextOne)
{
    Listener* a = Make("a");
    Listener* late = Make("late");
    dispatcher.AddEventListener("x", a, &Listener::On);
    bool added = false;
    a->action = [&](Event&) {
        // The flag keeps the second dispatch from registering late once more.
        if (!added)
            dispatcher.AddEventListener("x", late, &Listener::On);
        added = true;
    };
    Raise("x");
    // A new entry goes to the front of the list, which the walk has already passed, so late is
    // first called in the second dispatch and then comes before a.
    EXPECT_EQ((Log{"a:x"}), log);
    log.clear();
    Raise("x");
    EXPECT_EQ((Log{"late:x", "a:x"}), log);
}

TEST_F(DispatcherTest, ClearingDuringDispatchStopsIt)
{
    std::vector<Listener*> made = Listen("x", {"a", "b", "c"});
    Listener* b = made[1];
    // The order is c, b, a, so the clear happens with a still waiting. It must not be called,
    // since its entry is gone.
    b->action = [&](Event&) { dispatcher.RemoveAllEventListener(); };
    // The list existed when the dispatch began, so the result is 1 even though it was removed on
    // the way; the next dispatch gives 0.
    EXPECT_EQ(1, Raise("x"));
    EXPECT_EQ((Log{"c:x", "b:x"}), log);
    EXPECT_FALSE(dispatcher.HasEventListener("x"));
    EXPECT_EQ(0, Raise("x"));

    // Registrations made after the clear work normally.
    log.clear();
    dispatcher.AddEventListener("x", made[0], &Listener::On);
    Raise("x");
    EXPECT_EQ((Log{"a:x"}), log);
}

TEST_F(DispatcherTest, NestedDispatchesRunToCompletion)
{
    Listener* outer = Make("outer");
    Listener* inner1 = Make("inner1");
    Listener* inner2 = Make("inner2");
    Listener* after = Make("after");
    dispatcher.AddEventListener("x", after, &Listener::On);
    dispatcher.AddEventListener("x", outer, &Listener::On);
    dispatcher.AddEventListener("y", inner2, &Listener::On);
    dispatcher.AddEventListener("y", inner1, &Listener::On);
    // The inner dispatch removes an entry of the outer list before its turn.
    inner1->action = [&](Event&) { dispatcher.RemoveEventListener("x", after); };
    outer->action = [&](Event&) { EXPECT_EQ(1, Raise("y")); };
    Raise("x");
    EXPECT_EQ((Log{"outer:x", "inner1:y", "inner2:y"}), log);
    // The entry of outer remains under "x", so just the removed one is gone.
    EXPECT_TRUE(dispatcher.HasEventListener("x"));
}

struct BaseListener : public CObjectBase
{
    // Registration uses a pointer to this base method. Calling a virtual method through such a
    // pointer still selects the override of the actual object.
    virtual void On(Event&) { which = "base"; }
    std::string which;
};
struct DerivedListener : public BaseListener
{
    void On(Event&) override { which = "derived"; }
};

TEST(Dispatcher, VirtualCallbackResolvesThroughTheObjectsClass)
{
    CEventDispatcher d;
    DerivedListener l;
    d.AddEventListener("x", &l, &BaseListener::On);
    Event e("x", nullptr);
    d.DispatchEvent(e);
    EXPECT_EQ("derived", l.which);
}

TEST(Dispatcher, ListenerReadsPayloadAndSender)
{
    CEventDispatcher d;
    struct Box : public CObjectBase
    {
        void On(Event& e)
        {
            // The cast is unchecked. It is correct because the callback is registered under this
            // class's own event name and the test raises an event of that class; under a shared or
            // mistyped name it would read the wrong type.
            CMessageBoxEvent& m = static_cast<CMessageBoxEvent&>(e);
            text = m.strText;
            tag = m.nTag;
            sender = e.sender;
        }
        std::string text;
        int tag = 0;
        CObjectBase* sender = nullptr;
    } box;
    d.AddEventListener(CMessageBoxEvent::EventName, &box, &Box::On);
    CMessageBoxEvent e;
    // The sender is filled in by whoever raises the event; a new event has none.
    e.sender = &d;
    e.strText = "背包已满";
    e.nTag = 7;
    d.DispatchEvent(e);
    EXPECT_EQ("背包已满", box.text);
    EXPECT_EQ(7, box.tag);
    EXPECT_EQ(&d, box.sender);
}

// ---- the vocabulary ----

struct NameCase
{
    const char* className;
    // Held as a pointer because the table below is built during static initialization, when the
    // class's static string in another source may not be constructed yet. Its address is already
    // valid, and it is read when the tests run.
    const std::string* eventName;
    // Held as a function for the same reason: the event object is created when the test calls it,
    // not while the table is being filled.
    std::function<std::string()> constructedName;
    const char* expected;
};

// Turns one class name into its text, the address of its static name and a function that builds an
// object and returns the name it carries.
#define EV(Cls, text) NameCase{#Cls, &Cls::EventName, [] { return Cls().name; }, text}

// The texts are exact, including odd spelling, mixed case and one leading blank, and several
// differ from their class name, such as CCMapSliped with "MapSlided". A class without a row is
// covered by neither the exact-name nor the distinct-name test, so a new event class needs a row
// here.
const NameCase kNames[] = {
    EV(CConectLoginServer, "ConectLoginServer"),
    EV(CCLoginSuccessed, "LoginSuccessed"),
    EV(CConectGameServer, "ConectgameServer"),
    EV(CCGameSuccessed, "gameSuccessed"),
    EV(CCLoadMapResError, "MapResErr"),
    EV(CCMapClicked, "MapClicked"),
    EV(CCMapSliped, "MapSlided"),
    EV(CRoleAttrChanged, "RoleAttrChanged"),
    EV(CCBackPackSpaceUpdate, "UpdateOpenedSpace"),
    EV(CCBackPackItemUpdate, "UpdateItem"),
    EV(CRoleEquipChanged, "RoleEquipChanged"),
    EV(CCMoneyUpdate, "UpdateMoney"),
    EV(CCLevel2MapClicked, "Level2mapClicked"),
    EV(CCBackPackClearUp, "ClearUp"),
    EV(CCCellOpenTimeNeed, "OpenCellTimeNeed"),
    EV(CCEntityChange, "EntityChange"),
    EV(CCMonsChange, "MonsChange"),
    EV(CCSceneItemChange, "SceneItemChange"),
    EV(CCMapTileChanged, "MapTileChanged"),
    EV(CDeffenderAttrChanged, "DeffenderAttrChanged"),
    EV(CRoleDeadEvt, "RoleDead"),
    EV(CMedcineGoneEvt, "MedcineGone"),
    EV(CEntityClicked, "EntityClicked"),
    EV(CStateChanged, "PlayerStateChange"),
    EV(CEntityEnterMap, "EntityEnterMap"),
    EV(CEntityLeaveMap, "EntityLeaveMap"),
    EV(CCMapChanged, "MapChanged"),
    EV(CCLoadMapComplete, "LoadMapComplete"),
    EV(CGuideOverEvent, "Guide_operator_Event"),
    EV(CGuideDoneEvent, "Guide_Done_Event"),
    EV(CNpcLeaveMap, "NpcLeaveMap"),
    EV(CMainTaskChange, "MainTaskChange"),
    EV(CMainTaskFinish, "MainTaskFinish"),
    EV(CConquerTaskChange, "ConquerTaskChange"),
    EV(CConquerTaskFinish, "ConquerTaskFinish"),
    EV(CDailyTaskChange, "DailyTaskChange"),
    EV(CDailyTaskFinish, "DailyTaskFinish"),
    EV(CCollectTimeChange, "CollectTimeChange"),
    EV(CAddSkill, "AddSkill"),
    EV(CLevUpSkill, "LevUpSkill"),
    EV(CChangMapShowUIEvent, "MAPCHANGEREVENT"),
    EV(CCTransferOverEvent, "TransferOverEVENT"),
    EV(COperatorEvent, "Operator_Fun_UI_Lable"),
    EV(CShortCut, "ShortCut"),
    EV(CMessageBoxBackEvent, "Message_Box_Back_event"),
    EV(CMessageBoxEvent, "Message_Box_event"),
    EV(CMessageBoxCloseEvent, "Message_Box_Close_event"),
    EV(COpenFunInitOverEvent, "OpenFunInitOver_Event"),
    EV(CDieReviveEnvent, " DIE_ReviveEvent"),
    EV(CBackpacketCellRequestEvent, "CBackpacket_CellRequest_Event"),
    EV(CBackpacketCellBackEvent, "CBackpacketCell_Back_Event"),
    EV(CServerListOverEvent, "Server_LIST_read_Over"),
    EV(CPathSeekerEvent, "PathSeeker_Event"),
    EV(COpenFunEvent, "Open_fun_event"),
    EV(CAddBuff, "AddBuff"),
    EV(CDelBuff, "DelBuff"),
    EV(CChangeBuff, "ChangeBuff"),
    EV(CSkillCD, "SkillCD"),
    EV(CNoticeMessageEvent, "Notice_message"),
    EV(CReportMessageEvent, "Report_Message"),
    EV(CUpdateLongYuanPanel, "UpdateLongYuanPanel"),
    EV(CCUseItemSuccess, "UseItemSuccess"),
    EV(CTaskMessBox, "TaskMessBox"),
    EV(CTaoFaMessBox, "TaoFaMessBox"),
    EV(CConquerTaskCombine, "ConquerTaskCombine"),
    EV(CHorseInfoUpdate, "HorseInfoUpdate"),
    EV(CRoleFightPowerChgEvt, "RoleFightPowerChgEvt"),
    EV(CRoleIdleEvent, "RoleIdle"),
    EV(CRoleIdleOverEvent, "RoleIdleOver"),
    EV(CDazuoStateChanged, "DazuoStateChange"),
    EV(CUIExcludeEvent, "UIExcludeEvent"),
    EV(CUpOrDownEvent, "UpOrDownEvent"),
    EV(CMessageBoxYesNoEvent, "MessageBoxYesNO_event"),
    EV(CEpalaceHuntTaskChange, "EpalaceHuntChange"),
    EV(CEpalaceHuntTaskFinish, "EpalaceHuntTaskFinish"),
    EV(CGemInfoUpdate, "GemInfoUpdate"),
    EV(CLoginBeginLoadingGameWorld, "LoginBeginLoadingGameWorld"),
    EV(CEpalaceHuntTaskFinishRes, "EpalaceHuntTaskFinishRes"),
    EV(CEpalaceHuntTaskAdd, "EpalaceHuntTaskAdd"),
    EV(CCountryBatInfo, "CountryBatInfo"),
    EV(CCountryRewrad, "CountryRewrad"),
    EV(CCountryYuXi, "CountryYuXi"),
    EV(CCountryBatState, "CountryBatState"),
    EV(CZoneStopTimer, "ZoneStopTimer"),
    EV(CCYuXiPoint, "YuXiPoint"),
    EV(CDoAnimator, "DoAnimator"),
    EV(CMemoryLack, "MemoryLack"),
    EV(CRoleEnterMap, "RoleEnterMap"),
    EV(CJCDataUpdate, "JCDataUpdate"),
    EV(CZonePast, "ZonePast"),
    EV(CsxjzInfo, "sxjzInfo"),
    EV(CFloodZoneInfo, "FloodZoneInfo"),
    EV(CzoneChanged, "zoneChanged"),
    EV(CTeamPositionUpdateEvent, "TeamPositionUpdateEvent"),
    EV(CLoginFailed, "LoginFailed"),
    EV(CActivityRoomSignNumUpdate, "ActivityRoomSignNumUpdate"),
    EV(CUpdateTime, "UpdateTime"),
    EV(CVipChangeEvt, "VipChange"),
    EV(CRankTaskChanged, "RankTaskChanged"),
    EV(CRankFinished, "RankFinished"),
    EV(CRankChanged, "RankChanged"),
    EV(CRankUpdate, "RankUpdate"),
    EV(CPlayerGuildChanged, "PlayerGuildChanged"),
    EV(CzoneAutoBegin, "zoneAutoBegin"),
    EV(CActivityChanged, "ActivityChanged"),
    EV(CSignGetBeautyClose, "SignGetBeautyClose"),
    EV(CWorldSearchOKEvt, "WorldSearchOk"),
    EV(CEffectEntityAddToScreen, "EffectEntityAddToScreen"),
    EV(CEffectEntityRemoveFromScreen, "EffectEntityRemoveFromScreen"),
    EV(CFloodZoneUpdateTime, "FloodZoneUpdateTime"),
    EV(CProphetNotifyCheck, "ProphetNotifyCheck"),
    EV(CProphetNotifyClick, "ProphetNotifyClick"),
    EV(CProphetNotifyChange, "ProphetNotifyChange"),
    EV(CPresageChange, "PresageChange"),
    EV(CPresageClick, "PresageClick"),
    EV(CPetLeaveMap, "PetLeaveMap"),
    EV(CMonsterAttack, "MonsterAttack"),
    EV(CSCReturnRealmEvt, "SCReturnRealmEvt"),
    EV(CBreakRealmEvt, "BreakRealmEvt"),
    EV(CStrongRealmEvt, "StrongRealmEvt"),
    EV(CWearOrTakeOffEvt, "WearOrTakeOffEvt"),
    EV(CHorseWeaponStageUpEvt, "NextView"),
    EV(CzoneBegeinSaodang, "zoneBegeinSaodang"),
    EV(CzoneEndSaodang, "zoneEndSaodang"),
    EV(CzoneSaodangTime, "zoneSaodangTime"),
    EV(CZeroTimeNotice, "ZeroTimeNotice"),
    EV(CQiYaoTime, "QiYaoTime"),
    EV(CArrowUpdate, "ArrowUpdate"),
    EV(CFriendChange, "FriendChange"),
    EV(CWeddingListUpdate, "WeddingListUpdate"),
    EV(CGiftListUpdate, "GiftListUpdate"),
    EV(CDressUpDataChange, "DressUpDataChange"),
    EV(CAmuletUpdate, "AmuletUpdate"),
    EV(CAmuletLevelUp, "AmuletLevelUp"),
    EV(CAmuletSetSkill, "AmuletSetSkill"),
    EV(CAmuletSkillResult, "AmuletSkillResult"),
    EV(CSkillInfoChangeEvent, "SkillInfoChangeEvent"),
    EV(CZoneFinish, "ZoneFinish"),
    EV(CZoneDamage, "ZoneDamage"),
    EV(CHiddenWeaponSkillChange, "HiddenWeaponSkillChange"),
    EV(CHiddenWeaponIcoChange, "HiddenWeaponIcoChange"),
    EV(CCNPCChange, "NPCChange"),
    EV(CzoneOrdinarySaoDang, "zoneOrdinarySaoDang"),
    EV(CPlayerStatuChg, "PlayStatuChg"),
    EV(CMeihuaZoneInfo, "MeihuaZoneInfo"),
    EV(CMeihuaMonsterInfo, "MeihuaMonsterInfo"),
    EV(Cscbjtime, "scbjtime"),
    EV(CScbzJQFBOption, "ScbzJQFBOption"),
    EV(CChangeName, "PlayerChangeName"),
};

#undef EV

TEST(EventNames, EveryClassCarriesItsExactName)
{
    for (const NameCase& c : kNames)
    {
        SCOPED_TRACE(c.className);
        // The static name is used for registering and the object's name for dispatching. If a
        // constructor passed a different text, its listeners would not be reached, so both are
        // compared with the expected one.
        EXPECT_EQ(std::string(c.expected), *c.eventName);
        EXPECT_EQ(std::string(c.expected), c.constructedName());
    }
}

TEST(EventNames, AllNamesAreDistinct)
{
    // Two classes with one name would reach each other's listeners, which cast the event to their
    // own payload type. insert() reports false in its second member for a name already seen, and
    // the message then shows the class that repeats it.
    std::set<std::string> seen;
    for (const NameCase& c : kNames)
        EXPECT_TRUE(seen.insert(*c.eventName).second) << c.className << " repeats \"" << *c.eventName << "\"";
}

TEST(EventNames, LeadingBlankMakesADifferentName)
{
    ASSERT_EQ(" DIE_ReviveEvent", CDieReviveEnvent::EventName);
    CEventDispatcher d;
    Log log;
    Listener plain(&log, "plain");
    Listener exact(&log, "exact");
    d.AddEventListener("DIE_ReviveEvent", &plain, &Listener::On);
    CDieReviveEnvent revive;
    // Without the blank the name is a different key, so no list is found and plain is not called,
    // here or in the second dispatch.
    EXPECT_EQ(0, d.DispatchEvent(revive));
    d.AddEventListener(CDieReviveEnvent::EventName, &exact, &Listener::On);
    EXPECT_EQ(1, d.DispatchEvent(revive));
    // The blank after the colon belongs to the event name, not to the log format.
    EXPECT_EQ((Log{"exact: DIE_ReviveEvent"}), log);
}

TEST(EventNames, CaseMatters)
{
    CEventDispatcher d;
    Log log;
    Listener l(&log, "l");
    // The event's real name is "ConectgameServer" with a small g, so this registration does not
    // match it and the dispatch finds no list.
    d.AddEventListener("ConectGameServer", &l, &Listener::On);
    CConectGameServer e;
    EXPECT_EQ(0, d.DispatchEvent(e));
    EXPECT_TRUE(log.empty());
}

TEST(EventPayloads, FreshEventsStartEmpty)
{
    // Events are often filled in field by field after construction, so fields that the raiser
    // leaves alone must have defined values: numbers 0, flags false and the sender null.
    CLoginBeginLoadingGameWorld loading;
    EXPECT_EQ(0, loading.nMapId);
    EXPECT_EQ(nullptr, loading.sender);
    CServerListOverEvent over;
    EXPECT_FALSE(over.bSuccess);
    CCMapSliped slide;
    EXPECT_EQ(0, slide.nEndTileX);
    EXPECT_EQ(0, slide.nDuration);
    Event plain;
    // A plain Event has an empty name until one is given to it.
    EXPECT_TRUE(plain.name.empty());
    EXPECT_EQ(nullptr, plain.sender);
}

} // namespace
