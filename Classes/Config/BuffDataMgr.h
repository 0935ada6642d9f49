#pragma once
// The buff table "res/d_buff.res": one SBuffData per buff id.

#include <memory>
#include <string>

#include "Config/TableFile.h"

namespace Dax {

struct SBuffData {
    int id = 0;
    std::string name;
    int firstValue = 0;
    int barFlag = 0;     // 0: not on the hero's buff bar
    int kind = 0;        // 1 bar, 2 debuff row; 2 and 3 show a small icon over the entity
    int effectType = 0;  // 5 HP, 6 MP, 7 SP restore
    int value = 0;
    int duration = 0;    // -1: permanent
    std::string effect;
    std::string icon;
    std::string floatMark;  // text after the first "/" of the mark column
    std::string description;
    std::string secondText;
    std::string entityIcon;  // text before the first "/" of the mark column

    bool IsPermanent() const { return duration == -1; }
};

// Splits the mark column at its first "/" into entity icon and floating-words mark.
void SplitBuffMark(const std::string& mark, std::string& entityIcon, std::string& floatMark);

class CBuffDataMgr : public CTableSingleton<CBuffDataMgr> {
public:
    CBuffDataMgr();
    ~CBuffDataMgr();

    int Init();
    void Clear();
    SBuffData* GetBuffData(int id) const;
    std::size_t Size() const { return m_mapData.size(); }

private:
    TableMap<int, SBuffData> m_mapData;
};

}  // namespace Dax
