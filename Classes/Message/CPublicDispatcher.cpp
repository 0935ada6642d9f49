#include "Message/CPublicDispatcher.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Logic/Setting/CSystemSetting.h"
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
    AddEventListener(CCLoadMapResError::EventName, this, &CPublicDispatcher::_CallBackLoadMapError);
}

void CPublicDispatcher::_CallBackLoadMapError(Event& event)
{
    (void)event;
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && settings->GetFirstShowDownloadUI()) {
        SendMsg(kDownloadRewardMsg, nullptr, 0);
        return;
    }
    CLanguageWords* words = CLanguageWords::GetInstance();
    std::string text = words ? words->GetLanguageData(kMapResMissingWord) : std::string();
    SendNoticeMsg(1, text.c_str());
}

} // namespace Dax
