// Croatian texts for the reasons the operating system gives when a file or folder cannot be
// made, written or replaced.
#pragma once

#include <string>

namespace velmaro {

// The reason behind the system error number `error` (an errno value) in Croatian, without a
// closing full stop, such as "na disku nema dovoljno mjesta" for ENOSPC. An error the table
// does not know is named by its number and the system's own text.
std::string FileErrorReason(int error);

}  // namespace velmaro
