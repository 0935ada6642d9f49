// The task reward equipment tip in the game world: the reward record's stars and
// extended attributes, the base attribute rows, the requirement lines, the
// strengthening-10 power against the worn sword, the bound stamp, its fixed place, a
// second show rebuilding it, and what is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Logic/Tips/TaskItemTips.h"
#include "TipsTextKit.h"
#include "Utility/Utility.h"

namespace {

using namespace tipstext;

// The two pictures a star widget is expected to carry. Stars() counts the full ones, and the star
// test compares the remaining ones with the empty one.
const char* const kFull = "currency_icon_attributelfull.png";
const char* const kEmpty = "currency_icon_attributelempty.png";

// Window() asks the tip anew at each call, because a second show puts a new window in place of the
// old one. A window pointer kept across two shows no longer names the window on screen.
class TaskItemTips : public TipsTextTest {
protected:
    Dax::CTaskItemTips& Tip() { return Tips().GetTaskItemTips(); }
    Dax::CWidgetForm* Window() { return Tip().GetWindow(); }

    // A reward record: bound flag, extended-attribute count and the attributes (type,
    // value), as many as given.
    static Dax::ItemInfo Record(int bound, int count, const std::vector<std::pair<int, int>>& attributes)
    {
        // Flag 0 holds the bound mark and flag 2 the attribute count. The count is stored apart
        // from the list's length, so a test can claim six attributes and supply two. Both flags
        // are cut to an unsigned char, so the numbers passed must lie in 0 to 255.
        Dax::ItemInfo info;
        info.aFlags[0] = static_cast<unsigned char>(bound);
        info.aFlags[2] = static_cast<unsigned char>(count);
        for (const auto& a : attributes) {
            Dax::GoodsAttribute g;
            g.nKind = a.first;
            g.nValue = a.second;
            info.vecAttributes.push_back(g);
        }
        return info;
    }
    // Adds up the full pictures among widgets 1 to 6 without regard to their order. The star test
    // also checks that the widgets after the expected number are empty, and together the two
    // checks prove that the full stars come first.
    int Stars()
    {
        int n = 0;
        for (int k = 1; k <= 6; ++k)
            n += ImageOf(Tip().GetWindow(), "currency_icon_attributelempty" + std::to_string(k)) == kFull ? 1 : 0;
        return n;
    }
    // Attributes(3) gives {1, 10}, {2, 20}, {3, 30}: types count from 1 and each has its own
    // value.
    static std::vector<std::pair<int, int>> Attributes(int n)
    {
        std::vector<std::pair<int, int>> out;
        for (int k = 1; k <= n; ++k)
            out.push_back({k, 10 * k});
        return out;
    }
};

TEST_F(TaskItemTips, TheStarsFollowTheRecordsCount) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The stars come from the count and not from the list: a count of 6 with 2 attributes still
    // lights six. A count of 9 lights the six there are, yet has no note, so the note belongs to
    // exactly six and not to six or more.
    const struct {
        int count;
        size_t given;
        int stars;
        bool note;
    } cases[] = {{0, 3, 0, false}, {2, 6, 2, false}, {6, 6, 6, true}, {6, 2, 6, true}, {9, 6, 6, false}};
    for (const auto& c : cases) {
        Dax::CItem* blade = Owned(kRewardBlade);
        const Dax::ItemInfo info = Record(0, c.count, Attributes(static_cast<int>(c.given)));
        ASSERT_TRUE(Tips().ShowTaskItemTips(blade, info)) << c.count;
        EXPECT_EQ(Stars(), c.stars) << c.count;
        for (int k = c.stars + 1; k <= 6; ++k)
            EXPECT_EQ(ImageOf(Window(), "currency_icon_attributelempty" + std::to_string(k)), kEmpty) << c.count;
        // A count of 0 leaves the words that came with the layout. Otherwise the raw count stands
        // between the two texts, so 9 is written as 9 although six stars are lit.
        EXPECT_EQ(TextOf(Window(), "static_txt8"),
                  c.count == 0 ? "layout static_txt8" : T(101410150) + std::to_string(c.count) + T(101410151))
            << c.count;
        EXPECT_EQ(Shows(Window(), "static_txt9"), c.note) << c.count;
        if (c.note) {
            EXPECT_EQ(TextOf(Window(), "static_txt9"), T(101410154));
            Dax::CStaticText* note = In<Dax::CStaticText>(Window(), "static_txt9");
            EXPECT_EQ(note->GetColor().r, 255);
            EXPECT_EQ(note->GetColor().g, 0);
            EXPECT_EQ(note->GetColor().b, 0);
        }
        // The equipment takes the record's attributes, never more than the list holds.
        const size_t taken = std::min<size_t>(static_cast<size_t>(c.count), c.given);
        // With a count of 2 and 6 given, 2 are taken; with 6 and 2 given, 2; with 9 and 6 given,
        // 6.
        EXPECT_EQ(dynamic_cast<Dax::CEquipment*>(blade)->GetExpandAttrOriginal().size(), taken) << c.count;
    }
}

TEST_F(TaskItemTips, TheBaseRowsHoldThreeAttributesAtMost) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Attack and defence: four rows, the last two hidden.
    ASSERT_TRUE(Tips().ShowTaskItemTips(Owned(kRewardBlade), Record(0, 0, {})));
    // The rows are pairs of widgets, label on the odd number and value on the even one:
    // static_txt1 and static_txt2 are attack and 120, static_txt3 and static_txt4 defence and 20.
    const std::vector<std::string> blade = {T(101410141), "120", T(101410142), "20"};
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(TextOf(Window(), "static_txt" + std::to_string(n)), blade[n - 1]) << n;
        EXPECT_TRUE(Shows(Window(), "static_txt" + std::to_string(n))) << n;
    }
    EXPECT_FALSE(Shows(Window(), "static_txt5"));
    EXPECT_FALSE(Shows(Window(), "static_txt6"));

    // Defence, dodge, crit, max HP and attack speed: the first three in the tip's order.
    ASSERT_TRUE(Tips().ShowTaskItemTips(Owned(kRewardArmour), Record(0, 0, {})));
    // Three pairs fill all six widgets, so max HP and attack speed find no row. The pair
    // static_txt5 and static_txt6, hidden for the blade just before, must be visible again here.
    const std::vector<std::string> armour = {T(101410142), "30", T(101410143), "5", T(101410144), "4"};
    for (int n = 1; n <= 6; ++n) {
        EXPECT_EQ(TextOf(Window(), "static_txt" + std::to_string(n)), armour[n - 1]) << n;
        EXPECT_TRUE(Shows(Window(), "static_txt" + std::to_string(n))) << n;
    }
}

TEST_F(TaskItemTips, TheRequirementsKindPriceAndStamp) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The sex column holds the digits of a text id, because the expected line is built as the
    // caption, a "t" and those digits. An empty kind means the widget is cleared, not left with
    // its layout words.
    const struct {
        int templateId;
        int bound;
        const char* sex;
        bool red;
        std::string kind;
    } cases[] = {{kRewardBlade, 1, "101410129", true, T(101410131)},
                 {kRewardArmour, 0, "101410128", false, T(101410132)},
                 {kOddKind, 0, "101410130", false, ""}};
    for (const auto& c : cases) {
        Dax::CItem* item = Owned(c.templateId);
        // The bound mark reaches the tip through the record, and the stamp's visibility is checked
        // against that same value.
        ASSERT_TRUE(Tips().ShowTaskItemTips(item, Record(c.bound, 0, {}))) << c.templateId;
        EXPECT_EQ(TextOf(Window(), "itemname_txt"), item->GetItemName());
        EXPECT_EQ(TextOf(Window(), "use_txt"), T(101410126) + std::to_string(item->GetLowestLevel()));
        EXPECT_EQ(TextOf(Window(), "static_txt14"), T(101410127) + "t" + c.sex) << c.templateId;
        const engine::Color3B colour = In<Dax::CStaticText>(Window(), "static_txt14")->GetColor();
        // The three channels are folded into one answer, so for the lines that are not red any
        // other colour passes. This red is 225, while the note under the stars uses 255.
        EXPECT_EQ(colour.r == 225 && colour.g == 0 && colour.b == 0, c.red) << c.templateId;
        EXPECT_EQ(TextOf(Window(), "sellpricenumber_txt"), "66");
        EXPECT_EQ(TextOf(Window(), "sellprice_txt"), "layout sellprice_txt");
        EXPECT_EQ(TextOf(Window(), "limittime_txt"), c.kind) << c.templateId;
        EXPECT_EQ(Shows(Window(), "tips_print_yibangding1"), c.bound != 0) << c.templateId;
        EXPECT_EQ(TextOf(Window(), "static_txt7"), T(101410149));
        EXPECT_EQ(TextOf(Window(), "static_txt10"), T(101410152));
        Dax::CIcon* icon = In<Dax::CIcon>(Window(), "icon_item");
        // The lines below read through the pointer, so a missing icon has to end the test here.
        ASSERT_NE(icon, nullptr);
        EXPECT_TRUE(icon->isVisible());
        EXPECT_EQ(icon->getAnchorPoint().x, 0.f);
        EXPECT_EQ(icon->getAnchorPoint().y, 0.f);
    }
}

TEST_F(TaskItemTips, TheStrengthenedPowerAgainstTheWornSword) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Position 1 is where the worn sword sits. Its power is read once, before the first show, and
    // serves as the yardstick for all four cases.
    Dax::CEquipment* worn = Hero()->GetEquipByPositon(1);
    ASSERT_NE(worn, nullptr);
    const int wornPower = worn->GetStreng10FightPower();
    const struct {
        int templateId;
        const char* sign;  // null: sign and difference hidden
    } cases[] = {{kRewardBlade, "currency_icon_plus.png"},
                 {kWeakBlade, "currency_icon_minus.png"},
                 {kWornSword, nullptr},
                 {kRewardArmour, ""}};  // nothing worn there: the layout's state
    for (const auto& c : cases) {
        Dax::CEquipment* piece = dynamic_cast<Dax::CEquipment*>(Owned(c.templateId));
        ASSERT_NE(piece, nullptr);
        ASSERT_TRUE(Tips().ShowTaskItemTips(piece, Record(0, 0, {}))) << c.templateId;
        // The expected numbers are asked of the piece after the show, when it has already taken
        // the record's empty attribute list. The test therefore fixes what the tip displays, not
        // how a power is worked out.
        const int power = piece->GetStreng10FightPower();
        EXPECT_EQ(TextOf(Window(), "static_txt13"), std::to_string(piece->GetFightPower(-1, -1)));
        EXPECT_EQ(TextOf(Window(), "static_txt11"), T(101410153) + std::to_string(power));
        // Null has to be ruled out before the next branch, which builds a std::string from the
        // pointer; doing that with null is undefined.
        if (!c.sign) {
            // Proves that the powers really are equal, so that the hidden sign and number stand
            // for a difference of zero.
            EXPECT_EQ(power, wornPower);
            EXPECT_FALSE(Shows(Window(), "currency_icon_plus1")) << c.templateId;
            EXPECT_FALSE(Shows(Window(), "static_txt12")) << c.templateId;
        } else if (std::string(c.sign).empty()) {
            EXPECT_TRUE(Shows(Window(), "currency_icon_plus1"));
            EXPECT_EQ(TextOf(Window(), "static_txt12"), "layout static_txt12");
        } else {
            // Guards the case itself: with equal powers there would be no sign to check. The
            // picture carries the direction and the number is the bare distance, so 90 against a
            // worn 100 would show the minus picture and 10.
            EXPECT_NE(power, wornPower) << c.templateId;
            EXPECT_EQ(ImageOf(Window(), "currency_icon_plus1"), c.sign) << c.templateId;
            EXPECT_EQ(TextOf(Window(), "static_txt12"), std::to_string(std::abs(power - wornPower))) << c.templateId;
        }
    }
}

TEST_F(TaskItemTips, ItStandsAtItsPlaceAndASecondShowRebuildsIt) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Six attributes first and one afterwards: stars left over from the first show would be
    // counted at the end.
    ASSERT_TRUE(Tips().ShowTaskItemTips(Owned(kRewardBlade), Record(0, 6, Attributes(6))));
    Dax::CWidgetForm* first = Window();
    ASSERT_TRUE(Registered(first));
    EXPECT_EQ(first->getZOrder(), 1000);
    EXPECT_FLOAT_EQ(first->getPosition().x, PixelToPhysical(375.f));
    EXPECT_FLOAT_EQ(first->getPosition().y, PixelToPhysical(150.f));
    // Holds a reference so that the old window outlives its removal. Without it the parent check
    // below could read freed memory, and the new window could even be given the same address,
    // which would upset the comparison of the two pointers.
    engine::RefPtr<Dax::CWidgetForm> keep(first);

    ASSERT_TRUE(Tips().ShowTaskItemTips(Owned(kWeakBlade), Record(1, 1, Attributes(1))));
    EXPECT_NE(Window(), first);
    EXPECT_EQ(first->getParent(), nullptr) << "the old window was removed";
    EXPECT_EQ(WindowsNamed("form_task_itemtips"), 1);
    EXPECT_EQ(TextOf(Window(), "itemname_txt"), "木剑");
    EXPECT_EQ(Stars(), 1);

    // A touch outside closes it with the other tips.
    Touch(engine::Vec2(5.f, 5.f));
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_EQ(WindowsNamed("form_task_itemtips"), 0);
}

TEST_F(TaskItemTips, APlainItemOrALayoutWithoutAWidgetShowsNothing) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A herb is not equipment. It and a null item are both refused with no window left behind.
    EXPECT_FALSE(Tips().ShowTaskItemTips(Owned(kHerb), Record(0, 0, {})));
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_FALSE(Tips().ShowTaskItemTips(nullptr, Record(0, 0, {})));
    EXPECT_FALSE(Tip().IsOpen());
    const std::string path = m_assets + "/ui/960X640/task_itemtips.ui";
    // One widget from each part of the tip: the name, the last base row, the last star, the note
    // and the stamp. A gap in any of these parts must refuse the whole tip.
    for (const char* missing : {"itemname_txt", "static_txt6", "currency_icon_attributelempty6", "static_txt9",
                                "tips_print_yibangding1"}) {
        ASSERT_TRUE(uiw::WriteTaskItemTipsLayout(path, {missing}));
        Dax::CEquipment* blade = dynamic_cast<Dax::CEquipment*>(Owned(kRewardBlade));
        ASSERT_NE(blade, nullptr) << missing;
        // Cleared right before the show, so that the count of one line below belongs to this show
        // alone.
        engine::Log::clearEntries();
        EXPECT_FALSE(Tips().ShowTaskItemTips(blade, Record(0, 2, Attributes(2)))) << missing;
        EXPECT_EQ(LogLinesNaming({"ui/task_itemtips.ui", missing}), 1) << "one line says which widget: " << missing;
        EXPECT_FALSE(Tip().IsOpen()) << missing;
        EXPECT_EQ(WindowsNamed("form_task_itemtips"), 0) << missing;
        // A refused show is not without effect: the piece already holds the record's two
        // attributes although no window opened. A caller that gets false must not assume the item
        // is unchanged.
        EXPECT_EQ(blade->GetExpandAttrOriginal().size(), 2u) << "the attributes are replaced all the same";
    }
}

}  // namespace
