#include "SDK/Map/DMapInfo.h"

#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"

namespace Dax {

bool CDMapItem::_IsText(int column) {
    switch (column) {
    case 1: case 22: case 27: case 30: case 33: case 34:
        return true;
    default:
        return false;
    }
}

unsigned int CDMapItem::_RowBytes() const {
    unsigned int bytes = kColumns * 4;
    for (int column = 1; column <= kColumns; ++column) bytes += static_cast<unsigned int>(m_strTexts[column].size());
    return bytes;
}

void CDMapItem::InitData(CDataParse& in) {
    for (int column = 1; column <= kColumns; ++column) {
        if (_IsText(column))
            m_strTexts[column] = in.ReadString();
        else
            m_nInts[column] = in.ReadINT();
    }
    m_strName = m_strTexts[1];
}

int CDMapItem::GetIntColumn(int column) const {
    if (column < 1 || column > kColumns || _IsText(column)) return 0;
    return m_nInts[column];
}

const std::string& CDMapItem::GetTextColumn(int column) const {
    static const std::string s_empty;
    if (column < 1 || column > kColumns || !_IsText(column)) return s_empty;
    return m_strTexts[column];
}

void CDMapInfo::LoadResData(CDataParse& in) {
    in.ReadINT();
    const int count = in.ReadINT();
    if (count <= 0) return;
    for (int i = 0; i < count; ++i) {
        // Stop at the end of the data: a short table keeps the rows it holds.
        if (in.End() || !in.GetData()) {
            Sarnik::CLog::Log("DMapInfo.log", "CDMapInfo::LoadResData rows:%d read:%d", count, i);
            break;
        }
        const unsigned int begin = in.GetLength();
        CDMapItem item;
        item.InitData(in);
        // A read past the end does not advance: a short row is dropped with the rest.
        if (in.GetLength() - begin != item._RowBytes()) {
            Sarnik::CLog::Log("DMapInfo.log", "CDMapInfo::LoadResData row %d of %d is short", i, count);
            break;
        }
        m_items[item.GetMapId()] = item;
    }
}

const CDMapItem* CDMapInfo::GetDMapItem(int mapId) const {
    ItemMap::const_iterator it = m_items.find(mapId);
    return it == m_items.end() ? nullptr : &it->second;
}

}  // namespace Dax
