#include <gtest/gtest.h>

#include "ContentFixture.h"
#include "ContentGenerator.h"

namespace ks {
namespace {

// The committed tables are the generator's output; regenerate with
//   build/contentgen resources/Datas
TEST(ContentGen, CommittedTablesMatchTheGenerator) {
    for (const auto& [name, text] : contentgen::GenerateTables()) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(test::ReadFile(std::string(KS_SOURCE_DIR) + "/resources/Datas/" + name +
                                   ".csv") == text)
            << "resources/Datas/" << name << ".csv is out of step with tools/contentgen";
    }
}

}  // namespace
}  // namespace ks
