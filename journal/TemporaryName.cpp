#include "journal/TemporaryName.h"

#include "platform/PathEncoding.h"
#include "rename/NameRules.h"

namespace calvex {

namespace {

const QLatin1String kTemporaryPrefix(".calvex-tmp-");

} // namespace

QString temporaryName(const QString& original, int n) {
    const QString prefix = kTemporaryPrefix + QString::number(n) + QLatin1Char('-'); // ASCII
    return prefix + decodePath(cutNameToBytes(encodePath(original), kMaxNameBytes - prefix.size()));
}

bool isTemporaryName(const QString& name) {
    return name.startsWith(kTemporaryPrefix);
}

} // namespace calvex
