// The chat window's lists: the lines built from the chat store's records near the
// visible part of the scroll area, appended at the bottom while the view rests there,
// rebuilt when the shown channels change, dropped when their records leave the store,
// filled while scrolling, the view reset when the bottom line's record is gone (a burst
// larger than the list), the stored range across the counter's wrap, system lines and
// the arrow marks.
#include "ChatWinKit.h"

#include <algorithm>
#include <climits>

#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"
#include "fixtures/ChatConfig.h"

namespace chattest {
namespace {

struct Shown {
    int tag;
    float y;
    float h;
};

class ChatLists : public ChatWinTest {
protected:
    // The lines of the content form, lowest (newest) first.
    std::vector<Shown> Lines()
    {
        std::vector<Shown> out;
        for (engine::Node* child : Form()->GetContentForm()->getChildren())
            if (auto* line = dynamic_cast<Dax::CChatLine*>(child))
                out.push_back({line->getTag(), line->getPositionY(), line->getContentSize().height});
        std::sort(out.begin(), out.end(), [](const Shown& a, const Shown& b) { return a.y < b.y; });
        return out;
    }
    std::vector<int> Tags()
    {
        std::vector<int> tags;
        for (const Shown& s : Lines())
            tags.push_back(s.tag);
        return tags;
    }
    // The sequence numbers of the store's list of all channels whose channel is shown,
    // newest first.
    std::vector<int> StoredNewestFirst(int firstChannelHidden = -1)
    {
        std::vector<int> tags;
        const Dax::ChatList* list = Store().GetChatInfoByType(9);
        for (auto it = list->rbegin(); it != list->rend(); ++it)
            if (it->nChannel != firstChannelHidden)
                tags.push_back(it->usSeq);
        return tags;
    }
    // The first n of the newest-first numbers.
    static std::vector<int> First(const std::vector<int>& v, size_t n)
    {
        return std::vector<int>(v.begin(), v.begin() + static_cast<long>(std::min(n, v.size())));
    }
    float Cy() { return Form()->GetContentForm()->getPositionY(); }
    float ContentHeight() { return Form()->GetContentForm()->getContentSize().height; }
    float ViewHeight() { return Form()->GetScrollWidget()->getContentSize().height; }
    void ScrollTo(float y) { Form()->GetScrollWidget()->SetContainerOffset(engine::Vec2(0, y), false); }
    static void StoreMany(int n, int channel = 1)
    {
        for (int i = 0; i < n; ++i)
            StoreChat(channel, "line " + std::to_string(i));
    }
    // Lines touch: each one line spacing above the one below it.
    void ExpectConsecutive()
    {
        const std::vector<Shown> lines = Lines();
        const float spacing = static_cast<float>(Form()->GetLineSpacing());
        for (size_t i = 1; i < lines.size(); ++i)
            EXPECT_FLOAT_EQ(lines[i].y, lines[i - 1].y + lines[i - 1].h + spacing) << "line " << i;
        if (!lines.empty()) {
            EXPECT_EQ(Form()->GetBottomTag(), lines.front().tag);
            EXPECT_EQ(Form()->GetTopTag(), lines.back().tag);
        }
    }
};

TEST_F(ChatLists, AnEmptyListShowsNothingAndTheFirstRecordThenShowsAtTheBottom)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    EXPECT_TRUE(Lines().empty());
    EXPECT_FLOAT_EQ(ContentHeight(), 0.f);
    EXPECT_EQ(Form()->GetBottomTag(), -1);
    EXPECT_EQ(Form()->GetTopTag(), -1);
    StoreChat(1, "first");
    Refresh();
    const std::vector<Shown> lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].tag, StoredNewestFirst()[0]);
    EXPECT_FLOAT_EQ(lines[0].y, 0.f);
    EXPECT_GT(lines[0].h, 0.f);
    EXPECT_FLOAT_EQ(ContentHeight(), lines[0].h + static_cast<float>(Form()->GetLineSpacing()));
    EXPECT_FLOAT_EQ(Form()->GetContentForm()->getContentSize().width, PixelToPhysical(860.f));
}

TEST_F(ChatLists, OpeningBuildsTheNewestLinesUpToTheMarginAboveTheView)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Listen();
    StoreMany(20);
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::vector<Shown> lines = Lines();
    ASSERT_FALSE(lines.empty());
    ASSERT_LT(lines.size(), 20u) << "the test needs more records than the view and margin hold";
    EXPECT_EQ(Tags(), First(StoredNewestFirst(), lines.size()));
    ExpectConsecutive();
    const float spacing = static_cast<float>(Form()->GetLineSpacing());
    const float limit = ViewHeight() + 2.f * PixelToPhysical(40.f);
    // The last line built is the one that passed the limit.
    EXPECT_GT(lines.back().y + lines.back().h + spacing, limit);
    EXPECT_LE(lines.back().y, limit);
    EXPECT_FLOAT_EQ(ContentHeight(), lines.back().y + lines.back().h + spacing);
    EXPECT_FLOAT_EQ(Cy(), 0.f);
}

TEST_F(ChatLists, NewRecordsAppendAtTheBottomWhileTheViewRestsThere)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Listen();
    StoreMany(3);
    ASSERT_NO_FATAL_FAILURE(Open());
    StoreMany(2);
    Refresh();
    EXPECT_EQ(Tags(), StoredNewestFirst());
    ExpectConsecutive();
    EXPECT_FLOAT_EQ(Lines().front().y, 0.f) << "the newest at the bottom";
    EXPECT_FLOAT_EQ(Cy(), 0.f);
    float total = 0;
    for (const Shown& s : Lines())
        total += s.h + static_cast<float>(Form()->GetLineSpacing());
    EXPECT_FLOAT_EQ(ContentHeight(), total);
}

TEST_F(ChatLists, ChangingTheShownChannelsRebuildsFromTheNewestShownRecord)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Listen();
    for (int i = 0; i < 6; ++i)
        StoreChat(i % 2 ? 1 : 0, "mixed " + std::to_string(i));
    StoreChat(5, "a horn line");
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Tags(), StoredNewestFirst());
    Tap(Form()->GetSettingsTab());
    Tap(Form()->GetFilterBox(0));
    Tap(Form()->GetChatTab());
    EXPECT_EQ(Tags(), StoredNewestFirst(0)) << "world lines gone, the horn line stays";
    ExpectConsecutive();
    EXPECT_FLOAT_EQ(Lines().front().y, 0.f);
}

TEST_F(ChatLists, ScrolledUpNewRecordsWaitAndScrollingDownBuildsThemBelow)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Listen();
    StoreMany(10);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(Lines().size(), 10u);
    ASSERT_GT(ContentHeight(), ViewHeight()) << "the test needs a list taller than the view";
    const std::vector<int> before = Tags();
    ScrollTo(-20.f);
    StoreMany(2);
    Refresh();
    EXPECT_EQ(Tags(), before) << "nothing added while the view is scrolled up";
    EXPECT_FLOAT_EQ(Cy(), -20.f);

    // Back at the bottom the scroll callback builds the new lines below the old ones
    // without moving what is on the screen.
    ScrollTo(0.f);
    const float oldBottomOnScreen = Lines().front().y + Cy();
    Form()->ScrollMoveCB(0, 0);
    EXPECT_EQ(First(Tags(), 2), First(StoredNewestFirst(), 2));
    ExpectConsecutive();
    float oldBottomNow = 0;
    for (const Shown& s : Lines())
        if (s.tag == before.front())
            oldBottomNow = s.y + Cy();
    EXPECT_FLOAT_EQ(oldBottomNow, oldBottomOnScreen);
    EXPECT_FLOAT_EQ(Lines().front().y, 0.f);
}

TEST_F(ChatLists, LinesWhoseRecordsLeftTheStoreDisappearAtTheNextRefresh)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Listen();
    StoreMany(10);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(Lines().size(), 10u);
    ScrollTo(-20.f);
    StoreMany(15);  // the list keeps 20: the five oldest of the ten go
    Refresh();
    const Dax::ChatList* list = Store().GetChatInfoByType(9);
    const int oldest = list->front().usSeq;
    for (int tag : Tags())
        EXPECT_GE(tag, oldest) << "no line of a record the store let go";
    EXPECT_FALSE(Lines().empty());
    ExpectConsecutive();
    EXPECT_LE(Cy(), 0.f);
}

TEST_F(ChatLists, ABurstLargerThanTheListOrAGoneBottomRecordResetsTheView)
{
    const struct {
        const char* what;
        float scrolled;
    } cases[] = {{"resting at the bottom", 0.f}, {"scrolled up", -20.f}};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Listen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreMany(10);
        ASSERT_NO_FATAL_FAILURE(Open());
        ScrollTo(c.scrolled);
        StoreMany(25);  // more than the 20 the list keeps
        Refresh();
        const std::vector<Shown> lines = Lines();
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(Tags(), First(StoredNewestFirst(), lines.size())) << "rebuilt from the newest record";
        ExpectConsecutive();
        EXPECT_FLOAT_EQ(Cy(), 0.f);
        Close();
    }
}

TEST_F(ChatLists, StoredNumbersOnBothSidesOfTheCountersWrapKeepTheirLines)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Listen();
    // Bring the process-wide counter to just below the wrap.
    while (CChatDateMgr::PeekNextId() != 0xFFFA)
        StoreChat(1, "filler");
    Store().GetChatInfoByType(9)->clear();
    StoreMany(3);  // 0xFFFA to 0xFFFC
    ASSERT_NO_FATAL_FAILURE(Open());
    StoreMany(6);  // 0xFFFD to 0x0002
    Refresh();
    const std::vector<int> want = {2, 1, 0, 0xFFFF, 0xFFFE, 0xFFFD, 0xFFFC, 0xFFFB, 0xFFFA};
    EXPECT_EQ(Tags(), want) << "numbers between the oldest and the wrap and after 0 count as stored";
    ExpectConsecutive();
    // The list keeps the newest nine of eighteen: the numbers between the newest and the
    // oldest (here the pre-wrap ones below 0xFFFF - 5) count as expired.
    while (Store().GetChatInfoByType(9)->size() > 4)
        Store().GetChatInfoByType(9)->pop_front();
    ScrollTo(-20.f);
    Refresh();
    const std::vector<int> kept = {2, 1, 0, 0xFFFF};
    EXPECT_EQ(Tags(), kept);
}

TEST_F(ChatLists, Message244WithAViewRefreshesOnlyThatView)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    StoreChat(1, "one");
    Dax::CDataBuff system;
    system.PushInt(1);
    TakeHandled();
    Post(244, system);
    ASSERT_TRUE(UntilHandled(244));
    EXPECT_TRUE(Lines().empty()) << "the system list's change leaves the chat view";
    Dax::CDataBuff chat;
    chat.PushInt(0);
    TakeHandled();
    Post(244, chat);
    ASSERT_TRUE(UntilHandled(244));
    EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(ChatLists, ASystemLineHasTheRedSenderAndItsTextAndAnEmptyTextHasNoLine)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    Dax::SSysChatInfo empty;
    empty.usSeq = 3;
    EXPECT_EQ(Form()->CreateSysLine(empty), nullptr);

    Dax::SSysChatInfo notice;
    notice.usSeq = 4;
    notice.strText = "the gates open";
    engine::RefPtr<Dax::CChatLine> line = Form()->CreateSysLine(notice);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getTag(), 4);
    std::vector<Dax::CStaticText*> texts;
    for (engine::Node* child : line->getChildren())
        if (auto* text = dynamic_cast<Dax::CStaticText*>(child))
            texts.push_back(text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->GetText(), "[" + T(100120001) + "]");
    EXPECT_EQ(texts[1]->GetText(), "the gates open");
    for (Dax::CStaticText* t : texts)
        EXPECT_EQ(t->GetColor(), engine::Color3B(255, 0, 0));
    EXPECT_FLOAT_EQ(texts[1]->getPositionX(), texts[0]->getContentSize().width);
    EXPECT_FLOAT_EQ(texts[1]->GetReturnWidth(),
                    static_cast<float>(Form()->GetLineWidth()) - texts[0]->getContentSize().width);
    EXPECT_FLOAT_EQ(line->getContentSize().width, static_cast<float>(Form()->GetLineWidth()));
    EXPECT_FLOAT_EQ(line->getContentSize().height, PixelToPhysical(5.f) + texts[1]->getContentSize().height);
    EXPECT_FLOAT_EQ(texts[0]->getPositionY(), 0.f) << "one row: the sender stands at the bottom";

    // A text that wraps: the sender moves up beside its first row.
    notice.strText = std::string(400, 'w');
    line = Form()->CreateSysLine(notice);
    ASSERT_NE(line, nullptr);
    texts.clear();
    for (engine::Node* child : line->getChildren())
        if (auto* text = dynamic_cast<Dax::CStaticText*>(child))
            texts.push_back(text);
    ASSERT_EQ(texts.size(), 2u);
    const int rows = static_cast<int>(texts[1]->getContentSize().height / texts[0]->getContentSize().height);
    ASSERT_GT(rows, 1);
    EXPECT_GT(texts[0]->getPositionY(), 0.f);
}

// The chat and system lists number their records apart, so a line of one list must never
// be taken for the other's: coming back from the settings to the other list rebuilds it,
// even where its numbers cover the first list's bottom and top.
TEST_F(ChatLists, GoingThroughTheSettingsToTheOtherListRebuildsIt)
{
    const struct {
        const char* what;
        bool fromChat;
    } cases[] = {{"chat, settings, system", true}, {"system, settings, chat", false}};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Listen();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Store().GetChatInfoByType(9)->clear();
        Store().GetSyatemInfoList()->clear();
        StoreMany(3);
        const int bottom = StoredNewestFirst().front();
        // System records numbered from below the chat view's top to past its bottom.
        std::vector<int> sysNewestFirst;
        for (int i = 0; i < 8; ++i) {
            Dax::SSysChatInfo record;
            record.usSeq = static_cast<unsigned short>(bottom - 4 + i);
            record.strText = "notice " + std::to_string(i);
            Store().GetSyatemInfoList()->push_back(record);
            sysNewestFirst.insert(sysNewestFirst.begin(), record.usSeq);
        }
        ASSERT_NO_FATAL_FAILURE(Open());
        if (!c.fromChat)
            Tap(Form()->GetSystemTab());
        Tap(Form()->GetSettingsTab());
        Tap(c.fromChat ? Form()->GetSystemTab() : Form()->GetChatTab());
        const std::vector<int> want = c.fromChat ? sysNewestFirst : StoredNewestFirst();
        EXPECT_EQ(Tags(), First(want, Lines().size()));
        EXPECT_EQ(Lines().size(), want.size());
        // Every line is of the list now shown: a system line opens with its red sender.
        for (engine::Node* child : Form()->GetContentForm()->getChildren()) {
            auto* line = dynamic_cast<Dax::CChatLine*>(child);
            if (!line)
                continue;
            bool sysSender = false;
            for (engine::Node* part : line->getChildren())
                if (auto* text = dynamic_cast<Dax::CStaticText*>(part))
                    sysSender = sysSender || text->GetText() == "[" + T(100120001) + "]";
            EXPECT_EQ(sysSender, c.fromChat) << "line " << line->getTag();
        }
        ExpectConsecutive();
        Close();
    }
}

TEST_F(ChatLists, TheArrowMarksFollowWhereTheContentStands)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Listen();
    StoreMany(10);
    ASSERT_NO_FATAL_FAILURE(Open());
    const int d = static_cast<int>(ContentHeight() - ViewHeight());
    ASSERT_GT(d, 1);
    const struct {
        float y;
        bool up, down;
    } cases[] = {
        {0.f, true, false},
        {-1.f, true, true},
        {static_cast<float>(-d), false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        ScrollTo(c.y);
        Form()->CallBackSkillScrollEnd(0, c.y);
        EXPECT_EQ(Form()->GetUpMark()->isVisible(), c.up);
        EXPECT_EQ(Form()->GetDownMark()->isVisible(), c.down);
    }
    // Scrolled past the top of the content: the scroll end brings it back to the top.
    ScrollTo(static_cast<float>(-d - 50));
    Form()->CallBackSkillScrollEnd(0, 0);
    EXPECT_FLOAT_EQ(Cy(), ViewHeight() - ContentHeight());
    // A list no taller than the view hides both.
    Close();
    Store().GetChatInfoByType(9)->clear();
    StoreMany(1);
    ASSERT_NO_FATAL_FAILURE(Open());
    Form()->CallBackSkillScrollEnd(0, 0);
    EXPECT_FALSE(Form()->GetUpMark()->isVisible());
    EXPECT_FALSE(Form()->GetDownMark()->isVisible());
}

// chat.xml's line spacing and width as far as an int goes: the window's physical values
// stop at the int's end instead of going wrong in the cut.
class ChatListsHugeSettings : public ChatLists {
protected:
    void WriteAssets() override
    {
        ChatLists::WriteAssets();
        fixtures::ChatConfigWriter config;
        config.Section("chat", {{"chat_hcaps2", INT_MAX}, {"chat_width1", INT_MAX}});
        ASSERT_TRUE(config.Write(m_assets));
    }
};

TEST_F(ChatListsHugeSettings, TheSpacingAndWidthStopAtTheIntsEnd)
{
    ASSERT_FLOAT_EQ(PixelToPhysical(2.f), 2.f) << "the test reads design pixels as physical";
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_EQ(Store().GetChatData().nChatHCaps2, INT_MAX);
    ASSERT_EQ(Store().GetChatData().nChatWidth1, INT_MAX);
    Dax::CChatForm form;
    EXPECT_EQ(form.GetLineSpacing(), INT_MAX);
    EXPECT_EQ(form.GetLineWidth(), INT_MAX);
}

} // namespace
} // namespace chattest
