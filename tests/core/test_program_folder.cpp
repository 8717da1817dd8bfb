// Which program files lie in an install layout: PREFIX/libexec/tarvin/ beside
// the command PREFIX/bin/tarvin, under any prefix, never the one the build
// was configured with alone.
#include "core/ProgramFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cctype>
#include <string>

#include <stdlib.h>

namespace fs = std::filesystem;

namespace {
struct Layout {
    const char* name;
    const char* program;   // the program file, under a fresh folder
    const char* command;   // a file made there too, or nullptr
    const char* folder;    // a folder made there too, or nullptr
    const char* link;      // a link made there to a file elsewhere, or nullptr
    bool installed;
};

const Layout layouts[] = {
    {"the window's program under a prefix", "p/libexec/tarvin/tarvin-window", "p/bin/tarvin", nullptr, nullptr, true},
    {"the search service beside it", "p/libexec/tarvin/tarvin-search", "p/bin/tarvin", nullptr, nullptr, true},
    {"a prefix deep in a home", "home/u/.local/libexec/tarvin/tarvin-window", "home/u/.local/bin/tarvin", nullptr, nullptr,
     true},
    {"the command a link to a file", "p/libexec/tarvin/tarvin-window", nullptr, nullptr, "p/bin/tarvin", true},
    {"the build tree, every program in bin/", "build/bin/tarvin-window", "build/bin/tarvin", nullptr, nullptr, false},
    {"libexec/tarvin without the command", "p/libexec/tarvin/tarvin-window", nullptr, "p/bin", nullptr, false},
    {"the command a folder", "p/libexec/tarvin/tarvin-window", nullptr, "p/bin/tarvin", nullptr, false},
    {"a folder below libexec/tarvin", "p/libexec/tarvin/old/tarvin-window", "p/bin/tarvin", nullptr, nullptr, false},
    {"a folder whose name ends in libexec", "p/xlibexec/tarvin/tarvin-window", "p/bin/tarvin", nullptr, nullptr, false},
    {"a copy in a folder of its own", "copy/tarvin-window", "copy/tarvin", nullptr, nullptr, false},
};

class InstallLayout : public ::testing::TestWithParam<Layout> {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "tarvin-layout-XXXXXX").native();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        base = pattern;
    }
    void TearDown() override { fs::remove_all(base); }
    void make(const fs::path& file)
    {
        fs::create_directories(file.parent_path());
        std::ofstream{file};
    }
    fs::path base;
};
}

TEST_P(InstallLayout, IsToldFromWhereTheProgramLies)
{
    const Layout& layout = GetParam();
    make(base / layout.program);
    if (layout.command)
        make(base / layout.command);
    if (layout.folder)
        fs::create_directories(base / layout.folder);
    if (layout.link) {
        make(base / "elsewhere/tarvin");
        fs::create_directories((base / layout.link).parent_path());
        fs::create_symlink(base / "elsewhere/tarvin", base / layout.link);
    }
    EXPECT_EQ(isInstalledProgram((base / layout.program).native()), layout.installed) << layout.program;
}

INSTANTIATE_TEST_SUITE_P(Layouts, InstallLayout, ::testing::ValuesIn(layouts),
                         [](const ::testing::TestParamInfo<Layout>& info) {
                             std::string name;
                             for (const char c : std::string(info.param.name))
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

TEST(InstallLayout, TheRunningTestIsNoInstalledProgram)
{
    const std::string self = programFile();
    ASSERT_FALSE(self.empty());
    EXPECT_EQ(programFolder(), self.substr(0, self.rfind('/') + 1));
    EXPECT_FALSE(isInstalledProgram(self));
}
