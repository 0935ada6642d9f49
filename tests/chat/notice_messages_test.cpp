// The notices of module 109 and client 109101 on the game world's roads: how each
// layout is read, how its marks are filled and where its type sends it; short and
// damaged messages show nothing.

#include "NoticeKit.h"

#include <algorithm>

namespace noticetest {
namespace {

// Sends notices to the client and checks which of the three displays changes: a tip, the scrolling
// marquee or a report row. Client notices go in through Posted and server notices through the game
// server, while MessageProc is called directly where its return value matters. Every test enters
// the world first, because the notices are reached through it. A snapshot taken before a message
// and compared afterwards shows whether anything changed, which is how refused messages are told
// from accepted ones.
class NoticeMessagesTest : public NoticeTest {
protected:
    // What the notices show, to see that a message changed nothing.
    struct SShown {
        std::vector<std::string> tips;
        std::string marquee;
        // Kept beside the text because the marquee's text alone does not tell whether it is
        // running.
        bool playing = false;
        std::vector<std::string> rows;
        // Every field has to take part here; one left out would let a change in it pass as
        // "nothing shown".
        bool operator==(const SShown& o) const
        {
            return tips == o.tips && marquee == o.marquee && playing == o.playing && rows == o.rows;
        }
    };
    SShown Shown() const
    {
        SShown s;
        s.tips = TipTexts();
        s.marquee = Notices()->GetMarqueeText();
        s.playing = Notices()->IsMarqueePlaying();
        s.rows = Rows();
        return s;
    }
    // The newest report row's text; "<missing>" when there is none, so the check fails.
    std::string NewestRowText() const
    {
        const auto& rows = Notices()->GetReportRows();
        // The emptiness check must come first, since back() on an empty vector is undefined. The
        // row pointer itself is checked too before it is read.
        return !rows.empty() && rows.back() ? rows.back()->strText : std::string("<missing>");
    }
};

TEST_F(NoticeMessagesTest, AClientNoticeGoesWhereItsTypeSendsIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const engine::Color3B white(255, 255, 255), red(255, 0, 0), yellow(255, 255, 0);
    // Types 0 and 1 have their own icon and colour, 4 goes to the marquee, 5 to the report rows
    // and 6 nowhere. The other values tried, up to 255, share the success icon and yellow.
    struct Case {
        uint8_t type;
        const char* where;  // tip, marquee, report or nowhere
        const char* icon;
        engine::Color3B colour;
    } cases[] = {{0, "tip", "inf_ban.png", white},       {1, "tip", "inf_error.png", red},
                 {2, "tip", "inf_success.png", yellow},  {3, "tip", "inf_success.png", yellow},
                 {7, "tip", "inf_success.png", yellow},  {255, "tip", "inf_success.png", yellow},
                 {4, "marquee", nullptr, white},        {5, "report", nullptr, white},
                 {6, "nowhere", nullptr, white}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.type));
        // The type's number makes each text different from the one before, so a new tip, marquee
        // text or row is seen by comparing contents.
        const std::string text = "类型" + std::to_string(c.type) + "\t已满";
        const std::string shown = "类型" + std::to_string(c.type) + " 已满";  // a tab shows as a blank
        const SShown before = Shown();
        Posted(c.type, text);
        // One frame has to be drawn before the tip's glyphs can be asked for their colours.
        Frames(1);  // drawn
        // The place is worked out from what changed against the snapshot, not from the type, so a
        // notice sent to the wrong display fails with the name of that display.
        const std::string where = TipTexts() != before.tips                ? "tip"
                                  : Notices()->GetMarqueeText() != before.marquee ? "marquee"
                                  : Rows() != before.rows                   ? "report"
                                                                            : "nowhere";
        EXPECT_EQ(c.where, where);
        if (where == "tip") {
            const ShowTextData* tip = NewestTip();
            ASSERT_NE(tip, nullptr);
            // A tip's text starts with four blanks that are not part of the message.
            EXPECT_EQ("    " + shown, tip->strText);
            ASSERT_NE(IconOf(tip), nullptr);
            // A type meant for elsewhere has no icon of its own to compare.
            EXPECT_EQ(c.icon ? c.icon : "<not a tip>", IconOf(tip)->GetStrImage());
            const std::vector<engine::Color3B> colours = GlyphColours(tip);
            // Without this check a tip with no glyphs would pass, as the loop below would have
            // nothing to compare.
            EXPECT_FALSE(colours.empty());
            for (const engine::Color3B& colour : colours)
                EXPECT_TRUE(colour == c.colour);
        } else if (where == "marquee") {
            EXPECT_EQ(shown, Notices()->GetMarqueeText());
            EXPECT_TRUE(MarqueeShown());
        } else if (where == "report") {
            EXPECT_EQ(shown, NewestRowText());
        }
    }
}

TEST_F(NoticeMessagesTest, EachLayoutIsReadAndItsMarksFilledInOrder)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    auto typed = [](uint32_t id, uint8_t type, const std::string& text, std::vector<std::string> params) {
        return Notice(id, type, text, params);
    };
    NoticeMessage system = typed(109102, 2, "系统{1}", {"公告"});
    // 109102 carries an extra number. It must be read past for the text to come out right, and it
    // does not appear in the tip.
    system.value = 77;
    // Parameters are applied in order, each to the first match of its mark. "{2}击败了{1}，{1}" with A
    // and B first becomes "{2}击败了A，{1}" and then "B击败了A，{1}". In "{1}!" the first step inserts
    // "{2}", which the second step turns into "x".
    struct Case {
        NoticeMessage notice;
        const char* tip;
        // The icon tells which type was read. The 9 given to 109107, 109108 and 109109 is not in
        // their messages, so they show the icon of type 0.
        const char* icon;
    } cases[] = {
        // The first mark of each parameter only; a later mark stays.
        {typed(109103, 2, "{2}击败了{1}，{1}", {"A", "B"}), "    B击败了A，{1}", "inf_success.png"},
        // A value holding a later mark is filled again at that step.
        {typed(109103, 2, "{1}!", {"{2}", "x"}), "    x!", "inf_success.png"},
        // Marks beyond the parameters stay.
        {typed(109103, 3, "{1}{1}{2}", {"a"}), "    a{1}{2}", "inf_success.png"},
        // Tabs of the text become blanks before the marks are filled; a parameter's stay.
        {typed(109106, 1, "甲\t乙{1}", {"\t丙"}), "    甲 乙\t丙", "inf_error.png"},
        {system, "    系统公告", "inf_success.png"},
        // No type byte: type 0.
        {typed(109107, 9, "无类型{1}", {"甲"}), "    无类型甲", "inf_ban.png"},
        {typed(109108, 9, "八", {}), "    八", "inf_ban.png"},
        {typed(109109, 9, "九{1}", {"九"}), "    九九", "inf_ban.png"},
        // Texts and parameters are never a format.
        {typed(109103, 1, "%s%n{1}%%", {"%d%x"}), "    %s%n%d%x%%", "inf_error.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tip);
        ASSERT_TRUE(FromServer(c.notice));
        ASSERT_NE(NewestTip(), nullptr);
        EXPECT_EQ(c.tip, NewestTip()->strText);
        ASSERT_NE(IconOf(NewestTip()), nullptr);
        EXPECT_EQ(c.icon, IconOf(NewestTip())->GetStrImage());
    }
}

TEST_F(NoticeMessagesTest, MarqueeIdsAndHigherIdsScrollWithoutTheJsonStep)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string json =
        loopback::NoticeJson("{@}来了{1}", {loopback::JsonPlayer("甲"), loopback::JsonPlayer("乙")});
    for (uint32_t id : {109104u, 109105u}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(FromServer(Notice(id, 1, json, {std::to_string(id)})));
        // The expected text is the JSON source itself with only "{1}" replaced, three characters
        // long; its braces, quotes and "{@}" marks scroll as they are.
        std::string filled = json;
        filled.replace(filled.find("{1}"), 3, std::to_string(id));
        EXPECT_EQ(filled, Notices()->GetMarqueeText());
        EXPECT_TRUE(MarqueeShown());
        // Type 1 would make a tip under 109103. For these ids the type does not decide, and the
        // text goes to the marquee.
        EXPECT_TRUE(TipTexts().empty());
    }
    NoticeMessage higher = Notice(109150, 9, "远方{1}\t", {"客"});
    higher.value = 5;
    ASSERT_TRUE(FromServer(higher));
    EXPECT_EQ("远方客\t", Notices()->GetMarqueeText()) << "no tab replacement on this path";
    // The count is unsigned on the wire and taken as signed: 0x8000 and more read none.
    NoticeMessage negative = Notice(109151, 0, "{1}");
    // ownCount makes the encoder write the count given here instead of the number of parameters.
    negative.ownCount = true;
    // 0x8000 read as a signed 16-bit number is -32768, so no parameter is read and "{1}" stays in
    // the text.
    negative.count = 0x8000;
    ASSERT_TRUE(FromServer(negative));
    EXPECT_EQ("{1}", Notices()->GetMarqueeText());
    EXPECT_TRUE(TipTexts().empty());

    // 109110 reads nothing and shows nothing.
    const std::string before = Notices()->GetMarqueeText();
    // The payload would make a tip under 109103, so only the id can be the reason that nothing
    // shows.
    ASSERT_TRUE(FromServer(109110, loopback::EncodeNotice(Notice(109103, 2, "不读"))));
    EXPECT_EQ(before, Notices()->GetMarqueeText());
    EXPECT_TRUE(TipTexts().empty());
    EXPECT_TRUE(Rows().empty());
}

TEST_F(NoticeMessagesTest, ParameterCountsAreCheckedAgainstThePayload)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    std::string eleven, marks;
    std::vector<std::string> params;
    // Builds the marks "{1}" to "{11}" and the parameters "a" to "k", which filled in give
    // "abcdefghijk". The closing brace is part of a mark, so "{1}" does not match inside "{10}" or
    // "{11}".
    for (int k = 1; k <= 11; ++k) {
        marks += "{" + std::to_string(k) + "}";
        params.push_back(std::string(1, static_cast<char>('a' + k - 1)));
        eleven += params.back();
    }
    // Counts of -1 and 0 are accepted and leave the marks in place. Eleven with ten written is one
    // short and drops the whole notice, as does 32767 over three; no partly filled text is shown.
    // Both ids follow the same rule.
    struct Case {
        uint32_t id;
        int count;
        size_t written;  // parameters in the payload
        const char* shown;  // null: dropped
    } cases[] = {
        {109103, -1, 0, "marks"}, {109103, 0, 0, "marks"},  {109103, 11, 11, "eleven"},
        {109103, 11, 10, nullptr}, {109103, 32767, 3, nullptr},
        {109150, -1, 0, "marks"}, {109150, 0, 0, "marks"},  {109150, 11, 11, "eleven"},
        {109150, 11, 10, nullptr}, {109150, 32767, 3, nullptr},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + " count " + std::to_string(c.count) + " with " +
                     std::to_string(c.written));
        // A different text each time: a tip equal to the last one would not show.
        const std::string tag = "#" + std::to_string(n++);
        // Type 2 sends 109103 to a tip, while 109150 goes to the marquee, so the result is fetched
        // from a different place for each id.
        NoticeMessage notice = Notice(c.id, 2, marks + tag,
                                      std::vector<std::string>(params.begin(), params.begin() + c.written));
        notice.ownCount = true;
        notice.count = c.count;
        const std::string payload = loopback::EncodeNotice(notice);
        const size_t tipsBefore = Notices()->GetTips().size();
        const std::string marqueeBefore = Notices()->GetMarqueeText();
        const bool taken = Notices()->MessageProc(c.id, payload.data(), static_cast<unsigned int>(payload.size()));
        const std::string expected = !c.shown ? std::string()
                                     : std::string(c.shown) == "marks" ? marks + tag
                                                                       : eleven + tag;
        // The newest tip is used only if the number of tips grew; otherwise it would belong to an
        // earlier row. substr(4) removes the four leading blanks.
        const std::string got = c.id == 109150 ? Notices()->GetMarqueeText()
                                : Notices()->GetTips().size() > tipsBefore ? NewestTip()->strText.substr(4)
                                                                          : std::string();
        if (c.shown) {
            EXPECT_TRUE(taken);
            EXPECT_EQ(expected, got);
        } else {
            // A dropped notice must return false and leave both displays alone, whichever of them
            // its id would have used.
            EXPECT_FALSE(taken);
            EXPECT_EQ(tipsBefore, Notices()->GetTips().size());
            EXPECT_EQ(marqueeBefore, Notices()->GetMarqueeText());
        }
    }
}

TEST_F(NoticeMessagesTest, AMessageCutAtAnyLengthShowsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    NoticeMessage system = Notice(109102, 4, "系统{1}", {"公告"});
    system.value = 3;
    NoticeMessage higher = Notice(109160, 1, "远方{1}{2}", {"甲", "乙"});
    higher.value = 9;
    // The messages cover the different layouts, with and without a type byte and with and without
    // the extra number, and lead to tips, the marquee and a report row.
    const std::vector<NoticeMessage> whole = {Notice(109101, 1, "完整{1}", {"参数"}), system,
                                              Notice(109103, 5, "报告{1}{2}", {"一", "二"}),
                                              Notice(109106, 2, "个人{1}", {"x"}),
                                              Notice(109107, 0, "无类型{1}", {"甲"}), higher};
    for (const NoticeMessage& notice : whole) {
        SCOPED_TRACE(notice.id);
        const std::string payload = loopback::EncodeNotice(notice);
        // One snapshot serves all cuts of a notice, so a change made by any of them also shows in
        // the comparisons that follow.
        const SShown before = Shown();
        for (const std::string& cut : loopback::NoticeCuts(payload)) {
            SCOPED_TRACE(cut.size());
            // The empty cut goes in as a null pointer with length 0 and must be refused like the
            // others.
            EXPECT_FALSE(Notices()->MessageProc(notice.id, cut.empty() ? nullptr : cut.data(),
                                                static_cast<unsigned int>(cut.size())));
            EXPECT_TRUE(Shown() == before);
        }
        // Whole, it shows.
        EXPECT_TRUE(Notices()->MessageProc(notice.id, payload.data(), static_cast<unsigned int>(payload.size())));
        // The same bytes at full length change the display, so the cuts were refused for their
        // length and not for their content.
        EXPECT_FALSE(Shown() == before);
    }
}

TEST_F(NoticeMessagesTest, OnTheWorldsRoadACutSystemOrPersonalNoticeShowsAndPostsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // 109102 and 109106 go to the notices first and then by their type to the chat side
    // (30 to 34) or nowhere.
    NoticeMessage system = Notice(109102, 30, "系统{1}", {"甲"});
    system.value = 4;
    // Types 30 and 32 belong to the chat side and type 5 to the report rows, so a cut message is
    // tried for both destinations.
    const std::vector<NoticeMessage> whole = {system, Notice(109106, 32, "个人{1}", {"乙"}),
                                              Notice(109106, 5, "报告{1}", {"丙"})};
    for (const NoticeMessage& notice : whole) {
        SCOPED_TRACE(std::to_string(notice.id) + " type " + std::to_string(notice.type));
        const std::string payload = loopback::EncodeNotice(notice);
        const SShown before = Shown();
        for (const std::string& cut : loopback::NoticeCuts(payload)) {
            SCOPED_TRACE(cut.size());
            // Goes through the server connection instead of MessageProc, so everything that
            // handles this id in the world gets the cut message.
            ServerSends(notice.id, cut);
            ASSERT_TRUE(UntilHandled(notice.id));
            Frames(1);
            // The to-do list's own traffic (411-414) comes from its periodic checks.
            std::vector<unsigned int> ids = TakeHandledIds();
            ids.erase(std::remove_if(ids.begin(), ids.end(), [](unsigned int id) { return id >= 411 && id <= 414; }),
                      ids.end());
            // Exactly one handled id is expected. A notice passed on to the chat side or elsewhere
            // by posting would add a second one.
            EXPECT_EQ((std::vector<unsigned int>{notice.id}), ids) << "nothing posted";
            EXPECT_TRUE(Shown() == before);
        }
    }
    // Whole, the report row shows.
    ASSERT_TRUE(FromServer(whole.back()));
    EXPECT_EQ("报告丙", NewestRowText());
}

} // namespace
} // namespace noticetest
