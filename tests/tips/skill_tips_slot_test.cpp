// The amulet and hidden-weapon skill tips: placed at the caller's point and registered
// before they are filled, so a refusal leaves them open, partly filled, until the next
// close; their texts are bounded and take names as written.
#include "SkillTipsKit.h"

#include "Engine/Sprite.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/Skill/SkillIconSet.h"

namespace skilltipstest {
namespace {

const int kGuard = 5001;   // an amulet skill
const int kDart = 6001;    // a hidden-weapon skill
const int kBook = 30101;   // the book of guard level 2
const int kArmourBook = 30102;  // an item table row that is equipment

// SetUp only prepares the rows, texts and pictures in memory. A test that needs other words or
// names changes them before Start(); a row added later needs tables.Write and a rebuilt logic
// object, as two tests below do.
class SlotSkillTipsTest : public SkillTipsTest {
protected:
    void SetUp() override {
        SkillTipsTest::SetUp();
        fixtures::SkillTipSkill guard;
        guard.id = kGuard, guard.name = "金刚", guard.describe = "金刚不坏";
        fixtures::SkillTipSkill dart;
        dart.id = kDart, dart.name = "飞针", dart.describe = "一针见血";
        tables.skills = {guard, dart};
        // Each pair is an amulet id and its layer, so amulet 32 shows "第3层" and amulet 40 "第4层".
        tables.amulets = {{32, 3}, {40, 4}};
        // Each row is a book id, a skill id and a skill level. Level 5 points at book 30109, which
        // gets no entry in books, and level 4 at an item that is equipment, so these two levels
        // find their row and fail only at the item.
        tables.amuletSkills = {{kBook, kGuard, 2}, {30105, kGuard, 3}, {kArmourBook, kGuard, 4}, {30109, kGuard, 5}};
        // Each pair is a layer and its number of throws: layer 2 gives 5. Layers other than 1 and
        // 2 have no row.
        tables.hiddenStages = {{1, 3}, {2, 5}};
        books[kBook] = {"护身之书", 2};
        books[30105] = {"第三卷", 2};
        books[kArmourBook] = {"甲", 1};
        // 4242 and 5050 have a picture but no skill record, so a show with them gets past the icon
        // and meets the missing record afterwards.
        pictures = {kGuard, kDart, 4242, 5050};
    }

    // The amulet id picks the layer row and the learnt list picks the skill level for a slot, so a
    // test can make either lookup fail without the other.
    void Amulet(int amuletId, const std::vector<Dax::AmuletSkillInfo>& skills) {
        Dax::AmuletInfo info;
        info.amulet_id = amuletId;
        info.skills = skills;
        m_amulets->SetAmuletInfo(info);
    }
    void HiddenLayer(short layer) {
        Dax::HiddenWeaponInfo info;
        info.layer = layer;
        m_hidden->SetHiddenWeaponInfo(info);
    }
    // The slot is narrowed to an unsigned char, so only 0 to 255 arrive unchanged.
    static Dax::AmuletSkillInfo Learnt(int slot, int skill, int level) {
        Dax::AmuletSkillInfo s;
        s.slot = static_cast<unsigned char>(slot);
        s.skill_id = skill;
        s.skill_level = level;
        return s;
    }

    // Goes through m_tips at every call, so it must not be used once a test has reset the manager.
    Dax::CAmuletSkillTips& AmuletTip() { return m_tips->GetAmuletSkillTips(); }
    Dax::CHideWeaponSkillTips& HiddenTip() { return m_tips->GetHideWeaponTips(); }
};

TEST_F(SlotSkillTipsTest, TheAmuletTipShowsTheLearntSkillAtTheGivenPoint) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The entry for slot 1 comes first and names an unknown skill, so a tip that took the first
    // entry and not the one for slot 2 would show wrong texts.
    Amulet(32, {Learnt(1, 9999, 1), Learnt(2, kGuard, 2)});
    ASSERT_TRUE(m_tips->ShowAmuletSkillTips(kGuard, 2, engine::Vec2(120.f, 80.f)));
    Dax::CWidgetForm* form = AmuletTip().GetWindow();
    ASSERT_TRUE(Registered(form));
    EXPECT_EQ(form->getPositionX(), 120.f);
    EXPECT_EQ(form->getPositionY(), 80.f);
    EXPECT_EQ(TextOf(form, "static_txt4"), T(109610056));
    EXPECT_EQ(TextOf(form, "static_txt1"), "第3层");
    EXPECT_EQ(TextOf(form, "static_txt2"), "2号位 金刚");
    // Slot 2 holds level 2, and guard at level 2 is the row of book 30101, whose name is shown
    // here.
    EXPECT_EQ(TextOf(form, "static_txt3"), "护身之书");
    Dax::CStaticText* name = Find<Dax::CStaticText>(form, "static_txt2");
    // The name widget is as wide as its text, not as wide as the layout made it.
    EXPECT_EQ(name->GetReturnWidth(), name->getContentSize().width);
    EXPECT_EQ(Find<Dax::CIcon>(form, "form1")->getKey(), kGuard);
    // The registry's reference is the only one: removing the window there ends it.
    drain();
    EXPECT_EQ(form->retainCount(), 1u);
    EXPECT_TRUE(AmuletTip().IsContainsPoint(Middle(form)));
    AmuletTip().CloseTips();
    EXPECT_EQ(Windows(), 0u);
    EXPECT_FALSE(AmuletTip().IsOpen());
    // A second close finds no window and has to pass without effect.
    AmuletTip().CloseTips();
}

// The manager never asks the amulet tip at a touch-down: a touch inside it closes it
// like any other.
TEST_F(SlotSkillTipsTest, ATouchDownInsideTheAmuletTipClosesIt) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Amulet(32, {Learnt(2, kGuard, 2)});
    ASSERT_TRUE(m_tips->ShowAmuletSkillTips(kGuard, 2, engine::Vec2(120.f, 80.f)));
    // The point is taken before the touch, because the window it is measured from is gone
    // afterwards.
    const engine::Vec2 inside = Middle(AmuletTip().GetWindow());
    ASSERT_TRUE(AmuletTip().IsContainsPoint(inside));
    engine::Touch touch(1);
    // A touch carries UI coordinates while Middle gives a world point, hence the conversion.
    // Without it the touch would land at a vertically mirrored place and might miss the tip.
    touch.setTouchInfo(engine::Director::getInstance()->convertToUI(inside));
    // False means the manager does not claim the touch, so it closes the tip without keeping the
    // touch from others.
    EXPECT_FALSE(m_tips->ccTouchBegan(&touch, nullptr));
    EXPECT_FALSE(AmuletTip().IsOpen());
    EXPECT_EQ(Windows(), 0u);
}

// The amulet tip stops at the first thing it lacks: the window stays at the point with
// what was filled before, the show answers false, and the next close takes it away.
TEST_F(SlotSkillTipsTest, AnAmuletTipLackingDataStaysPartlyFilledUntilClosed) {
    ASSERT_NO_FATAL_FAILURE(Start());
    struct Case {
        const char* what;
        int amuletId;
        std::vector<Dax::AmuletSkillInfo> learnt;
        int slot;
        const char* filledUpTo;  // the last text filled
    };
    // The cases follow the order of the lookups. Up to "no amulet row" the show ends after the
    // heading; with amulet 40 both lookups succeed, the layer, picture and name are filled, and
    // only the book is refused.
    const Case cases[] = {
        {"slot not learnt", 32, {Learnt(2, kGuard, 2)}, 3, "static_txt4"},
        {"learnt at level 0", 32, {Learnt(3, kGuard, 0)}, 3, "static_txt4"},
        {"the last entry of the slot wins", 32, {Learnt(3, kGuard, 2), Learnt(3, kGuard, 0)}, 3, "static_txt4"},
        {"no skill level row", 32, {Learnt(3, kGuard, 9)}, 3, "static_txt4"},
        {"no amulet row", 77, {Learnt(3, kGuard, 2)}, 3, "static_txt4"},
        {"the book is not in the item table", 40, {Learnt(3, kGuard, 5)}, 3, "static_txt2"},
        {"the book is equipment", 40, {Learnt(3, kGuard, 4)}, 3, "static_txt2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Amulet(c.amuletId, c.learnt);
        EXPECT_FALSE(m_tips->ShowAmuletSkillTips(kGuard, c.slot, engine::Vec2(10.f, 20.f)));
        Dax::CWidgetForm* form = AmuletTip().GetWindow();
        ASSERT_TRUE(Registered(form));
        EXPECT_EQ(form->getPositionX(), 10.f);
        EXPECT_EQ(TextOf(form, "static_txt4"), T(109610056));
        // Only two stopping points occur in the table, so one flag is enough. The std::string
        // makes this a comparison of characters; two const char pointers would be compared by
        // address.
        const bool throughName = std::string(c.filledUpTo) == "static_txt2";
        // The cases that get this far use amulet 40, whose layer is 4. The others must still show
        // the layout's own words.
        EXPECT_EQ(TextOf(form, "static_txt1"), throughName ? "第4层" : Layout("static_txt1"));
        EXPECT_EQ(TextOf(form, "static_txt2"), throughName ? "3号位 金刚" : Layout("static_txt2"));
        EXPECT_EQ(TextOf(form, "static_txt3"), Layout("static_txt3"));
        // An open tip refuses the next show, so without this close the following case would test
        // the refusal and not its own missing data.
        m_tips->CloseAllTips();
        EXPECT_EQ(Windows(), 0u);
    }
    // A skill the skill table does not hold stops after the picture.
    tables.amuletSkills.push_back({30111, 5050, 1});
    books[30111] = {"无名书", 2};
    ASSERT_TRUE(tables.Write(m_root));
    // The old logic is destroyed before the new one is constructed; reset(new ...) alone would
    // have both alive for a moment. The rebuilt object's Init() is what takes in the rows just
    // written.
    m_amulets.reset();
    m_amulets.reset(new Dax::CProtectLectionLogic());
    m_amulets->Init();
    // The rebuilt logic object has not been given any amulet info yet, so it is set again.
    Amulet(32, {Learnt(1, 5050, 1)});
    // Skill 5050 has a book row and a picture but no skill record: the layer line is filled and
    // the name line is not.
    EXPECT_FALSE(m_tips->ShowAmuletSkillTips(5050, 1, engine::Vec2(0.f, 0.f)));
    EXPECT_EQ(TextOf(AmuletTip().GetWindow(), "static_txt1"), "第3层");
    EXPECT_EQ(TextOf(AmuletTip().GetWindow(), "static_txt2"), Layout("static_txt2"));
}

TEST_F(SlotSkillTipsTest, AmuletTextsFallBackToTheBareNumbersAndTakeNamesAsWritten) {
    // 109610055 is the text around the layer number and 109610057 the one around slot and name.
    // Without them the tip shows "3" and "2, " followed by the name.
    words.erase(109610055);
    words.erase(109610057);
    // These characters would act as directives if the name were ever used as a format string. The
    // test expects them on screen unchanged.
    tables.skills[0].name = "%s%n";
    ASSERT_NO_FATAL_FAILURE(Start());
    Amulet(32, {Learnt(2, kGuard, 2)});
    ASSERT_TRUE(m_tips->ShowAmuletSkillTips(kGuard, 2, engine::Vec2(0.f, 0.f)));
    EXPECT_EQ(TextOf(AmuletTip().GetWindow(), "static_txt1"), "3");
    EXPECT_EQ(TextOf(AmuletTip().GetWindow(), "static_txt2"), "2, %s%n");
}

// The hidden-weapon tip has no bare form of its slot line: without the text it keeps the
// layout's words, reports the id and goes on to the description.
TEST_F(SlotSkillTipsTest, AHiddenWeaponSlotLineWithoutItsTextKeepsTheLayoutAndIsReported) {
    words.erase(109610057);
    ASSERT_NO_FATAL_FAILURE(Start());
    HiddenLayer(2);
    // The show still answers true: a missing slot text is no reason to stop here.
    ASSERT_TRUE(m_tips->ShowHideWeaponTips(kDart, 3, engine::Vec2(0.f, 0.f)));
    Dax::CWidgetForm* form = HiddenTip().GetWindow();
    ASSERT_TRUE(Registered(form));
    EXPECT_EQ(TextOf(form, "static_txt2"), Layout("static_txt2"));
    EXPECT_EQ(TextOf(form, "static_txt3"), "一针见血");
    EXPECT_NE(ReportText().find("GetLanguageData(109610057)返回空字符串"), std::string::npos);
}

TEST_F(SlotSkillTipsTest, SlotTipTextsAreHeldToTheirBoundsInWholeCharacters) {
    std::string longName;
    // The length is well past both bounds checked below, so each tip has to cut the name.
    for (int i = 0; i < 400; ++i) longName += "针";  // 1200 bytes
    tables.skills[0].name = longName;
    tables.skills[1].name = longName;
    ASSERT_NO_FATAL_FAILURE(Start());
    Amulet(32, {Learnt(2, kGuard, 2)});
    ASSERT_TRUE(m_tips->ShowAmuletSkillTips(kGuard, 2, engine::Vec2(0.f, 0.f)));
    // "2号位 " is 8 bytes; the rest whole 3-byte characters.
    const std::string amulet = TextOf(AmuletTip().GetWindow(), "static_txt2");
    // 8 + 117 = 125 bytes, which is 39 whole characters of the name. A fortieth would make 128.
    EXPECT_EQ(amulet, "2号位 " + longName.substr(0, 117));
    HiddenLayer(2);
    ASSERT_TRUE(m_tips->ShowHideWeaponTips(kDart, 2, engine::Vec2(0.f, 0.f)));
    const std::string hidden = TextOf(HiddenTip().GetWindow(), "static_txt2");
    // The hidden-weapon line has a larger bound: 8 + 1014 = 1022 bytes, or 338 characters, and one
    // more would make 1025.
    EXPECT_EQ(hidden, "2号位 " + longName.substr(0, 1014));
}

TEST_F(SlotSkillTipsTest, AnOpenSlotTipRefusesAnotherShowAndStaysWhereItIs) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Amulet(32, {Learnt(2, kGuard, 2)});
    HiddenLayer(2);
    ASSERT_TRUE(m_tips->ShowAmuletSkillTips(kGuard, 2, engine::Vec2(120.f, 80.f)));
    ASSERT_TRUE(m_tips->ShowHideWeaponTips(kDart, 1, engine::Vec2(300.f, 90.f)));
    Dax::CWidgetForm* amulet = AmuletTip().GetWindow();
    Dax::CWidgetForm* hidden = HiddenTip().GetWindow();
    // The skill, slot and point all differ from the open tip's, so any part of the second show
    // that was carried out would be visible in the checks below.
    EXPECT_FALSE(m_tips->ShowAmuletSkillTips(9999, 5, engine::Vec2(1.f, 1.f)));
    // Guard has a skill record and a picture, and layer 2 has its row, so this refusal can only
    // come from the tip being open already.
    EXPECT_FALSE(m_tips->ShowHideWeaponTips(kGuard, 4, engine::Vec2(2.f, 2.f)));
    EXPECT_EQ(AmuletTip().GetWindow(), amulet);
    EXPECT_EQ(HiddenTip().GetWindow(), hidden);
    EXPECT_EQ(amulet->getPositionX(), 120.f);
    EXPECT_EQ(hidden->getPositionX(), 300.f);
    EXPECT_EQ(TextOf(amulet, "static_txt2"), "2号位 金刚");
    EXPECT_EQ(TextOf(hidden, "static_txt2"), "1号位 飞针");
    EXPECT_EQ(Windows(), 2u);
}

TEST_F(SlotSkillTipsTest, AMissingAmuletWidgetIsReportedAndEndsTheShow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Amulet(32, {Learnt(2, kGuard, 2)});
    // Listed in the order the tip fills them: heading, layer, picture, name, book.
    const char* const names[] = {"static_txt4", "static_txt1", "form1", "static_txt2", "static_txt3"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        Cut("hufu_tips_jineng.ui", {name});
        // The log is emptied for each widget, so the counts below belong to this show alone.
        ClearLog("PetSkillTips.log");
        EXPECT_FALSE(m_tips->ShowAmuletSkillTips(kGuard, 2, engine::Vec2(0.f, 0.f)));
        EXPECT_EQ(LogLines("PetSkillTips.log", std::string("get child failed. name is ") + name), 1);
        // Exactly one failure in total, together with the line above, shows that the show ended at
        // this widget and did not look for later ones.
        EXPECT_EQ(LogLines("PetSkillTips.log", "get child failed."), 1);
        EXPECT_TRUE(AmuletTip().IsOpen());
        m_tips->CloseAllTips();
    }
    EXPECT_NE(ReportText().find("护符技能界面有误，请把PetSkillTips.log发给Torvik"), std::string::npos);
    // Without the layout file no window comes into being, so nothing is registered and the tip
    // stays closed, unlike the case of a single missing widget.
    ASSERT_TRUE(RemoveTree(m_root + "/ui/960X640/hufu_tips_jineng.ui"));
    EXPECT_FALSE(m_tips->ShowAmuletSkillTips(kGuard, 2, engine::Vec2(0.f, 0.f)));
    EXPECT_FALSE(AmuletTip().IsOpen());
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(SlotSkillTipsTest, TheHiddenWeaponTipShowsThrowsSkillAndItsCloseButton) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HiddenLayer(2);
    ASSERT_TRUE(m_tips->ShowHideWeaponTips(kDart, 3, engine::Vec2(200.f, 150.f)));
    Dax::CWidgetForm* form = HiddenTip().GetWindow();
    ASSERT_TRUE(Registered(form));
    EXPECT_EQ(form->getPositionX(), 200.f);
    EXPECT_EQ(form->getPositionY(), 150.f);
    drain();
    EXPECT_EQ(form->retainCount(), 1u);
    // Layer 2 allows 5 throws, and both throw widgets show that number, each in its own wording.
    EXPECT_EQ(TextOf(form, "static_txt1"), "可投掷5次");
    EXPECT_EQ(TextOf(form, "static_txt4"), "投掷5");
    EXPECT_EQ(TextOf(form, "static_txt2"), "3号位 飞针");
    EXPECT_EQ(TextOf(form, "static_txt3"), "一针见血");
    EXPECT_EQ(Find<Dax::CIcon>(form, "form1")->getKey(), kDart);
    EXPECT_TRUE(HiddenTip().IsContainsPoint(Middle(form)));
    EXPECT_FALSE(HiddenTip().IsContainsPoint(engine::Vec2(900.f, 600.f)));
    // The result is dropped on purpose: this takes away what was posted so far, so the next call
    // returns only what the tap posts.
    Posted();
    ASSERT_TRUE(Tap(Find<Dax::CButton>(form, "currency_btn_close_u21")));
    EXPECT_EQ(Posted(), std::vector<unsigned int>{MsgId::kCloseAllTips});
    // The button only posts the message. The test hands it to the manager itself, and that call
    // closes the tip.
    EXPECT_TRUE(m_tips->MessageProc(MsgId::kCloseAllTips, nullptr, 0));
    EXPECT_FALSE(HiddenTip().IsOpen());
    EXPECT_EQ(Windows(), 0u);
}

TEST_F(SlotSkillTipsTest, TheHiddenWeaponTipGoesOnWithoutItsSkillRecordOrThrowTexts) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HiddenLayer(1);
    // A skill the table does not hold: the two skill texts keep their layout texts.
    ASSERT_TRUE(m_tips->ShowHideWeaponTips(4242, 1, engine::Vec2(0.f, 0.f)));
    Dax::CWidgetForm* form = HiddenTip().GetWindow();
    EXPECT_EQ(TextOf(form, "static_txt1"), "可投掷3次");
    EXPECT_EQ(TextOf(form, "static_txt2"), Layout("static_txt2"));
    EXPECT_EQ(TextOf(form, "static_txt3"), Layout("static_txt3"));
    EXPECT_EQ(Find<Dax::CIcon>(form, "form1")->getKey(), 4242);
    m_tips->CloseAllTips();

    // The throw texts are reported and skipped; the others end the show.
    struct Case {
        const char* omit;
        bool shown;
        const char* report;
    };
    // The two groups differ in wording as well: the skipped widgets are reported with "child ==
    // NULL", the ones that end the show with "控件获取失败".
    const Case cases[] = {{"static_txt1", true, "child == NULL:static_txt1"},
                          {"static_txt4", true, "child == NULL:static_txt4"},
                          {"form1", false, "控件获取失败:form1"},
                          {"static_txt2", false, "控件获取失败:static_txt2"},
                          {"static_txt3", false, "控件获取失败:static_txt3"},
                          {"currency_btn_close_u21", false, "控件获取失败:currency_btn_close_u21"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.omit);
        Cut("anqi_tips_jineng.ui", {c.omit});
        ClearLog("HideWeapon.log");
        EXPECT_EQ(m_tips->ShowHideWeaponTips(kDart, 1, engine::Vec2(0.f, 0.f)), c.shown);
        EXPECT_EQ(LogLines("HideWeapon.log", c.report), 1);
        EXPECT_TRUE(HiddenTip().IsOpen());  // registered before it was filled
        EXPECT_NE(ReportText().find(c.report), std::string::npos);
        // The window is open whether the show succeeded or not, so it has to be closed before the
        // next layout is tried.
        m_tips->CloseAllTips();
    }
}

TEST_F(SlotSkillTipsTest, AHiddenWeaponTipWithoutAStageRowShowsAnEmptyWindow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // The stage table holds layers 1 and 2 only, so 0 lies below it and 7 above it.
    for (short layer : {short(0), short(7)}) {
        SCOPED_TRACE(layer);
        HiddenLayer(layer);
        EXPECT_FALSE(m_tips->ShowHideWeaponTips(kDart, 1, engine::Vec2(5.f, 6.f)));
        Dax::CWidgetForm* form = HiddenTip().GetWindow();
        ASSERT_TRUE(Registered(form));
        // None of the four texts is touched, which shows that the stage row is looked up before
        // anything is filled.
        for (const char* name : {"static_txt1", "static_txt4", "static_txt2", "static_txt3"})
            EXPECT_EQ(TextOf(form, name), Layout(name)) << name;
        m_tips->CloseAllTips();
    }
}

TEST_F(SlotSkillTipsTest, TheFeatureLookupsFollowTheirTables) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Book order decides between two books of the same skill level.
    tables.amuletSkills.push_back({30099, kGuard, 2});
    ASSERT_TRUE(tables.Write(m_root));
    m_amulets.reset();
    m_amulets.reset(new Dax::CProtectLectionLogic());
    m_amulets->Init();
    struct Case {
        int skill, level, book;
    };
    // A book of 0 stands for no row. Level 5 still finds 30109 although no such item exists: this
    // lookup does not consult the item table.
    const Case cases[] = {{kGuard, 2, 30099}, {kGuard, 3, 30105}, {kGuard, 5, 30109}, {kGuard, 6, 0}, {kDart, 2, 0}};
    for (const Case& c : cases) {
        const Dax::CAmuletSkill* row = m_amulets->GetTempletAmuletSkillBySkillID(c.skill, c.level);
        EXPECT_EQ(row ? row->get_item_id() : 0, c.book) << c.skill << "_" << c.level;
    }
    // ASSERT and not EXPECT, because the next line dereferences the row and would crash on null.
    ASSERT_NE(m_amulets->GetTempletAmulet(40), nullptr);
    EXPECT_EQ(m_amulets->GetTempletAmulet(40)->get_layer(), 4);
    EXPECT_EQ(m_amulets->GetTempletAmulet(41), nullptr);
    ASSERT_NE(m_hidden->GetWeaponInfo(2), nullptr);
    EXPECT_EQ(m_hidden->GetWeaponInfo(2)->get_d_throw_times(), 5);
    EXPECT_EQ(m_hidden->GetWeaponInfo(3), nullptr);
}

TEST_F(SlotSkillTipsTest, DestroyingTheManagerTakesTheSlotTipsFromTheRegistry) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // With nothing learnt the amulet show fails after its heading but leaves its window
    // registered, so the manager is destroyed with one partly filled and one complete window.
    Amulet(32, {});
    HiddenLayer(2);
    EXPECT_FALSE(m_tips->ShowAmuletSkillTips(kGuard, 2, engine::Vec2(0.f, 0.f)));
    EXPECT_TRUE(m_tips->ShowHideWeaponTips(kDart, 2, engine::Vec2(0.f, 0.f)));
    EXPECT_EQ(Windows(), 2u);
    m_tips.reset();
    EXPECT_EQ(Windows(), 0u);
}

}  // namespace
}  // namespace skilltipstest

namespace skilltipstest {
namespace {

// The skill picture helper the slot and key tips put their icons through.
TEST_F(SlotSkillTipsTest, ASkillPictureGoesOnAnIconUnderTheSkillsKey) {
    ASSERT_NO_FATAL_FAILURE(Start());
    HiddenLayer(2);
    ASSERT_TRUE(m_tips->ShowHideWeaponTips(kDart, 1, engine::Vec2(0.f, 0.f)));
    Dax::CIcon* icon = Find<Dax::CIcon>(HiddenTip().GetWindow(), "form1");
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(icon->GetForeImage(), nullptr);
    EXPECT_TRUE(icon->GetForeImage()->isVisible());
    // Id 0 hides the picture and keeps the key.
    Dax::CSkillIconSet::SetSkillIcon(0, icon);
    EXPECT_FALSE(icon->GetForeImage()->isVisible());
    EXPECT_EQ(icon->getKey(), kDart);
    // A later valid id has to bring the hidden picture back as well as change the key.
    Dax::CSkillIconSet::SetSkillIcon(kGuard, icon);
    EXPECT_TRUE(icon->GetForeImage()->isVisible());
    EXPECT_EQ(icon->getKey(), kGuard);
    Dax::CSkillIconSet::SetSkillIcon(kGuard, nullptr);  // only a log line

    struct Case {
        int id;
        std::string path;
    };
    // Id 0 still yields a path, even though SetSkillIcon hides the picture for it. A negative id
    // leaves the caller's string as it was.
    const Case cases[] = {{6001, "skill_60_6001.png"}, {0, "skill_60_0.png"}, {-3, "kept"}};
    for (const Case& c : cases) {
        std::string path = "kept";
        Dax::CSkillIconSet::GetImagePath(c.id, path);
        EXPECT_EQ(path, c.path) << c.id;
    }
}

}  // namespace
}  // namespace skilltipstest

namespace skilltipstest {
namespace {

// The registry holds the only reference: when it lets the window go (a clear-out, an
// excluding window), the tip reads closed and never touches the freed window.
TEST_F(SlotSkillTipsTest, ASlotTipWhoseWindowTheRegistryDroppedIsClosed) {
    ASSERT_NO_FATAL_FAILURE(Start());
    Amulet(32, {Learnt(2, kGuard, 2)});
    HiddenLayer(2);
    ASSERT_TRUE(m_tips->ShowAmuletSkillTips(kGuard, 2, engine::Vec2(0.f, 0.f)));
    ASSERT_TRUE(m_tips->ShowHideWeaponTips(kDart, 2, engine::Vec2(0.f, 0.f)));
    // This removes both windows behind the tips' backs; neither tip is told through its own
    // CloseTips.
    m_mgr->removeAllChildrenWithCleanup(true);
    drain();
    EXPECT_FALSE(AmuletTip().IsOpen());
    EXPECT_FALSE(HiddenTip().IsOpen());
    EXPECT_EQ(AmuletTip().GetWindow(), nullptr);
    EXPECT_FALSE(HiddenTip().IsContainsPoint(engine::Vec2(100.f, 100.f)));
    EXPECT_FALSE(AmuletTip().IsContainsPoint(engine::Vec2(100.f, 100.f)));
    // Closing when both windows are already gone must do nothing, and both tips must open again
    // afterwards.
    m_tips->CloseAllTips();
    EXPECT_TRUE(m_tips->ShowAmuletSkillTips(kGuard, 2, engine::Vec2(0.f, 0.f)));
    EXPECT_TRUE(m_tips->ShowHideWeaponTips(kDart, 2, engine::Vec2(0.f, 0.f)));
    EXPECT_EQ(Windows(), 2u);
}

}  // namespace
}  // namespace skilltipstest
