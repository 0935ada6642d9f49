/*
 * Describes the login windows as trees of LayoutPiece values and turns them into .ui files. The
 * layout functions build their trees from Make, Img and PlainButton, then hand the root to Write,
 * which passes the caller's name sets on to WriteLayoutTree. SaveLoginAssets drives the whole set
 * with one options object and adds the sheet, the name lists and the text table. Some of its paths
 * are also written by SaveLoadingAssets, so the order of the calls there matters.
 */
#include "ui/LoginLayouts.h"

#include "fixtures/ConfigLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/LayoutTree.h"
#include "ui/LoadingAssets.h"
#include "ui/MapLoadingAssets.h"

namespace uiw {

namespace {

using Piece = LayoutPiece;

// The piece is enabled, and a button or check box gets the same frame in image and touchImage.
// PlainButton has to undo that second step.
Piece Make(uint8_t kind, const std::string& name, float x, float y, float w, float h,
           std::vector<Piece> kids = std::vector<Piece>())
{
    Piece p = MakePiece(kind, name, x, y, w, h, true);
    if (kind == kButton || kind == kCheckbox)
        p.image = p.touchImage = "login_btn.png";
    p.kids = std::move(kids);
    return p;
}

Piece Img(const std::string& name, float x, float y, float w = 40, float h = 40, const std::string& frame = "login_bg.png")
{
    Piece p = Make(kStaticImage, name, x, y, w, h);
    p.image = frame;
    return p;
}

// The name sets apply to whichever tree is passed, so a name used in several windows, such as
// "static_txt1" in the server area and the server label, is cut from both.
UiWriter Write(const Piece& root, const LoginLayoutOptions& o, int32_t z = 0)
{
    LayoutCuts cuts;
    cuts.without = o.without;
    cuts.asText = o.asText;
    return WriteLayoutTree(root, cuts, z);
}

} // namespace

// The table is built on the first call and later calls return the same object, so the reference
// stays valid for callers that keep it.
const std::vector<std::pair<int, std::string> >& LoginTexts()
{
    static const std::vector<std::pair<int, std::string> > texts = {
        {106620015, "请重新登录"},
        {106620016, "服务器状态异常，暂时无法进入"},
        {106620017, "正在进入服务器……"},
        {106620018, "服务器运行良好"},
        {106620019, "服务器维护中，请稍后再来"},
        {106620025, "没有可用的服务器，正在重新获取列表"},
        {106620026, "正在连接游戏服务器……"},
        {106620027, "正在连接登录服务器……"},
        {106620031, "正在准备平台登录……"},
        {106620032, "正在读取服务器列表……"},
        {106620034, "正在准备登录……"},
        {106620035, "当前版本："},
        {106620036, "账号验证未通过，请重新登录"},
        {106620037, "登录成功，请选择服务器"},
        {106620038, "发现新版本，请下载最新的客户端"},
        {106620039, "尚未登录账号，请重新登录"},
        {106620040, "进入游戏失败：账号验证已过期"},
        {106620041, "进入游戏失败：服务器人数已满"},
        {106620042, "进入游戏失败：账号已被冻结"},
        {106620043, "进入游戏失败：服务器正在维护"},
        {106620044, "进入游戏失败：角色数据有误"},
        {106620045, "进入游戏失败：账号正在使用中"},
        {106620046, "进入游戏失败：验证未通过"},
        {106620047, "创建角色失败，请稍后再试"},
        {106620048, "角色数量已达上限"},
        {106620049, "角色名含有不能使用的字"},
        {106620050, "角色名长度不符"},
        {106620051, "角色名已被使用"},
        {106620052, "与服务器的连接已断开，请重新登录"},
        {106620053, "连接游戏服务器失败，请重新登录"},
        {106620054, "已连接游戏服务器，正在进入……"},
        {106620055, "登录服务器的回复有误，请重新登录"},
        {106620056, "与登录服务器的连接已断开"},
        {106620057, "已连接登录服务器，正在验证账号……"},
        {106620058, "无法连接登录服务器，请重新登录"},
        {106620063, "确定"},
        {106620064, "您的账号于%s在别处登录。%s"},
        {106620065, "与服务器的连接已断开，请重新登录"},
        {106621001, "请输入角色名"},
        {106621002, "角色名须为一到六个汉字"},
        {106621003, "正在创建角色……"},
        {110810002, "选择服务器"},
        {200020001, "服务器列表读取失败，正在重新获取"},
    };
    return texts;
}

UiWriter AccountInputLayout(const LoginLayoutOptions& o)
{
    // Child positions are offsets inside the form: "accountEdit" starts at 80 and is 50 high, so
    // it ends at 130, within the height of 140.
    Piece input = Make(kForm, "form_shuruqu", 300, 250, 360, 140,
                       {Make(kEditbox, "accountEdit", 10, 80, 340, 50), Make(kEditbox, "passwrdEdit", 10, 10, 340, 50)});
    // Index 1 is "passwrdEdit", the second piece in the list above; swapping the two edit boxes
    // would put the flag on "accountEdit".
    input.kids[1].hideContent = true;
    Piece area = Make(kForm, "form_fuwuqi", 0, 120, 960, 440,
                      {Make(kStaticText, "static_txt1", 120, 420, 200, 20), Make(kForm, "form1_shang", 120, 360, 720, 60), Make(kForm, "form2_zhong", 120, 280, 720, 60),
                       Make(kScroll, "flip_area2", 120, 40, 720, 200), Img("currency_icon_left1", 60, 120),
                       Img("currency_icon_right1", 860, 120), Make(kStaticText, "static_txt_tsfwq", 120, 0, 400, 30)});
    Piece root = Make(kForm, "widget_loginUI", 0, 0, 960, 640,
                      {Img("enter_backdrop_shuruzhanghao1", 0, 0, 960, 640), Img("enter_frame_sc1", 700, 560),
                       Make(kStaticText, "static_txt_dangqianbanben", 10, 600, 300, 30),
                       Make(kStaticText, "static_txt_sjjr", 330, 600, 300, 30), Img("enter_frame_banben1", 10, 560),
                       Make(kStaticText, "static_txt", 60, 560, 200, 30), Img("enter_frame_fangchenmi1", 800, 10),
                       Img("enter_frame_fangchenmi11", 860, 10), input,
                       Make(kCheckbox, "memoryCheckbox", 680, 250, 60, 60),
                       Make(kButton, "registerButton", 780, 250, 100, 60), Img("enter_frame_anniuhuawen1", 380, 20, 200, 80),
                       Make(kButton, "loginButton", 400, 30, 160, 60),
                       Make(kStaticText, "staticEditBox", 300, 110, 360, 30),
                       Make(kButton, "enter_btn_fhdl_u1", 20, 20, 120, 60),
                       Make(kButton, "enter_btn_jinruyoux1", 820, 20, 120, 60), area});
    return Write(root, o);
}

UiWriter ServerLabelLayout(const LoginLayoutOptions& o)
{
    // The three icons at (180, 20) share one spot, as do the two at (5, 20). Positions do not keep
    // them apart, so showing a single one there means hiding the others.
    Piece root = Make(kForm, "form_fwqbq", 0, 0, 220, 60,
                      {Make(kButton, "enter_btn_fwqan_u1", 0, 0, 220, 60), Make(kStaticText, "static_txt1", 40, 15, 140, 30),
                       Img("enter_icon_hb1", 180, 20, 20, 20), Img("enter_icon_xq1", 180, 20, 20, 20),
                       Img("enter_icon_wh1", 180, 20, 20, 20), Img("enter_icon_nanren1", 5, 20, 20, 20),
                       Img("enter_icon_nvren1", 5, 20, 20, 20)});
    return Write(root, o);
}

UiWriter ServerContainerLayout(const LoginLayoutOptions& o)
{
    return Write(Make(kForm, "form_huadong", 0, 0, 720, 200), o);
}

UiWriter NewRoleLayout(const LoginLayoutOptions& o)
{
    // The two check boxes are children of the radio group, not of the window, and are placed
    // inside it: the second starts at 200 and its width of 100 fills the group's 300.
    Piece root = Make(kForm, "widget_NewRoleUI", 0, 0, 960, 640,
                      {Img("enter_backdrop_chuangjian1", 0, 0, 960, 640), Make(kEditbox, "nameEdit", 300, 300, 300, 50),
                       Make(kRadioGroup, "sexSelRadioGroup", 300, 400, 300, 80,
                            {Make(kCheckbox, "manCheckbox", 0, 0, 100, 80), Make(kCheckbox, "womenCheckbox", 200, 0, 100, 80)}),
                       Make(kButton, "rollnameBtn", 620, 300, 80, 50), Make(kButton, "joinButton", 700, 30, 160, 60),
                       Make(kButton, "returnButton", 40, 30, 160, 60),
                       Make(kStaticText, "staticEditBox", 300, 220, 360, 30)});
    return Write(root, o);
}

// The two dialogs also open in the game world, where the login sheet has gone: their
// buttons need no picture.
Piece PlainButton(const std::string& name, float x, float y, float w, float h)
{
    Piece p = Make(kButton, name, x, y, w, h);
    // Make has just put "login_btn.png" into both fields, so both have to be cleared; one left
    // over would still name a frame of the login sheet.
    p.image.clear();
    p.touchImage.clear();
    return p;
}

UiWriter ErrorMessageLayout(const LoginLayoutOptions& o)
{
    Piece root = Make(kForm, "widget_Message", 280, 170, 400, 300,
                      {Make(kStaticText, "static_txt", 40, 120, 320, 150),
                       PlainButton("currency_btn_banner_u1", 120, 20, 160, 60)});
    return Write(root, o);
}

UiWriter ErrorNetLayout(const LoginLayoutOptions& o)
{
    Piece root = Make(kForm, "widget_NetError", 280, 170, 400, 300,
                      {Make(kStaticText, "static_txt", 40, 120, 320, 150), PlainButton("btn_queren", 120, 20, 160, 60)});
    return Write(root, o);
}

bool SaveLoginAssets(const std::string& root, const LoginLayoutOptions& o)
{
    std::vector<std::string> frameNames = {"loading_bg.png", "login_bg.png", "login_btn.png", "currency_warning.png",
                                           "enter_frame_hb.png"};
    std::vector<SheetFrame> frames;
    for (size_t i = 0; i < frameNames.size(); ++i) {
        SheetFrame f;
        f.name = frameNames[i];
        // Frames start 40 apart and are 32 wide, which leaves 8 between neighbours. The fifth
        // covers 160 to 192, inside the 256 x 64 image saved below.
        f.x = static_cast<int>(i) * 40, f.y = 0, f.w = 32, f.h = 32;
        frames.push_back(f);
    }
    // One sheet for the login windows and the map-change screen, as the game ships it.
    for (const SheetFrame& f : MapLoadingFrames()) {
        // Frames are matched by name and the one already in the list wins: "loading_bg.png" is in
        // both lists and keeps x = 0 from the loop above, not 32. The other three are appended
        // with their own rectangles, giving eight frames. The push comes after the inner loop has
        // ended, so it cannot invalidate that loop's iterators.
        bool known = false;
        for (const SheetFrame& g : frames)
            known = known || g.name == f.name;
        if (!known)
            frames.push_back(f);
    }
    // This is a copy, so the extra rows do not end up in the table that LoginTexts shares between
    // its callers.
    std::vector<std::pair<int, std::string> > texts = LoginTexts();
    texts.insert(texts.end(), o.extraTexts.begin(), o.extraTexts.end());
    const std::string ui = root + "/ui/960X640/";
    // SaveLoadingAssets has to stay first. It writes "login.pvr", "login.plist" and "randname.xml"
    // too, with a one-frame sheet and its own name lists, and the later calls put the full sheet
    // and o.names at the same paths. A failure ends the chain and leaves the files written so far.
    return SaveLoadingAssets(root) && AccountInputLayout(o).Save(ui + "accountInput.ui") &&
           ServerLabelLayout(o).Save(ui + "accountinput_form02.ui") &&
           ServerContainerLayout(o).Save(ui + "hintmap_huadong.ui") && NewRoleLayout(o).Save(ui + "newrole.ui") &&
           ErrorMessageLayout(o).Save(ui + "errormessage.ui") && ErrorNetLayout(o).Save(ui + "errornet.ui") &&
           SaveBytes(root + "/ui/login.pvr", TinyImage(256, 64)) &&
           SaveText(root + "/ui/login.plist", SheetPlist("login.pvr", frames)) &&
           SaveText(root + "/Config/database/randname.xml", RandNameXml(o.names)) &&
           SaveText(root + "/Config/database/Language.csv", fixtures::LanguageCsv(texts));
}

} // namespace uiw
