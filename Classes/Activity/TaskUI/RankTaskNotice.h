#pragma once
// The military-rank notice; its constructor does the set-up. What stands here so far:
// the calls the UI hub makes, each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CRankTaskNotice : public CObjectBase
{
public:
    CRankTaskNotice();
    ~CRankTaskNotice() override;

    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CRankTaskNotice(const CRankTaskNotice&) = delete;
    CRankTaskNotice& operator=(const CRankTaskNotice&) = delete;
};

} // namespace Dax
