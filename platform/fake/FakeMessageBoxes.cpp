/*
 * Appends every box to boxes in the order shown. Each question box records itself, then pops its
 * own script queue from the front, and falls back to its default answer when that queue is empty.
 */
#include "platform/fake/FakeMessageBoxes.h"

namespace quillon {

void FakeMessageBoxes::Show(const std::string& title, const std::string& text) {
  boxes.push_back({Kind::Ok, title, text});
}

void FakeMessageBoxes::Warning(const std::string& text) {
  boxes.push_back({Kind::Warning, {}, text});
}

bool FakeMessageBoxes::AskOkCancel(const std::string& title, const std::string& text) {
  boxes.push_back({Kind::OkCancel, title, text});
  if (okAnswers.empty()) return true;
  const bool ok = okAnswers.front();
  okAnswers.pop_front();
  return ok;
}

MessageBoxes::SaveAnswer FakeMessageBoxes::AskSaveDiscardCancel(const std::string& title,
                                                                const std::string& text) {
  boxes.push_back({Kind::SaveDiscardCancel, title, text});
  if (saveAnswers.empty()) return SaveAnswer::kCancel;
  const SaveAnswer answer = saveAnswers.front();
  saveAnswers.pop_front();
  return answer;
}

void FakeMessageBoxes::Beep() { ++beeps; }

// Only the texts, in the order the boxes were shown, for tests that ignore kinds and titles.
std::vector<std::string> FakeMessageBoxes::Texts() const {
  std::vector<std::string> texts;
  for (const Box& box : boxes) texts.push_back(box.text);
  return texts;
}

}  // namespace quillon
