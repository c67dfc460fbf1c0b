#include "input/wall_input.h"

namespace velmaro {

int GroundTypeIndex(int soil) {
    return soil >= 0 && soil < static_cast<int>(GroundTypeLetters.size()) ? soil : 0;
}

}  // namespace velmaro
