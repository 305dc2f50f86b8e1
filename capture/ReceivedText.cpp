#include "capture/ReceivedText.h"

#include <cstdio>
#include <memory>
#include <string>

#include "capture/CaptureLog.h"
#include "capture/SplitLines.h"
#include "platform/TextBox.h"
#include "capture/UnparsedLines.h"
#include "core/AppTitle.h"
#include "core/Module1.h"
#include "core/ProcessDataLine.h"
#include "core/Reporter.h"

namespace quillon {
namespace {

constexpr char kBackspace = 8;
constexpr char kLineFeed = 10;
constexpr char kCarriageReturn = 13;

// Backspaces delete the character before them. Returns true when one starts the block: it
// deletes the box's last character instead, however many there are.
bool ApplyBackspaces(std::string& text) {
  bool deletesFromBox = false;
  std::string kept;
  kept.reserve(text.size());
  for (const char c : text) {
    if (c != kBackspace)
      kept += c;
    else if (!kept.empty())
      kept.pop_back();
    else
      deletesFromBox = true;
  }
  text = std::move(kept);
  return deletesFromBox;
}

void WriteToCaptureLog(const Assembly& assembly, const std::string& line) {
  if (assembly.log.ReplayingCaptureLog) return;
  if (const auto failure = assembly.log.WriteLine(line)) {
    assembly.reporter.Show(ApplicationTitle(), failure->Description());
  }
}

void CompleteLine(const Assembly& assembly, const std::string& line) {
  WriteToCaptureLog(assembly, line);
  if (assembly.unparsed != nullptr)
    assembly.unparsed->Parse(assembly.runTable, assembly.reporter, line);
  else
    ProcessDataLine(assembly.runTable, assembly.reporter, line);
}

}  // namespace

void AppendReceivedText(const Assembly& assembly, std::string_view block) {
  TextBox& box = assembly.box;
  if (box.TextLength() > kBoxLimit) box.DropFront(kBoxDrop);

  std::string text(block);
  const bool deletesFromBox = ApplyBackspaces(text);
  Module1& state = assembly.module1;
  std::string shown = SplitLines(text, state.PendingLine, state.PendingLineEnd,
                                 [&](const std::string& line) { CompleteLine(assembly, line); });

  // A block that would take the box past its bound leaves only the last kBoxLimit characters.
  int32_t boxLength = box.TextLength();
  const auto kept = [&] { return boxLength - (deletesFromBox && boxLength > 0 ? 1 : 0); };
  const int64_t after = int64_t{kept()} + static_cast<int64_t>(shown.size());
  if (after > kBoxLimit + kBoxDrop) {
    const int64_t excess = after - kBoxLimit;
    if (excess >= kept()) {
      box.SetText({});
      shown.erase(0, CutPoint(shown, static_cast<size_t>(excess - kept())));
    } else {
      box.DropFront(static_cast<int32_t>(excess));
    }
    boxLength = box.TextLength();
  }

  box.SetSelStart(boxLength);
  if (deletesFromBox && boxLength > 0) {
    box.SetSelStart(boxLength - 1);
    box.SetSelLength(1);
  }
  box.SetSelText(shown);
  box.SetSelStart(box.TextLength());
}

void EndPendingLine(const Assembly& assembly) {
  Module1& state = assembly.module1;
  state.PendingLineEnd = LineEndState::kNone;
  if (state.PendingLine.empty()) return;
  // Logged as received, but not parsed: its value may be cut short (2400 read as 24).
  WriteToCaptureLog(assembly, state.PendingLine);
  state.PendingLine.clear();
  TextBox& box = assembly.box;
  box.SetSelStart(box.TextLength());
  box.SetSelText("\r\n");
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
