#pragma once
// The flower-giving event window. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CQiXiFlowersUI : public CObjectBase
{
public:
    CQiXiFlowersUI();
    ~CQiXiFlowersUI() override;

    void Init();
    void Destroy();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CQiXiFlowersUI(const CQiXiFlowersUI&) = delete;
    CQiXiFlowersUI& operator=(const CQiXiFlowersUI&) = delete;
};

} // namespace Dax
