// The item-use dispatcher: every open-UI id of its table as one table of what reaches the
// main queue and the game server, the locked functions, the rename and sex-change cards,
// the bound dress books, the gold, confirmation and buff items of the default road, and
// the stone and skill-book neighbours it calls.
#include "ItemUseKit.h"

#include <climits>
#include <limits>
#include <map>

#include "Engine/Alert.h"

namespace invtest {
namespace {

using Msgs = std::vector<std::pair<unsigned int, std::string>>;

// Main-queue ids that PostedOf is asked about. Each id a row expects has to be listed here. 417,
// 80 and 101 are expected by no row, so a post of one of them fails the comparison.
const std::vector<unsigned int> kPosts = {275, 216, 497, 49,  48,  50,  70,    207,   209, 111, 401,
                                          417, 399, 74,  80,  101, 10142, 10146, 491,   10083, 177};
// The requests compared: 104203 carries a use, 105206 asks for the shop's page after a gold item,
// 173203 sets the star stone and 170203 the cloak stone. An empty expectation in a row therefore
// also says that no use was sent.
const std::vector<unsigned int> kRequests = {104203, 105206, 173203, 170203};

// One stack to place in the bag. The rows fill the fields by position, so a new field belongs at
// the end.
struct SStack {
    int cell;
    int templateId;
    unsigned long long id;
    // Size of the stack, not the number asked for: the potion row holds 9 and its request still
    // says 1.
    int count;
    bool bound;
};

// One row: the stacks it places, the functions it locks, and the exact messages and notices that
// must follow. The rows are filled by position, and posted and sent have the same type, so
// swapping those two would still compile and turn the expectations round.
struct SCase {
    const char* what;
    std::vector<SStack> stacks;  // the first is the item used
    // True hands OnUseItem the address of the shared point, as for a use from the bag; false hands
    // it null, as for a use from a tip, and no 177 is expected then.
    bool point;
    std::vector<int> locked;     // functions closed for this case
    Msgs posted;
    Msgs sent;
    // Number and text of each notice, compared exactly, so an empty list means that the use raised
    // none. The locked notice comes with 0, the stage notice with 1.
    std::vector<std::pair<int, std::string>> reports;
};

// The id comes first in 64 bits, then the count in 32. The comparison is byte for byte, so order
// and widths are part of what is tested.
std::string UseReq(unsigned long long id, int count) { return P().u64(id).i32(count); }
// The page goes out in 16 bits, unlike the 32-bit tab number of message 74.
std::string Page(int page) { return P().i16(page); }
std::string Picture(int templateId) { return "item_" + std::to_string(templateId) + ".png"; }

class ItemUseDispatch : public ItemUseTest {};

// The rows share one entered world. Each one locks, places, uses its first item and compares, then
// undoes its own setup; the comparisons are EXPECT, so a row that fails them still reaches the
// undoing.
TEST_F(ItemUseDispatch, EachOpenUIIdPostsAndSendsWhatItsRowSays)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The fractions are there to be lost: the cue carries 123 and 45.
    const engine::Vec2 at(123.7f, 45.2f);
    // One cue's bytes: x, y and the picture's name. The dress-book row expects the same bytes
    // three times, since the cue names the template and not the stack.
    const std::string cue3017 = P().i32(123).i32(45).str(Picture(kDressBook));
    // Each row has item ids of its own, so a request left over from an earlier row cannot pass for
    // the expected one.
    const std::vector<SCase> cases = {
        {"pet window", {{1, kPetEgg, 11, 1, false}}, true, {}, {{216, ""}}, {}, {}},
        {"god tree: use, then open", {{1, kTreeSeed, 12, 2, false}}, true, {}, {{497, ""}}, {{104203, UseReq(12, 1)}}, {}},
        {"character page 3", {{1, kPage3, 13, 1, false}}, true, {}, {{49, ""}, {48, ""}, {50, Page(3)}}, {}, {}},
        {"character page 4", {{1, kPage4, 14, 1, false}}, true, {}, {{49, ""}, {48, ""}, {50, Page(4)}}, {}, {}},
        {"character page 5", {{1, kPage5, 15, 1, false}}, true, {}, {{49, ""}, {48, ""}, {50, Page(5)}}, {}, {}},
        {"smelting with the bind flag", {{1, kSmeltStone, 16, 1, true}}, true, {},
         {{70, P().u64(16).i32(kSmeltStone).i8(1)}}, {}, {}},
        {"three bound dress books and one unbound: page 6, one cue and one use per bound stack",
         {{1, kDressBook, 21, 5, true}, {4, kDressBook, 22, 1, false}, {7, kDressBook, 23, 3, true},
          {9, kDressBook, 24, 2, true}},
         true, {},
         {{49, ""}, {48, ""}, {50, Page(6)}, {177, cue3017}, {177, cue3017}, {177, cue3017}},
         {{104203, UseReq(21, 1)}, {104203, UseReq(23, 1)}, {104203, UseReq(24, 1)}}, {}},
        {"dress books from a tip: no cue", {{1, kDressBook, 25, 1, true}}, false, {},
         {{49, ""}, {48, ""}, {50, Page(6)}}, {{104203, UseReq(25, 1)}}, {}},
        {"skill window tab 4", {{1, kSkillBook, 31, 1, false}}, true, {}, {{207, ""}, {209, Page(4)}}, {}, {}},
        {"collection album, one piece", {{1, kFragment, 32, 6, false}}, true, {}, {{111, P().i32(kFragment).i8(1)}}, {},
         {}},
        {"amulet appraisal", {{1, kAppraisal, 33, 1, false}}, true, {}, {{401, P().i32(kAppraisal).u64(33)}}, {}, {}},
        {"star stone with no set stone: set, then the hub on the star array", {{1, kStarStone, 34, 1, false}}, true,
         {}, {{74, P().i32(0)}}, {{173203, P().u64(34)}}, {}},
        {"the star array item only opens the hub", {{1, kStarArrayItem, 35, 1, false}}, true, {}, {{74, P().i32(0)}},
         {}, {}},
        {"hidden-weapon book above the stage: the notice with the stage it needs", {{1, kWeaponBook, 36, 1, false}},
         true, {}, {}, {}, {{1, "暗器需要3阶"}}},
        {"a book with no skill-book row does nothing", {{1, kOtherBook, 37, 1, false}}, true, {}, {}, {}, {}},
        {"cloak stone: set, then the hub on the cloak", {{1, kCloakStone, 38, 1, false}}, true, {}, {{74, P().i32(1)}},
         {{170203, P().u64(38)}}, {}},
        {"the cloak item only opens the hub", {{1, kCloakItem, 39, 1, false}}, true, {}, {{74, P().i32(1)}}, {}, {}},
        {"amulet window page 0", {{1, kAmuletPage, 40, 1, false}}, true, {}, {{399, P().i32(0)}}, {}, {}},
        {"legend weapon tab", {{1, kLegendBox, 41, 1, false}}, true, {}, {{74, P().i32(2)}}, {}, {}},
        {"beast 1", {{1, kBeast1, 42, 1, false}}, true, {}, {{10142, ""}, {10146, P().i32(1)}}, {}, {}},
        {"beast 2", {{1, kBeast2, 43, 1, false}}, true, {}, {{10142, ""}, {10146, P().i32(2)}}, {}, {}},
        {"beast 3", {{1, kBeast3, 44, 1, false}}, true, {}, {{10142, ""}, {10146, P().i32(3)}}, {}, {}},
        {"beast 4", {{1, kBeast4, 45, 1, false}}, true, {}, {{10142, ""}, {10146, P().i32(4)}}, {}, {}},
        {"a locked four-beasts item: only the locked notice", {{1, kBeast1, 46, 1, false}}, true, {923}, {}, {},
         {{0, "t100720005"}}},
        {"a locked pet egg: only the locked notice", {{1, kPetEgg, 47, 1, false}}, true, {104}, {}, {},
         {{0, "t100720005"}}},
        {"a plain potion: one use of one", {{1, kPotion, 51, 9, false}}, true, {}, {}, {{104203, UseReq(51, 1)}}, {}},
        {"a buff scroll from the bag: the cue, then the use", {{1, kBuffScroll, 52, 3, false}}, true, {},
         {{177, P().i32(123).i32(45).str(Picture(kBuffScroll))}}, {{104203, UseReq(52, 1)}}, {}},
        {"a buff scroll from a tip: only the use", {{1, kBuffScroll, 53, 3, false}}, false, {}, {},
         {{104203, UseReq(53, 1)}}, {}},
        {"an item with a confirmation text asks first", {{1, kSeal, 54, 1, false}}, true, {},
         {{10083, P().i8(3).i32(kSealText).u64(54).i32(1)}}, {}, {}},
        {"a gold item asks to spend, and the shop's page is asked again", {{1, kGoldBox, 55, 1, false}}, true, {},
         {{491, P().i32(11).i32(kGoldCost).u64(55)}}, {{105206, P().i32(2).i8(1).i8(0)}}, {}},
        {"the rename card with an open function: only the rename dialog", {{1, kRenameCard, 56, 1, false}}, true, {},
         {{275, ""}}, {}, {}},
        {"the rename card's function locked: the locked notice", {{1, kRenameCard, 57, 1, false}}, true, {104}, {},
         {}, {{0, "t100720005"}}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // 923 shuts the four-beasts item; 104 shuts both the pet egg and the rename card.
        for (int f : c.locked)
            Gate().SetFunOpen(f, false);
        std::vector<Dax::CItem*> items;
        for (const SStack& s : c.stacks)
            items.push_back(PutItem(s.cell, s.templateId, s.id, s.count, s.bound));
        // The first item is the one handed on. A null here would quietly test the no-item path,
        // which does nothing.
        ASSERT_NE(items.front(), nullptr);
        // The comparisons start from here, so whatever placing the stacks caused stays out of
        // them.
        Mark();
        Use().OnUseItem(items.front(), c.point ? &at : nullptr);
        Frames(3);
        EXPECT_EQ(PostedOf(kPosts), c.posted);
        EXPECT_EQ(SentOf(kRequests, c.sent.size()), c.sent);
        EXPECT_EQ(m_reports.reports, c.reports);
        // A dress book left in the bag would be used by a later row: the row from a tip expects a
        // request for 25 alone, although 21, 23 and 24 were bound stacks of the same template.
        for (const SStack& s : c.stacks)
            Bag().RemoveItem(s.cell);
        // A lock outlives its row unless it is undone: 104 left shut by the pet egg would give the
        // next rename card the locked notice instead of 275.
        for (int f : c.locked)
            Gate().SetFunOpen(f, true);
    }
}

class ItemUseRenameCardWithoutOpenUI : public ItemUseDispatch {};

TEST_F(ItemUseRenameCardWithoutOpenUI, OnlyTheRenameDialogOpensAndANeighbourTemplateIsUsed)
{
    // Takes the open-UI id away from the card before the world is entered. The outcome must match
    // the rename row of the table: 275 and no use.
    m_renameCardOpenUI = 0;
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CItem* card = PutItem(2, kRenameCard, 61);
    Mark();
    Use().OnUseItem(card, nullptr);
    Frames(3);
    EXPECT_EQ(PostedOf(kPosts), (Msgs{{275, ""}}));
    // A card without an open-UI id could fall through to the default road, which would send 104203
    // for 61.
    EXPECT_EQ(SentOf(kRequests), Msgs{});
    // The card is its template, not its name: the template beside it is a plain item.
    Dax::CItem* plain = PutItem(3, kRenameCardPlain, 62);
    Mark();
    Use().OnUseItem(plain, nullptr);
    Frames(3);
    EXPECT_EQ(PostedOf(kPosts), Msgs{});
    EXPECT_EQ(SentOf(kRequests, 1), (Msgs{{104203, UseReq(62, 1)}}));
}

TEST_F(ItemUseDispatch, TheSexChangeCardIsUsedAndMarkedEachTimeUntilTheLookChanges)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The same item is used twice. Nothing here takes one off the stack after the first use, so
    // both requests carry id 71 and a count of 1.
    Dax::CItem* card = PutItem(3, kSexCard, 71, 2);
    // The mark must be down at the start, or the check after the first use would prove nothing.
    ASSERT_FALSE(Use().IsUseBianXinKa());
    Mark();
    Use().OnUseItem(card, nullptr);
    Frames(2);
    EXPECT_TRUE(Use().IsUseBianXinKa());
    EXPECT_EQ(SentOf(kRequests, 1), (Msgs{{104203, UseReq(71, 1)}}));

    // The server's look change clears the mark; a second use sets it again.
    Use().SetUseBianXinKa(false);
    Mark();
    Use().OnUseItem(card, nullptr);
    Frames(2);
    EXPECT_TRUE(Use().IsUseBianXinKa());
    EXPECT_EQ(SentOf(kRequests, 1), (Msgs{{104203, UseReq(71, 1)}}));

    // Other default-road items leave the mark as it is.
    Use().SetUseBianXinKa(false);
    Use().OnUseItem(PutItem(4, kPotion, 72), nullptr);
    EXPECT_FALSE(Use().IsUseBianXinKa());
}

// A second dispatcher quietly takes the place of the first, with its own mark cleared; the
// older one then goes without taking the newer one with it.
TEST_F(ItemUseDispatch, ASecondDispatcherTakesOverWithoutAReport)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CItemUse* first = Dax::CItemUse::GetInstance();
    ASSERT_NE(first, nullptr);
    // Raised on the first, so that a mark shared between the two objects would show up in the
    // second.
    first->SetUseBianXinKa(true);
    // Compared with the count after the second is made, so boxes that were already there do not
    // matter.
    const size_t boxes = engine::Alert::countWithTitle("Assert error");
    Dax::CItemUse* second = new Dax::CItemUse();
    EXPECT_EQ(engine::Alert::countWithTitle("Assert error"), boxes) << "no duplicate check";
    EXPECT_EQ(Dax::CItemUse::GetInstance(), second);
    EXPECT_FALSE(second->IsUseBianXinKa());
    // The destructor may clear the instance only when it is the object being destroyed. Clearing
    // it unchecked would leave GetInstance null while the second still lives.
    delete first;
    EXPECT_EQ(Dax::CItemUse::GetInstance(), second) << "the world deletes the newer one";
}

// The cue's point is cut toward zero; a point past the int's ends (a layout's far-off
// widget) stops at them and NaN gives 0, never an undefined cast.
TEST_F(ItemUseDispatch, TheBuffCuesPointIsCutTowardZeroAndStopsAtTheIntsEnds)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // In the first row -12.7 gives -12, where rounding down would give -13. In the second, 3e9
    // lies above 2147483647 and stops there. The two coordinates are converted apart, so the NaN
    // in x does not disturb y.
    const struct {
        engine::Vec2 at;
        int x, y;
    } rows[] = {
        {engine::Vec2(-12.7f, 45.9f), -12, 45},
        {engine::Vec2(nan, 3e9f), 0, INT_MAX},
        {engine::Vec2(-1e12f, inf), INT_MIN, INT_MAX},
    };
    Dax::CItem* scroll = PutItem(6, kBuffScroll, 91, 3);
    ASSERT_NE(scroll, nullptr);
    for (const auto& row : rows) {
        SCOPED_TRACE(std::to_string(row.x) + ", " + std::to_string(row.y));
        Mark();
        Use().OnUseItem(scroll, &row.at);
        Frames(2);
        EXPECT_EQ(PostedOf({177}), (Msgs{{177, P().i32(row.x).i32(row.y).str(Picture(kBuffScroll))}}));
    }
}

TEST_F(ItemUseDispatch, NoItemDoesNothingAndUsabilityIsTheServersToJudge)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Mark();
    // Both arguments are null, so the item has to be checked before anything is read through it.
    Use().OnUseItem(nullptr, nullptr);
    Frames(2);
    EXPECT_EQ(PostedOf(kPosts), Msgs{});
    EXPECT_EQ(SentOf(kRequests), Msgs{});

    // An expired stack still goes to the server: the dispatcher does not judge it.
    Dax::CItem* old = PutItem(5, kPotion, 81, 4);
    ASSERT_NE(old, nullptr);
    old->SetLostTime(1);
    Mark();
    Use().OnUseItem(old, nullptr);
    EXPECT_EQ(SentOf(kRequests, 1), (Msgs{{104203, UseReq(81, 1)}}));
}

} // namespace
} // namespace invtest
