#pragma once
// The gold-spend confirmation. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CConsumeConfirm : public CObjectBase
{
public:
    CConsumeConfirm();
    ~CConsumeConfirm() override;

    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CConsumeConfirm(const CConsumeConfirm&) = delete;
    CConsumeConfirm& operator=(const CConsumeConfirm&) = delete;
};

} // namespace Dax
