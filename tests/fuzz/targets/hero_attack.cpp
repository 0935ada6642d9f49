// The hero's fight state 103120, whatever the bytes: an empty payload changes
// nothing, otherwise the state is the first byte and only peace ends the
// strike-back.

#include "FuzzMap.h"
#include "FuzzSupport.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "SDK/core/CDataParse.h"

namespace {

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        fuzz::WalkableMap();
        new Dax::CEntityManager();
        return true;
    }();
    (void)s_done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    Dax::CRole* hero = new Dax::CRole();
    hero->SetStrikeBackID(42);
    const char before = hero->GetFightState();
    Dax::CDataParse state(data, static_cast<unsigned>(size), true);
    hero->_OnChangeFightState(state);
    if (size == 0) {
        fuzz::Check(hero->GetFightState() == before, "an empty fight state changed the state");
        fuzz::Check(hero->GetStrikeBackID() == 42, "an empty fight state ended the strike-back");
    } else {
        fuzz::Check(hero->GetFightState() == static_cast<char>(data[0]), "the state is not the first byte");
        fuzz::Check((hero->GetStrikeBackID() == 0) == (data[0] == 1), "only peace ends the strike-back");
        fuzz::Reached();
    }

    delete hero;
    fuzz::AfterInput();
    return 0;
}
