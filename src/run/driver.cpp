// Adjustment driver: the parametric (observation-equation) least-squares
// adjustment of the plane network, iterated from the approximate coordinates
// until every correction is within the tolerance or ten iterations have run.
// Method: Gauss-Markov model, N = A'PA, X = N^-1 A'PL (e.g. Ghilani,
// "Adjustment Computations", ch. 11 and 16).
#include "run/driver.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "observations/angles.h"
#include "observations/azimuths.h"
#include "observations/distances.h"
#include "observations/positions.h"
#include "report/corrections_section.h"
#include "run/approximate_coordinates.h"
#include "run/finite_results.h"
#include "run/inversion_failure.h"
#include "run/iteration.h"
#include "run/read_errors.h"
#include "solver/free_network.h"
#include "solver/inversion.h"
#include "solver/normal_equations.h"
#include "text/report_writer.h"

namespace kovlan {

namespace {

// The observation groups in their order; a refused record stops the run
// with its messages.
void ReadObservations(NetworkStore& store, RunUnits& io) {
  try {
    if (store.angleCount > 0) ReadAngles(store, *io.data, *io.report, *io.console, io.log);
    if (store.distanceCount > 0) ReadDistances(store, *io.data, *io.report);
    if (store.azimuthCount > 0) ReadAzimuths(store, *io.data, *io.report);
    if (store.positionCount > 0) ReadPositions(store, *io.data, *io.report);
  } catch (const RecordRefusal& refusal) {
    StopOnRecordRefusal(io, refusal);
  }
}

// Clears the unknownCount block of the matrix storage, U, the design row
// buffer and L before the normal equations are formed.
void ClearIterationArrays(NetworkStore& store) {
  const int u = store.unknownCount;
  for (int j = 1; j <= u; ++j) {
    std::fill_n(&store.N(1, j), u, 0.0);
  }
  std::fill_n(&store.NormalVector[1], u, 0.0);
  std::fill_n(&store.DesignRowBuffer[1], u, 0.0);
  std::fill_n(&store.MisclosureVector[1], store.observationCount, 0.0);
}

void InvertForIteration(NetworkStore& store, RunUnits& io) {
  if (!store.freeNetwork) {
    StopOnInversionFailure(io, InvertNormalMatrix(store));
    return;
  }
  // A free network's degrees of freedom count its datum defect, found
  // numerically with the pseudo-inverse.
  StopOnInversionFailure(io, InvertFreeNetworkMatrix(store));
  store.degreesOfFreedom = store.observationCount - store.unknownCount + store.datumDefect;
}

// The cofactor matrix of the coordinates, u x u column after column (m^2).
// It takes over the memory of the inversion's column store, which the
// adjustment no longer needs and whose pages are touched already: a fresh
// copy of a 198 x 198 matrix would fault in 77 pages.
std::vector<double> CofactorMatrix(NetworkStore& store) {
  const int u = store.unknownCount;
  std::vector<double> q = std::move(store.ColumnStore);
  q.clear();
  q.reserve(static_cast<std::size_t>(u) * static_cast<std::size_t>(u));
  for (int j = 1; j <= u; ++j) {
    for (int i = 1; i <= u; ++i) q.push_back(store.N(i, j));
  }
  return q;
}

}  // namespace

AdjustmentResult AdjustNetwork(NetworkStore& store, RunUnits& io, const AdjustmentRequest& request) {
  // Every array sized for this network and cleared.
  store.SizeArrays(store.stationCount, store.observationCount);

  ReadApproximateCoordinates(store, io);
  store.iteration = 1;
  ReadObservations(store, io);

  AdjustmentResult result;
  for (;;) {
    if (store.iteration != 1) WriteIterationBanner(*io.report, store.iteration);
    ClearIterationArrays(store);
    FormNormalEquations(store, *io.scratch);
    InvertForIteration(store, io);
    MatrixTimesVector(store.NormalMatrix, store.NormalVector, store.CorrectionVector, store.unknownCount,
                      store.unknownCount, store.leadingDimension);
    CheckFiniteCorrections(store, io);
    result.iterations.push_back(AnalyseIteration(store, io));
    ReportIteration(store, io, result.iterations.back());

    result.converged = CorrectionsConverged(store);
    if (result.converged) break;
    ++store.iteration;
    if (store.iteration > MAX_ITERATIONS) break;
  }
  result.freeNetwork = store.freeNetwork;
  result.datumDefect = store.datumDefect;
  result.unknownCount = store.unknownCount;
  result.cofactors = CofactorMatrix(store);
  // The scratch file still holds the design rows of the last iteration.
  if (request.blunderDiagnostics) {
    result.diagnostics =
        BlunderDiagnostics(result.Final().reliability, *io.scratch, result.cofactors, result.unknownCount,
                           request.diagnosedRows);
  }
  return result;
}

}  // namespace kovlan
