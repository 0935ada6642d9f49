#include "ui/SkillRealmLayouts.h"

#include <algorithm>
#include <cstdint>

#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

const char* const kIcons[8] = {"wushustate_btn_chu_u1", "wushustate_btn_gao_u1",  "wushustate_btn_wu_u1",
                               "wushustate_btn_xia_u1", "wushustate_btn_yi_u1",   "wushustate_btn_ying_u1",
                               "wushustate_btn_zun_u1", "wushustate_btn_sheng_u1"};
// Per attribute row, top to bottom: name, value, bar, frame, plus, gain.
const char* const kRows[8][6] = {
    {"static_txt8", "static_txt9", "currency_frame_load4", "currency_frame_074", "currency_icon_plus4", "static_txt13"},
    {"static_txt6", "static_txt7", "currency_frame_load3", "currency_frame_073", "currency_icon_plus3", "static_txt12"},
    {"static_txt4", "static_txt5", "currency_frame_load2", "currency_frame_072", "currency_icon_plus2", "static_txt11"},
    {"static_txt2", "static_txt3", "currency_frame_load1", "currency_frame_071", "currency_icon_plus1", "static_txt10"},
    {"static_txt81", "static_txt91", "currency_frame_load41", "currency_frame_0741", "currency_icon_plus41",
     "static_txt131"},
    {"static_txt61", "static_txt71", "currency_frame_load31", "currency_frame_0731", "currency_icon_plus31",
     "static_txt121"},
    {"static_txt41", "static_txt51", "currency_frame_load21", "currency_frame_0721", "currency_icon_plus21",
     "static_txt111"},
    {"static_txt21", "static_txt31", "currency_frame_load11", "currency_frame_0711", "currency_icon_plus11",
     "static_txt101"},
};
const char* const kLineFrame = "wushustate_icon_xian.png";
const char* const kMarkFrame = "wushustate_icon_dqkqh.png";
const char* const kBarFrame = "wushustate_load.png";
const char* const kBarGround = "wushustate_frame.png";
const char* const kPlusFrame = "wushustate_plus.png";
const char* const kButtonFrame = "wushustate_btn.png";

enum Kind { kFormKind, kTextKind, kButtonKind, kImageKind, kIconKind, kBarKind };

struct Piece {
    Kind kind;
    Common c;
    std::string image;
    std::vector<Piece> kids;
};

Piece Make(Kind kind, const std::string& name, float x, float y, float w, float h, const std::string& image = "",
           bool visible = true)
{
    Piece p;
    p.kind = kind;
    p.c.name = name;
    p.c.x = x;
    p.c.y = y;
    p.c.width = w;
    p.c.height = h;
    p.c.isEnable = kind == kButtonKind || kind == kIconKind || kind == kFormKind;
    p.c.isVisible = visible;
    p.image = image;
    return p;
}

bool Kept(const std::vector<std::string>& omit, const Piece& p)
{
    return std::find(omit.begin(), omit.end(), p.c.name) == omit.end();
}

uint8_t KeptKids(const std::vector<std::string>& omit, const Piece& p)
{
    uint8_t n = 0;
    for (const Piece& k : p.kids)
        n = static_cast<uint8_t>(n + (Kept(omit, k) ? 1 : 0));
    return n;
}

void Emit(UiWriter& w, const Piece& p, const std::vector<std::string>& omit)
{
    switch (p.kind) {
    case kFormKind:
        w.Form(p.c, KeptKids(omit, p));
        for (const Piece& k : p.kids)
            if (Kept(omit, k))
                Emit(w, k, omit);
        return;
    case kTextKind: {
        StaticText t;
        static_cast<Common&>(t) = p.c;
        w.Text(t);
        return;
    }
    case kButtonKind: {
        Button b;
        static_cast<Common&>(b) = p.c;
        b.image = p.image;
        w.ButtonRec(b);
        return;
    }
    case kImageKind: {
        StaticImage s;
        static_cast<Common&>(s) = p.c;
        s.image = p.image;
        w.Image(s);
        return;
    }
    case kIconKind: {
        Icon i;
        static_cast<Common&>(i) = p.c;
        i.foreImage = p.image;
        w.IconRec(i);
        return;
    }
    case kBarKind: {
        Progress g;
        static_cast<Common&>(g) = p.c;
        g.foreImage = p.image;
        w.ProgressRec(g);
        return;
    }
    }
}

bool Save(const std::string& path, const Piece& root, const std::vector<std::string>& omit)
{
    UiWriter w;
    w.Root(root.c, KeptKids(omit, root));
    for (const Piece& k : root.kids)
        if (Kept(omit, k))
            Emit(w, k, omit);
    return w.Save(path);
}

// A bottom form: the button on the right, the named texts in two columns on the left.
Piece Lower(const std::string& name, int texts)
{
    Piece root = Make(kFormKind, name, 0, 0, kRealmLowerW, kRealmLowerH);
    root.kids.push_back(Make(kButtonKind, "currency_btn711", 560, 40, 100, 64, kButtonFrame));
    for (int n = 1; n <= texts; ++n) {
        const float x = n % 2 ? 10.f : 280.f;
        const float y = kRealmLowerH - 16.f * static_cast<float>((n + 1) / 2) - 4.f;
        root.kids.push_back(Make(kTextKind, "static_txt" + std::to_string(n), x, y, 260, 16));
    }
    return root;
}

} // namespace

std::string RealmDarkFrame(int realm)
{
    return "wushustate_btn_an" + std::to_string(realm) + ".png";
}

bool WriteRealmPageLayout(const std::string& path, const std::vector<std::string>& omit)
{
    Piece root = Make(kFormKind, "wushustate", 0, 0, kRealmPageW, kRealmPageH);
    Piece upper = Make(kFormKind, "shang", 0, kRealmUpperY, kRealmPageW, kRealmUpperH);
    for (int i = 0; i < 8; ++i) {
        const int realm = i + 1;
        const float x = kRealmIconX + kRealmIconStep * static_cast<float>(i);
        upper.kids.push_back(
            Make(kIconKind, kIcons[i], x, kRealmIconY, kRealmIconSize, kRealmIconSize, RealmDarkFrame(realm)));
        upper.kids.push_back(Make(kImageKind, "wushustate_icon_xian_0" + std::to_string(realm) + "1",
                                  x + kRealmIconSize, kRealmIconY + 27, kRealmIconStep - kRealmIconSize, 10, kLineFrame,
                                  false));
        upper.kids.push_back(Make(kImageKind, "wushustate_icon_dqkqh" + std::to_string(realm), x, kRealmIconY - 24,
                                  kRealmIconSize, 20, kMarkFrame, false));
    }
    root.kids.push_back(upper);
    root.kids.push_back(Make(kTextKind, "static_txt_jingjieshuxing_fenge", 20, 336, 200, 20));
    root.kids.push_back(Make(kTextKind, "static_txt1", 480, 336, 200, 20));
    for (int r = 0; r < 8; ++r) {
        const float y = 310.f - 20.f * static_cast<float>(r);
        root.kids.push_back(Make(kTextKind, kRows[r][0], 20, y, 100, 18));
        root.kids.push_back(Make(kTextKind, kRows[r][1], 120, y, 100, 18));
        root.kids.push_back(Make(kBarKind, kRows[r][2], 230, y, 260, 14, kBarFrame));
        root.kids.push_back(Make(kImageKind, kRows[r][3], 228, y - 2, 264, 18, kBarGround));
        root.kids.push_back(Make(kImageKind, kRows[r][4], 500, y, 16, 16, kPlusFrame));
        root.kids.push_back(Make(kTextKind, kRows[r][5], 520, y, 120, 18));
    }
    root.kids.push_back(Make(kFormKind, "xia", kRealmLowerX, kRealmLowerY, kRealmLowerW, kRealmLowerH));
    return Save(path, root, omit);
}

bool WriteRealmNotActiveLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return Save(path, Lower("wushustate_xia_weijihe", 18), omit);
}

bool WriteRealmStrongLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return Save(path, Lower("wushustate_xia_qianghua", 12), omit);
}

bool WriteRealmBreakLayout(const std::string& path, const std::vector<std::string>& omit)
{
    return Save(path, Lower("wushustate_xia_tp_wc_zg", 4), omit);
}

std::vector<std::string> RealmPageFrames()
{
    std::vector<std::string> names;
    for (int realm = 1; realm <= 8; ++realm) {
        names.push_back("wushustate_btn_" + std::to_string(realm) + ".png");
        names.push_back(RealmDarkFrame(realm));
    }
    for (const char* name : {kLineFrame, kMarkFrame, kBarFrame, kBarGround, kPlusFrame, kButtonFrame})
        names.push_back(name);
    return names;
}

bool WriteRealmPageSheet(const std::string& root)
{
    std::vector<SheetFrame> frames;
    const int side = 64;
    int at = 0;
    for (const std::string& name : RealmPageFrames()) {
        SheetFrame f;
        f.name = name;
        f.x = at % 1024;
        f.y = at / 1024 * side;
        f.w = side;
        f.h = side;
        at += side;
        frames.push_back(f);
    }
    return SaveBytes(root + "/ui/wushustate.pvr", TinyImage(1024, 1024)) &&
           SaveText(root + "/ui/wushustate.plist", SheetPlist("wushustate.pvr", frames));
}

bool WriteRealmPageLayoutFile(const std::string& root, const std::string& file, const std::vector<std::string>& omit)
{
    const std::string path = root + "/ui/960X640/" + file.substr(file.rfind('/') + 1);
    if (file == "ui/wushustate.ui")
        return WriteRealmPageLayout(path, omit);
    if (file == "ui/wushustate_xia_weijihe.ui")
        return WriteRealmNotActiveLayout(path, omit);
    if (file == "ui/wushustate_xia_qianghua.ui")
        return WriteRealmStrongLayout(path, omit);
    if (file == "ui/wushustate_xia_tp_wc_zg.ui")
        return WriteRealmBreakLayout(path, omit);
    return false;
}

bool WriteRealmPageAssets(const std::string& root)
{
    for (const char* file : {"ui/wushustate.ui", "ui/wushustate_xia_weijihe.ui", "ui/wushustate_xia_qianghua.ui",
                             "ui/wushustate_xia_tp_wc_zg.ui"})
        if (!WriteRealmPageLayoutFile(root, file))
            return false;
    return WriteRealmPageSheet(root);
}

} // namespace uiw
