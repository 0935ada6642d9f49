#pragma once
// The sign-in companion panel. What stands here so far: the calls the UI hub makes, each
// noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CSignGetBeautyGirlUI : public CObjectBase
{
public:
    CSignGetBeautyGirlUI();
    ~CSignGetBeautyGirlUI() override;

    bool CreateUI(const void* payload, unsigned int length);
    // 152101: the sign-in wage information.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CSignGetBeautyGirlUI(const CSignGetBeautyGirlUI&) = delete;
    CSignGetBeautyGirlUI& operator=(const CSignGetBeautyGirlUI&) = delete;
};

} // namespace Dax
