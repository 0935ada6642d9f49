/*
 * Asks the player before an item is sold, or sells at once when the sell notice is switched off. A
 * message brings the item's id, which is stored and then either sent to the server or held while
 * the box is open. Selling, cancelling and closing all end in the same close message, and only
 * selling sends a request first. The checkbox changes the setting that decides whether the next
 * sale asks.
 */
#include "Logic/Shop/SellConfirm.h"

#include "Config/LanguageWordsMgr.h"
#include "Engine/Log.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CSellConfirm::kLayout = "ui/buybackconfirm.ui";

namespace {

// The names skip "static_txt3" but the text ids don't skip: "static_txt4" is entry 2 and gets
// kFirstText + 2.
const char* const kTexts[] = {"static_txt1", "static_txt2", "static_txt4", "static_txt5", "static_txt6"};

void Done() { ::SendMsg(MsgId::kSellConfirmClose, nullptr, 0); }

}  // namespace

CSellConfirm::CSellConfirm() {}

CSellConfirm::~CSellConfirm() { CloseSellConfirm(); }

int CSellConfirm::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    // A null payload is read as zero bytes, so it fails the check below like a short one and the
    // item stored earlier stays.
    CDataParse in(payload, payload ? length : 0, true);
    const unsigned long long item = in.ReadINT_64();
    if (in.Failed()) {
        engine::Log::print("CSellConfirm", "73 of %u bytes without an item: dropped", length);
        return 1;
    }
    // Must be set before InitSellConfirm(), which may sell this item straight away.
    m_uItem = item;
    InitSellConfirm();
    return 1;
}

void CSellConfirm::InitSellConfirm()
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // Only a setting that was read and is off skips the question; without the settings object the
    // box still asks.
    if (settings && !settings->getSellNotice()) {
        OnSellClicked();
        return;
    }
    // An open question now sells the newly named piece.
    if (m_window.GetWindow())
        return;
    if (!m_window.Load(kLayout)) {
        engine::Log::print("CSellConfirm", "%s missing: no question", kLayout);
        return;
    }
    // Single results are not checked, because Place() below fails when a widget is missing. The
    // pointers are used only after it succeeds.
    m_window.Bind("currency_btn_close_u21", m_pClose);
    m_window.Bind("currency_btn412", m_pCancel);
    m_window.Bind("currency_btn411", m_pSell);
    m_window.Bind("currency_checkbox_grid11", m_pOption);
    for (int i = 0; i < 5; ++i)
        m_window.Bind(kTexts[i], m_pTexts[i]);
    if (!m_window.Place()) {
        // Without all its widgets the box cannot ask: it goes without selling.
        Done();
        return;
    }
    m_pClose->SetEventListener(this, static_cast<WidgetCallBackOf>(&CSellConfirm::OnBtnCloseSellClicked));
    m_pCancel->SetEventListener(this, static_cast<WidgetCallBackOf>(&CSellConfirm::OnBtnCancelSellClicked));
    m_pSell->SetEventListener(this, static_cast<WidgetCallBackOf>(&CSellConfirm::OnSellClicked));
    m_pOption->SetEventListener(this, static_cast<WidgetCallBackOf>(&CSellConfirm::OnNoNoticeSellClicked));
    for (int i = 0; i < 5; ++i)
        m_pTexts[i]->SetText(UIText(kFirstText + i));
    m_pSell->SetText(UIText(kSellCaption));
    m_pCancel->SetText(UIText(kCancelCaption));
}

void CSellConfirm::CloseSellConfirm() { m_window.Close(); }

void CSellConfirm::OnSellClicked(CWidget* widget)
{
    (void)widget;
    CDataBuff b;
    b.PushInt(static_cast<int>(MsgId::kSellItemRequest));
    b.PushUInt64(m_uItem);
    SendMsgToServer(b.GetData(), static_cast<unsigned int>(b.GetLength()));
    // Comes after the request has been sent, and no member is touched afterwards, so whoever
    // handles the close message is free to delete this object.
    Done();
}

void CSellConfirm::OnBtnCloseSellClicked(CWidget* widget)
{
    (void)widget;
    Done();
}

void CSellConfirm::OnBtnCancelSellClicked(CWidget* widget)
{
    (void)widget;
    Done();
}

void CSellConfirm::OnNoNoticeSellClicked(CWidget* widget)
{
    CCheckbox* box = dynamic_cast<CCheckbox*>(widget);
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // The box means "don't ask again", so a tick stores false. The question now open stays open
    // and still needs an answer.
    if (box && settings)
        settings->setSellNotice(!box->GetIsSelected());
}

}  // namespace Dax
