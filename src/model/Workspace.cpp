/*
 * Builds the tab captions in page order, passing over pages without a kind.
 */
#include "model/Workspace.h"

namespace v32 {

QStringList Workspace::TabCaptions() const {
    QStringList tabs{QStringLiteral("Project")};
    for (const KindPage& page : pages)
        if (page.kind) tabs << KindCaption(*page.kind);
    return tabs;
}

}  // namespace v32
