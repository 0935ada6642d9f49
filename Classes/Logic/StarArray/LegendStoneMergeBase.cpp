/*
 * Runs the panel that shows a stone beside the stone it merges into, with the count held, the
 * count needed and the merges possible. CreateUI loads the sprite sheet and the window, then shows
 * the stone of the opening message. Later choices arrive through MessageProc and bag changes
 * through UpdateItem; both end in UpdateStoneTxt, which writes the labels and decides whether the
 * merge button is enabled. Message ids, log lines and the two ways of remembering the current
 * stone come from the SKind of the derived panel, and its virtuals supply the stone table, the
 * merge request and the stone list.
 */
#include "Logic/StarArray/LegendStoneMergeBase.h"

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
#include "Logic/StarArray/LegendStoneListBase.h"
#include "Logic/StarArray/LegendWeaponReport.h"
#include "Logic/Tips/TipsMgr.h"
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

const char* const CLegendStoneMergeBase::kLayout = "ui/crystalball.ui";

namespace {

const char* const kSheet = "ui/star.plist";
const char* const kTexture = "ui/star.pvr";
const int kTipFromMerge = 9;

bool SheetThere()
{
    engine::Files* files = engine::Files::getInstance();
    return files && IsFileExsit(files->fullPathForFilename(kSheet));
}

// A label wrapped at its own width less a margin.
void Wrapped(CStaticText* text, const std::string& value)
{
    text->SetText(value);
    text->SetReturnWidth(text->getContentSize().width - PixelToPhysical(10.f));
}

// Returns the object GetTempletObj hands out, which is only read here and not deleted, unlike the
// items made with CreateObjectBySpcTP for the boxes.
CItem* ItemTemplate(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id))) : nullptr;
}

// A null payload is parsed as zero bytes whatever length came with it. stoneId is written only on
// success.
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

// Only a reference to the kind is kept, so the SKind passed in must outlive the panel; a temporary
// would be left dangling.
CLegendStoneMergeBase::CLegendStoneMergeBase(const SKind& kind) : m_kind(kind) {}

CLegendStoneMergeBase::~CLegendStoneMergeBase()
{
    // Both items are dropped while the window is still open, since the boxes are children of its
    // form.
    DropStoneItem(m_pLowStone);
    DropStoneItem(m_pHighStone);
    m_pLowStone = m_pHighStone = nullptr;
    delete m_pStoneList;
    m_pStoneList = nullptr;
    m_window.Close();
    m_listeners.Clear();
    // The caches are shared by the whole program, so a panel that never loaded the sheet leaves
    // them alone.
    if (m_bSheet && SheetThere()) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
    }
}

// With the window already open this returns true without reading the payload, so the stone on show
// stays. A failure further down undoes nothing itself: the sheet and the listener are released by
// the destructor.
bool CLegendStoneMergeBase::CreateUI(const void* payload, unsigned int length)
{
    if (m_window.GetWindow())
        return true;
    // The sheet first: without it the panel cannot show, whatever the message holds.
    if (!SheetThere()) {
        OfferMissingSheet();
        return false;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_bSheet = true;
    if (CBackPackage* bag = CBackPackage::GetInstance())
        m_listeners.Listen(&bag->GetEventDispatcher(), this, &CLegendStoneMergeBase::UpdateItem);
    int stoneId = 0;
    if (!ReadStone(payload, length, stoneId)) {
        Sarnik::CLog::Log(m_kind.log, m_kind.openDropped, length);
        return false;
    }
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(m_kind.log, m_kind.loadFailed, kLayout);
        return false;
    }
    // Bound before placing, so that a layout without one of them is not opened and the
    // widget is named.
    m_window.Bind("currency_btn_close_u21", m_pCloseBtn);
    m_window.Bind("currency_btn_banner4_u1", m_pMergeBtn);
    m_window.Bind("icon2", m_pHighIcon);
    // Remembered before Place, to pick the right log line if the window does not open.
    const bool bound = m_window.AllBound();
    if (!m_window.Place()) {
        if (bound)
            Sarnik::CLog::Log(m_kind.log, m_kind.loadFailed, kLayout);
        else
            Sarnik::CLog::Log(m_kind.log, "%s", m_kind.childFailed);
        return false;
    }
    CButton* close = m_pCloseBtn;
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CLegendStoneMergeBase::OnCloseBtnClicked));
    m_pMergeBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CLegendStoneMergeBase::OnMergeBtnClicked));
    const struct {
        const char* name;
        int text;
    } kTexts[] = {{"static_txt1", 110510018}, {"static_txt2", 110510011}, {"static_txt7", 110510012}};
    for (const auto& t : kTexts)
        if (CStaticText* text = m_window.Find<CStaticText>(t.name))
            Wrapped(text, UIText(t.text));
    Wrapped(m_pMergeBtn, UIText(110520020));
    // Has to run before the listeners below are set, because it creates the two boxes. Later
    // choices reuse the boxes and so keep these listeners.
    _Show(stoneId);
    if (m_pLowStone)
        m_pLowStone->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CLegendStoneMergeBase::OnLowStoneIconClicked));
    if (m_pHighStone)
        m_pHighStone->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CLegendStoneMergeBase::ShowHighStoneTip));
    return true;
}

void CLegendStoneMergeBase::ShowStone(int stoneId, CItemIconBox*& box, int pos)
{
    ShowStoneInBox(m_window, stoneId, box, pos, m_kind.log);
}

// A box made only now (it did not exist before) gets no tap listener.
void CLegendStoneMergeBase::_Show(int stoneId)
{
    // Stone 500 puts 501 in the high box. The id is stored first, even if one of the two boxes
    // cannot be filled.
    m_nStoneId = stoneId;
    ShowStone(stoneId, m_pLowStone, 1);
    ShowStone(NextStone(stoneId), m_pHighStone, 2);
    UpdateStoneTxt(stoneId);
}

// Both templates and the merge count are looked up before any widget is touched. When one is
// missing, the labels, the button's state and its tag all stay as they were.
void CLegendStoneMergeBase::UpdateStoneTxt(int stoneId)
{
    CItem* items[2] = {};
    const int ids[2] = {stoneId, NextStone(stoneId)};
    for (int i = 0; i < 2; ++i) {
        items[i] = ItemTemplate(ids[i]);
        if (!items[i]) {
            Sarnik::CLog::Log(m_kind.log, m_kind.itemFailed, ids[i]);
            return;
        }
    }
    int need = 0;
    if (!MergeCount(stoneId, need)) {
        Sarnik::CLog::Log(m_kind.log, m_kind.rowFailed, stoneId);
        return;
    }
    CBackPackage* bag = CBackPackage::GetInstance();
    // Without a bag nothing counts as held. Holding 7 with 3 needed makes 2, as the division drops
    // the remainder.
    const int have = bag ? bag->GetItemNumNotExpired(stoneId) : 0;
    // A stone that one merge needs none of makes nothing and cannot be merged.
    const long long makes = need > 0 ? have / need : 0;
    const struct {
        const char* name;
        std::string text;
    } kTexts[] = {{"static_txt3", items[0]->GetItemName()},
                  {"static_txt4", FormatUIText(UIText(110520018), {static_cast<long long>(have), static_cast<long long>(need)})},
                  {"static_txt5", items[1]->GetItemName()},
                  {"static_txt6", FormatUIText(UIText(110520019), {makes})}};
    for (const auto& t : kTexts) {
        CStaticText* text = m_window.Find<CStaticText>(t.name);
        if (text && m_kind.wrapStoneTexts)
            Wrapped(text, t.text);
        else if (text)
            text->SetText(t.text);
    }
    CStaticText* count = m_window.Find<CStaticText>("static_txt4");
    if (!count || !m_pMergeBtn) {
        if (m_kind.widgetFailed)
            Sarnik::CLog::Log(m_kind.log, "%s", m_kind.widgetFailed);
        return;
    }
    // The test of need matters: with a need of 0, have >= need would hold even for an empty bag.
    const bool enough = need > 0 && have >= need;
    if (enough)
        count->SetColor(0, 255, 0);
    else
        count->SetColor(255, 0, 0);
    m_pMergeBtn->SetIsEnable(enough);
    // When the tag is the stone, one with too few held leaves the earlier tag alone; in the other
    // mode each stone that gets this far is tagged.
    if (enough || !m_kind.tagIsTheStone)
        m_pMergeBtn->setTag(stoneId);
}

int CLegendStoneMergeBase::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    // The ids are run-time values from the kind, so they cannot be case labels. A recognised id
    // returns 1 even when its payload was dropped. If MakeStoneList gives null, the next open
    // message tries again.
    if (id == m_kind.listOpen) {
        if (!m_pStoneList)
            m_pStoneList = MakeStoneList();
        return 1;
    }
    if (id == m_kind.select) {
        int stoneId = 0;
        if (!ReadStone(payload, length, stoneId)) {
            Sarnik::CLog::Log(m_kind.log, m_kind.selectDropped, length);
            return 1;
        }
        // The list is not closed here; it posts its own close message right after the choice.
        _Show(stoneId);
        return 1;
    }
    if (id == m_kind.listClose) {
        delete m_pStoneList;
        m_pStoneList = nullptr;
        return 1;
    }
    return 0;
}

void CLegendStoneMergeBase::UpdateItem(CCBackPackItemUpdate& event)
{
    // Listening starts in CreateUI before the window is loaded, so an event can come while there
    // is no form.
    if (!m_window.GetWindow() || event.name != CCBackPackItemUpdate::EventName)
        return;
    if (m_kind.tagIsTheStone) {
        if (m_pMergeBtn)
            UpdateStoneTxt(m_pMergeBtn->getTag());
    } else if (m_nStoneId) {
        // A stored id of 0 means no stone has been shown yet, and nothing is refreshed.
        UpdateStoneTxt(m_nStoneId);
    }
}

// Goes through a message rather than building the list directly, so MessageProc remains the one
// place that creates it and a second tap does not make a second list.
void CLegendStoneMergeBase::ShowStoneList() { SendMsg(m_kind.listOpen, nullptr, 0); }

void CLegendStoneMergeBase::OnLowStoneIconClicked(CWidget*) { ShowStoneList(); }

void CLegendStoneMergeBase::ShowHighStoneTip(CWidget* widget)
{
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CTipsMgr* tips = CTipsMgr::GetInstance();
    // The tip reads the item bound to the tapped box, so it follows whatever stone _Show last put
    // there.
    if (box && box->GetBindingItem() && tips)
        tips->ShowTips(box->GetBindingItem(), kTipFromMerge, 0);
}

void CLegendStoneMergeBase::OnMergeBtnClicked(CWidget* widget)
{
    if (m_kind.tagIsTheStone) {
        if (m_pMergeBtn)
            SendMerge(m_pMergeBtn->getTag());
        return;
    }
    // Here the tag comes from the tapped widget; if that is not a button, the stone last shown is
    // sent instead.
    CButton* button = dynamic_cast<CButton*>(widget);
    SendMerge(button ? button->getTag() : m_nStoneId);
}

void CLegendStoneMergeBase::OnCloseBtnClicked(CWidget*) { SendMsg(m_kind.close, nullptr, 0); }

} // namespace Dax
