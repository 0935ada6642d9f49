// The zone windows' tests share how the server carries the hero onto a zone's map and how
// a text is found drawn.

#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "../hud/HudFixture.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CStaticText.h"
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

    // Whether the text widget shows that text and drew it last frame, one glyph per
    // character.
    static bool GlyphsDrawn(const Dax::CStaticText* t, const std::string& name, const std::string& text)
    {
        if (!t || t->GetText() != text)
            return false;
        size_t characters = 0;
        for (unsigned char c : text)
            characters += (c & 0xC0) != 0x80 ? 1 : 0;
        size_t glyphs = 0;
        for (const engine::DrawOp& op : DrawnIn(t))
            glyphs += op.kind == "sprite" ? 1 : 0;
        EXPECT_EQ(glyphs, characters) << name << " draws " << text;
        return glyphs == characters;
    }
};

}  // namespace zonemap
