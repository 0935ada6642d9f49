// The country-war zone's readers: the battle information 146104, the impact 146106, the
// rewards 146110, the car damage 146112, the ranking 146114 (passed on whole) and the
// siege car's shot 472; and the siege-car panel's 448 (car key, then a value dropped).
// First byte picks the message. A message taken keeps the end time
// non-negative and the seal on a tile its 16-bit pixels can reach; a short one changes
// nothing; the shot sequence that follows runs without a hero or camera.

#include <memory>

#include "FuzzMap.h"
#include "FuzzSupport.h"
#include "Logic/CountryWar/BattleCar.h"
#include "Logic/CountryWar/CountryBattleZone.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"

namespace {

const unsigned kIds[] = {MsgId::kCountryBattleInfo, MsgId::kCountryShotImpact, MsgId::kCountryWarReward,
                         MsgId::kCountryCarDamage,  MsgId::kCountryRankReply,  MsgId::kSiegeCarShot};

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        fuzz::WalkableMap();
        new Dax::CPublicDispatcher();
        return true;
    }();
    (void)s_done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte();
    if (pick % 7 == 6) {
        // The panel without its window: a car key taken shows its record or, unknown, none.
        std::unique_ptr<Dax::CBattleCar> car(new Dax::CBattleCar());
        fuzz::Check(car->MessageProc(MsgId::kSiegeCarWindow, in.Rest(), static_cast<unsigned>(in.RestSize())) == 1,
                    "448 not kept");
        const bool known = car->GetCars().count(car->GetCarKey()) != 0;
        fuzz::Check(car->GetCars().size() == 6, "a lookup added a record");
        fuzz::Check(known ? car->GetCarType() >= 1 && car->GetCarType() <= 4 : car->GetChargeTime() == 0,
                    "an unknown car with a charge");
        if (known)
            fuzz::Reached();
        car->update(0.5f);
        car.reset();
        fuzz::AfterInput();
        return 0;
    }
    const unsigned id = kIds[pick % 7];
    std::unique_ptr<Dax::CCountryBattleZone> zone(new Dax::CCountryBattleZone());
    fuzz::Check(zone->MsgProc(id, in.Rest(), static_cast<unsigned>(in.RestSize())) == 0, "a message kept");
    fuzz::Check(zone->GetEndTime() >= 0, "a negative end time");
    fuzz::Check(zone->GetPosX() >= -1310 && zone->GetPosX() <= 1310, "a seal tile off its pixels");
    fuzz::Check(zone->GetPosY() >= -1310 && zone->GetPosY() <= 1310, "a seal tile off its pixels");
    const bool taken = zone->GetSideId() != 0 || zone->GetZhenQi() != 0 || zone->GetExperience() != 0 ||
                       zone->GetShotState() != Dax::CCountryBattleZone::kShotIdle;
    if (taken)
        fuzz::Reached();
    for (int i = 0; i < 4; ++i)
        zone->Update(0.6f);
    fuzz::Check(zone->GetShotState() == Dax::CCountryBattleZone::kShotIdle, "a shot left running");
    zone.reset();
    fuzz::AfterInput();
    return 0;
}
