#pragma once

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace quillon {

// A team's season for the logbook's benchmarks: 10,000 run logs varied from the sample, each
// with the weather of its pass, in a folder per year and car. Made once in the temporary folder
// (about 60 MB) and kept; a marker says it is complete.
inline constexpr int kBenchRuns = 10000;

inline const std::filesystem::path& LogbookRunsFolder() {
  namespace fs = std::filesystem;
  static const fs::path folder = [] {
    const fs::path path = fs::temp_directory_path() / "quillon-logbook-bench-10000-weather";
    if (fs::exists(path / "complete")) return path;
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
      const size_t at = text.find(from);
      if (at != std::string::npos) text.replace(at, from.size(), to);
      return text;
    };
    const auto fixed = [](double value, int decimals) {
      char buffer[32];
      std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
      return std::string(buffer);
    };
    std::ifstream in(std::string(QUILLON_SAMPLES) + "/run-log.csv", std::ios::binary);
    const std::string sample{std::istreambuf_iterator<char>(in), {}};
    const char* cars[] = {"red 87 coupe", "white wagon", "blue GNX", "black T-type"};
    for (int i = 0; i < kBenchRuns; ++i) {
      const int day = i % 28 + 1, month = i / 28 % 12 + 1, year = 2000 + i / 336;
      const fs::path season = path / std::to_string(year) / cars[i % 4];
      fs::create_directories(season);
      char date[16], time[16];
      std::snprintf(date, sizeof date, "%02d-%02d-%04d", month, day, year);
      std::snprintf(time, sizeof time, "%02d:%02d:%02d", 10 + i % 12, i % 60, (i * 7) % 60);
      std::string text = replaced(sample, "06-12-2004", date);
      text = replaced(text, "19:45:10", time);
      text = replaced(text, "red 87 coupe", cars[i % 4]);
      text = replaced(text, "race 2", "race " + std::to_string(i % 9));
      text = replaced(text, "1.84", fixed(1.70 + (i % 37) * 0.01, 2));
      text = replaced(text, "8.32", fixed(8.0 + (i % 53) * 0.01, 2));
      text = replaced(text, "13.04", fixed(12.5 + (i % 71) * 0.01, 2));
      text = replaced(text, "104.8", fixed(100 + (i % 89) * 0.1, 1));
      text = replaced(text, "6099", std::to_string(5800 + i % 500));
      // The weather lines stand where the two empty lines before the heading were.
      const std::string weather = "Weather:," + std::to_string(60 + i % 40) + ",,Humidity:," +
                                  std::to_string(20 + i % 70) + ",,Baro:," +
                                  fixed(28.6 + (i % 13) * 0.1, 2) + ",,BaroIs:,station\r\n" +
                                  "Track:,Byron,,Elevation:,700,,Lane:," +
                                  (i % 2 ? "left" : "right") + ",,TrackTemp:,110\r\n";
      text = replaced(text, "\r\n\r\nFRAME", "\r\n" + weather + "FRAME");
      std::ofstream(season / ("run " + std::to_string(i) + ".csv"), std::ios::binary) << text;
    }
    std::ofstream(path / "complete") << "";
    return path;
  }();
  return folder;
}

}  // namespace quillon
