/*
 * Builds the tip once per opening: ShowTips loads and places the layout, writes the holder's line,
 * then fills the fixed lines from the UI text table. m_window carries the open state; while it
 * holds a window, a further ShowTips returns at once, so a new holder appears only after
 * CloseTips. The destructor closes the window as well.
 */
#include "Logic/Tips/YuXiTips.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"

namespace Dax {

CYuXiTips::CYuXiTips() = default;
CYuXiTips::~CYuXiTips() { CloseTips(); }

bool CYuXiTips::ShowTips(const std::string& holder) {
    if (m_window.GetWindow()) return true;
    if (!m_window.Load("ui/country_zhengba_yuxi.ui") || !m_window.Place(100)) return false;
    for (const char* wrapped : {"static_txt9", "static_txt7"})
        if (CStaticText* text = m_window.Find<CStaticText>(wrapped)) text->SetReturnWidth(PixelToPhysical(238));
    CStaticText* king = m_window.Find<CStaticText>("static_txt8");
    if (!king) return false;
    // The name is a word of the line, taken as written, however long.
    king->SetText(holder.empty() ? UIText(106220100)
                                 : FormatUIWords("%s%s%s", {UIText(106220101), holder, UIText(106220102)}));
    // The names count down while the text ids count up. static_txt8 is left out because it carries
    // the holder's line set above.
    static const struct {
        const char* name;
        int text;
    } kLines[] = {{"static_txt9", 106210053}, {"static_txt7", 106210054}, {"static_txt6", 106210055},
                  {"static_txt5", 106210056}, {"static_txt4", 106210057}, {"static_txt3", 106210058},
                  {"static_txt2", 106210059}, {"static_txt", 106210060}};
    for (const auto& line : kLines)
        if (CStaticText* text = m_window.Find<CStaticText>(line.name)) text->SetText(UIText(line.text));
    return true;
}

void CYuXiTips::CloseTips() { m_window.Close(); }

bool CYuXiTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
