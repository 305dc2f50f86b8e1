/*
 * Checks the serial settings text of baud, parity letter, data bits and stop bits. Parsing and
 * then formatting gives back the same text with the parity letter in lower case. Every malformed
 * or out-of-range text is refused with a Failure numbered kSerialUnsupported whose description
 * quotes the text.
 */
#include "platform/SerialSettingsText.h"

#include <gtest/gtest.h>

#include "core/Failure.h"
#include "platform/SerialFailures.h"

namespace quillon {
namespace {

TEST(SerialSettingsText, ReadsBackWithTheParityLetterInLowerCase) {
  const struct {
    const char* given;
    const char* readBack;
  } cases[] = {
      {"19200,n,8,1", "19200,n,8,1"}, {"9600,N,8,1", "9600,n,8,1"},
      {"110,E,7,2", "110,e,7,2"},     {"256000,O,5,1.5", "256000,o,5,1.5"},
      {"57600,M,6,1", "57600,m,6,1"}, {"250000,S,8,2", "250000,s,8,2"},
  };
  for (const auto& c : cases) EXPECT_EQ(SettingsText(ParseSettingsText(c.given)), c.readBack);
}

TEST(SerialSettingsText, RefusesWhatThePortCannotUse) {
  // The refused texts cover a wrong field count, an empty or doubled parity, a baud that is
  // non-numeric, zero, negative, spaced or overflowing, data bits of 4 or 9, stop bits of 3 or
  // written as 1.0, and a leading space.
  for (const char* text :
       {"", "19200,n,8", "19200,n,8,1,1", "19200,x,8,1", "19200,,8,1", "19200,nn,8,1", "abc,n,8,1",
        "0,n,8,1", "-5,n,8,1", "19 200,n,8,1", "99999999999,n,8,1", "19200,n,4,1", "19200,n,9,1",
        "19200,n,8,3", "19200,n,8,1.0", " 19200,n,8,1"}) {
    try {
      ParseSettingsText(text);
      ADD_FAILURE() << "accepted \"" << text << "\"";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.Number(), kSerialUnsupported) << text;
      EXPECT_NE(failure.Description().find(text), std::string::npos) << failure.Description();
    }
  }
}

}  // namespace
}  // namespace quillon
