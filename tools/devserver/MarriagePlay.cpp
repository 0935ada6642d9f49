/*
 * Plays the server's side of marriage for one hero: a proposal is accepted at once, and the spouse
 * and ring it sets are what later spouse requests report. answer lets five request ids through,
 * and Answer handles them under one lock. The flower ranking and the gift list are fixed and do
 * not depend on the marriage. Request fields are read big-endian at byte offsets.
 */
#include "devserver/MarriagePlay.h"

#include <vector>

#include "devserver/PlayFields.h"
#include "fixtures/MarriageRecords.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kAskPropose = 163201;
const uint32_t kPropose = 163202;
const uint32_t kTargetCard = 163101;
const uint32_t kMarried = 163109;
const uint32_t kRecord = 163114;
const uint32_t kAskSpouse = 163209;
const uint32_t kSpouse = 163110;
const uint32_t kAskGifts = 163210;
const uint32_t kGifts = 163107;
const uint32_t kAskFlowerTop = 176201;
const uint32_t kFlowerTop = 176101;

std::string Frame(uint32_t id, const std::string& payload) { return loopback::EncodeServerFrame(id, payload); }

// Returns false and leaves out untouched when fewer than 8 bytes remain from at.
bool ReadU64(const std::string& b, size_t at, uint64_t& out)
{
    if (b.size() < at + 8)
        return false;
    out = 0;
    for (size_t i = 0; i < 8; ++i)
        out = (out << 8) | static_cast<unsigned char>(b[at + i]);
    return true;
}

bool ReadI32(const std::string& b, size_t at, int32_t& out)
{
    if (b.size() < at + 4)
        return false;
    // The value is built unsigned because shifting a signed one into its sign bit is not well
    // defined in older C++ standards.
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i)
        v = (v << 8) | static_cast<unsigned char>(b[at + i]);
    out = static_cast<int32_t>(v);
    return true;
}

std::string NameOf(uint64_t id) { return "玩家" + std::to_string(id); }

}  // namespace

MarriageResponder& MarriageResponder::Shared()
{
    static MarriageResponder responder;
    return responder;
}

std::string MarriageResponder::answer(const loopback::ReceivedFrame& frame)
{
    // Answer relies on this filter, since its last part takes an id it has not matched for a
    // proposal. A new request needs both an entry here and its own branch there.
    if (frame.messageId != kAskPropose && frame.messageId != kPropose && frame.messageId != kAskSpouse &&
        frame.messageId != kAskGifts && frame.messageId != kAskFlowerTop)
        return std::string();
    return Answer(frame.messageId, std::string(frame.payload.begin(), frame.payload.end()));
}

std::string MarriageResponder::Answer(uint32_t id, const std::string& payload)
{
    std::lock_guard<std::mutex> hold(m_mutex);
    if (id == kAskSpouse) {
        // The spouse married here, online; before a marriage a record of nobody.
        fixtures::OtherPlayerRecord spouse;
        // 0 means not married, and the record then goes out with its default fields.
        if (m_spouse) {
            spouse.id = static_cast<int64_t>(m_spouse);
            spouse.name = NameOf(m_spouse);
            spouse.level = 40;
            spouse.spouse = "";
            spouse.ring = m_ring;
        }
        PlaySay(("marriage: spouse record of " + std::to_string(m_spouse)).c_str());
        return Frame(kSpouse, fixtures::SpouseInfo(spouse));
    }
    if (id == kAskFlowerTop) {
        // Two givers and one receiver; the hero gave 99 and got none.
        std::vector<fixtures::FlowerRank> givers(2);
        givers[0].playerId = 930;
        givers[0].flowers = 999;
        givers[1].playerId = 931;
        givers[1].flowers = 99;
        for (fixtures::FlowerRank& r : givers)
            r.name = NameOf(r.playerId);
        fixtures::FlowerRank receiver;
        receiver.playerId = 932;
        receiver.name = NameOf(receiver.playerId);
        // The total of the two givers, 999 + 99.
        receiver.flowers = 1098;
        PlaySay("marriage: flower rankings of 2 givers and 1 receiver");
        return Frame(kFlowerTop, fixtures::FlowerTop(givers, {receiver}, 99, 0));
    }
    if (id == kAskGifts) {
        // Two guests' gifts, whatever the hero's marriage.
        std::vector<fixtures::GiftEntry> gifts(2);
        for (size_t i = 0; i < gifts.size(); ++i) {
            gifts[i].giverId = 930 + i;
            gifts[i].giverName = NameOf(gifts[i].giverId);
            gifts[i].value1 = 520;
            gifts[i].value2 = 1;
        }
        PlaySay("marriage: gift list of 2 gifts");
        // 1040 is the sum of value1 over both gifts, 2 * 520.
        return Frame(kGifts, fixtures::GiftList(gifts, 1040));
    }
    if (id == kAskPropose) {
        uint64_t target = 0;
        // A short payload gets no reply and leaves m_target as it was.
        if (!ReadU64(payload, 0, target))
            return std::string();
        m_target = target;
        fixtures::MarryCard card;
        card.playerId = target;
        card.name = NameOf(target);
        card.level = 40;
        card.guild = "";
        card.portrait = 1;
        PlaySay(("marriage: proposal panel for " + std::to_string(target)).c_str());
        return Frame(kTargetCard, card.Target());
    }
    // What remains is kPropose: a 4-byte ring, then the 8-byte target, so at least 12 bytes. The
    // target comes from this payload, so a proposal works without a panel request before it.
    int32_t ring = 0;
    uint64_t target = 0;
    if (!ReadI32(payload, 0, ring) || !ReadU64(payload, 4, target))
        return std::string();
    fixtures::MarryRecord record;
    record.spouseId = target;
    record.spouseName = NameOf(target);
    record.ring = ring;
    // Set only once both fields have been read, so a short request keeps the present marriage; a
    // later full one replaces spouse and ring.
    m_spouse = target;
    m_ring = ring;
    PlaySay(("marriage: married to " + std::to_string(target) + " with ring " + std::to_string(ring)).c_str());
    return Frame(kRecord, record.Encode()) + Frame(kMarried, fixtures::MarrySuccess(NameOf(target), 1));
}

}  // namespace devserver
