#include "rename/Worklist.h"

#include <algorithm>
#include <atomic>
#include <iterator>

namespace calvex {

quint64 Worklist::newWorklist() {
    static std::atomic<quint64> given{0};
    return given.fetch_add(1, std::memory_order_relaxed) + 1;
}

// A copy is another worklist, with a token of its own: both may change from
// here on, each in its own way.
Worklist::Worklist(const Worklist& other)
    : m_fullPaths(other.m_fullPaths), m_folders(other.m_folders), m_names(other.m_names),
      m_newNames(other.m_newNames), m_token{newWorklist(), 0} {}

Worklist& Worklist::operator=(const Worklist& other) {
    if (this != &other) {
        m_fullPaths = other.m_fullPaths;
        m_folders = other.m_folders;
        m_names = other.m_names;
        m_newNames = other.m_newNames;
        m_token = {newWorklist(), 0};
    }
    return *this;
}

// The lists move on with their token; what is left behind, empty, is a
// worklist of its own.
Worklist::Worklist(Worklist&& other) noexcept
    : m_fullPaths(std::move(other.m_fullPaths)), m_folders(std::move(other.m_folders)),
      m_names(std::move(other.m_names)), m_newNames(std::move(other.m_newNames)),
      m_token(std::exchange(other.m_token, Token{newWorklist(), 0})) {}

Worklist& Worklist::operator=(Worklist&& other) noexcept {
    if (this != &other) {
        m_fullPaths = std::move(other.m_fullPaths);
        m_folders = std::move(other.m_folders);
        m_names = std::move(other.m_names);
        m_newNames = std::move(other.m_newNames);
        m_token = std::exchange(other.m_token, Token{newWorklist(), 0});
    }
    return *this;
}

Worklist::Worklist(QStringList fullPaths, QStringList folders, QStringList names,
                   QStringList newNames)
    : m_fullPaths(std::move(fullPaths)), m_folders(std::move(folders)), m_names(std::move(names)),
      m_newNames(std::move(newNames)), m_token{newWorklist(), 0} {
    const qsizetype n =
        std::min({m_fullPaths.size(), m_folders.size(), m_names.size(), m_newNames.size()});
    for (QStringList* list : {&m_fullPaths, &m_folders, &m_names, &m_newNames})
        if (list->size() > n)
            list->resize(n);
}

Worklist Worklist::fromPaths(QStringList fullPaths) {
    Worklist list;
    const qsizetype n = fullPaths.size();
    list.m_fullPaths = std::move(fullPaths);
    list.m_folders = QStringList(n);
    list.m_names = QStringList(n);
    list.m_newNames = QStringList(n);
    for (qsizetype i = 0; i < n; ++i) {
        if (i > 0) // dropped files mostly share a folder, and then its string
            list.m_folders[i] = list.m_folders.at(i - 1);
        splitPath(list.m_fullPaths.at(i), list.m_folders[i], list.m_names[i]);
        list.m_newNames[i] = list.m_names.at(i);
    }
    return list;
}

Worklist Worklist::fromParts(QStringList folders, QStringList names, QStringList newNames) {
    const qsizetype n = std::min({folders.size(), names.size(), newNames.size()});
    QStringList paths;
    paths.reserve(n);
    for (qsizetype i = 0; i < n; ++i) {
        const QString& folder = folders.at(i);
        const QString& name = names.at(i);
        // Each path in a string of its exact size.
        QString path;
        path.reserve(folder.size() + name.size());
        path.append(folder).append(name);
        paths.append(std::move(path));
    }
    return Worklist(std::move(paths), std::move(folders), std::move(names), std::move(newNames));
}

void Worklist::reorder(const std::vector<qsizetype>& order) {
    ++m_token.changes;
    // Each text moves to its item's new place: only the lists' entries are
    // written, not the texts themselves.
    QStringList* const lists[] = {&m_fullPaths, &m_folders, &m_names, &m_newNames};
    QStringList sorted[std::size(lists)];
    for (size_t l = 0; l < std::size(lists); ++l)
        sorted[l].reserve(lists[l]->size());
    for (size_t l = 0; l < std::size(lists); ++l) {
        QStringList& list = *lists[l];
        // A list shared with another holder (the lister's folders, say) is
        // read, not copied first to be moved from.
        const QStringList& shared = list;
        const bool owned = list.isDetached();
        for (qsizetype k = 0; k < list.size(); ++k) {
            const qsizetype from = order[size_t(k)];
            if (owned)
                sorted[l].append(std::move(list[from]));
            else
                sorted[l].append(shared.at(from));
        }
        list = std::move(sorted[l]);
    }
}

void Worklist::splitPath(const QString& path, QString& folder, QString& name) {
    if (path.isEmpty())
        return;
    const qsizetype slash = path.lastIndexOf(u'/');
    const QStringView head = QStringView(path).first(slash + 1); // empty without a separator
    const QStringView tail = QStringView(path).sliced(slash + 1);
    if (folder != head)
        folder = head.toString();
    if (name != tail)
        name = tail.toString();
}

} // namespace calvex
