/*
 * Runs the new-role window: a gender, a drawn or typed name, and a join request that leaves
 * through a hook. Building binds the widgets and their listeners while the window stays hidden,
 * and opening picks a gender box and draws a first name. The gender decides which given-name list
 * a draw uses, and any new name or gender clears the status line and the role flag. A join is
 * checked here by byte length, then both exit buttons stay disabled until a refusal comes back
 * through OnRefused.
 */
#include "Logic/Login/CNewRoleUI.h"

#include <cstdlib>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/Login/CAccountUI.h"
#include "OS/Clock.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/TimeString.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CNewRoleUI::kLayout = "ui/newrole.ui";
const char* const CNewRoleUI::kFormName = "widget_NewRoleUI";

namespace {

const char* const kManBox = "manCheckbox";
const char* const kWomanBox = "womenCheckbox";
const int kTextEmptyName = 106621001;
const int kTextNameLength = 106621002;
const int kTextSent = 106621003;

} // namespace

CNewRoleUI::CNewRoleUI()
    : m_pNewRoleForm(nullptr), m_pNameEdit(nullptr), m_pGenderGroup(nullptr), m_pJoinButton(nullptr),
      m_pReturnButton(nullptr), m_pRandNameButton(nullptr), m_pRoleStatusText(nullptr), m_gender(kMale),
      m_roleFlag(1), m_window(m_pNewRoleForm)
{
}

CNewRoleUI::~CNewRoleUI()
{
    // The widgets hold this object as their listener, so the window has to go before the object
    // does.
    CloseCreUI();
}

// The array parameter is really a pointer, so the caller must supply three vectors, even if some
// are empty. They are copied; the next draw uses them.
void CNewRoleUI::SetNameLists(const std::vector<std::string> lists[3])
{
    for (int i = 0; i < 3; ++i)
        m_randNames[i] = lists[i];
}

bool CNewRoleUI::_InitNewRoleUI(const char* file)
{
    if (!file || !m_window.Load(file))
        return false;
    CWidgetForm* form = m_window.GetWindow();
    // The backdrop is the one optional widget: it is laid out if found. The ones bound below are
    // used without null checks once Place has succeeded, so a widget added here must be bound
    // before that call.
    if (CStaticImage* backdrop = m_window.Find<CStaticImage>("enter_backdrop_chuangjian1"))
        CAccountUI::LayOutBackdrop(form, backdrop);
    m_window.Bind("joinButton", m_pJoinButton);
    m_window.Bind("returnButton", m_pReturnButton);
    m_window.Bind("rollnameBtn", m_pRandNameButton);
    m_window.Bind("nameEdit", m_pNameEdit);
    m_window.Bind("sexSelRadioGroup", m_pGenderGroup);
    m_window.Bind("staticEditBox", m_pRoleStatusText);
    if (!m_window.Place())
        return false;
    form->setVisible(false);
    m_pJoinButton->SetIsEnable(true);
    m_pReturnButton->SetIsEnable(true);
    m_pRandNameButton->SetIsEnable(true);
    m_pNameEdit->SetIsEnable(true);
    m_pGenderGroup->SetIsEnable(true);
    m_pRoleStatusText->SetIsEnable(true);
    m_pNameEdit->SetColor(255, 255, 255);
    m_pRoleStatusText->SetColor(255, 0, 0);
    m_pRoleStatusText->SetAlign(20);
    m_pRoleStatusText->SetReturnWidth(m_pRoleStatusText->getContentSize().width);

    m_pJoinButton->SetEventListener(this, static_cast<WidgetCallBackOf>(&CNewRoleUI::OnCreateRole));
    m_pReturnButton->SetEventListener(this, static_cast<WidgetCallBackOf>(&CNewRoleUI::OnReturnLogin));
    m_pRandNameButton->SetEventListener(this, static_cast<WidgetCallBackOf>(&CNewRoleUI::OnRandName));
    m_pGenderGroup->SetEventListener(this, static_cast<WidgetCallBack>(&CNewRoleUI::OnGetGender));
    m_pNameEdit->SetEventListener(this, static_cast<ObjectTextHandler>(&CNewRoleUI::OnNameInput));
    m_pNameEdit->SetMaxTextNum(kNameBoxChars);
    m_pNameEdit->SetFontType(0);
    return true;
}

void CNewRoleUI::_OpenNewRoleUI()
{
    if (!m_pNewRoleForm || !m_pGenderGroup)
        return;
    m_pNewRoleForm->setVisible(true);
    srand48(static_cast<long>(_Now()));
    const int box = static_cast<int>(lrand48() % 2);
    m_pGenderGroup->SetSelectedButton(box);
    // Recording the box now keeps a later OnGetGender for the same box from replacing the name the
    // player already sees.
    m_genderBoxName = box == 1 ? kWomanBox : kManBox;
    OnRandName(nullptr);
}

void CNewRoleUI::CloseCreUI()
{
    m_window.Close();
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
        widgets->removeChild(kFormName);
}

std::string CNewRoleUI::GetName() const
{
    return m_pNameEdit ? m_pNameEdit->GetText() : std::string();
}

// Any box other than the man's counts as female. The gender is stored before the redraw because
// OnRandName picks the given-name list by it. Tapping the box that is already chosen keeps the
// current name.
void CNewRoleUI::OnGetGender(CWidget*)
{
    if (!m_pGenderGroup)
        return;
    const std::string box = m_pGenderGroup->GetSelectedButton();
    m_gender = box == kManBox ? kMale : kFemale;
    m_roleFlag = 0;
    if (box != m_genderBoxName) {
        m_genderBoxName = box;
        OnRandName(nullptr);
    }
}

void CNewRoleUI::OnRandName(CWidget*)
{
    if (!m_pNameEdit)
        return;
    // Seeded with the second: two draws within one second give the same name.
    srand48(static_cast<long>(_Now()));
    std::string name;
    const std::vector<std::string>& family = m_randNames[0];
    const std::vector<std::string>& given = m_randNames[m_gender == kMale ? 1 : 2];
    if (!family.empty()) {
        // lrand48 yields no negative numbers, so the cast and the remainder stay inside the list.
        // If either list is empty, the name stays empty and a join with it ends at kTextEmptyName.
        const size_t i = static_cast<size_t>(lrand48()) % family.size();
        if (!given.empty()) {
            const size_t j = static_cast<size_t>(lrand48()) % given.size();
            // The lists are data: joined as text, held to the draw's 21 bytes at a
            // whole character.
            name = CutUTF8(family[i] + given[j], kDrawnNameBytes);
        }
    }
    m_pNameEdit->SetText(name);
    m_roleFlag = 0;
    // Called directly, so that a drawn name clears an old message just as typing does.
    OnNameInput(std::string());
}

void CNewRoleUI::OnNameInput(const std::string&)
{
    if (m_pRoleStatusText) {
        m_pRoleStatusText->setVisible(false);
        m_pRoleStatusText->SetText(std::string());
    }
    m_roleFlag = 0;
}

void CNewRoleUI::OnCreateRole(CWidget*)
{
    if (!m_pRoleStatusText || !m_pNameEdit)
        return;
    const std::string name = m_pNameEdit->GetText();
    const size_t n = name.size();
    if (n == 0) {
        _Status(kTextEmptyName);
        return;
    }
    // The limits count UTF-8 bytes, not characters. A Chinese character usually takes 3 bytes, so
    // one passes the minimum of 2 and six fill the maximum of 18, while a single ASCII letter is
    // too short.
    if (n < static_cast<size_t>(kMinNameBytes) || n > static_cast<size_t>(kMaxNameBytes)) {
        _Status(kTextNameLength);
        return;
    }
    // Every text of the client is UTF-8 already: the name goes into the record as it is.
    _Stat(9, 96, name + ";" + (m_gender == kMale ? "男" : "女"));
    if (m_hooks.sendNewRole)
        m_hooks.sendNewRole(name, m_gender, m_roleFlag);
    _Status(kTextSent);
    // With both buttons off, a second tap cannot send the request again or leave while the reply
    // is pending. OnRefused turns them back on.
    if (m_pJoinButton)
        m_pJoinButton->SetIsEnable(false);
    if (m_pReturnButton)
        m_pReturnButton->SetIsEnable(false);
}

void CNewRoleUI::OnReturnLogin(CWidget*)
{
    // The window is not closed here: message 302 leaves that to the login module.
    _Stat(9, 94, GetSystemTimeStringEX());
    SendMsg(302, nullptr, 0);
}

void CNewRoleUI::OnRefused(const std::string& reason)
{
    // The name is emptied before the reason is written, so input handling set off by the change
    // could not wipe the reason, as OnNameInput hides the status line.
    if (m_pNameEdit)
        m_pNameEdit->SetText(std::string());
    if (m_pRoleStatusText) {
        m_pRoleStatusText->SetText(reason);
        m_pRoleStatusText->setVisible(true);
    }
    if (m_pJoinButton)
        m_pJoinButton->SetIsEnable(true);
    if (m_pReturnButton)
        m_pReturnButton->SetIsEnable(true);
}

void CNewRoleUI::_Status(int textId)
{
    if (!m_pRoleStatusText)
        return;
    CLanguageWords* words = CLanguageWords::GetInstance();
    m_pRoleStatusText->SetText(words ? words->GetLanguageData(textId) : std::string());
    m_pRoleStatusText->setVisible(true);
}

void CNewRoleUI::_Stat(int mainType, int subType, const std::string& value)
{
    if (m_hooks.statistics)
        m_hooks.statistics(mainType, subType, value);
}

long long CNewRoleUI::_Now() const
{
    return m_hooks.nowSeconds ? m_hooks.nowSeconds() : os::WallMillis() / 1000;
}

} // namespace Dax
