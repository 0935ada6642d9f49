#pragma once
// The star array's messages: requests on the shop's request shape, local messages on the
// legend weapons' shape, and the records the server's messages are read into.

#include "Logic/Cloak/LegendMsgs.h"
#include "Logic/Shop/MsgReqBase.h"

namespace Dax {

class MsgReqStarArrayInfo : public MsgReqBase {
public:
    MsgReqStarArrayInfo();
};
// Flag 0 from the break panel and from the VIP shop's purchase alike.
class MsgReqStarArrayLevelUp : public MsgReqBase {
public:
    explicit MsgReqStarArrayLevelUp(unsigned char flag = 0);
};
class ReqStarArrayStoneSet : public MsgReqBase {
public:
    explicit ReqStarArrayStoneSet(unsigned long long instanceId);
    unsigned long long llItemID;
};
// Mode 1 from the combine panel, 0 from the grid tip.
class ReqStarArrayStoneCombine : public MsgReqBase {
public:
    ReqStarArrayStoneCombine(int stoneId, unsigned char mode);
    int nItemID;
    unsigned char cMode;
};

class MsgCCStarLevelUp : public MsgCCBase {
public:
    MsgCCStarLevelUp(char result, int bless, int blessAdd, int expAdd);
};
class MsgCCOpenMergeStoneUI : public MsgCCBase {
public:
    explicit MsgCCOpenMergeStoneUI(int stoneId);
};
// The legend-weapon window's close button with a bless value standing: the warning
// opens and the break panel stops its attempts.
class MsgCCOpenBlessTips : public MsgCCBase {
public:
    MsgCCOpenBlessTips();
};
class MsgCCStarArrayStopBreak : public MsgCCBase {
public:
    MsgCCStarArrayStopBreak();
};
// Either button of the star bless warning: the hub deletes it.
class MsgCCCloseBlessTips : public MsgCCBase {
public:
    MsgCCCloseBlessTips();
};

}  // namespace Dax
