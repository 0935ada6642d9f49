// NPCs: the table row and its list columns, the appear record, the main-task
// rules of touches and taps, the labels, speech and effects of the look update,
// and the map-entry event.

#include <gtest/gtest.h>

#include <map>
#include <tuple>

#include "Activity/OpenNpcTaskBox.h"
#include "Activity/Task/TaskMgr.h"
#include "Config/TableFile.h"
#include "Message/MsgIds.h"
#include "../task/BookKit.h"
#include "Activity/Task/TaskMgr.h"
#include "NpcGoodsFixture.h"
#include "SDK/core/Events.h"
#include "SDK/Animation/NewAnimation.h"
#include "ShowObject/OneAnimationShow.h"
#include "ShowObject/ShowObject.h"
#include "Utility/Utility.h"
#include "Engine/Label.h"
#include "World/GameMap.h"
#include "fixtures/TaskMessages.h"

namespace {

using npcgoodstest::NpcGoodsTest;

// Base template id; the cases use the ids right after it for variants. In the window message it
// appears as 0x7531.
const int kTaskNpc = 30001;

// Entries are id|name, parted by semicolons. In these cases id 1 is passed over and the last of
// the others wins: "3|C;7|B" gives 7 and B. An empty name still counts as set, while an id that is
// no number does not.
TEST(NpcColumns, FunctionList) {
    struct Case {
        const char* text;
        bool set;
        int id;
        const char* name;
    } cases[] = {
        {"1|A;7|B", true, 7, "B"},
        {"1|A", false, 0, ""},
        {"7|B;1|A", true, 7, "B"},
        {"3|C;7|B", true, 7, "B"},
        {"7|", true, 7, ""},
        {"7|;1|A", true, 7, ""},
        {"", false, 0, ""},
        {"x|y", false, 0, ""},
        {"9|" "一个超过四十个字节的很长很长很长的功能名字", true, 9, "一个超过四十个字节的很长很长很长的功能名字"},
    };
    for (const Case& c : cases) {
        // Reset for each case, so a text that sets nothing must leave 0 and an empty name.
        int id = 0;
        std::string name;
        EXPECT_EQ(Dax::CNpc::ParseFuncList(c.text, id, name), c.set) << c.text;
        EXPECT_EQ(id, c.id) << c.text;
        EXPECT_EQ(name, c.name) << c.text;
    }
}

TEST(NpcColumns, TaskList) {
    struct Case {
        const char* text;
        std::vector<int> ids;
    } cases[] = {
        {"301;302", {301, 302}}, {"", {}}, {"301;", {301}}, {"abc;5", {5}}, {"7", {7}}, {";;8", {8}},
    };
    // Empty and non-numeric entries are dropped without ending the list: "abc;5" still gives 5,
    // and ";;8" gives 8.
    for (const Case& c : cases) EXPECT_EQ(Dax::CNpc::ParseTaskList(c.text), c.ids) << c.text;
}

// Nesting deeper than the JSON reader's stack limit.
std::string DeeplyNested() { return std::string(3000, '[') + std::string(3000, ']'); }

// The column is taken whole or not at all: a single element that is no object, as in [{"id":5},7],
// refuses the entire array.
TEST(NpcColumns, TaskOverAnimationTakesOnlyAnArrayOfObjects) {
    struct Case {
        std::string text;
        bool taken;
        std::vector<int> ids;
    } cases[] = {
        {"[{\"id\":5},{\"id\":9}]", true, {5, 9}},
        {"[]", true, {}},
        {"not json", false, {1}},
        {"", false, {1}},
        {"{\"id\":5}", false, {1}},
        {"[5,9]", false, {1}},
        {"[{\"id\":5},7]", false, {1}},
        {DeeplyNested(), false, {1}},
        // Every object gives its id read as an integer: 0 where there is none to read.
        {"[{\"other\":3},{\"id\":9}]", true, {0, 9}},
        {"[{\"id\":\"x\"}]", true, {0}},
        {"[{\"id\":3000000000},{\"id\":-4}]", true, {0, -4}},
    };
    for (const Case& c : cases) {
        // The list starts with 1 to tell the outcomes apart: a refused text leaves the 1 in place,
        // an accepted one replaces it, and "[]" empties the list.
        std::vector<int> list = {1};
        bool taken = false;
        // Bad text must be reported by the result, not by an exception. The message is cut to 40
        // characters because the nested case alone has 6000.
        EXPECT_NO_THROW(taken = Dax::CNpc::ParseTaskOverAnim(c.text, list)) << c.text.substr(0, 40);
        EXPECT_EQ(taken, c.taken) << c.text.substr(0, 40);
        EXPECT_EQ(list, c.ids) << c.text.substr(0, 40);
    }
}

// Builds NPCs the way the game data does: Template writes all rows so far to a table file and
// reads it back into m_npcs, then Instance copies a template and applies an appear record to the
// copy.
class NpcTest : public NpcGoodsTest {
protected:
    // The main tasks the cases hand the book, each met by its kills or not.
    void SetUp() override {
        NpcGoodsTest::SetUp();
        // A fatal failure inside a helper only leaves the helper, so the wrapper is needed to stop
        // SetUp as well. The goals are written before the task manager is initialised.
        ASSERT_NO_FATAL_FAILURE(booktest::WriteMainGoals(m_root, {301, 302, 999}));
        m_taskTemplates.reset(new Dax::CTaskMgr());
        m_taskTemplates->Init();
    }
    void TearDown() override {
        // The task book goes before the task templates, and both before the base fixture takes
        // down its own parts.
        m_tasks.reset();
        m_taskTemplates.reset();
        NpcGoodsTest::TearDown();
    }
    std::unique_ptr<Dax::CTaskMgr> m_taskTemplates;

    // Holder for one table row while it is read; the finished NPC is moved out of it into m_npcs.
    struct SRow {
        std::unique_ptr<Dax::CNpc> npc;
    };

    // Column values of a quest giver standing on tile (12, 8) facing down.
    static std::vector<std::pair<int, fixtures::Cell>> Cells(int id) {
        // Pairs of column number and value. Columns not named here get filler values, which differ
        // by column, so a reader that slips by one column is noticed. The cases below vary mainly
        // 14 (speech), 16 and 17 (look type and mirror flag), 22 (task-over list) and 35 (NPC
        // type).
        return {{1, id},
                {2, movetest::kMapId},
                {3, 12},
                {4, 8},
                {5, "老张"},
                {6, "铁匠"},
                {7, "1|A;7|B"},
                {8, "desc"},
                {9, 0x10005},
                {10, 66},
                {12, "301;302"},
                {14, "你好;再见"},
                {15, 5000},
                {16, 0},
                {17, 0},
                {18, static_cast<int>(Dax::GameMap::DirectC2S(PathSeek::EDirection_Down))},
                {19, "7"},
                {20, "3"},
                {22, "[{\"id\":5},{\"id\":9}]"},
                {32, 4},
                {35, 0},
                {39, 2}};
    }

    void WriteRows(const std::vector<fixtures::Row>& rows) {
        fixtures::TableWriter table(fixtures::NpcTableColumns());
        // The file is written anew with every row, not appended to.
        for (const fixtures::Row& row : rows) table.AddRow(row);
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_npc.res"));
    }

    void LoadTemplates() {
        // All earlier templates are destroyed here, so a pointer from Loaded does not survive the
        // next call to Template.
        m_npcs.clear();
        Dax::LoadTableRows<SRow>(
            Dax::STableFile("d_npc.res"),
            [](Dax::CDataParse& in, SRow& row) {
                row.npc.reset(new Dax::CNpc());
                row.npc->InitTemplate(in);
            },
            [this](std::unique_ptr<SRow> row) {
                const unsigned int id = row->npc->GetTempleteId();
                // Ownership moves from the row to the map. If two rows carry the same id, the one
                // read later replaces the other.
                m_npcs[id] = std::move(row->npc);
            });
    }

    // The template loaded under an id, null when no row gave it (a map lookup that adds none).
    Dax::CNpc* Loaded(int id) const {
        auto it = m_npcs.find(static_cast<unsigned int>(id));
        return it == m_npcs.end() ? nullptr : it->second.get();
    }

    // A template row with some columns changed.
    void Template(int id, std::vector<std::pair<int, fixtures::Cell>> changes = {}) {
        std::vector<std::pair<int, fixtures::Cell>> cells = Cells(id);
        // Changes are appended behind the defaults, so a column may appear twice and the later
        // value counts: {5, "second"} overrides the default name. Putting them in front would lose
        // them.
        for (auto& change : changes) cells.push_back(change);
        // Rows pile up over a test, so templates made earlier are still there after the reload.
        m_rows.push_back(fixtures::LayoutRow(fixtures::NpcTableColumns(), cells));
        WriteRows(m_rows);
        LoadTemplates();
    }

    // The world takes an NPC off the map before deleting it; a test stopped by a failed
    // assertion must too, or its figure stays retained by the scene.
    struct LeaveAndDelete {
        void operator()(Dax::CNpc* npc) const {
            // Most cases leave the map themselves and some never enter it; leaving is done here
            // only when still needed.
            if (npc->IsInMap()) npc->LeaveMap();
            delete npc;
        }
    };
    using NpcPtr = std::unique_ptr<Dax::CNpc, LeaveAndDelete>;

    // An instance as the template manager builds it: copy, then the appear record.
    NpcPtr Instance(int templateId, fixtures::NpcAppearRecord record = {}) {
        NpcPtr npc(new Dax::CNpc());
        auto it = m_npcs.find(static_cast<unsigned int>(templateId));
        // With an unknown template id the NPC stays as constructed and gets only the record.
        if (it != m_npcs.end()) npc->Copy(it->second.get());
        // The id passed in replaces whatever the record held, so copy and record name the same
        // template.
        record.templateId = templateId;
        const fixtures::Bytes bytes = record.Encode();
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
        EXPECT_TRUE(npc->InitInstance(&in));
        return npc;
    }

    // An id of 0 stands for having no main task. Goals exist only for 301, 302 and 999, written in
    // SetUp.
    void SetMainTask(int id, bool finished) { ASSERT_NO_FATAL_FAILURE(booktest::SetMainTask(*m_tasks, id, finished)); }

    // The click goes out on the event bus rather than to one NPC, so each NPC must compare the id
    // with its own.
    void Click(unsigned long long id) {
        CEntityClicked click;
        click.llEntityId = id;
        m_bus->DispatchEvent(click);
    }

    std::vector<fixtures::Row> m_rows;
    std::map<unsigned int, std::unique_ptr<Dax::CNpc>> m_npcs;
};

TEST_F(NpcTest, TheRowFillsTheTemplate) {
    Template(kTaskNpc);
    Template(kTaskNpc + 1, {{5, "second"}, {35, 3}, {39, 9}});
    ASSERT_EQ(m_npcs.size(), 2u);
    ASSERT_NE(Loaded(kTaskNpc), nullptr);
    ASSERT_NE(Loaded(kTaskNpc + 1), nullptr);
    const Dax::CNpc& npc = *Loaded(kTaskNpc);
    EXPECT_EQ(npc.GetName(), "老张");
    EXPECT_EQ(npc.GetTitle(), "铁匠");
    EXPECT_EQ(npc.GetUpdateMapID(), movetest::kMapId);
    EXPECT_EQ(npc.GetTileX(), 12);
    EXPECT_EQ(npc.GetTileY(), 8);
    EXPECT_EQ(npc.GetFuncId(), 7);
    EXPECT_EQ(npc.GetFuncName(), "B");
    EXPECT_EQ(npc.GetFuncDesc(), "desc");
    // Column 9 holds 0x10005; only the 5 in its low part is expected here.
    EXPECT_EQ(npc.GetWhereToShow(), 5);
    EXPECT_EQ(npc.GetShopModelID(), 66);
    EXPECT_EQ(npc.GetTaskList(), (std::vector<int>{301, 302}));
    EXPECT_EQ(npc.GetSpeak(), "你好;再见");
    EXPECT_EQ(npc.GetSpeakInterval(), 5000);
    EXPECT_EQ(npc.GetAction(), "7");
    EXPECT_EQ(npc.GetHead(), "3");
    EXPECT_EQ(npc.GetTaskOverAnim(), (std::vector<int>{5, 9}));
    EXPECT_EQ(npc.GetCollectTime(), 4);
    EXPECT_EQ(npc.GetInteractive(), 2);
    // The row stores the direction in the server's numbering, converted by DirectC2S; reading must
    // turn it back.
    EXPECT_EQ(npc.GetDirection(), PathSeek::EDirection_Down);
    // Every column of the first row read: the second starts where it should.
    const Dax::CNpc& second = *Loaded(kTaskNpc + 1);
    EXPECT_EQ(second.GetName(), "second");
    EXPECT_EQ(second.GetType(), 3);
    EXPECT_EQ(second.GetInteractive(), 9);
    // Column 38 is not set in Cells, so its filler value must arrive unchanged. It stands next to
    // column 39, which was set to 9, so a shift by one would show in both.
    EXPECT_EQ(second.GetAcquisitionTask(), fixtures::LayoutFillerNumber(38));
    // Levels and points start at 1.
    EXPECT_EQ(npc.GetHP(), 1);
    EXPECT_EQ(npc.GetLevel(), 1);
    EXPECT_FALSE(const_cast<Dax::CNpc&>(npc).Isa(Dax::ECT_DEFFENDER));
    EXPECT_TRUE(const_cast<Dax::CNpc&>(npc).Isa(Dax::ECT_ENTITY));
}

TEST_F(NpcTest, ATaskOverColumnNestedTooDeepLeavesThatRowsListEmpty) {
    Template(kTaskNpc, {{22, DeeplyNested()}});
    Template(kTaskNpc + 1);
    ASSERT_EQ(m_npcs.size(), 2u);
    ASSERT_NE(Loaded(kTaskNpc), nullptr);
    ASSERT_NE(Loaded(kTaskNpc + 1), nullptr);
    EXPECT_TRUE(Loaded(kTaskNpc)->GetTaskOverAnim().empty());
    // Column 39 comes after the bad column 22 and is still read, as is the whole next row: the
    // failure stays within one list.
    EXPECT_EQ(Loaded(kTaskNpc)->GetInteractive(), 2);
    EXPECT_EQ(Loaded(kTaskNpc + 1)->GetTaskOverAnim(), (std::vector<int>{5, 9}));
}

TEST_F(NpcTest, TheAppearRecordKeepsTheTemplateTextsWhenEmpty) {
    Template(kTaskNpc);
    fixtures::NpcAppearRecord r;
    r.entityId = 5001;
    r.pixelX = 260;
    r.pixelY = 130;
    auto npc = Instance(kTaskNpc, r);
    EXPECT_EQ(npc->GetEntityID(), 5001u);
    EXPECT_EQ(npc->GetName(), "老张");
    EXPECT_EQ(npc->GetAction(), "7");
    EXPECT_EQ(npc->GetHead(), "3");
    // Pixel (260, 130) divided by 25 gives tile (10, 5), which replaces the template's (12, 8).
    // Position comes from the record, while an empty text falls back to the template.
    EXPECT_EQ(npc->GetTileX(), 10);
    EXPECT_EQ(npc->GetTileY(), 5);
    EXPECT_EQ(npc->GetTaskList(), (std::vector<int>{301, 302}));

    r.name = "新名";
    r.action = "8";
    r.head = "4";
    auto renamed = Instance(kTaskNpc, r);
    EXPECT_EQ(renamed->GetName(), "新名");
    EXPECT_EQ(renamed->GetAction(), "8");
    EXPECT_EQ(renamed->GetHead(), "4");
}

// A record is applied completely or not at all. Missing only its last byte, it must not leave the
// new name behind, and the call still returns true; only a null argument returns false.
TEST_F(NpcTest, AShortAppearRecordLeavesTheNpcAsCopied) {
    Template(kTaskNpc);
    fixtures::NpcAppearRecord r;
    r.entityId = 5001;
    r.name = "新名";
    const size_t full = r.Encode().size();
    ASSERT_NE(Loaded(kTaskNpc), nullptr);
    for (size_t cut : {size_t(0), size_t(8), size_t(20), full - 1}) {
        // Built by hand because Instance always encodes the full record. The NPC never enters the
        // map, so it can live on the stack.
        Dax::CNpc npc;
        npc.Copy(Loaded(kTaskNpc));
        const fixtures::Bytes bytes = r.Encode(cut);
        Dax::CDataParse in(bytes.data(), static_cast<unsigned int>(bytes.size()));
        EXPECT_TRUE(npc.InitInstance(&in));
        EXPECT_EQ(npc.GetName(), "老张") << cut;
        EXPECT_EQ(npc.GetTileX(), 12) << cut;
    }
    Dax::CNpc npc;
    EXPECT_FALSE(npc.InitInstance(nullptr));
}

// Touches are accepted only if the hero's main task is both finished and among the NPC's own, 301
// and 302. Task 999 is finished but foreign, and 301 is its own but unfinished, so both are
// refused.
TEST_F(NpcTest, AGatheringPointRefusesTouchesUntilItsMainTaskIsDone) {
    Template(kTaskNpc, {{35, 3}});
    Template(kTaskNpc + 1, {{35, 0}});
    struct Case {
        int templateId, mainTask;
        bool finished, accepts;
    } cases[] = {
        {kTaskNpc, 0, false, false},      // no main task
        {kTaskNpc, 999, true, false},     // not one of its tasks
        {kTaskNpc, 301, false, false},
        {kTaskNpc, 302, true, true},
        {kTaskNpc + 1, 0, false, true},   // any other type: the base decides
    };
    for (const Case& c : cases) {
        SetMainTask(c.mainTask, c.finished);
        auto npc = Instance(c.templateId);
        EXPECT_EQ(npc->AcceptsTouch(), c.accepts) << c.templateId << " " << c.mainTask;
        if (!c.accepts) {
            engine::Touch touch(1);
            // The touch handler must agree with AcceptsTouch and refuse the touch, so that it is
            // not taken by this NPC.
            EXPECT_FALSE(npc->ccTouchBegan(&touch, nullptr));
        }
    }
}

TEST_F(NpcTest, ATapWalksTheHeroThereAndQueuesTheDialog) {
    Template(kTaskNpc);
    fixtures::NpcAppearRecord r;
    r.entityId = 5001;
    // Pixel (405, 255) is tile (16, 10); the walk at the end of this case stops at (14, 10).
    r.pixelX = 16 * 25 + 5;
    r.pixelY = 10 * 25 + 5;
    auto npc = Instance(kTaskNpc, r);
    Click(5002);  // somebody else
    EXPECT_FALSE(m_hero->HasActivity(Dax::EActivity_OpenNpcTaskBox));
    Click(5001);
    EXPECT_TRUE(m_hero->HasActivity(Dax::EActivity_OpenNpcTaskBox));
    // -1 means no main task was continued, so the tap took the walking branch.
    EXPECT_EQ(m_tasks->GetLastAutoMainTask(), -1);

    // On the map the dialog finds its NPC: the server hears of the talk and the
    // UI hub is asked for the NPC's function window.
    // By its id, not the pointer: the registry owns the NPC from here on.
    const unsigned long long onMapId = npc->GetEntityID();
    // The pointer is released only after the registry has accepted the NPC. If the assertion
    // fails, the unique_ptr still owns and deletes it; if both kept it, it would be deleted twice.
    ASSERT_TRUE(m_registry->AddEntity(npc.get()));
    npc.release();
    // Throws away the messages posted so far, so that the windows counted below come from the walk
    // and the dialog alone.
    Drain();
    // Up to four seconds of frames, ending as soon as the dialog activity is gone.
    for (int i = 0; i < 240 && m_hero->HasActivity(Dax::EActivity_OpenNpcTaskBox); ++i) m_hero->Update(1.f / 60.f);
    std::vector<std::vector<char>> windows;
    for (const movetest::Posted& m : Drain())
        if (m.id == MsgId::kNpcFuncWindow) windows.push_back(m.payload);
    // Two 4-byte numbers, high byte first: 0x7531 is 30001.
    const std::vector<char> window = {0, 0, 0x75, 0x31, 0, 0, 0, 0};  // template 30001, task 0
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0], window);
    const movetest::Request* talk = LastRequest(MsgId::kNpcTalkRequest);
    ASSERT_NE(talk, nullptr);
    // The entity id as 8 bytes, high byte first: 0x1389 is 5001. The cast is needed because 0x89
    // does not fit a signed char within braces.
    EXPECT_EQ(talk->bytes, std::vector<char>({0, 0, 0, 0, 0, 0, 0x13, static_cast<char>(0x89)}));  // 5001
    // The registry owns the NPC, so it is removed through its id.
    m_registry->DeleteEntity(onMapId);
    // The approach tile: two tiles short of the NPC, on the hero's side.
    EXPECT_EQ(m_hero->GetTileX(), 14);
    EXPECT_EQ(m_hero->GetTileY(), 10);
}

// A tap either continues the main task or walks to the NPC, never both in these cases: the dialog
// activity is expected exactly where the reported task is -1.
TEST_F(NpcTest, ATapContinuesAFinishedMainTaskInsteadOfWalking) {
    Template(kTaskNpc);
    Template(kTaskNpc + 1, {{35, 1}, {12, ""}});
    struct Case {
        int templateId, mainTask;
        bool finished;
        int autoTask;  // -1: walks instead
    } cases[] = {
        {kTaskNpc, 302, true, 302},
        {kTaskNpc, 302, false, -1},
        {kTaskNpc + 1, 0, false, 0},     // type 1: always the main task
        {kTaskNpc + 1, 302, true, 302},  // not its task, the id reported all the same
    };
    for (const Case& c : cases) {
        // The old book is destroyed before the next is built; a single reset(new ...) would have
        // both alive for a moment. The fresh book reports -1 again, so one case's result cannot
        // pass for the next.
        m_tasks.reset();
        m_tasks.reset(new Dax::CRoleTask());
        // A dialog queued by an earlier case would otherwise still be found by HasActivity.
        m_hero->GetActivityMgr().ClearAllActivity();
        if (c.mainTask) SetMainTask(c.mainTask, c.finished);
        fixtures::NpcAppearRecord r;
        r.entityId = 6001;
        auto npc = Instance(c.templateId, r);
        Click(6001);
        EXPECT_EQ(m_tasks->GetLastAutoMainTask(), c.autoTask) << c.templateId << " " << c.mainTask;
        EXPECT_EQ(m_hero->HasActivity(Dax::EActivity_OpenNpcTaskBox), c.autoTask == -1) << c.templateId;
    }
}

TEST_F(NpcTest, OnlyTemplate40000AnnouncesItself) {
    Template(Dax::CNpc::kChangeTemplate);
    Template(kTaskNpc);
    std::vector<std::pair<unsigned long long, bool>> seen;
    Listen(CCNPCChange::EventName);
    // The cast holds because only CCNPCChange events were listened for. The recorder writes into
    // the local list, which keeps the order of arrival.
    m_recorder.onEvent = [&seen](Event& e) {
        CCNPCChange& change = static_cast<CCNPCChange&>(e);
        seen.push_back({change.llEntityId, change.bEnter});
    };
    // The ordinary template runs first. It enters and leaves the same way but must add nothing, so
    // exactly two events remain, entering before leaving.
    for (int id : {kTaskNpc, static_cast<int>(Dax::CNpc::kChangeTemplate)}) {
        fixtures::NpcAppearRecord r;
        r.entityId = static_cast<uint64_t>(id);
        auto npc = Instance(id, r);
        npc->EnterMap();
        npc->LeaveMap();
    }
    const std::vector<std::pair<unsigned long long, bool>> expected = {{40000, true}, {40000, false}};
    EXPECT_EQ(seen, expected);
}

TEST_F(NpcTest, LabelsSpeechAndEffectsOnTheMap) {
    Template(kTaskNpc);                                  // type 0, speaks
    Template(kTaskNpc + 1, {{35, 1}});                   // type 1
    Template(kTaskNpc + 2, {{14, ""}});                  // silent
    // Task 301 is in the NPCs' list and unfinished, which gives ui/233 over those of type 0. Type
    // 1 shows other/55 instead, although it has the same tasks.
    SetMainTask(301, false);
    struct Case {
        int templateId;
        bool labels, speaks;
        const char* effect;
    } cases[] = {
        {kTaskNpc, true, true, "ui/233"},
        {kTaskNpc + 1, false, true, "other/55"},
        {kTaskNpc + 2, true, false, "ui/233"},
    };
    for (const Case& c : cases) {
        fixtures::NpcAppearRecord r;
        r.entityId = static_cast<uint64_t>(c.templateId);
        auto npc = Instance(c.templateId, r);
        npc->EnterMap();
        CShowObject* show = npc->GetShowObject();
        ASSERT_NE(show, nullptr) << c.templateId;
        EXPECT_EQ(npc->GetNameLabel() != nullptr, c.labels) << c.templateId;
        EXPECT_EQ(npc->GetTitleLabel() != nullptr, c.labels) << c.templateId;
        if (c.labels) {
            EXPECT_EQ(show->getChildByTag(Dax::CNpc::kTitleTag), static_cast<engine::Node*>(npc->GetTitleLabel()));
        }
        // Turning and coming back into view run the look update again: nothing more is added.
        for (int i = 0; i < 3; ++i) npc->ChangeShow(0);
        EXPECT_EQ(npc->HasActivity(Dax::EActivity_NpcSpeak), c.speaks) << c.templateId;
        // Speaking is the only activity, and one of it. Each look update queuing another would
        // give a higher count after the three calls above.
        EXPECT_EQ(npc->GetActivityMgr().GetActivityCount(), c.speaks ? 1u : 0u) << c.templateId;
        EXPECT_EQ(show->CountOtherShow(c.effect), 1) << c.templateId;
        if (c.templateId == kTaskNpc + 1) {
            EXPECT_EQ(show->CountOtherShow("ui/233"), 0);
        }
        npc->LeaveMap();
    }
}

// A borrowed look has five animations, 57 to 61, for eight directions; three directions reuse one
// by mirroring it. Direction 5 plays 59 as it is and direction 7 plays 59 mirrored. The NPC's own
// look plays 47 in every direction.
TEST_F(NpcTest, TheLookUpdateTurnsOnlyBorrowedLooksAndPlacesTheLabels) {
    // A pet look the fixture lacks (default look) and the NPC's own look, each without and with the mirror flag.
    Template(kTaskNpc, {{16, 2}, {17, 0}});
    Template(kTaskNpc + 1, {{16, 2}, {17, 1}});
    Template(kTaskNpc + 2, {{16, 0}, {17, 0}});
    Template(kTaskNpc + 3, {{16, 0}, {17, 1}});
    const int offset[8] = {1, 1, 3, 3, 0, 2, 4, 2};
    const bool forced[8] = {true, false, true, false, false, false, false, true};
    for (int id = kTaskNpc; id <= kTaskNpc + 3; ++id) {
        const bool borrowed = id <= kTaskNpc + 1;
        const bool flag = id == kTaskNpc + 1 || id == kTaskNpc + 3;
        fixtures::NpcAppearRecord r;
        r.entityId = static_cast<uint64_t>(id);
        auto npc = Instance(id, r);
        npc->EnterMap();
        COneAnimationShow* show = dynamic_cast<COneAnimationShow*>(npc->GetShowObject());
        ASSERT_NE(show, nullptr) << id;
        ASSERT_NE(show->GetAnimation(), nullptr) << id;
        EXPECT_EQ(npc->IsDefaultLook(), borrowed) << id;
        for (int d = 0; d < 8; ++d) {
            npc->SetDirection(static_cast<PathSeek::EDirection>(d));
            // Fetched again after each turn, since the show may hold another animation by then.
            const CNewAnimation* played = show->GetAnimation();
            ASSERT_NE(played, nullptr) << id << " direction " << d;
            EXPECT_EQ(played->GetCurAniId(), borrowed ? 57 + offset[d] : 47) << id << " direction " << d;
            // The row's flag and the direction's mirroring are joined by or: a flagged NPC facing
            // direction 0 stays mirrored rather than being turned back.
            EXPECT_EQ(played->GetMirror() != 0, flag || (borrowed && forced[d])) << id << " direction " << d;
            EXPECT_FLOAT_EQ(played->GetInterval(), 0.2f) << id;
        }
        // Labels stand above the figure: top = height + 40, the name 50 below it, the title 24.
        const int top = static_cast<int>(show->GetObjectSize().height + PixelToPhysical(40));
        ASSERT_NE(npc->GetNameLabel(), nullptr);
        ASSERT_NE(npc->GetTitleLabel(), nullptr);
        EXPECT_FLOAT_EQ(npc->GetNameLabel()->getPositionY(), top - PixelToPhysical(50)) << id;
        EXPECT_FLOAT_EQ(npc->GetTitleLabel()->getPositionY(), top - PixelToPhysical(24)) << id;
        npc->LeaveMap();
    }
}

TEST_F(NpcTest, TheTitleLabelFollowsTheTitleAndItsColour) {
    Template(kTaskNpc, {{6, ""}});
    fixtures::NpcAppearRecord r;
    r.entityId = 9001;
    auto npc = Instance(kTaskNpc, r);
    npc->EnterMap();
    CShowObject* show = npc->GetShowObject();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(npc->GetTitleLabel(), nullptr);
    const engine::Color3B red(255, 0, 0);
    // Set while no label exists. The colour must be kept and used for the label that the first
    // title creates.
    npc->SetTitleColor(red);
    const int top = static_cast<int>(show->GetObjectSize().height + PixelToPhysical(40));
    struct Step {
        const char* title;
        // The steps create a label, change its text, remove it and create it again; the last one
        // must still come out red and at the right height.
        bool shown;
    } steps[] = {{"冠军", true}, {"亚军", true}, {"", false}, {"季军", true}};
    for (const Step& step : steps) {
        npc->SetTitle(step.title);
        engine::Label* label = npc->GetTitleLabel();
        // Also holds for the empty title: no label and no child under the tag, so a removed label
        // cannot linger on the show.
        EXPECT_EQ(show->getChildByTag(Dax::CNpc::kTitleTag), static_cast<engine::Node*>(label)) << step.title;
        ASSERT_EQ(label != nullptr, step.shown) << step.title;
        if (!label) continue;
        EXPECT_EQ(label->getString(), step.title);
        EXPECT_EQ(label->getColor().r, 255);
        EXPECT_EQ(label->getColor().g, 0);
        EXPECT_FLOAT_EQ(label->getPositionY(), top - PixelToPhysical(24)) << step.title;
    }
    const engine::Color3B blue(0, 0, 255);
    // A new colour reaches the label already on show without the title being set again.
    npc->SetTitleColor(blue);
    ASSERT_NE(npc->GetTitleLabel(), nullptr);
    EXPECT_EQ(npc->GetTitleLabel()->getColor().b, 255);
    npc->LeaveMap();
}

// Unfinished task 301 shows ui/233, finished it shows ui/234, and without a main task neither
// remains. The old icon must go when the new one comes, so both are counted.
TEST_F(NpcTest, TheHeadIconFollowsTheMainTask) {
    Template(kTaskNpc);
    SetMainTask(301, false);
    fixtures::NpcAppearRecord r;
    r.entityId = 7001;
    auto npc = Instance(kTaskNpc, r);
    npc->EnterMap();
    CShowObject* show = npc->GetShowObject();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->CountOtherShow("ui/233"), 1);
    SetMainTask(301, true);
    CMainTaskChange changed;
    // The book is changed first and the event sent after, since the NPC looks up the task when the
    // event reaches it.
    m_bus->DispatchEvent(changed);
    EXPECT_EQ(show->CountOtherShow("ui/233"), 0);
    EXPECT_EQ(show->CountOtherShow("ui/234"), 1);
    SetMainTask(0, false);
    m_bus->DispatchEvent(changed);
    EXPECT_EQ(show->CountOtherShow("ui/234"), 0);
    npc->LeaveMap();
}

TEST_F(NpcTest, TheSpeechMessageShowsALine) {
    Template(kTaskNpc);
    fixtures::NpcAppearRecord r;
    r.entityId = 8001;
    auto npc = Instance(kTaskNpc, r);
    npc->EnterMap();
    // Every other message is taken and goes nowhere, buffs included.
    const unsigned char buff[4] = {0, 0, 0, 0};
    // The message is reported as handled although speech time and buff list stay untouched, so the
    // return value does not tell whether anything happened.
    EXPECT_TRUE(npc->MessageProc(113101, buff, sizeof buff));
    EXPECT_EQ(npc->GetSpeakTime(), 0);
    EXPECT_TRUE(npc->GetBuffList().empty());
    // The bubble picture is an asset; the line's duration shows that the NPC spoke.
    EXPECT_TRUE(npc->MessageProc(Dax::CNpc::kSpeakMsg, nullptr, 0));
    EXPECT_EQ(npc->GetSpeakTime(), 3000);
    npc->LeaveMap();
}

// Only type 0 finds its own look folder here. Types 1 and 2 fall back to the default walk folder
// but keep their own head images. Type 0 falls back too for action 99, and an empty head becomes
// number 0.
TEST_F(NpcTest, LookFolderAndHeadImageByResourcesType) {
    struct Case {
        int type;
        const char* action;
        const char* head;
        const char* folder;
        const char* image;
    } cases[] = {
        {0, "7", "3", "animation/npc/7/", "head/npc/npchead_3.png.bt"},
        {0, "99", "", "animation/playerwalk/0/", "head/npc/npchead_0.png.bt"},
        {1, "7", "3", "animation/playerwalk/0/", "head/monster/monsterhead_3.png.bt"},
        {2, "7", "3", "animation/playerwalk/0/", "head/pet/pethead_3.png.bt"},
    };
    // Each case takes a fresh id, because the rows of the earlier cases stay in the table.
    int id = kTaskNpc;
    for (const Case& c : cases) {
        Template(id, {{16, c.type}, {19, c.action}, {20, c.head}});
        auto npc = Instance(id);
        EXPECT_EQ(npc->GetNpcActionPath(), c.folder) << c.type << " " << c.action;
        EXPECT_EQ(npc->IsDefaultLook(), std::string(c.folder) == "animation/playerwalk/0/");
        EXPECT_EQ(npc->GetHeadImage(), c.image);
        ++id;
    }
}

}  // namespace
