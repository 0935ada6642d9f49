// The mount-weapon logic's readers: the hero's record (155101, first byte 0) read whole or
// not at all, and the other messages of module 155 (first byte 1-4 picks one) handed to a
// logic without a hero. A record taken is the one its bytes describe: at most six skills,
// each pair in its place.

#include <memory>

#include "FuzzSupport.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Message/MsgIds.h"

namespace {

uint64_t BE(const uint8_t* p, int width)
{
    uint64_t v = 0;
    for (int i = 0; i < width; ++i)
        v = (v << 8) | p[i];
    return v;
}

const unsigned int kIds[] = {MsgId::kHorseWeaponWorn, MsgId::kHorseWeaponNote, MsgId::kHorseWeaponStageUpResult,
                             MsgId::kHorseWeaponStageUpRefused};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputCursor cursor(data, size);
    const uint8_t which = cursor.Byte() % 5;
    const uint8_t* body = cursor.Rest();
    const size_t length = cursor.RestSize();
    const void* bytes = length ? body : nullptr;
    if (which != 0) {
        fuzz::SetUpEngine();
        std::unique_ptr<Dax::CHorseWeaponLogic> logic(new Dax::CHorseWeaponLogic());
        logic->MessageProc(kIds[which - 1], bytes, static_cast<unsigned>(length));
        logic->Update(0.6f);
        logic->Update(0.6f);
        fuzz::AfterInput();
        return 0;
    }
    Dax::SRoleHorseWeaponInfo out;
    out.roleId = 77;
    if (!Dax::CHorseWeaponLogic::ReadRoleInfo(bytes, static_cast<unsigned>(length), out)) {
        fuzz::Check(out.roleId == 77 && out.info.skills.empty(), "a dropped record changed the output");
        return 0;
    }
    fuzz::Check(length >= 23, "a record without its skill count was read");
    fuzz::Check(static_cast<uint64_t>(out.roleId) == BE(body, 8), "the role id is not the first field");
    fuzz::Check(out.info.stage == static_cast<int16_t>(BE(body + 8, 2)), "the stage is not second");
    fuzz::Check(out.info.bless == static_cast<int32_t>(BE(body + 17, 4)), "the bless is not in its place");
    const int16_t count = static_cast<int16_t>(BE(body + 21, 2));
    fuzz::Check(count >= 0 && count <= 6, "a skill count outside 0-6 was taken");
    fuzz::Check(out.info.skills.size() == static_cast<size_t>(count), "the skills are not the count sent");
    fuzz::Check(23 + 8 * static_cast<size_t>(count) <= length, "the skills were read past the data");
    for (size_t i = 0; i < out.info.skills.size(); ++i) {
        fuzz::Check(out.info.skills[i].skillId == static_cast<int32_t>(BE(body + 23 + 8 * i, 4)), "a skill id moved");
        fuzz::Check(out.info.skills[i].level == static_cast<int32_t>(BE(body + 27 + 8 * i, 4)), "a level moved");
    }
    fuzz::Reached();
    return 0;
}
