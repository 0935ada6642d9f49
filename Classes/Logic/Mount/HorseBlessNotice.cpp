/*
 * Builds the warning from its layout and shows the bless number as digit pictures centred on a
 * bar. Create runs _Init and hands out a window only when its required widgets are bound and it
 * has been placed; from then on SetBless redraws both number and bar. The drawing and the
 * percentage come from DrawBlessDigits and BlessPercent, which the advancement panel also uses, so
 * the two windows agree. The buttons change no state here: their handlers just post a message.
 */
#include "Logic/Mount/HorseBlessNotice.h"

#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Mount/HorseLayerUp.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/COtherShow.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CHorseBlessNotice::kLayout = "ui/player_mounts_zqjjts.ui";

namespace {

const char* const kLog = "HorseBlessNotice";
const char* const kBlessEffect = "animation/effect/ui/272/";

} // namespace

// A constructor cannot return a failure, so _Init reports it with a bool. The destructor therefore
// has to cope with an object that stopped at any step of _Init, which the null member initialisers
// make possible.
CHorseBlessNotice* CHorseBlessNotice::Create()
{
    CHorseBlessNotice* notice = new CHorseBlessNotice();
    if (!notice->_Init()) {
        delete notice;
        return nullptr;
    }
    return notice;
}

CHorseBlessNotice::~CHorseBlessNotice()
{
    delete m_pBlessEffect;
    m_pBlessEffect = nullptr;
    if (m_pBlessBatch) {
        // Two references end here: detaching drops the one the parent holds, and release drops the
        // one taken with retain in _Init.
        m_pBlessBatch->removeFromParent();
        m_pBlessBatch->release();
        m_pBlessBatch = nullptr;
    }
    m_window.Close();
    // The panel adds the sheet again when it next needs a stage name picture.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(CHorseLayerUp::kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey("ui/mounts.pvr");
}

bool CHorseBlessNotice::_Init()
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(CHorseLayerUp::kSheet);
    if (!m_window.Load(kLayout)) {
        engine::Log::print(kLog, "CHorseBlessNotice::_Init Create Form fail!");
        return false;
    }
    static const struct {
        const char* name;
        int text;
        bool wraps;
    } kTexts[] = {{"mounts_btn_shzs_u1", 100210102, false}, {"mounts_btn_jxjj_u1", 100210103, false},
                  {"static_txt_6", 100210104, true},        {"static_txt_5", 100210105, false},
                  {"static_txt_4", 100210106, true},        {"static_txt_3", 100210107, false},
                  {"static_txt_2", 100210108, true},        {"static_txt_1", 100210109, false},
                  {"static_txt_wzxx", 100210110, false}};
    CLanguageWords* words = CLanguageWords::GetInstance();
    for (const auto& t : kTexts) {
        CStaticText* text = m_window.Find<CStaticText>(t.name);
        if (!text)
            continue;
        const std::string word = words ? words->GetLanguageData(t.text) : std::string();
        // A missing word is reported and the layout's own text stays, so one absent entry does not
        // stop the window.
        if (word.empty())
            ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", t.text);
        else
            text->SetText(word);
        if (t.wraps)
            text->SetReturnWidth(text->getContentSize().width);
    }
    m_window.Bind("mounts_btn_jxjj_u1", m_pGoOn);
    m_window.Bind("mounts_btn_shzs_u1", m_pCancel);
    m_window.Bind("currency_frame_load1", m_pProgress);
    m_window.Bind("currency_no_2_01", m_pBlessHolder);
    // This check covers all four Bind calls above; the lines after it use the pointers without
    // testing them again.
    if (!m_window.AllBound()) {
        engine::Log::print(kLog, "CHorseBlessNotice::_Init m_pBlessBatch==%x, m_pProgress==%x, pImage==%x!", 1u,
                           m_pProgress ? 1u : 0u, m_pBlessHolder ? 1u : 0u);
        return false;
    }
    // The listener takes a handler typed on the base class, so the derived methods are cast. That
    // holds because the object passed along is this very CHorseBlessNotice.
    typedef void (CObjectBase::*Handler)(CWidget*);
    m_pGoOn->SetEventListener(this, static_cast<Handler>(&CHorseBlessNotice::_GoOnStageUp));
    m_pCancel->SetEventListener(this, static_cast<Handler>(&CHorseBlessNotice::_CancelStageUp));
    m_pBlessHolder->SetImage(std::string());
    engine::Node* parent = m_pProgress->getParent();
    if (!parent) {
        engine::Log::print(kLog, "CHorseBlessNotice::_Init pParent must be not NULL");
        return false;
    }
    m_pBlessBatch = engine::Node::create();
    // Our own reference keeps the pointer valid for SetBless and the destructor, whatever the
    // parent does with its children.
    m_pBlessBatch->retain();
    m_pBlessBatch->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // The holder gives the starting place. DrawBlessDigits keeps its y and works out a new x from
    // the bar each time.
    m_pBlessBatch->setPosition(m_pBlessHolder->getPosition());
    parent->addChild(m_pBlessBatch, 3);
    m_pBlessEffect = CAniOtherShow::create(kBlessEffect);
    // The effect is decoration: without it the warning is logged and still opens.
    if (m_pBlessEffect) {
        SEffectInfo info;
        if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
            effects->GetEffectInfoByKey(kBlessEffect, info);
        engine::Node* node = m_pBlessEffect->GetNode();
        const engine::Size size = m_pProgress->getContentSize();
        node->setScale(info.Scale);
        // Half the size is added to the bar's position to reach its middle: a bar at x 100 and 200
        // wide puts the effect at x 200.
        node->setPosition(engine::Vec2(m_pProgress->getPosition().x + size.width / 2,
                                       m_pProgress->getPosition().y + size.height / 2));
        parent->addChild(node);
        m_pBlessEffect->OnPlayAnimation(info.ActionID, 0, -1, 0, 0.12f);
        m_pBlessEffect->SetKeyWords(kBlessEffect);
    } else {
        engine::Log::print(kLog, "CHorseBlessNotice::_Init the bless effect is missing");
    }
    CRole* hero = CRole::GetInstance();
    // Must follow the creation of the batch, since DrawBlessDigits draws nothing without one. With
    // no hero the number shown is 0.
    SetBless(hero ? hero->GetHorseAdvancedBless() : 0);
    return m_window.Place();
}

// The bar's share is taken against the maximum of the hero's current stage, looked up anew on each
// call.
void CHorseBlessNotice::SetBless(int bless)
{
    DrawBlessDigits(m_pBlessBatch, m_pProgress, bless, m_vecBlessFrames);
    if (m_pProgress)
        m_pProgress->SetPercentage(BlessPercent(bless));
}

void CHorseBlessNotice::_GoOnStageUp(CWidget*) { SendMsg(MsgId::kHorseBlessNoticeClose, nullptr, 0); }

// Posts the same message as the panel's own close button does when no bless value is held. The
// panel owns this warning and drops it in its destructor.
void CHorseBlessNotice::_CancelStageUp(CWidget*) { SendMsg(MsgId::kHorseLayerUpClose, nullptr, 0); }

} // namespace Dax
