// The hero's skill, shortcut, buff-list and fight-result readers on a 20 x 12
// map with a monster and a player to hit it. Whatever the bytes, nothing reads
// past the record, no list holds more entries than the bytes could carry, the
// bar answers only for slots 0-10 and the default skill is one the hero has
// (or 1). First byte picks the reader.

#include <memory>

#include "FuzzMap.h"
#include "FuzzSupport.h"
#include "Eneity/Attacher.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "SDK/core/CDataParse.h"

namespace {

class FuzzMonster : public Dax::CAttacher {
public:
    FuzzMonster() { _SetEntityID(1); }
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
    Dax::EClassType ClassType() override { return Dax::ECT_MONSTER; }
    bool Isa(Dax::EClassType type) override { return Dax::ClassTypeIsa(Dax::ECT_MONSTER, type); }
};

class FuzzPlayer : public Dax::CPlayer {
public:
    FuzzPlayer() { _SetEntityID(2); }
};

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        fuzz::WalkableMap();
        Dax::CEntityManager* registry = new Dax::CEntityManager();
        registry->AddEntity(new FuzzMonster());
        registry->AddEntity(new FuzzPlayer());
        return true;
    }();
    (void)s_done;
}

typedef void (*Reader)(Dax::CRole&, Dax::CDataParse&);
const Reader kReaders[] = {
    [](Dax::CRole& r, Dax::CDataParse& p) { r._OnIniteSkillInfo(p); },
    [](Dax::CRole& r, Dax::CDataParse& p) { r._OnAddSkill(p); },
    [](Dax::CRole& r, Dax::CDataParse& p) { r._OnLevUpSkillRet(p); },
    [](Dax::CRole& r, Dax::CDataParse& p) { r.SkillChangeInfo(p); },
    [](Dax::CRole& r, Dax::CDataParse& p) { r._OnIniteShortCutInfo(p); },
    [](Dax::CRole& r, Dax::CDataParse& p) { r._OnAddShortCut(p); },
    [](Dax::CRole& r, Dax::CDataParse& p) { r._OnDelShortCut(p); },
    [](Dax::CRole& r, Dax::CDataParse& p) { r._OnIniteBuffInfo(p); },
    [](Dax::CRole& r, Dax::CDataParse& p) { r.OnFightResult(p); },
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte();
    const size_t length = in.RestSize();
    std::unique_ptr<Dax::CRole> hero(new Dax::CRole());
    // A second record of the same kind after the first, as the server may send it.
    for (int round = 0; round < 2; ++round) {
        Dax::CDataParse parse(in.Rest(), static_cast<unsigned>(length), true);
        kReaders[pick % (sizeof(kReaders) / sizeof(kReaders[0]))](*hero, parse);
        fuzz::Check(parse.GetLength() <= length, "read past the record");
        if (round == 0 && parse.GetLength() > 0 && !parse.Failed()) fuzz::Reached();
    }
    // A skill record is at least 18 bytes, a shortcut 28, a buff 34; each round may add one list.
    fuzz::Check(hero->GetSkillList().size() * 18 <= 2 * length, "more skills than the records carried");
    fuzz::Check(hero->GetShortCutList().size() * 28 <= 2 * length, "more shortcuts than the records carried");
    fuzz::Check(hero->GetBuffList().size() * 34 <= 2 * length, "more buffs than the records carried");
    for (const Dax::SShortCutInfo* entry : hero->GetShortCutList()) fuzz::Check(entry != nullptr, "an empty bar entry");
    fuzz::Check(hero->GetShortCutInfo(11) == nullptr && hero->GetShortCutInfo(-1) == nullptr, "a slot off the bar");
    const unsigned long long defaultSkill = hero->GetDefaultSkillID();
    if (pick % 9 == 0 && defaultSkill != 0)
        fuzz::Check(defaultSkill == 1 || hero->GetSkill(static_cast<int>(defaultSkill)) != nullptr,
                    "a default skill the hero does not have");
    hero->GetActivityMgr().ClearAllActivity();
    hero.reset();
    fuzz::AfterInput();
    return 0;
}
