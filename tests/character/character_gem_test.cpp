// The gem page through the hub: the gems the server sends (132101) drawn on their
// positions and holes, the totals with the full and weakest positions, the reward tiers,
// and the request a tap sends to the loopback server.

#include "CharacterKit.h"

#include <climits>
#include <cmath>
#include <map>

#include "Engine/NinePatch.h"
#include "Engine/Sprite.h"
#include "Eneity/Role/Role.h"
#include "fixtures/GemRecords.h"
#include "ShowObject/Guide/GameGuide.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/Utility.h"

namespace charactertest {
namespace {

// Position p's holes 0-2 are of kind p + 1 (holes 3 and 4 of kind p + 6).
int Kind(int position) { return position + 1; }

class CharacterGem : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        Words({100220020, 100620126, 100620127, 100620128, 100620129, 100620130, 100620131, 100620132,
               100820039, 100820040});
        for (int kind = 1; kind <= 10; ++kind)
            Word(100820019 + kind, "宝石" + std::to_string(kind));
        for (int u = 0; u < 5; ++u)
            Word(100820030 + u, "点" + std::to_string(u));
    }
    void ExtraAssets() override
    {
        const std::vector<fixtures::Column> activationColumns = fixtures::GemActivationTableColumns();
        fixtures::TableWriter activation(activationColumns);
        std::vector<long long> upKinds;
        for (int kind = 1; kind <= 15; ++kind)
            upKinds.push_back(kind);
        for (int p = 0; p < 10; ++p) {
            const auto wide = m_tableKinds.find(p);
            const int kind = wide != m_tableKinds.end() ? wide->second : Kind(p);
            if (wide != m_tableKinds.end()) {
                upKinds.push_back(kind);
                upKinds.push_back(static_cast<long long>(kind) + 5);
            }
            activation.AddRow(fixtures::LayoutRow(
                activationColumns, {{1, std::to_string(p + 1) + "_1"}, {4, kind}, {6, "1007_1"}}));
        }
        ASSERT_TRUE(activation.WriteFile(Asset("res/d_gem_activation.res")));
        const std::vector<fixtures::Column> upColumns = fixtures::GemUpTableColumns();
        fixtures::TableWriter up(upColumns);
        for (long long kind : upKinds)
            for (int level = 1; level <= 9; ++level) {
                std::vector<std::pair<int, fixtures::Cell>> cells = {
                    {1, std::to_string(kind) + "_" + std::to_string(level)}, {2, "宝石"}, {6, "#00ff00"}};
                // Ten attribute columns of the level each: the bonus is ten times the level.
                for (int a = 18; a <= 27; ++a)
                    cells.push_back({a, level});
                up.AddRow(fixtures::LayoutRow(upColumns, cells));
            }
        ASSERT_TRUE(up.WriteFile(Asset("res/d_gem_up.res")));
    }

    // Every position's holes with these levels (0: a hole not open), sent as 132101.
    void SendGems(const std::vector<std::vector<int>>& levels)
    {
        fixtures::GemAllMessage all;
        uint64_t id = 500;
        for (size_t p = 0; p < levels.size(); ++p) {
            std::vector<fixtures::GemRecord> records;
            for (size_t h = 0; h < levels[p].size(); ++h) {
                fixtures::GemRecord r;
                r.id = ++id;
                r.level = static_cast<uint8_t>(levels[p][h]);
                r.type = static_cast<uint8_t>(Kind(static_cast<int>(p)));
                r.hole = static_cast<uint8_t>(h);
                r.activated = levels[p][h] > 0 ? 1 : 0;
                records.push_back(r);
            }
            all.pieces.push_back({static_cast<uint8_t>(p), records});
        }
        const fixtures::Bytes bytes = all.Encode();
        // Every record handled so far counts in UntilHandled: wait for this one.
        const size_t before = HandledCount(MsgId::kGemAll);
        ServerSends(MsgId::kGemAll, std::string(bytes.begin(), bytes.end()));
        ASSERT_TRUE(UntilHandled(MsgId::kGemAll, before + 1));
        Frames(1);
    }
    void OpenGemPage()
    {
        Open();
        ASSERT_NE(Panel(), nullptr);
        Post(MsgId::kCharacterPanelPage, TabPayload(5));
        Frames(2);
        ASSERT_EQ(Panel()->GetCurTabName(), "gem");
    }
    template <class T>
    T* G(const std::string& name)
    {
        Dax::CWidgetForm* form = W<Dax::CWidgetForm>("gem_form");
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    std::string GText(const std::string& name)
    {
        Dax::CStaticText* text = G<Dax::CStaticText>(name);
        return text ? text->GetText() : std::string("<missing " + name + ">");
    }
    bool GShown(const std::string& name)
    {
        Dax::CWidget* w = G<Dax::CWidget>(name);
        return w && w->isVisible();
    }
    std::string Fore(const std::string& name)
    {
        Dax::CIcon* icon = G<Dax::CIcon>(name);
        return icon && icon->GetForeImage() ? icon->GetForeImage()->getFrameName() : std::string();
    }
    bool Purple(int index)
    {
        Dax::CStaticText* text = G<Dax::CStaticText>("coordinate" + std::to_string(index) + "_txt1");
        return text && text->GetImage() && text->GetImage()->isVisible();
    }
    void Tap(int position) { Panel()->OnGemIconClicked(G<Dax::CIcon>("item_icon" + std::to_string(position + 1))); }
    static std::vector<std::vector<int>> Even(int level)
    {
        return std::vector<std::vector<int>>(10, std::vector<int>(5, level));
    }

    // Gem kinds the activation table gives a position in place of Kind(p); the upgrade
    // table then holds rows for the kind and the kind five above.
    std::map<int, int> m_tableKinds;
};

TEST_F(CharacterGem, ATapAsksTheServerAndTheChosenIconWearsThePositionsPicture)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(SendGems(Even(1)));
    ASSERT_NO_FATAL_FAILURE(OpenGemPage());
    // The page opened on the weakest position, 0, and asked about it.
    ASSERT_TRUE(WaitAtServer(MsgId::kGemSlotRequest, 1));
    const struct {
        int position;
        std::string picture;
    } cases[] = {{0, "gem_grid_01.png"}, {7, "gem_grid_08.png"}, {8, "gem_grid_09.png"}, {9, "gem_grid_10.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_EQ(Fore("item_icon" + std::to_string(c.position + 1)), c.picture);
        m_seen = m_game.frames().size();
        Tap(c.position);
        EXPECT_EQ(Panel()->GetGemPosition(), c.position);
        EXPECT_EQ(Fore("item_icon11"), c.picture);
        const std::vector<loopback::ReceivedFrame> asked = Requests(MsgId::kGemSlotRequest, 1);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].payload, std::string(1, static_cast<char>(c.position)));
    }
}

TEST_F(CharacterGem, TheHighlightSitsAtTheChosenIconsOwnPositionWhereverTheWindowStands)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(SendGems(Even(1)));
    ASSERT_NO_FATAL_FAILURE(OpenGemPage());
    COneAnimationShow* highlight = Panel()->GetSlotEffect();
    ASSERT_NE(highlight, nullptr);
    ASSERT_EQ(highlight->getParent(), Panel()->GetWindow());
    // The highlight is the window's child: moving the window (or its page) moves it along,
    // so its place is the icon's own position plus the fixed offset.
    const engine::Vec2 windowAt[] = {{0.f, 0.f}, {120.f, 80.f}, {-40.f, 30.f}};
    for (const engine::Vec2& at : windowAt) {
        Panel()->GetWindow()->setPosition(at);
        for (int position : {0, 4, 9}) {
            SCOPED_TRACE(testing::Message() << "window at " << at.x << "," << at.y << " position " << position);
            highlight->setVisible(false);
            Tap(position);
            const engine::Vec2 icon = G<Dax::CIcon>("item_icon" + std::to_string(position + 1))->getPosition();
            EXPECT_TRUE(highlight->isVisible());
            EXPECT_FLOAT_EQ(highlight->getPositionX(),
                            static_cast<float>(static_cast<int>(icon.x + PixelToPhysical(148))));
            EXPECT_FLOAT_EQ(highlight->getPositionY(),
                            static_cast<float>(static_cast<int>(icon.y + PixelToPhysical(46))));
        }
    }
}

TEST_F(CharacterGem, ThePagesIconsDrawTheirPicturesWithoutTheLayoutsForeOffset)
{
    // Every icon the page draws on is laid out with a fore offset, which the page drops.
    std::vector<std::string> icons;
    for (int i = 1; i <= 11; ++i)
        icons.push_back("item_icon" + std::to_string(i));
    for (int k = 1; k <= 4; ++k)
        icons.push_back("full_icon" + std::to_string(k));
    for (const std::string& name : icons)
        m_cuts.foreOffsets[name] = {5, 7};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(SendGems(Even(1)));
    ASSERT_NO_FATAL_FAILURE(OpenGemPage());
    Tap(3);
    for (const std::string& name : icons) {
        SCOPED_TRACE(name);
        Dax::CIcon* icon = G<Dax::CIcon>(name);
        ASSERT_NE(icon, nullptr);
        ASSERT_NE(icon->GetForeImage(), nullptr);
        const engine::Size& size = icon->getContentSize();
        EXPECT_EQ(icon->GetForeImage()->getPosition(),
                  engine::Vec2(std::trunc(size.width / 2), std::trunc(size.height / 2)));
    }
}

TEST_F(CharacterGem, HolesThreeAndFourShowFromHoleTwosLevelSixAndEachGemNamesItsBonus)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        std::vector<int> holes;  // position 0
        std::vector<std::string> lines;
        std::vector<bool> marks;
        std::string levelTotal, attrTotal, hint;
    } cases[] = {
        {{1, 2, 5, 7, 0},
         {"宝石1(1)t100820039 +10点0", "宝石1(2)t100820039 +20点0", "宝石1(5)t100820039 +50点0", "", ""},
         {true, true, true, false, false}, "8", "+80点0", "t100620128"},
        // Holes 3 and 4 are of the kind five above: a level-7 gem in the prefix form, a
        // closed hole greyed.
        {{1, 2, 6, 7, 0},
         {"宝石1(1)t100820039 +10点0", "宝石1(2)t100820039 +20点0", "宝石1(6)t100820039 +60点0",
          "t100820040宝石6 +70点0", "t100620127"},
         {true, true, true, true, true}, "16", "+160点0", "t100620128"},
        {{9, 9, 9, 9, 0},
         {"t100820040宝石1 +90点0", "t100820040宝石1 +90点0", "t100820040宝石1 +90点0", "t100820040宝石6 +90点0",
          "t100620127"},
         {true, true, true, true, true}, "36", "+360点0", "t100620129"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.holes));
        std::vector<std::vector<int>> gems = Even(1);
        gems[0] = c.holes;
        ASSERT_NO_FATAL_FAILURE(SendGems(gems));
        ASSERT_NO_FATAL_FAILURE(OpenGemPage());
        Tap(0);
        for (int h = 0; h < 5; ++h) {
            EXPECT_EQ(GText("gem" + std::to_string(h + 1) + "_txt1"), c.lines[static_cast<size_t>(h)]) << h;
            EXPECT_EQ(GShown("currency_icon_lingxing" + std::to_string(h + 1)), c.marks[static_cast<size_t>(h)]) << h;
        }
        EXPECT_EQ(GText("gem7_txt2"), c.levelTotal);
        EXPECT_EQ(GText("gem6_txt2"), c.attrTotal);
        EXPECT_EQ(GText("nogem_txt"), c.hint);
        EXPECT_EQ(GText("gem6_txt1"), "t100620130");
        Open();
        ASSERT_EQ(Panel(), nullptr);
    }
}

TEST_F(CharacterGem, KindsAtTheEndsOfTheTablesIntegerNameNoTextAndStillDrawTheirLines)
{
    // The kind, five above it, its name's text id and its unit's remainder all come from
    // one table cell: at the ends of int none of them may wrap.
    m_tableKinds = {{0, INT_MAX}, {1, INT_MIN}};
    ASSERT_NO_FATAL_FAILURE(Enter());
    std::vector<std::vector<int>> gems = Even(1);
    gems[0] = {1, 1, 6, 7, 0};
    gems[1] = {2, 0, 0};
    ASSERT_NO_FATAL_FAILURE(SendGems(gems));
    ASSERT_NO_FATAL_FAILURE(OpenGemPage());
    const struct {
        int position;
        std::vector<std::string> lines;
        std::string levelTotal, attrTotal;
    } cases[] = {
        // (INT_MAX - 1) % 5 and (INT_MAX + 4) % 5 are 1; no text has the name's id.
        {0, {"(1)t100820039 +10点1", "(1)t100820039 +10点1", "(6)t100820039 +60点1", "t100820040 +70点1", "t100620127"},
         "15", "+150点1"},
        // (INT_MIN - 1) % 5 is -4: the unit is text 100820026, here the name of kind 7.
        {1, {"(2)t100820039 +20宝石7", "t100620127", "t100620127", "", ""}, "2", "+20宝石7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        Tap(c.position);
        for (int h = 0; h < 5; ++h)
            EXPECT_EQ(GText("gem" + std::to_string(h + 1) + "_txt1"), c.lines[static_cast<size_t>(h)]) << h;
        EXPECT_EQ(GText("gem7_txt2"), c.levelTotal);
        EXPECT_EQ(GText("gem6_txt2"), c.attrTotal);
    }
}

TEST_F(CharacterGem, FullPositionsShowPurpleAndTheFirstLowestIsMarkedWeakest)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    std::vector<std::vector<int>> gems = Even(2);  // totals of 10
    gems[0] = {6, 6, 6, 6, 6};                     // 30: full
    gems[3] = {1, 1, 1};                           // 3, tied with position 6
    gems[6] = {1, 2};
    ASSERT_NO_FATAL_FAILURE(SendGems(gems));
    ASSERT_NO_FATAL_FAILURE(OpenGemPage());
    // The page opens on the weakest position.
    EXPECT_EQ(Panel()->GetWeakestGem(), 3);
    EXPECT_EQ(Panel()->GetGemPosition(), 3);
    EXPECT_EQ(GText("coordinate1_txt1"), "");
    EXPECT_TRUE(Purple(1));
    EXPECT_EQ(GText("coordinate2_txt1"), "+10");
    EXPECT_FALSE(Purple(2));
    EXPECT_EQ(GText("coordinate4_txt2"), "t100620132");
    EXPECT_EQ(GText("coordinate7_txt2"), "");
    EXPECT_EQ(GText("coordinate11_txt1"), "+3");
    EXPECT_EQ(GText("coordinate11_txt2"), "t100620132");
    Tap(0);
    EXPECT_EQ(GText("coordinate11_txt1"), "");
    EXPECT_TRUE(Purple(11));
    EXPECT_EQ(GText("coordinate11_txt2"), "");
    // Position 6 has no record for hole 2 on: read as holes not yet open, nothing added.
    Tap(6);
    EXPECT_EQ(GText("gem3_txt1"), "t100620127");
    EXPECT_FALSE(GShown("currency_icon_lingxing4"));
    EXPECT_EQ(GText("gem7_txt2"), "3");
    // Tier 1 counts positions above 8: eight of them, so its icon stays grey and tier 2 hidden.
    EXPECT_EQ(G<Dax::CIcon>("full_icon1")->getKey(), 81);
    EXPECT_EQ(Fore("full_icon1"), "gem_icon_reward1_g.png");
    EXPECT_FALSE(GShown("full_icon2"));
}

TEST_F(CharacterGem, EveryPositionFullLightsTheTiersAndTheBuffLightsTheFourth)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(SendGems(Even(6)));
    Open();
    TakeHandled();
    Post(MsgId::kCharacterPanelPage, TabPayload(5));
    Frames(2);
    // Nothing was ever weakest: the first-gem window opens and no position is chosen.
    EXPECT_EQ(Panel()->GetGemPosition(), -1);
    EXPECT_EQ(Panel()->GetWeakestGem(), -1);
    EXPECT_EQ(PostedOf({MsgId::kFirstGemOpen}), std::vector<unsigned int>{MsgId::kFirstGemOpen});
    for (int k = 1; k <= 3; ++k) {
        Dax::CIcon* full = G<Dax::CIcon>("full_icon" + std::to_string(k));
        ASSERT_NE(full, nullptr) << k;
        EXPECT_EQ(full->getKey(), 100 + k);
        EXPECT_EQ(Fore("full_icon" + std::to_string(k)), "gem_icon_reward" + std::to_string(k) + "_u.png");
        EXPECT_TRUE(GShown("full_icon" + std::to_string(k))) << k;
    }
    EXPECT_TRUE(GShown("full_icon4"));
    ASSERT_NE(G<Dax::CIcon>("full_icon4"), nullptr);
    EXPECT_EQ(G<Dax::CIcon>("full_icon4")->getKey(), 4);
    EXPECT_EQ(Fore("full_icon4"), "gem_icon_reward4_g.png");

    Dax::SBuffInfo buff;
    buff.nBuffId = 1113;
    Hero()->GetBuffList().push_back(buff);
    Panel()->TotalStateUpdate();
    EXPECT_EQ(Fore("full_icon4"), "gem_icon_reward4_u.png");
    EXPECT_EQ(G<Dax::CIcon>("full_icon4")->getKey(), 4) << "the fourth tier counts nothing";
}

TEST_F(CharacterGem, TheTabHidesWhileItsFunctionIsLockedAndALayoutWithoutAWidgetStopsThePanel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CGameGuide::GetInstance()->SetFunOpen(204, false);
    Open();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_FALSE(Shown("gem"));
    COpenFunEvent open;
    open.nFunId = 204;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(open);
    EXPECT_TRUE(Shown("gem"));
    EXPECT_EQ(Panel()->GetCurTabName(), "gem");
    Open();
    ASSERT_EQ(Panel(), nullptr);
    // The gone panel hears neither the gem data nor an unlock (ASan watches).
    CGemInfoUpdate update;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(update);
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(open);
    ASSERT_NO_FATAL_FAILURE(SendGems(Even(2)));
}

class CharacterGemCut : public CharacterGem, public ::testing::WithParamInterface<const char*> {};

TEST_P(CharacterGemCut, AMissingWidgetLeavesThePageAndTheStrengthenPageUnusable)
{
    m_cuts.without = {GetParam()};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(SendGems(Even(1)));
    Open();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(W<Dax::CWidgetForm>(uiw::kStrengthenForm), nullptr) << "the pages after it are not built";
    m_seen = m_game.frames().size();
    Panel()->OnGemIconClicked(nullptr);
    Panel()->TotalStateUpdate();
    EXPECT_EQ(Panel()->GetGemPosition(), -1);
    EXPECT_TRUE(Requests(MsgId::kGemSlotRequest, 0).empty());
    // The gem data event finds no drawing to do.
    CGemInfoUpdate update;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(update);
    EXPECT_EQ(Panel()->GetGemPosition(), -1);
}

TEST_P(CharacterGemCut, ATabRequestStillTurnsTheTabControlWithoutTheSwitchsMessages)
{
    m_cuts.without = {GetParam()};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Panel(), nullptr);
    Dax::CTab* tabs = W<Dax::CTab>("lable");
    ASSERT_NE(tabs, nullptr);
    // The build stopped before the tab listener: the control turns its page, and nothing
    // of the tab switch (its messages, the current tab's name) happens. The strengthen and
    // mount-weapon pages were never built: their check boxes were never kept.
    const struct {
        int tab;
        int keep;
        const char* selected;
    } requests[] = {{2, -1, "mounts_btn_bqzq_u1"},
                    {3, 1, "mounts_btn_bqzq_u1"},
                    {4, -1, "player_btn_juese_u1"},
                    {6, -1, "player_btn_juese_u1"}};
    for (const auto& r : requests) {
        SCOPED_TRACE(r.tab);
        tabs->SetSelCheckBox(W<Dax::CCheckbox>("player_btn_juese_u1"));
        TakeHandled();
        Post(MsgId::kCharacterPanelPage, TabPayload(r.tab, r.keep));
        Frames(2);
        ASSERT_NE(tabs->GetSelectedBox(), nullptr);
        EXPECT_EQ(tabs->GetSelectedBox()->GetName(), r.selected);
        EXPECT_TRUE(PostedOf({MsgId::kNextHorseClose, MsgId::kNextHorseOpen, MsgId::kRoleAttrItemClose,
                              MsgId::kBagWinClose})
                        .empty());
        EXPECT_EQ(Panel()->GetCurTabName(), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Widgets, CharacterGemCut,
                         ::testing::Values("gem_form", "item_icon11", "full_icon4", "gem7_txt2"));

}  // namespace
}  // namespace charactertest
