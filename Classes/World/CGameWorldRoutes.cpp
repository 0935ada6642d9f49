#include "World/CGameWorld.h"

#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "Message/MsgRoute.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"

namespace Dax {

const CMsgRoutes<CGameWorld>& CGameWorld::Routes()
{
    static const CMsgRoutes<CGameWorld> routes = {
        {MsgId::kFirstMap, &CGameWorld::_InitRes},
        {MsgId::kSwitchWords, &CGameWorld::_SetSwitchWords},
        {MsgId::kDeleteBullet, &CGameWorld::_DeleteBullet},
        // Area-of-interest records.
        {101101, 101108, &CGameWorld::_AreaRecordProc},
        {101125, &CGameWorld::_AreaRecordProc},
        {101129, 101132, &CGameWorld::_AreaRecordProc},
        {114109, &CGameWorld::_AreaRecordProc},
        // Entity broadcasts.
        {102101, 102102, &CGameWorld::_BroadcastProc},
        {102105, &CGameWorld::_BroadcastProc},
        {104212, &CGameWorld::_BroadcastProc},
        {109102, &CGameWorld::_BroadcastProc},
        {109106, &CGameWorld::_BroadcastProc},
        {136102, &CGameWorld::_BroadcastProc},
        {162109, 162110, &CGameWorld::_BroadcastProc},
        {280, &CGameWorld::_BroadcastProc},
        {494, &CGameWorld::_BroadcastProc},
    };
    return routes;
}

void CGameWorld::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // Ids without a row fall back by module once the features arrive.
    Routes().Dispatch(*this, id, payload, length);
}

void CGameWorld::_SetSwitchWords(const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0);
    int client = in.ReadINT();
    int server = in.ReadINT();
    if (in.Failed()) {
        ReportNoFileInfo("switch words message cut short (%u bytes) dropped", length);
        return;
    }
    if (CSystemSetting* settings = CSystemSetting::GetInstance())
        settings->DataInit(client, server);
}

} // namespace Dax
