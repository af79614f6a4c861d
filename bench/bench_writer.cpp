// Record writer benchmarks: a typical report line, field editing,
// the free-form column store record and its round trip.
//   cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKOVLAN_BENCH=ON -DKOVLAN_TESTS=OFF
//   cmake --build build-bench --target bench_writer && build-bench/bench_writer
#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>
#include <vector>

#include "text/field_editing.h"
#include "text/report_writer.h"

namespace {

// A stream that counts and discards its characters: the cost measured is the
// writer's, not the file system's.
class CountingBuffer : public std::streambuf {
 public:
  std::size_t count = 0;

 protected:
  int_type overflow(int_type c) override {
    ++count;
    return c;
  }
  std::streamsize xsputn(const char*, std::streamsize n) override {
    count += static_cast<std::size_t>(n);
    return n;
  }
};

void BM_ReportLine(benchmark::State& state) {
  CountingBuffer buffer;
  std::ostream out(&buffer);
  kovlan::OutputUnit unit(kovlan::OutputUnit::Kind::TextFile, out);
  static const kovlan::Layout layout("(' ',I3,1X,A4,F12.3,F12.3,F8.3,F8.3,F15.3,1X,F13.3)");
  double north = 1086.6025403784438;
  for (auto _ : state) {
    kovlan::WriteWithLayout(unit, layout, {3, "P3  ", north, 1050.0, 0.0123, -0.0045, north + 0.0123, 1050.0 - 0.0045});
    north += 1e-6;
  }
  benchmark::DoNotOptimize(buffer.count);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReportLine);

void BM_BoxBorderLine(benchmark::State& state) {
  CountingBuffer buffer;
  std::ostream out(&buffer);
  kovlan::OutputUnit unit(kovlan::OutputUnit::Kind::TextFile, out);
  static const kovlan::Layout layout("(' ',78('*'))");
  for (auto _ : state) kovlan::WriteWithLayout(unit, layout);
  benchmark::DoNotOptimize(buffer.count);
}
BENCHMARK(BM_BoxBorderLine);

void BM_PlotCofactorLine(benchmark::State& state) {
  CountingBuffer buffer;
  std::ostream out(&buffer);
  kovlan::OutputUnit unit(kovlan::OutputUnit::Kind::TextFile, out);
  static const kovlan::Layout layout("(I5,3E18.8)");
  for (auto _ : state) kovlan::WriteWithLayout(unit, layout, {1, 1e-12, 1e-12, 6.3108818e-36});
  benchmark::DoNotOptimize(buffer.count);
}
BENCHMARK(BM_PlotCofactorLine);

void BM_EditFixed(benchmark::State& state) {
  double v = 1086.6025403784438;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kovlan::EditFixed(v, 12, 3));
    v += 1e-7;
  }
}
BENCHMARK(BM_EditFixed);

// One column of the inversion's column store: u reals in the free form.
void BM_FreeFormColumn(benchmark::State& state) {
  CountingBuffer buffer;
  std::ostream out(&buffer);
  kovlan::OutputUnit unit(kovlan::OutputUnit::Kind::TextFile, out);
  std::vector<kovlan::Value> column;
  for (int k = 0; k < state.range(0); ++k) column.emplace_back((k % 3 - 1) * (k + 1) / 7.0e5);
  for (auto _ : state) kovlan::WriteFreeForm(unit, column);
  benchmark::DoNotOptimize(buffer.count);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FreeFormColumn)->Arg(60)->Arg(198);

void BM_RoundToFreeFormDigits(benchmark::State& state) {
  std::vector<double> values;
  for (int k = 0; k < 1024; ++k) values.push_back((k % 2 ? -1.0 : 1.0) * (k + 1) / 7.0 * (k % 7 == 0 ? 1e-9 : 1e-3));
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(kovlan::RoundToFreeFormDigits(values[i++ & 1023]));
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_RoundToFreeFormDigits);

void BM_CompileLayout(benchmark::State& state) {
  for (auto _ : state) {
    kovlan::Layout layout("(' ',I3,1X,A4,F12.3,F12.3,F8.3,F8.3,F15.3,1X,F13.3)");
    benchmark::DoNotOptimize(&layout.compiled());
  }
}
BENCHMARK(BM_CompileLayout);

}  // namespace
