/*
 * Describes one HUD offer button in a constant record and hands it to CHudOfferButton, which also
 * handles the tap.
 */
#include "Logic/MainLogicUI/FirstRechargeBtn.h"

#include "Message/MsgIds.h"

namespace Dax {

const char* const CFirstRechargeBtn::kLayout = "ui/main_firstrecharge.ui";
const char* const CFirstRechargeBtn::kButton = "mainUI_btn_firstrecharge_u1";

namespace {
// The values are given by position, so their order must match what SHudOffer expects.
const SHudOffer kOffer = {"CFirstRechargeBtn", CFirstRechargeBtn::kLayout, CFirstRechargeBtn::kButton,
                          CFirstRechargeBtn::kSlide, true, CFirstRechargeBtn::kReminder, true,
                          MsgId::kFirstRechargeOpen, nullptr, false};
}  // namespace

CFirstRechargeBtn::CFirstRechargeBtn()
    : CHudOfferButton(kOffer, static_cast<WidgetCallBack>(&CFirstRechargeBtn::_OnBtnClick)) {}

void CFirstRechargeBtn::_OnBtnClick(CWidget*) { Tapped(); }

}  // namespace Dax
