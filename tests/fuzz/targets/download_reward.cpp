// The download-reward readers: the table "res/d_phone_update.res" (as a file, first
// byte 0, or as inflated content, 1), a reward text (2) and the claimed index 138104
// handed to the reward window (3). Whatever the bytes, nothing reads past them, the
// rows stay sorted highest first and no more rows are kept than the data can hold.

#include <memory>
#include <string>
#include <vector>

#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "FuzzSupport.h"
#include "Logic/DownloadReward/CLoadResRewardUI.h"
#include "Logic/DownloadReward/LoadResRewardDataMgr.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace {

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        table.AddRow(fixtures::LayoutRow(columns, {{1, 1001}, {2, "item"}, {3, 2}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, 2002}, {2, "equip"}, {3, 1}}));
        if (!table.WriteFile(fuzz::AssetRoot() + "/res/d_item.res")) fuzz::Fail("item table not written");
        new Dax::CTempletMgr();
        if (!Dax::CTempletMgr::GetInstance()->Init()) fuzz::Fail("item table not loaded");
        new Dax::CLoadResRewardDataMgr();
        Dax::CLoadResRewardDataMgr::SetBaseVersionSource([](std::string& v) {
            v = "1.2.0";
            return true;
        });
        return true;
    }();
    (void)s_done;
}

void CheckRows(size_t inputSize)
{
    std::vector<Dax::LoadRewardData*>& rows = Dax::CLoadResRewardDataMgr::GetInstance()->GetRewardList();
    fuzz::Check(rows.size() <= inputSize / 24 + 1, "more rows than the data holds");
    for (size_t i = 1; i < rows.size(); ++i)
        fuzz::Check(rows[i - 1]->index >= rows[i]->index, "rows out of order");
    for (const Dax::LoadRewardData* row : rows)
        fuzz::Check(row->rewards.size() <= row->version.size() + row->description.size() + 4096,
                    "rewards out of nothing");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const uint8_t kind = in.Byte();
    Dax::CLoadResRewardDataMgr* table = Dax::CLoadResRewardDataMgr::GetInstance();
    switch (kind % 4) {
    case 0:
        fuzz::WriteAsset(Dax::CLoadResRewardDataMgr::kTableFile, in.Rest(), in.RestSize());
        table->Init();
        CheckRows(static_cast<size_t>(-1) / 2);
        if (!table->GetRewardList().empty()) fuzz::Reached();
        break;
    case 1: {
        // Copied so that a read past the input is a read past an allocation.
        std::vector<unsigned char> content(in.Rest(), in.Rest() + in.RestSize());
        // A refused table keeps the rows of an earlier input: only a read one is bounded by these bytes.
        const bool read =
            table->ParseTable(content.empty() ? nullptr : content.data(), static_cast<unsigned int>(content.size()));
        CheckRows(read ? content.size() : static_cast<size_t>(-1) / 2);
        if (read) fuzz::Reached();
        break;
    }
    case 2: {
        const std::string text(reinterpret_cast<const char*>(in.Rest()), in.RestSize());
        std::vector<Dax::CItem*> items;
        Dax::CLoadResRewardDataMgr::ParseRewardText(text, items);
        fuzz::Check(items.size() <= text.size() / 2 + 1, "more items than the text holds");
        if (!items.empty()) fuzz::Reached();
        for (Dax::CItem* item : items)
            delete item;
        break;
    }
    default: {
        const int before = table->GetAlreadyMaxRewardIndex();
        std::vector<unsigned char> payload(in.Rest(), in.Rest() + in.RestSize());
        Dax::CLoadResRewardUI window;
        window.MessageProc(138104, payload.empty() ? nullptr : payload.data(),
                           static_cast<unsigned int>(payload.size()));
        if (payload.size() < 4)
            fuzz::Check(table->GetAlreadyMaxRewardIndex() == before, "a short 138104 changed the index");
        else if (table->GetAlreadyMaxRewardIndex() ==
                 static_cast<int>((uint32_t(payload[0]) << 24) | (uint32_t(payload[1]) << 16) |
                                  (uint32_t(payload[2]) << 8) | payload[3]))
            fuzz::Reached();
        break;
    }
    }
    table->WillOpenRewardUI();
    fuzz::AfterInput();
    return 0;
}
