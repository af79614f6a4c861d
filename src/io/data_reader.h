// Free-form record reader (list-directed input in the Fortran sense): values
// separated by blanks, tabs, commas or line ends; null values; a slash ends
// the record; quoted texts with doubled marks; repeat counts r*v and r*;
// integer, real and text conversion; the rest of the last line skipped.
#pragma once

#include <initializer_list>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace kovlan {

// Status of a checked read.
inline constexpr int READ_OK = 0;
inline constexpr int READ_END_OF_FILE = -1;
inline constexpr int READ_MALFORMED = 1;  // any positive value: malformed

// One target of a free-form read.
struct ReadTarget {
  enum class Kind : unsigned char { Integer, Real, Text };
  static ReadTarget Integer(int& v) { return {Kind::Integer, &v, nullptr, nullptr, 0}; }
  static ReadTarget Real(double& v) { return {Kind::Real, nullptr, &v, nullptr, 0}; }
  // A text of fixed `length`: cut to it or filled up with blanks.
  static ReadTarget Text(std::string& v, int length) { return {Kind::Text, nullptr, nullptr, &v, length}; }

  Kind kind;
  int* integer;
  double* real;
  std::string* text;
  int length;
};

// What went wrong in the last failed read: for the read-error report.
struct ReadFailure {
  int status = READ_OK;
  int lineNumber = 0;          // line of the source where the bad value stands (1-based)
  int targetIndex = 0;         // which target of the read (1-based)
  ReadTarget::Kind expected = ReadTarget::Kind::Integer;
  std::string found;           // the value text found (empty at end of file)
};

class DataReader {
 public:
  // Reads lines from `in` (a CR before LF belongs to the line end; a last
  // line without LF is still a line). `sourceName` names the source in
  // read-error reports.
  DataReader(std::istream& in, std::string sourceName);

  const std::string& sourceName() const { return sourceName_; }
  const ReadFailure& lastFailure() const { return failure_; }
  // Number of the last line consumed so far (0 before any read).
  int linesConsumed() const { return lineNumber_; }

  // One free-form read into `targets`; returns READ_OK, READ_END_OF_FILE or
  // a positive code. Targets served before a failure keep their new values.
  int ReadFreeForm(std::span<const ReadTarget> targets);
  int ReadFreeForm(std::initializer_list<ReadTarget> targets);

 private:
  bool NextLine();  // loads the next line; false at end of input

  std::istream* in_;
  std::string sourceName_;
  std::string line_;
  std::size_t pos_ = 0;
  bool lineLoaded_ = false;
  int lineNumber_ = 0;
  ReadFailure failure_;
};

// Reads one typed line: its first `width` characters, blank padded. Returns
// the status (0, or non-zero when no line can be read: end of input).
int ReadKeyboardLine(std::istream& in, int width, std::string& text);

}  // namespace kovlan
