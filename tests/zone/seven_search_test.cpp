// The seven-warrior boss search in the running client: the search button's caption from
// the bow logic's information, the panel with its boss sheet, the searches left, the
// price and the reward doubled per 9125 buff, the free search, the reputation, gold and
// not-enough-gold cases, and the six sparkles that fly only on a later refresh with more
// fight spirit, along control points the injected random source gives.

#include <gtest/gtest.h>

#include "Eneity/Role/Role.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SevenWarriorKit.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SkillBuffInfo.h"

namespace {

using namespace seven;
using fixtures::ByteWriter;

const unsigned int kNotice = 109101;

class SevenSearch : public SevenWarriorTest {
protected:
    // The window on the finished first floor with the bow logic's information for it.
    void OpenOnFinishedFloor(int done, int flag)
    {
        ASSERT_NO_FATAL_FAILURE(Open(AllOpen()));
        ASSERT_NO_FATAL_FAILURE(SearchInfo(done, 4001, flag));
    }
    void OpenPanel()
    {
        ASSERT_NO_FATAL_FAILURE(Tap(Button("currency_btn411")));
        Frames(1);
        ASSERT_NE(Ui()->GetSearchForm(), nullptr);
    }
    Dax::CWidgetForm* Panel() { return Ui()->GetSearchForm(); }
    Dax::CButton* SearchButton() { return dynamic_cast<Dax::CButton*>(Panel()->GetChild("over1")); }
    // One tap on "over1" and what it posted of the id.
    std::vector<std::string> Search(unsigned int id)
    {
        TakeHandled();
        Tap(SearchButton());
        EXPECT_TRUE(UntilHandled(id)) << id;
        return HandledOf(id);
    }
    void Buffs(int count)
    {
        Dax::CRole* hero = Hero();
        hero->GetBuffList().clear();
        for (int i = 0; i < count; ++i) {
            Dax::SBuffInfo buff;
            buff.llInstanceId = 500 + static_cast<uint64_t>(i);
            buff.nBuffId = 9125;
            hero->GetBuffList().push_back(buff);
        }
    }
};

TEST_F(SevenSearch, TheCaptionAndPanelShowTheSearchesLeftAndTheNextPrice)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenOnFinishedFloor(2, 0));
    EXPECT_EQ(Button("currency_btn411")->GetText(), "搜索(3)") << "numbers 1 to 5, two done";
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    EXPECT_EQ(Text(Panel(), "static_txt4"), "3");
    EXPECT_EQ(Text(Panel(), "static_txt3"), "第3次:20金或200声望,得30战魂");
    EXPECT_EQ(Text(Panel(), "static_txt1"), "t109110019");
    EXPECT_EQ(Text(Panel(), "static_txt2"), "t109110010");
    Frames(1);
    EXPECT_FALSE(DrawnIn(Panel()).empty()) << "the panel is drawn";

    // Two doubling buffs: four times the reward; the request does not change.
    Buffs(2);
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kSevenWarriorRefresh));
    EXPECT_EQ(Text(Panel(), "static_txt3"), "第3次:20金或200声望,得120战魂");

    // Searches done 0 counts as free whatever the flag; the search sends at once.
    ASSERT_NO_FATAL_FAILURE(SearchInfo(0, 4001, 0));
    EXPECT_EQ(Text(Panel(), "static_txt3"), "t109110021");
    ASSERT_NO_FATAL_FAILURE(Tap(SearchButton()));
    ASSERT_TRUE(AwaitMore(MsgId::kQiYaoSearch, 1));
    EXPECT_EQ(Requests(MsgId::kQiYaoSearch), std::vector<std::string>{Be(ByteWriter().I32(0).I32(4001).bytes())});

    // All five done: nothing left, the button off, a search does nothing.
    ASSERT_NO_FATAL_FAILURE(Spirit(5));
    ASSERT_NO_FATAL_FAILURE(SearchInfo(5, 4001, 0));
    EXPECT_EQ(Button("currency_btn411")->GetText(), "搜索(0)");
    EXPECT_EQ(Text(Panel(), "static_txt4"), "0");
    EXPECT_EQ(Text(Panel(), "static_txt3"), "");
    EXPECT_FALSE(SearchButton()->GetIsEnable());
    TakeHandled();
    Ui()->MsgDoSearch();
    Frames(2);
    EXPECT_EQ(HandledCount(MsgId::kGoldSpendConfirm) + HandledCount(MsgId::kGoldShortTip), 0u);

    // The close button posts 10080, which closes the panel.
    ASSERT_NO_FATAL_FAILURE(Tap(dynamic_cast<Dax::CButton*>(Panel()->GetChild("currency_btn_close_u1"))));
    ASSERT_TRUE(UntilHandled(MsgId::kSevenWarriorSearchClose));
    Frames(1);
    EXPECT_EQ(Ui()->GetSearchForm(), nullptr);
    EXPECT_EQ(Window(kSearch), nullptr);
}

TEST_F(SevenSearch, TheLargestSearchCountFromTheServerLeavesNoSearch)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Spirit(5));
    ASSERT_NO_FATAL_FAILURE(OpenOnFinishedFloor(2, 0));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    ASSERT_NO_FATAL_FAILURE(Money(1000, 1000));
    ASSERT_NO_FATAL_FAILURE(SearchInfo(2147483647, 4001, 0));
    EXPECT_EQ(Button("currency_btn411")->GetText(), "搜索(0)");
    EXPECT_EQ(Text(Panel(), "static_txt4"), "0");
    EXPECT_EQ(Text(Panel(), "static_txt3"), "");
    EXPECT_FALSE(SearchButton()->GetIsEnable());
    TakeHandled();
    Ui()->MsgDoSearch();
    Frames(2);
    EXPECT_EQ(HandledCount(MsgId::kGoldSpendConfirm) + HandledCount(MsgId::kGoldShortTip), 0u);
}

TEST_F(SevenSearch, APaidSearchTakesReputationThenGoldThenShowsTheShortfall)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenOnFinishedFloor(2, 0));
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    auto confirm = [](int price, bool reputation) {
        return Be(ByteWriter().I32(10).I32(price).I32(151205).I32(0).I32(4001).U8(reputation ? 1 : 0).bytes());
    };
    const struct {
        int gold, reputation;
        unsigned int id;
        std::string payload;
    } cases[] = {
        {0, 200, MsgId::kGoldSpendConfirm, confirm(200, true)},
        {20, 199, MsgId::kGoldSpendConfirm, confirm(20, false)},
        {15, 199, MsgId::kGoldShortTip, IntsPayload({5})},
    };
    for (const auto& c : cases) {
        ASSERT_NO_FATAL_FAILURE(Money(c.gold, c.reputation));
        EXPECT_EQ(Search(c.id), std::vector<std::string>{c.payload}) << c.gold << " " << c.reputation;
    }
    ASSERT_NO_FATAL_FAILURE(Fence());
    EXPECT_TRUE(Requests(MsgId::kQiYaoSearch).empty()) << "a paid search goes through the confirmation";
}

TEST_F(SevenSearch, SixSparklesFlyOnlyOnALaterRefreshWithMoreFightSpirit)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Spirit(40));
    ASSERT_NO_FATAL_FAILURE(OpenOnFinishedFloor(2, 0));
    long draws = 0;
    m_random = [&draws]() -> long { return 1000 + draws++; };
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    EXPECT_EQ(Text(Panel(), "static_txt5"), "40");
    EXPECT_EQ(Ui()->GetFlightCount(), 0u) << "the first refresh of a new panel";

    ASSERT_NO_FATAL_FAILURE(Spirit(40));
    EXPECT_EQ(Ui()->GetFlightCount(), 0u) << "unchanged";
    ASSERT_NO_FATAL_FAILURE(Spirit(30));
    EXPECT_EQ(Ui()->GetFlightCount(), 0u) << "lower";
    EXPECT_EQ(Text(Panel(), "static_txt5"), "30");
    ASSERT_NO_FATAL_FAILURE(Spirit(45));
    EXPECT_EQ(Ui()->GetFlightCount(), 6u);
    EXPECT_EQ(draws, 24) << "four random offsets per sparkle";
    // They land and go within the 0.5 s delay and the 1.5 s move.
    for (int i = 0; i < 25; ++i)
        Pass(0.1f);
    EXPECT_EQ(Ui()->GetFlightCount(), 0u);

    // The first sparkle's curve from the centre of "over1" (320, 40) to that of "static_txt5"
    // (400, 200) has the control points (320 + 7, 40 - 13) and (400 - 250 % 80, 200 + 3) from
    // the draws: mid-flight it stands on that curve, however many frames the wait took.
    const long seq[] = {7, 13, 250, 3};
    size_t next = 0;
    m_random = [&]() -> long { return seq[next++ % 4]; };
    ASSERT_NO_FATAL_FAILURE(Spirit(50));
    ASSERT_EQ(Ui()->GetFlightCount(), 6u);
    COneAnimationShow* first = nullptr;
    for (engine::Node* child : Panel()->getChildren())
        if (!first)
            first = dynamic_cast<COneAnimationShow*>(child);
    ASSERT_NE(first, nullptr);
    Pass(0.75f);
    auto cubic = [](float a, float b, float c, float d, float t) {
        const float u = 1.f - t;
        return u * u * u * a + 3.f * u * u * t * b + 3.f * u * t * t * c + t * t * t * d;
    };
    const engine::Vec2 at = first->getPosition();
    float nearest = 1e9f, when = -1.f;
    for (int i = 0; i <= 4000; ++i) {
        const float t = static_cast<float>(i) / 4000.f;
        const float dx = cubic(320, 327, 390, 400, t) - at.x;
        const float dy = cubic(40, 27, 203, 200, t) - at.y;
        if (dx * dx + dy * dy < nearest) {
            nearest = dx * dx + dy * dy;
            when = t;
        }
    }
    EXPECT_LT(nearest, 0.25f) << at.x << "," << at.y;
    EXPECT_GT(when, 0.4f) << "mid-flight";
    EXPECT_LT(when, 0.95f) << "mid-flight";

    // Another floor's tap closes the panel.
    ASSERT_NE(Entry(4002), nullptr);
    Ui()->OnFormZoneClicked(Entry(4002));
    Frames(1);
    EXPECT_EQ(Ui()->GetSearchForm(), nullptr);
}

TEST_F(SevenSearch, AMissingBossSheetOpensNothingButTheDownloadOfferOrTheNotice)
{
    m_noBossSheet = {1};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenOnFinishedFloor(2, 0));
    Dax::CSystemSetting* setting = Dax::CSystemSetting::GetInstance();
    ASSERT_NE(setting, nullptr);
    for (bool offer : {true, false}) {
        setting->SetFirstShowDownloadUI(offer);
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Tap(Button("currency_btn411")));
        ASSERT_TRUE(UntilHandled(offer ? MsgId::kDownloadReward : kNotice)) << offer;
        if (!offer) {
            bool noticed = false;
            for (const std::string& p : HandledOf(kNotice))
                noticed = noticed || p.find("t110810001") != std::string::npos;
            EXPECT_TRUE(noticed);
        }
        Frames(1);
        EXPECT_EQ(Ui()->GetSearchForm(), nullptr) << offer;
        EXPECT_EQ(Window(kSearch), nullptr) << offer;
    }
}

TEST_F(SevenSearch, InformationOfAnotherFloorOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Open(AllOpen()));
    ASSERT_NO_FATAL_FAILURE(SearchInfo(1, 4002, 0));
    const std::string caption = Button("currency_btn411")->GetText();
    EXPECT_EQ(caption.find("搜索"), std::string::npos) << "another floor's information gives no caption";
    ASSERT_NO_FATAL_FAILURE(Tap(Button("currency_btn411")));
    Frames(2);
    EXPECT_EQ(Ui()->GetSearchForm(), nullptr);
}

} // namespace
