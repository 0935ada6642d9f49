#include "Logic/MainLogicUI/CountryBtn.h"

#include "Config/UITextFormat.h"
#include "Logic/MainLogicUI/HudButtonKit.h"
#include "SDK/gui/CButton.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/PanelJournal.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CCountryBtn::kLayout = "ui/main_tianxiayitong.ui";
const char* const CCountryBtn::kButton = "mainUI_btn_tianxiayitong_u1";

CCountryBtn::CCountryBtn()
    : m_window(m_pForm), m_slide(kSlide, true, HudSlideGuard::ZoneOrIslandExceptCountryWar) {
    PanelJournal("CCountryBtn::CCountryBtn");
    if (CPresageLogic* presage = CPresageLogic::GetInstance())
        m_listeners.Listen(presage, this, &CCountryBtn::ProphetNotifyCheck);
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
        m_listeners.Listen(bus, this, &CCountryBtn::ProphetNotifyClick);
}

CCountryBtn::~CCountryBtn() {
    PanelJournal("CCountryBtn::~CCountryBtn");
    m_listeners.Clear();
    m_slide.Detach();
    m_window.Close();
}

bool CCountryBtn::Init() {
    PanelJournal("CCountryBtn::Init");
    return _InitCountryBtnUI();
}

bool CCountryBtn::_InitCountryBtnUI() {
    if (m_pForm) return true;
    if (!hudbtn::BuildButton(m_window, kLayout, kButton, m_pButton, this, &CCountryBtn::_CountryBtnClicked)) return false;
    m_slide.Attach(m_pForm);
    return true;
}

int CCountryBtn::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    PanelJournal("CCountryBtn::MessageProc");
    if (id == hudbtn::kCollapse) {
        m_slide.Collapse();
        return 1;
    }
    if (id == hudbtn::kExpand) {
        m_slide.Expand();
        return 1;
    }
    return 0;
}

void CCountryBtn::SetFormShow(bool show) {
    PanelJournal("CCountryBtn::SetFormShow");
    m_bFormShow = show;
    m_slide.SetFormShow(show);
}

void CCountryBtn::update(float dt) {
    (void)dt;
    PanelJournal("CCountryBtn::update");
    m_slide.Update();
}

void CCountryBtn::ProphetNotifyCheck(CProphetNotifyCheck&) {
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (!world || !presage) return;
    const std::string& start = world->GetWarBeginTime(0);
    if (start.empty()) {
        hudbtn::PostReminderGone(kReminder);
        return;
    }
    // The table's format is data: only its "%s" takes the server's time, and the whole
    // text stays within the reminder's bound. The check comes every round: the text is
    // made again only when the time or the format has changed.
    const std::string& format = presage->GetShowFormat(kReminder);
    if (!m_bTextMade || start != m_strStart || format != m_strFormat) {
        m_bTextMade = true;
        m_strStart = start;
        m_strFormat = format;
        m_strText = FormatUIText(format, std::vector<std::string>{start}, static_cast<std::size_t>(kReminderBytes));
    }
    hudbtn::PostReminder(presage->HasItem(kReminder) ? MsgId::kPresageText : MsgId::kPresageAdd, kReminder,
                         m_strText);
}

void CCountryBtn::ProphetNotifyClick(CPresageClick& event) {
    if (event.nId == kReminder) hudbtn::Post(MsgId::kCountryPanelOpen);
}

void CCountryBtn::_CountryBtnClicked(CWidget*) {
    hudbtn::Post(MsgId::kCountryPanelOpen);
    UITotalByFlurry("chunhawang");
}

}  // namespace Dax
