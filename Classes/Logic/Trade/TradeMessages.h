#pragma once
// Face-to-face trade on the wire: one class per message of module 122 (requests
// written at construction, server messages read at construction), the two records
// that travel inside them, the client's record of the trade in progress, and the
// bag window's in-trade mark (10040).
//
// A server message reads into itself; `Whole()` is false when the payload ended
// before the last field (or a count inside it lied), and the trade then drops it.

#include <memory>
#include <string>

#include "SDK/core/CDataBuff.h"

namespace Dax {
class CDataParse;
class CItem;
}  // namespace Dax

// A request: the id and its payload, sent once to the game server.
class Msg_CS_Base {
public:
    explicit Msg_CS_Base(int id);
    void send();

protected:
    int m_nMsgId;
    Dax::CDataBuff m_Buff;
};

// A client message posted to the back of the main queue.
class Msg_CC_Base {
public:
    explicit Msg_CC_Base(int id);
    void send();

protected:
    int m_nMsgId;
    Dax::CDataBuff m_Buff;
};

// A role's look, 45 bytes; the trade keeps it and shows none of it.
struct PlayerAppearanceInfo {
    enum { kWireBytes = 45 };
    signed char c1 = 0;
    int n2 = 0;
    int n3 = 0;
    signed char c4 = 0;
    int arr5[5] = {0, 0, 0, 0, 0};
    short s10 = 0;
    int n11 = 0;
    int n12 = 0;
    int n13 = 0;
    signed char c14 = 0;
    void updateByParse(Dax::CDataParse* parse);
};

// One side of a trade.
struct RoleModeInfo {
    unsigned long long ullRoleId = 0;
    std::string strName;
    int nLevel = 0;
    PlayerAppearanceInfo stAppearance;
    // An empty name takes the name of the live entity with that id, when there is one.
    void updateByParse(Dax::CDataParse* parse);
};

// One item placed into an offer. The built item belongs to the record until a slot
// takes it (`TakeCItem`); one nobody takes goes with the record.
class ItemInfoEx {
public:
    ItemInfoEx();
    ~ItemInfoEx();
    ItemInfoEx(const ItemInfoEx&) = delete;
    ItemInfoEx& operator=(const ItemInfoEx&) = delete;

    void updateByParse(Dax::CDataParse* parse);
    void readBasicInfo(Dax::CDataParse* parse);
    void buildCItem(Dax::CDataParse* parse);

    Dax::CItem* GetCItem() const { return m_pItem.get(); }
    Dax::CItem* TakeCItem() { return m_pItem.release(); }
    // The body's pair count was negative or beyond the payload.
    bool Garbled() const { return m_bGarbled; }

    unsigned long long ullInstanceId = 0;
    int nTemplateId = 0;
    int nCount = 0;
    int nUnused = 0;

private:
    std::unique_ptr<Dax::CItem> m_pItem;
    bool m_bGarbled = false;
};

// Base of the server's messages: the id, and whether the payload held every field.
class Msg_SC_Base {
public:
    explicit Msg_SC_Base(int id) : m_nMsgId(id) {}
    int GetMsgId() const { return m_nMsgId; }
    bool Whole() const { return m_bWhole; }

protected:
    int m_nMsgId;
    bool m_bWhole = false;
};

class Msg_SC_ResTransactionsLaunch : public Msg_SC_Base {  // 122101
public:
    explicit Msg_SC_ResTransactionsLaunch(Dax::CDataParse* parse);
    RoleModeInfo stRequester;
    int nRequestValue = 0;
    unsigned long long ullRequestId = 0;
};

class Msg_SC_ResTransactionsStart : public Msg_SC_Base {  // 122103
public:
    explicit Msg_SC_ResTransactionsStart(Dax::CDataParse* parse);
    RoleModeInfo stFirst;
    RoleModeInfo stSecond;
};

class Msg_SC_ResTransactionsIntoItem : public Msg_SC_Base {  // 122104
public:
    explicit Msg_SC_ResTransactionsIntoItem(Dax::CDataParse* parse);
    unsigned long long ullOwnerId = 0;
    short sPos = 0;
    ItemInfoEx stItem;
};

class Msg_SC_ResTransactionsRemoveItem : public Msg_SC_Base {  // 122105
public:
    explicit Msg_SC_ResTransactionsRemoveItem(Dax::CDataParse* parse);
    unsigned long long ullOwnerId = 0;
    unsigned long long ullInstanceId = 0;
};

class Msg_SC_ResTransactionsChangeGold : public Msg_SC_Base {  // 122106, copper
public:
    explicit Msg_SC_ResTransactionsChangeGold(Dax::CDataParse* parse);
    unsigned long long ullOwnerId = 0;
    int nGold = 0;
};

class Msg_SC_ResTransactionsChangeYuanbao : public Msg_SC_Base {  // 122107, gold
public:
    explicit Msg_SC_ResTransactionsChangeYuanbao(Dax::CDataParse* parse);
    unsigned long long ullOwnerId = 0;
    int nYuanbao = 0;
};

class Msg_SC_ResTransactionsSetState : public Msg_SC_Base {  // 122108
public:
    explicit Msg_SC_ResTransactionsSetState(Dax::CDataParse* parse);
    unsigned long long ullActorId = 0;
    signed char cState = 0;  // 1 locked, 2 confirmed
};

class Msg_SC_ResTransactionsSuccess : public Msg_SC_Base {  // 122109
public:
    explicit Msg_SC_ResTransactionsSuccess(Dax::CDataParse* parse);
    unsigned long long ullRoleId = 0;
};

class Msg_SC_ResTransactionsError : public Msg_SC_Base {  // 122111
public:
    explicit Msg_SC_ResTransactionsError(Dax::CDataParse* parse);
    int nError = 0;
};

class Msg_CS_ReqTransactionsLaunch : public Msg_CS_Base {  // 122201
public:
    explicit Msg_CS_ReqTransactionsLaunch(unsigned long long targetId);
    unsigned long long m_ullTargetId;
};

class Msg_CS_ReqTransactionsAccept : public Msg_CS_Base {  // 122202
public:
    explicit Msg_CS_ReqTransactionsAccept(unsigned long long requestId);
    unsigned long long m_ullRequestId;
};

class Msg_CS_ReqTransactionsRefuse : public Msg_CS_Base {  // 122203
public:
    explicit Msg_CS_ReqTransactionsRefuse(unsigned long long requestId);
    unsigned long long m_ullRequestId;
};

class Msg_CS_ReqTransactionsCanceled : public Msg_CS_Base {  // 122204
public:
    Msg_CS_ReqTransactionsCanceled();
};

class Msg_CS_ReqTransactionsIntoItem : public Msg_CS_Base {  // 122205
public:
    Msg_CS_ReqTransactionsIntoItem(short slot, unsigned long long instanceId);
    short m_sSlot;
    unsigned long long m_ullInstanceId;
};

class Msg_CS_ReqTransactionsRemoveItem : public Msg_CS_Base {  // 122206
public:
    explicit Msg_CS_ReqTransactionsRemoveItem(unsigned long long instanceId);
    unsigned long long m_ullInstanceId;
};

class Msg_CS_ReqTransactionsChangeGold : public Msg_CS_Base {  // 122207, copper
public:
    explicit Msg_CS_ReqTransactionsChangeGold(int amount);
    int m_nAmount;
};

class Msg_CS_ReqTransactionsChangeYuanbao : public Msg_CS_Base {  // 122208, gold
public:
    explicit Msg_CS_ReqTransactionsChangeYuanbao(int amount);
    int m_nAmount;
};

class Msg_CS_ReqTransactionsSetState : public Msg_CS_Base {  // 122209
public:
    explicit Msg_CS_ReqTransactionsSetState(unsigned char state);
    unsigned char m_cState;
};

// 10040: a bag item entered (in) or left the hero's offer.
class Msg_CC_BACKPACK_IN_OUT_ITEMTRADE : public Msg_CC_Base {
public:
    Msg_CC_BACKPACK_IN_OUT_ITEMTRADE(bool in, unsigned long long instanceId, int cell);
    // The bag window's side; `Whole()` is false for a short payload.
    explicit Msg_CC_BACKPACK_IN_OUT_ITEMTRADE(Dax::CDataParse* parse);
    bool Whole() const { return m_bWhole; }
    bool m_bIn = false;
    unsigned long long m_llItemInstId = 0;
    int m_nCellId = 0;

private:
    bool m_bWhole = true;
};

namespace Dax {

enum eTradeStates {
    TS_IDLE = 1,
    TS_TRADING = 8,
    TS_TARGET_LOCKED = 16,
    TS_SELF_LOCKED = 32,
    TS_BOTH_LOCKED = 48,
    TS_TARGET_CONFIRMED = 64,
    TS_SELF_CONFIRMED = 128,
    TS_FINISHED = 240,
};

// The trade in progress as the client knows it.
struct TransactionInfo {
    unsigned long long ullMyRoleId = 0;
    unsigned long long ullTargetRoleId = ~0ull;
    std::string strTargetName;
    int nTargetLevel = -1;
    unsigned long long ullRequestId = ~0ull;
    int nRequestValue = -1;
    eTradeStates eState = TS_IDLE;

    void reset();
    void updateInfo(const Msg_SC_ResTransactionsLaunch& msg);
    void updateInfo(const Msg_SC_ResTransactionsStart& msg);
};

}  // namespace Dax
