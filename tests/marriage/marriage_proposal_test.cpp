// The proposal road in the running client: the proposer's panel from the server's card,
// the ring shop and its confirmation, the propose request at the loopback server, and the
// target's queue of received proposals with its answers.

#include "DeepJson.h"
#include "MarriageKit.h"
#include "LogLines.h"

#include "Logic/Package/CItemIconBox.h"
#include "Config/CItem.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "Logic/Tips/TipsMgr.h"

#include <algorithm>
#include <limits>

namespace marriagetest {
namespace {

// The helpers go through Logic(), which is null until the function opens, so Offer may be called
// only after Enter.
class MarriageProposal : public MarriageTest {
protected:
    Dax::CWidgetForm* Offer() { return Logic()->GetReqMarryForm(); }
    // Gives 0 both for a missing box and for a box with nothing bound to it. Copper's template id
    // of -1 stays distinct from that.
    int BoxRing(Dax::CItemIconBox* box)
    {
        return box && box->GetBindingItem() ? static_cast<int>(box->GetBindingItem()->GetTempleteId()) : 0;
    }
    // The 163203 answers as {proposer, answer}.
    std::vector<std::pair<unsigned long long, int>> Answers(size_t wait = 0)
    {
        std::vector<std::pair<unsigned long long, int>> out;
        for (const loopback::ReceivedFrame& f : AtServer(163203, wait)) {
            Dax::CDataParse in(f.payload.data(), static_cast<unsigned int>(f.payload.size()), true);
            // The id comes before the answer byte in the payload, and each read moves the parser
            // on, so the two reads cannot change places.
            const unsigned long long id = in.ReadINT_64();
            out.push_back({id, in.ReadUINT8()});
        }
        return out;
    }
};

TEST_F(MarriageProposal, TheTargetsCardOpensThePanelAndProposingSendsTheDefaultRingAndTheTarget)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163101, Card(kSuitor, "阿秀").Target()));
    // The pointer is kept to show later that a second card reuses this very form.
    Dax::CWidgetForm* offer = Offer();
    ASSERT_NE(offer, nullptr);
    ASSERT_EQ(Window("offer"), offer);
    // Drawn looks at what a frame has put on screen, so one frame has to run between building the
    // panel and asking.
    Frames(1);
    EXPECT_TRUE(Drawn(offer, "title_txt", "您向阿秀发起求婚"));
    EXPECT_TRUE(Drawn(offer, "static_txt1", "昵称:阿秀"));
    EXPECT_TRUE(Drawn(offer, "static_txt2", "帮会:青龙会"));
    EXPECT_TRUE(Drawn(offer, "static_txt3", "等级:45"));
    // 18166 is the lowest ring template. It is offered until another ring is chosen in the shop.
    EXPECT_EQ(BoxRing(Logic()->GetReqRingBox()), 18166);
    ASSERT_NE(Child(offer, "icon2"), nullptr);
    EXPECT_FALSE(Child(offer, "icon2")->isVisible()) << "the ring lies over its place";
    EXPECT_EQ(Logic()->GetSelRingId(), 18166);
    // The target id is signed so that -1 can mean no target, hence the cast before comparing it
    // with the unsigned hero id.
    EXPECT_EQ(static_cast<unsigned long long>(Logic()->GetReqTargetId()), kSuitor);
    // Two of the seven pages are built.
    EXPECT_NE(Page(offer, 0), nullptr);
    EXPECT_NE(Page(offer, 1), nullptr);
    EXPECT_EQ(Page(offer, 2), nullptr);
    EXPECT_EQ(TextOf(dynamic_cast<Dax::CWidgetForm*>(Page(offer, 1)), "static_txt1"), "content_1")
        << "a page the text table lacks shows its name";
    // The window moving on by a page builds the page entering and drops the one leaving.
    Logic()->UpdateContentTxt(0, 2);
    // The first argument is the page leaving and the second the page entering: (0, 2) drops page 0
    // and builds page 2, and (2, 0) undoes it.
    EXPECT_EQ(Page(offer, 0), nullptr);
    EXPECT_NE(Page(offer, 2), nullptr);
    Logic()->UpdateContentTxt(2, 0);
    EXPECT_NE(Page(offer, 0), nullptr);
    EXPECT_EQ(Page(offer, 2), nullptr);
    // An entering index of -1 stands for no page, as at the end of the list. Page 1 must then
    // stay.
    Logic()->UpdateContentTxt(1, -1);
    EXPECT_NE(Page(offer, 1), nullptr) << "nothing leaves when nothing enters";
    // A second card while it is open only retargets.
    ASSERT_NO_FATAL_FAILURE(Server(163101, Card(kSuitor + 5, "别人").Target()));
    EXPECT_EQ(Offer(), offer);
    EXPECT_EQ(static_cast<unsigned long long>(Logic()->GetReqTargetId()), kSuitor + 5);

    Tap(Child(offer, "currency_btn212"));
    // Waits for one propose request at the loopback server before reading it, since the tap only
    // starts the sending.
    const std::vector<std::pair<int, unsigned long long>> sent = Proposals(1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 18166);
    // The request carries the target of the latest card, not that of the card which opened the
    // panel.
    EXPECT_EQ(sent[0].second, kSuitor + 5);
    Frames(2);
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(Window("offer"), nullptr);
    // Ring and target both go back to -1 with the panel, so a later proposal cannot pick up either
    // of them.
    EXPECT_EQ(Logic()->GetSelRingId(), -1);
    EXPECT_EQ(Logic()->GetReqTargetId(), -1);
}

TEST_F(MarriageProposal, ANameHoldingConversionsShowsAsWritten)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The whole name consists of conversions, so a title that was formatted twice could not come
    // out as expected.
    ASSERT_NO_FATAL_FAILURE(Server(163101, Card(kSuitor, "%s%n").Target()));
    Frames(1);
    EXPECT_TRUE(Drawn(Offer(), "title_txt", "您向%s%n发起求婚"));
}

// A text the table holds is shown as it stands, empty or without the name; only a text
// the table lacks gives way to the default.
TEST_F(MarriageProposal, TheTablesTextsStandEvenEmptyOrWithoutTheName)
{
    // Written before Enter so that the client loads them. An empty entry is still an entry: the
    // title, static_txt5 and page 0 must come out empty rather than fall back to a default, and
    // the received title must stand although it has no place for the name.
    Word(109620060, "");
    Word(109620055, "");
    Word(109410049, "");
    Word(109620050, "有人向您求婚");
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163101, Card().Target()));
    Dax::CWidgetForm* offer = Offer();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(TextOf(offer, "title_txt"), "");
    EXPECT_EQ(TextOf(offer, "static_txt5"), "");
    EXPECT_EQ(TextOf(offer, "static_txt6"), "戒指能力") << "the table lacks it";
    EXPECT_EQ(TextOf(dynamic_cast<Dax::CWidgetForm*>(Page(offer, 0)), "static_txt1"), "");
    // Page 1 has no entry of its own and falls back to its name, which sets it apart from page 0
    // with its empty entry.
    EXPECT_EQ(TextOf(dynamic_cast<Dax::CWidgetForm*>(Page(offer, 1)), "static_txt1"), "content_1");
    ASSERT_NO_FATAL_FAILURE(Server(163102, Card().Proposal()));
    ASSERT_NO_FATAL_FAILURE(Client(340));
    Dax::CWidgetForm* received = Logic()->GetReceiveForm();
    ASSERT_NE(received, nullptr);
    EXPECT_EQ(TextOf(received, "title_txt"), "有人向您求婚");
    EXPECT_EQ(TextOf(received, "static_txt5"), "");
}

// The offered ring is looked up among all item templates: copper (-1) is one, -2 is not.
TEST_F(MarriageProposal, TheOfferedRingIsWhateverItemTemplateTheTableHolds)
{
    // Puts the copper template, id -1, into the item table. Without it the first case would behave
    // like the second.
    m_writeCopper = true;
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        int ring;
        int shown;  // the template the ring box holds, 0 for no box
        // The text expected in ask_txt: the item's name, or the layout's own text when the panel
        // leaves the widget alone.
        const char* ask;
    } const cases[] = {{-1, -1, "铜钱"}, {-2, 0, "layout ask_txt"}, {18170, 18170, "戒指5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ring);
        fixtures::MarryCard card = Card();
        card.ring = c.ring;
        ASSERT_NO_FATAL_FAILURE(Server(163102, card.Proposal()));
        ASSERT_NO_FATAL_FAILURE(Client(340));
        Dax::CWidgetForm* received = Logic()->GetReceiveForm();
        ASSERT_NE(received, nullptr);
        EXPECT_EQ(BoxRing(Logic()->GetReceiveRingBox()), c.shown);
        ASSERT_NE(Child(received, "icon2"), nullptr);
        // The placeholder icon shows exactly when no ring box lies over it, so the two are checked
        // as opposites.
        EXPECT_EQ(Child(received, "icon2")->isVisible(), c.shown == 0);
        EXPECT_EQ(TextOf(received, "ask_txt"), c.ask);
        // Its skill icon answers a tap, whatever the ring.
        Tap(Child(received, "icon3"));
        Pass(0.4f);
        Frames(2);
        // Closes the received panel, so that 340 in the next round opens a fresh one for the next
        // card.
        ASSERT_NO_FATAL_FAILURE(Client(341));
    }
}

// A ring's skill level is counted from the first ring; the lowest template id must not overflow.
TEST_F(MarriageProposal, TheRingSkillTipOfTheLowestTemplateIdShowsNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The level comes from the distance to 18166. Taking 18166 from the lowest int would leave the
    // range of int, which is undefined behaviour in C++, so the id has to be checked before the
    // subtraction.
    Dax::ShowRingSkillTip(kRingSkill, std::numeric_limits<int>::min());
    Frames(1);
    EXPECT_FALSE(Dax::CTipsMgr::GetInstance()->GetWeddingSkillTips().IsOpen());
}

TEST_F(MarriageProposal, TheShopListsTheBestRingOnTopDownToTheLowestAsked)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The shop is opened from a button on the proposal panel, so that panel has to be there first.
    ASSERT_NO_FATAL_FAILURE(Server(163101, Card().Target()));
    TakeHandled();
    Tap(Child(Offer(), "currency_btn_carmine_u1"));
    Frames(3);
    // The button passes the lowest ring to list as the event's text, here the default ring.
    EXPECT_EQ(HandledOf(333), std::vector<std::string>{Int(18166)});
    ASSERT_NE(Window("ringshop"), nullptr);
    const std::vector<Dax::CMarryRingItem*>& rows = Logic()->GetRingItems();
    // From 18171 down to 18166 inclusive makes six rows. Row i holds ring 18171 - i, which the
    // price lookup below relies on too.
    ASSERT_EQ(rows.size(), 6u);
    for (size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(rows[i]->GetRingId(), 18171 - static_cast<int>(i));
    // A larger y lies higher in the list, so the best ring has the largest and the last row sits
    // at 0.
    EXPECT_GT(rows.front()->GetForm()->getPositionY(), rows.back()->GetForm()->getPositionY()) << "18171 on top";
    EXPECT_EQ(rows.back()->GetForm()->getPositionY(), 0.f);
    Frames(1);
    EXPECT_TRUE(Drawn(rows.front()->GetForm(), "static_txt1", RingName(18171)));
    // Prices: money first, gold without money, none without a price or with both below 1.
    struct Price {
        int ring;
        const char* text;
        // Null when the row must show neither currency picture.
        const char* picture;
    };
    // 18171 is priced in money and 18167 in gold only. The other two have no usable price, so
    // their rows keep the layout's text.
    const Price prices[] = {{18171, "9000", "currency_icon_money1.png"},
                            {18167, "50", "currency_icon_yuanbao.png"},
                            {18168, "layout static_txt3", nullptr},
                            {18169, "layout static_txt3", nullptr}};
    for (const Price& p : prices) {
        SCOPED_TRACE(p.ring);
        // Turns a ring id into its row: 18167 is at 18171 - 18167 = 4.
        Dax::CWidgetForm* row = rows[static_cast<size_t>(18171 - p.ring)]->GetForm();
        EXPECT_EQ(TextOf(row, "static_txt3"), p.text);
        Dax::CStaticImage* picture = dynamic_cast<Dax::CStaticImage*>(Child(row, "currency_icon_money11"));
        ASSERT_NE(picture, nullptr);
        if (p.picture) {
            EXPECT_EQ(picture->GetStrImage(), p.picture);
        } else {
            // With no price the picture keeps what the layout gave it, so the test can only rule
            // out the two currency pictures.
            EXPECT_NE(picture->GetStrImage(), "currency_icon_money1.png");
            EXPECT_NE(picture->GetStrImage(), "currency_icon_yuanbao.png");
        }
    }
    // A second open builds nothing more; the close button closes it.
    ASSERT_NO_FATAL_FAILURE(Client(333, Int(18170)));
    // A rebuild for 18170 would leave two rows. Six show that the request was ignored while the
    // shop was open.
    EXPECT_EQ(Logic()->GetRingItems().size(), 6u);
    Tap(Child(Window("ringshop"), "currency_btn_close_u1"));
    Frames(3);
    EXPECT_EQ(Window("ringshop"), nullptr);
    EXPECT_TRUE(Logic()->GetRingItems().empty());
    // A lowest ring above the best lists nothing.
    ASSERT_NO_FATAL_FAILURE(Client(333, Int(18172)));
    // The window still opens when there is nothing to list; only its rows are missing.
    ASSERT_NE(Window("ringshop"), nullptr);
    EXPECT_TRUE(Logic()->GetRingItems().empty());
}

TEST_F(MarriageProposal, TheLowestRingAskedIsHeldToTheRingTemplates)
{
    // The worn ring + 1 comes from the server's record: a far-off id lists the whole range
    // or nothing, and never counts its way down to it.
    const struct {
        // The lowest ring to list, as the text of event 333 gives it. The row count is 18171 -
        // lowest + 1 once the id is held to the range: 18170 gives 2 and 18172 gives 0. The lowest
        // int is raised to 18166 and gives 6, where an unheld loop would take over two billion
        // steps.
        int lowest;
        size_t rows;
    } cases[] = {{18166, 6u}, {18170, 2u}, {18172, 0u}, {std::numeric_limits<int>::min(), 6u},
                 {std::numeric_limits<int>::max(), 0u}};
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lowest);
        ASSERT_NO_FATAL_FAILURE(Client(333, Int(c.lowest)));
        ASSERT_NE(Window("ringshop"), nullptr);
        const std::vector<Dax::CMarryRingItem*>& rows = Logic()->GetRingItems();
        ASSERT_EQ(rows.size(), c.rows);
        for (size_t i = 0; i < rows.size(); ++i)
            EXPECT_EQ(rows[i]->GetRingId(), 18171 - static_cast<int>(i));
        // The shop has to close between cases, because a 333 that meets an open shop builds
        // nothing and the old rows would be counted.
        ASSERT_NO_FATAL_FAILURE(Client(334));
        ASSERT_EQ(Window("ringshop"), nullptr);
    }
}

TEST_F(MarriageProposal, ChoosingTheBestRingReplacesTheOfferedOneAndIsWhatProposingSends)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163101, Card().Target()));
    ASSERT_NO_FATAL_FAILURE(Client(333, Int(18166)));
    TakeHandled();
    // Calling front() on an empty vector is undefined, so a failed list has to stop the test here.
    ASSERT_FALSE(Logic()->GetRingItems().empty());
    ASSERT_NE(Logic()->GetRingItems().front(), nullptr);
    // The row's button lies inside a scrolling list, hence TapInList where the other panels use
    // Tap.
    TapInList(Child(Logic()->GetRingItems().front()->GetForm(), "currency_btn211"));
    Dax::CWidgetForm* confirm = Window("ringconfirm");
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(BoxRing(Logic()->GetRingConfirmBox()), 18171);
    EXPECT_EQ(TextOf(confirm, "static_txt4"), "9000");
    ASSERT_NE(Child(confirm, "currency_icon_money11"), nullptr);
    // The price is in money, so the money icon shows and the gold icon is hidden. Both are in the
    // layout, and the price decides between them.
    EXPECT_TRUE(Child(confirm, "currency_icon_money11")->isVisible());
    ASSERT_NE(Child(confirm, "currency_icon_yuanbao1"), nullptr);
    EXPECT_FALSE(Child(confirm, "currency_icon_yuanbao1")->isVisible());
    // A second 342 shows nothing new.
    ASSERT_NO_FATAL_FAILURE(Client(342, Int(18167)));
    // Still the ring of the first 342: the open confirmation is not rebuilt for 18167.
    EXPECT_EQ(BoxRing(Logic()->GetRingConfirmBox()), 18171);
    TakeHandled();
    Tap(Child(confirm, "currency_btn211"));
    Frames(3);
    // 344 hands the chosen ring to the proposal panel, 343 closes the confirmation and 334 closes
    // the shop. The order is checked along with the set.
    EXPECT_EQ(TakeHandledOf({344, 343, 334}), (std::vector<unsigned int>{344, 343, 334}));
    EXPECT_EQ(Window("ringconfirm"), nullptr);
    EXPECT_EQ(Window("ringshop"), nullptr);
    EXPECT_EQ(BoxRing(Logic()->GetReqRingBox()), 18171);
    EXPECT_EQ(Logic()->GetSelRingId(), 18171);
    Tap(Child(Offer(), "currency_btn212"));
    const std::vector<std::pair<int, unsigned long long>> sent = Proposals(1);
    ASSERT_EQ(sent.size(), 1u);
    // The request must carry the ring chosen in the shop, not the default 18166 the panel opened
    // with.
    EXPECT_EQ(sent[0], std::make_pair(18171, kSuitor));
}

TEST_F(MarriageProposal, TheConfirmationsCloseLeavesTheShopAndARingWithoutAPanelIsIgnored)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Client(333, Int(18166)));
    ASSERT_NO_FATAL_FAILURE(Client(342, Int(18168)));
    ASSERT_NE(Window("ringconfirm"), nullptr);
    EXPECT_EQ(TextOf(Window("ringconfirm"), "static_txt4"), "layout static_txt4") << "18168 has no price";
    // This button only closes the confirmation. The shop stays, so that another ring can be
    // picked.
    Tap(Child(Window("ringconfirm"), "currency_btn212"));
    Frames(3);
    EXPECT_EQ(Window("ringconfirm"), nullptr);
    EXPECT_NE(Window("ringshop"), nullptr);
    // 344 with no proposal panel open changes nothing.
    ASSERT_NO_FATAL_FAILURE(Client(344, Int(18170)));
    // A ring is kept only for an open proposal panel. Without one the selection stays at -1, and
    // the next panel cannot inherit it.
    EXPECT_EQ(Logic()->GetSelRingId(), -1);
    EXPECT_EQ(Offer(), nullptr);
}

TEST_F(MarriageProposal, AConfirmationWithoutARequiredTextIsReportedAndStaysUnseenUntilItsClose)
{
    m_cuts.without = {"static_txt8"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Client(342, Int(18166)));
    EXPECT_EQ(Window("ringconfirm"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Client(342, Int(18166)));
    EXPECT_EQ(Window("ringconfirm"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Client(343));
    EXPECT_EQ(Logic()->GetRingConfirmBox(), nullptr);
}

// Each required widget of the confirmation, absent or (a button) written as a plain text:
// reported once, nothing shown, and the half-built form holds off further 342s until 343.
struct ConfirmLack {
    // The widget's name in the layout.
    const char* widget;
    // True writes the widget as a plain text instead of leaving it out: it is then found by name
    // but is not a button, which the controller has to notice as well.
    bool asText;
};
// Takes the proposal fixture as it is and adds the parameter, so each lacking widget runs as a
// test with its own client.
class MarriageRingConfirmLacking : public MarriageProposal, public ::testing::WithParamInterface<ConfirmLack> {};

TEST_P(MarriageRingConfirmLacking, IsReportedAndShowsNothing)
{
    // Either way the layout is changed before Enter, so the client never has the complete one.
    if (GetParam().asText)
        m_cuts.asText = {GetParam().widget};
    else
        m_cuts.without = {GetParam().widget};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Client(342, Int(18171)));
    EXPECT_EQ(Window("ringconfirm"), nullptr);
    // Asked again while the half-built form is held. A second attempt would write a second report
    // line, and the count at the end would come to 2.
    ASSERT_NO_FATAL_FAILURE(Client(342, Int(18171)));
    EXPECT_EQ(Window("ringconfirm"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Client(343));
    EXPECT_EQ(Logic()->GetRingConfirmBox(), nullptr);
    // Counted after 343, so neither the repeated request nor the closing may have added a line.
    EXPECT_EQ(testsupport::CountLogLines(m_storage + "/", "Report.zip", Dax::CMarriageLogic::kReportLine), 1);
}

// Eight runs: six widgets left out, and the two buttons once more as plain texts.
INSTANTIATE_TEST_SUITE_P(
    Widgets, MarriageRingConfirmLacking,
    ::testing::Values(ConfirmLack{"tltle_txt", false}, ConfirmLack{"static_txt5", false},
                      ConfirmLack{"static_txt10", false}, ConfirmLack{"currency_btn211", false},
                      ConfirmLack{"currency_btn212", false}, ConfirmLack{"static_txt3", false},
                      ConfirmLack{"currency_btn211", true}, ConfirmLack{"currency_btn212", true}));

TEST_F(MarriageProposal, ANamelessRingsConfirmationShowsItsPriceWithoutTheIconPlace)
{
    // Two lacks together that must not stop the panel: a ring without a name, and no icon2 to set
    // the ring box on. Unlike the widgets in the list above, icon2 is not required.
    m_namelessRing = 18171;
    m_cuts.without = {"icon2"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Client(342, Int(18171)));
    Dax::CWidgetForm* confirm = Window("ringconfirm");
    ASSERT_NE(confirm, nullptr);
    // No icon place means no ring box, yet the window is shown. A null box is therefore no sign
    // that the confirmation failed.
    EXPECT_EQ(Logic()->GetRingConfirmBox(), nullptr);
    EXPECT_EQ(TextOf(confirm, "static_txt2"), "");
    EXPECT_EQ(TextOf(confirm, "static_txt3"), "t109410089");
    EXPECT_EQ(TextOf(confirm, "static_txt4"), "9000");
    ASSERT_NE(Child(confirm, "currency_icon_money11"), nullptr);
    EXPECT_TRUE(Child(confirm, "currency_icon_money11")->isVisible());
    ASSERT_NE(Child(confirm, "currency_icon_yuanbao1"), nullptr);
    EXPECT_FALSE(Child(confirm, "currency_icon_yuanbao1")->isVisible());
}

// The price list of constant 176 as the configuration writes it.
struct PriceText {
    const char* text;  // null: no constant 176
    // The records expected, each as ring, money and gold, in the order of the text.
    std::vector<std::vector<int>> prices;
};
class MarriageRingPrices : public MarriageTest, public ::testing::WithParamInterface<PriceText> {
protected:
    // The price text has to be chosen before the base SetUp runs, so that the assets prepared from
    // there on hold this parameter's text and not the default prices.
    void SetUp() override
    {
        // A null text leaves the constant out altogether, which differs from writing an empty or
        // broken one. m_prices is then not touched, so it is never set from a null pointer.
        m_writePrices = GetParam().text != nullptr;
        if (m_writePrices)
            m_prices = GetParam().text;
        MarriageTest::SetUp();
    }
};

TEST_P(MarriageRingPrices, AreReadInOrderSkippingShortEntries)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    std::vector<std::vector<int>> read;
    for (const Dax::SRingPriceInfo& p : Logic()->GetRingPrices())
        read.push_back({p.nRingId, p.nMoney, p.nGold});
    EXPECT_EQ(read, GetParam().prices);
    // Of two records for one ring the first counts.
    for (const std::vector<int>& p : GetParam().prices) {
        // 18166 occurs twice in the last parameter, with 1000 money and then with 1 money and 1
        // gold. The lookup must give the first record both times the loop comes to that ring.
        const Dax::SRingPriceInfo* found = Logic()->GetRingPriceInfo(p[0]);
        ASSERT_NE(found, nullptr);
        // The search cannot come back empty, because p is itself in the list, so the iterator may
        // be dereferenced below without a check.
        const auto first = std::find_if(GetParam().prices.begin(), GetParam().prices.end(),
                                        [&](const std::vector<int>& q) { return q[0] == p[0]; });
        EXPECT_EQ(found->nMoney, (*first)[1]);
        EXPECT_EQ(found->nGold, (*first)[2]);
    }
}

// A patched constant nested past the reader's limit is no list.
const std::string kDeepPrices = "[[18166, 1000, 0]," + DeepJsonArrays() + "]";

// A missing constant, broken text, too deep a nesting and an object in place of the outer array
// all give no prices. In the last text [18167, 5] is too short, and [] and 7 are no records, so
// all three are skipped. The 99 after the third number is ignored and 12.9 is cut to 12. One bad
// entry does not cost the rest of the list.
INSTANTIATE_TEST_SUITE_P(
    Texts, MarriageRingPrices,
    ::testing::Values(PriceText{nullptr, {}}, PriceText{"not json", {}}, PriceText{kDeepPrices.c_str(), {}},
                      PriceText{"{\"18166\": [18166, 1, 2]}", {}},
                      PriceText{"[[18166, 1000, 0], [18167, 5], [], 7, [18168, 0, 40, 99], [18166, 1, 1], [18169, 12.9, 0]]",
                                {{18166, 1000, 0}, {18168, 0, 40}, {18166, 1, 1}, {18169, 12, 0}}}));

TEST_F(MarriageProposal, TwoQueuedProposalsComeOldestFirstAndAcceptingDropsTheRest)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::MarryCard first = Card(kSuitor, "甲");
    // A ring other than the default, so that the panel can only show 18168 by reading it from the
    // card.
    first.ring = 18168;
    fixtures::MarryCard second = Card(kSuitor + 1, "乙");
    fixtures::MarryCard third = Card(kSuitor + 2, "丙");
    ASSERT_NO_FATAL_FAILURE(Server(163102, first.Proposal()));
    ASSERT_NO_FATAL_FAILURE(Server(163102, second.Proposal()));
    Dax::CWidgetForm* button = Window("weddingrequired");
    ASSERT_NE(button, nullptr);
    // This button stands for the waiting queue. Tapping it takes the oldest card out and opens the
    // received panel with it.
    Tap(Child(button, "batch_btn_reduce_g1"));
    Frames(3);
    Dax::CWidgetForm* received = Logic()->GetReceiveForm();
    ASSERT_NE(received, nullptr);
    Frames(1);
    EXPECT_TRUE(Drawn(received, "title_txt", "甲向您发起求婚"));
    EXPECT_EQ(TextOf(received, "ask_txt"), RingName(18168));
    EXPECT_EQ(BoxRing(Logic()->GetReceiveRingBox()), 18168);
    ASSERT_NE(Child(received, "currency_btn_carmine_u1"), nullptr);
    EXPECT_FALSE(Child(received, "currency_btn_carmine_u1")->isVisible());
    EXPECT_NE(Window("weddingrequired"), nullptr) << "one proposal still waits";
    // Refusing answers 0 and keeps the other.
    Tap(Child(received, "currency_btn213"));
    // Waits for the answer to reach the server, where it is read back as the proposer's id with 0
    // for a refusal.
    std::vector<std::pair<unsigned long long, int>> answers = Answers(1);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], std::make_pair(kSuitor, 0));
    Frames(2);
    EXPECT_EQ(Logic()->GetReceiveForm(), nullptr);
    // Arrives after the first was refused and so queues behind the second. The next panel must
    // name 乙, not the newcomer.
    ASSERT_NO_FATAL_FAILURE(Server(163102, third.Proposal()));
    Tap(Child(Window("weddingrequired"), "batch_btn_reduce_g1"));
    Frames(3);
    ASSERT_NE(Logic()->GetReceiveForm(), nullptr);
    Frames(1);
    EXPECT_TRUE(Drawn(Logic()->GetReceiveForm(), "title_txt", "乙向您发起求婚"));
    // Accepting answers 1 for it alone, drops the third and the button.
    Tap(Child(Logic()->GetReceiveForm(), "currency_btn212"));
    answers = Answers(2);
    // The helper lists the answers from the start, the refusal included. Two in all means the
    // dropped third proposal was not answered.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[1], std::make_pair(kSuitor + 1, 1));
    Frames(3);
    EXPECT_EQ(Logic()->GetReceiveForm(), nullptr);
    EXPECT_EQ(Window("weddingrequired"), nullptr);
    EXPECT_TRUE(Logic()->GetReqMarryPlayers().empty());
    // The proposer's id goes back to -1 with the panel, the same mark for nobody as on the
    // proposing side.
    EXPECT_EQ(Logic()->GetReceiveFromId(), -1);
}

TEST_F(MarriageProposal, TakingTheLastCardRemovesTheButton)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163102, Card().Proposal()));
    // Opening the panel takes the card off the queue. With the queue empty the button has nothing
    // left to offer and goes at once, before any answer is given.
    ASSERT_NO_FATAL_FAILURE(Client(340));
    EXPECT_NE(Logic()->GetReceiveForm(), nullptr);
    EXPECT_EQ(Window("weddingrequired"), nullptr);
    // The card has left the queue, so the proposer's id is kept apart for the answer that is still
    // to be sent.
    EXPECT_EQ(static_cast<unsigned long long>(Logic()->GetReceiveFromId()), kSuitor);
}

TEST_F(MarriageProposal, ThePartnersHeadIsOfTheOtherSex)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        int sex;
        const char* path;
    } const cases[] = {{2, "head/player/playerhead_520.png.bt"}, {1, "head/player/playerhead_210.png.bt"},
};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sex);
        // Only the hero's sex changes between the cases while the argument below stays 1, so a
        // different path can come from nothing else.
        Hero()->_SetSex(static_cast<char>(c.sex));
        EXPECT_EQ(Logic()->GetHeadImage(1), c.path);
    }
}

TEST_F(MarriageProposal, ACutCardOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string target = Card().Target();
    const std::string proposal = Card().Proposal();
    // Tries each proper prefix of the proposal, from the empty payload to one byte short, so a cut
    // inside any field is covered.
    for (size_t n = 0; n < proposal.size(); ++n) {
        // The target card has its own length. At n equal to that length substr would give the
        // whole message, which would rightly open the panel.
        if (n < target.size()) {
            ASSERT_NO_FATAL_FAILURE(Server(163101, target.substr(0, n)));
        }
        ASSERT_NO_FATAL_FAILURE(Server(163102, proposal.substr(0, n)));
    }
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(Logic()->GetReqTargetId(), -1);
    // Not one of the cut proposals may have been queued, not even one whose leading fields could
    // be read in full.
    EXPECT_TRUE(Logic()->GetReqMarryPlayers().empty());
    EXPECT_EQ(Window("weddingrequired"), nullptr);
}

TEST_F(MarriageProposal, TheMarriageRecordGoesToTheHeroAndACutOneIsDropped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    fixtures::MarryRecord r;
    r.spouseId = 4242, r.spouseName = "阿秀", r.ring = 18169;
    ASSERT_NO_FATAL_FAILURE(Server(163114, r.Encode()));
    EXPECT_EQ(Hero()->GetMarryInfo().llId, 4242u);
    EXPECT_EQ(Hero()->GetMarryInfo().strName, "阿秀");
    EXPECT_EQ(Hero()->GetMarryInfo().nValue2, 18169);
    fixtures::MarryRecord other;
    other.spouseId = 1, other.spouseName = "别人";
    const std::string cut = other.Encode();
    // One byte short is enough to drop the record. Its leading fields can still be read, so the
    // hero's data must not be written until the whole message has been parsed.
    ASSERT_NO_FATAL_FAILURE(Server(163114, cut.substr(0, cut.size() - 1)));
    // Still the first record's spouse: a dropped message leaves the data alone rather than
    // clearing it.
    EXPECT_EQ(Hero()->GetMarryInfo().llId, 4242u);
}

}  // namespace
}  // namespace marriagetest
