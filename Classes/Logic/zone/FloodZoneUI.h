#pragma once
// The flood zone's score HUD: both camps' current kills, total deaths and total kills and
// the gap between the current kills, the hero's own camp always first. Made by the UI hub
// on 390 and deleted on 391; it changes only on "FloodZoneInfo".

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CFloodZoneInfo;

namespace Dax {

class CFloodZoneUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/watergirder_info.ui"

    CFloodZoneUI();
    ~CFloodZoneUI() override;

    void Init();
    void Destroy();
    void FloodZoneInfo(CFloodZoneInfo& event);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }

private:
    CFloodZoneUI(const CFloodZoneUI&) = delete;
    CFloodZoneUI& operator=(const CFloodZoneUI&) = delete;

    CWindowHolder m_window;
    CListenerSet m_listeners;
};

} // namespace Dax
