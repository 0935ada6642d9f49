#pragma once
// The panel of the ways to get true qi. What stands here so far: the calls the UI hub
// makes, each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CGetZhenQiPath : public CObjectBase
{
public:
    CGetZhenQiPath();
    ~CGetZhenQiPath() override;

    bool CreateUI();

private:
    CGetZhenQiPath(const CGetZhenQiPath&) = delete;
    CGetZhenQiPath& operator=(const CGetZhenQiPath&) = delete;
};

} // namespace Dax
