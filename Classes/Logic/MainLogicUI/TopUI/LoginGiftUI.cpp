/*
 * Shows the gift's contents as a row of item icons and sends the claim when the button is tapped.
 * CreateUI loads the sheet and form, InitUIData turns the activity's reward string into items
 * bound to icon boxes, and from then on CActivityChanged events keep the button in step with the
 * activity's state. The activity supplies state and contents, while the reward table's row
 * supplies the numbers for the claim. The items belong to this window, the boxes and rings to the
 * node tree, and _Destroy takes both apart, also after a build that failed midway.
 */
#include "Logic/MainLogicUI/TopUI/LoginGiftUI.h"

#include <string>

#include "Activity/Task/OpenServerRewardMgr.h"
#include "ActivityPanels/OpenServerMain.h"
#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CLoginGiftUI::kLayout = "ui/dailygift.ui";
const char* const CLoginGiftUI::kSheet = "ui/dailygift.plist";

namespace {

const char* const kLog = "CLoginGiftUI.log";
// The tip source of the gift icons.
const int kTipSource = 9;
const char* const kSheetTexture = "ui/dailygift.pvr";
const char* const kIconRingKey = "ui/5";

typedef void (CObjectBase::*Handler)(CWidget*);
template <class T>
Handler H(void (T::*member)(CWidget*))
{
    return static_cast<Handler>(member);
}

// Falls back to the built-in text when there is no language table at all; otherwise the fallback
// is handed on to the lookup.
std::string Word(int id, const char* fallback)
{
    const CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? std::string(words->GetLanguageData(id, fallback)) : std::string(fallback);
}

template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// Null when either the manager or the activity is absent. Callers fetch it afresh each time
// instead of keeping the pointer, so they read the current state.
const ActivityInfo* Gift()
{
    COpenServerMain* activities = COpenServerMain::GetInstance();
    return activities ? activities->GetActivityInfo(COpenServerMain::kLoginGiftActivity) : nullptr;
}

const openServerData* GiftRow()
{
    CopenServerRewardMgr* table = CopenServerRewardMgr::GetInstance();
    return table ? table->GetRankReward(COpenServerMain::kLoginGiftActivity) : nullptr;
}

}  // namespace

CLoginGiftUI::CLoginGiftUI()
    : m_pForm(nullptr),
      m_pIcon1(nullptr),
      m_pFrame(nullptr),
      m_pGetBtn(nullptr),
      m_pContent(nullptr),
      m_pHint(nullptr),
      m_pCloseBtn(nullptr),
      m_bSheet(false)
{
}

CLoginGiftUI::~CLoginGiftUI()
{
    _Destroy();
}

// Order matters: the boxes and rings are children inside the form, so they are visited before the
// form is released, and the sheet goes last, when the form that draws from it has been let go.
// Running it twice is harmless, because each list is emptied and each pointer cleared.
void CLoginGiftUI::_Destroy()
{
    for (CItemIconBox* box : m_icons) {
        // The box only refers to its item; this window made it in CreateItem and has to delete it.
        // A box with no item gives null, which delete accepts.
        delete box->GetBindingItem();
        box->UnBinding();
    }
    m_icons.clear();
    m_places.clear();
    for (engine::Node* ring : m_rings)
        ring->removeFromParentAndCleanup(true);
    m_rings.clear();
    m_listeners.Clear();
    if (m_pForm) {
        m_pForm->removeFromParentAndCleanup(true);
        m_pForm->release();
        m_pForm = nullptr;
    }
    m_pIcon1 = nullptr;
    m_pFrame = nullptr;
    m_pGetBtn = nullptr;
    m_pContent = nullptr;
    m_pHint = nullptr;
    m_pCloseBtn = nullptr;
    // Set only by CreateUI, so a window that was never built does not unload a sheet it did not
    // load. Frames and texture sit in separate caches and are dropped separately.
    if (m_bSheet) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
        m_bSheet = false;
    }
}

bool CLoginGiftUI::CreateUI()
{
    // Makes a second call start from nothing. The failure returns below clean up nothing
    // themselves; what they leave is taken down by the next _Destroy, at the latest in the
    // destructor.
    _Destroy();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_bSheet = true;
    m_pForm = CWidgetForm::Node(kLayout);
    if (!m_pForm) {
        Sarnik::CLog::Log(kLog, "CLoginGiftUI::CreateUI node the dailygift ui file failed!!!");
        return false;
    }
    m_pForm->retain();
    m_pIcon1 = Child<CIcon>(m_pForm, "icon1");
    m_pFrame = Child<CStaticImage>(m_pForm, "dailygift_frame_pet11");
    m_pGetBtn = Child<CButton>(m_pForm, "currency_btn411");
    m_pContent = Child<CStaticText>(m_pForm, "static_txt1");
    CStaticText* second = Child<CStaticText>(m_pForm, "static_txt2");
    m_pHint = Child<CStaticText>(m_pForm, "static_txt3");
    m_pCloseBtn = Child<CButton>(m_pForm, "8currency_btn_close_u21");
    // The code after this uses these children unchecked, InitUIData included, so one missing name
    // in the layout fails the whole build.
    if (!m_pIcon1 || !m_pFrame || !m_pGetBtn || !m_pContent || !second || !m_pHint || !m_pCloseBtn) {
        Sarnik::CLog::Log(kLog, "CLoginGiftUI::CreateUI get the child of the dailygift ui file failed!!!");
        return false;
    }
    const struct {
        CStaticText* text;
        int id;
        const char* fallback;
    } texts[] = {
        {m_pContent, 108810001, "礼盒包含坐骑丹*8，礼金果*1"},
        {second, 108810002, "礼金果所含礼金数量根据人物等级改变"},
        {m_pHint, 108810003, "开启礼金果最高可获得250礼金"},
    };
    for (const auto& t : texts) {
        t.text->SetText(Word(t.id, t.fallback));
        t.text->SetReturnWidth(t.text->getContentSize().width);
    }
    if (!InitUIData()) {
        Sarnik::CLog::Log(kLog, "CLoginGiftUI::CreateUI Init UI data failed!!!");
        return false;
    }
    // This icon only marks where the row starts. InitUIData has read its position and size by now,
    // so it can be hidden behind the real icons.
    m_pIcon1->setVisible(false);
    m_pCloseBtn->SetEventListener(this, H(&CLoginGiftUI::OnCloseBtn));
    m_pGetBtn->SetEventListener(this, H(&CLoginGiftUI::OnGetGiftBtnClick));
    // Registered before RequestActivityInfo below, so that a change the request brings about finds
    // the handler in place.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), CActivityChanged::EventName, this,
                       &CLoginGiftUI::SetGetBtnStatue);
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (!widgets)
        return false;
    widgets->addChild(m_pForm);
    COpenServerMain::RequestActivityInfo();
    return true;
}

// Reads "id,count": "1001,8" makes a bound item of template 1001 with a count of 8, and further
// parts are ignored. The caller owns the result. Null means a short entry, an unknown template or
// an object that is not an item.
CItem* CLoginGiftUI::CreateItem(const std::string& entry)
{
    const std::vector<std::string> parts = StrSplit(entry, ",");
    if (parts.size() < 2) {
        Sarnik::CLog::Log(kLog, "CLoginGiftUI::InitUIData split item data failed!!!");
        return nullptr;
    }
    const int id = StringToInt(parts[0].c_str());
    const int count = StringToInt(parts[1].c_str());
    CTempletMgr* templates = CTempletMgr::GetInstance();
    ITemplet* templet = templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id)) : nullptr;
    if (!templet) {
        Sarnik::CLog::Log(kLog, "CLoginGiftUI::InitUIData get iTemplate data fail!!!");
        return nullptr;
    }
    // Of the template's own class, so that a piece of equipment shows as one.
    ITemplet* made =
        templates->CreateObjectBySpcTP(templet->ClassType(), static_cast<unsigned long>(id), ECT_ITEM, nullptr);
    CItem* item = dynamic_cast<CItem*>(made);
    // Covers both a failed creation and an object of another class; the latter would leak without
    // the delete.
    if (!item) {
        delete made;
        Sarnik::CLog::Log(kLog, "CLoginGiftUI::InitUIData creat item fail!!!");
        return nullptr;
    }
    item->SetItemCurrentNum(count);
    item->SetIsBind(true);
    return item;
}

// Fails without the activity, with an empty reward list or without the reward table's row. A
// single bad entry does not fail it. Icons made before a late failure stay in the lists for
// _Destroy.
bool CLoginGiftUI::InitUIData()
{
    const ActivityInfo* gift = Gift();
    if (!m_pForm || !gift) {
        Sarnik::CLog::Log(kLog, "CLoginGiftUI::InitUIData get activity data failed!!!");
        return false;
    }
    // Every entry keeps its place: a malformed one leaves its place empty.
    const std::vector<std::string> entries = StrSplit(gift->reward, ";");
    if (entries.empty()) {
        Sarnik::CLog::Log(kLog, "CLoginGiftUI::InitUIData split reward data failed!!!");
        return false;
    }
    const engine::Size& anchor = m_pIcon1->getContentSize();
    for (size_t i = 0; i < entries.size(); ++i) {
        CItem* item = CreateItem(entries[i]);
        if (!item)
            continue;
        // The index of the entry, not of the icon, sets the offset. With the marker at x 100 and
        // 60 wide, entry 0 is centred at 130 and entry 2 at 130 plus twice the converted 70
        // pixels, even if entry 1 was skipped.
        const float x = m_pIcon1->getPositionX() + anchor.width / 2 + static_cast<float>(i) * PixelToPhysical(70);
        const float y = m_pIcon1->getPositionY() + anchor.height / 2;
        // The window has no sprite batches of its own: the box draws into the form.
        CItemIconBox* box = CItemIconBox::Node(m_pForm, false, x, y);
        if (!box) {
            // No box has taken the item yet, so _Destroy would not find it.
            delete item;
            continue;
        }
        box->Init(false);
        box->Binding(item);
        box->SetClickOnceListener(this, H(&CLoginGiftUI::OnItemIconClicked));
        SEffectInfo record;
        if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
            effects->GetEffectInfoByKey(kIconRingKey, record);
        // The ring is decoration: if it cannot be made, the icon is still added.
        if (COneAnimationShow* ring =
                COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kIconRingKey + "/")) {
            ring->SetAnimation(record.ActionID, 0, -1, 0, 0.2f);
            ring->setVisible(true);
            ring->setPosition(box->getContentSize().width / 2, box->getContentSize().height / 2);
            box->addChild(ring);
            m_rings.push_back(ring);
        }
        m_pForm->addChild(box);
        m_icons.push_back(box);
        // Runs parallel to m_icons and holds each icon's entry index: with the middle one of three
        // entries malformed it becomes 0, 2.
        m_places.push_back(static_cast<int>(i));
    }
    m_pGetBtn->SetText(Word(108820001, "领取奖励"));
    if (!GiftRow()) {
        Sarnik::CLog::Log(kLog, "CLoginGiftUI::InitUIData get open server data failed!!!");
        return false;
    }
    // State 0 means claimed and 1 claimable. Any other value, such as 2, keeps the claim caption
    // but leaves the button disabled.
    if (gift->state == 0) {
        m_pGetBtn->SetText(Word(108820004, "已 领 取"));
        m_pGetBtn->SetIsEnable(false);
    } else {
        m_pGetBtn->SetText(Word(108820001, "领取奖励"));
        m_pGetBtn->SetIsEnable(gift->state == 1);
    }
    return true;
}

// Applies the same state rules as InitUIData and also turns the hint green for states 0 and 1; in
// other states the hint keeps the colour it had.
void CLoginGiftUI::SetGetBtnStatue(Event&)
{
    const ActivityInfo* gift = Gift();
    if (!gift) {
        Sarnik::CLog::Log(kLog, "CLoginGiftUI::SetGetBtnStatue get activity data failed!!!");
        return;
    }
    if (!m_pGetBtn || !m_pForm || !m_pContent || !m_pHint)
        return;
    if (gift->state == 0) {
        m_pGetBtn->SetText(Word(108820004, "已 领 取"));
        m_pGetBtn->SetIsEnable(false);
        m_pHint->SetColor(0, 255, 0);
    } else if (gift->state == 1) {
        m_pGetBtn->SetText(Word(108820001, "领取奖励"));
        m_pGetBtn->SetIsEnable(true);
        m_pHint->SetColor(0, 255, 0);
    } else {
        m_pGetBtn->SetText(Word(108820001, "领取奖励"));
        m_pGetBtn->SetIsEnable(false);
    }
}

void CLoginGiftUI::OnGetGiftBtnClick(CWidget*)
{
    // Joins count and name of each icon with a space after each, for the notice at the end; it is
    // built while the icons still stand.
    std::string gifts;
    for (CItemIconBox* box : m_icons)
        if (CItem* item = box->GetBindingItem())
            gifts += IntToString(item->GetItemCurrentNum()) + item->GetItemName() + " ";
    CBackPackage* bag = CBackPackage::GetInstance();
    // One free cell is asked for per icon, whatever its count: two icons with one free cell stop
    // here, with the button still enabled for another try.
    if (!bag || bag->GetCanUseCell() < static_cast<int>(m_icons.size())) {
        SendNoticeMsg(1, Word(108820005, "很抱歉,包裹空间不足").c_str());
        return;
    }
    const openServerData* row = GiftRow();
    if (!row) {
        Sarnik::CLog::Log(kLog, "CLoginGiftUI::OnGetGiftBtnClick get open server data failed!!!");
        return;
    }
    // The integers are read by position, so their order is part of the message: the request
    // number, two values from the table row, then zero.
    CDataBuff request;
    request.PushInt(138201);
    request.PushInt(row->nId);
    request.PushInt(row->nValue3);
    request.PushInt(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    // Disabled as soon as the request is out, so a second tap cannot send it again.
    if (m_pGetBtn)
        m_pGetBtn->SetIsEnable(false);
    SendNoticeMsg(2, (Word(108820006, "恭喜您获得:") + gifts).c_str());
    SendMsg(324, nullptr, 0);
    // The same message the close button sends. No member is used after it, which must stay so in
    // case its handling deletes this window.
    SendMsg(323, nullptr, 0);
    CListenProphetNotifyCheck::SendDelPresageMsg(25);
}

void CLoginGiftUI::OnCloseBtn(CWidget*)
{
    SendMsg(323, nullptr, 0);
}

void CLoginGiftUI::OnItemIconClicked(CWidget* widget)
{
    // The listener passes a plain widget, so the cast recovers the box; another widget or an empty
    // box shows no tip.
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CItem* item = box ? box->GetBindingItem() : nullptr;
    if (!item)
        return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(item, kTipSource, 0);
}

// Ignores its messages: the button follows the activity through the event listener instead.
void CLoginGiftUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    (void)id;
    (void)payload;
    (void)length;
}

void CLoginGiftUI::Update(float dt)
{
    (void)dt;
}

}  // namespace Dax
