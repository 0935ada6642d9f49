#pragma once
// The generic notice and confirmation dialog. What stands here so far: the calls the UI
// hub makes, each noted in the panel journal; the dialog comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CUniversalNotice : public CObjectBase
{
public:
    CUniversalNotice();
    ~CUniversalNotice() override;

    // 10083 {Int8 kind}: the dialog of that kind.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CUniversalNotice(const CUniversalNotice&) = delete;
    CUniversalNotice& operator=(const CUniversalNotice&) = delete;
};

} // namespace Dax
