// The to-do list on its own: the templates of a written "Presage.xml", the entries with
// their order and the 414 each change posts, the three-second check and its rotation
// over the listeners.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Alert.h"
#include "Engine/Files.h"
#include "Logic/Shop/ConsumeConfirm.h"
#include "Message/MsgIds.h"
#include "PostedMessages.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "TempDir.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "fixtures/PresageTable.h"

namespace {

using Dax::CPresageLogic;
using Dax::presageData;
using fixtures::PresageRow;

// The main type is the sub type modulo 4, so 1, 5 and 9 share a tab while 2 is on another. Texts
// and images carry the sub type in their names, so an expected message can be written down from
// the number alone.
PresageRow Row(int sub, int mainPriority, int subPriority = 0)
{
    PresageRow r;
    r.subType = sub;
    r.mainType = sub % 4;
    r.showInfo = "fmt" + std::to_string(sub);
    r.mainPriority = mainPriority;
    r.subPriority = subPriority;
    r.showImage1 = "a" + std::to_string(sub) + ".png";
    r.showImage2 = "b" + std::to_string(sub) + ".png";
    r.title = "title" + std::to_string(sub);
    return r;
}

// One 414 as the list posts it.
struct Change {
    // 1 for an added entry, 2 for a removed one and 3 for a changed one.
    int kind;
    std::string image1, image2;
    int sub;
    bool operator==(const Change& o) const
    {
        return kind == o.kind && image1 == o.image1 && image2 == o.image2 && sub == o.sub;
    }
};

std::ostream& operator<<(std::ostream& out, const Change& c)
{
    return out << "{" << c.kind << ", " << c.image1 << ", " << c.image2 << ", " << c.sub << "}";
}

// Runs the list without the game: its table comes from a temporary asset root, and what it posts
// lands in m_queue, which the tests drain and read. SetUp makes no list, because the table has to
// be written before Init().
class PresageListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_tmp.reset(new TempDir("presage"));
        ASSERT_FALSE(m_tmp->path().empty());
        engine::Files::getInstance()->setAssetRoot(m_tmp->path());
        Dax::SetMainMessageQueue(&m_queue);
        engine::Alert::clearHistory();
    }
    void TearDown() override
    {
        // The list goes first, while the queue and the asset directory it was given still exist.
        // The queue is detached before it is emptied, and the directory goes last.
        m_list.reset();
        Dax::SetMainMessageQueue(nullptr);
        entitytest::DrainPosted(m_queue);
        engine::Files::destroyInstance();
        m_tmp.reset();
    }

    // The list made and initialised over a written table.
    CPresageLogic& Make(const std::vector<PresageRow>& rows)
    {
        // The table must be on disk before Init(), which reads it. reset() constructs the new list
        // before it deletes the old one, so loops that call Make() repeatedly drop the old list
        // themselves to avoid having two alive.
        EXPECT_TRUE(fixtures::WritePresageTable(m_tmp->path(), rows));
        m_list.reset(new CPresageLogic());
        m_list->Init();
        return *m_list;
    }

    // Takes everything out of the queue, so a second call returns just what was posted since. A
    // message other than 414 or a payload that is too short fails the test.
    std::vector<Change> Changes()
    {
        std::vector<Change> out;
        for (const entitytest::Posted& p : entitytest::DrainPosted(m_queue)) {
            EXPECT_EQ(p.id, MsgId::kPresageListChanged);
            Dax::CDataParse in(p.payload.data(), static_cast<unsigned int>(p.payload.size()));
            Change c;
            c.kind = in.ReadINT();
            c.image1 = in.ReadString();
            c.image2 = in.ReadString();
            c.sub = in.ReadINT();
            EXPECT_FALSE(in.Failed());
            out.push_back(c);
        }
        return out;
    }

    std::vector<int> Order() const
    {
        std::vector<int> subs;
        for (const presageData& e : m_list->GetAllUserData())
            subs.push_back(e.SubType);
        return subs;
    }

    static size_t Asserts() { return engine::Alert::countWithTitle("Assert error"); }

    std::unique_ptr<TempDir> m_tmp;
    CProducerAndConsumer m_queue;
    std::unique_ptr<CPresageLogic> m_list;
};

TEST_F(PresageListTest, TheTemplatesAreReadInFileOrderUntilASectionLacksAKey)
{
    PresageRow award = Row(34, 1);
    award.isZoneAward = 1;
    PresageRow two = Row(9, 1);
    two.isZoneAward = 2;  // only 1 marks a zone reward
    PresageRow broken = Row(12, 1);
    broken.omit = {"Title"};
    PresageRow after = Row(13, 1);
    // Row 13 is complete but stands behind row 12, which lacks its title and ends the reading, so
    // neither is loaded. The rows before them remain usable.
    CPresageLogic& list = Make({Row(5, 1), award, two, broken, after});

    std::vector<int> subs;
    for (const presageData& t : list.GetTemplates())
        subs.push_back(t.SubType);
    EXPECT_EQ(subs, (std::vector<int>{5, 34, 9})) << "reading stops at the incomplete section";
    presageData got;
    ASSERT_TRUE(list.GetTempeData(34, got));
    EXPECT_TRUE(got.IsZoneAward);
    EXPECT_EQ(got.ShowImage1, "a34.png");
    EXPECT_EQ(got.Title, "title34");
    EXPECT_TRUE(got.text.empty());
    ASSERT_TRUE(list.GetTempeData(9, got));
    EXPECT_FALSE(got.IsZoneAward);
    EXPECT_FALSE(list.GetTempeData(12, got));
    EXPECT_EQ(list.GetShowFormat(5), "fmt5");
    EXPECT_EQ(list.GetShowFormat(13), "");
    EXPECT_FALSE(list.AddItem(13, "x")) << "no template, no entry";
    EXPECT_TRUE(Changes().empty());
}

TEST_F(PresageListTest, WithoutTheTableNothingCanBeAdded)
{
    // No table is written here, so Init() finds no file. It must come through this with an empty
    // template set, and adding then fails for want of a template.
    m_list.reset(new CPresageLogic());
    m_list->Init();
    EXPECT_TRUE(m_list->GetTemplates().empty());
    EXPECT_FALSE(m_list->AddItem(5, "x"));
    EXPECT_EQ(m_list->GetShowFormat(5), "");
    EXPECT_EQ(m_list->GetDataCount(), 0);
    EXPECT_TRUE(Changes().empty());
}

TEST_F(PresageListTest, EachChangeTellsTheHubWithTheEntrysImages)
{
    CPresageLogic& list = Make({Row(5, 1), Row(7, 2)});
    struct Step {
        const char* what;
        std::function<bool()> act;  // AddItem's answer, true for the others
        bool answer;
        std::vector<std::pair<int, std::string>> entries;
        std::vector<Change> posted;
        int lastAdded;
    };
    // The steps share one list and run in order, so the expected entries carry over. The last
    // added sub type moves on a successful add alone: it stays 5 after the refused adds, and stays
    // 7 even after 7 has been removed. Changing or removing an absent entry posts nothing.
    const std::vector<Step> steps = {
        {"add 5", [&] { return list.AddItem(5, "five"); }, true, {{5, "five"}}, {{1, "a5.png", "b5.png", 5}}, 5},
        {"add 5 again", [&] { return list.AddItem(5, "again"); }, false, {{5, "five"}}, {}, 5},
        {"add the none kind", [&] { return list.AddItem(-2, "x"); }, false, {{5, "five"}}, {}, 5},
        {"add 7", [&] { return list.AddItem(7, "seven"); }, true, {{5, "five"}, {7, "seven"}},
         {{1, "a7.png", "b7.png", 7}}, 7},
        {"change 5", [&] { list.ChangeItem(5, "FIVE"); return true; }, true, {{5, "FIVE"}, {7, "seven"}},
         {{3, "a5.png", "b5.png", 5}}, 7},
        {"change absent 9", [&] { list.ChangeItem(9, "x"); return true; }, true, {{5, "FIVE"}, {7, "seven"}}, {}, 7},
        {"remove 7", [&] { list.ReMoveItem(7); return true; }, true, {{5, "FIVE"}}, {{2, "a7.png", "b7.png", 7}}, 7},
        {"remove absent 7", [&] { list.ReMoveItem(7); return true; }, true, {{5, "FIVE"}}, {}, 7},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(s.act(), s.answer);
        std::vector<std::pair<int, std::string>> entries;
        for (const presageData& e : list.GetAllUserData())
            entries.emplace_back(e.SubType, e.text);
        EXPECT_EQ(entries, s.entries);
        EXPECT_EQ(Changes(), s.posted);
        EXPECT_EQ(list.GetAddSubType(), s.lastAdded);
    }
    EXPECT_TRUE(list.HasItem(5));
    EXPECT_FALSE(list.HasItem(7));
    list.ResetAddSubType();
    EXPECT_EQ(list.GetAddSubType(), -2);
}

TEST_F(PresageListTest, AnEmptyTextRaisesTheAssertBoxAndIsAddedAllTheSame)
{
    CPresageLogic& list = Make({Row(5, 1)});
    const size_t before = Asserts();
    EXPECT_TRUE(list.AddItem(5, ""));
    // The box is raised once and does not stop the add; the entry and its 414 still follow.
    EXPECT_EQ(Asserts(), before + 1);
    EXPECT_TRUE(list.HasItem(5));
    EXPECT_EQ(Changes().size(), 1u);
}

TEST_F(PresageListTest, EntriesAreSortedByTheTwoExchangePasses)
{
    struct Case {
        const char* what;
        std::vector<PresageRow> rows;
        std::vector<int> adds;
        std::vector<int> order;
    };
    // In the first case adding 1 and 2 gives 2, 1. Entry 3 then joins at the end as 2, 1, 3, and
    // its main priority of 2 is below the 3 of entry 1, so these two are exchanged and the order
    // is 2, 3, 1.
    const std::vector<Case> cases = {
        {"main priorities 3, 1, 2", {Row(1, 3), Row(2, 1), Row(3, 2)}, {1, 2, 3}, {2, 3, 1}},
        {"equal main, sub 5 then 4", {Row(1, 1, 5), Row(2, 1, 4)}, {1, 2}, {2, 1}},
        {"sub priority only within equal main", {Row(1, 1, 9), Row(2, 2, 0)}, {1, 2}, {1, 2}},
        {"negative priorities compare signed", {Row(1, 0), Row(2, -3)}, {1, 2}, {2, 1}},
        // A stable sort would give 3, 1, 2: the exchange with the third entry moves 1 behind 2.
        {"equal keys reordered by an exchange", {Row(1, 1), Row(2, 1), Row(3, 0)}, {1, 2, 3}, {3, 2, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPresageLogic& list = Make(c.rows);
        for (int sub : c.adds)
            ASSERT_TRUE(list.AddItem(sub, "t"));
        EXPECT_EQ(Order(), c.order);
        // The list is dropped before the next Make() and its messages are drained, so nothing
        // carries over into the next case.
        m_list.reset();
        Changes();
    }
}

TEST_F(PresageListTest, ATabCollectsItsEntriesInListOrder)
{
    // By main priority the list is 2, 5, 1, 9. Of these 5, 1 and 9 have main type 1 and follow, in
    // that order, the element already in the vector. No row has main type 3.
    CPresageLogic& list = Make({Row(1, 5), Row(5, 2), Row(9, 9), Row(2, 1)});
    for (int sub : {1, 5, 9, 2})
        ASSERT_TRUE(list.AddItem(sub, "t"));
    std::vector<presageData> tab = {presageData()};  // appended to
    list.GetAllUserDataByType(1, tab);
    ASSERT_EQ(tab.size(), 4u);
    EXPECT_EQ(tab[1].SubType, 5);
    EXPECT_EQ(tab[2].SubType, 1);
    EXPECT_EQ(tab[3].SubType, 9);
    std::vector<presageData> none;
    list.GetAllUserDataByType(3, none);
    EXPECT_TRUE(none.empty());
}

TEST_F(PresageListTest, InitReadsAPatchedTableAndEmptiesTheEntriesWhileClearUserDataKeepsThem)
{
    CPresageLogic& list = Make({Row(5, 1)});
    ASSERT_TRUE(list.AddItem(5, "t"));
    list.ClearUserData();
    EXPECT_TRUE(list.HasItem(5)) << "a status change keeps the run's entries";
    PresageRow patched = Row(5, 1);
    patched.showInfo = "patched";
    ASSERT_TRUE(fixtures::WritePresageTable(m_tmp->path(), {patched, Row(6, 1)}));
    // Init() does both: it replaces the templates from the file, so 5 has a new format and 6
    // appears, and it drops the entries. A caller that wants to keep entries must copy them first.
    list.Init();
    EXPECT_FALSE(list.HasItem(5));
    EXPECT_EQ(list.GetShowFormat(5), "patched");
    EXPECT_EQ(list.GetShowFormat(6), "fmt6");
    list.Destroy();
    EXPECT_TRUE(list.GetTemplates().empty());
}

// A listener of the check that notes its calls by its number.
class Listener : public CObjectBase {
public:
    // Holds a reference to the test's vector, which has to outlive the listener. Several listeners
    // share one vector, so it records the order of their calls.
    Listener(int id, std::vector<int>& calls) : m_id(id), m_calls(calls) {}
    void On(Event&) { m_calls.push_back(m_id); }

private:
    int m_id;
    std::vector<int>& m_calls;
};

TEST_F(PresageListTest, TheCheckReachesEveryListenerUnderFiveAndOneInTurnFromFive)
{
    struct Case {
        int listeners;
        std::vector<std::vector<int>> checks;  // who each check calls (newest registration first)
    };
    // Four listeners are called together on each check. From five on a check calls one and moves
    // the cursor, so five listeners take five checks, from 4 down to 0, and the sixth check begins
    // again with 4.
    const std::vector<Case> cases = {
        {4, {{3, 2, 1, 0}, {3, 2, 1, 0}}},
        {5, {{4}, {3}, {2}, {1}, {0}, {4}}},
        {6, {{5}, {4}, {3}, {2}, {1}, {0}, {5}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listeners);
        CPresageLogic& list = Make({Row(5, 1)});
        std::vector<int> calls;
        std::vector<std::unique_ptr<Listener>> listeners;
        for (int i = 0; i < c.listeners; ++i) {
            listeners.emplace_back(new Listener(i, calls));
            list.AddEventListener(CProphetNotifyCheck::EventName, listeners.back().get(), &Listener::On);
        }
        for (const std::vector<int>& expected : c.checks) {
            calls.clear();
            CProphetNotifyCheck check;
            EXPECT_EQ(list.DispatchEvent(check), 1);
            EXPECT_EQ(calls, expected);
        }
        // The list is dropped while the listeners it was given pointers to are still alive; they
        // end with this pass of the loop.
        m_list.reset();
    }
}

TEST_F(PresageListTest, ACursorLeftPastTheEndCallsNobodyAndStartsAgainAtTheFirst)
{
    CPresageLogic& list = Make({Row(5, 1)});
    std::vector<int> calls;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < 7; ++i) {
        listeners.emplace_back(new Listener(i, calls));
        list.AddEventListener(CProphetNotifyCheck::EventName, listeners.back().get(), &Listener::On);
    }
    CProphetNotifyCheck check;
    for (int i = 0; i < 6; ++i)
        list.DispatchEvent(check);
    // Six checks called listeners 6 down to 1, so the cursor is at index 6, which is listener 0.
    // With 0 and 1 gone the indexes run from 0 to 4: the next check calls nobody and sets the
    // cursor to 0, and the one after it reaches listener 6 again.
    ASSERT_EQ(list.GetDispatchCursor(), 6);
    // Two listeners leave: five remain and the cursor names none of them.
    list.RemoveEventListener(listeners[0].get());
    list.RemoveEventListener(listeners[1].get());
    calls.clear();
    list.DispatchEvent(check);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(list.GetDispatchCursor(), 0);
    list.DispatchEvent(check);
    EXPECT_EQ(calls, std::vector<int>{6});
    // No listener list at all: nothing to call.
    Event other("NoSuchEvent", nullptr);
    // The return value tells whether there was a listener list for the event: 0 here, 1 for the
    // checks in the rotation test.
    EXPECT_EQ(list.DispatchEvent(other), 0);
}

// A listener that takes itself off the list while it is being called.
class Leaver : public CObjectBase {
public:
    explicit Leaver(CPresageLogic& list) : m_list(list) {}
    void On(Event&)
    {
        ++calls;
        // Changes the listener list in the middle of the dispatch that is calling this object, so
        // the dispatch must not rely on this entry still being there once the call returns.
        m_list.RemoveEventListener(this);
    }
    int calls = 0;

private:
    CPresageLogic& m_list;
};

TEST_F(PresageListTest, AListenerMayLeaveWhileItIsCalled)
{
    CPresageLogic& list = Make({Row(5, 1)});
    std::vector<int> calls;
    std::vector<std::unique_ptr<Listener>> listeners;
    for (int i = 0; i < 4; ++i) {
        listeners.emplace_back(new Listener(i, calls));
        list.AddEventListener(CProphetNotifyCheck::EventName, listeners.back().get(), &Listener::On);
    }
    Leaver leaver(list);
    // Registered last, so the leaver is at the front and is the one called while five are
    // registered. Its leaving brings the number down to four, where one check calls them all
    // again.
    list.AddEventListener(CProphetNotifyCheck::EventName, &leaver, &Leaver::On);
    CProphetNotifyCheck check;
    list.DispatchEvent(check);  // five: only the leaver, the newest
    EXPECT_EQ(leaver.calls, 1);
    EXPECT_TRUE(calls.empty());
    list.DispatchEvent(check);  // four left: all of them
    EXPECT_EQ(leaver.calls, 1);
    EXPECT_EQ(calls, (std::vector<int>{3, 2, 1, 0}));
}

TEST_F(PresageListTest, TheTickChecksEveryThirdWholeSecondAndDropsTheRestOfALongFrame)
{
    struct Case {
        const char* what;
        std::vector<float> frames;
        int checks;
    };
    // A frame that completes a second counts one second and drops the remainder. Two frames of 2.5
    // therefore count 2 and give no check, though 5 seconds passed; a third makes it 3.
    // Half-second frames need two for a second, so six give one check, and 0.5 is exact in binary,
    // so their sums have no rounding error.
    const std::vector<Case> cases = {
        {"three seconds", {1.f, 1.f, 1.f}, 1},
        {"two seconds", {1.f, 1.f}, 0},
        {"half seconds", {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f}, 1},
        {"one long frame counts one second", {2.5f, 2.5f}, 0},
        {"long frames, the third second", {2.5f, 2.5f, 2.5f}, 1},
        {"six seconds", {1.f, 1.f, 1.f, 1.f, 1.f, 1.f}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPresageLogic& list = Make({Row(5, 1)});
        std::vector<int> calls;
        // A single listener is below the limit of five, so it is called on each check and its
        // calls can be counted as checks.
        Listener one(1, calls);
        list.AddEventListener(CProphetNotifyCheck::EventName, &one, &Listener::On);
        for (float dt : c.frames)
            list.Update(dt);
        EXPECT_EQ(static_cast<int>(calls.size()), c.checks);
        m_list.reset();
    }
}

TEST_F(PresageListTest, TheSendersChooseAddOrChangeByWhetherTheEntryIsListed)
{
    CPresageLogic& list = Make({Row(5, 1)});
    auto posted = [this] {
        std::vector<std::pair<unsigned int, std::vector<char>>> out;
        for (const entitytest::Posted& p : entitytest::DrainPosted(m_queue))
            out.emplace_back(p.id, p.payload);
        return out;
    };
    // A null text leaves the string out altogether, which is the payload of a removal: the sub
    // type alone.
    auto bytes = [](int sub, const char* text) {
        Dax::CDataBuff b;
        b.PushInt(sub);
        if (text)
            b.PushString(text);
        return std::vector<char>(b.GetData(), b.GetData() + b.GetLength());
    };
    using Sent = std::vector<std::pair<unsigned int, std::vector<char>>>;
    // The senders only post. Nobody handles the 411 here, so AddItem() puts the entry on the list
    // before the second call, which then becomes a 412. A removal goes out as 413 even for 9,
    // which is not listed.
    Dax::SendPresageAdd(5, "new");
    EXPECT_EQ(posted(), (Sent{{411u, bytes(5, "new")}}));
    ASSERT_TRUE(list.AddItem(5, "listed"));
    posted();
    Dax::SendPresageAdd(5, "again");
    Dax::SendPresageDel(9);  // whether listed or not
    EXPECT_EQ(posted(), (Sent{{412u, bytes(5, "again")}, {413u, bytes(9, nullptr)}}));
}

// The luck draw's gold-spend confirmation (491 kind 7): its confirm posts the draw (500)
// and then its own close (492); other kinds and a cut 491 post nothing here.
TEST_F(PresageListTest, TheLuckDrawConfirmationPostsTheDrawAndThenItsClose)
{
    struct Case {
        const char* what;
        std::string payload;
        std::vector<unsigned int> posted;
    };
    auto ints = [](std::vector<int> values) {
        Dax::CDataBuff b;
        for (int v : values)
            b.PushInt(v);
        return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
    };
    // Kind 7 needs its second number even when that is 0: with the number missing, the click posts
    // nothing.
    const std::vector<Case> cases = {
        {"kind 7", ints({7, 0}), {500u, 492u}},
        {"another kind", ints({3, 10}), {}},
        {"kind without its value", ints({7}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new object for each case, so a kind accepted earlier cannot answer for a later one.
        Dax::CConsumeConfirm confirm;
        confirm.MessageProc(491, c.payload.data(), static_cast<unsigned int>(c.payload.size()));
        confirm.OnBtnConfirmClicked();
        EXPECT_EQ(entitytest::PostedIds(entitytest::DrainPosted(m_queue)), c.posted);
    }
}

} // namespace
