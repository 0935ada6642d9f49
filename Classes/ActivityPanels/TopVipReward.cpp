/*
 * Builds one activity tab from a layout file, fills it from the first record the open-server hub
 * returns, and handles its clicks. OpenUI finds the widgets and attaches the form, then SetData
 * writes the texts, starts the countdown and creates an item and an icon box per reward; update
 * lowers the countdown as time passes. A box and its item share a slot number in two maps, which
 * is how a click on a box leads to the item's tip. The items belong to this class and the boxes
 * hang in the form, so CloseUI takes the form down before it deletes the items.
 */
#include "ActivityPanels/TopVipReward.h"

#include <string>
#include <vector>

#include "ActivityPanels/OpenServerMain.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "TopVipReward.log";
const char* const kHubLog = "OpenServer.log";
const int kResidTimeText = 102820031;
// The tab's clock belongs to the class, as the other tabs' do.
float g_fTick = 0.0f;

// A null form and a widget of another type both come back as null, so one null check after the
// call covers both.
template <class T>
T* Child(CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// A report-file line and the class log's line.
void Fail(const char* logLine)
{
    // The report text is fixed and points to the log. The reason itself goes to the log through
    // "%s", so a percent sign in it is not read as a format.
    ReportNoFileInfo("至尊VIP界面有误，请查看TopVipReward.log文件。");
    Sarnik::CLog::Log(kLog, "%s", logLine);
}

// An empty result can mean no hub or no matching activity, so SetData tests the hub itself first.
// The records are borrowed: nothing here deletes them.
std::vector<ActivityInfo*> TopVip()
{
    std::vector<ActivityInfo*> out;
    if (COpenServerMain* list = COpenServerMain::GetInstance())
        list->GetTopVipData(out);
    return out;
}

} // namespace

const char* const CTopVipReward::kLayout = "ui/newevent_vip.ui";

CTopVipReward::CTopVipReward() {}

CTopVipReward::~CTopVipReward() { CloseUI(); }

CItem* CTopVipReward::GetItem(int slot) const
{
    std::map<int, CItem*>::const_iterator it = m_mapItems.find(slot);
    return it == m_mapItems.end() ? nullptr : it->second;
}

void CTopVipReward::OpenUI(CWidgetForm* parent)
{
    if (!parent) {
        Fail("the parent is null when want to init ui.");
        return;
    }
    // Going on with a form already open would overwrite m_pForm, and the reference taken on the
    // old form could no longer be released.
    if (m_pForm) {
        Fail("the m_pForm is not null when want to init the form.");
        return;
    }
    CWidgetForm* form = CWidgetForm::Node(kLayout);
    if (!form) {
        Fail("init the root form failed.");
        return;
    }
    m_pForm = form;
    m_pOpenTimeText = Child<CStaticText>(form, "static_txt_shang_ny");
    m_pResidTimeText = Child<CStaticText>(form, "static_txt_shang_sysj");
    m_pFirstGrid = Child<CStaticImage>(form, "currency_grid_11");
    m_pZkText = Child<CStaticText>(form, "static_txt_zk");
    CButton* vip = Child<CButton>(form, "currency_btn411");
    m_pRewardBtn = Child<CButton>(form, "currency_btn412");
    // Checked before anything is attached. The form has not been retained at this point, so
    // Discard just forgets the pointers; CloseUI would release a reference that was not taken.
    if (!m_pOpenTimeText || !m_pResidTimeText || !m_pFirstGrid || !m_pZkText || !vip || !m_pRewardBtn) {
        Fail("get child of m_pForm faild.");
        Discard();
        return;
    }
    struct Caption {
        const char* name;
        int text;
    };
    static const Caption kCaptions[] = {
        {"static_txt_zk", 102810052},       {"static_txt_ewjl", 102810054},    {"static_txt_1988yb", 102810055},
        {"static_txt_4000yb", 102810056},   {"static_txt_zzvip", 102810057},   {"static_txt_988yb", 102810058},
        {"static_txt_2000yb", 102810059},   {"static_txt_zsvip", 102810060},   {"static_txt_388yb", 102810061},
        {"static_txt_700yb", 102810062},    {"static_txt_bjvip", 102810063},   {"static_txt_hdj", 102810064},
        {"static_txt_yj", 102810065},       {"static_txt_viplx", 102810066},   {"static_txt_hdnr", 102810067},
        {"static_txt_shang_sj", 102810069}, {"static_txt_shang_by", 102810070},
    };
    // Collected first and written afterwards, so texts[i] must stay in step with kCaptions[i]. One
    // missing caption gives up the window before any text is changed.
    std::vector<CStaticText*> texts;
    for (const Caption& c : kCaptions) {
        CStaticText* t = Child<CStaticText>(form, c.name);
        if (!t) {
            Discard();
            return;
        }
        texts.push_back(t);
    }
    for (size_t i = 0; i < texts.size(); ++i)
        texts[i]->SetText(UIText(kCaptions[i].text));
    vip->SetText(UIText(102810068));
    m_pRewardBtn->SetText(UIText(102810053));
    vip->SetEventListener(this, static_cast<WidgetCallBack>(&CTopVipReward::OnToBeVipBtnClick));
    m_pRewardBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CTopVipReward::OnRewardBtnClick));
    // Pairs with the release in CloseUI and keeps m_pForm valid even if the parent lets go of its
    // child first. From here on the window has to be taken down through CloseUI, not Discard.
    m_pForm->retain();
    parent->addChild(m_pForm);
    SetData();
}

// Can stop part way: the times, the countdown and the button are set before the rewards are
// parsed, so an empty reward list still leaves a running countdown.
void CTopVipReward::SetData()
{
    COpenServerMain* list = COpenServerMain::GetInstance();
    if (!list) {
        Fail("the open server main is null when want to get the start and end time.");
        return;
    }
    const std::vector<ActivityInfo*> records = TopVip();
    if (records.empty() || !records.front()) {
        Fail("get activity infor failed.");
        return;
    }
    const ActivityInfo& a = *records.front();
    if (m_pOpenTimeText)
        m_pOpenTimeText->SetText(list->GetOpenTimeString(a.id));
    if (m_pResidTimeText)
        m_pResidTimeText->SetText(list->GetResidTimeString(a.id));
    // Widened before the multiplication: 30 days are 2,592,000 s, and 2,592,000,000 ms would not
    // fit a 32-bit int.
    m_llCountdownMs = static_cast<long long>(a.countdown) * 1000;
    if (m_pRewardBtn) {
        // State 1 means claimable. A state other than 0, 1, 2 and 4 leaves the button as it was.
        if (a.state == 1)
            m_pRewardBtn->SetIsEnable(true);
        else if (a.state == 0 || a.state == 2 || a.state == 4)
            m_pRewardBtn->SetIsEnable(false);
    }
    std::vector<SRewardItem> rewards;
    COpenServerMain::ParseItemData(a.reward, rewards);
    if (rewards.empty()) {
        Fail("get the reward list failed.");
        return;
    }
    CWidgetForm* boxes = Child<CWidgetForm>(m_pForm, "form_xia");
    if (!boxes)
        return;
    // The order is back, icon, front. It must match kSheetFailures and the order in which
    // layers[0] to layers[2] are handed to each box.
    static const char* const kSheets[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
    static const char* const kSheetFailures[3] = {"the back batchNode is init failed.",
                                                  "the icon batchNode is init failed.",
                                                  "the forhead batchNode is init failed."};
    engine::SpriteBatch* layers[3];
    for (int i = 0; i < 3; ++i) {
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kSheets[i]);
        layers[i] = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
        if (!layers[i]) {
            Fail(kSheetFailures[i]);
            return;
        }
        layers[i]->setAnchorPoint(engine::Vec2(0.f, 0.f));
        boxes->addChild(layers[i]);
    }
    // Frees the items of an earlier fill before the slots are numbered from 0 again; otherwise the
    // assignments below would overwrite their pointers.
    DropItems();
    CTempletMgr* templates = CTempletMgr::GetInstance();
    int k = 0;
    // The inner cast to unsigned keeps a negative id at 32 bits: -1 becomes 4294967295 even where
    // unsigned long has 64 bits.
    for (const SRewardItem& r : rewards) {
        // Copper and gold are templates of their own (-1, -2): the id goes as its 32-bit pattern.
        CItem* item = templates ? dynamic_cast<CItem*>(templates->CreateObjectBySpcTP(
                                      ECT_ITEM, static_cast<unsigned long>(static_cast<unsigned>(r.itemId)), ECT_ITEM,
                                      nullptr))
                                : nullptr;
        // A reward that cannot be created is logged and skipped. k does not advance, so the row
        // shows no gap and the slots stay consecutive.
        if (!item) {
            ReportNoFileInfo("至尊VIP界面有误，请查看TopVipReward.log文件。");
            Sarnik::CLog::Log(kLog, "create the reward item failed.tempID:%d", r.itemId);
            continue;
        }
        item->SetItemCurrentNum(r.count);
        item->SetIsBind(r.isBind);
        item->SetLostTime(static_cast<long long>(r.lostTime));
        // Until the item is stored in m_mapItems nothing else owns it, so each early return from
        // here on has to delete it.
        if (!m_pFirstGrid) {
            delete item;
            Fail("first of reward icons is null when want to add reward items.");
            return;
        }
        const float gx = PhysicalToPixel(m_pFirstGrid->getPositionX());
        const float gy = PhysicalToPixel(m_pFirstGrid->getPositionY());
        // Boxes stand 74 apart, centred half a step in from the first grid: with gx = 100, slots
        // 0, 1 and 2 get x = 137, 211 and 285.
        const float x = static_cast<float>(static_cast<double>(gx) + 74.0 * (k + 0.5));
        SItemIconBoxParam param(layers[0], layers[1], layers[2], x, gy + 37.f);
        CItemIconBox* box = CItemIconBox::Node(&param);
        if (!box) {
            delete item;
            Fail("init pBOX FAILED.");
            return;
        }
        box->Init(false);
        box->Binding(item);
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CTopVipReward::OnItemClick));
        boxes->addChild(box);
        // Both maps get the same key. OnItemClick relies on this to go from box to item.
        m_mapIcons[k] = box;
        m_mapItems[k] = item;
        ++k;
    }
}

// Drops the pointers without releasing or detaching anything. The item maps are left to DropItems.
void CTopVipReward::Discard()
{
    m_pForm = nullptr;
    m_pOpenTimeText = nullptr;
    m_pResidTimeText = nullptr;
    m_pFirstGrid = nullptr;
    m_pRewardBtn = nullptr;
    m_pZkText = nullptr;
}

void CTopVipReward::DropItems()
{
    // A tip may still show one of the items.
    if (m_bTipShown && !m_mapItems.empty())
        if (CTipsMgr* tips = CTipsMgr::GetInstance())
            tips->CloseAllTips();
    m_bTipShown = false;
    // Only the items are deleted; the boxes are children of the form, so clearing m_mapIcons just
    // forgets them.
    for (auto& entry : m_mapItems)
        delete entry.second;
    m_mapItems.clear();
    m_mapIcons.clear();
}

void CTopVipReward::CloseUI()
{
    // The boxes are bound to the items, so the form goes first and DropItems comes last. A second
    // call, such as the destructor's after an explicit close, finds a null form and empty maps and
    // does nothing.
    if (m_pForm) {
        m_pForm->removeFromParentAndCleanup(true);
        m_pForm->release();
    }
    Discard();
    DropItems();
}

void CTopVipReward::update(float dt)
{
    // Discard nulls this pointer, so a closed tab neither ticks nor counts down.
    if (!m_pResidTimeText)
        return;
    g_fTick += dt;
    if (g_fTick <= 1.0f)
        return;
    if (m_llCountdownMs > 0) {
        m_llCountdownMs -= 1000;
        if (m_llCountdownMs < 0)
            m_llCountdownMs = 0;
        // Split into days, hours, minutes and seconds: 93,784,000 ms gives 1, 26 % 24 = 2, 3 and
        // 4. At zero the text is no longer rewritten.
        const long long ms = m_llCountdownMs;
        m_pResidTimeText->SetText(FormatUIText(
            UIText(kResidTimeText), {ms / 86400000, ms / 3600000 % 24, ms % 3600000 / 60000, ms % 60000 / 1000}));
    }
    g_fTick = 0.0f;
}

void CTopVipReward::OnToBeVipBtnClick(CWidget*)
{
    ::SendMsg(MsgId::kOpenVipPanel, nullptr, 0);
}

void CTopVipReward::OnRewardBtnClick(CWidget* widget)
{
    if (!COpenServerMain::GetInstance())
        return;
    // Fetched again at the click, so state, amount and id come from the hub's present record
    // rather than from the one SetData displayed.
    const std::vector<ActivityInfo*> records = TopVip();
    if (records.empty()) {
        Fail("the size of vecActivityinfo is zero.");
        return;
    }
    const ActivityInfo* a = records.front();
    if (!a) {
        Sarnik::CLog::Log(kHubLog, "点击领奖按钮时，获得的领奖活动ID为0");
        return;
    }
    if (a->state == 1 && a->amount != 0) {
        // Disabled before the request is sent, so the button does not stay enabled while the claim
        // is under way.
        if (m_pRewardBtn)
            m_pRewardBtn->SetIsEnable(false);
        CDataBuff request;
        request.PushInt(MsgId::kActivityRewardCollect);
        request.PushInt(a->id);
        request.PushInt(a->type);
        request.PushInt(0);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
        return;
    }
    // Reached when the state is not 1 or no claims are left. The clicked widget is disabled, and
    // nothing is sent.
    if (widget)
        widget->SetIsEnable(false);
    Sarnik::CLog::Log(kHubLog, "点击领奖按钮时，该奖励已不可领或者领奖次数已经为0");
}

void CTopVipReward::OnItemClick(CWidget* widget)
{
    if (!widget) {
        Fail("the widget is null in the icon's call back function.");
        return;
    }
    // The callback gets just the widget, so its slot is found by comparing pointers.
    for (const auto& entry : m_mapIcons) {
        if (entry.second != widget)
            continue;
        CItem* item = GetItem(entry.first);
        CTipsMgr* tips = CTipsMgr::GetInstance();
        if (item && tips) {
            tips->ShowTips(item, 10, 0);
            // Tells DropItems to close the tips before it deletes the item that is being shown.
            m_bTipShown = true;
        }
        return;
    }
}

} // namespace Dax
