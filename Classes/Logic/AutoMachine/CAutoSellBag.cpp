/*
 * Collects the ids of the bag items that the auto-play rules let go, shows them in a scrolling
 * grid and waits for sell or cancel. OpenUI fills m_ids first and builds the form, container,
 * sprite batches and icon boxes only if there is something to show. From then on bag events edit
 * m_ids and _BindingItem lays the list onto the boxes again, so m_ids is the source and the boxes
 * only mirror it. Selling sends m_ids to the server; cancel and close switch the rule off instead.
 * _DestroyUI undoes the building but leaves m_ids alone.
 */
#include "Logic/AutoMachine/CAutoSellBag.h"

#include <algorithm>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CAutoSellBag::kLayout = "ui/bag_zidongchushou.ui";
const char* const CAutoSellBag::kContainer = "ui/itemsbar.ui";

namespace {

const char* const kLog = "AutoSellBag.log";
// The order counts: _CreateItemBox hands the three batches to each icon box by position.
const char* const kBatchFiles[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
const int kHintText = 100710005;
const int kTitleText = 100710006;
const int kSellText = 100720008;
const int kCancelText = 100710009;
// The container is taller than the scroll area by this many rows.
const int kExtraRows = 18;

CBackPackage* Bag() { return CBackPackage::GetInstance(); }

void SetLabel(CWidgetForm* form, const char* name, int id) {
    CStaticText* label = dynamic_cast<CStaticText*>(form->GetChild(name));
    if (!label) return;
    CLanguageWords* words = CLanguageWords::GetInstance();
    const std::string text = words ? words->GetLanguageData(id) : std::string();
    // An empty text is reported and not set, so the label keeps what the layout gave it.
    if (text.empty()) {
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
        return;
    }
    label->SetText(text);
}

// The button must not be null; _CreateUI tests it before calling.
void SetButton(CButton* button, int id) {
    button->SetColor(245, 222, 179);
    button->SetAlign(3);
    CLanguageWords* words = CLanguageWords::GetInstance();
    button->SetText(words ? words->GetLanguageData(id) : std::string());
}

}  // namespace

CAutoSellBag::CAutoSellBag() { m_boxes.reserve(kBoxCount); }

CAutoSellBag::~CAutoSellBag() { _DestroyUI(); }

void CAutoSellBag::OpenUI() {
    _GenItems();
    if (m_ids.empty()) {
        if (CRole* hero = CRole::GetInstance()) hero->EnableAutoSell(true);
        return;
    }
    if (!_CreateUI()) {
        Sarnik::CLog::Log(kLog, "创建UI失败");
        return;
    }
    // OpenUI can run while the window is already up, since _CreateUI then just returns true.
    // Clearing first keeps the bag from being listened to twice.
    m_listeners.Clear();
    if (CBackPackage* bag = Bag()) m_listeners.Listen(&bag->GetEventDispatcher(), this, &CAutoSellBag::_OnItemUpdate);
    _BindingItem();
}

void CAutoSellBag::CloseUI() { _DestroyUI(); }

void CAutoSellBag::_GenItems() {
    m_ids.clear();
    CBackPackage* bag = Bag();
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    if (!bag || !rule) return;
    const CPackage& cells = bag->GetPackage();
    const int used = cells.GetUsedSize();
    int seen = 0;
    // Cells are numbered from 1 and may have gaps. Counting the items met ends the walk early:
    // with items in cells 1, 2 and 9, used is 3 and the loop stops after cell 9.
    for (int cell = 1; cell <= CBackPackage::kMaxCells && seen < used; ++cell) {
        CItem* item = cells.GetItem(cell);
        if (!item) continue;
        ++seen;
        if (rule->CanSell(item)) m_ids.push_back(item->GetItemInstanceID());
    }
}

// Once m_pForm is set, every failure goes through _DestroyUI, so a false result leaves m_pForm
// null and the next OpenUI builds from scratch.
bool CAutoSellBag::_CreateUI() {
    if (m_pForm) return true;
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    CWidgetForm* form = CWidgetForm::Node(kLayout);
    if (!form || !widgets) {
        DAX_ASSERT(form && widgets);
        return false;
    }
    m_pForm = form;
    // This class holds its own reference besides the widget manager's, so the pointer stays good
    // after removeChild until _DestroyUI releases it.
    m_pForm->retain();
    SetLabel(m_pForm, "static_txt_tishi", kHintText);
    SetLabel(m_pForm, "static_txt_biaotou", kTitleText);
    widgets->addChild(m_pForm);
    m_pForm->setVisible(true);

    CButton* close = dynamic_cast<CButton*>(m_pForm->GetChild("currency_btn_close_u2"));
    CButton* sell = dynamic_cast<CButton*>(m_pForm->GetChild("currency_btn_banner_u1"));
    CButton* cancel = dynamic_cast<CButton*>(m_pForm->GetChild("currency_btn_banner_u2"));
    if (close) close->SetEventListener(this, static_cast<WidgetCallBack>(&CAutoSellBag::_OnClickCloseBtn));
    if (sell) {
        SetButton(sell, kSellText);
        sell->SetEventListener(this, static_cast<WidgetCallBack>(&CAutoSellBag::_OnClickSellBtn));
    }
    if (cancel) {
        SetButton(cancel, kCancelText);
        cancel->SetEventListener(this, static_cast<WidgetCallBack>(&CAutoSellBag::_OnClickCancelBtn));
    }

    CScrollWidget* scroll = dynamic_cast<CScrollWidget*>(m_pForm->GetChild("flip_area_gezi"));
    if (!scroll) {
        Sarnik::CLog::Log(kLog, "获得滚动区域失败");
        _DestroyUI();
        return false;
    }
    m_pContainer = CWidgetForm::Node(kContainer);
    if (!m_pContainer) {
        DAX_ASSERT(m_pContainer);
        _DestroyUI();
        return false;
    }
    m_pContainer->retain();
    // The extra height and the offset below cancel out: -extra + (view.height + extra) =
    // view.height. The container thus overhangs the scroll area at its low end, and the first row,
    // which has the largest y, starts in view.
    const float extra = kExtraRows * PixelToPhysical(static_cast<float>(kBoxSide));
    const engine::Size view = scroll->getContentSize();
    m_pContainer->setContentSize(engine::Size(view.width, view.height + extra));
    m_pContainer->setPosition(0.f, -extra);
    if (!_CreateItemBox()) {
        Sarnik::CLog::Log(kLog, "创建道具图标失败");
        _DestroyUI();
        return false;
    }
    CStaticImage* up = dynamic_cast<CStaticImage*>(m_pForm->GetChild("currency_icon_u1"));
    CStaticImage* down = dynamic_cast<CStaticImage*>(m_pForm->GetChild("currency_icon_d1"));
    scroll->SetContainerMark(up, down);
    scroll->SetContainer(m_pContainer);
    scroll->SetDirection(1);
    return true;
}

// On failure the batches and boxes made so far stay in the members, and the caller's _DestroyUI
// releases them.
bool CAutoSellBag::_CreateItemBox() {
    for (int i = 0; i < 3; ++i) {
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kBatchFiles[i]);
        engine::SpriteBatch* batch = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
        if (!batch) {
            DAX_ASSERT(batch);
            return false;
        }
        batch->retain();
        m_pBatches[i] = batch;
        m_pContainer->addChild(batch);
    }
    for (int i = 0; i < kBoxCount; ++i) {
        // Centres of a 7 by 20 grid, filled from the highest y down. Box 0 is at (37, 19 * 74 + 37
        // = 1443), box 7 starts the next row at (37, 1369), and box 139 ends at (6 * 74 + 37 =
        // 481, 37).
        const float x = static_cast<float>((i % kColumns) * kBoxSide + kBoxSide / 2);
        const float y = static_cast<float>(((kBoxCount - 1 - i) / kColumns) * kBoxSide + kBoxSide / 2);
        SItemIconBoxParam param(m_pBatches[0], m_pBatches[1], m_pBatches[2], x, y);
        CItemIconBox* box = CItemIconBox::Node(&param);
        if (!box) {
            Sarnik::CLog::Log(kLog, "创建道具格子失败");
            return false;
        }
        // A box that fails to initialise is left out, so m_boxes can be shorter than kBoxCount;
        // other code must go by its size.
        if (!box->Init(false)) continue;
        box->retain();
        m_pContainer->addChild(box);
        m_boxes.push_back(box);
    }
    return true;
}

// Packs the items into the first boxes in m_ids order and drops ids whose item has left the bag.
// With ids A, B, C and B gone, A goes to box 0, C to box 1, and m_ids becomes A, C. Ids beyond the
// last box stay in the list unchecked.
void CAutoSellBag::_BindingItem() {
    CBackPackage* bag = Bag();
    size_t next = 0;
    for (auto it = m_ids.begin(); it != m_ids.end() && next < m_boxes.size();) {
        const int cell = bag ? bag->GetPackage().GetCellId(*it) : -1;
        CItem* item = cell < 0 ? nullptr : bag->GetPackage().GetItem(cell);
        if (!item) {
            it = m_ids.erase(it);
            continue;
        }
        m_boxes[next++]->Binding(item);
        ++it;
    }
    // Boxes past the last item are emptied, or a shortened list would leave old icons at its end.
    for (; next < m_boxes.size(); ++next)
        if (m_boxes[next]->GetBindingItem()) m_boxes[next]->UnBinding();
}

// Keeps the open window in step with the bag. A removal carries the item itself, while an addition
// names only the cell to look in; other kinds of update are ignored, as are items the filter would
// not sell.
void CAutoSellBag::_OnItemUpdate(CCBackPackItemUpdate& event) {
    CAutoMachineRule* rule = CAutoMachineRule::GetInstance();
    if (!rule) return;
    if (event.nUpdate == EItemUpdate_Remove) {
        if (!event.pItem || !rule->CanSell(event.pItem)) return;
        const unsigned long long id = event.pItem->GetItemInstanceID();
        m_ids.erase(std::remove(m_ids.begin(), m_ids.end(), id), m_ids.end());
        _BindingItem();
    } else if (event.nUpdate == EItemUpdate_Add) {
        CBackPackage* bag = Bag();
        CItem* item = bag ? bag->GetPackage().GetItem(event.nCell) : nullptr;
        if (!item || !rule->CanSell(item)) return;
        m_ids.push_back(item->GetItemInstanceID());
        _BindingItem();
    }
}

// The request is the message id, the count, then one 64-bit id per item, so three items give a
// count of 3 and three ids. Using m_ids after the close message works because tearing down the
// window does not clear it. Automatic selling starts even if the list has become empty meanwhile.
void CAutoSellBag::_OnClickSellBtn(CWidget* widget) {
    (void)widget;
    SendMsg(MsgId::kAutoSellBagClose, nullptr, 0);
    if (!m_ids.empty()) {
        // The count is 16-bit; the bag holds at most 140 cells, so every id fits.
        CDataBuff request;
        request.PushInt(MsgId::kSellItemsRequest);
        request.PushShort(static_cast<short>(m_ids.size()));
        for (unsigned long long id : m_ids) request.PushUInt64(id);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
    }
    if (CRole* hero = CRole::GetInstance()) hero->EnableAutoSell(true);
}

void CAutoSellBag::_OnClickCancelBtn(CWidget* widget) {
    (void)widget;
    // The rule must be off before the cancel message goes out: the settings window answers it by
    // copying GetAutoSell() into its checkbox.
    if (CAutoMachineRule* rule = CAutoMachineRule::GetInstance()) rule->SetAutoSell(false);
    SendMsg(MsgId::kAutoSellBagClose, nullptr, 0);
    SendMsg(MsgId::kPlugSetSellCancelled, nullptr, 0);
}

// Closing without an answer counts as a refusal, so auto-sell is switched off here too.
void CAutoSellBag::_OnClickCloseBtn(CWidget* widget) { _OnClickCancelBtn(widget); }

// Each box and batch is detached from its parent and then loses the reference taken in
// _CreateItemBox. Batches may be null if creation stopped half way.
void CAutoSellBag::_DestoryItemBox() {
    for (CItemIconBox* box : m_boxes) {
        box->removeFromParentAndCleanup(true);
        box->release();
    }
    m_boxes.clear();
    for (engine::SpriteBatch*& batch : m_pBatches) {
        if (!batch) continue;
        batch->removeFromParentAndCleanup(true);
        batch->release();
        batch = nullptr;
    }
}

// Does nothing without a form, so it can be called again after a failed build, a close or from the
// destructor.
void CAutoSellBag::_DestroyUI() {
    if (!m_pForm) return;
    // Listening stops first, so no bag event can bind items to boxes that are being released.
    m_listeners.Clear();
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance()) widgets->removeChild(m_pForm, true);
    _DestoryItemBox();
    if (m_pContainer) {
        m_pContainer->removeFromParentAndCleanup(true);
        m_pContainer->release();
        m_pContainer = nullptr;
    }
    m_pForm->release();
    m_pForm = nullptr;
}

}  // namespace Dax
