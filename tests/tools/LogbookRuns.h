#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

#include "core/RunLogFile.h"
#include "core/RunNotes.h"
#include "core/RunTable.h"
#include "tests/RecordingReporter.h"
#include "tests/core/TempFolder.h"

namespace quillon {

// A small season of run logs for the logbook's command line and its window: two runs at the
// same moment (b and d), one without a date, one car in Latin-1 ("CAFÉ"), two runs with the
// weather of a pass, one that knocked (d, past the default limits), a file that is no run log,
// one that is no .csv and a broken link.
class LogbookRuns {
 public:
  LogbookRuns() {
    Write("2004/a.csv", "05-16-2004", "14:02:33", "red coupe", "11.500", "118.00", "5800",
          "new slicks", {"85", "50", "29.00", "station"});
    Write("2004/b.csv", "07-03-2004", "20:11:00", "CAF\xC9 wagon", "12.93", "", "6100", "",
          {"60", "20", "30.00", ""});
    Write("2005/c.csv", "", "", "red coupe", "13.48", "", "5200", "", {});
    Write("2005/d.csv", "07-03-2004", "20:11:00", "blue", "12.50", "", "6000", "", {}, "2.5");
    WriteBytes(folder / "broken.csv", std::string("\x89PNG\r\n\0\0", 8));
    WriteBytes(folder / "readme.txt", "not looked at\n");
    std::filesystem::create_symlink(folder / "nowhere", folder / "gone.csv");
  }

  const std::string& Path() const { return folder.Path().native(); }
  std::string operator/(const std::string& name) const { return folder / name; }

 private:
  static constexpr int kKnock1Column = 7;  // KNK#1 among the standard columns

  struct Air {
    const char *temp = "", *humidity = "", *baro = "", *baroIs = "";
  };

  void Write(const std::string& file, const char* date, const char* time, const char* car,
             const char* quarter, const char* quarterMph, const char* rpm, const char* line1,
             const Air& air, const char* knock1 = "") {
    RecordingReporter reporter;
    RunTable run;
    RunNotes notes;
    ClearArrays(run, reporter);
    run.RowCount = 1;
    run.Cells(RunTable::kFrameColumn, 1) = "1";
    run.Cells(RunTable::kRpmColumn, 1) = rpm;
    run.Cells(RunTable::kPulseWidthColumn, 1) = "3.5";
    run.Cells(RunTable::kMapColumn, 1) = "30.0";
    run.Cells(kKnock1Column, 1) = knock1;
    notes.Date = date;
    notes.Time = time;
    notes.Car = car;
    notes.Calibration = "race 2";
    notes.QtrTime = quarter;
    notes.QtrMPH = quarterMph;
    notes.Line1 = line1;
    notes.AirTemp = air.temp;
    notes.Humidity = air.humidity;
    notes.Baro = air.baro;
    notes.BaroIs = air.baroIs;
    std::filesystem::create_directories(std::filesystem::path(folder / file).parent_path());
    if (!SaveFile(folder / file, notes, run, reporter))
      throw std::runtime_error("cannot write " + folder / file);
  }

  TempFolder folder;
};

}  // namespace quillon
