#include "Logic/CountryLogic/CountryInterface.h"

#include "Config/LanguageWordsMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Challenge/ChallengeLogic.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kArenaTab = "currency_btn503";
const char* const kSandFieldTab = "currency_btn502";
const char* const kArenaPage = "form_qianxiong";
const char* const kSandFieldPage = "form_shachang";

void PostClosing()
{
    ::SendMsg(MsgId::kCountryPanelClose, nullptr, 0);
    ::SendMsg(MsgId::kArenaPanelClose, nullptr, 0);
}

} // namespace

const char* const CCountryInterface::kLayout = "ui/country.ui";

CCountryInterface::CCountryInterface() {}

CCountryInterface::~CCountryInterface()
{
    if (CChallengeLogic* arena = CChallengeLogic::GetInstance()) arena->CloseMainUI();
    if (CShaChangeBaiZhanLogic* sandField = CShaChangeBaiZhanLogic::GetInstance()) sandField->CloseMainUI();
    m_window.Close();
    PostClosing();
}

void CCountryInterface::Init()
{
    // The country pages themselves are still to come.
    PanelJournal("CCountryInterface::Init");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/country.plist");
    bool built = m_window.Load(kLayout);
    if (built) {
        m_window.Bind("currency_btn_close_u1", m_pClose);
        m_window.Bind("lable", m_pTab);
        built = m_window.AllBound();
    }
    if (!built) {
        ReportNoFileInfo("国家界面CCountryInterface 有成员指针为NULL");
        m_window.Close();
        ::SendMsg(MsgId::kCountryPanelClose, nullptr, 0);
        return;
    }
    if (CStaticText* title = m_window.Find<CStaticText>("static_txt_jiemian")) title->SetText(UIText(106210017));
    m_pTab->SetEventListener(this, static_cast<WidgetCallBack>(&CCountryInterface::OnClickTab));
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CCountryInterface::_ClickCloseBtn));
    if (!m_window.Place()) {
        ::SendMsg(MsgId::kCountryPanelClose, nullptr, 0);
        return;
    }
}

int CCountryInterface::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id != MsgId::kCountryPanelPage) {
        // The country's own refreshes are still to come.
        PanelJournal("CCountryInterface::MessageProc");
        return 1;
    }
    CDataParse in(payload, length);
    const short tab = in.ReadINT16();
    if (in.Failed()) {
        ReportNoFileInfo("304 of %u bytes dropped", length);
        return 1;
    }
    if (tab == 4) _SelectTab(kArenaTab);
    if (tab == 3) _SelectTab(kSandFieldTab);
    return 1;
}

void CCountryInterface::_SelectTab(const char* box)
{
    if (!m_pTab) return;
    if (CCheckbox* button = m_window.Find<CCheckbox>(box)) m_pTab->SetSelCheckBox(button);
}

void CCountryInterface::OnClickTab(CWidget* sender)
{
    (void)sender;
    if (!m_pTab) return;
    if (m_pTab->GetSelectedButton() == kSandFieldTab) {
        CWidgetForm* page = m_window.Find<CWidgetForm>(kSandFieldPage);
        CShaChangeBaiZhanLogic* sandField = CShaChangeBaiZhanLogic::GetInstance();
        if (page && sandField) sandField->OpenMainUI(page);
        return;
    }
    if (m_pTab->GetSelectedButton() != kArenaTab) return;
    CChallengeLogic* arena = CChallengeLogic::GetInstance();
    if (!arena) return;
    arena->OpenMainUI(m_window.Find<CWidgetForm>(kArenaPage));
}

void CCountryInterface::_ClickCloseBtn(CWidget* sender)
{
    (void)sender;
    PostClosing();
}

} // namespace Dax
