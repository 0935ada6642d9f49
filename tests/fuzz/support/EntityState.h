#pragma once
// What a server message may change on an entity, read before and after the message: a
// reader drops a short or garbled message leaving all of it as it was, so a change shows
// that the message was taken.

#include <functional>
#include <string>
#include <vector>

#include "Eneity/Mover.h"

namespace fuzz {

inline std::vector<long long> EntityState(Dax::CDeffender& e)
{
    return {static_cast<long long>(e.GetEntityID()),
            e.GetTileX(),
            e.GetTileY(),
            static_cast<long long>(std::hash<std::string>()(e.GetName())),
            e.GetState(),
            e.GetActionID(),
            e.GetDirection(),
            e.GetCurActivity() != nullptr,
            e.GetPortraitID(),
            e.GetHP(),
            e.GetMaxpHP(),
            e.GetMP(),
            e.GetMaxMP(),
            e.GetSP(),
            e.GetMaxSP(),
            e.GetDefence(),
            e.GetDodge(),
            e.GetLevel(),
            e.GetBuffFlag(),
            static_cast<long long>(e.GetBuffList().size()),
            e.GetSpeakTime()};
}

inline std::vector<long long> EntityState(Dax::CMover& m)
{
    std::vector<long long> state = EntityState(static_cast<Dax::CDeffender&>(m));
    state.insert(state.end(), {static_cast<long long>(m.GetPixelX()), static_cast<long long>(m.GetPixelY()),
                               m.GetMoveSpeed(), static_cast<long long>(m.GetPathWay().GetWay().size()),
                               m.GetReferMove(), m.GetReferJump()});
    return state;
}

} // namespace fuzz
