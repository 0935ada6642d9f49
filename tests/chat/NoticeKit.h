#pragma once
// What the notice tests share on top of the HUD fixture: the notices' layouts and icon
// sheet in the assets, the notice logic the game world made, notices sent by the game
// server or posted as client 109101, and readers of what the tips, the report window
// and the announcement show.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CMarquee.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/Notice/GameNotice.h"
#include "Utility/Utility.h"
#include "loopback/NoticeMessages.h"
#include "ui/NoticeLayouts.h"

namespace noticetest {

using Dax::CGameNotice;
using Dax::ShowTextData;
using Dax::ShowTishiData;
using loopback::NoticeMessage;

// Row widgets of the report window, rows 1 to 3.
const char* const kRowNames[3] = {"static2_txt", "static1_txt", "static3_txt"};

inline NoticeMessage Notice(uint32_t id, uint8_t type, const std::string& text,
                            const std::vector<std::string>& params = {})
{
    NoticeMessage n;
    n.id = id;
    n.type = type;
    n.text = text;
    n.params = params;
    return n;
}

class NoticeTest : public hudtest::HudTest {
protected:
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::WriteNoticeAssets(m_assets));
        NoticeAssets();
    }
    // A test changes or removes layouts here, before the world starts.
    virtual void NoticeAssets() {}

    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/notice.plist");
        ASSERT_NE(Notices(), nullptr);
        engine::Log::clearEntries();
    }

    static CGameNotice* Notices() { return CGameNotice::GetInstance(); }

    // A notice from the game server, through the game world's routes; false when it did
    // not reach the main loop.
    bool FromServer(const NoticeMessage& notice) { return FromServer(notice.id, loopback::EncodeNotice(notice)); }
    bool FromServer(uint32_t id, const std::string& payload)
    {
        ServerSends(id, payload);
        const bool reached = UntilHandled(id);
        TakeHandled();
        return reached;
    }
    // A client notice as SendNoticeMsg posts it, handled on the next frame.
    void Posted(uint8_t type, const std::string& text)
    {
        Post(109101, loopback::EncodeNotice(Notice(109101, type, text)));
        Frames(1);
    }

    std::vector<std::string> TipTexts() const
    {
        std::vector<std::string> out;
        for (const ShowTextData* tip : Notices()->GetTips())
            out.push_back(tip->strText);
        return out;
    }
    const ShowTextData* NewestTip() const
    {
        return Notices()->GetTips().empty() ? nullptr : Notices()->GetTips().back();
    }
    static Dax::CStaticImage* IconOf(const ShowTextData* tip)
    {
        return tip && tip->window ? dynamic_cast<Dax::CStaticImage*>(tip->window->GetChild("icon")) : nullptr;
    }
    // The picture of a tip's icon, or "<no icon>" without the tip, its window or its icon.
    static std::string IconImage(const ShowTextData* tip)
    {
        Dax::CStaticImage* icon = IconOf(tip);
        return icon ? icon->GetStrImage() : std::string("<no icon>");
    }
    // The colours of the glyphs drawn for a tip's text last frame.
    std::vector<engine::Color3B> GlyphColours(const ShowTextData* tip) const
    {
        std::vector<engine::Color3B> out;
        if (tip && tip->pText)
            for (const engine::DrawOp& op : DrawnIn(tip->pText))
                if (op.kind == "sprite")
                    out.push_back(op.color);
        return out;
    }

    // "row:text" of each report entry, oldest first.
    std::vector<std::string> Rows() const
    {
        std::vector<std::string> out;
        for (const ShowTishiData* row : Notices()->GetReportRows())
            out.push_back(std::to_string(row->nRow) + ":" + row->strText);
        return out;
    }
    // The texts the three row widgets hold, rows 1 to 3.
    std::vector<std::string> RowWidgets() const
    {
        std::vector<std::string> out;
        Dax::CWidgetForm* report = Notices()->GetReportWindow();
        for (const char* name : kRowNames) {
            Dax::CStaticText* text = report ? dynamic_cast<Dax::CStaticText*>(report->GetChild(name)) : nullptr;
            out.push_back(text ? text->GetText() : "<missing>");
        }
        return out;
    }
    bool ReportShown() const
    {
        Dax::CWidgetForm* report = Notices()->GetReportWindow();
        return report && report->isVisible();
    }

    bool MarqueeShown() const
    {
        Dax::CMarquee* marquee = Notices()->GetMarquee();
        return marquee && marquee->isPlaying() && marquee->isVisible();
    }

    // Seconds on the wall clock without a frame.
    void Later(int seconds) { m_nowMs += seconds * 1000LL; }

    bool EngineLogged(const std::string& text) const
    {
        for (const engine::Log::Entry& e : engine::Log::entries())
            if (e.text.find(text) != std::string::npos)
                return true;
        return false;
    }
};

} // namespace noticetest
