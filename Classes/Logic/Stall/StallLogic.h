#pragma once
// The stall market: the client's copy of the market (a page of the stall list, the
// hero's own stall, the stall being viewed, the stall log) read from the server's
// module-123 messages, and every stall request. Each reader reads into a temporary and
// the record changes only with a whole message.

#include <memory>
#include <string>

#include "Logic/Stall/StallDialogs.h"
#include "Logic/Stall/StallRecords.h"
#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CStallLogic : public CObjectBase
{
public:
    CStallLogic();
    ~CStallLogic() override;

    // A new, set-up object.
    static CStallLogic* Create();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void OnUpdate(float dt);

    // The market window; not built in this client yet, so opening fails with a log line.
    bool OnOpenUI();
    void OnCloseUI();

    SStallsBriefList* GetStallsList();
    // 0 the hero's own stall, 1 the viewed one, 2 the own one on the own-stall tab and the
    // viewed one otherwise; null for anything else.
    SStallsInfo* GetStallsInfo(int which);
    SStallsLogInfo* GetStallLogList();

    static int GetGoodsNum(const SStallsInfo* stall);

    // Readers: fill the record from the reader and return true when the reader held the
    // whole record (counts checked against what is left); false leaves garbage in `out`,
    // which the caller throws away.
    static bool ResStallsBriefList(SStallsBriefList& out, CDataParse& in);
    static bool ResStallsBriefInfo(SStallsBriefInfo& out, CDataParse& in);
    static bool ResStallsInfo(SStallsInfo& out, CDataParse& in);
    static bool ResGoodsInfo(SStallsGoodsInfo& out, CDataParse& in);
    static bool ResLogList(SStallsLogInfo& out, CDataParse& in);
    static bool ResSingleLogList(SStallsSingleLogInfo& out, CDataParse& in);
    // A goods item record; the item or null; `whole` false for a cut or lying record.
    static CItem* ResGoodsItem(CDataParse& in, bool& whole);

    // Requests.
    static void ReqStallsOpenUp(int start, int end);
    static void ReqStallsByPlayerId(unsigned long long playerId);
    static void ReqStallsSort(char kind, int start, int end);
    static void ReqStallsSearch(const std::string& itemName, const std::string& sellerName, char kind);
    static void ReqStallsOffShelf(unsigned long long key, int count);
    static void ReqStallsNameChange(const std::string& name);
    static void ReqStallsBuy(unsigned long long sellerId, int copper, int gold, unsigned long long key);
    static void ReqStallsProductWasAdded(unsigned long long key, int copper, int gold, int count, int goodsCount);
    static void ReqStallsLog();

    int GetWaitStall() const { return m_nWaitStall; }
    unsigned long long GetWaitPlayerId() const { return m_ullWaitPlayerId; }
    CStallDialogs& GetDialogs() { return m_dialogs; }

private:
    CStallLogic(const CStallLogic&) = delete;
    CStallLogic& operator=(const CStallLogic&) = delete;

    void _HandleStallGoodsInfo(const void* payload, unsigned int length);
    void _ApplyStallName(const std::string& name, int result);

    std::unique_ptr<SStallsBriefList> m_pBriefList;
    std::unique_ptr<SStallsInfo> m_pOtherStallInfo;
    std::unique_ptr<SStallsInfo> m_pMyStallInfo;
    std::unique_ptr<SStallsLogInfo> m_pStallLogList;
    std::string m_strCurLable;
    int m_nWaitStall = 0;
    unsigned long long m_ullWaitPlayerId = 0;
    int m_nLittle = 0;
    CStallDialogs m_dialogs;
};

} // namespace Dax
