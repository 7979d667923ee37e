#pragma once

// Marks of the start sequence, for the start-up benchmark. When the
// environment variable ZEPA_TEMPI_AVVIO holds the CLOCK_MONOTONIC nanoseconds
// at which the process was launched, each mark prints
// "avvio: <nome> <nanoseconds since launch>" on the standard error; without
// it a mark costs one test of a flag.

namespace zepa {

bool TempiAvvioRichiesti();
void SegnaTempoAvvio(const char* nome);
// The process's peak resident memory so far (VmHWM), in kB; -1 if unknown.
long long PiccoMemoriaKb();
// The page faults the process has taken so far. On a virtual machine each
// costs tens of microseconds, so they are much of a start's time; unlike
// time, their count barely varies from one start to the next.
long long ErroriDiPagina();

}  // namespace zepa
