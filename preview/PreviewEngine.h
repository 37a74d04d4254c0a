#pragma once

#include "platform/Cancellation.h"
#include "platform/Desktop.h"
#include "platform/FileSystem.h"
#include "platform/Outcome.h"
#include "preview/ListLines.h"
#include "rename/Worklist.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <cerrno>
#include <new>
#include <type_traits>

namespace calvex {

class FolderListings;

enum class PreviewMode { Replace, Recreate, Restore };

// Indexes of the sort options, in the order of their option group.
enum SortOption : int { SortCreated = 0, SortModified, SortAccessed, SortName, SortFilesize };

// What the window's controls say for one run. The find and replace texts are
// those already cleaned and written back into their boxes.
struct PreviewSettings {
    PreviewMode mode = PreviewMode::Replace;
    QString findText;
    QString replaceText;                       // the common part in Recreate mode
    QString firstNumber = QStringLiteral("0"); // read by leadingNumber
    QString digits = QStringLiteral("3");
    bool numberFirst = false; // "Number / Name"
    bool appendName = false;  // "Append Original Name"
    bool descending = false;
    int sortOption = SortName; // -1: no option selected, every key holds nothing
    // Replace ignores letter case as this locale upper-cases: the user's.
    QLocale casing;
};

// What a preview computed: the worklist with its proposed names (and, in
// Recreate mode, its items in their new order and their paths split anew),
// and the lines of the two lists. The preview list is always rebuilt; the
// worklist list only when listInCleared.
struct PreviewResult {
    Worklist worklist;
    ListLines listIn;
    bool listInCleared = false;
    ListLines listOut;
};

// Runs the steps of one preview. A step that fails asks the user whether to
// cancel: Yes stops the run keeping what was done, No goes on with the next
// step with the skip flag set.
class GuardedRun {
public:
    struct Cancelled {};

    explicit GuardedRun(Cancellation& cancellation) : m_cancellation(cancellation) {}

    bool skip = false;

    // Runs one step. A step fails by returning a failed Outcome or throwing
    // FailureError. Returns true when the step succeeded, false when it failed
    // and the user chose to go on; throws Cancelled when the user cancels.
    template <typename Step> bool step(Step&& run) {
        try {
            if constexpr (std::is_void_v<std::invoke_result_t<Step>>) {
                run();
                return true;
            } else {
                const Outcome outcome = run();
                if (outcome.ok())
                    return true;
                failed(outcome.failure());
            }
        } catch (const FailureError& error) {
            failed(error.failure());
        } catch (const std::bad_alloc&) {
            failed(Failure::fromErrno(ENOMEM));
        }
        return false;
    }

    // Called between items: throws Cancelled when a cancel was requested.
    void betweenItems() const {
        if (m_cancellation.requested())
            throw Cancelled{};
    }

private:
    void failed(const Failure& failure); // asks; throws Cancelled on Yes

    Cancellation& m_cancellation;
};

// Computes one preview. Nothing on disk is changed; Recreate reads each
// file's attributes once (a file that could not be read, once more in its
// turn where a large worklist is read by two threads) and Restore tests each
// path once (in the listing of its folder, where the folder holds many of
// them).
// A cancel requested on cancellation (made for the preview) stops the run at
// the next item, as a Yes at a failure does. Restore tests the paths through
// listings when given, whose folders were listed by the same action (with
// nothing renamed since), and lists there only the folders it lacks.
// Recreate, once it has read the files, lists into listings (when given) each
// folder of many items that it lacks, on a thread of its own while it builds
// the names, for the conflict check that follows.
PreviewResult runPreview(Worklist worklist, const PreviewSettings& settings, FileSystem& files,
                         Desktop& desktop, Cancellation* cancellation = nullptr,
                         FolderListings* listings = nullptr);

// The cancellation of a preview: it asks whether to cancel the preview.
Cancellation previewCancellation(Desktop& desktop);

} // namespace calvex
