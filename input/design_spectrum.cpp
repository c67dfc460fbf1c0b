#include "input/design_spectrum.h"

#include <algorithm>
#include <array>

#include "input/wall_input.h"

namespace velmaro {
namespace {

constexpr std::array<double, 5> SoilFactor = {1.0, 1.2, 1.15, 1.35, 1.4};
constexpr std::array<double, 5> PeriodTB = {0.15, 0.15, 0.20, 0.20, 0.15};
constexpr std::array<double, 5> PeriodTC = {0.4, 0.5, 0.6, 0.8, 0.5};
constexpr double PeriodTD = 2.0;

// Spectral amplification and the lower-bound factor beta of EN 1998-1, 3.2.2.5(4).
constexpr double Amplification = 2.5;
constexpr double LowerBoundFactor = 0.2;

}  // namespace

TSoilParameters SoilParameters(int index) {
    const auto i = static_cast<std::size_t>(GroundTypeIndex(index));
    return {SoilFactor[i], PeriodTB[i], PeriodTC[i], PeriodTD};
}

TSpectrumBranch SpectrumBranch(double T, double TB, double TC, double TD) {
    if (T <= TB) return sbRising;
    if (T <= TC) return sbPlateau;
    if (T <= TD) return sbDescending;
    return sbLongPeriod;
}

double DesignSpectrum(double T, double ag, double S, double TB, double TC, double TD, double q) {
    constexpr double twoThirds = 2.0 / 3.0;
    const double plateau = ag * S * Amplification / q;
    switch (SpectrumBranch(T, TB, TC, TD)) {
        case sbRising:
            return ag * S * (twoThirds + T / TB * (Amplification / q - twoThirds));
        case sbPlateau:
            return plateau;
        case sbDescending:
            return std::max(plateau * TC / T, LowerBoundFactor * ag);
        case sbLongPeriod:
            break;
    }
    return std::max(plateau * TC * TD / (T * T), LowerBoundFactor * ag);
}

}  // namespace velmaro
