// The reading of the network in the order of a run, with the report's header
// box and the one catch of a refused record.
#include "run/read_network.h"

#include "input/header.h"
#include "input/network_data.h"
#include "platform/clock.h"
#include "platform/working_memory.h"
#include "report/header_box.h"
#include "run/orderly_stop.h"
#include "run/read_errors.h"
#include "run/run_memory.h"
#include "text/messages.h"
#include "text/report_writer.h"

namespace kovlan {

namespace {

// Too few observations for the unknowns: message on the console and in the
// report, then the orderly stop.
void StopIfInsufficient(const Network& network, RunUnits& io) {
  static const Layout insufficient(
      "(/,/,' ','DADOS INSUFICIENTES :',I4,' observacoes e ',I4,' icognitas',/,"
      "' Programa Requer mais observacoes que icognitas',/,/)");
  if (network.observationCount > network.unknownCount()) return;
  io.messages().Show({Messages::CONSOLE, Messages::REPORT}, insufficient,
                     {network.observationCount, network.unknownCount()});
  throw OrderlyStop{1};
}

}  // namespace

void ReadAndReportHeader(Network& network, RunUnits& io) {
  const CalendarDate date = ReadDate();
  ReadNetworkHeader(network, *io.data, *io.plot);
  StopIfInsufficient(network, io);
  if (network.freeNetwork) WriteFreeForm(*io.console, {" option free"});
  const TimeOfDay time = ReadTimeOfDay();
  WriteHeaderBox(network, *io.report, date, time);
}

void ReadNetwork(Network& network, RunUnits& io, bool drawing) {
  StopOnInputRefusal(io.messages(), [&] {
    ReadAndReportHeader(network, io);
    PrepareWorkingMemory(RunWorkingMemoryBytes(network, drawing));
    ReadNetworkData(network, *io.data, *io.report, *io.console, io.log);
  });
}

}  // namespace kovlan
