// The dev server's country war: a login's country-list ask starts no war and gets the court's
// answer alone; the debug command opens the war, so that the court page's war button asks to
// enter, which starts the war and takes the hero onto the war map, where the battle
// information comes once the map is loaded; a shot lands as the hero's own and moves the seal;
// the war button asks to leave and the hero goes back to the tile it left. The base package
// carries the impact and seal effects.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "CountryKit.h"
#include "Logic/CountryLogic/CountryInterface.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "Config/EffectInfoMgr.h"
#include "ShowObject/OneAnimationShow.h"
#include "ShowObject/SceneMgr.h"
#include "TempDir.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "devserver/CountryCourtPlay.h"
#include "devserver/CountryPlay.h"
#include "devserver/DevServer.h"
#include "fixtures/BuffTables.h"
#include "fixtures/CountryRecords.h"
#include "fixtures/TransferWorld.h"
#include "loopback/ProtocolServer.h"
#include "ui/ImageFixture.h"

namespace {

using devserver::CountryCourtResponder;
using devserver::CountryResponder;
using namespace countrytest;

const int kTileX = 7, kTileY = 9;

uint32_t Be32(const std::string& s, size_t at)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(s[at + i]);
    return v;
}

// The ids of a reply's server frames; a cut frame ends the list with id 0.
std::vector<uint32_t> Ids(const std::string& reply)
{
    std::vector<uint32_t> ids;
    size_t at = 0;
    while (at < reply.size()) {
        if (reply.size() - at < 8 || reply.size() - at < 4u + Be32(reply, at)) {
            ids.push_back(0);
            break;
        }
        ids.push_back(Be32(reply, at + 4));
        at += 4u + Be32(reply, at);
    }
    return ids;
}

loopback::ReceivedFrame Asked(uint32_t id, const fixtures::Bytes& payload = fixtures::Bytes())
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload.assign(payload.begin(), payload.end());
    return f;
}

loopback::ReceivedFrame Way(uint8_t way) { return Asked(MsgId::kCountryWarEnter, fixtures::Bytes{way}); }

// The game loop's part, with a loopback server of its own that the client never reaches.
class Loop {
public:
    explicit Loop(CountryResponder& war) : m_war(war), m_server(loopback::ClientFraming::Identified) {}
    std::vector<std::string> Tick(int map) { return m_war.Tick(m_server, map, kTileX, kTileY); }

private:
    CountryResponder& m_war;
    loopback::ProtocolServer m_server;
};

TEST(CountryDevServer, OnlyTheAskToEnterStartsTheWarAndOnlyFromHome)
{
    CountryResponder war(900);
    Loop loop(war);
    // Every other ask of the client's country list is the court's: the war answers none.
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(war.answer(Asked(MsgId::kGuideQuery)).empty()) << i;
        EXPECT_TRUE(loop.Tick(hudtest::kMapId).empty()) << "nobody moves";
    }
    EXPECT_TRUE(war.answer(Way(2)).empty()) << "leaving while home: nothing";
    EXPECT_TRUE(loop.Tick(hudtest::kMapId).empty());
    EXPECT_TRUE(war.answer(Asked(MsgId::kCountryWarEnter)).empty()) << "an ask without its byte";
    EXPECT_TRUE(loop.Tick(hudtest::kMapId).empty());
    EXPECT_EQ(Ids(war.Open()), (std::vector<uint32_t>{146107}));
    EXPECT_TRUE(loop.Tick(hudtest::kMapId).empty()) << "the war opened: still home";

    EXPECT_EQ(Ids(war.answer(Way(1))), (std::vector<uint32_t>{146101})) << "the ask starts the war";
    EXPECT_TRUE(war.answer(Way(1)).empty()) << "a second ask on the way: nothing";
    const std::vector<std::string> in = loop.Tick(hudtest::kMapId);
    ASSERT_EQ(in, (std::vector<std::string>{fixtures::TransferStartFrame(fixtures::kCountryWarMap),
                                            fixtures::TransferEndFrame(1, CountryResponder::kArrivalX * 25 + 12,
                                                                       CountryResponder::kArrivalY * 25 + 12)}));
    EXPECT_EQ(war.TargetMap(), fixtures::kCountryWarMap);
    EXPECT_TRUE(loop.Tick(fixtures::kCountryWarMap).empty()) << "once";

    ASSERT_TRUE(war.answer(Way(2)).empty());
    const std::vector<std::string> out = loop.Tick(fixtures::kCountryWarMap);
    ASSERT_EQ(out, (std::vector<std::string>{fixtures::TransferStartFrame(hudtest::kMapId),
                                             fixtures::TransferEndFrame(1, kTileX * 25 + 12, kTileY * 25 + 12)}));
    EXPECT_EQ(war.TargetMap(), hudtest::kMapId);
    EXPECT_TRUE(loop.Tick(hudtest::kMapId).empty());

    // Back in: the war runs already, so the ask only moves the hero.
    EXPECT_TRUE(war.answer(Way(1)).empty());
    EXPECT_EQ(loop.Tick(hudtest::kMapId).size(), 2u);
}

TEST(CountryDevServer, ShotsLandAsTheHerosAndMoveTheSealAndTheRankingHasItsRows)
{
    CountryResponder war(900);
    const std::string shot = war.answer(Asked(146202, fixtures::CountryShotPayload(12330, 4, 100, 60)));
    ASSERT_EQ(Ids(shot), (std::vector<uint32_t>{146106, 146111}));
    const fixtures::Bytes impact = fixtures::CountryImpactMessage(4, 100, 60, 900);
    EXPECT_EQ(shot.substr(8, impact.size()), std::string(impact.begin(), impact.end()));
    const std::string seal = shot.substr(8 + impact.size() + 8);
    Dax::CDataParse at(seal.data(), static_cast<unsigned int>(seal.size()));
    EXPECT_EQ(at.ReadINT16(), CountryResponder::kSealX + 25) << "the seal moved a tile east";

    const fixtures::Bytes cut = fixtures::CountryCut(fixtures::CountryShotPayload(1, 1, 1, 1), 12);
    EXPECT_TRUE(war.answer(Asked(146202, cut)).empty());

    const std::string rank = war.answer(Asked(146207));
    ASSERT_EQ(Ids(rank), (std::vector<uint32_t>{146114}));
    Dax::CDataParse rows(rank.data() + 8, static_cast<unsigned int>(rank.size() - 8));
    EXPECT_EQ(rows.ReadINT16(), 3);
    EXPECT_TRUE(war.answer(Asked(146208)).empty()) << "not the war's";
}

// The seal's places the public bus carries.
class SealHeard : public CObjectBase {
public:
    SealHeard() { m_set.Listen(Dax::CPublicDispatcher::GetInstance(), CCYuXiPoint::EventName, this, &SealHeard::On); }
    void On(Event& e)
    {
        if (CCYuXiPoint* p = dynamic_cast<CCYuXiPoint*>(&e)) xs.push_back(p->x);
    }
    std::vector<int> xs;

private:
    CListenerSet m_set;
};

// The run against the client: the court and the war answer as the dev server's chain does
// (the court first), and the game loop's part runs when the test says.
class CountryWarRun : public CountryTest {
protected:
    CountryWarRun() { m_startOnWarMap = false; }
    void SetUp() override
    {
        CountryTest::SetUp();
        Words({106220008, 106220009, 106220010});
    }
    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        CountryTest::HeroRecord(record);
        record.country = CountryCourtResponder::kCountry;
    }
    void WriteAssets() override
    {
        CountryTest::WriteAssets();
        ASSERT_TRUE(devserver::WriteCountryCourtContent(m_assets));
        ASSERT_TRUE(fixtures::WriteBuffTable(m_assets, fixtures::DemoBuffRows()));
    }
    std::string Chain(const loopback::ReceivedFrame& f)
    {
        const std::string court = m_court.answer(f);
        return court.empty() ? m_war.answer(f) : court;
    }
    // Answers the requests of an id not answered yet; the replies' ids.
    std::vector<uint32_t> AnswerAll(uint32_t id)
    {
        std::vector<uint32_t> ids;
        const std::vector<loopback::ReceivedFrame> all = m_game.framesWithId(id);
        for (size_t& n = m_answered[id]; n < all.size(); ++n) {
            const std::string reply = Chain(all[n]);
            for (uint32_t i : Ids(reply)) ids.push_back(i);
            if (!reply.empty()) {
                EXPECT_TRUE(m_game.send(reply));
            }
        }
        return ids;
    }
    std::vector<std::string> Tick()
    {
        const std::vector<std::string> transfer =
            m_war.Tick(m_game, Hero()->GetMapID(), Hero()->GetTileX(), Hero()->GetTileY());
        for (const std::string& frame : transfer) EXPECT_TRUE(m_game.send(frame));
        return transfer;
    }
    bool UntilOn(int map, int x = -1, int y = -1)
    {
        return FramesUntil([&] {
            Pass(0.1f);
            return Hero()->GetMapID() == map && (x < 0 || (Hero()->GetTileX() == x && Hero()->GetTileY() == y));
        });
    }
    void OpenCourt()
    {
        const size_t asks = m_game.framesWithId(MsgId::kGuideQuery).size();
        Post(MsgId::kCountryPanelOpen);
        ASSERT_TRUE(FramesUntil([&] { return Window("country") != nullptr; }));
        ASSERT_TRUE(FramesUntil([&] { return m_game.framesWithId(MsgId::kGuideQuery).size() > asks; }))
            << "the court page asks for the country list";
        const std::vector<uint32_t> ids = AnswerAll(MsgId::kGuideQuery);
        ASSERT_GE(ids.size(), 2u);
        EXPECT_EQ(std::vector<uint32_t>(ids.end() - 2, ids.end()), (std::vector<uint32_t>{146105, 146115}));
        Frames(2);
    }
    static Dax::CButton* WarButton()
    {
        Dax::CWidgetForm* court = Window("country");
        return court ? dynamic_cast<Dax::CButton*>(court->GetChild("currency_btn411")) : nullptr;
    }
    static unsigned char WarState() { return Dax::CGlobalInstanceMsg::GetInstance()->GetCountryBattleState(); }

    CountryCourtResponder m_court;
    CountryResponder m_war{hudtest::kHeroId};
    std::map<uint32_t, size_t> m_answered;
};

TEST_F(CountryWarRun, TheLoginStartsNoWarAndTheWarButtonLeadsOntoTheWarMapAndBack)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld(kTileX, kTileY));
    // The login's ask: the court's answer alone, exactly as the court gives it.
    const std::vector<loopback::ReceivedFrame> logins = m_game.framesWithId(MsgId::kGuideQuery);
    ASSERT_FALSE(logins.empty()) << "every login asks";
    EXPECT_EQ(Chain(logins[0]), CountryCourtResponder().answer(logins[0]));
    EXPECT_EQ(AnswerAll(MsgId::kGuideQuery), (std::vector<uint32_t>{146105, 146115}));
    EXPECT_TRUE(Tick().empty());
    ASSERT_TRUE(UntilHandled(146115));
    Pass(0.5f);
    EXPECT_TRUE(Tick().empty()) << "nobody moves";
    EXPECT_EQ(HandledCount(146101), 0u);
    EXPECT_EQ(WarState(), 0);
    EXPECT_EQ(Zone(), nullptr);
    EXPECT_EQ(Hero()->GetMapID(), kPlainMap);

    // Before the war opens the court's war button cannot be used.
    ASSERT_NO_FATAL_FAILURE(OpenCourt());
    ASSERT_NE(WarButton(), nullptr);
    EXPECT_FALSE(WarButton()->GetIsEnable());
    Post(MsgId::kCountryPanelClose);
    ASSERT_TRUE(FramesUntil([&] { return Window("country") == nullptr; }));

    // The debug command opens it; the court page's button asks to enter.
    ASSERT_TRUE(m_game.send(m_war.Open()));
    ASSERT_TRUE(FramesUntil([&] { return WarState() == 1; }));
    ASSERT_NO_FATAL_FAILURE(OpenCourt());
    ASSERT_NE(WarButton(), nullptr);
    ASSERT_TRUE(WarButton()->GetIsEnable());
    Tap(WarButton());
    ASSERT_TRUE(WaitAtServer(MsgId::kCountryWarEnter, 1));
    EXPECT_EQ(AtServer(MsgId::kCountryWarEnter)[0].payload, std::string(1, '\1'));
    EXPECT_EQ(AnswerAll(MsgId::kCountryWarEnter), (std::vector<uint32_t>{146101}));
    ASSERT_TRUE(UntilHandled(146101));
    // The start asks for the country list once more: the court's answer.
    ASSERT_TRUE(FramesUntil([&] { return m_game.framesWithId(MsgId::kGuideQuery).size() > m_answered[MsgId::kGuideQuery]; }));
    EXPECT_EQ(AnswerAll(MsgId::kGuideQuery), (std::vector<uint32_t>{146105, 146115}));
    const size_t loads = m_game.framesWithId(MsgId::kMapLoadedReport).size();
    ASSERT_EQ(Tick().size(), 2u) << "the transfer onto the war map";
    ASSERT_TRUE(UntilOn(kWarMap, CountryResponder::kArrivalX, CountryResponder::kArrivalY))
        << "the hero on map " << Hero()->GetMapID() << " at (" << Hero()->GetTileX() << ", " << Hero()->GetTileY()
        << ")";
    ASSERT_TRUE(FramesUntil([&] { return m_game.framesWithId(MsgId::kMapLoadedReport).size() > loads; }));
    ASSERT_NE(Zone(), nullptr) << "the war map makes the war's zone";

    // Loaded: the battle information, the reward and the seal.
    SealHeard seals;
    EXPECT_TRUE(Tick().empty());
    ASSERT_TRUE(FramesUntil([&] { return Zone() && Zone()->GetSideId() == CountryResponder::kSide; }));
    ASSERT_TRUE(UntilHandled(MsgId::kJadeSealPosition));
    EXPECT_EQ(Zone()->GetHolderId(), static_cast<unsigned long long>(CountryResponder::kHolder));
    EXPECT_EQ(Zone()->GetHolderName(), "守玺人");
    EXPECT_EQ(Zone()->GetZhenQi(), CountryResponder::kZhenQi);
    EXPECT_EQ(Zone()->GetExperience(), CountryResponder::kExperience);
    EXPECT_EQ(Zone()->GetPosX(), CountryResponder::kSealX / 25);
    EXPECT_EQ(seals.xs, (std::vector<int>{CountryResponder::kSealX}));
    EXPECT_TRUE(Tick().empty()) << "once";
    // The new side id asks for the country list again: the court's answer.
    ASSERT_TRUE(FramesUntil([&] { return m_game.framesWithId(MsgId::kGuideQuery).size() > m_answered[MsgId::kGuideQuery]; }));
    EXPECT_EQ(AnswerAll(MsgId::kGuideQuery), (std::vector<uint32_t>{146105, 146115}));

    // A shot: sent a second of frame time later, it lands as the hero's own and moves the seal.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kSiegeCarShot, fixtures::CountryShotPayload(12330, 4, 180, 90)));
    Frames(1, 0.f);
    Pass(1.1f);
    ASSERT_TRUE(WaitAtServer(MsgId::kCountryShot, 1));
    EXPECT_EQ(AnswerAll(MsgId::kCountryShot), (std::vector<uint32_t>{146106, 146111}));
    ASSERT_TRUE(UntilHandled(MsgId::kCountryShotImpact));
    ASSERT_TRUE(FramesUntil([&] { return seals.xs.size() == 2; }));
    EXPECT_EQ(seals.xs.back(), CountryResponder::kSealX + 25) << "the seal moved a tile east";
    Pass(2.5f);
    EXPECT_EQ(Zone()->GetShotState(), Dax::CCountryBattleZone::kShotIdle);

    // On the war map the court's button asks to leave: back to the tile the hero left.
    ASSERT_NO_FATAL_FAILURE(OpenCourt());
    ASSERT_NE(WarButton(), nullptr);
    Tap(WarButton());
    ASSERT_TRUE(WaitAtServer(MsgId::kCountryWarEnter, 2));
    EXPECT_EQ(AtServer(MsgId::kCountryWarEnter)[1].payload, std::string(1, '\2'));
    EXPECT_TRUE(AnswerAll(MsgId::kCountryWarEnter).empty());
    ASSERT_EQ(Tick().size(), 2u) << "the transfer home";
    ASSERT_TRUE(UntilOn(kPlainMap, kTileX, kTileY))
        << "the hero on map " << Hero()->GetMapID() << " at (" << Hero()->GetTileX() << ", " << Hero()->GetTileY()
        << ")";
    EXPECT_EQ(Zone(), nullptr);
    EXPECT_TRUE(Tick().empty());
}

// The effects as the dev server's base package carries them: the kit's own impact and seal
// records and folders are taken away first.
class CountryEffectsPackage : public CountryWarRun {
protected:
    CountryEffectsPackage() { m_startOnWarMap = true; }
    void WriteAssets() override
    {
        CountryWarRun::WriteAssets();
        for (const char* folder : {"animation/effect/hit/150", "animation/effect/hit/151", "animation/effect/other/yuxi"})
            std::filesystem::remove_all(Asset(folder));
        TempDir demo("valto_demo_assets");
        devserver::DevServer servers(demo.path(), "1.0.0");
        ASSERT_TRUE(servers.ok()) << servers.error();
        const std::map<std::string, std::string> files = servers.ResourceFiles();
        for (const char* name : {"Config/database/effect.xml", "res/d_texture.res"})
            ASSERT_NE(files.find(name), files.end()) << name;
        for (const auto& f : files) {
            const bool table = f.first == "Config/database/effect.xml" || f.first == "res/d_texture.res";
            if (table || f.first.rfind("animation/effect/", 0) == 0) {
                ASSERT_TRUE(uiw::SaveBytes(Asset(f.first), uiw::Bytes(f.second.begin(), f.second.end()))) << f.first;
            }
        }
    }
    static size_t Shows() { return Dax::CSceneMgr::GetInstance()->GetOtherShowCount(); }
};

TEST_F(CountryEffectsPackage, TheImpactsAndTheSealPlayFromThePackage)
{
    m_random = [] { return 99L; };  // every tile inside the map draws an effect
    ASSERT_NO_FATAL_FAILURE(EnterWorld(40, 40));
    ASSERT_NE(Zone(), nullptr);
    const struct {
        uint8_t type;
        const char* key;
        size_t tiles;
    } impacts[] = {{2, "hit/150", 33u * 33u}, {1, "hit/151", 21u * 21u}};
    for (const auto& c : impacts) {
        SCOPED_TRACE(c.key);
        Dax::SEffectInfo info;
        EXPECT_TRUE(Dax::CEffectInfoMgr::GetInstance()->GetEffectInfoByKey(c.key, info));
        const size_t shows = Shows();
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kCountryShotImpact, fixtures::CountryImpactMessage(c.type, 120, 80, 4242)));
        Frames(1, 0.f);
        EXPECT_EQ(Zone()->GetEffectTiles().size(), c.tiles);
        EXPECT_EQ(Shows(), shows + c.tiles) << "each tile's effect is made from the package's folder";
        Pass(2.5f);
    }

    // The court page's seal plays its looping effect.
    Post(MsgId::kCountryPanelOpen);
    ASSERT_TRUE(FramesUntil([&] { return Window("country") != nullptr; }));
    Dax::CWidget* seal = dynamic_cast<Dax::CWidget*>(Window("country")->GetChild("icon_yuxi"));
    ASSERT_NE(seal, nullptr);
    size_t played = 0;
    for (engine::Node* child : seal->getChildren())
        played += dynamic_cast<COneAnimationShow*>(child) != nullptr ? 1 : 0;
    EXPECT_EQ(played, 1u);
    Dax::SEffectInfo info;
    ASSERT_TRUE(Dax::CEffectInfoMgr::GetInstance()->GetEffectInfoByKey("other/yuxi", info));
    EXPECT_EQ(info.Loop, -1);
}

} // namespace
