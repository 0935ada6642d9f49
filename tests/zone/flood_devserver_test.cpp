// The dev server's flood-zone play: the application 128211 {2, 3005} is answered with the
// queued and matched application and the move onto map 42124, the map's load with the
// battle's figures; other kinds, zones and short requests get nothing. Through the client:
// the matching window opens on the answer, the zone closes it and its score HUD shows the
// figures.

#include "FloodZoneKit.h"

#include <memory>

#include "SDK/core/CDataBuff.h"
#include "Utility/SendMsg.h"
#include "devserver/FloodZonePlay.h"

namespace floodtest {
namespace {

using devserver::FloodZoneResponder;

loopback::ReceivedFrame Request(uint32_t id, const fixtures::Bytes& payload)
{
    loopback::ReceivedFrame f;
    f.messageId = id;
    f.payload.assign(payload.begin(), payload.end());
    return f;
}

fixtures::Bytes Entry(int kind, int zone) { return fixtures::ByteWriter().I8(static_cast<int8_t>(kind)).I32(zone).bytes(); }

TEST(FloodZoneDevServer, AnswersOnlyTheFloodZonesApplication)
{
    FloodZoneResponder responder;
    const loopback::ReceivedFrame loaded = Request(MsgId::kMapLoadedReport, fixtures::Bytes());
    const struct {
        const char* what;
        fixtures::Bytes payload;
    } others[] = {
        {"a single entry", Entry(0, 3005)},
        {"a group entry", Entry(1, 3005)},
        {"another zone", Entry(2, 3004)},
        {"a cut application", fixtures::ByteWriter().I8(2).I16(3005).bytes()},
        {"nothing", fixtures::Bytes()},
    };
    for (const auto& c : others) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(responder.answer(Request(128211, c.payload)), std::string());
        EXPECT_EQ(responder.answer(loaded), std::string()) << "no figures without the move";
    }
    EXPECT_EQ(responder.answer(Request(104201, fixtures::Bytes())), std::string());

    const std::string reply = responder.answer(Request(128211, Entry(2, 3005)));
    EXPECT_EQ(reply, FloodZoneResponder::ApplyFrame(1) + FloodZoneResponder::ApplyFrame(2) +
                         fixtures::TransferStartFrame(FloodZoneResponder::kFloodMap) +
                         fixtures::TransferEndFrame(1, 12 * 25 + 12, 12 * 25 + 12));
    EXPECT_EQ(responder.answer(loaded), FloodZoneResponder::FiguresFrame()) << "the figures follow the load";
    EXPECT_EQ(responder.answer(loaded), std::string()) << "once";
}

class FloodZonePlayRun : public FloodZoneTest {
protected:
    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps = hudtest::HudTest::Maps();
        maps.push_back(FloodZoneResponder::FloodMap());
        return maps;
    }
};

TEST_F(FloodZonePlayRun, TheApplicationLeadsIntoTheZoneAndItsScore)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Shared with the server thread's handler, so an early return leaves it nothing dangling.
    const auto responder = std::make_shared<FloodZoneResponder>();
    m_game.setReplyHandler([responder](const loopback::ReceivedFrame& f) { return responder->answer(f); });
    // What the dungeon panel does on its entry: the application, the matching window, queueing.
    Post(MsgId::kFloodZoneMatchOpen);
    ASSERT_TRUE(UntilHandled(MsgId::kFloodZoneMatchOpen));
    Zones()->SetRegisterFloodZoneID(1);
    Dax::CDataBuff entry;
    entry.PushInt(128211);
    entry.PushChar(2);
    entry.PushInt(3005);
    ASSERT_GE(SendMsgToServer(entry.GetData(), static_cast<unsigned int>(entry.GetLength())), 0);

    ASSERT_TRUE(UntilHandled(MsgId::kFloodZoneApply, 2)) << "queued and matched";
    ASSERT_TRUE(FramesUntil([&] {
        Pass(0.1f);
        return Dax::GameMap::GetInstance() && Dax::GameMap::GetInstance()->GetMapID() == kFloodMap && Hud() &&
               Window(kInfo) && Text(Window(kInfo), "static_txt1") != "layout static_txt1";
    })) << "onto the zone's map, and its figures on the HUD";
    EXPECT_EQ(Matching(), nullptr) << "arriving closes the matching window";
    Frames(1, 0.f);
    Dax::CWidgetForm* form = Window(kInfo);
    EXPECT_TRUE(Drawn(form, "static_txt1", "我方击杀3"));
    EXPECT_TRUE(Drawn(form, "static_txt3", "敌方击杀5"));
    EXPECT_TRUE(Drawn(form, "static_txt7", "敌方总杀9"));
    EXPECT_TRUE(Drawn(form, "static_txt2", "2"));
}

}  // namespace
}  // namespace floodtest
