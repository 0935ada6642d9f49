#pragma once
// The wave-defence zone and its HUD in the running client: the world of HudFixture with
// the HUD's layout (a test may leave widgets out), map 42101 beside the start map, texts
// "t<id>" and the countdown's text "还有%.0f秒", and the roads onto and off the zone's map
// from the loopback game server. Waits for the server use frames of no length, so the
// countdown runs only in the frames a test passes itself.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "../hud/HudFixture.h"
#include "ZoneMapKit.h"
#include "Logic/zone/DaxFengGuYun.h"
#include "Logic/zone/DaxFengGuYunUI.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/ResWriter.h"
#include "fixtures/ZoneTypeMessages.h"
#include "ui/ZoneTypeLayouts.h"

namespace wavezone {

const int kWaveMap = 42101;
const char* const kHud = uiw::kWaveHudForm;
const char* const kCountdownText = "还有%.0f秒";

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

class WaveZoneTest : public zonemap::ZoneMapTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Words({104610001, 104610002, 104610003, 104610004, 104610005, 104620101});
        Word(104620100, kCountdownText);
    }

    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = HudTest::Maps();
        mapw::MapEntry m;
        m.id = kWaveMap;
        m.name = "map" + std::to_string(kWaveMap);
        m.grid = mapw::MapGrid(40, 30);
        maps.push_back(m);
        return maps;
    }

    void WriteAssets() override { ASSERT_TRUE(uiw::SaveWaveZoneLayout(m_assets, m_omit)); }

    // Frames of no length until the main loop has handled `n` messages of an id.
    bool StillUntilHandled(unsigned int id, size_t n)
    {
        for (int i = 0; i < 4000; ++i) {
            if (HandledCount(id) >= n)
                return true;
            Frames(1, 0.f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return HandledCount(id) >= n;
    }

    // A script string from the server, once the HUD has been handed it (431); nothing of the
    // countdown has run.
    void ServerText(const fixtures::Bytes& message)
    {
        const size_t seen = HandledCount(MsgId::kWaveHudText);
        ServerSends(MsgId::kZoneText, Str(message));
        ASSERT_TRUE(StillUntilHandled(MsgId::kWaveHudText, seen + 1)) << "the zone hands the string to its HUD";
    }
    void ServerState(const fixtures::WaveZoneState& state) { ServerText(fixtures::WaveZoneTextMessage(state)); }
    // A server message that the main loop has taken.
    void Server(unsigned int id, const fixtures::Bytes& payload)
    {
        const size_t seen = HandledCount(id);
        ServerSends(id, Str(payload));
        ASSERT_TRUE(StillUntilHandled(id, seen + 1)) << id;
    }
    // A client message posted and handled.
    void Client(unsigned int id, const std::string& payload = std::string())
    {
        const size_t seen = HandledCount(id);
        Post(id, payload);
        ASSERT_TRUE(StillUntilHandled(id, seen + 1)) << id;
    }

    // The hero carried onto a map by the server until the zone's window message `until`
    // (429 onto the zone, 430 off it) was handled.
    void TransferTo(int mapId, unsigned int until)
    {
        const size_t seen = HandledCount(until);
        ServerSends(MsgId::kHeroTransferStart, std::string("\x01", 1) + loopback::BE32(static_cast<uint32_t>(mapId)));
        ASSERT_TRUE(StillUntilHandled(MsgId::kHeroTransferStart, 1));
        ServerSends(MsgId::kHeroTransferEnd, Str(fixtures::ByteWriter().I32(1).I16(300).I16(300).bytes()));
        ASSERT_TRUE(StillUntilHandled(until, seen + 1)) << "map " << mapId;
        for (int i = 0; i < 4000 && Dax::GameMap::GetInstance()->GetMapID() != mapId; ++i) {
            Frames(1, 0.f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        Frames(1, 0.f);
        ASSERT_EQ(Dax::GameMap::GetInstance()->GetMapID(), mapId);
    }
    void IntoZone() { ASSERT_NO_FATAL_FAILURE(TransferTo(kWaveMap, MsgId::kWaveHudOpen)); }

    static Dax::CDaxFengGuYun* Zone()
    {
        Dax::CZoneManager* zones = Dax::CZoneManager::GetInstance();
        return zones ? dynamic_cast<Dax::CDaxFengGuYun*>(zones->GetCurZoneObj()) : nullptr;
    }

    // The HUD the hub holds, or null.
    Dax::CDaxFengGuYunUI* Hud()
    {
        return static_cast<Dax::CDaxFengGuYunUI*>(const_cast<void*>(Hub().FindPanel("m_pDaxFengGuYunUI")));
    }

    // ---- reading the window ----

    static std::string Text(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* t = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        EXPECT_NE(t, nullptr) << name;
        return t ? t->GetText() : std::string();
    }
    // Progress, wave and message as shown.
    static std::vector<std::string> Shown(Dax::CWidgetForm* form)
    {
        return {Text(form, "static_txt2"), Text(form, "static_txt4"), Text(form, "static_txt5")};
    }
    // Whether the text widget shows that text and drew it last frame, one glyph per character.
    static bool DrawnText(Dax::CWidgetForm* form, const char* name, const std::string& text)
    {
        Dax::CStaticText* t = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return GlyphsDrawn(t, name, text);
    }

    std::vector<std::string> m_omit;  // widgets the layout leaves out
};

} // namespace wavezone
