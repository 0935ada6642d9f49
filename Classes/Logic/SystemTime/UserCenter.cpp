/*
 * Puts a button on the HUD that opens a questionnaire address in the browser. Init loads the form,
 * attaches the slide to it and adds the ring; two messages collapse or expand the slide, and
 * update carries it on. A tap fills the bulletin's address pattern with login and hero data, then
 * either opens the result or shows a notice.
 */
#include "Logic/SystemTime/UserCenter.h"

#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Logic/Bulletin/Bulletin.h"
#include "Logic/MainLogicUI/HudRing.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CAdPromotion.h"
#include "Utility/CLoginData.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/updateGlobal.h"

namespace Dax {

const char* const CUserCenter::kLayout = "ui/main_wenjuandiaocha.ui";

// m_pForm is declared before m_window, so it is already null when the holder receives it. Keep
// that order.
CUserCenter::CUserCenter() : m_window(m_pForm), m_slide(kSlide, true, HudSlideGuard::None) {
    PanelJournal("CUserCenter::CUserCenter");
}

CUserCenter::~CUserCenter() {
    PanelJournal("CUserCenter::~CUserCenter");
    // The slide and the ring were both given the form, so they let go of it before the window
    // closes.
    m_slide.Detach();
    RemoveHudRing(m_pRing);
    m_window.Close();
}

bool CUserCenter::Init() {
    // The journal's answer lets a test refuse the set-up.
    return PanelJournal("CUserCenter::Init") && _InitHorseBtnUI();
}

bool CUserCenter::_InitHorseBtnUI() {
    // A repeated Init succeeds here without attaching the slide or adding a ring a second time.
    if (m_pForm) return true;
    if (!m_window.Load(kLayout)) return false;
    CWidgetForm* form = m_window.GetWindow();
    form->SetEventListener(this, static_cast<WidgetCallBack>(&CUserCenter::_HorseBtnClicked));
    if (!m_window.Place()) return false;
    // Nothing here assigns m_pForm: the holder built on it fills it in, so it is used only once
    // Load and Place have succeeded.
    m_slide.Attach(m_pForm);
    m_pRing = AddHudRing(FlowerRing(), m_pForm, m_pForm);
    return true;
}

int CUserCenter::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    PanelJournal("CUserCenter::MessageProc");
    if (id == kMsgHide) {
        m_slide.Collapse();
        return 1;
    }
    if (id == kMsgShow) {
        m_slide.Expand();
        return 1;
    }
    return 0;
}

void CUserCenter::update(float dt) {
    (void)dt;
    PanelJournal("CUserCenter::update");
    m_slide.Update();
}

std::string CUserCenter::FillAddress(const std::string& pattern, const std::string& agent, int zone,
                                     const std::string& user, const std::string& role) {
    // The template comes from a configuration file: only this exact set of conversions
    // is filled, so it can never read more values than it is given.
    static const std::vector<std::string> kExpected = {"%s", "%d", "%s", "%s"};
    // A pattern like "a=%s&z=%d&u=%s&r=%s" passes; one with a fifth conversion, or with "%d"
    // first, gives an empty address. Escaping keeps a "&" inside a role name from starting a new
    // parameter.
    if (pattern.empty() || UITextConversions(pattern) != kExpected) return std::string();
    return FormatUIValues(pattern, {UrlEscape(agent), zone, UrlEscape(user), UrlEscape(role)});
}

void CUserCenter::_HorseBtnClicked(CWidget*) {
    // The ring goes on the first tap even if no address can be opened.
    RemoveHudRing(m_pRing);
    CBulletin* bulletin = CBulletin::GetInstance();
    CLoginData* login = CLoginData::GetInstance();
    CRole* hero = CRole::GetInstance();
    const std::string pattern = bulletin ? bulletin->GetWenJuanUrl() : std::string();
    std::string address;
    if (login) {
        address = FillAddress(pattern, login->GetRealAgentName(), login->GetRealZoneID(),
                              login->GetPlatformUserName(), Int64ToString(hero ? hero->GetEntityID() : 0ULL));
    }
    // A missing bulletin (empty pattern), a missing login and a pattern of the wrong form all end
    // here. A missing hero does not: the role is then sent as 0.
    if (address.empty()) {
        CLanguageWords* words = CLanguageWords::GetInstance();
        const std::string notice = words ? words->GetLanguageData(kBadAddressText) : std::string();
        SendNoticeMsg(1, notice.empty() ? "地址错误" : notice.c_str());
        return;
    }
    if (updateGlobal* platform = updateGlobal::getInstance()) platform->OpenUrlByBrowser(address);
}

}  // namespace Dax
