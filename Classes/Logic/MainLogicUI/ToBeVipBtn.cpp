/*
 * Describes one HUD offer in the kOffer record and hands it to the CHudOfferButton constructor
 * together with the tap callback, which does nothing but pass the tap on to Tapped().
 */
#include "Logic/MainLogicUI/ToBeVipBtn.h"

#include "Message/MsgIds.h"

namespace Dax {

const char* const CToBeVipBtn::kLayout = "ui/main_needvip.ui";
const char* const CToBeVipBtn::kButton = "mainUI_btn_needvip_u1";

namespace {
const SHudOffer kOffer = {"CToBeVipBtn", CToBeVipBtn::kLayout, CToBeVipBtn::kButton, CToBeVipBtn::kSlide, false,
                          0, false, MsgId::kOpenVipPanel, "vipyudo", true};
}  // namespace

CToBeVipBtn::CToBeVipBtn() : CHudOfferButton(kOffer, static_cast<WidgetCallBack>(&CToBeVipBtn::_OnBtnClick)) {}

void CToBeVipBtn::_OnBtnClick(CWidget*) { Tapped(); }

}  // namespace Dax
