// The marriage readers of module 163 (the spouse record and leave messages included) and
// of the panels' messages: the first byte picks the message, the rest is its payload. A
// message is taken whole or not at all: the controller fed a dropped message keeps what it
// knew, and what a reader takes fits in the bytes given.

#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Marriage/MarriageRecords.h"
#include "fixtures/MarriageRecords.h"

namespace {

// The first payload byte indexes this table modulo its 21 entries, so bytes 4 and 25 both pick
// 163114. Reordering or inserting entries changes which message a stored input exercises. An id
// with no case of its own in the switch (163103, 333, 342 and 344) is read as a ring.
const unsigned int kIds[] = {163101, 163102, 163103, 163109, 163114, 163119, 163120, 163124, 333, 342, 344, 163108,
                            163110, 163111, 163116, 163117, 354, 163107, 163112, 163113, 163122};

// Flattens what the controller's getters report into one string, so two moments can be compared
// with a single equality. State left out of this string is not compared, so a getter added to the
// controller needs a term here before a dropped message is checked against it.
std::string Summary(const Dax::CMarriageLogic& logic)
{
    std::string s = std::to_string(logic.GetReqTargetId()) + "|" + std::to_string(logic.GetReqMarryPlayers().size()) +
                    "|" + std::to_string(logic.IsMateOnline()) + "|" + std::to_string(logic.GetMateMapId()) + "|" +
                    std::to_string(logic.GetSelRingId()) + "|";
    // Ids end in a comma and weddings in a semicolon, which keeps the two lists apart without a
    // bar between them: dresses 3 and 4 followed by wedding 77 give "3,4,77;". List order is part
    // of the text, so a reordering counts as a change.
    for (unsigned long long id : logic.GetWeddingDressList())
        s += std::to_string(id) + ",";
    for (const Dax::SMarriageWeddingInfo& w : logic.GetWeddingList())
        s += std::to_string(w.llWeddingId) + ";";
    s += "|";
    // The gifts come as pointers, but their contents are written, so a list rebuilt with equal
    // gifts still compares equal.
    for (const Dax::SMarriageRedEnvelopeInfo* g : logic.GetGifts())
        s += std::to_string(g->llGiverId) + g->strGiverName + ";";
    s += "|" + std::to_string(logic.GetGiveWeddingId()) + "|" + std::to_string(logic.GetGiftNum()) + "|" +
         std::to_string(logic.GetFoodId1()) + "|" + std::to_string(logic.GetFoodId2());
    return s;
}

}  // namespace

// Each payload is used twice. The matching reader is called directly and its verdict kept in
// whole; then a controller filled with known state gets the same bytes, and that verdict decides
// whether its state must be unchanged.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::SetUpEngine();
    fuzz::InputCursor cursor(data, size);
    const unsigned int id = kIds[cursor.Byte() % (sizeof kIds / sizeof kIds[0])];
    // An empty payload is passed as a null pointer with length 0, so the readers and the
    // controller meet that pair as well.
    const void* body = cursor.RestSize() ? cursor.Rest() : nullptr;
    const unsigned int length = static_cast<unsigned int>(cursor.RestSize());

    bool whole = false;
    switch (id) {
    case 163101:
    case 163102: {
        SReqMarryPlayerInfo card;
        // The fixed fields take 22 bytes, or 26 for 163102, whose flag makes the reader expect
        // four more. A 163102 card with a three-byte name and no guild name therefore needs at
        // least 29 bytes.
        whole = Dax::ReadReqMarryPlayer(body, length, id == 163102, card);
        if (whole)
            fuzz::Check(8 + 4 + 2 + 4 + 4 + (id == 163102 ? 4 : 0) + card.strName.size() + card.strGuildName.size() <=
                            length,
                        "the card was read past its bytes");
        break;
    }
    case 163114: {
        Dax::SMarryInfo info;
        whole = Dax::ReadMarryRecord(body, length, info);
        if (whole)
            fuzz::Check(8 + 4 + 8 + 4 + 4 + info.strName.size() <= length, "the record was read past its bytes");
        break;
    }
    case 163109: {
        Dax::SMarrySuccessInfo info;
        whole = Dax::ReadMarrySuccess(body, length, info);
        if (whole)
            fuzz::Check(8 + info.strSpouseName.size() <= length, "the success was read past its bytes");
        break;
    }
    case 163119: {
        std::vector<unsigned long long> ids;
        whole = Dax::ReadWeddingDressList(body, length, ids);
        if (whole)
            fuzz::Check(2 + 8 * ids.size() <= length, "the dress list was read past its bytes");
        break;
    }
    case 163108: {
        std::vector<Dax::SMarriageWeddingInfo> list;
        whole = Dax::ReadWeddingList(body, length, list);
        if (whole) {
            // Starts from the two-byte count and adds 26 bytes plus both names for each wedding,
            // so two nameless weddings need 54 bytes. A count larger than the payload can back
            // would push the sum past the length.
            size_t n = 2;
            for (const Dax::SMarriageWeddingInfo& w : list)
                n += 8 + 4 + 1 + 1 + 4 + 4 + 4 + w.strFirstName.size() + w.strSecondName.size();
            fuzz::Check(n <= length, "the wedding list was read past its bytes");
        }
        break;
    }
    case 163110: {
        Dax::SOtherInfo record;
        std::vector<SMarriageLeaveMsgInfo> messages;
        whole = Dax::ReadSpouseInfo(body, length, record, messages);
        if (whole) {
            // Every message holds at least its time, two lengths, mark and number.
            size_t n = 2 + 4;
            for (const SMarriageLeaveMsgInfo& m : messages)
                n += 21 + m.strName.size() + m.strText.size();
            fuzz::Check(n + record.strPlayername.size() <= length, "the spouse record was read past its bytes");
        }
        break;
    }
    case 163111: {
        long long player = 0;
        std::vector<SMarriageLeaveMsgInfo> messages;
        whole = Dax::ReadNewLeaveMsgs(body, length, player, messages);
        if (whole) {
            size_t n = 8 + 2;
            for (const SMarriageLeaveMsgInfo& m : messages)
                n += 21 + m.strName.size() + m.strText.size();
            fuzz::Check(n <= length, "the leave list was read past its bytes");
        }
        break;
    }
    case 163116: {
        Dax::SMateStarMapInfo map;
        whole = Dax::ReadMateStarMap(body, length, map);
        // With a fixed size the verdict can be checked both ways: 11 bytes must be refused, and 12
        // or more accepted, extra bytes included. The messages with strings or lists are checked
        // only after a successful read.
        fuzz::Check(whole == (length >= 12), "the star map takes its 12 bytes");
        break;
    }
    case 163117: {
        std::vector<Dax::SSkillInfo> skills;
        whole = Dax::ReadMateSkills(body, length, skills);
        if (whole) {
            size_t n = 4 + 2;
            // Each skill costs 18 bytes plus 8 per effect, so one skill with two effects needs 6 +
            // 18 + 16 = 40 bytes.
            for (const Dax::SSkillInfo& k : skills)
                n += 18 + 8 * k.effects.size();
            fuzz::Check(n <= length, "the martial skills were read past their bytes");
        }
        break;
    }
    // No reader is called here; the length alone gives the verdict, so only an empty payload
    // counts as dropped.
    case 354:
        // The couple-skill panel's tab byte.
        whole = length >= 1;
        break;
    case 163120: {
        unsigned char state = 0;
        whole = Dax::ReadMateOnline(body, length, state);
        fuzz::Check(whole == (length >= 1), "the state takes its byte");
        break;
    }
    case 163124: {
        long long location = 0;
        whole = Dax::ReadMateLocation(body, length, location);
        fuzz::Check(whole == (length >= 12), "the location takes its 12 bytes");
        break;
    }
    case 163107: {
        std::vector<Dax::SMarriageRedEnvelopeInfo> gifts;
        int total = 0;
        whole = Dax::ReadGiftList(body, length, gifts, total);
        if (whole) {
            size_t n = 2 + 4 + 1;
            for (const Dax::SMarriageRedEnvelopeInfo& g : gifts)
                n += 20 + g.strGiverName.size();
            fuzz::Check(n <= length, "the gift list was read past its bytes");
        }
        break;
    }
    case 163112: {
        Dax::SWeddingInfo info;
        whole = Dax::ReadWeddingInfo(body, length, info);
        if (whole)
            fuzz::Check(33 + info.strFirstName.size() + info.strSecondName.size() <= length,
                        "the wedding details were read past their bytes");
        break;
    }
    case 163113: {
        Dax::SWeddingFoodInfo info;
        whole = Dax::ReadEatingInfo(body, length, info);
        if (whole)
            fuzz::Check(37 + info.strFirstName.size() + info.strSecondName.size() <= length,
                        "the feast offer was read past its bytes");
        break;
    }
    case 163122:
        whole = Dax::ReadWeddingNotice(body, length);
        fuzz::Check(whole == (length >= 3), "the wedding notice takes its 3 bytes");
        break;
    // Takes the four ids without a case. Their payload is one four-byte value, so anything shorter
    // must leave the controller unchanged.
    default: {
        int value = 0;
        whole = Dax::ReadNewRing(body, length, value);
        fuzz::Check(whole == (length >= 4), "a ring takes its 4 bytes");
        break;
    }
    }

    // The same bytes through a controller that already knows a spouse, a list and a proposal.
    std::unique_ptr<Dax::CMarriageLogic> logic(new Dax::CMarriageLogic());
    // The known payloads are encoded once and reused, while the controller is new for every input,
    // so no state passes from one input to the next.
    static const std::string kDress = fixtures::WeddingDress({3, 4});
    static const std::string kLocation = fixtures::MateLocation(20002);
    static const std::string kProposal = [] {
        fixtures::MarryCard c;
        c.playerId = 9;
        c.name = "甲";
        return c.Proposal();
    }();
    logic->MessageProc(163119, kDress.data(), static_cast<unsigned int>(kDress.size()));
    logic->MessageProc(163124, kLocation.data(), static_cast<unsigned int>(kLocation.size()));
    logic->MessageProc(163102, kProposal.data(), static_cast<unsigned int>(kProposal.size()));
    static const std::string kWeddings = [] {
        fixtures::WeddingEntry e;
        e.id = 77;
        e.first = "甲";
        return fixtures::WeddingList({e});
    }();
    logic->MessageProc(163108, kWeddings.data(), static_cast<unsigned int>(kWeddings.size()));
    static const std::string kGifts = [] {
        fixtures::GiftEntry g;
        g.giverId = 88;
        g.giverName = "乙";
        return fixtures::GiftList({g}, 5);
    }();
    static const std::string kDetails = [] {
        fixtures::WeddingDetails d;
        d.weddingId = 66;
        return d.Encode();
    }();
    static const std::string kOffer = [] {
        fixtures::FeastOffer o;
        o.firstId = 5;
        o.secondId = 6;
        return o.Encode();
    }();
    logic->MessageProc(163107, kGifts.data(), static_cast<unsigned int>(kGifts.size()));
    logic->MessageProc(163112, kDetails.data(), static_cast<unsigned int>(kDetails.size()));
    logic->MessageProc(163113, kOffer.data(), static_cast<unsigned int>(kOffer.size()));
    // Taken after the last known message and right before the fuzzed one, so a difference can come
    // only from the fuzzed bytes. Seeding placed below this line would look like a change.
    const std::string before = Summary(*logic);
    logic->MessageProc(id, body, length);
    // Holds the controller to the direct reader's verdict: both must agree on what is too short.
    // An accepted message may or may not alter the summary, so nothing is asserted for it.
    if (!whole)
        fuzz::Check(Summary(*logic) == before, "a dropped message changed the controller");
    // Runs a half-second step on whatever state the message left, accepted or dropped.
    logic->Update(0.5f);
    // Destroys the controller before the per-input call below instead of at return, so its
    // destructor has already run by then.
    logic.reset();
    fuzz::AfterInput();
    if (whole)
        fuzz::Reached();
    return 0;
}
