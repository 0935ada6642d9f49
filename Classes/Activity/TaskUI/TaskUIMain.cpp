// The main-story page: chapter buttons, the chapter's artifact icon and the chapter's
// task list, whose rows are made as they scroll in and dropped as they scroll out.
#include "Activity/TaskUI/TaskUI.h"

#include <cstdio>
#include <cstdlib>

#include "Activity/Task/MainTask.h"
#include "Activity/Task/RoleTask.h"
#include "Activity/Task/TaskMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Monster.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// Turns the role's current main task into a chapter, the chapter into entries in
// m_vecMainTaskList, and the entries into row widgets under m_pTaskList. MainTaskInit runs the
// whole chain, OnShenqi repeats the last two steps for a chosen chapter, and mainTaskListCallBack
// swaps single rows during scrolling. _FillMainList has to run before _BuildMainRows, since rows
// are made from the entries by index. A row's button carries its task id as its name, which
// OnMainList reads back to show the detail. m_nMainTaskID is the task in progress,
// m_nSelectMainTaskID the one on display.
const char* const kLog = "TaskUI.log";
const char* const kChapters = "radio_group1";
const char* const kArtifact = "icon1";
const char* const kListArea = "flip_area1";
const char* const kDetailArea = "flip_area3";
const char* const kNoMainTask = "获取主角当前主线任务信息失败...";

// Ids of zero or below are refused before the cast, because -1 as unsigned would become a huge id.
// The dynamic_cast also gives null for a template of another class, so callers need just one null
// check.
CMainTask* MainTemplet(int id)
{
    CTaskMgr* tasks = CTaskMgr::GetInstance();
    if (!tasks || id <= 0)
        return nullptr;
    return dynamic_cast<CMainTask*>(tasks->GetTaskTempletObj(ETask_Main, static_cast<unsigned>(id)));
}

// The format must hold exactly one %d. Results over 63 characters are cut by snprintf;
// "task_btn_%d3.png" with 4 gives "task_btn_43.png".
std::string Format(const char* format, int value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The goal after its first "@" read as "id_count".
void ReadGoal(const std::string& text, int& id, int& count)
{
    // Both are zeroed first, so text that does not parse leaves 0 and 0. "7@12_5" gives id 12 and
    // count 5; without an "@" the whole text is read, and "12" alone gives id 12 and count 0.
    id = count = 0;
    const std::string::size_type at = text.find('@');
    const std::string numbers = at == std::string::npos ? text : text.substr(at + 1);
    std::sscanf(numbers.c_str(), "%d_%d", &id, &count);
}

} // namespace

// Sets up the page from the role's current task. It stops early without a task template or a list
// node, and the other methods recognise that state by a null m_pTaskList.
void CTaskUI::MainTaskInit()
{
    if (CStaticText* label = _Root<CStaticText>("static_txt1"))
        label->SetText(_Word(101410001));
    if (CStaticText* label = _Root<CStaticText>("static_txt2"))
        label->SetText(_Word(101410029));
    CRadioGroup* chapters = _Root<CRadioGroup>(kChapters);
    if (chapters)
        chapters->SetIsEnable(true);

    CRoleTask* book = CRoleTask::GetInstance();
    m_pMainTaskInfo = book ? book->GetMainTask() : nullptr;
    // A failure here is logged and nothing more; the template lookup of m_nMainTaskID below
    // decides whether the page is built.
    if (!book || !book->GetMainTaskID(m_nMainTaskID, m_byMainTaskState))
        Sarnik::CLog::Log(kLog, kNoMainTask);
    CMainTask* task = MainTemplet(m_nMainTaskID);

    // All eight buttons are disabled first, and those reached are enabled again once the chapter
    // is known, so a page without a task keeps them all disabled.
    for (int k = 1; k <= 8; ++k) {
        if (CButton* button = _Root<CButton>(Format("task_btn_yuxi_u%d", k).c_str())) {
            button->SetIsEnable(false);
            button->SetImage(Format("task_btn_%d3.png", k));
        }
    }
    // Without a current task there is no chapter: the page keeps no list and no detail,
    // and the tabs and the close button still work.
    if (!task)
        return;
    m_nChapter = task->Get_Chapter();
    if (CIcon* artifact = _Root<CIcon>(kArtifact)) {
        artifact->SetForeOffPoint(engine::Vec2(0, 0));
        artifact->SetForeImage(Format("task_icon_%d_60.png", m_nChapter));
        artifact->SetForeImageVisible(true);
        artifact->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CTaskUI::OnIcon));
    }
    // The chapter is a table cell: compared without adding to it.
    for (int k = 1; k <= 8 && k - 1 <= m_nChapter; ++k) {
        if (CButton* button = _Root<CButton>(Format("task_btn_yuxi_u%d", k).c_str())) {
            button->SetIsEnable(true);
            button->SetImage(Format("task_btn_%d1.png", k));
        }
    }
    if (chapters) {
        // Selected before the listener is set: the first choice builds nothing twice.
        chapters->SetSelectedButton(m_nChapter);
        chapters->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskUI::OnShenqi));
    }
    if (m_pMainTaskInfoUI) {
        for (int k = 1; k <= kRewardSlots; ++k)
            if (CIcon* icon = dynamic_cast<CIcon*>(m_pMainTaskInfoUI->GetChild(Format("icon%d", k))))
                icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CTaskUI::OnShowRewardTips));
    }

    m_pTaskList = CWidgetForm::Node(kListLayout);
    if (!m_pTaskList) {
        Sarnik::CLog::Log(kLog, "m_pTaskList创建失败...");
        return;
    }
    // _BuildMainRows adds rows without removing old ones, so the list has to be empty before it
    // runs.
    m_pTaskList->removeAllChildrenWithCleanup(true);
    _FillMainList(m_nChapter, true);
    if (CScrollWidget* area = _Root<CScrollWidget>(kListArea)) {
        area->SetContainer(m_pTaskList);
        area->SetDirection(1);
        area->SetMinDistance(engine::Size(PixelToPhysical(kRowWidth), PixelToPhysical(kRowHeight)));
        area->SetCanMoveWhenContSmall(false);
        area->SetBasicStartEnd(engine::Vec2(0, 0), 0, kMostRows);
        // This callback keeps the number of row widgets small: _BuildMainRows makes the first ones
        // and the rest are made when their index scrolls in.
        area->SetScrollOverOneCallBack(this, static_cast<ScrollOverOneHandler>(&CTaskUI::mainTaskListCallBack));
        _BuildMainRows(area);
    }
    if (CScrollWidget* detail = _Root<CScrollWidget>(kDetailArea)) {
        if (m_pMainTaskInfoUI) {
            detail->SetContainer(m_pMainTaskInfoUI);
            detail->SetDirection(1);
            detail->SetCanFreeMove(true);
            detail->SetContainerOffset(
                engine::Vec2(0, PixelToPhysical(detail->getContentSize().height -
                                                m_pMainTaskInfoUI->getContentSize().height)),
                false);
        }
    }
    UpdateMainTaskInfo(m_nMainTaskID);
    // The selected id follows the detail, because OnAutoTask and OnShowRewardTips act on
    // m_nSelectMainTaskID and must mean the task being shown.
    m_nSelectMainTaskID = m_nMainTaskID;
}

// With current set, the list is asked for with m_nMainTaskID as well as the chapter; otherwise the
// chapter's full list is taken. Clearing comes first, so a missing task manager leaves an empty
// list and not the previous chapter's.
void CTaskUI::_FillMainList(int chapter, bool current)
{
    ClearMainTaskList();
    CTaskMgr* tasks = CTaskMgr::GetInstance();
    if (!tasks)
        return;
    if (current)
        tasks->GetMainListByChapter(chapter, m_nMainTaskID, m_vecMainTaskList);
    else
        tasks->GetMainALLListByChapter(chapter, m_vecMainTaskList);
}

void CTaskUI::_AddMainRow(int index)
{
    // The range check lets callers pass indexes past the end, as _BuildMainRows does when the list
    // has fewer than kMostRows entries.
    if (!m_pTaskList || index < 0 || index >= static_cast<int>(m_vecMainTaskList.size()))
        return;
    CWidgetForm* row = UpdateItem(m_vecMainTaskList[static_cast<size_t>(index)].get());
    if (!row)
        return;
    row->setPosition(0, index * PixelToPhysical(kRowHeight));
    // The tag is the entry's index; mainTaskListCallBack removes rows by it, so tags and positions
    // in m_vecMainTaskList must stay in step.
    row->setTag(index);
    m_pTaskList->addChild(row);
}

// Expects a filled m_vecMainTaskList and a list without rows; a second call without clearing would
// add duplicate rows under the same tags.
void CTaskUI::_BuildMainRows(CScrollWidget* area)
{
    if (!area || !m_pTaskList)
        return;
    const int n = static_cast<int>(m_vecMainTaskList.size());
    // The container is sized for all n entries even though fewer rows may exist, so the scroll
    // range covers the rows not made yet.
    area->SetContainerSize(engine::Size(PixelToPhysical(kRowWidth), PixelToPhysical(static_cast<float>(kRowHeight * n))));
    if (n > 7) {
        for (int i = 0; i < kMostRows; ++i)
            _AddMainRow(i);
        area->SetContainerOffset(engine::Vec2(0, 0), false);
    } else {
        for (int i = 0; i < n; ++i)
            _AddMainRow(i);
        // With seven entries or fewer all rows are made at once, and the offset is the view height
        // less the rows' total height; for a 300 high view and three rows of 40 it would be 180.
        area->SetContainerOffset(
            engine::Vec2(0, PixelToPhysical(area->getContentSize().height) - n * PixelToPhysical(kRowHeight)), false);
    }
}

void CTaskUI::OnShenqi(CWidget* widget)
{
    CRadioGroup* chapters = dynamic_cast<CRadioGroup*>(widget);
    if (!chapters || !m_pTaskList)
        return;
    const std::string chosen = chapters->GetSelectedButton();
    m_pTaskList->removeAllChildrenWithCleanup(true);
    for (int k = 1; k <= 8; ++k) {
        // The choice is matched by button name, and button k stands for chapter k - 1. If no name
        // matches, the entries stay as they were and their rows are built again.
        if (chosen != Format("task_btn_yuxi_u%d", k))
            continue;
        const int chapter = k - 1;
        if (CIcon* artifact = _Root<CIcon>(kArtifact)) {
            artifact->SetForeImage(Format("task_icon_%d_60.png", chapter));
            artifact->SetForeImageVisible(true);
        }
        // The role's own chapter gets the list that depends on the current task; another chapter
        // gets its full list.
        _FillMainList(chapter, chapter == m_nChapter);
    }
    _BuildMainRows(_Root<CScrollWidget>(kListArea));
}

void CTaskUI::OnIcon(CWidget*)
{
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(std::string("ShenQi"));
}

// Handles one row going out and one coming in. Either index may lie outside the list at its ends,
// so each is checked by itself.
void CTaskUI::mainTaskListCallBack(int leaving, int entering)
{
    CScrollWidget* area = _Root<CScrollWidget>(kListArea);
    if (!area || !m_pTaskList)
        return;
    const int n = static_cast<int>(m_vecMainTaskList.size());
    if (leaving >= 0 && leaving < n)
        m_pTaskList->removeChildByTag(leaving, true);
    if (entering >= 0 && entering < n)
        _AddMainRow(entering);
}

// Makes one row widget, or returns null if the layout, its button or the entry is missing. The
// caption is built in layers: a default for the entry's state, then goods progress, then kill
// progress, then the grade requirement, each replacing the one before.
CWidgetForm* CTaskUI::UpdateItem(TaskIndex* entry)
{
    CWidgetForm* row = CWidgetForm::Node(kMainRowLayout);
    if (!row) {
        Sarnik::CLog::Log(kLog, "m_pTaskItem创建失败...");
        return nullptr;
    }
    if (CStaticImage* warning = dynamic_cast<CStaticImage*>(row->GetChild("currency_warning21")))
        warning->setVisible(false);
    CButton* button = dynamic_cast<CButton*>(row->GetChild("task_btn_renwu_u1"));
    if (!button || !entry)
        return nullptr;
    button->SetAlign(3);
    std::string caption;
    engine::Color3B colour(128, 128, 128);
    if (entry->isFinished) {
        caption = entry->taskName + _Word(101410033);
    } else {
        caption = entry->taskName + _Word(101410032);
        colour = engine::Color3B(0, 255, 0);
        CRoleTask* book = CRoleTask::GetInstance();
        m_pMainTaskInfo = book ? book->GetMainTask() : nullptr;
        // A non-null info also proves that book is non-null, which the IsAccept call below relies
        // on.
        if (m_pMainTaskInfo) {
            CMainTask* task = MainTemplet(m_pMainTaskInfo->taskId);
            if (!task)
                return nullptr;
            int id = 0, needed = 0;
            const std::string goods = task->Get_EndNeedGoogs();
            if (!goods.empty()) {
                ReadGoal(goods, id, needed);
                // The first progress record is compared for equality with the needed count: for
                // "7@12_5" a count of 5 selects 101410031 and a count of 4 selects 101410032.
                // Without a record the default caption stays.
                if (!m_pMainTaskInfo->goodsProgress.empty())
                    caption = entry->taskName +
                              _Word(m_pMainTaskInfo->goodsProgress.front().count == needed ? 101410031 : 101410032);
            }
            const std::string kills = task->Get_EndNeedKillMonster();
            if (!kills.empty()) {
                ReadGoal(kills, id, needed);
                CTempletMgr* templates = CTempletMgr::GetInstance();
                if (id != 0 && templates)
                    m_pTempletObj = templates->GetTempletObj(ECT_MONSTER, static_cast<unsigned>(id));
                if (!m_pMainTaskInfo->killProgress.empty())
                    caption = entry->taskName +
                              _Word(m_pMainTaskInfo->killProgress.front().count == needed ? 101410031 : 101410032);
            }
            // Checked last so that a task not yet accepted shows its minimum grade in red,
            // whatever the progress captions above have set.
            if (!book->IsAccept()) {
                colour = engine::Color3B(255, 0, 0);
                caption = entry->taskName + "(" + std::to_string(task->Get_AcceptNeedMinGrade()) + _Word(101410030) + ")";
            }
        }
    }
    button->SetText(CutUTF8(caption, 511));
    button->SetColor(colour);
    // The name is the row's only link to its task: OnMainList turns it back into a number, so it
    // must stay a plain decimal id.
    button->SetName(std::to_string(entry->taskId));
    button->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskUI::OnMainList));
    return row;
}

void CTaskUI::OnMainList(CWidget* widget)
{
    if (!widget)
        return;
    const int id = std::atoi(widget->GetName().c_str());
    UpdateMainTaskInfo(id);
    m_nSelectMainTaskID = id;
}

// Refreshes the page after the main task has changed. The cached info is renewed even when the
// page is not open; widgets are touched only once m_pTaskRootUI exists.
void CTaskUI::MainTaskChanged(CMainTaskChange&)
{
    CRoleTask* book = CRoleTask::GetInstance();
    m_pMainTaskInfo = book ? book->GetMainTask() : nullptr;
    if (!m_pTaskRootUI)
        return;
    if (!m_pTaskList) {
        // Built without a current task: the page is built now that one may exist.
        if (MainTemplet(m_pMainTaskInfo ? m_pMainTaskInfo->taskId : 0))
            MainTaskInit();
        return;
    }
    m_pTaskList->removeAllChildrenWithCleanup(true);
    if (CScrollWidget* area = _Root<CScrollWidget>(kListArea))
        area->SetContainerSize(engine::Size(PixelToPhysical(kRowWidth), 0));
    if (!book || !book->GetMainTaskID(m_nMainTaskID, m_byMainTaskState))
        Sarnik::CLog::Log(kLog, kNoMainTask);
    CMainTask* task = MainTemplet(m_nMainTaskID);
    m_nSelectMainTaskID = m_nMainTaskID;
    if (!task)
        return;
    // Stored before the selection changes, because OnShenqi compares the chosen chapter with
    // m_nChapter to decide which list to load.
    m_nChapter = task->Get_Chapter();
    if (CRadioGroup* chapters = _Root<CRadioGroup>(kChapters))
        chapters->SetSelectedButton(m_nChapter);
    _FillMainList(m_nChapter, true);
    if (m_pMainTaskInfo)
        UpdateMainTaskInfo(m_pMainTaskInfo->taskId);
}

} // namespace Dax
