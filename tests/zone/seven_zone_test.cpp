// The seven-warrior zone object in the running client: holes the server announces drawn
// on the map layer at the map's own height, withdrawn by id lists read whole, the leave
// request only for the zone's own reward display, the auto-fight switched off at the
// finish, and payloads cut short or empty changing nothing.

#include <gtest/gtest.h>

#include "Eneity/Role/Role.h"
#include "Logic/zone/SevenWarrior.h"
#include "SevenWarriorKit.h"
#include "ShowObject/OneAnimationShow.h"
#include "ShowObject/SceneMgr.h"
#include "World/GameMap.h"

namespace {

using namespace seven;
using fixtures::ByteWriter;
using fixtures::Bytes;

class SevenZone : public SevenWarriorTest {
protected:
    static Bytes Appear(uint64_t id, uint32_t kind, int16_t x, int16_t y)
    {
        return ByteWriter().U64(id).U32(kind).I8(3).I16(x).I16(y).I32(9).U64(77).bytes();
    }
    static Bytes Leave(const std::vector<uint64_t>& ids, int16_t count = -1)
    {
        ByteWriter w;
        w.I16(count < 0 ? static_cast<int16_t>(ids.size()) : count);
        for (uint64_t id : ids)
            w.U64(id);
        return w.bytes();
    }
    static void Give(Dax::CSevenWarrior& zone, unsigned int id, const Bytes& payload)
    {
        EXPECT_EQ(zone.MsgProc(id, payload.data(), static_cast<unsigned int>(payload.size())), 0);
    }
    static engine::Node* MapLayer()
    {
        Dax::CSceneMgr* scene = Dax::CSceneMgr::GetInstance();
        return scene ? scene->GetMapNode() : nullptr;
    }
};

TEST_F(SevenZone, HolesAreDrawnOnceOnTheMapLayerAndGoByTheirIds)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const size_t closes = HandledCount(MsgId::kSevenWarriorClose);
    Dax::CSevenWarrior zone;
    EXPECT_TRUE(UntilHandled(MsgId::kSevenWarriorClose, closes + 1)) << "making the zone closes the window";
    zone._SetZoneID(4001);
    const int height = Dax::GameMap::GetInstance()->GetYPixelNum();
    ASSERT_GT(height, 0);

    Give(zone, MsgId::kSceneObjectAppear, Appear(11, 154, 100, 40));
    Give(zone, MsgId::kSceneObjectAppear, Appear(12, 154, 300, 200));
    Give(zone, MsgId::kSceneObjectAppear, Appear(13, 153, 50, 50));  // another kind
    ASSERT_EQ(zone.GetHoles().size(), 2u);
    COneAnimationShow* first = zone.GetHoles().at(11);
    EXPECT_FLOAT_EQ(first->getPositionX(), 100.f);
    EXPECT_FLOAT_EQ(first->getPositionY(), static_cast<float>(height - 40)) << "y counts from the map's top";
    EXPECT_FLOAT_EQ(first->getScale(), kHoleScale);
    EXPECT_TRUE(first->isVisible());
    EXPECT_EQ(first->getParent(), MapLayer());

    // The same id again keeps the first object.
    Give(zone, MsgId::kSceneObjectAppear, Appear(11, 154, 500, 500));
    EXPECT_EQ(zone.GetHoles().at(11), first);
    EXPECT_FLOAT_EQ(first->getPositionX(), 100.f);

    // A list cut inside its second id removes nothing.
    Bytes cut = Leave({11, 12});
    cut.resize(cut.size() - 3);
    Give(zone, MsgId::kSceneObjectLeave, cut);
    EXPECT_EQ(zone.GetHoles().size(), 2u);

    // An unknown id among them changes nothing for it; the others go.
    first->retain();
    Give(zone, MsgId::kSceneObjectLeave, Leave({99, 11}));
    EXPECT_EQ(zone.GetHoles().size(), 1u);
    EXPECT_EQ(zone.GetHoles().count(11), 0u);
    EXPECT_EQ(first->getParent(), nullptr) << "the withdrawn hole leaves the map";
    first->release();

    // A short appear record is dropped.
    Bytes shortAppear = Appear(14, 154, 1, 1);
    shortAppear.resize(shortAppear.size() - 1);
    Give(zone, MsgId::kSceneObjectAppear, shortAppear);
    EXPECT_EQ(zone.GetHoles().count(14), 0u);
}

TEST_F(SevenZone, DeletingTheZoneTakesItsHolesOffTheMap)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    engine::RefPtr<COneAnimationShow> kept;
    {
        Dax::CSevenWarrior zone;
        Give(zone, MsgId::kSceneObjectAppear, Appear(21, 154, 10, 10));
        ASSERT_EQ(zone.GetHoles().size(), 1u);
        kept = zone.GetHoles().at(21);
        ASSERT_NE(kept->getParent(), nullptr);
    }
    EXPECT_EQ(kept->getParent(), nullptr);
}

TEST_F(SevenZone, OnlyTheZonesOwnRewardDisplayAsksToLeave)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CSevenWarrior zone;
    zone._SetZoneID(4003);
    const struct {
        Bytes payload;
        size_t leaves;
    } cases[] = {
        {ByteWriter().I32(4002).bytes(), 0},   // another floor
        {ByteWriter().I16(0x0FA3).bytes(), 0}, // cut short
        {Bytes(), 0},                          // empty
        {ByteWriter().I32(4003).bytes(), 1},
    };
    for (const auto& c : cases) {
        Give(zone, MsgId::kFloodZoneRewardClosed, c.payload);
        ASSERT_NO_FATAL_FAILURE(Fence());
        const std::vector<std::string> leaves = Requests(MsgId::kLeaveZoneRequest);
        EXPECT_EQ(leaves.size(), c.leaves) << c.payload.size();
        for (const std::string& p : leaves)
            EXPECT_TRUE(p.empty()) << "the id alone";
    }
}

TEST_F(SevenZone, TheFinishSwitchesTheAutoFightOffButAnEmptyOneDoesNot)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Dax::CSevenWarrior zone;
    Hero()->EnableAutoFight(true, 0);
    ASSERT_TRUE(Hero()->IsOpenAutoFight());
    Give(zone, MsgId::kZoneRewardItems, Bytes());
    EXPECT_TRUE(Hero()->IsOpenAutoFight()) << "a payload of length 0 is ignored";
    Give(zone, MsgId::kZoneRewardItems, ByteWriter().I16(0).bytes());
    EXPECT_FALSE(Hero()->IsOpenAutoFight());
}

} // namespace
