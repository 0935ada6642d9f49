/*
 * Builds the map panel's windows as trees of a local Piece type and writes them with the sheet,
 * marker pictures and effect animation they use. A layout function fills a root piece; Write emits
 * the root record and Emit walks the children, both leaving out the names in o.without. Save then
 * places the result in the resolution folder, or skips it if the options list the file as missing.
 * SaveMapPanelAssets runs this for the whole panel, while the map pictures, hint pictures and
 * marker effect have savers of their own.
 */
#include "ui/MapPanelLayouts.h"

#include "anim/AnimWriter.h"
#include "ui/ImageFixture.h"

namespace uiw {

namespace {

// One widget before it is written. The kind decides which fields Emit uses: kids matter for forms
// and tabs, text for buttons, check boxes and static texts, image for the two image kinds.
struct Piece {
    uint8_t kind = kForm;
    Common c;
    std::string text;
    std::string image;
    std::vector<Piece> kids;
};

// Pieces are enabled, and visible unless the last argument says otherwise. Kinds that show text
// get one made from their name, so a widget whose text was not replaced can be recognised on
// screen.
Piece P(uint8_t kind, const std::string& name, float x, float y, float w, float h, bool visible = true) {
    Piece p;
    p.kind = kind;
    p.c.name = name;
    p.c.x = x, p.c.y = y, p.c.width = w, p.c.height = h;
    p.c.isEnable = true;
    p.c.isVisible = visible;
    if (kind == kStaticText || kind == kButton || kind == kCheckbox) p.text = "layout:" + name;
    return p;
}

// Counts the direct children that will be written. The test has to stay the same as in the loops
// of Emit and Write, since the count goes into the parent's record before the children:
// "form_list" has three, and cutting "currency_icon_d1" gives 2. The result is a uint8_t, so a
// piece can hold at most 255 children before the count wraps to 0.
uint8_t Kept(const Piece& p, const MapPanelOptions& o) {
    uint8_t n = 0;
    for (const Piece& k : p.kids) n = static_cast<uint8_t>(n + (o.without.count(k.c.name) ? 0 : 1));
    return n;
}

// Writes a piece and then its subtree, parent first. A cut name takes its whole subtree with it,
// because the recursion does not enter that child.
void Emit(UiWriter& w, const Piece& p, const MapPanelOptions& o) {
    switch (p.kind) {
        case kForm:
        case kTab:
            // Forms and tabs share one record shape; passing the kind is what keeps them apart in
            // the output.
            w.Form(p.c, Kept(p, o), p.kind);
            for (const Piece& k : p.kids)
                if (!o.without.count(k.c.name)) Emit(w, k, o);
            return;
        case kScroll:
            w.ScrollRec(p.c);
            return;
        case kStaticImage:
        case kTouchImage: {
            StaticImage s;
            static_cast<Common&>(s) = p.c;
            s.image = p.image;
            if (p.kind == kTouchImage)
                w.TouchImage(s);
            else
                w.Image(s);
            return;
        }
        case kIcon: {
            Icon i;
            static_cast<Common&>(i) = p.c;
            w.IconRec(i);
            return;
        }
        case kButton:
        case kCheckbox: {
            Button b;
            static_cast<Common&>(b) = p.c;
            b.text = p.text;
            w.ButtonRec(b, p.kind);
            return;
        }
        // Kinds without a case of their own end up here as static texts, and their children are
        // dropped. A new container kind therefore needs a case next to kForm and kTab.
        default: {
            StaticText t;
            static_cast<Common&>(t) = p.c;
            t.text = p.text;
            w.Text(t);
            return;
        }
    }
}

// The root is written without looking at o.without, so a layout keeps its root even if that name
// is in the set. The cuts start with its children.
UiWriter Write(const Piece& root, const MapPanelOptions& o) {
    UiWriter w;
    w.Root(root.c, Kept(root, o));
    for (const Piece& k : root.kids)
        if (!o.without.count(k.c.name)) Emit(w, k, o);
    return w;
}

std::string Id(int n) { return std::to_string(n); }

}  // namespace

// An entry's index is its region id minus 20001, so 20001 is the first and 20023 the last of the
// 23. WorldPage makes no button for an empty name; such a region still needs its entry, or the
// names after it would shift to the wrong ids.
const std::vector<std::string>& WorldRegionButtons() {
    static const std::vector<std::string> names = {
        "map_sanglincun_u1",     "map_xianyangwangcheng_u1", "map_shiji_u1",         "map_ligu_u1",
        "map_wuguandaying_u1",   "map_handanjiaowai_u1",     "map_zhaoyuan_u1",      "map_cuizhutai_u1",
        "map_weihuxiaozhu_u1",   "map_hanguguan_u1",         "map_hanqiu_u1",        "map_yunmengze_u1",
        "map_chudi_u1",          "map_qihaijieshi_u1",       "map_yanlingxueyu_u1",  "map_huangcheng_u1",
        "",                      "map_yingribingyuan_u1",    "map_mogu_u1",          "map_manhuangdamo_u1",
        "map_rongyanhuoshan_u1", "map_baihuagu_u1",          "map_shengshouyizhi_u1",
    };
    return names;
}

// The tree is put together from the inside out. push_back copies a piece, so its children have to
// be complete before it joins its parent; a child added to "area" after it went into "tab" would
// be lost.
UiWriter MapWindowLayout(const MapPanelOptions& o) {
    Piece root = P(kForm, "map1", 0, 0, 960, 640);
    root.kids.push_back(P(kButton, "btn_close", 900, 580, 50, 50));
    root.kids.push_back(P(kStaticText, "static_txt", 400, 610, 120, 24));
    root.kids.push_back(P(kStaticText, "static_txt26", 520, 610, 120, 24));
    Piece tab = P(kTab, "lable", 0, 0, 960, 600);
    tab.kids.push_back(P(kCheckbox, "check_dangqian", 20, 560, 100, 36));
    tab.kids.push_back(P(kCheckbox, "check_shijie", 140, 560, 100, 36));
    Piece area = P(kForm, "form_dangqian", 0, 0, 960, 550);
    // The texts start at 170, 320, 470 and 620 and are 140 wide, which leaves 10 between them.
    for (int i = 1; i <= 4; ++i) area.kids.push_back(P(kStaticText, "static_txt" + Id(i), 20.f + 150.f * i, 520, 140, 24));
    // The big and the small map form share the corner (20, 100), so they cover each other when
    // both are visible.
    Piece big = P(kForm, "form_2bigmap", 20, 100, 600, 400);
    big.kids.push_back(P(kTouchImage, "imagebig", 0, 0, 600, 400));
    area.kids.push_back(big);
    Piece small = P(kForm, "form_2smallmap", 20, 100, 400, 400);
    small.kids.push_back(P(kTouchImage, "imagesmall", 0, 0, 400, 400));
    area.kids.push_back(small);
    Piece guild = P(kForm, "form_banghui", 20, 10, 600, 80);
    // Numbering goes on from the four texts above to keep names distinct within the window, while
    // i - 5 restarts the positions: "static_txt5" is at 0 and "static_txt9" at 440.
    for (int i = 5; i <= 9; ++i) guild.kids.push_back(P(kStaticText, "static_txt" + Id(i), 110.f * (i - 5), 20, 100, 24));
    area.kids.push_back(guild);
    Piece list = P(kForm, "form_list", 640, 20, 300, 480);
    list.kids.push_back(P(kScroll, "flip_area", 0, 20, 300, 440));
    list.kids.push_back(P(kStaticImage, "currency_icon_u1", 140, 460, 20, 20));
    list.kids.push_back(P(kStaticImage, "currency_icon_d1", 140, 0, 20, 20));
    area.kids.push_back(list);
    tab.kids.push_back(area);
    tab.kids.push_back(P(kForm, "form_shijie", 10, 10, 940, 540));
    root.kids.push_back(tab);
    return Write(root, o);
}

namespace {

UiWriter WorldLayout(const MapPanelOptions& o) {
    Piece root = P(kForm, "map2", 0, 0, 900, 520);
    root.kids.push_back(P(kScroll, "flip_area1", 0, 0, 800, 500));
    root.kids.push_back(P(kStaticImage, "currency_icon_left1", 0, 250, 20, 20));
    root.kids.push_back(P(kStaticImage, "currency_icon_right1", 880, 250, 20, 20));
    root.kids.push_back(P(kStaticText, "static_txt25", 820, 480, 80, 24));
    root.kids.push_back(P(kStaticText, "static_txt10", 820, 440, 80, 24));
    // The stars are written invisible, so they appear only once something turns them on. They are
    // 4 wide and 4 apart, forming an unbroken strip from 814 to 886, inside the root's 900.
    for (int s = 1; s <= 18; ++s)
        root.kids.push_back(P(kStaticImage, "currency_icon_fullstar" + Id(s), 810.f + 4 * s, 400, 4, 4, false));
    return Write(root, o);
}

// Builds one of the two world pages; a page number other than 1 is treated as the second. Both
// pages take their names from the same region table.
UiWriter WorldPage(const MapPanelOptions& o, int page) {
    Piece root = P(kForm, page == 1 ? "map2_word1" : "map2_word2", 0, 0, 800, 500);
    const std::vector<std::string>& buttons = WorldRegionButtons();
    // Page 1 covers 18 regions and page 2 the remaining 5. The upper end may not pass 20023,
    // because id - 20001 indexes the name table without a check.
    const int first = page == 1 ? 20001 : 20019, last = page == 1 ? 20018 : 20023;
    for (int id = first; id <= last; ++id) {
        // Columns are 40 wide and restart at 0 on both pages; id % 3 shifts neighbours by 0, 10 or
        // 20. Picture, button and lock sit at y, y + 40 and y + 80, so with a height of 36 they do
        // not touch.
        const float x = 40.f * static_cast<float>(id - first), y = 100.f + 10.f * static_cast<float>(id % 3);
        // The name is the id followed by a 1, as in "map_200011". Of these pictures, those for
        // 20001 and 20002 start visible.
        if (page == 1) root.kids.push_back(P(kStaticImage, "map_" + Id(id) + "1", x, y, 36, 36, id <= 20002));
        if (!buttons[id - 20001].empty()) root.kids.push_back(P(kButton, buttons[id - 20001], x, y + 40, 36, 36));
        // Lock numbers restart on each page. On page 1, 20001 and 20002 give -1 and 0 and get no
        // lock, 20003 gets "map_lock1" and 20018 "map_lock16"; on page 2, 20019 to 20023 get 1 to
        // 5.
        const int lock = page == 1 ? id - 20002 : id - 20018;
        if (lock >= 1) root.kids.push_back(P(kButton, "map_lock" + Id(lock), x, y + 80, 36, 36));
    }
    return Write(root, o);
}

UiWriter HintLayout(const MapPanelOptions& o) {
    Piece root = P(kForm, "hintmap", 0, 0, 600, 500);
    root.kids.push_back(P(kForm, "form_img", 0, 200, 300, 300));
    // Rows run from 450 for the first text down to 240 for the eighth, 30 apart with a height of
    // 24.
    for (int i = 1; i <= 8; ++i) root.kids.push_back(P(kStaticText, "static_txt" + Id(i), 320, 480.f - 30.f * i, 260, 24));
    root.kids.push_back(P(kButton, "map_back", 320, 10, 80, 40));
    root.kids.push_back(P(kButton, "map_run", 410, 10, 80, 40));
    root.kids.push_back(P(kButton, "map_viprun", 500, 10, 80, 40));
    root.kids.push_back(P(kScroll, "flip_area", 0, 60, 300, 120));
    root.kids.push_back(P(kStaticImage, "currency_icon_left1", 0, 180, 20, 20));
    root.kids.push_back(P(kStaticImage, "currency_icon_right1", 280, 180, 20, 20));
    return Write(root, o);
}

UiWriter Simple(const std::string& name, float w, float h, const std::vector<Piece>& kids, const MapPanelOptions& o) {
    Piece root = P(kForm, name, 0, 0, w, h);
    root.kids = kids;
    return Write(root, o);
}

// Layouts are read from the folder of the screen's resolution: "ui/x.ui" from "ui/960X640/x.ui".
bool Save(const std::string& root, const std::string& file, const UiWriter& w, const MapPanelOptions& o) {
    // A file listed in missingFiles counts as a success and is not written, so the caller's chain
    // goes on; one already on disk is left there. Entries have to use the form passed here, such
    // as "ui/map1.ui". substr(2) drops the "ui" and keeps the slash, so o.resolution must not end
    // in one.
    return o.missingFiles.count(file) || w.Save(root + "/ui/" + o.resolution + file.substr(2));
}

}  // namespace

bool SaveMapPanelAssets(const std::string& root, const MapPanelOptions& o) {
    const std::vector<Piece> listHead = {P(kButton, "btnlist", 0, 0, 200, 36),
                                         P(kStaticImage, "currency_btn_min_u1", 260, 8, 20, 20)};
    const std::vector<Piece> listRow = {P(kButton, "infobtn", 0, 0, 280, 36), P(kStaticText, "infonametxt", 0, 0, 140, 36),
                                        P(kStaticText, "infodesctxt", 140, 0, 140, 36)};
    const std::vector<Piece> avatar = {P(kIcon, "icon", 0, 20, 60, 60),
                                       P(kStaticImage, "map_hintmap_avatarmonster1", 0, 0, 60, 20)};
    // The first layout that cannot be written ends the run before the sheet and markers are tried.
    // Files from o.missingFiles do not stop it.
    if (!Save(root, "ui/map1.ui", MapWindowLayout(o), o) ||
        !Save(root, "ui/containform.ui", Simple("containform", 300, 36, {}, o), o) ||
        !Save(root, "ui/mapbtnlist.ui", Simple("mapbtnlist", 280, 36, listHead, o), o) ||
        !Save(root, "ui/mapbtninfo.ui", Simple("mapbtninfo", 280, 36, listRow, o), o) ||
        !Save(root, "ui/map2.ui", WorldLayout(o), o) || !Save(root, "ui/map2_word1.ui", WorldPage(o, 1), o) ||
        !Save(root, "ui/map2_word2.ui", WorldPage(o, 2), o) || !Save(root, "ui/hintmap.ui", HintLayout(o), o) ||
        !Save(root, "ui/hintmap_huadong.ui", Simple("hintmap_huadong", 100, 100, {}, o), o) ||
        !Save(root, "ui/map_hintmap_avatar.ui", Simple("map_hintmap_avatar", 60, 80, avatar, o), o))
        return false;
    const char* const frames[] = {"map_cross.png",        "map_marknpc.png",        "map_monster.png",
                                  "map_teammeet.png",     "map_waypoint.png",       "map_people.png",
                                  "map_waydot.png",       "map_qi.png",             "currency_yuxi.png",
                                  "currency_frame_9.png", "currency_btn_min_d.png", "currency_btn_min_u.png",
                                  "map_hintmap_avatarboss.png"};
    std::vector<SheetFrame> sheet;
    int x = 0;
    for (const char* name : frames) {
        SheetFrame f;
        f.name = name;
        // The 13 frames stand side by side without gaps, the last from 240 to 260, which fits the
        // 512 x 32 image below. A frame's place follows from its position in the list.
        f.x = x, f.y = 0, f.w = 20, f.h = 20;
        x += 20;
        sheet.push_back(f);
    }
    // These files bypass Save, so neither o.missingFiles nor o.resolution affects them.
    return SaveBytes(root + "/ui/map.pvr", TinyImage(512, 32)) &&
           SaveText(root + "/ui/map.plist", SheetPlist("map.pvr", sheet)) &&
           SaveBytes(root + "/mapmark/marknpc.png.bt", PngHeader(4, 4)) &&
           SaveBytes(root + "/mapmark/monster.png.bt", PngHeader(4, 4)) &&
           SaveBytes(root + "/mapmark/gcz.png.bt", PngHeader(8, 8));
}

// The size is converted to unsigned, so a negative value would turn into a huge one; callers have
// to pass sizes of zero or more.
bool SaveBreviaryPicture(const std::string& root, int mapId, int width, int height) {
    return SaveBytes(root + "/DaxMap/breviarymap/" + Id(mapId) + ".jpg.bt",
                     PngHeader(static_cast<uint32_t>(width), static_cast<uint32_t>(height)));
}

// The size of 300 x 300 equals that of "form_img" in HintLayout. The name goes into the path as
// given, without folder or extension.
bool SaveHintPicture(const std::string& root, const std::string& name) {
    return SaveBytes(root + "/DaxMap/hintmap/" + name + ".png.bt", PngHeader(300, 300));
}

bool SaveWorldMarkerEffect(const std::string& root) {
    animw::BSpriteWriter sprite;
    // The sprite has a single 20 x 20 module, and the index returned here is what the animations
    // below refer to. It has to be added before them.
    const int module = sprite.AddModule(0, 0, 20, 20);
    // Every action id an effect record may name.
    for (int id = 0; id < 60; ++id) sprite.AddSimpleAnimation({animw::FrameModule{module, 0, 0, 0}}, {1, 1});
    return animw::WriteAnimFolder(root, "animation/effect/ui/map/", sprite, 1, 64);
}

} // namespace uiw
