/*
 * Shows a one-button window for the login channel that has a user centre: the caller asks
 * IsOffered first, Init loads the window and binds the tap, OnOpen passes the tap on to
 * CMoneyManager, and Destroy or the destructor closes the window.
 */
#include "Logic/GameUI/CFaceBookButton.h"

#include "Logic/Setting/CSystemSetting.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CLoginData.h"
#include "VerUpdate/CMoneyManager.h"

namespace Dax {

const char* const CFaceBookButton::kLayout = "ui/main_btn_fb.ui";
const char* const CFaceBookButton::kButton = "main_btn_fb1";

bool CFaceBookButton::IsOffered()
{
    const CLoginData* login = CLoginData::GetInstance();
    const CSystemSetting* settings = CSystemSetting::GetInstance();
    // Missing login data means no offer, while missing settings count as the hide switch being
    // off.
    return login && login->m_nPlatformId == kUserCenterChannel && !(settings && settings->GetHideFaceBook());
}

// The holder is built on m_pForm, which is declared before it and so is already null here.
CFaceBookButton::CFaceBookButton() : m_pForm(nullptr), m_window(m_pForm) {}

CFaceBookButton::~CFaceBookButton()
{
    Destroy();
}

void CFaceBookButton::Init()
{
    if (!m_window.Load(kLayout))
        return;
    if (CButton* button = m_window.Find<CButton>(kButton))
        button->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CFaceBookButton::OnOpen));
    m_window.GetWindow()->setVisible(true);
    m_window.Place();
}

void CFaceBookButton::Destroy()
{
    m_window.Close();
}

void CFaceBookButton::OnOpen(CWidget*)
{
    CMoneyManager money;
    money.OpenUserCenter(kUserCenterCode);
}

} // namespace Dax
