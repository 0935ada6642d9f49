// The server selection area of the account window: which server goes into which row,
// the default selection, the two-tap entry, the maintained servers, the container's
// width, the paging of the full list and the back button.

#include "LoginWindowsFixture.h"
#include "Engine/Sprite.h"
#include "Logic/Login/CServerSelectUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "Utility/Utility.h"

#include <climits>
#include <cstdio>
#include <functional>

namespace {

using logintest::Text;
using Server = Dax::CServerSelectUI::SServer;

// The name is derived from the id, so S(1, 5) carries the name "服1" that the label test compares
// with. Gender 0, the default, shows neither of the two role icons.
Server S(int id, int status, int gender = 0)
{
    Server s;
    s.id = id;
    s.name = "服" + std::to_string(id);
    s.status = status;
    s.roleGender = gender;
    return s;
}

// Holds one server selection object attached to a freshly loaded account form. The hooks write
// what the object asks for into the members below, so a test can check what was entered, reset,
// recorded or reported without a login module behind the window.
class ServerSelectWindowTest : public logintest::LoginWindowsTest
{
protected:
    void SetUp() override
    {
        LoginWindowsTest::SetUp();
        m_form = Dax::CWidgetForm::Node("ui/accountInput.ui");
        ASSERT_NE(m_form, nullptr);
        m_mgr->addChild(m_form);
        m_ui.reset(new Dax::CServerSelectUI());
        Dax::CServerSelectUI::Hooks hooks;
        hooks.enterServer = [this](const Server& s) { m_entered.push_back(s.id); };
        hooks.resetLogin = [this] { ++m_resets; };
        hooks.backToLogin = [this] { ++m_backs; };
        // Packs the two numbers of a record into one: the pair (8, 84) becomes 884. The tests look
        // for these packed values.
        hooks.statistics = [this](int a, int b, const std::string&) { m_stats.push_back(a * 100 + b); };
        hooks.sendStatistics = [this](int a, int b, const std::string&) { m_sentStats.push_back(a * 100 + b); };
        hooks.report = [this](const std::string& line) { m_reports.push_back(line); };
        // The hooks are set before Attach, so a call made while attaching would already be
        // recorded.
        m_ui->SetHooks(hooks);
        ASSERT_TRUE(m_ui->Attach(m_form));
    }
    void TearDown() override
    {
        // The selection object goes first, while the form it is attached to and the rest of the
        // base fixture are still there.
        m_ui.reset();
        LoginWindowsTest::TearDown();
    }
    // Fills and shows the list in one step. The recent ids are set even when empty, so a test that
    // opens several times does not carry the recent row of the round before. A failed ASSERT here
    // marks the test as failed but returns only from this helper.
    void Open(const std::vector<Server>& servers, const std::vector<int>& recent = {})
    {
        m_ui->SetServers(servers);
        m_ui->SetRecentServers(recent);
        ASSERT_TRUE(m_ui->UpdateServerListNew());
    }
    // Server ids of a row's labels, left to right, then top to bottom.
    static std::vector<int> Ids(Dax::CWidgetForm* row)
    {
        // The sort key is the negated y, then x, then the id. The y axis points up, so the highest
        // label has the smallest key and comes first.
        std::vector<std::pair<std::pair<float, float>, int> > found;
        if (row) {
            for (engine::Node* child : row->getChildren()) {
                Dax::CWidgetForm* label = dynamic_cast<Dax::CWidgetForm*>(child);
                // The low 16 bits of a tag are the server id and the bits above name the row: 12 +
                // 0x10000 gives 12 again. Children that are not forms have been skipped by the
                // cast.
                if (label)
                    found.push_back({{-label->getPositionY(), label->getPositionX()}, label->getTag() & 0xFFFF});
            }
        }
        std::sort(found.begin(), found.end());
        std::vector<int> ids;
        for (const auto& f : found)
            ids.push_back(f.second);
        return ids;
    }
    // Compares the whole tag, row part included, so server 12 of the full list is not found with
    // the recommended row's tag. Gives null for a null row as well as for a missing label.
    static Dax::CWidgetForm* Label(Dax::CWidgetForm* row, int tag)
    {
        if (!row)
            return nullptr;
        for (engine::Node* child : row->getChildren()) {
            Dax::CWidgetForm* label = dynamic_cast<Dax::CWidgetForm*>(child);
            if (label && label->getTag() == tag)
                return label;
        }
        return nullptr;
    }
    // Labels of the full list by name order "#serv_0", "#serv_1", ...
    std::vector<int> FullList() const
    {
        // Walks the names upwards and stops at the first gap. Once paging has removed "#serv_0"
        // the result is empty, so this is of use only while the first page is in place. Without a
        // form the loop does not start.
        std::vector<int> ids;
        Dax::CWidgetForm* all = m_ui->GetAllServerForm();
        for (int i = 0; all; ++i) {
            Dax::CWidget* label = all->GetChild("#serv_" + std::to_string(i));
            if (!label)
                break;
            // Subtracts the full list's base instead of masking it off, so a label tagged for
            // another row gives a wrong id here: 3 + 0x10000 would come out negative.
            ids.push_back(label->getTag() - 0x30000);
        }
        return ids;
    }
    Dax::CButton* EnterGame() const { return m_ui->GetEnterButton(); }
    std::string StatusLine() const
    {
        Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(m_form->GetChild("staticEditBox"));
        return text ? text->GetText() : "<none>";
    }

    Dax::CWidgetForm* m_form = nullptr;
    std::unique_ptr<Dax::CServerSelectUI> m_ui;
    std::vector<int> m_entered;
    int m_resets = 0;
    int m_backs = 0;
    // Records given to the statistics hook and to the sendStatistics hook are kept apart, because
    // the tests check which of the two ways a record took.
    std::vector<int> m_stats, m_sentStats;
    std::vector<std::string> m_reports;
};

TEST_F(ServerSelectWindowTest, RowsAndDefaultSelectionFollowStatusAndId)
{
    Open({S(3, 7), S(9, 5), S(12, 7)});
    // Status 7 puts servers 3 and 12 into the recommended row, highest id first. Server 9 with
    // status 5 appears only in the full list.
    EXPECT_EQ(Ids(m_ui->GetRecommendForm()), (std::vector<int>{12, 3}));
    EXPECT_TRUE(Ids(m_ui->GetRecentForm()).empty());
    EXPECT_EQ(FullList(), (std::vector<int>{12, 9, 3}));
    EXPECT_EQ(m_ui->GetSelServerId(), 12);
    // The selection keeps the label's tag besides the id, since one server can have a label in
    // several rows: 0x10000 is the base of the recommended row, 0x20000 of the recent row and
    // 0x30000 of the full list.
    EXPECT_EQ(m_ui->GetSelLabelTag(), 12 + 0x10000);
    EXPECT_TRUE(m_ui->GetArea()->isVisible());
    EXPECT_TRUE(EnterGame()->isVisible());
    EXPECT_TRUE(EnterGame()->GetIsEnable());
    EXPECT_EQ(m_ui->GetTipsText()->GetText(), Text(106620018));
    // The preselection alone must not enter a server.
    EXPECT_TRUE(m_entered.empty());
    // The highlight of the recommended row sits on the selected label.
    engine::Sprite* mark = m_ui->GetSelMark(0);
    ASSERT_NE(mark, nullptr);
    EXPECT_TRUE(mark->isVisible());
    EXPECT_FALSE(m_ui->GetSelMark(2)->isVisible());
}

TEST_F(ServerSelectWindowTest, WithoutARecommendedServerTheHighestListedIdIsSelectedFromTheFullList)
{
    Open({S(4, 2), S(8, 5), S(11, -1)});
    EXPECT_TRUE(Ids(m_ui->GetRecommendForm()).empty());
    // Server 11 has the highest id but status -1, which keeps it out of the full list. The default
    // therefore falls on 8, with a full-list tag because the recommended row is empty.
    EXPECT_EQ(FullList(), (std::vector<int>{8, 4}));
    EXPECT_EQ(m_ui->GetSelLabelTag(), 8 + 0x30000);
}

TEST_F(ServerSelectWindowTest, SecondTapOnTheSameLabelEntersAndTheDefaultCountsAsTheFirst)
{
    Open({S(3, 7), S(9, 5), S(12, 7)});
    // One tap on the preselected label enters it.
    Dax::CWidgetForm* recommended = Label(m_ui->GetRecommendForm(), 12 + 0x10000);
    ASSERT_NE(recommended, nullptr);
    m_ui->CallBackSelServer(recommended);
    EXPECT_EQ(m_entered, (std::vector<int>{12}));
    // The record of entering goes through the sendStatistics hook, and exactly one is sent.
    EXPECT_EQ(m_sentStats, (std::vector<int>{884}));
    ASSERT_NE(m_ui->GetArea(), nullptr);
    EXPECT_FALSE(m_ui->GetArea()->isVisible());
    EXPECT_EQ(StatusLine(), Text(106620017));

    m_entered.clear();
    // Entering has hidden the area, so the list is built again before the next taps. m_entered was
    // emptied above and from here on shows only the second round.
    ASSERT_TRUE(m_ui->UpdateServerListNew());
    Dax::CWidgetForm* nine = Label(m_ui->GetAllServerForm(), 9 + 0x30000);
    ASSERT_NE(nine, nullptr);
    // The rebuilt list has preselected another label again, so this is a first tap on server 9 and
    // only moves the selection.
    m_ui->CallBackSelServer(nine);
    EXPECT_TRUE(m_entered.empty());
    EXPECT_EQ(m_ui->GetSelServerId(), 9);
    // Server 12 in the full list has its own tag: tapping it only selects it.
    Dax::CWidgetForm* twelve = Label(m_ui->GetAllServerForm(), 12 + 0x30000);
    ASSERT_NE(twelve, nullptr);
    m_ui->CallBackSelServer(twelve);
    EXPECT_TRUE(m_entered.empty());
    EXPECT_EQ(m_ui->GetSelLabelTag(), 12 + 0x30000);
    // Looked up again by tag, so the test does not rely on the tap having kept the same label
    // object.
    twelve = Label(m_ui->GetAllServerForm(), 12 + 0x30000);
    ASSERT_NE(twelve, nullptr);
    m_ui->CallBackSelServer(twelve);
    EXPECT_EQ(m_entered, (std::vector<int>{12}));
}

TEST_F(ServerSelectWindowTest, OneRealTapSelectsOnce)
{
    Open({S(3, 7), S(9, 5), S(12, 7)});
    Dax::CWidgetForm* three = Label(m_ui->GetRecommendForm(), 3 + 0x10000);
    ASSERT_NE(three, nullptr);
    // Goes through Tap instead of calling CallBackSelServer. If one tap reached the callback
    // twice, the second call would count as the second tap and enter server 3 at once.
    ASSERT_TRUE(Tap(three));
    EXPECT_EQ(m_ui->GetSelServerId(), 3);
    EXPECT_TRUE(m_entered.empty());
    ASSERT_TRUE(Tap(three));
    EXPECT_EQ(m_entered, (std::vector<int>{3}));
}

TEST_F(ServerSelectWindowTest, MaintainedServerShowsItsIconAndEntersOnlyWithTheFlag)
{
    // Both rounds use the same window object, so the counters are put back by hand and the flag is
    // set before the list is opened.
    for (bool may : {false, true}) {
        m_entered.clear();
        m_resets = 0;
        m_ui->SetMayEnterMaintained(may);
        // Server 5 with status 1 is the maintained one. Server 6 has the higher id and takes the
        // default selection, so the tap on 5 below is a first tap and does not enter.
        Open({S(5, 1), S(6, 2)});
        Dax::CWidgetForm* five = Label(m_ui->GetAllServerForm(), 5 + 0x30000);
        ASSERT_NE(five, nullptr);
        EXPECT_TRUE(five->GetChild("enter_icon_wh1")->isVisible());
        EXPECT_FALSE(five->GetChild("enter_icon_xq1")->isVisible());
        m_ui->CallBackSelServer(five);
        EXPECT_EQ(EnterGame()->GetIsEnable(), may) << may;
        EXPECT_EQ(m_ui->GetTipsText()->GetText(), Text(may ? 106620018 : 106620019)) << may;
        // With the flag the button enters server 5 and the selection stays. Without it nothing is
        // entered, the login is reset once and the selection drops to 0. The area is hidden in
        // both rounds.
        m_ui->OnBtnLoginBeClicked(EnterGame());
        EXPECT_EQ(m_entered.size(), may ? 1u : 0u) << may;
        EXPECT_EQ(m_resets, may ? 0 : 1) << may;
        EXPECT_EQ(StatusLine(), Text(may ? 106620017 : 106620016)) << may;
        EXPECT_EQ(m_ui->GetSelServerId(), may ? 5 : 0) << may;
        EXPECT_FALSE(m_ui->GetArea()->isVisible());
    }
}

TEST_F(ServerSelectWindowTest, LabelShowsTheStatusAndRoleIcons)
{
    struct Case {
        int status, gender;
        const char* shown;  // the one status icon shown, or null
    } cases[] = {{6, 1, "enter_icon_hb1"}, {5, 2, "enter_icon_xq1"}, {1, 0, "enter_icon_wh1"}, {7, 1, nullptr},
                 {3, 0, nullptr}};
    for (const Case& c : cases) {
        const Server server = S(1, c.status, c.gender);
        Dax::CWidgetForm* label = m_ui->GenServLabel(&server);
        ASSERT_NE(label, nullptr);
        // The null test comes first, because a std::string must not be built from a null pointer.
        // For a case without an icon all three are then expected to be hidden.
        for (const char* icon : {"enter_icon_hb1", "enter_icon_xq1", "enter_icon_wh1"})
            EXPECT_EQ(label->GetChild(icon)->isVisible(), c.shown && std::string(c.shown) == icon) << c.status;
        // Gender 1 shows the first role icon, 2 the second and 0 neither, whatever the status is.
        EXPECT_EQ(label->GetChild("enter_icon_nanren1")->isVisible(), c.gender == 1);
        EXPECT_EQ(label->GetChild("enter_icon_nvren1")->isVisible(), c.gender == 2);
        EXPECT_EQ(dynamic_cast<Dax::CStaticText*>(label->GetChild("static_txt1"))->GetText(), "服1");
    }
}

TEST_F(ServerSelectWindowTest, ContainerWidthCountsWholePagesOrLabels)
{
    Dax::CScrollWidget* scroll = dynamic_cast<Dax::CScrollWidget*>(m_form->GetChild("flip_area2"));
    ASSERT_NE(scroll, nullptr);
    // The page width is read from the loaded layout, so the expected widths follow the scroll area
    // instead of a fixed number.
    const float w = scroll->getContentSize().width;
    struct Case {
        int servers;
        // A page has nine slots. 25 servers need three pages, 10 already need a second and 9 fill
        // exactly one. The cases with one and two servers are measured by labels instead, each 220
        // wide plus the gap.
        float width;
    } cases[] = {{25, 3 * w}, {2, 2 * (220 + PixelToPhysical(10))}, {9, w}, {10, 2 * w}, {1, 220 + PixelToPhysical(10)}};
    for (const Case& c : cases) {
        std::vector<Server> servers;
        for (int id = 1; id <= c.servers; ++id)
            servers.push_back(S(id, 2));
        Open(servers);
        ASSERT_NE(m_ui->GetAllServerForm(), nullptr);
        EXPECT_FLOAT_EQ(m_ui->GetAllServerForm()->getContentSize().width, c.width) << c.servers;
        EXPECT_FLOAT_EQ(m_ui->GetAllServerForm()->getContentSize().height, scroll->getContentSize().height);
    }
}

TEST_F(ServerSelectWindowTest, FullListFillsTwoPagesAndPagesInAndOut)
{
    std::vector<Server> servers;
    // Thirty servers at nine a page make four pages, the last with three labels.
    for (int id = 1; id <= 30; ++id)
        servers.push_back(S(id, 2));
    Open(servers);
    std::vector<int> twoPages;
    // On opening only the first two pages are built: 18 labels, ids 30 down to 13.
    for (int id = 30; id > 12; --id)
        twoPages.push_back(id);
    EXPECT_EQ(FullList(), twoPages);
    // Slot 0 of page 1 sits three columns to the right of slot 0 of page 0, top row.
    Dax::CWidgetForm* all = m_ui->GetAllServerForm();
    ASSERT_NE(all, nullptr) << "the full list's form";
    Dax::CWidget* first = all->GetChild("#serv_0");
    Dax::CWidget* tenth = all->GetChild("#serv_9");
    Dax::CWidget* fourth = all->GetChild("#serv_3");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(tenth, nullptr);
    ASSERT_NE(fourth, nullptr);
    // Labels are set apart by their own size plus a gap, 10 pixels across and 5 down, both
    // converted by PixelToPhysical.
    const float stepX = first->getContentSize().width + PixelToPhysical(10);
    const float stepY = first->getContentSize().height + PixelToPhysical(5);
    EXPECT_FLOAT_EQ(tenth->getPositionX() - first->getPositionX(), 3 * stepX);
    // With y pointing up, the three rows of a page lie at two steps, one step and zero. "#serv_3"
    // begins the second row, so it is at one step and back at x 0.
    EXPECT_FLOAT_EQ(first->getPositionY(), 2 * stepY);
    EXPECT_FLOAT_EQ(fourth->getPositionY(), stepY);
    EXPECT_FLOAT_EQ(fourth->getPositionX(), 0.f);

    // The first argument names the page to take out and the second the page to fill. Labels 0 to 8
    // go, 18 to 26 come, and page 1, which starts at "#serv_9", stays.
    m_ui->OnScrollOverOneCallback(0, 2);
    EXPECT_EQ(all->GetChild("#serv_0"), nullptr);
    EXPECT_EQ(all->GetChild("#serv_8"), nullptr);
    ASSERT_NE(all->GetChild("#serv_9"), nullptr);
    for (int i = 18; i < 27; ++i) {
        Dax::CWidget* label = all->GetChild("#serv_" + std::to_string(i));
        ASSERT_NE(label, nullptr) << i;
        // The ids run downwards from 30, so the label index gives the id: index 18 carries server
        // 12 and index 26 server 4.
        EXPECT_EQ(label->getTag(), 30 - i + 0x30000);
    }
    // A page past the list adds nothing.
    const size_t before = all->getChildren().size();
    // Page 4 would start at index 36, past the 30 servers, and -1 names no page to remove. The
    // number of children must therefore stay the same.
    m_ui->OnScrollOverOneCallback(-1, 4);
    EXPECT_EQ(all->getChildren().size(), before);
}

TEST_F(ServerSelectWindowTest, MissingRecentIdIsSkippedAndLeavesNoDefaultWhenFirst)
{
    Open({S(3, 7), S(9, 5), S(12, 7)}, {50, 9, 3, 12});
    // The recent row keeps the order in which the ids were given and is not sorted by id as the
    // other two are.
    EXPECT_EQ(Ids(m_ui->GetRecentForm()), (std::vector<int>{9, 3, 12}));
    // Only the first recent id decides the preselection. As 50 is unknown, the window falls back
    // neither to 9, the next recent one, nor to the recommended 12.
    EXPECT_EQ(m_ui->GetSelServerId(), 0);
    EXPECT_FALSE(EnterGame()->GetIsEnable());
    ASSERT_FALSE(m_reports.empty());
    EXPECT_EQ(m_reports[0], "根据[50]获得服务器数据失败");

    // The same unknown id in second place does no harm: 9 comes first and is preselected with the
    // recent row's tag.
    Open({S(3, 7), S(9, 5), S(12, 7)}, {9, 50});
    EXPECT_EQ(Ids(m_ui->GetRecentForm()), (std::vector<int>{9}));
    EXPECT_EQ(m_ui->GetSelLabelTag(), 9 + 0x20000);
}

// Recent ids come from the login server as any 32-bit value; one that no label of the
// recent row can carry preselects nothing, whatever its size.
TEST_F(ServerSelectWindowTest, FirstRecentIdBeyondTheLabelRangeSelectsNothing)
{
    // The recent row's tag is the id plus 0x20000. That sum would overflow an int for the two
    // largest ids, and for 0x10003 it gives 0x30003, which belongs to the full list. INT_MIN and 0
    // show a label of server 1 in the row and still select nothing.
    struct Case {
        int first;
        std::vector<int> row;  // the recent row's ids
    } cases[] = {
        {INT_MAX, {3}},
        {INT_MAX - 0xFFFF, {3}},
        {0x10003, {3}},  // its tag would be the full list's tag of server 3
        {INT_MIN, {1, 3}},  // looked up as server 1
        {0, {1, 3}},
    };
    for (const Case& c : cases) {
        // Server 3 is recommended and also second in the recent row, so a fallback of either kind
        // would show up as a selected id 3.
        Open({S(1, 2), S(3, 7), S(9, 5)}, {c.first, 3});
        EXPECT_EQ(Ids(m_ui->GetRecentForm()), c.row) << c.first;
        EXPECT_EQ(m_ui->GetSelServerId(), 0) << c.first;
        EXPECT_EQ(m_ui->GetSelLabelTag(), 0) << c.first;
        EXPECT_FALSE(EnterGame()->GetIsEnable()) << c.first;
    }
}

TEST_F(ServerSelectWindowTest, ServerWithoutStatusIsOnlyRecentAndCannotBeEntered)
{
    // Status -1 keeps server 2 out of the full list but not out of the recent row. Being the first
    // recent id it is even preselected, with an empty tip.
    Open({S(2, -1), S(3, 7)}, {2});
    EXPECT_EQ(Ids(m_ui->GetRecentForm()), (std::vector<int>{2}));
    EXPECT_EQ(FullList(), (std::vector<int>{3}));
    EXPECT_EQ(m_ui->GetSelServerId(), 2);
    EXPECT_EQ(m_ui->GetTipsText()->GetText(), "");
    m_ui->GoToGameServer();
    EXPECT_TRUE(m_entered.empty());
    EXPECT_EQ(m_resets, 1);
    EXPECT_EQ(StatusLine(), Text(106620016));
    // A refused entry sends no record; it only resets the login once and changes the status line.
    EXPECT_TRUE(m_sentStats.empty());
    // Refused at once: the area stays open for another choice.
    EXPECT_TRUE(m_ui->GetArea()->isVisible());
    EXPECT_EQ(m_ui->GetSelLabelTag(), 0);
}

TEST_F(ServerSelectWindowTest, IdsBeyondTheLabelTagsAreDropped)
{
    // 0xFFFF is the largest id that fits into the low 16 bits of a tag. 0x10000 would spill into
    // the row part: with the recommended row's base its tag would be 0x20000, the base of the
    // recent row.
    Open({S(3, 7), S(0x10000, 7), S(0x1FFFF, 7), S(0xFFFF, 7)});
    EXPECT_EQ(m_ui->GetServer(0x10000), nullptr);
    EXPECT_EQ(FullList(), (std::vector<int>{0xFFFF, 3}));
    EXPECT_EQ(m_ui->GetSelServerId(), 0xFFFF);
}

TEST_F(ServerSelectWindowTest, BackEmptiesTheListAndAsksForAPlatformLoginAtOnce)
{
    Open({S(3, 7), S(9, 5)});
    ASSERT_TRUE(m_ui->HasServers());
    m_ui->onClickBack(nullptr);
    EXPECT_FALSE(m_ui->HasServers());
    EXPECT_EQ(m_backs, 1);
    EXPECT_EQ(m_ui->GetSelServerId(), 0);
    EXPECT_FALSE(m_ui->GetArea()->isVisible());
    EXPECT_FALSE(EnterGame()->isVisible());
    Dax::CButton* login = dynamic_cast<Dax::CButton*>(m_form->GetChild("loginButton"));
    EXPECT_TRUE(login->isVisible());
    EXPECT_TRUE(login->GetIsEnable());
    EXPECT_EQ(StatusLine(), Text(106620015));
    // Searched for in the whole list, since other records may have been queued around the one for
    // the back button.
    EXPECT_NE(std::find(m_stats.begin(), m_stats.end(), 882), m_stats.end());
    // Nothing left to show on reopening.
    EXPECT_FALSE(m_ui->UpdateServerListNew());
    EXPECT_EQ(StatusLine(), Text(106620025));
}

TEST_F(ServerSelectWindowTest, SelectionLivesInTheBoundFields)
{
    int id = 0, tag = 0;
    m_ui->BindSelection(&id, &tag);
    Open({S(3, 7)});
    EXPECT_EQ(id, 3);
    EXPECT_EQ(tag, 3 + 0x10000);
    // Cleared from outside (a reset of the login): one tap only selects again.
    id = 0, tag = 0;
    // With the bound fields at 0 the tap finds no earlier selection and counts as a first one. Had
    // the window kept a copy of the preselected label, the tap would have entered server 3.
    m_ui->CallBackSelServer(Label(m_ui->GetRecommendForm(), 3 + 0x10000));
    EXPECT_TRUE(m_entered.empty());
    EXPECT_EQ(id, 3);
}

// Each failure leaves its own report line; a tap on a label of a server the window
// does not know also leaves the enter-game button disabled.
TEST_F(ServerSelectWindowTest, FailuresLeaveTheirReportLines)
{
    int id = 0, tag = 0;
    // Enters whatever the selection names.
    auto enterSelected = [&](int selected) {
        // Both fields are filled as a tap in the full list would fill them, with the id and the
        // tag naming the same server.
        id = selected, tag = selected + 0x30000;
        m_ui->BindSelection(&id, &tag);
        m_ui->GoToGameServer();
    };
    struct Case {
        const char* what;
        std::function<void()> act;
        const char* line;
    } cases[] = {
        {"entering an unknown id", [&] { enterSelected(77); }, "根据[77]获得服务器信息失败"},
        {"entering a server without status", [&] { enterSelected(2); }, "根据[2]获得服务器信息中的状态异常"},
        {"tapping a label of an unknown id",
         [&] {
             Dax::CWidgetForm* label = Label(m_ui->GetAllServerForm(), 4 + 0x30000);
             ASSERT_NE(label, nullptr);
             // The callback takes the server id from the label's tag, so giving an existing label
             // the tag of server 77 is enough to make a tap on an unknown server.
             label->setTag(77 + 0x30000);
             m_ui->CallBackSelServer(label);
             EXPECT_FALSE(EnterGame()->GetIsEnable());
         },
         "根据服务器索引[77]获得服务器配置数据失败"},
        {"filling a page past the list", [&] { m_ui->OnScrollOverOneCallback(-1, 4); }, "索引错误[36] 服务器个数[3]"},
    };
    for (Case& c : cases) {
        // An earlier case may have bound the selection to id and tag. The binding is dropped
        // before the list is opened again and a default is chosen.
        m_ui->BindSelection(nullptr, nullptr);
        Open({S(2, -1), S(3, 7), S(4, 5)});
        // Emptied after Open, so that only lines written by the case itself can match.
        m_reports.clear();
        c.act();
        EXPECT_NE(std::find(m_reports.begin(), m_reports.end(), std::string(c.line)), m_reports.end())
            << c.what << ": " << (m_reports.empty() ? std::string("no report") : m_reports.back());
    }
}

TEST_F(ServerSelectWindowTest, MissingLabelLayoutIsReported)
{
    // If the layout cannot be removed, the test ends here instead of passing or failing on a label
    // that was still built.
    ASSERT_EQ(std::remove(asset("ui/960X640/accountinput_form02.ui").c_str()), 0);
    const Server server = S(3, 7);
    EXPECT_EQ(m_ui->GenServLabel(&server), nullptr);
    ASSERT_FALSE(m_reports.empty());
    EXPECT_EQ(m_reports.back(), "根据[accountinput_form02.ui]创建UI失败");
}

// Without the label file the full list stops at its first label, as the two rows do:
// one line, no half-made list, nothing preselected.
TEST_F(ServerSelectWindowTest, MissingLabelLayoutStopsTheFullList)
{
    ASSERT_EQ(std::remove(asset("ui/960X640/accountinput_form02.ui").c_str()), 0);
    std::vector<Server> servers;
    // The first two pages would take 18 labels, so a list that went on after the first failure
    // would leave up to 18 report lines instead of one.
    for (int id = 1; id <= 30; ++id)
        servers.push_back(S(id, 2));
    m_reports.clear();
    // Open also asserts that UpdateServerListNew returns true: the missing layout shows in the
    // report and the absent form, not in the result.
    Open(servers);
    const long lines =
        std::count(m_reports.begin(), m_reports.end(), std::string("根据[accountinput_form02.ui]创建UI失败"));
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(m_ui->GetAllServerForm(), nullptr);
    EXPECT_EQ(m_ui->GetSelServerId(), 0);
    EXPECT_FALSE(EnterGame()->GetIsEnable());
}

} // namespace
