/*
 * Runs the bag window: a form with money texts and buttons, and a grid of 140 cells whose
 * pictures, marks, counts and cool-down masks follow the bag. Messages open and close the window
 * and switch its state, bag events redraw cells, and the frame update runs cool-downs, the
 * clear-up button's lock and finished effects. The state in m_cStatu decides what a tap or double
 * tap on a cell does. Nodes are retained while the window is open, whereas cool-downs and the lock
 * time outlast it. The cell links have to be set before the object is built, because the
 * constructor already subscribes through them.
 */
#include "Logic/Package/BackPackageUILogic.h"

#include <cmath>
#include <string>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/OpenCellData.h"
#include "Engine/ActionsExtra.h"
#include "Engine/Action.h"
#include "Engine/ProgressTimer.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/LayoutWords.h"
#include "Logic/Package/BagHero.h"
#include "Logic/Package/CItemUse.h"
#include "Logic/Package/ItemUseLinks.h"
#include "Logic/Package/OpenCellUI.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CDragEvent.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/gui/DragRecords.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CBackPackageUILogic::kLayout = "ui/package.ui";
const char* const CBackPackageUILogic::kGridLayout = "ui/itemsbar.ui";
const char* const CBackPackageUILogic::kSheet = "ui/bag.plist";

namespace {

CBackPackageUILogic::SCellLinks s_cellLinks;
// Each of these links is optional and is tested before it is called, so a link that is not set
// turns its feature off or yields a default.
CBackPackageUILogic::SWindowLinks s_links;
std::set<int> s_directPayChannels;

const char* const kLog = "BackPackageUI.log";
const char* const kSheetTexture = "ui/bag.pvr";
// The index is the layer GetBatch takes: 0 behind the items, 1 the item pictures, 2 the marks and
// digits in front.
const char* const kBatchFiles[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};

// Thirty-five columns by four rows make the 140 cells, laid out as seven pages of five columns,
// twenty cells a page.
const int kColumns = 35, kRows = 4, kPageCells = 20, kPageColumns = 5;
const int kFirstOwnText = 100710019;   // .. 100710024, the six texts of the form
const int kDefaultHint = 100710024;
const int kClearUpCaption = 100720001;
const int kBoundToStall = 100720002;
const int kNextCellLine1 = 100720003, kNextCellLine2 = 100720004;
const int kDepositHint = 100720009;
const int kFastSellHint = 200020007;
const int kSplitRefused = 105720006;
const int kWarehouseFull = 105720003;
const int kCollectionDone = 108620012;
// Seconds for which the clear-up button stays disabled after a press.
const int kClearUpLock = 30;
// The hero has to be above this level, so storage opens at 13.
const int kWarehouseLevel = 12;
const int kShopFunction = 403, kStallFunction = 405;
const int kHintLevelConstant = 1001;
const int kChargeAmount = 10;
const int kMaskOpacity = 200;
const int kOperatorBag = 1001, kOperatorShop = 1, kOperatorStall = 2, kOperatorClearUp = 38;
const char* const kRareEffect = "animation/effect/ui/266/";

const engine::Color3B kPlain(220, 220, 220);
const engine::Color3B kRed(255, 0, 0);

float P(float pixels) { return PixelToPhysical(pixels); }

// The linked bus, when there is one, replaces the public dispatcher for everything the window
// sends through here.
CEventDispatcher* Bus()
{
    if (s_cellLinks.pBus)
        return s_cellLinks.pBus();
    return CPublicDispatcher::GetInstance();
}

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }
void Post(unsigned int id, const CDataBuff& payload)
{
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// Tells listeners on the bus that the player did something in the window; without a bus it is
// dropped silently.
void RaiseOperator(int operation, int value)
{
    CEventDispatcher* bus = Bus();
    if (!bus)
        return;
    COperatorEvent event;
    event.nOperateId = operation;
    event.nValue = value;
    bus->DispatchEvent(event);
}

void ReportText(int id)
{
    CEventDispatcher* bus = Bus();
    if (!bus)
        return;
    CReportMessageEvent event;
    event.strText = UIText(id);
    bus->DispatchEvent(event);
}

bool FunIsOpen(int function)
{
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(function);
}

// When set, the reputation text, its icon and its help button are hidden. Without settings nothing
// is hidden.
bool HideSwitch()
{
    CSystemSetting* setting = CSystemSetting::GetInstance();
    return setting && setting->GetHideSW();
}

// Zero stands for no hero, which fails the storage level test instead of passing it by accident.
int HeroLevel()
{
    int level = 0, sex = 0;
    return CBagHero::GetLevelSex(level, sex) ? level : 0;
}

bool IsEquipment(CItem* item) { return item && item->ClassType() == ECT_EQUIPMENT; }

// Takes the pointer itself by reference so that it is nulled together with the release. The slot
// must own one reference; an empty slot is left alone.
void ReleaseSprite(engine::Sprite*& sprite)
{
    if (!sprite)
        return;
    sprite->removeFromParentAndCleanup(true);
    sprite->release();
    sprite = nullptr;
}

void RemoveChildTag(engine::Node* node, int tag)
{
    if (!node)
        return;
    if (engine::Node* child = node->getChildByTag(tag))
        child->removeFromParentAndCleanup(true);
}

// T is deduced from the handler, so it must be passed on with a listener of that same class; the
// call sites here give this.
template <class T>
WidgetCallBackOf HOf(void (T::*member)(CWidget*))
{
    return static_cast<WidgetCallBackOf>(member);
}

// The equipment's colour by its append level; higher levels keep the default.
int AppendColour(int appendLevel, int fallback)
{
    // Levels up to 1 give colour 0, levels 2 and 3 give 1, and 4, 5 and 6 give 2, 3 and 4. From 7
    // on the item's own default colour stays.
    if (appendLevel <= 1)
        return 0;
    if (appendLevel <= 3)
        return 1;
    if (appendLevel <= 6)
        return appendLevel - 2;
    return fallback;
}


// Who takes a bag item's tip: the pill, the condensing furnace, the rings, the rest.
void ShowItemTips(CItem* item, int cell)
{
    if (!s_links.pShowTips || !item)
        return;
    const int templateId = static_cast<int>(item->GetTempleteId());
    if (templateId == 9224)
        s_links.pShowTips(1, item, 1, cell);
    else if (templateId == 18174)
        s_links.pShowTips(2, item, 1, cell);
    else if (templateId >= 18166 && templateId <= 18171)
        s_links.pShowTips(3, item, 14, 0);
    else
        s_links.pShowTips(0, item, 1, cell);
}

} // namespace

// ---- the cell ----

SItemIcon::~SItemIcon()
{
    // Gives back the one reference held in each slot. The sprites are not detached here, only let
    // go, and the nulls keep a slot from being released twice.
    engine::Sprite** sprites[] = {&m_pLock, &m_pItem, &m_pBind, &m_pCantUse, &m_pMaxStrengthen, &m_pFullAppend,
                                  &m_pCompare};
    for (engine::Sprite** s : sprites)
        if (*s) {
            (*s)->release();
            *s = nullptr;
        }
    if (m_pColorEff) {
        m_pColorEff->release();
        m_pColorEff = nullptr;
    }
    if (m_pIcon) {
        m_pIcon->release();
        m_pIcon = nullptr;
    }
    ResetNumList();
}

// Digits are detached as well as released, since otherwise the batch would go on drawing the old
// count below the new one.
void SItemIcon::ResetNumList()
{
    for (engine::Sprite* digit : m_vecNum) {
        digit->removeFromParentAndCleanup(true);
        digit->release();
    }
    m_vecNum.clear();
}

// ---- links ----

void CBackPackageUILogic::SetCellLinks(const SCellLinks& links) { s_cellLinks = links; }
void CBackPackageUILogic::SetWindowLinks(const SWindowLinks& links) { s_links = links; }
const CBackPackageUILogic::SWindowLinks& CBackPackageUILogic::GetWindowLinks() { return s_links; }
void CBackPackageUILogic::SetDirectPayChannels(const std::set<int>& channels) { s_directPayChannels = channels; }

bool CBackPackageUILogic::IsDirectPayChannel(int channel) { return s_directPayChannels.count(channel) != 0; }

// ---- life ----

CBackPackageUILogic::CBackPackageUILogic()
{
    // With a linked bus, cell requests are answered from construction on. Initialize subscribes to
    // them only when this link is absent, so that a request is not answered twice.
    if (s_cellLinks.pBus)
        m_listeners.Listen(s_cellLinks.pBus(), CBackpacketCellRequestEvent::EventName, this,
                           &CBackPackageUILogic::ResItemCellPos);
}

CBackPackageUILogic::~CBackPackageUILogic()
{
    // Listeners go first, so that no event reaches a half-destroyed window. The cells clean up in
    // their own destructors after this body; they hold references of their own, so the form may go
    // before them.
    m_listeners.Clear();
    if (m_pForm) {
        m_pForm->removeFromParentAndCleanup(true);
        m_pForm->release();
        m_pForm = nullptr;
    }
    engine::SpriteBatch** batches[] = {&m_pBatchItemBack, &m_pBatchItem, &m_pBatchItemFore};
    for (engine::SpriteBatch** b : batches)
        if (*b) {
            (*b)->release();
            *b = nullptr;
        }
    if (m_pSelect)
        m_pSelect->release();
    if (m_pItemBarEffect)
        m_pItemBarEffect->release();
    _ClearProgressMap(m_mapCoolTime);
    _ClearProgressMap(m_mapPublicCoolTime);
    delete m_pOpenCellUI;
    m_pOpenCellUI = nullptr;
}

// Releases the masks but keeps the map entries. Each pointer in a list stands for exactly one
// reference, so the lists are emptied right after.
void CBackPackageUILogic::_ClearProgressMap(std::map<int, SCoolTimeMapTag>& map)
{
    for (auto& entry : map) {
        for (engine::ProgressTimer* mask : entry.second.m_listProgress)
            mask->release();
        entry.second.m_listProgress.clear();
    }
}

// Subscribes to the bag, the hero and the bus. A source that is absent is skipped and the call
// still reports success.
bool CBackPackageUILogic::Initialize()
{
    CBackPackage* bag = CBackPackage::GetInstance();
    if (bag) {
        bag->ReqGetItems();
        CEventDispatcher* d = &bag->GetEventDispatcher();
        m_listeners.Listen(d, this, &CBackPackageUILogic::OpenCellTimeUpdate);
        m_listeners.Listen(d, this, &CBackPackageUILogic::UpdateOpenedSpaceListener);
        m_listeners.Listen(d, this, &CBackPackageUILogic::UpdateItemsListener);
        m_listeners.Listen(d, this, &CBackPackageUILogic::UpdateMoneyListener);
        m_listeners.Listen(d, this, &CBackPackageUILogic::ClearUpCells);
        m_listeners.Listen(d, this, &CBackPackageUILogic::UseItemSuccessListener);
    }
    if (CEventDispatcher* hero = s_links.pHeroDispatcher ? s_links.pHeroDispatcher() : nullptr)
        m_listeners.Listen(hero, this, &CBackPackageUILogic::RoleEquipChangeListener);
    if (CEventDispatcher* bus = Bus()) {
        m_listeners.Listen(bus, this, &CBackPackageUILogic::OpenShopFun);
        // The counterpart of the constructor's subscription, for a window that has no linked bus.
        if (!s_cellLinks.pBus)
            m_listeners.Listen(bus, CBackpacketCellRequestEvent::EventName, this,
                               &CBackPackageUILogic::ResItemCellPos);
    }
    return true;
}

// Takes the form down and drops the subscriptions, those of the constructor included; bag changes
// no longer reach the window until it listens again.
void CBackPackageUILogic::OnCancel()
{
    if (m_pForm) {
        m_pForm->removeFromParentAndCleanup(true);
        m_pForm->release();
        m_pForm = nullptr;
        m_pGrid = nullptr;
    }
    m_listeners.Clear();
}

// Cells count from 1 outside and from 0 in the array; a number outside the grid gives null.
const SItemIcon* CBackPackageUILogic::GetCell(int cell) const
{
    return cell >= 1 && cell <= kCells ? &m_arrItemIcon[cell - 1] : nullptr;
}

// Null means this template never started a cool-down. One that has run out keeps its entry, with a
// percentage below zero.
const SCoolTimeMapTag* CBackPackageUILogic::GetCoolTime(int templateId) const
{
    auto it = m_mapCoolTime.find(templateId);
    return it == m_mapCoolTime.end() ? nullptr : &it->second;
}

const SCoolTimeMapTag* CBackPackageUILogic::GetPublicCoolTime(int tier) const
{
    auto it = m_mapPublicCoolTime.find(tier);
    return it == m_mapPublicCoolTime.end() ? nullptr : &it->second;
}

engine::SpriteBatch* CBackPackageUILogic::GetBatch(int layer) const
{
    switch (layer) {
    case 0: return m_pBatchItemBack;
    case 1: return m_pBatchItem;
    case 2: return m_pBatchItemFore;
    default: return nullptr;
    }
}

// ---- messages ----

int CBackPackageUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case MsgId::kBagOpen: {
        // A first byte of 1 makes the message a toggle that closes an open window. With another
        // byte, or no payload, it only opens, and OnOpenUI ignores a window already open.
        if (payload && length >= 1 && static_cast<const unsigned char*>(payload)[0] == 1 && m_pForm)
            OnCloseUI();
        else
            OnOpenUI();
        return 1;
    }
    case MsgId::kBagWinClose:
        OnCloseUI();
        return 1;
    case MsgId::kOpenCellClose:
        CloseOpenCell();
        return 1;
    case MsgId::kHeroLevelUp:
        // The button was set when the window opened, so a level gained meanwhile has to enable it
        // here.
        if (m_pForm && HeroLevel() > kWarehouseLevel)
            if (CButton* storage = dynamic_cast<CButton*>(m_pForm->GetChild("currency_btn211")))
                storage->SetIsEnable(true);
        return 1;
    case MsgId::kBagWinStallOn:
        if (m_pForm)
            _SetStatu(2);
        return 1;
    case MsgId::kBagWinStallOff:
        // Only the stall state is ended; a late stall message must not throw the window out of
        // storing or trading.
        if (m_cStatu == 2)
            _SetStatu(0);
        return 1;
    case MsgId::kBagWinTradeOn:
        _SetStatu(3);
        return 1;
    case MsgId::kBagWinTradeOff:
        _SetStatu(0);
        return 1;
    case MsgId::kBagWinTradeMask:
        _UpdateItemTradeState(payload, length);
        return 1;
    case MsgId::kStoreBagState: {
        CDataParse in(payload, length);
        const int state = in.ReadINT();
        // The value is looked at only after this test, so a short or absent payload cannot switch
        // the state.
        if (!payload || in.Failed()) {
            Sarnik::CLog::Log(kLog, "CBackPackageUILogic 10069 payload short (%u bytes), dropped", length);
            return 0;
        }
        if (state == 4 || state == 5) {
            _SetStatu(state);
            return 1;
        }
        // Zero ends only the two storage states. In another state it changes nothing and the
        // message returns 0.
        if (state == 0 && (m_cStatu == 4 || m_cStatu == 5)) {
            _SetStatu(0);
            return 1;
        }
        if (state != 0)
            Sarnik::CLog::Log(kLog, "设置背包状态类型失败 %d", state);
        return 0;
    }
    case MsgId::kBagRareItemNotice: {
        CDataParse in(payload, length);
        const int cell = in.ReadINT();
        if (!payload || in.Failed()) {
            Sarnik::CLog::Log(kLog, "CBackPackageUILogic 10085 payload short (%u bytes), dropped", length);
            return 1;
        }
        // Only the window's own cells: anything else would index past the 140.
        if (cell < 1 || cell > kCells) {
            Sarnik::CLog::Log(kLog, "CBackPackageUILogic 10085 cell %d outside 1..140, dropped", cell);
            return 1;
        }
        // The notice opens the bag by itself. If the opening fails there is no form, and
        // RareItemNotice then returns without doing anything.
        if (!m_pForm)
            OnOpenUI();
        RareItemNotice(cell);
        return 1;
    }
    default:
        return 1;
    }
}

// ---- opening and closing ----

void CBackPackageUILogic::OnOpenUI()
{
    // Opening is form, then data, then display. A failure on the way goes through OnCloseUI, which
    // copes with a window that is only partly built.
    if (m_pForm)
        return;
    // The sheet has to be loaded before the form, because the cell backgrounds, locks and marks
    // are created by frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!_InitPackForm(kLayout)) {
        OnCloseUI();
        return;
    }
    if (!_InitPackData()) {
        OnCloseUI();
        return;
    }
    CWidgetMgr* windows = CWidgetMgr::GetInstance();
    if (!windows) {
        OnCloseUI();
        return;
    }
    // Shown only once the cells are filled, so the player does not see an empty grid. The form now
    // has the manager as parent besides the window's own reference.
    windows->addChild(m_pForm);
    RaiseOperator(kOperatorBag, 1);
}

void CBackPackageUILogic::OnCloseUI()
{
    // The list holds effects without a reference of its own. They are children of the cell icons,
    // so it must be emptied before the form takes them down.
    m_vecEffect.clear();
    if (m_pForm) {
        m_pForm->removeFromParentAndCleanup(true);
        m_pForm->release();
        m_pForm = nullptr;
    }
    m_pGrid = nullptr;
    engine::SpriteBatch** batches[] = {&m_pBatchItemBack, &m_pBatchItem, &m_pBatchItemFore};
    for (engine::SpriteBatch** b : batches)
        if (*b) {
            (*b)->release();
            *b = nullptr;
        }
    if (m_pSelect) {
        m_pSelect->release();
        m_pSelect = nullptr;
    }
    if (m_pItemBarEffect) {
        m_pItemBarEffect->release();
        m_pItemBarEffect = nullptr;
    }
    // The cells outlive the window as array members, so their slots are emptied one by one; a
    // pointer left in a slot would keep the next opening from drawing that mark.
    for (SItemIcon& cell : m_arrItemIcon) {
        cell.m_nTempletId = 0;
        engine::Sprite** sprites[] = {&cell.m_pLock, &cell.m_pItem, &cell.m_pBind, &cell.m_pCantUse,
                                      &cell.m_pMaxStrengthen, &cell.m_pFullAppend, &cell.m_pCompare};
        for (engine::Sprite** s : sprites)
            if (*s) {
                (*s)->release();
                *s = nullptr;
            }
        if (cell.m_pIcon) {
            cell.m_pIcon->release();
            cell.m_pIcon = nullptr;
        }
        cell.ResetNumList();
    }
    delete m_pOpenCellUI;
    m_pOpenCellUI = nullptr;
    // Runs after the form is gone. The state's leaving steps then find no widgets, but the
    // messages that belong to it are still posted.
    _SetStatu(0);
    // Also after an opening whose layout did not load: the sheet was added before it.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    RaiseOperator(kOperatorBag, 2);
}

bool CBackPackageUILogic::_InitPackForm(const char* file)
{
    if (!file) {
        Sarnik::CLog::Log(kLog, "CBackPackUI::_InitPackForm file name is null!");
        return false;
    }
    CWidgetForm* form = CWidgetForm::Node(file);
    if (!form) {
        Sarnik::CLog::Log(kLog, "CBackPackUI::_InitPackForm create backpack form fail!");
        return false;
    }
    // The window's own reference, given back in OnCloseUI, OnCancel or the destructor. With it the
    // form exists before it has a parent.
    form->retain();
    m_pForm = form;
    m_pForm->SetEventListener(this, &CBackPackageUILogic::OnFormTouchUp);

    // The order follows the text ids: entry i takes the first id plus i, so the last one,
    // name_txt, gets 100710024, which is also the default hint.
    static const char* const kOwnTexts[] = {"packagename_txt", "currency_btn211", "selfshop_btn",
                                            "shop_btn",        "arranged_btn",    "name_txt"};
    for (int i = 0; i < 6; ++i) {
        CStaticText* text = dynamic_cast<CStaticText*>(m_pForm->GetChild(kOwnTexts[i]));
        if (!text)
            continue;
        const std::string word = UIText(kFirstOwnText + i);
        if (word.empty())
            ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", kFirstOwnText + i);
        else
            text->SetText(word);
    }
    static const char* const kMoney[] = {"money_txt", "gold_txt", "gift_txt"};
    static const char* const kMoneyFail[] = {"CBackPackUI::_InitPackForm get money text widget fail!",
                                             "CBackPackUI::_InitPackForm get gold text widget fail!",
                                             "CBackPackUI::_InitPackForm get bindgold text widget fail!"};
    // The money texts are required: a layout without one of them makes the opening fail, unlike
    // the captions above, which are merely skipped.
    for (int i = 0; i < 3; ++i) {
        CStaticText* text = dynamic_cast<CStaticText*>(m_pForm->GetChild(kMoney[i]));
        if (!text) {
            Sarnik::CLog::Log(kLog, "%s", kMoneyFail[i]);
            return false;
        }
        text->SetAlign(32);
        text->SetColor(kPlain);
    }
    CStaticText* reputation = dynamic_cast<CStaticText*>(m_pForm->GetChild("shengwang_txt1"));
    if (!reputation) {
        Sarnik::CLog::Log(kLog, "%s", kMoneyFail[2]);
        return false;
    }
    // The reputation text must exist in the layout even when it is hidden. Its icon and help
    // button are optional at this point.
    const bool hide = HideSwitch();
    reputation->setVisible(!hide);
    if (!hide) {
        reputation->SetAlign(32);
        reputation->SetColor(kPlain);
    }
    if (CWidget* icon = dynamic_cast<CWidget*>(m_pForm->GetChild("StaticImage25")))
        icon->setVisible(!hide);
    if (CButton* help = dynamic_cast<CButton*>(m_pForm->GetChild("btn_shengwan_bangzhu"))) {
        help->setVisible(!hide);
        help->SetIsEnable(!hide);
    }
    // Both parts run before the results are joined, so a fault in the buttons does not keep the
    // grid's own errors out of the log.
    const bool buttons = _InitButtons();
    const bool grid = _InitItemsBar();
    return buttons && grid;
}

bool CBackPackageUILogic::_InitButtons()
{
    int level = 0, sex = 0;
    // Without a hero the buttons cannot be set up, and the opening as a whole fails.
    if (!m_pForm || !CBagHero::GetLevelSex(level, sex))
        return false;
    CButton* close = dynamic_cast<CButton*>(m_pForm->GetChild("btn_close_u1"));
    CButton* arrange = dynamic_cast<CButton*>(m_pForm->GetChild("arranged_btn"));
    CButton* shop = dynamic_cast<CButton*>(m_pForm->GetChild("shop_btn"));
    CButton* stall = dynamic_cast<CButton*>(m_pForm->GetChild("selfshop_btn"));
    CIcon* fastSell = dynamic_cast<CIcon*>(m_pForm->GetChild("quicksell"));
    CButton* storage = dynamic_cast<CButton*>(m_pForm->GetChild("currency_btn211"));
    CButton* recharge = dynamic_cast<CButton*>(m_pForm->GetChild("currency_btn_go_u1"));
    CButton* help = dynamic_cast<CButton*>(m_pForm->GetChild("btn_shengwan_bangzhu"));
    // One widget that is absent or of another type stops the setup before any listener is
    // attached.
    if (!close || !arrange || !shop || !stall || !fastSell || !storage || !recharge || !help) {
        Sarnik::CLog::Log(kLog, "CBackPackageUILogic::_InitButtons get buttons error!");
        return false;
    }
    arrange->SetAlign(3);
    // The words the button shows before the lock's digits, for a caption the table lacks.
    m_strClearUpWords = arrange->GetText();
    // A negative time means the button is free. The lock runs on while the window is closed, so
    // reopening during it must show the button disabled again.
    if (m_fClearUpTime < 0.f) {
        arrange->SetColor(shop->GetColor());
        SetTextOrReport(arrange, kClearUpCaption);
    } else {
        arrange->SetColor(kRed);
        arrange->SetText(std::to_string(static_cast<int>(m_fClearUpTime)));
        arrange->SetIsEnable(false);
    }
    close->SetEventListener(this, HOf(&CBackPackageUILogic::OnCloseBackPackUI));
    arrange->SetEventListener(this, HOf(&CBackPackageUILogic::OnClearUpBackPack));
    shop->SetEventListener(this, HOf(&CBackPackageUILogic::OnOpenShop));
    stall->SetEventListener(this, HOf(&CBackPackageUILogic::OnOpenStall));
    storage->SetEventListener(this, HOf(&CBackPackageUILogic::OnStorage));
    recharge->SetEventListener(this, HOf(&CBackPackageUILogic::OnRecharge));
    help->SetEventListener(this, HOf(&CBackPackageUILogic::_ShowReputationTips));

    int threshold = 0;
    if (CGlobalData* globals = CGlobalData::GetInstance())
        if (GlobalData* row = globals->GetGlobalData(kHintLevelConstant))
            threshold = row->value;
    // The hint is for heroes below the level in the global table, and only while the button can be
    // pressed. Without the table row the threshold is 0 and no hint appears.
    if (level < threshold && m_fClearUpTime <= 0.f)
        arrange->AddHintEffect(E_HINT_EFFECT_LK, true);
    storage->SetIsEnable(level > kWarehouseLevel);
    // The tag remembers what the next press does: 0 opens the storage, 5 closes it.
    storage->setTag(0);
    fastSell->SetForeImage(std::string());
    fastSell->SetBackImage(std::string());
    fastSell->SetClickOnceListener(this, HOf(&CBackPackageUILogic::OnFastSell));
    // Both buttons start hidden while their function is locked; OpenShopFun shows them if it opens
    // with the window on screen.
    shop->setVisible(FunIsOpen(kShopFunction));
    stall->setVisible(FunIsOpen(kStallFunction));
    return true;
}

bool CBackPackageUILogic::_InitItemsBar()
{
    CScrollWidget* scroll = dynamic_cast<CScrollWidget*>(m_pForm->GetChild("flip_area"));
    if (!scroll) {
        Sarnik::CLog::Log(kLog, "CBackPackageUILogic::_InitItemsBar get scroll widget error!!!");
        return false;
    }
    scroll->SetContainerMark(dynamic_cast<CStaticImage*>(m_pForm->GetChild("currency_icon_left1")),
                             dynamic_cast<CStaticImage*>(m_pForm->GetChild("currency_icon_right1")));
    const engine::Size area = scroll->getContentSize();
    CWidgetForm* grid = CWidgetForm::Node(kGridLayout);
    if (!grid) {
        Sarnik::CLog::Log(kLog, "CBackPackageUILogic::_InitItemsBar create itemsbar error!!!");
        return false;
    }
    // The grid is seven times as wide as the visible area, so one page fills the area exactly.
    grid->setContentSize(engine::Size(7 * area.width, area.height));
    grid->SetEventListener(this, &CBackPackageUILogic::OnFormTouchUp);
    // Rounded down to whole units, so that neighbouring cells start at even positions. An area 300
    // wide gives 2100 / 35 = 60 for each cell.
    const float cw = std::floor(7 * area.width / kColumns);
    const float ch = std::floor(area.height / kRows);

    engine::SpriteBatch** batches[] = {&m_pBatchItemBack, &m_pBatchItem, &m_pBatchItemFore};
    static const char* const kBatchFail[] = {"CBackPackageUILogic::_InitItemsBar create m_pBatchItemBack fail!",
                                             "CBackPackageUILogic::_InitItemsBar create m_pBatchItem fail!",
                                             "CBackPackageUILogic::_InitItemsBar create m_pBatchItemFore fail!"};
    for (int i = 0; i < 3; ++i) {
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kBatchFiles[i]);
        engine::SpriteBatch* batch = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
        if (!batch) {
            Sarnik::CLog::Log(kLog, "%s", kBatchFail[i]);
            return false;
        }
        // The window keeps its own reference besides the grid's, because later redraws use the
        // batches directly.
        batch->retain();
        batch->setAnchorPoint(engine::Vec2(0.f, 0.f));
        *batches[i] = batch;
        grid->addChild(batch);
    }
    if (m_pSelect) {
        Sarnik::CLog::Log(kLog, "CBackPackageUILogic::_InitItemsBar m_pSelect must be NULL!");
    } else if (engine::Sprite* select = engine::Sprite::createWithSpriteFrameName("currency_btn2.png")) {
        select->retain();
        m_pSelect = select;
        select->setVisible(false);
        const engine::Size s = select->getContentSize();
        if (s.width > 0 && s.height > 0) {
            // Stretches the frame to 60 by 60 pixels whatever its picture size; the test before it
            // keeps a picture of zero size from dividing by zero.
            select->setScaleX(P(60) / s.width);
            select->setScaleY(P(60) / s.height);
        }
        grid->addChild(select);
    }
    for (int i = 0; i < kCells; ++i) {
        // The loop runs from the bottom row up, since y grows upwards, while the bag's cells are
        // numbered from the top. The two are brought together below.
        const int c = i % kColumns, r = i / kColumns;
        const engine::Vec2 centre(cw * (c + 0.5f), ch * (r + 0.5f));
        if (engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("currency_grid_min.png")) {
            back->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            back->setPosition(centre);
            m_pBatchItemBack->addChild(back);
        }
        // Numbers run page by page, and in a page from the top left. With i = 0, column 0 and row
        // 0 give 0 + 3 * 5 + 0 + 1 = 16, the bottom left of page one. With i = 41, column 6 and
        // row 1 give 20 + 10 + 1 + 1 = 32.
        const int n = (c / kPageColumns) * kPageCells + (kRows - 1 - r) * kPageColumns + (c % kPageColumns) + 1;
        IconParam param;
        param.name = "bag_cell_" + std::to_string(n);  // found by name in scripted input
        CIcon* icon = CIcon::Node(&param);
        if (!icon) {
            Sarnik::CLog::Log(kLog, "CBackPackageUILogic::_InitItemsBar create icon fail %d", i);
            return false;
        }
        // The cell slot owns this reference; the grid holds another one as the icon's parent.
        icon->retain();
        icon->SetAlign(3);
        icon->SetColor(255, 255, 0);
        icon->setContentSize(engine::Size(cw, ch));
        icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        icon->setPosition(centre);
        icon->SetClickOnceListener(this, HOf(&CBackPackageUILogic::OnClickItem));
        icon->SetClickTwiceListener(this, HOf(&CBackPackageUILogic::OnDoubleClickItem));
        icon->SetClickDragListener(this, HOf(&CBackPackageUILogic::OnDragItem));
        // Only the touch-up handler is set here. It ends a drag that is let go over this cell.
        icon->SetIconListener(this, nullptr, nullptr, HOf(&CBackPackageUILogic::OnCellTouchUp));
        grid->addChild(icon, 3);
        // Stored by bag number and not by loop index, so that cell n is found at n - 1 everywhere
        // else.
        SItemIcon& cell = m_arrItemIcon[n - 1];
        if (cell.m_pIcon)
            cell.m_pIcon->release();
        cell.m_pIcon = icon;
    }
    scroll->SetContainer(grid);
    scroll->SetDirection(0);
    scroll->SetLongTouchCallBack(this, HOf(&CBackPackageUILogic::OnScrollStatuPassEvent));
    m_pGrid = grid;
    return true;
}

// The order counts: the space step sets how many cells are open, the item step sets how many are
// used, and the text needs both.
bool CBackPackageUILogic::_InitPackData()
{
    _InitPackSpace();
    _UpdateItems();
    _SetPackSpaceTxt();
    if (CBackPackage* bag = CBackPackage::GetInstance()) {
        _SetMoney(bag->GetMoney());
        _SetGold(bag->GetGold());
        _SetBindGold(bag->GetBindGold());
        _SetReputation(bag->GetReputation());
    }
    return true;
}

// ---- cells ----

void CBackPackageUILogic::_InitPackSpace()
{
    CBackPackage* bag = CBackPackage::GetInstance();
    const int size = bag ? bag->GetPackage().GetPackageSize() : 0;
    // The bag may be larger than the grid; what lies beyond the window's cells is not shown.
    m_nOpenedSpace = size < kCells ? size : kCells;
    for (int cell = m_nOpenedSpace + 1; cell <= kCells; ++cell) {
        SItemIcon& c = m_arrItemIcon[cell - 1];
        engine::Sprite* lock = engine::Sprite::createWithSpriteFrameName("currency_icon_lock2.png");
        if (!lock || !m_pBatchItemFore || !c.m_pIcon) {
            Sarnik::CLog::Log(kLog, "CBackPackageUILogic::_InitPackSpace create cell lock icon fail,cell: %d!", cell);
            continue;
        }
        if (c.m_pLock)
            ReleaseSprite(c.m_pLock);
        lock->retain();
        lock->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Vec2 at = c.m_pIcon->getPosition();
        // Moves the lock down so that its lower edge meets that of the 60-pixel cell. At a height
        // of 20 the centre drops by 20, and the edge lies 30 below the cell's centre.
        lock->setPosition(engine::Vec2(at.x, at.y - (P(60) - lock->getContentSize().height) / 2));
        m_pBatchItemFore->addChild(lock);
        c.m_pLock = lock;
    }
    // The count equals the opened space, so no cell opens here. The call is for the next cell,
    // whose lock gives way to the progress mask.
    _UpdatePackSpace(m_nOpenedSpace);
}

void CBackPackageUILogic::_UpdatePackSpace(int count)
{
    // Taken as an array index, the opened count points at the first closed cell. That cell carries
    // the waiting text and mask, which must go before it can hold an item.
    if (m_nOpenedSpace > 0 && m_nOpenedSpace < count && m_nOpenedSpace <= kCells - 1) {
        if (CIcon* icon = m_arrItemIcon[m_nOpenedSpace].m_pIcon) {
            icon->SetText("");
            RemoveChildTag(icon, kMaskTag);
        }
    }
    // Opens cells one at a time. Going from 25 to 30 removes the locks at indexes 25 to 29, which
    // are cells 26 to 30. A smaller count closes nothing.
    while (m_nOpenedSpace < count && m_nOpenedSpace <= kCells - 1) {
        ReleaseSprite(m_arrItemIcon[m_nOpenedSpace].m_pLock);
        ++m_nOpenedSpace;
    }
    // The progress moves on to the cell that is next now; with all cells open there is none.
    if (m_nOpenedSpace <= kCells - 1)
        _ShowNextCellProgress(m_nOpenedSpace + 1, false, 0);
    if (m_pOpenCellUI) {
        CBackPackage* bag = CBackPackage::GetInstance();
        const int size = bag ? bag->GetPackage().GetPackageSize() : 0;
        if (size >= kCells) {
            delete m_pOpenCellUI;
            m_pOpenCellUI = nullptr;
        } else {
            m_pOpenCellUI->SetCurCell(size + 1);
            m_pOpenCellUI->SetTime(bag ? bag->GetOpenCellTime() : 0.0);
            // The end cell the player chose is kept while the current cell and the time move on.
            m_pOpenCellUI->SetEndCell(m_pOpenCellUI->GetEndCell());
        }
    }
    _SetPackSpaceTxt();
}

// With fromEvent the remaining time is the one given; otherwise the bag is asked. The cell's lock
// is replaced by a text and a radial mask.
void CBackPackageUILogic::_ShowNextCellProgress(int cell, bool fromEvent, int seconds)
{
    if (cell < 1 || cell > kCells)
        return;
    SItemIcon& c = m_arrItemIcon[cell - 1];
    ReleaseSprite(c.m_pLock);
    CIcon* icon = c.m_pIcon;
    if (!icon)
        return;
    icon->SetText(UIText(kNextCellLine1) + "\n" + UIText(kNextCellLine2));
    // The cell may already have its mask from an earlier call, so it is looked up first and only
    // created when absent.
    engine::ProgressTimer* mask = dynamic_cast<engine::ProgressTimer*>(icon->getChildByTag(kMaskTag));
    if (!mask) {
        mask = _CreateCoolMask();
        if (mask) {
            const engine::Size is = icon->getContentSize();
            const engine::Size ms = mask->getContentSize();
            mask->setPosition(engine::Vec2((is.width - ms.width) / 2, (is.height - ms.height) / 2));
            icon->addChild(mask, kMaskTag, kMaskTag);
        }
    }
    COpenCellData* table = COpenCellData::GetInstance();
    SOpenCellInfo* info = table ? table->GetOpenCellInfo(1, cell) : nullptr;
    // A wait time of zero would be the divisor below, so such a cell keeps the text without a
    // running progress.
    if (!mask || !info || info->nWaitTime == 0)
        return;
    float remaining = static_cast<float>(seconds);
    if (!fromEvent) {
        CBackPackage* bag = CBackPackage::GetInstance();
        remaining = bag ? static_cast<float>(bag->GetOpenCellTime()) : 0.f;
        // With no time running for the bag the full wait is shown, that is 100 percent.
        if (remaining <= 0.f)
            remaining = static_cast<float>(info->nWaitTime);
    }
    // The mask covers what is left: 150 of 600 seconds give 25 percent.
    mask->setPercentage(remaining / info->nWaitTime * 100.f);
}

void CBackPackageUILogic::_UpdateItems()
{
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag)
        return;
    const CPackage& cells = bag->GetPackage();
    m_nUsedSpace = cells.GetUsedSize();
    const int size = cells.GetPackageSize() < kCells ? cells.GetPackageSize() : kCells;
    for (int cell = 1; cell <= size; ++cell)
        _UpdateItem(cell);
}

// Rebuilds a cell from nothing out of the bag's present content. It does nothing while the window
// is closed, so bag events may call it at any time.
void CBackPackageUILogic::_UpdateItem(int cell)
{
    if (!m_pForm || cell < 1 || cell > kCells)
        return;
    SItemIcon& c = m_arrItemIcon[cell - 1];
    if (!m_pBatchItemBack || !m_pBatchItem || !m_pBatchItemFore || !c.m_pIcon) {
        Sarnik::CLog::Log(kLog, "ERROR! the point must be not NULL!!!");
        return;
    }
    CBackPackage* bag = CBackPackage::GetInstance();
    CItem* item = bag ? bag->GetPackage().GetItem(cell) : nullptr;
    // Must come before the drawing, because _AddItemIcon leaves a filled slot as it is and old
    // marks would stay. It also leaves an emptied cell bare.
    _ClearUpCell(cell);
    if (!item)
        return;
    const engine::Vec2 at = c.m_pIcon->getPosition();
    // The lower left corner of the cell's 60-pixel box. The cannot-use mark comes first and moves
    // the bind mark to the right by its own width.
    engine::Vec2 corner(at.x - P(60) / 2, at.y - P(60) / 2);
    int colour = item->GetDefaultColor();
    if (!_IsCanUsed(item)) {
        _AddItemIcon(m_pBatchItemFore, corner, c.m_pCantUse, "currency_item_wron.png");
        if (c.m_pCantUse)
            corner.x += c.m_pCantUse->getContentSize().width;
    }
    if (item->GetIsBind())
        _AddItemIcon(m_pBatchItemFore, corner, c.m_pBind, "currency_item_lock.png");
    if (IsEquipment(item)) {
        CEquipment* piece = dynamic_cast<CEquipment*>(item);
        if (!piece) {
            Sarnik::CLog::Log(kLog, "CBackPackageUILogic::_UpdateItem pointer Item conversion Equipmeint failed");
        } else {
            // The same along the upper edge: the mark for full strength first, then the one for
            // full append. Their anchor is changed to the top, so that they hang down from the
            // edge.
            engine::Vec2 top(at.x - P(60) / 2, at.y + P(60) / 2);
            if (piece->GetIntensifyLV() == piece->GetMaxStrengthen()) {
                _AddItemIcon(m_pBatchItemFore, top, c.m_pMaxStrengthen, "currency_item_yellow.png");
                if (c.m_pMaxStrengthen) {
                    c.m_pMaxStrengthen->setAnchorPoint(engine::Vec2(0.f, 1.f));
                    top.x += c.m_pMaxStrengthen->getContentSize().width;
                }
            }
            if (piece->GetIsFullAppend()) {
                _AddItemIcon(m_pBatchItemFore, top, c.m_pFullAppend, "currency_item_blue.png");
                if (c.m_pFullAppend)
                    c.m_pFullAppend->setAnchorPoint(engine::Vec2(0.f, 1.f));
            }
            // For equipment the append level sets the frame colour; other goods keep their default
            // colour.
            colour = AppendColour(piece->GetAppendLevel(), colour);
            _PlaceCompare(cell, item);
        }
    }
    RemoveChildTag(c.m_pIcon, kTradeMaskTag);

    // A cell redrawn during a cool-down shows what is left of it.
    const engine::Size is = c.m_pIcon->getContentSize();
    const engine::Vec2 maskAt((is.width - P(60)) / 2, (is.height - P(60)) / 2);
    RemoveChildTag(c.m_pIcon, kMaskTag);
    SCoolTimeMapTag* entry = nullptr;
    // The item's own cool-down goes before the one it shares with its tier. Both are looked up
    // with find, so drawing a cell does not add entries to the maps.
    auto own = m_mapCoolTime.find(static_cast<int>(item->GetTempleteId()));
    if (own != m_mapCoolTime.end() && own->second.m_fPercent > 0.f)
        entry = &own->second;
    else {
        auto tier = m_mapPublicCoolTime.find(item->GetPublicCoolTier());
        if (tier != m_mapPublicCoolTime.end())
            entry = &tier->second;
    }
    if (entry && entry->m_fPercent > 0.f)
        _AddProcess(*entry, c.m_pIcon, maskAt, item);

    const std::string picture = item->GetItemImageName();
    if (!picture.empty()) {
        _AddItemIcon(m_pBatchItem, at, c.m_pItem, picture.c_str());
        // _AddItemIcon anchors at the lower left, but the item picture is placed by its centre, so
        // the anchor is set again.
        if (c.m_pItem)
            c.m_pItem->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    c.m_nTempletId = static_cast<int>(item->GetTempleteId());
    _SetItemNums(cell, item->GetItemCurrentNum());
    SetItemColorEff(cell, colour);
}

void CBackPackageUILogic::_PlaceCompare(int cell, CItem* item)
{
    SItemIcon& c = m_arrItemIcon[cell - 1];
    // Called on its own after an equipment change as well, so the old arrow is removed here before
    // the new comparison.
    _RemoveItemIcon(m_pBatchItemFore, c.m_pCompare);
    CEquipment* piece = dynamic_cast<CEquipment*>(item);
    if (!piece || !c.m_pIcon)
        return;
    // Plus is the default and also stands for an empty equipment slot. A stronger worn piece gives
    // minus, and equal power gives no arrow at all.
    const char* arrow = "currency_icon_plus.png";
    if (CEquipment* worn = CBagHero::GetWorn(piece->GetKind())) {
        const int theirs = worn->GetFightPower(-1, -1);
        const int mine = piece->GetFightPower(-1, -1);
        if (theirs > mine)
            arrow = "currency_icon_minus.png";
        else if (theirs == mine)
            arrow = nullptr;
    }
    if (!arrow)
        return;
    const engine::Vec2 at = c.m_pIcon->getPosition();
    _AddItemIcon(m_pBatchItemFore, engine::Vec2(at.x + P(29), at.y - P(29)), c.m_pCompare, arrow);
    // Anchored at its lower right corner, one pixel inside the cell's 60-pixel box.
    if (c.m_pCompare)
        c.m_pCompare->setAnchorPoint(engine::Vec2(1.f, 0.f));
}

// Takes everything off the cell except its icon, which remains as the touch target. keepTradeMask
// spares the mark of an item laid into a trade.
void CBackPackageUILogic::_ClearUpCell(int cell, bool keepTradeMask)
{
    if (cell < 1 || cell > kCells)
        return;
    SItemIcon& c = m_arrItemIcon[cell - 1];
    c.m_nTempletId = 0;
    _RemoveItemIcon(m_pBatchItemFore, c.m_pLock);
    _RemoveItemIcon(m_pBatchItem, c.m_pItem);
    _RemoveItemIcon(m_pBatchItemFore, c.m_pCantUse);
    _RemoveItemIcon(m_pBatchItemFore, c.m_pBind);
    _RemoveItemIcon(m_pBatchItemFore, c.m_pMaxStrengthen);
    _RemoveItemIcon(m_pBatchItemFore, c.m_pFullAppend);
    // Colour 0 is passed to take the old effect off; SetItemColorEff removes it before it looks at
    // the new colour.
    SetItemColorEff(cell, 0);
    _RemoveItemIcon(m_pBatchItemFore, c.m_pCompare);
    RemoveChildTag(c.m_pIcon, kMaskTag);
    if (!keepTradeMask)
        RemoveChildTag(c.m_pIcon, kTradeMaskTag);
    c.ResetNumList();
}

void CBackPackageUILogic::_SetItemNums(int cell, int count)
{
    if (cell < 1 || cell > kCells)
        return;
    SItemIcon& c = m_arrItemIcon[cell - 1];
    c.ResetNumList();
    // A single item shows no number. The old digits are gone by now, so a stack that shrinks from
    // 2 to 1 loses its count.
    if (count < 2 || !c.m_pIcon || !m_pBatchItemFore)
        return;
    const engine::Vec2 at = c.m_pIcon->getPosition();
    engine::Vec2 point(at.x + P(30), at.y - P(30));
    const std::string digits = std::to_string(count);
    // Digits are placed from the right edge to the left, last one first: 120 is laid out as 0, 2,
    // 1.
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        std::string frame = "currency_num_0.png";
        // Position 13 in the frame name is the digit, so the name must keep its length if the
        // frames are renamed.
        frame[13] = *it;
        engine::Sprite* digit = engine::Sprite::createWithSpriteFrameName(frame);
        if (!digit)
            continue;
        digit->retain();
        digit->setAnchorPoint(engine::Vec2(1.f, 0.f));
        digit->setPosition(point);
        // Moves on by half the sprite's width only, so neighbouring digit pictures overlap.
        point.x -= digit->getContentSize().width / 2;
        m_pBatchItemFore->addChild(digit);
        c.m_vecNum.push_back(digit);
    }
}

bool CBackPackageUILogic::_IsCanUsed(CItem* item) const
{
    if (!item)
        return false;
    int level = 0, sex = 0;
    CBagHero::GetLevelSex(level, sex);
    if (level < item->GetLowestLevel())
        return false;
    if (!IsEquipment(item))
        return true;
    CEquipment* piece = dynamic_cast<CEquipment*>(item);
    // A piece of sex 0 fits everyone. An item that calls itself equipment but is no CEquipment is
    // judged by its level alone.
    return !piece || piece->GetSex() == 0 || piece->GetSex() == sex;
}

void CBackPackageUILogic::_AddItemIcon(engine::SpriteBatch* batch, const engine::Vec2& at, engine::Sprite*& slot,
                                       const char* frame)
{
    // A filled slot is never overwritten, as its reference would be lost. Callers clear the slot
    // first and may find it still empty afterwards if the frame is unknown.
    if (!batch || slot || !frame)
        return;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite)
        return;
    sprite->retain();
    slot = sprite;
    // The lower left is the default anchor here; callers that place by centre or by another corner
    // change it afterwards.
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
    sprite->setPosition(at);
    batch->addChild(sprite);
}

void CBackPackageUILogic::_RemoveItemIcon(engine::SpriteBatch* batch, engine::Sprite*& slot)
{
    if (!batch || !slot)
        return;
    ReleaseSprite(slot);
}

void CBackPackageUILogic::_SetPackSpaceTxt()
{
    if (!m_pForm)
        return;
    CStaticText* text = dynamic_cast<CStaticText*>(m_pForm->GetChild("packgagenum_txt"));
    if (!text) {
        Sarnik::CLog::Log(kLog, "CBackPackUI::_SetPackSpaceTxt get backpack text widget fail!");
        return;
    }
    const int opened = m_nOpenedSpace;
    // The used count is capped at the opened one, so the text cannot read 26/25. A full bag turns
    // red.
    const int used = m_nUsedSpace < opened ? m_nUsedSpace : opened;
    text->SetText(std::to_string(used) + "/" + std::to_string(opened));
    text->SetColor(used == opened ? kRed : kPlain);
}

void CBackPackageUILogic::_SetMoneyText(const char* widget, int value)
{
    if (!m_pForm)
        return;
    // Negative amounts are shown as 0, since the cast to an unsigned type would turn them into a
    // huge number.
    if (CStaticText* text = dynamic_cast<CStaticText*>(m_pForm->GetChild(widget)))
        text->SetText(CutIntToShow(static_cast<unsigned long long>(value < 0 ? 0 : value)));
}

void CBackPackageUILogic::_SetMoney(int value) { _SetMoneyText("money_txt", value); }
void CBackPackageUILogic::_SetGold(int value) { _SetMoneyText("gold_txt", value); }
void CBackPackageUILogic::_SetBindGold(int value) { _SetMoneyText("gift_txt", value); }
void CBackPackageUILogic::_SetReputation(int value)
{
    if (!HideSwitch())
        _SetMoneyText("shengwang_txt1", value);
}

int CBackPackageUILogic::_GetCellId(CWidget* widget) const
{
    if (widget)
        for (int i = 0; i < kCells; ++i)
            if (m_arrItemIcon[i].m_pIcon == widget)
                return i + 1;
    // One past the last cell means the widget is not a cell. Callers test for a result above
    // kCells before they index.
    return kCells + 1;
}

// ---- bag events ----

void CBackPackageUILogic::UpdateOpenedSpaceListener(CCBackPackSpaceUpdate& event)
{
    // The counters are kept up to date while the window is closed too; only the drawing waits for
    // the form.
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_nUsedSpace = bag->GetPackage().GetUsedSize();
    if (m_pForm)
        _UpdatePackSpace(event.nCount);
}

void CBackPackageUILogic::UpdateItemsListener(CCBackPackItemUpdate& event)
{
    // The count follows the container: a reload announces every item as added into a
    // container already counted, so adding the kinds would count them twice.
    CBackPackage* bag = CBackPackage::GetInstance();
    if (bag)
        m_nUsedSpace = bag->GetPackage().GetUsedSize();
    else
        m_nUsedSpace += event.nUpdate;
    // An update of -1 means the item left its cell, which is just cleared. Other updates redraw
    // the cell from the bag.
    if (event.nUpdate == -1 && m_pForm) {
        if (event.nCell > kCells || event.nCell < 1)
            return;
        _ClearUpCell(event.nCell);
    } else {
        _UpdateItem(event.nCell);
    }
    _SetPackSpaceTxt();
}

void CBackPackageUILogic::UpdateMoneyListener(CCMoneyUpdate& event)
{
    switch (event.nKind) {
    case 0: _SetMoney(event.nValue); break;
    case 1:
        _SetGold(event.nValue);
        // The open-cell window marks whether the gold suffices, so it has to look again after a
        // change.
        if (m_pOpenCellUI)
            m_pOpenCellUI->UpdateGoldColor();
        break;
    case 2: _SetBindGold(event.nValue); break;
    case 3: _SetReputation(event.nValue); break;
    default: break;
    }
}

void CBackPackageUILogic::ClearUpCells(CCBackPackClearUp&)
{
    if (!m_pForm)
        return;
    CBackPackage* bag = CBackPackage::GetInstance();
    // After a clear-up only the cells without an item are emptied here; cells that hold one are
    // left to the item updates. Trade masks stay.
    const int opened = m_nOpenedSpace < kCells ? m_nOpenedSpace : kCells;
    for (int cell = 1; cell <= opened; ++cell)
        if (!bag || !bag->GetPackage().GetItem(cell))
            _ClearUpCell(cell, true);
}

void CBackPackageUILogic::ResItemCellPos(Event& event)
{
    // Answers on the bus with the place of the first cell that holds the asked template. An answer
    // goes out even when nothing was found.
    CBackpacketCellRequestEvent* ask = dynamic_cast<CBackpacketCellRequestEvent*>(&event);
    CEventDispatcher* bus = Bus();
    if (!ask || !bus)
        return;
    CBackpacketCellBackEvent back;
    if (CBackPackage* bag = CBackPackage::GetInstance()) {
        const CPackage& cells = bag->GetPackage();
        const int size = cells.GetPackageSize() < kCells ? cells.GetPackageSize() : kCells;
        for (int cell = 1; cell <= size; ++cell) {
            CItem* item = cells.GetItem(cell);
            if (!item || static_cast<int>(item->GetTempleteId()) != ask->nItemId)
                continue;
            // A linked position source decides alone. It counts as found even when it gives no
            // place, and the place is then 0, 0.
            if (s_cellLinks.pCellPosition) {
                back.nFound = 1;
                if (!s_cellLinks.pCellPosition(cell, back.fX, back.fY)) {
                    back.fX = 0.f;
                    back.fY = 0.f;
                }
            } else if (CIcon* icon = m_arrItemIcon[cell - 1].m_pIcon) {
                const engine::Vec2 at = icon->getPosition();
                // Only a cell of the first page can be pointed at.
                if (at.x <= P(60) * 5 && at.y <= P(60) * 4) {
                    back.nFound = 1;
                    back.fX = at.x;
                    back.fY = at.y;
                }
            }
            // The search stops at the first match, even if that cell could not be pointed at;
            // later cells with the same item are not tried.
            break;
        }
    }
    bus->DispatchEvent(back);
}

// ---- taps ----

void CBackPackageUILogic::_SelectCell(CWidget* widget)
{
    // The frame and the icons have the grid as common parent, so the position can be taken over
    // without conversion.
    if (!m_pSelect || !widget)
        return;
    m_pSelect->setPosition(widget->getPosition());
    m_pSelect->setVisible(true);
}

void CBackPackageUILogic::OnClickItem(CWidget* widget)
{
    const int cell = _GetCellId(widget);
    if (cell > kCells)
        return;
    _SelectCell(widget);
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag)
        return;
    // A closed cell asks about opening it, whatever state the window is in.
    if (cell > bag->GetPackage().GetPackageSize()) {
        _OpenCellInfo(cell);
        return;
    }
    CItem* item = bag->GetPackage().GetItem(cell);
    if (!item)
        return;
    // A tap shows the tip in state 0, sells in 1, offers to the stall in 2, asks for a split in 4
    // and stores in 5. In state 3 a tap only selects; the double tap adds to the trade.
    switch (m_cStatu) {
    case 0:
        ShowItemTips(item, cell);
        break;
    case 1:
        _FastSell(item);
        break;
    case 2:
        if (item->GetIsBind())
            ReportText(kBoundToStall);
        else
            SendGoodsInfo(item);
        break;
    case 4:
        // Splitting needs goods that stack; types 1 and 11 are refused whatever their stack limit
        // says.
        if (item->GetOverLapMax() <= 1 || item->GetItemType() == 11 || item->GetItemType() == 1) {
            ReportText(kSplitRefused);
        } else {
            CDataBuff payload;
            payload.PushUInt64(item->GetItemInstanceID());
            payload.PushInt(2);
            Post(MsgId::kStoreSplitOpen, payload);
        }
        break;
    case 5: {
        // Without the link no cell counts as free, so the player is told the storage is full and
        // no request is sent.
        const int free = s_links.pStoreFreeCells ? s_links.pStoreFreeCells() : 0;
        if (free != 0) {
            CDataBuff request;
            request.PushInt(static_cast<int>(MsgId::kStorePutRequest));
            request.PushInt(cell);
            request.PushInt(s_links.pStoreNpcId ? s_links.pStoreNpcId() : 0);
            SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
        } else {
            ReportText(kWarehouseFull);
        }
        break;
    }
    default:
        break;
    }
}

// The shop's rules: costly pieces ask first, a piece better than the worn one is
// confirmed, everything else goes at once.
void CBackPackageUILogic::_FastSell(CItem* item)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!item || !bag)
        return;
    if (IsEquipment(item)) {
        if (CEquipment* piece = dynamic_cast<CEquipment*>(item)) {
            // Comes first and ends the matter, so a piece from level 60 with append level 6 gets
            // only this question and not the comparison below.
            if (piece->GetLowestLevel() > 59 && piece->GetAppendLevel() == 6) {
                CDataBuff payload;
                payload.PushUInt64(item->GetItemInstanceID());
                Post(MsgId::kSellConfirm, payload);
                return;
            }
            CEquipment* worn = CBagHero::GetWorn(piece->GetKind());
            // An empty equipment slot counts like a weaker worn piece: both ask. Equal power does
            // not, and the piece is sold at once.
            if (!worn || worn->GetFightPower(-1, -1) < piece->GetFightPower(-1, -1)) {
                CDataBuff payload;
                payload.PushChar(0);
                payload.PushUInt64(item->GetItemInstanceID());
                Post(MsgId::kConfirmNotice, payload);
                return;
            }
        }
    }
    bag->ReqSellItem(item->GetItemInstanceID());
}

void CBackPackageUILogic::SendGoodsInfo(CItem* item)
{
    if (!item)
        return;
    CDataBuff payload;
    payload.PushUInt64(item->GetItemInstanceID());
    Post(MsgId::kBagWinStallOffer, payload);
}

// Uses the item in most cases; in a trade it adds it, and on a closed cell it leads to the opening
// window. States 1, 4 and 5 do not use items.
void CBackPackageUILogic::OnDoubleClickItem(CWidget* widget)
{
    const int cell = _GetCellId(widget);
    if (cell > kCells)
        return;
    SItemIcon& c = m_arrItemIcon[cell - 1];
    // An item already laid into the trade must not be added again or used up, so its mask blocks
    // the double tap altogether.
    if (c.m_pIcon && c.m_pIcon->getChildByTag(kTradeMaskTag))
        return;
    _SelectCell(widget);
    if (m_cStatu == 5 || m_cStatu == 1)
        return;
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag)
        return;
    // A cell beyond the bag's size gives no item, which lets the call fall through to the opening
    // question at the end.
    CItem* item = cell <= bag->GetPackage().GetPackageSize() ? bag->GetPackage().GetItem(cell) : nullptr;
    if (m_cStatu == 3 && item) {
        if (s_links.pTradeAddItem)
            s_links.pTradeAddItem(item->GetItemInstanceID(), -1, cell);
        return;
    }
    if (m_cStatu == 4)
        return;
    // The mask on the icon serves as the sign of a running cool-down: while it is there the item
    // is not used.
    if (item && c.m_pIcon && !c.m_pIcon->getChildByTag(kMaskTag)) {
        const int templateId = static_cast<int>(item->GetTempleteId());
        // The start values differ on purpose, so that goods without a collection count do not look
        // finished. Only templates 18000 to 18127 are asked for real numbers, and 5 of 5 stops the
        // use.
        long long collected = 0, required = -1;
        if (templateId >= 18000 && templateId <= 18127 && GetItemUseLinks().pCollectProgress)
            GetItemUseLinks().pCollectProgress(templateId, collected, required);
        if (collected == required) {
            SendNoticeMsg(1, UIText(kCollectionDone).c_str());
            return;
        }
        CEquipment* piece = IsEquipment(item) ? dynamic_cast<CEquipment*>(item) : nullptr;
        // A stack that allows use in batches opens the window for the amount instead of using one
        // piece. The cool-down is not started here in that case.
        if (item->GetItemCurrentNum() > 1 && item->GetUseBatchSign() == 1) {
            CDataBuff payload;
            payload.PushUInt64(item->GetItemInstanceID());
            payload.PushFloat(-10.f);
            payload.PushFloat(-10.f);
            Post(MsgId::kBatchUseOpen, payload);
        } else if (piece && piece->GetIsFullAppend() == 1 && !piece->GetIsBind()) {
            CDataBuff payload;
            payload.PushChar(1);
            payload.PushUInt64(item->GetItemInstanceID());
            Post(MsgId::kConfirmNotice, payload);
        } else {
            const engine::Size s = c.m_pIcon->getContentSize();
            // The cell's centre in world coordinates, so the place stays right however far the
            // grid is scrolled.
            const engine::Vec2 at = c.m_pIcon->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2));
            if (CItemUse* use = CItemUse::GetInstance())
                use->OnUseItem(item, &at);
            // Started at once, without waiting for the server. UseItemSuccessListener sees it
            // running and does not start it over.
            _CreateCoolEffect(item);
        }
    }
    // Returns at once for an open cell, so this only matters for cells that are still closed.
    _OpenCellInfo(cell);
}

void CBackPackageUILogic::OnScrollStatuPassEvent(CWidget*)
{
    // The scroll area takes the long touch for itself, so the touched cell is looked for among the
    // icons.
    for (SItemIcon& c : m_arrItemIcon)
        if (c.m_pIcon && c.m_pIcon->GetIsTouched()) {
            _SelectCell(c.m_pIcon);
            return;
        }
}

// ---- drags ----

void CBackPackageUILogic::OnDragItem(CWidget* widget)
{
    const int cell = _GetCellId(widget);
    if (cell > kCells)
        return;
    SItemIcon& c = m_arrItemIcon[cell - 1];
    CDrag* drag = CDrag::GetInstance();
    // No drag starts during a trade, from a cell that is laid into one, or while another drag is
    // under way.
    if (!drag || (c.m_pIcon && c.m_pIcon->getChildByTag(kTradeMaskTag)) || m_cStatu == 3 || drag->IsDraging())
        return;
    CBackPackage* bag = CBackPackage::GetInstance();
    CItem* item = bag && cell <= bag->GetPackage().GetPackageSize() ? bag->GetPackage().GetItem(cell) : nullptr;
    if (!item)
        return;
    // Made on the heap because it is still needed after this handler returns: the drop handlers
    // fetch it through GetDragParam.
    PackUIDragParam* source = new PackUIDragParam();
    source->kind = "packUI";
    source->image = item->GetItemImageName();
    source->nCell = cell;
    source->ullInstanceId = item->GetItemInstanceID();
    drag->Start(source);
}

void CBackPackageUILogic::OnCellTouchUp(CWidget* widget)
{
    CDrag* drag = CDrag::GetInstance();
    if (!drag || !drag->IsDraging())
        return;
    const int cell = _GetCellId(widget);
    PackUIDragParam target;
    target.kind = "packUI";
    // Cell 0 stands for a drop on the window but not on a cell.
    target.nCell = cell > kCells ? 0 : cell;
    if (CDragEvent* drops = CDragEvent::Instance())
        drops->DoDragEvent(drag->GetDragParam(), &target);
    // Ended also when no drop handler exists, as IsDraging would otherwise stay true and block the
    // next drag.
    drag->End();
}

// Catches a drop beside the cells, for the form as well as the grid. The target then names no
// cell.
void CBackPackageUILogic::OnFormTouchUp(CWidget*)
{
    CDrag* drag = CDrag::GetInstance();
    if (!drag || !drag->IsDraging())
        return;
    PackUIDragParam target;
    target.kind = "packUI";
    if (CDragEvent* drops = CDragEvent::Instance())
        drops->DoDragEvent(drag->GetDragParam(), &target);
    drag->End();
}

// ---- buttons ----

void CBackPackageUILogic::OnCloseBackPackUI(CWidget*)
{
    // Closing goes through the message, which MessageProc turns into OnCloseUI, so other closers
    // of the bag take the same path. The storage window is closed with it.
    Post(MsgId::kBagWinClose);
    Post(MsgId::kStoreClose);
}

void CBackPackageUILogic::OnClearUpBackPack(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    // The lock starts with the press and does not wait for the bag's answer, so the request cannot
    // be repeated meanwhile.
    if (button && button->GetIsEnable()) {
        if (CBackPackage* bag = CBackPackage::GetInstance())
            bag->ReqClearUpBackPack();
        m_fClearUpTime = static_cast<float>(kClearUpLock);
        button->SetText(std::to_string(kClearUpLock));
        button->SetColor(kRed);
        button->SetIsEnable(false);
    }
    RaiseOperator(kOperatorClearUp, 0);
}

void CBackPackageUILogic::_OnClearUpEventTimeUpdate(float dt)
{
    // Below zero means no lock. The time also runs down while the window is closed; only the
    // button part needs the form.
    if (m_fClearUpTime < 0.f)
        return;
    const int before = static_cast<int>(m_fClearUpTime);
    m_fClearUpTime -= dt;
    if (!m_pForm)
        return;
    CButton* button = dynamic_cast<CButton*>(m_pForm->GetChild("arranged_btn"));
    if (!button) {
        Sarnik::CLog::Log(kLog, "CBackPackageUILogic::_OnClearUpEventTimeUpdate clear up time update get button fail!");
        return;
    }
    // The lock ends: colour, caption and touch come back. The remembered words are set first, in
    // case the language table has no caption.
    if (m_fClearUpTime < 0.f) {
        if (CStaticText* shop = dynamic_cast<CStaticText*>(m_pForm->GetChild("shop_btn")))
            button->SetColor(shop->GetColor());
        button->SetText(m_strClearUpWords);
        SetTextOrReport(button, kClearUpCaption);
        // Set on every step of the lock's end together with the caption, so a button that can be
        // pressed does not show a number.
        button->SetIsEnable(true);
    } else if (static_cast<int>(m_fClearUpTime) != before) {
        button->SetColor(kRed);
        // The text changes only when the whole second does, and is rounded up. From 30 to 29.9 it
        // shows 30, from 29.1 to 28.9 it shows 29, and the last second shows 1.
        button->SetText(std::to_string(static_cast<int>(m_fClearUpTime) + 1));
        button->SetIsEnable(false);
    }
}

void CBackPackageUILogic::OnOpenShop(CWidget*)
{
    CDataBuff payload;
    payload.PushInt(0);
    payload.PushInt(0);
    payload.PushInt(3);
    payload.PushInt(0);
    Post(MsgId::kNpcShopOpen, payload);
    RaiseOperator(kOperatorShop, 0);
}

void CBackPackageUILogic::OnOpenStall(CWidget*)
{
    Post(MsgId::kBagWinClose);
    Post(MsgId::kBagWinStallOpen);
    RaiseOperator(kOperatorStall, 0);
}

void CBackPackageUILogic::OnStorage(CWidget* widget)
{
    CWidget* button = widget;
    if (!button)
        return;
    // The tag makes the button a switch. _SetStatu and OnFastSell set it too, so it stays right
    // when the storage is opened or closed in another way.
    if (button->getTag() == 0) {
        CDataBuff payload;
        payload.PushInt(0);
        Post(MsgId::kWarehouseOpen, payload);
        button->setTag(5);
    } else if (button->getTag() == 5) {
        Post(MsgId::kStoreClose);
        button->setTag(0);
    }
}

void CBackPackageUILogic::OnRecharge(CWidget*)
{
    // With no channel known, -1 is looked up. Only a listed channel with a pay link pays directly;
    // otherwise the recharge message is posted.
    const int channel = s_links.pLoginChannel ? s_links.pLoginChannel() : -1;
    if (s_links.pDirectPay && s_directPayChannels.count(channel))
        s_links.pDirectPay(kChargeAmount);
    else
        Post(MsgId::kBagWinRecharge);
}

void CBackPackageUILogic::_ShowReputationTips(CWidget*)
{
    if (s_links.pShowRenownTips)
        s_links.pShowRenownTips();
}

void CBackPackageUILogic::OnFastSell(CWidget*)
{
    // Turning the sale on closes an open storage first, since a tap on a cell cannot both sell and
    // store. The tag is reset before the message goes out.
    if (m_cStatu != 1 && m_pForm) {
        CWidget* storage = dynamic_cast<CWidget*>(m_pForm->GetChild("currency_btn211"));
        if (storage && storage->getTag() == 5) {
            storage->setTag(0);
            Post(MsgId::kStoreClose);
        }
    }
    // The button is a switch: pressed again in state 1 it returns to 0, and from another state it
    // goes to 1.
    _SetStatu(m_cStatu != 1 ? 1 : 0);
}

void CBackPackageUILogic::OpenShopFun(COpenFunEvent& event)
{
    if (!m_pForm)
        return;
    // Only the shop and the stall have a button that waits for its function. If the window is
    // closed, _InitButtons asks again at the next opening.
    const char* name = event.nFunId == kShopFunction ? "shop_btn" : event.nFunId == kStallFunction ? "selfshop_btn" : nullptr;
    if (!name)
        return;
    if (CWidget* button = dynamic_cast<CWidget*>(m_pForm->GetChild(name)))
        button->setVisible(true);
}

// ---- window states ----

void CBackPackageUILogic::_SetHint(int id, const char* fallback)
{
    if (!m_pForm)
        return;
    CStaticText* hint = dynamic_cast<CStaticText*>(m_pForm->GetChild("name_txt"));
    if (!hint)
        return;
    CLanguageWords* words = CLanguageWords::GetInstance();
    hint->SetText(words ? std::string(words->GetLanguageData(id, fallback)) : std::string(fallback));
}

void CBackPackageUILogic::_SetStatu(int state)
{
    // Does nothing if the state stays the same. Otherwise it first undoes the old state and then
    // sets up the new one, so the flashing frame is not added twice.
    if (state == m_cStatu)
        return;
    CWidget* fastSell = m_pForm ? dynamic_cast<CWidget*>(m_pForm->GetChild("quicksell")) : nullptr;
    switch (m_cStatu) {
    case 1:
        _SetFastSell(false);
        break;
    case 2:
    case 3:
        Post(MsgId::kBagWinStallOfferClose);
        RemoveItemBarEffect();
        if (fastSell)
            fastSell->setVisible(true);
        break;
    case 4:
        RemoveItemBarEffect();
        break;
    default:
        break;
    }
    // The storage tag follows the state: 0 in the normal state and 5 while items are stored.
    CWidget* storage = m_pForm ? dynamic_cast<CWidget*>(m_pForm->GetChild("currency_btn211")) : nullptr;
    switch (state) {
    case 0:
        if (storage)
            storage->setTag(0);
        _SetHint(kDefaultHint, "背包");
        break;
    case 1:
        _SetFastSell(true);
        break;
    case 2:
    case 3:
        if (m_pForm) {
            AddItemBarEffect("currency_warning2.png");
            if (fastSell)
                fastSell->setVisible(false);
        }
        break;
    case 4:
        if (m_pForm)
            AddItemBarEffect("currency_warning2.png");
        break;
    case 5:
        if (storage)
            storage->setTag(5);
        _SetHint(kDepositHint, "点击物品存入仓库");
        break;
    default:
        break;
    }
    // Written last, because _SetFastSell compares the old value with the wish; set earlier,
    // switching the sale on or off would look already done.
    m_cStatu = state;
}

void CBackPackageUILogic::_SetFastSell(bool on)
{
    // Returns if the sale is already in the wanted condition. This relies on m_cStatu still
    // holding the old state.
    if ((m_cStatu == 1) == on)
        return;
    if (!m_pForm)
        return;
    CIcon* fastSell = dynamic_cast<CIcon*>(m_pForm->GetChild("quicksell"));
    if (!fastSell) {
        Sarnik::CLog::Log(kLog, "CBackPackageUILogic::_SetFastSell get fast sell widget fail");
        return;
    }
    CStaticText* hint = dynamic_cast<CStaticText*>(m_pForm->GetChild("name_txt"));
    if (on) {
        _AddFastSellEffect();
        SetTextOrReport(hint, kFastSellHint);
        fastSell->SetBottonImage("bag_btn_quicksell_d.png");
    } else {
        RemoveItemBarEffect();
        SetTextOrReport(hint, kDefaultHint);
        fastSell->SetBottonImage("bag_btn_quicksell_u.png");
    }
}

void CBackPackageUILogic::_AddFastSellEffect() { AddItemBarEffect("currency_warning.png"); }

void CBackPackageUILogic::AddItemBarEffect(const char* frame)
{
    if (!frame) {
        AssertError(__FILE__, "AddItemBarEffect", __LINE__);
        return;
    }
    // One frame at most is held at a time; states remove theirs on leaving, so finding one here is
    // reported.
    if (m_pItemBarEffect) {
        AssertError(__FILE__, "AddItemBarEffect", __LINE__);
        m_pItemBarEffect->release();
        m_pItemBarEffect = nullptr;
    }
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite)
        return;
    sprite->retain();
    m_pItemBarEffect = sprite;
    if (!m_pForm)
        return;
    CScrollWidget* area = dynamic_cast<CScrollWidget*>(m_pForm->GetChild("flip_area"));
    if (!area) {
        Sarnik::CLog::Log(kLog, "CBackPackageUILogic::AddItemBarEffect Get scroll fail");
        return;
    }
    const engine::Size as = area->getContentSize();
    const engine::Size ss = sprite->getContentSize();
    if (ss.width > 0 && ss.height > 0) {
        // Stretches the frame picture over the whole visible cell area; a picture of zero size is
        // left unscaled to avoid the division.
        sprite->setScaleX(as.width / ss.width);
        sprite->setScaleY(as.height / ss.height);
    }
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
    sprite->setPosition(area->getPosition());
    sprite->setVisible(false);
    engine::Node* parent = area->getParent();
    if (!parent) {
        AssertError(__FILE__, "AddItemBarEffect", __LINE__);
        return;
    }
    // Added beside the scroll area and not inside it, so the frame stays in place while the pages
    // move.
    parent->addChild(sprite);
    sprite->runAction(engine::RepeatForever::create(engine::Blink::create(0.9f, 1)));
}

void CBackPackageUILogic::RemoveItemBarEffect()
{
    if (!m_pItemBarEffect)
        return;
    // The blinking repeats forever, so it is stopped before the sprite is detached and let go.
    m_pItemBarEffect->stopAllActions();
    m_pItemBarEffect->removeFromParentAndCleanup(true);
    m_pItemBarEffect->release();
    m_pItemBarEffect = nullptr;
}

// ---- trade mask, rare item, cell opening ----

engine::Sprite* CBackPackageUILogic::_CreateItemInTradeMask()
{
    engine::Sprite* mask = engine::Sprite::createWithSpriteFrameName("currency_grid_mask.png");
    if (!mask) {
        Sarnik::CLog::Log(kLog, "CBackPackageUILogic::_CreateCoolMask create sprite fail!");
        return nullptr;
    }
    mask->setOpacity(kMaskOpacity);
    mask->setAnchorPoint(engine::Vec2(0.f, 0.f));
    return mask;
}

void CBackPackageUILogic::_UpdateItemTradeState(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const bool goesIn = in.ReadBOOL();
    // Read only to move past it to the cell number; the order of the reads must match the message.
    in.ReadINT_64();
    const int cell = in.ReadINT();
    if (!payload || in.Failed()) {
        Sarnik::CLog::Log(kLog, "CBackPackageUILogic 10040 payload short (%u bytes), dropped", length);
        return;
    }
    // Only the window's own cells: anything else would index past the 140.
    if (cell < 1 || cell > kCells) {
        Sarnik::CLog::Log(kLog, "CBackPackageUILogic 10040 cell %d outside 1..140, dropped", cell);
        return;
    }
    CIcon* icon = m_arrItemIcon[cell - 1].m_pIcon;
    if (!icon)
        return;
    if (!goesIn) {
        RemoveChildTag(icon, kTradeMaskTag);
        return;
    }
    // A repeated message must not lay a second mask on top, because taking the item back removes
    // just one.
    if (icon->getChildByTag(kTradeMaskTag))
        return;
    engine::Sprite* mask = _CreateItemInTradeMask();
    if (!mask)
        return;
    const engine::Size is = icon->getContentSize();
    const engine::Size ms = mask->getContentSize();
    // The mask is anchored at its lower left, so half of the size difference centres it: 70
    // against 60 gives an offset of 5.
    mask->setPosition(engine::Vec2((is.width - ms.width) / 2, (is.height - ms.height) / 2));
    icon->addChild(mask, kTradeMaskTag, kTradeMaskTag);
}

void CBackPackageUILogic::RareItemNotice(int cell)
{
    if (cell < 1 || cell > kCells || !m_pForm)
        return;
    CScrollWidget* area = dynamic_cast<CScrollWidget*>(m_pForm->GetChild("flip_area"));
    if (!area) {
        Sarnik::CLog::Log(kLog, "CBackPackageUILogic::_InitItemsBar get scroll widget error!!!");
        return;
    }
    // Cells count from 1, so 1 is taken off first: cell 45 gives 44 / 20 = page 2, and cell 40
    // still belongs to page 1.
    const int page = (cell - 1) / kPageCells;
    // The grid moves to the left by whole pages, hence the minus sign, and jumps there without
    // animation.
    area->SetContainerOffset(engine::Vec2(-std::floor(area->getContentSize().width * page), 0.f), false);
    engine::Node* effect = CreateEffectOnce(kRareEffect, 0.2f);
    if (!effect)
        return;
    effect->setPosition(engine::Vec2(P(30) + P(7), P(30) + P(7)));
    if (CIcon* icon = m_arrItemIcon[cell - 1].m_pIcon) {
        icon->addChild(effect);
        // Remembered so that OnUpdate can take the effect off when it has played. The icon keeps
        // it alive until then.
        m_vecEffect.push_back(effect);
    }
}

void CBackPackageUILogic::_OpenCellInfo(int cell)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    // An open cell needs no question. The bag's size is the measure here and not the window's own
    // count.
    if (!bag || cell <= bag->GetPackage().GetPackageSize())
        return;
    // With the opening window already up, only its end cell changes, so tapping further closed
    // cells extends the choice.
    if (m_pOpenCellUI)
        m_pOpenCellUI->SetEndCell(cell);
    else
        m_pOpenCellUI = COpenCellUI::Create(cell);
}

void CBackPackageUILogic::CloseOpenCell()
{
    delete m_pOpenCellUI;
    m_pOpenCellUI = nullptr;
}

void CBackPackageUILogic::_UpdateOpenCellTime(float dt)
{
    if (m_pOpenCellUI)
        m_pOpenCellUI->OnUpdate(dt);
}

void CBackPackageUILogic::OpenCellTimeUpdate(CCCellOpenTimeNeed& event)
{
    // The event is drawn only if it concerns the cell that is next in line; news about another
    // cell must not put a waiting mask there.
    const int next = m_nOpenedSpace + 1;
    if (event.nSeconds != 0 && event.nCell <= kCells && event.nCell == next && m_pForm)
        _ShowNextCellProgress(next, true, event.nSeconds);
    if (m_pOpenCellUI) {
        CBackPackage* bag = CBackPackage::GetInstance();
        m_pOpenCellUI->SetCurCell((bag ? bag->GetPackage().GetPackageSize() : 0) + 1);
        m_pOpenCellUI->SetTime(bag ? bag->GetOpenCellTime() : 0.0);
        m_pOpenCellUI->SetEndCell(m_pOpenCellUI->GetEndCell());
    }
}

// ---- per frame ----

void CBackPackageUILogic::OnUpdate(float dt)
{
    _UpdateCoolProgress(dt);
    _OnClearUpEventTimeUpdate(dt);
    _UpdateOpenCellTime(dt);
    // The iterator moves on by itself only when nothing was erased, since erase already returns
    // the next entry.
    for (auto it = m_vecEffect.begin(); it != m_vecEffect.end();) {
        if (IsEffectFinished(*it)) {
            (*it)->removeFromParentAndCleanup(true);
            it = m_vecEffect.erase(it);
        } else {
            ++it;
        }
    }
}

// ---- cool-downs ----

engine::ProgressTimer* CBackPackageUILogic::_CreateCoolMask()
{
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName("currency_grid_mask.png");
    if (!sprite) {
        Sarnik::CLog::Log(kLog, "CBackPackageUILogic::_CreateCoolMask create sprite fail!");
        return nullptr;
    }
    sprite->setOpacity(kMaskOpacity);
    engine::ProgressTimer* mask = engine::ProgressTimer::create(sprite);
    if (!mask) {
        Sarnik::CLog::Log(kLog, "CBackPackageUILogic::_CreateCoolMask create progress timer fail!");
        return nullptr;
    }
    mask->setType(engine::ProgressTimer::kRadial);
    // Runs backwards, so the covered part shrinks as the percentage falls.
    mask->setReverseProgress(true);
    mask->setPercentage(100.f);
    mask->setAnchorPoint(engine::Vec2(0.f, 0.f));
    return mask;
}

// Starts the item's own and its tier's cool-down at 100 percent and puts masks on the cells they
// concern. The times are recorded even with the window closed, so _UpdateItem can show the rest
// later.
void CBackPackageUILogic::_CreateCoolEffect(CItem* item)
{
    if (!item) {
        Sarnik::CLog::Log(kLog, "CBackPackageUILogic::_CoolEffect Parameter error");
        return;
    }
    if (item->GetCoolTime() == 0 && item->GetPublicCoolTime() == 0)
        return;
    const int templateId = static_cast<int>(item->GetTempleteId());
    const int tier = item->GetPublicCoolTier();
    // The two references stay valid although _AddProcess may add entries, because std::map does
    // not move its elements.
    SCoolTimeMapTag& own = m_mapCoolTime[templateId];
    own.m_nCoolTime = item->GetCoolTime();
    own.m_fPercent = 100.f;
    SCoolTimeMapTag& shared = m_mapPublicCoolTime[tier];
    shared.m_nCoolTime = item->GetPublicCoolTime();
    shared.m_fPercent = 100.f;
    CIcon* first = m_arrItemIcon[0].m_pIcon;
    if (!m_pForm || !first)
        return;
    const engine::Size fs = first->getContentSize();
    const engine::Vec2 at((fs.width - P(60)) / 2, (fs.height - P(60)) / 2);
    CBackPackage* bag = CBackPackage::GetInstance();
    const int opened = m_nOpenedSpace < kCells ? m_nOpenedSpace : kCells;
    // Only opened cells can hold items, so the walk ends there. One position serves for all masks,
    // as the cells share one size.
    for (int cell = 1; cell <= opened && bag; ++cell) {
        CItem* other = bag->GetPackage().GetItem(cell);
        if (!other)
            continue;
        CIcon* icon = m_arrItemIcon[cell - 1].m_pIcon;
        // The same template takes its own cool-down first. Other goods of the tier get the shared
        // one, and only if that has a time at all.
        if (static_cast<int>(other->GetTempleteId()) == templateId)
            _AddProcess(own, icon, at, other);
        else if (shared.m_nCoolTime >= 1 && other->GetPublicCoolTier() == tier)
            _AddProcess(shared, icon, at, other);
    }
}

void CBackPackageUILogic::_AddProcess(SCoolTimeMapTag& entry, CIcon* icon, const engine::Vec2& at, CItem* item)
{
    if (!icon || !item)
        return;
    // An icon has one mask at most under this tag, so a mask already there is reused.
    if (engine::ProgressTimer* held = dynamic_cast<engine::ProgressTimer*>(icon->getChildByTag(kMaskTag))) {
        // The icon's mask moves to this cool-down; it keeps its look until the next frame.
        SCoolTimeMapTag* lists[] = {&m_mapPublicCoolTime[item->GetPublicCoolTier()],
                                    &m_mapCoolTime[static_cast<int>(item->GetTempleteId())]};
        // Moving the pointer between lists moves its reference too. Taking it out of both lists
        // first also keeps it from standing in one list twice.
        bool owned = false;
        for (SCoolTimeMapTag* list : lists)
            for (auto it = list->m_listProgress.begin(); it != list->m_listProgress.end();)
                if (*it == held) {
                    it = list->m_listProgress.erase(it);
                    owned = true;
                } else {
                    ++it;
                }
        // A mask that stood in neither list carries no reference for one yet; without this retain
        // the release at the end of the cool-down would be one too many.
        if (!owned)
            held->retain();
        entry.m_listProgress.push_back(held);
        return;
    }
    engine::ProgressTimer* mask = _CreateCoolMask();
    if (!mask) {
        Sarnik::CLog::Log(kLog, "CBackPackageUILogic::_CoolEffect create fail! <public>");
        return;
    }
    // This reference belongs to the list. The mask therefore survives when a redraw takes it off
    // the icon, and the list can still release it.
    mask->retain();
    mask->setPosition(at);
    icon->addChild(mask, kMaskTag, kMaskTag);
    entry.m_listProgress.push_back(mask);
}

void CBackPackageUILogic::_UpdateCoolProgress(float dt)
{
    _UpdateCoolProgressByMap(m_mapCoolTime, dt);
    _UpdateCoolProgressByMap(m_mapPublicCoolTime, dt);
}

void CBackPackageUILogic::_UpdateCoolProgressByMap(std::map<int, SCoolTimeMapTag>& map, float dt)
{
    for (auto& pair : map) {
        SCoolTimeMapTag& entry = pair.second;
        // Below zero marks a cool-down that has ended. The entry stays in the map and is skipped.
        if (entry.m_fPercent < 0.f)
            continue;
        if (entry.m_nCoolTime <= 0) {
            // Nothing to run down: it ends at this update, also on a frame that took no time.
            entry.m_fPercent = -1.f;
        } else {
            // The cool time is in milliseconds and dt in seconds. With 5000 ms a frame of 0.05 s
            // takes off 0.05 / 5 * 100 = 1 percent.
            const double step = static_cast<double>(dt) / (static_cast<double>(entry.m_nCoolTime) / 1000.0) * 100.0;
            entry.m_fPercent = static_cast<float>(entry.m_fPercent - step);
        }
        // The end is handled once, in the update that crosses zero. Each mask is detached and its
        // reference returned, and the cleared list leaves nothing for the loop below.
        if (entry.m_fPercent < 0.f) {
            for (engine::ProgressTimer* mask : entry.m_listProgress) {
                mask->removeFromParentAndCleanup(true);
                mask->release();
            }
            entry.m_listProgress.clear();
        }
        for (engine::ProgressTimer* mask : entry.m_listProgress)
            mask->setPercentage(entry.m_fPercent);
    }
}

void CBackPackageUILogic::UseItemSuccessListener(CCUseItemSuccess& event)
{
    // A cool-down already started by the double tap must not jump back to 100 percent when the
    // success arrives. One that has ended, or never began, is started here.
    auto it = m_mapCoolTime.find(event.nTemplateId);
    if (it != m_mapCoolTime.end() && it->second.m_fPercent >= 0.f)
        return;
    // Copper (-1) and gold (-2) are item templates too; an unknown id finds nothing.
    if (CItem* templet = CItem::FindTemplate(static_cast<unsigned int>(event.nTemplateId)))
        _CreateCoolEffect(templet);
}

void CBackPackageUILogic::RoleEquipChangeListener(CRoleEquipChanged& event)
{
    if (!m_pForm)
        return;
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag)
        return;
    const int opened = m_nOpenedSpace < kCells ? m_nOpenedSpace : kCells;
    for (int cell = 1; cell <= opened; ++cell) {
        CEquipment* piece = dynamic_cast<CEquipment*>(bag->GetPackage().GetItem(cell));
        // Only pieces for the changed position are compared again; the arrows of other kinds do
        // not depend on it.
        if (!piece || piece->GetKind() != event.wearPosition)
            continue;
        _RemoveItemIcon(m_pBatchItemFore, m_arrItemIcon[cell - 1].m_pCompare);
        if (m_arrItemIcon[cell - 1].m_pIcon)
            _PlaceCompare(cell, piece);
    }
}

// ---- quality colour ----

void CBackPackageUILogic::SetItemColorEff(int cell, int colour)
{
    // A colour outside 0 to 5 returns before anything is removed, so the cell keeps the effect it
    // has.
    if (cell < 1 || cell > kCells || colour < 0 || colour > 5)
        return;
    SItemIcon& c = m_arrItemIcon[cell - 1];
    if (!c.m_pIcon)
        return;
    if (c.m_pColorEff) {
        c.m_pColorEff->removeFromParentAndCleanup(true);
        c.m_pColorEff->release();
        c.m_pColorEff = nullptr;
    }
    // Asked after the old effect is gone, so a colour without an effect key leaves the cell plain.
    if (std::string(ItemColorEffectKey(colour)).empty())
        return;
    engine::Node* container = c.m_pIcon->getParent();
    if (!container)
        return;
    engine::Node* effect = CreateItemColorEffect(colour);
    if (!effect)
        return;
    effect->retain();
    c.m_pColorEff = effect;
    // The effect is the icon's sibling in the grid, so it takes over the icon's position
    // unchanged, and the slot's own reference lets a later call remove it.
    effect->setPosition(c.m_pIcon->getPosition());
    container->addChild(effect);
}

} // namespace Dax
