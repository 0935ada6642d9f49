/*
 * Runs a panel with two pages: rank tasks with daily points and rewards, and rank titles with
 * their bonuses and pet. The constructor builds the window and fills the lists; m_bReady tells
 * whether that worked and stops the updates otherwise. Records from the task, rank, activity and
 * role managers become row widgets, which are then stacked in scroll containers. Events rebuild
 * the rows concerned and show them again, while clicks are sent on as messages. Between calls the
 * view's state rests in m_nPage, the tab marker's position and m_fGoOnOffset.
 */
#include "Activity/TaskUI/RankTaskUI/RankTaskUI.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <memory>

#include "Activity/Task/RankMgr.h"
#include "Activity/Task/RoleTask.h"
#include "Activity/Task/TaskMgr.h"
#include "Activity/Task/TaskRecords.h"
#include "Activity/Task/TaskTemplets.h"
#include "ActivityPanels/OpenServerMain.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/TableFile.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/Shop/VipAuthorityDataMgr.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalData.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CRankTaskUI::kLayout = "ui/army.ui";
const char* const CRankTaskUI::kSheet = "ui/army.plist";
const char* const CRankTaskUI::kContainer = "ui/itemsbar.ui";
const char* const CRankTaskUI::kTaskRow = "ui/army_lefttask.ui";
const char* const CRankTaskUI::kTitleCell = "ui/army_myrank_form1.ui";
const char* const CRankTaskUI::kRewardRow = "ui/army_rightitem.ui";
const char* const CRankTaskUI::kFrameSprite = "currency_warning.png";
// Stands for "no offset chosen yet" in the in-progress list; OnNotOverBtnClicked compares with it
// exactly.
const float CRankTaskUI::kNoOffset = -9999.f;

namespace {

const char* const kLog = "RankTaskUI.log";

const engine::Color3B kRed(255, 0, 0);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kOrange(237, 145, 33);
const engine::Color3B kGold(255, 215, 0);
const engine::Color3B kGrey(192, 192, 192);

// The eight bonus texts in declaration order, with their text id and the bonus column
// they show (columns 9 to 16 are RankData::nBonus[0..7]).
struct SBonusLine {
    const char* name;
    int word;
    int column;
};
// The column less 9 is the index into nBonus, so the display order can differ from the table's:
// "crit_txt" has column 11 and shows nBonus[2].
const SBonusLine kBonusLines[8] = {
    {"att_txt", 103520034, 9},       {"crit_txt", 103520035, 11}, {"spirit_txt", 103520036, 14},
    {"def_txt", 103520037, 10},      {"doge_txt", 103520038, 12}, {"attspeed_txt", 103520039, 16},
    {"life_txt", 103520040, 13},     {"power_txt", 103520041, 15},
};

// Picture prefixes of the title cells, by rank level.
const char* const kTitlePictures[7] = {
    "army_icon_pingming_", "army_icon_wuzhang_",  "army_icon_shizhang_",     "army_icon_tunzhang_",
    "army_icon_baijiang_", "army_icon_wubaizhu_", "army_icon_qianfuzhang_",
};

int Truncated(float value) { return TruncToInt(value); }

// Null without the task manager or when the object found is not a rank template, so callers test a
// single pointer.
const CRankTask* RankTemplate(int taskId)
{
    CTaskMgr* tasks = CTaskMgr::GetInstance();
    if (!tasks)
        return nullptr;
    return dynamic_cast<const CRankTask*>(tasks->GetTaskTempletObj(ETask_Rank, static_cast<unsigned>(taskId)));
}

// The target count of "[[value,target]]"; 0 when the text does not hold it. Read as
// "%d" reads, but a number past int stops at its ends (a "%d" overflow is undefined).
int TargetOf(const CRankTask* task)
{
    // "[[3,50]]" gives 50. "[[3]]" gives 0, because the first number is not followed by a comma.
    const std::string condition = task->GetCondition();
    const char* p = condition.c_str();
    if (p[0] != '[' || p[1] != '[')
        return 0;
    char* end = nullptr;
    // The first number is parsed only to find where it ends; its value is not used.
    std::strtoll(p + 2, &end, 10);
    if (end == p + 2 || *end != ',')
        return 0;
    p = end + 1;
    const long long target = std::strtoll(p, &end, 10);
    return end == p ? 0 : ClampToInt(target);
}

// A sprite sized to (w, h) by its scale, anchored at its lower left.
void FitSprite(engine::Sprite* sprite, float w, float h)
{
    // The natural size has to be read before setContentSize replaces it. A sprite 100 wide fitted
    // to 121 gets a scale of 1.21; an empty side keeps scale 1 instead of dividing by zero.
    const engine::Size own = sprite->getContentSize();
    sprite->setScaleX(own.width > 0 ? w / own.width : 1.f);
    sprite->setScaleY(own.height > 0 ? h / own.height : 1.f);
    sprite->setContentSize(engine::Size(w, h));
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
}

void Post(unsigned int id, const CDataBuff& payload)
{
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

}  // namespace

// Starts with null widgets, then builds the panel and fills it. The rank page is not filled here:
// that waits for its tab or for a rank event.
CRankTaskUI::CRankTaskUI()
    : m_pWindow(nullptr),
      m_pMyRank(nullptr),
      m_pDailyHonor(nullptr),
      m_pTitleContainer(nullptr),
      m_pPresentTxt(nullptr),
      m_pNextRankTxt(nullptr),
      m_pLoadingTxt(nullptr),
      m_pPresentAblyTxt(nullptr),
      m_pNextAblyTxt(nullptr),
      m_pAttrTxt{},
      m_pPetIntroTxt(nullptr),
      m_pRankFlip(nullptr),
      m_pPetIcon(nullptr),
      m_pPetNameTxt(nullptr),
      m_pRankBar(nullptr),
      m_pOverTab(nullptr),
      m_pGoOnTab(nullptr),
      m_pVipBtn(nullptr),
      m_pCloseBtn(nullptr),
      m_pLeftFlip(nullptr),
      m_pRewardFlip(nullptr),
      m_pRewardContainer(nullptr),
      m_pGotRankTxt(nullptr),
      m_pVipRankTxt(nullptr),
      m_pTaskPerTxt(nullptr),
      m_pDayBar(nullptr),
      m_pTaskContainer(nullptr),
      m_pTabMarker(nullptr),
      m_bReady(false),
      m_nPage(kPageDaily),
      m_fGoOnOffset(kNoOffset),
      m_pWords(CLanguageWords::GetInstance()),
      m_window(m_pWindow)
{
    m_bReady = Init();
    if (!m_bReady)
        Sarnik::CLog::Log(kLog, "UI存在空指针控件");
    // The row maps must be filled before the last call, which only lays out what m_goOnRows
    // already holds. After a failed Init these calls return at once.
    UpdateGoOnTaskList();
    UpdateOverTaskList();
    UpdateRewardList();
    UpdateRewardForm();
    OnNotOverBtnClicked(nullptr);
}

CRankTaskUI::~CRankTaskUI()
{
    // Gives back the panel's own sheet and texture, then drops the references to the rows. The
    // listeners are removed before the window closes, so that no event handler is left to work on
    // closed widgets.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey("ui/army.pvr");
    m_bReady = false;
    m_goOnRows.clear();
    m_overRows.clear();
    m_rewardRows.clear();
    m_titleCells.clear();
    m_pTitleFrame = nullptr;
    m_listeners.Clear();
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->RemoveEventListener(this);
    m_window.Close();
}

std::string CRankTaskUI::_Word(int id) const
{
    return m_pWords ? m_pWords->GetLanguageData(id) : std::string();
}

// Adds in 64 bits and checks the range before narrowing. Callers pass the held level plus one,
// which for the largest int would overflow in int; such a title is simply empty.
std::string CRankTaskUI::_Title(long long level) const
{
    const long long id = kRankTitleBase + level;
    if (id < std::numeric_limits<int>::min() || id > std::numeric_limits<int>::max())
        return std::string();
    return _Word(static_cast<int>(id));
}

// Gathers the widgets in two groups and checks each before using it. False leaves m_bReady unset,
// and the update methods then use none of the pointers.
bool CRankTaskUI::Init()
{
    if (m_pWindow)
        return false;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    COpenServerMain::RequestActivityInfo();
    if (!m_window.Load(kLayout) || !m_window.Place())
        return false;
    UITotalByFlurry("eventkun");

    CWindowHolder& w = m_window;
    m_pMyRank = w.Find<CCheckbox>("myrank");
    m_pDailyHonor = w.Find<CCheckbox>("dailyhonor");
    m_pPresentTxt = w.Find<CStaticText>("present_txt");
    m_pNextRankTxt = w.Find<CStaticText>("nextrank_txt");
    m_pLoadingTxt = w.Find<CStaticText>("loading_txt");
    m_pPresentAblyTxt = w.Find<CStaticText>("presentably_txt");
    m_pNextAblyTxt = w.Find<CStaticText>("nextably_txt");
    // The lookups are collected into one result, so a single missing widget fails the whole panel.
    // Later code can then use these members without testing them.
    bool all = m_pMyRank && m_pDailyHonor && m_pPresentTxt && m_pNextRankTxt && m_pLoadingTxt && m_pPresentAblyTxt &&
               m_pNextAblyTxt;
    for (int i = 0; i < 8; ++i) {
        m_pAttrTxt[i] = w.Find<CStaticText>(kBonusLines[i].name);
        all = all && m_pAttrTxt[i];
    }
    m_pPetIntroTxt = w.Find<CStaticText>("petintro_txt");
    m_pRankFlip = w.Find<CScrollWidget>("rankflip_area");
    m_pPetIcon = w.Find<CIcon>("icon");
    m_pRankBar = w.Find<CProgressUI>("army_loading_up1");
    m_pPetNameTxt = w.Find<CStaticText>("petname_txt");
    if (!all || !m_pPetIntroTxt || !m_pRankFlip || !m_pPetIcon || !m_pRankBar || !m_pPetNameTxt)
        return false;

    // Listeners are attached only after the first group is known to be complete.
    m_pMyRank->SetEventListener(this, static_cast<WidgetCallBack>(&CRankTaskUI::OnMyLevelClicked));
    m_pDailyHonor->SetEventListener(this, static_cast<WidgetCallBack>(&CRankTaskUI::OnTaskTabClicked));

    m_pTaskContainer = CWidgetForm::Node(kContainer);
    m_pTitleContainer = CWidgetForm::Node(kContainer);
    m_pRewardContainer = CWidgetForm::Node(kContainer);

    m_pOverTab = w.Find<CButton>("currency_btn413");
    m_pGoOnTab = w.Find<CButton>("currency_btn412");
    m_pVipBtn = w.Find<CButton>("currency_btn411");
    m_pCloseBtn = w.Find<CButton>("currency_btn_close_u1");
    m_pLeftFlip = w.Find<CScrollWidget>("leftflip_area");
    m_pRewardFlip = w.Find<CScrollWidget>("flip_area");
    m_pGotRankTxt = w.Find<CStaticText>("gotrank_txt");
    m_pVipRankTxt = w.Find<CStaticText>("viprank_txt");
    m_pTaskPerTxt = w.Find<CStaticText>("taskper_txt");
    m_pDayBar = w.Find<CProgressUI>("currency_frame_load1");

    // Two sprites come from one picture: this one frames the chosen rank title, the other marks
    // the active task tab.
    engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName(kFrameSprite);
    m_pTabMarker = engine::Sprite::createWithSpriteFrameName(kFrameSprite);

    if (CStaticText* option = w.Find<CStaticText>("option_txt"))
        option->SetText(_Word(kOptionText));

    // This group must be complete before the members are used below, where they are no longer
    // tested.
    if (!m_pOverTab || !m_pGoOnTab || !m_pVipBtn || !m_pCloseBtn || !m_pLeftFlip || !m_pRewardFlip ||
        !m_pGotRankTxt || !m_pVipRankTxt || !m_pTaskPerTxt || !m_pDayBar || !m_pTaskContainer ||
        !m_pTitleContainer || !m_pRewardContainer || !frame || !m_pTabMarker) {
        // The marker and containers have no parent yet at this point, so the members are emptied
        // rather than left pointing at nodes nobody holds.
        m_pTabMarker = nullptr;
        m_pTaskContainer = m_pTitleContainer = m_pRewardContainer = nullptr;
        return false;
    }

    FitSprite(frame, PixelToPhysical(121), PixelToPhysical(147));
    frame->setVisible(false);
    // The member holds a reference, which lets the frame survive each emptying of the title
    // container.
    m_pTitleFrame = frame;
    // The marker takes the finished tab's size and is used for both tabs, so it relies on their
    // being equally large.
    const engine::Size tab = m_pOverTab->getContentSize();
    FitSprite(m_pTabMarker, tab.width, tab.height);
    m_pTabMarker->setVisible(true);
    m_pWindow->addChild(m_pTabMarker);

    m_pCloseBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CRankTaskUI::OnCloseBtnClicked));
    m_pOverTab->SetEventListener(this, static_cast<WidgetCallBack>(&CRankTaskUI::OnHasOverBtnClicked));
    m_pGoOnTab->SetEventListener(this, static_cast<WidgetCallBack>(&CRankTaskUI::OnNotOverBtnClicked));
    m_pVipBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CRankTaskUI::OnVipBtnClicked));

    m_pLeftFlip->SetContainerMark(w.Find<CStaticImage>("currency_icon_up1"), w.Find<CStaticImage>("currency_icon_d1"));
    m_pLeftFlip->SetContainer(m_pTaskContainer);
    m_pLeftFlip->SetDirection(1);
    m_pLeftFlip->SetCanFreeMove(true);
    // The end of a scroll is reported to OnScorllEnd, which remembers where the in-progress list
    // was left.
    m_pLeftFlip->SetScrollEndCallBack(this, static_cast<ScrollEndHandler>(&CRankTaskUI::OnScorllEnd));

    m_pRankFlip->SetContainerMark(w.Find<CStaticImage>("currency_icon_left1"),
                                  w.Find<CStaticImage>("currency_icon_right1"));
    // The title cells lie side by side, hence direction 0 here, against 1 for the stacked task
    // rows above.
    m_pRankFlip->SetContainer(m_pTitleContainer);
    m_pRankFlip->SetDirection(0);
    m_pRankFlip->SetCanFreeMove(true);

    m_pRewardFlip->SetContainer(m_pRewardContainer);
    m_pRewardFlip->SetDirection(-1);

    SetLanguageWord();

    // Registered last, so handlers run only for a panel whose widgets were all found. Without a
    // dispatcher the panel still works but does not refresh itself.
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (bus) {
        m_listeners.Listen(bus, this, &CRankTaskUI::OnOverTaskChange);
        m_listeners.Listen(bus, this, &CRankTaskUI::OnGoOnTaskChange);
        m_listeners.Listen(bus, this, &CRankTaskUI::OnRankNumChange);
        m_listeners.Listen(bus, this, &CRankTaskUI::OnRankTitleChange);
        m_listeners.Listen(bus, this, &CRankTaskUI::OnRewardChange);
    }
    return true;
}

void CRankTaskUI::SetLanguageWord()
{
    // Pairs a text id either with a widget name or directly with a tab already found, so one loop
    // serves both kinds.
    struct SFixed {
        const char* name;  // null: a tab's caption
        CButton* tab;
        int word;
    };
    const SFixed fixed[] = {
        {"intro2_txt", nullptr, 103510001}, {"intro1_txt", nullptr, 103510002}, {"static_txt", nullptr, 103510003},
        {nullptr, m_pMyRank, 103510004},    {"reset_txt", nullptr, 103510005},  {"spend_txt", nullptr, 103510007},
        {nullptr, m_pDailyHonor, 103510008}, {"static_name", nullptr, 103510009},
    };
    for (const SFixed& f : fixed) {
        CStaticText* text = f.name ? m_window.Find<CStaticText>(f.name) : f.tab;
        // The first missing text ends the loop, and the entries after it keep the layout's
        // captions.
        if (!text)
            return;
        text->SetText(_Word(f.word));
    }
}

// ---- the task lists ----

void CRankTaskUI::UpdateGoOnTaskList()
{
    if (!m_bReady)
        return;
    // Rebuilds the rows but does not lay them out: the container keeps showing the old ones until
    // OnNotOverBtnClicked runs, so callers must follow with it.
    m_goOnRows.clear();
    CRoleTask* book = CRoleTask::GetInstance();
    std::vector<const RankTaskInfo*> list;
    // The pointers lead into the book's own records and are used only within this call; the rows
    // copy out what they show.
    if (book)
        for (const auto& entry : book->GetRankTaskList())
            list.push_back(&*entry);
    // Sorting comes before the rows are made, because a row's index in the list becomes its key
    // and so its height.
    SortTaskList(list);
    for (size_t i = 0; i < list.size(); ++i)
        InitTaskItem(list[i], static_cast<int>(i));
    // The caption counts the records, including one for which no row could be built.
    m_pGoOnTab->SetText(FormatUIValues(_Word(kOpenCount), {static_cast<long long>(list.size())}, kTextBytes));
    m_pGoOnTab->SetColor(kRed);
}

void CRankTaskUI::UpdateOverTaskList()
{
    if (!m_bReady)
        return;
    // As with the other list, only the map is rebuilt here; the rows appear when the finished tab
    // is clicked.
    m_overRows.clear();
    CRoleTask* book = CRoleTask::GetInstance();
    const std::vector<int> finished = book ? book->GetCompleteTaskList() : std::vector<int>();
    for (int id : finished)
        InitTaskItem(id);
    m_pOverTab->SetText(FormatUIValues(_Word(kFinishedCount), {static_cast<long long>(finished.size())}, kTextBytes));
    m_pOverTab->SetColor(kGreen);
}

// Orders the tasks by an id list in a global constant. The result runs backwards, as rows are
// stacked from the bottom: the first id listed ends up on top. Without the constant the given
// order stays.
void CRankTaskUI::SortTaskList(std::vector<const RankTaskInfo*>& list)
{
    if (list.size() < 2)
        return;
    CGlobalData* globals = CGlobalData::GetInstance();
    GlobalData* order = globals ? globals->GetGlobalData(kSortConstant) : nullptr;
    if (!order) {
        Sarnik::CLog::Log(kLog, "get rank list failed.");
        return;
    }
    std::map<int, int> place;  // a repeated id keeps its last index
    const std::vector<std::string> ids = StrSplit(order->text, ",");
    for (size_t i = 0; i < ids.size(); ++i)
        place[StringToInt(ids[i].c_str())] = static_cast<int>(i);
    // -1 marks a task the constant does not list.
    auto indexOf = [&place](const RankTaskInfo* info) {
        std::map<int, int>::const_iterator it = place.find(info->rankTaskId);
        return it == place.end() ? -1 : it->second;
    };
    // Places one record per pass: unlisted tasks come first, then the listed ones from the last
    // index to the first. With "7,3,9" the tasks 7, 9, 3 become 9, 3, 7, so 9 lies at the bottom
    // and 7 on top.
    for (size_t j = 0; j < list.size(); ++j) {
        for (size_t k = j; k < list.size(); ++k) {
            const int atJ = indexOf(list[j]);
            const int atK = indexOf(list[k]);
            if (atK < 0 || (atJ >= 0 && atJ < atK))
                std::swap(list[j], list[k]);
        }
    }
}

CWidgetForm* CRankTaskUI::InitTaskItem(const RankTaskInfo* info, int place)
{
    if (!info) {
        Sarnik::CLog::Log(kLog, "InitTaskItem创建失败");
        return nullptr;
    }
    CWidgetForm* row = _InitTaskRow(info->rankTaskId, info);
    // A failed row leaves a gap in the keys. That does no harm, since _ShowRows counts positions
    // itself.
    if (row)
        m_goOnRows[place] = row;
    return row;
}

CWidgetForm* CRankTaskUI::InitTaskItem(int taskId)
{
    CWidgetForm* row = _InitTaskRow(taskId, nullptr);
    // Finished rows are keyed by task id, so the highest id lies on top, and an id that occurs
    // twice keeps one row.
    if (row)
        m_overRows[taskId] = row;
    return row;
}

// One row of either list: an in-progress row with its record, a finished row without.
CWidgetForm* CRankTaskUI::_InitTaskRow(int taskId, const RankTaskInfo* info)
{
    CWidgetForm* row = CWidgetForm::Node(kTaskRow);
    if (!row) {
        Sarnik::CLog::Log(kLog, "InitTaskItem创建失败");
        return nullptr;
    }
    // A row needs its template for the name, description, target and points; without one the task
    // is logged and not shown.
    const CRankTask* task = RankTemplate(taskId);
    if (!task) {
        Sarnik::CLog::Log(kLog, "InitTaskItem军衔任务模板数据未找到：%d", taskId);
        return nullptr;
    }
    CButton* done = dynamic_cast<CButton*>(row->GetChild("done"));
    // Only an in-progress row needs this button, so a finished one is not refused for lacking it.
    CButton* go = info ? dynamic_cast<CButton*>(row->GetChild("currency_frame_91")) : nullptr;
    CStaticText* texts[4];
    bool all = done && (go || !info);
    // The layout numbers the texts from 1 and the array from 0: name, progress, points and
    // description are texts[0] to texts[3].
    for (int i = 0; i < 4; ++i) {
        texts[i] = dynamic_cast<CStaticText*>(row->GetChild("static_txt" + std::to_string(i + 1)));
        all = all && texts[i];
    }
    if (!all) {
        Sarnik::CLog::Log(kLog, "InitTaskItem空指针控件");
        return nullptr;
    }
    const int target = TargetOf(task);
    // A finished row has no record, so it shows the target as its progress, such as "50/50".
    int progress = target;
    if (info) {
        // Both buttons carry the task id as their key, which is all the click handlers have to
        // tell the tasks apart.
        done->setKey(taskId);
        done->SetEventListener(this, static_cast<WidgetCallBack>(&CRankTaskUI::OnFinishTaskClicked));
        done->SetText(_Word(kFinishCaption));
        go->setKey(taskId);
        go->SetEventListener(this, static_cast<WidgetCallBack>(&CRankTaskUI::OnTaskItemClicked));
        for (int i : {0, 2, 3})
            texts[i]->SetColor(kOrange);
        texts[1]->SetColor(kRed);
        // Only the first progress entry is shown; a record without entries reads as 0.
        progress = info->progress.empty() ? 0 : info->progress.front().progress;
    } else {
        done->setVisible(false);
        for (CStaticText* text : texts)
            text->SetColor(kGreen);
    }
    texts[3]->SetText(task->GetDesc());
    texts[0]->SetText(task->GetName());
    texts[1]->SetText(std::to_string(progress) + "/" + std::to_string(target));
    texts[2]->SetText(FormatUIValues("%s+%d", {_Word(kPointsWord), task->GetRewardsRank()}, kTextBytes));
    return row;
}

// The marker's position also records which list is active: OnScorllEnd derives it from there.
void CRankTaskUI::_MarkTab(CButton* tab)
{
    if (!m_pTabMarker || !tab)
        return;
    m_pTabMarker->setPosition(tab->getPositionX() + PixelToPhysical(12), tab->getPositionY() + PixelToPhysical(20));
}

// Stacks the rows from the bottom of the task container in key order and shows the
// container at the offset, not animated.
void CRankTaskUI::_ShowRows(const std::map<int, engine::RefPtr<CWidgetForm> >& rows, float offset)
{
    // Sizes are cut to whole numbers before they are multiplied, so rows meet without drifting.
    // The tab handlers must use the same 90 when they work out the offset.
    const int h = Truncated(PixelToPhysical(90));
    const int w = Truncated(PixelToPhysical(422));
    // The maps keep references to the rows, so those taken out here live on and can be put back
    // when the tab changes. For the same reason they are removed without cleanup.
    m_pTaskContainer->removeAllChildrenWithCleanup(false);
    int i = 0;
    // The map runs in ascending key order, which puts the smallest key at height 0.
    for (const auto& row : rows) {
        row.second->setPosition(0.f, static_cast<float>(i * h));
        m_pTaskContainer->addChild(row.second.get());
        ++i;
    }
    const engine::Size size(static_cast<float>(w), static_cast<float>(i * h));
    m_pTaskContainer->setContentSize(size);
    m_pLeftFlip->SetContainerSize(size);
    m_pLeftFlip->SetContainerOffset(engine::Vec2(0.f, offset), false);
}

void CRankTaskUI::OnHasOverBtnClicked(CWidget*)
{
    if (!m_bReady)
        return;
    _MarkTab(m_pOverTab);
    const int h = Truncated(PixelToPhysical(90));
    // View height less list height lines the top row up with the top of the view. With a view of
    // 400 and two rows of 90 the offset is 220.
    const float view = m_pLeftFlip->GetViewSize().height;
    _ShowRows(m_overRows, view - static_cast<float>(m_overRows.size()) * h);
}

void CRankTaskUI::OnNotOverBtnClicked(CWidget*)
{
    if (!m_bReady)
        return;
    _MarkTab(m_pGoOnTab);
    const int h = Truncated(PixelToPhysical(90));
    // The offset that shows the list from its top row: a view of 400 with six rows of 90 gives 400
    // - 540 = -140. An offset nearer 0 shows lower rows.
    const float top = m_pLeftFlip->GetViewSize().height - static_cast<float>(m_goOnRows.size()) * h;
    if (m_fGoOnOffset > top)
        m_fGoOnOffset = m_pTaskContainer->getPositionY();
    float offset = m_fGoOnOffset;
    // The first showing opens at the top and stores that offset in place of the marker value.
    if (m_fGoOnOffset == kNoOffset) {
        offset = top;
        m_fGoOnOffset = top;
    } else if (m_fGoOnOffset < top) {
        // A list that has shrunk can leave the stored offset too low. Stored at -230 with seven
        // rows, it would leave a gap above six rows, whose top is -140.
        offset = top;
    }
    // Only this list's offset is cut to a whole number; the finished list's is not.
    _ShowRows(m_goOnRows, static_cast<float>(Truncated(offset)));
}

void CRankTaskUI::OnScorllEnd(float, float y)
{
    if (!m_pGoOnTab || !m_pTabMarker)
        return;
    // Remembers the offset for the in-progress list only. The test undoes the 12 design pixels
    // _MarkTab adds, so the two numbers must change together.
    if (m_pGoOnTab->getPositionX() == m_pTabMarker->getPositionX() - PixelToPhysical(12))
        m_fGoOnOffset = y;
}

void CRankTaskUI::OnFinishTaskClicked(CWidget* widget)
{
    // Prices the finishing of a task by payment. The panel pays nothing itself: it posts either a
    // notice of the missing gold or a request to confirm the price.
    CButton* done = dynamic_cast<CButton*>(widget);
    const CRankTask* task = done ? RankTemplate(done->getKey()) : nullptr;
    if (!task)
        return;
    CBackPackage* bag = CBackPackage::GetInstance();
    // The sums are done in 64 bits, so that 20 times a large number of points cannot overflow.
    const long long points = task->GetRewardsRank();
    const long long reputation = bag ? bag->GetReputation() : 0;
    const long long gold = bag ? bag->GetGold() : 0;
    CDataBuff payload;
    // Reputation pays 20 a point when it covers the task, else gold pays 2 a point.
    const bool byReputation = reputation >= 20 * points;
    // A table's points or a server's gold far out stop the figures at the int's ends.
    if (!byReputation && gold < 2 * points) {
        // A task of 50 points costs 1000 reputation or 100 gold. With 900 reputation and 60 gold
        // neither is enough, and the notice carries the missing 40.
        payload.PushInt(ClampToInt(2 * points - gold));
        Post(MsgId::kGoldShortTip, payload);
        return;
    }
    // The receiver reads by position: currency kind, price, the message to raise on agreement, and
    // that message's own data, task id and whether reputation pays. The order must not change.
    payload.PushInt(byReputation ? 6 : 3);
    payload.PushInt(ClampToInt((byReputation ? 20 : 2) * points));
    payload.PushInt(MsgId::kRankTaskPaidFinish);
    payload.PushInt(done->getKey());
    payload.PushBool(byReputation);
    Post(MsgId::kGoldSpendConfirm, payload);
}

// Leads from a task to the place where it can be done, by fixed id ranges. An id between or
// outside them, such as 40036, does nothing, so a new task needs its branch here.
void CRankTaskUI::OnTaskItemClicked(CWidget* widget)
{
    CButton* go = dynamic_cast<CButton*>(widget);
    if (!go)
        return;
    const int id = go->getKey();
    if (id >= 40019 && id <= 40023) {
        SendMsg(MsgId::kRankFieldBossList, nullptr, 0);
    } else if (id == 40029) {
        SendMsg(MsgId::kGodTreeOpen, nullptr, 0);
    } else if (id == 40030 || id == 40031) {
        // These two targets take a payload of two ints, a selector and 0; the other branches send
        // none.
        CDataBuff payload;
        payload.PushInt(id == 40030 ? 2 : 3);
        payload.PushInt(0);
        Post(id == 40030 ? MsgId::kRowTaskTap : MsgId::kRowVipShopTap, payload);
    } else if (id == 40032) {
        SendMsg(MsgId::kRankStoryDungeon, nullptr, 0);
    } else if (id >= 40033 && id <= 40035) {
        SendMsg(MsgId::kLuckDrawOpen, nullptr, 0);
    } else if (id == 40037) {
        SendMsg(MsgId::kRankDungeonActivity, nullptr, 0);
    } else if (id >= 40043 && id <= 40046) {
        SendMsg(MsgId::kPresagePalaceHunt, nullptr, 0);
    }
}

void CRankTaskUI::OnCloseBtnClicked(CWidget*)
{
    SendMsg(MsgId::kRankTaskPanelClose, nullptr, 0);
}

void CRankTaskUI::OnTaskTabClicked(CWidget*)
{
    // The page is noted so that a later rank refresh, which ends in OnRankTitleClicked, does not
    // bring the title frame back over this page.
    m_nPage = kPageDaily;
    if (m_pTitleFrame)
        m_pTitleFrame->setVisible(false);
    if (m_pTabMarker)
        m_pTabMarker->setVisible(true);
}

void CRankTaskUI::OnOverTaskChange(CRankFinished&)
{
    // A finished task leaves one list and joins the other, so both are rebuilt before the
    // in-progress one is laid out.
    UpdateOverTaskList();
    UpdateGoOnTaskList();
    OnNotOverBtnClicked(nullptr);
}

void CRankTaskUI::OnGoOnTaskChange(CRankTaskChanged&)
{
    UpdateGoOnTaskList();
    // Needed after the rebuild: the new rows are not in the container before this call.
    OnNotOverBtnClicked(nullptr);
}

// ---- the "myrank" page ----

void CRankTaskUI::OnMyLevelClicked(CWidget* widget)
{
    if (!m_bReady)
        return;
    // A null widget means a refresh after a rank event: the contents are renewed, but the page the
    // player is on stays.
    if (widget) {
        m_nPage = kPageRank;
        m_pTabMarker->setVisible(false);
    }
    // The cells are built anew each time, so the old ones are dropped from the list and the
    // container together.
    m_titleCells.clear();
    m_pTitleContainer->removeAllChildrenWithCleanup(true);
    // The frame went out with the other children and has to be added again; order 100 puts it in
    // front of the cells.
    m_pTitleContainer->addChild(m_pTitleFrame.get(), 100);
    CRankMgr* ranks = CRankMgr::GetInstance();
    if (ranks)
        for (const auto& level : ranks->GetAllData())
            InitLevelItem(level.second);
    // The cell size is cut to whole numbers, as for the task rows: cell i stands at i times the
    // width.
    const int cw = Truncated(PixelToPhysical(121));
    const int ch = Truncated(PixelToPhysical(147));
    for (size_t i = 0; i < m_titleCells.size(); ++i) {
        m_titleCells[i]->setPosition(static_cast<float>(static_cast<int>(i) * cw), 0.f);
        m_pTitleContainer->addChild(m_titleCells[i]);
    }
    const engine::Size size(static_cast<float>(static_cast<int>(m_titleCells.size()) * cw), static_cast<float>(ch));
    m_pTitleContainer->setContentSize(size);
    m_pRankFlip->SetContainerSize(size);
    // Aligns the top of the one row of cells with the top of the view.
    m_pRankFlip->SetContainerOffset(engine::Vec2(0.f, m_pRankFlip->GetViewSize().height - ch), false);

    CRoleTask* book = CRoleTask::GetInstance();
    const int level = book ? book->GetRankLevel() : 0;
    m_pPresentTxt->SetText(FormatUIValues(_Word(kPresentRank), {_Title(level)}, kTextBytes));
    m_pNextRankTxt->SetText(FormatUIValues(_Word(kNextRank), {_Title(static_cast<long long>(level) + 1)}, kTextBytes));
    // At the largest int, level + 1 would overflow, so the lookup is skipped and the rank counts
    // as the last.
    const bool hasNext = level < std::numeric_limits<int>::max();
    const RankData* next = ranks && hasNext ? ranks->GetRankData(level + 1) : nullptr;
    if (next) {
        const int exp = book ? book->GetRankExp() : 0;
        m_pLoadingTxt->SetText(std::to_string(exp) + "/" + std::to_string(next->nNeedRank));
        // A next rank that asks for no points is reached: a full bar.
        const long long percent = next->nNeedRank > 0 ? static_cast<long long>(exp) * 100 / next->nNeedRank : 100;
        m_pRankBar->SetPercentage(static_cast<float>(percent));
    } else {
        // Without a record for the next rank there is nothing to progress towards, and the bar is
        // shown full.
        m_pLoadingTxt->SetText("0/0");
        m_pRankBar->SetPercentage(100.f);
        Sarnik::CLog::Log(kLog, "OnMyLevelClicked任务模板数据为空：%lld", static_cast<long long>(level) + 1);
    }
    // Null selects the hero's own rank, so the bonuses and pet below always match a fresh set of
    // cells.
    OnRankTitleClicked(nullptr);
}

CWidgetForm* CRankTaskUI::InitLevelItem(const RankData* record)
{
    CWidgetForm* cell = record ? CWidgetForm::Node(kTitleCell) : nullptr;
    if (!cell) {
        Sarnik::CLog::Log(kLog, "InitLevelItem创建失败");
        return nullptr;
    }
    // kTitlePictures has seven entries, 0 to 6; a level outside them would index past the array,
    // so it gets no cell.
    if (record->nRankLevel < 0 || record->nRankLevel > 6)
        return nullptr;
    const std::string prefix = kTitlePictures[record->nRankLevel];
    CIcon* icon = dynamic_cast<CIcon*>(cell->GetChild("icon"));
    if (!icon) {
        Sarnik::CLog::Log(kLog, "InitLevelItem空指针控件");
        return nullptr;
    }
    // The level is the icon's key: OnRankTitleClicked reads it to know which title was chosen.
    icon->setKey(record->nRankLevel);
    icon->SetBackOffPoint(engine::Vec2(0.f, 0.f));
    CRoleTask* book = CRoleTask::GetInstance();
    // A title above the hero's rank gets the "g" pictures, a reached one the "u" pictures. At rank
    // 3, level 4 is drawn with "g" and level 3 with "u".
    const bool above = (book ? book->GetRankLevel() : 0) < record->nRankLevel;
    icon->SetBackImage(above ? "army_icon_bg_g.png" : "army_icon_bg_u.png");
    icon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
    icon->SetForeImage(prefix + (above ? "g.png" : "u.png"));
    icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRankTaskUI::OnRankTitleClicked));
    m_titleCells.push_back(cell);
    return cell;
}

void CRankTaskUI::OnRankTitleClicked(CWidget* widget)
{
    if (!m_bReady)
        return;
    CRoleTask* book = CRoleTask::GetInstance();
    const int held = book ? book->GetRankLevel() : 0;
    // Rank 0 falls back to title 1. A clicked icon then overrides this; null or another kind of
    // widget keeps it.
    int shown = held > 0 ? held : 1;
    if (CIcon* icon = dynamic_cast<CIcon*>(widget))
        shown = icon->getKey();
    if (m_nPage == kPageRank) {
        // Levels are counted from 1 at the left edge: title 3 puts the frame two cell widths in.
        // On the task page the frame is left alone.
        m_pTitleFrame->setPosition(static_cast<float>(shown - 1) * PixelToPhysical(121), 0.f);
        m_pTitleFrame->setVisible(true);
    }
    // Gold for a rank already held, grey for one still ahead.
    const engine::Color3B colour = held >= shown ? kGold : kGrey;
    CRankMgr* ranks = CRankMgr::GetInstance();
    const RankData* record = ranks ? ranks->GetRankData(shown) : nullptr;
    if (!record) {
        Sarnik::CLog::Log(kLog, "OnRankTitleClicked任务模板数据为空：%d", shown);
        return;
    }
    const std::string title = _Title(shown);
    m_pPresentAblyTxt->SetText(FormatUIValues(_Word(kSelectedRank), {title}, kTextBytes));
    CRole* hero = CRole::GetInstance();
    const int heroLevel = hero ? hero->GetLevel() : 0;
    // The word depends on the hero's level, not on the rank: it tells whether the level this rank
    // asks for is reached.
    const int word = heroLevel >= record->nNeedLevel ? kLevelReached : kLevelMissing;
    m_pNextAblyTxt->SetText(FormatUIValues(_Word(word), {title, record->nNeedLevel}, kTextBytes));
    for (int i = 0; i < 8; ++i) {
        m_pAttrTxt[i]->SetText(
            FormatUIValues("%s: +%d", {_Word(kBonusLines[i].word), record->nBonus[kBonusLines[i].column - 9]},
                           kTextBytes));
        m_pAttrTxt[i]->SetColor(colour);
    }
    m_pPetIntroTxt->SetText(FormatUIValues(_Word(kPetIntro), {title}, kTextBytes));

    // Starts as an empty template. The loop looks through all pets and copies the match, so if
    // several name this rank the last one is shown.
    CPetTemplateAttribute pet;
    CPetDataMgr* pets = CPetDataMgr::Inst();
    if (CPetDataMgr::TemplateMap* all = pets ? pets->GetTPDataContainer() : nullptr)
        for (const auto& entry : *all)
            if (entry.second.GetMilitaryLv() == shown)
                pet = entry.second;
    // An empty name means no match, and the widgets are hidden so that the previous title's pet
    // does not stay. The success path must show them again.
    if (pet.GetName().empty()) {
        Sarnik::CLog::Log(kLog, "OnRankTitleClicked该军衔无对应宠物");
        m_pPetIcon->setVisible(false);
        m_pPetNameTxt->setVisible(false);
        return;
    }
    // Text that is not a number reads as 0, and numbers outside 0 to 15 become 0 as well, so the
    // file names below stay within that range and fit the buffer.
    long number = std::strtol(pet.GetSceneResID().c_str(), nullptr, 10);
    if (number < 0 || number > 15)
        number = 0;
    m_pPetIcon->setVisible(true);
    m_pPetNameTxt->setVisible(true);
    char file[64];
    std::snprintf(file, sizeof file, "pet_show/%ld.png.bt", number);
    m_pPetIcon->SetBackImage(engine::Sprite::create(file));
    std::snprintf(file, sizeof file, "army_icon_%ld.png", number);
    m_pPetNameTxt->SetImage(file);
}

// ---- daily points, VIP and rewards ----

void CRankTaskUI::UpdateRewardForm()
{
    if (!m_bReady)
        return;
    CRoleTask* book = CRoleTask::GetInstance();
    // Without a task book the day counts as 0 points.
    const int today = book ? book->GetDayRankExp() : 0;
    m_pGotRankTxt->SetText(FormatUIValues(_Word(kDayPoints), {today}, kTextBytes));
    COpenServerMain::RequestActivityInfo();
    CRole* hero = CRole::GetInstance();
    if (hero && hero->IsVip()) {
        // The last column of the hero's VIP privileges; 10 without a record.
        CVipAuthorityDataMgr* vip = CVipAuthorityDataMgr::GetInstance();
        const VipAuthorityData* record = vip ? vip->GetVipData(hero->GetVipType()) : nullptr;
        const int bonus = record ? record->rankValue : 10;
        m_pVipRankTxt->SetText(FormatUIValues(_Word(kVipBonus), {bonus}, kTextBytes));
        m_pVipRankTxt->SetColor(kGreen);
        // A disabled button says that the reward was taken, a caption set by MessagePro; this test
        // keeps a refresh from overwriting it.
        if (m_pVipBtn->GetIsEnable())
            m_pVipBtn->SetText(_Word(kVipCaption));
    } else {
        m_pVipRankTxt->SetText(FormatUIValues("VIP%s", {_Word(kNotVipWord)}, kTextBytes));
        m_pVipRankTxt->SetColor(kRed);
        m_pVipBtn->SetText(FormatUIValues("%sVIP", {_Word(kBecomeVipWord)}, kTextBytes));
    }
    // In floating point: the server's count times 100 may leave int.
    const double percent =
        std::min(100.0, std::max(0.0, today * 100.0 / static_cast<double>(kDailyPointsFull)));
    // Bar and text use the same clamped value: half of kDailyPointsFull shows 50.0%, and anything
    // beyond it stays at 100.0%.
    m_pDayBar->SetPercentage(static_cast<float>(percent));
    m_pTaskPerTxt->SetText(FormatUIValues("%s%.1f%%", {_Word(kDayPercentWord), percent}, kTextBytes));
}

int CRankTaskUI::MessagePro(unsigned int id, const void* payload, unsigned int length)
{
    // 0 is returned only when the button is missing; ids not meant for this panel and dropped
    // payloads give 1 as well.
    if (!m_pVipBtn)
        return 0;
    if (id != MsgId::kRankVipRewardState)
        return 1;
    CDataParse in;
    in.SetData(payload, payload ? length : 0, true);
    // The two leading numbers are skipped to reach the flag. The byte after it is read too, so
    // that a payload cut short there is dropped.
    in.ReadINT();
    in.ReadINT();
    const int flag = in.ReadINT();
    in.ReadUINT8();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "CRankTaskUI::MessagePro 147101 of %u bytes: dropped", length);
        return 1;
    }
    CRole* hero = CRole::GetInstance();
    if (flag == 1) {
        // Enabling must come before the refresh, since UpdateRewardForm sets the VIP caption only
        // on an enabled button.
        m_pVipBtn->SetIsEnable(true);
        UpdateRewardForm();
    } else if (hero && hero->IsVip()) {
        // Any other flag blocks the button for a VIP; for a hero who is not one it changes
        // nothing, and the way to the VIP panel stays open.
        m_pVipBtn->SetIsEnable(false);
        m_pVipBtn->SetText(_Word(kVipTaken));
        m_pVipBtn->RemoveHintEffect();
    }
    return 1;
}

void CRankTaskUI::OnVipBtnClicked(CWidget*)
{
    // Without a hero the click is treated as coming from a non-VIP and opens the VIP panel.
    CRole* hero = CRole::GetInstance();
    SendMsg(hero && hero->IsVip() ? MsgId::kRankOpenVipRewards : MsgId::kOpenVipPanel, nullptr, 0);
}

void CRankTaskUI::UpdateRewardList()
{
    if (!m_bReady)
        return;
    // The rows are made afresh, so here the container is emptied with cleanup, unlike in
    // _ShowRows, which reuses its rows.
    m_rewardRows.clear();
    m_pRewardContainer->removeAllChildrenWithCleanup(true);
    std::vector<ActivityInfo*> records;
    if (COpenServerMain* activities = COpenServerMain::GetInstance())
        activities->GetRankData(records);
    // A record whose row cannot be built is left out, and the others close up.
    for (const ActivityInfo* record : records)
        InitRewardItem(record);
    const int rh = Truncated(PixelToPhysical(77));
    const int rw = Truncated(PixelToPhysical(501));
    int i = 0;
    // Heights grow upwards, so walking the ids backwards puts the lowest id on top. With ids 1, 2
    // and 3, row 3 lies at 0 and row 1 at two row heights.
    for (auto it = m_rewardRows.rbegin(); it != m_rewardRows.rend(); ++it, ++i) {
        it->second->setPosition(0.f, static_cast<float>(i * rh));
        m_pRewardContainer->addChild(it->second.get());
    }
    const engine::Size size(static_cast<float>(rw), static_cast<float>(i * rh));
    m_pRewardContainer->setContentSize(size);
    m_pRewardFlip->SetContainerSize(size);
    m_pRewardFlip->SetContainerOffset(engine::Vec2(0.f, m_pRewardFlip->GetViewSize().height - i * rh), false);
}

// Builds one reward row and stores it under the record's id. A null return means that nothing was
// stored.
CWidgetForm* CRankTaskUI::InitRewardItem(const ActivityInfo* record)
{
    CWidgetForm* row = record ? CWidgetForm::Node(kRewardRow) : nullptr;
    if (!row) {
        Sarnik::CLog::Log(kLog, "InitRewardItem创建失败");
        return nullptr;
    }
    CStaticText* required = dynamic_cast<CStaticText*>(row->GetChild("required_txt"));
    CButton* receive = dynamic_cast<CButton*>(row->GetChild("receive"));
    CStaticImage* received = dynamic_cast<CStaticImage*>(row->GetChild("army_icon_received1"));
    if (!required || !receive || !received) {
        Sarnik::CLog::Log(kLog, "InitRewardItem空指针控件");
        return nullptr;
    }
    receive->SetText(_Word(kReceiveCaption));
    // State 1 can be collected, 2 still has its requirement open and 0 has been received. Only
    // state 1 gets a listener and a key, so only there does a click send a request.
    switch (record->state) {
    case 1:
        required->SetText(std::string());
        received->setVisible(false);
        receive->SetEventListener(this, static_cast<WidgetCallBack>(&CRankTaskUI::OnGetRewardClicked));
        receive->setKey(record->id);
        break;
    case 2:
        received->setVisible(false);
        // Without a requirement text the line says only that something is required.
        required->SetText(FormatUIValues(
            "%s%s", {_Word(kRequiredWord), record->jsonList.empty() ? std::string() : record->jsonList.front()},
            kTextBytes));
        break;
    case 0:
        receive->SetIsEnable(false);
        received->setVisible(true);
        receive->RemoveHintEffect();
        break;
    default:
        Sarnik::CLog::Log(kLog, "InitRewardItem奖励物品状态异常：%d", record->state);
        return nullptr;
    }
    static const char* const kSheets[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
    engine::SpriteBatch* layers[3];
    // The item boxes draw into these three layers, one per texture, so a row without one of them
    // is given up.
    for (int i = 0; i < 3; ++i) {
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kSheets[i]);
        layers[i] = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
        if (!layers[i])
            return nullptr;
    }
    for (engine::SpriteBatch* layer : layers) {
        layer->setAnchorPoint(engine::Vec2(0.f, 0.f));
        row->addChild(layer);
    }
    // The reward text: "template,count" pairs separated by ";".
    std::string rest = record->config;
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // "1015,2;-1,500" gives two boxes: 1015 is shown as 1024 with a count of 2, then copper with
    // 500. Text without a number leaves id 0.
    for (int i = 0; !rest.empty(); ++i) {
        int templateId = 0, count = 0;
        std::sscanf(rest.c_str(), "%d,%d", &templateId, &count);
        if (templateId == 1015)
            templateId = 1024;
        // Copper (-1) and gold (-2) are item templates too.
        CItem* item = templates
                          ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned>(templateId)))
                          : nullptr;
        // An unknown template ends the list; the boxes made before it stay in the row.
        if (!item)
            break;
        // The item is the template manager's own object, not one made for this row. Its bound flag
        // and count are saved, set for the box, and must be put back on both ways out.
        const short bind = item->GetIsBind();
        const int held = item->GetItemCurrentNum();
        item->SetIsBind(1);
        item->SetItemCurrentNum(count);
        // Boxes stand 74 apart with their first centre at 37, so the second is at 111.
        SItemIconBoxParam param(layers[0], layers[1], layers[2], 37.f + 74.f * i, 37.f);
        CItemIconBox* box = CItemIconBox::Node(&param);
        if (!box) {
            item->SetIsBind(bind);
            item->SetItemCurrentNum(held);
            return nullptr;
        }
        if (box->Init(false)) {
            box->Binding(item);
            box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRankTaskUI::OnItemClicked));
            row->addChild(box);
        } else {
            ReportSingletonMisuse("Classes/Activity/TaskUI/RankTaskUI", "InitRewardItem", 609);
        }
        item->SetIsBind(bind);
        item->SetItemCurrentNum(held);
        // Cuts off the pair just handled. Without another ";" the rest becomes empty, which ends
        // the loop.
        const std::string::size_type semi = rest.find(';');
        rest = semi == std::string::npos ? std::string() : rest.substr(semi + 1);
    }
    m_rewardRows[record->id] = row;
    return row;
}

void CRankTaskUI::OnGetRewardClicked(CWidget* widget)
{
    CButton* receive = dynamic_cast<CButton*>(widget);
    if (!receive)
        return;
    // Four ints in a fixed order, with the reward id second. The row is not changed here: it is
    // rebuilt when the activity event arrives.
    CDataBuff request;
    request.PushInt(MsgId::kActivityRewardCollect);
    request.PushInt(receive->getKey());
    request.PushInt(50000);
    request.PushInt(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CRankTaskUI::OnItemClicked(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    // Shows the item the box was bound to; a widget that is no item box, or a box without an item,
    // is ignored.
    CItem* item = box ? box->GetBindingItem() : nullptr;
    if (!item)
        return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, 10, 0);
}

void CRankTaskUI::OnRankNumChange(CRankChanged&)
{
    // New points change both the daily figures and the rank bar. Passing null refreshes the rank
    // page without switching to it.
    UpdateRewardForm();
    OnMyLevelClicked(nullptr);
}

void CRankTaskUI::OnRankTitleChange(CRankUpdate&)
{
    // A new title leaves the daily figures alone, so only the rank page is refreshed.
    OnMyLevelClicked(nullptr);
}

void CRankTaskUI::OnRewardChange(CActivityChanged&)
{
    UpdateRewardList();
}

} // namespace Dax
