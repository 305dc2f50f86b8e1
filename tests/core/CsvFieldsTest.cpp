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
  for (int b = 0; b < 256; ++b)
    if (b != '\r' && b != '\n') everyByte.push_back(static_cast<char>(b));
  const Fields texts = {"plain", "", " ", ",", "\"", "\"\"", "a,b", "\"x\" y", ",x,", everyByte};
  std::string line;
  for (size_t i = 0; i < texts.size(); ++i) {
    if (i > 0) line += ',';
    AppendField(line, texts[i]);
  }
  EXPECT_EQ(SplitFields(line), texts);
}

// Only a comma or a leading quote needs quoting; a line end would cut the line, so it becomes a
// blank whatever reaches the writer.
TEST(CsvFieldsTest, AppendedFieldsAreQuotedOnlyWhenReadingNeedsIt) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"no quoting needed; 'ok'", "no quoting needed; 'ok'"},
      {"FRAME\"X", "FRAME\"X"},  // a heading must still start its line with FRAME
      {"say \"hi\"", "say \"hi\""},
      {"\"hi\"", "\"\"\"hi\"\"\""},
      {"a,\"b\"", "\"a,\"\"b\"\"\""},
      {"two\r\nlines", "two  lines"},
      {"\rx\ny\r", " x y "},
      {"a,\nb", "\"a, b\""},
  };
  for (const auto& [text, written] : cases) {
    std::string line;
    AppendField(line, text);
    EXPECT_EQ(line, written) << text;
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
