#include "ui/ZoneTypeLayouts.h"

#include <map>

#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"

namespace uiw {

namespace {

LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText)
        p.text = "layout " + name;
    return p;
}

LayoutPiece MonsterHud()
{
    LayoutPiece root = P(kForm, kStoryMonsterHudForm, 10, 380, 240, 120);
    LayoutPiece picture = P(kStaticImage, "zone_boss_20103", 6, 40, 64, 64);
    picture.c.isVisible = false;
    root.kids = {picture,
                 P(kStaticText, "static_txt_mc", 76, 92, 150, 18),
                 P(kStaticText, "static_txt_sl", 76, 70, 150, 18),
                 P(kStaticText, "static_txt3", 6, 24, 80, 16),
                 P(kStaticText, "static_txt4", 90, 24, 60, 16),
                 P(kStaticText, "static_txt5", 6, 4, 80, 16),
                 P(kStaticText, "static_txt6", 90, 4, 60, 16)};
    return root;
}

const std::map<std::string, LayoutPiece>& Layouts()
{
    static const std::map<std::string, LayoutPiece> layouts = {{kStoryMonsterHudLayout, MonsterHud()}};
    return layouts;
}

} // namespace

std::vector<std::string> ZoneTypeLayoutFiles()
{
    std::vector<std::string> out;
    for (const auto& entry : Layouts())
        out.push_back(entry.first);
    return out;
}

bool SaveZoneTypeLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    auto it = Layouts().find(file);
    if (it == Layouts().end())
        return false;
    LayoutCuts cuts;
    cuts.without.insert(omit.begin(), omit.end());
    return WriteLayoutTree(it->second, cuts).Save(root + "/ui/960X640/" + file);
}

bool SaveZoneTypeSheet(const std::string& root, const std::vector<int>& monsters)
{
    std::vector<std::string> names;
    for (int id : monsters)
        names.push_back("zone_boss_" + std::to_string(id) + ".png");
    return ExtendSheet(root + "/ui/zone.plist", "zone.pvr", FrameStrip(names, 32, 32), 256, 256);
}

bool SaveZoneTypeAssets(const std::string& root, const std::vector<int>& monsters)
{
    for (const std::string& file : ZoneTypeLayoutFiles())
        if (!SaveZoneTypeLayout(root, file))
            return false;
    if (!SavePlumLayouts(root))
        return false;
    return SaveZoneTypeSheet(root, monsters);
}

// ---- the plum-blossom formation ----

namespace {

LayoutPiece PlumHud()
{
    LayoutPiece root = P(kForm, kPlumHudForm, 700, 300, 250, 200);
    const char* const texts[] = {"StaticText1", "StaticText2", "StaticText3", "StaticText4", "StaticText5",
                                 "StaticText6", "StaticText7", "StaticText8", "StaticText10"};
    float y = 176;
    for (const char* name : texts) {
        root.kids.push_back(P(kStaticText, name, 6, y, 236, 18));
        y -= 20;
    }
    return root;
}

LayoutPiece PlumMap()
{
    LayoutPiece root = P(kForm, kPlumMapForm, 180, 60, 600, 520);
    root.kids.push_back(P(kButton, "Button1", 556, 476, 40, 40));
    root.kids.push_back(P(kStaticText, "StaticText3", 20, 490, 300, 20));
    root.kids.push_back(P(kStaticText, "StaticText4", 20, 6, 300, 20));
    for (int n = 6; n <= 29; ++n) {
        const int i = n - 6;
        root.kids.push_back(P(kButton, "StaticImage" + std::to_string(n), 20.f + (i % 6) * 90.f,
                              60.f + (i / 6) * 100.f, 64, 64));
    }
    return root;
}

LayoutPiece PlumButton()
{
    LayoutPiece root = P(kForm, kPlumButtonForm, 880, 420, 70, 70);
    LayoutPiece open = P(kButton, "Button1", 3, 3, 64, 64);
    open.text = "layout Button1";
    root.kids.push_back(open);
    return root;
}

} // namespace

bool SavePlumLayouts(const std::string& root, const std::map<std::string, std::vector<std::string>>& omit)
{
    const std::pair<const char*, LayoutPiece> layouts[] = {
        {kPlumHudLayout, PlumHud()}, {kPlumMapLayout, PlumMap()}, {kPlumButtonLayout, PlumButton()}};
    for (const auto& layout : layouts) {
        LayoutCuts cuts;
        auto it = omit.find(layout.first);
        if (it != omit.end())
            cuts.without.insert(it->second.begin(), it->second.end());
        if (!WriteLayoutTree(layout.second, cuts).Save(root + "/ui/960X640/" + layout.first))
            return false;
    }
    return ExtendSheet(root + "/ui/meihuaxuanwuzhen.plist", "meihuaxuanwuzhen.pvr",
                       FrameStrip({"meihuaxuanwuzhen_zhentu03.png.png", "meihuaxuanwuzhen_zhentu04.png.png",
                                   "meihuaxuanwuzhen_zhentu05.png.png", "meihuaxuanwuzhen_zhentu06.png.png"},
                                  32, 32),
                       128, 32);
}

} // namespace uiw
