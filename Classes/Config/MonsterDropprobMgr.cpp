/*
 * Reads the monster drop table into a map keyed by monster id and turns a monster's goods texts
 * into a comma-separated list of display names. The constructor runs the load, so callers need no
 * separate call. GetGoodsStr finds the record and passes the text of each filled slot through
 * GoodsDisplayName, which takes the name for copper from CLanguageWords and cuts other names out
 * of the text itself.
 */
#include "Config/MonsterDropprobMgr.h"

#include <cctype>
#include <cstdio>

#include "Config/LanguageWordsMgr.h"
#include "SDK/core/CDataParse.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const int kCopperText = 105410012;
const int kSlots = 50;

bool IsSeparator(char c) { return c == '@' || c == '|' || c == '!' || c == '~' || c == '&' || c == '$'; }
// The characters that end the leading part of a goods text ('^' included).
bool EndsLead(char c) { return IsSeparator(c) || c == '^'; }
// The cast matters where char is signed: std::isspace is undefined for negative values other than
// EOF, and bytes of non-ASCII names would be negative.
bool IsBlank(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

}  // namespace

std::string SMonsterDropprobData::GetGoodsName(int slot) const {
    auto it = goods.find(slot);
    return it == goods.end() ? std::string() : it->second;
}

CMonsterDropprobMgr::CMonsterDropprobMgr()
    : CSingleton("Classes/Config/MonsterDropprobMgr", "CMonsterDropprobMgr", 13) {
    _Init();
}

CMonsterDropprobMgr::~CMonsterDropprobMgr() { _Clear(); }

int CMonsterDropprobMgr::_Init() {
    STableFile file("d_monster_dropprob.res");
    file.allocFailText = "CMonsterDropprobMgr::_Init malloc memory failed!!!";
    file.allocLogFile = "CMonsterDropprobMgr.log";
    file.allocFailToStdout = true;
    return LoadTableRows<SMonsterDropprobData>(
        file,
        [](CDataParse& in, SMonsterDropprobData& d) {
            d.nMonsterId = in.ReadINT();
            d.strKept2 = in.ReadString();
            // A slot with an empty text is stored too, so the map holds all 50 keys and
            // GetGoodsStr has to test for empty.
            for (int slot = 1; slot <= kSlots; ++slot) d.goods[slot] = in.ReadString();
        },
        [this](std::unique_ptr<SMonsterDropprobData> d) {
            const int id = d->nMonsterId;
            InsertLast(m_mapData, id, std::move(d));
        });
}

void CMonsterDropprobMgr::_Clear() { m_mapData.clear(); }

SMonsterDropprobData* CMonsterDropprobMgr::GetDataByID(int monsterId) const {
    return FindRecord(m_mapData, monsterId);
}

// "7@|Sword x2" has the lead "7" and the run "@|", and gives "Sword".
std::string CMonsterDropprobMgr::GoodsDisplayName(const std::string& goods) {
    if (goods.find("copper") != std::string::npos) {
        CLanguageWords* words = CLanguageWords::GetInstance();
        return words ? words->GetLanguageData(kCopperText) : std::string();
    }
    // A leading part, a run of separators, optional blanks, then the name up to a blank.
    size_t i = 0;
    while (i < goods.size() && !EndsLead(goods[i])) ++i;
    if (i == 0) return std::string();
    const size_t runStart = i;
    while (i < goods.size() && IsSeparator(goods[i])) ++i;
    // '^' ends the lead but is no separator, so "7^Sword" has no run and gives no name.
    if (i == runStart) return std::string();
    while (i < goods.size() && IsBlank(goods[i])) ++i;
    const size_t nameStart = i;
    while (i < goods.size() && !IsBlank(goods[i])) ++i;
    return goods.substr(nameStart, i - nameStart);
}

// With out "Gem" and drops Gem, Ring, Ring the result is "Gem,Ring". An unknown monster leaves out
// untouched.
void CMonsterDropprobMgr::GetGoodsStr(int monsterId, std::string& out) const {
    const SMonsterDropprobData* data = GetDataByID(monsterId);
    if (!data) return;
    std::vector<std::string> listed = StrSplit(out, ",");
    for (const auto& slot : data->goods) {
        if (slot.second.empty()) continue;
        const std::string name = GoodsDisplayName(slot.second);
        if (name.empty()) continue;
        // Whole names: a short name inside a longer one is still a name of its own.
        bool known = false;
        for (const auto& n : listed) known = known || n == name;
        if (known) continue;
        // Remembered at once, so a later slot with the same drop is skipped too.
        listed.push_back(name);
        out += "," + name;
    }
    // Only a list that started empty gets a leading comma, as in ",Gem,Ring".
    if (!out.empty() && out[0] == ',') out.erase(0, 1);
}

}  // namespace Dax
