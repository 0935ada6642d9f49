/*
 * Decides what the release of a dragged warehouse item does. StoreToOther checks that the source
 * cell still holds the instance the drag began with, then sends a move request for a warehouse
 * target or a take request for the bag. No cell or item is changed here; that is left to the
 * server's messages.
 */
#include "Logic/Stock/StoreDragRules.h"

#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Stock/StoreUI.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "DragEvent.log";
const int kNoRoomText = 105720001;
const Notice_type kNoRoomNotice = 2;

// The warehouse item of the record's cell while it still is the dragged one.
CItem* DraggedItem(CStoreUI& store, const StoreUIDragParam& record)
{
    CItem* item = store.GetItemInfo(record.nCell);
    if (!item || item->GetItemInstanceID() != record.ullInstanceId) {
        Sarnik::CLog::Log(kLog, "StoreToOther: cell %d holds %llu, not the dragged %llu; nothing done", record.nCell,
                          item ? item->GetItemInstanceID() : 0ULL, record.ullInstanceId);
        return nullptr;
    }
    return item;
}

void ToStoreCell(CStoreUI& store, CItem& item, const DragParam& target)
{
    const StoreUIDragParam* to = dynamic_cast<const StoreUIDragParam*>(&target);
    if (!to || to->nCell >= store.GetOpenGridCount())
        return;
    // Moves the whole stack. The index counts from 0 here, and ReqMoveItemTo adds the 1.
    store.ReqMoveItemTo(item.GetItemInstanceID(), to->nCell, item.GetItemCurrentNum());
}

void ToBag(CStoreUI& store, CItem& item, const StoreUIDragParam& from)
{
    if (!CBackPackage::GetInstance()) {
        Sarnik::CLog::Log(kLog, "StoreToOther: no bag for cell %d", from.nCell);
        return;
    }
    // The whole stack has to fit, otherwise the player gets a notice and nothing is sent.
    if (BagRoomFor(item) < item.GetItemCurrentNum()) {
        const std::string text = UIText(kNoRoomText);
        SendNoticeMsg(kNoRoomNotice, text.c_str());
        return;
    }
    if (from.nCell < 0 || from.nCell >= store.GetOpenGridCount())
        return;
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kStoreTakeRequest));
    // The server counts cells from 1: index 0 goes out as 1.
    request.PushInt(from.nCell + 1);
    request.PushInt(from.nNpcId);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

}  // namespace

long long BagRoomFor(CItem& item)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag)
        return 0;
    // A table row without a stack limit would divide by zero; such an item stacks alone.
    const long long limit = item.GetOverLapMax() < 1 ? 1 : item.GetOverLapMax();
    const long long held = bag->GetItemNum(static_cast<int>(item.GetTempleteId()));
    const long long partial = held % limit;
    const long long topUp = partial > 0 ? limit - partial : 0;
    // With a limit of 99, 250 held and 3 free cells: 250 % 99 = 52 lie in the partial stack, which
    // takes 47 more, and the free cells take 297, so 344 in all. A held count that is a multiple
    // of the limit adds no top-up. The long long limit keeps the product from overflowing an int.
    return topUp + limit * bag->GetCanUseCell();
}

void StoreToOther(const DragParam& source, const DragParam& target)
{
    const StoreUIDragParam* from = dynamic_cast<const StoreUIDragParam*>(&source);
    if (!from)
        return;
    CStoreUI* store = CStoreUI::GetInstance();
    if (!store) {
        Sarnik::CLog::Log(kLog, "StoreToOther: no warehouse for cell %d", from->nCell);
        return;
    }
    CItem* item = DraggedItem(*store, *from);
    if (!item)
        return;
    // A target of any other kind leaves the item where it is.
    if (target.kind == "StoreUI")
        ToStoreCell(*store, *item, target);
    else if (target.kind == "packUI")
        ToBag(*store, *item, *from);
}

}  // namespace Dax
