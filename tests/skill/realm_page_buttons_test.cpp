// The realm page's buttons and results: strengthening only when the true qi pays for
// it (else the notice, the true-qi panel and the reminder's removal), the activation
// button's way to the bag or the gold mall, the break-through panel's request with the
// lower area's position, and the page's refresh on the hero's result events; the
// realm icons' selection frame and realm effect.

#include "Logic/Package/BackPackage.h"
#include "RealmKit.h"
#include "SDK/core/CDataParse.h"

using namespace realmtest;

namespace {

// The kind and text of a 109101 notice.
std::pair<int, std::string> Notice(const std::string& payload)
{
    Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
    const int kind = in.ReadUINT8();
    const std::string text = in.ReadString();
    return {kind, text};
}

} // namespace

class RealmButtons : public RealmPageTest
{
protected:
    // A tap on a button of the page, then the frame that handles what it posted.
    void Press(Dax::CWidget* button)
    {
        ASSERT_TRUE(Shown(button));
        Tap(button);
        Frames(1);
    }
    size_t Requests() { return AtServer(158202).size(); }
};

TEST_F(RealmButtons, StrengtheningIsAskedForOnlyWhenTheTrueQiPaysForIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter(2, 2));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    struct Case {
        int zhenQi;
        bool request;
        const char* costColour;
    } cases[] = {
        {2000, true, "0,255,0"}, // exactly the cost of realm 2
        {1999, false, "255,0,0"},
        {0, false, "255,0,0"},
        {2001, true, "0,255,0"},
        // The server's figure is unsigned 32-bit: above the int range it still pays.
        {static_cast<int>(3000000000u), true, "0,255,0"},
    };
    size_t requests = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zhenQi);
        ASSERT_NO_FATAL_FAILURE(ZhenQi(c.zhenQi));
        Select(2);
        EXPECT_EQ(Text(Access::StrongCost(ui)), "2000");
        EXPECT_EQ(Colour(Access::StrongCost(ui)), c.costColour);
        EXPECT_EQ(Text(Access::StrongRate(ui)), "强化成功率:80%");
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Press(Access::StrongButton(ui)));
        const std::vector<hudtest::Handled> handled = TakeHandled();
        std::vector<std::string> notices, panels, reminders;
        for (const hudtest::Handled& h : handled) {
            if (h.id == 109101)
                notices.push_back(h.payload);
            if (h.id == 212)
                panels.push_back(h.payload);
            if (h.id == 413)
                reminders.push_back(h.payload);
        }
        if (c.request) {
            ++requests;
            ASSERT_EQ(AtServer(158202, requests).size(), requests);
            EXPECT_EQ(AtServer(158202).back().payload, ""); // the id alone
            EXPECT_TRUE(notices.empty());
            EXPECT_TRUE(panels.empty());
            EXPECT_TRUE(reminders.empty());
        } else {
            EXPECT_EQ(Requests(), requests);
            ASSERT_EQ(notices.size(), 1u);
            EXPECT_EQ(Notice(notices[0]), std::make_pair(2, std::string("需要2000真气才能继续强化")));
            EXPECT_EQ(panels, std::vector<std::string>({""}));
            EXPECT_EQ(reminders, std::vector<std::string>({IntsPayload({10})}));
        }
        // A request changes nothing on the page.
        EXPECT_EQ(Lower(), "strengthening");
    }
}

TEST_F(RealmButtons, TheNoticeTakesItsWordsFromTheTextTable)
{
    Word(101120042, "尚缺");
    Word(101120043, "点真气");
    ASSERT_NO_FATAL_FAILURE(Enter(3, 0));
    ASSERT_NO_FATAL_FAILURE(ZhenQi(10));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Press(Access::StrongButton(Book())));
    const std::vector<std::string> notices = HandledOf(109101);
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(Notice(notices[0]).second, "尚缺3000点真气");
}

TEST_F(RealmButtons, ActivationWithoutTheStoneOpensTheGoldMallOnItsTab)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Press(Access::ActiveButton(Book())));
    const std::vector<hudtest::Handled> handled = TakeHandled();
    std::vector<std::string> mall, bag;
    for (const hudtest::Handled& h : handled) {
        if (h.id == 169)
            mall.push_back(h.payload);
        if (h.id == 143)
            bag.push_back(h.payload);
    }
    EXPECT_EQ(mall, std::vector<std::string>({IntsPayload({4, kActivateItem})}));
    EXPECT_TRUE(bag.empty());
}

TEST_F(RealmButtons, ActivationWithTheStoneInTheBagOpensTheBag)
{
    m_bagHoldsItem = true;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Dax::CBackPackage::GetInstance(), nullptr);
    ASSERT_EQ(Dax::CBackPackage::GetInstance()->GetItemNum(kActivateItem), 2);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Press(Access::ActiveButton(Book())));
    const std::vector<unsigned int> ids = TakeHandledOf({143, 169});
    EXPECT_EQ(ids, std::vector<unsigned int>({143}));
}

TEST_F(RealmButtons, BreakingThroughAsksTheWindowForThePanelAtTheLowerArea)
{
    ASSERT_NO_FATAL_FAILURE(Enter(2, 5));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    ASSERT_EQ(Lower(), "break-through");
    ASSERT_EQ(Access::BreakButton(ui)->getKey(), 2);
    ASSERT_NO_FATAL_FAILURE(Press(Access::BreakButton(ui)));
    const std::vector<std::string> posts = HandledOf(210);
    ASSERT_EQ(posts.size(), 1u);
    ASSERT_EQ(posts[0].size(), 8u);
    Dax::CDataParse in(posts[0].data(), 8);
    const float x = in.ReadFLOAT();
    const float y = in.ReadFLOAT();
    // The lower area's position taken once more through the lower area: its offset
    // inside the page counts twice above the page's world origin.
    const engine::Vec2 page = Page()->convertToWorldSpace(engine::Vec2(0.f, 0.f));
    const engine::Vec2 lower = Access::Bottom(ui)->convertToWorldSpace(engine::Vec2(0.f, 0.f));
    EXPECT_GT(lower.x, page.x);
    EXPECT_NEAR(x, lower.x + (lower.x - page.x), 0.01);
    EXPECT_NEAR(y, lower.y + (lower.y - page.y), 0.01);
    // Asking changes nothing; no strengthening went out.
    EXPECT_EQ(Lower(), "break-through");
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(RealmButtons, StrengtheningFromALowerRealmsViewReturnsToTheHerosRealm)
{
    ASSERT_NO_FATAL_FAILURE(Enter(3, 2));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    struct Case {
        int zhenQi;
        size_t requests; // at the server afterwards
        size_t notices;
    } cases[] = {{3000, 1, 0}, {2999, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zhenQi);
        ASSERT_NO_FATAL_FAILURE(ZhenQi(c.zhenQi));
        Select(1);
        ASSERT_EQ(Lower(), "break-through");
        ASSERT_EQ(Access::BreakButton(ui)->getKey(), 1);
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Press(Access::BreakButton(ui)));
        EXPECT_EQ(HandledOf(109101).size(), c.notices);
        EXPECT_EQ(AtServer(158202, c.requests).size(), c.requests);
        EXPECT_EQ(Lower(), "strengthening");
        EXPECT_EQ(Text(Access::StrongCost(ui)), "3000");
        // The hero's realm is selected again.
        EXPECT_FALSE(ForeShown(Access::Icon(ui, 3)));
        EXPECT_TRUE(ForeShown(Access::Icon(ui, 1)));
        EXPECT_EQ(Text(Access::Row(ui, kLife).m_pValueTxt), "3240");
    }
}

TEST_F(RealmButtons, SuccessfulResultsRefreshThePageAndFailuresLeaveIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter(2, 2));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    auto strengthened = [&](int count, int result) {
        Dax::CDataBuff b;
        for (int v : {2, count, 0, result})
            b.PushInt(v);
        b.PushString(result == 1 ? "强化成功" : "强化失败");
        const size_t before = HandledCount(158103);
        ServerSends(158103, b);
        ASSERT_TRUE(UntilHandled(158103, before + 1));
    };
    Select(3); // the view follows the hero's realm on a success
    ASSERT_NO_FATAL_FAILURE(strengthened(3, 1));
    EXPECT_EQ(Lower(), "strengthening");
    EXPECT_EQ(Text(Access::Row(ui, kLife).m_pValueTxt), "2340");
    ASSERT_NO_FATAL_FAILURE(strengthened(4, 0));
    EXPECT_EQ(Text(Access::Row(ui, kLife).m_pValueTxt), "2340");

    // A break-through to realm 3.
    Dax::CDataBuff b;
    for (int v : {3, 0, 0, 1, 0, 0})
        b.PushInt(v);
    b.PushString("突破成功");
    ServerSends(158102, b);
    ASSERT_TRUE(UntilHandled(158102));
    EXPECT_EQ(Lower(), "strengthening");
    EXPECT_EQ(Text(Access::Row(ui, kLife).m_pValueTxt), "3040");
    EXPECT_TRUE(Shown(Access::Mark(ui, 3)));
    EXPECT_FALSE(Shown(Access::Mark(ui, 2)));
    EXPECT_EQ(Fore(Access::Icon(ui, 3)), "wushustate_btn_3.png");
    EXPECT_EQ(Text(Access::StrongCost(ui)), "3000");
}

TEST_F(RealmButtons, SelectingARealmMovesTheFrameAndKeepsOrReplacesTheRealmEffect)
{
    ASSERT_NO_FATAL_FAILURE(Enter(2, 1));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CSkillUI& ui = Book();
    ::COneAnimationShow* frame = Access::SelectEffect(ui);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getParent(), Access::Top(ui));
    EXPECT_FLOAT_EQ(frame->getScaleX(), 1.5f); // the effect record's scale

    auto centre = [](int realm) {
        return engine::Vec2(uiw::kRealmIconX + uiw::kRealmIconStep * static_cast<float>(realm - 1) +
                                uiw::kRealmIconSize / 2,
                            uiw::kRealmIconY + uiw::kRealmIconSize / 2);
    };
    // The page opened on the hero's realm 2 with its effect on the icon.
    ::COneAnimationShow* effect = Access::RealmEffect(ui);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), Access::Icon(ui, 2));
    EXPECT_EQ(effect->getTag(), 1);
    EXPECT_TRUE(Shown(effect));
    EXPECT_TRUE(Shown(frame));
    EXPECT_FLOAT_EQ(frame->getPosition().x, centre(2).x);
    EXPECT_FLOAT_EQ(frame->getPosition().y, centre(2).y);

    // The same icon again keeps the effect playing.
    Select(2);
    EXPECT_EQ(Access::RealmEffect(ui), effect);
    EXPECT_FALSE(ForeShown(Access::Icon(ui, 2)));

    // A reached realm gets an effect of its own; the old one goes.
    Select(1);
    effect = Access::RealmEffect(ui);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->getParent(), Access::Icon(ui, 1));
    EXPECT_EQ(effect->getTag(), 0);
    EXPECT_EQ(Access::Icon(ui, 2)->getChildByTag(1), nullptr);
    EXPECT_FALSE(ForeShown(Access::Icon(ui, 1)));
    EXPECT_TRUE(ForeShown(Access::Icon(ui, 2)));
    EXPECT_FLOAT_EQ(frame->getPosition().x, centre(1).x);

    // A realm above the hero's has none; its icon keeps its picture.
    Select(5);
    EXPECT_EQ(Access::RealmEffect(ui), nullptr);
    for (int realm = 1; realm <= 8; ++realm)
        EXPECT_TRUE(ForeShown(Access::Icon(ui, realm))) << realm;
    EXPECT_FLOAT_EQ(frame->getPosition().x, centre(5).x);

    // A tap on an icon selects it as the calls above do.
    Tap(Access::Icon(ui, 2));
    Pass(0.5f);
    Frames(1);
    ASSERT_NE(Access::RealmEffect(ui), nullptr);
    EXPECT_EQ(Access::RealmEffect(ui)->getParent(), Access::Icon(ui, 2));
    EXPECT_EQ(Lower(), "strengthening");
}
