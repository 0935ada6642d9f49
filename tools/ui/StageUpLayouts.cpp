/*
 * Builds the widget trees of the stage-up windows in memory and writes each to a layout file.
 * Every tree function returns a new tree by value, so a caller may change its copy without
 * affecting the next one built. Two trees come from the growth windows' builders, one unchanged
 * and one with its bar picture swapped. Saving is the only step that knows the file names, and it
 * applies the caller's cuts to at most one of the five files.
 */
#include "ui/StageUpLayouts.h"

#include "ui/GrowthLayouts.h"

namespace uiw {

namespace {

// Only buttons, icons and checkboxes are created enabled; forms, texts and bars are not. Texts and
// buttons also carry their own name as text, so "static_txt2" reads "layout static_txt2".
LayoutPiece Piece(uint8_t kind, const std::string& name, float x, float y, float w, float h)
{
    LayoutPiece p = MakePiece(kind, name, x, y, w, h, kind == kButton || kind == kIcon || kind == kCheckbox);
    if (kind == kStaticText || kind == kButton)
        p.text = "layout " + name;
    return p;
}

// Positions count from the parent's corner. One set fits both windows because their roots share
// the size 560 x 520.
void Icons(LayoutPiece& root)
{
    root.kids.push_back(Piece(kIcon, "icon_name", 260, 440, 160, 40));
    root.kids.push_back(Piece(kIcon, "icon_weaponlv", 430, 440, 60, 40));
    root.kids.push_back(Piece(kIcon, "icon_weapon", 40, 260, 160, 160));
}

// An empty `cutLayout`, the default, equals no file name, so the tree is written whole. A misspelt
// name does the same and raises no error.
bool Save(const LayoutPiece& tree, const std::string& ui, const std::string& file, const std::string& cutLayout,
          const LayoutCuts& cuts)
{
    return WriteLayoutTree(tree, file == cutLayout ? cuts : LayoutCuts()).Save(ui + file);
}

} // namespace

LayoutPiece StageUpShowTree()
{
    LayoutPiece root = MakePiece(kForm, kStageUpShowForm, 200, 60, 560, 520, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 520, 480, 36, 36));
    root.kids.push_back(Piece(kStaticText, "static_txt_biaoti", 180, 480, 200, 28));
    Icons(root);
    root.kids.push_back(Piece(kStaticText, "static_txt_zqdj", 260, 400, 120, 24));
    LayoutPiece bar = Piece(kProgress, "currency_frame_lvload1", 260, 380, 240, 14);
    // Set before push_back, which stores a copy: a later change to `bar` would not reach the tree.
    bar.image = "currency_level_0.png";
    root.kids.push_back(bar);
    root.kids.push_back(Piece(kStaticText, "qianli_txt", 260, 350, 200, 24));
    const char* captions[] = {"static_txt_zqgj", "static_txt_zqfy", "static_txt_zqbj", "static_txt_zqsb",
                              "static_txt_zqsm", "static_txt_zqnl", "static_txt_zqtl", "static_txt_zqsd"};
    const char* values[] = {"static_txt_gjsz", "static_txt_fysz", "static_txt_bjsz", "static_txt_sbsz",
                            "static_txt_smsz", "static_txt_nlsz", "static_txt_tlsz", "static_txt_sdsz"};
    for (int i = 0; i < 8; ++i) {
        // Two columns, four rows filled downwards. For i = 5, x is 410 and y is 250: the caption
        // spans 410 to 470 and its value 470 to 520.
        const float x = 260.f + 150.f * (i % 2);
        const float y = 310.f - 30.f * (i / 2);
        root.kids.push_back(Piece(kStaticText, captions[i], x, y, 60, 24));
        root.kids.push_back(Piece(kStaticText, values[i], x + 60.f, y, 50, 24));
    }
    root.kids.push_back(Piece(kForm, "form_neiyong", 0, 0, 10, 10));
    root.kids.push_back(Piece(kButton, "horseweapon_btn_lvup", 200, 20, 160, 48));
    return root;
}

LayoutPiece StageUpTree()
{
    LayoutPiece root = MakePiece(kForm, kStageUpForm, 200, 60, 560, 520, true);
    root.kids.push_back(Piece(kButton, "currency_btn_close_u1", 520, 480, 36, 36));
    root.kids.push_back(Piece(kStaticText, "static_txt_biaoti", 180, 480, 200, 28));
    Icons(root);
    root.kids.push_back(Piece(kStaticText, "static_txt_ts01", 260, 400, 80, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_material", 340, 400, 120, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_ts03", 460, 400, 30, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_ts02", 490, 400, 50, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_ts06", 260, 370, 80, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_ts05", 340, 370, 100, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt_wzxx", 20, 200, 520, 24));
    root.kids.push_back(Piece(kStaticText, "static_txt2", 20, 170, 300, 24));
    LayoutPiece bar = Piece(kProgress, "currency_frame_load1", 30, 130, 500, 20);
    bar.image = "currency_level_0.png";
    root.kids.push_back(bar);
    root.kids.push_back(Piece(kStaticText, "static_txt4", 250, 130, 60, 20));
    root.kids.push_back(Piece(kButton, "mounts_btn_ksjj_u1", 120, 20, 140, 48));
    // Shares its rectangle with the button after it, so the two cover each other when both are
    // shown.
    root.kids.push_back(Piece(kButton, "mounts_btn_zdjj_u1", 300, 20, 140, 48));
    root.kids.push_back(Piece(kButton, "currency_btn_tz_u1", 300, 20, 140, 48));
    return root;
}

LayoutPiece StageUpAddedTree()
{
    LayoutPiece root = MakePiece(kForm, "horseweapon_lvupadd", 0, 0, 48, 22, false);
    root.kids.push_back(Piece(kStaticText, "static_txt_zjsz", 4, 0, 40, 22));
    return root;
}

LayoutPiece StageUpNeedTree()
{
    // One file serves the quick-buy dialog and the need-materials window: the growth and
    // mount-weapon writers save the same tree, so whichever writes last leaves both whole.
    return BuyItemTree();
}

LayoutPiece StageUpNoticeTree()
{
    LayoutPiece root = BlessTipTree();
    // Only direct children are searched. A bar nested deeper or under another name would silently
    // keep its picture.
    for (LayoutPiece& kid : root.kids)
        if (kid.c.name == "currency_frame_load1")
            kid.image = "currency_level_0.png";
    return root;
}

bool SaveStageUpLayouts(const std::string& root, const std::string& cutLayout, const LayoutCuts& cuts)
{
    // The chain stops at the first failed save: files already written stay, later ones are not
    // attempted.
    const std::string ui = root + "/ui/960X640/";
    return Save(StageUpShowTree(), ui, "horseweapon_preview.ui", cutLayout, cuts) &&
           Save(StageUpTree(), ui, "horseweapon_lvup.ui", cutLayout, cuts) &&
           Save(StageUpAddedTree(), ui, "horseweapon_lvupadd.ui", cutLayout, cuts) &&
           Save(StageUpNeedTree(), ui, "player_mounts_zqjjdhd.ui", cutLayout, cuts) &&
           Save(StageUpNoticeTree(), ui, "horseweapon_cancletip.ui", cutLayout, cuts);
}

} // namespace uiw
