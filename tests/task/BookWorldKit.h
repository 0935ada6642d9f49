/*
 * BookWorld carries a test through one path: WriteAssets puts the tables and to-do formats on
 * disk, Enter starts the world and attaches the listeners, and Play sends encoded server messages
 * and runs frames until they are handled. The test then drains m_events.Take, TakePosts and
 * TakeSounds; a drain empties its own record, so a second call reports just what came in between.
 * Describe flattens the book into text that two moments can be compared by. The builders at the
 * end fill records, and One, Ints, Finished and Rank yield bytes that Play accepts. Enter has to
 * run first, because it also throws away the sounds and handled messages that world entry left
 * behind.
 */
#pragma once
// The whole client in the game world against a loopback game server, for the task
// book: task, monster, item and NPC tables written before the launch, the to-do
// formats and UI texts the book forms its lines from, and three records of what a
// task message did - the task events and notices on the public bus in order, the
// client messages the book posted (decoded), and the completion sounds played.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Activity/Task/RoleTask.h"
#include "Engine/AudioEngine.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "ShowObject/GameGuide.h"
#include "fixtures/BagRecords.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/PresageTable.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TaskMessages.h"

namespace booktest {

// Templates of the kit's tables.
enum : int {
    // These ids are the keys of the rows that WriteAssets writes, and the counts and names beside
    // them repeat those rows. Change an id, count or name together with its row and with the
    // expected lines in the tests.
    kWolf = 2001,     // monster, type 1 "狼"
    kTiger = 2002,    // type 2 "虎"
    kDragon = 2003,   // type 3 "龙"
    kHerb = 5001,     // item "灵草"
    kElder = 3001,    // NPC "老者"
    kHunt = 10600,    // main task "寻踪": 3 wolves
    kNext = 10601,    // main task "续章": 5 tigers
    kOld = 10535,     // main task "旧事": 3 wolves
    kGather = 10700,  // main task "采药": 2 herbs (goods)
    kTalk = 10710,    // main task "问路": nothing to do, hand in at the elder
    kLost = 10720,    // main task "迷途": nothing to do, hand-in NPC without template
    kHigh = 10800,    // main task "高处": level 99 needed
    kConquerTiger = 401,   // conquer "讨@2002_30_12_88_104"
    kConquerDragon = 402,  // conquer "2003_1_12_5_5"
    kConquerWolf = 403,    // conquer "2001_2_12_5_5"
    kDailyWolves = 501,    // daily: 10 wolves
    kDailyHerbs = 502,     // daily: 5 herbs
    kRankTask = 601,       // rank task "军令", target 8
    kPalace = 9,           // palace-hunt task: 4 wolves
};

// The to-do formats and texts of the kit.
const char* const kMainFormat = "取%s_杀%s";
// WriteAssets puts each format into the to-do rows of one sub type: 14 main, 15 daily, 16 conquer,
// 19 rank. The order and kind of the placeholders are part of the contract; here a single integer
// 3 gives "日常3".
const char* const kDailyFormat = "日常%d";
const char* const kConquerFormat = "可接%d_讨%s";
const char* const kRankFormat = "军%d/%d";

// Every task event and notice on the public bus, as a line in order.
class TaskEvents : public CObjectBase {
public:
    // No argument names the event, so the parameter type of the handler decides what is heard. A
    // new event needs a handler taking that type and a Listen line here.
    void Attach(CEventDispatcher* bus) {
        m_set.Listen(bus, this, &TaskEvents::OnMainChange);
        m_set.Listen(bus, this, &TaskEvents::OnMainFinish);
        m_set.Listen(bus, this, &TaskEvents::OnDailyChange);
        m_set.Listen(bus, this, &TaskEvents::OnDailyFinish);
        m_set.Listen(bus, this, &TaskEvents::OnConquerChange);
        m_set.Listen(bus, this, &TaskEvents::OnConquerFinish);
        m_set.Listen(bus, this, &TaskEvents::OnCombine);
        m_set.Listen(bus, this, &TaskEvents::OnHuntAdd);
        m_set.Listen(bus, this, &TaskEvents::OnHuntChange);
        m_set.Listen(bus, this, &TaskEvents::OnHuntFinish);
        m_set.Listen(bus, this, &TaskEvents::OnHuntRes);
        m_set.Listen(bus, this, &TaskEvents::OnRankUpdate);
        m_set.Listen(bus, this, &TaskEvents::OnRankChanged);
        m_set.Listen(bus, this, &TaskEvents::OnRankTask);
        m_set.Listen(bus, this, &TaskEvents::OnRankFinished);
        m_set.Listen(bus, this, &TaskEvents::OnNotice);
    }
    // Lines already recorded stay in m_seen, so Take still returns them after the listeners are
    // gone.
    void Detach() { m_set.Clear(); }
    // The swap hands over the lines and leaves m_seen empty, so the next call starts from nothing
    // and no line is reported twice.
    std::vector<std::string> Take() {
        std::vector<std::string> out;
        out.swap(m_seen);
        return out;
    }

private:
    // The flag is written as a number after the name, so a change with loginFlag 1 reads
    // "MainTaskChange 1".
    void OnMainChange(CMainTaskChange& e) { Add("MainTaskChange " + std::to_string(e.loginFlag)); }
    void OnMainFinish(CMainTaskFinish& e) { Add("MainTaskFinish " + std::to_string(e.taskId)); }
    void OnDailyChange(CDailyTaskChange&) { Add("DailyTaskChange"); }
    void OnDailyFinish(CDailyTaskFinish&) { Add("DailyTaskFinish"); }
    void OnConquerChange(CConquerTaskChange& e) { Add("ConquerTaskChange " + std::to_string(e.instanceId)); }
    void OnConquerFinish(CConquerTaskFinish& e) { Add("ConquerTaskFinish " + std::to_string(e.instanceId)); }
    void OnCombine(CConquerTaskCombine&) { Add("ConquerTaskCombine"); }
    void OnHuntAdd(CEpalaceHuntTaskAdd& e) { Add("EpalaceHuntTaskAdd " + std::to_string(e.palaceTaskId)); }
    void OnHuntChange(CEpalaceHuntTaskChange& e) {
        // The word here is "EpalaceHuntChange", without the "Task" that the add and finish lines
        // have; expected lists must spell it that way. For palace task 9 the line is
        // "EpalaceHuntChange 9 " followed by the progress text.
        Add("EpalaceHuntChange " + std::to_string(e.palaceTaskId) + " " + e.progressText);
    }
    void OnHuntFinish(CEpalaceHuntTaskFinish& e) {
        Add("EpalaceHuntTaskFinish " + std::to_string(e.palaceTaskId) + " " + e.progressText);
    }
    void OnHuntRes(CEpalaceHuntTaskFinishRes&) { Add("EpalaceHuntTaskFinishRes"); }
    void OnRankUpdate(CRankUpdate&) { Add("RankUpdate"); }
    void OnRankChanged(CRankChanged&) { Add("RankChanged"); }
    void OnRankTask(CRankTaskChanged&) { Add("RankTaskChanged"); }
    void OnRankFinished(CRankFinished&) { Add("RankFinished"); }
    void OnNotice(CNoticeMessageEvent& e) { Add("Notice " + e.strText); }
    void Add(const std::string& line) { m_seen.push_back(line); }

    CListenerSet m_set;
    // Handlers append here as events arrive, which is what lets a test check the order across
    // different event types.
    std::vector<std::string> m_seen;
};

// The client messages the book posts, decoded: "240 1 401 灵草 task_frame_taofa15.png",
// "375 0", "411 15 日常3", "413 16", "115 601", "259", "261", "460"; other ids give "".
inline std::string DecodePost(unsigned int id, const std::string& payload) {
    // The reader walks the payload from front to back, so each case must read its fields in the
    // order they were pushed.
    Dax::CDataParse in(payload.data(), static_cast<unsigned int>(payload.size()));
    std::ostringstream line;
    line << id;
    switch (id) {
    case MsgId::kTaskRewardPrompt: {
        // The fields go into locals first because their order on the wire matters, and before
        // C++17 one chained stream expression does not fix the order in which its reads run. The
        // bool prints as 1 or 0, which gives the "240 1 401 ..." form.
        const bool conquer = in.ReadUINT8() != 0;
        const int taskId = in.ReadINT();
        const std::string item = in.ReadString();
        const std::string picture = in.ReadString();
        line << " " << conquer << " " << taskId << " " << item << " " << picture;
        break;
    }
    // Without the cast a uint8 would be streamed as a character, so 0 would become a NUL byte
    // instead of "375 0".
    case MsgId::kTaskTrackAni: line << " " << static_cast<int>(in.ReadUINT8()); break;
    case MsgId::kPresageAdd:
    case MsgId::kPresageText:
    case MsgId::kPresageDel: {
        // Only the book's four reminders: other features keep their own.
        const int sub = in.ReadINT();
        // Returning an empty string also drops the id already streamed into the line, so TakePosts
        // leaves the message out completely.
        if (sub != 14 && sub != 15 && sub != 16 && sub != 19) return std::string();
        line << " " << sub;
        // A delete carries just the sub type, so no text is read for it: "413 16" against "411 15
        // 日常3".
        if (id != MsgId::kPresageDel) line << " " << in.ReadString();
        break;
    }
    case MsgId::kRankTaskNotice: line << " " << in.ReadINT(); break;
    // For these three the id alone is the line; nothing is read from the payload.
    case MsgId::kProPackageOpen:
    case MsgId::kProPackageClose:
    case MsgId::kKillBossActivity: break;
    // An id without a case yields an empty line, which TakePosts skips. A new message the book
    // posts stays invisible to tests until it gets a case here.
    default: return std::string();
    }
    return line.str();
}

// Everything the book holds, one line, for before-and-after comparisons.
inline std::string Describe(const Dax::CRoleTask& book) {
    // The text is meant for equality checks, not for parsing. Entries appear in the order the book
    // holds them, so a reordered list counts as a difference too.
    std::ostringstream out;
    // Prints pairs as id:count with a trailing comma, so one entry of 2001 with count 2 gives
    // "[2001:2,]" and an empty list gives "[]".
    auto progress = [&out](const std::vector<Dax::TaskAttribute>& list) {
        out << "[";
        for (const Dax::TaskAttribute& a : list) out << a.id << ":" << a.count << ",";
        out << "]";
    };
    out << "counts " << book.GetDaylyTaskacceptcount() << " " << book.GetConquerTaskAcceptCount() << " "
        << book.GetdevourCount() << "; main";
    for (const auto& m : book.GetMainList()) {
        // The int casts make small integer and bool fields print as numbers, whatever their
        // declared width.
        out << " " << m->taskId << "/" << int(m->state) << "/" << int(m->goalNoticeShown);
        progress(m->goodsProgress);
        progress(m->killProgress);
        // Just the length of intList goes in, so a changed value inside it does not alter the
        // text.
        out << m->intList.size();
    }
    out << "; daily";
    for (const auto& d : book.GetDailyList()) {
        out << " " << d->rewardId << "/" << d->taskId << "/" << int(d->killReached) << "/" << int(d->isKillTask);
        progress(d->killProgress);
        progress(d->goodsProgress);
        // Reward items are compared by number as well; a test that cares which item is held has to
        // look at the entry itself.
        out << d->rewardItems.size();
    }
    out << "; conquer";
    for (const auto& c : book.GetConquerTask()) {
        out << " " << c->instanceId << "/" << c->taskId << "/" << int(c->killReached) << "/" << c->rewardExp;
        progress(c->killProgress);
        out << c->rewardItems.size();
    }
    out << " sel " << book.GetSelectTaFaID() << "; hunt";
    for (const auto& h : book.GetTreasureHuntList()) {
        // Of the values array only the first element is shown.
        out << " " << h->instanceId << "/" << h->palaceTaskId << "/" << int(h->killReached) << "/" << h->values[0];
        progress(h->killProgress);
    }
    out << "; able " << book.GetAbleActList().size() << "; rank " << book.GetRankLevel() << "/" << book.GetRankExp()
        << "/" << book.GetDayRankExp() << " open";
    for (const auto& r : book.GetRankTaskList()) {
        out << " " << r->rankTaskId << "(";
        for (const Dax::RankTaskAttribute& a : r->progress) out << a.progress << ",";
        out << ")";
    }
    out << " done";
    for (int id : book.GetCompleteTaskList()) out << " " << id;
    out << "; monsters";
    for (int id : {kWolf, kTiger, kDragon}) {
        // A fresh list for each template keeps one monster's entries from being printed again
        // under the next. The pointers are only read here, not freed.
        std::vector<Dax::TargetMonsterInfo*> infos;
        book.GetMonsterInfo(static_cast<unsigned>(id), infos);
        for (const Dax::TargetMonsterInfo* i : infos) out << " " << i->monsterId << "@" << i->lineNum << "=" << i->playerName;
    }
    // The four flags are printed without separators, so read them by position: main finished, main
    // refer started, daily finished, conquer combined.
    out << "; flags " << book.GetMainFinishedFlag() << book.GetMainReferStarted() << book.GetDailyFinishedFlag()
        << book.GetConquerCombinedFlag();
    return out.str();
}

// Adds the task tables, a level 30 hero and the three records to the HUD fixture. Tests derive
// from it and call Enter themselves, since nothing here calls it for them.
class BookWorld : public hudtest::HudTest {
protected:
    void WriteAssets() override {
        fixtures::TableWriter monsters(fixtures::MonsterTableColumns());
        const struct {
            int id, type;
            const char* name;
        } kinds[] = {{kWolf, 1, "狼"}, {kTiger, 2, "虎"}, {kDragon, 3, "龙"}};
        // The type column follows the kind, 1 to 3, so each of the three monsters has a type of
        // its own.
        for (const auto& k : kinds) {
            fixtures::MonsterPanelSpec spec;
            spec.id = k.id;
            spec.name = k.name;
            spec.type = k.type;
            monsters.AddRow(fixtures::MonsterPanelRow(spec));
        }
        ASSERT_TRUE(monsters.WriteFile(Asset("res/d_monster.res")));
        fixtures::TableWriter items(fixtures::ItemTableColumns());
        // Each pair is a column number and its value, so the numbers must follow the column layout
        // given as the first argument.
        items.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(), {{1, kHerb}, {2, "灵草"}, {3, 2}, {6, 99}, {46, 1}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        fixtures::TableWriter npcs(fixtures::NpcTableColumns());
        fixtures::NpcPanelSpec elder;
        elder.id = kElder;
        // The elder stands on the map of the HUD fixture.
        elder.mapId = hudtest::kMapId;
        elder.name = "老者";
        npcs.AddRow(fixtures::NpcPanelRow(elder));
        ASSERT_TRUE(npcs.WriteFile(Asset("res/d_npc.res")));

        // Builds a main task row from the parts that differ between tasks: column 10 takes the
        // hand-in NPC, 11 the goods, 12 the kills and 16 the level needed. Columns 1 and 5 are the
        // same in each row.
        auto main = [](int id, const char* name, const char* goods, const char* kills, int endNpc, int level) {
            return fixtures::LayoutRow(fixtures::TaskMainTableColumns(), {{1, 1},
                                                                          {3, id},
                                                                          {4, name},
                                                                          {5, 0},
                                                                          {10, endNpc},
                                                                          {11, goods},
                                                                          {12, kills},
                                                                          {16, level}});
        };
        fixtures::TableWriter mains(fixtures::TaskMainTableColumns());
        // A goal reads as optional text, "@", template id, "_", count: "斩@2001_3" is 3 of monster
        // 2001. The other main rows leave the text before "@" empty, so both forms are present.
        mains.AddRow(main(kHunt, "寻踪", "", "斩@2001_3", kElder, 1));
        mains.AddRow(main(kNext, "续章", "", "@2002_5", kElder, 1));
        mains.AddRow(main(kOld, "旧事", "", "@2001_3", kElder, 1));
        // The goal sits in the goods column and the kill column stays empty, which makes this the
        // one main task about items.
        mains.AddRow(main(kGather, "采药", "@5001_2", "", kElder, 1));
        mains.AddRow(main(kTalk, "问路", "", "", kElder, 1));
        // 9999 has no row in the NPC table written above, whose single entry is the elder.
        mains.AddRow(main(kLost, "迷途", "", "", 9999, 1));
        // Level 99 lies above the hero's 30 from HeroRecord, while the other main tasks ask for 1.
        mains.AddRow(main(kHigh, "高处", "", "@2001_3", kElder, 99));
        ASSERT_TRUE(mains.WriteFile(Asset("res/d_task_main.res")));

        const std::vector<fixtures::Column> conquerColumns = fixtures::TaskConquerTableColumns();
        fixtures::TableWriter conquer(conquerColumns);
        conquer.AddRow(fixtures::LayoutRow(conquerColumns, {{1, kConquerTiger}, {6, "讨@2002_30_12_88_104"}}));
        // This goal and the wolf's below have no "@" part at all, unlike the tiger's, so conquer
        // goals come in both forms. Id and count still lead: one of monster 2003.
        conquer.AddRow(fixtures::LayoutRow(conquerColumns, {{1, kConquerDragon}, {6, "2003_1_12_5_5"}}));
        conquer.AddRow(fixtures::LayoutRow(conquerColumns, {{1, kConquerWolf}, {6, "2001_2_12_5_5"}}));
        ASSERT_TRUE(conquer.WriteFile(Asset("res/d_task_conquer.res")));
        const std::vector<fixtures::Column> dailyColumns = fixtures::TaskDailyCondTableColumns();
        fixtures::TableWriter daily(dailyColumns);
        daily.AddRow(fixtures::LayoutRow(dailyColumns, {{1, kDailyWolves}, {4, ""}, {5, "@2001_10_3_40_60"}}));
        // A daily task fills either the goods or the kill column and leaves the other empty; this
        // one asks for 5 of item 5001.
        daily.AddRow(fixtures::LayoutRow(dailyColumns, {{1, kDailyHerbs}, {4, "5001_5_3_40_60"}, {5, ""}}));
        ASSERT_TRUE(daily.WriteFile(Asset("res/d_task_daily_cond.res")));
        const std::vector<fixtures::Column> rankColumns = fixtures::TaskRankTableColumns();
        fixtures::TableWriter rank(rankColumns);
        // The rank condition is a nested list rather than an underscore string; its second number
        // is the target 8.
        rank.AddRow(fixtures::LayoutRow(rankColumns, {{1, kRankTask}, {2, "军令"}, {5, "[[1,8]]"}}));
        ASSERT_TRUE(rank.WriteFile(Asset("res/d_task_rank.res")));
        const std::vector<fixtures::Column> palaceColumns = fixtures::TaskExplorepalaceTableColumns();
        fixtures::TableWriter palace(palaceColumns);
        palace.AddRow(fixtures::LayoutRow(palaceColumns, {{1, kPalace}, {4, "宝@2001_4_12_7_7"}}));
        ASSERT_TRUE(palace.WriteFile(Asset("res/d_task_explorepalace.res")));

        std::vector<fixtures::PresageRow> rows = fixtures::GamePresageRows();
        // Only the text of the four task sub types is replaced. The remaining rows stay as
        // GamePresageRows gave them, so other to-do entries keep their own texts.
        for (fixtures::PresageRow& r : rows) {
            if (r.subType == 14) r.showInfo = kMainFormat;
            if (r.subType == 15) r.showInfo = kDailyFormat;
            if (r.subType == 16) r.showInfo = kConquerFormat;
            if (r.subType == 19) r.showInfo = kRankFormat;
        }
        kerneltest::WriteText(Asset("Config/database/Presage.xml"), fixtures::PresageTableXml(rows));
    }
    // 30 meets the level 1 of the ordinary main tasks and falls short of the 99 that kHigh needs.
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = 30; }

    // Enters the world with the kit's texts, the function gates given open.
    void Enter(std::initializer_list<int> openFunctions = {303, 302, 205}) {
        // The texts are set before EnterWorld, so they are already there when the world comes up.
        Word(101410103, "完成");
        Word(101410104, "新任务");
        Word(101410105, "今日第%d");
        Word(101410107, "[精]");
        Word(101410108, "[王]");
        // Name, count and target in that order: "狼", 1 and 3 give "狼:1/3".
        Word(101410155, "%s:%d/%d");
        // A failed ASSERT inside a helper returns from that helper alone; this wrapper makes Enter
        // stop too instead of going on without a world.
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        // Gates are opened after entry, one by one. A test that passes a shorter list leaves the
        // others as the world set them.
        for (int id : openFunctions) Dax::CGameGuide::GetInstance()->SetFunOpen(id, true);
        // Attaching after EnterWorld keeps events raised during entry out of the record.
        m_events.Attach(Dax::CPublicDispatcher::GetInstance());
        engine::AudioEngine::getInstance()->clearHistory();
        ASSERT_NE(Book(), nullptr);
        // The result is dropped on purpose: messages handled during entry must not show up in the
        // first TakePosts.
        TakeHandled();
    }
    void TearDown() override {
        // The listeners go first, so events raised while the base class takes the world down no
        // longer reach m_events.
        m_events.Detach();
        HudTest::TearDown();
    }
    static Dax::CRoleTask* Book() { return Dax::CRoleTask::GetInstance(); }

    // Sends server messages and runs until the main loop handled them and what they posted.
    void Play(const std::vector<std::pair<unsigned int, fixtures::Bytes>>& messages) {
        // UntilHandled waits for a number of messages of one id, so repeats are counted: two of
        // one id and one of another become two waits, for 2 and for 1.
        std::map<unsigned int, size_t> counts;
        for (const auto& m : messages) {
            // The whole batch is sent, in the given order, before the first wait, so a test can
            // put several messages in flight together.
            ServerSends(m.first, fixtures::AsString(m.second));
            ++counts[m.first];
        }
        // The map is sorted by id, so the waits run in id order, not in sending order. The id is
        // printed when a wait fails.
        for (const auto& c : counts) ASSERT_TRUE(UntilHandled(c.first, c.second)) << c.first;
        // Handlers may post client messages of their own; the extra frames let the loop take those
        // as well, so that TakePosts finds them.
        Frames(3);
    }
    // The one-message form goes through the batch form, so both wait in the same way.
    void Play(unsigned int id, const fixtures::Bytes& payload) { ASSERT_NO_FATAL_FAILURE(Play({{id, payload}})); }
    // The posts since the last call, decoded.
    std::vector<std::string> TakePosts() {
        std::vector<std::string> out;
        for (const hudtest::Handled& h : TakeHandled()) {
            const std::string line = DecodePost(h.id, h.payload);
            if (!line.empty()) out.push_back(line);
        }
        return out;
    }
    // Completion sounds played since the last call.
    static int TakeSounds() {
        engine::AudioEngine* audio = engine::AudioEngine::getInstance();
        int n = 0;
        // The path is matched as a substring, so a directory in front of it does not matter. Other
        // effects are not counted.
        for (const engine::AudioEngine::Effect& e : audio->effects())
            n += e.path.find("music/other/503.mp3.bt") != std::string::npos ? 1 : 0;
        // This forgets the whole effect history, not just the completion sounds, so a check on any
        // other effect has to come before this call.
        audio->clearHistory();
        return n;
    }

    // Removes the to-do entry of a sub type, as the hub does on 413.
    static void RemoveEntry(int sub) {
        // The message is only posted here. Run at least a frame afterwards before looking at the
        // result.
        Dax::CDataBuff b;
        b.PushInt(sub);
        Post(MsgId::kPresageDel, b);
    }

    TaskEvents m_events;
};

// Record builders.
inline fixtures::MainTaskRecord Main(int taskId, std::vector<std::pair<int32_t, int32_t>> kills = {},
                                     std::vector<std::pair<int32_t, int32_t>> goods = {}) {
    // With both lists left out the record has no progress entries, which suits tasks with nothing
    // to do. Kills come before goods in the arguments.
    fixtures::MainTaskRecord r;
    r.taskId = taskId;
    r.progress.kills = std::move(kills);
    r.progress.goods = std::move(goods);
    return r;
}
inline fixtures::DailyTaskRecord Daily(int rewardId, int taskId, std::vector<std::pair<int32_t, int32_t>> kills,
                                       std::vector<std::pair<int32_t, int32_t>> goods = {}, int rewardItem = 0) {
    fixtures::DailyTaskRecord r;
    r.rewardId = rewardId;
    r.taskId = taskId;
    r.progress.kills = std::move(kills);
    r.progress.goods = std::move(goods);
    // 0 stands for no reward item. Any other value adds exactly one item with just its template id
    // set.
    if (rewardItem) {
        fixtures::WaitingItemRecord item;
        item.templateId = rewardItem;
        r.rewardItems.push_back(item);
    }
    return r;
}
inline fixtures::ConquerTaskRecord Conquer(uint64_t instanceId, int taskId, std::vector<std::pair<int32_t, int32_t>> kills,
                                           int rewardItem = 0) {
    fixtures::ConquerTaskRecord r;
    r.instanceId = instanceId;
    r.taskId = taskId;
    r.progress.kills = std::move(kills);
    // Each conquer record built here has 100 in its first reward slot; the other slots keep the
    // record's defaults.
    r.rewards[0] = 100;
    if (rewardItem) {
        fixtures::WaitingItemRecord item;
        item.templateId = rewardItem;
        r.rewardItems.push_back(item);
    }
    return r;
}
inline fixtures::TreasureHuntTaskRecord Hunt(uint64_t instanceId, int palaceTaskId,
                                             std::vector<std::pair<int32_t, int32_t>> kills) {
    fixtures::TreasureHuntTaskRecord r;
    r.instanceId = instanceId;
    r.palaceTaskId = palaceTaskId;
    r.progress.kills = std::move(kills);
    return r;
}
// Returns encoded bytes, ready for Play, where Main, Daily, Conquer and Hunt return records that
// still need writing. The kind is narrowed to one byte, so it must lie within 0 to 255.
inline fixtures::Bytes Finished(int kind, int taskId, uint64_t instanceId = 0, int noPrompt = 0) {
    fixtures::TaskFinished f;
    f.kind = static_cast<uint8_t>(kind);
    f.taskId = taskId;
    f.instanceId = instanceId;
    f.noPrompt = noPrompt;
    return f.Encode();
}
// Already encoded like Finished, so the result goes to Play directly and not through One.
inline fixtures::Bytes Rank(int rankTaskId, std::vector<std::pair<int32_t, int32_t>> progress) {
    fixtures::RankTaskRecord r;
    r.rankTaskId = rankTaskId;
    r.progress = std::move(progress);
    fixtures::ByteWriter w;
    r.Write(w);
    return w.bytes();
}
inline fixtures::TargetMonsterRecord Status(int monsterId, int line, const std::string& player) {
    fixtures::TargetMonsterRecord r;
    r.monsterId = monsterId;
    r.lineNum = line;
    r.playerName = player;
    return r;
}
// Works for any record with a Write that takes a ByteWriter. Only the record's own bytes are
// written, with no count in front, so a message that carries a list needs its count written
// separately.
template <class Record>
fixtures::Bytes One(const Record& r) {
    fixtures::ByteWriter w;
    r.Write(w);
    return w.bytes();
}
// Writes the values as 32-bit integers in the given order and adds no count; an empty list gives
// an empty payload.
inline fixtures::Bytes Ints(std::initializer_list<int32_t> values) {
    fixtures::ByteWriter w;
    for (int32_t v : values) w.I32(v);
    return w.bytes();
}

}  // namespace booktest
