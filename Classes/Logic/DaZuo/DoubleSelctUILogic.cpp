/*
 * Keeps a list of possible partners and shows it as a small box with a strip of portraits that
 * folds out. Candidate messages change m_list through _UpdateData; the strip only mirrors that
 * list and is emptied and rebuilt whole while it is unfolded. The list holds ids and not pointers,
 * and each icon carries its id as its name, so a tap looks the player up again before the hero is
 * sent over. The box has to be built before the strip, which takes its position from it.
 */
#include "Logic/DaZuo/DoubleSelctUILogic.h"

#include <algorithm>
#include <string>

#include "Activity/SendMsgAct.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CDoubleSelctUILogic::kBoxLayout = "ui/shuangxiubox.ui";
const char* const CDoubleSelctUILogic::kFlipLayout = "ui/shuangxiuflip.ui";
const char* const CDoubleSelctUILogic::kBarLayout = "ui/itemsbar.ui";
const char* const CDoubleSelctUILogic::kFaceLayout = "ui/shuangxiuboxface.ui";

namespace {

const char* const kLog = "DoubleSelctUILogic.log";
const char* const kEngineTag = "CDoubleSelctUILogic";
const char* const kMissing = "双修选择界面CDoubleSelctUILogic有指针为NULL";
const int kCaptionSex1 = 104120013, kCaptionSex2 = 104120014;
// The face bar's width and resting height (design pixels) while it holds no face.
const float kBarWidth = 95.f, kBarRest = 190.f;

void RaiseOperator(int operation, int kind) {
    COperatorEvent event;
    event.nOperateId = operation;
    event.nValue = kind;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

// Ids come from messages and icon names and may belong to a player who has since gone, so null is
// an ordinary answer.
CPlayer* PlayerOf(unsigned long long id) {
    CEntityManager* registry = CEntityManager::GetInstance();
    CEntity* e = registry ? registry->GetEntity(id) : nullptr;
    return e && e->Isa(ECT_PLAYER) ? static_cast<CPlayer*>(e) : nullptr;
}

}  // namespace

CDoubleSelctUILogic::CDoubleSelctUILogic() {}

// The faces go first because their icons call back into this object. The bar has its own reference
// and is released last, after the strip's window has closed.
CDoubleSelctUILogic::~CDoubleSelctUILogic() {
    if (m_pFaceBar) m_pFaceBar->removeAllChildrenWithCleanup(true);
    m_box.Close();
    m_flip.Close();
    m_pFaceBar.reset();
}

// Both parts are tried even if the first fails, so one can work without the other. The box comes
// first because _InitFlipUI reads its position and the width of the fold button.
bool CDoubleSelctUILogic::Init() {
    const bool box = _InitDoubleSelctUI();
    const bool strip = _InitFlipUI();
    if (m_bFolded && m_flip.GetWindow()) m_flip.GetWindow()->setVisible(false);
    return box && strip;
}

bool CDoubleSelctUILogic::_InitDoubleSelctUI() {
    if (!m_box.Load(kBoxLayout)) return false;
    m_box.Bind("currency_frame_81", m_pFrame);
    m_box.Bind("currency_btn_add_u", m_pFoldBtn);
    m_box.Bind("static_txt", m_pCaption);
    // Has to stand before the listener is set, since m_pFoldBtn is used there without a test.
    if (!m_box.GetMissing().empty() || !m_box.GetMistyped().empty()) {
        engine::Log::print(kEngineTag, "%s", kMissing);
        m_box.Close();
        return false;
    }
    m_pFoldBtn->SetEventListener(this, static_cast<WidgetCallBack>(&CDoubleSelctUILogic::_OnClickBtn));
    if (!m_box.Place()) return false;
    m_box.GetWindow()->setVisible(false);
    return true;
}

bool CDoubleSelctUILogic::_InitFlipUI() {
    if (!m_flip.Load(kFlipLayout)) return false;
    m_flip.Bind("flip_area", m_pFlipArea);
    CWidgetForm* bar = CWidgetForm::Node(kBarLayout);
    if (!m_pFlipArea || !bar) {
        engine::Log::print(kEngineTag, "%s", kMissing);
        m_flip.Close();
        return false;
    }
    m_pFaceBar.reset(bar);
    bar->setAnchorPoint(engine::Vec2(0.f, 0.f));
    bar->setPosition(0.f, PixelToPhysical(kBarRest));
    m_pFlipArea->SetContainer(bar);
    // The container starts with no height; _UpdatePos adds the height of one face at a time.
    m_pFlipArea->SetContainerSize(engine::Size(PixelToPhysical(kBarWidth), 0.f));
    m_pFlipArea->SetDirection(1);
    m_pFlipArea->SetStandEdge(1);
    if (!m_flip.Place()) return false;
    CWidgetForm* strip = m_flip.GetWindow();
    strip->setVisible(false);
    CWidgetForm* box = m_box.GetWindow();
    // Puts the strip to the right of the fold button and hangs it down from the box. Counting in
    // physical pixels, a box at y 300, a strip 200 high and an overlap of 12 give y 112. Without a
    // box the strip stays where Place put it.
    if (box && m_pFoldBtn) {
        const engine::Vec2 at = box->getPosition();
        strip->setPosition(at.x + m_pFoldBtn->getContentSize().width,
                           at.y - strip->getContentSize().height + PixelToPhysical(12.f));
    }
    return true;
}

void CDoubleSelctUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    if (id == MsgId::kDazuoPartnerClose)
        _Close();
    else if (id == MsgId::kDazuoCandidate)
        _UpdateData(payload, length);
}

// Changes the pictures only: add while folded, reduce while unfolded. m_bFolded is left to the
// callers.
void CDoubleSelctUILogic::_SetFoldImages(bool folded) {
    if (!m_pFoldBtn) return;
    m_pFoldBtn->SetIsTouched(true);
    m_pFoldBtn->SetImage(folded ? "batch_btn_add_u.png" : "batch_btn_reduce_u.png");
    m_pFoldBtn->SetTouchImage(folded ? "batch_btn_add_d.png" : "batch_btn_reduce_d.png");
    m_pFoldBtn->SetIsTouched(false);
}

void CDoubleSelctUILogic::_EmptyFaceBar() {
    if (!m_pFaceBar) return;
    m_pFaceBar->removeAllChildrenWithCleanup(true);
    // The height must return to zero because _UpdatePos adds to the present one. Otherwise a
    // rebuilt strip would keep the room of the old faces as a gap.
    if (m_pFlipArea) m_pFlipArea->SetContainerSize(engine::Size(PixelToPhysical(kBarWidth), 0.f));
    m_pFaceBar->setPosition(0.f, PixelToPhysical(kBarRest));
}

void CDoubleSelctUILogic::_ShowStrip(bool show) {
    if (CWidgetForm* strip = m_flip.GetWindow()) strip->setVisible(show);
}

void CDoubleSelctUILogic::_UpdateData(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const unsigned char add = in.ReadUINT8();
    const unsigned long long id = in.ReadINT_64();
    // Matches what PostCandidate packs: one flag byte, then the eight bytes of the id. The check
    // below comes before the list is touched, so a short message changes nothing.
    if (in.Failed()) {
        ReportNoFileInfo("196 cut short (%u bytes) dropped", length);
        return;
    }
    CRole* hero = CRole::GetInstance();
    CLanguageWords* words = CLanguageWords::GetInstance();
    if (!hero || !words) return;
    // Written with each message, as Init does not need the hero. A sex code other than 1 or 2
    // leaves the caption alone.
    if (m_pCaption) {
        if (hero->GetSex() == 1) m_pCaption->SetText(words->GetLanguageData(kCaptionSex1));
        else if (hero->GetSex() == 2) m_pCaption->SetText(words->GetLanguageData(kCaptionSex2));
    }
    CWidgetForm* box = m_box.GetWindow();
    if (add == 1) {
        // A repeated add ends here, so a player is listed once and the strip is not rebuilt for
        // nothing.
        if (std::find(m_list.begin(), m_list.end(), id) != m_list.end()) return;
        // Only the step from no candidate to the first one shows the box and raises 1027.
        if (m_list.empty()) {
            if (box) box->setVisible(true);
            _SetFoldImages(true);
            RaiseOperator(1027, 1);
        }
        m_list.push_back(id);
    } else {
        // Any flag but 1 removes. An id that is not listed changes nothing, and the others keep
        // their order.
        m_list.erase(std::remove(m_list.begin(), m_list.end(), id), m_list.end());
        if (m_list.empty()) {
            if (box) box->setVisible(false);
            _ShowStrip(false);
            _EmptyFaceBar();
        }
    }
    CWidgetForm* strip = m_flip.GetWindow();
    // _UpdateUI only adds faces, so the bar is emptied first or each candidate would show twice. A
    // folded strip needs no rebuild, because unfolding draws it from the list.
    if (!m_list.empty() && strip && strip->isVisible()) {
        _EmptyFaceBar();
        _UpdateUI();
    }
}

// Each sex has its own offset into one run of picture numbers. Portrait 3 gives playerhead_522 for
// sex 1, playerhead_212 for sex 2 and playerhead_3 for any other code.
std::string CDoubleSelctUILogic::PortraitImage(int portraitId, int sex) {
    // The portrait id is the server's: add in 64 bits so the largest one still gets its offset.
    const long long number = static_cast<long long>(portraitId) + (sex == 1 ? 519 : sex == 2 ? 209 : 0);
    return "head/player/playerhead_" + std::to_string(number) + ".png.bt";
}

// Appends one face per listed candidate and expects the bar to be empty when called.
void CDoubleSelctUILogic::_UpdateUI() {
    if (!CEntityManager::GetInstance() || m_list.empty() || !m_pFaceBar || !m_pFlipArea) return;
    for (unsigned long long id : m_list) {
        CWidgetForm* face = CWidgetForm::Node(kFaceLayout);
        if (!face) continue;
        CStaticImage* back = dynamic_cast<CStaticImage*>(face->GetChild("playerfacebackground"));
        CIcon* icon = dynamic_cast<CIcon*>(face->GetChild("icon"));
        CPlayer* player = PlayerOf(id);
        // A candidate that left the view meanwhile gets no face.
        if (!back || !icon || !player) {
            if (!back || !icon) Sarnik::CLog::Log(kLog, "face layout without its widgets");
            continue;
        }
        // The decimal id is the only link from the icon to its player; _ClickICon reads it back
        // through StringToInt64.
        icon->SetName(Int64ToString(id));
        icon->setAnchorPoint(engine::Vec2(0.f, 0.f));
        icon->SetForeOffPoint(engine::Vec2(8.f, 8.f));
        icon->setScale(0.8f);
        icon->SetForeImageVisible(true);
        icon->setVisible(true);
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CDoubleSelctUILogic::_ClickICon));
        // If the picture cannot be loaded, the face is still added and can be tapped, just without
        // a portrait.
        if (engine::Sprite* portrait = engine::Sprite::create(PortraitImage(player->GetPortraitID(), player->GetSex()))) {
            const engine::Size size = icon->getContentSize();
            portrait->setPosition(size.width + PixelToPhysical(7.f), PixelToPhysical(size.height));
            portrait->setScale(0.8f);
            portrait->setAnchorPoint(engine::Vec2(0.f, 0.f));
            face->addChild(portrait);
        }
        // Must run before addChild: it moves the faces already on the bar, and the new one would
        // be shifted along with them.
        _UpdatePos(face);
        m_pFaceBar->addChild(face);
    }
    // Lines up the top of the bar with the top of the view, so the first candidates are seen
    // first. A view of 190 and a bar of 300 give y -110; a bar of 100 gives y 90.
    const float viewHeight = m_pFlipArea->getContentSize().height;
    m_pFaceBar->setPosition(0.f, viewHeight - m_pFaceBar->getContentSize().height);
}

// Grows the bar by one face and lifts the earlier ones by the same height, freeing the bottom for
// the newcomer. Three faces of height 100 end up at 200, 100 and 0, so the oldest candidate is on
// top.
void CDoubleSelctUILogic::_UpdatePos(CWidgetForm* face) {
    const float height = face->getContentSize().height;
    const engine::Size bar = m_pFaceBar->getContentSize();
    m_pFlipArea->SetContainerSize(engine::Size(bar.width, bar.height + height));
    for (engine::Node* child : m_pFaceBar->getChildren()) {
        if (!dynamic_cast<CWidget*>(child)) continue;
        child->setPosition(0.f, child->getPosition().y + height);
    }
}

void CDoubleSelctUILogic::_OnClickBtn(CWidget* widget) {
    (void)widget;
    if (!m_pFlipArea) return;
    _ChangeBtn();
    RaiseOperator(51, 0);
}

// Faces exist only while the strip is unfolded: unfolding builds them from the current list and
// folding drops them again.
void CDoubleSelctUILogic::_ChangeBtn() {
    if (m_bFolded) {
        m_bFolded = false;
        _ShowStrip(true);
        _SetFoldImages(false);
        _UpdateUI();
    } else {
        m_bFolded = true;
        _ShowStrip(false);
        _EmptyFaceBar();
        _SetFoldImages(true);
    }
}

void CDoubleSelctUILogic::_Close() {
    CWidgetForm* box = m_box.GetWindow();
    // A box that is not showing has nothing to close, so a repeated close message does not raise
    // 1027 a second time.
    if (!box || !box->isVisible()) return;
    box->setVisible(false);
    m_bFolded = true;
    _ShowStrip(false);
    m_list.clear();
    _SetFoldImages(true);
    if (m_pFaceBar) {
        m_pFaceBar->removeAllChildrenWithCleanup(true);
        m_pFaceBar->setContentSize(engine::Size(kBarWidth, 0.f));
    }
    RaiseOperator(1027, 2);
}

// Works from left to right: "120" goes 1, 12, 120. An empty text gives 0, and a number too large
// for 64 bits wraps around.
unsigned long long CDoubleSelctUILogic::StringToInt64(const std::string& text) {
    unsigned long long value = 0;
    // The name is ours (an id in decimal), so every character is taken as a digit;
    // unsigned arithmetic keeps any other text defined.
    for (char c : text) value = value * 10 + static_cast<unsigned long long>(static_cast<int>(c) - '0');
    return value;
}

void CDoubleSelctUILogic::_ClickICon(CWidget* widget) {
    if (!widget) return;
    const unsigned long long id = StringToInt64(widget->GetName());
    CRole* hero = CRole::GetInstance();
    CPlayer* player = PlayerOf(id);
    if (player && hero) {
        // Created only when both hero and player are known, and both branches below hand it to the
        // hero. On the same tile it runs directly; otherwise the walk is started first and the
        // invitation is queued behind it. The goal is the tile where the player stands at the tap.
        CSendMsgAct* invite = new CSendMsgAct(id);
        if (hero->GetTileX() == player->GetTileX() && hero->GetTileY() == player->GetTileY()) {
            hero->DoActivity(invite);
        } else {
            hero->StartMove(PathSeek::Position(player->GetTileX(), player->GetTileY()), false);
            hero->AppendActivity(invite);
        }
    }
    // Cleared even if the player was gone, so the next add counts as a first candidate again and
    // brings the box back through _UpdateData.
    m_list.clear();
    RaiseOperator(52, 0);
}

}  // namespace Dax
