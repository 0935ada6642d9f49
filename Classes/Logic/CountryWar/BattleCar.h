#pragma once
// The siege-car panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CBattleCar : public CObjectBase
{
public:
    CBattleCar();
    ~CBattleCar() override;

    void Init();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

private:
    CBattleCar(const CBattleCar&) = delete;
    CBattleCar& operator=(const CBattleCar&) = delete;
};

} // namespace Dax
