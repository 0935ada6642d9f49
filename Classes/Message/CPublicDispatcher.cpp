#include "Message/CPublicDispatcher.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/Events.h"
#include "Utility/SendMsg.h"

namespace Dax {

CPublicDispatcher::CPublicDispatcher()
{
}

CPublicDispatcher::~CPublicDispatcher()
{
    DAX_ASSERT(IsRegistered());
    RemoveAllEventListener();
}

void CPublicDispatcher::InitEventListener()
{
    // The map-tap, map-slide and entity-tap listeners drive the hero; they join
    // with the game world's entities.
    // Its own listeners go with it: no set needed.
    Listen(this, this, &CPublicDispatcher::_CallBackLoadMapError);
}

void CPublicDispatcher::_CallBackLoadMapError(CCLoadMapResError&)
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && settings->GetFirstShowDownloadUI()) {
        SendMsg(MsgId::kDownloadReward, nullptr, 0);
        return;
    }
    CLanguageWords* words = CLanguageWords::GetInstance();
    std::string text = words ? words->GetLanguageData(kMapResMissingWord) : std::string();
    SendNoticeMsg(1, text.c_str());
}

} // namespace Dax
