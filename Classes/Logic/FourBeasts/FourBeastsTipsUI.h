#pragma once
// The dialog "ui/hufu_tishi.ui" shown when the four-beasts window closes while a beast
// holds bless value: four fixed texts, the bless value as a bar and a line, and the
// choice to go back to that beast's page (10145, 10146) or to close the window (10145,
// 10143). The UI hub makes it on 10144 and deletes it on 10145.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CWidget;
class CWidgetForm;

class CFourBeastsTipsUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/hufu_tishi.ui"

    CFourBeastsTipsUI();
    ~CFourBeastsTipsUI() override;

    // True when the dialog stands (also when it stood already); false for a type outside
    // 1 to 4, a beast without state, or a layout that lacks one of its widgets.
    bool CreateUI(int type);
    void OnContinueBtnClicked(CWidget* widget);
    void OnCancelBtnClicked(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_pTipsForm; }
    int GetBeastType() const { return m_nBeastType; }

private:
    CFourBeastsTipsUI(const CFourBeastsTipsUI&) = delete;
    CFourBeastsTipsUI& operator=(const CFourBeastsTipsUI&) = delete;

    CWidgetForm* m_pTipsForm = nullptr;
    int m_nBeastType = 0;
};

} // namespace Dax
