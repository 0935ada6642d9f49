/*
 * Builds the kingdom windows as widget trees and saves them, singly or all together, with their
 * three picture sheets. File-local builders do the work, and the public tree functions are thin
 * wrappers around them, except the country window, which is put together in its own function. A
 * table maps each file name to its public tree function. SaveCountryPanelLayout looks a name up
 * there, builds the tree, applies the cuts and saves it; SaveCountryPanelAssets does so for every
 * table entry and then writes the sheets. The table is built once and never changed, so calls
 * share no other state.
 */
#include "ui/CountryPanelLayouts.h"

#include <functional>
#include <map>

#include "ui/ImageFixture.h"

namespace uiw {

namespace {

// Static texts and images pass false as MakePiece's last argument, other kinds true. Only texts,
// buttons and checkboxes carry a "layout " text.
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox) p.text = "layout " + name;
    return p;
}

// Builds the first page of the country window's tab. It has the same place and size, 900 by 520 at
// 30, 20, as the three pages CountryPanelTree adds after it, so switching pages does not shift the
// content area.
LayoutPiece Court()
{
    LayoutPiece page = Piece(kForm, "kingform", 30, 20, 900, 520);
    const char* const frames[] = {"currency_frame_022", "country_frame1", "country_title1", "country_frame_war1",
                                  "currency_frame_023"};
    for (int i = 0; i < 5; ++i) page.kids.push_back(Piece(kStaticImage, frames[i], 10 + 170.f * i, 480, 160, 30));
    const char* const names[] = {"static_txt_king",  "static_txt_queen", "static_txt_liehou", "static_txt_chengxiang",
                                 "static_txt_yushi", "static_txt_taiwei"};
    const char* const pictures[] = {"yushi_01", "liehou_01", "daxwang_01", "wanghou_01", "chengxiang_01", "taiwei_01"};
    const char* const titles[] = {"country_yushi1", "country_liehou1",     "country_king1",
                                  "country_queen1", "country_chengxiang1", "country_taiwei1"};
    // Six columns 100 apart, each with a title, a picture and a name text from top to bottom.
    // `pictures` and `titles` follow the same post order and must be reordered together. The last
    // column ends at x 600, clear of the seal and buttons from 640 on.
    for (int i = 0; i < 6; ++i) {
        const float x = 10 + 100.f * i;
        page.kids.push_back(Piece(kStaticImage, pictures[i], x, 260, 90, 140));
        page.kids.push_back(Piece(kStaticImage, titles[i], x, 410, 90, 30));
        page.kids.push_back(Piece(kStaticText, names[i], x, 220, 90, 28));
    }
    page.kids.push_back(Piece(kIcon, "icon_yuxi", 640, 300, 80, 80));
    page.kids.push_back(Piece(kStaticText, "static_txt_bangpai", 640, 400, 240, 28));
    page.kids.push_back(Piece(kStaticText, "static_txt_shijian", 640, 250, 240, 28));
    page.kids.push_back(Piece(kStaticText, "static_txt_shuoming", 10, 90, 600, 110));
    page.kids.push_back(Piece(kButton, "currency_btn411", 640, 20, 120, 44));
    page.kids.push_back(Piece(kButton, "currency_btn412", 770, 20, 120, 44));
    page.kids.push_back(Piece(kButton, "currency_btn413", 640, 80, 120, 44));
    return page;
}

// The left part holds the territory grid, the part from x 620 on the labels, information texts and
// two buttons.
LayoutPiece Realm()
{
    LayoutPiece root = Piece(kForm, "country_tianxia", 0, 0, 900, 520);
    const char* const buttons[] = {"tianxia_xianyang1",  "tianxia_cuizhutai1", "tianxia_weihu1",
                                   "tianxia_hanguguan1", "tianxia_hanqiu1",    "tianxia_yunmengze1",
                                   "tianxia_tianxia1",   "tianxia_haidao1",    "tianxia_xueyu1",
                                   "tianxia_binyuan1",   "tianxia_zhaoyuan1",  "tianxia_wangcheng1",
                                   "tianxia_mogu1",      "tianxia_manhuangdamo1", "tianxia_rongyanhuoshan1"};
    for (int i = 0; i < 15; ++i) {
        // Five columns by three rows; i / 5 is an integer division that gives the row. Index 7 is
        // column 2, row 1, so its button stands at x 250, y 290.
        const float x = 10 + 120.f * (i % 5), y = 400 - 110.f * (i / 5);
        root.kids.push_back(Piece(kButton, buttons[i], x, y, 100, 60));
        // The status label's number is the button's index plus 1 and it sits 26 below the button:
        // "tianxia_haidao1" at index 7 goes with "zhuangtai8". Reordering `buttons` therefore
        // changes which label belongs to which territory.
        root.kids.push_back(Piece(kStaticText, "zhuangtai" + std::to_string(i + 1), x, y - 26, 100, 24));
    }
    const char* const labels[] = {"zhuangtai90",       "zhuangtai100",       "static_xianyang",   "static_cuizhutai",
                                  "static_weihu",      "static_hanguguan",   "static_hanqiu",     "static_yunmengze",
                                  "static_chudi",      "static_haidao",      "static_xueyu",      "static_bingyuan",
                                  "static_wangbang",   "static_banghui12",   "static_qidai",      "static_huangcheng",
                                  "static_lingdixinxi", "static_bangpai1",   "static_qizhidengji", "static_jiacheng",
                                  "static_bangqixue",  "static_zhaoyuan",    "static_mogu",       "static_manhuangdamo",
                                  "static_rongyanhuoshan", "static_banghui11", "static_txt_shijian"};
    // k fills two columns row by row. The 27 labels end at k 26, in row 13 at y 266, just above
    // the first value text, which reaches from 230 to 254. One more label still fits in that row;
    // a 29th would fall to y 248 and run into the value.
    int k = 0;
    for (const char* name : labels) {
        root.kids.push_back(Piece(kStaticText, name, 620 + 140.f * (k % 2), 500 - 18.f * (k / 2), 130, 16));
        ++k;
    }
    const char* const values[] = {"static_bangpainame", "static_dengji", "static_jiacheng1", "static_bangqi"};
    for (int i = 0; i < 4; ++i) root.kids.push_back(Piece(kStaticText, values[i], 620, 230 - 28.f * i, 260, 24));
    root.kids.push_back(Piece(kButton, "currency_btn411", 620, 20, 120, 44));
    root.kids.push_back(Piece(kButton, "currency_btn412", 760, 20, 120, 44));
    return root;
}

LayoutPiece RealmRules()
{
    LayoutPiece root = Piece(kForm, "country_tianxia_guize", 230, 120, 500, 400);
    root.kids.push_back(Piece(kStaticText, "static_txt", 20, 340, 460, 40));
    for (int i = 2; i <= 7; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 20, 340 - 48.f * (i - 1), 460, 40));
    root.kids.push_back(Piece(kButton, "currency_btn_close_u21", 450, 350, 44, 44));
    return root;
}

// The button fills its 80 by 80 form. The callers pass x 700 and 790, which leaves 10 pixels
// between the two forms when both are on screen.
LayoutPiece HudButton(const std::string& form, const std::string& button, float x)
{
    LayoutPiece root = Piece(kForm, form, x, 420, 80, 80);
    root.kids.push_back(Piece(kButton, button, 0, 0, 80, 80));
    return root;
}

LayoutPiece Vote()
{
    LayoutPiece root = Piece(kForm, "country_zhengba_toupiao", 180, 80, 600, 480);
    // Texts 1 to 11 run in two columns: odd numbers at x 20, even ones at x 310, a new row after
    // every second one. Text 11 is alone in the sixth row at y 310.
    for (int i = 1; i <= 11; ++i)
        root.kids.push_back(
            Piece(kStaticText, "static_txt" + std::to_string(i), 20 + 290.f * ((i - 1) % 2), 440 - 26.f * ((i - 1) / 2),
                  280, 24));
    // Icon numbers start at 1 and the texts under them at 12, so "buff1" goes with "static_txt12"
    // and "buff4" with "static_txt15".
    for (int i = 0; i < 4; ++i) {
        const float x = 20 + 140.f * i;
        root.kids.push_back(Piece(kIcon, "buff" + std::to_string(i + 1), x, 200, 64, 64));
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(12 + i), x, 170, 64, 24));
    }
    root.kids.push_back(Piece(kStaticText, "static_txt16", 20, 80, 560, 80));
    root.kids.push_back(Piece(kStaticText, "static_txt17", 20, 300, 560, 24));
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 550, 430, 44, 44));
    root.kids.push_back(Piece(kButton, "currency_btn411", 220, 20, 160, 44));
    return root;
}

// Uses names that also occur in the vote window, such as "static_txt1", "buff1" and
// "currency_btn_close_u1", so a cut on one of them hits both windows when the same cuts are passed
// for both.
LayoutPiece Result()
{
    LayoutPiece root = Piece(kForm, "country_zhengba_depiao", 230, 120, 500, 360);
    root.kids.push_back(Piece(kStaticText, "static_txt1", 20, 310, 460, 24));
    // The numbering continues at 8, hence i - 8 for the row: text 8 is at y 260 and text 11 at y
    // 110, all to the right of the icon.
    for (int i = 8; i <= 11; ++i)
        root.kids.push_back(Piece(kStaticText, "static_txt" + std::to_string(i), 120, 260 - 50.f * (i - 8), 360, 40));
    root.kids.push_back(Piece(kIcon, "buff1", 20, 200, 64, 64));
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 450, 310, 44, 44));
    return root;
}

// The map is created on the first call and returned by reference, so an iterator from one call may
// be compared with end() from another. A std::map is sorted by key, so SaveCountryPanelAssets
// writes in file name order, not in the order listed here: "country_zhengba_depiao.ui" comes
// before "country_zhengba_toupiao.ui".
const std::map<std::string, std::function<LayoutPiece()>>& Layouts()
{
    static const std::map<std::string, std::function<LayoutPiece()>> layouts = {
        {"country.ui", CountryPanelTree},
        {"country_tianxia.ui", CountryRealmTree},
        {"country_tianxia_guize.ui", CountryRealmRulesTree},
        {"main_toupiao.ui", CountryVoteButtonTree},
        {"main_depiao.ui", CountryResultButtonTree},
        {"country_zhengba_toupiao.ui", CountryVoteTree},
        {"country_zhengba_depiao.ui", CountryResultTree},
    };
    return layouts;
}

} // namespace

// The background image is the first child. The tab takes its four boxes first and then four pages
// in matching order, with the court as the first page.
LayoutPiece CountryPanelTree()
{
    LayoutPiece root = Piece(kForm, "country", 0, 0, 960, 640);
    root.kids.push_back(Piece(kStaticImage, "currency_frame_021", 0, 0, 960, 640));
    root.kids.push_back(Piece(kStaticText, "static_txt_jiemian", 380, 600, 200, 28));
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 910, 590, 44, 44));
    LayoutPiece tab = Piece(kTab, "lable", 0, 0, 960, 590);
    const char* const boxes[] = {"currency_labelframe211", "currency_btn501", "currency_btn502", "currency_btn503"};
    for (int i = 0; i < 4; ++i) tab.kids.push_back(Piece(kCheckbox, boxes[i], 20 + 130.f * i, 550, 120, 36));
    tab.kids.push_back(Court());
    const char* const pages[] = {"form_tianxia", "form_shachang", "form_qianxiong"};
    // These pages are written empty; their names, places and sizes are all that this layout fixes
    // for them.
    for (const char* page : pages) tab.kids.push_back(Piece(kForm, page, 30, 20, 900, 520));
    root.kids.push_back(tab);
    return root;
}

LayoutPiece CountryRealmTree() { return Realm(); }
LayoutPiece CountryRealmRulesTree() { return RealmRules(); }
LayoutPiece CountryVoteButtonTree() { return HudButton("main_toupiao", "mainUI_btn_toupiao_u1", 700); }
LayoutPiece CountryResultButtonTree() { return HudButton("main_depiao", "mainUI_btn_depiao_u1", 790); }
LayoutPiece CountryVoteTree() { return Vote(); }
LayoutPiece CountryResultTree() { return Result(); }

// An unknown name returns false before any tree is built or file written. The lookup is exact, so
// the name needs its ".ui" ending.
bool SaveCountryPanelLayout(const std::string& root, const std::string& file, const LayoutCuts& cuts)
{
    const auto found = Layouts().find(file);
    if (found == Layouts().end()) return false;
    return WriteLayoutTree(found->second(), cuts).Save(root + "/ui/960X640/" + file);
}

bool SaveCountrySheet(const std::string& root)
{
    std::vector<std::string> court = {"currency_baquan_yuxi.png", "country_queen.png", "country_daxwang.png"};
    // Each stem adds two frames, such as "taiwei_0.png" and "taiwei_1.png". With the three names
    // above that makes 15 frames of 8 by 8, while the 64 by 32 sheet has room for 32.
    for (const char* stem : {"daxwang", "liehou", "chengxiang", "taiwei", "yushi", "wanghou"}) {
        court.push_back(std::string(stem) + "_0.png");
        court.push_back(std::string(stem) + "_1.png");
    }
    return ExtendSheet(root + "/ui/country.plist", "country.pvr", FrameStrip(court, 8, 8, 64), 64, 32);
}

// The same cuts go to every layout, so leaving out "currency_btn411" removes it from the country
// window, the realm map and the vote window alike. For a cut in one file only, call
// SaveCountryPanelLayout for that file. The first failure ends the run and leaves the files
// already written.
bool SaveCountryPanelAssets(const std::string& root, const LayoutCuts& cuts, const std::vector<std::string>& buffIcons)
{
    for (const auto& l : Layouts())
        if (!SaveCountryPanelLayout(root, l.first, cuts)) return false;
    // The warning picture always takes the first frame and each icon adds one: "7" becomes
    // "buff_64_7.png". At 8 by 8 the 64 by 32 sheet holds 32 frames, so up to 31 icons fit; an
    // empty list leaves just the warning.
    std::vector<std::string> vote = {"currency_warning.png"};
    for (const std::string& icon : buffIcons) vote.push_back("buff_64_" + icon + ".png");
    return SaveCountrySheet(root) &&
           ExtendSheet(root + "/ui/tianxiadashi.plist", "tianxiadashi.pvr", FrameStrip({"currency_btn2.png"}, 8, 8), 8,
                       8) &&
           ExtendSheet(root + "/ui/currency_toupiao.plist", "currency_toupiao.pvr", FrameStrip(vote, 8, 8, 64), 64, 32);
}

} // namespace uiw
