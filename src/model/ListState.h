#pragma once
// The state of one list box, kept by the engine. The main window mirrors it into a QListWidget;
// user clicks are written back here before the engine's click handlers run.
#include <QString>
#include <QStringList>
#include <QVector>

#include "model/EntryList.h"

namespace v32 {

struct ListState {
    EntryList items;
    QVector<bool> selected;  // one flag per item
    int current = -1;        // the current entry (list index), -1 when none
    bool sorted = false;     // sorted lists order items without regard to case, as the list control does
    quint64 version = 0;     // bumped whenever items are added or removed, so a view knows to refill

    int count() const { return items.size(); }
    // Adds an item (at its sorted place in a sorted list) and returns its index. Like the list
    // control, adding does not change the current entry.
    int Add(const QString& item);
    // Adds many items at once; for a sorted list the result equals adding them one by one.
    void AddMany(QStringList newItems);
    void Clear();
    void SetSelected(int index, bool on);
    void SelectOnly(int index);  // single-selection click: selects index, deselects the rest, makes it current
    bool AnySelected() const;
    int FirstSelected() const;             // -1 when none
    QString SelectedText() const;          // text of the first selected item, "" when none
    QString CurrentText() const;           // text of the current item, "" when none
    EntryList SelectedItems() const;       // in list order
};

}  // namespace v32
