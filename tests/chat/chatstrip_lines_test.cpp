// The main-screen chat strip in the running client, fed by the game server: the three
// strips and their limits (a full strip pushes its oldest line out at once, the newest
// line stands at the bottom), the channel filters, private lines, the ignore list, the
// fade and the leaving of lines, the horn line's hold, fade and scrolling text with its
// item names, and chat messages cut short.

#include "ChatStripKit.h"

#include "Kernel/AppDelegate.h"
#include "SDK/gui/CMarquee.h"
#include "ui/HudRowLayouts.h"
#include "SDK/gui/CWidgetForm.h"

namespace {

using namespace chattest;
using Dax::CHATCHANNEL_COMMON;
using Dax::CHATCHANNEL_FACTION;
using Dax::CHATCHANNEL_HORN;
using Dax::CHATCHANNEL_PRIVATE;
using Dax::CHATCHANNEL_TEAM;
using Dax::CHATCHANNEL_WORLD;

// Stands in a message's text for a link. The first mark takes links[0], the next links[1] and so
// on, so "a", mark, "b", mark with a sword and a ring reads "a青锋剑b玉戒".
const char kMark = Dax::kChatLinkMark;
const int kChat = CChatPrompt::kChatStrip, kSys = CChatPrompt::kSystemStrip, kHorn = CChatPrompt::kHornStrip;

// Enters the world before each test, so a body can use Strip(), Store() and Arrives() from its
// first line. A fatal failure in SetUp keeps googletest from running the body.
class ChatStripLines : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Enter());
    }

    // The text pieces and links of a chat line, joined in reading order (rows from the
    // top, left to right).
    static std::string TextOf(const CChatLine* line)
    {
        // Picking by tag leaves out the channel tag, the speaker's name and the separator, which
        // are static texts of the same line. The result is therefore the bare message and can be
        // compared with what was said.
        std::vector<const Dax::CStaticText*> pieces;
        for (const Dax::CStaticText* t : ChildrenOf<Dax::CStaticText>(line))
            if (t->getTag() == CChatLine::kTagText || t->getTag() == CChatLine::kTagLink)
                pieces.push_back(t);
        // Positions grow upward, so the larger y is the upper row and comes first. Pieces count as
        // one row only when their y is exactly equal; x then orders them from left to right.
        std::sort(pieces.begin(), pieces.end(), [](const Dax::CStaticText* a, const Dax::CStaticText* b) {
            return a->getPositionY() != b->getPositionY() ? a->getPositionY() > b->getPositionY()
                                                          : a->getPositionX() < b->getPositionX();
        });
        std::string out;
        for (const Dax::CStaticText* t : pieces)
            out += t->GetText();
        return out;
    }
    // The one text of a system line.
    static std::string SystemText(const CChatLine* line)
    {
        // A system line keeps its channel tag and its words in a single static text, which is why
        // expected values are written as Tag(...) plus the words. A line built otherwise yields
        // the placeholder, which shows up in the failed comparison.
        const std::vector<Dax::CStaticText*> texts = ChildrenOf<Dax::CStaticText>(line);
        return texts.size() == 1 ? texts[0]->GetText() : std::string("<not one text>");
    }
    // The strip's lines, newest first, by their text.
    std::vector<std::string> Shown(int which)
    {
        // Lines() has the newest line at the front and the order is kept here. Each strip builds
        // its lines differently, so each needs its own reader.
        std::vector<std::string> out;
        for (const CChatLine* line : Lines(which))
            out.push_back(which == kHorn ? HornText(line) : which == kSys ? SystemText(line) : TextOf(line));
        return out;
    }
    static Dax::CMarquee* MarqueeOf(const CChatLine* line)
    {
        std::vector<Dax::CMarquee*> all = ChildrenOf<Dax::CMarquee>(line);
        return all.empty() ? nullptr : all[0];
    }
    static std::string HornText(const CChatLine* line)
    {
        // A missing marquee, a missing container and a container that is no static text all end in
        // the placeholder, since dynamic_cast gives null for the last two. A horn line without its
        // marquee thus fails a comparison instead of crashing the test.
        Dax::CMarquee* m = MarqueeOf(line);
        const auto* text = m ? dynamic_cast<const Dax::CStaticText*>(m->GetContainer()) : nullptr;
        return text ? text->GetText() : std::string("<no marquee>");
    }

    // An ASSERT in a helper leaves only the helper. Callers wrap Say and SayPrivately in
    // ASSERT_NO_FATAL_FAILURE so that the test stops too when a message does not arrive.
    void Say(const SChatBaseInfo& r) { ASSERT_TRUE(Arrives(111101, ChatLineMsg(r))); }
    void SayPrivately(const SChatBaseInfo& r) { ASSERT_TRUE(Arrives(111103, PrivateLineMsg(r))); }
};

TEST_F(ChatStripLines, AFullStripPushesItsOldestLineOutAtOnce)
{
    // The three strips hold 3, 2 and 1 lines in this test, the same numbers as the store's
    // defaults for chatmessage_show, sysmessage_show and trumpetmessage_show.
    for (const char* text : {"一", "二", "三"})
        ASSERT_NO_FATAL_FAILURE(Say(Record(CHATCHANNEL_WORLD, text)));
    EXPECT_EQ(Shown(kChat), (std::vector<std::string>{"三", "二", "一"}));
    ASSERT_NO_FATAL_FAILURE(Say(Record(CHATCHANNEL_COMMON, "四")));
    EXPECT_EQ(Shown(kChat), (std::vector<std::string>{"四", "三", "二"})) << "the fourth pushes the first out";
    // The container is counted apart from the list: a line pushed out has to leave the strip's
    // node at once as well, not just the list.
    EXPECT_EQ(ContainerCount(kChat), 3u);

    // The newest line at the bottom, each older one a line and a gap higher.
    const std::list<CChatLine*>& lines = Lines(kChat);
    float y = 0.f;
    for (const CChatLine* line : lines) {
        EXPECT_FLOAT_EQ(line->getPositionX(), 0.f);
        EXPECT_FLOAT_EQ(line->getPositionY(), y) << TextOf(line);
        // The step is cut to a whole number for each line, not once for the sum. With a height of
        // 20 and a scaled gap of 3.6 the lines stand at 0, 23 and 46, where cutting the sum would
        // put the third at 47.
        y += std::trunc(line->getContentSize().height + static_cast<float>(Strip()->GetLineSpacing()) * Scale());
    }

    for (const char* text : {"甲", "乙", "丙"})
        ASSERT_TRUE(Arrives(109102, SystemNoticeMsg(6, text)));
    EXPECT_EQ(Shown(kSys), (std::vector<std::string>{Tag(100120001) + "丙", Tag(100120001) + "乙"}))
        << "the third system notice pushes the first out";

    for (const char* text : {"号外", "再报"})
        ASSERT_NO_FATAL_FAILURE(Say(Record(CHATCHANNEL_HORN, text)));
    EXPECT_EQ(Shown(kHorn), (std::vector<std::string>{"再报"})) << "a horn message replaces the horn line";
    ASSERT_NE(Newest(kHorn), nullptr) << "the horn strip shows its line";
    // The horn line has a fixed height of its own, unlike the lowest chat line, which stands at 0.
    EXPECT_FLOAT_EQ(Newest(kHorn)->getPositionY(), Px(18));
}

TEST_F(ChatStripLines, TheStripsDrawTheirLines)
{
    ASSERT_NO_FATAL_FAILURE(Say(Record(CHATCHANNEL_TEAM, "集合")));
    ASSERT_TRUE(Arrives(109102, SystemNoticeMsg(6, "维护")));
    Frames(1);
    const std::vector<std::string> chat = DrawnTexts(Strip()->GetStrip(kChat).form.get());
    // This is not reading order: the speaker's name comes last here although it stands before the
    // words on the line.
    EXPECT_EQ(chat, (std::vector<std::string>{Tag(100120018), T(100120008), "集合", "路人甲"}));
    EXPECT_EQ(DrawnTexts(Strip()->GetStrip(kSys).form.get()), (std::vector<std::string>{Tag(100120001) + "维护"}));
    for (const char* name : {"chat_pur", "chat_sys", "chat_horn"})
        EXPECT_NE(Window(name), nullptr) << name << " is an open window";
}

TEST_F(ChatStripLines, FiltersDecideWhatTheStripShows)
{
    const struct {
        const char* what;
        unsigned int id;
        int channel;
        int filterOff;  // -1: every filter on
        bool shown;
    } cases[] = {
        {"world line, filter on", 111101, CHATCHANNEL_WORLD, -1, true},
        {"world line, world filter off", 111101, CHATCHANNEL_WORLD, CHATCHANNEL_WORLD, false},
        {"team line, world filter off", 111101, CHATCHANNEL_TEAM, CHATCHANNEL_WORLD, true},
        {"faction line, faction filter off", 111101, CHATCHANNEL_FACTION, CHATCHANNEL_FACTION, false},
        {"a private line never comes as 111101", 111101, CHATCHANNEL_PRIVATE, -1, false},
        {"channel 7 has no filter that is on", 111101, 7, -1, false},
        {"private line, private filter on", 111103, CHATCHANNEL_PRIVATE, -1, true},
        {"private line, private filter off", 111103, CHATCHANNEL_PRIVATE, CHATCHANNEL_PRIVATE, false},
        {"111103 on the common channel", 111103, CHATCHANNEL_COMMON, -1, true},
        {"111103 on the horn channel has no filter", 111103, CHATCHANNEL_HORN, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All five filters are set anew for each case, so nothing carries over from the case
        // before. With filterOff at -1 no channel matches and all five are on.
        for (int ch = 0; ch < 5; ++ch)
            Store()->SetChannelCheck(ch, ch != c.filterOff);
        const SChatBaseInfo r = Record(c.channel, c.what);
        const Dax::ChatList* stored = Store()->GetChatInfoByType(Dax::CHATCHANNEL_ALL);
        const size_t storedBefore = stored->size();
        // The list's size alone would not prove that the line was kept, because a full list drops
        // its oldest record for the new one and stays the same size. A changed next id shows the
        // new record in that case.
        const unsigned short nextBefore = Dax::CChatDateMgr::PeekNextId();
        ASSERT_TRUE(Arrives(c.id, c.id == 111101 ? ChatLineMsg(r) : PrivateLineMsg(r)));
        // The store keeps the line whatever the strip shows.
        EXPECT_TRUE(stored->size() > storedBefore || Dax::CChatDateMgr::PeekNextId() != nextBefore);
        // Each case says something of its own: it shows as the newest line or not at all.
        const bool shown = !Lines(kChat).empty() && TextOf(Lines(kChat).front()) == c.what;
        EXPECT_EQ(shown, c.shown);
        // This also covers 111103 on the horn channel: such a message reaches neither the chat
        // strip nor the horn strip.
        EXPECT_TRUE(Lines(kHorn).empty());
    }
    // The horn has no filter.
    for (int ch = 0; ch < 5; ++ch)
        Store()->SetChannelCheck(ch, false);
    ASSERT_NO_FATAL_FAILURE(Say(Record(CHATCHANNEL_HORN, "喊")));
    EXPECT_EQ(Shown(kHorn), (std::vector<std::string>{"喊"}));
}

TEST_F(ChatStripLines, IgnoredPlayersAreNotShownButTheHeroIs)
{
    Dax::CFriendsLogic* friends = Dax::CFriendsLogic::GetInstance();
    ASSERT_NE(friends, nullptr);
    // Kind 3 is the list that hides a speaker, in the chat strip as well as in the horn strip and
    // for private lines.
    friends->SetListed(kOther, 3, true);
    // The hero is put on the same list on purpose, so that the hero's line further down shows that
    // being listed does not hide it.
    friends->SetListed(hudtest::kHeroId, 3, true);
    ASSERT_NO_FATAL_FAILURE(Say(Record(CHATCHANNEL_WORLD, "骚扰")));
    ASSERT_NO_FATAL_FAILURE(SayPrivately(Record(CHATCHANNEL_PRIVATE, "骚扰")));
    ASSERT_NO_FATAL_FAILURE(Say(Record(CHATCHANNEL_HORN, "骚扰")));
    EXPECT_TRUE(Lines(kChat).empty());
    EXPECT_TRUE(Lines(kHorn).empty());
    // Another list kind does not hide.
    friends->SetListed(kPartner, 1, true);
    ASSERT_NO_FATAL_FAILURE(Say(Record(CHATCHANNEL_WORLD, "仇人说", "仇人", kPartner)));
    ASSERT_NO_FATAL_FAILURE(Say(Record(CHATCHANNEL_WORLD, "我说", "hero", hudtest::kHeroId)));
    EXPECT_EQ(Shown(kChat), (std::vector<std::string>{"我说", "仇人说"}));
}

TEST_F(ChatStripLines, AChatLineFadesOverItsLifeAndThenLeaves)
{
    // Each line fades on its own clock over 50 s. The older is said at 0 s and ends at 50 s, the
    // newer is said at 10 s and ends at 60 s; the arrival of the newer does not restart the older.
    ASSERT_NO_FATAL_FAILURE(Say(Record(CHATCHANNEL_WORLD, "旧")));
    Pass(10.f);
    ASSERT_NO_FATAL_FAILURE(Say(Record(CHATCHANNEL_WORLD, "新")));
    ASSERT_FALSE(Lines(kChat).empty()) << "the strip shows the lines said";
    Pass(15.f);
    // Looked up again: a line that has ended its fade is gone from the strip.
    ASSERT_EQ(Lines(kChat).size(), 2u) << "both lines stay half way through the older's fade";
    const CChatLine* older = Lines(kChat).back();
    // 25 of 50 s have passed, so the opacity should be near 127.5. The tolerance of 8 allows for
    // the length of the frames.
    EXPECT_NEAR(older->getOpacity(), 255 * (1.f - 25.f / 50.f), 8) << "half way through its fade";
    Pass(24.f);
    EXPECT_EQ(Shown(kChat), (std::vector<std::string>{"新", "旧"})) << "49 s: still there";
    // 49 + 1.5 gives 50.5 s, past the older line's end. The extra frame is needed because a line
    // is taken off the strip in the frame after its fade has ended.
    Pass(1.5f);
    Frames(1);
    EXPECT_EQ(Shown(kChat), (std::vector<std::string>{"新"})) << "gone the frame after its fade ended";
    EXPECT_EQ(ContainerCount(kChat), 1u);
    // Now 60.5 s, past the newer line's end, so both the list and the container must be empty.
    Pass(10.f);
    Frames(1);
    EXPECT_TRUE(Lines(kChat).empty());
    EXPECT_EQ(ContainerCount(kChat), 0u);
}

TEST_F(ChatStripLines, AHornLineHoldsThenFadesWhileItsTextScrollsTwice)
{
    SChatBaseInfo r = Record(CHATCHANNEL_HORN, std::string("卖") + kMark + "便宜");
    r.links[0] = ItemLink(kSword);
    ASSERT_NO_FATAL_FAILURE(Say(r));
    ASSERT_EQ(Lines(kHorn).size(), 1u);
    const CChatLine* line = Lines(kHorn).front();
    EXPECT_EQ(HornText(line), "卖青锋剑便宜") << "each piece once, the link as its item's name";
    // The channel tag, the name and the separator are pieces of the line itself and stand still;
    // only the message scrolls in the marquee.
    EXPECT_EQ(Pieces(line).front(), Tag(100120020));
    EXPECT_NE(PieceWithText(line, "路人甲"), nullptr);
    EXPECT_NE(PieceWithText(line, T(100120008)), nullptr);
    Dax::CMarquee* marquee = MarqueeOf(line);
    ASSERT_NE(marquee, nullptr);
    EXPECT_FLOAT_EQ(marquee->getViewSize().width, Px(500));
    EXPECT_FLOAT_EQ(marquee->getViewSize().height, Px(28));
    EXPECT_TRUE(marquee->isPlaying());
    engine::Node* text = marquee->GetContainer();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->getZOrder(), 10);
    const float start = text->getPositionX();
    EXPECT_FLOAT_EQ(start, Px(500)) << "the text enters at the right edge";

    // The line, its marquee and text are the strip's: each read below waits for the line to
    // be still on it.
    Pass(7.9f);
    ASSERT_EQ(Lines(kHorn).size(), 1u) << "7.9 s: still shown";
    ASSERT_EQ(Lines(kHorn).front(), line);
    EXPECT_EQ(line->getOpacity(), 255) << "fully shown for 8 s";
    EXPECT_LT(text->getPositionX(), start);
    Pass(7.2f);  // 15.1 s: the second pass has begun
    ASSERT_EQ(Lines(kHorn).size(), 1u) << "15.1 s: still shown";
    ASSERT_EQ(Lines(kHorn).front(), line);
    // Within one pass x only falls from Px(500). Being right of the middle after 15.1 s means that
    // the text has come in again from the right edge.
    EXPECT_GT(text->getPositionX(), Px(250));
    EXPECT_FALSE(marquee->isEnd());
    // The fade starts after the 8 s hold, so 15.1 s is 7.1 s into its 20 s: 255 * (1 - 0.355) is
    // about 164.
    EXPECT_NEAR(line->getOpacity(), 255 * (1.f - 7.1f / 20.f), 8);
    Pass(12.f);
    EXPECT_EQ(Lines(kHorn).size(), 1u) << "27.1 s: still fading";
    Pass(1.f);
    Frames(1);
    EXPECT_TRUE(Lines(kHorn).empty()) << "gone after 8 + 20 s";
}

TEST_F(ChatStripLines, AHornWithoutTextShowsNothing)
{
    // The text is a single mark, so once the link expands to nothing the whole message is empty,
    // and then no horn line is built at all.
    SChatBaseInfo r = Record(CHATCHANNEL_HORN, std::string(1, kMark));
    r.links[0] = ItemLink(kSword);
    r.links[0].nKind = 2;  // not an item: expands to nothing
    ASSERT_NO_FATAL_FAILURE(Say(r));
    SChatBaseInfo missing = Record(CHATCHANNEL_HORN, std::string(1, kMark));
    // The link is of the item kind this time, but no item has this id, so there is no name to put
    // in and the result is the same.
    missing.links[0] = ItemLink(999999);
    ASSERT_NO_FATAL_FAILURE(Say(missing));
    EXPECT_TRUE(Lines(kHorn).empty());
    EXPECT_EQ(ContainerCount(kHorn), 0u);
}

// Eleven marks in a horn text: the eleventh reads no slot and adds no name.
TEST_F(ChatStripLines, AHornMarkPastTheTenthAddsNothing)
{
    SChatBaseInfo r = Record(CHATCHANNEL_HORN, "");
    std::string want;
    for (int i = 0; i < 11; ++i) {
        // The letters keep the marks apart in the result. The seven items repeat, so i = 8 gives
        // "i药1" and i = 9 gives "j药2"; the text ends in a bare "k" for the eleventh mark.
        r.strContent += std::string(1, 'a' + i) + kMark;
        want += std::string(1, 'a' + i) + (i < 10 ? "药" + std::to_string(i % 7) : "");
        // Ten slots are filled for eleven marks; the guard keeps the test itself from writing past
        // the tenth.
        if (i < 10)
            r.links[i] = ItemLink(kColourItem0 + i % 7);
    }
    EXPECT_EQ(CChatPrompt::_ParseInfo(r), want);
}

// Every cut of a chat line with two links, and of a private line, leaves the strips as
// they were; the whole message then shows.
TEST_F(ChatStripLines, ChatMessagesCutShortShowNothing)
{
    // The links carry a count, an attribute and a text of their own, so that the cuts also fall
    // inside these parts of the message.
    SChatBaseInfo r = Record(CHATCHANNEL_WORLD, std::string("a") + kMark + "b" + kMark);
    r.links[0] = ItemLink(kSword, 2);
    r.links[0].item.attrs[0] = Dax::SAtrribut{3, 4};
    r.links[1] = ItemLink(kRing);
    r.links[1].item.strText = "附言";
    SChatBaseInfo p = r;
    p.nChannel = CHATCHANNEL_PRIVATE;
    const struct {
        unsigned int id;
        std::string whole;
    } messages[] = {{111101, ChatLineMsg(r)}, {111103, PrivateLineMsg(p)}};
    for (const auto& m : messages) {
        SCOPED_TRACE(m.id);
        // Taken anew for each message: 0 for the first and 1 for the second, whose whole form adds
        // to the line already shown. Both stay below the strip's limit of 3, so a line wrongly
        // added would change the size.
        const size_t before = Lines(kChat).size();
        for (size_t n = 0; n < m.whole.size(); ++n) {
            // The return value says that the strip takes this id, not that a line was shown, so it
            // is true even for a cut of 0 bytes.
            EXPECT_TRUE(Strip()->MessageProc(m.id, m.whole.data(), static_cast<unsigned int>(n)));
            ASSERT_EQ(Lines(kChat).size(), before) << "cut at " << n;
        }
        // Once through the server as well.
        ASSERT_TRUE(Arrives(m.id, m.whole.substr(0, m.whole.size() - 1)));
        EXPECT_EQ(Lines(kChat).size(), before);
        // The same bytes at full length do show a line, which proves that the cuts were refused
        // for their length and not for their content.
        ASSERT_TRUE(Arrives(m.id, m.whole));
        ASSERT_EQ(Lines(kChat).size(), before + 1);
        EXPECT_EQ(TextOf(Lines(kChat).front()), "a青锋剑b玉戒");
    }
}

TEST_F(ChatStripLines, TheStripAnswersForTheMessagesItTakes)
{
    const SChatBaseInfo r = Record(CHATCHANNEL_WORLD, "x");
    // The temporary string lives until the end of the full expression, so the pointer stays valid
    // during the call.
    EXPECT_TRUE(Strip()->MessageProc(111101, ChatLineMsg(r).data(), 4));
    EXPECT_TRUE(Strip()->MessageProc(111103, nullptr, 0));
    EXPECT_TRUE(Strip()->MessageProc(109102, nullptr, 0));
    // The strip leaves this notice alone, although the chat store does keep one that comes under
    // the same id.
    EXPECT_FALSE(Strip()->MessageProc(109106, nullptr, 0));
    // The HUD row's moves are not followed: the forms stay where they were built.
    ASSERT_NE(Strip()->GetStrip(kChat).form, nullptr) << "the chat strip was built";
    // A copy, so the later comparisons are with the position before any of these messages. The
    // half-second frame gives a move time to show.
    const engine::Vec2 at = Strip()->GetStrip(kChat).form->getPosition();
    for (unsigned int id : {284u, 285u, 111102u}) {
        EXPECT_FALSE(Strip()->MessageProc(id, nullptr, 0)) << id;
        Frames(1, 0.5f);
        EXPECT_EQ(Strip()->GetStrip(kChat).form->getPosition(), at) << id;
    }
}

} // namespace

namespace {

using namespace chattest;

// The host's HUD summary: one line per strip line, newest first, the texts in reading
// order and a horn line's scrolling text last.
class ChatStripSummary : public ChatTest {
protected:
    void WriteAssets() override
    {
        // A failure here returns before the base class writes its own assets.
        ASSERT_TRUE(uiw::SaveHudRowAssets(m_assets));
        ChatTest::WriteAssets();
    }
    static std::string Summary()
    {
        // The first call, without a buffer, only asks for the length, which does not count the
        // closing zero. For a length of 5 the buffer has 6 bytes, and the resize to 5 drops the
        // zero again.
        const int length = valto_hudSummary(nullptr, 0);
        if (length <= 0)
            return std::string();
        std::string text(static_cast<size_t>(length) + 1, '\0');
        EXPECT_EQ(valto_hudSummary(&text[0], length + 1), length);
        text.resize(static_cast<size_t>(length));
        return text;
    }
    static std::vector<std::string> StripLines(const std::string& summary)
    {
        std::vector<std::string> out;
        size_t at = 0;
        while ((at = summary.find("  chat strip (", at)) != std::string::npos) {
            // If the last line has no newline, end is npos: substr then takes the rest and the
            // next find starts at npos and ends the loop. The two leading spaces stay in each
            // result.
            const size_t end = summary.find('\n', at);
            out.push_back(summary.substr(at, end - at));
            at = end;
        }
        return out;
    }
};

TEST_F(ChatStripSummary, TheHudSummaryPrintsTheStripsLines)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // A strip without lines prints nothing, not even its heading.
    EXPECT_TRUE(StripLines(Summary()).empty());
    ASSERT_TRUE(Arrives(111101, ChatLineMsg(Record(Dax::CHATCHANNEL_WORLD, "你好"))));
    ASSERT_TRUE(Arrives(111101, ChatLineMsg(Record(Dax::CHATCHANNEL_TEAM, "集合", "队长", kPartner))));
    ASSERT_TRUE(Arrives(109102, SystemNoticeMsg(6, "维护")));
    ASSERT_TRUE(Arrives(111101, ChatLineMsg(Record(Dax::CHATCHANNEL_HORN, "号外"))));
    Frames(1);
    // Strips follow each other as chat, system, horn, and within the chat strip the team line
    // stands first because it was said last. The system line has no speaker, so its words follow
    // the tag directly.
    EXPECT_EQ(StripLines(Summary()),
              (std::vector<std::string>{"  chat strip (chat): " + Tag(100120018) + "队长" + T(100120008) + "集合",
                                        "  chat strip (chat): " + Tag(100120015) + "路人甲" + T(100120008) + "你好",
                                        "  chat strip (system): " + Tag(100120001) + "维护",
                                        "  chat strip (horn): " + Tag(100120020) + "路人甲" + T(100120008) + "号外"}));
}

} // namespace
