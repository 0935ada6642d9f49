// The hidden weapon's readers (162101, 162103-162108). First byte picks the message; the
// rest is the payload. Whatever the bytes, a message is taken whole or not at all: the
// state changes only together with what the message posts or raises, no more than six
// skills are held, sorted by slot, and no more than the bytes carried.

#include <sstream>
#include <vector>

#include "TaskBookQueue.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"

namespace {

std::string Snapshot(const Dax::CHiddenWeaponsLogic& logic)
{
    const Dax::HiddenWeaponInfo& s = logic.GetHiddenWeaponInfo();
    std::ostringstream o;
    o << s.level << ' ' << s.layer << ' ' << int(s.flag) << ' ' << s.remainTime << ' ' << s.bless << ' '
      << s.skillIco.skillIndex << ' ' << s.skillIco.count;
    for (const auto& k : s.skills) o << ' ' << int(k.cIndex) << ':' << k.nSkill << ':' << k.nLevel;
    return o.str();
}

class CRaised : public CObjectBase {
public:
    CRaised()
    {
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &CRaised::OnSkill);
        m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &CRaised::OnIco);
    }
    void OnSkill(CHiddenWeaponSkillChange&) { ++count; }
    void OnIco(CHiddenWeaponIcoChange&) { ++count; }
    int count = 0;

private:
    CListenerSet m_listeners;
};

const unsigned kIds[] = {162101, 162103, 162104, 162106, 162107, 162108};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CProducerAndConsumer& queue = *fuzz::TaskBookQueue();
    static bool s_bus = [] {
        if (!Dax::CPublicDispatcher::GetInstance()) (new Dax::CPublicDispatcher())->InitEventListener();
        return true;
    }();
    (void)s_bus;
    static Dax::CHiddenWeaponsLogic* s_logic = [] {
        Dax::CHiddenWeaponsLogic* logic = new Dax::CHiddenWeaponsLogic();
        logic->Init();
        return logic;
    }();
    static CRaised* s_raised = new CRaised();
    fuzz::PostedIds(queue);
    s_raised->count = 0;
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % 6];
    const size_t skillsBefore = s_logic->GetHiddenWeaponInfo().skills.size();
    const size_t length = in.RestSize();
    const std::string before = Snapshot(*s_logic);
    fuzz::Check(s_logic->MessageProc(id, in.Rest(), static_cast<unsigned>(length)), "a hidden-weapon id refused");
    const std::vector<unsigned> posted = fuzz::PostedIds(queue);
    const bool changed = Snapshot(*s_logic) != before;
    if (!posted.empty() || s_raised->count > 0) fuzz::Reached();
    if (changed) fuzz::Check(!posted.empty() || s_raised->count > 0 || id == 162101, "changed without a word");
    const std::vector<Dax::HiddenWeaponSkillInfo>& skills = s_logic->GetHiddenWeaponInfo().skills;
    fuzz::Check(skills.size() <= 6, "more than six skills");
    // Skills kept from an earlier message owe nothing to this one's length.
    if (skills.size() != skillsBefore) fuzz::Check(skills.size() * 9 <= length, "more skills than bytes");
    for (size_t i = 1; i < skills.size(); ++i)
        fuzz::Check(static_cast<unsigned char>(skills[i - 1].cIndex) <= static_cast<unsigned char>(skills[i].cIndex),
                    "skills out of slot order");
    if (id == 162106) fuzz::Check(!changed && posted.empty(), "an error message changed something");
    s_logic->Update(0.5f);
    fuzz::AfterInput();
    return 0;
}
