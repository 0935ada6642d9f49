#pragma once
// The main-screen task tracker in the running client: the world of HudFixture with the
// tracker's layout and pictures, item, monster, NPC and main-task tables that a test fills
// before it enters, the book filled through its list builders from the task message
// writers, and the task events raised on the public bus as the task messages raise them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "BookKit.h"
#include "Activity/Task/RoleTask.h"
#include "Activity/TaskUI/TaskTrackShow.h"
#include "Engine/Sprite.h"
#include "Engine/Texture.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TaskMessages.h"
#include "Engine/SpriteFrameCache.h"
#include "ui/HudPopupLayouts.h"
#include "ui/TaskTrackLayouts.h"

namespace tracktest {

using Dax::CRoleTask;
using Dax::CTaskTrackShow;

const int kHeroLevel = 20;

// The notices raised on the public bus, in order.
class NoticeLog : public CObjectBase {
public:
    NoticeLog() { m_set.Listen(Dax::CPublicDispatcher::GetInstance(), this, &NoticeLog::On); }
    void On(CNoticeMessageEvent& e) { texts.push_back(e.strText); }
    std::vector<std::string> texts;

private:
    CListenerSet m_set;
};

inline engine::Color3B Rgb(unsigned char r, unsigned char g, unsigned char b) { return engine::Color3B(r, g, b); }
inline bool Same(const engine::Color3B& a, const engine::Color3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// The picture a tracker sprite shows, by its asset path; empty for none.
inline std::string PictureOf(const engine::Sprite* sprite)
{
    if (!sprite || !sprite->getTexture())
        return std::string();
    const std::string& key = sprite->getTexture()->getKey();
    // The cache may know it by its full path.
    const std::string::size_type head = key.find("head/");
    return head == std::string::npos ? key : key.substr(head);
}

class TrackerTest : public hudtest::HudTest {
protected:
    // ---- tables, before EnterWorld ----

    void Item(int id, const std::string& name, int tinyIcon)
    {
        m_itemRows.push_back(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                                 {{1, id}, {2, name}, {3, 2}, {6, 99}, {46, tinyIcon}}));
        m_itemPictures.push_back(tinyIcon);
    }
    // type 2 elite, 3 boss; the head is the portrait id.
    void Monster(int id, const std::string& name, int type, int portrait)
    {
        fixtures::MonsterPanelSpec spec;
        spec.id = id;
        spec.name = name;
        spec.type = type;
        spec.head = std::to_string(portrait);
        m_monsterRows.push_back(fixtures::MonsterPanelRow(spec));
        m_heads.push_back(uiw::MonsterHeadPicture(portrait));
    }
    void Npc(int id, const std::string& name, const std::string& head)
    {
        m_npcRows.push_back(fixtures::LayoutRow(fixtures::NpcTableColumns(),
                                                {{1, id}, {2, hudtest::kMapId}, {3, 30}, {4, 20}, {5, name},
                                                 {7, "1|none"}, {20, head}}));
        m_heads.push_back(uiw::NpcHeadPicture(head));
    }
    struct SMain {
        int id = 0;
        std::string name;
        std::string goods, kills;  // goal texts
        int endNpc = 0;
        int acceptLevel = 1;
        int finishType = 0;
    };
    void Main(const SMain& t)
    {
        m_taskRows.push_back(fixtures::LayoutRow(fixtures::TaskMainTableColumns(),
                                                 {{1, 0},
                                                  {3, t.id},
                                                  {4, t.name},
                                                  {5, t.finishType},
                                                  {10, t.endNpc},
                                                  {11, t.goods},
                                                  {12, t.kills},
                                                  {16, t.acceptLevel}}));
    }

    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = kHeroLevel; }

    void WriteAssets() override
    {
        if (m_withLayout) {
            ASSERT_TRUE(uiw::WriteTaskTrackLayout(Asset("ui/960X640/task_main.ui"), m_omit));
        }
        ASSERT_TRUE(uiw::WriteTaskTrackPictures(m_assets, m_heads));
        ASSERT_TRUE(uiw::WriteItemPictureSheet(Asset("ui/task_items.plist"), m_itemPictures));
        Write(fixtures::ItemTableColumns(), m_itemRows, "res/d_item.res");
        Write(fixtures::MonsterTableColumns(), m_monsterRows, "res/d_monster.res");
        Write(fixtures::NpcTableColumns(), m_npcRows, "res/d_npc.res");
        Write(fixtures::TaskMainTableColumns(), m_taskRows, "res/d_task_main.res");
        MoreAssets();
    }
    virtual void MoreAssets() {}

    void Write(const std::vector<fixtures::Column>& columns, const std::vector<fixtures::Row>& rows,
               const std::string& rel)
    {
        if (rows.empty())
            return;
        fixtures::TableWriter table(columns);
        for (const fixtures::Row& r : rows)
            table.AddRow(r);
        ASSERT_TRUE(table.WriteFile(Asset(rel)));
    }

    void Enter()
    {
        Words({CTaskTrackShow::kDailyTitle, CTaskTrackShow::kConquerTitle, CTaskTrackShow::kMainTitle});
        if (!m_words.count(CTaskTrackShow::kLevelNeeded))
            Word(CTaskTrackShow::kLevelNeeded, "需%d级");
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Tracker(), nullptr);
        // The items' pictures, as a sheet of the game's would hold them.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/task_items.plist"));
    }

    // ---- the world ----

    CTaskTrackShow* Tracker()
    {
        return static_cast<CTaskTrackShow*>(const_cast<void*>(Hub().FindPanel("m_pTaskTrackShow")));
    }
    static CRoleTask* Book() { return CRoleTask::GetInstance(); }
    template <class T>
    T* Child(const char* name)
    {
        Dax::CWidgetForm* form = Tracker()->GetForm();
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    Dax::CStaticText* Title() { return Child<Dax::CStaticText>("static_txt3"); }
    Dax::CStaticText* NameLine() { return Child<Dax::CStaticText>("static_txt1"); }
    Dax::CStaticText* ProgressLine() { return Child<Dax::CStaticText>("static_txt2"); }
    Dax::CIcon* HeadIcon() { return Child<Dax::CIcon>("icon_npc"); }
    // The three text lines are there (for a test that reads them).
    void HasLines()
    {
        ASSERT_NE(Title(), nullptr);
        ASSERT_NE(NameLine(), nullptr);
        ASSERT_NE(ProgressLine(), nullptr);
    }
    Dax::CIcon* ItemIcon() { return Child<Dax::CIcon>("icon_item"); }
    Dax::CIcon* VipIcon() { return Child<Dax::CIcon>("icon_vip_fly"); }

    // ---- the book, as the task messages fill it ----

    template <class R>
    static fixtures::Bytes ListOf(const std::vector<R>& records)
    {
        fixtures::ByteWriter w;
        w.I16(static_cast<int16_t>(records.size()));
        for (const R& r : records)
            r.Write(w);
        return w.bytes();
    }
    template <class R>
    static void Build(bool (CRoleTask::*builder)(Dax::CDataParse&), const std::vector<R>& records)
    {
        const fixtures::Bytes bytes = ListOf(records);
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
        ASSERT_TRUE((Book()->*builder)(in));
    }
    static fixtures::MainTaskRecord MainRecord(int id, std::vector<std::pair<int32_t, int32_t>> goods = {},
                                               std::vector<std::pair<int32_t, int32_t>> kills = {})
    {
        fixtures::MainTaskRecord r;
        r.taskId = id;
        r.progress.goods = std::move(goods);
        r.progress.kills = std::move(kills);
        return r;
    }
    // The main list as a rebuild leaves it. The rebuild's own quiet refresh marks a goal
    // already met as told; the flag is cleared again so that a case sees its next refresh
    // as the first one after the goal was reached.
    static void SetMain(const std::vector<fixtures::MainTaskRecord>& records)
    {
        ASSERT_NO_FATAL_FAILURE(Build(&CRoleTask::CreateMainTaskData, records));
        for (const auto& record : Book()->GetMainList())
            record->goalNoticeShown = 0;
    }
    static void SetDailyCount(int acceptedToday) { booktest::SetDailyCount(*Book(), acceptedToday); }
    // A daily kill task on a monster (its goal as the book reads it from the daily template).
    static void SetDailyKill(int monsterId, int needed, int killed, int acceptedToday = 3)
    {
        ASSERT_NO_FATAL_FAILURE(SetDailyCount(acceptedToday));
        fixtures::DailyTaskRecord r;
        r.rewardId = 7;
        r.taskId = 8;
        r.progress.kills = {{monsterId, killed}};
        ASSERT_NO_FATAL_FAILURE(Build(&CRoleTask::CreateDailyTaskData, std::vector<fixtures::DailyTaskRecord>{r}));
        Dax::DailyTaskInfo* daily = Book()->GetDailyTaskInfo();
        ASSERT_NE(daily, nullptr);
        daily->isKillTask = 1;
        daily->killSpec.targetId = monsterId;
        daily->killSpec.count = needed;
    }
    static void SetDailyGoods(int itemId, int needed, int held)
    {
        ASSERT_NO_FATAL_FAILURE(SetDailyCount(3));
        fixtures::DailyTaskRecord r;
        r.progress.goods = {{itemId, held}};
        ASSERT_NO_FATAL_FAILURE(Build(&CRoleTask::CreateDailyTaskData, std::vector<fixtures::DailyTaskRecord>{r}));
        Dax::DailyTaskInfo* daily = Book()->GetDailyTaskInfo();
        ASSERT_NE(daily, nullptr);
        daily->isKillTask = 0;
        daily->goodsSpec.targetId = itemId;
        daily->goodsSpec.count = needed;
    }
    // No daily task left today.
    static void NoDaily()
    {
        ASSERT_NO_FATAL_FAILURE(SetDailyCount(21));
    }
    static void SetConquer(unsigned long long instanceId, int monsterId, int needed, int killed)
    {
        fixtures::ConquerTaskRecord r;
        r.instanceId = instanceId;
        r.taskId = 5;
        r.progress.kills = {{monsterId, killed}};
        ASSERT_NO_FATAL_FAILURE(Build(&CRoleTask::CreateConqueryTaskData, std::vector<fixtures::ConquerTaskRecord>{r}));
        Dax::ConquerTaskInfo* conquer = Book()->GetConquerTaskInfo(instanceId);
        ASSERT_NE(conquer, nullptr);
        conquer->killSpec.targetId = monsterId;
        conquer->killSpec.count = needed;
        Book()->SetSelectTaFaID(instanceId);
    }
    static void ClearBook()
    {
        Book()->DestroyMain();
        Book()->DestroyDaily();
        Book()->DestroyConquery();
        ASSERT_NO_FATAL_FAILURE(SetDailyCount(21));
    }

    // ---- the task events ----

    static void MainChanged(bool login)
    {
        CMainTaskChange e;
        e.loginFlag = login ? 1 : 0;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(e);
    }
    static void DailyChanged()
    {
        CDailyTaskChange e;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(e);
    }
    static void ConquerChanged()
    {
        CConquerTaskChange e;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(e);
    }

    // Where a picture stands inside the tracker's window, relative to an icon (physical).
    static engine::Vec2 Offset(const engine::Node* sprite, const engine::Node* icon)
    {
        return engine::Vec2(sprite->getPositionX() - icon->getPositionX(), sprite->getPositionY() - icon->getPositionY());
    }

    bool m_withLayout = true;
    std::vector<std::string> m_omit;
    std::vector<std::string> m_heads;
    std::vector<int> m_itemPictures;
    std::vector<fixtures::Row> m_itemRows, m_monsterRows, m_npcRows, m_taskRows;
};

} // namespace tracktest
