// The sand-field messages: what each reader keeps, the lists a second message replaces,
// the unsigned second counts, the look read only with an accepting answer, and every
// message cut at every length dropped with the record unchanged.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Logic/zone/ShaChangBaiZhan/ScbzMessages.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/SandFieldRecords.h"

namespace {

using fixtures::Bytes;

// Feeds message bytes straight to the readers and compares the fields they keep, with no client or
// server running. Each read gets its own CDataParse, so no read position carries over to the next.
// The readers share one rule: a short message returns false and leaves the record as it was.
// ReadAndKeep ties each message id to its record and to a key taken from it, and the cutting test
// runs every fixture message through it. The last test goes the other way and compares the bytes
// that requests write.
bool ReadInfo(const Bytes& b, Dax::MsgResZoneShaChangbaizhanInfo& out)
{
    Dax::CDataParse in(b.data(), static_cast<unsigned>(b.size()));
    return out.UpdateInfo(in);
}

TEST(SandFieldRecords, TheInformationReplacesBothListsAndANegativeCountReadsNone)
{
    // One record takes all the messages of this test, so anything left over from an earlier one
    // would show in the later checks.
    Dax::MsgResZoneShaChangbaizhanInfo info;
    ASSERT_TRUE(ReadInfo(fixtures::ScbzInfoMessage(0, 5, 4, {}, {}), info));
    EXPECT_EQ(info.nMsgId, 175101);
    EXPECT_EQ(info.nChallengesLeft, 5);
    EXPECT_EQ(info.nHelpsLeft, 4);
    EXPECT_TRUE(info.vecFirstPass.empty());
    EXPECT_TRUE(info.vecSelf.empty());

    // Leaves two first passes and one own result behind. The next message brings one and two, so
    // appending would give three in both lists.
    ASSERT_TRUE(ReadInfo(fixtures::ScbzInfoMessage(5001, 1, 0, {{7, "先锋", 5000, 70}, {8, "次锋", 5001, 90}},
                                                   {{5000, 65, 1}}),
                         info));
    ASSERT_TRUE(ReadInfo(fixtures::ScbzInfoMessage(5002, 1, 0, {{9, "后卫", 5002, 99}}, {{5001, 80, 0}, {5002, 81, 1}}),
                         info));
    ASSERT_EQ(info.vecFirstPass.size(), 1u) << "replaced, not appended";
    EXPECT_EQ(info.vecFirstPass[0].llRoleId, 9u);
    EXPECT_EQ(info.vecFirstPass[0].strName, "后卫");
    EXPECT_EQ(info.vecFirstPass[0].nSeconds, 99);
    ASSERT_EQ(info.vecSelf.size(), 2u);
    EXPECT_EQ(info.vecSelf[1].nZoneId, 5002);
    EXPECT_EQ(info.vecSelf[1].cAlone, 1);

    // Negative counts: no entry is read, the own results follow at once.
    ASSERT_TRUE(ReadInfo(fixtures::ScbzInfoMessageCounted(5003, 2, 2, -3, {}, -1, {}), info));
    // The lists held one and two entries before this message, so finding them empty shows that a
    // negative count clears as well as reads nothing.
    EXPECT_EQ(info.nHighestZone, 5003);
    EXPECT_TRUE(info.vecFirstPass.empty());
    EXPECT_TRUE(info.vecSelf.empty());

    // A count above what follows is a short message: dropped, the record as it was.
    ASSERT_FALSE(ReadInfo(fixtures::ScbzInfoMessageCounted(5050, 9, 9, 2, {{1, "a", 5000, 1}}, 0, {}), info));
    // The message carried zone 5050 and counts of 9 ahead of its lists, announced two first passes
    // and held one. Those leading values must not reach the record before the whole message has
    // been read.
    EXPECT_EQ(info.nHighestZone, 5003);
    EXPECT_EQ(info.nChallengesLeft, 2);
}

TEST(SandFieldRecords, SecondsAreUnsignedAndTheLookFollowsOnlyAnAcceptance)
{
    {
        const Bytes b = fixtures::ScbzEnterMessage(5004, "伙伴", 200, 1);
        Dax::CDataParse in(b.data(), static_cast<unsigned>(b.size()));
        Dax::MsgResScbzEnter enter;
        ASSERT_TRUE(enter.UpdateInfo(in));
        // 200 does not fit a signed byte, where it would read as -56.
        EXPECT_EQ(static_cast<int>(enter.cSeconds), 200);
        EXPECT_EQ(enter.strName, "伙伴");
        EXPECT_EQ(enter.cKind, 1);
    }
    {
        // Answer 0 ends after its byte.
        const Bytes b = fixtures::ScbzInviteResponseMessage(5004, 21, 0);
        // 4 bytes of zone, 8 of role id and 1 of answer make 13.
        ASSERT_EQ(b.size(), 13u);
        Dax::CDataParse in(b.data(), static_cast<unsigned>(b.size()));
        Dax::MsgResScbzInviteResponse answer;
        ASSERT_TRUE(answer.UpdateInfo(in));
        // Nothing is left over and the read succeeded, so the reader did not look for an
        // appearance after answer 0.
        EXPECT_TRUE(in.End());
        EXPECT_EQ(answer.cAnswer, 0);
        EXPECT_EQ(answer.llRoleId, 21u);
    }
    {
        fixtures::ScbzLook look;
        look.sex = 2;
        look.armor = 1001;
        // A negative level shows that this field is read as signed.
        look.horseLevel = -2;
        look.starArray = 35;
        const Bytes b = fixtures::ScbzInviteResponseMessage(5004, 21, 1, look);
        Dax::CDataParse in(b.data(), static_cast<unsigned>(b.size()));
        Dax::MsgResScbzInviteResponse answer;
        ASSERT_TRUE(answer.UpdateInfo(in));
        // Reaching the end shows that the reader took the whole look, not just the fields compared
        // below.
        EXPECT_TRUE(in.End());
        EXPECT_EQ(answer.appear.cSex, 2);
        EXPECT_EQ(answer.appear.nArmorId, 1001);
        EXPECT_EQ(answer.appear.nHorseLevel, -2);
        EXPECT_EQ(answer.appear.nStarArrayId, 35);
        // Accepting without the look is short.
        const Bytes bare = fixtures::ScbzCut(b, 13);
        // The 13 bytes left still end with answer 1. The same length is a whole message with
        // answer 0, so it is the answer that decides whether more must follow.
        Dax::CDataParse cut(bare.data(), static_cast<unsigned>(bare.size()));
        Dax::MsgResScbzInviteResponse other;
        EXPECT_FALSE(other.UpdateInfo(cut));
    }
}

// One reader per message id, reading into a record that already holds a whole message;
// `same` says the record still holds it.
bool ReadAndKeep(int id, const Bytes& whole, const Bytes& cut, bool& same)
{
    // Takes the record by value, so each call starts from a fresh one. The whole message fills it
    // first, then the cut one is read into the same record; the result returned is that of the
    // second read.
    auto run = [&](auto record, auto read, auto key) {
        Dax::CDataParse first(whole.data(), static_cast<unsigned>(whole.size()));
        // If the whole message cannot be read, there is nothing to compare; same keeps the
        // caller's value.
        if (!read(record, first))
            return false;
        const auto before = key(record);
        Dax::CDataParse in(cut.data(), static_cast<unsigned>(cut.size()));
        const bool ok = read(record, in);
        // The comparison covers what key returns, so each case below picks the fields that stand
        // for its record.
        same = key(record) == before;
        return ok;
    };
    // Generic, so one lambda serves all the record types that read through UpdateInfo.
    auto upd = [](auto& r, Dax::CDataParse& in) { return r.UpdateInfo(in); };
    switch (id) {
    case 175101:
        return run(Dax::MsgResZoneShaChangbaizhanInfo(), upd, [](const Dax::MsgResZoneShaChangbaizhanInfo& r) {
            return std::to_string(r.nHighestZone) + "/" + std::to_string(r.vecFirstPass.size()) + "/" +
                   std::to_string(r.vecSelf.size());
        });
    case 175102:
        return run(Dax::MsgResZoneShaChangbaizhanResult(), upd,
                   [](const Dax::MsgResZoneShaChangbaizhanResult& r) { return r.nValue3; });
    case 175103:
        // This record reads through Parse, so it brings its own lambda in place of upd.
        return run(Dax::MsgResScbzInviteList(), [](auto& r, Dax::CDataParse& in) { return r.Parse(in); },
                   [](const Dax::MsgResScbzInviteList& r) { return r.vecList.size(); });
    case 175104:
        return run(Dax::MsgResScbzInvite(), upd, [](const Dax::MsgResScbzInvite& r) {
            return r.strInviterName + std::to_string(r.appear.nStarArrayId);
        });
    case 175105:
        return run(Dax::MsgResScbzInviteResponse(), upd,
                   [](const Dax::MsgResScbzInviteResponse& r) {
                       // Wide, so an extreme id cannot overflow the key.
                       return static_cast<long long>(r.appear.nStarArrayId) + r.cAnswer;
                   });
    case 175107:
        return run(Dax::MsgResScbzInviteCancel(), upd,
                   [](const Dax::MsgResScbzInviteCancel& r) { return r.llInviterId; });
    case 175110:
        return run(Dax::MsgResScbzDpsAndSec(), upd, [](const Dax::MsgResScbzDpsAndSec& r) { return r.nUnused; });
    case 175111:
        return run(Dax::MsgResScbzFinish(), upd, [](const Dax::MsgResScbzFinish& r) { return r.llValue; });
    case 175114:
        return run(Dax::MsgResScbzFailed(), upd, [](const Dax::MsgResScbzFailed& r) { return r.llValue; });
    case 175115:
        return run(Dax::MsgResScbzExitInfo(), upd, [](const Dax::MsgResScbzExitInfo& r) { return r.nSeconds; });
    case 175116:
        return run(Dax::MsgResScbzInviteToSelf(), upd,
                   [](const Dax::MsgResScbzInviteToSelf& r) { return r.llRoleId; });
    case 175117:
        return run(Dax::MsgResScbzEnter(), upd, [](const Dax::MsgResScbzEnter& r) { return r.cKind; });
    case 175118:
        return run(Dax::MsgResScbzExitWait(), upd, [](const Dax::MsgResScbzExitWait& r) { return r.cSeconds; });
    case 175119:
        return run(Dax::MsgResScbzOffLine(), upd, [](const Dax::MsgResScbzOffLine& r) { return r.cSeconds; });
    default:
        // Does not stop the test, but names the id. A bare false would look like a properly
        // dropped message to the cut checks.
        ADD_FAILURE() << "no reader for " << id;
        return false;
    }
}

TEST(SandFieldRecords, EveryMessageCutAtEveryLengthIsDroppedWithTheRecordUnchanged)
{
    for (const fixtures::ScbzMessage& m : fixtures::ScbzAllMessages()) {
        bool same = false;
        // The uncut message must read first; otherwise a refusal of the shorter ones would say
        // nothing about the cut.
        EXPECT_TRUE(ReadAndKeep(m.id, m.payload, m.payload, same)) << m.id << " reads whole";
        // Runs from the empty message to one byte short: a payload of 13 bytes is cut at 0 to 12.
        for (size_t n = 0; n < m.payload.size(); ++n) {
            // Reset each time, so that a true from the previous length cannot stand in for this
            // one.
            same = false;
            EXPECT_FALSE(ReadAndKeep(m.id, m.payload, fixtures::ScbzCut(m.payload, n), same)) << m.id << " cut at " << n;
            EXPECT_TRUE(same) << m.id << " cut at " << n << " changed the record";
        }
    }
}

TEST(SandFieldRecords, RequestsGoOnTheWireIdFirst)
{
    // Takes the base class, so one helper serves every request type. The copy goes by length, as
    // the numbers on the wire contain zero bytes that would end a C string.
    auto bytes = [](const Dax::MsgScbzSCBase& r) {
        const char* p = r.buff.GetData();
        return Bytes(p, p + r.buff.GetLength());
    };
    using fixtures::ByteWriter;
    EXPECT_EQ(bytes(Dax::MsgReqZoneShachangbaizhanInfo()), ByteWriter().I32(175201).bytes());
    EXPECT_EQ(bytes(Dax::MsgReqZoneShachangbaizhanPrize(5003)), ByteWriter().I32(175202).I32(5003).bytes());
    // Eight different bytes in the role id make a cut-off value or a wrong byte order visible.
    EXPECT_EQ(bytes(Dax::MsgReqScbzInviteResponse(5003, 0x0102030405060708ull, 1)),
              ByteWriter().I32(175205).I32(5003).U64(0x0102030405060708ull).U8(1).bytes());
    // A role id of 0 is still written in full: 4 bytes of id, 4 of zone and 8 of role make 16.
    EXPECT_EQ(bytes(Dax::MsgReqScbzEnterZone(5000, 0)), ByteWriter().I32(175206).I32(5000).U64(0).bytes());
    EXPECT_EQ(bytes(Dax::MsgReqScbzInviteCancel(5001, 44)), ByteWriter().I32(175207).I32(5001).U64(44).bytes());
    // The argument goes out as a single byte, also when it is 0, so this request is 5 bytes long.
    EXPECT_EQ(bytes(Dax::MsgReqScbzExit(0)), ByteWriter().I32(175210).U8(0).bytes());
    EXPECT_EQ(bytes(Dax::MsgReqScbzSaodang(5009)), ByteWriter().I32(175211).I32(5009).bytes());
}

} // namespace
