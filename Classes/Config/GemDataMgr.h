#pragma once
// Gem upgrade ("res/d_gem_up.res") and socket activation ("res/d_gem_activation.res")
// tables, both keyed by a text key; a later row of a key replaces the earlier one.

#include <string>

#include "Config/TableFile.h"
#include "Engine/Types.h"

namespace Dax {

struct GemUpData {
    std::string strName;                // 2
    int nKept3 = 0, nKept4 = 0, nKept5 = 0;
    engine::Color3B color{0, 0, 0};     // 6: "#rrggbb"
    int nMaterialId = 0;                // 9: first number
    int nMaterialCount = 0;             // 9: second number
    int nKept10 = 0;
    int nUpgradeNeed = 0;               // 11
    int nAttr[10] = {};                 // 18..27
};

struct GemActiviteData {
    int nKept2 = 0, nKept3 = 0, nKept4 = 0, nKept5 = 0;
    int nMaterialId = 0;                // 6: first number
    int nMaterialCount = 0;             // 6: second number
    int nZhenQiCost = 0;                // 7
    std::string strKept8;
};

class CGemDataMgr : public CTableSingleton<CGemDataMgr> {
public:
    CGemDataMgr();
    ~CGemDataMgr();

    int Init();
    int InitGemActiviteData();
    int InitGemUpData();
    void Clear();

    GemUpData* GetGemUpData(const std::string& key) const;
    GemActiviteData* GetGemActiviteData(const std::string& key) const;

    // The value of a two-character hexadecimal pair, either letter case.
    static unsigned char StringToHex(const char* pair);
    // "#rrggbb" -> colour; empty gives black.
    static engine::Color3B ParseColor(const std::string& text);

private:
    TableMap<std::string, GemUpData> m_mapGemUp;
    TableMap<std::string, GemActiviteData> m_mapGemActivite;
};

}  // namespace Dax
