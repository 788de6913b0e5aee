#pragma once
#include <optional>

#include <QJsonObject>
#include <QStringList>

#include "cli/Commands.h"

namespace v32 {

struct Session;
class CliIo;

// print PROJECT --mode MODE [--file FILE] [--entry ENTRY]... [--all] [--continuous] [--line-numbers]
//       [--bold-keywords] [--two-up] [--duplex] (--output OUT.pdf | --output OUT.json | --printer NAME)
std::optional<CliFailure> RunPrint(Session& s, CliIo& io, const QStringList& args, QJsonObject& out);

}  // namespace v32
