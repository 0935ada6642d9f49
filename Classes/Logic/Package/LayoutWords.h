#pragma once
// The bag's and the panels' fixed words from the text table.

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

// A text the table lacks is reported and the label keeps the words it shows.
inline void SetTextOrReport(CStaticText* widget, int id)
{
    if (!widget)
        return;
    const std::string word = UIText(id);
    if (word.empty()) {
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
        return;
    }
    widget->SetText(word);
}

}  // namespace Dax
