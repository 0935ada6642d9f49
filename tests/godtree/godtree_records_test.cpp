// The fruit-tree records and the readers of the server's tree messages, on a tree object
// of its own: what each message leaves in the records, that a message cut anywhere leaves
// them as they were, and that copies own their rewards.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Logic/GodTree/GodTree.h"
#include "Logic/GodTree/GodTreeRecords.h"
#include "loopback/GodTreeMessages.h"

namespace {

using loopback::SampleFruit;
using loopback::TreeFruit;

// Hands one message to the tree as the dispatcher would, with a null pointer when the payload is
// empty. The return value must be 1 for cut and unusable messages too, so a dropped message can be
// told from an accepted one only by comparing the records.
void Feed(Dax::CGodTree& tree, unsigned int id, const std::string& payload)
{
    EXPECT_EQ(tree.MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size())), 1);
}

// An own tree with ids 1000 to 1007, one for each slot, so an id minus 1000 gives the slot
// expected in the checks below.
loopback::OwnTree EightFruits()
{
    loopback::OwnTree t;
    // Slot 3 alone has 0 time left, the others 600; only slots 0 and 1 set the last flag.
    for (int slot = 0; slot < 8; ++slot)
        t.fruits.push_back(SampleFruit(1000 + slot, slot, slot == 3 ? 0 : 600, slot < 2));
    t.nextPick = 30;
    t.coolDown = 0;
    t.speedUps = 2;
    return t;
}

// The guild ids (5001 and up, 6001 and up) share no value with the own ids 1000 to 1007, so a
// single-fruit message with one of these ids can match in only one of the two trees.
loopback::GuildTree TwoAndThree()
{
    loopback::GuildTree g;
    g.ripe = {SampleFruit(5001, 0, 0, false), SampleFruit(5002, 1, 20, false)};
    g.dry = {SampleFruit(6001, 0, 50, true), SampleFruit(6002, 1, 50, true), SampleFruit(6003, 2, 50, false)};
    g.picksUsed = 1;
    return g;
}

// What a test compares: the records as text.
std::string Describe(const Dax::SFruitInfo& f)
{
    std::string s = std::to_string(f.llFruitID) + "/" + std::to_string(f.byKind) + "/" + std::to_string(f.nRipeLeftTime) +
                    "/" + std::to_string(f.byNeedWater) + " g";
    for (int g : f.vecGroupID)
        s += std::to_string(g) + ",";
    s += " r";
    // Rewards and their attributes are held by pointer. Their values are written, not their
    // addresses, so a deep copy gives the same text as its source.
    for (const Dax::SFruitRewardinfo* r : f.vecReward) {
        s += std::to_string(r->nItemId) + "x" + std::to_string(r->nCount) + "+" + std::to_string(r->nStrengthLevel) + "[";
        for (const Dax::STempAttributes* a : r->attributes)
            s += std::to_string(a->cKind) + ":" + std::to_string(a->nValue) + ";";
        s += "]";
    }
    return s + " y" + std::to_string(f.nYieldPercent) + " k" + std::to_string(f.llKey) + " " + f.strText;
}

// Puts both trees, the selection, the log, the result rows and the reward's fruit id into one
// string, so one comparison before and after a message shows a change in any of them. The last
// single fruit's action is not included and needs its own check.
std::string Describe(const Dax::CGodTree& tree)
{
    std::string s = "own";
    const Dax::SManFruitInfo& own = tree.GetManFruitInfo();
    for (const Dax::SFruitInfo& f : own.vecFruit)
        s += " {" + Describe(f) + "}";
    s += " " + std::to_string(own.nNextPickTime) + "/" + std::to_string(own.nSpeedUpCoolDown) + "/" +
         std::to_string(own.nSpeedUpCount) + " sel " + std::to_string(tree.GetSelectIndex()) + ":" +
         std::to_string(tree.GetSelectFruitID()) + " guild";
    // Ripe and dry fruits get different prefixes, R and D, so a fruit that moved from one list to
    // the other would change the text.
    const Dax::SBangHuiFruitInfo& guild = tree.GetBangHuiFruitInfo();
    for (const Dax::SFruitInfo& f : guild.vecRipe)
        s += " R{" + Describe(f) + "}";
    for (const Dax::SFruitInfo& f : guild.vecDry)
        s += " D{" + Describe(f) + "}";
    s += " picks " + std::to_string(guild.nPickCount) + " last " + guild.stLastNext.strLastName + "/" +
         std::to_string(guild.stLastNext.nLastTime) + " next " + guild.stLastNext.strNextName + "/" +
         std::to_string(guild.stLastNext.nNextTime) + " log";
    for (const Dax::SGuildFruitLog& e : tree.GetFruitLog())
        s += " " + std::to_string(e.nTime) + ":" + e.strActorName + ":" + std::to_string(e.nRewardKind);
    s += " brief";
    for (const Dax::SRewardbriefinfo& r : tree.GetRewardBrief())
        s += " " + std::to_string(r.nFirst) + "," + std::to_string(r.nSecond);
    return s + " reward " + std::to_string(tree.GetRewardFruitID());
}

TEST(GodTreeRecords, TheOwnTreeReplacesTheLastAndFollowsTheSelectedSlot)
{
    Dax::CGodTree tree;
    Feed(tree, 133101, loopback::OwnTreePayload(EightFruits()));
    // Held by reference across the second message below: the later checks through it also need the
    // tree to refill the same record object.
    const Dax::SManFruitInfo& own = tree.GetManFruitInfo();
    ASSERT_EQ(own.vecFruit.size(), 8u);
    // Slot 7 is selected from the start: the gold fruit's id.
    EXPECT_EQ(tree.GetSelectIndex(), 7);
    EXPECT_EQ(tree.GetSelectFruitID(), 1007u);
    EXPECT_EQ(own.vecFruit[7].byKind, 2);
    // Read in order: id 1006, kind 1, 600 left, no water needed, group 10001, then item 2007 with
    // count 7, strength 0 and one attribute of kind 3 and value 46, then yield 100, key 10060 and
    // the text.
    EXPECT_EQ(Describe(own.vecFruit[6]), "1006/1/600/0 g10001, r2007x7+0[3:46;] y100 k10060 果6");
    EXPECT_EQ(own.nNextPickTime, 30);
    EXPECT_EQ(own.nSpeedUpCount, 2);

    // A second tree replaces the first whole.
    loopback::OwnTree two;
    two.fruits = {SampleFruit(77, 0, 5, false), SampleFruit(78, 1, 5, false)};
    two.speedUps = 6;
    Feed(tree, 133101, loopback::OwnTreePayload(two));
    ASSERT_EQ(own.vecFruit.size(), 2u);
    EXPECT_EQ(own.vecFruit[1].llFruitID, 78);
    EXPECT_EQ(own.nSpeedUpCount, 6);
    // The selected slot is past the list: the selected id stays what it was.
    EXPECT_EQ(tree.GetSelectFruitID(), 1007u);
}

// A single-fruit message (133102) looks its id up in the own tree and in the guild lists. An own
// match also moves the selection to that slot; a guild match changes the fruit but not the
// selection.
TEST(GodTreeRecords, OneFruitUpdatesTheOwnAndTheGuildTree)
{
    const struct {
        const char* what;
        int64_t id;
        bool ownFirst;      // a 133101 came before
        int ownSlot;        // the own slot updated, -1 none
        bool guildChanged;  // a guild fruit of that id took the new fields
    } cases[] = {
        {"own slot 0", 1000, true, 0, false},
        {"own slot 5", 1005, true, 5, false},
        {"guild dry fruit", 6002, true, -1, true},
        {"guild ripe fruit", 5001, true, -1, true},
        {"in neither tree", 999, true, -1, false},
        {"before the first own tree: ignored, the guild part too", 6002, false, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dax::CGodTree tree;
        if (c.ownFirst)
            Feed(tree, 133101, loopback::OwnTreePayload(EightFruits()));
        // The guild tree is sent in each case, so in the last one fruit 6002 does exist and only
        // the absent own tree can be why it stays unchanged.
        Feed(tree, 133103, loopback::GuildTreePayload(TwoAndThree()));
        const std::string before = Describe(tree);

        // The time 12345 and the text set below occur in neither sample tree, so finding both on a
        // guild fruit proves that this message wrote them.
        TreeFruit changed = SampleFruit(c.id, 4, 12345, false);
        changed.text = "新";
        // Two attributes take the place of the sample's one, so a size of 2 below shows the reward
        // list was replaced, not appended to, which would give 3.
        changed.rewards[0].attributes = {{9, 99}, {8, 88}};
        Feed(tree, 133102, loopback::SingleFruitPayload(changed, 3, 7, 8));

        const Dax::SManFruitInfo& own = tree.GetManFruitInfo();
        if (c.ownSlot >= 0) {
            ASSERT_GT(own.vecFruit.size(), static_cast<size_t>(c.ownSlot));
            ASSERT_FALSE(own.vecFruit[static_cast<size_t>(c.ownSlot)].vecReward.empty());
            EXPECT_EQ(tree.GetSelectIndex(), c.ownSlot);
            EXPECT_EQ(own.vecFruit[static_cast<size_t>(c.ownSlot)].nRipeLeftTime, 12345);
            EXPECT_EQ(own.vecFruit[static_cast<size_t>(c.ownSlot)].vecReward[0]->attributes.size(), 2u);
            EXPECT_EQ(tree.GetLastSingleFruit().byAction, 3);
            EXPECT_EQ(tree.GetLastSingleFruit().nActionValue, 7);
        } else {
            // Slot 7 is the starting selection, so this also holds in the case where no own tree
            // has arrived.
            EXPECT_EQ(tree.GetSelectIndex(), 7) << "the own lookup failed: no new selection";
        }
        bool guildChanged = false;
        for (const auto* list : {&tree.GetBangHuiFruitInfo().vecDry, &tree.GetBangHuiFruitInfo().vecRipe})
            for (const Dax::SFruitInfo& f : *list)
                guildChanged = guildChanged || (f.llFruitID == c.id && f.strText == "新" && f.nRipeLeftTime == 12345);
        EXPECT_EQ(guildChanged, c.guildChanged);
        // With no match in either tree, nothing at all may differ, which the full text covers.
        if (c.ownSlot < 0 && !c.guildChanged) {
            EXPECT_EQ(Describe(tree), before);
        }
    }
}

TEST(GodTreeRecords, TheSmallMessagesAndTheRipeningResults)
{
    Dax::CGodTree tree;
    Feed(tree, 133103, loopback::GuildTreePayload(TwoAndThree()));
    // Only the last and next fruit may change here: the two ripe and three dry fruits must
    // survive.
    Feed(tree, 133105, loopback::LastNextFruitPayload("甲", 100, "乙", 200));
    const Dax::SBangHuiFruitInfo& guild = tree.GetBangHuiFruitInfo();
    EXPECT_EQ(guild.stLastNext.strLastName, "甲");
    EXPECT_EQ(guild.stLastNext.nNextTime, 200);
    EXPECT_EQ(guild.vecRipe.size(), 2u);
    EXPECT_EQ(guild.vecDry.size(), 3u);
    // The picks used change alone; a new guild tree starts clear, last and next fruit too.
    Feed(tree, 133109, loopback::TreePicksUsedPayload(4));
    EXPECT_EQ(guild.nPickCount, 4);
    EXPECT_EQ(guild.vecRipe.size(), 2u);
    // The same guild tree again: the picks fall from 4 back to the 1 it carries, and the names and
    // times it does not carry are reset.
    Feed(tree, 133103, loopback::GuildTreePayload(TwoAndThree()));
    EXPECT_EQ(guild.nPickCount, 1);
    EXPECT_EQ(guild.stLastNext.strLastName, "");
    EXPECT_EQ(guild.stLastNext.nNextTime, 0);

    // The log replaces the last; its reward kind is read as a signed value.
    loopback::TreeLogEntry e;
    e.time = 1700000000;
    e.actorName = "张三";
    e.rewardKind = -3;
    // Two entries, then one: a log that appended would hold three.
    Feed(tree, 133107, loopback::TreeLogPayload({e, e}));
    Feed(tree, 133107, loopback::TreeLogPayload({e}));
    ASSERT_EQ(tree.GetFruitLog().size(), 1u);
    EXPECT_EQ(tree.GetFruitLog()[0].nRewardKind, -3);
    EXPECT_EQ(tree.GetFruitLog()[0].strActorName, "张三");

    // Two result messages: two header rows, each followed by its item rows, newest last.
    Feed(tree, 133110, loopback::ContinuousRipePayload({{2001, 3}, {2002, 1}}));
    Feed(tree, 133110, loopback::ContinuousRipePayload({{2003, 5}}));
    // A header row holds the chosen kind and the number of items after it, so the batches of two
    // and one item give five rows in all.
    const std::vector<Dax::SRewardbriefinfo>& brief = tree.GetRewardBrief();
    std::vector<std::pair<int, int>> rows;
    for (const Dax::SRewardbriefinfo& r : brief)
        rows.push_back({r.nFirst, r.nSecond});
    // No ripen dialog was opened: the kind chosen is still none (-1).
    EXPECT_EQ(rows, (std::vector<std::pair<int, int>>{{-1, 2}, {2001, 3}, {2002, 1}, {-1, 1}, {2003, 5}}));

    // The reward result is noted with the window closed.
    Feed(tree, 133104, loopback::FruitRewardPayload(1007, 0, 2));
    // No own tree was sent to this object, so the id is stored without a lookup among the fruits.
    EXPECT_EQ(tree.GetRewardFruitID(), 1007u);
    // Read and nothing else.
    const std::string before = Describe(tree);
    // These three ids must leave the whole text as it was, even with complete payloads.
    Feed(tree, 133106, loopback::FruitRipePayload(1, 2, 3));
    Feed(tree, 133108, loopback::TreeErrorPayload(5));
    Feed(tree, 133111, loopback::TreeErrorPayload(5));
    EXPECT_EQ(Describe(tree), before);
}

// Read as signed 16-bit values, 0xffff is -1 and 0x8000 is -32768. Both must count as an empty
// list, not as 65535 or 32768 entries.
TEST(GodTreeRecords, ACountAboveTheSignedRangeOrBelowZeroListsNothing)
{
    const struct {
        const char* what;
        int count;
    } cases[] = {{"-1 written as 0xffff", 0xffff}, {"32768", 0x8000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dax::CGodTree tree;
        loopback::OwnTree t;
        t.fruitCount = c.count;
        t.speedUps = 3;
        Feed(tree, 133101, loopback::OwnTreePayload(t));
        EXPECT_TRUE(tree.GetManFruitInfo().vecFruit.empty());
        // The fields after the list are still read: a negative count empties the list but does not
        // drop the message.
        EXPECT_EQ(tree.GetManFruitInfo().nSpeedUpCount, 3);
        Feed(tree, 133110, loopback::ContinuousRipePayload({}, c.count));
        // The header row is added all the same, and it shows 0 items, not the negative count.
        ASSERT_EQ(tree.GetRewardBrief().size(), 1u);
        EXPECT_EQ(tree.GetRewardBrief()[0].nSecond, 0);
    }
}

// Every message cut at every length, and a count that promises more than the bytes hold:
// dropped whole, the records as they were.
TEST(GodTreeRecords, EveryMessageCutShortChangesNothing)
{
    // The false count sits deep in the third fruit, after two good ones. A reader that filled the
    // records as it went would already have replaced part of the tree by then.
    loopback::OwnTree lying = EightFruits();
    lying.fruits[2].rewards[0].attributeCount = 30000;
    loopback::GuildTree guildLying = TwoAndThree();
    // 32767 is the largest signed 16-bit value, so it passes as a valid count and has to fail on
    // the bytes that are not there.
    guildLying.dryCount = 32767;
    TreeFruit single = SampleFruit(1003, 3, 1, true);
    loopback::TreeLogEntry e;
    e.actorName = "李四";
    loopback::OwnTree other = EightFruits();
    // The payloads sent whole must differ from the trees already loaded, here 5 speed-ups against
    // 2 and below 3 picks against 1; otherwise the final inequality check could not hold.
    other.speedUps = 5;
    loopback::GuildTree otherGuild = TwoAndThree();
    otherGuild.picksUsed = 3;
    // 133106, 133108 and 133111 are left out because even their complete messages change no
    // record.
    const struct {
        unsigned int id;
        std::string whole;
    } cases[] = {
        {133101, loopback::OwnTreePayload(other)},
        {133102, loopback::SingleFruitPayload(single, 3, 1, 2)},
        {133103, loopback::GuildTreePayload(otherGuild)},
        {133104, loopback::FruitRewardPayload(1007, 1, 2)},
        {133105, loopback::LastNextFruitPayload("丙", 1, "丁", 2)},
        {133107, loopback::TreeLogPayload({e, e})},
        {133109, loopback::TreePicksUsedPayload(9)},
        {133110, loopback::ContinuousRipePayload({{1, 2}, {3, 4}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Dax::CGodTree tree;
        Feed(tree, 133101, loopback::OwnTreePayload(EightFruits()));
        Feed(tree, 133103, loopback::GuildTreePayload(TwoAndThree()));
        const std::string before = Describe(tree);
        // Starts at 0, which Feed sends as a null pointer, and stops one byte short of the whole.
        // The same tree takes all the cuts, so a leftover from one would show in the next
        // comparison.
        for (size_t n = 0; n < c.whole.size(); ++n) {
            Feed(tree, c.id, c.whole.substr(0, n));
            ASSERT_EQ(Describe(tree), before) << "cut at " << n;
        }
        // Sent to the tree that has just refused all the cuts, so it also shows that those left
        // nothing behind that blocks a good message.
        Feed(tree, c.id, c.whole);
        EXPECT_NE(Describe(tree), before) << "the whole message changes the records";
    }
    Dax::CGodTree tree;
    Feed(tree, 133101, loopback::OwnTreePayload(EightFruits()));
    Feed(tree, 133103, loopback::GuildTreePayload(TwoAndThree()));
    const std::string before = Describe(tree);
    Feed(tree, 133101, loopback::OwnTreePayload(lying));
    Feed(tree, 133103, loopback::GuildTreePayload(guildLying));
    Feed(tree, 133107, loopback::TreeLogPayload({e}, 20000));
    // One comparison serves all three messages, since the text covers the own tree, the guild tree
    // and the log.
    EXPECT_EQ(Describe(tree), before);
}

TEST(GodTreeRecords, CopiesOwnTheirRewards)
{
    // Declared outside the block so that it outlives the tree it is copied from.
    Dax::SFruitInfo first;
    {
        Dax::CGodTree tree;
        Feed(tree, 133101, loopback::OwnTreePayload(EightFruits()));
        ASSERT_GT(tree.GetManFruitInfo().vecFruit.size(), 2u);
        first = tree.GetManFruitInfo().vecFruit[2];
    }
    // The tree and its records are gone; the copy still reads its own reward entries.
    ASSERT_EQ(first.vecReward.size(), 1u);
    ASSERT_EQ(first.vecReward[0]->attributes.size(), 1u);
    // Copy construction here and assignment below are separate paths, and both must duplicate the
    // rewards.
    Dax::SFruitInfo second(first);
    Dax::SFruitInfo third;
    third = second;
    // The pointers must differ at both levels, the reward and the attributes inside it; a shared
    // attribute would be freed by two owners.
    EXPECT_NE(second.vecReward[0], first.vecReward[0]);
    EXPECT_NE(second.vecReward[0]->attributes[0], first.vecReward[0]->attributes[0]);
    EXPECT_EQ(Describe(third), Describe(first));
    // Clearing one copy leaves the other whole; each entry is freed once (ASan would see twice).
    first.Clear();
    EXPECT_TRUE(first.vecReward.empty());
    // Slot 2's sample attribute has the value 42, still readable after the source of this copy was
    // cleared.
    EXPECT_EQ(second.vecReward[0]->attributes[0]->nValue, 42);
    second.Clear();
    // The third copy was assigned from the second, and must keep item 2003 once the second is
    // cleared.
    EXPECT_EQ(third.vecReward[0]->nItemId, 2003);
}

}  // namespace
