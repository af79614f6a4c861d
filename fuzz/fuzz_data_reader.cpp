// libFuzzer target: the free-form reader on arbitrary bytes. The bytes are
// read as a data file, record after record, with the target lists of the
// data file's records (title, counts, coordinates, angle, distance, azimuth,
// position, and a read without targets), in six different phases so that
// every line meets every record kind; then line by line as keyboard input.
// Besides the sanitizers' checks, it stops on a broken promise of the reader:
// an unknown status, a failure report that does not match the read, a text
// of the wrong length, a real that is not finite, a read that consumes no
// line, a read after a too long line that does not fail.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "text/data_reader.h"

namespace {

void Check(bool condition, const char* promise) {
  if (!condition) {
    std::fprintf(stderr, "fuzz_data_reader: broken promise: %s\n", promise);
    std::abort();
  }
}

// Targets of one read and the values they fill.
struct Record {
  std::vector<int> integers = std::vector<int>(8, 0);
  std::vector<double> reals = std::vector<double>(8, 0.0);
  std::string title = std::string(50, ' ');
  std::string name = std::string(4, ' ');
  std::vector<kovlan::ReadTarget> targets;
};

// The records of a data file: title, counts, coordinates, angle, distance,
// azimuth, position, and a read without targets. I integer, R real, T the
// 50-character title, N a 4-character station name.
constexpr const char* kShapes[] = {"T", "IIIII", "IRRN", "IIIIIRR", "IIRR", "IIIIRR", "IRRRR", ""};
constexpr int kKinds = sizeof kShapes / sizeof *kShapes;

void Shape(Record& r, int kind) {
  using kovlan::ReadTarget;
  r.targets.clear();
  std::size_t integer = 0;
  std::size_t real = 0;
  for (const char* c = kShapes[kind]; *c != '\0'; ++c) {
    if (*c == 'I') {
      r.targets.push_back(ReadTarget::Integer(r.integers[integer++]));
    } else if (*c == 'R') {
      r.targets.push_back(ReadTarget::Real(r.reals[real++]));
    } else {
      r.targets.push_back(*c == 'T' ? ReadTarget::Text(r.title, 50) : ReadTarget::Text(r.name, 4));
    }
  }
}

// Odd phases bound the lines to kShortLineLimit characters, so that inputs
// of fuzzing size meet the refusal of too long lines.
constexpr std::size_t kShortLineLimit = 64;

void ReadAsDataFile(const std::string& bytes, int phase) {
  std::istringstream in(bytes);
  kovlan::DataReader reader(in, "fuzz.dat", phase % 2 == 1 ? kShortLineLimit : kovlan::NO_LINE_LIMIT);
  Record record;
  for (int n = 0;; ++n) {
    // Title and counts first, as in a data file; then the kinds in turn.
    const int kind = n < 2 ? n : 2 + (n - 2 + phase) % (kKinds - 2);
    Shape(record, kind);
    const int linesBefore = reader.linesConsumed();
    const int status = reader.ReadFreeForm(record.targets);
    const kovlan::ReadFailure& failure = reader.lastFailure();
    Check(status == kovlan::READ_OK || status == kovlan::READ_END_OF_FILE || status > 0, "known status");
    Check(failure.status == status, "failure status is the read's status");
    Check(record.title.size() == 50 && record.name.size() == 4, "texts keep their length");
    for (double v : record.reals) Check(std::isfinite(v), "reals are finite");
    if (status == kovlan::READ_END_OF_FILE) {
      Check(failure.found.empty(), "nothing found at the end of the file");
      return;
    }
    if (status == kovlan::READ_LINE_TOO_LONG) {
      Check(failure.found.empty(), "nothing found on a too long line");
      Check(reader.ReadFreeForm(record.targets) == kovlan::READ_LINE_TOO_LONG, "nothing read after a too long line");
      return;
    }
    Check(reader.linesConsumed() > linesBefore, "every read consumes a line");
    if (status != kovlan::READ_OK) {
      Check(failure.targetIndex >= 1 && failure.targetIndex <= static_cast<int>(record.targets.size()),
            "failing target within the read");
      Check(failure.expected == record.targets[static_cast<std::size_t>(failure.targetIndex - 1)].kind,
            "failing target's kind");
      Check(failure.lineNumber > linesBefore && failure.lineNumber <= reader.linesConsumed(),
            "failing line within the read");
    }
  }
}

void ReadAsKeyboard(const std::string& bytes) {
  std::istringstream in(bytes);
  std::string text;
  while (kovlan::ReadKeyboardLine(in, 16, text) == kovlan::READ_OK) Check(text.size() == 16, "typed name of 16");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  for (int phase = 0; phase < kKinds - 2; ++phase) ReadAsDataFile(bytes, phase);
  ReadAsKeyboard(bytes);
  return 0;
}
