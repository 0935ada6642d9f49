// The equipment tip's attribute list: strengthen rows at levels 0 and 10, a missing
// strengthen record, the base lines, the appended lines and pips, the gems of the hero's
// worn piece, and the list opening at its top.
#include "TipsMgrKit.h"

#include "Eneity/GemInfo.h"
#include "../support/LogLines.h"
#include "SDK/gui/CScrollWidget.h"
#include "Utility/Utility.h"

namespace tipstest {
namespace {

class EquipTipList : public TipsWorldTest {
protected:
    Dax::CWidgetForm* List() { return Main().GetListWindow(); }
    float Y(const char* name)
    {
        Dax::CWidget* w = In<Dax::CWidget>(List(), name);
        return w ? w->getPositionY() : -1.f;
    }
    static float Px(int y) { return PixelToPhysical(static_cast<float>(y)); }
    bool Open(Dax::CEquipment* piece, int from)
    {
        Tips().CloseAllTips();
        return Main().ShowTips(piece, from, engine::Vec2(300, 0), 0);
    }
    void Gem(int hole, int level, int colour, int slot = 0, unsigned long long id = 1, int state = 1)
    {
        Dax::GemInfo gem;
        gem.llGemId = id;
        gem.cLevel = static_cast<uint8_t>(level);
        gem.cValue2 = static_cast<uint8_t>(colour);
        gem.cPlace = static_cast<uint8_t>(hole);
        gem.cEquipPos = static_cast<uint8_t>(slot);
        gem.cActivated = static_cast<uint8_t>(state);
        Hero()->AddGemInfo(gem);
    }
};

TEST_F(EquipTipList, StrengthenLevelsZeroAndTenAndAMissingRecord)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Level 0: no bonus, no star row; one base line and the price.
    ASSERT_TRUE(Open(Piece(kSword, 55), 1));
    EXPECT_EQ(TextOf(List(), "hit_txt"), "t100820030: ");
    EXPECT_EQ(TextOf(List(), "hitnumber1_txt"), "100");
    EXPECT_FALSE(Shows(List(), "hitnumber2_txt"));
    for (const char* name : {"intensify_txt", "currency_item_yellow1", "currency_icon_emptystar11",
                             "currency_icon_emptystar110", "def_txt", "currency_icon_lingxing9", "maxadd_txt",
                             "currency_icon_attributelempty1", "attribute_txt", "gem_txt", "currency_item_purple1"})
        EXPECT_FALSE(Shows(List(), name)) << name;
    EXPECT_EQ(TextOf(List(), "pricenum_txt"), "77");
    EXPECT_EQ(TextOf(List(), "sellprice_txt"), "t100810005");
    // 7, one line (30), the price (56); the list is 27 higher.
    EXPECT_FLOAT_EQ(Y("hit_txt"), Px(30));
    EXPECT_FLOAT_EQ(Y("pricenum_txt"), Px(56));
    EXPECT_FLOAT_EQ(List()->getContentSize().height, Px(83));

    // Level 10: ten full stars, the yellow ground, the second title and the bonus.
    ASSERT_TRUE(Open(Piece(kSword, 56, 10), 1));
    EXPECT_EQ(TextOf(List(), "hitnumber2_txt"), "(+30)");
    EXPECT_TRUE(Shows(List(), "currency_item_yellow1"));
    EXPECT_EQ(TextOf(List(), "intensify_txt"), "t100820053");
    for (int star = 1; star <= 10; ++star)
        EXPECT_EQ(ImageOf(List(), ("currency_icon_emptystar1" + std::to_string(star)).c_str()),
                  "currency_icon_fullstar1.png")
            << star;
    EXPECT_FLOAT_EQ(Y("intensify_txt"), Px(56));
    EXPECT_FLOAT_EQ(Y("pricenum_txt"), Px(82));

    // Level 3: three full stars, the first title, no ground.
    ASSERT_TRUE(Open(Piece(kSword, 57, 3), 1));
    EXPECT_EQ(ImageOf(List(), "currency_icon_emptystar13"), "currency_icon_fullstar1.png");
    EXPECT_EQ(ImageOf(List(), "currency_icon_emptystar14"), "currency_icon_emptystar1.png");
    EXPECT_EQ(TextOf(List(), "intensify_txt"), "t100820052");
    EXPECT_FALSE(Shows(List(), "currency_item_yellow1"));

    // Level 5 has no record: the tip refuses and registers nothing.
    Tips().CloseAllTips();
    EXPECT_FALSE(Main().ShowTips(Piece(kSword, 58, 5), 1, engine::Vec2(300, 0), 0));
    EXPECT_FALSE(Main().IsOpen());
    EXPECT_EQ(Window("form_weapon"), nullptr);
}

TEST_F(EquipTipList, OnlyBaseValuesOtherThanZeroHaveLinesTheFirstOnTop)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Open(Piece(kArmour, 60, 2), 1));
    EXPECT_EQ(TextOf(List(), "hit_txt"), "t100820031: ");
    EXPECT_EQ(TextOf(List(), "hitnumber1_txt"), "40");
    EXPECT_EQ(TextOf(List(), "hitnumber2_txt"), "(+4)");
    EXPECT_EQ(TextOf(List(), "def_txt"), "t100820032: ");
    EXPECT_EQ(TextOf(List(), "defnumber1_txt"), "300");
    EXPECT_FALSE(Shows(List(), "defnumber2_txt")) << "the record adds nothing to max HP";
    EXPECT_GT(Y("hit_txt"), Y("def_txt"));
    EXPECT_FLOAT_EQ(Y("def_txt"), Px(30));
    EXPECT_FLOAT_EQ(Y("currency_icon_lingxing10"), Px(53));
    for (const char* name : {"attackspeed_txt", "currency_icon_lingxing8", "attackspeednumber1_txt", "Crit_txt"})
        EXPECT_FALSE(Shows(List(), name)) << name;
}

TEST_F(EquipTipList, AppendedLinesPipsAndTheFullGround)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CEquipment* sword = Piece(kSword, 61, 0, 3);
    sword->AddExpandAttribute(11, 40);
    sword->AddExpandAttribute(8, 40);
    sword->AddExpandAttribute(13, 40);
    sword->AddExpandAttribute(20, 40);  // no range: worth 0, no line
    ASSERT_TRUE(Open(sword, 1));
    // Ascending codes from the bottom: max HP lowest.
    EXPECT_EQ(TextOf(List(), "attribute_txt"), "t100820032 +105");
    EXPECT_EQ(TextOf(List(), "attribute1_txt"), "t100820030 +105");
    EXPECT_EQ(TextOf(List(), "attribute2_txt"), "t100820033 +105");
    EXPECT_EQ(In<Dax::CStaticText>(List(), "attribute_txt")->GetColor(), engine::Color3B(135, 206, 235));
    EXPECT_LT(Y("attribute_txt"), Y("attribute2_txt"));
    for (const char* name : {"attribute3_txt", "attribute5_txt", "currency_icon_lingxing24", "currency_item_blue1"})
        EXPECT_FALSE(Shows(List(), name)) << name;
    const char* pips[] = {"full", "full", "full", "empty", "empty", "empty"};
    for (int pip = 1; pip <= 6; ++pip)
        EXPECT_EQ(ImageOf(List(), ("currency_icon_attributelempty" + std::to_string(pip)).c_str()),
                  std::string("currency_icon_attribute") + (pips[pip - 1] == std::string("full") ? "lfull" : "lempty") +
                      ".png")
            << pip;
    EXPECT_EQ(TextOf(List(), "maxadd_txt"), "t100820045");
    // 7, three lines (76, the head there), gap (102), the base line (125), the price (151).
    EXPECT_FLOAT_EQ(Y("maxadd_txt"), Px(76));
    EXPECT_FLOAT_EQ(Y("pricenum_txt"), Px(151));

    Dax::CEquipment* full = Piece(kSword, 62, 0, 6, true);
    full->AddExpandAttribute(14, 10);
    ASSERT_TRUE(Open(full, 1));
    EXPECT_TRUE(Shows(List(), "currency_item_blue1"));
    EXPECT_EQ(TextOf(List(), "maxadd_txt"), "t100820046");
    EXPECT_EQ(ImageOf(List(), "currency_icon_attributelempty6"), "currency_icon_attributelfull.png");

    // Full at append level 0: no pips and no gap, but the ground and its title at 7.
    ASSERT_TRUE(Open(Piece(kSword, 65, 0, 0, true), 1));
    EXPECT_FALSE(Shows(List(), "currency_icon_attributelempty1"));
    EXPECT_TRUE(Shows(List(), "currency_item_blue1"));
    EXPECT_TRUE(Shows(List(), "maxadd_txt"));
    EXPECT_EQ(TextOf(List(), "maxadd_txt"), "t100820046");
    EXPECT_FLOAT_EQ(Y("maxadd_txt"), Px(7));
    EXPECT_FLOAT_EQ(Y("currency_item_blue1"), Px(7));
    EXPECT_FLOAT_EQ(Y("hit_txt"), Px(30));
}

TEST_F(EquipTipList, GemsShowForTheWornPieceWhenItsFirstHoleHoldsOne)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Only a gem in hole 2 of the worn sword: no section.
    Gem(2, 2, 1);
    ASSERT_TRUE(Open(Piece(kOldSword, kWornSword), 0));
    EXPECT_EQ(TextOf(List(), "maxinlay_txt"), "");
    for (const char* name : {"currency_item_purple1", "gem2_txt", "currency_icon_lingxing14",
                             "currency_icon_wuxiangqian3", "currency_icon_yellowxiangqian1"})
        EXPECT_FALSE(Shows(List(), name)) << name;

    // Holes 0, 1 and 4 of colour type 8, levels 2, 7 and 6; another piece's and an
    // inactive gem do not count.
    Gem(0, 2, 8);
    Gem(1, 7, 8);
    Gem(2, 0, 8);
    Gem(4, 6, 8);
    Gem(3, 5, 1, 1);
    Gem(3, 5, 1, 0, 9, 0);
    const struct {
        int from;
        bool shown;
    } origins[] = {{0, true}, {3, true}, {1, false}, {11, false}};
    for (const auto& o : origins) {
        SCOPED_TRACE(o.from);
        ASSERT_TRUE(Open(Piece(kOldSword, kWornSword), o.from));
        EXPECT_EQ(Shows(List(), "gem_txt"), o.shown);
    }
    ASSERT_TRUE(Open(Piece(kOldSword, kWornSword), 0));
    // Hole 4 keeps type 8; holes 0 and 1 look up type 3.
    EXPECT_EQ(TextOf(List(), "gem4_txt"), "t100820027(6t100820039) +60t100820032");
    EXPECT_EQ(TextOf(List(), "gem1_txt"), "t100820040t100820022+70t100820032");
    EXPECT_EQ(TextOf(List(), "gem_txt"), "t100820022(2t100820039) +20t100820032");
    EXPECT_EQ(In<Dax::CStaticText>(List(), "gem_txt")->GetColor(), engine::Color3B(20, 144, 255));
    EXPECT_FALSE(Shows(List(), "gem3_txt"));
    EXPECT_FALSE(Shows(List(), "gem2_txt"));
    EXPECT_GT(Y("gem_txt"), Y("gem1_txt"));
    EXPECT_GT(Y("gem1_txt"), Y("gem4_txt"));
    EXPECT_FLOAT_EQ(Y("gem4_txt"), Px(30));
    // Level 6 in hole 4: the purple ground and the second title.
    EXPECT_TRUE(Shows(List(), "currency_item_purple1"));
    EXPECT_EQ(TextOf(List(), "maxinlay_txt"), "t100820042");
    EXPECT_FLOAT_EQ(Y("maxinlay_txt"), Px(99));
    EXPECT_FLOAT_EQ(Y("currency_icon_redxiangqian1"), Px(106));
    const struct {
        const char* socket;
        bool shown;
    } sockets[] = {{"currency_icon_redxiangqian1", true},
                   {"currency_icon_purplexiangqian1", true},
                   {"currency_icon_yellowxiangqian1", false},
                   {"currency_icon_greenxiangqian1", false},
                   {"currency_icon_bluexiangqian1", true}};
    for (const auto& s : sockets) {
        EXPECT_EQ(Shows(List(), s.socket), s.shown) << s.socket;
        if (s.shown) {
            EXPECT_EQ(ImageOf(List(), s.socket), "currency_icon_bluexiangqian.png") << s.socket;
        }
    }
}

TEST_F(EquipTipList, APieceOfAKindAtTheEndOfTheIntRangeMatchesNoGem)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Gems of every slot a byte can name, in hole 0.
    for (int slot = 0; slot < 256; ++slot)
        Gem(0, 2, 1, slot, static_cast<unsigned long long>(slot) + 1);
    ASSERT_TRUE(Open(Piece(kOddKind, 64), 0));
    EXPECT_EQ(TextOf(List(), "maxinlay_txt"), "");
    EXPECT_FALSE(Shows(List(), "gem_txt"));
    EXPECT_FALSE(Shows(List(), "currency_item_purple1"));
    // The worn sword (kind 1) still finds its gem of slot 0.
    ASSERT_TRUE(Open(Piece(kOldSword, kWornSword), 0));
    EXPECT_EQ(TextOf(List(), "gem_txt"), "t100820020(2t100820039) +20t100820030");
}

// A title or kind whose word the text table lacks keeps the layout's word, and the id
// is reported; a dropped gem section still empties its title.
TEST_F(EquipTipList, AFixedWordTheTableLacksKeepsTheLayoutsAndIsReported)
{
    const int missing[] = {100820009, 100820041, 100820042, 100820045, 100820046, 100820052, 100820053};
    for (int id : missing)
        m_words.erase(id);
    ASSERT_NO_FATAL_FAILURE(Enter());
    Gem(0, 2, 1);
    const struct {
        const char* what;
        int strengthen, append;
        bool full;
        int hole4;  // level of a gem in hole 4, 0 for none
    } cases[] = {
        {"the first titles", 3, 3, false, 0},
        {"the second titles", 10, 6, true, 6},
    };
    unsigned long long id = 80;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.hole4)
            Gem(4, c.hole4, 8);
        Dax::CEquipment* sword = Piece(kSword, id++, c.strengthen, c.append, c.full);
        sword->AddExpandAttribute(11, 40);
        ASSERT_TRUE(Open(sword, 0));
        for (const char* name : {"intensify_txt", "maxadd_txt", "maxinlay_txt"}) {
            EXPECT_TRUE(Shows(List(), name)) << name;
            EXPECT_EQ(TextOf(List(), name), std::string("layout:") + name);
        }
        EXPECT_EQ(TextOf(Main().GetWindow(), "type_txt"), "layout:type_txt");
    }
    for (int textId : missing) {
        const std::string line = "GetLanguageData(" + std::to_string(textId) + ")";
        EXPECT_GE(testsupport::CountLogLines(m_storage + "/", "Report.zip", line), 1) << textId;
    }
    // Another piece's tip drops the gem section: its title is emptied all the same.
    ASSERT_TRUE(Open(Piece(kSword, id), 1));
    EXPECT_EQ(TextOf(List(), "maxinlay_txt"), "");
}

TEST_F(EquipTipList, TheListOpensAtItsTop)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CEquipment* sword = Piece(kSword, 63, 10, 6, true);
    for (int code : {8, 9, 10, 11, 12, 13})
        sword->AddExpandAttribute(code, 10);
    ASSERT_TRUE(Open(sword, 1));
    Dax::CScrollWidget* scroll = In<Dax::CScrollWidget>(Main().GetWindow(), "flip_area");
    ASSERT_NE(scroll, nullptr);
    ASSERT_EQ(scroll->GetContainer(), List());
    const float list = List()->getContentSize().height;
    ASSERT_GT(list, scroll->getContentSize().height) << "a list longer than its view";
    EXPECT_FLOAT_EQ(List()->getPositionY(), scroll->getContentSize().height - list);
}

} // namespace
} // namespace tipstest
