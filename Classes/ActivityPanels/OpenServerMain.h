#pragma once
// The open-server activity list and its panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class COpenServerMain : public CObjectBase
{
public:
    COpenServerMain();
    ~COpenServerMain() override;

    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    COpenServerMain(const COpenServerMain&) = delete;
    COpenServerMain& operator=(const COpenServerMain&) = delete;
};

} // namespace Dax
