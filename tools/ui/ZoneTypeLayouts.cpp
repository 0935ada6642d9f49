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
    if (!SaveDrillAssets(root))
        return false;
    return SaveZoneTypeSheet(root, monsters);
}

// ---- the drill ground ----

namespace {

LayoutPiece DrillRank()
{
    LayoutPiece root = P(kForm, kDrillRankForm, 700, 300, 250, 200);
    root.kids = {P(kStaticText, "static_time", 6, 180, 200, 16), P(kStaticText, "static_txt0", 6, 160, 200, 16)};
    for (int r = 1; r <= 5; ++r) {
        const float y = 160.f - 20.f * static_cast<float>(r);
        root.kids.push_back(P(kStaticText, "static_txt" + std::to_string(r), 6, y, 170, 16));
        root.kids.push_back(P(kStaticText, "static_txt" + std::to_string(r) + "_n", 180, y, 60, 16));
    }
    root.kids.push_back(P(kStaticText, "static_txt6", 6, 30, 200, 16));
    root.kids.push_back(P(kStaticText, "static_txt7", 6, 10, 200, 16));
    return root;
}

LayoutPiece DrillResult()
{
    LayoutPiece root = P(kForm, kDrillResultForm, 280, 170, 400, 300);
    LayoutPiece reward = P(kForm, "form_youjiangli", 20, 60, 360, 100);
    reward.kids = {P(kStaticText, "static_txt_exp", 120, 60, 200, 16), P(kStaticText, "static_txt_lijin", 120, 20, 200, 16)};
    LayoutPiece noScore = P(kForm, "form_meiyoujifen", 20, 60, 360, 100);
    noScore.kids = {P(kStaticText, "static_txt_none", 20, 40, 300, 16)};
    LayoutPiece exit = P(kButton, "currency_btn411", 150, 10, 100, 36);
    exit.text = "layout currency_btn411";
    root.kids = {P(kStaticText, "static_txt_0", 20, 270, 200, 16),
                 P(kStaticText, "static_txt_1", 20, 250, 200, 16),
                 P(kStaticText, "static_txt_2", 20, 230, 200, 16),
                 P(kStaticText, "static_txt_3", 20, 210, 200, 16),
                 P(kStaticText, "static_txt_df", 220, 250, 160, 16),
                 P(kStaticText, "static_txt_lj", 220, 230, 160, 16),
                 P(kStaticText, "static_txt_exp2", 20, 190, 90, 16),
                 P(kStaticText, "static_txt_lijin2", 20, 170, 90, 16),
                 reward,
                 noScore,
                 exit};
    return root;
}

const std::map<std::string, LayoutPiece>& DrillLayouts()
{
    static const std::map<std::string, LayoutPiece> layouts = {{kDrillRankLayout, DrillRank()},
                                                               {kDrillResultLayout, DrillResult()}};
    return layouts;
}

} // namespace

std::vector<std::string> DrillLayoutFiles()
{
    std::vector<std::string> out;
    for (const auto& entry : DrillLayouts())
        out.push_back(entry.first);
    return out;
}

bool SaveDrillLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit,
                     const std::vector<std::string>& asText)
{
    auto it = DrillLayouts().find(file);
    if (it == DrillLayouts().end())
        return false;
    LayoutCuts cuts;
    cuts.without.insert(omit.begin(), omit.end());
    cuts.asText.insert(asText.begin(), asText.end());
    return WriteLayoutTree(it->second, cuts).Save(root + "/ui/960X640/" + file);
}

bool SaveDrillSheet(const std::string& root)
{
    std::vector<std::string> digits;
    for (int d = 0; d <= 9; ++d)
        digits.push_back("currency_no_1_" + std::to_string(d) + ".png");
    std::vector<SheetFrame> frames = FrameStrip(digits, 20, 30, 200);
    std::vector<SheetFrame> start = FrameStrip({"jc_start.png"}, 120, 40);
    std::vector<SheetFrame> pictures = FrameStrip(
        {"jc_lianji.png", "jc_cheng.png", "jc_chu.png", "jc_yanchang.png", "jc_jiakuai.png", "jc_timeup.png"}, 80, 30,
        240);
    for (SheetFrame& f : start) {
        f.y += 30;
        frames.push_back(f);
    }
    for (SheetFrame& f : pictures) {
        f.y += 70;
        frames.push_back(f);
    }
    return ExtendSheet(root + "/ui/jiaochang.plist", "jiaochang.pvr", frames, 256, 256);
}

bool SaveDrillAssets(const std::string& root)
{
    for (const std::string& file : DrillLayoutFiles())
        if (!SaveDrillLayout(root, file))
            return false;
    return SaveDrillSheet(root);
}

} // namespace uiw
