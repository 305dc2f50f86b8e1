#include "ReceivedText.h"

#include <cstdio>
#include <memory>
#include <string>

#include "AppTitle.h"
#include "CaptureLog.h"
#include "Module1.h"
#include "ProcessDataLine.h"
#include "Reporter.h"
#include "TextBox.h"

namespace quillon {
namespace {

constexpr char kBackspace = 8;
constexpr char kLineFeed = 10;
constexpr char kCarriageReturn = 13;
// The box stays bounded: past this many characters its oldest ones are dropped.
constexpr int32_t kBoxLimit = 16000;
constexpr int32_t kBoxDrop = 4096;

// Backspaces delete the character before them; one that starts the block selects the box's last
// character instead, so the insertion at the end replaces it.
void ApplyBackspaces(TextBox& box, int32_t boxLength, std::string& text) {
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text) {
    if (c != kBackspace) {
      kept += c;
    } else if (!kept.empty()) {
      kept.pop_back();
    } else if (boxLength > 0) {
      // An empty box has nothing to delete: the backspace is dropped without a report.
      box.SetSelStart(boxLength - 1);
      box.SetSelLength(1);
    }
  }
  text = std::move(kept);
}

void WriteToCaptureLog(const Assembly& assembly, const std::string& line) {
  if (assembly.log.ReplayingCaptureLog) return;
  if (const auto failure = assembly.log.WriteLine(line)) {
    assembly.reporter.Show(ApplicationTitle(), failure->Description());
  }
}

// Each line break shows as CR LF in the box.
std::string DisplayForm(const std::string& text) {
  std::string shown;
  shown.reserve(text.size() + text.size() / 16);
  for (const char c : text) {
    shown += c;
    if (c == kCarriageReturn) shown += kLineFeed;
  }
  return shown;
}

}  // namespace

void AppendReceivedText(const Assembly& assembly, std::string_view block) {
  TextBox& box = assembly.box;
  int32_t boxLength = box.TextLength();
  if (boxLength > kBoxLimit) {
    box.SetText(box.Text().substr(kBoxDrop));
    boxLength = box.TextLength();
  }
  box.SetSelStart(boxLength);

  std::string text(block);
  ApplyBackspaces(box, boxLength, text);
  std::erase(text, kLineFeed);

  std::string& pending = assembly.module1.PendingLine;
  std::string_view rest = text;
  for (size_t end = rest.find(kCarriageReturn); end != std::string_view::npos;
       end = rest.find(kCarriageReturn)) {
    pending.append(rest.substr(0, end));
    WriteToCaptureLog(assembly, pending);
    ProcessDataLine(assembly.runTable, assembly.reporter, pending);
    pending.clear();
    rest.remove_prefix(end + 1);
  }
  pending.append(rest);

  const std::string shown = DisplayForm(text);
  box.SetSelText(shown);
  box.SetSelStart(box.TextLength());
}

void LoadDatFile(const Assembly& assembly) {
  CaptureLog& log = assembly.log;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(
      std::fopen(log.CaptureLogPath.c_str(), "rb"), &std::fclose);
  const auto reportNotFound = [&] {
    assembly.reporter.Show(ApplicationTitle(), "LoadDatFile:  " + log.CaptureLogPath +
                                                   " not found." + "Quillon:  File Not Found");
  };
  if (!file) {
    reportNotFound();
    return;
  }

  // Cleared on every way out, so a later replay and a later capture work.
  struct Replaying {
    bool& flag;
    explicit Replaying(bool& f) : flag(f) { flag = true; }
    ~Replaying() { flag = false; }
  } replaying(log.ReplayingCaptureLog);

  // A line ends at a CR (an LF right after it belongs to the line end) or at the end of the file.
  std::string line;
  bool lineStarted = false;
  for (int c = std::fgetc(file.get()); c != EOF; c = std::fgetc(file.get())) {
    if (c == kCarriageReturn) {
      const int next = std::fgetc(file.get());
      if (next != kLineFeed && next != EOF) std::ungetc(next, file.get());
      AppendReceivedText(assembly, line + kCarriageReturn);
      line.clear();
      lineStarted = false;
    } else {
      line += static_cast<char>(c);
      lineStarted = true;
    }
  }
  if (std::ferror(file.get())) {
    reportNotFound();
    return;
  }
  if (lineStarted) AppendReceivedText(assembly, line + kCarriageReturn);
}

}  // namespace quillon
