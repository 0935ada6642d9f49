/*
 * Loads one layout and hangs its window on a given form, after the window opened before has been
 * closed.
 */
#include "Logic/Guild/CGuildPowerModify.h"

#include "SDK/gui/CWidgetForm.h"

namespace Dax {

const char* const CGuildPowerModify::kLayout = "ui/faction_jianwen.ui";

void CGuildPowerModify::OpenUI(CWidgetForm* parent)
{
    m_pParentForm = parent;
    if (!parent)
        return;
    CloseUI();
    if (!m_form.Load(kLayout))
        return;
    parent->addChild(m_form.GetWindow());
}

}  // namespace Dax
