/*
 * Gives a hero everything it needs to walk, jump and change maps without a server. SetUp writes
 * the fixture files under the temporary root before building the managers that read them, then
 * installs the message queue and the send hook, and creates the registry and the hero last. A test
 * places the hero, may register it, steps it with Frames and then reads the captured requests and
 * posted messages. TearDown runs roughly the other way and resets the static links, so that
 * nothing global still points into the fixture.
 */
#pragma once
// Set-up of the hero's movement and map tests: an 80 x 40 map (2000 x 1000
// pixels) with a walled pocket, a water strip and rows of blocked tiles, a
// second map without its background layout, the hero's looks, the effect and
// text tables, the registry, and capture of the requests at the send hook and of
// the posted client messages.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Activity/MapSearch.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "EntityFixture.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Pet.h"
#include "Eneity/Role/Role.h"
#include "Eneity/Role/RoleLinks.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "SDK/Animation/AnimationCreator.h"
#include "SDK/Map/ViewPort.h"
#include "SDK/core/CDataParse.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "Utility/CGlobalData.h"
#include "PostedMessages.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "World/CLoadResData.h"
#include "World/CLoadResource.h"
#include "World/GameMap.h"
#include "anim/FigureWriter.h"
#include "fixtures/ConfigLayouts.h"
#include "fixtures/Layouts.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/ResWriter.h"

namespace movetest {

const unsigned long long kHeroId = 777;
const int kMapId = 1001;
const int kBareMapId = 1002;  // no background layout: its images are missing
// The pocket: walls round (5, 35).
const int kPocketX = 5, kPocketY = 35;
// The water strip: tiles (20..24, 20).
const int kWaterY = 20;
// Row 15 is blocked from x = 35 on; row 16 from x = 26 on.
const int kNearWallRow = 15, kNearWallX = 35;
const int kFarWallRow = 16, kFarWallX = 26;

// One message as passed to the send hook, split into its id and the rest.
struct Request {
    unsigned int id;
    std::vector<char> bytes;  // after the id
};

using entitytest::Posted;

// The hero, counting the star-array effect it is asked for.
class TestRole : public Dax::CRole {
public:
    // Both overrides only count and don't call the base class, so no effect object is made.
    void CreateStarArrayEffect() override { ++starArrays; }
    void DestroyStarArrayEffect() override { ++starArrayRemovals; }
    void SetVip(int type, int transfersLeft) {
        m_nVipType = type;
        m_nVipTransferTimes = transfersLeft;
    }
    int starArrays = 0;
    int starArrayRemovals = 0;
};

class HeroMoveBase : public entitytest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // Indexed row first, as rows[y][x]. A tile is 25 pixels wide and high, so 80 x 40 tiles
        // give the 2000 x 1000 pixels set on the view port below.
        std::vector<std::string> rows(40, std::string(80, '.'));
        // Blocks the eight tiles around (5, 35), x from 4 to 6 and y from 34 to 36. The middle
        // stays open but can't be reached on foot.
        for (int y = kPocketY - 1; y <= kPocketY + 1; ++y)
            for (int x = kPocketX - 1; x <= kPocketX + 1; ++x)
                if (x != kPocketX || y != kPocketY) rows[y][x] = '#';
        for (int x = 20; x < 25; ++x) rows[kWaterY][x] = '~';
        for (int x = kNearWallX; x < 80; ++x) rows[kNearWallRow][x] = '#';
        for (int x = kFarWallX; x < 80; ++x) rows[kFarWallRow][x] = '#';
        mapw::MapSetWriter maps;
        mapw::MapEntry entry;
        entry.id = kMapId;
        entry.grid = entitytest::Grid(rows);
        maps.Add(entry);
        mapw::MapEntry bare;
        bare.id = kBareMapId;
        bare.grid = mapw::MapGrid(10, 10);
        bare.writeLayout = false;
        maps.Add(bare);
        WriteMaps(maps);
        m_map.reset(new Dax::GameMap());
        m_map->LoadMap(kMapId);
        // A failed ASSERT leaves SetUp at this point, yet TearDown still runs: the hero is then
        // null, and deleting null does nothing.
        ASSERT_EQ(m_map->GetXTiledNum(), 80);

        ASSERT_TRUE(animw::WriteFigureSet(m_root, "7", Looks()));
        m_formats.reset(new CAniFormatMananger());
        m_loader.reset(new Dax::CLoadResource());
        m_loader->InitWithVersion("7");
        m_keep.reset(new Dax::CAniAutoReleaseMgr());
        // The effect file has to exist before the manager is built on the next line, as no
        // separate load call follows.
        WriteEffects();
        m_effects.reset(new Dax::CEffectInfoMgr());
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/Language.csv",
                                        fixtures::LanguageCsv({{100220010, "不在跳跃点"},
                                                               {100220011, "体力不足一跳"},
                                                               {100220012, "体力不足二跳"},
                                                               {100220013, "进入水中"},
                                                               {109410126, "不能跳跃"}})));
        m_words.reset(new Dax::CLanguageWords());
        m_settings.reset(new Dax::CSystemSetting());
        m_settings->SetFirstShowDownloadUI(false);
        m_globals.reset(new CGlobalData());

        Dax::CViewPort::GetInstance()->SetViewSize(Dax::GameSize(960.f, 640.f));
        Dax::CViewPort::GetInstance()->SetMapSize(2000.f, 1000.f);

        // Installed before the registry and the hero exist, so whatever those send or post while
        // being set up is captured too.
        Dax::SetMainMessageQueue(&m_queue);
        Dax::SetSendToServerHook([this](const char* request, unsigned int length) {
            Request r;
            // A request too short to hold an id is still recorded, with id 0 and no bytes.
            r.id = length >= 4 ? Id(request) : 0;
            if (length >= 4) r.bytes.assign(request + 4, request + length);
            m_requests.push_back(r);
            // Reports the full length, as if everything had been sent.
            return static_cast<int>(length);
        });
        m_registry.reset(new Dax::CEntityManager());
        m_hero = new TestRole();
        // The id and the stats are set directly because these tests send the hero no enter data.
        m_hero->_SetEntityID(kHeroId);
        m_hero->SetMapID(kMapId);
        m_hero->_AddMaxSP(100);
        m_hero->_SetMoveSpeed(200);
    }

    void TearDown() override {
        // Once registered, the hero belongs to the registry, and deleting it here as well would
        // free it twice.
        if (m_registered)
            m_registry->DeleteEntity(kHeroId);
        else
            delete m_hero;
        m_hero = nullptr;
        // The links are static and would carry over into the next test, so empty ones replace
        // whatever a test has set.
        Dax::SetHeroMapLinks(Dax::SHeroMapLinks());
        Dax::CRole::SetRoleLinks(Dax::SRoleLinks());
        Dax::CMapSearch::SetRouteLinks(Dax::CMapSearch::SRouteLinks());
        m_registry.reset();
        // The hook captured this fixture, so it must not stay installed after the test.
        Dax::SetSendToServerHook(nullptr);
        Dax::SetMainMessageQueue(nullptr);
        // Empties the queue only after it has been unhooked, so no new message can arrive through
        // the global pointer.
        Drain();
        m_globals.reset();
        m_settings.reset();
        m_words.reset();
        m_effects.reset();
        CAnimationShow::RemoveBatch();
        delete Dax::CLoadResData::GetInstance();
        // The frame releases autoreleased objects before the keeper and the loader go. The pool is
        // drained once more after them, while the formats still exist.
        engine::Director::getInstance()->frame(0.f);
        m_keep.reset();
        m_loader.reset();
        engine::PoolManager::getInstance()->drain();
        m_formats.reset();
        m_map.reset();
        EntityTest::TearDown();
    }

    // Reads the id with its highest byte first: the bytes 0, 0, 3, 9 give 3 * 256 + 9 = 777. The
    // cast to unsigned matters because a plain char of 128 or more may be negative and would spoil
    // the upper bits. The caller must make sure that four bytes are there.
    static unsigned int Id(const char* p) {
        const unsigned char* u = reinterpret_cast<const unsigned char*>(p);
        return (unsigned(u[0]) << 24) | (unsigned(u[1]) << 16) | (unsigned(u[2]) << 8) | u[3];
    }

    // The last four folders belong to the effect keys in WriteEffects, such as "other/83"; a new
    // effect needs an entry in both lists.
    static std::vector<std::string> Looks() {
        return {"animation/playerwalk/21/",     "animation/playerwalk/22/",     "animation/playerwalk/1/",
                "animation/playerwalk/2/",      "animation/playerwalk/0/",      "animation/playerride/0/",
                "animation/effect/other/83/",   "animation/effect/other/2/",    "animation/effect/other/17/",
                "animation/effect/other/53/"};
    }

    void WriteEffects() {
        fixtures::PlistWriter plist;
        for (const char* key : {"other/83", "other/2", "other/17", "other/53"}) {
            plist.Section(key);
            plist.SetInteger("ActionID", 57);
            plist.SetReal("DelayTime", 100.0);
            plist.SetInteger("Dir", 0);
            plist.SetInteger("Under", 0);
            plist.SetInteger("Scene", 0);
            plist.SetInteger("Blend", 0);
            plist.SetInteger("Loop", 1);
            plist.SetReal("Scale", 1.0);
        }
        // A failed ASSERT here leaves only this function. SetUp carries on, with the test already
        // marked as failed.
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/effect.xml", plist.Xml()));
    }

    // The global constants table with these rows, loaded.
    void WriteGlobals(const std::vector<std::pair<int, int>>& rows) {
        fixtures::TableWriter table(fixtures::layouts::GlobalData());
        for (const auto& r : rows) table.AddRow({r.first, r.second, ""});
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_global.res"));
        // SetUp builds the table object without loading it, so a test that needs constants has to
        // call this first.
        m_globals->Init();
    }

    // The hero on a tile, at its centre (or at a given pixel).
    void Place(int x, int y) { Place(x, y, x * 25.f + 13.f, y * 25.f + 13.f); }
    // Tile and pixel are set separately, so a test can put the hero off the tile's centre. The
    // short form above passes the centre: tile (5, 35) gives pixel (138, 888).
    void Place(int x, int y, float px, float py) {
        m_hero->SetTile(static_cast<unsigned short>(x), static_cast<unsigned short>(y), false);
        // The qualified call always runs CMover's version, even where a derived class overrides
        // it, so placing the hero sets off no extra handling.
        m_hero->CMover::SetPixel(px, py);
    }
    // A pet of an owner on a tile, at its centre, registered on the map.
    Dax::CPet* AddPet(unsigned long long id, unsigned long long owner, int x, int y) {
        Dax::CPet* pet = new Dax::CPet();
        pet->_SetEntityID(id);
        pet->_SetOwnerInstID(owner);
        pet->SetTile(static_cast<unsigned short>(x), static_cast<unsigned short>(y), false);
        pet->SetPixel(x * 25.f + 13.f, y * 25.f + 13.f);
        // The registry owns the pet from here on; the returned pointer is only for looking at it
        // and must not be deleted.
        EXPECT_TRUE(m_registry->AddEntity(pet));
        return pet;
    }
    void Register() {
        ASSERT_TRUE(m_registry->AddEntity(m_hero));
        // Set only after the add succeeded. If the ASSERT fails, the flag stays false and TearDown
        // deletes the hero itself.
        m_registered = true;
    }
    int HeadType() {
        Dax::CActivity* head = m_hero->GetCurActivity();
        // Returns -1 for an idle hero, so a test can compare the type without a null check.
        return head ? head->GetActivityType() : -1;
    }
    void Frames(int n, float dt = 1.f / 60.f) {
        // Advances the hero alone, not the registry's other entities or the director. With the
        // default step, 60 calls make one second.
        for (int i = 0; i < n; ++i) m_hero->Update(dt);
    }
    std::vector<unsigned int> RequestIds() const {
        std::vector<unsigned int> ids;
        for (const Request& r : m_requests) ids.push_back(r.id);
        return ids;
    }
    int CountRequests(unsigned int id) const {
        int n = 0;
        for (const Request& r : m_requests)
            if (r.id == id) ++n;
        return n;
    }
    // Searches from the back and returns null if the id was never sent. The pointer goes into
    // m_requests, so it is good only until another request is captured or the list is cleared.
    const Request* LastRequest(unsigned int id) const {
        for (auto it = m_requests.rbegin(); it != m_requests.rend(); ++it)
            if (it->id == id) return &*it;
        return nullptr;
    }
    std::vector<Posted> Drain() { return entitytest::DrainPosted(m_queue); }
    static std::vector<unsigned int> Ids(const std::vector<Posted>& posted) { return entitytest::PostedIds(posted); }

    std::unique_ptr<Dax::GameMap> m_map;
    std::unique_ptr<CAniFormatMananger> m_formats;
    std::unique_ptr<Dax::CLoadResource> m_loader;
    std::unique_ptr<Dax::CAniAutoReleaseMgr> m_keep;
    std::unique_ptr<Dax::CEffectInfoMgr> m_effects;
    std::unique_ptr<Dax::CLanguageWords> m_words;
    std::unique_ptr<Dax::CSystemSetting> m_settings;
    std::unique_ptr<CGlobalData> m_globals;
    std::unique_ptr<Dax::CEntityManager> m_registry;
    CProducerAndConsumer m_queue;
    std::vector<Request> m_requests;
    TestRole* m_hero = nullptr;
    // Decides who frees the hero in TearDown, so a test should register it through Register and
    // not directly.
    bool m_registered = false;
};

}  // namespace movetest
