/*
 * Keeps the records of the hero's and the guild's fruit trees and runs the window that shows them.
 * Server messages enter through MessageProc, whose handlers parse the payload, update the records
 * and redraw the pages concerned. Update drives everything timed while the window is open: the
 * periodic requests, the countdowns, the animations and the requests waiting on them. The records
 * outlive the window, so the to-do reminder can answer from them while it is closed. Opening runs
 * through Init and InitMainUI, and any page that fails takes the whole window down. CloseMainUI
 * releases animations and reward items before the widgets, and resets the interface state last.
 */
#include "Logic/GodTree/GodTree.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/MainLogicUI/HudButtonKit.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "OS/Clock.h"
#include "OS/Random.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CGodTree::kLayout = "ui/tree.ui";
const char* const CGodTree::kSheet = "ui/tree.plist";
const char* const CGodTree::kTexture = "ui/tree.pvr";
// The values stand in the class; these definitions give the constants storage, which language
// versions before C++17 require once one is bound to a reference.
constexpr float CGodTree::kRefreshSeconds;
constexpr float CGodTree::kFirstRefreshStart;

namespace {

const char* const kLog = "CGodTree";

// Requests of module 133.
const int kAskOwnTree = 133201;
const int kOwnFruitAction = 133202;
const int kAskGuildTree = 133204;
const int kAskGuildLog = 133206;
const unsigned char kOpWater = 1;
const unsigned char kOpPick = 3;

// Client messages of the tree and the to-do list.
const unsigned int kClose = 498;
const unsigned int kPresageAdd = 411;
const unsigned int kPresageChange = 412;
const unsigned int kPresageRemove = 413;
const unsigned int kOpen = 497;

const std::size_t kRemindBytes = 255;  // the reminder text's buffer less its terminator
const int kHelpText = 103220059;
const int kGlobalHintLevel = 1001;

// Each of these names serves twice: as the checkbox's widget name in the layout for Bind, and as
// the tab name compared with what _SelectedTab returns. A rename in the layout must be followed
// here, or the tab's requests stop.
const char* const kMyTree = "mytree";
const char* const kFactionTree = "factiontree";
const char* const kMessage = "message";

void SendRequest(const CDataBuff& b) { SendMsgToServer(b.GetData(), static_cast<unsigned int>(b.GetLength())); }

void SendIdOnly(int id)
{
    CDataBuff b;
    b.PushInt(id);
    SendRequest(b);
}

// Split at every "_", empty parts kept: the format must give exactly two.
std::vector<std::string> SplitFormat(const std::string& text)
{
    // The result holds at least one part: "a_b" gives "a" and "b", "a_" gives "a" and an empty
    // part, and text without "_" comes back whole. _RemindParts relies on this when it takes an
    // empty vector to mean that nothing has been split yet.
    std::vector<std::string> parts;
    std::string::size_type from = 0;
    for (;;) {
        const std::string::size_type at = text.find('_', from);
        parts.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos)
            return parts;
        from = at + 1;
    }
}

// A null text leaves the string out of the message altogether, which is how the removal is posted;
// an empty text would still be pushed.
void PostPresage(unsigned int id, const std::string* text)
{
    CDataBuff b;
    b.PushInt(CGodTree::kPresageSubType);
    if (text)
        b.PushString(*text);
    SendMsg(id, b.GetData(), static_cast<unsigned int>(b.GetLength()));
}

}  // namespace

CGodTree::CGodTree()
{
    // The reward roulette's generator.
    os::srand48(static_cast<long>(os::WallMillis() / 1000));
    // Runs before the listeners are registered, so no event can meet state that has not been set.
    Clear();
    if (CPresageLogic* presage = CPresageLogic::GetInstance())
        m_listeners.Listen(presage, this, &CGodTree::ProphetNotifyCheck);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        m_listeners.Listen(bus, this, &CGodTree::ProphetNotifyClick);
}

CGodTree::~CGodTree()
{
    // The window goes first, while the records and every member are still whole. Clearing the
    // listeners then ends the registrations that hold a pointer to this object.
    CloseMainUI();
    m_stManFruitInfo.Clear();
    m_stBangHuiFruitInfo.Clear();
    m_listeners.Clear();
    m_vecFruitLog.clear();
}

CGodTree* CGodTree::CreateGodTree()
{
    CGodTree* tree = new CGodTree();
    // The own tree is known from the start of the game, with the window closed.
    SendIdOnly(kAskOwnTree);
    return tree;
}

// Resets only the state of the window and its dialogs. The tree records, the guild log, the
// ripening results and m_bShowHint are left alone, so the queries and the reminder go on working
// after a close. CloseMainUI releases the animations before it comes here.
void CGodTree::Clear()
{
    for (SBangHuiShow& show : m_stBangHuiShow) {
        show.pPickAction = nullptr;
        show.llShowKey = 0;
    }
    for (SYijianPickInfo& pending : m_stYijianInfo)
        pending.Clear();
    m_bOpened = false;
    m_fRefreshTime = kFirstRefreshStart;
    m_nSelectIndex = 7;
    m_llSelectFruitID = 0;
    m_nRipenKind = -1;
    m_nSpeedUpLimit = 6;
    m_llLastFruitID = 0;
    m_llBangHuiFruitID = 0;
    m_nBangHuiPickCount = 0;
    m_nBangHuiWaterCount = 0;
    m_nRewardState = 0;
    m_fRewardRollTime = 0.f;
    m_fRewardWaitTime = 0.f;
    m_llRewardFruitID = 0;
    m_nSpeedUpCost = 0;
    m_nBangHuiSelIndex = 0;
    m_nLogType = 0;
}

void CGodTree::_SendEmpty(unsigned int id) { SendMsg(id, nullptr, 0); }

// ---- the window ----

bool CGodTree::Init()
{
    // The sheet is added before InitMainUI loads the layouts. It stays added when that fails, and
    // CloseMainUI removes it whether or not a window was built.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!InitMainUI()) {
        // InitMainUI also returns false when the window already stands, so a second 497 posts 498
        // and works as a toggle.
        _SendEmpty(kClose);
        return false;
    }
    SendIdOnly(kAskOwnTree);
    hudbtn::RaiseOperator(kOperator, 1);
    // Set only after everything has been built, because Update does nothing until this flag is
    // true.
    m_bOpened = true;
    return true;
}

void CGodTree::_UpdateSpeedUpLimit()
{
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    // Other VIP types leave the limit as it is, which is 6 after Clear. The reminder check calls
    // this too, since the type may have changed while the window was closed.
    if (hero->GetVipType() == 3)
        m_nSpeedUpLimit = 9;
    else if (hero->GetVipType() == 2)
        m_nSpeedUpLimit = 8;
}

bool CGodTree::InitMainUI()
{
    _UpdateSpeedUpLimit();
    if (m_window.GetWindow())
        return false;
    CRole* hero = CRole::GetInstance();
    CGlobalData* globals = CGlobalData::GetInstance();
    if (globals && hero) {
        // Without the table row the limit is 0, so a hero of level 0 or more loses the hint. With
        // a limit of 40, level 39 keeps it and level 40 does not. Clear does not restore the flag,
        // so once off it stays off for this object's life.
        GlobalData* row = globals->GetGlobalData(kGlobalHintLevel);
        const long long limit = row ? row->value : 0;
        if (static_cast<long long>(hero->GetAttribute(EPA_LEVEL)) >= limit)
            m_bShowHint = false;
    }
    // No page exists yet at this point or at the binding check below, so both can return without
    // _FailPages.
    if (!m_window.Load(kLayout)) {
        engine::Log::print(kLog, "神树主界面CGodTree 有成员指针为NULL");
        return false;
    }
    m_window.Bind("btn_close", m_pCloseBtn);
    m_window.Bind("lable", m_pTab);
    m_window.Bind(kMyTree, m_pMyTreeCheck);
    m_window.Bind(kFactionTree, m_pFactionTreeCheck);
    m_window.Bind(kMessage, m_pMessageCheck);
    m_window.Bind("mytree_form", m_pMyTreeTabForm);
    m_window.Bind("factiontree_form", m_pFactionTreeTabForm);
    m_window.Bind("message_form", m_pFruitLogForm);
    m_window.Bind("tree_frame_bg1", m_pBackground);
    m_window.Bind("ui_txt", m_pCaption);
    m_window.Bind("currency_btn_bangzhu_d1", m_pHelpBtn);
    // One test covers all the bindings above. The code below uses the pointers without checking
    // them, so a newly bound widget belongs above this line.
    if (!m_window.AllBound()) {
        engine::Log::print(kLog, "神树主界面CGodTree 有成员指针为NULL");
        m_window.Close();
        return false;
    }
    m_pMyTreeCheck->SetText(UIText(103210012));
    m_pFactionTreeCheck->SetText(UIText(103210013));
    m_pMessageCheck->SetText(UIText(103210014));
    m_pCaption->SetText(UIText(103210015));
    // Each page builder reports only success or failure; _FailPages then drops the pages already
    // built along with the main window, so the order of failure does not matter.
    if (!InitMyTree())
        return _FailPages("CGodTree InitMyTree is NULL");
    if (!InitBangHuiTree())
        return _FailPages("CGodTree InitBangHuiTree is NULL");
    if (!InitTreeLog())
        return _FailPages("CGodTree InitTreeLog is NULL");
    if (!InitNoBangHui())
        return _FailPages("CGodTree InitNoBangHui is NULL");
    CGuildManager* guilds = CGuildManager::GetInstance();
    if (!guilds)
        return _FailPages("CGodTree without the guild manager");
    // Decided once at opening: the page stays while the window does.
    const bool inGuild = guilds->GetCurrentGuildID() != 0;
    // Both guild pages are built whatever the hero's membership, so neither window can be null
    // here, and exactly one of the two is visible.
    m_noBangHui.GetWindow()->setVisible(!inGuild);
    m_bangHui.GetWindow()->setVisible(inGuild);
    m_pBackground->setScaleX(1.41f);
    m_pBackground->setScaleY(1.56f);
    m_pTab->SetSelCheckBox(m_pMyTreeCheck);
    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::CloseBtnClicked));
    m_pTab->SetEventListener(this, static_cast<WidgetCallBack>(&CGodTree::TabClickEvent));
    // The button's tag carries the help text's id, and its click goes to the tips manager instead
    // of this object.
    m_pHelpBtn->setTag(kHelpText);
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        m_pHelpBtn->SetEventListener(tips, static_cast<WidgetCallBack>(&CTipsMgr::ShowHelpTips));
    for (CCheckbox* box : {m_pMyTreeCheck, m_pFactionTreeCheck, m_pMessageCheck})
        box->SetColor(245, 222, 179);
    // Unlike the failures above, this one leaves the window loaded; the 498 that Init posts on
    // false leads to CloseMainUI, which takes it down.
    if (!m_window.Place())
        return false;
    m_window.GetWindow()->setVisible(true);
    return true;
}

void CGodTree::_LogMissing(const CWindowHolder& dialog)
{
    std::string names;
    // Absent widgets and widgets of the wrong kind end up in one comma-separated list, for example
    // "btn_a, txt_b", absent ones first.
    for (const std::vector<std::string>* list : {&dialog.GetMissing(), &dialog.GetMistyped()})
        for (const std::string& name : *list)
            names += (names.empty() ? "" : ", ") + name;
    engine::Log::print(kLog, "%s not opened: lacks %s", dialog.GetLayout().c_str(), names.c_str());
}

// Returns false in every case so that InitMainUI can hand the result straight on. It also works
// when only some pages exist, since it runs after any of the builders.
bool CGodTree::_FailPages(const char* line)
{
    engine::Log::print(kLog, "%s", line);
    // Nothing of a half-built window stays for the next opening.
    _ReleaseAnimations();
    _ReleaseBangHuiAnimations();
    _ReleaseRewardItems();
    _ClosePages();
    m_window.Close();
    return false;
}

void CGodTree::_ClosePages()
{
    // Callers close the main window only after this, so the pages go before the window that holds
    // them.
    m_goldSilver.Close();
    m_myTree.Close();
    m_bangHui.Close();
    m_noBangHui.Close();
    m_log.Close();
}

std::string CGodTree::_SelectedTab() const { return m_pTab ? m_pTab->GetSelectedButton() : std::string(); }

void CGodTree::TabClickEvent(CWidget* widget)
{
    if (!widget || !m_window.GetWindow() || !m_pTab || !m_pMyTreeTabForm || !m_pFactionTreeTabForm ||
        !m_pFruitLogForm || !m_pMyTreeCheck || !m_pFactionTreeCheck || !m_pMessageCheck)
        return;
    const std::string tab = _SelectedTab();
    if (tab == kMyTree) {
        m_pTab->SetSelCheckBox(m_pMyTreeCheck);
        SendIdOnly(kAskOwnTree);
    } else if (tab == kFactionTree) {
        m_pTab->SetSelCheckBox(m_pFactionTreeCheck);
        // The view and the selection belong to the fruit chosen on an earlier visit, so both are
        // dropped before fresh guild data is asked for.
        if (m_pBangHuiTreeViewForm)
            m_pBangHuiTreeViewForm->setVisible(false);
        if (m_pBangHuiRadioGroup)
            m_pBangHuiRadioGroup->ClearSelect();
        CRole* hero = CRole::GetInstance();
        // Membership is read anew here, while the visible page was chosen at opening. A hero who
        // has left the guild since then sends no request.
        if (hero && hero->GetBanghuiID() != 0)
            SendIdOnly(kAskGuildTree);
        // The pick-all question concerns the own tree, so leaving that tab for either of the
        // others closes it.
        CloseSelectForm();
    } else if (tab == kMessage) {
        m_pTab->SetSelCheckBox(m_pMessageCheck);
        SendIdOnly(kAskGuildLog);
        CloseSelectForm();
    }
}

void CGodTree::CloseBtnClicked(CWidget* widget)
{
    if (widget)
        _SendEmpty(kClose);
}

void CGodTree::CloseMainUI()
{
    // The operator's 2 answers the 1 raised in Init and is sent only when a window stood. The rest
    // of the method runs regardless, because the destructor and a failed opening come here too.
    if (m_window.GetWindow()) {
        // Pending waterings and picks whose animations have not ended are dropped.
        _ReleaseAnimations();
        _ReleaseBangHuiAnimations();
        _ReleaseRewardItems();
        // The holders clear every bound widget.
        _ClosePages();
        m_window.Close();
        hudbtn::RaiseOperator(kOperator, 2);
    }
    // Done after the window and its pages are closed, so their widgets no longer need the
    // pictures.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    if (engine::TextureCache* textures = engine::TextureCache::getInstance())
        textures->removeTextureForKey(kTexture);
    // The dialogs have holders of their own and can be open without the main window, hence these
    // calls outside the test above.
    CloseSelectForm();
    OnCloseVipUI();
    OnCloseRipenUI();
    OnCloseTreeIntro();
    OnCloseRewardUI();
    Clear();
    // After a close the next opening waits the whole period.
    m_fRefreshTime = 0.f;
    // Like the refresh time, this must follow Clear, which would otherwise put back its own values
    // of -1 and 160 seconds.
    m_nRipenKind = 0;
}

std::string CGodTree::GetTimeString(int seconds, int mode)
{
    int rest = seconds;
    // Each unit is taken out of what the larger one left: 93784 seconds give 1 day, 2 hours, 3
    // minutes and 4 seconds.
    const int days = rest / 86400;
    rest -= days * 86400;
    const int hours = rest / 3600;
    rest -= hours * 3600;
    const int minutes = rest / 60;
    const int secs = rest - minutes * 60;
    std::string text;
    // Only the days are left out when zero; hours, minutes and seconds appear even as 0, without
    // padding.
    if (days != 0)
        text += std::to_string(days) + UIText(106120005);
    text += std::to_string(hours) + UIText(103920027) + std::to_string(minutes) + UIText(103920025) +
            std::to_string(secs) + UIText(103920026);
    switch (mode) {
    case 0: return UIText(103220016) + text;
    case 1: return UIText(103220017) + text;
    case 2: return text + UIText(103220018);
    case 3: return text + UIText(103220019);
    case 4: return text + UIText(103220020);
    default: return text;
    }
}

// ---- messages ----

int CGodTree::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // A null payload counts as an empty message, so a handler cannot be told of bytes that do not
    // exist.
    if (!payload)
        length = 0;
    switch (id) {
    case 502:
        if (m_vip.GetWindow())
            OnCloseVipUI();
        else
            OnOpenVipUI();
        break;
    case 503: OnCloseVipUI(); break;
    case 504:
        if (m_ripen.GetWindow())
            OnCloseRipenUI();
        else
            OnOpenRipenUI();
        break;
    case 505: OnCloseRipenUI(); break;
    case 506:
        if (m_intro.GetWindow())
            OnCloseTreeIntro();
        else
            OnOpenTreeIntro();
        break;
    case 507: OnCloseTreeIntro(); break;
    case 508:
        // Unlike the toggles above, a second 508 rebuilds the open list instead of closing it,
        // because DoContinuousRipe posts 508 after each batch.
        if (m_reward.GetWindow())
            ShowRewardsToArea();
        else
            OnOpenRewardUI();
        break;
    case 509: OnCloseRewardUI(); break;
    case 10139:
        // The question opens only while the own-tree page exists; in any other case the message
        // closes it.
        if (!m_select.GetWindow() && m_myTree.GetWindow())
            OpenSelectForm();
        else
            CloseSelectForm();
        break;
    case 10140: CloseSelectForm(); break;
    case 133101: DoManFruitInfo(payload, length); break;
    case 133102: DoSingleFruitInfo(payload, length); break;
    case 133103: DoBangHuiFruitInfo(payload, length); break;
    case 133104: DoFruitReward(payload, length); break;
    case 133105: DoBangHuiLastNextFruitInfo(payload, length); break;
    case 133106: DoFruitRipeSuccess(payload, length); break;
    case 133107: DoBangHuiLog(payload, length); break;
    case 133108: DoTreeError(payload, length); break;
    case 133109: DoTreeGetOff(payload, length); break;
    case 133110: DoContinuousRipe(payload, length); break;
    default: break;
    }
    // Returned for unknown ids and dropped messages as well, so the result does not tell whether
    // anything was handled.
    return 1;
}

void CGodTree::DoManFruitInfo(const void* payload, unsigned int length)
{
    if (!ReadManFruitInfo(payload, length, m_stManFruitInfo)) {
        engine::Log::print(kLog, "133101 of %u bytes ends inside the own tree: dropped", length);
        return;
    }
    const std::vector<SFruitInfo>& fruits = m_stManFruitInfo.vecFruit;
    // The slot stays selected and the id follows whatever fruit now fills it. With the starting
    // index 7 and eight fruits, that is the eighth fruit's id; with fewer fruits the old id
    // remains.
    if (m_nSelectIndex >= 0 && static_cast<size_t>(m_nSelectIndex) < fruits.size())
        m_llSelectFruitID = static_cast<unsigned long long>(fruits[static_cast<size_t>(m_nSelectIndex)].llFruitID);
    ShowManFruitInfo();
}

void CGodTree::DoSingleFruitInfo(const void* payload, unsigned int length)
{
    // Before the first own tree the message means nothing, the guild part included.
    if (m_stManFruitInfo.vecFruit.empty())
        return;
    // Parsed into a local record first, so a message that ends early changes neither tree.
    SSingleFruitInfo read;
    if (!ReadSingleFruitInfo(payload, length, read)) {
        engine::Log::print(kLog, "133102 of %u bytes ends inside the fruit: dropped", length);
        return;
    }
    const long long id = read.stFruit.llFruitID;
    const int slot = GetIndexByID(id);
    // An answer about an own fruit also moves the selection to its slot, even if the player had
    // chosen another one meanwhile.
    if (slot >= 0) {
        m_nSelectIndex = slot;
        m_stManFruitInfo.vecFruit[static_cast<size_t>(slot)] = read.stFruit;
        m_llSelectFruitID = static_cast<unsigned long long>(id);
        m_stLastSingle = read;
        ShowManFruitInfo();
        ShowSingleFruitInfo(read);
    }
    // The break leaves only the inner loop, so the first match in the dry list and the first in
    // the ripe list are both replaced. The fruit is not moved between the lists, whatever its new
    // state.
    for (std::vector<SFruitInfo>* list : {&m_stBangHuiFruitInfo.vecDry, &m_stBangHuiFruitInfo.vecRipe})
        for (SFruitInfo& fruit : *list)
            if (fruit.llFruitID == id) {
                fruit = read.stFruit;
                break;
            }
    ShowBangHuiFruitInfo();
}

void CGodTree::DoBangHuiFruitInfo(const void* payload, unsigned int length)
{
    if (!ReadBangHuiFruitInfo(payload, length, m_stBangHuiFruitInfo)) {
        engine::Log::print(kLog, "133103 of %u bytes ends inside the guild tree: dropped", length);
        return;
    }
    ShowBangHuiFruitInfo();
}

void CGodTree::DoBangHuiLastNextFruitInfo(const void* payload, unsigned int length)
{
    if (!ReadLastNextFruitInfo(payload, length, m_stBangHuiFruitInfo.stLastNext))
        engine::Log::print(kLog, "133105 of %u bytes is short: dropped", length);
}

void CGodTree::DoFruitRipeSuccess(const void* payload, unsigned int length)
{
    CDataParse in(payload, length, true);
    // The three reads only check that the message is long enough; their values are discarded and
    // no record changes.
    in.ReadINT_64();
    in.ReadINT();
    in.ReadUINT8();
    if (in.Failed())
        engine::Log::print(kLog, "133106 of %u bytes is short: dropped", length);
}

void CGodTree::DoBangHuiLog(const void* payload, unsigned int length)
{
    if (!ReadGuildFruitLog(payload, length, m_vecFruitLog)) {
        engine::Log::print(kLog, "133107 of %u bytes ends inside the log: dropped", length);
        return;
    }
    ShowBangHuiLog();
}

void CGodTree::DoTreeError(const void* payload, unsigned int length)
{
    CDataParse in(payload, length, true);
    in.ReadUINT8();
    if (in.Failed())
        engine::Log::print(kLog, "133108 without its code: dropped");
}

void CGodTree::DoTreeGetOff(const void* payload, unsigned int length)
{
    CDataParse in(payload, length, true);
    // Held in a local until Failed has been asked, so a short message leaves the earlier pick
    // count standing.
    const int used = in.ReadINT();
    if (in.Failed()) {
        engine::Log::print(kLog, "133109 of %u bytes is short: dropped", length);
        return;
    }
    m_stBangHuiFruitInfo.nPickCount = used;
}

void CGodTree::DoContinuousRipe(const void* payload, unsigned int length)
{
    std::vector<SRewardbriefinfo> rows;
    if (!ReadContinuousRipe(payload, length, rows)) {
        engine::Log::print(kLog, "133110 of %u bytes ends inside the results: dropped", length);
        return;
    }
    // Each batch is stored as a header row followed by its results: three results add four rows,
    // the first holding the kind and the count 3. An empty batch still adds its header. The kind
    // is the one held when the answer arrives, so it reads 0 if the window was closed in between.
    SRewardbriefinfo header;
    header.nFirst = m_nRipenKind;
    header.nSecond = static_cast<int>(rows.size());
    m_vecRewardBrief.push_back(header);
    m_vecRewardBrief.insert(m_vecRewardBrief.end(), rows.begin(), rows.end());
    // Opens the results dialog, or rebuilds it if it is already open.
    _SendEmpty(508);
}

// ---- the per-frame step ----

void CGodTree::Update(float dt)
{
    if (!m_bOpened)
        return;
    // Clear sets the timer to 160, so the first refresh comes 20 seconds after the first opening.
    // CloseMainUI sets 0, which gives later openings the full 180.
    m_fRefreshTime += dt;
    if (m_fRefreshTime >= kRefreshSeconds) {
        m_fRefreshTime = 0.f;
        // The own tree is asked for on every tab; the guild tree and the log only while their own
        // tab is selected.
        SendIdOnly(kAskOwnTree);
        if (!m_pTab || !m_window.GetWindow())
            return;
        const std::string tab = _SelectedTab();
        CRole* hero = CRole::GetInstance();
        if (tab == kFactionTree && hero && hero->GetBanghuiID() != 0)
            SendIdOnly(kAskGuildTree);
        if (tab == kMessage)
            SendIdOnly(kAskGuildLog);
        // The highest VIP type has its tree cared for while the window is open, on any tab.
        if (hero && hero->GetVipType() == 3) {
            // Both work on the records already held, not on the answer to the request sent above.
            AutoWater();
            AutoPick();
        }
    }
    // The countdowns come first, so the buttons are judged by this frame's remaining times.
    // ReleaseAction then sends the requests whose animations have ended.
    UpdateMyTreeTime(dt);
    UpdateBangHuiTreeInfo(dt);
    ReleaseAction();
    DealWaterPickBtn();
    ShowSelectRewardItem(dt);
}

// ---- queries and requests ----

int CGodTree::GetIndexByID(long long fruitId) const
{
    // A fruit's slot is simply its position in the server's list, so the result is valid only
    // until the next 133101 replaces that list. Callers must test for -1 before using it as an
    // index.
    const std::vector<SFruitInfo>& fruits = m_stManFruitInfo.vecFruit;
    for (size_t i = 0; i < fruits.size(); ++i)
        if (fruits[i].llFruitID == fruitId)
            return static_cast<int>(i);
    return -1;
}

int CGodTree::GetFruitRewardItemID(long long fruitId, int n) const
{
    const int slot = GetIndexByID(fruitId);
    // An unknown fruit, an index out of range and a null reward entry all give 0, so a caller
    // cannot tell these cases apart.
    if (slot < 0 || n < 0)
        return 0;
    const std::vector<SFruitRewardinfo*>& rewards = m_stManFruitInfo.vecFruit[static_cast<size_t>(slot)].vecReward;
    if (static_cast<size_t>(n) >= rewards.size() || !rewards[static_cast<size_t>(n)])
        return 0;
    return rewards[static_cast<size_t>(n)]->nItemId;
}

bool CGodTree::IsHaveNeedWater() const
{
    for (const SFruitInfo& fruit : m_stManFruitInfo.vecFruit)
        if (fruit.byNeedWater == 1)
            return true;
    return false;
}

bool CGodTree::IsHaveCanPick() const
{
    for (const SFruitInfo& fruit : m_stManFruitInfo.vecFruit)
        if (fruit.nRipeLeftTime < 1)
            return true;
    return false;
}

bool CGodTree::IsBangHuiHaveNeedWater() const
{
    // Only the dry list is searched here, and only the ripe list in IsBangHuiHaveCanPick; a fruit
    // filed in the other list is not seen.
    for (const SFruitInfo& fruit : m_stBangHuiFruitInfo.vecDry)
        if (fruit.byNeedWater == 1)
            return true;
    return false;
}

bool CGodTree::IsBangHuiHaveCanPick() const
{
    for (const SFruitInfo& fruit : m_stBangHuiFruitInfo.vecRipe)
        if (fruit.nRipeLeftTime < 1)
            return true;
    return false;
}

void CGodTree::SendToServer(int kind, long long fruitId)
{
    if (fruitId == 0 || (kind != 1 && kind != 2))
        return;
    CDataBuff b;
    // The order of the pushes is the message's layout: request id, operation byte, fruit id.
    // Picking fruit 77 sends 133202, 3, 77.
    b.PushInt(kOwnFruitAction);
    b.PushChar(static_cast<char>(kind == 1 ? kOpPick : kOpWater));
    b.PushUInt64(static_cast<unsigned long long>(fruitId));
    SendRequest(b);
}

// ---- the to-do reminder ----

void CGodTree::ProphetNotifyCheck(CProphetNotifyCheck& event)
{
    (void)event;
    CGameGuide* guide = CGameGuide::GetInstance();
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (!guide || !presage || !guide->GetFunIsOpen(kFunction))
        return;
    if (presage->GetShowFormat(kPresageSubType).empty())
        return;
    const std::vector<std::string>& parts = _RemindParts(presage->GetShowFormat(kPresageSubType));
    // A format such as "Ripe_Speed" gives the ripe-fruit line first and the speed-up line second.
    // Any other number of parts posts nothing, so an item already in the list is left as it is.
    if (parts.size() != 2)
        return;
    // A ripe fruit takes precedence over speed-ups: its line is posted on each check and the
    // speed-up count is not looked at.
    if (IsHaveCanPick()) {
        PostPresage(kPresageAdd, &parts[0]);
        return;
    }
    _UpdateSpeedUpLimit();
    _RemindSpeedUps(parts[1]);
}

bool CGodTree::_RemindFormat(std::string& speedUps) const
{
    CGameGuide* guide = CGameGuide::GetInstance();
    CPresageLogic* presage = CPresageLogic::GetInstance();
    if (!guide || !presage || !guide->GetFunIsOpen(kFunction) || presage->GetShowFormat(kPresageSubType).empty())
        return false;
    const std::vector<std::string>& parts = _RemindParts(presage->GetShowFormat(kPresageSubType));
    if (parts.size() != 2)
        return false;
    // Copied out, so the caller's text does not depend on the cached parts. On every false return
    // the argument keeps its old value.
    speedUps = parts[1];
    return true;
}

const std::vector<std::string>& CGodTree::_RemindParts(const std::string& format) const
{
    // The empty test covers the first call, when the stored format could already equal the given
    // one though nothing has been split. The returned reference points at the cache, so a later
    // call with another format changes what it shows.
    if (format != m_strRemindFormat || m_vecRemindParts.empty()) {
        m_strRemindFormat = format;
        m_vecRemindParts = SplitFormat(format);
    }
    return m_vecRemindParts;
}

void CGodTree::_RemindSpeedUps(const std::string& format)
{
    // Widened before subtracting so that the difference cannot overflow an int. A limit of 9 with
    // 2 used leaves 7; a limit of 6 with 6 used leaves 0 and removes the item, as does a running
    // cooldown.
    const long long remaining = static_cast<long long>(m_nSpeedUpLimit) - m_stManFruitInfo.nSpeedUpCount;
    if (remaining < 1 || remaining > 9 || m_stManFruitInfo.nSpeedUpCoolDown > 0) {
        PostPresage(kPresageRemove, nullptr);
        return;
    }
    // The count is between 1 and 9 here, so the stored start value of -1 never matches and the
    // first pass builds the text.
    if (remaining != m_llRemindCount || format != m_strRemindFormatUsed) {
        m_llRemindCount = remaining;
        m_strRemindFormatUsed = format;
        m_strRemindText = CutUTF8(FormatUIText(format, {remaining}), kRemindBytes);
    }
    CPresageLogic* presage = CPresageLogic::GetInstance();
    // The same text is posted either way; only the message id depends on whether the list already
    // has the item. Without the presage object it is posted as an addition.
    PostPresage(presage && presage->HasItem(kPresageSubType) ? kPresageChange : kPresageAdd, &m_strRemindText);
}

void CGodTree::ProphetNotifyClick(CPresageClick& event)
{
    // The dispatcher reports clicks on other items too, so the sub type is checked before the tree
    // window is asked for.
    if (event.nId == kPresageSubType)
        _SendEmpty(kOpen);
}

} // namespace Dax
