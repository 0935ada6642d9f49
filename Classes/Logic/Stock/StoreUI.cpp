/*
 * Runs the warehouse window, a paged grid of cells filled by server messages, and a
 * stack-splitting editor that also serves the bag. Clicks, drags, sorting and splits just send
 * requests; the cells and m_items change when the answers come in through MessageProc. CStoreUI
 * owns the items in m_items while the icon boxes merely bind them, so an item has to be unbound
 * before it is deleted. Cells are numbered from 1 in messages and from 0 in m_pCells. Update
 * drives the wait for the next cell, the sort cool-down and the repeat of held buttons.
 */
#include "Logic/Stock/StoreUI.h"

#include <algorithm>
#include <memory>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/OpenCellData.h"
#include "Engine/Director.h"
#include "Engine/ProgressTimer.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Package/LayoutWords.h"
#include "Logic/Stock/OpenStoreCellUI.h"
#include "Logic/Stock/StoreDragRules.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CDragEvent.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

// Definitions for the constants declared in the class. std::min takes kMaxCells by reference,
// which needs one.
const int CStoreUI::kMaxCells;
const int CStoreUI::kCellsPerPage;
const char* const CStoreUI::kLayout = "ui/storage.ui";
const char* const CStoreUI::kGridLayout = "ui/itemsbar.ui";
const char* const CStoreUI::kSplitLayout = "ui/batch.ui";

namespace {

const char* const kLog = "CStoreUI.log";
const char* const kEffectLog = "CStoreUIv.log";
const char* const kDragKind = "StoreUI";
const char* const kClassifyNames[5] = {"currency_btn501", "currency_btn502", "currency_btn503", "currency_btn504",
                                       "currency_btn505"};
// A tag is also the item type its button filters by. Position and tag part at the third and fourth
// button, which carry 3 and 2; _ReselectAfterAdd depends on that.
const int kClassifyTags[5] = {0, 1, 3, 2, 4};
// 50 columns over 10 pages make 5 columns a page, and 4 rows make 20 cells a page and 200 in all.
// kCellsPerPage and kMaxCells have to agree with these.
const int kColumns = 50;
const int kRows = 4;
const int kPages = 10;
const int kCoolMaskTag = 64;
const int kWarehouseKind = 2;
// Seconds between two questions to the server about the next cell's waiting time; Update counts
// the time down by itself in between.
const float kRequeryInterval = 20.f;
const float kSortCoolDown = 30.f;
const float kFirstRepeat = 0.5f;
const float kSelectFramePixels = 60.f;
// The count field takes up to 99999, which fits an int.
const unsigned int kMaxCountDigits = 5;

// Text ids.
const int kWaitText1 = 100720003, kWaitText2 = 100720004;
const int kNoRoomText = 105720001;
const int kSortCaption = 105720002;
const int kSplitCaption = 105720004, kSplitModeCaption = 105720005;
const int kSplitConfirmCaption = 105720007;
const int kTitleText = 105710001;
const int kCellsText = 105710007, kHint1Text = 105710008, kHint2Text = 105710009;
const int kClassifyCaptions[5] = {105710002, 105710003, 105710004, 105710005, 105710006};

void Send(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

// Posts a message inside the client with one int as payload, where Send above goes to the server.
void PostInt(unsigned int id, int value)
{
    CDataBuff payload;
    payload.PushInt(value);
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}


// A caption from the table, or the layout's words when the table has none for it.
std::string CaptionOr(int id, const std::string& layoutWords)
{
    const std::string text = UIText(id);
    return text.empty() ? layoutWords : text;
}

// The same, reported: for captions set once per press rather than every frame.
void SetCaptionOrReport(CStaticText* widget, int id, const std::string& layoutWords)
{
    if (!widget) return;
    if (UIText(id).empty())
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
    widget->SetText(CaptionOr(id, layoutWords));
}

// The instance data of a record whose template the client does not know.
void SkipInstanceData(CDataParse& in)
{
    // Has to consume the same bytes as the instance data of a known item; otherwise the next
    // record of the message would be read from the wrong place.
    for (int i = 0; i < 4; ++i) in.ReadUINT8();
    in.ReadINT();
    const int pairs = in.ReadUINT16();
    // The pair count comes from the message, so the loop also stops once the data run out.
    for (int i = 0; i < pairs && !in.Failed(); ++i) {
        in.ReadINT();
        in.ReadINT();
    }
    in.ReadUINT8();
    in.ReadString();
}

// Equipment is copied as CEquipment. A plain CItem copy would lose that part, and a trial read of
// change data on it would not match the real one.
CItem* CloneItem(CItem& item)
{
    if (CEquipment* piece = dynamic_cast<CEquipment*>(&item)) return new CEquipment(*piece);
    return new CItem(item);
}

// What the bag can take of a template: the rest of its part-filled stacks and its empty
// cells. A stack limit below 1 counts as 1, so a broken table row cannot divide by 0.
template <class T>
WidgetCallBack CB(void (T::*member)(CWidget*))
{
    // The cast lets a handler of a derived class pass as the general callback. It holds as long as
    // the target registered with it really is a T.
    return static_cast<WidgetCallBack>(member);
}
template <class T>
WidgetCallBackOf CBOf(void (T::*member)(CWidget*))
{
    return static_cast<WidgetCallBackOf>(member);
}

}  // namespace

// One item record read from a message but not yet placed. The unique_ptr deletes the item when the
// message is dropped halfway; _PlaceRecord takes it over otherwise. nCell counts from 1, as sent.
struct CStoreUI::SStaged {
    unsigned long long llInstanceId = 0;
    int nTemplateId = 0;
    int nCount = 0;
    int nCell = 0;
    std::unique_ptr<CItem> item;
};

CStoreUI::CStoreUI()
{
    std::fill(m_pCells, m_pCells + kMaxCells, nullptr);
    // The bag reports an arriving split piece through this static hook, which lets the editor pass
    // the piece on to the warehouse. The destructor takes the hook out before anything else.
    CBackPackage::SetSplitArrival(&CStoreUI::_OnBagSplitArrived);
}

CStoreUI::~CStoreUI()
{
    CBackPackage::SetSplitArrival(nullptr);
    CloseUI();
    m_split.Close();
}

// ---- opening and closing ----

void CStoreUI::CreateUI(const void* payload, unsigned int length)
{
    // The payload starts with the NPC id, an int of four bytes, which the warehouse requests carry
    // again later.
    if (!payload || length < 4) {
        Sarnik::CLog::Log(kLog, "CStoreUI 10064: payload of %u bytes, no window", length);
        return;
    }
    // The window comes first: if it cannot be built, no content is requested, and content that
    // arrived without a window would be ignored.
    if (!InitStoreUI(payload, length)) return;
    CDataParse in(payload, length);
    m_nNpcId = in.ReadINT();
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kStoreOpenRequest));
    request.PushInt(m_nNpcId);
    Send(request);
    // The bag is told the state of the warehouse: 5 when it opens or leaves split mode, 4 when it
    // enters split mode, 0 when it closes.
    PostInt(MsgId::kStoreBagState, 5);
    m_eState = 0;
}

void CStoreUI::CloseUI()
{
    // The editor goes first, because its icon may be bound to an item that is deleted at the end
    // of this method.
    OnCloseSplitUI();
    RemoveSplitShow();
    PostInt(MsgId::kStoreBagState, 0);
    // The icons let go of the items before the items go.
    for (CItemIconBox*& icon : m_pCells)
        if (icon && icon->GetBindingItem()) icon->UnBinding();
    // This nulls m_pCells, after which ClearItemInfo could no longer reach the icons; that is why
    // they are unbound before it.
    _ForgetWindow();
    _DeleteOpenDialog();
    ClearItemInfo();
}

// Drops the pointers into the window, including the batches and the select frame, but not the
// items, the counts or the sort cool-down. It also serves as cleanup when building the window
// fails midway.
void CStoreUI::_ForgetWindow()
{
    m_window.Close();
    m_pBatchItemBack.reset();
    m_pBatchItem.reset();
    m_pBatchItemFore.reset();
    m_pSelectFrame.reset();
    std::fill(m_pCells, m_pCells + kMaxCells, nullptr);
    std::fill(m_pClassifyBoxes, m_pClassifyBoxes + 5, nullptr);
    m_cellPositions.clear();
}

void CStoreUI::_DeleteOpenDialog()
{
    delete m_pOpenDialog;
    m_pOpenDialog = nullptr;
}

// Looks for each item in the cells and in the split editor before deleting it, so it works whether
// or not the icons were unbound earlier. m_nUsedCount is left to the callers that refill the
// cells.
void CStoreUI::ClearItemInfo()
{
    for (CItem* item : m_items) {
        for (CItemIconBox* icon : m_pCells)
            if (icon && icon->GetBindingItem() == item) icon->UnBinding();
        if (m_pSplitIcon && m_pSplitIcon->GetBindingItem() == item) m_pSplitIcon->UnBinding();
        delete item;
    }
    m_items.clear();
}

// ---- the window ----

bool CStoreUI::InitStoreUI(const void*, unsigned int)
{
    // A rebuild drops the old content with its cells; the server sends it again.
    if (m_pStoreUI) {
        for (CItemIconBox* icon : m_pCells)
            if (icon && icon->GetBindingItem()) icon->UnBinding();
        ClearItemInfo();
        m_nUsedCount = 0;
    }
    _ForgetWindow();
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "CStoreUI: window %s cannot be read", kLayout);
        return false;
    }
    m_window.Bind("currency_btn_close_u1", m_pCloseBtn);
    m_window.Bind("radiogroup", m_pClassify);
    m_window.Bind("form_shang", m_pTopForm);
    m_window.Bind("flip_area1", m_pScroll);
    m_window.Bind("currency_btn411", m_pSplitBtn);
    m_window.Bind("currency_btn412", m_pSortBtn);
    m_window.Bind("static_txt_gezikongjian", m_pSpaceText);
    for (int i = 0; i < 5; ++i) m_window.Bind(kClassifyNames[i], m_pClassifyBoxes[i]);
    // The code below uses the bound widgets without testing them, so a single missing or mistyped
    // one ends the build here.
    if (!m_window.AllBound()) {
        const std::string missing = m_window.GetMissing().empty() ? std::string() : m_window.GetMissing().front();
        const std::string mistyped = m_window.GetMistyped().empty() ? std::string() : m_window.GetMistyped().front();
        Sarnik::CLog::Log(kLog, "CStoreUI: window %s lacks %s%s", kLayout, missing.c_str(), mistyped.c_str());
        _ForgetWindow();
        return false;
    }
    // The tags are set in code and in the order of kClassifyNames, so the layout need not carry
    // them.
    for (int i = 0; i < 5; ++i) m_pClassifyBoxes[i]->setTag(kClassifyTags[i]);
    // The buttons' own words stand in for captions the table lacks.
    m_strSplitWords = m_pSplitBtn->GetText();
    m_strSortWords = m_pSortBtn->GetText();
    // Has to come after the buttons' words are saved: InitContentTxt writes new captions on both
    // buttons, and words read later would not be the layout's.
    if (!InitGoodsScrolFlip() || !InitContentTxt()) {
        Sarnik::CLog::Log(kLog, "CStoreUI: the cell grid of %s cannot be built", kLayout);
        _ForgetWindow();
        return false;
    }
    m_pCloseBtn->SetEventListener(this, CBOf(&CStoreUI::OnCloseBtnClick));
    m_pSplitBtn->SetEventListener(this, CBOf(&CStoreUI::OnSplitStoreBtnClick));
    m_pSplitBtn->SetText(CaptionOr(kSplitCaption, m_strSplitWords));
    m_pSortBtn->SetEventListener(this, CBOf(&CStoreUI::OnSortOutBtnClick));
    m_pClassify->SetEventListener(this, CB(&CStoreUI::OnGoodsRadioGrpClick));
    // The cool-down belongs to the store, not to the window. Closing and reopening therefore does
    // not shorten it, and the new button starts out disabled and red.
    if (m_fSortCoolDown > 0.f) {
        m_pSortBtn->SetIsEnable(false);
        m_pSortBtn->SetColor(255, 0, 0);
    } else {
        m_pSortBtn->SetIsEnable(true);
        m_pSortBtn->SetColor(245, 222, 179);
    }
    // Placed last, when the widgets are wired. Until then m_pStoreUI is not set, and the methods
    // that test it treat the window as closed.
    if (!m_window.Place()) {
        _ForgetWindow();
        return false;
    }
    return true;
}

// Builds the container ten views wide with three sprite batches, the select frame and the cells,
// and gives it to the scroll widget. On a false answer the caller drops the half-built window.
bool CStoreUI::InitGoodsScrolFlip()
{
    // Built before the window is placed: the holder's window, not the field.
    if (!m_window.GetWindow() || !m_pScroll) return false;
    const engine::Size view = m_pScroll->getContentSize();
    CWidgetForm* container = CWidgetForm::Node(kGridLayout);
    if (!container) {
        Sarnik::CLog::Log(kLog, "CStoreUI: %s cannot be read", kGridLayout);
        return false;
    }
    container->setContentSize(engine::Size(kPages * view.width, view.height));
    // The sizes come from a layout file: a cut to an integer that cannot overflow.
    const float cellWidth = static_cast<float>(TruncToInt(static_cast<double>(kPages * view.width / kColumns)));
    // A view of 400 by 330 gives cells of 10 * 400 / 50 = 80 by 330 / 4 = 82.5, cut to 82.
    const float cellHeight = static_cast<float>(TruncToInt(static_cast<double>(view.height / kRows)));

    const char* const sheets[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
    // The order matches the sheets above and the layers 0 to 2 of GetBatch: background, item,
    // foreground. The batches are added in that order too.
    engine::RefPtr<engine::SpriteBatch>* batches[3] = {&m_pBatchItemBack, &m_pBatchItem, &m_pBatchItemFore};
    for (int b = 0; b < 3; ++b) {
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(sheets[b]);
        engine::SpriteBatch* batch = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
        if (!batch) {
            Sarnik::CLog::Log(kLog, "CStoreUI: sheet %s cannot be read", sheets[b]);
            return false;
        }
        batches[b]->reset(batch);
        batch->setAnchorPoint(engine::Vec2(0, 0));
        container->addChild(batch);
    }
    if (!m_pSelectFrame) {
        engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("currency_btn2.png");
        if (!frame) {
            Sarnik::CLog::Log(kLog, "CStoreUI: the select frame cannot be made");
            return false;
        }
        m_pSelectFrame.reset(frame);
        frame->setVisible(false);
        const float side = PixelToPhysical(kSelectFramePixels);
        const engine::Size size = frame->getContentSize();
        // Scales the frame to 60 layout pixels a side whatever the sprite measures. A sprite
        // without a size would divide by zero and is left unscaled.
        if (size.width > 0.f && size.height > 0.f) {
            frame->setScaleX(side / size.width);
            frame->setScaleY(side / size.height);
        }
    }
    container->addChild(m_pSelectFrame.get());

    for (int i = 0; i < kMaxCells; ++i) {
        const int c = i % kColumns, r = i / kColumns;
        const engine::Vec2 at((static_cast<float>(c) + 0.5f) * cellWidth, (static_cast<float>(r) + 0.5f) * cellHeight);
        // The loop runs in rows across all pages from the bottom up, while cells are numbered page
        // by page from the top left. For i = 57, c is 7 and r is 1: page 1, so 20, plus (3 - 1) *
        // 5 = 10, plus 2 gives cell 32. i = 150 is the left end of the top row and gives cell 0.
        const int index = (c / 5) * kCellsPerPage + (kRows - 1 - r) * 5 + (c % 5);
        SItemIconBoxParam param(m_pBatchItemBack.get(), m_pBatchItem.get(), m_pBatchItemFore.get(), 0, 0);
        CItemIconBox* icon = CItemIconBox::Node(&param);
        // A box that cannot be made leaves its cell null, which is why the loops over m_pCells
        // test each pointer.
        if (!icon) continue;
        icon->setPosition(at);
        icon->Init(true);
        icon->SetClickOnceListener(this, CBOf(&CStoreUI::OnItemIcomClick));
        icon->SetClickDragListener(this, CBOf(&CStoreUI::OnItemStartDrag));
        icon->SetIconListener(this, nullptr, nullptr, CBOf(&CStoreUI::OnCellTouchUp));
        container->addChild(icon);
        m_pCells[index] = icon;
        // The key is the cell's index and stays the same when GoodsClassify moves the icon to
        // another place. The handlers take the cell from the key, not from the position.
        icon->setKey(index);
        m_cellPositions[index] = at;
    }
    container->SetEventListener(this, CB(&CStoreUI::OnStoreFormDragUp));
    m_pScroll->SetContainerMark(m_window.Find<CStaticImage>("currency_icon_left1"),
                                m_window.Find<CStaticImage>("currency_icon_right1"));
    m_pScroll->SetContainer(container);
    return true;
}

bool CStoreUI::InitContentTxt()
{
    if (!m_window.GetWindow()) return false;
    SetTextOrReport(m_window.Find<CStaticText>("static_txt_biaoti"), kTitleText);
    for (int i = 0; i < 5; ++i) SetTextOrReport(m_pClassifyBoxes[i], kClassifyCaptions[i]);
    SetTextOrReport(m_pSplitBtn, kSplitCaption);
    SetTextOrReport(m_pSortBtn, kSortCaption);
    SetTextOrReport(m_window.Find<CStaticText>("static_txt_gezi"), kCellsText);
    SetTextOrReport(m_window.Find<CStaticText>("static_txt_tishi01"), kHint1Text);
    SetTextOrReport(m_window.Find<CStaticText>("static_txt_tishi02"), kHint2Text);
    return true;
}

CWidgetForm* CStoreUI::GetGridContainer() const { return m_pScroll ? m_pScroll->GetContainer() : nullptr; }

// Null for an index out of range and for a cell without a box.
CItemIconBox* CStoreUI::GetCellIcon(int index) const
{
    return index >= 0 && index < kMaxCells ? m_pCells[index] : nullptr;
}

engine::SpriteBatch* CStoreUI::GetBatch(int layer) const
{
    switch (layer) {
        case 0: return m_pBatchItemBack.get();
        case 1: return m_pBatchItem.get();
        case 2: return m_pBatchItemFore.get();
        default: return nullptr;
    }
}

// A slot is a place on the screen, not a cell: under a filter, the icon of cell 32 can stand in
// slot 0. An unknown slot gives the origin.
engine::Vec2 CStoreUI::GetSlotPosition(int slot) const
{
    std::map<int, engine::Vec2>::const_iterator it = m_cellPositions.find(slot);
    return it != m_cellPositions.end() ? it->second : engine::Vec2();
}

// Hides the icons, then shows the chosen ones packed into the first slots without gaps. The icons
// move, but their index in m_pCells and their keys do not. The tag for all also shows empty and
// locked cells and so brings the icons back to their own places.
void CStoreUI::GoodsClassify(int tag)
{
    if (!m_pStoreUI) return;
    if (m_pSelectFrame) m_pSelectFrame->setVisible(false);
    for (CItemIconBox* icon : m_pCells)
        if (icon) icon->SetVisible(false);
    int shown = 0;
    for (int i = 0; i < kMaxCells; ++i) {
        CItemIconBox* icon = m_pCells[i];
        if (!icon) continue;
        CItem* item = icon->GetBindingItem();
        bool chosen = false;
        switch (tag) {
            case ERadioGroupLable_All: chosen = true; break;
            case ERadioGroupLable_Type1:
            case ERadioGroupLable_Type2:
            // Compares the item type with the tag itself, so these three labels have to keep the
            // values of the types they stand for.
            case ERadioGroupLable_Type3: chosen = item && item->GetItemType() == tag; break;
            case ERadioGroupLable_Other: {
                const int type = item ? item->GetItemType() : 0;
                chosen = item && type != 1 && type != 2 && type != 3;
                break;
            }
            default: break;
        }
        if (!chosen) continue;
        icon->SetVisible(true);
        icon->setPosition(GetSlotPosition(shown));
        icon->FlashUI();
        ++shown;
    }
    // Rounds up to whole pages: 21 icons at 20 a page give (21 + 19) / 20 = 2. With nothing to
    // show, one page remains, so the container keeps the width of the view.
    const int pages = std::max(1, (shown + kCellsPerPage - 1) / kCellsPerPage);
    if (m_pScroll && m_pScroll->GetContainer()) {
        const engine::Size view = m_pScroll->getContentSize();
        m_pScroll->SetContainerSize(engine::Size(view.width * static_cast<float>(pages), view.height));
        // Goes back to the first page, since the old position may lie beyond a container that just
        // became narrower.
        m_pScroll->GetContainer()->setPosition(engine::Vec2(0, 0));
    }
}

void CStoreUI::OnGoodsRadioGrpClick(CWidget*)
{
    if (m_pClassify) GoodsClassify(m_pClassify->GetSelectedButtonTag());
}

void CStoreUI::_ReselectAfterAdd(int typeCode)
{
    if (!m_pClassify) return;
    // The radio group is set by position and not by tag: type 2 sits at position 3, because
    // kClassifyTags[3] is 2. The tag is then read back for the filter.
    const int position = typeCode == 1 ? 1 : typeCode == 2 ? 3 : 4;
    m_pClassify->SetSelectedButton(position);
    const int tag = m_pClassify->GetSelectedButtonTag();
    if (tag != 0) GoodsClassify(tag);
}

// A tap on a locked cell opens the cell dialog, one on an empty cell just moves the frame, and one
// on an item asks the server to move it to the bag. The item stays in its cell until the removal
// message comes.
void CStoreUI::OnItemIcomClick(CWidget* widget)
{
    CItemIconBox* icon = dynamic_cast<CItemIconBox*>(widget);
    if (!icon) return;
    if (m_pSelectFrame) {
        m_pSelectFrame->setPosition(icon->getPosition());
        m_pSelectFrame->setVisible(true);
    }
    if (icon->GetIsFreeze()) {
        ShowOpenGridUI(icon->getKey());
        return;
    }
    CItem* item = icon->GetBindingItem();
    if (!item) return;
    // The whole stack has to fit into the bag; otherwise there is a notice and no request.
    if (BagRoomFor(*item) < item->GetItemCurrentNum()) {
        SendNoticeMsg(2, UIText(kNoRoomText).c_str());
        return;
    }
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kStoreTakeRequest));
    request.PushInt(icon->getKey() + 1);
    request.PushInt(m_nNpcId);
    Send(request);
}

// Starts a drag from a filled cell unless one is already running.
void CStoreUI::OnItemStartDrag(CWidget* widget)
{
    CItemIconBox* icon = dynamic_cast<CItemIconBox*>(widget);
    CDrag* drag = CDrag::GetInstance();
    if (!icon || !icon->GetBindingItem() || !drag || drag->IsDraging()) return;
    StoreUIDragParam* record = new StoreUIDragParam();
    record->kind = kDragKind;
    record->image = icon->GetBindingItem()->GetItemImageName();
    record->nCell = icon->getKey();
    // The cell alone would not do: a server message may change its content during the drag.
    // StoreToOther compares this id with what the cell holds at the release.
    record->ullInstanceId = icon->GetBindingItem()->GetItemInstanceID();
    record->nNpcId = m_nNpcId;
    drag->Start(record);
}

// A release over a cell. The target record lives on the stack, so it is valid during the
// DoDragEvent call and no longer. The drag is ended even without a dispatcher, or it would stay
// active and block the next one.
void CStoreUI::OnCellTouchUp(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    CDrag* drag = CDrag::GetInstance();
    if (!icon || !drag || !drag->IsDraging()) return;
    StoreUIDragParam target;
    target.kind = kDragKind;
    target.nCell = icon->getKey();
    target.nNpcId = m_nNpcId;
    if (CDragEvent* drops = CDragEvent::GetInstance()) drops->DoDragEvent(drag->GetDragParam(), &target);
    drag->End();
}

void CStoreUI::OnStoreFormDragUp(CWidget*)
{
    CDrag* drag = CDrag::GetInstance();
    if (!drag || !drag->IsDraging()) return;
    StoreUIDragParam target;
    target.kind = kDragKind;
    // A release on the container outside the cells names the first cell as its target.
    target.nCell = 0;
    target.nNpcId = m_nNpcId;
    if (CDragEvent* drops = CDragEvent::GetInstance()) drops->DoDragEvent(drag->GetDragParam(), &target);
    drag->End();
}

void CStoreUI::OnSortOutBtnClick(CWidget* widget)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kStoreSortRequest));
    request.PushInt(0);
    Send(request);
    // The cool-down starts with the press, not with the server's answer, so the button cannot send
    // a second request in the meantime.
    m_fSortCoolDown = kSortCoolDown;
    if (CButton* button = dynamic_cast<CButton*>(widget)) {
        button->SetText(IntToString(static_cast<int>(kSortCoolDown)));
        button->SetIsEnable(false);
    }
}

// While the time runs, the button shows the whole seconds left: 12.7 shows 12. Once it falls below
// 0, the other branch restores caption, colour and use. That branch then runs at every update,
// which is why it takes CaptionOr and not the variant that reports a missing text.
void CStoreUI::_UpdateSort(float dt)
{
    if (m_fSortCoolDown >= 0.f) {
        m_fSortCoolDown -= dt;
        if (m_pStoreUI && m_pSortBtn) {
            m_pSortBtn->SetText(IntToString(static_cast<int>(m_fSortCoolDown)));
            m_pSortBtn->SetColor(255, 0, 0);
        }
    } else if (m_pStoreUI && m_pSortBtn) {
        m_pSortBtn->SetText(CaptionOr(kSortCaption, m_strSortWords));
        m_pSortBtn->SetIsEnable(true);
        m_pSortBtn->SetColor(245, 222, 179);
    }
}

void CStoreUI::OnCloseBtnClick(CWidget*) { SendMsg(MsgId::kStoreClose, nullptr, 0); }

// Opens the dialog for the span from the next cell to the tapped one. Cells before the next one
// and beyond the last are ignored. A dialog already open gets a new end cell, so there is one at
// most.
void CStoreUI::ShowOpenGridUI(int cellIndex)
{
    const int cell = cellIndex + 1;
    if (cell < m_nNextCell || cell > kMaxCells) return;
    if (m_pOpenDialog)
        m_pOpenDialog->SetEndCell(cell);
    else
        m_pOpenDialog = COpenStoreCellUI::Create(cell);
}

// ---- the model ----

int CStoreUI::GetItemGridID(unsigned long long instanceId) const
{
    // Searches the opened cells and gives an index from 0, unlike GetUnBindingItemGridID below.
    for (int i = 0; i < m_nOpenCount && i < kMaxCells; ++i) {
        CItem* item = m_pCells[i] ? m_pCells[i]->GetBindingItem() : nullptr;
        if (item && item->GetItemInstanceID() == instanceId) return i;
    }
    return -1;
}

// Gives the number of the first unlocked empty cell counted from 1, ready for a request, or -1
// when there is none or the window is closed.
int CStoreUI::GetUnBindingItemGridID() const
{
    if (!m_pStoreUI) return -1;
    for (CItemIconBox* icon : m_pCells)
        if (icon && !icon->GetIsFreeze() && !icon->GetBindingItem()) return icon->getKey() + 1;
    return -1;
}

// Searches the owned list and not the cells; with an id listed twice it gives the first.
CItem* CStoreUI::GetItemInfoByEntityID(unsigned long long instanceId) const
{
    for (CItem* item : m_items)
        if (item->GetItemInstanceID() == instanceId) return item;
    return nullptr;
}

// Locked cells count as out of range here, so null means either no such opened cell or an empty
// one.
CItem* CStoreUI::GetItemInfo(int cellIndex) const
{
    if (cellIndex < 0 || cellIndex >= m_nOpenCount || cellIndex >= kMaxCells) {
        Sarnik::CLog::Log(kLog, "CStoreUI: cell index %d outside the %d opened", cellIndex, m_nOpenCount);
        return nullptr;
    }
    return m_pCells[cellIndex] ? m_pCells[cellIndex]->GetBindingItem() : nullptr;
}

// Takes an index from 0 and sends the number from 1. The split editor sends the same request with
// part of a stack as the count.
void CStoreUI::ReqMoveItemTo(unsigned long long instanceId, int cellIndex, int count)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kStoreMoveRequest));
    request.PushUInt64(instanceId);
    request.PushInt(cellIndex + 1);
    request.PushInt(count);
    request.PushInt(m_nNpcId);
    Send(request);
}

// Unlike ReqMoveItemTo, this takes a cell number that already counts from 1.
void CStoreUI::ReqCostYuanBaoOpenGrid(int cellNumber)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kStoreGoldCellsRequest));
    request.PushInt(cellNumber);
    request.PushInt(m_nNpcId);
    Send(request);
}

// Asks about the cell after the last opened one. The answer comes back as kStoreNextCell to
// _OnNextCell.
void CStoreUI::ReqOpenNextGridTime()
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kStoreCellTimeRequest));
    request.PushInt(m_nOpenCount + 1);
    request.PushInt(m_nNpcId);
    Send(request);
}

void CStoreUI::_ReqOpenNextCellNow()
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kBagTimeUpRequest));
    request.PushChar(1);
    Send(request);
}

int CStoreUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0);
    const bool open = m_pStoreUI != nullptr;
    // These ids are handled even without a window: the editor may be splitting a bag stack, and
    // the waiting time is kept while the warehouse is closed.
    switch (id) {
        case MsgId::kStoreSplitOpen: _OnOpenSplitUI(in); return 1;
        case MsgId::kStoreSplitClose: OnCloseSplitUI(); return 1;
        case MsgId::kStoreCellDialogClose: _DeleteOpenDialog(); return 1;
        case MsgId::kStoreNextCell: _OnNextCell(in); return 1;
        default: break;
    }
    // The handlers below index m_pCells, whose entries are null without a window.
    if (!open) {
        Sarnik::CLog::Log(kLog, "CStoreUI %u while the window is closed, ignored", id);
        return 1;
    }
    switch (id) {
        case MsgId::kStoreContent: _OnContent(in); break;
        case MsgId::kStoreItemAdded: _OnItemAdded(in); break;
        case MsgId::kStoreItemChanged: _OnItemChanged(in); break;
        case MsgId::kStoreItemRemoved: _OnItemRemoved(in); break;
        case MsgId::kStoreCellOpened: _OnCellOpened(in); break;
        default: break;
    }
    return 1;
}

// Reads one record: id, template, count, cell and the instance data. True with a null item means
// an unknown template whose data were skipped, so the reader stands at the next record. False
// means the message cannot be used any further.
bool CStoreUI::_ReadRecord(CDataParse& in, SStaged& out)
{
    out.llInstanceId = in.ReadINT_64();
    out.nTemplateId = in.ReadINT();
    out.nCount = in.ReadINT();
    out.nCell = in.ReadINT();
    // A negative count is garbled: the whole message goes, as the bag's do.
    if (in.Failed() || out.nCount < 0) return false;
    out.item.reset(CBackPackage::CreateItem(out.nTemplateId, &in));
    if (!out.item) SkipInstanceData(in);
    if (in.Failed()) {
        out.item.reset();
        return false;
    }
    if (out.item) {
        // CreateItem is given the template and the instance data, not the count and id that came
        // before them.
        out.item->SetItemCurrentNum(out.nCount);
        out.item->SetItemInstanceID(out.llInstanceId);
    }
    return true;
}

// Moves a staged item into its cell and into m_items, which owns it from then on. The result is
// the item type, also when the cell refuses the item, or -1 for an unknown template.
int CStoreUI::_PlaceRecord(SStaged& staged)
{
    if (!staged.item) {
        Sarnik::CLog::Log(kLog, "CStoreUI: template %d unknown, item %llu dropped", staged.nTemplateId,
                          staged.llInstanceId);
        return -1;
    }
    const int type = staged.item->GetItemType();
    // The cell comes from the server: checked before it becomes an index.
    CItemIconBox* icon = staged.nCell >= 1 && staged.nCell <= kMaxCells ? m_pCells[staged.nCell - 1] : nullptr;
    // A filled cell keeps its item. Binding over it would leave the old item in m_items with no
    // cell showing it.
    if (!icon || icon->GetBindingItem()) {
        Sarnik::CLog::Log(kLog, "CStoreUI: item %llu for cell %d dropped", staged.llInstanceId, staged.nCell);
        staged.item.reset();
        return type;
    }
    // Released after the checks are done, so up to this point the unique_ptr cleans up.
    CItem* item = staged.item.release();
    if (icon->GetIsFreeze()) icon->Freeze(false);
    icon->Binding(item);
    icon->FlashUI();
    m_items.push_back(item);
    ++m_nUsedCount;
    return type;
}

void CStoreUI::_OnContent(CDataParse& in)
{
    // The whole message is read before anything changes: a cut one leaves the cells.
    int opened = in.ReadINT();
    const int count = in.ReadUINT16();
    if (in.Failed() || opened < 0) {
        Sarnik::CLog::Log(kLog, "CStoreUI 112100: opened count %d or short, dropped", opened);
        return;
    }
    // The loops below index m_pCells up to this count, so it must not pass the array's end.
    opened = std::min(opened, kMaxCells);
    // The count was read as 16 bits, which limits this to 65535 records however garbled the
    // message is.
    std::vector<SStaged> staged(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        if (!_ReadRecord(in, staged[static_cast<size_t>(i)])) {
            Sarnik::CLog::Log(kLog, "CStoreUI 112100: record %d of %d cut short, dropped", i, count);
            return;
        }
    }
    m_nOpenCount = opened;
    for (int i = 0; i < m_nOpenCount; ++i) {
        CItemIconBox* icon = m_pCells[i];
        if (!icon) continue;
        if (icon->GetIsFreeze()) icon->Freeze(false);
        icon->FlashUI();
        if (icon->GetBindingItem()) icon->UnBinding();
    }
    // Comes after the cells are unbound and before the new items are placed; the other order would
    // delete the new items along with the old.
    ClearItemInfo();
    m_nUsedCount = 0;
    for (SStaged& s : staged) _PlaceRecord(s);
    // Tag 0 shows all cells in their own places, so a new layout is needed just for the other
    // filters.
    if (m_pClassify && m_pClassify->GetSelectedButtonTag() != 0) GoodsClassify(m_pClassify->GetSelectedButtonTag());
    _ShowSpaceText();
    // The answer sets the waiting mask on the first cell still locked, which may be another one
    // now.
    ReqOpenNextGridTime();
}

void CStoreUI::_OnItemAdded(CDataParse& in)
{
    SStaged staged;
    if (!_ReadRecord(in, staged)) {
        Sarnik::CLog::Log(kLog, "CStoreUI 112101: record cut short, dropped");
        return;
    }
    const int type = _PlaceRecord(staged);
    _ReselectAfterAdd(type);
    _ShowSpaceText();
}

void CStoreUI::_OnItemChanged(CDataParse& in)
{
    const unsigned long long instanceId = in.ReadINT_64();
    // Read and dropped to keep the position: the message holds id, this int, count, target cell
    // and then the change data.
    in.ReadINT();
    const int count = in.ReadINT();
    const int target = in.ReadINT();
    if (in.Failed() || count < 0) {
        Sarnik::CLog::Log(kLog, "CStoreUI 112102: count %d or short, dropped", count);
        return;
    }
    // A target outside the opened cells would leave the item in none; so would a locked
    // one (a rebuilt window's cells stay locked until the content comes).
    if (target < 1 || target > m_nOpenCount || !m_pCells[target - 1] || m_pCells[target - 1]->GetIsFreeze()) {
        Sarnik::CLog::Log(kLog, "CStoreUI 112102: item %llu target cell %d of %d, dropped", instanceId, target,
                          m_nOpenCount);
        return;
    }
    // The item moved is the one of the cell found: with an id listed twice, another lookup
    // could give the other one and leave it in two cells.
    const int index = GetItemGridID(instanceId);
    CItem* item = index >= 0 ? m_pCells[index]->GetBindingItem() : nullptr;
    if (index < 0 || !item) {
        Sarnik::CLog::Log(kLog, "CStoreUI 112102: item %llu in no opened cell", instanceId);
        return;
    }
    {
        // The change data are read into a copy first: cut ones leave the item whole.
        std::unique_ptr<CItem> copy(CloneItem(*item));
        // The trial read works on a copy of the reader, so the reader itself still stands at the
        // start of the change data for the real read below.
        CDataParse probe = in;
        copy->SetChangeData(&probe);
        if (probe.Failed()) {
            Sarnik::CLog::Log(kLog, "CStoreUI 112102: item %llu change data cut short, dropped", instanceId);
            return;
        }
    }
    CItemIconBox* from = m_pCells[index];
    from->UnBinding();
    item->SetItemCurrentNum(count);
    item->SetChangeData(&in);
    CItemIconBox* to = m_pCells[target - 1];
    // For a target equal to the source, the cell was just emptied: other is null and the item goes
    // back with its new count. Otherwise the two swap: an item moved from cell 3 to a filled cell
    // 7 sends the item of 7 to cell 3.
    CItem* other = to->GetBindingItem();
    if (other) to->UnBinding();
    if (other) from->Binding(other);
    to->Binding(item);
}

void CStoreUI::_OnItemRemoved(CDataParse& in)
{
    const unsigned long long instanceId = in.ReadINT_64();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "CStoreUI 112103 short, dropped");
        return;
    }
    const int index = GetItemGridID(instanceId);
    // An id in no opened cell is ignored, so a removal that comes twice does not lower the used
    // count twice.
    if (index < 0) return;
    // The item deleted is the one of the emptied cell: with an id listed twice, the
    // list's first could be the one another cell still shows.
    CItem* gone = m_pCells[index]->GetBindingItem();
    m_pCells[index]->UnBinding();
    // The filter runs after the unbinding, so the emptied cell drops out and the icons behind it
    // close up.
    if (m_pClassify && m_pClassify->GetSelectedButtonTag() != 0) GoodsClassify(m_pClassify->GetSelectedButtonTag());
    --m_nUsedCount;
    _ShowSpaceText();
    std::list<CItem*>::iterator it = std::find(m_items.begin(), m_items.end(), gone);
    if (it != m_items.end()) {
        // The editor may be showing this item. It lets go before the deletion and stays open; a
        // later confirmation looks the stack up again and finds it gone.
        if (m_pSplitIcon && m_pSplitIcon->GetBindingItem() == gone) m_pSplitIcon->UnBinding();
        delete gone;
        m_items.erase(it);
    }
}

void CStoreUI::_ShowSpaceText()
{
    if (m_pSpaceText) m_pSpaceText->SetText(IntToString(m_nUsedCount) + "/" + IntToString(m_nOpenCount));
}

void CStoreUI::_OnNextCell(CDataParse& in)
{
    const int next = in.ReadINT();
    const int seconds = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "CStoreUI 112105 short, dropped");
        return;
    }
    m_nNextCell = next;
    // With 0 seconds the wait is over, and the client asks for the cell at once instead of showing
    // a timer.
    if (seconds == 0) {
        _ReqOpenNextCellNow();
        return;
    }
    // Stored before the window is tested, so Update counts the time down while the window is
    // closed.
    m_fOpenTime = static_cast<float>(seconds);
    m_fRequery = kRequeryInterval;
    if (!m_pStoreUI) return;
    _SetOpenTimeProgress();
    if (m_pOpenDialog) {
        m_pOpenDialog->SetCurCell(m_nNextCell);
        m_pOpenDialog->SetTime(m_fOpenTime);
        // Sets the end cell to its own value after the new start and time are in, so the dialog
        // works with all three again.
        m_pOpenDialog->SetEndCell(m_pOpenDialog->GetEndCell());
    }
}

void CStoreUI::_SetOpenTimeProgress()
{
    // The mask belongs on the first locked cell. With 40 opened, a next cell other than 41 means
    // the two counts do not match yet, and nothing is drawn.
    if (m_nNextCell < 1 || m_nNextCell > kMaxCells || m_nNextCell != m_nOpenCount + 1 || !m_pCells[m_nNextCell - 1]) {
        Sarnik::CLog::Log(kLog, "CStoreUI: next cell %d is not the one after the %d opened", m_nNextCell, m_nOpenCount);
        return;
    }
    CItemIconBox* icon = m_pCells[m_nNextCell - 1];
    icon->SetText(UIText(kWaitText1) + "\n" + UIText(kWaitText2));
    icon->SetColor(255, 255, 0);
    // The mask is found by its tag and made once per cell. It is looked up again below because
    // making it can fail.
    if (!icon->getChildByTag(kCoolMaskTag)) _CreateCoolMask(icon);
    engine::ProgressTimer* mask = dynamic_cast<engine::ProgressTimer*>(icon->getChildByTag(kCoolMaskTag));
    COpenCellData* table = COpenCellData::GetInstance();
    const SOpenCellInfo* record = table ? table->GetOpenCellInfo(kWarehouseKind, m_nNextCell) : nullptr;
    // The mask shows the share of the wait still left: 90 of 360 seconds give 25 percent. A table
    // row without a waiting time would divide by zero.
    if (mask && record && record->nWaitTime != 0)
        mask->setPercentage(m_fOpenTime / static_cast<float>(record->nWaitTime) * 100.f);
}

void CStoreUI::_CreateCoolMask(CItemIconBox* icon)
{
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("currency_grid_mask.png");
    if (!sprite) return;
    sprite->setOpacity(200);
    engine::ProgressTimer* mask = engine::ProgressTimer::create(sprite);
    if (!mask) return;
    mask->setType(engine::ProgressTimer::kRadial);
    mask->setReverseProgress(true);
    mask->setPercentage(100.f);
    mask->setAnchorPoint(engine::Vec2(0, 0));
    const engine::Size box = icon->getContentSize();
    const engine::Size size = sprite->getContentSize();
    // Centres the mask in the cell: a cell 80 wide and a mask 60 wide leave 10 on either side.
    mask->setPosition(engine::Vec2((box.width - size.width) / 2, (box.height - size.height) / 2));
    icon->addChild(mask, kCoolMaskTag, kCoolMaskTag);
}

void CStoreUI::_OnCellOpened(CDataParse& in)
{
    const int cell = in.ReadINT();
    const int result = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "CStoreUI 112106 short, dropped");
        return;
    }
    // Only the cells after the opened ones, up to the reported one, whatever next cell an
    // earlier 112105 named.
    if (result == 1 && cell > m_nOpenCount && cell <= kMaxCells) {
        // Opens the whole span: with 40 opened and cell 45 reported, cells 41 to 45 lose their
        // lock, mask and waiting text.
        for (int number = m_nOpenCount + 1; number <= cell; ++number) {
            CItemIconBox* icon = m_pCells[number - 1];
            if (!icon) continue;
            if (icon->GetIsFreeze()) icon->Freeze(false);
            icon->FlashUI();
            icon->removeChildByTag(kCoolMaskTag);
            icon->SetText("");
        }
        m_nOpenCount = cell;
    } else if (result == 1) {
        Sarnik::CLog::Log(kLog, "CStoreUI 112106: cell %d with %d opened, nothing opens", cell, m_nOpenCount);
    }
    // Runs for a refused opening as well, so the waiting time is asked for again after either
    // result.
    _ShowSpaceText();
    ReqOpenNextGridTime();
}

void CStoreUI::Update(float dt)
{
    // Counts the waiting time down locally and asks the server again every 20 seconds, which
    // corrects any drift. Without a window the interval starts over and no question is sent.
    if (m_fRequery > 0.f) {
        m_fRequery -= dt;
        m_fOpenTime -= dt;
    } else {
        if (m_pStoreUI) ReqOpenNextGridTime();
        m_fRequery = kRequeryInterval;
    }
    _UpdateSort(dt);
    if (m_pStoreUI && m_pOpenDialog) m_pOpenDialog->OnUpdate(dt);
    // Runs without a warehouse window too, since the editor can be open for the bag alone.
    UpdateSplit(dt);
}

// ---- split mode and the count editor ----

void CStoreUI::OnSplitStoreBtnClick(CWidget*)
{
    // State 0 is the normal mode and 1 the split mode. Leaving split mode also posts the message
    // that closes an open editor.
    if (m_eState == 0) {
        m_eState = 1;
        CreateSplitShow();
        PostInt(MsgId::kStoreBagState, 4);
        SetCaptionOrReport(m_pSplitBtn, kSplitModeCaption, m_strSplitWords);
    } else if (m_eState == 1) {
        m_eState = 0;
        RemoveSplitShow();
        SendMsg(MsgId::kStoreSplitClose, nullptr, 0);
        PostInt(MsgId::kStoreBagState, 5);
        SetCaptionOrReport(m_pSplitBtn, kSplitCaption, m_strSplitWords);
    } else {
        Sarnik::CLog::Log(kLog, "CStoreUI: split state %d", m_eState);
    }
}

void CStoreUI::CreateSplitShow()
{
    if (!m_pStoreUI) return;
    SEffectInfo record;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey("ui/ccyd", record);
    // If the effect table has no entry, the default values of the record are used for the
    // animation.
    COneAnimationShow* show = COneAnimationShow::CreateWithFile("animation/effect/ui/ccyd/");
    if (!show) {
        Sarnik::CLog::Log(kEffectLog, "仓库拆分特效创建失败");
        return;
    }
    show->setVisible(true);
    m_pSplitShow.reset(show);
    const engine::Vec2 at = m_pStoreUI->getPosition();
    const engine::Size size = m_pStoreUI->getContentSize();
    // Puts the effect at the middle of the window's right edge: a window at (100, 50) of 400 by
    // 300 gives (500, 200).
    show->setPosition(at.x + size.width, at.y + size.height / 2);
    show->SetAnimation(record.ActionID, 0, record.Loop, 0, 0.2f);
    show->setScale(record.Scale);
    m_pStoreUI->addChild(show);
}

// CloseUI calls this before it drops the window, while the form can still give up its child.
void CStoreUI::RemoveSplitShow()
{
    if (!m_pSplitShow) return;
    if (m_pStoreUI) m_pStoreUI->removeChild(m_pSplitShow.get(), true);
    m_pSplitShow.reset();
}

// Finds the stack to split, from source 1, the warehouse, or 2, the bag. The editor keeps the id
// and not the pointer, because the item may be deleted while the editor is open.
CItem* CStoreUI::_SplitStack() const
{
    if (m_nSplitType == 1) return GetItemInfoByEntityID(m_llSplitItemId);
    if (m_nSplitType == 2) {
        CBackPackage* bag = CBackPackage::GetInstance();
        if (!bag) return nullptr;
        const int cell = bag->GetPackage().GetCellId(m_llSplitItemId);
        return cell > 0 ? bag->GetPackage().GetItem(cell) : nullptr;
    }
    return nullptr;
}

void CStoreUI::_OnOpenSplitUI(CDataParse& in)
{
    const unsigned long long instanceId = in.ReadINT_64();
    const int source = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "CStoreUI 10066 short, dropped");
        return;
    }
    m_llSplitItemId = instanceId;
    // Id and source are kept even if the checks below fail; OnBtnConfirmClicked tests the source
    // and looks the stack up again.
    m_nSplitType = source;
    if (source != 1 && source != 2) {
        Sarnik::CLog::Log(kLog, "CStoreUI 10066: source %d", source);
        return;
    }
    CItem* item = _SplitStack();
    // An item that does not stack cannot be divided, so the editor does not open for it.
    if (!item || item->GetOverLapMax() <= 1) {
        Sarnik::CLog::Log(kLog, "CStoreUI 10066: item %llu missing or not stacking", instanceId);
        return;
    }
    // An open editor is pointed at the new stack and not built a second time.
    if (m_pSplitForm) {
        ReSetInfo(item);
        return;
    }
    if (!m_split.Load(kSplitLayout)) {
        Sarnik::CLog::Log(kLog, "CStoreUI: %s cannot be read", kSplitLayout);
        return;
    }
    m_split.Bind("batch_btn_add_u1", m_pSplitAdd);
    m_split.Bind("batch_btn_reduce_u1", m_pSplitReduce);
    m_split.Bind("currency_btn_close_u1", m_pSplitClose);
    m_split.Bind("batch_btn_use_u1", m_pSplitConfirm);
    m_split.Bind("currency_btn711", m_pSplitMax);
    m_split.Bind("static_txt_mc", m_pSplitName);
    m_split.Bind("static_txt_sz", m_pSplitCountBox);
    m_split.Bind("currency_grid_11", m_pSplitGrid);
    if (!m_split.AllBound()) {
        Sarnik::CLog::Log(kLog, "CStoreUI: %s lacks a widget", kSplitLayout);
        m_split.Close();
        return;
    }
    SetTextOrReport(m_pSplitConfirm, kSplitConfirmCaption);
    m_pSplitClose->SetEventListener(this, CBOf(&CStoreUI::OnCloseBtnClicked));
    m_pSplitAdd->SetEventListener(this, CBOf(&CStoreUI::OnBtnAddClicked));
    // Off until ReSetInfo knows the size of the stack.
    m_pSplitAdd->SetIsEnable(false);
    m_pSplitReduce->SetEventListener(this, CBOf(&CStoreUI::OnBtnReduceClicked));
    m_pSplitConfirm->SetEventListener(this, CBOf(&CStoreUI::OnBtnConfirmClicked));
    m_pSplitMax->SetEventListener(this, CBOf(&CStoreUI::OnBuyMaxNumClicked));
    m_pSplitCountBox->SetMaxTextNum(kMaxCountDigits);
    m_pSplitCountBox->SetIsHideContent(false);
    m_pSplitCountBox->SetTextChangeListener(this, static_cast<ObjectTextHandler>(&CStoreUI::OnBuyNumChange));
    m_pSplitCountBox->SetAttachListener(this, CBOf(&CStoreUI::OnBuyNumInput));
    m_pSplitCountBox->SetDetachListener(this, CBOf(&CStoreUI::OnBuyNumLeave));
    if (!m_split.Place()) {
        m_split.Close();
        return;
    }
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    m_pSplitForm->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    m_pSplitForm->setPosition(engine::Vec2(frame.width / 2, frame.height / 2));
    // Comes last because it needs the placed form and the bound widgets.
    ReSetInfo(item);
}

void CStoreUI::ReSetInfo(CItem* item)
{
    if (!item || !m_pSplitForm || !m_pSplitGrid || !m_pSplitName || !m_pSplitCountBox || !m_pSplitAdd ||
        !m_pSplitReduce || !m_pSplitMax)
        return;
    m_pSplitName->SetText(item->GetItemName());
    if (item->GetItemCurrentNum() <= 1) {
        m_nSplitMax = 1;
        m_pSplitAdd->SetIsEnable(false);
        m_pSplitMax->SetIsEnable(false);
        m_pSplitCountBox->SetIsEnable(false);
    } else {
        // One piece has to stay behind: a stack of 20 allows 1 to 19. A single piece, handled
        // above, is fixed at 1 with the controls off.
        m_nSplitMax = item->GetItemCurrentNum() - 1;
        m_pSplitAdd->SetIsEnable(true);
        m_pSplitMax->SetIsEnable(true);
        m_pSplitCountBox->SetIsEnable(true);
    }
    m_nSplitCount = 1;
    m_pSplitReduce->SetIsEnable(false);
    _ShowSplitCount();
    // A re-targeted editor shows only the new stack.
    if (m_pSplitIcon) {
        m_pSplitIcon->UnBinding();
        m_pSplitForm->removeChild(m_pSplitIcon, true);
        m_pSplitIcon = nullptr;
    }
    // A new box is made for each stack shown; the warehouse or the bag goes on owning the item
    // bound to it.
    CItemIconBox* icon = CItemIconBox::Node(m_pSplitForm, false, 0, 0);
    if (!icon) return;
    const engine::Size grid = m_pSplitGrid->getContentSize();
    icon->setPosition(engine::Vec2(m_pSplitGrid->getPosition().x + grid.width / 2,
                                   m_pSplitGrid->getPosition().y + grid.height / 2));
    icon->Init(true);
    if (icon->GetIsFreeze()) icon->Freeze(false);
    icon->Binding(item);
    m_pSplitForm->addChild(icon);
    m_pSplitIcon = icon;
}

// Clearing source and cell also ends the wait for a split piece, since _OnBagSplitArrived no
// longer finds a match. The icon lets go of its item before the form that holds it closes.
void CStoreUI::OnCloseSplitUI()
{
    m_llSplitItemId = 0;
    m_nSplitType = 0;
    m_nSplitCell = -1;
    if (m_pSplitIcon) m_pSplitIcon->UnBinding();
    m_pSplitIcon = nullptr;
    m_split.Close();
}

void CStoreUI::_ShowSplitCount()
{
    if (m_pSplitCountBox) m_pSplitCountBox->SetText(IntToString(m_nSplitCount));
}

// Also called by UpdateSplit while the button is held. With a maximum of 19, a step from 18 gives
// 19 and turns the button off; a further call stays at 19.
void CStoreUI::OnBtnAddClicked(CWidget*)
{
    if (!m_pSplitAdd || !m_pSplitReduce) return;
    m_pSplitAdd->SetIsEnable(true);
    m_pSplitReduce->SetIsEnable(true);
    ++m_nSplitCount;
    if (m_nSplitCount >= m_nSplitMax) {
        m_nSplitCount = m_nSplitMax;
        m_pSplitAdd->SetIsEnable(false);
    }
    _ShowSplitCount();
}

void CStoreUI::OnBtnReduceClicked(CWidget*)
{
    if (!m_pSplitAdd || !m_pSplitReduce) return;
    m_pSplitAdd->SetIsEnable(true);
    m_pSplitReduce->SetIsEnable(true);
    // The lower end is 1. A press from 2 reaches 1 with the button still on; the next press leaves
    // the count at 1 and turns it off.
    if (m_nSplitCount <= 1) {
        m_pSplitReduce->SetIsEnable(false);
        return;
    }
    --m_nSplitCount;
    if (m_nSplitCount <= 0) {
        m_nSplitCount = 0;
        m_pSplitReduce->SetIsEnable(false);
    }
    if (m_nSplitCount >= m_nSplitMax) {
        m_nSplitCount = m_nSplitMax;
        m_pSplitAdd->SetIsEnable(false);
    }
    _ShowSplitCount();
}

void CStoreUI::OnBuyMaxNumClicked(CWidget*)
{
    if (!m_pSplitAdd || !m_pSplitReduce) return;
    // Jumps to the largest part that can be split off, which ReSetInfo worked out from the stack.
    m_nSplitCount = m_nSplitMax;
    m_pSplitAdd->SetIsEnable(true);
    m_pSplitReduce->SetIsEnable(true);
    if (m_nSplitCount <= 0) {
        m_nSplitCount = 0;
        m_pSplitReduce->SetIsEnable(false);
    }
    if (m_nSplitCount >= m_nSplitMax) m_pSplitAdd->SetIsEnable(false);
    _ShowSplitCount();
}

// Takes a typed count and limits it to the maximum: 50 with a maximum of 19 becomes 19. A 0 is
// allowed to stand while typing; OnBtnConfirmClicked refuses it.
void CStoreUI::OnBuyNumChange(const std::string& text)
{
    if (!m_pSplitAdd || !m_pSplitReduce) return;
    m_nSplitCount = StringToInt(text.c_str());
    m_pSplitAdd->SetIsEnable(true);
    m_pSplitReduce->SetIsEnable(true);
    if (m_nSplitCount <= 0) {
        m_nSplitCount = 0;
        m_pSplitReduce->SetIsEnable(false);
    }
    if (m_nSplitCount >= m_nSplitMax) {
        m_nSplitCount = m_nSplitMax;
        m_pSplitAdd->SetIsEnable(false);
    }
    _ShowSplitCount();
}

void CStoreUI::OnBuyNumInput(CWidget*) {}

void CStoreUI::OnBuyNumLeave(CWidget*) {}

// A warehouse stack is split with one request. A bag stack takes two steps: the piece goes to a
// free bag cell first, and _OnBagSplitArrived then sends it on to the warehouse.
void CStoreUI::OnBtnConfirmClicked(CWidget*)
{
    // A source the editor cannot serve has no target: the split cell says so.
    if (m_nSplitType != 1 && m_nSplitType != 2) {
        Sarnik::CLog::Log(kLog, "CStoreUI: split source %d", m_nSplitType);
        m_nSplitCell = -1;
        return;
    }
    // The stack is read again: it may have changed since the editor opened, and only a
    // count it can give goes to the server.
    CItem* stack = _SplitStack();
    if (!stack) {
        Sarnik::CLog::Log(kLog, "CStoreUI: split item %llu is gone", m_llSplitItemId);
        return;
    }
    const int pieces = stack->GetItemCurrentNum();
    // The same limit as in ReSetInfo, worked out from the present count: if a stack of 20 shrank
    // to 5 meanwhile, 4 is the most and an old choice of 10 is refused.
    const int most = pieces > 1 ? pieces - 1 : 1;
    if (m_nSplitCount < 1 || m_nSplitCount > most) {
        Sarnik::CLog::Log(kLog, "CStoreUI: split count %d of a stack of %d, nothing sent", m_nSplitCount, pieces);
        return;
    }
    int target = -1;
    if (m_nSplitType == 1) {
        // Already counts from 1, so unlike in ReqMoveItemTo nothing is added before sending.
        // Without a free cell no request goes out.
        target = GetUnBindingItemGridID();
        if (target < 0) return;
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kStoreMoveRequest));
        request.PushUInt64(m_llSplitItemId);
        request.PushInt(target);
        request.PushInt(m_nSplitCount);
        request.PushInt(m_nNpcId);
        Send(request);
    } else if (m_nSplitType == 2) {
        CBackPackage* bag = CBackPackage::GetInstance();
        target = bag ? bag->GetUnUsedCell() : -1;
        if (target < 0) return;
        bag->ReqItemMoveTo(m_llSplitItemId, target, m_nSplitCount);
    }
    // Kept so that _OnBagSplitArrived can tell the awaited piece from other arrivals.
    m_nSplitCell = target;
}

void CStoreUI::OnCloseBtnClicked(CWidget*) { SendMsg(MsgId::kStoreSplitClose, nullptr, 0); }

// Repeats the step while a button is held. The first repeat comes after 0.5 seconds, the next
// after 0.4, 0.3 and 0.2, and from then on every 0.1. Letting go of both buttons resets the pace;
// if both are held, adding wins.
void CStoreUI::UpdateSplit(float dt)
{
    if (!m_pSplitForm || !m_pSplitAdd || !m_pSplitReduce) return;
    const bool add = m_pSplitAdd->GetIsTouched();
    const bool reduce = m_pSplitReduce->GetIsTouched();
    if (!add && !reduce) {
        m_fHeldTime = 0.f;
        m_fRepeatInterval = kFirstRepeat;
        return;
    }
    m_fHeldTime += dt;
    if (m_fHeldTime < m_fRepeatInterval) return;
    if (add)
        OnBtnAddClicked(m_pSplitAdd);
    else
        OnBtnReduceClicked(m_pSplitReduce);
    m_fHeldTime = 0.f;
    // The limit lies a little above 0.1, so rounding in the repeated subtraction cannot take the
    // interval down to 0.
    if (m_fRepeatInterval > 0.12f) m_fRepeatInterval -= 0.1f;
}

// Passes a piece split off in the bag on to the warehouse. It acts when the source is the bag,
// cell and count match what was confirmed, and the warehouse has an unlocked empty cell; otherwise
// the piece stays in the bag.
void CStoreUI::_OnBagSplitArrived(int cell, CItem* item)
{
    CStoreUI* store = GetInstance();
    if (!store || !item || store->m_nSplitType != 2 || cell != store->m_nSplitCell ||
        item->GetItemCurrentNum() != store->m_nSplitCount || store->GetUnBindingItemGridID() <= 0)
        return;
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kStorePutRequest));
    request.PushInt(cell);
    // The bag finishes the split: it names no NPC.
    request.PushInt(0);
    Send(request);
    // Closing the editor also clears the awaited cell and source, so a later arrival in the same
    // bag cell is not sent on.
    SendMsg(MsgId::kStoreSplitClose, nullptr, 0);
}

} // namespace Dax
