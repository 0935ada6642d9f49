// The buff and portrait messages of a defender (113102–113105, 103124) with a buff table:
// whatever the bytes, nothing reads past the message, a message too short for its entity id
// changes nothing, and every buff kept holds no more pairs than the message could carry.
// First byte picks the message.

#include <memory>

#include "EntityState.h"
#include "FuzzSupport.h"
#include "Config/BuffDataMgr.h"
#include "Eneity/Deffender.h"
#include "fixtures/ConfigLayouts.h"
#include "fixtures/ResWriter.h"

namespace {

class FuzzDeffender : public Dax::CDeffender {
public:
    FuzzDeffender() { _SetEntityID(7); }
    ~FuzzDeffender() override { _ReleaseDebuffRow(); }
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
};

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        std::vector<fixtures::BuffRow> rows;
        for (int id : {301, 302, 303}) {
            fixtures::BuffRow row;
            row.id = id;
            row.name = "buff" + std::to_string(id);
            row.kind = id == 303 ? 2 : 1;
            row.mark = id == 302 ? "words" : "";
            rows.push_back(row);
        }
        if (!fixtures::WriteBytes(fuzz::AssetRoot() + "/res/d_buff.res", fixtures::BuffTable(rows).Compressed()))
            fuzz::Fail("buff table not written");
        new Dax::CBuffDataMgr();
        if (Dax::CBuffDataMgr::GetInstance()->Init() <= 0) fuzz::Fail("buff table not loaded");
        return true;
    }();
    (void)s_done;
}

const unsigned kIds[] = {113102, 113103, 113104, 113105, 103124};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % 5];
    const size_t length = in.RestSize();

    std::unique_ptr<FuzzDeffender> defender(new FuzzDeffender());
    const std::vector<long long> before = fuzz::EntityState(*defender);
    defender->MessageProc(id, in.Rest(), static_cast<unsigned>(length));
    if (fuzz::EntityState(*defender) != before) fuzz::Reached();
    if (length < 8) fuzz::Check(defender->GetBuffList().empty(), "a message without its entity id kept a buff");
    for (const Dax::SBuffInfo& buff : defender->GetBuffList())
        fuzz::Check(buff.pairs.size() * 5 <= length, "a buff holds more pairs than the message carried");
    for (int i = 0; i < 3; ++i) defender->Update(1.5f);
    defender.reset();
    fuzz::AfterInput();
    return 0;
}
