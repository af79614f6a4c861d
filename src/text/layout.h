// Layouts of the record writer: a parenthesised list of edit descriptors in
// the style of a Fortran FORMAT statement, compiled once from its text (the
// grammar is described with the writer, in report_writer.h).
#pragma once

#include <memory>
#include <string_view>

namespace kovlan {

// A layout compiled once from its text. Layouts are constants: declare them
// `static const Layout` at the place of use so a line is never re-parsed.
class Layout {
 public:
  explicit Layout(std::string_view text);
  ~Layout();
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;

  struct Compiled;  // the parsed element tree, private to the writer
  const Compiled& compiled() const { return *compiled_; }

 private:
  std::unique_ptr<Compiled> compiled_;
};

}  // namespace kovlan
