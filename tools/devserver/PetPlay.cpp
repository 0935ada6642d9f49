/*
 * Writes the content for five demo pets and answers the pet requests from a kept set of owned
 * pets. tick comes first: at the hero's entry it fills m_pets with the two starting pets and sends
 * the list. After that answer looks a pet up by its instance id, or by template id for a new one,
 * changes the kept record and replies with the result. Both public methods take m_mutex for their
 * whole run, and the underscore helpers rely on it.
 */
#include "devserver/PetPlay.h"

#include <chrono>
#include <cstdio>
#include <vector>

#include "anim/AnimWriter.h"
#include "loopback/ProtocolServer.h"
#include "ui/ImageFixture.h"
#include "ui/PetLayouts.h"

namespace devserver {

namespace {

// Indexed by template id minus one, so ids run from 1 to 5. WritePetContent's loop and the range
// check of 110207 hold to the same bounds.
const char* const kNames[] = {"青鸾", "白狐", "赤兔", "玄龟", "紫貂"};

std::string Frame(uint32_t id, const fixtures::Bytes& payload)
{
    return loopback::EncodeServerFrame(id, std::string(payload.begin(), payload.end()));
}

void Say(const std::string& text)
{
    std::printf("devserver: %s\n", text.c_str());
    std::fflush(stdout);
}

// Most significant byte first, stopping where the payload ends. An empty payload gives 0, which no
// pet bears as its instance id, so the lookup fails and the request goes unanswered.
uint64_t ReadU64(const std::string& p, size_t at)
{
    uint64_t v = 0;
    for (size_t i = 0; i < 8 && at + i < p.size(); ++i)
        v = (v << 8) | static_cast<uint8_t>(p[at + i]);
    return v;
}

uint32_t ReadU32(const std::string& p, size_t at)
{
    uint32_t v = 0;
    for (size_t i = 0; i < 4 && at + i < p.size(); ++i)
        v = (v << 8) | static_cast<uint8_t>(p[at + i]);
    return v;
}

fixtures::PetInstRecord Pet(uint32_t templateId)
{
    fixtures::PetInstRecord p;
    p.templateId = templateId;
    // The instance id follows from the template, 88003 for template 3. That is unique as long as
    // the hero owns at most one pet of each template, which keying m_pets by template ensures.
    p.instanceId = 88000 + templateId;
    p.level = 10;
    return p;
}

}  // namespace

bool WritePetContent(const std::string& dir)
{
    fixtures::PetTables tables;
    for (uint32_t id = 1; id <= 5; ++id) {
        fixtures::PetInfoRow r;
        r.id = id;
        r.name = kNames[id - 1];
        r.portrait = static_cast<int>(id);
        r.maxLevel = 60;
        r.quality = static_cast<int>(id % 5);
        r.roleLevel = 5 * static_cast<int>(id);
        r.money = 1000 * static_cast<int>(id);
        r.needTask = -1;
        r.fitTimes = 3;
        r.fitsPerDay = 2;
        r.firstFit[0] = 20, r.firstFit[1] = 10, r.firstFit[4] = 100;
        r.fit[0] = 5, r.fit[1] = 3, r.fit[4] = 30;
        r.fitMoney = 100;
        r.talentSkill = 300 + static_cast<int>(id);
        r.shiftSkills = "310;311";
        r.skillSlots = 3;
        r.ml[0] = 8, r.ml[2] = 4, r.ml[4] = 50;
        r.mlPerDay = 2, r.mlMax = 10, r.mlZhenqi = 50, r.mlMoney = 200;
        tables.pets.push_back(r);
        // One row for each level up to maxLevel: raising that alone would leave levels with no
        // row. Key 3_10 holds 500 + 50 * 10 = 1000 hp and 20 + 3 * 10 = 50 attack.
        for (int level = 1; level <= 60; ++level) {
            fixtures::PetLevelRow l;
            l.key = std::to_string(id) + "_" + std::to_string(level);
            l.maxHp = 500 + 50 * static_cast<uint32_t>(level);
            l.attack = 20 + 3 * level;
            tables.levels.push_back(l);
        }
        if (!uiw::SaveBytes(dir + "/head/pet/pethead_" + std::to_string(id) + ".png.bt", uiw::TinyImage(32, 32)))
            return false;
    }
    std::vector<int> skills = {310, 311};
    // These are the talent skills 300 + id set above, and 310 and 311 the shift skills; a new pet
    // needs its skill added here too.
    for (int id = 301; id <= 305; ++id)
        skills.push_back(id);
    if (!tables.Write(dir) || !uiw::SavePetWindowAssets(dir, uiw::LayoutCuts(), skills))
        return false;
    for (const char* folder : {"animation/effect/ui/roleshow/pet/610/", "animation/effect/ui/309/"}) {
        animw::BSpriteWriter anim;
        const int module = anim.AddModule(0, 0, 60, 80);
        for (int action = 0; action <= 48; ++action)
            anim.AddSimpleAnimation({{module, 0, 0, 0}}, {2});
        if (!animw::WriteAnimFolder(dir, folder, anim, 1, 64))
            return false;
    }
    return true;
}

PetResponder& PetResponder::Shared()
{
    static PetResponder s_responder;
    return s_responder;
}

fixtures::PetInstRecord* PetResponder::_ByInstance(uint64_t instanceId)
{
    for (auto& entry : m_pets)
        if (entry.second.instanceId == instanceId)
            return &entry.second;
    return nullptr;
}

std::string PetResponder::_StartingList()
{
    m_pets.clear();
    m_pets[kFirstPet] = Pet(kFirstPet);
    m_pets[kSecondPet] = Pet(kSecondPet);
    std::vector<fixtures::PetInstRecord> list;
    for (const auto& entry : m_pets)
        list.push_back(entry.second);
    return Frame(110101, fixtures::PetListMessage(list));
}

void PetResponder::tick(loopback::ProtocolServer& game)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_timeline.Started(game))
        return;
    // _StartingList clears m_pets, and as an argument it runs whether or not Step sends. The flag
    // keeps it to one call; a second would wipe joined pets and training counts.
    if (!m_started) {
        m_started = true;
        m_timeline.Step(game, 0, std::chrono::milliseconds(0), _StartingList(),
                        "110101: the hero's two pets, 青鸾 and 赤兔");
    }
}

std::string PetResponder::answer(const loopback::ReceivedFrame& frame)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const std::string& p = frame.payload;
    switch (frame.messageId) {
        case 110201:
        case 110202: {
            fixtures::PetInstRecord* pet = _ByInstance(ReadU64(p, 0));
            if (!pet)
                return std::string();
            const bool fight = frame.messageId == 110201;
            // One pet out at a time.
            for (auto& entry : m_pets)
                entry.second.fighting = 0;
            pet->fighting = fight ? 1 : 0;
            Say(std::string(fight ? "110201 answered with 110108: " : "110202 answered with 110109: ") +
                kNames[pet->templateId - 1] + (fight ? " goes to fight" : " rests"));
            return Frame(fight ? 110108 : 110109, pet->Encode());
        }
        case 110207: {
            const uint32_t templateId = ReadU32(p, 0);
            // The range test comes before the name lookup below, and a template already owned is
            // refused, so a repeated request can't reset a pet's progress.
            if (templateId < 1 || templateId > 5 || m_pets.count(templateId))
                return std::string();
            m_pets[templateId] = Pet(templateId);
            Say(std::string("110207 answered with 110102: ") + kNames[templateId - 1] + " joins the hero");
            return Frame(110102, m_pets[templateId].Encode());
        }
        case 110204: {
            fixtures::PetInstRecord* pet = _ByInstance(ReadU64(p, 0));
            if (!pet)
                return std::string();
            const bool first = pet->fitTotal == 0;
            ++pet->fitTotal;
            ++pet->fitToday;
            pet->added = {{11, (first ? 20 : 5) + 5 * (pet->fitTotal - 1)}, {12, 10 + 3 * (pet->fitTotal - 1)}};
            Say("110204 answered with 110104: fit " + std::to_string(pet->fitTotal));
            return Frame(110104, fixtures::PetFitResultMessage(pet->instanceId, pet->fitTotal, pet->fitToday, pet->added));
        }
        case 110209: {
            fixtures::PetInstRecord* pet = _ByInstance(ReadU64(p, 0));
            if (!pet)
                return std::string();
            ++pet->mlTotal;
            ++pet->mlToday;
            Say("110209 answered with 110115: training " + std::to_string(pet->mlTotal));
            // The counters go out as raised just above; the {11, 8} gain is the same each time and
            // isn't stored in the pet.
            return Frame(110115, fixtures::PetMLResultMessage(pet->instanceId, pet->mlTotal, pet->mlToday, {{11, 8}}));
        }
        default:
            return std::string();
    }
}

}  // namespace devserver
