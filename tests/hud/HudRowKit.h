#pragma once
// The function-button row, the collapse switch, the player head and the experience bar
// in the whole client: their layouts and sheets (tools/ui/HudRowLayouts), a level table,
// the hero's HP from its record, taps through the widget registry, and recorders of
// the tutorial's operator events and the analytics marks.

#include <string>
#include <utility>
#include <vector>

#include "HudFixture.h"
#include "Config/CharacterMgr.h"
#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/MainLogicUI/ExperienceArticleUILogic.h"
#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "Logic/MainLogicUI/MasterHeadLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/GameGuide.h"
#include "Utility/ServiceHooks.h"
#include "Utility/Utility.h"
#include "fixtures/TableLayouts.h"
#include "ui/HudRowLayouts.h"

namespace hudtest {

// One tutorial operator event: operation and kind.
typedef std::pair<int, int> Operation;

class OperatorRecorder : public CObjectBase {
public:
    void On(COperatorEvent& e) { seen.push_back({e.nOperateId, e.nValue}); }
    std::vector<Operation> Take()
    {
        std::vector<Operation> out;
        out.swap(seen);
        return out;
    }
    std::vector<Operation> seen;
};

inline std::vector<std::string>& Marks()
{
    static std::vector<std::string> marks;
    return marks;
}

inline std::string I32(int v)
{
    Dax::CDataBuff b;
    b.PushInt(v);
    return Bytes(b);
}
inline std::string I16(short v)
{
    Dax::CDataBuff b;
    b.PushShort(v);
    return Bytes(b);
}
inline std::string B8(bool v)
{
    Dax::CDataBuff b;
    b.PushBool(v);
    return Bytes(b);
}
// The row request: mode, through-switch, unused.
inline std::string RowAsk(int mode, bool through) { return I32(mode) + B8(through) + I16(0); }

inline bool Contains(const std::vector<std::string>& list, const std::string& item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}

inline float Px(float design) { return PixelToPhysical(design); }

class HudRowTest : public HudTest {
protected:
    // The level table: the experience each level needs (0 for level 4, every bit of the
    // 64 set for level 5, none for 9).
    static std::vector<std::pair<int, long long> > Levels()
    {
        return {{1, 1000}, {2, 20000}, {3, 5000000000LL}, {4, 0}, {5, -1}};
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveHudRowAssets(m_assets, m_layouts));
        const std::vector<fixtures::Column> columns = fixtures::CharacterTableColumns();
        fixtures::TableWriter table(columns);
        for (const auto& level : Levels())
            table.AddRow(fixtures::LayoutRow(columns, {{1, level.first}, {12, level.second}}));
        ASSERT_TRUE(table.WriteFile(Asset("res/d_character.res")));
        // The level table is read once per process: this test's replaces an earlier test's.
        Dax::CCharacterMgr::GetInstance()->Init();
    }

    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        record.level = m_level;
        record.experience = m_experience;
        record.attributes = {{8, m_maxHp}, {5, m_hp}};
    }

    void TearDown() override
    {
        if (CEventDispatcher* bus = Dax::CPublicDispatcher::GetInstance())
            bus->RemoveEventListener(&m_ops);
        if (m_marking)
            SetServiceHooks(m_savedHooks);
        HudTest::TearDown();
    }

    // Enters the world with these functions unlocked and starts recording operator events.
    void Enter(std::initializer_list<int> open)
    {
        // The rows of earlier tests ran in this process; the idle seconds here count from 0.
        Dax::CMainBtnsLogic::ForgetFrameTimeForTest();
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        Dax::CGameGuide* guide = Dax::CGameGuide::GetInstance();
        ASSERT_NE(guide, nullptr);
        for (int id : open)
            guide->SetFunOpen(id, true);
        ASSERT_EQ(Listen(Dax::CPublicDispatcher::GetInstance(), &m_ops, &OperatorRecorder::On), 0);
        // The client's start installed its own hooks; the marks come here instead.
        m_savedHooks = GetServiceHooks();
        SServiceHooks hooks = m_savedHooks;
        hooks.pMarkUI = [](const std::string& name) { Marks().push_back(name); };
        SetServiceHooks(hooks);
        m_marking = true;
        Marks().clear();
    }

    // Asks for the row as the head's button does, lets it rise, and forgets what that posted.
    void RaiseRow()
    {
        Post(235, RowAsk(0, false));
        Frames(2);
        ASSERT_NE(Row(), nullptr);
        Pass(0.25f);
        TakeHandled();
        m_ops.Take();
        Marks().clear();
    }

    static Dax::CMainBtnsLogic* Row() { return Dax::CMainBtnsLogic::GetInstance(); }
    static Dax::CHideBtnLogic* Switch() { return Dax::CHideBtnLogic::GetInstance(); }
    Dax::CMasterHeadLogic* Head()
    {
        return static_cast<Dax::CMasterHeadLogic*>(const_cast<void*>(Hub().FindPanel("m_pMasterHeadLogic")));
    }
    Dax::CExperienceArticleUILogic* ExpBar()
    {
        return static_cast<Dax::CExperienceArticleUILogic*>(
            const_cast<void*>(Hub().FindPanel("m_pExperienceArticleUILogic")));
    }

    // The glyphs the text widget drew last frame (its font draws one sprite each).
    static size_t Glyphs(const engine::Node* text)
    {
        size_t n = 0;
        for (const engine::DrawOp& op : DrawnIn(text))
            n += op.kind == "sprite" ? 1 : 0;
        return n;
    }

    static engine::Vec2 Pos(const engine::Node* n) { return n ? n->getPosition() : engine::Vec2(-1.f, -1.f); }
    static engine::Vec2 At(float x, float y) { return engine::Vec2(Px(x), Px(y)); }

    // A finger down and up on the middle of the widget, through the widget registry.
    static bool Tap(Dax::CWidget* widget)
    {
        Dax::CWidgetMgr* mgr = Windows();
        if (!widget || !mgr)
            return false;
        const engine::Size& size = widget->getContentSize();
        const engine::Vec2 world = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch* touch = new engine::Touch(1);
        touch->startAt(engine::Director::getInstance()->convertToUI(world));
        const bool taken = mgr->ccTouchBegan(touch, nullptr);
        if (taken)
            mgr->ccTouchEnded(touch, nullptr);
        touch->release();
        return taken;
    }

    // The handled client messages among ids, with their payloads, since the last take.
    std::vector<Handled> TakeOf(std::initializer_list<unsigned int> ids)
    {
        std::vector<Handled> out;
        for (const Handled& h : TakeHandled())
            if (std::find(ids.begin(), ids.end(), h.id) != ids.end())
                out.push_back(h);
        return out;
    }

    uiw::HudRowLayoutOptions m_layouts;
    int m_level = 1;
    uint64_t m_experience = 0;
    int m_hp = 800;
    int m_maxHp = 1000;
    OperatorRecorder m_ops;
    SServiceHooks m_savedHooks;
    bool m_marking = false;
};

inline bool operator==(const Handled& a, const Handled& b) { return a.id == b.id && a.payload == b.payload; }
inline std::ostream& operator<<(std::ostream& os, const Handled& h)
{
    os << h.id << "{";
    for (unsigned char c : h.payload)
        os << static_cast<int>(c) << " ";
    return os << "}";
}

} // namespace hudtest
