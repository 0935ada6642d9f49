/*
 * Shows the companion purchase panel at the position a message gives and answers its three
 * buttons. CreateUI loads the layout, binds the widgets, gives the buttons their keys and adds the
 * figure; OnBtnClicked later switches on those keys. A click ends in a posted message or the
 * charge page, and the panel does not close itself.
 */
#include "Logic/Companion/BuyBeautyGirlUI.h"

#include <climits>

#include "Config/LanguageWordsMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "VerUpdate/CMoneyManager.h"
#include "Utility/IntRange.h"

namespace Dax {

const char* const CBuyBeautyGirlUI::kLayout = "ui/vavoz_buy_zz.ui";

namespace {

enum { kCloseKey = 0, kBuyKey = 1, kRechargeKey = 2 };

const char* const kFigureFolder = "animation/effect/ui/roleshow/pet/712/";
const int kDescText = 105620005;
const int kBuyText = 105620015;
const int kRechargeText = 105620016;
const int kFigureAction = 47;
const float kFigureFrame = 0.15f;
// The payment the channels with their own pay page start.
const int kChargeAmount = 10;

// Chooses what the recharge button does: true opens the charge page, false posts kBagWinRecharge.
bool PaysDirectly(int platformId)
{
    return platformId == 101 || platformId == 108 || platformId == 124 || platformId == 126;
}

} // namespace

CBuyBeautyGirlUI::CBuyBeautyGirlUI() {}

CBuyBeautyGirlUI::~CBuyBeautyGirlUI()
{
    m_window.Close();
}

// The payload is x, then y. A short one is refused before the layout is loaded.
bool CBuyBeautyGirlUI::CreateUI(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const float x = in.ReadFLOAT();
    const float y = in.ReadFLOAT();
    if (in.Failed()) {
        ReportNoFileInfo("10062 of %u bytes cut short: no purchase panel", length);
        return false;
    }
    m_pFigure = nullptr;
    if (!m_window.Load(kLayout))
        return false;
    m_window.Bind("currency_btn_close_u21", m_pClose);
    m_window.Bind("static_txt_jswz", m_pDesc);
    m_window.Bind("currency_btn411", m_pBuy);
    m_window.Bind("petsh_form", m_pFigureArea);
    m_window.Bind("currency_btn211", m_pRecharge);
    // Has to come before the first use of the widgets, since the code below dereferences them
    // without a test.
    if (!m_window.AllBound()) {
        m_window.Place();  // logs the missing names and lets the window go
        return false;
    }
    m_pClose->setKey(kCloseKey);
    m_pBuy->setKey(kBuyKey);
    m_pRecharge->setKey(kRechargeKey);
    for (CButton* b : {m_pClose, m_pBuy, m_pRecharge})
        b->SetEventListener(this, static_cast<WidgetCallBackOf>(&CBuyBeautyGirlUI::OnBtnClicked));
    m_pDesc->SetText(UIText(kDescText));
    m_pBuy->SetText(UIText(kBuyText));
    m_pRecharge->SetText(UIText(kRechargeText));
    m_pFigure = CNewAnimation::AnimationWithFile(kFigureFolder, false, true, false);
    // The figure is required here: without it the loaded window is closed again and creation
    // fails.
    if (!m_pFigure) {
        ReportNoFileInfo("companion figure %s missing: no purchase panel", kFigureFolder);
        m_window.Close();
        return false;
    }
    m_pFigure->OnPlay(kFigureAction, 0, -1, 0, kFigureFrame);
    // Half of the width left over: an area of 300 and a figure of 100 give x = 100. A figure wider
    // than its area gets a negative x.
    m_pFigure->setPositionX((m_pFigureArea->getContentSize().width - m_pFigure->getContentSize().width) / 2);
    m_pFigureArea->addChild(m_pFigure);
    CWidgetForm* form = m_window.GetWindow();
    // A negative coordinate keeps the layout's own position on that axis, while 0 is a real
    // position: x = -1, y = 40 changes y alone.
    if (x >= 0.f)
        form->setPositionX(x);
    if (y >= 0.f)
        form->setPositionY(y);
    return m_window.Place();
}

void CBuyBeautyGirlUI::OnBtnClicked(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button)
        return;
    switch (button->getKey()) {
    case kBuyKey: {
        // With 150 gold held, the message carries 188 - 150 = 38. With 188 or more, or without a
        // bag, the click does nothing.
        CBackPackage* bag = CBackPackage::GetInstance();
        // With the price in hand there is no purchase request to send.
        if (bag && bag->GetGold() < kPrice) {
            // A negative balance from the server must not overflow the shortfall.
            const long long missing = static_cast<long long>(kPrice) - bag->GetGold();
            CDataBuff out;
            out.PushInt(ClampToInt(missing));
            SendMsg(MsgId::kGoldShortTip, out.GetData(), static_cast<unsigned>(out.GetLength()));
        }
        break;
    }
    case kRechargeKey: {
        CLoginData* login = CLoginData::GetInstance();
        if (!login)
            break;
        if (PaysDirectly(login->m_nPlatformId)) {
            CMoneyManager money;
            money.OpenChargeAndExchangerWebShow(kChargeAmount);
        } else {
            CDataBuff out;
            out.PushInt(0);
            SendMsg(MsgId::kBagWinRecharge, out.GetData(), static_cast<unsigned>(out.GetLength()));
        }
        break;
    }
    case kCloseKey: {
        // The event goes out before the close message, which is posted even when there is no
        // dispatcher.
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
            CSignGetBeautyClose closed;
            bus->DispatchEvent(closed);
        }
        SendMsg(MsgId::kCompanionBuyClose, nullptr, 0);
        break;
    }
    default:
        break;
    }
}

} // namespace Dax
