// The plum-blossom formation's readers: the script string 103130, the end of a reward
// display 380, the info HUD's JSON text and a cell name of the formation map. First byte
// picks which. The zone starts with a text of its own; only a whole information message
// (kind 4011, sub 1) replaces it, and a cell name gives one of the 24 cells or none.

#include <memory>
#include <string>

#include "FuzzMap.h"
#include "FuzzSupport.h"
#include "Logic/zone/MeiHuaInfo.h"
#include "Logic/zone/MeiHuaXuanWu.h"
#include "Logic/zone/MeihuaUI.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"

namespace {

const char* const kFirst = "{\"hitnum\":1}";

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        fuzz::WalkableMap();
        new Dax::CPublicDispatcher();
        return true;
    }();
    (void)s_done;
}

unsigned BE32(const uint8_t* p)
{
    return (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | unsigned(p[3]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const unsigned pick = in.Byte() % 4;
    const uint8_t* rest = static_cast<const uint8_t*>(in.Rest());
    const size_t n = in.RestSize();
    if (pick <= 1) {
        std::unique_ptr<Dax::CMeiHuaXuanWu> zone(new Dax::CMeiHuaXuanWu());
        Dax::CDataBuff first;
        first.PushInt(Dax::CMeiHuaXuanWu::kInfoKind);
        first.PushInt(Dax::CMeiHuaXuanWu::kInfoSub);
        first.PushString(kFirst);
        zone->MsgProc(MsgId::kZoneText, first.GetData(), static_cast<unsigned>(first.GetLength()));
        fuzz::Check(zone->GetShowInfo() == kFirst, "the first text is kept");
        const unsigned id = pick == 0 ? MsgId::kZoneText : MsgId::kFloodZoneRewardClosed;
        zone->MsgProc(id, rest, static_cast<unsigned>(n));
        if (zone->GetShowInfo() != kFirst) {
            fuzz::Check(id == MsgId::kZoneText && n >= 12, "a text from a message too short to hold one");
            fuzz::Check(BE32(rest) == 4011u && BE32(rest + 4) == 1u, "a text from another kind");
            fuzz::Check(zone->GetShowInfo().size() == BE32(rest + 8), "a text of another length than sent");
            fuzz::Reached();
        }
        fuzz::Check(zone->GetIsGuaJI() == 0, "a message changed the auto-fight mode");
    } else if (pick == 2) {
        // A HUD without its window still reads its times.
        Dax::CMeihuaUI hud;
        hud.UpdateInfo(std::string(reinterpret_cast<const char*>(rest), n));
        hud.Update(0.5f);
        if (hud.GetRemainTime() != 0 || hud.GetZoneTime() != 0)
            fuzz::Reached();
    } else {
        const int cell = Dax::CMeiHuaInfo::GetIndex(std::string(reinterpret_cast<const char*>(rest), n));
        fuzz::Check(cell >= -1 && cell < Dax::CMeiHuaInfo::kCells, "a cell past the 24");
        if (cell >= 0) {
            fuzz::Check(!Dax::CMeiHuaInfo::GettextName(cell).empty(), "a cell without a widget");
            fuzz::Reached();
        }
    }
    fuzz::AfterInput();
    return 0;
}
