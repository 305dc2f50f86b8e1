#include <gtest/gtest.h>

#include "core/ProposedSaveName.h"

namespace quillon {
namespace {

TEST(ProposedSaveNameTest, ReplacesOrAddsTheExtension) {
  const struct {
    const char* opened;
    const char* proposed;
  } cases[] = {
      {"/logs/run12.txt", "/logs/run12.csv"},
      {"/logs/run12.csv", "/logs/run12.csv"},
      {"/logs/run12", "/logs/run12.csv"},  // no extension: added, nothing cut
      {"/logs/run12.backup.txt", "/logs/run12.backup.csv"},
      {"/logs/run12.data", "/logs/run12.csv"},       // any length of extension
      {"/logs.2004/run12", "/logs.2004/run12.csv"},  // a dot in a folder is no extension
      {"/logs/.run12", "/logs/.run12.csv"},          // nor is a hidden file's leading dot
      {"run12.txt", "run12.csv"},
  };
  for (const auto& c : cases) EXPECT_EQ(ProposedSaveName(c.opened), c.proposed) << c.opened;
}

}  // namespace
}  // namespace quillon
