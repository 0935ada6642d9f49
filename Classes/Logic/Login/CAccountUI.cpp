#include "Logic/Login/CAccountUI.h"

#include "Engine/Director.h"
#include "Engine/Layer.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CAccountUI::kLayout = "ui/accountInput.ui";
const char* const CAccountUI::kFormName = "widget_loginUI";
const char* const CAccountUI::kPasswordHolder = "123456";

CAccountUI::CAccountUI()
    : m_statTimer(0.f), m_pAccountForm(nullptr), m_pLoginButton(nullptr), m_pLoginButtonDeco(nullptr),
      m_pRegisterButton(nullptr), m_pAccountEdit(nullptr), m_pPasswordEdit(nullptr), m_pRememberBox(nullptr),
      m_remember(false), m_pStatusText(nullptr), m_pInputArea(nullptr), m_lastSdkLoginTime(0),
      m_window(m_pAccountForm)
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
bool CAccountUI::_InitAccountUI(const char*, const std::string&) { return false; }
void CAccountUI::CLoseAccUI() {}
void CAccountUI::OnNetworkInit(CWidget*) {}
void CAccountUI::OnMemoryAccountAndPassword(bool) {}
void CAccountUI::OnMermoryPassword(CWidget*) {}
void CAccountUI::OnAccountInput(const std::string&) {}
void CAccountUI::OnPasswordInput(const std::string&) {}
void CAccountUI::OnPassWordBeginInput(CWidget*) {}
void CAccountUI::OnPassWordEndInput(CWidget*) {}
void CAccountUI::Update(float) {}
void CAccountUI::SetStatus(int, bool) {}
void CAccountUI::ShowStatus(bool) {}
void CAccountUI::SetLoginButton(bool, bool) {}
long long CAccountUI::_Now() const { return 0; }
void CAccountUI::_Stat(int, int) {}

} // namespace Dax
