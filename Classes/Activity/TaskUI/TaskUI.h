#pragma once
// The task window. What stands here so far: the calls the UI hub makes, each noted in
// the panel journal and the page it was switched to; the window comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CTaskUI : public CObjectBase
{
public:
    CTaskUI();
    ~CTaskUI() override;

    void Init();
    // 0 main, 1 conquer, 2 daily.
    void SelectPage(int page);
    // -1 until a page was chosen.
    int GetPage() const { return m_nPage; }

private:
    CTaskUI(const CTaskUI&) = delete;
    CTaskUI& operator=(const CTaskUI&) = delete;

    int m_nPage = -1;
};

} // namespace Dax
