#pragma once
// The maze direction window with the exits of the current floor. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CMiGongDir : public CObjectBase
{
public:
    CMiGongDir();
    ~CMiGongDir() override;

    void OpenUI(const void* payload, unsigned int length);

private:
    CMiGongDir(const CMiGongDir&) = delete;
    CMiGongDir& operator=(const CMiGongDir&) = delete;
};

} // namespace Dax
