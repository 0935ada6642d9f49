/*
 * Loads and unloads sprite sheets that may not be on the device, looking for the file first; a
 * load that finds none is answered with a download message or a notice.
 */
#include "Logic/Cloak/LegendSheets.h"

#include "Config/LanguageWordsMgr.h"
#include "Engine/Files.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "Utility/FileExist.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {
const int kMissingWord = 110810001;
}

bool LegendAssetPresent(const std::string& relative)
{
    engine::Files* files = engine::Files::getInstance();
    return files && !relative.empty() && IsFileExsit(files->fullPathForFilename(relative));
}

void AnswerMissingLegendAsset()
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && settings->GetFirstShowDownloadUI()) {
        SendMsg(MsgId::kDownloadReward, nullptr, 0);
        return;
    }
    SendNoticeMsg(1, UIText(kMissingWord).c_str());
}

bool LoadLegendSheet(const std::string& plist)
{
    if (!LegendAssetPresent(plist)) {
        AnswerMissingLegendAsset();
        return false;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
    return true;
}

void UnloadLegendSheet(const std::string& plist)
{
    // Silent, unlike a load: an absent sheet gets no download offer here.
    if (!LegendAssetPresent(plist))
        return;
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(plist);
    // The texture is cached under its own name: "ui/bow.plist" leads to the key "ui/bow.pvr". A
    // name without ".plist" loses its frames but no texture.
    const std::string::size_type dot = plist.rfind(".plist");
    if (dot != std::string::npos)
        engine::TextureCache::getInstance()->removeTextureForKey(plist.substr(0, dot) + ".pvr");
}

} // namespace Dax
