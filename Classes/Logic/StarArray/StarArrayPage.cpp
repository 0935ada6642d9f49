// The star array tab of the legend-weapon window: before activation one form leading to
// the mall, afterwards the grid ring with its stones, the level with fight power and
// attributes, and the next level's preview with its costs.

#include <memory>
#include <string>

#include "Config/CItem.h"
#include "Config/CommonAttributeDataMgr.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Action.h"
#include "Engine/ActionsExtra.h"
#include "Eneity/TempletMgr.h"
#include "Logic/StarArray/LegendWeaponReport.h"
#include "Logic/StarArray/LegendWeaponUI.h"
#include "Logic/StarArray/StarArrayDataMgr.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Logic/StarArray/StarGridTips.h"
#include "Logic/StarArray/StartBreakStarArrayUI.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const int kFixedItem = 18324;  // its picture stands on each ring's seventh position
const float kTurnSeconds = 10.f;
const int kEffectZ = 1000;

std::string Name(const char* pattern, int n)
{
    std::string s(pattern);
    const size_t at = s.find("%d");
    return at == std::string::npos ? s : s.replace(at, 2, std::to_string(n));
}

template <class T>
T* Child(CWidgetForm* form, const std::string& name)
{
    if (!form) {
        LegendReport("father == NULL!");
        return nullptr;
    }
    return dynamic_cast<T*>(form->GetChild(name));
}

template <class T>
T* Need(CWidgetForm* form, const std::string& name)
{
    T* widget = Child<T>(form, name);
    if (!widget && form)
        LegendReport("控件获取失败:%s", name.c_str());
    return widget;
}

CItem* ItemTemplate(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
}

const SStarArray* Row(int id)
{
    CStarArrayDataMgr* data = CStarArrayDataMgr::GetInstance();
    return data ? data->GetArrayData(id) : nullptr;
}

SStarArrayInfo State()
{
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    return logic ? logic->GetStarArrayInfo().stInfo : SStarArrayInfo();
}

bool Picture(CWidgetForm* form, const std::string& name, const std::string& frame)
{
    CStaticImage* image = Need<CStaticImage>(form, name);
    if (!image)
        return false;
    image->SetImage(frame);
    return true;
}

// A text that is there is set; one that is not is reported and skipped.
void Text(CWidgetForm* form, const std::string& name, const std::string& value)
{
    SetWrappedText(form, name.c_str(), value);
}

} // namespace

CWidgetForm* CLegendWeaponUI::_LoadInto(CWidgetForm* into, const char* container, const char* layout)
{
    CWidgetForm* holder = Need<CWidgetForm>(into, container);
    if (!holder)
        return nullptr;
    CWidgetForm* form = CWidgetForm::Node(layout);
    if (!form)
        return nullptr;
    holder->addChild(form);
    return form;
}

bool CLegendWeaponUI::InitStarArrayPage()
{
    if (!_SheetReady("ui/star.plist", "cloak_print_1.png"))
        return false;
    CWidgetForm* page = Need<CWidgetForm>(m_window.GetWindow(), "star_form");
    if (!page)
        return false;
    page->removeAllChildrenWithCleanup(true);
    CWidgetForm* main = CWidgetForm::Node("ui/star_main.ui");
    if (!main) {
        LegendReport("star_main.ui创建失败");
        return false;
    }
    page->addChild(main);
    if (State().nArrayID == 0) {
        CWidgetForm* none = CWidgetForm::Node("ui/star_form2_none.ui");
        if (!none) {
            LegendReport("star_form.ui创建失败");
            return false;
        }
        CWidgetForm* slot = Need<CWidgetForm>(main, "star_form2");
        if (!slot)
            return false;
        slot->addChild(none);
        m_pFormNone = none;
        return InitFormNone();
    }
    CWidgetForm* forms[3] = {CWidgetForm::Node("ui/star_form1.ui"), CWidgetForm::Node("ui/star_form2.ui"),
                             CWidgetForm::Node("ui/star_form3.ui")};
    if (!forms[0] || !forms[1] || !forms[2]) {
        LegendReport("star_form.ui创建失败");
        return false;
    }
    CWidgetForm** fields[3] = {&m_pStarForm1, &m_pStarForm2, &m_pStarForm3};
    for (int i = 0; i < 3; ++i) {
        CWidgetForm* slot = Need<CWidgetForm>(main, Name("star_form%d", i + 1));
        if (!slot)
            return false;
        slot->addChild(forms[i]);
        *fields[i] = forms[i];
    }
    InitStarForm1();
    InitStarForm2();
    InitStarForm3();
    return true;
}

bool CLegendWeaponUI::InitFormNone()
{
    if (!m_pFormNone) {
        LegendReport("m_pFormNone == NULL");
        return false;
    }
    Text(m_pFormNone, "static_txt1", UIText(110510017));
    CButton* shop = Need<CButton>(m_pFormNone, "currency_btn_banner4_d1");
    if (!shop)
        return false;
    shop->SetText(UIText(108500009));
    shop->SetEventListener(this, static_cast<WidgetCallBack>(&CLegendWeaponUI::OnGoShopBtnClicked));
    return true;
}

bool CLegendWeaponUI::_InitRing(CWidgetForm* form, const char* formName, const char* container, int tag)
{
    if (!form) {
        LegendReport("%s == NULL", formName);
        return false;
    }
    CWidgetForm* holder = Need<CWidgetForm>(form, container);
    if (!holder)
        return false;
    CWidgetForm* ring = CWidgetForm::Node("ui/star_turn_form.ui");
    if (!ring) {
        LegendReport("star_turn_form.ui Init Failed!");
        return false;
    }
    holder->addChild(ring, 1, tag);
    ring->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    const engine::Size& size = ring->getContentSize();
    ring->setPosition(size.width / 2, size.height / 2);
    ring->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360.f)));
    return true;
}

bool CLegendWeaponUI::InitStarForm1()
{
    if (!_InitRing(m_pStarForm1, "m_pStarForm1", "star_turn_form", STARFORM_ONE_TAG))
        return false;
    return UpdateStarForm1();
}

bool CLegendWeaponUI::InitStarForm2()
{
    if (!m_pStarForm2) {
        LegendReport("m_pStarForm2 == NULL");
        return false;
    }
    Text(m_pStarForm2, "title_txt1", UIText(109610021));
    Text(m_pStarForm2, "static_txt", UIText(109610001));
    Text(m_pStarForm2, "title_txt2", UIText(109610014));
    CButton* stageUp = Need<CButton>(m_pStarForm2, "currency_btn_banner4_u1");
    if (!stageUp)
        return false;
    stageUp->SetEventListener(this, static_cast<WidgetCallBack>(&CLegendWeaponUI::OnStageUpBtnClicked));
    stageUp->SetText(UIText(109610030));
    return UpdateStarForm2();
}

bool CLegendWeaponUI::InitStarForm3()
{
    if (!_InitRing(m_pStarForm3, "m_pStarForm3", "star_turn_form2", STARFORM_THREE_TAG))
        return false;
    return UpdateStarForm3();
}

void CLegendWeaponUI::_DrawStones(CWidgetForm* ring, CWidgetForm* own, int effectTagBase)
{
    const SStarArrayInfo state = State();
    for (const auto& entry : state.mapStone) {
        const SStarArrayStoneInfo& stone = entry.second;
        const int g = stone.cIndex;
        if (g == 0) {
            LegendReport("stStoneInfo.cIndex == 0");
            return;
        }
        CItem* item = ItemTemplate(stone.nItemModel);
        if (!item) {
            LegendReport("pItem == NULL:%d", g);
            return;
        }
        const std::string picture = item->GetItemImageName();
        CIcon* icon = Need<CIcon>(ring, Name("icon%d", g));
        if (!icon)
            return;
        icon->SetForeImage(picture);
        icon->setTag(g);
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CLegendWeaponUI::OnStoneIconClicked));
        if (!icon->getChildByTag(effectTagBase + g)) {
            const std::string key = Name("ui/star_%d", g);
            SEffectInfo info;
            if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
                effects->GetEffectInfoByKey(key, info);
            const std::string folder = "animation/effect/" + key + "/";
            CNewAnimation* effect = CNewAnimation::AnimationWithFile(folder, true, true, false);
            if (!effect) {
                LegendReport("effect create failed:%s", folder.c_str());
                return;
            }
            effect->OnPlay(info.ActionID, 0, -1, 0, 0.2f);
            effect->setVisible(true);
            effect->setScale(info.Scale);
            const engine::Size& size = icon->getContentSize();
            effect->setPosition(size.width / 2, size.height / 2);
            icon->addChild(effect, kEffectZ, effectTagBase + g);
        }
        if (own) {
            if (CIcon* mine = Need<CIcon>(own, Name("icon%d", g))) {
                mine->SetForeImage(picture);
                mine->setTag(g);
                mine->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CLegendWeaponUI::OnStoneIconClicked));
            }
        }
    }
}

bool CLegendWeaponUI::UpdateStarForm1()
{
    if (!m_pStarForm1) {
        LegendReport("m_pStarForm1 == NULL");
        return false;
    }
    CWidgetForm* holder = Need<CWidgetForm>(m_pStarForm1, "star_turn_form");
    if (!holder)
        return false;
    CWidgetForm* ring = dynamic_cast<CWidgetForm*>(holder->getChildByTag(STARFORM_ONE_TAG));
    if (!ring) {
        LegendReport("STARFORM_ONE_TAG == NULL");
        return false;
    }
    const SStarArrayInfo state = State();
    if (state.nArrayID == 0) {
        LegendReport("星阵未激活");
        return false;
    }
    const SStarArray* row = Row(state.nArrayID);
    if (!row) {
        LegendReport("stModelInfo == NULL:%d", state.nArrayID);
        return false;
    }
    const int level = row->d_star_level;
    if (level >= 1 && !Picture(ring, "star_icon_close7", "star_icon_open.png"))
        return false;
    for (int g = 1; g <= level - 1 && g <= CStarArrayLogic::kGrids; ++g) {
        if (!Picture(ring, Name("star_icon_close2%d", g), "star_icon_open2.png"))
            return false;
        CStaticImage* lock = Need<CStaticImage>(m_pStarForm1, Name("star_icon_lock%d", g));
        if (!lock)
            return false;
        lock->setVisible(false);
        for (CWidgetForm* form : {ring, m_pStarForm1}) {
            CIcon* icon = Need<CIcon>(form, Name("icon%d", g));
            if (!icon)
                return false;
            icon->setTag(g);
            icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CLegendWeaponUI::OnStoneIconClicked));
        }
    }
    for (int i = 4; i <= 9; ++i)
        Text(m_pStarForm1, Name("static_txt%d", i), std::string());
    CStarArrayDataMgr* data = CStarArrayDataMgr::GetInstance();
    if (data && data->GetNextArrayId(state.nArrayID) - state.nArrayID > 7)
        Text(m_pStarForm1, Name("static_txt%d", level + 3), UIText(108220005));
    CIcon* seventh = Need<CIcon>(ring, "icon7");
    if (!seventh)
        return false;
    if (CItem* fixed = ItemTemplate(kFixedItem))
        seventh->SetForeImage(fixed->GetItemImageName());
    _DrawStones(ring, m_pStarForm1, kEffectTagOne);
    CButton* warning = Need<CButton>(m_pStarForm1, "currency_btn_warning_u1");
    if (!warning)
        return false;
    warning->SetEventListener(this, static_cast<WidgetCallBack>(&CLegendWeaponUI::OnWarningBtnClicked));
    warning->setVisible(level <= 1);
    std::string texts[3];
    if (level == 1) {
        const long long days = static_cast<long long>(state.dRemainTime) / 86400;
        texts[0] = FormatUIText(UIText(110510001), {days});
        texts[1] = UIText(110510002);
        texts[2] = UIText(110510003);
    } else if (Row(row->d_next_id)) {
        texts[1] = FormatUIText(UIText(110520001), {static_cast<long long>(level + 1),
                                                    static_cast<long long>(row->d_open_grid + 1)});
    }
    for (int i = 0; i < 3; ++i)
        Text(m_pStarForm1, Name("static_txt%d", i + 1), texts[i]);
    return true;
}

bool CLegendWeaponUI::_StarMarks(CWidgetForm* form, int id, bool reportOther)
{
    CStaticImage* marks[3] = {};
    for (int i = 0; i < 3; ++i) {
        marks[i] = Need<CStaticImage>(form, Name("currency_icon_emptystar%d", i + 1));
        if (!marks[i])
            return false;
        marks[i]->setVisible(true);
    }
    const int full = id % 10;
    if (full < 0 || full > 2) {
        if (reportOther)
            LegendReport("这都能错：%d", id);
        return true;
    }
    for (int i = 0; i < 3; ++i)
        marks[i]->SetImage(i < full ? "currency_icon_fullstar.png" : "currency_icon_emptystar.png");
    return true;
}

bool CLegendWeaponUI::UpdateStarForm2()
{
    if (!m_pStarForm2) {
        LegendReport("m_pStarForm2 == NULL");
        return false;
    }
    const SStarArrayInfo state = State();
    if (state.nArrayID == 0) {
        LegendReport("星阵未激活");
        return false;
    }
    const SStarArray* row = Row(state.nArrayID);
    if (!row) {
        LegendReport("stModelInfo == NULL:%d", state.nArrayID);
        return false;
    }
    const SStarArray* next = Row(row->d_next_id);
    const int level = row->d_star_level;
    if (!Picture(m_pStarForm2, "star_print_11", Name("star_print_%d.png", level)) ||
        !Picture(m_pStarForm2, "currency_level_01", Name("currency_level_%d.png", level - 1)))
        return false;
    if (level < 4 || !next) {
        for (int i = 1; i <= 3; ++i) {
            CStaticImage* mark = Need<CStaticImage>(m_pStarForm2, Name("currency_icon_emptystar%d", i));
            if (!mark)
                return false;
            mark->setVisible(false);
        }
    } else if (!_StarMarks(m_pStarForm2, state.nArrayID, false)) {
        return false;
    }
    if (!next) {
        CButton* stageUp = Need<CButton>(m_pStarForm2, "currency_btn_banner4_u1");
        if (!stageUp)
            return false;
        stageUp->setVisible(false);
    }
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    int power = logic ? logic->GetFightPower(state.nArrayID) : 0;
    for (int d = 6; d >= 1; --d) {
        CStaticImage* digit = Need<CStaticImage>(m_pStarForm2, Name("currency_no_1_0%d", d));
        if (!digit)
            return false;
        if (power < 1) {
            digit->setVisible(false);
            continue;
        }
        digit->setVisible(true);
        digit->SetImage(Name("currency_no_1_%d.png", power % 10));
        power /= 10;
    }
    CCommonAttributeDataMgr* attrs = CCommonAttributeDataMgr::GetInstance();
    const SCommonAttr* attr = attrs ? attrs->GetCommAttrByID(row->d_attr_id) : nullptr;
    if (!attr) {
        LegendReport("升阶数据错误：%d", row->d_attr_id);
        return false;
    }
    std::unique_ptr<SStarArrayStone> add(logic ? logic->GetAttrAdd(level) : nullptr);
    if (!add) {
        LegendReport("GetAttrAdd == NULL");
        return false;
    }
    auto plus = [](int v) { return "+" + std::to_string(v); };
    const struct {
        int line, text;
        int value;  // -1: the text alone
        std::string addition;
    } kLines[] = {{7, 110520010, attr->nMaxHP, plus(add->d_attr[0])},  {6, 110520011, attr->nValue8, std::string()},
                  {5, 110520012, attr->nAttack, plus(add->d_attr[1])}, {4, 110520013, attr->nDefence, plus(add->d_attr[2])},
                  {3, 110520014, attr->nValue6, plus(add->d_attr[3])}, {2, 110520015, attr->nValue7, plus(add->d_attr[4])},
                  {1, 110520009, -1, plus(add->d_attr[5])}};
    for (const auto& l : kLines) {
        Text(m_pStarForm2, Name("static_txt%d", l.line),
             l.value < 0 ? UIText(l.text) : FormatUIText(UIText(l.text), {static_cast<long long>(l.value)}));
        Text(m_pStarForm2, Name("addstatic_txt%d", l.line), l.addition);
    }
    return true;
}

bool CLegendWeaponUI::UpdateStarForm3()
{
    if (!m_pStarForm3) {
        LegendReport("m_pStarForm3 == NULL");
        return false;
    }
    CWidgetForm* holder = Need<CWidgetForm>(m_pStarForm3, "star_turn_form2");
    if (!holder)
        return false;
    CWidgetForm* ring = dynamic_cast<CWidgetForm*>(holder->getChildByTag(STARFORM_THREE_TAG));
    if (!ring) {
        LegendReport("STARFORM_THREE_TAG == NULL");
        return false;
    }
    for (int i = 1; i <= 3; ++i)
        if (!Need<CStaticImage>(m_pStarForm3, Name("currency_icon_emptystar%d", i)))
            return false;
    const SStarArrayInfo state = State();
    if (state.nArrayID == 0) {
        LegendReport("星阵未激活");
        return false;
    }
    CStarArrayDataMgr* data = CStarArrayDataMgr::GetInstance();
    const int nextId = data ? data->GetNextArrayId(state.nArrayID) : 0;
    const SStarArray* row = Row(state.nArrayID);
    if (!row) {
        LegendReport("获取星阵模板数据失败");
        return false;
    }
    if (row->d_show_stars == 0) {
        for (int i = 1; i <= 3; ++i)
            Child<CStaticImage>(m_pStarForm3, Name("currency_icon_emptystar%d", i))->setVisible(false);
    } else {
        _StarMarks(m_pStarForm3, nextId, true);
    }
    const SStarArray* next = Row(row->d_next_id);
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    Text(m_pStarForm3, "static_txt1", UIText(next ? 109610023 : 110510027));
    int item = 0, need = 0, money = 0;
    const bool enough = logic && logic->IsItemMeetingCondition(item, need);
    CItem* material = ItemTemplate(item);
    const std::string materialName = material ? material->GetItemName() : std::string();
    const size_t kBuffer = 512;
    std::string itemLine = FormatUIValues(UIText(109610012), {need, materialName}, kBuffer);
    if (!next)
        itemLine = UIText(110520054);
    Text(m_pStarForm3, "static_txt2", itemLine);
    if (CStaticText* t = Child<CStaticText>(m_pStarForm3, "static_txt2")) {
        if (enough)
            t->SetColor(0, 201, 87);
        else
            t->SetColor(255, 0, 0);
    }
    const bool rich = logic && logic->IsMoneyMettinCondition(money);
    Text(m_pStarForm3, "static_txt3",
         next ? FormatUIText(UIText(109610013), {static_cast<long long>(money)}) : std::string());
    if (CStaticText* t = Child<CStaticText>(m_pStarForm3, "static_txt3")) {
        if (rich)
            t->SetColor(0, 201, 87);
        else
            t->SetColor(255, 0, 0);
    }
    if (!Picture(m_pStarForm3, "star_print_11", Name("star_print_%d.png", nextId / 10)) ||
        !Picture(m_pStarForm3, "currency_level_01", Name("currency_level_%d.png", nextId / 10 - 1)))
        return false;
    const SStarArray* shown = Row(nextId);
    if (!shown) {
        LegendReport("stModelInfo == NULL:%d", nextId);
        return false;
    }
    const int level = shown->d_star_level;
    if (level >= 1 && !Picture(ring, "star_icon_close7", "star_icon_open.png"))
        return false;
    for (int g = 1; g <= level - 1 && g <= CStarArrayLogic::kGrids; ++g) {
        if (!Picture(ring, Name("star_icon_close2%d", g), "star_icon_open2.png"))
            return false;
        CIcon* icon = Need<CIcon>(ring, Name("icon%d", g));
        if (!icon)
            return false;
        icon->setTag(g);
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CLegendWeaponUI::OnStoneIconClicked));
    }
    CIcon* seventh = Need<CIcon>(ring, "icon7");
    if (!seventh)
        return false;
    if (CItem* fixed = ItemTemplate(kFixedItem))
        seventh->SetForeImage(fixed->GetItemImageName());
    _DrawStones(ring, nullptr, kEffectTagThree);
    return true;
}

void CLegendWeaponUI::ClearStarUI()
{
    CloseStarBreakUI();
    CloseWarningUI();
    delete m_pStarGridTips;
    m_pStarGridTips = nullptr;
    m_pFormNone = nullptr;
    m_pStarForm1 = m_pStarForm2 = m_pStarForm3 = nullptr;
    if (CWidgetForm* main = m_window.GetWindow())
        if (CWidgetForm* page = dynamic_cast<CWidgetForm*>(main->GetChild("star_form")))
            page->removeAllChildrenWithCleanup(true);
}

void CLegendWeaponUI::OnStoneIconClicked(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    CDataBuff payload;
    payload.PushInt(icon ? icon->getTag() : 1);
    SendMsg(MsgId::kStarGridTipOpen, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void CLegendWeaponUI::OnStageUpBtnClicked(CWidget*)
{
    if (m_ePageType == EPAGE_STAR_ARRAY) {
        if (m_pStarBreakUI) {
            LegendReport("the break Form is not null!!!");
            return;
        }
        m_pStarBreakUI = CStartBreakStarArrayUI::CreateUI(m_pStarForm2);
        if (!m_pStarBreakUI)
            LegendReport("create break form failed!!!");
    } else if (m_ePageType == EPAGE_HIDDEN_WEAPON) {
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kHiddenWeaponBreak));
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    }
}

} // namespace Dax
