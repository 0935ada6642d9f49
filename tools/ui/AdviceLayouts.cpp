/*
 * Builds two windows as trees of layout pieces and passes each to the shared WriteLayoutTree
 * together with its cuts, then saves the result. The local helpers fill in captions, mark pieces
 * as hidden and write a sheet's image with its property list. Many widgets start hidden, so the
 * file holds every picture a window can show while only the default ones are visible on loading.
 * SaveAdviceAssets ties both windows to their sheets under one asset root.
 */
#include "ui/AdviceLayouts.h"

#include <vector>

#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w, float h,
              std::vector<LayoutPiece> kids = {})
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, true);
    // Only texts and buttons get a caption; forms and images keep what MakePiece gave them.
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    p.kids = std::move(kids);
    return p;
}

// Works on its own copy and returns it, so it can wrap a P call inside a list. Only the piece's
// own flag changes; the flags of its children are not touched.
LayoutPiece Hidden(LayoutPiece p)
{
    p.c.isVisible = false;
    return p;
}

bool Sheet(const std::string& root, const std::string& name, const std::vector<std::string>& frameNames)
{
    std::vector<SheetFrame> frames;
    int x = 0;
    for (const std::string& f : frameNames) {
        SheetFrame frame;
        frame.name = f;
        frame.x = x;
        // The frames stand side by side, 8 pixels apart, in an image 256 pixels wide, which leaves
        // room for 32 of them. The larger sheet written here uses 12.
        frame.w = frame.h = 8;
        x += 8;
        frames.push_back(frame);
    }
    return SaveBytes(root + "/ui/" + name + ".pvr", TinyImage(256, 8)) &&
           SaveText(root + "/ui/" + name + ".plist", SheetPlist(name + ".pvr", frames));
}

} // namespace

bool WriteStrengthenLayout(const std::string& path, const LayoutCuts& cuts)
{
    LayoutPiece root = P(kForm, "strengthen", 150, 80, 640, 480);
    // The two title images share one rectangle, and only the first starts visible, so showing the
    // second without hiding the first would put one over the other.
    root.kids = {
        P(kButton, "currency_btn_close_u1", 600, 440, 40, 40),
        P(kStaticImage, "strengthen_frame_nkytgyxtjbq1", 20, 400, 300, 60),
        Hidden(P(kStaticImage, "strengthen_frame_nybssl1", 20, 400, 300, 60)),
        Hidden(P(kStaticText, "static_txt_drqf", 330, 420, 100, 24)),
        Hidden(P(kStaticText, "static_txt_drmc", 440, 420, 150, 24)),
        P(kStaticText, "static_txt_tsxx", 20, 370, 200, 24),
        P(kStaticText, "static_txt_mc", 240, 370, 200, 24),
        P(kStaticText, "static_txt1", 20, 340, 200, 24),
        P(kStaticText, "static_txt2", 230, 340, 100, 24),
        P(kStaticText, "static_txt3", 340, 340, 200, 24),
        P(kStaticText, "static_txt4", 550, 340, 80, 24),
        P(kButton, "currency_btn411", 250, 20, 140, 40),
    };
    // One row per way: the button's name, then up to two images that stand beside it. A null entry
    // means no image in that slot, and the loop below skips it.
    const char* const ways[7][3] = {
        {"currency_btn11", nullptr, nullptr},
        {"currency_btn12", "strengthen_frame_ksj1", nullptr},
        {"currency_btn13", "strengthen_frame_kqh1", nullptr},
        {"currency_btn14", "strengthen_frame_ksj21", nullptr},
        {"currency_btn15", "strengthen_frame_ksj22", nullptr},
        {"currency_btn16", "strengthen_frame_ksj23", nullptr},
        {"currency_btn17", "strengthen_frame_ktx1", "strengthen_frame_kqd1"},
    };
    for (int i = 0; i < 7; ++i) {
        // Row 0 stands at y 290 and row 6 at y 74, which keeps the last row above
        // "currency_btn411", whose top edge is at 60.
        const float y = 290.f - 36.f * static_cast<float>(i);
        root.kids.push_back(P(kButton, ways[i][0], 20, y, 160, 32));
        // Slot 0 is the button, so the images start at 1: slot 1 goes to x 190 and slot 2 to x
        // 230, both hidden at first.
        for (int k = 1; k < 3; ++k)
            if (ways[i][k])
                root.kids.push_back(Hidden(P(kStaticImage, ways[i][k], 190.f + 40.f * static_cast<float>(k - 1), y, 32, 32)));
    }
    return WriteLayoutTree(root, cuts).Save(path);
}

bool WriteLuckDrawLayout(const std::string& path, const LayoutCuts& cuts)
{
    LayoutPiece root = P(kForm, "pointdownlip", kLuckDrawX, kLuckDrawY, 700, 500);
    const char* const texts[] = {"static_txt_bt", "static_txt_ts1", "static_txt_ts2", "static_txt_ts3",
                                 "static_txt_ts4_cx", "static_txt_ts5", "static_txt_jrljhd", "static_txt_tihc",
                                 "static_txt_tihg", "static_txt_timg", "static_txt_tipt", "static_txt_tijz",
                                 "static_txt_tixj", "static_txt_jlzq1", "static_txt_jlzq2", "static_txt_jlzq3",
                                 "static_txt_jlzq4", "static_txt_jlzq5", "static_txt_jlzq6"};
    // The 19 texts run down one column in array order, from y 470 to y 74, so inserting a name
    // moves all those after it.
    float y = 470.f;
    for (const char* t : texts) {
        root.kids.push_back(P(kStaticText, t, 420, y, 260, 20));
        y -= 22.f;
    }
    LayoutPiece upper = P(kForm, "form_zhongsezi", kLuckUpperX, kLuckUpperY, 380, 260);
    upper.kids.push_back(P(kStaticText, "static_txt_zqzl", kLuckTotalX, kLuckTotalY, 100, 24));
    // The "1" is a suffix after the index, so the widgets are named "pointdownlip_frame_01" to
    // "pointdownlip_frame_51", while the sheet's frames are "pointdownlip_frame_0.png" to
    // "pointdownlip_frame_5.png".
    for (int i = 0; i < 6; ++i)
        upper.kids.push_back(P(kStaticImage, "pointdownlip_frame_" + std::to_string(i) + "1", 20.f + 56.f * i, 20, 48, 48));
    // The form is copied into the root here, so its children must be added before this line. The
    // same goes for the lower form.
    root.kids.push_back(upper);
    LayoutPiece lower = P(kForm, "form_xiagezi", kLuckLowerX, kLuckLowerY, 380, 160);
    lower.kids.push_back(P(kStaticText, "static_txt_xcsl", 10, 120, 160, 24));
    lower.kids.push_back(P(kStaticText, "static_txt_hdzq", 190, 120, 160, 24));
    for (int i = 0; i < 6; ++i)
        lower.kids.push_back(P(kStaticImage, "pointdownlip_icon_" + std::to_string(i) + "1", 10.f + 60.f * i, 40,
                               kLuckIconSide, kLuckIconSide));
    root.kids.push_back(lower);
    root.kids.push_back(P(kButton, "currency_btn411", 430, 40, 120, 40));
    root.kids.push_back(P(kButton, "currency_btn412", 430, 90, 120, 40));
    root.kids.push_back(P(kButton, "currency_btn413", 560, 90, 120, 40));
    root.kids.push_back(P(kButton, "currency_btn_close_u1", 660, 460, 40, 40));
    return WriteLayoutTree(root, cuts).Save(path);
}

bool SaveAdviceAssets(const std::string& root, const LayoutCuts& strengthenCuts, const LayoutCuts& luckCuts,
                      const std::string& resolution)
{
    const std::string dir = root + "/ui/" + resolution + "/";
    std::vector<std::string> luckFrames;
    // Frame and icon names alternate, so "pointdownlip_frame_0.png" lies at x 0,
    // "pointdownlip_icon_0.png" at x 8 and "pointdownlip_icon_5.png" at x 88.
    for (int k = 0; k < 6; ++k) {
        luckFrames.push_back("pointdownlip_frame_" + std::to_string(k) + ".png");
        luckFrames.push_back("pointdownlip_icon_" + std::to_string(k) + ".png");
    }
    // The resolution selects the folder for the layouts only; both sheets go straight under
    // "/ui/". The first failure ends the chain and leaves the earlier files in place.
    return WriteStrengthenLayout(dir + "strengthen.ui", strengthenCuts) && WriteLuckDrawLayout(dir + "pointdownlip.ui", luckCuts) &&
           Sheet(root, "strengthen", {"strengthen_frame.png"}) && Sheet(root, "pointdownlip", luckFrames);
}

} // namespace uiw
