// The skill book's two skill lists: the hero's skills of a page's category stacked top
// to bottom in the hero's order, the list layout, scrolling to the first entry, the
// entries a learned skill adds and the levels, money and true qi they follow.
#include "BookKit.h"

#include <cmath>

#include "Eneity/EPlayerAttributes.h"
#include "Logic/Package/BackPackage.h"
#include "fixtures/HeroSkillRecords.h"
#include "ui/UiWriter.h"

namespace skillbooktest {
namespace {

// Drives the skill book's list pages with a hero whose skills come from test records, and checks
// entry order, positions and texts. A test first fills owned or skills if it needs more than the
// fixture's defaults, then calls Enter and Open, and only then reads Book. Posted message 209
// selects a page, which is built the first time it is selected; frames must run before its list
// can be read. Later changes arrive as server messages, learned skills or directly dispatched
// events, and are checked on the same entries and labels.
class BookLists : public BookTest {
protected:
    // A form of one size, for the list layout.
    void WriteAssets() override
    {
        BookTest::WriteAssets();
        for (const auto& row : rows) {
            uiw::UiWriter w;
            uiw::Common c;
            c.name = row.first;
            c.width = row.second.width;
            c.height = row.second.height;
            w.Root(c, 0);
            ASSERT_TRUE(w.Save(m_assets + "/ui/960X640/" + row.first + ".ui"));
        }
    }
    // The heights differ so that each expected position can come from one stacking order only; the
    // widths differ so that centring shows for each row.
    std::vector<std::pair<std::string, engine::Size>> rows = {
        {"row_a", engine::Size(100, 40)}, {"row_b", engine::Size(80, 60)}, {"row_c", engine::Size(60, 50)}};
};

TEST_F(BookLists, TheListLayoutStacksTheLastChildAtTheBottom)
{
    // A fatal assertion inside a helper returns from the helper only; this wrapper makes the test
    // stop as well instead of going on with a half-entered hero.
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Book(), nullptr);
    Dax::CWidgetForm* list = Dax::CWidgetForm::Node("ui/itemsbar.ui");
    ASSERT_NE(list, nullptr);
    // The width of 200 must survive the layout, while the height of 10 is a wrong value that the
    // layout has to replace.
    list->setContentSize(engine::Size(200, 10));
    Dax::CScrollWidget* area = Area("mozi_flip_area");
    ASSERT_NE(area, nullptr);
    area->SetContainer(list);
    for (const auto& row : rows)
        list->addChild(Dax::CWidgetForm::Node(("ui/" + row.first + ".ui").c_str()));

    Book()->_UpdatePostion(list);
    const std::vector<engine::Node*>& kids = list->getChildren();
    ASSERT_EQ(kids.size(), 3u);
    // Worked from the bottom up: row_c stands at 0, row_b on top of its 50, and row_a at 50 + 60 =
    // 110. The first child is therefore the topmost.
    const float ys[] = {110, 50, 0};
    // Each row is centred in the width of 200: (200 - 100) / 2 = 50, (200 - 80) / 2 = 60 and (200
    // - 60) / 2 = 70.
    const float xs[] = {50, 60, 70};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(kids[i]->getPositionY(), ys[i]);
        EXPECT_FLOAT_EQ(kids[i]->getPositionX(), xs[i]);
    }
    // 40 + 60 + 50, the sum of the row heights with no gap between them.
    EXPECT_FLOAT_EQ(list->getContentSize().height, 150.f);
    EXPECT_FLOAT_EQ(list->getContentSize().width, 200.f);
    // The scroll area holding it takes the new size.
    EXPECT_FLOAT_EQ(area->GetContainer()->getContentSize().height, 150.f);
    // No children: height 0; no form at all: nothing.
    list->removeAllChildrenWithCleanup(true);
    Book()->_UpdatePostion(list);
    EXPECT_FLOAT_EQ(list->getContentSize().height, 0.f);
    Book()->_UpdatePostion(nullptr);
}

TEST_F(BookLists, ThePagesListTheHerosSkillsOfTheirCategoryFirstAtTheTop)
{
    // B is given before A, so the dragon list has to show B first if it follows the hero's order.
    owned.push_back({711, kDragonB, 1, {}, -1});
    owned.push_back({712, kOdd, 1, {}, -1});
    owned.push_back({713, kDragonA, 1, {}, -1});
    owned.push_back({714, 4999, 1, {}, -1});  // no record
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Book(), nullptr);
    Dax::CSkillUI& book = *Book();
    // Neither the odd skill nor the one without a record appears here, and the dragon skills wait
    // for their own page.
    EXPECT_EQ(ListedTopDown(book, book.GetMoZiList()), (std::vector<int>{kSlash, kWhirl, kGuard, kCalm, kTriple}));
    EXPECT_EQ(book.GetLYSkillList(), nullptr) << "built on first selection";

    Dax::CWidgetForm* page = In<Dax::CWidgetForm>(BookWindow(), "form_mozi");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(TextOf(page, "moziskillintro_txt"), T(101110001));
    EXPECT_EQ(TextOf(page, "money_txt1"), std::to_string(kHeroMoney));
    EXPECT_EQ(TextOf(page, "zhenqi_txt1"), std::to_string(kHeroZhenQi));
    EXPECT_EQ(Colour(page, "money_txt1"), "220,220,220");
    EXPECT_EQ(Colour(page, "zhenqi_txt1"), "220,220,220");

    // Five entries of 80: the list is 400 high, scrolled so that its top meets the area's.
    Dax::CScrollWidget* area = Area("mozi_flip_area");
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->GetContainer(), book.GetMoZiList());
    EXPECT_EQ(area->GetDirection(), 1);
    EXPECT_FLOAT_EQ(book.GetMoZiList()->getContentSize().height, 400.f);
    // The list's position is its lower edge, so a list 400 high has its top at the area's height
    // when it sits at that height minus 400. For a list taller than the area this value is
    // negative.
    EXPECT_FLOAT_EQ(book.GetMoZiList()->getPositionY(), uiw::kSkillBookAreaH - 400.f);
    EXPECT_FLOAT_EQ(area->GetMinDistance().height, 80.f) << "the mean entry height";

    // Selecting the page goes through a posted message, so the list exists only after frames have
    // run.
    Post(209, Short(3));
    Frames(2);
    ASSERT_NE(book.GetLYSkillList(), nullptr);
    EXPECT_EQ(ListedTopDown(book, book.GetLYSkillList()), (std::vector<int>{kDragonB, kDragonA}));
    Dax::CWidgetForm* dragon = In<Dax::CWidgetForm>(BookWindow(), "form_xinfaskill");
    EXPECT_EQ(TextOf(dragon, "longyuanskillintro_txt"), T(101110001));
    EXPECT_EQ(TextOf(dragon, "money_txt3"), std::to_string(kHeroMoney));
    // Switching back keeps the built pages and their entries.
    const size_t entries = book.GetSkillButtons().size();
    // Five entries of the first page plus two dragon skills; the odd skill and the one without a
    // record add none while the pages are built.
    EXPECT_EQ(entries, 7u);
    Post(209, Short(2));
    Frames(2);
    Post(209, Short(3));
    Frames(2);
    // A page rebuilt on each selection would add its entries again and raise this count.
    EXPECT_EQ(book.GetSkillButtons().size(), entries);
}

TEST_F(BookLists, AnEmptyListGetsNoSnappingStepOverZeroEntries)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Book(), nullptr);
    Post(209, Short(3));
    Frames(2);
    Dax::CScrollWidget* area = Area("xinfaskill_flip_area");
    ASSERT_NE(area, nullptr);
    ASSERT_NE(Book()->GetLYSkillList(), nullptr);
    EXPECT_FLOAT_EQ(Book()->GetLYSkillList()->getContentSize().height, 0.f);
    // The step is the mean entry height, and with no entries a plain division would be 0 / 0,
    // which is NaN in floating point. NaN would then spread into any position computed from it.
    EXPECT_FALSE(std::isnan(area->GetMinDistance().height));
    EXPECT_FALSE(std::isnan(area->GetMinDistance().width));
    // Frames of the empty list go by without a step to snap to.
    Frames(3);
    EXPECT_NE(Book(), nullptr);
}

TEST_F(BookLists, ASkillLearnedIntoAFilledListKeepsTheEntriesInView)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Book(), nullptr);
    Dax::CSkillUI& book = *Book();
    // World positions are recorded because the positions inside the list do change: the last child
    // stands at 0, so a sixth entry lifts the other five by 80. The list itself has to move down
    // by the same 80 to keep them in view.
    std::vector<std::pair<int, float>> before;
    for (Dax::CSkillButtonUI* entry : book.GetSkillButtons())
        before.push_back({entry->GetSkillId(), WorldY(entry->GetShowForm())});
    ASSERT_EQ(before.size(), 5u);

    ASSERT_NO_FATAL_FAILURE(Learn(kNewSword, 706));
    EXPECT_EQ(ListedTopDown(book, book.GetMoZiList()),
              (std::vector<int>{kSlash, kWhirl, kGuard, kCalm, kTriple, kNewSword}));
    size_t i = 0;
    for (Dax::CSkillButtonUI* entry : book.GetSkillButtons()) {
        // The new entry is last and has no earlier position to compare with, so only the first
        // five are checked.
        if (i < before.size()) {
            SCOPED_TRACE(entry->GetSkillId());
            EXPECT_FLOAT_EQ(WorldY(entry->GetShowForm()), before[i].second) << "stays in view";
        }
        ++i;
    }
    Dax::CSkillButtonUI* added = book.GetSkillButtons().back();
    EXPECT_EQ(added->GetSkillId(), kNewSword);
    // At the bottom: its top meets the lower edge of the entry above it.
    Dax::CWidgetForm* form = added->GetShowForm();
    // The left side is the new entry's upper edge; the recorded value is the lower edge of the
    // entry that used to be last.
    EXPECT_FLOAT_EQ(form->convertToWorldSpace(engine::Vec2(0, form->getContentSize().height)).y, before.back().second);
    EXPECT_FLOAT_EQ(book.GetMoZiList()->getContentSize().height, 480.f);
    EXPECT_EQ(TextOf(added->GetShowForm(), "skilllevel_txt"), "1");
}

TEST_F(BookLists, ADragonSkillRevealsItsLabelAndAnEmptyListShowsItAtTheTop)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Book(), nullptr);
    Dax::CSkillUI& book = *Book();
    ASSERT_FALSE(Label("skill_btn_jineng_u3")->isVisible());

    // The page is not built: the label shows, the entry waits for the page.
    ASSERT_NO_FATAL_FAILURE(Learn(kDragonA, 721));
    EXPECT_TRUE(Label("skill_btn_jineng_u3")->isVisible());
    // Still the five entries of the first page: learning a skill for a page that is not built
    // makes no entry yet.
    EXPECT_EQ(book.GetSkillButtons().size(), 5u);
    Post(209, Short(3));
    Frames(2);
    // Building the page reads the hero's skills, which by now include the learned one. An entry
    // also kept from the moment of learning would show it twice.
    EXPECT_EQ(ListedTopDown(book, book.GetLYSkillList()), std::vector<int>{kDragonA}) << "once";

    // A skill of no listed category gets its entry, held by the book and shown nowhere.
    ASSERT_NO_FATAL_FAILURE(Learn(kOdd, 722));
    // Five, the dragon skill's entry made with its page, and the odd skill's.
    ASSERT_EQ(book.GetSkillButtons().size(), 7u);
    Dax::CSkillButtonUI* odd = book.GetSkillButtons().back();
    EXPECT_EQ(odd->GetSkillId(), kOdd);
    ASSERT_NE(odd->GetShowForm(), nullptr);
    EXPECT_EQ(odd->GetShowForm()->getParent(), nullptr);
    EXPECT_EQ(ListedTopDown(book, book.GetLYSkillList()), std::vector<int>{kDragonA});
    EXPECT_EQ(ListedTopDown(book, book.GetMoZiList()), (std::vector<int>{kSlash, kWhirl, kGuard, kCalm, kTriple}));
}

TEST_F(BookLists, ADragonSkillWithoutAnEntryLeavesItsBuiltPageAndLabelAsTheyWere)
{
    // Its table knows level 2 only: the entry of level 1 cannot be made.
    const int kDragonHigh = 3004;
    // Added before Enter so that the record is in the table the hero's skills are looked up in.
    skills.push_back(Category(Skill(kDragonHigh, 2, "龙高", 1, 1000, 5), 2));
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Book(), nullptr);
    Dax::CSkillUI& book = *Book();
    Post(209, Short(3));
    Frames(2);
    // The page has to be built first; otherwise learning would take the path that makes no entry
    // at all, and the missing level would not be tried.
    ASSERT_NE(book.GetLYSkillList(), nullptr);
    ASSERT_FALSE(Label("skill_btn_jineng_u3")->isVisible());

    ASSERT_NO_FATAL_FAILURE(Learn(kDragonHigh, 731));
    EXPECT_FALSE(Label("skill_btn_jineng_u3")->isVisible()) << "no entry, no label";
    EXPECT_EQ(book.GetSkillButtons().size(), 5u);
    EXPECT_TRUE(ListedTopDown(book, book.GetLYSkillList()).empty());

    // One that can be made shows both.
    ASSERT_NO_FATAL_FAILURE(Learn(kDragonA, 732));
    EXPECT_TRUE(Label("skill_btn_jineng_u3")->isVisible());
    EXPECT_EQ(ListedTopDown(book, book.GetLYSkillList()), std::vector<int>{kDragonA});
}

TEST_F(BookLists, TheFirstSkillOfAnEmptyListStandsAtTheTopOfItsArea)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Book(), nullptr);
    Dax::CSkillUI& book = *Book();
    Post(209, Short(3));
    Frames(2);
    ASSERT_NE(book.GetLYSkillList(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Learn(kDragonA, 721));
    ASSERT_EQ(ListedTopDown(book, book.GetLYSkillList()), std::vector<int>{kDragonA});
    Dax::CScrollWidget* area = Area("xinfaskill_flip_area");
    ASSERT_NE(area, nullptr);
    Dax::CWidgetForm* form = book.GetSkillButtons().back()->GetShowForm();
    // The entry's upper edge in world space. The list has grown from 0 to 80, so it must also have
    // been scrolled again to meet the top of the area.
    const float top = form->convertToWorldSpace(engine::Vec2(0, form->getContentSize().height)).y;
    const float areaTop = area->convertToWorldSpace(engine::Vec2(0, area->getContentSize().height)).y;
    EXPECT_FLOAT_EQ(top, areaTop);
    EXPECT_FLOAT_EQ(area->GetMinDistance().height, 80.f);
}

TEST_F(BookLists, ALevelChangeReachesEveryEntryOfTheSkill)
{
    // A second instance of the skill: the page makes an entry for each.
    owned.push_back({599, kSlash, 2, {}, -1});
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Book(), nullptr);
    // These pointers are kept across both changes, so the entries must be updated in place and not
    // replaced by new ones.
    std::vector<Dax::CSkillButtonUI*> slashes;
    for (Dax::CSkillButtonUI* entry : Book()->GetSkillButtons())
        if (entry->GetSkillId() == kSlash)
            slashes.push_back(entry);
    ASSERT_EQ(slashes.size(), 2u);

    // The first route is a level-up sent by the server; the second, below, is an event on the
    // hero. Both must reach both entries, not just the first match.
    const fixtures::Bytes up = fixtures::SkillLevelUp(kSlash, 3, 1);
    ServerSends(107105, std::string(up.begin(), up.end()));
    ASSERT_TRUE(UntilHandled(107105));
    Frames(1);
    for (Dax::CSkillButtonUI* entry : slashes)
        EXPECT_EQ(TextOf(entry->GetShowForm(), "skilllevel_txt"), "3") << "level-up";

    // The hero's own record and the event carry the same level, so the two agree whichever one an
    // entry reads. The dispatch runs its listeners at once, so no frame is needed before the
    // check.
    Hero()->GetSkill(kSlash)->nLevel = 1;
    CSkillInfoChangeEvent change;
    change.nSkillId = kSlash;
    change.nLevel = 1;
    Hero()->DispatchEvent(change);
    for (Dax::CSkillButtonUI* entry : slashes)
        EXPECT_EQ(TextOf(entry->GetShowForm(), "skilllevel_txt"), "1") << "skill change";
}

TEST_F(BookLists, LevelsMoneyAndTrueQiReachTheEntriesAndTexts)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Book(), nullptr);
    Dax::CSkillUI& book = *Book();
    Dax::CSkillButtonUI* slash = nullptr;
    for (Dax::CSkillButtonUI* entry : book.GetSkillButtons())
        if (entry->GetSkillId() == kSlash)
            slash = entry;
    ASSERT_NE(slash, nullptr);
    EXPECT_EQ(TextOf(slash->GetShowForm(), "skilllevel_txt"), "2");

    const fixtures::Bytes up = fixtures::SkillLevelUp(kSlash, 3, 1);
    ServerSends(107105, std::string(up.begin(), up.end()));
    ASSERT_TRUE(UntilHandled(107105));
    Frames(1);
    EXPECT_EQ(TextOf(slash->GetShowForm(), "skilllevel_txt"), "3");
    // Level 3 is the last one for this skill, so the entry shows the maximum text there.
    EXPECT_EQ(TextOf(slash->GetShowForm(), "currency_btn_banner3_d1"), T(101120034)) << "the maximum";

    Dax::CWidgetForm* page = In<Dax::CWidgetForm>(BookWindow(), "form_mozi");
    CCMoneyUpdate gold;
    // Kind 1 is gold and kind 0 is copper; the page's money text follows copper alone.
    gold.nKind = 1;
    gold.nValue = 77;
    Dax::CBackPackage::GetInstance()->GetEventDispatcher().DispatchEvent(gold);
    EXPECT_EQ(TextOf(page, "money_txt1"), std::to_string(kHeroMoney)) << "only copper";
    CCMoneyUpdate copper;
    copper.nKind = 0;
    copper.nValue = 4321;
    Dax::CBackPackage::GetInstance()->GetEventDispatcher().DispatchEvent(copper);
    EXPECT_EQ(TextOf(page, "money_txt1"), "4321");

    // The call adds a difference, so this brings the hero's total to exactly 950 whatever it
    // started with.
    Hero()->_AddZhenQi(950 - kHeroZhenQi);
    CRoleAttrChanged level;
    level.nAttr = Dax::EPA_LEVEL;
    Hero()->DispatchEvent(level);
    // The hero already holds 950 here, so the old text shows that the page looks at which
    // attribute changed and does not refresh on every attribute event.
    EXPECT_EQ(TextOf(page, "zhenqi_txt1"), std::to_string(kHeroZhenQi)) << "a level change leaves the true qi";
    CRoleAttrChanged zhenQi;
    zhenQi.nAttr = Dax::EPA_ZHENQI;
    Hero()->DispatchEvent(zhenQi);
    EXPECT_EQ(TextOf(page, "zhenqi_txt1"), "950");

    // The server's figure is unsigned 32-bit: above the int range it still reads as sent.
    Hero()->_AddZhenQi(static_cast<int>(3000000000u - 950u));
    Hero()->DispatchEvent(zhenQi);
    EXPECT_EQ(TextOf(page, "zhenqi_txt1"), "3000000000");
}

}  // namespace
}  // namespace skillbooktest
