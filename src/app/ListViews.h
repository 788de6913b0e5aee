#pragma once
// The main window's lists: the Project list and the file and procedure lists of the three kind
// pages, shown from the open project's list states, and the user's clicks written back into them.
#include <array>
#include <memory>

#include <QObject>

#include "app/MainWindowLayout.h"

class QListWidget;

namespace v32 {

class CListBox;
class UserIo;
struct ListState;
struct Workspace;

class ListViews : public QObject {
    Q_OBJECT
public:
    // A Project list line whose file is missing holds true under this role, and shows a warning
    // picture and colour; its selection is the user's own and changes neither.
    static constexpr int MissingRole = Qt::UserRole + 1;

    ListViews(const MainWindowControls& ui, UserIo& io, QObject* parent);
    ~ListViews() override;

    // Shows the lists as ws holds them; while a job runs the file and procedure lists take no clicks.
    void Show(const Workspace& ws);
    // The lists' width, in twips: they scroll sideways as far as their entries reach past it.
    void SetWidth(int twips);

    // The selection of a list widget, written into its state; false when the widget does not show
    // the state's items (the user clicked while it was being filled).
    static bool ReadSelection(const QListWidget* widget, ListState& state);

private:
    static void showMarks(QListWidget* widget, const ListState& state);
    // marksOnly: the state's selection marks the lines (missing files) instead of selecting them.
    void show(QListWidget* widget, CListBox* box, const ListState& state, quint64& shownVersion, bool marksOnly = false);

    const MainWindowControls& ui_;
    std::unique_ptr<CListBox> projectList_;               // over the project file's lines
    std::array<std::unique_ptr<CListBox>, kKindCount> procLists_;  // over the procedure lists
    quint64 shownProject_ = ~quint64(0);
    std::array<quint64, kKindCount> shownFiles_{};
    std::array<quint64, kKindCount> shownProcs_{};
};

}  // namespace v32
