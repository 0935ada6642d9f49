#include "Logic/Login/CLoadingUI.h"

#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Layer.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CLoadingUI::kLayout = "ui/loading.ui";
const char* const CLoadingUI::kFormName = "form_load";
const char* const CLoadingUI::kSheet = "ui/login.plist";
const char* const CLoadingUI::kSheetTexture = "ui/login.pvr";
const char* const CLoadingUI::kNamesFile = "Config/database/randname.xml";

namespace {

const char* const kPicture = "currency_frame_71";
const char* const kPostForm = "form_post";

} // namespace

CLoadingUI::CLoadingUI() : m_pForm(nullptr), m_pPostForm(nullptr), m_bSheetHeld(false) {}

CLoadingUI::~CLoadingUI()
{
    Unregister();
    for (engine::Node* post : m_posts) {
        post->removeFromParentAndCleanup(true);
        post->release();
    }
    m_posts.clear();
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
        widgets->removeChild(kFormName);
    // A window still up (or one that failed to build) held its sheet: the sheet
    // must not outlive the world.
    if (m_bSheetHeld)
        _ReleaseSheet();
    m_pForm = nullptr;
    m_pPostForm = nullptr;
}

bool CLoadingUI::Initialize()
{
    LoadConfig();
    return _OnInitUI(kLayout);
}

void CLoadingUI::LoadConfig()
{
    for (int i = 0; i < 3; ++i) {
        m_nameLists[i].clear();
        m_nameLists[i] = StrSplit(LoadConfigRandName(kNamesFile, i), ",");
    }
}

std::string CLoadingUI::LoadConfigRandName(const char* path, int index)
{
    if (!path)
        return std::string();
    engine::Files* files = engine::Files::getInstance();
    const std::string full = files->fullPathForFilename(path);
    if (!files->isFileExist(full))
        return std::string();
    CXmlParser parser;
    if (!parser.LoadXmlResource(full))
        return std::string();
    std::string value;
    if (!parser.GetString(value, std::to_string(index), "name"))
        return std::string();
    return value;
}

const std::vector<std::string>& CLoadingUI::GetNameList(int index) const
{
    static const std::vector<std::string> none;
    return index >= 0 && index < 3 ? m_nameLists[index] : none;
}

bool CLoadingUI::_OnInitUI(const char* file)
{
    if (!file)
        return false;
    if (m_pForm)
        return true;
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (!widgets)
        return false;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_bSheetHeld = true;
    m_pForm = CWidgetForm::Node(file);
    if (!m_pForm)
        return false;

    CSystemSetting* settings = CSystemSetting::GetInstance();
    const engine::Size design =
        settings ? settings->getResolutionSize() : engine::Director::getInstance()->getWinSize();
    const float uiScale = settings && settings->GetScale() > 0.f ? settings->GetScale() : 1.f;
    float s = design.width / 960.f;
    if (CStaticImage* picture = dynamic_cast<CStaticImage*>(m_pForm->GetChild(kPicture))) {
        s = s / uiScale;
        m_pForm->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_pForm->setPosition(PixelToPhysical(design.width / 2 / uiScale), PixelToPhysical(design.height / 2 / uiScale));
        picture->setScale(s);
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size& content = m_pForm->getContentSize();
        picture->setPosition(content.width / 2, content.height / 2);
        engine::ColorLayer* black =
            engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255), PixelToPhysical(960), PixelToPhysical(640));
        if (black && s != 0.f) {
            black->setPosition(0, PixelToPhysical(design.height - 960) / 2 / s);
            m_pForm->addChild(black, -1);
        }
    }
    widgets->addChild(m_pForm, m_pForm->GetZValue());
    m_pPostForm = dynamic_cast<CWidgetForm*>(m_pForm->GetChild(kPostForm));
    return m_pPostForm != nullptr;
}

void CLoadingUI::_RemoveWindow(bool cleanup)
{
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
        widgets->removeChild(m_pForm, cleanup);
    m_pForm = nullptr;
    m_pPostForm = nullptr;
}

void CLoadingUI::OnSetIsVisible(bool visible)
{
    if (visible || !m_pForm)
        return;
    m_pForm->setVisible(false);
    _RemoveWindow(false);
    _ReleaseSheet();
}

void CLoadingUI::_ReleaseSheet()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    m_bSheetHeld = false;
}

void CLoadingUI::Destroy()
{
    if (!m_pForm)
        return;
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
        widgets->removeChild(kFormName);
    m_pForm = nullptr;
    m_pPostForm = nullptr;
}

} // namespace Dax
