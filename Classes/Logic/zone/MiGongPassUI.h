#pragma once
// The maze floor-pass window. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CMiGongPassUI : public CObjectBase
{
public:
    CMiGongPassUI();
    ~CMiGongPassUI() override;

    void OpenUI(const void* payload, unsigned int length);

private:
    CMiGongPassUI(const CMiGongPassUI&) = delete;
    CMiGongPassUI& operator=(const CMiGongPassUI&) = delete;
};

} // namespace Dax
