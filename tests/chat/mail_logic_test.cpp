// Mail: the list and its HUD button, the window with its list and the shown mail, the
// attachments and their grid, the requests at the server, the list request's period, and
// every cut or lying count of the two readers.

#include <gtest/gtest.h>

#include <algorithm>

#include "Config/CItem.h"
#include "Logic/Package/CItemIconBox.h"
#include "MailKit.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"

namespace chattest {
namespace {

// Feeds encoded server messages and client ids into the mail logic, then checks the ids and
// details it holds, what its window and HUD button show, and which requests leave it. List message
// 124101 fills the ids and the button, 10028 opens the window, detail message 124102 stores a mail
// and shows it, and 10029 closes the window. Requests gather in m_sent until a test clears it,
// while Posted hands over the posted ids and empties its record, so both are emptied before the
// step being measured. Several tests rebuild the logic to load a changed layout.
TEST_F(MailTest, AListOfThirtyKeepsTwentyOneIdsAndShowsThirty)
{
    Feed(124101, List(30).Encode());
    ASSERT_EQ(m_logic->GetMailIds().size(), 21u);
    // The kit numbers the mails upward from 100, so 30 entries run from 100 to 129. Front 100 and
    // back 120 show that the first 21 are kept, while the button's text follows the 30 in the
    // message.
    EXPECT_EQ(m_logic->GetMailIds().front(), 100u);
    EXPECT_EQ(m_logic->GetMailIds().back(), 120u);
    EXPECT_EQ(ButtonText(), "30");
    EXPECT_TRUE(m_sent.empty()) << "no window, no detail asked";

    Feed(10028);
    ASSERT_NE(Window(), nullptr);
    // Opening asks for the last id held, which is 120, not for 129, the last one in the message.
    EXPECT_EQ(m_sent, std::vector<std::string>{DetailAsk(120)});
    m_sent.clear();
    // A new list with the window open refills it and asks for the last mail again.
    Feed(124101, List(30, 500).Encode());
    EXPECT_EQ(Window()->GetMailButtons().size(), 21u);
    EXPECT_EQ(m_sent, std::vector<std::string>{DetailAsk(520)});
    // The first id at the bottom, each one entry higher.
    std::vector<unsigned long long> expected;
    for (unsigned long long id = 500; id <= 520; ++id)
        expected.push_back(id);
    EXPECT_EQ(ListedFromBottom(), expected);
    // Mail 501 has index 1 from the bottom, so its y is one entry height.
    EXPECT_FLOAT_EQ(Window()->GetMailButtons().at(501)->getPositionY(), uiw::kMailEntryH);
}

TEST_F(MailTest, AnEmptyListTakesTheButtonAndTheWindowAwayAndALaterOneBringsTheButtonBack)
{
    Feed(124101, List(2).Encode());
    Feed(10028);
    ASSERT_NE(Window(), nullptr);
    // Windows counts the mail window and the HUD button together: two here, none after the empty
    // list, and one when only the button is back.
    ASSERT_EQ(Windows(), 2u);
    Feed(124101, List(0).Encode());
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Button(), nullptr);
    EXPECT_EQ(Windows(), 0u);
    EXPECT_TRUE(m_logic->GetMailIds().empty());
    Feed(10028);
    EXPECT_EQ(Window(), nullptr) << "no mail id held: nothing opens";
    Feed(124101, List(1).Encode());
    EXPECT_EQ(ButtonText(), "1");
    EXPECT_EQ(Windows(), 1u);
}

TEST_F(MailTest, TheHudButtonOpensTheWindowAndTheWindowAsksForWhatItLeaves)
{
    Feed(124101, List(3).Encode());
    // Drops whatever was posted up to here, so the check after the tap sees the tap's own id and
    // nothing else.
    Posted();
    ASSERT_NE(Button(), nullptr) << "the list makes the HUD button";
    ASSERT_TRUE(Tap(Button()->GetButton()));
    EXPECT_EQ(Posted(), std::vector<unsigned int>{10028});
    // The tap only posts 10028; the test feeds that id to the logic itself to get the window.
    Feed(10028);
    ASSERT_NE(Window(), nullptr);
    // The current id stays 0 until a detail arrives, although opening has already asked for mail
    // 102.
    EXPECT_EQ(Window()->GetCurMailId(), 0u);
    Feed(124102, Mail(102).Encode());
    EXPECT_EQ(Window()->GetCurMailId(), 102u);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"from 102", "when 102", "text 102"}));
    m_sent.clear();

    // Another mail of the list: its detail, then the attachments of the one shown.
    Window()->OnMailBtnClicked(Window()->GetMailButtons().at(100));
    // The order matters: the request for the picked mail goes first, then the collect request for
    // 102, which is still current because the detail of 100 has not come yet.
    EXPECT_EQ(m_sent, (std::vector<std::string>{DetailAsk(100), Collect(102)}));
    m_sent.clear();
    // The arriving detail makes 100 the current mail, so both buttons below must name 100 and no
    // longer 102.
    Feed(124102, Mail(100).Encode());
    ASSERT_TRUE(Tap(dynamic_cast<Dax::CWidget*>(Window()->GetForm()->GetChild("currency_btn411"))));
    EXPECT_EQ(m_sent, std::vector<std::string>{Collect(100)});
    m_sent.clear();
    Posted();
    ASSERT_TRUE(Tap(dynamic_cast<Dax::CWidget*>(Window()->GetForm()->GetChild("currency_btn_close_u1"))));
    // Closing collects for the current mail too, even right after the collect button sent the same
    // request.
    EXPECT_EQ(m_sent, std::vector<std::string>{Collect(100)});
    EXPECT_EQ(Posted(), std::vector<unsigned int>{10029});
    // The window goes when the logic handles 10029; the close button does no more than send the
    // collect request and post that id.
    Feed(10029);
    EXPECT_EQ(Window(), nullptr);
    EXPECT_EQ(Windows(), 1u) << "the button stays";
}

TEST_F(MailTest, APickBeforeAnyMailShowedAsksForMailZero)
{
    Feed(124101, List(2).Encode());
    Feed(10028);
    // Removes the detail request that opening the window sent for mail 101.
    m_sent.clear();
    ASSERT_NE(Window(), nullptr);
    // Checked first because at() throws on a missing key, which would end the test with an
    // exception instead of a plain failure.
    ASSERT_EQ(Window()->GetMailButtons().count(100), 1u);
    Window()->OnMailBtnClicked(Window()->GetMailButtons().at(100));
    EXPECT_EQ(m_sent, (std::vector<std::string>{DetailAsk(100), Collect(0)}));
}

TEST_F(MailTest, AHeldMailShowsAsStoredAndIsNotReadAgain)
{
    // The detail arrives before any list or window. It is stored by its id all the same and waits
    // there until a window shows it.
    Feed(124102, Mail(7, {1001}).Encode());
    ASSERT_NE(m_logic->GetDetail(7), nullptr);
    // Same id, but another text and two attachments instead of one, so a second reading would be
    // seen in the texts and in the item count.
    loopback::MailDetail again = Mail(7, {1002, 1002});
    again.first = "changed";
    Feed(124101, List(1, 7).Encode());
    Feed(10028);
    // The message still makes the window show mail 7, but the content comes from the copy already
    // held.
    Feed(124102, again.Encode());
    EXPECT_EQ(Texts(), (std::vector<std::string>{"from 7", "when 7", "text 7"}));
    ASSERT_EQ(m_logic->GetDetail(7)->vecItems.size(), 1u);
    EXPECT_EQ(m_logic->GetDetail(7)->vecItems[0]->GetTempleteId(), 1001u);
    EXPECT_EQ(m_logic->GetDetailCount(), 1u);
}

TEST_F(MailTest, AttachmentsFillTheGridRowByRow)
{
    Feed(124101, List(1, 9).Encode());
    Feed(10028);
    Feed(124102, Mail(9, {1001, 1002, 2002, 1001, 1002, 1001}).Encode());
    const Dax::MailDetailInfo* mail = m_logic->GetDetail(9);
    ASSERT_NE(mail, nullptr);
    ASSERT_EQ(mail->vecItems.size(), 6u);
    // Instance ids and counts come from the message; the equipment stays equipment.
    EXPECT_EQ(mail->vecItems[0]->GetItemInstanceID(), 901u);
    EXPECT_EQ(mail->vecItems[0]->GetItemCurrentNum(), 1);
    EXPECT_EQ(mail->vecItems[1]->GetItemCurrentNum(), 2);
    EXPECT_TRUE(mail->vecItems[2]->Isa(Dax::ECT_EQUIPMENT));
    // Five in the upper row (y 111), the sixth first in the lower row (y 37).
    const float places[6][2] = {{37, 111}, {111, 111}, {185, 111}, {259, 111}, {333, 111}, {37, 37}};
    ASSERT_EQ(Window()->GetItemBoxes().size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        SCOPED_TRACE("attachment " + std::to_string(i));
        // The window's boxes are keyed by the item pointers of the held mail, so the logic and the
        // window work on the same item objects and those must live as long as the boxes use them.
        Dax::CItemIconBox* box = Window()->GetItemBoxes().at(mail->vecItems[i]);
        EXPECT_EQ(box->GetBindingItem(), mail->vecItems[i]);
        EXPECT_EQ(box->getParent(), Window()->GetGrid());
        EXPECT_FLOAT_EQ(box->getPositionX(), places[i][0]);
        EXPECT_FLOAT_EQ(box->getPositionY(), places[i][1]);
    }
    // Another mail replaces the boxes.
    Feed(124102, Mail(10, {1002}).Encode());
    EXPECT_EQ(Window()->GetItemBoxes().size(), 1u);
}

TEST_F(MailTest, AnUnknownTemplateEndsTheAttachmentsAndIsLogged)
{
    // The unknown template stands between two known ones. Reading stops there, so 1002 is lost as
    // well, while the texts and the item before it stay.
    Feed(124102, Mail(11, {1001, 9999, 1002}).Encode());
    const Dax::MailDetailInfo* mail = m_logic->GetDetail(11);
    ASSERT_NE(mail, nullptr) << "the mail itself is kept";
    ASSERT_EQ(mail->vecItems.size(), 1u);
    EXPECT_EQ(mail->vecItems[0]->GetTempleteId(), 1001u);
    EXPECT_EQ(mail->strThird, "text 11");
    EXPECT_NE(ReportText().find("attachment template 9999 unknown"), std::string::npos);
}

TEST_F(MailTest, TheCountsOfBothReadersAsOneTable)
{
    // A negative count is taken as an empty list even with entries behind it, whereas a count that
    // promises more than the payload holds refuses the whole message. The two refused rows
    // therefore keep the three ids fed beforehand.
    const struct {
        const char* what;
        int count;         // the count written
        int written;       // entries really there
        bool read;         // the message was taken
        size_t kept;       // ids or attachments kept
    } lists[] = {
        {"count -1", -1, 2, true, 0},
        {"count 0", 0, 0, true, 0},
        {"count 11", 11, 11, true, 11},
        {"count 32767 over two entries", 32767, 2, false, 3},
        {"count 2 over one entry", 2, 1, false, 3},
    };
    for (const auto& c : lists) {
        SCOPED_TRACE(std::string("list, ") + c.what);
        // Three ids are put back before each row. A refused message leaves exactly these three,
        // and the button exists again after a row that emptied the list.
        Feed(124101, List(3, 900).Encode());
        loopback::MailList list = List(c.written);
        // Overrides the count that is written, so it can differ from the number of entries
        // encoded.
        list.count = static_cast<int16_t>(c.count);
        Dax::CDataParse in(nullptr, 0);
        const std::string bytes = list.Encode();
        in.SetData(bytes.data(), static_cast<unsigned int>(bytes.size()));
        // The reader is called directly because its return value is part of what the table checks.
        EXPECT_EQ(m_logic->ParseMailList(in), c.read);
        EXPECT_EQ(m_logic->GetMailIds().size(), c.kept);
        EXPECT_EQ(Button() != nullptr, c.kept > 0);
    }
    // A mail keeps at most ten attachments, so eleven give ten. A count beyond the payload stores
    // no mail at all, not one with the two items that could be read.
    const struct {
        const char* what;
        int count;
        int written;
        bool stored;
        size_t kept;
    } mails[] = {
        {"count -1", -1, 1, true, 0},
        {"count 0", 0, 0, true, 0},
        {"count 11", 11, 11, true, 10},
        {"count 32767 over two", 32767, 2, false, 0},
    };
    // Each row takes a fresh id, 41 to 44, because a mail already held is not read again and a
    // reused id would return the earlier row's result.
    unsigned long long id = 40;
    for (const auto& c : mails) {
        SCOPED_TRACE(std::string("mail, ") + c.what);
        loopback::MailDetail mail = Mail(++id, std::vector<int>(static_cast<size_t>(c.written), 1001));
        mail.count = static_cast<int16_t>(c.count);
        Feed(124102, mail.Encode());
        const Dax::MailDetailInfo* held = m_logic->GetDetail(id);
        // A refused mail must be absent and not merely empty; the rows with count -1 and 0 are
        // stored with no items.
        ASSERT_EQ(held != nullptr, c.stored);
        if (held) {
            EXPECT_EQ(held->vecItems.size(), c.kept);
        }
    }
}

TEST_F(MailTest, PairsPerEntryAreReadPastSoTheNextEntryComesFromItsPlace)
{
    loopback::MailList list = List(3);
    // Three pairs, then twelve, then none. If a reader passed over the wrong number, the next id
    // would be taken from pair data and would not be 101 or 102.
    list.entries[0].pairs = {{1, 2}, {3, 4}, {5, 6}};
    list.entries[1].pairs.assign(12, {7, 8});
    Feed(124101, list.Encode());
    EXPECT_EQ(m_logic->GetMailIds(), (std::vector<unsigned long long>{100, 101, 102}));
    // A pair count above what follows makes the list short.
    list.entries[2].pairCount = 32767;
    // A list with the single id 5 goes in first, so the refused list can be told from an accepted
    // one, which would give 100 to 102.
    Feed(124101, List(1, 5).Encode());
    Feed(124101, list.Encode());
    EXPECT_EQ(m_logic->GetMailIds(), std::vector<unsigned long long>{5});
}

TEST_F(MailTest, ACutListOrMailAtEveryLengthChangesNothing)
{
    loopback::MailList list = List(2, 300);
    list.entries[0].pairs = {{1, 2}};
    list.entries[1].pairs = {{3, 4}, {5, 6}};
    const std::string listBytes = list.Encode();
    const std::string mailBytes = Mail(77, {1001, 2002}).Encode();
    // Starting state for all cuts: one listed mail, the window open and mail 5 shown without
    // attachments. Any effect of a cut message would disturb one of these.
    Feed(124101, List(1, 5).Encode());
    Feed(10028);
    Feed(124102, Mail(5).Encode());
    ASSERT_NE(Window(), nullptr);
    m_sent.clear();
    // Runs over every length from 0 to one byte short of the whole, so the cuts also fall inside
    // the ids, the counts and the pairs.
    for (size_t n = 0; n < listBytes.size(); ++n) {
        SCOPED_TRACE("list cut at " + std::to_string(n));
        Feed(124101, listBytes.substr(0, n));
        EXPECT_EQ(m_logic->GetMailIds(), std::vector<unsigned long long>{5});
        EXPECT_EQ(ButtonText(), "1");
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->GetMailButtons().size(), 1u);
    }
    for (size_t n = 0; n < mailBytes.size(); ++n) {
        SCOPED_TRACE("mail cut at " + std::to_string(n));
        Feed(124102, mailBytes.substr(0, n));
        // A half-read mail must not be stored: since a held id is not read again, the whole
        // message at the end could no longer replace it.
        EXPECT_EQ(m_logic->GetDetail(77), nullptr);
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->GetCurMailId(), 5u);
        EXPECT_TRUE(Window()->GetItemBoxes().empty());
    }
    // An accepted list with the window open asks for its last mail, so silence here also shows
    // that no cut list was acted on.
    EXPECT_TRUE(m_sent.empty());
    EXPECT_TRUE(Posted().empty());
    // Whole, both are taken.
    Feed(124101, listBytes);
    Feed(124102, mailBytes);
    EXPECT_EQ(m_logic->GetMailIds(), (std::vector<unsigned long long>{300, 301}));
    ASSERT_NE(m_logic->GetDetail(77), nullptr);
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(Window()->GetItemBoxes().size(), 2u);
}

TEST_F(MailTest, AResultOtherThanZeroIsIgnored)
{
    Feed(124101, List(2).Encode());
    // An accepted empty list would clear the ids and remove the button, so two ids left prove that
    // the result is looked at before the entries.
    loopback::MailList refused = List(0);
    refused.result = 1;
    Feed(124101, refused.Encode());
    EXPECT_EQ(m_logic->GetMailIds().size(), 2u);
    loopback::MailDetail mail = Mail(100);
    mail.result = -1;
    Feed(124102, mail.Encode());
    EXPECT_EQ(m_logic->GetDetail(100), nullptr);
    // Each of these ids is fed once with a single zero byte and once with no payload; neither may
    // change the list or send a request.
    for (unsigned int id : {124103u, 124104u, 124106u, 124107u}) {
        Feed(id, std::string(1, '\0'));
        Feed(id);
    }
    EXPECT_EQ(m_logic->GetMailIds().size(), 2u);
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(MailTest, TheListIsAskedAtMostOncePerFiveSeconds)
{
    const std::string ask = loopback::MailListRequest();
    // The accumulator is shared by every mail logic: one long frame passes the period
    // whatever an earlier logic left in it.
    m_logic->Update(5.5f);
    EXPECT_EQ(m_sent, std::vector<std::string>{ask});
    // A new logic wants the list from the start, and sending the request takes the wish back.
    EXPECT_FALSE(m_logic->IsListWanted());
    m_sent.clear();
    for (int i = 0; i < 12; ++i)
        m_logic->Update(1.f);
    EXPECT_TRUE(m_sent.empty()) << "nothing wanted";
    // The accumulator is now 0 + 12 s with resets at 6 s and 12 s: at 0.
    Feed(124110);
    EXPECT_TRUE(m_logic->IsListWanted());
    for (int i = 0; i < 5; ++i)
        m_logic->Update(1.f);
    // The comparison is strict: five frames of 1 s make exactly 5, which is not enough, and the
    // next half second makes 5.5.
    EXPECT_TRUE(m_sent.empty()) << "five seconds are not past five";
    m_logic->Update(0.5f);
    EXPECT_EQ(m_sent, std::vector<std::string>{ask});
    m_sent.clear();
    Feed(124110);
    Feed(124110);
    // The sixth frame brings the accumulator to 6, past the period, and sends the request. Both
    // notices set the same flag, so nothing is wanted in the five frames after it.
    for (int i = 0; i < 11; ++i)
        m_logic->Update(1.f);
    EXPECT_EQ(m_sent, std::vector<std::string>{ask}) << "two notices, one request";
}

TEST_F(MailTest, TheLabelsStopAtTheFirstMissingOne)
{
    Feed(124101, List(1).Encode());
    Feed(10028);
    EXPECT_EQ(Label("static_txt7"), T(106010001));
    EXPECT_EQ(Label("static_txt5"), T(106010002));
    EXPECT_EQ(Label("static_txt4"), T(106010003));
    EXPECT_EQ(Label("currency_btn411"), T(106010004));
    EXPECT_EQ(Label("static_txt3"), T(106010005));
    // Texts starting with "layout:" come from the layout file and mean that the code has not set
    // this label.
    EXPECT_EQ(Label("static_txt1"), "layout:static_txt1") << "no mail shown yet";

    // Each label is set only when the one before it in the chain is there.
    struct Row {
        const char* missing;
        std::vector<std::pair<const char*, std::string>> labels;
    };
    // The chain runs static_txt7, static_txt5, static_txt4, currency_btn411, static_txt3. Without
    // static_txt4, for example, the two before it get their texts and the two after it keep the
    // layout's. static_txt3 is last, so its absence costs no other label.
    const std::vector<Row> rows = {
        {"static_txt7",
         {{"static_txt5", "layout:static_txt5"},
          {"static_txt4", "layout:static_txt4"},
          {"currency_btn411", "layout:currency_btn411"},
          {"static_txt3", "layout:static_txt3"}}},
        {"static_txt5",
         {{"static_txt7", T(106010001)},
          {"static_txt4", "layout:static_txt4"},
          {"currency_btn411", "layout:currency_btn411"},
          {"static_txt3", "layout:static_txt3"}}},
        {"static_txt4",
         {{"static_txt7", T(106010001)},
          {"static_txt5", T(106010002)},
          {"currency_btn411", "layout:currency_btn411"},
          {"static_txt3", "layout:static_txt3"}}},
        {"static_txt3",
         {{"static_txt7", T(106010001)},
          {"static_txt5", T(106010002)},
          {"static_txt4", T(106010003)},
          {"currency_btn411", T(106010004)}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.missing);
        // The old logic goes first and takes its window along; the new one then loads the layout
        // just written, without the named widget.
        m_logic.reset();
        m_layout.without = {row.missing};
        ASSERT_TRUE(uiw::SaveMailAssets(m_root, m_layout));
        m_logic.reset(new Dax::CMailLogic());
        Feed(124101, List(1).Encode());
        Feed(10028);
        ASSERT_NE(Window(), nullptr);
        for (const auto& label : row.labels)
            EXPECT_EQ(Label(label.first), label.second) << label.first;
    }
}

TEST_F(MailTest, AWindowWithoutItsScrollAreaHasNoContentButOpensAndCloses)
{
    m_logic.reset();
    m_layout.without = {"flip_area1"};
    ASSERT_TRUE(uiw::SaveMailAssets(m_root, m_layout));
    m_logic.reset(new Dax::CMailLogic());
    Feed(124101, List(2).Encode());
    Feed(10028);
    ASSERT_NE(Window(), nullptr);
    // Two mails are listed, but their entries need the scroll area, so none is made and the window
    // still opens.
    EXPECT_TRUE(Window()->GetMailButtons().empty());
    Feed(124102, Mail(101, {1001}).Encode());
    EXPECT_TRUE(Window()->GetItemBoxes().empty());
    ASSERT_NE(m_logic->GetDetail(101), nullptr) << "stored all the same";
    Feed(10029);
    EXPECT_EQ(Windows(), 1u);
}

TEST_F(MailTest, TheLogicTakesItsWindowAndButtonAlong)
{
    Feed(124101, List(2).Encode());
    Feed(10028);
    // Two attachments are on show, so the logic is destroyed while icon boxes are still bound to
    // items of a mail it holds.
    Feed(124102, Mail(101, {1001, 1002}).Encode());
    ASSERT_EQ(Windows(), 2u);
    m_logic.reset();
    EXPECT_EQ(Windows(), 0u);
}

} // namespace
} // namespace chattest
