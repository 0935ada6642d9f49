#pragma once
// The become-stronger advice panel ("ui/strengthen.ui"): the hero's fight power against
// the standard of the level, one button for each way of growing stronger (each posts
// the messages that open that feature's panel, then 490), a hint picture where a way can
// be used now, and, when opened after a death, the killer's name for two minutes.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CButton;
class CStaticImage;
class CStaticText;
class CStrongStdFightMgr;
class CWidget;
class CWidgetForm;

class CBecomeStrong : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/strengthen.ui"
    static const char* const kSheet;   // "ui/strengthen.plist"
    // How long the killer stays named, in seconds.
    static constexpr float kHeaderTime = 120.0f;

    // The kind of enemy in the opening message.
    enum { kNoEnemy = -1, kMonsterKiller = 0, kPlayerKiller = 1 };
    // Keys of the buttons.
    enum {
        kKeyVip, kKeyMount, kKeyStrength, kKeyGem, kKeySkill, kKeyHeart, kKeyPet, kKeyClose, kKeyMoreGuides
    };

    CBecomeStrong();
    ~CBecomeStrong() override;

    // Builds the panel from the opening payload (String name, Int32 kind); false when the
    // table, the layout or a widget is missing.
    bool CreateUI(const void* payload, unsigned int length);
    void SetEnemyName(const void* payload, unsigned int length);
    void SetImageVisible();
    void OnFuncBtnClicked(CWidget* widget);
    void Update(float dt);
    void Clear();

    CWidgetForm* GetForm() const { return m_pForm; }
    float GetHeaderTimer() const { return m_fHeaderTimer; }
    bool GetHeaderFlag() const { return m_bHeader; }
    int GetPetId() const { return m_nPetId; }

private:
    CBecomeStrong(const CBecomeStrong&) = delete;
    CBecomeStrong& operator=(const CBecomeStrong&) = delete;

    bool _FindWidgets();

    CWidgetForm* m_pForm;
    CButton* m_pCloseBtn;
    CStaticImage* m_pGeneralHead;
    CStaticImage* m_pKillerHead;
    CStaticText* m_pEnemyTag;
    CStaticText* m_pEnemyName;
    CButton* m_pVipBtn;
    CButton* m_pMountBtn;
    CStaticImage* m_pMountHint;
    CButton* m_pStrengthBtn;
    CStaticImage* m_pStrengthHint;
    CButton* m_pGemBtn;
    CStaticImage* m_pGemHint;
    CButton* m_pSkillBtn;
    CStaticImage* m_pSkillHint;
    CButton* m_pHeartBtn;
    CStaticImage* m_pHeartHint;
    CButton* m_pPetBtn;
    CStaticImage* m_pPetFitHint;
    CStaticImage* m_pPetAppointHint;
    float m_fHeaderTimer;
    bool m_bHeader;
    int m_nPetId;
    // The standard table this panel made; it goes with the panel.
    CStrongStdFightMgr* m_pStdTable;
    bool m_bSheet;
};

} // namespace Dax
