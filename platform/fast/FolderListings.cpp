/*
 * Answers file-id and existence questions for the many paths of a run from in-memory folder
 * listings, and sends each miss to the file system one path at a time. countAndList counts the
 * items per folder and lists, on the caller's thread, each folder with enough of them.
 * startListing lists one folder on a helper thread, and FolderListings's look-ups await that
 * listing first. The last folder asked is kept to spare a hash look-up, and is forgotten wherever
 * m_listed may change. ListingWalk plans items in a ring ahead of its caller and starts their
 * memory reads at three distances.
 */
#include "platform/fast/FolderListings.h"

#include "platform/fast/SharedText.h"

#include <chrono>
#include <new>
#include <utility>

namespace calvex {

namespace {

// The folder part of a path, up to its last "/".
QStringView folderPart(QStringView path) {
    // lastIndexOf gives -1 when there is no "/", so the folder is empty; for "a/b.txt" it gives 1
    // and the folder is "a/".
    return path.first(path.lastIndexOf(u'/') + 1);
}

} // namespace

// Once stopped it stays stopped: m_goOn is not asked again, and every later listing or wait gives
// up at once.
bool FolderListings::goOn(const QString& folder) {
    if (m_stopped)
        return false;
    if (m_goOn && !m_goOn(folder))
        m_stopped = true;
    return !m_stopped;
}

void FolderListings::startListing(const QString& folder) {
    // A listing still under way is taken in first, so that m_early is free for the new folder.
    awaitListing();
    if (folder.isEmpty() || m_listed.contains(folder) || m_stopped)
        return;
    m_early = {folder, {}, false};
    const bool started = m_lister.start([this] {
        try {
            // The listing asks the helper whether it was told to stop, so stopListing can end it
            // between entries.
            m_early.listed = m_files.fileIdsInFolder(m_early.folder, m_early.names,
                                                     [this] { return !m_lister.stopping(); });
        } catch (const std::bad_alloc&) {
            m_early.listed = false; // its files are then looked up one by one
        }
    });
    if (!started)
        m_early = {}; // no thread to be had: the folder is listed with the others
}

void FolderListings::stopListing() {
    if (!m_lister.started())
        return;
    // m_early is dropped after the stop, so a half-made listing never joins m_listed.
    m_lister.stop();
    m_early = {};
}

void FolderListings::awaitListing() {
    if (!m_lister.started())
        return;
    // The user may stop waiting for a listing that takes long: it then stops
    // at its next entry, and is not taken.
    using namespace std::chrono_literals;
    // Without m_goOn the loop is skipped and finish waits as long as the listing takes; with it,
    // the user is asked every 10 ms about that folder.
    while (m_goOn && !m_lister.finishWithin(10ms)) {
        if (!goOn(m_early.folder)) {
            stopListing();
            return;
        }
    }
    m_lister.finish();
    // Taken out by exchange, which leaves m_early empty for the next startListing.
    Early early = std::exchange(m_early, {});
    if (!early.listed)
        return;
    try {
        m_asked = false; // the table may move its listings
        m_listed.insert(early.folder, std::move(early.names));
    } catch (const std::bad_alloc&) {
        // Out of memory, every listing is dropped, not only this one, and look-ups go to the file
        // system.
        m_listed.clear();
    }
}

void FolderListings::listFolders(const QStringList& folders, qsizetype count, qsizetype from) {
    countAndList([&folders](qsizetype i) { return QStringView(folders.at(i)); }, count, from);
}

// An item's folder is its path up to the last "/": "x/y/z" counts towards "x/y/".
void FolderListings::listFoldersOf(const QStringList& paths, qsizetype count) {
    countAndList([&paths](qsizetype i) { return folderPart(paths.at(i)); }, count);
}

QHash<QString, qsizetype>
FolderListings::itemsPerFolder(const std::function<QStringView(qsizetype)>& folderOf,
                               qsizetype count) {
    QHash<QString, qsizetype> counts;
    QStringView run;
    qsizetype length = 0;
    // A run ends when the folder changes; runs of one folder add up, so folders A, A, B, A give A
    // 3 and B 1.
    auto endRun = [&] {
        if (length > 0)
            counts[run.toString()] += length;
    };
    for (qsizetype i = 0; i < count; ++i) {
        const QStringView folder = folderOf(i);
        // length > 0 keeps the first item from matching the empty view that run starts as.
        if (length > 0 && folder == run) {
            ++length;
            continue;
        }
        endRun();
        run = folder;
        length = 1;
    }
    endRun();
    return counts;
}

void FolderListings::countAndList(const std::function<QStringView(qsizetype)>& folderOf,
                                  qsizetype count, qsizetype from) {
    awaitListing();
    if (m_stopped)
        return;
    // Folders are listed in the hash's order; one of fewer than `from` items, an empty folder (a
    // path with no "/") or one already listed is skipped.
    const QHash<QString, qsizetype> counts = itemsPerFolder(folderOf, count);
    m_asked = false; // the table may move its listings
    try {
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (it.value() < from || it.key().isEmpty() || m_listed.contains(it.key()))
                continue;
            const QString& folder = it.key();
            FileSystem::KeepListing keep;
            // keep is set only where the user may stop; goOn then records the stop, which ends the
            // loop below.
            if (m_goOn)
                keep = [this, &folder] { return goOn(folder); };
            FolderNames names;
            // A folder that cannot be listed so is left out, and its paths go to the file system
            // one by one.
            if (m_files.fileIdsInFolder(folder, names, keep))
                m_listed.insert(folder, std::move(names));
            if (m_stopped)
                return;
        }
    } catch (const std::bad_alloc&) {
        m_listed.clear(); // each path is then asked of the file system on its own
    }
}

const FolderNames* FolderListings::listingOf(QStringView folder) {
    awaitListing();
    // With no listings, null at once, and nothing is cached.
    if (m_listed.isEmpty())
        return nullptr;
    // The stored pointer points into m_listed, which is why m_asked is cleared wherever m_listed
    // may move its listings.
    if (!m_asked || folder != m_lastFolder) {
        m_lastFolder = folder.toString();
        const auto at = m_listed.constFind(m_lastFolder);
        m_lastListing = at != m_listed.cend() ? &at.value() : nullptr;
        m_asked = true;
    }
    return m_lastListing;
}

bool FolderListings::fileId(QStringView folder, QStringView name, quint64& id) {
    awaitListing();
    if (const FolderNames* names = listingOf(folder)) {
        // A hit gives the listing's id; a miss (a file created since, another spelling where case
        // is ignored) is asked of the file system.
        if (const qint32 k = names->indexOf(name, JoinedPath(name).hash); k >= 0) {
            id = names->idAt(k);
            return true;
        }
    }
    QString path;
    path.reserve(folder.size() + name.size());
    path.append(folder).append(name);
    return m_files.fileId(path, id);
}

bool FolderListings::fileId(const QString& path, quint64& id) {
    awaitListing();
    const QStringView folder = folderPart(path);
    if (const FolderNames* names = listingOf(folder)) {
        const QStringView name = QStringView(path).sliced(folder.size());
        if (const qint32 k = names->indexOf(name, JoinedPath(name).hash); k >= 0) {
            id = names->idAt(k);
            return true;
        }
    }
    return m_files.fileId(path, id);
}

bool FolderListings::identity(const QString& path, FileIdentity& out) {
    awaitListing();
    if (!m_files.fileIdentity(path, out))
        return false;
    // Only the fileSystem field is replaced, by the id of the path's folder, asked once per
    // folder.
    out.fileSystem = m_fileSystems.of(folderPart(path));
    return true;
}

bool FolderListings::mayHoldExactly(QStringView folder, QStringView name) {
    const FolderNames* names = listingOf(folder);
    // An unlisted folder may hold anything; a listed one only when that exact spelling is there.
    return !names || names->contains(name);
}

Outcome FolderListings::checkExists(const QString& path, bool& exists) {
    awaitListing();
    const QStringView folder = folderPart(path);
    if (const FolderNames* names = listingOf(folder)) {
        const QStringView name = QStringView(path).sliced(folder.size());
        // Only a hit is answered from the listing; a missing name may have been created since.
        if (names->contains(name)) {
            exists = true;
            return {};
        }
    }
    return m_files.checkExists(path, exists);
}

ListingWalk::ListingWalk(FolderListings& listings, qsizetype count, PathOf pathOf)
    : m_listings(listings), m_count(count), m_pathOf(std::move(pathOf)) {}

const FolderNames* ListingWalk::listingOf(qsizetype item, QStringView& folder, QStringView& name) {
    m_pathOf(item, folder, name);
    // Only when the view differs are the texts compared, and only when they differ too is the
    // listing looked up; an equal folder held in another string keeps the last listing.
    if (!m_known || !sameView(folder, m_folder)) {
        if (!m_known || folder != m_folder)
            m_listing = m_listings.listingOf(folder);
        m_folder = folder;
        m_known = true;
    }
    return m_listing;
}

void ListingWalk::plan(qsizetype item) {
    QStringView folder;
    // Item i takes slot i % 32; plans reach at most 24 items past the current one, so a slot is
    // reused only after its item was looked up.
    Planned& p = m_ring[item % kRing];
    p.listing = listingOf(item, folder, p.name);
    if (p.listing) {
        p.hash = JoinedPath(p.name).hash;
        p.listing->prefetch(p.hash);
    }
}

const ListingWalk::Planned* ListingWalk::planOf(qsizetype item, QStringView name) const {
    // With 40 items planned, items 8 to 39 still have their slot; others, or an item whose name is
    // no longer the view hashed, have no plan.
    if (item >= m_planned || item + kRing < m_planned)
        return nullptr;
    const Planned& p = m_ring[item % kRing];
    if (!p.listing || !sameView(p.name, name))
        return nullptr;
    return &p;
}

void ListingWalk::ahead(qsizetype item) {
    // The first items are planned all at once; then one more per item.
    const qsizetype upTo = qMin(m_count, item + kSlotAhead + 1);
    for (; m_planned < upTo; ++m_planned)
        plan(m_planned);
    // An item's slot is fetched 24 items before its look-up, its entry 12 before and its text 5
    // before, so its three waits follow each other while other items' waits overlap them.
    if (const qsizetype k = item + kEntryAhead; k < m_count) {
        const Planned& p = m_ring[k % kRing];
        if (p.listing)
            p.listing->prefetchEntry(p.hash);
    }
    if (const qsizetype k = item + kTextAhead; k < m_count) {
        const Planned& p = m_ring[k % kRing];
        if (p.listing)
            p.listing->prefetchText(p.hash);
    }
}

bool ListingWalk::fileId(qsizetype item, quint64& id) {
    QStringView folder, name;
    m_pathOf(item, folder, name);
    // A miss in a planned listing goes straight to the file system; without a plan, FolderListings
    // finds the listing again.
    if (const Planned* p = planOf(item, name)) {
        if (const qint32 k = p->listing->indexOf(name, p->hash); k >= 0) {
            id = p->listing->idAt(k);
            return true;
        }
        QString path;
        path.reserve(folder.size() + name.size());
        path.append(folder).append(name);
        return m_listings.m_files.fileId(path, id);
    }
    return m_listings.fileId(folder, name, id);
}

Outcome ListingWalk::checkExists(qsizetype item, bool& exists) {
    QStringView folder, name;
    m_pathOf(item, folder, name);
    // A hit in the planned listing answers at once; anything else goes through
    // FolderListings::checkExists, which may still find the name in a listing.
    if (const Planned* p = planOf(item, name); p && p->listing->indexOf(name, p->hash) >= 0) {
        exists = true;
        return {};
    }
    QString path;
    path.reserve(folder.size() + name.size());
    path.append(folder).append(name);
    return m_listings.checkExists(path, exists);
}

} // namespace calvex
