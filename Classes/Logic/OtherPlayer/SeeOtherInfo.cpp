/*
 * Runs the window that shows another player on a role, an attribute and a mount tab, and opens or
 * closes the view that compares him with the hero. Messages drive it: the player record is only
 * stored, while a mount record builds the window if needed and redraws the current tab. The player
 * record therefore has to arrive first for the first display to show his data. The name in
 * m_strCurTab picks the page, both in the window and in the compare view. Init builds all tabs or
 * none, and Clear resets the pointers and records once the windows are closed.
 */
#include "Logic/OtherPlayer/SeeOtherInfo.h"

#include "Config/CEquipment.h"
#include "Config/LanguageWordsMgr.h"
#include "Logic/OtherPlayer/SeeOtherInfoShared.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CSeeOtherInfo::kLayout = "ui/otherplayer.ui";
// The tab names are compared with the name of the tapped checkbox, so they must match the widget
// names in the layout.
const char* const CSeeOtherInfo::kRoleTab = "player_btn_juese_u1";
const char* const CSeeOtherInfo::kAttrTab = "ability_btn_shuxing_u1";
const char* const CSeeOtherInfo::kHorseTab = "mounts_btn_bqzq_u1";

CSeeOtherInfo::CSeeOtherInfo()
    : m_pSeeOtherInfoForm(nullptr),
      m_window(m_pSeeOtherInfoForm),
      m_bInited(false),
      m_bFailed(false),
      m_pCloseBtn(nullptr),
      m_pCompareBtn(nullptr),
      m_pTab(nullptr),
      m_pRoleForm(nullptr),
      m_pRoleBox(nullptr),
      m_pChapterIcon(nullptr),
      m_pChapterFrame(nullptr),
      m_pNameText(nullptr),
      m_pSpouseText(nullptr),
      m_pGuildNameText(nullptr),
      m_pFigureIcon(nullptr),
      m_pWeaponMaleIcon(nullptr),
      m_pWeaponFemaleIcon(nullptr),
      m_pFlagIcon(nullptr),
      m_pRealmIcon(nullptr),
      m_pFightPowerDigit(),
      m_pRealmEffect(nullptr),
      m_pAttrBox(nullptr),
      m_pAttrText(),
      m_pHorseLable(nullptr),
      m_pHorseForm(nullptr),
      m_pHorseBatch(nullptr),
      m_pHorseScroll(nullptr),
      m_pHSkillForm(nullptr),
      m_pHSkillBatch(nullptr),
      m_pHorseEquipBox(),
      m_pHorseEquip(),
      m_pBBKCloseBtn(nullptr),
      m_pMaxForm(nullptr),
      m_pMasterForm(nullptr),
      m_pMasterAttrForm(nullptr),
      m_pMasterHorseForm(nullptr),
      m_pMasterSkillForm(nullptr),
      m_pMasterSkillBatch(nullptr),
      m_pMasterRealmEffect(nullptr),
      m_pMasterHorseEquipIcons(),
      m_pMenuBtn(),
      m_bMenuTried(false)
{
    // Clear deletes what m_pHorseEquip holds, so the initialiser list must have nulled that array
    // first. It also sets the role tab as the starting tab.
    Clear();
}

CSeeOtherInfo::~CSeeOtherInfo()
{
    if (m_pSeeOtherInfoForm) {
        // The effect is taken off its parent while the window still exists; after Close the
        // pointer could no longer be relied on.
        if (m_pRealmEffect)
            m_pRealmEffect->removeFromParentAndCleanup(true);
        m_pRealmEffect = nullptr;
        m_window.Close();
    }
    // After the panel's window, before the menu.
    OnCloseBBK();
    m_menu.Close();
    // Comes after the closes because it only forgets the widget pointers; it closes no window
    // itself.
    Clear();
    // The counterpart of LoadRolePanelSheets in Init, left until the windows are closed.
    DropRolePanelSheets();
}

int CSeeOtherInfo::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
        case MsgId::kOtherPlayerRecord: OnOtherInfo(payload, length); break;
        case MsgId::kOtherHorseRecord: OnOtherHorseInfo(payload, length); break;
        // No separate flag is kept: whether the compare window exists decides between opening and
        // closing. It opens on the tab now shown in the panel.
        case MsgId::kOtherCompareToggle:
            if (!m_compare.GetWindow())
                InitBBK(m_strCurTab);
            else
                OnCloseBBK();
            break;
        case MsgId::kOtherCompareClose: OnCloseBBK(); break;
        default: break;
    }
    // The result is 1 for every id, including those not handled here.
    return 1;
}

void CSeeOtherInfo::OnOtherInfo(const void* payload, unsigned int length)
{
    // Shown with the next mount record or tab switch.
    if (!ReadOtherInfoMessage(payload, length, m_stOtherInfo))
        SeeOtherLog("103108 dropped: %u bytes do not hold a whole record", length);
}

void CSeeOtherInfo::OnOtherHorseInfo(const void* payload, unsigned int length)
{
    if (!ReadOthersHorseInfoMessage(payload, length, m_stOthersHorseInfo)) {
        SeeOtherLog("126112 dropped: %u bytes do not hold a whole record", length);
        return;
    }
    if (!m_bInited) {
        Init();
        InitJiaoHu();
    }
    // Init may have refused or failed. The record is then kept, but nothing is drawn.
    if (m_bInited)
        _RefreshCurrentTab();
}

// Redraws the panel's own page only; the compare view's page is redrawn on a tab switch. A name
// that matches no tab draws nothing.
void CSeeOtherInfo::_RefreshCurrentTab()
{
    if (m_strCurTab == kRoleTab)
        ShowRoleDataToUI();
    else if (m_strCurTab == kAttrTab)
        ShowAtrributeDataToUI();
    else if (m_strCurTab == kHorseTab)
        ShowHorseDataToUI();
}

bool CSeeOtherInfo::Init()
{
    // A missing language table returns without setting m_bFailed, so a later mount record can try
    // again. A layout failure sets it, and further calls stop here instead of loading and logging
    // again.
    if (!CLanguageWords::GetInstance() || m_bFailed)
        return false;
    if (m_pSeeOtherInfoForm)
        return true;
    LoadRolePanelSheets();
    if (!m_window.Load(kLayout)) {
        SeeOtherLog("Init get child m_pSeeOtherInfoForm is null");
        m_bFailed = true;
        return false;
    }
    m_window.Bind("form1", m_pRoleForm);
    m_window.Bind("currency_btn_close_u1", m_pCloseBtn);
    m_window.Bind("currency_btn_carmine_u1", m_pCompareBtn);
    // Every tab is built before the window shows: a layout missing any widget shows nothing.
    const bool role = InitRoleTab();
    // Each step runs only if the one before it succeeded, so after a role failure attr and horse
    // are false too. The log below tests them in the same order and so names the step that really
    // failed.
    const bool attr = role && InitAttrTab();
    const bool horse = attr && InitHorseTab();
    if (!role || !attr || !horse || !m_window.Place()) {
        SeeOtherLog(!role ? "InitRoleTab have child init fail" : !attr ? "InitAttrTab have child init fail"
                                                    : !horse ? "InitHorseTab have child init fail"
                                                             : "Init pCloseBtn or pBibiKan is null");
        // InitRoleTab may already have made the effect when a later step fails, so it is removed
        // before the window closes, as in the destructor.
        if (m_pRealmEffect)
            m_pRealmEffect->removeFromParentAndCleanup(true);
        m_pRealmEffect = nullptr;
        m_window.Close();
        m_bFailed = true;
        return false;
    }
    // Both buttons are used without a null test, which relies on Place having failed if a bound
    // widget was missing.
    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CSeeOtherInfo::OnBtnCloseClicked));
    m_pCompareBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CSeeOtherInfo::BBKBtnClick));
    m_pCompareBtn->SetText(UIText(105810001));
    // The tab group is optional, unlike the bound widgets: without it the window still opens, but
    // stays on its starting tab.
    m_pTab = m_window.Find<CTab>("lable");
    if (m_pTab)
        m_pTab->SetEventListener(this, static_cast<WidgetCallBack>(&CSeeOtherInfo::OnTabButtonClicked));
    // Set last, so a true value means that every tab was built and the buttons have their
    // listeners.
    m_bInited = true;
    return true;
}

void CSeeOtherInfo::OnTabButtonClicked(CWidget* widget)
{
    if (!CLanguageWords::GetInstance())
        return;
    if (!widget) {
        SeeOtherLog("OnTabButtonClicked pWidget is null");
        return;
    }
    CCheckbox* box = dynamic_cast<CCheckbox*>(widget);
    // A tap on the tab already shown is ignored, so it redraws nothing.
    if (!box || box->GetName() == m_strCurTab)
        return;
    m_strCurTab = box->GetName();
    // The compare view's page follows the tab; closed, its host is null and it shows nothing.
    if (m_strCurTab == kRoleTab) {
        ShowRoleDataToUI();
        ShowMasterData(m_pMaxForm);
    } else if (m_strCurTab == kAttrTab) {
        ShowAtrributeDataToUI();
        ShowMasterAttrData(m_pMaxForm);
    } else if (m_strCurTab == kHorseTab) {
        ShowHorseDataToUI();
        ShowMasterHorseData(m_pMaxForm);
    }
}

void CSeeOtherInfo::OnBtnCloseClicked(CWidget* widget)
{
    if (!widget) {
        SeeOtherLog("OnBtnCloseClicked pWidget is null");
        return;
    }
    // Closes nothing itself; it sends a message without payload and leaves the closing to its
    // handler.
    SendMsg(MsgId::kOtherPlayerClose, nullptr, 0);
}

// Used by the constructor and the destructor. It leaves m_bFailed as it is, so clearing does not
// by itself allow another try at loading.
void CSeeOtherInfo::Clear()
{
    m_pCloseBtn = nullptr;
    m_pCompareBtn = nullptr;
    m_pTab = nullptr;
    m_pRoleForm = nullptr;
    m_pRoleBox = nullptr;
    m_pChapterIcon = nullptr;
    m_pChapterFrame = nullptr;
    m_pNameText = m_pSpouseText = m_pGuildNameText = nullptr;
    m_pFigureIcon = m_pWeaponMaleIcon = m_pWeaponFemaleIcon = m_pFlagIcon = m_pRealmIcon = nullptr;
    for (CStaticImage*& digit : m_pFightPowerDigit)
        digit = nullptr;
    for (SSlot& slot : m_pEquipSlot)
        slot = SSlot();
    m_pAttrBox = nullptr;
    for (CStaticText*& text : m_pAttrText)
        text = nullptr;
    m_pHorseLable = nullptr;
    m_pHorseForm = nullptr;
    // Assigning a fresh page nulls all of its widget pointers at once.
    m_horsePage = SHorsePage();
    m_pHorseBatch = nullptr;
    m_pHorseScroll = nullptr;
    m_pHSkillForm = nullptr;
    m_pHSkillBatch = nullptr;
    m_vHorseSkillShow.clear();
    for (CItemIconBox*& box : m_pHorseEquipBox)
        box = nullptr;
    m_strCurTab = kRoleTab;
    m_stOtherInfo.Clear();
    m_stOthersHorseInfo.Clear();
    m_bInited = false;
    m_pMaxForm = m_pMasterForm = m_pMasterAttrForm = m_pMasterHorseForm = m_pMasterSkillForm = nullptr;
    m_pMasterSkillBatch = nullptr;
    m_pMasterRealmEffect = nullptr;
    for (CItemIconBox*& box : m_pMasterHorseEquipIcons)
        box = nullptr;
    // Unlike the widgets, these pieces are owned here and must be deleted. Nulling each one lets
    // Clear run again without a second delete.
    for (CEquipment*& piece : m_pHorseEquip) {
        delete piece;
        piece = nullptr;
    }
}

} // namespace Dax
