// The UI hub's routing on a hub whose server-fed owners exist: the first byte picks a
// row end of the hub's server or client table, or (0xFF) takes the next four bytes as
// the id; the rest is the payload, short or garbled. Whatever the bytes, nothing reads
// past the payload, a row that reads fields drops what it cannot read, and the hero and
// the chat store the rows reach stay in place.

#include <cstring>
#include <memory>
#include <vector>

#include "FuzzSupport.h"
#include "Activity/Task/RoleTask.h"
#include "Eneity/Role/Role.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgRoute.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/CPresageLogic.h"
#include "Utility/CLoginData.h"

namespace {

std::vector<unsigned> RoutedIds()
{
    std::vector<unsigned> ids;
    for (const CMsgRoutes<Dax::CGameUILogic>* table :
         {&Dax::CGameUILogic::ServerRoutes(), &Dax::CGameUILogic::ClientRoutes()}) {
        for (const CMsgRoutes<Dax::CGameUILogic>::SRow& row : table->Rows()) {
            ids.push_back(row.first);
            if (row.last != row.first)
                ids.push_back(row.last);
        }
    }
    return ids;
}

// The owners that live as long as a started hub, made once as its start-up would.
Dax::CGameUILogic* Hub()
{
    static Dax::CGameUILogic* s_hub = [] {
        fuzz::SetUpEngine();
        new Dax::CWidgetMgr();
        (new Dax::CPublicDispatcher())->InitEventListener();
        // The engine set-up made the settings already.
        if (!Dax::CSystemSetting::GetInstance())
            new Dax::CSystemSetting();
        new Dax::CLoginData();
        new Dax::CRole();
        new Dax::CRoleTask();
        new Dax::CPresageLogic();
        new Dax::CChatDateMgr();
        Dax::CGameUILogic* hub = new Dax::CGameUILogic();
        hub->_CreatChatPromptUI();
        hub->_CreateMailLogic();
        hub->_CreateStallLogic();
        hub->CreateTransactionLogic();
        hub->_CreateHorseLogic();
        hub->_CreateGemLogic();
        hub->_CreateOpenServerActivity();
        hub->CreateGodTree();
        hub->_CreateStoreLogic();
        hub->_CreateDownLoadRewardUI();
        hub->_CreateReceiveVipRewardUI();
        hub->CreateFriendNoticeLogic();
        hub->CreateCountryVote();
        hub->CreateRaceIslandLogic();
        hub->_CreateSkillGridUI();
        return hub;
    }();
    return s_hub;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Dax::CGameUILogic* hub = Hub();
    static const std::vector<unsigned> ids = RoutedIds();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte();
    unsigned id = 0;
    if (pick != 0xFF) {
        id = ids[pick % ids.size()];
    } else {
        for (int i = 0; i < 4; ++i) id = (id << 8) | in.Byte();
    }
    // An exact copy, so that a read past the payload is caught.
    const size_t length = in.RestSize();
    std::unique_ptr<uint8_t[]> payload(new uint8_t[length ? length : 1]);
    if (length) std::memcpy(payload.get(), in.Rest(), length);
    // A row of the hub's tables took the message.
    if (hub->MessageProc(id, length ? payload.get() : nullptr, static_cast<unsigned>(length)) == 1 && length > 0)
        fuzz::Reached();

    fuzz::Check(Dax::CRole::GetInstance() != nullptr, "the hero went");
    fuzz::Check(Dax::CChatDateMgr::GetInstance() != nullptr, "the chat store went");
    fuzz::AfterInput();
    return 0;
}
