#include "ui/MountLayouts.h"

#include <fstream>

#include "ui/ImageFixture.h"

namespace uiw {

namespace {

LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind == kButton || kind == kIcon || kind == kCheckbox);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

} // namespace

LayoutPiece HorseNoticeTree()
{
    LayoutPiece root = MakePiece(kForm, kHorseNoticeForm, 300, 180, 360, 260, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 320, 220, 36, 36));
    root.kids.push_back(Piece(kStaticText, "static_txt_xx", 30, 210, 280, 30));
    root.kids.push_back(Piece(kStaticText, "static_txt_nr", 30, 100, 300, 100));
    root.kids.push_back(Piece(kButton, "currency_btn_banner2_d3", 110, 20, 140, 44));
    return root;
}

LayoutPiece HorseLayerUpTree()
{
    LayoutPiece root = MakePiece(kForm, kHorseLayerUpForm, 200, 60, 560, 520, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 520, 480, 36, 36));
    root.kids.push_back(Piece(kStaticText, "static_txt_biaoti", 180, 480, 200, 28));
    root.kids.push_back(Piece(kIcon, "icon_zqzs", 20, 220, 240, 240));
    root.kids.push_back(Piece(kIcon, "icon_zqmc", 280, 400, 160, 40));
    root.kids.push_back(Piece(kIcon, "icon_zqjj", 450, 400, 60, 40));
    root.kids.push_back(Piece(kStaticText, "static_txt_ts06", 280, 340, 80, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_ts05", 360, 340, 100, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_ts04", 280, 300, 120, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_ts03", 400, 300, 40, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_ts02", 440, 300, 60, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_ts01", 280, 260, 200, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_wzxx", 20, 180, 520, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 20, 150, 200, 24));
    LayoutPiece bar = Piece(kProgress, "currency_frame_load1", 30, 110, 500, 20);
    bar.image = "currency_level_0.png";
    root.kids.push_back(bar);
    LayoutPiece digit = Piece(kStaticImage, "currency_no_2_01", 260, 112, 16, 16);
    digit.image = "currency_no_2_0.png";
    root.kids.push_back(digit);
    root.kids.push_back(Piece(kButton, "mounts_btn_ksjj_u1", 120, 20, 140, 48));
    root.kids.push_back(Piece(kButton, "mounts_btn_zdjj_u1", 300, 20, 140, 48));
    root.kids.push_back(Piece(kButton, "currency_btn_tz_u1", 300, 20, 140, 48));
    return root;
}

LayoutPiece HorseBlessNoticeTree()
{
    LayoutPiece root = MakePiece(kForm, kHorseBlessNoticeForm, 280, 140, 400, 360, true);
    for (int i = 1; i <= 6; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt_" + std::to_string(i), 20, 300.f - 30.f * i, 360, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_wzxx", 20, 100, 360, 24));
    LayoutPiece bar = Piece(kProgress, "currency_frame_load1", 30, 68, 340, 20);
    bar.image = "currency_level_0.png";
    root.kids.push_back(bar);
    LayoutPiece digit = Piece(kStaticImage, "currency_no_2_01", 190, 70, 16, 16);
    digit.image = "currency_no_2_0.png";
    root.kids.push_back(digit);
    root.kids.push_back(Piece(kButton, "mounts_btn_jxjj_u1", 40, 10, 140, 44));
    root.kids.push_back(Piece(kButton, "mounts_btn_shzs_u1", 220, 10, 140, 44));
    return root;
}

std::vector<std::string> MountSheetFrames()
{
    std::vector<std::string> names;
    for (int i = 0; i <= 9; ++i) {
        names.push_back("mounts_horsename_" + std::to_string(i) + ".png");
        names.push_back("currency_level_" + std::to_string(i) + ".png");
        names.push_back("currency_no_2_" + std::to_string(i) + ".png");
        names.push_back("bloodnum_" + std::to_string(i) + ".png");
    }
    names.push_back("plus.png");
    names.push_back("minus.png");
    return names;
}

bool WriteMountSheet(const std::string& root)
{
    const std::vector<std::string> names = MountSheetFrames();
    const Bytes image = TinyImage(static_cast<uint32_t>(12 * names.size()), 16);
    std::ofstream png(root + "/ui/mounts.vimg", std::ios::binary);
    png.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
    std::ofstream plist(root + "/" + kMountSheet, std::ios::binary);
    plist << SheetPlist("mounts.vimg", FrameStrip(names, 12, 16));
    return png.good() && plist.good();
}

bool WriteHorseLayerUpLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(HorseLayerUpTree(), cuts).Save(path);
}

bool WriteHorseBlessNoticeLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(HorseBlessNoticeTree(), cuts).Save(path);
}

bool WriteHorseNoticeLayout(const std::string& path, const LayoutCuts& cuts)
{
    return WriteLayoutTree(HorseNoticeTree(), cuts).Save(path);
}

bool SaveMountAssets(const std::string& root)
{
    const std::string ui = root + "/ui/960X640/";
    return WriteHorseNoticeLayout(ui + "huodongtishi.ui") && WriteHorseLayerUpLayout(ui + "player_mounts_zqjj.ui") &&
           WriteHorseBlessNoticeLayout(ui + "player_mounts_zqjjts.ui") && WriteMountSheet(root);
}

} // namespace uiw
