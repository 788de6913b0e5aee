/*
 * Copies the workspace's list states into the widgets, and reads the user's selection back on
 * request. Show() can be called again after any change: a list is refilled only when its state's
 * version or entry count differs from what is shown, and selection and current row are then
 * adjusted only where they differ. The Project list is the exception, as its state's selected
 * flags mark missing files instead of selecting lines. The controls are held by reference, so they
 * must outlive this object.
 */
#include "app/ListViews.h"

#include <QListWidget>
#include <QSignalBlocker>
#include <QStyle>

#include "model/Workspace.h"
#include "app/CListBox.h"

namespace v32 {

ListViews::ListViews(const MainWindowControls& ui, UserIo& io, QObject* parent) : QObject(parent), ui_(ui) {
    // The Project list scrolls sideways to its widest row; so do the procedure lists.
    projectList_ = std::make_unique<CListBox>(io);
    projectList_->SetClient(ui_.projectLines);
    projectList_->SetWidth(5250);
    projectList_->SetHScrollWidth(0);
    projectList_->SetHScroll(true);
    for (int p = 0; p < kKindCount; ++p) {
        procLists_[p] = std::make_unique<CListBox>(io);
        procLists_[p]->SetClient(ui_.procLists[p]);
        procLists_[p]->SetWidth(5250);
        procLists_[p]->SetHScrollWidth(0);
        procLists_[p]->SetHScroll(true);
    }
}

// Defined here because the header only declares CListBox, and the owning pointers need its full
// type to delete it.
ListViews::~ListViews() = default;

void ListViews::SetWidth(int twips) {
    projectList_->SetWidth(twips);
    for (const auto& list : procLists_) list->SetWidth(twips);
}

void ListViews::Show(const Workspace& ws) {
    show(ui_.projectLines, projectList_.get(), ws.lstProject, shownProject_, true);
    for (int k = 0; k < kKindCount; ++k) {
        const KindPage& page = ws.pages[k];
        show(ui_.fileLists[k], nullptr, page.lstFrmBasCls, shownFiles_[k]);
        show(ui_.procLists[k], procLists_[k].get(), page.lstProcFunc, shownProcs_[k]);
        ui_.fileLists[k]->setEnabled(!ws.jobRunning);
        ui_.procLists[k]->setEnabled(!ws.jobRunning);
    }
}

// Only the counts are compared, and on a mismatch the state is left untouched.
bool ListViews::ReadSelection(const QListWidget* widget, ListState& state) {
    if (widget->count() != state.count()) return false;
    const QItemSelectionModel* sm = widget->selectionModel();
    for (int i = 0; i < state.count(); ++i) state.selected[i] = sm->isRowSelected(i, QModelIndex());
    state.current = widget->currentRow();
    return true;
}

void ListViews::show(QListWidget* widget, CListBox* box, const ListState& state, quint64& shownVersion, bool marksOnly) {
    // Without this, filling and selecting would be reported as the user's own clicks. The
    // selection model is not blocked, so the view still follows its changes.
    const QSignalBlocker block(widget);
    // The count catches a first show whose version happens to equal the starting value: an empty
    // widget and a state of three entries still leads to a fill.
    if (state.version != shownVersion || widget->count() != state.count()) {
        if (box) {
            box->ClearListBox();
            box->AddItems(state.items.toList());
        } else {
            widget->clear();
            widget->addItems(state.items.toList());
        }
        shownVersion = state.version;
    }
    QItemSelectionModel* sm = widget->selectionModel();
    const QAbstractItemModel* model = widget->model();
    if (marksOnly) showMarks(widget, state);
    // With marksOnly the loop does not run and this stays true, which leaves the user's selection
    // alone.
    bool same = true;
    for (int i = 0; i < state.count() && same && !marksOnly; ++i)
        same = sm->isRowSelected(i, QModelIndex()) == state.selected.value(i);
    if (!same) {
        QItemSelection selection;
        for (int i = 0; i < state.count(); ++i) {
            if (!state.selected.value(i))
                continue;
            // Neighbouring selected rows are joined into one range: rows 1, 2, 3 and 6 become 1-3
            // and 6-6. An empty result still clears the old selection below.
            int last = i;
            while (last + 1 < state.count() && state.selected.value(last + 1))
                ++last;
            selection.select(model->index(i, 0), model->index(last, 0));
            i = last;
        }
        sm->select(selection, QItemSelectionModel::ClearAndSelect);
    }

    // A current row outside the list counts as none, for example 7 in a list of five. NoUpdate
    // then moves the current row without disturbing the selection just set.
    const int current = (state.current >= 0 && state.current < state.count()) ? state.current : -1;
    if (widget->currentRow() != current)
        sm->setCurrentIndex(current >= 0 ? model->index(current, 0) : QModelIndex(), QItemSelectionModel::NoUpdate);
}

void ListViews::showMarks(QListWidget* widget, const ListState& state) {
    const QIcon missing = widget->style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, widget);
    // The picture as tall as a line, so a marked line is no taller than the others.
    const int side = widget->fontMetrics().height();
    widget->setIconSize(QSize(side, side));
    for (int i = 0; i < state.count() && i < widget->count(); ++i) {
        QListWidgetItem* item = widget->item(i);
        const bool mark = state.selected.value(i);
        // Lines already marked correctly are skipped. A new line has no value under the role,
        // which also reads as false, so validity is checked to make sure the role gets stored.
        if (item->data(MissingRole).toBool() == mark && item->data(MissingRole).isValid()) continue;
        item->setData(MissingRole, mark);
        item->setIcon(mark ? missing : QIcon());
        // A red that reads on light and dark backgrounds alike.
        item->setForeground(mark ? QBrush(QColor(0xd0, 0x30, 0x30)) : QBrush());
    }
}

}  // namespace v32
