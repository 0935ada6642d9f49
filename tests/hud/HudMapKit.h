#pragma once
// The map-name cluster, the line list, the small HUD buttons and the questionnaire
// button in the game world: their layouts and ring folders in the assets, the line
// labels in the text table, taps through the game world (which lets the line list see
// every touch first) and the hub's pieces by member.

#include <string>
#include <vector>

#include "Engine/Action.h"
#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "HudFixture.h"
#include "Logic/MainLogicUI/LineBtnUI.h"
#include "Logic/MainLogicUI/RightTopUI/LineMapUILogic.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CWidget.h"
#include "anim/FigureWriter.h"
#include "fixtures/TransferWorld.h"
#include "ui/HudMapLayouts.h"

namespace hudtest {

inline std::string Int32(int v)
{
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i)
        s[i] = static_cast<char>((static_cast<unsigned>(v) >> (24 - 8 * i)) & 0xFF);
    return s;
}

// A 101124 of n lines with the values given (n values when none are given).
inline std::string LineList(short n, int values = -1)
{
    std::string s;
    s += static_cast<char>((static_cast<unsigned short>(n) >> 8) & 0xFF);
    s += static_cast<char>(static_cast<unsigned short>(n) & 0xFF);
    const int count = values < 0 ? n : values;
    for (int i = 0; i < count; ++i)
        s += Int32(1000 + i);
    return s;
}

class HudMapTest : public HudTest {
protected:
    void SetUp() override
    {
        HudTest::SetUp();
        for (int id = Dax::CLineMapUILogic::kFirstLineLabel;
             id < Dax::CLineMapUILogic::kFirstLineLabel + Dax::CLineMapUILogic::kLabelledLines; ++id)
            Word(id, "线" + std::to_string(id - Dax::CLineMapUILogic::kFirstLineLabel + 1));
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveLineMapAssets(m_assets, m_layoutOptions));
        ASSERT_TRUE(uiw::SaveSmallButtonAssets(m_assets, m_layoutOptions));
        ASSERT_TRUE(uiw::SaveSurveyButtonAssets(m_assets));
        if (!m_surveyTemplate.empty()) {
            ASSERT_TRUE(uiw::SaveBulletinConfig(m_assets, m_surveyTemplate));
        }
        // The world's texture table lists its own folders; the rings' are added to it.
        std::vector<std::string> folders = {"animation/playerwalk/21/", "animation/playerwalk/22/",
                                            "animation/playerwalk/1/",  "animation/playerwalk/2/",
                                            "animation/playerwalk/0/",  "animation/playerride/0/"};
        for (const char* key : fixtures::kTransferEffectKeys)
            folders.push_back(std::string("animation/effect/") + key + "/");
        if (m_rings) {
            for (const std::string& f : uiw::HudMapRingFolders())
                folders.push_back(f);
        }
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
    }

    // The maps of the world: the one map the hero enters, of m_mapId.
    std::vector<mapw::MapEntry> Maps() const override
    {
        mapw::MapEntry m;
        m.id = m_mapId;
        m.name = "map" + std::to_string(m_mapId);
        m.grid = mapw::MapGrid(40, 30);
        return {m};
    }

    template <class T>
    T* Piece(const char* member)
    {
        return static_cast<T*>(const_cast<void*>(Hub().FindPanel(member)));
    }
    Dax::CLineMapUILogic* Cluster() { return Piece<Dax::CLineMapUILogic>("m_pLineMapUILogic"); }
    static Dax::CLineBtnUI* Lines() { return Dax::CLineBtnUI::GetInstance(); }

    // A finger down and up at a design point, through the game world.
    void TapAt(engine::Vec2 at)
    {
        engine::Touch touch(0);
        touch.startAt(engine::Director::getInstance()->convertToUI(at));
        m_world->ccTouchBegan(&touch, nullptr);
        m_world->ccTouchEnded(&touch, nullptr);
    }
    // On the middle of the widget; false without one.
    bool Tap(Dax::CWidget* widget)
    {
        if (!widget)
            return false;
        const engine::Size& size = widget->getContentSize();
        TapAt(widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2)));
        return true;
    }

    // Runs the engine's actions and the hub for a span, in frames of dt.
    void Run(float seconds, float dt = 0.02f)
    {
        for (float t = 0; t < seconds - 0.0005f; t += dt)
            Pass(dt);
    }

    // The payload of the handled messages of an id since the last take, in order.
    std::vector<std::string> PayloadsOf(unsigned int id)
    {
        std::vector<std::string> out;
        for (const Handled& h : TakeHandled())
            if (h.id == id)
                out.push_back(h.payload);
        return out;
    }

    static std::string Bool(bool b) { return std::string(1, b ? '\1' : '\0'); }

    uiw::HudMapLayoutOptions m_layoutOptions;
    std::string m_surveyTemplate;
    bool m_rings = true;
    int m_mapId = kMapId;
};

} // namespace hudtest
