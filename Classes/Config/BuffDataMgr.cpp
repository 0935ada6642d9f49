/*
 * Reads the buff table into a map keyed by buff id when the manager is constructed and looks
 * records up by id. Each row is read column by column, and its mark column is split into two
 * strings on the way.
 */
#include "Config/BuffDataMgr.h"

#include "SDK/core/CDataParse.h"

namespace Dax {

// "12/3" gives icon "12" and mark "3"; "0/7" gives an empty icon and "7". A second slash stays in
// the mark, so "a/b/c" gives "a" and "b/c".
void SplitBuffMark(const std::string& mark, std::string& entityIcon, std::string& floatMark) {
    std::size_t slash = mark.find('/');
    if (slash == std::string::npos) {
        entityIcon.clear();
        floatMark = mark;
        return;
    }
    entityIcon = mark.substr(0, slash);
    floatMark = mark.substr(slash + 1);
    if (entityIcon == "0") entityIcon.clear();
    if (floatMark == "0") floatMark.clear();
}

CBuffDataMgr::CBuffDataMgr() : CSingleton("Classes/Config/BuffDataMgr", "CBuffDataMgr", __LINE__) { Init(); }

CBuffDataMgr::~CBuffDataMgr() { Clear(); }

int CBuffDataMgr::Init() {
    STableFile file("d_buff.res");
    return LoadTableRows<SBuffData>(
        file,
        [](CDataParse& in, SBuffData& r) {
            // The reads follow the column order, so unused columns must still be read, with the
            // right type, or the later fields shift. The loop bounds below are 1-based column
            // numbers.
            r.id = in.ReadINT();
            r.name = in.ReadString();
            in.ReadString();
            r.firstValue = in.ReadINT();
            in.ReadString();
            r.barFlag = in.ReadINT();
            r.kind = in.ReadINT();
            r.effectType = in.ReadINT();
            in.ReadINT();
            r.value = in.ReadINT();
            in.ReadINT();
            r.duration = in.ReadINT();
            for (int i = 13; i <= 19; ++i) in.ReadINT();
            r.effect = in.ReadString();
            r.icon = in.ReadString();
            std::string mark = in.ReadString();
            r.description = in.ReadString();
            r.secondText = in.ReadString();
            for (int i = 25; i <= 28; ++i) in.ReadINT();
            in.ReadString();
            for (int i = 30; i <= 32; ++i) in.ReadINT();
            SplitBuffMark(mark, r.entityIcon, r.floatMark);
        },
        [this](std::unique_ptr<SBuffData> r) {
            // Copied out first, because r may already be moved from when the arguments are
            // evaluated.
            int id = r->id;
            InsertFirst(m_mapData, id, std::move(r));
        });
}

void CBuffDataMgr::Clear() { m_mapData.clear(); }

SBuffData* CBuffDataMgr::GetBuffData(int id) const { return FindRecord(m_mapData, id); }

}  // namespace Dax
