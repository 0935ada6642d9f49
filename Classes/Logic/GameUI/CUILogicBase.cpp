#include "Logic/GameUI/CUILogicBase.h"

#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"

namespace Dax {

CUILogicBase::CUILogicBase() {}

CUILogicBase::~CUILogicBase() {}

void CUILogicBase::Update(float dt)
{
    (void)dt;
}

int CUILogicBase::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
    return 1;
}

void CUILogicBase::OpenUI() {}

void CUILogicBase::CloseUI() {}

void CUILogicBase::RemoveForm()
{
    CWidgetForm* form = m_pForm;
    if (!form)
        return;
    m_pForm = nullptr;
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
        widgets->removeChild(form, true);
}

} // namespace Dax
