// Inversion of the normal matrix: the scaled Cholesky factor, the diagonal
// shortcut, Q N = I with 16-digit values, and the failure messages.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <sstream>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "io/report_writer.h"
#include "solver/inversion.h"
#include "solver/inversion_steps.h"
#include "solver/solver_fixture.h"

namespace kovlan {
namespace {

using test::CapturedUnits;
using test::Dense;

TEST(FactorScaledNormalMatrix, TwoByTwoExample) {
  NetworkStore store;
  CapturedUnits units;
  test::PutMatrix(store, 2, {4, 2, 2, 3});
  std::vector<double> scale(MAX_UNKNOWNS + 1, 0.0);
  FactorScaledNormalMatrix(store, 2, scale, units.io);
  EXPECT_DOUBLE_EQ(scale[1], 2.0);
  EXPECT_DOUBLE_EQ(scale[2], std::sqrt(3.0));
  EXPECT_DOUBLE_EQ(store.N(1, 1), 1.0);
  EXPECT_DOUBLE_EQ(store.N(2, 1), 1.0 / std::sqrt(3.0));
  EXPECT_DOUBLE_EQ(store.N(2, 2), std::sqrt(2.0 / 3.0));
}

TEST(InvertNormalMatrix, TwoByTwoExampleKeeps16Digits) {
  NetworkStore store;
  CapturedUnits units;
  test::PutMatrix(store, 2, {4, 2, 2, 3});
  InvertNormalMatrix(store, units.io);
  EXPECT_NEAR(store.N(1, 1), 0.375, 1e-15);
  EXPECT_NEAR(store.N(1, 2), -0.2500000000000001, 1e-15);
  EXPECT_NEAR(store.N(2, 1), -0.2500000000000001, 1e-15);
  EXPECT_NEAR(store.N(2, 2), 0.5000000000000001, 1e-15);
  // Every value is one that 16 significant digits represent.
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 2; ++j) EXPECT_EQ(store.N(i, j), RoundToFreeFormDigits(store.N(i, j)));
  EXPECT_TRUE(units.consoleText.str().empty());
}

TEST(InvertNormalMatrix, DiagonalShortcut) {
  NetworkStore store;
  CapturedUnits units;
  test::PutMatrix(store, 2, {4, 0, 0, 25});
  InvertNormalMatrix(store, units.io);
  EXPECT_EQ(store.N(1, 1), 0.25);
  EXPECT_EQ(store.N(2, 2), 0.04);
  EXPECT_EQ(store.N(1, 2), 0.0);
  EXPECT_EQ(store.N(2, 1), 0.0);
}

TEST(InvertNormalMatrix, TinyOffDiagonalTakesFullRoute) {
  NetworkStore store;
  CapturedUnits units;
  test::PutMatrix(store, 2, {7, 1e-300, 1e-300, 25});
  InvertNormalMatrix(store, units.io);
  // The shortcut would give 1/7 with 17 digits and keep +1e-300 off the
  // diagonal; the full route gives 16-digit values and a negative element.
  EXPECT_NE(store.N(1, 1), 1.0 / 7.0);
  EXPECT_EQ(store.N(1, 1), RoundToFreeFormDigits(store.N(1, 1)));
  EXPECT_NEAR(store.N(1, 1), 1.0 / 7.0, 1e-16);
  EXPECT_LT(store.N(1, 2), 0.0);
  EXPECT_NEAR(store.N(2, 2), 0.04, 1e-17);
}

Dense RandomPositiveDefinite(int u, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  Dense a(static_cast<std::size_t>(u * u));
  for (double& v : a) v = uniform(generator);
  Dense n(static_cast<std::size_t>(u * u), 0.0);
  for (int i = 0; i < u; ++i)
    for (int j = 0; j < u; ++j) {
      double sum = 0.0;
      for (int k = 0; k < u; ++k) sum += a[static_cast<std::size_t>(k * u + i)] * a[static_cast<std::size_t>(k * u + j)];
      n[static_cast<std::size_t>(i * u + j)] = sum + (i == j ? 0.1 * u : 0.0);
    }
  return n;
}

TEST(InvertNormalMatrix, RandomPositiveDefiniteMatrices) {
  for (int u : {2, 10, 60, MAX_UNKNOWNS}) {
    SCOPED_TRACE(u);
    NetworkStore store;
    CapturedUnits units;
    const Dense n = RandomPositiveDefinite(u, static_cast<unsigned>(u));
    test::PutMatrix(store, u, n);
    InvertNormalMatrix(store, units.io);
    const Dense q = test::TakeMatrix(store, u);
    Dense product = test::Multiply(q, n, u);
    for (int i = 0; i < u; ++i) product[static_cast<std::size_t>(i * u + i)] -= 1.0;
    EXPECT_LT(test::MaxAbs(product), 1e-10);
    const double scale = test::MaxAbs(q);
    for (int i = 1; i <= u; ++i)
      for (int j = 1; j < i; ++j) EXPECT_NEAR(store.N(i, j), store.N(j, i), 1e-13 * scale);
  }
}

// Failure cases: the matrix, what the console and the report must show, and
// the unknown that our closing message names.
struct FailureCase {
  const char* name;
  int u;
  Dense matrix;
  std::vector<std::string> console;
  std::vector<std::string> report;
  const char* closing;
};

Dense IdentityWith(int u, std::initializer_list<std::tuple<int, int, double>> changes) {
  Dense m(static_cast<std::size_t>(u * u), 0.0);
  for (int i = 0; i < u; ++i) m[static_cast<std::size_t>(i * u + i)] = 1.0;
  for (const auto& [i, j, v] : changes) m[static_cast<std::size_t>((i - 1) * u + (j - 1))] = v;
  return m;
}

const char* const ZERO_AT_5 = "\n         !!! PROBLEMAS diagonal  5menor ou igual a zero";
const char* const CLOSING_5 = "Sistema normal singular: a incognita 5 (norte da estacao 3) nao e determinada.";

const std::vector<FailureCase>& FailureCases() {
  static const std::vector<FailureCase> cases = {
      {"zero diagonal, full route", 6, IdentityWith(6, {{1, 2, 0.1}, {2, 1, 0.1}, {5, 5, 0.0}}), {ZERO_AT_5}, {},
       CLOSING_5},
      {"zero diagonal, shortcut", 6, IdentityWith(6, {{5, 5, 0.0}}), {ZERO_AT_5}, {}, CLOSING_5},
      {"two non-positive diagonals", 6, IdentityWith(6, {{1, 2, 0.1}, {2, 1, 0.1}, {5, 5, 0.0}, {6, 6, -2.0}}),
       {ZERO_AT_5, "\n         !!! PROBLEMAS diagonal  6menor ou igual a zero"}, {}, CLOSING_5},
      {"zero pivot", 3, IdentityWith(3, {{1, 2, 1.0}, {2, 1, 1.0}}),
       {"\n         Divisao por zero na linha  2 coluna  2\n         na passagem  2 da inversao\n"}, {},
       "Sistema normal singular: a incognita 2 (este da estacao 1) nao e determinada."},
      {"negative radicand", 2, IdentityWith(2, {{1, 2, 2.0}, {2, 1, 2.0}}),
       {"\n         Diagonal negativa na linha  2 coluna  2\n         na passagem  2 da inversao\n",
        "Pause - Please enter a blank line (to continue) or a DOS command."},
       {"\r\n          Diagonal negativa na linha  2 coluna  2\r\n          na passagem  2 da inversao\r\n\r\n"},
       "Sistema normal singular: a incognita 2 (este da estacao 1) nao e determinada."},
  };
  return cases;
}

TEST(InvertNormalMatrix, FailuresWriteTheirMessagesAndStop) {
  for (const FailureCase& c : FailureCases()) {
    SCOPED_TRACE(c.name);
    NetworkStore store;
    CapturedUnits units;
    test::PutMatrix(store, c.u, c.matrix);
    int status = 0;
    try {
      InvertNormalMatrix(store, units.io);
    } catch (const OrderlyStop& stop) {
      status = stop.exitStatus;
    }
    EXPECT_EQ(status, 1);
    const std::string console = units.consoleText.str();
    const std::string report = units.reportText.str();
    std::size_t at = 0;
    for (const std::string& part : c.console) {
      const std::size_t found = console.find(part, at);
      EXPECT_NE(found, std::string::npos) << "console lacks: " << part << "\nconsole:\n" << console;
      if (found != std::string::npos) at = found + part.size();
    }
    EXPECT_NE(console.find(c.closing, at), std::string::npos) << console;
    at = 0;
    for (const std::string& part : c.report) {
      const std::size_t found = report.find(part, at);
      EXPECT_NE(found, std::string::npos) << "report lacks: " << part << "\nreport:\n" << report;
      if (found != std::string::npos) at = found + part.size();
    }
    EXPECT_NE(report.find(std::string(" ") + c.closing + "\r\n", at), std::string::npos) << report;
  }
}

TEST(InvertNormalMatrix, OneMessagePerNonPositiveDiagonal) {
  NetworkStore store;
  CapturedUnits units;
  test::PutMatrix(store, 6, IdentityWith(6, {{5, 5, 0.0}}));
  EXPECT_THROW(InvertNormalMatrix(store, units.io), OrderlyStop);
  EXPECT_EQ(test::CountOccurrences(units.consoleText.str(), "PROBLEMAS diagonal"), 1);
}

}  // namespace
}  // namespace kovlan

namespace kovlan {
namespace {

TEST(SolveAllUnitColumns, EqualsTheOneColumnSolveBitForBit) {
  std::mt19937 random(99);
  std::uniform_real_distribution<double> entry(-1.0, 1.0);
  for (int u : {1, 2, 7, 60, 198}) {
    auto store = std::make_unique<NetworkStore>();
    // A'A + I is symmetric positive definite.
    std::vector<double> a(static_cast<std::size_t>(u) * u);
    for (double& v : a) v = entry(random);
    for (int i = 1; i <= u; ++i) {
      for (int j = 1; j <= u; ++j) {
        double s = i == j ? 1.0 : 0.0;
        for (int k = 0; k < u; ++k) s += a[static_cast<std::size_t>(k) * u + (i - 1)] * a[static_cast<std::size_t>(k) * u + (j - 1)];
        store->N(i, j) = s;
      }
    }
    std::ostringstream report, console;
    std::istringstream keyboard;
    OutputUnit reportUnit(OutputUnit::Kind::TextFile, report), consoleUnit(OutputUnit::Kind::Console, console);
    RunUnits io;
    io.report = &reportUnit;
    io.console = &consoleUnit;
    io.keyboard = &keyboard;
    std::vector<double> scale(MAX_UNKNOWNS + 1, 0.0);
    FactorScaledNormalMatrix(*store, u, scale, io);
    std::vector<double> all;
    SolveAllUnitColumns(*store, scale, u, all);
    for (int c = 1; c <= u; ++c) {
      std::vector<double> b(MAX_UNKNOWNS + 1, 0.0), x(MAX_UNKNOWNS + 1, 0.0);
      b[static_cast<std::size_t>(c)] = 1.0;
      SolveUnitColumn(*store, scale, u, b, x);
      for (int k = 1; k <= u; ++k) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(x[static_cast<std::size_t>(k)]),
                  std::bit_cast<std::uint64_t>(all[static_cast<std::size_t>(k - 1) * u + (c - 1)]))
            << "u " << u << " column " << c << " row " << k;
      }
    }
  }
}

}  // namespace
}  // namespace kovlan
