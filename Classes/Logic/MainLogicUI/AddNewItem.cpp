/*
 * Presents one bag item by its instance id and offers to use it. Init can be called again at any
 * time: it drops the old window and its sprite sheet, builds both anew and lets _SetInfo fill in
 * the item. _SetInfo stores the instance id and the template id for the handlers. Using goes
 * mainly by template, so the stack consumed may be another one than the stack shown. The popup
 * asks for its own removal by posting kNewItemClose.
 */
#include "Logic/MainLogicUI/AddNewItem.h"

#include <algorithm>
#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "ShowObject/GameGuide.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CAddNewItem::kLayout = "ui/newitem.ui";
const char* const CAddNewItem::kSheet = "ui/newitem.plist";
const char* const CAddNewItem::kTexture = "ui/newitem.pvr";

namespace {

const char* const kTag = "CAddNewItem";
const int kUseText = 107210002;
const unsigned int kCountAlign = 40;
const int kConfirmKind = 3;
const int kTipFromBag = 1;
const int kTipReadOnly = 5;
const float kBatchPlace = -10.0f;
// Templates that open a panel once used, and the function that must be open.
const int kDressPageItem = 3017, kDressPageFunction = 209;
const short kDressPage = 6;
const int kSkillPageItem = 18138, kSkillPageFunction = 504;
const short kSkillPage = 4;

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }
void Post(unsigned int id, const CDataBuff& payload) {
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// Without a guide every function counts as closed.
bool FunOpen(int id) {
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(id);
}

}  // namespace

CAddNewItem::CAddNewItem() {}

CAddNewItem::~CAddNewItem() { _DestroyMainForm(true); }

// Safe to repeat, since each part is released only if it is held. The sheet flag is tested as well
// because a failed layout load leaves the sheet in the cache without a window. The window goes
// first, so that its widgets are closed before their frames and texture are removed.
void CAddNewItem::_DestroyMainForm(bool unload) {
    if (!m_window.GetWindow() && !m_bSheet) return;
    m_window.Close();
    if (unload && m_bSheet) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
        m_bSheet = false;
    }
}

void CAddNewItem::Init(CDataParse& parser) {
    // The payload is read before anything changes: a short one leaves the shown item.
    const unsigned long long instanceId = parser.ReadINT_64();
    if (parser.Failed()) {
        ReportNoFileInfo("299 cut short, dropped");
        // An open popup keeps its current item after a short payload; only an empty one asks to be
        // closed.
        if (!m_window.GetWindow()) Post(MsgId::kNewItemClose);
        return;
    }
    _DestroyMainForm(true);
    // The frames are put into the cache before the layout is loaded. The flag is set at once, so
    // the sheet is released by the next Init or the destructor even if a step below fails.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_bSheet = true;
    if (!m_window.Load(kLayout)) {
        engine::Log::print(kTag, "CAddNewItem::Init is null!");
        Post(MsgId::kNewItemClose);
        return;
    }
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("currency_btn_banner_u1", m_pUse);
    m_window.Bind("icon_scdj", m_pIcon);
    m_window.Bind("icon_scwz", m_pNoticeIcon);
    m_window.Bind("static_txt_newietmmc", m_pName);
    if (!m_window.GetMissing().empty() || !m_window.GetMistyped().empty()) {
        // The line the popup has always written, shared with the equipment popup.
        engine::Log::print(kTag, "CAddNewEquip::Init get child failed!");
        // Only the window is closed here; m_bSheet stays set, and the sheet is released by the
        // next Init or the destructor.
        m_window.Close();
        Post(MsgId::kNewItemClose);
        return;
    }
    // The centre is the icon's position plus half its size: at (100, 40) with a size of 80 by 60
    // it is (140, 70), then converted to world space through the parent. _OnUseBtnClicked sends it
    // as the start of the flying picture.
    const engine::Size& size = m_pIcon->getContentSize();
    const engine::Vec2 centre(m_pIcon->getPosition().x + size.width / 2, m_pIcon->getPosition().y + size.height / 2);
    m_iconCentre = m_pIcon->getParent() ? m_pIcon->getParent()->convertToWorldSpace(centre) : centre;
    m_pUse->SetColor(255, 153, 18);
    m_pUse->SetText(UIText(kUseText));
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CAddNewItem::_OnCloseBtnClicked));
    m_pUse->SetEventListener(this, static_cast<WidgetCallBack>(&CAddNewItem::_OnUseBtnClicked));
    m_pIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CAddNewItem::_OnIconClicked));
    if (!m_window.Place()) {
        Post(MsgId::kNewItemClose);
        return;
    }
    _SetInfo(instanceId);
}

// The shown ids change only once the item has been found in the bag, so the handlers are not given
// an id that was already missing here.
void CAddNewItem::_SetInfo(unsigned long long instanceId) {
    CBackPackage* bag = CBackPackage::GetInstance();
    const int cell = bag ? bag->GetPackage().GetCellId(instanceId) : -1;
    CItem* item = bag ? bag->GetPackage().GetItem(cell) : nullptr;
    if (!item) {
        Post(MsgId::kNewItemClose);
        return;
    }
    m_nShownTemplate = static_cast<int>(item->GetTempleteId());
    m_llShownId = instanceId;

    m_pIcon->setVisible(true);
    m_pIcon->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_pIcon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
    m_pIcon->SetForeImage(item->GetItemImageName());
    m_pIcon->SetForeImageVisible(true);
    m_pIcon->SetText(" ");
    // This is the bag's count for the template, not the size of the shown stack. One item leaves
    // the blank text set above.
    const int held = bag->GetItemNum(m_nShownTemplate);
    if (held > 1) {
        m_pIcon->SetColor(255, 227, 132);
        m_pIcon->SetText(std::to_string(held));
        m_pIcon->SetAlign(kCountAlign);
    }
    m_pName->SetText(item->GetItemName());

    m_pNoticeIcon->setVisible(true);
    m_pNoticeIcon->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_pNoticeIcon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
    std::string picture;
    CGlobalInstanceMsg* globals = CGlobalInstanceMsg::GetInstance();
    // NoticeAdd supplies the picture's name without its extension. When it returns false, the
    // notice icon gets no foreground picture.
    if (globals && globals->NoticeAdd(m_nShownTemplate, picture)) {
        m_pNoticeIcon->SetForeImage(picture + ".png");
        m_pNoticeIcon->SetForeImageVisible(true);
    }
}

// Uses n items of the shown template, taken from as many stacks as needed. If the template has a
// confirmation text, nothing is used here; the request goes out as a confirmation message instead.
void CAddNewItem::_SendUseMsg(int n) {
    if (n <= 0) return;
    CGlobalInstanceMsg* globals = CGlobalInstanceMsg::GetInstance();
    const int confirmText = globals ? globals->NoticeImportantItem(m_nShownTemplate) : 0;
    if (confirmText != 0) {
        CDataBuff payload;
        payload.PushChar(static_cast<char>(kConfirmKind));
        payload.PushInt(confirmText);
        payload.PushUInt64(m_llShownId);
        payload.PushInt(1);
        Post(MsgId::kConfirmNotice, payload);
        return;
    }
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag) return;
    const CPackage& cells = bag->GetPackage();
    const int size = cells.GetPackageSize();
    // Bound stacks go first, whichever instance the popup shows.
    for (int bound = 1; bound >= 0 && n > 0; --bound) {
        for (int cell = 1; cell <= size && n > 0; ++cell) {
            CItem* item = cells.GetItem(cell);
            if (!item || static_cast<int>(item->GetTempleteId()) != m_nShownTemplate || item->GetIsBind() != bound)
                continue;
            const int stack = item->GetItemCurrentNum();
            bag->ReqUseItem(item->GetItemInstanceID(), std::min(n, stack));
            n -= stack;
        }
    }
}

void CAddNewItem::_OnCloseBtnClicked(CWidget* widget) {
    (void)widget;
    Post(MsgId::kNewItemClose);
}

void CAddNewItem::_OnUseBtnClicked(CWidget* widget) {
    (void)widget;
    CBackPackage* bag = CBackPackage::GetInstance();
    // The items may have been used up elsewhere while the popup was open.
    if (!bag || bag->GetItemNum(m_nShownTemplate) <= 0) {
        Post(MsgId::kNewItemClose);
        return;
    }
    const int cell = bag->GetPackage().GetCellId(m_llShownId);
    CItem* shown = bag->GetPackage().GetItem(cell);
    // The batch window opens only for a shown stack of more than one item whose batch sign is 1.
    // If the shown instance is gone but the template is still held, shown is null and a single
    // item is used.
    if (shown && shown->GetItemCurrentNum() > 1 && shown->GetUseBatchSign() == 1) {
        CDataBuff payload;
        payload.PushUInt64(m_llShownId);
        payload.PushFloat(kBatchPlace);
        payload.PushFloat(kBatchPlace);
        Post(MsgId::kBatchUseOpen, payload);
    } else {
        _SendUseMsg(1);
        // The picture comes from the template object and not from the bag, so it does not depend
        // on the used item still being there after the request.
        CTempletMgr* templates = CTempletMgr::GetInstance();
        ITemplet* templet =
            templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(m_nShownTemplate)) : nullptr;
        CItem* asItem = dynamic_cast<CItem*>(templet);
        if (CBackPackage::IsMakeBuff(m_nShownTemplate) && asItem) {
            CDataBuff payload;
            payload.PushInt(static_cast<int>(m_iconCentre.x));
            payload.PushInt(static_cast<int>(m_iconCentre.y));
            payload.PushString(asItem->GetItemImageName());
            Post(MsgId::kBuffFlight, payload);
        }
        // The order of the messages counts: close the panel, open it again, then choose the page,
        // which needs the panel to be there.
        if (m_nShownTemplate == kDressPageItem && FunOpen(kDressPageFunction)) {
            Post(MsgId::kCharacterPanelClose);
            Post(MsgId::kRowCharacterTap);
            CDataBuff page;
            page.PushShort(kDressPage);
            Post(MsgId::kCharacterPanelPage, page);
        }
        if (m_nShownTemplate == kSkillPageItem && FunOpen(kSkillPageFunction)) {
            Post(MsgId::kOpenSkillPanel);
            CDataBuff page;
            page.PushShort(kSkillPage);
            Post(MsgId::kSelectSkillTab, page);
        }
    }
    // Reached after a single use and after opening the batch window alike, so one press always
    // ends the popup.
    Post(MsgId::kNewItemClose);
}

void CAddNewItem::_OnIconClicked(CWidget* widget) {
    (void)widget;
    CBackPackage* bag = CBackPackage::GetInstance();
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!bag || !tips) return;
    // Looks for a bound instance first and an unbound one second, the same preference as in
    // _SendUseMsg. An id of 0 means none was found and leads to cell -1.
    unsigned long long id = bag->GetItemInstId(m_nShownTemplate, true);
    if (id == 0) id = bag->GetItemInstId(m_nShownTemplate, false);
    const int cell = id ? bag->GetPackage().GetCellId(id) : -1;
    if (CItem* item = bag->GetPackage().GetItem(cell)) {
        tips->ShowTips(item, kTipFromBag, cell);
        return;
    }
    // With no instance left in the bag, the tip is built from the template and shown in the
    // read-only mode with cell 0.
    CTempletMgr* templates = CTempletMgr::GetInstance();
    ITemplet* templet =
        templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(m_nShownTemplate)) : nullptr;
    if (CItem* item = dynamic_cast<CItem*>(templet)) tips->ShowTips(item, kTipReadOnly, 0);
}

}  // namespace Dax
