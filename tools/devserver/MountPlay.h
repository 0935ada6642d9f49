#pragma once
// The game server's side of the mounts in the demo, from a kept state: the hero's mount
// record (stage, grade, skills, bless, trainings, cool-down). It answers the record request
// 126201 with 126101, the advancement request 126203 with 126104, an attempt 126204 with
// 126105 (every third succeeds: the stage moves on and the record follows; the others add
// bless), the lucky rod 126205 with 126106, the lucky pente 126206 with 126107, the
// cool-down clear 126208 with the record, the skill panel request 126209 with 126113, and a
// ride request 126202 with 126103 for the demo hero. As the hero enters a map it sends the
// record and the hero's riding state (126103). Each answer is printed on a line. The demo
// content holds the mount layouts, the sheet and the four mount tables.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "loopback/MountMessages.h"

namespace loopback {
struct ReceivedFrame;
}

namespace devserver {

class MountResponder {
public:
    struct Stage {
        int grade;
        const char* name;
        int level, money, item, count, blessMax;
    };
    // The demo's stages (the basic table's rows, grade 0 up).
    static std::vector<Stage> DemoStages();
    // The basic row of the demo record's grade: grade, level cap, skill level cap, potential.
    struct DemoMountGrade {
        int grade, levelCap, skillCap, potential;
    };
    static DemoMountGrade DemoPageGrade();
    static const int kBlessStep = 10;      // bless one failed attempt adds
    static const int kRodPrice = 100;      // gold of one lucky rod
    static const int kPentePrice = 500;    // gold of one lucky pente
    static const int kDrawsPerDay = 10;

    explicit MountResponder(uint64_t heroId = 900);
    static loopback::HorseRecord DemoRecord(uint64_t heroId);  // stage 1, with bless to spend

    // The answer frames to a mount request; "" for other requests or a cut one.
    std::string answer(const loopback::ReceivedFrame& frame);
    std::string Answer(uint32_t id, const std::string& payload);
    // What the hero gets as it enters a map: the record and its riding state.
    std::string EntryFrames();
    // The record alone: the riding state is told when the client asks to mount (126202).
    std::string RecordFrames();

    loopback::HorseRecord record();
    int riding();
    int draws();

    // The process's responder, which the dev server's game connection asks.
    static MountResponder& Shared();

    // The mount layouts, the sheet "ui/mounts.plist" and the tables "res/d_horse_basic.res",
    // "res/d_horse_skills.res", "res/d_horse_addition.res" and "res/d_horse_skill_exp.res"
    // under root.
    static bool WriteContent(const std::string& root);

private:
    std::string RecordFrame() const;
    std::string RideFrame() const;
    std::string Advance();
    void Gain(const loopback::HorseSkillEntry& e);

    std::mutex m_mutex;
    uint64_t m_heroId;
    loopback::HorseRecord m_record;
    int m_riding = 0;  // the mount the hero sits on, 0 on foot
    int m_attempts = 0;
    int m_draws = 0;
};

}  // namespace devserver
