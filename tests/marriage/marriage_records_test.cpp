// The readers of the marriage messages: whole messages give their fields, a message cut at
// any length or with a count that runs past its bytes is refused and leaves the record.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Logic/Marriage/MarriageRecords.h"
#include "fixtures/MarriageRecords.h"

namespace {

// Encodes marriage messages with the fixture builders and hands their bytes to the Dax readers,
// then compares what comes back. Two tests look at results in detail, one field by field and one
// at how the dress list treats its count. The last runs a table of eight messages through one
// loop, where a small lambda per message wraps its reader and turns the record into a text
// summary, so that different record types can be compared alike. The tests share no state;
// SampleCard gives two of them the same card.
fixtures::MarryCard SampleCard()
{
    fixtures::MarryCard c;
    // The eight bytes all differ, so a swapped, lost or shifted byte changes the id that is read.
    c.playerId = 0x0102030405060708ull;
    // The name mixes three-byte characters with printf conversions. It must come back byte for
    // byte, which it would not if it were ever used as a format.
    c.name = "阿秀%s%n";
    c.level = 61;
    c.guild = "青龙会";
    c.ring = 18169;
    c.portrait = 4;
    return c;
}

// ReadReqMarryPlayer serves two layouts, and its bool argument picks one: false reads the target's
// card, true the proposal, which carries a ring as well. The same card is encoded both ways, so a
// wrong flag shows in the ring.
TEST(MarriageRecords, WholeMessagesGiveEveryFieldInWireOrder)
{
    const fixtures::MarryCard c = SampleCard();
    SReqMarryPlayerInfo target;
    const std::string t = c.Target();
    ASSERT_TRUE(Dax::ReadReqMarryPlayer(t.data(), static_cast<unsigned>(t.size()), false, target));
    EXPECT_EQ(target.llPlayerId, c.playerId);
    EXPECT_EQ(target.strName, c.name);
    EXPECT_EQ(target.wLevel, 61);
    EXPECT_EQ(target.strGuildName, c.guild);
    EXPECT_EQ(target.nRingId, -1) << "a target's card carries no ring";
    EXPECT_EQ(target.nPortrait, 4);

    SReqMarryPlayerInfo proposal;
    const std::string p = c.Proposal();
    ASSERT_TRUE(Dax::ReadReqMarryPlayer(p.data(), static_cast<unsigned>(p.size()), true, proposal));
    EXPECT_EQ(proposal.nRingId, 18169);
    EXPECT_EQ(proposal.nPortrait, 4);

    fixtures::MarryRecord r;
    // 1 << 40 does not fit in 32 bits and -3 needs a signed read, so a field taken with the wrong
    // width or sign fails below.
    r.spouseId = 88, r.spouseName = "阿牛", r.second = 1ull << 40, r.third = -3, r.ring = 18170;
    const std::string m = r.Encode();
    Dax::SMarryInfo info;
    ASSERT_TRUE(Dax::ReadMarryRecord(m.data(), static_cast<unsigned>(m.size()), info));
    EXPECT_EQ(info.llId, 88u);
    EXPECT_EQ(info.strName, "阿牛");
    EXPECT_EQ(info.llSecondId, 1ull << 40);
    EXPECT_EQ(info.nValue1, -3);
    EXPECT_EQ(info.nValue2, 18170);

    long long location = 0;
    // The location has 5 in its upper half and 20002 in its lower. A reader that kept 32 bits
    // would return 20002 alone.
    const std::string l = fixtures::MateLocation((5ll << 32) | 20002, 9);
    ASSERT_TRUE(Dax::ReadMateLocation(l.data(), static_cast<unsigned>(l.size()), location));
    EXPECT_EQ(location, (5ll << 32) | 20002);
}

TEST(MarriageRecords, TheDressListTakesItsCountAndNothingBeyond)
{
    // whole is the expected return value and ids what the vector must hold afterwards, also when
    // the message is refused.
    struct Case {
        const char* what;
        std::string payload;
        bool whole;
        std::vector<unsigned long long> ids;
    };
    // The builder's second argument replaces the true count. {7} with 3 claims three ids but
    // carries one and is refused; -2 is accepted and gives an empty list. 1 << 63 sets the top
    // bit, so ids must stay unsigned.
    const Case cases[] = {
        {"two ids", fixtures::WeddingDress({5, 1ull << 63}), true, {5, 1ull << 63}},
        {"count 0", fixtures::WeddingDress({}), true, {}},
        {"a negative count lists nothing", fixtures::WeddingDress({7}, -2), true, {}},
        {"a count past the bytes", fixtures::WeddingDress({7}, 3), false, {99}},
        {"no count", std::string(), false, {99}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The 99 tells the outcomes apart: success replaces it, even with an empty list, and
        // refusal leaves it there. Appending would give {99, 5, ...} and fail.
        std::vector<unsigned long long> out = {99};
        EXPECT_EQ(Dax::ReadWeddingDressList(c.payload.data(), static_cast<unsigned>(c.payload.size()), out), c.whole);
        EXPECT_EQ(out, c.ids);
    }
}

// Every message cut short at every length is refused with the record as it was.
TEST(MarriageRecords, EveryCutMessageIsRefusedAndLeavesTheRecord)
{
    const fixtures::MarryCard c = SampleCard();
    fixtures::MarryRecord r;
    r.spouseName = "阿牛";
    // read returns the reader's result and writes what the record holds afterwards as text. Each
    // lambda fills its record with a start value that differs from the message, otherwise success
    // and refusal would look the same.
    struct Case {
        const char* what;
        std::string whole;
        std::function<bool(const std::string&, std::string&)> read;  // fills a summary
    };
    const Case cases[] = {
        {"163101", c.Target(),
         [](const std::string& b, std::string& s) {
             SReqMarryPlayerInfo x;
             x.strName = "kept";
             const bool ok = Dax::ReadReqMarryPlayer(b.data(), static_cast<unsigned>(b.size()), false, x);
             s = x.strName;
             return ok;
         }},
        {"163102", c.Proposal(),
         [](const std::string& b, std::string& s) {
             SReqMarryPlayerInfo x;
             x.strName = "kept";
             const bool ok = Dax::ReadReqMarryPlayer(b.data(), static_cast<unsigned>(b.size()), true, x);
             // The ring joins the name in the summary, so a refused proposal that had already
             // written either of them is noticed.
             s = x.strName + std::to_string(x.nRingId);
             return ok;
         }},
        {"163103", fixtures::NewRing(18168),
         [](const std::string& b, std::string& s) {
             int ring = 5;
             const bool ok = Dax::ReadNewRing(b.data(), static_cast<unsigned>(b.size()), ring);
             s = std::to_string(ring);
             return ok;
         }},
        {"163109", fixtures::MarrySuccess("阿秀", 3),
         [](const std::string& b, std::string& s) {
             Dax::SMarrySuccessInfo x;
             x.strSpouseName = "kept";
             const bool ok = Dax::ReadMarrySuccess(b.data(), static_cast<unsigned>(b.size()), x);
             s = x.strSpouseName;
             return ok;
         }},
        {"163114", r.Encode(),
         [](const std::string& b, std::string& s) {
             Dax::SMarryInfo x;
             x.strName = "kept";
             const bool ok = Dax::ReadMarryRecord(b.data(), static_cast<unsigned>(b.size()), x);
             s = x.strName;
             return ok;
         }},
        {"163119", fixtures::WeddingDress({1, 2, 3}),
         [](const std::string& b, std::string& s) {
             std::vector<unsigned long long> x = {42};
             const bool ok = Dax::ReadWeddingDressList(b.data(), static_cast<unsigned>(b.size()), x);
             // The size is enough here because one id is held and three are sent. A message with
             // one id would give the same summary and fail the EXPECT_NE below.
             s = std::to_string(x.size());
             return ok;
         }},
        {"163120", fixtures::MateOnline(1),
         [](const std::string& b, std::string& s) {
             unsigned char x = 9;
             const bool ok = Dax::ReadMateOnline(b.data(), static_cast<unsigned>(b.size()), x);
             s = std::to_string(x);
             return ok;
         }},
        {"163124", fixtures::MateLocation(20002, 1),
         [](const std::string& b, std::string& s) {
             long long x = 9;
             const bool ok = Dax::ReadMateLocation(b.data(), static_cast<unsigned>(b.size()), x);
             s = std::to_string(x);
             return ok;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::string untouched;
        // Reading an empty message gives the summary of an untouched record. This rests on the
        // reader refusing zero bytes, which the round with n = 0 checks.
        k.read(std::string(), untouched);
        std::string whole;
        EXPECT_TRUE(k.read(k.whole, whole));
        // Guards the table itself: with a summary that does not change on success, the comparisons
        // in the loop would prove nothing.
        EXPECT_NE(whole, untouched);
        // n stops one byte short of the whole message, so the loop covers each proper prefix, the
        // empty one included.
        for (size_t n = 0; n < k.whole.size(); ++n) {
            std::string seen;
            EXPECT_FALSE(k.read(k.whole.substr(0, n), seen)) << n << " bytes";
            EXPECT_EQ(seen, untouched) << n << " bytes";
        }
    }
}

}  // namespace
