#ifndef VALTO_LOGIC_SETTING_CSETTINGUI_H
#define VALTO_LOGIC_SETTING_CSETTINGUI_H

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CCheckbox;
class CIcon;
class CLanguageWords;
class CScrollWidget;
class CStaticText;
class CTab;
class CWidget;
class CWidgetForm;

// The options panel of the game screen: eighteen switch boxes in two groups, the
// buttons (close, leave the game, the platform's home page, the download reward and
// on some platforms its forum and feedback pages), five introduction texts chosen by
// the distribution platform, a picture and the scrolled exit-game page. A box changes
// its switch at once; the words go to the server and the store when the panel goes.
// The UI hub makes it on 175 and deletes it on 176. Main thread only.
class CSettingUI : public CObjectBase
{
public:
    static const char* const kLayout;        // "ui/options.ui"
    static const char* const kExitLayout;    // "ui/options_hdnr.ui"
    static const char* const kSheet;         // "ui/other.plist"
    static const char* const kSheetTexture;  // "ui/other.pvr"
    static const char* const kPictureFrame;  // "other_icon_girl1.png"
    static const char* const kLogFile;       // "SettingUI.log"

    enum { kGroupOneBoxes = 12, kGroupTwoBoxes = 6, kIntroTexts = 5 };

    // What a distribution platform shows: text ids, 0 for an empty introduction
    // text, a hidden home-page button or the layout's forum caption.
    struct SProfile {
        int intro[kIntroTexts];
        int homePageCaption;   // 0: the button is hidden
        bool hideUpdate;
        bool showForum;
        bool showQuestion;
        int forumCaption;      // 0: keeps 102110001
        bool tabsOnService;    // the page tabs open on "currency_btn504"
    };
    // The profile of a platform id (the login data's); the default one for an id
    // that has none.
    static const SProfile& ProfileFor(int platformId);
    static const SProfile& DefaultProfile();

    CSettingUI();
    ~CSettingUI() override;

    // Builds the panel; true whatever happened.
    bool Init();
    void InitSettingUI();
    // Every widget the panel cannot do without was found.
    bool NullPointerCheck();
    void SetLanguageWord();
    bool MessageProc(unsigned int id, unsigned int data, unsigned int length);

    void OnCloseBtnClicked(CWidget* widget);
    void OnConfirmBtnClicked(CWidget* widget);
    void OnHomePageBtnClicked(CWidget* widget);
    void OnUpdateBtnClicked(CWidget* widget);
    void OnForumClicked(CWidget* widget);
    void OnQuestionClicked(CWidget* widget);
    void OnCheckboxClicked(CWidget* widget);

    CWidgetForm* GetForm() const { return m_pForm; }
    // The exit-game page while the scroll area holds it, else null.
    CWidgetForm* GetExitPage() const { return m_pExitPage; }

private:
    CSettingUI(const CSettingUI&) = delete;
    CSettingUI& operator=(const CSettingUI&) = delete;

    void _FindWidgets();
    void _ApplyIntroTexts(const SProfile& profile);
    void _ApplyButtons(const SProfile& profile);
    void _Word(CStaticText* text, int id) const;

    CCheckbox* m_pGroupOne[kGroupOneBoxes];
    CTab* m_pTab;
    CCheckbox* m_pServiceTab;
    CCheckbox* m_pGroupTwo[kGroupTwoBoxes];
    CButton* m_pCloseBtn;
    CButton* m_pConfirmBtn;
    CButton* m_pHomePageBtn;
    CButton* m_pUpdateBtn;
    CButton* m_pForumBtn;
    CButton* m_pQuestionBtn;
    CStaticText* m_pIntro[kIntroTexts];
    CIcon* m_pPicture;
    CScrollWidget* m_pScroll;
    CWidgetForm* m_pForm;
    CWidgetForm* m_pExitPage;
    CLanguageWords* m_pWords;
    // Holds the one reference to the options form and keeps m_pForm.
    CWindowHolder m_window;
};

} // namespace Dax

#endif
