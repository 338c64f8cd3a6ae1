/*
 * Feeds each file in a target's directory under VORN_FUZZ_CASES to that target and fails on any
 * exception.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "fuzz/targets.h"

namespace vorn {
namespace {

TEST(FuzzCases, AreAllSurvived) {
    for (const FuzzTarget& target : FuzzTargets()) {
        // A target without a directory fails too, since directory_iterator throws.
        for (const auto& file :
             std::filesystem::directory_iterator{std::filesystem::path{VORN_FUZZ_CASES} / target.name}) {
            std::ifstream stream{file.path(), std::ios::binary};
            EXPECT_NO_THROW(target.feed({std::istreambuf_iterator{stream}, {}})) << file.path();
        }
    }
}

}  // namespace
}  // namespace vorn
