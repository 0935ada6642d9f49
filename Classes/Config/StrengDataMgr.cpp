/*
 * Loads one file into two managers with different record types. ItemStrengData::Read is the single
 * place that knows the column layout; CItemStrengDataMgr keeps its rows as read, in a vector,
 * while CStrengDataMgr converts each through SStrengData::From and keeps it in a map by key. Both
 * load in their constructors and hold separate copies, so changing a record in one does not change
 * the other.
 */
#include "Config/StrengDataMgr.h"

#include "Config/TableColumns.h"
#include "SDK/core/CDataParse.h"

namespace Dax {

namespace {
const char* const kStrengFile = "d_item_strength.res";
}

void ItemStrengData::Read(CDataParse& in) {
    static const std::string kinds = ColumnKinds(42, {1, 5, 9, 13, 27, 29});
    CTableRow row;
    row.Read(in, kinds);
    strKey = row.S(1);
    nKept2 = row.I(2);
    nKept3 = row.I(3);
    nKept4 = row.I(4);
    strMaterial = row.S(5);
    nCost = row.I(6);
    nKept7 = row.I(7);
    nKept8 = row.I(8);
    strPanelText = row.S(9);
    nKept10 = row.I(10);
    nKept11 = row.I(11);
    nKept12 = row.I(12);
    strKept13 = row.S(13);
    nPanelFigure = row.I(14);
    nKept15 = row.I(15);
    nAttack = row.I(16);
    nDefence = row.I(17);
    nCrit = row.I(18);
    nDodge = row.I(19);
    nMaxHP = row.I(20);
    nMaxMP = row.I(21);
    nMaxSP = row.I(22);
    nAttackSpeed = row.I(23);
    nMoveSpeed = row.I(24);
    nLuck = row.I(25);
    nStageUpFlag = row.I(26);
    strStageUpMaterial = row.S(27);
    nStageUpCost = row.I(28);
    strStageUpText = row.S(29);
    nKept30 = row.I(30);
    nKept31 = row.I(31);
    nKept32 = row.I(32);
    nNextStageId = row.I(33);
    nKept34 = row.I(34);
    nKept35 = row.I(35);
    nKept38 = row.I(38);
    nKept42 = row.I(42);
}

// Maps an attribute type to its bonus. The types do not follow the column order: 13 is dodge and
// 14 is crit, while the file has crit in column 18 and dodge in 19. A type outside 8 to 17 gives
// 0, the same as a row without that bonus.
int ItemStrengData::GetBonus(int attrType) const {
    switch (attrType) {
        case 8: return nMaxHP;
        case 9: return nMaxMP;
        case 10: return nMaxSP;
        case 11: return nAttack;
        case 12: return nDefence;
        case 13: return nDodge;
        case 14: return nCrit;
        case 15: return nLuck;
        case 16: return nAttackSpeed;
        case 17: return nMoveSpeed;
        default: return 0;
    }
}

// Copies a subset of the row and narrows some numbers to 8 bits, so a value of 256 in such a
// column would become 0. A new field has to be added here as well as in Read to reach
// CStrengDataMgr.
void SStrengData::From(const ItemStrengData& row) {
    strKey = row.strKey;
    nKept2 = row.nKept2;
    cKept3 = static_cast<unsigned char>(row.nKept3);
    cKept4 = static_cast<unsigned char>(row.nKept4);
    strMaterial = row.strMaterial;
    // Parses the member set on the line above, so it has to come after that copy. The stage-up
    // material further down stays plain text.
    material.Read(strMaterial);
    nCost = row.nCost;
    strPanelText = row.strPanelText;
    strKept13 = row.strKept13;
    cPanelFigure = static_cast<unsigned char>(row.nPanelFigure);
    nAttack = row.nAttack;
    nDefence = row.nDefence;
    nCrit = row.nCrit;
    nDodge = row.nDodge;
    nMaxHP = row.nMaxHP;
    nMaxMP = row.nMaxMP;
    nMaxSP = row.nMaxSP;
    nAttackSpeed = row.nAttackSpeed;
    nMoveSpeed = row.nMoveSpeed;
    nLuck = row.nLuck;
    cStageUpFlag = static_cast<unsigned char>(row.nStageUpFlag);
    strStageUpMaterial = row.strStageUpMaterial;
    nStageUpCost = row.nStageUpCost;
    strStageUpText = row.strStageUpText;
    nNextStageId = row.nNextStageId;
    cKept34 = static_cast<unsigned char>(row.nKept34);
    nKept38 = row.nKept38;
    nKept42 = row.nKept42;
}

CStrengDataMgr::CStrengDataMgr()
    : CSingleton(__FILE__, "CStrengDataMgr", __LINE__) {
    Init();
}

CStrengDataMgr::~CStrengDataMgr() { Clear(); }

int CStrengDataMgr::Init() {
    return LoadTableRows<SStrengData>(
        STableFile(kStrengFile),
        [](CDataParse& in, SStrengData& rec) {
            // A temporary row per record lets this manager share the column layout with
            // CItemStrengDataMgr.
            ItemStrengData row;
            row.Read(in);
            rec.From(row);
        },
        [this](std::unique_ptr<SStrengData> rec) {
            // Copied before the move, so the key does not depend on a record that is changing
            // owner.
            std::string key = rec->strKey;
            InsertLast(m_mapData, key, std::move(rec));
        });
}

void CStrengDataMgr::Clear() { m_mapData.clear(); }

SStrengData* CStrengDataMgr::GetStrengData(const std::string& key) const {
    return FindRecord(m_mapData, key);
}

CItemStrengDataMgr::CItemStrengDataMgr()
    : CSingleton(__FILE__, "CItemStrengDataMgr", __LINE__) {
    Init();
}

CItemStrengDataMgr::~CItemStrengDataMgr() {
    Clear();
    // The check comes before ClearInstance so that it sees the registration state on entry.
    if (!IsRegistered())
        ReportSingletonMisuse(__FILE__, "~CItemStrengDataMgr", __LINE__);
    ClearInstance();
}

// Rows with the same key are all kept, in file order.
int CItemStrengDataMgr::Init() {
    return LoadTableRows<ItemStrengData>(
        STableFile(kStrengFile), [](CDataParse& in, ItemStrengData& rec) { rec.Read(in); },
        [this](std::unique_ptr<ItemStrengData> rec) { m_vecData.push_back(std::move(rec)); });
}

// Destroys the records, so pointers from GetItemStrengData are invalid afterwards.
void CItemStrengDataMgr::Clear() { m_vecData.clear(); }

// Scans from the front, so the first row with the key wins and the cost grows with the table. The
// record stays owned by m_vecData; null means that no row has the key.
ItemStrengData* CItemStrengDataMgr::GetItemStrengData(std::string key) const {
    for (const auto& rec : m_vecData)
        if (rec->strKey == key) return rec.get();
    return nullptr;
}

}  // namespace Dax
