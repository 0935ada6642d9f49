/*
 * Builds the managers a world depends on in a fixed order before each test and deletes them in the
 * reverse order afterwards, so a test can create a world, feed it messages and inspect the
 * results. Output is caught on two paths: messages posted to the main queue, read by draining it,
 * and bytes given to the send hook, stored as they arrive. Bus events go to a recorder that
 * tear-down unregisters before the bus is deleted. The count of live engine objects taken at
 * set-up is compared at the end, so a leak fails the test that caused it.
 */
#pragma once
// A game world on a bare client: a 960 x 640 director with the game scene, the
// widget registry, the public bus with its own listeners, the settings, the
// loading screen's assets and a generated map; the main queue and the requests
// sent to the server are kept for the test. Every test ends with no engine
// object and no world singleton left.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Engine/Alert.h"
#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/HttpClient.h"
#include "Engine/Files.h"
#include "Engine/Object.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Event.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/CGameWorld.h"
#include "maps/MapWriter.h"
#include "ui/LoadingAssets.h"

#include "TempDir.h"

namespace worldtest {

const int kMapId = 1001;
const int kOtherMapId = 1002;

struct Request {
    unsigned int id;
    std::string body;  // after the id
};

struct Posted {
    unsigned int id;
    std::string payload;
};

// Reads through unsigned char because plain char may be signed, and a byte such as 0x8B would then
// spread ones over the higher bits. The bytes 00 01 8B 05 give 101125. The caller must make sure
// that four bytes are there.
inline unsigned int BigEndian32(const char* p)
{
    const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
    return (unsigned(u[0]) << 24) | (unsigned(u[1]) << 16) | (unsigned(u[2]) << 8) | u[3];
}

class BusRecorder : public CObjectBase {
public:
    void OnEvent(Event& event)
    {
        // The name is stored before the callback runs, so a callback that counts names already
        // finds its own event.
        names.push_back(event.name);
        if (onEvent)
            onEvent(event);
    }
    std::vector<std::string> names;
    std::function<void(Event&)> onEvent;
};

// Records singleton constructions and destructions while it lives.
class SingletonLog {
public:
    // The event list is static and shared by all logs, so starting a second log wipes what the
    // first one recorded.
    SingletonLog()
    {
        Events().clear();
        Dax::SetSingletonObserver(&SingletonLog::Observe);
    }
    ~SingletonLog() { Dax::SetSingletonObserver(nullptr); }
    // A copy's destructor would switch the observer off while the original still records.
    SingletonLog(const SingletonLog&) = delete;
    SingletonLog& operator=(const SingletonLog&) = delete;

    // Types constructed and not destroyed since the log began.
    std::vector<std::string> Alive() const
    {
        // Keeps a net count for each type: built, destroyed and built again gives 1 - 1 + 1 = 1,
        // so it is alive. A type built before the log and destroyed during it ends at -1 and is
        // not listed.
        std::vector<std::pair<std::type_index, int> > count;
        for (const auto& e : Events()) {
            auto it = count.begin();
            while (it != count.end() && it->first != e.first)
                ++it;
            if (it == count.end()) {
                count.emplace_back(e.first, 0);
                it = count.end() - 1;
            }
            it->second += e.second ? 1 : -1;
        }
        std::vector<std::string> out;
        for (const auto& c : count)
            if (c.second > 0)
                out.push_back(c.first.name());
        return out;
    }
    // The destructions of these types, in the order they happened.
    std::vector<std::type_index> Destroyed(const std::vector<std::type_index>& among) const
    {
        return Of(among, false);
    }
    // The constructions of these types, in the order they happened.
    std::vector<std::type_index> Constructed(const std::vector<std::type_index>& among) const
    {
        return Of(among, true);
    }

private:
    // The given types act as a filter only: the result follows the order of events, and a type
    // built twice appears twice.
    std::vector<std::type_index> Of(const std::vector<std::type_index>& among, bool constructed) const
    {
        std::vector<std::type_index> out;
        for (const auto& e : Events()) {
            if (e.second != constructed)
                continue;
            for (const std::type_index& t : among)
                if (t == e.first)
                    out.push_back(e.first);
        }
        return out;
    }
    static std::vector<std::pair<std::type_index, bool> >& Events()
    {
        // Created on first use, so the static observer can reach it without a log instance.
        static std::vector<std::pair<std::type_index, bool> > events;
        return events;
    }
    static void Observe(const std::type_info& type, bool constructed)
    {
        Events().emplace_back(std::type_index(type), constructed);
    }
};

class WorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetEngine();
        // Objects still waiting in the autorelease pool would otherwise be part of the baseline
        // and hide a leak of the same size.
        engine::PoolManager::getInstance()->drain();
        m_liveBefore = engine::Object::liveCount();
        m_root = m_dir.path();
        ASSERT_FALSE(m_root.empty());
        // The same directory receives the maps and the loading assets, so the engine's files and
        // the written test data meet here.
        engine::Files::getInstance()->setAssetRoot(m_root);
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(960.f, 640.f);
        director->setDesignResolutionSize(960.f, 640.f);
        SetRetina(false);
        m_settings = new Dax::CSystemSetting();
        m_settings->setResolutionSize(engine::Size(960, 640));
        m_settings->SetFirstShowDownloadUI(false);
        m_scenes = new Dax::CSceneMgr();
        ASSERT_TRUE(m_scenes->Init());
        m_widgets = new Dax::CWidgetMgr();
        m_bus = new Dax::CPublicDispatcher();
        m_bus->InitEventListener();
        Dax::SetMainMessageQueue(&m_queue);
        // The first four bytes are the id and the rest is the body. A shorter request is not
        // recorded, yet the sender is still told that all its bytes went out. The hook captures
        // the fixture, so it must be cleared before the fixture goes away.
        Dax::SetSendToServerHook([this](const char* request, unsigned int length) {
            if (length >= 4)
                m_requests.push_back(Request{BigEndian32(request), std::string(request + 4, length - 4)});
            return static_cast<int>(length);
        });
        engine::Alert::clearHistory();
        WriteMaps();
    }

    void TearDown() override
    {
        // The world goes first, while the bus, the widgets and the settings it was created with
        // still exist.
        DestroyWorld();
        // The recorder is a member of the fixture, so the bus must drop it while both are alive.
        for (const std::string& name : m_listened)
            m_bus->RemoveEventListener(name, &m_recorder);
        Dax::SetSendToServerHook(nullptr);
        Dax::SetMainMessageQueue(nullptr);
        // Runs after the queue is detached and empties it of whatever the world posted while it
        // was destroyed.
        Drain();
        delete m_bus;
        Dax::CWidgetMgr::ReleaseInstance(m_widgets);
        delete m_scenes;
        delete m_settings;
        engine::PoolManager::getInstance()->drain();
        ResetEngine();
        // A second pass releases what the reset itself may have left in the pool, before the count
        // is compared.
        engine::PoolManager::getInstance()->drain();
        EXPECT_EQ(engine::Object::liveCount(), m_liveBefore) << "engine objects leaked";
    }

    static void ResetEngine()
    {
        // The HTTP worker hands replies to the director: it stops first (the hub asks for the
        // promoter list at its start).
        engine::HttpClient::destroyInstance();
        engine::Director::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::AudioEngine::destroyInstance();
        engine::Files::destroyInstance();
    }

    // Two maps: 40 x 20 tiles and 30 x 30 tiles, both open.
    void WriteMaps()
    {
        mapw::MapSetWriter maps;
        mapw::MapEntry first;
        first.id = kMapId;
        first.grid = mapw::MapGrid(40, 20);
        maps.Add(first);
        mapw::MapEntry second;
        second.id = kOtherMapId;
        second.grid = mapw::MapGrid(30, 30);
        maps.Add(second);
        ASSERT_TRUE(maps.Write(m_root));
    }

    void WriteLoadingAssets(const uiw::LoadingOptions& options = uiw::LoadingOptions())
    {
        // A failed ASSERT returns from this helper only. A caller that must not go on has to check
        // HasFatalFailure itself.
        ASSERT_TRUE(uiw::SaveLoadingAssets(m_root, options));
    }

    // The fixture owns the world. Call DestroyWorld before creating another, or the first pointer
    // is lost.
    Dax::CGameWorld* CreateWorld()
    {
        m_world = Dax::CGameWorld::Create();
        return m_world;
    }

    // Clears the pointer, so tear-down can call this again after a test has already destroyed the
    // world.
    void DestroyWorld()
    {
        if (!m_world)
            return;
        m_world->Destroy();
        delete m_world;
        m_world = nullptr;
    }

    // Client message 11 as the main logic posts it: the map id in host order.
    void FirstMap(int mapId)
    {
        ASSERT_NE(m_world, nullptr);
        m_world->_InitRes(&mapId, sizeof(mapId));
    }

    // Remembers each name because tear-down unregisters the recorder name by name.
    void Listen(const std::string& name)
    {
        m_bus->AddEventListener(name, &m_recorder, &BusRecorder::OnEvent);
        m_listened.push_back(name);
    }

    // Reading consumes: a second call returns only what was posted since. Each payload is copied
    // before its block goes back to the queue, and a message shorter than four bytes is left out
    // of the result but still handed back.
    std::vector<Posted> Drain()
    {
        std::vector<Posted> out;
        void* data = nullptr;
        unsigned int size = 0;
        while (m_queue.Consumer(data, size)) {
            const char* p = static_cast<const char*>(data);
            if (size >= 4)
                out.push_back(Posted{BigEndian32(p), std::string(p + 4, size - 4)});
            m_queue.GarbageHandle(data, size);
        }
        return out;
    }

    std::vector<Request> RequestsWithId(unsigned int id) const
    {
        std::vector<Request> out;
        for (const Request& r : m_requests)
            if (r.id == id)
                out.push_back(r);
        return out;
    }

    // Declared first, so the directory is destroyed after the other members of this fixture.
    TempDir m_dir{"valto_world"};
    std::string m_root;
    long m_liveBefore = 0;
    Dax::CSystemSetting* m_settings = nullptr;
    Dax::CSceneMgr* m_scenes = nullptr;
    Dax::CWidgetMgr* m_widgets = nullptr;
    Dax::CPublicDispatcher* m_bus = nullptr;
    Dax::CGameWorld* m_world = nullptr;
    CProducerAndConsumer m_queue;
    std::vector<Request> m_requests;
    BusRecorder m_recorder;
    std::vector<std::string> m_listened;
};

} // namespace worldtest
