// The strengthen page through the hub: the five states of a chosen piece and their texts,
// the set icons and the lowest piece, the forging bar, and the step at the loopback
// server: the material check, the purchase from the gold mall, the automatic run paced
// by frame time and what ends it.

#include "CharacterKit.h"

#include "Engine/NinePatch.h"

#include <climits>

#include "Logic/EquipLogic/StrengthLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CProgressUI.h"
#include "ShowObject/Guide/GameGuide.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/Utility.h"
#include "loopback/GrowthMessages.h"

namespace charactertest {
namespace {

using Dax::CRoleUILogic;

const int kMaterial = kPlainItem;  // what every step here costs
const int kNextWeapon = 8101;      // the weapon's next stage, for the hero's level
const int kNextClothes = 8102;     // the clothes' next stage, above the hero's level
// One row below asks for 1001, and a bag holding 16026 instead must still let that step through.
const int kSpare = 1001, kSpareCover = 16026;

// One row of the strength table in words. A field left at its default writes 0 or an empty text,
// which is how a row says it has no loss, no stage-up or no next template.
struct RowSpec {
    // Template and level joined by an underscore. The costs, rate and loss belong to the step that
    // reaches this level, so a piece at level 4 pays what the row for level 5 says.
    std::string key;
    // Item id and count joined by an underscore; the count is what one step uses, not what the bag
    // has to hold for a run.
    std::string material;
    int money = 0;
    std::string rate;
    int loss = 0;
    int stageFlag = 0;
    std::string stageMaterial;
    int stageMoney = 0;
    std::string stageRate;
    int next = 0;
    int forgeMax = 0;
    int stageForgeMax = 0;
};

class CharacterStreng : public CharacterTest {
protected:
    // The timer of the automatic run is reached through the class and not through a panel, so time
    // left over from an earlier test would shift the first step of the next one. The words are set
    // here too, before a test enters.
    void SetUp() override
    {
        CharacterTest::SetUp();
        CRoleUILogic::ResetAutoStepTimer();
        // The expectations read these ids back as "t" followed by the number, so a wrong text id
        // shows up directly in a failed comparison.
        Words({100220021, 100520146, 100520148, 100520150, 100520151, 100520152, 100520153, 100210078,
               100210120, 100210127, 100520154, 100520156, 100520157, 100520158, 103610005, 100210077,
               100210076, 100520159, 100520161, 100520162, 100520163, 100210130, 100210131});
        // These five need real placeholders because the page fills in names, levels and counts;
        // "强化%s至+%d" for piece 1 at level 0 becomes "强化装备1至+1".
        Word(100520147, "强化%s至+%d");
        Word(100520149, "失败降%d级");
        Word(100520155, "%s可升阶");
        Word(100520160, "需%d级");
        Word(100520164, "%d/%d");
    }
    void ExtraItems(fixtures::TableWriter& items, const std::vector<fixtures::Column>& columns,
                    std::vector<int>& pictures) override
    {
        // The lowest levels 12 and 60 lie on either side of the hero level 30 used below, so one
        // next stage is within reach and the other is not, although both rows exist.
        const struct {
            int id, kind, lowest;
        } next[] = {{kNextWeapon, 1, 12}, {kNextClothes, 2, 60}};
        for (const auto& n : next) {
            // Pairs of column number and value. Column 14 takes the kind, column 15 the level
            // needed, and column 46 the same id that goes into the picture list below, so the two
            // have to stay in step.
            items.AddRow(fixtures::LayoutRow(
                columns, {{1, n.id}, {2, "下一阶" + std::to_string(n.kind)}, {3, 1}, {4, 1}, {14, n.kind},
                          {15, n.lowest}, {16, 10}, {18, 10}, {19, 0}, {20, 0}, {21, 0}, {22, 0}, {23, 0},
                          {24, 0}, {25, 0}, {26, 0}, {27, 0}, {46, n.id}, {47, "301"}}));
            pictures.push_back(n.id);
        }
        for (int id : {kSpare, kSpareCover}) {
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "强化石"}, {3, 2}, {6, 99}, {15, 1}, {46, id}}));
            pictures.push_back(id);
        }
    }
    // The table as the tests need it. A gap is deliberate: there is no row for 8004, and a worn
    // piece without its row is the case behind state 4. Being virtual, the list can be replaced by
    // a derived fixture.
    virtual std::vector<RowSpec> Rows() const
    {
        std::vector<RowSpec> rows;
        // The reference points into the vector and the next call may move its elements, so finish
        // filling one row before adding another. Later lines reach the newest row through
        // rows.back() for the same reason.
        auto add = [&rows](const std::string& key) -> RowSpec& {
            rows.emplace_back();
            rows.back().key = key;
            return rows.back();
        };
        // The step from level 0 to 1: two of the material, 500 money and a forging maximum of 10.
        // The cost, purchase and bar tests all count on these numbers.
        RowSpec& one = add("8001_1");
        one.material = std::to_string(kMaterial) + "_2";
        one.money = 500;
        one.rate = "50%";
        one.forgeMax = 10;
        // These two rows keep the automatic run going. Its three steps start from levels 0, 1 and
        // 2 and so need the rows for 1, 2 and 3.
        add("8001_2").material = std::to_string(kMaterial) + "_2";
        add("8001_3").material = std::to_string(kMaterial) + "_2";
        // A piece at level 4 needs this row for its own state, while its costs come from the row
        // for level 5.
        add("8002_4").material = std::to_string(kMaterial) + "_1";
        RowSpec& five = add("8002_5");
        five.material = std::to_string(kMaterial) + "_1";
        five.money = 100;
        five.rate = "30%";
        five.loss = 2;
        // A piece at level 10 has no further level, so this row describes the stage-up instead:
        // flag, cost, rate and the template that the piece turns into.
        RowSpec& top = add("8001_10");
        top.stageFlag = 1;
        top.stageMaterial = std::to_string(kMaterial) + "_1";
        top.stageMoney = 2000;
        top.stageRate = "20%";
        top.next = kNextWeapon;
        top.stageForgeMax = 0;
        // Flagged for a stage-up like the weapon, but its next template asks for level 60, which
        // puts a hero of level 30 in state 2.
        add("8002_10").stageFlag = 1;
        rows.back().next = kNextClothes;
        // No stage flag and no next template: the end of the road, shown as state 3.
        add("8003_10");
        // A second piece that can be staged up, at a higher position than the weapon, to tell
        // "highest ready" from "lowest ready".
        add("8006_10").stageFlag = 1;
        rows.back().next = kNextWeapon;
        rows.back().stageMaterial = std::to_string(kMaterial) + "_1";
        RowSpec& spare = add("8005_1");
        spare.material = std::to_string(kSpare) + "_3";
        add("8101_10");
        return rows;
    }
    // Writes the rows as the table file the game loads. Column 5 to 14 describe the level step and
    // 38 its forging maximum; 26 to 29, 33 and 42 describe the stage-up.
    void ExtraAssets() override
    {
        const std::vector<fixtures::Column> columns = fixtures::ItemStrengthTableColumns();
        fixtures::TableWriter streng(columns);
        for (const RowSpec& r : Rows())
            streng.AddRow(fixtures::LayoutRow(
                columns, {{1, r.key}, {5, r.material}, {6, r.money}, {9, r.rate}, {14, r.loss}, {26, r.stageFlag},
                          {27, r.stageMaterial}, {28, r.stageMoney}, {29, r.stageRate}, {33, r.next},
                          {38, r.forgeMax}, {42, r.stageForgeMax}}));
        ASSERT_TRUE(streng.WriteFile(Asset("res/d_item_strength.res")));
    }

    // Opens the panel on the strengthen page; what it posted is taken.
    void OpenPage()
    {
        // Open works as a toggle: the loops below call it a second time to close the panel. The
        // panel therefore has to be closed when this helper starts, or the check on the next line
        // fails.
        Open();
        ASSERT_NE(Panel(), nullptr);
        Post(MsgId::kCharacterPanelPage, TabPayload(4));
        Frames(2);
        ASSERT_EQ(Panel()->GetCurTabName(), "qh");
    }
    // Calls the click handler directly with the slot's icon. Positions count from 1, while
    // GetChosenEquip counts from 0, so choosing position 6 makes it 5.
    void Choose(int position)
    {
        Panel()->OnEquipIconClicked(Q<Dax::CIcon>("item_icon" + std::to_string(position)));
    }
    // A widget of the strengthen page's own form (the gem page uses some of its names).
    template <class T>
    T* Q(const std::string& name)
    {
        // Goes through the form because a search by name alone could find the gem page's widget.
        // The result is null when the form or the child is missing, and also when the child has
        // another type.
        Dax::CWidgetForm* form = W<Dax::CWidgetForm>(uiw::kStrengthenForm);
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    // A missing widget gives a text with its name in it, so the comparison fails with a readable
    // message instead of a null access.
    std::string QText(const std::string& name)
    {
        Dax::CStaticText* text = Q<Dax::CStaticText>(name);
        return text ? text->GetText() : std::string("<missing " + name + ">");
    }
    // A widget that does not exist counts as hidden, the same as one that is switched off.
    bool QShown(const std::string& name)
    {
        Dax::CWidget* w = Q<Dax::CWidget>(name);
        return w && w->isVisible();
    }
    // The mark is the image attached to a text widget, whose visibility is separate from the text
    // itself.
    bool Mark(const std::string& name)
    {
        Dax::CStaticText* text = Q<Dax::CStaticText>(name);
        return text && text->GetImage() && text->GetImage()->isVisible();
    }
    // Gives the frame name of the icon's foreground picture, or an empty string if there is no
    // icon or no picture on it.
    std::string Fore(const std::string& name)
    {
        Dax::CIcon* icon = Q<Dax::CIcon>(name);
        return icon && icon->GetForeImage() ? icon->GetForeImage()->getFrameName() : std::string();
    }
    static engine::Color3B Colour(Dax::CStaticText* text) { return text ? text->GetColor() : engine::Color3B(); }
    // The ids of the step's requests at the server since the hero entered, in order.
    std::vector<uint32_t> StepRequests()
    {
        // Waits until what was sent before has reached the server. Without it a request still on
        // its way would be missed, and a test that expects none would pass too early.
        EXPECT_TRUE(Fence()) << "the connection carries a frame of the test's";
        std::vector<uint32_t> out;
        const std::vector<loopback::ReceivedFrame> all = m_game.frames();
        // Counting starts at m_seen, which tests set to the current number of frames to look at
        // one phase alone. The clamp keeps the start within the list.
        for (size_t i = std::min(m_seen, all.size()); i < all.size(); ++i)
            if (all[i].messageId == MsgId::kShopBuyRequest || all[i].messageId == MsgId::kStrengthenRequest ||
                all[i].messageId == MsgId::kStageUpRequest)
                out.push_back(all[i].messageId);
        return out;
    }
    // Frames of 0.05 s until the panel's step goes out (its ready flag falls after it
    // stood); the frame time that passed, or -1 after 10 s.
    float UntilStep()
    {
        // A step is the change from ready to not ready. If the panel is still waiting for a reply
        // at the start, the flag has to rise first and then fall; a flag that is merely down is no
        // step.
        bool stood = Panel()->IsReadyForNextStep();
        float passed = 0.f;
        for (int i = 0; i < 200; ++i) {
            Pass(0.05f);
            passed += 0.05f;
            const bool ready = Panel()->IsReadyForNextStep();
            if (stood && !ready)
                return passed;
            stood = stood || ready;
        }
        return -1.f;
    }
    // The numbers differ from one another so that two swapped fields would show in the purchase
    // request. The sort key 3 is not among the fields that request is checked for.
    static Dax::ShopItemInfo Entry(int itemId, int goldPrice)
    {
        Dax::ShopItemInfo e;
        e.nGoodsId = 77;
        e.nItemId = itemId;
        e.nSortKey = 3;
        e.nMoneyPrice = 4;
        e.nGoldPrice = goldPrice;
        e.nBindGoldPrice = 6;
        e.nFullMoneyPrice = 7;
        e.nFullGoldPrice = 8;
        e.nFullBindGoldPrice = 9;
        return e;
    }
    // Keeps the instance id that Piece gives the position and changes the template and level
    // around it, so the reply concerns the piece already worn, even after a stage-up. The blessing
    // record has to carry that same id.
    std::string ResultFor(int position, int templateId, int level)
    {
        fixtures::EquipmentRecord piece = Piece(position, level);
        piece.templateId = templateId;
        loopback::StrengthBless bless;
        bless.equipId = piece.instanceId;
        return loopback::StrengthResultPayload(piece, 1, bless);
    }
};

// Walks one page through all five states. Position 5 is left empty and position 4 has no row, two
// different ways into state 4.
TEST_F(CharacterStreng, EachPieceShowsItsStateAndTheChosenOneItsTexts)
{
    m_worn = {Piece(1, 0), Piece(2, 10), Piece(3, 10), Piece(4, 5), Piece(6, 10)};
    m_level = 30;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    // The weapon at level 0 is the lowest piece: the page opens on it.
    EXPECT_EQ(Panel()->GetLowestPosition(), 1);
    // An index from 0, while the lowest position above counts from 1; both mean the weapon.
    EXPECT_EQ(Panel()->GetChosenEquip(), 0);
    const std::map<int, bool> ready = Panel()->GetStageUpReadiness();
    EXPECT_TRUE(ready.at(6));
    EXPECT_FALSE(ready.at(2));

    struct Case {
        int position;
        // 0 can be strengthened, 1 can be staged up, 2 has a next stage above the hero's level, 3
        // has no next stage, 4 has no piece or no row.
        int state;
        std::string level;  // the small icon's level text
        bool yellow;        // its top-level background
        bool mark;          // its action mark
        // The rate is a caption followed directly by the table's value: "t10052015150%" is
        // "t100520151" and then "50%".
        std::string target, loss, note, rate;
        bool stepping;      // start and automatic shown
        // 65 goes out for a piece that can step: first byte 1 for strengthening or 2 for a
        // stage-up, then its position. In the other states 63 goes out instead and points to the
        // lowest piece, here 1.
        std::vector<std::string> posted;  // 63 or 65 with their two bytes
    } cases[] = {
        // Level 0 is looked up under level 1 for its state and its next step.
        {1, 0, "+0", false, true, "强化装备1至+1", "t100520148", "", "t10052015150%", true, {"65:1,1"}},
        {6, 1, "", true, true, "装备6可升阶", "t100520156下一阶1", "", "t100520157", true, {"65:2,6"}},
        {2, 2, "", true, false, "t100520162", "需60级", "t100520161", "", false, {"63:1,1"}},
        {3, 3, "", true, false, "t100520162", "t100520163", "", "", false, {"63:1,1"}},
        // Without its row the piece keeps what its texts had.
        {4, 4, "layout coordinate4_txt1", false, false, "", "t100520146", "", "", false, {"63:1,1"}},
        {5, 4, "", false, false, "", "t100520146", "", "", false, {"63:1,1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        // Drops what opening the page or the previous case posted, so that the list below belongs
        // to this choice.
        TakeHandled();
        Choose(c.position);
        Frames(1);
        const std::string n = std::to_string(c.position);
        EXPECT_EQ(Panel()->GetStrengState(), c.state);
        EXPECT_EQ(QText("coordinate" + n + "_txt1"), c.level);
        EXPECT_EQ(Mark("coordinate" + n + "_txt1"), c.yellow);
        EXPECT_EQ(Mark("coordinate" + n + "_txt2"), c.mark);
        EXPECT_EQ(QText("target_txt"), c.target);
        EXPECT_EQ(QText("lose_txt"), c.loss);
        EXPECT_EQ(QText("loseinro_txt"), c.note);
        EXPECT_EQ(QText("per_txt"), c.rate);
        EXPECT_EQ(QShown("currency_btn221"), c.stepping);
        EXPECT_EQ(QShown("currency_btn211"), c.stepping);
        EXPECT_FALSE(QShown("stop_btn"));
        EXPECT_EQ(QShown("currency_btn_carmine_d1"), c.position != 5) << "the detail button needs a piece";
        std::vector<std::string> posted;
        for (const hudtest::Handled& h : TakeHandled())
            if ((h.id == MsgId::kStrengthPreview || h.id == MsgId::kStrengthRecommend) && h.payload.size() == 2)
                posted.push_back(std::to_string(h.id) + ":" + std::to_string(h.payload[0]) + "," +
                                 std::to_string(h.payload[1]));
        EXPECT_EQ(posted, c.posted);
    }
}

// The highlight is a child of the window, so its position must depend on the icon alone and stay
// the same when the window moves, also to a place left of the screen's origin.
TEST_F(CharacterStreng, TheHighlightSitsAtTheChosenIconsOwnPositionWhereverTheWindowStands)
{
    m_worn = {Piece(1, 0), Piece(2, 3), Piece(10, 5)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    COneAnimationShow* highlight = Panel()->GetSlotEffect();
    ASSERT_NE(highlight, nullptr);
    ASSERT_EQ(highlight->getParent(), Panel()->GetWindow());
    const engine::Vec2 windowAt[] = {{0.f, 0.f}, {120.f, 80.f}, {-40.f, 30.f}};
    for (const engine::Vec2& at : windowAt) {
        Panel()->GetWindow()->setPosition(at);
        for (int position : {1, 2, 10}) {
            SCOPED_TRACE(testing::Message() << "window at " << at.x << "," << at.y << " position " << position);
            // Hidden before each choice; otherwise the visibility left by the previous one would
            // satisfy the check.
            highlight->setVisible(false);
            Choose(position);
            const engine::Vec2 icon = Q<Dax::CIcon>("item_icon" + std::to_string(position))->getPosition();
            EXPECT_TRUE(highlight->isVisible());
            // The offset of 148 by 46 layout pixels is converted first and the sum is then cut to
            // a whole number, so the expectation has to cut after adding as well.
            EXPECT_FLOAT_EQ(highlight->getPositionX(),
                            static_cast<float>(static_cast<int>(icon.x + PixelToPhysical(148))));
            EXPECT_FLOAT_EQ(highlight->getPositionY(),
                            static_cast<float>(static_cast<int>(icon.y + PixelToPhysical(46))));
        }
    }
}

TEST_F(CharacterStreng, TheNextStepsCostsAreRedWhenTheBagOrPurseFallsShort)
{
    m_worn = {Piece(1, 0), Piece(2, 4)};
    // Below the 500 of the weapon's step and above the 100 of the second piece's, so one purse
    // gives both colours.
    m_money = 400;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    const engine::Color3B red(255, 0, 0), white(255, 255, 255);
    // Captions and numbers run together without a space: "t100520152", the count 2, "t100520153".
    // The money below is "t100210078" and 500.
    EXPECT_EQ(QText("needitem_txt"), "t1005201522t100520153");
    EXPECT_EQ(QText("needmoney_txt"), "t100210078500");
    EXPECT_EQ(Colour(Q<Dax::CStaticText>("needitem_txt")), red);
    EXPECT_EQ(Colour(Q<Dax::CStaticText>("needmoney_txt")), red);
    EXPECT_EQ(QText("currency_btn221"), "t100210120");

    // Put in before the choice so that the redraw counts it. Two are enough for the single one
    // that the row for level 5 asks for.
    ASSERT_NE(PutBagItem(1, kMaterial, 9001, 2), nullptr);
    Choose(2);
    // Level 4 steps to level 5, whose row loses two levels on failure.
    EXPECT_EQ(QText("lose_txt"), "失败降2级");
    EXPECT_EQ(QText("loseinro_txt"), "t100520150");
    EXPECT_EQ(QText("needmoney_txt"), "t100210078100");
    EXPECT_EQ(Colour(Q<Dax::CStaticText>("needitem_txt")), white);
    EXPECT_EQ(Colour(Q<Dax::CStaticText>("needmoney_txt")), white);
}

// One set of worn levels with what the two set icons and the lowest-piece search must make of it.
struct SetCase {
    std::vector<int> levels;  // positions 1-10
    std::string seven, ten;
    // When this is false the picture in "ten" is not compared, since the icon is hidden anyway.
    bool tenShown;
    // The first position with the smallest level, or 100 when no piece is below level 10.
    int lowest;
};

class CharacterStrengSets : public CharacterStreng, public ::testing::WithParamInterface<SetCase> {};

// Runs once per set of levels with all ten positions worn. The icons' keys hold the plain counts,
// which are worked out again here from the levels.
TEST_P(CharacterStrengSets, TheSetIconsCountTheStrongPiecesAndTheFirstLowestPieceIsKept)
{
    const SetCase& c = GetParam();
    {
        m_worn.clear();
        for (int p = 1; p <= 10; ++p)
            m_worn.push_back(Piece(p, c.levels[static_cast<size_t>(p - 1)]));
        ASSERT_NO_FATAL_FAILURE(Enter());
        ASSERT_NO_FATAL_FAILURE(OpenPage());
        int seven = 0, ten = 0;
        for (int level : c.levels) {
            // Level 7 already counts for the first icon, while the second wants exactly 10.
            seven += level > 6 ? 1 : 0;
            ten += level == 10 ? 1 : 0;
        }
        EXPECT_EQ(Q<Dax::CIcon>("qh7_icon")->getKey(), seven);
        EXPECT_EQ(Q<Dax::CIcon>("qh10_icon")->getKey(), ten);
        EXPECT_EQ(Fore("qh7_icon"), c.seven);
        if (c.tenShown) {
            EXPECT_EQ(Fore("qh10_icon"), c.ten);
        }
        EXPECT_EQ(QShown("qh10_icon"), c.tenShown);
        EXPECT_EQ(Panel()->GetLowestPosition(), c.lowest);
    }
}

// Nine pieces at 7 and one at 6 count 9 for the first icon: it keeps the "_g" picture and the
// second stays hidden. With all ten above 6 it turns to "_u" and the second appears. In the last
// set the level 3 occurs at positions 2 and 4, and the first one is kept.
INSTANTIATE_TEST_SUITE_P(
    Levels, CharacterStrengSets,
    ::testing::Values(SetCase{{7, 7, 7, 7, 7, 7, 7, 7, 7, 6}, "qh_icon_7_g.png", "", false, 10},
                      SetCase{{9, 9, 9, 9, 9, 9, 9, 9, 9, 9}, "qh_icon_7_u.png", "qh_icon_10_g.png", true, 1},
                      SetCase{{10, 10, 10, 10, 10, 10, 10, 10, 10, 9}, "qh_icon_7_u.png", "qh_icon_10_g.png", true, 10},
                      SetCase{{10, 10, 10, 10, 10, 10, 10, 10, 10, 10}, "qh_icon_7_u.png", "qh_icon_10_u.png", true,
                              100},
                      SetCase{{5, 3, 8, 3, 10, 10, 10, 10, 10, 10}, "qh_icon_7_g.png", "", false, 2}));

TEST_F(CharacterStreng, WithEveryPieceAtTheTopThePageOpensOnTheHighestReadyPieceAndRecommendsTheLowest)
{
    m_worn = {Piece(1, 10), Piece(3, 10), Piece(6, 10)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    // Open and the page message are called separately here so that the messages of the plain
    // opening can be dropped between them.
    TakeHandled();
    Post(MsgId::kCharacterPanelPage, TabPayload(4));
    Frames(2);
    // Stands for "no piece below level 10"; the page then looks for a piece ready for a stage-up
    // and takes position 6, index 5, over position 1.
    EXPECT_EQ(Panel()->GetLowestPosition(), 100);
    EXPECT_EQ(Panel()->GetChosenEquip(), 5);
    EXPECT_EQ(Panel()->GetStrengState(), 1);
    // No ready piece and no low one: the recommendation has nothing, the bar hides.
    Panel()->ShowRecommend();
    Frames(1);
    // Holds the result of the last recommendation handled. Its bytes are 2 for a stage-up and 1
    // for the position, the lower of the ready positions 1 and 6, although the page itself opened
    // on 6.
    bool recommended = false;
    for (const hudtest::Handled& h : TakeHandled())
        if (h.id == MsgId::kStrengthRecommend)
            recommended = h.payload == std::string("\x02\x01", 2);
    EXPECT_TRUE(recommended) << "the lowest ready position, 1";
}

TEST_F(CharacterStreng, TheForgingBarShowsTheCachedCountHeldToTheTableMaximum)
{
    m_worn = {Piece(1, 0), Piece(6, 10)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        int position;
        bool cached;
        int count;
        bool shown;
        // The count is first held to the maximum and then turned into a percentage: 4 of 10 is 40,
        // and 15 of 10 becomes 10 of 10 and so 100.
        float percent;
        std::string text;
    } cases[] = {
        {1, true, 4, true, 40.f, "4/10"},
        {1, true, 15, true, 100.f, "10/10"},
        // A stage-up maximum of 0 counts as 1.
        {6, true, 0, true, 0.f, "0/1"},
        {1, false, 0, false, 0.f, "t10052015150%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The cache is one shared instance and keeps its entries when the panel closes, so the
        // last case would otherwise still find the count of an earlier one.
        Dax::CGlobalInstanceMsg::GetInstance()->ClearEuqipStrengInfo();
        if (c.cached) {
            Dax::EquipStrengInfo info;
            // Has to match the instance id of the worn piece, which is 7000 plus its position.
            info.equipId = 7000 + static_cast<unsigned long long>(c.position);
            info.strengBless = c.count;
            info.blessTipFlag = 0;
            // Both counters get the same number, so a case does not need to say whether its piece
            // is strengthened or staged up.
            info.stageUpBless = c.count;
            Dax::CGlobalInstanceMsg::GetInstance()->AddEquipStrengInfo(info.equipId, info);
        }
        ASSERT_NO_FATAL_FAILURE(OpenPage());
        Choose(c.position);
        Dax::CProgressUI* bar = Q<Dax::CProgressUI>("currency_frame_lvload1");
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->isVisible(), c.shown);
        EXPECT_EQ(QShown("currency_frame_loadground1"), c.shown);
        if (c.shown) {
            EXPECT_FLOAT_EQ(bar->GetPercentage(), c.percent);
        }
        // The same widget shows the count when there is a cached entry and the success rate when
        // there is none.
        EXPECT_EQ(QText("per_txt"), c.text);
        Open();
        ASSERT_EQ(Panel(), nullptr);
    }
}

TEST_F(CharacterStreng, TheStarsFollowTheChosenLevel)
{
    m_worn = {Piece(1, 3)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    // The first three of ten stars are full for level 3.
    for (int s = 1; s <= 10; ++s) {
        Dax::CStaticImage* star = Q<Dax::CStaticImage>("currency_icon_emptystar" + std::to_string(s));
        ASSERT_NE(star, nullptr);
        EXPECT_EQ(star->GetStrImage(), s <= 3 ? "currency_icon_fullstar.png" : "currency_icon_emptystar.png") << s;
    }
    Choose(2);  // nothing worn there
    // An empty slot must also clear the stars that the previous piece had filled.
    EXPECT_EQ(Q<Dax::CStaticImage>("currency_icon_emptystar1")->GetStrImage(), "currency_icon_emptystar.png");
    EXPECT_FALSE(QShown("currency_btn_carmine_d1"));
}

TEST_F(CharacterStreng, AChangeOfTheChosenPieceIsRedrawnOnThePageAndNeverOverAnotherTab)
{
    m_worn = {Piece(1, 0), Piece(2, 4)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Taking the messages empties the list, so each call reports what came since the one before.
    auto previews = [this] {
        std::vector<std::string> posted;
        for (const hudtest::Handled& h : TakeHandled())
            if ((h.id == MsgId::kStrengthPreview || h.id == MsgId::kStrengthRecommend) && h.payload.size() == 2)
                posted.push_back(std::to_string(h.id) + ":" + std::to_string(h.payload[0]) + "," +
                                 std::to_string(h.payload[1]));
        return posted;
    };
    struct Case {
        const char* what;
        bool away;   // the role tab is shown when the piece changes
        int change;  // 0 put on, 1 taken off
        std::vector<std::string> posted;
        bool highlight;
    } cases[] = {
        {"put on while the page is shown", false, 0, {"65:1,1"}, true},
        {"taken off while the page is shown", false, 1, {"65:1,1"}, true},
        {"put on while the role tab is shown", true, 0, {}, false},
        {"taken off while the role tab is shown", true, 1, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(OpenPage());
        ASSERT_EQ(Panel()->GetChosenEquip(), 0);
        if (c.away) {
            // Switches tabs through the checkbox; the panel stays open, and its listener still
            // gets the change below.
            W<Dax::CTab>("lable")->SetSelCheckBox(W<Dax::CCheckbox>("player_btn_juese_u1"));
            Frames(1);
            ASSERT_NE(Panel()->GetCurTabName(), "qh");
        }
        TakeHandled();
        // The event alone is sent and the worn pieces stay as they are. That is why "taken off"
        // also expects a preview for position 1.
        CRoleEquipChanged changed;
        changed.wearPosition = 1;
        changed.changeType = static_cast<uint8_t>(c.change);
        Hero()->DispatchEvent(changed);
        Frames(2);
        EXPECT_EQ(previews(), c.posted) << "the strengthen preview and recommendation belong to the page";
        EXPECT_EQ(Panel()->GetSlotEffect()->isVisible(), c.highlight);
        // Exactly one preview is expected, so the change missed in the meantime must not add a
        // second drawing.
        if (c.away) {
            // Back on the page the chosen piece is drawn once, fresh.
            Post(MsgId::kCharacterPanelPage, TabPayload(4));
            Frames(2);
            EXPECT_EQ(previews(), std::vector<std::string>{"65:1,1"});
            EXPECT_TRUE(Panel()->GetSlotEffect()->isVisible());
        }
        Open();
        ASSERT_EQ(Panel(), nullptr);
    }
}

// ---- the step ----

TEST_F(CharacterStreng, AStepChecksTheMaterialAndBuysWhatIsMissingBeforeItAsks)
{
    m_worn = {Piece(1, 0), Piece(5, 0)};
    // Lies between the prices 3 and 6 used below, so one entry can be paid per unit and the other
    // cannot.
    m_gold = 5;
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* what;
        int position;
        // With one of two in the bag, the quick purchase window is still given the full 2 and not
        // the missing 1.
        int inBag;          // of the step's material
        int cover;          // items 16026
        bool autoBuy;
        // The price of one unit is compared with the gold, not the total: at 3 the two units cost
        // 6 against 5 gold and the purchase still goes out. At 6 the tip names the shortfall of
        // the total, 2 times 6 minus 5, which is 7; with INT_MAX that sum no longer fits and is
        // held to INT_MAX.
        int price;          // gold price of the mall entry; 0: no entry
        // When the tip is switched off, the purchase and the step are both sent even though the
        // price is above the gold.
        bool tip;           // the shortage tip allowed
        std::vector<uint32_t> requests;
        std::vector<std::string> posted;  // 59 and 320 with their payloads
    } cases[] = {
        {"enough material", 1, 2, 0, false, 0, false, {MsgId::kStrengthenRequest}, {}},
        {"lacking, no automatic purchase", 1, 1, 0, false, 0, false, {},
         {"59:" + IntsPayload({kMaterial, 2})}},
        {"gold for one unit buys the two", 1, 0, 0, true, 3, true,
         {MsgId::kShopBuyRequest, MsgId::kStrengthenRequest}, {}},
        {"not in the catalogue", 1, 0, 0, true, 0, true, {}, {}},
        {"the price above the gold", 1, 0, 0, true, 6, true, {}, {"320:" + IntsPayload({7})}},
        {"the price above the gold without the tip", 1, 0, 0, true, 6, false,
         {MsgId::kShopBuyRequest, MsgId::kStrengthenRequest}, {}},
        {"the shortfall is held to an int", 1, 0, 0, true, INT_MAX, true, {}, {"320:" + IntsPayload({INT_MAX})}},
        {"1001 is covered by one 16026", 5, 0, 1, false, 0, false, {MsgId::kStrengthenRequest}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(OpenPage());
        Choose(c.position);
        if (c.inBag) {
            ASSERT_NE(PutBagItem(1, kMaterial, 9001, c.inBag), nullptr);
        }
        if (c.cover) {
            ASSERT_NE(PutBagItem(2, kSpareCover, 9002, c.cover), nullptr);
        }
        // The setting is kept per item, so it has to be set for the material of the piece under
        // test; position 5 uses 1001.
        Dax::CSystemSetting::GetInstance()->setAutoBuyItem(c.position == 5 ? kSpare : kMaterial, c.autoBuy);
        // Without a price the mall still holds one other item, so the case tests a material that
        // is not found rather than an empty list.
        Dax::CShop::GetInstance()->SetShopData(
            Dax::CShop::kGoldMall, 2,
            c.price ? Dax::ShopItemList{Entry(kMaterial, c.price)} : Dax::ShopItemList{Entry(kSpareCover, 1)});
        Dax::CGlobalInstanceMsg::GetInstance()->SetIsShowMoneyUnenough(c.tip);
        // Taken after the setup and right before the click, so the requests counted are those of
        // this step.
        m_seen = m_game.frames().size();
        TakeHandled();
        Panel()->OnStartStrengClicked(Q<Dax::CButton>("currency_btn221"));
        Frames(2);
        std::vector<std::string> posted;
        for (const hudtest::Handled& h : TakeHandled())
            if (h.id == MsgId::kQuickBuyOpen || h.id == MsgId::kGoldShortTip)
                posted.push_back(std::to_string(h.id) + ":" + h.payload);
        EXPECT_EQ(posted, c.posted);
        const size_t n = c.requests.size();
        if (n) {
            ASSERT_TRUE(WaitAtServer(c.requests.back(), 1));
        }
        EXPECT_EQ(StepRequests(), c.requests);
        // The panel stays not ready while it waits for the reply. If the step was turned down
        // before sending, it has to remain ready for another try.
        EXPECT_EQ(Panel()->IsReadyForNextStep(), n == 0);
        if (n) {
            // The request is the 64-bit instance id followed by one byte, which is 0 here.
            const loopback::ReceivedFrame step = AtServer(MsgId::kStrengthenRequest).back();
            Dax::CDataParse in(step.payload.data(), static_cast<unsigned int>(step.payload.size()));
            EXPECT_EQ(in.ReadINT_64(), static_cast<long long>(7000 + c.position));
            EXPECT_EQ(in.ReadUINT8(), 0);
            EXPECT_FALSE(in.Failed());
        }
        // Two requests mean that a purchase went ahead of the step.
        if (n == 2) {
            const loopback::ReceivedFrame buy = AtServer(MsgId::kShopBuyRequest).back();
            Dax::CDataParse in(buy.payload.data(), static_cast<unsigned int>(buy.payload.size()));
            std::vector<int> fields;
            for (int i = 0; i < 11; ++i)
                fields.push_back(in.ReadINT());
            EXPECT_FALSE(in.Failed());
            // The count is the 2 that the step needs with an empty bag; the prices are copied from
            // the mall entry in its order.
            EXPECT_EQ(fields, (std::vector<int>{2, 77, 2, 2, kMaterial, 4, c.price, 6, 7, 8, 9}))
                << "seller, goods, count, currency, item, prices";
        }
        EXPECT_EQ(Panel()->GetAutoMode(), 2);
        // Closes the panel, and the bag slots are emptied after it, so the next case starts with
        // nothing left from this one.
        Open();
        ASSERT_EQ(Panel(), nullptr);
        Dax::CBackPackage::GetInstance()->RemoveItem(1);
        Dax::CBackPackage::GetInstance()->RemoveItem(2);
    }
}

TEST_F(CharacterStreng, TheAutomaticRunStepsOncePerReplyAndNeverTwiceWithinASecond)
{
    m_worn = {Piece(1, 0)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    // Plenty for three steps of two each, so a shortage cannot end the run.
    ASSERT_NE(PutBagItem(1, kMaterial, 9001, 99), nullptr);
    Panel()->OnAutoStrengClicked(Q<Dax::CButton>("currency_btn211"));
    // Posted by hand in place of a player's confirmation; the click above does not start the run
    // by itself.
    Post(MsgId::kAutoStrengthConfirmed);
    Frames(1);
    // 0 is an automatic strengthening run, 1 an automatic stage-up and 2 manual.
    EXPECT_EQ(Panel()->GetAutoMode(), 0);
    EXPECT_TRUE(QShown("stop_btn"));
    EXPECT_FALSE(QShown("currency_btn221"));
    EXPECT_FALSE(QShown("currency_btn211"));
    m_seen = m_game.frames().size();

    // The first step waits for the timer to pass a second from the run's start.
    const float first = UntilStep();
    // The bounds leave room for time that has already passed since the start and for the 0.05 s
    // frames in which it is measured.
    EXPECT_GT(first, 0.95f);
    EXPECT_LT(first, 1.2f);
    ASSERT_TRUE(WaitAtServer(MsgId::kStrengthenRequest, 1));
    // No reply: no second request, however long.
    for (int i = 0; i < 6; ++i)
        Pass(0.5f);
    EXPECT_EQ(StepRequests().size(), 1u);

    // A late reply: the next step goes at the frame after its redraw.
    ServerSends(MsgId::kStrengthenResult, ResultFor(1, PieceTemplate(1), 1));
    // More than a second has passed since the last request, so the reply alone holds the step
    // back. The flag is down when the wait begins and has to rise with the reply first.
    const float late = UntilStep();
    // Also rules out the -1 that means no step went out within ten seconds.
    EXPECT_GT(late, 0.f);
    ASSERT_TRUE(WaitAtServer(MsgId::kStrengthenRequest, 2));
    // A quick reply: the step after it still waits out the second since the last one.
    ServerSends(MsgId::kStrengthenResult, ResultFor(1, PieceTemplate(1), 2));
    // Here the reply comes at once and the timer is the limit.
    EXPECT_GT(UntilStep(), 1.0f);
    ASSERT_TRUE(WaitAtServer(MsgId::kStrengthenRequest, 3));
    EXPECT_EQ(Panel()->GetAutoMode(), 0);

    // A failure reply ends the run, whatever it holds.
    ServerSends(MsgId::kStrengthenError, std::string("\x01", 1));
    ASSERT_TRUE(UntilHandled(MsgId::kStrengthenError));
    Frames(1);
    EXPECT_EQ(Panel()->GetAutoMode(), 2);
    EXPECT_FALSE(QShown("stop_btn"));
    EXPECT_TRUE(QShown("currency_btn221"));
}

TEST_F(CharacterStreng, AutomaticStageUpStopsAfterItsFirstSuccess)
{
    m_worn = {Piece(1, 10)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    ASSERT_EQ(Panel()->GetStrengState(), 1);
    ASSERT_NE(PutBagItem(1, kMaterial, 9001, 99), nullptr);
    // The same message as for a strengthening run; the state of the chosen piece decides which
    // mode it starts.
    Post(MsgId::kAutoStrengthConfirmed);
    Frames(1);
    ASSERT_EQ(Panel()->GetAutoMode(), 1);
    m_seen = m_game.frames().size();
    // One and a half seconds, enough for the timer's one second.
    for (int i = 0; i < 5; ++i)
        Pass(0.3f);
    ASSERT_TRUE(WaitAtServer(MsgId::kStageUpRequest, 1));
    ServerSends(MsgId::kStageUpResult, ResultFor(1, kNextWeapon, 0));
    ASSERT_TRUE(UntilHandled(MsgId::kStageUpResult));
    // Five more seconds without a request show that the run has really ended and is not just
    // waiting for its timer.
    for (int i = 0; i < 10; ++i)
        Pass(0.5f);
    EXPECT_EQ(Panel()->GetAutoMode(), 2);
    EXPECT_EQ(Panel()->GetShownTemplate(), kNextWeapon);
    EXPECT_EQ(StepRequests(), std::vector<uint32_t>{MsgId::kStageUpRequest});
}

// A run can start from states 0 and 1 alone. It is first started and stopped on the weapon, so the
// refusal for position 3 is seen from manual mode.
TEST_F(CharacterStreng, TheConfirmationOutsideStatesZeroAndOneAndTheStopButtonLeaveTheRunManual)
{
    m_worn = {Piece(1, 0), Piece(3, 10)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPage());
    Post(MsgId::kAutoStrengthConfirmed);
    Frames(1);
    ASSERT_EQ(Panel()->GetAutoMode(), 0);
    Panel()->OnStopStrengClicked(Q<Dax::CButton>("stop_btn"));
    EXPECT_EQ(Panel()->GetAutoMode(), 2);
    Choose(3);
    ASSERT_EQ(Panel()->GetStrengState(), 3);
    Post(MsgId::kAutoStrengthConfirmed);
    Frames(1);
    EXPECT_EQ(Panel()->GetAutoMode(), 2);
}

TEST_F(CharacterStreng, TheTabHidesWhileItsFunctionIsLockedAndShowsWhenItOpens)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Set before the panel opens, because the tab's visibility is decided while it is built.
    Dax::CGameGuide::GetInstance()->SetFunOpen(203, false);
    Open();
    ASSERT_NE(Panel(), nullptr);
    // Locked and unusable are different things: the widgets are complete, and the tab is merely
    // hidden until the function opens.
    EXPECT_FALSE(Panel()->IsStrengUnusable());
    EXPECT_FALSE(Shown("qh"));
    COpenFunEvent open;
    // Has to be the number locked above for the open panel to show its tab.
    open.nFunId = 203;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(open);
    EXPECT_TRUE(Shown("qh"));
    EXPECT_EQ(Panel()->GetCurTabName(), "qh");
}

class CharacterStrengCut : public CharacterStreng, public ::testing::WithParamInterface<const char*> {};

// One missing widget is enough to switch off the whole page, and both messages that would normally
// open it or start a run must then do nothing.
TEST_P(CharacterStrengCut, ALayoutWithoutAPageWidgetLeavesTheTabUnusable)
{
    {
        // Must be set before Enter, so that the panel is built from the shortened layout.
        m_cuts.without = {GetParam()};
        m_worn = {Piece(1, 0)};
        ASSERT_NO_FATAL_FAILURE(Enter());
        Open();
        ASSERT_NE(Panel(), nullptr);
        EXPECT_TRUE(Panel()->IsStrengUnusable());
        Post(MsgId::kCharacterPanelPage, TabPayload(4));
        Post(MsgId::kAutoStrengthConfirmed);
        Frames(2);
        // State 4 and manual mode are what a page that was not set up reports.
        EXPECT_EQ(Panel()->GetStrengState(), 4);
        EXPECT_EQ(Panel()->GetAutoMode(), 2);
    }
}

// The form itself, a button, the mark of one slot and a plain text, so that the check is seen to
// cover different kinds of widgets.
INSTANTIATE_TEST_SUITE_P(Widgets, CharacterStrengCut,
                         ::testing::Values("qh_form", "stop_btn", "coordinate11_txt2", "hide2_txt"));

}  // namespace
}  // namespace charactertest
