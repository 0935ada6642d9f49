// The NPC shop window's buy dialog: the count held to the bag's room and the money.

#include <climits>
#include <string>

#include "Config/CItem.h"
#include "Engine/Action.h"
#include "Logic/Shop/ShopUI.h"
#include "Logic/Shop/ShopUIShared.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// Runs the dialog in which the hero picks how many of the selected goods to buy, then sends the
// purchase. Typing, the add, reduce and MAX buttons and a held button all lead to
// _TextChangeHandle, which cuts the wanted count to the bag's room and the hero's money; _SetCount
// then writes the result to the box, the total and m_nTypedCount. Confirming reads the count back
// from the box. Everything works on m_selected, so goods must be selected before _InitBuyUI.
// _BuyItem skips the dialog and buys one piece.
const unsigned int kBoxChars = 9;
const float kHoldSeconds = 1.f;
const float kMoveSeconds = 0.15f;
const float kLift = 140.f;
const int kBagCut = 100920007;
const int kMoneyCut = 100920005;
const int kCutTail = 100920006;
const int kBoughtStep = 40;

// Judges the text by its first character: an empty string is refused, and so is one that starts
// with anything but 0 to 9.
bool _InputHandle(const std::string& text) { return !text.empty() && text[0] >= '0' && text[0] <= '9'; }

long long BoxValue(CEditbox* box) { return box ? StringToInt(box->GetText().c_str()) : 0; }

// Stops a running move first, so a quick focus and leave do not pull the form two ways. The target
// is absolute, so repeating a call does not add up. On false the form stays where it is.
bool Slide(CWidgetForm* form, float x, float y, const char* failure)
{
    form->stopAllActions();
    engine::MoveTo* move = engine::MoveTo::create(kMoveSeconds, engine::Vec2(x, y));
    if (!move) {
        Sarnik::CLog::Log("ShopUI.log", "%s", failure);
        return false;
    }
    form->runAction(move);
    return true;
}

}  // namespace

void CShopUI::_InitBuyUI()
{
    if (!m_bSelected)
        return;
    if (!m_buy.Load(kBuyLayout)) {
        Sarnik::CLog::Log("ShopUI.log", "%s missing: no buy dialog", kBuyLayout);
        return;
    }
    CWidgetForm* form = m_buy.GetWindow();
    ShopLabel(form, "static_txt2", 100910008);
    ShopLabel(form, "static_txt3", 100910009);
    ShopLabel(form, "static_txt4", 100910010);
    ShopLabel(form, "static_txt5", 100910011);
    // The resting place is read before any slide can run; OnBuyNumInput and OnBuyNumLeave both
    // compute their targets from it.
    m_homeX = form->getPositionX();
    m_homeY = form->getPositionY();
    m_buy.Bind("currency_btn_close_d1", m_pBuyClose);
    m_buy.Bind("icon_wupin", m_pBuyIcon);
    m_buy.Bind("static_txt1", m_pBuyName);
    m_buy.Bind("static_txt_price", m_pBuyPrice);
    m_buy.Bind("edit_box_num", m_pBuyCount);
    m_buy.Bind("static_txt_totalprice", m_pBuyTotal);
    m_buy.Bind("currency_btn_banner2_d1", m_pBuyConfirm);
    m_buy.Bind("currency_btn_banner2_d2", m_pBuyCancel);
    m_buy.Bind("currency_btn_add", m_pBuyAdd);
    m_buy.Bind("currency_btn_reduce", m_pBuyReduce);
    m_buy.Bind("static_txt_duidie", m_pBuyStack);
    if (!m_buy.AllBound()) {
        m_buy.Place(100);  // logs the missing names and closes
        return;
    }
    // The window is already loaded here, so goods without a template have to close it again before
    // returning.
    CItem* item = ShopItemTemplate(m_selected.nItemId);
    if (!item) {
        m_buy.Close();
        return;
    }
    m_pBuyClose->SetEventListener(this, static_cast<WidgetCallBackOf>(&CShopUI::_OnBtnCloseBuyClicked));
    m_pBuyCancel->SetEventListener(this, static_cast<WidgetCallBackOf>(&CShopUI::_OnBtnCloseBuyClicked));
    m_pBuyConfirm->SetEventListener(this, static_cast<WidgetCallBackOf>(&CShopUI::_OnBtnConfirmClicked));
    m_pBuyAdd->SetEventListener(this, static_cast<WidgetCallBackOf>(&CShopUI::_OnBtnAddClicked));
    m_pBuyReduce->SetEventListener(this, static_cast<WidgetCallBackOf>(&CShopUI::_OnBtnReduceClicked));
    m_pBuyCount->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CShopUI::OnBuyNumInput));
    m_pBuyCount->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CShopUI::OnBuyNumLeave));
    ShopLabel(form, "currency_btn_banner2_d1", 100910012);
    ShopLabel(form, "currency_btn_banner2_d2", 100910013);
    m_pBuyConfirm->SetColor(255, 153, 18);
    m_pBuyCancel->SetColor(255, 153, 18);
    m_pBuyIcon->SetForeImage(item->GetItemImageName());
    m_pBuyName->SetText(item->GetItemName());
    m_pBuyPrice->SetText(std::to_string(m_selected.nMoneyPrice));
    m_pBuyCount->SetMaxTextNum(kBoxChars);
    m_pBuyCount->SetColor(255, 255, 0);
    m_pBuyCount->SetText("1");
    m_pBuyCount->SetInputLimitProc(&_InputHandle);
    m_pBuyCount->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CShopUI::_TextChangeHandle));
    m_pBuyTotal->SetText(std::to_string(m_selected.nMoneyPrice));
    m_pBuyStack->SetText(std::to_string(item->GetOverLapMax()));
    // Puts the starting count through the same cuts as typed text. With a full bag or too little
    // money the dialog opens at 0, and confirming does nothing.
    _TextChangeHandle(m_pBuyCount->GetText());
    // Looked up with Find instead of Bind, so a layout without this button still passes AllBound
    // and the dialog opens.
    if (CButton* most = m_buy.Find<CButton>("currency_btn_max")) {
        most->SetEventListener(this, static_cast<WidgetCallBackOf>(&CShopUI::_OnMaxBtnClicked));
        most->SetText("MAX");
    }
    m_fAddHeld = m_fReduceHeld = 0.f;
    m_buy.Place(100);
}

// Keeps the box, m_nTypedCount and the total in step: 3 pieces at 250 show 3 and 750. It cuts
// nothing itself, so callers pass a count that is already within bounds.
void CShopUI::_SetCount(long long n)
{
    if (!m_pBuyCount || !m_pBuyTotal)
        return;
    m_pBuyCount->SetText(std::to_string(n));
    m_nTypedCount = static_cast<int>(n);
    m_pBuyTotal->SetText(std::to_string(n * m_selected.nMoneyPrice));
}

// Cuts the wanted count first to the room, then to the money, and tells the player which one
// decided. Empty text returns early, so clearing the box while typing keeps the last accepted
// count. Without a bag both room and money are 0, and so is the result for goods with a price.
void CShopUI::_TextChangeHandle(const std::string& text)
{
    if (text.empty() || !m_pBuyCount)
        return;
    // Nine digits at most: the count and every product below stay inside 64 bits.
    long long n = StringToInt(text.c_str());
    if (n < 0)
        n = 0;
    CBackPackage* bag = CBackPackage::GetInstance();
    const CItem* item = ShopItemTemplate(m_selected.nItemId);
    const long long stack = item && item->GetOverLapMax() > 0 ? item->GetOverLapMax() : 1;
    long long room = 0;
    long long money = 0;
    if (bag) {
        const long long freeCells =
            static_cast<long long>(bag->GetPackage().GetPackageSize()) - bag->GetPackage().GetUsedSize();
        const long long have = bag->GetItemNum(m_selected.nItemId, false);
        room = (freeCells > 0 ? freeCells : 0) * stack;
        // Owned pieces count as full stacks plus one open stack. With stacks of 20, 3 free cells
        // and 25 owned, the cells give 60 and the open stack of 5 takes 15 more, so room is 75.
        if (have > 0 && have % stack != 0)
            room += stack - have % stack;
        money = bag->GetMoney();
    }
    const bool bagCut = n > room;
    if (bagCut)
        n = room;
    // A price of 0 or below costs nothing to divide by: the money cuts nothing.
    const long long price = m_selected.nMoneyPrice;
    const long long afford = price > 0 ? (money > 0 ? money / price : 0) : LLONG_MAX;
    // Compared after the bag's cut, so one notice appears at most and money wins when it is the
    // tighter limit. Asking for 100 with room for 75, 1000 gold and a price of 30 gives 33 and the
    // money notice; with 3000 gold it gives 75 and the bag notice.
    if (afford < n) {
        n = afford;
        ShopNotice(UIText(kMoneyCut) + std::to_string(n) + UIText(kCutTail));
    } else if (bagCut) {
        ShopNotice(UIText(kBagCut) + std::to_string(n) + UIText(kCutTail));
    }
    _SetCount(n);
}

void CShopUI::_OnBtnAddClicked(CWidget* widget)
{
    (void)widget;
    if (!m_pBuyCount)
        return;
    const std::string next = std::to_string(BoxValue(m_pBuyCount) + 1);
    m_pBuyCount->SetText(next);
    _TextChangeHandle(next);
}

// Stops at 0 instead of going negative: 2 becomes 1, and both 1 and 0 become 0.
void CShopUI::_OnBtnReduceClicked(CWidget* widget)
{
    (void)widget;
    if (!m_pBuyCount)
        return;
    const long long v = BoxValue(m_pBuyCount);
    const std::string next = std::to_string(v > 1 ? v - 1 : 0);
    m_pBuyCount->SetText(next);
    _TextChangeHandle(next);
}

// Asks for one full stack, not for the most the hero could buy; _TextChangeHandle then lowers it
// to what fits and can be paid. A missing template asks for 0.
void CShopUI::_OnMaxBtnClicked(CWidget* widget)
{
    (void)widget;
    if (!m_pBuyCount)
        return;
    const CItem* item = ShopItemTemplate(m_selected.nItemId);
    const std::string next = std::to_string(item ? item->GetOverLapMax() : 0);
    m_pBuyCount->SetText(next);
    _TextChangeHandle(next);
}

// Adds up the time each button is held and clears it on release. Past one second the timer is not
// reset, so every further call makes one step, and the repeat speed follows the call rate.
void CShopUI::Update(float dt)
{
    if (!m_pBuyAdd || !m_pBuyReduce) {
        m_fAddHeld = m_fReduceHeld = 0.f;
        return;
    }
    m_fReduceHeld = m_pBuyReduce->GetIsTouched() ? m_fReduceHeld + dt : 0.f;
    m_fAddHeld = m_pBuyAdd->GetIsTouched() ? m_fAddHeld + dt : 0.f;
    if (m_fAddHeld > kHoldSeconds)
        _OnBtnAddClicked();
    if (m_fReduceHeld > kHoldSeconds)
        _OnBtnReduceClicked();
}

void CShopUI::OnBuyNumInput(CWidget* widget)
{
    (void)widget;
    CWidgetForm* form = m_buy.GetWindow();
    if (!form || !m_pBuyCount)
        return;
    if (!Slide(form, m_homeX, m_homeY + PixelToPhysical(kLift), "创建输入框位置动作失败!"))
        return;
    // Stored before the box is set to 0, because OnBuyNumLeave writes m_nTypedCount back into it.
    m_nTypedCount = static_cast<int>(BoxValue(m_pBuyCount));
    m_pBuyCount->SetText("0");
}

// Slides the form home and shows the last count _SetCount accepted, so a box left empty gets a
// number again.
void CShopUI::OnBuyNumLeave(CWidget* widget)
{
    (void)widget;
    CWidgetForm* form = m_buy.GetWindow();
    if (!form || !m_pBuyCount)
        return;
    if (!Slide(form, m_homeX, m_homeY, "创建输入框位置还原动作失败!"))
        return;
    m_pBuyCount->SetText(std::to_string(m_nTypedCount));
}

// A count of 0 sends nothing and leaves the dialog open. Otherwise the request goes out before the
// close message, while the box and the selection are still in place.
void CShopUI::_OnBtnConfirmClicked(CWidget* widget)
{
    (void)widget;
    if (!m_bSelected || !m_pBuyCount)
        return;
    const long long n = BoxValue(m_pBuyCount);
    if (n <= 0)
        return;
    SendShopPurchase(m_nNpcId, m_selected, static_cast<int>(n), m_selected.cCurrency);
    ::SendMsg(MsgId::kShopBuyDialogClose, nullptr, 0);
    RaiseOperatorEvent(kBoughtStep, 0);
}

void CShopUI::_OnBtnCloseBuyClicked(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kShopBuyDialogClose, nullptr, 0);
}

// Clears the hold timers too, so a press in the next dialog has to last its own full second.
void CShopUI::CloseBuyUI()
{
    m_buy.Close();
    m_fAddHeld = m_fReduceHeld = 0.f;
}

// Tests the money against a single unit price. A missing bag gives the same notice as too little
// gold.
void CShopUI::_BuyItem()
{
    if (!m_bSelected)
        return;
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag || bag->GetMoney() < m_selected.nMoneyPrice) {
        ShopNotice(UIText(kShopNoMoney));
        return;
    }
    SendShopPurchase(m_nNpcId, m_selected, 1, m_selected.cCurrency);
}

}  // namespace Dax
