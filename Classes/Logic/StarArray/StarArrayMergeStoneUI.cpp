#include "Logic/StarArray/StarArrayMergeStoneUI.h"

#include <string>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Files.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/StarArray/LegendWeaponReport.h"
#include "Logic/StarArray/StarArrayDataMgr.h"
#include "Logic/StarArray/StarArrayMsgs.h"
#include "Logic/StarArray/LegendStoneListBase.h"
#include "Logic/StarArray/StarArrayStoneListUI.h"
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
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CStarArrayMergeStoneUI::kLayout = "ui/crystalball.ui";

namespace {

const char* const kLog = "CStarArrayMergeStoneUI.log";
const char* const kSheet = "ui/star.plist";
const char* const kTexture = "ui/star.pvr";
const int kTipFromCombine = 9;

bool SheetThere()
{
    engine::Files* files = engine::Files::getInstance();
    return files && IsFileExsit(files->fullPathForFilename(kSheet));
}

} // namespace

CStarArrayMergeStoneUI::CStarArrayMergeStoneUI() {}

CStarArrayMergeStoneUI::~CStarArrayMergeStoneUI()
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

bool CStarArrayMergeStoneUI::CreateUI(const void* payload, unsigned int length)
{
    if (m_window.GetWindow())
        return true;
    if (!SheetThere()) {
        OfferMissingSheet();
        return false;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_bSheet = true;
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CStarArrayMergeStoneUI::UpdateItem);
    CDataParse in(payload, payload ? length : 0);
    const int stoneId = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "80 dropped: %u bytes", length);
        return false;
    }
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(kLog, "CStarArrayMergeStoneUI::CreateUI Node the ui file of %s failed!!!", kLayout);
        return false;
    }
    CButton* close = m_window.Find<CButton>("currency_btn_close_u21");
    m_pMergeBtn = m_window.Find<CButton>("currency_btn_banner4_u1");
    if (!close || !m_pMergeBtn || !m_window.Find<CIcon>("icon2")) {
        Sarnik::CLog::Log(kLog, "CStarArrayMergeStoneUI::CreateUI Node get the child of m_pMergeForm failed!!!");
        m_pMergeBtn = nullptr;
        return false;
    }
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CStarArrayMergeStoneUI::OnCloseBtnClicked));
    m_pMergeBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CStarArrayMergeStoneUI::OnMergeBtnClicked));
    const struct {
        const char* name;
        int text;
    } kTexts[] = {{"static_txt1", 110510018}, {"static_txt2", 110510011}, {"static_txt7", 110510012}};
    for (const auto& t : kTexts)
        if (CStaticText* text = m_window.Find<CStaticText>(t.name)) {
            text->SetText(UIText(t.text));
            text->SetReturnWidth(text->getContentSize().width - PixelToPhysical(10.f));
        }
    m_pMergeBtn->SetText(UIText(110520020));
    _Show(stoneId);
    if (m_pLowStone)
        m_pLowStone->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CStarArrayMergeStoneUI::OnLowStoneIconClicked));
    if (m_pHighStone)
        m_pHighStone->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CStarArrayMergeStoneUI::OnStoneIconClicked));
    return true;
}

void CStarArrayMergeStoneUI::_Show(int stoneId)
{
    m_nStoneId = stoneId;
    SetIconData(stoneId, m_pLowStone, kLow);
    SetIconData(NextStone(stoneId), m_pHighStone, kHigh);
    UpdateStoneTxt(stoneId);
}

void CStarArrayMergeStoneUI::SetIconData(int stoneId, CItemIconBox*& box, EIconPos pos)
{
    ShowStoneInBox(m_window, stoneId, box, static_cast<int>(pos), kLog);
}

void CStarArrayMergeStoneUI::UpdateStoneTxt(int stoneId)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CItem* items[2] = {};
    const int ids[2] = {stoneId, NextStone(stoneId)};
    for (int i = 0; i < 2; ++i) {
        items[i] = templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(ids[i])))
                             : nullptr;
        if (!items[i]) {
            Sarnik::CLog::Log(kLog, "CStarArrayMergeStoneUI::UpdateStoneTxt get the item data of %d failed~~~", ids[i]);
            return;
        }
    }
    CStarArrayDataMgr* data = CStarArrayDataMgr::GetInstance();
    const SStarArrayStone* row = data ? data->GetStoneInfo(stoneId) : nullptr;
    if (!row) {
        Sarnik::CLog::Log(kLog, "CStarArrayMergeStoneUI::UpdateStoneTxt get the stone data of %d failed~~~", stoneId);
        return;
    }
    CBackPackage* bag = CBackPackage::GetInstance();
    const int have = bag ? bag->GetItemNumNotExpired(stoneId) : 0;
    const int need = row->d_combine_num;
    // A stone that cannot be combined allows no combine.
    const long long combines = need > 0 ? have / need : 0;
    const struct {
        const char* name;
        std::string text;
    } kTexts[] = {{"static_txt3", items[0]->GetItemName()},
                  {"static_txt4", FormatUIText(UIText(110520018), {static_cast<long long>(have), static_cast<long long>(need)})},
                  {"static_txt5", items[1]->GetItemName()},
                  {"static_txt6", FormatUIText(UIText(110520019), {combines})}};
    for (const auto& t : kTexts)
        if (CStaticText* text = m_window.Find<CStaticText>(t.name))
            text->SetText(t.text);
    CStaticText* count = m_window.Find<CStaticText>("static_txt4");
    if (!count || !m_pMergeBtn) {
        Sarnik::CLog::Log(kLog, "CStarArrayMergeStoneUI::UpdateStoneTxt get the child of merge form failed~~~");
        return;
    }
    const bool enough = need > 0 && have >= need;
    if (enough)
        count->SetColor(0, 255, 0);
    else
        count->SetColor(255, 0, 0);
    m_pMergeBtn->SetIsEnable(enough);
    m_pMergeBtn->setTag(stoneId);
}

void CStarArrayMergeStoneUI::ShowStoneList() { SendMsg(MsgId::kStarStoneListOpen, nullptr, 0); }

void CStarArrayMergeStoneUI::OnCloseBtnClicked(CWidget*) { SendMsg(MsgId::kStarStoneCombineClose, nullptr, 0); }

void CStarArrayMergeStoneUI::OnMergeBtnClicked(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    ReqStarArrayStoneCombine(button ? button->getTag() : m_nStoneId, 1).send();
}

void CStarArrayMergeStoneUI::OnLowStoneIconClicked(CWidget*) { ShowStoneList(); }

void CStarArrayMergeStoneUI::OnStoneIconClicked(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (box && box->GetBindingItem() && tips)
        tips->ShowTips(box->GetBindingItem(), kTipFromCombine, 0);
}

void CStarArrayMergeStoneUI::UpdateItem(CCBackPackItemUpdate& event)
{
    if (m_window.GetWindow() && event.name == CCBackPackItemUpdate::EventName && m_nStoneId)
        UpdateStoneTxt(m_nStoneId);
}

int CStarArrayMergeStoneUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
        case MsgId::kStarStoneListOpen:
            if (!m_pStoneListUI)
                m_pStoneListUI = CStarArrayStoneListUI::CreateUI();
            return 1;
        case MsgId::kStarStoneSelect: {
            CDataParse in(payload, payload ? length : 0);
            const int stoneId = in.ReadINT();
            if (in.Failed()) {
                Sarnik::CLog::Log(kLog, "84 dropped: %u bytes", length);
                return 1;
            }
            _Show(stoneId);
            return 1;
        }
        case MsgId::kStarStoneListClose:
            delete m_pStoneListUI;
            m_pStoneListUI = nullptr;
            return 1;
        default:
            return 0;
    }
}

} // namespace Dax
