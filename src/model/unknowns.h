// The unknowns of the adjustment: what each one is and their order, the one
// place that numbers them. The normal equations, the solver, the datum of a
// free network and the analyses ask it for the number of a station's north
// or east unknown, and for what a numbered unknown stands for.
//
// Unknowns are numbered from 1 in this order: the north and then the east
// coordinate of station 1, of station 2, and so on to the last station.
// Coordinates, their corrections and cofactors are in metres (m^2).
#pragma once

#include <array>

namespace kovlan {

// What an unknown stands for.
struct UnknownMeaning {
  enum class Kind { North, East };
  Kind kind = Kind::North;
  int station = 0;  // the station whose coordinate it is (1-based)
};

class Unknowns {
 public:
  Unknowns() = default;
  // The coordinate unknowns of stations 1..stationCount.
  explicit Unknowns(int stationCount) : stationCount_(stationCount > 0 ? stationCount : 0) {}

  // The number of unknowns.
  int count() const { return 2 * stationCount_; }
  // The number of stations that have coordinate unknowns.
  int stationCount() const { return stationCount_; }

  // The numbers (1-based) of the north and east unknowns of `station`.
  static int North(int station) { return 2 * station - 1; }
  static int East(int station) { return 2 * station; }

  // True when `station` has its two unknowns among the first `count`.
  static bool StationWithin(int station, int count) { return station >= 1 && East(station) <= count; }

  // What unknown `unknown` (1-based) stands for.
  static UnknownMeaning Meaning(int unknown) {
    return {unknown % 2 == 1 ? UnknownMeaning::Kind::North : UnknownMeaning::Kind::East, (unknown + 1) / 2};
  }

  // The unknowns of a line's gradient: N_from, E_from, N_to, E_to.
  static std::array<int, 4> Line(int from, int to) { return {North(from), East(from), North(to), East(to)}; }
  // The unknowns of an angle's gradient: N_at, E_at, N_back, E_back, N_ahead,
  // E_ahead.
  static std::array<int, 6> Angle(int at, int back, int ahead) {
    return {North(at), East(at), North(back), East(back), North(ahead), East(ahead)};
  }

 private:
  int stationCount_ = 0;
};

}  // namespace kovlan
