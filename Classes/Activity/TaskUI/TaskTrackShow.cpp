/*
 * Keeps a small panel in step with the task the hero is following. Init loads the window and
 * subscribes to task, VIP and level events, whose handlers lead to UpdateInfo. UpdateInfo clears
 * the old pictures, picks the kind of task, lets one of the _Fill methods place pictures and
 * collect name and progress in an SFill, and then writes the texts. The pictures are children of
 * the window, held here by plain pointers that must be reset whenever a picture or the window
 * goes. PlayTaskAni and Update form a pair: the first starts an effect, the second removes it once
 * it has ended.
 */
#include "Activity/TaskUI/TaskTrackShow.h"

#include <string>

#include "Activity/TaskUI/TaskUILookups.h"
#include "Activity/Task/MainTask.h"
#include "Activity/Task/RoleTask.h"
#include "Activity/Task/TaskMgr.h"
#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Monster.h"
#include "Eneity/Npc.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/Sprite.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CLoginData.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CTaskTrackShow::kLayout = "ui/task_main.ui";
const char* const CTaskTrackShow::kTrackBadge = "head/task/TaskTrack.png.bt";
const char* const CTaskTrackShow::kVipFly = "head/task/task_vip_fly.png.bt";
const char* const CTaskTrackShow::kEliteBadge = "head/task/jingying.png.bt";
const char* const CTaskTrackShow::kBossBadge = "head/task/boss.png.bt";
const char* const CTaskTrackShow::kNoHead = "head/monster/monsterhead_0.png.bt";

namespace {

using taskui::Templet;

const char* const kLog = "TaskUI.log";
const char* const kGoButton = "task_main_btn_d1";
const char* const kTitleText = "static_txt3";
const char* const kNameText = "static_txt1";
const char* const kProgressText = "static_txt2";
const char* const kHeadIcon = "icon_npc";
const char* const kItemIcon = "icon_item";
const char* const kVipIcon = "icon_vip_fly";

const engine::Color3B kYellow(255, 255, 0);
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kOrange(255, 97, 0);
const engine::Color3B kRed(255, 0, 0);

std::string Word(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

// A goal text: what follows its first "@", read as "id_count" the way the book reads it,
// so a number past the int range holds at its end here as it does there.
void ReadGoal(const std::string& text, int& id, int& count)
{
    const STaskSpec spec = CRoleTask::ReadSpec(text, true);
    id = spec.targetId;
    count = spec.count;
}

std::string Bracket(int reached, int needed)
{
    return "(" + std::to_string(reached) + "/" + std::to_string(needed) + ")";
}

// The first entry's count, capped at needed; 0 for an empty list.
template <class List>
int Reached(const List& progress, int needed)
{
    if (progress.empty())
        return 0;
    return progress.front().count < needed ? progress.front().count : needed;
}

}  // namespace

// m_window is built on m_pTrackForm, the pointer the other methods test to learn whether the
// window is there. Nothing in the methods below assigns it directly; they load and close through
// the holder.
CTaskTrackShow::CTaskTrackShow()
    : m_bMovedUp(false),
      m_pTrackForm(nullptr),
      m_pHeadSprite(nullptr),
      m_pTrackBadge(nullptr),
      m_pRankBadge(nullptr),
      m_pVipFlySprite(nullptr),
      m_pTaskEffect(nullptr),
      m_window(m_pTrackForm)
{
}

CTaskTrackShow::~CTaskTrackShow()
{
    // Listeners go first, so no event can reach UpdateInfo while the window is being taken down.
    m_listeners.Clear();
    _ReleaseForm();
}

void CTaskTrackShow::_ReleaseForm()
{
    // The pictures are children of the window and go with it.
    m_window.Close();
    // Without this reset, _Drop would hand removeChild a picture that went with the old window,
    // and the null tests in _ShowMonster and _FillMain would take it for one still on show.
    m_pHeadSprite = m_pTrackBadge = m_pRankBadge = m_pVipFlySprite = nullptr;
    m_pTaskEffect = nullptr;
}

void CTaskTrackShow::Init()
{
    // A second call does nothing, so the handlers are not subscribed twice.
    if (m_pTrackForm)
        return;
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "CTaskTrackShow::Init %s missing", kLayout);
        return;
    }
    CWidgetForm* form = m_window.GetWindow();
    // Read before Place runs. moveUI computes both of its targets from this point.
    m_ptOrigin = GamePoint(form->getPositionX(), form->getPositionY());
    if (!m_window.Place()) {
        Sarnik::CLog::Log(kLog, "CTaskTrackShow::Init %s not placed", kLayout);
        return;
    }
    form->setVisible(true);
    if (CButton* go = m_window.Find<CButton>(kGoButton))
        go->SetEventListener(this, static_cast<WidgetCallBack>(&CTaskTrackShow::OnClick));
    CIcon* head = m_window.Find<CIcon>(kHeadIcon);
    engine::Sprite* badge = engine::Sprite::create(kTrackBadge);
    if (head && badge) {
        badge->setAnchorPoint(engine::Vec2(0, 0));
        badge->setPosition(head->getPositionX() - PixelToPhysical(10), head->getPositionY() - PixelToPhysical(50));
        form->addChild(badge, kBadgeZ);
        m_pTrackBadge = badge;
    }
    // Reached only once the window is loaded and placed, so a failed Init leaves nothing
    // subscribed. Task events come from the dispatcher, VIP and attribute events from the hero.
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    m_listeners.Listen(bus, this, &CTaskTrackShow::OnUpdateMainInfo);
    m_listeners.Listen(bus, this, &CTaskTrackShow::OnUpdateTaoFaInfo);
    m_listeners.Listen(bus, this, &CTaskTrackShow::OnTaoFaFinish);
    m_listeners.Listen(bus, this, &CTaskTrackShow::OnUpdateRiChangInfo);
    m_listeners.Listen(bus, this, &CTaskTrackShow::OnRiChangFinish);
    CRole* hero = CRole::GetInstance();
    m_listeners.Listen(hero, this, &CTaskTrackShow::OnVIPChanged);
    m_listeners.Listen(hero, this, &CTaskTrackShow::OnRoleLevelChanged);
}

bool CTaskTrackShow::IsShown() const { return m_pTrackForm && m_pTrackForm->isVisible(); }

void CTaskTrackShow::Show()
{
    if (m_pTrackForm)
        m_pTrackForm->setVisible(true);
}

void CTaskTrackShow::Hide()
{
    // Hiding does not stop the refreshes: UpdateInfo asks whether the window exists, not whether
    // it is visible, so Show brings back current content.
    if (m_pTrackForm)
        m_pTrackForm->setVisible(false);
}

// Lengths are in bytes, not characters. Off the slim platform a 14-byte name stays whole, while
// one of 15 bytes, such as five three-byte characters, becomes its first three characters and the
// dots. On the slim platform cutting starts at 10 bytes and keeps at most 6.
std::string CTaskTrackShow::ShortName(const std::string& name, int platformId)
{
    const bool slim = platformId == kSlimPlatform;
    const std::string::size_type limit = slim ? 10 : 15;
    if (name.size() < limit)
        return name;
    // Whole characters only: a cut inside one would show nothing of it.
    return CutUTF8(name, slim ? 6 : 9) + "...";
}

// Takes the pointer by reference so that the member itself becomes null, which later tests read as
// a free place. A null sprite is accepted, so callers need not check first.
void CTaskTrackShow::_Drop(engine::Sprite*& sprite)
{
    if (sprite && m_pTrackForm)
        m_pTrackForm->removeChild(sprite, true);
    sprite = nullptr;
}

// Puts a picture on the window at an icon's position plus an offset; the icon serves as a marker
// and does not become the parent. Null when the icon, the window or the picture is missing. The
// caller keeps the result in a member so that _Drop can remove it on the next refresh.
engine::Sprite* CTaskTrackShow::_PlaceAtIcon(const std::string& file, const char* icon, float dx, float dy, int z)
{
    CIcon* at = m_window.Find<CIcon>(icon);
    if (!at || !m_pTrackForm)
        return nullptr;
    engine::Sprite* sprite = engine::Sprite::create(file);
    if (!sprite)
        return nullptr;
    sprite->setAnchorPoint(engine::Vec2(0, 0));
    sprite->setPosition(at->getPositionX() + PixelToPhysical(dx), at->getPositionY() + PixelToPhysical(dy));
    m_pTrackForm->addChild(sprite, z);
    return sprite;
}

void CTaskTrackShow::_HideItem()
{
    if (CIcon* item = m_window.Find<CIcon>(kItemIcon)) {
        item->SetForeImageVisible(false);
        item->setVisible(false);
    }
}

// Redraws the whole panel from the book's present state, so it can be called at any time and in
// any number. With quiet set, the progress notice is held back, but the panel is drawn the same
// way.
void CTaskTrackShow::UpdateInfo(bool quiet)
{
    if (!m_pTrackForm)
        return;
    CStaticText* name = m_window.Find<CStaticText>(kNameText);
    CStaticText* progress = m_window.Find<CStaticText>(kProgressText);
    CStaticText* title = m_window.Find<CStaticText>(kTitleText);
    // Clearing comes before the checks below, so an early return cannot leave the previous task's
    // pictures behind.
    _Drop(m_pVipFlySprite);
    _HideItem();
    _Drop(m_pHeadSprite);
    _Drop(m_pRankBadge);
    if (!name || !progress || !title)
        return;
    CRoleTask* book = CRoleTask::GetInstance();
    if (!book)
        return;

    // The first match wins: an accepted main task hides a daily one, and a daily one hides a
    // conquer one. With none of them, the panel shows the main task as waiting for a level.
    CRoleTask::TRACKTYPE kind = CRoleTask::kTrackMainWaitLevel;
    if (book->IsAccept())
        kind = CRoleTask::kTrackMain;
    else if (book->HasRiChangTask())
        kind = CRoleTask::kTrackDaily;
    else if (book->HasTaFaTask())
        kind = CRoleTask::kTrackConquer;
    // The choice is stored in the book because OnClick passes no kind when it tells the book to go
    // on with the tracked task.
    book->SetTrackTaskType(kind);
    switch (kind) {
    case CRoleTask::kTrackDaily:
        title->SetColor(kGreen);
        title->SetText(Word(kDailyTitle));
        break;
    case CRoleTask::kTrackConquer:
        title->SetColor(kOrange);
        title->SetText(Word(kConquerTitle));
        break;
    default:
        title->SetColor(kYellow);
        title->SetText(Word(kMainTitle));
        break;
    }
    // The reset has to come before the fill step, which may turn these texts green in _GoalMet or
    // red in _FillMain; afterwards only their text is set.
    name->SetColor(kYellow);
    progress->SetColor(kYellow);

    SFill fill;
    bool filled = false;
    switch (kind) {
    case CRoleTask::kTrackDaily: filled = _FillDaily(fill); break;
    case CRoleTask::kTrackConquer: filled = _FillConquer(fill); break;
    default: filled = _FillMain(fill, kind == CRoleTask::kTrackMainWaitLevel); break;
    }
    // False means there is no task data to show, or that _FillMain has already written the waiting
    // texts, which the lines below would overwrite.
    if (!filled)
        return;

    const CLoginData* login = CLoginData::GetInstance();
    name->SetText(ShortName(fill.name, login ? login->m_nPlatformId : 0));
    progress->SetText(fill.progress);

    MainTaskInfo* main = book->GetMainTask();
    // Only _FillMain sets progressMark, so daily and conquer progress raises no notice. The notice
    // carries the full name, not the shortened one on the panel.
    if (fill.progressMark && !quiet && main && !main->goalNoticeShown) {
        CNoticeMessageEvent notice;
        notice.strText = fill.name + fill.progress;
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(notice);
    }
    if (kind == CRoleTask::kTrackMain && main) {
        // As the goals are read elsewhere: goods must equal the count, kills reach it.
        const bool goodsMet = !main->goodsProgress.empty() && main->goodsProgress.front().count == fill.needed;
        const bool killsMet = !main->killProgress.empty() && main->killProgress.front().count >= fill.needed;
        // Set after the notice above, so the step that meets the goal is still announced and later
        // ones are not. A quiet refresh that finds the goal met sets it too, without an
        // announcement.
        if (goodsMet || killsMet)
            main->goalNoticeShown = 1;
    }
}

// Expects m_pVipFlySprite to be null already, which UpdateInfo sees to; otherwise the old picture
// would stay on the window with no pointer to it.
void CTaskTrackShow::_ShowVipFly()
{
    CRole* hero = CRole::GetInstance();
    if (hero && hero->IsVip())
        m_pVipFlySprite = _PlaceAtIcon(kVipFly, kVipIcon, 0, 0, kVipZ);
}

void CTaskTrackShow::_ShowItem(int itemId, SFill& fill)
{
    CItem* item = Templet<CItem>(ECT_ITEM, itemId);
    // An unknown item leaves fill.name as it was and the icon hidden, as _HideItem left it.
    if (!item)
        return;
    fill.name = item->GetItemName();
    if (CIcon* icon = m_window.Find<CIcon>(kItemIcon)) {
        icon->SetForeImageVisible(true);
        icon->setVisible(true);
        icon->SetForeOffPoint(engine::Vec2(0, 0));
        icon->SetForeImage(item->GetItemImageName());
    }
}

void CTaskTrackShow::_ShowMonster(int monsterId, SFill& fill)
{
    CMonster* monster = Templet<CMonster>(ECT_MONSTER, monsterId);
    if (!monster)
        return;
    // The name is filled in before the icon check, so it is shown even where the layout has no
    // place for the head.
    fill.name = monster->GetName();
    if (!m_window.Find<CIcon>(kHeadIcon))
        return;
    if (!m_pHeadSprite)
        m_pHeadSprite = _PlaceAtIcon("head/monster/monsterhead_" + std::to_string(monster->GetPortraitID()) + ".png.bt",
                                     kHeadIcon, 0, 0, kHeadZ);
    if (!m_pRankBadge) {
        CRoleTask* book = CRoleTask::GetInstance();
        // Type 2 gets the elite badge and type 3 the boss badge; any other type gets none, and
        // neither does a monster when there is no book, as 1 is assumed then.
        const int type = book ? book->GetMonsterType(monsterId) : 1;
        const char* badge = type == 2 ? kEliteBadge : (type == 3 ? kBossBadge : nullptr);
        if (badge)
            m_pRankBadge = _PlaceAtIcon(badge, kHeadIcon, 19, 0, kRankZ);
    }
}

// Overwrites m_pHeadSprite without removing what it points to, so the caller has to drop the old
// head first, as _GoalMet does. An unknown NPC gets the kNoHead picture.
void CTaskTrackShow::_ShowEndNpcHead(int npcId)
{
    CNpc* npc = Templet<CNpc>(ECT_NPC, npcId);
    m_pHeadSprite = _PlaceAtIcon(npc ? npc->GetHeadImage() : std::string(kNoHead), kHeadIcon, 0, 0, kHeadZ);
}

// Switches the panel from the goal to the NPC who takes the task back. _FillMain calls it after
// the item or monster has been placed, which is why both the item icon and the head are taken away
// again here.
void CTaskTrackShow::_GoalMet(int npcId)
{
    if (CStaticText* name = m_window.Find<CStaticText>(kNameText))
        name->SetColor(kGreen);
    if (CStaticText* progress = m_window.Find<CStaticText>(kProgressText))
        progress->SetColor(kGreen);
    _HideItem();
    _Drop(m_pHeadSprite);
    _ShowEndNpcHead(npcId);
}

bool CTaskTrackShow::_FillDaily(SFill& fill)
{
    _ShowVipFly();
    CRoleTask* book = CRoleTask::GetInstance();
    DailyTaskInfo* daily = book ? book->GetDailyTaskInfo() : nullptr;
    if (!daily)
        return false;
    // Goods are looked at before kills, and a zero id or count means there is no such goal. With
    // neither goal the method still returns true, and fill goes back without a name or progress
    // from here.
    if (daily->goodsSpec.targetId != 0 && daily->goodsSpec.count != 0) {
        fill.needed = daily->goodsSpec.count;
        _ShowItem(daily->goodsSpec.targetId, fill);
        // Reached caps the count, so 7 collected of 5 reads (5/5), and an empty progress list
        // reads (0/5).
        fill.progress = Bracket(Reached(daily->goodsProgress, fill.needed), fill.needed);
    } else if (daily->isKillTask && daily->killSpec.targetId != 0 && daily->killSpec.count != 0) {
        fill.needed = daily->killSpec.count;
        _ShowMonster(daily->killSpec.targetId, fill);
        fill.progress = Bracket(Reached(daily->killProgress, fill.needed), fill.needed);
    }
    return true;
}

bool CTaskTrackShow::_FillConquer(SFill& fill)
{
    _ShowVipFly();
    CRoleTask* book = CRoleTask::GetInstance();
    // The book may hold several conquer tasks by id; the panel follows the selected one. Null ends
    // in false, after the VIP picture has been placed.
    ConquerTaskInfo* conquer = book ? book->GetConquerTaskInfo(book->GetSelectTaFaID()) : nullptr;
    if (!conquer)
        return false;
    if (conquer->killSpec.targetId != 0 && conquer->killSpec.count != 0) {
        fill.needed = conquer->killSpec.count;
        _ShowMonster(conquer->killSpec.targetId, fill);
        fill.progress = Bracket(Reached(conquer->killProgress, fill.needed), fill.needed);
    }
    return true;
}

bool CTaskTrackShow::_FillMain(SFill& fill, bool waitsForLevel)
{
    CRoleTask* book = CRoleTask::GetInstance();
    MainTaskInfo* main = book ? book->GetMainTask() : nullptr;
    CTaskMgr* tasks = CTaskMgr::GetInstance();
    // The progress comes from the book and the goal from the template with the same task id. Both
    // are needed, so a missing one ends in false.
    CMainTask* task =
        main && tasks ? dynamic_cast<CMainTask*>(tasks->GetTaskTempletObj(ETask_Main, static_cast<unsigned>(main->taskId)))
                      : nullptr;
    if (!main || !task)
        return false;
    const std::string goods = task->Get_EndNeedGoogs();
    const std::string kills = task->Get_EndNeedKillMonster();
    if (!goods.empty() || !kills.empty()) {
        // When a template names both goods and kills, the panel follows the goods.
        const bool byGoods = !goods.empty();
        int id = 0;
        // A goal text ending in "@1203_5" gives id 1203 and a needed count of 5.
        ReadGoal(byGoods ? goods : kills, id, fill.needed);
        if (byGoods)
            _ShowItem(id, fill);
        else
            _ShowMonster(id, fill);
        const auto& list = byGoods ? main->goodsProgress : main->killProgress;
        fill.progress = "(";
        if (!list.empty()) {
            const int count = list.front().count;
            fill.progress += std::to_string(count < fill.needed ? count : fill.needed);
            // Set only when the list has an entry, so a task without recorded progress shows (0/5)
            // and raises no notice.
            fill.progressMark = true;
            // Kept as it stands: goods meet the goal only at exactly the count.
            if (byGoods ? count == fill.needed : count >= fill.needed)
                _GoalMet(task->Get_EndNpc());
        } else {
            fill.progress += "0";
        }
        fill.progress += "/" + std::to_string(fill.needed) + ")";
    } else if (m_window.Find<CIcon>(kHeadIcon) && !m_pHeadSprite) {
        // A talk task: the hand-in NPC.
        if (CNpc* npc = Templet<CNpc>(ECT_NPC, task->Get_EndNpc())) {
            m_pHeadSprite = _PlaceAtIcon(npc->GetHeadImage(), kHeadIcon, 0, 0, kHeadZ);
            // An NPC without a name lends its head only, and the task's own name stands in.
            fill.name = npc->GetName().empty() ? task->Get_Name() : npc->GetName();
        } else {
            m_pHeadSprite = _PlaceAtIcon(kNoHead, kHeadIcon, 0, 0, kHeadZ);
        }
    }
    // Comes after the goal part, so the pictures of the coming task are already in place. The name
    // line turns into the red level demand and the progress line is blanked; returning false keeps
    // UpdateInfo from writing over them.
    if (waitsForLevel) {
        if (CStaticText* name = m_window.Find<CStaticText>(kNameText)) {
            name->SetColor(kRed);
            name->SetText(FormatUIText(Word(kLevelNeeded), {task->Get_AcceptNeedMinGrade()}));
        }
        if (CStaticText* progress = m_window.Find<CStaticText>(kProgressText))
            progress->SetText(std::string());
        return false;
    }
    return true;
}

void CTaskTrackShow::OnClick(CWidget*)
{
    if (CRoleTask* book = CRoleTask::GetInstance())
        book->GoOnTrackTask(true);
}

// A change that carries a login flag is drawn quietly, so restoring progress at login raises no
// notice. The next five handlers are quiet in every case.
void CTaskTrackShow::OnUpdateMainInfo(CMainTaskChange& event) { UpdateInfo(event.loginFlag != 0); }
void CTaskTrackShow::OnUpdateTaoFaInfo(CConquerTaskChange&) { UpdateInfo(true); }
void CTaskTrackShow::OnTaoFaFinish(CConquerTaskFinish&) { UpdateInfo(true); }
void CTaskTrackShow::OnUpdateRiChangInfo(CDailyTaskChange&) { UpdateInfo(true); }
void CTaskTrackShow::OnRiChangFinish(CDailyTaskFinish&) { UpdateInfo(true); }
void CTaskTrackShow::OnVIPChanged(CVipChangeEvt&) { UpdateInfo(true); }

void CTaskTrackShow::OnRoleLevelChanged(CRoleAttrChanged& event)
{
    // Other attributes have no part in what the panel shows. On a new level the panel is redrawn
    // first and the book is told after that.
    if (event.nAttr != EPA_LEVEL)
        return;
    UpdateInfo(false);
    if (CRoleTask* book = CRoleTask::GetInstance())
        book->OnRoleLevelChanged();
}

void CTaskTrackShow::PlayTaskAni(bool accepted)
{
    // One effect at a time: a call while another is still held is ignored, not queued.
    if (m_pTaskEffect || !m_pTrackForm)
        return;
    const char* folder = accepted ? "animation/effect/ui/230/" : "animation/effect/ui/231/";
    const char* key = accepted ? "ui/230" : "ui/231";
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, info);
    COneAnimationShow* show = COneAnimationShow::CreateWithFile(folder);
    if (!show)
        return;
    show->SetAnimation(info.ActionID, 0, 1, 0, 0.1f);
    show->setVisible(true);
    show->setPosition(PixelToPhysical(-80), PixelToPhysical(-130));
    // The effect becomes a child of the window, so its position is relative to the panel and it
    // moves along with moveUI.
    m_pTrackForm->addChild(show, kEffectZ);
    m_pTaskEffect = show;
}

// Has to be called regularly while an effect runs. Until it clears m_pTaskEffect, the finished
// effect stays on the window and PlayTaskAni starts no new one.
void CTaskTrackShow::Update(float)
{
    if (!m_pTaskEffect || !m_pTaskEffect->PlayEnd())
        return;
    if (m_pTrackForm)
        m_pTrackForm->removeChild(m_pTaskEffect, true);
    m_pTaskEffect = nullptr;
}

void CTaskTrackShow::moveUI(bool up)
{
    if (!m_pTrackForm)
        return;
    m_bMovedUp = up;
    // Measured from the stored origin, not from the present position, so moving up twice rises no
    // further than once, and moving down ends at the origin even if the upward move was cut short.
    const float y = m_ptOrigin.y + (up ? PixelToPhysical(kMoveUp) : 0.f);
    m_pTrackForm->runAction(engine::MoveTo::create(0.1f, engine::Vec2(m_ptOrigin.x, y)));
}

} // namespace Dax
