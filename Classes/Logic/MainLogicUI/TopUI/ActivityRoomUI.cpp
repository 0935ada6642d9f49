/*
 * Builds, runs and takes down the activity window, a main form with tabs for the daily check, the
 * online gifts and the activation codes. CreateUI runs _Init, which loads the sprite sheet, builds
 * the pages in turn and stops with false at the first failing step. Afterwards MessagePro hands
 * incoming messages to the method that reads them, while the tab handlers switch the online
 * polling. _Clear, called by the destructor, undoes a full or half-finished build. Icon boxes are
 * made from the three batches set by _InitItemImage, and the item builders at the end leave their
 * results to the caller.
 */
#include "Logic/MainLogicUI/TopUI/ActivityRoomUI.h"

#include <new>

#include "Config/ActivitionItem.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Log.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/MainLogicUI/TopUI/LayerWebView.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Eneity/Role/Role.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CActivityRoomUI::kLayout = "ui/activity.ui";
const char* const CActivityRoomUI::kDailyLayout = "ui/activity_dailycheck.ui";
const char* const CActivityRoomUI::kGiftLayout = "ui/activity_gift.ui";
const char* const CActivityRoomUI::kSheet = "ui/daycheck.plist";
// The texture is cached under its own key, so _Clear removes it in a separate step after the
// frames of kSheet.
const char* const CActivityRoomUI::kSheetTexture = "ui/daycheck.pvr";
const char* const CActivityRoomUI::kSignWageTable = "res/d_sign_wage.res";
const char* const CActivityRoomUI::kLog = "CActivityRoomUI.log";
const char* const CActivityRoomUI::kEndpointSection = "giftcode";

namespace {

const char* const kSource = __FILE__;
const char* const kTabs = "lable";
const char* const kDailyTab = "dailycheck";
const char* const kOnlineTab = "onlinegift";
const char* const kCodeTab = "activationcode";
const char* const kCodeRewardTab = "getactivationgcode";
const char* const kDailyBox = "dailycheck_form";
const char* const kOnlineBox = "onlinegift_form";
const char* const kCodeForm = "activationcode_form";
const char* const kCodeRewardForm = "getactivationgcode_form";
// Back, item, fore: the order of the slots in _InitItemImage. Swapping two entries would put a
// texture on the wrong batch.
const char* const kIconSheets[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
const char* const kDefaultImage = "currency_grid_mask.png";

// The values index the `places` array in InitContentTxt, so both must keep the same order.
enum EWhere { kMain, kCodeReward, kCode, kDaily, kOnline };

struct SCaption {
    EWhere where;
    const char* name;
    int textId;
};

// Each row has to name a widget that casts to CStaticText, tabs and buttons included. One row that
// is not found makes InitContentTxt, and with it _Init, fail.
const SCaption kCaptions[] = {
    {kMain, "static_name", 102810094},       {kMain, kDailyTab, 102810093},
    {kMain, kOnlineTab, 102810091},          {kMain, kCodeTab, 102810089},
    {kMain, kCodeRewardTab, 102810084},      {kCodeReward, "static_txt6", 102810083},
    {kCodeReward, "static_txt7", 102810082}, {kCodeReward, "static_txt8", 102810081},
    {kCodeReward, "static_txt10", 102810079}, {kCodeReward, "static_txt9", 102810080},
    {kCode, "static_txt1", 102810088},       {kCode, "static_txt2", 102810087},
    {kCode, "static_txt3", 102810086},       {kCode, "static_txt4", 102810085},
    {kDaily, "getelse_txt", 102810100},      {kDaily, "2times", 102810099},
    {kDaily, "5times", 102810098},           {kDaily, "10times", 102810097},
    {kDaily, "17times", 102810096},          {kDaily, "26times", 102810095},
    {kDaily, "receive_btn", 102810102},      {kDaily, "sign_btn", 102810101},
    {kOnline, "static_txt1", 102810111},     {kOnline, "currency_btn721", 102810110},
    {kOnline, "static_txt4", 102810109},     {kOnline, "static_txt7", 102810108},
    {kOnline, "currency_btn211", 102810107}, {kOnline, "static_txt10", 102810106},
    {kOnline, "static_txt11", 102810105},    {kOnline, "static_txt12", 102810104},
};

template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

typedef void (CObjectBase::*Handler)(CWidget*);
template <class T>
Handler H(void (T::*member)(CWidget*))
{
    return static_cast<Handler>(member);
}

// Takes the pointer by reference so that the member itself becomes null and a second call does
// nothing. The parent lets go first, then the room gives up its own reference, which must come
// from an earlier retain.
void Release(CWidgetForm*& form)
{
    if (!form)
        return;
    form->removeFromParentAndCleanup(true);
    form->release();
    form = nullptr;
}

}  // namespace

// The entries of both lists belong to the row and go with it.
SSignWage::~SSignWage()
{
    nDays = 0;
    for (SItem* item : first)
        delete item;
    for (SItem* item : second)
        delete item;
    first.clear();
    second.clear();
}

// `received` holds raw pointers, which clearing the vector alone would not free. _ReadWageInfo
// swaps the lists, so that no two vectors hold the same entries.
SWageInfo::~SWageInfo()
{
    states.clear();
    ClearFruitInfo(received);
}

// Leaves the room idle: with m_bPolling and m_bDrawing false, update does nothing until the online
// page or the gift button is used. The null members also let _Clear run on a room whose window was
// never built.
CActivityRoomUI::CActivityRoomUI()
    : CSingleton(kSource, "CActivityRoomUI", __LINE__),
      m_pMainForm(nullptr),
      m_fHomeX(0.f),
      m_fHomeY(0.f),
      m_bSheetLoaded(false),
      m_pWebView(nullptr),
      m_bPolling(false),
      m_fPollCountdown(60.f),
      m_fDrawCountdown(-1.f),
      m_bDrawing(false),
      m_fShuffleTimer(-1.f),
      m_pBatchItemBack(nullptr),
      m_pBatchItem(nullptr),
      m_pBatchItemFore(nullptr),
      m_pDailyForm(nullptr),
      m_pSelectedRewardTab(nullptr),
      m_pRewardLable(nullptr),
      m_pMonthText(nullptr),
      m_pSignCountText(nullptr),
      m_pSignBtn(nullptr),
      m_pReceiveBtn(nullptr),
      m_pPayVipBtn(nullptr),
      m_pGiftForm(nullptr),
      m_pEditBox(nullptr),
      m_pSendBtn(nullptr),
      m_pCloseBtn(nullptr),
      m_pWebBtn(nullptr),
      m_pPasteBtn(nullptr),
      m_pGetCodeForm(nullptr),
      m_bOwnsCodeList(false)
{
    for (int i = 0; i < kRewardTabs; ++i) {
        m_pRewardTabs[i] = nullptr;
        m_pRewardForms[i] = nullptr;
    }
}

CActivityRoomUI::~CActivityRoomUI()
{
    _Clear();
}

CActivityRoomUI* CActivityRoomUI::GetInstance()
{
    CActivityRoomUI* room = CSingleton<CActivityRoomUI>::GetInstance();
    if (!room)
        AssertError(kSource, "GetInstance", __LINE__);
    return room;
}

// _Init sends 1 as its last step and _Clear sends 2 as its first. _Clear does so after a failed
// build too, so a 2 can arrive without a 1 before it.
void CActivityRoomUI::_RaiseOperator(int value)
{
    COperatorEvent event;
    event.nOperateId = kOperation;
    event.nValue = value;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

bool CActivityRoomUI::CreateUI()
{
    return _Init();
}

bool CActivityRoomUI::_Init()
{
    // Loaded and flagged before the first step that can return early, so _Clear takes the sheet
    // out again however far the build got.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_bSheetLoaded = true;

    m_pMainForm = CWidgetForm::Node(kLayout);
    if (!m_pMainForm) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_Init node huodong.ui failed!!!");
        return false;
    }
    // The room's own reference, given back by Release in _Clear.
    m_pMainForm->retain();
    m_fHomeX = m_pMainForm->getPositionX();
    m_fHomeY = m_pMainForm->getPositionY();

    // Checks class as well as name, because the tab widgets are used without another test at the
    // end of this method.
    if (!Child<CTab>(m_pMainForm, kTabs) || !Child<CCheckbox>(m_pMainForm, kCodeTab) ||
        !Child<CCheckbox>(m_pMainForm, kCodeRewardTab) || !Child<CCheckbox>(m_pMainForm, kDailyTab) ||
        !Child<CWidgetForm>(m_pMainForm, kDailyBox) || !Child<CCheckbox>(m_pMainForm, kOnlineTab) ||
        !Child<CWidgetForm>(m_pMainForm, kOnlineBox)) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_Init get the child of huodong.ui failed!!!");
        engine::Log::print("CActivityRoomUI", "%s lacks a tab or a page container", kLayout);
        return false;
    }
    if (!_ReadSignRewardInfo()) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_Init read reward info failed!!!");
        return false;
    }
    if (!_InitSendActCodeForm()) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_Init Init SendActCode Form failed!!!");
        return false;
    }
    if (!_InitGetActCodeForm()) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_Init Init GetActCode Form failed!!!");
        return false;
    }
    if (!_InitDailyCheckForm()) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_Init init daily check form failed!!!");
        return false;
    }
    if (!_InitOnlineGiftForm()) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_Init init online gift form failed!!!");
        return false;
    }
    // Has to follow the pages: currency_btn721, for one, belongs to m_pGiftForm, which
    // _InitOnlineGiftForm hangs into the online box that is searched here.
    if (!InitContentTxt())
        return false;

    m_pWebView = CLayerWebView::create();
    if (!m_pWebView) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_Init create web view failed!!!");
        return false;
    }
    // The view gets no parent in this method, so this reference keeps it alive until _Clear.
    m_pWebView->retain();
    m_pWebView->setContentSize(m_pMainForm->getContentSize());
    m_pWebView->setVisible(false);

    CTab* tabs = Child<CTab>(m_pMainForm, kTabs);
    CCheckbox* daily = Child<CCheckbox>(m_pMainForm, kDailyTab);
    CCheckbox* online = Child<CCheckbox>(m_pMainForm, kOnlineTab);
    CCheckbox* code = Child<CCheckbox>(m_pMainForm, kCodeTab);
    CCheckbox* codeReward = Child<CCheckbox>(m_pMainForm, kCodeRewardTab);
    // The daily page opens first. Its request is sent directly, and the listeners are attached
    // only after the selection, so no tab handler set below can run for this first choice.
    _GetDailyCheckInfo();
    tabs->SetSelCheckBox(daily);

    daily->SetEventListener(this, H(&CActivityRoomUI::_OnDailyTabClicked));
    online->SetEventListener(this, H(&CActivityRoomUI::_GetOnlineWageInfo));
    code->SetEventListener(this, H(&CActivityRoomUI::_OnActivityTabClicked));
    codeReward->SetEventListener(this, H(&CActivityRoomUI::_OnActivityTabClicked));

    const CLoginData* login = CLoginData::GetInstance();
    const CSystemSetting* settings = CSystemSetting::GetInstance();
    const bool hideVip = settings && settings->getHideVip();
    // Without login data the platform is 0, which matches neither branch and leaves the code tabs
    // as the layout has them. On 103 they can only be hidden, while 114 sets them either way.
    const int platform = login ? login->m_nPlatformId : 0;
    if (platform == 103) {
        if (hideVip) {
            code->setVisible(false);
            codeReward->setVisible(false);
        }
    } else if (platform == 114) {
        code->setVisible(!hideVip);
        codeReward->setVisible(!hideVip);
    }

    if (CRole* hero = CRole::GetInstance())
        m_listeners.Listen(hero, CVipChangeEvt::EventName, this, &CActivityRoomUI::_OnVipChange);
    _RaiseOperator(1);
    return true;
}

// Sets all captions or none: the first pass finds the widgets and returns false at the first gap,
// the second writes the texts. A missing form needs no test of its own, since Child returns null
// for it.
bool CActivityRoomUI::InitContentTxt()
{
    CWidgetForm* places[5] = {m_pMainForm, Child<CWidgetForm>(m_pMainForm, kCodeRewardForm),
                              Child<CWidgetForm>(m_pMainForm, kCodeForm), Child<CWidgetForm>(m_pMainForm, kDailyBox),
                              Child<CWidgetForm>(m_pMainForm, kOnlineBox)};
    CStaticText* found[sizeof kCaptions / sizeof kCaptions[0]];
    size_t n = 0;
    for (const SCaption& caption : kCaptions) {
        CStaticText* widget = Child<CStaticText>(places[caption.where], caption.name);
        if (!widget)
            return false;
        // Each row adds exactly one widget or ends the method, so found[i] belongs to
        // kCaptions[i].
        found[n++] = widget;
    }
    for (size_t i = 0; i < n; ++i)
        found[i]->SetText(UIText(kCaptions[i].textId));
    return true;
}

// The pages go before the main form that holds them, and the forms before the items: icon boxes
// are bound to CItem objects and would otherwise point at deleted ones. A null main form means
// that no page was built, so only the second half has work to do.
void CActivityRoomUI::_Clear()
{
    _RaiseOperator(2);
    if (m_pMainForm) {
        Release(m_pGetCodeForm);
        Release(m_pDailyForm);
        Release(m_pGiftForm);
        if (m_pWebView) {
            m_pWebView->release();
            m_pWebView = nullptr;
        }
        Release(m_pMainForm);
        for (CItem* item : m_codeItems)
            delete item;
        m_codeItems.clear();
        // The boxes hang in a form, which lets them go, so only the list of pointers is emptied.
        m_codeBoxes.clear();
        for (SSignWage* row : m_signWages)
            delete row;
        m_signWages.clear();
        for (std::vector<CItem*>& items : m_tabItems) {
            for (CItem* item : items)
                delete item;
            items.clear();
        }
        m_drawNumbers.clear();
        ClearFruitInfo(m_drawRewards);
        // The CActivitionItem instance can be reached from elsewhere, so it is destroyed only when
        // the flag says that this room owns it.
        if (m_bOwnsCodeList) {
            CActivitionItem::DestroyInstance();
            m_bOwnsCodeList = false;
        }
        m_listeners.Clear();
    }
    // A build that stopped before its window still loaded the sheet and may have read
    // the table; nothing of it outlives the room.
    for (SSignWage* row : m_signWages)
        delete row;
    m_signWages.clear();
    if (m_bSheetLoaded) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
        m_bSheetLoaded = false;
    }
    m_drawNumbers.clear();
    ClearFruitInfo(m_drawRewards);
    if (!IsRegistered())
        AssertError(kSource, "_Clear", __LINE__);
    ClearInstance();
}

void CActivityRoomUI::CloseUI()
{
    SendMsg(289, nullptr, 0);
}

// Payload and length are passed on untested; a reader such as _SelectPage finds out from its
// parser whether the data was long enough. Ids not listed have no effect.
void CActivityRoomUI::MessagePro(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case 290:
        _SelectPage(payload, length);
        break;
    case 137151:
        _ShowActResult(payload, length);
        break;
    case 152101:
        _ReadSignWageInfo(payload, length);
        break;
    case 152102:
        _ReadWageInfo(payload, length);
        break;
    case 152103:
        _ReadGetGiftInfo(payload, length);
        break;
    default:
        break;
    }
}

void CActivityRoomUI::_SelectPage(const void* payload, unsigned int length)
{
    CDataParse in;
    in.SetData(payload, payload ? length : 0, true);
    const int page = in.ReadINT();
    if (in.Failed()) {
        engine::Log::print("CActivityRoomUI", "290 of %u bytes has no page: dropped", length);
        return;
    }
    CTab* tabs = Child<CTab>(m_pMainForm, kTabs);
    CCheckbox* online = Child<CCheckbox>(m_pMainForm, kOnlineTab);
    CCheckbox* daily = Child<CCheckbox>(m_pMainForm, kDailyTab);
    if (!m_pMainForm || !tabs || !online || !daily)
        return;
    // 1 is the daily check and 2 the online gifts; another number changes nothing. Each branch
    // selects the tab and sends the page's request itself, and page 2 thereby starts the polling
    // as well.
    if (page == 1) {
        tabs->SetSelCheckBox(daily);
        _GetDailyCheckInfo();
    } else if (page == 2) {
        tabs->SetSelCheckBox(online);
        _GetOnlineWageInfo(online);
    }
}

// ---- item icons shared by the pages ----

bool CActivityRoomUI::_InitItemImage(CWidgetForm* form)
{
    // The activation code form must exist first, even though the batches are hung into the form
    // that is passed in.
    if (!m_pGetCodeForm) {
        Sarnik::CLog::Log(kLog, "CActivitRoomUI::_InitItemImage the get act code form is null!!!");
        return false;
    }
    static const char* const kFailures[3] = {
        "CActivityRoomUI::_InitItemImage create m_pBatchItemBack failed!!!",
        "CActivityRoomUI::_InitItemImage create m_pBatchItem failed!!!",
        "CActivityRoomUI::_InitItemImage create m_pBatchItemFore failed!!!",
    };
    // The members get plain pointers without a retain, so the form that takes the batches as
    // children keeps them alive. A later call overwrites them, and _NewIconBox then works with the
    // newest set. A failure midway leaves the slots filled so far as they are.
    engine::SpriteBatch** slots[3] = {&m_pBatchItemBack, &m_pBatchItem, &m_pBatchItemFore};
    for (int i = 0; i < 3; ++i) {
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kIconSheets[i]);
        engine::SpriteBatch* batch = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
        if (!batch) {
            Sarnik::CLog::Log(kLog, "%s", kFailures[i]);
            return false;
        }
        batch->setAnchorPoint(engine::Vec2(0, 0));
        if (form)
            form->addChild(batch);
        *slots[i] = batch;
    }
    return true;
}

CItemIconBox* CActivityRoomUI::_NewIconBox()
{
    // Uses the batches set by _InitItemImage, which therefore has to run before this.
    SItemIconBoxParam param(m_pBatchItemBack, m_pBatchItem, m_pBatchItemFore, 0, 0);
    param.size = engine::Size(0, 0);
    return CItemIconBox::Node(&param);
}

void CActivityRoomUI::_SetUpIconBox(CItemIconBox* box, CWidgetForm* form)
{
    // A null box is let through quietly, so the result of _NewIconBox can be passed in without a
    // test.
    if (!box)
        return;
    // The mask is the box's own background frame, drawn under the item's picture.
    box->SetDefaultColor(kDefaultImage);
    // Init centres the cell on the placed box: an entry without an item keeps its place.
    box->Init(false);
    box->SetClickOnceListener(this, H(&CActivityRoomUI::_OnItemClicked));
    if (form)
        form->addChild(box);
}

void CActivityRoomUI::_OnItemClicked(CWidget* widget)
{
    // One handler serves all boxes: the item comes from the box that was tapped, and a box without
    // an item does nothing.
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CItem* item = box ? box->GetBindingItem() : nullptr;
    if (!item)
        return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, kTipSource, 0);
}

// Gives the caller a new item to keep and delete, unlike _MakeTemporaryItem, whose object stays in
// a unique_ptr. Null means that the template store, the template or the object was not to be had,
// with a log line for each case.
CItem* CActivityRoomUI::_MakeBoundItem(int id, int count)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!templates) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_CreateItem the item info is null!!!");
        return nullptr;
    }
    ITemplet* templet = templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id));
    if (!templet) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_CreateItem get the template info failed!!!");
        return nullptr;
    }
    // Of the template's own class: an equipment reward is an equipment and shows its tip.
    ITemplet* made =
        templates->CreateObjectBySpcTP(templet->ClassType(), static_cast<unsigned long>(id), ECT_ITEM, nullptr);
    // The cast can fail on an existing object, so `made` is kept apart: it is what gets deleted
    // then, and deleting a null pointer is allowed.
    CItem* item = dynamic_cast<CItem*>(made);
    if (!item) {
        delete made;
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_CreateItem malloc memory failed!!!");
        return nullptr;
    }
    item->SetIsBind(1);
    item->SetItemCurrentNum(count);
    return item;
}

// The two overloads differ only in the fields they read, nItemId and nCount here, id and num in
// the other. In both the item returned is the caller's to delete.
CItem* CActivityRoomUI::_CreateItem(const SItem* entry)
{
    if (!entry) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_CreateItem the item info is null!!!");
        return nullptr;
    }
    return _MakeBoundItem(entry->nItemId, entry->nCount);
}

CItem* CActivityRoomUI::_CreateItem(const SActivitionItemInfo* entry)
{
    if (!entry) {
        Sarnik::CLog::Log(kLog, "CActivityRoomUI::_CreateItem the item info is null!!!");
        return nullptr;
    }
    return _MakeBoundItem(entry->id, entry->num);
}

}  // namespace Dax
