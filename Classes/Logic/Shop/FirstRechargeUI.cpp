/*
 * Builds the gift panel from its layout and drives it while it stands. Init() looks up the
 * widgets, gives the form to the window manager and then adds the animations, the arrow movement
 * and the icons. Shown icons are numbered from 0: m_icons maps that number to the box and m_shown
 * maps it to the reward's place in the full list, which is how a tap finds its reward. Update()
 * has to be called regularly, or the pet stays still after a tap. The widget pointers are borrowed
 * from the form, while the objects in m_items belong to this class until Destroy() deletes them.
 */
#include "Logic/Shop/FirstRechargeUI.h"

#include <cmath>
#include <string>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/BackPackageUILogic.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Shop/FirstRechargeReward.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/CMoneyManager.h"

namespace Dax {

const char* const CFirstRechargeUI::kLayout = "ui/activity_firstrecharge.ui";
const char* const CFirstRechargeUI::kSheet = "ui/firstrecharge.plist";
const float CFirstRechargeUI::kIconPitch = 74.f;

namespace {

const char* const kLog = "FirstRechargeUI.log";
const char* const kMountFolder = "animation/mountdown/14/";
const char* const kPetFolder = "animation/effect/ui/roleshow/pet/620/";
const int kMountAction = 60;
const float kFrameSeconds = 0.15f;
const int kDirectPayment = 10;
// _SetIcons() and _OnIconClick() both branch on these codes; a new code needs a case in each, or
// its icon stays empty or opens no tip.
const int kItemType = 1, kEquipmentType = 2, kPetType = 13;
const int kClaimFirst = 1201, kClaimSecond = 1;

// Passes a fixed text to ReportNoFileInfo() and the exact cause to the log. The cause goes through
// "%s", so a percent sign in it is not taken for a format.
void Fail(const char* line)
{
    ReportNoFileInfo("首充界面有误，请把FirstRechargeUI.log发给Torvik");
    Sarnik::CLog::Log(kLog, "%s", line);
}

// Gives 0 without a hero. Neither sex test in _SetIcons() matches 0, so no reward is left out
// then.
int HeroSex()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetSex() : 0;
}

}  // namespace

CFirstRechargeUI::CFirstRechargeUI() {}

// Destroy() returns at once when no form stands, so taking the panel down beforehand does no harm.
CFirstRechargeUI::~CFirstRechargeUI() { Destroy(); }

// CMultiCharge asks this as well, so both gift windows choose the payment way by the same rule.
bool CFirstRechargeUI::PaysAtOnce(int platformId) { return CBackPackageUILogic::IsDirectPayChannel(platformId); }

bool CFirstRechargeUI::Init(float x, float y)
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // A second call leaves the standing panel where it is and ignores x and y; it is logged but
    // counts as success.
    if (m_pForm) {
        Fail("the root form is not null when init firt recharge ui file");
        return true;
    }
    CWidgetForm* form = CWidgetForm::Node(kLayout);
    if (!form) {
        Fail("init first recharge ui file failed.");
        return false;
    }
    // dynamic_cast gives null for a missing child as well as for one of another type, so the
    // single test below covers both cases.
    CButton* go = dynamic_cast<CButton*>(form->GetChild("activity_btn_go_u1"));
    CButton* claim = dynamic_cast<CButton*>(form->GetChild("currency_btn211"));
    CButton* close = dynamic_cast<CButton*>(form->GetChild("currency_btn_close_u21"));
    CWidgetForm* pet = dynamic_cast<CWidgetForm*>(form->GetChild("petsh_form"));
    CStaticImage* right = dynamic_cast<CStaticImage*>(form->GetChild("activity_icon_rightarrow1"));
    if (!go || !claim || !right || !pet || !close) {
        Fail("get child of first recharge ui failed.");
        return false;
    }
    claim->AddHintEffect(E_HINT_EFFECT_LK, false);
    // The caption is the table's text, whatever it holds: a missing text does not stop the panel.
    claim->SetText(UIText(kClaimText));
    CWidgetMgr* windows = CWidgetMgr::GetInstance();
    if (!windows)
        return false;
    windows->addChild(form, form->GetZValue());
    // The members are set only once the window manager has the form. Until then a failed Init()
    // leaves m_pForm null, and a later call can try again.
    m_pForm = form;
    m_pPetArea = pet;
    m_pRightArrow = right;
    // Not among the required widgets: without this arrow the panel still opens and
    // _ShowArrowShake() merely starts no movement.
    m_pDownArrow = dynamic_cast<CStaticImage*>(form->GetChild("activity_icon_downarrow1"));
    UITotalByFlurry("firstcashget");
    engine::Vec2 at = form->getPosition();
    // The axes are tested apart and with a tolerance, as these are floats: Init(-1, 200) keeps the
    // layout's x and sets y to 200.
    if (std::fabs(x + 1.f) > 0.001f)
        at.x = x;
    if (std::fabs(y + 1.f) > 0.001f)
        at.y = y;
    form->setPosition(at);
    go->SetEventListener(this, static_cast<WidgetCallBackOf>(&CFirstRechargeUI::_OnRechargeBtnClick));
    claim->SetEventListener(this, static_cast<WidgetCallBackOf>(&CFirstRechargeUI::_OnRewardBtnClick));
    pet->SetClickEventListener(this, &CFirstRechargeUI::_OnPetAnimationClick);
    close->SetEventListener(this, static_cast<WidgetCallBackOf>(&CFirstRechargeUI::_OnCloseBtnClick));
    // These three rely on the members set above. Their results are not used, so a missing
    // animation or icon does not take the panel down.
    _ShowPetAnimation();
    _ShowArrowShake();
    _SetIcons();
    return true;
}

// Adds the mount and then the pet to the form at one common point: the middle of the pet area's
// width, at the area's y. With the area at x 100 and 60 wide, both stand at x 130. If the pet
// fails, the mount already added stays.
bool CFirstRechargeUI::_ShowPetAnimation()
{
    if (!m_pPetArea) {
        Fail("_ShowPetAnimation: pet form animation is null when want to add animation.");
        return false;
    }
    const engine::Vec2 anchor(m_pPetArea->getPositionX() + m_pPetArea->getContentSize().width / 2,
                              m_pPetArea->getPositionY());
    // Destroy() resets both animation pointers, so a panel that is built again passes these tests.
    if (m_pHorseShow) {
        Fail("horse show is not null when want to init it.");
        return false;
    }
    CNewAnimation* horse = CNewAnimation::AnimationWithFile(kMountFolder, false, true, false);
    if (!horse) {
        Fail("init horse show failed.");
        return false;
    }
    horse->setPosition(anchor);
    horse->OnPlay(kMountAction, 0, -1, 0, kFrameSeconds);
    m_pForm->addChild(horse);
    m_pHorseShow = horse;
    if (m_pPetShow) {
        Fail("pet show is not null when want to init it.");
        return false;
    }
    CNewAnimation* pet = CNewAnimation::AnimationWithFile(kPetFolder, false, true, false);
    if (!pet) {
        Fail("pet show is init failed.");
        return false;
    }
    pet->setPosition(anchor);
    pet->OnPlay(kPetAction, 0, -1, 0, kFrameSeconds);
    m_pForm->addChild(pet);
    m_pPetShow = pet;
    return true;
}

// Lets the right arrow swing 20 design pixels to the right and the down arrow 20 downwards, one
// second out and one second back, without end.
bool CFirstRechargeUI::_ShowArrowShake()
{
    if (!m_pForm) {
        Fail("_ShowArrowShake:init first recharge ui file failed.");
        return false;
    }
    if (!m_pRightArrow || !m_pDownArrow) {
        Fail("_ShowArrowShake: Get child of first recharge ui failed.");
        return false;
    }
    const float step = PixelToPhysical(20.f);
    const engine::Vec2 right = m_pRightArrow->getPosition();
    const engine::Vec2 down = m_pDownArrow->getPosition();
    // MoveTo takes absolute targets. The start positions are read before anything moves, so the
    // way back ends exactly there and the arrows do not drift.
    engine::MoveTo* out1 = engine::MoveTo::create(1.f, engine::Vec2(right.x + step, right.y));
    engine::MoveTo* back1 = engine::MoveTo::create(1.f, right);
    engine::MoveTo* out2 = engine::MoveTo::create(1.f, engine::Vec2(down.x, down.y - step));
    engine::MoveTo* back2 = engine::MoveTo::create(1.f, down);
    // nullptr closes the argument list of Sequence::create(). A null action among the arguments
    // would end the list early, hence the test of both parts first.
    engine::Sequence* first = out1 && back1 ? engine::Sequence::create(out1, back1, nullptr) : nullptr;
    engine::Sequence* second = out2 && back2 ? engine::Sequence::create(out2, back2, nullptr) : nullptr;
    engine::RepeatForever* a = first ? engine::RepeatForever::create(first) : nullptr;
    engine::RepeatForever* b = second ? engine::RepeatForever::create(second) : nullptr;
    // Neither arrow starts unless both actions exist, so they move together or not at all.
    if (!a || !b)
        return false;
    m_pRightArrow->runAction(a);
    m_pDownArrow->runAction(b);
    return true;
}

// Creates three picture layers, then one box for each reward that passes the sex test and can be
// made. A failure that returns false leaves the layers and boxes added so far on the form.
bool CFirstRechargeUI::_SetIcons()
{
    if (!m_pForm) {
        Fail("the basic form is null when want to add icons.");
        return false;
    }
    // The order counts: back, icon and front layer are added to the form in this sequence and
    // passed to SItemIconBoxParam in the same one.
    const char* const sheets[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
    const char* const failures[3] = {"the back batchNode is init failed.", "the icon batchNode is init failed.",
                                     "the forhead batchNode is init failed."};
    engine::SpriteBatch* layers[3] = {};
    for (int i = 0; i < 3; ++i) {
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(sheets[i]);
        layers[i] = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
        if (!layers[i]) {
            Fail(failures[i]);
            return false;
        }
        layers[i]->setAnchorPoint(engine::Vec2(0.f, 0.f));
        m_pForm->addChild(layers[i]);
    }
    CStaticImage* row = dynamic_cast<CStaticImage*>(m_pForm->GetChild("currency_frame_071"));
    if (!row) {
        Fail("_SetIcons: Get child _pIconAreaImg failed.");
        return false;
    }
    const float ax = row->getPositionX(), ay = row->getPositionY();
    CFirstRechargeReward* list = CFirstRechargeReward::GetInstance();
    const std::vector<CRewardTempData*> rewards = list ? list->GetReward() : std::vector<CRewardTempData*>();
    CTempletMgr* templates = CTempletMgr::GetInstance();
    const int sex = HeroSex();
    // n counts shown icons while index counts list entries. If the second of four rewards is not
    // for this hero, indexes 0, 2 and 3 become icons 0, 1 and 2, and m_shown holds {0, 2, 3}.
    int n = 0;
    for (size_t index = 0; index < rewards.size(); ++index) {
        const CRewardTempData* reward = rewards[index];
        if ((reward->GetSex() == 1 && sex == 2) || (reward->GetSex() == 2 && sex == 1))
            continue;
        // The first box stands at ax + 37 + 50 = ax + 87, the next at ax + 161, both at ay + 47.
        // As n rises only for boxes that are kept, a skipped reward leaves no gap in the row.
        SItemIconBoxParam param(layers[0], layers[1], layers[2], ax + (static_cast<float>(n) + 0.5f) * kIconPitch + 50.f,
                                ay + 0.5f * kIconPitch + 10.f);
        CItemIconBox* box = CItemIconBox::Node(&param);
        if (!box) {
            Fail("init pBOX FAILED.");
            return false;
        }
        box->Init(false);
        const int type = reward->GetTempleteType();
        const unsigned int id = static_cast<unsigned int>(reward->GetTempleteId());
        // A pet gets no item object, just its picture from the record; its tip later works from
        // the template id alone.
        if (type == kPetType) {
            box->SetForeImage(reward->GetIcon());
        } else if (type == kItemType) {
            CItem* item = templates ? dynamic_cast<CItem*>(templates->CreateObjectBySpcTP(ECT_ITEM, id, ECT_ITEM, nullptr))
                                    : nullptr;
            if (item) {
                item->SetIsBind(1);
                item->SetItemCurrentNum(reward->GetNum());
                box->Binding(item);
                // The box is only bound to the item; m_items keeps it for deletion in Destroy().
                // If no item could be made, the box is still shown, but empty.
                m_items.push_back(item);
            }
        } else if (type == kEquipmentType) {
            // The template is looked up first because its class type is needed to create the
            // piece. A template that was found also proves that the manager is not null, so the
            // creation below needs no second test.
            CEquipment* tpl = templates ? dynamic_cast<CEquipment*>(templates->GetTempletObj(ECT_ITEM, id)) : nullptr;
            if (!tpl) {
                Sarnik::CLog::Log(kLog, "get templete item failed.");
                continue;
            }
            const EClassType kind = tpl->ClassType();
            CEquipment* piece = dynamic_cast<CEquipment*>(templates->CreateObjectBySpcTP(kind, id, ECT_ITEM, nullptr));
            if (!piece) {
                Fail("create equipment failed.");
                // The box is not attached and n is not raised, so the next reward takes this
                // place.
                continue;
            }
            m_items.push_back(piece);
            piece->SetIsBind(1);
            // The reward record carries no values for these, so each equipment of the gift gets
            // the same fixed ones. The number of attributes matches the six type and value pairs
            // added below; change them together.
            piece->SetIntensifyLV(10);
            piece->SetFullAppend(1);
            piece->SetAttributs(6);
            static const int kAppended[6][2] = {{8, 1}, {9, 2}, {11, 3}, {12, 4}, {13, 5}, {14, 6}};
            for (const auto& a : kAppended)
                piece->AddExpandAttribute(a[0], a[1]);
            box->Binding(piece);
        }
        // Rewards of an unknown type arrive here too: they show an empty box and take up a number
        // like the others.
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CFirstRechargeUI::_OnIconClick));
        m_pForm->addChild(box);
        // The key n must equal the position at which the list index is appended to m_shown on the
        // next line, since _OnIconClick() uses one to look up the other.
        m_icons[n] = box;
        m_shown.push_back(static_cast<int>(index));
        ++n;
    }
    return true;
}

int CFirstRechargeUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kDrillGroundRanking)
        _ReceiveRewardResult(payload, payload ? length : 0);
    return 1;
}

// Reads the answer's two integers and its string in order and keeps none of them, so the panel
// does not change when it arrives.
void CFirstRechargeUI::_ReceiveRewardResult(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    in.ReadINT();
    in.ReadINT();
    in.ReadString();
}

void CFirstRechargeUI::Update(float dt)
{
    (void)dt;
    // A tap's single play ends, which makes IsFinish() true. The endless play is then started
    // again and the pet area, switched off by the tap, accepts clicks once more.
    if (m_pPetShow && m_pPetShow->GetCurAniId() == kPetAction && m_pPetShow->IsFinish()) {
        m_pPetShow->OnPlay(kPetAction, 0, -1, 0, kFrameSeconds);
        if (m_pPetArea)
            m_pPetArea->SetIsEnable(true);
    }
}

void CFirstRechargeUI::_OnPetAnimationClick(CWidget* widget)
{
    (void)widget;
    if (!m_pPetShow) {
        Fail("the pet show is null when want to change its animation");
        return;
    }
    // The third argument is 1 here, for a single play, against -1 for the loop. The area is
    // switched off meanwhile so that further taps cannot restart the action halfway; Update()
    // switches it on again.
    m_pPetShow->OnPlay(kPetAction, 0, 1, 0, kFrameSeconds);
    if (m_pPetArea)
        m_pPetArea->SetIsEnable(false);
}

// Finds the tapped box by its pointer and turns its number into a list index. With m_shown {0, 2,
// 3}, a tap on icon 1 leads to rewards[2].
void CFirstRechargeUI::_OnIconClick(CWidget* widget)
{
    for (const auto& shown : m_icons) {
        if (shown.second != widget)
            continue;
        CFirstRechargeReward* list = CFirstRechargeReward::GetInstance();
        const std::vector<CRewardTempData*> rewards = list ? list->GetReward() : std::vector<CRewardTempData*>();
        // The list is fetched anew on each tap and may have been reloaded since the icons were
        // made, so both the number and the index are checked against the current sizes.
        const int index = static_cast<size_t>(shown.first) < m_shown.size() ? m_shown[static_cast<size_t>(shown.first)] : -1;
        if (index < 0 || static_cast<size_t>(index) >= rewards.size())
            return;
        const CRewardTempData* reward = rewards[static_cast<size_t>(index)];
        CTipsMgr* tips = CTipsMgr::GetInstance();
        CTempletMgr* templates = CTempletMgr::GetInstance();
        if (!tips)
            return;
        const unsigned int id = static_cast<unsigned int>(reward->GetTempleteId());
        switch (reward->GetTempleteType()) {
        case kItemType:
            if (CItem* item = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, id)) : nullptr)
                tips->ShowTips(item, 8, index);
            break;
        case kEquipmentType:
            // The tip shows the piece bound to the box, not the template, because only the piece
            // carries the level and attributes set in _SetIcons().
            if (CItem* piece = shown.second->GetBindingItem())
                tips->ShowTips(piece, 8, index);
            break;
        case kPetType: {
            // The box's position is relative to the form, so it is converted to world coordinates
            // for the tip.
            const engine::Vec2 at = m_pForm ? m_pForm->convertToWorldSpace(shown.second->getPosition())
                                            : shown.second->getPosition();
            tips->ShowPetInfoTips(id, at);
            break;
        }
        default:
            break;
        }
        return;
    }
}

void CFirstRechargeUI::_OnRechargeBtnClick(CWidget* widget)
{
    (void)widget;
    CLoginData* login = CLoginData::GetInstance();
    if (login && PaysAtOnce(login->m_nPlatformId)) {
        CMoneyManager money;
        money.OpenChargeAndExchangerWebShow(kDirectPayment);
        return;
    }
    ::SendMsg(MsgId::kBagWinRecharge, nullptr, 0);
}

// Sends the message id, two fixed numbers and a string, in that order. The panel itself is not
// changed here.
void CFirstRechargeUI::_OnRewardBtnClick(CWidget* widget)
{
    (void)widget;
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kFirstRechargeClaim));
    request.PushInt(kClaimFirst);
    request.PushInt(kClaimSecond);
    request.PushString("");
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// The panel is not taken down here; the message asks for that. Its handler may already have done
// so on return, so the lines after it must not touch members.
void CFirstRechargeUI::_OnCloseBtnClick(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kFirstRechargeClose, nullptr, 0);
    CSignGetBeautyClose closed;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(closed);
}

bool CFirstRechargeUI::Destroy()
{
    // Icons and items are created only while a form stands, so without one there are none to free.
    if (!m_pForm)
        return false;
    // The form goes first, since its boxes are bound to the items deleted below and its pictures
    // use the sheet that is unloaded.
    if (CWidgetMgr* windows = CWidgetMgr::GetInstance())
        windows->removeChild(m_pForm, true);
    m_pForm = nullptr;
    m_pPetArea = nullptr;
    m_pRightArrow = m_pDownArrow = nullptr;
    m_pPetShow = m_pHorseShow = nullptr;
    m_icons.clear();
    m_shown.clear();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey("firstrecharge.pvr");
    for (CItem* item : m_items)
        delete item;
    m_items.clear();
    return true;
}

} // namespace Dax
