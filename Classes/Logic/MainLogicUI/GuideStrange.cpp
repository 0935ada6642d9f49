/*
 * Covers the screen with four dark forms around a rectangle and puts a framed, touch-transparent
 * form over the rectangle itself. openUI turns design pixels into physical ones, builds the hole
 * first and then the pieces, all through CreateFrom; CloseUI takes everything down, and openUI
 * calls it whenever a hole is still up. The countdown label is made on the first showTime and
 * hangs on the left piece if there is one, so it depends on what openUI built.
 */
#include "Logic/MainLogicUI/GuideStrange.h"

#include <cmath>
#include <string>

#include "Engine/Layer.h"
#include "Engine/NinePatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "ShowObject/SceneMgr.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/gui/WidgetParam.h"
#include "Utility/Utility.h"

using Dax::CStaticText;
using Dax::CWidget;
using Dax::CWidgetForm;

const char* const CGuideStrange::kLayout = "ui/hintmap_huadong.ui";
const char* const CGuideStrange::kFrame = "ui/yindao_kecaozuo.pvr.ccz";
const char* const CGuideStrange::kPieceNames[kPieceCount] = {"100_form", "200_form", "300_form", "400_form"};

namespace {
const unsigned char kDarkOpacity = 129;
const unsigned int kTimeAlign = 4;
const int kUiLayer = 2;

engine::Rect Physical(const engine::Rect& r) {
    return engine::Rect(PixelToPhysical(r.origin.x), PixelToPhysical(r.origin.y),
                        PixelToPhysical(r.size.width), PixelToPhysical(r.size.height));
}
}  // namespace

CGuideStrange::CGuideStrange() {}

CGuideStrange::~CGuideStrange() { CloseUI(); }

// On success the caller owns one reference, taken by the retain below, and must release it once
// the form is stored; openUI does so right after each reset. A null result carries no reference.
CWidgetForm* CGuideStrange::CreateFrom(const engine::Rect& rect, int z, bool dark) {
    Dax::CWidgetMgr* registry = Dax::CWidgetMgr::GetInstance();
    if (!registry) return nullptr;
    CWidgetForm* form = CWidgetForm::Node(kLayout);
    if (!form) return nullptr;
    form->retain();
    if (dark) {
        if (engine::ColorLayer* shade =
                engine::ColorLayer::create(engine::Color4B(0, 0, 0, kDarkOpacity), rect.size.width, rect.size.height)) {
            shade->setPosition(0.f, 0.f);
            form->addChild(shade);
        }
        // The handler is empty on purpose of the mask: a tap on a dark piece ends there without
        // effect.
        form->SetClickEventListener(this, &CGuideStrange::OnClickFrom);
    } else {
        // The hole takes no touch: it goes on to the window below.
        form->SetIsEnable(false);
    }
    form->SetIsPassMsg(false);
    form->setContentSize(rect.size);
    form->setPosition(rect.origin);
    registry->addChild(form, z);
    return form;
}

void CGuideStrange::OnClickFrom(CWidget* widget) { (void)widget; }

void CGuideStrange::openUI(const engine::Rect& rect) {
    // Closing comes before the test for the empty rectangle, so openUI with (0, 0, 0, 0) also
    // takes down a mask that is up.
    if (m_pHoleForm) CloseUI();
    if (rect.origin.x == 0 && rect.origin.y == 0 && rect.size.width == 0 && rect.size.height == 0) return;

    float screenW = 960.f, screenH = 640.f;
    if (Dax::CSystemSetting* settings = Dax::CSystemSetting::GetInstance()) {
        // Dividing the resolution by the scale gives the screen in design pixels, the unit of the
        // rectangle: 1920 x 1280 at scale 2 becomes 960 x 640. A scale of 0 or less counts as 1,
        // which avoids a division by zero.
        const float scale = settings->GetScale() > 0 ? settings->GetScale() : 1.f;
        screenW = settings->getResolutionSize().width / scale;
        screenH = settings->getResolutionSize().height / scale;
    }
    const float W = PixelToPhysical(screenW);
    const float H = PixelToPhysical(screenH);
    m_hole = Physical(rect);

    CWidgetForm* hole = CreateFrom(m_hole, kHoleZ, false);
    if (!hole) return;
    m_pHoleForm.reset(hole);
    hole->release();  // CreateFrom's retain; the RefPtr keeps it now

    if (engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kFrame)) {
        engine::SpriteFrame* frame = engine::SpriteFrame::create(texture, Physical(engine::Rect(0, 0, 64, 64)));
        // The inner rectangle leaves a rim of 10 on each side of the 64 x 64 picture (10 + 44 +
        // 10), so the corners keep their size while the middle stretches to the hole.
        engine::NinePatch* border =
            frame ? engine::NinePatch::createWithSpriteFrame(frame, Physical(engine::Rect(10, 10, 44, 44))) : nullptr;
        if (border) {
            border->setContentSize(m_hole.size);
            border->setPosition(0.f, 0.f);
            border->setAnchorPoint(engine::Vec2(0.f, 0.f));
            hole->addChild(border, 2);
        }
    }

    const float minX = m_hole.getMinX(), minY = m_hole.getMinY(), maxX = m_hole.getMaxX(), maxY = m_hole.getMaxY();
    // The four areas meet without overlapping, as doubled shade would look darker. With physical
    // equal to design pixels, a 960 x 640 screen and a hole at (100, 200) of 300 x 100, they are
    // (0, 300, 400, 340), (0, 0, 100, 300), (100, 0, 860, 200) and (400, 200, 560, 440). The order
    // must match kPieceNames, and showTime relies on index 1 being the left one.
    const engine::Rect pieces[kPieceCount] = {
        engine::Rect(0, maxY, maxX, std::fabs(H - maxY)),
        engine::Rect(0, 0, minX, maxY),
        engine::Rect(minX, 0, W - minX, minY),
        engine::Rect(maxX, minY, W - maxX, H - minY),
    };
    for (int i = 0; i < kPieceCount; ++i) {
        // A hole touching a screen edge leaves an area without width or height; its entry stays
        // null.
        if (!(pieces[i].size.width > 0 && pieces[i].size.height > 0)) continue;
        CWidgetForm* piece = CreateFrom(pieces[i], kPieceZ, true);
        if (!piece) continue;  // that area stays open
        piece->SetName(kPieceNames[i]);
        m_pPieces[i].reset(piece);
        piece->release();
    }
}

void CGuideStrange::showTime(int seconds) {
    if (seconds < 0) return;
    const std::string text = std::to_string(seconds);
    if (m_pTime) {
        m_pTime->SetText(text);
        return;
    }
    Dax::StaticTextParam param;
    param.text = text;
    param.color = engine::Color3B(255, 255, 255);
    param.align = kTimeAlign;
    param.returnWidth = PixelToPhysical(100);
    CStaticText* label = CStaticText::Node(&param);
    if (!label) return;
    m_pTime.reset(label);
    // The left piece is missing when the hole starts at x = 0 or no mask is open; the label then
    // goes to the scene's layer.
    if (CWidgetForm* left = m_pPieces[1].get())
        left->addChild(label);
    else if (Dax::CSceneMgr* scene = Dax::CSceneMgr::GetInstance())
        scene->AddChild(label, kUiLayer, 0);
}

// Each part is tested for null, so a partly built mask can be closed and a second call finds
// nothing to do.
void CGuideStrange::CloseUI() {
    if (m_pTime) {
        m_pTime->removeFromParentAndCleanup(true);
        m_pTime.reset();
    }
    m_hole = engine::Rect(0, 0, 0, 0);
    if (m_pHoleForm) {
        m_pHoleForm->removeFromParentAndCleanup(true);
        m_pHoleForm.reset();
    }
    for (auto& piece : m_pPieces) {
        if (!piece) continue;
        piece->removeFromParentAndCleanup(true);
        piece.reset();
    }
}
