// The drill ground's readers: the zone text 103130 (kind, sub kind, JSON text) and the
// ranking 103131. First byte: bit 0 picks the message of a single input taking the rest;
// with bit 1 set the rest is a run of messages, each [byte: bit 0 the message][16-bit
// length][payload], fed to one zone, with a frame of a tenth of a second after each.
// A message that raised no update left the state, the result and the ranking as they
// were; no picture outlives the zone.

#include <memory>
#include <string>
#include <vector>

#include "FuzzMap.h"
#include "FuzzSupport.h"
#include "Logic/zone/JiaoChangeZone.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "ShowObject/SceneMgr.h"

namespace {

class Updates : public CObjectBase {
public:
    void On(CJCDataUpdate& e) { kinds.push_back(e.nType); }
    std::vector<int> kinds;
    CListenerSet listeners;
};

Updates* s_updates = nullptr;

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        fuzz::WalkableMap();
        new Dax::CPublicDispatcher();
        s_updates = new Updates();
        s_updates->listeners.Listen(Dax::CPublicDispatcher::GetInstance(), s_updates, &Updates::On);
        return true;
    }();
    (void)s_done;
}

bool Same(const Dax::SCurrentInfo& a, const Dax::SCurrentInfo& b)
{
    return a.nActionType == b.nActionType && a.nCurCombo == b.nCurCombo && a.nCurScore == b.nCurScore &&
           a.nDataId == b.nDataId && a.nMaxCombo == b.nMaxCombo && a.nMaxScore == b.nMaxScore;
}

std::vector<std::string> Names(const Dax::CJiaoChangeZone& zone)
{
    std::vector<std::string> out;
    for (const Dax::SJCRankList& r : zone.GetRankList())
        out.push_back(std::to_string(r.nScore) + "/" + r.strName + "/" + std::to_string(r.nZoneId));
    return out;
}

void Feed(Dax::CJiaoChangeZone& zone, uint8_t pick, const uint8_t* payload, size_t length)
{
    const unsigned id = (pick & 1) ? MsgId::kDrillGroundRanking : MsgId::kZoneText;
    const Dax::SCurrentInfo current = zone.GetCurrentInfo();
    const Dax::SCurrentInfo result = zone.GetResultInfo();
    const std::vector<std::string> ranking = Names(zone);
    const float time = zone.GetChanllageTime();
    s_updates->kinds.clear();
    zone.MsgProc(id, payload, static_cast<unsigned>(length));
    fuzz::Check(s_updates->kinds.size() <= 1, "one message raised two updates");
    const int kind = s_updates->kinds.empty() ? 0 : s_updates->kinds[0];
    if (kind != 3) fuzz::Check(Same(current, zone.GetCurrentInfo()), "the state changed without its update");
    if (kind != 4) fuzz::Check(Same(result, zone.GetResultInfo()), "the result changed without its update");
    if (kind != 2) fuzz::Check(ranking == Names(zone), "the ranking changed without its update");
    if (kind != 1) fuzz::Check(zone.GetChanllageTime() == time, "the challenge time changed without its update");
    if (kind != 0) fuzz::Reached();
    zone.Update(0.1f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const uint8_t head = in.Byte();
    Dax::CSceneMgr* scenes = Dax::CSceneMgr::GetInstance();
    const size_t showsBefore = scenes ? scenes->GetOtherShowCount() : 0;
    std::unique_ptr<Dax::CJiaoChangeZone> zone(new Dax::CJiaoChangeZone());
    zone->_SetZoneID(2001);
    if (head & 2) {
        while (!in.Empty()) {
            const uint8_t pick = in.Byte();
            const size_t wanted = in.Word();
            const uint8_t* payload = in.Rest();
            const size_t length = in.Take(wanted);
            Feed(*zone, pick, payload, length);
        }
    } else {
        Feed(*zone, head, in.Rest(), in.RestSize());
    }
    zone.reset();
    if (scenes) fuzz::Check(scenes->GetOtherShowCount() == showsBefore, "a picture outlived the zone");
    fuzz::AfterInput();
    return 0;
}
