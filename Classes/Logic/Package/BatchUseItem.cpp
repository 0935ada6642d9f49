/*
 * Runs the dialog in which the player picks how many of one stacked bag item to use at once. An
 * open message carries the item's id and a position; the dialog keeps the id, not the object, and
 * looks the item up in the bag whenever it needs it. The buttons, the edit box and the held-button
 * repeat in Update all work on the count shown in the edit box, kept below the limit from
 * _ComputeItemMaxNum. Bag events refresh that limit and the icon. Confirming sends the use on its
 * way, and the dialog's own handlers close it by posting the close message.
 */
#include "Logic/Package/BatchUseItem.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Engine/Action.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Package/ItemUseLinks.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CBatchUseItem::kLayout = "ui/batch.ui";

namespace {

const unsigned int kOpenPayload = 16;  // 64-bit id, two floats
const int kUseCaption = 100710007;
const int kLockedText = 100720005;
const int kGodTreeItem = 9121;
const int kGodTreeFunction = 109;
const int kAlbumFunction = 914;
const int kFirstFragment = 18000, kLastFragment = 18127;
// Five digits allow typed counts up to 99999.
const unsigned int kMaxDigits = 5;
const float kFirstInterval = 0.5f;
const float kKeyboardRaise = 300.f;
const float kMoveTime = 0.15f;

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }
void Post(unsigned int id, const CDataBuff& payload) {
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// An unfilled link reads as a closed function, so fragments then get the locked notice instead of
// being collected.
bool FunOpen(int function) {
    const SItemUseLinks& links = GetItemUseLinks();
    return links.pFunIsOpen && links.pFunIsOpen(function);
}

// Both ends belong to the range, which makes 128 template ids.
bool IsFragment(int templateId) { return templateId >= kFirstFragment && templateId <= kLastFragment; }

// A widget's address as the open-failure line shows it.
unsigned int Ref(const void* widget) { return static_cast<unsigned int>(reinterpret_cast<uintptr_t>(widget)); }

// The button listeners and the icon box and edit box focus listeners take different handler types,
// so H serves the first and HOf the second.
template <class T>
WidgetCallBack H(void (T::*member)(CWidget*)) {
    return static_cast<WidgetCallBack>(member);
}
template <class T>
WidgetCallBackOf HOf(void (T::*member)(CWidget*)) {
    return static_cast<WidgetCallBackOf>(member);
}

}  // namespace

CBatchUseItem::CBatchUseItem() {}

// Closing here drops the bag listeners and the icon's binding if the dialog is still open at
// destruction.
CBatchUseItem::~CBatchUseItem() { _OnCloseUI(); }

// Returns 1 for every id, including those it ignores, so the result does not tell whether the
// message was handled.
int CBatchUseItem::MsgProc(unsigned int id, const void* payload, unsigned int length) {
    if (id == MsgId::kBatchUseOpen)
        _OnOpenUI(payload, length);
    else if (id == MsgId::kBatchUseClose)
        _OnCloseUI();
    return 1;
}

// The box is not stored in a member; it is found by type among the form's children. Null while the
// dialog is closed or before the box has been added.
CItemIconBox* CBatchUseItem::GetIconBox() const {
    CWidgetForm* form = m_window.GetWindow();
    if (!form) return nullptr;
    for (engine::Node* child : form->getChildren())
        if (CItemIconBox* box = dynamic_cast<CItemIconBox*>(child)) return box;
    return nullptr;
}

// Looks the item up by id on each call, so an item that has left the bag gives null rather than an
// old pointer. Id 0 means no item, and cells count from 1 to the package size.
CItem* CBatchUseItem::_FindItem() const {
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag || m_llItemId == 0) return nullptr;
    const CPackage& cells = bag->GetPackage();
    const int cell = cells.GetCellId(m_llItemId);
    if (cell < 1 || cell > cells.GetPackageSize()) return nullptr;
    return cells.GetItem(cell);
}

void CBatchUseItem::_OnOpenUI(const void* payload, unsigned int length) {
    // A cut request opens nothing and leaves an open dialog as it is.
    if (!payload || length < kOpenPayload) {
        ReportNoFileInfo("打开道具批量使用UI时,参数异常wparam[%d] lparam[%d]", static_cast<int>(Ref(payload)),
                         static_cast<int>(length));
        return;
    }
    Post(MsgId::kNewItemClose);
    // From here on the previous dialog is gone, even if the new request then fails on an unknown
    // id or an item that can't be used in batches.
    _OnCloseUI();

    CDataParse in(payload, length);
    // The reads must follow the payload's layout: 8 bytes of id, then 4 each for x and y, 16 in
    // all.
    const unsigned long long id = in.ReadINT_64();
    float x = in.ReadFLOAT();
    float y = in.ReadFLOAT();
    CBackPackage* bag = CBackPackage::GetInstance();
    const int cell = bag ? bag->GetPackage().GetCellId(id) : -1;
    CItem* item = bag ? bag->GetPackage().GetItem(cell) : nullptr;
    if (!item) {
        ReportNoFileInfo("根据道具ID[%lld]获得道具对象失败. 格子[%d]", static_cast<long long>(id), cell);
        m_llItemId = 0;
        return;
    }
    m_llItemId = id;
    if (item->GetUseBatchSign() == 0) {
        ReportNoFileInfo("对不能批量使用的道具[%lld]进行批量使用", static_cast<long long>(id));
        return;
    }
    if (!m_window.Load(kLayout)) {
        ReportNoFileInfo("根据文件[%s]创建Form失败", kLayout);
        return;
    }
    m_window.Bind("batch_btn_add_u1", m_pAdd);
    m_window.Bind("batch_btn_reduce_u1", m_pReduce);
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("currency_grid_11", m_pGrid);
    m_window.Bind("batch_btn_use_u1", m_pUse);
    m_window.Bind("static_txt_sz", m_pCount);
    m_window.Bind("static_txt_mc", m_pName);
    m_window.Bind("currency_btn711", m_pMax);
    if (!m_window.AllBound()) {
        ReportNoFileInfo("活动控件失败. 各控件指针:增加按钮[%u] 减少按钮[%u] 关闭按钮[%u] 使用按钮[%u] 道具名文本[%u] 数值编辑框[%u]",
                         Ref(m_pAdd), Ref(m_pReduce), Ref(m_pClose), Ref(m_pUse), Ref(m_pName), Ref(m_pCount));
        m_window.Close();
        return;
    }
    CLanguageWords* words = CLanguageWords::GetInstance();
    const std::string caption = words ? words->GetLanguageData(kUseCaption) : std::string();
    // A missing caption is only logged; the button keeps the text of its layout and the dialog
    // still opens.
    if (caption.empty())
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", kUseCaption);
    else
        m_pUse->SetText(caption);

    m_pName->SetText(item->GetItemName());
    const engine::Size& gridSize = m_pGrid->getContentSize();
    // The layout's grid widget only marks the place: the box goes to its middle, so a grid at x
    // 100 with width 60 gives 130. The grid itself is hidden below.
    CItemIconBox* box = CItemIconBox::Node(m_window.GetWindow(), false, m_pGrid->getPosition().x + gridSize.width / 2,
                                           m_pGrid->getPosition().y + gridSize.height / 2);
    if (!box) {
        ReportNoFileInfo("创建ItemIconBox失败");
        m_window.Close();
        return;
    }
    box->Binding(item);
    m_window.GetWindow()->addChild(box);
    m_pGrid->setVisible(false);
    box->SetClickOnceListener(this, HOf(&CBatchUseItem::OnItemClicked));

    _ComputeItemMaxNum();
    m_pCount->SetIsHideContent(false);
    // Set before the change listener is attached, so this first value does not pass through
    // _OnBuyNumChange.
    m_pCount->SetText("1");
    m_pAdd->SetEventListener(this, H(&CBatchUseItem::_OnBtnAddClicked));
    m_pReduce->SetEventListener(this, H(&CBatchUseItem::_OnBtnReduceClicked));
    m_pMax->SetEventListener(this, H(&CBatchUseItem::OnBtnMaxClicked));
    m_pUse->SetEventListener(this, H(&CBatchUseItem::_OnBtnConfirmClicked));
    m_pClose->SetEventListener(this, H(&CBatchUseItem::_OnCloseBtnClicked));
    m_pCount->SetMaxTextNum(kMaxDigits);
    m_pCount->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CBatchUseItem::_OnBuyNumChange));
    m_pCount->SetAttachListener(this, HOf(&CBatchUseItem::_OnBuyNumInput));
    m_pCount->SetDetachListener(this, HOf(&CBatchUseItem::_OnBuyNumLeave));

    if (!m_window.Place()) {
        ReportNoFileInfo("根据文件[%s]创建Form失败", kLayout);
        // The box is bound and in the form by now, so the full close is needed to unbind it; the
        // earlier failures had no bound box and just close the window.
        _OnCloseUI();
        return;
    }
    CWidgetForm* form = m_window.GetWindow();
    // Both coordinates must be positive to count as a position; (120, 0) centres the form just
    // like (0, 0).
    if (x > 0.f && y > 0.f) {
        form->setPosition(engine::Vec2(x, y));
    } else {
        form->CenterPosition();
        x = form->getPosition().x;
        y = form->getPosition().y;
    }
    // The keyboard moves start from and return to this point, so it has to hold the final
    // position, centred or given.
    m_fRestX = x;
    m_fRestY = y;
    // A reloaded bag frees its items with "ClearUp" only: the box lets go of them then too.
    m_listeners.Listen(&bag->GetEventDispatcher(), this, &CBatchUseItem::_OnEvtItemChanged);
    m_listeners.Listen(&bag->GetEventDispatcher(), this, &CBatchUseItem::_OnEvtClearUp);
}

// Does nothing without a window, so it can be called repeatedly. The listeners go first, so no bag
// event reaches a half-closed dialog, and the box is unbound while the form still holds it, since
// GetIconBox searches the form. The null m_pAdd then tells the count handlers that the dialog is
// closed.
void CBatchUseItem::_OnCloseUI() {
    if (!m_window.GetWindow()) return;
    m_listeners.Clear();
    if (CItemIconBox* box = GetIconBox()) box->UnBinding();
    m_window.Close();
    m_pAdd = nullptr;
    m_pReduce = nullptr;
    m_pCount = nullptr;
    m_llItemId = 0;
    m_nMaxNum = 0;
}

// The limit is the stack size, or for a fragment the smaller of the stack and what the collection
// still lacks. With a stack of 30 and 80 of 100 collected, the limit is 20. Without a progress
// link both figures stay 0 and so does the limit. When the item is gone it asks for the close and
// returns false, and callers must not go on with the old limit.
bool CBatchUseItem::_ComputeItemMaxNum() {
    CItem* item = _FindItem();
    if (!item) {
        Post(MsgId::kBatchUseClose);
        return false;
    }
    m_nMaxNum = item->GetItemCurrentNum();
    const int templateId = static_cast<int>(item->GetTempleteId());
    if (IsFragment(templateId)) {
        long long collected = 0, required = 0;
        if (GetItemUseLinks().pCollectProgress) GetItemUseLinks().pCollectProgress(templateId, collected, required);
        m_nMaxNum = ClampToInt(std::min<long long>(m_nMaxNum, required - collected));
    }
    return true;
}

// The edit box is the only place the chosen count is kept, so each handler reads it back from
// there; with the dialog closed it is 0.
int CBatchUseItem::_Count() const { return m_pCount ? StringToInt(m_pCount->GetText().c_str()) : 0; }

void CBatchUseItem::_ShowCount(int count) {
    if (m_pCount) m_pCount->SetText(IntToString(count));
}

// Serves both the click and the repeat in Update. Both buttons are enabled first, then plus is
// switched off if the limit is reached: with a limit of 99, going from 98 to 99 disables it. A
// count above the limit is pulled down to it.
void CBatchUseItem::_OnBtnAddClicked(CWidget*) {
    if (!m_pAdd) return;
    m_pAdd->SetIsEnable(true);
    m_pReduce->SetIsEnable(true);
    int count = _Count();
    if (count < m_nMaxNum) ++count;
    if (count >= m_nMaxNum) {
        count = m_nMaxNum;
        m_pAdd->SetIsEnable(false);
    }
    _ShowCount(count);
}

// Mirrors the plus button with 0 as the floor. Zero can be shown, but confirming it only closes
// the dialog.
void CBatchUseItem::_OnBtnReduceClicked(CWidget*) {
    if (!m_pReduce) return;
    m_pAdd->SetIsEnable(true);
    m_pReduce->SetIsEnable(true);
    int count = _Count();
    if (count > 0) --count;
    if (count <= 0) {
        count = 0;
        m_pReduce->SetIsEnable(false);
    }
    _ShowCount(count);
}

void CBatchUseItem::OnBtnMaxClicked(CWidget*) {
    if (!m_pAdd) return;
    m_pAdd->SetIsEnable(false);
    m_pReduce->SetIsEnable(true);
    _ShowCount(m_nMaxNum);
}

// Typed text is cut to the limit: 250 with a limit of 99 becomes 99 and switches plus off. The
// zero test comes after the cut, so a limit of 0 turns both buttons off.
void CBatchUseItem::_OnBuyNumChange(const std::string& text) {
    if (!m_pAdd) return;
    m_pAdd->SetIsEnable(true);
    m_pReduce->SetIsEnable(true);
    int count = StringToInt(text.c_str());
    if (count >= m_nMaxNum) {
        count = m_nMaxNum;
        m_pAdd->SetIsEnable(false);
    }
    if (count == 0) m_pReduce->SetIsEnable(false);
    _ShowCount(count);
}

void CBatchUseItem::_OnBuyNumInput(CWidget*) {
    CWidgetForm* form = m_window.GetWindow();
    if (!form || !m_pAdd) return;
    // Ends a move still running from the last focus change, so that two moves don't pull the form
    // in different directions.
    form->stopAllActions();
    // The target is measured from the rest position, not the current one, so repeated focusing
    // never pushes the form higher and higher.
    engine::MoveTo* move = engine::MoveTo::create(kMoveTime, engine::Vec2(m_fRestX, m_fRestY + PixelToPhysical(kKeyboardRaise)));
    if (!move) {
        ReportNoFileInfo("创建输入框位置动作失败!");
        return;
    }
    form->runAction(move);
    // Typing starts from 0, which is why minus is off and plus on below.
    _ShowCount(0);
    m_pAdd->SetIsEnable(true);
    m_pReduce->SetIsEnable(false);
}

void CBatchUseItem::_OnBuyNumLeave(CWidget*) {
    CWidgetForm* form = m_window.GetWindow();
    if (!form) return;
    form->stopAllActions();
    engine::MoveTo* move = engine::MoveTo::create(kMoveTime, engine::Vec2(m_fRestX, m_fRestY));
    if (!move) {
        ReportNoFileInfo("创建输入框位置还原动作失败!");
        return;
    }
    form->runAction(move);
}

// Binds whatever object the bag now holds under the id, since a reload may have replaced the old
// one; with none the box is emptied.
void CBatchUseItem::_RebindIcon() {
    CItemIconBox* box = GetIconBox();
    if (!box) return;
    CItem* item = _FindItem();
    if (item)
        box->Binding(item);
    else
        box->UnBinding();
}

// Refreshes icon and limit after any item event of the bag. If the stack drops from 10 to 4 while
// 7 is chosen, the count becomes 4 and plus goes off; if the limit grows past the count, plus
// comes back on.
void CBatchUseItem::_OnEvtItemChanged(CCBackPackItemUpdate& event) {
    // The item of a removal is deleted once the event returns: the box never keeps it.
    CItemIconBox* box = GetIconBox();
    if (box && event.nUpdate == EItemUpdate_Remove && box->GetBindingItem() == event.pItem) box->UnBinding();
    _RebindIcon();
    const int before = m_nMaxNum;
    // A false result means the close has been requested, so the widgets are left alone; an
    // unchanged limit leaves the count and buttons as they are.
    if (!_ComputeItemMaxNum() || m_nMaxNum == before || !m_pAdd) return;
    const int count = _Count();
    if (count >= m_nMaxNum) {
        _ShowCount(m_nMaxNum);
        m_pAdd->SetIsEnable(false);
    } else {
        m_pAdd->SetIsEnable(true);
    }
    if (_Count() == 0) m_pReduce->SetIsEnable(false);
}

void CBatchUseItem::_OnEvtClearUp(CCBackPackClearUp&) {
    _RebindIcon();
    if (!_FindItem()) Post(MsgId::kBatchUseClose);
}

void CBatchUseItem::Update(float dt) {
    if (!m_window.GetWindow() || !m_pAdd || !m_pReduce) return;
    const bool add = m_pAdd->GetIsTouched();
    const bool reduce = m_pReduce->GetIsTouched();
    if (!add && !reduce) {
        m_fHeldTime = 0.f;
        m_fInterval = kFirstInterval;
        return;
    }
    m_fHeldTime += dt;
    if (m_fHeldTime < m_fInterval) return;
    if (add)
        _OnBtnAddClicked(m_pAdd);
    else
        _OnBtnReduceClicked(m_pReduce);
    m_fHeldTime = 0.f;
    // The test stops the shortening near 0.1; without it the interval would fall to zero and step
    // on every update.
    if (m_fInterval > 0.12f) m_fInterval -= 0.1f;
}

void CBatchUseItem::_OnBtnConfirmClicked(CWidget*) {
    CItem* item = _FindItem();
    // Never more than the stack holds; nothing to use (a count of 0, a stack the server
    // left empty, an item gone) sends nothing anywhere.
    const int count = item ? std::min(_Count(), item->GetItemCurrentNum()) : 0;
    if (count < 1) {
        Post(MsgId::kBatchUseClose);
        return;
    }
    const int templateId = static_cast<int>(item->GetTempleteId());
    // No return here: opening this window comes on top of the use, and the item still goes on to
    // ReqUseItem below.
    if (templateId == kGodTreeItem && FunOpen(kGodTreeFunction)) Post(MsgId::kGodTreeOpen);
    // Fragments leave by this branch and never reach ReqUseItem: they are either sent to the
    // collection or answered with the locked notice, and the dialog closes in both cases.
    if (IsFragment(templateId)) {
        if (FunOpen(kAlbumFunction)) {
            CDataBuff payload;
            payload.PushInt(templateId);
            payload.PushChar(static_cast<char>(count));
            Post(MsgId::kCollectAlbum, payload);
        } else {
            CLanguageWords* words = CLanguageWords::GetInstance();
            const std::string text = words ? words->GetLanguageData(kLockedText) : std::string();
            SendNoticeMsg(1, text.c_str());
        }
        Post(MsgId::kBatchUseClose);
        return;
    }
    if (CBackPackage::IsMakeBuff(templateId)) {
        if (CItemIconBox* box = GetIconBox()) {
            // The box's place on screen has to be read now, while the form still exists. The
            // message takes it as whole numbers, followed by the item's image name.
            const engine::Vec2 at = box->convertToWorldSpace(box->getAnchorPointInPoints());
            CDataBuff payload;
            payload.PushInt(TruncToInt(at.x));
            payload.PushInt(TruncToInt(at.y));
            payload.PushString(item->GetItemImageName());
            Post(MsgId::kBuffFlight, payload);
        }
    }
    if (CBackPackage* bag = CBackPackage::GetInstance()) bag->ReqUseItem(m_llItemId, count);
    // The close comes after the request because closing resets m_llItemId to 0.
    Post(MsgId::kBatchUseClose);
}

void CBatchUseItem::_OnCloseBtnClicked(CWidget*) { Post(MsgId::kBatchUseClose); }

// The tip appears only if the box shows an item, the bag still holds it and the tip link is
// filled; otherwise the click does nothing.
void CBatchUseItem::OnItemClicked(CWidget* widget) {
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    if (!box || !box->GetBindingItem()) return;
    // The box is rebound on every bag change; the bag's own object is what the tip shows.
    CItem* item = _FindItem();
    if (item && GetItemUseLinks().pShowReadOnlyTip) GetItemUseLinks().pShowReadOnlyTip(item);
}

} // namespace Dax
