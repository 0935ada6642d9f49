/*
 * Turns the drop of a dragged bag item into the action that fits the target's kind. PackToOther
 * has PackDragItem confirm that the item is still in its cell, then hands over to one helper per
 * kind. The helpers ask the bag object, send a request themselves, or post a notice that makes the
 * player confirm first. The one piece of shared state is the trade sink, which has to be installed
 * before a drop on a trade slot can do anything.
 */
#include "Logic/Package/PackDragRules.h"

#include <string>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/BagHero.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "DragEvent.log";
// Sold only after the player confirms: fully appended pieces from this level on.
const int kConfirmAppendLevel = 6;
// Compared with a strict greater-than: a lowest level of 60 qualifies, 59 does not.
const int kConfirmLowestLevel = 59;

PackTradeSink s_tradeSink = nullptr;

// Packs one byte of kind, then the 64-bit id, the order in which CUniversalNotice::MessageProc
// reads them. Kind 0 asks about selling, kind 1 about wearing.
void PostConfirmNotice(int kind, unsigned long long instanceId)
{
    CDataBuff payload;
    payload.PushChar(static_cast<char>(kind));
    payload.PushUInt64(instanceId);
    SendMsg(MsgId::kConfirmNotice, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void ToBagCell(CBackPackage& bag, CItem& item, const PackUIDragParam& from, const DragParam& target)
{
    const PackUIDragParam* to = dynamic_cast<const PackUIDragParam*>(&target);
    // Cells count from 1, so in a package of 30 the targets 1 to 30 pass; a drop on the item's own
    // cell is ignored.
    if (!to || to->nCell == from.nCell || to->nCell <= 0 || to->nCell > bag.GetPackage().GetPackageSize())
        return;
    bag.ReqItemMoveTo(item.GetItemInstanceID(), to->nCell, item.GetItemCurrentNum());
}

void ToCharacter(CBackPackage& bag, CItem& item, const PackUIDragParam& from)
{
    CEquipment* piece = dynamic_cast<CEquipment*>(&item);
    // Wearing binds it: a fully appended free piece asks first.
    if (piece && piece->GetIsFullAppend() == 1 && !piece->GetIsBind()) {
        PostConfirmNotice(1, piece->GetItemInstanceID());
        return;
    }
    bag.ReqUseItem(from.ullInstanceId, 1);
}

void ToShop(CBackPackage& bag, CItem& item, const PackUIDragParam& from)
{
    CEquipment* piece = dynamic_cast<CEquipment*>(&item);
    if (piece && piece->GetAppendLevel() == kConfirmAppendLevel && piece->GetLowestLevel() > kConfirmLowestLevel) {
        CDataBuff payload;
        payload.PushUInt64(piece->GetItemInstanceID());
        SendMsg(MsgId::kSellConfirm, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
        return;
    }
    // Selling asks first when nothing of that kind is worn or the worn piece is weaker: worn 900
    // against dragged 1000 asks, equal power sells at once. Items that are not equipment go
    // straight to the sale.
    if (piece) {
        CEquipment* worn = CBagHero::GetWorn(piece->GetKind());
        if (!worn || worn->GetFightPower(-1, -1) < piece->GetFightPower(-1, -1)) {
            PostConfirmNotice(0, piece->GetItemInstanceID());
            return;
        }
    }
    bag.ReqSellItem(from.ullInstanceId);
}

void ToTrade(const PackUIDragParam& from, const DragParam& target)
{
    const TradeDragParam* to = dynamic_cast<const TradeDragParam*>(&target);
    if (!to)
        return;
    if (!s_tradeSink) {
        Sarnik::CLog::Log(kLog, "PackToOther: no trade for cell %d", from.nCell);
        return;
    }
    s_tradeSink(from.ullInstanceId, to->nSlot, from.nCell);
}

void ToStore(const PackUIDragParam& from, const DragParam& target)
{
    const StoreUIDragParam* to = dynamic_cast<const StoreUIDragParam*>(&target);
    if (!to)
        return;
    // The message id leads the buffer. The request names the bag cell and not the instance, so it
    // relies on the identity check PackToOther made beforehand.
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kStorePutRequest));
    request.PushInt(from.nCell);
    request.PushInt(to->nNpcId);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

}  // namespace

void SetPackTradeSink(PackTradeSink sink)
{
    s_tradeSink = sink;
}

CItem* PackDragItem(const PackUIDragParam& record, const char* where)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag) {
        Sarnik::CLog::Log(kLog, "%s: no bag for cell %d", where, record.nCell);
        return nullptr;
    }
    CItem* item = bag->GetPackage().GetItem(record.nCell);
    if (!item || item->GetItemInstanceID() != record.ullInstanceId) {
        // An empty cell is logged as holding 0.
        Sarnik::CLog::Log(kLog, "%s: cell %d holds %llu, not the dragged %llu; nothing done", where, record.nCell,
                          item ? item->GetItemInstanceID() : 0ULL, record.ullInstanceId);
        return nullptr;
    }
    return item;
}

void PackToOther(const DragParam& source, const DragParam& target)
{
    const PackUIDragParam* from = dynamic_cast<const PackUIDragParam*>(&source);
    if (!from)
        return;
    CItem* item = PackDragItem(*from, "PackToOther");
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!item || !bag)
        return;
    // The match is case-sensitive, and a kind outside this list leaves the item where it is.
    const std::string& kind = target.kind;
    if (kind == "packUI")
        ToBagCell(*bag, *item, *from, target);
    else if (kind == "equipUI")
        ToCharacter(*bag, *item, *from);
    else if (kind == "shopUI")
        ToShop(*bag, *item, *from);
    else if (kind == "TradeUI")
        ToTrade(*from, target);
    else if (kind == "StoreUI")
        ToStore(*from, target);
}

}  // namespace Dax
