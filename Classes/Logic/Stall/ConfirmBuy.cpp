/*
 * Shows one of a seller's goods and turns the player's answer into a purchase request or a plain
 * close. Create loads the window and hooks up both buttons; SetData then fills the labels and
 * stores the values the request needs. Both buttons end by posting the close message, so the
 * dialog never deletes itself.
 */
#include "Logic/Stall/ConfirmBuy.h"

#include <string>

#include "Config/CItem.h"
#include "Logic/Stall/GoodsOnShelf.h"
#include "Logic/Stall/StallLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CConfirmBuy::kLayout = "ui/baitan_goumai.ui";

namespace {

const char* const kLog = "ConfirmBuy.log";

// A label absent from the layout is skipped, so a missing text never stops the dialog from
// opening.
void Write(CWindowHolder& window, const char* name, const std::string& text)
{
    if (CStaticText* label = window.Find<CStaticText>(name)) label->SetText(text);
}

}  // namespace

CConfirmBuy::CConfirmBuy() : m_window(m_pForm) {}

CConfirmBuy::~CConfirmBuy() { m_window.Close(); }

CConfirmBuy* CConfirmBuy::Create()
{
    CConfirmBuy* dialog = new CConfirmBuy();
    if (!dialog->Init()) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

bool CConfirmBuy::Init()
{
    // Loading twice is refused; the window already open stays in place.
    if (m_pForm) return false;
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "CConfirmBuy::Init 打开界面失败");
        return false;
    }
    StallDialogText(m_window.Find<CWidget>("static_txt5"), 101010016);
    StallDialogText(m_window.Find<CWidget>("currency_btn211"), 101010017);
    StallDialogText(m_window.Find<CWidget>("static_txt4"), 101010018);
    StallDialogText(m_window.Find<CWidget>("static_txt3"), 101010019);
    // Both buttons are required, unlike the texts above: if either is missing, Init fails and
    // Create deletes the dialog and returns null.
    CButton* cancel = m_window.Find<CButton>("currency_btn212");
    if (!cancel) {
        Sarnik::CLog::Log(kLog, "CConfirmBuy::Init 取消按钮回调");
        return false;
    }
    cancel->SetEventListener(this, static_cast<WidgetCallBackOf>(&CConfirmBuy::CancelCallBack));
    CButton* buy = m_window.Find<CButton>("currency_btn211");
    if (!buy) {
        Sarnik::CLog::Log(kLog, "CConfirmBuy::Init 购买按钮回调");
        return false;
    }
    buy->SetEventListener(this, static_cast<WidgetCallBackOf>(&CConfirmBuy::BuyCallBack));
    return m_window.Place();
}

void CConfirmBuy::SetData(unsigned long long sellerId, int copper, int gold, CItem* item)
{
    // A rejected call leaves the labels and stored values of the previous goods unchanged.
    if (!m_pForm || !item) return;
    if (CIcon* icon = m_window.Find<CIcon>("icon1")) icon->SetForeImage(item->GetItemImageName());
    Write(m_window, "static_txt2", item->GetItemName());
    Write(m_window, "edit_box1", std::to_string(item->GetItemCurrentNum()));
    Write(m_window, "edit_box2", std::to_string(copper));
    Write(m_window, "edit_box3", std::to_string(gold));
    m_ullSellerId = sellerId;
    m_nCopper = copper;
    m_nGold = gold;
    m_ullKey = GoodsKey(*item);
    m_bDataSet = true;
}

void CConfirmBuy::BuyCallBack(CWidget*)
{
    // The request uses the values stored by SetData, not the label texts. Before SetData has run,
    // pressing buy sends no request and just closes the dialog.
    if (m_bDataSet) CStallLogic::ReqStallsBuy(m_ullSellerId, m_nCopper, m_nGold, m_ullKey);
    SendMsg(MsgId::kStallConfirmBuyClose, nullptr, 0);
}

void CConfirmBuy::CancelCallBack(CWidget*) { SendMsg(MsgId::kStallConfirmBuyClose, nullptr, 0); }

} // namespace Dax
