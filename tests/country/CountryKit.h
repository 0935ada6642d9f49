#pragma once
// The country war in the running client: the world of HudFixture with the hero standing
// on the war map (20017, 240 x 170 tiles; a plain map beside it), the war's layouts (a
// test may cut widgets or leave files out), the overview picture, the impact and seal
// effects, texts "t<id>", and messages from the loopback game server. The random source
// is the test's (m_random).

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Logic/CountryWar/CountryBattleZone.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "anim/FigureWriter.h"
#include "fixtures/CountryRecords.h"
#include "fixtures/EffectTable.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TransferWorld.h"
#include "ui/CountryLayouts.h"

namespace countrytest {

const int kWarMap = fixtures::kCountryWarMap;
const int kPlainMap = hudtest::kMapId;
const int kHitAction = 33;
const int kSealAction = 34;

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

class CountryTest : public hudtest::HudTest {
protected:
    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps;
        if (m_startOnWarMap)
            maps.push_back(fixtures::CountryWarMapEntry());
        std::vector<mapw::MapEntry> plain = HudTest::Maps();
        maps.insert(maps.end(), plain.begin(), plain.end());
        if (!m_startOnWarMap)
            maps.push_back(fixtures::CountryWarMapEntry());
        return maps;
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveCountryAssets(m_assets, m_cuts, m_absent));
        std::vector<std::string> folders = {"animation/playerwalk/21/", "animation/playerwalk/22/",
                                            "animation/playerwalk/0/",  "animation/playerwalk/1/",
                                            "animation/playerwalk/2/",  "animation/playerride/0/"};
        std::vector<fixtures::EffectRecord> effects;
        for (const char* key : {"hit/150", "hit/151"}) {
            fixtures::EffectRecord hit;
            hit.key = key;
            hit.action = kHitAction;
            hit.scale = 2.0;
            hit.blend = 1;
            effects.push_back(hit);
            folders.push_back(std::string("animation/effect/") + key + "/");
        }
        fixtures::EffectRecord seal;
        seal.key = "other/yuxi";
        seal.action = kSealAction;
        seal.loop = -1;
        effects.push_back(seal);
        folders.push_back("animation/effect/other/yuxi/");
        fixtures::AppendWorldEffects(folders, effects);
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, effects));
    }

    static Dax::CCountryBattleZone* Zone()
    {
        Dax::CZoneManager* zones = Dax::CZoneManager::GetInstance();
        return zones ? dynamic_cast<Dax::CCountryBattleZone*>(zones->GetCurZoneObj()) : nullptr;
    }

    void Server(unsigned int id, const fixtures::Bytes& payload)
    {
        const size_t seen = HandledCount(id);
        ServerSends(id, Str(payload));
        ASSERT_TRUE(UntilHandled(id, seen + 1)) << id;
        Frames(1);
    }
    void Client(unsigned int id, const fixtures::Bytes& payload = fixtures::Bytes())
    {
        const size_t seen = HandledCount(id);
        Post(id, Str(payload));
        ASSERT_TRUE(UntilHandled(id, seen + 1)) << id;
    }

    // Payloads of the server's requests of one id since the last look.
    std::vector<std::string> Requests(uint32_t id)
    {
        const std::vector<loopback::ReceivedFrame> all = AtServer(id);
        std::vector<std::string> out;
        for (size_t i = std::min(m_looked[id], all.size()); i < all.size(); ++i)
            out.push_back(all[i].payload);
        m_looked[id] = all.size();
        return out;
    }
    // A fence behind every request sent so far: what the server holds after this is all.
    void Fence()
    {
        Dax::CDataBuff fence;
        fence.PushInt(static_cast<int>(kFenceId));
        const size_t seen = m_game.framesWithId(kFenceId).size();
        ASSERT_GE(SendMsgToServer(fence.GetData(), static_cast<unsigned int>(fence.GetLength())), 0);
        ASSERT_TRUE(FramesUntil([&] { return m_game.framesWithId(kFenceId).size() > seen; }));
    }

    static std::string Text(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* t = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        EXPECT_NE(t, nullptr) << name;
        return t ? t->GetText() : std::string();
    }
    static std::string T(int id) { return "t" + std::to_string(id); }

    bool m_startOnWarMap = true;
    std::map<uint32_t, size_t> m_looked;
    std::map<std::string, uiw::LayoutCuts> m_cuts;  // by layout file
    std::set<std::string> m_absent;  // layout files left out
};

} // namespace countrytest
