// The feature message records: the bytes each constructor writes, and that send() and
// SendMsg() hand them to the main queue and to the game server.

#include "LegendKit.h"
#include "Logic/Cloak/LegendMsgs.h"
#include "Logic/Shop/MsgReqBase.h"
#include "Logic/StarArray/StarArrayMsgs.h"
#include "Utility/FileExist.h"
#include "TempDir.h"

#include <fstream>

namespace legendtest {
namespace {

// Two lower-case digits a byte with a space between, and an empty string for no bytes. The loop
// takes unsigned char because a byte such as 0x98 would be negative as a signed char, and its
// shifted value would index before the digits.
std::string Hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty())
            out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

TEST(LegendRecords, WriteTheirFieldsInOrder)
{
    // Requests to the server carry their id as the first four bytes, high byte first: 170201 is 00
    // 02 98 d9. The payload of a record for the main queue lacks the id, which is why the ids are
    // checked separately below.
    struct {
        const char* what;
        std::string bytes, want;
    } cases[] = {
        {"170201", Bytes(Dax::MsgCSReqCloakInfo().GetBuff()), "00 02 98 d9"},
        {"170202 flag 1", Bytes(Dax::MsgCSReqCloakLevelUp(1).GetBuff()), "00 02 98 da 01"},
        {"170203 instance 1", Bytes(Dax::MsgCSCloakStoneSet(1).GetBuff()), "00 02 98 db 00 00 00 00 00 00 00 01"},
        {"170204 20100, 0", Bytes(Dax::MsgCSStoneCombine(20100, 0).GetBuff()), "00 02 98 dc 00 00 4e 84 00"},
        {"74 tab 1", Bytes(Dax::MsgCCOpenLegendUI(1).GetPayload()), "00 00 00 01"},
        {"108", Bytes(Dax::MsgCCUpdateCloakInfo().GetPayload()), ""},
        {"96", Bytes(Dax::MsgCCCloakLevelUp(1, 2, 3, 4).GetPayload()),
         "01 00 00 00 02 00 00 00 03 00 00 00 04"},
        {"101", Bytes(Dax::MsgCCOpenCloakStoneMergeUI(7001).GetPayload()), "00 00 1b 59"},
        {"105", Bytes(Dax::MsgCCSelectCloakStone(7002).GetPayload()), "00 00 1b 5a"},
        {"173202 on the shop shape", Bytes(Dax::MsgReqStarArrayLevelUp(0).GetBuff()), "00 02 a4 92 00"},
        {"173202 as MsgCSReqBase writes it", [] {
             // Builds the request by hand, copying the id that the base record wrote and adding
             // the byte 0. The result has to equal the row above, so both shapes reach the server
             // as the same bytes.
             Dax::MsgCSReqBase base(173202);
             Dax::CDataBuff b;
             b.PushData(base.GetBuff().GetData(), base.GetBuff().GetLength());
             b.PushChar(0);
             return Bytes(b);
         }(), "00 02 a4 92 00"},
        {"173203", Bytes(Dax::ReqStarArrayStoneSet(2).GetBuff()), "00 02 a4 93 00 00 00 00 00 00 00 02"},
        {"173204", Bytes(Dax::ReqStarArrayStoneCombine(5001, 1).GetBuff()), "00 02 a4 94 00 00 13 89 01"},
        {"77", Bytes(Dax::MsgCCStarLevelUp(1, 2, 3, 4).GetPayload()), "01 00 00 00 02 00 00 00 03 00 00 00 04"},
        {"80", Bytes(Dax::MsgCCOpenMergeStoneUI(5001).GetPayload()), "00 00 13 89"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Hex(c.bytes), c.want) << c.what;
    // Listed in rising order of id, so one comparison with 98 to 108 shows a swapped or repeated
    // number. The constructor arguments are arbitrary, as only the id is read.
    const unsigned int ids[] = {
        Dax::MsgCCCloseCloakBreakUI().GetMsgId(),     Dax::MsgCCOpenCloakBlessUI().GetMsgId(),
        Dax::MsgCCCloseCloakBlessUI().GetMsgId(),     Dax::MsgCCOpenCloakStoneMergeUI(1).GetMsgId(),
        Dax::MsgCCCloseCloakStoneMergeUI().GetMsgId(), Dax::MsgCCCloseCloakStoneList().GetMsgId(),
        Dax::MsgCCOpenCloakStoneList().GetMsgId(),    Dax::MsgCCSelectCloakStone(1).GetMsgId(),
        Dax::MsgCCOpenCloakWarningUI().GetMsgId(),    Dax::MsgCCCloseCloakWarningUI().GetMsgId(),
        Dax::MsgCCUpdateCloakInfo().GetMsgId()};
    EXPECT_EQ(std::vector<unsigned int>(std::begin(ids), std::end(ids)),
              (std::vector<unsigned int>{98, 99, 100, 101, 102, 103, 104, 105, 106, 107, 108}));
    // The window's own records of its close button: the star bless warning and the stop.
    const Dax::MsgCCOpenBlessTips blessTips;
    // Records without fields: their payload is empty, and Hex() turns that into an empty string.
    const Dax::MsgCCStarArrayStopBreak stopBreak;
    EXPECT_EQ(blessTips.GetMsgId(), 85u);
    EXPECT_EQ(Hex(Bytes(blessTips.GetPayload())), "");
    EXPECT_EQ(stopBreak.GetMsgId(), 89u);
    EXPECT_EQ(Hex(Bytes(stopBreak.GetPayload())), "");
    // The star bless warning's own close record, posted by both of its buttons.
    const Dax::MsgCCCloseBlessTips closeBlessTips;
    EXPECT_EQ(closeBlessTips.GetMsgId(), 86u);
    EXPECT_EQ(Hex(Bytes(closeBlessTips.GetPayload())), "");
}

TEST(LegendFileTest, TellsWhetherAFileIsThere)
{
    TempDir dir;
    // The stream opened and dropped on the next line leaves a file of zero bytes, so the check has
    // to ask for existence and not for content.
    const std::string empty = dir.path() + "/empty.plist";
    { std::ofstream(empty.c_str()); }
    std::string missing = dir.path() + "/missing.plist";
    // An empty path has to answer false, just like a path with no file behind it.
    std::string none;
    std::string present = empty;
    EXPECT_FALSE(IsFileExsit(missing));
    EXPECT_FALSE(IsFileExsit(none));
    EXPECT_TRUE(IsFileExsit(present)) << "an empty file is there";
}

// Adds nothing to LegendTest; it gives the sending test a suite name of its own.
class RecordSendTest : public LegendTest {};

TEST_F(RecordSendTest, SendPostsAndSendMsgRequests)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // send() hands the record to the client's main queue, and SendMsg() further down sends to the
    // game server. The two are therefore read back through PostedOf() and SentOf().
    Dax::MsgCCOpenLegendUI(1).send();
    Dax::MsgCCUpdateCloakInfo().send();
    EXPECT_EQ(PostedOf({74, 108}), (Posted{{74, Ints({1})}, {108, ""}}));
    Dax::MsgCSStoneCombine(20100, 0).SendMsg();
    Dax::MsgCSReqCloakInfo().SendMsg();
    // The result follows the order of sending and not that of the filter, so 170204 comes first.
    // The id is split off from the bytes, which leaves 170201 empty. The closing zero byte is
    // built with a length, since a plain literal would end at it.
    EXPECT_EQ(SentOf({170201, 170204}, 2), (Posted{{170204, Ints({20100}) + std::string(1, '\0')}, {170201, ""}}));
}

} // namespace
} // namespace legendtest
