#include "Logic/EquipLogic/CollectLogic.h"

#include "SDK/core/Assert.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "Utility/PanelJournal.h"

namespace Dax {

CCollectLogic::CCollectLogic()
{
    InitTCollectData();
}

CCollectLogic::~CCollectLogic()
{
}

int CCollectLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    PanelJournal("CCollectLogic::MessageProc");
    if (id == 153101) {
        CDataParse in(payload, length, true);
        return ParseResCollectInfo(in);
    }
    return 1;
}

int CCollectLogic::ParseResCollectInfo(CDataParse& in)
{
    in.ReadUINT8();
    const int records = in.ReadINT16();
    std::map<int, std::map<int, SItemNumType>> read;
    bool bad = records < 0;
    for (int r = 0; r < records && !in.Failed() && !bad; ++r) {
        const int collection = in.ReadINT();
        const int fragments = in.ReadINT16();
        bad = fragments < 0;
        if (in.Failed() || bad)
            break;
        std::map<int, SItemNumType>& items = read[collection];
        items.clear();
        for (int f = 0; f < fragments && !in.Failed(); ++f) {
            SItemNumType item;
            item.nItemId = in.ReadINT();
            item.nCollected = static_cast<unsigned int>(in.ReadINT());
            item.nRequired = in.ReadINT();
            items[item.nItemId] = item;
        }
    }
    if (in.Failed() || bad) {
        ReportNoFileInfo("153101 short or garbled (%d records): dropped", records);
        return 1;
    }
    for (auto& collection : read)
        m_mapProgress[collection.first].swap(collection.second);
    return 1;
}

SItemNumType CCollectLogic::GetSItemtData(int itemId) const
{
    for (const auto& collection : m_mapProgress) {
        auto item = collection.second.find(itemId);
        if (item != collection.second.end())
            return item->second;
    }
    return SItemNumType();
}

bool CCollectLogic::InitTCollectData()
{
    m_mapCollect.clear();
    STableFile file("d_collect.res");
    file.logFile = "CollectLogic.log";
    return LoadTableRows<SLocalCollectType>(
               file,
               [](CDataParse& in, SLocalCollectType& row) {
                   row.nId = in.ReadINT();
                   row.nPageType = in.ReadINT();
                   row.strName = in.ReadString();
                   for (int group = 0; group < 10; ++group) {
                       SFragInfoType fragment;
                       fragment.nItemId = in.ReadINT();
                       fragment.nValue = in.ReadINT();
                       fragment.strText = in.ReadString();
                       row.fragments[fragment.nItemId] = fragment;
                   }
                   row.nBuffId = in.ReadINT();
                   row.strTail = in.ReadString();
               },
               [this](std::unique_ptr<SLocalCollectType> row) {
                   const int id = row->nId;
                   InsertLast(m_mapCollect, id, std::move(row));
               }) == 1;
}

const SLocalCollectType* CCollectLogic::GetTCollectData(int id) const
{
    return FindRecord(m_mapCollect, id);
}

SFragInfoType CCollectLogic::GetFragData(int itemId, int& page) const
{
    for (const auto& collection : m_mapCollect) {
        auto fragment = collection.second->fragments.find(itemId);
        if (fragment != collection.second->fragments.end()) {
            page = collection.second->nPageType - 1;
            return fragment->second;
        }
    }
    return SFragInfoType();
}

void CCollectLogic::Update(float dt)
{
    (void)dt;
    PanelJournal("CCollectLogic::Update");
}

void CCollectLogic::CloseMainUI()
{
    PanelJournal("CCollectLogic::CloseMainUI");
}

} // namespace Dax
