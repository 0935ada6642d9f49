#pragma once
// The game server's side of transfer points: a walk the client reports (101201)
// that ends on a transfer point of the map the hero is on is answered with the
// transfer start (101117, the point's target map) and end (101120, the point's
// arrival tile), and the hero is on the target map from then on.

#include <string>
#include <vector>

#include "fixtures/MapLayouts.h"
#include "loopback/ProtocolServer.h"

namespace devserver {

class TransferResponder {
public:
    TransferResponder(const std::vector<fixtures::TransferRowSpec>& points, int mapId);

    // Reads the walk reports not read yet (every 101201 frame the server has, in order)
    // and answers the first that ends on a point: the frames to send, else nothing.
    std::vector<std::string> Answer(const std::vector<loopback::ReceivedFrame>& walks);

    int MapId() const { return m_nMapId; }
    // The server moves the hero onto another map itself (a zone's entry and exit): walks
    // read from then on count on that map.
    void MoveTo(int mapId) { m_nMapId = mapId; }
    // Tiles of the last walk answered (to let the hero arrive first).
    int AnsweredWalkTiles() const { return m_nWalkTiles; }
    // The tile where the last walk answered ends.
    int AnsweredEndX() const { return m_nEndX; }
    int AnsweredEndY() const { return m_nEndY; }
    size_t Answered() const { return m_nAnswered; }

private:
    std::vector<fixtures::TransferRowSpec> m_points;
    int m_nMapId;
    size_t m_nRead = 0;
    size_t m_nAnswered = 0;
    int m_nWalkTiles = 0;
    int m_nEndX = 0;
    int m_nEndY = 0;
};

}  // namespace devserver
