// The zone windows' tests share how the server carries the hero onto a zone's map.

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../hud/HudFixture.h"
#include "Message/MsgIds.h"
#include "World/GameMap.h"
#include "fixtures/ResWriter.h"

namespace zonemap {

class ZoneMapTest : public hudtest::HudTest {
protected:
    // The hero carried onto a map by the server, the way a transfer point does it.
    void TransferTo(int mapId)
    {
        ServerSends(MsgId::kHeroTransferStart, std::string("\x01", 1) + loopback::BE32(static_cast<uint32_t>(mapId)));
        ASSERT_TRUE(UntilHandled(MsgId::kHeroTransferStart));
        const fixtures::Bytes end = fixtures::ByteWriter().I32(1).I16(300).I16(300).bytes();
        const size_t before = HandledCount(MsgId::kChangeMap);
        const size_t endsBefore = HandledCount(MsgId::kHeroTransferEnd);
        ServerSends(MsgId::kHeroTransferEnd, std::string(end.begin(), end.end()));
        // The end comes through the socket: on a loaded machine it can land after the map
        // change, and the zone is entered only by the end.
        ASSERT_TRUE(FramesUntil([&] {
            Pass(0.1f);
            return HandledCount(MsgId::kChangeMap) > before && HandledCount(MsgId::kHeroTransferEnd) > endsBefore;
        })) << "the transfer changes the map and ends";
        Frames(3);
        ASSERT_NE(Dax::GameMap::GetInstance(), nullptr);
        ASSERT_EQ(Dax::GameMap::GetInstance()->GetMapID(), mapId);
    }
};

}  // namespace zonemap
