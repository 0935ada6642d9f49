// The gold-spend confirmation in the running client against the loopback game server:
// each of the fourteen kinds writes its feature's request from 491 and sends it, byte
// for byte, after the money is looked at again; the box closes in every branch.
#include <algorithm>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Shop/ConsumeConfirm.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/ResWriter.h"
#include "ui/TaskDialogLayouts.h"

namespace shoptest {
namespace {

using Dax::CConsumeConfirm;

// The payload of 491, written field by field.
class Spend {
public:
    // The kind and the cost come first in each payload, so the constructor writes them and the
    // chained calls add only the kind's own fields, in the order they are called.
    Spend(int kind, int cost)
    {
        m_b.PushInt(kind);
        m_b.PushInt(cost);
    }
    Spend& I(int v)
    {
        m_b.PushInt(v);
        return *this;
    }
    // Takes an int so that callers can write plain numbers, but one byte goes into the buffer;
    // wider values would be cut.
    Spend& B(int v)
    {
        m_b.PushChar(static_cast<char>(v));
        return *this;
    }
    // Eight bytes, used for ids such as the fruit, the item or the receiver of kinds 1, 11 and 12.
    Spend& L(unsigned long long v)
    {
        m_b.PushUInt64(v);
        return *this;
    }
    // In the payloads below this flag comes last, and true means the cost is paid in reputation
    // instead of gold. Kinds 1, 2, 8, 11 and 12 are built without it.
    Spend& F(bool v)
    {
        m_b.PushBool(v);
        return *this;
    }
    // The length is passed explicitly because the payload is full of zero bytes; a string built
    // from the bare pointer would stop at the first one.
    std::string Bytes() const { return std::string(m_b.GetData(), m_b.GetLength()); }

private:
    Dax::CDataBuff m_b;
};

// Expected bytes for a run of ints, four bytes each with the high byte first: Be({7001}) is 00 00
// 1B 59. It serves both as a request body and as a message for the bag.
std::string Be(std::initializer_list<int> ints)
{
    Dax::CDataBuff b;
    for (int v : ints) b.PushInt(v);
    return std::string(b.GetData(), b.GetLength());
}

std::string Be64(unsigned long long v)
{
    Dax::CDataBuff b;
    b.PushUInt64(v);
    return std::string(b.GetData(), b.GetLength());
}

class ConsumeConfirmTest : public hudtest::HudTest {
protected:
    // Leaves out the widgets named in m_omit, so a test that wants a damaged layout has to fill
    // that list before it calls Enter.
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::WriteTaskDialogLayout(uiw::kTaskAskLayout, Asset("ui/960X640/task_ask.ui"), m_omit));
    }
    // Registers the texts the box looks up, enters the world and then drops the messages handled
    // on the way, so that a test sees only what it caused itself.
    void Enter()
    {
        Words({CConsumeConfirm::kConfirmCaption, CConsumeConfirm::kGoldSecondText, CConsumeConfirm::kLuckText});
        // These two need real wording because the box fills in the cost: 150 turns the gold text
        // into 花费150元宝. The texts registered through Words read as "t" and their id.
        Word(CConsumeConfirm::kGoldText, "花费%d元宝");
        Word(CConsumeConfirm::kReputationText, "花费%d声望");
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        TakeHandled();
    }
    // Feeds both balances straight to the bag as two four-byte messages, without the server. The
    // order is reputation, then gold; swapping them would turn the currency cases round.
    static void Money(int reputation, int gold)
    {
        Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
        const std::string r = Be({reputation}), g = Be({gold});
        ASSERT_TRUE(bag->MessageProc(MsgId::kBagReputation, r.data(), 4));
        ASSERT_TRUE(bag->MessageProc(MsgId::kBagGold, g.data(), 4));
    }
    // The hub finds the panel by name and returns an untyped pointer, so the cast is right only
    // for this name. Ask again after each step: the result is null once the box has closed, and an
    // older pointer must not be used.
    CConsumeConfirm* Box() { return static_cast<CConsumeConfirm*>(const_cast<void*>(Hub().FindPanel("m_pConsumeConfirm"))); }
    // Waits until the client has handled the message and then requires a box. It also works over a
    // box that is already open, but not for payloads that are expected to open nothing.
    void Open(const std::string& payload)
    {
        Post(MsgId::kGoldSpendConfirm, payload);
        ASSERT_TRUE(UntilHandled(MsgId::kGoldSpendConfirm));
        ASSERT_NE(Box(), nullptr);
    }
    std::string MainText()
    {
        Dax::CWidgetForm* form = Window("task_ask");
        Dax::CStaticText* t = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild("static_txt1")) : nullptr;
        // A missing window or text gives a marker instead of an empty string, so that it can't be
        // mistaken for a text that is present but blank.
        return t ? t->GetText() : std::string("<none>");
    }

    // The glyphs a text drew last frame, and the characters they stand for.
    static size_t Glyphs(const engine::Node* text)
    {
        // Only sprite operations count as glyphs, so the result can be compared with Characters
        // for the same text.
        const std::vector<engine::DrawOp> ops = DrawnIn(text);
        return static_cast<size_t>(
            std::count_if(ops.begin(), ops.end(), [](const engine::DrawOp& op) { return op.kind == "sprite"; }));
    }
    // Counts the bytes that don't continue a UTF-8 sequence, which have the form 10xxxxxx. 花费30声望
    // is 14 bytes, four characters of three bytes and two digits, and gives 6.
    static size_t Characters(const std::string& utf8)
    {
        return static_cast<size_t>(
            std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    }

    std::vector<std::string> m_omit;
};

TEST_F(ConsumeConfirmTest, EveryKindSendsItsRequestByteForByte)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Far above the dearest case, 990, in both currencies, so no kind is refused for lack of money
    // here.
    ASSERT_NO_FATAL_FAILURE(Money(100000, 100000));
    // The bodies show what the box drops: kind 3 receives 12 and a flag but sends only 12. Kind 11
    // gets no request id in its payload, yet sends 104203 with the item's id and a count of 1.
    struct Case {
        const char* what;
        std::string payload;
        unsigned int request;  // 0: nothing goes to the server
        std::string body;      // the request after its id
    } cases[] = {
        {"0 palace hunt", Spend(0, 10).I(143203).B(1).I(7001).F(false).Bytes(), 143203, std::string("\1", 1) + Be({7001})},
        {"1 one fruit", Spend(1, 10).I(133203).L(0x0102030405060708ull).Bytes(), 133203, Be64(0x0102030405060708ull)},
        {"2 ripening", Spend(2, 60).I(133207).B(2).I(3).Bytes(), 133207, std::string("\2", 1) + Be({3})},
        {"3 dungeon", Spend(3, 20).I(128215).I(12).F(false).Bytes(), 128215, Be({12})},
        {"4 story sweep", Spend(4, 20).I(128205).B(1).F(false).Bytes(), 128205, std::string("\1", 1)},
        {"5 story zone", Spend(5, 20).I(128209).I(1).F(false).Bytes(), 128209, Be({1})},
        {"6 rank task", Spend(6, 20).I(120214).I(7001).F(true).Bytes(), 120214, Be({7001})},
        {"7 luck draw", Spend(7, 0).Bytes(), 0, ""},
        {"8 seven-warrior sweep", Spend(8, 20).I(128205).B(4).Bytes(), 128205, std::string("\4", 1)},
        {"9 seven-warrior one-key", Spend(9, 20).I(128209).I(4).F(false).Bytes(), 128209, Be({4})},
        {"10 seven-warrior search", Spend(10, 20).I(151205).I(0).I(31).F(false).Bytes(), 151205, Be({0, 31})},
        {"11 item use", Spend(11, 5).L(9001).Bytes(), 104203, Be64(9001) + Be({1})},
        {"12 flowers", Spend(12, 990).I(176202).L(77).I(2).Bytes(), 176202, Be64(77) + Be({2})},
        {"13 mount lucky roll", Spend(13, 300).I(126206).F(true).Bytes(), 126206, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Open(c.payload));
        // The server's log runs through the whole test and some ids repeat: kinds 4 and 8 both
        // send 128205, kinds 5 and 9 both send 128209. Counting first tells this case's request
        // from the earlier one.
        const size_t before = c.request ? AtServer(c.request).size() : 0;
        TakeHandled();
        Box()->OnBtnConfirmClicked();
        Frames(1);
        // The box has to be gone for the luck draw too, which sends nothing.
        EXPECT_EQ(Box(), nullptr) << "closed";
        if (c.request) {
            const std::vector<loopback::ReceivedFrame> got = AtServer(c.request, before + 1);
            // Stops the test before back() is used on an empty list, and also fails if the request
            // arrived twice by then.
            ASSERT_EQ(got.size(), before + 1);
            EXPECT_EQ(got.back().payload, c.body);
        }
    }
}

TEST_F(ConsumeConfirmTest, TheKindsWithStepsOfTheirOwn)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Money(0, 1000));
    // The luck draw sends nothing and tells the panel.
    ASSERT_NO_FATAL_FAILURE(Open(Spend(7, 0).Bytes()));
    // Kind 7 shows a fixed text with no amount in it, unlike the kinds that name their cost.
    EXPECT_EQ(MainText(), "t105510025");
    Box()->OnBtnConfirmClicked();
    Frames(2);
    // The comparison is on the sequence, so the paid change must be handled before the close.
    EXPECT_EQ(TakeHandledOf({MsgId::kLuckDrawPaidChange, MsgId::kPresageConsumeClose}),
              (std::vector<unsigned int>{MsgId::kLuckDrawPaidChange, MsgId::kPresageConsumeClose}));
    // Ripening asks the tree again afterwards and closes its dialog.
    ASSERT_NO_FATAL_FAILURE(Open(Spend(2, 60).I(133207).B(1).I(2).Bytes()));
    Box()->OnBtnConfirmClicked();
    Frames(2);
    // Waiting for the second request first means the log read below already holds it.
    ASSERT_EQ(AtServer(MsgId::kGodTreeAskAgain, 1).size(), 1u);
    EXPECT_EQ(TakeHandledOf({MsgId::kPresageConsumeClose, MsgId::kGodTreeRipenDialogClose}),
              (std::vector<unsigned int>{MsgId::kPresageConsumeClose, MsgId::kGodTreeRipenDialogClose}));
    int ripen = -1, again = -1;
    // Queries by id can't tell which of two different requests came first, so the whole log is
    // walked and the last position of each is kept.
    const std::vector<loopback::ReceivedFrame> all = m_game.frames();
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i].messageId == 133207u) ripen = static_cast<int>(i);
        if (all[i].messageId == static_cast<uint32_t>(MsgId::kGodTreeAskAgain)) again = static_cast<int>(i);
    }
    EXPECT_LT(ripen, again);
    // The story sweep closes the sweep window first.
    ASSERT_NO_FATAL_FAILURE(Open(Spend(4, 20).I(128205).B(1).F(false).Bytes()));
    // Drops the messages from opening the box, so that the list below starts with the
    // confirmation.
    TakeHandled();
    Box()->OnBtnConfirmClicked();
    Frames(2);
    EXPECT_EQ(TakeHandledOf({MsgId::kZoneAutoChallengeClose, MsgId::kPresageConsumeClose}),
              (std::vector<unsigned int>{MsgId::kZoneAutoChallengeClose, MsgId::kPresageConsumeClose}));
}

TEST_F(ConsumeConfirmTest, TheMoneyIsLookedAtAgainOnConfirmation)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The cases sit on the edges: 4 gold against 5 is refused with a tip of 1, while 5 against 5
    // is sent. With 299 reputation against 300, even 100000 gold doesn't help, because the flag
    // has chosen the currency.
    struct Case {
        const char* what;
        int reputation, gold;
        std::string payload;
        bool sent;
        int tip;  // 0: no 320
    } cases[] = {
        {"item use, one gold short", 0, 4, Spend(11, 5).L(9001).Bytes(), false, 1},
        {"item use, gold enough", 0, 5, Spend(11, 5).L(9001).Bytes(), true, 0},
        {"reputation equal to the cost", 300, 0, Spend(13, 300).I(126206).F(true).Bytes(), true, 0},
        {"reputation short: no tip", 299, 100000, Spend(13, 300).I(126206).F(true).Bytes(), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Money(c.reputation, c.gold));
        ASSERT_NO_FATAL_FAILURE(Open(c.payload));
        // Each case can send only one of the two requests, so the sum of both counts shows one
        // sent, or none, without asking which.
        const size_t before = AtServer(MsgId::kUseItemRequest).size() + AtServer(126206).size();
        TakeHandled();
        Box()->OnBtnConfirmClicked();
        Frames(2);
        std::vector<hudtest::Handled> handled = TakeHandled();
        std::vector<unsigned int> ids;
        std::string tip;
        // Keeps the two messages of interest in the order they were handled, and the tip's
        // payload, which carries the missing amount.
        for (const hudtest::Handled& h : handled) {
            if (h.id == MsgId::kGoldShortTip) tip = h.payload;
            if (h.id == MsgId::kGoldShortTip || h.id == MsgId::kPresageConsumeClose) ids.push_back(h.id);
        }
        if (c.tip) {
            EXPECT_EQ(ids, (std::vector<unsigned int>{MsgId::kGoldShortTip, MsgId::kPresageConsumeClose}));
            EXPECT_EQ(tip, Be({c.tip}));
            Post(MsgId::kGoldShortTip + 1);
            Frames(1);
        } else {
            // Without a tip the close still has to come, whether the request was sent or the
            // reputation was too low.
            EXPECT_EQ(ids, std::vector<unsigned int>{MsgId::kPresageConsumeClose});
        }
        if (c.sent) {
            // Byte 3 is the low byte of the leading kind, so 11 there means item use; the other
            // payloads here are kind 13 and send 126206.
            EXPECT_TRUE(WaitAtServer(c.payload[3] == 11 ? static_cast<uint32_t>(MsgId::kUseItemRequest) : 126206u, 1));
        }
        const size_t after = AtServer(MsgId::kUseItemRequest).size() + AtServer(126206).size();
        // A refused case must leave the count where it was, a sent one must raise it by exactly
        // one.
        EXPECT_EQ(after, before + (c.sent ? 1 : 0));
    }
}

TEST_F(ConsumeConfirmTest, TheCostSentenceAndTheCurrencyOfTheLastWholeRequest)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string goldLine = "t" + std::to_string(CConsumeConfirm::kGoldSecondText);
    // The fruit tree's kinds, each over a pending reputation request: the box now asks for
    // gold. Kind 1 comes last and stays pending.
    const struct {
        const char* what;
        std::string payload;
        std::string sentence;
    } fruitKinds[] = {
        {"2 ripening", Spend(2, 150).I(133207).B(1).I(5).Bytes(), "花费150元宝"},
        {"1 one fruit", Spend(1, 10).I(133203).L(5).Bytes(), "花费10元宝"},
    };
    Dax::CWidgetForm* form = nullptr;
    for (const auto& c : fruitKinds) {
        SCOPED_TRACE(c.what);
        // A reputation request comes first in each round, so the gold request that follows has
        // something to undo: the currency, the sentence and the hidden second line.
        ASSERT_NO_FATAL_FAILURE(Open(Spend(3, 30).I(128215).I(12).F(true).Bytes()));
        Frames(1);
        form = Window("task_ask");
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(MainText(), "花费30声望");
        EXPECT_FALSE(form->GetChild("static_txt2")->isVisible());
        // What the last frame drew: the sentence, and no gold line under it.
        EXPECT_EQ(Glyphs(form->GetChild("static_txt1")), Characters("花费30声望"));
        EXPECT_TRUE(DrawnIn(form->GetChild("static_txt2")).empty());

        ASSERT_NO_FATAL_FAILURE(Open(c.payload));
        Frames(1);
        // The same window is reused for the new request, so anything left over from the reputation
        // text would still be in it.
        ASSERT_EQ(Window("task_ask"), form);
        // Kinds 1 and 2 carry no currency flag, so the true left by the request before must be
        // reset, not kept.
        EXPECT_FALSE(Box()->GetPaysReputation());
        EXPECT_EQ(MainText(), c.sentence);
        EXPECT_TRUE(form->GetChild("static_txt2")->isVisible());
        // 花费150元宝 has seven characters and the sentence it replaces has six, so a text still drawn
        // at its old length would be noticed.
        EXPECT_EQ(Glyphs(form->GetChild("static_txt1")), Characters(c.sentence)) << "the whole sentence";
        EXPECT_EQ(Glyphs(form->GetChild("static_txt2")), Characters(goldLine)) << "the gold line under it";
    }

    // A cut payload and a kind past 13 keep what is pending.
    const std::string whole = Spend(12, 90).I(176202).L(77).I(1).Bytes();
    // One byte is missing from the last int, two kinds lie just outside 0 to 13, and three bytes
    // can't even hold the kind. Kind 14 has fields after it, so it isn't refused merely for being
    // short.
    for (const std::string& bad : {whole.substr(0, whole.size() - 1), Spend(14, 5).I(1).I(2).F(false).Bytes(),
                                   Spend(-1, 5).Bytes(), std::string("\0\0\0", 3)}) {
        TakeHandled();
        Post(MsgId::kGoldSpendConfirm, bad);
        // A refused payload still counts as handled, which gives the test a point to wait for
        // before it looks at the unchanged box.
        ASSERT_TRUE(UntilHandled(MsgId::kGoldSpendConfirm));
        // These are the values of the last good request, kind 1 for 10 gold with 133203. None of
        // them may change, or the box would show one request and send another.
        EXPECT_EQ(Box()->GetKind(), 1);
        EXPECT_EQ(Box()->GetValue(), 10);
        EXPECT_EQ(Box()->GetRequestId(), 133203);
        EXPECT_EQ(MainText(), "花费10元宝");
    }
    // The close button.
    TakeHandled();
    Box()->OnBtnCloseClicked();
    Frames(2);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(Window("task_ask"), nullptr);
}

// With no box open, a request the box cannot read opens nothing: no bare sentence with a
// confirm button that has nothing to send. A whole one afterwards opens as usual.
TEST_F(ConsumeConfirmTest, AnUnreadableFirstRequestOpensNoBox)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string whole = Spend(12, 90).I(176202).L(77).I(1).Bytes();
    const struct {
        const char* what;
        std::string payload;
    } cases[] = {
        {"cut inside the kind's fields", whole.substr(0, whole.size() - 1)},
        {"kind 14", Spend(14, 5).I(1).I(2).F(false).Bytes()},
        {"kind -1", Spend(-1, 5).Bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TakeHandled();
        // Posted directly because Open requires a box afterwards, and here there must be none.
        Post(MsgId::kGoldSpendConfirm, c.payload);
        ASSERT_TRUE(UntilHandled(MsgId::kGoldSpendConfirm));
        Frames(1);
        EXPECT_EQ(Box(), nullptr);
        EXPECT_EQ(Window("task_ask"), nullptr);
    }
    TakeHandled();
    // The same bytes as the first case plus the missing last one, so the cut alone made the
    // difference.
    ASSERT_NO_FATAL_FAILURE(Open(whole));
    Frames(1);
    EXPECT_EQ(Box()->GetKind(), 12);
    EXPECT_EQ(MainText(), "花费90元宝");
}

TEST_F(ConsumeConfirmTest, ALayoutMissingAWidgetLeavesTheBoxWithoutAWindow)
{
    // Must come before Enter, which is when the layout has to be written without this widget.
    m_omit = {"static_txt2"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Money(0, 100));
    // Open succeeds because it asks only for the panel; that the panel has no window is checked
    // separately below.
    ASSERT_NO_FATAL_FAILURE(Open(Spend(5, 20).I(128209).I(1).F(false).Bytes()));
    EXPECT_EQ(Window("task_ask"), nullptr);
    EXPECT_EQ(Box()->GetWindow(), nullptr);
    // The pending request stays and a confirmation still sends it.
    Box()->OnBtnConfirmClicked();
    Frames(1);
    EXPECT_EQ(AtServer(128209, 1).size(), 1u);
}

// The fruit tree's two kinds with too little and with enough gold: short, the tip with the
// shortfall and the close, nothing sent; enough, the request, and ripening asks again.
TEST_F(ConsumeConfirmTest, TheFruitTreeKindsLookAtTheGold)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The shortfall is cost less gold: 13 - 10 = 3 and 150 - 149 = 1. The second case has exactly
    // the cost and must go through.
    const struct {
        const char* what;
        int gold;
        std::string payload;
        uint32_t request;
        int shortfall;  // 0: enough
    } cases[] = {
        {"one fruit, 3 short", 10, Spend(1, 13).I(133203).L(42).Bytes(), 133203, 3},
        {"one fruit, exactly enough", 13, Spend(1, 13).I(133203).L(42).Bytes(), 133203, 0},
        {"ripening, 1 short", 149, Spend(2, 150).I(133207).B(1).I(5).Bytes(), 133207, 1},
        {"ripening, enough", 1500, Spend(2, 150).I(133207).B(1).I(5).Bytes(), 133207, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Money(0, c.gold));
        ASSERT_NO_FATAL_FAILURE(Open(c.payload));
        const size_t before = AtServer(c.request).size();
        // Ripening runs twice in this table, once refused and once sent, so the follow-up question
        // is also counted from a starting point.
        const size_t againBefore = AtServer(MsgId::kGodTreeAskAgain).size();
        TakeHandled();
        Box()->OnBtnConfirmClicked();
        Frames(2);
        std::vector<unsigned int> ids;
        std::string tip;
        for (const hudtest::Handled& h : TakeHandled()) {
            if (h.id == MsgId::kGoldShortTip)
                tip = h.payload;
            if (h.id == MsgId::kGoldShortTip || h.id == MsgId::kPresageConsumeClose ||
                h.id == MsgId::kGodTreeRipenDialogClose)
                ids.push_back(h.id);
        }
        if (c.shortfall) {
            // For ripening that is too dear this also shows that its own dialog stays open: its
            // close message is collected above and must not appear.
            EXPECT_EQ(ids, (std::vector<unsigned int>{MsgId::kGoldShortTip, MsgId::kPresageConsumeClose}));
            EXPECT_EQ(tip, Be({c.shortfall}));
            EXPECT_EQ(AtServer(c.request).size(), before);
            EXPECT_EQ(AtServer(MsgId::kGodTreeAskAgain).size(), againBefore);
            Post(MsgId::kGoldShortTip + 1);
            Frames(1);
            continue;
        }
        EXPECT_EQ(AtServer(c.request, before + 1).size(), before + 1);
        const bool ripening = c.request == 133207;
        EXPECT_EQ(ids, ripening ? (std::vector<unsigned int>{MsgId::kPresageConsumeClose, MsgId::kGodTreeRipenDialogClose})
                                : std::vector<unsigned int>{MsgId::kPresageConsumeClose});
        // Only ripening has a follow-up to wait for. For one fruit the minimum is 0, and the count
        // must stay the same.
        EXPECT_EQ(AtServer(MsgId::kGodTreeAskAgain, ripening ? againBefore + 1 : 0).size(),
                  againBefore + (ripening ? 1 : 0));
    }
}

}  // namespace
}  // namespace shoptest
