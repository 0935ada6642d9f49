#pragma once
// The information dialog of the recurring activities: a confirmation text with a number of
// the activity, OK claims the activity (138201) and Cancel only closes. Everything it shows
// comes with 10106 {activity id, type, amount}; it closes on 10107, which its buttons post.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CDataParse;
class CWidget;

class CCycleImformation : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/updatehint.ui"

    CCycleImformation();
    ~CCycleImformation() override;

    // A layout that cannot be read builds nothing and asks for the dialog's own destruction.
    void Init(CDataParse& parser);
    void Destroy();

    void OnOk(CWidget* widget);
    void OnCancel(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }

private:
    CCycleImformation(const CCycleImformation&) = delete;
    CCycleImformation& operator=(const CCycleImformation&) = delete;

    CWindowHolder m_window;
    int m_nActivityID = 0;
    int m_nActivityType = 0;
    int m_nAmount = 0;
};

} // namespace Dax
