#pragma once
// The gathering progress bar. What stands here so far: the calls the UI hub makes, each
// noted in the panel journal; the bar comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CGatherUI : public CObjectBase
{
public:
    CGatherUI();
    ~CGatherUI() override;

    void Init();
    // 193 {Int}: the gathering bar with its duration.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CGatherUI(const CGatherUI&) = delete;
    CGatherUI& operator=(const CGatherUI&) = delete;
};

} // namespace Dax
