#pragma once
// The daily luck-draw panel. What stands here so far: the calls the UI hub makes, each
// noted in the panel journal; the draw comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDianJiangChunUI : public CObjectBase
{
public:
    CDianJiangChunUI();
    ~CDianJiangChunUI() override;

    void CreateUI();
    // 116101 draw state, internal 500 the draw.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CDianJiangChunUI(const CDianJiangChunUI&) = delete;
    CDianJiangChunUI& operator=(const CDianJiangChunUI&) = delete;
};

} // namespace Dax
