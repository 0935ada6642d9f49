#pragma once
// The stall's three dialogs, at most one of each: put-on-shelf (10041 opens or refreshes
// it, 10042 deletes it), re-price (10035 deletes it) and the purchase confirmation (10034
// deletes it). The market windows open the last two.

#include <memory>

#include "Logic/Stall/AdjustGoodsInfo.h"
#include "Logic/Stall/ConfirmBuy.h"
#include "Logic/Stall/GoodsOnShelf.h"

namespace Dax {

class CDataParse;
class CItem;
struct SStallsInfo;

class CStallDialogs
{
public:
    CStallDialogs();
    ~CStallDialogs();

    // 10034, 10035, 10041 and 10042 (a short 10041 is logged and dropped); false for any
    // other id. `ownStall` gives the put-on-shelf dialog the count of goods already up.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length, const SStallsInfo* ownStall);
    // 10041's payload: the goods key. False when the payload is short.
    static bool ReadShelfKey(CDataParse& in, unsigned long long& key);

    void OpenOnShelfPanel(unsigned long long key, int goodsOnStall);
    // Made when missing, then filled; null when the layout cannot be built.
    CAdjustGoodsInfo* OpenAdjust(CItem* item, int copper, int gold, int extra);
    CConfirmBuy* OpenConfirmBuy(unsigned long long sellerId, int copper, int gold, CItem* item);

    // The hero's own stall arrived: the put-on-shelf count follows it, and a re-price
    // dialog whose goods left the stall goes.
    void OnOwnStall(const SStallsInfo& own);
    void OnUpdate(float dt);
    void CloseAdjust() { m_pAdjust.reset(); }
    void CloseAll();

    CGoodsOnShelf* GetOnShelf() const { return m_pOnShelf.get(); }
    CAdjustGoodsInfo* GetAdjust() const { return m_pAdjust.get(); }
    CConfirmBuy* GetConfirmBuy() const { return m_pConfirmBuy.get(); }

private:
    CStallDialogs(const CStallDialogs&) = delete;
    CStallDialogs& operator=(const CStallDialogs&) = delete;

    std::unique_ptr<CGoodsOnShelf> m_pOnShelf;
    std::unique_ptr<CAdjustGoodsInfo> m_pAdjust;
    std::unique_ptr<CConfirmBuy> m_pConfirmBuy;
};

} // namespace Dax
