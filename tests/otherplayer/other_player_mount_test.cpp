// The other player's mount tab and the compare view with its three pages: the look by
// the bone forging, the grade against its cap, the bonuses, the no-mount state, the skill
// grid's cells and special skills, the mount pieces by kind, the compare view's toggle
// and one page at a time, the hero's worn pieces and the hero's mount beside the tab.

#include "OtherPlayerKit.h"

#include "Eneity/PlayHorseInfo.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture.h"
#include "Logic/CharacterPanel/RoleUIShared.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/OneAnimationShow.h"
#include "ui/EquipTipLayouts.h"
#include "ui/SkillGridLayouts.h"

namespace {

using namespace otherplayertest;

const int kMountPiece = 8020;  // + slot: kinds 20 to 23

// Supplies the mount pictures, tables and items, then shows records on the mount tab. The hooks
// read fields such as m_skillRecords, m_skillPictures and m_figures, so a test sets those before
// EnterMount; a later change reaches no asset. After that ShowMountTab feeds a mount to the panel,
// and Compare opens or closes the view with the hero's side.
class OtherMount : public OtherPlayerTest {
protected:
    void SetUp() override
    {
        OtherPlayerTest::SetUp();
        // The tests expect each of these texts as "t" and its id, so 105810002 reads "t105810002"
        // on the panel.
        Words({100210013, 100210014, 100210016, 100210017, 100210018, 100210019, 100210020, 100210021, 100210022,
               100210023, 100210024, 100210025, 105810002, 105810003, 105820013, 105820014});
        // Looks 0, 6, 23 and 24 are the ones the tests ask for. A test that assigns m_figures
        // replaces this list, since its body runs after SetUp.
        for (int look : {0, 6, 23, 24})
            m_figures.push_back("mounts/" + std::to_string(look) + ".pvr.ccz");
    }
    void ExtraItems(fixtures::TableWriter& items, const std::vector<fixtures::Column>& columns,
                    std::vector<int>& pictures) override
    {
        // One item for each mount slot, with the kind in column 14: slot 3 gives template 8023 of
        // kind 23. The kind is what decides the slot on the panel.
        for (int slot = 0; slot < 4; ++slot) {
            const int id = kMountPiece + slot;
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "马具"}, {3, 1}, {4, 1}, {14, 20 + slot},
                                                       {15, 12}, {16, 10}, {46, id}, {47, "1"}}));
            pictures.push_back(id);
        }
    }
    void ExtraAssets() override
    {
        OtherPlayerTest::ExtraAssets();
        // Grade 1: level cap 40, skill level cap 5, potential 77.
        const std::vector<fixtures::Column> basicCols = fixtures::HorseBasicTableColumns();
        fixtures::TableWriter basic(basicCols);
        // Grade 1 is the only row in this table. The no-mount test relies on 255 having no record
        // and the compare test on 7 having none, so a row for either would change what those tests
        // show.
        basic.AddRow(fixtures::LayoutRow(basicCols, {{1, 1}, {2, "青骢"}, {9, 40}, {10, 5}, {11, 77}}));
        ASSERT_TRUE(basic.WriteFile(Asset("res/d_horse_basic.res")));
        if (!m_skillPictures.empty()) {
            std::vector<std::string> frames;
            // The frame name carries the skill id: 25207 becomes skill_60_25207.png. A test makes
            // a picture missing by leaving its id out of the list.
            for (int id : m_skillPictures)
                frames.push_back("skill_60_" + std::to_string(id) + ".png");
            ASSERT_TRUE(uiw::ExtendSheet(Asset("icon/skillicon.plist"), "skillicon.pvr",
                                         uiw::FrameStrip(frames, 8, 8, 8 * 16), 8 * 16, 8 * 16));
        }
        // At zero no skills table is written here, and the tests that expect skill 303 in the grid
        // need that: the table below holds ids from 400 up and none of the skills that Mount adds.
        if (m_skillRecords == 0)
            return;
        const std::vector<fixtures::Column> cols = fixtures::HorseSkillsTableColumns();
        fixtures::TableWriter t(cols);
        for (int i = 0; i < m_skillRecords; ++i)
            t.AddRow(fixtures::LayoutRow(cols, {{1, 400 + i}, {3, 1}, {4, 1}}));
        ASSERT_TRUE(t.WriteFile(Asset("res/d_horse_skills.res")));
    }

    // The world with the frame every item box draws its grid from.
    void EnterMount()
    {
        ASSERT_NO_FATAL_FAILURE(Enter());
        engine::Texture* texture = engine::Texture::create(64, 64, engine::PixelFormat::RGBA4444);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 60, 60)), "currency_grid_min.png");
    }
    static fixtures::EquipmentRecord MountPiece(int slot, uint64_t instance)
    {
        fixtures::EquipmentRecord e;
        e.instanceId = instance;
        e.templateId = kMountPiece + slot;
        return e;
    }
    // Stage and grade stay at 1, the grade that has a row in the table, so two mounts made here
    // differ in their bone forging alone. The skills are added to the record from Horse().
    static fixtures::OtherHorseRecord Mount(int16_t duangu)
    {
        fixtures::OtherHorseRecord h = Horse();
        h.layer = 1;
        h.grade = 1;
        h.duangu = duangu;
        for (int id : {301, 302, 303, 304})
            h.skills.items.push_back({3, id, 0});
        return h;
    }
    // The level goes into the player's record, not the mount's; the grade text and the bonuses are
    // worked out from it together with the mount's grade. The default of 30 stays below the grade
    // 1 cap of 40.
    void ShowMountTab(const fixtures::OtherHorseRecord& horse, int level = 30)
    {
        fixtures::OtherPlayerRecord player = Player("李四");
        player.level = level;
        ASSERT_NO_FATAL_FAILURE(Show(player, horse));
        ASSERT_NE(View(), nullptr);
        ASSERT_TRUE(View()->IsInited());
        // The tab is chosen only when another one is showing. On a second call the panel is
        // already on the mount tab, so the new record itself has to refresh it, and that refresh
        // is what several tests look at.
        if (View()->GetCurTabName() != Dax::CSeeOtherInfo::kHorseTab) {
            ASSERT_NO_FATAL_FAILURE(Choose(Dax::CSeeOtherInfo::kHorseTab));
        }
    }
    static std::string Look(Dax::CIcon* icon)
    {
        engine::Sprite* sprite = icon ? icon->GetForeImage() : nullptr;
        return sprite && sprite->getTexture() ? sprite->getTexture()->getKey() : std::string("<none>");
    }
    // A 0 stands for an empty cell. An empty list means that there is no grid at all, which is a
    // different result from eight zeros.
    std::vector<int> CellIds()
    {
        std::vector<int> ids;
        for (const Dax::SHorseSkillShow& cell : View()->GetHorseSkillCells())
            ids.push_back(cell.nSkillId);
        return ids;
    }
    // The same message opens and closes the view, so a caller has to know which state it is in.
    // Handled messages are dropped first; otherwise the wait could end on an earlier toggle.
    void Compare()
    {
        TakeHandled();
        Post(MsgId::kOtherCompareToggle);
        ASSERT_TRUE(UntilHandled(MsgId::kOtherCompareToggle));
        Frames(1);
    }
    // Gives null for two pages as well as for none, so a non-null result also proves that the host
    // holds exactly one page.
    Dax::CWidgetForm* ComparePage()
    {
        Dax::CWidgetForm* host = View() ? View()->GetCompareHost() : nullptr;
        if (!host || host->getChildrenCount() != 1)
            return nullptr;
        return dynamic_cast<Dax::CWidgetForm*>(host->getChildren().front());
    }
    template <class T>
    static T* In(Dax::CWidgetForm* form, const std::string& name)
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    // The hero's own mount, as the mount logic would hand it over.
    static void HeroMount(int stage, int grade, int duangu)
    {
        // Stage, grade and bone forging are the only values set. The pieces stay as constructed,
        // which the compare test relies on for its empty boxes.
        Dax::SRoleHorseInfo* mount = new Dax::SRoleHorseInfo();
        mount->nHorseLayer = static_cast<short>(stage);
        mount->nHorseGrade = static_cast<short>(grade);
        mount->nHorseduangu = static_cast<short>(duangu);
        Hero()->SetHorseInfo(mount);
    }

    // Counts the animations directly under the icon. A null icon counts as 0, so a case that
    // expects one effect fails on the number.
    static int Effects(Dax::CIcon* icon)
    {
        int effects = 0;
        if (icon)
            for (engine::Node* child : icon->getChildren())
                effects += dynamic_cast<COneAnimationShow*>(child) != nullptr;
        return effects;
    }

    // How many rows to write to the skills table, with ids from 400 up: 10 gives 400 to 409. Zero
    // writes no table.
    int m_skillRecords = 0;
    std::vector<int> m_skillPictures;  // skill ids with a picture in the skill sheet
};

TEST_F(OtherMount, TheLookFollowsTheBoneForgingAndSpecialSkillsComeAbove99)
{
    ASSERT_NO_FATAL_FAILURE(EnterMount());
    // The skills sort to 303, 304, 302, 301 (open stage, then show stage); grade 1 lists
    // 303 and stops at 304, shown from stage 2.
    const struct {
        int16_t duangu;
        const char* look;
        std::vector<int> cells;
    } cases[] = {
        {49, "mounts/0.pvr.ccz", {303, 0, 0, 0, 0, 0, 0, 0}},
        {50, "mounts/23.pvr.ccz", {303, 0, 0, 0, 0, 0, 0, 0}},
        {99, "mounts/23.pvr.ccz", {303, 0, 0, 0, 0, 0, 0, 0}},
        {100, "mounts/24.pvr.ccz", {25207, 25208, 40303, 303, 0, 0, 0, 0}},
    };
    // The values sit on both sides of the two steps: 49 and 50 for look 23, 99 and 100 for look
    // 24. At 100 the three special skills take the first cells and push 303 to the fourth, while
    // the grid stays at eight cells.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duangu);
        ASSERT_NO_FATAL_FAILURE(ShowMountTab(Mount(c.duangu)));
        EXPECT_NE(Look(OW<Dax::CIcon>("icon_zqzs")).find(c.look), std::string::npos)
            << Look(OW<Dax::CIcon>("icon_zqzs"));
        EXPECT_EQ(CellIds(), c.cells);
        EXPECT_FALSE(OShown("nohorse_txt"));
        EXPECT_FALSE(OShown("mounts_frame_qlwz1"));
    }
}

// Without the fallback look 0 a mount whose look cannot be made shows no look, not the
// look of the mount shown before.
TEST_F(OtherMount, ALookThatCannotBeMadeLeavesTheLookIconEmpty)
{
    // Replaces the pictures from SetUp, so look 0 has no file. This has to come before EnterMount.
    m_figures = {"mounts/23.pvr.ccz"};
    ASSERT_NO_FATAL_FAILURE(EnterMount());
    const struct {
        int16_t duangu;
        const char* look;
    } cases[] = {{50, "mounts/23.pvr.ccz"}, {0, "<none>"}, {50, "mounts/23.pvr.ccz"}};
    // The order of the cases matters. The first puts a picture in the icon, the second has to
    // clear it, and the third shows that the icon still takes a picture after being emptied.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duangu);
        ASSERT_NO_FATAL_FAILURE(ShowMountTab(Mount(c.duangu)));
        const std::string look = Look(OW<Dax::CIcon>("icon_zqzs"));
        if (std::string(c.look) == "<none>")
            EXPECT_EQ(look, c.look);
        else
            EXPECT_NE(look.find(c.look), std::string::npos) << look;
        // The icon itself stays visible and loses just its image. The grade text is filled in as
        // well, so a failed look does not end the refresh early.
        EXPECT_TRUE(OShown("icon_zqzs"));
        EXPECT_EQ(OText("static_txt_zqdj"), "30/40") << "the refresh went on";
    }
}

// A special skill whose picture cannot be made gets no effect either, on the other
// player's tab and on the hero's compare page alike.
TEST_F(OtherMount, ASpecialSkillWithoutItsPictureGetsNoEffect)
{
    // 25208 is left out, so the middle one of the three special skills has no picture while its
    // neighbours do.
    m_skillPictures = {25207, 40303};
    m_level = 40;
    ASSERT_NO_FATAL_FAILURE(EnterMount());
    // Special skills need a bone forging of 100; at 99 the first three cells would not hold them.
    ASSERT_NO_FATAL_FAILURE(ShowMountTab(Mount(100)));
    const std::vector<Dax::SHorseSkillShow>& cells = View()->GetHorseSkillCells();
    ASSERT_GE(cells.size(), 3u);
    const bool pictured[3] = {true, false, true};  // 25207, 25208, 40303
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(cells[k].pSkillSprite != nullptr, pictured[k]);
        EXPECT_EQ(Effects(cells[k].pIcon), pictured[k] ? 1 : 0);
    }

    // The hero's page draws from his own mount, so he needs a bone forging of 100 too before his
    // grid shows the special skills.
    HeroMount(1, 1, 100);
    ASSERT_NO_FATAL_FAILURE(Compare());
    Dax::CWidgetForm* grid = View()->GetMasterSkillForm();
    ASSERT_NE(grid, nullptr);
    // The hero's icons are gathered from the children of his grid, so index k matches the cell
    // only as long as the icons are added in cell order. Children of other types are passed over.
    std::vector<Dax::CIcon*> icons;
    for (engine::Node* child : grid->getChildren())
        if (Dax::CIcon* icon = dynamic_cast<Dax::CIcon*>(child))
            icons.push_back(icon);
    ASSERT_GE(icons.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Effects(icons[k]), pictured[k] ? 1 : 0);
    }
}

TEST_F(OtherMount, TheGradeStopsAtItsCapAndTheBonusesScaleWithTheBoneForging)
{
    ASSERT_NO_FATAL_FAILURE(EnterMount());
    // Grade 1 caps the level at 40: a level of 60 shows 40/40 and takes the additions of
    // "1_40" (attack 100, defence 1, move speed 0); the factor is 2v/100.
    const struct {
        int level;
        int16_t duangu;
        const char* grade;
        const char* attack;
        const char* defence;
        const char* hp;
        const char* speed;
    } cases[] = {
        {60, 0, "40/40", "+100", "+1", "+0", "+0"},
        {60, 50, "40/40", "+200", "+2", "+0", "+0"},
        {30, 50, "30/40", "+20", "+0", "+10", "+2"},  // "1_30": attack 10, HP 5, speed 2 unscaled
        {30, 17, "30/40", "+13", "+0", "+6", "+2"},   // 10 + 10 x 0.34 = 13.4, 5 + 1.7 = 6.7
    };
    // At a bone forging of 50 the factor is 1 and doubles the scaled bonuses: attack 100 becomes
    // 200, defence 1 becomes 2. Fractions are cut off, not rounded: at 17 the HP of 6.7 shows as
    // +6, where rounding would give +7. The move speed stays at 2 in both cases of level 30.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.level) + "/" + std::to_string(c.duangu));
        ASSERT_NO_FATAL_FAILURE(ShowMountTab(Mount(c.duangu), c.level));
        EXPECT_EQ(OText("static_txt_zqdj"), c.grade);
        EXPECT_EQ(OText("static_txt_gjsz"), c.attack);
        EXPECT_EQ(OText("static_txt_fysz"), c.defence);
        EXPECT_EQ(OText("static_txt_smsz"), c.hp);
        EXPECT_EQ(OText("static_txt_sdsz"), c.speed);
        // The two literals join into one string: the label's text followed by the potential of 77
        // from the grade 1 row.
        EXPECT_EQ(OText("qianli_txt"), "t105820013" "77");
        EXPECT_EQ(OText("static_txt_zqgj"), "t100210020");
        EXPECT_TRUE(OShown("static_txt_gjsz"));
    }
}

TEST_F(OtherMount, AGradeWithoutARecordShowsOnlyTheNoMountText)
{
    ASSERT_NO_FATAL_FAILURE(EnterMount());
    // A real mount is shown first, so the record without one has a look, texts and a filled grid
    // to clear away. Starting from an empty tab would prove much less.
    ASSERT_NO_FATAL_FAILURE(ShowMountTab(Mount(0)));
    ASSERT_FALSE(CellIds().empty());
    // A reset record holds 0xFFFF, looked up as 255.
    fixtures::OtherHorseRecord none = Mount(0);
    none.grade = 0xFFFF;
    ASSERT_NO_FATAL_FAILURE(ShowMountTab(none));
    EXPECT_TRUE(OShown("nohorse_txt"));
    EXPECT_EQ(OText("nohorse_txt"), "t105810002");
    for (const char* hidden : {"icon_zqzs", "icon_zqmc", "icon_zqjj", "static_txt_zqdj", "mounts_frame_load1",
                               "qianli_txt", "static_txt_gjsz", "static_txt_zqgj", "static_txt_ts01"})
        EXPECT_FALSE(OShown(hidden)) << hidden;
    EXPECT_TRUE(CellIds().empty()) << "no grid";
}

TEST_F(OtherMount, MountPiecesGoToTheSlotOfTheirKindAndNoneIsLeft)
{
    ASSERT_NO_FATAL_FAILURE(EnterMount());
    fixtures::OtherHorseRecord horse = Mount(0);
    // Two of slot 1 (the later one shows), a body piece (no mount slot), one of slot 3;
    // entries after the fourth are never read.
    horse.equipment.items = {MountPiece(1, 51), Entry(5), MountPiece(1, 52), MountPiece(3, 53), MountPiece(0, 54)};
    ASSERT_NO_FATAL_FAILURE(ShowMountTab(horse));
    // Gives the template id of the piece on show in a slot. A missing box, an empty box and a
    // hidden box all give -1, so a piece left in a hidden box does not count as shown.
    const auto bound = [this](int slot) -> long long {
        Dax::CItemIconBox* box = View()->GetHorseEquipBox(slot);
        Dax::CItem* item = box ? box->GetBindingItem() : nullptr;
        return item && box->isVisible() ? static_cast<long long>(item->GetTempleteId()) : -1;
    };
    EXPECT_EQ(bound(0), -1) << "the fifth entry is not read";
    EXPECT_EQ(bound(1), kMountPiece + 1);
    EXPECT_EQ(bound(2), -1);
    EXPECT_EQ(bound(3), kMountPiece + 3);
    // A new record rebinds from scratch; LeakSanitizer finds every piece deleted at the end.
    horse.equipment.items = {MountPiece(2, 61)};
    ASSERT_NO_FATAL_FAILURE(ShowMountTab(horse));
    // Slot 1 held a piece a moment ago and the new record has none for it, so the old binding must
    // be gone.
    EXPECT_EQ(bound(1), -1);
    EXPECT_EQ(bound(2), kMountPiece + 2);
}

// Adds nothing to the fixture; it gives the two grid-size tests a suite name of their own.
class OtherMountGrid : public OtherMount {};

TEST_F(OtherMountGrid, TenRecordsMakeSixteenCells)
{
    m_skillRecords = 10;
    ASSERT_NO_FATAL_FAILURE(EnterMount());
    ASSERT_NO_FATAL_FAILURE(ShowMountTab(Mount(0)));
    // The grid grows by whole pages of eight cells, so ten records take two pages and leave six
    // cells empty.
    EXPECT_EQ(View()->GetHorseSkillCells().size(), 16u);
    ASSERT_NE(View()->GetHorseSkillForm(), nullptr);
    const engine::Size size = View()->GetHorseSkillForm()->getContentSize();
    EXPECT_FLOAT_EQ(size.width, 8 * uiw::kSkillCellSize) << "two pages of four columns";
    EXPECT_FLOAT_EQ(size.height, 2 * uiw::kSkillCellSize);
}

TEST_F(OtherMountGrid, FourteenRecordsAndTheSpecialSkillsMakeTwentyFourCells)
{
    m_skillRecords = 14;
    ASSERT_NO_FATAL_FAILURE(EnterMount());
    ASSERT_NO_FATAL_FAILURE(ShowMountTab(Mount(100)));
    // The three special skills count towards the pages: 14 records and 3 make 17, one more than
    // two pages hold, so a third is added. The 14 records alone would fit in 16 cells.
    EXPECT_EQ(View()->GetHorseSkillCells().size(), 24u);
}

TEST_F(OtherMount, TheCompareViewTogglesAndKeepsOnePageAsTheTabsChange)
{
    // The hero's worn pieces, set before EnterMount. Their positions 1 and 10 come back below as
    // the names of the boxes.
    m_worn = {Piece(1), Piece(10)};
    ASSERT_NO_FATAL_FAILURE(EnterMount());
    ASSERT_NO_FATAL_FAILURE(Show(Player("李四")));
    ASSERT_NE(View(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Compare());
    ASSERT_NE(View()->GetCompareWindow(), nullptr);
    EXPECT_EQ(Window(uiw::kCompareForm), View()->GetCompareWindow()) << "registered";
    Dax::CWidgetForm* page = ComparePage();
    ASSERT_NE(page, nullptr) << "the role page first";
    EXPECT_EQ(page->GetName(), "player2_form1");
    EXPECT_EQ(In<Dax::CStaticText>(page, "static_txt1")->GetText(), "英雄");
    EXPECT_EQ(In<Dax::CStaticText>(page, "static_txt2")->GetText(), "t105820015") << "unmarried";
    EXPECT_EQ(In<Dax::CStaticText>(page, "static_txt_bhmc_1")->GetText(), "t105820016") << "no guild";
    // Boxes for the two worn pieces, named by their positions.
    int boxes = 0;
    for (engine::Node* child : page->getChildren())
        if (Dax::CItemIconBox* box = dynamic_cast<Dax::CItemIconBox*>(child)) {
            ++boxes;
            EXPECT_TRUE(box->GetName() == "1" || box->GetName() == "10") << box->GetName();
        }
    EXPECT_EQ(boxes, 2);

    // The role tab comes twice, once after the attribute tab and once after the mount tab, so it
    // is entered from both sides. A page left behind by a change makes ComparePage() null, and a
    // second effect on the page breaks the limit of one.
    for (const char* tab : {Dax::CSeeOtherInfo::kAttrTab, Dax::CSeeOtherInfo::kRoleTab, Dax::CSeeOtherInfo::kHorseTab,
                            Dax::CSeeOtherInfo::kRoleTab}) {
        SCOPED_TRACE(tab);
        ASSERT_NO_FATAL_FAILURE(Choose(tab));
        Frames(1);
        ASSERT_NE(ComparePage(), nullptr) << "exactly one page in the host";
        int effects = 0;
        for (engine::Node* child : ComparePage()->getChildren())
            effects += dynamic_cast<COneAnimationShow*>(child) != nullptr;
        EXPECT_LE(effects, 1);
    }
    ASSERT_NO_FATAL_FAILURE(Choose(Dax::CSeeOtherInfo::kAttrTab));
    EXPECT_EQ(In<Dax::CStaticText>(ComparePage(), "static_txt4")->GetText(), "30") << "the hero's level";
    EXPECT_EQ(In<Dax::CStaticText>(ComparePage(), "static_txt3")->GetText(), "t105820001");

    // 511 again closes it; the panel stays.
    ASSERT_NO_FATAL_FAILURE(Compare());
    EXPECT_EQ(View()->GetCompareWindow(), nullptr);
    EXPECT_EQ(Window(uiw::kCompareForm), nullptr);
    EXPECT_NE(View(), nullptr);
    // Open again and close the whole panel: the view goes with it.
    ASSERT_NO_FATAL_FAILURE(Compare());
    ASSERT_NE(Window(uiw::kCompareForm), nullptr);
    TakeHandled();
    Post(MsgId::kOtherPlayerClose);
    ASSERT_TRUE(UntilHandled(MsgId::kOtherPlayerClose));
    Frames(1);
    EXPECT_EQ(View(), nullptr);
    EXPECT_EQ(Window(uiw::kCompareForm), nullptr);
}

TEST_F(OtherMount, TheCompareCloseMessageClosesOnlyTheView)
{
    ASSERT_NO_FATAL_FAILURE(EnterMount());
    ASSERT_NO_FATAL_FAILURE(Show(Player("李四")));
    ASSERT_NO_FATAL_FAILURE(Compare());
    ASSERT_NE(View()->GetCompareWindow(), nullptr);
    // The second round posts the message with the view already closed. If this message toggled
    // like the other one, the view would open again here.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round == 0 ? "the view open" : "no view open");
        TakeHandled();
        Post(MsgId::kOtherCompareClose);
        ASSERT_TRUE(UntilHandled(MsgId::kOtherCompareClose));
        Frames(1);
        ASSERT_NE(View(), nullptr) << "the panel stays";
        EXPECT_EQ(View()->GetCompareWindow(), nullptr);
        EXPECT_EQ(Window(uiw::kCompareForm), nullptr);
    }
    // The toggle opens it again afterwards.
    ASSERT_NO_FATAL_FAILURE(Compare());
    EXPECT_NE(View()->GetCompareWindow(), nullptr);
    EXPECT_NE(ComparePage(), nullptr);
}

TEST_F(OtherMount, TheComparePageShowsTheHerosMountByItsGrade)
{
    // The hero's level equals the cap of grade 1, which gives the 40/40 on his page below.
    m_level = 40;
    ASSERT_NO_FATAL_FAILURE(EnterMount());
    ASSERT_NO_FATAL_FAILURE(ShowMountTab(Mount(0)));
    // No mount: the text, no boxes and no grid.
    ASSERT_NO_FATAL_FAILURE(Compare());
    ASSERT_NE(ComparePage(), nullptr);
    EXPECT_EQ(ComparePage()->GetName(), "player2_form3");
    EXPECT_TRUE(In<Dax::CWidget>(ComparePage(), "nohorse_txt")->isVisible());
    EXPECT_EQ(In<Dax::CStaticText>(ComparePage(), "nohorse_txt")->GetText(), "t105810003");
    EXPECT_FALSE(In<Dax::CWidget>(ComparePage(), "static_txt_gjsz")->isVisible());
    EXPECT_EQ(View()->GetMasterHorseEquipIcon(0), nullptr);
    EXPECT_EQ(View()->GetMasterSkillForm(), nullptr);

    // The look takes the grade: grade 7, stage 5, v 10 shows look 6; v 60 and 100 the
    // second and third looks. Grade 7 has no record: the page stops after the pictures.
    const struct {
        // Stage and grade differ in the first case, so a look taken from the stage cannot pass for
        // one taken from the grade.
        int stage, grade, duangu;
        const char* look;
        bool boxes;
    } cases[] = {
        {5, 7, 10, "mounts/6.pvr.ccz", false},
        {1, 1, 60, "mounts/23.pvr.ccz", true},
        {1, 1, 100, "mounts/24.pvr.ccz", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.look);
        HeroMount(c.stage, c.grade, c.duangu);
        // Going to the role tab and back makes the mount page anew, now with the mount just set.
        // The view stays open from case to case, so a call to Compare() here would close it.
        ASSERT_NO_FATAL_FAILURE(Choose(Dax::CSeeOtherInfo::kRoleTab));
        ASSERT_NO_FATAL_FAILURE(Choose(Dax::CSeeOtherInfo::kHorseTab));
        Dax::CWidgetForm* page = ComparePage();
        ASSERT_NE(page, nullptr);
        EXPECT_NE(Look(In<Dax::CIcon>(page, "icon_zqzs")).find(c.look), std::string::npos);
        EXPECT_FALSE(In<Dax::CWidget>(page, "nohorse_txt")->isVisible());
        // Boxes depend on the grade having a record, not on the mount having pieces: grade 7 gets
        // none, while grade 1 gets all four with nothing bound.
        for (int slot = 0; slot < 4; ++slot) {
            Dax::CItemIconBox* box = View()->GetMasterHorseEquipIcon(slot);
            EXPECT_EQ(box != nullptr, c.boxes) << slot;
            if (box) {
                EXPECT_EQ(box->GetBindingItem(), nullptr) << "a mount without pieces: four empty boxes";
            }
        }
        if (c.boxes) {
            EXPECT_EQ(In<Dax::CStaticText>(page, "static_txt_zqdj")->GetText(), "40/40");
            ASSERT_NE(View()->GetMasterSkillForm(), nullptr);
        }
    }
}


// The compare view's role page with the tips it opens.
class CompareRole : public OtherMount {
protected:
    void ExtraAssets() override
    {
        OtherMount::ExtraAssets();
        // The layouts of the equipment tip, needed because the role page test ends by opening the
        // tip of a worn piece.
        ASSERT_TRUE(uiw::SaveEquipTipLayouts(m_assets));
    }
    // The realm level is the first of the three ints. Waiting until the message is handled makes
    // sure that a page opened afterwards is built from the new level.
    void Realm(int level)
    {
        ServerSends(MsgId::kRealmFirst, IntsPayload({level, 0, 0}));
        ASSERT_TRUE(UntilHandled(MsgId::kRealmFirst));
        Frames(1);
    }
    void Power(int value)
    {
        ServerSends(MsgId::kServerFightPower, IntsPayload({value}));
        ASSERT_TRUE(UntilHandled(MsgId::kServerFightPower));
        Frames(1);
    }
};

// The hero's realm picture or effect and fight-power digits, page after page; a tap on a
// box opens the tip of the hero's piece there; without a main-story task the page is empty.
TEST_F(CompareRole, TheRolePageShowsTheHerosRealmDigitsAndPieces)
{
    // Replaces the mount pictures from SetUp. This test stays off the mount tab, and the body
    // picture is checked on the role page below.
    m_figures = {kMaleBody, kBanner};
    m_worn = {Piece(1), Piece(10)};
    ASSERT_NO_FATAL_FAILURE(EnterMount());
    ASSERT_NO_FATAL_FAILURE(Show(Player("李四")));
    struct Case {
        // A realm shows as an image, as an effect or as neither: 0 has the image, 1 and 8 have an
        // effect, 9 has nothing. The powers cover a full row of ten digits and a negative value,
        // which shows no digit.
        int realm;
        int power;
        std::string digits;
        bool effect;
        const char* image;
    } cases[] = {
        {0, 1234567, "1234567", false, "player_btn_chu_u.png"},
        {8, 90, "90", true, ""},
        {9, 2147483647, "2147483647", false, ""},  // no effect key: no effect
        {1, -5, "", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.realm);
        // Realm and power arrive while the view is closed. The first Compare() then opens it on
        // the new values and the one at the end of the loop closes it, so the calls have to stay
        // paired.
        ASSERT_NO_FATAL_FAILURE(Realm(c.realm));
        ASSERT_NO_FATAL_FAILURE(Power(c.power));
        ASSERT_NO_FATAL_FAILURE(Compare());
        Dax::CWidgetForm* page = ComparePage();
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(In<Dax::CStaticImage>(page, "icon1_wuxuejingjie")->GetStrImage(), c.image);
        EXPECT_EQ(View()->GetMasterRealmEffect() != nullptr, c.effect);
        if (View()->GetMasterRealmEffect()) {
            // The parent check ties the effect to the page just opened, so one left over from an
            // earlier case would not pass.
            EXPECT_EQ(View()->GetMasterRealmEffect()->getTag(), 101);
            EXPECT_EQ(View()->GetMasterRealmEffect()->getParent(), page);
        }
        // The images fill from the first one on and the rest are hidden: 90 uses two and hides
        // eight, 2147483647 uses all ten, and -5 hides every one.
        for (size_t i = 0; i < 10; ++i) {
            Dax::CStaticImage* d = In<Dax::CStaticImage>(page, Dax::kFightPowerDigits[i]);
            ASSERT_NE(d, nullptr);
            EXPECT_EQ(d->isVisible(), i < c.digits.size()) << i;
            if (i < c.digits.size()) {
                EXPECT_EQ(d->GetStrImage(), std::string("currency_no_2_") + c.digits[i] + ".png");
            }
        }
        Dax::CIcon* body = In<Dax::CIcon>(page, "player_print_player");
        EXPECT_TRUE(body->isVisible());
        ASSERT_NE(body->GetForeImage(), nullptr);
        EXPECT_NE(body->GetForeImage()->getTexture()->getKey().find(kMaleBody), std::string::npos);
        Dax::CIcon* chapter = In<Dax::CIcon>(page, "icon_shenqi");
        EXPECT_TRUE(chapter->isVisible());
        ASSERT_NO_FATAL_FAILURE(Compare());
    }
    ASSERT_NO_FATAL_FAILURE(Compare());
    Dax::CItemIconBox* shoes = nullptr;
    for (engine::Node* child : ComparePage()->getChildren())
        if (Dax::CItemIconBox* box = dynamic_cast<Dax::CItemIconBox*>(child))
            if (box->GetName() == "10")
                shoes = box;
    ASSERT_NE(shoes, nullptr);
    // The click handler is called directly with the box. The tip's template then has to be that of
    // the piece worn at position 10, the box's name.
    View()->IconClick(shoes);
    Frames(1);
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    EXPECT_TRUE(tips->GetEquipTips().IsOpen());
    EXPECT_EQ(tips->GetEquipTips().GetTemplateId(), PieceTemplate(10));
    EXPECT_EQ(tips->GetEquipTips().GetFrom(), 11);
    // Closes the view, so the toggle after the task change opens it again and the page is made
    // under the new task.
    ASSERT_NO_FATAL_FAILURE(Compare());

    ASSERT_NO_FATAL_FAILURE(booktest::SetMainTask(*Dax::CRoleTask::GetInstance(), charactertest::kMainTask + 1));
    ASSERT_NO_FATAL_FAILURE(Compare());
    // The host is checked by itself because ComparePage() gives null both without a host and
    // without a page. Here the view is open and its host is empty.
    ASSERT_NE(View()->GetCompareHost(), nullptr);
    EXPECT_EQ(View()->GetCompareHost()->getChildrenCount(), 0u);
    EXPECT_EQ(View()->GetMasterRealmEffect(), nullptr);
}
} // namespace
