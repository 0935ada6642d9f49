/*
 * Builds the layouts of the open-server event windows, their main-screen buttons, tabs, rows and
 * cells, and writes them under an asset root. Each builder returns one tree; SaveOpenServerLayout
 * picks the builder by file name, leaves out the unwanted widgets and saves the result, and two
 * group functions call it for a fixed series of files. The builders share no state, but some sizes
 * have to agree: a tab or page form is as large as the empty form its window keeps for it.
 */
#include "ui/OpenServerLayouts.h"

#include "ui/LayoutTree.h"

namespace uiw {

namespace {

// The text is made from the name for every kind, so a builder that wants a blank widget clears it
// afterwards. A piece is disabled unless the caller passes enable.
LayoutPiece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h, bool enable = false)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, enable);
    p.text = "layout:" + name;
    return p;
}

// One builder serves both purchase windows: batch changes the form's name and adds one button, and
// the rest is the same. In the row at y = 130 the reduce button, the number box and the add button
// end at x = 310, which leaves 320 to 380 free for the extra button.
LayoutPiece CycleBuy(bool batch = false)
{
    LayoutPiece root = Make(kForm, batch ? "form_loop_pay2" : "form_loop_pay1", 280, 160, 400, 320, true);
    if (batch)
        root.kids.push_back(Make(kButton, "currency_btn711", 320, 130, 60, 36, true));
    root.kids.push_back(Make(kStaticImage, "currency_grid_11", 40, 200, 60, 60));
    root.kids.push_back(Make(kStaticText, "static_txt_mc", 120, 220, 240, 30));
    // An edit box in spite of the name's prefix, so it is made enabled like the buttons beside it.
    root.kids.push_back(Make(kEditbox, "static_txt_sz", 150, 130, 100, 36, true));
    root.kids.push_back(Make(kButton, "batch_btn_reduce_u1", 90, 130, 50, 36, true));
    root.kids.push_back(Make(kButton, "batch_btn_add_u1", 260, 130, 50, 36, true));
    root.kids.push_back(Make(kButton, "batch_btn_use_u1", 140, 30, 120, 44, true));
    root.kids.push_back(Make(kButton, "currency_btn_close_u1", 350, 270, 44, 44, true));
    return root;
}

// The button sits centred in its form, 8 + 64 + 8 = 80 on both axes, and has its text cleared so
// that it carries no caption.
LayoutPiece CycleEntry()
{
    LayoutPiece root = Make(kForm, "form_main_loop", 700, 420, 80, 80, true);
    LayoutPiece button = Make(kButton, "mainUI_btn_huodong_u1", 8, 8, 64, 64, true);
    button.text.clear();
    root.kids.push_back(button);
    return root;
}

// Three reward columns with captions above them. Icons and locks are written hidden and the claim
// buttons disabled, so they stay that way until the code that opens the window changes them.
LayoutPiece HorseRank()
{
    LayoutPiece root = Make(kForm, "form_newevent_mounts", 0, 0, 700, 460, true);
    root.kids.push_back(Make(kStaticText, "static_txt_shang_ny", 120, 420, 300, 24));
    root.kids.push_back(Make(kStaticText, "static_txt_shang_sysj", 420, 420, 260, 24));
    for (int n = 1; n <= 3; ++n) {
        // The columns start at x = 40, 260 and 480; the last claim button, 120 wide, ends at 600
        // in a form of 700.
        const float x = 40.f + 220.f * static_cast<float>(n - 1);
        const std::string k = std::to_string(n);
        LayoutPiece icon = Make(kIcon, "icon_d" + k, x, 200, 60, 60, true);
        icon.text.clear();
        // Flags have to be set before push_back, which stores a copy; a change to the local piece
        // after that would not reach the tree.
        icon.c.isVisible = false;
        root.kids.push_back(icon);
        LayoutPiece lock = Make(kStaticImage, "currency_item_lock" + k, x, 200, 20, 20);
        lock.c.isVisible = false;
        root.kids.push_back(lock);
        root.kids.push_back(Make(kStaticText, "static_txt_d" + k + "sz", x, 180, 60, 20));
        LayoutPiece get = Make(kButton, "currency_btn41" + k, x, 60, 120, 44, true);
        get.c.isEnable = false;
        root.kids.push_back(get);
        root.kids.push_back(Make(kStaticText, "static_txt_xwyd" + k, x, 130, 160, 24));
        root.kids.push_back(Make(kStaticText, "static_txt_xia_d" + k, x, 280, 160, 24));
    }
    // The name has the byte 0x1F between its two halves. A lookup by name, or an entry in
    // `without`, has to contain that byte too to be equal to it.
    root.kids.push_back(Make(kStaticText, std::string("static_txt") + '\x1F' + "_zhong_nrts", 40, 340, 300, 24));
    root.kids.push_back(Make(kStaticText, "static_txt_zhong_nr", 40, 370, 600, 24));
    root.kids.push_back(Make(kStaticText, "static_txt_shang_sj", 20, 420, 100, 24));
    root.kids.push_back(Make(kStaticText, "static_txt_shang_by", 20, 440, 300, 20));
    return root;
}

// Uses the same three columns as HorseRank, but has no lock marks, leaves the icons' visibility
// alone and keeps the claim buttons enabled.
LayoutPiece TopLevel()
{
    LayoutPiece root = Make(kForm, "form_newevent_level", 0, 0, 700, 460, true);
    root.kids.push_back(Make(kStaticText, "static_txt_shang_ny", 120, 420, 300, 24));
    root.kids.push_back(Make(kStaticText, "static_txt_shang_sysj", 420, 420, 260, 24));
    // The first name has no number while the next two end in 2 and 3, so the names come from a
    // table and are not built from n as in HorseRank.
    const char* holders[] = {"static_txt_xwyd", "static_txt_xwyd2", "static_txt_xwyd3"};
    for (int n = 1; n <= 3; ++n) {
        const float x = 40.f + 220.f * static_cast<float>(n - 1);
        const std::string k = std::to_string(n);
        LayoutPiece icon = Make(kIcon, "icon_d" + k, x, 200, 60, 60, true);
        icon.text.clear();
        root.kids.push_back(icon);
        root.kids.push_back(Make(kStaticText, "static_txt_d" + k + "sz", x, 180, 60, 20));
        root.kids.push_back(Make(kButton, "currency_btn41" + k, x, 60, 120, 44, true));
        root.kids.push_back(Make(kStaticText, holders[n - 1], x, 130, 160, 24));
        root.kids.push_back(Make(kStaticText, "static_txt_xia_d" + k, x, 280, 160, 24));
    }
    root.kids.push_back(Make(kStaticText, std::string("static_txt") + '\x1F' + "_zhong_nrts", 40, 340, 300, 24));
    root.kids.push_back(Make(kStaticText, "static_txt_zhong_nr", 40, 370, 600, 24));
    root.kids.push_back(Make(kStaticText, "static_txt_shang_sj", 20, 420, 100, 24));
    root.kids.push_back(Make(kStaticText, "static_txt_shang_by", 20, 440, 300, 20));
    return root;
}

// Four reward columns share a single claim button, which is written disabled. Icons and locks
// start hidden here too.
LayoutPiece FirstKing()
{
    LayoutPiece root = Make(kForm, "form_newevent_kingworld", 0, 0, 700, 460, true);
    for (int n = 1; n <= 4; ++n) {
        // Four columns need a tighter step than the three of the other tabs: 40, 190, 340 and 490.
        const float x = 40.f + 150.f * static_cast<float>(n - 1);
        const std::string k = std::to_string(n);
        LayoutPiece icon = Make(kIcon, "icon_djk_" + k, x, 200, 60, 60, true);
        icon.text.clear();
        icon.c.isVisible = false;
        root.kids.push_back(icon);
        root.kids.push_back(Make(kStaticImage, "currency_item_wron" + k, x, 240, 20, 20));
        // The lock takes the lower right corner of the 60 x 60 icon, the other mark the upper left
        // one, so the two do not cover each other.
        LayoutPiece lock = Make(kStaticImage, "currency_item_lock" + k, x + 40, 200, 20, 20);
        lock.c.isVisible = false;
        root.kids.push_back(lock);
        root.kids.push_back(Make(kStaticText, "static_txt_gesz_" + k, x, 180, 60, 20));
    }
    LayoutPiece get = Make(kButton, "currency_btn412", 290, 60, 120, 44, true);
    get.c.isEnable = false;
    root.kids.push_back(get);
    const char* captions[] = {"static_txt_liji",     "static_txt_ewjl",     "static_txt_viplx",   "static_txt_hdnr",
                              "static_txt_shang_ny", "static_txt_shang_sj", "static_txt_shang_by"};
    // The captions are stacked upwards, 22 apart. The seventh starts at 300 + 6 * 22 = 432 and
    // ends at 452, inside the form's 460; an eighth would reach 474 and leave it.
    float y = 300;
    for (const char* c : captions) {
        root.kids.push_back(Make(kStaticText, c, 40, y, 500, 20));
        y += 22;
    }
    return root;
}

// One reward box of 60 x 60. Its two marks fill the upper corners, x 0 to 20 and 40 to 60, and
// both start hidden, so a fresh cell shows neither.
LayoutPiece RewardCell()
{
    LayoutPiece root = Make(kForm, "zone_pass_grid", 0, 0, 60, 60, true);
    root.kids.push_back(Make(kIcon, "icon_tb", 2, 2, 56, 56, true));
    root.kids.push_back(Make(kStaticText, "static_txt_11", 2, 0, 56, 16));
    LayoutPiece wrong = Make(kStaticImage, "currency_item_wron1", 0, 40, 20, 20);
    wrong.c.isVisible = false;
    root.kids.push_back(wrong);
    LayoutPiece lock = Make(kStaticImage, "currency_item_lock1", 40, 40, 20, 20);
    lock.c.isVisible = false;
    root.kids.push_back(lock);
    return root;
}

LayoutPiece HubWindow()
{
    LayoutPiece root = Make(kForm, "newevent", 60, 40, 840, 560, true);
    // The checkboxes are children of the group, not of the window. The group has to be filled
    // before it is pushed, because the push copies it together with the children it has at that
    // time.
    LayoutPiece group = Make(kRadioGroup, "radio_group", 40, 470, 760, 50, true);
    group.text.clear();
    // Laid out 141 apart; the hub packs the available ones from the first place.
    for (int n = 1; n <= 6; ++n)
        group.kids.push_back(
            Make(kCheckbox, "currency_btn_banner4_u" + std::to_string(n), 141.f * static_cast<float>(n - 1), 0, 110, 44, true));
    root.kids.push_back(group);
    for (int n = 1; n <= 6; ++n) {
        // The marks hang on the window and not on the group, so the group's own x of 40 is added
        // to the step of 141. Mark 3 is at 40 + 282 = 322, level with the laid-out place of
        // checkbox 3.
        LayoutPiece mark = Make(kStaticImage, "currency_icon_tuijian" + std::to_string(n), 40.f + 141.f * static_cast<float>(n - 1), 500, 24, 24);
        mark.text.clear();
        mark.c.isVisible = false;
        root.kids.push_back(mark);
    }
    root.kids.push_back(Make(kButton, "btn_close", 786, 506, 50, 50, true));
    root.kids.push_back(Make(kStaticText, "static_txt_bt", 320, 526, 200, 30));
    // This empty form has the 700 x 460 of the tab forms, such as HorseRank and TopVip, whose
    // roots start at (0, 0). A change of size here has to be made in those builders too.
    LayoutPiece content = Make(kForm, "form_neirong", 70, 10, 700, 460, true);
    content.text.clear();
    root.kids.push_back(content);
    return root;
}

// The form covers x 620 to 700 and so starts right where the holiday button's form, 540 to 620,
// ends.
LayoutPiece HubButton()
{
    LayoutPiece root = Make(kForm, "form_main_kaifu", 620, 520, 80, 80, true);
    LayoutPiece button = Make(kButton, "main_btn_kaifuhuodong_u1", 8, 8, 64, 64, true);
    button.text.clear();
    root.kids.push_back(button);
    return root;
}

// The offer panel: an empty form on the left, two texts and a strip on the right, and the two
// action buttons along the bottom.
LayoutPiece HolidayPanel()
{
    LayoutPiece root = Make(kForm, "firstrecharge", 130, 70, 700, 500, true);
    root.kids.push_back(Make(kButton, "currency_btn_close_u21", 650, 450, 44, 44, true));
    root.kids.push_back(Make(kButton, "activity_btn_go_u1", 380, 30, 130, 48, true));
    root.kids.push_back(Make(kButton, "currency_btn211", 540, 30, 130, 48, true));
    root.kids.push_back(Make(kStaticImage, "activity_icon_downarrow1", 600, 90, 30, 30));
    // Made without enable, unlike the empty forms of the hub, the recurring panel and the discount
    // panel.
    LayoutPiece pet = Make(kForm, "form1", 40, 120, 200, 260);
    pet.text.clear();
    root.kids.push_back(pet);
    root.kids.push_back(Make(kStaticText, "static_txt1", 280, 400, 380, 30));
    root.kids.push_back(Make(kStaticText, "static_txt2", 280, 300, 380, 90));
    // The strip spans x 300 to 600, with its edge marks ending at 296 and starting at 604, so a
    // wider strip would run under them.
    LayoutPiece area = Make(kScroll, "flip_area1", 300, 150, 300, 70, true);
    area.text.clear();
    root.kids.push_back(area);
    root.kids.push_back(Make(kStaticImage, "currency_icon_left11", 280, 170, 16, 30));
    root.kids.push_back(Make(kStaticImage, "currency_icon_right1", 604, 170, 16, 30));
    return root;
}

// With a height of 80 at y = 560 the form ends at 640, the full height of the design.
LayoutPiece HolidayButton()
{
    // Above the holiday panel and left of the open-server button, not in the top right
    // corner: the button is made again after each zone and then stands over the windows
    // open at that moment, whose close buttons sit in that corner.
    LayoutPiece root = Make(kForm, "form_main_nextfirstrecharge", 540, 560, 80, 80, true);
    LayoutPiece button = Make(kButton, "mainUI_btn_nextfirstrecharge", 8, 8, 64, 64, true);
    button.text.clear();
    root.kids.push_back(button);
    return root;
}

// A window with a row of tabs on top, a list of labels on the left and the chosen page on the
// right. It ends at x = 40 + 640 = 680, and the entry button of CycleEntry starts at 700.
LayoutPiece CyclePanel()
{
    // Left of the main-screen buttons on the right, so their taps still reach them.
    LayoutPiece root = Make(kForm, "loop", 40, 30, 640, 580, true);
    root.kids.push_back(Make(kButton, "currency_btn_close_u1", 586, 526, 50, 50, true));
    root.kids.push_back(Make(kStaticText, "static_txt1", 220, 540, 200, 30));
    // The notice lies within the area of the page form, x 210 to 630, so it starts hidden and does
    // not cover a page.
    LayoutPiece notice = Make(kStaticText, "static_txt2", 220, 280, 300, 30);
    notice.c.isVisible = false;
    root.kids.push_back(notice);
    LayoutPiece group = Make(kRadioGroup, "radiogroup", 20, 480, 600, 44, true);
    group.text.clear();
    // Eight boxes 70 wide with a step of 74: the last runs from 518 to 588 in a group of 600, so a
    // ninth would not fit.
    for (int n = 1; n <= 8; ++n)
        group.kids.push_back(Make(kCheckbox, "currency_btn50" + std::to_string(n), 74.f * static_cast<float>(n - 1), 0, 70, 44, true));
    root.kids.push_back(group);
    // The list is 180 wide, the width of a CycleLabel form, and a label's height of 50 lets eight
    // whole ones show in its 440.
    LayoutPiece labels = Make(kScroll, "flip_area1", 20, 20, 180, 440, true);
    labels.text.clear();
    root.kids.push_back(labels);
    // Has the 420 x 440 of the CyclePage form, so a page fills it exactly.
    LayoutPiece page = Make(kForm, "form1", 210, 20, 420, 440, true);
    page.text.clear();
    root.kids.push_back(page);
    return root;
}

// The button covers the whole form, so a tap anywhere on the label falls within it. The two marks
// have no text and are pushed after the button.
LayoutPiece CycleLabel()
{
    LayoutPiece root = Make(kForm, "loop_btn", 0, 0, 180, 50, true);
    LayoutPiece button = Make(kButton, "currency_btn411", 0, 0, 180, 50, true);
    root.kids.push_back(button);
    LayoutPiece recommend = Make(kStaticImage, "loop_tuijian1", 150, 30, 20, 20);
    recommend.text.clear();
    root.kids.push_back(recommend);
    LayoutPiece reach = Make(kStaticImage, "loop_yidacheng1", 4, 30, 20, 20);
    reach.text.clear();
    root.kids.push_back(reach);
    return root;
}

// The period, countdown, list and captions both reward-list tabs share; the recharge-gift
// window adds its recharge button.
LayoutPiece RewardListWindow(const std::string& form, bool recharge)
{
    // The tabs differ in the form's name and in the recharge button; the positions are common to
    // both, so a change here moves the widgets of both.
    LayoutPiece root = Make(kForm, form, 0, 0, 700, 460, true);
    root.kids.push_back(Make(kStaticText, "static_txt_shang_ny", 120, 420, 300, 24));
    root.kids.push_back(Make(kStaticText, "static_txt_shang_sysj", 420, 420, 260, 24));
    // The list is as wide as a RewardListRow form, and 300 / 75 gives four whole rows in view.
    LayoutPiece list = Make(kScroll, "flip_area_xia_hd", 20, 20, 660, 300, true);
    list.text.clear();
    root.kids.push_back(list);
    for (const char* mark : {"currency_icon_up1", "currency_icon_d1"}) {
        // The mark is wrapped in a std::string so that == compares the characters; between two
        // plain char pointers it would compare addresses. The up mark gets y = 300, the down mark
        // 20.
        LayoutPiece m = Make(kStaticImage, mark, 670, std::string(mark) == "currency_icon_up1" ? 300.f : 20.f, 16, 16);
        m.text.clear();
        root.kids.push_back(m);
    }
    const char* captions[] = {"static_txt_xia_wcqk", "static_txt_xia_hdjl", "static_txt_xia_hdyq"};
    // Column headings at x = 40, 260 and 480, 6 above the list's upper edge at 320.
    for (int i = 0; i < 3; ++i)
        root.kids.push_back(Make(kStaticText, captions[i], 40.f + 220.f * static_cast<float>(i), 326, 200, 20));
    root.kids.push_back(Make(kStaticText, std::string("static_txt") + '\x1F' + "_zhong_nrts", 40, 350, 500, 40));
    root.kids.push_back(Make(kStaticText, "static_txt_zhong_nr", 40, 392, 300, 24));
    root.kids.push_back(Make(kStaticText, "static_txt_shang_sj", 20, 420, 100, 24));
    root.kids.push_back(Make(kStaticText, "static_txt_shang_by", 20, 440, 300, 20));
    // The button takes x 560 to 680, to the right of the text that ends at 540 on the same height.
    if (recharge)
        root.kids.push_back(Make(kButton, "currency_btn411", 560, 350, 120, 44, true));
    return root;
}

// One row of a reward-list tab: the condition, four reward slots and the claim button.
LayoutPiece RewardListRow(const std::string& form, bool hint)
{
    // Serves both reward-list tabs; form gives the root's name, and hint adds one more text for
    // the recharge-gift rows.
    LayoutPiece root = Make(kForm, form, 0, 0, 660, 75, true);
    root.kids.push_back(Make(kStaticText, "static_txt_czshl_list_01", 10, 25, 180, 24));
    for (int k = 1; k <= 4; ++k) {
        // Slots start at 200, 270, 340 and 410. The last ends at 474, before the claim button at
        // 500.
        const float x = 200.f + 70.f * static_cast<float>(k - 1);
        const std::string n = std::to_string(k);
        root.kids.push_back(Make(kStaticImage, "currency_grid_1" + n, x, 6, 64, 64));
        // Inset by 4 on every side of the 64 x 64 box: 4 + 56 + 4 = 64.
        LayoutPiece icon = Make(kIcon, "icon_0" + n, x + 4, 10, 56, 56, true);
        icon.text.clear();
        root.kids.push_back(icon);
        root.kids.push_back(Make(kStaticImage, "currency_item_wron" + n, x, 6, 20, 20));
        LayoutPiece lock = Make(kStaticImage, "currency_item_lock" + n, x + 44, 6, 20, 20);
        lock.c.isVisible = false;
        root.kids.push_back(lock);
        root.kids.push_back(Make(kStaticText, "static_txt_0" + n, x + 30, 48, 30, 16));
    }
    LayoutPiece get = Make(kButton, "currency_btn411", 500, 16, 120, 44, true);
    root.kids.push_back(get);
    // The hint fits between the button's upper edge, 16 + 44 = 60, and the row's height of 75. It
    // is written hidden, and rows made with hint false have no such widget to look up.
    if (hint) {
        LayoutPiece h = Make(kStaticText, "static_txt_ts", 490, 60, 160, 14);
        h.c.isVisible = false;
        root.kids.push_back(h);
    }
    return root;
}

LayoutPiece DiscountButton()
{
    LayoutPiece root = Make(kForm, "form_main_tianjiangsq", 540, 520, 80, 80, true);
    LayoutPiece button = Make(kButton, "mainUI_tianjiangsq", 8, 8, 64, 64, true);
    button.text.clear();
    root.kids.push_back(button);
    return root;
}

// The three tab boxes are direct children of the window, with no radio group around them, so the
// layout itself does not tie them together as one choice. They start at x = 20, 150 and 280.
LayoutPiece DiscountPanel()
{
    LayoutPiece root = Make(kForm, "newlegend", 100, 60, 700, 500, true);
    root.kids.push_back(Make(kStaticText, "static_txt1", 250, 460, 200, 30));
    root.kids.push_back(Make(kButton, "currency_btn_close_d21", 646, 446, 50, 50, true));
    for (int n = 1; n <= 3; ++n)
        root.kids.push_back(Make(kCheckbox, "currency_btn" + std::to_string(n), 20.f + 130.f * static_cast<float>(n - 1), 400, 120, 40, true));
    // Same size as the DiscountPage form, 660 x 370, and its upper edge at 390 stays below the
    // tabs at 400.
    LayoutPiece page = Make(kForm, "form1", 20, 20, 660, 370, true);
    page.text.clear();
    root.kids.push_back(page);
    return root;
}

// The page shown in the panel's form1: a picture on the left, two texts, one reward icon without
// text and a button on the right.
LayoutPiece DiscountPage()
{
    LayoutPiece root = Make(kForm, "form_newlegend_horesweapon", 0, 0, 660, 370, true);
    root.kids.push_back(Make(kStaticText, "static_txt1", 300, 300, 300, 24));
    root.kids.push_back(Make(kStaticText, "static_txt4", 300, 260, 300, 24));
    root.kids.push_back(Make(kStaticImage, "horseweapon_71", 40, 120, 200, 200));
    root.kids.push_back(Make(kButton, "currency_btn711", 440, 20, 140, 44, true));
    LayoutPiece icon = Make(kIcon, "icon1", 320, 120, 60, 60, true);
    icon.text.clear();
    root.kids.push_back(icon);
    return root;
}

// An enabled form with no text and no children, used by the pages and rows as a named area for
// other content.
LayoutPiece Place(const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = Make(kForm, name, x, y, w, h, true);
    p.text.clear();
    return p;
}

// A page of the recurring-activity panel: its title and time left, then a list or the
// reward place, mark and button of one activity.
LayoutPiece CyclePage(const std::string& form, bool list, bool remain)
{
    LayoutPiece root = Make(kForm, form, 0, 0, 420, 440, true);
    root.kids.push_back(Make(kStaticText, "static_txt2", 20, 400, 380, 30));
    root.kids.push_back(Make(kStaticText, "static_txt1", 20, 370, 380, 24));
    // A list page ends here with its scroll area, so remain has no effect when list is true. The
    // area is 400 wide like a CyclePageRow, and its height of 350 shows three whole rows of 90.
    if (list) {
        LayoutPiece area = Make(kScroll, "flip_area1", 10, 10, 400, 350, true);
        area.text.clear();
        root.kids.push_back(area);
        return root;
    }
    // Of the two pages without a list, just the one made with remain true has this text; for the
    // other a lookup of static_txt3 finds nothing.
    if (remain)
        root.kids.push_back(Make(kStaticText, "static_txt3", 20, 340, 380, 24));
    root.kids.push_back(Place("form1", 20, 200, 380, 70));
    // Starts hidden, whereas the mark of the same name in CyclePageRow is left with the visibility
    // MakePiece gives it.
    LayoutPiece mark = Make(kStaticImage, "loop_yidacheng1", 300, 120, 60, 30);
    mark.text.clear();
    mark.c.isVisible = false;
    root.kids.push_back(mark);
    root.kids.push_back(Make(kButton, "currency_btn411", 140, 40, 140, 44, true));
    return root;
}

// One row of a list page: condition text and reward area on the left, and on the right the button
// at y 24 to 64 with the mark directly above it and a text below.
LayoutPiece CyclePageRow(const std::string& form)
{
    LayoutPiece root = Make(kForm, form, 0, 0, 400, 90, true);
    root.kids.push_back(Make(kStaticText, "static_txt1", 10, 60, 240, 24));
    root.kids.push_back(Place("form1", 10, 4, 240, 54));
    root.kids.push_back(Make(kButton, "currency_btn211", 270, 24, 110, 40, true));
    LayoutPiece mark = Make(kStaticImage, "loop_yidacheng1", 270, 64, 60, 24);
    mark.text.clear();
    root.kids.push_back(mark);
    root.kids.push_back(Make(kStaticText, "static_txt2", 260, 4, 130, 18));
    return root;
}

LayoutPiece BagCell()
{
    LayoutPiece root = Make(kForm, "baggrid", 0, 0, 64, 64, true);
    LayoutPiece icon = Make(kIcon, "icon", 2, 2, 60, 60, true);
    icon.text.clear();
    root.kids.push_back(icon);
    root.kids.push_back(Make(kStaticText, "static_txt", 30, 2, 32, 16));
    // All six marks share one place in the upper left corner, so any two shown together overlap.
    for (const char* mark : {"currency_item_wron1", "currency_item_blue1", "currency_item_yellow1", "currency_item_lock1",
                             "currency_icon_minus1", "currency_icon_plus1"}) {
        LayoutPiece m = Make(kStaticImage, mark, 0, 44, 20, 20);
        m.text.clear();
        root.kids.push_back(m);
    }
    return root;
}

// Unlike the zero-size form of the same name in the provisional package's container, this bar has
// a size, 520 x 74.
LayoutPiece ItemsBar() { return Make(kForm, "form_itemsbar", 0, 0, 520, 74, true); }

// A tab with two buttons, of which currency_btn412 starts disabled, seventeen captions and an
// empty form along the bottom for the reward boxes.
LayoutPiece TopVip()
{
    LayoutPiece root = Make(kForm, "form_newevent_vip", 0, 0, 700, 460, true);
    root.kids.push_back(Make(kStaticText, "static_txt_shang_ny", 120, 420, 300, 24));
    root.kids.push_back(Make(kStaticText, "static_txt_shang_sysj", 420, 420, 260, 24));
    root.kids.push_back(Make(kStaticImage, "currency_grid_11", 40, 100, 64, 64));
    // The buttons stand above the boxes' form, which takes the taps of its whole width.
    root.kids.push_back(Make(kButton, "currency_btn411", 360, 230, 120, 44, true));
    LayoutPiece get = Make(kButton, "currency_btn412", 520, 230, 120, 44, true);
    get.c.isEnable = false;
    root.kids.push_back(get);
    const char* captions[] = {"static_txt_zk",     "static_txt_ewjl",    "static_txt_1988yb", "static_txt_4000yb",
                              "static_txt_zzvip",  "static_txt_988yb",   "static_txt_2000yb", "static_txt_zsvip",
                              "static_txt_388yb",  "static_txt_700yb",   "static_txt_bjvip",  "static_txt_hdj",
                              "static_txt_yj",     "static_txt_viplx",   "static_txt_hdnr",   "static_txt_shang_sj",
                              "static_txt_shang_by"};
    // Lays the captions out three to a row, downwards: i % 3 picks the column, and i / 3, divided
    // as integers before the cast, picks the row. The last one, i = 16, falls in column 1 and row
    // 5, at x = 260 and y = 400 - 90 = 310, still above the buttons, which end at 274.
    int i = 0;
    for (const char* c : captions) {
        root.kids.push_back(Make(kStaticText, c, 40.f + 220.f * static_cast<float>(i % 3), 400.f - 18.f * static_cast<float>(i / 3), 200, 16));
        ++i;
    }
    // The form is 200 high from the bottom edge, and the buttons start at 230, so the two do not
    // meet.
    LayoutPiece boxes = Make(kForm, "form_xia", 0, 0, 700, 200, true);
    boxes.text.clear();
    root.kids.push_back(boxes);
    return root;
}

} // namespace

// Maps a file name to its builder and writes that one layout. A name that matches no branch
// returns false before anything is written, so a new layout needs a branch here as well as a
// builder. The four reward-list layouts and the recurring pages reuse shared builders, and the
// arguments given here decide their form names and optional widgets.
bool SaveOpenServerLayout(const std::string& root, const std::string& file, const std::set<std::string>& without)
{
    // Only `without` is filled in; unlike the other layout writers, this one offers no way to have
    // a widget written as plain text.
    LayoutCuts cuts;
    cuts.without = without;
    LayoutPiece tree;
    if (file == kCycleBuyLayout)
        tree = CycleBuy();
    else if (file == kRewardCellLayout)
        tree = RewardCell();
    else if (file == kCycleEntryLayout)
        tree = CycleEntry();
    else if (file == kHorseRankLayout)
        tree = HorseRank();
    else if (file == kFirstKingLayout)
        tree = FirstKing();
    else if (file == kTopLevelLayout)
        tree = TopLevel();
    else if (file == kHubWindowLayout)
        tree = HubWindow();
    else if (file == kHubButtonLayout)
        tree = HubButton();
    else if (file == kHolidayLayout)
        tree = HolidayPanel();
    else if (file == kHolidayButtonLayout)
        tree = HolidayButton();
    else if (file == kCyclePanelLayout)
        tree = CyclePanel();
    else if (file == kCycleLabelLayout)
        tree = CycleLabel();
    else if (file == kRechargeGiftLayout)
        tree = RewardListWindow("form_newevent_czshl", true);
    else if (file == kRechargeGiftRowLayout)
        tree = RewardListRow("form_newevent_czshl_list", true);
    else if (file == kHorseUpDayLayout)
        tree = RewardListWindow("form_newevent_zqjjr", false);
    else if (file == kHorseUpDayRowLayout)
        tree = RewardListRow("form_newevent_zqjjr_list", false);
    else if (file == kRewardListBarLayout)
        tree = ItemsBar();
    else if (file == kTopVipLayout)
        tree = TopVip();
    else if (file == kDiscountButtonLayout)
        tree = DiscountButton();
    else if (file == kDiscountPanelLayout)
        tree = DiscountPanel();
    else if (file == kDiscountPageLayout)
        tree = DiscountPage();
    else if (file == kCycleGetAwardLayout)
        tree = CyclePage("form_loop_form1_lingjiang", true, false);
    else if (file == kCycleConvertLayout)
        tree = CyclePage("form_loop_form3_duihuan", true, false);
    else if (file == kCycleBuyPageLayout)
        tree = CyclePage("form_loop_form2_goumai", false, true);
    else if (file == kCycleMaterialLayout)
        tree = CyclePage("form_loop_form2_tehuixiangou", false, false);
    else if (file == kCycleGetAwardRowLayout)
        tree = CyclePageRow("form_loop_form1_btn");
    else if (file == kCycleConvertRowLayout)
        tree = CyclePageRow("form_loop_form3_btn");
    else if (file == kBagCellLayout)
        tree = BagCell();
    else if (file == kCycleBatchLayout)
        tree = CycleBuy(true);
    else
        return false;
    // The file name is appended to the design's folder as it was given, so it must be the bare
    // name that the comparisons above matched.
    return WriteLayoutTree(tree, cuts).Save(root + "/ui/960X640/" + file);
}

// Writes the files in turn and stops at the first failure, leaving the earlier ones in place. The
// reward cell, the items bar and the three discount layouts are not in this series; a caller that
// needs them asks SaveOpenServerLayout for each by name.
bool SaveOpenServerAssets(const std::string& root)
{
    return SaveOpenServerLayout(root, kCycleBuyLayout) && SaveOpenServerLayout(root, kCycleEntryLayout) &&
           SaveOpenServerLayout(root, kHubWindowLayout) && SaveOpenServerLayout(root, kHubButtonLayout) &&
           SaveOpenServerLayout(root, kHorseRankLayout) && SaveOpenServerLayout(root, kFirstKingLayout) &&
           SaveOpenServerLayout(root, kTopLevelLayout) &&
           SaveOpenServerLayout(root, kHolidayLayout) && SaveOpenServerLayout(root, kHolidayButtonLayout) &&
           SaveOpenServerLayout(root, kCyclePanelLayout) && SaveOpenServerLayout(root, kCycleLabelLayout) &&
           SaveOpenServerLayout(root, kRechargeGiftLayout) && SaveOpenServerLayout(root, kRechargeGiftRowLayout) &&
           SaveOpenServerLayout(root, kHorseUpDayLayout) && SaveOpenServerLayout(root, kHorseUpDayRowLayout) &&
           SaveOpenServerLayout(root, kTopVipLayout) && SaveCyclePageLayouts(root);
}

// Writes the page, row, bag cell and batch purchase layouts that belong to the recurring-activity
// panel. It can be called alone, and SaveOpenServerAssets runs it as its last step.
bool SaveCyclePageLayouts(const std::string& root)
{
    for (const char* file : {kCycleGetAwardLayout, kCycleGetAwardRowLayout, kCycleBuyPageLayout, kCycleMaterialLayout,
                             kCycleConvertLayout, kCycleConvertRowLayout, kBagCellLayout, kCycleBatchLayout})
        if (!SaveOpenServerLayout(root, file))
            return false;
    return true;
}

} // namespace uiw
