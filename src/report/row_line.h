// A report line about one observation row: what leads it (its step, its
// number), the row's kind and its stations (as many as its kind has), and
// what follows; the layouts for one, two and three stations differ only in
// the station fields.
#pragma once

#include <array>
#include <initializer_list>

#include "model/observation_row.h"
#include "text/report_writer.h"

namespace kovlan {

// The kind of a row in 9 characters: "ANGULO", "DISTANCIA", "AZIMUTE",
// "POSICAO N", "POSICAO E".
const char* RowKindText(RowKind kind);

// " seg" for angles and azimuths, " mm" for the others (4 characters).
const char* RowUnitText(RowKind kind);

// Writes `lead`, the kind, the row's stations (at, from, to of an angle;
// from, to of a distance or an azimuth; the station of a position) and
// `tail` with layouts[count - 1] for a row of `count` stations.
void WriteRowLine(OutputUnit& unit, const FormLayout* const layouts[3], std::initializer_list<Value> lead,
                  RowKind kind, const std::array<int, 3>& stations, std::initializer_list<Value> tail);

}  // namespace kovlan
