// The smelting panel through its hub route 70 against the loopback server: the material
// page, choosing a worn piece by its append level, the costs' colours, the confirmation
// and the run's auto-smelt flag, the request's bytes, the result on the piece the request
// was sent for, the effects, and the panel's life with bag and hero events.

#include <climits>

#include "Engine/Director.h"
#include "Engine/Label.h"
#include "Engine/Scene.h"
#include "GrowthKit.h"
#include "Logic/EquipLogic/Melting.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/COtherShow.h"
#include "Utility/Utility.h"

namespace growthtest {
namespace {

// Template ids of the rows ExtraItems adds; kSword and kArmour come from the kit. The three
// smelting stones differ in how their names begin, because the panel reads the material's level
// from there.
enum : int {
    kRing = 5010,         // kind 4
    kStone = 17001,       // "80级熔炼石", effect text 105920103
    kPlainStone = 17000,  // "熔炼石": no leading digits
    kBigStone = 17002,    // "300级熔炼石": level 300 as a byte
    kOddStone = 17005,    // no smelting material
};
// Ids name one instance and the template ids above name a kind of item, so two stacks of kStone
// carry the same template under different instance ids. Position 4 is the ring's place in the worn
// grid, cell 5 the stone's place in the bag.
const unsigned long long kRingId = 7010, kStoneId = 8001;
const int kRingPos = 4, kStoneCell = 5;

const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);

// Six extras make append level 6, five make 5.
std::vector<std::pair<uint8_t, uint8_t>> Extras(int n)
{
    // The order is that of the record, not of the drawn lines, which follow the attribute map (8,
    // 11, 12, 13, 14, 16). Extras(5) takes the first five and so drops type 16. n must not exceed
    // 6, the length of this array.
    const uint8_t types[] = {11, 12, 8, 13, 14, 16};
    std::vector<std::pair<uint8_t, uint8_t>> out;
    for (int i = 0; i < n; ++i)
        out.push_back({types[i], 50});
    return out;
}

// Fixture for the panel tests. The overrides prepare tables, assets and the hero, SetUp fills the
// language words, and Start enters the world. A test that changes m_words or m_cuts does so before
// Start, because the world is loaded from them there.
class Melting : public GrowthTest {
protected:
    void ExtraItems(fixtures::TableWriter& items, const std::vector<fixtures::Column>& columns) override
    {
        items.AddRow(fixtures::LayoutRow(
            columns, {{1, kRing}, {2, "玉戒"}, {3, 1}, {4, 1}, {14, 4}, {15, 12}, {16, 10}, {18, 0}, {19, 0}, {20, 0},
                      {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0}, {46, kRing}, {47, "301"}}));
        // The stones' rows are equal except for id and name, so whatever the panel does
        // differently with one of them comes from those two.
        auto stone = [&](int id, const char* name) {
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, name}, {3, 2}, {6, 99}, {15, 1}, {46, id}}));
        };
        stone(kStone, "80级熔炼石");
        stone(kPlainStone, "熔炼石");
        stone(kBigStone, "300级熔炼石");
        stone(kOddStone, "怪石");
    }
    void ExtraAssets() override
    {
        // Every appended range 100 to 200 for the worn pieces, so the grade shows.
        const std::vector<fixtures::Column> columns = fixtures::EquipAppendTableColumns();
        fixtures::TableWriter append(columns);
        for (int id : {static_cast<int>(kSword), static_cast<int>(kArmour), static_cast<int>(kRing)}) {
            // Columns 2 to 31 are ten groups of three, filled with 0, 100, 200. Column 2 gets 0,
            // column 3 gets 100, column 4 gets 200, and column 5 starts the next group with 0.
            std::vector<std::pair<int, fixtures::Cell>> cells = {{1, id}};
            for (int c = 2; c <= 31; ++c)
                cells.push_back({c, (c - 2) % 3 == 0 ? 0 : (c - 2) % 3 == 1 ? 100 : 200});
            append.AddRow(fixtures::LayoutRow(columns, cells));
        }
        ASSERT_TRUE(append.WriteFile(Asset("res/d_equip_append.res")));
        // The selection mark's folder: action 47 (the default), one frame.
        animw::BSpriteWriter mark;
        const int module = mark.AddModule(0, 0, 40, 40);
        // Actions are numbered by the order they are added, so 0 to 46 have to exist before 47
        // can. All of them show the same single module.
        for (int action = 0; action <= 47; ++action)
            mark.AddSimpleAnimation({{module, 0, 0, 0}}, {1});
        ASSERT_TRUE(animw::WriteAnimFolder(m_assets, "animation/effect/ui/5/", mark, 1, 64));
        // The layouts are saved again only when a test has named widgets to leave out.
        if (!m_cuts.without.empty()) {
            ASSERT_TRUE(uiw::SaveMeltAssets(m_assets, m_cuts));
        }
    }
    void MoreHero(fixtures::HeroEnterRecord& hero) override
    {
        // Sword and ring have six extras and can both be chosen, which the tests for a moved
        // choice need. The armour has five and is the piece that gets refused. Entries 0 and 1
        // must already be in the record.
        hero.equipment[0].extras = Extras(6);  // the sword
        hero.equipment[1].extras = Extras(5);  // the armour
        hero.equipment.push_back(Piece(kRingId, kRing, 0, Extras(6)));
    }
    void SetUp() override
    {
        GrowthTest::SetUp();
        // The patterns with a placeholder get different words around the number, so that a drawn
        // text shows both which pattern was used and which value went in.
        Word(105920129, "等级%d");
        Word(105920124, "需%d级");
        Word(105920126, "数量%d");
        Word(105920123, "熔炼(%d)");
        Word(105920130, "材%d");
        Word(105920144, "金%d");
        Word(105920145, "银%d");
        Word(105920100, "装备%s");
        Word(105920101, "效果%s");
        // Each of these words is its own id after a "t", so an expected string such as
        // "t105910004" states directly which entry must be shown.
        for (int id = 105910001; id <= 105910021; ++id)
            Word(id, "t" + std::to_string(id));
        for (int id : {105920103, 105920125, 105920127, 105920128, 105920131, 105920133, 105920143, 105920146,
                       100210130, 106620004, 106620059})
            Word(id, "t" + std::to_string(id));
        // The nine attribute names end in a colon because the value is drawn right behind them;
        // Lines builds the same strings from the same ids.
        for (int id = 105920134; id <= 105920142; ++id)
            Word(id, "a" + std::to_string(id) + ":");
    }
    void Start()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/hud_items.plist");
        // The setting belongs to a singleton and can still be on from an earlier test. It has to
        // be off here, or the first tap on the melt button would send the request without asking.
        Dax::CSystemSetting::GetInstance()->setAutoMelt(false);
        // Three stones: the tests on the material page expect this count in "数量3" and "熔炼(3)".
        PutItem(kStoneCell, kStone, kStoneId, 3);
        // Drops what was handled while entering the world, so later checks on handled messages see
        // what the test itself caused.
        TakeHandled();
    }
    // Payload of the open message: instance id, template id, bound flag, in this order. The
    // instance defaults to kStoneId for other templates too, so the test of material levels shows
    // that the level follows the template id.
    static std::string Use(int templateId, unsigned long long instance = kStoneId, int bind = 0)
    {
        Dax::CDataBuff b;
        b.PushUInt64(instance);
        b.PushInt(templateId);
        b.PushChar(static_cast<char>(bind));
        return Bytes(b);
    }
    // Works on a closed and on an open panel. On an open one it sets the material anew and undoes
    // the choice. Callers fetch Panel() again afterwards instead of keeping the pointer.
    void Open(int templateId = kStone)
    {
        Post(MsgId::kSmeltingOpen, Use(templateId));
        Frames(2);
    }
    // The hub hands out an untyped pointer, so the cast is right only for this panel's name. Null
    // means that no smelting panel is open, and several tests check for exactly that.
    Dax::CMelting* Panel() { return static_cast<Dax::CMelting*>(const_cast<void*>(Hub().FindPanel("m_pMelting"))); }
    static std::string Text(Dax::CWidgetForm* page, int n)
    {
        Dax::CStaticText* t =
            page ? dynamic_cast<Dax::CStaticText*>(page->GetChild("static_txt" + std::to_string(n))) : nullptr;
        return t ? t->GetText() : "<none>";
    }
    static engine::Color3B Colour(Dax::CWidgetForm* page, int n)
    {
        Dax::CStaticText* t =
            page ? dynamic_cast<Dax::CStaticText*>(page->GetChild("static_txt" + std::to_string(n))) : nullptr;
        // The fallback colour equals neither kGreen nor kRed, so a text that is not found cannot
        // pass a colour check.
        return t ? t->GetColor() : engine::Color3B(1, 2, 3);
    }
    // The page standing in the holder, or null.
    Dax::CWidgetForm* Shown()
    {
        // The panel has a material page and an equipment page and puts the current one into the
        // holder. Comparing this result with GetNoEquipPage or GetEquipPage tells which state the
        // panel is in.
        Dax::CMelting* panel = Panel();
        Dax::CWidgetForm* holder = panel ? panel->GetPageHolder() : nullptr;
        return holder && !holder->getChildren().empty() ? dynamic_cast<Dax::CWidgetForm*>(holder->getChildren().front())
                                                        : nullptr;
    }
    engine::Vec2 GridPlace(int position)
    {
        // Expected place of a worn piece's icon: the first grid widget's position plus the panel's
        // own offset for that position. Positions count from 1, and GridOffset returns its result
        // through x and y.
        const engine::Vec2& origin = Panel()->GetForm()->GetChild("refix_grid_011")->getPosition();
        float x = 0.f, y = 0.f;
        Dax::CMelting::GridOffset(position, x, y);
        return engine::Vec2(origin.x + x, origin.y + y);
    }
    engine::Vec2 SlotPlace()
    {
        // Where the chosen piece's icon stands: 32 pixels in from the slot's position on both
        // axes, converted to physical units like the grid offsets.
        const engine::Vec2& slot = Panel()->GetForm()->GetChild("currency_grid_choose1")->getPosition();
        return engine::Vec2(slot.x + ::PixelToPhysical(32.f), slot.y + ::PixelToPhysical(32.f));
    }
    void Choose(int position)
    {
        Dax::CItemIconBox* icon = Panel()->GetIcon(position);
        // A failed assertion here leaves Choose but not the calling test. Callers that must stop
        // as well wrap the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NE(icon, nullptr) << position;
        // Hands the icon to the panel's click handler directly, so the choice does not depend on a
        // touch hitting the icon.
        Panel()->OnItemClicked(icon);
        Frames(1);
    }
    // The panel open on the stone, a piece chosen and its 154201 at the server.
    void SmeltChosen(int position)
    {
        ASSERT_NO_FATAL_FAILURE(Start());
        Open();
        ASSERT_NE(Panel(), nullptr);
        ASSERT_TRUE(Panel()->IsReady());
        ASSERT_NO_FATAL_FAILURE(Choose(position));
        // Has to come after Start, which turns the flag off. With it on, the tap sends the request
        // at once and no notice stands in between.
        Dax::CSystemSetting::GetInstance()->setAutoMelt(true);
        Tap(Panel()->GetMeltButton());
        Frames(1);
        ASSERT_EQ(AtServer(MsgId::kSmeltRequest, 1).size(), 1u);
    }
    // A result raising all six appended values to 100.
    void AllToAHundred()
    {
        // Same six types as Extras(6), each going from 50 to 100, so a piece that takes this
        // result differs in every line from one that does not.
        ServerSends(MsgId::kSmeltResult, loopback::SmeltResultPayload(Change(6, {{11, 100}, {12, 100}, {8, 100},
                                                                               {13, 100}, {14, 100}, {16, 100}})));
    }
    // The attribute lines a piece shows: name text, then the value. A piece the hero does not
    // wear reads as one line no piece can show, so the check fails instead of reading a null.
    static std::vector<std::string> Lines(Dax::CEquipment* piece)
    {
        std::vector<std::string> out;
        if (!piece)
            return {"<no piece>"};
        // The name's id is 105920134 plus the type less 8, with type 16 placed at 7. Type 8 gives
        // 105920134, type 11 gives 105920137 and type 16 gives 105920141. Attributes with value 0
        // get no line, and the order is that of the piece's own map.
        for (const auto& e : piece->GetExpandAttrValue())
            if (e.second != 0)
                out.push_back("a" + std::to_string(105920134 + (e.first == 16 ? 7 : e.first - 8)) + ":" +
                              std::to_string(e.second));
        return out;
    }
    // -1 matches none of the levels the tests expect, so a piece that is not worn fails the check.
    static int AppendLevel(Dax::CEquipment* piece) { return piece ? piece->GetAppendLevel() : -1; }
    loopback::EquipChangeRecord Change(int append, std::vector<std::pair<int32_t, int32_t>> attributes)
    {
        // Sets the append level and the pairs and leaves the record's other fields at their
        // defaults. One test overwrites attributeCount afterwards to claim more pairs than there
        // are.
        loopback::EquipChangeRecord c;
        c.append = static_cast<uint8_t>(append);
        c.attributes = std::move(attributes);
        return c;
    }
    static std::vector<std::string> SceneLabels()
    {
        std::vector<std::string> out;
        // Looks at the scene's direct children only. The rising text hangs there, while labels
        // inside windows lie deeper and are not listed, so an empty list means no rising text is
        // left.
        for (engine::Node* n : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (engine::Label* label = dynamic_cast<engine::Label*>(n))
                out.push_back(label->getString());
        return out;
    }

    // Widgets to leave out of the layouts. Empty in all tests but the last, which fills it before
    // Start.
    uiw::LayoutCuts m_cuts;
};

TEST_F(Melting, UsingAMaterialOpensThePanelWithItsPageAndTheWornGrid)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Open();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Panel()->IsReady());
    ASSERT_NE(Window(uiw::kMeltForm), nullptr);
    EXPECT_FALSE(DrawnIn(Window(uiw::kMeltForm)).empty());
    EXPECT_EQ(Panel()->GetMaterialLevel(), 80);

    Dax::CWidgetForm* page = Shown();
    // With no piece chosen the holder shows the material page.
    ASSERT_EQ(page, Panel()->GetNoEquipPage());
    // The level 80 appears twice, through two patterns: as the material's own level in text 1 and
    // as the required level in text 3.
    const std::vector<std::string> texts = {"等级80", "+t105920103", "需80级", "t105920125", "数量3", "[t105920128]"};
    for (int n = 1; n <= 6; ++n)
        EXPECT_EQ(Text(page, n), texts[n - 1]) << n;
    EXPECT_EQ(Colour(page, 6), kGreen);
    // Thirteen fixed lines with consecutive ids: text 7 shows 105910005 and text 19 shows
    // 105910017.
    for (int n = 7; n <= 19; ++n)
        EXPECT_EQ(Text(page, n), "t" + std::to_string(105910005 + n - 7)) << n;
    // The button's text is kept up to date while the button is still hidden; choosing a piece only
    // has to show it.
    EXPECT_EQ(Panel()->GetMeltButton()->GetText(), "熔炼(3)");
    EXPECT_FALSE(Panel()->GetMeltButton()->isVisible());
    EXPECT_FALSE(Panel()->GetDetailButton()->isVisible());
    EXPECT_EQ(Panel()->GetGoldText()->GetText(), "");
    EXPECT_EQ(Panel()->GetHintText()->GetText(), "t105910004");

    // One icon per worn piece at its grid cell, five to a row.
    for (int position = 1; position <= 10; ++position) {
        Dax::CItemIconBox* icon = Panel()->GetIcon(position);
        const bool worn = position == kSwordPos || position == kArmourPos || position == kRingPos;
        ASSERT_EQ(icon != nullptr, worn) << position;
        if (icon) {
            EXPECT_EQ(icon->getPosition().x, GridPlace(position).x) << position;
            EXPECT_EQ(icon->getPosition().y, GridPlace(position).y) << position;
            // The icon is bound to the very object the hero wears, not to an equal copy, so a
            // change to the piece is a change to what the icon refers to.
            EXPECT_EQ(icon->GetBindingItem(), Worn(position)) << position;
        }
    }
    float x = 0, y = 0;
    // Position 6 is the first of the second row, so x is back at the first column's 32 while y has
    // moved down to -38.
    Dax::CMelting::GridOffset(6, x, y);
    EXPECT_FLOAT_EQ(x, ::PixelToPhysical(32.f));
    EXPECT_FLOAT_EQ(y, ::PixelToPhysical(-38.f));
}

TEST_F(Melting, TheMaterialLevelIsTheNameLeadingNumberAsAByte)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // Each stone needs a place in the bag before it is used, since the panel closes when the bag
    // holds none of its material.
    PutItem(6, kPlainStone, 8002);
    PutItem(7, kBigStone, 8003);
    PutItem(8, kOddStone, 8004);
    const struct {
        int material;
        int level;
        std::string first;
    } cases[] = {
        {kStone, 80, "等级80"},
        {kPlainStone, 0, "等级0"},
        {kBigStone, 300 % 256, "等级44"},
        // Not a smelting material: the level stays, the page keeps what it showed.
        {kOddStone, 44, "等级44"},
    };
    // The cases depend on their order. The panel stays open between them, and the last stone must
    // find the 44 that the 300 stone left (300 - 256) to show that an item which is no material
    // changes nothing.
    for (const auto& c : cases) {
        Post(MsgId::kSmeltingOpen, Use(c.material));
        Frames(2);
        ASSERT_NE(Panel(), nullptr) << c.material;
        EXPECT_EQ(Panel()->GetMaterialLevel(), c.level) << c.material;
        EXPECT_EQ(Text(Shown(), 1), c.first) << c.material;
    }
}

TEST_F(Melting, OnlyAPieceOfAppendLevelSixIsChosenAndAnotherSwitchesTheChoice)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Open();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Panel()->IsReady());
    // Clears the record so that the one 109101 notice counted below can only come from the refused
    // choice.
    TakeHandled();
    // Five appended attributes: the notice, no choice.
    Choose(kArmourPos);
    Frames(1);
    const std::vector<std::string> notices = HandledOf(109101);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("t105920143"), std::string::npos);
    // 0 stands for no choice, which is free for that use because positions start at 1.
    EXPECT_EQ(Panel()->GetChosenPosition(), 0);

    Choose(kSwordPos);
    EXPECT_EQ(Panel()->GetChosenPosition(), kSwordPos);
    // Kept across the next choices on purpose: the checks after the ring is chosen read the same
    // icon and so show that it was moved back, not built again.
    Dax::CItemIconBox* sword = Panel()->GetIcon(kSwordPos);
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->getPosition().x, SlotPlace().x);
    EXPECT_EQ(sword->getPosition().y, SlotPlace().y);
    ASSERT_NE(Panel()->GetSelectEffect(), nullptr);
    EXPECT_TRUE(Panel()->GetSelectEffect()->isVisible());
    // The mark stays on the grid cell the piece came from while the icon itself moves to the slot.
    EXPECT_EQ(Panel()->GetSelectEffect()->getPosition().x, GridPlace(kSwordPos).x);
    EXPECT_TRUE(Panel()->GetMeltButton()->isVisible());
    EXPECT_TRUE(Panel()->GetDetailButton()->isVisible());
    EXPECT_EQ(Panel()->GetGoldText()->GetText(), "金10");
    EXPECT_EQ(Panel()->GetMoneyText()->GetText(), "银50000");
    EXPECT_EQ(Panel()->GetHintText()->GetText(), "");

    Dax::CWidgetForm* page = Shown();
    ASSERT_EQ(page, Panel()->GetEquipPage());
    EXPECT_EQ(Text(page, 1), "等级80");
    EXPECT_EQ(Text(page, 2), "+t105920103");
    EXPECT_EQ(Text(page, 3), "t105910018");
    EXPECT_EQ(Text(page, 4), "材80");
    EXPECT_EQ(Text(page, 7), "");
    // The piece's attributes fill texts 9 to 14 of the equipment page, one line each, in the order
    // Lines returns them.
    const std::vector<std::string> lines = Lines(Worn(kSwordPos));
    ASSERT_EQ(lines.size(), 6u);
    for (size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(Text(page, static_cast<int>(i) + 9), lines[i]) << i;

    // The chosen piece again: nothing. Another one: the first goes back to its cell.
    Choose(kSwordPos);
    EXPECT_EQ(Panel()->GetChosenPosition(), kSwordPos);
    Choose(kRingPos);
    EXPECT_EQ(Panel()->GetChosenPosition(), kRingPos);
    EXPECT_EQ(sword->getPosition().x, GridPlace(kSwordPos).x);
    EXPECT_EQ(sword->getPosition().y, GridPlace(kSwordPos).y);
    ASSERT_NE(Panel()->GetIcon(kRingPos), nullptr);
    EXPECT_EQ(Panel()->GetIcon(kRingPos)->getPosition().x, SlotPlace().x);

    // A new material while a piece is chosen: back to the material page.
    Open();
    // The undone choice takes everything back with it: icon, button, costs, page and mark. The
    // mark is only hidden and its object stays.
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetChosenPosition(), 0);
    ASSERT_NE(Panel()->GetIcon(kRingPos), nullptr);
    EXPECT_EQ(Panel()->GetIcon(kRingPos)->getPosition().x, GridPlace(kRingPos).x);
    EXPECT_FALSE(Panel()->GetMeltButton()->isVisible());
    EXPECT_EQ(Panel()->GetGoldText()->GetText(), "");
    EXPECT_EQ(Shown(), Panel()->GetNoEquipPage());
    ASSERT_NE(Panel()->GetSelectEffect(), nullptr);
    EXPECT_FALSE(Panel()->GetSelectEffect()->isVisible());
}

TEST_F(Melting, CostsAreGreenFromTheCostUpAndRedBelowIt)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Open();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Panel()->IsReady());
    // The bag's amounts as the server sends them; the constants table lacks 141 and 142.
    ServerSends(MsgId::kBagGold, IntsPayload({10}));
    ServerSends(MsgId::kBagMoney, IntsPayload({50000}));
    // Choosing after the amounts arrived covers the colours set by the choice; the messages that
    // follow cover the update while a piece is already chosen. Exactly 10 and 50000 still count as
    // enough.
    Choose(kSwordPos);
    EXPECT_EQ(Panel()->GetGoldText()->GetColor(), kGreen);
    EXPECT_EQ(Panel()->GetMoneyText()->GetColor(), kGreen);
    // One below the gold cost turns only the gold text red. Each amount has its own message and
    // must leave the other text's colour alone.
    ServerSends(MsgId::kBagGold, IntsPayload({9}));
    EXPECT_EQ(Panel()->GetGoldText()->GetColor(), kRed);
    EXPECT_EQ(Panel()->GetMoneyText()->GetColor(), kGreen);
    ServerSends(MsgId::kBagMoney, IntsPayload({49999}));
    EXPECT_EQ(Panel()->GetMoneyText()->GetColor(), kRed);
    EXPECT_EQ(Panel()->GetGoldText()->GetText(), "金10") << "the texts stay";
}

TEST_F(Melting, TheNoticeAsksUntilItsBoxIsTickedAndTheRequestCarriesPieceAndMaterial)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Open();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Panel()->IsReady());
    Choose(kSwordPos);
    Tap(Panel()->GetMeltButton());
    Frames(1);
    // With the flag off the tap opens this notice, and nothing may reach the server until it is
    // confirmed.
    Dax::CWidgetForm* notice = Window(uiw::kMeltNoticeForm);
    ASSERT_NE(notice, nullptr);
    EXPECT_TRUE(notice->isVisible());
    EXPECT_EQ(Text(notice, 2), "装备青锋剑");
    EXPECT_EQ(Text(notice, 4), "效果t105920103");
    EXPECT_TRUE(AtServer(MsgId::kSmeltRequest).empty());

    // Ticked and unticked in one notice: still off. Cancel sends nothing.
    Dax::CWidget* box = notice->GetChild("currency_checkbox_grid11");
    Tap(box);
    Frames(1);
    // The tick writes the setting at once and does not wait for confirm or cancel, which is why
    // closing the notice later in this test still leaves the flag on.
    EXPECT_TRUE(Dax::CSystemSetting::GetInstance()->getAutoMelt());
    Tap(box);
    Frames(1);
    EXPECT_FALSE(Dax::CSystemSetting::GetInstance()->getAutoMelt());
    Tap(notice->GetChild("currency_btn412"));
    Frames(1);
    EXPECT_FALSE(notice->isVisible());
    EXPECT_TRUE(AtServer(MsgId::kSmeltRequest).empty());

    // Confirm sends and hides the notice.
    Tap(Panel()->GetMeltButton());
    Frames(1);
    notice = Window(uiw::kMeltNoticeForm);
    ASSERT_NE(notice, nullptr);
    Tap(notice->GetChild("currency_btn411"));
    Frames(1);
    EXPECT_FALSE(notice->isVisible());
    std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kSmeltRequest, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The request's bytes are piece id, material id and bound flag. Both ids are 64 bits wide, so
    // swapping them would keep the length; comparing the whole payload catches that.
    Dax::CDataBuff expected;
    expected.PushUInt64(kSwordId);
    expected.PushUInt64(kStoneId);
    expected.PushChar(0);
    EXPECT_EQ(sent[0].payload, Bytes(expected));

    // Ticked, then cancelled: the flag is on and the next smelt asks no more.
    Tap(Panel()->GetMeltButton());
    Frames(1);
    notice = Window(uiw::kMeltNoticeForm);
    ASSERT_NE(notice, nullptr);
    Tap(notice->GetChild("currency_checkbox_grid11"));
    Tap(notice->GetChild("currency_btn_close_u21"));
    Frames(1);
    EXPECT_TRUE(Dax::CSystemSetting::GetInstance()->getAutoMelt());
    Tap(Panel()->GetMeltButton());
    Frames(1);
    // The notice from before still exists and is merely hidden, so the check is on its visibility
    // and not on a null window.
    ASSERT_NE(Window(uiw::kMeltNoticeForm), nullptr);
    EXPECT_FALSE(Window(uiw::kMeltNoticeForm)->isVisible());
    // Two requests in total: the confirmed one and the one sent without asking. The cancelled and
    // the closed notice added none.
    EXPECT_EQ(AtServer(MsgId::kSmeltRequest, 2).size(), 2u);
}

TEST_F(Melting, AResultRedrawsTheLinesAndRisesWithTheLastChangedOne)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Open();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Panel()->IsReady());
    Choose(kSwordPos);
    Dax::CSystemSetting::GetInstance()->setAutoMelt(true);
    Tap(Panel()->GetMeltButton());
    Frames(1);
    // Taken before the result, because the rising text quotes the line as it read before the
    // change.
    const std::vector<std::string> before = Lines(Worn(kSwordPos));
    // The defence (second line) and the dodge (fourth) change; the rising text names the
    // previous text of the last of them.
    ServerSends(MsgId::kSmeltResult, loopback::SmeltResultPayload(Change(6, {{11, 50}, {12, 90}, {8, 50}, {13, 10},
                                                                           {14, 50}, {16, 50}})));
    const std::vector<std::string> after = Lines(Worn(kSwordPos));
    ASSERT_EQ(after.size(), 6u);
    // In the attribute map's order: 8, 11, 12, 13, 14, 16.
    EXPECT_EQ(after[1], before[1]);
    EXPECT_NE(after[2], before[2]);
    EXPECT_NE(after[3], before[3]);
    for (size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(Text(Shown(), static_cast<int>(i) + 9), after[i]) << i;
    EXPECT_EQ(Panel()->GetChosenPosition(), kSwordPos);
    ASSERT_EQ(Panel()->GetEffectCount(), 2u);
    std::vector<std::string> labels = SceneLabels();
    // Types 12 and 13 change, and 13 comes later in the map's order, so its old line, before[3],
    // stands on the left and the material's effect text on the right.
    EXPECT_NE(std::find(labels.begin(), labels.end(), before[3] + " => +t105920103"), labels.end());

    // Nothing changed: the material's text on both sides.
    ServerSends(MsgId::kSmeltResult, loopback::SmeltResultPayload(Change(6, {{11, 50}, {12, 90}, {8, 50}, {13, 10},
                                                                           {14, 50}, {16, 50}})));
    labels = SceneLabels();
    EXPECT_NE(std::find(labels.begin(), labels.end(), "+t105920103 => +t105920103"), labels.end());

    // Finished effects go.
    for (int i = 0; i < 40 && Panel()->GetEffectCount() > 0; ++i)
        Pass(0.1f);
    EXPECT_EQ(Panel()->GetEffectCount(), 0u);
    EXPECT_TRUE(SceneLabels().empty());
}

TEST_F(Melting, AResultAfterTheChoiceMovedChangesThePieceThatWasSent)
{
    ASSERT_NO_FATAL_FAILURE(SmeltChosen(kSwordPos));
    // The choice moves while the sword's request is still unanswered, so the current choice and
    // the piece that was sent are now different.
    Choose(kRingPos);
    const std::vector<std::string> ring = Lines(Worn(kRingPos));
    AllToAHundred();
    EXPECT_EQ(Lines(Worn(kRingPos)), ring) << "the ring was not sent";
    ASSERT_NE(Worn(kSwordPos), nullptr);
    const auto attack = Worn(kSwordPos)->GetExpandAttrOriginal().find(11);
    ASSERT_NE(attack, Worn(kSwordPos)->GetExpandAttrOriginal().end());
    EXPECT_EQ(attack->second, 100);
    // Applying the result to the sword must not pull the choice back to it.
    EXPECT_EQ(Panel()->GetChosenPosition(), kRingPos);
}

TEST_F(Melting, AResultAfterTheChoiceWasUndoneChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(SmeltChosen(kSwordPos));
    // The same material used from the bag again: back to the material page, nothing chosen.
    Open();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_EQ(Panel()->GetChosenPosition(), 0);
    ASSERT_EQ(Shown(), Panel()->GetNoEquipPage());
    const std::vector<std::string> sword = Lines(Worn(kSwordPos));
    AllToAHundred();
    EXPECT_EQ(Shown(), Panel()->GetNoEquipPage());
    EXPECT_EQ(Panel()->GetChosenPosition(), 0);
    EXPECT_EQ(Panel()->GetEffectCount(), 0u);
    EXPECT_TRUE(SceneLabels().empty());
    EXPECT_EQ(Lines(Worn(kSwordPos)), sword);
}

TEST_F(Melting, AResultCutAtAnyByteChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Open();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Panel()->IsReady());
    Choose(kSwordPos);
    Dax::CSystemSetting::GetInstance()->setAutoMelt(true);
    // The request has to go out first, since a result is applied to the piece that was sent.
    // Without it the cuts would be ignored for the wrong reason.
    Tap(Panel()->GetMeltButton());
    Frames(1);
    // Append level 3 and grades of 100 both differ from the worn sword's level 6 and grades of 50,
    // so even a partly applied result would show.
    const std::string whole =
        loopback::SmeltResultPayload(Change(3, {{11, 100}, {12, 100}, {8, 100}}));
    const std::vector<std::string> before = Lines(Worn(kSwordPos));
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        // Calls the panel directly with each length from 0 to one byte short of the whole. A cut
        // result must be refused before anything is written to the piece, and no effect may start.
        Panel()->MessageProc(MsgId::kSmeltResult, whole.data(), static_cast<unsigned int>(cut));
        ASSERT_EQ(AppendLevel(Worn(kSwordPos)), 6) << cut;
        ASSERT_EQ(Lines(Worn(kSwordPos)), before) << cut;
        ASSERT_EQ(Panel()->GetEffectCount(), 0u) << cut;
    }
    // A pair count past the bytes.
    loopback::EquipChangeRecord lying = Change(3, {{11, 100}});
    // The record claims 40 pairs and carries one, so the reader must compare the count with the
    // bytes left.
    lying.attributeCount = 40;
    const std::string liar = loopback::SmeltResultPayload(lying);
    Panel()->MessageProc(MsgId::kSmeltResult, liar.data(), static_cast<unsigned int>(liar.size()));
    EXPECT_EQ(Lines(Worn(kSwordPos)), before);
    // The whole one applies.
    Panel()->MessageProc(MsgId::kSmeltResult, whole.data(), static_cast<unsigned int>(whole.size()));
    EXPECT_EQ(AppendLevel(Worn(kSwordPos)), 3);
}

TEST_F(Melting, WearingChangesAndTheBagCountFollow)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Open();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Panel()->IsReady());
    Choose(kSwordPos);
    // The chosen piece taken off: its icon goes and the material page returns.
    Hero()->_RemoveEquipment(kSwordId, 0, 0);
    Frames(1);
    EXPECT_EQ(Panel()->GetIcon(kSwordPos), nullptr);
    EXPECT_EQ(Panel()->GetChosenPosition(), 0);
    EXPECT_EQ(Shown(), Panel()->GetNoEquipPage());
    // Put on again: rebuilt at its cell.
    const fixtures::Bytes record = Piece(kSwordId, kSword, 3, Extras(6)).Encode();
    Dax::CDataParse in(record.data(), static_cast<unsigned int>(record.size()));
    ASSERT_TRUE(Hero()->_AddEquipment(in, 0));
    // No frame passes between wearing the piece and this check, so the icon has to be rebuilt
    // within _AddEquipment itself.
    ASSERT_NE(Panel()->GetIcon(kSwordPos), nullptr);
    EXPECT_EQ(Panel()->GetIcon(kSwordPos)->getPosition().x, GridPlace(kSwordPos).x);

    // The material runs out: the button stays, disabled, and both counts read 0.
    Choose(kSwordPos);
    // Removing the cell's item takes the whole stack of three. An open panel stays open at a count
    // of 0, unlike one opened without any material, which closes.
    ASSERT_TRUE(Dax::CBackPackage::GetInstance()->RemoveItem(kStoneCell));
    Frames(1);
    EXPECT_TRUE(Panel()->GetMeltButton()->isVisible());
    EXPECT_FALSE(Panel()->GetMeltButton()->GetIsEnable());
    EXPECT_EQ(Panel()->GetMeltButton()->GetText(), "熔炼(0)");
    // The material page is not in the holder at this moment and is updated all the same, so its
    // count is right when it comes back.
    EXPECT_EQ(Text(Panel()->GetNoEquipPage(), 5), "数量0");
}

TEST_F(Melting, AMaterialTheBagNoLongerHoldsClosesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Dax::CBackPackage::GetInstance()->RemoveItem(kStoneCell));
    TakeHandled();
    Post(MsgId::kSmeltingOpen, Use(kStone));
    Frames(3);
    // The order matters: the open message is handled first, and the panel then finds no material
    // and closes through the regular close message.
    EXPECT_EQ(TakeHandledOf({MsgId::kSmeltingOpen, MsgId::kSmeltingClose}),
              (std::vector<unsigned int>{MsgId::kSmeltingOpen, MsgId::kSmeltingClose}));
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Window(uiw::kMeltForm), nullptr);
}

TEST_F(Melting, ClosingWhileEffectsRunTakesThemOffAndLaterEventsFindNoPanel)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Open();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Panel()->IsReady());
    Choose(kSwordPos);
    Dax::CSystemSetting::GetInstance()->setAutoMelt(true);
    Tap(Panel()->GetMeltButton());
    Frames(1);
    ServerSends(MsgId::kSmeltResult, loopback::SmeltResultPayload(Change(6, {{11, 70}})));
    ASSERT_EQ(Panel()->GetEffectCount(), 2u);
    // The reference keeps the node alive after the panel has let go of it, so its parent can still
    // be read below. A null parent shows it was taken off the scene.
    engine::RefPtr<engine::Node> label(Panel()->GetEffects().back()->GetNode());
    ASSERT_NE(label.get(), nullptr);
    Tap(Panel()->GetForm()->GetChild("currency_btn_close_d1"));
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(label->getParent(), nullptr);
    EXPECT_TRUE(SceneLabels().empty());
    EXPECT_EQ(Window(uiw::kMeltForm), nullptr);
    // Bag and hero events after the panel went.
    Dax::CBackPackage::GetInstance()->_UpdateMoney(Dax::EMongyType_Gold, 1);
    ASSERT_TRUE(Dax::CBackPackage::GetInstance()->RemoveItem(kStoneCell));
    Hero()->_RemoveEquipment(kRingId, 0, 0);
    Frames(1);
    // A 154101 without a panel is not delivered.
    ServerSends(MsgId::kSmeltResult, loopback::SmeltResultPayload(Change(6, {{11, 70}})));
    EXPECT_EQ(Panel(), nullptr);
}

// A fixed text the table lacks leaves the layout's words in place, and the id is reported.
TEST_F(Melting, FixedTextsTheTableLacksKeepTheLayoutsWordsAndAreReported)
{
    enum Where { kMain, kNoEquip, kEquip, kNotice };
    const struct {
        Where where;
        const char* name;
        int text;
    } cases[] = {
        {kMain, "name_txt", 105910001},         {kMain, "refix_txt", 105910003},
        {kMain, "refix_txt1", 105910004},       {kMain, "currency_btn_carmine_d1", 100210130},
        {kNoEquip, "static_txt4", 105920125},   {kNoEquip, "static_txt7", 105910005},
        {kNoEquip, "static_txt19", 105910017},  {kEquip, "static_txt3", 105910018},
        {kEquip, "static_txt5", 105920131},     {kEquip, "static_txt8", 105920146},
        {kNotice, "static_txt1", 105910019},    {kNotice, "static_txt6", 105910021},
        {kNotice, "currency_btn411", 106620004}, {kNotice, "currency_btn412", 106620059},
    };
    // Must happen before Start, because the language table the client reads is loaded with the
    // world.
    for (const auto& c : cases)
        m_words.erase(c.text);
    ASSERT_NO_FATAL_FAILURE(Start());
    Open();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Panel()->IsReady());
    // The hint is read before a choice empties it.
    auto text = [&](Where where, const char* name) -> std::string {
        // Both pages are fetched from the panel itself, so their texts can be read even while the
        // other page is in the holder.
        Dax::CWidgetForm* form = where == kMain      ? Panel()->GetForm()
                                 : where == kNoEquip ? Panel()->GetNoEquipPage()
                                 : where == kEquip   ? Panel()->GetEquipPage()
                                                     : Window(uiw::kMeltNoticeForm);
        Dax::CStaticText* t = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return t ? t->GetText() : "<none>";
    };
    EXPECT_EQ(text(kMain, "refix_txt1"), "layout refix_txt1");
    Choose(kSwordPos);
    Tap(Panel()->GetMeltButton());
    Frames(1);
    ASSERT_NE(Window(uiw::kMeltNoticeForm), nullptr);
    const std::string report = LogText("Report.zip");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The hint is left out here because choosing the sword has emptied it. It is checked
        // before the choice and again after the choice is undone.
        if (c.text != 105910004) {
            EXPECT_EQ(text(c.where, c.name), std::string("layout ") + c.name);
        }
        // Looks for the lookup call with its id in the report, so each absent text has to be named
        // there on its own.
        EXPECT_NE(report.find("CLanguageWords::GetInstance()->GetLanguageData(" + std::to_string(c.text) +
                              ")返回空字符串"),
                  std::string::npos);
    }
    // A text the table has is still set over the layout's.
    EXPECT_EQ(text(kMain, "name_txt1"), "t105910002");
    EXPECT_EQ(text(kNotice, "static_txt5"), "t105910020");
    // The choice emptied the hint; undone, the hint has the layout's words again.
    EXPECT_EQ(text(kMain, "refix_txt1"), "");
    Open();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(text(kMain, "refix_txt1"), "layout refix_txt1");
}

// The bound line of the equipment page is a fixed text too: lacking it, the layout's words stay.
TEST_F(Melting, ABoundMaterialWithoutItsLineKeepsTheLayoutsWords)
{
    m_words.erase(105920133);
    ASSERT_NO_FATAL_FAILURE(Start());
    // A second stack of the same stone, bound, next to the three unbound ones. The button then
    // reads 2 and not 5, because bound and unbound stacks are counted apart.
    PutItem(kStoneCell + 1, kStone, kStoneId + 1, 2, true);
    Post(MsgId::kSmeltingOpen, Use(kStone, kStoneId + 1, 1));
    Frames(2);
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Panel()->IsReady());
    EXPECT_EQ(Panel()->GetMeltButton()->GetText(), "熔炼(2)");
    Choose(kSwordPos);
    ASSERT_EQ(Shown(), Panel()->GetEquipPage());
    // For an unbound material this text is empty, so the layout's words here show that the bound
    // case was taken and its lookup found nothing.
    EXPECT_EQ(Text(Shown(), 7), "layout static_txt7");
    EXPECT_NE(LogText("Report.zip").find("CLanguageWords::GetInstance()->GetLanguageData(105920133)返回空字符串"),
              std::string::npos);
}

// Stacks whose counts sum past 32 bits: the count the panel shows stops at the largest int.
TEST_F(Melting, MaterialStacksBeyondTheIntRangeCountAsTheLargestInt)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // Takes away the three stones Start put there, so the count comes from the stacks below alone.
    ASSERT_TRUE(Dax::CBackPackage::GetInstance()->RemoveItem(kStoneCell));
    PutItem(kStoneCell, kStone, kStoneId, INT_MAX);
    // The two unbound stacks sum to 4294967294, which would wrap to -2 in a 32-bit int. The sum
    // has to be capped at 2147483647 before it is shown.
    PutItem(kStoneCell + 1, kStone, kStoneId + 1, INT_MAX);
    PutItem(kStoneCell + 2, kStone, kStoneId + 2, 1, true);
    Open();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_TRUE(Panel()->IsReady());
    const std::string most = std::to_string(INT_MAX);
    EXPECT_EQ(Panel()->GetMeltButton()->GetText(), "熔炼(" + most + ")");
    EXPECT_EQ(Text(Shown(), 5), "数量" + most);
    // The bound stack is counted apart.
    EXPECT_EQ(Dax::CBackPackage::GetInstance()->GetItemNum(kStone, true), 1);
}

TEST_F(Melting, APageOrWidgetMissingLeavesThePanelInert)
{
    // Takes out the widget the whole worn grid is placed from. It has to be named before Start,
    // when the layouts are written and loaded.
    m_cuts.without.insert("refix_grid_011");
    ASSERT_NO_FATAL_FAILURE(Start());
    Open();
    ASSERT_NE(Panel(), nullptr);
    // The panel object exists in the hub but has no window and no icons, and it ignores both the
    // open message's material and a result.
    EXPECT_FALSE(Panel()->IsReady());
    EXPECT_EQ(Window(uiw::kMeltForm), nullptr);
    EXPECT_EQ(Panel()->GetIcon(kSwordPos), nullptr);
    EXPECT_EQ(Panel()->GetMaterialTemplate(), 0) << "70 is not taken";
    ServerSends(MsgId::kSmeltResult, loopback::SmeltResultPayload(Change(3, {{11, 100}})));
    EXPECT_EQ(AppendLevel(Worn(kSwordPos)), 6);
    // Even a panel that never became ready has to leave the hub through the normal close message.
    Post(MsgId::kSmeltingClose);
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
}

} // namespace
} // namespace growthtest
