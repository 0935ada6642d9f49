/*
 * Supplies the window steps and text helpers that the side panels are built on. A panel calls
 * _Load, binds its widgets, then calls _Open, or _Fail to log the reason and close the window
 * again.
 */
#include "Logic/EquipLogic/StrengthSidePanel.h"

#include "Config/LanguageWordsMgr.h"
#include "Engine/Log.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

CStrengthSidePanel::CStrengthSidePanel(const char* logFile) : m_logFile(logFile) {}

// A panel closes its window in its own destructor, while its bound pointers still stand.
CStrengthSidePanel::~CStrengthSidePanel() = default;

int CStrengthSidePanel::GlowQuality(int appendLevel)
{
    if (appendLevel <= 1)
        return 0;
    if (appendLevel <= 3)
        return 1;
    if (appendLevel <= 6)
        return appendLevel - 2;
    return 5;
}

std::string CStrengthSidePanel::Word(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

bool CStrengthSidePanel::SetWord(CStaticText* text, int id)
{
    if (!text)
        return false;
    const std::string word = Word(id);
    if (word.empty()) {
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
        return false;
    }
    text->SetText(word);
    return true;
}

bool CStrengthSidePanel::_Load(const char* layout)
{
    // A held window is refused, so a second load cannot replace the one that bound pointers refer
    // to.
    if (m_window.GetWindow()) {
        engine::Log::print(m_logFile, "m_pMainUI重复创建");
        return false;
    }
    if (!m_window.Load(layout)) {
        engine::Log::print(m_logFile, "m_pMainUI创建失败...");
        return false;
    }
    return true;
}

bool CStrengthSidePanel::_Fail(const std::string& line)
{
    // The line goes through %s, so a percent sign in it is printed and not read as a format.
    engine::Log::print(m_logFile, "%s", line.c_str());
    m_window.Close();
    return false;
}

bool CStrengthSidePanel::_Open(const std::function<void()>& shown, WidgetCallBack onClose)
{
    CButton* close = m_window.Find<CButton>("currency_btn_close_u21");
    // Placing comes first: when it fails, the callback does not run and no listener is set.
    if (!m_window.Place())
        return false;
    m_window.GetWindow()->setVisible(true);
    // The callback fills the panel's labels, which must be bound by now.
    shown();
    if (close)
        close->SetEventListener(this, onClose);
    return true;
}

} // namespace Dax
