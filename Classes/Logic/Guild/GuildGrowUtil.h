#pragma once
// What the development tab's source files share: widget look-ups that skip a missing or
// mistyped widget, the panel colours and the posting helpers.

#include <string>
#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Engine/RefPtr.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {
namespace guildgrow {

// Drops a list's rows: the list is emptied before the first row leaves its parent, so code
// run by the removal finds it empty.
inline void ReleaseRows(std::vector<engine::RefPtr<CWidgetForm>>& held)
{
    std::vector<engine::RefPtr<CWidgetForm>> rows;
    rows.swap(held);
    for (engine::RefPtr<CWidgetForm>& row : rows)
        engine::RemoveAndRelease(row);
}

template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

enum Colour { kWhite, kGreen, kRed };

inline void Paint(CStaticText* text, Colour colour)
{
    if (!text)
        return;
    if (colour == kGreen)
        text->SetColor(0, 255, 0);
    else if (colour == kRed)
        text->SetColor(255, 0, 0);
    else
        text->SetColor(255, 255, 255);
}

// Sets a label's text, and its colour when given; a missing label is skipped.
inline CStaticText* Show(CWidgetForm* form, const char* name, const std::string& text)
{
    CStaticText* label = Child<CStaticText>(form, name);
    if (label)
        label->SetText(text);
    return label;
}
inline CStaticText* Show(CWidgetForm* form, const char* name, const std::string& text, Colour colour)
{
    CStaticText* label = Show(form, name, text);
    Paint(label, colour);
    return label;
}

inline void Enable(CWidgetForm* form, const char* name, bool enable)
{
    if (CButton* button = Child<CButton>(form, name))
        button->SetIsEnable(enable);
}

inline void Notice(Notice_type kind, int textId)
{
    const std::string text = UIText(textId);
    SendNoticeMsg(kind, text.c_str());
}

inline void Post(unsigned int id)
{
    SendMsg(id, nullptr, 0);
}

}  // namespace guildgrow
}  // namespace Dax
