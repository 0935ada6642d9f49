// The pet window's two pages: the appointment page of a pet the hero does not own and
// the owned pet's page (fit view, then spirit-training view), with the figure both
// share and the effects their buttons play.
#include "Logic/Pet/PetUILogic.h"

#include <climits>

#include "Activity/Task/RoleTask.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Config/CItem.h"
#include "Eneity/Pet.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Log.h"
#include "Engine/RefPtr.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/WidgetParam.h"
#include "Utility/CGlobalData.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/CLoadResource.h"
#include "Message/MsgIds.h"

namespace Dax {

namespace {

const char* const kBadLayout = "美人界面有误，请把PetUILogic.log文件发给Torvik.";
const char* const kEffectLog = "PetUILoging.zip";
const char* const kDebugTag = "CPetUILogic";
const unsigned int kCompanionChoiceOpen = 10058;  // the companion choice panel
const int kCompanionItem = 8885;
const float kFrameTime = 0.15f;
const float kPause = 0.6f;

const engine::Color3B kMet(0, 201, 87), kNotMet(227, 23, 13);
const engine::Color3B kSignMet(0, 255, 0), kSignNotMet(255, 0, 0);
const engine::Color3B kEnough(0, 201, 87), kShort(255, 0, 0);

// The fade's invisible pause of the fit and of the training; each runs for the program.
float s_fitTimer = 0.0f;
float s_trainTimer = 0.0f;

struct SAttribRow {
    int type;
    int caption;
};
// The order in which attribute rows are given out.
const SAttribRow kAttribs[] = {{11, 101320005}, {12, 101320006}, {14, 101320007},
                               {13, 101320008}, {8, 101320009},  {9, 101320010}};

bool CompanionPlatform(int platform) { return platform == 114 || platform == 117 || platform == 137; }

int Platform()
{
    CLoginData* login = CLoginData::GetInstance();
    return login ? login->m_nPlatformId : 0;
}

bool CompanionsHidden()
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    return settings && settings->GetHideBeauty();
}

float Px(float design) { return PixelToPhysical(design); }

void Colour(CStaticText* text, bool met, const engine::Color3B& yes, const engine::Color3B& no)
{
    if (text)
        text->SetColor(met ? yes : no);
}

std::string ItemText(unsigned int itemId, unsigned short count)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CItem* item = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, itemId)) : nullptr;
    return item ? item->GetItemName() + "(" + std::to_string(count) + ")" : std::string();
}

int BagItems(unsigned int itemId)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetItemNum(static_cast<int>(itemId)) : 0;
}

// The name of a military rank is text 103520012 + rank; a table's rank past the last
// text id names none.
std::string RankName(int rank)
{
    const long long id = 103520012LL + rank;
    return id <= INT_MAX ? UIText(static_cast<int>(id)) : std::string();
}

int BagMoney()
{
    CBackPackage* bag = CBackPackage::GetInstance();
    return bag ? bag->GetMoney() : 0;
}

typedef std::pair<const char*, int> SCaption;

// A page's fixed captions; false, with the report, at the first one missing (or
// without the text table).
template <size_t N>
bool SetCaptions(CWidgetForm* page, const SCaption (&captions)[N])
{
    for (const SCaption& caption : captions) {
        CStaticText* widget = page ? dynamic_cast<CStaticText*>(page->GetChild(caption.first)) : nullptr;
        if (!widget || !CLanguageWords::GetInstance()) {
            ReportNoFileInfo("%s", kBadLayout);
            return false;
        }
        widget->SetText(UIText(caption.second));
    }
    return true;
}

// The appointment page's six condition rows and their value texts; false when one is missing.
bool AppointRows(CWidgetForm* page, CWidgetForm* (&rows)[6], CStaticText* (&values)[6])
{
    static const char* const kRowNames[6] = {"form1", "form2", "form3", "form4", "form5", "form6"};
    static const char* const kValueNames[6] = {"static_txt2", "static_txt4", "static_txt6",
                                               "static_txt8", "static_txt9", "static_txt11"};
    for (int i = 0; i < 6; ++i) {
        rows[i] = page ? dynamic_cast<CWidgetForm*>(page->GetChild(kRowNames[i])) : nullptr;
        values[i] = page ? dynamic_cast<CStaticText*>(page->GetChild(kValueNames[i])) : nullptr;
        if (!rows[i] || !values[i])
            return false;
    }
    return true;
}

}  // namespace

template <class T>
T* CPetUILogic::_Page(const char* name) const
{
    return m_pPageForm ? dynamic_cast<T*>(m_pPageForm->GetChild(name)) : nullptr;
}

void CPetUILogic::_TakePage(CWidgetForm* page)
{
    // The figure, the effect, the grid and the rows go with the old page's children.
    if (m_pPageForm)
        m_pPageForm->removeAllChildrenWithCleanup(true);
    m_pPetShow = nullptr;
    m_pShadeShow = nullptr;
    m_pGridBatch = nullptr;
    for (engine::Sprite*& frame : m_pSkillFrames)
        frame = nullptr;
    for (CIcon*& icon : m_pSkillIcons)
        icon = nullptr;
    m_skillMap.clear();
    _ClearPageRefs();
    m_pPageForm = page;
    if (CWidgetForm* window = m_window.GetWindow())
        window->addChild(page);
}

// ---- the figure ----

bool CPetUILogic::_AddPetActionToUI(const std::string& folderName, bool ownedPage)
{
    if (!m_pPageForm)
        return false;
    std::string folder = std::string(kFigureRoot) + folderName + "/";
    CLoadResource* resources = CLoadResource::GetInstance();
    if (!resources || !resources->HasResourceForKey(folder))
        folder = std::string(kFigureRoot) + "610/";
    CNewAnimation* figure = CNewAnimation::AnimationWithFile(folder, false, true, false);
    if (!figure)
        return false;
    m_pPetShow = figure;
    m_pPetShow->OnPlay(kFigureAction, 0, ownedPage && !m_bRefreshing ? 1 : -1, 0, kFrameTime);
    if (m_pDanceForm)
        m_pPetShow->setPosition(m_pDanceForm->getPosition() - m_pPageForm->getPosition());
    m_pPageForm->addChild(m_pPetShow);
    if (!ownedPage && m_pShamanFrame)
        m_pShamanFrame->setVisible(true);
    return true;
}

// ---- the appointment page ----

bool CPetUILogic::_CanAppoint(int petTemplateId) const
{
    CPet* pet = _PetTemplet(petTemplateId);
    return pet && pet->CanBeAppointByRole() == 0;
}

bool CPetUILogic::_InitAppointUI(int petTemplateId)
{
    CPet* pet = _PetTemplet(petTemplateId);
    const CPetTemplateAttribute* record = pet ? pet->GetTemplateAttrib() : nullptr;
    if (!record)
        return false;
    const engine::RefPtr<CWidgetForm> page = CWidgetForm::Node(kAppointLayout);
    if (!page)
        return false;
    CWidgetForm* rows[6];
    CStaticText* values[6];
    if (!AppointRows(page.get(), rows, values))
        return false;
    CButton* appoint = dynamic_cast<CButton*>(page->GetChild("pet_btn_qindian_u1"));
    CStaticImage* frame = dynamic_cast<CStaticImage*>(page->GetChild("pet_frame_shaman21"));
    if (!appoint || !frame)
        return false;
    frame->setZOrder(888);

    int sixthCaption = 101310015;
    if (petTemplateId == 7 || petTemplateId == 10)
        sixthCaption = 101310025;
    else if (petTemplateId == 12)
        sixthCaption = CompanionPlatform(Platform()) ? 101310016 : 101310028;
    const SCaption captions[] = {{"static_txt10", sixthCaption}, {"static_txt7", 101310016},
                                 {"static_txt5", 101310017},     {"static_txt3", 101310018},
                                 {"static_txt1", 101310019},     {"static_txt", 101310020}};
    if (!SetCaptions(page.get(), captions))
        return false;
    appoint->SetEventListener(this, static_cast<WidgetCallBack>(&CPetUILogic::_OnAppointBtnClicked));
    _SetAppointConditionCallBack();

    _TakePage(page.get());
    m_pAppointBtn = appoint;
    m_pShamanFrame = frame;
    m_pNeedLevel = values[2];
    m_pNeedItem1 = values[3];
    m_pNeedItem2 = values[4];
    m_pNeedMoney = values[5];
    _SetAppointFormView(record, petTemplateId);
    return true;
}

bool CPetUILogic::_SetAppointFormView(const CPetTemplateAttribute* record, int petTemplateId)
{
    if (!record || !m_pPageForm)
        return false;
    if (!_AddPetActionToUI(record->GetPanelResID(), false))
        return false;
    CWidgetForm* rows[6];
    CStaticText* values[6];
    if (!AppointRows(m_pPageForm, rows, values))
        return false;
    CStaticText** refs[6] = {nullptr, nullptr, &m_pNeedLevel, &m_pNeedItem1, &m_pNeedItem2, &m_pNeedMoney};
    float y = static_cast<float>(static_cast<int>(rows[0]->getPositionY()));
    const float step = static_cast<float>(static_cast<int>(rows[1]->getPositionY() - y));
    // Shown rows close up from the top; row 1 keeps its place.
    auto show = [&](int i, const std::string& value, bool met, const engine::Color3B& yes, const engine::Color3B& no) {
        rows[i]->setVisible(true);
        if (i > 0)
            rows[i]->setPositionY(y);
        y += step;
        values[i]->SetText(value);
        Colour(values[i], met, yes, no);
    };
    auto drop = [&](int i) {
        rows[i]->removeFromParentAndCleanup(true);
        if (refs[i])
            *refs[i] = nullptr;
    };
    CRole* hero = CRole::GetInstance();
    const int heroLevel = hero ? hero->GetLevel() : 0;

    if (record->GetMilitaryLv() > 0) {
        CRoleTask* tasks = CRoleTask::GetInstance();
        const int rank = tasks ? tasks->GetRankLevel() : 0;
        show(0, RankName(record->GetMilitaryLv()), rank >= record->GetMilitaryLv(), kMet, kNotMet);
    } else {
        drop(0);
    }
    if (record->GetNeedPetTPID() > 0) {
        CPet* needed = _PetTemplet(record->GetNeedPetTPID());
        if (!needed)
            return false;
        show(1, needed->GetName(), hero && hero->GetPetInstData(static_cast<unsigned long>(record->GetNeedPetTPID())),
             kMet, kNotMet);
    } else {
        drop(1);
    }
    if (record->GetRoleLv() > 0)
        show(2, std::to_string(record->GetRoleLv()), heroLevel >= record->GetRoleLv(), kMet, kNotMet);
    else
        drop(2);
    const CPetTemplateAttribute::ItemList& items = record->GetneedItem();
    if (!items.empty())
        show(3, ItemText(items[0].first, items[0].second), BagItems(items[0].first) >= items[0].second, kMet, kNotMet);
    else
        drop(3);
    if (items.size() == 2)
        show(4, ItemText(items[1].first, items[1].second), BagItems(items[1].first) >= items[1].second, kMet, kNotMet);
    else
        drop(4);
    if (petTemplateId == 7 || petTemplateId == 10) {
        CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
        const int signs = world ? world->GetSignNum() : 0;
        show(5, UIText(petTemplateId == 7 ? 101310026 : 101310027), signs >= (petTemplateId == 7 ? 7 : 25), kSignMet,
             kSignNotMet);
    } else if (petTemplateId == 12) {
        if (CompanionPlatform(Platform())) {
            CBackPackage* bag = CBackPackage::GetInstance();
            show(5, UIText(101310030), bag && bag->GetItemNumNotExpired(kCompanionItem) >= 1, kSignMet, kSignNotMet);
        } else {
            show(5, UIText(101310029), false, kSignMet, kSignNotMet);
        }
    } else if (record->GetConsumeMoney() > 0) {
        show(5, std::to_string(record->GetConsumeMoney()), BagMoney() >= record->GetConsumeMoney(), kMet, kNotMet);
    } else {
        drop(5);
    }
    return true;
}

void CPetUILogic::_OnAppointBtnClicked(CWidget*)
{
    const int selected = _GetSelectPetId();
    if (selected == -1)
        return;
    if (selected == 2) {
        ::SendMsg(MsgId::kPetWindowClose, nullptr, 0);
        ::SendMsg(MsgId::kFirstRechargeOpen, nullptr, 0);
        return;
    }
    if (selected == 7 || selected == 10 || selected == 12) {
        if (!CompanionsHidden()) {
            ::SendMsg(MsgId::kPetWindowClose, nullptr, 0);
            ::SendMsg(kCompanionChoiceOpen, nullptr, 0);
        }
        return;
    }
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kPetAppoint));
    out.PushInt(selected);
    SendMsgToServer(out.GetData(), out.GetLength(), 0);
    if (CListenProphetNotifyCheck::GetInstance())
        CListenProphetNotifyCheck::SendDelPresageMsg(CListenProphetNotifyCheck::kAppointPet);
    // The request goes whatever the client thinks; only the effect waits for the check.
    if (!_CanAppoint(selected))
        return;
    m_nPageState = kAppointing;
    m_bAppointRunning = true;
    if (m_pFlipArea)
        m_pFlipArea->SetIsEnable(false);
    if (m_pPetShow)
        m_pPetShow->OnPlay(kFigureAction, 0, 1, 0, kFrameTime);
    if (CompanionsHidden())
        return;
    if (m_pShamanFrame)
        m_pShamanFrame->setVisible(false);
    _PlayShade(kEffectEnd);
}

bool CPetUILogic::_PlayShade(int action)
{
    _RemoveShade();
    m_pShadeShow = CNewAnimation::AnimationWithFile(kEffectFolder, false, true, false);
    // An effect the page does not hold would be released under the pointer.
    if (!m_pShadeShow || !m_pPageForm) {
        m_pShadeShow = nullptr;
        return false;
    }
    m_pShadeShow->OnPlay(action, 0, 1, 0, kFrameTime);
    if (m_pShamanForm)
        m_pShadeShow->setPosition(engine::Vec2(m_pShamanForm->getPositionX() - m_pPageForm->getPositionX() - Px(8),
                                               m_pShamanForm->getPositionY() - m_pPageForm->getPositionY()));
    m_pPageForm->addChild(m_pShadeShow);
    return true;
}

void CPetUILogic::_UpdateAppoint()
{
    if (!m_pPetShow)
        return;
    if (m_pPetShow->GetCurAniId() != kFigureAction || !m_pPetShow->IsFinish())
        return;
    m_pPetShow->OnPlay(kFigureAction, 0, -1, 0, kFrameTime);
    m_nPageState = kIdle;
    m_bAppointDone = true;
    if (m_pFlipArea)
        m_pFlipArea->SetIsEnable(true);
    _RemoveShade();
}

// ---- the owned pet's page ----

bool CPetUILogic::_CanFit(int petTemplateId) const
{
    CPet* pet = _PetTemplet(petTemplateId);
    return pet && pet->CanBeFitByRole() == 0;
}

bool CPetUILogic::IsCanML(int petTemplateId) const
{
    CPet* pet = _PetTemplet(petTemplateId);
    return pet && pet->CanBeMLByRole() == 0;
}

bool CPetUILogic::_InitFitUI(int petTemplateId)
{
    const engine::RefPtr<CWidgetForm> page = CWidgetForm::Node(kFitLayout);
    if (!page)
        return false;

    const char* const needed[] = {"form1",       "static_txt1",  "static_txt2",  "static_txt3",
                                  "static_txt7", "static_txt8",  "static_txt9",  "time_txt",
                                  "sexed_txt",   "pet_btn_sex",  "pet_btn_happy", "currency_btn211",
                                  "flip_area",   "currency_frame_load1", "static_txt11", "static_txt19",
                                  "static_txt20", "static_txt21", "static_txt22", "static_txt23",
                                  "petmax_txt",  "require_txt",  "require_txt1", "require_txt2"};
    for (const char* name : needed)
        if (!page->GetChild(name))
            return false;
    CButton* fit = dynamic_cast<CButton*>(page->GetChild("pet_btn_sex"));
    CButton* train = dynamic_cast<CButton*>(page->GetChild("pet_btn_happy"));
    CButton* companion = dynamic_cast<CButton*>(page->GetChild("currency_btn211"));
    CScrollWidget* skills = dynamic_cast<CScrollWidget*>(page->GetChild("flip_area"));
    CProgressUI* bar = dynamic_cast<CProgressUI*>(page->GetChild("currency_frame_load1"));
    if (!fit || !train || !companion || !skills || !bar)
        return false;
    fit->setVisible(false);
    train->setVisible(false);

    const SCaption captions[] = {
        {"require_txt", 101310001},  {"static_txt28", 101310002}, {"static_txt27", 101310003},
        {"static_txt26", 101310004}, {"static_txt25", 101310005}, {"static_txt24", 101310006},
        {"static_txt18", 101310007}, {"static_txt17", 101310008}, {"static_txt16", 101310009},
        {"static_txt15", 101310010}, {"static_txt14", 101310011}, {"static_txt13", 101310012},
        {"static_txt12", 101310013}, {"static_txt10", 101310014}};
    if (!SetCaptions(page.get(), captions))
        return false;
    skills->SetContainerMark(dynamic_cast<CStaticImage*>(page->GetChild("currency_icon_left1")),
                             dynamic_cast<CStaticImage*>(page->GetChild("currency_icon_right1")));
    for (const char* name : {"petmax_txt", "require_txt1", "require_txt"})
        page->GetChild(name)->setZOrder(100);
    fit->SetEventListener(this, static_cast<WidgetCallBack>(&CPetUILogic::_OnFitBtnClicked));
    train->SetEventListener(this, static_cast<WidgetCallBack>(&CPetUILogic::OnMLBtnClicked));
    companion->SetEventListener(this, static_cast<WidgetCallBack>(&CPetUILogic::OnViewBeautyGirlClicked));
    bool offered = false;
    for (int id : m_companions)
        offered = offered || id == petTemplateId;
    companion->setVisible(Platform() == 117 && offered);

    _TakePage(page.get());
    m_pSkillScroll = skills;
    m_pLevelBar = bar;
    m_pLevelText = _Page<CStaticText>("static_txt11");
    for (int i = 0; i < 5; ++i)
        m_pFightTexts[i] = _Page<CStaticText>(("static_txt" + std::to_string(19 + i)).c_str());
    m_pMoneyCost = _Page<CStaticText>("require_txt1");
    m_pZhenQi = _Page<CStaticText>("require_txt2");
    m_pTitle = _Page<CStaticText>("petmax_txt");
    _SetFitFormView(petTemplateId);
    return true;
}

bool CPetUILogic::_SetFitFormView(int petTemplateId)
{
    CRole* hero = CRole::GetInstance();
    const CRolePetInstAttrib* pet = hero ? hero->GetPetInstData(static_cast<unsigned long>(petTemplateId)) : nullptr;
    const CPetTemplateAttribute* record = _Record(petTemplateId);
    if (!pet || !record)
        return false;
    _AddPetActionToUI(record->GetPanelResID(), true);
    const bool fitting = pet->GetFitTimesTotal() < record->GetAddAttrTimesByCommFit();
    if (!(fitting ? _SetFitAddAttr(petTemplateId) : SetMLAddAttr(petTemplateId)))
        return false;
    _SetFitSkillScroll(petTemplateId);
    _SetFitPetLv(petTemplateId);
    _SetFitPetFightInfo(petTemplateId);
    return true;
}

int CPetUILogic::_GetFitValue(const CPetTemplateAttribute* record, bool firstFit, int attribute)
{
    if (!record)
        return 0;
    switch (attribute) {
        case 11: return firstFit ? record->GetAddAttackFrstFit() : record->GetAddAttackFit();
        case 12: return firstFit ? record->GetAddDefFrstFit() : record->GetAddDefFit();
        case 14: return firstFit ? record->GetAddCritFrstFit() : record->GetAddCritFit();
        case 13: return firstFit ? record->GetAddDodgeFrstFit() : record->GetAddDodgeFit();
        case 8: return firstFit ? record->GetAddLifeFrstFit() : record->GetAddLifeFit();
        case 9: return firstFit ? record->GetAddMagicFrstFit() : record->GetAddMagicFit();
        default: return 0;
    }
}

int CPetUILogic::GetMLValue(const CPetTemplateAttribute* record, int attribute)
{
    if (!record)
        return 0;
    switch (attribute) {
        case 11: return record->GetMLAddAttack();
        case 12: return record->GetMLAddDeffence();
        case 14: return record->GetMLAddCrit();
        case 13: return record->GetMLAddDodge();
        case 8: return record->GetMLAddHP();
        case 9: return record->GetMLAddMP();
        default: return 0;
    }
}

void CPetUILogic::_SetAttribRows(int petTemplateId, bool training)
{
    m_attribRows.clear();
    const CPetTemplateAttribute* record = _Record(petTemplateId);
    int row = 0;
    for (const SAttribRow& a : kAttribs) {
        const int amount = training ? GetMLValue(record, a.type) : _GetFitValue(record, true, a.type);
        if (amount <= 0)
            continue;
        if (row == 3)
            break;
        if (CStaticText* text = _Page<CStaticText>(("static_txt" + std::to_string(row + 1)).c_str()))
            text->SetText(UIText(a.caption));
        m_attribRows[row++] = a.type;
    }
    // Rows without an attribute show nothing.
    for (; row < 3; ++row) {
        if (CStaticText* text = _Page<CStaticText>(("static_txt" + std::to_string(row + 1)).c_str()))
            text->SetText(std::string());
        if (CStaticText* text = _Page<CStaticText>(("static_txt" + std::to_string(row + 7)).c_str()))
            text->SetText(std::string());
    }
}

void CPetUILogic::_SetViewFitAtt(int petTemplateId) { _SetAttribRows(petTemplateId, false); }

void CPetUILogic::SetViewMLAtt(int petTemplateId) { _SetAttribRows(petTemplateId, true); }

namespace {

struct SView {
    bool training;
    int kind;
    const char* shown;
    const char* hidden;
    int totalText, dailyText;
};

const SView kFitView = {false, 2, "pet_btn_sex", "pet_btn_happy", 101320001, 101320002};
const SView kTrainView = {true, 3, "pet_btn_happy", "pet_btn_sex", 101320016, 101320017};

}  // namespace

CPetUILogic::SCultivateView CPetUILogic::_ShowCultivateView(int petTemplateId, bool training)
{
    if (petTemplateId == -1)
        return SCultivateView();
    const SView& view = training ? kTrainView : kFitView;
    _SetAttribRows(petTemplateId, training);
    m_nPageKind = view.kind;
    CRole* hero = CRole::GetInstance();
    SCultivateView result;
    result.pet = hero ? hero->GetPetInstData(static_cast<unsigned long>(petTemplateId)) : nullptr;
    result.record = _Record(petTemplateId);
    if (!result.pet || !result.record)
        return SCultivateView();
    const CRolePetInstAttrib& pet = *result.pet;
    const CPetTemplateAttribute& record = *result.record;
    for (const auto& row : m_attribRows) {
        CStaticText* text = _Page<CStaticText>(("static_txt" + std::to_string(row.first + 1)).c_str());
        if (!text)
            continue;
        int value = 0;
        for (const auto& added : pet.GetAddAttribs())
            if (added.first == row.second) {
                value = added.second;
                break;
            }
        text->SetText(text->GetText() + std::to_string(value));
    }
    CButton* button = result.button = _Page<CButton>(view.shown);
    CButton* other = _Page<CButton>(view.hidden);
    if (button && other) {
        button->setVisible(true);
        other->setVisible(false);
    }
    const int total = training ? pet.GetMLTimesTotal() : pet.GetFitTimesTotal();
    const int today = training ? pet.GetMLTimesToday() : pet.GetFitTimesToday();
    const int most = training ? record.GetMLMaxCount() : record.GetAddAttrTimesByCommFit();
    const int daily = training ? record.GetMLDayCount() : record.GetFitTimesPerDay();
    if (CStaticText* times = _Page<CStaticText>("time_txt"))
        times->SetText(std::to_string(total));
    CWidgetForm* block = _Page<CWidgetForm>("form1");
    CStaticText* limit = _Page<CStaticText>("sexed_txt");
    const bool allDone = total >= most;
    const bool todayDone = today >= daily;
    if (allDone || todayDone) {
        if (block) block->setVisible(false);
        if (button) button->SetIsEnable(false);
        if (limit) limit->SetText(UIText(allDone ? view.totalText : view.dailyText));
    } else {
        if (block) block->setVisible(true);
        if (button) button->SetIsEnable(true);
        // A pet's first fit raises by its own amounts.
        const bool first = total == 0;
        for (const auto& row : m_attribRows)
            if (CStaticText* add = _Page<CStaticText>(("static_txt" + std::to_string(row.first + 7)).c_str()))
                add->SetText(std::to_string(training ? GetMLValue(&record, row.second)
                                                     : _GetFitValue(&record, first, row.second)));
    }
    return result;
}

bool CPetUILogic::_SetFitAddAttr(int petTemplateId)
{
    const SCultivateView view = _ShowCultivateView(petTemplateId, false);
    if (!view.record)
        return false;
    const std::string fits = std::to_string(view.record->GetAddAttrTimesByCommFit());
    _SetCultivateTitle("[" + view.record->GetName() + UIText(101320003) + fits + UIText(101320013), 101310001);
    _SetFitNeed(petTemplateId);
    if (view.button && _CanFit(petTemplateId)) {
        CGlobalData* globals = CGlobalData::GetInstance();
        GlobalData* hint = globals ? globals->GetGlobalData(1001) : nullptr;
        CRole* hero = CRole::GetInstance();
        if (hint && hero && hero->GetLevel() < hint->value)
            view.button->AddHintEffect(E_HINT_EFFECT_YQ, false);
    }
    return true;
}

bool CPetUILogic::SetMLAddAttr(int petTemplateId)
{
    const SCultivateView view = _ShowCultivateView(petTemplateId, true);
    const CPetTemplateAttribute* record = view.record;
    if (!record)
        return false;
    // The training view comes after the last fit only.
    if (view.pet->GetFitTimesTotal() < record->GetAddAttrTimesByCommFit())
        return true;
    _SetCultivateTitle(FormatUIValues(UIText(101320018), {record->GetName(), record->GetMLMaxCount()}, 511), 101320019);
    SetMLNeed(petTemplateId);
    return true;
}

void CPetUILogic::_SetCultivateTitle(const std::string& title, int caption)
{
    CStaticText* text = _Page<CStaticText>("require_txt");
    if (!m_pTitle || !text)
        return;
    m_pTitle->SetText(title);
    CLanguageWords* words = CLanguageWords::GetInstance();
    text->SetText(words ? words->GetLanguageData(caption, "亲热需求:") : "亲热需求:");
}

bool CPetUILogic::_SetFitNeed(int petTemplateId)
{
    const CPetTemplateAttribute* record = _Record(petTemplateId);
    if (!record || !m_pMoneyCost)
        return false;
    m_pMoneyCost->SetText(UIText(104420022) + std::to_string(record->GetConsumeMoneyFit()));
    Colour(m_pMoneyCost, BagMoney() >= record->GetConsumeMoneyFit(), kEnough, kShort);
    return true;
}

bool CPetUILogic::SetMLNeed(int petTemplateId)
{
    const CPetTemplateAttribute* record = _Record(petTemplateId);
    if (!record || !m_pMoneyCost || !m_pZhenQi)
        return false;
    m_pMoneyCost->SetText(UIText(104420022) + std::to_string(record->GetMLUseMoney()));
    Colour(m_pMoneyCost, BagMoney() >= record->GetMLUseMoney(), kEnough, kShort);
    m_pZhenQi->SetText(CutUTF8(FormatUIText(UIText(101320015), {record->GetMLUseZhenQi()}), 255));
    CRole* hero = CRole::GetInstance();
    Colour(m_pZhenQi, hero && hero->GetZhenQi() >= record->GetMLUseZhenQi(), kEnough, kShort);
    return true;
}

bool CPetUILogic::_SetFitSkillScroll(int petTemplateId)
{
    CRole* hero = CRole::GetInstance();
    const CRolePetInstAttrib* pet = hero ? hero->GetPetInstData(static_cast<unsigned long>(petTemplateId)) : nullptr;
    const CPetTemplateAttribute* record = _Record(petTemplateId);
    if (!pet || !record || !m_pSkillScroll)
        return false;
    // The frames are made once the grid that holds them is: a frame held by no node
    // would be released under the pointer.
    CWidgetForm* grid = CWidgetForm::Node("ui/itemsbar.ui");
    if (!grid)
        return false;
    const char* const frameNames[3] = {"pet_grid_green.png", "pet_grid_purple.png", "pet_grid_yellow.png"};
    for (int i = 0; i < 3; ++i) {
        m_pSkillFrames[i] = engine::Sprite::createWithSpriteFrameName(frameNames[i]);
        if (m_pSkillFrames[i]) {
            m_pSkillFrames[i]->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            m_pSkillFrames[i]->setVisible(false);
        }
    }
    const float cell = Px(74);
    grid->setContentSize(engine::Size(static_cast<float>(static_cast<int>(6 * cell)),
                                      static_cast<float>(static_cast<int>(2 * cell))));
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage("ui/currency2.pvr");
    m_pGridBatch = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
    if (m_pGridBatch) {
        m_pGridBatch->setAnchorPoint(engine::Vec2(0, 0));
        grid->addChild(m_pGridBatch);
    }
    for (engine::Sprite* frame : m_pSkillFrames)
        if (frame)
            grid->addChild(frame, 2);
    for (CIcon*& icon : m_pSkillIcons)
        icon = nullptr;
    m_skillMap.clear();

    std::vector<int> shown;
    shown.push_back(record->GetTalentSkillID());
    for (unsigned int skill : record->GetShiftSkills())
        shown.push_back(static_cast<int>(skill));
    const std::vector<SSkillInfo>& held = pet->GetSkills();
    for (int i = 0; i < kSkillCells; ++i) {
        const float column = static_cast<float>(i % 6), rowIndex = static_cast<float>(1 - i / 6);
        const engine::Vec2 centre(cell * (column + 0.5f), cell * (rowIndex + 0.5f));
        if (m_pGridBatch) {
            if (engine::Sprite* back = engine::Sprite::createWithSpriteFrameName("currency_grid_min.png")) {
                back->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                back->setPosition(centre);
                m_pGridBatch->addChild(back);
            }
        }
        IconParam param;
        param.size = engine::Size(cell, cell);
        CIcon* icon = CIcon::Node(&param);
        if (!icon)
            continue;
        icon->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        icon->setPosition(centre);
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CPetUILogic::_OnSkillBtnClicked));
        icon->SetClickTwiceListener(this, static_cast<WidgetCallBackOf>(&CPetUILogic::_OnSkillBtnDubbleClicked));
        if (i >= static_cast<int>(shown.size()))
            continue;
        const int skill = shown[static_cast<size_t>(i)];
        m_pSkillIcons[i] = icon;
        m_skillMap[i] = skill;
        for (size_t k = 0; k < held.size() && k < 3; ++k)
            if (held[k].nSkillId == skill && m_pSkillFrames[k]) {
                m_pSkillFrames[k]->setPosition(centre);
                m_pSkillFrames[k]->setVisible(true);
            }
        icon->SetForeImage("skill_60_" + std::to_string(skill) + ".png");
        grid->addChild(icon, 1);
    }
    m_pSkillScroll->SetContainer(grid);
    m_pSkillScroll->SetDirection(0);
    m_pSkillScroll->SetCanFreeMove(true);
    return true;
}

bool CPetUILogic::_SetFitPetLv(int petTemplateId)
{
    CRole* hero = CRole::GetInstance();
    const CRolePetInstAttrib* pet = hero ? hero->GetPetInstData(static_cast<unsigned long>(petTemplateId)) : nullptr;
    const CPetTemplateAttribute* record = _Record(petTemplateId);
    if (!pet || !record)
        return false;
    // A highest level of 0 leaves the bar as it is; the level is still written.
    const float percent = record->GetMaxLv() == 0
                              ? 0.f
                              : static_cast<float>(pet->GetCurLv()) / static_cast<float>(record->GetMaxLv()) * 100.f;
    if (m_pLevelBar && percent > 0)
        m_pLevelBar->SetPercentage(percent);
    if (m_pLevelText)
        m_pLevelText->SetText(std::to_string(pet->GetCurLv()) + "/" + std::to_string(record->GetMaxLv()));
    return true;
}

bool CPetUILogic::_SetFitPetFightInfo(int petTemplateId)
{
    CRole* hero = CRole::GetInstance();
    const CRolePetInstAttrib* pet = hero ? hero->GetPetInstData(static_cast<unsigned long>(petTemplateId)) : nullptr;
    CPet* templet = _PetTemplet(petTemplateId);
    if (!pet || !templet)
        return false;
    templet->FlashTPAttribByLv(pet->GetCurLv());
    const long long values[5] = {templet->GetMaxpHP(), templet->GetAttack(), templet->GetAttackSpeed(),
                                 templet->GetCrit(), templet->GetDodge()};
    for (int i = 0; i < 5; ++i)
        if (m_pFightTexts[i])
            m_pFightTexts[i]->SetText(std::to_string(values[i]));
    return true;
}

int CPetUILogic::_SendCultivate(unsigned int request, const char* action)
{
    const int selected = _GetSelectPetId();
    if (selected == -1)
        return -1;
    CRole* hero = CRole::GetInstance();
    const CRolePetInstAttrib* pet = hero ? hero->GetPetInstData(static_cast<unsigned long>(selected)) : nullptr;
    if (!pet) {
        ReportNoFileInfo("点击%s，根据模板ID[%d]获得宠物实例数据失败", action, selected);
        return -1;
    }
    CDataBuff out;
    out.PushInt(static_cast<int>(request));
    out.PushUInt64(pet->GetInstID());
    SendMsgToServer(out.GetData(), out.GetLength(), 0);
    return selected;
}

void CPetUILogic::_OnFitBtnClicked(CWidget*)
{
    COperatorEvent event;
    event.nOperateId = 30;
    event.nValue = 0;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
    const int selected = _SendCultivate(MsgId::kPetFit, "亲热");
    if (selected == -1)
        return;
    if (CListenProphetNotifyCheck::GetInstance())
        CListenProphetNotifyCheck::SendDelPresageMsg(CListenProphetNotifyCheck::kFitPet);
    if (_CanFit(selected))
        _StartCultivateEffect(kFitting);
}

void CPetUILogic::OnMLBtnClicked(CWidget*)
{
    const int selected = _SendCultivate(MsgId::kPetTrain, "灵修");
    if (selected != -1 && IsCanML(selected))
        _StartCultivateEffect(kTraining);
}

void CPetUILogic::_StartCultivateEffect(int state)
{
    m_nPageState = state;
    m_bFinalPlayed = false;
    m_bFadeStarted = false;
    m_bFadeDone = false;
    m_bFadingOut = true;
    m_cOpacity = 255;
    m_bEffectLogged = false;
    if (!CompanionsHidden()) {
        if (!_PlayShade(kFigureAction))
            return;
    } else if (m_pPetShow) {
        m_pPetShow->OnPlay(kFigureAction, 0, 1, 0, kFrameTime);
    }
    if (m_pFlipArea)
        m_pFlipArea->SetIsEnable(false);
}

void CPetUILogic::_UpdateFit(float dt) { _UpdateCultivate(dt, false); }

void CPetUILogic::UpdateML(float dt) { _UpdateCultivate(dt, true); }

void CPetUILogic::_UpdateCultivate(float dt, bool training)
{
    if (!m_pPetShow) {
        if (!training)
            engine::Log::print(kDebugTag, "%s", "_UpdateFit the m_pPetShow is NULL!!!!!");
        // Once per effect: the state waits for a later page's figure.
        if (!m_bEffectLogged) {
            m_bEffectLogged = true;
            CLoging::Inst().Log(kEffectLog, "%s",
                                training ? "CPetUILogic::_UpdateML the m_pPetShow is null!!!"
                                         : "CPetUILogic::_UpdateFit the m_pPetShow is null!!!");
        }
        return;
    }
    if (m_pPetShow->GetCurAniId() == kFigureAction && m_pPetShow->IsFinish()) {
        if (!training)
            engine::Log::print(kDebugTag, "%s", "_UpdateFit Change state!!!!!");
        m_pPetShow->OnPlay(kFigureAction, 0, -1, 0, kFrameTime);
        const int selected = _GetSelectPetId();
        if (training)
            SetMLAddAttr(selected);
        else
            _SetFitAddAttr(selected);
        m_nPageState = kIdle;
        if (m_pFlipArea)
            m_pFlipArea->SetIsEnable(true);
    }
    if (m_pShadeShow && m_pShadeShow->GetCurAniId() == kEffectEnd && m_pShadeShow->IsFinish()) {
        if (!training)
            engine::Log::print(kDebugTag, "%s", "_UpdateFit Delete m_pShadeShow!!!!!");
        _RemoveShade();
    }
    float& timer = training ? s_trainTimer : s_fitTimer;
    if (m_bFadeStarted && !m_bFadeDone) {
        if (m_bFadingOut) {
            if (m_cOpacity > 9) {
                m_cOpacity = static_cast<unsigned char>(m_cOpacity - 10);
            } else {
                m_cOpacity = 0;
                m_bFadingOut = false;
            }
        } else if (m_cOpacity == 0 && timer < kPause) {
            timer += dt;
        } else if (m_cOpacity <= 245) {
            m_cOpacity = static_cast<unsigned char>(m_cOpacity + 10);
        } else {
            m_cOpacity = 255;
            m_bFadeDone = true;
            timer = 0.0f;
        }
        m_pPetShow->setOpacity(m_cOpacity);
    }
    if (m_pShadeShow && m_pShadeShow->GetCurAniId() == kFigureAction && m_pShadeShow->IsFinish() && !m_bFadeStarted)
        m_bFadeStarted = true;
    if (m_bFadeDone && !m_bFinalPlayed) {
        m_bFinalPlayed = true;
        m_pPetShow->OnPlay(kFigureAction, 0, 1, 0, kFrameTime);
        if (m_pShadeShow)
            m_pShadeShow->OnPlay(kEffectEnd, 0, 1, 0, kFrameTime);
        else if (training)
            CLoging::Inst().Log(kEffectLog, "%s", "CPetUILogic::_UpdateML the m_pShadeShow is null!!!");
    }
}

}  // namespace Dax
