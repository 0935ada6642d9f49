#pragma once
// The item strengthen table "res/d_item_strength.res", read by two managers: the panels'
// key map (last row of a key wins) and the equipment rules' vector (first row wins).

#include <memory>
#include <string>
#include <vector>

#include "Config/TableFile.h"
#include "Utility/Utility.h"

namespace Dax {

class CDataParse;

// All kept columns of one strengthen row; the comments give the column.
struct ItemStrengData {
    std::string strKey;              // 1: template id "_" strengthen level
    int nKept2 = 0, nKept3 = 0, nKept4 = 0;
    std::string strMaterial;         // 5: item id "_" count
    int nCost = 0;                   // 6
    int nKept7 = 0, nKept8 = 0;
    std::string strPanelText;        // 9
    int nKept10 = 0, nKept11 = 0, nKept12 = 0;
    std::string strKept13;
    int nPanelFigure = 0;            // 14
    int nKept15 = 0;
    int nAttack = 0;                 // 16
    int nDefence = 0;                // 17
    int nCrit = 0;                   // 18
    int nDodge = 0;                  // 19
    int nMaxHP = 0;                  // 20
    int nMaxMP = 0;                  // 21
    int nMaxSP = 0;                  // 22
    int nAttackSpeed = 0;            // 23
    int nMoveSpeed = 0;              // 24
    int nLuck = 0;                   // 25
    int nStageUpFlag = 0;            // 26
    std::string strStageUpMaterial;  // 27
    int nStageUpCost = 0;            // 28
    std::string strStageUpText;      // 29
    int nKept30 = 0, nKept31 = 0, nKept32 = 0;
    int nNextStageId = 0;            // 33
    int nKept34 = 0, nKept35 = 0, nKept38 = 0, nKept42 = 0;

    // Reads the 42 columns of one row.
    void Read(CDataParse& in);
    // The bonus of an attribute type 8..17 (luck included), 0 for any other type.
    int GetBonus(int attrType) const;
};

// The panels' record: same row, narrower fields.
struct SStrengData {
    std::string strKey;
    int nKept2 = 0;
    unsigned char cKept3 = 0, cKept4 = 0;
    std::string strMaterial;
    SIdAndCount material;  // strMaterial, read with the row
    int nCost = 0;
    std::string strPanelText;
    std::string strKept13;
    unsigned char cPanelFigure = 0;
    int nAttack = 0, nDefence = 0, nCrit = 0, nDodge = 0, nMaxHP = 0, nMaxMP = 0, nMaxSP = 0,
        nAttackSpeed = 0, nMoveSpeed = 0, nLuck = 0;
    unsigned char cStageUpFlag = 0;
    std::string strStageUpMaterial;
    int nStageUpCost = 0;
    std::string strStageUpText;
    int nNextStageId = 0;
    unsigned char cKept34 = 0;
    int nKept38 = 0, nKept42 = 0;

    void From(const ItemStrengData& row);
};

class CStrengDataMgr : public CTableSingleton<CStrengDataMgr> {
public:
    CStrengDataMgr();
    ~CStrengDataMgr();

    int Init();
    void Clear();
    SStrengData* GetStrengData(const std::string& key) const;

private:
    TableMap<std::string, SStrengData> m_mapData;
};

class CItemStrengDataMgr : public CTableSingleton<CItemStrengDataMgr> {
public:
    CItemStrengDataMgr();
    ~CItemStrengDataMgr();

    int Init();
    void Clear();
    ItemStrengData* GetItemStrengData(std::string key) const;

private:
    std::vector<std::unique_ptr<ItemStrengData>> m_vecData;
};

}  // namespace Dax
