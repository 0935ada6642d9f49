// The friend window through the hub: 10046 opens and closes it, the group labels with
// their counts, at most seven rows built and recycled by the scroll, the offline
// switch, the enemy score colours, the standing line, the row menu and the delete that
// waits for the server's 119103.

#include "FriendKit.h"
#include "LogLines.h"

#include "Engine/Layer.h"
#include "Logic/MainLogicUI/InterfaceFunEx.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "Utility/Utility.h"

namespace friendtest {
namespace {

// The tests feed the friend lists through server messages, open the window with the same message
// the row button posts, and compare the built rows, labels and colours with the records sent. Row
// helpers read the scroll area's container, where each built row is a form tagged with its display
// index. Scrolls, row taps and the two switches are driven by calling the handlers directly, so
// the test supplies the state that goes with them. Operations recorded as pairs show the opening
// as {1005, 1} and the closing as {1005, 2}; tests drain them first so that only their own remain.
const char* const kWindow = "form_haoyou_main";

class FriendWindow : public FriendTest {
protected:
    // The message toggles the window, so this opens it only when it is closed; on an open window
    // it closes it and returns null.
    Dax::CWidgetForm* Open()
    {
        Post(MsgId::kRowFriendTap);
        Frames(2);
        return Window(kWindow);
    }
    // Null while the window has not been built, as after a failed layout. The helpers below then
    // give an empty map or a null row.
    Dax::CWidgetForm* Rows() const
    {
        Dax::CScrollWidget* area = Friends()->GetListArea();
        return area ? area->GetContainer() : nullptr;
    }
    // The display indexes of the built rows, and their names.
    std::map<int, std::string> BuiltRows() const
    {
        std::map<int, std::string> out;
        if (Dax::CWidgetForm* rows = Rows())
            for (engine::Node* child : rows->getChildren())
                if (Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(child))
                    out[row->getTag()] = Text(row, "static_txt1");
        return out;
    }
    Dax::CWidgetForm* RowAt(int index) const
    {
        Dax::CWidgetForm* rows = Rows();
        return rows ? dynamic_cast<Dax::CWidgetForm*>(rows->getChildByTag(index)) : nullptr;
    }
    // The types 0 to 3 pick the shown list. They are not the list bytes on the wire: type 0 is
    // byte 1, type 1 is byte 2 and type 3 is byte 4.
    void Select(int type)
    {
        Dax::CRadioGroup* group = Child<Dax::CRadioGroup>(Window(kWindow), "group");
        ASSERT_NE(group, nullptr);
        group->SetSelectedButton(type);
        Frames(1);
    }
};

// Ten friends in slots 0-9, the last `offline` of them offline.
std::vector<loopback::FriendRecord> Ten(int offline)
{
    std::vector<loopback::FriendRecord> out;
    // The offline ones come last: Ten(3) marks slots 7, 8 and 9, since 7 >= 10 - 3, and Ten(0)
    // marks none.
    for (int i = 0; i < 10; ++i)
        out.push_back(Friend(100 + i, "友" + std::to_string(i), 10 + i, 1, static_cast<uint8_t>(i), i >= 10 - offline ? 0 : 1));
    return out;
}

TEST_F(FriendWindow, OpensWithTheListsDrawnAndTheSecondPressClosesIt)
{
    std::vector<loopback::FriendRecord> records;
    for (int i = 0; i < 12; ++i)
        records.push_back(Friend(100 + i, "友" + std::to_string(i), 31, 1, static_cast<uint8_t>(i)));
    Read(MsgId::kFriendsList, FriendsListPayloadOf(records));
    // Operations recorded during the setup are discarded, so that the check below can compare the
    // whole list with the one opening event.
    TakeOperations();
    Dax::CWidgetForm* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(Drawn(window, "static_name", "我"));
    EXPECT_TRUE(Drawn(window, "static_txt3", T(101620004) + "4" + T(101620007)));
    // The standing is the number of players above the hero plus one: 12 + 1 = 13.
    EXPECT_TRUE(Drawn(window, "static_dengji", T(101620005) + "13")) << "twelve friends stand above the hero";
    EXPECT_EQ(Text(window, "currency_labelframe111"), T(101620008) + "\n (12/50)");
    EXPECT_EQ(Text(window, "currency_labelframe112"), T(101620009) + "\n (0/30)") << "a list never sent counts 0";
    EXPECT_EQ(Text(window, "currency_labelframe113"), T(101620010) + "\n (0/20)");
    EXPECT_EQ(Text(window, "currency_labelframe114"), T(101620011) + "\n (0/20)");
    EXPECT_EQ(Text(window, "static_txt1"), T(101610031));
    EXPECT_EQ(Text(window, "static_txt4"), T(101610029));
    EXPECT_EQ(Text(window, "static_txt2"), T(101610028));
    EXPECT_EQ(Text(window, "currency_btn411"), T(101610026));
    EXPECT_EQ(TakeOperations(), (std::vector<std::pair<int, int>>{{1005, 1}}));

    // Seven rows: the top of the list, the first record at the top row.
    const std::map<int, std::string> built = BuiltRows();
    // Display indexes rise with the slots, and the highest is drawn at the top. Twelve records
    // give indexes 0 to 11, of which 5 to 11 are built, so the top row is the last slot, 友11.
    ASSERT_EQ(built.size(), 7u);
    EXPECT_EQ(built.begin()->first, 5);
    EXPECT_EQ(built.rbegin()->first, 11);
    EXPECT_EQ(built.at(0 + 5), "友5");
    Dax::CWidgetForm* top = RowAt(11);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(Drawn(top, "static_txt1", "友11"));
    EXPECT_TRUE(Drawn(top, "static_txt2", T(101620001) + "31"));
    EXPECT_TRUE(Drawn(top, "static_txt3", "map" + std::to_string(hudtest::kMapId)));
    EXPECT_FALSE(Child<Dax::CStaticText>(top, "static_txt4")->isVisible()) << "no score outside the enemy list";
    ASSERT_NE(Friends()->GetSelColorLayer(), nullptr);
    EXPECT_FLOAT_EQ(Friends()->GetSelColorLayer()->getPosition().y, top->getPosition().y);
    // The container is as high as the whole list, not just the seven rows built; otherwise the
    // rest could not be scrolled to.
    EXPECT_FLOAT_EQ(Rows()->getContentSize().height, 12 * PixelToPhysical(60.f));

    // A scroll of one row drops the row leaving and builds the one entering.
    Friends()->CallBackFriendsAreaScroll(11, 4);
    // Index 11 has left and 4 has entered, so the number of rows stays the same and only the
    // indexes show the move.
    EXPECT_EQ(BuiltRows().size(), 7u);
    EXPECT_EQ(BuiltRows().count(11), 0u);
    EXPECT_EQ(BuiltRows().at(4), "友4");

    Post(MsgId::kRowFriendTap);
    Frames(2);
    EXPECT_EQ(Window(kWindow), nullptr);
    EXPECT_EQ(TakeOperations(), (std::vector<std::pair<int, int>>{{1005, 2}}));
}

TEST_F(FriendWindow, OpeningAsksForTheListsAtMostOnceAMinute)
{
    m_seen = m_game.frames().size();
    // The waits add up: the openings fall at 0, 59 and 60 seconds of the moved clock. The last two
    // pin the limit, with nothing asked at 59 and the request allowed at 60 exactly.
    const struct {
        float wait;
        size_t asked;
    } steps[] = {{0.f, 0}, {59.f, 0}, {1.f, 1}};
    for (const auto& s : steps) {
        m_nowMs += static_cast<int64_t>(s.wait * 1000.f);
        ASSERT_NE(Open(), nullptr);
        EXPECT_EQ(AtServer(MsgId::kFriendsListRequest).size(), s.asked) << "after " << s.wait << " s";
        // The window has to be closed in each round, because another tap message on an open one
        // would close it instead of opening it.
        Post(MsgId::kFriendPanelClose);
        Frames(2);
        EXPECT_EQ(Window(kWindow), nullptr);
    }
}

TEST_F(FriendWindow, OfflineRowsHideWithTheSwitchWhileTheLabelStillCountsThem)
{
    Read(MsgId::kFriendsList, FriendsListPayloadOf(Ten(3)));
    Dax::CWidgetForm* window = Open();
    ASSERT_NE(window, nullptr);
    // Seven rows are built both before and after the switch, so the size alone proves nothing; the
    // indexes and names checked further down do.
    EXPECT_EQ(BuiltRows().size(), 7u);
    Dax::CWidgetForm* offline = RowAt(9);  // the last slot, offline, at the top
    ASSERT_NE(offline, nullptr);
    EXPECT_EQ(Child<Dax::CStaticText>(offline, "static_txt1")->GetColor(), engine::Color3B(110, 110, 110));

    m_seen = m_game.frames().size();
    Dax::CCheckbox* box = Child<Dax::CCheckbox>(window, "currency_checkbox_grid11");
    // The click handler is called directly, so the box has to be given its new state by hand
    // first.
    box->SetIsSelected(false);
    Friends()->OnHideBtnClick(box);
    Frames(1);
    EXPECT_FALSE(Friends()->GetShowOffline());
    EXPECT_EQ(BuiltRows().size(), 7u);
    EXPECT_EQ(BuiltRows().at(6), "友6") << "the last online friend at the top";
    EXPECT_EQ(BuiltRows().at(0), "友0");
    EXPECT_EQ(Text(window, "currency_labelframe111"), T(101620008) + "\n (10/50)");
    const std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kFriendSwitches, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The first byte is 1 although only the offline switch was touched: a message carries the
    // state of both switches, not just the change.
    EXPECT_EQ(sent[0].payload, std::string("\x01\x00\x00", 3));

    // The position switch is only sent.
    Dax::CCheckbox* position = Child<Dax::CCheckbox>(window, "currency_checkbox_grid12");
    position->SetIsSelected(false);
    Friends()->OnShowPosBtnClick(position);
    // The mark has not moved since the first switch, so both messages are counted and the new one
    // is at position 1.
    const std::vector<loopback::ReceivedFrame> both = AtServer(MsgId::kFriendSwitches, 2);
    ASSERT_EQ(both.size(), 2u);
    EXPECT_EQ(both[1].payload, std::string("\x00\x00\x00", 3));
    EXPECT_EQ(BuiltRows().size(), 7u);
}

TEST_F(FriendWindow, TheEnemyListShowsScoresOfOnlineEnemiesAndListsTwoAndThreeHideTheStanding)
{
    // The arguments are id, name, level, list byte, slot and, where given, the online flag. The
    // levels matter as well as the scores: two enemies at 40 and two at 1 decide the standing
    // below.
    loopback::FriendRecord low = Friend(201, "负", 40, 2, 0), zero = Friend(202, "零", 40, 2, 1),
                           high = Friend(203, "正", 1, 2, 2), away = Friend(204, "离", 1, 2, 3, 0);
    low.score = -3, zero.score = 0, high.score = 8, away.score = 5;
    Read(MsgId::kFriendsList, FriendsListPayloadOf({low, zero, high, away, Friend(301, "黑", 1, 4, 0)}));
    Dax::CWidgetForm* window = Open();
    ASSERT_NE(window, nullptr);
    Select(1);
    EXPECT_EQ(Friends()->GetSelectedType(), 1);
    // Only the two enemies at level 40 stand above the hero, hence 2 + 1 = 3.
    EXPECT_TRUE(Drawn(window, "static_dengji", T(101620005) + "3"));
    // The colour follows the sign of the score: red below zero, blue at zero, green above. The
    // three scores -3, 0 and 8 take one case each.
    const struct {
        int index;
        std::string score;
        engine::Color3B colour;
    } shown[] = {{0, T(101620002) + "-3", {255, 0, 0}}, {1, T(101620002) + "0", {0, 0, 255}},
                 {2, T(101620002) + "8", {0, 255, 0}}};
    Frames(1);
    for (const auto& s : shown) {
        SCOPED_TRACE(s.index);
        Dax::CWidgetForm* row = RowAt(s.index);
        ASSERT_NE(row, nullptr);
        EXPECT_TRUE(Drawn(row, "static_txt4", s.score));
        EXPECT_EQ(Child<Dax::CStaticText>(row, "static_txt4")->GetColor(), s.colour);
    }
    // This enemy has a score of 5 in his record, so the hidden text comes from his being offline
    // and not from a missing value.
    ASSERT_NE(RowAt(3), nullptr);
    EXPECT_FALSE(Child<Dax::CStaticText>(RowAt(3), "static_txt4")->isVisible()) << "offline: no score";

    for (int type : {2, 3}) {
        Select(type);
        EXPECT_FALSE(Child<Dax::CStaticText>(window, "static_dengji")->isVisible()) << type;
    }
    // The loop ends on type 3, which shows the record sent with list byte 4.
    EXPECT_EQ(BuiltRows(), (std::map<int, std::string>{{0, "黑"}}));
    Select(0);
    EXPECT_TRUE(Child<Dax::CStaticText>(window, "static_dengji")->isVisible());
    EXPECT_TRUE(BuiltRows().empty());
    EXPECT_FLOAT_EQ(Rows()->getContentSize().height, 0.f) << "an empty list builds no rows";
}

// A row scrolled in is drawn from the list as it stands then, through the slot of its
// display index, not from a copy taken when the area was drawn; with the shown list gone
// the scroll is reported and draws nothing.
TEST_F(FriendWindow, ARowScrolledInShowsTheListAsItIsNowAndAMissingListIsReported)
{
    Read(MsgId::kFriendsList, FriendsListPayloadOf(Ten(0)));
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(BuiltRows().count(2), 0u) << "the seven top rows, 3 to 9";
    // The record is renamed after the window was drawn and while its row is not built, so the new
    // name can only come from reading the list again.
    Friends()->GetFriendList()[0][2].strName = "改名";
    Friends()->CallBackFriendsAreaScroll(9, 2);
    EXPECT_EQ(BuiltRows().count(9), 0u);
    ASSERT_EQ(BuiltRows().count(2), 1u);
    EXPECT_EQ(BuiltRows().at(2), "改名");

    const std::string report = "好友界面有错误，请查看FriendsLogic.log";
    const int before = testsupport::CountLogLines(m_storage + "/", "Report.zip", report);
    // The shown list is removed while the window still stands, which leaves the next scroll
    // without a source for its row.
    Friends()->GetFriendList().erase(0);
    Friends()->CallBackFriendsAreaScroll(8, 1);
    EXPECT_EQ(testsupport::CountLogLines(m_storage + "/", "Report.zip", report), before + 1);
    EXPECT_EQ(BuiltRows().count(1), 0u);
}

TEST_F(FriendWindow, ARowTapOpensTheMenuAndTheDeleteWaitsForTheServer)
{
    Read(MsgId::kFriendsList, FriendsListPayloadOf({Friend(101, "在线", 5, 1, 0), Friend(102, "离线", 5, 1, 1, 0)}));
    ASSERT_NE(Open(), nullptr);
    // The menu is one shared instance, so the second round also shows that its player and buttons
    // are replaced and not added to.
    Dax::CInterfaceFunEx* menu = Dax::CInterfaceFunEx::GetInstance();
    ASSERT_NE(menu, nullptr);
    const struct {
        int index;
        unsigned long long id;
        bool online;
    } cases[] = {{0, 101, true}, {1, 102, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        Dax::CWidgetForm* row = RowAt(c.index);
        ASSERT_NE(row, nullptr);
        Friends()->OnFriendItemClick(row);
        Frames(1);
        EXPECT_FLOAT_EQ(Friends()->GetSelColorLayer()->getPosition().y, row->getPosition().y);
        EXPECT_EQ(menu->GetPlayerId(), c.id);
        EXPECT_EQ(menu->GetEntryName(), Dax::CInterfaceFunEx::kEntryFriends);
        // Hidden buttons are left out, since the list from GetButtons can contain buttons that are
        // not in use for this player.
        std::vector<std::string> labels;
        for (Dax::CButton* b : menu->GetButtons())
            if (b->isVisible())
                labels.push_back(b->GetText());
        // Two labels are the least that keeps the next steps valid: one is popped, and back()
        // needs another to be left.
        ASSERT_GE(labels.size(), 2u) << "at least the delete and the menu's own close";
        labels.pop_back();
        EXPECT_EQ(labels.back(), T(101620003));
        // Offline: the delete alone; online: the talk and view functions before it.
        EXPECT_EQ(labels.size() > 1, c.online);
    }

    m_seen = m_game.frames().size();
    Friends()->CallBackDelFriend(102);
    // The list area is disabled from the request until the server answers, so no row can be worked
    // on meanwhile.
    EXPECT_FALSE(Friends()->GetListArea()->GetIsEnable());
    const std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kFriendDelete, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].payload, Str(fixtures::ByteWriter().U8(1).U64(102).bytes()));
    // The request alone changes no list: both friends are still there until the server's removal
    // is read.
    EXPECT_EQ(Size(0), 2u) << "nothing leaves before the server says so";
    // Whatever the reply, the area is enabled again; a player on no list changes nothing.
    Read(MsgId::kFriendRemoved, loopback::FriendRemovedPayload(1, 555));
    EXPECT_TRUE(Friends()->GetListArea()->GetIsEnable());
    Friends()->CallBackDelFriend(102);
    Read(MsgId::kFriendRemoved, loopback::FriendRemovedPayload(1, 102));
    EXPECT_TRUE(Friends()->GetListArea()->GetIsEnable());
    // With 102 gone one row is left, and both the rows and the count in the label follow without
    // reopening the window.
    EXPECT_EQ(BuiltRows(), (std::map<int, std::string>{{0, "在线"}}));
    EXPECT_EQ(Text(Window(kWindow), "currency_labelframe111"), T(101620008) + "\n (1/50)");
}

// An update for a player wherever he is listed carries a slot byte of its own, which the
// merge takes into the record; the row still leads to the entry it was drawn from.
TEST_F(FriendWindow, ARowUpdatedWithAnotherSlotStillLeadsToItsOwnPlayer)
{
    // The slots 0 and 5 have a gap between them, but the rows get the display indexes 0 and 1. An
    // index is therefore a position among the shown records and not a slot number.
    Read(MsgId::kFriendsList, FriendsListPayloadOf({Friend(101, "甲", 5, 1, 0), Friend(102, "乙", 5, 1, 5)}));
    ASSERT_NE(Open(), nullptr);
    // List byte 0: no list, an update of player 102, whose slot byte says 0.
    Read(MsgId::kFriendAdded, loopback::FriendAddedPayload(0, Friend(102, "乙新", 6, 0, 0)));
    // Both records now carry slot 0, and yet each keeps its own row. Looking up row 1 by its slot
    // byte would lead to player 101.
    ASSERT_EQ(BuiltRows(), (std::map<int, std::string>{{0, "甲"}, {1, "乙新"}}));

    Dax::CInterfaceFunEx* menu = Dax::CInterfaceFunEx::GetInstance();
    ASSERT_NE(menu, nullptr);
    Friends()->OnFriendItemClick(RowAt(1));
    Frames(1);
    EXPECT_EQ(menu->GetPlayerId(), 102u) << "the menu of the row tapped, not of slot 0";

    // Scrolled out and back in, the row is drawn from the same entry.
    Friends()->CallBackFriendsAreaScroll(1, -1);
    // An index of -1 stands for no row: (1, -1) drops row 1 without building another, and (-1, 1)
    // builds it without dropping one.
    ASSERT_EQ(BuiltRows().count(1), 0u);
    Friends()->CallBackFriendsAreaScroll(-1, 1);
    EXPECT_EQ(BuiltRows(), (std::map<int, std::string>{{0, "甲"}, {1, "乙新"}}));
}

// Closing raises the close event whether or not the window was open: through 10047 and
// when the lists go, here replaced by a second instance.
TEST_F(FriendWindow, ClosingRaisesTheCloseEventWhetherTheWindowWasOpenOrNot)
{
    TakeOperations();
    Post(MsgId::kFriendPanelClose);
    Frames(2);
    EXPECT_EQ(TakeOperations(), (std::vector<std::pair<int, int>>{{1005, 2}})) << "10047 on a closed window";

    // Each round replaces the instance, and the second starts from the one created in the first,
    // whose window was never opened.
    for (bool open : {true, false}) {
        SCOPED_TRACE(open ? "open" : "closed");
        if (open) {
            ASSERT_NE(Open(), nullptr);
            // Another type than the default is chosen so that the check for type 0 at the end of
            // the round means something.
            Select(1);
        }
        // The opening has recorded its own event, which must be gone before the closing one is
        // compared.
        TakeOperations();
        Dax::CFriendsLogic* older = Friends();
        // Constructing the object is enough to make it the current instance. From here on the
        // older pointer is only compared, not read through.
        Dax::CFriendsLogic* newer = new Dax::CFriendsLogic();
        EXPECT_EQ(Friends(), newer);
        EXPECT_NE(Friends(), older);
        // The event is there before a frame has run, so it is raised during the replacement
        // itself, whereas the window is checked only after one.
        EXPECT_EQ(TakeOperations(), (std::vector<std::pair<int, int>>{{1005, 2}}));
        Frames(1);
        EXPECT_EQ(Window(kWindow), nullptr);
        EXPECT_EQ(Friends()->GetSelectedType(), 0);
    }
}

TEST_F(FriendWindow, TheAddAndCloseButtonsPostTheirMessages)
{
    Dax::CWidgetForm* window = Open();
    ASSERT_NE(window, nullptr);
    // Messages handled so far are cleared, so that the waits below are met by the taps and not by
    // something from the opening.
    TakeHandled();
    Tap(Child<Dax::CButton>(window, "currency_btn411"));
    EXPECT_TRUE(UntilHandled(MsgId::kFriendSearchOpen));
    Frames(1);
    EXPECT_NE(Window("form_haoyou_chazhao"), nullptr) << "the hub opens the search panel";
    // The search panel is closed again first, so that the next tap works with the friend window
    // alone.
    Post(MsgId::kFriendSearchClose);
    Frames(2);
    Tap(Child<Dax::CButton>(Window(kWindow), "currency_btn_close_u1"));
    EXPECT_TRUE(UntilHandled(MsgId::kFriendPanelClose));
    Frames(1);
    EXPECT_EQ(Window(kWindow), nullptr);
}

class FriendWindowBroken : public FriendWindow {
protected:
    void SetUp() override
    {
        // The omission is set before the inherited SetUp, so the window has no chance to be built
        // from the full layout.
        m_omit[uiw::kFriendMainLayout] = {"static_dengji"};
        FriendWindow::SetUp();
    }
};

TEST_F(FriendWindowBroken, AWindowMissingAWidgetStaysUnbuilt)
{
    Read(MsgId::kFriendsList, FriendsListPayloadOf(Ten(0)));
    TakeOperations();
    EXPECT_EQ(Open(), nullptr);
    // A window that fails to build raises no opening event, so nothing is told of a window that is
    // not there.
    EXPECT_TRUE(TakeOperations().empty());
    EXPECT_EQ(Friends()->GetListArea(), nullptr);
    EXPECT_EQ(Size(0), 10u) << "the lists are kept";
}

}  // namespace
}  // namespace friendtest
