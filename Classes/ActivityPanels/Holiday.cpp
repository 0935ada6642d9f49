/*
 * Shows the current holiday activity with its texts, a scrolling row of rewards, a claim button
 * and a recharge button. Init builds the frame and asks for the activity list; the change event
 * then stores the record in m_pActivity, and updateShow fills the window from it. The claim button
 * follows each event that brings a record, while texts and rewards are filled once. A claim goes
 * out as a request, and the panel and its main-screen button are then closed by message without
 * waiting for the outcome.
 */
#include "ActivityPanels/Holiday.h"

#include <vector>

#include "ActivityPanels/OpenServerMain.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Action.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/CMoneyManager.h"

namespace Dax {

namespace {

const char* const kLog = "CHoliday.log";
// Serves both as the key of the effect record and as the folder below animation/effect/.
const char* const kPetKey = "ui/roleshow/pet/710";
const int kClaimCaption = 104420028;

// Both ends belong to the range: 370000 and 379999 pass, 380000 does not.
bool IsHoliday(int type) { return type >= 370000 && type <= 379999; }

template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// Copper (-1) and gold (-2) are item templates too: the ids go as their 32-bit patterns.
CItem* Template(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned>(id))) : nullptr;
}

} // namespace

const char* const CHoliday::kLayout = "ui/firstrecharge.ui";
const char* const CHoliday::kSheet = "ui/firstrecharge.plist";
const char* const CHoliday::kContainer = "ui/itemsbar.ui";
const char* const CHoliday::kCellLayout = "ui/zone_pass_grid.ui";

CHoliday::CHoliday() {}

CHoliday::~CHoliday()
{
    m_listeners.Clear();
    m_window.Close();
}

void CHoliday::Init()
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // Listening starts before the request goes out, so its answer cannot be missed.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CHoliday::OnOpenServerDataChange);
    // The contents come with the answer's "ActivityChanged".
    COpenServerMain::RequestActivityInfo();
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "firstrecharge.ui 创建失败");
        return;
    }
    CWidgetForm* root = m_window.GetWindow();
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CHoliday::OnClose));
    if (CButton* go = m_window.Find<CButton>("activity_btn_go_u1"))
        go->SetEventListener(this, static_cast<WidgetCallBack>(&CHoliday::OnRecharge));
    if (CButton* claim = m_window.Find<CButton>("currency_btn211")) {
        claim->SetEventListener(this, static_cast<WidgetCallBack>(&CHoliday::OnGetReward));
        claim->SetText(UIText(kClaimCaption));
    }
    if (CStaticImage* arrow = m_window.Find<CStaticImage>("activity_icon_downarrow1")) {
        // The start point is kept so that both moves have fixed targets and the arrow comes back
        // to exactly the same place after each rise.
        const engine::Vec2 p = arrow->getPosition();
        arrow->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::MoveTo::create(1.f, engine::Vec2(p.x, p.y + PixelToPhysical(10.f))),
                                     engine::MoveTo::create(1.f, p))));
    }
    CWidgetForm* mark = m_window.Find<CWidgetForm>("form1");
    if (mark && !m_pPetShow) {
        // Without an effect manager the record keeps its initial values, and the animation is
        // still created.
        SEffectInfo record;
        if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
            effects->GetEffectInfoByKey(kPetKey, record);
        if (COneAnimationShow* pet = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kPetKey + "/")) {
            pet->SetAnimation(record.ActionID, 0, -1, 0, 0.2f);
            pet->setVisible(true);
            pet->setPosition(mark->getPosition());
            // The pet becomes a child of the window, so m_pPetShow is a borrowed pointer: it is
            // cleared when Place fails and after the window closes, and is not released here.
            root->addChild(pet, 2);
            m_pPetShow = pet;
        }
    }
    root->setVisible(true);
    if (!m_window.Place())
        m_pPetShow = nullptr;
}

void CHoliday::Destroy()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey("ui/firstrecharge.pvr");
    // Stops list events before the window goes, since updateShow looks its widgets up there.
    m_listeners.Clear();
    m_window.Close();
    m_pPetShow = nullptr;
    m_pActivity = nullptr;
}

void CHoliday::OnOpenServerDataChange(CActivityChanged&)
{
    COpenServerMain* list = COpenServerMain::GetInstance();
    // The record is the list's and is looked up again at each event; null means there is no
    // holiday activity, and the window then keeps what it shows.
    m_pActivity = list ? list->GetHolidayActiveData() : nullptr;
    if (m_pActivity)
        updateShow();
}

// The claim button is set at every call that has a record, as its state can change; m_bFilled lets
// the texts and the reward row through once, because a second FillRewards would build the row
// again.
void CHoliday::updateShow()
{
    if (!m_pActivity)
        return;
    if (CButton* claim = m_window.Find<CButton>("currency_btn211"))
        claim->SetIsEnable(m_pActivity->state == 1);
    if (m_bFilled)
        return;
    m_bFilled = true;
    if (!IsHoliday(m_pActivity->type))
        return;
    // One text for both lookups: a key that is missing leaves what the one before found.
    std::string value;
    GetString(m_pActivity->config, value, "title:");
    if (CStaticText* title = m_window.Find<CStaticText>("static_txt1"))
        title->SetText(value);
    GetString(m_pActivity->config, value, "cell:");
    if (CStaticText* text = m_window.Find<CStaticText>("static_txt2"))
        text->SetText(value);
    FillRewards();
}

// Lays the rewards out in one row inside a container and gives that to the scroll area. With cells
// 80 wide and three rewards, the second made for the other sex, cells stand at 0 and 160 and the
// container is 240 wide. m_pActivity must be set, which updateShow has tested.
void CHoliday::FillRewards()
{
    CWidgetForm* container = CWidgetForm::Node(kContainer);
    if (!container) {
        Sarnik::CLog::Log(kLog, "itemsbar.ui 创建失败");
        return;
    }
    std::vector<SRewardItem> rewards;
    COpenServerMain::ParseItemData(m_pActivity->reward, rewards);
    const std::vector<std::string> raw = StrSplit(m_pActivity->reward, ";");
    const CRole* hero = CRole::GetInstance();
    float width = 0.f;
    float height = 0.f;
    for (size_t e = 0; e < rewards.size(); ++e) {
        const SRewardItem& reward = rewards[e];
        CItem* item = Template(reward.itemId);
        // No cell is created for an unknown item, so the one test below covers both failures.
        CWidgetForm* cell = item ? CWidgetForm::Node(kCellLayout) : nullptr;
        if (!cell)
            continue;
        if (reward.count > 0)
            if (CStaticText* count = Child<CStaticText>(cell, "static_txt_11"))
                count->SetText(IntToString(reward.count));
        for (const char* name : {"currency_item_wron1", "currency_item_lock1"})
            if (CStaticImage* image = Child<CStaticImage>(cell, name))
                image->setVisible(true);
        CIcon* icon = Child<CIcon>(cell, "icon_tb");
        if (!icon)
            continue;
        icon->SetName(e < raw.size() ? raw[e] : std::string());
        // The key carries the item id to OnShowTips, which looks the template up again.
        icon->setKey(reward.itemId);
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CHoliday::OnShowTips));
        const CEquipment* equipment = dynamic_cast<const CEquipment*>(item);
        // Sex 0 fits every hero; without a hero, equipment made for one sex is left out.
        const bool shown = !equipment || equipment->GetSex() == 0 || (hero && equipment->GetSex() == hero->GetSex());
        const float cellWidth = cell->getContentSize().width;
        if (shown) {
            icon->SetForeImage(item->GetItemImageName());
            cell->setPosition(static_cast<float>(e) * cellWidth, 0.f);
            container->addChild(cell);
        }
        SetItemColorEff(icon, item->GetDefaultColor());
        // A cell left out for the other sex still takes its place in the row.
        width += cellWidth;
        // The cells share one layout, so the height of the last one serves for the whole row.
        height = cell->getContentSize().height;
    }
    // The full width is known only after the loop, and it is set before the scroll area receives
    // the container.
    container->setContentSize(engine::Size(width, height));
    if (CScrollWidget* area = m_window.Find<CScrollWidget>("flip_area1")) {
        area->SetContainerMark(m_window.Find<CStaticImage>("currency_icon_left11"),
                               m_window.Find<CStaticImage>("currency_icon_right1"));
        area->SetContainer(container);
        area->SetContainerOffset(engine::Vec2(0.f, 0.f), false);
        area->SetCanFreeMove(true);
        area->SetDirection(0);
        area->SetStandEdge(1);
    }
}

void CHoliday::GetString(const std::string& text, std::string& value, const std::string& key)
{
    COpenServerMain::ConfigValue(text, value, key);
}

void CHoliday::OnGetReward(CWidget*)
{
    // Repeats the test behind the claim button, so nothing is sent for a missing record or a state
    // other than 1.
    if (!m_pActivity || m_pActivity->state != 1)
        return;
    CDataBuff request;
    request.PushInt(MsgId::kActivityRewardCollect);
    request.PushInt(m_pActivity->id);
    request.PushInt(m_pActivity->type);
    request.PushInt(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    ::SendMsg(MsgId::kHolidayPanelClose, nullptr, 0);
    ::SendMsg(MsgId::kHolidayButtonClose, nullptr, 0);
}

void CHoliday::OnRecharge(CWidget*)
{
    const CLoginData* login = CLoginData::GetInstance();
    // Without login data the platform is 0, which is none of the four ids tested below, so the
    // recharge message is posted.
    const int platform = login ? login->m_nPlatformId : 0;
    if (platform == 101 || platform == 108 || platform == 124 || platform == 126) {
        CMoneyManager money;
        money.OpenChargeAndExchangerWebShow(10);
        return;
    }
    ::SendMsg(MsgId::kBagWinRecharge, nullptr, 0);
}

void CHoliday::OnShowTips(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    if (!icon)
        return;
    // A copper icon has key -1, which Template looks up as 4294967295; an id without a template
    // shows no tip.
    if (CItem* item = Template(icon->getKey()))
        if (CTipsMgr* tips = CTipsMgr::GetInstance())
            tips->ShowTips(item, 5, 0);
}

void CHoliday::OnClose(CWidget*) { ::SendMsg(MsgId::kHolidayPanelClose, nullptr, 0); }

} // namespace Dax
