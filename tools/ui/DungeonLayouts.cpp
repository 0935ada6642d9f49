#include "ui/DungeonLayouts.h"

#include "ui/ClassicBattleLayouts.h"
#include "ui/ImageFixture.h"

namespace uiw {

namespace {

LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

bool Save(const LayoutPiece& root, const std::string& dir, const std::string& file, const LayoutCuts& cuts)
{
    return WriteLayoutTree(root, cuts).Save(dir + file);
}

} // namespace

LayoutPiece KillBossMainTree()
{
    LayoutPiece root = MakePiece(kForm, "zoumazhanjiang_main", 60, 40, 840, 560, true);
    root.kids.push_back(Piece(kStaticText, "static_txt", 40, 510, 400, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 40, 470, 760, 30));
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 780, 500, 50, 50));
    root.kids.push_back(Piece(kForm, "flip_area", 20, 20, 800, 300));
    root.kids.push_back(Piece(kScroll, "flip_area2", 40, 330, 760, 120));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_left11", 20, 370, 16, 24));
    root.kids.push_back(Piece(kStaticImage, "currency_icon_right11", 804, 370, 16, 24));
    return root;
}

LayoutPiece KillBossEntryTree()
{
    LayoutPiece root = MakePiece(kForm, "zoumazhanjiang_btn", 0, 0, 160, 120, true);
    root.kids.push_back(Piece(kStaticImage, "zouma_avatarboss1", 0, 0, 160, 120));
    root.kids.push_back(Piece(kIcon, "icon", 50, 50, 60, 60));
    root.kids.push_back(Piece(kStaticText, "static_txt", 10, 26, 140, 22));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 10, 2, 140, 22));
    return root;
}

LayoutPiece KillBossDetailTree()
{
    LayoutPiece root = MakePiece(kForm, "zoumazhanjiang_xinxi", 0, 0, 800, 300, true);
    const struct {
        const char* name;
        float x, y, w, h;
    } texts[] = {{"static_txt", 10, 260, 120, 30},  {"static_txt2", 140, 260, 240, 30}, {"static_txt3", 10, 220, 120, 30},
                 {"static_txt5", 400, 260, 120, 30}, {"static_txt6", 400, 150, 380, 100}, {"static_txt7", 400, 110, 120, 30},
                 {"static_txt8", 400, 10, 380, 90},  {"static_txt9", 10, 10, 200, 30}};
    for (const auto& t : texts)
        root.kids.push_back(Piece(kStaticText, t.name, t.x, t.y, t.w, t.h));
    root.kids.push_back(Piece(kScroll, "shuaxin_huadong", 10, 60, 370, 150));
    root.kids.push_back(Piece(kButton, "currency_btn411", 230, 6, 140, 44));
    return root;
}

LayoutPiece KillBossStateTree()
{
    LayoutPiece root = MakePiece(kForm, "zoumazhanjiang_zhuangtai", 0, 0, 360, 40, true);
    root.kids.push_back(Piece(kStaticText, "static_txt1", 0, 0, 360, 40));
    return root;
}

bool SaveKillBossAssets(const std::string& root, const LayoutCuts& cuts)
{
    const std::string dir = root + "/ui/960X640/";
    return Save(KillBossMainTree(), dir, "zoumazhanjiang_main.ui", cuts) &&
           Save(KillBossEntryTree(), dir, "zoumazhanjiang_btn.ui", cuts) &&
           Save(KillBossDetailTree(), dir, "zoumazhanjiang_xinxi.ui", cuts) &&
           Save(KillBossStateTree(), dir, "zoumazhanjiang_zhuangtai.ui", cuts) &&
           ExtendSheet(root + "/" + kKillBossSheet, "zoumazhanjiang.pvr", FrameStrip({"currency_warning.png"}, 8, 8), 8,
                       8);
}

bool SaveDungeonAssets(const std::string& root, const LayoutCuts& cuts)
{
    return SaveKillBossAssets(root, cuts) && SaveClassicBattleAssets(root, cuts);
}

} // namespace uiw
