/*
 * Shows one text in a window whose two buttons share a single handler. A first show loads the
 * layout, checks the widgets, wires the buttons and then places the window, while a show on an
 * open tip only swaps the text. The buttons close it through a message and not by a direct call.
 */
#include "Logic/Tips/StringTips.h"

#include "Logic/Tips/TipsChild.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
const char* const kLayout = "ui/ui_tips.ui";
const char* const kText = "static_txt_01";
const int kTipsZ = 100;
}  // namespace

CStringTips::CStringTips() = default;
CStringTips::~CStringTips() { CloseTips(); }

bool CStringTips::ShowTips(const std::string& text) {
    if (IsOpen()) {
        if (CStaticText* label = m_window.Find<CStaticText>(kText))
            label->SetText(text);
        return true;
    }
    if (!m_window.Load(kLayout))
        return false;
    CButton* close = nullptr;
    CButton* ok = nullptr;
    CStaticText* label = nullptr;
    CNeededChildren need(m_window);
    need("currency_btn_close_u1", close);
    need("currency_btn_ok", ok);
    need(kText, label);
    // The pointers are used unchecked below, so this test must stay ahead of them.
    if (!need.AllFound()) {
        m_window.Close();
        return false;
    }
    label->SetText(text);
    const WidgetCallBackOf release = static_cast<WidgetCallBackOf>(&CStringTips::OnButtonReleased);
    close->SetEventListener(this, release);
    ok->SetEventListener(this, release);
    ok->SetColor(255, 153, 18);
    // Placing comes last, so the window already has its text and listeners by then.
    return m_window.Place(kTipsZ);
}

void CStringTips::OnButtonReleased(CWidget*) { SendMsg(MsgId::kCloseAllTips, nullptr, 0); }

void CStringTips::CloseTips() { m_window.Close(); }

bool CStringTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
