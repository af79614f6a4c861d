// The reading of the network in the order of a run, with the report's header
// box and the one catch of a refused record.
#include "run/read_network.h"

#include "input/header.h"
#include "input/network_data.h"
#include "model/limits.h"
#include "platform/clock.h"
#include "platform/working_memory.h"
#include "report/header_box.h"
#include "report/refusal_text.h"
#include "report/run_lines.h"
#include "run/orderly_stop.h"
#include "run/read_errors.h"
#include "run/run_memory.h"

namespace kovlan {

namespace {

// Too few observations for the unknowns: message on the console and in the
// report, then the orderly stop.
void StopIfInsufficient(const Network& network, RunUnits& io) {
  if (network.observationCount > network.unknownCount()) return;
  ShowInsufficientData(io.messages(), network.observationCount, network.unknownCount());
  throw OrderlyStop{1};
}

// The form of every line of the run, from its counts.
void SetRunForm(const Network& network, RunUnits& io) {
  const ReportForm form = ReportFormFor(network.stationCount, network.observationCount, network.unknownCount());
  for (OutputUnit* unit : {io.console, io.report, io.plot}) {
    if (unit != nullptr) unit->SetForm(form);
  }
}

}  // namespace

void ReadAndReportHeader(Network& network, RunUnits& io) {
  const CalendarDate date = ReadDate();
  ReadNetworkHeader(network, *io.data, *io.plot);
  SetRunForm(network, io);
  // With direction sets the rule waits for their rows.
  if (network.directionSetCount == 0) StopIfInsufficient(network, io);
  if (network.freeNetwork) WriteFreeNetworkNotice(*io.console);
  const TimeOfDay time = ReadTimeOfDay();
  WriteHeaderBox(network, *io.report, date, time);
}

void ReadNetwork(Network& network, RunUnits& io, bool drawing, std::vector<Station>* coordinateRecords) {
  StopOnInputRefusal(io.messages(), [&] {
    ReadAndReportHeader(network, io);
    // Making memory present pays for small runs, whose page faults are a
    // large share of their time; a large network meets its pages as it goes
    // (its estimate counts every pair of stations, which it does not list).
    if (WithinClassicCapacity(network.stationCount, network.observationCount)) {
      PrepareWorkingMemory(RunWorkingMemoryBytes(network, drawing));
    }
    ReadNetworkData(network, *io.data, *io.report, *io.console, io.log, coordinateRecords);
    // The direction rows and their orientations are known only now: the
    // form of the lines to come, and the rule of insufficient data, count
    // them.
    if (network.directionSetCount > 0) {
      SetRunForm(network, io);
      StopIfInsufficient(network, io);
    }
  });
}

}  // namespace kovlan
