// Compiles a layout text (the grammar described in text/report_writer.h) once
// into the flat instruction list of Layout::Compiled. A malformed layout is a programming
// fault of the caller: std::logic_error.
#include "text/layout.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "text/layout_compiled.h"

namespace kovlan {

namespace {

using Compiled = Layout::Compiled;
using Op = Compiled::Op;
using Instr = Compiled::Instr;

constexpr int MAX_NUMBER = 100000;          // repeat counts, widths, columns
constexpr std::size_t MAX_INSTRUCTIONS = 1u << 20;  // after expansion
constexpr int MAX_DEPTH = 32;

class Parser {
 public:
  Parser(std::string_view text, Compiled& out) : text_(text), out_(out) {}

  void Run() {
    // Room for one instruction per element and for every quoted character
    // (repeated groups may need more): few reallocations.
    out_.code.reserve(1 + static_cast<std::size_t>(std::count(text_.begin(), text_.end(), ',')));
    out_.pool.reserve(text_.size());
    SkipBlanks();
    if (!Eat('(')) Fail("a layout starts with '('");
    ParseList(0, out_.code, true);
    // Nothing after the closing parenthesis belongs to the layout.
    out_.reversionHasData = false;
    for (std::size_t i = out_.reversion; i < out_.code.size(); ++i) {
      if (Compiled::IsData(out_.code[i].op)) out_.reversionHasData = true;
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& why) const {
    throw std::logic_error("malformed layout \"" + std::string(text_) + "\" at position " +
                           std::to_string(pos_ + 1) + ": " + why);
  }

  bool AtEnd() const { return pos_ >= text_.size(); }
  char Peek() const { return AtEnd() ? '\0' : text_[pos_]; }
  char PeekUpper() const {
    const char c = Peek();
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
  }
  bool Eat(char c) {
    if (Peek() == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  // Blanks outside quotes carry no meaning.
  void SkipBlanks() {
    while (!AtEnd() && (text_[pos_] == ' ' || text_[pos_] == '\t')) ++pos_;
  }
  bool AtDigit() const { return Peek() >= '0' && Peek() <= '9'; }

  int Number(const char* what) {
    if (!AtDigit()) Fail(std::string("expected ") + what);
    long value = 0;
    while (AtDigit()) {
      value = value * 10 + (text_[pos_++] - '0');
      if (value > MAX_NUMBER) Fail(std::string(what) + " too large");
    }
    return static_cast<int>(value);
  }
  int Positive(const char* what) {
    const int n = Number(what);
    if (n < 1) Fail(std::string(what) + " must be at least 1");
    return n;
  }

  // Appends one instruction other than a quoted text.
  void Append(std::vector<Instr>& code, const Instr& in) {
    if (code.size() >= MAX_INSTRUCTIONS) Fail("layout expands to too many elements");
    code.push_back(in);
  }

  // Appends the quoted text pool[off, off + len); one directly after another
  // one (in the same stretch, not across `barrier`) is merged into it, whose
  // characters are then made adjacent at the end of the pool unless they
  // already are.
  void AppendText(std::vector<Instr>& code, std::size_t barrier, std::uint32_t off, std::uint32_t len) {
    if (code.size() >= MAX_INSTRUCTIONS) Fail("layout expands to too many elements");
    if (code.size() > barrier && code.back().op == Op::Text) {
      Instr& last = code.back();
      if (last.off + last.len != off) {
        std::string& pool = out_.pool;
        pool.reserve(pool.size() + last.len + len);  // no reallocation while copying within the pool
        if (last.off + last.len != pool.size()) {
          const auto moved = static_cast<std::uint32_t>(pool.size());
          pool.append(pool.data() + last.off, last.len);
          last.off = moved;
        }
        pool.append(pool.data() + off, len);
      }
      last.len += len;
      return;
    }
    Instr t{Op::Text};
    t.off = off;
    t.len = len;
    code.push_back(t);
  }

  // Copies `part` (instructions whose texts live in the pool) `times` times.
  void AppendCopies(std::vector<Instr>& code, std::size_t barrier, const std::vector<Instr>& part, int times) {
    for (int r = 0; r < times; ++r) {
      for (const Instr& in : part) {
        if (in.op == Op::Text) {
          AppendText(code, barrier, in.off, in.len);
        } else {
          Append(code, in);
        }
      }
    }
  }

  // Parses the elements up to the matching ')' (the '(' is consumed).
  void ParseList(int depth, std::vector<Instr>& code, bool outermost) {
    if (depth > MAX_DEPTH) Fail("groups nested too deeply");
    std::size_t barrier = 0;
    SkipBlanks();
    if (Peek() == ')') Fail("empty list");
    for (;;) {
      SkipBlanks();
      const Op kind = ParseElement(depth, code, outermost, barrier);
      SkipBlanks();
      if (kind == Op::KeepOpen) {
        if (!outermost || Peek() != ')') Fail("'\\' must be the last element of the layout");
      }
      if (Eat(')')) return;
      if (Eat(',')) {
        SkipBlanks();
        if (Peek() == ')' || Peek() == ',') Fail("missing element after ','");
        continue;
      }
      // A slash needs no comma before or after it.
      if (Peek() == '/' || Peek() == '\\' || kind == Op::Slash) continue;
      if (AtEnd()) Fail("missing ')'");
      Fail(std::string("expected ',' or ')' but found '") + Peek() + "'");
    }
  }

  // Parses one element and appends its instructions. Returns Slash for '/',
  // KeepOpen for '\', and another kind for every other element.
  Op ParseElement(int depth, std::vector<Instr>& code, bool outermost, std::size_t& barrier) {
    if (AtEnd()) Fail("missing ')'");
    const char c = Peek();
    if (c == '\'') {
      ++pos_;
      // The characters up to the closing apostrophe join the pool, a doubled
      // apostrophe as one.
      const auto off = static_cast<std::uint32_t>(out_.pool.size());
      for (;;) {
        const std::size_t quote = text_.find('\'', pos_);
        if (quote == std::string_view::npos) {
          pos_ = text_.size();
          Fail("unterminated quoted text");
        }
        out_.pool.append(text_.data() + pos_, quote - pos_);
        pos_ = quote + 1;
        if (Peek() != '\'') break;
        out_.pool.push_back('\'');
        ++pos_;
      }
      AppendText(code, barrier, off, static_cast<std::uint32_t>(out_.pool.size()) - off);
      return Op::Text;
    }
    if (c == '/') {
      ++pos_;
      Append(code, Instr{Op::Slash});
      return Op::Slash;
    }
    if (c == '\\') {
      ++pos_;
      Append(code, Instr{Op::KeepOpen});
      return Op::KeepOpen;
    }
    if (c == '(') {
      ++pos_;
      Group(depth, code, outermost, barrier, 1);
      return Op::Move;
    }
    int repeat = 1;
    bool counted = false;
    if (AtDigit()) {
      repeat = Positive("repeat count");
      counted = true;
      SkipBlanks();
      const char u = PeekUpper();
      if (u == 'X') {
        ++pos_;
        Append(code, Instr{Op::Move, repeat});
        return Op::Move;
      }
      if (u == '(') {
        ++pos_;
        Group(depth, code, outermost, barrier, repeat);
        return Op::Move;
      }
      if (u == '/') {
        ++pos_;
        for (int r = 0; r < repeat; ++r) Append(code, Instr{Op::Slash});
        return Op::Slash;
      }
    }
    const char u = PeekUpper();
    Instr in{};
    switch (u) {
      case 'T':
        if (counted) Fail("a repeat count before T");
        ++pos_;
        SkipBlanks();
        in = Instr{Op::Tab, Positive("column of T")};
        break;
      case 'I':
        ++pos_;
        SkipBlanks();
        in = Instr{Op::Integer, Positive("width of I")};
        break;
      case 'F':
      case 'E': {
        ++pos_;
        SkipBlanks();
        const int w = Positive(u == 'F' ? "width of F" : "width of E");
        SkipBlanks();
        if (!Eat('.')) Fail(std::string("expected '.' in ") + u + "w.d");
        SkipBlanks();
        const int d = Number("decimals");
        in = Instr{u == 'F' ? Op::Fixed : Op::Exponent, w, d};
        break;
      }
      case 'A':
        ++pos_;
        SkipBlanks();
        if (AtDigit()) {
          in = Instr{Op::TextW, Positive("width of A")};
        } else {
          in = Instr{Op::TextAll};
        }
        break;
      default:
        if (AtEnd()) Fail("missing ')'");
        Fail(std::string("unknown element starting with '") + Peek() + "'");
    }
    for (int r = 0; r < repeat; ++r) Append(code, in);
    return in.op;
  }

  void Group(int depth, std::vector<Instr>& code, bool outermost, std::size_t& barrier, int repeat) {
    std::vector<Instr> part;
    ParseList(depth + 1, part, false);
    if (outermost) {
      // The last group standing directly in the outermost list: the walk
      // resumes here (with its repeat count) when values remain.
      out_.reversion = code.size();
      barrier = code.size();
    }
    AppendCopies(code, barrier, part, repeat);
  }

  std::string_view text_;
  Compiled& out_;
  std::size_t pos_ = 0;
};

}  // namespace

Layout::Layout(std::string_view text) : compiled_(std::make_unique<Compiled>()) {
  Parser(text, *compiled_).Run();
}

Layout::~Layout() = default;

}  // namespace kovlan
