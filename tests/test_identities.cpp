// When two identities are one file (identityMismatch), and the companion's
// lines of both layouts read back. The file systems themselves are tried in
// test_faults.
#include "journal/IdentityFile.h"
#include "platform/FileIdentity.h"

#include <QTest>

#include <limits>
#include <vector>

using namespace calvex;
using namespace Qt::StringLiterals;

// Registering FileIdentity as a metatype lets it be a QTest column type and be fetched with QFETCH
// in mismatch().
Q_DECLARE_METATYPE(calvex::FileIdentity)

namespace {

// Every time here is in nanoseconds, so one second is 10^9 and the times can be compared to the
// nanosecond.
constexpr qint64 kSecond = 1'000'000'000;
// The time has a non-zero part below the second, so a 1 ns shift (row "1 ns later") is a real
// difference and not lost to rounding.
constexpr qint64 kTime = 1'765'668'300 * kSecond + 123'456'789;
// Two mounts one apart: a found identity with kOtherMount stands for the same files after a
// remount.
constexpr quint64 kMount = 0x8000'0040, kOtherMount = 0x8000'0041;

// A file of ext4, XFS or btrfs: a lasting number.
FileIdentity lasting(quint64 fileSystem, quint64 inode, qint64 born, qint64 size = 100,
                     qint64 modified = kTime) {
    // Mount, timeStep and numbersMadeUp keep their defaults, so only fileSystem, inode and born
    // can single the file out.
    FileIdentity id;
    id.fileSystem = fileSystem;
    id.inode = inode;
    id.born = born;
    id.size = size;
    id.modified = modified;
    return id;
}

// A file whose number lasts while mount stays mounted; madeUp: the mount
// makes its numbers up (exfat-fuse, sshfs, fusefat).
FileIdentity onMount(quint64 mount, quint64 inode, qint64 size = 100, qint64 modified = kTime,
                     bool madeUp = false) {
    // fileSystem is left at its default here, which is why a found lasting(7, …) against an
    // onMount record reads as "another file system".
    FileIdentity id;
    id.inode = inode;
    id.mount = mount;
    id.size = size;
    id.modified = modified;
    id.numbersMadeUp = madeUp;
    return id;
}

// A file known by its size and time, on a file system keeping times to step.
FileIdentity bySize(qint64 size, qint64 modified, qint64 step = 0) {
    // Inode, fileSystem and mount keep their defaults; step 0 means times must agree to the
    // nanosecond.
    FileIdentity id;
    id.size = size;
    id.modified = modified;
    id.timeStep = step;
    return id;
}

// The identity is taken by value, so the lambda changes only the copy returned and a shared base
// such as ext4 stays as it was.
template <typename F> FileIdentity with(FileIdentity id, F change) {
    change(id);
    return id;
}

// An identity as a line of text, for comparing read-back records.
QString text(const FileIdentity& id) {
    // The mount is always printed, and " first" only for first-layout records, so equal texts mean
    // all six numbers and the layout flag agree; e.g. a first-layout line reads "99 20 -5 100
    // 1765668300123456789 0 first".
    return QStringLiteral("%1 %2 %3 %4 %5 %6%7")
        .arg(id.fileSystem)
        .arg(id.inode)
        .arg(id.born)
        .arg(id.size)
        .arg(id.modified)
        .arg(id.mount)
        .arg(id.firstLayout ? QStringLiteral(" first") : QString());
}

} // namespace

// Checks identityMismatch on rows of recorded and found identities, then reads companion bytes in
// both layouts through readIdentityFile and compares each present record's text(). Lines built by
// identityLine are read back, including each field at its extreme, and the UUID fold is checked
// against a value worked out by hand.
class IdentitiesTest : public QObject {
    Q_OBJECT
private slots:
    // Each row: the identity recorded, the identity found, and a piece of the
    // reason they differ (empty: the same file).
    void mismatch_data() {
        QTest::addColumn<FileIdentity>("recorded");
        QTest::addColumn<FileIdentity>("found");
        // When true, a copy of found is also added to the RecordedNumbers passed to
        // identityMismatch.
        QTest::addColumn<bool>("othersHoldIt"); // another item recorded found's number
        QTest::addColumn<QString>("reason");

        // File system 7, inode 12, born 5 ns before kTime, size 100: the base the lasting rows
        // change one field at a time.
        const FileIdentity ext4 = lasting(7, 12, kTime - 5);
        QTest::newRow("lasting: the same number, file system and birth")
            << ext4 << ext4 << false << "";
        QTest::newRow("lasting: another number")
            << ext4 << lasting(7, 13, kTime - 5) << false << "its inode number differs";
        QTest::newRow("lasting: the number given again to a new file")
            << ext4 << lasting(7, 12, kTime + 9) << false << "created at another time";
        QTest::newRow("lasting: another drive numbering its files alike")
            << ext4 << lasting(8, 12, kTime - 5) << false << "another file system";
        // Size and modification time may change freely once file system, number and birth agree.
        QTest::newRow("lasting: changed since, the same file")
            << ext4 << lasting(7, 12, kTime - 5, 5000, kTime + kSecond) << false << "";

        // Numbers that last while mounted (fuse2fs, overlay with xino).
        QTest::newRow("same mount, same number")
            << onMount(kMount, 20) << onMount(kMount, 20) << false << "";
        // On one mount a later time alone is no mismatch, while a different size (next row) is.
        QTest::newRow("same mount, same number, another time: same file")
            << onMount(kMount, 20) << onMount(kMount, 20, 100, kTime + 3 * kSecond) << false << "";
        QTest::newRow("same mount, the number given again to a file of another size")
            << onMount(kMount, 20) << onMount(kMount, 20, 101) << false << "its size differs";
        QTest::newRow("same mount, another number of the file system's own")
            << onMount(kMount, 20) << onMount(kMount, 21) << false << "its inode number differs";

        // Numbers made up by the mount (exfat-fuse, sshfs, fusefat).
        QTest::newRow("made up: same number, time set by the rename (fusefat)")
            << onMount(kMount, 5) << onMount(kMount, 5, 100, kTime + 4 * kSecond, true) << false
            << "";
        // Number 6 is put into others by mismatch(), so a made-up number already held by another
        // item is refused.
        QTest::newRow("made up: another item's number")
            << onMount(kMount, 5) << onMount(kMount, 6, 100, kTime, true) << true
            << "another file that the run renamed";
        // A made-up number not held by any item is passed over, and size and time decide.
        QTest::newRow("made up: a new number, size and time agree (the cache was dropped)")
            << onMount(kMount, 5) << onMount(kMount, 900, 100, kTime, true) << false << "";
        QTest::newRow("made up: a new number, another time")
            << onMount(kMount, 5) << onMount(kMount, 900, 100, kTime + kSecond, true) << false
            << "size or modification time differs";

        // After a remount: the size and time, to the file system's step.
        QTest::newRow("remounted: the number tells nothing, size and time agree")
            << onMount(kMount, 20) << onMount(kOtherMount, 3) << false << "";
        // The found identity has timeStep 0, so 1 ns apart already differs.
        QTest::newRow("remounted: 1 ns later where times are exact")
            << onMount(kMount, 20) << onMount(kOtherMount, 20, 100, kTime + 1) << false
            << "size or modification time differs";
        QTest::newRow("remounted: another size")
            << onMount(kMount, 20) << onMount(kOtherMount, 20, 99) << false
            << "size or modification time differs";
        QTest::newRow("overlay without xino: same size and time")
            << bySize(100, kTime) << bySize(100, kTime) << false << "";
        // 1.9 s is inside the 2 s step; the next row shows exactly 2 s is not, in either direction
        // of time.
        QTest::newRow("FAT: 1.9 s apart, inside its 2 s step")
            << bySize(100, kTime) << bySize(100, kTime - 1'900'000'000, 2 * kSecond) << false << "";
        QTest::newRow("FAT: 2 s apart")
            << bySize(100, kTime) << bySize(100, kTime + 2 * kSecond, 2 * kSecond) << false
            << "size or modification time differs";
        QTest::newRow("exFAT: 9 ms apart, inside its 10 ms step")
            << bySize(100, kTime) << bySize(100, kTime + 9'000'000, 10'000'000) << false << "";
        // Exactly one step earlier is a mismatch, as exactly one step later is for FAT.
        QTest::newRow("exFAT: 10 ms apart")
            << bySize(100, kTime) << bySize(100, kTime - 10'000'000, 10'000'000) << false
            << "size or modification time differs";
        // The difference of min and max overflows qint64; the row requires a mismatch and not a
        // match that wraps around.
        QTest::newRow("the earliest and the latest times: apart, no overflow")
            << bySize(100, std::numeric_limits<qint64>::min())
            << bySize(100, std::numeric_limits<qint64>::max(), 2 * kSecond) << false
            << "size or modification time differs";
        // Equal sizes and times do not join identities whose fileSystem numbers differ.
        QTest::newRow("another file system by its UUID, size and time alike")
            << with(bySize(100, kTime), [](FileIdentity& i) { i.fileSystem = 1; })
            << with(bySize(100, kTime), [](FileIdentity& i) { i.fileSystem = 2; }) << false
            << "another file system";
        // The recorded fileSystem is the default while found has 7, giving "another file system".
        QTest::newRow("recorded without a lasting number, found with one")
            << onMount(kMount, 20) << lasting(7, 20, kTime - 5) << false << "another file system";

        // Earlier records.
        const FileIdentity first = with(bySize(100, kTime), [](FileIdentity& i) {
            // A first-layout record keeps a fileSystem that row "first layout" shows is not
            // compared with the found one (9).
            i.fileSystem = 0x1234;
            i.firstLayout = true;
        });
        // For first-layout records a later time, here 30 s, still matches, but an earlier one
        // beyond 2 s does not.
        QTest::newRow("first layout: statfs's id is not today's; a later time as then")
            << first
            << with(bySize(100, kTime + 30 * kSecond), [](FileIdentity& i) { i.fileSystem = 9; })
            << false << "";
        QTest::newRow("first layout: an earlier time, beyond 2 s")
            << first << bySize(100, kTime - 2 * kSecond) << false
            << "size or modification time differs";
        QTest::newRow("a journal line's inode alone, found where numbers do not last")
            << FileIdentity::ofInode(12) << onMount(kMount, 3) << false << "";
    }
    // The recorded identity is always in others; found's number is added, with numbersMadeUp
    // cleared on the copy, only when othersHoldIt is set.
    void mismatch() {
        QFETCH(FileIdentity, recorded);
        QFETCH(FileIdentity, found);
        QFETCH(bool, othersHoldIt);
        QFETCH(QString, reason);
        RecordedNumbers others;
        others.add(recorded);
        if (othersHoldIt)
            others.add(with(found, [](FileIdentity& i) { i.numbersMadeUp = false; }));
        const QString why = identityMismatch(recorded, found, &others);
        // An empty reason requires a null result; otherwise the result need only contain the
        // reason piece.
        if (reason.isEmpty())
            QCOMPARE(why, QString());
        else
            QVERIFY2(why.contains(reason), qPrintable(why));
    }

    // The bytes of a companion, read back: lines of its layout, and of the
    // first layout under the first header.
    void companionLines_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("records"); // "item line: identity"

        // Rows of the current layout start with this header; first-layout rows spell their own
        // header with version 1.
        const QByteArray header = identityFileHeader();
        // Fields: item number, check (77, not part of the text), fileSystem, inode, born, size,
        // modified, then the mount.
        QTest::newRow("this layout, the mount at the end")
            << header + "1,77,99,20,0,100,1765668300123456789,2147483712\r\n"
            << QStringList{u"1: 99 20 0 100 1765668300123456789 2147483712"_s};
        // Seven fields read as a record with mount 0 and firstLayout set.
        QTest::newRow("the first layout: seven numbers, no mount")
            << QByteArray("\"Calvex file identities\",1\r\n"
                          "2,77,99,20,-5,100,1765668300123456789\r\n")
            << QStringList{u"2: 99 20 -5 100 1765668300123456789 0 first"_s};
        // The seven-field line under the current header is skipped, so item 1 is absent and only
        // item 2 is present.
        QTest::newRow("a line of the other layout is not read")
            << header + "1,77,99,20,0,100,1765668300123456789\r\n" +
                   "2,77,99,21,0,100,1765668300123456789,5\r\n"
            << QStringList{u"2: 99 21 0 100 1765668300123456789 5"_s};
        QTest::newRow("first layout: a line with a mount is not read")
            << QByteArray("\"Calvex file identities\",1\r\n"
                          "1,77,99,20,0,100,1765668300123456789,5\r\n")
            << QStringList{};
        QTest::newRow("a negative mount is not read")
            << header + "1,77,99,20,0,100,1765668300123456789,-5\r\n"
            << QStringList{};
    }
    void companionLines() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, records);
        std::vector<IdentityRecord> read;
        // The second argument is the item count: read gets that many records, each marked present
        // or not, and item k+1 is read[k].
        QVERIFY(readIdentityFile(bytes, 10, read));
        QStringList got;
        for (size_t k = 0; k < read.size(); ++k)
            if (read[k].present)
                got.append(QStringLiteral("%1: %2").arg(k + 1).arg(text(read[k].identity)));
        QCOMPARE(got, records);
    }

    // A line written as the companion's layout says, with the largest numbers
    // of each field, reads back as it was; another header's version is not a
    // companion.
    void writtenLinesReadBack() {
        FileIdentity largest;
        largest.fileSystem = std::numeric_limits<quint64>::max();
        largest.inode = std::numeric_limits<quint64>::max();
        largest.born = std::numeric_limits<qint64>::min();
        largest.size = std::numeric_limits<qint64>::max();
        largest.modified = std::numeric_limits<qint64>::min();
        largest.mount = std::numeric_limits<quint64>::max();
        const FileIdentity fuse = onMount(kMount, 20);
        // Item 2 gets no line and must read back as not present.
        const QByteArray bytes =
            identityFileHeader() + identityLine(1, 0xFFFFFFFFu, largest) + identityLine(3, 5, fuse);
        QVERIFY(identityLine(1, 0xFFFFFFFFu, largest).size() <= kLargestIdentityLine);
        std::vector<IdentityRecord> read;
        QVERIFY(readIdentityFile(bytes, 3, read));
        QCOMPARE(read.size(), size_t(3));
        QCOMPARE(read[0].check, 0xFFFFFFFFu);
        QCOMPARE(text(read[0].identity), text(largest));
        QVERIFY(!read[1].present);
        QCOMPARE(text(read[2].identity), text(fuse));
        // The same header text with version 3 makes readIdentityFile return false.
        QVERIFY(!readIdentityFile("\"Calvex file identities\",3\r\n", 3, read));
    }

    // The folded UUID as the companion's description gives it: bytes 0-7 and
    // 8-15 as little-endian numbers, XORed.
    void uuidFold() {
        const unsigned char uuid[16] = {0x67, 0xfa, 0xd6, 0xd5, 0xf6, 0x3c, 0x48, 0xf0,
                                        0x92, 0xbe, 0xcb, 0x4b, 0xd8, 0x5b, 0x41, 0x43};
        // Bytes 0–7 read little-endian put byte 0 (0x67) lowest and byte 7 (0xf0) highest, giving
        // 0xf0483cf6d5d6fa67; bytes 8–15 give 0x43415bd84bcbbe92.
        QCOMPARE(fileSystemIdOfUuid(uuid), 0xf0483cf6d5d6fa67ull ^ 0x43415bd84bcbbe92ull);
    }
};

// No QApplication is created; none of these tests needs one.
QTEST_APPLESS_MAIN(IdentitiesTest)
#include "test_identities.moc"
