/*
 * Tests FreshSaveName, which proposes "folder/yyyy-mm-dd hhmm car.csv" from the run notes. When
 * the notes' date or time do not read, it uses the given today and now. The last argument says
 * whether a path is taken; Nothing says none is. FolderOf is checked on plain paths.
 */
#include "analysis/FreshSaveName.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/RunNotes.h"

namespace quillon {
namespace {

constexpr NoteDate kToday{2026, 12, 13};
constexpr NoteTime kNow{14, 30, 59};

bool Nothing(const std::string&) { return false; }

TEST(FreshSaveNameTest, DateTimeAndCarFromTheNotesOrNow) {
  const struct {
    const char* date;
    const char* time;
    const char* car;
    const char* name;
  } cases[] = {
      {"06-12-2004", "19:45:10", "red 87 coupe", "/runs/2004-06-12 1945 red 87 coupe.csv"},
      {"", "", "red 87 coupe", "/runs/2026-12-13 1430 red 87 coupe.csv"},
      {"last friday", "9:05", "", "/runs/2026-12-13 0905.csv"},  // a date in another form
      {"06-12-2004", "late", " wagon ", "/runs/2004-06-12 1430 wagon.csv"},
      {"", "", "\xa0wagon\x85", "/runs/2026-12-13 1430 wagon.csv"},  // Latin-1 blanks trimmed too
      {"", "", "a/b\\c:d*e?f\"g<h>i|j\tk", "/runs/2026-12-13 1430 a-b-c-d-e-f-g-h-i-j-k.csv"},
      {"", "", "caf\xe9", "/runs/2026-12-13 1430 caf\xc3\xa9.csv"},  // 8-bit text, UTF-8 name
  };
  for (const auto& c : cases) {
    RunNotes notes;
    notes.Date = c.date;
    notes.Time = c.time;
    notes.Car = c.car;
    EXPECT_EQ(FreshSaveName("/runs", notes, kToday, kNow, Nothing), c.name) << c.car;
  }
}

TEST(FreshSaveNameTest, ANameInUseIsNeverProposed) {
  // The taken set holds bare names because the folder is "". With "red" and "red 2" taken, the
  // next free is "red 3".
  const std::set<std::string> taken{"2026-12-13 1430 red.csv", "2026-12-13 1430 red 2.csv"};
  RunNotes notes;
  notes.Car = "red";
  EXPECT_EQ(FreshSaveName("", notes, kToday, kNow,
                          [&](const std::string& p) { return taken.contains(p); }),
            "2026-12-13 1430 red 3.csv");
  // A folder of "/" gives a single slash before the name.
  EXPECT_EQ(FreshSaveName("/", notes, kToday, kNow, Nothing), "/2026-12-13 1430 red.csv");
}

TEST(FreshSaveNameTest, FolderOfAPath) {
  EXPECT_EQ(FolderOf("/runs/2004/a.csv"), "/runs/2004");
  EXPECT_EQ(FolderOf("/a.csv"), "/");
  EXPECT_EQ(FolderOf("a.csv"), "");
}

}  // namespace
}  // namespace quillon
