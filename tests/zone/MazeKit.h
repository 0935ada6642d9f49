#pragma once
// The maze and its windows in the running client: the world of the zone-type kit with the
// maze floors 41101 to 41104 as maps, the direction and floor-pass layouts (a test may
// leave widgets out), the floor sheet and the digit frames, texts "t<id>" for the windows'
// ids, and the roads onto the floors from the loopback game server.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "Logic/zone/MiGong.h"
#include "Logic/zone/ZoneManager.h"
#include "ZoneTypeKit.h"
#include "fixtures/ZoneTypeMessages.h"
#include "ui/ZoneTypeLayouts.h"

namespace mazetest {

using fixtures::Bytes;
using zonetype::Str;

const int kFloor1 = 41101;
const int kFloor2 = 41102;
const int kFloor3 = 41103;
const int kFloor4 = 41104;
// The first id of the common HUD's return on leaving a zone.
const unsigned int kCommonHudBack = 372;
// The first id of its hiding on entering one.
const unsigned int kCommonHudAway = 371;

inline std::string HostInt(int value)
{
    char out[sizeof value];
    std::memcpy(out, &value, sizeof value);
    return std::string(out, sizeof out);
}

class MazeTest : public zonetype::ZoneTypeTest {
protected:
    void SetUp() override
    {
        ZoneTypeTest::SetUp();
        Words({105120005, 105110001, 105110002, 105110003, 105110004, 105110005, 105110006, 105110007, 105120001,
               105120002, 105120003, 105120004, 105120006, 106120002, 106120003, 106120004, 103920028});
    }

    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = ZoneTypeTest::Maps();
        for (int id : {kFloor1, kFloor2, kFloor3, kFloor4}) {
            mapw::MapEntry m;
            m.id = id;
            m.name = "map" + std::to_string(id);
            m.grid = mapw::MapGrid(40, 30);
            maps.push_back(m);
        }
        return maps;
    }

    void WriteAssets() override
    {
        ZoneTypeTest::WriteAssets();
        ASSERT_TRUE(uiw::SaveMazeAssets(m_assets));
        for (const char* file : {uiw::kMazeDirLayout, uiw::kMazePassLayout}) {
            if (!m_omit[file].empty()) {
                ASSERT_TRUE(uiw::SaveMazeLayout(m_assets, file, m_omit[file])) << file;
            }
        }
    }

    // The hero carried onto a map by the server, until the map's zone is entered (a maze
    // floor hides the common HUD) or, for a map outside the maze, the hero stands on it.
    void Onto(int mapId)
    {
        const size_t away = HandledCount(kCommonHudAway);
        ServerSends(MsgId::kHeroTransferStart, std::string("\x01", 1) + loopback::BE32(static_cast<uint32_t>(mapId)));
        ASSERT_TRUE(UntilHandled(MsgId::kHeroTransferStart));
        ServerSends(MsgId::kHeroTransferEnd, Str(fixtures::ByteWriter().I32(1).I16(300).I16(300).bytes()));
        const bool floor = Dax::CMiGong::IsFloor(mapId);
        ASSERT_TRUE(FramesUntil([&] {
            Dax::GameMap* map = Dax::GameMap::GetInstance();
            if (!map || map->GetMapID() != mapId)
                return false;
            return !floor || (HandledCount(kCommonHudAway) > away && Maze());
        })) << "onto map " << mapId;
        Frames(1);
    }

    static Dax::CMiGong* Maze()
    {
        Dax::CZoneManager* zones = Dax::CZoneManager::GetInstance();
        return zones ? dynamic_cast<Dax::CMiGong*>(zones->GetCurZoneObj()) : nullptr;
    }

    // Report lines that hold the text so far.
    size_t Reported(const std::string& text) const
    {
        const std::string log = LogText("Report.zip");
        size_t n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
            ++n;
        return n;
    }

    // The indications dropped, as the server does with an empty text.
    void ForgetIndications() { ASSERT_NO_FATAL_FAILURE(Server(MsgId::kZoneText, fixtures::MazeIndicationMessage(""))); }
};

} // namespace mazetest
