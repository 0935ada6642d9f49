/*
 * Shows the tip for a reported shortage of gold, or goes straight to the recharge if the player
 * has switched the tip off. CreateUI() stores the amount, loads the window, binds its widgets,
 * fills in digits and texts and places the window last; a step that fails after loading ends in
 * Clear(). The amount is kept in m_nMissingGold because OpenRechargeUI() passes it on later. The
 * on/off choice lives in CGlobalInstanceMsg, so it outlasts this object.
 */
#include "Logic/Shop/MoneyUnenoughTipUI.h"

#include <cstdio>
#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/BackPackageUILogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/StaticImageShow.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/CMoneyManager.h"

namespace Dax {

const char* const CMoneyUnenoughTipUI::kLayout = "ui/vipshop_pay.ui";

namespace {

const char* const kLog = "CMoneyUnenoughTipUI.log";
const int kDirectPayment = 10;

struct SLine {
    const char* widget;
    int text;
    const char* fallback;
};
// Widget name, text id and the text to fall back on. InitContentTxt() walks exactly five entries,
// so its loops and its array must change with this table.
const SLine kLines[] = {
    {"static_txt_bt", 101910001, "提示"},
    {"static_txt_1", 101910002, "您的元宝不足"},
    {"static_txt_2", 101910003, "购买还需花费"},
    {"static_txt_ts", 101910005, "1RMB=10元宝"},
    {"static_txt_3", 101910004, "不再提示"},
};

// The fallback is handed to the text table as well and is returned directly when there is no
// table.
const char* Fallback(int id, const char* fallback)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id, fallback) : fallback;
}

}  // namespace

CMoneyUnenoughTipUI::CMoneyUnenoughTipUI() {}

CMoneyUnenoughTipUI::~CMoneyUnenoughTipUI() { Clear(); }

bool CMoneyUnenoughTipUI::CreateUI(const void* payload, unsigned int length)
{
    // A null payload counts as empty whatever length says, so the read fails and the message is
    // dropped.
    CDataParse in(payload, payload ? length : 0);
    const int missing = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "320 of %u bytes has no missing gold: dropped", length);
        return false;
    }
    // Stored before the switch is tested, because OpenRechargeUI() reads this member.
    m_nMissingGold = missing;
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    if (world && !world->GetIsShowMoneyUnenough()) {
        OpenRechargeUI();
        return false;
    }
    // A tip that still stands is closed first, so a second shortage replaces it and m_digits
    // starts empty.
    Clear();
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "CMoneyUnenoughTipUI::CreateUI node the %s ui file failed!!!", kLayout);
        return false;
    }
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("currency_checkbox_grid11", m_pHide);
    m_window.Bind("currency_btn501", m_pRecharge);
    m_window.Bind("static_txt_tsdjyb", m_pGold);
    if (!m_window.AllBound()) {
        // Names the first missing widget or, if none is missing, the first of a wrong type. This
        // relies on one of the two lists having an entry whenever AllBound() is false, as front()
        // of an empty vector is undefined.
        const std::string first = m_window.GetMissing().empty() ? m_window.GetMistyped().front() : m_window.GetMissing().front();
        Sarnik::CLog::Log(kLog, "Get %s child %s failed!!!", m_window.GetWindow()->GetName().c_str(), first.c_str());
        Clear();
        return false;
    }
    if (!DrawNeedMoneyImg(m_nMissingGold)) {
        Sarnik::CLog::Log(kLog, "CMoneyUnenoughTipUI::CreateUI draw image failed!!!");
        Clear();
        return false;
    }
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_pGold->SetText(UIText(kGoldText) + std::to_string(bag->GetGold()));
    if (!InitContentTxt()) {
        Clear();
        return false;
    }
    m_pClose->SetEventListener(this, static_cast<WidgetCallBackOf>(&CMoneyUnenoughTipUI::OnCloseBtnClicked));
    m_pHide->SetEventListener(this, static_cast<WidgetCallBackOf>(&CMoneyUnenoughTipUI::OnTodayIsShow));
    m_pRecharge->SetEventListener(this, static_cast<WidgetCallBackOf>(&CMoneyUnenoughTipUI::OnRechargeBtnClicked));
    // Comes last, so the window is placed only with its digits, texts and listeners ready.
    if (!m_window.Place()) {
        Clear();
        return false;
    }
    return true;
}

// Draws the number as one picture per decimal digit, the row centred by its digit count. For 250
// in design pixels: three digits 20 apart start at 240 - 30 = 210 and stand at x 210, 230 and 250.
bool CMoneyUnenoughTipUI::DrawNeedMoneyImg(int need)
{
    // Besides refusing a pointless tip, this keeps a minus sign out of the string, so each
    // character below is a digit and gives a picture name such as "currency_no_1_5.png".
    if (need < 1) {
        Sarnik::CLog::Log(kLog, "CMoneyUnenoughTipUI::DrawNeedMoneyImg the nNeedMoney = %d is wrong!!!", need);
        return false;
    }
    CWidgetForm* form = m_window.GetWindow();
    if (!form)
        return false;
    const std::string digits = std::to_string(need);
    const float step = PixelToPhysical(static_cast<float>(kDigitStep));
    const float startX =
        PixelToPhysical(static_cast<float>(kDigitsX)) - static_cast<float>(digits.size()) / 2.f * step;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "%s%d.png", "currency_no_1_", digits[i] - '0');
        CStaticImageShow* picture = CStaticImageShow::CreateWithFile(name);
        if (!picture) {
            Sarnik::CLog::Log(kLog, "CMoneyUnenoughTipUI::DrawNeedMoneyImg create the %s Imgshwo failed!!!", name);
            // Digits already added stay on the form here; CreateUI() removes them with the window
            // through Clear().
            return false;
        }
        picture->setPosition(startX + static_cast<float>(i) * step, PixelToPhysical(static_cast<float>(kDigitsY)));
        form->addChild(picture);
        m_digits.push_back(picture);
    }
    return true;
}

// Looks up all five widgets before it sets a text, so a missing one leaves no partly changed
// window. Without a window there is nothing to fill, which counts as success.
bool CMoneyUnenoughTipUI::InitContentTxt()
{
    CWidgetForm* form = m_window.GetWindow();
    if (!form)
        return true;
    CStaticText* texts[5] = {};
    for (int i = 0; i < 5; ++i) {
        texts[i] = dynamic_cast<CStaticText*>(form->GetChild(kLines[i].widget));
        if (!texts[i]) {
            Sarnik::CLog::Log(kLog, "Get %s child %s failed!!!", form->GetName().c_str(), kLines[i].widget);
            return false;
        }
    }
    for (int i = 0; i < 5; ++i)
        texts[i]->SetText(Fallback(kLines[i].text, kLines[i].fallback));
    return true;
}

void CMoneyUnenoughTipUI::OnCloseBtnClicked(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kGoldShortTipClose, nullptr, 0);
}

// The recharge is opened before the close message, because OpenRechargeUI() needs m_nMissingGold
// and the message's handler may delete this object.
void CMoneyUnenoughTipUI::OnRechargeBtnClicked(CWidget* widget)
{
    (void)widget;
    OpenRechargeUI();
    ::SendMsg(MsgId::kGoldShortTipClose, nullptr, 0);
}

void CMoneyUnenoughTipUI::OnTodayIsShow(CWidget* widget)
{
    (void)widget;
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    // The box means "do not show again", so its state is negated: ticking it stores false and the
    // next CreateUI() opens the recharge instead; unticking it stores true again.
    if (world && m_pHide)
        world->SetIsShowMoneyUnenough(!m_pHide->GetIsSelected());
}

// Without login data nothing opens. On a direct-payment channel the missing gold is not used;
// elsewhere it travels as the message's single integer.
void CMoneyUnenoughTipUI::OpenRechargeUI()
{
    CLoginData* login = CLoginData::GetInstance();
    if (!login)
        return;
    if (CBackPackageUILogic::IsDirectPayChannel(login->m_nPlatformId)) {
        CMoneyManager money;
        money.OpenChargeAndExchangerWebShow(kDirectPayment);
        return;
    }
    CDataBuff amount;
    amount.PushInt(m_nMissingGold);
    ::SendMsg(MsgId::kBagWinRecharge, amount.GetData(), static_cast<unsigned int>(amount.GetLength()));
}

void CMoneyUnenoughTipUI::Clear()
{
    // The pictures are children of the window, so the list is emptied before Close() to leave no
    // pointers to them. m_nMissingGold keeps its value.
    m_digits.clear();
    m_window.Close();
}

}  // namespace Dax
