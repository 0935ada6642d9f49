// The daily page: the current daily task with its goal, difficulty and reward stars,
// rewards, the taken-today count, the extra rewards, and the daily tab with its badge.
#include "Activity/TaskUI/TaskUI.h"

#include <cstdio>
#include <cstdlib>

#include "Activity/TaskUI/TaskUILookups.h"
#include "Activity/Task/RoleTask.h"
#include "Activity/Task/TaskMgr.h"
#include "Activity/Task/TaskRewardMgr.h"
#include "Activity/Task/TaskTemplets.h"
#include "Config/CItem.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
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

using taskui::AnyTemplet;
using taskui::In;


// DailyTaskInit puts the guide effect on this button and OnAutoRiChangTask removes it, both
// finding it by this name.
const char* const kGoButton = "task_btn_xunlu_u1";
// The star widgets are named after the empty picture, so a widget with emptystar in its name may
// be showing any of these three.
const char* const kEmptyStar = "currency_icon_emptystar.png";
const char* const kFullStar = "currency_icon_fullstar.png";
const char* const kHalfStar = "currency_icon_halflstar.png";

// The zeros matter: an entry that cannot be read keeps them, and one without a count keeps a count
// of 0.
struct SGoods {
    int id = 0;
    int count = 0;
};

// "id_count" entries joined by ";"; an entry that does not begin with a number gives id 0.
std::vector<SGoods> Goods(const std::string& text)
{
    // For example, 101_3;205_1 gives two goods, 101 three times and 205 once, and 101 alone gives
    // id 101 with count 0. An empty text gives an empty list. A closing semicolon adds nothing,
    // but two in a row give an entry with id 0 between them.
    std::vector<SGoods> out;
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find(';', start);
        const std::string entry = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // "%d_%d" as scanf reads it, but a number beyond the int range stops at its end.
        SGoods g;
        const char* p = entry.c_str();
        char* stop = nullptr;
        // strtoll stops at the limits of long long for a longer number, and ClampToInt then brings
        // the value into the int range.
        const long long id = std::strtoll(p, &stop, 10);
        // If stop has not moved, no digits were read and the id stays 0. A separator other than
        // the underscore leaves the count at 0 in the same way.
        if (stop != p) {
            g.id = ClampToInt(id);
            if (*stop == '_') {
                p = stop + 1;
                const long long count = std::strtoll(p, &stop, 10);
                if (stop != p)
                    g.count = ClampToInt(count);
            }
        }
        // Unreadable entries are kept as well; callers look the id up and pass over goods without
        // an item template.
        out.push_back(g);
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return out;
}

// Level 0 stands for no hero, and the reward lookup is then made with 0.
int HeroLevel()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetLevel() : 0;
}

// Finds the extra rewards for a range of levels. The page passes the grade range of the task's
// template, the badge and the tips pass the hero's level as both ends. Null covers a missing
// manager, a missing row and a row of another class.
CExtraRewards* ExtraRewards(int low, int high)
{
    CDailyTaskRewardMgr* rewards = CDailyTaskRewardMgr::GetInstance();
    return rewards ? dynamic_cast<CExtraRewards*>(rewards->GetTaskRewardObj(1, low, high, 1)) : nullptr;
}

// Stars b .. b + 4 by a value in half stars.
void Stars(CWidgetForm* detail, int first, int value)
{
    // A value of 7 gives three full stars and a half one in fourth place. A value of 12 is held to
    // five full stars, and the test below then leaves no room for a half. Stars not reached are
    // left alone, so the caller must have emptied them first.
    int full = value / 2;
    if (full > 5)
        full = 5;
    if (full < 0)
        full = 0;
    for (int i = 0; i < full; ++i)
        if (CStaticImage* star = In<CStaticImage>(detail, "currency_icon_emptystar" + std::to_string(first + i)))
            star->SetImage(kFullStar);
    // For a negative odd value the remainder is -1, so it does not pass this test and no half star
    // is drawn.
    if (value % 2 == 1 && full < 5)
        if (CStaticImage* star = In<CStaticImage>(detail, "currency_icon_emptystar" + std::to_string(first + full)))
            star->SetImage(kHalfStar);
}

// The image points to a string literal, so these can be copied freely and nothing has to be
// released.
struct SCurrency {
    int amount;
    const char* image;
};

// The currencies a reward row shows before its goods, in this order.
std::vector<SCurrency> Currencies(const CExtraRewards& extra)
{
    // Amounts of zero are listed too; the callers skip them, and that is where the remaining ones
    // move up. This list has one more currency than the one for a task's own reward.
    return {{extra.GetRewards_Exp(), "currency_income_exp.png"},
            {extra.GetRewards_Coin(), "currency_income_money.png"},
            {extra.GetRewards_Zq(), "currency_income_zhenqi.png"},
            {extra.GetRewards_Bindyuanbao(), "currency_income_lijing.png"}};
}

std::vector<SCurrency> Currencies(const DailyTaskReward& reward)
{
    return {{reward.GetRewards_Exp(), "currency_income_exp.png"},
            {reward.GetRewards_Coin(), "currency_income_money.png"},
            {reward.GetRewards_Zq(), "currency_income_zhenqi.png"}};
}

// A reward cell shows its picture and its amount.
void ShowReward(CIcon* icon, CStaticText* text, const std::string& image, const std::string& amount)
{
    // Icon and text are tested apart, so a cell that lacks one of them still shows the other.
    if (icon) {
        icon->setVisible(true);
        icon->SetForeOffPoint(engine::Vec2(0, 1));
        icon->SetForeImage(image);
        icon->SetForeImageVisible(true);
    }
    if (text) {
        text->setVisible(true);
        text->SetText(amount);
    }
}

// A goods cell's icon opens the item's tips.
void ListenForTips(CIcon* icon, int itemId, CTaskUI* page)
{
    // The key carries the item id to OnShowRiChangRewardTips, which reads it back from the tapped
    // icon. Cells therefore need no table from slot to item, unlike the conquer page.
    icon->setKey(itemId);
    icon->SetIsEnable(true);
    icon->SetClickOnceListener(page, static_cast<WidgetCallBackOf>(&CTaskUI::OnShowRiChangRewardTips));
}

const char* QualityFrame(int colour)
{
    // The result is the name of a widget inside the grid layout, not an image file. Colours
    // outside 2 to 5 have no frame, and the caller then leaves the frames as the layout has them.
    switch (colour) {
    case 2: return "currency_lvzhuang1";
    case 3: return "currency_lanzhuang1";
    case 4: return "currency_zizhuang1";
    case 5: return "currency_chengzhuang1";
    default: return nullptr;
    }
}

} // namespace

// Fills two forms with different lives: the frame, which stays between builds and must have its
// old content cleared, and the detail form, which is made anew on each build. Without a daily task
// nothing is touched. The task template and the reward may be missing, and then just the parts
// that need them are left out.
void CTaskUI::DailyTaskInit()
{
    CRoleTask* book = CRoleTask::GetInstance();
    DailyTaskInfo* daily = book ? book->GetDailyTaskInfo() : nullptr;
    if (!daily)
        return;
    CTaskMgr* tasks = CTaskMgr::GetInstance();
    DailyTask* templet =
        tasks ? dynamic_cast<DailyTask*>(tasks->GetTaskTempletObj(ETask_Daily, static_cast<unsigned>(daily->taskId)))
              : nullptr;
    CDailyTaskRewardMgr* rewardTables = CDailyTaskRewardMgr::GetInstance();
    // A task's own reward is found by its reward id, whereas the extra rewards in the frame are
    // found by level range.
    DailyTaskReward* reward =
        rewardTables ? dynamic_cast<DailyTaskReward*>(rewardTables->GetTaskRewardObj(0, daily->rewardId)) : nullptr;
    const int accepted = book->GetDaylyTaskacceptcount();

    m_pRiChangForm = _Root<CWidgetForm>("richang_form");
    CWidgetForm* frame = m_pRiChangForm;
    if (frame) {
        const struct {
            const char* name;
            int text;
        } labels[] = {{"static_txt3", 101410056}, {"static_txt4", 101410057}, {"static_txt5", 101410058},
                      {"static_txt6", 101410059}, {"static_txt7", 101410060}, {"static_txt16", 101410062}};
        for (const auto& l : labels) {
            if (CStaticText* t = In<CStaticText>(frame, l.name)) {
                if (l.text == 101410060)
                    t->SetReturnWidth(PixelToPhysical(324));
                t->SetText(_Word(l.text));
            }
        }
        if (CButton* one = In<CButton>(frame, "currency_btn_start_u1"))
            one->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskUI::OnPaymentFinish));
        if (CButton* all = In<CButton>(frame, "currency_btn_long_u1")) {
            all->SetColor(245, 222, 179);
            all->SetText(_Word(101410061));
            all->SetColor(245, 222, 179);
            all->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskUI::OnPaymentAllFinish));
        }
        // The bar is set only if the count text is found. A count of 5 reads 5/20 and fills the
        // bar to 25 percent.
        if (CStaticText* count = In<CStaticText>(frame, "static_txt17")) {
            count->SetText(std::to_string(accepted) + "/20");
            if (CProgressUI* bar = In<CProgressUI>(frame, "task_frame_load1")) {
                bar->SetProcessType(0);
                bar->SetPercentage(static_cast<float>(accepted) / 20.f * 100.f);
            }
        }
        // In the frame, slot s is made of icon s + 1, static_txt s + 7 and the grid numbered s, so
        // slot 1 uses icon2 and static_txt8. A ninth slot would reach static_txt16, which holds a
        // label. The slots are hidden first because the new task may have fewer rewards than the
        // last.
        for (int s = 1; s <= kRewardSlots; ++s) {
            if (CIcon* icon = In<CIcon>(frame, "icon" + std::to_string(s + 1)))
                icon->setVisible(false);
            if (CStaticImage* grid = In<CStaticImage>(frame, "currency_grid_61" + std::to_string(s)))
                grid->setVisible(false);
            if (CStaticText* amount = In<CStaticText>(frame, "static_txt" + std::to_string(s + 7))) {
                amount->SetText(std::string());
                amount->setVisible(false);
            }
        }
        // The grade range comes from the task's template, so without one the slots just cleared
        // stay hidden.
        CExtraRewards* extra = templet ? ExtraRewards(templet->Get_MinGrade(), templet->Get_MaxGrade()) : nullptr;
        if (extra) {
            int s = 1;
            // Fills slot s but does not advance it: the loops still need the same number for the
            // grid and move on themselves. The helper of the same name in the detail part below
            // does advance.
            auto place = [&](const std::string& image, const std::string& amount) -> CIcon* {
                CIcon* icon = In<CIcon>(frame, "icon" + std::to_string(s + 1));
                ShowReward(icon, In<CStaticText>(frame, "static_txt" + std::to_string(s + 7)), image, amount);
                return icon;
            };
            for (const SCurrency& c : Currencies(*extra)) {
                // Currencies with nothing to give use no slot, so the goods begin right after the
                // last one shown.
                if (c.amount <= 0 || s > kRewardSlots)
                    continue;
                // The frame stays between builds: its slot may have shown goods before,
                // whose key would open their tip and whose glow would stay.
                if (CIcon* icon = place(c.image, AmountText(c.amount, 63)))
                    icon->setKey(0);
                if (CStaticImage* grid = In<CStaticImage>(frame, "currency_grid_61" + std::to_string(s))) {
                    grid->setVisible(true);
                    SetItemColorEff(grid, 0);
                }
                ++s;
            }
            const char* const frames[] = {"currency_chengzhuang", "currency_lanzhuang", "currency_lvzhuang",
                                          "currency_zizhuang"};
            // The quality pictures of the layout are hidden in each slot; in the frame an item's
            // colour is shown through the effect on its grid instead.
            for (int n = 1; n <= kRewardSlots; ++n)
                for (const char* f : frames)
                    if (CStaticImage* image = In<CStaticImage>(frame, f + std::to_string(n)))
                        image->setVisible(false);
            for (const SGoods& g : Goods(extra->GetRewards_Goods())) {
                if (s > kRewardSlots)
                    break;
                CItem* item = AnyTemplet<CItem>(ECT_ITEM, g.id);
                // Goods without an item template are passed over before a slot is used, so they
                // leave no hole in the row.
                if (!item)
                    continue;
                if (CIcon* icon = place(item->GetItemImageName(), std::to_string(g.count)))
                    ListenForTips(icon, g.id, this);
                if (CStaticText* text = In<CStaticText>(frame, "static_txt" + std::to_string(s + 7)))
                    text->SetIsEnable(false);
                if (CStaticImage* grid = In<CStaticImage>(frame, "currency_grid_61" + std::to_string(s))) {
                    grid->setVisible(true);
                    SetItemColorEff(grid, item->GetDefaultColor());
                }
                ++s;
            }
        }
    }

    // A new form is loaded on each build, so rewards of the former task cannot linger in it, and
    // its slots need no clearing as those of the frame do.
    CWidgetForm* detail = CWidgetForm::Node(kDailyDetailLayout);
    if (detail) {
        // This flag picks which half of the task is read, the kill fields or the goods fields, for
        // the label, the goal, the progress and the map. The four choices have to agree, or the
        // page would mix two goals.
        const bool kill = daily->isKillTask != 0;
        const struct {
            const char* name;
            int text;
        } labels[] = {{"static_txt6", 101410063}, {"static_txt7", 101410064}, {"static_txt4", 101410067},
                      {"static_txt8", 101410068}, {"static_txt1", kill ? 101410065 : 101410066}};
        for (const auto& l : labels)
            if (CStaticText* t = In<CStaticText>(detail, l.name))
                t->SetText(_Word(l.text));
        if (CStaticText* goal = In<CStaticText>(detail, "static_txt2")) {
            if (kill) {
                // If the monster or the item has no template, the goal keeps the text of the
                // layout.
                if (CMonster* monster = AnyTemplet<CMonster>(ECT_MONSTER, daily->killSpec.targetId))
                    goal->SetText(monster->GetName());
            } else if (CItem* item = AnyTemplet<CItem>(ECT_ITEM, daily->goodsSpec.targetId)) {
                goal->SetText(item->GetItemName());
            }
        }
        if (CStaticText* progress = In<CStaticText>(detail, "static_txt3")) {
            // Both kinds keep their progress in the same form, so one piece of code prints either.
            // The count is held to the need: 12 of 10 reads (10/10).
            const std::vector<TaskAttribute>& list = kill ? daily->killProgress : daily->goodsProgress;
            const int needed = kill ? daily->killSpec.count : daily->goodsSpec.count;
            // Without progress the text is emptied: the layout's own text is no progress.
            char text[64] = "";
            if (!list.empty())
                std::snprintf(text, sizeof text, "(%d/%d)", list.front().count < needed ? list.front().count : needed,
                              needed);
            progress->SetText(text);
        }
        if (CStaticText* map = In<CStaticText>(detail, "static_txt5")) {
            const int mapId = kill ? daily->killSpec.mapId : daily->goodsSpec.mapId;
            GameMap* game = GameMap::GetInstance();
            // A kill task with map id 0 is not looked up, while a goods task is looked up with
            // whatever id it has. Without a row the layout's text remains.
            const CDMapItem* row = game && (!kill || mapId != 0) ? game->GetDMapResInfo()->GetDMapItem(mapId) : nullptr;
            if (row)
                map->SetText(row->GetMapName());
        }
        // The count is split into two digit pictures: 7 gives 0 and 7, 20 gives 2 and 0. A
        // negative count is shown as 0, since a minus sign would end up in the image name.
        const int shown = accepted < 0 ? 0 : accepted;
        if (CStaticImage* tens = In<CStaticImage>(detail, "currency_no_1_01"))
            tens->SetImage("currency_no_1_" + std::to_string(shown / 10) + ".png");
        if (CStaticImage* ones = In<CStaticImage>(detail, "currency_no_1_11"))
            ones->SetImage("currency_no_1_" + std::to_string(shown % 10) + ".png");
        if (CButton* go = In<CButton>(detail, kGoButton)) {
            go->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskUI::OnAutoRiChangTask));
            _SetGoLook(go);
            // The previous effect went with the previous detail form.
            m_pRiChangGoEffect = _GuideEffect(go);
        }
        if (CButton* easier = In<CButton>(detail, "currency_btn_reduce_u1"))
            easier->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskUI::OnDecreaseHard));
        if (CButton* harder = In<CButton>(detail, "currency_btn_add_u1"))
            harder->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskUI::OnAddHard));
        // Stars 1 to 5 show the difficulty and 6 to 10 the worth of the reward. They are emptied
        // first because Stars sets only the full and half ones.
        for (int i = 1; i <= 10; ++i)
            if (CStaticImage* star = In<CStaticImage>(detail, "currency_icon_emptystar" + std::to_string(i)))
                star->SetImage(kEmptyStar);
        if (templet) {
            // Both values are in half stars. The reward's stars are drawn only when the task's
            // template was found as well.
            Stars(detail, 1, templet->Get_Hard());
            if (reward)
                Stars(detail, 6, reward->GetMinRich());
        }
        if (reward) {
            int s = 1;
            // In the detail form slot s is icon s with static_txt s + 8, so the first amount goes
            // to static_txt9, just after the labels. This helper shows the grid and advances s
            // itself, so its callers must not.
            auto place = [&](const std::string& image, const std::string& amount) -> CIcon* {
                CIcon* icon = In<CIcon>(detail, "icon" + std::to_string(s));
                ShowReward(icon, In<CStaticText>(detail, "static_txt" + std::to_string(s + 8)), image, amount);
                if (CStaticImage* grid = In<CStaticImage>(detail, "currency_grid_61" + std::to_string(s)))
                    grid->setVisible(true);
                ++s;
                return icon;
            };
            for (const SCurrency& c : Currencies(*reward))
                if (c.amount > 0)
                    place(c.image, AmountText(c.amount, 63));
            for (const SGoods& g : Goods(reward->GetRewards_Goods())) {
                CItem* item = AnyTemplet<CItem>(ECT_ITEM, g.id);
                if (!item)
                    continue;
                if (CIcon* icon = place(item->GetItemImageName(), std::to_string(g.count)))
                    ListenForTips(icon, g.id, this);
            }
        }
    }
    // If the layout could not be loaded, the earlier form stays in the scroll area, and the
    // pointer keeps to it so that the go button handler still finds its button.
    if (detail)
        m_pRiChangDetail = detail;
    if (frame && detail) {
        if (CScrollWidget* area = In<CScrollWidget>(frame, "flip_area6")) {
            // The form becomes the container before the offset is set, so that the offset applies
            // to it. The offset is the height of the area less that of the form, -200 for 300 and
            // 500 before conversion.
            area->SetContainer(detail);
            area->SetDirection(1);
            area->SetCanFreeMove(true);
            area->SetContainerOffset(
                engine::Vec2(0, PixelToPhysical(area->getContentSize().height - detail->getContentSize().height)), false);
        }
    }
}

// Shows or hides the daily tab and decides on its badge. It is run after a change and after a
// finish, so it starts from whatever state the last call left and sets it anew.
void CTaskUI::ChangeDailyButton()
{
    CCheckbox* box = _Root<CCheckbox>("checkbox_richang_u1");
    if (!box)
        return;
    CGameGuide* guide = CGameGuide::GetInstance();
    if (!guide || !guide->GetFunIsOpen(kDailyFunction)) {
        // Page 0 is selected before the tab is switched off, so the page on view is not left to a
        // tab that can no longer be pressed.
        SelectPage(0);
        box->SetIsEnable(false);
        box->setVisible(false);
        return;
    }
    // This undoes the hiding above, which an earlier call may have done while the function was
    // closed.
    box->SetIsEnable(true);
    box->setVisible(true);
    CRoleTask* book = CRoleTask::GetInstance();
    CWidgetForm* holder = _Root<CWidgetForm>("form_tishi1");
    // The badge appears when the one-key finish is set or no daily task is held. In the remaining
    // cases, a missing book among them, control falls through to the removal at the end.
    if (book && (book->GetOneKeyFinish() || !book->HasRiChangTask())) {
        if (!holder)
            return;
        // The old badge is taken off before the new one is made; repeated calls would otherwise
        // pile badges up under the same tag.
        holder->removeChildByTag(kDailyBadgeTag, true);
        CWidgetForm* badge = CWidgetForm::Node(kDailyBadgeLayout);
        if (!badge)
            return;
        // The grids are collected first and added to the row later, because centring them needs
        // their number.
        std::vector<CWidgetForm*> grids;
        const int level = HeroLevel();
        // The badge can be shown with no daily task held, so the rewards are chosen by the hero's
        // level and not by a task's grade range.
        if (CExtraRewards* extra = ExtraRewards(level, level)) {
            // Makes one cell, remembers it in grids and returns it, so the goods loop can add a
            // listener and a frame. A layout that fails to load gives null and adds nothing, which
            // keeps null pointers out of grids.
            auto grid = [&](const std::string& image, const std::string& amount) -> CWidgetForm* {
                CWidgetForm* g = CWidgetForm::Node(kGridLayout);
                if (!g)
                    return nullptr;
                grids.push_back(g);
                ShowReward(In<CIcon>(g, "icon_tb"), In<CStaticText>(g, "static_txt_11"), image, amount);
                return g;
            };
            for (const SCurrency& c : Currencies(*extra))
                if (c.amount > 0)
                    grid(c.image, AmountText(c.amount, 63));
            for (const SGoods& g : Goods(extra->GetRewards_Goods())) {
                CItem* item = AnyTemplet<CItem>(ECT_ITEM, g.id);
                if (!item)
                    continue;
                // A grid without its icon still shows the amount and the quality frame.
                CWidgetForm* cell = grid(item->GetItemImageName(), std::to_string(g.count));
                if (!cell)
                    continue;
                if (CIcon* icon = In<CIcon>(cell, "icon_tb"))
                    ListenForTips(icon, g.id, this);
                if (const char* frame = QualityFrame(item->GetDefaultColor()))
                    if (CStaticImage* q = In<CStaticImage>(cell, frame))
                        q->setVisible(true);
            }
        }
        if (CWidgetForm* row = In<CWidgetForm>(badge, "form1")) {
            // Only the total is summed in whole points; the start and the steps keep the
            // grids' own widths, which are half points on a high-density display.
            const float w = grids.empty() ? 0.f : grids.front()->getContentSize().width;
            int total = 0;
            // The sum is cut to a whole number after each step: three grids of 40.5 add up to 40,
            // 80 and then 120, not 121.5.
            for (size_t i = 0; i < grids.size(); ++i)
                total = static_cast<int>(static_cast<float>(total) + w);
            // In a row 300 wide a total of 120 starts at 90, and grids of 40.5 then sit at 90,
            // 130.5 and 171.
            const float x0 = (row->getContentSize().width - static_cast<float>(total)) / 2;
            for (size_t i = 0; i < grids.size(); ++i) {
                grids[i]->setPositionX(x0 + w * static_cast<float>(i));
                row->addChild(grids[i]);
            }
        }
        badge->setTag(kDailyBadgeTag);
        badge->setVisible(true);
        holder->setVisible(true);
        holder->addChild(badge, 1);
        return;
    }
    // With a daily task in hand the badge has to go, since an earlier call may have put one there.
    if (holder)
        holder->removeChildByTag(kDailyBadgeTag, true);
}

// Starts the daily task and removes the guide effect on the first press. The pointer is then null,
// so later presses leave the button alone until DailyTaskInit makes a new effect.
void CTaskUI::OnAutoRiChangTask(CWidget*)
{
    if (CRoleTask* book = CRoleTask::GetInstance())
        book->AutoDoRiChangTask();
    _Report(kReportGo, 0);
    CButton* go = In<CButton>(m_pRiChangDetail, kGoButton);
    if (go && m_pRiChangGoEffect) {
        go->removeChild(m_pRiChangGoEffect, true);
        m_pRiChangGoEffect = nullptr;
    }
}

// Serves the goods icons of the frame, the detail form and the badge alike, because the item id
// travels in the icon's key.
void CTaskUI::OnShowRiChangRewardTips(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    if (!icon)
        return;
    const int level = HeroLevel();
    // No tip opens while the hero's level has no extra rewards, whichever of the cells was tapped.
    if (!ExtraRewards(level, level))
        return;
    CItem* item = AnyTemplet<CItem>(ECT_ITEM, icon->getKey());
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        if (item)
            tips->ShowTips(item, 5, 0);
}

// The page is rebuilt from the changed task, and the tab follows because the change may also have
// altered whether a daily task is held.
void CTaskUI::TaoRiChangskChanged(CDailyTaskChange&)
{
    DailyTaskInit();
    ChangeDailyButton();
}

// A finish refreshes only the tab and its badge; the content of the page is rebuilt by the change
// event.
void CTaskUI::RiChangTaskFinish(CDailyTaskFinish&) { ChangeDailyButton(); }

} // namespace Dax
