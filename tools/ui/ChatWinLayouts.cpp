/*
 * Builds the chat window's widget tree, turns it into a layout, and saves it with the list
 * container and the picture sheet its buttons draw from. Small helpers give the pieces their
 * default text and picture names. The channel button names feed both the layout and the sheet,
 * which keeps the two in step. The names of the other four picture buttons are spelled out in both
 * places and have to be changed together.
 */
#include "ui/ChatWinLayouts.h"

#include <vector>

#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"

namespace uiw {

namespace {

using Piece = LayoutPiece;

// The order sets the position in the channel list as well as the order of the frames in the sheet.
const char* const kChannelButtons[] = {
    "chat_btn_worldchannel_u1", "chat_btn_commonchannel_u1", "chat_btn_privatelychannel_u1",
    "chat_btn_teamchannel_u1",  "chat_btn_factionchannel_u1", "chat_btn_buglechannel_u1",
};
// Runs parallel to kFilterLabels: the same index gives a box and its label, and the settings loop
// counts to a fixed 5.
const char* const kFilterBoxes[] = {"checkbox_world", "checkbox_common", "checkbox_whisper", "checkbox_team",
                                    "checkbox_faction"};
const char* const kFilterLabels[] = {"world_txt", "common_txt", "whisper_txt", "team_txt", "faction_txt"};

// Texts, buttons and check boxes get a default text that names the widget, such as
// "layout:set_txt"; other kinds, the edit box included, get none.
Piece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h, bool enable = false)
{
    Piece p = MakePiece(kind, name, x, y, w, h, enable);
    if (kind == kStaticText || kind == kButton || kind == kCheckbox)
        p.text = "layout:" + name;
    return p;
}

// The picture names have to match frames that SaveChatWinAssets puts in the sheet: "<name>.png"
// and, for the touched state, "<name>_d.png".
Piece PictureButton(const std::string& name, float x, float y, float w, float h)
{
    Piece p = Make(kButton, name, x, y, w, h, true);
    p.image = name + ".png";
    p.touchImage = name + "_d.png";
    return p;
}

bool SaveLayout(const std::string& root, const std::string& name, const UiWriter& w)
{
    return w.Save(root + "/ui/960X640/" + name);
}

SheetFrame Frame(const std::string& name, int x, int y, int w, int h)
{
    SheetFrame f;
    f.name = name;
    f.x = x, f.y = y, f.w = w, f.h = h;
    return f;
}

} // namespace

UiWriter ChatViewLayout(const ChatWinLayoutOptions& options)
{
    Piece root = Make(kForm, "chatview", kChatViewX, kChatViewY, kChatViewW, kChatViewH, true);
    root.kids.push_back(Make(kStaticImage, "background", 0, 0, kChatViewW, kChatViewH));
    root.kids.push_back(Make(kScroll, "flip_area", 10, 110, kChatAreaW, kChatAreaH, true));
    root.kids.push_back(Make(kStaticImage, "currency_icon_u1", 860, 490, 16, 16));
    root.kids.push_back(Make(kStaticImage, "currency_icon_d1", 860, 112, 16, 16));
    root.kids.push_back(Make(kStaticImage, "input_editbox", 130, 20, 560, 60));
    root.kids.push_back(Make(kStaticImage, "currency_frame_071", 10, 20, 110, 60));
    Piece edit = Make(kEditbox, "edit_box", 140, 25, 540, 50, true);
    root.kids.push_back(edit);
    root.kids.push_back(PictureButton("currentchannel_btn", 15, 25, 100, 50));
    root.kids.push_back(PictureButton("chat_btn_item_u1", 700, 25, 70, 50));
    root.kids.push_back(PictureButton("chat_btn_send_u1", 780, 25, 90, 50));
    root.kids.push_back(PictureButton("currency_btn_close_u1", 830, 515, 40, 40));
    root.kids.push_back(Make(kButton, "chatmessage_btn", 10, 520, 120, 36, true));
    root.kids.push_back(Make(kButton, "sys_btn", 140, 520, 120, 36, true));
    root.kids.push_back(Make(kButton, "setting_btn", 270, 520, 120, 36, true));
    root.kids.push_back(Make(kStaticText, "set_txt", 400, 525, 200, 30));

    Piece channels = Make(kForm, "channellist_form", 15, 80, 120, 330, true);
    channels.kids.push_back(Make(kStaticImage, "currency_frame_072", 0, 0, 120, 330));
    // Entry 0 gets the largest y, 5 + 54 * 5 = 275, and entry 5 gets 5. Each button is 50 high, so
    // 4 units stay free between neighbours and the last one ends at 325 of 330.
    for (int i = 0; i < 6; ++i)
        channels.kids.push_back(PictureButton(kChannelButtons[i], 10, 5 + 54.f * static_cast<float>(5 - i), 100, 50));
    root.kids.push_back(channels);

    // Takes the same rectangle as "flip_area", so the settings cover exactly the message list.
    Piece settings = Make(kForm, "setting_form", 10, 110, kChatAreaW, kChatAreaH, true);
    settings.kids.push_back(Make(kStaticImage, "currency_frame_021", 0, 0, kChatAreaW, kChatAreaH));
    for (int i = 0; i < 5; ++i) {
        // Rows run from y = 320 down to 40. The label is 30 high beside a box of 50, so the offset
        // of 10 centres it.
        const float y = 320.f - 70.f * static_cast<float>(i);
        settings.kids.push_back(Make(kCheckbox, kFilterBoxes[i], 40, y, 50, 50, true));
        settings.kids.push_back(Make(kStaticText, kFilterLabels[i], 110, y + 10, 200, 30));
    }
    root.kids.push_back(settings);

    // The tree is always built whole; the widgets named in the options are dropped or turned into
    // texts only when it is written.
    LayoutCuts cuts;
    cuts.without = options.without;
    cuts.asText = options.asText;
    return WriteLayoutTree(root, cuts);
}

UiWriter ChatItemsBarLayout()
{
    return WriteLayoutTree(Make(kForm, "itemsbar", 0, 0, kChatAreaW, 0, true), LayoutCuts());
}

bool SaveChatWinAssets(const std::string& root, const ChatWinLayoutOptions& options)
{
    std::vector<SheetFrame> frames;
    // x runs on through both loops: six channel buttons fill 0 to 600 and four more reach 1000,
    // inside the 1024 wide texture. An eleventh button would need a wider one.
    int x = 0;
    for (const char* name : kChannelButtons) {
        frames.push_back(Frame(std::string(name) + ".png", x, 0, 100, 50));
        frames.push_back(Frame(std::string(name) + "_d.png", x, 50, 100, 50));
        x += 100;
    }
    for (const char* name : {"currentchannel_btn", "chat_btn_item_u1", "chat_btn_send_u1", "currency_btn_close_u1"}) {
        frames.push_back(Frame(std::string(name) + ".png", x, 0, 100, 50));
        frames.push_back(Frame(std::string(name) + "_d.png", x, 50, 100, 50));
        x += 100;
    }
    // Sits below the two button rows, at y 100 to 118 of the 128 high texture.
    if (!options.noMarkerFrame)
        frames.push_back(Frame("currency_warning.png", 0, 100, 60, 18));
    return SaveLayout(root, "chatview.ui", ChatViewLayout(options)) &&
           SaveLayout(root, "itemsbar.ui", ChatItemsBarLayout()) &&
           SaveBytes(root + "/ui/chat.pvr", TinyImage(1024, 128)) &&
           SaveText(root + "/ui/chat.plist", SheetPlist("chat.pvr", frames));
}

} // namespace uiw
