#pragma once
// Holds the guild news layout "ui/faction_jianwen.ui" inside a parent form.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidgetForm;

class CGuildPowerModify : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/faction_jianwen.ui"

    CGuildPowerModify() {}
    ~CGuildPowerModify() override { CloseUI(); }

    // A null parent changes nothing; a second call replaces the layout.
    void OpenUI(CWidgetForm* parent);
    void CloseUI() { m_form.Close(); }

    CWidgetForm* GetForm() const { return m_form.GetWindow(); }
    CWidgetForm* GetParentForm() const { return m_pParentForm; }

private:
    CGuildPowerModify(const CGuildPowerModify&) = delete;
    CGuildPowerModify& operator=(const CGuildPowerModify&) = delete;

    CWindowHolder m_form;
    CWidgetForm* m_pParentForm = nullptr;
};

}  // namespace Dax
