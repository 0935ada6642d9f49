/*
 * Builds and runs an advice panel that sets the hero's fight power beside a standard for the level
 * and offers buttons leading to other features. CreateUI does the setup in one pass: it loads the
 * sheet and the table, finds the widgets, fills them with the help of SetEnemyName and
 * SetImageVisible, and adds the form to the windows last. From then on Update counts down the time
 * a killer stays named, while OnFuncBtnClicked turns a button's key into messages and asks for the
 * panel to be closed. The widget pointers are borrowed from the form, so Clear, which the
 * destructor also runs, drops them together with it.
 */
#include "Logic/BecomeStrong/BecomeStrong.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/BecomeStrong/StrongStdFightMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CBecomeStrong::kLayout = "ui/strengthen.ui";
const char* const CBecomeStrong::kSheet = "ui/strengthen.plist";

namespace {

const char* const kLog = "BecomeStrong.log";
// The texture is cached under its own name, apart from the frames cut from it, so Clear has to
// drop both.
const char* const kSheetTexture = "ui/strengthen.pvr";
const int kClosedText = 103420001;
const int kStandardText = 103410001;
// The standard's line is cut at a whole character within this many bytes.
const std::size_t kStandardBytes = 511;

// The texts that have a default where the table lacks them.
std::string Word(int id, const char* fallback)
{
    const CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? std::string(words->GetLanguageData(id, fallback)) : std::string(fallback);
}

// Gives null both for a name the form lacks and for a widget of another type, so one null test
// covers a layout that has changed either way. The form itself must not be null.
template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return dynamic_cast<T*>(form->GetChild(name));
}

// The payload's bytes belong to the caller's buffer, which in this file is a local that goes once
// the call is over.
void Post(unsigned int id, const CDataBuff* payload = nullptr)
{
    if (payload)
        SendMsg(id, payload->GetData(), static_cast<unsigned int>(payload->GetLength()));
    else
        SendMsg(id, nullptr, 0);
}

void PostShort(unsigned int id, short value)
{
    CDataBuff b;
    b.PushShort(value);
    Post(id, &b);
}

// Without a guide object the function counts as closed, so the click ends in the notice and not in
// a panel.
bool FunOpen(int id)
{
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(id);
}

}  // namespace

// The timer starts below zero and the flag starts off, so Update changes nothing until
// SetEnemyName names a killer. Pet id 0 stands for no suggestion.
CBecomeStrong::CBecomeStrong()
    : m_pForm(nullptr),
      m_pCloseBtn(nullptr),
      m_pGeneralHead(nullptr),
      m_pKillerHead(nullptr),
      m_pEnemyTag(nullptr),
      m_pEnemyName(nullptr),
      m_pVipBtn(nullptr),
      m_pMountBtn(nullptr),
      m_pMountHint(nullptr),
      m_pStrengthBtn(nullptr),
      m_pStrengthHint(nullptr),
      m_pGemBtn(nullptr),
      m_pGemHint(nullptr),
      m_pSkillBtn(nullptr),
      m_pSkillHint(nullptr),
      m_pHeartBtn(nullptr),
      m_pHeartHint(nullptr),
      m_pPetBtn(nullptr),
      m_pPetFitHint(nullptr),
      m_pPetAppointHint(nullptr),
      m_fHeaderTimer(-1.0f),
      m_bHeader(false),
      m_nPetId(0),
      m_pStdTable(nullptr),
      m_bSheet(false)
{
}

CBecomeStrong::~CBecomeStrong()
{
    Clear();
}

// Looks up each widget before judging, so after a failure some members are set and others null.
// One missing name is enough to refuse the whole panel, which lets CreateUI use the members
// without further tests.
bool CBecomeStrong::_FindWidgets()
{
    m_pCloseBtn = Child<CButton>(m_pForm, "currency_btn_close_u1");
    m_pGeneralHead = Child<CStaticImage>(m_pForm, "strengthen_frame_nkytgyxtjbq1");
    m_pKillerHead = Child<CStaticImage>(m_pForm, "strengthen_frame_nybssl1");
    m_pEnemyTag = Child<CStaticText>(m_pForm, "static_txt_drqf");
    m_pEnemyName = Child<CStaticText>(m_pForm, "static_txt_drmc");
    m_pVipBtn = Child<CButton>(m_pForm, "currency_btn11");
    m_pMountBtn = Child<CButton>(m_pForm, "currency_btn12");
    m_pMountHint = Child<CStaticImage>(m_pForm, "strengthen_frame_ksj1");
    m_pStrengthBtn = Child<CButton>(m_pForm, "currency_btn13");
    m_pStrengthHint = Child<CStaticImage>(m_pForm, "strengthen_frame_kqh1");
    m_pGemBtn = Child<CButton>(m_pForm, "currency_btn14");
    m_pGemHint = Child<CStaticImage>(m_pForm, "strengthen_frame_ksj21");
    m_pSkillBtn = Child<CButton>(m_pForm, "currency_btn15");
    m_pSkillHint = Child<CStaticImage>(m_pForm, "strengthen_frame_ksj22");
    m_pHeartBtn = Child<CButton>(m_pForm, "currency_btn16");
    m_pHeartHint = Child<CStaticImage>(m_pForm, "strengthen_frame_ksj23");
    m_pPetBtn = Child<CButton>(m_pForm, "currency_btn17");
    m_pPetFitHint = Child<CStaticImage>(m_pForm, "strengthen_frame_ktx1");
    m_pPetAppointHint = Child<CStaticImage>(m_pForm, "strengthen_frame_kqd1");
    return m_pCloseBtn && m_pGeneralHead && m_pKillerHead && m_pEnemyTag && m_pEnemyName && m_pVipBtn && m_pMountBtn &&
           m_pMountHint && m_pStrengthBtn && m_pStrengthHint && m_pGemBtn && m_pGemHint && m_pSkillBtn && m_pSkillHint &&
           m_pHeartBtn && m_pHeartHint && m_pPetBtn && m_pPetFitHint && m_pPetAppointHint;
}

// A failure returns at once and leaves what was made so far in the members; Clear or the
// destructor releases it. The form is not among the windows at that point, so a half-filled panel
// is never shown.
bool CBecomeStrong::CreateUI(const void* payload, unsigned int length)
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // Set right after the load, so that Clear unloads the sheet even when a later step fails.
    m_bSheet = true;
    // The old table goes first because its destructor unregisters it, and only then is a new one
    // made.
    delete m_pStdTable;
    // A table that cannot be made fails the opening rather than ending the program.
    m_pStdTable = CStrongStdFightMgr::Create();
    if (!m_pStdTable) {
        CLoging::Inst().Log(kLog, "%s", "the standard fight table cannot be made");
        return false;
    }
    if (!m_pStdTable->InitCfg())
        return false;

    // A repeated call replaces the form. The widget members still point into the old one until
    // _FindWidgets sets them again.
    if (m_pForm) {
        m_pForm->removeFromParentAndCleanup(true);
        m_pForm->release();
        m_pForm = nullptr;
    }
    m_pForm = CWidgetForm::Node(kLayout);
    if (!m_pForm) {
        CLoging::Inst().Log(kLog, "%s", "the become-stronger layout cannot be loaded");
        return false;
    }
    // This reference is the panel's own and is paired with the release in Clear or at the next
    // CreateUI.
    m_pForm->retain();
    CStaticText* tips = Child<CStaticText>(m_pForm, "static_txt_tsxx");
    CStaticText* name = Child<CStaticText>(m_pForm, "static_txt_mc");
    CStaticText* ownLabel = Child<CStaticText>(m_pForm, "static_txt1");
    CStaticText* own = Child<CStaticText>(m_pForm, "static_txt2");
    CStaticText* standardLabel = Child<CStaticText>(m_pForm, "static_txt3");
    CStaticText* standard = Child<CStaticText>(m_pForm, "static_txt4");
    CButton* more = Child<CButton>(m_pForm, "currency_btn411");
    if (!_FindWidgets() || !tips || !name || !ownLabel || !own || !standardLabel || !standard || !more) {
        CLoging::Inst().Log(kLog, "%s", "a widget of the become-stronger layout is missing");
        return false;
    }
    CRole* hero = CRole::GetInstance();
    if (!hero) {
        CLoging::Inst().Log(kLog, "%s", "the become-stronger panel opens only with the hero");
        return false;
    }

    tips->SetText(UIText(100510001));
    name->SetText(UIText(100510002));
    more->SetText(Word(103420002, "查看更多变强攻略"));
    more->AddHintEffect(E_HINT_EFFECT_LK, false);
    const int level = hero->GetLevel();
    // The table's text fills only its one number; anything else in it stays as written.
    standardLabel->SetText(CutUTF8(FormatUIText(Word(kStandardText, "%d等级标准战斗值："), {level}), kStandardBytes));
    ownLabel->SetText(Word(103410002, "我的当前战斗值："));

    // A level without a row gives -1. The standard then keeps the layout's text, and the
    // comparison below still works: with a fight power of 0, 0 < -1 is false and the number turns
    // green.
    const int standardFight = m_pStdTable->GetStdFightByLevel(level);
    const int ownFight = hero->GetFightPower();
    if (standardFight >= 0)
        standard->SetText(std::to_string(standardFight));
    own->SetText(std::to_string(ownFight));
    // Only a power strictly below the standard is red; 5000 against 5000 is green.
    if (ownFight < standardFight)
        own->SetColor(255, 0, 0);
    else
        own->SetColor(0, 255, 0);

    // Both calls write to widgets found above, so they must follow _FindWidgets. A garbled payload
    // only leaves the header as the layout has it and does not stop the opening.
    SetEnemyName(payload, length);
    SetImageVisible();

    const struct {
        CButton* button;
        int key;
    } keys[] = {
        {m_pVipBtn, kKeyVip},   {m_pMountBtn, kKeyMount}, {m_pStrengthBtn, kKeyStrength},
        {m_pGemBtn, kKeyGem},   {m_pSkillBtn, kKeySkill}, {m_pHeartBtn, kKeyHeart},
        {m_pPetBtn, kKeyPet},   {m_pCloseBtn, kKeyClose}, {more, kKeyMoreGuides},
    };
    // The buttons share one handler, so the key is the only thing that tells them apart there.
    for (const auto& k : keys) {
        k.button->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CBecomeStrong::OnFuncBtnClicked));
        k.button->setKey(k.key);
    }
    CWidgetMgr* windows = CWidgetMgr::GetInstance();
    if (!windows)
        return false;
    windows->addChild(m_pForm);
    return true;
}

// The payload is read in the order name, then kind, and checked once after both reads; a short
// message changes no widget. A kind outside the three known ones also leaves the header alone.
void CBecomeStrong::SetEnemyName(const void* payload, unsigned int length)
{
    if (!m_pForm || !m_pEnemyName || !m_pKillerHead || !m_pGeneralHead || !m_pEnemyTag)
        return;
    CDataParse reader(payload, length);
    std::string name = reader.ReadString();
    const int kind = reader.ReadINT();
    if (reader.Failed()) {
        CLoging::Inst().Log(kLog, "the opening message is cut short (%u bytes)", length);
        return;
    }
    // A player's name may carry a tag in front that ends with the first bracket. For "[S1]Bob" the
    // bracket is at 3, so the tag becomes "[S1]" and the name "Bob"; without a bracket the whole
    // text is the name and the tag stays untouched.
    const std::string::size_type close = name.find(']');
    switch (kind) {
    case kPlayerKiller:
        if (close != std::string::npos) {
            m_pEnemyTag->SetText(name.substr(0, close + 1));
            m_pEnemyTag->setVisible(true);
            name = name.substr(close + 1);
        }
        // Then named as a monster killer.
        [[fallthrough]];
    case kMonsterKiller:
        m_pEnemyName->SetText(name);
        m_pEnemyName->setVisible(true);
        m_pKillerHead->setVisible(true);
        m_pGeneralHead->setVisible(false);
        // The timer and the flag are set together, since Update needs both to put the general
        // header back later.
        m_fHeaderTimer = kHeaderTime;
        m_bHeader = true;
        break;
    case kNoEnemy:
        m_pEnemyName->setVisible(false);
        m_pKillerHead->setVisible(false);
        m_pGeneralHead->setVisible(true);
        break;
    default:
        break;
    }
}

void CBecomeStrong::SetImageVisible()
{
    CRole* hero = CRole::GetInstance();
    if (!hero || !m_pForm)
        return;
    // Only ever shown here: a picture keeps the layout's state otherwise.
    const struct {
        CStaticImage* picture;
        bool on;
    } hints[] = {
        {m_pMountHint, hero->GetCanHorseStageUp()}, {m_pStrengthHint, hero->GetCanStrength()},
        {m_pGemHint, hero->GetCanGemUp()},          {m_pSkillHint, hero->GetCanSkillLevelUp()},
        {m_pHeartHint, hero->GetHeartCanAct()},
    };
    for (const auto& h : hints)
        if (h.on && h.picture)
            h.picture->setVisible(true);
    // A pet to appoint takes precedence over one to fit: the second is computed only when the
    // first gives 0, so at most one of the two pictures is shown by a call. The id is kept for the
    // pet button.
    if (const int appoint = hero->ComputeBeAppointPet()) {
        m_nPetId = appoint;
        if (m_pPetAppointHint)
            m_pPetAppointHint->setVisible(true);
    }
    else if (const int fit = hero->ComputeBeFitPet()) {
        m_nPetId = fit;
        if (m_pPetFitHint)
            m_pPetFitHint->setVisible(true);
    }
}

// Works in three steps: the key selects the function that must be open, then the messages to post,
// and finally the close message. The close button has no case of its own and so posts only the
// last one.
void CBecomeStrong::OnFuncBtnClicked(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button)
        return;
    const int key = button->getKey();
    // The function each way needs open; 0 for none.
    int needs = 0;
    switch (key) {
    case kKeyMount: needs = 202; break;
    case kKeyStrength: needs = 203; break;
    case kKeyGem: needs = 204; break;
    case kKeyHeart: needs = 502; break;
    case kKeyPet: needs = 104; break;
    default: break;
    }
    // A closed function shows the notice and returns before the close message, so the panel stays
    // up for another choice.
    if (needs != 0 && !FunOpen(needs)) {
        CNoticeMessageEvent notice;
        notice.strText = UIText(kClosedText);
        CPublicDispatcher::GetInstance()->DispatchEvent(notice);
        return;
    }
    switch (key) {
    case kKeyVip:
        Post(MsgId::kOpenVipPanel);
        break;
    case kKeyMount:
    case kKeyStrength:
    case kKeyGem:
        // The character panel is asked for first and its page second, because the page message
        // refers to a panel that must already be there. The mount button sends page 3, the
        // strength button 4 and the gem button 5.
        Post(MsgId::kRowCharacterTap);
        PostShort(MsgId::kCharacterPanelPage, static_cast<short>(key == kKeyMount ? 3 : key == kKeyStrength ? 4 : 5));
        break;
    case kKeySkill:
        Post(MsgId::kOpenSkillPanel);
        break;
    case kKeyHeart:
        Post(MsgId::kOpenSkillPanel);
        PostShort(MsgId::kSelectSkillTab, 2);
        break;
    case kKeyPet: {
        CDataBuff pet;
        // With no suggested pet the id 1 is sent, so the payload never carries 0.
        pet.PushInt(m_nPetId != 0 ? m_nPetId : 1);
        Post(MsgId::kPetWindowOpen, &pet);
        break;
    }
    case kKeyMoreGuides: {
        CDataBuff page;
        page.PushInt(1);
        page.PushInt(0);
        Post(MsgId::kBulletinOpen, &page);
        break;
    }
    default:
        break;
    }
    // Comes after the feature's own messages, and no member is read after it.
    Post(MsgId::kBecomeStrongClose);
}

// The timer stops falling once it is below zero, and the flag makes the switch back happen a
// single time. At exactly 0 the killer is still shown for one more frame.
void CBecomeStrong::Update(float dt)
{
    if (m_fHeaderTimer >= 0.0f)
        m_fHeaderTimer -= dt;
    if (m_fHeaderTimer < 0.0f && m_bHeader) {
        m_bHeader = false;
        // Clear nulls the widgets but leaves the timer and the flag, so these tests are what lets
        // a later Update run through.
        if (m_pGeneralHead)
            m_pGeneralHead->setVisible(true);
        if (m_pEnemyName)
            m_pEnemyName->setVisible(false);
        if (m_pEnemyTag)
            m_pEnemyTag->setVisible(false);
        if (m_pKillerHead)
            m_pKillerHead->setVisible(false);
    }
}

// Can run repeatedly, as it does when the destructor follows an explicit call: the form, the table
// and the sheet flag are reset once released.
void CBecomeStrong::Clear()
{
    if (m_pForm) {
        m_pForm->removeFromParentAndCleanup(true);
        m_pForm->release();
        m_pForm = nullptr;
    }
    m_pCloseBtn = nullptr;
    m_pGeneralHead = m_pKillerHead = nullptr;
    m_pEnemyTag = m_pEnemyName = nullptr;
    m_pVipBtn = m_pMountBtn = m_pStrengthBtn = m_pGemBtn = m_pSkillBtn = m_pHeartBtn = m_pPetBtn = nullptr;
    m_pMountHint = m_pStrengthHint = m_pGemHint = m_pSkillHint = m_pHeartHint = nullptr;
    m_pPetFitHint = m_pPetAppointHint = nullptr;
    delete m_pStdTable;
    m_pStdTable = nullptr;
    if (m_bSheet) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
        m_bSheet = false;
    }
}

} // namespace Dax
