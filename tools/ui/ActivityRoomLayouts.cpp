/*
 * Builds each window as a tree of pieces in memory and then walks it depth first into a UiWriter,
 * which saves the file. Cuts are applied during the walk and not while building, so the layout
 * functions always describe the full window. Child counts are written ahead of the children, which
 * is why the same keep test serves both the counting and the walk. The two Save functions lay out
 * a whole asset root, giving the cuts to one chosen layout and writing the sheets and images
 * beside the layouts.
 */
#include "ui/ActivityRoomLayouts.h"

#include <vector>

#include "ui/HubLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/UiWriter.h"

namespace uiw {

namespace {

// One widget and everything inside it. The children are held by value, so copying a piece copies
// its whole subtree and later changes to the original don't reach the copy.
struct Piece {
    uint8_t kind = kForm;
    Common c;
    std::string text;
    std::vector<Piece> kids;
};

Piece P(uint8_t kind, const std::string& name, float x, float y, float w, float h, std::vector<Piece> kids = {})
{
    Piece p;
    p.kind = kind;
    p.c.name = name;
    p.c.x = x;
    p.c.y = y;
    p.c.width = w;
    p.c.height = h;
    p.c.isEnable = true;
    // Only these three kinds get a caption here. The other kinds keep an empty text, which Emit
    // replaces if such a piece is written as a plain text.
    p.text = (kind == kStaticText || kind == kButton || kind == kCheckbox) ? "layout " + name : std::string();
    p.kids = std::move(kids);
    return p;
}

// The match is on the whole name at any depth: cutting "5times" drops that checkbox but leaves
// "5times_form". A dropped container takes its children with it, since Emit never reaches them.
bool Kept(const Piece& p, const RoomLayoutCuts& cuts) { return cuts.without.count(p.c.name) == 0; }

// The result has to equal the number of children emitted afterwards, so it uses the same Kept test
// as the loops in Emit and Write. The count is a single byte and would wrap at 256; the largest
// parent here, the check-in root, has 56 children.
uint8_t KeptKids(const Piece& p, const RoomLayoutCuts& cuts)
{
    uint8_t n = 0;
    for (const Piece& k : p.kids)
        n = static_cast<uint8_t>(n + (Kept(k, cuts) ? 1 : 0));
    return n;
}

void Emit(UiWriter& w, const Piece& p, const RoomLayoutCuts& cuts)
{
    // The swap happens before the switch, so a form or tab named in asText becomes one text record
    // and its children are not written. The parent's count still holds, because the piece remains
    // one child.
    const uint8_t kind = cuts.asText.count(p.c.name) ? static_cast<uint8_t>(kStaticText) : p.kind;
    switch (kind) {
    case kForm:
    case kTab:
        // The record carries the number of kept children, and those children must follow at once,
        // in list order, before the next sibling is written.
        w.Form(p.c, KeptKids(p, cuts), kind);
        for (const Piece& k : p.kids)
            if (Kept(k, cuts))
                Emit(w, k, cuts);
        return;
    case kStaticImage: {
        StaticImage s;
        // Assigning through the base reference copies only the shared fields (name, place, size,
        // flags) and leaves the record's own fields at their defaults. The other cases do the
        // same.
        static_cast<Common&>(s) = p.c;
        w.Image(s);
        return;
    }
    case kIcon: {
        Icon i;
        static_cast<Common&>(i) = p.c;
        i.text = p.text;
        w.IconRec(i);
        return;
    }
    case kProgress: {
        Progress g;
        static_cast<Common&>(g) = p.c;
        g.foreImage = "daycheck_bar.png";
        w.ProgressRec(g);
        return;
    }
    case kEditbox: {
        Editbox e;
        static_cast<Common&>(e) = p.c;
        e.maxTextNum = 40;
        w.EditboxRec(e);
        return;
    }
    case kButton:
    // Both kinds share one record layout, so the kind is passed along to tell them apart.
    case kCheckbox: {
        Button b;
        static_cast<Common&>(b) = p.c;
        b.text = p.text;
        w.ButtonRec(b, kind);
        return;
    }
    default: {
        StaticText t;
        static_cast<Common&>(t) = p.c;
        // A piece turned into a text from an image, bar or form has no caption of its own, so it
        // gets the same "layout <name>" form that P gives.
        t.text = p.text.empty() ? "layout " + p.c.name : p.text;
        w.Text(t);
        return;
    }
    }
}

bool Write(const std::string& path, const Piece& root, const RoomLayoutCuts& cuts)
{
    UiWriter w;
    // The root is written without asking Kept or asText, so naming it in the cuts has no effect;
    // the cuts start with its children.
    w.Root(root.c, KeptKids(root, cuts));
    for (const Piece& k : root.kids)
        if (Kept(k, cuts))
            Emit(w, k, cuts);
    return w.Save(path);
}

const char* const kLayoutDir = "/ui/960X640/";

const RoomLayoutCuts& CutsFor(const std::string& file, const std::string& cutFile, const RoomLayoutCuts& cuts)
{
    // The function returns a reference, so the empty cuts need static storage to outlive the call.
    // When cutFile matches none of the file names, every layout is written whole.
    static const RoomLayoutCuts none;
    return file == cutFile ? cuts : none;
}

} // namespace

bool WriteActivityRoomLayout(const std::string& path, const RoomLayoutCuts& cuts)
{
    Piece root = P(kForm, "activity_form", 30, 40, kRoomWidth, kRoomHeight);
    // The tab group first: the room finds its "lable" before the pages' own. The four
    // page forms are the tab's pages, paired with the boxes in order.
    root.kids = {
        P(kTab, "lable", 0, 0, kRoomWidth, kRoomHeight,
          {P(kCheckbox, "dailycheck", 0, 500, 140, 50), P(kCheckbox, "onlinegift", 150, 500, 140, 50),
           P(kCheckbox, "activationcode", 300, 500, 140, 50), P(kCheckbox, "getactivationgcode", 450, 500, 140, 50),
           P(kForm, "dailycheck_form", 0, 0, kRoomWidth, 480), P(kForm, "onlinegift_form", 0, 0, kRoomWidth, 480),
           P(kForm, "activationcode_form", 0, 0, kRoomWidth, 480,
             {P(kStaticText, "static_txt1", 20, 400, 300, 24), P(kStaticText, "static_txt2", 20, 370, 300, 24),
              P(kStaticText, "static_txt3", 20, 340, 300, 24), P(kStaticText, "static_txt4", 20, 310, 300, 24),
              P(kEditbox, "edit_box", 20, 240, 400, 40), P(kButton, "currency_btn211", 440, 240, 120, 40),
              P(kButton, "currency_btn212", 580, 240, 120, 40), P(kButton, "currency_btn213", 720, 240, 120, 40)}),
           P(kForm, "getactivationgcode_form", 0, 0, kRoomWidth, 480,
             {P(kStaticText, "static_txt6", 20, 400, 300, 24), P(kStaticText, "static_txt7", 20, 370, 300, 24),
              P(kStaticText, "static_txt8", 20, 340, 300, 24), P(kStaticText, "static_txt9", 20, 310, 300, 24),
              P(kStaticText, "static_txt10", 20, 280, 300, 24)})}),
        P(kStaticText, "static_name", 650, 520, 200, 30),
        P(kButton, "currency_btn_close_u1", 860, 520, 40, 40),
    };
    return Write(path, root, cuts);
}

bool WriteDailyCheckLayout(const std::string& path, const RoomLayoutCuts& cuts)
{
    Piece root = P(kForm, "dailycheck", 0, 0, kRoomWidth, 480);
    // The five reward forms are the reward tab's pages.
    Piece tabs = P(kTab, "lable", 500, 40, 380, 250);
    const char* days[5] = {"2times", "5times", "10times", "17times", "26times"};
    // All five boxes go in before the five forms, and both loops walk the same array, so box i and
    // form i stay in step. Adding a day means changing the array and both loop bounds.
    for (int i = 0; i < 5; ++i)
        tabs.kids.push_back(P(kCheckbox, days[i], 76.f * static_cast<float>(i), 210, 70, 40));
    for (int i = 0; i < 5; ++i)
        tabs.kids.push_back(P(kForm, std::string(days[i]) + "_form", 0, 0, 380, kRewardFormHeight));
    // This stores a copy, so the tab has to be complete by now.
    root.kids.push_back(tabs);
    for (const char* text : {"static_txt1", "static_txt2", "getelse_txt"})
        root.kids.push_back(P(kStaticText, text, 500, 420, 200, 24));
    root.kids.push_back(P(kButton, "sign_btn", 700, 300, 120, 40));
    root.kids.push_back(P(kButton, "receive_btn", 700, 10, 120, 30));
    root.kids.push_back(P(kButton, "payvip_btn", 560, 10, 120, 30));
    // The weekday icons use the same 60-pixel column step and left edge as the calendar cells
    // below, so each stands over its column.
    for (int k = 1; k <= 7; ++k)
        root.kids.push_back(P(kIcon, "weekicon" + std::to_string(k), 10 + 60.f * static_cast<float>(k - 1), 420, 56, 30));
    // Seven columns by six rows, counted from 1, hence the k - 1. Cell 8 gives column 0, row 1 and
    // stands at x 10, y 300; cell 42 gives column 6, row 5 and stands at x 370, y 60.
    for (int k = 1; k <= 42; ++k) {
        const float col = static_cast<float>((k - 1) % 7);
        const float row = static_cast<float>((k - 1) / 7);
        root.kids.push_back(P(kIcon, std::to_string(k), 10 + 60 * col, 360 - 60 * row, 56, 56));
    }
    return Write(path, root, cuts);
}

bool WriteOnlineGiftLayout(const std::string& path, const RoomLayoutCuts& cuts)
{
    Piece root = P(kForm, "onlinegift", 0, 0, kRoomWidth, 480);
    for (int i = 1; i <= 12; ++i)
        root.kids.push_back(P(kStaticText, "static_txt" + std::to_string(i), 20, 450 - 20.f * static_cast<float>(i),
                              400, 18));
    // The icon, stamp and bar of one gift share the same x: 60 for the first gift, 660 for the
    // fourth.
    for (int i = 1; i <= 4; ++i) {
        const float x = 60 + 200.f * static_cast<float>(i - 1);
        root.kids.push_back(P(kIcon, "icon" + std::to_string(i), x, 120, kGiftIconSide, kGiftIconSide));
        root.kids.push_back(P(kStaticImage, "onlinegift_icon_received" + std::to_string(i), x, 120, 40, 40));
        root.kids.push_back(P(kProgress, "onlinegift_frame_loadingup" + std::to_string(i), x, 90, 150, 12));
    }
    // P has no argument for visibility, so the stamps are looked up by name and hidden once all of
    // them are in the list.
    for (int i = 1; i <= 4; ++i)
        for (Piece& p : root.kids)
            if (p.c.name == "onlinegift_icon_received" + std::to_string(i))
                p.c.isVisible = false;
    root.kids.push_back(P(kButton, "currency_btn721", 380, 30, 120, 40));
    root.kids.push_back(P(kButton, "currency_btn211", 700, 30, 120, 40));
    root.kids.push_back(P(kStaticText, "leftday_txt", 560, 80, 200, 18));
    return Write(path, root, cuts);
}

bool WriteDayCheckSheet(const std::string& plistPath, const std::vector<std::string>& extraFrames)
{
    const std::string::size_type slash = plistPath.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : plistPath.substr(0, slash + 1);
    std::vector<SheetFrame> frames;
    int x = 0;
    std::vector<std::string> names = {"daycheck_icon_redtick.png", "daycheck_icon_checked.png",
                                      "daycheck_icon_totady.png", "daycheck_bar.png", "item_00000.png"};
    // The extra frames come after the five fixed ones, so the fixed positions don't move: the
    // first extra frame starts at x 100.
    names.insert(names.end(), extraFrames.begin(), extraFrames.end());
    for (const std::string& name : names) {
        SheetFrame f;
        f.name = name;
        f.x = x;
        f.w = 20;
        f.h = 20;
        x += 20;
        frames.push_back(f);
    }
    return SaveBytes(folder + "daycheck.pvr", TinyImage(128, 32)) && SaveText(plistPath, SheetPlist("daycheck.pvr", frames));
}

bool WriteLoginGiftButtonLayout(const std::string& path, const RoomLayoutCuts& cuts)
{
    // Child positions count from the parent's corner, so the button at 0, 0 with the form's own
    // size covers the form completely.
    Piece root = P(kForm, "main_dailygift", 700, 500, 80, 80, {P(kButton, "mainUI_btn_dailygift_d1", 0, 0, 80, 80)});
    return Write(path, root, cuts);
}

bool WriteLoginGiftLayout(const std::string& path, const RoomLayoutCuts& cuts)
{
    Piece root = P(kForm, "dailygift", 200, 100, 500, 360);
    root.kids = {
        P(kIcon, "icon1", kLoginGiftIconX, kLoginGiftIconY, kLoginGiftIconSide, kLoginGiftIconSide),
        P(kStaticImage, "dailygift_frame_pet11", 0, 0, 500, 360),
        P(kButton, "currency_btn411", 190, 20, 120, 40),
        P(kStaticText, "static_txt1", 20, 300, 400, 24),
        P(kStaticText, "static_txt2", 20, 270, 400, 24),
        P(kStaticText, "static_txt3", 20, 240, 400, 24),
        P(kButton, "8currency_btn_close_u21", 460, 320, 40, 40),
    };
    return Write(path, root, cuts);
}

bool SaveActivityRoomAssets(const std::string& root, const std::string& cutFile, const RoomLayoutCuts& cuts)
{
    // Each later step is guarded by ok, so after a failure nothing more is written and the result
    // stays false.
    bool ok = WriteActivityRoomLayout(root + kLayoutDir + "activity.ui", CutsFor("activity.ui", cutFile, cuts));
    ok = ok && WriteDailyCheckLayout(root + kLayoutDir + "activity_dailycheck.ui", CutsFor("activity_dailycheck.ui", cutFile, cuts));
    ok = ok && WriteOnlineGiftLayout(root + kLayoutDir + "activity_gift.ui", CutsFor("activity_gift.ui", cutFile, cuts));
    ok = ok && WriteDayCheckSheet(root + "/ui/daycheck.plist");
    // The images are 64 x 64, and the ExtendSheet call below passes that same size for
    // "currency2.pvr"; change the two together.
    for (const char* sheet : {"/ui/currency2.pvr", "/icon/icon_01.pvr.ccz", "/ui/currency1.pvr"})
        ok = ok && SaveBytes(root + sheet, TinyImage(64, 64));
    // The reward boxes' mask is drawn in their background layer, so it is a frame of that sheet.
    return ok && SaveItemBoxGridSheet(root) &&
           ExtendSheet(root + "/ui/currency2.plist", "currency2.pvr", FrameStrip({"currency_grid_mask.png"}, 20, 20), 64, 64);
}

bool SaveLoginGiftAssets(const std::string& root, const std::string& cutFile, const RoomLayoutCuts& cuts)
{
    bool ok = WriteLoginGiftButtonLayout(root + kLayoutDir + "main_dailygift.ui", CutsFor("main_dailygift.ui", cutFile, cuts));
    ok = ok && WriteLoginGiftLayout(root + kLayoutDir + "dailygift.ui", CutsFor("dailygift.ui", cutFile, cuts));
    // A single frame that sets only its name and size; its position keeps the SheetFrame defaults.
    std::vector<SheetFrame> frames(1);
    frames[0].name = "dailygift_frame.png";
    frames[0].w = 20;
    frames[0].h = 20;
    ok = ok && SaveBytes(root + "/ui/dailygift.pvr", TinyImage(64, 64)) &&
         SaveText(root + "/ui/dailygift.plist", SheetPlist("dailygift.pvr", frames));
    // These are the same three image paths and sizes as in SaveActivityRoomAssets, so either set
    // can be written without the other. The mask frame is added only there.
    for (const char* sheet : {"/ui/currency2.pvr", "/icon/icon_01.pvr.ccz", "/ui/currency1.pvr"})
        ok = ok && SaveBytes(root + sheet, TinyImage(64, 64));
    return ok && SaveItemBoxGridSheet(root);
}

} // namespace uiw
