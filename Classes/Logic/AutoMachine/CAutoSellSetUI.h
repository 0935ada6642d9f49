#pragma once
// The sell filter window ("ui/botsell.ui"): the highest colour rank and the highest
// strengthening level that auto-sell may sell. It edits the auto-play rules only;
// the settings window sends them. The UI hub makes it on 189 and deletes it on 190.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CRadioGroup;
class CWidget;
class CWidgetForm;

class CAutoSellSetUI : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/botsell.ui"

    CAutoSellSetUI();
    ~CAutoSellSetUI() override;

    bool Init();
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // The value of a colour or level button name, -1 for another.
    static int ColorOfName(const std::string& name);
    static int LevelOfName(const std::string& name);
    // The colour group's index of a stored colour.
    static int IndexOfColor(int colour);

    void OnCloseBtnClicked(CWidget* widget);
    void ColorboxChecked(CWidget* widget);
    void AdditionboxChecked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_pForm; }

private:
    CAutoSellSetUI(const CAutoSellSetUI&) = delete;
    CAutoSellSetUI& operator=(const CAutoSellSetUI&) = delete;

    bool InitAutoSellSetUI();
    void OpenAutoSellSetUI();
    void SetLanguageWord();

    CRadioGroup* m_pColorGroup = nullptr;
    CRadioGroup* m_pLevelGroup = nullptr;
    CButton* m_pCloseBtn = nullptr;
    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window{m_pForm};
};

}  // namespace Dax
