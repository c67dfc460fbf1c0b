#include "calc/arithmetic_check.h"

#include <cfenv>
#include <stdexcept>
#include <string>

namespace velmaro {

void StartArithmeticCheck() {
    std::feclearexcept(FE_ALL_EXCEPT);
}

void CheckArithmetic(std::string_view section) {
    const bool failed = std::fetestexcept(FE_DIVBYZERO | FE_OVERFLOW | FE_INVALID) != 0;
    std::feclearexcept(FE_ALL_EXCEPT);
    if (failed) {
        throw std::runtime_error(
            "Proračun je prekinut u poglavlju " + std::string(section) +
            ": računska pogreška (dijeljenje nulom, prekoračenje opsega ili nedefinirana "
            "operacija). Provjerite ulazne podatke.");
    }
}

}  // namespace velmaro
