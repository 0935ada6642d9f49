#pragma once
// The mail logic; its constructor sets it up. What stands here so far: the calls the UI
// hub makes, each noted in the panel journal; the mail box comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CMailLogic : public CObjectBase
{
public:
    CMailLogic();
    ~CMailLogic() override;

    // 124101-124110 from the server; internal 10028 open, 10029 close.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CMailLogic(const CMailLogic&) = delete;
    CMailLogic& operator=(const CMailLogic&) = delete;
};

} // namespace Dax
