#include "model/ListState.h"

#include <algorithm>

namespace v32 {

int ListState::Add(const QString& item) {
    int index = items.size();
    if (sorted) {
        // After any equal items, so equal entries keep the order in which they were added.
        qsizetype lo = 0, hi = items.size();
        while (lo < hi) {
            const qsizetype mid = lo + (hi - lo) / 2;
            if (items.compareAt(mid, item, Qt::CaseInsensitive) <= 0) lo = mid + 1;
            else hi = mid;
        }
        index = int(lo);
    }
    items.insert(index, item);
    selected.insert(index, false);
    if (current >= index) ++current;
    ++version;
    return index;
}

void ListState::AddMany(QStringList newItems) {
    if (newItems.isEmpty()) return;
    if (!sorted || items.isEmpty()) {
        // The new items are kept compactly before they are sorted, and their strings go first: a
        // list of a million entries is not held twice over while it is sorted.
        EntryList added(newItems);
        newItems = QStringList();
        if (sorted) added.sortNoCase();
        items += added;
        items.squeeze();
        selected.resize(items.size());
        ++version;
        return;
    }
    for (const QString& s : newItems) Add(s);
}

void ListState::Clear() {
    items.clear();
    selected.clear();
    current = -1;
    ++version;
}

void ListState::SetSelected(int index, bool on) {
    if (index >= 0 && index < selected.size()) selected[index] = on;
}

void ListState::SelectOnly(int index) {
    std::fill(selected.begin(), selected.end(), false);
    SetSelected(index, true);
    current = (index >= 0 && index < items.size()) ? index : -1;
}

bool ListState::AnySelected() const { return FirstSelected() >= 0; }

int ListState::FirstSelected() const {
    for (int i = 0; i < selected.size(); ++i)
        if (selected[i]) return i;
    return -1;
}

QString ListState::SelectedText() const {
    const int i = FirstSelected();
    return i >= 0 ? items[i] : QString();
}

QString ListState::CurrentText() const {
    return (current >= 0 && current < items.size()) ? items[current] : QString();
}

EntryList ListState::SelectedItems() const {
    // Every item chosen (a code job of a whole module): the list itself, shared, not a copy of it.
    if (!items.isEmpty() && std::all_of(selected.begin(), selected.end(), [](bool on) { return on; })) return items;
    EntryList out;
    for (int i = 0; i < items.size(); ++i)
        if (selected[i]) out << items[i];
    return out;
}

}  // namespace v32
