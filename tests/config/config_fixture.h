#pragma once
// TableFixture plus a storage folder, with the managers' diagnostic lines and the
// "Assert error" boxes captured per test.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <utility>
#include <vector>

#include "Config/TableFile.h"
#include "Engine/Alert.h"
#include "Engine/Files.h"
#include "fixtures/ResWriter.h"
#include "table_fixture.h"

class ConfigFixture : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        ASSERT_EQ(mkdir((m_dir + "/storage").c_str(), 0775), 0);
        engine::Files::getInstance()->setStorageRoot(m_dir + "/storage");
        engine::Alert::clearHistory();
        Dax::SetConfigLogObserver(
            [this](const std::string& file, const std::string& line) { m_log.emplace_back(file, line); });
    }
    void TearDown() override {
        Dax::SetConfigLogObserver(nullptr);
        TableFixture::TearDown();
    }

    void WriteAsset(const std::string& relPath, const std::string& bytes) { WriteRaw(relPath, bytes); }
    void WriteAsset(const std::string& relPath, const fixtures::Bytes& bytes) {
        ASSERT_TRUE(fixtures::WriteBytes(AssetPath(relPath), bytes));
    }
    std::string AssetPath(const std::string& relPath) const { return m_dir + "/" + relPath; }

    // The captured lines of one log file.
    std::vector<std::string> LogLines(const std::string& file) const {
        std::vector<std::string> out;
        for (const auto& entry : m_log)
            if (entry.first == file) out.push_back(entry.second);
        return out;
    }

    std::vector<std::string> AssertTexts() const {
        std::vector<std::string> out;
        for (const auto& box : engine::Alert::history())
            if (box.title == "Assert error") out.push_back(box.text);
        return out;
    }

    std::vector<std::pair<std::string, std::string>> m_log;
};
