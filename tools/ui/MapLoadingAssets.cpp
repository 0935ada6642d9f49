/*
 * Builds the map-change window and saves it with a four-frame sheet. MapLoadingFrames is separate
 * from the saving because SaveLoginAssets merges the same frames into its larger sheet. Both
 * savers write "ui/login.pvr" and "ui/login.plist", so under one root the order of the two calls
 * decides which sheet remains.
 */
#include "ui/MapLoadingAssets.h"

#include <vector>

#include "ui/ImageFixture.h"

namespace uiw {

namespace {

Common Place(const std::string& name, float x, float y, float w, float h)
{
    Common c;
    c.name = name;
    c.x = x, c.y = y, c.width = w, c.height = h;
    return c;
}

} // namespace

UiWriter MapLoadingLayout(const MapLoadingOptions& options)
{
    UiWriter w;
    // The text is written unconditionally and accounts for the 1; with picture and bar the count
    // is 3. It has to match the records that follow.
    const uint8_t children = static_cast<uint8_t>(1 + (options.picture ? 1 : 0) + (options.bar ? 1 : 0));
    w.Root(Place("form_maploading", 0, 0, 960, 640), children);
    if (options.picture) {
        StaticImage picture;
        static_cast<Common&>(picture) = Place("login_frame_loading1", 0, 0, 960, 640);
        picture.image = "maploading_bg.png";
        w.Image(picture);
    }
    if (options.bar) {
        Progress bar;
        static_cast<Common&>(bar) = Place("login_progress_u1", 180, 560, 600, 24);
        bar.foreImage = "maploading_bar.png";
        bar.backImage = "maploading_bar_bg.png";
        w.ProgressRec(bar);
    }
    StaticText text;
    static_cast<Common&>(text) = Place("static_txt", 180, 520, 600, 30);
    w.Text(text);
    return w;
}

std::vector<SheetFrame> MapLoadingFrames()
{
    // The general loading screen reads the same sheet: its picture stays in it.
    std::vector<SheetFrame> frames(4);
    // The frames tile a 64 x 64 image without overlap: the two pictures side by side in the top 32
    // rows, the bars at 32 to 40 and 40 to 48. SaveMapLoadingAssets creates its image with that
    // size.
    frames[3].name = "loading_bg.png";
    frames[3].x = 32, frames[3].w = 32, frames[3].h = 32;
    frames[0].name = "maploading_bg.png";
    frames[0].w = 32, frames[0].h = 32;
    frames[1].name = "maploading_bar.png";
    frames[1].y = 32, frames[1].w = 30, frames[1].h = 8;
    frames[2].name = "maploading_bar_bg.png";
    frames[2].y = 40, frames[2].w = 30, frames[2].h = 8;
    return frames;
}

bool SaveMapLoadingAssets(const std::string& root, const MapLoadingOptions& options)
{
    return MapLoadingLayout(options).Save(root + "/ui/960X640/maploading.ui") &&
           SaveBytes(root + "/ui/login.pvr", TinyImage(64, 64)) &&
           SaveText(root + "/ui/login.plist", SheetPlist("login.pvr", MapLoadingFrames()));
}

} // namespace uiw
