/*
 * Answers the character panel's take-off, wear and failed-step requests. A worn piece passes from
 * the bag play to the growth play, which keeps it from then on; that record decides whether a
 * later strengthen or stage-up request is refused here or left to the growth play. An empty reply
 * means this play has nothing to say to the request.
 */
#include "devserver/RolePanelPlay.h"

#include <cstdio>

#include "devserver/BagPlay.h"
#include "devserver/GrowthPlay.h"
#include "devserver/PlayFields.h"
#include "fixtures/PlayerRecords.h"
#include "fixtures/ResWriter.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

namespace {

const uint32_t kTakeOffRequest = 106202;
const uint32_t kWearRequest = 104203;
const uint32_t kStrengthenRequest = 130201;
const uint32_t kStageUpRequest = 130202;
const uint32_t kEquipAdded = 106101;
const uint32_t kEquipRemoved = 106102;
const uint32_t kStepFailed = 130103;
const uint32_t kHeroAttrList = 103119;

std::string Frame(uint32_t id, const fixtures::Bytes& bytes)
{
    return loopback::EncodeServerFrame(id, std::string(bytes.begin(), bytes.end()));
}

}  // namespace

std::string RolePanelResponder::answer(const loopback::ReceivedFrame& frame)
{
    switch (frame.messageId) {
        case kTakeOffRequest: return _TakeOff(frame.payload);
        case kWearRequest: return _Wear(frame.payload);
        case kStrengthenRequest:
        // Both steps share one handler, which needs the request id to tell which of the two
        // failed.
        case kStageUpRequest: return _StepFailed(frame.messageId, frame.payload);
        default: return std::string();
    }
}

std::string RolePanelResponder::_TakeOff(const std::string& payload)
{
    PlayFields in(payload);
    uint64_t id = 0;
    if (!in.U64(id))
        return std::string();
    std::printf("devserver: take-off of %llu (106202) answered with 106102\n", static_cast<unsigned long long>(id));
    std::fflush(stdout);
    // The id is not checked against the worn pieces: a request that carries eight bytes is
    // confirmed.
    std::string reply = Frame(kEquipRemoved, fixtures::ByteWriter().U64(id).I32(0).bytes());
    // m_raised lets the level frame go out once per responder; later take-offs get 106102 alone.
    if (!m_raised) {
        m_raised = true;
        // One attribute: the level (1).
        reply += Frame(kHeroAttrList, fixtures::ByteWriter().U64(m_heroId).I16(1).I32(1).I32(kLevelAfterTakeOff).bytes());
        std::printf("devserver: the hero reaches level %d (103119)\n", kLevelAfterTakeOff);
        std::fflush(stdout);
    }
    return reply;
}

std::string RolePanelResponder::_Wear(const std::string& payload)
{
    PlayFields in(payload);
    uint64_t id = 0;
    int32_t count = 0;
    // A piece is one item: any other count is no wear.
    if (!m_bag || !in.U64(id) || !in.I32(count) || count != 1)
        return std::string();
    fixtures::BagItemRecord piece;
    std::string reply;
    // This changes the bag, so it comes after the checks above: a request refused there leaves the
    // bag as it was. It fills both the piece and the start of the reply.
    if (!m_bag->TakeOutPiece(id, piece, reply))
        return std::string();
    // The bag's instance data as the worn record: its level byte, the appended pairs, bound
    // and expiry.
    fixtures::EquipmentRecord worn;
    worn.instanceId = piece.instanceId;
    worn.templateId = piece.templateId;
    worn.level = static_cast<int8_t>(piece.bytes[0]);
    for (const auto& a : piece.attributes)
        worn.extras.push_back({static_cast<uint8_t>(a.first), static_cast<uint8_t>(a.second)});
    worn.bound = piece.bound;
    worn.expiry = piece.expiry;
    // Uses the same level and attributes as the worn record sent below, so the growth play's later
    // steps start from what the client shows.
    if (m_growth)
        m_growth->Wear(piece.instanceId, piece.templateId, worn.level, piece.attributes);
    std::printf("devserver: wear of %llu (104203) answered with 104104 and 106101\n",
                static_cast<unsigned long long>(id));
    std::fflush(stdout);
    // The bag's frames go first, so the piece has left the bag before it appears as worn.
    return reply + Frame(kEquipAdded, worn.Encode());
}

std::string RolePanelResponder::_StepFailed(uint32_t request, const std::string& payload) const
{
    PlayFields in(payload);
    uint64_t id = 0;
    // A kept piece's step is the growth play's answer, never contradicted here.
    if (!in.U64(id) || (m_growth && m_growth->Keeps(id)))
        return std::string();
    std::printf("devserver: %u of unknown piece %llu answered with 130103\n", request,
                static_cast<unsigned long long>(id));
    std::fflush(stdout);
    // The failure names its step: 1 for strengthen (130201), 2 for stage-up (130202).
    const int8_t kind = request == kStrengthenRequest ? 1 : 2;
    return Frame(kStepFailed, fixtures::ByteWriter().I8(kind).I32(kNoSuchPiece).String32("no such piece").bytes());
}

}  // namespace devserver
