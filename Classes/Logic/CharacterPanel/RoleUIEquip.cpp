// The ten body slots (show, tap, double tap, drag, drop), the fly-over of a newly
// obtained piece onto its slot, and the rolling fight-power reels.

#include <cstdio>
#include <cstring>
#include <string>

#include "Config/CEquipment.h"
#include "Eneity/Role/Role.h"
#include "Engine/Action.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/Sprite.h"
#include "Logic/CharacterPanel/RoleUILogic.h"
#include "Logic/CharacterPanel/RoleUIShared.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CDragEvent.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/CRollImage.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

// The order is that of the wear positions, which start at 1: index 0 is position 1 and index 9 is
// position 10. m_slots follows the same order, so moving a name here would show pieces in the
// wrong slots.
const char* const kWornSlotEndings[10] = {"wuqi",  "yifu",   "toukui",  "xianglian", "huwan",
                                          "hutui", "jiezhi", "peishou", "yaodai",    "xiezi"};
// The digit pictures placed in the layout, with 0 at the end. _BuildReels hides them and takes the
// place of the first one for its reels.
const char* const kFightPowerDigits[10] = {"currency_no_2_1", "currency_no_2_2", "currency_no_2_3",
                                           "currency_no_2_4", "currency_no_2_5", "currency_no_2_6",
                                           "currency_no_2_7", "currency_no_2_8", "currency_no_2_9",
                                           "currency_no_2_0"};

// Index 0 gives "icon_wuqi", "currency_item_yellow_wuqi" and so on. The index must be 0 to 9, as
// it is not checked, and the order of the kinds is the one in which _InitSlots reads the names.
void WornSlotNames(int index, std::string (&names)[6])
{
    const std::string s = kWornSlotEndings[index];
    const char* const kinds[6] = {"icon_",           "currency_item_yellow_", "currency_item_blue_",
                                  "currency_item_purple_", "currency_item_wron_",   "currency_item_lock_"};
    for (int k = 0; k < 6; ++k)
        names[k] = kinds[k] + s;
}

namespace {

const int kTextSize = 128;
const float kRollSpeed = 480.f;
const float kFlySeconds = 0.5f;
const int kFlyZOrder = 10000;

void SendWear(unsigned long long instanceId)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kUseItemRequest));
    request.PushUInt64(instanceId);
    request.PushInt(1);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

// The same request as EquipToOther sends, so a double tap and a drop on the bag reach the server
// alike.
void SendTakeOff(unsigned long long instanceId)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kDragTakeOffRequest));
    request.PushUInt64(instanceId);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

// The quality colour by the number of appended attributes; -1 keeps what the slot has.
int AppendColour(int appended)
{
    // Counts 0 and 1 share colour 0, 2 and 3 share colour 1, and from 4 to 6 each count has its
    // own. With a count of 7 the result is -1 and ShowWornPiece leaves the colour alone.
    switch (appended) {
        case 0:
        case 1: return 0;
        case 2:
        case 3: return 1;
        case 4: return 2;
        case 5: return 3;
        case 6: return 4;
        default: return -1;
    }
}

// "+" and the number: a negative one reads "+-12".
std::string Plus(long long value)
{
    return "+" + std::to_string(value);
}

} // namespace

bool CRoleUILogic::_InitSlots()
{
    for (int i = 0; i < 10; ++i) {
        SSlot& slot = m_slots[i];
        std::string names[6];
        WornSlotNames(i, names);
        slot.pIcon = _Find<CIcon>(names[0].c_str());
        slot.pStrengthen = _Find<CStaticImage>(names[1].c_str());
        slot.pFullAppend = _Find<CStaticImage>(names[2].c_str());
        slot.pPurple = _Find<CStaticImage>(names[3].c_str());
        slot.pAnchor = _Find<CStaticImage>(names[4].c_str());
        slot.pBound = _Find<CStaticImage>(names[5].c_str());
        // In the same order as the names, so that a missing widget is reported under its own name.
        CWidget* const found[6] = {slot.pIcon, slot.pStrengthen, slot.pFullAppend,
                                   slot.pPurple, slot.pAnchor,    slot.pBound};
        for (int w = 0; w < 6; ++w)
            if (!found[w])
                return RoleUIMissing(names[w].c_str());
        slot.pBound->setPosition(slot.pAnchor->getPosition());
        // ShowWornPiece may move this marker, so its place in the layout is kept for _ShowEquip to
        // put it back.
        m_fullAppendHome[i] = slot.pFullAppend->getPosition();
        slot.pIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::_OnEquipClicked));
        slot.pIcon->SetClickTwiceListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::_OnEquipDoubleClicked));
        slot.pIcon->SetClickDragListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::_OnEquipDragStarted));
        slot.pIcon->SetIconListener(this, nullptr, nullptr,
                                    static_cast<WidgetCallBackOf>(&CRoleUILogic::_OnRoleTabTouchUp));
    }
    // Runs only after all ten slots were found; a build that stops early leaves the markers as
    // they were.
    for (SSlot& slot : m_slots)
        for (CStaticImage* marker : {slot.pStrengthen, slot.pFullAppend, slot.pPurple, slot.pAnchor, slot.pBound})
            marker->setVisible(false);
    return true;
}

// ---- reels ----

bool CRoleUILogic::_BuildReels(CWidgetForm* form)
{
    CStaticImage* first = nullptr;
    for (const char* name : kFightPowerDigits) {
        CStaticImage* image = _Find<CStaticImage>(name);
        if (!image)
            return RoleUIMissing(name);
        image->setVisible(false);
        if (!first)
            first = image;
    }
    if (!form)
        return RoleUIMissing("form1");
    // A second build starts from an empty list; otherwise m_reels would grow past kReelCount and
    // fail the size tests of the other reel methods.
    _ReleaseReels();
    engine::Vec2 at = first->getPosition();
    for (int i = 0; i < kReelCount; ++i) {
        SRollImageParam param;
        // Here the pictures run from 0 to 9, so that a picture's index is the digit it shows;
        // SetStay and ReRoll are given digits on that ground.
        for (int d = 0; d <= 9; ++d)
            param.pictures.push_back("currency_no_2_" + std::to_string(d) + ".png");
        param.tag = i;
        CRollImage* reel = CRollImage::Node(param);
        if (!reel) {
            ReportNoFileInfo("创建滚动图片失败");
            return false;
        }
        // m_reels keeps the pointer, so it takes a reference of its own; _ReleaseReels gives it
        // back.
        reel->retain();
        reel->SetRollDoneCallbackObj(this, &CRoleUILogic::_OnRollImgRollDone);
        reel->setPosition(at);
        // Each reel starts where the one before ends: from x 100 with a width of 20 they stand at
        // 100, 120, 140 and so on.
        at.x += reel->getContentSize().width;
        form->addChild(reel);
        m_reels.push_back(reel);
    }
    return true;
}

// Gives back the references taken in _BuildReels. With the list empty, the size tests elsewhere
// leave the reels alone, and -1 says that none is rolling.
void CRoleUILogic::_ReleaseReels()
{
    for (CRollImage* reel : m_reels)
        reel->release();
    m_reels.clear();
    m_nRollingReel = -1;
}

void CRoleUILogic::_ShowFightPower()
{
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    // The parts come from the server and the tables: their difference is taken wide.
    const long long total = hero->GetFightPower();
    const long long equip = hero->GetEquipFightPower();
    const long long horse = hero->GetHorseFightPower();
    const long long heart = hero->GetLYXinFaFightPower();
    const long long skills = hero->GetSkillFightPower();
    _SetValue("static_txt28", Plus(total));
    // What is left of the total after the four named parts. With a total of 1000, equipment 300,
    // mount 100, heart 50 and skills 150 this row reads "+400", and the next one joins equipment
    // and mount, also "+400".
    _SetValue("static_txt30", Plus(total - equip - horse - heart - skills));
    _SetValue("static_txt32", Plus(equip + horse));
    _SetValue("static_txt36", Plus(heart));
    _SetValue("static_txt34", Plus(skills));
    // Without a full set of reels only the texts above are updated.
    if (m_reels.size() != static_cast<size_t>(kReelCount))
        return;
    const std::string digits = std::to_string(total);
    const int n = static_cast<int>(digits.size());
    for (int i = 0; i < kReelCount; ++i) {
        // Lines the digits up on the right. If there were 7 reels, 1234 would give d = i - 3:
        // reels 0 to 2 are hidden, reel 3 shows 1 and reel 6 shows 4.
        const int d = i - (kReelCount - n);
        CRollImage* reel = m_reels[static_cast<size_t>(i)];
        if (d < 0 || digits[static_cast<size_t>(d)] < '0' || digits[static_cast<size_t>(d)] > '9') {
            reel->setVisible(false);
            continue;
        }
        reel->setVisible(true);
        reel->SetStay(static_cast<uint8_t>(digits[static_cast<size_t>(d)] - '0'));
    }
}

void CRoleUILogic::_OnRoleFightPowerChanged(CRoleFightPowerChgEvt& event)
{
    if (m_reels.size() != static_cast<size_t>(kReelCount))
        return;
    char oldText[kTextSize];
    char newText[kTextSize];
    std::snprintf(oldText, sizeof oldText, "%i", event.oldFightPower);
    std::snprintf(newText, sizeof newText, "%i", event.newFightPower);
    const size_t oldLength = std::strlen(oldText);
    const size_t newLength = std::strlen(newText);
    // Both texts need the same length, so that one index means the same decimal place in each:
    // from 985 to 1020 the old text becomes "0985".
    if (oldLength < newLength)
        FillChrAtLeftSide(static_cast<unsigned short>(newLength - oldLength), '0', oldText, kTextSize);
    else if (newLength < oldLength)
        FillChrAtLeftSide(static_cast<unsigned short>(oldLength - newLength), '0', newText, kTextSize);
    // The sign gives the direction of the roll: positive for a rise, negative for a fall.
    const float speed = event.newFightPower > event.oldFightPower ? kRollSpeed : -kRollSpeed;
    int digit = static_cast<int>(std::strlen(newText)) - 1;
    int reel = kReelCount - 1;
    // Goes from the last digit and the rightmost reel to the left. For "0985" and "1020" the reels
    // get 5 to 0, 8 to 2, 9 to 0 and 0 to 1.
    for (; reel >= 0 && digit >= 0; --reel, --digit) {
        CRollImage* r = m_reels[static_cast<size_t>(reel)];
        const int from = oldText[digit] - '0';
        const int to = newText[digit] - '0';
        r->setVisible(true);
        r->ReRoll(static_cast<int16_t>(from), static_cast<int16_t>(to), 1);
        r->SetRollSpeed(speed);
    }
    m_nRollingReel = kReelCount - 1;
    // The reels left of the number are hidden, and _OnRollImgRollDone takes the first hidden one
    // as the end of the row.
    for (; reel >= 0; --reel)
        m_reels[static_cast<size_t>(reel)]->setVisible(false);
}

// Counts the finished reels and does not look at which one reports. If 4 of 7 reels roll, the
// counter starts at 6, and the fourth call brings it to 2, a hidden reel. Only then does
// _ShowFightPower write the hero's present values, which also hides reels that rolled to a leading
// zero.
void CRoleUILogic::_OnRollImgRollDone(CRollImage*)
{
    --m_nRollingReel;
    if (m_nRollingReel < 0 || !m_reels[static_cast<size_t>(m_nRollingReel)]->isVisible()) {
        _ShowFightPower();
        m_nRollingReel = -1;
    }
}

// ---- slots ----

void ShowWornPiece(CIcon* icon, CStaticImage* strengthen, CStaticImage* fullAppend, CStaticImage* bound,
                   CEquipment& piece, int colour)
{
    icon->setVisible(true);
    icon->SetForeImage(piece.GetItemImageName());
    icon->SetBackImage(std::string("currency_grid_mask.png"));
    if (colour >= 0)
        SetItemColorEff(icon, colour);
    // The markers are only switched on here; _ClearSlot switches them off.
    if (piece.GetIntensifyLV() == 10)
        strengthen->setVisible(true);
    if (piece.GetIsFullAppend() == 1) {
        fullAppend->setVisible(true);
        // Reads the visibility set just above, so the +10 marker has to be handled first. Without
        // it, the full-append marker takes its free place.
        if (!strengthen->isVisible())
            fullAppend->setPosition(strengthen->getPosition());
    }
    if (piece.GetIsBind() == 1)
        bound->setVisible(true);
}

void CRoleUILogic::_ShowEquip(int position)
{
    CRole* hero = CRole::GetInstance();
    // Only the body slots 1 to 10 are handled; other positions, such as those of the mount, are
    // left to _UpdateHorseEquip.
    if (position < 1 || position > 10 || !hero)
        return;
    CEquipment* piece = hero->GetEquipByPositon(position);
    SSlot& slot = m_slots[position - 1];
    if (!piece || !slot.pIcon)
        return;
    // A piece without +10 moved the marker into the +10 marker's place; this one may have both.
    slot.pFullAppend->setPosition(m_fullAppendHome[position - 1]);
    ShowWornPiece(slot.pIcon, slot.pStrengthen, slot.pFullAppend, slot.pBound, *piece,
                  AppendColour(piece->GetAppendLevel()));
}

void CRoleUILogic::_ClearSlot(int position)
{
    // The position is not checked here: callers must pass 1 to 10, as EquipChangedCallBack does.
    SSlot& slot = m_slots[position - 1];
    if (!slot.pIcon)
        return;
    slot.pIcon->SetBackImage(std::string());
    slot.pIcon->SetForeImage(std::string());
    SetItemColorEff(slot.pIcon, 0);
    for (CStaticImage* marker : {slot.pStrengthen, slot.pFullAppend, slot.pPurple, slot.pBound})
        marker->setVisible(false);
}

// Returns the position counted from 1, so that 0 can mean "not a body slot" and callers can test
// it as false.
int CRoleUILogic::_GetWearPositionByIcon(CIcon* icon) const
{
    if (!icon)
        return 0;
    for (int i = 0; i < 10; ++i)
        if (m_slots[i].pIcon == icon)
            return i + 1;
    return 0;
}

engine::Vec2 CRoleUILogic::_GetEquipCoord(int position) const
{
    if (position < 1 || position > 10 || !m_slots[position - 1].pIcon)
        return engine::Vec2(0.f, 0.f);
    const CIcon* icon = m_slots[position - 1].pIcon;
    const engine::Node* parent = icon->getParent();
    // The icon's position is relative to its parent, while the flying sprite hangs in the scene;
    // hence the change to world coordinates.
    return parent ? parent->convertToWorldSpace(icon->getPosition()) : icon->getPosition();
}

engine::Vec2 CRoleUILogic::_GetHorseEquipCoord(int position) const
{
    static const char* const kMarkers[4] = {"mounts_grid_aj1", "mounts_grid_dj1", "mounts_grid_js1",
                                            "mounts_grid_tt1"};
    CWidgetForm* form = _Find<CWidgetForm>("form_zq");
    if (!form || position < WEAR_MOUNT_1 || position > WEAR_MOUNT_4)
        return engine::Vec2(0.f, 0.f);
    // The marker is picked by the distance from WEAR_MOUNT_1, so the mount positions must follow
    // one another in the order of kMarkers.
    const CStaticImage* marker = dynamic_cast<CStaticImage*>(form->GetChild(kMarkers[position - WEAR_MOUNT_1]));
    if (!marker)
        return engine::Vec2(0.f, 0.f);
    const engine::Node* parent = marker->getParent();
    return parent ? parent->convertToWorldSpace(marker->getPosition()) : marker->getPosition();
}

// The worn piece a slot icon or a mount box shows, null for an empty one.
CEquipment* CRoleUILogic::_PieceOf(CWidget* widget) const
{
    // The mount box is tried first. Any other widget is looked up among the slot icons; one that
    // is no icon casts to null, gets position 0 and ends as null.
    if (CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget))
        return _GetHorseEquip(_GetHorseEquipPos(box));
    CRole* hero = CRole::GetInstance();
    const int position = _GetWearPositionByIcon(dynamic_cast<CIcon*>(widget));
    return hero && position ? hero->GetEquipByPositon(position) : nullptr;
}

void CRoleUILogic::_OnEquipClicked(CWidget* widget)
{
    CEquipment* piece = _PieceOf(widget);
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (piece && tips)
        tips->ShowTips(piece, 0, 0);
}

void CRoleUILogic::_OnEquipDoubleClicked(CWidget* widget)
{
    CEquipment* piece = _PieceOf(widget);
    // The slot clears when the server's take-off comes back as an equipment change.
    if (piece)
        SendTakeOff(piece->GetItemInstanceID());
}

void CRoleUILogic::_OnEquipDragStarted(CWidget* widget)
{
    CRole* hero = CRole::GetInstance();
    // Only slot icons are looked up, so a mount box starts no drag from here.
    const int position = _GetWearPositionByIcon(dynamic_cast<CIcon*>(widget));
    CEquipment* piece = hero && position ? hero->GetEquipByPositon(position) : nullptr;
    CDrag* drag = CDrag::GetInstance();
    if (!piece || !drag)
        return;
    // Handed over to CDrag and not deleted here. The kind names the rule set for the drop, and the
    // instance id is what EquipToOther sends to the server.
    EquipUIDragParam* source = new EquipUIDragParam();
    source->kind = "equipUI";
    source->image = piece->GetItemImageName();
    source->itemInstanceId = piece->GetItemInstanceID();
    drag->Start(source);
}

void CRoleUILogic::_OnRoleTabTouchUp(CWidget*)
{
    CDrag* drag = CDrag::GetInstance();
    // This runs at the end of a touch on a slot, and without a drag there is nothing to drop.
    if (!drag || !drag->IsDraging())
        return;
    // Lives on the stack and is valid only during DoDragEvent. End comes after that call, since
    // the dispatcher still works with the drag's own record.
    EquipUIDragParam target;
    target.kind = "equipUI";
    if (CDragEvent* drops = CDragEvent::Instance())
        drops->DoDragEvent(drag->GetDragParam(), &target);
    drag->End();
}

void CRoleUILogic::EquipChangedCallBack(CRoleEquipChanged& event)
{
    _ShowPlayer();
    // Type 0 shows a piece and type 1 clears the slot. _ShowEquip checks the range itself and
    // _ClearSlot does not, which is why the test stands in the second branch only.
    if (event.changeType == 0)
        _ShowEquip(event.wearPosition);
    else if (event.changeType == 1 && event.wearPosition >= 1 && event.wearPosition <= 10)
        _ClearSlot(event.wearPosition);
    _UpdateHorseEquip(event.wearPosition);
    // The strengthen page follows; a result's take-off is followed by its put-on, which
    // redraws the chosen piece once.
    UpdateTotalState();
    // The two count differently: position 3 is stored under index 3, while InitStrengData gets 2.
    if (event.wearPosition >= 1 && event.wearPosition <= 10)
        m_stageUpReady[event.wearPosition] = InitStrengData(static_cast<char>(event.wearPosition - 1), false) == 1;
    // m_cChosenEquip counts from 0, so a chosen 2 matches position 3.
    if (event.wearPosition == m_cChosenEquip + 1 && !(event.changeType == 1 && event.byStrengthen == 1))
        m_bStrengRedraw = true;
}

// ---- fly-over ----

void CRoleUILogic::_StartEquipFlyOver(const SEquipFlyOverRequest& request)
{
    // A flight still under way is finished at once. This has to come before the id is overwritten
    // below, or the earlier piece's wear request would go out with the new id.
    if (m_pFlyAction)
        _OnEquipFlyOver();
    m_ullFlyInstanceId = request.ullInstanceId;
    if (request.strFrame.empty())
        return;
    engine::Vec2 target = _GetEquipCoord(request.nPosition);
    if (request.nItemType == 13) {
        CGameGuide* guide = CGameGuide::GetInstance();
        // A build that stopped early never kept the tab control, which still turns pages.
        CTab* tab = m_pTab ? m_pTab : _Find<CTab>("lable");
        if (!guide || !guide->GetFunIsOpen(202) || !tab || !m_pHorseBox)
            return;
        // The mount page has to stand for its marker to be found.
        tab->SetSelCheckBox(m_pHorseBox);
        target = _GetHorseEquipCoord(request.nPosition);
    }
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director ? director->getRunningScene() : nullptr;
    if (!scene)
        return;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(request.strFrame);
    if (!sprite)
        return;
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
    sprite->setPosition(engine::Vec2(static_cast<float>(request.nStartX), static_cast<float>(request.nStartY)));
    // Added to the scene and not to the panel, so start and target are both scene positions; the
    // high order draws it above the panel.
    scene->addChild(sprite, kFlyZOrder);
    engine::Action* move = engine::MoveTo::create(kFlySeconds, target);
    if (!move) {
        sprite->removeFromParentAndCleanup(true);
        return;
    }
    // Keeps the action alive after the engine has dropped it at its end, since m_pFlyAction still
    // points to it and also marks a flight as under way. _OnEquipFlyOver releases it.
    move->retain();
    sprite->runAction(move);
    m_pFlySprite = sprite;
    m_pFlyAction = move;
}

void CRoleUILogic::_OnEquipFlyOver()
{
    // Sent for the stored id whether or not a sprite flew, so the piece is put on even when the
    // picture could not be shown.
    SendWear(m_ullFlyInstanceId);
    if (m_pFlyAction) {
        m_pFlyAction->release();
        m_pFlyAction = nullptr;
    }
    // Both pointers end as null, which lets the next _StartEquipFlyOver begin without finishing
    // this flight again.
    if (m_pFlySprite) {
        m_pFlySprite->removeFromParentAndCleanup(true);
        m_pFlySprite = nullptr;
    }
}

} // namespace Dax
