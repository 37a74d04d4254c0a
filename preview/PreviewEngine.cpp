#include "preview/PreviewEngine.h"

#include "platform/NumberText.h"
#include "platform/fast/FolderListings.h"
#include "platform/fast/FolderReads.h"
#include "platform/fast/KeyOrder.h"
#include "platform/fast/Prefetch.h"
#include "preview/NameUtils.h"

#include <QCoreApplication>

#include <algorithm>
#include <cerrno>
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
          m_result(result),
          m_run(cancellation), m_cancellation(cancellation), m_listings(listings),
          m_count(static_cast<qsizetype>(result.worklist.lastIndex) + 1),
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
        CaseBlindFind finder(find);
        for (qsizetype i = 0; i < m_count; ++i) {
            prefetchText(m_list.names, i + kPrefetchAhead);
            prefetchText(m_list.newNames, i + kPrefetchAhead);
            const QString& name = m_list.names.at(i);
            nextItem(m_report, i, name);
            qsizetype at = 0;
            const bool tested = m_run.step([&] { at = finder.in(name); });
            if (!tested)
                at = 0; // the guarded steps run as if the test had passed
            if (at >= 0) {
                m_run.step([&] {
                    QString replaced;
                    replaced.reserve(name.size() - find.size() + replacement.size());
                    replaced += QStringView(name).left(at);
                    replaced += replacement;
                    replaced += QStringView(name).mid(std::min(at + find.size(), name.size()));
                    m_list.newNames[i] = replaced;
                    out.append(std::move(replaced));
                });
            } else {
                m_run.step([&] {
                    m_list.newNames[i] = name;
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
        finder.listFoldersOf(m_list.fullPaths, m_count);
        ListingWalk walk(finder, m_count,
                         [this](qsizetype i, QStringView& folder, QStringView& name) {
                             const QString& path = m_list.fullPaths.at(i);
                             const qsizetype slash = path.lastIndexOf(u'/');
                             folder = QStringView(path).first(slash + 1);
                             name = QStringView(path).sliced(slash + 1);
                         });
        for (qsizetype i = 0; i < m_count; ++i) {
            walk.ahead(i);
            prefetchText(m_list.fullPaths, i + kPrefetchAhead);
            prefetchText(m_list.names, i + kPrefetchAhead);
            prefetchText(m_list.newNames, i + kPrefetchAhead);
            const qint32 index = static_cast<qint32>(i);
            nextItem(m_report, i, m_list.names.at(i));
            m_run.step([&] { out.appendNumbered(index, m_list.newNames.at(i)); });
            bool exists = true; // a failed test lets the lines it guards run as if it passed
            // Rename renames whatever entry bears the path (a folder, a link
            // even when it leads nowhere, a FIFO), so only a path that names
            // nothing at all is shown as missing.
            m_run.step([&] { return walk.checkExists(i, exists); });
            m_run.step([&] {
                if (exists)
                    in.appendNumbered(index, m_list.names.at(i));
                else
                    in.appendMissing(index, m_list.names.at(i));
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
        FileAttributes attributes;
        std::optional<WorkReport> reading;
        std::optional<FolderReads> folders;
        folders.emplace(m_files);
        reading.emplace(m_desktop.progress(), QStringLiteral("Reading the files"), m_count);
        for (qsizetype i = 0; i < m_count; ++i) {
            prefetchText(m_list.fullPaths, i + kPrefetchAhead);
            nextItem(*reading, i, m_list.names.at(i));
            m_run.skip = false;
            m_run.step([&] {
                return folders->readAttributes(m_list.fullPaths.at(i), m_list.folders.at(i),
                                               m_list.names.at(i), attributes);
            });
            if (!m_run.skip)
                m_run.step([&] { readKey(i, attributes); });
        }
        folders.reset();
        reading.reset(); // the preview's own report goes on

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
        QString base, extension, numberText, newName;
        for (qsizetype i = 0; i < m_count; ++i) {
            prefetchText(m_list.fullPaths, i + kPrefetchAhead);
            prefetchText(m_list.names, i + kPrefetchAhead);
            prefetchText(m_list.newNames, i + kPrefetchAhead);
            const qint32 index = static_cast<qint32>(i);
            nextItem(m_report, i, m_list.names.at(i));
            m_run.step(
                [&] { splitPath(m_list.fullPaths.at(i), m_list.folders[i], m_list.names[i]); });
            m_run.step([&] { splitExtension(m_list.names.at(i), base, extension); });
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
                numberText = padNumber(*n, u'0', *width);
                return {};
            });
            m_run.step([&] {
                newName = m_settings.numberFirst ? numberText + m_settings.replaceText
                                                 : m_settings.replaceText + numberText;
            });
            m_run.step([&] {
                if (m_settings.appendName)
                    newName += QStringLiteral(" (") + base + u')';
                newName += extension;
            });
            m_run.step([&] { m_list.newNames[i] = newName; });
            m_run.step([&] { in.appendNumbered(index, m_list.names.at(i)); });
            m_run.step([&] { out.appendNumbered(index, m_list.newNames.at(i)); });
        }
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
            m_texts[i] = a.name == m_list.names.at(i) ? m_list.names.at(i) : a.name;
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
        // Each path and name is copied in its new place, so that the texts
        // lie in the heap in the order of the items: every later walk over
        // the items (the names, the conflict check, a Rename run) then reads
        // memory in order instead of one cache miss per text. A text copied
        // is let go at once where the list is the only one to hold it, so
        // that the copies take the place of the texts they copy instead of
        // doubling the memory of the list for a moment.
        auto reorder = [&](QStringList& list, bool copyTexts) {
            QStringList sorted;
            sorted.reserve(m_count);
            const bool ownsTexts = copyTexts && list.isDetached();
            try {
                for (qsizetype k = 0; k < m_count; ++k) {
                    const qsizetype from = order[size_t(k)];
                    if (copyTexts) {
                        if (k + kPrefetchAhead < m_count)
                            prefetchText(list, order[size_t(k + kPrefetchAhead)]);
                        const QString& text = std::as_const(list).at(from);
                        sorted.append(QString(text.constData(), text.size()));
                        if (ownsTexts)
                            list[from] = QString();
                    } else {
                        sorted.append(std::move(list[from]));
                    }
                }
            } catch (...) {
                // Out of memory: the texts copied so far go back, so that the
                // list is left as it was.
                if (ownsTexts)
                    for (qsizetype k = 0; k < sorted.size(); ++k)
                        list[order[size_t(k)]] = std::move(sorted[k]);
                throw;
            }
            // Entries beyond the worklist, if any, stay where they are.
            for (qsizetype k = m_count; k < list.size(); ++k)
                sorted.append(std::move(list[k]));
            list = std::move(sorted);
        };
        reorder(m_list.fullPaths, true);
        reorder(m_list.folders, false); // one string per folder, shared by its items
        reorder(m_list.names, true);
        reorder(m_list.newNames, false); // each is made anew in phase 3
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
    const qsizetype count = static_cast<qsizetype>(list.lastIndex) + 1;
    if (count <= 0 || list.fullPaths.size() < count || list.folders.size() < count ||
        list.names.size() < count || list.newNames.size() < count)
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
