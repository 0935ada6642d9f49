#pragma once
// The to-do list panel. What stands here so far: the calls the UI hub makes, each noted
// in the panel journal; the list window comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CPresageUI : public CObjectBase
{
public:
    CPresageUI();
    ~CPresageUI() override;

    void Init(int page);
    void OnDataChange(bool refresh);
    void Destroy();
    // Back to the top of the list.
    void ReSetOffsetPoint();

private:
    CPresageUI(const CPresageUI&) = delete;
    CPresageUI& operator=(const CPresageUI&) = delete;
};

} // namespace Dax
