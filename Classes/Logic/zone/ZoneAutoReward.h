#pragma once
// The sweep-reward notice: how many sweep rewards are waiting, with one button that
// dismisses it (388). The UI hub keeps at most one, made on 387 with the count.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;

class CZoneAutoReward : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/zone_mail_xiaoxi.ui"

    CZoneAutoReward();
    ~CZoneAutoReward() override;

    // Without its layout the notice stays windowless until the hub deletes it.
    void Init(int count);
    void Destroy();
    void OnGetReward(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }

private:
    CZoneAutoReward(const CZoneAutoReward&) = delete;
    CZoneAutoReward& operator=(const CZoneAutoReward&) = delete;

    CWindowHolder m_window;
};

} // namespace Dax
