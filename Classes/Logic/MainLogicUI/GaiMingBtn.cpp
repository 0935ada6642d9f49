/*
 * Builds a one-button window whose tap sends the server a request made of the message id alone.
 */
#include "Logic/MainLogicUI/GaiMingBtn.h"

#include "Logic/MainLogicUI/HudButtonKit.h"
#include "SDK/gui/CButton.h"
#include "Utility/PanelJournal.h"

namespace Dax {

const char* const CGaiMingBtn::kLayout = "ui/main_gaimingka_btn.ui";
const char* const CGaiMingBtn::kButton = "mainUI_gaimingka_u1";

// m_pForm is declared before m_window, so it is already null when the holder receives it.
CGaiMingBtn::CGaiMingBtn() : m_window(m_pForm) {
    PanelJournal("CGaiMingBtn::CGaiMingBtn");
}

CGaiMingBtn::~CGaiMingBtn() {
    PanelJournal("CGaiMingBtn::~CGaiMingBtn");
    m_window.Close();
}

bool CGaiMingBtn::Init() {
    // The journal's answer lets a test refuse the set-up.
    return PanelJournal("CGaiMingBtn::Init") && _InitGaiMingUI();
}

bool CGaiMingBtn::_InitGaiMingUI() {
    if (m_pForm) return true;
    if (!hudbtn::BuildButton(m_window, kLayout, kButton, m_pButton, this, &CGaiMingBtn::_GaiMingBtnClicked)) return false;
    // SetFormShow may have been called before there was a form; the state it remembered is applied
    // here.
    m_pForm->setVisible(m_bFormShow);
    return true;
}

void CGaiMingBtn::SetFormShow(bool show) {
    PanelJournal("CGaiMingBtn::SetFormShow");
    m_bFormShow = show;
    if (m_pForm) m_pForm->setVisible(show);
}

void CGaiMingBtn::_GaiMingBtnClicked(CWidget*) {
    hudbtn::Request(MsgId::kRenameCardInfo);
}

}  // namespace Dax
