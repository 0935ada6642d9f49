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
    if (!SaveWaveZoneLayout(root))
        return false;
    if (!SavePrisonLayout(root))
        return false;
    return SaveZoneTypeSheet(root, monsters);
}

// ---- the wave-defence zone ----

bool SaveWaveZoneLayout(const std::string& root, const std::vector<std::string>& omit)
{
    LayoutPiece form = P(kForm, kWaveHudForm, 700, 420, 250, 150);
    form.kids = {P(kStaticText, "static_txt1", 6, 124, 80, 18), P(kStaticText, "static_txt2", 90, 124, 150, 18),
                 P(kStaticText, "static_txt3", 6, 100, 80, 18), P(kStaticText, "static_txt4", 90, 100, 150, 18),
                 P(kStaticText, "static_txt5", 6, 40, 238, 56), P(kStaticText, "static_txt6", 6, 20, 238, 16),
                 P(kStaticText, "static_txt7", 6, 2, 238, 16)};
    LayoutCuts cuts;
    cuts.without.insert(omit.begin(), omit.end());
    return WriteLayoutTree(form, cuts).Save(root + "/ui/960X640/" + kWaveHudLayout);
}

// ---- the prison ----

bool SavePrisonLayout(const std::string& root, const std::vector<std::string>& omit)
{
    LayoutPiece form = P(kForm, kPrisonForm, 280, 400, 400, 120);
    form.kids = {P(kStaticText, "static_txt_01", 20, 84, 360, 20),
                 P(kStaticText, "static_txt_02", 20, 50, 360, 20),
                 P(kStaticText, "static_txt_03", 20, 16, 360, 20)};
    LayoutCuts cuts;
    cuts.without.insert(omit.begin(), omit.end());
    return WriteLayoutTree(form, cuts).Save(root + "/ui/960X640/" + kPrisonLayout);
}

} // namespace uiw
