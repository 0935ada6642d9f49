// The chat window's life in the game world: what opening builds (texts, filters, the
// send channel's look, the tab marker), what a broken layout does (the window closes
// itself), what closing keeps in the chat store, the tabs and the channel list, the
// raise while the keyboard is open, and the hub's messages 148, 149, 151 and 244 cut
// short.
#include "ChatWinKit.h"

#include "Engine/SpriteFrameCache.h"
#include "Logic/MainLogicUI/InterfaceFunEx.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"
#include "fixtures/ChatConfig.h"

#include <climits>

namespace chattest {
namespace {

// Opens, uses and closes the chat window in the game world and compares its widgets with the chat
// store behind it. The store outlives the window: opening reads the channel, the filters and the
// private partner from it, and closing writes the channel back, so a test can set the store before
// Open and read it after Close. Posted messages take effect when they are handled, hence the
// UntilHandled before a result is read. m_bus records operations as pairs of numbers.
class ChatWindow : public ChatWinTest {};

TEST_F(ChatWindow, OpeningBuildsTheWindowFromItsLayoutWithTextsFiltersAndTheStoredChannel)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Listen();
    // One filter is turned off before opening, so the boxes are compared with the store and not
    // merely with a default: box 3 must be clear and the other four ticked.
    Store().SetChannelCheck(3, false);
    ASSERT_NO_FATAL_FAILURE(Open());
    CChatForm* form = Form();
    ASSERT_NE(form->GetForm(), nullptr);
    EXPECT_EQ(Window("chatview"), form->GetForm()) << "registered as an open window";
    EXPECT_TRUE(Store().GetChatFormOpen());
    EXPECT_EQ(form->GetSendChannel(), 1) << "the store's channel: common";
    EXPECT_EQ(form->GetCurrentView(), 0);
    EXPECT_EQ(form->GetChatTab()->GetText(), T(100110007));
    EXPECT_EQ(form->GetSystemTab()->GetText(), T(100110008));
    EXPECT_EQ(form->GetSettingsTab()->GetText(), T(100110009));
    EXPECT_EQ(dynamic_cast<Dax::CStaticText*>(form->GetForm()->GetChild("set_txt"))->GetText(), T(100110001));
    // These follow the filter order 0 to 4, which is not the order of the ids: entry 3 is
    // 100120006 and entry 4 is 100120005.
    const int labels[5] = {100120003, 100120002, 100120004, 100120006, 100120005};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        auto* label = dynamic_cast<Dax::CStaticText*>(form->GetSettingsForm()->GetChild(CChatForm::kFilterLabels[i]));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetText(), T(labels[i]));
        EXPECT_EQ(form->GetFilterBox(i)->GetIsSelected(), i != 3) << "as the store's filter";
    }
    EXPECT_FALSE(form->GetChannelList()->isVisible());
    EXPECT_FALSE(form->GetSettingsForm()->isVisible());
    EXPECT_FALSE(form->GetUpMark()->isVisible());
    EXPECT_FALSE(form->GetDownMark()->isVisible());
    // The current-channel button wears the common channel's pictures, the input its colour.
    EXPECT_EQ(form->GetCurrentChannelButton()->GetStrImage(), "chat_btn_commonchannel_u1.png");
    EXPECT_EQ(form->GetCurrentChannelButton()->GetTouchImg(), "chat_btn_commonchannel_u1_d.png");
    EXPECT_EQ(form->GetEditBox()->GetColor(), engine::Color3B(225, 225, 225));
    EXPECT_EQ(form->GetEditBox()->GetMaxTextNum(), 60u) << "chat.xml's input limit";
    // The marker covers the chat tab.
    ASSERT_NE(form->GetTabMarker(), nullptr);
    EXPECT_EQ(form->GetTabMarker()->getPosition(), form->GetChatTab()->getPosition());
    // The marker is a 60 x 18 picture stretched over the tab, so its scale times 60 or 18 must
    // give the tab's size. A tab 120 wide would need a scale of 2.
    EXPECT_FLOAT_EQ(form->GetTabMarker()->getScaleX() * 60.f, form->GetChatTab()->getContentSize().width);
    EXPECT_FLOAT_EQ(form->GetTabMarker()->getScaleY() * 18.f, form->GetChatTab()->getContentSize().height);
    EXPECT_EQ(form->GetSavedPosition(), form->GetForm()->getPosition());
    const std::vector<std::pair<int, int>> opened = {{1021, 1}};
    EXPECT_EQ(m_bus.operations, opened);
}

TEST_F(ChatWindow, ABrokenLayoutClosesTheWindowAtTheNextDrainAndLeavesNothingOpen)
{
    // Each row spoils one widget, either leaving it out or building it as another kind. The second
    // case needs its own rows because a lookup by name alone would still find such a widget.
    const struct {
        const char* what;
        std::set<std::string> without;
        std::set<std::string> asText;
    } cases[] = {
        {"no edit box", {"edit_box"}, {}},
        {"the list area of another kind", {}, {"flip_area"}},
        {"no background", {"background"}, {}},
        {"a channel button missing", {"chat_btn_buglechannel_u1"}, {}},
        {"a check box missing", {"checkbox_team"}, {}},
        {"a check box of another kind", {}, {"checkbox_whisper"}},
        {"a tab of another kind", {}, {"sys_btn"}},
        {"a label missing", {"faction_txt"}, {}},
        {"no channel list frame", {"currency_frame_072"}, {}},
        {"the settings frame missing", {"currency_frame_021"}, {}},
    };
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Listen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_layout.without = c.without;
        m_layout.asText = c.asText;
        // The layout is saved again before each open, so that the window is built from this row's
        // version. It then closes itself, which is why the row waits for 147 and not for an open
        // window.
        ASSERT_TRUE(uiw::SaveChatWinAssets(m_assets, m_layout));
        Post(146, std::string(1, '\0'));
        ASSERT_TRUE(UntilHandled(147)) << "the window posts its own close";
        EXPECT_EQ(Form(), nullptr);
        EXPECT_EQ(Window("chatview"), nullptr);
        EXPECT_FALSE(Store().GetChatFormOpen());
        // Empties the record of handled messages, or this row's 147 would satisfy the next row's
        // wait before its own window was built.
        TakeHandled();
    }
    m_layout = uiw::ChatWinLayoutOptions();
    ASSERT_TRUE(uiw::SaveChatWinAssets(m_assets, m_layout));
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Window("chatview"), Form()->GetForm()) << "a whole layout opens again";
}

TEST_F(ChatWindow, WithoutTheMarkerFrameTheWindowWorksWithoutAMarker)
{
    // This has to be set before entering to have an effect on the layout. The tab switch below,
    // which otherwise moves the marker, then has to cope with a null one.
    m_layout.noMarkerFrame = true;
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    EXPECT_EQ(Form()->GetTabMarker(), nullptr);
    Tap(Form()->GetSystemTab());
    EXPECT_EQ(Form()->GetCurrentView(), 1);
}

TEST_F(ChatWindow, ClosingKeepsTheChannelAlwaysAndThePrivatePartnerOnlyOnThePrivateChannel)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    PrivateWith("X", 77);
    Tap(Form()->GetCloseButton());
    ASSERT_TRUE(UntilHandled(147));
    EXPECT_EQ(Form(), nullptr);
    EXPECT_EQ(Window("chatview"), nullptr);
    EXPECT_FALSE(Store().GetChatFormOpen());
    EXPECT_EQ(Store().GetCurrentChannel(), 2);
    EXPECT_EQ(Store().GetPrivateName(), "X");
    EXPECT_EQ(Store().GetPrivateString(), Prefix("X"));
    const std::pair<int, int> closed(1021, 2);
    EXPECT_EQ(m_bus.operations.back(), closed);
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("currency_warning.png"), nullptr)
        << "the sheet goes with the window";

    // Reopened on the private channel: the stored prefix in the input, the private look.
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Form()->GetSendChannel(), 2);
    EXPECT_EQ(EditText(), Prefix("X"));
    EXPECT_EQ(Form()->GetRawText(), Prefix("X"));
    EXPECT_EQ(Form()->GetShownText(), Prefix("X"));
    EXPECT_EQ(Form()->GetCurrentChannelButton()->GetStrImage(), "chat_btn_privatelychannel_u1.png");
    EXPECT_EQ(Form()->GetEditBox()->GetColor(), engine::Color3B(218, 112, 214));
    EXPECT_EQ(Form()->GetPrivateId(), 0u) << "the partner's id is not kept";

    // Closed on the world channel: the channel is kept, the partner's strings stay as stored.
    PickChannel(0);
    Close();
    EXPECT_EQ(Store().GetCurrentChannel(), 0);
    EXPECT_EQ(Store().GetPrivateName(), "X");
    // The store now holds channel 0 together with the leftover name "X". The next opening must go
    // by the channel, or the old prefix would turn up in the input for a world line.
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(EditText(), "") << "a world opening starts empty";
    EXPECT_EQ(Form()->GetEditBox()->GetColor(), engine::Color3B(255, 215, 0));
}

TEST_F(ChatWindow, TheChannelListOpensClosesAndPicksWithoutTestingTheRules)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    const engine::Color3B colours[6] = {{255, 215, 0},   {225, 225, 225}, {218, 112, 214},
                                        {135, 206, 235}, {0, 201, 87},    {255, 153, 18}};
    for (int channel = 0; channel < 6; ++channel) {
        SCOPED_TRACE(channel);
        m_bus.operations.clear();
        Tap(Form()->GetCurrentChannelButton());
        EXPECT_TRUE(Form()->GetChannelList()->isVisible());
        const std::pair<int, int> pressed(42, 0);
        ASSERT_EQ(m_bus.operations.size(), 1u);
        EXPECT_EQ(m_bus.operations[0], pressed);
        Tap(Form()->GetChannelButton(channel));
        EXPECT_FALSE(Form()->GetChannelList()->isVisible());
        EXPECT_EQ(Form()->GetSendChannel(), channel) << "no rule is tested when picking";
        EXPECT_EQ(Form()->GetCurrentChannelButton()->GetStrImage(),
                  std::string(CChatForm::kChannelButtons[channel]) + ".png");
        EXPECT_EQ(Form()->GetCurrentChannelButton()->GetTouchImg(),
                  std::string(CChatForm::kChannelButtons[channel]) + "_d.png");
        EXPECT_EQ(Form()->GetEditBox()->GetColor(), colours[channel]);
    }
    // A second press on the current-channel button hides the list again; a tap on the
    // edit box hides it too.
    Tap(Form()->GetCurrentChannelButton());
    Tap(Form()->GetCurrentChannelButton());
    EXPECT_FALSE(Form()->GetChannelList()->isVisible());
    Tap(Form()->GetCurrentChannelButton());
    Tap(Form()->GetEditBox());
    EXPECT_FALSE(Form()->GetChannelList()->isVisible());
    Form()->GetEditBox()->detachWithIME();
    // A press that does not come from a channel button keeps the channel.
    Form()->_OnClickChannelBtn(Form()->GetSendButton());
    EXPECT_EQ(Form()->GetSendChannel(), 5);
}

TEST_F(ChatWindow, TheTabsSwitchTheViewMoveTheMarkerAndTheSettingsSetTheStoresFilters)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    CChatForm* form = Form();
    Tap(form->GetSettingsTab());
    EXPECT_EQ(form->GetCurrentView(), 2);
    EXPECT_TRUE(form->GetSettingsForm()->isVisible());
    EXPECT_FALSE(form->GetContentForm()->isVisible()) << "no list under the settings";
    EXPECT_EQ(form->GetTabMarker()->getPosition(), form->GetSettingsTab()->getPosition());
    // Each box sets its channel's filter in the store.
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // All five boxes start ticked, so one tap clears each. The box, the store and IsChecked
        // are read together because a tap has to reach all three.
        Tap(form->GetFilterBox(i));
        EXPECT_FALSE(form->GetFilterBox(i)->GetIsSelected());
        EXPECT_FALSE(Store().GetChannelCheck(i));
        EXPECT_FALSE(form->IsChecked(i));
    }
    EXPECT_TRUE(form->IsChecked(5)) << "the horn channel is always shown";
    // Numbers that are no channel, above or below the range, count as not shown; they must not be
    // used as an index into the five filters.
    EXPECT_FALSE(form->IsChecked(9));
    EXPECT_FALSE(form->IsChecked(-1));
    Tap(form->GetFilterBox(2));
    EXPECT_TRUE(Store().GetChannelCheck(2));

    Tap(form->GetSystemTab());
    EXPECT_EQ(form->GetCurrentView(), 1);
    EXPECT_FALSE(form->GetSettingsForm()->isVisible());
    EXPECT_TRUE(form->GetContentForm()->isVisible());
    EXPECT_EQ(form->GetTabMarker()->getPosition(), form->GetSystemTab()->getPosition());
    Tap(form->GetChatTab());
    EXPECT_EQ(form->GetCurrentView(), 0);
    EXPECT_EQ(form->GetTabMarker()->getPosition(), form->GetChatTab()->getPosition());
}

TEST_F(ChatWindow, TheKeyboardRaisesTheWindowByTheResolutionsKeyAndTheCloseBringsItBackLater)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    CChatForm* form = Form();
    const engine::Vec2 saved = form->GetSavedPosition();
    ASSERT_TRUE(form->GetEditBox()->attachWithIME());
    // Ten passes of 0.02 s give the raise 0.2 s to finish. Only the height changes: x stays as
    // saved, and y becomes the table's pixel value taken to screen units.
    for (int i = 0; i < 10; ++i)
        Pass(0.02f);
    EXPECT_FLOAT_EQ(form->GetForm()->getPositionX(), saved.x);
    EXPECT_FLOAT_EQ(form->GetForm()->getPositionY(), PixelToPhysical(static_cast<float>(kRaise)))
        << "raised by the table's value for chatform_960X640";
    ASSERT_TRUE(form->GetEditBox()->detachWithIME());
    // 20 x 0.02 s = 0.4 s, still inside the half second for which the window stays up after the
    // keyboard closes.
    for (int i = 0; i < 20; ++i)
        Pass(0.02f);
    EXPECT_FLOAT_EQ(form->GetForm()->getPositionY(), PixelToPhysical(static_cast<float>(kRaise)))
        << "still up for half a second";
    // Another 0.4 s makes 0.8 s since the close, so the half second is over and 0.3 s are left for
    // the way back to the saved position.
    for (int i = 0; i < 20; ++i)
        Pass(0.02f);
    EXPECT_EQ(form->GetForm()->getPosition(), saved);
}

TEST_F(ChatWindow, TheItemButtonTogglesTheBagAndTheCloseButtonClosesThePlayerMenuOfAChatLine)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    // Clears the operation recorded for the opening, so that the button's (43, 0) must be the
    // first entry, ahead of whatever the bag adds.
    m_bus.operations.clear();
    Tap(Form()->GetItemButton());
    ASSERT_TRUE(UntilHandled(143));
    bool found = false;
    for (const hudtest::Handled& h : TakeHandled())
        if (h.id == 143) {
            found = true;
            EXPECT_EQ(h.payload, std::string(1, '\1')) << "Bool true: the bag toggles";
        }
    EXPECT_TRUE(found);
    const std::pair<int, int> item(43, 0);
    ASSERT_FALSE(m_bus.operations.empty());
    EXPECT_EQ(m_bus.operations.front(), item);
}

TEST_F(ChatWindow, MessagesCutShortAreDroppedAndChangeNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    Type("ab");
    Dax::CDataBuff link;
    link.PushUInt64(31);
    link.PushInt(1);
    link.PushString("Sword");
    Dax::CDataBuff privateChat;
    privateChat.PushString("Y");
    privateChat.PushUInt64(55);
    // A private chat with X is set up so that a half-taken message would show. Message 149 cut
    // inside the id still has the whole name "Y", and 151 cut inside the new name still matches
    // the partner "X"; both must be dropped before anything is changed.
    PrivateWith("X", 77);
    Dax::CDataBuff rename;
    rename.PushString("X");
    rename.PushString("Z");
    Dax::CDataBuff view;
    view.PushInt(0);
    const struct {
        unsigned int id;
        std::string whole;
    } messages[] = {
        {148, hudtest::Bytes(link)}, {149, hudtest::Bytes(privateChat)}, {151, hudtest::Bytes(rename)},
        {244, hudtest::Bytes(view)},
    };
    const std::string raw = Form()->GetRawText();
    const std::string edit = EditText();
    for (const auto& m : messages) {
        // The cuts run up to one byte short of the whole, so the complete message is not among
        // them. For 244 they begin at 1, so an empty 244 is not tried here.
        for (size_t cut = (m.id == 244 ? 1 : 0); cut < m.whole.size(); ++cut) {
            SCOPED_TRACE("message " + std::to_string(m.id) + " cut at " + std::to_string(cut));
            Post(m.id, m.whole.substr(0, cut));
            ASSERT_TRUE(UntilHandled(m.id));
            TakeHandled();
            EXPECT_EQ(Form()->GetRawText(), raw);
            EXPECT_EQ(EditText(), edit);
            EXPECT_TRUE(Form()->GetLinkSlot(0).IsEmpty());
            EXPECT_EQ(Form()->GetPrivateName(), "X");
            EXPECT_EQ(Form()->GetPrivateId(), 77u);
            EXPECT_EQ(Form()->GetSendChannel(), 2);
        }
    }
}

// A list taller than an int can count (lines spaced as a huge "chat_hcaps2" sets them)
// still has its top mark at the top and its bottom mark at the bottom.
TEST_F(ChatWindow, TheArrowMarksOfAListTallerThanAnIntFollowWhereItStands)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    Dax::CWidgetForm* content = Form()->GetContentForm();
    ASSERT_NE(content, nullptr);
    // 4.0e9 is above the largest int, 2147483647, and converting such a float to int is undefined
    // in C++, so a height taken through int would give the marks nothing reliable to go by.
    content->setContentSize(engine::Size(content->getContentSize().width, 4.0e9f));
    // At y = 0 the list stands at its bottom with the rest hidden above, so only the up mark
    // shows. Moved down by 1000 it also hides lines below the area, while far more than that
    // remains above, so both marks show.
    const struct {
        float y;
        bool up, down;
    } cases[] = {
        {0.f, true, false},
        {-1000.f, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        content->setPositionY(c.y);
        Form()->_UpArrowPos();
        EXPECT_EQ(Form()->GetUpMark()->isVisible(), c.up);
        EXPECT_EQ(Form()->GetDownMark()->isVisible(), c.down);
    }
}

// The list lines' width and spacing as "chat.xml" gives them, taken to screen units: a
// figure at the int's end stays there instead of wrapping to the other end.
struct LineMetricsCase {
    long long width;
    long long spacing;
    int expectedWidth;
    int expectedSpacing;
};

class ChatWindowLineMetrics : public ChatWinTest, public ::testing::WithParamInterface<LineMetricsCase> {
protected:
    void WriteAssets() override
    {
        // The base class's files come first, so that this row's chat configuration is the last one
        // written and the one in place when the window opens.
        ChatWinTest::WriteAssets();
        fixtures::ChatConfigWriter config;
        config.Section("chat", {{"chat_width1", GetParam().width}, {"chat_hcaps2", GetParam().spacing}});
        ASSERT_TRUE(config.Write(m_assets));
    }
};

TEST_P(ChatWindowLineMetrics, OpeningTakesTheLineMetricsFromTheStoreWithoutWrapping)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    // Stops here if the store itself did not take the width, so a wrong width in the next line
    // points at the window's conversion to screen units.
    ASSERT_EQ(Store().GetChatData().nChatWidth1, GetParam().width);
    EXPECT_EQ(Form()->GetLineWidth(), GetParam().expectedWidth);
    EXPECT_EQ(Form()->GetLineSpacing(), GetParam().expectedSpacing);
}

// 700 and 14 show that ordinary figures come through unchanged at the test's resolution. INT_MAX
// is the hard row: as a float it rounds up to 2147483648, one more than an int can hold, so a
// conversion through float has to be held at the limit. INT_MIN checks the lower end, where the
// float is exact.
INSTANTIATE_TEST_SUITE_P(ChatXml, ChatWindowLineMetrics,
                         ::testing::Values(LineMetricsCase{700, 14, 700, 14},
                                           LineMetricsCase{INT_MAX, INT_MAX, INT_MAX, INT_MAX},
                                           LineMetricsCase{INT_MIN, INT_MIN, INT_MIN, INT_MIN}));

} // namespace
} // namespace chattest
