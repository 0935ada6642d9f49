#pragma once
// Temporary asset folder for table tests: tables are written under <dir>/res with the
// layouts of tools/fixtures, and the engine's file utilities read the package from <dir>.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Engine/Files.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/valto_tables_XXXXXX";
        const char* dir = mkdtemp(pattern);
        ASSERT_NE(dir, nullptr);
        m_dir = dir;
        engine::Files::getInstance()->setAssetRoot(m_dir);
    }
    void TearDown() override {
        engine::Files::destroyInstance();
        std::string cmd = "rm -rf '" + m_dir + "'";
        if (std::system(cmd.c_str()) != 0) ADD_FAILURE() << "could not remove " << m_dir;
    }

    // Writes rows of a layout to res/<name>.
    void WriteTable(const std::string& name, const std::vector<fixtures::Column>& columns,
                    const std::vector<fixtures::Row>& rows) {
        fixtures::TableWriter table(columns);
        for (const auto& row : rows) table.AddRow(row);
        ASSERT_TRUE(table.WriteFile(m_dir + "/res/" + name));
    }
    // Writes bytes at a path relative to the package folder.
    void WriteRaw(const std::string& relPath, const std::string& bytes) {
        ASSERT_TRUE(fixtures::WriteText(m_dir + "/" + relPath, bytes));
    }

    std::string m_dir;
};
