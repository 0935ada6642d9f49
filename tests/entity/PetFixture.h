#pragma once
// Set-up of the pet tests: the hero fixture with the hero on the map, pet looks
// for template 1 (land look "7") and none for template 2, the pet data manager
// filled with both templates and the fight data of template 1 at level 60, the
// name joiner text, and the template manager loaded with these pets.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "Eneity/Pet.h"
#include "HeroFixture.h"
#include "Logic/Pet/PetDataMgr.h"
#include "SDK/Map/ViewPort.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "fixtures/PetRecords.h"

namespace pettest {

const unsigned int kPet = 1;
const unsigned int kLooklessPet = 2;
const unsigned long long kPetId = 5001;
const unsigned long long kOtherPlayer = 700;

class PetTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(m_root);
        std::vector<std::string> looks = Looks();
        looks.push_back(Dax::CPet::kWaterLook);
        looks.push_back("animation/pet/land/7_pet/");
        ASSERT_TRUE(animw::WriteFigureSet(m_root, "7", looks));
        m_loader.reset();
        m_loader.reset(new Dax::CLoadResource());
        m_loader->InitWithVersion("7");
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/Language.csv",
                                        fixtures::LanguageCsv({{110810001, "资源缺失"}, {101320014, "的"}})));
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());

        // The view on the pets' corner of the map; restored afterwards, it is process-wide.
        Dax::CViewPort* view = Dax::CViewPort::GetInstance();
        m_viewSize = view->GetViewSize();
        m_mapSize = view->GetMapSize();
        m_viewCentre = view->GetViewPortCT();
        view->SetViewSize(Dax::GameSize(960.f, 640.f));
        view->SetMapSize(2000.f, 2000.f);
        view->Move(Dax::GamePoint(263.f, 1737.f));

        ASSERT_TRUE(Enter(Record()));
        m_templates->Destroy();
        m_data = Dax::CPetDataMgr::Inst();
        ASSERT_NE(m_data, nullptr);
        m_data->AddTemplate(kPet, Template("小白", "7"));
        m_data->AddTemplate(kLooklessPet, Template("小黑", "missing"));
        Dax::SFightDataByLv fight;
        fight.nMaxHP = 900;
        fight.nAttack = 70;
        fight.nAttackSpeed = 300;
        fight.nCrit = 12;
        fight.nDodge = 8;
        fight.nMoveSpeed = 150;
        m_data->AddFightData(kPet, 60, fight);
        ASSERT_TRUE(m_templates->Init());
    }

    void TearDown() override {
        HeroTest::TearDown();
        Dax::CPetDataMgr::DestroyInstance();
        Dax::CViewPort* view = Dax::CViewPort::GetInstance();
        view->SetViewSize(m_viewSize);
        view->SetMapSize(m_mapSize);
        view->Move(m_viewCentre);
        CLoging::Inst().Destroy();
    }

    static Dax::CPetTemplateAttribute Template(const std::string& name, const std::string& look) {
        Dax::CPetTemplateAttribute t;
        t.m_strName = name;
        t.m_strSceneRes = look;
        t.m_nPortrait = 3;
        t.m_nMaxLv = 60;
        return t;
    }

    static fixtures::PetAppearRecord Appear(unsigned long long owner = herotest::kHeroId) {
        fixtures::PetAppearRecord r;
        r.petId = kPetId;
        r.templateId = static_cast<int32_t>(kPet);
        r.ownerId = owner;
        return r;
    }

    // A pet built as the game world builds it; null when the record is refused.
    Dax::CPet* Build(const fixtures::PetAppearRecord& record) { return Build(record.Encode(), record.templateId); }
    Dax::CPet* Build(const fixtures::Bytes& bytes, int templateId = kPet) {
        Dax::CDataParse parse(bytes.data(), static_cast<unsigned int>(bytes.size()));
        Dax::ITemplet* made = m_templates->CreateObject(Dax::ECT_PET, static_cast<unsigned int>(templateId), &parse);
        return dynamic_cast<Dax::CPet*>(made);
    }
    // Built and registered, which puts it on the map; null when either is refused (a refused
    // pet stays the caller's, so it is freed here).
    Dax::CPet* Place(const fixtures::PetAppearRecord& record) {
        Dax::CPet* pet = Build(record);
        if (pet && !m_registry->AddEntity(pet)) {
            ADD_FAILURE() << "the registry refused pet " << pet->GetEntityID();
            delete pet;
            return nullptr;
        }
        return pet;
    }

    static bool Send(Dax::CPet& pet, unsigned int id, const fixtures::Bytes& bytes) {
        return pet.MessageProc(id, bytes.data(), static_cast<unsigned int>(bytes.size()));
    }
    static int HeadType(Dax::CEntity& e) {
        Dax::CActivity* head = e.GetCurActivity();
        return head ? static_cast<int>(head->GetActivityType()) : -1;
    }

    int ReportLines(const std::string& text) {
        CLoging::Inst().Destroy();  // flushes
        std::ifstream in(m_root + "/LogFiles/Report.zip");
        std::string line;
        int n = 0;
        while (std::getline(in, line))
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    Dax::CPetDataMgr* m_data = nullptr;
    Dax::GameSize m_viewSize, m_mapSize;
    Dax::GamePoint m_viewCentre;
};

}  // namespace pettest
