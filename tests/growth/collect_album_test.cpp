// The album window through its hub route 111 against the loopback server: the page with
// its pictures, status lines and totals, the tabs, the detail of a collection, the
// fly-ins a server update starts (their count, delays and seeded curves), the notices,
// closing and reopening, and a layout that lacks a widget.

#include "Engine/Action.h"
#include "Engine/RefPtr.h"
#include "Engine/Sprite.h"
#include "GrowthKit.h"
#include "Logic/EquipLogic/CollectLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"
#include "anim/FigureWriter.h"
#include "fixtures/CollectTables.h"
#include "fixtures/TransferWorld.h"

namespace growthtest {
namespace {

using loopback::CollectProgressPayload;

// The tests share one rhythm: change m_cuts, m_noSheet or the words first, call Start(), send
// progress, then open the window. Send(), Open() and Notices() run frames themselves, and the
// fly-ins and the bobbing pictures move on in those frames, so the timing checks below have to
// count them. Album() is a singleton, and the widget pointers read from it are borrowed: a tab, a
// tap or a close can replace the widgets behind them.
class CollectAlbum : public GrowthTest {
protected:
    void ExtraItems(fixtures::TableWriter& items, const std::vector<fixtures::Column>& columns) override
    {
        // The range gives each of the eight collections a block of four ids: collection 3 owns
        // 18008 to 18011. Ids outside it, such as the 18100 used further down, have no item row.
        for (int id = 18000; id <= 18031; ++id)
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "碎片"}, {3, 2}, {6, 99}, {15, 1},
                                                       {45, "片" + std::to_string(id)}, {46, id}}));
    }
    void ExtraAssets() override
    {
        // Pages 0 and 1: collections 1-8, two fragments each, bonus 10 + id.
        std::vector<fixtures::CollectRow> rows;
        std::vector<fixtures::CollectBuff> buffs;
        for (int id = 1; id <= 8; ++id) {
            fixtures::CollectRow row;
            row.id = id;
            row.pageType = id <= 4 ? 1 : 2;
            row.name = "藏" + std::to_string(id);
            // Steps by four although only two fragments are named per collection, so a test may
            // send a third and fourth id without touching the next collection: collection 1 starts
            // at 18000, collection 2 at 18004.
            const int first = 18000 + 4 * (id - 1);
            row.fragments = {{first, 1, "甲" + std::to_string(id)}, {first + 1, 1, "乙" + std::to_string(id)}};
            // 99 matches none of the records written here, whose ids run from 11 to 18.
            row.buffId = id == 4 ? 99 : 10 + id;  // collection 4 has no bonus record
            rows.push_back(row);
            fixtures::CollectBuff buff;
            buff.id = std::to_string(10 + id);
            // The values differ per collection, so that a sum shows which bonuses went into it:
            // collections 1 to 3 give an attack of 1 + 2 + 3 = 6 and a defence of 10 + 20 + 30 =
            // 60.
            buff.attack = id;
            buff.defence = 10 * id;
            buff.mp = 100;
            buffs.push_back(buff);
        }
        ASSERT_TRUE(fixtures::WriteCollectTable(m_assets, rows));
        ASSERT_TRUE(fixtures::WriteCollectBuffs(m_assets, buffs));
        // The fly-in is a single-animation show, read through the texture table: the
        // world's own folders and the fly-in's.
        std::vector<std::string> folders = {"animation/playerwalk/21/", "animation/playerwalk/22/",
                                            "animation/playerwalk/1/",  "animation/playerwalk/2/",
                                            "animation/playerwalk/0/",  "animation/playerride/0/",
                                            "animation/effect/ui/267/"};
        for (const char* key : fixtures::kTransferEffectKeys)
            folders.push_back(std::string("animation/effect/") + key + "/");
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        // Written only when a test asked for a cut.
        if (!m_cuts.without.empty()) {
            ASSERT_TRUE(uiw::SaveCollectAssets(m_assets, m_cuts));
        }
        // Comes last, so that nothing written above can bring the sheet back.
        if (m_noSheet)
            std::remove(Asset("ui/collect.plist").c_str());
    }
    void SetUp() override
    {
        GrowthTest::SetUp();
        // The formats are short and distinct, so that a label's text tells which word was used and
        // with which number: "%s差%d" with collection 3 and 8 missing gives "藏3差8".
        Word(108620009, "未集齐%d");
        Word(108620010, "%s差%d");
        Word(108620013, "已集齐");
        Word(108620015, "还差%d");
        Word(108620014, "无新进展");
        Word(110810001, "资源缺失");
        for (int id : {108610001, 108610003, 108620018})
            Word(id, "t" + std::to_string(id));
        // Page descriptions count from 1 while page indices count from 0: page index 0 shows
        // 108620001, "页1".
        for (int id = 108620001; id <= 108620008; ++id)
            Word(id, "页" + std::to_string(id - 108620000));
        // The two arrays are paired by index; reordering one without the other would put a bonus
        // name on the wrong value.
        const int names[6] = {101110024, 101110023, 101110019, 101110018, 101110022, 101110021};
        const char* const words[6] = {"攻", "防", "暴", "闪", "血", "蓝"};
        for (int i = 0; i < 6; ++i)
            Word(names[i], words[i]);
    }
    void Start()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        // Drops what was handled while entering the world, so that the first Notices() of a test
        // reports only what the test itself caused.
        TakeHandled();
    }
    // The notices (109101) since the last take; every handled message is taken.
    std::vector<std::string> Notices()
    {
        // The frame lets a notice that is still queued be handled before the records are read.
        Frames(1);
        return HandledOf(109101);
    }
    // Progress of one collection: its two fragments with their counts, each of 5 required.
    static loopback::CollectProgress Progress(int id, unsigned a, unsigned b, int required = 5)
    {
        // For example, Progress(3, 2, 0) reports 18008 with 2 of 5 and 18009 with 0 of 5, so 8 of
        // 10 are missing.
        const int first = 18000 + 4 * (id - 1);
        return {id, {{first, a, required}, {first + 1, b, required}}};
    }
    // Handled, with what it made (notices, fly-ins) left to the test.
    void Send(const std::vector<loopback::CollectProgress>& records)
    {
        // The qualified name picks HudTest's version even if a class in between has its own.
        HudTest::ServerSends(MsgId::kCollectProgress, CollectProgressPayload(records));
        ASSERT_TRUE(UntilHandled(MsgId::kCollectProgress));
        // One more frame handles what the update posted. It also moves new fly-ins one frame along
        // their path, which the position checks allow for.
        Frames(1);
        // Only the update's own records are erased; taking everything here would lose the notices
        // that a later Notices() has to find.
        m_handled.erase(std::remove_if(m_handled.begin(), m_handled.end(),
                                       [](const hudtest::Handled& h) { return h.id == MsgId::kCollectProgress; }),
                        m_handled.end());
    }
    // Page 0 and 1 with nothing handed in.
    void Nothing()
    {
        // Gives every collection a known count of zero, so that the number of fly-ins after a
        // later update follows from its counts alone: 3 of a fragment means a gain of 3.
        std::vector<loopback::CollectProgress> all;
        for (int id = 1; id <= 8; ++id)
            all.push_back(Progress(id, 0, 0));
        Send(all);
    }
    // With the default item of -1 the album opens on its current page. A fragment id makes it show
    // that fragment's page and hand in the given count.
    void Open(int item = -1, int count = 0)
    {
        Dax::CDataBuff b;
        b.PushInt(item);
        b.PushChar(static_cast<char>(count));
        Post(MsgId::kCollectAlbum, b);
        // Two frames, which the bobbing check of the first test subtracts from its waiting time.
        Frames(2);
    }
    static Dax::CCollectLogic* Album() { return Dax::CCollectLogic::GetInstance(); }
    static Dax::CWidgetForm* Page() { return Album()->GetPageForm(Album()->GetCurrentPage()); }
    static std::string Text(const std::string& name)
    {
        Dax::CWidgetForm* w = Album()->GetMainWindow();
        Dax::CStaticText* t = w ? dynamic_cast<Dax::CStaticText*>(w->GetChild(name)) : nullptr;
        // The marker keeps a missing window, a missing label and a widget of another type apart
        // from a label whose text is empty, which is a valid result on a complete page.
        return t ? t->GetText() : "<none>";
    }
    template <class T>
    static T* Widget(const std::string& name)
    {
        // Null when the album is closed, the name is unknown or the widget is not a T, so callers
        // assert before using it. The result holds no reference.
        Dax::CWidgetForm* w = Album()->GetMainWindow();
        return w ? dynamic_cast<T*>(w->GetChild(name)) : nullptr;
    }
    static std::string Picture(int slot)
    {
        Dax::CIcon* icon = Widget<Dax::CIcon>("icon" + std::to_string(slot));
        return icon && icon->GetForeImage() ? icon->GetForeImage()->getFrameName() : "<none>";
    }

    // Widgets to leave out of the layout. ExtraAssets() reads it, so a test fills it before
    // Start().
    uiw::LayoutCuts m_cuts;
    // Removes the album's sheet description from the assets; like m_cuts, set before Start().
    bool m_noSheet = false;
};

TEST_F(CollectAlbum, Route111OpensTheAlbumOnItsPageWithPicturesStatusAndTotals)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    // Collection 1 complete, 2 complete by totals only (6 + 4 of 5 + 5), 3 part-way.
    Send({{1, {{18000, 5, 5}, {18001, 5, 5}, {18002, 5, 5}, {18003, 5, 5}}},
          Progress(2, 6, 4),
          Progress(3, 2, 0),
          Progress(4, 0, 0)});
    // The progress arrived while the window was shut, so this first showing already has its counts
    // and has nothing to compare them with.
    Open();
    ASSERT_TRUE(Album()->IsOpen());
    Dax::CWidgetForm* window = Window(uiw::kCollectForm);
    ASSERT_NE(window, nullptr);
    // The window found on screen and the one the logic holds must be the same object, since the
    // helpers above read through the logic.
    EXPECT_EQ(window, Album()->GetMainWindow());
    EXPECT_EQ(Album()->GetCurrentPage(), 0);
    EXPECT_EQ(Album()->GetLastPage(), 0);
    EXPECT_FALSE(DrawnIn(window).empty());
    // Looks at what was really drawn: a picture can be set on a widget and still not reach the
    // screen.
    std::vector<std::string> drawn;
    for (const engine::DrawOp& op : DrawnIn(window))
        drawn.push_back(op.kind + ":" + op.detail);
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), "sprite:collect_icon_qujingpipa_g.png"), drawn.end())
        << ::testing::PrintToString(drawn);
    EXPECT_EQ(Text("static_txt"), "t108610001");

    // The picture tests four complete fragments, the status line the totals.
    EXPECT_EQ(Picture(1), "collect_icon_liujiaoxiaopipa.png");
    // 4 of 5 in the second fragment keeps this one grey, although 6 + 4 reaches the total of 10.
    EXPECT_EQ(Picture(2), "collect_icon_fengcidiaohuaruan_g.png");
    EXPECT_EQ(Picture(3), "collect_icon_qujingpipa_g.png");
    Dax::CWidget* complete1 = Widget<Dax::CWidget>("collect_frame_jiqi1");
    Dax::CWidget* complete2 = Widget<Dax::CWidget>("collect_frame_jiqi2");
    ASSERT_NE(complete1, nullptr);
    ASSERT_NE(complete2, nullptr);
    EXPECT_TRUE(complete1->isVisible());
    EXPECT_FALSE(complete2->isVisible());
    EXPECT_EQ(Text("static_txt5"), "藏1  已集齐");
    EXPECT_EQ(Text("static_txt6"), "藏2  已集齐");
    // Required 5 + 5, handed in 2 + 0, so 8 are missing.
    EXPECT_EQ(Text("static_txt7"), "藏3差8");
    EXPECT_EQ(Text("static_txt8"), "藏4差10");
    EXPECT_EQ(Text("static_txt2"), "页1");
    // Collection 2 still counts as incomplete here, with 3 and 4: the page's count follows the
    // stricter test of the picture, not the totals used for the status line.
    EXPECT_EQ(Text("static_txt1"), "未集齐3");
    // Totals of the bonuses 11-13 (collection 4 has none), complete or not.
    EXPECT_EQ(Text("txt2-1"), "攻+6");
    EXPECT_EQ(Text("txt2_2"), "防+60");
    EXPECT_EQ(Text("txt3_1"), "暴+0");
    // Three bonuses of 100 each.
    EXPECT_EQ(Text("txt4_2"), "蓝+300");
    Dax::CWidget* title = Widget<Dax::CWidget>("icon");
    ASSERT_NE(dynamic_cast<Dax::CIcon*>(title), nullptr);
    ASSERT_NE(dynamic_cast<Dax::CIcon*>(title)->GetForeImage(), nullptr);
    EXPECT_EQ(dynamic_cast<Dax::CIcon*>(title)->GetForeImage()->getFrameName(), "collect_btn_yueqi_over.png");
    Dax::CButton* submit = Widget<Dax::CButton>("collect_frame_btn_u1");
    ASSERT_NE(submit, nullptr);
    // Stays enabled as long as the page has an incomplete collection.
    EXPECT_TRUE(submit->GetIsEnable());
    EXPECT_EQ(Album()->GetFlyInCount(), 0u) << "the first showing plays no fly-ins";

    // The pictures bob: after a second they stand 10 design pixels higher.
    // (The layout puts them at 30 in their slot; two frames ran since the opening.)
    engine::RefPtr<Dax::CIcon> icon(Widget<Dax::CIcon>("icon1"));
    ASSERT_NE(icon.get(), nullptr);
    Pass(1.f - 2.f / 60.f);
    EXPECT_NEAR(icon->getPosition().y, 30.f + ::PixelToPhysical(10.f), 0.25f);
    // The second second brings the picture back down, so one full bob takes two seconds.
    Pass(1.f);
    EXPECT_NEAR(icon->getPosition().y, 30.f, 0.25f);

    // The submit button hands in the page.
    Album()->OnSubmitClicked(submit);
    std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kCollectSubmitPage, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The payload is the page type from the table, which is 1 for collections 1 to 4, and not the
    // page index 0.
    EXPECT_EQ(sent[0].payload, IntsPayload({1}));
}

TEST_F(CollectAlbum, TabsSwitchPagesWithoutFlyInsAndTheCloseKeepsThePage)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Nothing();
    Open();
    ASSERT_TRUE(Album()->IsOpen());
    // Page 1 changes while page 0 is on show: switching to it plays nothing.
    Send({Progress(5, 3, 0)});
    // An update that brings nothing to the visible page posts exactly one notice, even though
    // another page gained fragments.
    EXPECT_EQ(Notices().size(), 1u) << "nothing came to the page on show";
    Dax::CCheckbox* tab = Widget<Dax::CCheckbox>("qingtongqi");
    ASSERT_NE(tab, nullptr);
    Album()->OnTabClicked(tab);
    EXPECT_EQ(Album()->GetCurrentPage(), 1);
    EXPECT_EQ(Album()->GetFlyInCount(), 0u);
    // The counts were stored while page 0 was on show: 10 required less 3 leaves 7.
    EXPECT_EQ(Text("static_txt5"), "藏5差7");
    EXPECT_EQ(Text("static_txt2"), "页2");
    ASSERT_NE(Album()->GetPageForm(0), nullptr);
    // The form itself stays and only its children go, so widget pointers taken from a page must
    // not be used after a switch.
    EXPECT_EQ(Album()->GetPageForm(0)->getChildren().size(), 0u) << "the previous page is emptied";
    // The tab of the page on show rebuilds it without fly-ins and without the notice.
    Album()->OnTabClicked(tab);
    EXPECT_EQ(Album()->GetFlyInCount(), 0u);
    EXPECT_TRUE(Notices().empty());

    Dax::CButton* close = Widget<Dax::CButton>("btn_close");
    ASSERT_NE(close, nullptr);
    Album()->OnBtnCloseClicked(close);
    Frames(2);
    EXPECT_FALSE(Album()->IsOpen());
    EXPECT_EQ(Window(uiw::kCollectForm), nullptr);
    // The last page is reset by the close while the current page is kept, which is what lets the
    // reopening below return to page 1.
    EXPECT_EQ(Album()->GetLastPage(), -1);
    // A server update finds no album to refresh.
    Send({Progress(5, 4, 0)});
    EXPECT_TRUE(Notices().empty());
    // 111 with -1 shows the page that was on show.
    Open();
    ASSERT_TRUE(Album()->IsOpen());
    EXPECT_EQ(Album()->GetCurrentPage(), 1);
    // The update sent while the album was closed was still stored: 10 less 4 leaves 6.
    EXPECT_EQ(Text("static_txt5"), "藏5差6");
    // A fragment's 111 switches the open album to its page and hands it in.
    Open(18001, 2);
    EXPECT_EQ(Album()->GetCurrentPage(), 0);
    std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kCollectSubmitItem, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, IntsPayload({18001, 2}));
}

TEST_F(CollectAlbum, AServerUpdateFliesFromTheButtonToEachSlotThatGotFragments)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Nothing();
    Open();
    ASSERT_TRUE(Album()->IsOpen());
    EXPECT_NE(Album()->CreatePerAnim(engine::Vec2(0, 0), engine::Vec2(10, 10), false, 0.f), nullptr);
    // Clears the trial animation, so that the counts below come from the update alone.
    Album()->ClearAnim(true);
    // Slot 1 gets 23, slot 3 one, slot 4 a flood.
    Send({Progress(1, 20, 3, 100000), Progress(3, 1, 0), Progress(4, 200000, 0, 300000)});
    const std::list<Dax::CCollectLogic::SFlyIn>& flyIns = Album()->GetFlyIns();
    ASSERT_EQ(flyIns.size(), 5u + 1u + Dax::CCollectLogic::kMostFlyIns);
    // The list runs slot by slot, and the delay starts again at 0 for each slot, growing by 0.2 s
    // per fly-in. The sixth entry is therefore slot 3's only one and the seventh the first of slot
    // 4.
    struct Expect {
        bool big;
        float delay;
    } expected[] = {{true, 0.f}, {true, 0.2f}, {false, 0.4f}, {false, 0.6f}, {false, 0.8f}, {false, 0.f}, {true, 0.f}};
    auto it = flyIns.begin();
    for (const Expect& e : expected) {
        EXPECT_EQ(it->big, e.big);
        EXPECT_NEAR(it->delay, e.delay, 1e-4f);
        EXPECT_FLOAT_EQ(it->show->getScale(), e.big ? 2.f : 1.f);
        ++it;
    }
    EXPECT_TRUE(Notices().empty()) << "fragments came: no notice";
    // Every fly-in starts at the submit button's centre, inside the page's content.
    Dax::CButton* submit = Widget<Dax::CButton>("collect_frame_btn_u1");
    ASSERT_NE(submit, nullptr);
    ASSERT_FALSE(flyIns.empty());
    // 70 and 22 lead from the button's position to its centre.
    const engine::Vec2 start(submit->getPosition().x + 70.f, submit->getPosition().y + 22.f);
    // (One frame of its path ran since.)
    EXPECT_NEAR(flyIns.front().show->getPosition().x, start.x, 2.f);
    EXPECT_NEAR(flyIns.front().show->getPosition().y, start.y, 2.f);
    EXPECT_FLOAT_EQ(flyIns.back().show->getPosition().x, start.x) << "a delayed one waits at the start";
    EXPECT_FLOAT_EQ(flyIns.back().show->getPosition().y, start.y);
    EXPECT_EQ(flyIns.front().show->getParent(), submit->getParent());

    // The per-frame update removes each one once its 1.5 s path after its delay is done.
    engine::RefPtr<engine::Node> content(submit->getParent());
    ASSERT_NE(content.get(), nullptr);
    const size_t children = content->getChildrenCount();
    // Lies between the end of the undelayed paths at 1.5 s and that of the next ones at 0.2 + 1.5
    // = 1.7 s, so exactly one fly-in per slot has finished.
    Pass(1.6f);
    EXPECT_EQ(Album()->GetFlyInCount(), 56u - 3u) << "the three undelayed ones are gone";
    EXPECT_EQ(content->getChildrenCount(), children - 3u);
    // Long enough for the last of slot 4: the fiftieth waits 49 x 0.2 = 9.8 s and arrives at 11.3
    // s, while 1.6 + 60 x 0.2 gives 13.6 s.
    for (int i = 0; i < 60; ++i)
        Pass(0.2f);
    EXPECT_EQ(Album()->GetFlyInCount(), 0u);
    EXPECT_EQ(content->getChildrenCount(), children - 56u);
}

TEST_F(CollectAlbum, TheCurveFollowsTheSeededControlPoints)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Nothing();
    Open();
    // Draws a, b, c, d in order.
    std::vector<long> draws = {1000007, 13, 42, 2147483647};
    size_t next = 0;
    // The lambda refers to the local draws and counter, so it is taken out again right after the
    // update. One fragment makes one fly-in, which uses the four draws in order.
    m_random = [&]() -> long { return draws[next++ % draws.size()]; };
    Send({Progress(2, 1, 0)});
    m_random = nullptr;
    ASSERT_EQ(Album()->GetFlyInCount(), 1u);
    ASSERT_FALSE(Album()->GetFlyIns().empty());
    // Held: the fly-in may be done and dropped before its position is read.
    engine::RefPtr<engine::Node> show(Album()->GetFlyIns().front().show);
    ASSERT_NE(show.get(), nullptr);
    Dax::CButton* submit = Widget<Dax::CButton>("collect_frame_btn_u1");
    Dax::CWidgetForm* area = Widget<Dax::CWidgetForm>("form2");
    ASSERT_NE(submit, nullptr);
    ASSERT_NE(area, nullptr);
    const engine::Vec2 from(submit->getPosition().x + 70.f, submit->getPosition().y + 22.f);
    const engine::Vec2 to(area->getPosition().x + 60.f, area->getPosition().y + 80.f);
    // The spans are cut to whole numbers because the draws are reduced by an integer remainder.
    // The checks below come first because a remainder by zero is undefined.
    const long spanX = static_cast<long>(to.x - from.x), spanY = static_cast<long>(from.y - to.y);
    ASSERT_NE(spanX, 0);
    ASSERT_NE(spanY, 0);
    // The first control point is moved away from the start and the second back from the end, with
    // the y offsets signed the opposite way to the x offsets.
    const engine::Vec2 c1(from.x + static_cast<float>(draws[0] % spanX), from.y - static_cast<float>(draws[1] % spanY));
    const engine::Vec2 c2(to.x - static_cast<float>(draws[2] % spanX), to.y + static_cast<float>(draws[3] % spanY));
    // About half way along the 1.5 s path (a frame ran when the update came).
    Pass(0.75f);
    // The frame run inside Send() counts too: (0.75 + 0.0167) / 1.5 is about 0.511.
    const float t = (0.75f + 1.f / 60.f) / 1.5f, u = 1.f - t;
    // Weights of a cubic Bezier curve, which add up to 1; at t = 0.5 they are 0.125, 0.375, 0.375
    // and 0.125.
    const float w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    const float mx = w0 * from.x + w1 * c1.x + w2 * c2.x + w3 * to.x;
    const float my = w0 * from.y + w1 * c1.y + w2 * c2.y + w3 * to.y;
    EXPECT_NEAR(show->getPosition().x, mx, 0.5f);
    EXPECT_NEAR(show->getPosition().y, my, 0.5f);
}

TEST_F(CollectAlbum, AControlPointOffsetStaysInsideItsSpan)
{
    // The span is cut to a whole number and the draw reduced by it. 2147483647 in 100 leaves 47,
    // and 250 in -100 leaves 50, since a C++ remainder takes its sign from the dividend. A span
    // that is cut to 0 gives 0 instead of a division by zero. The function is static and works on
    // its arguments alone, so no world is entered.
    struct Case {
        long draw;
        float span;
        float offset;
    } cases[] = {
        {7, 0.f, 0.f},      // start and end on one line
        {7, 0.9f, 0.f},     // under one unit
        {7, -0.5f, 0.f},
        {2147483647, 100.f, 47.f},
        {250, -100.f, 50.f},  // the remainder keeps the draw's sign
        {99, 100.7f, 99.f},
        {0, 30.f, 0.f},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Dax::CCollectLogic::CurveOffset(c.draw, c.span), c.offset) << c.draw << " in " << c.span;
}

TEST_F(CollectAlbum, ACompletePageDisablesItsButtonAndATapShowsTheDetail)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    std::vector<loopback::CollectProgress> done;
    // All four fragments are sent complete, as the strict completeness test needs. 18100 and 18101
    // have no item row, which the detail's third line relies on.
    for (int id = 1; id <= 4; ++id)
        done.push_back({id, {{18000 + 4 * (id - 1), 1, 1}, {18001 + 4 * (id - 1), 1, 1}, {18100, 1, 1}, {18101, 1, 1}}});
    // Index 2 is collection 3, the only incomplete one: 18009 has 2 of 5.
    done[2] = {3, {{18008, 5, 5}, {18009, 2, 5}, {18100, 1, 1}, {18101, 1, 1}}};
    Send(done);
    Open();
    ASSERT_TRUE(Album()->IsOpen());
    EXPECT_EQ(Text("static_txt1"), "未集齐1");
    // Raises 18009 from 2 to 5. This completes the page and is also the gain of three that flies
    // in below.
    done[2] = {3, {{18008, 5, 5}, {18009, 5, 5}, {18100, 1, 1}, {18101, 1, 1}}};
    Send(done);
    // A complete page shows an empty label here, not a count of zero.
    EXPECT_EQ(Text("static_txt1"), "");
    ASSERT_NE(Widget<Dax::CButton>("collect_frame_btn_u1"), nullptr);
    EXPECT_FALSE(Widget<Dax::CButton>("collect_frame_btn_u1")->GetIsEnable());
    EXPECT_EQ(Album()->GetFlyInCount(), 3u) << "slot 3 got three";

    Dax::CIcon* icon = Widget<Dax::CIcon>("icon3");
    ASSERT_NE(icon, nullptr);
    Album()->OnIconClicked(icon);
    Dax::CWidgetForm* detail = Widget<Dax::CWidgetForm>(uiw::kCollectDetailForm);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(Text("static_txt3"), "已集齐");
    // The detail and the summary share names: read the detail's own.
    auto D = [&](const std::string& name) {
        Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(detail->GetChild(name));
        return t ? t->GetText() : "<none>";
    };
    EXPECT_EQ(D("static_txt2"), "藏3");
    EXPECT_EQ(D("static_txt4"), "t108610003");
    // Collection 3 uses record 13: attack 3, defence 30, mp 100.
    EXPECT_EQ(D("static_txt5"), "攻+3");
    EXPECT_EQ(D("static_txt6"), "防+30");
    EXPECT_EQ(D("static_txt10"), "蓝+100");
    EXPECT_EQ(D("txt"), "t108620018");
    // The item's own text comes from the item table, while the line below it comes from the
    // collection's row.
    EXPECT_EQ(D("txt1_1"), "片18008:5/5");
    EXPECT_EQ(D("txt1_2"), "甲3");
    EXPECT_EQ(D("txt2_1"), "片18009:5/5");
    EXPECT_EQ(D("txt3_1"), ":1/1") << "an item without a template shows its counts";
    // The collection's row names two fragments, so the third has no name to show.
    EXPECT_EQ(D("txt3_2"), "");
    ASSERT_NE(Album()->GetSelectFrame(), nullptr);
    EXPECT_EQ(Album()->GetSelectFrame()->getParent(), icon->getParent());
    // The frame's picture, scaled, covers the tapped collection's area, tap after tap.
    auto covers = [&](Dax::CWidget* tapped) {
        const engine::Sprite* frame = Album()->GetSelectFrame();
        ASSERT_NE(frame, nullptr);
        ASSERT_NE(tapped, nullptr);
        ASSERT_NE(tapped->getParent(), nullptr);
        const engine::Size own = frame->getTextureRect().size;
        const engine::Size area = tapped->getParent()->getContentSize();
        ASSERT_GT(own.width, 0.f);
        ASSERT_NE(own.width, area.width) << "a picture of the area's size would show nothing";
        EXPECT_FLOAT_EQ(own.width * frame->getScaleX(), area.width);
        EXPECT_FLOAT_EQ(own.height * frame->getScaleY(), area.height);
    };
    covers(icon);

    // A second tap replaces the detail; a collection without a bonus shows no values.
    Dax::CIcon* icon4 = Widget<Dax::CIcon>("icon4");
    ASSERT_NE(icon4, nullptr);
    Album()->OnIconClicked(icon4);
    detail = Widget<Dax::CWidgetForm>(uiw::kCollectDetailForm);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(D("static_txt2"), "藏4");
    // The layout's placeholder shows that the label was never written. Without a bonus record the
    // fragment lines stay untouched too, and only the name is filled in.
    EXPECT_EQ(D("static_txt5"), "layout static_txt5");
    EXPECT_EQ(D("txt1_1"), "layout txt1_1");
    ASSERT_NE(Album()->GetSelectFrame(), nullptr);
    EXPECT_EQ(Album()->GetSelectFrame()->getParent(), icon4->getParent());
    covers(icon4);
    // A tap from what is no icon shows the assertion box and an empty detail.
    ASSERT_NE(Widget<Dax::CButton>("btn_close"), nullptr);
    // The call gets a valid widget of the wrong type, which is a different case from null. The old
    // detail is replaced here as well, so no values of collection 4 remain.
    Album()->OnIconClicked(Widget<Dax::CButton>("btn_close"));
    Frames(1);
    detail = Widget<Dax::CWidgetForm>(uiw::kCollectDetailForm);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(D("static_txt2"), "layout static_txt2");
}

TEST_F(CollectAlbum, LabelsWithoutATextKeepTheirLayoutTextAndAreReported)
{
    // Texts shown alone on a label; the formats and names are not among them.
    const int missing[] = {108610001, 108620001, 108610003, 108620018, 108620013};
    // Erased before Start(), so that the texts are already absent when the album first asks for
    // them.
    for (int id : missing)
        m_words.erase(id);
    ASSERT_NO_FATAL_FAILURE(Start());
    std::vector<loopback::CollectProgress> done;
    // Every collection is complete, so the detail asks for the completion text 108620013, one of
    // the erased ones.
    for (int id = 1; id <= 4; ++id)
        done.push_back(Progress(id, 5, 5));
    Send(done);
    Open();
    ASSERT_TRUE(Album()->IsOpen());
    EXPECT_EQ(Text("static_txt"), "layout static_txt");
    EXPECT_EQ(Text("static_txt2"), "layout static_txt2") << "the page description";
    ASSERT_NE(Widget<Dax::CIcon>("icon1"), nullptr);
    Album()->OnIconClicked(Widget<Dax::CIcon>("icon1"));
    Dax::CWidgetForm* detail = Widget<Dax::CWidgetForm>(uiw::kCollectDetailForm);
    ASSERT_NE(detail, nullptr);
    // These three labels belong to 108620013, 108610003 and 108620018 in this order.
    for (const char* name : {"static_txt3", "static_txt4", "txt"}) {
        SCOPED_TRACE(name);
        Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(detail->GetChild(name));
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->GetText(), std::string("layout ") + name);
    }
    const std::string report = LogText("Report.zip");
    for (int id : missing) {
        SCOPED_TRACE(id);
        // Searches for the whole call with its id, so each missing text must have its own entry in
        // the report.
        EXPECT_NE(report.find("CLanguageWords::GetInstance()->GetLanguageData(" + std::to_string(id) + ")返回空字符串"),
                  std::string::npos);
    }
}

TEST_F(CollectAlbum, ClosingWhileFlyInsRunRemovesThemAndLaterEventsFindNoWindow)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    Nothing();
    Open();
    Send({Progress(1, 3, 0)});
    ASSERT_EQ(Album()->GetFlyInCount(), 3u);
    // Closes through the message this time, where the tab test uses the button's handler.
    Post(MsgId::kCollectAlbumClose);
    Frames(2);
    // None of the three had finished its path, so the close itself must have removed them.
    EXPECT_EQ(Album()->GetFlyInCount(), 0u);
    EXPECT_FALSE(Album()->IsOpen());
    Send({Progress(1, 4, 0)});
    // Outlasts every path that was running: the last delay of 0.4 s plus 1.5 s is 1.9 s.
    Pass(2.f);
    EXPECT_EQ(Album()->GetFlyInCount(), 0u);
    // Bag and hero events after the close.
    PutItem(6, kGemStone, 9001);
    Frames(2);
    EXPECT_FALSE(Album()->IsOpen());
}

// Adds nothing to the fixture; it groups the tests that run with incomplete assets.
class CollectAlbumMissing : public CollectAlbum {};

TEST_F(CollectAlbumMissing, ALayoutWithoutATabLeavesNoOpenAlbum)
{
    // Set before Start(), because the cut layout is written together with the other assets.
    m_cuts.without = {"jiuqi"};
    ASSERT_NO_FATAL_FAILURE(Start());
    Nothing();
    Open();
    EXPECT_FALSE(Album()->IsOpen());
    EXPECT_EQ(Window(uiw::kCollectForm), nullptr);
    // An update after the failed opening must neither start fly-ins nor post a notice, just as
    // with an album that was never opened.
    Send({Progress(1, 3, 0)});
    EXPECT_EQ(Album()->GetFlyInCount(), 0u);
    EXPECT_TRUE(Notices().empty());
}

TEST_F(CollectAlbumMissing, MissingResourcesOfferTheDownloadOrShowTheNotice)
{
    // The layout stays complete here and only the sheet is absent.
    m_noSheet = true;
    ASSERT_NO_FATAL_FAILURE(Start());
    Nothing();
    // The flag decides between two exclusive results: with the offer one download message and no
    // notice, without it one notice and no download message.
    struct Case {
        bool offer;
        size_t downloads, notices;
    } cases[] = {{false, 0, 1}, {true, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offer);
        Dax::CSystemSetting::GetInstance()->SetFirstShowDownloadUI(c.offer);
        // Clears the records of the previous case, so that each case counts only its own messages.
        TakeHandled();
        Open(18000, 1);
        // A further frame for messages that were posted while the opening was being handled.
        Frames(1);
        const std::vector<hudtest::Handled> handled = TakeHandled();
        size_t downloads = 0, notices = 0;
        for (const hudtest::Handled& h : handled) {
            downloads += h.id == MsgId::kDownloadReward ? 1 : 0;
            if (h.id == 109101) {
                ++notices;
                EXPECT_NE(h.payload.find("资源缺失"), std::string::npos);
            }
        }
        EXPECT_EQ(downloads, c.downloads);
        EXPECT_EQ(notices, c.notices);
        EXPECT_FALSE(Album()->IsOpen());
    }
    // Handed in both times though the album stayed shut.
    EXPECT_EQ(AtServer(MsgId::kCollectSubmitItem, 2).size(), 2u);
}

}  // namespace
}  // namespace growthtest
