#pragma once
// The messages of the legend weapons: one record per message, built on the stack, its id
// and fields written by the constructor as the receiver reads them, sent once.
//  - MsgCSReqBase: a request to the game server, the id first (SendMsg()), on the shop's
//    request shape.
//  - MsgCCBase / MsgCCCloakBase: a local message for the main queue, the payload
//    without the id (send()).

#include "Logic/Shop/MsgReqBase.h"
#include "SDK/core/CDataBuff.h"

namespace Dax {

// The cloak's request shape: the shop's request under the name the cloak records use, sent
// with SendMsg().
class MsgCSReqBase : protected MsgReqBase {
public:
    explicit MsgCSReqBase(int id) : MsgReqBase(id) {}
    void SendMsg() const { send(); }

    using MsgReqBase::GetBuff;
    using MsgReqBase::GetMsgId;
};

// What the two local message shapes are: the id and the payload without it.
class CLegendLocalMsg {
public:
    void send() const;

    unsigned int GetMsgId() const { return m_id; }
    const CDataBuff& GetPayload() const { return m_payload; }

protected:
    explicit CLegendLocalMsg(unsigned int id) : m_id(id) {}
    // A break-through's answer as the break panels read it.
    void PushLevelUp(char result, int bless, int blessAdd, int expAdd);

    unsigned int m_id;
    CDataBuff m_payload;

private:
    CLegendLocalMsg(const CLegendLocalMsg&) = delete;
    CLegendLocalMsg& operator=(const CLegendLocalMsg&) = delete;
};

class MsgCCBase : public CLegendLocalMsg {
public:
    explicit MsgCCBase(unsigned int id) : CLegendLocalMsg(id) {}
};

// The cloak's twin of MsgCCBase.
class MsgCCCloakBase : public CLegendLocalMsg {
public:
    explicit MsgCCCloakBase(unsigned int id) : CLegendLocalMsg(id) {}
};

// 74: the legend-weapon window opens on a tab (0 star array, 1 cloak, 2 hidden weapon).
class MsgCCOpenLegendUI : public MsgCCBase {
public:
    explicit MsgCCOpenLegendUI(int tab);
};

// ---- cloak requests ----
class MsgCSReqCloakInfo : public MsgCSReqBase {
public:
    MsgCSReqCloakInfo();
};
// 0 from the break-through panel, 1 from the VIP shop's purchase.
class MsgCSReqCloakLevelUp : public MsgCSReqBase {
public:
    explicit MsgCSReqCloakLevelUp(unsigned char flag);
};
class MsgCSCloakStoneSet : public MsgCSReqBase {
public:
    explicit MsgCSCloakStoneSet(unsigned long long instanceId);
};
// 0 from the grid tip, 1 from the stone merge panel.
class MsgCSStoneCombine : public MsgCSReqBase {
public:
    MsgCSStoneCombine(int stoneId, unsigned char flag);
};

// ---- cloak local messages ----
class MsgCCCloakLevelUp : public MsgCCCloakBase {
public:
    MsgCCCloakLevelUp(char result, int bless, int blessAdd, int expAdd);
};
class MsgCCCloseCloakBreakUI : public MsgCCCloakBase {
public:
    MsgCCCloseCloakBreakUI();
};
class MsgCCOpenCloakBlessUI : public MsgCCCloakBase {
public:
    MsgCCOpenCloakBlessUI();
};
class MsgCCCloseCloakBlessUI : public MsgCCCloakBase {
public:
    MsgCCCloseCloakBlessUI();
};
class MsgCCOpenCloakStoneMergeUI : public MsgCCCloakBase {
public:
    explicit MsgCCOpenCloakStoneMergeUI(int stoneId);
};
class MsgCCCloseCloakStoneMergeUI : public MsgCCCloakBase {
public:
    MsgCCCloseCloakStoneMergeUI();
};
class MsgCCCloseCloakStoneList : public MsgCCCloakBase {
public:
    MsgCCCloseCloakStoneList();
};
class MsgCCOpenCloakStoneList : public MsgCCCloakBase {
public:
    MsgCCOpenCloakStoneList();
};
class MsgCCSelectCloakStone : public MsgCCCloakBase {
public:
    explicit MsgCCSelectCloakStone(int stoneId);
};
class MsgCCOpenCloakWarningUI : public MsgCCCloakBase {
public:
    MsgCCOpenCloakWarningUI();
};
class MsgCCCloseCloakWarningUI : public MsgCCCloakBase {
public:
    MsgCCCloseCloakWarningUI();
};
class MsgCCUpdateCloakInfo : public MsgCCCloakBase {
public:
    MsgCCUpdateCloakInfo();
};

}  // namespace Dax
