// The country-buff vote's readers (146115, 146116) and the country panel's tab code (304),
// on panels without a hero or a window. The first byte picks the message; the rest is its
// payload. The vote never keeps more than four candidates, and a result that is cut short
// leaves the country's buff as it was.

#include <memory>

#include "FuzzSupport.h"
#include "Logic/CountryLogic/CountryInterface.h"
#include "Logic/CountryLogic/CountryVote.h"
#include "Message/MsgIds.h"
#include "Utility/CGlobalInstanceMsg.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        if (!Dax::CGlobalInstanceMsg::GetInstance()) new Dax::CGlobalInstanceMsg();
        return true;
    }();
    (void)s_done;
    fuzz::InputCursor in(data, size);
    const unsigned int pick = in.Byte() % 3;
    const void* rest = in.Rest();
    const unsigned int length = static_cast<unsigned>(in.RestSize());
    Dax::CGlobalInstanceMsg* world = Dax::CGlobalInstanceMsg::GetInstance();
    if (pick == 2) {
        Dax::CCountryInterface panel;
        panel.MessageProc(MsgId::kCountryPanelPage, rest, length);
        fuzz::AfterInput();
        return 0;
    }
    std::unique_ptr<Dax::CCountryVote> vote(new Dax::CCountryVote());
    if (pick == 0) {
        vote->MessageProc(MsgId::kCountryVoteNumbers, rest, length);
        if (vote->GetVotes().size() > 4) __builtin_trap();
    } else {
        world->SetCountryDebuff(-7);
        vote->MessageProc(MsgId::kCountryVoteResult, rest, length);
        if (length < 12 && world->GetCountryDebuff() != -7) __builtin_trap();  // a short result stores nothing
        if (length >= 12) fuzz::Reached();
    }
    vote->Update(0.5f);
    fuzz::AfterInput();
    return 0;
}
