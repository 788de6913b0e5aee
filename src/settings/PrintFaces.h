#pragma once
// The face a printer font name is drawn in. Names the system lacks go through fontconfig, which maps
// "Arial" and "Courier New" to their metric-compatible Liberation faces but every other unknown name
// to its default sans face: code set in a monospaced Windows face would lose its columns.
#include <QString>

namespace v32 {

// The family to draw name in: the name itself, unless it is a monospaced Windows face (Lucida
// Console, Consolas, Fixedsys, Terminal and their like) that the system lacks and resolves to a
// proportional face; that becomes Liberation Mono, or the system's monospaced face without it.
QString PrintFace(const QString& name);

}  // namespace v32
