/*
 * Plays a whole visit to the task window, with the test acting as server, player and the rest of
 * the game. Builders such as Item, Main and Daily turn small specs into table rows that
 * WriteAssets stores, so they belong before Enter. Enter brings up the world, sets which functions
 * are unlocked, and then starts recording reports and marks; TearDown puts the service hooks back.
 * From there Snapshot and Feed hand messages directly to the book, Open and Close go through
 * posted messages, and Requests returns what reached the server.
 */
#pragma once
// The task window in the running client: the world of HudFixture on a loopback game
// server with the window's layouts and sheets, and the item, monster, NPC, main, conquer,
// daily and reward tables a test fills before it enters; the book is filled from the task
// message writers, the window opened and closed through the hub's 155 and 160, the
// tutorial reports and analytics marks recorded.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../hud/HudFixture.h"
#include "BookKit.h"
#include "Activity/Task/RoleTask.h"
#include "Activity/TaskUI/TaskUI.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/Guide/GameGuide.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/ServiceHooks.h"
#include "Utility/Utility.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TaskMessages.h"
#include "ui/HudPopupLayouts.h"
#include "ui/TaskLayouts.h"

namespace windowtest {

using Dax::CRoleTask;
using Dax::CTaskUI;

struct Report {
    int operation;
    int phase;
    bool operator==(const Report& o) const { return operation == o.operation && phase == o.phase; }
};
// gtest finds this operator through the namespace of Report and uses it when a comparison fails,
// so the output reads {3, 1} and not a dump of bytes. It has to stay in the same namespace as the
// struct.
inline std::ostream& operator<<(std::ostream& out, const Report& r)
{
    return out << "{" << r.operation << ", " << r.phase << "}";
}

// Keeps tutorial reports in the order they were dispatched. The log is a fixture member and so
// exists before the world does; listening begins with Start, which Enter calls after EnterWorld,
// so reports raised while entering are not in the list.
class ReportLog : public CObjectBase {
public:
    void Start() { m_set.Listen(Dax::CPublicDispatcher::GetInstance(), this, &ReportLog::On); }
    void On(COperatorEvent& e) { reports.push_back({e.nOperateId, e.nValue}); }
    std::vector<Report> reports;

private:
    CListenerSet m_set;
};

// The recording hook is a lambda without captures, so it reaches the list through this function
// and not through the fixture. The list outlives a single test, which is why Enter clears it.
inline std::vector<std::string>& Marks()
{
    static std::vector<std::string> marks;
    return marks;
}

// One packed int. Payloads of several ints are made by joining strings: Int(1) + Int(0) is page 1
// with toggle 0 for message 155.
inline std::string Int(int v)
{
    Dax::CDataBuff b;
    b.PushInt(v);
    return hudtest::Bytes(b);
}

// The guide effect's folder and the action its record plays.
const char* const kGuideFolder = "animation/effect/ui/lk/";
const int kGuideAction = 6;

class TaskWindowTest : public hudtest::HudTest {
protected:
    void TearDown() override
    {
        // The flag is set once Enter has saved the hooks. If Enter stopped earlier, m_savedHooks
        // holds nothing saved, and writing it back would replace the live hooks.
        if (m_marking)
            SetServiceHooks(m_savedHooks);
        HudTest::TearDown();
    }

    // ---- tables, before Enter ----

    void Item(int id, const std::string& name, int type = 2, int colour = 0, int sex = 0)
    {
        // The id is also written to cell 46 and queued for the picture sheet, so each item has a
        // picture of its own. Item(501, "Ring") gives a row and a picture that both carry 501, and
        // a test can tell from the icon which item it shows.
        m_items.push_back(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                              {{1, id}, {2, name}, {3, type}, {4, sex}, {6, 99}, {43, colour}, {46, id}}));
        m_itemPictures.push_back(id);
    }
    void Monster(int id, const std::string& name, int type = 1, int level = 1)
    {
        fixtures::MonsterPanelSpec spec;
        spec.id = id;
        spec.name = name;
        spec.type = type;
        spec.level = level;
        m_monsters.push_back(fixtures::MonsterPanelRow(spec));
    }
    // Cells 3, 4, 7 and 20 are the same for every NPC made here, so tests tell them apart by id,
    // map and name.
    void Npc(int id, const std::string& name, int mapId = hudtest::kMapId)
    {
        m_npcs.push_back(fixtures::LayoutRow(fixtures::NpcTableColumns(),
                                             {{1, id}, {2, mapId}, {3, 30}, {4, 20}, {5, name}, {7, "1|none"}, {20, "1"}}));
    }
    struct SMain {
        int id = 0;
        int chapter = 0;
        std::string name;
        std::string goods, kills;  // goal texts
        int endNpc = 0;
        int acceptLevel = 1;
        int exp = 0, coin = 0, zq = 0, bound = 0;
        std::string rewardGoods;
        std::string desc = "desc", desc2;
    };
    // Every listed cell is written, including those left at their defaults, so an unset reward is
    // a stored 0 and an unset goal is a stored empty text.
    void Main(const SMain& t)
    {
        m_mains.push_back(fixtures::LayoutRow(fixtures::TaskMainTableColumns(),
                                              {{1, t.chapter}, {3, t.id}, {4, t.name}, {5, 0}, {7, t.desc}, {9, t.desc2},
                                               {10, t.endNpc}, {11, t.goods}, {12, t.kills}, {16, t.acceptLevel},
                                               {18, t.exp}, {19, t.coin}, {20, t.zq}, {23, t.bound}, {24, t.rewardGoods}}));
    }
    struct SConquer {
        int id = 0;
        int monster = 0, kills = 1;
        int exp = 0, coin = 0, zq = 0, prestige = 0, bound = 0;
        int devour = 0;  // thousandths
    };
    void Conquer(const SConquer& t)
    {
        // Monster 301 with 5 kills becomes "g@301_5_", then the fixture's map id, then "_12_12".
        // The map and position are fixed, so a test sets just the monster and the count.
        const std::string goal = "g@" + std::to_string(t.monster) + "_" + std::to_string(t.kills) + "_" +
                                 std::to_string(hudtest::kMapId) + "_12_12";
        m_conquers.push_back(fixtures::LayoutRow(fixtures::TaskConquerTableColumns(),
                                                 {{1, t.id}, {6, goal}, {10, t.exp}, {11, t.coin}, {12, t.zq},
                                                  {13, t.prestige}, {14, t.bound}, {19, t.devour}}));
    }
    struct SDaily {
        int id = 0;
        int minGrade = 1, maxGrade = 99;
        std::string kill, goods;  // "name@monster_count_map_x_y"
        int hard = 0;
    };
    // Unlike Conquer, this takes the goal texts ready made and stores them unchanged, so the test
    // has to write the whole form itself. Goods go to cell 4 and kills to cell 5, the reverse of
    // their order in the struct.
    void Daily(const SDaily& t)
    {
        m_dailies.push_back(fixtures::LayoutRow(fixtures::TaskDailyCondTableColumns(),
                                                {{1, t.id}, {2, t.minGrade}, {3, t.maxGrade}, {4, t.goods},
                                                 {5, t.kill}, {7, t.hard}}));
    }
    // Serves two tables that use different parts of it: DailyReward writes grade and not bound,
    // ExtraReward writes bound and not grade. Setting the field that a table does not take has no
    // effect on its row.
    struct SReward {
        int id = 0;
        int minGrade = 1, maxGrade = 99;
        // A grade of 7 therefore means three and a half stars.
        int grade = 0;  // daily: the reward grade in half stars
        int exp = 0, coin = 0, zq = 0, bound = 0;
        std::string goods;
    };
    void DailyReward(const SReward& r)
    {
        m_dailyRewards.push_back(fixtures::LayoutRow(fixtures::TaskDailyRewardsTableColumns(),
                                                     {{1, r.id}, {2, r.minGrade}, {3, r.maxGrade}, {4, r.grade},
                                                      {6, r.exp}, {7, r.coin}, {8, r.zq}, {11, r.goods}}));
    }
    void ExtraReward(const SReward& r)
    {
        m_extraRewards.push_back(fixtures::LayoutRow(fixtures::TaskExtraRewardsTableColumns(),
                                                     {{1, r.id}, {2, r.minGrade}, {3, r.maxGrade}, {5, r.exp},
                                                      {6, r.coin}, {7, r.zq}, {9, r.bound}, {10, r.goods}}));
    }

    // Reads the members when the record is built, so changing them after Enter does not change the
    // hero; use Purse for reputation and gold later on.
    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        record.level = m_heroLevel;
        record.sex = m_heroSex;
        record.reputation = m_reputation;
        record.gold = m_gold;
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::WriteTaskLayouts(m_assets, m_cuts));
        ASSERT_TRUE(uiw::WriteTaskSheets(m_assets));
        // Written even when no item was queued, because Enter loads this sheet and asserts that it
        // loads.
        ASSERT_TRUE(uiw::WriteItemPictureSheet(Asset("ui/task_items.plist"), m_itemPictures));
        Write(fixtures::ItemTableColumns(), m_items, "res/d_item.res");
        Write(fixtures::MonsterTableColumns(), m_monsters, "res/d_monster.res");
        Write(fixtures::NpcTableColumns(), m_npcs, "res/d_npc.res");
        Write(fixtures::TaskMainTableColumns(), m_mains, "res/d_task_main.res");
        Write(fixtures::TaskConquerTableColumns(), m_conquers, "res/d_task_conquer.res");
        Write(fixtures::TaskDailyCondTableColumns(), m_dailies, "res/d_task_daily_cond.res");
        Write(fixtures::TaskDailyRewardsTableColumns(), m_dailyRewards, "res/d_task_daily_rewards.res");
        Write(fixtures::TaskExtraRewardsTableColumns(), m_extraRewards, "res/d_task_extra_rewards.res");
        // At 0 no global table is written here, which lets a test see the window without its guide
        // level constant.
        if (m_guideLevel > 0) {
            fixtures::TableWriter globals(fixtures::layouts::GlobalData());
            globals.AddRow({CTaskUI::kGuideLevelConstant, m_guideLevel, ""});
            ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
        }
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", {kGuideFolder}));
        fixtures::EffectRecord guide;
        guide.key = CTaskUI::kGuideEffectKey;
        guide.action = kGuideAction;
        guide.loop = -1;
        // The figure set above is written in both cases. With m_guideRecord false just the table
        // entry is absent, so such a test covers a missing record and not missing pictures.
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, m_guideRecord ? std::vector<fixtures::EffectRecord>{guide}
                                                                       : std::vector<fixtures::EffectRecord>{}));
    }

    void Write(const std::vector<fixtures::Column>& columns, const std::vector<fixtures::Row>& rows,
               const std::string& rel)
    {
        // An empty list leaves the file unwritten, which is a different case for the client from a
        // table with no rows.
        if (rows.empty())
            return;
        fixtures::TableWriter table(columns);
        for (const fixtures::Row& r : rows)
            table.AddRow(r);
        ASSERT_TRUE(table.WriteFile(Asset(rel)));
    }

    // Enters with the window's texts, the functions given unlocked, the reports recorded.
    void Enter(std::initializer_list<int> open = {CTaskUI::kConquerFunction, CTaskUI::kDailyFunction})
    {
        // These texts carry a place for a number, which the "t" texts of the loop below lack: 2.5
        // put into this one reads 2.5万. They are set before the loop because it fills each id
        // still unset. 111400004 lies outside the loop's range and needs its own line in any case.
        if (!m_words.count(101410109))
            Word(101410109, "%.1f万");
        if (!m_words.count(101410041))
            Word(101410041, "+%d%%");
        if (!m_words.count(111400004))
            Word(111400004, "花%d声望");
        for (int id = 101410001; id <= 101410125; ++id)
            if (!m_words.count(id))
                Word(id, "t" + std::to_string(id));
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        Dax::CGameGuide* guide = Dax::CGameGuide::GetInstance();
        ASSERT_NE(guide, nullptr);
        // Both functions are locked first, whatever entering the world did to them, and then the
        // requested ones are opened. Enter({}) therefore starts with both locked.
        for (int id : {CTaskUI::kConquerFunction, CTaskUI::kDailyFunction})
            guide->SetFunOpen(id, false);
        for (int id : open)
            guide->SetFunOpen(id, true);
        // Loaded by hand so that item icons can find their frames by name in the cache.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/task_items.plist"));
        m_reports.Start();
        m_savedHooks = GetServiceHooks();
        // A copy of the live hooks with one entry changed, so the other services go on working as
        // they did.
        SServiceHooks hooks = m_savedHooks;
        hooks.pMarkUI = [](const std::string& name) { Marks().push_back(name); };
        SetServiceHooks(hooks);
        m_marking = true;
        // Drops marks left by earlier tests in the same process.
        Marks().clear();
    }

    // The bag's reputation and gold, as the bag messages set them.
    static void Purse(int reputation, int gold)
    {
        // Gives the two messages to the bag directly, with no server or frames in between, so the
        // new values hold as soon as this returns. The checks at the end stop a test that would
        // otherwise go on with a purse it did not ask for.
        Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
        ASSERT_NE(bag, nullptr);
        const std::string r = Int(reputation), g = Int(gold);
        ASSERT_TRUE(bag->MessageProc(MsgId::kBagReputation, r.data(), static_cast<unsigned int>(r.size())));
        ASSERT_TRUE(bag->MessageProc(MsgId::kBagGold, g.data(), static_cast<unsigned int>(g.size())));
        ASSERT_EQ(bag->GetReputation(), reputation);
        ASSERT_EQ(bag->GetGold(), gold);
    }
    static std::string Str(const std::string& text)
    {
        Dax::CDataBuff b;
        b.PushString(text);
        return hudtest::Bytes(b);
    }
    // Dispatches the answer on the public bus without touching a box on screen. ok true is the
    // confirmation, false the refusal.
    static void Answer(int kind, bool ok)
    {
        CTaskMessBox answer;
        answer.nType = kind;
        answer.bConfirm = ok;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(answer);
    }

    // Functions locked again: the unlock check of a task list may open them.
    static void Lock(std::initializer_list<int> ids)
    {
        // Call this after the Snapshot or Feed that brings the list; done before, the list could
        // open the functions again.
        for (int id : ids)
            Dax::CGameGuide::GetInstance()->SetFunOpen(id, false);
    }

    // ---- the window ----

    CTaskUI* Window() { return static_cast<CTaskUI*>(const_cast<void*>(Hub().FindPanel("m_pTaskUI"))); }
    // 155 {page, toggle} as any feature posts it, handled before this returns.
    void Open(int page, int toggle)
    {
        Post(155, Int(page) + Int(toggle));
        ASSERT_TRUE(UntilHandled(155));
        // Removes this 155 from the record, so that the wait in a second Open is met by the second
        // message and not by this one.
        TakeHandled();
    }
    void Close()
    {
        Post(MsgId::kTaskWindowClose);
        ASSERT_TRUE(UntilHandled(MsgId::kTaskWindowClose));
        TakeHandled();
    }
    template <class T>
    T* Root(const std::string& name)
    {
        CTaskUI* w = Window();
        // Null while the window is closed, while it has no root, or when the child is of another
        // type.
        return w && w->GetRoot() ? dynamic_cast<T*>(w->GetRoot()->GetChild(name)) : nullptr;
    }
    template <class T>
    static T* In(Dax::CWidgetForm* form, const std::string& name)
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    // The picture of an image widget, "<missing>" when the form has no such image.
    static std::string ImageOf(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticImage* image = In<Dax::CStaticImage>(form, name);
        return image ? image->GetStrImage() : std::string("<missing>");
    }
    std::string TextOf(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticText* t = In<Dax::CStaticText>(form, name);
        // The marker includes the widget's name, so a failed comparison such as "<missing
        // static_txt1>" says at once which label was not found.
        return t ? t->GetText() : std::string("<missing " + name + ">");
    }
    // The page the tab shows: 0, 1, 2, or -1 for none or several.
    int ShownPage()
    {
        const char* pages[] = {"juqing_form", "taofa_form", "richang_form"};
        int shown = -1;
        for (int i = 0; i < 3; ++i) {
            Dax::CWidgetForm* page = Root<Dax::CWidgetForm>(pages[i]);
            // A second visible page turns the result to -2 and not back to -1, because a third
            // would then look like the first one found. With pages 0 and 2 visible, shown goes
            // from -1 to 0 to -2, and the function returns -1.
            if (page && page->isVisible())
                shown = shown == -1 ? i : -2;
        }
        return shown < 0 ? -1 : shown;
    }
    // The picture an icon shows in front, by its frame name.
    static std::string ForeOf(Dax::CIcon* icon)
    {
        // No icon and an icon without a front picture both give an empty string.
        return icon && icon->GetForeImage() ? icon->GetForeImage()->getFrameName() : std::string();
    }

    // ---- the book ----

    static CRoleTask* Book() { return CRoleTask::GetInstance(); }
    static void Snapshot(const fixtures::TaskSnapshot& s)
    {
        // Encoded as the server would send it, but handed to the book without a connection, so no
        // wait is needed.
        ASSERT_TRUE(booktest::Feed(*Book(), MsgId::kTaskList, s.Encode()));
    }
    // Each pair is a target id with the count reached so far: MainRecord(1001, 0, {}, {{301, 2}})
    // is task 1001 with two kills of monster 301.
    static fixtures::MainTaskRecord MainRecord(int id, uint8_t state = 0,
                                               std::vector<std::pair<int32_t, int32_t>> goods = {},
                                               std::vector<std::pair<int32_t, int32_t>> kills = {})
    {
        fixtures::MainTaskRecord r;
        r.taskId = id;
        r.state = state;
        r.progress.goods = std::move(goods);
        r.progress.kills = std::move(kills);
        return r;
    }
    // Server messages to the book as the world's route hands them.
    static void Feed(unsigned int id, const fixtures::Bytes& payload)
    {
        ASSERT_TRUE(booktest::Feed(*Book(), id, payload));
    }

    // The requests the game server got of an id, each as its payload after the id.
    std::vector<std::string> Requests(uint32_t id, size_t n = 0)
    {
        // The payloads can be compared with the packing helpers: a request that carries one int v
        // equals Int(v).
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(id, n))
            out.push_back(f.payload);
        return out;
    }

    // The members from here to the row lists are read while the world is being set up, so a test
    // changes them before Enter.
    int m_heroLevel = 30;
    int m_heroSex = 1;
    int m_reputation = 0;
    int m_gold = 0;
    int m_guideLevel = 0;  // 0: no constant 1001
    bool m_guideRecord = true;  // false: the effect table lacks the guide's record
    uiw::TaskLayoutCuts m_cuts;
    std::vector<int> m_itemPictures;
    std::vector<fixtures::Row> m_items, m_monsters, m_npcs, m_mains, m_conquers, m_dailies, m_dailyRewards,
        m_extraRewards;
    ReportLog m_reports;
    SServiceHooks m_savedHooks;
    bool m_marking = false;
};

} // namespace windowtest
