/*
 * Runs the dialog that offers goods for sale, and supplies the text, notice and keyboard helpers
 * that the stall dialogs share. Refresh picks the goods by key, sets the highest count and resets
 * the boxes; after that the count and prices live in the edit boxes themselves, and each use
 * parses them again. Buttons, typing, long presses and bag updates all change the count through
 * _SetCount, which keeps it within what the hero holds. OnUpdate has to be called regularly for
 * the long press to repeat.
 */
#include "Logic/Stall/GoodsOnShelf.h"

#include <climits>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Stall/StallLogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CGoodsOnShelf::kLayout = "ui/baitan_shangjia.ui";
// The values are given in the class; these lines provide the storage the linker needs when a
// constant is used as an object, as can happen in the conditional expressions on kMaxPrice.
const unsigned long long CGoodsOnShelf::kCopperKey;
const unsigned long long CGoodsOnShelf::kGoldKey;
const int CGoodsOnShelf::kMaxPrice;

namespace {

const char* const kLog = "StallLogic.log";
const float kKeyboardSeconds = 0.15f;
const float kFirstRepeat = 0.5f;
const float kRepeatStep = 0.1f;
const float kFastestAbove = 0.12f;

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }

// Running actions are stopped first, so that a lift and a lowering started in quick succession
// don't pull the form two ways. The new move starts from wherever the form stands and keeps its x.
void MoveFormTo(CWidgetForm* form, float y)
{
    form->stopAllActions();
    if (engine::Action* move = engine::MoveTo::create(kKeyboardSeconds, engine::Vec2(form->getPositionX(), y)))
        form->runAction(move);
}

// Only the low 32 bits of the key reach the template lookup. A template that is not a CItem gives
// null, as a missing manager does.
CItem* ItemTemplate(unsigned long long key)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(key))) : nullptr;
}

void Show(CWidget* widget, bool shown)
{
    if (widget) widget->setVisible(shown);
}

void PutAtY(CWidget* widget, float y)
{
    if (widget) widget->setPositionY(y);
}

}  // namespace

// The target y is the screen height in form units, less the form's height and a margin. With a
// converted height of 640, scale 1, a form 400 high and a converted margin of 20, y is 220. A
// missing or non-positive scale counts as 1, which avoids a division by zero.
void StallDialogLiftForKeyboard(CWidgetForm* form)
{
    CSystemSetting* setting = CSystemSetting::GetInstance();
    const float scale = setting && setting->GetScale() > 0.f ? setting->GetScale() : 1.f;
    const float height = setting ? setting->getResolutionSize().height : 0.f;
    MoveFormTo(form, PixelToPhysical(height) / scale - form->getContentSize().height - PixelToPhysical(20.f));
}

void StallDialogLowerAfterKeyboard(CWidgetForm* form, float homeY) { MoveFormTo(form, homeY); }

void StallDialogNotice(int text)
{
    CReportMessageEvent report;
    report.nType = 1;
    report.strText = UIText(text);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(report);
}

// Accepts null and widgets that are not static texts, and does nothing for them. When no words are
// found, the id is logged and the widget keeps the text it had.
void StallDialogText(CWidget* widget, int text)
{
    CStaticText* label = dynamic_cast<CStaticText*>(widget);
    if (!label) return;
    const std::string words = UIText(text);
    if (words.empty()) {
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", text);
        return;
    }
    label->SetText(words);
}

CGoodsOnShelf::CGoodsOnShelf() : m_window(m_pForm) {}

// The bag listener goes first, so that no item update can reach the dialog while its window is
// being closed.
CGoodsOnShelf::~CGoodsOnShelf()
{
    m_listeners.Clear();
    m_window.Close();
}

CGoodsOnShelf* CGoodsOnShelf::Create()
{
    CGoodsOnShelf* dialog = new CGoodsOnShelf();
    if (!dialog->Init()) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

bool CGoodsOnShelf::Init()
{
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "CGoodsOnShelf::Init %s 加载失败", kLayout);
        return false;
    }
    CWidgetForm* form = m_window.GetWindow();
    m_fFormY = form->getPositionY();
    StallDialogText(m_window.Find<CWidget>("static_txt5"), 101010025);
    StallDialogText(m_window.Find<CWidget>("currency_btn211"), 101010026);
    StallDialogText(m_window.Find<CWidget>("static_txt4"), 101010027);
    StallDialogText(m_window.Find<CWidget>("static_txt3"), 101010028);
    // Bound into members: the holder clears its bound pointers when the window closes.
    m_window.Bind("batch_btn_add_u1", m_pAdd);
    m_window.Bind("batch_btn_reduce_u1", m_pReduce);
    m_window.Bind("currency_btn212", m_pCancel);
    m_window.Bind("currency_btn211", m_pConfirm);
    m_window.Bind("edit_box1", m_pCount);
    m_window.Bind("edit_box3", m_pGold);
    m_window.Bind("edit_box2", m_pMoney);
    m_window.Bind("currency_icon_yuanbao1", m_pGoldIcon);
    m_window.Bind("currency_frame_94", m_pGoldFrame);
    m_window.Bind("currency_icon_money11", m_pMoneyIcon);
    m_window.Bind("currency_frame_93", m_pMoneyFrame);
    m_window.Bind("static_txt5", m_pTitle);
    // One check covers all the binds above; past this point the bound members can be used without
    // further tests.
    if (!m_window.AllBound()) {
        Sarnik::CLog::Log(kLog, "CGoodsOnShelf::Init 控件获取失败");
        return false;
    }
    m_pAdd->SetEventListener(this, static_cast<WidgetCallBackOf>(&CGoodsOnShelf::AddItemNum));
    m_pReduce->SetEventListener(this, static_cast<WidgetCallBackOf>(&CGoodsOnShelf::DecItemNum));
    m_pCancel->SetEventListener(this, static_cast<WidgetCallBackOf>(&CGoodsOnShelf::Cancel));
    m_pConfirm->SetEventListener(this, static_cast<WidgetCallBackOf>(&CGoodsOnShelf::Confirm));
    m_pCount->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CGoodsOnShelf::ItemNumChange));
    m_pGold->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CGoodsOnShelf::GoldChange));
    m_pMoney->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CGoodsOnShelf::MoneyChange));
    // Refresh moves the gold row when copper is sold, so its layout height is kept for the next
    // ordinary goods.
    m_fGoldRowY = m_pGoldFrame->getPositionY();
    for (CEditbox* edit : {m_pCount, m_pGold, m_pMoney}) {
        edit->SetColor(255, 255, 255);
        edit->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CGoodsOnShelf::AttachEdit));
        edit->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CGoodsOnShelf::DetachEdit));
        edit->SetMaxTextNum(10);
    }
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CGoodsOnShelf::ItemChangeCallBack);
    return m_window.Place();
}

// Reads an edit box's text as an amount that is never negative. It sets no upper limit; callers
// apply their own.
int CGoodsOnShelf::TypedAmount(const std::string& text)
{
    const int value = StringToInt(text.c_str());
    return value < 0 ? 0 : value;
}

// Shortens large numbers by integer division, which drops the remainder: 12345 gives "1W",
// 99999999 gives "9999W" and 100000000 gives "1Y". The larger unit has to be tested first, or the
// smaller test would catch those values too.
std::string CGoodsOnShelf::GetNum(int n)
{
    if (n >= 100000000 || n <= -100000000) return std::to_string(n / 100000000) + "Y";
    if (n >= 10000 || n <= -10000) return std::to_string(n / 10000) + "W";
    return std::to_string(n);
}

void CGoodsOnShelf::_ShowRows(bool copper, bool gold)
{
    for (CWidget* w : {static_cast<CWidget*>(m_pMoneyIcon), static_cast<CWidget*>(m_pMoney),
                       static_cast<CWidget*>(m_pMoneyFrame)})
        Show(w, copper);
    for (CWidget* w : {static_cast<CWidget*>(m_pGoldIcon), static_cast<CWidget*>(m_pGold),
                       static_cast<CWidget*>(m_pGoldFrame)})
        Show(w, gold);
}

void CGoodsOnShelf::Refresh(unsigned long long key)
{
    // Refreshing with the current key is ignored, so what the player has typed survives. The key
    // is stored at the very end, so a failed refresh can be tried again with the same key.
    if (key == m_ullKey || !m_pForm) return;
    CItem* goods = nullptr;
    int titleText = 0;
    CBackPackage* bag = CBackPackage::GetInstance();
    if (key == kCopperKey || key == kGoldKey) {
        goods = ItemTemplate(key);
        if (!goods) {
            Sarnik::CLog::Log(kLog, "CGoodsOnShelf::Refresh 模板获取失败");
            return;
        }
        const bool copper = key == kCopperKey;
        // For currency the limit is the amount the hero holds, and 0 when there is no bag.
        m_nMaxCount = bag ? (copper ? bag->GetMoney() : bag->GetGold()) : 0;
        titleText = copper ? 101020005 : 101020006;
        // Copper is sold for gold only: the gold row takes the copper row's place.
        _ShowRows(!copper, copper);
        // When gold is sold its row is hidden, so there is nothing to move.
        if (copper) {
            PutAtY(m_pGold, m_pMoney->getPositionY());
            PutAtY(m_pGoldIcon, m_pMoney->getPositionY());
            PutAtY(m_pGoldFrame, m_pMoneyFrame->getPositionY());
        }
    } else {
        // Cells count from 1. A value below that, including the -1 used when there is no bag,
        // leaves goods null and ends in the second log line. Either failure returns before the
        // previous goods' data is changed.
        const int cell = bag ? bag->GetPackage().GetCellId(key) : -1;
        if (bag && cell > bag->GetPackage().GetPackageSize()) {
            Sarnik::CLog::Log(kLog, "CGoodsOnShelf::Refresh 查找物品失败%d!", cell);
            return;
        }
        goods = bag && cell >= 1 ? bag->GetPackage().GetItem(cell) : nullptr;
        if (!goods) {
            Sarnik::CLog::Log(kLog, "CGoodsOnShelf::Refresh pItem must be not null!");
            return;
        }
        m_nMaxCount = goods->GetItemCurrentNum();
        titleText = 101020007;
        _ShowRows(true, true);
        // Puts the gold row back in case copper was shown before; the icon sits 2 pixels off the
        // row's line.
        PutAtY(m_pGold, m_fGoldRowY);
        PutAtY(m_pGoldFrame, m_fGoldRowY);
        PutAtY(m_pGoldIcon, m_fGoldRowY + PixelToPhysical(2.f));
    }
    StallDialogText(m_pTitle, titleText);
    SetItemName(goods->GetItemName());
    SetItemIcon(goods->GetItemImageName());
    // The owned amount may be shortened for display, but the count box needs all its digits
    // because it is parsed again: 12345 shows as "1W" here and as "12345" in the box. The whole
    // amount is offered by default, with both prices at 0.
    SetItemNum(GetNum(m_nMaxCount));
    SetOnShelfNum(std::to_string(m_nMaxCount));
    SetPriceMoney("0");
    SetPriceGold("0");
    m_ullKey = key;
    CheckButton();
}

void CGoodsOnShelf::OnUpdate(float dt) { CheckLongTouch(dt); }

int CGoodsOnShelf::_Count() const { return m_pCount ? TypedAmount(m_pCount->GetText()) : 0; }

// Takes 64 bits so that adding 1 to the largest int can't overflow before the limit is applied.
// With 20 held, 21 becomes 20 and -1 becomes 0.
void CGoodsOnShelf::_SetCount(long long count)
{
    if (count > m_nMaxCount) count = m_nMaxCount;
    if (count < 0) count = 0;
    SetOnShelfNum(std::to_string(count));
    CheckButton();
}

void CGoodsOnShelf::AddItemNum(CWidget*) { _SetCount(static_cast<long long>(_Count()) + 1); }

void CGoodsOnShelf::DecItemNum(CWidget*) { _SetCount(static_cast<long long>(_Count()) - 1); }

// Typing goes through the same limits as the buttons: entering 50 with 20 held rewrites the box to
// 20.
void CGoodsOnShelf::ItemNumChange(const std::string& text) { _SetCount(TypedAmount(text)); }

void CGoodsOnShelf::MoneyChange(const std::string& text)
{
    const int price = TypedAmount(text);
    SetPriceMoney(std::to_string(price > kMaxPrice ? kMaxPrice : price));
}

void CGoodsOnShelf::GoldChange(const std::string& text)
{
    const int price = TypedAmount(text);
    SetPriceGold(std::to_string(price > kMaxPrice ? kMaxPrice : price));
}

// Disables the button that would step outside 0 to m_nMaxCount. When nothing is held, both are
// disabled.
void CGoodsOnShelf::CheckButton()
{
    if (!m_pAdd || !m_pReduce) return;
    const int count = _Count();
    m_pReduce->SetIsEnable(count > 0);
    m_pAdd->SetIsEnable(count < m_nMaxCount);
}

// Repeats the step while a button is held; if both are touched, adding wins. Letting go resets the
// timer and the interval, so the next press starts slowly again.
void CGoodsOnShelf::CheckLongTouch(float dt)
{
    if (!m_pForm || !m_pAdd || !m_pReduce) return;
    const bool add = m_pAdd->GetIsTouched();
    if (!add && !m_pReduce->GetIsTouched()) {
        m_fHeld = 0.f;
        m_fInterval = kFirstRepeat;
        return;
    }
    m_fHeld += dt;
    if (m_fHeld < m_fInterval) return;
    if (add)
        AddItemNum(m_pAdd);
    else
        DecItemNum(m_pReduce);
    m_fHeld = 0.f;
    // Each repeat shortens the wait: 0.5 s, then 0.4, 0.3, 0.2 and 0.1, where it stays. The limit
    // of 0.12 lies between the last two values, so float rounding can't cause a further step down
    // to about 0.
    if (m_fInterval > kFastestAbove) m_fInterval -= kRepeatStep;
}

void CGoodsOnShelf::AttachEdit(CWidget*)
{
    if (!m_pForm) {
        Sarnik::CLog::Log(kLog, "CGoodsOnShelf::AttachEdit m_pForm must be not null!");
        return;
    }
    StallDialogLiftForKeyboard(m_pForm);
}

void CGoodsOnShelf::DetachEdit(CWidget*)
{
    if (!m_pForm) {
        Sarnik::CLog::Log(kLog, "CGoodsOnShelf::AttachEdit m_pForm must be not null!");
        return;
    }
    StallDialogLowerAfterKeyboard(m_pForm, m_fFormY);
}

void CGoodsOnShelf::Cancel(CWidget*) { Post(MsgId::kBagWinStallOfferClose); }

void CGoodsOnShelf::Confirm(CWidget*)
{
    const int count = _Count();
    const int copper = m_pMoney ? TypedAmount(m_pMoney->GetText()) : 0;
    const int gold = m_pGold ? TypedAmount(m_pGold->GetText()) : 0;
    // A sale needs a count and at least one price. Otherwise the notice appears and the dialog
    // stays open with its entries intact. A price row hidden by Refresh still reads as the 0
    // written there.
    if (count == 0 || (copper == 0 && gold == 0)) {
        StallDialogNotice(101020008);
        return;
    }
    CStallLogic::ReqStallsProductWasAdded(m_ullKey, copper, gold, count, m_nGoodsNum);
    Post(MsgId::kBagWinStallOfferClose);
}

// Follows the offered item while the dialog is open. Events without an item or for another
// instance are ignored, and an update of -1 closes the dialog.
void CGoodsOnShelf::ItemChangeCallBack(CCBackPackItemUpdate& event)
{
    if (!event.pItem || event.pItem->GetItemInstanceID() != m_ullKey) return;
    if (event.nUpdate == -1) {
        Post(MsgId::kBagWinStallOfferClose);
        return;
    }
    m_nMaxCount = event.pItem->GetItemCurrentNum();
    // Running the typed count through the limit again lowers it if the stack has shrunk: 15 typed
    // with 10 left becomes 10. The new limit has to be set first.
    ItemNumChange(m_pCount ? m_pCount->GetText() : std::string());
    SetItemNum(GetNum(m_nMaxCount));
}

void CGoodsOnShelf::SetItemName(const std::string& text)
{
    CStaticText* name = m_window.Find<CStaticText>("static_txt2");
    if (!name) {
        Sarnik::CLog::Log(kLog, "CGoodsOnShelf::SetItemName get name widget fail!");
        return;
    }
    name->SetText(text);
}

void CGoodsOnShelf::SetItemIcon(const std::string& image)
{
    CIcon* icon = m_window.Find<CIcon>("icon1");
    if (!icon) {
        Sarnik::CLog::Log(kLog, "CGoodsOnShelf::SetItemIcon get icon widget fail!");
        return;
    }
    icon->SetForeImage(image);
}

void CGoodsOnShelf::SetItemNum(const std::string& text)
{
    CStaticText* owned = m_window.Find<CStaticText>("static_txt1");
    if (!owned) {
        Sarnik::CLog::Log(kLog, "CGoodsOnShelf::SetItemNum get item num widget fail!");
        return;
    }
    owned->SetText(text);
}

// Changes the text but not the add and reduce buttons, so callers run CheckButton afterwards, as
// _SetCount and Refresh do.
void CGoodsOnShelf::SetOnShelfNum(const std::string& text)
{
    if (!m_pCount) {
        Sarnik::CLog::Log(kLog, "CGoodsOnShelf::SetOnShelfNum get on shelf item num widget fail!");
        return;
    }
    m_pCount->SetText(text);
    m_pCount->SetColor(255, 255, 255);
}

// Writes the text as given; the limit on a typed price is applied in MoneyChange before it gets
// here.
void CGoodsOnShelf::SetPriceMoney(const std::string& text)
{
    if (!m_pMoney) {
        Sarnik::CLog::Log(kLog, "CGoodsOnShelf::SetPriceMoney get money widget fail!");
        return;
    }
    m_pMoney->SetText(text);
    m_pMoney->SetColor(255, 255, 255);
}

void CGoodsOnShelf::SetPriceGold(const std::string& text)
{
    if (!m_pGold) {
        Sarnik::CLog::Log(kLog, "CGoodsOnShelf::SetPriceGold get gold widget fail!");
        return;
    }
    m_pGold->SetText(text);
    m_pGold->SetColor(255, 255, 255);
}

} // namespace Dax
