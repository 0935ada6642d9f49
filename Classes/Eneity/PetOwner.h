#pragma once
// What the hero's rules read of a pet on the map: whose it is. The pet entity
// implements it; a class-13 entity without it is not a pet object.

namespace Dax {

class IPetOwner {
public:
    virtual ~IPetOwner() {}
    // The 64-bit id of the player the pet belongs to.
    virtual unsigned long long GetOwnerInstID() const = 0;
};

}  // namespace Dax
