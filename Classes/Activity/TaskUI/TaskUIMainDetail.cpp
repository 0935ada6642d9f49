// The main task detail: finish stamp, up to eight reward slots, the description for the
// hero's sex, the goal with its progress and the NPC to report to.
#include "Activity/TaskUI/TaskUI.h"

#include <cstdio>

#include "Activity/TaskUI/TaskUILookups.h"
#include "Activity/Task/MainTask.h"
#include "Activity/Task/RoleTask.h"
#include "Activity/Task/TaskMgr.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Monster.h"
#include "Eneity/Npc.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/Map/DMapInfo.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

using taskui::In;
using taskui::AnyTemplet;
using taskui::Templet;

// Fills the detail form for a task id and answers its two kinds of click. UpdateMainTaskInfo first
// resets the reward slots, then fills them from left to right with currencies and items, and then
// writes the description, goal and NPC lines. While doing so it records item ids by slot in
// m_mapRewardItem, which OnShowRewardTips later uses to find what was clicked. The click handlers
// take the task from m_nSelectMainTaskID, so callers set that to the id they pass to
// UpdateMainTaskInfo. Widgets missing from the form are skipped.
const char* const kGoButton = "task_btn_xunlu_u1";
const char* const kQualityFrames[4] = {"currency_chengzhuang", "currency_lanzhuang", "currency_lvzhuang",
                                       "currency_zizhuang"};

// Reads the leading "id_count" and ignores what follows: "205_1|3|7" gives 205 and 1, and "-1_500"
// gives -1 and 500. Values that cannot be read stay 0.
void ReadPair(const std::string& text, int& a, int& b)
{
    a = b = 0;
    std::sscanf(text.c_str(), "%d_%d", &a, &b);
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // An empty search text is found at every position, so the loop below would never end.
    if (from.empty())
        return;
    std::string::size_type at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Moving past the inserted text keeps a replacement that contains the search text from
        // being replaced again without end.
        at += to.size();
    }
}

// Keeps empty parts: "a;b;" gives "a", "b" and "", and an empty text gives one empty part. Callers
// must cope with an entry that has no content.
std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> out;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        const std::string::size_type end = text.find(separator, start);
        out.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}


} // namespace

// Amounts up to and including 10000 are printed in full; above that the value is divided by 10000
// and put into the format text, so 15000 is passed as 1.5. maxBytes applies to the formatted case
// alone.
std::string CTaskUI::AmountText(int amount, std::size_t maxBytes)
{
    if (amount <= 10000)
        return std::to_string(amount);
    return FormatUIValues(_Word(101410109), {static_cast<double>(amount) / 10000.0}, maxBytes);
}

// Maps a quality to an index from 0 to 5. Only 4, 5 and 6 reach the last line, giving 2, 3 and 4;
// zero and negative values give 0.
int CTaskUI::QualityIndex(int quality)
{
    if (quality <= 1)
        return 0;
    if (quality <= 3)
        return 1;
    if (quality >= 7)
        return 5;
    return quality - 2;
}

int CTaskUI::BarColour(int bars)
{
    // 0-1 -> 0, 2-3 -> 1, 4 -> 2, 5 -> 3, 6 -> 4, 7 and more -> 5: the quality scale.
    return QualityIndex(bars);
}

// Shows the task with the given id, which need not be the one in progress. Tasks other than
// m_nMainTaskID are presented as completed, with the stamp visible and full progress.
void CTaskUI::UpdateMainTaskInfo(int taskId)
{
    CWidgetForm* detail = m_pMainTaskInfoUI;
    CRole* hero = CRole::GetInstance();
    const int sex = hero ? hero->GetSex() : 0;

    if (CButton* go = In<CButton>(detail, kGoButton)) {
        go->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskUI::OnAutoTask));
        // The detail's guide needs its effect record; without one the button stays plain.
        SEffectInfo record;
        CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance();
        // The null check keeps the button to one effect however often the detail is refreshed. The
        // record's contents are not used; the lookup just tests that the key exists.
        if (!m_pAutoTaskEffect && effects && effects->GetEffectInfoByKey(kGuideEffectKey, record))
            m_pAutoTaskEffect = _GuideEffect(go);
    }
    if (CStaticText* t = In<CStaticText>(detail, "static_txt8")) {
        t->SetText(_Word(101410028));
        if (CStaticText* t6 = In<CStaticText>(detail, "static_txt6"))
            t6->SetText(_Word(101410027));
        if (CStaticText* t7 = In<CStaticText>(detail, "static_txt7"))
            t7->SetText(_Word(101410005));
    }
    if (CStaticImage* stamp = In<CStaticImage>(detail, "task_icon_finish1"))
        stamp->setVisible(taskId == m_nMainTaskID ? m_byMainTaskState == 2 : true);
    if (CStaticText* t = In<CStaticText>(detail, "static_txt10"))
        t->SetText(_Word(101410025));

    // The same widgets serve every task, so all slots are hidden and their amounts emptied before
    // filling; otherwise a task with fewer rewards would show leftovers. Amount labels run one
    // ahead of the slots: slot 1 uses static_txt12 and slot 8 uses static_txt19.
    for (int s = 1; s <= kRewardSlots; ++s) {
        if (CIcon* icon = In<CIcon>(detail, "icon" + std::to_string(s)))
            icon->setVisible(false);
        if (CStaticImage* grid = In<CStaticImage>(detail, "currency_grid_61" + std::to_string(s)))
            grid->setVisible(false);
        for (const char* frame : kQualityFrames)
            if (CStaticImage* f = In<CStaticImage>(detail, frame + std::to_string(s)))
                f->setVisible(false);
        if (CStaticText* amount = In<CStaticText>(detail, "static_txt1" + std::to_string(s + 1))) {
            amount->SetText(std::string());
            amount->setVisible(true);
        }
    }

    CTaskMgr* tasks = CTaskMgr::GetInstance();
    CMainTask* task =
        tasks && taskId > 0 ? dynamic_cast<CMainTask*>(tasks->GetTaskTempletObj(ETask_Main, static_cast<unsigned>(taskId)))
                            : nullptr;
    if (!task)
        return;

    int s = 1;
    // Fills slot s and moves on to the next, even if a widget is missing. It does not check the
    // limit itself, so callers test s against kRewardSlots first. The grid is returned for
    // colouring and may be null.
    auto slot = [&](const std::string& image, const std::string& amount) -> CStaticImage* {
        if (CIcon* icon = In<CIcon>(detail, "icon" + std::to_string(s))) {
            icon->setVisible(true);
            icon->SetForeOffPoint(engine::Vec2(0, 1));
            icon->SetForeImage(image);
            icon->SetForeImageVisible(true);
        }
        if (CStaticText* text = In<CStaticText>(detail, "static_txt1" + std::to_string(s + 1)))
            text->SetText(amount);
        CStaticImage* grid = In<CStaticImage>(detail, "currency_grid_61" + std::to_string(s));
        if (grid)
            grid->setVisible(true);
        ++s;
        return grid;
    };
    const struct {
        int amount;
        const char* image;
    } currencies[] = {
        {task->Get_RewardsExp(), "currency_income_exp.png"},
        {task->Get_RewardsCoin(), "currency_income_money.png"},
        {task->Get_RewardsZq(), "currency_income_zhenqi.png"},
        {task->Get_RewardsBindYuangBao(), "currency_income_lijing.png"},
    };
    for (const auto& c : currencies)
        if (c.amount > 0 && s <= kRewardSlots)
            slot(c.image, AmountText(c.amount, 63));

    m_mapRewardItem.clear();
    for (const std::string& entry : Split(task->Get_RewardsGoods(), ';')) {
        if (s > kRewardSlots)
            break;
        int id = 0, count = 0;
        ReadPair(entry, id, count);
        // AnyTemplet is needed here because reward ids may be negative, which Templet would
        // refuse.
        CItem* item = AnyTemplet<CItem>(ECT_ITEM, id);
        if (!item)
            continue;
        m_pTempletObj = item;
        CEquipment* equipment = item->GetItemType() == 1 ? dynamic_cast<CEquipment*>(item) : nullptr;
        // Sex 0 on equipment means it suits everyone; pieces for the other sex are skipped without
        // using a slot. With no hero, sex is 0 and all sex-bound pieces are skipped.
        if (equipment && equipment->GetSex() != 0 && equipment->GetSex() != sex)
            continue;
        int colour = item->GetDefaultColor();
        if (item->GetItemType() == 1) {
            int bars = 0;
            // The colour of equipment comes from the number of "|" in its reward entry, not from
            // the template: "205_1|3|7" has two, which BarColour turns into 1.
            for (char c : entry)
                bars += c == '|' ? 1 : 0;
            colour = BarColour(bars);
        }
        // Must come before the call to slot, which increases s; afterwards the id would be stored
        // under the next slot's number.
        m_mapRewardItem[s] = id;
        if (CStaticImage* grid = slot(item->GetItemImageName(), std::to_string(count)))
            SetItemColorEff(grid, colour);
    }

    if (CStaticText* t = In<CStaticText>(detail, "static_txt11"))
        t->SetText(_Word(101410023));
    if (CStaticText* description = In<CStaticText>(detail, "static_txt9")) {
        description->SetReturnWidth(PixelToPhysical(269));
        // The second description is used when the first is empty.
        std::string text = task->Get_TaskDesc().empty() ? task->Get_TaskDesc2() : task->Get_TaskDesc();
        const struct {
            int placeholder, male, other;
        } passes[] = {
            {101410016, 101410110, 101410115}, {101410015, 101410111, 101410116}, {101410014, 101410112, 101410117},
            {101410011, 101410113, 101410117}, {101410012, 101410114, 101410118}, {101410011, 101410113, 101410117},
        };
        // The passes run in order on the same text, so a later one also sees words inserted by an
        // earlier one; reordering the table can change the result. Sex 1 takes the male words, and
        // any other value, including 0 without a hero, takes the others.
        for (const auto& p : passes)
            ReplaceAll(text, _Word(p.placeholder), _Word(sex == 1 ? p.male : p.other));
        description->SetText(text);
    }
    CStaticText* goalLabel = In<CStaticText>(detail, "static_txt1");
    CStaticText* goalTarget = In<CStaticText>(detail, "static_txt2");
    CStaticText* goalProgress = In<CStaticText>(detail, "static_txt5");
    for (CStaticText* t : {goalLabel, goalTarget, goalProgress})
        if (t)
            t->SetText(std::string());

    // With 5 needed, a task that is not the current one shows "5/5". The current task shows its
    // first record capped at the goal, so 3 gives "3/5" and 7 gives "5/5", or "0/5" when there is
    // no record.
    auto progress = [&](const std::vector<TaskAttribute>* list, int needed) {
        char text[64];
        if (taskId != m_nMainTaskID)
            std::snprintf(text, sizeof text, "%d/%d", needed, needed);
        else if (list && !list->empty())
            std::snprintf(text, sizeof text, "%d/%d", list->front().count < needed ? list->front().count : needed, needed);
        else
            std::snprintf(text, sizeof text, "0/%d", needed);
        if (goalProgress)
            goalProgress->SetText(text);
    };
    const std::string goods = task->Get_EndNeedGoogs();
    const std::string kills = task->Get_EndNeedKillMonster();
    if (!goods.empty() || !kills.empty()) {
        // When a task has both kinds of goal, the goods goal is the one shown.
        const bool byGoods = !goods.empty();
        if (goalLabel)
            goalLabel->SetText(_Word(byGoods ? 101410010 : 101410008));
        const std::string& text = byGoods ? goods : kills;
        const std::string::size_type at = text.find('@');
        int id = 0, needed = 0;
        ReadPair(at == std::string::npos ? text : text.substr(at + 1), id, needed);
        // Id 0 means the goal names no particular target, so a general text stands in for the
        // name; a goods goal then still goes on to its progress.
        if (id == 0) {
            if (goalTarget)
                goalTarget->SetText(_Word(byGoods ? 101410009 : 101410007));
            // A kill goal has no monster template of id 0 either: the update ends here.
            if (!byGoods)
                return;
        } else if (byGoods) {
            CItem* item = Templet<CItem>(ECT_ITEM, id);
            if (!item)
                return;
            m_pTempletObj = item;
            if (goalTarget)
                goalTarget->SetText(item->GetItemName());
        } else {
            CMonster* monster = Templet<CMonster>(ECT_MONSTER, id);
            if (!monster)
                return;
            m_pTempletObj = monster;
            if (goalTarget)
                goalTarget->SetText(monster->GetName());
        }
        const std::vector<TaskAttribute>* list = nullptr;
        // These records belong to the role's current task, whatever taskId is; progress ignores
        // them when another task is shown.
        if (m_pMainTaskInfo)
            list = byGoods ? &m_pMainTaskInfo->goodsProgress : &m_pMainTaskInfo->killProgress;
        progress(list, needed);
    }

    CStaticText* npcName = In<CStaticText>(detail, "static_txt3");
    CStaticText* npcMap = In<CStaticText>(detail, "static_txt4");
    // Both lines are emptied first, so a task without an NPC template, or an NPC whose map has no
    // table row, does not keep the previous task's text.
    if (npcName)
        npcName->SetText(std::string());
    if (npcMap)
        npcMap->SetText(std::string());
    if (CNpc* npc = Templet<CNpc>(ECT_NPC, task->Get_EndNpc())) {
        m_pTempletObj = npc;
        if (npcName)
            npcName->SetText(npc->GetName());
        GameMap* map = GameMap::GetInstance();
        const CDMapItem* row = map ? map->GetDMapResInfo()->GetDMapItem(npc->GetUpdateMapID()) : nullptr;
        if (npcMap && row)
            npcMap->SetText(row->GetMapName());
    }
}

// Starts the automatic run for the task on display, which may differ from the one in progress, and
// takes the guide effect off the button.
void CTaskUI::OnAutoTask(CWidget*)
{
    if (CRoleTask* book = CRoleTask::GetInstance())
        book->AutoMainTask(m_nSelectMainTaskID);
    _Report(kReportGo, 0);
    CButton* go = In<CButton>(m_pMainTaskInfoUI, kGoButton);
    if (go && m_pAutoTaskEffect) {
        go->removeChild(m_pAutoTaskEffect, true);
        // The pointer is cleared along with the removal, since the node may be gone after cleanup.
        // A null value also lets the next UpdateMainTaskInfo create the effect again.
        m_pAutoTaskEffect = nullptr;
    }
}

void CTaskUI::OnShowRewardTips(CWidget* widget)
{
    if (!widget)
        return;
    const std::string name = widget->GetName();
    // The slot number is taken from the name's fifth character, so "icon3" means slot 3. This
    // works because slots have one digit; a tenth slot would be rejected by the length check.
    if (name.size() != 5 || name.compare(0, 4, "icon") != 0)
        return;
    const int slot = name[4] - '0';
    auto it = m_mapRewardItem.find(slot);
    // A slot without an entry, such as one holding a currency, gives a null item and ends the
    // click without a tip.
    CItem* item = it == m_mapRewardItem.end() ? nullptr : AnyTemplet<CItem>(ECT_ITEM, it->second);
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!item || !tips)
        return;
    // Equipment needs the task's reward text as well as the template, so the selected task is
    // looked up again; other items are shown straight from their template.
    if (item->GetItemType() == 1) {
        CTaskMgr* tasks = CTaskMgr::GetInstance();
        CMainTask* task = tasks && m_nSelectMainTaskID > 0 ? dynamic_cast<CMainTask*>(tasks->GetTaskTempletObj(
                                                                  ETask_Main, static_cast<unsigned>(m_nSelectMainTaskID)))
                                                            : nullptr;
        if (!task)
            return;
        // The reward's own strengthening and attributes, not the bare template's.
        CEquipment reward;
        reward.SetInstanceData(item, task->Get_RewardsGoods());
        tips->ShowTips(&reward, 2, 0);
        return;
    }
    tips->ShowTips(item, 5, 0);
}

} // namespace Dax
