/*
 * Describes one HUD offer button as constant data and leaves its behaviour to CHudOfferButton,
 * which receives the table and the click handler at construction.
 */
#include "Logic/MainLogicUI/MultiRechargeBtn.h"

#include "Message/MsgIds.h"

namespace Dax {

const char* const CMultiRechargeBtn::kLayout = "ui/main_rechargegift.ui";
const char* const CMultiRechargeBtn::kButton = "main_btn_rechargegift_u1";

namespace {
// Filled by position, so the values must stay in the field order of SHudOffer.
const SHudOffer kOffer = {"CMultiRechargeBtn", CMultiRechargeBtn::kLayout, CMultiRechargeBtn::kButton,
                          CMultiRechargeBtn::kSlide, false, CMultiRechargeBtn::kReminder, false,
                          MsgId::kMultiRechargeOpen, nullptr, false};
}  // namespace

CMultiRechargeBtn::CMultiRechargeBtn()
    : CHudOfferButton(kOffer, static_cast<WidgetCallBack>(&CMultiRechargeBtn::OnClickMultiBtn)) {}

void CMultiRechargeBtn::OnClickMultiBtn(CWidget*) { Tapped(); }

}  // namespace Dax
