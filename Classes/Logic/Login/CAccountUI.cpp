#include "Logic/Login/CAccountUI.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/UserDefaultManager.h"
#include "Engine/Action.h"
#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/font/CFontManager.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CAccountUI::kLayout = "ui/accountInput.ui";
const char* const CAccountUI::kFormName = "widget_loginUI";
const char* const CAccountUI::kPasswordHolder = "520131";
const char* const CAccountUI::kNoPassword = "null";

CAccountUI::CAccountUI()
    : m_pAccountForm(nullptr), m_pLoginButton(nullptr), m_pLoginButtonDeco(nullptr), m_pRegisterButton(nullptr),
      m_pAccountEdit(nullptr), m_pPasswordEdit(nullptr), m_pRememberBox(nullptr), m_remember(false),
      m_pStatusText(nullptr), m_pInputArea(nullptr), m_window(m_pAccountForm)
{
}

CAccountUI::~CAccountUI() {}

void CAccountUI::LayOutBackdrop(CWidgetForm* form, CStaticImage* backdrop)
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    const engine::Size size =
        settings ? settings->getResolutionSize() : engine::Director::getInstance()->getWinSize();
    const float scale = settings && settings->GetScale() > 0.f ? settings->GetScale() : 1.f;
    const float f = size.width / 960.f / scale;
    form->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    form->setPosition(PixelToPhysical(size.width / 2 / scale), PixelToPhysical(size.height / 2 / scale));
    backdrop->setScale(f);
    backdrop->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size& content = form->getContentSize();
    backdrop->setPosition(content.width / 2, content.height / 2);
    engine::ColorLayer* black =
        engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255), PixelToPhysical(960), PixelToPhysical(640));
    if (black && f != 0.f) {
        black->setPosition(0, PixelToPhysical(size.height - 960) / 2 / f);
        form->addChild(black, -1);
    }
}
bool CAccountUI::_InitAccountUI(const char* file, const std::string& versionText)
{
    m_versionText = versionText;
    if (!file || !m_window.Load(file))
        return false;
    CWidgetForm* form = m_window.GetWindow();
    if (CStaticText* version = m_window.Find<CStaticText>("static_txt_dangqianbanben"))
        version->SetText(UIText(106620035) + m_versionText);
    if (CScrollWidget* scroll = m_window.Find<CScrollWidget>("flip_area2"))
        scroll->SetContainerMark(m_window.Find<CStaticImage>("currency_icon_left1"),
                                 m_window.Find<CStaticImage>("currency_icon_right1"));
    m_window.Bind("loginButton", m_pLoginButton);
    m_window.Bind("enter_frame_anniuhuawen1", m_pLoginButtonDeco);
    if (m_pLoginButton && m_pLoginButtonDeco) {
        m_pLoginButton->setVisible(false);
        m_pLoginButtonDeco->setVisible(false);
    }
    m_window.Bind("staticEditBox", m_pStatusText);
    if (CWidget* area = m_window.Find<CWidgetForm>("form_fuwuqi"))
        area->setVisible(false);
    m_window.Bind("registerButton", m_pRegisterButton);
    m_window.Bind("accountEdit", m_pAccountEdit);
    m_window.Bind("passwrdEdit", m_pPasswordEdit);
    m_window.Bind("memoryCheckbox", m_pRememberBox);
    m_window.Bind("form_shuruqu", m_pInputArea);
    if (!m_window.AllBound()) {
        // Placing refuses the window and names what the layout lacks in the log.
        m_window.Place();
        return false;
    }
    for (const char* hidden : {"enter_btn_fhdl_u1", "enter_btn_jinruyoux1"}) {
        if (CWidget* button = m_window.Find<CWidget>(hidden))
            button->setVisible(false);
    }
    if (CStaticText* tips = m_window.Find<CStaticText>("static_txt_tsfwq"))
        tips->SetText(UIText(106620018));
    if (!m_window.Place())
        return false;
    if (CStaticImage* backdrop = m_window.Find<CStaticImage>("enter_backdrop_shuruzhanghao1"))
        LayOutBackdrop(form, backdrop);
    form->SetIsEnable(true);
    m_pRememberBox->SetIsEnable(true);
    m_pRegisterButton->SetIsEnable(true);
    m_pAccountEdit->SetIsEnable(true);
    m_pPasswordEdit->SetIsEnable(true);
    m_pLoginButton->SetIsEnable(true);
    m_pStatusText->SetIsEnable(true);
    m_inputAreaPos = m_pInputArea->getPosition();
    m_pStatusText->SetColor(255, 0, 0);
    m_pStatusText->SetReturnWidth(m_pStatusText->getContentSize().width);
    m_pStatusText->SetAlign(20);

    m_pLoginButton->SetEventListener(this, static_cast<WidgetCallBackOf>(&CAccountUI::OnNetworkInit));
    if (CButton* back = m_window.Find<CButton>("enter_btn_fhdl_u1"))
        back->setVisible(false);
    if (CStaticImage* frame = m_window.Find<CStaticImage>("enter_frame_sc1"))
        frame->SetImage("enter_frame_hb.png");
    m_pStatusText->SetText(UIText(106620034));
    m_pStatusText->setVisible(true);
    m_pInputArea->setVisible(false);
    m_pRememberBox->SetEventListener(this, static_cast<WidgetCallBackOf>(&CAccountUI::OnMermoryPassword));
    m_pAccountEdit->SetEventListener(this, static_cast<ObjectTextHandler>(&CAccountUI::OnAccountInput));
    m_pPasswordEdit->SetEventListener(this, static_cast<ObjectTextHandler>(&CAccountUI::OnPasswordInput));
    m_pPasswordEdit->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CAccountUI::OnPassWordBeginInput));
    m_pPasswordEdit->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CAccountUI::OnPassWordEndInput));

    m_pAccountEdit->SetColor(255, 255, 255);
    m_pAccountEdit->SetMaxTextNum(120);
    m_pAccountEdit->SetFontType(0);
    m_pAccountEdit->SetInputLimitProc(&CFontManager::IsDigitAndEdh);
    m_pAccountEdit->SetIsHideContent(false);
    m_pPasswordEdit->SetColor(255, 255, 255);
    m_pPasswordEdit->SetMaxTextNum(20);
    m_pPasswordEdit->SetInputLimitProc(&CFontManager::IsDigitAndEdh);
    m_pPasswordEdit->SetFontType(0);
    m_pPasswordEdit->SetIsHideContent(true);

    CUserDefaultManager* store = CUserDefaultManager::GetInstance();
    m_remember = store && store->getIntegerForKey("memory", 0) > 0;
    if (m_hooks.rememberChanged)
        m_hooks.rememberChanged(m_remember);

    if (CStaticText* caption = m_window.Find<CStaticText>("static_txt_sjjr"))
        caption->SetText(UIText(106620018));
    if (CStaticText* caption = m_window.Find<CStaticText>("static_txt1"))
        caption->SetText(UIText(110810002).empty() ? std::string("选择服务器") : UIText(110810002));
    m_pStatusText->SetText(UIText(106620032));
    return true;
}

void CAccountUI::CLoseAccUI()
{
    m_window.Close();
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
        widgets->removeChild(kFormName);
    m_pLoginButtonDeco = nullptr;
    m_pRegisterButton = nullptr;
    m_pInputArea = nullptr;
}

void CAccountUI::OnNetworkInit(CWidget* widget)
{
    if (m_hooks.enter)
        m_hooks.enter(widget);
}

void CAccountUI::OnMemoryAccountAndPassword(bool remember)
{
    CUserDefaultManager* store = CUserDefaultManager::GetInstance();
    if (!store)
        return;
    // The password box is never read here: no password of the player is stored.
    store->setStringForKey("account", m_hooks.accountName ? m_hooks.accountName() : std::string());
    store->setStringForKey("passwrd", remember ? kPasswordHolder : kNoPassword);
    store->setIntegerForKey("memory", m_remember ? 1 : 0);
    store->saveData();
}

void CAccountUI::OnMermoryPassword(CWidget*)
{
    m_remember = !m_remember;
    if (m_hooks.rememberChanged)
        m_hooks.rememberChanged(m_remember);
}

void CAccountUI::_HideStatus()
{
    if (m_pStatusText)
        m_pStatusText->setVisible(false);
}

void CAccountUI::OnAccountInput(const std::string&)
{
    _HideStatus();
}

void CAccountUI::OnPasswordInput(const std::string&)
{
    // Nothing of the typed text is kept or logged.
    _HideStatus();
}

void CAccountUI::OnPassWordBeginInput(CWidget*)
{
    if (!m_pInputArea)
        return;
    m_pInputArea->stopAllActions();
    m_pInputArea->runAction(
        engine::MoveTo::create(0.15f, engine::Vec2(m_inputAreaPos.x, m_inputAreaPos.y + PixelToPhysical(60))));
}

void CAccountUI::OnPassWordEndInput(CWidget*)
{
    if (!m_pInputArea)
        return;
    m_pInputArea->stopAllActions();
    m_pInputArea->runAction(engine::MoveTo::create(0.15f, m_inputAreaPos));
}

} // namespace Dax
