#pragma once

#include <QString>

namespace dfe {

// What a saved request, answer or log adds to its moment so that no other
// file takes its name: the process and a count of this process ("4711-003").
// Two lots sent in one second, by one program or by two, never share a name.
QString SufixoUnico();

}  // namespace dfe
