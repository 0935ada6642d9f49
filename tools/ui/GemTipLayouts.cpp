/*
 * Writes the gem tip windows, the DuanGu tip and the picture sheet that goes with them. Each
 * layout function fills a flat tree with Make and passes it to Write, which applies the cuts and
 * returns a UiWriter not yet saved. SaveGemTipLayouts calls these functions through a table and
 * saves the results, with separate cuts for each file. SaveGemTipSheet is independent of that and
 * produces the texture and its plist.
 */
#include "ui/GemTipLayouts.h"

#include <vector>

#include "ui/ImageFixture.h"

namespace uiw {

namespace {

LayoutPiece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    // Texts and images are disabled, other kinds enabled. The text prefix here is "layout:" with a
    // colon and no space.
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout:" + name;
    return p;
}

// Looks at the name alone. KeptKids and Write must both use this test, or the count in the root
// would differ from the records that follow.
bool Kept(const LayoutPiece& p, const LayoutCuts& cuts) { return cuts.without.count(p.c.name) == 0; }

uint8_t KeptKids(const LayoutPiece& p, const LayoutCuts& cuts)
{
    uint8_t n = 0;
    // Counts direct children only, which is enough because Emit does not descend into a widget's
    // own children.
    for (const LayoutPiece& k : p.kids)
        n = static_cast<uint8_t>(n + (Kept(k, cuts) ? 1 : 0));
    return n;
}

// The shared tree writer has no progress bar; these layouts need one.
void Emit(UiWriter& w, const LayoutPiece& p, const LayoutCuts& cuts)
{
    // A widget named in asText keeps its name and rectangle but is written as a static text, which
    // gives a window where the name exists with the wrong kind.
    const uint8_t kind = cuts.asText.count(p.c.name) ? static_cast<uint8_t>(kStaticText) : p.kind;
    switch (kind) {
    case kScroll:
        w.ScrollRec(p.c);
        return;
    case kStaticImage: {
        StaticImage s;
        static_cast<Common&>(s) = p.c;
        s.image = p.image;
        w.Image(s);
        return;
    }
    case kProgress: {
        Progress g;
        static_cast<Common&>(g) = p.c;
        // The picture is fixed here and p.image is not read for a bar. SaveGemTipSheet puts a
        // frame of the same name into the sheet.
        g.foreImage = kDuanGuBarFrame;
        w.ProgressRec(g);
        return;
    }
    case kButton: {
        Button b;
        static_cast<Common&>(b) = p.c;
        b.text = p.text;
        w.ButtonRec(b);
        return;
    }
    default: {
        StaticText t;
        static_cast<Common&>(t) = p.c;
        // Pieces without a text of their own arrive here when turned into texts: the image "gem"
        // then reads "layout:gem". A kind with no case above is also written as a text.
        t.text = p.text.empty() ? "layout:" + p.c.name : p.text;
        w.Text(t);
        return;
    }
    }
}

UiWriter Write(const LayoutPiece& root, const LayoutCuts& cuts)
{
    UiWriter w;
    // The root is not tested against the cuts, so naming the form itself in them has no effect.
    w.Root(root.c, KeptKids(root, cuts));
    for (const LayoutPiece& k : root.kids)
        if (Kept(k, cuts))
            Emit(w, k, cuts);
    return w;
}

} // namespace

UiWriter GemTipLayout(const LayoutCuts& cuts)
{
    LayoutPiece root = Make(kForm, "form_gem_tips", 330, 140, 300, 360);
    root.kids.push_back(Make(kStaticImage, "gem", 20, 280, 60, 60));
    root.kids.push_back(Make(kStaticText, "name_txt", 90, 315, 190, 25));
    root.kids.push_back(Make(kStaticText, "type_txt", 90, 285, 190, 25));
    root.kids.push_back(Make(kStaticText, "uped_txt", 20, 240, 260, 25));
    // These three continue the numbering of the list layout, which holds static1_txt1 to
    // static6_txt1.
    root.kids.push_back(Make(kStaticText, "static9_txt1", 20, 210, 80, 25));
    root.kids.push_back(Make(kStaticText, "static8_txt1", 110, 210, 80, 25));
    root.kids.push_back(Make(kStaticText, "static7_txt1", 200, 210, 80, 25));
    root.kids.push_back(Make(kScroll, "flip_area", 20, 50, 260, 150));
    root.kids.push_back(Make(kButton, "currency_btn_close_u21", 100, 5, 100, 40));
    return Write(root, cuts);
}

UiWriter GemTipListLayout(const LayoutCuts& cuts)
{
    LayoutPiece root = Make(kForm, "form_gem_tips_flip", 0, 0, 260, 180);
    // Level 1 is at y = 150 and level 6 at y = 0, filling the height of 180. The list is as wide
    // as flip_area but higher than its 150, so it does not fit there in one view.
    for (int level = 1; level <= 6; ++level)
        root.kids.push_back(
            Make(kStaticText, "static" + std::to_string(level) + "_txt1", 0, 180.f - 30.f * level, 260, 30));
    return Write(root, cuts);
}

UiWriter GemSuitTipLayout(const LayoutCuts& cuts)
{
    LayoutPiece root = Make(kForm, "form_gem_suit_tips", 320, 160, 320, 320);
    root.kids.push_back(Make(kStaticImage, "gem_icon_reward1_u1", 20, 250, 60, 60));
    root.kids.push_back(Make(kStaticText, "name_txt", 90, 280, 210, 25));
    // The numbers do not follow the positions: 3, 2 and 1 come first from the top of the list,
    // then 4 to 8.
    root.kids.push_back(Make(kStaticText, "static_txt3", 90, 250, 210, 25));
    root.kids.push_back(Make(kStaticText, "static_txt2", 20, 215, 280, 25));
    root.kids.push_back(Make(kStaticText, "static_txt1", 20, 185, 280, 25));
    root.kids.push_back(Make(kStaticText, "static_txt4", 20, 155, 280, 25));
    root.kids.push_back(Make(kStaticText, "static_txt5", 20, 125, 280, 25));
    root.kids.push_back(Make(kStaticText, "static_txt6", 20, 95, 280, 25));
    root.kids.push_back(Make(kStaticText, "static_txt7", 20, 65, 280, 25));
    // Only 20 high, so that it ends at 65, where static_txt7 starts, and stays clear of the
    // button, which ends at 40.
    root.kids.push_back(Make(kStaticText, "static_txt8", 20, 45, 280, 20));
    root.kids.push_back(Make(kButton, "currency_btn_close_u21", 110, 5, 100, 35));
    return Write(root, cuts);
}

UiWriter GemSuitLastLayout(const LayoutCuts& cuts)
{
    LayoutPiece root = Make(kForm, "form_gem_suit_last", 320, 260, 320, 120);
    root.kids.push_back(Make(kStaticText, "static_txt", 10, 10, 300, 100));
    return Write(root, cuts);
}

UiWriter DuanGuTipLayout(const LayoutCuts& cuts)
{
    LayoutPiece root = Make(kForm, "form_player_duangu", 300, 190, 360, 260);
    root.kids.push_back(Make(kStaticText, "static_txt2", 20, 220, 320, 25));
    // The only progress bar of these layouts. It ends at x = 280, and static_txt1 stands beside it
    // from 290.
    root.kids.push_back(Make(kProgress, "currency_frame_load1", 20, 190, 260, 20));
    root.kids.push_back(Make(kStaticText, "static_txt1", 290, 188, 60, 25));
    root.kids.push_back(Make(kStaticText, "static_txt3", 20, 140, 320, 40));
    root.kids.push_back(Make(kStaticText, "static_txt5", 20, 95, 320, 40));
    root.kids.push_back(Make(kStaticText, "static_txt6", 20, 50, 320, 40));
    root.kids.push_back(Make(kButton, "currency_btn_close_u21", 130, 5, 100, 40));
    return Write(root, cuts);
}

bool SaveGemTipLayouts(const std::string& root, const GemTipLayoutOptions& options)
{
    typedef UiWriter (*Build)(const LayoutCuts&);
    const struct {
        const char* file;
        Build build;
    } layouts[] = {{"gem_tips.ui", GemTipLayout},
                   {"gem_tips_flip.ui", GemTipListLayout},
                   {"gem_suit_tips.ui", GemSuitTipLayout},
                   {"gem_suit_last.ui", GemSuitLastLayout},
                   {"player_duangu.ui", DuanGuTipLayout}};
    for (const auto& l : layouts) {
        // A missing file is skipped without counting as a failure, even if cuts are given for it.
        if (options.missing.count(l.file))
            continue;
        // Cuts are looked up by file because widget names repeat: currency_btn_close_u21 occurs in
        // three of the layouts. A file without an entry is written whole.
        const auto cut = options.cuts.find(l.file);
        const UiWriter w = l.build(cut == options.cuts.end() ? LayoutCuts() : cut->second);
        if (!w.Save(root + "/ui/960X640/" + l.file))
            return false;
    }
    return true;
}

bool SaveGemTipSheet(const std::string& plistPath)
{
    const std::string::size_type slash = plistPath.rfind('/');
    // The slash is kept, so "a/b/x.plist" gives "a/b/"; a path without a slash gives an empty
    // folder and the texture name is used alone.
    const std::string folder = slash == std::string::npos ? std::string() : plistPath.substr(0, slash + 1);
    std::vector<std::string> names = {kDuanGuBarFrame};
    for (int kind = 1; kind <= 5; ++kind)
        for (int level = 1; level <= 6; ++level)
            names.push_back("item_6" + std::to_string(kind) + "0" + std::to_string(level) + ".png");
    for (int set = 1; set <= 3; ++set)
        names.push_back("gem_icon_reward" + std::to_string(set) + "_u.png");
    std::vector<SheetFrame> frames;
    int at = 0;
    for (const std::string& name : names) {
        SheetFrame f;
        f.name = name;
        // Sixteen cells of 16 fill a row of the 256 wide texture. The 1 + 30 + 3 = 34 names need
        // three rows; the last, index 33, is at (16, 32). A height of 64 has room for 64 names.
        f.x = (at % 16) * 16;
        f.y = (at / 16) * 16;
        f.w = 16;
        f.h = 16;
        frames.push_back(f);
        ++at;
    }
    // The plist names the texture without a folder, so both go into the same one. If the texture
    // cannot be saved, the plist is not written.
    return SaveBytes(folder + "gemtips.pvr", TinyImage(256, 64)) && SaveText(plistPath, SheetPlist("gemtips.pvr", frames));
}

} // namespace uiw
