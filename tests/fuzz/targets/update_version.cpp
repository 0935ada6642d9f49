// The version files of the updater: the server's offer list "ResourceVersion.xml" as it
// arrives by download (first byte 0, 1 for a repair), the local resource version (2) and
// the application's version (3); the rest is the file. Whatever the bytes, every offer
// kept names a plain file of a size not below 0, and a refused local file leaves the
// updater's versions as they were.

#include <list>
#include <string>

#include "FuzzSupport.h"
#include "VerUpdate/CupdateProcess.h"
#include "VerUpdate/updateGlobal.h"

namespace {

void CheckOffers(const std::list<_tagUpdateInfo*>* list)
{
    if (!list) return;
    for (const _tagUpdateInfo* info : *list) {
        fuzz::Check(info != nullptr, "an empty offer");
        fuzz::Check(CupdateProcess::isSafeFileName(info->fileName), "an offer names no plain file");
        fuzz::Check(info->fileSize >= 0, "an offer of a size below 0");
    }
    CupdateProcess::findMaxVersion(list);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::string base = fuzz::AssetRoot() + "/update_version/";
    fuzz::InputCursor in(data, size);
    const uint8_t kind = in.Byte() % 4;
    fuzz::WriteAsset("update_version/v.xml", in.Rest(), in.RestSize());
    setLogPath(base.c_str());
    CupdateProcess updater;
    updater.m_resRootPath = base;
    updater.m_appLocalVersion = "1.0";
    if (kind <= 1) {
        updateGlobal::getInstance()->setRepair(kind == 1);
        const int rc = updater.paraVersionXml(base + "v.xml");
        CheckOffers(updater.m_patchList);
        CheckOffers(updater.m_appPatchList);
        CheckOffers(updater.m_baseList);
        CheckOffers(updater.m_appBaseList);
        updateGlobal::getInstance()->setRepair(false);
        if (rc == 0) fuzz::Reached();
    } else if (kind == 2) {
        updater.m_localResPath = "before";
        const int rc = updater.getLocalResVersion(base + "v.xml");
        if (rc == 0) {
            fuzz::Check(CupdateProcess::isSafeRelativeFolder(updater.m_localResPath), "a resource folder outside the root");
            fuzz::Reached();
        } else {
            fuzz::Check(updater.m_localResPath == "before", "a refused local version changed the resource folder");
        }
    } else {
        const int rc = updater.getLocalAppVersion(base + "v.xml");
        if (rc == 0)
            fuzz::Reached();
        else
            fuzz::Check(updater.m_appLocalVersion == "1.0", "a refused application version changed it");
    }
    updater.clearData();
    setLogPath("");
    fuzz::AfterInput();
    return 0;
}
