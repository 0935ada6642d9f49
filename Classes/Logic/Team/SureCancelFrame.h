#pragma once
// The team's confirm dialog. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include <string>

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CSureCancelFrame : public CObjectBase
{
public:
    CSureCancelFrame();
    ~CSureCancelFrame() override;

    void Init(const std::string& text, int a, unsigned long long id, unsigned char flag);

private:
    CSureCancelFrame(const CSureCancelFrame&) = delete;
    CSureCancelFrame& operator=(const CSureCancelFrame&) = delete;
};

} // namespace Dax
