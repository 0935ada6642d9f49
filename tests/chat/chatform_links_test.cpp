// The chat window's input with item links: the raw text with one 0x0C per link, the
// shown text with the item names and the ten link slots kept in step with the edit box
// while links are inserted (148), letters typed and deleted, a link dissolved by a
// backspace into its name, and what a send then carries; the display width count.
#include "ChatWinKit.h"

#include "Engine/Alert.h"

namespace chattest {
namespace {

const std::string kMark(1, '\x0C');

class ChatLinks : public ChatWinTest {
protected:
    std::vector<ChatRequest> SendAndRead(size_t n)
    {
        Later(3000);
        Send();
        return ChatRequests(n);
    }
};

TEST_F(ChatLinks, TypingLinkingAndTypingKeepsTheRawTextTheShownTextAndTheSlotInStep)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    PutItem(4, kSword, 41);
    Type("ab");
    Link(41, 4, "Sword");
    Type("c");
    EXPECT_EQ(Form()->GetRawText(), "ab" + kMark + "c");
    EXPECT_EQ(Form()->GetShownText(), "abSwordc");
    EXPECT_EQ(EditText(), "abSwordc");
    EXPECT_EQ(Form()->GetLinkSlot(0).ullItemId, 41u);
    EXPECT_EQ(Form()->GetLinkSlot(0).nCell, 4);
    EXPECT_TRUE(Form()->GetLinkSlot(1).IsEmpty());
    const std::vector<ChatRequest> got = SendAndRead(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_TRUE(got[0].whole);
    EXPECT_EQ(got[0].text, "ab" + kMark + "c") << "the raw text is sent, not the edit box's";
    const std::vector<std::pair<unsigned long long, int>> links = {{41, 4}};
    EXPECT_EQ(got[0].links, links);
    EXPECT_TRUE(Form()->GetLinkSlot(0).IsEmpty()) << "a send empties the slots";
}

TEST_F(ChatLinks, TwoLinksTakeTheSlotsInTheOrderOfLinkingAndALinkBeforeTypingCatchesUp)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    Link(51, 2, "Shield");
    Type("+");
    Link(41, 1, "Sword");
    EXPECT_EQ(Form()->GetRawText(), kMark + "+" + kMark);
    EXPECT_EQ(EditText(), "Shield+Sword");
    const std::vector<ChatRequest> got = SendAndRead(1);
    ASSERT_EQ(got.size(), 1u);
    const std::vector<std::pair<unsigned long long, int>> links = {{51, 2}, {41, 1}};
    EXPECT_EQ(got[0].links, links);
    EXPECT_EQ(got[0].text, kMark + "+" + kMark);
}

TEST_F(ChatLinks, ALinkPastTheInputLimitOrOutOfStepWithTheBoxAddsNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    // 55 letters and a 5-wide name make 60: allowed; one more letter is not.
    Type(std::string(55, 'a'));
    Link(41, 1, "Sword");
    EXPECT_EQ(Form()->GetShownText(), std::string(55, 'a') + "Sword");
    Form()->_ClearContent();
    Type(std::string(56, 'a'));
    Link(41, 1, "Sword");
    EXPECT_EQ(EditText(), std::string(56, 'a'));
    EXPECT_EQ(Form()->GetRawText(), std::string(56, 'a')) << "the caught-up text stays";
    EXPECT_TRUE(Form()->GetLinkSlot(0).IsEmpty());
    // Chinese names count two each: 28 of them and "ab" make 58, a 3-wide name is over.
    Form()->_ClearContent();
    Type("ab");
    Link(41, 1, "剑剑剑剑剑剑剑剑剑剑剑剑剑剑剑剑剑剑剑剑剑剑剑剑剑剑剑剑");
    Link(42, 2, "xyz");
    EXPECT_EQ(Form()->GetRawText(), "ab" + kMark);
    EXPECT_TRUE(Form()->GetLinkSlot(1).IsEmpty());

    // The box holds less than the window last knew (set from outside): no link.
    Form()->_ClearContent();
    Type("abc");
    Form()->GetEditBox()->SetText("a");
    Link(41, 1, "Sword");
    EXPECT_EQ(EditText(), "a");
    EXPECT_EQ(Form()->GetRawText(), "abc");
    EXPECT_TRUE(Form()->GetLinkSlot(0).IsEmpty());
}

TEST_F(ChatLinks, ABackspaceIntoTheLastNameDissolvesTheLinkIntoPlainText)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    PutItem(1, kSword, 41);
    Type("x");
    Link(41, 1, "Sword");
    Backspace();
    EXPECT_EQ(EditText(), "xSwor");
    EXPECT_EQ(Form()->GetRawText(), "xSwor");
    EXPECT_EQ(Form()->GetShownText(), "xSwor");
    EXPECT_TRUE(Form()->GetLinkSlot(0).IsEmpty());
    const std::vector<ChatRequest> got = SendAndRead(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, "xSwor");
    EXPECT_TRUE(got[0].links.empty());
}

TEST_F(ChatLinks, ABackspaceOverALetterAfterALinkKeepsTheLink)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    Link(41, 1, "Sword");
    Type("z");
    Type("好");
    Backspace();
    EXPECT_EQ(Form()->GetRawText(), kMark + "z");
    Backspace();
    EXPECT_EQ(Form()->GetRawText(), kMark);
    EXPECT_EQ(Form()->GetShownText(), "Sword");
    EXPECT_EQ(Form()->GetLinkSlot(0).ullItemId, 41u);
    // A backspace with an empty raw text (the box set from outside) changes nothing.
    Form()->_ClearContent();
    Form()->GetEditBox()->SetText("q");
    Backspace();
    EXPECT_EQ(Form()->GetRawText(), "");
}

TEST_F(ChatLinks, TheRebuiltNamesComeFromWhatTheBagHoldsInTheLinkedCellsNow)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    PutItem(1, kSword, 41);
    PutItem(2, kShield, 51);
    Link(41, 1, "Sword");
    Link(51, 2, "Shield");
    ASSERT_TRUE(Bag().RemoveItem(1));
    Backspace();
    EXPECT_TRUE(Form()->GetLinkSlot(1).IsEmpty());
    EXPECT_EQ(Form()->GetLinkSlot(0).ullItemId, 41u);
    // The first mark's cell is empty now, so it names nothing; the box's text stays.
    EXPECT_EQ(EditText(), "SwordShiel");
    EXPECT_EQ(Form()->GetRawText(), kMark + "SwordShiel");
    EXPECT_EQ(Form()->GetShownText(), "SwordShiel");
}

TEST_F(ChatLinks, AnEleventhLinkShowsItsNameAndMarkButTakesNoSlotAndTenSlotsDissolveFromTheLast)
{
    ASSERT_NO_FATAL_FAILURE(EnterAndOpen());
    for (int cell = 1; cell <= 10; ++cell)
        PutItem(cell, cell % 2 ? kSword : kShield, 100 + static_cast<unsigned long long>(cell));
    for (int cell = 1; cell <= 10; ++cell)
        Link(100 + static_cast<unsigned long long>(cell), cell, "k");
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(Form()->GetLinkSlot(i).nCell, i + 1);
    // All ten filled and the last mark at the end: the backspace clears slot 9 and the
    // other names are rebuilt from the bag.
    Backspace();
    EXPECT_TRUE(Form()->GetLinkSlot(9).IsEmpty());
    EXPECT_EQ(Form()->GetLinkSlot(8).nCell, 9);
    EXPECT_EQ(Form()->GetRawText(), std::string(9, '\x0C'));
    EXPECT_EQ(Form()->GetShownText(), "SwordShieldSwordShieldSwordShieldSwordShieldSword");

    Form()->_ClearContent();
    for (int cell = 1; cell <= 11; ++cell)
        Link(100 + static_cast<unsigned long long>(cell), cell, "n");
    EXPECT_EQ(EditText(), std::string(11, 'n'));
    EXPECT_EQ(Form()->GetRawText(), std::string(11, '\x0C'));
    const std::vector<ChatRequest> got = SendAndRead(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].text, std::string(11, '\x0C'));
    ASSERT_EQ(got[0].links.size(), 10u) << "ten links for eleven marks";
    EXPECT_EQ(got[0].links.back().second, 10);
}

TEST_F(ChatLinks, TheDisplayWidthCountsHalfAndFullWidthCharacters)
{
    const struct {
        std::string text;
        int width;
        bool assertBox;
    } cases[] = {
        {"", 0, false},
        {"abc", 3, false},
        {"你好", 4, false},
        {"a\r", 1, false},
        {"{", 1, false},
        {"\xC3\xA9", 2, false},                // two bytes
        {"\xF0\x9F\x98\x80", 2, false},        // four bytes
        {"\xF8\x80\x80\x80\x80", 2, false},    // an old five-byte lead
        {"\xFC\x80\x80\x80\x80\x80", 2, false},
        {"\x80z", 1, false},                   // a lone continuation byte counts 0
        {"\xFE\xFFz", 1, false},
        {"a\xE4\xBD", 1, true},                // ends inside a character
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::Alert::clearHistory();
        EXPECT_EQ(CChatForm::GetTextNum(c.text), c.width);
        EXPECT_EQ(engine::Alert::countWithTitle("Assert error"), c.assertBox ? 1u : 0u);
    }
    ASSERT_FALSE(engine::Alert::history().empty());
    EXPECT_NE(engine::Alert::history().back().text.find("function:GetTextNum"), std::string::npos);
}

} // namespace
} // namespace chattest
