/*
 * Opens, refreshes and closes the stall's dialogs on window messages or direct calls, and keeps
 * them in step with the hero's own stall. A dialog is built when first needed and then reused and
 * refilled until a close message, CloseAll or the destructor drops it. The goods key from a 10041
 * payload decides what the put-on-shelf dialog shows, while later news of the own stall updates
 * its count.
 */
#include "Logic/Stall/StallDialogs.h"

#include "Config/CItem.h"
#include "Logic/Stall/StallLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"

namespace Dax {

namespace {

const char* const kLog = "StallLogic.log";

bool Holds(const SStallsInfo& stall, unsigned long long key)
{
    // The money keys are template ids -1 and -2 sign-extended to 64 bits: -1 becomes ~0ULL, the
    // copper key. Other goods match by instance id.
    const bool currency = key == CGoodsOnShelf::kCopperKey || key == CGoodsOnShelf::kGoldKey;
    for (const auto& goods : stall.vecGoods) {
        if (!goods || !goods->pItem) continue;
        const CItem& item = *goods->pItem;
        const unsigned long long mine =
            currency ? static_cast<unsigned long long>(static_cast<long long>(static_cast<int>(item.GetTempleteId())))
                     : item.GetItemInstanceID();
        if (mine == key) return true;
    }
    return false;
}

}  // namespace

CStallDialogs::CStallDialogs() {}

CStallDialogs::~CStallDialogs() { CloseAll(); }

bool CStallDialogs::ReadShelfKey(CDataParse& in, unsigned long long& key)
{
    // Read into a local first, so a short payload leaves the caller's key untouched.
    const unsigned long long read = in.ReadINT_64();
    if (in.Failed()) return false;
    key = read;
    return true;
}

bool CStallDialogs::MessageProc(unsigned int id, const void* payload, unsigned int length, const SStallsInfo* ownStall)
{
    switch (id) {
    case MsgId::kStallConfirmBuyClose:
        m_pConfirmBuy.reset();
        return true;
    case MsgId::kStallAdjustClose:
        m_pAdjust.reset();
        return true;
    case MsgId::kBagWinStallOfferClose:
        m_pOnShelf.reset();
        return true;
    case MsgId::kBagWinStallOffer: {
        // A null payload counts as zero bytes whatever the length says, so it ends in the short
        // branch.
        CDataParse in(payload, payload ? length : 0, true);
        unsigned long long key = 0;
        if (!ReadShelfKey(in, key)) {
            Sarnik::CLog::Log(kLog, "10041 short (%u bytes), dropped", length);
            return true;
        }
        OpenOnShelfPanel(key, CStallLogic::GetGoodsNum(ownStall));
        return true;
    }
    default:
        return false;
    }
}

void CStallDialogs::OpenOnShelfPanel(unsigned long long key, int goodsOnStall)
{
    if (!m_pOnShelf) m_pOnShelf.reset(CGoodsOnShelf::Create());
    if (!m_pOnShelf) {
        Sarnik::CLog::Log(kLog, "CStallLogic::OpenOnShelfPanel 打开上架面板失败!");
        return;
    }
    m_pOnShelf->Refresh(key);
    m_pOnShelf->SetGoodsNum(goodsOnStall);
}

// The caller borrows the result; it dies with the next close.
CAdjustGoodsInfo* CStallDialogs::OpenAdjust(CItem* item, int copper, int gold, int extra)
{
    if (!m_pAdjust) m_pAdjust.reset(CAdjustGoodsInfo::Create());
    if (m_pAdjust) m_pAdjust->SetData(item, copper, gold, extra);
    return m_pAdjust.get();
}

CConfirmBuy* CStallDialogs::OpenConfirmBuy(unsigned long long sellerId, int copper, int gold, CItem* item)
{
    if (!m_pConfirmBuy) m_pConfirmBuy.reset(CConfirmBuy::Create());
    if (m_pConfirmBuy) m_pConfirmBuy->SetData(sellerId, copper, gold, item);
    return m_pConfirmBuy.get();
}

void CStallDialogs::OnOwnStall(const SStallsInfo& own)
{
    // The own stall's entry may have been sold or taken down, so its dialog goes too.
    if (m_pAdjust && !Holds(own, m_pAdjust->GetCurItemId())) m_pAdjust.reset();
    if (m_pOnShelf) m_pOnShelf->SetGoodsNum(CStallLogic::GetGoodsNum(&own));
}

void CStallDialogs::OnUpdate(float dt)
{
    if (m_pOnShelf) m_pOnShelf->OnUpdate(dt);
}

void CStallDialogs::CloseAll()
{
    m_pOnShelf.reset();
    m_pAdjust.reset();
    m_pConfirmBuy.reset();
}

} // namespace Dax
