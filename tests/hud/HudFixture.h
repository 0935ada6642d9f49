#pragma once
// The whole client in the game world against a loopback game server, for the pieces
// of the main screen: the hero comes from a 103107 record (the hub starts from it),
// the tables and layouts a test needs are written into the assets before the launch,
// and the test posts client messages with SendMsg, runs frames and then reads
//  - what the main loop took off its queue (client and server messages, in order),
//  - the bytes the game server got since the hero entered,
//  - the widget registry and what the draw recorder drew.
// The wall clock and the random source are the test's.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "../kernel/KernelFixture.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Engine/Director.h"
#include "Engine/DrawRecorder.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "Logic/Login/CLogin.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWidget.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"
#include "World/CGameWorld.h"
#include "World/CMainLogic.h"
#include "World/GameMap.h"
#include "fixtures/ConfigLayouts.h"
#include "fixtures/GuideTables.h"
#include "fixtures/HeroRecords.h"
#include "fixtures/PresageTable.h"
#include "fixtures/TransferWorld.h"
#include "loopback/ProtocolServer.h"

namespace hudtest {

using std::chrono::milliseconds;

const unsigned long long kHeroId = 900;
const int kMapId = 3001;

// One message the main loop took off its queue.
struct Handled {
    unsigned int id;
    std::string payload;
};

inline std::string Bytes(const Dax::CDataBuff& b)
{
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}

class HudTest : public kerneltest::KernelTest {
protected:
    // A finger down and up at a GL point, through the engine's touch dispatcher as the
    // platform side delivers it.
    static void TouchAt(const engine::Vec2& gl)
    {
        engine::Director* director = engine::Director::getInstance();
        const engine::Vec2 view = director->convertToUI(gl);
        director->getTouchDispatcher()->touchesBegan(7, view.x, view.y);
        director->getTouchDispatcher()->touchesEnded(7, view.x, view.y);
    }
    // A tap in the middle of a widget.
    static void Tap(Dax::CWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        const engine::Size& size = widget->getContentSize();
        TouchAt(widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
    }

    void SetUp() override
    {
        KernelTest::SetUp();
        if (HasFatalFailure())
            return;
        os::SetWallClockForTest([this] { return m_nowMs; });
        os::SetRandomForTest([this]() -> long { return m_random ? m_random() : 0; });
    }

    void TearDown() override
    {
        CMainLogic::SetHandledObserver(nullptr);
        KernelTest::TearDown();
    }

    // ---- before EnterWorld ----

    // A text of the UI text table; every id a test reads should have one.
    void Word(int id, const std::string& text) { m_words[id] = text; }
    // Texts "t<id>" for each id.
    void Words(std::initializer_list<int> ids)
    {
        for (int id : ids)
            m_words[id] = "t" + std::to_string(id);
    }
    // Layouts, sheets and tables the test needs, written under m_assets (Asset(rel)).
    virtual void WriteAssets() {}
    // The hero's record; a test changes level, attributes, items and the like here.
    virtual void HeroRecord(fixtures::HeroEnterRecord& record) { (void)record; }
    // The maps of the world; one plain map by default.
    virtual std::vector<mapw::MapEntry> Maps() const
    {
        mapw::MapEntry m;
        m.id = kMapId;
        m.name = "map" + std::to_string(kMapId);
        m.grid = mapw::MapGrid(40, 30);
        return {m};
    }

    // The transfer points joining those maps; none by default.
    virtual std::vector<fixtures::TransferRowSpec> TransferPoints() const { return {}; }

    // Launches the client into the game world with the hero at a tile; the hub stands
    // when this returns. Call it as ASSERT_NO_FATAL_FAILURE(EnterWorld()).
    void EnterWorld(int tileX = 10, int tileY = 10)
    {
        ASSERT_TRUE(fixtures::WriteTransferWorld(m_assets, Maps(), TransferPoints()));
        std::vector<std::pair<int, std::string> > rows(m_words.begin(), m_words.end());
        kerneltest::WriteText(Asset("Config/database/Language.csv"), fixtures::LanguageCsv(rows));
        // The tutorial's tables: no steps, and every function locked (no level or task
        // opens it) until a test opens it with SetFunOpen; a test's own tables replace them.
        {
            std::vector<fixtures::UnlockRow> locked;
            for (int id = 1; id <= 1003; ++id) {
                fixtures::UnlockRow r;
                r.id = id;
                locked.push_back(r);
            }
            kerneltest::WriteText(Asset("Config/database/openFun.xml"), fixtures::UnlockTableXml(locked));
            kerneltest::WriteText(Asset("Config/database/guidance.xml"), fixtures::StepTableXml({}));
        }
        // The to-do list's templates, one per sub type; a test's own table replaces them.
        kerneltest::WriteText(Asset("Config/database/Presage.xml"),
                              fixtures::PresageTableXml(fixtures::GamePresageRows()));
        WriteAssets();
        if (HasFatalFailure())
            return;
        m_logic = Launch();
        ASSERT_NE(m_logic, nullptr);
        PostUpdateDone("", "1.0.0", true);
        Frames(1);
        ASSERT_EQ(m_logic->GetGameStatu(), Dax::EGS_LOGIN);
        CConectGameServer connect;
        connect.strAddress = "127.0.0.1";
        connect.nPort = m_game.port();
        Dax::CLogin::GetInstance()->DispatchEvent(connect);
        ASSERT_TRUE(m_game.waitForConnections(1, milliseconds(3000)));
        ASSERT_TRUE(kerneltest::FramesUntil(
            [&] { return m_logic->GetCommunication().GetState() == CCommunicationC::STATE_CONNECTED; }));
        CCGameSuccessed entered;
        entered.nMapId = Maps().front().id;
        Dax::CLogin::GetInstance()->DispatchEvent(entered);
        ASSERT_TRUE(kerneltest::FramesUntil([&] { return !m_game.framesWithId(100204).empty(); }));
        m_world = dynamic_cast<Dax::CGameWorld*>(m_logic->GetWorld());
        ASSERT_NE(m_world, nullptr);

        fixtures::HeroEnterRecord hero;
        hero.heroId = kHeroId;
        hero.pixelX = static_cast<uint16_t>(tileX * 25 + 12);
        hero.pixelY = static_cast<uint16_t>(tileY * 25 + 12);
        HeroRecord(hero);
        const fixtures::Bytes record = hero.Encode();
        ServerSends(103107, std::string(record.begin(), record.end()));
        // The hub's start asks for the guild state (149201) once the hero stands.
        ASSERT_TRUE(FramesUntil([&] { return !m_game.framesWithId(149201).empty(); }))
            << "the hero's record starts the hub";
        // The hub's bag logic asks for the item list at its start too; a request still on
        // its way would otherwise count as one a test sent.
        ASSERT_TRUE(FramesUntil([&] { return !m_game.framesWithId(104201).empty(); }))
            << "the hub's start asks for the bag";
        ASSERT_NE(Hero(), nullptr);
        Frames(2);
        // Requests the start sent after those two may still be on their way; one frame of
        // our own behind them, on the same connection, shows when they have all arrived.
        Dax::CDataBuff fence;
        fence.PushInt(static_cast<int>(kFenceId));
        ASSERT_GE(SendMsgToServer(fence.GetData(), static_cast<unsigned int>(fence.GetLength())), 0);
        ASSERT_TRUE(FramesUntil([&] { return !m_game.framesWithId(kFenceId).empty(); }))
            << "the start's requests reach the server";
        m_seen = m_game.frames().size();
        m_handled.clear();
        m_sentEver.clear();  // the entry's own frames are no test's
        CMainLogic::SetHandledObserver([this](unsigned int id, const void* payload, unsigned int length) {
            m_handled.push_back({id, payload ? std::string(static_cast<const char*>(payload), length) : std::string()});
            ++m_handledEver[id];
        });
    }

    // ---- the world ----

    Dax::CGameUILogic& Hub() { return m_world->GetUILogic(); }
    static Dax::CRole* Hero() { return Dax::CRole::GetInstance(); }
    static Dax::CEntityManager* Registry() { return Dax::CEntityManager::GetInstance(); }
    static Dax::CWidgetMgr* Windows() { return Dax::CWidgetMgr::GetInstance(); }

    // A client message as any piece posts it; handled on the next frame.
    static void Post(unsigned int id, const std::string& payload = std::string())
    {
        ::SendMsg(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    }
    static void Post(unsigned int id, const Dax::CDataBuff& payload) { Post(id, Bytes(payload)); }

    // A server message, over the connection.
    void ServerSends(unsigned int id, const std::string& payload = std::string())
    {
        ASSERT_TRUE(m_game.send(loopback::EncodeServerFrame(id, payload)));
        ++m_sentEver[id];
    }
    void ServerSends(unsigned int id, const Dax::CDataBuff& payload) { ServerSends(id, Bytes(payload)); }

    // Runs frames until n messages of the id reached the main loop since the last take, and
    // every one of the id the test sent so far did (the connection's thread hands server
    // frames over): a message of the same id handled before does not stand for the one just
    // sent. A generous wait is the cap.
    bool UntilHandled(unsigned int id, size_t n = 1)
    {
        return FramesUntil([&] {
            size_t seen = 0;
            for (const Handled& h : m_handled)
                seen += h.id == id ? 1 : 0;
            return seen >= n && m_handledEver[id] >= m_sentEver[id];
        });
    }

    // What the main loop took off its queue since the last call (or since entry).
    std::vector<Handled> TakeHandled()
    {
        std::vector<Handled> out;
        out.swap(m_handled);
        return out;
    }
    std::vector<unsigned int> TakeHandledIds()
    {
        std::vector<unsigned int> ids;
        for (const Handled& h : TakeHandled())
            ids.push_back(h.id);
        return ids;
    }
    // The handled ids among `ids`, in order (the others dropped), since the last call.
    std::vector<unsigned int> TakeHandledOf(std::initializer_list<unsigned int> ids)
    {
        std::vector<unsigned int> out;
        for (unsigned int id : TakeHandledIds())
            if (std::find(ids.begin(), ids.end(), id) != ids.end())
                out.push_back(id);
        return out;
    }

    // The payloads of the messages of an id handled since the last take, taking all.
    std::vector<std::string> HandledOf(unsigned int id)
    {
        std::vector<std::string> out;
        for (const Handled& h : TakeHandled())
            if (h.id == id)
                out.push_back(h.payload);
        return out;
    }
    // How many messages of an id the main loop handled since the last take.
    size_t HandledCount(unsigned int id) const
    {
        size_t n = 0;
        for (const Handled& h : m_handled)
            n += h.id == id ? 1 : 0;
        return n;
    }
    // A payload of 32-bit integers.
    static std::string IntsPayload(std::initializer_list<int> values)
    {
        Dax::CDataBuff b;
        for (int v : values)
            b.PushInt(v);
        return Bytes(b);
    }

    // The frames of an id the game server got since the hero entered, after waiting for n
    // (0: all the client has sent so far, its fence behind them).
    std::vector<loopback::ReceivedFrame> AtServer(uint32_t id, size_t n = 0)
    {
        if (n > 0)
            EXPECT_TRUE(WaitAtServer(id, n)) << "server message " << id;
        else
            EXPECT_TRUE(Fence()) << "the connection carries a frame of the test's";
        std::vector<loopback::ReceivedFrame> all = m_game.frames();
        std::vector<loopback::ReceivedFrame> out;
        for (size_t i = std::min(m_seen, all.size()); i < all.size(); ++i)
            if (all[i].messageId == id)
                out.push_back(all[i]);
        return out;
    }
    // Sends a frame of no protocol behind what the client has sent and waits until the server
    // has it: however late a loaded machine carries them, the frames before it are there.
    bool Fence()
    {
        const size_t before = m_game.framesWithId(kFenceId).size();
        Dax::CDataBuff fence;
        fence.PushInt(static_cast<int>(kFenceId));
        if (SendMsgToServer(fence.GetData(), static_cast<unsigned int>(fence.GetLength())) < 0)
            return false;
        const auto until = std::chrono::steady_clock::now() + milliseconds(10000);
        while (m_game.framesWithId(kFenceId).size() <= before) {
            if (std::chrono::steady_clock::now() >= until)
                return false;
            std::this_thread::sleep_for(milliseconds(1));
        }
        return true;
    }
    // A cap, not a delay: a loaded machine (sanitizers, parallel tests) can take seconds
    // to carry a request through the send thread.
    bool WaitAtServer(uint32_t id, size_t n)
    {
        const auto until = std::chrono::steady_clock::now() + milliseconds(10000);
        while (std::chrono::steady_clock::now() < until) {
            size_t got = 0;
            std::vector<loopback::ReceivedFrame> all = m_game.frames();
            for (size_t i = std::min(m_seen, all.size()); i < all.size(); ++i)
                got += all[i].messageId == id ? 1 : 0;
            if (got >= n)
                return true;
            std::this_thread::sleep_for(milliseconds(2));
        }
        return false;
    }

    // A registered window by its name (its root form's), or null.
    static Dax::CWidgetForm* Window(const std::string& name)
    {
        Dax::CWidgetMgr* mgr = Windows();
        if (!mgr)
            return nullptr;
        for (engine::Node* child : mgr->getChildren()) {
            Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(child);
            if (form && form->GetName() == name)
                return form;
        }
        return nullptr;
    }

    // The draw operations of the last frame that belong to the widget or its children.
    static std::vector<engine::DrawOp> DrawnIn(const engine::Node* root)
    {
        std::vector<engine::DrawOp> out;
        for (const engine::DrawOp& op : engine::DrawRecorder::getInstance().ops()) {
            for (const engine::Node* n = op.node; n; n = n->getParent())
                if (n == root) {
                    out.push_back(op);
                    break;
                }
        }
        return out;
    }
    // The label texts drawn in the widget last frame.
    static std::vector<std::string> LabelsIn(const engine::Node* root)
    {
        std::vector<std::string> out;
        for (const engine::DrawOp& op : DrawnIn(root))
            if (op.kind == "label")
                out.push_back(op.detail);
        return out;
    }

    // Advances the test's wall clock and runs one frame of that length.
    void Pass(float seconds)
    {
        m_nowMs += static_cast<int64_t>(seconds * 1000.f);
        Frames(1, seconds);
    }

    // A frame's length where a wait lets game time run.
    static constexpr float kFrameTime = 1.0f / 60.0f;

    // Runs frames until cond, at most `most` of them, or without a count (0) until a generous
    // wall-clock cap passed: how many frames a wait takes depends on when the connection's
    // thread hands a message over, which a loaded machine delays. They are frames of no time
    // unless the test gives their length (an animation it waits out).
    bool FramesUntil(const std::function<bool()>& cond, int most = 0, float dt = 0.f)
    {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (int i = 0; most == 0 || i < most; ++i) {
            if (cond())
                return true;
            if (most == 0 && std::chrono::steady_clock::now() >= until)
                return false;
            Frames(1, dt);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return cond();
    }

    int64_t m_nowMs = 1700000000000LL;
    std::function<long()> m_random;  // os::lrand48's source; null: always 0
    std::map<int, std::string> m_words;
    loopback::ProtocolServer m_game{loopback::ClientFraming::Identified};
    CMainLogic* m_logic = nullptr;
    Dax::CGameWorld* m_world = nullptr;
    std::vector<Handled> m_handled;
    // Per id, what the test sent once the hero stood and what the main loop handled since.
    std::map<unsigned int, size_t> m_sentEver;
    std::map<unsigned int, size_t> m_handledEver;
    size_t m_seen = 0;  // server frames before the hero entered
    static const uint32_t kFenceId = 0x7FFFFF01u;  // no message of the protocol
};

} // namespace hudtest
