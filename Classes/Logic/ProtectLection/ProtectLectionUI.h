#pragma once
// The amulet window. What stands here so far: the calls the UI hub makes, each noted in
// the panel journal and the page asked for; the window comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

// The page the amulet window opens on (client message 399).
enum EAMULETUI_Type {
    EAMULETUI_AMULET = 0,
    EAMULETUI_SPOUSE = 1,
    EAMULETUI_FEAST = 2,
    EAMULETUI_NONE = 3, // the frame without a page
};

class CProtectLectionUI : public CObjectBase
{
public:
    CProtectLectionUI();
    ~CProtectLectionUI() override;

    bool Init(EAMULETUI_Type page);
    void Destroy();
    // 10134, 10137, 10138.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);
    EAMULETUI_Type GetPage() const { return m_ePage; }

private:
    CProtectLectionUI(const CProtectLectionUI&) = delete;
    CProtectLectionUI& operator=(const CProtectLectionUI&) = delete;

    EAMULETUI_Type m_ePage = EAMULETUI_AMULET;
};

} // namespace Dax
