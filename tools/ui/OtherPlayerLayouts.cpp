#include "ui/OtherPlayerLayouts.h"

#include "ui/CharacterLayouts.h"

namespace uiw {

namespace {

LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w = 60, float h = 24)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h,
                              kind == kButton || kind == kIcon || kind == kCheckbox || kind == kForm || kind == kTab);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout " + name;
    return p;
}

void Add(LayoutPiece& to, uint8_t kind, const std::string& name, float x, float y, float w = 60, float h = 24)
{
    to.kids.push_back(P(kind, name, x, y, w, h));
}

LayoutPiece RolePage()
{
    LayoutPiece page = P(kForm, "form1", 0, 0, 960, 560);
    Add(page, kIcon, "icon_shenqi", 40, 480, 48, 48);
    Add(page, kStaticImage, "player_frame1", 36, 476, 56, 56);
    Add(page, kStaticText, "static_txt1", 380, 500, 200, 24);
    Add(page, kStaticText, "static_txt2", 380, 470, 200, 24);
    Add(page, kStaticText, "static_txt_bhmc_1", 380, 440, 200, 24);
    Add(page, kIcon, "player_print_player", 380, 120, 200, 300);
    Add(page, kIcon, "player_print_weaponmale", 380, 120, 200, 300);
    Add(page, kIcon, "player_print_weaponfamale", 380, 120, 200, 300);
    Add(page, kIcon, "player_print_qizhi", 600, 360, 60, 80);
    const char* const digits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"};
    for (int i = 0; i < 10; ++i)
        Add(page, kStaticImage, std::string("currency_no_2_") + digits[i], 400.f + 16.f * static_cast<float>(i), 60, 16,
            24);
    const std::vector<std::string>& suffixes = CharacterSlotSuffixes();
    for (size_t i = 0; i < suffixes.size(); ++i) {
        const float x = i < 5 ? 240.f : 660.f;
        const float y = 420.f - 80.f * static_cast<float>(i % 5);
        const std::string& s = suffixes[i];
        Add(page, kIcon, "icon_" + s, x, y, 64, 64);
        Add(page, kStaticImage, "currency_item_yellow_" + s, x + 2, y + 46, 16, 16);
        Add(page, kStaticImage, "currency_item_blue_" + s, x + 20, y + 46, 16, 16);
        Add(page, kStaticImage, "currency_item_purple_" + s, x + 38, y + 46, 16, 16);
        Add(page, kStaticImage, "currency_item_wron_" + s, x + 2, y + 2, 16, 16);
        Add(page, kStaticImage, "currency_item_lock_" + s, x + 46, y + 2, 16, 16);
    }
    return page;
}

LayoutPiece AttrPage()
{
    LayoutPiece page = P(kForm, "form_sx", 0, 0, 960, 560);
    for (int i = 3; i <= 36; ++i) {
        const bool label = i % 2 == 1;
        Add(page, kStaticText, "static_txt" + std::to_string(i), label ? 300.f : 480.f,
            520.f - 28.f * static_cast<float>((i - 3) / 2), 170, 24);
    }
    return page;
}

} // namespace

LayoutPiece OtherPlayerTree()
{
    LayoutPiece root = MakePiece(kForm, kOtherPlayerForm, 0, 0, 960, 640, true);
    Add(root, kButton, "currency_btn_close_u1", 910, 590, 44, 44);
    Add(root, kButton, "currency_btn_carmine_u1", 760, 590, 120, 44);
    Add(root, kIcon, "icon1_wuxuejingjie", 40, 580, 48, 48);
    LayoutPiece tab = P(kTab, "lable", 0, 0, 960, 590);
    const char* const boxes[] = {"player_btn_juese_u1", "ability_btn_shuxing_u1", "mounts_btn_bqzq_u1"};
    for (int i = 0; i < 3; ++i)
        Add(tab, kCheckbox, boxes[i], 20.f + 130.f * static_cast<float>(i), 560, 120, 30);
    tab.kids.push_back(RolePage());
    tab.kids.push_back(AttrPage());
    tab.kids.push_back(P(kForm, "form_zq", 0, 0, 960, 560));
    root.kids.push_back(tab);
    return root;
}

bool SaveOtherPlayerAssets(const std::string& root, const LayoutCuts& cuts)
{
    return WriteLayoutTree(OtherPlayerTree(), cuts).Save(root + "/ui/960X640/otherplayer.ui");
}

LayoutPiece OtherPlayerMenuTree()
{
    LayoutPiece root = MakePiece(kForm, kOtherPlayerMenuForm, 820, 100, 130, 420, true);
    for (int i = 1; i <= 7; ++i)
        Add(root, kButton, "btn" + std::to_string(i), 5, 420.f - 58.f * static_cast<float>(i), 120, 50);
    return root;
}

bool SaveOtherPlayerMenuAssets(const std::string& root, const LayoutCuts& cuts)
{
    return WriteLayoutTree(OtherPlayerMenuTree(), cuts).Save(root + "/ui/960X640/main_jiaohu3.ui");
}

LayoutPiece GuildFlagTipTree()
{
    LayoutPiece root = MakePiece(kForm, kGuildFlagTipForm, 0, 0, 300, 400, true);
    Add(root, kButton, "currency_btn_close_u21", 260, 360, 36, 36);
    Add(root, kStaticText, "static_txt", 20, 360, 200, 24);
    for (int i = 2; i <= 32; ++i)
        if (i <= 20 || i == 31 || i == 32)
            Add(root, kStaticText, "static_txt" + std::to_string(i), i % 2 ? 20.f : 150.f,
                380.f - 11.f * static_cast<float>(i), 120, 10);
    return root;
}

bool SaveGuildFlagTipAssets(const std::string& root, const LayoutCuts& cuts)
{
    return WriteLayoutTree(GuildFlagTipTree(), cuts).Save(root + "/ui/960X640/player_qi_tips.ui");
}

} // namespace uiw
