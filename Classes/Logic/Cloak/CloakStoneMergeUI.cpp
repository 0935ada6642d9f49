#include "Logic/Cloak/CloakStoneMergeUI.h"

#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Files.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/Cloak/CloakStoneListUI.h"
#include "Logic/Cloak/LegendMsgs.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/StarArray/LegendStoneListBase.h"
#include "Logic/StarArray/LegendWeaponReport.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/FileExist.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CCloakStoneMergeUI::kLayout = "ui/crystalball.ui";

namespace {

const char* const kLog = "CCloakStoneMergeUI.log";
const char* const kSheet = "ui/star.plist";
const char* const kTexture = "ui/star.pvr";
const char* const kMergeBtn = "currency_btn_banner4_u1";
const int kTipFromMerge = 9;

bool SheetThere()
{
    engine::Files* files = engine::Files::getInstance();
    return files && IsFileExsit(files->fullPathForFilename(kSheet));
}

void Wrapped(CStaticText* text, const std::string& value)
{
    text->SetText(value);
    text->SetReturnWidth(text->getContentSize().width - PixelToPhysical(10.f));
}

CItem* ItemTemplate(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
}

bool ReadStone(const void* payload, unsigned int length, int& stoneId)
{
    CDataParse in(payload, payload ? length : 0);
    const int id = in.ReadINT();
    if (in.Failed())
        return false;
    stoneId = id;
    return true;
}

} // namespace

CCloakStoneMergeUI::CCloakStoneMergeUI() {}

CCloakStoneMergeUI::~CCloakStoneMergeUI()
{
    DropStoneItem(m_pLowStone);
    DropStoneItem(m_pHighStone);
    m_pLowStone = m_pHighStone = nullptr;
    delete m_pStoneListUI;
    m_pStoneListUI = nullptr;
    m_window.Close();
    m_listeners.Clear();
    if (m_bSheet && SheetThere()) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
    }
}

CButton* CCloakStoneMergeUI::GetMergeButton() const { return m_window.Find<CButton>(kMergeBtn); }

bool CCloakStoneMergeUI::CreateUI(const void* payload, unsigned int length)
{
    if (m_window.GetWindow())
        return true;
    int stoneId = 0;
    if (!ReadStone(payload, length, stoneId)) {
        Sarnik::CLog::Log(kLog, "101 dropped: %u bytes", length);
        return false;
    }
    if (!SheetThere()) {
        OfferMissingSheet();
        return false;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_bSheet = true;
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CCloakStoneMergeUI::UpdateItem);
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kLog, "CCloakStoneMergeUI::CreateUI Node the ui file of %s failed!!!", kLayout);
        return false;
    }
    CButton* close = m_window.Find<CButton>("currency_btn_close_u21");
    CButton* merge = GetMergeButton();
    if (!close || !merge || !m_window.Find<CIcon>("icon2")) {
        Sarnik::CLog::Log(kLog, "CCloakStoneMergeUI::CreateUI get the child of the merge form failed!!!");
        return false;
    }
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CCloakStoneMergeUI::OnCloseBtnClicked));
    merge->SetEventListener(this, static_cast<WidgetCallBack>(&CCloakStoneMergeUI::OnMergeBtnClicked));
    const struct {
        const char* name;
        int text;
    } kTexts[] = {{"static_txt1", 110510018}, {"static_txt2", 110510011}, {"static_txt7", 110510012}};
    for (const auto& t : kTexts)
        if (CStaticText* text = m_window.Find<CStaticText>(t.name))
            Wrapped(text, UIText(t.text));
    Wrapped(merge, UIText(110520020));
    SetStoneData(stoneId, m_pLowStone, kCloakIconLow);
    if (m_pLowStone)
        m_pLowStone->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CCloakStoneMergeUI::OnLowStoneIconClicked));
    SetStoneData(NextStone(stoneId), m_pHighStone, kCloakIconHigh);
    if (m_pHighStone)
        m_pHighStone->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CCloakStoneMergeUI::OnHighStoneIconClicked));
    UpdateStoneTxt(stoneId);
    return true;
}

void CCloakStoneMergeUI::SetStoneData(int stoneId, CItemIconBox*& box, ECloakIconPos pos)
{
    ShowStoneInBox(m_window, stoneId, box, static_cast<int>(pos), kLog);
}

void CCloakStoneMergeUI::UpdateStoneTxt(int stoneId)
{
    CItem* low = ItemTemplate(stoneId);
    CItem* high = low ? ItemTemplate(NextStone(stoneId)) : nullptr;
    CCLoakLogic* logic = CCLoakLogic::GetInstance();
    const SCloakStone* row = high && logic ? logic->GetCloakStoneData(stoneId) : nullptr;
    if (!row) {
        Sarnik::CLog::Log(kLog, "CCloakStoneMergeUI::UpdateStoneTxt no templates for %d", stoneId);
        return;
    }
    CBackPackage* bag = CBackPackage::GetInstance();
    const int held = bag ? bag->GetItemNumNotExpired(stoneId) : 0;
    const int needed = row->nMergeCount;
    // A stone that one merge needs none of makes nothing and cannot be merged.
    const long long makes = needed > 0 ? held / needed : 0;
    const struct {
        const char* name;
        std::string text;
    } kTexts[] = {{"static_txt3", low->GetItemName()},
                  {"static_txt4", FormatUIText(UIText(110520018), {static_cast<long long>(held), static_cast<long long>(needed)})},
                  {"static_txt5", high->GetItemName()},
                  {"static_txt6", FormatUIText(UIText(110520019), {makes})}};
    for (const auto& t : kTexts)
        if (CStaticText* text = m_window.Find<CStaticText>(t.name))
            Wrapped(text, t.text);
    CStaticText* count = m_window.Find<CStaticText>("static_txt4");
    CButton* merge = GetMergeButton();
    if (!count || !merge)
        return;
    if (needed > 0 && held >= needed) {
        count->SetColor(0, 255, 0);
        merge->SetIsEnable(true);
        merge->setTag(stoneId);
    } else {
        count->SetColor(255, 0, 0);
        merge->SetIsEnable(false);
    }
}

int CCloakStoneMergeUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
        case MsgId::kCloakStoneListOpen:
            if (!m_pStoneListUI)
                m_pStoneListUI = CCloakStoneListUI::CreateUI();
            return 1;
        case MsgId::kCloakStoneSelect: {
            int stoneId = 0;
            if (!ReadStone(payload, length, stoneId)) {
                Sarnik::CLog::Log(kLog, "105 dropped: %u bytes", length);
                return 1;
            }
            // A box made only now (it did not exist before) gets no tap listener.
            SetStoneData(stoneId, m_pLowStone, kCloakIconLow);
            SetStoneData(NextStone(stoneId), m_pHighStone, kCloakIconHigh);
            UpdateStoneTxt(stoneId);
            return 1;
        }
        case MsgId::kCloakStoneListClose:
            delete m_pStoneListUI;
            m_pStoneListUI = nullptr;
            return 1;
        default:
            return 0;
    }
}

void CCloakStoneMergeUI::UpdateItem(CCBackPackItemUpdate& event)
{
    if (!m_window.GetWindow() || event.name != CCBackPackItemUpdate::EventName)
        return;
    if (CButton* merge = GetMergeButton())
        UpdateStoneTxt(merge->getTag());
}

void CCloakStoneMergeUI::ShowStoneList() { MsgCCOpenCloakStoneList().send(); }

void CCloakStoneMergeUI::OnLowStoneIconClicked(CWidget*) { ShowStoneList(); }

void CCloakStoneMergeUI::OnHighStoneIconClicked(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (box && box->GetBindingItem() && tips)
        tips->ShowTips(box->GetBindingItem(), kTipFromMerge, 0);
}

void CCloakStoneMergeUI::OnMergeBtnClicked(CWidget*)
{
    if (CButton* merge = GetMergeButton())
        MsgCSStoneCombine(merge->getTag(), 1).SendMsg();
}

void CCloakStoneMergeUI::OnCloseBtnClicked(CWidget*) { MsgCCCloseCloakStoneMergeUI().send(); }

} // namespace Dax
