#pragma once

#include <QByteArrayView>

namespace calvex {

// True when every byte is ASCII. Such bytes are their own UTF-8 and decode to
// the same characters as Latin-1, so that most file names can skip decoding
// and the round trip that checks it.
inline bool isAscii(QByteArrayView bytes) {
    for (const char c : bytes)
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    return true;
}

} // namespace calvex
