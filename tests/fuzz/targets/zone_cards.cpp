// The reward cards' readers: the reward result (128103, handed to the cards as 378) read
// whole or not at all, the chosen card (128104) through the zone manager, which raises
// "DoAnimator" only for a whole record, and the card window's Init on the bytes, which
// without its layout keeps nothing of a packet it could not read. First byte picks.

#include <memory>

#include "FuzzSupport.h"
#include "Logic/zone/ShowReward.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"

namespace {

class Chosen : public CObjectBase {
public:
    Chosen() { listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &Chosen::On); }
    void On(CDoAnimator& e)
    {
        ++heard;
        templateId = e.nTemplateId;
    }
    int heard = 0;
    int templateId = 0;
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
    const unsigned int pick = in.Byte() % 3;
    const void* rest = in.Rest();
    const unsigned int length = static_cast<unsigned>(in.RestSize());
    switch (pick) {
    case 0: {
        Dax::SZoneRewardResult result;
        result.nZoneId = -7;
        if (result.Read(rest, length)) {
            fuzz::Reached();
        } else if (result.nZoneId != -7 || !result.items.empty()) {
            __builtin_trap();  // a dropped result keeps nothing
        }
        break;
    }
    case 1: {
        Chosen chosen;
        std::unique_ptr<Dax::CZoneManager> zones(new Dax::CZoneManager());
        zones->MessageProc(MsgId::kZoneChosenReward, rest, length);
        if (chosen.heard > 0) {
            // Only a whole record is announced, and it names the record's item.
            Dax::CDataParse parser(rest, length);
            Dax::ItemInfo item;
            if (chosen.heard != 1 || !Dax::ReadItemInfo(parser, item) || item.nTemplateId != chosen.templateId)
                __builtin_trap();
            fuzz::Reached();
        }
        break;
    }
    default: {
        Dax::CShowReward cards;
        cards.Init(rest, length, 12.f);
        Dax::SZoneRewardResult result;
        const bool whole = result.Read(rest, length);
        if (cards.GetZoneId() != (whole ? result.nZoneId : 0))
            __builtin_trap();
        cards.Update(11.f);
        if (cards.GetPickedCard() != 0)
            __builtin_trap();  // without its window the cards never pick
        if (whole)
            fuzz::Reached();
        break;
    }
    }
    fuzz::AfterInput();
    return 0;
}
