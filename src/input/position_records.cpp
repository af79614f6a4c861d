// The position records of the data file read into the rows of the network, with
// their first listing.
//
// Observed positions of control points: each record gives the north and east
// coordinates of one station (metres) with their standard deviations
// (millimetres in the data file, metres in the network) and fills two rows,
// north then east.
#include "input/position_records.h"

#include <string>

#include "input/observation_records.h"
#include "observations/fixed_observations.h"
#include "text/report_writer.h"

namespace kovlan {

namespace {

// Floors a tiny, zero or negative standard deviation (metres) and returns the
// stored value in millimetres, for the listing.
double FloorPositionStdDev(double& sigma) {
  if (IsFixedPositionComponent(sigma)) sigma = FIXED_POSITION_STD_DEV;
  return sigma * 1000.0;
}

// A fixed position moves its station before the first iteration; refuses
// the data when that puts the station on the point of a station that an
// angle, distance or azimuth sights from or to it: such a line has no length
// and hence no direction (the readers of those records checked the
// approximate coordinates as read from the file).
void CheckMovedStation(const Network& network, const DataReader& data, RecordRef record, int station) {
  static const RecordKind kinds[] = {RecordKind::Angle, RecordKind::Angle, RecordKind::Distance, RecordKind::Azimuth};
  const Station& moved = network.station(station);
  for (int g = GROUP_ANGLES; g <= GROUP_AZIMUTHS; ++g) {
    for (int r = network.groupFirstRow[g]; r <= network.groupLastRow[g]; ++r) {
      const auto& stations = network.row(r).stations;
      // Lines of the row: at to from and at to to for an angle, from to to
      // for a distance or an azimuth (its third station is 0).
      for (const std::size_t end : {1U, 2U}) {
        const int a = stations[0], b = stations[end];
        if (b == 0 || (a != station && b != station)) continue;
        const int other = a == station ? b : a;
        const Station& o = network.station(other);
        if (o.north != moved.north || o.east != moved.east) continue;
        RefuseObservationRecord(data, record, "a estacao " + std::to_string(station) +
                                            ", levada a posicao observada, coincide com a estacao " +
                                            std::to_string(other) + " do " +
                                            RecordName({kinds[g], r - network.groupFirstRow[g] + 1}) + ".");
      }
    }
  }
}

}  // namespace

void ReadPositions(Network& network, DataReader& data, OutputUnit& report) {
  static const FormLayout heading(
      "(/,/,23X,'POSICOES  OBSERVADAS (metros)',/,/,' ',{+r3}{+s3}14X,'OBSERVADO',5X,'CALCULADO',8X,"
      "'Vetor L(mm)',10X,'DP (mm)',/,/,' ',{+r3}'No.',2X,{+s3}'ESTAC',4X,'NORTE/ESTE',5X,'NORTE/ESTE',9X,"
      "'NORTE/ESTE',7X,'NORTE/ESTE',/)");
  static const FormLayout listing("(' ',I{r3},2X,I{s3},2X,F15.4,F14.4,3X,F10.1,10X,F10.3)");

  WriteWithLayout(report, heading);

  // Fields keep their value across records (a null value keeps the previous
  // record's value), except the standard deviations, which start at zero in
  // every record.
  int station = 0;
  double north = 0.0, east = 0.0;  // metres
  const int first = network.groupFirstRow[GROUP_POSITIONS];
  for (int pair = 0; pair < network.positionCount / 2; ++pair) {
    const int r = first + 2 * pair;  // north row; r + 1 is the east row
    const RecordRef record{RecordKind::Position, pair + 1};
    ObservationRow& northRow = network.row(r);
    ObservationRow& eastRow = network.row(r + 1);
    double northSigma = 0.0, eastSigma = 0.0;  // millimetres as read
    ReadObservationRecord(data, record,
                          {ReadTarget::Integer(station), ReadTarget::Real(north), ReadTarget::Real(east),
                           ReadTarget::Real(northSigma), ReadTarget::Real(eastSigma)});
    CheckStationNumber(network, data, record, station);
    northRow.kind = RowKind::PositionNorth;
    eastRow.kind = RowKind::PositionEast;
    northRow.stations = {station, 0, 0};
    eastRow.stations = {station, 0, 0};
    northRow.sigmaMetres = northSigma / 1000.0;
    eastRow.sigmaMetres = eastSigma / 1000.0;
    Station& s = network.station(station);

    const double northSigmaMm = FloorPositionStdDev(northRow.sigmaMetres);
    northRow.metres = north;
    eastRow.metres = east;
    // A fixed north component holds the whole station: it is moved onto the
    // observed position before the first iteration.
    const bool holdsStation = !IsWeightedControl(northRow.sigmaMetres);
    if (holdsStation) s.north = north;
    WriteWithLayout(report, listing, {r, station, north, s.north, (north - s.north) * 1000.0, northSigmaMm});

    const double eastSigmaMm = FloorPositionStdDev(eastRow.sigmaMetres);
    if (holdsStation) s.east = east;
    WriteWithLayout(report, listing, {r, station, east, s.east, (east - s.east) * 1000.0, eastSigmaMm});
    if (holdsStation) CheckMovedStation(network, data, record, station);
  }
}

}  // namespace kovlan
