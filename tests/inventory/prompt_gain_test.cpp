// The prompts a bag message raises: 104102 with its prompt flag and 104103 changing a
// count, against a hero of level 20 wearing a sword of fight power 83.

#include <climits>

#include "../task/BookKit.h"
#include "Logic/Setting/CSystemSetting.h"
#include "PromptKit.h"

using namespace prompttest;

namespace {

// Builds an expected equipment popup. Codes left out stay 0, and the comparison covers all three,
// so Equip(0, 126 - 83, 11) also demands that no second or third code is named. Items that prompt
// without a power comparison are expected as gain 0 with no codes at all.
SEquipPrompt Equip(unsigned long long id, int gain, int a = 0, int b = 0, int c = 0)
{
    SEquipPrompt p;
    p.id = id;
    p.gain = gain;
    p.codes[0] = a;
    p.codes[1] = b;
    p.codes[2] = c;
    return p;
}

} // namespace

class GainPromptTest : public PromptTest {};

TEST_F(GainPromptTest, AddedItemsRaiseThePopupsTheirRulesName)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* what;
        int templateId;
        uint8_t flag;
        std::vector<SEquipPrompt> equip;
        std::vector<bool> item; // one entry: a 299 for the item
        bool rare;
    };
    // Gains: (14 attack + 10 defence + 40 crit + 40 dodge) / 10 minus the worn 83.
    const Case cases[] = {
        {"better in four: three codes", kBetterSword, 1, {Equip(0, 145 - 83, 11, 14, 12)}, {}, false},
        {"equal power", kEqualSword, 1, {}, {}, false},
        {"above the hero's level", kHighSword, 1, {}, {}, false},
        {"the other sex", kLadySword, 1, {}, {}, false},
        {"type 13 against the worn sword", kCrystal, 1, {Equip(0, 126 - 83, 11)}, {}, false},
        {"conquer token", kConquerToken, 1, {Equip(0, 0)}, {}, false},
        {"9121 takes both popups", kAlways, 1, {Equip(0, 0)}, {true}, false},
        {"add notice and rare below level 30", kPotion, 1, {}, {true}, true},
        {"rare bound 10 not above level 20", kPlain, 1, {}, {}, false},
        {"no prompt flag", kBetterSword, 0, {}, {}, false},
        {"no prompt flag, rare item", kPotion, 0, {}, {}, false},
    };
    // Both counters are raised before use, so the first case is item 101 in cell 2 and the last
    // one item 111 in cell 12. Items of earlier cases stay in the bag, which is why each case
    // needs its own id and cell.
    unsigned long long id = 100;
    int cell = 1;
    for (const Case& c : cases) {
        ++id;
        ++cell;
        ASSERT_NO_FATAL_FAILURE(ServerAdds(id, c.templateId, cell, c.flag));
        // Several cases expect no popup at all. Finding the item in its cell proves the message
        // was read, so silence there comes from the prompt rules and not from a failed add.
        ASSERT_NE(Bag().GetPackage().GetItem(cell), nullptr) << c.what;
        const SPrompts got = TakePrompts();
        // The table is const and its entries carry id 0, because the real id is known only in this
        // loop; it is filled into a copy before comparing.
        std::vector<SEquipPrompt> equip = c.equip;
        for (SEquipPrompt& p : equip)
            p.id = id;
        EXPECT_EQ(got.equip, equip) << c.what;
        // Only the size of the item column counts: {true} expects this id once, {} expects
        // nothing. The bool itself is not read.
        EXPECT_EQ(got.items, std::vector<unsigned long long>(c.item.size(), id)) << c.what;
        // The rare notice carries the cell of the item, unlike the two popups, which carry its id.
        EXPECT_EQ(got.rare, c.rare ? std::vector<int>{cell} : std::vector<int>{}) << c.what;
    }
}

TEST_F(GainPromptTest, ConquerTokensStopAtTenAcceptedTasksAndTheSwitchSilencesEquipment)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CRoleTask* tasks = Dax::CRoleTask::GetInstance();
    ASSERT_NE(tasks, nullptr);
    // Nine accepted tasks is the last count at which a token still prompts; the same add at ten
    // below stays silent.
    ASSERT_NO_FATAL_FAILURE(booktest::SetConquerCounts(*tasks, 9));
    ASSERT_NO_FATAL_FAILURE(ServerAdds(201, kConquerToken, 2));
    EXPECT_EQ(TakePrompts().equip, std::vector<SEquipPrompt>{Equip(201, 0)});
    ASSERT_NO_FATAL_FAILURE(booktest::SetConquerCounts(*tasks, 10));
    ASSERT_NO_FATAL_FAILURE(ServerAdds(202, kConquerToken, 3));
    EXPECT_TRUE(TakePrompts().equip.empty()) << "ten accepted conquer tasks";

    // Client switch 2048 keeps equipment quiet, not the listed items.
    Dax::CSystemSetting* settings = Dax::CSystemSetting::GetInstance();
    ASSERT_NE(settings, nullptr);
    settings->setClientValue(Dax::CLIENT_NO_EQUIP_PROMPT, true);
    ASSERT_NO_FATAL_FAILURE(ServerAdds(203, kBetterSword, 4));
    EXPECT_TRUE(TakePrompts().equip.empty());
    ASSERT_NO_FATAL_FAILURE(ServerAdds(204, kAlways, 5));
    EXPECT_EQ(TakePrompts().equip, std::vector<SEquipPrompt>{Equip(204, 0)});
    // Switched back because the setting sits in an instance reached through GetInstance, not in
    // the fixture.
    settings->setClientValue(Dax::CLIENT_NO_EQUIP_PROMPT, false);
}

TEST_F(GainPromptTest, ChangedCountsPromptOnlyWhenTheyGrowExceptFor9121)
{
    // The records go in before Enter. Each item starts with a count of 2, which is what the first
    // row for its id is measured against.
    m_startItems = {Record(301, kAlways, 3, 2), Record(302, kPotion, 4, 2), Record(303, kConquerToken, 5, 2)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* what;
        unsigned long long id;
        int templateId;
        int cell;
        int count;
        size_t equip, items, rare;
    } cases[] = {
        {"9121 grows: both popups", 301, kAlways, 3, 5, 1, 1, 0},
        {"9121 shrinks: still the equipment popup", 301, kAlways, 3, 4, 1, 0, 0},
        {"potion grows: add notice and rare", 302, kPotion, 4, 3, 0, 1, 1},
        {"potion shrinks", 302, kPotion, 4, 1, 0, 0, 0},
        {"potion unchanged", 302, kPotion, 4, 1, 0, 0, 0},
        {"token grows", 303, kConquerToken, 5, 3, 1, 0, 0},
        {"token shrinks", 303, kConquerToken, 5, 2, 0, 0, 0},
    };
    // The rows build on each other, since a change is judged against the count the row before
    // left: 301 goes 2, 5, 4; 302 goes 2, 3, 1, 1; 303 goes 2, 3, 2. Reordering them turns growth
    // into shrinking.
    for (const Case& c : cases) {
        ASSERT_NO_FATAL_FAILURE(ServerChanges(c.id, c.templateId, c.cell, c.count));
        ASSERT_NE(Bag().GetPackage().GetItem(c.cell), nullptr);
        EXPECT_EQ(Bag().GetPackage().GetItem(c.cell)->GetItemCurrentNum(), c.count) << c.what;
        const SPrompts got = TakePrompts();
        EXPECT_EQ(got.equip.size(), c.equip) << c.what;
        for (const SEquipPrompt& p : got.equip)
            EXPECT_EQ(p, Equip(c.id, 0)) << c.what;
        EXPECT_EQ(got.items, std::vector<unsigned long long>(c.items, c.id)) << c.what;
        // The parentheses matter: they ask for c.rare copies of the cell, so 0 gives an empty
        // list. Braces would make a list of two numbers.
        EXPECT_EQ(got.rare, std::vector<int>(c.rare, c.cell)) << c.what;
    }

    // Moved onto another cell while growing: the notice names the target cell.
    ASSERT_NO_FATAL_FAILURE(ServerChanges(302, kPotion, 9, 6));
    EXPECT_EQ(TakePrompts().rare, std::vector<int>{9});
}

class BareHeroPromptTest : public PromptTest {
protected:
    // Set in the constructor so that the choice stands before SetUp and Enter run.
    BareHeroPromptTest() { m_wearSword = false; }
};

TEST_F(BareHeroPromptTest, NothingWornTakesEveryAttributeAboveZero)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Attack 60 and crit 9: power (14 * 60 + 40 * 9) / 10 = 120.
    ASSERT_NO_FATAL_FAILURE(ServerAdds(401, kBareSword, 2));
    // With nothing worn there is nothing to subtract, so the gain is the whole power of 120. Two
    // attributes are above zero, hence two codes and a 0 in the third place.
    EXPECT_EQ(TakePrompts().equip, std::vector<SEquipPrompt>{Equip(401, 120, 11, 14, 0)});
    // Better in four values still names three.
    ASSERT_NO_FATAL_FAILURE(ServerAdds(402, kBetterSword, 3));
    // The same sword gains 145 - 83 = 62 against the worn one.
    EXPECT_EQ(TakePrompts().equip, std::vector<SEquipPrompt>{Equip(402, 145, 11, 14, 12)});
}

// Fight powers come from table values and appended attributes: the gain is taken in 64
// bits and stops at the int's top instead of wrapping.
class CursedHeroPromptTest : public PromptTest {
protected:
    CursedHeroPromptTest() { m_wornTemplate = kCursedSword; }
};

TEST_F(CursedHeroPromptTest, AGainBeyondTheIntRangeStopsAtItsTop)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(ServerAdds(501, kGodSword, 2));
    EXPECT_EQ(TakePrompts().equip, std::vector<SEquipPrompt>{Equip(501, INT_MAX, 11)});
    // 120 against the cursed piece's INT_MIN is past the top as well.
    ASSERT_NO_FATAL_FAILURE(ServerAdds(502, kBareSword, 3));
    // 120 - (-2147483648) = 2147483768, which is 121 above INT_MAX; in 32 bits it would wrap to a
    // negative gain. The codes are still named as usual.
    EXPECT_EQ(TakePrompts().equip, std::vector<SEquipPrompt>{Equip(502, INT_MAX, 11, 14)});
}
