// The face-to-face trade's readers: the server's trade messages (122101-122109, 122111)
// and the client's 10070, handed to a trade system whose window stands with its twelve
// slots (a trade with partner 5150 opened first when the second byte is odd). First byte
// picks the message; the rest is the payload. Whatever the bytes, each message class
// reads within its payload, the state stays one of the trade's, the slots are twelve
// or none, no item sits in two slots, and every filed slot shows the item it is filed for.

#include <set>

#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "FuzzSupport.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Trade/TradeSystem.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CWidgetMgr.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TradeMessages.h"
#include "ui/HubLayouts.h"
#include "ui/TradeLayouts.h"

namespace {

const unsigned kIds[] = {122101, 122102, 122103, 122104, 122105, 122106, 122107, 122108, 122109, 122111, 10070};
const size_t kIdCount = sizeof(kIds) / sizeof(kIds[0]);
const unsigned long long kPartner = 5150;

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        table.AddRow(fixtures::LayoutRow(columns, {{1, 5001}, {3, 2}, {6, 20}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, 201}, {3, 1}, {14, 2}, {47, ""}}));
        const std::string& root = fuzz::AssetRoot();
        if (!table.WriteFile(root + "/res/d_item.res")) fuzz::Fail("item table not written");
        if (!uiw::SaveTradeAssets(root) || !uiw::SaveItemBoxGridSheet(root)) fuzz::Fail("trade layouts not written");
        if (!engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency2.plist"))
            fuzz::Fail("item box frames not loaded");
        new Dax::CTempletMgr();
        if (!Dax::CTempletMgr::GetInstance()->Init()) fuzz::Fail("item table not loaded");
        new Dax::CPublicDispatcher();
        new Dax::CWidgetMgr();
        new Dax::CBackPackage();
        new Dax::CTradeSystem();
        return true;
    }();
    (void)s_done;
}

void Deliver(Dax::CTradeSystem& trade, unsigned id, const fixtures::Bytes& payload)
{
    trade.MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned>(payload.size()));
}

// Reads the payload into its class; true when the class took it whole.
bool ReadWhole(unsigned id, const uint8_t* body, size_t length)
{
    Dax::CDataParse in(body, static_cast<unsigned>(length));
    bool whole = false;
    switch (id) {
    case 122101: whole = Msg_SC_ResTransactionsLaunch(&in).Whole(); break;
    case 122103: whole = Msg_SC_ResTransactionsStart(&in).Whole(); break;
    case 122104: whole = Msg_SC_ResTransactionsIntoItem(&in).Whole(); break;
    case 122105: whole = Msg_SC_ResTransactionsRemoveItem(&in).Whole(); break;
    case 122106: whole = Msg_SC_ResTransactionsChangeGold(&in).Whole(); break;
    case 122107: whole = Msg_SC_ResTransactionsChangeYuanbao(&in).Whole(); break;
    case 122108: whole = Msg_SC_ResTransactionsSetState(&in).Whole(); break;
    case 122109: whole = Msg_SC_ResTransactionsSuccess(&in).Whole(); break;
    case 122111: whole = Msg_SC_ResTransactionsError(&in).Whole(); break;
    default: return true;  // nothing to read
    }
    fuzz::Check(in.GetLength() <= length, "a trade message read past its payload");
    return whole;
}

void CheckTrade(Dax::CTradeSystem& trade)
{
    const int state = trade.GetState();
    fuzz::Check(state == Dax::TS_IDLE || state == Dax::TS_TRADING || state == Dax::TS_TARGET_LOCKED ||
                    state == Dax::TS_SELF_LOCKED || state == Dax::TS_BOTH_LOCKED ||
                    state == Dax::TS_TARGET_CONFIRMED || state == Dax::TS_SELF_CONFIRMED,
                "a state outside the trade's");
    std::set<const Dax::CItem*> shown;
    int slots = 0;
    while (trade.GetSlot(slots)) {
        const Dax::ItemWidgetGroup* slot = trade.GetSlot(slots);
        if (slot->pItem) fuzz::Check(shown.insert(slot->pItem.get()).second, "an item in two slots");
        if (slot->pItem && slot->pIconBox)
            fuzz::Check(slot->pIconBox->GetBindingItem() == slot->pItem.get(), "a slot's box shows another item");
        ++slots;
    }
    fuzz::Check(slots == 0 || slots == Dax::CTradeSystem::kSlotCount, "slots other than none or twelve");
    fuzz::Check(slots == 0 || trade.GetMainForm() != nullptr, "slots without the trade window");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    Dax::CTradeSystem& trade = *Dax::CTradeSystem::GetInstance();
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % kIdCount];
    const bool open = (in.Byte() & 1) != 0;
    Deliver(trade, 122102, fixtures::Bytes());
    if (open) {
        fixtures::TradeRoleRecord hero;
        hero.roleId = 0;  // no hero in this world: the trade's own id stays 0
        fixtures::TradeRoleRecord partner;
        partner.roleId = kPartner;
        partner.name = "p";
        Deliver(trade, 122103, fixtures::TradeStartMsg(hero, partner));
        fuzz::Check(trade.GetState() == Dax::TS_TRADING && trade.GetSlot(0), "the trade did not open");
    }
    const uint8_t* body = in.Rest();
    const size_t length = in.RestSize();
    if (ReadWhole(id, body, length)) fuzz::Reached();
    trade.MessageProc(id, length ? body : nullptr, static_cast<unsigned>(length));
    CheckTrade(trade);
    trade.Update(0.6f);
    CheckTrade(trade);
    fuzz::AfterInput();
    return 0;
}
