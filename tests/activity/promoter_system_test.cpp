// The promoter system's state: the promoter data, the tier lists (their order, their
// replacement, a cut or garbled list, an unknown item template), the result of naming
// a promoter, the client ids, and the promoter list over HTTP with its platform entries.

#include <chrono>
#include <thread>

#include "Engine/Director.h"
#include "Engine/HttpClient.h"
#include "Engine/Log.h"
#include "Logic/Friend/FriendsLogic.h"
#include "PromoterKit.h"
#include "Config/CItem.h"
#include "Utility/CGlobalData.h"
#include "Utility/Utility.h"
#include "fixtures/Layouts.h"
#include "loopback/RawHttpResponder.h"

namespace activitytest {
namespace {

using loopback::RawHttpResponse;

class PromoterSystem : public PromoterTest {};

// Reduces a list to its tier ids in stored order, so one comparison checks content and order
// together.
std::vector<int> Ids(const std::vector<Dax::RewardInfo*>& list)
{
    std::vector<int> ids;
    for (const Dax::RewardInfo* t : list)
        ids.push_back(t->nRewardId);
    return ids;
}

TEST_F(PromoterSystem, TheDataOpensTheWindowAndACutOneChangesNothing)
{
    fixtures::PromoterData d;
    d.showAccept = 1;
    d.promId = "P777";
    d.inviteNum = 12;
    d.fromPromId = "P1";
    d.fromRoleId = 4321;
    d.fromName = "段誉";
    d.smsNum = 9;
    const std::string whole = Wire(d.Encode());
    // Two bytes short of the whole, so the message breaks off at its end, after most fields could
    // already have been read. None of them may reach the promoter's data.
    EXPECT_EQ(Send(198101, whole.substr(0, whole.size() - 2)), 1);
    EXPECT_EQ(Window(), nullptr) << "a cut message opens nothing";
    // "0" is the promoter id held before any data has arrived, so it shows that P777 was not taken
    // over.
    EXPECT_EQ(Promo().GetInfo().strPromId, "0");
    EXPECT_FALSE(Promo().IsShowAccept());

    EXPECT_EQ(Send(198101, whole), 1);
    ASSERT_NE(Window(), nullptr);
    const Dax::PromotionInfo& info = Promo().GetInfo();
    EXPECT_EQ(info.strPromId, "P777");
    EXPECT_EQ(info.nInviteNum, 12);
    EXPECT_EQ(info.strFromPromId, "P1");
    EXPECT_EQ(info.llFromRoleId, 4321u);
    EXPECT_EQ(info.strFromName, "段誉");
    EXPECT_EQ(info.nSmsNum, 9);
    EXPECT_TRUE(Promo().IsShowAccept());
    EXPECT_EQ(View(), nullptr) << "form1 stays empty until a tab or a list";
}

TEST_F(PromoterSystem, TiersAreKeptInReverseAndShownTopToBottomInWireOrder)
{
    ASSERT_EQ(Data(), 1);
    ASSERT_EQ(Tiers(1, {Tier(1, 5, 0, 1, false), Tier(2, 5, 0, 2, false), Tier(3, 5, 0, 3, false)}), 1);
    // Wire order 1, 2, 3 is stored as 3, 2, 1.
    EXPECT_EQ(Ids(Promo().GetToRewards()), (std::vector<int>{3, 2, 1}));
    const std::vector<Dax::CWidgetForm*> rows = Rows();
    ASSERT_EQ(rows.size(), 3u);
    // Row i stands at 90 i from the bottom: the top row is the first on the wire.
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_FLOAT_EQ(rows[i]->getPositionY(), PixelToPhysical(90.f * static_cast<float>(i)));
    // Rows follow the stored list: rows[2] is the tier that came first on the wire and stands
    // highest, at 180, while rows[0] is the last one, at 0.
    EXPECT_EQ(Label(rows[2], "static_txt4"), "第1档 1/5");
    EXPECT_EQ(Label(rows[0], "static_txt4"), "第3档 3/5");
    Dax::CScrollWidget* scroll = Child<Dax::CScrollWidget>(View(), "flip_area1");
    ASSERT_NE(scroll, nullptr);
    EXPECT_FLOAT_EQ(scroll->GetContainer()->getContentSize().width, PixelToPhysical(905.f));
    // Three rows of 90 give a content height of 270.
    EXPECT_FLOAT_EQ(scroll->GetContainer()->getContentSize().height, PixelToPhysical(270.f));
    Dax::CRadioGroup* tabs = Child<Dax::CRadioGroup>(Window(), "radio_group1");
    ASSERT_NE(tabs, nullptr);
    // The kind of the list that arrives also selects its tab: kind 1 the first, kind 2 the second,
    // as checked again below.
    EXPECT_EQ(tabs->GetSelectedButton(), "currency_btn501");

    ASSERT_EQ(Tiers(2, {Tier(8, 1, 1, 0, true)}), 1);
    EXPECT_EQ(Ids(Promo().GetFromRewards()), std::vector<int>{8});
    EXPECT_EQ(Ids(Promo().GetToRewards()), (std::vector<int>{3, 2, 1})) << "the other list stays";
    EXPECT_EQ(tabs->GetSelectedButton(), "currency_btn502");
    // Selecting a tab because a list arrived must not ask the server for that list again.
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(PromoterSystem, AListWhileTheWindowIsClosedIsDroppedAndAnEmptyOneEmptiesTheList)
{
    ASSERT_EQ(Data(), 1);
    ASSERT_EQ(Tiers(1, {Tier(1, 5, 0, 1, false), Tier(2, 5, 0, 1, false)}), 1);
    EXPECT_EQ(Send(118), 1);
    EXPECT_EQ(Window(), nullptr);
    fixtures::PromoterTierList late;
    late.tiers = {Tier(9, 5, 0, 1, false)};
    const std::string bytes = Wire(late.Encode());
    // Called directly because Send gives 1 even for refused messages elsewhere in these tests; the
    // handler's own result, 0, is what tells that the list was dropped.
    EXPECT_EQ(Promo().MessageProc(198102, bytes.data(), static_cast<unsigned>(bytes.size())), 0);
    EXPECT_EQ(Ids(Promo().GetToRewards()), (std::vector<int>{2, 1})) << "kept while closed";
    EXPECT_NE(ReportText().find("控件获取失败:radio_group1"), std::string::npos);

    ASSERT_EQ(Data(), 1);
    ASSERT_EQ(Tiers(1, {}), 1);
    // An empty list is a valid answer and replaces the old tiers, unlike a cut one, which leaves
    // them in place.
    EXPECT_TRUE(Promo().GetToRewards().empty());
    ASSERT_NE(View(), nullptr) << "an empty view is shown";
    EXPECT_TRUE(Rows().empty());
    EXPECT_TRUE(TakeSent().empty()) << "and not asked for again";
}

TEST_F(PromoterSystem, AnUnknownItemKeepsTheTiersBeforeItAndACutListKeepsTheOldOne)
{
    ASSERT_EQ(Data(), 1);
    ASSERT_EQ(Tiers(1, {Tier(1, 5, 1, 1, true, {Item(1001, 2, 501), Item(1002, 3, 502)})}), 1);
    ASSERT_EQ(Promo().GetToRewards().size(), 1u);
    const Dax::RewardInfo* first = Promo().GetToRewards()[0];
    ASSERT_EQ(first->vecItems.size(), 2u);
    EXPECT_EQ(first->vecItems[0]->GetItemInstanceID(), 501u);
    EXPECT_EQ(first->vecItems[1]->GetItemCurrentNum(), 3);

    // Reading ends at the tier with the unknown item 9999. Tier 4 before it is kept, and tier 6 is
    // lost with tier 5 although nothing is wrong with it.
    ASSERT_EQ(Tiers(1, {Tier(4, 5, 0, 1, false, {Item(1001)}), Tier(5, 5, 0, 1, false, {Item(9999)}),
                        Tier(6, 5, 0, 1, false)}),
              1);
    EXPECT_EQ(Ids(Promo().GetToRewards()), std::vector<int>{4});
    EXPECT_NE(ReportText().find("GetTempletObj Failed:9999"), std::string::npos);
    EXPECT_EQ(Rows().size(), 1u);

    // A list cut inside its second tier is no list: the one shown stays.
    fixtures::PromoterTierList cut;
    cut.kind = 1;
    cut.tiers = {Tier(7, 5, 0, 1, false, {Item(1001)}), Tier(8, 5, 0, 1, false, {Item(1002)})};
    const std::string bytes = Wire(cut.Encode());
    // Cuts the message near its start and near its end. Whatever the place, tier 4 and its single
    // row must stay.
    for (size_t keep : {size_t(4), size_t(6), bytes.size() - 1, bytes.size() - 30}) {
        SCOPED_TRACE(keep);
        EXPECT_EQ(Send(198102, bytes.substr(0, keep)), 1);
        EXPECT_EQ(Ids(Promo().GetToRewards()), std::vector<int>{4});
        EXPECT_EQ(Rows().size(), 1u);
    }
    // A negative item count is garbled, not zero items.
    fixtures::PromoterTierList negative;
    negative.tiers = {Tier(9, 5, 0, 1, false)};
    // The count written to the wire is overridden by hand, because a real item list could not give
    // a negative one.
    negative.tiers[0].itemCount = -2;
    EXPECT_EQ(Send(198102, Wire(negative.Encode())), 1);
    EXPECT_EQ(Ids(Promo().GetToRewards()), std::vector<int>{4});
}

TEST_F(PromoterSystem, UnknownKindsAndIdsAreReportedAndTheQuietIdsDoNothing)
{
    ASSERT_EQ(Data(), 1);
    // Kind 3 belongs to neither list, so both stay empty and the kind is named in the report.
    EXPECT_EQ(Tiers(3, {Tier(1, 1, 1, 0, true)}), 1);
    EXPECT_TRUE(Promo().GetToRewards().empty());
    EXPECT_TRUE(Promo().GetFromRewards().empty());
    // No payload is given: an unknown id has to be refused before any data is read.
    EXPECT_EQ(Promo().MessageProc(198105, nullptr, 0), 0);
    // These ids are accepted without any effect: the window stays open, and nothing is sent or
    // posted.
    for (unsigned int quiet : {117u, 119u}) {
        EXPECT_EQ(Send(quiet), 1);
        EXPECT_NE(Window(), nullptr);
    }
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_TRUE(Posted().empty());
    const std::string report = ReportText();
    EXPECT_NE(report.find("Reward Type Error:3"), std::string::npos);
    EXPECT_NE(report.find("Message Type Error:198105"), std::string::npos);
}

TEST_F(PromoterSystem, NamingAPromoterAsksForTheDataAgainOrGivesTheNotice)
{
    // A result of 1 makes the promoter ask for its data again; 0 only posts the notice and sends
    // nothing.
    EXPECT_EQ(Send(198104, Wire(fixtures::PromoterBindResult(1))), 1);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{Request(198201, {0})});
    EXPECT_TRUE(Posted().empty());

    EXPECT_EQ(Send(198104, Wire(fixtures::PromoterBindResult(0))), 1);
    EXPECT_TRUE(TakeSent().empty());
    const std::vector<hubtest::SPosted> notices = PostedWith();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(notices[0].id, 109101u);
    EXPECT_NE(notices[0].payload.find("t110010020"), std::string::npos);

    const std::string whole = Wire(fixtures::PromoterBindResult(1));
    // The cut message would have said success, so a request here would mean that the result was
    // used without having been read whole.
    EXPECT_EQ(Send(198104, whole.substr(0, whole.size() - 1)), 1);
    EXPECT_TRUE(TakeSent().empty()) << "a cut result is no success";
    EXPECT_TRUE(Posted().empty());
}

TEST_F(PromoterSystem, AFriendChangeAboutTheInviterRebuildsTheInvitedPlayersView)
{
    // The friends logic must exist before the changes below, as they are made through it.
    Dax::CFriendsLogic* friends = Own<Dax::CFriendsLogic>();
    SetLevel(30);
    ASSERT_EQ(Data(true, "P1", 4321), 1);
    ASSERT_EQ(Tiers(1, {Tier(1, 5, 0, 1, false)}), 1);
    ASSERT_NE(View(), nullptr);
    // Kept only to compare addresses: the same pointer means that the view was not rebuilt,
    // another one that it was.
    const Dax::CWidgetForm* promoterView = View();
    // Role 999 is not the inviter 4321 from the data, so this change must leave the view alone.
    friends->SetListed(999, 0, true);
    EXPECT_EQ(View(), promoterView) << "another role id changes nothing";
    friends->SetListed(4321, 0, true);
    ASSERT_NE(View(), promoterView);
    Dax::CButton* add = Child<Dax::CButton>(View(), "currency_btn_carmine_u1");
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->GetText(), "t110010018");
    EXPECT_FALSE(add->GetIsEnable()) << "the inviter is a friend now";

    // Without the accept tab, or with the window closed, nothing is rebuilt.
    ASSERT_EQ(Data(false, "P1", 4321), 1);
    friends->SetListed(4321, 0, false);
    // The new data came without the accept tab and left the view empty, and the friend change must
    // not build one.
    EXPECT_EQ(View(), nullptr);
    Send(118);
    friends->SetListed(4321, 0, true);
    EXPECT_EQ(Window(), nullptr);
}

// ---- the promoter list ----

TEST_F(PromoterSystem, OnlyThisPlatformsEntriesApplyAndTheirGuardsStopThem)
{
    m_login->m_nPlatformId = 108;
    const std::string link = Dax::CPromotion::GetBuiltInLink();
    struct Case {
        const char* name;
        std::vector<fixtures::PromoterListEntry> entries;
        const char* wantName;
        std::string wantUrl;
    };
    // Each case starts from the built-in name and link, so a key missing from the entries shows up
    // as "ruv" or the link. In the second case the later match changes only the name and the
    // address of the earlier one, "u1", remains.
    const Case cases[] = {
        {"another platform", {{"107", {{"Name", "n107"}, {"Url", "u107"}}}}, "ruv", link},
        {"the later match wins",
         {{"108", {{"Name", "first"}, {"Url", "u1"}}}, {"5", {{"Name", "other"}}}, {"108", {{"Name", "second"}}}},
         "second",
         "u1"},
        {"a different platform name stops the entry",
         {{"108", {{"Name", "n"}, {"Url", "u"}, {"PlatName", "someone-else"}, {"NameEx", "ex"}}}},
         "n",
         "u"},
        {"the bridge's platform name lets the extras apply",
         {{"108", {{"Name", "n"}, {"PlatName", "default"}, {"NameEx", "ex"}, {"UrlEx", "uex"}}}},
         "ex",
         "uex"},
        {"not android", {{"108", {{"OS", "ios"}, {"Name", "n"}, {"Url", "u"}}}}, "ruv", link},
        {"android", {{"108", {{"OS", "android"}, {"Name", "n"}}}}, "n", link},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new hub brings a new promoter, so no name or address carries over from the case
        // before.
        NewHub();
        Promo().ParseDownloadUrl(fixtures::PromoterListXml(c.entries));
        EXPECT_EQ(Promo().GetName(), c.wantName);
        EXPECT_EQ(Promo().GetUrl(), c.wantUrl);
    }
    // Text that is empty, broken or holds no entries must leave the built-in name as it is.
    for (const char* bad : {"", "<plist>", "<plist><array/></plist>", "not xml at all <"}) {
        SCOPED_TRACE(bad);
        NewHub();
        Promo().ParseDownloadUrl(bad);
        EXPECT_EQ(Promo().GetName(), "ruv");
    }
    // A key without its value ends that entry.
    NewHub();
    Promo().ParseDownloadUrl("<plist><dict><key>108</key><dict><key>Name</key><string>n</string><key>Url</key>"
                             "</dict></dict></plist>");
    // The name read before the incomplete key stays in force; only what would follow it is lost,
    // so the address is still the built-in one.
    EXPECT_EQ(Promo().GetName(), "n");
    EXPECT_EQ(Promo().GetUrl(), link);
    EXPECT_NE(ReportText().find("pNodeValue == NULL"), std::string::npos);
}

// Serves the list from a local responder and drives the engine frame by frame, since the answer is
// handed over only while frames run.
class PromoterDownload : public PromoterTest {
protected:
    void SetUp() override
    {
        PromoterTest::SetUp();
        if (HasFatalFailure())
            return;
        // The base fixture already made a hub. It goes first because a new hub asks for the list
        // when it is made, and the address must be in place by then.
        DropHub();
        // The address is static and outlives the fixture, so it is kept here and put back in
        // TearDown; otherwise later tests would ask the stopped responder.
        m_savedUrl = Dax::CPromotion::GetBuiltInListUrl();
        Dax::CPromotion::SetBuiltInListUrl(m_web.url("/Promoter.xml"));
        m_login->m_nPlatformId = 108;
        engine::Log::clearEntries();
    }
    void TearDown() override
    {
        // The hub goes before the HTTP client, and the responder stops only after both, so that
        // nothing is left asking when it closes.
        DropHub();
        engine::HttpClient::destroyInstance();
        Dax::CPromotion::SetBuiltInListUrl(m_savedUrl);
        m_globals.reset();
        m_web.stop();
        PromoterTest::TearDown();
    }
    void Globals(const std::string& listUrl)
    {
        fixtures::TableWriter global(fixtures::layouts::GlobalData());
        // Row 1061 holds the list address. The table is written to disk first and then loaded by a
        // new CGlobalData, so each call replaces the address.
        global.AddRow({1061, 0, listUrl});
        ASSERT_TRUE(global.WriteFile(m_root + "/res/d_global.res"));
        m_globals.reset(new CGlobalData());
        m_globals->Init();
    }
    // Frames until n requests were answered and handed over, within a cap.
    void Deliver(size_t n)
    {
        // The count of answers runs over the whole test, so a second hub waits for 2, not for 1.
        // The cap of 10 seconds keeps a lost request from hanging the run.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (m_web.answeredCount() < n && std::chrono::steady_clock::now() < end)
            Frame();
        // Answered by the responder is not yet received by the promoter; these extra frames leave
        // time for the response to be handed over.
        for (int i = 0; i < 30; ++i)
            Frame();
    }
    static void Frame()
    {
        engine::Director::getInstance()->frame(1.f / 60);
        // The engine is told that a sixtieth of a second has passed, while the real pause is 2 ms,
        // enough to let other threads get on with the transfer.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    std::string List(const std::string& name, const std::string& url)
    {
        return fixtures::PromoterListXml({{"108", {{"Name", name}, {"Url", url}}}});
    }

    loopback::RawHttpResponder m_web;
    std::unique_ptr<CGlobalData> m_globals;
    std::string m_savedUrl;
};

TEST_F(PromoterDownload, TheHubsPromoterFetchesTheListOnceFromTheBuiltInAddress)
{
    m_web.enqueue(RawHttpResponse::Ok(List("推广者", "http://x.test/a?b=1&c=2")));
    NewHub();
    Deliver(1);
    ASSERT_EQ(m_web.requestCount(), 1u);
    EXPECT_EQ(m_web.requests()[0].target, "/Promoter.xml");
    EXPECT_EQ(engine::HttpClient::getInstance()->getTimeoutForRead(), 30);
    EXPECT_EQ(Promo().GetName(), "推广者");
    // The ampersand has to come through the XML unchanged, or the address would lose its second
    // parameter.
    EXPECT_EQ(Promo().GetUrl(), "http://x.test/a?b=1&c=2");
}

TEST_F(PromoterDownload, TheConstantsAddressIsUsedAndAnEmptyOneSendsNothing)
{
    Globals(m_web.url("/from-constant.xml"));
    m_web.enqueue(RawHttpResponse::Ok(List("c", "u")));
    NewHub();
    Deliver(1);
    ASSERT_EQ(m_web.requestCount(), 1u);
    EXPECT_EQ(m_web.requests()[0].target, "/from-constant.xml");
    EXPECT_EQ(Promo().GetName(), "c");

    // With an empty address the hub must report row 1061 and send nothing, rather than fall back
    // on the built-in address.
    Globals("");
    NewHub();
    // One answer is already counted from the first hub, so this does not wait; it only runs the
    // frames in which a wrong request could go out.
    Deliver(1);
    EXPECT_EQ(m_web.requestCount(), 1u) << "no request";
    EXPECT_NE(ReportText().find("GlobalData 1061 配置错误"), std::string::npos);
}

TEST_F(PromoterDownload, AFailedOrOversizedListKeepsTheNameAndLinkAndIsNotAskedAgain)
{
    const std::string link = Dax::CPromotion::GetBuiltInLink();
    std::string big = List("big", "u-big");
    // 70 * 1024 is 71680 spaces, which takes the body over the limit of 65536 bytes. The list in
    // front of them is complete, so only the size can be the reason for refusing it.
    big += std::string(70 * 1024, ' ');
    m_web.enqueue(RawHttpResponse::Ok(big));
    NewHub();
    Deliver(1);
    EXPECT_EQ(Promo().GetName(), "ruv");
    EXPECT_EQ(Promo().GetUrl(), link);
    bool logged = false;
    for (const engine::Log::Entry& e : engine::Log::entries())
        logged = logged || e.text.find("body over 65536 bytes") != std::string::npos;
    EXPECT_TRUE(logged);

    // The error answer carries a valid list, so a name other than "ruv" would mean that the body
    // was used in spite of status 500.
    m_web.enqueue(RawHttpResponse::Status(500, "Error", List("x", "y")));
    NewHub();
    Deliver(2);
    EXPECT_EQ(Promo().GetName(), "ruv");
    // Another 60 frames give a retry time to show itself. Two hubs have asked, so the count must
    // stay at 2.
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(m_web.requestCount(), 2u) << "one request per hub, no retry";
}

TEST_F(PromoterDownload, AListAnsweredAfterTheHubIsGoneChangesNothing)
{
    // The answer is held back for 150 ms, which leaves room to drop the hub while its request is
    // still open.
    m_web.enqueue(RawHttpResponse::Stall(std::chrono::milliseconds(150), List("late", "u")));
    NewHub();
    // Waits until the request has arrived; dropping the hub earlier could end the test's case
    // before anything was asked.
    ASSERT_TRUE(m_web.waitForRequests(1, std::chrono::milliseconds(5000)));
    DropHub();
    EXPECT_EQ(Dax::CPromotion::GetInstance(), nullptr);
    Deliver(1);  // delivered with no promoter to reach
    // The second hub gets a 404, so it has no list of its own and the name "late" could come only
    // from the first hub's answer.
    m_web.setDefault(RawHttpResponse::Status(404, "Not Found"));
    NewHub();
    Deliver(2);
    EXPECT_EQ(Promo().GetName(), "ruv");
}

} // namespace
} // namespace activitytest
