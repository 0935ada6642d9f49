#include "Logic/Companion/GetBeautyGirlUI.h"

#include "Config/LanguageWordsMgr.h"
#include "Engine/Action.h"
#include "Engine/Layer.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CGetBeautyGirlUI::kLayout = "ui/vavoz.ui";
const char* const CGetBeautyGirlUI::kSheet = "ui/vavoz.plist";
const int CGetBeautyGirlUI::kPetOfSlot[CGetBeautyGirlUI::kSlots] = {2, 7, 10, 12};

namespace {

const char* const kTexture = "ui/vavoz.pvr";
const int kTitleText = 105610001;
const float kSlide = 0.3f;
// Where the slide-in of a selection starts (design pixels).
const float kButtonStartY = -15.f, kSecondStartY = -10.f, kFirstStartY = -5.f;
const unsigned char kDimAlpha = 160;
const int kDimZ = 4;

struct SSlotNames {
    const char* icon;
    const char* name;
    const char* first;
    const char* second;
    const char* button;
    const char* frame;
    int firstText, secondText, buttonText;
};

const SSlotNames kSlotNames[CGetBeautyGirlUI::kSlots] = {
    {"vavoz_frame_byn1", "vavoz_frame_bynmc1", "static_txt_byn_01", "static_txt_byn_02", "currency_btn411",
     "vavoz_frame_9gg1", 105610002, 105610003, 105610004},
    {"vavoz_frame_ldr1", "vavoz_frame_ldrmc1", "static_txt_ldr_01", "static_txt_ldr_02", "currency_btn412",
     "vavoz_frame_9gg2", 105610005, 105610006, 105610007},
    {"vavoz_frame_zq1", "vavoz_frame_zqmc1", "static_txt_zq_01", "static_txt_zq_02", "currency_btn413",
     "vavoz_frame_9gg3", 105610008, 105610009, 105610010},
    // The phone slot's first text stands outside the run the others follow.
    {"vavoz_frame_zz1", "vavoz_frame_zzmc1", "static_txt_zz_01", "static_txt_zz_02", "currency_btn414",
     "vavoz_frame_9gg4", 105610044, 105610012, 105610013},
};

// The distribution channels on which the phone companion is not offered.
bool PhoneSlotUnavailable()
{
    CLoginData* login = CLoginData::GetInstance();
    if (!login)
        return false;
    const int id = login->m_nPlatformId;
    return id == 114 || id == 137 || id == 117 || id == 150;
}

bool HeroOwns(int petTemplate)
{
    CPetDataMgr* pets = CPetDataMgr::GetInstance();
    return pets && pets->GetPetInstData(static_cast<unsigned long>(petTemplate)) != nullptr;
}

void Hide(engine::Node* node)
{
    node->setVisible(false);
    node->stopAllActions();
}

} // namespace

CGetBeautyGirlUI::CGetBeautyGirlUI() {}

CGetBeautyGirlUI::~CGetBeautyGirlUI()
{
    Clear();
}

bool CGetBeautyGirlUI::CreateUI()
{
    return InitUI();
}

bool CGetBeautyGirlUI::InitContentTxt()
{
    m_window.Bind("static_txt_bt", m_pTitle);
    for (int slot = 0; slot < kSlots; ++slot) {
        m_window.Bind(kSlotNames[slot].first, m_pFirstTexts[slot]);
        m_window.Bind(kSlotNames[slot].second, m_pSecondTexts[slot]);
        m_window.Bind(kSlotNames[slot].button, m_pGetBtns[slot]);
    }
    if (!m_window.AllBound())
        return false;
    m_pTitle->SetText(UIText(kTitleText));
    for (int slot = 0; slot < kSlots; ++slot) {
        m_pFirstTexts[slot]->SetText(UIText(kSlotNames[slot].firstText));
        m_pSecondTexts[slot]->SetText(UIText(kSlotNames[slot].secondText));
        m_pGetBtns[slot]->SetText(UIText(kSlotNames[slot].buttonText));
    }
    return true;
}

bool CGetBeautyGirlUI::InitUI()
{
    _RemoveDimmer();
    m_window.Close();
    m_bSheet = engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_window.Load(kLayout))
        return false;
    if (!InitContentTxt()) {
        m_window.Place();  // logs the missing names and lets the window go
        return false;
    }
    m_window.Bind("btn_close", m_pClose);
    for (int slot = 0; slot < kSlots; ++slot) {
        m_window.Bind(kSlotNames[slot].icon, m_pIcons[slot]);
        m_window.Bind(kSlotNames[slot].name, m_pNames[slot]);
        m_window.Bind(kSlotNames[slot].frame, m_pFrames[slot]);
    }
    if (!m_window.AllBound()) {
        m_window.Place();
        return false;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        CIcon* icon = m_pIcons[slot];
        CButton* get = m_pGetBtns[slot];
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CGetBeautyGirlUI::OnBeautyGirlIconClicked));
        icon->setKey(slot);
        get->SetEventListener(this, static_cast<WidgetCallBackOf>(&CGetBeautyGirlUI::OnGetBtnClicked));
        get->setKey(slot);
        m_btnPos[slot] = get->getPosition();
        m_firstPos[slot] = m_pFirstTexts[slot]->getPosition();
        m_secondPos[slot] = m_pSecondTexts[slot]->getPosition();
        m_namePos[slot] = m_pNames[slot]->getPosition();
        m_iconPos[slot] = icon->getPosition();
        get->setPositionY(PixelToPhysical(kButtonStartY));
        m_pSecondTexts[slot]->setPositionY(PixelToPhysical(kSecondStartY));
        m_pFirstTexts[slot]->setPositionY(PixelToPhysical(kFirstStartY));
        m_pNames[slot]->setPositionX(m_iconPos[slot].x);
        if (HeroOwns(kPetOfSlot[slot])) {
            get->SetIsEnable(false);
            get->SetText(UIText(kOwnedText));
            get->setVisible(true);
            icon->SetIsEnable(false);
            get->setPosition(m_btnPos[slot]);
        }
    }
    if (PhoneSlotUnavailable()) {
        CButton* get = m_pGetBtns[kBeautyPhone];
        m_pIcons[kBeautyPhone]->SetIsEnable(false);
        get->SetIsEnable(false);
        get->SetText(UIText(kUnavailableText));
        get->setPosition(m_btnPos[kBeautyPhone]);
        get->setVisible(true);
    }
    m_pClose->SetEventListener(this, static_cast<WidgetCallBackOf>(&CGetBeautyGirlUI::OnGetBtnClicked));
    m_pClose->setKey(kCloseKey);
    m_listeners.Clear();
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CGetBeautyGirlUI::SetBeautyIconLocalPos);
    return m_window.Place();
}

void CGetBeautyGirlUI::OnBeautyGirlIconClicked(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    if (icon && _In(icon->getKey()))
        SelectBeautyGirld(icon->getKey());
}

void CGetBeautyGirlUI::SelectBeautyGirld(int slot)
{
    if (!_In(slot) || !m_window.GetWindow())
        return;
    for (int i = 0; i < kSlots; ++i) {
        if (CButton* get = m_pGetBtns[i]) {
            // An owned or unavailable companion's button stays where it is, shown.
            if (get->GetIsEnable()) {
                Hide(get);
                get->setPositionY(PixelToPhysical(kButtonStartY));
            }
        }
        if (CStaticText* first = m_pFirstTexts[i]) {
            Hide(first);
            first->setPositionY(PixelToPhysical(kFirstStartY));
        }
        if (CStaticText* second = m_pSecondTexts[i]) {
            Hide(second);
            second->setPositionY(PixelToPhysical(kSecondStartY));
        }
        if (CStaticImage* name = m_pNames[i]) {
            Hide(name);
            name->setPositionX(m_iconPos[i].x);
        }
        if (m_pFrames[i])
            m_pFrames[i]->setVisible(false);
    }
    if (m_pGetBtns[slot] && m_pFirstTexts[slot] && m_pSecondTexts[slot] && m_pNames[slot] && m_pFrames[slot]) {
        m_pGetBtns[slot]->setVisible(true);
        m_pFirstTexts[slot]->setVisible(true);
        m_pSecondTexts[slot]->setVisible(true);
        m_pNames[slot]->setVisible(true);
        m_pFrames[slot]->setVisible(true);
    }
    OnPlayAction(slot, m_namePos[slot], m_pNames[slot]);
    OnPlayAction(slot, m_firstPos[slot], m_pFirstTexts[slot]);
    OnPlayAction(slot, m_secondPos[slot], m_pSecondTexts[slot]);
    OnPlayAction(slot, m_btnPos[slot], m_pGetBtns[slot]);
    m_nSelected = slot;
}

void CGetBeautyGirlUI::OnPlayAction(int slot, const engine::Vec2& target, engine::Node* node)
{
    if (!_In(slot) || !node)
        return;
    node->runAction(engine::Sequence::create({engine::MoveTo::create(kSlide, target)}));
}

void CGetBeautyGirlUI::OnGetBtnClicked(CWidget* widget)
{
    for (int slot = 0; slot < kSlots; ++slot) {
        if (!m_pIcons[slot] || !m_pGetBtns[slot] || !m_pFirstTexts[slot] || !m_pSecondTexts[slot] ||
            !m_pNames[slot] || !m_pFrames[slot])
            continue;
        m_pIcons[slot]->SetIsEnable(false);
        Hide(m_pGetBtns[slot]);
        Hide(m_pFirstTexts[slot]);
        Hide(m_pSecondTexts[slot]);
        Hide(m_pNames[slot]);
        m_pFrames[slot]->setVisible(false);
    }
    MoveBeautyIcon(m_nSelected);
    m_nSelected = -1;

    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button)
        return;
    float x = m_iconPos[1].x;
    if (CWidgetForm* form = m_window.GetWindow()) {
        CSystemSetting* settings = CSystemSetting::GetInstance();
        const float scale = settings && settings->GetScale() != 0.f ? settings->GetScale() : 1.f;
        x = form->convertToWorldSpace(m_iconPos[1]).x / scale;
    }
    CDataBuff out;
    switch (button->getKey()) {
    case kBeautyFirstRecharge:
        out.PushFloat(x);
        out.PushFloat(-1.0f);
        SendMsg(MsgId::kFirstRechargeOpen, out.GetData(), static_cast<unsigned>(out.GetLength()));
        break;
    case kBeautySignKind1:
    case kBeautySignKind2:
        out.PushInt(button->getKey());
        out.PushFloat(x);
        out.PushFloat(-1.0f);
        SendMsg(MsgId::kCompanionSignOpen, out.GetData(), static_cast<unsigned>(out.GetLength()));
        break;
    case kBeautyPhone:
        out.PushInt(kBeautyPhone);
        out.PushFloat(x);
        out.PushFloat(-1.0f);
        SendMsg(MsgId::kCompanionPhoneOpen, out.GetData(), static_cast<unsigned>(out.GetLength()));
        break;
    case kCloseKey:
        SendMsg(MsgId::kCompanionChoiceClose, nullptr, 0);
        SendMsg(MsgId::kCompanionSignClose, nullptr, 0);
        SendMsg(MsgId::kCompanionBuyClose, nullptr, 0);
        break;
    default:
        break;
    }
}

void CGetBeautyGirlUI::MoveBeautyIcon(int slot)
{
    CWidgetForm* form = m_window.GetWindow();
    if (!_In(slot) || !form)
        return;
    OnPlayAction(slot, m_iconPos[0], m_pIcons[slot]);
    if (m_pFrames[0])
        m_pFrames[0]->setVisible(true);
    for (int i = slot - 1; i >= 0; --i)
        OnPlayAction(i, m_iconPos[i + 1], m_pIcons[i]);
    _RemoveDimmer();
    const engine::Size& icon = m_pIcons[0]->getContentSize();
    m_pDimmer = engine::ColorLayer::create(engine::Color4B(0, 0, 0, kDimAlpha), icon.width * 3, icon.height);
    if (!m_pDimmer)
        return;
    m_pDimmer->setPosition(m_iconPos[1]);
    form->addChild(m_pDimmer, kDimZ);
}

void CGetBeautyGirlUI::SetBeautyIconLocalPos(CSignGetBeautyClose& event)
{
    if (event.name != CSignGetBeautyClose::EventName)
        return;
    for (int slot = 0; slot < kSlots; ++slot) {
        CIcon* icon = m_pIcons[slot];
        if (!icon)
            continue;
        CButton* get = m_pGetBtns[slot];
        if (get && !get->GetIsEnable()) {
            get->setVisible(true);
            get->setPosition(m_btnPos[slot]);
        } else {
            icon->SetIsEnable(true);
        }
        icon->stopAllActions();
        icon->setPosition(m_iconPos[slot]);
        if (m_pFrames[slot])
            m_pFrames[slot]->setVisible(false);
    }
    _RemoveDimmer();
}

int CGetBeautyGirlUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id != MsgId::kPetGained)
        return 1;
    CDataParse in(payload, length);
    const int petTemplate = in.ReadINT();
    if (in.Failed()) {
        ReportNoFileInfo("218 of %u bytes cut short: the companion choice keeps its buttons", length);
        return 1;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        if (kPetOfSlot[slot] != petTemplate)
            continue;
        if (CButton* get = m_pGetBtns[slot]) {
            get->SetIsEnable(false);
            get->SetText(UIText(kOwnedText));
        }
        break;
    }
    return 1;
}

void CGetBeautyGirlUI::Update(float) {}

void CGetBeautyGirlUI::_RemoveDimmer()
{
    if (!m_pDimmer)
        return;
    m_pDimmer->removeFromParentAndCleanup(true);
    m_pDimmer = nullptr;
}

void CGetBeautyGirlUI::Clear()
{
    _RemoveDimmer();
    m_window.Close();
    m_listeners.Clear();
    if (m_bSheet) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
        m_bSheet = false;
    }
    m_nSelected = -1;
}

} // namespace Dax
