#include "CsvFields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quillon {
namespace {

using Fields = std::vector<std::string>;

TEST(CsvFieldsTest, SplitsLinesIntoFields) {
  const std::vector<std::pair<std::string, Fields>> cases = {
      {"", {}},
      {" ", {" "}},
      {"a", {"a"}},
      {"a,", {"a", ""}},  // a final comma ends with an empty field
      {",", {"", ""}},
      {"a,,b", {"a", "", "b"}},
      {"\"a,b\",c", {"a,b", "c"}},
      {"x,\"say \"\"hi\"\"\"", {"x", "say \"hi\""}},
      {"\"\"", {""}},
      {"\"\",", {"", ""}},
      {"\",\",\",\"", {",", ","}},
      // Not well formed: read as they stand, up to the next comma.
      {"\"open,x", {"\"open", "x"}},
      {"\"x\" y,z", {"\"x\" y", "z"}},
      {"a\"b,c", {"a\"b", "c"}},
  };
  for (const auto& [line, fields] : cases) EXPECT_EQ(SplitFields(line), fields) << line;
}

TEST(CsvFieldsTest, AppendedFieldsSplitBackWhole) {
  std::string everyByte;
  for (int b = 0; b < 256; ++b) everyByte.push_back(static_cast<char>(b));
  const Fields texts = {"plain", "", " ", ",", "\"", "\"\"", "a,b", "\"x\" y", ",x,", everyByte};
  std::string line;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) line += ',';
    AppendField(line, texts[i]);
  }
  EXPECT_EQ(SplitFields(line), texts);

  std::string plain;
  AppendField(plain, "no quoting needed; 'ok'");
  EXPECT_EQ(plain, "no quoting needed; 'ok'");
}

}  // namespace
}  // namespace quillon
