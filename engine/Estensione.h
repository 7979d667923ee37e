#pragma once

#include <optional>
#include <string_view>

#include "Contesto.h"
#include "Lettura.h"

namespace zepa {

// Extent of the hazardous zone, in metres. Each method records its own code
// (and shows its own message where it has one) and returns no value on failure.
// Each is compiled for a run with a record and for one without (Corsa); the
// overload on a Contesto chooses as the context asks.

template <bool registra>
std::optional<double> EstensioneSfericaGeometrica(Corsa<registra>& ctx, std::string_view livelloSuolo, double Vz);
std::optional<double> EstensioneSfericaGeometrica(Contesto& ctx, std::string_view livelloSuolo, double Vz);
template <bool registra>
std::optional<double> EstensioneSfericaBGT(Corsa<registra>& ctx, double Vz, double G);
std::optional<double> EstensioneSfericaBGT(Contesto& ctx, double Vz, double G);

struct AltezzaSonica {
    std::optional<double> h;
    bool pressioneMancante = false;  // stopped before computing: no extent is written
};
template <bool registra>
AltezzaSonica AltezzaCilindroSonico(Corsa<registra>& ctx, const Lettura& p, double M, double k, double LELp, double A);
AltezzaSonica AltezzaCilindroSonico(Contesto& ctx, const Lettura& p, double M, double k, double LELp, double A);
template <bool registra>
std::optional<double> RaggioCilindro(Corsa<registra>& ctx, const Ingresso& Vz, const Ingresso& h);
std::optional<double> RaggioCilindro(Contesto& ctx, const Ingresso& Vz, const Ingresso& h);

struct EstensioneCilindro {
    double raggio = 0;
    double basso = 0;  // downward extent
};
template <bool registra>
std::optional<EstensioneCilindro> EstensioneCilindricaSubsonica(Corsa<registra>& ctx, const Ingresso& G, double M,
                                                                double k, double LELp);
std::optional<EstensioneCilindro> EstensioneCilindricaSubsonica(Contesto& ctx, const Ingresso& G, double M, double k,
                                                                double LELp);

struct EstensioneLne {
    double R = 0;
    double h = 0;
};
struct DatiEstensioneLiquido {
    double Qliq, rho, ti, hm, pv, M, k, LELp, Vz;
};
template <bool registra>
std::optional<EstensioneLne> EstensioneLiquido(Corsa<registra>& ctx, const DatiEstensioneLiquido& d);
std::optional<EstensioneLne> EstensioneLiquido(Contesto& ctx, const DatiEstensioneLiquido& d);

}  // namespace zepa
