#pragma once
// The introductory gem panel beside the gem tab while no slot is worked on: the five gem
// kinds as pictures, each showing the summary tip of the slot that carries it.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CIcon;
class CWidget;

class CFirstGemUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/player_gemlvup_first.ui"
    static const int kKinds = 5;

    CFirstGemUI();
    ~CFirstGemUI() override;

    bool Init();
    void OnIconClicked(CWidget* widget);
    void OnBtnCloseClicked(CWidget* widget);
    void SetLanguageWord();

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CIcon* GetIcon(int i) const { return m_pKindIcons[i]; }

private:
    CFirstGemUI(const CFirstGemUI&) = delete;
    CFirstGemUI& operator=(const CFirstGemUI&) = delete;

    CWindowHolder m_window;
    CIcon* m_pKindIcons[kKinds] = {nullptr, nullptr, nullptr, nullptr, nullptr};
};

} // namespace Dax
