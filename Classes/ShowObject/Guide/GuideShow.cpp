// How a tutorial step is drawn.
#include <vector>

#include "Config/EffectInfoMgr.h"
#include "Engine/Action.h"
#include "Engine/BlendFunc.h"
#include "Engine/Sprite.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "OS/Clock.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/Guide/GameGuide.h"
#include "ShowObject/SceneMgr.h"
#include "SDK/core/CLoging.h"
#include "Utility/IntRange.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// Effects placed on the screen use the first value; children of a host form use the second; the
// bubble of a step with a mask uses the third wherever it is placed.
enum { kEffectScreenZ = 1500, kHostZ = 500, kMaskBubbleZ = 20001 };
const unsigned int kOneMinusDstColor = 0x0307;

// The first of the comma-separated forms that is open and visible.
CWidgetForm* FirstOpenForm(const std::string& names)
{
    // The order of the names is the priority: for "a,b" with a hidden and b visible, b is
    // returned. Null means that no listed form is open, the list is empty or there is no widget
    // manager.
    CWidgetMgr* windows = CWidgetMgr::GetInstance();
    if (!windows || names.empty())
        return nullptr;
    std::vector<std::string> list;
    stringsplitString(names, ',', list);
    for (const std::string& name : list) {
        CWidgetForm* form = windows->getWidgetForm(name);
        if (form && form->isVisible())
            return form;
    }
    return nullptr;
}

engine::Vec2 Physical(const engine::Vec2& p)
{
    return engine::Vec2(PixelToPhysical(p.x), PixelToPhysical(p.y));
}

// Falls back to 1, which leaves positions unchanged, when there are no settings.
float UIScale()
{
    CSystemSetting* setting = CSystemSetting::GetInstance();
    return setting ? setting->GetScale() : 1.f;
}

// Undoes the retain made when the node was drawn. The node leaves its parent first, while that
// reference still keeps it alive, and the caller's pointer is cleared so that a second call does
// nothing.
void Detach(engine::Node*& node)
{
    if (!node)
        return;
    node->removeFromParentAndCleanup(true);
    node->release();
    node = nullptr;
}

} // namespace

// Shows a step: closes what it excludes, enters it in m_shown, works out its host and positions,
// draws it and files the record in m_displays. The first showing converts the table's points in
// place and sets bResolved; later showings reuse the converted values.
void CGameGuide::OpenShow(int id, Guide_struct* step)
{
    if (!step)
        return;
    CloseEffect* record = new CloseEffect();
    // Runs before the step enters m_shown, so a step newly shown is not among those its own
    // exclusion closes.
    CloseByCloseLevel(step->nExclude);
    // Clears an earlier drawing of the same id, which would otherwise stay on screen beside the
    // new one.
    CloseEffectByID(id);
    m_shown[id] = step;
    // A changed number lets code that is closing the step notice that it was shown again in the
    // meantime.
    ++m_showSerial[id];
    const SGuideLinks& links = GuideLinks();
    if (step->nIsStrange > 0 && step->nCloseOperator != kNoJumpLock && links.pAddJumpLock)
        links.pAddJumpLock();
    const int now = static_cast<int>(os::WallMillis() / 1000);
    step->nStrangeDeadline = now + kMaskSeconds;

    CWidgetMgr* windows = CWidgetMgr::GetInstance();
    // The points are already converted, and doing it twice would scale and shift them again. Only
    // the host is looked up afresh, since the form may have been closed since.
    if (step->bResolved) {
        CWidgetForm* host = FirstOpenForm(step->strRootUI);
        record->pHost = host;
        if (!host || step->nSameLayer < 1) {
            record->pHost = windows;
            step->bOnScreen = true;
        }
    } else {
        step->bOnScreen = false;
        if (step->nIsStrange != 0) {
            // Mask steps lock the jump twice at their first showing, as they always have.
            if (step->nCloseOperator != kNoJumpLock && links.pAddJumpLock)
                links.pAddJumpLock();
            // Moves the hole from the table's origin to the form and, if named, its button: a form
            // at (100, 50) after conversion, a button at (20, 10) and a table origin of (5, 5)
            // give (125, 65). If no form is open, the table's rectangle is used as it stands.
            if (CWidgetForm* form = FirstOpenForm(step->strStrangeUI)) {
                engine::Vec2 origin(PhysicalToPixel(form->getPositionX()), PhysicalToPixel(form->getPositionY()));
                if (!step->strStrangeBtn.empty())
                    if (CWidget* button = form->GetChild(step->strStrangeBtn)) {
                        origin.x += button->getPositionX();
                        origin.y += button->getPositionY();
                    }
                step->strangeRect.origin.x += origin.x;
                step->strangeRect.origin.y += origin.y;
            }
            if (links.pMaskOpen)
                links.pMaskOpen(step->strangeRect);
        }
        CWidgetForm* host = nullptr;
        if (!step->strRootUI.empty()) {
            host = FirstOpenForm(step->strRootUI);
            if (host) {
                // On the same layer the effect and bubble become children of the host, so their
                // points stay relative to it. A guide point found in the form replaces the table's
                // effect point altogether.
                if (step->nSameLayer > 0) {
                    step->txtPoint = Physical(step->txtPoint);
                    CGuidePoint* anchor = dynamic_cast<CGuidePoint*>(host->GetChild(step->strRootGuidePoint));
                    step->uiPoint = anchor ? anchor->getPosition() : Physical(step->uiPoint);
                } else {
                    // Otherwise the drawing goes on the screen, so the points are made absolute.
                    // With the host at (200, 100), its anchor at (30, 40) and a converted offset
                    // of (5, 5), the effect lands at (235, 145).
                    engine::Vec2 base = host->getPosition();
                    if (!step->strRootGuidePoint.empty())
                        if (CWidget* anchor = host->GetChild(step->strRootGuidePoint)) {
                            base.x += anchor->getPositionX();
                            base.y += anchor->getPositionY();
                        }
                    const engine::Vec2 effect = Physical(step->uiPoint);
                    const engine::Vec2 text = Physical(step->txtPoint);
                    step->uiPoint = engine::Vec2(effect.x + base.x, effect.y + base.y);
                    step->txtPoint = engine::Vec2(text.x + base.x, text.y + base.y);
                }
            }
        } else {
            step->uiPoint = Physical(step->uiPoint);
            step->txtPoint = Physical(step->txtPoint);
        }
        if (step->nItemID > 0) {
            if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
                // The answer is read from m_bagCell straight after the dispatch, so
                // getBackCellByItemEvent has to run inside this call.
                CBackpacketCellRequestEvent ask;
                ask.nItemId = step->nItemID;
                bus->DispatchEvent(ask);
            }
            // An empty rectangle means that no cell was found, and the points then stay where they
            // are.
            if (!m_bagCell.equals(engine::Rect())) {
                step->uiPoint.x += m_bagCell.origin.x;
                step->uiPoint.y += m_bagCell.origin.y;
                step->txtPoint.x += m_bagCell.origin.x;
                step->txtPoint.y += m_bagCell.origin.y;
            }
        }
        record->pHost = host;
        if (!host || step->nSameLayer < 1) {
            record->pHost = windows;
            step->bOnScreen = true;
        }
        step->bResolved = true;
    }
    showChangXiuTe(step, record);
    // The table's seconds can be as large as an int: summed in 64 bits, held at the far end.
    if (step->nCloseType == 3 || step->nCloseType == 0)
        record->nDeadline = ClampToInt(static_cast<long long>(now) +
                                       (step->nCloseOperator > 0 ? step->nCloseOperator : kDefaultCloseSeconds));
    // A listener of the bag answer may have shown this step again meanwhile.
    CloseEffect*& slot = m_displays[id];
    if (slot && slot != record) {
        CloseEffect* old = slot;
        Detach(old->pEffect);
        // Detach takes a reference to a Node pointer, to which a CWidgetForm pointer cannot bind,
        // hence the copy.
        engine::Node* bubble = old->pBubble;
        Detach(bubble);
        delete old;
    }
    slot = record;
}

// Draws the effect, the bubble and the picture of a step, each only if the step names it. The
// effect and bubble are retained into the record, and CloseEffectByID gives those references back.
void CGameGuide::showChangXiuTe(Guide_struct* step, CloseEffect* record)
{
    if (!step || !record)
        return;
    CWidgetMgr* windows = CWidgetMgr::GetInstance();
    // A host that is no form sends the drawing to the screen. From here on, bOnScreen being false
    // guarantees that hostForm is not null, which the code below relies on without testing.
    CWidgetForm* hostForm = step->bOnScreen ? nullptr : dynamic_cast<CWidgetForm*>(record->pHost);
    if (!step->bOnScreen && !hostForm)
        step->bOnScreen = true;
    if (!step->strResFile.empty()) {
        SEffectInfo info;
        if (CEffectInfoMgr* table = CEffectInfoMgr::GetInstance())
            table->GetEffectInfoByKey(step->strResFile, info);
        CNewAnimation* effect =
            CNewAnimation::AnimationWithFile("animation/effect/" + step->strResFile + "/", false, true, false);
        if (effect) {
            engine::Vec2 at = step->uiPoint;
            // The effect joins the scene's layer here and not a form, so the UI scale is applied
            // by hand: at scale 1.5 the point (100, 40) becomes (150, 60).
            if (step->bOnScreen)
                at = engine::Vec2(at.x * UIScale(), at.y * UIScale());
            effect->setPosition(at);
            effect->setAnchorPoint(engine::Vec2(0.f, 0.f));
            // The source is weighted by one minus the colour beneath and then added to it, so the
            // picture brightens without passing white: 0.5 over 0.5 gives 0.75.
            if (info.Blend == 1)
                effect->setBlendFunc(engine::BlendFunc(kOneMinusDstColor, engine::BlendFunc::kOne));
            // Zero and positive counts all become -1, while a negative count is passed on as it
            // is.
            const int loops = info.Loop >= 0 ? -1 : info.Loop;
            effect->setScale(info.Scale);
            effect->OnPlay(info.ActionID, 0, loops, 0, 0.2f);
            // The record's own reference keeps the pointer valid even if no scene takes the effect
            // or its parent lets it go first.
            effect->retain();
            record->pEffect = effect;
            if (step->bOnScreen) {
                if (CSceneMgr* scene = CSceneMgr::GetInstance())
                    scene->AddChild(effect, ELayer_UI, kEffectScreenZ);
            } else {
                hostForm->addChild(effect, kHostZ);
            }
        }
    }
    const int z = step->nIsStrange > 0 ? kMaskBubbleZ : kHostZ;
    auto place = [&](CWidgetForm* bubble) {
        if (step->bOnScreen) {
            if (windows)
                windows->addChild(bubble, z);
        } else {
            hostForm->addChild(bubble, z);
        }
    };
    if (!step->strText.empty()) {
        if (CWidgetForm* bubble = CWidgetForm::Node(step->strOpenTile.c_str())) {
            bubble->retain();
            record->pBubble = bubble;
            if (CStaticText* text = dynamic_cast<CStaticText*>(bubble->GetChild("txt_wenzi"))) {
                // The width is read before the text is set, so it is the one the layout gave and
                // not that of the new text.
                text->SetReturnWidth(text->getContentSize().width);
                text->SetText(step->strText);
                text->SetIsTouched(false);
            }
            // With the value 2 the bubble stays where its layout puts it.
            if (step->nSameLayer != 2)
                bubble->setPosition(step->txtPoint);
            bubble->setAnchorPoint(engine::Vec2(0.f, 0.f));
            bubble->setVisible(true);
            place(bubble);
        }
    }
    if (!step->strPicture.empty()) {
        // A step with text has its bubble already, and the picture goes into that one. Only a step
        // without text needs a bubble made here, which takes the text point whatever nSameLayer
        // says.
        if (!record->pBubble) {
            if (CWidgetForm* bubble = CWidgetForm::Node(step->strOpenTile.c_str())) {
                bubble->retain();
                record->pBubble = bubble;
                bubble->setPosition(step->txtPoint);
                bubble->setVisible(true);
                bubble->setAnchorPoint(engine::Vec2(0.f, 0.f));
                place(bubble);
            }
        }
        if (record->pBubble)
            if (CIcon* icon = dynamic_cast<CIcon*>(record->pBubble->GetChild("tu_nvren")))
                if (engine::Sprite* picture = engine::Sprite::create(step->strPicture)) {
                    picture->setFlipX(step->strBackPic == "1");
                    icon->SetBackImage(picture);
                }
    }
    if (record->pBubble && (step->movePoint.x != 0.f || step->movePoint.y != 0.f)) {
        // One second out and one second back along the same vector, so the bubble returns to its
        // start in each round and does not drift.
        const engine::Vec2 back(-step->movePoint.x, -step->movePoint.y);
        record->pBubble->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(1.f, step->movePoint), engine::MoveBy::create(1.f, back))));
    }
}

void CGameGuide::CloseEffectByID(int id)
{
    auto it = m_displays.find(id);
    if (it == m_displays.end())
        return;
    CloseEffect* record = it->second;
    // The entry goes before the nodes are taken down, so a nested close of the same id finds
    // nothing and cannot free the record twice.
    m_displays.erase(it);
    if (!record)
        return;
    Detach(record->pEffect);
    if (record->pBubble) {
        if (CWidgetMgr* windows = CWidgetMgr::GetInstance())
            windows->removeChild(record->pBubble, true);
        engine::Node* bubble = record->pBubble;
        record->pBubble = nullptr;
        // The bubble may hang on a host form instead of the widget manager; this removes it from
        // any parent it still has and returns the record's reference.
        Detach(bubble);
    }
    delete record;
}

void CGameGuide::getBackCellByItemEvent(Event& event)
{
    CBackpacketCellBackEvent* back = dynamic_cast<CBackpacketCellBackEvent*>(&event);
    if (!back)
        return;
    // Keeps only the cell's position, as OpenShow uses nothing else. A failed search stores the
    // empty rectangle, so the cell of an earlier request is not used again.
    m_bagCell = back->nFound ? engine::Rect(back->fX, back->fY, 0.f, 0.f) : engine::Rect();
}

} // namespace Dax
