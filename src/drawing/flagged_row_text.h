// How the drawing names a row flagged by the tau test: its kind, its
// stations and its estimated gross error with the unit of the row.
#pragma once

#include <string>

#include "drawing/network_picture.h"

namespace kovlan {

// The name of station `number` in the picture (its number when it has no name).
std::string StationName(const NetworkPicture& picture, int number);

// "ângulo", "distância", "azimute", "posição N", "posição E".
std::string RowKindName(RowKind kind);

// The stations of the row by name: at, from, to for an angle; from, to for
// a distance or azimuth; the station of a position.
std::string SuspectStations(const NetworkPicture& picture, const Suspect& suspect);

// The estimated gross error with its unit (arc seconds or mm), or a dash
// when it could not be estimated.
std::string GrossErrorText(const Suspect& suspect);

// One line for a tooltip: row, kind, stations, standardised residual and
// estimated gross error.
std::string SuspectSummary(const NetworkPicture& picture, const Suspect& suspect);

// The same for a weak row of a plan (--design): its redundancy number
// (`standardised`) and external reliability (`grossError`, mm).
std::string WeakRowSummary(const NetworkPicture& picture, const Suspect& weak);

// The external reliability of a weak row with its unit, or a dash.
std::string ExternalReliabilityText(const Suspect& weak);

// The same for a row left out by data snooping, with the figures of the
// adjustment it was left out of.
std::string LeftOutSummary(const NetworkPicture& picture, const Suspect& leftOut);

}  // namespace kovlan
