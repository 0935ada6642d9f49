/*
 * Builds the skill book window, its list pages and the new-skill notice as widget trees and writes
 * them with the sheet they draw from. Layouts() maps each file name to a builder, and both the
 * file list and SaveSkillBookLayout go through that map. WriteSkillBookAssets saves these files
 * first, then the two layouts that come from other writers, then the sheet.
 */
#include "ui/SkillBookLayouts.h"

#include <functional>
#include <map>

#include "ui/AutoPlayLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"
#include "ui/RealmTipLayouts.h"
#include "ui/SkillBookTipLayouts.h"
#include "ui/SkillXinFaLayouts.h"

namespace uiw {

namespace {

using Piece = LayoutPiece;

// Texts, buttons and checkboxes get "layout " plus their name as caption. The flag passed to
// MakePiece is false for static texts and static images, and true for other kinds.
Piece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    Piece p = MakePiece(kind, name, x, y, w, h, kind != kStaticText && kind != kStaticImage);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout " + name;
    return p;
}

// The tab gets its four labels first and then its four page containers; label i goes with
// container i, so both lists must keep the same order.
Piece Book()
{
    Piece root = Make(kForm, "skill", 50, 40, 860, 560);
    root.kids.push_back(Make(kStaticText, "static_txt", 330, 520, 200, 30));
    root.kids.push_back(Make(kButton, "currency_btn_close_u1", 810, 510, 40, 40));
    root.kids.push_back(Make(kButton, "currency_btn_bangzhu_d2", 760, 510, 40, 40));
    root.kids.push_back(Make(kStaticText, "loading", 330, 260, 200, 30));
    Piece tab = Make(kTab, "lable", 0, 0, 860, 500);
    const char* const labels[] = {"skill_btn_jineng_u1", "skill_btn_jineng_u2", "skill_btn_jineng_u3",
                                  "skill_btn_jingjie_u1"};
    for (int i = 0; i < 4; ++i)
        tab.kids.push_back(Make(kCheckbox, labels[i], 20.f + 130.f * static_cast<float>(i), 450, 120, 40));
    // The containers stay empty here. At 820 x 420 they have the size of the forms ListPage
    // builds, and they end at y 440, below the labels at 450.
    for (const char* page : {"mozi_form", "xinfa_form", "xinfaskill_form", "wuxuejingjie"})
        tab.kids.push_back(Make(kForm, page, 20, 20, 820, 420));
    root.kids.push_back(tab);
    return root;
}

// Both skill-list pages share this geometry and differ only in the names passed in; the upper mark
// has the same name on both.
Piece ListPage(const char* root, const char* intro, const char* zhenQi, const char* money, const char* area,
               const char* markDown)
{
    Piece page = Make(kForm, root, 0, 0, 820, 420);
    // The area spans y 30 to 390, with the marks just outside it at 395 and 15. They are centred
    // on it: 210 + 10 = 10 + 420 / 2.
    page.kids.push_back(Make(kScroll, area, 10, 30, kSkillBookAreaW, kSkillBookAreaH));
    page.kids.push_back(Make(kStaticImage, "currency_icon_up1", 210, 395, 20, 10));
    page.kids.push_back(Make(kStaticImage, markDown, 210, 15, 20, 10));
    page.kids.push_back(Make(kStaticText, intro, 450, 300, 360, 100));
    page.kids.push_back(Make(kStaticText, zhenQi, 450, 60, 160, 30));
    page.kids.push_back(Make(kStaticText, money, 620, 60, 160, 30));
    return page;
}

// The button covers the whole 300 x 120 form, so a change of the form's size has to be made there
// too.
Piece Notice()
{
    Piece root = Make(kForm, "skill_newskill", 330, kSkillNoticeLayoutY, 300, 120);
    root.kids.push_back(Make(kButton, "currency_btn_hyaline1", 0, 0, 300, 120));
    root.kids.push_back(Make(kStaticImage, "icon1", 10, 30, 60, 60));
    root.kids.push_back(Make(kStaticText, "static_txt1", 80, 70, 210, 30));
    root.kids.push_back(Make(kStaticText, "static_txt2", 80, 30, 210, 30));
    return root;
}

// Holds builders, not finished trees, so each save works on a fresh tree. The map is created on
// the first call and returned by reference, which lets callers compare find() and end() from
// separate calls.
const std::map<std::string, std::function<Piece()>>& Layouts()
{
    static const std::map<std::string, std::function<Piece()>> layouts = {
        {"skill.ui", Book},
        {"mozi_form.ui",
         [] {
             return ListPage("form_mozi", "moziskillintro_txt", "zhenqi_txt1", "money_txt1", "mozi_flip_area",
                             "currency_icon_d1");
         }},
        {"xinfaskill_form.ui",
         [] {
             return ListPage("form_xinfaskill", "longyuanskillintro_txt", "zhenqi_txt3", "money_txt3",
                             "xinfaskill_flip_area", "currency_icon_d2");
         }},
        {"skill_newskill.ui", Notice},
    };
    return layouts;
}

} // namespace

// The order of the names is the order of the frames in the image that WriteSkillBookSheet lays
// out.
std::vector<std::string> SkillBookSheetFrames()
{
    // The heart-method page and the bless tip draw from the book's sheet too: the book loads
    // no other sheet for them.
    std::vector<std::string> frames = {"skill_bg.png", "skill_label.png", "skill_label_on.png"};
    for (const std::string& f : XinFaCommonFrames())
        frames.push_back(f);
    frames.push_back(kRealmBlessBarFrame);
    return frames;
}

// Names come out sorted, as the map keeps its keys, not in the order they are listed in Layouts().
std::vector<std::string> SkillBookLayoutFiles()
{
    std::vector<std::string> files;
    for (const auto& entry : Layouts())
        files.push_back(entry.first);
    return files;
}

// An unknown file returns false before anything is written. With an empty `omit` the cuts keep
// their defaults.
bool SaveSkillBookLayout(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    const auto it = Layouts().find(file);
    if (it == Layouts().end())
        return false;
    LayoutCuts cuts;
    cuts.without.insert(omit.begin(), omit.end());
    return WriteLayoutTree(it->second(), cuts).Save(root + "/ui/960X640/" + file);
}

// Lays the frames side by side in one row of 32 x 32 cells: the first three start at x 0, 32 and
// 64. After the loop x is the total width, which is what the image is created with, so image and
// plist agree for whatever number of frames the list holds.
bool WriteSkillBookSheet(const std::string& root)
{
    std::vector<SheetFrame> frames;
    int x = 0;
    for (const std::string& name : SkillBookSheetFrames()) {
        SheetFrame f;
        f.name = name;
        f.x = x;
        f.w = 32;
        f.h = 32;
        x += 32;
        frames.push_back(f);
    }
    return SaveBytes(root + "/ui/skill.pvr", TinyImage(static_cast<uint32_t>(x), 32)) &&
           SaveText(root + "/ui/skill.plist", SheetPlist("skill.pvr", frames));
}

// Stops at the first failure and leaves the files already written.
bool WriteSkillBookAssets(const std::string& root)
{
    for (const std::string& file : SkillBookLayoutFiles())
        if (!SaveSkillBookLayout(root, file))
            return false;
    // WriteItemsBarLayout takes the full path of its file, while the other writers take the root
    // and add the folders themselves.
    return WriteItemsBarLayout(root + "/ui/960X640/itemsbar.ui") && SaveSkillBookTipLayout(root, "skillbtn.ui") &&
           WriteSkillBookSheet(root);
}

} // namespace uiw
