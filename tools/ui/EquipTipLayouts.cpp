/*
 * Lays out the equipment tip and its attribute list as widget trees, turns them into UiWriters and
 * saves them as two files. Both layouts take the same options, but the tip reads without and
 * width, the list reads listWithout, and asText applies to both. In the list the pieces are placed
 * at y 0, so its tree fixes columns and sizes but no vertical order. EquipTipTexts is a separate
 * table of ids and texts that the layouts do not use.
 */
#include "ui/EquipTipLayouts.h"

#include "ui/LayoutTree.h"

namespace uiw {

namespace {

// enable defaults to false, so forms, buttons and the scroll area have to pass true themselves.
// The text is set for images and forms too, which gives a widget named in asText a caption when it
// is written as a text.
LayoutPiece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h, bool enable = false)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, enable);
    p.text = "layout:" + name;
    return p;
}

LayoutCuts Cuts(const std::set<std::string>& without, const std::set<std::string>& asText)
{
    LayoutCuts cuts;
    cuts.without = without;
    cuts.asText = asText;
    return cuts;
}

// A row of widgets of one kind, from left to right.
void Row(LayoutPiece& root, uint8_t kind, const std::string& prefix, int first, int last, float x, float step,
         float side)
{
    // last is included, and the number follows the prefix directly: "currency_icon_emptystar1"
    // with 1 to 10 gives currency_icon_emptystar11 to currency_icon_emptystar110. The offset
    // counts from first, so the first widget stands at x whatever its number.
    for (int i = first; i <= last; ++i)
        root.kids.push_back(Make(kind, prefix + std::to_string(i), x + static_cast<float>(i - first) * step, 0, side,
                                 side));
}

// Widgets of one kind stacked at one x.
void Column(LayoutPiece& root, uint8_t kind, std::initializer_list<const char*> names, float x, float w, float h)
{
    for (const char* name : names)
        root.kids.push_back(Make(kind, name, x, 0, w, h));
}

} // namespace

UiWriter EquipTipLayout(const EquipTipLayoutOptions& options)
{
    // The width affects the form and the close button alone; the other pieces have fixed places.
    // The scroll area ends at x 290, so a smaller width lets it stick out of the form.
    const float w = static_cast<float>(options.width);
    LayoutPiece root = Make(kForm, "form_weapon", 0, 0, w, kEquipTipHeight, true);
    LayoutPiece icon = Make(kForm, "form", 10, 340, 90, 90, true);
    // 60 in a form of 90 leaves 15 on each side; the grid takes the same rectangle as the item.
    icon.kids.push_back(Make(kStaticImage, "item", 15, 15, 60, 60));
    icon.kids.push_back(Make(kStaticImage, "currency_grid_611", 15, 15, 60, 60));
    root.kids.push_back(icon);
    root.kids.push_back(Make(kStaticImage, "tips_frame_purple1", 10, 340, 90, 90));
    // Keeps 5 between the button and the right edge: at width 300 it runs from 255 to 295.
    root.kids.push_back(Make(kButton, "currency_btn_close_u1", w - 45, 400, 40, 40, true));
    root.kids.push_back(Make(kStaticText, "item_txt", 110, 400, 140, 30));
    root.kids.push_back(Make(kStaticImage, "currency_no_2_31", 250, 370, 20, 20));
    root.kids.push_back(Make(kStaticImage, "tips_print_yizhuangbei1", 200, 340, 60, 30));
    root.kids.push_back(Make(kStaticImage, "tips_print_yibangding1", 200, 305, 60, 30));
    root.kids.push_back(Make(kStaticText, "type_txt", 110, 370, 120, 24));
    root.kids.push_back(Make(kStaticText, "requirelevel_txt", 110, 345, 120, 24));
    root.kids.push_back(Make(kStaticText, "requiresex_txt", 110, 320, 120, 24));
    root.kids.push_back(Make(kStaticText, "now_txt", 10, 290, 80, 24));
    root.kids.push_back(Make(kStaticText, "nownumber_txt", 90, 290, 70, 24));
    root.kids.push_back(Make(kStaticImage, "currency_icon_plus1", 160, 290, 20, 20));
    root.kids.push_back(Make(kStaticText, "up10_txt", 10, 265, 80, 24));
    root.kids.push_back(Make(kStaticText, "up10number_txt", 90, 265, 70, 24));
    root.kids.push_back(Make(kStaticImage, "currency_icon_minus1", 160, 265, 20, 20));
    // As wide as the list form, so the list fits across, while 200 of its 600 height is in view.
    // The two marks that follow stand 2 outside the area, which spans y 60 to 260, and are centred
    // on it at x 150.
    root.kids.push_back(Make(kScroll, "flip_area", kEquipScrollX, kEquipScrollY, kEquipScrollW, kEquipScrollH, true));
    root.kids.push_back(Make(kStaticImage, "currency_icon_u1", 140, 262, 20, 10));
    root.kids.push_back(Make(kStaticImage, "currency_icon_d1", 140, 48, 20, 10));
    root.kids.push_back(Make(kButton, "currency_btn_show_u1", 10, 5, 60, 40, true));
    root.kids.push_back(Make(kStaticText, "show_txt", 10, 5, 60, 40));
    root.kids.push_back(Make(kButton, "fix_btn", 80, 5, 60, 40, true));
    root.kids.push_back(Make(kButton, "discard_btn", 150, 5, 60, 40, true));
    // Same rectangle as fix_btn, so showing both at once puts one over the other.
    root.kids.push_back(Make(kButton, "unfix_btn", 80, 5, 60, 40, true));
    root.kids.push_back(Make(kButton, "buy_btn", 220, 5, 60, 40, true));
    return WriteLayoutTree(root, Cuts(options.without, options.asText), 10);
}

UiWriter EquipListLayout(const EquipTipLayoutOptions& options)
{
    // The width is the constant and not options.width: a wider tip still gets a 280 wide list.
    LayoutPiece root = Make(kForm, "form_message", 0, 0, kEquipListWidth, 600, true);
    // The price.
    root.kids.push_back(Make(kStaticText, "sellprice_txt", 15, 0, 90, 23));
    root.kids.push_back(Make(kStaticText, "pricenum_txt", 110, 0, 80, 23));
    root.kids.push_back(Make(kStaticImage, "currency_icon_money11", 195, 0, 20, 20));
    // The strengthen row.
    root.kids.push_back(Make(kStaticImage, "currency_item_yellow1", 0, 0, kEquipListWidth, 26));
    root.kids.push_back(Make(kStaticText, "intensify_txt", 5, 0, 90, 23));
    // Ten images at a step of 17 start at x 100 to 253, and the last ends at 269, inside the 280
    // of the form.
    Row(root, kStaticImage, "currency_icon_emptystar1", 1, 10, 100, 17, 16);
    // The base lines: bullets, names, values, bonuses.
    Column(root, kStaticImage,
           {"currency_icon_lingxing10", "currency_icon_lingxing9", "currency_icon_lingxing8", "currency_icon_lingxing7",
            "currency_icon_lingxing6", "currency_icon_lingxing5", "currency_icon_lingxing4", "currency_icon_lingxing3"},
           2, 10, 10);
    Column(root, kStaticText,
           {"hit_txt", "def_txt", "attackspeed_txt", "life_txt", "tili_txt", "neili_txt", "dodge_txt", "Crit_txt"}, 15,
           90, 23);
    // The columns do not overlap: bullets 2 to 12, names 15 to 105, values 110 to 170, bonuses 175
    // to 245. Widget names are literal and cannot be derived from one another: liefnumber1_txt
    // here goes with lifenumber2_txt in the next column.
    Column(root, kStaticText,
           {"hitnumber1_txt", "defnumber1_txt", "attackspeednumber1_txt", "liefnumber1_txt", "tiliinumber1_txt",
            "neilinumber1_txt", "dodgenumber1_txt", "critnumber1_txt"},
           110, 60, 23);
    Column(root, kStaticText,
           {"hitnumber2_txt", "defnumber2_txt", "attackspeednumber2_txt", "lifenumber2_txt", "tilinumber2_txt",
            "neilinumber2_txt", "dodgenumber2_txt", "critnumber2_txt"},
           175, 70, 23);
    // The appended head, bullets and lines.
    root.kids.push_back(Make(kStaticImage, "currency_item_blue1", 0, 0, kEquipListWidth, 26));
    root.kids.push_back(Make(kStaticText, "maxadd_txt", 5, 0, 90, 23));
    Row(root, kStaticImage, "currency_icon_attributelempty", 1, 6, 100, 17, 16);
    // Six bullets for the six lines below; their numbers do not ascend, so a counted loop could
    // not produce this order.
    Column(root, kStaticImage,
           {"currency_icon_lingxing21", "currency_icon_lingxing2", "currency_icon_lingxing22", "currency_icon_lingxing24",
            "currency_icon_lingxing23", "currency_icon_lingxing25"},
           2, 10, 10);
    Column(root, kStaticText,
           {"attribute_txt", "attribute1_txt", "attribute2_txt", "attribute3_txt", "attribute4_txt", "attribute5_txt"}, 15,
           250, 23);
    // The gem head, sockets, frames, bullets and lines.
    root.kids.push_back(Make(kStaticImage, "currency_item_purple1", 0, 0, kEquipListWidth, 26));
    root.kids.push_back(Make(kStaticText, "maxinlay_txt", 5, 0, 90, 23));
    {
        const char* sockets[] = {"currency_icon_redxiangqian1", "currency_icon_purplexiangqian1",
                                 "currency_icon_yellowxiangqian1", "currency_icon_greenxiangqian1",
                                 "currency_icon_bluexiangqian1"};
        // A 16 wide socket at 104 + 30 * i is centred across the 24 wide frame that Row puts at
        // 100 + 30 * i, with 4 left on both sides. The two steps must stay equal.
        for (int i = 0; i < 5; ++i)
            root.kids.push_back(Make(kStaticImage, sockets[i], 104 + static_cast<float>(i) * 30, 0, 16, 16));
    }
    Row(root, kStaticImage, "currency_icon_wuxiangqian", 1, 5, 100, 30, 24);
    Column(root, kStaticImage,
           {"currency_icon_lingxing1", "currency_icon_lingxing15", "currency_icon_lingxing14", "currency_icon_lingxing13",
            "currency_icon_lingxing12"},
           2, 10, 10);
    Column(root, kStaticText, {"gem_txt", "gem1_txt", "gem2_txt", "gem3_txt", "gem4_txt"}, 15, 250, 23);
    return WriteLayoutTree(root, Cuts(options.listWithout, options.asText));
}

bool SaveEquipTipLayouts(const std::string& root, const EquipTipLayoutOptions& options)
{
    // "message.ui" is not written if "weapon.ui" fails.
    return EquipTipLayout(options).Save(root + "/ui/960X640/weapon.ui") &&
           EquipListLayout(options).Save(root + "/ui/960X640/message.ui");
}

std::vector<std::pair<int, std::string>> EquipTipTexts()
{
    // Ids are unique and ascend with gaps, but texts repeat: 100820033 and 100820050 read the
    // same, as do 100820034 and 100820051. Entries are told apart by id, so both of a pair have to
    // stay.
    return {{100810005, "出售价格"}, {100810006, "当前战力"}, {100810007, "强化10级战力"},
            {100820001, "卸下"},     {100820002, "装备"},     {100820003, "丢弃"},
            {100820004, "需求等级："}, {100820005, "需求性别："}, {100820006, "男"},
            {100820007, "女"},       {100820008, "通用"},     {100820009, "武器"},
            {100820010, "衣服"},     {100820011, "头盔"},     {100820012, "腰带"},
            {100820013, "鞋子"},     {100820014, "护腕"},     {100820015, "项链"},
            {100820016, "戒指"},     {100820017, "玉佩"},     {100820018, "护符"},
            {100820019, "购买"},     {100820030, "攻击"},     {100820031, "防御"},
            {100820032, "生命"},     {100820033, "闪避"},     {100820034, "暴击"},
            {100820043, "攻速"},     {100820044, "移速"},     {100820045, "附加属性"},
            {100820046, "完美附加"}, {100820048, "内力"},     {100820049, "体力"},
            {100820050, "闪避"},     {100820051, "暴击"},     {100820052, "强化"},
            {100820053, "满级强化"}};
}

} // namespace uiw
