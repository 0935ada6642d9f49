// The active-skill tip's ten shortcut slots: what a tap on a slot asks of the server
// (put on, move, swap, replace and make default, nothing), byte for byte at the
// loopback server, and how the slots follow the hero's shortcut changes.
#include "SkillBookTipsKit.h"

#include "Eneity/Role/Role.h"

namespace skillbooktest {
namespace {

using Request = std::pair<uint32_t, std::string>;

// Show() takes the same "id_level" keys as the tip's other tests. Slots are named 1 to 10 in the
// cases and requests, while GetSlotIcon() counts from 0.
class ActiveTipSlots : public SkillBookTipsTest {
protected:
    Dax::CActiveSkillTipsUI& Tip() { return Tips().GetActSkillTips(); }
    bool Show(const std::string& key)
    {
        const std::string payload = KeyPayload(key);
        return Tips().ShowActSkillTips(payload.data(), static_cast<unsigned int>(payload.size()));
    }
};

TEST_F(ActiveTipSlots, ATapOnASlotSendsWhatTheSlotAndTheBarCallFor)
{
    struct Case {
        const char* what;
        std::vector<fixtures::ShortCutRecord> bar;
        std::string key;
        int slot;  // tapped, 1 to 10
        std::vector<Request> sent;
    };
    // Bar() takes the shortcut's own id, the skill and the slot. Moving or removing names the
    // shortcut id (Move(72, 5)), while putting on names the hero's instance of the skill, the
    // skill and the slot. In the swap, both old shortcuts are removed before either skill is put
    // on again, and the displaced kGuard gets slot 2, where kSlash was. A skill the hero lacks has
    // no instance to put on, so nothing is sent.
    const std::vector<Case> cases = {
        {"empty slot, skill not on the bar", {Bar(77, kGuard, 3)}, "1001_2", 1, {Put(kSlashInst, kSlash, 1)}},
        {"empty slot, skill in slot 2", {Bar(72, kSlash, 2)}, "1001_2", 5, {Move(72, 5)}},
        {"slot 4 holds another skill, the skill in slot 2",
         {Bar(72, kSlash, 2), Bar(74, kGuard, 4)},
         "1001_2",
         4,
         {Remove(72), Remove(74), Put(kSlashInst, kSlash, 4), Put(kGuardInst, kGuard, 2)}},
        {"occupied slot, skill not on the bar",
         {Bar(73, kGuard, 3)},
         "1001_2",
         3,
         {Put(kSlashInst, kSlash, 3), IntRequest(107203, kSlash)}},
        {"the slot holding the skill", {Bar(76, kSlash, 6)}, "1001_2", 6, {}},
        {"slot 10", {}, "25005_2", 10, {Put(kTripleInst, kTriple, 10)}},
        {"a skill the hero lacks, empty slot", {}, "1004_1", 2, {}},
        {"a skill the hero lacks, occupied slot", {Bar(73, kGuard, 3)}, "1004_1", 3, {}},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const fixtures::Bytes bar = fixtures::ShortCutList(c.bar);
        // One Enter() serves all cases: each sends a whole new bar, which replaces the one the
        // case before left.
        ServerSends(108101, std::string(bar.begin(), bar.end()));
        ASSERT_TRUE(UntilHandled(108101));
        Frames(1);
        // Requests() looks at the frames after this mark, so what earlier cases sent does not
        // count here.
        m_seen = m_game.frames().size();
        // The handled list is emptied so that the next round's wait for 108101 cannot be met by
        // this round's message.
        TakeHandled();

        ASSERT_TRUE(Show(c.key));
        Dax::CIcon* slot = Tip().GetSlotIcon(c.slot - 1);
        ASSERT_NE(slot, nullptr);
        TapAndSettle(slot);
        EXPECT_TRUE(Tip().IsOpen()) << "a tap inside the tip keeps it open";
        // All four request ids are asked for, even where fewer are expected, so an unwanted extra
        // request fails the case too. The comparison also fixes the order of sending.
        EXPECT_EQ(Requests({107203, 108201, 108202, 108203}, c.sent.size()), c.sent);
        Tips().CloseAllTips();
    }
}

TEST_F(ActiveTipSlots, ReplacingASlotMakesTheSkillTheHerosDefault)
{
    ASSERT_NO_FATAL_FAILURE(Enter({Bar(73, kGuard, 3)}));
    // The default has to start as another skill, or the change to kWhirl below would prove
    // nothing.
    ASSERT_EQ(Hero()->GetDefaultSkillID(), static_cast<unsigned long long>(kSlash));
    ASSERT_TRUE(Show("1002_1"));
    // Index 2 is slot 3, the one kGuard holds. An empty slot would take the skill without changing
    // the default.
    TapAndSettle(Tip().GetSlotIcon(2));
    EXPECT_EQ(Requests({107203}, 1), std::vector<Request>({IntRequest(107203, kWhirl)}));
    // The test sends no answer to the request, so the hero's default must have changed on the
    // client's side already.
    EXPECT_EQ(Hero()->GetDefaultSkillID(), static_cast<unsigned long long>(kWhirl));
}

TEST_F(ActiveTipSlots, TheSlotsShowTheBarAndFollowItsChanges)
{
    ASSERT_NO_FATAL_FAILURE(Enter({Bar(72, kSlash, 2), Bar(74, kGuard, 4)}));
    ASSERT_TRUE(Show("1001_2"));
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE("slot " + std::to_string(i + 1));
        Dax::CIcon* icon = Tip().GetSlotIcon(i);
        ASSERT_NE(icon, nullptr);
        const int expected = i == 1 ? kSlash : i == 3 ? kGuard : 0;
        EXPECT_EQ(icon->getKey(), expected);
        // An icon without a foreground image and one whose image is hidden both count as an empty
        // slot.
        EXPECT_EQ(icon->GetForeImage() != nullptr && icon->GetForeImage()->isVisible(), expected != 0);
    }

    // The skill moves from slot 2 to slot 5: the server takes slot 2's shortcut away
    // and adds the new one.
    TapAndSettle(Tip().GetSlotIcon(4));
    ASSERT_EQ(Requests({108203}, 1), std::vector<Request>({Move(72, 5)}));
    // The removal names the slot, unlike the request, which named shortcut 72.
    const fixtures::Bytes removal = fixtures::ShortCutRemoval(2);
    ServerSends(108103, std::string(removal.begin(), removal.end()));
    ASSERT_TRUE(UntilHandled(108103));
    EXPECT_EQ(Tip().GetSlotIcon(1)->getKey(), 0);
    EXPECT_FALSE(Tip().GetSlotIcon(1)->GetForeImage()->isVisible());
    // Slot 4 was not part of the move, so its skill has to survive the removal.
    EXPECT_EQ(Tip().GetSlotIcon(3)->getKey(), kGuard) << "only the slot looked up last is cleared";
    const fixtures::Bytes added = Bar(75, kSlash, 5).Encode();
    ServerSends(108102, std::string(added.begin(), added.end()));
    ASSERT_TRUE(UntilHandled(108102));
    EXPECT_EQ(Tip().GetSlotIcon(4)->getKey(), kSlash);
    EXPECT_TRUE(Tip().GetSlotIcon(4)->GetForeImage()->isVisible());

    // Additions outside the bar's slots change no icon.
    for (int slot : {0, 11}) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const fixtures::Bytes outside = Bar(90 + slot, kWhirl, slot).Encode();
        ServerSends(108102, std::string(outside.begin(), outside.end()));
        // One 108102 was already handled above and the list was not emptied since, so these
        // additions are the second and the third.
        ASSERT_TRUE(UntilHandled(108102, slot == 0 ? 2 : 3));
        for (int i = 0; i < 10; ++i)
            EXPECT_NE(Tip().GetSlotIcon(i)->getKey(), kWhirl) << "slot " << i + 1;
    }
}

TEST_F(ActiveTipSlots, AShortcutOfNoSkillLeavesItsSlotEmpty)
{
    // The slot's key is the shortcut's id even when that id is 0: the slot then counts
    // as empty, and a tap puts the skill there instead of replacing the old one.
    struct Case {
        const char* what;
        std::vector<fixtures::ShortCutRecord> bar;
        bool addedAfterShow;  // the last shortcut arrives as an addition once the tip is open
    };
    // Both cases use the same two records and differ in the way the later one arrives: through the
    // open tip's update, or through the list read when the tip is shown.
    const Case cases[] = {
        {"an addition of id 0 over slot 4", {Bar(74, kGuard, 4), Bar(79, 0, 4)}, true},
        {"the bar lists slot 4 twice, the later of id 0", {Bar(74, kGuard, 4), Bar(79, 0, 4)}, false},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<fixtures::ShortCutRecord> listed = c.bar;
        // The record of id 0 is held back from the list here and sent on its own once the tip is
        // open.
        if (c.addedAfterShow)
            listed.pop_back();
        const fixtures::Bytes bar = fixtures::ShortCutList(listed);
        ServerSends(108101, std::string(bar.begin(), bar.end()));
        ASSERT_TRUE(UntilHandled(108101));
        Frames(1);
        TakeHandled();
        ASSERT_TRUE(Show("1001_2"));
        if (c.addedAfterShow) {
            const fixtures::Bytes added = c.bar.back().Encode();
            ServerSends(108102, std::string(added.begin(), added.end()));
            ASSERT_TRUE(UntilHandled(108102));
        }
        Dax::CIcon* slot = Tip().GetSlotIcon(3);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->getKey(), 0);
        EXPECT_FALSE(slot->GetForeImage() != nullptr && slot->GetForeImage()->isVisible());

        // The mark is set just before the tap, so only the tap's own requests are compared.
        m_seen = m_game.frames().size();
        TapAndSettle(slot);
        // A replaced skill would also bring a 107203 request, as for an occupied slot. Its absence
        // shows that the slot was taken as empty.
        EXPECT_EQ(Requests({107203, 108201, 108202, 108203}, 1),
                  std::vector<Request>({Put(kSlashInst, kSlash, 4)}));
        Tips().CloseAllTips();
    }
}

TEST_F(ActiveTipSlots, AClosedTipNoLongerFollowsTheBar)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Show("1001_2"));
    Tips().CloseAllTips();
    // A closed tip has no icons left to hand out, so pointers from GetSlotIcon() must not be kept
    // across a close.
    EXPECT_EQ(Tip().GetSlotIcon(0), nullptr);
    const fixtures::Bytes added = Bar(71, kSlash, 1).Encode();
    // The addition arrives with no tip open. It must reach the hero's bar without touching the old
    // icons or opening the tip again.
    ServerSends(108102, std::string(added.begin(), added.end()));
    ASSERT_TRUE(UntilHandled(108102));
    EXPECT_FALSE(Tip().IsOpen());
    // Shown again, the tip reads the bar as it is now.
    ASSERT_TRUE(Show("1002_1"));
    // The tip is for another skill this time, so kSlash in slot 1 can only come from the hero's
    // bar.
    EXPECT_EQ(Tip().GetSlotIcon(0)->getKey(), kSlash);
}

}  // namespace
}  // namespace skillbooktest
