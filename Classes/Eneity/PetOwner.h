#pragma once
// What the hero reads of a pet on the map (class type 13): the player that owns
// it. CPet implements it; an entity of that class type without it is not taken
// for a pet.

namespace Dax {

class IPetOwner {
public:
    virtual ~IPetOwner() {}
    virtual unsigned long long GetOwnerInstID() const = 0;
};

}  // namespace Dax
