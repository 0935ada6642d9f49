/*
 * Drives the dialog that re-prices one stall entry: it builds the window, lays out the price rows
 * for the goods shown and turns button presses into messages. Create wires the widgets through
 * Init; SetData must follow, as the requests are built from the key, template id and count it
 * stores. Typed text passes through the change handlers, which write a bounded number back into
 * the box, and confirm reads the prices from there. The buttons post a close message instead of
 * deleting the dialog.
 */
#include "Logic/Stall/AdjustGoodsInfo.h"

#include "Config/CItem.h"
#include "Logic/Stall/GoodsOnShelf.h"
#include "Logic/Stall/StallLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CAdjustGoodsInfo::kLayout = "ui/baitan_tiaozheng.ui";

namespace {

const char* const kLog = "AdjustGoodsInfo.log";

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }

void Show(CWidget* widget, bool shown)
{
    if (widget) widget->setVisible(shown);
}

void PutAtY(CWidget* widget, float y)
{
    if (widget) widget->setPositionY(y);
}

// TypedAmount already turns a negative number into 0, so the result lies between 0 and kMaxPrice.
int ClampedPrice(const std::string& text)
{
    const int price = CGoodsOnShelf::TypedAmount(text);
    return price > CGoodsOnShelf::kMaxPrice ? CGoodsOnShelf::kMaxPrice : price;
}

}  // namespace

// m_pForm is declared ahead of m_window, so it already holds null when the holder is constructed
// with it; keep that order in the class.
CAdjustGoodsInfo::CAdjustGoodsInfo() : m_window(m_pForm) {}

CAdjustGoodsInfo::~CAdjustGoodsInfo() { m_window.Close(); }

// Null means Init failed; the half-built dialog is deleted here, and its destructor closes the
// window. On success the caller receives a heap object that nothing here deletes.
CAdjustGoodsInfo* CAdjustGoodsInfo::Create()
{
    CAdjustGoodsInfo* dialog = new CAdjustGoodsInfo();
    if (!dialog->Init()) {
        delete dialog;
        return nullptr;
    }
    return dialog;
}

bool CAdjustGoodsInfo::Init()
{
    // A second call is refused before the loaded window is touched, so bound widgets and saved
    // heights stay as they were.
    if (m_pForm) {
        Sarnik::CLog::Log(kLog, "CAdjustGoodsInfo::Init 重复初始化");
        return false;
    }
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "CAdjustGoodsInfo::Init 面板创建失败");
        return false;
    }
    // Saved before any keyboard lift, since DetachEdit brings the form back to this height.
    m_fFormY = m_window.GetWindow()->getPositionY();
    StallDialogText(m_window.Find<CWidget>("currency_btn213"), 101010045);
    StallDialogText(m_window.Find<CWidget>("static_txt5"), 101010046);
    StallDialogText(m_window.Find<CWidget>("currency_btn211"), 101010047);
    StallDialogText(m_window.Find<CWidget>("static_txt4"), 101010048);
    static const struct {
        const char* name;
        void (CAdjustGoodsInfo::*handler)(CWidget*);
        const char* missing;
    } kButtons[] = {{"currency_btn212", &CAdjustGoodsInfo::CancelCallBack, "CAdjustGoodsInfo::Init 取消按钮获取失败"},
                    {"currency_btn213", &CAdjustGoodsInfo::OffShelfCallBack, "CAdjustGoodsInfo::Init 下架按钮获取失败"},
                    {"currency_btn211", &CAdjustGoodsInfo::ConfirmAdjustCallBack, "CAdjustGoodsInfo::Init 确认按钮获取失败"}};
    // These three buttons are required: a missing one fails Init, while a missing text widget
    // above is merely skipped.
    for (const auto& b : kButtons) {
        CButton* button = m_window.Find<CButton>(b.name);
        if (!button) {
            Sarnik::CLog::Log(kLog, "%s", b.missing);
            return false;
        }
        button->SetEventListener(this, static_cast<WidgetCallBackOf>(b.handler));
    }
    if (!m_window.Bind("edit_box2", m_pMoney)) {
        Sarnik::CLog::Log(kLog, "CAdjustGoodsInfo::Init 金币输入框获取失败");
        return false;
    }
    if (!m_window.Bind("currency_frame_93", m_pMoneyFrame) || !m_window.Bind("currency_icon_money11", m_pMoneyIcon)) {
        Sarnik::CLog::Log(kLog, "CAdjustGoodsInfo::Init 金币图标获取失败");
        return false;
    }
    // Row heights are read while the layout is untouched; SetData moves the rows and needs these
    // values to put them back.
    m_fMoneyRowY = m_pMoneyFrame->getPositionY();
    if (!m_window.Bind("edit_box3", m_pGold)) {
        Sarnik::CLog::Log(kLog, "CAdjustGoodsInfo::Init 元宝输入框获取失败");
        return false;
    }
    if (!m_window.Bind("currency_frame_94", m_pGoldFrame) || !m_window.Bind("currency_icon_yuanbao1", m_pGoldIcon)) {
        Sarnik::CLog::Log(kLog, "CAdjustGoodsInfo::Init 元宝图标获取失败");
        return false;
    }
    m_fGoldRowY = m_pGoldFrame->getPositionY();
    m_pMoney->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CAdjustGoodsInfo::MoneyChange));
    m_pGold->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CAdjustGoodsInfo::GoldChange));
    for (CEditbox* edit : {m_pMoney, m_pGold}) {
        edit->SetColor(255, 255, 255);
        edit->SetAttachListener(this, static_cast<WidgetCallBackOf>(&CAdjustGoodsInfo::AttachEdit));
        edit->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CAdjustGoodsInfo::DetachEdit));
        edit->SetMaxTextNum(10);
    }
    if (CWidget* label = m_window.Find<CWidget>("static_txt4")) m_fPriceLabelY = label->getPositionY();
    return m_window.Place();
}

void CAdjustGoodsInfo::SetData(CItem* item, int copper, int gold, int extra)
{
    if (!item || !m_pForm) {
        Sarnik::CLog::Log(kLog, "CAdjustGoodsInfo::SetData pItem:%p, m_pForm:%p", static_cast<void*>(item),
                          static_cast<void*>(m_pForm));
        return;
    }
    CWidget* title = m_window.Find<CWidget>("static_txt5");
    const int templateId = static_cast<int>(item->GetTempleteId());
    const float iconLift = PixelToPhysical(2.f);
    // Ids -1 and -2 mark currency put up for sale, which is not priced in itself: -1 is copper and
    // keeps the gold row, -2 is gold and keeps the copper row.
    if (templateId == -1 || templateId == -2) {
        // One currency only: its row stands on the price label's line.
        const bool copperGoods = templateId == -1;
        StallDialogText(title, copperGoods ? 101020001 : 101020002);
        Show(m_pMoneyFrame, !copperGoods);
        Show(m_pMoney, !copperGoods);
        Show(m_pMoneyIcon, !copperGoods);
        Show(m_pGold, copperGoods);
        Show(m_pGoldIcon, copperGoods);
        Show(m_pGoldFrame, copperGoods);
        CWidget* frame = copperGoods ? static_cast<CWidget*>(m_pGoldFrame) : static_cast<CWidget*>(m_pMoneyFrame);
        CWidget* edit = copperGoods ? static_cast<CWidget*>(m_pGold) : static_cast<CWidget*>(m_pMoney);
        CWidget* icon = copperGoods ? static_cast<CWidget*>(m_pGoldIcon) : static_cast<CWidget*>(m_pMoneyIcon);
        PutAtY(frame, m_fPriceLabelY);
        PutAtY(edit, m_fPriceLabelY);
        PutAtY(icon, m_fPriceLabelY + iconLift);
        // Currency uses its template id as the key, sign-extended to 64 bits: -1 becomes
        // 0xFFFFFFFFFFFFFFFF and -2 becomes 0xFFFFFFFFFFFFFFFE.
        m_ullKey = static_cast<unsigned long long>(static_cast<long long>(templateId));
    } else {
        StallDialogText(title, 101020003);
        // An earlier call with currency may have hidden one row and moved the other, so ordinary
        // goods show both again and restore their heights.
        for (CWidget* w : {static_cast<CWidget*>(m_pMoneyFrame), static_cast<CWidget*>(m_pMoney),
                           static_cast<CWidget*>(m_pMoneyIcon), static_cast<CWidget*>(m_pGold),
                           static_cast<CWidget*>(m_pGoldIcon), static_cast<CWidget*>(m_pGoldFrame)})
            Show(w, true);
        PutAtY(m_pGoldFrame, m_fGoldRowY);
        PutAtY(m_pGold, m_fGoldRowY);
        PutAtY(m_pGoldIcon, m_fGoldRowY + iconLift);
        PutAtY(m_pMoneyFrame, m_fMoneyRowY);
        PutAtY(m_pMoney, m_fMoneyRowY);
        PutAtY(m_pMoneyIcon, m_fMoneyRowY + iconLift);
        m_ullKey = item->GetItemInstanceID();
    }
    if (CStaticText* name = m_window.Find<CStaticText>("static_txt2")) name->SetText(item->GetItemName());
    if (CStaticText* count = m_window.Find<CStaticText>("static_txt1"))
        count->SetText(std::to_string(item->GetItemCurrentNum()));
    if (CIcon* icon = m_window.Find<CIcon>("icon1")) icon->SetForeImage(item->GetItemImageName());
    // Both boxes are filled, the hidden one too, because confirm reads both: for copper goods the
    // hidden box still supplies the copper price passed in here.
    m_pMoney->SetText(std::to_string(copper));
    m_pGold->SetText(std::to_string(gold));
    m_nTemplateId = templateId;
    m_nCopper = copper;
    m_nGold = gold;
    m_nExtra = extra;
    m_nCount = item->GetItemCurrentNum();
    m_bDataSet = true;
}

void CAdjustGoodsInfo::MoneyChange(const std::string& text)
{
    if (m_pMoney) m_pMoney->SetText(std::to_string(ClampedPrice(text)));
}

void CAdjustGoodsInfo::GoldChange(const std::string& text)
{
    if (m_pGold) m_pGold->SetText(std::to_string(ClampedPrice(text)));
}

void CAdjustGoodsInfo::ConfirmAdjustCallBack(CWidget*)
{
    // Without SetData there is no entry to re-price, so the press just closes the dialog.
    if (!m_bDataSet) {
        Post(MsgId::kStallAdjustClose);
        return;
    }
    if (!m_pGold || !m_pMoney) {
        Sarnik::CLog::Log(kLog, "CAdjustGoodsInfo::ConfirmAdjustCallBack m_pGold:%p, m_pMoney:%p",
                          static_cast<void*>(m_pGold), static_cast<void*>(m_pMoney));
        return;
    }
    const int gold = CGoodsOnShelf::TypedAmount(m_pGold->GetText());
    const int copper = CGoodsOnShelf::TypedAmount(m_pMoney->GetText());
    // One price may be 0, but not both: 0 gold with 50 copper goes through, while 0 with 0 shows a
    // notice and leaves the dialog open for another try.
    if (gold == 0 && copper == 0) {
        StallDialogNotice(101020004);
        return;
    }
    CDataBuff request;
    // The push order is the message layout: id, key, template id, copper, gold, extra, then the
    // stored count in both of the last two fields.
    request.PushInt(MsgId::kStallReprice);
    request.PushUInt64(m_ullKey);
    request.PushInt(m_nTemplateId);
    request.PushInt(copper);
    request.PushInt(gold);
    request.PushInt(m_nExtra);
    request.PushInt(m_nCount);
    request.PushInt(m_nCount);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
    Post(MsgId::kStallAdjustClose);
}

// Works from the key and count SetData stored; whatever is typed in the price boxes plays no part.
void CAdjustGoodsInfo::OffShelfCallBack(CWidget*)
{
    CStallLogic::ReqStallsOffShelf(m_ullKey, m_nCount);
    Post(MsgId::kStallAdjustClose);
}

void CAdjustGoodsInfo::CancelCallBack(CWidget*) { Post(MsgId::kStallAdjustClose); }

void CAdjustGoodsInfo::AttachEdit(CWidget*)
{
    if (m_pForm) StallDialogLiftForKeyboard(m_pForm);
}

// Returns to the height saved in Init, not to where the form stood when the lift began, so
// repeated lifts can't make it drift.
void CAdjustGoodsInfo::DetachEdit(CWidget*)
{
    if (m_pForm) StallDialogLowerAfterKeyboard(m_pForm, m_fFormY);
}

} // namespace Dax
