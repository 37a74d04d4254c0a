#pragma once

#include "platform/FileSystem.h"
#include "platform/fast/FileSystemIds.h"
#include "platform/fast/PathTable.h"
#include "platform/fast/WorkBeside.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <functional>

namespace calvex {

// Answers, for the many paths of a run, what FileSystem::fileId and
// checkExists answer one path at a time, from folder listings. A folder that holds many of the
// paths is listed once, with the number of each entry's file: a look-up there costs no call of the
// file system, where one stat per path would cost more than the rest of the work. Paths of other
// folders, folders that cannot be listed so, and names a listing does not hold (another spelling of
// one where letter case is ignored, a file created since) are asked of the file system one by one.
class FolderListings {
public:
    explicit FolderListings(FileSystem& files) : m_files(files), m_fileSystems(files) {}
    ~FolderListings() { stopListing(); }
    FolderListings(const FolderListings&) = delete;
    FolderListings& operator=(const FolderListings&) = delete;

    // Lists folder on a thread of its own while the caller does work that
    // asks nothing of the file system (reads a journal's lines, say): the
    // caller makes no call of the file system until awaitListing, which
    // every other member calls first. The listing then joins the others.
    void startListing(const QString& folder);
    void awaitListing();
    // Stops the listing that startListing began, without taking it.
    void stopListing();

    // Long listings let the user act: a listing made on the caller's thread
    // asks goOn(folder) before each entry it reads, and the wait for the
    // listing of startListing asks it every few milliseconds. Once it answers
    // false, the listing under way is dropped and no other is made or waited
    // for: stopped() tells so, and look-ups go to the file system one by
    // one. Set it only where listings are made on the thread that answers it.
    using GoOn = std::function<bool(const QString& folder)>;
    void setGoOn(GoOn goOn) { m_goOn = std::move(goOn); }
    bool stopped() const { return m_stopped; }

    // Lists each folder that holds at least kListFrom of the first count
    // items; folders.at(i) is item i's folder.
    // A smaller `from` lists folders of fewer items.
    void listFolders(const QStringList& folders, qsizetype count, qsizetype from = kListFrom);
    // The same for items given by their paths.
    void listFoldersOf(const QStringList& paths, qsizetype count);

    // As FileSystem::fileId(folder + name).
    bool fileId(QStringView folder, QStringView name, quint64& id);
    bool fileId(const QString& path, quint64& id);
    // As FileSystem::fileIdentity, with the id of the file system that holds
    // the folder, asked once per folder.
    bool identity(const QString& path, FileIdentity& out);
    // False when folder was listed and its listing holds no entry spelt as
    // name is: where letter case is ignored, a look-up by path would find
    // another spelling.
    bool mayHoldExactly(QStringView folder, QStringView name);
    // As FileSystem::checkExists(path, exists).
    Outcome checkExists(const QString& path, bool& exists);

    // The listing of folder (a folder name ending with "/", as given to
    // listFolders), or null when it was not listed. It holds every name of
    // the folder as it was when listed, and stays valid until the next
    // listFolders or listFoldersOf.
    const FolderNames* listingOf(QStringView folder);

    // A folder of fewer items than this is not worth a listing: looking its
    // items up one by one costs less.
    static constexpr int kListFrom = 256;

    // How many of the first count items each folder holds; folderOf(i) is
    // item i's folder. Items of one folder mostly come together: they are
    // counted as a run, which spares a hash look-up of the folder per item.
    static QHash<QString, qsizetype>
    itemsPerFolder(const std::function<QStringView(qsizetype)>& folderOf, qsizetype count);

private:
    friend class ListingWalk;

    void countAndList(const std::function<QStringView(qsizetype)>& folderOf, qsizetype count,
                      qsizetype from = kListFrom);

    // Asks m_goOn, once set, whether to go on with folder.
    bool goOn(const QString& folder);

    FileSystem& m_files;
    QHash<QString, FolderNames> m_listed;
    struct Early {
        QString folder;
        FolderNames names;
        bool listed = false;
    } m_early;
    WorkBeside m_lister; // lists m_early's folder; stopped when no longer wanted
    GoOn m_goOn;
    bool m_stopped = false;
    FileSystemIds m_fileSystems;
    QString m_lastFolder;
    const FolderNames* m_lastListing = nullptr;
    bool m_asked = false; // whether m_lastFolder was looked up
};

// Looks up the paths of many items, walked in index order, through the
// listings of a FolderListings. In a listing of a million names every look-up
// waits for memory three times (the slot of its name, the entry it leads to,
// the entry's text); so each item's look-up starts these reads some items
// ahead, one after the other, and the waits of several items overlap.
// pathOf(i) gives item i's folder and name (the folder ending with "/"); the
// items are visited in increasing order, each once, by ahead(i) before the
// item's own look-ups. Look-ups of other names behave as FolderListings's.
class ListingWalk {
public:
    using PathOf = std::function<void(qsizetype item, QStringView& folder, QStringView& name)>;

    ListingWalk(FolderListings& listings, qsizetype count, PathOf pathOf);

    // Starts the reads of the items after item; call it once per item, in order.
    void ahead(qsizetype item);
    // As FolderListings::fileId and checkExists for item's own path.
    bool fileId(qsizetype item, quint64& id);
    Outcome checkExists(qsizetype item, bool& exists);

private:
    // The steps of the prefetch, in items ahead of the look-up.
    static constexpr qsizetype kSlotAhead = 24, kEntryAhead = 12, kTextAhead = 5;
    static constexpr qsizetype kRing = 32; // a power of two above kSlotAhead

    struct Planned {
        const FolderNames* listing = nullptr; // null: the item's folder was not listed
        size_t hash = 0;
        QStringView name; // the name hashed, in case the item's name changed since
    };
    void plan(qsizetype item);
    // The plan of item when it still holds: the item was planned, its name
    // is the one hashed, and its folder was listed; else null.
    const Planned* planOf(qsizetype item, QStringView name) const;
    // The listing of item's folder, or null; also its folder and name.
    const FolderNames* listingOf(qsizetype item, QStringView& folder, QStringView& name);

    FolderListings& m_listings;
    const qsizetype m_count;
    const PathOf m_pathOf;
    Planned m_ring[kRing];
    qsizetype m_planned = 0; // items 0 .. m_planned - 1 are planned
    // The folder whose listing was found last: items of one folder mostly
    // come together, often sharing its string.
    QStringView m_folder;
    const FolderNames* m_listing = nullptr;
    bool m_known = false;
};

} // namespace calvex
