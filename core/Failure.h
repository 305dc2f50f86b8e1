#pragma once

#include <stdexcept>
#include <string>

namespace quillon {

// A failure carries the number and description the user sees in the error box. Routines throw
// it; the guard of the routine that must stop catches and reports it.
class Failure : public std::runtime_error {
 public:
  Failure(int number, const std::string& description)
      : std::runtime_error(description), number_(number) {}

  int Number() const { return number_; }
  std::string Description() const { return what(); }

  static constexpr int kInvalidArgument = 5;
  static constexpr int kOverflow = 6;
  static constexpr int kOutOfRange = 9;
  static constexpr int kTypeMismatch = 13;

  static Failure InvalidArgument() {
    return {kInvalidArgument, "Invalid procedure call or argument"};
  }
  static Failure Overflow() { return {kOverflow, "Overflow"}; }
  static Failure OutOfRange() { return {kOutOfRange, "Subscript out of range"}; }
  static Failure TypeMismatch() { return {kTypeMismatch, "Type mismatch"}; }

 private:
  int number_;
};

}  // namespace quillon
