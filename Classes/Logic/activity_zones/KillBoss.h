#pragma once
// The field-boss list panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CKillBoss : public CObjectBase
{
public:
    CKillBoss();
    ~CKillBoss() override;

    int MsgProc(unsigned int id, const void* payload, unsigned int length);

private:
    CKillBoss(const CKillBoss&) = delete;
    CKillBoss& operator=(const CKillBoss&) = delete;
};

} // namespace Dax
