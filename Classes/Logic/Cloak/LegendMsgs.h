#pragma once
// The local messages the legend-weapon hub opens by: one record per message, its id
// and fields written as the hub reads them; send() posts it to the main queue.

#include "SDK/core/CDataBuff.h"

namespace Dax {

class MsgCCBase {
public:
    explicit MsgCCBase(unsigned int id) : m_id(id) {}
    void send() const;

protected:
    unsigned int m_id;
    CDataBuff m_payload;
};

// 74: the hub opens on a tab (0 star array, 1 cloak, 2 legend weapon).
class MsgCCOpenLegendUI : public MsgCCBase {
public:
    explicit MsgCCOpenLegendUI(int tab);
};

}  // namespace Dax
