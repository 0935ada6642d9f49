// A tap on each entry of the activity hub, at the levels that matter: what the hub
// posts (ids and payloads, in order), which analytics marks it reports, whether the
// entry's attention mark goes, and the notices below an entry's level.
#include "ActivityKit.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"

#include "Logic/zone/ClassicBattleLogic.h"
#include "Logic/zone/ZoneManager.h"

namespace hudtest {
namespace {

using Dax::CActivityFunBtn;

const unsigned int kNoticeId = 109101;

std::string Notice(int type, const std::string& text)
{
    Dax::CDataBuff b;
    b.PushChar(static_cast<char>(type));
    b.PushString(text);
    b.PushShort(0);
    return Bytes(b);
}

std::string Bytes8(std::initializer_list<int> values)
{
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

struct SPost {
    unsigned int id;
    std::string payload;
};

struct SEntryCase {
    const char* what;
    int level;
    std::vector<int> open;  // functions open
    int unlock;             // the hub opened for this unlock (it marks the entry)
    int entry;
    std::vector<SPost> posts;
    std::vector<std::string> marks;
    bool effectGone;   // the entry's mark after the tap (when it had one)
    int levelNotice;   // a level notice's text id, 0 none
};

std::ostream& operator<<(std::ostream& os, const SEntryCase& c) { return os << c.what; }

// Every id an entry may post, and the notice id.
const std::initializer_list<unsigned int> kEntryPosts = {
    310, 10098, 523, 288, 481, 487, 485, 369, 456, 467, 307, 313, 497, 113, 489, 499,
    10058, 515, 111, 397, 399, 10076, 74, 117, 10026, 10142, 528, kNoticeId};

const SEntryCase kEntryCases[] = {
    {"open-server activities", 1, {}, 0, CActivityFunBtn::kKaiFu, {{523, ""}}, {"eventserveropen"}, false, 0},
    {"prize centre", 1, {}, 0, CActivityFunBtn::kPrizeCenter, {{288, ""}}, {"eventreward"}, false, 0},
    {"download reward", 1, {}, 0, CActivityFunBtn::kGengXin, {{481, ""}}, {"eventupdateget"}, false, 0},
    {"VIP reward, no VIP", 1, {}, 0, CActivityFunBtn::kVipAward, {{485, ""}}, {"eventvipget"}, false, 0},
    // A level notice reaches the notice logic, which shows it as a type-1 notice.
    {"story dungeon at 20", 20, {909}, 909, CActivityFunBtn::kStoryCarbon, {{kNoticeId, Notice(1, "t106420002")}}, {},
     false, 106420002},
    {"story dungeon at 21", 21, {909}, 909, CActivityFunBtn::kStoryCarbon, {{369, ""}}, {"eventstorydongeon"}, true, 0},
    {"field boss at 39", 39, {}, 910, CActivityFunBtn::kZouMa, {{kNoticeId, Notice(1, "t106420002")}}, {}, false,
     106420002},
    {"field boss at 40", 40, {}, 910, CActivityFunBtn::kZouMa, {{456, ""}}, {"eventzuma"}, true, 0},
    {"dungeon activity at 39", 39, {}, 910, CActivityFunBtn::kWenTao, {{kNoticeId, Notice(1, "t106420002")}}, {}, false,
     106420002},
    {"dungeon activity at 40", 40, {}, 910, CActivityFunBtn::kWenTao, {{467, ""}}, {"eventmundo"}, true, 0},
    {"treasure hunt at 34", 34, {915}, 915, CActivityFunBtn::kDiGong, {{kNoticeId, Notice(1, "t106420002")}}, {}, false,
     106420002},
    {"treasure hunt at 35", 35, {915}, 915, CActivityFunBtn::kDiGong, {{307, ""}, {310, ""}}, {"eventziha"}, true, 0},
    {"ranking at 29", 29, {}, 706, CActivityFunBtn::kPaiHang, {{kNoticeId, Notice(1, "t106420001")}}, {}, false,
     106420001},
    {"ranking at 30", 30, {}, 706, CActivityFunBtn::kPaiHang, {{313, ""}}, {"eventranking"}, true, 0},
    {"god tree", 1, {109}, 109, CActivityFunBtn::kSpiritTree, {{497, ""}}, {"eventsinsu"}, true, 0},
    {"military rank", 1, {904}, 904, CActivityFunBtn::kRank, {{113, ""}}, {}, true, 0},
    {"become stronger", 1, {911}, 911, CActivityFunBtn::kBecomeStrong,
     {{489, Bytes8({0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF})}}, {"eventrinchant"}, true, 0},
    {"luck draw at 41", 41, {912}, 912, CActivityFunBtn::kDianJiang, {{kNoticeId, Notice(2, "t106420003")}},
     {"eventzumgang"}, true, 0},
    {"luck draw at 42", 42, {912}, 912, CActivityFunBtn::kDianJiang, {{499, ""}}, {"eventzumgang"}, true, 0},
    {"companion", 1, {}, 0, CActivityFunBtn::kGetBeauty, {{10058, ""}}, {"eventbeautyget"}, false, 0},
    {"contest island", 40, {}, 910, CActivityFunBtn::kBiWuDao, {{515, ""}}, {}, true, 0},
    // The album and the four-beasts window, without their sheets in these assets, offer the
    // resource download (the windows themselves are tests/growth's and tests/beasts').
    {"collection album", 1, {914}, 914, CActivityFunBtn::kCollect, {{111, Bytes8({0xFF, 0xFF, 0xFF, 0xFF, 0})}, {481, ""}},
     {}, true, 0},
    // Without the bow's sheets here the panel does not open: the resource-download offer
    // follows (the panel itself is tests/legend's).
    {"bow", 1, {206}, 206, CActivityFunBtn::kArrow, {{397, ""}, {481, ""}}, {}, true, 0},
    // The amulet window, without its sheet in these assets, offers the resource download.
    {"amulet", 30, {}, 917, CActivityFunBtn::kAmulet, {{399, Int32(1)}, {481, ""}}, {}, true, 0},
    {"seven warriors", 1, {913}, 913, CActivityFunBtn::kQiYao, {{10076, ""}}, {}, true, 0},
    // Without the window's sheets here the window does not open: the resource-download
    // offer follows (the window itself is tests/legend's).
    {"legend weapon", 1, {920}, 0, CActivityFunBtn::kStarArray, {{74, Int32(2)}, {481, ""}}, {}, false, 0},
    {"classic battle at 46", 46, {918}, 918, CActivityFunBtn::kBattle, {}, {}, true, 0},
    {"classic battle at 47", 47, {918}, 918, CActivityFunBtn::kBattle, {}, {}, true, 0},
    {"promoter", 1, {}, 0, CActivityFunBtn::kPormotion, {{117, ""}}, {}, false, 0},
    {"bulletin board", 1, {}, 0, CActivityFunBtn::kBulletin, {{10026, Int32(0) + Int32(0)}}, {"eventgongzi"}, false, 0},
    {"four beasts", 1, {923}, 923, CActivityFunBtn::kBeast, {{10142, ""}, {481, ""}}, {}, true, 0},
};

class ActivityEntries : public ActivityTest, public ::testing::WithParamInterface<SEntryCase> {
protected:
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = GetParam().level; }
};

TEST_P(ActivityEntries, ATapPostsItsMessagesMarksAndDropsTheEntrysMark)
{
    const SEntryCase& c = GetParam();
    for (int id : {106420001, 106420002, 106420003})
        Word(id, "t" + std::to_string(id));
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (int id : c.open)
        Dax::CGameGuide::GetInstance()->SetFunOpen(id, true);
    OpenHub(c.unlock);
    ASSERT_TRUE(ActivityHub()->IsOpen());
    const bool marked = ActivityHub()->GetEffect(c.entry) != nullptr;
    EXPECT_EQ(marked, c.unlock != 0);
    TakeHandled();
    TakeMarks();

    ASSERT_TRUE(Tap(Entry(c.entry))) << "the entry takes the touch";
    Frames(1);
    const std::vector<Handled> got = TakeHandledWith(kEntryPosts);
    ASSERT_EQ(got.size(), c.posts.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].id, c.posts[i].id) << i;
        EXPECT_EQ(got[i].payload, c.posts[i].payload) << i;
    }
    EXPECT_EQ(TakeMarks(), c.marks);
    if (ActivityHub()->IsOpen()) {
        EXPECT_EQ(ActivityHub()->GetEffect(c.entry) == nullptr, !marked || c.effectGone);
    }
    if (c.levelNotice != 0) {
        ASSERT_EQ(m_bus.reports.size(), 1u);
        EXPECT_EQ(m_bus.reports[0].text, "t" + std::to_string(c.levelNotice));
        EXPECT_EQ(m_bus.reports[0].type, 1);
    } else {
        EXPECT_TRUE(m_bus.reports.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Handlers, ActivityEntries, ::testing::ValuesIn(kEntryCases));

class ActivityEntryTest : public ActivityTest {
protected:
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = m_level; }
    int m_level = 1;
};

TEST_F(ActivityEntryTest, AtLevelFortySixTheClassicBattleAsksNothing)
{
    m_level = 46;
    ASSERT_NO_FATAL_FAILURE(Enter({918}));
    ASSERT_NE(Dax::CClassicBattleLogic::GetInstance(), nullptr) << "the hub has the battle logic";
    OpenHub();
    ASSERT_TRUE(Tap(Entry(CActivityFunBtn::kBattle)));
    Frames(1);
    EXPECT_TRUE(AtServer(Dax::CClassicBattleLogic::kInfoRequest).empty());
    EXPECT_FALSE(Dax::CClassicBattleLogic::GetInstance()->GetOpenOnInfo());
}

TEST_F(ActivityEntryTest, AtLevelFortySevenTheClassicBattleRequestReachesTheServer)
{
    m_level = 47;
    ASSERT_NO_FATAL_FAILURE(Enter({918}));
    // From level 40 the reminder checker asks the same on its own checks; this counts the entry's ask alone.
    delete Dax::CListenProphetNotifyCheck::GetInstance();
    OpenHub();
    ASSERT_TRUE(Tap(Entry(CActivityFunBtn::kBattle)));
    Frames(1);
    const std::vector<loopback::ReceivedFrame> asked = AtServer(Dax::CClassicBattleLogic::kInfoRequest, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_TRUE(Dax::CClassicBattleLogic::GetInstance()->GetOpenOnInfo());
}

TEST_F(ActivityEntryTest, ThePromoterEntryAsksTheServer)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenHub();
    ASSERT_TRUE(Tap(Entry(CActivityFunBtn::kPormotion)));
    Frames(1);
    const std::vector<loopback::ReceivedFrame> asked = AtServer(198201, 1);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].payload, Int32(0));
}

TEST_F(ActivityEntryTest, TheZoneMarkOfTheDungeonEntryGoesWithItsGlowOnce)
{
    m_level = 40;
    ASSERT_NO_FATAL_FAILURE(Enter());
    OpenZone3002();
    HubGets(529, Int32(3002));
    OpenHub();
    ASSERT_NE(ActivityHub()->GetEffect(CActivityFunBtn::kWenTao), nullptr);
    TakeHandled();
    ASSERT_TRUE(Tap(Entry(CActivityFunBtn::kWenTao)));
    Frames(1);
    std::vector<Handled> got = TakeHandledWith({528, 467});
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].id, 528u);
    EXPECT_EQ(got[0].payload, std::string(1, '\0'));
    EXPECT_EQ(got[1].id, 467u);
    EXPECT_FALSE(ActivityHub()->GetZoneOpenLogo());
    EXPECT_EQ(ActivityHub()->GetEffect(CActivityFunBtn::kWenTao), nullptr);

    ASSERT_TRUE(Tap(Entry(CActivityFunBtn::kWenTao)));
    Frames(1);
    got = TakeHandledWith({528, 467});
    ASSERT_EQ(got.size(), 1u) << "no mark now: only the panel";
    EXPECT_EQ(got[0].id, 467u);
}

TEST_F(ActivityEntryTest, HandlersWithAWidgetGuardDoNothingWithoutOne)
{
    m_level = 47;
    ASSERT_NO_FATAL_FAILURE(Enter({109, 904, 914, 206, 915}));
    OpenHub();
    CActivityFunBtn* hub = ActivityHub();
    hub->_ClickKaiFuActivity(nullptr);
    hub->_ClickGengXinYouLi(nullptr);
    hub->_ClickVipAward(nullptr);
    hub->_ClickDiGongXunBao(nullptr);
    hub->ClickSpiritTree(nullptr);
    hub->ClickRank(nullptr);
    hub->ClickBiWuDao(nullptr);
    hub->ClickCollect(nullptr);
    hub->ClickArrow(nullptr);
    hub->ClickAmulet(nullptr);
    hub->ClickStarArray(nullptr);
    hub->ClickStarArray(hub->GetForm());  // not a button
    Frames(1);
    EXPECT_TRUE(TakeHandledWith(kEntryPosts).empty());
    EXPECT_TRUE(TakeMarks().empty());
}

} // namespace
} // namespace hudtest
