#include "preview/PreviewEngine.h"

#include "platform/NumberText.h"
#include "platform/fast/FolderListings.h"
#include "platform/fast/FolderReads.h"
#include "platform/fast/KeyOrder.h"
#include "platform/fast/Prefetch.h"
#include "platform/fast/SharedText.h"
#include "platform/fast/WorkBeside.h"
#include "preview/NameUtils.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <numeric>
#include <optional>
#include <vector>

namespace calvex {

namespace {

class PreviewRun {
public:
    PreviewRun(PreviewResult& result, const PreviewSettings& settings, FileSystem& files,
               Desktop& desktop, Cancellation& cancellation, FolderListings* listings)
        : m_list(result.worklist), m_settings(settings), m_files(files), m_desktop(desktop),
          m_result(result), m_run(cancellation), m_cancellation(cancellation), m_listings(listings),
          m_count(result.worklist.count()),
          m_report(desktop.progress(), QStringLiteral("Preview"), m_count) {}

    void run() {
        // The branch choice itself cannot fail; each branch guards its own steps.
        switch (m_settings.mode) {
        case PreviewMode::Replace:
            replaceBranch();
            break;
        case PreviewMode::Recreate:
            recreateBranch();
            break;
        case PreviewMode::Restore:
            restoreBranch();
            break;
        }
    }

private:
    // Between two items: a cancel requested (a Cancel in the progress window,
    // say) ends the run here, as a "Yes" to the cancel question does.
    void nextItem(WorkReport& report, qsizetype i, const QString& name) {
        if (!report.goOn(i, name))
            m_cancellation.request();
        m_run.betweenItems();
    }

    void replaceBranch() {
        ListLines& out = m_result.listOut;
        out.reserve(m_count);
        const QString& find = m_settings.findText;
        const QString& replacement = m_settings.replaceText;
        CaseBlindFind finder(find, m_settings.casing);
        const TextsAhead texts(m_list.names(), m_list.newNames());
        for (qsizetype i = 0; i < m_count; ++i) {
            texts.at(i);
            const QString& name = m_list.names().at(i);
            nextItem(m_report, i, name);
            qsizetype at = 0;
            const bool tested = m_run.step([&] { at = finder.in(name); });
            if (!tested)
                at = 0; // the guarded steps run as if the test had passed
            if (at >= 0) {
                m_run.step([&] {
                    const qsizetype end = std::min(at + find.size(), name.size());
                    if (QStringView(name).sliced(at, end - at) == replacement) {
                        // The name stays as it is (a drop's first preview, with
                        // nothing to find): its string is shared, not copied.
                        m_list.setNewName(i, name);
                        out.append(name);
                        return;
                    }
                    QString replaced;
                    replaced.reserve(name.size() - find.size() + replacement.size());
                    replaced += QStringView(name).left(at);
                    replaced += replacement;
                    replaced += QStringView(name).mid(std::min(at + find.size(), name.size()));
                    m_list.setNewName(i, replaced);
                    out.append(std::move(replaced));
                });
            } else {
                m_run.step([&] {
                    m_list.setNewName(i, name);
                    out.append(QStringLiteral("---"));
                });
            }
        }
    }

    void restoreBranch() {
        m_result.listInCleared = true;
        ListLines& in = m_result.listIn;
        ListLines& out = m_result.listOut;
        in.reserve(m_count);
        out.reserve(m_count);
        std::optional<FolderListings> own;
        FolderListings& finder = m_listings ? *m_listings : own.emplace(m_files);
        finder.listFoldersOf(m_list.fullPaths(), m_count);
        ListingWalk walk(finder, m_count,
                         [this](qsizetype i, QStringView& folder, QStringView& name) {
                             const QString& path = m_list.fullPaths().at(i);
                             const qsizetype slash = path.lastIndexOf(u'/');
                             folder = QStringView(path).first(slash + 1);
                             name = QStringView(path).sliced(slash + 1);
                         });
        const TextsAhead texts(m_list.fullPaths(), m_list.names(), m_list.newNames());
        for (qsizetype i = 0; i < m_count; ++i) {
            walk.ahead(i);
            texts.at(i);
            const qint32 index = static_cast<qint32>(i);
            nextItem(m_report, i, m_list.names().at(i));
            m_run.step([&] { out.appendNumbered(index, m_list.newNames().at(i)); });
            bool exists = true; // a failed test lets the lines it guards run as if it passed
            // Rename renames whatever entry bears the path (a folder, a link
            // even when it leads nowhere, a FIFO), so only a path that names
            // nothing at all is shown as missing.
            m_run.step([&] { return walk.checkExists(i, exists); });
            m_run.step([&] {
                if (exists)
                    in.appendNumbered(index, m_list.names().at(i));
                else
                    in.appendMissing(index, m_list.names().at(i));
            });
        }
    }

    // One sort key per item. All keys of a run are of the kind the sort option
    // gives; a key that holds nothing (its file could not be read) is smaller
    // than every date, equal to the empty text and equal to the size 0.
    enum class KeyKind { Date, Text, Number, None };

    KeyKind keyKind() const {
        switch (m_settings.sortOption) {
        case SortCreated:
        case SortModified:
        case SortAccessed:
            return KeyKind::Date;
        case SortName:
            return KeyKind::Text;
        case SortFilesize:
            return KeyKind::Number;
        default:
            return KeyKind::None;
        }
    }

    bool keyLess(qsizetype a, qsizetype b) const {
        switch (m_kind) {
        case KeyKind::Date:
            if (!m_has[b])
                return false;
            if (!m_has[a])
                return true;
            return m_numbers[a] < m_numbers[b];
        case KeyKind::Number: // nothing counts as 0 bytes; unset entries hold 0
            return m_numbers[a] < m_numbers[b];
        case KeyKind::Text: // nothing counts as the empty text; unset entries hold it
            return m_texts.at(a) < m_texts.at(b);
        case KeyKind::None:
            return false;
        }
        return false;
    }

    void recreateBranch() {
        m_result.listInCleared = true;
        m_kind = keyKind();
        m_numbers.assign(m_count, 0);
        m_has.assign(m_count, 0);
        if (m_kind == KeyKind::Text)
            m_texts = QStringList(m_count);

        // Phase 1: one attribute read per file, through its folder opened
        // once: the kernel then walks the name alone, not the whole path.
        std::optional<WorkReport> reading;
        reading.emplace(m_desktop.progress(), QStringLiteral("Reading the files"), m_count);
        // Whether each item's folder and name spell its path as phase 3 splits
        // it: mostly they do, and phase 3 need not split the path again.
        m_spelt.assign(size_t(m_count), 0);
        m_textData = m_kind == KeyKind::Text ? m_texts.data() : nullptr;
        if (m_count < kReadTogetherFrom || !readTogether(*reading))
            readInTurn(*reading);
        reading.reset(); // the preview's own report goes on

        // The listings of the conflict check, made while the names are built
        // and the reading threads are done: the other thread is free. The
        // lister reads its own copy of the folders, which shares their texts.
        // Without a thread to spare, the conflict check lists them itself.
        WorkBeside lister;
        if (m_listings && m_count >= FolderListings::kListFrom)
            lister.start([listings = m_listings, folders = m_list.folders(), n = m_count] {
                listings->listFolders(folders, n);
            });

        // Phase 2: a stable sort; equal keys keep their order in both
        // directions. Folders, names and proposed names move with their paths
        // so that each item stays whole even if the run stops in phase 3.
        if (m_count > 1 && m_kind != KeyKind::None)
            m_run.step([&] { sortWorklist(); });

        // Phase 3: build the names.
        const double firstNumber = leadingNumber(m_settings.firstNumber);
        const std::optional<qint32> width = roundToInt32(leadingNumber(m_settings.digits));
        ListLines& in = m_result.listIn;
        ListLines& out = m_result.listOut;
        in.reserve(m_count);
        out.reserve(m_count);
        // Values of the run: they keep their last value when a step fails.
        // The base and the extension are views into the names of the items,
        // which phase 3 changes no more once it has passed them.
        QStringView base, extension;
        QString numberText, newName;
        const QStringView common = m_settings.replaceText;
        const bool numberFirst = m_settings.numberFirst;
        const bool appendName = m_settings.appendName;
        const TextsAhead texts(m_list.names(), m_list.newNames());
        for (qsizetype i = 0; i < m_count; ++i) {
            texts.at(i);
            const qint32 index = static_cast<qint32>(i);
            nextItem(m_report, i, m_list.names().at(i));
            // Where the folder and the name spell the path, the split would
            // change nothing.
            if (!m_spelt[size_t(i)])
                m_run.step([&] { m_list.splitFullPath(i); });
            splitExtension(QStringView(m_list.names().at(i)), base, extension);
            m_run.step([&]() -> Outcome {
                const std::optional<qint32> n = roundToInt32(double(i) + firstNumber);
                if (!n)
                    return Failure::fromErrno(
                        ERANGE, QCoreApplication::translate("calvex::PreviewEngine",
                                                            "first number %1 for item %2")
                                    .arg(m_settings.firstNumber.trimmed())
                                    .arg(i));
                if (!width)
                    return Failure::fromErrno(
                        ERANGE,
                        QCoreApplication::translate("calvex::PreviewEngine", "number of digits %1")
                            .arg(m_settings.digits.trimmed()));
                padNumberInto(numberText, *n, u'0', *width);
                return {};
            });
            // The name is made in one piece of memory: the first step takes
            // room for what the second appends.
            m_run.step([&] {
                QString made;
                made.reserve(numberText.size() + common.size() +
                             (appendName ? base.size() + 3 : 0) + extension.size());
                if (numberFirst)
                    made.append(numberText).append(common);
                else
                    made.append(common).append(numberText);
                newName = std::move(made);
            });
            m_run.step([&] {
                if (appendName)
                    newName.append(u" (").append(base).append(u')');
                newName.append(extension);
            });
            m_run.step([&] { m_list.setNewName(i, newName); });
            m_run.step([&] { in.appendNumbered(index, m_list.names().at(i)); });
            m_run.step([&] { out.appendNumbered(index, m_list.newNames().at(i)); });
        }
    }

    // Reads item i's attributes (see FolderReads), noting whether its folder
    // and name spell its path.
    Outcome readItem(FolderReads& reads, qsizetype i, FileAttributes& attributes) {
        const QString& path = m_list.fullPaths().at(i);
        const QString& folder = m_list.folders().at(i);
        const QString& name = m_list.names().at(i);
        const bool spelt = spellsPath(path, folder, name);
        m_spelt[size_t(i)] = spelt;
        return spelt && !folder.isEmpty() ? reads.readAttributesIn(folder, name, attributes)
                                          : reads.readAttributes(path, folder, name, attributes);
    }

    // Each item in turn: its report, its read, its key.
    void readInTurn(WorkReport& reading) {
        FolderReads reads(m_files);
        FileAttributes attributes;
        const TextsAhead texts(m_list.fullPaths(), m_list.names());
        for (qsizetype i = 0; i < m_count; ++i) {
            texts.at(i);
            nextItem(reading, i, m_list.names().at(i));
            readStep(reads, i, attributes);
        }
    }

    // The guarded steps of one item's read: a failure asks, and on No the
    // key holds nothing.
    void readStep(FolderReads& reads, qsizetype i, FileAttributes& attributes) {
        m_run.skip = false;
        m_run.step([&] { return readItem(reads, i, attributes); });
        if (!m_run.skip)
            m_run.step([&] { readKey(i, attributes); });
    }

    // Many items: the kernel's work for one file is most of the time, and two
    // threads share it. Both take blocks of items in turn and read them; this
    // thread then reports the items, in order, as their blocks are done. An
    // item whose read failed is read again in its turn, as readInTurn reads
    // it, so that its failure asks the user as it happens then; the other
    // items are read ahead of their report, which changes nothing but the
    // moment of the read. A cancel stops the other thread too. False, having
    // read nothing, where no thread can be started.
    bool readTogether(WorkReport& reading) {
        const qsizetype blocks = (m_count + kReadBlock - 1) / kReadBlock;
        std::vector<char> failed(size_t(m_count), 0);
        std::unique_ptr<std::atomic<bool>[]> done(new std::atomic<bool>[size_t(blocks)]);
        for (qsizetype b = 0; b < blocks; ++b)
            done[size_t(b)].store(false, std::memory_order_relaxed);
        std::atomic<qsizetype> nextBlock{0};
        const TextsAhead texts(m_list.fullPaths(), m_list.names());
        const auto readBlock = [&](FolderReads& reads, FileAttributes& attributes, qsizetype b) {
            const qsizetype end = std::min(m_count, (b + 1) * kReadBlock);
            for (qsizetype i = b * kReadBlock; i < end; ++i) {
                texts.at(i, end);
                bool read = false;
                try {
                    read = readItem(reads, i, attributes).ok();
                    if (read)
                        readKey(i, attributes);
                } catch (...) {
                    read = false; // read again in its turn, where the failure asks
                }
                failed[size_t(i)] = !read;
            }
            done[size_t(b)].store(true, std::memory_order_release);
            done[size_t(b)].notify_one();
        };
        // Stopped, and waited for, on every way out (a cancel throws).
        WorkBeside helper;
        if (!helper.start([&] {
                FolderReads reads(m_files);
                FileAttributes attributes;
                while (!helper.stopping()) {
                    const qsizetype b = nextBlock.fetch_add(1);
                    if (b >= blocks)
                        return;
                    readBlock(reads, attributes, b);
                }
            }))
            return false;

        FolderReads reads(m_files);
        FileAttributes attributes;
        for (qsizetype b = 0; b < blocks; ++b) {
            // Until block b is done, this thread reads blocks not yet taken.
            while (!done[size_t(b)].load(std::memory_order_acquire)) {
                const qsizetype mine = nextBlock.fetch_add(1);
                if (mine < blocks)
                    readBlock(reads, attributes, mine);
                else
                    done[size_t(b)].wait(false, std::memory_order_acquire);
            }
            const qsizetype end = std::min(m_count, (b + 1) * kReadBlock);
            for (qsizetype i = b * kReadBlock; i < end; ++i) {
                nextItem(reading, i, m_list.names().at(i));
                if (failed[size_t(i)])
                    readStep(reads, i, attributes);
            }
        }
        return true;
    }

    void readKey(qsizetype i, const FileAttributes& a) {
        switch (m_settings.sortOption) {
        case SortCreated:
            m_numbers[i] = a.created;
            break;
        case SortModified:
            m_numbers[i] = a.modified;
            break;
        case SortAccessed:
            m_numbers[i] = a.accessed;
            break;
        case SortName:
            // Mostly the name the item already bears: its string is shared.
            if (const QString& name = m_list.names().at(i); sameText(a.name, name))
                m_textData[i] = name;
            else
                m_textData[i] = a.name;
            break;
        case SortFilesize:
            m_numbers[i] = a.size;
            break;
        default:
            return; // no option selected: the key holds nothing
        }
        m_has[i] = 1;
    }

    void sortWorklist() {
        std::vector<qsizetype> order(m_count);
        if (m_kind == KeyKind::Text) {
            // A million names are split by their leading units rather than
            // compared in pairs, each pair read from wherever it lies.
            const std::vector<qint32> byText = codeUnitOrder(m_texts, m_count);
            order.assign(byText.begin(), byText.end());
            if (m_settings.descending) {
                // Equal names keep their order in both directions.
                std::reverse(order.begin(), order.end());
                for (auto run = order.begin(); run != order.end();) {
                    auto end = std::next(run);
                    while (end != order.end() && m_texts.at(*end) == m_texts.at(*run))
                        ++end;
                    std::reverse(run, end);
                    run = end;
                }
            }
        } else {
            std::iota(order.begin(), order.end(), qsizetype(0));
            if (m_settings.descending)
                std::stable_sort(order.begin(), order.end(),
                                 [this](qsizetype a, qsizetype b) { return keyLess(b, a); });
            else
                std::stable_sort(order.begin(), order.end(),
                                 [this](qsizetype a, qsizetype b) { return keyLess(a, b); });
        }
        // The memory of every move is taken before any is made, so that a
        // lack of it leaves the worklist and its flags as they were.
        std::vector<char> spelt(m_spelt.size());
        m_list.reorder(order);
        for (qsizetype k = 0; k < m_count; ++k)
            spelt[size_t(k)] = m_spelt[size_t(order[size_t(k)])];
        m_spelt = std::move(spelt);
    }

    Worklist& m_list; // the result's
    const PreviewSettings& m_settings;
    FileSystem& m_files;
    Desktop& m_desktop;
    PreviewResult& m_result;
    GuardedRun m_run;
    Cancellation& m_cancellation;
    FolderListings* const m_listings;
    const qsizetype m_count;
    WorkReport m_report;

    KeyKind m_kind = KeyKind::None;
    std::vector<qint64> m_numbers;
    std::vector<char> m_has;
    QStringList m_texts;
    QString* m_textData = nullptr; // m_texts' entries, written by both reading threads
    std::vector<char> m_spelt;     // per item: its folder and name spell its path

    // Worklists from this size on are read by two threads, in blocks of this many items.
    static constexpr qsizetype kReadTogetherFrom = 4096;
    static constexpr qsizetype kReadBlock = 128;
};

} // namespace

void GuardedRun::failed(const Failure& failure) {
    if (m_cancellation.askAbout(failure))
        throw Cancelled{};
    skip = true;
}

Cancellation previewCancellation(Desktop& desktop) {
    // A whole sentence, so that each language can word it as it needs.
    return Cancellation(
        desktop,
        QCoreApplication::translate("calvex::Cancellation", "Want to cancel the preview process?"));
}

PreviewResult runPreview(Worklist worklist, const PreviewSettings& settings, FileSystem& files,
                         Desktop& desktop, Cancellation* cancellation, FolderListings* listings) {
    PreviewResult result;
    result.worklist = std::move(worklist);
    const Worklist& list = result.worklist;
    if (list.isEmpty())
        return result;
    Cancellation ownCancellation = previewCancellation(desktop);
    try {
        PreviewRun(result, settings, files, desktop, cancellation ? *cancellation : ownCancellation,
                   listings)
            .run();
    } catch (const GuardedRun::Cancelled&) {
        // A cancelled run keeps what it did: the lines of its first items.
    }
    return result;
}

} // namespace calvex
