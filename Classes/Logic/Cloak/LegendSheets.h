#pragma once
// Optional sprite sheets and pictures of the cloak page and the bow panel: they may be
// missing until the resource pack is downloaded, so their presence is asked first and a
// missing one gets the download offer (or the notice when it was offered before).

#include <string>

namespace Dax {

// True when the asset (a relative name) is on the device.
bool LegendAssetPresent(const std::string& relative);
// 481 when the first-show download flag is set, otherwise notice 110810001 of kind 1.
void AnswerMissingLegendAsset();
// Loads a sheet's frames when it is present; otherwise the missing answer and false.
bool LoadLegendSheet(const std::string& plist);
// Removes a sheet's frames and its texture (the plist name with ".pvr" for ".plist")
// when the sheet is present.
void UnloadLegendSheet(const std::string& plist);

} // namespace Dax
