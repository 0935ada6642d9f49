// The conquer page: a row per conquer task held when the page was built, the selected
// task's detail with its rewards, the go and boss buttons and the tab's count badge.
#include "Activity/TaskUI/TaskUI.h"

#include <cstdio>

#include "Activity/TaskUI/TaskUILookups.h"
#include "Activity/Task/RoleTask.h"
#include "Activity/Task/TaskMgr.h"
#include "Activity/Task/TaskTemplets.h"
#include "Config/CItem.h"
#include "Config/UITextFormat.h"
#include "Eneity/Monster.h"
#include "Eneity/TempletMgr.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/Map/DMapInfo.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/IntRange.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

using taskui::In;
using taskui::AnyTemplet;

// TaoFaTaskInit hangs the guide effect on the button of this name and OnAutoTaoFaTask takes it off
// again, so both have to find the same widget.
const char* const kGoButton = "task_btn_xunlu_u1";
const char* const kBossButton = "currency_btn_long_u2";
const engine::Color3B kCaption(245, 222, 179);

// Every id the task table holds is a template, 0 and below too.
CConquerTask* ConquerTemplet(int id)
{
    // The cast turns a template of another class into null, the same answer as a missing manager,
    // so callers make one test before reading amounts. A negative id wraps on its way to unsigned:
    // -1 is asked for as 4294967295.
    CTaskMgr* tasks = CTaskMgr::GetInstance();
    if (!tasks)
        return nullptr;
    return dynamic_cast<CConquerTask*>(tasks->GetTaskTempletObj(ETask_Conquer, static_cast<unsigned>(id)));
}


// Formats progress as done/needed, holding the done part down to the need: 12 kills of 10 read
// 10/10, and a task without a progress entry reads 0/10. UpdateTaoFaInfo and TaoFaTaskChanged both
// use it, so a full refill and a live update write the same text.
std::string KillCount(const ConquerTaskInfo& task)
{
    const int needed = task.killSpec.count;
    // Two ints take at most 11 characters apiece, so with the slash and the terminator the text
    // needs 24 bytes at most.
    char text[64];
    if (task.killProgress.empty())
        std::snprintf(text, sizeof text, "0/%d", needed);
    else
        std::snprintf(text, sizeof text, "%d/%d",
                      task.killProgress.front().count < needed ? task.killProgress.front().count : needed, needed);
    return text;
}

// An absent game map and an unknown map id both give an empty string, which blanks the map texts
// instead of leaving the name of the task shown before.
std::string MapName(int mapId)
{
    GameMap* map = GameMap::GetInstance();
    const CDMapItem* row = map ? map->GetDMapResInfo()->GetDMapItem(mapId) : nullptr;
    return row ? row->GetMapName() : std::string();
}

// The bonus of the first reward kind raised above its template amount, in percent.
int Bonus(const ConquerTaskInfo& task, const CConquerTask& templet)
{
    // The order decides the result, since the first raised pair wins. With 250 exp against a
    // template of 200 the answer is 25, whatever the later kinds hold.
    const int pairs[5][2] = {
        {task.rewardExp, templet.Get_RewardsExp()},
        {task.rewardZq, templet.Get_RewardsZq()},
        {task.rewardCoin, templet.Get_RewardsCoin()},
        {task.rewardPrestige, templet.Get_RewardsPrestige()},
        {task.rewardBindYuanBao, templet.Get_RewardsBindYuanBao()},
    };
    // The test for a positive template amount also keeps the division below from dividing by zero;
    // a kind the template does not reward is passed over.
    for (const auto& p : pairs)
        if (p[1] > 0 && p[0] > p[1])
            // A small template against a large server amount outgrows an int.
            return ClampToInt((static_cast<long long>(p[0]) - p[1]) * 100 / p[1]);
    // Zero stands for no raised reward, and the row then shows an empty bonus text.
    return 0;
}

} // namespace

// Gives the share of kills as whole percent, 3 of 4 as 75%. Unlike KillCount it does not hold the
// count down to the need, so 5 of 4 gives 125%.
std::string CTaskUI::KillPercent(int count, int needed)
{
    // A task that needs no kill has no share to show; a negative need divides as any other.
    if (needed == 0)
        return "0%";
    const float share = static_cast<float>(count) / static_cast<float>(needed) * 100.f;
    // A server count far beyond the need gives a share beyond any int.
    return std::to_string(TruncToInt(share)) + "%";
}

// Builds the list rows first, then a new detail form, and ends by selecting a task and filling the
// detail from it. It appends to m_vecTaoFaItems without emptying it, so the vector must be empty
// on entry; TaoFaTaskCombine clears it before calling. A missing form, list or layout ends the
// build at that point.
void CTaskUI::TaoFaTaskInit()
{
    m_pTaoFaForm = _Root<CWidgetForm>("taofa_form");
    if (!m_pTaoFaForm)
        return;
    CScrollWidget* list = In<CScrollWidget>(m_pTaoFaForm, "flip_area4");
    if (!list)
        return;
    m_pTaoFaList = CWidgetForm::Node(kListLayout);
    if (!m_pTaoFaList)
        return;
    m_pTaoFaList->removeAllChildrenWithCleanup(true);
    CRoleTask* book = CRoleTask::GetInstance();
    // With no task held there is nothing to select, so the build stops here; the call to back()
    // further down relies on the list having an entry.
    if (!book || book->GetConquerTask().empty())
        return;
    const auto& tasks = book->GetConquerTask();
    const int n = static_cast<int>(tasks.size());
    // Position and content height are worked out from the index and the full task count, so an
    // entry skipped for want of a row or a task leaves its place empty. _PlaceConquerRows later
    // counts the rows that exist.
    for (int i = 0; i < n; ++i) {
        ConquerTaskInfo* task = tasks[static_cast<size_t>(i)].get();
        CWidgetForm* row = CWidgetForm::Node(kConquerRowLayout);
        if (!row || !task)
            continue;
        // The instance id, written as text, is the row's link to its task: OnTaoFaList parses it
        // back, and TaoFaTaskChanged and TaoFaTaskFinish compare it. Changing the format here
        // means changing it in those three as well.
        row->SetName(Int64ToString(task->instanceId));
        m_vecTaoFaItems.push_back(row);
        const int monsterId = task->killSpec.targetId;
        // A row whose monster has no template is still placed and can be tapped, but its texts and
        // pictures stay as the layout has them.
        if (CMonster* monster = AnyTemplet<CMonster>(ECT_MONSTER, monsterId)) {
            if (CStaticText* name = In<CStaticText>(row, "name_static_txt")) {
                name->SetText(CRoleTask::GetMonsterName(monsterId, true));
                const int kind = CRoleTask::GetMonsterType(monsterId);
                // A kind other than 1, 2 or 3 gives null, and the layout's own frame picture is
                // kept.
                const char* frame = kind == 1 ? "task_frame_taofa16.png"
                                  : kind == 2 ? "task_frame_taofa15.png"
                                  : kind == 3 ? "task_frame_taofa8.png" : nullptr;
                if (CStaticImage* image = In<CStaticImage>(row, "task_frame_taofa11"))
                    if (frame)
                        image->SetImage(frame);
            }
            if (CStaticImage* mark = In<CStaticImage>(row, "task_frame_taofajingying1")) {
                const int kind = CRoleTask::GetMonsterType(monsterId);
                // The mark is for kinds 2 and 3; for the others it is hidden, so its picture need
                // not be changed.
                mark->setVisible(kind == 2 || kind == 3);
                if (kind == 2)
                    mark->SetImage("task_frame_taofajingying.png");
                else if (kind == 3)
                    mark->SetImage("task_frame_taofaboss.png");
            }
            if (CStaticText* t = In<CStaticText>(row, "lv_static_txt"))
                t->SetText(_Word(101410039));
            if (CStaticText* t = In<CStaticText>(row, "lvnm_static_txt"))
                t->SetText(std::to_string(monster->GetLevel()));
            if (CStaticText* t = In<CStaticText>(row, "lstatic_txt1"))
                t->SetText(_Word(101410040));
            if (CStaticText* t = In<CStaticText>(row, "lstatic_txt2"))
                t->SetText(task->killProgress.empty() ? std::string("0%")
                                                      : KillPercent(task->killProgress.front().count, task->killSpec.count));
            if (CStaticText* t = In<CStaticText>(row, "static_txt3")) {
                // The server's amounts in the task are compared with the template's, so without a
                // template there is no bonus to work out and the text is emptied.
                CConquerTask* templet = ConquerTemplet(task->taskId);
                const int bonus = templet ? Bonus(*task, *templet) : 0;
                t->SetText(bonus != 0 ? FormatUIValues(_Word(101410041), {bonus}, 63) : std::string());
            }
        }
        // Rows are stacked by index: three rows of height h sit at 0, h and 2h, and the content
        // set after the loop is 3h high. _PlaceConquerRows repeats this sum and has to stay in
        // step with it.
        row->setPosition(0, PixelToPhysical(static_cast<float>(i * kConquerRowHeight)));
        row->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskUI::OnTaoFaList));
        m_pTaoFaList->addChild(row);
    }
    m_pTaoFaList->setContentSize(
        engine::Size(PixelToPhysical(kConquerListWidth), PixelToPhysical(static_cast<float>(kConquerRowHeight * n))));
    list->SetContainer(m_pTaoFaList);
    // The offset is the view height less the content height. With a view of 300 and a content of
    // 500 it is -200; a content shorter than the view gives a positive offset.
    list->SetContainerOffset(
        engine::Vec2(0, list->getContentSize().height - PixelToPhysical(static_cast<float>(kConquerRowHeight * n))), false);
    list->SetDirection(1);
    list->SetCanFreeMove(true);

    // This form replaces the one m_pTaoFaInfoUI held, so the handlers that look up widgets through
    // that pointer reach the new form from here on.
    m_pTaoFaInfoUI = CWidgetForm::Node(kConquerDetailLayout);
    if (!m_pTaoFaInfoUI)
        return;
    CScrollWidget* detailArea = In<CScrollWidget>(m_pTaoFaForm, "flip_area5");
    if (!detailArea)
        return;
    CWidgetForm* detail = m_pTaoFaInfoUI;
    const struct {
        const char* name;
        int text;
    } labels[] = {
        {"static_txt1", 101410042}, {"static_txt2", 101410043}, {"static_txt5", 101410044},
        {"static_txt7", 101410045}, {"static_txt9", 101410046}, {"static_txt10", 101410047},
        {"static_txt13", 101410048}, {"static_txt16", 101410049}, {"static_txt15", 101410051},
    };
    for (const auto& l : labels)
        if (CStaticText* t = In<CStaticText>(detail, l.name))
            t->SetText(_Word(l.text));
    if (CButton* combine = In<CButton>(detail, "currency_btn_long_u1")) {
        combine->SetText(_Word(101410050));
        combine->SetColor(kCaption);
        combine->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskUI::Oncombine));
    }
    if (CStaticText* counter = In<CStaticText>(detail, "static_txt12")) {
        const int c = book->GetdevourCount();
        CStaticText* label = In<CStaticText>(detail, "static_txt11");
        if (label)
            label->SetText(_Word(101410052));
        // Counts up to 4 are green and from 5 on red, for the label and the counter alike. A count
        // of 2 reads 2/5 and fills the bar to 40 percent.
        const engine::Color3B colour = c <= 4 ? engine::Color3B(0, 200, 86) : engine::Color3B(255, 0, 0);
        counter->SetColor(colour);
        if (label)
            label->SetColor(colour);
        counter->SetText(std::to_string(c) + "/5");
        if (CProgressUI* bar = In<CProgressUI>(detail, "task_frame_load1")) {
            bar->SetProcessType(0);
            bar->SetPercentage(static_cast<float>(c) / 5.f * 100.f);
        }
    }
    if (CButton* go = In<CButton>(detail, kGoButton)) {
        go->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskUI::OnAutoTaoFaTask));
        _SetGoLook(go);
        // The effect is made only while none is held, so the pointer must have been reset before a
        // new detail form is built; otherwise the new go button would get no effect.
        // TaoFaTaskCombine does that reset.
        if (!m_pTaoFaTaskEffect)
            m_pTaoFaTaskEffect = _GuideEffect(go);
    }
    if (CButton* fast = In<CButton>(detail, "currency_btn_start_u1"))
        fast->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskUI::OnFastFinish));
    book->SetSelectTaFaID(0);
    // The last task in the book becomes the selected one. The go button, the boss button and the
    // reward tips read this id when they are pressed, so it has to be set even though nothing was
    // tapped yet.
    book->SetSelectTaFaID(tasks.back()->instanceId);
    UpdateTaoFaInfo(book->GetSelectTaFaID());
    detailArea->SetContainer(m_pTaoFaInfoUI);
    detailArea->SetDirection(1);
    detailArea->SetCanFreeMove(true);
    detailArea->SetContainerOffset(
        engine::Vec2(0, PixelToPhysical(detailArea->getContentSize().height - m_pTaoFaInfoUI->getContentSize().height)),
        false);
}

// Refills the one detail form for the given task. The form is reused from one selection to the
// next, so whatever the former task showed must be overwritten or hidden here. An unknown id
// changes nothing and leaves the former task on view.
void CTaskUI::UpdateTaoFaInfo(unsigned long long id)
{
    CRoleTask* book = CRoleTask::GetInstance();
    ConquerTaskInfo* task = book ? book->GetConquerTaskInfo(id) : nullptr;
    CWidgetForm* detail = m_pTaoFaInfoUI;
    if (!task || !detail)
        return;
    const int monsterId = task->killSpec.targetId;
    const int needed = task->killSpec.count;
    // The template's own name: only the rows add the elite or boss suffix.
    if (CStaticText* t = In<CStaticText>(detail, "static_txt3"))
        if (CMonster* monster = AnyTemplet<CMonster>(ECT_MONSTER, monsterId))
            t->SetText(monster->GetName());
    if (CStaticText* t = In<CStaticText>(detail, "static_txt4"))
        t->SetText(KillCount(*task));
    CButton* boss = In<CButton>(detail, kBossButton);
    CStaticText* killLabel = In<CStaticText>(detail, "static_txt5");
    // A task that needs a single kill shows the boss button in place of the kill label. Both
    // branches set both widgets, because the task shown before may have gone the other way.
    if (needed == 1) {
        if (boss) {
            boss->SetColor(kCaption);
            boss->setVisible(true);
            boss->SetIsEnable(true);
            boss->SetText(_Word(101410053));
            boss->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskUI::OnShowBossInfoTips));
        }
        if (killLabel)
            killLabel->setVisible(false);
    } else {
        if (boss) {
            boss->setVisible(false);
            boss->SetIsEnable(false);
        }
        if (killLabel)
            killLabel->setVisible(true);
    }
    const std::string map = MapName(task->killSpec.mapId);
    for (const char* name : {"static_txt6", "static_txt8"})
        if (CStaticText* t = In<CStaticText>(detail, name))
            t->SetText(map);
    // The template's value is in thousandths: 250 is shown as 25%, and the cast drops a fraction
    // of a percent. Without a template the text stays as it was.
    if (CConquerTask* templet = ConquerTemplet(task->taskId))
        if (CStaticText* t = In<CStaticText>(detail, "static_txt14"))
            t->SetText(std::to_string(static_cast<int>(static_cast<float>(templet->Get_DevourProp()) / 1000.f * 100.f)) + "%");

    // The slots are emptied before any is filled, since a task with two rewards may follow one
    // with more. Slot k is made of icon k, the grid named with 61 and then k, and static_txt 16 +
    // k, so slot 1 writes to static_txt17.
    for (int k = 1; k <= kRewardSlots; ++k) {
        if (CIcon* icon = In<CIcon>(detail, "icon" + std::to_string(k)))
            icon->setVisible(false);
        if (CStaticImage* grid = In<CStaticImage>(detail, "currency_grid_61" + std::to_string(k)))
            grid->setVisible(false);
        if (CStaticText* amount = In<CStaticText>(detail, "static_txt" + std::to_string(16 + k))) {
            amount->SetText(std::string());
            amount->setVisible(false);
        }
    }
    // The next free slot, counted from 1 and shared by the currencies and the items, which
    // therefore follow one another without a gap.
    int s = 1;
    // Fills slot s and moves on to the next, even when the slot's icon is missing. It does not
    // check the slot limit, so callers test s against kRewardSlots first. The icon comes back
    // through the reference, null if not found, for the caller to finish.
    auto place = [&](CIcon*& icon, const std::string& image, const std::string& amount) {
        icon = In<CIcon>(detail, "icon" + std::to_string(s));
        if (icon) {
            icon->setVisible(true);
            icon->SetForeOffPoint(engine::Vec2(0, 1));
            icon->SetForeImage(image);
            icon->SetForeImageVisible(true);
        }
        if (CStaticText* text = In<CStaticText>(detail, "static_txt" + std::to_string(16 + s))) {
            text->setVisible(true);
            text->SetText(amount);
        }
        if (CStaticImage* grid = In<CStaticImage>(detail, "currency_grid_61" + std::to_string(s)))
            grid->setVisible(true);
        ++s;
    };
    const struct {
        int amount;
        const char* image;
    } currencies[] = {
        {task->rewardExp, "currency_income_exp.png"},
        {task->rewardCoin, "currency_income_money.png"},
        {task->rewardZq, "currency_income_zhenqi.png"},
    };
    CIcon* icon = nullptr;
    for (const auto& c : currencies) {
        // An amount of zero or less takes no slot, so what follows moves up: with no exp and 500
        // coins, the coins are in slot 1.
        if (c.amount <= 0 || s > kRewardSlots)
            continue;
        // Rounded to single precision, as the slot has always shown it.
        std::string text = c.amount <= 10000
                               ? std::to_string(c.amount)
                               : FormatUIValues(_Word(101410109),
                                                {static_cast<double>(static_cast<float>(c.amount) / 10000.f)}, 31);
        place(icon, c.image, text);
        // The slot may have shown an item of the task seen before.
        if (icon)
            SetItemColorEff(icon, 0);
    }
    // The map leads from slot to item id and holds item slots alone. Clearing it matters because
    // an icon may keep the click listener of the former task: a tap on a slot that now shows a
    // currency finds no entry.
    m_mapTaoFaRewardItem.clear();
    for (const ItemInfo& reward : task->rewardItems) {
        if (s > kRewardSlots)
            break;
        CItem* item = AnyTemplet<CItem>(ECT_ITEM, reward.nTemplateId);
        // An item without a template takes no slot and gets no map entry, so slot numbers and map
        // keys stay in step.
        if (!item)
            continue;
        // The entry is made before place, which advances s; after it the key would belong to the
        // next slot.
        m_mapTaoFaRewardItem[s] = reward.nTemplateId;
        place(icon, item->GetItemImageName(), std::to_string(reward.nCount));
        if (!icon)
            continue;
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CTaskUI::OnShowTaoFaRewardTips));
        const int quality = QualityIndex(reward.aFlags[2]);
        if (quality >= 1) {
            icon->SetBackOffPoint(engine::Vec2(0, 1));
            icon->SetBackImageVisible(true);
        }
        SetItemColorEff(icon, quality);
    }
}

// Takes the task id from the tapped row's name and stores it as the selection before the detail is
// filled, so the buttons of the detail act on the task being shown.
void CTaskUI::OnTaoFaList(CWidget* widget)
{
    CRoleTask* book = CRoleTask::GetInstance();
    if (!widget || !book)
        return;
    const unsigned long long id = StringToInt64(widget->GetName().c_str());
    book->SetSelectTaFaID(id);
    UpdateTaoFaInfo(id);
}

// Applies new progress in place, without rebuilding the list: the matching row gets its new
// percentage, and the detail its count if that task is the selected one. An event for a task the
// book no longer holds is ignored.
void CTaskUI::TaoFaTaskChanged(CConquerTaskChange& event)
{
    CRoleTask* book = CRoleTask::GetInstance();
    ConquerTaskInfo* task = book ? book->GetConquerTaskInfo(event.instanceId) : nullptr;
    if (!task)
        return;
    const std::string name = Int64ToString(event.instanceId);
    for (CWidgetForm* row : m_vecTaoFaItems) {
        if (!row || row->GetName() != name)
            continue;
        if (CStaticText* t = In<CStaticText>(row, "lstatic_txt2"))
            t->SetText(task->killProgress.empty() ? std::string("0%")
                                                  : KillPercent(task->killProgress.front().count, task->killSpec.count));
    }
    if (m_pTaoFaInfoUI && book->GetSelectTaFaID() == event.instanceId)
        if (CStaticText* t = In<CStaticText>(m_pTaoFaInfoUI, "static_txt4"))
            t->SetText(KillCount(*task));
}

// Closes the gap after a row is gone by giving the remaining rows new places from their index:
// when the second of three goes, the third moves from 2h to h and the content shrinks to 2h. The
// scroll offset depends on the content height, so it is set again too.
void CTaskUI::_PlaceConquerRows()
{
    const int n = static_cast<int>(m_vecTaoFaItems.size());
    if (m_pTaoFaList)
        m_pTaoFaList->setContentSize(
            engine::Size(PixelToPhysical(kConquerListWidth), PixelToPhysical(static_cast<float>(kConquerRowHeight * n))));
    // Rows are used without a null test here; TaoFaTaskInit puts a row into the vector only after
    // checking that it exists.
    for (int i = 0; i < n; ++i)
        m_vecTaoFaItems[static_cast<size_t>(i)]->setPosition(0, PixelToPhysical(static_cast<float>(i * kConquerRowHeight)));
    if (CScrollWidget* list = In<CScrollWidget>(m_pTaoFaForm, "flip_area4"))
        list->SetContainerOffset(
            engine::Vec2(0, list->getContentSize().height - PixelToPhysical(static_cast<float>(kConquerRowHeight * n))),
            false);
}

// Takes the finished task's row off the list, then brings the rows and the tab's badge up to date.
// Both updates also run when no row matched, as the badge depends on the book and not on the rows.
void CTaskUI::TaoFaTaskFinish(CConquerTaskFinish& event)
{
    const std::string name = Int64ToString(event.instanceId);
    for (auto it = m_vecTaoFaItems.begin(); it != m_vecTaoFaItems.end(); ++it) {
        if (*it && (*it)->GetName() == name) {
            // The pointer is copied first because erase invalidates the iterator, and for the same
            // reason the loop must end after it. The row leaves the vector before the list drops
            // it, so the vector does not keep a pointer to a removed row.
            CWidgetForm* row = *it;
            m_vecTaoFaItems.erase(it);
            if (m_pTaoFaList)
                m_pTaoFaList->removeChild(row, true);
            break;
        }
    }
    _PlaceConquerRows();
    ChangeTaoFaButton();
}

// Rebuilds the page after a combine. The old rows, the vector that points to them and the effect
// pointer are all reset before TaoFaTaskInit, which relies on finding the last two empty.
void CTaskUI::TaoFaTaskCombine(CConquerTaskCombine&)
{
    if (m_pTaoFaList) {
        m_pTaoFaList->removeAllChildrenWithCleanup(true);
        m_pTaoFaList->setContentSize(engine::Size(PixelToPhysical(kRowWidth), 0));
    }
    m_vecTaoFaItems.clear();
    // It was a child of the go button of the detail form the rebuild replaces.
    m_pTaoFaTaskEffect = nullptr;
    TaoFaTaskInit();
}

void CTaskUI::OnShowTaoFaRewardTips(CWidget* widget)
{
    if (!widget)
        return;
    const std::string name = widget->GetName();
    // The slot is read from the icon's name, icon3 giving 3. The length test admits one digit, so
    // a tenth slot, with a name of six characters, would be turned away here.
    if (name.size() != 5 || name.compare(0, 4, "icon") != 0)
        return;
    auto slot = m_mapTaoFaRewardItem.find(name[4] - '0');
    // A slot without an entry, such as one showing a currency, falls back to id 0.
    const int id = slot == m_mapTaoFaRewardItem.end() ? 0 : slot->second;
    CItem* item = AnyTemplet<CItem>(ECT_ITEM, id);
    CRoleTask* book = CRoleTask::GetInstance();
    ConquerTaskInfo* task = book ? book->GetConquerTaskInfo(book->GetSelectTaFaID()) : nullptr;
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!item || !task || !tips)
        return;
    // The map keeps just the template id, so the full reward, which the tip needs, is searched for
    // again in the selected task. The first entry with that id is shown.
    for (const ItemInfo& reward : task->rewardItems) {
        if (reward.nTemplateId == id) {
            tips->ShowTaskItemTips(item, reward);
            return;
        }
    }
}

// Starts the selected task and drops the guide effect on the first press. The pointer is set to
// null with the removal, so a second press does not try to remove the same effect again.
void CTaskUI::OnAutoTaoFaTask(CWidget*)
{
    if (CRoleTask* book = CRoleTask::GetInstance())
        book->AutoDoTaoFaTask(book->GetSelectTaFaID());
    _Report(kReportGo, 0);
    CButton* go = In<CButton>(m_pTaoFaInfoUI, kGoButton);
    if (go && m_pTaoFaTaskEffect) {
        go->removeChild(m_pTaoFaTaskEffect, true);
        m_pTaoFaTaskEffect = nullptr;
    }
}

// Looks the selection up at the moment of the press, so one listener serves whichever task the
// detail shows. The tip is asked for by the monster's id.
void CTaskUI::OnShowBossInfoTips(CWidget*)
{
    CRoleTask* book = CRoleTask::GetInstance();
    ConquerTaskInfo* task = book ? book->GetConquerTaskInfo(book->GetSelectTaFaID()) : nullptr;
    if (!task)
        return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(task->killSpec.targetId);
}

void CTaskUI::ChangeTaoFaButton()
{
    if (!_Root<CWidget>("checkbox_richang_u1") || !_Root<CWidget>("checkbox_taofa_u1"))
        return;
    CRoleTask* book = CRoleTask::GetInstance();
    CGameGuide* guide = CGameGuide::GetInstance();
    const bool open = guide && guide->GetFunIsOpen(kConquerFunction);
    // The badge is wanted when the book holds no conquer task or the function is not open. With a
    // task held and the function open it is taken away; a missing book counts as no reason to show
    // it, provided the function is open.
    const bool wanted = (book && book->GetConquerTask().empty()) || !open;
    CWidgetForm* holder = _Root<CWidgetForm>("form_tishi2");
    if (!wanted) {
        if (holder)
            holder->removeChildByTag(kConquerBadgeTag, true);
        return;
    }
    if (!holder)
        return;
    // Every finish asks again: a badge left under the new one would outlive the next
    // removal, which takes one.
    holder->removeChildByTag(kConquerBadgeTag, true);
    CWidgetForm* badge = CWidgetForm::Node(kConquerBadgeLayout);
    if (!badge)
        return;
    const int accepted = book ? book->GetConquerTaskAcceptCount() : 0;
    CStaticImage* tens = In<CStaticImage>(badge, "currency_no_1_01");
    CStaticImage* ones = In<CStaticImage>(badge, "currency_no_1_02");
    // The two pictures show one digit apiece and the count stops at 10: 7 gives 0 and 7, while 12
    // gives 1 and 0.
    if (accepted > 9) {
        if (tens)
            tens->SetImage("currency_no_1_1.png");
        if (ones)
            ones->SetImage("currency_no_1_0.png");
    } else {
        if (tens)
            tens->SetImage("currency_no_1_0.png");
        if (ones)
            ones->SetImage("currency_no_1_" + std::to_string(accepted) + ".png");
    }
    // The tag is how the removals above find this badge on the next call, so it has to be the same
    // constant.
    badge->setTag(kConquerBadgeTag);
    badge->setVisible(true);
    holder->setVisible(true);
    holder->addChild(badge, 1);
}

} // namespace Dax
