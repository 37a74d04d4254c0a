#include "journal/ZeroedAhead.h"

namespace calvex {

void ZeroedAhead::prepare(FileSystem& files, FileHandle handle, qint64 size, qint64 bytes) {
    m_end = qMax(m_end, size);
    if (m_off || size < kZeroFrom || size + bytes <= m_end)
        return;
    // Each step as long as the file, so that the steps, and the commits they
    // cost, grow as the logarithm of the run until they reach the most.
    const qint64 step = qBound(kZeroStepLeast, size, kZeroedAheadMost);
    if (bytes >= step)
        return; // the write lays its own blocks: zeros under it would buy nothing
    if (files.writeZeros(handle, m_end, size + step)) {
        m_end = size + step;
        return;
    }
    m_off = true;
}

void ZeroedAhead::cutTo(qint64 size) {
    m_end = size;
    m_off = true;
}

qsizetype writtenEnd(QByteArrayView bytes) {
    qsizetype end = bytes.size();
    while (end > 0 && bytes[end - 1] == '\0')
        --end;
    if (end > 0 && end < bytes.size() && (bytes[end - 1] == '\n' || bytes[end - 1] == '\r'))
        return end;
    return bytes.size();
}

} // namespace calvex
