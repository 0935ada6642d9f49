// A later hero record (103107) under another id, in the running client: the hero's
// registration moves to the new id, survives a map transfer (101117, 101120) and the
// end of the world frees it once. Run under ASan: a hero left under its old key is
// freed with the old registry and then used.

#include <gtest/gtest.h>

#include <string>

#include "../hud/HudFixture.h"
#include "Message/MsgIds.h"
#include "fixtures/ResWriter.h"

namespace {

const int kSecondMap = 3002;

class HeroReentry : public hudtest::HudTest {
protected:
    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = HudTest::Maps();
        mapw::MapEntry second;
        second.id = kSecondMap;
        second.name = "map" + std::to_string(kSecondMap);
        second.grid = mapw::MapGrid(40, 30);
        maps.push_back(second);
        return maps;
    }

    // Every key the hero is registered under.
    static std::vector<unsigned long long> HeroKeys()
    {
        std::vector<unsigned long long> keys;
        for (const auto& entry : Registry()->GetEntityChache())
            if (entry.second == Hero())
                keys.push_back(entry.first);
        return keys;
    }

    void SendHero(unsigned long long id)
    {
        fixtures::HeroEnterRecord record;
        record.heroId = id;
        record.pixelX = 10 * 25 + 12;
        record.pixelY = 10 * 25 + 12;
        const fixtures::Bytes bytes = record.Encode();
        ServerSends(MsgId::kHeroData, std::string(bytes.begin(), bytes.end()));
    }
};

TEST_F(HeroReentry, ALaterRecordWithAnotherIdMovesTheRegistrationThroughATransfer)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_EQ(HeroKeys(), std::vector<unsigned long long>{hudtest::kHeroId});
    const unsigned long long moved = hudtest::kHeroId + 1;

    struct Step {
        const char* what;
        unsigned long long id;
    };
    // Back and forth, and the same id again (which changes nothing).
    const Step steps[] = {{"another id", moved}, {"the same id again", moved}, {"the first id back", hudtest::kHeroId},
                          {"another id once more", moved}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        TakeHandled();
        SendHero(s.id);
        ASSERT_TRUE(UntilHandled(MsgId::kHeroData));
        EXPECT_EQ(Hero()->GetEntityID(), s.id);
        EXPECT_EQ(HeroKeys(), std::vector<unsigned long long>{s.id});
    }

    // The transfer builds a new registry around the hero.
    TakeHandled();
    ServerSends(MsgId::kHeroTransferStart, std::string("\x01", 1) + loopback::BE32(kSecondMap));
    ASSERT_TRUE(UntilHandled(MsgId::kHeroTransferStart));
    const fixtures::Bytes end = fixtures::ByteWriter().I32(1).I16(300).I16(300).bytes();
    ServerSends(MsgId::kHeroTransferEnd, std::string(end.begin(), end.end()));
    ASSERT_TRUE(FramesUntil([&] {
        Pass(0.1f);
        return HandledCount(MsgId::kChangeMap) > 0;
    })) << "the transfer changes the map";
    Frames(2);
    ASSERT_NE(Hero(), nullptr);
    EXPECT_EQ(Dax::GameMap::GetInstance()->GetMapID(), kSecondMap);
    EXPECT_EQ(Hero()->GetEntityID(), moved);
    EXPECT_EQ(HeroKeys(), std::vector<unsigned long long>{moved});
    EXPECT_EQ(Registry()->GetEntity(hudtest::kHeroId), nullptr);
    // The end of the world (the fixture's teardown) frees the hero through its one key.
}

} // namespace
