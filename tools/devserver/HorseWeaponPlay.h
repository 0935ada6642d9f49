#pragma once
// The game server's side of the mount weapon in the demo, from a kept record (stage,
// worn rank, seconds left, bless, skills). It answers the record request 155201 with
// 155101, a wear or take-off 155202 with the hero's 155102, a stage-up attempt 155204 with
// 155104 (every third reaches the next stage, and the record follows), and a group-skill
// choice 155205 with the record holding the skill in its slot. A request it cannot read,
// a rank above the stage or a choice outside the group skills is not answered. Each answer
// is printed on a line. The demo content holds the weapon's layouts, sheet, pictures and
// its three tables.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "loopback/HorseWeaponMessages.h"

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class HorseWeaponResponder {
public:
    static const int kBlessStep = 10;  // bless one attempt that stays adds
    static const int kTopRank = 8;

    explicit HorseWeaponResponder(uint64_t heroId = 900);
    static loopback::HorseWeaponRecord DemoRecord(uint64_t heroId);  // stage 2, rank 1 worn

    // The answer frames to a mount-weapon request; "" for other requests or a cut one.
    std::string answer(const loopback::ReceivedFrame& frame);
    std::string Answer(uint32_t id, const std::string& payload);

    loopback::HorseWeaponRecord record();

    static HorseWeaponResponder& Shared();

    // The weapon's layouts, sheet and pictures and "res/d_horseweapon.res",
    // "res/d_horseweapon_skill.res", "res/d_horseweapon_attr.res" under root.
    static bool WriteContent(const std::string& root);

private:
    std::string RecordFrame() const;

    std::mutex m_mutex;
    uint64_t m_heroId;
    loopback::HorseWeaponRecord m_record;
    int m_attempts = 0;
};

}  // namespace devserver
