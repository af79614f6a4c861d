// A line on standard error that tells where a long run is (reading, the
// iteration with its inversion, analyses and largest correction), rewritten
// in place. Shown only when standard error is a terminal and only once the
// run has lasted about a second, so that short runs and redirected output
// look exactly as without it; the report, the other files and redirected
// standard output never see it. When standard output is the same terminal
// the line keeps out of the console's way: it takes a line of its own below
// the console's last one, and is erased before the console shows its next
// line there.
#pragma once

#include <chrono>
#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "adjustment/iteration_reporter.h"
#include "text/report_writer.h"

namespace kovlan {

class ProgressLine {
 public:
  using Clock = std::chrono::steady_clock;
  // Waits this long after its start before it shows anything.
  static constexpr Clock::duration DELAY = std::chrono::seconds(1);

  // `out` null: nothing is ever shown. `console`: the console unit when
  // standard output is the terminal `out` writes to, else null. `start`:
  // when the run began.
  ProgressLine(std::ostream* out, OutputUnit* console, Clock::time_point start = Clock::now());
  // Erases the line.
  ~ProgressLine();
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  // The run is now doing `what`: shown from DELAY after the start, in place
  // of the line shown before; before that nothing is shown.
  void Show(std::string_view what);
  void Show(std::string_view what, Clock::time_point now);
  // Erases the line, the cursor left at its start.
  void Clear();

 private:
  // Before the console shows a line: the progress line is erased and the
  // console writes where it stood.
  void StepAside();

  std::ostream* out_;
  OutputUnit* console_;
  Clock::time_point start_;
  std::size_t shownWidth_ = 0;  // characters of the line on screen
  bool ownLine_ = false;        // the cursor is on a line of its own
};

// "iteracao K: STEP", with ", maior correcao X m" when the stage's largest
// correction (metres) is known (not negative).
std::string IterationProgress(const AdjustmentStage& stage);

}  // namespace kovlan
