// The shared store of a run: every array sized to its capacity and cleared.
#include "model/network_store.h"

namespace kovlan {

NetworkStore::NetworkStore()
    : StationTable(MAX_STATIONS + 1),
      ObservationVector(MAX_OBSERVATION_ROWS + 1, 0.0),
      StdDevVector(MAX_OBSERVATION_ROWS + 1, 0.0),
      StationIndexTable(MAX_OBSERVATION_ROWS + 1, std::array<int, 4>{}),
      NormalMatrix(static_cast<std::size_t>(MAX_UNKNOWNS) * MAX_UNKNOWNS, 0.0),
      NormalVector(MAX_UNKNOWNS + 1, 0.0),
      DesignRowBuffer(MAX_UNKNOWNS + 1, 0.0),
      MisclosureVector(MAX_OBSERVATION_ROWS + 1, 0.0),
      CorrectionVector(MAX_UNKNOWNS + 1, 0.0),
      ResidualVector(MAX_OBSERVATION_ROWS + 1, 0.0) {}

}  // namespace kovlan
