#pragma once
// The items a gift code gives, from "Config/database/activationlist.xml", in file order.

#include <memory>
#include <string>
#include <vector>

#include "Config/TableFile.h"

namespace Dax {

struct SActivitionItemInfo {
    std::string name;
    int order = 0;
    int id = 0;
    int num = 0;
    std::string icon;
};

class CActivitionItem : public CTableSingleton<CActivitionItem> {
public:
    CActivitionItem();
    ~CActivitionItem();

    // The records stay owned by the manager.
    std::vector<SActivitionItemInfo*> GetItemInfo() const;

    void _Init();
    void _Clear();

private:
    std::vector<std::unique_ptr<SActivitionItemInfo>> m_items;
};

}  // namespace Dax
