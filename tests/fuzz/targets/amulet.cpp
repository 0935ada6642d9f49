// The amulet logic's readers: the record 166101, the stage-up answer 166102, the skill
// list 166103 and the appraisal answer 166105. First byte picks the message. Whatever
// the bytes, a message is taken whole or not at all: the record only changes together
// with its event, its skill list holds no more entries than the bytes carried, each
// entry as the bytes gave it and none in slot 0, and a dropped message raises nothing.

#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/Events.h"

namespace {

const unsigned kIds[] = {MsgId::kAmuletRecord, MsgId::kAmuletLevelUpResult, MsgId::kAmuletSkillSet,
                         MsgId::kAmuletAppraisalAnswer};

class Events : public CObjectBase {
public:
    void OnUpdate(CAmuletUpdate&) { ++count; }
    void OnLevelUp(CAmuletLevelUp&) { ++count; }
    void OnSetSkill(CAmuletSetSkill&) { ++count; }
    int count = 0;
};

std::vector<long long> State(const Dax::AmuletInfo& i)
{
    std::vector<long long> out = {i.fqamulet_id, i.amulet_id, i.lost_seconds, i.bless_value, i.bless_seconds};
    for (const Dax::AmuletSkillInfo& s : i.skills) out.insert(out.end(), {s.slot, s.skill_id, s.skill_level});
    return out;
}

Dax::CProtectLectionLogic* Logic()
{
    static Dax::CProtectLectionLogic* s_logic = [] {
        fuzz::SetUpEngine();
        if (!Dax::CPublicDispatcher::GetInstance()) new Dax::CPublicDispatcher();
        Dax::CProtectLectionLogic* logic = new Dax::CProtectLectionLogic();
        logic->Init();
        return logic;
    }();
    return s_logic;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dax::CProtectLectionLogic* logic = Logic();
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % (sizeof(kIds) / sizeof(kIds[0]))];
    const size_t length = in.RestSize();

    Dax::AmuletInfo seeded;
    seeded.amulet_id = 31;
    seeded.skills.resize(2);
    seeded.skills[0].slot = 1;
    seeded.skills[1].slot = 2;
    logic->SetAmuletInfo(seeded);
    const std::vector<long long> before = State(*logic->GetAmuletInfo());

    Events events;
    CListenerSet listeners;
    Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
    listeners.Listen(bus, &events, &Events::OnUpdate);
    listeners.Listen(bus, &events, &Events::OnLevelUp);
    listeners.Listen(bus, &events, &Events::OnSetSkill);

    fuzz::Check(logic->MessageProc(id, in.Rest(), static_cast<unsigned>(length)), "an amulet message not taken");
    const Dax::AmuletInfo& after = *logic->GetAmuletInfo();
    const bool changed = State(after) != before;
    fuzz::Check(!changed || events.count == 1, "the record changed without its event");
    if (changed && (id == MsgId::kAmuletRecord || id == MsgId::kAmuletSkillSet))
        fuzz::Check(after.skills.size() * 9 <= length, "more skills than the bytes carried");
    for (const Dax::AmuletSkillInfo& s : after.skills)
        fuzz::Check(s.slot != 0, "a skill kept in slot 0");
    if (changed && (id == MsgId::kAmuletRecord || id == MsgId::kAmuletSkillSet)) {
        // The entries follow the record's fields (or 166103's slot) and the 16-bit count.
        const size_t first = id == MsgId::kAmuletRecord ? 8 + 5 * 4 + 2 : 1 + 2;
        const uint8_t* body = in.Rest();
        auto be32 = [](const uint8_t* p) {
            return static_cast<int>(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]));
        };
        for (size_t k = 0; k < after.skills.size(); ++k) {
            const size_t at = first + 9 * k;
            fuzz::Check(at + 9 <= length, "a skill entry past the bytes");
            const Dax::AmuletSkillInfo& s = after.skills[k];
            fuzz::Check(s.slot == body[at] && s.skill_id == be32(body + at + 1) && s.skill_level == be32(body + at + 5),
                        "a skill entry not as the bytes gave it");
        }
    }
    if (id == MsgId::kAmuletAppraisalAnswer) {
        // Its answer is a client message; a whole one is 9 bytes.
        if (length >= 9) fuzz::Reached();
    } else if (events.count == 1) {
        fuzz::Reached();
    }
    fuzz::AfterInput();
    return 0;
}
