#pragma once
// What the become-stronger and luck-draw tests share on top of the HUD fixture: both
// layouts and sheets, the standard fight table, the effect records and folders the luck
// draw plays, the global constants, the change-luck item in the item table, the hero's
// level, true qi and fight power, and readers of the two panels, of the messages they
// post and of the requests the game server gets.

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Logic/BecomeStrong/BecomeStrong.h"
#include "Logic/BecomeStrong/StrongStdFightMgr.h"
#include "Logic/DianJiangChun/DianJiangChunUI.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/Guide/GameGuide.h"
#include "anim/AnimWriter.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/Layouts.h"
#include "fixtures/ResWriter.h"
#include "fixtures/StrengthenTable.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TransferWorld.h"
#include "ui/AdviceLayouts.h"

namespace guidetest {

const int kDrawItem = Dax::CDianJiangChunUI::kChangeItem;

// The effects of the luck draw, in the table and as folders.
const char* const kLuckEffectKeys[] = {"ui/lk", "ui/liutou", "ui/dantou", "ui/hongchun", "ui/267"};

// The notices and report lines raised on the public bus.
class NoticeLog : public CObjectBase {
public:
    void Attach()
    {
        Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
        m_set.Listen(bus, CNoticeMessageEvent::EventName, this, &NoticeLog::On);
        m_set.Listen(bus, CReportMessageEvent::EventName, this, &NoticeLog::On);
    }
    void On(Event& e)
    {
        if (CNoticeMessageEvent* n = dynamic_cast<CNoticeMessageEvent*>(&e))
            notices.push_back(n->strText);
        else if (CReportMessageEvent* r = dynamic_cast<CReportMessageEvent*>(&e))
            reports.push_back({r->nType, r->strText});
    }
    std::vector<std::string> notices;
    std::vector<std::pair<int, std::string>> reports;

private:
    CListenerSet m_set;
};

inline std::string I32(int v)
{
    Dax::CDataBuff b;
    b.PushInt(v);
    return hudtest::Bytes(b);
}
inline std::string I16(short v)
{
    Dax::CDataBuff b;
    b.PushShort(v);
    return hudtest::Bytes(b);
}
inline std::string Str(const std::string& s)
{
    Dax::CDataBuff b;
    b.PushString(s);
    return hudtest::Bytes(b);
}

// A draw state as the server sends it (116101).
struct DrawState {
    int first = 0, reward = 0, total = 0;
    int drawsUsed = 0, drawsAllowed = 3, freeUsed = 0, freeAllowed = 2;
    std::vector<int> ids;
    int count = -1;  // the count written, when not the ids' own

    std::string Bytes() const
    {
        Dax::CDataBuff b;
        b.PushInt(first);
        b.PushInt(reward);
        b.PushInt(total);
        for (int v : {drawsUsed, drawsAllowed, freeUsed, freeAllowed})
            b.PushChar(static_cast<char>(v));
        b.PushShort(static_cast<short>(count >= 0 ? count : static_cast<int>(ids.size())));
        for (int id : ids)
            b.PushInt(id);
        return hudtest::Bytes(b);
    }
};

class AdviceTest : public hudtest::HudTest {
protected:
    void SetUp() override
    {
        hudtest::HudTest::SetUp();
        // Every text the two panels read: "t<id>".
        for (int id = 105510001; id <= 105510025; ++id)
            m_words[id] = "t" + std::to_string(id);
        for (int id = 104020001; id <= 104020012; ++id)
            m_words[id] = "t" + std::to_string(id);
        Words({100510001, 100510002, 103410002, 103420001, 103420002});
        Word(103410001, "%d级标准：");
        Dax::CDianJiangChunUI::SetRandomSource([this]() -> long { return m_draws.empty() ? 0 : Next(); });
    }
    void TearDown() override
    {
        Dax::CDianJiangChunUI::SetRandomSource(nullptr);
        m_notices.reset();
        hudtest::HudTest::TearDown();
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveAdviceAssets(m_assets, m_strengthenCuts, m_luckCuts));
        if (m_writeTable) {
            ASSERT_TRUE(fixtures::WriteStrengthenTable(m_assets, m_stdRows));
        }
        // The world's figures and effects again, with the luck draw's added.
        std::vector<std::string> folders = {"animation/playerwalk/21/", "animation/playerwalk/22/",
                                            "animation/playerwalk/1/",  "animation/playerwalk/2/",
                                            "animation/playerwalk/0/",  "animation/playerride/0/"};
        std::vector<fixtures::EffectRecord> records;
        fixtures::AppendWorldEffects(folders, records);
        for (const char* key : kLuckEffectKeys) {
            folders.push_back(std::string("animation/effect/") + key + "/");
            fixtures::EffectRecord r;
            r.key = key;
            r.action = 2;
            r.loop = -1;
            r.scale = 1.5;
            records.push_back(r);
        }
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, records));
        // The flight's animation runs longer than its 0.8 s path (12 ticks of 0.1 s), as
        // the game's does: it is taken away only when it has played.
        animw::BSpriteWriter flight;
        const int piece = flight.AddModule(0, 0, 20, 40);
        for (int id = 0; id < 82; ++id)
            flight.AddSimpleAnimation({animw::FrameModule{piece, -10, 40, 0}}, std::vector<int>(12, 1));
        ASSERT_TRUE(animw::WriteAnimFolder(m_assets, "animation/effect/ui/267/", flight, 1));

        fixtures::TableWriter globals(fixtures::layouts::GlobalData());
        for (const auto& c : m_constants)
            globals.AddRow({c.first, c.second, ""});
        ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));

        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        items.AddRow(fixtures::LayoutRow(columns, {{1, kDrawItem}, {2, "换运符"}, {3, 2}, {6, 99}, {15, 1}, {46, kDrawItem}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
    }
    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        record.level = m_level;
        record.zhenqi = m_zhenqi;
        record.items = m_bag;
    }

    // Enters the world with the functions of m_open unlocked and the bus log attached.
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        for (int id : m_open)
            Dax::CGameGuide::GetInstance()->SetFunOpen(id, true);
        m_notices.reset(new NoticeLog());
        m_notices->Attach();
    }

    // ---- the hero ----
    void FightPower(int value)
    {
        ServerSends(MsgId::kServerFightPower, I32(value));
        ASSERT_TRUE(FramesUntil([&] { return Hero()->GetFightPower() == value; }));
    }
    void Level(int level)
    {
        const fixtures::Bytes b = fixtures::ByteWriter().U64(hudtest::kHeroId).I16(1).I32(1).I32(level).bytes();
        ServerSends(103119, std::string(b.begin(), b.end()));
        ASSERT_TRUE(FramesUntil([&] { return Hero()->GetLevel() == level; }));
    }

    // ---- the become-stronger panel ----
    Dax::CBecomeStrong* Strong()
    {
        return static_cast<Dax::CBecomeStrong*>(const_cast<void*>(Hub().FindPanel("m_pBecomeStrong")));
    }
    void OpenStrong(const std::string& name, int kind)
    {
        Post(MsgId::kBecomeStrong, Str(name) + I32(kind));
        Frames(2);
    }
    // ---- the luck draw ----
    Dax::CDianJiangChunUI* Luck()
    {
        return static_cast<Dax::CDianJiangChunUI*>(const_cast<void*>(Hub().FindPanel("m_pDianJiangChunUI")));
    }
    void OpenLuck()
    {
        Post(MsgId::kLuckDrawOpen);
        Frames(2);
    }
    void SendState(const DrawState& state)
    {
        const size_t before = Seen(MsgId::kLuckDrawState);
        ServerSends(MsgId::kLuckDrawState, state.Bytes());
        ASSERT_TRUE(UntilHandled(MsgId::kLuckDrawState, before + 1));
    }
    size_t Seen(unsigned int id) const
    {
        size_t n = 0;
        for (const hudtest::Handled& h : m_handled)
            n += h.id == id ? 1 : 0;
        return n;
    }

    // A widget of a panel's form by name.
    template <class T>
    static T* In(Dax::CWidgetForm* form, const std::string& name)
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    static std::string TextOf(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticText* t = In<Dax::CStaticText>(form, name);
        return t ? t->GetText() : std::string("<missing " + name + ">");
    }
    static bool Shown(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CWidget* w = In<Dax::CWidget>(form, name);
        return w && w->isVisible();
    }
    static std::string T(int id) { return "t" + std::to_string(id); }

    // The client messages among `ids` with their payloads, since the last take.
    std::vector<std::pair<unsigned int, std::string>> Posted(std::initializer_list<unsigned int> ids)
    {
        std::vector<std::pair<unsigned int, std::string>> out;
        for (const hudtest::Handled& h : TakeHandled())
            if (std::find(ids.begin(), ids.end(), h.id) != ids.end())
                out.push_back({h.id, h.payload});
        return out;
    }
    // How many requests of an id the game server got since the hero entered.
    size_t Requests(unsigned int id) { return AtServer(id).size(); }

    long Next()
    {
        const long v = m_draws[m_drawAt % m_draws.size()];
        ++m_drawAt;
        return v;
    }

    int m_level = 10;
    int m_zhenqi = 0;
    std::vector<fixtures::BagItemRecord> m_bag;
    std::vector<int> m_open;
    bool m_writeTable = true;
    std::vector<fixtures::StdFightRow> m_stdRows;
    std::map<int, int> m_constants = {{1001, 40}, {7, 1000}, {131, 11}, {133, 33}, {136, 66}};
    uiw::LayoutCuts m_strengthenCuts, m_luckCuts;
    std::vector<long> m_draws;  // the luck draw's generator, in turn; empty: always 0
    size_t m_drawAt = 0;
    std::unique_ptr<NoticeLog> m_notices;
};

inline fixtures::StdFightRow StdRow(int level, int fight)
{
    fixtures::StdFightRow r;
    r.level = level;
    r.fight = fight;
    return r;
}

} // namespace guidetest
