#pragma once
// The team window and the invite panel in the running client: TeamTest with the texts
// the two read, their layouts (with what a test leaves out), an equipment table of one
// weapon and one armour and the portrait pictures a test names; helpers that open the
// window through the hub, read its widgets and the notices and events it raised.

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "TeamKit.h"
#include "Eneity/Role/Role.h"
#include "Engine/Director.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/Team/AddTeamMemberUI.h"
#include "Logic/Team/TeamMainUI.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "fixtures/TableLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/TeamWindowLayouts.h"

// The hub's door for tests (its routing tests use the same one): the two panels it holds.
namespace Dax {
class CGameUILogicRouteAccess {
public:
    static CTeamMainUI* TeamWindow(CGameUILogic& hub) { return hub.m_pTeamMainUI; }
    static CAddTeamMemberUI* InvitePanel(CGameUILogic& hub) { return hub.m_pAddTeamMemberUI; }
};
}  // namespace Dax

namespace teamtest {

const int kWeaponTemplate = 8001;  // resource "301"
const int kArmourTemplate = 8002;  // resource "302"
const char* const kWindow = "form_party";
const char* const kInvitePanel = "form_party_add";

// The public events the window raises, in order.
struct WindowEvents : public CObjectBase {
    std::vector<std::pair<int, int>> operators;            // operation, state
    std::vector<std::pair<unsigned long long, int>> marks;  // member, kind
    CListenerSet listeners;
    void OnOperator(COperatorEvent& e) { operators.push_back({e.nOperateId, e.nValue}); }
    void OnMark(CTeamPositionUpdateEvent& e) { marks.push_back({e.llMemberId, e.nKind}); }
};

// A member entry on a scene and line.
inline loopback::TeamMemberEntry At(uint64_t id, const std::string& name, int32_t level, int64_t scene, int32_t line)
{
    loopback::TeamMemberEntry m = Member(id, name, level);
    m.sceneId = scene;
    m.line = line;
    return m;
}

class TeamWindowTest : public TeamTest {
protected:
    void SetUp() override
    {
        for (int id = 101710001; id <= 101710037; ++id)
            Word(id, T(id));
        for (int id = 101520001; id <= 101520057; ++id)
            Word(id, T(id));
        TeamTest::SetUp();
        if (HasFatalFailure())
            return;
        Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
        m_events.listeners.Listen(bus, &m_events, &WindowEvents::OnOperator);
        m_events.listeners.Listen(bus, &m_events, &WindowEvents::OnMark);
    }

    void WriteAssets() override
    {
        TeamTest::WriteAssets();
        for (const std::string& file : uiw::TeamWindowLayoutFiles())
            ASSERT_TRUE(uiw::SaveTeamWindowLayout(m_assets, file, m_cuts[file])) << file;
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        const int kinds[2][2] = {{kWeaponTemplate, 1}, {kArmourTemplate, 2}};
        for (const auto& k : kinds)
            items.AddRow(fixtures::LayoutRow(
                columns, {{1, k[0]}, {2, "装备"}, {3, 1}, {4, 1}, {14, k[1]}, {15, 12}, {16, 10}, {18, 10}, {19, 0},
                          {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0}, {46, k[0]},
                          {47, "30" + std::to_string(k[1])}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        for (const std::string& figure : m_figures)
            ASSERT_TRUE(uiw::SaveBytes(Asset(figure), uiw::TinyImage(16, 16)));
    }

    Dax::CTeamMainUI* Main() { return Dax::CGameUILogicRouteAccess::TeamWindow(Hub()); }
    Dax::CAddTeamMemberUI* Invite() { return Dax::CGameUILogicRouteAccess::InvitePanel(Hub()); }

    // 311 through the hub; the window stands when this returns.
    void OpenWindow()
    {
        Post(MsgId::kRowTeamTap);
        Frames(2);
        ASSERT_NE(Main(), nullptr);
        ASSERT_NE(Window(kWindow), nullptr);
    }
    // The hero's team as the server sends it, read and handled.
    void Members(uint64_t teamId, const std::vector<loopback::TeamMemberEntry>& members)
    {
        Read(MsgId::kTeamMembers, loopback::TeamMembersPayload(teamId, members));
        Frames(1);
    }
    void Teams(const std::vector<loopback::MapTeamEntry>& teams)
    {
        Read(MsgId::kMapTeams, loopback::MapTeamsPayload(teams));
        Frames(1);
    }
    void Players(const std::vector<loopback::MapPlayerEntry>& players)
    {
        Read(MsgId::kMapPlayers, loopback::MapPlayersPayload(players));
        Frames(1);
    }

    static Dax::CWidgetForm* W() { return Window(kWindow); }
    template <class T>
    static T* In(const char* name)
    {
        return Child<T>(W(), name);
    }
    static Dax::CButton* Button(const char* name) { return In<Dax::CButton>(name); }
    static bool Enabled(const char* name)
    {
        Dax::CButton* b = Button(name);
        return b && b->GetIsEnable();
    }
    static bool Shown(const char* name)
    {
        Dax::CWidget* w = In<Dax::CWidget>(name);
        return w && w->isVisible();
    }
    // A tab chosen as a tap on its box chooses it, then one frame drawn.
    void SelectTab(const char* box)
    {
        Dax::CTab* tab = In<Dax::CTab>("lable_party");
        ASSERT_NE(tab, nullptr);
        tab->SetSelCheckBox(In<Dax::CCheckbox>(box));
        Frames(1);
    }

    // The texts of the notices (109101) posted since the last take of handled messages.
    std::vector<std::string> Notices()
    {
        std::vector<std::string> texts;
        for (const std::string& p : HandledOf(MsgId::kNoticeClient)) {
            Dax::CDataParse in(p.data(), static_cast<unsigned int>(p.size()));
            in.ReadINT8();
            texts.push_back(in.ReadString());
        }
        return texts;
    }

    // The rows a map list holds, by entry index.
    static std::vector<int> RowIndexes(Dax::CScrollWidget* list)
    {
        std::vector<int> rows;
        Dax::CWidgetForm* container = list ? list->GetContainer() : nullptr;
        if (!container)
            return rows;
        for (engine::Node* n : container->getChildren()) {
            Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(n);
            if (row)
                rows.push_back(std::stoi(row->GetName()));
        }
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    static Dax::CWidgetForm* Row(Dax::CScrollWidget* list, int index)
    {
        Dax::CWidgetForm* container = list ? list->GetContainer() : nullptr;
        if (!container)
            return nullptr;
        for (engine::Node* n : container->getChildren()) {
            Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(n);
            if (row && row->GetName() == std::to_string(index))
                return row;
        }
        return nullptr;
    }
    static std::string RowText(Dax::CWidgetForm* row, const char* name)
    {
        Dax::CStaticText* t = row ? dynamic_cast<Dax::CStaticText*>(row->GetChild(name)) : nullptr;
        EXPECT_NE(t, nullptr) << name;
        return t ? t->GetText() : std::string();
    }
    static bool RowShows(Dax::CWidgetForm* row, const char* name)
    {
        Dax::CWidget* w = row ? dynamic_cast<Dax::CWidget*>(row->GetChild(name)) : nullptr;
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisible();
    }

    // The payloads of the requests of an id the server got since the last reset.
    std::vector<std::string> Sent(uint32_t id, size_t wait = 0)
    {
        std::vector<std::string> payloads;
        for (const loopback::ReceivedFrame& f : AtServer(id, wait))
            payloads.push_back(f.payload);
        return payloads;
    }
    // What is still on its way belongs to what came before: let it land first (a loaded
    // machine carries frames late).
    void ForgetSent()
    {
        size_t n = m_game.frames().size();
        for (int quiet = 0; quiet < 3;) {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            const size_t now = m_game.frames().size();
            quiet = now == n ? quiet + 1 : 0;
            n = now;
        }
        m_seen = n;
    }

    std::map<std::string, uiw::LayoutCuts> m_cuts;
    std::vector<std::string> m_figures;
    WindowEvents m_events;
};

inline std::string U64(uint64_t v) { return Str(fixtures::ByteWriter().U64(v).bytes()); }
inline std::string EmptyString() { return Str(fixtures::ByteWriter().U32(0).bytes()); }

}  // namespace teamtest
