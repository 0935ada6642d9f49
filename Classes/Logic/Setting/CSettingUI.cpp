/*
 * Builds the settings panel, shows the stored switches as checkboxes and writes each click back to
 * CSystemSetting. InitSettingUI loads the layout, finds the widgets, picks texts and buttons by
 * the login platform, connects the handlers, sets the boxes and finally hangs the exit page in the
 * scroll area. Tables drive the boxes, labels and platform differences, and the row order of the
 * boxes decides which member array a box lands in. Building the panel locks the settings; the
 * destructor saves them, unlocks them and releases the picture sheet.
 */
#include "Logic/Setting/CSettingUI.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/CMoneyManager.h"
#include "VerUpdate/updateGlobal.h"

namespace Dax {

const char* const CSettingUI::kLayout = "ui/options.ui";
const char* const CSettingUI::kExitLayout = "ui/options_hdnr.ui";
const char* const CSettingUI::kSheet = "ui/other.plist";
const char* const CSettingUI::kSheetTexture = "ui/other.pvr";
const char* const CSettingUI::kPictureFrame = "other_icon_girl1.png";
const char* const CSettingUI::kLogFile = "SettingUI.log";

namespace {

// Ties a checkbox in the layout to one bit of the client or the server switch word. The same row
// is used to set the box at the start and to store a click, so both directions stay in agreement.
struct SBox {
    const char* name;
    bool server;   // a server switch; otherwise a client one
    unsigned bit;
};

// The eighteen boxes in table order: the twelve of group 1, then the six of group 2.
const SBox kBoxes[] = {
    {"currency_checkbox_grid11", false, CLIENT_MUSIC_OFF},
    {"currency_checkbox_grid12", false, CLIENT_SOUND_OFF},
    {"currency_checkbox_grid13", false, CLIENT_HIDE_NAME},
    {"currency_checkbox_grid14", false, CLIENT_HIDE_PLAYER},
    {"currency_checkbox_grid15", false, CLIENT_HIDE_MONSTER},
    {"currency_checkbox_grid16", false, CLIENT_HIDE_HP_WARNING},
    {"currency_checkbox_grid17", false, CLIENT_HIDE_SKILL_EFFECT},
    {"currency_checkbox_grid18", false, CLIENT_SHAKE_OFF},
    {"currency_checkbox_grid19", false, CLIENT_HIDE_GUILD_NAME},
    {"currency_checkbox_grid110", false, CLIENT_HIDE_GUILD_PLAYER},
    {"currency_checkbox_grid111", false, CLIENT_SWITCH_1024},
    {"currency_checkbox_grid118", false, CLIENT_HIDE_ALLY_PLAYER},
    {"currency_checkbox_grid112", true, SERVER_SWITCH_1},
    {"currency_checkbox_grid113", true, SERVER_SWITCH_2},
    {"currency_checkbox_grid114", true, SERVER_SWITCH_4},
    {"currency_checkbox_grid115", true, SERVER_SWITCH_8},
    {"currency_checkbox_grid116", false, CLIENT_NO_EQUIP_PROMPT},
    {"currency_checkbox_grid117", false, CLIENT_KEEP_MAIN_BUTTONS},
};
// Row order counts: rows below kGroupOneBoxes fill m_pGroupOne and the rest fill m_pGroupTwo. The
// assertion stops the build when the table and the two array sizes no longer add up.
const int kBoxCount = sizeof(kBoxes) / sizeof(kBoxes[0]);
static_assert(kBoxCount == CSettingUI::kGroupOneBoxes + CSettingUI::kGroupTwoBoxes, "one row per box");

const char* const kIntroNames[CSettingUI::kIntroTexts] = {"intro1_txt", "intro2_txt", "intro3_txt", "intro4_txt",
                                                          "intro5_txt"};

const char* const kTabs = "lable_xx";
const char* const kServiceTab = "currency_btn504";
const char* const kCloseBtn = "currency_btn_close_u1";
const char* const kConfirmBtn = "currency_btn_long_u1";
const char* const kHomePageBtn = "currency_btn221";
const char* const kUpdateBtn = "currency_btn411";
const char* const kForumBtn = "currency_btn2211";
const char* const kQuestionBtn = "currency_btn412";
const char* const kPicture = "icon_mrtp";
const char* const kScrollArea = "flip_area_tcyx";
// The one label that lies in the exit-game page.
const char* const kExitPageLabel = "static_txt_zswzxx";

const int kUpdateCaption = 107410001;
const int kConfirmCaption = 107410004;
const int kForumCaption = 102110001;
const int kQuestionCaption = 102120001;

struct SLabel {
    const char* name;
    int textId;
};

// Labelling order: the left column top to bottom, then the right one.
const SLabel kLabels[] = {
    {"static_yxfw", 107410003},          {"static_txt_tcyx", 107410005},
    {"static_txt_yxjhsz_4", 107410006},  {"static_txt_yxjhsz_3", 107410007},
    {"static_txt_yxjhsz_2", 107410008},  {"static_txt_yxjhsz_1", 107410009},
    {"static_txt_yxjhsz", 107410010},    {"static_txt_yxtxsz_11", 107410011},
    {"static_txt_yxtxsz_10", 107410012}, {"static_txt_yxtxsz_9", 107410013},
    {"static_txt_yxtxsz_8", 107410014},  {"static_txt_yxtxsz_7", 107410015},
    {"static_txt_yxtxsz_6", 107410016},  {"static_txt_yxtxsz_5", 107410017},
    {"static_txt_yxtxsz_4", 107410018},  {"static_txt_yxtxsz_3", 107410019},
    {"static_txt_yxtxsz_2", 107410020},  {"static_txt_yxtxsz_1", 107410021},
    {"static_txt_yxtxsz", 107410022},    {"static_txt_mc", 107410023},
    {"static_txt_zswzxx", 107410024},    {"static_txt_yxjhsz_5", 107410025},
    {"static_txt_yxjhsz_6", 107410026},  {"static_txt_yxtxsz_12", 107410027},
};

// A text id of 0 has a meaning of its own in a profile: an intro line is blanked, the home page
// button is hidden, and the forum button keeps its usual caption.
typedef CSettingUI::SProfile Profile;

// The platform profiles. The first is the default one.
const Profile kProfiles[] = {
    /* 0 */ {{107420100, 107420101, 107420102, 0, 0}, 107420108, false, false, false, 0, false},
    /* 1 */ {{107420100, 107420101, 107420102, 107420105, 107420106}, 107420108, false, false, false, 0, false},
    /* 2 */ {{107420100, 107420101, 107420102, 107420103, 107420104}, 107420107, false, false, false, 0, false},
    /* 3 */ {{107420111, 107420101, 107420102, 0, 0}, 107420108, false, false, false, 0, false},
    /* 4 */ {{107420117, 107420118, 107420119, 107420120, 107420121}, 107420136, false, false, false, 0, false},
    /* 5 */ {{107420117, 107420118, 107420119, 107420120, 107420121}, 0, false, false, false, 0, false},
    /* 6 */ {{107420132, 107420133, 107420134, 107420135, 0}, 102110002, false, true, true, 0, true},
    /* 7 */ {{107420109, 107420101, 107420102, 107420110, 0}, 0, true, false, false, 0, false},
    /* 8 */ {{107420127, 107420128, 107420129, 107420130, 107420131}, 107420136, false, false, false, 0, false},
    /* 9 */ {{107420112, 107420113, 107420114, 107420115, 107420116}, 107420108, false, false, false, 0, false},
    /* 10 */ {{107420122, 107420123, 107420124, 107420125, 107420126}, 107420136, false, false, false, 0, false},
    /* 11 */ {{107420137, 107420138, 107420139, 107420140, 0}, 0, false, false, false, 0, false},
    /* 12 */ {{107420147, 107420148, 107420149, 107420150, 107420151}, 107420108, false, false, false, 0, false},
    /* 13 */ {{107420142, 107420143, 107420144, 107420145, 0}, 107420136, false, false, false, 0, false},
    /* 14 */ {{107420100, 107420101, 107420102, 0, 0}, 107420136, false, false, false, 0, false},
    /* 15 */ {{107420100, 107420101, 107420102, 0, 0}, 0, false, false, false, 0, false},
    /* 16 */ {{110410000, 110410001, 110410002, 110410003, 0}, 107420108, false, true, false, 110410004, false},
};
const int kProfileCount = sizeof(kProfiles) / sizeof(kProfiles[0]);

// The link to kProfiles is by position, so a profile inserted in the middle of that table would
// shift the platforms that point behind it. Add new profiles at the end.
struct SPlatformProfile {
    int platformId;
    int profile;  // index into kProfiles
};

// Which distribution platform (the login data's platform id) shows which profile.
// Every id not listed shows the default profile.
const SPlatformProfile kPlatformProfiles[] = {
    {103, 1},  {104, 1},  {105, 2},  {106, 3},  {107, 4},  {108, 4},  {109, 5},  {110, 6},
    {112, 7},  {113, 8},  {114, 9},  {115, 10}, {116, 11}, {117, 12}, {118, 13}, {120, 14},
    {121, 15}, {122, 16},
};

void Show(CWidget* widget, bool visible)
{
    if (widget)
        widget->setVisible(visible);
}

// Gives null when the form is null, when no child has that name, or when the child is of another
// type, so callers have a single case to test.
template <class T>
T* Typed(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

typedef void (CObjectBase::*Handler)(CWidget*);

// SetEventListener is given handlers as CObjectBase members, so a handler of a derived class needs
// this cast. The result may only be called on an object that really is a T, which holds here
// because it is passed together with this.
template <class T>
Handler H(void (T::*member)(CWidget*))
{
    return static_cast<Handler>(member);
}

} // namespace

const CSettingUI::SProfile& CSettingUI::DefaultProfile()
{
    return kProfiles[0];
}

// Platform 110 gets profile 6. Platform 111 has no row and gets the default, as does a row whose
// index lies outside kProfiles.
const CSettingUI::SProfile& CSettingUI::ProfileFor(int platformId)
{
    for (const SPlatformProfile& row : kPlatformProfiles) {
        if (row.platformId == platformId && row.profile >= 0 && row.profile < kProfileCount)
            return kProfiles[row.profile];
    }
    return DefaultProfile();
}

// m_window is bound to m_pForm: nothing in the class assigns that pointer, yet it is tested as the
// sign that the layout was loaded. The text table is fetched once here, and _Word copes with its
// absence.
CSettingUI::CSettingUI()
    : m_pTab(nullptr),
      m_pServiceTab(nullptr),
      m_pCloseBtn(nullptr),
      m_pConfirmBtn(nullptr),
      m_pHomePageBtn(nullptr),
      m_pUpdateBtn(nullptr),
      m_pForumBtn(nullptr),
      m_pQuestionBtn(nullptr),
      m_pPicture(nullptr),
      m_pScroll(nullptr),
      m_pForm(nullptr),
      m_pExitPage(nullptr),
      m_pWords(CLanguageWords::GetInstance()),
      m_window(m_pForm)
{
    // The loops take references to the pointers; a plain pointer variable would clear only a copy
    // and leave the arrays uninitialised.
    for (CCheckbox*& box : m_pGroupOne)
        box = nullptr;
    for (CCheckbox*& box : m_pGroupTwo)
        box = nullptr;
    for (CStaticText*& text : m_pIntro)
        text = nullptr;
}

// The window is closed before the sheet's frames and texture are dropped, so the widgets go ahead
// of the pictures they may draw.
CSettingUI::~CSettingUI()
{
    // The widgets go with the form; nothing below may reach them.
    m_pExitPage = nullptr;
    m_pScroll = nullptr;
    // m_pForm is null when Init never ran or the layout failed to load, and then there is no
    // window to close.
    if (m_pForm)
        m_window.Close();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    // Every closing reports and stores the words, a panel that never got built included.
    if (CSystemSetting* settings = CSystemSetting::GetInstance()) {
        // Saves while the lock still holds, so a switch word from the server cannot replace the
        // player's choices before they are stored.
        settings->SavaData();
        settings->setLocked(false);
    }
}

// The result is true in every case; a failed build shows only in the log.
bool CSettingUI::Init()
{
    InitSettingUI();
    return true;
}

// Does nothing once a form exists, so a second call cannot connect the handlers or take the lock
// again. A failure on the way ends the build at that step and leaves what was done so far: without
// a required widget, for example, no handler is connected and the settings are not locked.
void CSettingUI::InitSettingUI()
{
    if (m_pForm)
        return;
    // Loaded ahead of the layout, so the frames are in the cache before a widget asks for one by
    // name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kLogFile, "m_pSettingUI创建失败...");
        return;
    }
    UITotalByFlurry("setting");

    _FindWidgets();
    const CLoginData* login = CLoginData::GetInstance();
    // Without login data the panel still opens, with the default profile.
    const SProfile& profile = login ? ProfileFor(login->m_nPlatformId) : DefaultProfile();
    _ApplyIntroTexts(profile);

    m_pPicture = Typed<CIcon>(m_pForm, kPicture);
    // Has to come before the handlers are connected: the code below uses these widgets without
    // testing them again.
    if (!NullPointerCheck()) {
        Sarnik::CLog::Log(kLogFile, "NullPointerCheck()失败");
        return;
    }

    m_pCloseBtn->SetEventListener(this, H(&CSettingUI::OnCloseBtnClicked));
    m_pConfirmBtn->SetEventListener(this, H(&CSettingUI::OnConfirmBtnClicked));
    m_pHomePageBtn->SetEventListener(this, H(&CSettingUI::OnHomePageBtnClicked));
    m_pUpdateBtn->SetEventListener(this, H(&CSettingUI::OnUpdateBtnClicked));
    _Word(m_pUpdateBtn, kUpdateCaption);
    _Word(m_pConfirmBtn, kConfirmCaption);
    // Optional, like the forum button below. Both start hidden with their usual captions, and
    // _ApplyButtons then shows them for the profiles that want them, so that call has to come
    // after these two blocks.
    if (m_pQuestionBtn) {
        m_pQuestionBtn->setVisible(false);
        _Word(m_pQuestionBtn, kQuestionCaption);
        m_pQuestionBtn->SetEventListener(this, H(&CSettingUI::OnQuestionClicked));
    }
    if (m_pForumBtn) {
        m_pForumBtn->setVisible(false);
        _Word(m_pForumBtn, kForumCaption);
        m_pForumBtn->SetEventListener(this, H(&CSettingUI::OnForumClicked));
    }
    _ApplyButtons(profile);

    for (CCheckbox* box : m_pGroupOne)
        box->SetEventListener(this, H(&CSettingUI::OnCheckboxClicked));
    for (CCheckbox* box : m_pGroupTwo)
        box->SetEventListener(this, H(&CSettingUI::OnCheckboxClicked));

    CSystemSetting* settings = CSystemSetting::GetInstance();
    for (int i = 0; i < kBoxCount; ++i) {
        // Turns the table row into a place in one of the two arrays. With twelve boxes in group 1,
        // row 14 is m_pGroupTwo[2], "currency_checkbox_grid114".
        CCheckbox* box = i < kGroupOneBoxes ? m_pGroupOne[i] : m_pGroupTwo[i - kGroupOneBoxes];
        // Without the settings object every box is shown unselected.
        bool on = false;
        if (settings)
            on = kBoxes[i].server ? settings->getServerValue(static_cast<SERVER_VALUE>(kBoxes[i].bit))
                                  : settings->getClientValue(static_cast<CLIENT_VALUE>(kBoxes[i].bit));
        box->SetIsSelected(on);
    }
    m_pPicture->SetForeImage(kPictureFrame);

    // From here until the panel goes, switch words from the server are kept out.
    if (settings)
        settings->setLocked(true);

    // The exit page is a separate layout that goes into the scroll area. If either is missing, the
    // panel remains usable without the page, but the labels keep the layout's own texts because
    // SetLanguageWord is not reached.
    CWidgetForm* exitPage = CWidgetForm::Node(kExitLayout);
    m_pScroll = Typed<CScrollWidget>(m_pForm, kScrollArea);
    if (!exitPage || !m_pScroll) {
        // An unattached page is only autoreleased: it is not kept.
        m_pScroll = nullptr;
        Sarnik::CLog::Log(kLogFile, "退出游戏页创建失败...");
        return;
    }
    m_pExitPage = exitPage;
    // Needs m_pExitPage to be set already, since one of the labels is looked up in that page.
    SetLanguageWord();
    m_pScroll->SetContainer(m_pExitPage);
    m_pScroll->SetDirection(1);
    m_pScroll->SetCanFreeMove(true);
}

// Only records what the layout holds; a missing widget becomes null. NullPointerCheck later
// decides which of them the panel cannot do without.
void CSettingUI::_FindWidgets()
{
    for (int i = 0; i < kBoxCount; ++i) {
        CCheckbox* box = Typed<CCheckbox>(m_pForm, kBoxes[i].name);
        if (i < kGroupOneBoxes)
            m_pGroupOne[i] = box;
        else
            m_pGroupTwo[i - kGroupOneBoxes] = box;
    }
    m_pTab = Typed<CTab>(m_pForm, kTabs);
    m_pServiceTab = Typed<CCheckbox>(m_pForm, kServiceTab);
    m_pCloseBtn = Typed<CButton>(m_pForm, kCloseBtn);
    m_pConfirmBtn = Typed<CButton>(m_pForm, kConfirmBtn);
    m_pHomePageBtn = Typed<CButton>(m_pForm, kHomePageBtn);
    m_pUpdateBtn = Typed<CButton>(m_pForm, kUpdateBtn);
    m_pForumBtn = Typed<CButton>(m_pForm, kForumBtn);
    m_pQuestionBtn = Typed<CButton>(m_pForm, kQuestionBtn);
    for (int i = 0; i < kIntroTexts; ++i)
        m_pIntro[i] = Typed<CStaticText>(m_pForm, kIntroNames[i]);
}

// Works on all five lines or on none, so texts of the profile never mix with those of the layout.
// The choice of tab depends on this too: it is not reached when a line is missing.
void CSettingUI::_ApplyIntroTexts(const SProfile& profile)
{
    for (CStaticText* text : m_pIntro) {
        if (!text)
            return;  // one missing: the layout's texts and tabs stay
    }
    for (int i = 0; i < kIntroTexts; ++i) {
        // An unused line is blanked so that the layout's own text does not show. The default
        // profile fills three lines and blanks the last two.
        if (profile.intro[i] == 0)
            m_pIntro[i]->SetText(std::string());
        else
            _Word(m_pIntro[i], profile.intro[i]);
    }
    if (profile.tabsOnService && m_pTab && m_pServiceTab)
        m_pTab->SetSelCheckBox(m_pServiceTab);
}

// Uses the home page and update buttons untested, so it may run only after NullPointerCheck has
// passed. The forum and question buttons may be absent and are tested here.
void CSettingUI::_ApplyButtons(const SProfile& profile)
{
    if (profile.homePageCaption == 0)
        m_pHomePageBtn->setVisible(false);
    else
        _Word(m_pHomePageBtn, profile.homePageCaption);
    if (profile.hideUpdate)
        m_pUpdateBtn->setVisible(false);
    if (profile.showForum && m_pForumBtn) {
        m_pForumBtn->setVisible(true);
        // Replaces the caption InitSettingUI has already set; with 0 that one stays.
        if (profile.forumCaption != 0)
            _Word(m_pForumBtn, profile.forumCaption);
    }
    if (profile.showQuestion)
        Show(m_pQuestionBtn, true);
}

// Accepts a null widget, so optional ones can be passed without a test. Buttons come through here
// as well as plain texts.
void CSettingUI::_Word(CStaticText* text, int id) const
{
    // Without the text table the layout's text stays rather than going blank.
    if (text && m_pWords)
        text->SetText(m_pWords->GetLanguageData(id));
}

// Lists the widgets the panel cannot work without: all eighteen boxes, four buttons and the
// picture. The tabs, intro lines, forum and question buttons and scroll area are left out because
// the code that uses them tests for null itself.
bool CSettingUI::NullPointerCheck()
{
    for (CCheckbox* box : m_pGroupOne) {
        if (!box)
            return false;
    }
    for (CCheckbox* box : m_pGroupTwo) {
        if (!box)
            return false;
    }
    return m_pCloseBtn && m_pConfirmBtn && m_pHomePageBtn && m_pUpdateBtn && m_pPicture;
}

// Stops at the first label it cannot find, so the rows after it in kLabels keep the layout's
// texts. That makes the order of the table matter.
void CSettingUI::SetLanguageWord()
{
    for (const SLabel& label : kLabels) {
        const bool onExitPage = std::string(label.name) == kExitPageLabel;
        CStaticText* text = Typed<CStaticText>(onExitPage ? m_pExitPage : m_pForm, label.name);
        if (!text)
            return;
        _Word(text, label.textId);
    }
}

// Reports every message as handled without acting on it.
bool CSettingUI::MessageProc(unsigned int, unsigned int, unsigned int)
{
    return true;
}

// Only asks for the panel to be closed. Saving and unlocking the settings happen in the
// destructor, so they take place however the panel goes.
void CSettingUI::OnCloseBtnClicked(CWidget*)
{
    SendMsg(MsgId::kSettingClose, nullptr, 0);
}

// Sends the request to leave the world first and then closes the platform user.
void CSettingUI::OnConfirmBtnClicked(CWidget*)
{
    SendMsg(MsgId::kLeaveWorld, nullptr, 0);
    CMoneyManager money;
    money.CloseUser();
}

void CSettingUI::OnHomePageBtnClicked(CWidget*)
{
    CMoneyManager money;
    money.OpenUserCenter();
}

void CSettingUI::OnUpdateBtnClicked(CWidget*)
{
    SendMsg(MsgId::kDownloadReward, nullptr, 0);
}

void CSettingUI::OnForumClicked(CWidget*)
{
    updateGlobal::getInstance()->openXanduBBS();
}

void CSettingUI::OnQuestionClicked(CWidget*)
{
    updateGlobal::getInstance()->openXanduFeedback();
}

// One handler serves all the boxes and finds the row by the widget's name; a name that is not in
// kBoxes changes nothing.
void CSettingUI::OnCheckboxClicked(CWidget* widget)
{
    CButton* box = dynamic_cast<CButton*>(widget);
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (!box || !settings)
        return;
    const std::string name = box->GetName();
    for (const SBox& row : kBoxes) {
        if (name != row.name)
            continue;
        // A selected box means the bit is set, also where the bit turns something off: selecting
        // the first box sets CLIENT_MUSIC_OFF. InitSettingUI reads the bits in the same sense, so
        // the two must be changed together.
        if (row.server)
            settings->setServerValue(static_cast<SERVER_VALUE>(row.bit), box->GetIsSelected());
        else
            settings->setClientValue(static_cast<CLIENT_VALUE>(row.bit), box->GetIsSelected());
        return;
    }
}

} // namespace Dax
