// The task book in step with the game server: one handler per task message, each of
// which reads its whole payload before it changes the book, raises events or posts.
#include "Activity/Task/RoleTask.h"

#include <cstdlib>
#include <memory>

#include "Activity/Task/MainTask.h"
#include "Activity/Task/TaskMgr.h"
#include "Activity/Task/TaskTemplets.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Npc.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/AudioEngine.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/GameGuide.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "RoleTask.log";
const int kMainFinishedText = 101410103;
const int kMainAcceptedText = 101410104;
const int kDailyFinishedText = 101410105;
const int kRankProgressText = 101410155;
// Texts of the notices formed from table formats are held to these sizes.
const std::size_t kDailyNoticeBytes = 127;
const std::size_t kRankNoticeBytes = 511;
const std::size_t kPresageBytes = 1023;
// Function gates of the reminders.
const int kFunDaily = 303;
const int kFunConquer = 302;
const int kFunRank = 205;

// Without a dispatcher the event is dropped. Dispatching runs the listeners, and these may change
// the task lists, so record pointers should be looked up again afterwards.
void Raise(Event& event) {
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

void Notice(const std::string& text) {
    CNoticeMessageEvent notice;
    notice.strText = text;
    Raise(notice);
}

std::string Word(int id) {
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? words->GetLanguageData(id) : std::string();
}

void Post(unsigned int id, const CDataBuff& payload) {
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// A missing guide counts as closed, so no reminder is touched then.
bool FunOpen(int id) {
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(id);
}

// The dynamic cast makes one null result out of a missing manager, a missing template and a
// template of another class, so callers need a single test.
const CMainTask* MainTemplate(int taskId) {
    CTaskMgr* tasks = CTaskMgr::GetInstance();
    return tasks ? dynamic_cast<const CMainTask*>(tasks->GetTaskTempletObj(ETask_Main, static_cast<unsigned>(taskId)))
                 : nullptr;
}

// The item template's name; "" when it is missing or not an item.
std::string ItemName(int templateId) {
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CItem* item =
        templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned>(templateId))) : nullptr;
    return item ? item->GetItemName() : std::string();
}

// "(count/needed)".
std::string Progress(int count, int needed) {
    return "(" + std::to_string(count) + "/" + std::to_string(needed) + ")";
}

// The two parts of a reminder format around its first "_"; both empty without one.
void SplitFormat(const std::string& format, std::string& first, std::string& second) {
    // Only the first "_" cuts: "A_B_C" gives "A" and "B_C".
    const std::string::size_type cut = format.find('_');
    if (cut == std::string::npos) {
        first.clear();
        second.clear();
        return;
    }
    first = format.substr(0, cut);
    second = format.substr(cut + 1);
}

std::string PresageFormat(int sub) {
    CPresageLogic* presage = CPresageLogic::GetInstance();
    return presage ? presage->GetShowFormat(sub) : std::string();
}

// The target of a military-rank condition "[[value,target]]"; 0 when it does not match.
int RankTarget(const std::string& condition) {
    // For "[[3,50]]" the first number ends at the comma and the second is read as 50. The closing
    // brackets are not checked. A missing bracket, number or comma gives 0.
    const char* p = condition.c_str();
    if (p[0] != '[' || p[1] != '[')
        return 0;
    char* end = nullptr;
    std::strtol(p + 2, &end, 10);
    if (end == p + 2 || *end != ',')
        return 0;
    const char* second = end + 1;
    const long long target = std::strtoll(second, &end, 10);
    if (end == second)
        return 0;
    // Held to the int range before the cast, so 3000000000 becomes 2147483647.
    return target > 2147483647LL ? 2147483647 : (target < -2147483647LL - 1 ? -2147483647 - 1 : static_cast<int>(target));
}

}  // namespace

CRoleTask::CRoleTask() : CSingleton<CRoleTask>("Classes/Activity/Task/RoleTask", "CRoleTask", 52) {}

CRoleTask::~CRoleTask() {
    Destroy();
    m_monsterInfos.clear();
}

void CRoleTask::Init() {
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        m_listeners.Listen(bus, CPresageClick::EventName, this, &CRoleTask::OnPresageClick);
}

// Stops listening and empties the task lists. The target monsters are not cleared here but in the
// destructor, and Init must run again before reminder clicks are heard.
void CRoleTask::Destroy() {
    m_listeners.Clear();
    DestroyDaily();
    DestroyConquery();
    DestroyMain();
    DestroyTreasureHunt();
    DestroyAbleAct();
    DestroyRankTask();
}

// Returns whether the id belongs to the task book, not whether the message was good: a short
// payload is logged and still returns true. Handlers report nothing themselves; the reader's
// Failed flag, left set by them, is what triggers the log line.
bool CRoleTask::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    CDataParse in;
    // A null payload is read with length 0, whatever length says.
    in.SetData(payload, payload ? length : 0, true);
    switch (id) {
    case MsgId::kRankInfo: _OnRankInfo(in); break;
    case MsgId::kRankChange: _OnRankChange(in); break;
    case MsgId::kTaskList: _OnLoginSnapshot(in); break;
    case MsgId::kTaskReport: _OnTaskFinished(in); break;
    case MsgId::kProPackageList: _OnAbleActList(in); break;
    case MsgId::kMainTaskUpdate: _OnMainUpdate(in); break;
    case MsgId::kDailyTaskUpdate: _OnDailyUpdate(in); break;
    case MsgId::kConquerTaskUpdate: _OnConquerUpdate(in); break;
    case MsgId::kConquerTaskCombined: _OnConquerCombined(in); break;
    case MsgId::kProPackageEnd: SendMsg(MsgId::kProPackageClose, nullptr, 0); break;
    case MsgId::kConquerTaskList: _OnConquerList(in); break;
    case MsgId::kTargetMonster: _OnMonsters(in, false); break;
    case MsgId::kTreasureHuntTask: _OnTreasureHunt(in); break;
    case MsgId::kTargetMonsterList: _OnMonsters(in, true); break;
    case MsgId::kRankTaskLists: _OnRankLists(in); break;
    case MsgId::kRankTaskProgress: _OnRankProgress(in); break;
    case MsgId::kRankTaskFinished: _OnRankFinished(in); break;
    // The values are read and discarded, so that a short message is still noticed below.
    case MsgId::kRankTaskMark: {
        in.ReadINT_64();
        in.ReadINT();
        in.ReadINT();
        break;
    }
    case MsgId::kTaskValue: in.ReadINT(); break;
    case MsgId::kTaskValues: {
        in.ReadINT();
        in.ReadINT();
        break;
    }
    case MsgId::kTransferEnded:
        // Only a reset armed before (by a fly request) acts: every other arrival keeps the
        // hero's actions, a cross-map travel among them.
        isResetAutoFight();
        return true;
    // These ids return before the length check, so nothing is logged for them. An id outside both
    // ranges gives false.
    default:
        // The rest of the two ranges is the book's and does nothing.
        return (id >= MsgId::kRankInfo && id <= MsgId::kRankTaskMark) ||
               (id >= MsgId::kTaskList && id <= MsgId::kTaskValues);
    }
    if (in.Failed()) Sarnik::CLog::Log(kLog, "task message %u short (%u bytes): dropped", id, length);
    return true;
}

// ---- military rank ----

void CRoleTask::_OnRankInfo(CDataParse& in) {
    const int level = in.ReadINT();
    const int exp = in.ReadINT();
    const int day = in.ReadINT();
    if (in.Failed())
        return;
    m_rankInfo.rankLevel = level;
    m_rankInfo.rankExp = exp;
    m_nDayRankExp = day;
    CRankUpdate updated;
    Raise(updated);
}

// This message carries no level, so rankLevel keeps the value from the last _OnRankInfo.
void CRoleTask::_OnRankChange(CDataParse& in) {
    const int exp = in.ReadINT();
    const int change = in.ReadINT();
    const int day = in.ReadINT();
    if (in.Failed())
        return;
    m_rankInfo.rankExp = exp;
    m_nRankChangeValue = change;
    m_nDayRankExp = day;
    CRankChanged changed;
    Raise(changed);
}

void CRoleTask::_OnRankLists(CDataParse& in) {
    List<RankTaskInfo> open;
    if (!ReadRecordsOf(in, open, ReadRankTaskInfo))
        return;
    std::vector<int> finished;
    const short count = in.ReadINT16();
    // A negative count passes as an empty list.
    for (short i = 0; i < count && !in.Failed(); ++i) {
        const int value = in.ReadINT();
        if (!in.Failed()) finished.push_back(value);
    }
    if (in.Failed())
        return;
    // The held lists are dropped only now, after both new ones have been read completely.
    DestroyRankTask();
    m_rankTaskList = std::move(open);
    m_completeRankTaskList = std::move(finished);
}

// For a task already open only the progress is replaced, and the notice is built from the rank
// template. An unknown task is added as a new open one, without a notice. In both cases the change
// event and the reminder follow.
void CRoleTask::_OnRankProgress(CDataParse& in) {
    std::unique_ptr<RankTaskInfo> read(new RankTaskInfo());
    if (!ReadRankTaskInfo(in, *read))
        return;
    RankTaskInfo* open = nullptr;
    for (const auto& task : m_rankTaskList)
        if (task->rankTaskId == read->rankTaskId) {
            open = task.get();
            break;
        }
    if (open) {
        open->progress = read->progress;
        CTaskMgr* tasks = CTaskMgr::GetInstance();
        const CRankTask* rank =
            tasks ? dynamic_cast<const CRankTask*>(
                        tasks->GetTaskTempletObj(ETask_Rank, static_cast<unsigned>(read->rankTaskId)))
                  : nullptr;
        // The notice needs the template for its name and target, and at least one progress entry
        // for its count; lacking either, it is left out while the progress is still stored.
        if (rank && !read->progress.empty())
            Notice(FormatUIValues(Word(kRankProgressText),
                                  {rank->GetName(), read->progress.front().progress, RankTarget(rank->GetCondition())},
                                  kRankNoticeBytes));
    } else {
        m_rankTaskList.push_back(std::move(read));
    }
    CRankTaskChanged changed;
    Raise(changed);
    if (FunOpen(kFunRank) && !m_rankTaskList.empty()) _RankPresage();
}

void CRoleTask::_OnRankFinished(CDataParse& in) {
    const int rankTaskId = in.ReadINT();
    // The second value is not used, but it must be present for the message to count as complete.
    in.ReadINT();
    if (in.Failed())
        return;
    // The id moves from the open list to the finished one, so that the total shown by
    // _RankPresage, finished plus open, stays the same for a task that was open.
    m_completeRankTaskList.push_back(rankTaskId);
    for (auto it = m_rankTaskList.begin(); it != m_rankTaskList.end(); ++it)
        if ((*it)->rankTaskId == rankTaskId) {
            m_rankTaskList.erase(it);
            break;
        }
    CDataBuff notice;
    notice.PushInt(rankTaskId);
    Post(MsgId::kRankTaskNotice, notice);
    CRankFinished finished;
    Raise(finished);
    // The reminder goes away once no open task is left. The list is tested after the event, so
    // changes made by listeners count.
    if (FunOpen(kFunRank) && m_rankTaskList.empty()) _RemovePresage(kPresageRank);
}

// ---- the login snapshot ----

void CRoleTask::_OnLoginSnapshot(CDataParse& in) {
    // Everything goes into local lists first. Until the last value has been read, a short snapshot
    // leaves the book as it was.
    const int daily = in.ReadINT();
    const int conquer = in.ReadINT();
    const int extra = in.ReadINT();
    const int devour = in.ReadINT();
    List<DailyTaskInfo> dailyList;
    List<ConquerTaskInfo> conquerList;
    List<MainTaskInfo> mainList;
    List<TreasureHuntTaskInfo> huntList;
    List<ItemInfo> ableAct;
    // The readers are tried from left to right, which is the order of the lists on the wire;
    // changing the order of the terms would misread the data.
    if (in.Failed() || !_ReadDaily(in, dailyList) || !_ReadConquer(in, conquerList) || !_ReadMain(in, mainList) ||
        !_ReadTreasureHunt(in, huntList) || !_ReadAbleAct(in, ableAct))
        return;
    const int loginExtra = in.ReadINT();
    if (in.Failed())
        return;

    // The counts are stored before the lists and the reminders, since the reminders further down
    // choose their text by them.
    m_nDailyAcceptCount = daily;
    m_nConquerAcceptCount = conquer;
    m_nConquerExtraCount = extra;
    m_nDevourCount = devour;
    _PutDaily(dailyList);
    _PutConquer(conquerList);
    // An empty list leaves the former selection in place.
    if (!m_conquerList.empty()) SetSelectTaFaID(m_conquerList.front()->instanceId);
    // Its listeners see the old palace-hunt and package lists still.
    _PutMain(mainList);
    _PutTreasureHunt(huntList);
    _PutAbleAct(ableAct);
    m_nLoginExtraValue = loginExtra;
    if (CGameGuide* guide = CGameGuide::GetInstance()) guide->CheckFirst();

    _MainPresage(kMainPresageAfterLogin);
    if (FunOpen(kFunDaily)) {
        // Below the limit the reminder shows the accepted count; once the limit is reached it is
        // removed.
        if (m_nDailyAcceptCount <= kDailyTaskLimit - 1)
            _DailyPresage();
        else
            _RemovePresage(kPresageDaily);
    }
    // A held conquer task comes first and its monster is named. Without one, the number still open
    // today is shown, and when none is left the reminder is removed.
    if (FunOpen(kFunConquer)) {
        if (!m_conquerList.empty())
            _ConquerMonsterPresage();
        else if (m_nConquerAcceptCount <= kConquerPerDay - 1)
            _ConquerCountPresage();
        else
            _RemovePresage(kPresageConquer);
    }
    if (FunOpen(kFunRank)) {
        if (m_rankTaskList.empty())
            _RemovePresage(kPresageRank);
        else
            _RankPresage();
    }
}

// ---- completions ----

void CRoleTask::_OnTaskFinished(CDataParse& in) {
    const unsigned char kind = in.ReadUINT8();
    const int taskId = in.ReadINT();
    const unsigned long long instanceId = in.ReadINT_64();
    const int noPrompt = in.ReadINT();
    if (in.Failed())
        return;
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && !settings->getClientValue(CLIENT_SOUND_OFF))
        if (const char* sound = settings->GetAudioPath(AUDIO_TASK_FINISHED))
            engine::AudioEngine::getInstance()->playEffect(sound);

    switch (kind) {
    case 0: {
        // Kept until the next _OnMainUpdate, which takes it as the sign that the update brings the
        // following task.
        m_bMainFinishedFlag = true;
        CMainTaskFinish finished;
        finished.taskId = taskId;
        Raise(finished);
        const CMainTask* main = MainTemplate(taskId);
        Notice(main ? "【" + main->Get_Name() + "】 " + Word(kMainFinishedText) : Word(kMainFinishedText));
        // Cleared so that the record, which the next update fills with another task, starts with
        // its goal notice not shown.
        if (MainTaskInfo* current = GetMainTask()) current->goalNoticeShown = 0;
        break;
    }
    case 1: {
        if (CBackPackage* bag = CBackPackage::GetInstance()) bag->_TaskOverItemPrompt();
        // Done before the deletion below, because the prompt takes its item and picture from the
        // record. With two or more tasks held, at least one remains afterwards.
        if (m_conquerList.size() >= 2 && noPrompt == 0) {
            const ConquerTaskInfo* record = GetConquerTaskInfo(instanceId);
            // Both stay empty when the task is not held or its monster type has no picture; the
            // prompt is posted all the same.
            std::string itemName, picture;
            if (record) {
                if (!record->rewardItems.empty()) itemName = ItemName(record->rewardItems.front().nTemplateId);
                switch (GetMonsterType(record->killSpec.targetId)) {
                case 1: picture = "task_frame_taofa16.png"; break;
                case 2: picture = "task_frame_taofa15.png"; break;
                case 3: picture = "task_frame_taofa8.png"; break;
                default: break;
                }
            }
            CDataBuff prompt;
            prompt.PushBool(true);
            prompt.PushInt(taskId);
            prompt.PushString(itemName);
            prompt.PushString(picture);
            Post(MsgId::kTaskRewardPrompt, prompt);
        }
        DeleteConquerTask(instanceId);
        _SelectFirstConquer();
        // _SelectFirstConquer does nothing on an empty list, so the selection is reset here to 0.
        if (m_conquerList.empty()) SetSelectTaFaID(0);
        CConquerTaskFinish finished;
        finished.instanceId = instanceId;
        Raise(finished);
        // Judged after the event, so the reminder fits the list as the listeners left it.
        if (FunOpen(kFunConquer)) {
            if (!m_conquerList.empty())
                _ConquerMonsterPresage();
            else if (m_nConquerAcceptCount >= kConquerPerDay)
                _RemovePresage(kPresageConquer);
            else
                _ConquerCountPresage();
        }
        break;
    }
    case 3: {
        DelTreasureHuntTask();
        CEpalaceHuntTaskFinishRes finished;
        Raise(finished);
        break;
    }
    default: {
        // Under the limit the prompt shows the reward of the daily task still held and names its
        // first item. The record is not removed here; the next _OnDailyUpdate replaces it.
        if (m_nDailyAcceptCount <= kDailyTaskLimit - 1 && noPrompt == 0) {
            if (const DailyTaskInfo* daily = GetDailyTaskInfo()) {
                CDataBuff prompt;
                prompt.PushBool(false);
                prompt.PushInt(daily->rewardId);
                prompt.PushString(daily->rewardItems.empty() ? std::string()
                                                             : ItemName(daily->rewardItems.front().nTemplateId));
                prompt.PushString("task_frame_taofa1.png");
                Post(MsgId::kTaskRewardPrompt, prompt);
            } else {
                // A prompt without its reward would show nothing worth a tap.
                Sarnik::CLog::Log(kLog, "daily task %d finished without a daily record: no reward prompt", taskId);
            }
        } else if (m_nDailyAcceptCount == kDailyTaskLimit) {
            // At the limit the daily record is dropped without a prompt, and the reminder goes too
            // if the function is open.
            DestroyDaily();
        }
        if (FunOpen(kFunDaily) && m_nDailyAcceptCount == kDailyTaskLimit) _RemovePresage(kPresageDaily);
        // Read and cleared by the next _OnDailyUpdate, which then shows the finished notice with
        // the new count.
        m_bDailyFinishedFlag = true;
        CDailyTaskFinish finished;
        Raise(finished);
        break;
    }
    }
}

// ---- the package ----

void CRoleTask::_OnAbleActList(CDataParse& in) {
    // A negative count is ignored, 0 closes the package, and a positive count replaces the held
    // items.
    const short count = in.ReadINT16();
    if (in.Failed() || count < 0)
        return;
    if (count == 0) {
        SendMsg(MsgId::kProPackageClose, nullptr, 0);
        return;
    }
    List<ItemInfo> read;
    for (short i = 0; i < count; ++i) {
        std::unique_ptr<ItemInfo> record(new ItemInfo());
        // One short record gives up the whole list: the items read so far are freed and the held
        // ones stay.
        if (!ReadTaskItemInfo(in, *record))
            return;
        read.push_back(std::move(record));
    }
    DestroyAbleAct();
    _PutAbleAct(read);
}

// ---- main, daily and conquer updates ----

void CRoleTask::_OnMainUpdate(CDataParse& in) {
    MainTaskInfo update;
    if (!ReadMainTaskInfo(in, update))
        return;
    MainTaskInfo* current = GetMainTask();
    if (current) {
        current->taskId = update.taskId;
        current->state = update.state;
        current->goodsProgress = update.goodsProgress;
        current->killProgress = update.killProgress;
        current->intList = update.intList;
    }
    const CMainTask* main = current ? MainTemplate(update.taskId) : nullptr;
    if (main && !m_bMainFinishedFlag) {
        // m_bMainReferStarted lets the hand-in start once; further updates of the same finished
        // task would otherwise start it again. It is cleared when the following task arrives.
        if (MainTaskIsFinish() && !m_bMainReferStarted) {
            m_bMainReferStarted = true;
            CRole* hero = CRole::GetInstance();
            // Automatic fighting is switched off before the hand-in is started.
            if (hero && hero->IsOpenAutoFight()) hero->EnableAutoFight(false, 0);
            AutoReferMainTask(current->taskId);
            CDataBuff ani;
            ani.PushBool(false);
            Post(MsgId::kTaskTrackAni, ani);
        }
    } else if (main) {
        // The task that follows a finished one: go for it at once.
        m_bMainReferStarted = false;
        // Both flags are cleared before the new task is begun, so the next update counts as
        // ordinary progress.
        m_bMainFinishedFlag = false;
        AutoDoMainTask(current->taskId);
        CDataBuff ani;
        ani.PushBool(true);
        Post(MsgId::kTaskTrackAni, ani);
        Notice(Word(kMainAcceptedText) + "【" + main->Get_Name() + "】");
        _MainPresage(kMainPresageAfterUpdate);
    }
    CMainTaskChange changed;
    changed.loginFlag = 0;
    Raise(changed);
}

// The message carries the whole daily task, so the held record is replaced and not merged. The
// finished notice for the previous task comes first, then the kill progress of the new record.
void CRoleTask::_OnDailyUpdate(CDataParse& in) {
    const int count = in.ReadINT();
    std::unique_ptr<DailyTaskInfo> read(new DailyTaskInfo());
    if (in.Failed() || !ReadDailyTaskInfo(in, *read))
        return;
    _FillDaily(*read);
    m_nDailyAcceptCount = count;
    if (m_bDailyFinishedFlag) {
        m_bDailyFinishedFlag = false;
        Notice(FormatUIValues(Word(kDailyFinishedText), {count}, kDailyNoticeBytes));
    }
    // The list is emptied before the push, so it holds one daily task and front() is the one just
    // read.
    DestroyDaily();
    m_dailyList.push_back(std::move(read));
    DailyTaskInfo& daily = *m_dailyList.front();
    if (!daily.killProgress.empty() && !m_bOneKeyFinish) {
        const int kills = daily.killProgress.front().count;
        // Tested before killReached is set below, so the kill that reaches the goal is still
        // announced, for example as "(10/10)".
        if (!daily.killReached)
            Notice(GetMonsterName(daily.killSpec.targetId, true) + " " + Progress(kills, daily.killSpec.count));
        if (kills == daily.killSpec.count) daily.killReached = 1;
    }
    // Compares for equality with the needed count, as the kill goal does, and looks at the first
    // entry only.
    const bool goodsMet = !daily.goodsProgress.empty() && daily.goodsProgress.front().count == daily.goodsSpec.count;
    if (goodsMet) {
        CRole* hero = CRole::GetInstance();
        if (hero && hero->IsOpenAutoFight()) hero->EnableAutoFight(false, 0);
    }
    // Worked out before DestroyDaily, after which the daily reference must not be used.
    const bool killsMet = !daily.killProgress.empty() && daily.killProgress.front().count == daily.killSpec.count;
    // The last daily task of the day is done.
    if (m_nDailyAcceptCount == kDailyTaskLimit && (killsMet || goodsMet)) DestroyDaily();
    CDailyTaskChange changed;
    Raise(changed);
    if (m_nDailyAcceptCount <= kDailyTaskLimit - 1) _DailyPresage();
}

// Merges the update into the held task with the same instance id: the first kill count and the
// rewards are copied, the other fields stay. The three counters are stored even when no such task
// is held.
void CRoleTask::_OnConquerUpdate(CDataParse& in) {
    const int accepted = in.ReadINT();
    const int extra = in.ReadINT();
    const int devour = in.ReadINT();
    ConquerTaskInfo update;
    if (in.Failed() || !ReadConquerTaskInfo(in, update))
        return;
    m_nConquerAcceptCount = accepted;
    m_nConquerExtraCount = extra;
    m_nDevourCount = devour;
    ConquerTaskInfo* record = GetConquerTaskInfo(update.instanceId);
    if (record && !record->killProgress.empty() && !update.killProgress.empty()) {
        const int kills = update.killProgress.front().count;
        record->killProgress.front().count = kills;
        record->rewardExp = update.rewardExp;
        record->rewardCoin = update.rewardCoin;
        record->rewardZq = update.rewardZq;
        record->rewardPrestige = update.rewardPrestige;
        record->rewardBindYuanBao = update.rewardBindYuanBao;
        // As with the daily task, the notice precedes the setting of killReached, so the last kill
        // is shown once and later updates stay silent.
        if (!record->killReached)
            Notice(GetMonsterName(record->killSpec.targetId, true) + " " + Progress(kills, record->killSpec.count));
        CConquerTaskChange changed;
        changed.instanceId = record->instanceId;
        Raise(changed);
        // Set by _OnConquerCombined. The combine event waits for this update, so its listeners
        // find the remaining task with its new count and rewards.
        if (m_bConquerCombinedFlag) {
            m_bConquerCombinedFlag = false;
            CConquerTaskCombine combined;
            Raise(combined);
        }
        // The listeners may have changed the list: look the task up again.
        if (ConquerTaskInfo* still = GetConquerTaskInfo(update.instanceId))
            if (kills == still->killSpec.count) still->killReached = 1;
    }
    // A held task is named by its monster; otherwise the number left today is shown while the
    // limit is not reached.
    if (!m_conquerList.empty())
        _ConquerMonsterPresage();
    else if (m_nConquerAcceptCount <= kConquerPerDay - 1)
        _ConquerCountPresage();
}

void CRoleTask::_OnConquerCombined(CDataParse& in) {
    const unsigned long long instanceId = in.ReadINT_64();
    if (in.Failed())
        return;
    // Removes one task and moves the selection to the first that is left. No event is raised here;
    // the flag hands that to the next _OnConquerUpdate.
    DeleteConquerTask(instanceId);
    m_bConquerCombinedFlag = true;
    _SelectFirstConquer();
}

void CRoleTask::_OnConquerList(CDataParse& in) {
    const int accepted = in.ReadINT();
    const int extra = in.ReadINT();
    const int devour = in.ReadINT();
    List<ConquerTaskInfo> read;
    if (in.Failed() || !_ReadConquer(in, read))
        return;
    m_nConquerAcceptCount = accepted;
    m_nConquerExtraCount = extra;
    m_nDevourCount = devour;
    _PutConquer(read);
    _SelectFirstConquer();
    CConquerTaskChange changed;
    // 0 stands for the whole list, since no single task changed.
    changed.instanceId = 0;
    Raise(changed);
    if (FunOpen(kFunConquer)) {
        // The number left today takes precedence here, and the monster is named once the daily
        // limit is reached; the login snapshot tests the held task first.
        if (m_nConquerAcceptCount <= kConquerPerDay - 1)
            _ConquerCountPresage();
        else if (!m_conquerList.empty())
            _ConquerMonsterPresage();
    }
}

void CRoleTask::_SelectFirstConquer() {
    if (!m_conquerList.empty()) SetSelectTaFaID(m_conquerList.front()->instanceId);
}

// ---- target monsters and the palace hunt ----

void CRoleTask::_OnMonsters(CDataParse& in, bool list) {
    // Both message forms end up in one local list, so a single record and a list are stored in the
    // same way.
    List<TargetMonsterInfo> read;
    if (list) {
        if (!ReadRecordsOf(in, read, ReadTargetMonsterInfo))
            return;
    } else {
        std::unique_ptr<TargetMonsterInfo> one(new TargetMonsterInfo());
        if (!ReadTargetMonsterInfo(in, *one))
            return;
        read.push_back(std::move(one));
    }
    for (std::unique_ptr<TargetMonsterInfo>& record : read) {
        const unsigned long long key = MonsterKey(record->monsterId, record->lineNum);
        // The key joins monster and line, so the same monster on two lines has two records. A
        // record with a known key replaces and frees the old one, and all others are kept; a
        // pointer to the old record must not be held across this.
        m_monsterInfos[key] = std::move(record);
    }
    if (list) SendMsg(MsgId::kKillBossActivity, nullptr, 0);
}

void CRoleTask::_OnTreasureHunt(CDataParse& in) {
    std::unique_ptr<TreasureHuntTaskInfo> read(new TreasureHuntTaskInfo());
    if (!ReadTreasureHuntTaskInfo(in, *read))
        return;
    _FillTreasureHunt(*read);
    // With no palace hunt held, the task is added and announced. Otherwise the message is taken as
    // progress on the held task with the same id.
    if (m_treasureHuntList.empty()) {
        // The event takes its id before the record is moved into the list, because read is empty
        // after that.
        CEpalaceHuntTaskAdd added;
        added.palaceTaskId = read->palaceTaskId;
        m_treasureHuntList.push_back(std::move(read));
        Raise(added);
        return;
    }
    TreasureHuntTaskInfo* record = GetTreasureHuntTaskInfo(read->palaceTaskId);
    // A second palace-hunt task is never added while one is held.
    if (!record || record->killProgress.empty() || read->killProgress.empty())
        return;
    const int kills = read->killProgress.front().count;
    record->killProgress.front().count = kills;
    for (int i = 0; i < 5; ++i) record->values[i] = read->values[i];
    // Copied out because listeners to the event below may remove the record; after Raise the
    // record pointer is not used.
    const int palaceTaskId = record->palaceTaskId;
    const int needed = record->killSpec.count;
    if (!record->killReached) Notice(GetMonsterName(record->killSpec.targetId, true) + " " + Progress(kills, needed));
    CEpalaceHuntTaskChange changed;
    changed.palaceTaskId = palaceTaskId;
    changed.progressText = Progress(kills, needed);
    Raise(changed);
    // The finish event follows the change event and carries the same text, such as "(5/5)". The
    // task is looked up again before it is marked, and the event is raised even if it has gone.
    if (kills == needed) {
        if (TreasureHuntTaskInfo* still = GetTreasureHuntTaskInfo(palaceTaskId)) still->killReached = 1;
        CEpalaceHuntTaskFinish finished;
        finished.palaceTaskId = palaceTaskId;
        finished.progressText = changed.progressText;
        Raise(finished);
    }
}

// ---- the to-do reminders ----

void CRoleTask::_PostPresage(int sub, const std::string& text) {
    // The same payload goes out under one of two ids: a reminder already on show gets a new text,
    // any other is added. Without the reminder logic it counts as not shown.
    CPresageLogic* presage = CPresageLogic::GetInstance();
    CDataBuff payload;
    payload.PushInt(sub);
    payload.PushString(text);
    Post(presage && presage->HasItem(sub) ? MsgId::kPresageText : MsgId::kPresageAdd, payload);
}

void CRoleTask::_RemovePresage(int sub) {
    CDataBuff payload;
    payload.PushInt(sub);
    Post(MsgId::kPresageDel, payload);
}

void CRoleTask::_MainPresage(int threshold) {
    // Posts nothing unless the held main task lies above the threshold id and the hero has reached
    // its lowest level. The text then names what to do next: a monster, an item or the NPC for the
    // hand-in.
    int taskId = 0;
    unsigned char state = 0;
    if (!GetMainTaskID(taskId, state) || taskId <= threshold)
        return;
    const MainTaskInfo* current = GetMainTask();
    const CMainTask* main = MainTemplate(taskId);
    CRole* hero = CRole::GetInstance();
    if (!current || !main || !hero || static_cast<int>(hero->GetLevel()) < main->Get_AcceptNeedMinGrade())
        return;
    std::string first, second;
    SplitFormat(PresageFormat(kPresageMain), first, second);
    // The task name is the fallback when the item or NPC template is missing.
    std::string text = main->Get_Name();
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // Kills take precedence over goods, and the NPC is used when the task has neither. The part of
    // the format after "_" is for monsters; the part before it serves items and NPCs alike.
    if (!current->killProgress.empty()) {
        text = FormatUIValues(second, {GetMonsterName(current->killProgress.front().id, false)}, kPresageBytes);
    } else if (!current->goodsProgress.empty()) {
        CItem* item = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(
                                      ECT_ITEM, static_cast<unsigned>(current->goodsProgress.front().id)))
                                : nullptr;
        if (item) text = FormatUIValues(first, {item->GetItemName()}, kPresageBytes);
    } else {
        CNpc* npc = templates ? dynamic_cast<CNpc*>(
                                    templates->GetTempletObj(ECT_NPC, static_cast<unsigned>(main->Get_EndNpc())))
                              : nullptr;
        if (npc) text = FormatUIValues(first, {npc->GetName()}, kPresageBytes);
    }
    _PostPresage(kPresageMain, text);
}

void CRoleTask::_DailyPresage() {
    _PostPresage(kPresageDaily, FormatUIValues(PresageFormat(kPresageDaily), {m_nDailyAcceptCount}, kPresageBytes));
}

void CRoleTask::_ConquerCountPresage() {
    std::string first, second;
    SplitFormat(PresageFormat(kPresageConquer), first, second);
    // The part before "_" takes the number left, which is the daily limit minus the accepted
    // count. Callers make sure that this is at least 1.
    _PostPresage(kPresageConquer,
                 FormatUIValues(first, {static_cast<long long>(kConquerPerDay) - m_nConquerAcceptCount}, kPresageBytes));
}

void CRoleTask::_ConquerMonsterPresage() {
    if (m_conquerList.empty())
        return;
    // Stands for the first held task, the one that _SelectFirstConquer selects. A task without
    // kill progress has no monster to name and leaves the reminder as it is.
    const ConquerTaskInfo* task = GetConquerTaskInfo(m_conquerList.front()->instanceId);
    if (!task || task->killProgress.empty())
        return;
    std::string first, second;
    SplitFormat(PresageFormat(kPresageConquer), first, second);
    _PostPresage(kPresageConquer,
                 FormatUIValues(second, {GetMonsterName(task->killProgress.front().id, false)}, kPresageBytes));
}

void CRoleTask::_RankPresage() {
    // With 3 finished and 2 open tasks the format gets 3 and 5.
    const long long finished = static_cast<long long>(m_completeRankTaskList.size());
    const long long all = finished + static_cast<long long>(m_rankTaskList.size());
    _PostPresage(kPresageRank, FormatUIValues(PresageFormat(kPresageRank), {finished, all}, kPresageBytes));
}

}  // namespace Dax
