/*
 * Goes through the reported walks with a cursor that survives between calls and answers at most
 * one per call. A match moves the hero's map on, so the reports behind it are matched against the
 * new map by the next call.
 */
#include "devserver/TransferPlay.h"

#include <cstdlib>

#include "fixtures/TransferWorld.h"

namespace devserver {

namespace {

// Tiles walked by a report's runs (direction << 5 | tiles), 0 when it is short.
int WalkTiles(const std::string& payload)
{
    if (payload.size() < 6)
        return 0;
    // Big-endian run count in bytes 4 and 5, then one byte per run: 0x43 is direction 2 and 3
    // tiles.
    const int runs = (static_cast<unsigned char>(payload[4]) << 8) | static_cast<unsigned char>(payload[5]);
    int tiles = 0;
    for (int i = 0; i < runs && 6 + static_cast<size_t>(i) < payload.size(); ++i)
        tiles += static_cast<unsigned char>(payload[6 + i]) & 0x1F;
    return tiles;
}

}  // namespace

TransferResponder::TransferResponder(const std::vector<fixtures::TransferRowSpec>& points, int mapId)
    : m_points(points), m_nMapId(mapId)
{
}

std::vector<std::string> TransferResponder::Answer(const std::vector<loopback::ReceivedFrame>& walks)
{
    std::vector<std::string> frames;
    while (m_nRead < walks.size()) {
        const std::string& report = walks[m_nRead++].payload;
        int x = 0, y = 0;
        if (!fixtures::WalkReportEnd(report, x, y))
            continue;
        for (const fixtures::TransferRowSpec& p : m_points) {
            // A point covers its tile and the tiles within its range.
            if (p.mapId != m_nMapId || std::abs(p.x - x) > p.range || std::abs(p.y - y) > p.range)
                continue;
            frames.push_back(fixtures::TransferStartFrame(p.targetMap));
            // A tile is 25 units wide and 12 is its middle: arrival tile 4 gives 112.
            frames.push_back(fixtures::TransferEndFrame(1, p.ax * 25 + 12, p.ay * 25 + 12));
            m_nMapId = p.targetMap;
            m_nWalkTiles = WalkTiles(report);
            m_nEndX = x;
            m_nEndY = y;
            ++m_nAnswered;
            return frames;
        }
    }
    return frames;
}

}  // namespace devserver
