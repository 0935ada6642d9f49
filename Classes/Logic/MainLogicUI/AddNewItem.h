#pragma once
// The new-usable-item popup (299 shows it from an item packet, also on an open
// popup; 300 closes it). What stands here so far is what the UI hub calls; the
// popup reads the packet once it comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CAddNewItem : public CObjectBase {
public:
    CAddNewItem();
    ~CAddNewItem() override;

    void Init(CDataParse& parser);

private:
    CAddNewItem(const CAddNewItem&) = delete;
    CAddNewItem& operator=(const CAddNewItem&) = delete;
};

}  // namespace Dax
