// The report window and the announcement on the game world: rows and their expiry, the
// bus events, the marquee's pass, a map change and the return to the foreground.

#include <cstdio>

#include "NoticeKit.h"
#include "Engine/Layer.h"
#include "Logic/Setting/CSystemSetting.h"
#include "ShowObject/SceneMgr.h"

namespace noticetest {
namespace {

// Notices are raised through the public dispatcher instead of by calling the notice object, so
// these tests also cover its subscriptions to the bus.
class NoticeWindowsTest : public NoticeTest {
protected:
    static void RaiseNotice(const std::string& text)
    {
        CNoticeMessageEvent event;
        event.strText = text;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(event);
    }
    // This event takes effect only when the main loop drains its queue, so a test must run a frame
    // before it looks; RaiseNotice shows its row at once.
    static void RaiseReport(const std::string& text, int type)
    {
        CReportMessageEvent event;
        event.strText = text;
        event.nType = type;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(event);
    }
    // Flag 1 hides the notices at the start of a map change and flag 2 shows them again at its
    // end.
    static void RaiseMapChange(int flag)
    {
        CChangMapShowUIEvent event;
        event.nFlag = flag;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(event);
    }
    // Gives null when the window is missing, or when its child is absent or of another type, so
    // tests assert on the result before using it.
    Dax::CStaticText* AnnounceText() const
    {
        Dax::CWidgetForm* window = Notices()->GetAnnouncementWindow();
        return window ? dynamic_cast<Dax::CStaticText*>(window->GetChild("static_txt")) : nullptr;
    }
};

TEST_F(NoticeWindowsTest, ReportRowsKeepTheNewestThreeWrappedAtTheirRowsAndExpire)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Notices()->GetReportWindow(), nullptr);
    EXPECT_FALSE(ReportShown()) << "hidden until a row is filled";
    RaiseNotice("甲");
    EXPECT_EQ((std::vector<std::string>{"1:甲"}), Rows()) << "at once, without a frame";
    EXPECT_EQ((std::vector<std::string>{"甲", "", ""}), RowWidgets());
    EXPECT_TRUE(ReportShown());
    for (const char* text : {"乙", "丙", "丁"})
        RaiseNotice(text);
    // The fourth report pushes out the oldest, and the remaining rows are numbered again from 1:
    // the second report moves from row 2 to row 1.
    EXPECT_EQ((std::vector<std::string>{"1:乙", "2:丙", "3:丁"}), Rows());
    EXPECT_EQ((std::vector<std::string>{"乙", "丙", "丁"}), RowWidgets());
    for (const char* name : kRowNames) {
        Dax::CStaticText* row = dynamic_cast<Dax::CStaticText*>(Notices()->GetReportWindow()->GetChild(name));
        ASSERT_NE(row, nullptr);
        // The wrap width is checked on all three row widgets, in physical pixels.
        EXPECT_FLOAT_EQ(PixelToPhysical(uiw::kReportRowWidth), row->GetReturnWidth()) << name;
    }
    // The clock did not move between the reports, so the three rows share one expiry: still there
    // after two seconds, gone together after three.
    Later(2);
    Frames(1);
    EXPECT_EQ(3u, Rows().size()) << "two seconds are not over";
    Later(1);
    Frames(1);
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(ReportShown()) << "hidden on the first frame with no row left";
    EXPECT_EQ((std::vector<std::string>{"乙", "丙", "丁"}), RowWidgets()) << "the rows keep their texts";
    // Hiding takes a second frame. The first removes the expired rows while the window stays up,
    // and the next finds no rows and hides it.
    Frames(1);
    EXPECT_FALSE(ReportShown());
    // The next row clears the old texts.
    RaiseNotice("戊");
    EXPECT_EQ((std::vector<std::string>{"戊", "", ""}), RowWidgets());
}

TEST_F(NoticeWindowsTest, AReportEventBecomesATipWhenTheQueueIsNextDrained)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    RaiseReport("金钱不足", 1);
    EXPECT_TRUE(Notices()->GetTips().empty()) << "not before the main loop drains its queue";
    Frames(1);
    // The event reaches the notice logic as message 109101, the same route a message in the queue
    // takes, so it must show up among the handled ones.
    EXPECT_EQ(TakeHandledOf({109101}), (std::vector<unsigned int>{109101}));
    EXPECT_EQ((std::vector<std::string>{"    金钱不足"}), TipTexts());
    EXPECT_EQ("inf_error.png", IconImage(NewestTip()));
    // Whatever the type selects: 5 is a report row.
    RaiseReport("任务完成", 5);
    Frames(1);
    EXPECT_EQ((std::vector<std::string>{"1:任务完成"}), Rows());
}

TEST_F(NoticeWindowsTest, TheAnnouncementScrollsOnePassFromTheRightEdgeAndTheNewestWins)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CMarquee* marquee = Notices()->GetMarquee();
    ASSERT_NE(marquee, nullptr);
    Dax::CSceneMgr* scene = Dax::CSceneMgr::GetInstance();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->GetUINode(), marquee->getParent());
    EXPECT_EQ(810, marquee->getZOrder());
    Dax::CSystemSetting* settings = Dax::CSystemSetting::GetInstance();
    const engine::Size screen(PixelToPhysical(settings->getResolutionSize().width),
                              PixelToPhysical(settings->getResolutionSize().height));
    const float view = PixelToPhysical(500.f);
    // The view is 500 wide and centred on the full screen width: on a screen 960 wide it starts at
    // (960 - 500) / 2 = 230, at one physical pixel per unit.
    EXPECT_FLOAT_EQ((screen.width - view) / 2.f, marquee->getPositionX());
    EXPECT_FLOAT_EQ(0.8f * screen.height, marquee->getPositionY());
    EXPECT_FALSE(marquee->isVisible()) << "stopped until the first announcement";
    // The dim strip behind the text: the view's width, the window's height less 10.
    const engine::ColorLayer* strip = nullptr;
    for (engine::Node* child : marquee->getChildren())
        if (const engine::ColorLayer* layer = dynamic_cast<const engine::ColorLayer*>(child))
            strip = layer;
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->getColor4B() == engine::Color4B(0, 0, 0, 50));
    EXPECT_EQ(-1, strip->getZOrder());
    EXPECT_FLOAT_EQ(view, strip->getContentSize().width);
    // The strip loses 10 of the window's height and starts 10 up, so both share the same top edge.
    EXPECT_FLOAT_EQ(PixelToPhysical(uiw::kAnnounceHeight) - PixelToPhysical(10.f), strip->getContentSize().height);
    EXPECT_FLOAT_EQ(PixelToPhysical(10.f), strip->getPositionY());

    ASSERT_TRUE(FromServer(Notice(109103, 4, "第一条公告")));
    Dax::CWidgetForm* window = Notices()->GetAnnouncementWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(AnnounceText(), nullptr);
    EXPECT_TRUE(AnnounceText()->GetColor() == engine::Color3B(50, 240, 252));
    // The window is as wide as its text, so its position alone tells how far the text has moved.
    EXPECT_FLOAT_EQ(AnnounceText()->GetTextSize().width, window->getContentSize().width);
    EXPECT_TRUE(MarqueeShown());
    Pass(5.f);
    // The position is relative to the marquee: the view's width is its right edge, and smaller
    // values lie further left.
    const float moved = window->getPositionX();
    EXPECT_LT(moved, view) << "moving left";
    ASSERT_TRUE(FromServer(Notice(109103, 4, "第二条公告")));
    EXPECT_EQ("第二条公告", Notices()->GetMarqueeText());
    // The same window is used again for the second text. It is put back at the start instead of
    // waiting for the first pass to end.
    EXPECT_FLOAT_EQ(view, window->getPositionX()) << "started again at the right edge";
    // One pass of 30 s, then the marquee stops and hides.
    for (int i = 0; i < 29; ++i)
        Pass(1.f);
    EXPECT_TRUE(MarqueeShown());
    Pass(1.f);
    // One more frame runs after the pass is over, before the stop and the hiding are checked.
    Frames(1);
    EXPECT_FALSE(Notices()->IsMarqueePlaying());
    EXPECT_FALSE(marquee->isVisible());
}

TEST_F(NoticeWindowsTest, AMapChangeHidesTheNoticesAndTheEndOfItsLoadingShowsThem)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Posted(1, "提示");
    RaiseNotice("报告");
    ASSERT_TRUE(FromServer(Notice(109103, 4, "公告")));
    ASSERT_NE(NewestTip(), nullptr);
    ASSERT_NE(Notices()->GetAnnouncementWindow(), nullptr);
    ASSERT_NE(Notices()->GetMarquee(), nullptr);
    RaiseMapChange(1);
    // The event is handled at once, so no frame is needed before these checks.
    EXPECT_FALSE(NewestTip()->window->isVisible());
    EXPECT_FALSE(ReportShown());
    EXPECT_FALSE(Notices()->GetAnnouncementWindow()->isVisible());
    EXPECT_FALSE(Notices()->GetMarquee()->isVisible());
    // A notice during the loading screen shows as usual.
    Posted(2, "加载中的提示");
    ASSERT_NE(NewestTip(), nullptr);
    // The hiding applies to the windows that stood when the event came; it is not a state that
    // holds back later ones.
    EXPECT_TRUE(NewestTip()->window->isVisible());
    RaiseMapChange(2);
    // Both tips are covered here: the one hidden by the change and the one made during it.
    for (const ShowTextData* tip : Notices()->GetTips())
        EXPECT_TRUE(tip->window->isVisible());
    EXPECT_TRUE(ReportShown());
    // The announcement window and the marquee around it have separate visibility. The end of
    // loading restores the window but not the marquee, so the old text does not come back on
    // screen.
    EXPECT_TRUE(Notices()->GetAnnouncementWindow()->isVisible());
    EXPECT_FALSE(Notices()->GetMarquee()->isVisible()) << "until the next announcement";
    ASSERT_TRUE(FromServer(Notice(109103, 4, "下一条")));
    EXPECT_TRUE(MarqueeShown());
}

TEST_F(NoticeWindowsTest, BackInTheForegroundTheAnnouncementAndReportAreLaidOutAgainButNotTheTips)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Posted(1, "提示");
    RaiseNotice("报告");
    ASSERT_TRUE(FromServer(Notice(109103, 4, "公告")));
    Dax::CStaticText* row = dynamic_cast<Dax::CStaticText*>(Notices()->GetReportWindow()->GetChild(kRowNames[0]));
    ASSERT_NE(row, nullptr);
    ASSERT_NE(AnnounceText(), nullptr);
    // Holding the old font nodes keeps their addresses in use. Without that, a new node could be
    // placed at the same address and the inequality checks below would fail by chance.
    engine::RefPtr<engine::Node> rowFont = row->GetFontNode();
    engine::RefPtr<engine::Node> announceFont = AnnounceText()->GetFontNode();
    engine::Node* tipText = NewestTip()->pText;
    ASSERT_NE(rowFont.get(), nullptr);
    ASSERT_NE(announceFont.get(), nullptr);
    m_logic->OnResume();
    EXPECT_NE(rowFont.get(), row->GetFontNode());
    EXPECT_NE(announceFont.get(), AnnounceText()->GetFontNode());
    // The pointer is compared before it is followed on the next line, so a replaced text node is
    // not dereferenced unnoticed.
    EXPECT_EQ(tipText, NewestTip()->pText);
    EXPECT_EQ(NewestTip()->window.get(), tipText->getParent());
    // Not playing: the announcement is left alone.
    Notices()->GetMarquee()->Stop();
    // The resume above replaced the font node, so the current one must be fetched again as the
    // base for this second comparison.
    announceFont = AnnounceText()->GetFontNode();
    Notices()->OnResume();
    EXPECT_EQ(announceFont.get(), AnnounceText()->GetFontNode());
}

TEST_F(NoticeWindowsTest, GoneWithTheNoticeLogicTheBusNoLongerReachesIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Posted(1, "提示");
    RaiseNotice("报告");
    ASSERT_TRUE(FromServer(Notice(109103, 4, "公告")));
    // Deleting the object also clears the instance that Notices() returns, so from here on it may
    // not be used until a new one is made.
    delete Notices();
    ASSERT_EQ(nullptr, Notices());
    EXPECT_EQ(nullptr, Window("form_notice_down")) << "its tips left the registry";
    EXPECT_EQ(nullptr, Window("form_report"));
    // All three events are sent with no notice object alive. A subscription left behind would call
    // into a deleted object here.
    RaiseNotice("无人听");
    RaiseReport("无人听", 1);
    RaiseMapChange(2);
    Frames(1);
    // With nobody turning the report event into a message, draining the queue handles no 109101.
    EXPECT_TRUE(TakeHandledOf({109101}).empty());
    // The world's teardown deletes the next one.
    new CGameNotice();
    // The new object has subscribed by itself: the report reaches it at once and starts again at
    // row 1.
    RaiseNotice("新的");
    EXPECT_EQ((std::vector<std::string>{"1:新的"}), Rows());
}

// Takes the two layout files away before the notice windows are built, and inherits the event
// helpers. The layout of the tips is left in place.
class NoticeWithoutWindowsTest : public NoticeWindowsTest {
protected:
    void NoticeAssets() override
    {
        ASSERT_EQ(0, std::remove(Asset("ui/960X640/report.ui").c_str()));
        ASSERT_EQ(0, std::remove(Asset("ui/960X640/announcement.ui").c_str()));
    }
};

TEST_F(NoticeWithoutWindowsTest, WithoutTheirLayoutsReportsAreKeptAndAnnouncementsDoNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(nullptr, Notices()->GetReportWindow());
    EXPECT_EQ(nullptr, Notices()->GetAnnouncementWindow());
    ASSERT_TRUE(FromServer(Notice(109103, 5, "报告")));
    // Rows are data first: they are stored, and below they expire, without a window to show them.
    EXPECT_EQ((std::vector<std::string>{"1:报告"}), Rows());
    ASSERT_TRUE(FromServer(Notice(109103, 4, "公告")));
    EXPECT_FALSE(Notices()->IsMarqueePlaying());
    // Without its window an announcement is not even remembered, unlike a report.
    EXPECT_EQ("", Notices()->GetMarqueeText());
    Later(3);
    Frames(2);
    EXPECT_TRUE(Rows().empty());
    // The resume and both map change flags visit the report and the announcement, so they must get
    // past windows that are null.
    m_logic->OnResume();
    RaiseMapChange(1);
    RaiseMapChange(2);
    Posted(1, "提示");
    // Tips have a layout of their own and work as usual.
    EXPECT_EQ((std::vector<std::string>{"    提示"}), TipTexts());
}

} // namespace
} // namespace noticetest
