// The readers of the zone windows and the zone objects that feed them: the team-zone
// invitation (475) and answer (477), the eight-trigram HUD's script string (434), the
// eight-trigram zone's messages (103130 handed on, 380) and the sword formation's
// progress text (103130). First byte picks the reader. A cut message is dropped whole.

#include <string>

#include "FuzzSupport.h"
#include "Logic/zone/SwordPositional.h"
#include "Logic/zone/XianTianBaGua.h"
#include "Logic/zone/XianTianBaGuaUI.h"
#include "Logic/zone/ZoneTeamNotice.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"

namespace {

class Progress : public CObjectBase {
public:
    Progress() { listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &Progress::On); }
    void On(CsxjzInfo&) { ++heard; }
    int heard = 0;
    CListenerSet listeners;
};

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
    fuzz::InputCursor in(data, size);
    const unsigned int pick = in.Byte() % 5;
    const void* rest = in.Rest();
    const unsigned int length = static_cast<unsigned>(in.RestSize());
    switch (pick) {
    case 0: {
        Dax::SZoneTeamInvite invite;
        if (invite.Read(rest, length))
            fuzz::Reached();
        else if (invite.nZoneId != 0 || !invite.strInviter.empty())
            __builtin_trap();  // a dropped invitation stores nothing
        break;
    }
    case 1: {
        Dax::SZoneTeamAnswer answer;
        if (answer.Read(rest, length))
            fuzz::Reached();
        else if (answer.nZoneId != 0 || answer.llMember != 0)
            __builtin_trap();
        break;
    }
    case 2: {
        Dax::CDataParse parser(rest, length);
        int kind = -1;
        std::string text = "kept";
        if (Dax::CXianTianBaGuaUI::ReadScript(parser, kind, text))
            fuzz::Reached();
        else if (kind != -1 || text != "kept")
            __builtin_trap();
        break;
    }
    case 3: {
        Dax::CXianTianBaGua zone;
        zone.MsgProc(length % 2 ? MsgId::kZoneText : MsgId::kFloodZoneRewardClosed, rest, length);
        if (length >= 4)
            fuzz::Reached();
        break;
    }
    default: {
        Progress heard;
        Dax::CSwordPositional zone;
        zone.MsgProc(MsgId::kZoneText, rest, length);
        if (heard.heard > 0)
            fuzz::Reached();
        break;
    }
    }
    fuzz::AfterInput();
    return 0;
}
