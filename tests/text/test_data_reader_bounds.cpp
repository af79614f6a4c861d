// Free-form record reader: line ends (LF, CR LF, CR alone), the UTF-8
// byte-order mark, and the bound on the length of a line.
#include <gtest/gtest.h>

#include <istream>
#include <sstream>
#include <streambuf>
#include <string>

#include "text/data_reader.h"

namespace kovlan {
namespace {

// A source that never ends and never ends a line, like /dev/zero; counts the
// characters it has handed out.
class EndlessZeros : public std::streambuf {
 public:
  std::size_t handedOut = 0;

 protected:
  int_type underflow() override {
    setg(buffer_, buffer_, buffer_ + sizeof buffer_);
    handedOut += sizeof buffer_;
    return traits_type::to_int_type(buffer_[0]);
  }

 private:
  char buffer_[4096] = {};
};

TEST(DataReaderLineEnds, EveryFormGivesTheSameRecordsAndLineNumbers) {
  struct Case {
    const char* name;
    std::string text;
  };
  const Case cases[] = {
      {"LF", "'T 1'\n1 2\n\n3\n"},
      {"CR LF", "'T 1'\r\n1 2\r\n\r\n3\r\n"},
      {"CR alone", "'T 1'\r1 2\r\r3\r"},
      {"mixed, no end on the last line", "'T 1'\r\n1 2\r\n\r3"},
      {"byte-order mark, LF", "\xEF\xBB\xBF'T 1'\n1 2\n\n3\n"},
      {"byte-order mark, CR alone", "\xEF\xBB\xBF'T 1'\r1 2\r\r3\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::istringstream in(c.text);
    DataReader reader(in, "t.dat", DATA_FILE_LINE_LIMIT);
    std::string title;
    int a = 0, b = 0, d = 0;
    ASSERT_EQ(reader.ReadFreeForm({ReadTarget::Text(title, 5)}), READ_OK);
    EXPECT_EQ(title, "T 1  ");
    ASSERT_EQ(reader.ReadFreeForm({ReadTarget::Integer(a), ReadTarget::Integer(b)}), READ_OK);
    EXPECT_EQ(reader.linesConsumed(), 2);
    ASSERT_EQ(reader.ReadFreeForm({ReadTarget::Integer(d)}), READ_OK);
    EXPECT_EQ(a * 100 + b * 10 + d, 123);
    EXPECT_EQ(reader.linesConsumed(), 4);
    EXPECT_EQ(reader.ReadFreeForm({ReadTarget::Integer(d)}), READ_END_OF_FILE);
  }
}

TEST(DataReaderLineEnds, ByteOrderMarkOnlyAtTheStartAndOnlyWhole) {
  std::istringstream partial("\xEF\xBBx\n");
  DataReader first(partial, "t.dat");
  std::string text;
  ASSERT_EQ(first.ReadFreeForm({ReadTarget::Text(text, 3)}), READ_OK);
  EXPECT_EQ(text, "\xEF\xBBx");  // not a mark: data

  std::istringstream later("1\n\xEF\xBB\xBF" "2\n");
  DataReader second(later, "t.dat");
  int a = 0;
  ASSERT_EQ(second.ReadFreeForm({ReadTarget::Integer(a)}), READ_OK);
  EXPECT_GT(second.ReadFreeForm({ReadTarget::Integer(a)}), 0);  // a mark on line 2 is data
}

TEST(DataReaderBounds, LineLongerThanTheLimitFailsOnItsLine) {
  const std::size_t limit = 16;
  const std::string atLimit = "1" + std::string(limit - 2, ' ') + "2";
  std::istringstream in(atLimit + "\n3\n" + atLimit + "3\n4\n");
  DataReader reader(in, "t.dat", limit);
  int a = 0, b = 0;
  ASSERT_EQ(reader.ReadFreeForm({ReadTarget::Integer(a), ReadTarget::Integer(b)}), READ_OK);
  EXPECT_EQ(b, 2);
  ASSERT_EQ(reader.ReadFreeForm({ReadTarget::Integer(a)}), READ_OK);
  EXPECT_EQ(reader.ReadFreeForm({ReadTarget::Integer(a), ReadTarget::Integer(b)}), READ_LINE_TOO_LONG);
  EXPECT_EQ(reader.lastFailure().status, READ_LINE_TOO_LONG);
  EXPECT_EQ(reader.lastFailure().lineNumber, 3);
  EXPECT_EQ(reader.lastFailure().targetIndex, 1);
  // Nothing after a line over the limit is read.
  EXPECT_EQ(reader.ReadFreeForm({ReadTarget::Integer(a)}), READ_LINE_TOO_LONG);
  EXPECT_EQ(a, 3);
}

TEST(DataReaderBounds, EndlessSourceIsReadOnlyUpToTheLimit) {
  EndlessZeros zeros;
  std::istream in(&zeros);
  DataReader reader(in, "zero.dat", DATA_FILE_LINE_LIMIT);
  std::string title;
  EXPECT_EQ(reader.ReadFreeForm({ReadTarget::Text(title, 50)}), READ_LINE_TOO_LONG);
  EXPECT_EQ(reader.lastFailure().lineNumber, 1);
  EXPECT_LE(zeros.handedOut, DATA_FILE_LINE_LIMIT + 8192);

  EndlessZeros keys;
  std::istream keyboard(&keys);
  std::string name = "unchanged";
  EXPECT_NE(ReadKeyboardLine(keyboard, 16, name), READ_OK);
  EXPECT_EQ(name, "unchanged");
  EXPECT_LE(keys.handedOut, DATA_FILE_LINE_LIMIT + 8192);
}

}  // namespace
}  // namespace kovlan
