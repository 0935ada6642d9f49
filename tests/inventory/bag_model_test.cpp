// The bag's queries over its cells: free cells, counts by bind state and expiry (on the
// wall clock the test sets), the owned instance, the stone lists, the buff list, use
// records, usability, detached items and the replacement of a second bag.

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <string>

#include "BagKit.h"
#include "DeepJson.h"

namespace {

using namespace bagtest;

// Public: the case tables reach the fixture through a reference.
class BagModel : public BagUnitTest {
public:
    // Seconds of the test's wall clock.
    long long Now() const { return m_nowMs / 1000; }
};

// The cases run in order on one fixture, so most begin with Load, which replaces the cells and
// their items, or with Globals. A failed ASSERT inside a case's lambda ends that lambda alone, and
// the loop goes on with the next case.
TEST_F(BagModel, TheEdgeCasesOfTheQueries)
{
    struct Case {
        const char* what;
        std::function<void(BagModel&)> check;
    } cases[] = {
        {"only the last cell is empty",
         [](BagModel& t) {
             t.Load(5, {});
             for (int cell = 1; cell <= 4; ++cell)
                 t.Put(cell, kPotion, 10 + static_cast<unsigned>(cell));
             // Cells are numbered from 1, so with 1 to 4 taken the free one is 5, the last open
             // cell, which a search that stops one short would miss.
             EXPECT_EQ(t.m_bag->GetUnUsedCell(), 5);
             EXPECT_EQ(t.m_bag->GetCanUseCell(), 1);
         }},
        {"a full bag, and a bag without cells",
         [](BagModel& t) {
             t.Load(2, {});
             EXPECT_EQ(t.m_bag->GetUnUsedCell(), 1);
             t.Put(1, kPotion, 1);
             t.Put(2, kPotion, 2);
             // No free cell is reported as -1, while the count of free cells goes to 0. A bag with
             // no open cells answers the same way as a full one.
             EXPECT_EQ(t.m_bag->GetUnUsedCell(), -1);
             EXPECT_EQ(t.m_bag->GetCanUseCell(), 0);
             t.Load(0, {});
             EXPECT_EQ(t.m_bag->GetUnUsedCell(), -1);
             EXPECT_EQ(t.m_bag->GetCanUseCell(), 0);
         }},
        {"a bound and an unbound stack: the counts and the unbound id past a lower bound one",
         [](BagModel& t) {
             t.Load(10, {});
             // The bound stack lies in the lower cell, so the lookup for an unbound one has to
             // pass over it instead of stopping at the first cell with the template.
             t.Put(2, kPotion, 21, 4, true);
             t.Put(6, kPotion, 61, 3, false);
             EXPECT_EQ(t.m_bag->GetItemNum(kPotion), 7);
             EXPECT_EQ(t.m_bag->GetItemNum(kPotion, true), 4);
             EXPECT_EQ(t.m_bag->GetItemNum(kPotion, false), 3);
             EXPECT_EQ(t.m_bag->GetItemInstId(kPotion, false), 61u);
             EXPECT_EQ(t.m_bag->GetItemInstId(kPotion, true), 21u);
             EXPECT_EQ(t.m_bag->GetItemNum(kHerb), 0);
             // An instance id of 0 means that no cell matched.
             EXPECT_EQ(t.m_bag->GetItemInstId(kHerb, false), 0u);
         }},
        {"stacks at the top of the 32-bit range: every count stops there instead of wrapping",
         [](BagModel& t) {
             t.Load(10, {});
             // Two bound stacks of 2147483647 already exceed a signed 32-bit sum, so the bound
             // count and both totals stay at that maximum. The unbound 9 is counted separately and
             // comes out exact.
             t.Put(1, kPotion, 11, 2147483647, true);
             t.Put(2, kPotion, 21, 2147483647, true);
             t.Put(3, kPotion, 31, 9, false);
             EXPECT_EQ(t.m_bag->GetItemNum(kPotion), 2147483647);
             EXPECT_EQ(t.m_bag->GetItemNum(kPotion, true), 2147483647);
             EXPECT_EQ(t.m_bag->GetItemNum(kPotion, false), 9);
             EXPECT_EQ(t.m_bag->GetItemNumNotExpired(kPotion), 2147483647);
         }},
        {"an expired stack in cell 1, an unexpired one in cell 5",
         [](BagModel& t) {
             t.Load(10, {});
             t.Put(1, kHerb, 11, 2, false, t.Now() - 1);
             t.Put(5, kHerb, 55, 3, false, t.Now() + 3600);
             // The id lookup skips the expired stack although its cell comes first. GetItemNum
             // still counts it, 2 + 3 = 5, so a caller who needs usable items has to ask
             // GetItemNumNotExpired, which gives 3.
             EXPECT_EQ(t.m_bag->GetItemInstId(kHerb, false), 55u);
             EXPECT_EQ(t.m_bag->GetItemNum(kHerb), 5);
             EXPECT_EQ(t.m_bag->GetItemNumNotExpired(kHerb), 3);
         }},
        {"expiry: 0 never, the current second not yet, one second later expired",
         [](BagModel& t) {
             t.Load(3, {});
             Dax::CItem* never = t.Put(1, kHerb, 1, 1, false, 0);
             Dax::CItem* now = t.Put(2, kHerb, 2, 1, false, t.Now());
             EXPECT_FALSE(Dax::CBackPackage::IsItemExpired(never));
             EXPECT_FALSE(Dax::CBackPackage::IsItemExpired(now));
             EXPECT_FALSE(Dax::CBackPackage::IsItemExpired(nullptr));
             // An item expires once the clock's second is greater than its expiry, not when they
             // are equal. One second on, the clock reads expiry + 1 and the item has expired.
             t.m_nowMs += 1000;
             EXPECT_TRUE(Dax::CBackPackage::IsItemExpired(now));
             EXPECT_FALSE(Dax::CBackPackage::IsItemExpired(never));
             // Milliseconds inside the expiry's second do not count.
             t.m_nowMs -= 1;
             // Taking one millisecond off falls back into the expiry's own second because the test
             // clock starts on a whole second. With milliseconds left over at the start it would
             // stay in the next one.
             EXPECT_FALSE(Dax::CBackPackage::IsItemExpired(now));
         }},
        {"two cloak stones of one template give one entry, an expired one none; the list is not cleared",
         [](BagModel& t) {
             t.Load(10, {});
             t.Put(1, 18192, 1);
             t.Put(2, 18192, 2);
             t.Put(3, 18200, 3, 1, false, t.Now() - 5);
             t.Put(4, 18242, 4);
             t.Put(5, 18191, 5);
             t.Put(6, 18201, 6);
             t.Put(7, 18264, 7);
             // The list starts with an id that is not in the bag. It is kept, and the result is in
             // ascending order with 18192 entered once, so callers can pass a list that already
             // has entries but can't rely on their positions.
             std::list<int> cloak = {18250};
             t.m_bag->GetCloakCanMergeStoneList(cloak);
             EXPECT_EQ(cloak, (std::list<int>{18192, 18242, 18250}));
         }},
        {"star-array stones: both ends of the first and last ranges, nothing just outside",
         [](BagModel& t) {
             t.Load(10, {});
             // 18263 and 18273 lie one outside the first range, and 18192 is a stone that the
             // cloak list accepts, so the two lists stay apart.
             const int stones[] = {18263, 18264, 18272, 18273, 18314, 18322, 18192};
             int cell = 0;
             for (int id : stones) {
                 ++cell;
                 t.Put(cell, id, static_cast<unsigned>(cell));
             }
             std::list<int> star;
             t.m_bag->GetCanMergeStoneList(star);
             EXPECT_EQ(star, (std::list<int>{18264, 18272, 18314, 18322}));
         }},
        {"constant 1050 \"9001,9002\": 9002 makes a buff, 900 does not",
         [](BagModel& t) {
             t.Globals({{1050, "9001,9002"}});
             EXPECT_TRUE(Dax::CBackPackage::IsMakeBuff(9002));
             EXPECT_TRUE(Dax::CBackPackage::IsMakeBuff(9001));
             // 900 is the beginning of 9001 and 90021 begins with 9002; both would pass if the
             // constant were searched as text instead of being split at the commas and compared as
             // numbers.
             EXPECT_FALSE(Dax::CBackPackage::IsMakeBuff(900));
             EXPECT_FALSE(Dax::CBackPackage::IsMakeBuff(90021));
         }},
        {"constant 1050 parts read as decimal numbers: blanks around them, a sign; an empty part names none",
         [](BagModel& t) {
             // Each odd part has a check below: the empty one must not read as 0, -2 must not lose
             // its sign, and 99999999999 must not be clamped to 2147483647.
             t.Globals({{1050, "9001, 9002 ,,-2,99999999999"}});
             EXPECT_TRUE(Dax::CBackPackage::IsMakeBuff(9001));
             EXPECT_TRUE(Dax::CBackPackage::IsMakeBuff(9002));
             EXPECT_TRUE(Dax::CBackPackage::IsMakeBuff(-2));
             EXPECT_FALSE(Dax::CBackPackage::IsMakeBuff(2));
             EXPECT_FALSE(Dax::CBackPackage::IsMakeBuff(0));
             EXPECT_FALSE(Dax::CBackPackage::IsMakeBuff(2147483647)) << "a part beyond 32 bits is no template";
         }},
        {"without constant 1050 no template makes a buff",
         [](BagModel& t) {
             // The template is listed under a different constant, so the answer depends on 1050
             // itself and not on the number turning up somewhere in the table.
             t.Globals({{1001, "9002"}});
             EXPECT_FALSE(Dax::CBackPackage::IsMakeBuff(9002));
         }},
        {"use records: unlisted gives null; 104117 stores and later replaces by template",
         [](BagModel& t) {
             EXPECT_EQ(t.m_bag->GetItemUsed(kPotion), nullptr);
             // A record is template, use limit, times used. The second message names the potion
             // alone: its count goes from 2 to 4, and the herb's record from the first message
             // stays.
             t.Feed(MsgId::kBagUseRecords, fixtures::BagUseRecords({{kPotion, 5, 2}, {kHerb, 3, 1}}));
             t.Feed(MsgId::kBagUseRecords, fixtures::BagUseRecords({{kPotion, 5, 4}}));
             Dax::SItemUsed* potion = t.m_bag->GetItemUsed(kPotion);
             Dax::SItemUsed* herb = t.m_bag->GetItemUsed(kHerb);
             ASSERT_NE(potion, nullptr);
             ASSERT_NE(herb, nullptr);
             EXPECT_EQ(potion->nUsedTimes, 4);
             EXPECT_EQ(potion->nUseLimit, 5);
             EXPECT_EQ(herb->nUsedTimes, 1);
             EXPECT_EQ(herb->nUseLimit, 3);
         }},
        {"the owned instance names the player exactly, in a string member of an object",
         [](BagModel& t) {
             t.Load(9, {});
             // Instance ids equal cell numbers here, so a result tells which cell matched. For the
             // bound search, cell 2 has a number as its name, cell 3 an array, cell 4 broken text,
             // cell 5 has expired and cell 6 is unbound, which leaves cell 7 in spite of its
             // blanks and extra member.
             t.Put(1, kHerb, 1, 1, true, 0, "{\"PLAYER_NAME\":\"李四\"}");
             t.Put(2, kHerb, 2, 1, true, 0, "{\"PLAYER_NAME\":7}");
             t.Put(3, kHerb, 3, 1, true, 0, "[\"PLAYER_NAME\",\"王五\"]");
             t.Put(4, kHerb, 4, 1, true, 0, "{\"PLAYER_NAME\":\"王五");
             t.Put(5, kHerb, 5, 1, true, t.Now() - 1, "{\"PLAYER_NAME\":\"王五\"}");
             t.Put(6, kHerb, 6, 1, false, 0, "{\"PLAYER_NAME\":\"王五\"}");
             t.Put(7, kHerb, 7, 1, true, 0, "{\"PLAYER_NAME\" : \"王五\", \"X\": 1}");
             // A text nested past the reader's limit names nobody either.
             t.Put(8, kHerb, 8, 1, true, 0, DeepJsonMember("PLAYER_NAME"));
             EXPECT_EQ(t.m_bag->GetItemInstId(kHerb, "王五", true), 7u);
             EXPECT_EQ(t.m_bag->GetItemInstId(kHerb, "王五", false), 6u);
             EXPECT_EQ(t.m_bag->GetItemInstId(kHerb, "李四", true), 1u);
             EXPECT_EQ(t.m_bag->GetItemInstId(kHerb, "王", true), 0u);
             EXPECT_EQ(t.m_bag->GetItemInstId(kHerb, "[[", true), 0u);
             // Cells whose text names nobody match the empty name.
             EXPECT_EQ(t.m_bag->GetItemInstId(kHerb, "", true), 2u);
         }},
        {"usability: hero present, level, expiry, and the sex of equipment",
         [](BagModel& t) {
             t.Load(6, {});
             Dax::CItem* sword = t.Put(1, kSword, 1);
             Dax::CItem* robe = t.Put(2, kRobe, 2);
             Dax::CItem* potion = t.Put(3, kPotion, 3);
             Dax::CItem* old = t.Put(4, kPotion, 4, 1, false, t.Now() - 1);
             EXPECT_FALSE(Dax::CBackPackage::IsItemCanUse(potion)) << "no hero";
             SHero hero{9, 1};
             // s_hero points at a local variable, so it has to be cleared before the lambda
             // returns; otherwise later cases would read a dead object.
             s_hero = &hero;
             EXPECT_FALSE(Dax::CBackPackage::IsItemCanUse(sword)) << "level 9 of 10";
             hero.level = 10;
             EXPECT_TRUE(Dax::CBackPackage::IsItemCanUse(sword));
             // Changing the sex alone turns the sword down and lets the robe through, while the
             // potion is usable either way, as the sex rule applies to equipment.
             hero.sex = 2;
             EXPECT_FALSE(Dax::CBackPackage::IsItemCanUse(sword)) << "a sword for sex 1";
             EXPECT_TRUE(Dax::CBackPackage::IsItemCanUse(robe));
             EXPECT_TRUE(Dax::CBackPackage::IsItemCanUse(potion));
             EXPECT_FALSE(Dax::CBackPackage::IsItemCanUse(old));
             EXPECT_FALSE(Dax::CBackPackage::IsItemCanUse(nullptr));
             s_hero = nullptr;
         }},
        {"buff items must also be usable",
         [](BagModel& t) {
             // Both potions pass the template test, so the different answers below come from
             // usability: one has expired, and at the end there is no hero.
             t.Globals({{1050, std::to_string(kPotion)}});
             t.Load(3, {});
             Dax::CItem* potion = t.Put(1, kPotion, 1);
             Dax::CItem* old = t.Put(2, kPotion, 2, 1, false, t.Now() - 1);
             SHero hero{1, 1};
             s_hero = &hero;
             EXPECT_TRUE(Dax::CBackPackage::IsMakeBuff(potion));
             EXPECT_FALSE(Dax::CBackPackage::IsMakeBuff(old));
             s_hero = nullptr;
             EXPECT_FALSE(Dax::CBackPackage::IsMakeBuff(potion));
         }},
        {"detached items: their template's class, the record's data, nothing in the bag",
         [](BagModel& t) {
             t.Load(4, {});
             EXPECT_EQ(Dax::CBackPackage::CreateItem(kUnknown, nullptr), nullptr);
             // CreateItem hands ownership to the caller, so the results are held in unique_ptr.
             // Null instance data is accepted, and the class still follows the template.
             std::unique_ptr<Dax::CItem> robe(Dax::CBackPackage::CreateItem(kRobe, nullptr));
             ASSERT_NE(robe, nullptr);
             EXPECT_NE(dynamic_cast<Dax::CEquipment*>(robe.get()), nullptr);
             fixtures::BagItemRecord r = Record(1, kPotion, 1);
             r.bound = 1;
             r.expiry = 77;
             r.parameters = "{\"PLAYER_NAME\":\"王五\"}";
             const fixtures::Bytes data = fixtures::InstanceData(r);
             Dax::CDataParse in(data.data(), static_cast<unsigned int>(data.size()));
             std::unique_ptr<Dax::CItem> potion(Dax::CBackPackage::CreateItem(kPotion, &in));
             ASSERT_NE(potion, nullptr);
             EXPECT_EQ(dynamic_cast<Dax::CEquipment*>(potion.get()), nullptr);
             EXPECT_EQ(potion->GetIsBind(), 1);
             EXPECT_EQ(potion->GetLostTime(), 77);
             EXPECT_EQ(potion->GetParameters(), r.parameters);
             // Making the item must consume exactly its instance data.
             EXPECT_TRUE(in.End());
             EXPECT_EQ(t.m_bag->GetPackage().GetUsedSize(), 0);
         }},
        {"copper (-1) and gold (-2) are item templates: made detached and taken into the bag",
         [](BagModel& t) {
             t.Load(4, {});
             for (int id : {kCopper, kGold}) {
                 std::unique_ptr<Dax::CItem> goods(Dax::CBackPackage::CreateItem(id, nullptr));
                 ASSERT_NE(goods, nullptr) << id;
                 // The cast back to int lets the negative ids -1 and -2 be compared as they were
                 // passed in.
                 EXPECT_EQ(static_cast<int>(goods->GetTempleteId()), id);
             }
             t.Feed(MsgId::kBagItemAdded, fixtures::BagItemAdded{Record(9, kCopper, 2, 500), 0}.Encode());
             EXPECT_EQ(t.m_bag->GetPackage().GetCellId(9), 2);
             EXPECT_EQ(t.m_bag->GetItemNum(kCopper), 500);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.check(*this);
        // Constants set by one case would otherwise stay in force for the next, such as a 1050
        // list that makes templates count as buffs.
        m_globals.reset();
    }
}

// An item that notes when it is deleted.
class Tracked : public Dax::CItem {
public:
    Tracked(unsigned long long id, std::vector<unsigned long long>& gone) : m_gone(gone)
    {
        SetItemInstanceID(id);
        SetItemCurrentNum(1);
    }
    // Runs when the bag deletes the item through its base class. It writes into the caller's
    // vector, so that vector has to outlive the item.
    ~Tracked() override { m_gone.push_back(GetItemInstanceID()); }

private:
    std::vector<unsigned long long>& m_gone;
};

// A listener that checks the item is still whole while the event runs.
class RemovalWatcher : public CObjectBase {
public:
    explicit RemovalWatcher(std::vector<unsigned long long>& gone) : m_gone(gone) {}
    void OnItem(CCBackPackItemUpdate& e)
    {
        if (e.nUpdate != Dax::EItemUpdate_Remove || !e.pItem)
            return;
        aliveDuringEvent.push_back(e.pItem->GetItemInstanceID());
        // Holds for one removal per watcher: after the first, its id is in m_gone and a second
        // removal event would fail here.
        EXPECT_TRUE(m_gone.empty()) << "freed before its removal event";
    }
    std::vector<unsigned long long> aliveDuringEvent;
    CListenerSet listeners;

private:
    std::vector<unsigned long long>& m_gone;
};

TEST_F(BagModel, RemovedAndReloadedItemsAreFreedAtOnce)
{
    Load(10, {});
    std::vector<unsigned long long> gone;
    // The bag goes before the list its items record into, however the test ends.
    struct BagFirst {
        BagModel& t;
        ~BagFirst()
        {
            t.m_events.Detach();
            t.m_bag.reset();
        }
    } bagFirst{*this};
    RemovalWatcher watcher(gone);
    watcher.listeners.Listen(&m_bag->GetEventDispatcher(), &watcher, &RemovalWatcher::OnItem);
    // The bag takes ownership of the raw pointer; the test never deletes these items itself.
    ASSERT_TRUE(m_bag->AddItem(3, new Tracked(30, gone)));
    ASSERT_TRUE(m_bag->AddItem(4, new Tracked(40, gone)));
    ASSERT_TRUE(m_bag->AddItem(5, new Tracked(50, gone)));
    m_events.Take();

    Feed(MsgId::kBagItemRemoved, fixtures::BagItemRemoved(30));
    EXPECT_EQ(watcher.aliveDuringEvent, std::vector<unsigned long long>{30});
    EXPECT_EQ(gone, std::vector<unsigned long long>{30}) << "freed when the event returned";

    // A new list frees every earlier item without removal events.
    Load(10, {Record(70, kPotion, 7)});
    // 40 and 50 were still in the bag when the new list came and are freed in cell order. The
    // watcher's list below stays at 30, so code that tracks items through removal events has to
    // handle a reload as well.
    EXPECT_EQ(gone, (std::vector<unsigned long long>{30, 40, 50}));
    EXPECT_EQ(watcher.aliveDuringEvent, std::vector<unsigned long long>{30});
    EXPECT_EQ(m_bag->GetPackage().GetCellId(70), 7);
}

TEST_F(BagModel, ASecondBagReplacesTheFirstAndEachAnnouncesItself)
{
    Load(5, {Record(1, kPotion, 2, 3)});
    m_events.Detach();
    // The second bag's constructor deletes the first, so the unique_ptr has to give it up
    // beforehand, or it would be deleted twice. The recorder is detached for the same reason: the
    // bag it listens to is about to go.
    Dax::CBackPackage* first = m_bag.release();
    Dax::CBackPackage* second = new Dax::CBackPackage();  // deletes the first
    m_bag.reset(second);
    EXPECT_EQ(Dax::CBackPackage::GetInstance(), second);
    // Compares addresses alone, as first is already deleted. They can't coincide, because the
    // second bag's memory was allocated before its constructor freed the first.
    EXPECT_NE(second, first);
    EXPECT_EQ(second->GetPackage().GetPackageSize(), 0);
    EXPECT_EQ(second->GetItemNum(kPotion), 0);
    // -1 stands for no open time received yet.
    EXPECT_EQ(second->GetOpenCellTime(), -1.0);
    EXPECT_EQ(m_requests, (std::vector<Request>{{MsgId::kHeroLevelReport, fixtures::AsString(fixtures::BagLevelReport())}}));
    m_bag.reset();
    // Deleting the current bag also clears the instance pointer, so GetInstance must be checked
    // for null once the bag is gone.
    EXPECT_EQ(Dax::CBackPackage::GetInstance(), nullptr);
}

}  // namespace
