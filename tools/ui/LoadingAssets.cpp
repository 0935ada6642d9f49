/*
 * Builds the loading window in memory, then saves it with its one-frame sheet and the name table,
 * stopping at the first write that fails.
 */
#include "ui/LoadingAssets.h"

#include "fixtures/PlistWriter.h"
#include "ui/ImageFixture.h"

namespace uiw {

namespace {

Common Place(const std::string& name, float x, float y, float w, float h)
{
    Common c;
    c.name = name;
    c.x = x, c.y = y, c.width = w, c.height = h;
    c.isEnable = true;
    return c;
}

} // namespace

UiWriter LoadingLayout(const LoadingOptions& options)
{
    UiWriter w;
    // The root record states its child count before the children follow, so this sum has to use
    // the same conditions as the two blocks below: both options on gives 2, one gives 1.
    const uint8_t children = static_cast<uint8_t>((options.picture ? 1 : 0) + (options.postForm ? 1 : 0));
    w.Root(Place("form_load", 0, 0, 960, 640), children);
    if (options.picture) {
        StaticImage picture;
        static_cast<Common&>(picture) = Place("currency_frame_71", 0, 0, 960, 640);
        picture.image = "loading_bg.png";
        w.Image(picture);
    }
    if (options.postForm)
        w.Form(Place("form_post", 20, 400, 400, 200), 0);
    return w;
}

std::string RandNameXml(const std::vector<std::string>& lists)
{
    fixtures::PlistWriter plist;
    // The section name is the list's index, so the order of the lists decides which one a reader
    // finds under "0".
    for (size_t i = 0; i < lists.size(); ++i)
        plist.Section(std::to_string(i)).SetString("name", lists[i]);
    return plist.Xml();
}

bool SaveLoadingAssets(const std::string& root, const LoadingOptions& options)
{
    std::vector<SheetFrame> frames(1);
    frames[0].name = "loading_bg.png";
    frames[0].w = 32, frames[0].h = 32;
    return LoadingLayout(options).Save(root + "/ui/960X640/loading.ui") &&
           SaveBytes(root + "/ui/login.pvr", TinyImage(32, 32)) &&
           SaveText(root + "/ui/login.plist", SheetPlist("login.pvr", frames)) &&
           SaveText(root + "/Config/database/randname.xml",
                    RandNameXml({"赵,钱,孙", "云,风", "月,花,雪"}));
}

} // namespace uiw
