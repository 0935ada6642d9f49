#pragma once
// The prison in the running client: the world of HudFixture with the prison's map 42122
// and its notice window's layout (a test may leave texts out), texts "t<id>" for the ids
// the window reads, and the road onto the map (101117/101120 from the loopback server).
// The countdown runs on frame time: the waits for a message run frames of no time, so
// however many a wait takes the count stands still; a test passes frames of a quarter
// second, four of which make exactly the second the count waits past.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ZoneMapKit.h"
#include "Logic/zone/Prison.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/ZoneTypeMessages.h"
#include "ui/ZoneTypeLayouts.h"

namespace prisontest {

const int kPrisonMap = 42122;
const char* const kNotice = uiw::kPrisonForm;
const float kQuarter = 0.25f;

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

class PrisonTest : public zonemap::ZoneMapTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        Words({104310001, 104310002, 104310003, 107520002});
        Word(107520001, "剩余");
    }

    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = HudTest::Maps();
        mapw::MapEntry m;
        m.id = kPrisonMap;
        m.name = "监狱";
        m.grid = mapw::MapGrid(40, 30);
        maps.push_back(m);
        return maps;
    }

    void WriteAssets() override { ASSERT_TRUE(uiw::SavePrisonLayout(m_assets, m_omit)); }

    // ---- the road ----

    // Into the world and onto the prison's map, until its 10044 came back and was handled.
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        const size_t opened = HandledCount(MsgId::kPrisonWindowOpen);
        ASSERT_NO_FATAL_FAILURE(TransferTo(kPrisonMap));
        ASSERT_TRUE(StillUntilHandled(MsgId::kPrisonWindowOpen, opened + 1)) << "the prison posts 10044";
        Frames(1, 0.f);
        ASSERT_NE(Prison(), nullptr);
    }
    // A 103134 from the server, handled.
    void Info(const fixtures::Bytes& payload)
    {
        const size_t seen = HandledCount(MsgId::kPrisonInfo);
        ServerSends(MsgId::kPrisonInfo, Str(payload));
        ASSERT_TRUE(StillUntilHandled(MsgId::kPrisonInfo, seen + 1));
    }
    void Info(int value, int remaining) { Info(fixtures::PrisonInfoMessage(value, remaining)); }
    // A client message, handled.
    void Client(unsigned int id)
    {
        const size_t seen = HandledCount(id);
        Post(id);
        ASSERT_TRUE(StillUntilHandled(id, seen + 1)) << id;
        Frames(1, 0.f);
    }
    // Frames of no time until the main loop took the n-th message of an id, or a
    // generous cap passed.
    bool StillUntilHandled(unsigned int id, size_t n)
    {
        for (int i = 0; i < 2000; ++i) {
            if (HandledCount(id) >= n)
                return true;
            Frames(1, 0.f);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return HandledCount(id) >= n;
    }
    // Quarter seconds until the countdown stands at `remaining`; the frames it took, or -1
    // after 20.
    int TicksUntil(int remaining)
    {
        for (int i = 0; i <= 20; ++i) {
            if (Prison() && Prison()->GetRemainingSeconds() == remaining)
                return i;
            Pass(kQuarter);
        }
        return -1;
    }

    static Dax::CPrison* Prison()
    {
        Dax::CZoneManager* zones = Dax::CZoneManager::GetInstance();
        return zones ? dynamic_cast<Dax::CPrison*>(zones->GetCurZoneObj()) : nullptr;
    }

    // ---- reading the window ----

    static std::string Text(Dax::CWidgetForm* form, const char* name)
    {
        Dax::CStaticText* t = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        EXPECT_NE(t, nullptr) << name;
        return t ? t->GetText() : std::string("<none>");
    }
    // Whether the text widget shows that text and drew it last frame, one glyph per
    // character.
    static bool Drawn(Dax::CWidgetForm* form, const char* name, const std::string& text)
    {
        Dax::CStaticText* t = form ? dynamic_cast<Dax::CStaticText*>(form->GetChild(name)) : nullptr;
        return GlyphsDrawn(t, name, text);
    }

    std::vector<std::string> m_omit;  // texts left out of the window's layout
};

} // namespace prisontest
