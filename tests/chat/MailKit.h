#pragma once
// The mail logic on its layouts: messages of module 124 fed as the hub feeds them, the
// window's and the HUD button's widgets, and the requests the server got.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ChatMiscKit.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Logic/Mail/MailLogic.h"
#include "Logic/Mail/MailUI.h"
#include "loopback/MailRecords.h"
#include "ui/MailBoardLayouts.h"
#include "Engine/SpriteFrameCache.h"

namespace chattest {

class MailTest : public MiscTest
{
protected:
    MailTest()
    {
        for (int id = 106010001; id <= 106010005; ++id)
            m_textIds.push_back(id);
    }
    void SetUp() override
    {
        MiscTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(uiw::SaveMailAssets(m_root, m_layout));
        // The attachments' item boxes need the cell grid that the login's sheet carries in
        // the game.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency2.plist"));
        m_logic.reset(new Dax::CMailLogic());
    }
    void TearDown() override
    {
        m_logic.reset();
        MiscTest::TearDown();
    }

    void Feed(unsigned int id, const std::string& payload = std::string())
    {
        m_logic->MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    }

    // A list of n mails with ids from first up.
    static loopback::MailList List(int n, unsigned long long first = 100)
    {
        loopback::MailList list;
        for (int i = 0; i < n; ++i) {
            loopback::MailListEntry e;
            e.id = first + static_cast<unsigned long long>(i);
            list.entries.push_back(e);
        }
        return list;
    }
    static loopback::MailDetail Mail(unsigned long long id, std::vector<int> templates = {})
    {
        loopback::MailDetail mail;
        mail.id = id;
        mail.first = "from " + std::to_string(id);
        mail.second = "when " + std::to_string(id);
        mail.third = "text " + std::to_string(id);
        unsigned long long instance = id * 100;
        for (int t : templates) {
            loopback::MailAttachment a;
            a.instance = ++instance;
            a.templateId = t;
            a.count = t % 100;
            mail.attachments.push_back(a);
        }
        return mail;
    }

    Dax::CMailUI* Window() const { return m_logic->GetMailUI(); }
    Dax::CMainMailBtn* Button() const { return m_logic->GetMainMailBtn(); }
    std::string ButtonText() const
    {
        return Button() && Button()->GetText() ? Button()->GetText()->GetText() : "(no button)";
    }
    std::string Label(const char* name) const
    {
        Dax::CStaticText* text =
            Window() && Window()->GetForm() ? dynamic_cast<Dax::CStaticText*>(Window()->GetForm()->GetChild(name))
                                            : nullptr;
        return text ? text->GetText() : "(none)";
    }
    // The three texts of the shown mail.
    std::vector<std::string> Texts() const
    {
        return {Label("static_txt2"), Label("static_txt6"), Label("static_txt1")};
    }
    // The list buttons by their height, lowest first, as mail ids.
    std::vector<unsigned long long> ListedFromBottom() const
    {
        std::vector<std::pair<float, unsigned long long>> rows;
        for (const auto& entry : Window()->GetMailButtons())
            rows.emplace_back(entry.second->getPositionY(), entry.first);
        std::sort(rows.begin(), rows.end());
        std::vector<unsigned long long> out;
        for (const auto& row : rows)
            out.push_back(row.second);
        return out;
    }
    // Request bytes, as the server reads them.
    static std::string DetailAsk(unsigned long long id) { return loopback::MailDetailRequest(id); }
    static std::string Collect(unsigned long long id) { return loopback::MailCollectRequest(id); }

    uiw::MailBoardLayoutOptions m_layout;
    std::unique_ptr<Dax::CMailLogic> m_logic;
};

} // namespace chattest
