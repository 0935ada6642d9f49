#pragma once
// The quick-buy dialog. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CBuyConfirm : public CObjectBase
{
public:
    CBuyConfirm();
    ~CBuyConfirm() override;

    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CBuyConfirm(const CBuyConfirm&) = delete;
    CBuyConfirm& operator=(const CBuyConfirm&) = delete;
};

} // namespace Dax
