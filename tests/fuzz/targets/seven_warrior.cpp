// The seven-warrior zone's readers: the first byte picks the scene item added (101131),
// the scene items removed (101132, an Int16 count of ids) or the reward display over
// (380). A fresh zone of floor 4001 holds the holes 0x10 and 0x20 first; an added record
// adds at most one hole, a removal never adds one, and only the zone's own 380 sends the
// leave request, once and as the id alone.

#include <cstdlib>
#include <memory>
#include <string>

#include "FuzzMap.h"
#include "FuzzSupport.h"
#include "Logic/zone/SevenWarrior.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/AnimationCreator.h"
#include "SDK/core/CDataBuff.h"
#include "ShowObject/OneAnimationShow.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/SendMsg.h"
#include "World/CLoadResData.h"
#include "World/CLoadResource.h"
#include "anim/FigureWriter.h"

namespace {

int g_leaves = 0;
bool g_badRequest = false;

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        fuzz::WalkableMap();
        if (!animw::WriteFigureSet(fuzz::AssetRoot(), "", {"animation/effect/other/hd/"}))
            fuzz::Fail("hole figure not written");
        new CAniFormatMananger();
        (new Dax::CLoadResource())->Init();
        // The figures' pages load on the loader thread, which must stop before the
        // library's statics go at exit.
        std::atexit([] {
            if (Dax::CLoadResData::IsThreadRunning())
                delete Dax::CLoadResData::GetInstance();
        });
        Dax::CSceneMgr* scenes = new Dax::CSceneMgr();
        if (!scenes->Init()) fuzz::Fail("no scene");
        Dax::SetSendToServerHook([](const char* request, unsigned int length) {
            const std::string bytes(request, length);
            Dax::CDataBuff leave;
            leave.PushInt(static_cast<int>(MsgId::kLeaveZoneRequest));
            if (bytes == std::string(leave.GetData(), static_cast<size_t>(leave.GetLength())))
                ++g_leaves;
            else
                g_badRequest = true;
            return 0;
        });
        return true;
    }();
    (void)s_done;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    static const unsigned kIds[] = {MsgId::kSceneObjectAppear, MsgId::kSceneObjectLeave, MsgId::kFloodZoneRewardClosed};
    const unsigned id = kIds[in.Byte() % 3];
    std::unique_ptr<Dax::CSevenWarrior> zone(new Dax::CSevenWarrior());
    zone->_SetZoneID(4001);
    zone->AddHole(0x10, 5, 5);
    zone->AddHole(0x20, 50, 60);
    const size_t before = zone->GetHoles().size();
    fuzz::Check(before == 2, "the hole figure does not load");
    g_leaves = 0;
    g_badRequest = false;
    zone->MsgProc(id, in.Rest(), static_cast<unsigned>(in.RestSize()));
    const size_t after = zone->GetHoles().size();
    fuzz::Check(!g_badRequest, "a request other than the leave");
    fuzz::Check(g_leaves <= 1, "more than one leave request");
    if (id == MsgId::kSceneObjectAppear)
        fuzz::Check(after <= before + 1, "one record added more than one hole");
    else
        fuzz::Check(after <= before, "a hole added by another message");
    if (id != MsgId::kFloodZoneRewardClosed)
        fuzz::Check(g_leaves == 0, "a leave request for a scene message");
    engine::Node* mapLayer = Dax::CSceneMgr::GetInstance()->GetMapNode();
    for (const auto& hole : zone->GetHoles())
        fuzz::Check(hole.second && hole.second->getParent() == mapLayer, "a hole off the map layer");
    if (after != before || g_leaves == 1)
        fuzz::Reached();
    zone.reset();
    fuzz::AfterInput();
    return 0;
}
