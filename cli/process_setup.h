// What velmaro-cli settles about its process before a run: signals, standard descriptors and
// the limits a run needs.
#pragma once

#include <string>

namespace velmaro {

// Readies the process: the file size limit turns into a failed write (EFBIG, answered by the
// message of the file) instead of the signal that would end the process without one; a
// closed standard descriptor is held by /dev/null, so no file the run opens takes its place.
// Returns the message why the run cannot go on (standard output or error closed, too few
// file descriptors), or an empty text.
std::string PrepareProcess();

}  // namespace velmaro
