// The chat line in the running client: which pieces a record makes and in what order
// (channel tag, private words, badge or GM tag, office, name, word, text, links,
// explanation), their colours, the flow into rows of the line's width (rows grow
// upward, a link that does not fit opens a row, a segment keeps three rows), the link
// marks past the tenth, and the records that draw nothing.

#include <climits>

#include "ChatStripKit.h"

#include "SDK/gui/CWidgetMgr.h"

namespace {

using namespace chattest;
using Dax::CHATCHANNEL_COMMON;
using Dax::CHATCHANNEL_FACTION;
using Dax::CHATCHANNEL_HORN;
using Dax::CHATCHANNEL_PRIVATE;
using Dax::CHATCHANNEL_TEAM;
using Dax::CHATCHANNEL_WORLD;

// A content string holds one of these characters for each link: the first mark stands for
// links[0], the second for links[1], and so on up to the tenth.
const char kMark = Dax::kChatLinkMark;

// The hero is already in the game when a test body starts, so a test can go straight to MakeLine()
// and look at the children of the line it gets.
class ChatLineLayout : public ChatTest {
protected:
    void SetUp() override
    {
        ChatTest::SetUp();
        // A fatal failure inside Enter() returns only from Enter(). The macro makes SetUp() return
        // too, and gtest then skips the test body instead of running it without a hero.
        ASSERT_NO_FATAL_FAILURE(Enter());
    }
    // The widget pieces of one row stand side by side from x = 0.
    static void ExpectOneRow(const CChatLine* line)
    {
        // x is the running sum of the widths so far. With pieces 40, 30 and 50 wide the expected
        // positions are 0, 40 and 70, so both a gap and an overlap fail. It relies on
        // getChildren() giving the pieces from left to right.
        float x = 0.f;
        for (engine::Node* child : line->getChildren()) {
            EXPECT_FLOAT_EQ(child->getPositionX(), x) << "pieces follow each other";
            EXPECT_FLOAT_EQ(child->getPositionY(), 0.f) << "one row";
            x += child->getContentSize().width;
        }
    }
};

// One record with the pieces its line must consist of, head and text together, from left to right.
struct HeadCase {
    const char* what;
    SChatBaseInfo record;
    // In the form Pieces() reports them: the text of a text piece or link, and "<badge>" for the
    // VIP picture, which has no text.
    std::vector<std::string> pieces;
};

// Works on its own copy of the record and returns it, so it can wrap a Record(...) call inside a
// table.
SChatBaseInfo With(SChatBaseInfo r, short vip, int gm, int post)
{
    r.sVipType = vip;
    // The field is one byte wide, so the int is narrowed on purpose; the callers here pass 0 or 1.
    r.byGM = static_cast<uint8_t>(gm);
    r.nPost = post;
    return r;
}

// The hero is the sender and someone else the partner. Such a line shows the partner, so the
// partner's name and VIP type are filled in here.
SChatBaseInfo OwnPrivate()
{
    SChatBaseInfo r = Record(CHATCHANNEL_PRIVATE, "在吗", "hero", hudtest::kHeroId);
    r.ullPartnerId = kPartner;
    r.strPartnerName = "对方";
    // The badge on the hero's own line must come from this field, not from sVipType, which
    // describes the sender.
    r.sPartnerVipType = 3;
    r.nPost = 2;  // the hero's own office: not on his private lines
    return r;
}

// The mirror of OwnPrivate(): the hero is the partner, and the badge, office and name all belong
// to the sender.
SChatBaseInfo ReceivedPrivate()
{
    SChatBaseInfo r = Record(CHATCHANNEL_PRIVATE, "在吗");
    r.ullPartnerId = hudtest::kHeroId;
    r.strPartnerName = "hero";
    r.sVipType = 1;
    // The office text of posts 1 to 5 has the id 100120023 + post, so post 3 must show
    // T(100120026).
    r.nPost = 3;
    return r;
}

TEST_F(ChatLineLayout, TheRecordPicksTheHeadPiecesInTheirOrder)
{
    // tag0 is the world channel's tag, talk the word between the name and the text, and name the
    // sender that Record() fills in when none is given.
    const std::string tag0 = Tag(100120015), talk = T(100120008), name = "路人甲";
    // Each row changes one thing about the head. The VIP types 1 to 3 used here give a badge and 4
    // gives none; the GM tag shows only without a badge. Posts 1 and 5 take the office ids
    // 100120024 and 100120028, posts 101 and 102 the next two, and post 6 takes none.
    const HeadCase cases[] = {
        {"world line with a VIP badge", With(Record(CHATCHANNEL_WORLD, "你好"), 2, 0, 0),
         {tag0, "<badge>", name, talk, "你好"}},
        {"a game master without VIP", With(Record(CHATCHANNEL_WORLD, "你好"), 0, 1, 0), {tag0, "[GM]", name, talk, "你好"}},
        {"the badge wins over the GM tag", With(Record(CHATCHANNEL_WORLD, "你好"), 3, 1, 0),
         {tag0, "<badge>", name, talk, "你好"}},
        {"VIP type out of range: neither", With(Record(CHATCHANNEL_WORLD, "你好"), 4, 0, 0), {tag0, name, talk, "你好"}},
        {"guild leader", With(Record(CHATCHANNEL_FACTION, "集合"), 0, 0, 1),
         {Tag(100120019), T(100120024), name, talk, "集合"}},
        {"post 5", With(Record(CHATCHANNEL_FACTION, "集合"), 0, 0, 5), {Tag(100120019), T(100120028), name, talk, "集合"}},
        {"post 101", With(Record(CHATCHANNEL_TEAM, "走"), 0, 0, 101), {Tag(100120018), T(100120029), name, talk, "走"}},
        {"post 102", With(Record(CHATCHANNEL_COMMON, "走"), 0, 0, 102), {Tag(100120017), T(100120030), name, talk, "走"}},
        {"post 6 has no office", With(Record(CHATCHANNEL_COMMON, "走"), 0, 0, 6), {Tag(100120017), name, talk, "走"}},
        {"horn channel", Record(CHATCHANNEL_HORN, "喊话"), {Tag(100120020), name, talk, "喊话"}},
        {"own private line: prefix, partner's badge and name, no office, no suffix", OwnPrivate(),
         {Tag(100120016), T(100120021), "<badge>", "对方", talk, "在吗"}},
        {"received private line: suffix after the sender", ReceivedPrivate(),
         {Tag(100120016), "<badge>", T(100120026), name, T(100120022), talk, "在吗"}},
        {"sender id 0: no name, no office", With(Record(CHATCHANNEL_WORLD, "你好", name, 0), 0, 0, 1),
         {tag0, talk, "你好"}},
    };
    // The texts are short enough to fit the line's width, so every case must come out as a single
    // row.
    for (const HeadCase& c : cases) {
        SCOPED_TRACE(c.what);
        CChatLine* line = MakeLine(c.record);
        // A null line ends the whole test here, as the checks below would dereference it; a
        // mismatch in the pieces only fails its case and the loop goes on.
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(Pieces(line), c.pieces);
        ExpectOneRow(line);
        // The line takes the full width it was made for, not the sum of its pieces.
        EXPECT_FLOAT_EQ(line->getContentSize().width, Px(450));
        // A single row is as high as the channel tag, plus a fixed Px(5). A further row adds its
        // own height and gap, as the link test below works out.
        EXPECT_FLOAT_EQ(line->getContentSize().height,
                        line->getChildByTag(CChatLine::kTagChannel)->getContentSize().height + Px(5));
    }
}

TEST_F(ChatLineLayout, RecordsThatCannotBeDrawnLeaveAnEmptyLine)
{
    // An empty sender name rejects the whole record, while a sender id of 0 with a name, in the
    // test above, only leaves the name out.
    SChatBaseInfo noName = Record(CHATCHANNEL_WORLD, "你好", "");
    SChatBaseInfo noText = Record(CHATCHANNEL_WORLD, "");
    // CHATCHANNEL_ALL is refused like the numbers 7 and -1: no line is drawn for it, even with a
    // good name and text.
    SChatBaseInfo all = Record(Dax::CHATCHANNEL_ALL, "你好");
    SChatBaseInfo seven = Record(7, "你好");
    SChatBaseInfo negative = Record(-1, "你好");
    // The list holds pointers, so the records are not copied; they are locals of the test and
    // outlive the loop.
    for (const SChatBaseInfo* r : {&noName, &noText, &all, &seven, &negative}) {
        SCOPED_TRACE(r->nChannel);
        CChatLine* line = MakeLine(*r);
        // A refused record still gives a line object, not null. Callers get a line without
        // children whose size is zero.
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->getChildrenCount(), 0u);
        // Even the width stays 0, where a drawn line takes its full width.
        EXPECT_FLOAT_EQ(line->getContentSize().width, 0.f) << "size unchanged";
        EXPECT_FLOAT_EQ(line->getContentSize().height, 0.f);
    }
}

TEST_F(ChatLineLayout, ColoursFollowTheChannelAndTheSender)
{
    // One colour for each channel; the loop expects it on the tag, the word after the name and the
    // text alike.
    const struct {
        int channel;
        engine::Color3B colour;
    } cases[] = {{CHATCHANNEL_WORLD, {255, 215, 0}},  {CHATCHANNEL_COMMON, {225, 225, 225}},
                 {CHATCHANNEL_PRIVATE, {218, 112, 214}}, {CHATCHANNEL_TEAM, {135, 206, 235}},
                 {CHATCHANNEL_FACTION, {0, 201, 87}}, {CHATCHANNEL_HORN, {255, 153, 18}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        CChatLine* line = MakeLine(Record(c.channel, "文字"));
        ASSERT_NE(line, nullptr);
        // The text of the record and the fixed word before it are separate pieces, so each is
        // looked up and compared by itself.
        for (const std::string& text : {std::string("文字"), T(100120008)}) {
            Dax::CStaticText* piece = PieceWithText(line, text);
            ASSERT_NE(piece, nullptr) << text;
            EXPECT_EQ(ColourText(piece->GetColor()), ColourText(c.colour)) << text;
        }
        auto* tag = dynamic_cast<Dax::CStaticText*>(line->getChildByTag(CChatLine::kTagChannel));
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(ColourText(tag->GetColor()), ColourText(c.colour));
        ASSERT_NE(NameLink(line), nullptr);
        // The name keeps one colour for players on every channel, so it stands out from the
        // channel's own colour.
        EXPECT_EQ(ColourText(NameLink(line)->GetColor()), "70,160,240");
    }
    // VIP type 0 is needed here, since a badge would take the place of the GM tag. Post 2 adds an
    // office, which shows that the tag and the office can stand on one line, each in its own
    // colour.
    CChatLine* gm = MakeLine(With(Record(CHATCHANNEL_WORLD, "x"), 0, 1, 2));
    EXPECT_EQ(ColourText(PieceWithText(gm, "[GM]")->GetColor()), "255,0,0");
    EXPECT_EQ(ColourText(PieceWithText(gm, T(100120025))->GetColor()), "0,255,0");
    // Post 101 has another colour than post 2, so the office colour depends on the post and not on
    // the channel.
    CChatLine* leader = MakeLine(With(Record(CHATCHANNEL_WORLD, "x"), 0, 0, 101));
    EXPECT_EQ(ColourText(PieceWithText(leader, T(100120029))->GetColor()), "160,32,240");
    // The prefix of the hero's own private line is no name or office: it takes the private
    // channel's colour from the table above.
    CChatLine* own = MakeLine(OwnPrivate());
    EXPECT_EQ(ColourText(PieceWithText(own, T(100120021))->GetColor()), "218,112,214");
}

// The system sender's look follows the client's own mark on the record: a server line
// may carry the same name and the all-ones id, and stays a player's.
TEST_F(ChatLineLayout, OnlyTheClientsOwnRecordsWearTheSystemSendersColour)
{
    // MakeClientRecord() is what sets the client's mark. The renamed record below goes through it
    // too, under a player's name.
    SChatBaseInfo made;
    made.MakeClientRecord(CHATCHANNEL_COMMON, T(100120001), "公告");
    SChatBaseInfo renamed;
    renamed.MakeClientRecord(CHATCHANNEL_COMMON, "路人甲", "公告");
    // The first two rows differ in name and share a colour; the last two copy the system sender's
    // name, and the fourth its id as well, yet get the player colour. So neither name nor id
    // decides the colour.
    const struct {
        const char* what;
        SChatBaseInfo record;
        const char* colour;
    } cases[] = {
        {"the client's own record", made, "227,207,87"},
        {"a client record under another name", renamed, "227,207,87"},
        {"a server line under the system sender's name", Record(CHATCHANNEL_COMMON, "公告", T(100120001), 0x1234ull),
         "70,160,240"},
        {"a server line under the system sender's name and id",
         Record(CHATCHANNEL_COMMON, "公告", T(100120001), Dax::kChatClientSenderId), "70,160,240"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CChatLine* line = MakeLine(c.record);
        ASSERT_NE(NameLink(line), nullptr);
        EXPECT_EQ(ColourText(NameLink(line)->GetColor()), c.colour);
    }
}

TEST_F(ChatLineLayout, ItemLinksStandAtTheirMarksAndTakeTheirColour)
{
    // A text ending with a mark, then two marks in a row: three links, no text between
    // the last two.
    SChatBaseInfo r = Record(CHATCHANNEL_WORLD, std::string("看") + kMark + "和" + kMark + kMark);
    r.links[0] = ItemLink(kColourItem0 + 2);
    // The second argument is the number of appended attributes, which decides the colour of an
    // equipment link.
    r.links[1] = ItemLink(kSword, 4);
    r.links[2] = ItemLink(kColourItem0 + 5);
    CChatLine* line = MakeLine(r);
    ASSERT_NE(line, nullptr);
    // The marks themselves never show: each is replaced by the name of its item, so the text reads
    // 看, 药2, 和, 青锋剑, 药5.
    EXPECT_EQ(Pieces(line), (std::vector<std::string>{Tag(100120015), "路人甲", T(100120008), "看", "药2", "和",
                                                      "青锋剑", "药5"}));
    const std::vector<Dax::CLinkText*> links = ItemLinks(line);
    ASSERT_EQ(links.size(), 3u);
    for (size_t i = 0; i < links.size(); ++i) {
        // The name of a link widget is its slot number as text. The touch handler finds the
        // record's link through it, so it must match the mark's position.
        EXPECT_EQ(links[i]->GetName(), std::to_string(i));
        EXPECT_FLOAT_EQ(links[i]->getContentSize().height,
                        links[i]->GetTextSize().height + static_cast<float>(line->GetRowGap()) * Scale())
            << "the touch area covers the row gap";
    }
    // With no text between the last two marks, the third link starts exactly where the second
    // ends.
    EXPECT_FLOAT_EQ(links[2]->getPositionX(), links[1]->getPositionX() + links[1]->getContentSize().width);

    // Colours: equipment by its appended count, other items by the template colour.
    const struct {
        // attrs matters only for equipment: 0 is plain, 1 and 3 are yellow, 4 green, 5 blue, 6
        // purple, and 7 falls back to plain. kColourItem0 with 3 stays plain, because other items
        // ignore the count and take their template's colour.
        int templateId, attrs;
        const char* colour;
    } colours[] = {{kSword, 0, "225,225,225"}, {kSword, 1, "255,255,0"},   {kRing, 3, "255,255,0"},
                   {kSword, 4, "0,255,0"},     {kRing, 5, "0,0,255"},      {kSword, 6, "160,32,240"},
                   {kSword, 7, "225,225,225"}, {kColourItem0, 3, "225,225,225"}, {kColourItem0 + 1, 0, "255,255,0"},
                   {kColourItem0 + 2, 0, "0,255,0"}, {kColourItem0 + 3, 0, "0,0,255"},
                   {kColourItem0 + 4, 0, "160,32,240"}, {kColourItem0 + 5, 0, "255,97,0"},
                   {kColourItem0 + 6, 0, "255,255,255"}};
    for (const auto& c : colours) {
        SCOPED_TRACE(std::to_string(c.templateId) + " with " + std::to_string(c.attrs));
        // A lone mark counts as content, so the record is drawn although it has no other text.
        SChatBaseInfo one = Record(CHATCHANNEL_WORLD, std::string(1, kMark));
        one.links[0] = ItemLink(c.templateId, c.attrs);
        const std::vector<Dax::CLinkText*> made = ItemLinks(MakeLine(one));
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(ColourText(made[0]->GetColor()), c.colour);
    }
}

TEST_F(ChatLineLayout, LinksThatCannotBeNamedLeaveTheirPlaceEmpty)
{
    SChatBaseInfo r = Record(CHATCHANNEL_WORLD, std::string("a") + kMark + "b" + kMark + "c" + kMark + "d");
    r.links[0] = ItemLink(999999);  // no such template
    r.links[1] = ItemLink(kSword);
    // The template is valid, so only the kind can make the line refuse this link.
    r.links[1].nKind = 1;           // not an item link
    r.links[2] = ItemLink(kRing);
    CChatLine* line = MakeLine(r);
    // A refused link drops only itself. The texts around it stay separate pieces, here "a", "b"
    // and "c", and are not joined.
    EXPECT_EQ(Pieces(line),
              (std::vector<std::string>{Tag(100120015), "路人甲", T(100120008), "a", "b", "c", "玉戒", "d"}));
    ASSERT_EQ(ItemLinks(line).size(), 1u);
    // Slots 0 and 1 gave no link, but their marks were counted. If links were numbered as they are
    // made, this one would be "0" and a touch would look up the wrong slot.
    EXPECT_EQ(ItemLinks(line)[0]->GetName(), "2") << "the link keeps the index of its mark";
}

// Eleven marks: the first ten name the ten slots, the eleventh makes no link.
TEST_F(ChatLineLayout, MarksPastTheTenthMakeNoLink)
{
    // Gives eleven times "x" and a mark, then "end": one mark more than there are slots.
    std::string content;
    for (int i = 0; i < 11; ++i)
        content += std::string("x") + kMark;
    content += "end";
    SChatBaseInfo r = Record(CHATCHANNEL_WORLD, content);
    // Fills every slot, so a missing link can only come from the limit on marks. i % 6 runs
    // through the colour items 0 to 5 and starts again at the seventh slot.
    for (int i = 0; i < Dax::kChatMaxLinks; ++i)
        r.links[i] = ItemLink(kColourItem0 + i % 6);
    // The great width leaves room for all pieces, so row breaks play no part in the count.
    CChatLine* line = MakeLine(r, Px(5000));
    const std::vector<Dax::CLinkText*> links = ItemLinks(line);
    ASSERT_EQ(links.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(links[i]->GetName(), std::to_string(i));
    EXPECT_EQ(Pieces(line).back(), "end") << "the text after the last mark still shows";
}

TEST_F(ChatLineLayout, ALinkThatDoesNotFitOpensARowAndTheEarlierRowsMoveUp)
{
    const std::string words = "一二三四五六七八";
    // The narrowest width (in steps of 2) at which the text stays whole on the first row:
    // then the link cannot follow it there.
    float width = 0.f;
    // At a narrower width the text is split over rows and no piece holds all the words, so
    // PieceWithText() finds nothing. The first width that keeps them whole at y = 0 is stored,
    // which also ends the loop.
    for (float w = Px(100); w < Px(2000) && width == 0.f; w += 2.f) {
        CChatLine* probe = MakeLine(Record(CHATCHANNEL_WORLD, words), w);
        ASSERT_NE(probe, nullptr);
        Dax::CStaticText* text = PieceWithText(probe, words);
        if (text && text->getPositionY() == 0.f)
            width = w;
    }
    // width stays 0 when no step up to Px(2000) fits the text; the rest of the test would then
    // prove nothing.
    ASSERT_GT(width, 0.f);
    // The same words at the same width fill the first row as in the probe, with less than one step
    // of room left for the link.
    SChatBaseInfo r = Record(CHATCHANNEL_WORLD, words + kMark);
    r.links[0] = ItemLink(kSword);
    CChatLine* line = MakeLine(r, width);
    ASSERT_NE(line, nullptr);
    const std::vector<Dax::CLinkText*> links = ItemLinks(line);
    ASSERT_EQ(links.size(), 1u);
    Dax::CLinkText* link = links[0];
    EXPECT_FLOAT_EQ(link->getPositionX(), 0.f) << "the link starts the new row";
    EXPECT_FLOAT_EQ(link->getPositionY(), 0.f) << "the newest row is at the bottom";
    // What one new row adds: the link's text height plus the row gap, brought from physical pixels
    // to the line's units by Scale().
    const float lift = link->GetTextSize().height + static_cast<float>(line->GetRowGap()) * Scale();
    // A new row pushes up everything placed before it, head pieces included, by the same amount;
    // only the link stays at y = 0.
    for (engine::Node* child : line->getChildren()) {
        if (child == link)
            continue;
        EXPECT_FLOAT_EQ(child->getPositionY(), lift) << "the first row moved up";
    }
    const float tagHeight = line->getChildByTag(CChatLine::kTagChannel)->getContentSize().height;
    // The one-row height, tag plus Px(5), grows by exactly the lift of the second row.
    EXPECT_FLOAT_EQ(line->getContentSize().height, tagHeight + lift + Px(5));
}

TEST_F(ChatLineLayout, ASegmentKeepsItsFirstThreeRows)
{
    // Both lengths overflow three rows of Px(300). The long one shows that the count of rows stays
    // at three however much text is left.
    for (int characters : {60, 3000}) {
        SCOPED_TRACE(characters);
        std::string segment;
        for (int i = 0; i < characters; ++i)
            segment += "字";
        // The link and the character after it check that dropping the rest of a segment does not
        // end the line.
        SChatBaseInfo r = Record(CHATCHANNEL_WORLD, segment + kMark + "后");
        r.links[0] = ItemLink(kRing);
        // A width of a few characters: the segment needs many rows.
        CChatLine* line = MakeLine(r, Px(300));
        ASSERT_NE(line, nullptr);
        std::vector<Dax::CStaticText*> rows;
        // kTagText keeps the head pieces out, and the comparison keeps out the text after the
        // link, which leaves the rows of the long segment.
        for (Dax::CStaticText* t : ChildrenOf<Dax::CStaticText>(line))
            if (t->getTag() == CChatLine::kTagText && t->GetText() != "后")
                rows.push_back(t);
        ASSERT_EQ(rows.size(), 3u) << "first, second and third row";
        std::string shown;
        for (Dax::CStaticText* t : rows)
            shown += t->GetText();
        // Both sizes are in bytes, not characters; that is enough to see that part of the segment
        // is gone.
        EXPECT_LT(shown.size(), segment.size()) << "the rest of the segment is dropped";
        EXPECT_EQ(segment.compare(0, shown.size(), shown), 0) << "the rows are the segment's start, in order";
        // The newest row is always at the bottom, so an earlier row stands higher than a later
        // one.
        EXPECT_GT(rows[0]->getPositionY(), rows[1]->getPositionY());
        EXPECT_GT(rows[1]->getPositionY(), rows[2]->getPositionY());
        // Only the first row starts behind the head pieces; the second and third begin at the left
        // edge.
        EXPECT_FLOAT_EQ(rows[1]->getPositionX(), 0.f);
        EXPECT_FLOAT_EQ(rows[2]->getPositionX(), 0.f);
        EXPECT_EQ(rows[1]->GetText(), rows[2]->GetText()) << "full rows of one character hold as many";
        // The one unit of slack allows for rounding in the measured widths.
        for (Dax::CStaticText* t : rows)
            EXPECT_LE(t->getPositionX() + t->getContentSize().width, Px(300) + 1.f);
        ASSERT_EQ(ItemLinks(line).size(), 1u) << "the link after the segment still shows";
        ASSERT_NE(PieceWithText(line, "后"), nullptr);
    }
}

// A hero level and the explain flag of the link, with whether the explanation must appear.
struct ExplainCase {
    int level;
    int explain;
    bool shown;
};

class ChatLineExplain : public ChatTest, public ::testing::WithParamInterface<ExplainCase> {
protected:
    // The level reaches the client through the record the hero enters with, so each case enters as
    // a hero of its own level.
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = GetParam().level; }
};

TEST_P(ChatLineExplain, LowLevelHeroesGetTheExplanationAfterTheText)
{
    // This fixture has no SetUp() of its own, so the test enters the game itself.
    ASSERT_NO_FATAL_FAILURE(Enter());
    SChatBaseInfo r = Record(CHATCHANNEL_WORLD, std::string("送你") + kMark);
    r.links[0] = ItemLink(kColourItem0 + 1, 0, GetParam().explain);
    // The line is wide enough to keep the explanation in the link's row; in a new row the position
    // check below would not hold.
    CChatLine* line = MakeLine(r, Px(3000));
    ASSERT_NE(line, nullptr);
    Dax::CStaticText* explain = PieceWithText(line, T(200020004));
    // One check for both directions: an explanation that is missing and one that should not be
    // there both fail.
    EXPECT_EQ(explain != nullptr, GetParam().shown);
    if (explain) {
        // The explanation has a fixed colour, not the world channel's 255,215,0.
        EXPECT_EQ(ColourText(explain->GetColor()), "0,201,87");
        const Dax::CLinkText* link = ItemLinks(line).at(0);
        EXPECT_FLOAT_EQ(explain->getPositionX(), link->getPositionX() + link->getContentSize().width)
            << "right after the content";
        // The line on screen draws it.
        Dax::CWidgetMgr* windows = Windows();
        windows->addChild(line);
        // One frame has to run with the line in the window tree before there are draw operations
        // to read.
        Frames(1);
        const std::vector<std::string> drawn = DrawnTexts(line);
        windows->removeChild(line, true);
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), T(200020004)), drawn.end());
    }
}

// Level 30 is the last that gets the explanation and 31 the first that does not. The level 1 cases
// show that a low level is not enough: with the flag at 0 or -1 nothing appears.
INSTANTIATE_TEST_SUITE_P(Levels, ChatLineExplain,
                         ::testing::Values(ExplainCase{30, 1, true}, ExplainCase{31, 1, false},
                                           ExplainCase{1, 0, false}, ExplainCase{1, -1, false}),
                         [](const ::testing::TestParamInfo<ExplainCase>& info) {
                             // gtest accepts no minus sign in a test name, so -1 is spelled out:
                             // ExplainCase{1, -1, false} becomes "Level1FlagMinus1".
                             const int flag = info.param.explain;
                             return "Level" + std::to_string(info.param.level) + "Flag" +
                                    (flag < 0 ? "Minus" + std::to_string(-flag) : std::to_string(flag));
                         });

// The row gap comes from "chat_hcaps1" in physical pixels, cut to an integer; a table
// value whose physical size lies past the int's ends stops at them.
struct RowGapCase {
    // Used as the name of the generated test, so it must be unique and made of letters and digits
    // only.
    const char* name;
    int hcaps;
    bool retina;
    int gap;
};

class ChatLineRowGap : public ChatTest, public ::testing::WithParamInterface<RowGapCase> {
protected:
    void SetUp() override
    {
        // The table value is set before the base SetUp(), so it is in place when the client
        // starts.
        m_config.Section("chat", {{"chat_hcaps1", GetParam().hcaps}});
        ChatTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Enter());
    }
    void TearDown() override
    {
        // Switched back for every case, so the next test does not inherit the doubled scale. gtest
        // runs TearDown() even when SetUp() failed.
        SetRetina(false);
        ChatTest::TearDown();
    }
};

TEST_P(ChatLineRowGap, TheGapIsTheTablesValueInPhysicalPixels)
{
    // The scale is set before the line is made, so the gap is worked out under the scale of this
    // case.
    SetRetina(GetParam().retina);
    CChatLine* line = MakeLine(Record(CHATCHANNEL_WORLD, "你好"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->GetRowGap(), GetParam().gap);
}

// With retina 17 gives 8.5, cut to 8. INT_MAX becomes 2147483648 as a float: halved it is
// 1073741824, and without retina it lies past the int's end and stops at INT_MAX. A negative gap
// is kept as it is.
INSTANTIATE_TEST_SUITE_P(Table, ChatLineRowGap,
                         ::testing::Values(RowGapCase{"Plain", 16, false, 16}, RowGapCase{"Retina", 17, true, 8},
                                           RowGapCase{"Negative", -6, false, -6},
                                           RowGapCase{"LargestRetina", INT_MAX, true, 1073741824},
                                           RowGapCase{"Largest", INT_MAX, false, INT_MAX},
                                           RowGapCase{"Smallest", INT_MIN, false, INT_MIN}),
                         [](const ::testing::TestParamInfo<RowGapCase>& info) { return info.param.name; });

// A line on screen draws its pieces, the touchable ones last.
TEST_F(ChatLineLayout, TheLineOnScreenDrawsItsPieces)
{
    // VIP type 1 gives the badge and post 4 the office T(100120027), so head pieces, text and link
    // all take part in the drawing.
    SChatBaseInfo r = With(Record(CHATCHANNEL_TEAM, std::string("拿") + kMark), 1, 0, 4);
    r.links[0] = ItemLink(kRing, 2);
    CChatLine* line = MakeLine(r);
    Windows()->addChild(line);
    Frames(1);
    const std::vector<std::string> drawn = DrawnTexts(line);
    bool badge = false;
    // The badge is a picture and does not show up among the drawn texts, so it is looked for by
    // its image name, which ends in the VIP type.
    for (const engine::DrawOp& op : DrawnIn(line))
        badge = badge || op.detail == "currency_icon_chat_vip1.png";
    // Everything needed from the line has been copied by now; nothing below touches it after its
    // removal.
    Windows()->removeChild(line, true);
    // The name and the links lie one level above the rest.
    EXPECT_EQ(drawn, (std::vector<std::string>{Tag(100120018), T(100120027), T(100120008), "拿", "路人甲", "玉戒"}));
    EXPECT_TRUE(badge) << "the VIP badge is drawn";
}

} // namespace
