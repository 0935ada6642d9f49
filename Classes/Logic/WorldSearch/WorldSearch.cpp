/*
 * Sends a player search to the server and keeps the latest good reply for each panel type.
 * MessageProc hands the reply to DealWithPlayerList, which replaces that panel's list and then
 * dispatches CWorldSearchOKEvt; GetSearchList copies the list out. The panel type travels one
 * higher than it is held here.
 */
#include "Logic/WorldSearch/WorldSearch.h"

#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "WorldSearch.log";
const char* const kReport = "世界搜索功能有误，请把WorldSearch.log发给Torvik";

bool ValidType(E_PANEL_TYPE type)
{
    return type >= CWorldSearch::kFirstPanelType && type <= CWorldSearch::kLastPanelType;
}

}  // namespace

CWorldSearch::CWorldSearch() {}

CWorldSearch::~CWorldSearch() {}

void CWorldSearch::SearchToWorld(const ReqSearchInfo& request)
{
    CDataBuff out;
    // The order and width of these fields are the message format, so a change needs the same
    // change at the receiver.
    out.PushInt(static_cast<int>(MsgId::kWorldSearchAsk));
    out.PushChar(static_cast<char>(request.nSearchMode));
    out.PushChar(static_cast<char>(request.nPanelType + 1));
    out.PushString(request.strName);
    out.PushShort(request.nParam1);
    out.PushShort(request.nParam2);
    out.PushChar(static_cast<char>(request.cFlag));
    SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

bool CWorldSearch::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id != MsgId::kWorldSearchList)
        return false;
    CDataParse in(payload, length);
    DealWithPlayerList(in);
    return true;
}

void CWorldSearch::DealWithPlayerList(CDataParse& in)
{
    // A count of zero or less skips the loop, and the empty list then replaces the panel's old
    // one.
    const short count = in.ReadINT16();
    std::vector<SearchPlayerInfo> list;
    // The list grows only by records actually read: a count past the data stops at the
    // first read past the end and the whole reply is refused below.
    for (short i = 0; i < count && !in.Failed(); ++i) {
        SearchPlayerInfo player;
        player.llPlayerid = static_cast<long long>(in.ReadINT_64());
        player.nLevel = in.ReadINT16();
        player.strPlayername = in.ReadString();
        player.cFlag = in.ReadUINT8();
        list.push_back(player);
    }
    // The type follows the records, so it can only be read after them; a byte of 3 means type 2.
    const E_PANEL_TYPE type = static_cast<E_PANEL_TYPE>(in.ReadUINT8()) - 1;
    // Tested before the type, which means nothing after a failed read. The stored lists stay as
    // they were.
    if (in.Failed()) {
        CLoging::Inst().Log(kLog, "%s", "the player list readed from net is cut short.");
        return;
    }
    if (!ValidType(type)) {
        ReportNoFileInfo("%s", kReport);
        CLoging::Inst().Log(kLog, "%s", "the panel type readed form net date is wrong.");
        return;
    }
    // Stored before the event goes out, so a listener calling GetSearchList gets the new list.
    m_mapSearchList[type].swap(list);

    CWorldSearchOKEvt done;
    done.nPanelType = type;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(done);
}

bool CWorldSearch::GetSearchList(E_PANEL_TYPE type, std::vector<SearchPlayerInfo>& out) const
{
    if (!ValidType(type)) {
        ReportNoFileInfo("%s", kReport);
        CLoging::Inst().Log(kLog, "%s", "the panel type is wrong when want to get.");
        return false;
    }
    const auto found = m_mapSearchList.find(type);
    // No reply yet gives false and leaves out untouched; an empty reply gives true and an empty
    // list.
    if (found == m_mapSearchList.end())
        return false;
    out = found->second;
    return true;
}

}  // namespace Dax
