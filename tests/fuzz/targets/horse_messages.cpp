// The mount logic's readers: the hero's mount record (126101, first byte 0) read whole or
// not at all, and the other server messages of the mount (first byte 1-9 picks one) handed
// to a logic without a hero. A record taken is the one its bytes describe: the counts fit
// the data (an appended count is never negative), the tail fields in their place.

#include <memory>

#include "Eneity/PlayHorseInfo.h"
#include "FuzzSupport.h"
#include "Logic/Mount/HorseLogic.h"
#include "Message/MsgIds.h"

namespace {

uint64_t BE(const uint8_t* p, int width)
{
    uint64_t v = 0;
    for (int i = 0; i < width; ++i)
        v = (v << 8) | p[i];
    return v;
}

const unsigned int kIds[] = {MsgId::kRideCountdown, MsgId::kRideState,      MsgId::kHorseLayerUpOpen,
                             MsgId::kHorseAdvanceResult, MsgId::kHorseSkillList, MsgId::kHorseSkillOne,
                             MsgId::kHorseSkillCdFirst, MsgId::kHorseSkillPanelOpen, MsgId::kHorseSkillNote};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputCursor cursor(data, size);
    const uint8_t which = cursor.Byte() % 10;
    const uint8_t* body = cursor.Rest();
    const size_t length = cursor.RestSize();
    const void* bytes = length ? body : nullptr;
    if (which != 0) {
        fuzz::SetUpEngine();
        std::unique_ptr<Dax::CHorseLogic> logic(Dax::CHorseLogic::Create());
        fuzz::Check(logic != nullptr, "no mount logic");
        logic->MessageProc(kIds[which - 1], bytes, static_cast<unsigned>(length));
        logic->Update(0.02f);
        fuzz::AfterInput();
        return 0;
    }
    unsigned long long role = 77;
    std::unique_ptr<Dax::SRoleHorseInfo> out;
    if (!Dax::CHorseLogic::ReadHorseInfo(bytes, static_cast<unsigned>(length), role, out)) {
        fuzz::Check(!out && role == 77, "a dropped record changed the output");
        return 0;
    }
    fuzz::Check(out != nullptr, "a record taken is null");
    fuzz::Check(length >= 8 + 5 + 2, "a record without its skill count was read");
    fuzz::Check(role == BE(body, 8), "the role id is not the first field");
    size_t at = 13;
    const size_t skills = BE(body + at, 2);
    at += 2 + skills * 10;
    fuzz::Check(at + 2 <= length, "the skills were read past the data");
    const size_t equips = BE(body + at, 2);
    at += 2;
    for (size_t i = 0; i < equips; ++i) {
        fuzz::Check(at + 15 <= length, "an equipment head was read past the data");
        const int k = static_cast<int16_t>(BE(body + at + 13, 2));
        fuzz::Check(k >= 0, "a negative appended count was taken");
        at += 15 + 2 * static_cast<size_t>(k) + 10;
    }
    fuzz::Check(at + 27 <= length, "the tail was read past the data");
    fuzz::Check(out->nBlessValue == static_cast<int32_t>(BE(body + at, 4)), "the bless is not in its place");
    fuzz::Check(out->cBoxNum == body[at + 12], "the trainings are not in their place");
    fuzz::Check(out->nHorseduangu == static_cast<int16_t>(BE(body + at + 25, 2)), "the bonus level is not last");
    fuzz::Check(out->vSkillList.size() <= skills, "more skills than sent");
    fuzz::Reached();
    return 0;
}
