#include "core/CsvFields.h"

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
  for (int b = 0; b < 256; ++b)
    if (b != '\r' && b != '\n') everyByte.push_back(static_cast<char>(b));
  const Fields texts = {"plain", "", " ", ",", "\"", "\"\"", "a,b", "\"x\" y", ",x,", everyByte};
  for (auto append : {AppendField, AppendRunLogField}) {
    std::string line;
    for (size_t i = 0; i < texts.size(); ++i) {
      if (i > 0) line += ',';
      append(line, texts[i]);
    }
    EXPECT_EQ(SplitFields(line), texts);
  }
}

// An export quotes every text with a comma or a quote; a run log only where reading needs it,
// so a first heading holding a quote still starts the header line with FRAME. A line end would
// cut the line, so either writes it as a blank, whatever reaches it.
TEST(CsvFieldsTest, AppendedFieldsAreQuotedAsTheirUseNeeds) {
  const struct {
    std::string text, exported, runLog;
  } cases[] = {
      {"no quoting needed; 'ok'", "no quoting needed; 'ok'", "no quoting needed; 'ok'"},
      {"FRAME\"X", "\"FRAME\"\"X\"", "FRAME\"X"},
      {"say \"hi\"", "\"say \"\"hi\"\"\"", "say \"hi\""},
      {"\"hi\"", "\"\"\"hi\"\"\"", "\"\"\"hi\"\"\""},
      {"a,\"b\"", "\"a,\"\"b\"\"\"", "\"a,\"\"b\"\"\""},
      {"two\r\nlines", "two  lines", "two  lines"},
      {"\rx\ny\r", " x y ", " x y "},
      {"a,\nb", "\"a, b\"", "\"a, b\""},
  };
  for (const auto& c : cases) {
    std::string exported, runLog;
    AppendField(exported, c.text);
    AppendRunLogField(runLog, c.text);
    EXPECT_EQ(exported, c.exported) << c.text;
    EXPECT_EQ(runLog, c.runLog) << c.text;
  }
}

TEST(CsvFieldsTest, ACursorReadsOnlyTheFieldsAskedFor) {
  const std::string line = "a,\"b,c\",,d";
  FieldCursor cursor(line);
  std::string field;
  ASSERT_TRUE(cursor.Next(field));
  EXPECT_EQ(field, "a");
  FieldCursor copy = cursor;  // a copy reads on from the same place
  ASSERT_TRUE(cursor.Next(field));
  EXPECT_EQ(field, "b,c");
  ASSERT_TRUE(copy.Next(field));
  EXPECT_EQ(field, "b,c");
  ASSERT_TRUE(cursor.Next(field));
  EXPECT_EQ(field, "");
  ASSERT_TRUE(cursor.Next(field));
  EXPECT_EQ(field, "d");
  EXPECT_FALSE(cursor.Next(field));
  EXPECT_FALSE(FieldCursor("").Next(field));
}

}  // namespace
}  // namespace quillon
