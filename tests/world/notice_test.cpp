// The notices: how each message of module 109 is read, filled and routed, and how long
// what it shows stays.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "PostedMessages.h"
#include "Engine/Files.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "OS/Clock.h"
#include "ShowObject/GameNotice.h"
#include "TempDir.h"
#include "World/LayerHooks.h"
#include "fixtures/ResWriter.h"
#include "fixtures/WorldStateRecords.h"

namespace {

using Dax::CGameNotice;
using fixtures::Bytes;

// The time the notice logic sees, in milliseconds. It stands still until a test calls Advance, so
// no lifetime depends on how fast the test runs.
long long g_nowMs = 0;

// Knows the single map 1001. For other ids it returns false and leaves the name untouched, which
// the JSON test uses for its unknown map 77.
bool MapName(int mapId, std::string& name) {
    if (mapId != 1001)
        return false;
    name = "洛阳";
    return true;
}

// Each test gets a new CGameNotice with no layouts loaded, so the tests read tips, report rows and
// marquee text from the object's own state and not from windows.
class NoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Files::getInstance()->setAssetRoot(m_dir.path());
        g_nowMs = 1700000000000LL;
        os::SetWallClockForTest([] { return g_nowMs; });
        CGameNotice::SetMapNameSource(&MapName);
        // Made last, when the asset root, the clock and the map names are already in place for it.
        m_notice.reset(new CGameNotice());
    }
    void TearDown() override {
        // The notice logic goes first, while the clock and the files it may use are still there.
        m_notice.reset();
        os::SetWallClockForTest(nullptr);
        Dax::InstallLayerHooks();
        engine::Files::destroyInstance();
    }
    bool Proc(unsigned int id, const Bytes& payload) {
        // An empty payload is passed as null with length 0, because data() of an empty vector may
        // or may not be null.
        return m_notice->MessageProc(id, payload.empty() ? nullptr : payload.data(),
                                     static_cast<unsigned int>(payload.size()));
    }
    std::vector<std::string> TipTexts() const {
        std::vector<std::string> texts;
        for (const CGameNotice::STip& tip : m_notice->GetTips())
            texts.push_back(tip.strText);
        return texts;
    }
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        for (const CGameNotice::SReportRow& row : m_notice->GetReportRows())
            rows.push_back(std::to_string(row.nRow) + ":" + row.strText);
        return rows;
    }
    // Only moves the clock. Nothing is hidden or removed until the next update or insertTo looks
    // at it.
    void Advance(int seconds) { g_nowMs += seconds * 1000LL; }

    TempDir m_dir{"valto_notice"};
    std::unique_ptr<CGameNotice> m_notice;
};

TEST_F(NoticeTest, ClientNoticeRoutesByItsType) {
    struct Case {
        uint8_t type;
        // Types 4, 5 and 6 are the exceptions; the rest, up to the largest byte value 255, fall
        // through to a tip.
        const char* where;  // tip, marquee, report or nowhere
    } cases[] = {{0, "tip"}, {1, "tip"}, {2, "tip"}, {3, "tip"}, {7, "tip"}, {255, "tip"},
                 {4, "marquee"}, {5, "report"}, {6, "nowhere"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        // A new object for each case, as a tip left by an earlier type would be found first below
        // and hide where this one went.
        m_notice.reset(new CGameNotice());
        ASSERT_TRUE(Proc(109101, fixtures::TypedNotice(c.type, "背包\t已满", {})));
        const std::string where = !m_notice->GetTips().empty()       ? "tip"
                                  : m_notice->IsMarqueePlaying()      ? "marquee"
                                  : !m_notice->GetReportRows().empty() ? "report"
                                                                       : "nowhere";
        EXPECT_EQ(c.where, where);
        if (where == "tip") {
            EXPECT_EQ("    背包 已满", m_notice->GetTips().back().strText);  // tab to blank, four blanks before
            EXPECT_EQ(c.type, m_notice->GetTips().back().nType);
        }
        if (where == "marquee") {
            // The tab becomes a blank here too, but the four leading blanks belong to tips alone;
            // the report row has none either.
            EXPECT_EQ("背包 已满", m_notice->GetMarqueeText());
        }
        if (where == "report") {
            EXPECT_EQ((std::vector<std::string>{"1:背包 已满"}), Rows());
        }
    }
}

TEST_F(NoticeTest, ANoticeCutShortShowsNothing) {
    const Bytes full = fixtures::TypedNotice(1, "完整", {"参数"});
    // Tries each proper prefix, from no bytes at all up to one byte short, so the cut falls once
    // inside every field. The same object serves them all, so a tip shown by one cut would still
    // be seen at the next.
    for (size_t cut = 0; cut < full.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(Proc(109101, Bytes(full.begin(), full.begin() + static_cast<long>(cut))));
        EXPECT_TRUE(m_notice->GetTips().empty());
    }
    // 109110 carries nothing and shows nothing.
    EXPECT_TRUE(Proc(109110, Bytes()));
    EXPECT_TRUE(m_notice->GetTips().empty());
    EXPECT_FALSE(m_notice->IsMarqueePlaying());
}

TEST_F(NoticeTest, ParametersFillTheirFirstMarkInOrder) {
    // Parameter 1 goes in first and takes only the first {1}, which gives "{2}击败了A，{1}"; parameter
    // 2 then fills {2}. The second {1} stays as text.
    ASSERT_TRUE(Proc(109103, fixtures::TypedNotice(2, "{2}击败了{1}，{1}", {"A", "B"})));
    EXPECT_EQ((std::vector<std::string>{"    B击败了A，{1}"}), TipTexts());
    // A value holding a later mark is itself filled at that step.
    m_notice.reset(new CGameNotice());
    // The first step turns "{1}!" into "{2}!", and the second finds that new mark and makes it
    // "x!".
    ASSERT_TRUE(Proc(109103, fixtures::TypedNotice(2, "{1}!", {"{2}", "x"})));
    EXPECT_EQ((std::vector<std::string>{"    x!"}), TipTexts());
}

TEST_F(NoticeTest, UntypedAndSystemNoticesReadTheirOwnLayouts) {
    ASSERT_TRUE(Proc(109107, fixtures::UntypedNotice("无类型{1}", {"甲"})));
    ASSERT_EQ(1u, m_notice->GetTips().size());
    // This message has no type byte, so the tip gets the fixed type kTypeBan.
    EXPECT_EQ(CGameNotice::kTypeBan, m_notice->GetTips().back().nType);
    EXPECT_EQ("    无类型甲", m_notice->GetTips().back().strText);

    // The last argument adds the 32-bit value the system layout expects. The type 4 sends the text
    // to the marquee, as it does for a client notice.
    ASSERT_TRUE(Proc(109102, fixtures::TypedNotice(4, "系统{1}", {"公告"}, true)));
    EXPECT_EQ("系统公告", m_notice->GetMarqueeText());
    // Without its 32-bit value the system notice is short.
    EXPECT_FALSE(Proc(109102, fixtures::TypedNotice(4, "短", {})));
    EXPECT_EQ("系统公告", m_notice->GetMarqueeText());
}

TEST_F(NoticeTest, MarqueeIdsAndHigherIdsGoToTheMarqueeWithoutTheJsonStep) {
    const std::string json = "{\"t\":\"{@}来了\",\"ps\":[{\"type\":1,\"name\":\"甲\"},{\"type\":1,\"name\":\"乙\"}]}";
    // Type 1 would make a tip under 109101. Under this id the type does not count, and the JSON is
    // shown as it came.
    ASSERT_TRUE(Proc(109104, fixtures::TypedNotice(1, json, {})));
    EXPECT_EQ(json, m_notice->GetMarqueeText());
    EXPECT_TRUE(m_notice->GetTips().empty());

    const Bytes higher = fixtures::ByteWriter().U8(9).I32(5).String32("远方{1}\t").U16(1).String32("客").bytes();
    ASSERT_TRUE(Proc(109150, higher));
    EXPECT_EQ("远方客\t", m_notice->GetMarqueeText());  // no tab replacement on this path
    // A count of 0x8000 or more reads as negative: no parameters.
    const Bytes negative = fixtures::ByteWriter().U8(0).I32(0).String32("{1}").U16(0x8000).bytes();
    ASSERT_TRUE(Proc(109150, negative));
    EXPECT_EQ("{1}", m_notice->GetMarqueeText());
    // Two bytes short, the last parameter no longer has the length it announces. The message is
    // refused whole, and the marquee keeps its earlier text.
    EXPECT_FALSE(Proc(109150, Bytes(higher.begin(), higher.end() - 2)));
    EXPECT_EQ("{1}", m_notice->GetMarqueeText());
}

TEST_F(NoticeTest, JsonTextsPutNamesIntoTheirMarks) {
    struct Case {
        const char* text;
        const char* shown;
    } cases[] = {
        {"{\"t\":\"{@}在{@}出现\",\"ps\":[{\"idx\":0,\"type\":1,\"name\":\"甲\",\"viplv\":3},{\"type\":2,\"mapid\":1001}]}",
         "    甲在洛阳出现"},
        {"{\"t\":\"{@}到了{@}\",\"ps\":[{\"type\":1,\"name\":\"甲\"}]}", "    到了{@}"},  // one element removes a mark
        {"{\"t\":\"{@}在{@}\",\"ps\":[{\"type\":2,\"mapid\":77},{\"type\":9}]}", "    在"},  // unknown map, other type
        {"{\"t\":\"{@}{@}{@}\",\"ps\":[{\"type\":1,\"name\":\"a\"},{\"type\":1,\"name\":\"b\"}]}", "    ab{@}"},
        // An empty text equals the empty last tip of a new notice logic: no tip.
        {"{\"t\":5,\"ps\":[]}", nullptr},
        {"{\"x\":", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        m_notice.reset(new CGameNotice());
        // The message counts as handled even when its JSON is broken; whether a tip appears is a
        // separate question. A null in the shown column stands for no tip.
        ASSERT_TRUE(Proc(109103, fixtures::TypedNotice(3, c.text, {})));
        if (c.shown) {
            EXPECT_EQ((std::vector<std::string>{c.shown}), TipTexts());
        } else {
            EXPECT_TRUE(TipTexts().empty());
        }
    }
}

TEST_F(NoticeTest, TheSameTipTwiceShowsOnceUntilTheNewestExpires) {
    std::string text = "重复";
    m_notice->insertTo(1, text);
    // The text is set again before each call so that each one offers the same raw string, whatever
    // insertTo has done to it.
    text = "重复";
    m_notice->insertTo(1, text);
    EXPECT_EQ(1u, m_notice->GetTips().size());
    Advance(4);  // the newest tip's three seconds are over
    text = "重复";
    m_notice->insertTo(1, text);
    // One tip either way, but for another reason: the second call was refused as a repeat, while
    // this one is added after the old tip is removed. Had the old one stayed, there would be two.
    EXPECT_EQ(1u, m_notice->GetTips().size());  // the expired one was purged
    EXPECT_EQ("    重复", m_notice->GetTips().back().strText);
}

TEST_F(NoticeTest, FiveTipsInQuickSuccessionLeaveFour) {
    for (const char* text : {"一", "二", "三", "四", "五"}) {
        std::string t = text;
        m_notice->insertTo(1, t);
    }
    EXPECT_EQ((std::vector<std::string>{"    二", "    三", "    四", "    五"}), TipTexts());
    // Four to five seconds after they appeared they are hidden, and the next request purges them.
    Advance(5);
    // An update only hides tips that are too old. They stay in the list until the next insertTo,
    // which is why the sixth tip is then found alone.
    m_notice->update(0.016f);
    for (const CGameNotice::STip& tip : m_notice->GetTips())
        EXPECT_FALSE(tip.bShown);
    std::string t = "六";
    m_notice->insertTo(1, t);
    EXPECT_EQ((std::vector<std::string>{"    六"}), TipTexts());
}

TEST_F(NoticeTest, ReportRowsKeepTheNewestThreeAndExpire) {
    for (const char* text : {"a", "b", "c", "d"})
        m_notice->PushMessage(text);
    // The fourth row pushes out "a", and the remaining ones are numbered afresh from 1, so "b"
    // moves from row 2 to row 1.
    EXPECT_EQ((std::vector<std::string>{"1:b", "2:c", "3:d"}), Rows());
    EXPECT_TRUE(m_notice->IsReportVisible());
    Advance(3);
    m_notice->update(0.016f);
    EXPECT_TRUE(m_notice->GetReportRows().empty());
    EXPECT_TRUE(m_notice->IsReportVisible());  // hidden on the first frame with no row left
    m_notice->update(0.016f);
    EXPECT_FALSE(m_notice->IsReportVisible());
}

TEST_F(NoticeTest, ANewAnnouncementReplacesTheOneScrolling) {
    m_notice->PushGlobalMessage("first");
    m_notice->PushGlobalMessage("second");
    EXPECT_EQ("second", m_notice->GetMarqueeText());
    EXPECT_TRUE(m_notice->IsMarqueePlaying());
    // Resuming without the windows of the layouts changes nothing it shows.
    m_notice->OnResume();
    EXPECT_EQ("second", m_notice->GetMarqueeText());
    EXPECT_TRUE(m_notice->IsMarqueePlaying());
    // One pass takes 30 s from the newest announcement.
    Advance(29);
    m_notice->update(0.016f);
    EXPECT_TRUE(m_notice->IsMarqueePlaying());
    Advance(1);
    m_notice->update(0.016f);
    EXPECT_FALSE(m_notice->IsMarqueePlaying());
}

TEST_F(NoticeTest, BusEventsReachTheReportWindowAndTheQueue) {
    // The fixture's object was made before there was a bus. It is dropped and made again once the
    // bus and the queue exist, so that the new one can subscribe to them.
    m_notice.reset();
    Dax::CPublicDispatcher bus;
    CProducerAndConsumer queue;
    Dax::SetMainMessageQueue(&queue);
    m_notice.reset(new CGameNotice());

    CNoticeMessageEvent notice;
    notice.strText = "任务完成";
    bus.DispatchEvent(notice);
    EXPECT_EQ((std::vector<std::string>{"1:任务完成"}), Rows());

    CReportMessageEvent report;
    report.strText = "金钱不足";
    report.nType = 1;
    // Unlike the notice event, this one shows nothing directly: it is posted as a 109101 message
    // and becomes a tip only when that message is processed.
    bus.DispatchEvent(report);
    std::vector<entitytest::Posted> posted = entitytest::DrainPosted(queue);
    ASSERT_EQ(1u, posted.size());
    EXPECT_EQ(109101u, posted[0].id);
    // The posted notice, handed back, becomes the tip.
    const Bytes payload(posted[0].payload.begin(), posted[0].payload.end());
    ASSERT_TRUE(Proc(posted[0].id, payload));
    EXPECT_EQ((std::vector<std::string>{"    金钱不足"}), TipTexts());
    EXPECT_EQ(1, m_notice->GetTips().back().nType);

    // Gone with the notice logic: the bus no longer reaches it.
    m_notice.reset();
    // The object has to leave the bus when it is destroyed, or this dispatch would call into freed
    // memory.
    bus.DispatchEvent(report);
    EXPECT_TRUE(entitytest::DrainPosted(queue).empty());
    // The queue is a local of this test, so the global pointer to it is cleared before it goes out
    // of scope.
    Dax::SetMainMessageQueue(nullptr);
}

}  // namespace
