// The strengthen page: the ten worn pieces with their levels and what each can do next,
// the chosen piece with its stars, costs and forging bar, the +7 and +10 set icons; and
// the acting half: one strengthening or stage-up step, buying a missing material from
// the gold mall, and the automatic run that repeats the step about once a second.

#include <climits>
#include <cstdio>
#include <string>

#include "Config/CEquipment.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/StrengDataMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Logic/CharacterPanel/RoleUILogic.h"
#include "Logic/CharacterPanel/RoleUIShared.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/Shop.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/Guide/GameGuide.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CGlobalData.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// Draws the strengthen page and sends its requests. InitStrengTab builds the widgets; a click then
// goes through OnEquipIconClicked, which has InitStrengData work out the piece's state, keeps it
// in m_nStrengState and writes the matching texts, buttons and bar. OnStartStrengClicked acts on
// that state and on the material those texts read, so a redraw has to come before a step.
// m_nAutoMode is 0 for a strengthening run, 1 for a stage-up run and 2 for none, and _StopRun is
// the common way back to 2. Wear positions count from 1, widget slots and m_cChosenEquip from 0.
const char* const kStrengLayout = "ui/qh_form1.ui";
// 200 lies above kChosen, so _ChosenPiece gives null for it and OnEquipIconClicked ends in state
// 4. It fits the unsigned m_cChosenEquip but not a signed char, which matters where the index is
// narrowed.
const uint8_t kNoneChosen = 200;
// Lies outside wear positions 1 to 10, the range ShowRecommend tests before it names a piece.
const uint8_t kNoLowest = 100;
const int kStrengthenFunction = 203;
// Index of the eleventh set of widgets, which shows the chosen piece. Slots 0 to 9 are the worn
// pieces, so `< kChosen` is also the test for a real slot.
const int kChosen = 10;
// Material 1001 is also covered by one of this item.
const int kSpareMaterial = 1001;
// One of these in the bag is enough for a step, whatever count of material 1001 the row asks for.
const int kSpareCover = 16026;
const int kMallPage = 2;
const int kGoldCurrency = 2;

// One timer for the whole program, not one for each panel: ReSetStrengTab leaves it alone and
// ResetAutoStepTimer is what sets it back.
float g_fAutoStepTimer = 0.f;

// Both values travel as single bytes, so they must fit in a char; the callers here send small
// kinds and wear positions up to 10.
void Post2(unsigned int id, int a, int b)
{
    CDataBuff payload;
    payload.PushChar(static_cast<char>(a));
    payload.PushChar(static_cast<char>(b));
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// `two` set to false leaves the second number out of the message altogether, which is not the same
// as sending a 0.
void PostInts(unsigned int id, int a, int b = 0, bool two = true)
{
    CDataBuff payload;
    payload.PushInt(a);
    if (two)
        payload.PushInt(b);
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void SendStep(unsigned int id, unsigned long long instanceId)
{
    CDataBuff request;
    // The message id is the first field of the request itself, because SendMsgToServer takes just
    // the bytes and their length. The order of the three fields is the wire format.
    request.PushInt(static_cast<int>(id));
    request.PushUInt64(instanceId);
    request.PushChar(0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

std::string RowKey(int templateId, int level)
{
    // Template 1203 at level 7 gives "1203_7", the key under which the data manager is asked for
    // its row.
    return std::to_string(templateId) + "_" + std::to_string(level);
}

// Fetches the table row of one template at one level. Null means either no manager, told apart by
// `noManager`, or no such row; both are logged here, so callers just return.
SStrengData* Row(int templateId, int level, bool& noManager)
{
    CStrengDataMgr* rows = CStrengDataMgr::GetInstance();
    noManager = rows == nullptr;
    if (!rows) {
        RoleUILog("本地强化数据管理器空指针");
        return nullptr;
    }
    const std::string key = RowKey(templateId, level);
    SStrengData* row = rows->GetStrengData(key);
    if (!row)
        RoleUILog("装备强化数据为空:%s", key.c_str());
    return row;
}

CEquipment* NextStage(int templateId)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // An id of zero or less means there is no next stage and is not looked up. The cast below also
    // turns a template that is not equipment into null.
    ITemplet* next = templates && templateId > 0
                         ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(templateId))
                         : nullptr;
    return dynamic_cast<CEquipment*>(next);
}

int HeroLevel()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetLevel() : 0;
}

int BagCount(int templateId)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    // Expired items are left out of the count, so they neither cover a step nor keep the cost text
    // white.
    return bag ? bag->GetItemNumNotExpired(templateId) : 0;
}

// Colour by the appended count: 0-1 plain, then one step per count, 7 and above the last.
int AppendColour(int appended)
{
    // Counts 2 and 3 share colour 1; from there the count less 2 is used, so 4 gives 2 and 6 gives
    // 4, and 7 or more stays at 5.
    if (appended <= 1)
        return 0;
    if (appended <= 3)
        return 1;
    return appended >= 7 ? 5 : appended - 2;
}

void Red(CStaticText* text, bool red)
{
    if (!text)
        return;
    // White is set explicitly, since the same line is redrawn for piece after piece and would
    // otherwise stay red from the last one.
    if (red)
        text->SetColor(255, 0, 0);
    else
        text->SetColor(255, 255, 255);
}

} // namespace

float CRoleUILogic::GetAutoStepTimer()
{
    return g_fAutoStepTimer;
}

void CRoleUILogic::ResetAutoStepTimer()
{
    g_fAutoStepTimer = 0.f;
}

void CRoleUILogic::_AddAutoStepTime(float dt)
{
    g_fAutoStepTimer += dt;
}

// Puts the page back to its unbuilt state: pointers dropped, nothing chosen, no run. It does not
// remove widgets from the window. InitStrengTab refuses to build while m_pStrengForm is set, so
// this has to come before a new build.
void CRoleUILogic::ReSetStrengTab()
{
    m_pStrengForm = nullptr;
    for (int i = 0; i < 11; ++i) {
        m_pStrengIcons[i] = nullptr;
        m_pStrengLevels[i] = nullptr;
        m_pStrengMarks[i] = nullptr;
    }
    m_pDetailBtn = m_pStartBtn = m_pAutoBtn = m_pStopBtn = nullptr;
    m_pSevenIcon = m_pTenIcon = nullptr;
    m_pTargetTxt = m_pLoseTxt = m_pLoseInfoTxt = m_pPerTxt = nullptr;
    m_pNeedMoneyTxt = m_pNeedItemTxt = m_pHide1Txt = m_pHide2Txt = nullptr;
    m_cChosenEquip = kNoneChosen;
    m_nShownTemplate = -1;
    m_nMaterialId = 0;
    m_nMaterialCount = 0;
    // State 4 makes the start button do no more than stop, and mode 2 is no run.
    m_nStrengState = 4;
    m_nAutoMode = 2;
    m_cStrengUnusable = 0;
    m_bReadyForNext = false;
    m_bStrengRedraw = false;
    m_cLowestPos = kNoLowest;
    m_stageUpReady.clear();
}

bool CRoleUILogic::InitStrengTab()
{
    // The page is built once; a second call returns false and must not be read as a missing
    // widget.
    if (m_pStrengForm)
        return false;
    m_pStrengBox = _Find<CCheckbox>("qh");
    CWidgetForm* page = _Find<CWidgetForm>("qh_form");
    if (!m_pStrengBox || !page)
        return RoleUIMissing(!m_pStrengBox ? "qh" : "qh_form");
    CWidgetForm* form = CWidgetForm::Node(kStrengLayout);
    if (!form)
        return RoleUIMissing(kStrengLayout);
    page->addChild(form);
    m_pStrengForm = form;
    m_pStrengBox->SetColor(245, 222, 179);
    auto find = [form](const std::string& name) { return form->GetChild(name); };

    for (int i = 0; i <= kChosen; ++i) {
        // Widget names count from 1 and slots from 0: slot 0 is "item_icon1", and the chosen piece
        // in slot 10 is "item_icon11".
        const std::string n = std::to_string(i + 1);
        m_pStrengIcons[i] = dynamic_cast<CIcon*>(find("item_icon" + n));
        m_pStrengLevels[i] = dynamic_cast<CStaticText*>(find("coordinate" + n + "_txt1"));
        m_pStrengMarks[i] = dynamic_cast<CStaticText*>(find("coordinate" + n + "_txt2"));
        // The names joined here are temporaries that last until the end of the return statement,
        // so RoleUIMissing can still read the pointer it is given.
        if (!m_pStrengIcons[i] || !m_pStrengLevels[i] || !m_pStrengMarks[i])
            return RoleUIMissing(!m_pStrengIcons[i]    ? ("item_icon" + n).c_str()
                                 : !m_pStrengLevels[i] ? ("coordinate" + n + "_txt1").c_str()
                                                       : ("coordinate" + n + "_txt2").c_str());
        m_pStrengIcons[i]->SetClickOnceListener(this,
                                                static_cast<WidgetCallBackOf>(&CRoleUILogic::OnEquipIconClicked));
        // The key is the slot index that OnEquipIconClicked reads back as the chosen piece.
        m_pStrengIcons[i]->setKey(i);
        m_pStrengLevels[i]->SetImage("currency_item_yellow.png");
        // The picture is set now but kept hidden; InitStrengData shows it in place of the level
        // text once a piece is at its maximum.
        m_pStrengLevels[i]->SetImageVisible(false);
        m_pStrengLevels[i]->setVisible(true);
        m_pStrengMarks[i]->setVisible(true);
    }
    // The view of the chosen piece is not itself a choice: a click on it would make 10 the chosen
    // slot, which has no wear position.
    m_pStrengIcons[kChosen]->SetIsEnable(false);

    m_pDetailBtn = dynamic_cast<CButton*>(find("currency_btn_carmine_d1"));
    m_pStartBtn = dynamic_cast<CButton*>(find("currency_btn221"));
    m_pAutoBtn = dynamic_cast<CButton*>(find("currency_btn211"));
    m_pStopBtn = dynamic_cast<CButton*>(find("stop_btn"));
    m_pSevenIcon = dynamic_cast<CIcon*>(find("qh7_icon"));
    m_pTenIcon = dynamic_cast<CIcon*>(find("qh10_icon"));
    if (!m_pDetailBtn || !m_pStartBtn || !m_pAutoBtn || !m_pStopBtn || !m_pSevenIcon || !m_pTenIcon)
        return RoleUIMissing(!m_pDetailBtn  ? "currency_btn_carmine_d1"
                             : !m_pStartBtn ? "currency_btn221"
                             : !m_pAutoBtn  ? "currency_btn211"
                             : !m_pStopBtn  ? "stop_btn"
                             : !m_pSevenIcon ? "qh7_icon"
                                             : "qh10_icon");
    CGlobalData* globals = CGlobalData::GetInstance();
    GlobalData* hintLevel = globals ? globals->GetGlobalData(1001) : nullptr;
    // The hint on the automatic button is for heroes below the level in global value 1001, and no
    // hint is added when that value is missing. OnStartStrengClicked takes it off.
    if (hintLevel && HeroLevel() < hintLevel->value)
        m_pAutoBtn->AddHintEffect(E_HINT_EFFECT_LK, true);
    m_pDetailBtn->SetText(UIText(100210130));
    if (CStaticText* caption = dynamic_cast<CStaticText*>(find("qh_txt")))
        caption->SetText(UIText(100210131));
    m_pDetailBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CRoleUILogic::OnDetailInfoClicked));
    m_pStartBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CRoleUILogic::OnStartStrengClicked));
    m_pAutoBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CRoleUILogic::OnAutoStrengClicked));
    m_pStopBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CRoleUILogic::OnStopStrengClicked));
    // Nothing is chosen yet, so all four buttons start hidden. InitStrengData brings back the
    // detail button and _ShowStrengButtons the other three.
    for (CButton* button : {m_pDetailBtn, m_pStartBtn, m_pAutoBtn, m_pStopBtn})
        button->setVisible(false);
    m_pSevenIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::OnAddSevenClicked));
    m_pTenIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRoleUILogic::OnAddTenClicked));

    const char* const lines[8] = {"target_txt", "lose_txt", "loseinro_txt", "per_txt",
                                  "needmoney_txt", "needitem_txt", "hide1_txt", "hide2_txt"};
    // Runs in step with the names above: entry i of `lines` is the widget stored through entry i
    // of `slots`, so a line added to one array needs its partner at the same place in the other.
    CStaticText** const slots[8] = {&m_pTargetTxt, &m_pLoseTxt, &m_pLoseInfoTxt, &m_pPerTxt,
                                    &m_pNeedMoneyTxt, &m_pNeedItemTxt, &m_pHide1Txt, &m_pHide2Txt};
    for (int i = 0; i < 8; ++i) {
        *slots[i] = dynamic_cast<CStaticText*>(find(lines[i]));
        if (!*slots[i])
            return RoleUIMissing(lines[i]);
    }
    m_pLoseTxt->SetText(UIText(100520146));
    UpdateTotalState();
    CGameGuide* guide = CGameGuide::GetInstance();
    // While the function is not open, or the guide does not exist, the page is built all the same
    // but its check box is hidden, and _ListenOpenFun is called.
    if (!guide || !guide->GetFunIsOpen(kStrengthenFunction)) {
        m_pStrengBox->setVisible(false);
        _ListenOpenFun();
    }
    return true;
}

CEquipment* CRoleUILogic::_ChosenPiece() const
{
    CRole* hero = CRole::GetInstance();
    // Gives null for no hero, for the none value 200 and for slot 10, so callers need one test for
    // all of them. Slot 0 is wear position 1.
    return hero && m_cChosenEquip < kChosen ? hero->GetEquipByPositon(m_cChosenEquip + 1) : nullptr;
}

// Draws one piece, into its own slot or, with `chosen`, into slot 10, and returns its state: 0 can
// be strengthened, 1 can go up a stage, 2 has a stage that cannot be taken now, 3 is finished, 4
// has nothing to work on. OnEquipIconClicked and UpdateStrengPage both rest on these numbers.
int CRoleUILogic::InitStrengData(char index, bool chosen)
{
    if (!_StrengDrawable() || index < 0 || index > kChosen)
        return 4;
    // `d` is where the piece is drawn; `index` stays the place it is read from.
    const int d = chosen ? kChosen : index;
    CRole* hero = CRole::GetInstance();
    CEquipment* piece = hero ? hero->GetEquipByPositon(index + 1) : nullptr;
    CIcon* icon = m_pStrengIcons[d];
    CStaticText* level = m_pStrengLevels[d];
    CStaticText* mark = m_pStrengMarks[d];
    if (!piece) {
        icon->setVisible(false);
        level->SetImageVisible(false);
        level->SetText(std::string());
        mark->SetImageVisible(false);
        if (chosen)
            m_pDetailBtn->setVisible(false);
        return 4;
    }
    if (chosen)
        m_pDetailBtn->setVisible(true);
    icon->setVisible(true);
    icon->SetForeImage(piece->GetItemImageName());
    SetItemColorEff(icon, AppendColour(piece->GetAppendLevel()));

    const int lv = piece->GetIntensifyLV();
    bool noManager = false;
    const int templateId = static_cast<int>(piece->GetTempleteId());
    // A piece at level 0 is looked up under level 1, so a new piece finds a row. The picture is
    // already drawn by now, so a missing row returns 4 with the piece still visible.
    SStrengData* row = Row(templateId, lv == 0 ? 1 : lv, noManager);
    if (!row)
        return 4;
    // At its maximum a piece has no further level, and the stage-up flag of the row decides
    // between states 1, 2 and 3.
    if (lv == piece->GetMaxStrengthen()) {
        level->SetImage("currency_item_yellow.png");
        level->SetImageVisible(true);
        level->SetText(std::string());
        if (row->cStageUpFlag == 0) {
            mark->SetImageVisible(false);
            return 3;
        }
        CEquipment* next = NextStage(row->nNextStageId);
        // The hero must reach the lowest level of the next piece, not of the present one: with a
        // next piece for level 60, a hero of 59 gets state 2 and one of 60 gets state 1.
        if (next && HeroLevel() >= next->GetLowestLevel()) {
            mark->SetImage("currency_icon_plus.png");
            mark->SetImageVisible(true);
            return 1;
        }
        mark->SetImageVisible(false);
        return 2;
    }
    level->SetText("+" + std::to_string(lv));
    level->SetImageVisible(false);
    mark->SetImage("qh_icon_greenplus.png");
    mark->SetImageVisible(true);
    return 0;
}

void CRoleUILogic::UpdateStrengPage()
{
    // Redraws the ten slots and notes under wear positions 1 to 10 which pieces returned state 1;
    // ShowRecommend reads these marks.
    for (int i = 0; i < 10; ++i)
        m_stageUpReady[i + 1] = InitStrengData(static_cast<char>(i), false) == 1;
}

void CRoleUILogic::UpdateTotalState()
{
    if (!_StrengDrawable() || !m_pSevenIcon || !m_pTenIcon)
        return;
    // The lowest starts at 10 and is replaced by a smaller level alone, so pieces at 10 are never
    // named and the first of equals wins: levels 8, 5, 5 in positions 1 to 3 give position 2. With
    // every piece at 10, m_cLowestPos stays at kNoLowest.
    int count7 = 0, count10 = 0, lowest = 10;
    m_cLowestPos = kNoLowest;
    if (CRole* hero = CRole::GetInstance())
        for (int p = 1; p <= 10; ++p) {
            CEquipment* piece = hero->GetEquipByPositon(p);
            // An empty position adds to neither count, so a set icon needs all ten positions
            // filled.
            if (!piece)
                continue;
            const int lv = piece->GetIntensifyLV();
            count7 += lv > 6 ? 1 : 0;
            count10 += lv == 10 ? 1 : 0;
            if (lv < lowest) {
                lowest = lv;
                m_cLowestPos = static_cast<uint8_t>(p);
            }
        }
    // The counts are stored as the icons' keys as well as used for the pictures below.
    m_pSevenIcon->setKey(count7);
    m_pTenIcon->setKey(count10);
    m_pTenIcon->setVisible(true);
    // The +10 icon appears once all ten pieces are at +7 or more: a count of 9 keeps it hidden,
    // and 10 shows it with the picture that fits count10.
    if (count7 <= 9) {
        m_pSevenIcon->SetForeImage(std::string("qh_icon_7_g.png"));
        m_pTenIcon->setVisible(false);
    } else if (count10 <= 9) {
        m_pSevenIcon->SetForeImage(std::string("qh_icon_7_u.png"));
        m_pTenIcon->SetForeImage(std::string("qh_icon_10_g.png"));
    } else {
        m_pSevenIcon->SetForeImage(std::string("qh_icon_7_u.png"));
        m_pTenIcon->SetForeImage(std::string("qh_icon_10_u.png"));
    }
}

// Chooses a piece and redraws everything about it. With a null widget the choice stays and the
// same piece is drawn again, which is how _StopRun uses it.
void CRoleUILogic::OnEquipIconClicked(CWidget* widget)
{
    if (!_StrengDrawable())
        return;
    if (CIcon* icon = dynamic_cast<CIcon*>(widget)) {
        const int key = icon->getKey();
        // A key that does not fit the byte becomes the none value instead of wrapping round to
        // some other slot.
        m_cChosenEquip = key >= 0 && key < 256 ? static_cast<uint8_t>(key) : kNoneChosen;
    }
    // The none value 200 must not reach the icon array, which has 11 entries.
    if (m_pSlotEffect && m_cChosenEquip <= kChosen) {
        m_pSlotEffect->setVisible(true);
        // The fixed offset carries the icon's place in its page over to the window,
        // whose child the highlight is.
        const engine::Vec2 where = m_pStrengIcons[m_cChosenEquip]->getPosition();
        // The casts through int drop the fraction, so the highlight sits on whole coordinates.
        m_pSlotEffect->setPosition(
            engine::Vec2(static_cast<float>(static_cast<int>(where.x + PixelToPhysical(148))),
                         static_cast<float>(static_cast<int>(where.y + PixelToPhysical(46)))));
    }
    // 200 would turn negative in a signed char; 127 stands for it, is still no slot, and leaves
    // all ten stars empty.
    UpdateStarNum(static_cast<char>(m_cChosenEquip < 128 ? m_cChosenEquip : 127));
    if (CEquipment* piece = _ChosenPiece()) {
        const int templateId = static_cast<int>(piece->GetTempleteId());
        // A different template ends the automatic run, while a redraw of the same one keeps it and
        // its stop button. The comparison has to come before the new id is stored.
        if (templateId != m_nShownTemplate)
            m_nAutoMode = 2;
        m_nShownTemplate = templateId;
    }
    // The state is stored before any text is drawn, and the start and automatic buttons later go
    // by this value and do not work it out again.
    m_nStrengState = m_cChosenEquip <= 9 ? InitStrengData(static_cast<char>(m_cChosenEquip), true) : 4;
    switch (m_nStrengState) {
        case 0:
            UpdateStrengTxt();
            // The preview carries 1 for strengthening or 2 for a stage-up, then the wear position,
            // one above the slot.
            Post2(MsgId::kStrengthPreview, 1, m_cChosenEquip + 1);
            break;
        case 1:
            UpdateStageUpTxt();
            Post2(MsgId::kStrengthPreview, 2, m_cChosenEquip + 1);
            break;
        // States 2, 3 and 4 offer no step, so the run ends and another piece is recommended.
        case 2:
            UpdateTmpNoStageUpTxt();
            m_nAutoMode = 2;
            ShowRecommend();
            break;
        case 3:
            UpdateFinalNoStageUpTxt();
            m_nAutoMode = 2;
            ShowRecommend();
            break;
        default:
            UpdateStateOtherTxt();
            m_nAutoMode = 2;
            ShowRecommend();
            break;
    }
}

void CRoleUILogic::_ReadMaterial(const std::string& text)
{
    int id = 0, count = 0;
    // "1001_3" gives material 1001, count 3. Text without both numbers gives 0 and 0, and a count
    // of 0 never fails the stock test in OnStartStrengClicked.
    if (std::sscanf(text.c_str(), "%d_%d", &id, &count) == 2) {
        m_nMaterialId = id;
        m_nMaterialCount = count;
    } else {
        m_nMaterialId = 0;
        m_nMaterialCount = 0;
    }
}

void CRoleUILogic::_ShowStrengButtons(bool stepping, int startText, int autoText, int stopText)
{
    m_pStartBtn->SetText(UIText(startText));
    m_pAutoBtn->SetText(UIText(autoText));
    m_pStopBtn->SetText(UIText(stopText));
    // The stop button and the start and automatic pair take turns: during a run there is just the
    // stop button.
    m_pStopBtn->setVisible(stepping);
    m_pStartBtn->setVisible(!stepping);
    m_pAutoBtn->setVisible(!stepping);
}

void CRoleUILogic::_HideStrengButtons()
{
    for (CButton* button : {m_pStartBtn, m_pAutoBtn, m_pStopBtn})
        button->setVisible(false);
    for (CStaticText* line : {m_pTargetTxt, m_pLoseTxt, m_pLoseInfoTxt, m_pPerTxt, m_pNeedMoneyTxt, m_pNeedItemTxt,
                              m_pHide1Txt, m_pHide2Txt})
        line->SetText(std::string());
}

void CRoleUILogic::UpdateStrengTxt()
{
    CEquipment* piece = _ChosenPiece();
    if (!_StrengDrawable() || !piece)
        return;
    const int lv = piece->GetIntensifyLV();
    m_pTargetTxt->SetText(FormatUIValues(UIText(100520147), {piece->GetItemName(), lv + 1}));
    bool noManager = false;
    // The row of the level aimed at holds the costs: a piece at +4 reads the row of level 5. The
    // target text is already written, so a missing row leaves the other lines as they were.
    SStrengData* row = Row(static_cast<int>(piece->GetTempleteId()), lv + 1, noManager);
    if (!row)
        return;
    const int loss = row->cPanelFigure;  // column 14: levels lost on failure
    if (loss != 0) {
        m_pLoseTxt->SetText(FormatUIText(UIText(100520149), {static_cast<long long>(loss)}));
        m_pLoseInfoTxt->SetText(UIText(100520150));
    } else {
        m_pLoseTxt->SetText(UIText(100520148));
        m_pLoseInfoTxt->SetText(std::string());
    }
    m_pPerTxt->SetText(UIText(100520151) + row->strPanelText);
    // The material must be read before the lines below, which show and compare m_nMaterialCount;
    // the next step checks the same two members.
    _ReadMaterial(row->strMaterial);
    m_bReadyForNext = true;
    m_pNeedItemTxt->SetText(UIText(100520152) + std::to_string(m_nMaterialCount) + UIText(100520153));
    m_pNeedMoneyTxt->SetText(UIText(100210078) + std::to_string(row->nCost));
    Red(m_pNeedItemTxt, BagCount(m_nMaterialId) < m_nMaterialCount);
    CBackPackage* bag = CBackPackage::GetInstance();
    // Without a bag the money counts as 0, so any cost shows in red.
    Red(m_pNeedMoneyTxt, (bag ? bag->GetMoney() : 0) < row->nCost);
    m_pHide1Txt->SetText(std::string());
    m_pHide2Txt->SetText(std::string());
    // Mode 0 is the strengthening run, so a stage-up run does not bring up the stop button here.
    _ShowStrengButtons(m_nAutoMode == 0, 100210120, 100210127, 100520154);
    // Comes last because it finds "per_txt" again, the widget behind m_pPerTxt, and puts the bar's
    // figures there when the piece has a record.
    UpdateForgingNum(static_cast<char>(m_cChosenEquip), row, 1);
}

void CRoleUILogic::UpdateStageUpTxt()
{
    CEquipment* piece = _ChosenPiece();
    if (!_StrengDrawable() || !piece)
        return;
    m_pTargetTxt->SetText(FormatUIWords(UIText(100520155), {piece->GetItemName()}));
    bool noManager = false;
    // The piece is at its maximum, so its stage-up cost stands in the row of its present level,
    // not of the level above as in UpdateStrengTxt.
    SStrengData* row = Row(static_cast<int>(piece->GetTempleteId()), piece->GetIntensifyLV(), noManager);
    if (!row)
        return;
    CEquipment* next = NextStage(row->nNextStageId);
    if (!next) {
        RoleUILog("下一阶装备为空:%d", row->nNextStageId);
        return;
    }
    m_pLoseTxt->SetText(UIText(100520156) + next->GetItemName());
    m_pLoseInfoTxt->SetText(std::string());
    m_pPerTxt->SetText(UIText(100520157) + row->strStageUpText);
    // A stage-up has its own material text and cost in the row; the start button sees them through
    // the same members as a strengthening's.
    _ReadMaterial(row->strStageUpMaterial);
    m_bReadyForNext = true;
    m_pNeedItemTxt->SetText(UIText(100520158) + std::to_string(m_nMaterialCount) + UIText(100520153));
    m_pNeedMoneyTxt->SetText(UIText(103610005) + ":" + std::to_string(row->nStageUpCost));
    Red(m_pNeedItemTxt, BagCount(m_nMaterialId) < m_nMaterialCount);
    CBackPackage* bag = CBackPackage::GetInstance();
    Red(m_pNeedMoneyTxt, (bag ? bag->GetMoney() : 0) < row->nStageUpCost);
    m_pHide1Txt->SetText(std::string());
    m_pHide2Txt->SetText(std::string());
    _ShowStrengButtons(m_nAutoMode == 1, 100210077, 100210076, 100520159);
    UpdateForgingNum(static_cast<char>(m_cChosenEquip), row, 2);
}

void CRoleUILogic::UpdateTmpNoStageUpTxt()
{
    if (!_StrengDrawable())
        return;
    _HideStrengButtons();
    CEquipment* piece = _ChosenPiece();
    if (!piece)
        return;
    bool noManager = false;
    SStrengData* row = Row(static_cast<int>(piece->GetTempleteId()), piece->GetIntensifyLV(), noManager);
    if (!row)
        return;
    // A null row hides the bar, and it is hidden before the next stage is looked up so that an
    // early return does not leave it showing.
    UpdateForgingNum(static_cast<char>(m_cChosenEquip), nullptr, 1);
    CEquipment* next = NextStage(row->nNextStageId);
    if (!next) {
        RoleUILog("下一阶装备为空:%d", row->nNextStageId);
        return;
    }
    m_pTargetTxt->SetText(UIText(100520162));
    m_pLoseTxt->SetText(FormatUIText(UIText(100520160), {static_cast<long long>(next->GetLowestLevel())}));
    m_pLoseInfoTxt->SetText(UIText(100520161));
}

void CRoleUILogic::UpdateFinalNoStageUpTxt()
{
    if (!_StrengDrawable())
        return;
    _HideStrengButtons();
    m_pTargetTxt->SetText(UIText(100520162));
    m_pLoseTxt->SetText(UIText(100520163));
    // No row is passed, so the bar is hidden whatever the index; replacing an unset choice by 0
    // just keeps the index within the slots.
    UpdateForgingNum(static_cast<char>(m_cChosenEquip < kChosen ? m_cChosenEquip : 0), nullptr, 1);
}

void CRoleUILogic::UpdateStateOtherTxt()
{
    if (!_StrengDrawable())
        return;
    _HideStrengButtons();
    m_pLoseTxt->SetText(UIText(100520146));
    UpdateForgingNum(static_cast<char>(m_cChosenEquip < kChosen ? m_cChosenEquip : 0), nullptr, 1);
}

// Draws the forging bar from the blessing kept for this piece in the message cache. `kind` 1 reads
// the strengthening values and any other kind the stage-up ones. No row, no piece or no record
// hides the bar.
void CRoleUILogic::UpdateForgingNum(char index, const SStrengData* row, char kind)
{
    if (!m_pStrengForm)
        return;
    CStaticImage* frame = dynamic_cast<CStaticImage*>(m_pStrengForm->GetChild("currency_frame_loadground1"));
    CProgressUI* bar = dynamic_cast<CProgressUI*>(m_pStrengForm->GetChild("currency_frame_lvload1"));
    CStaticText* per = dynamic_cast<CStaticText*>(m_pStrengForm->GetChild("per_txt"));
    if (!frame || !bar || !per)
        return;
    CRole* hero = CRole::GetInstance();
    CEquipment* piece = hero && index >= 0 && index < kChosen ? hero->GetEquipByPositon(index + 1) : nullptr;
    CGlobalInstanceMsg* cache = CGlobalInstanceMsg::GetInstance();
    const EquipStrengInfo record =
        piece && cache ? cache->GetStrengthInfo(piece->GetItemInstanceID()) : EquipStrengInfo();
    // An equipId with all bits set marks a record that does not exist.
    if (!row || !piece || record.equipId == static_cast<unsigned long long>(-1)) {
        frame->setVisible(false);
        bar->setVisible(false);
        return;
    }
    frame->setVisible(true);
    bar->setVisible(true);
    long long maximum = kind == 1 ? row->nKept38 : row->nKept42;
    long long current = kind == 1 ? record.strengBless : record.stageUpBless;
    // The current value is cut to the maximum first, and then the maximum is raised to at least 1
    // so the division cannot be by zero. 30 of 40 gives 75 percent; 5 of 0 becomes 0 of 1, an
    // empty bar.
    if (current > maximum)
        current = maximum;
    if (maximum < 1)
        maximum = 1;
    bar->SetPercentage(static_cast<float>(current * 100 / maximum));
    per->SetText(FormatUIText(UIText(100520164), {current, maximum}));
}

void CRoleUILogic::UpdateStarNum(char index)
{
    if (!m_pStrengForm)
        return;
    CRole* hero = CRole::GetInstance();
    CEquipment* piece = hero && index >= 0 && index < kChosen ? hero->GetEquipByPositon(index + 1) : nullptr;
    const int lv = piece ? piece->GetIntensifyLV() : 0;
    // Stars up to the level are full and the rest empty: level 3 fills 1 to 3. No piece counts as
    // level 0, so old stars are cleared, and a star missing from the layout is passed over.
    for (int s = 1; s <= 10; ++s) {
        CStaticImage* star =
            dynamic_cast<CStaticImage*>(m_pStrengForm->GetChild("currency_icon_emptystar" + std::to_string(s)));
        if (star)
            star->SetImage(s <= lv ? "currency_icon_fullstar.png" : "currency_icon_emptystar.png");
    }
}

// Names the next piece to work on: first the one with the lowest level, then the first that is
// ready for a stage-up, else message kind 3 with no position. It reads what UpdateTotalState and
// UpdateStrengPage last stored and counts nothing itself.
void CRoleUILogic::ShowRecommend()
{
    if (m_cLowestPos >= 1 && m_cLowestPos <= 10) {
        Post2(MsgId::kStrengthRecommend, 1, m_cLowestPos);
        return;
    }
    for (const auto& ready : m_stageUpReady)
        if (ready.second) {
            Post2(MsgId::kStrengthRecommend, 2, ready.first);
            return;
        }
    Post2(MsgId::kStrengthRecommend, 3, 0);
}

void CRoleUILogic::OnDetailInfoClicked(CWidget*)
{
    CEquipment* piece = _ChosenPiece();
    if (!piece) {
        RoleUILog("当前装备位置异常:%d", m_cChosenEquip + 1);
        return;
    }
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowTips(piece, 0, 0);
}

void CRoleUILogic::OnAddSevenClicked(CWidget*)
{
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowStrengSuitTips(1);
}

void CRoleUILogic::OnAddTenClicked(CWidget*)
{
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowStrengSuitTips(2);
}

// ---- the step and the automatic run ----

void CRoleUILogic::_StopRun()
{
    // The mode has to change before the redraw, which picks the stop button or the start pair by
    // it.
    m_nAutoMode = 2;
    OnEquipIconClicked(nullptr);
}

// Makes one step for the chosen piece. It checks that the piece is still there and the run still
// fits it, then that the material is at hand or can be bought, and sends the request that belongs
// to m_nStrengState.
void CRoleUILogic::OnStartStrengClicked(CWidget*)
{
    if (m_pAutoBtn)
        m_pAutoBtn->RemoveHintEffect();
    CEquipment* piece = _ChosenPiece();
    if (!piece) {
        _StopRun();
        return;
    }
    const int templateId = static_cast<int>(piece->GetTempleteId());
    // A run ends when its goal is reached: a stage-up shows as a changed template id, a
    // strengthening as the piece's maximum level. Without this a strengthening run would go on
    // into a different kind of step.
    if ((m_nAutoMode == 1 && templateId != m_nShownTemplate) ||
        (m_nAutoMode == 0 && piece->GetIntensifyLV() == piece->GetMaxStrengthen())) {
        _StopRun();
        m_nShownTemplate = templateId;
        return;
    }
    const bool covered = m_nMaterialId == kSpareMaterial && BagCount(kSpareCover) >= 1;
    if (!covered && BagCount(m_nMaterialId) < m_nMaterialCount) {
        CSystemSetting* settings = CSystemSetting::GetInstance();
        // Unless buying this material by itself is switched on in the settings, the run stops and
        // the quick-buy window is opened with the material and the full count the step needs.
        if (!settings || !settings->getAutoBuyItem(m_nMaterialId)) {
            _StopRun();
            PostInts(MsgId::kQuickBuyOpen, m_nMaterialId, m_nMaterialCount);
            return;
        }
        CShop* shop = CShop::GetInstance();
        const ShopItemList* goods = shop ? shop->GetShopData(CShop::kGoldMall, kMallPage) : nullptr;
        if (!goods)
            return;
        const ShopItemInfo* entry = nullptr;
        for (const ShopItemInfo& e : *goods)
            if (e.nItemId == m_nMaterialId)
                entry = &e;
        if (!entry) {
            _StopRun();
            return;
        }
        CBackPackage* bag = CBackPackage::GetInstance();
        const long long gold = bag ? bag->GetGold() : 0;
        CGlobalInstanceMsg* cache = CGlobalInstanceMsg::GetInstance();
        if (entry->nGoldPrice > gold && cache && cache->GetIsShowMoneyUnenough()) {
            // Wide: a price times a count passes the ends of int.
            long long shortfall = static_cast<long long>(entry->nGoldPrice) * m_nMaterialCount - gold;
            if (shortfall > INT_MAX)
                shortfall = INT_MAX;
            const int toShow = static_cast<int>(shortfall < 0 ? 0 : shortfall);
            // The amount is worked out before the run stops, because the redraw reads the material
            // members anew.
            _StopRun();
            PostInts(MsgId::kGoldShortTip, toShow, 0, false);
            return;
        }
        // The method does not return after the purchase: the step's request goes out in the same
        // call, behind it.
        SendShopPurchase(CShop::kGoldMall, *entry, m_nMaterialCount, kGoldCurrency);
    }
    if (m_nStrengState == 0) {
        SendStep(MsgId::kStrengthenRequest, piece->GetItemInstanceID());
        // Lowered once the request is out; UpdateStrengTxt and UpdateStageUpTxt raise it again
        // when they have drawn the figures for a next step.
        m_bReadyForNext = false;
    } else if (m_nStrengState == 1) {
        SendStep(MsgId::kStageUpRequest, piece->GetItemInstanceID());
        m_bReadyForNext = false;
    } else {
        _StopRun();
    }
}

void CRoleUILogic::OnAutoStrengClicked(CWidget*)
{
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!tips)
        return;
    // Only asks for confirmation, with 1 for strengthening and 2 for a stage-up. The mode is not
    // changed here, and other states open nothing.
    if (m_nStrengState == 0)
        tips->ShowAutoStrengConfirm(1);
    else if (m_nStrengState == 1)
        tips->ShowAutoStrengConfirm(2);
}

void CRoleUILogic::OnStopStrengClicked(CWidget*)
{
    _StopRun();
}

void CRoleUILogic::ErrorInfo(CDataParse& in)
{
    // What failed is not shown: the reply only ends the run, whatever it holds.
    in.ReadUINT8();
    in.ReadINT();
    in.ReadString();
    _StopRun();
}

} // namespace Dax
