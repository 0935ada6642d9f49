/*
 * Hosts the legend-weapon window: three tabs for the star array, the cloak and the hidden weapon,
 * with the page of one tab built at a time. Both a tab tap and ChangeToPage end in OnTabClicked,
 * which tears down all pages before it builds the chosen one. MessageProc passes results on to the
 * pop-ups and pages and redraws the forms they affect, while Update drives the running pop-ups.
 * Closing is held back while the current page still has a blessing value. The report, label and
 * missing-sheet helpers at the top also serve the stone panels and the pages.
 */
#include "Logic/StarArray/LegendWeaponUI.h"

#include <cstdarg>
#include <cstdio>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Files.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/HiddenWeapon/HideWeaponStartBreakUI.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/StarArray/LegendWeaponReport.h"
#include "Logic/StarArray/StarArrayMsgs.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Logic/StarArray/StarGridTips.h"
#include "Logic/StarArray/StartBreakStarArrayUI.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/FileExist.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CLegendWeaponUI::kLayout = "ui/legendweapon.ui";
const char* const CLegendWeaponUI::kWarningLayout = "ui/star_warning.ui";

namespace {

const char* const kStarSheet = "ui/star.plist";
const char* const kStarTexture = "ui/star.pvr";
const char* const kAnqiSheet = "ui/anqi.plist";
const char* const kAnqiTexture = "ui/anqi.pvr";
const int kDownloadNoticeText = 110810001;
const int kShopPage = 4;

// Indexed by EPAGE_TYPE, so the rows must keep the order of that enum. The box name serves twice:
// to bind the checkbox and, in OnTabClicked, to find the page from the tapped box.
const struct {
    const char* box;
    int function;
    int help;
} kPages[] = {{"star", 919, 110510026}, {"cloak", 921, 110710001}, {"hiddenweapon", 920, 110610048}};

void PostEmpty(unsigned int id) { SendMsg(id, nullptr, 0); }

std::string FullPath(const char* relative)
{
    engine::Files* files = engine::Files::getInstance();
    return files ? files->fullPathForFilename(relative) : std::string();
}

} // namespace

void LegendReport(const char* format, ...)
{
    char text[512];
    va_list args;
    va_start(args, format);
    // At most 511 characters are kept; longer lines are cut.
    std::vsnprintf(text, sizeof(text), format, args);
    va_end(args);
    // The finished text is passed as an argument to "%s", so a percent sign inside it is not read
    // as a format again.
    ReportNoFileInfo("%s", text);
    Sarnik::CLog::Log("LegendWeapon.log", "%s", text);
}

void SetWrappedText(CStaticText* text, const std::string& value)
{
    if (!text)
        return;
    text->SetText(value);
    // Wraps at the full width of the label, where the stone panels take off a small margin.
    text->SetReturnWidth(text->getContentSize().width);
}

bool SetWrappedText(CWidgetForm* form, const char* name, const std::string& value)
{
    CStaticText* text = form ? dynamic_cast<CStaticText*>(form->GetChild(name)) : nullptr;
    if (!text) {
        // For a null form the format has no "%s" and the name is simply ignored. A child of
        // another type is reported like a missing one.
        LegendReport(form ? "child == NULL:%s" : "father == NULL!", name);
        return false;
    }
    SetWrappedText(text, value);
    return true;
}

void OfferMissingSheet()
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings && settings->GetFirstShowDownloadUI()) {
        PostEmpty(MsgId::kDownloadReward);
        return;
    }
    const std::string text = UIText(kDownloadNoticeText);
    SendNoticeMsg(1, text.c_str());
}

CLegendWeaponUI::CLegendWeaponUI() {}

// Runs Destroy even if Init failed or was never called. The auto-buy choices are dropped here as
// they are on every tab change.
CLegendWeaponUI::~CLegendWeaponUI()
{
    Destroy();
    if (CSystemSetting* settings = CSystemSetting::GetInstance())
        settings->ClearAutoBuy();
}

// An open window is torn down and built anew, so calling this again gives a fresh window. No page
// is built here; that waits for ChangeToPage or a tap.
bool CLegendWeaponUI::Init()
{
    if (m_window.GetWindow())
        Destroy();
    // Both files are checked before either is loaded, so a missing second sheet does not leave the
    // first one in the cache.
    for (const char* sheet : {kStarSheet, kAnqiSheet}) {
        if (!IsFileExsit(FullPath(sheet))) {
            OfferMissingSheet();
            return false;
        }
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kStarSheet);
    frames->addSpriteFramesWithFile(kAnqiSheet);
    if (!m_window.Load(kLayout)) {
        LegendReport("legendweapon.ui创建失败");
        return false;
    }
    // Bound children are cleared by the holder when it closes: they are members. The
    // first one that fails, missing or of another kind, is the one reported.
    const char* failed = nullptr;
    const auto need = [&failed](bool bound, const char* name) {
        if (!bound && !failed)
            failed = name;
    };
    need(m_window.Bind("currency_btn_close_u1", m_pCloseBtn), "currency_btn_close_u1");
    need(m_window.Bind("currency_btn_bangzhu_d1", m_pHelpBtn), "currency_btn_bangzhu_d1");
    need(m_window.Bind("lable_party", m_pTab), "lable_party");
    for (int i = 0; i < 3; ++i)
        need(m_window.Bind(kPages[i].box, m_pBoxes[i]), kPages[i].box);
    CButton* close = m_pCloseBtn;
    CTab* tab = m_pTab;
    CCheckbox** boxes = m_pBoxes;
    if (failed) {
        LegendReport("控件获取失败:%s", failed);
        m_window.Close();
        return false;
    }
    if (!m_window.Place()) {
        LegendReport("legendweapon.ui创建失败");
        return false;
    }
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CLegendWeaponUI::OnCloseBtnClicked));
    // Help taps go straight to the tips manager rather than to this window. The help text travels
    // as the button's tag, which is why OnTabClicked has to change the tag with the page.
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        m_pHelpBtn->SetEventListener(tips, static_cast<WidgetCallBack>(&CTipsMgr::ShowHelpTips));
    m_pHelpBtn->setTag(kPages[EPAGE_STAR_ARRAY].help);
    tab->SetEventListener(this, static_cast<WidgetCallBack>(&CLegendWeaponUI::OnTabClicked));
    CGameGuide* guide = CGameGuide::GetInstance();
    // A tab shows only if its function is open; without a guide all three stay hidden.
    for (int i = 0; i < 3; ++i)
        boxes[i]->setVisible(guide && guide->GetFunIsOpen(kPages[i].function));
    SetWrappedText(m_window.GetWindow(), "static_txt_biaoti", UIText(110520021));
    // The tab captions wrap inside their boxes like the title.
    const int captions[3] = {110520022, 110720022, 110510030};
    for (int i = 0; i < 3; ++i)
        SetWrappedText(boxes[i], UIText(captions[i]));
    return true;
}

// Called by Init for an open window and by the destructor in any state, so each step must cope
// with pages and a window that do not exist.
void CLegendWeaponUI::Destroy()
{
    // The pages go before the window, because they sit inside its forms.
    ClearStarUI();
    DestroyCloakPage();
    ClearHideWpUI();
    m_pHelpBtn = nullptr;
    m_window.Close();
    // The sheets are released last, when the widgets that drew from them are closed.
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    const struct {
        const char* sheet;
        const char* texture;
    } kSheets[] = {{kStarSheet, kStarTexture}, {kAnqiSheet, kAnqiTexture}};
    for (const auto& s : kSheets) {
        // Init loads neither sheet unless both files are there, so there is nothing to remove for
        // a file that is missing.
        if (!IsFileExsit(FullPath(s.sheet)))
            continue;
        frames->removeSpriteFramesFromFile(s.sheet);
        textures->removeTextureForKey(s.texture);
    }
}

// Returns 1 for an id this window answers, even if the payload was dropped or the pop-up concerned
// is not open, and 0 for any other id. Only the opening message is parsed here; the pop-ups and
// the cloak page get the raw payload.
int CLegendWeaponUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0);
    switch (id) {
        case MsgId::kOpenLegendUI: {
            const int tab = in.ReadINT();
            if (in.Failed()) {
                LegendReport("74 dropped: %u bytes", length);
                return 1;
            }
            ChangeToPage(static_cast<EPAGE_TYPE>(tab));
            return 1;
        }
        case MsgId::kStarBreakClose:
            CloseStarBreakUI();
            return 1;
        // The pop-up hears of the result before the three forms are redrawn. The forms are redrawn
        // even when no pop-up is open.
        case MsgId::kStarLevelUp:
            if (m_pStarBreakUI)
                m_pStarBreakUI->MessageProc(id, payload, length);
            UpdateStarForm1();
            UpdateStarForm2();
            UpdateStarForm3();
            return 1;
        case MsgId::kStarGridTipOpen:
            // Made on the first open message and reused by later ones until the close message
            // deletes it.
            if (!m_pStarGridTips)
                m_pStarGridTips = new CStarGridTips();
            m_pStarGridTips->MessageProc(id, payload, length);
            return 1;
        case MsgId::kStarGridTipClose:
            delete m_pStarGridTips;
            m_pStarGridTips = nullptr;
            return 1;
        case MsgId::kLegendWarningClose:
            CloseWarningUI();
            return 1;
        case MsgId::kStarArrayChanged:
            UpdateStarForm1();
            UpdateStarForm2();
            UpdateStarForm3();
            return 1;
        case MsgId::kStarBreakStop:
            if (m_pStarBreakUI)
                m_pStarBreakUI->MessageProc(id, payload, length);
            return 1;
        case MsgId::kHiddenStageUpResult:
        case MsgId::kHiddenBreakStop: {
            if (m_pHWBreakUI)
                m_pHWBreakUI->MessageProc(id, payload, length);
            CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance();
            // Layer 0 is used when there is no logic object, so the forms are still redrawn.
            const int layer = logic ? logic->GetHiddenWeaponInfo().layer : 0;
            UpdateHideWpForm1(layer);
            UpdateHideWpForm2(layer);
            UpdateHideWpForm3(layer);
            return 1;
        }
        case MsgId::kHiddenBreakOpen:
            // One pop-up at a time. After a failed creation the pointer is still null, so the next
            // open message tries again.
            if (!m_pHWBreakUI) {
                m_pHWBreakUI = CHideWeaponStartBreakUI::CreateUI(m_pHideWpForm2);
                if (!m_pHWBreakUI)
                    LegendReport("create break form failed!!!");
            }
            return 1;
        case MsgId::kHiddenBreakClose:
            CloseHWStarBreakUI();
            return 1;
        // The cloak page keeps its own state, so its messages are handed over whole and count as
        // handled whether or not its tab is showing.
        case MsgId::kCloakLevelUp:
        case MsgId::kCloakBreakStop:
        case MsgId::kCloakBreakClose:
        case MsgId::kCloakWarningOpen:
        case MsgId::kCloakWarningClose:
        case MsgId::kCloakChanged:
        case MsgId::kCloakPage109:
        case MsgId::kCloakGridTipClose:
            m_cloak.MessageProc(id, payload, length);
            return 1;
        default:
            return 0;
    }
}

void CLegendWeaponUI::Update(float dt)
{
    if (m_pStarBreakUI)
        m_pStarBreakUI->Update(dt);
    if (m_pHWBreakUI)
        m_pHWBreakUI->Update(dt);
    m_cloak.Update(dt);
    // A requested redraw waits for the next tick and then runs once, because the flag is cleared
    // after it. It shows the stage stored in m_nHideWpShowStage, while the message path above uses
    // the current layer.
    if (m_bHideWpRefresh) {
        UpdateHideWpForm1(m_nHideWpShowStage);
        UpdateHideWpForm2(m_nHideWpShowStage);
        m_bHideWpRefresh = false;
    }
}

void CLegendWeaponUI::ChangeToPage(EPAGE_TYPE page)
{
    CWidgetForm* main = m_window.GetWindow();
    if (!main) {
        LegendReport("m_pMainForm == NULL");
        return;
    }
    // The page comes from a message as a plain integer; this check keeps it inside kPages, which
    // is indexed just below.
    if (page < EPAGE_STAR_ARRAY || page > EPAGE_HIDDEN_WEAPON) {
        LegendReport("标签页类型错误!");
        return;
    }
    CTab* tab = dynamic_cast<CTab*>(main->GetChild("lable_party"));
    CCheckbox* box = dynamic_cast<CCheckbox*>(main->GetChild(kPages[page].box));
    m_ePageType = page;
    if (!tab || !box) {
        LegendReport("标签页设置错:%d", static_cast<int>(page));
        return;
    }
    // The tab calls back for a box it was not showing; the page is built once, below.
    m_bSelecting = true;
    tab->SetSelCheckBox(box);
    m_bSelecting = false;
    // Called directly because the tab makes no callback for a box already selected; this way the
    // page is rebuilt in that case too.
    OnTabClicked(box);
}

void CLegendWeaponUI::OnTabClicked(CWidget* widget)
{
    // Set only while ChangeToPage selects a box. Without this return the page would be built
    // twice.
    if (m_bSelecting)
        return;
    CCheckbox* box = dynamic_cast<CCheckbox*>(widget);
    if (!box) {
        LegendReport("OnTabClicked dynamic_cast<CCheckbox*> 异常");
        return;
    }
    // All three pages are cleared without asking which one was showing, so tapping the current tab
    // also rebuilds its page.
    ClearStarUI();
    ClearHideWpUI();
    DestroyCloakPage();
    const std::string name = box->GetName();
    int page = -1;
    // The page is the row whose name matches: a box named "cloak" gives 1, which also selects the
    // cloak help text.
    for (int i = 0; i < 3; ++i)
        if (name == kPages[i].box)
            page = i;
    if (page < 0) {
        // Nothing is built, but the choices are forgotten as at every tab change.
        LegendReport("OnTabClicked pBox 名字异常：%s", name.c_str());
    } else {
        if (page == EPAGE_STAR_ARRAY)
            InitStarArrayPage();
        else if (page == EPAGE_HIDDEN_WEAPON)
            InitHideWpPage();
        else
            InitCloakPage();
        m_ePageType = page;
        if (m_pHelpBtn)
            m_pHelpBtn->setTag(kPages[page].help);
    }
    if (CSystemSetting* settings = CSystemSetting::GetInstance())
        settings->ClearAutoBuy();
}

// With a blessing value of 1 or more on the current page, the window stays open: a prompt message
// and a stop message for the running break go out instead. At 0, or when the page's logic object
// is missing, the close message is posted.
void CLegendWeaponUI::OnCloseBtnClicked(CWidget*)
{
    if (m_ePageType == EPAGE_STAR_ARRAY) {
        CStarArrayLogic* star = CStarArrayLogic::GetInstance();
        if (star && star->GetStarArrayInfo().stInfo.nBless >= 1) {
            MsgCCOpenBlessTips().send();
            MsgCCStarArrayStopBreak().send();
            return;
        }
    } else if (m_ePageType == EPAGE_CLOAK) {
        CCLoakLogic* cloak = CCLoakLogic::GetInstance();
        if (cloak && cloak->GetCloakInfo()->stInfo.nBless >= 1) {
            MsgCCOpenCloakBlessUI().send();
            PostEmpty(MsgId::kCloakBreakStop);
            return;
        }
    } else if (m_ePageType == EPAGE_HIDDEN_WEAPON) {
        CHiddenWeaponsLogic* hidden = CHiddenWeaponsLogic::GetInstance();
        if (hidden && hidden->GetHiddenWeaponInfo().bless >= 1) {
            PostEmpty(MsgId::kHiddenBlessTipsOpen);
            // Comes back through MessageProc, which passes it to the break pop-up and redraws the
            // three hidden-weapon forms.
            PostEmpty(MsgId::kHiddenBreakStop);
            return;
        }
    }
    PostEmpty(MsgId::kCloseLegendUI);
}

void CLegendWeaponUI::OnGoShopBtnClicked(CWidget*)
{
    CDataBuff payload;
    payload.PushInt(kShopPage);
    payload.PushInt(0);
    SendMsg(MsgId::kRowVipShopTap, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// The result says whether time remains, not whether the window opened: once the time has run out
// the window shows the expired line and this still returns false.
bool CLegendWeaponUI::OpenWarningUI()
{
    // An earlier warning is closed first, so each call shows the current time and page.
    CloseWarningUI();
    if (!m_warning.Load(kWarningLayout) || !m_warning.Place()) {
        LegendReport("star_warning.ui Init Failed!");
        return false;
    }
    CWidgetForm* form = m_warning.GetWindow();
    CButton* close = m_warning.Find<CButton>("currency_btn_close_u21");
    if (!close) {
        LegendReport("控件获取失败:%s", "currency_btn_close_u21");
        return false;
    }
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CLegendWeaponUI::OnCloseWarningBtnClicked));
    const bool hidden = m_ePageType == EPAGE_HIDDEN_WEAPON;
    // Stays 0 when the logic object is missing, which leads to the expired line.
    double remain = 0;
    if (hidden) {
        if (CHiddenWeaponsLogic* logic = CHiddenWeaponsLogic::GetInstance())
            remain = logic->GetHiddenWeaponInfo().remainTime;
    } else if (CStarArrayLogic* star = CStarArrayLogic::GetInstance()) {
        remain = star->GetStarArrayInfo().stInfo.dRemainTime;
    }
    SetWrappedText(form, "static_txt1", UIText(hidden ? 110610001 : 110510008));
    SetWrappedText(form, "static_txt2", UIText(hidden ? 110610002 : 110510009));
    // Fractions are cut off, so 0.9 seconds counts as run out. 3725 seconds become 1, 2 and 5:
    // 3725 / 3600 is 1, the remaining 125 / 60 is 2, and 3725 % 60 is 5.
    const long long s = static_cast<long long>(remain);
    std::string time;
    if (s >= 1)
        time = std::to_string(s / 3600) + UIText(103120108) + std::to_string(s % 3600 / 60) + UIText(103120107) +
               std::to_string(s % 60) + UIText(103120106);
    const size_t kBuffer = 1024;
    std::string line;
    // The hidden-weapon lines also insert text 110510030, the same text that captions its tab.
    if (hidden)
        line = s >= 1 ? FormatUIText(UIText(110720008), {UIText(110510030), time}, kBuffer)
                      : FormatUIText(UIText(110720040), {UIText(110510030)}, kBuffer);
    else
        line = s >= 1 ? FormatUIText(UIText(110520008), {time}, kBuffer) : UIText(110510028);
    SetWrappedText(form, "static_txt3", line);
    return s >= 1;
}

void CLegendWeaponUI::CloseWarningUI() { m_warning.Close(); }

void CLegendWeaponUI::OnWarningBtnClicked(CWidget*) { OpenWarningUI(); }

// Only posts the message; MessageProc does the closing when it arrives.
void CLegendWeaponUI::OnCloseWarningBtnClicked(CWidget*) { PostEmpty(MsgId::kLegendWarningClose); }

void CLegendWeaponUI::CloseStarBreakUI()
{
    delete m_pStarBreakUI;
    // The pointer must be cleared, since Update and MessageProc use it to tell whether the pop-up
    // is open.
    m_pStarBreakUI = nullptr;
}

// The area is looked up first, so that no page is built when there is nowhere to put it. m_cloak
// builds the page and also takes it down again in DestroyCloakPage; this window only places it.
void CLegendWeaponUI::InitCloakPage()
{
    CWidgetForm* main = m_window.GetWindow();
    CWidgetForm* area = main ? dynamic_cast<CWidgetForm*>(main->GetChild("cloak_form")) : nullptr;
    if (!area) {
        LegendReport("控件获取失败:%s", "cloak_form");
        return;
    }
    CWidgetForm* page = m_cloak.InitUI();
    if (!page) {
        LegendReport("创建披风界面失败");
        return;
    }
    area->addChild(page);
}

// Runs on every tab change and on Destroy, whether or not the cloak page was built.
void CLegendWeaponUI::DestroyCloakPage() { m_cloak.Destroy(); }

// Asks the cache for one frame instead of remembering the load, because the sheet can vanish
// meanwhile: a stone merge panel removes "ui/star.plist" when it is destroyed. testFrame must
// belong to the sheet, or the answer is about another one.
bool CLegendWeaponUI::_SheetReady(const char* sheet, const char* testFrame)
{
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    if (frames->spriteFrameByName(testFrame))
        return true;
    // Reached only when the frame is not cached, so a loaded sheet costs no file check.
    if (!IsFileExsit(FullPath(sheet))) {
        OfferMissingSheet();
        return false;
    }
    frames->addSpriteFramesWithFile(sheet);
    return true;
}

} // namespace Dax
