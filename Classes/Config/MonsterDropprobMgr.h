#pragma once
// What each monster drops ("res/d_monster_dropprob.res"): 50 goods slots per monster.

#include <map>
#include <string>

#include "Config/TableFile.h"

namespace Dax {

struct SMonsterDropprobData {
    int nMonsterId = 0;                 // 1
    std::string strKept2;
    std::map<int, std::string> goods;   // slot 1..50 -> goods text (3..52)

    // A copy of the slot's text; empty outside 1..50 or for a slot without a drop.
    std::string GetGoodsName(int slot) const;
};

class CMonsterDropprobMgr : public CTableSingleton<CMonsterDropprobMgr> {
public:
    CMonsterDropprobMgr();
    ~CMonsterDropprobMgr();

    int _Init();
    void _Clear();
    SMonsterDropprobData* GetDataByID(int monsterId) const;
    // Appends ",name" for every drop name of the monster, in slot order, that is not yet one
    // of the list's names, then drops the leading ",".
    void GetGoodsStr(int monsterId, std::string& out) const;

    // The display name of one goods text: copper money as its UI text, else the word after
    // the first run of separators.
    static std::string GoodsDisplayName(const std::string& goods);

private:
    TableMap<int, SMonsterDropprobData> m_mapData;
};

}  // namespace Dax
