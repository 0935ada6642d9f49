// The bulletin board: its configuration per platform, today's count of automatic
// openings, the percent-encoding, and (against the stand-in Java classes in a real JVM,
// in a child run of this binary) the board's pages in the web view: the rectangle, the
// counted opening, the filled and checked addresses and the closing.

#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "ChatMiscKit.h"
#include "Eneity/Role/Role.h"
#include "Engine/Director.h"
#include "JvmChild.h"
#include "JvmHost.h"
#include "Logic/Bulletin/Bulletin.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/TimeString.h"
#include "VerUpdate/updateGlobal.h"
#include "fixtures/BulletinConfig.h"
#include "ui/MailBoardLayouts.h"

namespace chattest {
namespace {

using Dax::CBulletin;

// Passed to jvmchild::RunChild by the parent's case and to InChild by the page fixture. Both calls
// have to use the same mark, or the page cases would skip themselves in the child as well.
const char* const kChildMark = "VALTO_CHAT_BULLETIN_JVM_CHILD";
// Monday 2026-12-28, noon UTC.
const int64_t kMonday = 1798459200000LL;

// Base of the board's cases. It holds the login's values and the day's date constant, so the
// expected strings can be written out: platform 7 and zone 12 fill a notice pattern as "7_12", and
// zone 12 with account "acc" gives the count's key "bln_12_acc". The board is not made here,
// because its configuration file and stored count have to be in place first; cases call Make()
// when they are.
class BulletinTest : public MiscTest
{
protected:
    void SetUp() override
    {
        MiscTest::SetUp();
        m_nowMs = kMonday;
        m_login->m_nPlatformId = 7;
        m_login->m_nZoneId = 12;
        m_login->m_strAccountName = "acc";
    }
    // The board goes first, while the hero and the base fixture's objects still exist. m_hero
    // stays null unless the page fixture made one, and deleting null does nothing.
    void TearDown() override
    {
        m_board.reset();
        delete m_hero;
        m_hero = nullptr;
        MiscTest::TearDown();
    }
    // A new board deletes the one that exists: the old one goes first here.
    void Make()
    {
        // The reset on its own line matters: with only the next line, the constructor would delete
        // the old board and the unique_ptr would then delete the same pointer a second time.
        m_board.reset();
        m_board.reset(new CBulletin());
    }
    // The date part of the system time, up to the first blank: "2026-12-28" under the fixture's
    // clock. This is the form the stored count begins with.
    std::string Today() const
    {
        const std::string now = Dax::GetSystemTimeString();
        return now.substr(0, now.find(' '));
    }
    // Payload of message 10026: the tab, then a value that is 1 for an automatic opening, which is
    // counted, and 0 for one on request. Tab 0 is the notice, 1 become-stronger, 2 the question
    // page.
    static std::string Open(int tab, int value) { return Int32(tab) + Int32(value); }
    // Calls the board directly, without a message queue, so its effects can be checked on the next
    // line. An empty payload arrives as a null pointer with length 0. Make() must have run before.
    void Feed(unsigned int id, const std::string& payload = std::string())
    {
        m_board->MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    }

    std::unique_ptr<CBulletin> m_board;
    // Owned by the fixture and deleted in TearDown.
    Dax::CRole* m_hero = nullptr;
};

TEST_F(BulletinTest, UrlEncodeEscapesHighBytesAndBlanksOnly)
{
    // In the first case the blank becomes %20 and the two bytes of the accented letter become
    // %C3%A9, while ? and = pass. "100%" stays as it is, so text that is already encoded is not
    // encoded twice. An & passes too, which is why the question page needs more than this function
    // for its names.
    const struct {
        std::string text, encoded;
    } cases[] = {
        {"a b?c=\xC3\xA9", "a%20b?c=%C3%A9"},
        {"http://h/p?x=1&y=2#z", "http://h/p?x=1&y=2#z"},
        {"", ""},
        {"  ", "%20%20"},
        {"\xFF\x80", "%FF%80"},
        {"100%", "100%"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CBulletin::UrlEncode(c.text), c.encoded) << c.text;
}

TEST_F(BulletinTest, ThePlatformsOwnEntryOrEntryZeroOrTheDefaults)
{
    // Settings are not merged between entries: in the third case platform 7 has its own entry, so
    // the survey address is empty although entry 0 holds "w0". A key that is absent or bare keeps
    // its default, 3 for level and times, but a value that is no number counts as 0, as "x" does
    // for AutoOpenTimes.
    const struct {
        const char* what;
        fixtures::BulletinConfigWriter config;
        bool file;
        int level, times;
        std::string notice, survey;
    } cases[] = {
        {"no file", fixtures::BulletinConfigWriter(), false, 3, 3, CBulletin::kDefaultNoticePattern, ""},
        {"only entry 0",
         fixtures::BulletinConfigWriter().Platform("0").Set("AutoOpenLevel", "20").Set("WenJuanUrl", "w0"), true, 20, 3,
         CBulletin::kDefaultNoticePattern, "w0"},
        {"its own entry, wherever it stands",
         fixtures::BulletinConfigWriter()
             .Platform("0")
             .Set("WenJuanUrl", "w0")
             .Platform("7")
             .Set("AutoOpenTimes", "5")
             .Set("Bulletin", "http://n/%d/%d"),
         true, 3, 5, "http://n/%d/%d", ""},
        {"neither", fixtures::BulletinConfigWriter().Platform("8").Set("AutoOpenLevel", "9"), true, 3, 3,
         CBulletin::kDefaultNoticePattern, ""},
        {"nested two deep, the last one wins, a bare one sets nothing",
         fixtures::BulletinConfigWriter()
             .Platform("7")
             .Set("WenJuanUrl", "first", 1)
             .Set("WenJuanUrl", "deep", 2)
             .Bare("AutoOpenLevel")
             .Set("AutoOpenTimes", "x"),
         true, 3, 0, CBulletin::kDefaultNoticePattern, "deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The file of the case before would otherwise still be there for the cases that follow,
        // and "no file" depends on its absence.
        std::remove((m_root + "/Config/database/bulletinConfig.xml").c_str());
        if (c.file) {
            ASSERT_TRUE(c.config.Write(m_root));
        }
        Make();
        EXPECT_EQ(m_board->GetLevelLimit(), c.level);
        EXPECT_EQ(m_board->GetAutoOpenTimes(), c.times);
        EXPECT_EQ(m_board->GetNoticePattern(), c.notice);
        EXPECT_EQ(m_board->GetWenJuanUrl(), c.survey);
    }
}

TEST_F(BulletinTest, EveryKeyReachesItsGetter)
{
    fixtures::BulletinConfigWriter config;
    config.Platform("0");
    const char* const keys[] = {"WenJuanUrl", "KoreaOpenBeauty", "ViewBeauty", "ActivityRule", "ActivityLottery",
                                "ActivityLotteryPC", "ActivityKey", "ActivityItem", "ActivityTime", "BecomeStrong",
                                "FanKui"};
    // The tail &<" holds characters that XML has to escape, so a value comes back whole only if
    // writing and reading agree on the escaping. The key in each value shows up a getter that
    // returns its neighbour's setting.
    for (const char* key : keys)
        config.Set(key, std::string("v-") + key + "&<\"");
    config.Set("Unknown", "x");
    ASSERT_TRUE(config.Write(m_root));
    Make();
    // The getters stand in the order of keys, since the loop below pairs the two lists by index.
    const std::vector<std::string> got = {m_board->GetWenJuanUrl(),        m_board->GetKoreaOpenBeauty(),
                                          m_board->GetViewBeautyUrl(),      m_board->GetActivityRuleUrl(),
                                          m_board->GetActivityRewardUrl(),  m_board->GetActivityRewardPcUrl(),
                                          m_board->GetActivityKeyReqUrl(),  m_board->GetActivityRewardItem(),
                                          m_board->GetActivityTime(),       m_board->GetBecomeStrongUrl(),
                                          m_board->GetQuestionPattern()};
    for (size_t i = 0; i < got.size(); ++i)
        EXPECT_EQ(got[i], std::string("v-") + keys[i] + "&<\"");
}

TEST_F(BulletinTest, TodaysCountIsReadOnlyFromTodaysValue)
{
    const std::string key = CBulletin::CountKey(12, "acc");
    EXPECT_EQ(key, "bln_12_acc");
    // The stored form is "date|count" with exactly one bar. A value of another day or another form
    // reads as 0 instead of failing. hasOpened turns true when the count reaches the limit, here
    // the default of 3: "|2" is still below it, "|3" is at it.
    const struct {
        const char* what;
        std::string stored;
        short opened;
        bool hasOpened;
    } cases[] = {
        {"nothing stored", "", 0, false},
        {"today, twice", Today() + "|2", 2, false},
        {"today, three times", Today() + "|3", 3, true},
        {"an earlier day", "2026-12-27|3", 0, false},
        {"no bar", Today(), 0, false},
        {"two bars", Today() + "|1|1", 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty value is written as "-", which has no bar and so reads as a count of 0. The
        // board is made after this, so that it finds this case's value.
        m_stored->setStringForKey(key.c_str(), c.stored.empty() ? "-" : c.stored);
        Make();
        EXPECT_EQ(m_board->GetToday(), "2026-12-28");
        EXPECT_EQ(m_board->GetOpenedToday(), c.opened);
        EXPECT_EQ(m_board->IsHasOpened(), c.hasOpened);
    }
}

TEST_F(BulletinTest, ANewBoardReplacesTheOldOne)
{
    Make();
    // From here until the release m_board points to a deleted board. The check in between is an
    // EXPECT for that reason: an ASSERT would leave the case early and TearDown would delete the
    // first board again.
    CBulletin* second = new CBulletin();
    EXPECT_EQ(CBulletin::GetInstance(), second);
    m_board.release();  // deleted by the second
    m_board.reset(second);
}

// ---- the pages, in the child with the JVM ----

TEST(BulletinJvm, PageCasesPassInAChildWithTheJvm)
{
    // Keeps a child from starting a child of its own, should this case ever be run under the mark.
    if (jvmchild::InChild(kChildMark))
        GTEST_SKIP() << "the parent's case";
    // The filter names the page fixture, whose cases skip themselves in the parent. Their failures
    // reach the parent as a result other than 0, with the details in the child's output.
    EXPECT_EQ(jvmchild::RunChild(kChildMark, "BulletinPage.*"), 0) << "see the child's output above";
}

// The cases that look at web view calls. They compare the text of the calls recorded since the
// last DrainCalls(), so a case has to drain whatever it does not want to see in its next
// comparison.
class BulletinPage : public BulletinTest
{
protected:
    BulletinPage()
    {
        // The ids join the list in the constructor, so it is complete before any SetUp runs. They
        // are the texts that TheBoardsTextsAndItsCloseButton compares.
        for (int id : {107910008, 107910001, 107910002, 107910003})
            m_textIds.push_back(id);
    }
    void SetUp() override
    {
        BulletinTest::SetUp();
        // The skip comes after the base's SetUp because gtest still calls TearDown for a skipped
        // case, and that has to find the base set up.
        if (!jvmchild::InChild(kChildMark))
            GTEST_SKIP() << "runs in the child that starts the JVM";
        ASSERT_NE(bridgetest::Env(), nullptr) << "JVM did not start with " << bridgetest::ClassPath();
        ASSERT_TRUE(uiw::SaveBulletinBoardAssets(m_root, m_layout));
        m_hero = new Dax::CRole();
        // Two characters of three bytes each, an & and a blank: the name shows in the question
        // address whether each kind is encoded.
        m_hero->_SetName("甲&乙 b");
        m_login->m_nMergeZoneStart = 0;
        // The device of the rectangle example: 800 pixels wide, scale 1.
        engine::Director::getInstance()->setFrameSize(800.f, 533.f);
        // The stored settings outlive a case: no count of an earlier one.
        m_stored->setStringForKey(CBulletin::CountKey(12, "acc").c_str(), "-");
        // The stand-in keeps the last page of the case before.
        if (updateGlobal* platform = updateGlobal::getInstance())
            platform->closeWebView();
        // Drops the close call made just above, so that a case starts with an empty record.
        bridgetest::DrainCalls();
    }
    // The file is written before the board is made, because the board takes its settings when it
    // is created.
    void Configure(const fixtures::BulletinConfigWriter& config)
    {
        ASSERT_TRUE(config.Write(m_root));
        Make();
    }
    // The exact record of one opening with no page open before: a close without an address, then
    // the open with its rectangle. There is no line break at the end, as the cases compare the
    // whole string.
    static std::string WebView(const std::string& url, int x, int y, int w, int h)
    {
        return "closeWebView(null)\nopenWebView(" + url + "," + std::to_string(x) + "," + std::to_string(y) + "," +
               std::to_string(w) + "," + std::to_string(h) + ")";
    }

    // Naming parts in its "without" list has no effect until the assets are saved again; the next
    // opening then meets the changed layout.
    uiw::MailBoardLayoutOptions m_layout;
};

TEST_F(BulletinPage, TheNoticePageOnASmallFrameIsScaledDown)
{
    Configure(fixtures::BulletinConfigWriter().Platform("0").Set("Bulletin", "http://n/%d_%d.html"));
    // The frame lies at (100, 200) with 300 x 200 in a design 640 high. Measured from the top its
    // y is 640 - 200 - 200 = 240. On the two smaller widths all values are divided by 1.2 and cut
    // to integers: 83, 200, 250, 166. Width 854 gives the same as 800, so the divisor there is a
    // fixed 1.2 and not 960 / 854.
    const struct {
        float frameWidth;
        std::string calls;
    } cases[] = {
        {800.f, WebView("http://n/7_12.html", 83, 200, 250, 166)},
        {854.f, WebView("http://n/7_12.html", 83, 200, 250, 166)},
        {960.f, WebView("http://n/7_12.html", 100, 240, 300, 200)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameWidth);
        engine::Director::getInstance()->setFrameSize(c.frameWidth, c.frameWidth * 2.f / 3.f);
        Feed(10026, Open(0, 0));
        ASSERT_TRUE(m_board->IsOpen());
        EXPECT_EQ(bridgetest::DrainCalls(), c.calls);
        // Closing names the address of the page that was open; compare the null when no page is.
        Feed(10027);
        EXPECT_FALSE(m_board->IsOpen());
        EXPECT_EQ(bridgetest::DrainCalls(), "closeWebView(http://n/7_12.html)");
        EXPECT_EQ(Windows(), 0u);
    }
}

// A frame from the layout file far past the screen: the rectangle stops at the int's ends
// instead of a cast out of range.
TEST_F(BulletinPage, AFrameBeyondTheIntsRangeStopsAtItsEnds)
{
    Configure(fixtures::BulletinConfigWriter().Platform("0").Set("Bulletin", "http://n/%d_%d.html"));
    const int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // Each value is limited by itself and the others stay right. The y is measured from the top,
    // so it depends on the height as well: in the third case 640 - 200 - 1e10 runs to the lower
    // end while the height runs to the upper one. In the fourth a y of -1e10 turns into a large
    // positive one.
    const struct {
        float x, y, w, h;
        int rx, ry, rw, rh;
    } cases[] = {
        {100.f, 200.f, 1e10f, 200.f, 83, 200, kMax, 166},
        {-1e10f, 200.f, 300.f, 200.f, kMin, 200, 250, 166},
        {100.f, 200.f, 300.f, 1e10f, 83, kMin, 250, kMax},
        {100.f, -1e10f, 300.f, 200.f, 83, kMax, 250, 166},
    };
    Feed(10026, Open(0, 0));
    ASSERT_TRUE(m_board->IsOpen());
    Dax::CRadioGroup* group = dynamic_cast<Dax::CRadioGroup*>(m_board->GetForm()->GetChild("radio_group"));
    Dax::CWidget* frame = m_board->GetForm()->GetChild("advertisement_form");
    ASSERT_NE(group, nullptr);
    ASSERT_NE(frame, nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " " + std::to_string(c.w) + "x" +
                     std::to_string(c.h));
        frame->setPosition(engine::Vec2(c.x, c.y));
        frame->setContentSize(engine::Size(c.w, c.h));
        bridgetest::DrainCalls();
        // Selecting the notice tab again opens the page anew with the frame as it is now, without
        // closing the board.
        group->SetSelectedButton(0);
        const std::string calls = bridgetest::DrainCalls();
        const std::string rect = "openWebView(http://n/7_12.html," + std::to_string(c.rx) + "," +
                                 std::to_string(c.ry) + "," + std::to_string(c.rw) + "," + std::to_string(c.rh) + ")";
        // A search and not a comparison, since a page is already open and other calls may come
        // with the reselection.
        EXPECT_NE(calls.find(rect), std::string::npos) << calls;
    }
}

TEST_F(BulletinPage, TheThirdAutomaticOpeningOfTheDayIsCountedAndStored)
{
    const std::string key = CBulletin::CountKey(12, "acc");
    // Two openings are already stored for today, so the next counted one reaches the default limit
    // of 3.
    m_stored->setStringForKey(key.c_str(), Today() + "|2");
    Configure(fixtures::BulletinConfigWriter().Platform("0").Set("Bulletin", "http://n/%d_%d.html"));
    ASSERT_FALSE(m_board->IsHasOpened());
    Feed(10026, Open(0, 1));
    EXPECT_NE(bridgetest::DrainCalls().find("openWebView(http://n/7_12.html"), std::string::npos);
    EXPECT_EQ(m_board->GetOpenedToday(), 3);
    EXPECT_TRUE(m_board->IsHasOpened());
    EXPECT_EQ(m_stored->getStringForKey(key.c_str(), ""), "2026-12-28|3");
    // Back to the notice tab: the page opens again, uncounted.
    ASSERT_NE(m_board->GetForm(), nullptr) << "the board shows its window";
    Dax::CRadioGroup* group = dynamic_cast<Dax::CRadioGroup*>(m_board->GetForm()->GetChild("radio_group"));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getTag(), 0);
    // The board was opened with value 1, but that counts for the opening itself, not for later
    // visits to the tab.
    group->SetSelectedButton(1);
    group->SetSelectedButton(0);
    EXPECT_EQ(m_board->GetOpenedToday(), 3);
    // An opening on request counts nothing either.
    Feed(10027);
    Feed(10026, Open(0, 0));
    EXPECT_EQ(m_board->GetOpenedToday(), 3);
    // The next start of the day reads the stored count.
    m_board.reset();
    Make();
    EXPECT_TRUE(m_board->IsHasOpened());
}

TEST_F(BulletinPage, OnlyANoticePatternOfTwoIntegersOpensAPage)
{
    // The pattern comes from a file and is filled with two integers, so its conversions have to
    // match: %s would take an integer for a pointer and %n would write through one. Widths, %u and
    // %% are accepted. The last case fills to 9 + 240 + 10 = 259 bytes, past the limit of 255.
    const struct {
        std::string pattern;
        std::string url;  // "": no page
    } cases[] = {
        {"http://n/%d_%d.html", "http://n/7_12.html"},
        {"http://n/%02d_%u.html", "http://n/07_12.html"},
        {"http://n/100%%/%d_%d", "http://n/100%/7_12"},
        {"http://n/%s_%d.html", ""},
        {"http://n/%d_%s.html", ""},
        {"http://n/%d.html", ""},
        {"http://n/%d_%d_%d.html", ""},
        {"http://n/%d_%d%n", ""},
        {"http://n/%d_%d%", ""},
        {"http://n/" + std::string(240, 'a') + "/%d_%d.html", ""},  // over 255 bytes filled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        // The count is stored when a page opens. Without this reset the second case would start at
        // 1 and end at 2.
        m_stored->setStringForKey(CBulletin::CountKey(12, "acc").c_str(), "-");
        Configure(fixtures::BulletinConfigWriter().Platform("0").Set("Bulletin", c.pattern));
        Feed(10026, Open(0, 1));
        ASSERT_TRUE(m_board->IsOpen());
        const std::string calls = bridgetest::DrainCalls();
        // The window still opens when the pattern is refused; just the page and the count are left
        // out.
        if (c.url.empty()) {
            EXPECT_EQ(calls, "");
            EXPECT_EQ(m_board->GetOpenedToday(), 0) << "a page that did not open is not counted";
        } else {
            EXPECT_EQ(calls, WebView(c.url, 83, 200, 250, 166));
            EXPECT_EQ(m_board->GetOpenedToday(), 1);
        }
        Feed(10027);
        bridgetest::DrainCalls();
    }
    EXPECT_NE(ReportText().find("bulletin notice pattern is not of two integers"), std::string::npos);
}

TEST_F(BulletinPage, TheQuestionPageCarriesTheNamesEncoded)
{
    // A merged zone: agent "agent a", zone 107 - 100.
    m_login->m_nZoneId = 107;
    m_login->m_nMergeZoneStart = 100;
    m_login->m_strMergeZoneSign = "m";
    m_login->m_strMergeZoneAgent = "agent a";
    // The conversions must be three %s and one %d in this order: account, agent, hero name, zone.
    // The same four in another order are refused. In the first case the pattern's own blank and
    // character are encoded while its & still separates the parameters; the & of the name becomes
    // %26 and so cannot start a new one. The long case fills to 59 + 1000 = 1059 bytes.
    const struct {
        std::string pattern;
        std::string url;
    } cases[] = {
        {"http://q/ 问?u=%s&a=%s&n=%s&z=%d",
         "http://q/%20%E9%97%AE?u=acc&a=agent%20a&n=%E7%94%B2%26%E4%B9%99%20b&z=7"},
        {"http://q/?u=%s&a=%s&n=%s", ""},
        {"http://q/?u=%s&a=%s&n=%s&z=%d&x=%s", ""},
        {"http://q/?z=%d&u=%s&a=%s&n=%s", ""},
        {"http://q/?u=%s&a=%s&n=%s&z=%d" + std::string(1000, 'a'), ""},  // over 1023 bytes filled
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pattern);
        m_board.reset();
        Configure(fixtures::BulletinConfigWriter().Platform("0").Set("FanKui", c.pattern));
        Feed(10026, Open(2, 0));
        ASSERT_TRUE(m_board->IsOpen());
        const std::string calls = bridgetest::DrainCalls();
        if (c.url.empty()) {
            EXPECT_EQ(calls, "");
        } else {
            // The question frame: (120, 60) of 600 x 480, scaled down by 1.2.
            EXPECT_EQ(calls, WebView(c.url, 100, 83, 500, 400));
            EXPECT_NE(calls.find("n=%E7%94%B2%26%E4%B9%99%20b"), std::string::npos) << "the & arrives encoded";
        }
        Feed(10027);
        bridgetest::DrainCalls();
    }
}

TEST_F(BulletinPage, TheBecomeStrongTabAndTabsOfNoPage)
{
    Configure(fixtures::BulletinConfigWriter().Platform("0").Set("BecomeStrong", "http://b/x?y=1 2"));
    Feed(10026, Open(1, 0));
    // The become-stronger frame: (420, 100) of 400 x 300, scaled down by 1.2.
    EXPECT_EQ(bridgetest::DrainCalls(), WebView("http://b/x?y=1 2", 350, 200, 333, 250));
    // An opening message for another tab does not switch an open board; it has to be closed first,
    // as the next lines do.
    Feed(10026, Open(2, 0));
    EXPECT_EQ(bridgetest::DrainCalls(), "") << "open already: nothing";
    Feed(10027);
    bridgetest::DrainCalls();
    // One past each end of the tabs 0 to 2: the window opens, but no tab is selected and no page
    // follows.
    for (int tab : {3, -1}) {
        Feed(10026, Open(tab, 0));
        EXPECT_TRUE(m_board->IsOpen());
        EXPECT_EQ(bridgetest::DrainCalls(), "") << "tab " << tab << " selects nothing";
        Feed(10027);
        bridgetest::DrainCalls();
    }
    m_board.reset();
    Configure(fixtures::BulletinConfigWriter().Platform("0"));
    Feed(10026, Open(1, 0));
    EXPECT_EQ(bridgetest::DrainCalls(), "") << "no address";
}

TEST_F(BulletinPage, TheBoardsTextsAndItsCloseButton)
{
    Configure(fixtures::BulletinConfigWriter().Platform("0"));
    Feed(10026, Open(0, 0));
    ASSERT_TRUE(m_board->IsOpen());
    const struct {
        const char* name;
        int text;
    } labels[] = {{"static_txt", 107910008},
                  {"currency_btn511", 107910001},
                  {"currency_btn512", 107910002},
                  {"currency_btn513", 107910003}};
    for (const auto& l : labels) {
        Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(m_board->GetForm()->GetChild(l.name));
        ASSERT_NE(text, nullptr) << l.name;
        EXPECT_EQ(text->GetText(), T(l.text));
    }
    // Takes out what was posted so far, so that the last check sees the tap's message alone.
    Posted();
    engine::Director::getInstance()->setFrameSize(960.f, 640.f);  // touches in design units
    ASSERT_TRUE(Tap(m_board->GetForm()->GetChild("btn_close")));
    // The button posts the closing message instead of closing the window itself; the board closes
    // when it handles 10027.
    EXPECT_EQ(Posted(), std::vector<unsigned int>{10027});
}

TEST_F(BulletinPage, ACutOpeningOrABoardWithoutItsPartsOpensNothing)
{
    Configure(fixtures::BulletinConfigWriter().Platform("0"));
    const std::string open = Open(0, 1);
    // Tries each length short of the whole payload, from nothing up to one byte less. A cut after
    // a complete tab is refused too, because the value is still missing.
    for (size_t n = 0; n < open.size(); ++n) {
        SCOPED_TRACE(std::to_string(n) + " bytes");
        Feed(10026, open.substr(0, n));
        EXPECT_FALSE(m_board->IsOpen());
        EXPECT_EQ(Windows(), 0u);
    }
    for (const char* part : {"radio_group", "btn_close"}) {
        SCOPED_TRACE(part);
        m_layout.without = {part};
        ASSERT_TRUE(uiw::SaveBulletinBoardAssets(m_root, m_layout));
        Feed(10026, open);
        EXPECT_FALSE(m_board->IsOpen());
        EXPECT_EQ(Windows(), 0u);
    }
    // The frame gives the page its rectangle, so without it the board opens but shows no page. The
    // automatic opening is then not counted, although its value is 1.
    m_layout.without = {"advertisement_form"};
    ASSERT_TRUE(uiw::SaveBulletinBoardAssets(m_root, m_layout));
    Feed(10026, open);
    EXPECT_TRUE(m_board->IsOpen());
    EXPECT_EQ(bridgetest::DrainCalls(), "") << "no frame: no page";
    EXPECT_EQ(m_board->GetOpenedToday(), 0);
    // The layout file goes while the board is open. Closing does not need it and still sends the
    // close call, with null as no page was open; the opening after it fails and reaches no web
    // view call.
    ASSERT_EQ(std::remove((m_root + "/ui/960X640/advertisement.ui").c_str()), 0);
    Feed(10027);
    EXPECT_EQ(bridgetest::DrainCalls(), "closeWebView(null)");
    Feed(10026, open);
    EXPECT_FALSE(m_board->IsOpen());
    EXPECT_EQ(bridgetest::DrainCalls(), "");
}

// A layout without a part the board cannot do without leaves it closed with one report
// line naming the part.
TEST_F(BulletinPage, ALayoutWithoutAPartIsReportedOnce)
{
    Configure(fixtures::BulletinConfigWriter().Platform("0"));
    for (const char* part : {"radio_group", "btn_close"}) {
        SCOPED_TRACE(part);
        m_layout.without = {part};
        ASSERT_TRUE(uiw::SaveBulletinBoardAssets(m_root, m_layout));
        // Reads and drops the lines so far, those of the part before included, so that the count
        // below belongs to this opening.
        LogLines("Report.zip");  // the report starts again at the next line
        Feed(10026, Open(0, 0));
        EXPECT_FALSE(m_board->IsOpen());
        std::vector<std::string> layoutLines;
        for (const std::string& line : LogLines("Report.zip"))
            if (line.find("ui/advertisement.ui") != std::string::npos)
                layoutLines.push_back(line);
        // An ASSERT, as the next line reads the first element.
        ASSERT_EQ(layoutLines.size(), 1u);
        EXPECT_NE(layoutLines[0].find(part), std::string::npos) << layoutLines[0];
    }
}

} // namespace
} // namespace chattest
