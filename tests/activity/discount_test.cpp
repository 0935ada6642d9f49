// The discount sale through the UI hub: the button while offers the hero can use exist; the
// panel's tabs for at most three offers, the page of the selected offer with its rewards and
// its buy button, the refresh that returns to the first offer, each feature an offer stands
// for hiding it (and, when the panel opens, the bag item that stands for it), the page's
// picture per feature, the panel's missing sheets, and the panel without its layout asking to go.

#include <algorithm>

#include "ActivityListKit.h"
#include "ActivityPanels/DiscountActivityButton.h"
#include "ActivityPanels/DiscountActivityUI.h"
#include "CycleDialogKit.h"
#include "Engine/SpriteFrameCache.h"
#include "Eneity/Role/Role.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CStaticImage.h"
#include "Utility/Utility.h"

namespace activitytest {
namespace {

using Dax::CDiscountActivityButton;
using Dax::CDiscountActivityUI;

// The fixture plays the server and the hub: List() supplies the offers, Send() runs the messages
// that open or close the button and the panel, and Asked() shows what these want run next. Posted
// messages are not carried out by themselves here, so a test can look at a panel between its
// request to go and its removal.
class DiscountTest : public CycleDialogTest {
protected:
    void SetUp() override
    {
        CycleDialogTest::SetUp();
        saveText("Config/database/Language.csv",
                 fixtures::LanguageCsv({{110710021, "天降神器"}, {101310031, "购买"}, {110810001, "资源缺失"}}));
        // The old words are released before the new ones are built from the table just saved.
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        for (const char* layout : {uiw::kDiscountButtonLayout, uiw::kDiscountPanelLayout, uiw::kDiscountPageLayout})
            ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, layout)) << layout;
        // One 16 by 16 image backs both sheets, and the frames made by Frame() have the same size.
        ASSERT_TRUE(uiw::SaveBytes(m_root + "/ui/sale.vimg", uiw::TinyImage(16, 16)));
        std::vector<uiw::SheetFrame> pictures;
        // One picture for each of the six feature groups in the hidden-offer test. A name missing
        // here would leave that group's page without its frame.
        for (const char* name : {"wuxue_1.png", "horseweapon_1.png", "hufu_hufu_1.png", "star_frame_xingzhen.png",
                                 "anqi_1.png", "cloak_frame_1.png"})
            pictures.push_back(Frame(name));
        // Both sheets carry the same frames, but both must exist: the missing-sheet test takes
        // them away one at a time and the panel refuses to open either way.
        for (const char* sheet : {"ui/star.plist", "ui/tianjiangsq.plist"})
            ASSERT_TRUE(uiw::SaveText(m_root + "/" + sheet, uiw::SheetPlist("sale.vimg", pictures)));
        // The bag items that stand for the martial realm (18137) and the mount weapon (3017).
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        // The pairs are column number and value. Column 1 is the template id; column 3 is 1 in the
        // equipment rows and 2 in the other rows written here.
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1001}, {2, "item1001"}, {3, 2}, {46, 7}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 1002}, {2, "item1002"}, {3, 2}, {46, 7}}));
        // Equipment for men (2001) and for women (2002).
        items.AddRow(fixtures::LayoutRow(columns, {{1, 2001}, {2, "equip2001"}, {3, 1}, {4, 1}, {46, 7}}));
        // Column 4 is the sex an equipment row is for, 1 for men and 2 for women, in the same
        // numbering as the hero's _SetSex.
        items.AddRow(fixtures::LayoutRow(columns, {{1, 2002}, {2, "equip2002"}, {3, 1}, {4, 2}, {46, 7}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 3017}, {2, "item3017"}, {3, 2}, {46, 7}}));
        items.AddRow(fixtures::LayoutRow(columns, {{1, 18137}, {2, "item18137"}, {3, 2}, {46, 7}}));
        AddMoneyRows(items, columns);
        ASSERT_TRUE(items.WriteFile(m_root + "/res/d_item.res"));
        // The templates are rebuilt only after the item table is written, because rewards, tips
        // and bag items in the tests are made from these rows.
        m_templates.reset();
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
        m_list.reset(new Dax::COpenServerMain());
    }
    void TearDown() override
    {
        // The hub with its panels is dropped while the list still exists. Offers are passed around
        // as plain ActivityInfo pointers, so the list must not go first.
        DropHub();
        m_list.reset();
        CycleDialogTest::TearDown();
    }
    static uiw::SheetFrame Frame(const char* name)
    {
        uiw::SheetFrame f;
        f.name = name;
        f.w = f.h = 16;
        return f;
    }
    static ActivityRow Offer(int id, int group, const std::string& config, const std::string& reward = "1001,2")
    {
        // Every offer has the type 380001, which returns in the buy message; the group decides the
        // page, its picture and the feature that hides the offer. The reward text separates
        // entries by semicolons and fields by commas, the first two being template id and count:
        // "1001,2" is two of item 1001.
        ActivityRow r = Activity(id, 380001, 1);
        r.group = group;
        r.config = config;
        r.reward = reward;
        r.desc = "特惠" + std::to_string(id);
        return r;
    }
    void List(const std::vector<ActivityRow>& rows)
    {
        const fixtures::Bytes bytes = fixtures::ActivityList(rows);
        m_list->DealActivityInfo(bytes.data(), static_cast<unsigned int>(bytes.size()));
    }
    CDiscountActivityButton* Button() const
    {
        // An unchecked cast from the hub's untyped pointer, so the class name must match the type.
        // The button object can exist without a window, and tests check the two separately.
        return static_cast<CDiscountActivityButton*>(const_cast<void*>(Panel("CDiscountActivityButton")));
    }
    CDiscountActivityUI* Sale() const
    {
        return static_cast<CDiscountActivityUI*>(const_cast<void*>(Panel("CDiscountActivityUI")));
    }
    Dax::CWidgetForm* Page() const
    {
        // The page is the first child of the panel's "form1". The result is null without a panel,
        // without that form or while the form is empty, so one check covers the three cases.
        Dax::CWidgetForm* holder = Sale() ? Child<Dax::CWidgetForm>(Sale()->GetWindow(), "form1") : nullptr;
        return holder && !holder->getChildren().empty() ? dynamic_cast<Dax::CWidgetForm*>(holder->getChildren()[0])
                                                        : nullptr;
    }
    Dax::CCheckbox* Tab(int n) const
    {
        return Child<Dax::CCheckbox>(Sale() ? Sale()->GetWindow() : nullptr, ("currency_btn" + std::to_string(n)).c_str());
    }
    // An item of a template in a bag cell, expiring at a time (0: never).
    void PutInBag(int cell, int templateId, long long lostTime)
    {
        Dax::CItem* item = dynamic_cast<Dax::CItem*>(
            m_templates->CreateObjectBySpcTP(Dax::ECT_ITEM, static_cast<unsigned long>(templateId), Dax::ECT_ITEM, nullptr));
        // A fatal assertion in a helper only leaves the helper. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE so that the test stops as well.
        ASSERT_NE(item, nullptr) << templateId;
        item->SetItemCurrentNum(1);
        item->SetLostTime(lostTime);
        Dax::CBackPackage* bag = Own<Dax::CBackPackage>();
        // The opened space is only ever raised, so filling a low cell after a high one does not
        // close the cells between.
        if (bag->GetOpenedSpace() < cell)
            bag->_SetOpenedSpace(cell);
        ASSERT_TRUE(bag->AddItem(cell, item)) << cell;
    }
    // A text on a panel, "<missing>" when the widget is not there.
    static std::string TextOf(const Dax::CStaticText* text) { return text ? text->GetText() : "<missing>"; }
    std::string Picture() const
    {
        Dax::CStaticImage* picture = Child<Dax::CStaticImage>(Page(), "horseweapon_71");
        return picture ? picture->GetStrImage() : "<none>";
    }
    // Ids posted since the last call, the list's own follow-ups left out.
    std::vector<unsigned int> Asked()
    {
        std::vector<unsigned int> ids;
        // Reading empties the queue, so a call just before an action starts a fresh count. Since
        // 423 is filtered out, a list's request to refresh the button does not show up in the
        // comparisons.
        for (unsigned int id : Posted())
            if (id != 324 && id != 325 && id != 423 && id != 10141)
                ids.push_back(id);
        return ids;
    }

    std::unique_ptr<Dax::COpenServerMain> m_list;
};

TEST_F(DiscountTest, TheButtonStandsWhileOffersExistAndEachTapAsksForThePanel)
{
    // Without offers, message 423 still creates the button object, but with no window, and the
    // object posts 424 for its own removal. The test then sends 424 itself, so the next 423 starts
    // from nothing.
    List({});
    Send(423);
    EXPECT_EQ(Asked(), std::vector<unsigned int>({424}));
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(Button()->GetWindow(), nullptr);
    Send(424);

    List({Offer(3801, 17026, "title:披风,cell:送披风]")});
    Posted();
    Send(423);
    ASSERT_NE(Button(), nullptr);
    ASSERT_NE(Button()->GetWindow(), nullptr);
    EXPECT_TRUE(Asked().empty());
    Dax::CButton* button = Child<Dax::CButton>(Button()->GetWindow(), "mainUI_tianjiangsq");
    // The first 421 is not passed on to the hub, so the second tap meets the same state and must
    // post again: the button keeps no memory of having asked.
    for (int tap = 1; tap <= 2; ++tap) {
        ASSERT_TRUE(Tap(button)) << tap;
        EXPECT_EQ(Asked(), std::vector<unsigned int>({421})) << tap;
    }
}

// Copper and gold are item templates of ids below 1: their rewards take a cell like any item,
// the rewards after them still come, and their icons open the template's tip.
TEST_F(DiscountTest, CopperAndGoldRewardsShowWithTheirCountsAndTips)
{
    // An icon is found by its raw reward text, so these names must match the entries of the reward
    // string character for character.
    struct Cell {
        const char* name;  // the icon's name: the raw reward text
        const char* count;
    };
    struct Case {
        const char* reward;
        std::vector<Cell> cells;  // in the order they are added to the page
        const char* tapped;
        int tipTemplate;
        int tipCount;
    };
    // In the second case gold stands between two ordinary items. If the negative id ended the
    // reading, "1002,2" would be missing, which the first case alone could not show.
    const std::vector<Case> cases = {
        {"-1,50000", {{"-1,50000", "50000"}}, "-1,50000", kCopper, 50000},
        {"1001,1;-2,100;1002,2", {{"1001,1", "1"}, {"-2,100", "100"}, {"1002,2", "2"}}, "-2,100", kGold, 100},
    };
    for (const Case& c : cases) {
        // Group 17099 belongs to no feature, so nothing the hero owns can hide this offer.
        List({Offer(3801, 17099, "title:A", c.reward)});
        Send(421);
        ASSERT_NE(Page(), nullptr) << c.reward;
        Dax::CIcon* place = Child<Dax::CIcon>(Page(), "icon1");
        ASSERT_NE(place, nullptr);
        // Starting at -1 lets the first holder have index 0. From then on each index among the
        // page's children must be greater than the one before, which checks the order without
        // fixing how many other widgets the page has.
        int before = -1;
        for (const Cell& cell : c.cells) {
            Dax::CIcon* icon = Child<Dax::CIcon>(Page(), cell.name);
            ASSERT_NE(icon, nullptr) << c.reward << ": " << cell.name;
            Dax::CWidgetForm* holder = dynamic_cast<Dax::CWidgetForm*>(icon->getParent());
            ASSERT_NE(holder, nullptr) << cell.name;
            // Each reward sits in a small form of its own: the icon's parent is that form, and the
            // form's parent is the page. The count text is looked up in this form, so the counts
            // of several rewards do not mix.
            ASSERT_EQ(holder->getParent(), Page()) << c.reward << ": " << cell.name << " is on the page";
            EXPECT_EQ(holder->getPosition(), place->getPosition()) << cell.name;
            EXPECT_NE(icon->GetForeImage(), nullptr) << cell.name << " shows its picture";
            EXPECT_EQ(TextOf(Child<Dax::CStaticText>(holder, "static_txt_11")), cell.count) << cell.name;
            const auto& kids = Page()->getChildren();
            const int at = static_cast<int>(std::find(kids.begin(), kids.end(), holder) - kids.begin());
            EXPECT_GT(at, before) << c.reward << ": " << cell.name << " comes after the cells before it";
            before = at;
        }
        Dax::CIcon* tapped = Child<Dax::CIcon>(Page(), c.tapped);
        ASSERT_NE(tapped, nullptr) << c.reward;
        // The handler is called directly, as the cells share one position and a tap at that place
        // could meet another icon.
        Sale()->OnIconClick(tapped);
        ASSERT_NE(Sale()->GetTipItem(), nullptr) << c.reward << ": the tap opens a tip";
        EXPECT_EQ(static_cast<int>(Sale()->GetTipItem()->GetTempleteId()), c.tipTemplate) << c.reward;
        EXPECT_EQ(Sale()->GetTipItem()->GetItemCurrentNum(), c.tipCount) << c.reward;
        // Closing the panel makes the next case start with a fresh page from its own list.
        Send(422);
    }
}

TEST_F(DiscountTest, FourOffersGiveThreeTabsAndEachTabItsPage)
{
    // The configs cover three endings: a value cut by a comma, one cut by a bracket with text
    // behind it, and a config without a title, which must give an empty tab label instead of the
    // previous one.
    List({Offer(3801, 17026, "title:披风,cell:送披风]", "1001,2;1002,0"), Offer(3802, 17099, "title:神器]x"),
          Offer(3803, 17098, "cell:无题"), Offer(3804, 17097, "title:第四")});
    Send(421);
    ASSERT_NE(Sale(), nullptr);
    ASSERT_NE(Sale()->GetWindow(), nullptr);
    EXPECT_EQ(TextOf(Child<Dax::CStaticText>(Sale()->GetWindow(), "static_txt1")), "天降神器");
    const char* labels[] = {"披风", "神器", ""};
    for (int n = 1; n <= 3; ++n) {
        ASSERT_NE(Tab(n), nullptr);
        EXPECT_TRUE(Tab(n)->isVisible()) << n;
        EXPECT_EQ(Tab(n)->GetText(), labels[n - 1]) << n;
    }
    // The panel keeps all the offers and limits only the tabs, so the size here is 4 while three
    // tabs are shown.
    EXPECT_EQ(Sale()->GetOffers().size(), 4u) << "the fourth offer has no tab";
    EXPECT_EQ(Sale()->GetCurGroup(), 17026);
    ASSERT_NE(Page(), nullptr);
    // The page carries its group as its tag, which lets the test tell whose page is open without
    // reading its texts.
    EXPECT_EQ(Page()->getTag(), 17026);
    EXPECT_EQ(TextOf(Child<Dax::CStaticText>(Page(), "static_txt1")), "送披风");
    EXPECT_EQ(TextOf(Child<Dax::CStaticText>(Page(), "static_txt4")), "特惠3801");
    EXPECT_EQ(TextOf(Child<Dax::CButton>(Page(), "currency_btn711")), "购买");
    // The two rewards, both on the reward place: the first shows its count, the second none.
    Dax::CIcon* first = Child<Dax::CIcon>(Page(), "1001,2");
    Dax::CIcon* second = Child<Dax::CIcon>(Page(), "1002,0");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    const auto count = [](Dax::CIcon* icon) {
        return TextOf(Child<Dax::CStaticText>(dynamic_cast<Dax::CWidgetForm*>(icon->getParent()), "static_txt_11"));
    };
    EXPECT_EQ(count(first), "2");
    // This is the text the test layout gives the widget, so seeing it means that the panel wrote
    // nothing there, not even a "0".
    EXPECT_EQ(count(second), "layout:static_txt_11") << "a count of 0 shows none";
    Dax::CIcon* place = Child<Dax::CIcon>(Page(), "icon1");
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(first->getParent()->getPosition(), place->getPosition());

    // A reward's tip: its item with the reward's count, and an expiry date when the entry has one.
    Sale()->OnIconClick(first);
    ASSERT_NE(Sale()->GetTipItem(), nullptr);
    EXPECT_EQ(static_cast<int>(Sale()->GetTipItem()->GetTempleteId()), 1001);
    EXPECT_EQ(Sale()->GetTipItem()->GetItemCurrentNum(), 2);
    // The icon is a local one and not on the page: the handler works from the icon's name alone,
    // so any reward text can be tried without a new list.
    Dax::CIcon dated;
    dated.SetName("1002,1,0,1,77,0,2015-06-01 12:00:00");
    Sale()->OnIconClick(&dated);
    ASSERT_NE(Sale()->GetTipItem(), nullptr);
    EXPECT_EQ(static_cast<int>(Sale()->GetTipItem()->GetTempleteId()), 1002);
    // The entry has both a fifth field, 77, and a date in the seventh. The date decides.
    EXPECT_EQ(Sale()->GetTipItem()->GetLostTime(), CDiscountActivityUI::GetTime("2015-06-01 12:00:00"));
    EXPECT_EQ(Sale()->GetTipItem()->GetIsBind(), 1);
    dated.SetName("1002,1,0,1,77");
    Sale()->OnIconClick(&dated);
    ASSERT_NE(Sale()->GetTipItem(), nullptr);
    EXPECT_EQ(Sale()->GetTipItem()->GetLostTime(), 77) << "without a date the fifth field";
    dated.SetName("9999,1");
    Sale()->OnIconClick(&dated);
    ASSERT_NE(Sale()->GetTipItem(), nullptr);
    // The unknown template 9999 leaves the tip item of the previous tap in place, so the 77 is the
    // old item's value and not one read from this entry.
    EXPECT_EQ(Sale()->GetTipItem()->GetLostTime(), 77) << "no item, no tip";

    Posted();
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Page(), "currency_btn711")));
    // PostedWith() is used in place of Asked() because the payload matters: it must name the offer
    // shown, 3801, and its type.
    const std::vector<hubtest::SPosted> posted = PostedWith();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].id, 10104u);
    EXPECT_EQ(posted[0].payload, Ints({3801, 380001, 1001}));

    ASSERT_TRUE(Tap(Tab(2)));
    ASSERT_NE(Sale(), nullptr);
    EXPECT_EQ(Sale()->GetCurGroup(), 17099);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Page()->getTag(), 17099);
    EXPECT_EQ(TextOf(Child<Dax::CStaticText>(Page(), "static_txt1")), "") << "no cell: in the config";
    Dax::CWidgetForm* shown = Page();
    Sale()->OnMainActivity(Tab(2));
    // The same page pointer shows that nothing was rebuilt; comparing only the group would not
    // reveal a needless rebuild.
    EXPECT_EQ(Page(), shown) << "the tab of the page shown does nothing";
    Sale()->OnMainActivity(Child<Dax::CStaticText>(Sale()->GetWindow(), "static_txt1"));
    EXPECT_EQ(Page(), shown) << "only tabs are listened to";

    // A new list returns the page to the first offer.
    List({Offer(3801, 17026, "title:披风,cell:送披风]"), Offer(3802, 17099, "title:神器]x")});
    ASSERT_NE(Sale(), nullptr);
    // The second tab was selected before this list and its group 17099 is still in it, yet the
    // page goes back to 17026. The selection does not survive a list here.
    EXPECT_EQ(Sale()->GetCurGroup(), 17026);
    ASSERT_NE(Tab(3), nullptr);
    EXPECT_FALSE(Tab(3)->isVisible());
    // And an empty one closes the panel and the button.
    Posted();
    List({});
    // The panel asks for both removals when it finds no offers: 424 for the button, then 422 for
    // itself. This test never sent 423, so no button of its own is involved.
    EXPECT_EQ(Asked(), std::vector<unsigned int>({424, 422}));
}

TEST_F(DiscountTest, AnOfferWhoseFeatureTheHeroHasIsHidden)
{
    struct Case {
        int group;
        const char* picture;
        // The grant is a function so that one list can be checked before and after it. What is
        // given stays for the later rounds, which is harmless, as each list holds only the round's
        // own group and 17099.
        std::function<void()> give;
    };
    const std::vector<Case> cases = {
        {17021, "wuxue_1.png", [this] {
             // The hero gets the features through the same message handlers or setters that the
             // logic classes offer, so the test also depends on the byte layout of these records.
             // A changed record format has to be followed here.
             const std::string realm = Ints({3, 1, 0});
             Own<Dax::CRole>()->MessageProc(158101, realm.data(), static_cast<unsigned>(realm.size()));
         }},
        {17022, "horseweapon_1.png", [this] {
             // Stage 1, worn rank 2: the rank worn is what counts.
             const std::string record = hubtest::Int64(7) + hubtest::Short(0) + hubtest::Short(2) +
                                        hubtest::Byte(1) + Ints({0, 0}) + hubtest::Short(0);
             Own<Dax::CHorseWeaponLogic>()->MessageProc(155101, record.data(), static_cast<unsigned>(record.size()));
         }},
        {17024, "star_frame_xingzhen.png", [this] {
             const std::string record = hubtest::Int64(7) + Ints({5, 0, 0, 0}) + hubtest::Short(0);
             Own<Dax::CStarArrayLogic>()->MessageProc(173101, record.data(), static_cast<unsigned>(record.size()));
         }},
        {17026, "cloak_frame_1.png", [this] {
             const std::string record = hubtest::Int64(7) + Ints({3, 0, 0, 0}) + hubtest::Short(0);
             Own<Dax::CCLoakLogic>()->MessageProc(170101, record.data(), static_cast<unsigned>(record.size()));
         }},
        {17025, "anqi_1.png", [this] {
             Dax::HiddenWeaponInfo info;
             // Level 1 is enough for the feature to count as owned.
             info.level = 1;
             Own<Dax::CHiddenWeaponsLogic>()->SetHiddenWeaponInfo(info);
         }},
        {17023, "hufu_hufu_1.png", [this] {
             Dax::AmuletInfo info;
             info.amulet_id = 11;
             Own<Dax::CProtectLectionLogic>()->SetAmuletInfo(info);
         }},
    };
    for (const Case& c : cases) {
        // Two offers share the group under test and the third is outside the features, so the
        // result tells apart hiding one offer, hiding the whole group and hiding too much.
        List({Offer(3801, c.group, "title:A"), Offer(3802, c.group, "title:B"), Offer(3803, 17099, "title:C")});
        std::vector<Dax::ActivityInfo*> offers;
        // The second argument switches the bag test; false leaves the bag out, as for the button.
        // The vector is filled anew at each call: it holds three entries when the later call
        // reduces it to two.
        CDiscountActivityUI::FillOffers(offers, false);
        EXPECT_EQ(offers.size(), 3u) << c.group << ": the hero lacks it";
        Send(421);
        ASSERT_NE(Page(), nullptr) << c.group;
        EXPECT_EQ(Page()->getTag(), c.group);
        EXPECT_EQ(Picture(), c.picture) << "the page shows the group's picture";
        // The panel is closed before the feature is granted, so the second check concerns
        // FillOffers alone.
        Send(422);
        c.give();
        CDiscountActivityUI::FillOffers(offers, false);
        ASSERT_EQ(offers.size(), 2u) << c.group << ": only the first offer of the group goes";
        EXPECT_EQ(offers[0]->id, 3802) << c.group;
        EXPECT_EQ(offers[1]->id, 3803) << c.group;
    }
    // Only owned features' offers: the button and the panel go.
    List({Offer(3801, 17025, "title:A")});
    Posted();
    Send(423);
    // The list is not empty, but its one offer is hidden by the hidden-weapon level given in the
    // loop, so the button behaves as if there were no offers.
    EXPECT_EQ(Asked(), std::vector<unsigned int>({424}));
    Send(421);
    EXPECT_EQ(Asked(), std::vector<unsigned int>({424, 422}));
    ASSERT_NE(Sale(), nullptr);
    // The panel object stays, without a window, until 422 is actually run.
    EXPECT_EQ(Sale()->GetWindow(), nullptr);
}

TEST_F(DiscountTest, AnUnexpiredBagItemHidesItsOfferOnlyWhileThePanelOpens)
{
    struct Case {
        int group;
        int item;
    };
    // The cell number runs on over both rounds, so the four items land in cells 1 to 4 and none
    // meets an occupied cell. Items of the first round stay in the bag, but they stand for another
    // group.
    int cell = 1;
    for (const Case& c : std::vector<Case>{{17021, 18137}, {17022, 3017}}) {
        List({Offer(3801, c.group, "title:A"), Offer(3802, 17099, "title:B")});
        // The lost time 1000 lies just after the start of the epoch, long past, while 0 further
        // down means that the item does not expire.
        ASSERT_NO_FATAL_FAILURE(PutInBag(cell++, c.item, 1000));
        Send(421);
        ASSERT_NE(Sale(), nullptr) << c.group;
        EXPECT_EQ(Sale()->GetOffers().size(), 2u) << c.group << ": an expired item does not count";
        Send(422);

        // The expired copy is still in the bag. The offer must go as soon as one valid copy
        // exists, so the search may not stop at the first item with a matching template.
        ASSERT_NO_FATAL_FAILURE(PutInBag(cell++, c.item, 0));
        std::vector<Dax::ActivityInfo*> offers;
        CDiscountActivityUI::FillOffers(offers, false);
        EXPECT_EQ(offers.size(), 2u) << c.group << ": the button does not look into the bag";
        // The same offers give two entries for the button and one for the opening panel. Opening
        // is the moment at which the bag is consulted.
        Send(421);
        ASSERT_NE(Sale(), nullptr) << c.group;
        ASSERT_EQ(Sale()->GetOffers().size(), 1u) << c.group;
        EXPECT_EQ(Sale()->GetOffers()[0]->id, 3802) << c.group;
        EXPECT_EQ(Sale()->GetCurGroup(), 17099) << c.group;
        // A later list has no bag tests: the offer comes back and its page is the first.
        List({Offer(3801, c.group, "title:A"), Offer(3802, 17099, "title:B")});
        ASSERT_NE(Sale(), nullptr) << c.group;
        // The valid item is still in the bag here, so the count of 2 comes from the refresh
        // skipping the bag and not from a changed bag.
        EXPECT_EQ(Sale()->GetOffers().size(), 2u) << c.group;
        EXPECT_EQ(Sale()->GetCurGroup(), c.group);
        Send(422);
    }
}

TEST_F(DiscountTest, TwoOffersOfOneGroupShareTheFirstOnesPage)
{
    List({Offer(3801, 17099, "title:A"), Offer(3802, 17099, "title:B"), Offer(3803, 17098, "title:C")});
    Send(421);
    ASSERT_NE(Page(), nullptr);
    // The page is looked up inside the lambda, since tapping a tab can replace it and a stored
    // pointer would be left behind.
    const auto desc = [this] { return TextOf(Child<Dax::CStaticText>(Page(), "static_txt4")); };
    EXPECT_EQ(desc(), "特惠3801");
    EXPECT_EQ(TextOf(Tab(2)), "B") << "each offer has its tab";
    // Tab 3 is tapped first to move away from group 17099. Otherwise the first offer's text after
    // tapping tab 2 could simply be the page that was open from the start.
    ASSERT_TRUE(Tap(Tab(3)));
    EXPECT_EQ(desc(), "特惠3803");
    ASSERT_TRUE(Tap(Tab(2)));
    ASSERT_NE(Sale(), nullptr);
    // Tabs lead to pages by group and not by offer, so two offers of one group cannot be told
    // apart once a tab is tapped.
    EXPECT_EQ(Sale()->GetCurGroup(), 17099);
    EXPECT_EQ(desc(), "特惠3801") << "the second offer's tab shows the first one's page";
    Posted();
    ASSERT_TRUE(Tap(Child<Dax::CButton>(Page(), "currency_btn711")));
    const std::vector<hubtest::SPosted> posted = PostedWith();
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].payload, Ints({3801, 380001, 1001})) << "and buys the first one";
}

// The page shows equipment of the hero's sex and of none, any other item always; a reward
// entry with a date shows its tip from the timed source with that expiry, others from the
// reward source with the entry's own.
TEST_F(DiscountTest, ThePageSkipsEquipmentOfTheOtherSexAndDatedRewardsTipAsTimed)
{
    // With sex 1, row 2001 fits and row 2002 does not. Item 1001 has no sex column set and is no
    // equipment, so it must show in either case.
    Own<Dax::CRole>()->_SetSex(1);
    // The skipped entry is in the middle, so the last icon also proves that skipping one reward
    // does not end the loop over them.
    List({Offer(3801, 17099, "title:A", "2001,1;2002,1;1001,1")});
    Send(421);
    ASSERT_NE(Page(), nullptr);
    struct Shown {
        const char* icon;
        bool onPage;
    };
    for (const Shown& s : std::vector<Shown>{{"2001,1", true}, {"2002,1", false}, {"1001,1", true}})
        EXPECT_EQ(Child<Dax::CIcon>(Page(), s.icon) != nullptr, s.onPage) << s.icon;

    // The tips manager is created before the taps because the source of a tip is read back from
    // it.
    std::unique_ptr<Dax::CTipsMgr> tips(new Dax::CTipsMgr());
    struct Tip {
        const char* reward;
        int from;
        long long lostTime;
    };
    // The two entries agree in their first five fields and differ only in the date. The change of
    // source from 10 to 9 therefore comes from the date alone.
    const std::vector<Tip> cases = {
        {"1002,1,0,1,77,0,2015-06-01 12:00:00", 9, CDiscountActivityUI::GetTime("2015-06-01 12:00:00")},
        {"1002,1,0,1,77", 10, 77},
    };
    for (const Tip& c : cases) {
        Dax::CIcon icon;
        icon.SetName(c.reward);
        Sale()->OnIconClick(&icon);
        ASSERT_NE(Sale()->GetTipItem(), nullptr) << c.reward;
        EXPECT_EQ(tips->GetItemTips().GetFrom(), c.from) << c.reward;
        EXPECT_EQ(Sale()->GetTipItem()->GetLostTime(), c.lostTime) << c.reward;
    }
    Send(422);
}

// The panel's sprite sheets come with it and go with it.
TEST_F(DiscountTest, ThePanelsSheetsGoWithThePanel)
{
    // The frame cache is shared by everything that draws, so frames left in it would outlive the
    // panel. The test asks the cache directly, as the closed panel can no longer be asked.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    ASSERT_NE(frames, nullptr);
    List({Offer(3801, 17026, "title:A")});
    Send(421);
    ASSERT_NE(Sale(), nullptr);
    EXPECT_NE(frames->spriteFrameByName("cloak_frame_1.png"), nullptr);
    Send(422);
    EXPECT_EQ(Sale(), nullptr);
    // Finding the frame while the panel was open and not afterwards shows that closing removes it
    // from the cache.
    EXPECT_EQ(frames->spriteFrameByName("cloak_frame_1.png"), nullptr);
}

TEST_F(DiscountTest, AGroupOutsideTheFeaturesKeepsThePageLayoutsPicture)
{
    // A second copy of the page layout is loaded only to learn its own picture name, so the test
    // does not depend on what the layout happens to contain.
    Dax::CWidgetForm* laid = Dax::CWidgetForm::Node(CDiscountActivityUI::kPageLayout);
    ASSERT_NE(laid, nullptr);
    Dax::CStaticImage* original = Child<Dax::CStaticImage>(laid, "horseweapon_71");
    ASSERT_NE(original, nullptr);
    List({Offer(3801, 17099, "title:A"), Offer(3802, 17026, "title:B")});
    Send(421);
    ASSERT_NE(Page(), nullptr);
    EXPECT_EQ(Picture(), original->GetStrImage());
    // Switching to a feature's group afterwards shows that the picture is set per page and that
    // the first result was not just a failure to set any.
    ASSERT_TRUE(Tap(Tab(2)));
    EXPECT_EQ(Picture(), "cloak_frame_1.png");
}

TEST_F(DiscountTest, AMissingSheetClosesThePanelAfterTheDownloadOfferOrANotice)
{
    List({Offer(3801, 17026, "title:A")});
    Dax::CSystemSetting* setting = Own<Dax::CSystemSetting>();
    for (const char* sheet : {"ui/star.plist", "ui/tianjiangsq.plist"}) {
        // The star sheet is written anew in each round, then the sheet under test is removed, so
        // exactly one of the two is absent at a time.
        ASSERT_TRUE(uiw::SaveText(m_root + "/ui/star.plist", uiw::SheetPlist("sale.vimg", {Frame("a.png")})));
        ASSERT_EQ(std::remove((m_root + "/" + sheet).c_str()), 0);
        // The setting chooses between two ways of telling the player, the download offer or a
        // plain notice. In both cases the panel has no window and posts 422 after the message.
        for (bool download : {true, false}) {
            setting->SetFirstShowDownloadUI(download);
            Posted();
            Send(421);
            ASSERT_NE(Sale(), nullptr) << sheet;
            EXPECT_EQ(Sale()->GetWindow(), nullptr) << sheet;
            // 481 offers the download; 109101 carries the notice 110810001.
            const std::vector<hubtest::SPosted> posted = PostedWith();
            std::vector<unsigned int> ids;
            // The same ids are dropped as in Asked(), but on a stored list: reading empties the
            // queue, and the payloads are still needed for the notice below.
            for (const hubtest::SPosted& p : posted)
                if (p.id != 324 && p.id != 325 && p.id != 423 && p.id != 10141)
                    ids.push_back(p.id);
            EXPECT_EQ(ids, std::vector<unsigned int>({download ? 481u : 109101u, 422u})) << sheet;
            for (const hubtest::SPosted& p : posted) {
                if (p.id == 109101u) {
                    EXPECT_EQ(p.payload, std::string(1, '\1') + hubtest::Str("资源缺失") + hubtest::Short(0))
                        << "a notice of type 1 with the text";
                }
            }
            // The windowless panel has to be removed by hand, so that the next 421 builds a new
            // one under the other setting.
            Send(422);
        }
        // The sheet is put back before the next round, which would otherwise run with two sheets
        // missing.
        ASSERT_TRUE(uiw::SaveText(m_root + "/" + sheet, uiw::SheetPlist("sale.vimg", {Frame("a.png")})));
    }
}

TEST_F(DiscountTest, APanelWithoutItsLayoutAsksToGoAndTheNextOneOpens)
{
    List({Offer(3801, 17026, "title:A")});
    const std::string layout = m_root + "/ui/960X640/" + uiw::kDiscountPanelLayout;
    ASSERT_EQ(std::remove(layout.c_str()), 0);
    // Drained so that the comparison below starts with what opening the panel posts.
    Posted();
    Send(421);
    ASSERT_NE(Sale(), nullptr);
    EXPECT_EQ(Sale()->GetWindow(), nullptr);
    // What the panel posted is what the hub runs next: only its own destruction.
    const std::vector<unsigned int> asked = Asked();
    EXPECT_EQ(asked, std::vector<unsigned int>({422})) << "the panel asks for its own destruction";
    // The loop runs over the stored ids because Asked() has already emptied the queue. Sending
    // exactly these ids shows that the panel's own request is enough to remove it.
    for (unsigned int id : asked)
        Send(id);
    EXPECT_EQ(Sale(), nullptr);

    ASSERT_TRUE(uiw::SaveOpenServerLayout(m_root, uiw::kDiscountPanelLayout));
    Send(421);
    ASSERT_NE(Sale(), nullptr);
    // A failed opening must leave nothing behind that blocks a later one: with the layout back,
    // the same message gives a window.
    ASSERT_NE(Sale()->GetWindow(), nullptr) << "the next 421 opens the panel";
    EXPECT_TRUE(Asked().empty());
}

TEST_F(DiscountTest, ConfigValuesAndExpiryDates)
{
    struct Case {
        const char* config;
        const char* key;
        const char* value;
    };
    // A value runs from behind its key to the next comma, the next bracket or the end of the text.
    // When the key is absent the output is left untouched, so callers have to start from the value
    // they want as a default.
    for (const Case& c : std::vector<Case>{{"title:A,cell:B", "title:", "A"},
                                           {"title:A,cell:B", "cell:", "B"},
                                           {"title:A]x", "title:", "A"},
                                           {"title:A", "title:", "A"},
                                           {"title:A", "cell:", "kept"}}) {
        // Set anew for each case, otherwise the last one could pass on a value from the case
        // before.
        std::string out = "kept";
        CDiscountActivityUI::GetString(c.config, out, c.key);
        EXPECT_EQ(out, c.value) << c.config << " " << c.key;
    }
    struct tm t = tm();
    // Years count from 1900 and months from 0, so 115 and 5 mean June 2015. The -1 further down
    // lets mktime decide about daylight saving, so both sides are compared in the machine's local
    // time.
    t.tm_year = 115;
    t.tm_mon = 5;
    t.tm_mday = 1;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    EXPECT_EQ(CDiscountActivityUI::GetTime("2015-06-01 12:00:00"), static_cast<long long>(mktime(&t)));
    // These cover empty text, a missing time, missing dashes, a year before the epoch and digits
    // too large for the fields. mktime reports failure as -1, and such a value must not come out
    // as an expiry date.
    for (const char* bad : {"", "2015-06-01", "20150601 12:00:00", "1900-01-01 00:00:00", "9999999999-99-99 99:99:99"})
        EXPECT_GE(CDiscountActivityUI::GetTime(bad), 0) << bad;
    // A date without a time is not read as midnight: it gives 0.
    EXPECT_EQ(CDiscountActivityUI::GetTime("2015-06-01"), 0);
}

} // namespace
} // namespace activitytest
