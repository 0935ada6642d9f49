#pragma once
// The better-equipment popup (286 shows it from an item packet, a later packet
// feeds the open popup, 287 closes it). What stands here so far is what the UI hub
// calls; the popup reads the packet once it comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CAddNewEquip : public CObjectBase {
public:
    CAddNewEquip();
    ~CAddNewEquip() override;

    void Init(CDataParse& parser);
    void ReSetInfo(CDataParse& parser);

private:
    CAddNewEquip(const CAddNewEquip&) = delete;
    CAddNewEquip& operator=(const CAddNewEquip&) = delete;
};

}  // namespace Dax
