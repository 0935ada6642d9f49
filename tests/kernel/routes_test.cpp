// The message routes of the main logic, the game world and the login module:
// each table sound, and every row reached from the main queue's entry point.

#include "KernelFixture.h"

#include <algorithm>
#include <set>
#include <tuple>

#include "Logic/Login/CLogin.h"
#include "Message/MsgIds.h"
#include "Message/MsgRoute.h"
#include "World/CGameWorld.h"
#include "ui/LoadingAssets.h"

using namespace kerneltest;

namespace {

typedef std::tuple<const void*, size_t, unsigned> Hit;

// Every row a message reached, in order.
class RouteLog {
public:
    RouteLog()
    {
        CMsgRouteTrace::Set([this](const void* table, size_t row, unsigned id) { hits.emplace_back(table, row, id); });
    }
    ~RouteLog() { CMsgRouteTrace::Set(nullptr); }

    bool Reached(const void* table, size_t row, unsigned id) const
    {
        return std::find(hits.begin(), hits.end(), Hit(table, row, id)) != hits.end();
    }

    std::vector<Hit> hits;
};

template <class Owner>
std::vector<unsigned> EndsOf(const CMsgRoutes<Owner>& routes, size_t row)
{
    const typename CMsgRoutes<Owner>::SRow& r = routes.Rows()[row];
    if (r.first == r.last)
        return {r.first};
    return {r.first, r.last};
}

TEST(Routes, EveryTableRoutesEachIdOnceToAHandler)
{
    struct Table {
        const char* owner;
        std::vector<std::string> faults;
        size_t rows;
    } tables[] = {
        {"CMainLogic", CMainLogic::Routes().Check(), CMainLogic::Routes().Rows().size()},
        {"CGameWorld", Dax::CGameWorld::Routes().Check(), Dax::CGameWorld::Routes().Rows().size()},
        {"CLogin", Dax::CLogin::Routes().Check(), Dax::CLogin::Routes().Rows().size()},
    };
    for (const Table& t : tables) {
        SCOPED_TRACE(t.owner);
        EXPECT_GT(t.rows, 0u);
        for (const std::string& fault : t.faults)
            ADD_FAILURE() << fault;
    }
}

// The main logic sees every id first: a control row for an id that a world
// routes would swallow it (as 11 and 298 once were declared in both).
TEST_F(KernelTest, GameWorldRowsArriveThroughTheMainLogic)
{
    // The game world starts only with its loading window, laid out for 960 x 640
    // and read from the package.
    ASSERT_TRUE(uiw::SaveLoadingAssets(m_assets));
    CMainLogic* logic = Launch(960, 640);
    ASSERT_NE(logic, nullptr);
    PostUpdateDone("res_a", "1.0.0", true);
    Frames(1);
    ::SendMsg(MsgId::kEnterGame, nullptr, 0);
    Frames(1);
    ASSERT_EQ(logic->GetGameStatu(), Dax::EGS_GAME);
    ASSERT_NE(logic->GetWorld(), nullptr);
    const CMsgRoutes<Dax::CGameWorld>& routes = Dax::CGameWorld::Routes();
    for (size_t row = 0; row < routes.Rows().size(); ++row) {
        for (unsigned id : EndsOf(routes, row)) {
            SCOPED_TRACE(id);
            RouteLog log;
            logic->MessageProc(id, nullptr, 0);
            EXPECT_TRUE(log.Reached(&routes, row, id));
            EXPECT_EQ(logic->GetGameStatu(), Dax::EGS_GAME);
        }
    }
}

TEST_F(KernelTest, LoginModuleRowsArriveThroughTheMainLogic)
{
    CMainLogic* logic = LaunchToLogin();
    ASSERT_NE(logic, nullptr);
    ASSERT_NE(Dax::CLogin::GetInstance(), nullptr);
    const CMsgRoutes<Dax::CLogin>& routes = Dax::CLogin::Routes();
    for (size_t row = 0; row < routes.Rows().size(); ++row) {
        for (unsigned id : EndsOf(routes, row)) {
            SCOPED_TRACE(id);
            RouteLog log;
            logic->MessageProc(id, nullptr, 0);
            EXPECT_TRUE(log.Reached(&routes, row, id));
        }
    }
}

// Each control row runs on a message without payload and the client lives on;
// the rows that leave the running client (repair, leaving, exit) come last.
TEST_F(KernelTest, MainLogicRowsTakeTheirIdsEvenWithoutPayload)
{
    CMainLogic* logic = LaunchToLogin();
    ASSERT_NE(logic, nullptr);
    const CMsgRoutes<CMainLogic>& routes = CMainLogic::Routes();
    const std::set<unsigned> leaving = {MsgId::kRepairUpdate, MsgId::kLeaveUpdate, MsgId::kExitConfirmed};
    std::vector<size_t> order;
    for (size_t row = 0; row < routes.Rows().size(); ++row)
        order.push_back(row);
    std::stable_partition(order.begin(), order.end(),
                          [&](size_t row) { return leaving.count(routes.Rows()[row].first) == 0; });
    for (size_t row : order) {
        for (unsigned id : EndsOf(routes, row)) {
            SCOPED_TRACE(id);
            RouteLog log;
            logic->MessageProc(id, nullptr, 0);
            ASSERT_FALSE(log.hits.empty());
            EXPECT_EQ(log.hits.front(), Hit(&routes, row, id));
        }
    }
}

} // namespace
