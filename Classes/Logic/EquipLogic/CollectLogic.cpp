#include "Logic/EquipLogic/CollectLogic.h"

#include "SDK/core/Assert.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "Utility/SendMsg.h"
#include "SDK/core/CLoging.h"
#include "SDK/xml/CXmlParser.h"
#include "Engine/Files.h"
#include "Utility/Utility.h"
#include "Utility/PanelJournal.h"

namespace Dax {

CCollectLogic::CCollectLogic()
{
    InitTCollectData();
    InitTBuffInfo();
}

bool CCollectLogic::InitTBuffInfo()
{
    m_mapBuff.clear();
    CXmlParser parser;
    std::vector<std::string> keys;
    if (!parser.LoadXmlResource(engine::Files::getInstance()->fullPathForFilename("Config/database/CollectBuff.xml")) ||
        !parser.GetApps(keys))
        return false;
    for (const std::string& key : keys) {
        SBuffInfoType buff;
        buff.nId = StringToInt(key.c_str());
        int* const values[] = {&buff.nAttack, &buff.nDefence, &buff.nCrit, &buff.nDoge, &buff.nHp, &buff.nMp};
        const char* const names[] = {"attack", "defence", "crit", "doge", "hp", "mp"};
        for (size_t i = 0; i < 6; ++i)
            if (!parser.GetInt(*values[i], key, names[i])) {
                ReportNoFileInfo("CollectBuff.xml: bonus %s lacks %s", key.c_str(), names[i]);
                return false;
            }
        m_mapBuff[buff.nId] = buff;
    }
    return true;
}

const SBuffInfoType* CCollectLogic::GetBuffInfo(int id) const
{
    auto it = m_mapBuff.find(id);
    return it == m_mapBuff.end() ? nullptr : &it->second;
}

CCollectLogic::~CCollectLogic()
{
}

int CCollectLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0, true);
    switch (id) {
    case MsgId::kCollectProgress:
        return ParseResCollectInfo(in);
    case MsgId::kCollectAlbum: {
        const int itemId = in.ReadINT();
        const int count = in.ReadUINT8();
        if (in.Failed()) {
            ReportNoFileInfo("111 short (%u bytes): dropped", length);
            return 0;
        }
        if (itemId == -1) {
            OpenMainUI(-1);
            return 0;
        }
        int page = -1;
        GetFragData(itemId, page);
        if (itemId >= kFirstFragment && itemId <= kLastFragment && count != 0 && page != -1) {
            OpenMainUI(page);
            // Handed in even when the album could not open.
            MsgReqSubmitFrag(itemId, count);
        }
        return 0;
    }
    case MsgId::kCollectAlbumClose:
        CloseMainUI();
        return 0;
    default:
        return 0;
    }
}

int CCollectLogic::ParseResCollectInfo(CDataParse& in)
{
    in.ReadUINT8();
    const int records = in.ReadINT16();
    std::map<int, SSeverCollectType> read;
    bool bad = records < 0;
    for (int r = 0; r < records && !in.Failed() && !bad; ++r) {
        SSeverCollectType progress;
        progress.nId = in.ReadINT();
        const int fragments = in.ReadINT16();
        bad = fragments < 0;
        if (in.Failed() || bad)
            break;
        for (int f = 0; f < fragments && !in.Failed(); ++f) {
            SItemNumType item;
            item.nItemId = in.ReadINT();
            item.nCollected = in.ReadUINT();
            item.nRequired = in.ReadINT();
            progress.llSubmitted += item.nCollected;
            progress.llRequired += item.nRequired;
            if (static_cast<long long>(item.nCollected) == item.nRequired)
                ++progress.nComplete;
            progress.items[item.nItemId] = item;
        }
        read[progress.nId] = progress;
    }
    if (in.Failed() || bad) {
        ReportNoFileInfo("153101 short or garbled (%d records): dropped", records);
        return 1;
    }
    for (auto& collection : read)
        m_mapProgress[collection.first] = collection.second;
    return 1;
}

void CCollectLogic::MsgReqSubmitFragByType(int page)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kCollectSubmitPage));
    request.PushInt(page + 1);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CCollectLogic::MsgReqSubmitFrag(int itemId, int count)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kCollectSubmitItem));
    request.PushInt(itemId);
    request.PushInt(count);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

const SSeverCollectType* CCollectLogic::GetSCollectData(int id) const
{
    auto it = m_mapProgress.find(id);
    return it == m_mapProgress.end() ? nullptr : &it->second;
}

void CCollectLogic::OpenMainUI(int page)
{
    (void)page;
    PanelJournal("CCollectLogic::OpenMainUI");
}

SItemNumType CCollectLogic::GetSItemtData(int itemId) const
{
    for (const auto& collection : m_mapProgress) {
        auto item = collection.second.items.find(itemId);
        if (item != collection.second.items.end())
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
