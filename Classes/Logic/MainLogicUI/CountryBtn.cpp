/*
 * Runs the country button and the to-do entry that goes with it. The base class builds the button
 * and holds its slide, which update moves on. Two listeners serve the entry: the check round
 * posts, refreshes or withdraws it, and a click on it opens the same panel as a tap on the button.
 */
#include "Logic/MainLogicUI/CountryBtn.h"

#include "Config/UITextFormat.h"
#include "Logic/MainLogicUI/HudButtonKit.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CCountryBtn::kLayout = "ui/main_tianxiayitong.ui";
const char* const CCountryBtn::kButton = "mainUI_btn_tianxiayitong_u1";

CCountryBtn::CCountryBtn()
    : CHudSlideButton("CCountryBtn", kSlide, true, HudSlideGuard::ZoneOrIslandExceptCountryWar,
                      static_cast<WidgetCallBack>(&CCountryBtn::_CountryBtnClicked)) {
    // Each subscription is made only if its dispatcher exists at construction; one created later
    // is not picked up.
    if (CPresageLogic* presage = CPresageLogic::GetInstance())
        m_listeners.Listen(presage, this, &CCountryBtn::ProphetNotifyCheck);
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance())
        m_listeners.Listen(bus, this, &CCountryBtn::ProphetNotifyClick);
}

CCountryBtn::~CCountryBtn() { m_listeners.Clear(); }

bool CCountryBtn::Init() {
    Note("Init");
    return _InitCountryBtnUI();
}

bool CCountryBtn::_InitCountryBtnUI() { return Build(kLayout, kButton) == hudbtn::HudBuilt::Yes; }

void CCountryBtn::update(float dt) {
    (void)dt;
    Note("update");
    m_slide.Update();
}

void CCountryBtn::ProphetNotifyCheck(CProphetNotifyCheck&) {
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (!world || !presage) return;
    const std::string& start = world->GetWarBeginTime(0);
    if (start.empty()) {
        // No start time means nothing to announce, so the entry goes. The stored text stays and
        // serves again if the same time returns.
        hudbtn::PostReminderGone(kReminder);
        return;
    }
    // The table's format is data: only its "%s" takes the server's time, and the whole
    // text stays within the reminder's bound. The check comes every round: the text is
    // made again only when the time or the format has changed.
    const std::string& format = presage->GetShowFormat(kReminder);
    // With the format "War at %s" and the start "20:00" the text becomes "War at 20:00"; the next
    // round with the same pair skips the formatting.
    if (!m_bTextMade || start != m_strStart || format != m_strFormat) {
        m_bTextMade = true;
        m_strStart = start;
        m_strFormat = format;
        m_strText = FormatUIText(format, std::vector<std::string>{start}, static_cast<std::size_t>(kReminderBytes));
    }
    // Posted every round, also for an unchanged text: an entry already listed gets new text,
    // otherwise it is added.
    hudbtn::PostReminder(presage->HasItem(kReminder) ? MsgId::kPresageText : MsgId::kPresageAdd, kReminder,
                         m_strText);
}

void CCountryBtn::ProphetNotifyClick(CPresageClick& event) {
    // Clicks on all entries arrive here, so those with another id are passed over.
    if (event.nId == kReminder) hudbtn::Post(MsgId::kCountryPanelOpen);
}

void CCountryBtn::_CountryBtnClicked(CWidget*) {
    hudbtn::Post(MsgId::kCountryPanelOpen);
    UITotalByFlurry("chunhawang");
}

}  // namespace Dax
