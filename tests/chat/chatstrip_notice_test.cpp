// The chat strip's notices in the running client: system notices on the system strip
// (plain and JSON texts, numbered marks, texts that come to nothing), private system
// notices and personal world notices as lines of the system sender on the chat strip,
// the strips hidden while the chat window is open, the forms raised over the HUD's
// player row, and the three strip counts above twenty.

#include <algorithm>
#include <climits>

#include "ChatStripKit.h"
#include "DeepJson.h"

#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ui/HudRowLayouts.h"

namespace {

using namespace chattest;
using Dax::CHATCHANNEL_COMMON;
using Dax::CHATCHANNEL_FACTION;
using Dax::CHATCHANNEL_PRIVATE;
using Dax::CHATCHANNEL_TEAM;
using Dax::CHATCHANNEL_WORLD;

// The values double as array indexes in the row test below, where the boxes are listed as chat,
// system, horn, so they must stay 0, 1 and 2 in that order.
const int kChat = CChatPrompt::kChatStrip, kSys = CChatPrompt::kSystemStrip, kHorn = CChatPrompt::kHornStrip;

class ChatStripNotice : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        // A fatal assertion inside a called function leaves that function alone. This wrapper
        // passes the failure on, so SetUp stops and the test body does not run.
        ASSERT_NO_FATAL_FAILURE(Enter());
    }
    // The one text widget of the newest system line, or null.
    Dax::CStaticText* NewestSystemText()
    {
        if (Lines(kSys).empty())
            return nullptr;
        const std::vector<Dax::CStaticText*> texts = ChildrenOf<Dax::CStaticText>(Lines(kSys).front());
        // A line with no text widget or with several also yields null, so asserting non-null
        // proves that the label and the message share a single widget.
        return texts.size() == 1 ? texts[0] : nullptr;
    }
    std::string NewestSystem()
    {
        Dax::CStaticText* t = NewestSystemText();
        return t ? t->GetText() : std::string();
    }
};

TEST_F(ChatStripNotice, ASystemNoticeShowsInRedBehindTheSystemLabel)
{
    ASSERT_TRUE(Arrives(109102, SystemNoticeMsg(6, "服务器将于{1}点维护，{2}", {"12", "{1}"})));
    Dax::CStaticText* text = NewestSystemText();
    ASSERT_NE(text, nullptr);
    // A parameter holding a later mark is replaced again; the second {1} stays.
    EXPECT_EQ(text->GetText(), Tag(100120001) + "服务器将于12点维护，{1}");
    EXPECT_EQ(ColourText(text->GetColor()), "255,0,0");
    EXPECT_EQ(text->GetAlign(), 4u);
    EXPECT_FLOAT_EQ(text->GetReturnWidth(), static_cast<float>(Strip()->GetLineWidth())) << "wrapped at W";
    const CChatLine* line = Lines(kSys).front();
    EXPECT_FLOAT_EQ(line->getContentSize().width, static_cast<float>(Strip()->GetLineWidth()));
    EXPECT_FLOAT_EQ(line->getContentSize().height, text->getContentSize().height + Px(5));
    Frames(1);
    ASSERT_EQ(Lines(kSys).size(), 1u) << "the notice stays through the frame";
    ASSERT_EQ(Lines(kSys).front(), line);
    EXPECT_EQ(DrawnTexts(Strip()->GetStrip(kSys).form.get()), (std::vector<std::string>{text->GetText()}));
    EXPECT_TRUE(Lines(kChat).empty());
}

TEST_F(ChatStripNotice, SystemNoticeTextsAsTheyAreShown)
{
    // How a text is read depends on its start. Led by ps, it is parsed as JSON, t is shown, and
    // the first {@} is taken out with no name in its place: "{@}开服{@}" becomes "开服{@}" and 甲 does
    // not appear. An object led by t is not parsed and shows as typed. A text led by ps that fails
    // to parse, or whose t is missing, not a string or empty once its mark is gone, adds no line.
    const struct {
        const char* what;
        std::string text;
        std::string shown;  // empty: nothing shown
    } cases[] = {
        {"JSON led by ps: t without its first mark", R"({"ps":[{"type":1,"name":"甲"}],"t":"{@}开服{@}"})", "开服{@}"},
        {"JSON led by t: the raw text", R"({"t":"{@}开服","ps":[]})", R"({"t":"{@}开服","ps":[]})"},
        {"plain text", "欢迎", "欢迎"},
        {"JSON that does not parse", R"({"ps":[ "t":)", ""},
        {"JSON nested too deep", R"({"ps":)" + DeepJsonArrays() + R"(,"t":"{@}x"})", ""},
        {"t not a string", R"({"ps":[],"t":5})", ""},
        {"t an array", R"({"ps":[],"t":["x"]})", ""},
        {"no t", R"({"ps":[]})", ""},
        {"t only a mark", R"({"ps":[],"t":"{@}"})", ""},
        {"an empty text", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = Lines(kSys).size();
        ASSERT_TRUE(Arrives(109102, SystemNoticeMsg(6, c.text)));
        if (c.shown.empty()) {
            EXPECT_EQ(Lines(kSys).size(), before);
        } else {
            EXPECT_EQ(NewestSystem(), Tag(100120001) + c.shown);
        }
    }
}

TEST_F(ChatStripNotice, OtherKindsOfSystemNoticeShowNoSystemLine)
{
    // Kinds 30, 32, 33 and 34 do become chat lines when they come as message 109106, but not as
    // 109102. Kinds 6 and 31 are left out because they do show something here, on the system strip
    // and the chat strip.
    for (int kind : {0, 4, 5, 7, 30, 32, 33, 34, 255}) {
        SCOPED_TRACE(kind);
        ASSERT_TRUE(Arrives(109102, SystemNoticeMsg(kind, "别处")));
    }
    EXPECT_TRUE(Lines(kSys).empty());
    EXPECT_TRUE(Lines(kChat).empty());
}

// A private system notice becomes a private line of the system sender and tells the
// chat window to refresh.
TEST_F(ChatStripNotice, APrivateSystemNoticeIsALineOfTheSystemSender)
{
    // Throws away what was handled while entering, so a 244 found later comes from this notice.
    TakeHandled();
    ASSERT_TRUE(Arrives(109102, SystemNoticeMsg(31, "你的{1}到了", {"包裹"})));
    ASSERT_EQ(Lines(kChat).size(), 1u);
    const CChatLine* line = Lines(kChat).front();
    EXPECT_EQ(line->GetChannel(), CHATCHANNEL_PRIVATE);
    EXPECT_TRUE(line->IsClientMade());
    EXPECT_EQ(line->GetSenderID(), Dax::kChatClientSenderId);
    EXPECT_EQ(ContentOf(line), "你的包裹到了");
    ASSERT_NE(NameLink(line), nullptr);
    EXPECT_EQ(NameLink(line)->GetText(), T(100120001));
    EXPECT_EQ(ColourText(NameLink(line)->GetColor()), "227,207,87");
    Frames(2);
    bool refreshed = false;
    for (const hudtest::Handled& h : TakeHandled())
        refreshed = refreshed || (h.id == 244 && h.payload.empty());
    EXPECT_TRUE(refreshed) << "244 with an empty payload";

    // With the private filter off the strip still shows it: its test is the chat store's.
    Store()->SetChannelCheck(CHATCHANNEL_PRIVATE, false);
    ASSERT_TRUE(Arrives(109102, SystemNoticeMsg(31, "再来")));
    EXPECT_EQ(ContentOf(Newest(kChat)), "再来");
}

TEST_F(ChatStripNotice, PersonalWorldNoticesBecomeLinesOnTheirChannel)
{
    const struct {
        int kind;
        int channel;  // -1: nothing shown
    } cases[] = {{30, CHATCHANNEL_TEAM}, {32, CHATCHANNEL_FACTION}, {33, CHATCHANNEL_COMMON},
                 {34, CHATCHANNEL_WORLD}, {31, -1},          {35, -1}, {6, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Putting the kind in the text keeps the rows apart, so an old line still on the strip
        // cannot pass for a new one: at kind 31 the newest line still reads 通告34.
        const std::string text = "通告" + std::to_string(c.kind);
        EXPECT_FALSE(Strip()->MessageProc(109106, WorldNoticeMsg(c.kind, text).data(),
                                          static_cast<unsigned int>(WorldNoticeMsg(c.kind, text).size())));
        const bool shown = !Lines(kChat).empty() && ContentOf(Newest(kChat)) == text;
        EXPECT_EQ(shown, c.channel >= 0);
        if (!shown)
            continue;
        const CChatLine* line = Lines(kChat).front();
        EXPECT_EQ(line->GetChannel(), c.channel);
        EXPECT_TRUE(line->IsClientMade());
        ASSERT_NE(NameLink(line), nullptr);
        EXPECT_EQ(NameLink(line)->GetText(), T(100120001));
    }
    // Through the game server: kind 33 reaches the strip.
    ASSERT_TRUE(Arrives(109106, WorldNoticeMsg(33, "经服务器")));
    EXPECT_EQ(ContentOf(Newest(kChat)), "经服务器");
    // The channel's filter off: nothing.
    Store()->SetChannelCheck(CHATCHANNEL_COMMON, false);
    // Kind 33 goes to the common channel and, unlike the private system notice, obeys that
    // channel's filter. The proof is that the newest line is still the previous one.
    ASSERT_TRUE(Arrives(109106, WorldNoticeMsg(33, "看不见")));
    EXPECT_EQ(ContentOf(Newest(kChat)), "经服务器");
}

TEST_F(ChatStripNotice, PersonalWorldNoticeJsonFillsItsMarks)
{
    const std::string map = "map" + std::to_string(hudtest::kMapId);
    // Elements fill marks in order, and one that yields nothing still uses up its mark: in the
    // third row the unknown map, the type given as text and the bare 7 each empty one mark, so
    // "a{@}b{@}c{@}d{@}" becomes "abcd乙". Marks beyond the last element stay, like the trailing
    // one in the first row. With a single element, or a ps that is no array, the first mark is
    // dropped unfilled, so 张三 does not appear in the second row.
    const struct {
        const char* what;
        std::string text;
        std::string shown;
    } cases[] = {
        {"a player and a map",
         R"({"ps":[{"type":1,"name":"张三"},{"type":2,"mapid":)" + std::to_string(hudtest::kMapId) +
             R"(}],"t":"{@}在{@}击败了首领{@}"})",
         "张三在" + map + "击败了首领{@}"},
        {"one element: the first mark goes", R"({"ps":[{"type":1,"name":"张三"}],"t":"{@}来了{@}"})", "来了{@}"},
        {"an unknown map, a type not a number, an element not an object",
         R"({"ps":[{"type":2,"mapid":999},{"type":"1","name":"x"},7,{"type":1,"name":"乙"}],"t":"a{@}b{@}c{@}d{@}"})",
         "abcd乙"},
        {"a map id not a number", R"({"ps":[{"type":2,"mapid":"3001"},{"type":1}],"t":"[{@}][{@}]"})", "[][]"},
        {"ps not an array", R"({"ps":{"type":1},"t":"x{@}y"})", "xy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string msg = WorldNoticeMsg(34, c.text);
        Strip()->MessageProc(109106, msg.data(), static_cast<unsigned int>(msg.size()));
        ASSERT_FALSE(Lines(kChat).empty());
        EXPECT_EQ(ContentOf(Newest(kChat)), c.shown);
    }
    // A text that comes to nothing makes a line that draws nothing.
    for (const std::string& text : {std::string(R"({"ps":[)"), R"({"ps":)" + DeepJsonArrays() + R"(,"t":"x"})"}) {
        // The system strip adds no line for such a text, but the chat strip gets one without
        // children. The last row's line had content, so on the first pass zero children at the
        // front also proves that a new line was added.
        const std::string broken = WorldNoticeMsg(34, text);
        Strip()->MessageProc(109106, broken.data(), static_cast<unsigned int>(broken.size()));
        EXPECT_EQ(Lines(kChat).front()->getChildrenCount(), 0u);
    }
}

TEST_F(ChatStripNotice, NoticesCutShortShowNothing)
{
    const std::string system = SystemNoticeMsg(6, "维护{1}", {"中"});
    const std::string world = WorldNoticeMsg(34, "世界{1}", {"中"});
    // Tries every proper prefix, from zero bytes to one short of the whole; a notice must be
    // complete before a line is made from it. False for 109106 does not mark the cut, since
    // complete notices return it too.
    for (size_t n = 0; n < system.size(); ++n)
        EXPECT_TRUE(Strip()->MessageProc(109102, system.data(), static_cast<unsigned int>(n))) << n;
    for (size_t n = 0; n < world.size(); ++n)
        EXPECT_FALSE(Strip()->MessageProc(109106, world.data(), static_cast<unsigned int>(n))) << n;
    EXPECT_TRUE(Lines(kSys).empty());
    EXPECT_TRUE(Lines(kChat).empty());
    Strip()->MessageProc(109102, system.data(), static_cast<unsigned int>(system.size()));
    Strip()->MessageProc(109106, world.data(), static_cast<unsigned int>(world.size()));
    EXPECT_EQ(NewestSystem(), Tag(100120001) + "维护中");
    EXPECT_EQ(ContentOf(Newest(kChat)), "世界中");
}

TEST_F(ChatStripNotice, TheStripsHideWhileTheChatWindowIsOpen)
{
    ASSERT_TRUE(Arrives(111101, ChatLineMsg(Record(CHATCHANNEL_WORLD, "早"))));
    ASSERT_TRUE(Arrives(109102, SystemNoticeMsg(6, "维护")));
    ASSERT_TRUE(Arrives(111101, ChatLineMsg(Record(Dax::CHATCHANNEL_HORN, "喊"))));
    Frames(1);
    for (int which : {kChat, kSys, kHorn}) {
        ASSERT_NE(Strip()->GetStrip(which).form, nullptr) << which;
        ASSERT_NE(Strip()->GetStrip(which).container, nullptr) << which;
    }
    for (int which : {kChat, kSys, kHorn})
        EXPECT_TRUE(Strip()->GetStrip(which).container->isVisible()) << which;
    Store()->SetChatFormOpen(true);
    Frames(1);
    for (int which : {kChat, kSys, kHorn})
        EXPECT_FALSE(Strip()->GetStrip(which).container->isVisible()) << which;
    EXPECT_TRUE(DrawnTexts(Strip()->GetStrip(kChat).form.get()).empty());
    // Lines go on fading and leave while hidden.
    Pass(30.f);
    // The 30 seconds exceed the system line's 20 and the horn line's 28 but not the chat line's
    // life. One frame then clears both strips, as each holds a single line.
    Frames(1);
    EXPECT_TRUE(Lines(kSys).empty()) << "the system line's 20 s passed";
    EXPECT_TRUE(Lines(kHorn).empty()) << "the horn line's 28 s passed";
    EXPECT_EQ(Lines(kChat).size(), 1u);
    Store()->SetChatFormOpen(false);
    Frames(1);
    for (int which : {kChat, kSys, kHorn})
        EXPECT_TRUE(Strip()->GetStrip(which).container->isVisible()) << which;
    EXPECT_EQ(ContainerCount(kSys), 0u);
    EXPECT_EQ(DrawnTexts(Strip()->GetStrip(kChat).form.get()).size(), 4u) << "the chat line shows again";
}

// The player row of the HUD open when a strip is built: its forms stand 82 design
// pixels higher than laid out.
class ChatStripOverRow : public ChatTest {
protected:
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveHudRowAssets(m_assets));
        ChatTest::WriteAssets();
    }
};

TEST_F(ChatStripOverRow, AStripBuiltWhileTheRowIsOpenStandsHigher)
{
    // The fixture leaves Enter to the test body, where the hub's strip is built while the row is
    // still closed.
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The hub's strip stands; then the head asks for the row (235), which builds the
    // player buttons' form.
    ASSERT_EQ(Dax::CMainBtnsLogic::GetInstance(), nullptr);
    // Seven zero bytes, in groups of 4, 1 and 2. The count-and-character constructor is needed
    // because a string made from a literal such as "\0" would end at its first zero byte and come
    // out empty.
    Post(235, std::string(4, '\0') + std::string(1, '\0') + std::string(2, '\0'));
    Frames(2);
    Pass(0.25f);
    Dax::CMainBtnsLogic* row = Dax::CMainBtnsLogic::GetInstance();
    ASSERT_NE(row, nullptr);
    ASSERT_NE(row->GetOneForm(), nullptr) << "the row's player buttons are up";
    CChatPrompt raised;
    ASSERT_TRUE(raised.Init());
    const uiw::ChatStripBox boxes[] = {uiw::kChatStripBox, uiw::kSysStripBox, uiw::kHornStripBox};
    for (int which : {kChat, kSys, kHorn}) {
        SCOPED_TRACE(which);
        const CChatPrompt::SStrip& strip = raised.GetStrip(which);
        ASSERT_TRUE(strip.form);
        // The home keeps the laid-out place and the raise goes on the form alone, so the two y
        // values differ by exactly the 82 design pixels.
        EXPECT_FLOAT_EQ(strip.home.x, Px(boxes[which].x));
        EXPECT_FLOAT_EQ(strip.home.y, Px(boxes[which].y)) << "the home is the laid-out place";
        EXPECT_FLOAT_EQ(strip.form->getPositionY(), Px(boxes[which].y) + Px(82));
        EXPECT_FLOAT_EQ(Strip()->GetStrip(which).form->getPositionY(), Px(boxes[which].y))
            << "the hub's strip, built before the row, stays";
    }
    EXPECT_FALSE(raised.Init()) << "a second build";
}

// A strip whose layout lacks its scroll area stays unusable, and the ones after it are
// not built.
class ChatStripBroken : public ChatTest {
protected:
    void WriteAssets() override
    {
        // The base writes its assets first and the layout without "flip_area1" goes over the
        // system strip's file afterwards; in the opposite order a complete layout could replace
        // the broken one.
        ChatTest::WriteAssets();
        uiw::LayoutCuts cuts;
        cuts.without = {"flip_area1"};
        ASSERT_TRUE(uiw::WriteSysStripLayout(Asset("ui/960X640/chat_sys.ui"), cuts));
    }
};

TEST_F(ChatStripBroken, AStripWithoutItsScrollAreaDropsItsMessages)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Strips are built in the order chat, system, horn. The build stops at the one whose scroll
    // area is not found, so chat has its container and the two after it have none.
    EXPECT_TRUE(Strip()->GetStrip(kChat).container != nullptr) << "built before the broken one";
    EXPECT_EQ(Strip()->GetStrip(kSys).container, nullptr);
    EXPECT_EQ(Strip()->GetStrip(kHorn).container, nullptr) << "not built after it";
    EXPECT_EQ(Window("chat_pur"), nullptr) << "nothing is registered";
    ASSERT_TRUE(Arrives(109102, SystemNoticeMsg(6, "维护")));
    ASSERT_TRUE(Arrives(111101, ChatLineMsg(Record(CHATCHANNEL_WORLD, "早"))));
    ASSERT_TRUE(Arrives(111101, ChatLineMsg(Record(Dax::CHATCHANNEL_HORN, "喊"))));
    EXPECT_TRUE(Lines(kSys).empty());
    EXPECT_TRUE(Lines(kHorn).empty());
    EXPECT_TRUE(Lines(kChat).empty()) << "a chat line needs the horn strip as well";
    Frames(2);
}

TEST(ChatStripLimits, AStripCountAboveTwentyCountsAsTwenty)
{
    // Settings below zero count as 0, those from 0 to 20 stand, and larger ones are held at 20, as
    // 21 and the largest int show.
    const struct {
        int setting, lines;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {3, 3}, {20, 20}, {21, 20}, {5000, 20}, {2147483647, 20}};
    for (const auto& c : cases)
        EXPECT_EQ(CChatPrompt::StripLimit(c.setting), c.lines) << c.setting;
}

// The strip as "chat.xml" sets it: counts, lives, its line width and spacing.
class ChatStripSettings : public ChatTest {
protected:
    void SetUp() override
    {
        // The settings go in before the base set-up and Enter, so that they are there when the
        // strip is built. 25 and 5000 lie above the cap of twenty, 0 leaves the system strip
        // without lines, and 5 is a life in seconds.
        m_config.Section("chat", {{"chatmessage_show", 25},
                                  {"chatmessage_life", 5},
                                  {"sysmessage_show", 0},
                                  {"trumpetmessage_show", 5000},
                                  {"chat_width2", 300},
                                  {"chat_hcaps2", 20}});
        ChatTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Enter());
    }
};

TEST_F(ChatStripSettings, TheStripFollowsItsSettings)
{
    EXPECT_EQ(Strip()->GetLineWidth(), static_cast<int>(Px(300)));
    EXPECT_EQ(Strip()->GetLineSpacing(), static_cast<int>(Px(20)));
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(Arrives(111101, ChatLineMsg(Record(CHATCHANNEL_WORLD, "第" + std::to_string(i)))));
    ASSERT_EQ(Lines(kChat).size(), 20u) << "a count above twenty counts as twenty";
    EXPECT_EQ(ContentOf(Newest(kChat)), "第24");
    EXPECT_EQ(ContentOf(Lines(kChat).back()), "第5");
    EXPECT_EQ(Lines(kChat).front()->getContentSize().width, Px(300));
    for (int i = 0; i < 22; ++i)
        ASSERT_TRUE(Arrives(111101, ChatLineMsg(Record(Dax::CHATCHANNEL_HORN, "喊" + std::to_string(i)))));
    EXPECT_EQ(Lines(kHorn).size(), 20u);
    ASSERT_TRUE(Arrives(109102, SystemNoticeMsg(6, "维护")));
    EXPECT_TRUE(Lines(kSys).empty()) << "a count of 0 shows no line";
    EXPECT_EQ(ContainerCount(kSys), 0u);
    // Five seconds of life; the oldest leaves first, one a frame.
    Pass(5.5f);
    ASSERT_GE(Lines(kChat).size(), 18u);
    // Each turn asserts that exactly one line went, which also makes the loop end: a frame that
    // removed none would fail the test rather than spin.
    while (!Lines(kChat).empty()) {
        const size_t before = Lines(kChat).size();
        // A copy of the text is needed, because the frame removes the line it came from.
        const std::string oldest = ContentOf(Lines(kChat).back());
        Frames(1);
        ASSERT_EQ(Lines(kChat).size(), before - 1) << "one line a frame";
        if (!Lines(kChat).empty()) {
            EXPECT_NE(ContentOf(Lines(kChat).back()), oldest) << "the oldest went";
        }
    }
}


// A spacing or width from "chat.xml" too large for an int once made physical stops at the
// int's end: the strip still lays each older line higher than the newer one.
struct SHugeSetting {
    int setting;
    int screenWidth, screenHeight;  // the UI scale the lines arrive at; 0 keeps the fixture's
};

class ChatStripHugeSettings : public ChatTest, public ::testing::WithParamInterface<SHugeSetting> {
protected:
    void SetUp() override
    {
        m_config.Section("chat", {{"chat_width2", GetParam().setting}, {"chat_hcaps2", GetParam().setting}});
        ChatTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Enter());
    }
    // The cut of a physical length, held to the int's range.
    static int Cut(float physical) { return physical >= 2147483648.f ? INT_MAX : static_cast<int>(physical); }
};

TEST_P(ChatStripHugeSettings, OlderLinesStillStandHigher)
{
    const int setting = GetParam().setting;
    // 2147483648.f is exactly 2 to the 31st, the first whole value an int cannot hold, and casting
    // such a float to int is undefined, so Cut tests for it before converting. The setting becomes
    // a float here, and 2147483647 rounds up to that same value.
    EXPECT_EQ(Strip()->GetLineSpacing(), Cut(Px(static_cast<float>(setting))));
    EXPECT_EQ(Strip()->GetLineWidth(), Cut(Px(static_cast<float>(setting))));
    if (GetParam().screenWidth > 0) {
        ASSERT_NE(Dax::CSystemSetting::GetInstance(), nullptr);
        // The strip is already built with the spacing checked above; the lines now arrive under a
        // different UI scale.
        Dax::CSystemSetting::GetInstance()->SetScale(GetParam().screenWidth, GetParam().screenHeight);
    }
    ASSERT_TRUE(Arrives(111101, ChatLineMsg(Record(CHATCHANNEL_WORLD, "早"))));
    ASSERT_TRUE(Arrives(111101, ChatLineMsg(Record(CHATCHANNEL_WORLD, "安"))));
    ASSERT_EQ(Lines(kChat).size(), 2u);
    const float newest = Lines(kChat).front()->getPositionY();
    const float older = Lines(kChat).back()->getPositionY();
    // The newest line stands at 0 and the older one above it by a line and a gap. A sum that
    // wrapped past the int's end would come out negative and fail the lower bound that follows.
    EXPECT_FLOAT_EQ(newest, 0.f);
    EXPECT_GE(older, std::min(2147483647.f, Px(static_cast<float>(setting)) * std::min(1.f, Scale())))
        << "the older line stands a line and a gap higher";
    Frames(2);
}

// 2147483520 is the largest float below 2 to the 31st, since floats just under it lie 128 apart.
// 2147483647 rounds up out of the int's range, and 2000000000 fits unless the scale enlarges it.
// The last two rows repeat two of these settings with a UI scale set after the build.
INSTANTIATE_TEST_SUITE_P(Settings, ChatStripHugeSettings,
                         ::testing::Values(SHugeSetting{2000000000, 0, 0}, SHugeSetting{2147483520, 0, 0},
                                           SHugeSetting{2147483647, 0, 0}, SHugeSetting{2000000000, 1920, 1280},
                                           SHugeSetting{2147483647, 1920, 1280}));

} // namespace
