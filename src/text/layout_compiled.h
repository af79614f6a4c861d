// Private to the record writer: a layout compiled to a flat instruction list.
// Groups and repeat counts are expanded at compile time, adjacent quoted
// texts are merged, so the walk is one pass over an array.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "text/layout.h"

namespace kovlan {

struct Layout::Compiled {
  enum class Op : std::uint8_t {
    Text,      // quoted text: pool[off, off + len)
    Move,      // nX: column += a
    Tab,       // Tn: column = a
    Slash,     // '/': end the record, start the next
    KeepOpen,  // '\' (last element): leave the record open
    Integer,   // Iw: a = w
    Fixed,     // Fw.d: a = w, b = d
    Exponent,  // Ew.d: a = w, b = d
    TextW,     // Aw: a = w
    TextAll,   // A
  };
  struct Instr {
    Op op;
    int a = 0;
    int b = 0;
    std::uint32_t off = 0;
    std::uint32_t len = 0;
  };
  static bool IsData(Op op) { return op >= Op::Integer; }

  std::vector<Instr> code;
  std::string pool;             // the characters of the quoted texts
  std::size_t reversion = 0;    // where the walk resumes when values remain
  bool reversionHasData = false;  // a data descriptor at or after `reversion`
};

}  // namespace kovlan
