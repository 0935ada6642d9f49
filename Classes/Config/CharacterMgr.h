#pragma once
// Per-level character table "res/d_character.res": experience to the next level and the
// per-level experience, money and zhenqi amounts.

#include <memory>
#include <vector>

namespace Dax {

class CDataParse;

class CCharacter {
public:
    // Allocates a record and reads its 56 columns; null when it cannot be allocated.
    static CCharacter* create(CDataParse& in);
    void Init(CDataParse& in);

    int GetLevel() const { return m_nLevel; }
    long long GetUpgradeExp() const { return m_nUpgradeExp; }
    int GetDaZuoExp() const { return m_nDaZuoExp; }
    int GetDaZuoZhenQi() const { return m_nDaZuoZhenQi; }
    int GetBasicExp() const { return m_nBasicExp; }
    int GetBasicMoney() const { return m_nBasicMoney; }
    int GetBasicZhenQi() const { return m_nBasicZhenQi; }

private:
    int m_nLevel = 0;              // 1
    int m_nKept2to11[10] = {};
    long long m_nUpgradeExp = 0;   // 12, 64-bit
    int m_nDaZuoExp = 0;           // 13
    int m_nDaZuoZhenQi = 0;        // 14
    int m_nKept15to49[35] = {};
    int m_nBasicExp = 0;           // 50
    int m_nBasicMoney = 0;         // 51
    int m_nBasicZhenQi = 0;        // 52
    int m_nKept53to56[4] = {};
};

class CCharacterMgr {
public:
    // Built and loaded on the first call; lives until the process ends.
    static CCharacterMgr* GetInstance();

    int Init();
    CCharacter* GetCharacter(int level) const;
    ~CCharacterMgr();

private:
    CCharacterMgr();
    std::vector<std::unique_ptr<CCharacter>> m_vecData;
};

}  // namespace Dax
