/*
 * Loads the per-level table and finds rows by level. The first GetInstance call builds the
 * manager, whose constructor runs Init, and each row becomes one CCharacter owned by m_vecData.
 */
#include "Config/CharacterMgr.h"

#include <new>

#include "Config/TableFile.h"
#include "SDK/core/CDataParse.h"

namespace Dax {

CCharacter* CCharacter::create(CDataParse& in) {
    CCharacter* c = new (std::nothrow) CCharacter();
    if (c) c->Init(in);
    return c;
}

void CCharacter::Init(CDataParse& in) {
    // The reads follow the columns, 1 + 10 + 1 + 2 + 35 + 3 + 4 = 56, so a dropped or moved read
    // would shift every later field.
    m_nLevel = in.ReadINT();
    for (int& v : m_nKept2to11) v = in.ReadINT();
    m_nUpgradeExp = static_cast<long long>(in.ReadINT_64());
    m_nDaZuoExp = in.ReadINT();
    m_nDaZuoZhenQi = in.ReadINT();
    for (int& v : m_nKept15to49) v = in.ReadINT();
    m_nBasicExp = in.ReadINT();
    m_nBasicMoney = in.ReadINT();
    m_nBasicZhenQi = in.ReadINT();
    for (int& v : m_nKept53to56) v = in.ReadINT();
}

CCharacterMgr* CCharacterMgr::GetInstance() {
    static CCharacterMgr s_mgr;
    return &s_mgr;
}

CCharacterMgr::CCharacterMgr() { Init(); }

CCharacterMgr::~CCharacterMgr() { m_vecData.clear(); }

int CCharacterMgr::Init() {
    // A second read replaces the table: rows of the first would shadow the file's own.
    m_vecData.clear();
    return LoadTableRows<CCharacter>(
        STableFile("d_character.res"), [](CDataParse& in, CCharacter& c) { c.Init(in); },
        [this](std::unique_ptr<CCharacter> c) { m_vecData.push_back(std::move(c)); });
}

// The first row of a level wins and an unknown level gives null. The pointer is valid until Init
// runs again.
CCharacter* CCharacterMgr::GetCharacter(int level) const {
    for (const auto& c : m_vecData)
        if (c->GetLevel() == level) return c.get();
    return nullptr;
}

}  // namespace Dax
