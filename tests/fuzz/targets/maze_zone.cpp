// The maze's readers: the floor change 145101, the floor reward 145102 and the indication
// text 103130 given to a maze zone, and the payloads of 10056 and 10054 given to the
// direction and floor-pass windows. First byte picks the message. Every indication kept
// names a portal from 1 to 4, a floor picture holds at most four digits, and a reward
// shorter than its record leaves the one held.

#include <memory>

#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture.h"
#include "FuzzSupport.h"
#include "Logic/zone/MiGong.h"
#include "Logic/zone/MiGongDir.h"
#include "Logic/zone/MiGongPassUI.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"

namespace {

void Frames()
{
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    engine::Texture* texture = engine::Texture::create(400, 64, engine::PixelFormat::RGBA8888);
    cache->addSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(0, 0, 320, 60)), "mazefloor.png");
    for (int d = 0; d <= 9; ++d)
        cache->addSpriteFrame(engine::SpriteFrame::create(texture, engine::Rect(16.f * d, 0, 16, 24)),
                              "currency_num_levelup_" + std::to_string(d) + ".png");
}

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        new Dax::CPublicDispatcher();
        return true;
    }();
    (void)s_done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    Frames();
    fuzz::InputCursor in(data, size);
    const unsigned pick = in.Byte() % 5;
    const void* rest = in.Rest();
    const unsigned length = static_cast<unsigned>(in.RestSize());
    if (pick == 3) {
        Dax::CMiGongDir dir;
        dir.OpenUI(rest, length);
        fuzz::Check(!dir.IsShown(), "a direction window without its layout");
    } else if (pick == 4) {
        Dax::CMiGongPassUI pass;
        pass.OpenUI(rest, length);
        fuzz::Check(!pass.IsShown(), "a pass window without its layout");
        if (length >= Dax::CMiGong::kRewardBytes)
            fuzz::Reached();
    } else {
        std::unique_ptr<Dax::CMiGong> zone(new Dax::CMiGong());
        const unsigned ids[] = {MsgId::kMazeFloorChange, MsgId::kMazeFloorReward, MsgId::kZoneText};
        zone->MsgProc(ids[pick], rest, length);
        for (const Dax::CMiGong::STransIndicate& i : Dax::CMiGong::GetIndications())
            fuzz::Check(i.portal >= 1 && i.portal <= 4, "an indication of no portal");
        if (engine::Sprite* floor = zone->GetFloorPicture())
            fuzz::Check(floor->getChildren().size() <= 4, "more than two digits a figure");
        if (pick == 1 && length < 28)
            fuzz::Check(zone->GetReward().id == 0 && zone->GetReward().trueQi == 0, "a short reward kept");
        if (!Dax::CMiGong::GetIndications().empty() || zone->GetReward().id != 0)
            fuzz::Reached();
        zone->OnLeaveMap();
        zone.reset();
    }
    fuzz::AfterInput();
    return 0;
}
