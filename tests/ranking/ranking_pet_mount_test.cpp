// The detail panes of the pet and the mount rankings: the picture, attribute and skill
// panes with their grids, the record checks, and the taps on their icons.

#include "RankingWindowKit.h"

#include <cstdio>

#include "Config/CEquipment.h"
#include "Eneity/Pet.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Layer.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/EquipTips.h"
#include "Logic/Tips/PetSkillTips.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "Utility/Utility.h"

using namespace rankingtest;

namespace {

// The file a sprite's texture came from, "" without one.
std::string TextureOf(engine::Sprite* sprite)
{
    // Both a null sprite and a sprite without a texture give the empty string, so callers can pass
    // on whatever GetForeImage returned.
    return sprite && sprite->getTexture() ? sprite->getTexture()->getKey() : std::string();
}

bool EndsWith(const std::string& s, const std::string& end)
{
    // The sizes are compared first because they are unsigned: with a shorter s the subtraction
    // would wrap round to a huge position and compare would throw.
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

// A single tap as the icon's recogniser sees it, its double-tap wait cut short.
void TapOnce(Dax::CIcon* icon)
{
    // The recogniser belongs to the icon, and the icon is also passed as the sender, so the
    // handler that runs is the one the grid attached to this cell.
    Dax::CClickMulEvent& click = icon->GetRecogniser();
    click.OnRecordBeginTime(icon);
    click.OnRecordEndedTime(icon);
    click.OnClickOnceRevise(0.f);
}

loopback::RankingPetSkill PetSkill(uint64_t id, int32_t templateId)
{
    loopback::RankingPetSkill s;
    s.id = id;
    s.templateId = templateId;
    s.level = 2;
    // One effect pair is sent on purpose, so that the grid test can show the kept skill does not
    // carry it.
    s.adds = {{1, 2}};
    return s;
}

// The default level of 3 shows up as "3/12" in the grid, which sets it apart from a skill given
// another level.
loopback::RankingMountSkill MountSkill(int32_t model, int16_t level = 3)
{
    loopback::RankingMountSkill s;
    s.modelId = model;
    s.level = level;
    return s;
}

// One cell of a skill grid as drawn: its place and its icon.
struct Cell {
    Dax::CWidgetForm* form = nullptr;
    Dax::CIcon* icon = nullptr;
    // Set for a mount skill that the mount's grade does not open yet. Pet cells are read by the
    // same helper, but their tests do not look at it.
    bool dark = false;
};

} // namespace

// Fixture for the three panes of a selected record. A test enters with EnterWithPaneTexts, sends a
// record with Show, and then reads the panes through Pane, Cells and Container. Since Show
// rebuilds the panes, pointers taken before it should be fetched again.
class RankingDetail : public RankingWindow {
protected:
    void ExtraAssets() override
    {
        RankingWindow::ExtraAssets();
        // The default pet picture. A pet without its own portrait falls back to it, and without
        // either file the picture pane is not shown.
        ASSERT_TRUE(uiw::SaveBytes(Asset("pet_show/0.png.bt"), uiw::TinyImage(16, 16)));
    }
    void EnterWithPaneTexts()
    {
        // The pane texts are registered before entering, and the window is opened last, so the
        // panes find their words when they are built.
        Words({103310024, 103310025, 103310026, 103310027, 103310028, 103310029, 103310030, 103320002, 103320003,
               103320004, 103320005, 103320006, 103320007, 103320008, 103320009, 103320010, 103320011, 103310031,
               103310032, 103310033, 103310034, 103310035, 103310036, 103310037, 103310038, 103310039});
        ASSERT_NO_FATAL_FAILURE(EnterWithTexts());
        Open();
        ASSERT_NE(Form(), nullptr);
    }
    // The window showing one record of a ranking type.
    void Show(int type, const loopback::RankingSnapshot& s)
    {
        // The tab is changed first and the reply sent second, because the panes check the kind of
        // the records against the chosen tab. Choosing is skipped when the tab is already the
        // right one.
        if (m_list->GetRankingType() != type) {
            ChooseTab(BoxOfType(type));
        }
        Deliver(MsgId::kRankingReply, Reply(0, static_cast<uint8_t>(type), {{s}}));
    }
    // The pane in one of the three middle areas: 0 holds the picture, 1 the attributes, 2 the
    // skills. A pane that refused its record was not added, and the result is then null.
    Dax::CWidgetForm* Pane(int i) const
    {
        const auto& kids = m_list->GetMidForm(i)->getChildren();
        return kids.empty() ? nullptr : dynamic_cast<Dax::CWidgetForm*>(kids.front());
    }
    int Reports() const { return Lines("Report.zip", kReport); }
    // Starts from a full record, so the pet's fields are filled as well. That lets the same record
    // be sent as a reply of another ranking type.
    static loopback::RankingSnapshot Mount(int grade, int level, std::vector<loopback::RankingMountSkill> skills = {})
    {
        loopback::RankingSnapshot s = Full(5, "[S1]骑");
        s.mountGrade = grade;
        s.mountLevel = level;
        s.mountSkills = std::move(skills);
        return s;
    }
    // The cells of the skill pane's grid in the order they were added.
    static std::vector<Cell> Cells(Dax::CWidgetForm* pane)
    {
        std::vector<Cell> out;
        auto* scroll = Child<Dax::CScrollWidget>(pane, "flip_area_jinenggezhi");
        if (!scroll) return out;
        for (engine::Node* n : scroll->getChildren()) {
            auto* container = dynamic_cast<Dax::CWidgetForm*>(n);
            if (!container) continue;
            for (engine::Node* c : container->getChildren()) {
                Cell cell;
                cell.form = dynamic_cast<Dax::CWidgetForm*>(c);
                if (!cell.form) continue;
                cell.icon = Child<Dax::CIcon>(cell.form, "icon_jinenggezhi");
                for (engine::Node* k : cell.form->getChildren()) {
                    auto* layer = dynamic_cast<engine::ColorLayer*>(k);
                    // A darkened cell is known by a black layer of alpha 180 laid over it; a layer
                    // of another colour does not count.
                    if (layer && layer->getColor4B() == engine::Color4B(0, 0, 0, 180)) cell.dark = true;
                }
                out.push_back(cell);
            }
        }
        return out;
    }
    static Dax::CWidgetForm* Container(Dax::CWidgetForm* pane)
    {
        auto* scroll = Child<Dax::CScrollWidget>(pane, "flip_area_jinenggezhi");
        if (!scroll) return nullptr;
        for (engine::Node* n : scroll->getChildren())
            if (auto* form = dynamic_cast<Dax::CWidgetForm*>(n)) return form;
        return nullptr;
    }
    // The frame name of the skill picture, or "-" for a missing icon or one without a picture,
    // which is how empty cells are recognised.
    static std::string Frame(Dax::CIcon* icon)
    {
        return icon && icon->GetForeImage() ? icon->GetForeImage()->getFrameName() : std::string("-");
    }
};

// Sends the same record under different reply types, so just the type decides what is shown. Where
// tab and reply agree, the three panes of that kind appear; where they differ, none do.
TEST_F(RankingDetail, ThePetAndMountRankingsFillTheirOwnPanesAndRefuseARecordOfAnotherKind)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithPaneTexts());
    auto names = [this]() {
        std::vector<std::string> out;
        for (int i = 0; i < 3; ++i) out.push_back(Pane(i) ? Pane(i)->GetName() : std::string("-"));
        return out;
    };
    struct Case {
        int tab, replyType;
        std::vector<std::string> panes;
        int reports;
    };
    const Case cases[] = {
        {1, 1, {"top_bangqi", "top_jueseshuxing", "top_zhuangbei"}, 0},
        {2, 2, {"top_zuoqizhuangbei", "top_zuoqizengjiashuxing", "top_jinengtongyong"}, 0},
        {6, 6, {"top_meiren", "top_meirenshuxing", "top_jinengtongyong"}, 0},
        // The tab is the pet's, the records a mount's, and the other way round: each
        // pane refuses the record with its report.
        {6, 2, {"-", "-", "-"}, 3},
        {2, 6, {"-", "-", "-"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.tab) + " " + std::to_string(c.replyType));
        if (m_list->GetRankingType() != c.tab) ChooseTab(BoxOfType(c.tab));
        // Reports add up over the cases, so each case compares the growth and not the total.
        const int before = Reports();
        Deliver(MsgId::kRankingReply, Reply(0, static_cast<uint8_t>(c.replyType), {{Mount(1, 5)}}));
        EXPECT_EQ(names(), c.panes);
        EXPECT_EQ(Reports() - before, c.reports);
    }
}

TEST_F(RankingDetail, ThePetPictureIsThePortraitOrTheDefaultAndWithoutEitherThePaneStaysAway)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithPaneTexts());
    // No picture at all: the pane is not shown, and nothing is reported.
    ASSERT_EQ(std::remove(Asset("pet_show/0.png.bt").c_str()), 0);
    // Taken once for the whole test. The three pets up to the default picture must add nothing to
    // it, and the unknown pet at the end adds three.
    const int before = Reports();
    Show(6, Full(7, "[S1]丙"));
    EXPECT_EQ(Pane(0), nullptr);
    EXPECT_NE(Pane(1), nullptr);
    EXPECT_EQ(Reports(), before);

    const std::string portrait = "pet_show/" + std::to_string(kPetPortrait) + ".png.bt";
    // The default picture is still deleted at this point, so the pane can be there because of the
    // portrait alone.
    ASSERT_TRUE(uiw::SaveBytes(Asset(portrait), uiw::TinyImage(20, 20)));
    Show(6, Full(5, "[S1]甲"));
    ASSERT_NE(Pane(0), nullptr);
    EXPECT_EQ(TextOf(Pane(0), "static_txt_mc"), "青鸾");
    auto* picture = Child<Dax::CIcon>(Pane(0), "icon_mr");
    ASSERT_NE(picture, nullptr);
    // The texture key may start with the folder the test's assets lie in, so just its end is
    // compared.
    EXPECT_TRUE(EndsWith(TextureOf(picture->GetForeImage()), portrait)) << TextureOf(picture->GetForeImage());

    // The portrait goes and the default comes back, which leaves the fallback as the one picture
    // to be found.
    ASSERT_EQ(std::remove(Asset(portrait).c_str()), 0);
    ASSERT_TRUE(uiw::SaveBytes(Asset("pet_show/0.png.bt"), uiw::TinyImage(16, 16)));
    Show(6, Full(6, "[S1]乙"));
    ASSERT_NE(Pane(0), nullptr);
    picture = Child<Dax::CIcon>(Pane(0), "icon_mr");
    EXPECT_TRUE(EndsWith(TextureOf(picture->GetForeImage()), "pet_show/0.png.bt")) << TextureOf(picture->GetForeImage());
    EXPECT_EQ(Reports(), before);

    // A pet without a template shows no pet panes at all.
    loopback::RankingSnapshot unknown = Full(8, "[S1]丁");
    // The default picture exists again here, so it is the missing template that keeps the panes
    // away, not a missing file. Each of the three panes writes its own report.
    unknown.petModel = 4242;
    Show(6, unknown);
    EXPECT_EQ(Pane(0), nullptr);
    EXPECT_EQ(Pane(1), nullptr);
    EXPECT_EQ(Pane(2), nullptr);
    EXPECT_EQ(Reports(), before + 3);
}

// The template object is shared, while a record's level calls for values of its own. The test
// reads the template before the first pet and after each one to show that filling the pane writes
// nothing back.
TEST_F(RankingDetail, ThePetAttributesAreThoseOfItsLevelAndLeaveTheSharedTemplateAsItWas)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithPaneTexts());
    Dax::CPet* shared = dynamic_cast<Dax::CPet*>(
        Dax::CTempletMgr::GetInstance()->GetTempletObj(Dax::ECT_PET, static_cast<unsigned int>(kPetModel)));
    ASSERT_NE(shared, nullptr);
    const int sharedHp = shared->GetMaxpHP();
    const int sharedAttack = shared->GetAttack();
    struct Case {
        int level;
        std::vector<std::string> values;  // max HP, attack, critical, dodge, attack speed
    };
    // The level is cut to a byte on its way: 281 - 256 = 25, so the second case finds the same row
    // as the first. The third case comes last so that leftovers from level 25 would show up in
    // place of the zeros.
    const Case cases[] = {
        {kPetRowLevel, {"2500", "250", "25", "26", "900"}},
        // The level goes as a byte: 281 is level 25.
        {256 + kPetRowLevel, {"2500", "250", "25", "26", "900"}},
        // No row for the level: nothing carried over from the level shown before.
        {kPetRowLevel + 1, {"0", "0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        loopback::RankingSnapshot s = Full(5, "[S1]甲");
        s.petLevel = c.level;
        Show(6, s);
        Dax::CWidgetForm* pane = Pane(1);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->GetName(), "top_meirenshuxing");
        std::vector<std::string> values;
        // The names follow the order of the expected values: max HP, attack, critical, dodge,
        // attack speed.
        for (const char* n : {"static_txt_smsz", "static_txt_gjsz", "static_txt_bjsz", "static_txt_sbsz", "static_txt_gssz"})
            values.push_back(TextOf(pane, n));
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(shared->GetMaxpHP(), sharedHp);
        EXPECT_EQ(shared->GetAttack(), sharedAttack);
    }
    Dax::CWidgetForm* pane = Pane(1);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(TextOf(pane, "static_txt_mrsx"), T(103310024));
    EXPECT_EQ(TextOf(pane, "static_txt_weizhuren"), T(103310030));
}

// Added values of zero are skipped and the others move up, so a row has no fixed attribute. The
// label is taken from the attribute and the value is appended to it without a space.
TEST_F(RankingDetail, ThePetsAddedAttributesFillThreeRowsWithTheirLabelsAndItsFitCountInDigits)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithPaneTexts());
    const std::vector<std::string> rows = {"static_txt_shengming2", "static_txt_gongji2", "static_txt_baoji2"};
    // Tens first, then units. A count of 7 leaves the tens without a picture, written "-", and
    // shows 7 in the units; 12 fills both places; 0 still shows one digit.
    const std::vector<std::string> digits = {"currency_no_1_02", "currency_no_1_01"};
    struct Case {
        const char* what;
        std::vector<int32_t> adds;  // hp, mp, attack, defence, crit, dodge
        int fits;
        std::vector<std::string> shown;
        std::string digits;
        int reports;
    };
    // The labels by attribute are 103320006 for HP, 07 for MP, 02 for attack, 03 for defence, 04
    // for crit and 05 for dodge. In the third case HP, MP and attack use up the three rows, and
    // defence is the one reported.
    const Case cases[] = {
        {"MP alone: its label directly followed by the value", {0, 7, 0, 0, 0, 0}, 7,
         {T(103320007) + "7", "layout static_txt_gongji2", "layout static_txt_baoji2"}, "- currency_no_1_7.png ", 0},
        {"crit and dodge in the table's order", {0, 0, 0, 0, 4, 5}, 12,
         {T(103320004) + "4", T(103320005) + "5", "layout static_txt_baoji2"},
         "currency_no_1_2.png currency_no_1_1.png ", 0},
        {"four values: three shown, the fourth reported, the pane stays", {1, 2, 3, 4, 0, 0}, 0,
         {T(103320006) + "1", T(103320007) + "2", T(103320002) + "3"}, "- currency_no_1_0.png ", 1},
        {"a fit count of three digits does not fit two: refused and reported, the pane stays",
         {0, 0, 0, 9, 0, 0}, 100,
         {T(103320003) + "9", "layout static_txt_gongji2", "layout static_txt_baoji2"}, "  ", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loopback::RankingSnapshot s = Full(5, "[S1]甲");
        // The snapshot holds a plain array, so the six values are copied over one by one; each
        // case has to list all six.
        for (int i = 0; i < 6; ++i) s.petAdds[i] = c.adds[static_cast<size_t>(i)];
        s.petHt = c.fits;
        const int before = Reports();
        Show(6, s);
        Dax::CWidgetForm* pane = Pane(1);
        ASSERT_NE(pane, nullptr);
        std::vector<std::string> shown;
        for (const std::string& r : rows) shown.push_back(TextOf(pane, r));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(Digits(pane, digits), c.digits);
        EXPECT_EQ(Reports() - before, c.reports);
    }
}

// Each case sends a pet with a different number of skills and checks the grid in two passes: first
// the place and picture of the cells together with the maps the window keeps, then a tap on each
// cell.
TEST_F(RankingDetail, ThePetSkillGridHasTwoRowsOfCellsThatAllListenAndTheSkillsFillItRowByRow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithPaneTexts());
    const float step = PixelToPhysical(72.f);
    struct Case {
        size_t skills;
        int columns;
    };
    // n / 2 + 1 columns, at least 2.
    const Case cases[] = {{0, 2}, {1, 2}, {3, 2}, {4, 3}, {5, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skills);
        loopback::RankingSnapshot s = Full(5, "[S1]甲");
        s.petLevel = kPetRowLevel;
        // Instance ids start at 10 and template ids at 4101, so a mix-up of the two would be
        // noticed in the checks below.
        for (size_t i = 0; i < c.skills; ++i) s.petSkills.push_back(PetSkill(10 + i, 4101 + static_cast<int32_t>(i)));
        Show(6, s);
        Dax::CWidgetForm* pane = Pane(2);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->GetName(), "top_jinengtongyong");
        const std::vector<Cell> cells = Cells(pane);
        ASSERT_EQ(cells.size(), static_cast<size_t>(2 * c.columns));
        Dax::CWidgetForm* container = Container(pane);
        ASSERT_NE(container, nullptr);
        EXPECT_FLOAT_EQ(container->getContentSize().width, PixelToPhysical(72.f * static_cast<float>(c.columns)));
        EXPECT_FLOAT_EQ(container->getContentSize().height, 2 * step);
        // The maps hold entries for real skills alone. Empty cells are drawn and listen, but have
        // no icon in the map, which is how a tap on them is told apart.
        ASSERT_EQ(m_list->GetPetSkillIcons().size(), c.skills);
        ASSERT_EQ(m_list->GetPetSkills().size(), c.skills);
        for (size_t k = 0; k < cells.size(); ++k) {
            SCOPED_TRACE(k);
            // Row by row: with three columns, cell 4 lies in row 4 / 3 = 1 and column 4 % 3 = 1.
            const int row = static_cast<int>(k) / c.columns;
            const int column = static_cast<int>(k) % c.columns;
            EXPECT_FLOAT_EQ(cells[k].form->getPosition().x, step * static_cast<float>(column));
            // The y axis points up, so the first row sits at 72 and the second at 0.
            EXPECT_FLOAT_EQ(cells[k].form->getPosition().y, PixelToPhysical(72.f - 72.f * static_cast<float>(row)));
            if (k < c.skills) {
                EXPECT_EQ(Frame(cells[k].icon), "skill_60_" + std::to_string(4101 + k) + ".png");
                EXPECT_EQ(m_list->GetPetSkillIcons().at(static_cast<int>(k)), cells[k].icon);
                const Dax::SSkillInfo& kept = m_list->GetPetSkills().at(static_cast<int>(k));
                EXPECT_EQ(kept.nSkillId, 4101 + static_cast<int>(k));
                EXPECT_EQ(kept.llInstanceId, 10u + k);
                // PetSkill sent one effect pair, so an empty list here means that it was dropped
                // on the way and not that it was never sent.
                EXPECT_TRUE(kept.effects.empty()) << "the skill is kept without its pairs";
            } else {
                EXPECT_EQ(Frame(cells[k].icon), "-");
            }
        }
        // Every cell listens: a skill's cell shows its tip, an empty one is reported.
        Dax::CPetSkillTips& tips = Dax::CTipsMgr::GetInstance()->GetPetSkillTips();
        for (size_t k = 0; k < cells.size(); ++k) {
            // Read before each tap, since the empty cells tapped earlier have already added to the
            // count.
            const int before = Reports();
            TapOnce(cells[k].icon);
            if (k < c.skills) {
                EXPECT_EQ(tips.GetSkillId(), 4101u + k);
                EXPECT_EQ(Reports(), before);
            } else {
                EXPECT_EQ(Reports(), before + 1) << k;
            }
        }
    }
    // A null sender must be tolerated. Nothing is compared afterwards; the call just has to
    // return.
    m_list->_OnSkillIconClick(nullptr);
}

// The maximum of 60 comes from the pet's template, the level from the record.
TEST_F(RankingDetail, ThePetSkillPaneShowsTheLevelAgainstTheTemplatesMaximum)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithPaneTexts());
    struct Case {
        int level;
        std::string text;
        float percent;
    };
    // The bar is set in whole percent, rounded down: 25 * 100 / 60 is 41.67 and gives 41, and 59
    // gives 98, so the bar is full at the maximum level and not before.
    const Case cases[] = {{25, "25/60", 41.f}, {60, "60/60", 100.f}, {0, "0/60", 0.f}, {59, "59/60", 98.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        loopback::RankingSnapshot s = Full(5, "[S1]甲");
        s.petLevel = c.level;
        Show(6, s);
        Dax::CWidgetForm* pane = Pane(2);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(TextOf(pane, "static_txt_mc"), T(103320008));
        EXPECT_EQ(TextOf(pane, "static_txt_mrjn2"), T(103320009));
        EXPECT_EQ(TextOf(pane, "static_txt_mrdj"), c.text);
        auto* bar = Child<Dax::CProgressUI>(pane, "top_frame_load1");
        ASSERT_NE(bar, nullptr);
        EXPECT_FLOAT_EQ(bar->GetPercentage(), c.percent);
    }
}

TEST_F(RankingDetail, TheMountPicturePaneShowsNameGradePotentialAndThePiecesInTheirSlots)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithPaneTexts());
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Checked before the first mount is shown, because showing the pane is what loads the sheet.
    // If another step had loaded it already, the check after Show would prove nothing.
    ASSERT_EQ(frames->spriteFrameByName("mounts_horsename_0.png"), nullptr) << "the mount sheet is not loaded yet";
    loopback::RankingSnapshot s = Mount(1, 5);
    // A worn piece of kind 1 among the mount's pieces has no slot here.
    s.mountEquip = {Piece(0, kReins), Piece(0, kSword), Piece(0, kSaddle)};
    Show(2, s);
    Dax::CWidgetForm* pane = Pane(0);
    ASSERT_NE(pane, nullptr);
    EXPECT_NE(frames->spriteFrameByName("mounts_horsename_0.png"), nullptr);
    // Grade 1 looks both pictures up with 0.
    auto* name = Child<Dax::CIcon>(pane, "icon_zqmc");
    auto* grade = Child<Dax::CIcon>(pane, "icon_zuoqijieji");
    ASSERT_TRUE(name && grade);
    ASSERT_NE(name->GetBackImage(), nullptr);
    ASSERT_NE(grade->GetBackImage(), nullptr);
    // The pictures are numbered from 0 and the grades from 1, so the lookup uses the grade less
    // one.
    EXPECT_EQ(name->GetBackImage()->getFrameName(), "mounts_horsename_0.png");
    EXPECT_EQ(grade->GetBackImage()->getFrameName(), "currency_level_0.png");
    // Five places from the highest to the lowest. The value 4321 has four digits, so the first
    // place stays without a picture.
    EXPECT_EQ(Digits(pane, {"currency_no_1_05", "currency_no_1_04", "currency_no_1_03", "currency_no_1_02",
                            "currency_no_1_01"}),
              "- currency_no_1_4.png currency_no_1_3.png currency_no_1_2.png currency_no_1_1.png ");

    const std::map<int, Dax::CWidget*>& icons = m_list->GetEquipIcons();
    // Three pieces were sent, but the sword has no slot. The reins keep key 0 and the saddle key
    // 2, not 1, because a tap uses the key as an index into the mount's own list of pieces.
    ASSERT_EQ(icons.size(), 2u);
    // Keyed by the piece's index in the mount's list: the piece without a slot keeps its place.
    ASSERT_EQ(icons.count(0) + icons.count(2), 2u);
    auto* reins = dynamic_cast<Dax::CItemIconBox*>(icons.at(0));
    auto* saddle = dynamic_cast<Dax::CItemIconBox*>(icons.at(2));
    ASSERT_TRUE(reins && saddle);
    for (const auto& c : {std::make_pair(reins, "top_grid_js1"), std::make_pair(saddle, "top_grid_aj1")}) {
        Dax::CStaticImage* slot = Child<Dax::CStaticImage>(pane, c.second);
        ASSERT_NE(slot, nullptr);
        const engine::Size& size = slot->getContentSize();
        // The icon's position is its centre while the slot's is its lower left corner, so half the
        // slot's size is added. One unit of tolerance allows for rounding.
        EXPECT_NEAR(c.first->getPosition().x, slot->getPosition().x + size.width / 2, 1.f) << c.second;
        EXPECT_NEAR(c.first->getPosition().y, slot->getPosition().y + size.height / 2, 1.f) << c.second;
    }
    // The tips come from the mount's own pieces, by the icon's key.
    auto* horse = dynamic_cast<Dax::RankingDataHorse*>(m_list->GetSelectedData());
    // The selected record is held through a base type; the cast also confirms that it really is a
    // mount's record.
    ASSERT_NE(horse, nullptr);
    // The icon points at the very piece in the record and not at a copy, so the record has to live
    // as long as the icon does.
    EXPECT_EQ(reins->GetBindingItem(), horse->vHorseequipinfo[0]);
    Dax::CEquipTips& tips = Dax::CTipsMgr::GetInstance()->GetEquipTips();
    m_list->_OnEquipIconClick(reins);
    EXPECT_EQ(tips.GetTemplateId(), kReins);
    EXPECT_EQ(tips.GetFrom(), 2);
    m_list->_OnEquipIconClick(saddle);
    EXPECT_EQ(tips.GetTemplateId(), kSaddle);
}

// The pane needs both pictures and the grade record, and one missing part is enough to hide it.
// The grades are picked so that a different part is missing in each of the two hidden cases.
TEST_F(RankingDetail, AMountGradeWithoutItsPicturesOrItsRecordHidesThePicturePane)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithPaneTexts());
    struct Case {
        const char* what;
        int grade;
        bool shown;
    };
    const Case cases[] = {
        {"grade 2", 2, true},
        {"grade 3 has pictures but no grade record", 3, false},
        {"grade 11 has no name picture", 11, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Reports();
        Show(2, Mount(c.grade, 5));
        EXPECT_EQ(Pane(0) != nullptr, c.shown);
        if (!c.shown) {
            // Other panes may report the same mount too, so the check asks for growth and not for
            // an exact number.
            EXPECT_GT(Reports(), before);
        }
    }
}

// A mount without a grade record adds nothing. The pane is then still shown with its labels, but
// the value texts are left alone, so they read as in the layout and not as zeros.
TEST_F(RankingDetail, TheMountAttributePaneShowsWhatTheMountAddsAndKeepsTheLayoutTextsWithoutIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithPaneTexts());
    const std::vector<std::string> values = {"static_txt_smsz", "static_txt_nlsz", "static_txt_tlsz",
                                             "static_txt_gjsz", "static_txt_fysz", "static_txt_bjsz",
                                             "static_txt_sbsz", "static_txt_yssz"};
    struct Case {
        const char* what;
        int grade;
        std::vector<std::string> shown;
    };
    // Grade 1 level 5: HP 100, SP 8, attack 20, crit 2, move speed 6 and the other types at 0.
    const Case cases[] = {
        {"the bonus row", 1, {"100", "0", "8", "20", "0", "2", "0", "6"}},
        {"no grade record, so nothing added", 3,
         {"layout static_txt_smsz", "layout static_txt_nlsz", "layout static_txt_tlsz", "layout static_txt_gjsz",
          "layout static_txt_fysz", "layout static_txt_bjsz", "layout static_txt_sbsz", "layout static_txt_yssz"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Show(2, Mount(c.grade, 5));
        Dax::CWidgetForm* pane = Pane(1);
        ASSERT_NE(pane, nullptr);
        std::vector<std::string> shown;
        for (const std::string& v : values) shown.push_back(TextOf(pane, v));
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(TextOf(pane, "static_txt_me"), T(103310031));
        EXPECT_EQ(TextOf(pane, "static_txt_shengming"), T(103310032));
        EXPECT_EQ(TextOf(pane, "static_txt_yisu"), T(103310039));
    }
}

// Sends the skills out of order and expects them sorted by the grade that opens them. A skill is
// darkened when that grade is above the mount's own, yet it keeps its picture, its level text and
// its place.
TEST_F(RankingDetail, TheMountSkillGridDarkensTheSkillsAboveTheGradeAndFillsRowByRow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithPaneTexts());
    // Kept in the order of the grades that open them: 101, 102 (1), 201 (2), 301, 302 (3).
    Show(2, Mount(2, 24,
                  {MountSkill(kSkillGrade3), MountSkill(kSkillGrade1), MountSkill(kSkillGrade2, 7),
                   MountSkill(kSkillGrade3b), MountSkill(kSkillGrade1b)}));
    Dax::CWidgetForm* pane = Pane(2);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(TextOf(pane, "static_txt_mc"), T(103320010));
    EXPECT_EQ(TextOf(pane, "static_txt_mrjn2"), T(103320011));
    EXPECT_EQ(TextOf(pane, "static_txt_mrdj"), "24/30");
    // The level cap comes from the grade record: 30 for grade 2, so 24 * 100 / 30 = 80.
    EXPECT_FLOAT_EQ(Child<Dax::CProgressUI>(pane, "top_frame_load1")->GetPercentage(), 80.f);
    // Five skills: three columns, 1-3 above, 4 and 5 and an empty cell below.
    const std::vector<Cell> cells = Cells(pane);
    ASSERT_EQ(cells.size(), 6u);
    // Five skills give 5 / 2 + 1 = 3 columns, the same rule as in the pet's grid.
    EXPECT_FLOAT_EQ(Container(pane)->getContentSize().width, PixelToPhysical(3 * 72.f));
    const struct {
        std::string frame;
        std::string level;
        // The mount has grade 2, so the skills of grades 1 and 2 stay bright and the two of grade
        // 3 are dark. The sixth cell is empty: it has no picture, keeps its layout text and is not
        // darkened.
        bool dark;
    } expected[6] = {{"skill_60_101.png", "3/12", false}, {"skill_60_102.png", "3/12", false},
                     {"skill_60_201.png", "7/12", false}, {"skill_60_301.png", "3/12", true},
                     {"skill_60_302.png", "3/12", true},  {"-", "layout static_txt_jndj", false}};
    for (size_t k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(Frame(cells[k].icon), expected[k].frame);
        EXPECT_EQ(TextOf(cells[k].form, "static_txt_jndj"), expected[k].level);
        EXPECT_EQ(cells[k].dark, expected[k].dark);
        EXPECT_FLOAT_EQ(cells[k].form->getPosition().y, k < 3 ? PixelToPhysical(72.f) : 0.f);
    }
    // Five icons for six cells, as the empty one is not kept.
    EXPECT_EQ(m_list->GetHorseSkillIcons().size(), 5u);
    // A tap shows the tip of the skill by its id; the empty cell listens and is reported.
    Dax::CPetSkillTips& tips = Dax::CTipsMgr::GetInstance()->GetPetSkillTips();
    TapOnce(cells[2].icon);
    EXPECT_EQ(tips.GetSkillId(), static_cast<unsigned>(kSkillGrade2));
    const int before = Reports();
    TapOnce(cells[5].icon);
    EXPECT_EQ(Reports(), before + 1);
    // A null sender is reported here as well, which brings the total to two since the count was
    // taken.
    m_list->_OnHorseSkillIconClick(nullptr);
    EXPECT_EQ(Reports(), before + 2);

    // On grade 1 the grade-2 skill is darkened as well.
    Show(2, Mount(1, 15, {MountSkill(kSkillGrade2), MountSkill(kSkillGrade1)}));
    pane = Pane(2);
    ASSERT_NE(pane, nullptr);
    // Grade 1 has a cap of 20, so 15 gives 75 percent. The grade 2 skill was sent first but sorts
    // second, and it is now the dark one.
    EXPECT_EQ(TextOf(pane, "static_txt_mrdj"), "15/20");
    EXPECT_FLOAT_EQ(Child<Dax::CProgressUI>(pane, "top_frame_load1")->GetPercentage(), 75.f);
    const std::vector<Cell> two = Cells(pane);
    ASSERT_EQ(two.size(), 4u);
    EXPECT_FALSE(two[0].dark);
    EXPECT_TRUE(two[1].dark);
}

// The pane is all or nothing: one skill without a record takes it away even though the other skill
// is good. That case is silent, while a missing grade record is reported.
TEST_F(RankingDetail, AMountSkillWithoutItsRecordOrAGradeWithoutItsRecordHidesTheSkillPane)
{
    ASSERT_NO_FATAL_FAILURE(EnterWithPaneTexts());
    struct Case {
        const char* what;
        loopback::RankingSnapshot snapshot;
        bool shown;
        std::string level;
        float percent;
        bool reported;
    };
    // The last case has a cap of 0, where a percentage would mean dividing by zero. The bar stays
    // at 0 and the text still shows the level against the cap.
    const Case cases[] = {
        {"a skill without its record: quietly away", Mount(1, 5, {MountSkill(kSkillGrade1), MountSkill(kSkillNoRow)}),
         false, "", 0.f, false},
        {"a grade without its record", Mount(3, 5, {MountSkill(kSkillGrade1)}), false, "", 0.f, true},
        {"a level cap of 0 is an empty bar", Mount(10, 5, {MountSkill(kSkillGrade1)}), true, "5/0", 0.f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = Reports();
        Show(2, c.snapshot);
        Dax::CWidgetForm* pane = Pane(2);
        EXPECT_EQ(pane != nullptr, c.shown);
        if (pane) {
            EXPECT_EQ(TextOf(pane, "static_txt_mrdj"), c.level);
            EXPECT_FLOAT_EQ(Child<Dax::CProgressUI>(pane, "top_frame_load1")->GetPercentage(), c.percent);
        } else {
            // The good skill comes first in the list, so an icon may have been made for it before
            // the other one failed. The map has to end up empty, or it would point to icons of a
            // pane that is gone.
            EXPECT_TRUE(m_list->GetHorseSkillIcons().empty()) << "no icon of a pane not shown";
        }
        // The picture pane of grade 3 reports its missing record as well.
        EXPECT_EQ(Reports() > before, c.reported);
    }
}

// One widget is taken out of each layout. Five layouts cover the six panes, because the pet and
// the mount share the skill layout.
TEST_F(RankingDetail, APetOrMountPaneLayoutWithoutAWidgetIsNotShown)
{
    // Filled before entering, so that the layouts are saved without these widgets.
    m_omit["top_meirenshuxing.ui"] = {"currency_no_1_01"};
    m_omit["top_jinengtongyong.ui"] = {"top_frame_load1"};
    m_omit["top_zuoqizhuangbei.ui"] = {"top_grid_tt1"};
    m_omit["top_zuoqizengjiashuxing.ui"] = {"static_txt_tili"};
    m_omit["top_meiren.ui"] = {"icon_mr"};
    ASSERT_NO_FATAL_FAILURE(EnterWithPaneTexts());
    for (int type : {6, 2}) {
        SCOPED_TRACE(type);
        const int before = Reports();
        Show(type, Mount(1, 5));
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Pane(i), nullptr) << i;
        // One report for each pane: it gives up at the missing widget and does not hinder the
        // other two.
        EXPECT_EQ(Reports() - before, 3);
    }
}
