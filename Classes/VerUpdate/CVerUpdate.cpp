#include "VerUpdate/CVerUpdate.h"

#include <sys/stat.h>

#include <new>

#include "Logic/Setting/CSystemSetting.h"
#include "SDK/core/CLoging.h"
#include "Utility/Utility.h"
#include "VerUpdate/updateGlobal.h"

namespace Dax {

CVerUpdate::CVerUpdate() : m_bRepair(false)
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings) {
        settings->DataInitFromStore();
        settings->PlayLoginMusic();
    }
}

CVerUpdate::~CVerUpdate() {}

CVerUpdate* CVerUpdate::Create(bool repair)
{
    CVerUpdate* world = new (std::nothrow) CVerUpdate();
    if (!world)
        return nullptr;
    if (!world->Init(repair)) {
        delete world;
        return nullptr;
    }
    return world;
}

bool CVerUpdate::Init(bool repair)
{
    m_bRepair = repair;
    // Logs go to the resource folder on external storage before anything is logged.
    std::string folder;
    DocumentPath(folder);
    if (!updateGlobal::getInstance()->get_sdCardPath_android().empty()) {
        ::mkdir(folder.c_str(), 0775);
        CLoging::Inst().SetRootPath(folder + "/");
    }
    return true;
}

} // namespace Dax
