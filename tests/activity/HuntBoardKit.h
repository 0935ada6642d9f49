/*
 * Writes the tables, layouts and animation folders a hunt board needs, then drives the board with
 * messages and frames and reads back what it shows. The member values feed HeroRecord and
 * WriteAssets, so a test has to change them before those two run. Ask posts the opening message
 * and waits for the board's request at the server; Open adds the server's answer, and OpenWith
 * builds a simple board for it. Send is the one path for server messages, and GiveHuntTask uses it
 * too. The readers look the board up through the hub on each call, so they keep no pointer between
 * frames.
 */
#pragma once
// What the treasure-hunt tests share on top of the HUD fixture: the board's layouts and
// sheet, its tables (36 cells, two hunt tasks, their monster, reward items and a buff),
// the figures and the die's effect, the texts it reads, a to-do format for sub type 17,
// and the board the hub made from 307 and the loopback server's 143103.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Logic/TreasureHunt/EpalaceHuntUI.h"
#include "Message/CPublicDispatcher.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "ShowObject/OneAnimationShow.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/Layouts.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/PresageTable.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TaskMessages.h"
#include "fixtures/ConfigLayouts.h"
#include "loopback/HuntMessages.h"
#include "ui/EpalaceHuntLayouts.h"

namespace hunttest {

using Dax::CEpalaceHuntUI;

// Sub type 17's to-do format: the throws text, "_", the hunt text.
const char* const kRemindFormat = "还可掷%d次/%d_去猎杀%s于%s";
// The task rows repeat this id inside their goal text "2001_4_12_7_7", so the two have to change
// together.
const int kMonster = 2001;
const int kTask = 7;        // kills 4 of the monster; experience 10001, energy 25000, price 40
const int kSmallTask = 8;   // experience 10000, energy 20000
// Ten times the price is 3000000000, past the signed 32-bit maximum of 2147483647 though still
// below the unsigned one.
const int kDearTask = 9;    // price 300000000: ten times it does not fit 32 bits
const int kItem = 3001;
const int kBuff = 601;
// Equipment templates of the figure's look (the folders written: playerwalk/301, weaponwalk/<sex>/501).
const int kArmour = 4101, kArmourWithoutFolder = 4102, kArmourWithoutLook = 4103;
const int kWeapon = 4201, kWeaponWithoutFolder = 4202;

// The notices the board raises.
class NoticeRecorder : public CObjectBase {
public:
    void On(CNoticeMessageEvent& e) { texts.push_back(e.strText); }
    std::vector<std::string> texts;
    CListenerSet listeners;
};

class HuntTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        // Both ranges include their last id: 8 texts here and 27 in the next loop, registered one
        // by one after the base set-up.
        for (int id = 103910001; id <= 103910008; ++id)
            Words({id});
        for (int id = 103920001; id <= 103920027; ++id)
            Words({id});
    }

    // Copies the values as they are at the time of the call; a member changed later does not reach
    // a record already filled.
    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        record.level = m_level;
        record.reputation = m_reputation;
        record.gold = m_gold;
    }

    // A failed ASSERT leaves this function at once, so the tables after it stay unwritten.
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveEpalaceHuntLayouts(m_assets, m_cuts));
        ASSERT_TRUE(uiw::SaveEpalaceHuntSheet(m_assets));
        {
            const std::vector<fixtures::Column> columns = fixtures::ExplorepalaceMapTableColumns();
            fixtures::TableWriter table(columns);
            // Cells count from 1, so the default 0 in m_missingCell and m_badCell matches none and
            // all 36 rows are written. A bad cell gets kind 1001, which CellKind never returns.
            for (int n = 1; n <= 36; ++n)
                if (n != m_missingCell)
                    table.AddRow(fixtures::LayoutRow(
                        columns, {{1, n}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, n == m_badCell ? 1001 : CellKind(n)}}));
            ASSERT_TRUE(table.WriteFile(Asset("res/d_explorepalace_map.res")));
        }
        {
            const std::vector<fixtures::Column> columns = fixtures::TaskExplorepalaceTableColumns();
            fixtures::TableWriter table(columns);
            // Each task lists the same goal twice, joined by "@". Only experience, the `second`
            // value, energy and price differ between tasks.
            auto task = [&](int id, int exp, int second, int energy, int gold) {
                table.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, 0}, {3, 0}, {4, "2001_4_12_7_7@2001_4_12_7_7"},
                                                           {5, exp}, {6, second}, {7, energy}, {8, 0}, {9, 0}, {10, gold}}));
            };
            task(kTask, 10001, 300, 25000, 40);
            task(kSmallTask, 10000, 0, 20000, 40);
            task(kDearTask, 10000, 0, 20000, 300000000);
            ASSERT_TRUE(table.WriteFile(Asset("res/d_task_explorepalace.res")));
        }
        {
            fixtures::MonsterPanelSpec monster;
            monster.id = kMonster;
            monster.name = "石像";
            fixtures::TableWriter table(fixtures::MonsterTableColumns());
            table.AddRow(fixtures::MonsterPanelRow(monster));
            ASSERT_TRUE(table.WriteFile(Asset("res/d_monster.res")));
        }
        {
            const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
            fixtures::TableWriter items(columns);
            items.AddRow(fixtures::LayoutRow(columns, {{1, kItem}, {2, "宝珠"}, {3, 2}, {6, 99}, {15, 1}, {46, kItem}}));
            // The figure's equipment: column 47 is the look's resource number.
            const std::pair<int, const char*> wear[] = {{kArmour, "301"}, {kArmourWithoutFolder, "399"},
                                                        {kArmourWithoutLook, ""}, {kWeapon, "501"},
                                                        {kWeaponWithoutFolder, "599"}};
            // Looks 399 and 599 get a table row but no folder in the figure set written below, and
            // kArmourWithoutLook has an empty look. That gives two different ways for a figure
            // part to be absent.
            for (const auto& w : wear)
                items.AddRow(fixtures::LayoutRow(columns, {{1, w.first}, {2, "装备"}, {3, 1}, {47, w.second}}));
            ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        }
        {
            const std::vector<fixtures::Column> columns = fixtures::BuffTableColumns();
            fixtures::TableWriter buffs(columns);
            buffs.AddRow(fixtures::LayoutRow(columns, {{1, kBuff}, {2, "狂暴"}}));
            ASSERT_TRUE(buffs.WriteFile(Asset("res/d_buff.res")));
        }
        {
            fixtures::TableWriter globals(fixtures::layouts::GlobalData());
            globals.AddRow({1001, m_hintLevel, ""});
            ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
        }
        {
            fixtures::EffectRecord die;
            die.key = "ui/dgxb_touzi";
            die.action = 3;
            die.loop = -1;
            die.scale = 1.5;
            ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, {die}));
            // Weapon 501 has a folder for male only; female has just weaponwalk/female/1.
            ASSERT_TRUE(animw::WriteFigureSet(m_assets, "",
                                              {"animation/effect/ui/dgxb_touzi/", "animation/playerwalk/21/",
                                               "animation/playerwalk/22/", "animation/playerwalk/1/",
                                               "animation/playerwalk/2/", "animation/effect/ui/yq/",
                                               "animation/effect/ui/lk/", "animation/playerwalk/301/",
                                               "animation/playerwalk/0/", "animation/playerride/0/",
                                               "animation/weaponwalk/male/501/", "animation/weaponwalk/male/1/",
                                               "animation/weaponwalk/female/1/"}));
        }
        // The game's other to-do rows are kept as they are; only the text of sub type 17 is
        // replaced.
        std::vector<fixtures::PresageRow> rows = fixtures::GamePresageRows();
        for (fixtures::PresageRow& r : rows)
            if (r.subType == 17)
                r.showInfo = m_remindFormat;
        kerneltest::WriteText(Asset("Config/database/Presage.xml"), fixtures::PresageTableXml(rows));
    }

    // Spreads four kinds evenly, nine cells each: cell 1 gives 1003, cell 3 gives 1005, and cell 4
    // wraps round to 1002.
    static int CellKind(int n) { return 1002 + n % 4; }

    CEpalaceHuntUI* Board()
    {
        // The cast is unchecked, so the panel name and the class must belong together. A null from
        // the hub stays null.
        return static_cast<CEpalaceHuntUI*>(const_cast<void*>(Hub().FindPanel("m_pEpalaceHuntUI")));
    }
    // Null covers four cases alike: no board, no window, no child of that name, or a child of
    // another type.
    template <class T>
    T* Child(const std::string& name)
    {
        CEpalaceHuntUI* board = Board();
        Dax::CWidgetForm* window = board ? board->GetBoardWindow() : nullptr;
        return window ? dynamic_cast<T*>(window->GetChild(name)) : nullptr;
    }
    template <class T>
    T* ForkChild(const std::string& name)
    {
        CEpalaceHuntUI* board = Board();
        Dax::CWidgetForm* window = board ? board->GetForkForm() : nullptr;
        return window ? dynamic_cast<T*>(window->GetChild(name)) : nullptr;
    }
    std::string TextOf(const std::string& name)
    {
        Dax::CStaticText* text = Child<Dax::CStaticText>(name);
        return text ? text->GetText() : std::string("<none>");
    }

    // 307 as the activity row posts it; the board asks for its data.
    void Ask()
    {
        Post(307);
        Frames(2);
        ASSERT_NE(Board(), nullptr);
        ASSERT_TRUE(WaitAtServer(143202, 1));
    }
    void Send(unsigned int id, const std::string& payload)
    {
        // Messages handled earlier are taken off first, so that the wait below is for this message
        // and not for an older one with the same id.
        TakeHandled();
        ServerSends(id, payload);
        ASSERT_TRUE(UntilHandled(id)) << id;
    }
    // The board from 307 and the server's answer.
    void Open(const loopback::HuntBoard& b)
    {
        // An ASSERT inside Ask only returns from Ask; the wrapper makes Open stop as well instead
        // of answering a board that is not there.
        ASSERT_NO_FATAL_FAILURE(Ask());
        ASSERT_NO_FATAL_FAILURE(Send(143103, loopback::HuntBoardPayload(b)));
        Frames(1);
    }
    // A dice-mode board with `throws` left on cell 1.
    void OpenWith(uint8_t throws, uint8_t cell = 1)
    {
        // Everything but throws and cell keeps the defaults of HuntBoard.
        loopback::HuntBoard b;
        b.throws = throws;
        b.cell = cell;
        ASSERT_NO_FATAL_FAILURE(Open(b));
        ASSERT_NE(Board(), nullptr);
        ASSERT_TRUE(Board()->IsBuilt());
    }

    // The hero holds hunt task `task` with `kills` of the four.
    void GiveHuntTask(int task, int kills)
    {
        fixtures::TaskSnapshot s;
        s.hunt.resize(1);
        s.hunt[0].palaceTaskId = task;
        s.hunt[0].progress.kills = {{kMonster, kills}};
        // Built from the iterator range, so zero bytes in the encoded snapshot do not cut the
        // payload short.
        const fixtures::Bytes bytes = s.Encode();
        ASSERT_NO_FATAL_FAILURE(Send(120101, std::string(bytes.begin(), bytes.end())));
    }

    // Frames of `step` seconds for `seconds`.
    void Seconds(float seconds, float step = 0.1f)
    {
        // The 0.001 margin keeps float rounding from adding a frame. A partial step counts as a
        // whole one: 0.25 seconds at 0.1 makes three passes. `step` must be above zero or the loop
        // does not end.
        for (float t = 0.f; t < seconds - 0.001f; t += step)
            Pass(step);
    }

    size_t ServerCount(uint32_t id)
    {
        size_t n = 0;
        for (const loopback::ReceivedFrame& f : AtServer(id))
            (void)f, ++n;
        return n;
    }

    // Refers to the global list itself, not a copy, so entries added or removed later show through
    // it.
    static std::vector<Dax::SRewardInfo*>& News() { return *Dax::CGlobalInstanceMsg::GetInstance()->GetEpalaceReward(); }

    void ListenNotices()
    {
        // Notices raised before this call are not recorded, so call it ahead of the action under
        // test.
        m_notices.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_notices, &NoticeRecorder::On);
    }

    int m_level = 40;
    int m_hintLevel = 0;
    int m_reputation = 0;
    int m_gold = 0;
    int m_missingCell = 0;
    int m_badCell = 0;
    std::string m_remindFormat = kRemindFormat;
    uiw::LayoutCuts m_cuts;
    NoticeRecorder m_notices;
};

}  // namespace hunttest
