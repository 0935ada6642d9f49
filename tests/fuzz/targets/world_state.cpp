// The readers of the game singletons: the shared world state's messages (144101,
// 146101-146107, 152104, 169119, 101131, 101132), the notices of module 109 and the
// auto-play settings 131101. The first byte picks the message, the rest is its payload.
// Whatever the bytes, nothing reads past the payload and a refused message leaves what
// was stored before it.

#include <string>

#include "Logic/AutoMachine/AutoMachineRule.h"
#include "FuzzSupport.h"
#include "SDK/core/CDataParse.h"
#include "ShowObject/Notice/GameNotice.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "fixtures/WorldStateRecords.h"

namespace {

const unsigned int kWorldIds[] = {144101, 146101, 146102, 146103, 146105, 146107, 152104, 169119, 101131, 101132};
const unsigned int kNoticeIds[] = {109101, 109102, 109103, 109104, 109105, 109106, 109107, 109108, 109109, 109110, 109150};

// The settings a record may change, flags and health first.
std::string AutoRulesSnapshot(Dax::CAutoMachineRule& r)
{
    const char values[] = {char(r.GetAutoSell()), char(r.GetAutoBackCity()), char(r.GetAutoRelive()),
                           char(r.GetRevertHpPercent()), char(r.GetRevertMpPercent()), char(r.GetRevertSpPercent()),
                           char(r.GetAutoSellItemColor()), char(r.GetAutoSellItemLv()), char(r.GetAutoMachineType()),
                           char(r.GetAutoPickUpMoney()), char(r.GetAutoPickUpMedcine()), char(r.GetAutoPickUpTaskItem()),
                           char(r.GetAutoPickUpEquip()), char(r.GetAutoPickUpStuff()), char(r.GetAutoPickUpOther())};
    return std::string(values, sizeof(values));
}

// A country stored before the input, which a refused list must leave in place.
void StoreKnownCountry(Dax::CGlobalInstanceMsg& world)
{
    fixtures::CountryRecord c;
    c.countryId = 1;
    c.guildName = "known";
    const fixtures::Bytes list = fixtures::CountryList({c});
    world.MessageProc(146105, list.data(), static_cast<unsigned int>(list.size()));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::SetUpEngine();
    if (size < 1) return 0;
    const uint8_t pick = data[0];
    const uint8_t* body = data + 1;
    const unsigned int length = static_cast<unsigned int>(size - 1);
    const size_t worldCount = sizeof(kWorldIds) / sizeof(kWorldIds[0]);
    const size_t noticeCount = sizeof(kNoticeIds) / sizeof(kNoticeIds[0]);
    const size_t choice = pick % (worldCount + noticeCount + 1);
    if (choice < worldCount) {
        Dax::CGlobalInstanceMsg* world = new Dax::CGlobalInstanceMsg();
        StoreKnownCountry(*world);
        const std::string warTime = world->GetDefaultWarTime();
        const int remain = world->GetChanllengeInfo()->nRemainCount;
        const bool taken = world->MessageProc(kWorldIds[choice], body, length);
        if (taken) fuzz::Reached();
        if (!taken) {
            fuzz::Check(world->GetKingGuildName(1) == "known", "a refused message changed the countries");
            fuzz::Check(world->GetDefaultWarTime() == warTime, "a refused message changed the war time");
            fuzz::Check(world->GetChanllengeInfo()->nRemainCount == remain, "a refused message changed the record");
        }
        delete world;
    } else if (choice < worldCount + noticeCount) {
        Dax::CGameNotice* notice = new Dax::CGameNotice();
        const bool taken = notice->MessageProc(kNoticeIds[choice - worldCount], body, length);
        if (taken) fuzz::Reached();
        if (!taken)
            fuzz::Check(notice->GetTips().empty() && !notice->IsMarqueePlaying() && notice->GetReportRows().empty(),
                        "a refused notice showed something");
        notice->update(0.016f);
        notice->OnResume();
        delete notice;
    } else {
        Dax::CAutoMachineRule* rules = new Dax::CAutoMachineRule();
        // Settings away from the defaults, so a change by a refused record shows.
        rules->SetRevertMpPercent(80);
        rules->SetAutoSellItemColor(4);
        rules->SetAutoSellItemLv(9);
        rules->SetAutoMachineType(Dax::EAutoPlug_WholeMap);
        rules->SetAutoPickUpOther(false);
        const std::string before = AutoRulesSnapshot(*rules);
        Dax::CDataParse in(body, length);
        const bool taken = rules->InitByParser(in);
        fuzz::Check(in.GetLength() <= length, "read past the auto-play record");
        if (taken) fuzz::Reached();
        if (!taken)
            fuzz::Check(AutoRulesSnapshot(*rules) == before, "a refused auto-play record changed the settings");
        else if (length < 5 || body[4] == 0)
            // No settings on the server: only the three flags and the health threshold move.
            fuzz::Check(AutoRulesSnapshot(*rules).substr(4) == before.substr(4) && rules->GetRevertHpPercent() == 50,
                        "a record without settings changed more than flags and health");
        delete rules;
    }
    fuzz::AfterInput();
    return 0;
}
