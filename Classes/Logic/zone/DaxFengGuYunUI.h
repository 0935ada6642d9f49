#pragma once
// The wave-progress HUD of the wave-defence zone. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CDaxFengGuYunUI : public CObjectBase
{
public:
    CDaxFengGuYunUI();
    ~CDaxFengGuYunUI() override;

    void DataUpdate(CDataParse& parser);
    void Update(float dt);

private:
    CDaxFengGuYunUI(const CDaxFengGuYunUI&) = delete;
    CDaxFengGuYunUI& operator=(const CDaxFengGuYunUI&) = delete;
};

} // namespace Dax
