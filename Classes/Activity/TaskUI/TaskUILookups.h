#pragma once
// Lookups the task panels share: a child of a form by name and kind, and a template by
// type and id; each null when missing.

#include <string>

#include "Eneity/TempletMgr.h"
#include "SDK/gui/CWidgetForm.h"

namespace Dax {
namespace taskui {

template <class T>
T* In(CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

template <class T>
T* Templet(EClassType type, int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!templates || id <= 0)
        return nullptr;
    return dynamic_cast<T*>(templates->GetTempletObj(type, static_cast<unsigned>(id)));
}

// A template of any id: copper (-1) and gold (-2) are item templates, so rewards and the
// pages that list them refuse no id by its sign.
template <class T>
T* AnyTemplet(EClassType type, int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<T*>(templates->GetTempletObj(type, static_cast<unsigned>(id))) : nullptr;
}

} // namespace taskui
} // namespace Dax
