#pragma once
// The sword-formation zone HUD (map 42111): the run's progress in percent of kills
// against the maximum and the loop counter, both from "sxjzInfo", and, frame by frame,
// the hit points of the formation's monster (template 13501). Made by the UI hub on 383,
// deleted on 384.

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CsxjzInfo;

namespace Dax {

class CStaticText;

class CSwordPositionalUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/sxjz.ui"
    static const int kMonsterTemplate = 13501;

    CSwordPositionalUI();
    ~CSwordPositionalUI() override;

    void Init();
    void Destroy();
    void Update(float dt);
    void sxjzInfo(CsxjzInfo& event);

    // Whole percent of kill against max; 0 when there is no maximum.
    static long long Progress(int kill, int max);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }

private:
    CSwordPositionalUI(const CSwordPositionalUI&) = delete;
    CSwordPositionalUI& operator=(const CSwordPositionalUI&) = delete;

    CWindowHolder m_window;
    CListenerSet m_listeners;
    // The figures, each optional.
    CStaticText* m_pProgress = nullptr;
    CStaticText* m_pLoop = nullptr;
    CStaticText* m_pHP = nullptr;
    // The figure last written, so that a steady frame writes nothing.
    int m_nShownHP = -1;
    bool m_bHPShown = false;
};

} // namespace Dax
