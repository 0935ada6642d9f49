#include "ui/OtherPlayerLayouts.h"

#include "ui/CharacterLayouts.h"

namespace uiw {

namespace {

LayoutPiece P(uint8_t kind, const std::string& name, float x, float y, float w = 60, float h = 24)
{
    return CharacterPiece(kind, name, x, y, w, h);
}

void Add(LayoutPiece& to, uint8_t kind, const std::string& name, float x, float y, float w = 60, float h = 24)
{
    to.kids.push_back(P(kind, name, x, y, w, h));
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
    tab.kids.push_back(CharacterRolePage(true));
    tab.kids.push_back(CharacterAttrPage());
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
